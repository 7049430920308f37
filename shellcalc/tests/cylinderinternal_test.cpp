#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "cylinderfixture.h"
#include "generalcylinder.h"
#include "generalexception.h"

namespace {

std::string Thrown(GeneralCylinder& c, float pc, float Di, float Smt) {
    try {
        c.CalculateThickness(pc, Di, Smt);
    } catch (const GeneralException& e) {
        return gbk::ToUtf8(e.Message());
    }
    return "";
}

}  // namespace

// Design by formula (5-1) with the Q345R tables of the fixture (100 degrees: 210 MPa up to 16 mm,
// 197 MPa from 16 to 36 mm), Di 1000, C2 2, C1 0.3 from the plan, minimum thickness 3 (category 1).
TEST(CylinderInternal, DesignCases) {
    struct Case {
        const char* what;
        float p, liquid;
        float d, design, dn, de;          // calculated, design, nominal, effective thickness
        float St, S20, ReL;               // material values of the designed thickness
        float pT, sigmaT, weight;
    } cases[] = {
        // pc 2.2: d = 500 (e^(2.2/210) - 1) = 5.26563; 5.26563 + 0.3 + 2 = 7.57 rounds to 8;
        // de = 8 - 2.3 = 5.7; 210 at 8 mm equals the 210 used.
        // pT = 1.25 x 2 x 212 / 210 = 2.52381 (without the liquid head);
        // sigmaT = 2.52381 / ln(1 + 2 x 5.7 / 1000) = 222.646;
        // weight = (1016^2 - 1000^2) x 3.1415926 x 0.25 x 2000 x 7850e-9 = 397.741 kg
        {"5-1 within the first band", 2.0f, 0.2f, 5.26563f, 7.26563f, 8, 5.7f, 210, 212, 345, 2.52381f, 222.646f, 397.741f},
        // pc 8: d = 500 (e^(8/210) - 1) = 19.4151 -> 21.715 rounds to 22, where [s]t is 197;
        // again: d = 500 (e^(8/197) - 1) = 20.7225 -> 23.0225 rounds to 24, 197 again: done.
        // pT = 1.25 x 8 x 208 / 197 = 10.5584; sigmaT = 10.5584 / ln(1.0434) = 248.522;
        // weight = (1048^2 - 1000^2) x 3.1415926 x 0.25 x 2000 x 7850e-9 = 1212.16 kg
        {"stress drops in the next band", 8.0f, 0, 20.7225f, 22.7225f, 24, 21.7f, 197, 208, 325, 10.5584f, 248.522f, 1212.16f},
        // pc 0.1: d = 500 (e^(0.1/210) - 1) = 0.238152 below 3: 3 + 0.3 + 2 = 5.3 rounds to 6; de 3.7
        // pT = 1.25 x 0.1 x 212/210 = 0.126190; sigmaT = 0.126190 / ln(1.0074) = 17.1158;
        // weight = (1012^2 - 1000^2) x 3.1415926 x 0.25 x 2000 x 7850e-9 = 297.714 kg
        {"minimum thickness", 0.1f, 0, 0.238152f, 2.238152f, 6, 3.7f, 210, 212, 345, 0.126190f, 17.1158f, 297.714f},
    };
    for (const Case& k : cases) {
        cylfixture::Installation in;
        cylfixture::Records r;
        r.general.DesignPressure = k.p;
        r.cylinder.LiquidHeadPressure = k.liquid;
        GeneralCylinder c;
        ASSERT_EQ(c.Calculate(&r.cylinder, &r.general), 0) << k.what;
        EXPECT_EQ(c.CalculationMode, 0) << k.what;
        EXPECT_NEAR(c.Thickness.CalculatedThickness, k.d, 2e-4) << k.what;
        EXPECT_NEAR(c.Thickness.DesignThickness, k.design, 2e-4) << k.what;
        EXPECT_EQ(c.Thickness.NominalThickness, k.dn) << k.what;
        EXPECT_FLOAT_EQ(c.Thickness.C1, 0.3f) << k.what;
        EXPECT_FLOAT_EQ(c.Thickness.EffectiveThickness, k.de) << k.what;
        EXPECT_EQ(c.Thickness.MinThickness, 3) << k.what;
        EXPECT_EQ(c.Material.AllowableStress, k.St) << k.what;
        EXPECT_EQ(c.Material.AllowableStress20, k.S20) << k.what;
        EXPECT_EQ(c.Material.YieldStrength20, k.ReL) << k.what;
        EXPECT_NEAR(c.TestPressure, k.pT, 1e-4) << k.what;
        EXPECT_NEAR(c.TestStress, k.sigmaT, 2e-3) << k.what;
        EXPECT_NEAR(c.Weight, k.weight, 0.01) << k.what;
        EXPECT_TRUE(c.ThicknessPassed()) << k.what;
        EXPECT_TRUE(c.TestPassed()) << k.what;
    }
}

