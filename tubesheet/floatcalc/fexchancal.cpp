// The module entry and the tube checks of the floating-head exchanger (a free floating tubesheet of a given outer diameter).
#include "fexchantubesheet.h"
#include "datapackage.h"
#include "filecache.h"
#include "sheetdriver.h"
#include "tubecheck.h"

FexchanTubeSheet::FexchanTubeSheet() : FloatingHeadTubeSheet(FloatingEdge::FreeOuterDiameter) {}

extern "C" {

int FexchanCal(DataPackage* pkg, const char* projectPath) {
    filecache::Scope call;  // each data file read once in this call
    return sheetcommon::RunExchangerEntry<FexchanTubeSheet>(pkg, projectPath, 7, FexchanTubeCal);
}

int FexchanTubeCal(DataPackage* pkg, const char* projectPath) {
    return sheetcommon::ExchangerTubeCal(pkg, projectPath, {1, 7, &TubeSheet::TubeEffectiveLength});
}

}
