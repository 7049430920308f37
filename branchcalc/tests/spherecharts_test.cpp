// The three-curve interpolation and the spherical-shell charts, worked by hand.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include "cam03.h"
#include "gbktext.h"
#include "spherecharts.h"

namespace {

SphereChartCurve Curve(float y, float z, std::initializer_list<float> xw) {
    SphereChartCurve c;
    c.YKey = y;
    c.ZKey = z;
    int i = 0;
    for (auto it = xw.begin(); it != xw.end(); it += 2, ++i) {
        c.X[i] = *it;
        c.W[i] = *(it + 1);
    }
    c.PointCount = i;
    return c;
}

TEST(SphereCurve, OneCurveCases) {
    struct Case {
        const char* name;
        SphereChartCurve curve;
        float x;
        bool found;
        int state;
        float value, endX, endValue;
    };
    const Case cases[] = {
        // one point: found only within ε of its abscissa
        {"one point on it", Curve(0, 0, {1.0f, 0.18f}), 1.0f, true, CurveFound, 0.18f, 1.0f, 0.18f},
        {"one point below", Curve(0, 0, {1.0f, 0.18f}), 0.9f, false, CurveBelow, 0, 1.0f, 0.18f},
        {"one point above", Curve(0, 0, {1.0f, 0.18f}), 1.2f, false, CurveAbove, 0, 1.0f, 0.18f},
        // 1 + ε/2: inside the widened range but off the point
        {"one point just off", Curve(0, 0, {1.0f, 0.18f}), 1.0f + 5e-4f, false, CurveAbove, 0, 1.0f, 0.18f},
        // x = X0 - ε/2 extrapolates the first segment: 10 + 10·(-5e-6)/1
        {"half ε below", Curve(0, 0, {1, 10, 2, 20}), 1 - 5e-6f, true, CurveFound, 9.99995f, 1, 10},
        {"two ε below", Curve(0, 0, {1, 10, 2, 20}), 1 - 2e-5f, false, CurveBelow, 0, 1, 10},
        // halfway: the last point is the nearer end
        {"tie to the last", Curve(0, 0, {1, 10, 3, 30}), 2, true, CurveFound, 20, 3, 30},
        {"nearer the first", Curve(0, 0, {1, 10, 3, 30}), 1.5f, true, CurveFound, 15, 1, 10},
        // zero-width segment reached first: mean of its two values, its first point as the end
        {"zero width", Curve(0, 0, {1, 10, 1, 30, 2, 40}), 1, true, CurveFound, 20, 1, 10},
        // the segment before the zero-width one covers x: its line
        {"before zero width", Curve(0, 0, {1, 10, 2, 20, 2, 50, 3, 60}), 2, true, CurveFound, 20, 3, 60},
    };
    for (const Case& k : cases) {
        SphereChartCurve c = k.curve;
        EXPECT_EQ(InterpolateOneCurve(c, k.x), k.found) << k.name;
        EXPECT_EQ(c.RangeState, k.state) << k.name;
        if (k.found) {
            EXPECT_NEAR(c.Value, k.value, 1e-4) << k.name;
        }
        EXPECT_FLOAT_EQ(c.EndX, k.endX) << k.name;
        EXPECT_FLOAT_EQ(c.EndValue, k.endValue) << k.name;
    }
}

TEST(SphereCurve, ThreeCurveBlendByHand) {
    // keys A (0, 0), B (1, 0), C (0, 1), P (0.25, 0.25): S 1, SA 0.5, SB 0.25, SC 0.25; at x 2
    // the curves give 20, 30 and 4: w = 0.5·20 + 0.25·30 + 0.25·4 = 18.5
    SphereChartCurve a = Curve(0, 0, {1, 10, 3, 30}), b = Curve(1, 0, {1, 20, 3, 40}), c = Curve(0, 1, {1, 0, 3, 8});
    float w = -1;
    ASSERT_TRUE(InterpolateThreeCurves(a, b, c, 2, 0.25f, 0.25f, w));
    EXPECT_NEAR(w, 18.5f, 1e-5);
    // on the corner of A: A's value; on an edge: inside
    ASSERT_TRUE(InterpolateThreeCurves(a, b, c, 2, 0, 0, w));
    EXPECT_NEAR(w, 20, 1e-5);
    ASSERT_TRUE(InterpolateThreeCurves(a, b, c, 2, 0.5f, 0.5f, w));
    EXPECT_NEAR(w, 0.5f * 30 + 0.5f * 4, 1e-4);
    // outside the triangle and x beyond every curve: w unchanged
    w = -1;
    EXPECT_FALSE(InterpolateThreeCurves(a, b, c, 2, 0.8f, 0.8f, w));
    EXPECT_FALSE(InterpolateThreeCurves(a, b, c, 5, 0.25f, 0.25f, w));
    EXPECT_EQ(w, -1);
    // collinear keys: one family (one ZKey) or one key y
    SphereChartCurve d = Curve(0.5f, 0, {1, 0, 3, 8}), e = Curve(0, 0.5f, {1, 0, 3, 8});
    EXPECT_FALSE(InterpolateThreeCurves(a, b, d, 2, 0.5f, 0, w));
    EXPECT_FALSE(InterpolateThreeCurves(a, c, e, 2, 0, 0.5f, w));
    EXPECT_EQ(w, -1);
}

TEST(SphereCurve, BundleEndTetrahedra) {
    // k = 1: B and C end at x 1, A runs to 3 with w = 10x. V0 (3, 0, 0) 30 (A's nearer end),
    // V1 (1, 1, 0) 1, V2 (1, 0, 1) 2, V3 (2, 0, 0) 20. The linear function through them is
    // w = 10x - 10.5y - 10z + 0... at Q (2, 0.1, 0.1): solve w = a x + b y + c z + e:
    // from V0, V3: a = 10, e = 0; V1: 10 + b = 1 → b = -9; V2: 10 + c = 2 → c = -8;
    // w(Q) = 20 - 0.9 - 0.8 = 18.3
    SphereChartCurve a = Curve(0, 0, {1, 10, 3, 30}), b = Curve(1, 0, {0, 0, 1, 1}), c = Curve(0, 1, {0, 0, 1, 2});
    float w = -1;
    // Q must lie in the tetrahedron: (2, 0.1, 0.1) is 0.45·V0 + 0.1·V1 + 0.1·V2 + 0.35·V3 in x
    // (0.45·3 + 0.1 + 0.1 + 0.35·2 = 2.25)? take the exact mix instead: λ = (0.2, 0.1, 0.1, 0.6)
    // gives x = 0.6 + 0.1 + 0.1 + 1.2 = 2.0, y 0.1, z 0.1
    ASSERT_TRUE(InterpolateThreeCurves(a, b, c, 2, 0.1f, 0.1f, w));
    EXPECT_NEAR(w, 18.3f, 1e-3);
    // k = 1 with x on E's nearer end: V3 on V0, T = 0
    w = -1;
    EXPECT_FALSE(InterpolateThreeCurves(a, b, c, 3, 0.1f, 0.1f, w));
    EXPECT_EQ(w, -1);

    // k = 2: C ends at 1, A and B run to 3 (w = 10x and 10x + 10). V0 (2, 0, 0) 20, V1 (2, 1, 0)
    // 30, V2 = A's nearer end (3, 0, 0) 30, V3 = C's end (1, 0, 1) 2: a = 10, b = 10, e = 0,
    // c = 2 - 10 = -8; Q (2, 0.2, 0.2) = 0.4·V0 + 0.2·V1 + 0.2·V2 + 0.2·V3 in (x, y, z)? x:
    // 0.8 + 0.4 + 0.6 + 0.2 = 2.0, y 0.2, z 0.2: inside; w = 20 + 2 - 1.6 = 20.4
    SphereChartCurve b2 = Curve(1, 0, {1, 20, 3, 40});
    ASSERT_TRUE(InterpolateThreeCurves(a, b2, c, 2, 0.2f, 0.2f, w));
    EXPECT_NEAR(w, 20.4f, 1e-3);
    // k = 2 with x on A's nearer end: V0 = V2, T = 0 and the part volumes are not all 0
    w = -1;
    EXPECT_FALSE(InterpolateThreeCurves(a, b2, c, 3, 0.2f, 0.2f, w));
    EXPECT_EQ(w, -1);
}

void BuildAll() {
    BuildTable10_1(Table10_1Chart);
    BuildFigure10_2(Figure10_2Chart);
    BuildFigure10_3(Figure10_3Chart);
}

TEST(SphereCharts, RowSetShapes) {
    BuildAll();
    struct Shape {
        const SphereChart* chart;
        int count, minPerFamily, maxPerFamily, minPoints, maxPoints;
        float xLo, xHi, wLo, wHi;
    };
    const Shape shapes[] = {
        {&Table10_1Chart, 222, 12, 15, 1, 13, 1.0f, 2.5f, 0, 23.5f},
        {&Figure10_2Chart, 205, 8, 14, 8, 23, 1, 3, 1, 11},
        {&Figure10_3Chart, 182, 8, 13, 7, 21, 1, 3, 0, 0.23595f},
    };
    for (const Shape& s : shapes) {
        const SphereChart& c = *s.chart;
        ASSERT_EQ(c.Count, s.count);
        int family[16] = {};
        for (int i = 0; i < c.Count; ++i) {
            const SphereChartCurve& k = c.Curves[i];
            const int f = static_cast<int>(std::lround(k.ZKey * 15));
            ASSERT_TRUE(f >= 0 && f < 16) << i;
            EXPECT_NEAR(k.ZKey * 15, f, 1e-4) << i;
            ++family[f];
            if (i > 0) {
                const SphereChartCurve& p = c.Curves[i - 1];
                // ordered by z, inside one z by rising y
                EXPECT_TRUE(p.ZKey < k.ZKey - 1e-6 || (std::fabs(p.ZKey - k.ZKey) < 1e-6 && p.YKey < k.YKey)) << i;
            }
            EXPECT_GE(k.YKey, -1e-6);
            EXPECT_LE(k.YKey, 1 + 1e-6);
            EXPECT_GE(k.PointCount, s.minPoints);
            EXPECT_LE(k.PointCount, s.maxPoints);
            for (int j = 0; j < k.PointCount; ++j) {
                EXPECT_GE(k.X[j], s.xLo - 1e-5);
                EXPECT_LE(k.X[j], s.xHi + 1e-5);
                EXPECT_GE(k.W[j], s.wLo - 1e-5);
                EXPECT_LE(k.W[j], s.wHi + 1e-5);
                if (j > 0) {
                    EXPECT_GE(k.X[j], k.X[j - 1]);
                }
            }
        }
        for (int f = 0; f < 16; ++f) {
            EXPECT_GE(family[f], s.minPerFamily) << f;
            EXPECT_LE(family[f], s.maxPerFamily) << f;
        }
    }
    // the example rows: "0.05 20 1 100 180", "0.10 20 2 100 750 102 715", Figure 10-2
    // "0.05 1.10 8 667 500 ... 772 5500", Figure 10-3 "0.05 1.20 7 2524 0 ... 3000 924"
    const SphereChartCurve& t0 = Table10_1Chart.Curves[0];
    EXPECT_EQ(t0.PointCount, 1);
    EXPECT_FLOAT_EQ(t0.X[0], 1.0f);
    EXPECT_FLOAT_EQ(t0.W[0], 0.18f);
    EXPECT_NEAR(t0.YKey, (std::log10(20.0) - 1) / (std::log10(600.0) - 1), 1e-6);
    bool t1 = false, f2 = false, f3 = false;
    for (int i = 0; i < Table10_1Chart.Count; ++i) {
        const SphereChartCurve& k = Table10_1Chart.Curves[i];
        if (std::fabs(k.ZKey - 0.05f * 4 / 3) < 1e-5 && std::fabs(k.YKey - t0.YKey) < 1e-5)
            t1 = k.PointCount == 2 && k.X[1] == 1.02f && std::fabs(k.W[0] - 0.75f) < 1e-6 &&
                 std::fabs(k.W[1] - 0.715f) < 1e-6;
    }
    for (int i = 0; i < Figure10_2Chart.Count; ++i) {
        const SphereChartCurve& k = Figure10_2Chart.Curves[i];
        if (k.ZKey == 0 && std::fabs(k.YKey - 0.05f) < 1e-6)
            f2 = k.PointCount == 8 && std::fabs(k.X[0] - 667 / 300.0f) < 1e-6 && std::fabs(k.W[7] - 11) < 1e-5;
    }
    for (int i = 0; i < Figure10_3Chart.Count; ++i) {
        const SphereChartCurve& k = Figure10_3Chart.Curves[i];
        if (k.ZKey == 0 && std::fabs(k.YKey - 0.2f * 2 / 3) < 1e-6)
            f3 = k.PointCount == 7 && std::fabs(k.X[0] - 2.524f) < 1e-6 && std::fabs(k.W[6] - 0.00924f) < 1e-8;
    }
    EXPECT_TRUE(t1 && f2 && f3);
}

TEST(SphereCharts, LookupBoundsAndFailures) {
    BuildAll();
    SphereChart& t = Table10_1Chart;
    struct Case {
        float h, ratio, z;
        bool failed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {2.5f, 100, 0.3f, false}, {2.50002f, 100, 0.3f, true}, {0.99f, 100, 0.3f, true}, {1.5f, 600, 0.3f, false},
        {1.5f, 601, 0.3f, true},  {1.5f, 100, 0.05f, false},    {1.5f, 100, 0.81f, true}, {nan, 100, 0.3f, true},
        {1.5f, inf, 0.3f, true},  {1.5f, 100, nan, true},
    };
    for (const Case& k : cases) {
        t.Value = -7;
        LookupTable10_1(t, k.h, k.ratio, k.z);
        EXPECT_EQ(t.Failed != 0, k.failed) << k.h << " " << k.ratio << " " << k.z;
        if (k.failed) {
            EXPECT_EQ(t.Value, -7);
        }
    }
    LookupFigure10_2(Figure10_2Chart, 1000, 2, 0.3f);
    EXPECT_FALSE(Figure10_2Chart.Failed);
    LookupFigure10_3(Figure10_3Chart, 1000, 2, 0.3f);
    EXPECT_FALSE(Figure10_3Chart.Failed);
    LookupFigure10_3(Figure10_3Chart, 1000, 2.6f, 0.3f);
    EXPECT_TRUE(Figure10_3Chart.Failed);
    EXPECT_EQ(std::string(Figure10_3Chart.ParameterText),
              gbk::FromUtf8(u8"查图10-3参数：x=Di/δ=1000[log10(x)=3], y=h=2.6, z=ri/Ri=0.3\n"));
    LookupTable10_1(t, 2.6f, 50, 0.3f);
    EXPECT_EQ(std::string(t.ParameterText), gbk::FromUtf8(u8"查表10-1参数：x=h=2.6, y=Di/δ=50, z=ri/Ri=0.3\n"));
}

TEST(SphereCharts, OnACurveKeyAndTheLogScale) {
    BuildAll();
    SphereChart& t = Table10_1Chart;
    // Di/δ 50, ri/Ri 0.30 is a curve key: its own value, the sample row at h 1.25 (point 2):
    // round(1000·base·(1 - 0.4·0.25/1.5)), base = 0.18·6^1.5·2.5^0.2 = 3.0403
    LookupTable10_1(t, 1.25f, 50, 0.3f);
    ASSERT_FALSE(t.Failed);
    const float base = 0.18f * std::pow(6.0f, 1.5f) * std::pow(2.5f, 0.2f);
    EXPECT_NEAR(t.Value, std::round(1000 * base * (1 - 0.4f * 0.25f / 1.5f)) / 1000, 1e-5);
    // Di/δ 600 and 10 normalise to 1 and 0 (the query at 600 is on the 600 curve)
    LookupTable10_1(t, 1.0f, 600, 0.3f);
    ASSERT_FALSE(t.Failed);
    const float base600 = 0.18f * std::pow(6.0f, 1.5f) * std::pow(30.0f, 0.2f);
    EXPECT_NEAR(t.Value, std::round(1000 * base600) / 1000, 1e-5);
    // between two curve keys on the log scale: Di/δ 300 ... 400 at y' of sqrt(300·400) = 346.41
    // is halfway in y', so the two rows of family 0.30 weigh 1/2 each
    LookupTable10_1(t, 1.0f, std::sqrt(300.0f * 400.0f), 0.3f);
    ASSERT_FALSE(t.Failed);
    const float w3 = std::round(1000 * 0.18f * std::pow(6.0f, 1.5f) * std::pow(15.0f, 0.2f)) / 1000,
                w4 = std::round(1000 * 0.18f * std::pow(6.0f, 1.5f) * std::pow(20.0f, 0.2f)) / 1000;
    EXPECT_NEAR(t.Value, (w3 + w4) / 2, 1e-4);
}

// Openings of Di/δ 40 to 600, h 1 to 2.5 and ri/Ri 0.05 to 0.8 find a value in all three
// charts; below Di/δ 40 at small ri/Ri the short first rows of Table 10-1 stop it beyond h 1.
TEST(SphereCharts, TypicalOpeningsFindAValue) {
    BuildAll();
    int failures = 0;
    for (float ratio : {40.0f, 55.0f, 80.0f, 150.0f, 300.0f, 600.0f})
        for (float h : {1.0f, 1.3f, 1.7f, 2.1f, 2.5f})
            for (float z : {0.05f, 0.12f, 0.33f, 0.56f, 0.8f}) {
                LookupTable10_1(Table10_1Chart, h, ratio, z);
                LookupFigure10_2(Figure10_2Chart, ratio, h, z);
                LookupFigure10_3(Figure10_3Chart, ratio, h, z);
                const bool bad = Table10_1Chart.Failed || Figure10_2Chart.Failed || Figure10_3Chart.Failed;
                failures += bad;
                EXPECT_FALSE(bad) << ratio << " " << h << " " << z << " " << int(Table10_1Chart.Failed)
                                  << int(Figure10_2Chart.Failed) << int(Figure10_3Chart.Failed);
            }
    EXPECT_EQ(failures, 0);
    // Table 10-1 begins with the one-point curve of Di/δ 20 and the two-point curve of 0.10:
    // beyond h 1.02 there is no value next to them
    LookupTable10_1(Table10_1Chart, 1.0f, 20, 0.05f);
    EXPECT_FALSE(Table10_1Chart.Failed);
    EXPECT_FLOAT_EQ(Table10_1Chart.Value, 0.18f);
    LookupTable10_1(Table10_1Chart, 1.3f, 20, 0.05f);
    EXPECT_TRUE(Table10_1Chart.Failed);
}

Cam03 DenseCase() {
    Cam03 c;
    c.Di = 1000;
    c.ShellCalcThickness = 5;
    c.ShellEffThickness = 8;
    c.NozzleCalcThickness = 1.5f;
    c.NozzleEffThickness = 3;
    c.RadiusRatio = 0.2f;
    return c;
}

TEST(SphereCharts, DenseChartsArea) {
    Cam03 c = DenseCase();
    LookupDenseCharts(c, c.ChartFailureText);
    ASSERT_EQ(c.ErrorCode, 0);
    // h = 8/5 = 1.6; g = 3/1.5 = 2; A = Di·δ·F - (g - 1)·T·Di·δ·0.01
    EXPECT_FLOAT_EQ(c.h, 1.6f);
    EXPECT_FLOAT_EQ(c.g, 2);
    EXPECT_NEAR(c.DenseBaseArea, 5000 * c.DenseFigureFactor, 1e-3);
    EXPECT_NEAR(c.A, 5000 * c.DenseFigureFactor - c.DenseTableFactor * 5000 * 0.01f, 1e-2);
    EXPECT_GT(c.DenseTableFactor, 0);
    // δet = δt: g 1 and A the base area
    c.NozzleEffThickness = 1.5f;
    LookupDenseCharts(c, c.ChartFailureText);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.A, c.DenseBaseArea);