// Check of a given thickness by formula (5-2): p 1.6, Di 1200, dn 12, C1 0.3 given, C2 1.5,
// the record's 210 MPa, pneumatic test at a given 2.0 MPa.
TEST(CylinderInternal, CheckWithReferenceDesign) {
    cylfixture::Installation in;
    cylfixture::Records r = cylfixture::CheckRecords();
    GeneralCylinder c;
    ASSERT_EQ(c.Calculate(&r.cylinder, &r.general), 0);
    EXPECT_EQ(c.CalculationMode, 1);
    // d = 1.6 x 1200 / (2 x 210 - 1.6) = 4.58891; de = 12 - 0.3 - 1.5 = 10.2
    EXPECT_NEAR(c.Thickness.CalculatedThickness, 4.58891f, 1e-4);
    EXPECT_FLOAT_EQ(c.Thickness.EffectiveThickness, 10.2f);
    EXPECT_EQ(c.Thickness.NominalThickness, 12);
    EXPECT_EQ(c.Thickness.MinThickness, 3);
    // the reference design: 4.58891 + 0.3 + 1.5 = 6.389 rounds to 8 (210 MPa at 8 mm)
    EXPECT_FALSE(c.ReferenceThickness.RoundFailed);
    EXPECT_EQ(c.ReferenceThickness.NominalThickness, 8);
    // the given test pressure stays; sigmaT = (2 + 2 x 1200 / 10.2) x 0.5 = 118.647 <= 0.8 x 345 = 276
    EXPECT_EQ(c.TestPressure, 2.0f);
    EXPECT_NEAR(c.TestStress, 118.647f, 1e-3);
    EXPECT_FLOAT_EQ(c.AllowedTestStress(), 276);
    EXPECT_TRUE(c.TestPassed());
    // weight = (1224^2 - 1200^2) x 3.1415926 x 0.25 x 1000 x 7850e-9 = 358.677 kg
    EXPECT_NEAR(c.Weight, 358.677f, 0.01);
    EXPECT_EQ(+r.cylinder.CalculatedThickness, 0) << "only the entry writes back";
}

TEST(CylinderInternal, CheckFailsAndReferenceDesignLeftOut) {
    cylfixture::Installation in;
    cylfixture::Records r;
    // pc 50.2: d = 500 (e^(50.2/210) - 1) = 135.02 > de = 60 - 2.3 = 57.7; the reference design
    // rounds above the 60 mm of the tables and is left out
    r.general.DesignPressure = 50;
    r.cylinder.NominalThickness = 60;
    GeneralCylinder c;
    ASSERT_EQ(c.Calculate(&r.cylinder, &r.general), 0);
    EXPECT_NEAR(c.Thickness.CalculatedThickness, 135.02f, 0.01);
    EXPECT_FALSE(c.ThicknessPassed());
    EXPECT_TRUE(c.ReferenceThickness.RoundFailed);
    EXPECT_EQ(gbk::ToUtf8(in.Listing()).find(u8"【提示】"), std::string::npos);
    // a design of the same fails with its message
    cylfixture::Records d;
    d.general.DesignPressure = 50;
    GeneralCylinder design;
    try {
        design.Calculate(&d.cylinder, &d.general);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(gbk::ToUtf8(e.Message()), u8"内压圆筒设计计算时，圆整后名义厚度超出材料厚度上限 !");
    }
}

