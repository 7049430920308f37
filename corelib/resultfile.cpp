#include "resultfile.h"
#include <cstdio>
#include <filesystem>
#include "installpath.h"
#include "numtext.h"

namespace resultfile {

namespace {
std::string Number(int module) { return numtext::FormatInt("%02ld", module); }
}  // namespace

std::string ListingPath(int module) { return "../tem/m" + Number(module); }
std::string SheetPath(int module) { return "../tem/kq5.m" + Number(module); }
std::string SheetPathEnglish(int module) { return "../tem/kq5.x" + Number(module); }

void RemoveModuleFiles(int module) {
    for (const std::string& path : {ListingPath(module), SheetPath(module), SheetPathEnglish(module)}) {
        std::error_code ec;
        std::filesystem::remove(installpath::Resolve(path), ec);
    }
}

bool CanAppend(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool Append(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

bool CanAppendSheets(int module) { return CanAppend(SheetPath(module)) && CanAppend(SheetPathEnglish(module)); }

bool AppendSheets(int module, const std::string& chinese, const std::string& english) {
    const bool written = Append(SheetPath(module), chinese);
    return Append(SheetPathEnglish(module), "2\n" + english) && written;
}

std::string ListingNumber(float v) { return numtext::Format("%g", static_cast<double>(v)); }

std::string ValueLine(const char* label, float v, const char* unit) {
    return std::string("  ") + label + " = " + ListingNumber(v) + unit + "\n";
}

}  // namespace resultfile
