#pragma once
// The Km chart of the cylinder-opening analysis: a bundle of curves Km(x) for curve keys y in
// entries of key z, three groups, read once from ../DATA/M03Curve.txt, and the interpolation
// between the curves around (x, y, z). The point operations are shared with the other charts.
#include <cstdint>
#include "branchexport.h"

struct Point3 {
    float x = 0, y = 0, z = 0;
};

constexpr int KmChartGroupCount = 3;
constexpr int KmChartMaxEntries = 9;
constexpr int KmChartMaxCurves = 530;
constexpr int KmChartMaxPoints = 18;

struct KmChartCurve {
    int32_t PointCount = 0;
    float X[KmChartMaxPoints] = {};
    float Y[KmChartMaxPoints] = {};
    float AxisLo = 0, AxisHi = 0;
    int32_t Group = 0;
    float EntryKey = 0;
    float Key = 0;
    float Value = 0;
    float Position = 0;
    float X0 = 0, XLast = 0, Y0 = 0, YLast = 0;
    int32_t RangeFlag = 0;
};

struct KmChartGroup {
    int32_t EntryCount = 0;
    float AxisLo[KmChartMaxEntries] = {};
    float AxisHi[KmChartMaxEntries] = {};
    float Key[KmChartMaxEntries] = {};
    int32_t CurveCount[KmChartMaxEntries] = {};
    float FirstKey[KmChartMaxEntries] = {};
    float LastKey[KmChartMaxEntries] = {};
};

// KmChartStatus: negative when the result was written (and 9 from the two- and one-curve cases).
enum KmChartStatus : int32_t {
    KmPlane = -1,
    KmOnCurve = -2,
    KmTwoCurves = -3,
    KmOneCurve = -4,
    KmNoEntries = 1,
    KmTooFewCurves = 2,
    KmOutsideTriangle = 3,
    KmNotCovered = 4,
    KmTwoCurvesSides = 5,
    KmOneCurveSides = 6,
    KmDegenerate = 9,
    KmFileMissing = 20,
    KmTooManyEntries = 21,
    KmTooManyCurves = 22,
    KmBadPointCount = 23,
    KmNoEndMarker = 24,
    KmKeysNotRising = 25,
    KmAxisReversed = 26,
    KmXNotRising = 27,
    KmYFalling = 28,
};

// The chart is read through the file cache: once within a module-entry call (filecache::Scope),
// at every lookup outside one.
BRANCH_API int32_t LookupKmChart(int32_t group, float x, float y, float z, float& result);

BRANCH_API void EvaluateCurve(KmChartCurve& curve, float x);
BRANCH_API float ChartAxisPosition(const KmChartCurve& curve, float x);
BRANCH_API float EvaluateSpline(const KmChartCurve& curve, float position);

BRANCH_API float PointDistance3(const Point3& a, const Point3& b);
BRANCH_API bool IsOnSegment3(const Point3& a, const Point3& b, const Point3& q);
// The value at q on the first segment of two of the points that holds it; -1 when none does.
BRANCH_API float InterpolateOnSegments(int n, const Point3& q, const Point3* points, const float* values);
BRANCH_API float Determinant4(const Point3& p0, const Point3& p1, const Point3& p2, const Point3& p3);
// The linear function through four (point, value) pairs at q; 1e9 when no answer.
BRANCH_API float InterpolateTetrahedron(const Point3& q, const Point3* points, const float* values);
BRANCH_API float Orientation2(const Point3& a, const Point3& b, const Point3& c);
BRANCH_API void SetPoint3(Point3& point, float x, float y, float z);
