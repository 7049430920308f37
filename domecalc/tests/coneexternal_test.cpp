// The cone under external pressure: segment lengths and equivalent cylinders, the ring between
// two segments by hand, and the order of the listing blocks.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include "gbktext.h"
#include "conefixture.h"
#include "headcal.h"
#include "generalexception.h"
#include "ktdaconicalshellcalc.h"

namespace {

// The ringed cone of the fixture (two kind-1 segments of 10 mm, α 30°, p −0.5, ring at 200 mm).
// Lengths 200 and 433.013 − 200 = 233.013; segment 1's small end d = 1000 − 2·tan 30°·200 =
// 769.060, outer 769.060 + 20/cos 30° = 792.154; Le = L/cos α: 230.940 and 269.060;
// De = (1020 + 792.154)/2/cos 30° = 1046.25 and (792.154 + 520)/2/cos 30° = 757.57.
// Ring: Ls = (230.940 + 269.060)/2 = 250.0; Do = 792.154/cos 30° = 914.700;
// Mx = 250/√(914.7·8.7/2) = 3.9633; A = 1.472·(8.7/914.7)/(3.9633 − 0.579) = 0.0041370;
// σhe = 2e5·A = 827.39; Le = 1.1√(914.7·8.7) = 98.128; Z = (8.7/2 + 42.5)·1020/(1020 + 8.7·98.128)
// = 25.504; Rc = 914.7/2 − 4.35 ∓ 25.504 = 427.496 inside, 478.504 outside;
// Is,req = Rc²·1.5·σhe·Ls·δe/(E·3) = 822194 inside, 1030104 outside;
// Is,act = 614125 + Z²·As·(Le cos α·δe)/(As + Le cos α·δe) + Le cos α·(δe/cos α)³/12 = 900114.
TEST(ConeExternal, RingBetweenTwoSegmentsByHand) {
    struct Case {
        int position;
        float Rc, required;
        bool passed;
    } cases[] = {{1, 427.496f, 822194, true}, {2, 478.504f, 1030104, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        conefixture::Installation fx;
        DataPackage data;
        conefixture::RingedCone(data, c.position);
        KtDaConicalShellCalc calc;
        EXPECT_EQ(calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]), 1);
        const auto& s = calc.Set().Segments;
        EXPECT_FLOAT_EQ(s[0].AxialLength, 200);
        EXPECT_NEAR(s[1].AxialLength, 233.013f, 2e-3);
        EXPECT_NEAR(s[0].SmallEndInnerDiameter, 769.060f, 1e-2);
        EXPECT_NEAR(s[0].SmallEndOuterDiameter, 792.154f, 1e-2);
        KtDaConicalShell a = s[0], b = s[1];
        EXPECT_NEAR(a.GetEquivalentLength(), 230.940f, 1e-2);
        EXPECT_NEAR(b.GetEquivalentLength(), 269.060f, 1e-2);
        EXPECT_NEAR(a.GetEquivalentDiameter((a.LargeEndOuterDiameter + a.SmallEndOuterDiameter) / 2), 1046.25f, 1e-2);
        EXPECT_NEAR(b.GetEquivalentDiameter((b.LargeEndOuterDiameter + b.SmallEndOuterDiameter) / 2), 757.57f, 1e-2);
        const GeneralCylinderStiffeningRingData& r = s[0].JunctionCylinder.SmallRing;
        EXPECT_NEAR(r.Spacing, 250.0f, 1e-2);
        EXPECT_NEAR(s[0].JunctionCylinder.ExternalPressure.Do, 914.700f, 1e-2);
        EXPECT_NEAR(r.Mx, 3.9633f, 1e-4);
        EXPECT_NEAR(r.A, 0.0041370f, 1e-7);
        EXPECT_NEAR(r.SigmaHe, 827.39f, 0.02f);
        EXPECT_EQ(r.N, 2);
        EXPECT_NEAR(r.Le, 98.128f, 1e-3);
        EXPECT_NEAR(r.Z, 25.504f, 1e-3);
        EXPECT_NEAR(r.Rc, c.Rc, 1e-2);
        EXPECT_NEAR(r.RequiredInertia, c.required, 20);
        EXPECT_NEAR(r.ActualInertia, 900114, 20);
        EXPECT_EQ(r.InertiaPassed == 1, c.passed);
        const std::string listing = fx.inst.Read("tem/m02");
        EXPECT_NE(listing.find(c.passed ? "校核结果:合格\n" : "校核结果:不合格\n"), std::string::npos);
    }
}

