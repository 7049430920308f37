// Cone geometry and the tables of the cone calculation: lengths by kind, end-cylinder lengths,
// segment kinds, the short-cone limit, the governing thickness, the rounding guard and the
// chart lookups.
#include <gtest/gtest.h>
#include <cmath>
#include "conefixture.h"
#include "generalexception.h"
#include "ktdaconicalshellcalc.h"

namespace {

// D_L 1000, D_S 500, α 30° (1 − cos α = 0.133975, tan α = 0.577350, sin α = 0.5), R = 110
// (outer), r = 50, h_L 20, h_S 15, every segment δn 10.
KtDaConicalShellSet Set(int kind, int segments = 1) {
    KtDaConicalShellSet s;
    s.ConeKind = kind;
    s.HalfApexAngle = 30;
    s.LargeEndInnerDiameter = 1000;
    s.SmallEndInnerDiameter = 500;
    s.LargeEndKnuckleOuterRadius = 110;
    s.SmallEndKnuckleRadius = 50;
    s.LargeEndStraightHeight = 20;
    s.SmallEndKnuckleHeight = 15;
    s.Segments.assign(segments, KtDaConicalShell());
    for (KtDaConicalShell& k : s.Segments) k.Thickness.NominalThickness = 10;
    return s;
}

TEST(ConeGeometry, LengthsByKind) {
    struct Case {
        int kind;
        float cone, total, segment;
    } cases[] = {
        // 250/tan α
        {1, 433.013f, 433.013f, 433.013f},
        // (500 − c(110 − 10) − 250)/tan α − 0.5·10; + 0.5·110 + 20; segment: total − (55 − 20)
        {2, 404.808f, 479.808f, 444.808f},
        // (500 − (c(50 + 10) + 250))/tan α + 0.5·10; + 0.5·50 + 15; segment: total − (25 − 15)
        {3, 424.090f, 464.090f, 454.090f},
        // both knuckles: 228.564/tan α; + 75 + 40; segment: total − 35 − 10
        {4, 395.885f, 510.885f, 465.885f},
    };
    for (const Case& c : cases) {
        KtDaConicalShellSet s = Set(c.kind);
        EXPECT_NEAR(s.GetConeLength(), c.cone, 2e-3) << c.kind;
        EXPECT_NEAR(s.GetTotalLength(), c.total, 2e-3) << c.kind;
        s.SetSegmentLengths();
        EXPECT_NEAR(s.Segments[0].AxialLength, c.segment, 2e-3) << c.kind;
    }
}

TEST(ConeGeometry, SegmentsSplitAtTheirEndsAndDiametersFollow) {
    KtDaConicalShellSet s = Set(1, 3);
    s.LargeEndCylinder.InnerDiameter = 1000;
    s.LargeEndCylinder.Thickness.NominalThickness = 8;
    s.SmallEndCylinder.InnerDiameter = 500;
    s.SmallEndCylinder.Thickness.NominalThickness = 6;
    s.Segments[0].EndPosition = 100;
    s.Segments[1].EndPosition = 250;
    s.SetSegmentLengths();
    EXPECT_FLOAT_EQ(s.Segments[0].AxialLength, 100);
    EXPECT_FLOAT_EQ(s.Segments[1].AxialLength, 150);
    EXPECT_NEAR(s.Segments[2].AxialLength, 183.013f, 2e-3);  // 433.013 − 250
    s.SetSegmentDiameters();
    // d2 = d1 − 2·tan α·L; o2 = d2 + 2·10/cos 30° = d2 + 23.094
    EXPECT_FLOAT_EQ(s.Segments[0].LargeEndOuterDiameter, 1016);
    EXPECT_NEAR(s.Segments[0].SmallEndInnerDiameter, 884.530f, 1e-2);
    EXPECT_NEAR(s.Segments[0].SmallEndOuterDiameter, 907.624f, 1e-2);
    EXPECT_NEAR(s.Segments[1].LargeEndInnerDiameter, 884.530f, 1e-2);
    EXPECT_NEAR(s.Segments[1].SmallEndInnerDiameter, 711.325f, 1e-2);
    EXPECT_FLOAT_EQ(s.Segments[2].SmallEndInnerDiameter, 500);
    EXPECT_FLOAT_EQ(s.Segments[2].SmallEndOuterDiameter, 512);
    // a segment end behind the next one gives a length that is not positive
    s.Segments[1].EndPosition = 100;
    try {
        s.SetSegmentLengths();
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "第2段锥壳的轴向长度<=0，不合理!");
    }
}

