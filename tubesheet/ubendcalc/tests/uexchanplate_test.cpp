// The U-tube plate analysis on the worked exchanger and on the edge cases of its rules.
#include <gtest/gtest.h>
#include <cmath>
#include "generalexception.h"
#include "ubendfixture.h"
#include "sheetdriver.h"
#include "uexchantubesheet.h"

namespace {

// Loads the worked exchanger into an object.
struct Worked : ubendfixture::LoadedTest<UexchanTubeSheet> {};

// Worked case, type b, δn = 50:
//   a = π·(25 − 2.5)·2.5 = 176.715; δ = 50 − 0 − max(0, 2) − max(4, 2) = 44; R = 400
//   βs = (3·0.91)^¼/√(400·10) = 1.285406/63.2456 = 0.0203241; βh = 1.285406/√4800 = 0.0185533
//   Ds = 1.91e5·1000/10.92 = 1.749084e7; Dh = 1.91e5·1728/10.92 = 3.022418e7
//   Kf = 2·(0.0203241·1.749084e7 + 0.0185533·3.022418e7)/400² = 11.4530
//   At = 200·32²·1.732 + 12000 = 366713.6; Rt = 0.5·√(4·At/π) = 341.656; ρt = 0.854139
//   D = 1.91e5·44³/10.92 = 1.48994e9
TEST_F(Worked, IntermediateValues) {
    s.UTubeSheetCheck();
    EXPECT_NEAR(s.TubeMetalArea, 176.715, 1e-3);
    EXPECT_FLOAT_EQ(s.EffectiveThickness, 44);
    EXPECT_FLOAT_EQ(s.CalculationRadius, 400);
    EXPECT_NEAR(s.ShellCylinderConstant, 0.0203241, 1e-7);
    EXPECT_NEAR(s.ChannelCylinderConstant, 0.0185533, 1e-7);
    EXPECT_NEAR(s.Kf, 11.4530, 1e-3);
    EXPECT_NEAR(s.PerforatedArea, 366714, 1);
    EXPECT_NEAR(s.PerforatedRadius, 341.656, 1e-3);
    EXPECT_NEAR(s.RadiusRatio, 0.854139, 1e-6);
    EXPECT_NEAR(s.TubeSheetRigidity / 1e9, 1.48994, 1e-5);
    // k1 = A/(0.7 + 1.3·ρt²), A = 0.91·(1 − ρt²) = 0.246103 ... k8 as the rim formulas give them
    const double k[] = {0.149298, 0.135919, 0.144067, 0.144067, 1.00787, 0.961677, 15.4015, 14.7531};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(s.RimCoefficients[i], k[i], 2e-5 * k[i]) << "k" << i + 1;
}

// Case 0 (p = 1.0): Mt 2094.68, MR 9245.12, θt 0.00551063, θR 0.00504513;
// σ at r = 0: −6·2094.68/(0.4·44²) + 3/8·3.3·(1/0.4)·(341.656/44)² = −16.2294 + 186.533 = 170.304;
// at Rt: σr = −16.2294, σθ = −16.2294 + 0.75·0.7·2.5·60.294 = 62.906;
// at R: σr = −6·9245.12/44² = −28.6522, σθ = 44.4034; σt = −π·625/4/176.715 − 0 = −2.7778.
// Case 1 (p = −1.6): MR −14792.2, centre 272.49 > 1.5·150 = 225 fails on both faces;
// σt = 1.6·2.7778 − 1.6 = 2.8444. Case 2 (p = −0.6): equivalent stresses 102.18, 47.48, 43.83.
TEST_F(Worked, LoadCases) {
    s.UTubeSheetCheck();
    EXPECT_NEAR(s.MomentRt[0], 2094.68, 0.02);
    EXPECT_NEAR(s.MomentR[0], 9245.12, 0.1);
    EXPECT_NEAR(s.SlopeRt[0], 0.00551063, 1e-7);
    EXPECT_NEAR(s.SlopeR[0], 0.00504513, 1e-7);
    const float(&c0)[2][6] = s.PressureStresses[0];
    const double tube0[] = {170.304, 170.304, -16.2294, 62.906, -28.6522, 44.4034};
    for (int j = 0; j < 6; ++j) {
        EXPECT_NEAR(c0[0][j], tube0[j], 2e-3) << j;
        EXPECT_FLOAT_EQ(c0[1][j], -c0[0][j]) << j;
    }
    EXPECT_NEAR(s.TubeAxialStress[0], -2.7778, 1e-4);
    EXPECT_EQ(s.TubeSideFailCount[0] + s.ShellSideFailCount[0], 0);

    EXPECT_NEAR(s.MomentR[1], -14792.2, 0.2);
    EXPECT_NEAR(s.CentreEquivalentStress[1][0], 272.49, 0.01);
    EXPECT_EQ(s.CentreVerdict[1][0], 1);
    EXPECT_EQ(s.CentreVerdict[1][1], 1);
    EXPECT_NEAR(s.TubeAxialStress[1], 2.8444, 1e-4);

    EXPECT_NEAR(s.CentreEquivalentStress[2][0], 102.18, 0.01);
    EXPECT_NEAR(s.PerforatedEdgeEquivalentStress[2][0], 47.48, 0.01);
    EXPECT_NEAR(s.OuterEdgeEquivalentStress[2][0], 43.83, 0.01);
    // welded joint: [q] = 0.5·min(150, 130) = 65 whatever the record holds
    EXPECT_FLOAT_EQ(s.AllowablePullOutForce, 65);
}

// The design on the fixture table ([σ]t 150, Ep 1.91e5 at every thickness): 57 mm passes with
// the centre stress of case 1 at 220.93 ≤ 225, 56 mm gives 227.46 > 225.
TEST_F(Worked, ReferenceDesign) {
    s.UTubeSheetDesign();
    EXPECT_FLOAT_EQ(s.NominalThickness, 57);
    EXPECT_NEAR(s.CentreEquivalentStress[1][0], 220.93, 0.01);
    UexchanTubeSheet at56;
    at56.GetInputData(&data);
    at56.NominalThickness = 56;
    at56.UTubeSheetCheck();
    EXPECT_NEAR(at56.CentreEquivalentStress[1][0], 227.46, 0.01);
}

// The start of the design with an entered C1: expanded joints with a hazardous medium give
// δmin = do = 25; C = max(4, 2) + max(0, 2) = 6; the forging rounds up to whole millimetres, so
// the start is ⌈25 + 0.5 + 6⌉ = 32 and δe = 32 - 0.5 - 6 = 25.5 ≥ δmin (without C1 in the start:
// ⌈31⌉ = 31, δe = 24.5 < 25). A trial that passes at once ends the loop at the start.
TEST_F(Worked, EnteredC1CountsInTheStartThickness) {
    s.TubeJoint = 1;
    s.Medium = 2;
    s.NegativeToleranceGiven = true;
    s.NegativeTolerance = 0.5f;
    ASSERT_FLOAT_EQ(s.daltpMin(), 25);
    sheetcommon::RunDesignLoop(s, s.daltpMin(), 1, [&] { s.EffectiveThickness = s.daltpEff(); });
    EXPECT_FLOAT_EQ(s.NominalThickness, 32);
    EXPECT_FLOAT_EQ(s.EffectiveThickness, 25.5f);
}

TEST_F(Worked, DesignLoopLimitsAndMaterials) {
    // a grade the tables lack leaves [σ]t at the material's stored 0
    gbk::SetField(s.TubeSheetMaterialName, "NOSUCH");
    try {
        s.UTubeSheetDesign();
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), gbk::FromUtf8(u8"管板材料不在材料表中，不能设计管板厚度 !"));
    }
    // stresses that are never finite: 500 trials, then the message
    UexchanTubeSheet nan;
    nan.GetInputData(&data);
    nan.StrengthWeakeningFactor = std::nanf("");
    try {
        nan.UTubeSheetDesign();
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), gbk::FromUtf8(u8"在500mm范围内未找到满足强度的管板厚度 !"));
    }
}

