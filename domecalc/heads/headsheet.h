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

}  // namespace headsheet
