// The number texts and small helpers of the nozzle listings and sheets.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "nozzleformat.h"
#include "testsupport.h"

namespace {

// The cases run through the bands of magnitude, each with its own precision: 1.230 starts from
// three decimals, 12.34 from two, 123.46 from one and 1234.6 from none, and trailing zeros are
// then dropped.
TEST(NozzleFormat, TrimmedValueByBand) {
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {1234.6f, "1235"}, {123.0f, "123"}, {123.46f, "123.5"}, {12.50f, "12.5"}, {12.00f, "12"},
        {12.34f, "12.34"}, {1.500f, "1.5"}, {1.000f, "1"}, {0.123f, "0.123"}, {1.230f, "1.23"},
        {-0.5f, "-0.5"},  // the band below 10 prints -0.500 and drops "00"
        {99.999f, "100"},  // the band below 100 prints 100.00 and drops ".00"
        {0, "0"},
    };
    // Stays alive until the test ends, so all the texts in the loop are formed under it; the
    // expected decimal points must not depend on the locale.
    testsupport::DecimalCommaLocale comma;
    for (const auto& k : cases) EXPECT_EQ(FormatValueTrimmed(k.v), k.text) << k.v;
}

TEST(NozzleFormat, FixedAndFieldTexts) {
    EXPECT_EQ(FormatFixed(2.5f, 3), "2.500");
    EXPECT_EQ(FormatFixed(12, 2), "12.00");
    EXPECT_EQ(FormatFixed(0.1f, 4), "0.1000");
    EXPECT_EQ(FormatFixed(1037.6f, 0), "1038");
    EXPECT_EQ(FormatExponent(1.2e-5f), "1.200e-05");
    // 3.25 is exact in binary, so one decimal is a tie; the expected text takes the even digit,
    // 3.2, right-aligned in 14 characters.
    EXPECT_EQ(FormatSignedWide(3.25f), "          +3.2");
    // The three layouts all fill nine characters, so a column stays aligned while the notation
    // goes from two decimals to none to an exponent.
    EXPECT_EQ(FormatRanged(1234.5f), "  1234.50");
    EXPECT_EQ(FormatRanged(123456.f), "   123456");
    EXPECT_EQ(FormatRanged(2e7f), " 2.00e+07");
    EXPECT_EQ(SheetTextField(3), "\n3 ");
    EXPECT_EQ(SheetValueField(50, 273), "\n50 273");
    EXPECT_EQ(SheetValueField(30, 1200, 2), "\n30 1200.00");
    EXPECT_EQ(SheetValueField(200, 0.0016f, 5), "\n200 0.00160");
    EXPECT_EQ(SheetValueField(283, 1037.6f, 0), "\n283 1038");
    // With 7 as the last argument the value comes out as plain 12.5, not with seven decimals.
    EXPECT_EQ(SheetValueField(59, 12.5f, 7), "\n59 12.5");
    EXPECT_EQ(FormatBadInput("设计压力"), "    设计压力不合理\n");
}

TEST(NozzleFormat, IntegerTextClampsLargeValues) {
    EXPECT_EQ(FormatInteger(12345.9f), "12345");
    // A value too large for an int is scaled by 0.001 and marked e3: -2.5e9 becomes -2500000,
    // which fits.
    EXPECT_EQ(FormatInteger(-2.5e9f), "-2500000e3");
    // 1e30·0.001 lies beyond the int range: the largest int, never an overflow
    EXPECT_EQ(FormatInteger(1e30f), "2147483647e3");
    EXPECT_EQ(FormatInteger(-1e30f), "-2147483648e3");
    EXPECT_EQ(FormatInteger(std::numeric_limits<float>::quiet_NaN()), "0");
}

