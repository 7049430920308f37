// The calculation library entries linked into the program, one line each.
#include "efextubesheet.h"
#include "fexchantubesheet.h"
#include "flangecal.h"
#include "generalcylinder.h"
#include "headcal.h"
#include "m03.h"
#include "mainlogic.h"
#include "moduleruns.h"
#include "reportbuilder.h"
#include "rigidcalc.h"
#include "uexchantubesheet.h"

const std::vector<ModuleEntryBinding>& LinkedModuleEntries() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The first number of each entry is the module number that the menus pass to Run.
    static const std::vector<ModuleEntryBinding> entries = {
        {1, [](DataPackage& d, const char* path) { return CylinderCal(d.Cylinder, d.General, path); }},
        {2, [](DataPackage& d, const char* path) { return HeadCal(d.Head, d.Flange, d.Cylinder, d.General, path); }},
        {3, [](DataPackage& d, const char*) {
             // The table is a local that has to live until M03Except returns, since the call works
             // on its slots. This entry makes no use of the path.
             NozzleRunTable table(d);  // the nozzles whose shell is gone are listed, not calculated
             return M03Except(table.Slots(), table.ShellGone());
         }},
        {4, [](DataPackage& d, const char* path) { return FlangeCal(d.Flange, d.Cylinder, d.General, path); }},
        {5, [](DataPackage& d, const char* path) { return UexchanCal(&d, path); }},
        {6, [](DataPackage& d, const char* path) { return FixedCal(&d, path); }},
        {7, [](DataPackage& d, const char* path) { return FexchanCal(&d, path); }},
        {8, [](DataPackage& d, const char* path) { return EfexCal(&d, path); }},
    };
    return entries;
}

ReportWriter LinkedReportWriter() {
    // The function captures nothing, so it can be copied and called at any time; the arguments go
    // to WriteResult unchanged.
    return [](int module, int style, bool withCover, const char* projectPath) {
        WriteResult(module, style, withCover, projectPath);
    };
}
