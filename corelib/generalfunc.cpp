/*
 * Turns floats into short number texts for data-sheet lines and guards the steps of numeric
 * searches. The text functions build on Trimmed, StText and FieldPrefix and park the result in a
 * static buffer per overload, so two overloads can be used in one expression but one overload
 * cannot be used twice.
 */
#include "generalfunc.h"
#include <cmath>
#include "generalexception.h"
#include "numtext.h"

namespace {

// Text of v with the format, leading blanks skipped.
std::string Trimmed(const char* format, double v) {
    std::string s = numtext::Format(format, v);
    size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : numtext::WithoutNegativeZero(s.substr(first));
}

std::string StText(float value) {
    double v = value;
    double mag = std::fabs(v);
    // More digits before the point mean fewer after it: 123.456 takes "%14.2f" and becomes
    // "123.46", while 1.5 takes "%14.4f".
    const char* format = mag >= 1000 ? "%14.1f" : mag >= 100 ? "%14.2f" : mag >= 10 ? "%14.3f" : "%14.4f";
    std::string s = Trimmed(format, v);
    // drop trailing zeros and then the point, looking at the last five characters at most
    for (int looked = 0; looked < 5 && !s.empty(); ++looked) {
        // "100.00" loses two zeros, then the point, and stops at "100"; ending at the point keeps
        // the zeros of the whole part. Five looks cover four decimals and the point.
        if (s.back() == '0') {
            s.pop_back();
        } else {
            if (s.back() == '.') s.pop_back();
            break;
        }
    }
    return numtext::WithoutNegativeZero(s);
}

std::string FieldPrefix(int n) { return numtext::FormatInt("\n%ld ", n); }

}  // namespace

const char* GeneralFunc::St(float v) {
    static std::string buffer;
    buffer = StText(v);
    return buffer.c_str();
}

const char* GeneralFunc::St0(float v) {
    static std::string buffer;
    buffer = Trimmed("%14.0f", v);
    return buffer.c_str();
}

const char* GeneralFunc::Out(int n) {
    static std::string buffer;
    buffer = FieldPrefix(n);
    return buffer.c_str();
}

const char* GeneralFunc::Out(int n, float v) {
    static std::string buffer;
    buffer = FieldPrefix(n) + StText(v);
    return buffer.c_str();
}

const char* GeneralFunc::Out(int n, float v, int digits) {
    static std::string buffer;
    static const char* fixed[] = {"%.1f", "%.2f", "%.3f", "%.4f", "%.5f", "%.6f"};
    static const char* expo[] = {"%.1e", "%.2e", "%.3e", "%.4e", "%.5e", "%.6e"};
    std::string value;
    // The digit count picks the table entry: 3 gives "%.3f", -2 gives "%.2e".
    if (digits == 0)
        value = Trimmed("%14.0f", v);
    else if (digits >= 1 && digits <= 6)
        value = numtext::Format(fixed[digits - 1], v);
    else if (digits <= -1 && digits >= -6)
        value = numtext::Format(expo[-digits - 1], v);
    else
        value = StText(v);
    buffer = FieldPrefix(n) + numtext::WithoutNegativeZero(value);
    return buffer.c_str();
}

std::string GeneralFunc::ConvertCharToStr(const char* text) { return text ? std::string(text) : std::string(); }

float GeneralFunc::ConvertStrToFloat(const std::string& text) {
    return static_cast<float>(numtext::ParseLeading(text.c_str()));
}

float GeneralFunc::Step(float value, float step, const std::string& message) {
    const float next = value + step;
    // A float of 16777216 plus 1 is 16777216 again, so the step is lost. The finite test is needed
    // as well, because NaN differs from itself and would pass the comparison.
    if (!(std::isfinite(next) && next != value)) throw GeneralException(message);
    return next;
}
