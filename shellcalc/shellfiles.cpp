/*
 * Appends result text to files, opening and closing them on each call, and formats the numbers of
 * the listing.
 */
#include "shellfiles.h"
#include <cstdio>
#include "numtext.h"

namespace shellfiles {

bool CanAppend(const char* path) {
    std::FILE* f = std::fopen(path, "ab");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool Append(const char* path, const std::string& text) {
    std::FILE* f = std::fopen(path, "ab");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing flushes the buffer, so a write error may surface only here; fclose stands first so
    // it runs even after a short write.
    return std::fclose(f) == 0 && ok;
}

std::string G(float v) { return numtext::Format("%g", v); }

std::string ValueLine(const char* label, float v, const char* unit) {
    return std::string("  ") + label + " = " + G(v) + unit + "\n";
}

}  // namespace shellfiles
