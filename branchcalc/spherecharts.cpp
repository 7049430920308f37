/*
 * Parses text rows into curves and reads one value out of them for a query of three ratios.
 * Building a chart normalises the two keys of each curve, and a lookup sends its query through the
 * same functions, so a chart must be built first. The lookup tries triangles of nearby curves and
 * stops at the first that encloses the query and yields a value. The curves double as scratch
 * space: evaluating one leaves its range state, value and end point in it for the blending step.
 * The dense calculation rebuilds two of the global charts, queries them in turn and combines their
 * factors into an area.
 */
#include "spherecharts.h"
#include <cmath>
#include <sstream>
#include <string>
#include "cam03.h"
#include "gbktext.h"
#include "kmchart.h"
#include "nozzleformat.h"

namespace {

#include "spherechartrows.inc"

// One absolute tolerance for chart coordinates, triangle and tetrahedron sizes and thicknesses
// alike.
constexpr float kEps = 1e-5f;

// The values index kRanges in Lookup and are the kind numbers callers pass to
// BuildSphereChartRows, so their order is fixed.
enum ChartKind { KindTable10_1 = 0, KindFigure10_2 = 1, KindFigure10_3 = 2 };

Point3 KeyPoint(const SphereChartCurve& c) { return {c.YKey, c.ZKey, 0}; }
Point3 KeyPoint(float y, float z) { return {y, z, 0}; }

float Log600() { return std::log10(600.0f); }

float NormalisedY(int kind, float y) {
    switch (kind) {
    case KindTable10_1: return (std::log10(y) - 1) / (Log600() - 1);
    case KindFigure10_2: return (y - 1) * 0.5f;
    default: return (y - 1) * 2 / 3.0f;
    }
}

// 0.05 gives 0 and 0.8 gives 1.
float NormalisedZ(float z) { return (z - 0.05f) * 4 / 3.0f; }

// Inside [lo, hi] widened by ε; a value that is not a number is outside.
bool InRange(float v, float lo, float hi) { return lo - kEps <= v && v <= hi + kEps; }

bool Differ3(float a, float b) { return std::fabs(a - b) >= 0.001f; }

// The nearest curve not in the excluded set that accepts the test; -1 when none.
template <typename Accept>
int Nearest(const SphereChart& chart, const float* d, const int* excluded, int nExcluded, Accept accept) {
    int best = -1;
    // Larger than distances between normalised keys. The strict comparison below lets the lower
    // index win a tie.
    float bestDistance = 100000;
    for (int i = 0; i < chart.Count; ++i) {
        bool skip = false;
        for (int k = 0; k < nExcluded; ++k) skip = skip || excluded[k] == i;
        if (skip || !accept(i)) continue;
        if (d[i] < bestDistance) {
            bestDistance = d[i];
            best = i;
        }
    }
    return best;
}

// The ends may come in either order.
bool Between(float a, float b, float v) { return std::fmin(a, b) - kEps < v && v < std::fmax(a, b) + kEps; }

// The parameter text is stored before any test, so a rejected query can still be reported. On
// failure chart.Value keeps its earlier content, so Failed must be read first.
void Lookup(SphereChart& chart, int kind, float x, float y, float z, const std::string& parameters) {
    chart.Failed = 0;
    gbk::SetField(chart.ParameterText, parameters);
    static const float kRanges[3][3][2] = {
        {{1.0f, 2.5f}, {10, 600}, {0.05f, 0.8f}},
        {{10, 1000}, {1.0f, 3.0f}, {0.05f, 0.8f}},
        {{10, 1000}, {1.0f, 2.5f}, {0.05f, 0.8f}},
    };
    const float(&r)[3][2] = kRanges[kind];
    if (!InRange(x, r[0][0], r[0][1]) || !InRange(y, r[1][0], r[1][1]) || !InRange(z, r[2][0], r[2][1])) {
        chart.Failed = 1;
        return;
    }
    // The range check above has already ruled out zero and negative arguments for the logarithms.
    const float yn = NormalisedY(kind, y), zn = NormalisedZ(z);
    // The curves of both figures hold log10 of x, those of the table x itself.
    const float xs = kind == KindTable10_1 ? x : std::log10(x);

    float d[SphereChartMaxCurves];
    const int n = chart.Count < SphereChartMaxCurves ? chart.Count : SphereChartMaxCurves;
    for (int i = 0; i < n; ++i) d[i] = PointDistance2(yn, zn, chart.Curves[i].YKey, chart.Curves[i].ZKey);
    auto any = [](int) { return true; };
    int ex[4];
    const int c1 = Nearest(chart, d, ex, 0, any);
    if (c1 < 0) {
        chart.Failed = 1;
        return;
    }
    const float Y1 = chart.Curves[c1].YKey, Z1 = chart.Curves[c1].ZKey;
    ex[0] = c1;
    const int c2 = Nearest(chart, d, ex, 1, any);
    if (c2 < 0) {
        chart.Failed = 1;
        return;
    }
    ex[1] = c2;
    const SphereChartCurve& k2 = chart.Curves[c2];
    // Rejects a third curve that shares y' or z' with both others, since such keys lie on one line
    // and span no triangle: (0, 0), (0, 0.5) and (0, 1) all have y' = 0. Slanted lines pass here
    // and fail on the area test in InterpolateThreeCurves.
    const int c3 = Nearest(chart, d, ex, 2, [&](int i) {
        const SphereChartCurve& k3 = chart.Curves[i];
        return (Differ3(Y1, k2.YKey) || Differ3(Y1, k3.YKey)) && (Differ3(Z1, k2.ZKey) || Differ3(Z1, k3.ZKey));
    });
    if (c3 < 0) {
        chart.Failed = 1;
        return;
    }
    ex[2] = c3;
    auto bracketY = [&](int i) { return Between(Y1, chart.Curves[i].YKey, yn); };
    auto bracketZ = [&](int i) { return Between(Z1, chart.Curves[i].ZKey, zn); };
    // The fourth curve lies on the query's side of the nearest one in at least one key, the fifth
    // in both. Whatever suits the fifth also suits the fourth, so without a fourth there is no
    // fifth.
    const int c4 = Nearest(chart, d, ex, 3, [&](int i) { return bracketY(i) || bracketZ(i); });
    int nex = 3;
    if (c4 >= 0) ex[nex++] = c4;
    const int c5 = Nearest(chart, d, ex, nex, [&](int i) { return bracketY(i) && bracketZ(i); });

    SphereChartCurve* cv = chart.Curves;
    auto tri = [&](int a, int b, int c) { return InterpolateThreeCurves(cv[a], cv[b], cv[c], xs, yn, zn, chart.Value); };
    // The closest triangle comes first. The fourth and fifth curves each replace one corner of it
    // only if the earlier attempts failed, and chart.Value is written only by the attempt that
    // succeeds.
    bool ok = tri(c1, c2, c3);
    if (!ok && c4 >= 0) ok = tri(c1, c2, c4) || tri(c1, c3, c4) || tri(c2, c3, c4);
    if (!ok && c5 >= 0) ok = tri(c1, c2, c5) || tri(c1, c3, c5) || tri(c2, c3, c5);
    if (!ok) chart.Failed = 1;
}

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

// Shared by all callers: each holds the result and parameter text of its latest lookup.
SphereChart Table10_1Chart;
SphereChart Figure10_2Chart;
SphereChart Figure10_3Chart;

// Expects X in ascending order, as the first and last points are taken as the limits. Value is
// left alone when the result is false.
bool InterpolateOneCurve(SphereChartCurve& c, float x) {
    const int n = c.PointCount;
    if (n < 1 || n > SphereChartMaxPoints) {
        c.RangeState = CurveNoValue;
        return false;
    }
    // Outside the curve, the end facing x is kept as a corner for the tetrahedra in
    // InterpolateThreeCurves.
    if (x < c.X[0] - kEps) {
        c.RangeState = CurveBelow;
        c.EndX = c.X[0];
        c.EndValue = c.W[0];
        return false;
    }
    if (x > c.X[n - 1] + kEps) {
        c.RangeState = CurveAbove;
        c.EndX = c.X[n - 1];
        c.EndValue = c.W[n - 1];
        return false;
    }
    // Set in advance for the returns below that find nothing; an x that is not a number passes
    // both range tests and matches no segment.
    c.RangeState = CurveNoValue;
    if (n == 1) {
        if (ValuesDiffer(x, c.X[0])) return false;
        c.Value = c.W[0];
        c.EndX = c.X[0];
        c.EndValue = c.W[0];
        c.RangeState = CurveFound;
        return true;
    }
    // At a point shared by two segments the left one is used.
    int i = 0;
    while (i <= n - 2 && !(c.X[i] - kEps <= x && x <= c.X[i + 1] + kEps)) ++i;
    if (i > n - 2) return false;
    const float w = c.X[i + 1] - c.X[i];
    if (w >= kEps) {
        c.Value = c.W[i] + (c.W[i + 1] - c.W[i]) * (x - c.X[i]) / w;
        // Keeps the end nearer to x, the last one on a tie: on a curve from 0 to 1, x = 0.7 keeps
        // the end at 1.
        const bool last = c.X[n - 1] - x <= x - c.X[0];
        c.EndX = last ? c.X[n - 1] : c.X[0];
        c.EndValue = last ? c.W[n - 1] : c.W[0];
    } else {
        // A segment narrower than ε yields the mean of its two values, which avoids dividing by
        // almost zero.
        c.Value = (c.W[i] + c.W[i + 1]) * 0.5f;
        c.EndX = c.X[i];
        c.EndValue = c.W[i];
    }
    c.RangeState = CurveFound;
    return true;
}

bool InterpolateThreeCurves(SphereChartCurve& A, SphereChartCurve& B, SphereChartCurve& C, float x, float y, float z,
                            float& w) {
    const Point3 a = KeyPoint(A), b = KeyPoint(B), c = KeyPoint(C), p = KeyPoint(y, z);
    const float S = std::fabs(Orientation2(a, b, c));
    const float SA = std::fabs(Orientation2(p, b, c)), SB = std::fabs(Orientation2(a, p, c)),
                SC = std::fabs(Orientation2(a, b, p));
    // Corners on one line are refused before the divisions by S. The negated form also catches a
    // value that is not a number.
    if (!(S >= kEps)) return false;
    // The three partial areas add up to S only if the query lies inside the triangle. With corners
    // (0, 0), (1, 0), (0, 1), the query (0.25, 0.25) gives shares 0.5, 0.25 and 0.25, while (1, 1)
    // gives 1, 1 and 1 and is refused.
    if (!(std::fabs(S - SA - SB - SC) <= 0.01f * S)) return false;
    SphereChartCurve* curves[3] = {&A, &B, &C};
    int k = 0;
    // All three curves are evaluated even after a miss, because the branches below need the state
    // and end point of each.
    for (SphereChartCurve* cv : curves) k += InterpolateOneCurve(*cv, x) ? 1 : 0;
    if (k == 0) return false;
    if (k == 3) {
        // Each curve weighs as much as the partial area opposite its key: shares 0.5, 0.25, 0.25
        // with values 10, 20, 40 give 20.
        w = (SA / S) * A.Value + (SB / S) * B.Value + (SC / S) * C.Value;
        return true;
    }
    Point3 v[4];
    float values[4];
    // Only one curve reaches x: the corners are the stored ends of all three curves plus the point
    // at x on that one.
    if (k == 1) {
        const SphereChartCurve* E = nullptr;
        for (SphereChartCurve* cv : curves)
            if (!E && cv->RangeState == CurveFound) E = cv;
        for (int i = 0; i < 3; ++i) {
            SetPoint3(v[i], curves[i]->EndX, curves[i]->YKey, curves[i]->ZKey);
            values[i] = curves[i]->EndValue;
        }
        SetPoint3(v[3], x, E->YKey, E->ZKey);
        values[3] = E->Value;
    } else {
        // Two curves reach x: the corners are their points at x, the stored end of the first of
        // them and the end of the curve that falls short.
        const SphereChartCurve* F = nullptr;
        const SphereChartCurve* s[2] = {};
        int ns = 0;
        for (SphereChartCurve* cv : curves) {
            if (cv->RangeState != CurveFound) {
                if (!F) F = cv;
            } else if (ns < 2) {
                s[ns++] = cv;
            }
        }
        SetPoint3(v[0], x, s[0]->YKey, s[0]->ZKey);
        values[0] = s[0]->Value;
        SetPoint3(v[1], x, s[1]->YKey, s[1]->ZKey);
        values[1] = s[1]->Value;
        SetPoint3(v[2], s[0]->EndX, s[0]->YKey, s[0]->ZKey);
        values[2] = s[0]->EndValue;
        SetPoint3(v[3], F->EndX, F->YKey, F->ZKey);
        values[3] = F->EndValue;
    }
    Point3 q;
    SetPoint3(q, x, y, z);
    const float T = std::fabs(Determinant4(v[0], v[1], v[2], v[3]));
    // If x coincides with the stored end of the only curve found, two corners are the same point
    // and the volume is zero.
    if (k == 1 && !(T >= kEps)) return false;
    const float T0 = std::fabs(Determinant4(q, v[1], v[2], v[3])), T1 = std::fabs(Determinant4(v[0], q, v[2], v[3])),
                T2 = std::fabs(Determinant4(v[0], v[1], q, v[3])), T3 = std::fabs(Determinant4(v[0], v[1], v[2], q));
    // The same inside test as for the triangle, now with four partial volumes.
    if (!(std::fabs(T0 + T1 + T2 + T3 - T) <= 0.01f * T)) return false;
    w = InterpolateTetrahedron(q, v, values);
    return true;
}

void BuildSphereChartRows(SphereChart& chart, int kind, const char* const* rows, int count) {
    // Rows beyond the capacity are dropped.
    const int n = count < SphereChartMaxCurves ? count : SphereChartMaxCurves;
    chart.Count = n;
    // Scales turn the row numbers into chart units, which for the figures means log10 of the
    // diameter ratio. A ratio of 100 is thus written as 600 for Figure 10-2 (600 / 300 = 2) and
    // 2000 for Figure 10-3, while 150 in Table 10-1 means h = 1.5.
    const float xScale = kind == KindTable10_1 ? 0.01f : 0.001f;
    const float wScale = kind == KindTable10_1 ? 0.001f : kind == KindFigure10_2 ? 0.002f : 0.00001f;
    for (int i = 0; i < n; ++i) {
        SphereChartCurve& c = chart.Curves[i];
        std::istringstream in(rows[i]);
        float z = 0, y = 0;
        int points = 0;
        in >> z >> y >> points;
        if (points < 0) points = 0;
        // Keeps the loop below within X and W; further pairs in the row are not read. A count of 0
        // makes a curve that InterpolateOneCurve answers with CurveNoValue.
        if (points > SphereChartMaxPoints) points = SphereChartMaxPoints;
        c.ZKey = NormalisedZ(z);
        c.YKey = NormalisedY(kind, y);
        c.PointCount = points;
        for (int j = 0; j < points; ++j) {
            float x = 0, w = 0;
            in >> x >> w;
            c.X[j] = kind == KindFigure10_2 ? x / 300.0f : x * xScale;
            c.W[j] = w * wScale;
        }
    }
}

std::uint64_t SphereChartRowsFingerprint(const SphereChartRows* tables, int count) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto add = [&h](unsigned char b) {
        h ^= b;
        h *= 0x100000001b3ULL;
    };
    for (int t = 0; tables && t < count; ++t) {
        for (int r = 0; tables[t].rows && r < tables[t].count; ++r) {
            for (const char* p = tables[t].rows[r]; p && *p; ++p) add(static_cast<unsigned char>(*p));
            // The line feed makes row boundaries count, so "ab", "c" and "a", "bc" hash
            // differently.
            add('\n');
        }
    }
    return h;
}