    // δ 0: 960 before any lookup (the failure text stays as it was)
    Cam03 z = DenseCase();
    z.ShellCalcThickness = 0;
    z.A = 42;
    LookupDenseCharts(z, z.ChartFailureText);
    EXPECT_EQ(z.ErrorCode, 960);
    EXPECT_EQ(z.A, 42);
    EXPECT_EQ(z.h, 0);
    // δt 0: the base area is set, then 961
    Cam03 t = DenseCase();
    t.NozzleCalcThickness = 0;
    LookupDenseCharts(t, t.ChartFailureText);
    EXPECT_EQ(t.ErrorCode, 961);
    EXPECT_GT(t.DenseBaseArea, 0);
    // a failed Table 10-1 (h 3): 121 with its line; Figure 10-3 is not looked up
    Cam03 f = DenseCase();
    f.ShellEffThickness = 15;
    f.DenseFigureFactor = 9;
    LookupDenseCharts(f, f.ChartFailureText);
    EXPECT_EQ(f.ErrorCode, 121);
    EXPECT_EQ(f.DenseFigureFactor, 9);
    EXPECT_EQ(gbk::GetField(f.ChartFailureText), gbk::FromUtf8(u8"查表10-1参数：x=h=3, y=Di/δ=200, z=ri/Ri=0.2\n"));
}

