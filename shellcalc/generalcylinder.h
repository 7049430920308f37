#pragma once
#include <string>
#include "generalcylinderextraload.h"
#include "generalcylinderstiffeningringdata.h"
#include "generalexternalpressuredata.h"
#include "generalmaterial.h"
#include "generalthickness.h"
#include "newm71.h"
#include "referencedesign.h"
#include "shellexport.h"

struct Cylinder;
struct General;

// The whole calculation of one cylindrical shell: input copied from the Cylinder and General
// records, thickness chain, external-pressure data, stiffening rings, extra loads, pressure test,
// and the writers of the screen listing ../tem/m01 and the data sheets ../tem/kq5.m01/x01.
// Other libraries set the public members themselves and call single methods.
class SHELL_API GeneralCylinder {
public:
    GeneralCylinder();
    ~GeneralCylinder();

    // The module number of the result files (../tem/m01, kq5.m01, kq5.x01).
    static constexpr int ResultModule = 1;

    GeneralMaterial Material;
    GeneralThickness Thickness;
    GeneralThickness ReferenceThickness;   // check mode: the design for the same input
    GeneralCylinderExtraLoad ExtraLoad;
    NewM71 Chart;
    GeneralExternalPressureData ExternalPressure;
    GeneralExternalPressureData ReferenceExternalPressure;
    GeneralCylinderStiffeningRingData SmallRing;
    GeneralCylinderStiffeningRingData LargeRing;
    char Name[52];
    float DesignPressure;       // p, MPa; > 0 internal, < 0 external
    float LiquidPressure;       // static liquid head, MPa
    float CalculationPressure;  // pc, MPa
    float DesignTemperature;
    float InnerDiameter;        // Di, mm
    float TestPressure;         // pT; 0: computed by PressureTest
    bool TestPressureComputed;  // PressureTest worked pT out (else the user gave it)
    int TestKind;               // 1 hydrostatic, 2 pneumatic, 3 combined
    float Length;               // mm
    bool HasExtraLoad;
    int FormulaChoice;          // 0 formula (5-1), 1 formula (5-2)
    bool ApplyMinThickness;
    int CalculationMode;        // <= 0 design, 1 check
    int ExternalCheckPassed;
    float TestStress;           // sigma T, MPa
    float InnerVolume;          // mm3
    float Weight;               // kg
    int ErrorCount;
    std::string ErrorText;
    std::string MaterialTypeText[4], MaterialTypeTextEnglish[4];
    std::string TestKindText[4], TestKindTextEnglish[4];
    std::string RingLayoutText[4], RingLayoutTextEnglish[4];
    std::string RingPositionText[3], RingPositionTextEnglish[3];
    std::string TestFactorText[4];
    std::string TestStressFactorText[4];

    // One cylinder: input, checks, calculation, weight, test, listing, data sheets. 1 when the
    // input check found errors, else 0. Throws GeneralException when a calculation fails.
    int Calculate(Cylinder* cylinder, General* general);
    void GetInputData(Cylinder* cylinder, General* general);

    // Input checks: 1 when a rule failed (error block in the listing) or the listing cannot be
    // opened, else 0.
    int CheckInputData();
    int DataError(const std::string& message);

    // Internal pressure.
    int InternalPressureCal();
    int InternalPressureCheck();
    int InternalPressureDesign(GeneralThickness& T, GeneralMaterial& M);
    float CalculateThickness(float pc, float Di, float Smt);
    int PressureTest();
    int CalculateWeight();
    int InternalPressureExtraLoadCheck();
    int InternalPressureExtraLoadDesign(GeneralThickness& T, GeneralMaterial& M, GeneralCylinderExtraLoad& X);
    int ShowResultOnScreenA();
    int GenerateDataSheetA();

    // External pressure.
    int ExternalPressureCal();
    int ExternalPressureCheck();
    int ExternalPressureDesign1(GeneralThickness& T, GeneralMaterial& M, GeneralExternalPressureData& E, NewM71& N);
    int ExternalPressureDesign2(GeneralThickness& T, GeneralMaterial& M, GeneralExternalPressureData& E, NewM71& N);
    int ExternalPressureSmallRingCheck();
    int ExternalPressureLargeRingCheck();
    int ExternalPressureExtraLoadCheck();
    // Raises T along the series until the combined-load checks pass and, with small rings, Ms
    // at their spacing is at most 15 (X.RaisedForMs when that took a thicker plate; no plate of
    // the grade reaching it throws, naming the cylinder). Under pressure every thickness tried
    // gets its own buckling data (in ExternalPressure) and must carry the pressure too. -1 when
    // the rounding fails while T.SuppressRoundError is set.
    int ExternalPressureExtraLoadDesign(GeneralThickness& T, GeneralMaterial& M, GeneralCylinderExtraLoad& X, NewM71& N);
    int ShowResultOnScreenB();
    int GenerateDataSheetB();

    // Check mode: what stopped the reference designs (under external pressure the length hint
    // and the thickness hint). The listing names the reason; the run then ends with it.
    ReferenceDesign ReferenceLengthDesign;
    ReferenceDesign ReferenceThicknessDesign;
    // Throws the first failure of the reference designs again; called once the check is listed.
    void RethrowReferenceFailure() const;

    // Test stress limit: 0.9 ReL for a hydrostatic test, else 0.8 ReL.
    float AllowedTestStress() const;
    // The pressure test passes: a positive effective thickness and a test stress within the limit.
    bool TestPassed() const;
    // The thickness check passes: de >= max(dmin, d).
    bool ThicknessPassed() const;

    // Steps of the design loops before they give up.
    static constexpr int kMaxDesignRounds = 100;
};

extern "C" {
// The cylinder run: every cylinder of the record table up to the first "$$$" (at most ten).
// 0 when all ran (input errors included), -1 when a calculation stopped with a message.
SHELL_API int CylinderCal(Cylinder** cylinders, General** generals, const char* projectPath);
}