bool SphereChartsAreSample() {
    // The hash depends on this order of the tables.
    const SphereChartRows builtIn[] = {
        {kTable10_1Rows, static_cast<int>(sizeof kTable10_1Rows / sizeof *kTable10_1Rows)},
        {kFigure10_2Rows, static_cast<int>(sizeof kFigure10_2Rows / sizeof *kFigure10_2Rows)},
        {kFigure10_3Rows, static_cast<int>(sizeof kFigure10_3Rows / sizeof *kFigure10_3Rows)},
    };
    // Computed once, on the first call.
    static const bool sample = SphereChartRowsFingerprint(builtIn, 3) == kSampleRowsFingerprint;
    return sample;
}

void BuildTable10_1(SphereChart& chart) {
    BuildSphereChartRows(chart, KindTable10_1, kTable10_1Rows, sizeof kTable10_1Rows / sizeof *kTable10_1Rows);
}
void BuildFigure10_2(SphereChart& chart) {
    BuildSphereChartRows(chart, KindFigure10_2, kFigure10_2Rows, sizeof kFigure10_2Rows / sizeof *kFigure10_2Rows);
}
void BuildFigure10_3(SphereChart& chart) {
    BuildSphereChartRows(chart, KindFigure10_3, kFigure10_3Rows, sizeof kFigure10_3Rows / sizeof *kFigure10_3Rows);
}

