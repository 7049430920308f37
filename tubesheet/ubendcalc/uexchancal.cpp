// The U-tube module entry, the calculation steps and the driver.
#include "datapackage.h"
#include "filecache.h"
#include "sheetdriver.h"
#include "tubecheck.h"
#include "uexchantubesheet.h"

// Takes one tubesheet from the data package to its results. Input is loaded and checked first, and
// a failed check returns 1 before anything is computed. The driver then gets RunMode with the
// check and design steps, both of which end in AnalyseAllCases. That analysis fixes thickness,
// radius and edge stiffness once, then solves each load case in turn.
int UexchanTubeSheet::Calculate(DataPackage* pkg) {
    GetInputData(pkg);
    if (CheckInputData() > 0) return 1;
    UTubeSheetCal();
    return 0;
}

int UexchanTubeSheet::UTubeSheetCal() {
    return sheetcommon::RunDriver(
        RunMode, Module, [this] { UTubeSheetCheck(); }, [this] { UTubeSheetDesign(); },
        [this] {
            ShowResultOnScreen();
            GenerateDataSheet();
        },
        [this] { return NominalThickness; }, &ReferenceThickness);
}

void UexchanTubeSheet::AnalyseAllCases() {
    EffectiveThickness = daltpEff();
    CalculationRadius = Ridius();
    CalKf();
    for (int i = 0; i < sheetcommon::kLoadCases; ++i) {
        SolveEquationsP(i);
        CalTubeSheetStressP(i);
        if (FlangeRim()) {
            // The order matters: CalMf0 reads MomentR from SolveEquationsP, SolveEquations0 takes
            // the resulting FlangeMoment as its load, and CalMws needs the FlangeMomentR solved
            // there.
            CalMf0(i);
            CalKf0();
            SolveEquations0(i);
            CalTubeSheetStress0(i);
            CalTubeSheetStress(i);
            CheckTubeSheetStress(i);
            CalMws(i);
            CheckTubeSheetFlangeStress(i);
        } else {
            CheckTubeSheetStressP(i);
        }
        CheckTubeStress(i);
        CheckPOForce(i);
    }
}

int UexchanTubeSheet::UTubeSheetCheck() {
    AnalyseAllCases();
    return 0;
}

int UexchanTubeSheet::UTubeSheetDesign() {
    // A changed thickness alters the plate rigidity and, through the rim in CalKf, the edge
    // stiffness, so the loop gets the whole analysis as its step.
    sheetcommon::RunDesignLoop(*this, daltpMin(), ConnectionType == 2 ? 0 : 1, [this] { AnalyseAllCases(); });
    return 0;
}

extern "C" {

int UexchanCal(DataPackage* pkg, const char* projectPath) {
    filecache::Scope call;  // each data file read once in this call
    return sheetcommon::RunExchangerEntry<UexchanTubeSheet>(pkg, projectPath, UexchanTubeSheet::Module, UexchanTubeCal);
}

int UexchanTubeCal(DataPackage* pkg, const char* projectPath) {
    return sheetcommon::ExchangerTubeCal(pkg, projectPath, {0, UexchanTubeSheet::Module, &TubeSheet::UTubeStraightLength});
}

}
