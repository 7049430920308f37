// The floating-head tubesheets: Kelvin functions, the worked floating head, the rim moments and
// the edge cases of the scans, the buckling allowable and the expansion length.
#include <gtest/gtest.h>
#include <cmath>
#include "fexchantubesheet.h"
#include "floatfixture.h"
#include "generalexception.h"
#include "sheetmath.h"

namespace {

// Published values of ber, bei and their derivatives; f1..f4 at ν = 0.3 from them:
// f1(1) = ber(1) − 0.7·bei′(1) = 0.9843818 − 0.3481776 = 0.6362042, f2(1) = bei(1) + 0.7·ber′(1)
// = 0.2495660 − 0.0437120 = 0.2058540, f3(1) = 0.3·ber(1) + 0.7·bei′(1) = 0.6434921,
// f4(1) = 0.3·bei(1) − 0.7·ber′(1) = 0.1185818; at 0 both f1 and f3 are (1 + ν)/2 = 0.65.
TEST(Kelvin, PublishedValues) {
    FexchanTubeSheet s;
    s.TubeSheetPoissonRatio = 0.3f;
    EXPECT_NEAR(s.ber(1), 0.9843817812, 1e-10);
    EXPECT_NEAR(s.bei(1), 0.2495660400, 1e-10);
    EXPECT_NEAR(s.ber_prime(1), -0.0624457522, 1e-10);
    EXPECT_NEAR(s.bei_prime(1), 0.4973965115, 1e-10);
    EXPECT_NEAR(s.ber(10), 138.8404659, 1e-6);
    EXPECT_NEAR(s.bei(10), 56.37045855, 1e-6);
    const double f[] = {0.6362042232, 0.2058540135, 0.6434920924, 0.1185818385};
    EXPECT_NEAR(s.f1(1), f[0], 2e-8);
    EXPECT_NEAR(s.f2(1), f[1], 2e-8);
    EXPECT_NEAR(s.f3(1), f[2], 2e-8);
    EXPECT_NEAR(s.f4(1), f[3], 2e-8);
    EXPECT_NEAR(s.f1(0), 0.65, 1e-7);
    EXPECT_NEAR(s.f3(0), 0.65, 1e-7);
    EXPECT_EQ(s.f2(0), 0);
    EXPECT_EQ(s.x_bei_prime(0), 0.5);
    EXPECT_NEAR(s.x_ber_prime(0.01), s.ber_prime(0.01) / 0.01, 1e-12);
    EXPECT_EQ(s.factorial(0), 1);
    EXPECT_EQ(s.factorial(-3), 1);
}

struct Worked : ubendfixture::LoadedTest<FexchanTubeSheet, floatfixture::FloatingHeadTest> {};

// a = π·2·23 = 144.513; At = 500·0.866·32² + 0 = 443392; kw = 2·1.9e5·500·144.513/(6000·443392)
// = 10.3210; Rt = √(At/π) = 375.681; ρt = 375.681/520 = 0.722463; ρtF = 375.681/500 = 0.751362;
// D = 54³·1.9e5/(0.91·12) = 2.73976e9; K = √(√(6·0.91/π)·(751.362/54)·√(500·1.9e5·144.513/
// (1.9e5·0.4·6000·54))) = 3.70089 = Rt·(kw/(η·D))^¼ = 375.681·(10.3210/1.09590e9)^¼.
TEST_F(Worked, GeometryAndUnknowns) {
    s.TubeSheetCheck();
    EXPECT_NEAR(s.TubeMetalArea, 144.513, 1e-3);
    EXPECT_NEAR(s.PerforatedArea, 443392, 1);
    EXPECT_NEAR(s.FoundationCoefficient, 10.3210, 1e-4);
    EXPECT_NEAR(s.PerforatedRadius, 375.681, 1e-3);
    EXPECT_NEAR(s.RadiusRatio, 0.722463, 1e-6);
    EXPECT_NEAR(s.FloatingRadiusRatio, 0.751362, 1e-6);
    EXPECT_NEAR(s.TubeReinforcementFactor, 3.70089, 1e-5);
    EXPECT_NEAR(s.PerforatedRadius * std::pow(s.FoundationCoefficient / (0.4 * s.TubeSheetRigidity), 0.25), 3.70089, 1e-5);
    EXPECT_NEAR(s.TubeSheetRigidity / 1e9, 2.73976, 1e-5);
    const double x[] = {-24994.0, 0, 0.00554787, 0.00569383, -21690.3, 0, 0.00467669, 0.00478368, 0.191189, -0.0766775, -2.31894e-6};
    const float* got[] = {s.FixedMomentRt, s.FixedMomentR, s.FixedSlopeRt, s.FixedSlopeR, s.FloatingMomentRt, s.FloatingMomentR,
                          s.FloatingSlopeRt, s.FloatingSlopeR, s.PerforatedA, s.PerforatedB, s.PerforatedC};
    for (int j = 0; j < 11; ++j) EXPECT_NEAR(got[j][0], x[j], std::fabs(x[j]) * 5e-5 + 1e-9) << "x" << j;
}

// Maxima of case 0 and 1 (all perforated maxima at r = 316, the rim maxima at Rt), the tube
// stresses of case 0 with Q = 500·144.513/(443392 − 500·π·625/4) = 0.365015, and the verdicts:
// case 1 fails at the fixed perforated region, 249.018 > 1.5·150 = 225.
TEST_F(Worked, StressesAndTubes) {
    s.TubeSheetCheck();
    EXPECT_NEAR(s.FixedPerforatedEquivalentStress[0][0], 155.636, 1e-3);
    EXPECT_NEAR(s.FixedPerforatedHoopStress[0][0], 115.612, 1e-3);
    EXPECT_FLOAT_EQ(s.FixedPerforatedStressPosition[0][0], 316);
    EXPECT_NEAR(s.FloatingPerforatedEquivalentStress[0][0], 138.642, 1e-3);
    EXPECT_NEAR(s.FixedPerforatedEquivalentStress[0][1], 249.018, 2e-3);
    EXPECT_NEAR(s.FloatingPerforatedEquivalentStress[0][1], 221.826, 1e-3);
    EXPECT_NEAR(s.FixedRimEquivalentStress[0][0], 91.1858, 1e-3);
    EXPECT_NEAR(s.FixedRimRadialStress[0][0], 51.428, 1e-3);
    EXPECT_NEAR(s.FloatingRimEquivalentStress[0][0], 77.2503, 1e-3);
    EXPECT_NEAR(s.FloatingRimRadialStress[0][0], 44.630, 1e-3);
    EXPECT_FLOAT_EQ(s.FixedRimStressPosition[0][0], s.PerforatedRadius);
    EXPECT_NEAR(s.FixedRimEquivalentStress[0][1], 145.897, 1e-3);
    EXPECT_NEAR(s.FloatingRimEquivalentStress[0][1], 123.600, 1e-3);
    // Mθ at R after the scan: the U-tube plate's edge formula 12·Mt·ρt²/(1 − ρt²) − … with Mt = x0, MR = x1 = 0
    EXPECT_NEAR(s.FixedRimHoopMoment[0], -27299.5, 0.1);
    EXPECT_NEAR(s.FixedRimRadialMoment[0], 0, 1e-2);
    EXPECT_NEAR(s.FloatingRimRadialMoment[0], 0, 1e-2);
    EXPECT_NEAR(s.TubeTensileStress[0], 14.848, 1e-3);
    EXPECT_NEAR(s.TubeCompressiveStress[0], -29.163, 1e-3);
    EXPECT_EQ(s.FixedPerforatedVerdict[0][1], 1);
    EXPECT_EQ(s.FixedPerforatedVerdict[1][1], 1);
    EXPECT_EQ(s.TubeSideFailCount[0] + s.ShellSideFailCount[0], 0);
}

// On a fixture table with [σ]t 150 and Ep 1.9e5 at every thickness the design ends
// at 63 mm; a check at 62 fails in case 1 with the fixed perforated region at 230.90.
TEST_F(Worked, ReferenceDesign) {
    fx.inst.Write("data/EMA.db", ubendfixture::Table(materialtext::TableKind::Curves, "1 20 190 500 190\n"));
    s.TubeSheetDesign();
    EXPECT_FLOAT_EQ(s.NominalThickness, 63);
    EXPECT_NEAR(s.FixedPerforatedEquivalentStress[0][1], 222.59, 0.01);
    FexchanTubeSheet at62;
    at62.GetInputData(&data);
    at62.NominalThickness = 62;
    at62.TubeSheetCheck();
    EXPECT_NEAR(at62.FixedPerforatedEquivalentStress[0][1], 230.90, 0.01);
}

// The rim moments meet the edge conditions that the plate equations impose, for both rims and
// every case, here and on the packed head (whose floating edge carries KfF > 0):
// Mr(Rt) = M1, Mr(Ro) = M2, Mθ(Rt) = ν·M1 − D(1 − ν²)·θt/Rt, Mθ(Ro) = ν·M2 − D(1 − ν²)·θo/Ro.
TEST_F(Worked, RimMomentsMeetTheEdges) {
    DataPackage packedData;
    floatfixture::WorkedPackedHead(packedData);
    FloatingHeadTubeSheet packed(FloatingHeadTubeSheet::FloatingEdge::ChannelCylinder);
    packed.GetInputData(&packedData);
    for (FloatingHeadTubeSheet* t : {static_cast<FloatingHeadTubeSheet*>(&s), &packed}) {
        t->TubeSheetCheck();
        const double nu = 0.3, D = t->TubeSheetRigidity, Rt = t->PerforatedRadius;
        for (int i = 0; i < 3; ++i) {
            const double p = sheetcommon::CasePressure(i, t->ShellSideDesignPressure, t->TubeSideDesignPressure);
            for (bool floating : {false, true}) {
                const double Ro = floating ? t->FloatingRadius : t->CalculationRadius;
                const double M1 = floating ? t->FloatingMomentRt[i] : t->FixedMomentRt[i];
                const double M2 = floating ? t->FloatingMomentR[i] : t->FixedMomentR[i];
                const double th1 = floating ? t->FloatingSlopeRt[i] : t->FixedSlopeRt[i];
                const double th2 = floating ? t->FloatingSlopeR[i] : t->FixedSlopeR[i];
                const double tol = 1e-5 * std::fabs(p) * Ro * Ro;
                double mr = 0, mt = 0;
                t->RimMoments(floating, i, t->PerforatedRadius, &mr, &mt);
                EXPECT_NEAR(mr, M1, tol) << i << floating;
                EXPECT_NEAR(mt, nu * M1 - D * (1 - nu * nu) * th1 / Rt, tol) << i << floating;
                t->RimMoments(floating, i, static_cast<float>(Ro), &mr, &mt);
                EXPECT_NEAR(mr, M2, tol) << i << floating;
                EXPECT_NEAR(mt, nu * M2 - D * (1 - nu * nu) * th2 / Ro, tol) << i << floating;
            }
        }
    }
    // the packed head: βF = (3·0.91)^¼/√(500·10) = 0.0181784, KfF = 2·βF·DF/RF² with
    // DF = 1.9e5·1000/10.92 = 1.73993e7: 2·0.0181784·1.73993e7/250000 = 2.53033
    EXPECT_NEAR(packed.FloatingChannelConstant, 0.0181784, 1e-7);
    EXPECT_NEAR(packed.KfF, 2.53033, 1e-5);
    EXPECT_NEAR(packed.FloatingMomentR[0], 2684.42, 0.02);
    double mr = 0, mt = 0;
    packed.RimMoments(true, 0, packed.FloatingRadius, &mr, &mt);
    EXPECT_NEAR(mr, 2684.42, 0.02);
}

TEST_F(Worked, ZeroPressureAndFreeEdges) {
    data.General[0]->DesignPressure = 0;  // case 0 carries no load
    FexchanTubeSheet z;
    z.GetInputData(&data);
    z.TubeSheetCheck();
    for (const float* v : {z.FixedMomentRt, z.FixedSlopeRt, z.FloatingMomentRt, z.PerforatedA, z.PerforatedB, z.PerforatedC})
        EXPECT_EQ(v[0], 0);
    EXPECT_EQ(z.FixedPerforatedEquivalentStress[0][0], 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(z.FloatingMomentR[i], 0);  // the floating head's edge
        EXPECT_EQ(z.FixedMomentR[i], 0);     // type a: Kf = 0
    }
}

TEST_F(Worked, LayoutLargerThanEitherPlate) {
    struct Case { float dg, floatingDiameter; const char* message; } cases[] = {
        {700, 700, u8"固定端管板布管区面积大于管板面积，请检查管束和管板输入数据 !"},  // fixed side first
        {1040, 700, u8"浮动端管板布管区面积大于管板面积，请检查管束和管板输入数据 !"},
    };
    for (const Case& c : cases) {
        data.Flange[0]->GasketLoadDiameter = c.dg;
        ts->FloatingOuterDiameter = c.floatingDiameter;
        FexchanTubeSheet t;
        t.GetInputData(&data);
        try {
            t.TubeSheetCheck();
            ADD_FAILURE() << c.message;
        } catch (const GeneralException& e) {
            EXPECT_EQ(gbk::ToUtf8(e.Message()), c.message);
        }
    }
    // a layout as large as either plate
    data.Flange[0]->GasketLoadDiameter = 1040;
    ts->FloatingOuterDiameter = 1000;
    for (bool floating : {false, true}) {
        FexchanTubeSheet t;
        t.GetInputData(&data);
        t.TubeSheetCheck();
        (floating ? t.FloatingRadius : t.CalculationRadius) = t.PerforatedRadius;
        try {
            t.SolveEquations(0);
            ADD_FAILURE() << floating;
        } catch (const GeneralException& e) {
            EXPECT_EQ(gbk::ToUtf8(e.Message()), floating ? u8"浮动端管板布管区面积等于管板面积，请检查管束和管板输入数据 !"
                                                         : u8"固定端管板布管区面积等于管板面积，请检查管束和管板输入数据 !");
        }
    }
    // a tube bundle so stiff that K passes 60
    FexchanTubeSheet stiff;
    stiff.GetInputData(&data);
    stiff.FloatingRadius = 500;
    stiff.CalculationRadius = 520;
    stiff.TubeEffectiveLength = 0.01f;
    stiff.EffectiveThickness = 54;
    try {
        stiff.SolveEquations(0);
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(gbk::ToUtf8(e.Message()), u8"管子加强系数K过大，请检查管束和管板输入数据 !");
    }
}

TEST(FloatingRules, ScanPoints) {
    using V = std::vector<float>;
    EXPECT_EQ(sheetcommon::PerforatedScanPoints(3), (V{0, 1, 2, 3}));
    const V p = sheetcommon::PerforatedScanPoints(600.4f);
    EXPECT_EQ(p.size(), 602u);
    EXPECT_FLOAT_EQ(p[600], 600);
    EXPECT_FLOAT_EQ(p.back(), 600.4f);
    EXPECT_EQ(sheetcommon::RimScanPoints(600.4f, 603.2f), (V{600.4f, 601, 602, 603, 603.2f}));
    EXPECT_EQ(sheetcommon::RimScanPoints(602.5f, 602.8f), (V{602.5f, 602.8f}));
    EXPECT_EQ(sheetcommon::RimScanPoints(602.8f, 602.8f), (V{602.8f}));
    // a rim or layout beyond the 1 mm scans' reach (a damaged gasket diameter of 1e15 mm) stops
    // the calculation instead of searching part of it
    EXPECT_THROW(sheetcommon::RimScanPoints(375.7f, 5e14f), GeneralException);
    EXPECT_THROW(sheetcommon::PerforatedScanPoints(1e9f), GeneralException);
    EXPECT_THROW(sheetcommon::PerforatedScanPoints(std::nanf("")), GeneralException);
}

// i = 0.25·√(21² + 25²) = 8.16; for do 25, t 2.5: 0.25·√(20² + 25²) = 8.00391. λ = Cr takes the
// Euler branch: Cr = π·√(2·2e5/200) = 140.496, lcr = Cr·i, [σ]cr = 2/3·2e5·(π/Cr)² = 66.667 = ReLt/3.
TEST(FloatingRules, BucklingAllowable) {
    FexchanTubeSheet s;
    s.TubeOuterDiameter = 25;
    s.TubeThickness = 2.5f;
    s.TubeElasticModulus = 2e5f;
    s.TubeYieldStrengthDesign = 200;
    s.TubeBucklingLength = 1000;
    s.AllowCompressiveStress();
    EXPECT_NEAR(s.TubeGyrationRadius, 8.00391, 1e-5);
    EXPECT_NEAR(s.CriticalSlenderness, 140.496, 1e-3);
    s.TubeBucklingLength = s.CriticalSlenderness * s.TubeGyrationRadius;
    EXPECT_NEAR(s.AllowCompressiveStress(), 200.0 / 3, 1e-3);
    s.TubeBucklingLength = 0;  // λ = 0: 2/3·ReLt
    EXPECT_NEAR(s.AllowCompressiveStress(), 400.0 / 3, 1e-3);
}

// In a design the expansion length rises to min(δn − 3, 50) and stays there for the next trials:
// from l 10, δn 30 gives 27, then δn 60 gives 50.
TEST(FloatingRules, ExpansionLengthKeptAcrossTrials) {
    FexchanTubeSheet s;
    s.TubeJoint = 1;
    s.TubeJointLength = 10;
    s.TubeOuterDiameter = 25;
    s.TubeMetalArea = 144.5f;
    s.AllowablePullOutForce = 4;
    s.NominalThickness = 30;
    s.CheckPOForce(0);
    EXPECT_FLOAT_EQ(s.TubeJointLength, 27);
    s.NominalThickness = 60;
    s.CheckPOForce(1);
    EXPECT_FLOAT_EQ(s.TubeJointLength, 50);
    s.RunMode = 1;
    s.TubeJointLength = 10;
    s.CheckPOForce(0);
    EXPECT_FLOAT_EQ(s.TubeJointLength, 10);
}

}  // namespace