TEST_F(Worked, LayoutAsLargeAsThePlate) {
    // Rt = R: 200·S²·1.732 + Ad = π·400² exactly is hard to hit in floats; take Ad for ρt > 1 and
    // set the ratio equal through R
    s.PassPartitionArea = 600000;
    s.EffectiveThickness = 44;
    s.CalculationRadius = 400;
    try {
        s.SolveEquationsP(0);
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), gbk::FromUtf8(u8"管板布管区面积大于管板面积，请检查管束和管板输入数据 !"));
    }
    s.PassPartitionArea = 12000;
    s.SolveEquationsP(0);
    s.CalculationRadius = s.PerforatedRadius;
    try {
        s.SolveEquationsP(0);
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), gbk::FromUtf8(u8"管板布管区面积等于管板面积，请检查管束和管板输入数据 !"));
    }
}

TEST(UTubeRules, MinimumThickness) {
    struct Case { int joint; int medium; float d; float expected; } cases[] = {
        {1, 1, 25, 18.75f}, {2, 1, 25.4f, 17.78f}, {1, 1, 50, 32.5f}, {2, 2, 25.4f, 25.4f}, {3, 1, 25, 12}, {4, 2, 19, 12},
        {5, 1, 25, 0}, {0, 1, 25, 0},
    };
    for (const Case& c : cases) {
        UexchanTubeSheet s;
        s.TubeJoint = c.joint;
        s.Medium = c.medium;
        s.TubeOuterDiameter = c.d;
        EXPECT_FLOAT_EQ(s.daltpMin(), c.expected) << c.joint << " " << c.d;
    }
}

