/*
 * Turns numbers into text and text into numbers with a decimal point whatever locale the process
 * runs under. Formatting goes through Printf, which switches the calling thread to a shared C
 * locale and back; decimal parsing goes through ParseC, which measures the number first and then
 * converts just that stretch. ReadNumbers builds on ParseC to load whole streams strictly, while
 * the leading-number parsers tolerate trailing text.
 */
#include "numtext.h"
#include <locale.h>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <vector>

namespace numtext {
namespace {

// Created once on first use and never freed, because every scope and conversion shares the handle.
locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// Switches this thread to the C locale for the life of the object.
class CLocaleScope {
public:
    CLocaleScope() : old_(uselocale(CLocale())) {}
    // Puts back the locale that uselocale reported on entry, so nested scopes unwind correctly.
    ~CLocaleScope() { uselocale(old_); }
private:
    locale_t old_;
};

}  // namespace

std::string Printf(const char* format, ...) {
    CLocaleScope scope;
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf consumes args, so a second pass for long text needs its own copy.
    va_copy(again, args);
    char small[64];
    int n = std::vsnprintf(small, sizeof small, format, args);
    std::string text;
    // n excludes the terminating zero: 63 characters still fit in small, 64 take the second pass.
    // A negative n (format error) leaves the text empty.
    if (n > 0 && static_cast<size_t>(n) < sizeof small) {
        text.assign(small, static_cast<size_t>(n));
    } else if (n > 0) {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        text.assign(big.data(), static_cast<size_t>(n));
    }
    va_end(again);
    va_end(args);
    return text;
}

std::string Format(const char* format, double value) { return Printf(format, value); }
std::string FormatInt(const char* format, long value) { return Printf(format, value); }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number at the start of text (after blanks): sign, digits, point,
// fraction, exponent. No hexadecimal, "inf" or "nan"; 0 when the text starts with no number.
std::size_t DecimalLength(const char* text) {
    std::size_t i = 0;
    while (IsBlank(text[i])) ++i;
    if (text[i] == '+' || text[i] == '-') ++i;
    std::size_t digits = 0;
    while (IsDigit(text[i])) ++i, ++digits;
    if (text[i] == '.') {
        ++i;
        while (IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (text[i] == 'e' || text[i] == 'E') {
        std::size_t j = i + 1;
        if (text[j] == '+' || text[j] == '-') ++j;
        // An exponent counts only with a digit behind it: "1e5" has length 3, but "1e+" has length
        // 1.
        if (IsDigit(text[j])) {
            while (IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

double ParseC(const char* text, char** end) {
    // Set before any exit, so end == text tells the caller that nothing was converted.
    if (end) *end = const_cast<char*>(text);
    if (!text) return 0.0;
    const std::size_t n = DecimalLength(text);
    if (n == 0) return 0.0;
    // the conversion sees the decimal number only, so it cannot read on into another form
    const std::string number(text, n);
    const double v = strtod_l(number.c_str(), nullptr, CLocale());
    if (end) *end = const_cast<char*>(text + n);
    return v;
}

double ParseLeading(const char* text) { return ParseC(text, nullptr); }

int ParseLeadingInt(const char* text) {
    if (!text) return 0;
    errno = 0;
    char* end = nullptr;
    long v = strtol(text, &end, 10);
    if (end == text) return 0;
    // strtol saturates at the limits of long; these clamps do the same for int.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string WithoutNegativeZero(std::string text) {
    const std::size_t start = text.find_last_of(' ') == std::string::npos ? 0 : text.find_last_of(' ') + 1;
    // Drops the sign only if zeros and points follow it: "-0.00" becomes "0.00", "-0.01" stays.
    if (start < text.size() && text[start] == '-' && text.find_first_of("0123456789", start) != std::string::npos &&
        text.find_first_not_of("0.", start + 1) == std::string::npos)
        text.erase(start, 1);
    return text;
}

// Rounds to four decimals, then trims: 2.5 gives "2.5", 100 gives "100", -0.00001 gives "0".
std::string ShowFour(double value) {
    if (!std::isfinite(value)) return Format("%g", value);
    std::string s = Format("%.4f", value);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return WithoutNegativeZero(s);
}

// most limits the vector's total size, including values already there. On false, the values read
// before the bad token remain.
bool ReadNumbers(std::istream& in, std::size_t most, std::vector<float>& values) {
    std::string token;
    while (values.size() < most && in >> token) {
        char* end = nullptr;
        const double v = ParseC(token.c_str(), &end);
        if (end == token.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        const float f = static_cast<float>(v);
        // 1e39 is finite as a double but exceeds float.
        if (!std::isfinite(f)) return false;
        values.push_back(f);
    }
    return true;
}

}  // namespace numtext
