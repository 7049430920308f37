#pragma once
// The working record of the nozzle library: one per nozzle of a run, holding its input copied from
// the Nozzle record, the state of its run, four text streams and every result. Every calculation
// step is a plain function on one Cam03. All members start at zero (texts empty), so a field that
// the nozzle's method did not compute prints as 0 on the sheet.
#include <cstdint>
#include <sstream>
#include <string>
#include "branchexport.h"

struct Nozzle;

// ReinforcementType
enum ReinforcementTypeValue : int {
    TypeMC = 0,   // cylinder under internal pressure
    TypeMS = 1,   // flush nozzle on a spherical shell
    TypeMSA = 2,  // dense reinforcement forms A..D on a spherical shell
    TypeMSB = 3,
    TypeMSC = 4,
    TypeMSD = 5,
    TypeMO = 6,   // area replacement
};

// NozzleStatus values besides the stop codes.
constexpr int StatusPassed = 0;
constexpr int StatusFailed = 1000;
constexpr int StatusAdjusted = 1001;
// This program's own stop statuses: a reinforcement type outside 0..6, a method this version does
// not calculate, and a nozzle whose run was ended by an unexpected error.
constexpr int StatusUnknownType = 1002;
constexpr int StatusNoMethod = 1003;
constexpr int StatusAborted = 1004;
// left out of the run: the shell it names is no longer part of the vessel
constexpr int StatusShellGone = 1005;

constexpr int NozzleSlotCount = 30;

struct Point2 {
    float x = 0, y = 0;
};

// The outline points of a dense reinforcing piece, in the order of Cam03.ProfilePoints.
enum ProfilePoint : int { PA = 0, PB, PC, PD, PE, PF, PG, PH, PK, PL, ProfilePointCount };

class BRANCH_API Cam03 {
public:
    Cam03();
    ~Cam03();
    Cam03(Cam03&&) = default;
    Cam03& operator=(Cam03&&) = default;

    int Type = 0;
    float InternalPressure = 0;
    float ExternalPressure = 0;
    float DesignTemperature = 0;
    float LiquidHeadPressure = 0;
    float MinOperatingTemperature = 0, MaxOperatingTemperature = 0;
    float Mx = 0, My = 0, Mz = 0;
    float Px = 0, Py = 0, Pz = 0;
    uint8_t WorstCaseLoads = 0;
    char ShellName[31] = {};
    int ShellForm = 0;
    char ShellMaterialName[52] = {};
    int ShellMaterialType = 0;
    float Di = 0;
    float Tns = 0;
    uint8_t ShellC1ByUser = 0;
    float C1 = 0;
    float C2 = 0;
    float ShellSm = 0;
    float ShellReL = 0;
    float ShellRm = 0;
    float ShellAlpha = 0;
    float ShellLength = 0;
    float ShellExtCalcThickness = 0;
    int SetIn = 0;
    float A3 = 0;
    char NozzleSymbol[30] = {};
    char NozzleMaterialName[50] = {};
    int NozzleMaterialType = 0;
    float Don = 0;
    float Tnn = 0;
    float Ln = 0;
    uint8_t NozzleC1ByUser = 0;
    float C1n = 0;
    float C2n = 0;
    float Smn = 0;
    float ReLn = 0;
    float Rmn = 0;
    float AlphaR = 0;
    float Dof = 0;
    float Lt = 0;
    float a1 = 0;
    float L1 = 0;
    float a2 = 0;
    int ErrorCode = 0;
    int Status = 0;
    bool PressurePartPassed = false;
    bool LoadPartPassed = false;
    bool ExpansionCompatible = false;
    bool InputUsable = false;
    bool InputComplete = false;
    bool InternalCase = false;
    bool ExternalCase = false;
    bool PipeLoadsPresent = false;
    std::stringstream Messages;
    std::stringstream ReportText;
    std::stringstream SheetCn;
    std::stringstream SheetEn;
    int LoadStatus = 0;
    // The sheet of the nozzle-load analysis, held whole.
    std::string LoadSheetCn;
    std::string LoadSheetEn;
    int ReportDetail = 0;
    char LnAdvice[100] = {};
    bool ShellMaterialByUser = false, NozzleMaterialByUser = false;
    float NozzleRowMinSize = 0, NozzleRowMaxSize = 0;
    float TemperatureSpan = 0;
    float ExpansionMismatch = 0;
    float ShellYieldRatio = 0, NozzleYieldRatio = 0;
    float fr = 0;
    float NozzlePressureThickness = 0;
    float ShellCalcThickness = 0;
    float NozzleCalcThickness = 0;
    float ShellEffThickness = 0;
    float NozzleEffThickness = 0;
    float NozzleLookupThickness = 0;
    float PieceThickness = 0;
    float CheckRatio = 0;
    int SchemeCount = 0;
    float Schemes[4][4] = {};
    char ChartFailureText[200] = {};
    float ShellFormulaDiameter = 0;
    float RequiredShellLength = 0;
    float RequiredNozzleLength = 0;
    float NozzleMeanDiameter = 0;
    float Rho = 0;
    float Lambda = 0;
    float ThicknessRatio = 0;
    float KmMembrane = 0, KmPrimarySecondary = 0;
    float MembraneStress = 0, PrimarySecondaryStress = 0;
    float MembraneAllowable = 0, PrimarySecondaryAllowable = 0;
    float SmallerAllowable = 0;  // min(Sm, Smn), of which both allowables are multiples
    float Ri = 0;
    float ri = 0;
    float RadiusRatio = 0;
    float h = 0;
    float DiameterThicknessRatio = 0;
    float g = 0;
    float RequiredNozzleEffThickness = 0;
    bool DensePieceFlagged = false;
    float ShellOuterRadius = 0;
    float DenseRadialLimit = 0;
    float DenseTableFactor = 0;
    float DenseBaseArea = 0;
    float DenseFigureFactor = 0;
    float A1 = 0;
    float A2 = 0;
    float OuterPieceArea = 0, InnerPieceArea = 0;
    float A = 0;
    float Ae = 0;
    float ReducedPieceArea = 0;
    float NozzleRequiredRadius = 0;
    float PieceHalfChord = 0;
    float ShellRequiredRadius = 0;
    Point2 ProfilePoints[ProfilePointCount];
    Point2 LmShellPoint;
    float DenseSchemes[5][4] = {};
    float d = 0;
    float B = 0;
    float h1 = 0;
    float h1e = 0;
    float h2 = 0;
    float ZoneTop = 0;
    float ZoneBottom = 0;
    // one side's section of a dense piece within the zone, as the area replacement sums it
    float ZoneSectionArea = 0;

    bool IsDenseType() const { return Type >= TypeMSA && Type <= TypeMSD; }
};

// Fills cams[k] from records[k] for k = 0, 1, ... up to the first free slot ("$$$") or a missing
// record, at most 30; returns the number of used nozzles.
BRANCH_API int GetNozzleInputData(Nozzle* const* records, Cam03* cams);
