#include <gtest/gtest.h>
#include <cmath>
#include <cfloat>
#include "generalexception.h"
#include "generalfunc.h"
#include "testsupport.h"

TEST(GeneralFunc, StChoosesDecimalsByMagnitude) {
    struct { float v; const char* text; } cases[] = {
        {1234.56f, "1234.6"}, {1200.0f, "1200"}, {150.25f, "150.25"}, {12.5f, "12.5"}, {2.0f, "2"},
        {0.00004f, "0"}, {-0.00004f, "0"}, {-0.0f, "0"}, {-3.14159f, "-3.1416"},  // never "-0"
        {999.99996f, "1000"},   // printed with two decimals as 1000.00
        {-1000.0f, "-1000"},    // the magnitude picks "%14.1f"
    };
    for (auto& c : cases) EXPECT_STREQ(GeneralFunc::St(c.v), c.text) << c.v;
    EXPECT_STREQ(GeneralFunc::St0(2.6f), "3");
    EXPECT_STREQ(GeneralFunc::St0(-0.4f), "0");
    // the largest float fits the buffers
    EXPECT_EQ(std::string(GeneralFunc::St(3.4e38f)).size(), 39u);  // 39 digits, ".0" removed
}

TEST(GeneralFunc, OutFormsFieldLines) {
    EXPECT_STREQ(GeneralFunc::Out(7), "\n7 ");
    EXPECT_STREQ(GeneralFunc::Out(3, 1.5f), "\n3 1.5");
    EXPECT_STREQ(GeneralFunc::Out(25, 0.123456f, -3), "\n25 1.235e-01");
    EXPECT_STREQ(GeneralFunc::Out(3, 1.5f, 9), "\n3 1.5");
    EXPECT_STREQ(GeneralFunc::Out(4, 2.25f, 1), "\n4 2.2");  // 2.25 rounds to even as the C library prints
    EXPECT_STREQ(GeneralFunc::Out(4, 2.5f, 0), "\n4 2");
    EXPECT_STREQ(GeneralFunc::Out(4, 1.0f, 6), "\n4 1.000000");
    EXPECT_STREQ(GeneralFunc::Out(4, -0.04f, 1), "\n4 0.0");  // a value that rounds to zero has no sign
    EXPECT_STREQ(GeneralFunc::Out(4, -0.0f), "\n4 0");
}

TEST(GeneralFunc, TextsIgnoreTheLocale) {
    testsupport::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.active);
    EXPECT_STREQ(GeneralFunc::St(12.5f), "12.5");
    EXPECT_STREQ(GeneralFunc::Out(3, 0.5f, 2), "\n3 0.50");
    EXPECT_FLOAT_EQ(GeneralFunc::ConvertStrToFloat("  2.75mm"), 2.75f);
    EXPECT_FLOAT_EQ(GeneralFunc::ConvertStrToFloat("mm"), 0.0f);
    EXPECT_FLOAT_EQ(GeneralFunc::ConvertStrToFloat("0x10"), 0.0f);  // decimal only
    EXPECT_FLOAT_EQ(GeneralFunc::ConvertStrToFloat("nan"), 0.0f);
}

TEST(GeneralFunc, ToleranceComparisons) {
    EXPECT_TRUE(GeneralFunc::Eq(1.0f, 1.0000009f));
    EXPECT_FALSE(GeneralFunc::Eq(1.0f, 1.000002f));
    EXPECT_FALSE(GeneralFunc::Gt(1e7f, 1e7f));
    EXPECT_TRUE(GeneralFunc::Ge(1e7f, 1e7f));
    EXPECT_TRUE(GeneralFunc::Lt(1.0f, 1.00001f));
    EXPECT_TRUE(GeneralFunc::Le(1.00001f, 1.00001f));
    // a NaN is neither equal, greater nor smaller
    float nan = std::nanf("");
    EXPECT_FALSE(GeneralFunc::Eq(nan, 1.0f));
    EXPECT_FALSE(GeneralFunc::Le(nan, 1.0f));
    EXPECT_FALSE(GeneralFunc::Ge(nan, 1.0f));
}

// A search step that no longer changes the value is refused with the search's message.
TEST(GeneralFunc, StepRefusesAStepThatChangesNothing) {
    EXPECT_FLOAT_EQ(GeneralFunc::Step(8.0f, 0.01f, "x"), 8.01f);
    EXPECT_FLOAT_EQ(GeneralFunc::Step(8.0f, -1.0f, "x"), 7.0f);
    const float stuck[] = {2e15f, -1e30f, NAN, INFINITY, -INFINITY};
    for (float v : stuck) EXPECT_THROW(GeneralFunc::Step(v, 0.01f, "no progress"), GeneralException) << v;
    EXPECT_THROW(GeneralFunc::Step(FLT_MAX, 3e38f, "overflow"), GeneralException);
}