TEST(CylinderInternal, ThicknessFormulas) {
    GeneralCylinder c;
    // (5-1): 500 x (e^(2/200) - 1) = 5.02508
    EXPECT_NEAR(c.CalculateThickness(2, 1000, 200), 5.02508f, 1e-4);
    EXPECT_NEAR(c.CalculateThickness(150, 1000, 200), 500 * (std::exp(0.75) - 1), 1e-3) << "no limit for (5-1)";
    c.FormulaChoice = 1;
    // (5-2) at pc = 0.4 Smt: 80 x 1000 / (400 - 80) = 250
    EXPECT_FLOAT_EQ(c.CalculateThickness(80, 1000, 200), 250);
    EXPECT_EQ(Thrown(c, 80.01f, 1000, 200), u8"内压圆筒计算时，pc > 0.4 Smt，请修改配置文件重新选择厚度计算公式！");
    EXPECT_EQ(Thrown(c, 1, 1000, 0), u8"材料设计温度下许用应力 <= 0.0 MPa!");
    c.FormulaChoice = 0;
    EXPECT_EQ(Thrown(c, 1, 1000, -5), u8"材料设计温度下许用应力 <= 0.0 MPa!");
}

TEST(CylinderInternal, WeightAndPressureTest) {
    cylfixture::Installation in;
    GeneralCylinder c;
    c.Material.Kind = 1;
    gbk::SetField(c.Material.Name, "Q345R");
    c.InnerDiameter = 1000;
    c.Thickness.NominalThickness = 10;
    c.Length = 1000;
    c.CalculateWeight();
    // (1020^2 - 1000^2) x 3.1415926 x 0.25 x 1000 x 7850e-9 = 249.081 kg
    EXPECT_EQ(c.Material.Density, 7850);
    EXPECT_NEAR(c.Weight, 249.081f, 0.005);
    EXPECT_NEAR(c.InnerVolume, 785398150.0f, 100);

    // external pressure: pT = 1.1 x |-0.5| without the stress ratio; sigmaT by (5-1) with de 7.7:
    // 0.55 / ln(1.0154) = 35.9886
    c.DesignPressure = -0.5f;
    c.DesignTemperature = 100;
    c.TestKind = 2;
    c.Thickness.EffectiveThickness = 7.7f;
    c.PressureTest();
    EXPECT_FLOAT_EQ(c.TestPressure, 0.55f);
    EXPECT_NEAR(c.TestStress, 35.9886f, 1e-3);
    EXPECT_EQ(c.Material.YieldStrength20, 345);
    EXPECT_TRUE(c.TestPassed());

    // no effective thickness: the test never passes, whatever the stress came out as
    for (float de : {0.0f, -1.0f}) {
        c.Thickness.EffectiveThickness = de;
        c.PressureTest();
        EXPECT_FALSE(c.TestPassed()) << de;
    }
}

// A stress that rises with thickness (150 MPa to 16 mm, 250 MPa above; C1 0, not in the plan):
// pc 5, C2 2: 500 (e^(5/150) - 1) = 16.95 -> 18.95 rounds to 20, where the stress is 250;
// 500 (e^(5/250) - 1) = 10.10 -> 12.10 rounds to 14, where it is 150 again, and so on.
TEST(CylinderInternal, DesignThatSwingsBetweenBands) {
    cylfixture::Installation in;
    cylfixture::Records r;
    r.general.DesignPressure = 5;
    r.cylinder.LiquidHeadPressure = 0;
    gbk::SetField(r.cylinder.MaterialName, "Q245R");
    GeneralCylinder design;
    try {
        design.Calculate(&r.cylinder, &r.general);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(gbk::ToUtf8(e.Message()), u8"内压圆筒设计计算时，许用应力与名义厚度的迭代不收敛 !");
    }
    // as the hint of a check the check is listed first, with the reason in place of the
    // reference thickness, and then the same exception ends the cylinder
    r.cylinder.NominalThickness = 20;
    r.cylinder.AllowableStressT = 250;
    GeneralCylinder check;
    try {
        check.Calculate(&r.cylinder, &r.general);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(gbk::ToUtf8(e.Message()), u8"内压圆筒设计计算时，许用应力与名义厚度的迭代不收敛 !");
    }
    EXPECT_FALSE(check.ReferenceThickness.RoundFailed);
    const std::string listing = gbk::ToUtf8(in.Listing());
    EXPECT_NE(listing.find(u8"内压圆筒校核("), std::string::npos);
    EXPECT_NE(listing.find(u8"\n@【提示】\n$  参考厚度无法计算：内压圆筒设计计算时，许用应力与名义厚度的迭代不收敛 !\n"),
              std::string::npos);
}
