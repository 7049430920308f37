#pragma once
// The work record of one bolted-flange calculation: every input, intermediate value and result
// of one flange in 64-bit floats. Made on the stack for one flange and dropped after it.
#include "jointexport.h"

// FlangeCalcMode: the state of the run of the current flange.
enum FlangeCalcModeValue { DesignMode = 1, CheckMode = 2, CheckFailedMode = 3, BeyondSizeRangeMode = 5 };

// FlangeRunResult of FlangeCalculate.
enum FlangeRunResult {
    InputRejectedOrDesigned = 1,
    CheckPassed = 2,
    CheckFailed = 3,
    BoltAreaInsufficient = 4,
    BeyondSizeRange = 5,
};

class JOINT_API output {
public:
    output();        // calls initialize
    int initialize();  // every number 0, every text empty; returns 0

    double DesignTemperature;                 // design temperature of the connected cylinder, °C
    double DesignPressure;                    // design pressure; negative for external pressure, MPa
    double ShellInnerDiameter;                // inner diameter of the connected cylinder, mm
    double HydrostaticPressure;               // liquid-column pressure at the flange, MPa
    double CalcPressure;                      // calculation pressure pc, MPa
    double AxialForce;                        // external axial force, N
    double BendingMoment;                     // magnitude of the external bending moment, N·mm
    int StiffnessCheck;                       // 1 = the stiffness check is made, 0 = waived
    double ShellNominalThickness;             // nominal thickness of the connected cylinder, mm
    double ShellCorrosionAllowance;           // corrosion allowance of the connected cylinder, mm
    double ShellThicknessTolerance;           // negative tolerance of the cylinder (no operation reads it), mm
    double ShellMaterialType;                 // MaterialType of the cylinder material, held as a number
    char ShellMaterialName[50];               // cylinder material name
    double ShellAllowableStressDesign;        // cylinder (neck) material allowable stress at design temperature [σ]n_t, MPa
    double ShellAllowableStressRoom;          // cylinder (neck) material allowable stress at room temperature [σ]n, MPa
    int Property;                             // FlangeProperty
    int Form;                                 // FlangeForm 1..7
    int CalcKind;                             // FlangeCalcKind: 1 integral method, 2 loose method
    double InnerDiameter;                     // flange inner diameter Di, mm
    double OuterDiameter;                     // flange outer diameter Do, mm
    double ReverseInnerDiameter;              // inner diameter Df of a reverse flange; 0 for other forms, mm
    double Thickness;                         // flange effective thickness δf given (check) or accepted (design), mm
    double TrialThickness;                    // thickness t of the current trial of the design or check procedure, mm
    double NeckHeight;                        // hub height h, mm
    double NeckSmallEndThickness;             // hub thickness at the small end δ0, mm
    double NeckLargeEndThickness;             // hub thickness at the large end δ1, mm
    double ShearHeight;                       // height of the shear section, mm
    double LipThickness;                      // lap (flare) thickness, mm
    double LipDiameter;                       // lap (flare) diameter, mm
    double WeldHeight;                        // weld height, mm
    char PartName[50];                        // the flange record's name, for the report's title
    char MaterialName[50];                    // flange material name (key of the material lookup)
    int MaterialType;                         // MaterialType of the flange material
    double AllowableStressDesign;             // flange material allowable stress at design temperature [σ]f_t, MPa
    double AllowableStressRoom;               // flange material allowable stress at room temperature [σ]f, MPa
    double ElasticModulusRoom;                // flange material elastic modulus at room temperature, MPa
    double ElasticModulusDesign;              // flange material elastic modulus at design temperature, MPa
    double BoltDesignTemperature;             // bolt design temperature (no operation reads it), °C
    char BoltMaterialName[50];                // bolt material name
    double BoltAllowableStressDesign;         // bolt allowable stress at design temperature [σ]b_t, MPa
    double BoltAllowableStressRoom;           // bolt allowable stress at room temperature [σ]b, MPa
    double BoltCircleDiameter;                // bolt circle diameter Db, mm
    int BoltCount;                            // number of bolts n
    int BoltNominalDiameter;                  // nominal bolt diameter d read from the bolt size text, mm
    char BoltSizeText[20];                    // bolt size text, such as M20
    double BoltRootDiameter;                  // bolt root diameter dB, mm
    char GasketMaterial[50];                  // gasket material name
    double GasketWidthN;                      // gasket width N = (D2 − D1)/2, mm
    double GasketFactorM;                     // gasket factor m
    double GasketSeatingStress;               // gasket seating stress y, MPa
    double GasketModulus;                     // gasket recovery modulus (no operation reads it), MPa
    int GasketColumn;                         // GasketColumn 1 or 2
    double GasketBasicWidth;                  // basic seating width b0, mm
    double GasketEffectiveWidth;              // effective seating width b, mm
    double GasketLoadArea;                    // 2π·DG·b, mm²
    int FacingForm;                           // FacingForm
    int SeatShape;                            // GasketSeatShape in use
    double GasketInnerDiameter;               // D1, inner diameter of the gasket contact, mm
    double GasketOuterDiameter;               // D2, outer diameter of the gasket contact, mm
    double GasketContactWidth;                // facing contact width w, mm
    double GasketThickness;                   // gasket thickness, mm
    double GasketLoadDiameter;                // DG, mm
    int PassPartitionPresent;                 // 1 = the channel has a pass-partition plate
    double PartitionContactArea;              // partition plate area at the gasket (0 unless it applies), mm²
    double PartitionThickness;                // partition plate thickness (no operation reads it), mm
    double GasketSeatingLoad;                 // Wa, N
    double GasketOperatingForce;              // Fp, N
    double MomentArmLA;                       // LA, mm
    double MomentArmLE;                       // LE, mm
    double MaxBoltSpacing;                    // maximum bolt spacing, mm
    double MinBoltSpacing;                    // minimum bolt spacing, mm
    double BoltSpacing;                       // actual bolt spacing, mm
    double PressureEndForce;                  // F, N
    double OperatingBoltLoad;                 // Wp, N
    double SeatingBoltArea;                   // Aa, mm²
    double OperatingBoltArea;                 // Ap, mm²
    double BoltAreaRequired;                  // Am, mm²
    double BoltAreaActual;                    // Ab, mm²
    double SeatingBoltLoad;                   // W, bolt design load for seating, N
    double SeatingMoment;                     // Ma, N·mm
    double ReportedOperatingMoment;           // Mp of the reported thickness, N·mm
    double InsideEndForce;                    // FD, N
    double EndForceDifference;                // FT, N
    double MomentArmLD;                       // LD, mm
    double MomentArmLT;                       // LT, mm
    double MomentArmLG;                       // LG, mm
    double RingWidth;                         // (Do − Di)/2, mm
    double MeanHubThickness;                  // (δ0 + δ1)/2, mm
    double RingWidthBeyondHub;                // ring width less the mean hub thickness, mm
    double FactorT;                           // T
    double FactorU;                           // U
    double FactorY;                           // Y
    double FactorZ;                           // Z
    double DiameterRatioK;                    // K
    double HubReferenceLength;                // h0, mm
    double HubStressFactor;                   // f
    double FactorF;                           // F or FL
    double FactorV;                           // V or VL
    double ReportedFactorL;                   // L of the reported thickness
    double FactorE;                           // e, 1/mm
    double FactorD;                           // d, mm³
    double HubStressDiameter;                 // B1, mm
    double ReportedDesignMoment;              // Mo of the reported thickness, N·mm
    double ReportedHubStress;                 // σH of the reported thickness, MPa
    double ReportedRadialStress;              // σR of the reported thickness, MPa
    double ReportedTangentialStress;          // σT of the reported thickness, MPa
    double ReportedCombinedStressHR;          // (σH + σR)/2 of the reported thickness, MPa
    double ReportedCombinedStressHT;          // (σH + σT)/2 of the reported thickness, MPa
    double ReportedAllowableHubStress;        // allowable hub stress of the reported thickness, MPa
    double ShearArea;                         // shear area, mm²
    double ShearDiameter;                     // diameter of the shear section, mm
    double MinShearHeight;                    // minimum lap thickness or shear height, mm
    double ShearStressSeating;                // shear stress for seating, MPa
    double ShearStressOperating;              // shear stress in operation, MPa
    double ReportedStiffnessIndex;            // J of the reported thickness
    double EffectiveHubHeight;                // hub height used by the torsion terms, mm
    double ReportedStiffnessSeating;          // Ja of the reported thickness
    double ReportedStiffnessOperating;        // Jp of the reported thickness
    double StiffnessIndexSeating;             // Ja
    double StiffnessIndexOperating;           // Jp
    double ReverseFactorU;                    // Ur
    double ReverseFactorAlpha;                // αr
    double ReverseFactorT;                    // Tr
    double ReverseFactorY;                    // Yr
    double ReportedInnerTangentialStress;     // σ'Tr of the reported thickness, MPa
    double FactorL;                           // L
    double BendingStiffnessTerm;              // R
    double TorsionConstant;                   // J of the ring section, mm⁴
    double TorsionConstant1;                  // J1, mm⁴
    double TorsionConstant2;                  // J2, mm⁴
    double HubHeightPlusThickness;            // effective hub height plus trial thickness, mm
    double OperatingMoment;                   // Mp, N·mm
    double DesignMoment;                      // Mo, N·mm
    double HubStress;                         // σH, MPa
    double RadialStress;                      // σR, MPa
    double TangentialStress;                  // σT, MPa
    double CombinedStressHR;                  // (σH + σR)/2, MPa
    double CombinedStressHT;                  // (σH + σT)/2, MPa
    double InnerTangentialStress;             // σ'Tr, MPa
    double StiffnessIndex;                    // J = max(Ja, Jp)
    double AllowableStressTrial;              // [σ]f_t of the flange material at the trial thickness, MPa
    double AllowableHubStress;                // allowable of σH, MPa
    double TrialMaxBoltSpacing;               // maximum bolt spacing at the trial thickness, mm
    int HubStressFailed;                      // 1 = reported σH above its allowable
    int RadialStressFailed;                   // 1 = reported σR above [σ]f_t
    int TangentialStressFailed;               // 1 = reported σT above [σ]f_t
    int CombinedStressHRFailed;               // 1 = reported (σH + σR)/2 above [σ]f_t
    int CombinedStressHTFailed;               // 1 = reported (σH + σT)/2 above [σ]f_t
    int InnerTangentialStressFailed;          // 1 = reported σ'Tr above [σ]f_t

    // FlangeCalcMode of this flange (FlangeCalcModeValue): set by GetFlangeInputData, driven by
    // DesignOrCheckFlange. Held per flange, so that no state outlives one call.
    int FlangeCalcMode;
};
