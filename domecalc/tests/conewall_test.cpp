// The cone under internal pressure: wall, design and check, end cylinders, junctions, the
// governing thickness, the test and the mass, worked out by hand from the formulas.
#include <gtest/gtest.h>
#include <cmath>
#include "conefixture.h"
#include "ktdaconicalshellcalc.h"

namespace {

struct Cone : ::testing::Test {
    conefixture::Installation fx;
    DataPackage data;
    KtDaConicalShellCalc calc;

    // One kind-1 segment, α 30°, p 1.6, D_L 1000, D_S 500.
    Head& HandCone(float nominal) { return conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {nominal}); }
    int Run() { return calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]); }
    KtDaConicalShell& Segment(int i = 0) { return calc.Set().Segments[i]; }
};

// L = 250/tan 30° = 433.013; slant √(250² + 433.013²) = 500 ≥ 5√(1000·7) = 418.33: case 1.
// δ = 1.6·1000/(2·189 − 1.6)/cos 30° = 4.9084; 4.9084 + 1 + 0.3 → δn 7, δe 5.7.
// pT = 1.25·1.6·189/189 = 2.0; σT = 2·1000/(2·5.7·cos 30°) + 0.5·2 = 203.58 ≤ 0.9·345 = 310.5.
// Mass: outer diameters 1000 + 14/cos 30° = 1016.166 and 516.166; V = π/(24 tan 30°)·(D1³ − D2³);
// (9.11765e8 − 8.75e8)·0.226725·7850e-9 = 65.43 kg.
// End cylinders: 500(e^(1.6/189) − 1) = 4.2508 → δn 6; 250(e^(1.6/189) − 1) = 2.1254 < δmin 3 → 5.
TEST_F(Cone, DesignOfOneSegmentByHand) {
    HandCone(0);
    EXPECT_EQ(Run(), 0);
    KtDaConicalShell& s = Segment();
    EXPECT_NEAR(s.AxialLength, 433.013f, 1e-3);
    EXPECT_EQ(s.ShortConeCase, 1);
    EXPECT_EQ(s.Position, 3);
    EXPECT_EQ(s.ModeText, "设计");
    EXPECT_NEAR(s.Thickness.CalculatedThickness, 4.9084f, 1e-3);
    EXPECT_FLOAT_EQ(s.Thickness.NominalThickness, 7);
    EXPECT_FLOAT_EQ(s.Thickness.EffectiveThickness, 5.7f);
    EXPECT_FLOAT_EQ(s.TestPressure, 2.0f);
    EXPECT_NEAR(s.TestStress, 203.58f, 1e-2);
    EXPECT_FLOAT_EQ(s.AllowedTestStress(), 310.5f);
    EXPECT_TRUE(s.TestPassed());
    EXPECT_NEAR(s.CalculateWeight(), 65.43f, 1e-2);
    EXPECT_NEAR(s.LargeEndCylinder.Thickness.CalculatedThickness, 4.2508f, 1e-3);
    EXPECT_FLOAT_EQ(s.LargeEndCylinder.Thickness.NominalThickness, 6);
    EXPECT_NEAR(s.SmallEndCylinder.Thickness.CalculatedThickness, 2.1254f, 1e-3);
    EXPECT_FLOAT_EQ(s.SmallEndCylinder.Thickness.NominalThickness, 5);
    EXPECT_NEAR(data.Head[0]->ConeSegmentCalculatedThickness[0], 4.9084f, 1e-3);
}

// A check of 10 mm: δe = 10 − 1.3 = 8.7 ≥ 4.9084 passes; σT = 2·1000/(2·8.7·cos 30°) + 1 = 133.72;
// the reference design gives 7; mass with 20/cos 30° = 23.094: (9.27761e8 − 8.75e8)·0.226725·7850e-9
// = 93.90 kg (the formula with 2t·cos α would give 70.16).
TEST_F(Cone, CheckOfOneSegmentByHand) {
    HandCone(10);
    Run();
    KtDaConicalShell& s = Segment();
    EXPECT_EQ(s.ModeText, "校核");
    EXPECT_FLOAT_EQ(s.Thickness.NominalThickness, 10);
    EXPECT_FLOAT_EQ(s.Thickness.EffectiveThickness, 8.7f);
    // the slant length 500 lies at the limit 5√(1000·10) = 500: the wall or the large-end
    // junction (6.3762) governs, and 8.7 covers both
    EXPECT_LE(s.Thickness.CalculatedThickness, 6.3763f);
    EXPECT_TRUE(s.WallPassed());
    EXPECT_NEAR(s.TestStress, 133.72f, 1e-2);
    EXPECT_FLOAT_EQ(s.SecondThickness.NominalThickness, 7);
    EXPECT_FALSE(s.RoundFailed);
    EXPECT_NEAR(s.CalculateWeight(), 93.90f, 1e-2);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("  [锥壳]   应力校核:  合格\n"), std::string::npos);
    EXPECT_NE(listing.find("$  参考厚度 = 7 mm\n"), std::string::npos);
}

