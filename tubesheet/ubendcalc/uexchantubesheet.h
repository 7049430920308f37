#pragma once
// The U-tube exchanger tubesheet: input copied from the tubesheet record and the cylinders and
// flanges it names, input checks, the plate analysis of three load cases (with the flange rim of
// the types e1 and f), the tube axial stress and pull-out checks, the design loop, the screen
// listing ../tem/m05 and the data sheets ../tem/kq5.m05/x05.
#include <string>
#include "runresults.h"
#include "generalmaterial.h"
#include "generalthickness.h"
#include "ubendexport.h"

class DataPackage;

class UBEND_API UexchanTubeSheet {
public:
    UexchanTubeSheet();
    ~UexchanTubeSheet();

    static constexpr int Module = 5;

    GeneralMaterial TubeSheetMaterial;
    GeneralThickness TubeSheetThickness;
    std::string ErrorText;
    int ErrorCount{};

    // Input.
    int ConnectionType{};
    int Medium{};
    float ShellSideDesignPressure{}, TubeSideDesignPressure{};
    float ShellSideDesignTemperature{}, TubeSideDesignTemperature{};
    float ExchangerDiameter{};
    float PassPartitionArea{};
    float ShellSideGrooveDepth{}, TubeSidePartitionGrooveDepth{};
    float ShellSideCorrosionAllowance{}, TubeSideCorrosionAllowance{};
    float NominalThickness{};
    float FlangeThicknessDifference{};
    float FlangeOuterDiameter{};
    int TubeSheetMaterialStandard{};
    float StrengthWeakeningFactor{}, RigidityWeakeningFactor{};
    int TubeSheetMaterialType{};
    bool NegativeToleranceGiven{};
    float NegativeTolerance{};
    char TubeSheetMaterialName[50]{};
    float AllowableStressDesign{}, AllowableStressRoom{}, ElasticModulusDesign{};
    float TubeSheetPoissonRatio{};
    int TubeCount{};
    float TubePitch{}, TubeOuterDiameter{}, TubeThickness{};
    char TubeMaterialName[50]{};
    // the parts the record names, for the report
    char ShellCylinderName[50]{};
    char ChannelCylinderName[50]{};
    char ChannelFlangeName[50]{};
    char ShellFlangeName[50]{};
    char FloatingChannelCylinderName[50]{};
    float TubeAllowableStressDesign{}, TubeAllowableStressRoom{};
    float TubeYieldStrengthDesign{}, TubeYieldStrengthRoom{};
    float TubeElasticModulus{};
    float UTubeStraightLength{};
    int TubeArrangement{};
    int TubeJoint{};
    float TubeJointLength{};
    float TubeWeldJointFactor{1.0f};
    float AllowablePullOutForce{};
    float GasketLoadDiameter{};
    float ShellCylinderThickness{}, ShellCylinderElasticModulus{}, ShellCylinderPoissonRatio{};
    float ChannelCylinderThickness{}, ChannelCylinderElasticModulus{}, ChannelCylinderPoissonRatio{};
    float ShellFlangeThickness{}, ChannelFlangeThickness{};
    float ShellFlangeElasticModulus{}, ChannelFlangeElasticModulus{};
    float FlangeAllowableStress{}, BoltAreaRequired{}, MomentArmLG{}, BoltAllowableStressRoom{}, OperatingMoment{}, FlangeFactorY{};
    float BoltUpMoment{};
    // The records named by the tubesheet were found (cylinders always, flanges where the type needs one).
    bool ShellCylinderFound{}, ChannelCylinderFound{}, ChannelFlangeFound{}, ShellFlangeFound{};
    // Whether the cylinder run's thicknesses taken above belong to the cylinders' current input
    // (Current also where a flange hub stands in for the cylinder).
    StoredResults ShellCylinderResults{StoredResults::Current}, ChannelCylinderResults{StoredResults::Current};
    // The same for the flange run's results taken from the flanges found.
    StoredResults ChannelFlangeResults{StoredResults::Current}, ShellFlangeResults{StoredResults::Current};

