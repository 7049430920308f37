#pragma once
// The two tubesheets of a floating-head exchanger, the fixed one and the floating one joined by
// the tube bundle: input from the tubesheet record and the records it names, input checks, the
// coupled plate equations with the Kelvin functions of the perforated region, the stresses of
// the four regions, the tube axial stress, buckling and pull-out checks, the design loop, the
// listing and the data sheets. The floating tubesheet's edge is either free (floating head,
// outer diameter given) or held by a floating channel cylinder (packed floating head).
#include <string>
#include "runresults.h"
#include "generalmaterial.h"
#include "generalthickness.h"

class DataPackage;

class __attribute__((visibility("default"))) FloatingHeadTubeSheet {
public:
    enum class FloatingEdge { FreeOuterDiameter, ChannelCylinder };

    // module 7 and record 1 with a free edge, module 8 and record 2 with a channel cylinder
    explicit FloatingHeadTubeSheet(FloatingEdge edge);
    ~FloatingHeadTubeSheet();

    const FloatingEdge Edge;
    const int Module;

    GeneralMaterial TubeSheetMaterial;
    GeneralThickness TubeSheetThickness;

    // Input.
    int ConnectionType{};
    int Medium{};
    float ShellSideDesignPressure{}, TubeSideDesignPressure{};
    float ShellSideDesignTemperature{}, TubeSideDesignTemperature{};
    float ShellCylinderElasticModulus{}, ChannelCylinderElasticModulus{}, FloatingChannelElasticModulus{};
    float ShellFlangeElasticModulus{}, ChannelFlangeElasticModulus{};
    float ShellFlangeThickness{}, ChannelFlangeThickness{};
    float ShellCylinderThickness{}, ChannelCylinderThickness{}, FloatingChannelThickness{};
    float ShellCylinderPoissonRatio{}, ChannelCylinderPoissonRatio{}, FloatingChannelPoissonRatio{};
    float TubeSheetPoissonRatio{};
    float StrengthWeakeningFactor{}, RigidityWeakeningFactor{};
    float TubeSheetRigidity{};
    float ExchangerDiameter{};
    float PassPartitionArea{};
    float ShellSideGrooveDepth{}, TubeSidePartitionGrooveDepth{};
    float ShellSideCorrosionAllowance{}, TubeSideCorrosionAllowance{};
    float NominalThickness{};
    float FlangeThicknessDifference{};
    float FlangeOuterDiameter{};
    int TubeSheetMaterialStandard{};
    int TubeSheetMaterialType{};
    char TubeSheetMaterialName[50]{};
    bool NegativeToleranceGiven{};
    float NegativeTolerance{};
    float AllowableStressDesign{}, AllowableStressRoom{}, ElasticModulusDesign{};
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
    float TubeEffectiveLength{}, TubeBucklingLength{};
    int TubeArrangement{};
    int TubeJoint{};
    float TubeJointLength{};
    float TubeWeldJointFactor{1.0f};
    float AllowablePullOutForce{};
    // The records named by the tubesheet were found (cylinders always, the channel flange for type a).
    bool ShellCylinderFound{}, ChannelCylinderFound{}, FloatingChannelFound{}, ChannelFlangeFound{};
    // Whether the cylinder run's thicknesses taken above belong to the cylinders' current input
    // (Current also where the channel flange's hub stands in for the channel cylinder).
    StoredResults ShellCylinderResults{StoredResults::Current}, ChannelCylinderResults{StoredResults::Current},
        FloatingChannelResults{StoredResults::Current};
    // The same for the flange run's results taken from the channel flange found.
    StoredResults ChannelFlangeResults{StoredResults::Current};

    // Plate analysis.
    float EffectiveThickness{};
    float GasketLoadDiameter{};
    float CalculationRadius{};
    float FloatingRadius{};
    float Kf{}, KfF{};
    float ShellCylinderConstant{}, ChannelCylinderConstant{}, FloatingChannelConstant{};
    float ShellCylinderRigidity{}, ChannelCylinderRigidity{};
    float FlangeMeanRadius{}, FlangeWidth{};
    float TubeReinforcementFactor{};
    float ShellFlangeKf{}, ChannelFlangeKf{};
    float ShellEdgeRigidityTerm{}, ChannelEdgeRigidityTerm{};
    float PerforatedArea{}, PerforatedRadius{}, PerforatedDiameter{};
    float FoundationCoefficient{};
    float RadiusRatio{}, FloatingRadiusRatio{};
    float FixedRimCoefficients[8]{}, FloatingRimCoefficients[8]{};
    float PressureShear[3]{};
    float FixedMomentRt[3]{}, FixedMomentR[3]{}, FixedSlopeRt[3]{}, FixedSlopeR[3]{};
    float FloatingMomentRt[3]{}, FloatingMomentR[3]{}, FloatingSlopeRt[3]{}, FloatingSlopeR[3]{};
    float PerforatedA[3]{}, PerforatedB[3]{}, PerforatedC[3]{};
    float FixedRimRadialMoment[3]{}, FixedRimHoopMoment[3]{}, FloatingRimRadialMoment[3]{}, FloatingRimHoopMoment[3]{};

