#include "newm71.h"
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "filecache.h"
#include "gbktext.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "installpath.h"
#include "numtext.h"
#include "filehelpers.h"

namespace {

const char kAboveChart[] = "设计温度超过B值曲线图设计温度上限！";
const char kBelowChart[] = "设计温度小于B值曲线图设计温度下限！";
const char kNoChart[] = "无法查取材料对应的B值曲线图号";

// One record of a chart index file: name, chart number, a text not used, the temperature range,
// the end marker and (standard files only) the material type.
struct IndexRecord {
    std::string name, chart;
    float low = 0, high = 0;
    int marker = 0, kind = 0;
};

// Reads the next record of fields tokens; false at the end (or at a record that cannot be read).
bool ReadIndexRecord(std::istream& in, int fields, IndexRecord& r) {
    std::string t[7];
    for (int i = 0; i < fields; ++i)
        if (!(in >> t[i])) return false;
    r.name = t[0];
    r.chart = t[1];
    r.low = static_cast<float>(numtext::ParseLeading(t[3]));
    r.high = static_cast<float>(numtext::ParseLeading(t[4]));
    r.marker = numtext::ParseLeadingInt(t[5].c_str());
    r.kind = fields > 6 ? numtext::ParseLeadingInt(t[6].c_str()) : 0;
    return true;
}

// The records of a chart index file of fields tokens each, up to the first that cannot be read.
struct IndexFile {
    bool opened = false;
    std::vector<IndexRecord> records;
};

IndexFile ParseIndex(const filecache::FileBytes& file, int fields) {
    IndexFile index;
    index.opened = file.Opened();
    std::istringstream in(file.Text());
    IndexRecord r;
    while (ReadIndexRecord(in, fields, r)) index.records.push_back(r);
    return index;
}

std::shared_ptr<IndexFile> Index(const std::string& path, int fields) {
    return filecache::Parsed<IndexFile>(path, fields == 7 ? "chart index" : "user chart index",
                                        [fields](const filecache::FileBytes& f) { return ParseIndex(f, fields); });
}

// A chart number from an index file must name a file of the data folder and fit FigureNo.
bool UsableChartNumber(const std::string& chart) {
    return installpath::IsPlainFileName(chart) && chart.size() < sizeof(NewM71::FigureNo);
}

bool IsYieldChart(const char* chartNo) {
    return std::strcmp(chartNo, "5-6") == 0 || std::strcmp(chartNo, "5-7") == 0;
}

float Log(float v) { return static_cast<float>(std::log10(static_cast<double>(v))); }
float Exp10(float v) { return static_cast<float>(std::pow(10.0, static_cast<double>(v))); }

// log-log interpolation between (a0, b0) and (a1, b1) at a, the logarithms of b given.
float LogLog(float a, float a0, float a1, float logB0, float logB1) {
    float la = Log(a), la0 = Log(a0), la1 = Log(a1);
    if (la1 == la0) return Exp10(logB0);
    float logB = logB0 + (la - la0) * (logB1 - logB0) / (la1 - la0);
    return Exp10(logB);
}

// B along a curve given by its logarithms at the abscissae (and, for a single curve of the chart,
// its values themselves): the last value to the right of Amax, the value of an abscissa within
// 1e-6, else log-log between its neighbours.
float AlongCurve(const ExternalPressureChart& c, const float* logB, const float* values, float A) {
    int n = c.AbscissaCount;
    auto at = [&](int i) { return values ? values[i] : Exp10(logB[i]); };
    if (A > c.Amax) return at(n - 1);
    for (int i = 0; i < n; ++i) {
        if (GeneralFunc::Eq(A, c.A[i])) return at(i);
        if (i + 1 < n && c.A[i] < A && A < c.A[i + 1]) return LogLog(A, c.A[i], c.A[i + 1], logB[i], logB[i + 1]);
    }
    // Outside the abscissae but within the header's range: the nearest end of the curve.
    return A <= c.A[0] ? at(0) : at(n - 1);
}

}  // namespace

NewM71::NewM71() : FigureNo{}, Eyt(0), EttA(0), Eta(0), Reserved(0), Message{} {}

NewM71::~NewM71() = default;

void NewM71::SetMessage(const char* text) { gbk::SetField(Message, text); }