    // Derived values.
    float ShellCylinderRigidity{}, ChannelCylinderRigidity{};
    float TubeMetalArea{};
    int RunMode{};
    float EffectiveThickness{}, CalculationRadius{}, Kf{};
    float ShellCylinderConstant{}, ChannelCylinderConstant{};
    float FlangeWidth{}, FlangeMeanRadius{};
    float ShellEdgeRigidityTerm{}, ChannelEdgeRigidityTerm{};
    float ShellFlangeKf{}, ChannelFlangeKf{};
    float TubeSheetRigidity{}, PerforatedArea{}, PerforatedRadius{}, RadiusRatio{};
    float RimCoefficients[8]{};  // k1..k8
    float FlangeSideKf{};
    float CriticalSlenderness{}, TubeGyrationRadius{}, TubeBucklingLength{};
    float ReferenceThickness{};

    // Results per load case. Stresses per face (0 tube side, 1 shell side) in the order σr and σθ
    // at r = 0, at r = Rt and at r = R.
    float PressureShear[3]{}, MomentRt[3]{}, MomentR[3]{}, SlopeRt[3]{}, SlopeR[3]{};
    float PressureStresses[3][2][6]{};
    float CentreEquivalentStress[3][2]{}, PerforatedEdgeEquivalentStress[3][2]{}, OuterEdgeEquivalentStress[3][2]{};
    int CentreVerdict[3][2]{}, PerforatedEdgeVerdict[3][2]{}, OuterEdgeVerdict[3][2]{};
    int ShellSideFailCount[3]{}, TubeSideFailCount[3]{};
    float FlangeMoment[3]{}, FlangeMomentRt[3]{}, FlangeMomentR[3]{}, FlangeSlopeRt[3]{}, FlangeSlopeR[3]{};
    float FlangeMomentStresses[3][2][6]{};
    float TotalStresses[3][2][6]{};
    float FlangeDesignMoment[3]{}, TubeSheetFlangeStress[3]{};
    int TubeSheetFlangeVerdict[3]{};
    float TubeAxialStress[3]{}, TubeAxialAllowable[3]{};
    int TubeAxialVerdict[3]{};
    float PullOutStress[3]{};
    int PullOutVerdict[3]{};

    // Name tables.
    std::string MaterialTypeNames[4], MaterialTypeNamesEnglish[4], MediumNames[3], ConnectionTypeNames[9];
    std::string TubeArrangementNames[3], TubeJointNames[6], VerdictNames[2];

    // Entry steps and driver.
    int Calculate(DataPackage* pkg);
    int UTubeSheetCal();
    int UTubeSheetCheck();
    int UTubeSheetDesign();

    void DataError(std::string message);
    void GetInputData(DataPackage* pkg);
    int CheckInputData();

    // Plate analysis.
    float daltpMin();
    float daltpEff();
    float Ridius();
    void CalKf();
    void SolveEquationsP(int loadCase);
    void CalTubeSheetStressP(int loadCase);
    void CheckTubeSheetStressP(int loadCase);

    // Tubesheets extended as a flange (types 5 and 8).
    void CalMf0(int loadCase);
    void CalKf0();
    void SolveEquations0(int loadCase);
    void CalTubeSheetStress0(int loadCase);
    void CalTubeSheetStress(int loadCase);
    void CheckTubeSheetStress(int loadCase);
    void CalMws(int loadCase);
    void CheckTubeSheetFlangeStress(int loadCase);

    // Tubes.
    void CheckTubeStress(int loadCase);
    void CheckPOForce(int loadCase);
    float AllowCompressiveStress();

    int ShowResultOnScreen();
    int GenerateDataSheet();

    // The per-trial analysis: effective thickness, radius, Kf and the three load cases.
    void AnalyseAllCases();
    // The plate stresses that the listing shows and the checks judge.
    const float (&ShownStresses(int loadCase) const)[2][6];
    // A verdict word.
    const std::string& Verdict(int v) const;

private:
    // Equivalent stresses, verdicts and failure counts of the case from the stresses.
    void CheckStresses(int loadCase, const float (&stresses)[2][6]);
    bool FlangeRim() const { return ConnectionType == 5 || ConnectionType == 8; }
};

extern "C" {
UBEND_API int UexchanCal(DataPackage* pkg, const char* projectPath);
UBEND_API int UexchanTubeCal(DataPackage* pkg, const char* projectPath);
}