// Every segment is listed twice, the internal blocks first; the last segment has no ring lines.
TEST(ConeExternal, EachSegmentListedTwice) {
    conefixture::Installation fx;
    DataPackage data;
    conefixture::RingedCone(data, 1);
    KtDaConicalShellCalc calc;
    calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]);
    const std::string l = fx.inst.Read("tem/m02");
    const size_t i1 = l.find("第1段内压锥壳校核"), i2 = l.find("第2段内压锥壳校核"), e1 = l.find("第1段外压锥壳校核"),
                 e2 = l.find("第2段外压锥壳校核");
    EXPECT_TRUE(i1 < i2 && i2 < e1 && e1 < e2 && e2 != std::string::npos);
    EXPECT_EQ(l.find("[加强圈校核]", e2), std::string::npos);
    EXPECT_NE(l.find("[加强圈校核]", e1), std::string::npos);
    // one segment gets the end stresses at both of its ends
    EXPECT_GT(calc.Set().Segments[0].LargeEndAllowableStress, 0);
    EXPECT_GT(calc.Set().Segments[1].SmallEndAllowableAxialStress, 0);
}

// Extra loads under external pressure, case by case (the extra-load cylinder carries the
// segment's negative p): the listing names the case, and exactly one mark of the extra-load
// sheet is "■".
TEST(ConeExternal, ExtraLoadCases) {
    struct Case {
        float F, M;
        const char* name;
        int mark;
    } cases[] = {
        {0, 0, "仅受外压", 71},
        {-1e5f, 0, "均匀轴向受压和周向受压组合", 74},
        {0, 2e7f, "弯矩引起的轴向受压和周向受压组合", 75},
        {-1e5f, 2e7f, "轴向受压、弯矩和周向受压组合", 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conefixture::Installation fx;
        DataPackage data;
        Head& h = conefixture::ExternalCone(data, {10});
        h.HasExtraLoad = 1;
        h.AxialForce = c.F;
        h.BendingMoment = c.M;
        h.Ku = 1;
        h.UnsupportedLength = 500;
        h.Cm = 1;
        ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
        const std::string listing = fx.inst.Read("tem/m02");
        EXPECT_NE(listing.find(std::string("[组合载荷作用下的许用压缩应力计算及校核]\n  组合载荷 : ") + c.name + "\n"),
                  std::string::npos);
        const std::string sheets = fx.inst.Read("tem/kq5.m02");
        const size_t start = sheets.find("0 KtDaConicalShellForExtraLoad.RTF");
        ASSERT_NE(start, std::string::npos);
        std::string sheet = sheets.substr(start);
        sheet = sheet.substr(0, sheet.find("\n0 ", 1));
        int filled = 0;
        for (int f = 71; f <= 77; ++f) {
            const std::string on = "\n" + std::to_string(f) + " ■";
            if (sheet.find(on) != std::string::npos) {
                ++filled;
                EXPECT_EQ(f, c.mark);
            }
        }
        EXPECT_EQ(filled, 1);
    }
    // the only segment: its end stresses at both ends
    conefixture::Installation fx;
    DataPackage data;
    conefixture::ExternalCone(data, {10});
    KtDaConicalShellCalc calc;
    calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]);
    const KtDaConicalShell& s = calc.Set().Segments[0];
    EXPECT_GT(s.LargeEndAllowableStress, 0);
    EXPECT_GT(s.LargeEndAllowableAxialStress, 0);
    EXPECT_GT(s.SmallEndAllowableStress, s.LargeEndAllowableStress);  // 0.4·δe/D is larger at the small end
    EXPECT_GT(s.SmallEndAllowableAxialStress, 0);
}

