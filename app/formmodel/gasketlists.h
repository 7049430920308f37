#pragma once
// The gasket and bolt-size lists of the forms that enter bolted joints: the gasket list
// (GasketA.txt, read by corelib's one reader) and the bolt list rdboltA.txt. Every call reads its
// file afresh; a file that cannot be read gives an empty list and finds nothing.
#include <string>
#include "formmodel.h"
#include "services.h"

// Empties the items of box and adds the names of the gasket list in file order; the box's text
// stays.
void FillGasketList(formmodel::Control& box, formmodel::GasketList& gaskets);

// Empties the items of box and adds the bolt sizes of the bolt list at path in file order.
void FillBoltSizeList(formmodel::Control& box, const std::string& path);

// The m, y and modulus texts of the first gasket record of that name (byte for byte); false when
// none bears it.
bool LookupGasketData(formmodel::GasketList& gaskets, const std::string& name, formmodel::GasketData& out);

// The root diameter text of the first bolt record of that size (byte for byte); false when none.
bool LookupBoltRootDiameter(const std::string& path, const std::string& size, std::string& rootDiameter);
