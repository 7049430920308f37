#pragma once
#include <string>
#include "domeexport.h"

// The result files of the head run and the number texts of the head listing.
namespace headfiles {

inline constexpr char ListingPath[] = "../tem/m02";
inline constexpr char SheetPath[] = "../tem/kq5.m02";
inline constexpr char SheetPathEnglish[] = "../tem/kq5.x02";

// Deletes the three result files; a missing file is no error.
DOME_API void RemoveResultFiles();

// Appends the bytes to the file (created when missing); false when it cannot be opened.
DOME_API bool Append(const char* path, const std::string& text);

// A listing number: general notation with six significant digits, always with ".".
DOME_API std::string Num(float v);

}  // namespace headfiles
