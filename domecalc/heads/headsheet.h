#pragma once
// Shorthands of the head writers' data-sheet fields: "\n<n> " and a number or a text.
#include <string>
#include "generalfunc.h"

namespace headsheet {

inline std::string F(int n, float v) { return GeneralFunc::Out(n, v); }
inline std::string F(int n, float v, int digits) { return GeneralFunc::Out(n, v, digits); }
inline std::string T(int n, const std::string& text) { return std::string(GeneralFunc::Out(n)) + text; }
inline const char* PassText(bool passed) { return passed ? "合格" : "不合格"; }
inline const char* PassTextEnglish(bool passed) { return passed ? "Pass" : "Fail"; }

// The strain factor A and the allowable external pressure once more, in the rows of the thickness
// they were worked with: a design's (the calculated thickness) at first and first + 1, a check's
// (the effective thickness) at first + 2 and first + 3. The sheet shows the rows whose fields it
// finds.
inline std::string BucklingThicknessFields(int first, bool check, float A, float allowedPc) {
    const int n = first + (check ? 2 : 0);
    return F(n, A, -5) + F(n + 1, allowedPc);
}

}  // namespace headsheet
