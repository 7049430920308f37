// The calculation library entries linked into the program, one line each.
#include "mainlogic.h"
#include "moduleruns.h"
#include "reportbuilder.h"
#include "rigidcalc.h"

const std::vector<ModuleEntryBinding>& LinkedModuleEntries() {
    static const std::vector<ModuleEntryBinding> entries = {
        {6, [](DataPackage& d, const char* path) { return FixedCal(&d, path); }},
    };
    return entries;
}

ReportWriter LinkedReportWriter() {
    return [](int module, int style, bool withCover, const char* projectPath) {
        WriteResult(module, style, withCover, projectPath);
    };
}
