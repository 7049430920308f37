#include "gasketfile.h"
#include <sstream>
#include "filecache.h"

namespace gasketfile {

std::vector<GasketEntry> ReadGasketFile(const std::string& path) {
    return *filecache::Parsed<std::vector<GasketEntry>>(path, "gaskets", [](const filecache::FileBytes& file) {
        std::vector<GasketEntry> list;
        std::istringstream in(file.Text());
        // Tokens are separated by blanks, tabs and line ends ("\r" included); reading ends at the
        // end of the file, and a record cut short there is dropped.
        GasketEntry e;
        while (in >> e.name >> e.y >> e.m >> e.modulus >> e.column) list.push_back(e);
        return list;
    });
}

const GasketEntry* FindGasketEntry(const std::vector<GasketEntry>& list, const std::string& name) {
    for (const GasketEntry& e : list)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace gasketfile
