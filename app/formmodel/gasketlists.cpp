/*
 * Fills combo boxes from the gasket list and the bolt-size file, and looks up single records by
 * name or size for the forms that need their values.
 */
#include "gasketlists.h"
#include <vector>
#include "listhelpers.h"

void FillGasketList(formmodel::Control& box, formmodel::GasketList& gaskets) {
    box.ClearItems();
    box.SetItems(gaskets.Names());
}

void FillBoltSizeList(formmodel::Control& box, const std::string& path) {
    std::vector<std::string> sizes;
    for (const BoltSize& b : ReadBoltSizes(path)) sizes.push_back(b.size);
    box.ClearItems();
    box.SetItems(sizes);
}

bool LookupGasketData(formmodel::GasketList& gaskets, const std::string& name, formmodel::GasketData& out) {
    return gaskets.Find(name, out);
}

// On a miss rootDiameter keeps what the caller passed in.
bool LookupBoltRootDiameter(const std::string& path, const std::string& size, std::string& rootDiameter) {
    for (const BoltSize& b : ReadBoltSizes(path)) {
        if (b.size == size) {
            rootDiameter = b.rootDiameter;
            return true;
        }
    }
    return false;
}
