#pragma once
#include <string>
#include <vector>
#include "coreexport.h"
#include "generalexception.h"

// Static helpers of the design-by-analysis objects and of the cone and flat-cover calculations:
// tolerant comparisons, intervals, ascending tables, conversions, hydrostatic pressure, small
// text-file operations and the reader of chart data files.
class CORE_API KtFunc {
public:
    KtFunc() = delete;

    // The 1e-6 comparisons of GeneralFunc.
    static bool Eq(float a, float b);
    static bool Gt(float a, float b);
    static bool Lt(float a, float b);
    static bool Ge(float a, float b);
    static bool Le(float a, float b);

    // Like Eq, but a difference of exactly 1e-6 still counts as equal.
    static bool IsEqualTo(float a, float b);
    static bool IsGreaterThan(float a, float b);
    static bool IsLessThan(float a, float b);
    static bool IsGreaterThanOrEqualTo(float a, float b);
    static bool IsLessThanOrEqualTo(float a, float b);
    static bool IsInInterval(float x, float lo, float hi);            // [lo, hi)
    static bool IsInOpenCloseInterval(float x, float lo, float hi);   // (lo, hi]
    static bool IsInOpenInterval(float x, float lo, float hi);        // (lo, hi)
    static bool IsInCloseInterval(float x, float lo, float hi);       // [lo, hi]

    static float ConvertRadianToAngle(float r);
    static float ConvertAngleToRadian(float d);
    static std::string ConvertIntToStr(int n);
    // "%.2f", always with "."
    static std::string ConvertFloatToStr(float x);
    static std::string ConvertCharToStr(const char* s);
    // the byte as a signed value: GBK bytes come out negative
    static int GetASCII(char c);
    static std::vector<float> InitializeFloatVector(int n);

    // First i in 0..n-2 with a[i] <= x <= a[i+1] (tolerant); -1 when there is none.
    static int LocateInAscendingArray(const float* a, int n, float x);
    // The same over the whole vector; n is not used.
    static int LocateInAscendingArray(const std::vector<float>& a, int n, float x);
    // The line through (x1, y1) and (x2, y2) at x; y1 when the abscissae are equal (within
    // 1e-6) or not numbers. Never throws.
    static float GetValueByLinearInterpolation(float x1, float x2, float y1, float y2, float x);
    // First i with a[i] >= v: v becomes a[i], i is returned; -1 (v unchanged) when none.
    static int RoundUpToElementInAscendingArray(const int* a, int n, int& v);
    static int QueryElementInArray(const int* a, int n, int key);

    // MPa for a density in kg/m3 and a height in mm.
    static float CalculateHydrostaticPressure(float density, float height);

    // Creates the text file, or empties it; false when it cannot be written.
    static bool InitializeFile(const char* path);
    // Appends "\n\n", the text and every line of fileA to fileB (created when missing).
    static void AppendDataInFileAToFileB(const std::string& fileA, const std::string& fileB,
                                         const std::string& text);
    // Appends the numbers of line `line` (from 1) of a chart data file to values; a missing file
    // throws GeneralException.
    static void ReadFileAboutFigure(const std::string& file, int line, std::vector<float>& values);
};

// The exception of the design-by-analysis material object. It is a GeneralException, so the
// library entries that catch GeneralException report it with its message.
class CORE_API KtException : public GeneralException {
public:
    explicit KtException(std::string message);
    ~KtException() override;
};
