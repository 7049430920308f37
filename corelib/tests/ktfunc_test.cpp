/*
 * Pins down the results of the KtFunc helpers: float comparison with a tolerance, lookup and
 * interpolation in tables, conversions, and the reading and writing of text files. The tests share
 * no state. Those that touch files first build a temporary folder or installation, and a path such
 * as "../data/x" is found in that installation's data folder. Failures come back in two ways, and
 * the tests keep them apart: an unreadable chart file throws GeneralException, while a value
 * outside a table gives -1.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ktfunc.h"
#include "testsupport.h"

TEST(KtFunc, ToleranceComparisonsAndIntervals) {
    // a difference of about 5e-7 is equal for both rules, one of about 2e-6 for neither
    EXPECT_TRUE(KtFunc::Eq(1.0f, 1.0000005f));
    EXPECT_TRUE(KtFunc::IsEqualTo(1.0f, 1.0000005f));
    EXPECT_FALSE(KtFunc::Eq(1.0f, 1.000002f));
    EXPECT_FALSE(KtFunc::IsEqualTo(1.0f, 1.000002f));
    EXPECT_TRUE(KtFunc::Gt(1.000002f, 1.0f));
    // Within the tolerance two numbers count as equal, so the strict comparison is false here and
    // the "or equal" one below is true, although x is the larger float.
    EXPECT_FALSE(KtFunc::IsGreaterThan(1.0000005f, 1.0f));
    EXPECT_TRUE(KtFunc::IsLessThanOrEqualTo(1.0000005f, 1.0f));

    // The tolerance decides at both ends: a number that counts as equal to an end is inside only
    // where that end is closed. So -0.0000005 is inside [0, 10) but outside (0, 10].
    struct { float x, lo, hi; bool closedOpen, openClosed, open, closed; } cases[] = {
        {10.0f, 0.0f, 10.0f, false, true, false, true},
        {9.9999995f, 0.0f, 10.0f, false, true, false, true},  // within 1e-6 of 10: counts as 10
        {9.99f, 0.0f, 10.0f, true, true, true, true},
        {0.0f, 0.0f, 10.0f, true, false, false, true},
        {-0.0000005f, 0.0f, 10.0f, true, false, false, true},
        {10.5f, 0.0f, 10.0f, false, false, false, false},
        {std::nanf(""), 0.0f, 10.0f, false, false, false, false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(KtFunc::IsInInterval(c.x, c.lo, c.hi), c.closedOpen) << c.x;
        EXPECT_EQ(KtFunc::IsInOpenCloseInterval(c.x, c.lo, c.hi), c.openClosed) << c.x;
        EXPECT_EQ(KtFunc::IsInOpenInterval(c.x, c.lo, c.hi), c.open) << c.x;
        EXPECT_EQ(KtFunc::IsInCloseInterval(c.x, c.lo, c.hi), c.closed) << c.x;
    }
    // NaN must fail every comparison tried here. A Le written as "not greater" would answer true
    // for it.
    float nan = std::nanf("");
    EXPECT_FALSE(KtFunc::IsEqualTo(nan, nan));
    EXPECT_FALSE(KtFunc::Le(nan, 1.0f));
    EXPECT_FALSE(KtFunc::IsGreaterThanOrEqualTo(nan, 1.0f));
}

TEST(KtFunc, AscendingTables) {
    float a[] = {0.0f, 10.0f, 20.0f};
    std::vector<float> v(a, a + 3);
    // The index i names the segment from a[i] to a[i + 1], so three points give only 0 and 1. 10
    // ends one segment and starts the next, and the lower index wins.
    struct { float x; int i; } cases[] = {
        {10.0f, 0},  // the first segment whose ends enclose x
        {20.0f, 1}, {0.0f, 0}, {15.0f, 1}, {20.0000005f, 1}, {20.5f, -1}, {-1.0f, -1},
    };
    for (auto& c : cases) {
        EXPECT_EQ(KtFunc::LocateInAscendingArray(a, 3, c.x), c.i) << c.x;
        EXPECT_EQ(KtFunc::LocateInAscendingArray(v, 99, c.x), c.i) << c.x;  // the vector's own length
    }
    // A segment needs two points, so a single entry gives -1 even when x equals it.
    EXPECT_EQ(KtFunc::LocateInAscendingArray(a, 1, 0.0f), -1);
    EXPECT_EQ(KtFunc::LocateInAscendingArray(nullptr, 3, 0.0f), -1);
    EXPECT_EQ(KtFunc::LocateInAscendingArray(std::vector<float>{5.0f}, 1, 5.0f), -1);

    // The value is passed by reference and replaced by the first element not below it: 5 becomes 6
    // at index 2. Above the last element the result is -1 and the value stays 7, so a caller must
    // check the index before using the value.
    int steps[] = {3, 4, 6};
    int value = 5;
    EXPECT_EQ(KtFunc::RoundUpToElementInAscendingArray(steps, 3, value), 2);
    EXPECT_EQ(value, 6);
    value = 3;
    EXPECT_EQ(KtFunc::RoundUpToElementInAscendingArray(steps, 3, value), 0);
    EXPECT_EQ(value, 3);
    value = 7;
    EXPECT_EQ(KtFunc::RoundUpToElementInAscendingArray(steps, 3, value), -1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(KtFunc::QueryElementInArray(steps, 3, 4), 1);
    EXPECT_EQ(KtFunc::QueryElementInArray(steps, 3, 5), -1);
}

TEST(KtFunc, LinearInterpolation) {
    // y = 0 + (100 - 0) / (10 - 0) * (x - 0)
    EXPECT_FLOAT_EQ(KtFunc::GetValueByLinearInterpolation(0, 10, 0, 100, 2.5f), 25.0f);
    EXPECT_FLOAT_EQ(KtFunc::GetValueByLinearInterpolation(0, 10, 0, 100, 15.0f), 150.0f);  // extrapolated
    // 1.2 + (1.25 - 1.2) / (50 - 45) * (47 - 45) = 1.22
    EXPECT_NEAR(KtFunc::GetValueByLinearInterpolation(45, 50, 1.2f, 1.25f, 47), 1.22f, 1e-6);
    // equal abscissae (within 1e-6) give y1 wherever x lies, and never throw
    const struct { float x1, x2, x; } same[] = {{5, 5, 5}, {5, 5, 9}, {5, 5.0000005f, -100}, {5, NAN, 9}};
    for (const auto& c : same) {
        EXPECT_NO_THROW(KtFunc::GetValueByLinearInterpolation(c.x1, c.x2, 3, 7, c.x));
        // The NaN abscissa also gives y1 = 3, so it does not spread into the result.
        EXPECT_FLOAT_EQ(KtFunc::GetValueByLinearInterpolation(c.x1, c.x2, 3, 7, c.x), 3.0f) << c.x2 << " " << c.x;
    }
    // 2e-6 apart is a line: 3 + (7 - 3) / 2e-6 * 1e-6 = 5 (within float steps at 5)
    EXPECT_NEAR(KtFunc::GetValueByLinearInterpolation(5, 5.000002f, 3, 7, 5.000001f), 5.0f, 0.5f);
}

// The test binary links the shared corelib: an exception thrown inside it is caught here by type.
TEST(KtFunc, ExceptionFromTheLibraryIsCaughtByType) {
    testsupport::TempInstallation inst;
    bool caught = false;
    try {
        std::vector<float> values;
        KtFunc::ReadFileAboutFigure("../data/none.txt", 1, values);
    } catch (const GeneralException& e) {
        // Without this flag the test would pass when nothing is thrown, since the checks in the
        // catch block would simply not run.
        caught = true;
        EXPECT_EQ(e.Message(), "无法找到数据文件:../data/none.txt!");
        EXPECT_STREQ(e.what(), e.Message().c_str());
    }
    EXPECT_TRUE(caught);

    // a design-by-analysis warning reaches an entry's GeneralException catch with its text
    try {
        // Thrown as KtException but caught as its base, so this holds only while KtException
        // derives publicly from GeneralException.
        throw KtException("查询筒体材料时,温度超界!");
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "查询筒体材料时,温度超界!");
    }
}

TEST(KtFunc, ConversionsAndPhysics) {
    EXPECT_FLOAT_EQ(KtFunc::ConvertAngleToRadian(180.0f), 3.1415926f);
    EXPECT_FLOAT_EQ(KtFunc::ConvertRadianToAngle(3.1415926f), 180.0f);
    EXPECT_FLOAT_EQ(KtFunc::ConvertAngleToRadian(30.0f), 0.52359877f);  // 30 * 3.1415926 / 180
    EXPECT_EQ(KtFunc::ConvertIntToStr(-42), "-42");
    EXPECT_EQ(KtFunc::ConvertCharToStr(nullptr), "");
    EXPECT_EQ(KtFunc::GetASCII('A'), 65);
    // The character is taken as signed, so bytes from 0x80 up come out negative and cannot serve
    // directly as an array index.
    EXPECT_EQ(KtFunc::GetASCII('\xB0'), -80);  // 0xB0 - 256
    EXPECT_EQ(KtFunc::InitializeFloatVector(3), std::vector<float>(3, 0.0f));
    // A negative count gives an empty vector; converted to an unsigned size it would ask for a
    // huge one.
    EXPECT_TRUE(KtFunc::InitializeFloatVector(-1).empty());
    // 1000 kg/m3 * 9.81 * 1000 mm * 1e-9 = 0.00981 MPa
    EXPECT_FLOAT_EQ(KtFunc::CalculateHydrostaticPressure(1000.0f, 1000.0f), 0.00981f);
}

TEST(KtFunc, NumberTextsIgnoreTheLocale) {
    testsupport::DecimalCommaLocale comma;
    // If no decimal comma locale is in force, the checks below would prove nothing.
    ASSERT_TRUE(comma.active);
    EXPECT_EQ(KtFunc::ConvertFloatToStr(1.5f), "1.50");
    EXPECT_EQ(KtFunc::ConvertFloatToStr(-0.125f), "-0.12");  // exactly halfway: printed to even
    testsupport::TempFolder tmp;
    std::string chart = (tmp.path / "chart").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(chart) << "0.25 1.5 0x10 inf\n";  // decimal numbers only: the last two read 0
    std::vector<float> values;
    KtFunc::ReadFileAboutFigure(chart, 1, values);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.5f, 0.0f, 0.0f}));
}

TEST(KtFunc, ReadsOneLineOfAChartFile) {
    testsupport::TempInstallation inst;
    // Mixed line ends are deliberate: the carriage return after 60 must not spoil that number or
    // add another one.
    inst.Write("data/KtDaFig5-2.txt", "30 45 60\r\n0.1  0.2 x\r\n1e-3 7\n");
    // Lines count from 1. A line number outside the file adds nothing and does not throw, unlike a
    // missing file.
    struct { int line; std::vector<float> appended; } cases[] = {
        {1, {30, 45, 60}},
        {2, {0.1f, 0.2f, 0.0f}},  // the empty piece is skipped, the letter gives 0
        {3, {0.001f, 7}},
        {4, {}},                  // past the end
        {0, {}},
    };
    for (auto& c : cases) {
        std::vector<float> values = {9.0f};  // kept, the new numbers after it
        KtFunc::ReadFileAboutFigure("../data/ktdafig5-2.txt", c.line, values);  // name in another case
        std::vector<float> expected = {9.0f};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(values, expected) << c.line;
    }
    std::vector<float> values;
    try {
        KtFunc::ReadFileAboutFigure("../data/KtDaFig5-5.txt", 1, values);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "无法找到数据文件:../data/KtDaFig5-5.txt!");
    }
    // The failed call leaves the caller's vector as it was.
    EXPECT_TRUE(values.empty());
}

TEST(KtFunc, TextFiles) {
    testsupport::TempFolder tmp;
    std::string a = (tmp.path / "a").string(), b = (tmp.path / "b").string();
    std::string longLine(300, 'x');
    // Binary mode keeps the line ends exactly as written here on every platform.
    std::ofstream(a, std::ios::binary) << "line 1\r\n" << longLine << "\nlast";
    std::ofstream(b, std::ios::binary) << "head";
    KtFunc::AppendDataInFileAToFileB(a, b, "title");
    EXPECT_EQ(testsupport::ReadFile(b), "head\n\ntitleline 1\n" + longLine + "\nlast\n");

    std::string c = (tmp.path / "c").string();
    KtFunc::AppendDataInFileAToFileB((tmp.path / "missing").string(), c, "only");
    // A missing source is no error: the target is still created, with the separator and title.
    EXPECT_EQ(testsupport::ReadFile(c), "\n\nonly");

    EXPECT_TRUE(KtFunc::InitializeFile(b.c_str()));
    EXPECT_EQ(testsupport::ReadFile(b), "");
    // The folder "no" does not exist and is not created for the file, so the answer is false.
    EXPECT_FALSE(KtFunc::InitializeFile((tmp.path / "no" / "such").string().c_str()));
}