TEST(ConeGeometry, EndCylinderLengthsByTheSupportLines) {
    // L_c = 433.013, sin α·r = 25, sin α·R = 55, L1 = 800, L2 = 600
    struct Case {
        bool large, small;
        float L1, L2;
    } cases[] = {
        {true, false, 800, 1058.013f},   // X = 433.013 + 25 + 600
        {false, true, 1288.013f, 600},   // X = 433.013 + 55 + 800
        {false, false, 1913.013f, 1913.013f},
        {true, true, 800, 600},
    };
    for (const Case& c : cases) {
        KtDaConicalShellSet s = Set(1);
        s.LargeEndSupportLine = c.large;
        s.SmallEndSupportLine = c.small;
        s.LargeEndExternalCylinder.Length = 800;
        s.SmallEndExternalCylinder.Length = 600;
        s.SetEndCylinderLengths();
        EXPECT_NEAR(s.LargeEndExternalCylinder.ExternalPressure.CalculationLength, c.L1, 2e-3) << c.large << c.small;
        EXPECT_NEAR(s.SmallEndExternalCylinder.ExternalPressure.CalculationLength, c.L2, 2e-3) << c.large << c.small;
    }
}

TEST(ConeGeometry, SegmentKindsPositionsAndTheRatioLimit) {
    conefixture::Installation fx;
    DataPackage data;
    Head& h = conefixture::ConeOnCylinder(data, 0, 9, 1.6f, 30, 1000, 500, {0, 10});
    h.ConeSegmentAxialLength[0] = 200;
    h.ConeSegmentAxialLength[1] = 999;  // the last length follows from the whole cone
    h.ConeLargeEndKnuckleRadius = 100;
    h.ConeSmallEndKnuckleRadius = 50;
    KtDaConicalShellCalc calc;
    calc.GetInputData(data.Head[0], data.Cylinder[0], data.General[0]);
    const auto& segs = calc.Set().Segments;
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].ConeKind, 2);
    EXPECT_EQ(segs[1].ConeKind, 3);
    EXPECT_EQ(segs[0].Position, 1);
    EXPECT_EQ(segs[1].Position, 2);
    // segment 1 at 0 designs the whole set: segment 2's 10 mm is replaced, so it is a design too
    EXPECT_EQ(segs[0].ModeText, "设计");
    EXPECT_EQ(segs[1].ModeText, "设计");
    EXPECT_FLOAT_EQ(segs[1].EnteredNominalThickness, 10);
    EXPECT_FLOAT_EQ(segs[0].EndPosition, 200);
    EXPECT_FLOAT_EQ(segs[0].LargeEndKnuckleOuterRadius, 100);  // knuckle radius + segment 1's δn 0
    // segment 1 given checks the whole set, segment 2 with 0 included
    h.ConeSegmentNominalThickness[0] = 10;
    h.ConeSegmentNominalThickness[1] = 0;
    KtDaConicalShellCalc checked;
    checked.GetInputData(data.Head[0], data.Cylinder[0], data.General[0]);
    EXPECT_EQ(checked.Set().Segments[0].ModeText, "校核");
    EXPECT_EQ(checked.Set().Segments[1].ModeText, "校核");
    // limits 1.2, 1.25, 1.3, 1.35 at 45 … 60°: 47.5° halfway
    EXPECT_NEAR(calc.GetDiameterRatioLimit(47.5f), 1.225f, 1e-6);
    EXPECT_NEAR(calc.GetDiameterRatioLimit(60), 1.35f, 1e-6);
}

