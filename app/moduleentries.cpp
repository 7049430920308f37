// The calculation library entries linked into the program, one line each.
#include "moduleruns.h"
#include "rigidcalc.h"

const std::vector<ModuleEntryBinding>& LinkedModuleEntries() {
    static const std::vector<ModuleEntryBinding> entries = {
        {6, [](DataPackage& d, const char* path) { return FixedCal(&d, path); }},
    };
    return entries;
}