int NewM71::IndexofB(const char* name, int kind, float T, float thickness) {
    std::string fullName = name ? name : "";
    std::vector<char> buffer(fullName.begin(), fullName.end());
    buffer.push_back('\0');
    float creep = Material.GetCreepTemperature(kind, buffer.data(), thickness);
    std::string searchName = kind == 2 ? std::string(CheckMat(fullName.c_str())) : fullName;

    int outcome = -2;
    SetMessage(kNoChart);
    auto found = [&](const IndexRecord& r) {
        if (!UsableChartNumber(r.chart)) {
            SetMessage("B值曲线图号不是数据文件夹中的文件名！");
            return kChartMissing;
        }
        gbk::SetField(FigureNo, r.chart);
        return 0;
    };
    if (kind >= 1 && kind <= 3) {
        const auto index = Index(filecache::Installation() + "/data/MatA_B_" + std::to_string(kind) + ".txt", 7);
        for (const IndexRecord& r : index->records) {
            if (r.name != searchName || r.kind != kind) {
                outcome = -2;
                SetMessage(kNoChart);
                continue;
            }
            float upper = creep < 2000.0f ? creep : r.high;
            if (r.low <= T && T <= upper) return found(r);
            if (r.marker > 1) {
                SetMessage(T > upper ? kAboveChart : kBelowChart);
                return -1;
            }
        }
    }
    if (outcome == -2) {
        const auto index = Index(filecache::Installation() + "/data/User/UserMatA_B.txt", 6);
        for (const IndexRecord& r : index->records) {
            if (r.name + "#" != searchName) {
                outcome = -2;
                SetMessage(kNoChart);
                continue;
            }
            if (r.low <= T && T <= r.high) return found(r);
            outcome = -1;
            SetMessage(kAboveChart);
        }
    }
    return outcome;
}

float NewM71::GetEyt(const char* name, int kind, float T, float thickness) {
    int rc = IndexofB(name, kind, T, thickness);
    if (rc < 0) return static_cast<float>(rc);
    if (IsYieldChart(FigureNo)) return 2.0e5f;
    return QueryEyt(FigureNo, T);
}

float NewM71::GetEttA(const char* name, int kind, int rule, float T, float thickness, float A, float ReLt,
                      float ReL) {
    int rc = IndexofB(name, kind, T, thickness);
    if (rc == 0) {
        float B = GetB(FigureNo, T, A, ReL);
        if (B < 0) return B;
        return 1.5f * B / A;  // GetB has made sure that A is positive
    }
    if (T > 425.0f) {
        SetMessage(kAboveChart);
        return -1.0f;
    }
    // Without a chart there is no value: the same search fails again with its message.
    return GetEyt(name, kind, T, thickness);
}

const char* NewM71::CheckMat(const char* name) {
    static char buffer[256];
    static const char* const kSuffixes[] = {"(GB14976)", "(GB13296)", "(GB21833)",
                                            "(GB12771)", "(GB24593)", "(GB21832)"};
    std::string s = name ? name : "";
    for (const char* suffix : kSuffixes) {
        std::size_t at = s.find(suffix);
        if (at != std::string::npos) {
            s.resize(at);
            break;
        }
    }
    gbk::CopyToField(buffer, sizeof buffer, s);
    return buffer;
}

namespace {

// What a chart file gave: 0 and the chart, or a failure with its message.
struct ChartFile {
    int rc = 0;
    std::string message;
    ExternalPressureChart chart;
};

ChartFile ParseChart(const filecache::FileBytes& file, const std::string& no) {
    ChartFile out;
    ExternalPressureChart& chart = out.chart;
    if (!file.Opened()) {
        out.message = "B值曲线图文件不能打开：" + no;
        out.rc = NewM71::kChartMissing;
        return out;
    }
    std::istringstream in(file.Text());
    auto damaged = [&](const char* why) {
        out.message = std::string("B值曲线图已损坏(") + why + ")：" + no;
        chart = ExternalPressureChart();
        out.rc = NewM71::kChartDamaged;
        return out;
    };
    // Never more tokens than the largest chart holds, and one more to tell a surplus.
    const std::size_t kMostTokens =
        5 + ExternalPressureChart::kMaxAbscissae +
        ExternalPressureChart::kMaxCurves * (2 + ExternalPressureChart::kMaxAbscissae);
    std::vector<float> values;
    if (!numtext::ReadNumbers(in, kMostTokens + 1, values)) return damaged("含非数字内容");
    if (values.size() < 5) return damaged("表头不全");
    if (values[0] != std::floor(values[0]) || values[1] != std::floor(values[1])) return damaged("个数不是整数");
    if (values[0] > ExternalPressureChart::kMaxAbscissae) return damaged("横坐标多于23个");
    if (values[1] > ExternalPressureChart::kMaxCurves) return damaged("曲线多于5条");
    if (values[0] < 1 || values[1] < 1) return damaged("个数不合理");
    int nA = static_cast<int>(values[0]);
    int nT = static_cast<int>(values[1]);
    std::size_t needed = 5 + static_cast<std::size_t>(nA) + static_cast<std::size_t>(nT) * (2 + nA);
    if (values.size() != needed) return damaged("数据个数与表头不符");
    chart.AbscissaCount = nA;
    chart.CurveCount = nT;
    chart.Amax = values[2];
    chart.Amin = values[3];
    chart.Unused = values[4];
    std::size_t k = 5;
    for (int i = 0; i < nA; ++i) chart.A[i] = values[k++];
    for (int j = 0; j < nT; ++j) {
        chart.Label[j] = values[k++];
        chart.E[j] = values[k++];
        for (int i = 0; i < nA; ++i) chart.B[j][i] = values[k++];
    }
    // The interpolation takes logarithms and divides by differences: every value positive,
    // abscissae and labels strictly ascending, the header's range that of the abscissae.
    for (int i = 0; i < nA; ++i)
        if (!(chart.A[i] > 0) || (i > 0 && !(chart.A[i] > chart.A[i - 1]))) return damaged("横坐标不合理");
    auto near = [](float header, float value) { return std::fabs(header - value) <= 1e-4f * value; };
    if (!near(chart.Amin, chart.A[0]) || !near(chart.Amax, chart.A[nA - 1])) return damaged("横坐标范围与表头不符");
    for (int j = 0; j < nT; ++j) {
        if (j > 0 && !(chart.Label[j] > chart.Label[j - 1])) return damaged("曲线标记未递增");
        if (!(chart.E[j] > 0)) return damaged("弹性模量不合理");
        for (int i = 0; i < nA; ++i)
            if (!(chart.B[j][i] > 0)) return damaged("B值不合理");
    }
    return out;
}

}  // namespace