TEST(ConeGeometry, ShortConeCases) {
    conefixture::Installation fx;
    struct Case {
        float alpha, DS, nominal;
        int expected;
    } cases[] = {
        {30, 500, 7, 1},     // slant 500 ≥ 5√(1000·7) = 418.33
        {30, 900, 10, 2},    // slant 100 < 500, α < 45°
        {50, 850, 10, 3},    // slant 116.7 < 500, 1000/850 = 1.176 ≤ 1.25
        {50, 780, 10, 0},    // 1000/780 = 1.282 > 1.25: no case
        {65, 850, 10, 0},    // beyond 60°
    };
    for (const Case& c : cases) {
        DataPackage data;
        conefixture::ConeOnCylinder(data, 0, 6, 1.6f, c.alpha, 1000, c.DS, {c.nominal});
        KtDaConicalShellCalc calc;
        calc.GetInputData(data.Head[0], data.Cylinder[0], data.General[0]);
        EXPECT_EQ(calc.Set().Segments[0].ShortConeCase, c.expected) << c.alpha << " " << c.DS;
    }
}

// δ = 5, junctions δL = 7 and δS = 6 (δn 9 and 8 for the copies). Position 3, pc/[σ]t =
// 1.6/189: the large end needs reinforcement (0.008466 < 0.01), the small end does not.
TEST(ConeGeometry, GoverningThicknessTables) {
    conefixture::Installation fx;
    struct Case {
        int kind, shortCase;
        float wall, check, designNominal;
    } cases[] = {
        // a thicker wall governs where the junctions do: never thinner than the wall formula
        {4, 0, 9, 9, 5},
        {1, 3, 9, 9, 5},
        {4, 0, 5, 7, 9},
        {3, 0, 5, 6, 8},
        {2, 0, 5, 7, 9},
        {1, 3, 5, 7, 9},
        {1, 2, 5, 7, 9},  // only the large end needs reinforcement
        {1, 1, 5, 5, 5},
        {5, 0, 5, 5, 5},
    };
    for (const Case& c : cases) {
        KtDaConicalShell s;
        s.Position = 3;
        s.ConeKind = c.kind;
        s.ShortConeCase = c.shortCase;
        s.HalfApexAngle = 30;
        s.CalculationPressure = 1.6f;
        s.Material.AllowableStress = 189;
        s.Thickness.CalculatedThickness = c.wall;
        s.Thickness.NominalThickness = 5;
        s.LargeEndJunctionThickness.CalculatedThickness = 7;
        s.LargeEndJunctionThickness.NominalThickness = 9;
        s.SmallEndJunctionThickness.CalculatedThickness = 6;
        s.SmallEndJunctionThickness.NominalThickness = 8;
        KtDaConicalShell d = s;
        s.CombineCheckResults();
        EXPECT_FLOAT_EQ(s.Thickness.CalculatedThickness, c.check) << c.kind << "/" << c.shortCase;
        EXPECT_FLOAT_EQ(s.Thickness.NominalThickness, 5);
        d.CombineDesignResults();
        EXPECT_FLOAT_EQ(d.Thickness.NominalThickness, c.designNominal) << c.kind << "/" << c.shortCase;
    }
}

TEST(ConeGeometry, RoundingGuard) {
    KtDaConicalShell s;
    s.SegmentNumber = 2;
    EXPECT_FALSE(s.CheckRoundedThickness(0, "设计计算"));
    EXPECT_FALSE(s.CheckRoundedThickness(-1e-7f, "设计计算"));  // within the tolerance
    try {
        s.CheckRoundedThickness(-1, "设计计算");
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "第2段锥壳设计计算时，圆整后名义厚度超出材料厚度上限 !");
    }
    s.SuppressRoundError = true;
    EXPECT_TRUE(s.CheckRoundedThickness(-1, "设计计算"));
    EXPECT_TRUE(s.RoundFailed);
}

