/*
 * Deletes the run's three result files and appends bytes to a named file.
 */
#include "headfiles.h"
#include <cstdio>
#include <filesystem>
#include "installpath.h"
#include "numtext.h"

namespace headfiles {

void RemoveResultFiles() {
    for (const char* path : {ListingPath, SheetPath, SheetPathEnglish}) {
        std::error_code ec;
        std::filesystem::remove(installpath::Resolve(path), ec);
    }
}

bool Append(const char* path, const std::string& text) {
    std::FILE* f = std::fopen(path, "ab");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The file is closed even after a short write, and a failed close also makes the result false.
    return std::fclose(f) == 0 && ok;
}

std::string Num(float v) { return numtext::Format("%g", static_cast<double>(v)); }

}  // namespace headfiles
