// The floating-head tubesheets: name tables, error collection, the input from the records, and the
// driver with its check run and design loop.
#include <cmath>
#include <cstring>
#include "datapackage.h"
#include "floatingsheet.h"
#include "sheetdriver.h"
#include "sheetfields.h"
#include "sheetmath.h"

// The edge fixes the module number for the life of the object, and that number selects the
// driver's module and the result files.
FloatingHeadTubeSheet::FloatingHeadTubeSheet(FloatingEdge edge)
    : Edge(edge), Module(edge == FloatingEdge::ChannelCylinder ? 8 : 7) {
    sheetcommon::FillNameTables(*this);
}

FloatingHeadTubeSheet::~FloatingHeadTubeSheet() = default;

const char* FloatingHeadTubeSheet::Banner() const {
    return Packed() ? "***************填函式热交换器管板计算***************" : "***************浮头式热交换器管板计算***************";
}

// Collects messages instead of stopping at the first, so one run can report several faults in the
// input.
void FloatingHeadTubeSheet::DataError(std::string message) {
    ErrorText += message + "\n";
    ++ErrorCount;
}

// Without a package or a tubesheet record the members stay as they were, and CheckInputData has to
// judge them. Record 2 serves the packed head and record 1 the other.
void FloatingHeadTubeSheet::GetInputData(DataPackage* pkg) {
    const TubeSheet* ts = pkg ? pkg->TubeSheet[Packed() ? 2 : 1] : nullptr;
    if (!ts) return;
    const sheetcommon::ShellAndChannel found = sheetcommon::TakeTubeSheetRecord(*this, *pkg, *ts);
    const Cylinder* shell = found.shell;
    const Cylinder* channel = found.channel;
    const int f = pkg->MatchingFlangeIndex(ts->ChannelFlangeName, ts->ChannelFlangeIndex);
    // The index -1 keeps the unpacked head out of the channel cylinder block; its floating radius
    // comes from the tubesheet record further down.
    const int g = Packed() ? pkg->MatchingCylinderIndex(ts->FloatingChannelCylinderName, ts->FloatingChannelCylinderIndex) : -1;
    const Flange* flange = f >= 0 ? pkg->Flange[f] : nullptr;
    ChannelFlangeFound = flange != nullptr;
    if (flange) ChannelFlangeResults = FlangeResultsOf(*pkg, *flange);
    // Both records at the index are needed, as the thickness comes from Cylinder and the inner
    // diameter from General. If one is missing, the values are not filled in and the input check
    // reports them.
    FloatingChannelFound = g >= 0 && pkg->Cylinder[g] && pkg->General[g];

    if (FloatingChannelFound) {
        FloatingChannelThickness = pkg->Cylinder[g]->EffectiveThickness;
        FloatingChannelResults = CylinderResultsOf(*pkg, *pkg->Cylinder[g]);
        FloatingRadius = 0.5f * pkg->General[g]->InnerDiameter;
        FloatingChannelPoissonRatio = pkg->Cylinder[g]->PoissonRatio;
        FloatingChannelElasticModulus = pkg->Cylinder[g]->ElasticModulusT;
    }
    if (ConnectionType > 2) {
        FlangeThicknessDifference = ts->FlangeThicknessDifference;
        FlangeOuterDiameter = ts->OuterDiameter;
    }
    if (!Packed()) FloatingRadius = 0.5f * ts->FloatingOuterDiameter;
    TubeEffectiveLength = ts->TubeEffectiveLength;
    TubeBucklingLength = ts->TubeBucklingLength;

    if (ConnectionType == 1 && flange) GasketLoadDiameter = flange->GasketLoadDiameter;
    // Type 2 takes both the shell and the channel cylinder, type 3 the shell alone, type 4 the
    // channel alone, and type 1 neither.
    if ((ConnectionType == 2 || ConnectionType == 3) && shell) {
        ShellCylinderThickness = shell->EffectiveThickness;
        ShellCylinderResults = CylinderResultsOf(*pkg, *shell);
        ShellCylinderPoissonRatio = shell->PoissonRatio;
        ShellCylinderElasticModulus = shell->ElasticModulusT;
        ShellCylinderRigidity = sheetcommon::CylinderRigidity(ShellCylinderElasticModulus, ShellCylinderThickness, ShellCylinderPoissonRatio);
    }
    if ((ConnectionType == 2 || ConnectionType == 4) && channel) {
        // a channel flange with a hub stands in for the channel cylinder; a missing flange is of another form
        if (flange && flange->Form == 4) {
            // The hub counts as a cylinder of its mean thickness: ends of 20 and 12 mm give 16 mm.
            // Poisson's ratio still comes from the channel cylinder, so that record is needed in
            // either case.
            ChannelCylinderThickness = 0.5f * (flange->NeckLargeEndThickness + flange->NeckSmallEndThickness);
            ChannelCylinderElasticModulus = flange->ElasticModulusDesign;
        } else {
            ChannelCylinderThickness = channel->EffectiveThickness;
            ChannelCylinderResults = CylinderResultsOf(*pkg, *channel);
            ChannelCylinderElasticModulus = channel->ElasticModulusT;
        }
        ChannelCylinderPoissonRatio = channel->PoissonRatio;
        ChannelCylinderRigidity = sheetcommon::CylinderRigidity(ChannelCylinderElasticModulus, ChannelCylinderThickness, ChannelCylinderPoissonRatio);
    }
    // Ring area of one tube, π·t·(d - t): a 25 x 2 mm tube gives π·2·23 = 144.5 mm².
    TubeMetalArea = static_cast<float>(3.141592653589793 * TubeThickness * (TubeOuterDiameter - TubeThickness));
    // A given thickness means a check run (1), none a design run (0). CheckPOForce reads the mode
    // later, so it must be settled before the calculation starts.
    RunMode = NominalThickness > 0 ? 1 : 0;
}

