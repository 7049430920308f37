#pragma once
// The stress factors K of the nozzle-load analysis from the fourteen K-curve charts of the data
// folder: polynomial curves K(ρ) by D/T, in groups of t/T values. The chosen file is read afresh
// by every lookup.
#include <cstdint>
#include "branchexport.h"

constexpr int KCurveMaxGroups = 4;
constexpr int KCurveMaxValues = 5;
constexpr int KCurveMaxCurves = 520;
constexpr int KCurveMaxCoefficients = 14;

struct KCurve {
    int32_t CoefficientCount = 0;
    float Coefficients[KCurveMaxCoefficients] = {};
    float RhoMin = 0, RhoMax = 0;
    int32_t Group = 0;
    float ThicknessRatio = 0;  // t/T of its pair
    float DiameterRatio = 0;   // D/T it is drawn for
    float Value = 0;
    float RangeMin = 0, RangeMax = 0;
    int32_t RangeStatus = 0;   // -1 below, 0 inside, +1 above
};

struct KCurveGroup {
    int32_t ValueCount = 0;
    float Values[KCurveMaxValues] = {};
    int32_t CurveCounts[KCurveMaxValues] = {};
};

struct KCurveTable {
    KCurveGroup Groups[KCurveMaxGroups];
    KCurve Curves[KCurveMaxCurves];
    int32_t TotalCurves = 0;
};

// Statuses of LookupKFactors.
constexpr int32_t KFound = -2;
constexpr int32_t KOutsideRange = 4;
constexpr int32_t KNoCurvePair = 5;
constexpr int32_t KFileFault = 24;

// One factor per group of the file that the first given load (p > 0, then Pz, Mx, My, Px, Py,
// Mz not 0) and the angle (0: 0°, 1: 90°) or group count choose, at ρ, D/T and t/T, filed into
// K[8]. -2 when every group was found; 4, 5 or 24 at the first failure.
BRANCH_API int32_t LookupKFactors(int32_t groupCount, int32_t angle, float rho, float DT, float tT, float p,
                                  float Mx, float My, float Mz, float Px, float Py, float Pz, float* K);
BRANCH_API void EvaluateKCurve(KCurve& curve, float x);
BRANCH_API int32_t StoreKFactor(int32_t groupCount, int32_t angle, int32_t group, float factor, float p, float Mx,
                                float My, float Mz, float Px, float Py, float Pz, float* K);

// The file and its group count for the loads; nullptr when no file fits.
BRANCH_API const char* KCurveFileFor(int32_t groupCount, int32_t angle, float rho, float p, float Mx, float My,
                                     float Mz, float Px, float Py, float Pz, int32_t* fileGroups);