// The large end: pc/[σ]t = 1.6/189 = 0.008466 < 0.01 (the chart's limit at 30°) needs
// reinforcement; Q = 1.5: δr = 1.5·1.6·1000/376.4 = 6.3762; 6.3762 + 1.3 → δn 8, δe 6.7; lengths
// 2√(0.5·1000·8/cos 30°) = 135.92 on the cone and 2√(0.5·1000·8) = 126.49 on the cylinder. The
// small end: 0.008466 ≥ 0.004 needs none; its chain is the wall's.
TEST_F(Cone, JunctionReinforcementByHand) {
    HandCone(0);
    Run();
    KtDaConicalShell& s = Segment();
    EXPECT_TRUE(s.LargeEndNeedsReinforcement);
    EXPECT_FLOAT_EQ(s.LargeEndQ, 1.5f);
    EXPECT_NEAR(s.LargeEndJunctionThickness.CalculatedThickness, 6.3762f, 1e-3);
    EXPECT_FLOAT_EQ(s.LargeEndJunctionThickness.NominalThickness, 8);
    EXPECT_FLOAT_EQ(s.LargeEndJunctionThickness.EffectiveThickness, 6.7f);
    EXPECT_FLOAT_EQ(s.LargeEndCylinder.JunctionThickness.NominalThickness, 8);
    EXPECT_NEAR(s.LargeEndConeReinforcementLength, 135.92f, 1e-2);
    EXPECT_NEAR(s.LargeEndCylinder.ReinforcementLength, 126.49f, 1e-2);
    EXPECT_FALSE(s.SmallEndNeedsReinforcement);
    EXPECT_FLOAT_EQ(s.SmallEndJunctionThickness.NominalThickness, s.Thickness.NominalThickness);
}

// Junction stresses, α 30°, pc 1, δe 10, ν 0.3: K = (3·0.91)^¼ = 1.285407.
// D 1000: R = 505, a = 505, √(R/t) = 7.1063, √c = 0.930605:
//   A = (1/c − (1 − √c)(0.85)/√c − K/2·√(R/t)·tan α·√c/(√c + 1))·a/t = −9.0773,
//   B = 25.4683, SIV = 117.082.
// D 500 (small end): A = SII = 50.8606, B = 12.8829.
TEST_F(Cone, JunctionStressesByHand) {
    KtDaConicalShell s;
    s.HalfApexAngle = 30;
    s.CalculationPressure = 1;
    s.LargeEndInnerDiameter = 1000;
    s.SmallEndInnerDiameter = 500;
    s.LargeEndJunctionThickness.EffectiveThickness = 10;
    s.SmallEndJunctionThickness.EffectiveThickness = 10;
    s.LargeEndStresses();
    s.SmallEndStresses();
    EXPECT_NEAR(s.LargeEndStressA, -9.0773f, 1e-3);
    EXPECT_NEAR(s.LargeEndStressB, 25.4683f, 1e-3);
    EXPECT_NEAR(s.LargeEndSIV, 117.082f, 1e-2);
    EXPECT_NEAR(s.SmallEndStressA, 50.8606f, 1e-3);
    EXPECT_FLOAT_EQ(s.SmallEndSII, s.SmallEndStressA);
    EXPECT_NEAR(s.SmallEndStressB, 12.8829f, 1e-3);
}

// An axial force F = 2e6 N at the large end, Smt 189, 3·Smt = 567, YL = ((1 − √c)(0.85)/c + 0.5)/
// (2.1/(2K) + K/2) = 0.38924, KL = XL/(1 − √(t/R)·YL) with XL = F/(πR²·1.6):
//   δ 6.3762, δe 6.7, R 503.35: SIV 354.913, KL 1.6443, (1 + KL)·SIV = 938.49 > 567
//   δ 7.3762, δe 7.7: 284.531 · 2.6465 = 753.02;  δ 8.3762, δe 8.7: 234.168 · 2.6485 = 620.19
//   δ 9.3762, δn 11, δe 9.7, R 504.85: SIV 196.720, KL 1.6501, 521.34 ≤ 567: three steps.
TEST_F(Cone, AxialForceThickensTheJunctionByWholeMillimetres) {
    Head& h = HandCone(0);
    h.LargeEndAxialForce = 2e6f;
    Run();
    KtDaConicalShell& s = Segment();
    const KtDaThickness& j = s.LargeEndJunctionThickness;
    EXPECT_NEAR(j.CalculatedThickness, 9.3762f, 1e-3);
    EXPECT_FLOAT_EQ(j.NominalThickness, 11);
    EXPECT_FLOAT_EQ(j.EffectiveThickness, 9.7f);
    EXPECT_NEAR(s.LargeEndSIV, 196.720f, 1e-2);
    EXPECT_NEAR(s.KL, 1.6501f, 1e-3);
    EXPECT_NEAR((1 + s.KL) * s.LargeEndSIV, 521.34f, 0.05);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("@【锥壳与圆筒大端连接处受轴向力时的计算】\n  (1+KL)SIV = 521.3"), std::string::npos);
    EXPECT_NE(listing.find("  3Smt = 567 MPa\n$  校核结论 :  合格 \n"), std::string::npos);
}

// An eccentric cone is calculated with the larger of its half-apex angles: α 20°, α2 30° give
// the wall of 30°, 1.6·1000/376.4/cos 30° = 4.9084 (at 20° it would be 4.5234).
TEST_F(Cone, EccentricConeTakesTheLargerAngle) {
    Head& h = conefixture::ConeOnCylinder(data, 0, 10, 1.6f, 20, 1000, 500, {10});
    h.ConeHalfAngle2 = 30;
    Run();
    EXPECT_FLOAT_EQ(Segment().HalfApexAngle, 30);
    EXPECT_NEAR(Segment().Thickness.CalculatedThickness, 4.9084f, 1e-3);
    EXPECT_FLOAT_EQ(calc.HalfApexAngle, 20);  // the input check sees both as entered
}

}  // namespace