int NewM71::ReadChart(const char* chartNo, ExternalPressureChart& chart) {
    chart = ExternalPressureChart();
    std::string no = chartNo ? chartNo : "";
    if (!installpath::IsPlainFileName(no)) {
        SetMessage("B值曲线图号不是数据文件夹中的文件名！");
        return kChartMissing;
    }
    const auto file = filecache::Parsed<ChartFile>(filecache::Installation() + "/data/" + no, "external-pressure chart",
                                                   [&no](const filecache::FileBytes& f) { return ParseChart(f, no); });
    if (file->rc != 0) {
        SetMessage(file->message.c_str());
        return file->rc;
    }
    chart = file->chart;
    return 0;
}

float NewM71::ModulusAt(const ExternalPressureChart& c, float T) {
    int n = c.CurveCount;
    for (int i = 0; i < n; ++i) {
        if (GeneralFunc::Le(T, c.Label[0])) return c.E[0];
        if (T > c.Label[n - 1]) break;
        if (GeneralFunc::Eq(T, c.Label[i])) return c.E[i];
        if (i + 1 < n && c.Label[i] < T && T < c.Label[i + 1])
            return c.E[i + 1] + (c.E[i + 1] - c.E[i]) * (T - c.Label[i + 1]) / (c.Label[i + 1] - c.Label[i]);
    }
    // Above the last label, or a temperature that is not a number.
    SetMessage(kAboveChart);
    return -4.0f;
}

float NewM71::QueryEyt(const char* chartNo, float T) {
    ExternalPressureChart chart;
    int rc = ReadChart(chartNo, chart);
    if (rc < 0) return static_cast<float>(rc);
    return ModulusAt(chart, T);
}

float NewM71::GetB(const char* chartNo, float T, float A, float ReL) {
    ExternalPressureChart c;
    int rc = ReadChart(chartNo, c);
    if (rc < 0) return static_cast<float>(rc);
    if (!(A > 0)) {
        SetMessage("外压应变系数A不是正数！");
        return -1.0f;
    }
    // Left of the chart, and at the smallest strains, B lies on the elastic line 2EA/3 with the
    // A asked for (taking B at Amin instead would overstate B). The charts by yield strength
    // have E = 2.0e5 MPa at every temperature.
    if (A < c.Amin || A <= 0.00001f) {
        float E = IsYieldChart(chartNo) ? 2.0e5f : ModulusAt(c, T);
        if (E < 0) return E;
        return 2.0f * A * E / 3.0f;
    }
    int n = c.CurveCount;
    float v = T;
    if (IsYieldChart(chartNo)) {
        v = ReL;
        if (GeneralFunc::Gt(v, c.Label[n - 1])) v = c.Label[n - 1];
    }
    int lowCurve = -1, highCurve = -1;
    for (int k = 0; k < n && lowCurve < 0; ++k) {
        if (GeneralFunc::Lt(v, c.Label[0])) { lowCurve = 0; break; }
        if (GeneralFunc::Eq(v, c.Label[k])) { lowCurve = k; break; }
        if (k + 1 < n && c.Label[k] < v && v < c.Label[k + 1]) { lowCurve = k; highCurve = k + 1; break; }
        if (GeneralFunc::Gt(v, c.Label[n - 1])) break;
    }
    if (lowCurve < 0) {  // above the last curve, or a label that is not a number
        SetMessage(kAboveChart);
        return -1.0f;
    }
    float logB[ExternalPressureChart::kMaxAbscissae];
    for (int i = 0; i < c.AbscissaCount; ++i) {
        float low = Log(c.B[lowCurve][i]);
        if (highCurve < 0) {
            logB[i] = low;
        } else {
            float high = Log(c.B[highCurve][i]);
            logB[i] = low + (high - low) * (v - c.Label[lowCurve]) / (c.Label[highCurve] - c.Label[lowCurve]);
        }
    }
    return AlongCurve(c, logB, highCurve < 0 ? c.B[lowCurve] : nullptr, A);
}

float NewM71::FactorEta(float ettA, float eyt) {
    if (!(eyt != 0) || std::isnan(ettA))
        throw GeneralException("弹性模量为零或无效，无法计算塑性折减系数！");
    return ettA / eyt;
}
