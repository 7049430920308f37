// The module entry and the tube checks of the packed floating-head exchanger (the floating tubesheet held by its channel cylinder).
#include "efextubesheet.h"
#include "datapackage.h"
#include "filecache.h"
#include "sheetdriver.h"
#include "tubecheck.h"

EfexTubeSheet::EfexTubeSheet() : FloatingHeadTubeSheet(FloatingEdge::ChannelCylinder) {}

extern "C" {

int EfexCal(DataPackage* pkg, const char* projectPath) {
    filecache::Scope call;  // each data file read once in this call
    return sheetcommon::RunExchangerEntry<EfexTubeSheet>(pkg, projectPath, 8, EfexTubeCal);
}

int EfexTubeCal(DataPackage* pkg, const char* projectPath) {
    return sheetcommon::ExchangerTubeCal(pkg, projectPath, {2, 8, &TubeSheet::TubeEffectiveLength});
}

}