    // Region results [side][load case], side 0 the tube side, 1 the shell side.
    float FixedPerforatedRadialStress[2][3]{}, FixedPerforatedHoopStress[2][3]{}, FixedPerforatedEquivalentStress[2][3]{},
        FixedPerforatedStressPosition[2][3]{};
    int FixedPerforatedVerdict[2][3]{};
    float FloatingPerforatedRadialStress[2][3]{}, FloatingPerforatedHoopStress[2][3]{},
        FloatingPerforatedEquivalentStress[2][3]{}, FloatingPerforatedStressPosition[2][3]{};
    int FloatingPerforatedVerdict[2][3]{};
    float FixedRimRadialStress[2][3]{}, FixedRimHoopStress[2][3]{}, FixedRimEquivalentStress[2][3]{},
        FixedRimStressPosition[2][3]{};
    int FixedRimVerdict[2][3]{};
    float FloatingRimRadialStress[2][3]{}, FloatingRimHoopStress[2][3]{}, FloatingRimEquivalentStress[2][3]{},
        FloatingRimStressPosition[2][3]{};
    int FloatingRimVerdict[2][3]{};
    float TubeTensileStress[3]{}, TubeCompressiveStress[3]{};
    float TubeTensilePosition[3]{}, TubeCompressivePosition[3]{};
    int TubeTensileVerdict[3]{}, TubeCompressiveVerdict[3]{};
    int ShellSideFailCount[3]{}, TubeSideFailCount[3]{};
    float TubeMaxAxialStress[3]{};
    float CriticalSlenderness{}, TubeGyrationRadius{}, TubeBucklingAllowable{};
    float TubeTensileAllowable[3]{}, TubeCompressiveAllowable[3]{};
    float PullOutStress[3]{};
    int PullOutVerdict[3]{};
    float TubeMetalArea{};
    float ReferenceThickness{};
    int RunMode{};
    int ErrorCount{};
    std::string ErrorText;

    std::string MaterialTypeNames[4], MaterialTypeNamesEnglish[4], MediumNames[3], ConnectionTypeNames[9];
    std::string TubeArrangementNames[3], TubeJointNames[6], VerdictNames[2];

    int Calculate(DataPackage* pkg);
    void DataError(std::string message);
    void GetInputData(DataPackage* pkg);
    int CheckInputData();

    // Kelvin functions of order zero and the moment combinations with ν.
    double factorial(int n);
    double ber(double x);
    double ber_prime(double x);
    double x_ber_prime(double x);
    double bei(double x);
    double bei_prime(double x);
    double x_bei_prime(double x);
    double f1(double x);
    double f2(double x);
    double f3(double x);
    double f4(double x);

    float daltpMin();
    float daltpEff();
    float Ridius();
    void CalKf();
    void CalKfF();
    void SolveEquations(int loadCase);

    void CalTubeSheetStressofPipe(int loadCase);
    void CalFTubeSheetStressofPipe(int loadCase);
    void CalTubeSheetStressofUnPipe(int loadCase);
    void CalFTubeSheetStressofUnPipe(int loadCase);
    // Radial and hoop moment of a rim at the radius r (fixed or floating tubesheet).
    void RimMoments(bool floating, int loadCase, float r, double* radial, double* hoop) const;

    void CheckTubeSheetStress(int loadCase);
    void CheckTubeStress(int loadCase);
    float AllowCompressiveStress();
    void CheckPOForce(int loadCase);

    int ShowResultOnScreen();
    int GenerateDataSheet();

    // The driver, one analysis at the current thickness, and the design loop.
    int TubeSheetCal();
    int TubeSheetCheck();
    int TubeSheetDesign();

    const std::string& Verdict(int v) const { return VerdictNames[v == 0 ? 0 : 1]; }
    bool Packed() const { return Edge == FloatingEdge::ChannelCylinder; }

    // The texts that name the exchanger kind.
    const char* Banner() const;
};
