// Flat covers: the coefficient and thickness of the plain types, the bolted chain that governs
// in a design and a check, and the allowed deflection of a channel cover by its diameter.
#include <gtest/gtest.h>
#include <string>
#include "flatcoverfixture.h"
#include "ktdaflathead.h"

using flatcoverfixture::BoltedCover;

TEST(FlatCoverTypes, CoefficientAndThicknessByTypeAndState) {
    // Dc 1000, pc -1 (|pc| taken), [σ]t 150, [σ] 170
    struct Case {
        int type, state;
        float K0, K1, delta;
    } cases[] = {
        {4, 1, 0, 0.3f, 44.7214f},   // 1000·√(0.3/150)
        {5, 0, 0, 0.3f, 0},          // K0 = 0 before tightening
        {5, 2, 0, 0.3f, 44.7214f},   // the larger of 0 and 44.7214
        {15, 1, 0, 0, 0},            // no formula
        {0, 2, 0, 0, 0},
    };
    for (const Case& k : cases) {
        KtDaFlatHead f;
        f.CoverType = k.type;
        f.CalculationDiameter = 1000;
        f.CalculationPressure = -1;
        f.Material.AllowableStress = 150;
        f.Material.AllowableStress20 = 170;
        KtDaThickness none;
        const std::array<float, 2> K = f.CalculateCoefficient(none, none);
        EXPECT_FLOAT_EQ(K[0], k.K0) << k.type;
        EXPECT_FLOAT_EQ(K[1], k.K1) << k.type;
        EXPECT_NEAR(f.CalculateThickness(f.Material, k.state, K), k.delta, 1e-3) << k.type << " " << k.state;
    }
    // a bolted type with given K (0.25, 0.4), Dc 600: state 0 takes [σ], state 1 [σ]t
    KtDaFlatHead f;
    f.CoverType = 2;
    f.CalculationDiameter = 600;
    f.CalculationPressure = 1;
    f.Material.AllowableStress = 150;
    f.Material.AllowableStress20 = 170;
    // 600·√(0.25/170) = 23.0089; 600·√(0.4/150) = 30.9839
    EXPECT_NEAR(f.CalculateThickness(f.Material, 0, {0.25f, 0.4f}), 23.0089f, 1e-3);
    EXPECT_NEAR(f.CalculateThickness(f.Material, 1, {0.25f, 0.4f}), 30.9839f, 1e-3);
    EXPECT_NEAR(f.CalculateThickness(f.Material, 2, {0.25f, 0.4f}), 30.9839f, 1e-3);
}

// The bolted cover of the fixture with a higher seating stress y. Common to every row:
// b = 2.53·√10 = 8.000562, DG = 623.998875, LG = 38.000562, Ab = 6764.5638,
// Wp = π/4·DG² + 2π·DG·b·2 = 368549.71, K1 = 0.3 + 1.78·Wp·LG/DG³ = 0.402602,
// δ1 = DG·√(K1/150) = 32.32779 → 34. Fa = π·DG·b·y, Am = max(Fa/196, Wp/170),
// W = (Am + Ab)/2·196, K0 = 1.78·W·LG/DG³, δ0 = DG·√(K0/170):
//   y 127: Fa 1991855.9, Am 10162.530, W 1658855.2, K0 0.461814, δ0 32.52317 → 34
//   y 140: Fa 2195746.7, Am 11202.789, W 1760800.6, K0 0.490195, δ0 33.50763 → 35
TEST(FlatCoverTypes, BoltedChainThatGoverns) {
    struct Case {
        float y, nominal;
        float delta, dn, reference;
    } cases[] = {
        // both chains round to 34: the operating chain is kept; its δ is that of both states
        // at the plate kept, max(32.52317, 32.32779), as the report's row max(δ0, δ1) shows it
        {127, 0, 32.52317f, 34, 0},
        // the pre-tightening chain is thicker
        {140, 0, 33.50763f, 35, 0},
        // checks of 40: δ = max(δ0, δ1); the reference takes the greater δn, the second when equal
        {127, 40, 32.52317f, 40, 34},
        {140, 40, 33.50763f, 40, 35},
    };
    for (const Case& k : cases) {
        headfixture::Installation fx;
        DataPackage data;
        Head& h = BoltedCover(data, 0, 1, k.nominal);
        data.Flange[0]->GasketSeatingStress = k.y;
        KtDaFlatHeadCalc calc;
        calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
        const KtDaFlatHead& f = calc.FlatHead;
        EXPECT_NEAR(h.CalculatedThickness, k.delta, 1e-3) << k.y << " " << k.nominal;
        EXPECT_FLOAT_EQ(h.NominalThickness, k.dn) << k.y << " " << k.nominal;
        EXPECT_FLOAT_EQ(f.Thickness.EffectiveThickness, k.dn - 1.3f);
        if (k.reference > 0) {
            EXPECT_FLOAT_EQ(f.SecondThickness.NominalThickness, k.reference) << k.y;
            // y 127: the equal chains give the operating one
            if (k.y == 127) {
                EXPECT_NEAR(f.SecondThickness.CalculatedThickness, 32.32779f, 1e-3);
            }
        }
    }
}