// Here h runs along the curves and the diameter ratio is a key; in both figures these two swap
// roles.
void LookupTable10_1(SphereChart& chart, float h, float diameterRatio, float radiusRatio) {
    Lookup(chart, KindTable10_1, h, diameterRatio, radiusRatio,
           "查表10-1参数：x=h=" + Number(h) + ", y=Di/δ=" + Number(diameterRatio) + ", z=ri/Ri=" + Number(radiusRatio) +
               "\n");
}

namespace {
std::string FigureParameters(const char* head, float diameterRatio, float h, float radiusRatio) {
    return std::string(head) + "x=Di/δ=" + Number(diameterRatio) + "[log10(x)=" + Number(std::log10(diameterRatio)) +
           "], y=h=" + Number(h) + ", z=ri/Ri=" + Number(radiusRatio) + "\n";
}
}  // namespace

void LookupFigure10_2(SphereChart& chart, float diameterRatio, float h, float radiusRatio) {
    Lookup(chart, KindFigure10_2, diameterRatio, h, radiusRatio,
           FigureParameters("查图10-2参数：", diameterRatio, h, radiusRatio));
}

void LookupFigure10_3(SphereChart& chart, float diameterRatio, float h, float radiusRatio) {
    Lookup(chart, KindFigure10_3, diameterRatio, h, radiusRatio,
           FigureParameters("查图10-3参数：", diameterRatio, h, radiusRatio));
}

