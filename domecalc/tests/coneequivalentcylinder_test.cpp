// A cone segment under external pressure as an equivalent cylinder: its length by the knuckles
// of the segment and the allowable compressive stresses at its two ends, worked out by hand.
#include <gtest/gtest.h>
#include <cstring>
#include "conefixture.h"
#include "ktdaconicalshell.h"

// TS1 on chart CH1 (E 2e5, and Ett = E up to A = 1e-3: η = 1), ReLt 250; δe 2.7, δn 4, the
// equivalent cylinder's length 500; FS = 2.0 for σ ≤ 0.55·250 = 137.5, else 2.407 − 0.741·σ/250.
// Local, A = 0.4·δe/D: D 2000: A 5.4e-4, σ = 108, /2.0 = 54;
//   D 1500: A 7.2e-4, σ = 144, FS 1.980184, 72.7205.
// Axial, Mx = 500/√(D·δe/2), C = 3.13/Mx^0.42 (Mx < 15), Cx = min(409·C/(389 + D/δe), 0.9),
//   A = Cx·δe/D, σ = E·A: D 2000: Mx 9.622504, C 1.209382, Cx 0.437832, A 5.91074e-4,
//   σ 118.2147, /2.0 = 59.1074; D 1500: Mx 11.111111, C 1.138482, Cx 0.492972, A 8.87349e-4,
//   σ 177.4698, FS 1.880979, 94.3497.
TEST(ConeEquivalentCylinder, LocalAndAxialAllowablesAtBothEnds) {
    conefixture::Installation fx;
    KtDaConicalShell s;
    s.DesignTemperature = 100;
    s.LargeEndOuterDiameter = 2000;
    s.SmallEndOuterDiameter = 1500;
    s.ExternalThickness.NominalThickness = 4;
    s.ExternalThickness.EffectiveThickness = 2.7f;
    GeneralMaterial& m = s.EquivalentCylinder.Material;
    std::strcpy(m.Name, "TS1");
    m.Kind = 1;
    m.YieldStrength = 250;
    m.YieldStrength20 = 300;
    s.EquivalentCylinder.ExternalPressure.CalculationLength = 500;
    s.GetEndAllowableStresses();
    EXPECT_NEAR(s.LargeEndAllowableStress, 54.0f, 1e-3);
    EXPECT_NEAR(s.SmallEndAllowableStress, 72.7205f, 1e-3);
    EXPECT_NEAR(s.LargeEndAllowableAxialStress, 59.1074f, 1e-3);
    EXPECT_NEAR(s.SmallEndAllowableAxialStress, 94.3497f, 1e-3);
}

// α 30°, L 200, rL 50, rS 40: L/cos α = 230.9401; tan α·rL = 28.8675, tan α·rS = 23.0940.
TEST(ConeEquivalentCylinder, LengthByTheKnucklesOfTheSegment) {
    const struct {
        int kind;
        float Le;
    } cases[] = {{1, 230.9401f}, {2, 259.8076f}, {3, 254.0341f}, {4, 282.9016f}, {5, 282.9016f}};
    for (const auto& c : cases) {
        KtDaConicalShell s;
        s.ConeKind = c.kind;
        s.HalfApexAngle = 30;
        s.AxialLength = 200;
        s.LargeEndKnuckleOuterRadius = 50;
        s.SmallEndKnuckleRadius = 40;
        EXPECT_NEAR(s.GetEquivalentLength(), c.Le, 1e-3) << c.kind;
    }
}
