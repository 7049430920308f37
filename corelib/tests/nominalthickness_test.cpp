// Nominal thickness and rounding with the material tables, and the design-by-analysis objects
// that hand material and thickness to the general classes.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "generalexception.h"
#include "generalmaterial.h"
#include "generalthickness.h"
#include "ktda.h"
#include "ktfunc.h"
#include "materialfixture.h"

using materialfixture::Build;
using materialtext::TableKind;

namespace {

const char* const kNames = "Q345R 2\nThick 3\nS30408 170\n20 30\n16Mn 20\n";

// Allowable stresses at 20, 100, 150, 200 degrees C. S30408 has two stress rows; its upper row
// holds -1 at 100 degrees.
const char* const kRows =
    u8"1 0 Q345R GB/T713 热轧 1 -20 475 3 16 1 510 345 1 1 190 180 170 160\n"
    u8"1 0 Q345R GB/T713 热轧 1 -20 475 16 36 1 500 325 1 1 185 175 165 155\n"
    u8"1 0 Thick GB/T713 热轧 1 -20 475 6 100 1 500 325 1 1 185 175 165 155\n"
    u8"1 0 S30408 GB/T24511 固溶 2 -196 600 0 80 1 520 220 1 1 137 137 137 130\n"
    u8"1 1 S30408 GB/T24511 固溶 2 -196 600 0 80 1 520 220 1 1 137 -1 103 96\n"
    u8"2 0 20 GB/T8163 正火 1 -20 475 0 100 1 410 245 1 1 150 140 130 120\n"
    u8"3 0 16Mn NB/T47008 正火回火 1 -20 475 0 300 1 480 305 1 1 180 170 160 150\n";

const char kSeries[] =
    "-0.1 3 4 5 6 7 8 9 10 11 12 14 16 18 20 22 25 28 30 32 36 40\n"
    "-0.2 2 2.5 3 4 5 6 8 10 12\n"
    "-0.3 2 2.5 3 3.5 4 5 6 8 10 12 14 16 20 25 30 40 44 45 46 50\n"
    "-0.4 1 2 3\n"
    "-1\n";

const char kPlan[] =
    "Q345R 1 GB/T713.2\n"
    "S30408 1 GB/T713.7\n"
    "20 2 GB/T8163\n"
    "Unknown 1 GB/T713.2\n";

// A user grade whose record starts at 6 mm, above the plate section's 3.
const char* const kUser =
    u8"user OwnPlate 1 0 ASME-SA516 正火 1 7850 -29 400 6 100 485 260\n"
    "modulus 39 20 201000 100 197000 400 170000\n"
    "expansion 1\n"
    "values 20 162 100 162 400 125\n";

struct Installation {
    testsupport::TempInstallation inst;
    Installation() {
        inst.Write("data/matnA.db", Build(TableKind::Names, kNames));
        inst.Write("data/m61a.db", Build(TableKind::Rows, kRows, kNames));
        inst.Write("data/EMA.db", Build(TableKind::Curves, "1 20 201 100 197 500 150\n"));
        inst.Write("data/alpeA.db", Build(TableKind::Curves, "1 20 10 100 11.5 500 14\n"));
        inst.Write("data/thickness.txt", kSeries);
        inst.Write("data/C1A.txt", kPlan);
        inst.Write("data/matua.db", Build(TableKind::User, kUser));
    }
};

KtDaMaterial Material(const char* name, int kind = 1) {
    KtDaMaterial m;
    m.Name = name;
    m.Kind = kind;
    m.PartLabel = "锥壳";
    return m;
}

}  // namespace

TEST(NominalThickness, RoundingWithTheMaterialRows) {
    Installation f;
    struct { float t; int kind; const char* name; float n; } cases[] = {
        {12.3f, 1, "Q345R", 14},
        {12.3f, 3, "16Mn", 13},     // forging: next whole millimetre
        {4.2f, 1, "Unknown", 5},    // not in the tables: category 0
        {4.0f, 1, "Thick", 6},      // the row's lower bound 6 lies above the section's 3
        {2.1f, 1, "S30408", 2.5f},  // category 2: the second section
        // Below the user grade's 6 mm no record holds the thickness: it rounds up to 6, where it
        // gave 3 (under the grade's rows) or "above the limit" before.
        {1.46f, 1, "OwnPlate", 6},
        {4.0f, 1, "OwnPlate", 6},
        {7.5f, 1, "OwnPlate", 8},
    };
    for (auto& c : cases) {
        GeneralThickness g;
        EXPECT_FLOAT_EQ(g.RoundThickness(c.t, c.kind, c.name, 1), c.n) << c.name;
    }
}

