#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>
#include "coreexport.h"

// Number texts that never depend on the locale: the decimal point is always ".".
namespace numtext {

// printf-style formatting with the C locale, whatever the process locale is; any length.
CORE_API std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same for one double (or int).
CORE_API std::string Format(const char* format, double value);
CORE_API std::string FormatInt(const char* format, long value);

// The usual text-to-number reading: the leading decimal number of the text (blanks, sign,
// digits, point, fraction, exponent), reading stops at the first other character, no number
// gives 0. Hexadecimal, "inf" and "nan" are no numbers here; the point is "." in any locale.
// A number beyond the double range reads as an infinity.
CORE_API double ParseLeading(const char* text);
inline double ParseLeading(const std::string& text) { return ParseLeading(text.c_str()); }

// The same reading; end (when given) receives the first unread character, the text itself when
// it starts with no number.
CORE_API double ParseC(const char* text, char** end);

// The leading integer of a text (atoi rules), without overflow: values are clamped to int.
CORE_API int ParseLeadingInt(const char* text);

// The text with the minus sign dropped from its last number when that number reads as zero
// ("-0", "-0.00", "12 -0.0"): a value that rounds to zero is printed as zero, never as "-0".
CORE_API std::string WithoutNegativeZero(std::string text);

// Shown in the input forms: rounded to four decimals, trailing zeros and point removed.
CORE_API std::string ShowFour(double value);

// The numbers of a data file: whitespace-separated tokens, each read whole with the C locale and
// finite as a float, appended to values until the stream ends or values holds most of them;
// false at the first token that is not such a number.
CORE_API bool ReadNumbers(std::istream& in, std::size_t most, std::vector<float>& values);

}  // namespace numtext
