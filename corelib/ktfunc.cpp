/*
 * Offers stateless helpers for tolerant comparison, table lookup, unit conversion and small text
 * files. The short comparisons forward to GeneralFunc, while the Is... family is worked out here
 * from a difference taken in double, and the interval tests are built on that family.
 * LocateInAscendingArray finds the bracket whose two points GetValueByLinearInterpolation can then
 * join. Chart data is read through filecache; the writing functions open their streams directly.
 */
#include "ktfunc.h"
#include <cmath>
#include <fstream>
#include "filecache.h"
#include "generalfunc.h"
#include "numtext.h"
#include "filehelpers.h"

namespace {

const double kPi = 3.1415926;
// Absolute, not relative. From 16 upward neighbouring floats lie more than 1e-6 apart, so there
// the tolerant tests act like exact ones.
const double kTolerance = 1e-6;

double Diff(float a, float b) { return static_cast<double>(a) - static_cast<double>(b); }

}  // namespace

bool KtFunc::Eq(float a, float b) { return GeneralFunc::Eq(a, b); }
bool KtFunc::Gt(float a, float b) { return GeneralFunc::Gt(a, b); }
bool KtFunc::Lt(float a, float b) { return GeneralFunc::Lt(a, b); }
bool KtFunc::Ge(float a, float b) { return GeneralFunc::Ge(a, b); }
bool KtFunc::Le(float a, float b) { return GeneralFunc::Le(a, b); }

// A NaN makes this and the four tests below false, and with them the interval tests.
bool KtFunc::IsEqualTo(float a, float b) { return std::fabs(Diff(a, b)) <= kTolerance; }
bool KtFunc::IsGreaterThan(float a, float b) { return a > b && std::fabs(Diff(a, b)) > kTolerance; }
bool KtFunc::IsLessThan(float a, float b) { return a < b && std::fabs(Diff(a, b)) > kTolerance; }
bool KtFunc::IsGreaterThanOrEqualTo(float a, float b) { return IsGreaterThan(a, b) || IsEqualTo(a, b); }
bool KtFunc::IsLessThanOrEqualTo(float a, float b) { return IsLessThan(a, b) || IsEqualTo(a, b); }

// Adjoining intervals share no value: 0.9999995 counts as 1, so it is outside [0, 1) but inside
// [1, 2).
bool KtFunc::IsInInterval(float x, float lo, float hi) {
    return IsGreaterThanOrEqualTo(x, lo) && IsLessThan(x, hi);
}
bool KtFunc::IsInOpenCloseInterval(float x, float lo, float hi) {
    return IsGreaterThan(x, lo) && IsLessThanOrEqualTo(x, hi);
}
bool KtFunc::IsInOpenInterval(float x, float lo, float hi) { return IsGreaterThan(x, lo) && IsLessThan(x, hi); }
bool KtFunc::IsInCloseInterval(float x, float lo, float hi) {
    return IsGreaterThanOrEqualTo(x, lo) && IsLessThanOrEqualTo(x, hi);
}

float KtFunc::ConvertRadianToAngle(float r) { return static_cast<float>(r * 180.0 * (1.0 / kPi)); }
float KtFunc::ConvertAngleToRadian(float d) { return static_cast<float>(d * kPi * (1.0 / 180.0)); }
std::string KtFunc::ConvertIntToStr(int n) { return numtext::FormatInt("%ld", n); }
std::string KtFunc::ConvertFloatToStr(float x) { return numtext::Format("%.2f", x); }
std::string KtFunc::ConvertCharToStr(const char* s) { return GeneralFunc::ConvertCharToStr(s); }
int KtFunc::GetASCII(char c) { return static_cast<int>(static_cast<signed char>(c)); }

std::vector<float> KtFunc::InitializeFloatVector(int n) {
    // A negative n cast to size_t would ask for an enormous vector, so it gives an empty one
    // instead.
    return n > 0 ? std::vector<float>(static_cast<size_t>(n), 0.0f) : std::vector<float>();
}

int KtFunc::LocateInAscendingArray(const float* a, int n, float x) {
    if (!a) return -1;
    // A value on an inner point belongs to the lower bracket: in {0, 10, 20}, 10 gives 0 and 15
    // gives 1. Fewer than two points give -1.
    for (int i = 0; i + 1 < n; ++i)
        if (Ge(x, a[i]) && Le(x, a[i + 1])) return i;
    return -1;
}

int KtFunc::LocateInAscendingArray(const std::vector<float>& a, int /*n*/, float x) {
    if (a.size() < 2) return -1;
    // The vector's own size is passed, so a wrong n cannot lead to reading past the end.
    return LocateInAscendingArray(a.data(), static_cast<int>(a.size()), x);
}

float KtFunc::GetValueByLinearInterpolation(float x1, float x2, float y1, float y2, float x) {
    // two points at one abscissa make no line: the first point's value stands
    if (!(std::fabs(Diff(x1, x2)) >= kTolerance)) return y1;
    // x is not clamped, so outside the two points the line is extended: (0, 100) and (10, 200)
    // give 140 at 4 and 220 at 12.
    return static_cast<float>(y1 + (static_cast<double>(y2) - y1) / Diff(x2, x1) * Diff(x, x1));
}

int KtFunc::RoundUpToElementInAscendingArray(const int* a, int n, int& v) {
    if (!a) return -1;
    for (int i = 0; i < n; ++i) {
        // The first hit is the smallest fitting value only if the array ascends. In {6, 8, 10}, v
        // = 7 becomes 8 and 1 is returned.
        if (a[i] >= v) {
            v = a[i];
            return i;
        }
    }
    return -1;
}

int KtFunc::QueryElementInArray(const int* a, int n, int key) {
    if (!a) return -1;
    for (int i = 0; i < n; ++i)
        if (a[i] == key) return i;
    return -1;
}

float KtFunc::CalculateHydrostaticPressure(float density, float height) {
    // 1e-9 joins mm to m (1e-3) and Pa to MPa (1e-6): 1000 kg/m3 over 10000 mm gives 0.0981 MPa.
    return static_cast<float>(density * 9.81 * height * 1e-9);
}

bool KtFunc::InitializeFile(const char* path) {
    if (!path) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out);
}

void KtFunc::AppendDataInFileAToFileB(const std::string& fileA, const std::string& fileB,
                                      const std::string& text) {
    // Opened before fileA is read, so fileB receives the text even when fileA cannot be read.
    std::ofstream out(fileB, std::ios::binary | std::ios::app);
    out << "\n\n" << text;
    std::vector<std::string> lines;
    if (!ReadTextLines(fileA, lines)) return;
    for (const std::string& line : lines) out << line << '\n';
}

void KtFunc::ReadFileAboutFigure(const std::string& file, int line, std::vector<float>& values) {
    const auto chart = filecache::Lines(file);
    if (!chart->Opened) throw GeneralException("无法找到数据文件:" + file + "!");
    const std::vector<std::string>& lines = chart->Lines;
    // A line number outside the file is no error: values stays as it was.
    if (line < 1 || line > static_cast<int>(lines.size())) return;
    const std::string& text = lines[line - 1];
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t blank = text.find(' ', pos);
        if (blank == std::string::npos) blank = text.size();
        // An empty piece between two blanks is skipped, so "1.5  2" gives two numbers. Only the
        // space separates; a tab stays inside its piece.
        if (blank > pos) values.push_back(static_cast<float>(numtext::ParseLeading(text.substr(pos, blank - pos))));
        pos = blank + 1;
    }
}

KtException::KtException(std::string message) : GeneralException(message) {}
KtException::~KtException() = default;