// A check of 4 mm: δe = 4 − 0.3 − 1 = 2.7 < δmin 3 of TS1, so the equivalent cylinder fails the
// check and the length that this thickness allows cannot be designed; the same for a small-end
// cylinder of 4 mm. The external block lists the check with that reason (and the segment's
// reference thickness); then the run ends with the reason.
TEST(ConeExternal, AReferenceLengthThatCannotBeDesignedIsListedAndEndsTheRun) {
    const std::string reason = "外压圆筒计算时，输入厚度不满足最小厚度要求，无法进行计算长度设计!";
    const struct { float segment, smallEnd; const char* line; } cases[] = {
        {4, 10, "$  当输入厚度 = 4 mm 时，所需计算长度无法计算："},
        {10, 4, "$  [小端圆筒]所需计算长度无法计算："},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        conefixture::Installation fx;
        DataPackage data;
        conefixture::ExternalCone(data, {k.segment}).SmallEndCylinderNominalThickness = k.smallEnd;
        KtDaConicalShellCalc calc;
        try {
            calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]);
            ADD_FAILURE() << "the run went on";
        } catch (const GeneralException& e) {
            EXPECT_EQ(e.Message(), reason);
        }
        const KtDaConicalShell& s = calc.Set().Segments[0];
        const std::string l = fx.inst.Read("tem/m02");
        const size_t block = l.find("第1段外压锥壳校核计算");
        ASSERT_NE(block, std::string::npos) << l;
        if (k.segment == 4) {
            EXPECT_FLOAT_EQ(s.ExternalThickness.EffectiveThickness, 2.7f);
            EXPECT_EQ(s.EquivalentCylinder.ExternalCheckPassed, 0);
            EXPECT_NE(l.find("[锥壳校核]  计算厚度 ", block), std::string::npos);
            EXPECT_NE(l.find(" 有效厚度 2.7 名义厚度 4 负偏差 0.3\n", block), std::string::npos);
        } else {
            EXPECT_FLOAT_EQ(s.SmallEndExternalCylinder.Thickness.EffectiveThickness, 2.7f);
            EXPECT_EQ(s.SmallEndExternalCylinder.ExternalCheckPassed, 0);
        }
        EXPECT_NE(l.find(k.line + reason + "\n", block), std::string::npos) << l;
        EXPECT_NE(l.find("$  参考厚度 = ", block), std::string::npos);
        EXPECT_FLOAT_EQ(data.Head[0]->ConeSegmentCalculatedThickness[0], 0);  // no result written back
    }
}

// The external cone of the fixture in Q370R (plate rows from 10 mm only) beside a Q345R cylinder
// of 6 mm (δe 6 − 0.3 − 1 = 4.7) at a large-end junction that is no support line. The cone's own
// designs ask for less than 4.7 mm (internal: δmin 3 + C1 0.3 + C2 1 = 4.3), so it takes the
// cylinder's δe: 4.7 + 1.3 = 6 rounded with its own grade is its first row, 10 mm, in the internal
// block, the external block and both sheets; the check of 10 passes.
TEST(ConeExternal, AThickerCylinderIsRoundedWithTheConesGrade) {
    conefixture::Installation fx;
    fx.WriteBothStandardsTables("Q345R 2\nQ370R 3\n",
                                u8"1 0 Q345R GB/T713 热轧 2 -20 475 3 16 1 510 345 1 1 189 189 189 183\n"
                                u8"1 0 Q370R GB/T713 正火 2 -20 475 10 16 1 530 370 1 1 196 196 196 190\n"
                                u8"1 0 Q370R GB/T713 正火 2 -20 475 16 36 1 530 360 1 1 196 196 196 190\n",
                                "1 20 201 100 197 500 150\n");
    fx.inst.Write("data/thickness.txt", testsupport::ReadFile(std::string(TARN_STAGE_DIR) + "/data/thickness.txt"));
    fx.inst.Write("data/MatA_B_1.txt", "TS1 CH1 x 20 500 2 1\nQ345R CH1 x 20 500 2 1\nQ370R CH1 x 20 500 2 1\n");
    for (float entered : {0.0f, 10.0f}) {
        SCOPED_TRACE(entered);
        DataPackage data;
        Head& h = conefixture::ExternalCone(data, {entered});
        h.LargeEndSupportLine = 0;
        for (int s = 0; s < 4; ++s) gbk::SetField(h.ConeSegmentMaterialName[s], "Q370R");
        gbk::SetField(data.Cylinder[0]->MaterialName, "Q345R");
        data.Cylinder[0]->NominalThickness = 6;
        std::filesystem::remove(fx.inst.Path("tem/m02"));
        std::filesystem::remove(fx.inst.Path("tem/kq5.m02"));
        KtDaConicalShellCalc calc;
        EXPECT_EQ(calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]), 0);
        const KtDaConicalShell& s = calc.Set().Segments[0];
        EXPECT_FLOAT_EQ(calc.Set().LargeEndExternalCylinder.Thickness.EffectiveThickness, 4.7f);
        EXPECT_FLOAT_EQ(s.Thickness.NominalThickness, 10);
        EXPECT_FLOAT_EQ(s.ExternalThickness.NominalThickness, 10);
        EXPECT_TRUE(s.InternalSizedPassed);
        EXPECT_TRUE(s.ExternalSizedPassed);
        const std::string l = fx.inst.Read("tem/m02");
        EXPECT_NE(l.find("名义厚度：10\n"), std::string::npos) << l;
        EXPECT_NE(l.find(" 名义厚度 10 负偏差 0.3\n"), std::string::npos) << l;
        EXPECT_EQ(l.find("不合格"), std::string::npos) << l;
        const std::string sheets = fx.inst.Read("tem/kq5.m02");
        EXPECT_EQ(sheets.find("\n134 6\n"), std::string::npos);
        EXPECT_NE(sheets.find("\n134 10\n"), std::string::npos);
    }
}

}  // namespace
