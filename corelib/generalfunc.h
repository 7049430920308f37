#pragma once
#include <string>
#include "coreexport.h"

// Number texts of data-sheet lines and the tolerance comparisons of floats used by every
// calculation. Text members return a pointer into a buffer of their own, valid until that
// member's next call.
class CORE_API GeneralFunc {
public:
    GeneralFunc() = delete;

    // v with 1 to 4 decimals by magnitude, trailing zeros removed
    static const char* St(float v);
    // v without decimals
    static const char* St0(float v);
    // "\n<n> ": a line end, the field number and a blank, for the caller to append a word
    static const char* Out(int n);
    // "\n<n> " + St(v)
    static const char* Out(int n, float v);
    // digits 0: St0; 1..6 fixed decimals; -1..-6 exponent form; otherwise St
    static const char* Out(int n, float v, int digits);

    // value + step for one step of a search. When the step no longer changes the value (a float
    // this large, or one that is no number) the search cannot move: GeneralException with the
    // search's message at once, instead of spending the whole bound of its loop in vain.
    static float Step(float value, float step, const std::string& message);

    static std::string ConvertCharToStr(const char* text);
    // leading decimal number of the text (atof rules, C locale), 0 when none
    static float ConvertStrToFloat(const std::string& text);

    // Absolute tolerance 1e-6 on the difference formed in double precision.
    static bool Eq(float a, float b) { return Diff(a, b) < 1e-6 && Diff(a, b) > -1e-6; }
    static bool Gt(float a, float b) { return Diff(a, b) > 1e-6; }
    static bool Lt(float a, float b) { return Diff(a, b) < -1e-6; }
    static bool Ge(float a, float b) { return Diff(a, b) > -1e-6; }
    static bool Le(float a, float b) { return Diff(a, b) < 1e-6; }

private:
    static double Diff(float a, float b) { return static_cast<double>(a) - static_cast<double>(b); }
};