// The channel cover of the fixture's hand case (partition 10 mm, 500 mm², groove 4, E 2e5):
// plate δ1 = 32.33896 (rounded with the groove → 37); the rule's numerator
// 0.0435·DG⁴ + 0.5·(6764.5638·170)·LG·DG = 2.0229438e10 (= the deflection's numerator, as
// 0.25·(Db − DG) = 0.5·LG); δ = ∛(2.0229438e10/(2e5·[y])), δn = ⌈δ + max(1.3, 4)⌉, δe = δn − 4.
TEST(FlatCoverTypes, ChannelCoverDeflectionByDiameter) {
    struct Case {
        float Di, nominal;
        float allowed, delta, dn, deflection;
    } cases[] = {
        // [y] = 0.00125·1200 = 1.5: δ 40.70248 → 45, δe 41, y = N/(2e5·41³) = 1.467582
        {1200, 0, 1.5f, 40.70248f, 45, 1.467582f},
        // [y] = min(0.00125·2400, 2.0) = 2.0: δ 36.98066 → 41, δe 37, y = 1.996865
        {2400, 0, 2.0f, 36.98066f, 41, 1.996865f},
        // a check of 60: δ rises to the rule's 36.98066, the reference to 41,
        // y at δe 56: 2.0229438e10/(2e5·56³) = 0.575960
        {2400, 60, 2.0f, 36.98066f, 60, 0.575960f},
    };
    for (const Case& k : cases) {
        headfixture::Installation fx;
        DataPackage data;
        Head& h = BoltedCover(data, 0, 1, k.nominal);
        h.Property = 2;
        h.ElasticModulusT = 2e5f;
        data.General[0]->InnerDiameter = k.Di;
        Flange& fl = *data.Flange[0];
        fl.PassPartitionPresent = 1;
        fl.PartitionGrooveDepth = 4;
        fl.PartitionThickness = 10;
        fl.PartitionContactArea = 500;
        KtDaFlatHeadCalc calc;
        calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
        const KtDaFlatHead& f = calc.FlatHead;
        EXPECT_FLOAT_EQ(f.AllowedDeflection, k.allowed) << k.Di;
        EXPECT_NEAR(f.ChannelThickness.CalculatedThickness, k.delta, 1e-3) << k.Di;
        EXPECT_NEAR(f.PlateThickness.CalculatedThickness, 32.33896f, 1e-3) << k.Di;
        EXPECT_FLOAT_EQ(h.NominalThickness, k.dn) << k.Di;
        EXPECT_NEAR(h.CalculatedThickness, k.delta, 1e-3) << k.Di;
        EXPECT_NEAR(f.Deflection, k.deflection, 1e-5) << k.Di;
        EXPECT_TRUE(f.DeflectionPasses());
        if (k.nominal > 0) {
            EXPECT_FLOAT_EQ(f.SecondThickness.NominalThickness, 41);
        }
    }
}

// The ribbed cover of the fixture checked: δ = 0.55·400·√(1.6/150) = 22.722 in both rows, the
// ribs need W_req = 245760. δn 25 (δe 23.7 ≥ 22.722) fails on the ribs alone (W 244483); δn 26
// (δe 24.7, W 247174) passes. The reference design gives 26 either way.
TEST(FlatCoverTypes, RibbedCoverCheckedWithItsRibs) {
    const struct {
        float nominal, W;
        const char* verdict;
    } cases[] = {{25, 244483, "不合格"}, {26, 247174, "合格"}};
    for (const auto& k : cases) {
        headfixture::Installation fx;
        DataPackage data;
        Head& h = flatcoverfixture::RibbedCover(data, 0, k.nominal);
        KtDaFlatHeadCalc calc;
        calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
        KtDaFlatHead& f = calc.FlatHead;
        EXPECT_NEAR(h.CalculatedThickness, 22.722f, 1e-3);
        EXPECT_FLOAT_EQ(h.NominalThickness, k.nominal);
        EXPECT_TRUE(f.CoverPasses());
        // the rib values are those of the checked plate, not of the reference design
        EXPECT_NEAR(f.RibSectionModulus, k.W, 2);
        EXPECT_FLOAT_EQ(f.SecondThickness.NominalThickness, 26);
        const std::string listing = fx.inst.Read("tem/m02");
        EXPECT_NE(listing.find(std::string("  [平盖]   应力校核:  ") + k.verdict + "\n"), std::string::npos) << k.nominal;
    }
}