// The wall formula does not apply when 2[σ]t − pc is not positive.
TEST(ConeGeometry, WallFormulaOutOfItsRange) {
    KtDaConicalShell s;
    s.HalfApexAngle = 30;
    s.CalculationPressure = 1;
    s.LargeEndInnerDiameter = 1000;
    s.Material.AllowableStress = 150;
    EXPECT_NEAR(s.GetWallThickness(), 3.862f, 1e-3);  // 1000/(300 − 1)/cos 30°
    s.SegmentNumber = 3;
    s.Material.AllowableStress = 0.5f;
    try {
        s.GetWallThickness();
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "第3段锥壳计算时，2[σ]t <= pc，计算公式不适用 !");
    }
}

// Charts: a curve is extrapolated along its end interval; a short cone of 47.5° takes the mean
// of Q45 (KtDaFig5-7) and Q50 (KtDaFig5-8) at its ratio 1000/850 = 1.176471:
// (1 + 1.76471 + 2 + 1.76471)/2 = 3.26471.
TEST(ConeGeometry, ChartLookups) {
    conefixture::Installation fx;
    KtDaConicalShell s;
    s.HalfApexAngle = 47.5f;
    s.ShortConeCase = 3;
    s.CalculationPressure = 1.6f;
    s.Material.AllowableStress = 189;
    s.LargeEndInnerDiameter = 1000;
    s.SmallEndInnerDiameter = 850;
    EXPECT_NEAR(s.GetSmallEndQ(), 3.26471f, 1e-4);
    // every curve of the large-end family falls from 2 at 0.01 to 1.5 at 0.02
    std::string family;
    for (int k = 0; k < 11; ++k) family += "0.01 0.02\n2 1.5\n";
    fx.inst.Write("data/KtDaFig5-3.txt", family);
    s.HalfApexAngle = 30;
    s.CalculationPressure = 3;
    s.Material.AllowableStress = 100;  // x = 0.03: 1.5 − 0.5 = 1.0
    EXPECT_NEAR(s.GetLargeEndQ(), 1.0f, 1e-5);
    s.CalculationPressure = 0.5f;  // x = 0.005: 2 + 0.25
    EXPECT_NEAR(s.GetLargeEndQ(), 2.25f, 1e-5);
    // a damaged chart names its file; a missing one too
    fx.inst.Write("data/KtDaFig5-3.txt", "0.01 0.02\n2\n");
    try {
        s.GetLargeEndQ();
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_NE(e.Message().find("../data/KtDaFig5-3.txt"), std::string::npos);
    }
    fx.inst.Write("data/KtDaFig5-3.txt", "0.01 0.02 0.03\n2 1.5\n");  // values shorter than abscissae
    EXPECT_THROW(s.GetLargeEndQ(), GeneralException);
    fx.inst.Write("data/KtDaFig5-2.txt", "10 20 30\n");  // no line of limits
    s.Position = 3;
    EXPECT_THROW(s.LargeEndNeedsReinforcementTest(), GeneralException);
    std::filesystem::remove(fx.inst.Path("data/KtDaFig5-5.txt"));
    try {
        s.SmallEndNeedsReinforcementTest();
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "无法找到数据文件:../data/KtDaFig5-5.txt!");
    }
}

// A middle segment never needs reinforcement: its junction chains are its own.
TEST(ConeGeometry, MiddleSegmentIsNotReinforced) {
    conefixture::Installation fx;
    DataPackage data;
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10, 10, 10});
    h.ConeSegmentAxialLength[0] = 100;
    h.ConeSegmentAxialLength[1] = 150;
    KtDaConicalShellCalc calc;
    calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]);
    const KtDaConicalShell& mid = calc.Set().Segments[1];
    EXPECT_EQ(mid.Position, 0);
    EXPECT_FALSE(mid.LargeEndNeedsReinforcement);
    EXPECT_FALSE(mid.SmallEndNeedsReinforcement);
    EXPECT_FLOAT_EQ(mid.LargeEndJunctionThickness.NominalThickness, 10);
    EXPECT_FLOAT_EQ(mid.SmallEndJunctionThickness.EffectiveThickness, mid.Thickness.EffectiveThickness);
    EXPECT_TRUE(calc.Set().Segments[0].LargeEndNeedsReinforcement);
}

}  // namespace
