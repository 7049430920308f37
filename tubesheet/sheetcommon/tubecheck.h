#pragma once
// The heat-exchange tube pressure checks of the tubesheet libraries: one tube modelled as a
// cylinder under the tube-side internal pressure, the shell-side external pressure and the
// external pressure of the shell-side pressure test, each run through the cylinder calculation.
#include "cylinder.h"
#include "tubesheet.h"

class DataPackage;

namespace sheetcommon {

struct TubeCheckModule {
    int tubeSheet;                // index in DataPackage::TubeSheet (0 U-tube, 1 floating head, 2 packed)
    int module;                   // 5, 7 or 8: the listing ../tem/m0N and the sheets B.m0N, B.x0N
    float TubeSheet::*tubeLength; // the tube length L of the model
};

// The checks: 0 when the cases were handled and their sheets merged (or the cylinders are not
// chosen), 1 when the listing cannot be opened, 100 when the test pressure lacks an allowable
// stress. The cylinder module's listing and data sheets are left as they were found.
int ExchangerTubeCal(DataPackage* pkg, const char* projectPath, const TubeCheckModule& m);

// The shell-side test pressure of the tubes when the shell cylinder gives none:
// k·|max(ps - pt, ps)|·min([σ]/[σ]t) over the shell cylinder, the tubesheet and the tubes.
struct TestPressureResult {
    float pressure = 0;
    const char* missing = nullptr;  // the message of the part without an allowable stress
};
TestPressureResult ShellTestPressure(const TubeSheet& ts, const Cylinder& shell, float ps, float pt, float shellTemperature);

}  // namespace sheetcommon
