/*
 * Turns calculated values into the texts of the listings and data sheets, and holds the small
 * comparisons and roundings the nozzle steps share. Numbers are printed by numtext, often at a
 * fixed width whose leading blanks are then cut off. The margin functions build on each other: a
 * ratio becomes a rounded percentage, and one that rounds to 100 gets a finer text. The functions
 * keep no state, so they can be called in any order.
 */
#include "nozzleformat.h"
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include "ktfunc.h"
#include "numtext.h"

namespace {

std::string SkipBlanks(const std::string& s) {
    const std::size_t p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

void DropTail(std::string& s, std::size_t n) { s.erase(s.size() - n); }

// The integer part of v within the int range; 0 for a value that is not a number.
long ClampToInt(double v) {
    // Casting a double that is not a number or does not fit the target type is undefined in C++,
    // so these cases are settled before the cast.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<long>(std::trunc(v));
}

}  // namespace

std::string FormatValueTrimmed(float v) {
    // The band is picked before rounding: 999.96 prints with one decimal as 1000.0 and is then cut
    // to 1000. A value that is not a number fails the comparisons and reaches the last band.
    const float m = std::fabs(v);
    std::string s;
    if (m >= 1000) {
        s = numtext::Format("%14.0f", v);
    } else if (m >= 100) {
        s = numtext::Format("%14.1f", v);
        if (EndsWith(s, ".0")) DropTail(s, 2);
    } else if (m >= 10) {
        s = numtext::Format("%14.2f", v);
        if (EndsWith(s, ".00")) DropTail(s, 3);
        else if (EndsWith(s, "0")) DropTail(s, 1);
    } else {
        s = numtext::Format("%14.3f", v);
        // The longest tail is tested first; testing "00" before ".000" would turn 1.000 into 1.0.
        if (EndsWith(s, ".000")) DropTail(s, 4);
        else if (EndsWith(s, "00")) DropTail(s, 2);
        else if (EndsWith(s, "0")) DropTail(s, 1);
    }
    return SkipBlanks(s);
}

std::string FormatFixed(float v, int decimals) {
    static const char* const formats[] = {"%14.0f", "%14.1f", "%14.2f", "%14.3f", "%14.4f"};
    if (decimals < 0 || decimals > 4) decimals = 2;
    return SkipBlanks(numtext::Format(formats[decimals], v));
}

std::string FormatExponent(float v) { return SkipBlanks(numtext::Format("%14.3e", v)); }

std::string FormatSignedWide(float v) { return numtext::Format("%+14.1f", v); }

std::string FormatRanged(float v) {
    const float m = std::fabs(v);
    if (m < 100000) return numtext::Format("%9.2f", v);
    if (m < 1e7f) return numtext::Format("%9.0f", v);
    return numtext::Format("%9.2e", v);
}

std::string FormatInteger(float v) {
    // 2.5e9 prints as 2500000e3. What lies below a thousand is cut off, not rounded.
    if (std::fabs(v) >= 1e9f) return SkipBlanks(numtext::FormatInt("%14lde3", ClampToInt(v * 0.001)));
    return SkipBlanks(numtext::FormatInt("%10ld", ClampToInt(v)));
}

std::string SheetTextField(int n) { return numtext::Printf("\n%d ", n); }

std::string SheetValueField(int n, float v) { return SheetTextField(n) + FormatValueTrimmed(v); }

std::string SheetValueField(int n, float v, int decimals) {
    if (decimals == 0) return SheetTextField(n) + FormatFixed(v, 0);
    if (decimals >= 1 && decimals <= 5) return numtext::Printf("\n%d %.*f", n, decimals, static_cast<double>(v));
    return SheetValueField(n, v);
}

std::string FormatMargin(int n) { return numtext::Printf("（%+d％）", n - 100); }

bool MarginPercent(float ratio, int* n) {
    // *n is not written in this case, so a caller must test the answer before using it.
    if (!std::isfinite(ratio)) return false;
    // Zero and negative ratios end here too, before the division.
    if (ratio < 1e-5f) {
        *n = 10000;
        return true;
    }
    // 100/ratio <= 1e7 here, well inside the int range
    *n = static_cast<int>(std::trunc(100.0f / ratio + 0.5f));
    return true;
}

namespace {

// A margin m that rounds to a whole 0: "+0" when it is 0, else the fewest decimals (up to six)
// that keep it apart from 0, with its sign.
std::string SmallMargin(double m) {
    if (m == 0) return FormatMargin(100);
    // The limit is half a unit of the last decimal shown. 0.03 lies below 0.05, so one decimal
    // would print 0.0; with two the limit is 0.005 and the text reads +0.03.
    int decimals = 1;
    while (decimals < 6 && std::fabs(m) < 0.5 * std::pow(10.0, -decimals)) ++decimals;
    return numtext::Printf("（%+.*f％）", decimals, m);
}

}  // namespace

std::string FormatPercentMargin(double p) {
    // The cap keeps the cast within the int range. 99.8 + 0.5 is cut to 100, so its margin of -0.2
    // goes to SmallMargin, while 125 gives +25.
    const int n = static_cast<int>(std::trunc(std::min(p, 1e9) + 0.5));
    return n == 100 ? SmallMargin(p - 100) : FormatMargin(n);
}

std::string FormatRatioMargin(float ratio) {
    int n = 0;
    if (!MarginPercent(ratio, &n)) return std::string();
    // The margin is worked out again from the unrounded ratio: 1.001 gives about -0.0999, printed
    // as -0.1.
    return n == 100 ? SmallMargin(100.0 / static_cast<double>(ratio) - 100) : FormatMargin(n);
}

std::string FormatBadInput(const char* label) { return numtext::Printf("    %s不合理\n", label); }

float PointDistance2(float x1, float y1, float x2, float y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

float InterpolateLinear(float x1, float y1, float x2, float y2, float x) {
    if (std::fabs(x2 - x1) <= 1e-5f) return (y1 + y2) / 2;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// 9.3 becomes 9.5, 15.2 becomes 16, 21 becomes 22 and 61 becomes 65. The band limits are multiples
// of the steps on both sides, so 10, 20 and 60 stay as they are.
float RoundUpToThicknessStep(float t) {
    if (t <= 10 - 1e-5f) return std::ceil(2 * t) / 2;
    if (t <= 20 - 1e-5f) return std::ceil(t);
    if (t <= 60 - 1e-5f) return 2 * std::ceil(t / 2);
    return 5 * std::ceil(t / 5);
}

// A float carries about seven digits, so one fixed tolerance would report rounding noise in large
// values. 1500 and 1500.005 count as equal (tolerance 0.01), 50 and 50.005 as different.
bool ValuesDiffer(float a, float b) {
    const float m = std::fmax(std::fabs(a), std::fabs(b));
    float tolerance = 0.0001f;
    if (m > 100000) tolerance = 1.0f;
    else if (m > 10000) tolerance = 0.1f;
    else if (m > 1000) tolerance = 0.01f;
    else if (m > 100) tolerance = 0.001f;
    return std::fabs(a - b) >= tolerance;
}

bool IsNonZero(float x) { return std::fabs(x) > 1e-5f; }

bool YieldRatioTooHigh(float ratio) { return !KtFunc::Le(ratio, 0.8f); }

const char* MaterialFormText(int type) {
    static const char* const words[] = {"板材", "管材", "锻件"};
    return type >= 1 && type <= 3 ? words[type - 1] : "";
}

const char* MaterialFormTextEnglish(int type) {
    static const char* const words[] = {"plate", "pipe", "forge"};
    return type >= 1 && type <= 3 ? words[type - 1] : "";
}
