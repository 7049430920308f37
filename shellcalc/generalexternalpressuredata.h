#pragma once
#include "newm71.h"
#include "shellexport.h"

// Buckling data of one shell under external pressure and the formulas of its check. The formula
// operations are pure functions of their arguments: any object serves as their receiver.
class SHELL_API GeneralExternalPressureData {
public:
    GeneralExternalPressureData();
    ~GeneralExternalPressureData();

    NewM71 Chart;              // a chart object of its own (the cylinder uses GeneralCylinder::Chart)
    float CalculationLength;   // L, mm; 0 in design mode: the length is designed
    int RingSetting;           // 0 none, 1 small rings, 2 large and small rings
    int RingPosition;          // 1 inside, 2 outside
    int LengthIndependent;     // set once Mx has left the range where A depends on the length
    float Do;                  // outside diameter 2 dn + Di
    float Ro;                  // used by the head calculations only
    float Mx;                  // length parameter
    float A;                   // strain factor A
    float Eyt;                 // moduli of the hoop buckling evaluation (E at T, 1.5 B / A and their
    float EttA;                //   ratio): the chart object keeps only the last values it gave, which an
    float Eta;                 //   axial check of extra loads rewrites
    float SigmaHe;             // expected elastic buckling hoop stress Eyt A
    float SigmaHc;             // predicted buckling stress eta SigmaHe
    float FS;                  // factor of safety
    float SigmaHa;             // allowable hoop compressive stress SigmaHc / FS
    float AllowedPc;           // allowable external pressure
    float K1;                  // equivalent-sphere factor of the ellipsoidal head

    // Do / de; throws when de <= 0.
    float Scope(float Do, float de);
    // L / sqrt(0.5 Do de); throws when de <= 0, then when Do <= 0.
    float GetMx(float L, float Do, float de);
    // Strain factor A by the ranges of Mx; the same checks as GetMx.
    float GetA(float Mx, float Do, float de);
    float GetSigmahe(float a, float b);
    float GetSigmaic(float a, float b);
    // 2.0 up to 0.55 ReL, 2.407 - 0.741 s/ReL below ReL, 1.667 from ReL on.
    float GetFS(float sigma, float ReL);
    float GetSigmaha(float sigma, float FS);
    float GetAllowedPc(float sigmaha, float D, float de);
};