TEST(NozzleFormat, MarginsFromFiniteRatiosOnly) {
    int n = 0;
    // 100/0.8 = 125 → +25; 100/1.25 = 80 → -20
    ASSERT_TRUE(MarginPercent(0.8f, &n));
    EXPECT_EQ(FormatMargin(n), "（+25％）");
    ASSERT_TRUE(MarginPercent(1.25f, &n));
    EXPECT_EQ(FormatMargin(n), "（-20％）");
    // 100/0 has no finite value, yet the ratio 0 is accepted and gives the fixed margin 10000.
    ASSERT_TRUE(MarginPercent(0, &n));
    EXPECT_EQ(n, 10000);
    EXPECT_FALSE(MarginPercent(std::numeric_limits<float>::quiet_NaN(), &n));
    EXPECT_FALSE(MarginPercent(std::numeric_limits<float>::infinity(), &n));
}

// A margin that would round to a whole 0 gets one decimal, or two where one would still show 0, so
// a slight failure stays distinguishable from an exact pass.
TEST(NozzleFormat, MarginNearZeroKeepsItsSign) {
    const struct {
        float ratio;
        const char* text;
    } cases[] = {
        {2036.0f / 2032.0f, "（-0.2％）"},  // 100·2032/2036 = 99.80: fails, never "+0"
        {1.0f, "（+0％）"},                   // exactly the allowed value
        {0.999f, "（+0.1％）"},               // 100/0.999 = 100.1001
        {1.0004f, "（-0.04％）"},             // 100/1.0004 = 99.960: -0.04, one decimal would show 0
        {1.004f, "（-0.4％）"},               // 99.602
        {1.006f, "（-1％）"},                 // 99.404 rounds to 99: a whole margin as before
        {0.8f, "（+25％）"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRatioMargin(c.ratio), c.text) << c.ratio;
    EXPECT_EQ(FormatRatioMargin(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(FormatPercentMargin(99.8), "（-0.2％）");
    EXPECT_EQ(FormatPercentMargin(100), "（+0％）");
    EXPECT_EQ(FormatPercentMargin(130.4), "（+30％）");
}

// The steps widen with thickness: 9.2 goes up by halves to 9.5, 10.2 by ones to 11, 61 to 65. A
// value already on a step, such as 10, stays.
TEST(NozzleFormat, ThicknessStepsTolerancesAndLines) {
    const struct {
        float t, stepped;
    } steps[] = {{9.2f, 9.5f}, {10, 10}, {10.2f, 11}, {10.3f, 11}, {21, 22}, {61, 65}, {59.5f, 60}};
    for (const auto& s : steps) EXPECT_FLOAT_EQ(RoundUpToThicknessStep(s.t), s.stepped) << s.t;

    EXPECT_FALSE(ValuesDiffer(150.0f, 150.0009f));
    EXPECT_TRUE(ValuesDiffer(150.0f, 150.001f));
    EXPECT_FALSE(ValuesDiffer(20000.0f, 20000.05f));  // tolerance 0.1 above 10000
    EXPECT_TRUE(ValuesDiffer(50.0f, 50.0002f));      // tolerance 1e-4 up to 100
    EXPECT_TRUE(IsNonZero(2e-5f));
    EXPECT_FALSE(IsNonZero(-1e-5f));

    // (1,1)-(3,5) at x = 2: 1 + 1·4/2 = 3; equal abscissae give the mean
    EXPECT_FLOAT_EQ(InterpolateLinear(1, 1, 3, 5, 2), 3);
    // Abscissae about 1e-6 apart already count as equal, so x = 7 plays no part; the straight line
    // would give more than 1e7 there.
    EXPECT_FLOAT_EQ(InterpolateLinear(1, 1, 1.000001f, 5, 7), 3);
    EXPECT_FLOAT_EQ(PointDistance2(0, 0, 3, 4), 5);
}

TEST(NozzleFormat, YieldRatioLimitHasTheTolerance) {
    EXPECT_FALSE(YieldRatioTooHigh(240.0f / 300.0f));  // the float quotient lies just above 0.8
    EXPECT_FALSE(YieldRatioTooHigh(0.79f));
    EXPECT_TRUE(YieldRatioTooHigh(0.81f));
    // NaN counts as too high, so a ratio that could not be formed does not pass the limit.
    EXPECT_TRUE(YieldRatioTooHigh(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
