#pragma once
// The steps between the input check and the method of one nozzle: expansion compatibility,
// material data of shell and nozzle, yield ratios, the thickened shell length, the required
// thicknesses, and the preparation loop that settles the nozzle data. Each leaves 0 or a stop
// code in Cam03.ErrorCode.
#include "branchexport.h"

class Cam03;

BRANCH_API void CheckExpansion(Cam03& c);
BRANCH_API void LookupShellMaterial(Cam03& c);
BRANCH_API void LookupNozzleMaterial(Cam03& c);
BRANCH_API void CheckShellYieldRatio(Cam03& c);
BRANCH_API void CheckNozzleYieldRatio(Cam03& c);
BRANCH_API void CheckShellWidth(Cam03& c);
BRANCH_API void CheckShellThickness(Cam03& c);
BRANCH_API void CheckNozzleThickness(Cam03& c);

// The shellcalc design of a pipe under external pressure for the given calculation length: the
// calculated thickness, or -1 when the design fails (a thrown failure is shown in a message box
// first). A typed negative tolerance is handed to the design with its flag.
BRANCH_API float DesignNozzleUnderExternalPressure(const char* materialName, int materialType, float pressure,
                                                   float temperature, float innerDiameter, float nominalThickness,
                                                   float length, bool c1Typed, float c1, float c2);

BRANCH_API void ComputeStrengthReduction(Cam03& c);
BRANCH_API void PrepareNozzle(Cam03& c);

// Passes of the preparation loop before it gives up with code 906.
constexpr int kMaxPreparationPasses = 10;
