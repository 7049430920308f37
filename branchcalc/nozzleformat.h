#pragma once
// The number texts of the nozzle listings and data sheets, the data-sheet field lines, and the
// small numeric helpers every nozzle step uses. Texts never depend on the locale.
#include <string>
#include "branchexport.h"

// Magnitude bands: >= 1000 no decimals; >= 100 one, >= 10 two, else three, trailing zeros
// removed as the bands allow ("12.50" -> "12.5", "1.000" -> "1").
BRANCH_API std::string FormatValueTrimmed(float v);
// "%14.<decimals>f" (0..4), leading blanks skipped.
BRANCH_API std::string FormatFixed(float v, int decimals);
// "%14.3e", leading blanks skipped.
BRANCH_API std::string FormatExponent(float v);
// "%+14.1f" at full width.
BRANCH_API std::string FormatSignedWide(float v);
// Below 1e5 "%9.2f", below 1e7 "%9.0f", else "%9.2e" (full width).
BRANCH_API std::string FormatRanged(float v);
// Whole numbers: from 1e9 on the thousands with "e3"; the value is clamped to the int range.
BRANCH_API std::string FormatInteger(float v);

// Field lines: "\n<n> " (the caller appends the text); "\n<n> " + FormatValueTrimmed(v);
// with decimals 0 "%14.0f" trimmed, 1..5 "%.<d>f", other counts as the plain value field.
BRANCH_API std::string SheetTextField(int n);
BRANCH_API std::string SheetValueField(int n, float v);
BRANCH_API std::string SheetValueField(int n, float v, int decimals);

// "（%+d％）" of n - 100.
BRANCH_API std::string FormatMargin(int n);
// The margin n = 100/ratio rounded half up (10000 below 1e-5); false when the ratio is not a
// finite number, which has no margin.
BRANCH_API bool MarginPercent(float ratio, int* n);
// The margin text of a percentage p of the allowed value: FormatMargin of p rounded half up, but a
// margin p - 100 that rounds to 0 without being 0 keeps its sign and the decimals that tell it
// from 0 ("（-0.2％）" for p = 99.8, never "（+0％）" for a failing check).
BRANCH_API std::string FormatPercentMargin(double p);
// The margin text of a check ratio (required over available): FormatPercentMargin of 100/ratio
// (10000 below 1e-5); empty when the ratio is not a finite number.
BRANCH_API std::string FormatRatioMargin(float ratio);
// "    <label>不合理\n".
BRANCH_API std::string FormatBadInput(const char* label);

BRANCH_API float PointDistance2(float x1, float y1, float x2, float y2);
// The line through (x1, y1), (x2, y2) at x; the mean of y1 and y2 when x1 and x2 nearly coincide.
BRANCH_API float InterpolateLinear(float x1, float y1, float x2, float y2, float x);
// Up in steps of 0.5 mm to 10 mm, 1 mm to 20 mm, 2 mm to 60 mm, 5 mm above.
BRANCH_API float RoundUpToThicknessStep(float t);
// abs(a - b) at least a tolerance that grows with the magnitude (1e-4 .. 1.0).
BRANCH_API bool ValuesDiffer(float a, float b);
BRANCH_API bool IsNonZero(float x);
// The words of a MaterialType 1..3 on the sheets ("板材", "管材", "锻件"; "plate", "pipe",
// "forge"); empty for any other value.
BRANCH_API const char* MaterialFormText(int type);
BRANCH_API const char* MaterialFormTextEnglish(int type);
// A yield ratio ReL/Rm above 0.8 by more than the 1e-6 tolerance (or not a number).
BRANCH_API bool YieldRatioTooHigh(float ratio);
