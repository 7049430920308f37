// The shared tubesheet arithmetic: equivalent stress and verdict, load cases, the linear solver
// and the error block.
#include <gtest/gtest.h>
#include <cmath>
#include "generalexception.h"
#include "sheetmath.h"

namespace sc = sheetcommon;

TEST(SheetMath, EquivalentStressAndVerdict) {
    EXPECT_FLOAT_EQ(sc::EquivalentStress(100, -60), 160);  // |100 − (−60)|
    EXPECT_FLOAT_EQ(sc::EquivalentStress(100, 60), 100);   // max(|100|, |60|)
    EXPECT_FLOAT_EQ(sc::EquivalentStress(-30, -80), 80);
    const double limit = 1.5 * 100.0;  // [σ]t = 100
    EXPECT_EQ(sc::StressVerdict(150.0f, limit), 0);
    EXPECT_EQ(sc::StressVerdict(150.01f, limit), 1);
    EXPECT_EQ(sc::StressVerdict(std::nanf(""), limit), 1);
}

TEST(SheetMath, GoverningCases) {
    EXPECT_EQ(sc::GoverningCases(1.0f, -0.5f), std::vector<int>{2});
    EXPECT_EQ(sc::GoverningCases(0.0f, 1.6f), (std::vector<int>{0, 1}));
    EXPECT_EQ(sc::GoverningCases(1.0f, 1.6f), (std::vector<int>{0, 1}));
    const int fails0[3] = {1, 1, 0}, none[3] = {0, 0, 0};
    EXPECT_TRUE(sc::GoverningCasesPass(1.0f, -0.5f, fails0, none));  // case 2 alone decides
    EXPECT_FALSE(sc::GoverningCasesPass(1.0f, 0.5f, none, fails0));
    EXPECT_FLOAT_EQ(sc::CasePressure(2, 1.0f, 1.6f), -0.6f);
}

// A pivot tie: rows 0 and 1 both hold |2| in column 0, so row 0 stays the pivot and no rows swap.
// 2x + y = 5, −2x + 3y = −1, 0x + ... : x = 2, y = 1 in a 2×2; and a 3×3 whose solution is (1, 2, 3).
TEST(SheetMath, SolverKeepsTheFirstRowOnATie) {
    float a[4] = {2, 1, -2, 3};
    float b[2] = {5, -1};
    float x[2] = {};
    sc::SolveLinearSystem(2, a, b, x);
    EXPECT_FLOAT_EQ(x[0], 2);
    EXPECT_FLOAT_EQ(x[1], 1);
    // without a swap row 0 stays as it was: the first row won the tie
    EXPECT_FLOAT_EQ(a[0], 2);
    EXPECT_FLOAT_EQ(a[1], 1);
    EXPECT_FLOAT_EQ(b[0], 5);

    float c[9] = {0, 1, 1, 4, 0, 2, 1, 1, 0};  // column 0: row 1 (|4|) is the pivot
    float d[3] = {5, 10, 3};
    float y[3] = {};
    sc::SolveLinearSystem(3, c, d, y);
    EXPECT_NEAR(y[0], 1, 1e-6);
    EXPECT_NEAR(y[1], 2, 1e-6);
    EXPECT_NEAR(y[2], 3, 1e-6);
}

TEST(SheetMath, ZeroPivotThrows) {
    float a[4] = {1, 2, 2, 4};
    float b[2] = {1, 2};
    float x[2] = {};
    EXPECT_THROW(sc::SolveLinearSystem(2, a, b, x), GeneralException);
}

// The error block, bytes for one and for three messages.
TEST(SheetMath, InputErrorBlock) {
    EXPECT_EQ(sc::InputErrorBlock("B", 1, "m1\n"), "B\n$发现1个数据不合理：\n  m1\n\n\n");
    EXPECT_EQ(sc::InputErrorBlock("B", 3, "m1\nm2\nm3\n"), "B\n$发现3个数据不合理：\n  m1\nm2\nm3\n\n\n");
}
