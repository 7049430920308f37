#pragma once
// The three charts of openings in spherical shells, carried inside the library as text rows:
// Table 10-1 and Figure 10-3 (dense reinforcement) and Figure 10-2 (flush nozzle). Each chart is a
// bundle of curves w(x) keyed by two normalised ratios (y', z'); a value is blended from three
// curves around the query, with tetrahedra of (x, y', z') where curves end short.
#include <cstdint>
#include "branchexport.h"

class Cam03;

// CurveRangeState
enum CurveRangeState : int32_t {
    CurveBelow = -1,
    CurveFound = 0,
    CurveAbove = 1,
    CurveNoValue = 99,
};

constexpr int SphereChartMaxPoints = 25;
constexpr int SphereChartMaxCurves = 222;

struct SphereChartCurve {
    float ZKey = 0;
    float YKey = 0;
    int32_t PointCount = 0;
    float X[SphereChartMaxPoints] = {};
    float W[SphereChartMaxPoints] = {};
    // working results of the last evaluation
    float Value = 0;
    float EndX = 0;
    float EndValue = 0;
    int32_t RangeState = 0;
};

struct SphereChart {
    int Count = 0;
    SphereChartCurve Curves[SphereChartMaxCurves];
    uint8_t Failed = 0;
    char ParameterText[203] = {};
    float Value = 0;
};

BRANCH_API extern SphereChart Table10_1Chart;
BRANCH_API extern SphereChart Figure10_2Chart;
BRANCH_API extern SphereChart Figure10_3Chart;

// The value of one curve at x; always sets RangeState and, as found, Value, EndX and EndValue.
BRANCH_API bool InterpolateOneCurve(SphereChartCurve& curve, float x);
// The blend of curves a, b, c at (x, y', z'); w is left unchanged on false.
BRANCH_API bool InterpolateThreeCurves(SphereChartCurve& a, SphereChartCurve& b, SphereChartCurve& c, float x,
                                       float y, float z, float& w);

// Rows of one chart as the library carries them.
struct SphereChartRows {
    const char* const* rows;
    int count;
};
// FNV-1a (64 bits) over the rows of the charts in order, each row followed by a line feed.
BRANCH_API std::uint64_t SphereChartRowsFingerprint(const SphereChartRows* tables, int count);
// True while the built-in rows are the sample rows that sampledata/make_spherecharts.py wrote
// (their fingerprint is the one written beside them); the listings then say so.
BRANCH_API bool SphereChartsAreSample();

BRANCH_API void BuildTable10_1(SphereChart& chart);
BRANCH_API void BuildFigure10_2(SphereChart& chart);
BRANCH_API void BuildFigure10_3(SphereChart& chart);
// Fills a chart from other rows ("z y n x1 w1 ..."), scaled as Table 10-1 (0) or the figures (1, 2).
BRANCH_API void BuildSphereChartRows(SphereChart& chart, int kind, const char* const* rows, int count);

BRANCH_API void LookupTable10_1(SphereChart& chart, float h, float diameterRatio, float radiusRatio);
BRANCH_API void LookupFigure10_2(SphereChart& chart, float diameterRatio, float h, float radiusRatio);
BRANCH_API void LookupFigure10_3(SphereChart& chart, float diameterRatio, float h, float radiusRatio);

// The required dense reinforcement area A from Table 10-1 and Figure 10-3; codes 960, 121, 123,
// 961 with the parameter line of a failed lookup in failureText.
BRANCH_API void LookupDenseCharts(Cam03& c, char (&failureText)[200]);
