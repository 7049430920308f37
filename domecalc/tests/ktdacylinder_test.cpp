// The cylinder adapter: inputs into the shell library's cylinder, design or check by δn, and the
// thickness chain it hands back.
#include <gtest/gtest.h>
#include <cmath>
#include "headfixture.h"
#include "ktdacylinder.h"

namespace {

// TS1 (not in the tables: δmin 3, whole millimetres), [σ]t 189, [σ] 189, ReL 345, C1 0.3
// given, C2 1, p 1.6.
KtDaCylinder Adapter(float Di, float nominal) {
    KtDaCylinder c;
    c.DesignPressure = 1.6f;
    c.CalculationPressure = 1.6f;
    c.DesignTemperature = 100;
    c.InnerDiameter = Di;
    c.Length = 800;
    c.TestKind = 1;
    c.Thickness.NominalThickness = nominal;
    c.Thickness.C1 = 0.3f;
    c.Thickness.C2 = 1;
    c.Material.Name = "TS1";
    c.Material.Kind = 1;
    c.Material.MillUndertoleranceGiven = true;
    c.Material.AllowableStress = 189;
    c.Material.AllowableStress20 = 189;
    c.Material.YieldStrength20 = 345;
    c.Material.Standard = 1;
    return c;
}

}  // namespace

TEST(KtDaCylinder, DesignAndCheckHandBackTheRequiredThickness) {
    headfixture::Installation fx;
    struct Case {
        float Di, nominal;
        int mode;
        float delta, dn;
    } cases[] = {
        // δ = Di/2·(e^(pc/[σ]t) − 1) = 500·(e^(1.6/189) − 1) = 4.2508; 4.2508 + 1 + 0.3 → 6
        {1000, 0, 0, 4.2508f, 6},
        // a check of 12 mm: the adapter keeps the nominal thickness δ needs, not the given one
        {1000, 12, 1, 4.2508f, 6},
        // 250·(e^(1.6/189) − 1) = 2.1254 < δmin 3; 3 + 1 + 0.3 → 5
        {500, 0, 0, 2.1254f, 5},
    };
    for (const Case& k : cases) {
        KtDaCylinder c = Adapter(k.Di, k.nominal);
        c.Cylinder.HasExtraLoad = true;  // whatever it held: the adapter passes no extra load
        c.Calculate();
        EXPECT_EQ(c.Cylinder.CalculationMode, k.mode) << k.Di << " " << k.nominal;
        EXPECT_FALSE(c.Cylinder.HasExtraLoad);
        EXPECT_NEAR(c.Thickness.CalculatedThickness, k.delta, 1e-3) << k.Di;
        EXPECT_FLOAT_EQ(c.Thickness.NominalThickness, k.dn) << k.Di << " " << k.nominal;
        EXPECT_FLOAT_EQ(c.Thickness.EffectiveThickness, k.dn - 1.3f) << k.Di;
        EXPECT_FLOAT_EQ(c.Thickness.C1, 0.3f);
    }
}

TEST(KtDaCylinder, TransferDataFillsTheCylinder) {
    KtDaCylinder c = Adapter(1000, 10);
    c.LiquidPressure = 0.05f;
    c.TestPressure = 2.2f;
    c.TestKind = 2;
    c.Material.Standard = 2;
    c.TransferData();
    const GeneralCylinder& g = c.Cylinder;
    EXPECT_FLOAT_EQ(g.DesignPressure, 1.6f);
    EXPECT_FLOAT_EQ(g.CalculationPressure, 1.6f);
    EXPECT_FLOAT_EQ(g.LiquidPressure, 0.05f);
    EXPECT_FLOAT_EQ(g.DesignTemperature, 100);
    EXPECT_FLOAT_EQ(g.InnerDiameter, 1000);
    EXPECT_FLOAT_EQ(g.TestPressure, 2.2f);
    EXPECT_EQ(g.TestKind, 2);
    EXPECT_FLOAT_EQ(g.Length, 800);
    EXPECT_FLOAT_EQ(g.Thickness.NominalThickness, 10);
    EXPECT_FLOAT_EQ(g.Thickness.C1, 0.3f);
    EXPECT_FLOAT_EQ(g.Thickness.C2, 1);
    EXPECT_TRUE(g.Thickness.C1Given);
    EXPECT_STREQ(g.Material.Name, "TS1");
    EXPECT_EQ(g.Material.Kind, 1);
    EXPECT_EQ(g.Material.Standard, 2);
    EXPECT_FLOAT_EQ(g.Material.AllowableStress, 189);
    EXPECT_FLOAT_EQ(g.Material.AllowableStress20, 189);
    EXPECT_FLOAT_EQ(g.Material.YieldStrength20, 345);
    EXPECT_EQ(g.CalculationMode, 1);
}
