#pragma once
// The installation's gasket list (../data/GasketA.txt): the one reader for the flange
// calculation and the flange and head forms.
#include "coreexport.h"
#include <string>
#include <vector>

namespace gasketfile {

// One record of the gasket list: five white-space separated tokens, kept as text.
struct GasketEntry { std::string name, y, m, modulus, column; };

// Reads the gasket list through the installation's case-insensitive open. Tokens may be of any
// length and a record may run over a line end; only whole records of five tokens are kept.
// A file that cannot be read gives an empty list.
CORE_API std::vector<GasketEntry> ReadGasketFile(const std::string& path = "../data/GasketA.txt");

// The first entry of that name, or null.
CORE_API const GasketEntry* FindGasketEntry(const std::vector<GasketEntry>& list, const std::string& name);

}  // namespace gasketfile
