// The small-end junction of a cone under an axial force, worked out by hand from the formulas.
#include <gtest/gtest.h>
#include <string>
#include "conefixture.h"
#include "ktdaconicalshellcalc.h"

// One kind-1 segment, α 30°, p 1.6, D_L 1000, D_S 500 (the wall of the fixture: δ 4.9084, δn 7,
// δe 5.7); the small end needs no reinforcement, so its junction starts as the wall's chain.
// F = 5e5 N, k = 1.1, Smt 189: k·Smt = 207.9. With c = cos 30°, √c = 0.930605, ν 0.3,
// K = 1.285407: Ys = (1/c − (1 − √c)·0.85/√c)/(√c·tan α·(K/2)/(√c + 1)) = 6.101387,
// R = (500 + δe)/2, Xs = F/(π·R²·1.6), Ks = Xs/(√(δe/R)·Ys + 1), SII = A of the small end:
//   δe 5.7, R 252.85: SII 162.0087, Xs 1.555873, Ks 0.812008, (1 + Ks)·SII = 293.56 > 207.9
//   δ 5.9084, δn 8, δe 6.7, R 253.35: SII 132.5706, Ks 0.777897, 235.70 > 207.9
//   δ 6.9084, δn 9, δe 7.7, R 253.85: SII 111.7364, Ks 0.748381, 195.358 ≤ 207.9: two steps.
TEST(ConeJunctions, SmallEndAxialForceThickensTheJunction) {
    conefixture::Installation fx;
    DataPackage data;
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {0});
    h.SmallEndAxialForce = 5e5f;
    h.LoadCombinationFactor = 1.1f;
    KtDaConicalShellCalc calc;
    EXPECT_EQ(calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]), 0);
    const KtDaConicalShell& s = calc.Set().Segments[0];
    EXPECT_FALSE(s.SmallEndNeedsReinforcement);
    const KtDaThickness& j = s.SmallEndJunctionThickness;
    EXPECT_NEAR(j.CalculatedThickness, 6.9084f, 1e-3);
    EXPECT_FLOAT_EQ(j.NominalThickness, 9);
    EXPECT_FLOAT_EQ(j.EffectiveThickness, 7.7f);
    EXPECT_NEAR(s.Ys, 6.101387f, 1e-4);
    EXPECT_NEAR(s.Ks, 0.748381f, 1e-4);
    EXPECT_NEAR(s.SmallEndSII, 111.7364f, 1e-2);
    EXPECT_NEAR((1 + s.Ks) * s.SmallEndSII, 195.358f, 0.02);
    // the wall itself keeps its own chain (kind 1, short-cone case 1)
    EXPECT_FLOAT_EQ(s.Thickness.NominalThickness, 7);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("@【锥壳与圆筒小端连接处受轴向力时的计算】\n  (1+Ks)SII = 195.3"), std::string::npos) << listing;
    EXPECT_NE(listing.find("  k*Smt = 207.9 MPa"), std::string::npos);
}
