#pragma once
#include <string>
#include "coreexport.h"

// The result files of a calculation module n beside the installation's BIN folder: the screen
// listing ../tem/mNN and the data sheets ../tem/kq5.mNN (Chinese) and ../tem/kq5.xNN (English),
// and the number texts of the listing.
namespace resultfile {

CORE_API std::string ListingPath(int module);
CORE_API std::string SheetPath(int module);
CORE_API std::string SheetPathEnglish(int module);

// Deletes the module's three result files; a missing file is no error.
CORE_API void RemoveModuleFiles(int module);

// Is the file there to append to (created when missing)?
CORE_API bool CanAppend(const std::string& path);
// Appends the bytes to the file (created when missing); false when it cannot be opened or written.
CORE_API bool Append(const std::string& path, const std::string& text);
// Can both data sheets of the module be appended to?
CORE_API bool CanAppendSheets(int module);
// Appends the Chinese block to the module's Chinese sheet and "2\n" + the English block to its
// English sheet; false when either cannot be written.
CORE_API bool AppendSheets(int module, const std::string& chinese, const std::string& english);

// A listing number: shortest general notation with six significant digits, always with ".".
CORE_API std::string ListingNumber(float v);
// A listing row: "  " + label + " = " + number + unit + line end.
CORE_API std::string ValueLine(const char* label, float v, const char* unit);

}  // namespace resultfile
