#pragma once
// The result files of the cylinder run and the number texts of its listing.
#include <string>

namespace shellfiles {

inline constexpr char ListingPath[] = "../tem/m01";
inline constexpr char SheetPath[] = "../tem/kq5.m01";
inline constexpr char SheetEnglishPath[] = "../tem/kq5.x01";

// Is the file there to append to (created when missing)?
bool CanAppend(const char* path);
// Appends the text; false when the file cannot be opened.
bool Append(const char* path, const std::string& text);
// A listing number: shortest general notation, six significant digits, "." always.
std::string G(float v);
// "  " + label + " = " + number + unit + line end.
std::string ValueLine(const char* label, float v, const char* unit);

}  // namespace shellfiles