// Expansion length in a design: (δn 40, l 30) → lmin 37; (60, 30) → 50; (20, 25) → 17 by l > δn;
// in a check the length stays as entered.
TEST(UTubeRules, ExpansionLength) {
    struct Case { int mode; float dn, l, expected; } cases[] = {
        {0, 40, 30, 37}, {0, 60, 30, 50}, {0, 20, 25, 17}, {1, 40, 30, 30},
    };
    for (const Case& c : cases) {
        UexchanTubeSheet s;
        s.TubeJoint = 1;
        s.RunMode = c.mode;
        s.NominalThickness = c.dn;
        s.TubeJointLength = c.l;
        s.TubeOuterDiameter = 25;
        s.TubeMetalArea = 144.51f;
        s.AllowablePullOutForce = 4;
        s.CheckPOForce(0);
        EXPECT_FLOAT_EQ(s.TubeJointLength, c.expected) << c.dn << " " << c.l;
    }
}

// Welded joint: [q] = 0.5·min(120, 100) = 50; inner-bore welding forms no pull-out stress and
// judges the axial stress against min([σ]t, [σ]t_t)·φ = 100·0.8 = 80.
TEST(UTubeRules, WeldedJoints) {
    UexchanTubeSheet s;
    s.TubeJoint = 3;
    s.AllowableStressDesign = 120;
    s.TubeAllowableStressDesign = 100;
    s.AllowablePullOutForce = 7;
    s.TubeOuterDiameter = 25;
    s.TubeMetalArea = 144.51f;
    s.TubeJointLength = 3;
    s.ShellSideDesignPressure = 1;
    s.CheckTubeStress(0);
    s.CheckPOForce(0);
    EXPECT_FLOAT_EQ(s.AllowablePullOutForce, 50);
    // σt = −π·625/4/144.51 = −3.397; q = −3.397·144.51/(π·25·3) < 0 passes
    EXPECT_NEAR(s.TubeAxialStress[0], -3.397, 1e-3);
    EXPECT_EQ(s.PullOutVerdict[0], 0);

    UexchanTubeSheet bore;
    bore.TubeJoint = 5;
    bore.AllowableStressDesign = 120;
    bore.TubeAllowableStressDesign = 100;
    bore.TubeWeldJointFactor = 0.8f;
    bore.TubeOuterDiameter = 25;
    bore.TubeMetalArea = 144.51f;
    bore.TubeSideDesignPressure = 1;
    bore.CheckTubeStress(1);
    bore.CheckPOForce(1);
    EXPECT_FLOAT_EQ(bore.TubeAxialAllowable[1], 80);
    EXPECT_NEAR(bore.TubeAxialStress[1], 2.397, 1e-3);
    EXPECT_EQ(bore.PullOutStress[1], 0);
}

// Type e1, case 0: Mf0 = Mm/(π·Di) = 3.1416e6/(π·1000) = 1000.0023; a zero rim moment leaves the total
// stresses equal to the pressure stresses.
TEST(UTubeRules, FlangeMoment) {
    UexchanTubeSheet s;
    s.ConnectionType = 5;
    s.ExchangerDiameter = 1000;
    s.BoltUpMoment = 3.1416e6f;
    s.CalMf0(0);
    EXPECT_NEAR(s.FlangeMoment[0], 1000.0023, 1e-3);

    ubendfixture::Installation fx;
    DataPackage data;
    TubeSheet& t = ubendfixture::WorkedExchanger(data);
    ubendfixture::ChannelFlange(data, t);
    UexchanTubeSheet e;
    e.GetInputData(&data);
    e.BoltUpMoment = 0;
    e.OperatingMoment = 0;
    e.UTubeSheetCheck();
    // with Mm = Mp = 0: Mf0 of case 0 is 0, so its flange-moment system is zero
    EXPECT_EQ(e.FlangeMoment[0], 0);
    for (int face = 0; face < 2; ++face)
        for (int j = 0; j < 6; ++j) EXPECT_FLOAT_EQ(e.TotalStresses[0][face][j], e.PressureStresses[0][face][j]);
}

}  // namespace