// ErrorCode is written only on failure, so the caller must clear it beforehand. failureText is
// filled for codes 121 and 123 alone.
void LookupDenseCharts(Cam03& c, char (&failureText)[200]) {
    BuildTable10_1(Table10_1Chart);
    BuildFigure10_3(Figure10_3Chart);
    const float delta = c.ShellCalcThickness;
    // Guards the two divisions by delta below.
    if (!(delta >= kEps)) {
        c.ErrorCode = 960;
        return;
    }
    c.h = c.ShellEffThickness / delta;
    const float ratio = c.Di / delta;
    LookupTable10_1(Table10_1Chart, c.h, ratio, c.RadiusRatio);
    if (Table10_1Chart.Failed) {
        c.ErrorCode = 121;
        gbk::SetField(failureText, gbk::GetField(Table10_1Chart.ParameterText));
        return;
    }
    // Stored before the second lookup, so it is already set when code 123 is returned.
    c.DenseTableFactor = Table10_1Chart.Value;
    LookupFigure10_3(Figure10_3Chart, ratio, c.h, c.RadiusRatio);
    if (Figure10_3Chart.Failed) {
        c.ErrorCode = 123;
        gbk::SetField(failureText, gbk::GetField(Figure10_3Chart.ParameterText));
        return;
    }
    c.DenseFigureFactor = Figure10_3Chart.Value;
    c.DenseBaseArea = c.Di * delta * c.DenseFigureFactor;
    if (!(c.NozzleCalcThickness >= kEps)) {
        c.ErrorCode = 961;
        return;
    }
    c.g = c.NozzleEffThickness / c.NozzleCalcThickness;
    // Nozzle thickness above the calculated one (g > 1) lowers the area, and g < 1 raises it. With
    // Di = 1000, delta = 10, figure factor 0.05, table factor 2 and g = 1.5, the base of 500 drops
    // by 0.5 * 2 * 10000 * 0.01 = 100 to 400.
    c.A = c.DenseBaseArea - (c.g - 1) * c.DenseTableFactor * (c.Di * delta) * 0.01f;
}
