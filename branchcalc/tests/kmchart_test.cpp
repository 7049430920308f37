// The Km chart: reading M03Curve.txt, the curve evaluation, the lookup statuses and the point
// operations, on small crafted charts.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <string>
#include "filecache.h"
#include "kmchart.h"
#include "numtext.h"
#include "testsupport.h"

namespace {

// A curve flat in x from 0 to its end, at Km = base + y + z (two points).
std::string Flat(float key, float z, float base, float end) {
    const float v = base + key + z;
    return numtext::Printf("%g 2 0 %g %g %g\n", key, end, v, v);
}

// Three groups of two entries (z 0.1 and 0.3, linear axis) with curves y 0.25 and keyB2 each,
// Km = 1 + y + z in groups 0 and 2, 2 + y + z in group 1. The ends set how far in x the four
// curves of group 0 reach (entry 0.1: y 0.25, 0.75; entry 0.3: y 0.25, keyB2).
std::string FlatChart(float a1 = 20, float a2 = 20, float b1 = 20, float b2 = 20, float keyB2 = 0.75f) {
    std::string s;
    for (int g = 0; g < 3; ++g) s += "2\n0.1 2 0 0\n0.3 2 0 0\n";
    s += Flat(0.25f, 0.1f, 1, a1) + Flat(0.75f, 0.1f, 1, a2) + Flat(0.25f, 0.3f, 1, b1) + Flat(keyB2, 0.3f, 1, b2);
    for (float base : {2.0f, 1.0f})
        s += Flat(0.25f, 0.1f, base, 20) + Flat(0.75f, 0.1f, base, 20) + Flat(0.25f, 0.3f, base, 20) +
             Flat(0.75f, 0.3f, base, 20);
    return s + "-99\n";
}

struct ChartFixture : ::testing::Test {
    testsupport::TempInstallation inst;
    void Chart(const std::string& text) { inst.Write("data/M03Curve.txt", text); }
};

TEST_F(ChartFixture, LookupStatuses) {
    const struct {
        const char* what;
        std::string chart;
        int group;
        float x, y, z;
        int status;
        float value;  // hand value: the curves are flat, Km = base + y + z
    } cases[] = {
        // four curves cover x: the plane of the three nearest, 1 + 0.508021 + 0.205191
        {"plane", FlatChart(), 0, 1.516179f, 0.508021f, 0.205191f, KmPlane, 1.713212f},
        {"plane group 1", FlatChart(), 1, 1.516179f, 0.508021f, 0.205191f, KmPlane, 2.713212f},
        // entry 0.3 reaches x = 1 only: on the curve y 0.25 of entry 0.1
        {"on a curve", FlatChart(20, 20, 1, 1), 0, 5, 0.25f, 0.1f, KmOnCurve, 1.35f},
        // an axis position equal to the curve's last point counts as inside
        {"at the end", FlatChart(20, 20, 1, 1), 0, 1, 0.25f, 0.3f, KmPlane, 1.55f},
        // two curves cover x, the ends of entry 0.3 complete it: 1 + 0.5 + 0.2
        {"two curves", FlatChart(20, 20, 1, 1), 0, 5, 0.5f, 0.2f, KmTwoCurves, 1.7f},
        // one curve covers x: 1 + 0.3 + 0.12; at (0.5, 0.2) the point lies beyond the plane of the
        // three ends from its curve's side
        {"one curve", FlatChart(20, 1, 1, 1), 0, 5, 0.3f, 0.12f, KmOneCurve, 1.42f},
        {"one curve, other side", FlatChart(20, 1, 1, 1), 0, 5, 0.5f, 0.2f, KmOneCurveSides, 0},
        {"z outside", FlatChart(), 0, 5, 0.5f, 0.5f, KmNoEntries, 0},
        // entry 0.3 has keys 0.25 and 0.5: y 0.6 gives three candidates of three keys
        {"three keys", FlatChart(20, 20, 20, 20, 0.5f), 0, 5, 0.6f, 0.2f, KmTooFewCurves, 0},
        // (0.7, 0.29) lies beyond the side from (0.75, 0.1) to (0.25, 0.3)
        {"outside triangle", FlatChart(20, 20, 20, 1), 0, 5, 0.7f, 0.29f, KmOutsideTriangle, 0},
        {"not covered", FlatChart(), 0, 50, 0.5f, 0.2f, KmNotCovered, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Chart(k.chart);
        float result = -7;
        EXPECT_EQ(LookupKmChart(k.group, k.x, k.y, k.z, result), k.status);
        if (k.status < 0) {
            EXPECT_NEAR(result, k.value, 2e-5);
        } else {
            EXPECT_EQ(result, -7);
        }
    }
}

TEST_F(ChartFixture, ReadFailures) {
    const std::string good = FlatChart();
    std::string manyCurves = "1\n0.1 531 0 0\n0\n0\n";
    const struct {
        const char* what;
        std::string chart;
        int status;
    } cases[] = {
        {"ten entries", "10\n", KmTooManyEntries},
        {"negative entries", "-1\n", KmTooManyEntries},
        {"531 curves", manyCurves, KmTooManyCurves},
        {"negative curve count", "1\n0.1 -2 0 0\n0\n0\n-99\n", KmTooManyCurves},
        {"19 points", "1\n0.1 2 0 0\n0\n0\n0.25 19\n", KmBadPointCount},
        {"one point", "1\n0.1 2 0 0\n0\n0\n0.25 1 0 1\n", KmBadPointCount},
        {"equal X", "1\n0.1 2 0 0\n0\n0\n0.25 2 1 1 1 2\n", KmXNotRising},
        {"falling Y", "1\n0.1 2 0 0\n0\n0\n0.25 2 1 2 2 1\n", KmYFalling},
        {"no end marker", good.substr(0, good.size() - 4) + "7\n", KmNoEndMarker},
        {"early end", good.substr(0, good.size() / 2), KmNoEndMarker},
        {"not a number", "2\n0.1 2 0 x\n", KmNoEndMarker},
        {"one curve per entry", "2\n0.1 1 0 0\n0.3 1 0 0\n0\n0\n0.25 2 0 1 1 1\n0.25 2 0 1 1 1\n-99\n", KmKeysNotRising},
        {"axis reversed", "1\n0.1 2 10 1\n0\n0\n0.25 2 0 1 1 1\n0.75 2 0 1 1 1\n-99\n", KmAxisReversed},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Chart(k.chart);
        float result = 0;
        EXPECT_EQ(LookupKmChart(0, 5, 0.5f, 0.2f, result), k.status);
    }
    std::filesystem::remove(inst.Path("data/M03Curve.txt"));
    float result = 0;
    EXPECT_EQ(LookupKmChart(0, 5, 0.5f, 0.2f, result), KmFileMissing);
    // a failed read is tried again by the next lookup
    inst.Write("data/M03Curve.txt", good);
    EXPECT_EQ(LookupKmChart(0, 1, 0.45f, 0.2f, result), KmPlane);
    EXPECT_NEAR(result, 1.65, 1e-5);
}

TEST_F(ChartFixture, ChartReadOnceWithinAnEntryCallKeepsItsChecks) {
    // one curve per entry: read, then refused at every lookup of the call, and not read again
    float result = 0;
    {
        filecache::Scope call;
        Chart("1\n0.1 1 0 0\n0\n0\n0.25 2 0 1 1 1\n-99\n");
        EXPECT_EQ(LookupKmChart(0, 0.5f, 0.25f, 0.1f, result), KmKeysNotRising);
        inst.Write("data/M03Curve.txt", FlatChart());
        EXPECT_EQ(LookupKmChart(0, 1, 0.5f, 0.2f, result), KmKeysNotRising);
    }
    // the next call reads the file as it is now
    filecache::Scope next;
    EXPECT_EQ(LookupKmChart(0, 1, 0.45f, 0.2f, result), KmPlane);
    EXPECT_NEAR(result, 1.65, 1e-5);
}

TEST(KmCurve, EvaluationAndAxis) {
    KmChartCurve c;
    c.PointCount = 4;
    const float X[] = {0, 1, 2, 3}, Y[] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) c.X[i] = X[i], c.Y[i] = Y[i];
    // the natural spline through (0,0), (1,1), (2,0), (3,1): end rows 2m0 + m1 = 3, m2 + 2m3 = 3,
    // inner rows 0.5m0 + 2m1 + 0.5m2 = 0 and 0.5m1 + 2m2 + 0.5m3 = 0 give m0 = m3 = 5/3,
    // m1 = m2 = -1/3; Hermite at t = 0.5 of [0,1]: 0.125·5/3 + 0.5 + 0.125/3 = 0.75; of [1,2]: 0.5
    EXPECT_NEAR(EvaluateSpline(c, 0.5f), 0.75, 1e-6);
    EXPECT_NEAR(EvaluateSpline(c, 1.5f), 0.5, 1e-6);
    EXPECT_NEAR(EvaluateSpline(c, 2), 0, 1e-6);

    // three points: the parabola through (0,1), (1,2), (2,5) is x² + 1, at 1.5: 3.25
    KmChartCurve p;
    p.PointCount = 3;
    const float px[] = {0, 1, 2}, py[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) p.X[i] = px[i], p.Y[i] = py[i];
    EvaluateCurve(p, 1.5f);
    EXPECT_EQ(p.RangeFlag, 0);
    EXPECT_NEAR(p.Value, 3.25, 1e-6);
    EvaluateCurve(p, 2.5f);
    EXPECT_EQ(p.RangeFlag, 1);
    EvaluateCurve(p, -0.5f);
    EXPECT_EQ(p.RangeFlag, -1);

    // a logarithmic axis from 0.1 to 10: x = 1 sits in the middle, 500
    p.AxisLo = 0.1f;
    p.AxisHi = 10;
    EXPECT_NEAR(ChartAxisPosition(p, 1), 500, 1e-3);
    EXPECT_NEAR(ChartAxisPosition(p, 10), 1000, 1e-3);
    // a position that cannot be formed lies outside the curve
    EvaluateCurve(p, -1);
    EXPECT_NE(p.RangeFlag, 0);
}

TEST(KmPoints, Operations) {
    Point3 o, a, b, c;
    SetPoint3(o, 0, 0, 0);
    SetPoint3(a, 1, 0, 0);
    SetPoint3(b, 0, 1, 0);
    SetPoint3(c, 0, 0, 1);
    EXPECT_FLOAT_EQ(PointDistance3(a, b), std::sqrt(2.0f));
    // six times the volume 1/6 of the unit corner, signed
    EXPECT_FLOAT_EQ(std::fabs(Determinant4(o, a, b, c)), 1);
    EXPECT_FLOAT_EQ(Determinant4(o, a, b, Point3{1, 1, 0}), 0);
    EXPECT_GT(Orientation2(o, a, b), 0);  // b left of o→a
    EXPECT_LT(Orientation2(o, b, a), 0);

    // the linear function 2x + 3y - z + 1 through the corner points, at (0.2, 0.3, 0.4)
    const Point3 pts[4] = {o, a, b, c};
    const float vals[4] = {1, 3, 4, 0};
    EXPECT_NEAR(InterpolateTetrahedron(Point3{0.2f, 0.3f, 0.4f}, pts, vals), 0.4 + 0.9 - 0.4 + 1, 1e-5);
    // coplanar points far from the last: no answer
    const Point3 flat[4] = {o, a, b, Point3{1, 1, 0}};
    EXPECT_GE(InterpolateTetrahedron(Point3{0.2f, 0.2f, 0}, flat, vals), 1e8f);

    // on the segment a-b at a quarter: 3 + (4 - 3)·0.25
    EXPECT_TRUE(IsOnSegment3(a, b, Point3{0.75f, 0.25f, 0}));
    EXPECT_NEAR(InterpolateOnSegments(4, Point3{0.75f, 0.25f, 0}, pts, vals), 3.25, 1e-5);
    EXPECT_FLOAT_EQ(InterpolateOnSegments(2, Point3{5, 5, 5}, pts, vals), -1);
}

}  // namespace
