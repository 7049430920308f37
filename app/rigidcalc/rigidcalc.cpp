/*
 * Clears three earlier result files and writes a two-line listing in their place; neither argument
 * is used.
 */
#include "rigidcalc.h"
#include <cstdio>
#include <fstream>
#include "filecache.h"
#include "installpath.h"

namespace {

void RemoveIfThere(const char* path) { std::remove(installpath::Resolve(path).c_str()); }

}  // namespace

int FixedCal(DataPackage* /*records*/, const char* /*projectPath*/) {
    filecache::Scope call;  // each data file read once in this call
    try {
        RemoveIfThere("../tem/m06");
        RemoveIfThere("../tem/kq5.m06");
        RemoveIfThere("../tem/kq5.x06");
        std::ofstream out("../tem/m06", std::ios::binary | std::ios::trunc);
        out << "@固定管板式热交换器管板计算\n"
            << "$" << FixedCalNotInProgram << "，未进行计算。\n";
        return out ? 0 : -1;
    } catch (...) {
        // Exceptions end here as -1, the same value a failed stream gives, so none leaves the
        // extern "C" entry.
        return -1;
    }
}