// Returns 1 without calculating if the input has errors. A 0 means only that the calculation ran;
// whether the tubesheet passes is in the verdicts.
int FloatingHeadTubeSheet::Calculate(DataPackage* pkg) {
    GetInputData(pkg);
    if (CheckInputData() > 0) return 1;
    TubeSheetCal();
    return 0;
}

// Hands the steps to the shared driver as callbacks. The thickness is passed as a function too, so
// the driver gets its value at the moment of the call, not the one from before a design run.
// ReferenceThickness is filled through the pointer.
int FloatingHeadTubeSheet::TubeSheetCal() {
    return sheetcommon::RunDriver(
        RunMode, Module, [this] { TubeSheetCheck(); }, [this] { TubeSheetDesign(); },
        [this] {
            ShowResultOnScreen();
            GenerateDataSheet();
        },
        [this] { return NominalThickness; }, &ReferenceThickness);
}

// The order matters: thickness, radius and rigidities come first, then for each case the solution,
// the stresses and the checks. CheckTubeStress uses the case's PerforatedA and PerforatedB, and
// CheckPOForce uses its tube stresses. The return value is 0 even when a check fails.
int FloatingHeadTubeSheet::TubeSheetCheck() {
    EffectiveThickness = daltpEff();
    CalculationRadius = Ridius();
    CalKf();
    CalKfF();
    for (int i = 0; i < sheetcommon::kLoadCases; ++i) {
        SolveEquations(i);
        CalTubeSheetStressofPipe(i);
        CalFTubeSheetStressofPipe(i);
        CalTubeSheetStressofUnPipe(i);
        CalFTubeSheetStressofUnPipe(i);
        CheckTubeSheetStress(i);
        CheckTubeStress(i);
        CheckPOForce(i);
    }
    return 0;
}

// Runs the full check for each trial, starting from daltpMin. Results are kept in the members, so
// what the sheet later prints belongs to the last check made.
int FloatingHeadTubeSheet::TubeSheetDesign() {
    sheetcommon::RunDesignLoop(*this, daltpMin(), ConnectionType == 2 ? 0 : 1, [this] { TubeSheetCheck(); });
    return 0;
}