TEST(NominalThickness, MinimumToleranceAndRounding) {
    Installation f;
    struct { float d, D; int kind; const char* name; float c2; bool applyMin; float n, min, c1; } cases[] = {
        // C1(12.2) = 0.3; 10.2 + 0.3 + 2 = 12.5 -> 14; C1(14) = 0.3 again
        {10.2f, 1000, 1, "Q345R", 2, true, 14, 3, 0.3f},
        // below the minimum 3 of category 1: 3 + 0.3 + 1 = 4.3 -> 5
        {1, 1000, 1, "Q345R", 1, true, 5, 3, 0.3f},
        // category 2, minimum 2: C1(2) = 0.25, 2.25 -> 2.5; C1(2.5) = 0.28, 2.28 -> 2.5; settles
        {1, 500, 1, "S30408", 0, true, 2.5f, 2, 0.28f},
        // no minimum: 0.8 -> lower limit 2; C1(2) = 0.25, 1.05 -> 2; settles
        {0.8f, 500, 1, "S30408", 0, false, 2, 0, 0.25f},
        // category 0: minimum 3, C1(5.2) = 0.3, 4.2 + 0.3 + 1 = 5.5 -> 6
        {4.2f, 1000, 1, "Unknown", 1, true, 6, 3, 0.3f},
        // pipe: C1(4.1) with Do 108.2, t/Do 0.038 <= 0.05: 0.15 x 4.1 = 0.615;
        // 3.1 + 0.615 + 1 = 4.715 -> 5; C1(5) = 0.15 x 5 = 0.75, 4.85 -> 5; settles
        {3.1f, 100, 2, "20", 1, true, 5, 3, 0.75f},
    };
    for (auto& c : cases) {
        GeneralThickness g;
        EXPECT_FLOAT_EQ(g.NorminalThickness(c.d, c.D, c.kind, c.name, false, c.c2, c.applyMin, 1), c.n) << c.name << " " << c.d;
        EXPECT_FLOAT_EQ(g.MinThickness, c.min) << c.name;
        EXPECT_FLOAT_EQ(g.C1, c.c1) << c.name;
        EXPECT_EQ(g.NominalThickness, 0) << "the caller stores the result";
    }
    // a user's C1 stays: 10.2 + 1 + 2 = 13.2 -> 14
    GeneralThickness g;
    g.C1 = 1.0f;
    EXPECT_FLOAT_EQ(g.NorminalThickness(10.2f, 1000, 1, "Q345R", true, 2, true, 1), 14);
    EXPECT_FLOAT_EQ(g.C1, 1.0f);
    // above 450: -1 with the message
    GeneralThickness h;
    EXPECT_EQ(h.NorminalThickness(455, 1000, 1, "Q345R", false, 0, true, 1), -1);
    EXPECT_STREQ(h.Message, "圆整厚度超过材料的厚度上限！");
    EXPECT_THROW(h.NorminalThickness(NAN, 1000, 1, "Q345R", false, 0, true, 1), GeneralException);
}

// Pipe 20 of D = 360 after GB/T8163: t = 39.4 gives C1 4.925 -> 45 (t/Do = 0.1: 5.625) -> 46
// (t/Do 0.1018: 4.6) -> 44 (t/Do 0.0982: 5.5) -> 45 ..., three values that never settle.
TEST(NominalThickness, CyclingToleranceEndsWithAMessage) {
    Installation f;
    GeneralThickness g;
    try {
        g.NorminalThickness(39.4f, 360, 2, "20", false, 0, true, 1);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "负偏差与圆整厚度反复变化，找不到名义厚度！");
    }
}