TEST(SphereCharts, ParameterLineCutOnACharacter) {
    // a parameter line longer than the record's field is cut at 199 bytes, never inside a
    // two-byte character
    SphereChart chart;
    BuildFigure10_2(chart);
    std::string longLine(197, 'x');
    longLine += gbk::FromUtf8(u8"参数");
    gbk::SetField(chart.ParameterText, longLine);
    Cam03 c;
    gbk::SetField(c.ChartFailureText, gbk::GetField(chart.ParameterText));
    EXPECT_EQ(std::strlen(c.ChartFailureText), 197u + 2);
    EXPECT_EQ(gbk::GetField(c.ChartFailureText), longLine.substr(0, 199));
    longLine = std::string(198, 'x') + gbk::FromUtf8(u8"参");
    gbk::SetField(c.ChartFailureText, longLine);
    EXPECT_EQ(std::strlen(c.ChartFailureText), 198u);
}

}  // namespace

// The sample marker of the built-in rows: their fingerprint is the one the generator wrote; other
// rows have another. The hash is the generator's FNV-1a over "1 2\n3\n" (rows of two charts).
TEST(SphereCharts, SampleRowsAreKnownByTheirFingerprint) {
    EXPECT_TRUE(SphereChartsAreSample());
    const char* const first[] = {"1 2"};
    const char* const second[] = {"3"};
    const SphereChartRows rows[] = {{first, 1}, {second, 1}};
    EXPECT_EQ(SphereChartRowsFingerprint(rows, 2), 0x105246dee06c8771ULL);
    const char* const changed[] = {"4"};
    const SphereChartRows other[] = {{first, 1}, {changed, 1}};
    EXPECT_NE(SphereChartRowsFingerprint(other, 2), SphereChartRowsFingerprint(rows, 2));
    EXPECT_EQ(SphereChartRowsFingerprint(nullptr, 0), 0xcbf29ce484222325ULL);  // the FNV start
}
