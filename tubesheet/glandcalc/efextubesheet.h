#pragma once
// The tubesheets of the packed floating-head exchanger (the floating tubesheet held by its channel cylinder).
#include "floatingsheet.h"

class DataPackage;

class __attribute__((visibility("default"))) EfexTubeSheet : public FloatingHeadTubeSheet {
public:
    EfexTubeSheet();

    int ETubeSheetCal() { return TubeSheetCal(); }
    int ETubeSheetCheck() { return TubeSheetCheck(); }
    int ETubeSheetDesign() { return TubeSheetDesign(); }
};

extern "C" {
__attribute__((visibility("default"))) int EfexCal(DataPackage* pkg, const char* projectPath);
__attribute__((visibility("default"))) int EfexTubeCal(DataPackage* pkg, const char* projectPath);
}