TEST(KtDaMaterial, QueriesThroughAFreshMaterial) {
    Installation f;
    KtDaMaterial q = Material("Q345R");
    q.AllowableStress = 999;  // a grade of the tables answers the tables, not the object's values
    EXPECT_FLOAT_EQ(q.QueryAllowStress(10, 20), 190);
    EXPECT_FLOAT_EQ(q.QueryAllowStress(10, 15), 190);   // at or below 20: the room-temperature value
    EXPECT_FLOAT_EQ(q.QueryAllowStress(10, 100), 180);
    EXPECT_FLOAT_EQ(q.QueryAllowStress(20, 150), 165);  // the second thickness row
    EXPECT_EQ(q.QueryCategory(), 1);
    KtDaMaterial s = Material("S30408");
    EXPECT_FLOAT_EQ(s.QueryAllowStress(10, 150, 1), 103);
    EXPECT_FLOAT_EQ(s.QueryAllowStress(10, 150, 2), 103);  // row 2 asks the upper row first
    EXPECT_FLOAT_EQ(s.QueryAllowStress(10, 100, 2), 137);  // upper row -1: the lower row
    EXPECT_EQ(s.QueryCategory(), 2);
    // a grade the tables lack answers the values the material holds, never 0
    KtDaMaterial u = Material("Unknown");
    u.AllowableStress = 150;
    u.AllowableStress20 = 170;
    u.YieldStrength = 250;
    u.YieldStrength20 = 300;
    EXPECT_FLOAT_EQ(u.QueryAllowStress(10, 100), 150);
    EXPECT_FLOAT_EQ(u.QueryAllowStress(10, 20), 170);
    EXPECT_FLOAT_EQ(u.QueryYieldStrength(10, 100), 250);
    EXPECT_FLOAT_EQ(u.QueryYieldStrength(10, 20), 300);
    EXPECT_EQ(u.QueryCategory(), 0);
    EXPECT_THROW(q.QueryAllowStress(50, 100), GeneralException);  // beyond the grade's rows
    EXPECT_FLOAT_EQ(q.AllowableStress, 999);
}

