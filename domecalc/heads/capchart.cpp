/*
 * Finds the factor Q of a spherical-cap head from one of three chart files. GetQ turns the
 * pressure and the dimensions into an abscissa and a ratio, Read supplies the chart, and
 * Interpolate blends two neighbouring curves and then moves along the blend. Parse checks the
 * numbers of the file before the chart is used, and Interpolate relies on those checks: it takes
 * logarithms and divides by differences without testing them again.
 */
#include "capchart.h"
#include <cmath>
#include <sstream>
#include <vector>
#include "filecache.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "numtext.h"

namespace capchart {

namespace {

const char* const kPaths[] = {"../data/Fig4-13.txt", "../data/Fig4-14.txt", "../data/Fig4-15.txt"};

std::string FileName(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

double Log(float v) { return std::log10(static_cast<double>(v)); }

// Q on the abscissae of one row of values (a curve, or the blend of two) at x; false when x lies
// outside the abscissae.
bool AlongAbscissae(const ReinforcementChart& c, const double* w, float x, double& q) {
    const int n = c.AbscissaCount;
    for (int j = 0; j < n; ++j) {
        // The tolerant match comes before the interval test, so an x a hair outside the first or
        // last abscissa still gets that end's value.
        if (GeneralFunc::Eq(x, c.X[j])) {
            q = w[j];
            return true;
        }
        if (j + 1 < n && c.X[j] < x && x < c.X[j + 1]) {
            // Equal steps in log x give equal steps in Q: between abscissae 0.002 and 0.008, x =
            // 0.004 lies halfway and gets the mean of the two values.
            q = w[j] + (Log(x) - Log(c.X[j])) * (w[j + 1] - w[j]) / (Log(c.X[j + 1]) - Log(c.X[j]));
            return true;
        }
    }
    return false;
}

}  // namespace

const char* ChartPath(int chart) { return chart >= 1 && chart <= 3 ? kPaths[chart - 1] : nullptr; }

namespace {

// A chart from the bytes of its file; throws as Read does.
ReinforcementChart Parse(const filecache::FileBytes& file, const std::string& name) {
    if (!file.Opened()) throw GeneralException("球冠形封头加强系数图文件不能打开：" + name + " !");
    std::istringstream in(file.Text());
    auto damaged = [&](const char* why) {
        return GeneralException(std::string("球冠形封头加强系数图已损坏(") + why + ")：" + name + " !");
    };
    constexpr int nxMax = ReinforcementChart::kMaxAbscissae, ncMax = ReinforcementChart::kMaxCurves;
    // Never more numbers than the largest chart holds, and one more to tell a surplus.
    constexpr std::size_t kMostNumbers = 2 + nxMax + ncMax * (1 + nxMax);
    std::vector<float> v;
    if (!numtext::ReadNumbers(in, kMostNumbers + 1, v)) throw damaged("含非数字内容");
    if (v.size() < 2) throw damaged("表头不全");
    // A value that is no number differs from its own floor and stops here. An infinite one passes
    // but fails the limits below, so both counts are small whole numbers before they are cast to
    // int.
    if (v[0] != std::floor(v[0]) || v[1] != std::floor(v[1])) throw damaged("个数不是整数");
    if (v[0] > nxMax) throw damaged("横坐标多于21个");
    if (v[1] > ncMax) throw damaged("曲线多于7条");
    if (v[0] < 2 || v[1] < 1) throw damaged("个数不合理");
    ReinforcementChart c;
    c.AbscissaCount = static_cast<int>(v[0]);
    c.CurveCount = static_cast<int>(v[1]);
    // Each curve takes its label and one Q for each abscissa: 21 abscissae and 7 curves need 2 +
    // 21 + 7·22 = 177 numbers. The exact match is what keeps k inside v in the loops below.
    const std::size_t needed = 2 + c.AbscissaCount + static_cast<std::size_t>(c.CurveCount) * (1 + c.AbscissaCount);
    if (v.size() != needed) throw damaged("数据个数与表头不符");
    std::size_t k = 2;
    for (int j = 0; j < c.AbscissaCount; ++j) c.X[j] = v[k++];
    for (int l = 0; l < c.CurveCount; ++l) {
        c.Label[l] = v[k++];
        for (int j = 0; j < c.AbscissaCount; ++j) c.V[l][j] = v[k++];
    }
    // The interpolation takes logarithms of the abscissae and divides by differences of
    // abscissae and labels: abscissae positive and rising, labels positive and falling, Q positive.
    for (int j = 0; j < c.AbscissaCount; ++j)
        if (!(c.X[j] > 0) || (j > 0 && !(c.X[j] > c.X[j - 1]))) throw damaged("横坐标不合理");
    // The negated comparisons also reject a value that is no number. A single curve is accepted,
    // and Interpolate then finds a point only where r matches its label.
    for (int l = 0; l < c.CurveCount; ++l) {
        if (!(c.Label[l] > 0) || (l > 0 && !(c.Label[l] < c.Label[l - 1]))) throw damaged("曲线标记未递减");
        for (int j = 0; j < c.AbscissaCount; ++j)
            if (!(c.V[l][j] > 0)) throw damaged("Q值不合理");
    }
    return c;
}

// What a chart file gave: the chart, or the message of its fault.
struct ChartFile {
    bool failed = false;
    std::string fault;
    ReinforcementChart chart;
};

}  // namespace

ReinforcementChart Read(const std::string& path) {
    const std::string name = FileName(path);
    const auto file = filecache::Parsed<ChartFile>(path, "cap chart", [&name](const filecache::FileBytes& f) {
        ChartFile out;
        // The fault is handed back as data rather than thrown out of the callback; Read then
        // throws a new exception from the stored text.
        try {
            out.chart = Parse(f, name);
        } catch (const GeneralException& e) {
            out.failed = true;
            out.fault = e.Message();
        }
        return out;
    });
    if (file->failed) throw GeneralException(file->fault);
    return file->chart;
}

float Interpolate(const ReinforcementChart& c, float x, float r, const std::string& name) {
    double w[ReinforcementChart::kMaxAbscissae] = {};
    double q = 0;
    bool found = false;
    for (int l = 0; l < c.CurveCount && !found; ++l) {
        // As in AlongAbscissae the tolerant match goes first, so r may lie slightly beyond the end
        // labels. Labels fall strictly, so once a curve or pair is chosen the search ends, even if
        // x is not covered.
        if (GeneralFunc::Eq(r, c.Label[l])) {
            for (int j = 0; j < c.AbscissaCount; ++j) w[j] = c.V[l][j];
            found = AlongAbscissae(c, w, x, q);
            break;
        }
        if (l + 1 < c.CurveCount && c.Label[l] > r && r > c.Label[l + 1]) {
            // Labels fall, so numerator and denominator are both negative and t runs from 0 at the
            // upper label to 1 at the lower: r = 0.95 between 1.0 and 0.9 gives 0.5.
            const double t = (double(r) - c.Label[l]) / (double(c.Label[l + 1]) - c.Label[l]);
            for (int j = 0; j < c.AbscissaCount; ++j) w[j] = c.V[l][j] + (double(c.V[l + 1][j]) - c.V[l][j]) * t;
            found = AlongAbscissae(c, w, x, q);
            break;
        }
    }
    if (!found)
        throw GeneralException("球冠形封头加强系数图" + name + "不包含 Ri/Di = " + numtext::Format("%g", r) +
                               "、pc/[σ]t = " + numtext::Format("%g", x) + " 的点，无法获取加强系数Q值!");
    return static_cast<float>(q);
}

float GetQ(int chart, float pressure, float S, float Ri, float Di) {
    const char* path = ChartPath(chart);
    if (!path) throw GeneralException("球冠形封头加强系数图号不合理，无法获取加强系数Q值!");
    float x = pressure / S;
    // This has to precede the limits below: an infinite quotient would otherwise become 0.1, and
    // one that is no number would pass both comparisons unchanged. A zero or negative pressure is
    // finite and ends at 0.001.
    if (!(S > 0) || !std::isfinite(x))
        throw GeneralException("球冠形封头计算压力与圆筒许用应力之比不能计算，无法获取加强系数Q值!");
    if (x > 0.1f) x = 0.1f;
    if (x < 0.001f) x = 0.001f;
    const float r = Ri / Di;
    if (!std::isfinite(r) || GeneralFunc::Gt(r, 1.0f) || GeneralFunc::Lt(r, 0.7f))
        throw GeneralException("球冠形封头Ri/Di比值超出[0.7,1.0]的范围，无法获取加强系数Q值!");
    return Interpolate(Read(path), x, r, FileName(path));
}

}  // namespace capchart
