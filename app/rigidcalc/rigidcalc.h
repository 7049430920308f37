#pragma once
// The fixed-tubesheet calculation library. The calculation itself is not part of this program:
// the entry writes a listing that says so.
#include "datapackage.h"

#define RIGIDCALC_API __attribute__((visibility("default")))

// What the listing says of the calculation (GBK); the report request of the module says it too.
inline constexpr char FixedCalNotInProgram[] = "固定管板式热交换器管板的计算不属于本程序";

extern "C" {
// Deletes its old result files, writes the listing ../tem/m06 and returns 0. The project path is
// not read.
RIGIDCALC_API int FixedCal(DataPackage* records, const char* projectPath);
}