TEST(KtDaMaterial, HandOverAndWarnings) {
    KtDaMaterial m = Material("Q345R");
    m.Category = 2;
    m.AllowableStress = 170;
    m.AllowableStress20 = 189;
    m.YieldStrength = 300;
    m.YieldStrength20 = 345;
    m.ElasticModulus = 197000;
    m.Standard = 2;
    GeneralMaterial g;
    m.TransferData(g);
    EXPECT_STREQ(g.Name, "Q345R");
    EXPECT_EQ(g.Category, 2);
    EXPECT_EQ(g.Standard, 2);
    EXPECT_FLOAT_EQ(g.AllowableStress, 170);
    EXPECT_FLOAT_EQ(g.YieldStrength20, 345);
    EXPECT_FLOAT_EQ(g.ElasticModulus, 197000);
    g.Standard = 0;
    g.AllowableStress = 150;
    m.ReceiveData(g);
    EXPECT_EQ(m.Standard, 2);  // never taken back
    EXPECT_FLOAT_EQ(m.AllowableStress, 150);
    EXPECT_EQ(m.Name, "Q345R");

    struct { int code; const char* message; } cases[] = {
        {1, "查询锥壳材料时,找不到材料名称!"},
        {2, "查询锥壳材料时,尺寸超界!"},
        {3, "查询锥壳材料时,温度超界!"},
    };
    for (auto& c : cases) {
        try {
            m.GiveWarning(c.code);
            ADD_FAILURE() << c.code;
        } catch (const KtException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_NO_THROW(m.GiveWarning(4));
}

TEST(KtDaThickness, HandOverAndInitialThickness) {
    Installation f;
    KtDaThickness k;
    k.CalculatedThickness = 10.2f;
    k.DesignThickness = 12.2f;
    k.NominalThickness = 14;
    k.EffectiveThickness = 11.7f;
    k.C1 = 0.3f;
    k.C2 = 2;
    GeneralThickness g;
    k.TransferData(g);
    EXPECT_FLOAT_EQ(g.CalculatedThickness, 10.2f);
    EXPECT_FLOAT_EQ(g.DesignThickness, 12.2f);
    EXPECT_FLOAT_EQ(g.NominalThickness, 14);
    EXPECT_FLOAT_EQ(g.EffectiveThickness, 11.7f);
    EXPECT_FLOAT_EQ(g.C1, 0.3f);
    EXPECT_FLOAT_EQ(g.C2, 2);
    KtDaThickness back;
    back.ReceiveData(g);
    EXPECT_FLOAT_EQ(back.EffectiveThickness, 11.7f);
    EXPECT_FLOAT_EQ(back.C2, 2);

    EXPECT_FLOAT_EQ(k.CalculateNominalThickness(Material("Q345R"), 1000), 14);  // as above
    EXPECT_FLOAT_EQ(k.CalculateEffectiveThickness(Material("Q345R"), 1000), 11.7f);  // 14 - 0.3 - 2

    struct { const char* name; float d, dd, c1, n, e; } cases[] = {
        // category 2: 2 + C2 1 = 3, C1(3) = 0.3, 3.3 -> 4, C1(4) = 0.3, 4 - 0.3 - 1
        {"S30408", 2, 3, 0.3f, 4, 2.7f},
        // category 0: 3 + 1 = 4, C1(4) = 0.3, 4.3 -> 5 (next millimetre), 5 - 0.3 - 1
        {"Unknown", 3, 4, 0.3f, 5, 3.7f},
    };
    for (auto& c : cases) {
        KtDaThickness start;
        start.C2 = 1;
        KtDaThickness t = start.CreateInitialThickness(Material(c.name), 500);
        EXPECT_FLOAT_EQ(t.CalculatedThickness, c.d) << c.name;
        EXPECT_FLOAT_EQ(t.DesignThickness, c.dd) << c.name;
        EXPECT_FLOAT_EQ(t.C1, c.c1) << c.name;
        EXPECT_FLOAT_EQ(t.NominalThickness, c.n) << c.name;
        EXPECT_FLOAT_EQ(t.EffectiveThickness, c.e) << c.name;
        EXPECT_FLOAT_EQ(t.C2, 1) << c.name;
    }
    // a user's C1 is kept through the start chain: 3 + 1 = 4, 4 + 0.8 -> 5, 5 - 0.8 - 1
    KtDaThickness given;
    given.C1 = 0.8f;
    given.C2 = 1;
    KtDaMaterial u = Material("Unknown");
    u.MillUndertoleranceGiven = true;
    KtDaThickness t = given.CreateInitialThickness(u, 500);
    EXPECT_FLOAT_EQ(t.C1, 0.8f);
    EXPECT_FLOAT_EQ(t.NominalThickness, 5);
    EXPECT_FLOAT_EQ(t.EffectiveThickness, 3.2f);
}

TEST(KtDaShell, PressuresAndErrors) {
    KtDaShell s;
    EXPECT_EQ(s.TestKind, 1);
    s.Material.AllowableStress20 = 189;
    s.Material.AllowableStress = 170;
    s.LiquidPressure = 0.05f;
    struct { float p; int kind; float pc, pt; } cases[] = {
        {1.0f, 1, 1.05f, 1.3897059f},        // 1.25 x 189 / 170
        {1.0f, 2, 1.05f, 1.2229412f},        // 1.1 x 189 / 170
        {1.0f, 3, 1.05f, 1.2229412f},
        {-0.1f, 1, -0.1f, 0.125f},           // external: |p| x 1.25
        {-0.1f, 2, -0.1f, 0.11f},
        {-0.0000005f, 1, 0.0499995f, 6.9485e-7f},  // within 1e-6 of zero counts as positive
    };
    for (auto& c : cases) {
        s.DesignPressure = c.p;
        s.TestKind = c.kind;
        EXPECT_NEAR(s.CalculateCalculationPressure(), c.pc, 1e-7) << c.p;
        EXPECT_NEAR(s.CalculateTestPressure(), c.pt, std::fabs(c.pt) * 1e-5) << c.p << " kind " << c.kind;
        EXPECT_NEAR(s.CalculateTestPressure(c.p), c.pt, std::fabs(c.pt) * 1e-5);
    }
    s.Material.AllowableStress = 0;
    EXPECT_THROW(s.CalculateTestPressure(1.0f), GeneralException);
    s.TestKind = 2;
    EXPECT_FLOAT_EQ(s.CalculateTestPressure(-1.0f), 1.1f);  // no stress ratio under external pressure

    s.DataError("设计压力  > 100.0 MPa，超出标准适用范围");
    s.DataError("内径  <= 0，不合理");
    EXPECT_EQ(s.ErrorCount, 2);
    EXPECT_EQ(s.ErrorText, " 设计压力  > 100.0 MPa，超出标准适用范围\n 内径  <= 0，不合理\n");
}
