#pragma once
#include "coreexport.h"
#include "generalmaterial.h"

// One external-pressure chart as read from its file: the B-A curves of a material at several
// design temperatures (or, for the charts "5-6" and "5-7", room-temperature yield strengths).
struct CORE_API ExternalPressureChart {
    static constexpr int kMaxAbscissae = 23;
    static constexpr int kMaxCurves = 5;
    int AbscissaCount = 0;
    int CurveCount = 0;
    float Amax = 0;
    float Amin = 0;
    float Unused = 0;
    float A[kMaxAbscissae] = {};
    float Label[kMaxCurves] = {};   // design temperature in degrees C, or yield strength in MPa
    float E[kMaxCurves] = {};       // elastic modulus at the label, MPa
    float B[kMaxCurves][kMaxAbscissae] = {};
};

// External-pressure chart lookups: the chart of a material from the chart index files
// (<installation>/data/MatA_B_<kind>.txt and data/User/UserMatA_B.txt), the elastic modulus at
// the design temperature, factor B at factor A, and the plasticity reduction factor. Every call
// reads its files anew. Failures give a negative result with the reason in Message.
class CORE_API NewM71 {
public:
    NewM71();
    ~NewM71();

    GeneralMaterial Material;  // answers the creep temperature of the chart search
    char FigureNo[50];  // chart number found by the last successful IndexofB, e.g. "5-6"
    float Eyt;          // elastic modulus at the design temperature (stored by the callers)
    float EttA;         // 1.5 B / A (stored by the callers)
    float Eta;          // EttA / Eyt (stored by the callers)
    float Reserved;
    char Message[50];   // reason of the last failure, never cleared

    // The name without a tube-standard suffix such as "(GB13296)"; one static buffer for all
    // objects, overwritten by the next call.
    static const char* CheckMat(const char* name);

    // Finds the chart of a material of this kind at design temperature T: 0 with FigureNo set;
    // -1 (temperature outside the chart's range) or -2 (no chart) with Message set. The
    // thickness serves the creep-temperature lookup.
    int IndexofB(const char* name, int kind, float T, float thickness);

    // Elastic modulus at T from the chart of the material; a negative result on failure.
    float GetEyt(const char* name, int kind, float T, float thickness);

    // 1.5 B / A from the chart of the material; negative on failure with Message set. rule is 1
    // for cylinders and cones, 2 for spherical shells, 3 for ellipsoidal and dished heads;
    // ReLt and ReL are the yield strengths at T and at room temperature.
    float GetEttA(const char* name, int kind, int rule, float T, float thickness, float A, float ReLt,
                  float ReL);

    // Elastic modulus of the chart at temperature T; -4 when T lies above the chart.
    float QueryEyt(const char* chartNo, float T);

    // Factor B in MPa at strain factor A and temperature T; ReL is the room-temperature yield
    // strength that chooses the curve of the charts "5-6" and "5-7".
    float GetB(const char* chartNo, float T, float A, float ReL);

    // EttA / Eyt; throws GeneralException when the modulus is zero.
    float FactorEta(float ettA, float eyt);

    // Reads a chart file of the data folder; 0, or -3 (no such chart file) or -5 (damaged chart)
    // with Message set. A chart number that is not a plain file name is not opened.
    int ReadChart(const char* chartNo, ExternalPressureChart& chart);

    // Failure results besides those of the chart search.
    static constexpr int kChartMissing = -3;
    static constexpr int kChartDamaged = -5;

private:
    float ModulusAt(const ExternalPressureChart& chart, float T);
    void SetMessage(const char* text);
};
