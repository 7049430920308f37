#pragma once
// The tubesheets of the floating-head exchanger (a free floating tubesheet of a given outer diameter).
#include "floatingsheet.h"

class DataPackage;

class __attribute__((visibility("default"))) FexchanTubeSheet : public FloatingHeadTubeSheet {
public:
    FexchanTubeSheet();

    int FTubeSheetCal() { return TubeSheetCal(); }
    int FTubeSheetCheck() { return TubeSheetCheck(); }
    int FTubeSheetDesign() { return TubeSheetDesign(); }
};

extern "C" {
__attribute__((visibility("default"))) int FexchanCal(DataPackage* pkg, const char* projectPath);
__attribute__((visibility("default"))) int FexchanTubeCal(DataPackage* pkg, const char* projectPath);
}
