#pragma once
#include <string>
#include "domeexport.h"

// The reinforcement-factor charts of the spherical-cap head: Q against pc/[σ]t (logarithmic
// axis) for several ratios Ri/Di. One chart a text file of numbers separated by white space:
// nx, nc, the nx abscissae ascending, then for each curve (labels descending) its label Ri/Di
// and its nx values of Q.
struct DOME_API ReinforcementChart {
    static constexpr int kMaxAbscissae = 21;
    static constexpr int kMaxCurves = 7;
    int AbscissaCount = 0;
    int CurveCount = 0;
    float X[kMaxAbscissae] = {};
    float Label[kMaxCurves] = {};
    float V[kMaxCurves][kMaxAbscissae] = {};
};

namespace capchart {

// The chart file of chart 1 (end head), 2 (intermediate head, concave side) or 3 (intermediate
// head, convex side), relative to the BIN folder; nullptr for any other number.
DOME_API const char* ChartPath(int chart);

// Reads one chart. A missing, damaged or oversized file throws GeneralException with a message
// naming the file and what is wrong with it.
DOME_API ReinforcementChart Read(const std::string& path);

// Q at abscissa x and ratio r: linear in r between two curves, linear in log10 x between two
// abscissae; a curve label or an abscissa met within 1e-6 takes its own values. A point the chart
// does not cover throws GeneralException (its Q is unknown, 0 would mean no reinforcement).
DOME_API float Interpolate(const ReinforcementChart& chart, float x, float r, const std::string& name);

// The reinforcement factor of chart 1..3 for a pressure, the cylinder's allowable stress S and
// the ratio Ri/Di: pressure/S is held to [0.001, 0.1]; Ri/Di outside [0.7, 1.0] (1e-6 tolerance)
// throws the message of the head calculation.
DOME_API float GetQ(int chart, float pressure, float S, float Ri, float Di);

}  // namespace capchart
