// The cone under internal pressure with combined extra loads: the stress evaluation by hand, the
// design that raises the thickness until every check passes, and the listing section.
#include <gtest/gtest.h>
#include <cmath>
#include "conefixture.h"
#include "generalexception.h"
#include "ktdaconicalshellcalc.h"

namespace {

// Di 1000, δn 10, δe 8.7, α 30°, |pc| 1.6, F 1e5 N, M 2e8 N·mm, K 1, [σ]t 189.
struct Loaded {
    KtDaConicalShell s;
    GeneralThickness t;
    GeneralMaterial m;
    Loaded(float theta) {
        s.HalfApexAngle = 30;
        s.CalculationPressure = 1.6f;
        s.LargeEndInnerDiameter = 1000;
        s.AxialLength = 433;
        s.ExtraLoad.AxialForce = 1e5f;
        s.ExtraLoad.BendingMoment = 2e8f;
        s.ExtraLoad.StressPointAngle = theta;
        s.ExtraLoad.LoadFactor = 1;
        t.NominalThickness = 10;
        t.EffectiveThickness = 8.7f;
        m.AllowableStress = 189;
    }
};

// θ 0: Do 1020; σθm = 1.6·1000/20/cos 30° = 92.376; σxm1 = 1.6·1000²/40400/cos 30° = 45.731;
// σxm2 = 4·1e5/(π·40400)/cos 30° = 3.639; σxm3 = 32·2e8·1020/(π(1020⁴ − 1000⁴))/cos 30° = 29.107;
// sums 78.477 and 20.262; τ 0; σT = √((σ1 − σ2)² + σ2² + σ1²)/√2 = 86.270 and 84.096 ≤ 189.
// No compressive sum: no axial check, its flag stays 1.
// θ 90°: τ = 32·2e8·1020·tan 30°/(π(1020⁴ − 1000⁴)) = 14.554, sums 49.370, σ1 96.838,
// σ2 44.908, σT 83.938.
TEST(ConeExtraLoad, StressesByHand) {
    Loaded a(0);
    a.s.ExtraLoadStresses(a.t, a.m, a.s.ExtraLoad);
    const GeneralCylinderExtraLoad& e = a.s.ExtraLoad;
    EXPECT_FLOAT_EQ(e.Do, 1020);
    EXPECT_NEAR(e.SigmaThetam, 92.376f, 1e-3);
    EXPECT_NEAR(e.Sigmaxm1, 45.731f, 1e-3);
    EXPECT_NEAR(e.Sigmaxm2, 3.639f, 1e-3);
    EXPECT_NEAR(e.Sigmaxm3, 29.107f, 1e-3);
    EXPECT_NEAR(e.Sigmax[0], 78.477f, 1e-3);
    EXPECT_NEAR(e.Sigmax[1], 20.262f, 1e-3);
    EXPECT_NEAR(e.Tau, 0, 1e-6);
    EXPECT_NEAR(e.SigmaT[0], 86.270f, 1e-3);
    EXPECT_NEAR(e.SigmaT[1], 84.096f, 1e-3);
    EXPECT_EQ(e.CheckPassed[0], 1);
    EXPECT_EQ(e.CheckPassed[1], 1);
    EXPECT_EQ(e.CheckPassed[2], 1);
    EXPECT_FLOAT_EQ(e.Mx, 0);  // not written
    Loaded b(90);
    b.s.ExtraLoadStresses(b.t, b.m, b.s.ExtraLoad);
    const GeneralCylinderExtraLoad& f = b.s.ExtraLoad;
    EXPECT_NEAR(f.Tau, 14.554f, 1e-3);
    EXPECT_NEAR(f.Sigmax[0], 49.370f, 1e-3);
    EXPECT_NEAR(f.Sigma1[0], 96.838f, 1e-3);
    EXPECT_NEAR(f.Sigma2[0], 44.908f, 1e-3);
    EXPECT_NEAR(f.SigmaT[0], 83.938f, 1e-3);
    // an allowed value below 86.27 fails the first combination only
    a.m.AllowableStress = 85;
    a.s.ExtraLoadStresses(a.t, a.m, a.s.ExtraLoad);
    EXPECT_EQ(a.s.ExtraLoad.CheckPassed[0], 0);
    EXPECT_EQ(a.s.ExtraLoad.CheckPassed[1], 1);
    // a thin wall is outside the scope: (1000/2)/100 = 5
    a.t.EffectiveThickness = 100;
    try {
        a.s.ExtraLoadStresses(a.t, a.m, a.s.ExtraLoad);
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "内压组合附加载荷计算时，内半径与厚度之比 <= 5.0 !");
    }
}

// M = 0: one combination; the second equivalent stress is not computed.
TEST(ConeExtraLoad, WithoutMomentOneCombination) {
    Loaded a(0);
    a.s.ExtraLoad.BendingMoment = 0;
    a.s.ExtraLoadStresses(a.t, a.m, a.s.ExtraLoad);
    // σx = 45.731 + 3.639 = 49.370: √(92.376² − 92.376·49.370 + 49.370²) = 80.063
    EXPECT_NEAR(a.s.ExtraLoad.SigmaT[0], 80.063f, 1e-3);
    EXPECT_EQ(a.s.ExtraLoad.SigmaT[1], 0);
}

// A large compressive force: the design raises δn through the series until every check passes;
// one millimetre less fails one of them.
TEST(ConeExtraLoad, DesignRaisesTheThicknessUntilEveryCheckPasses) {
    conefixture::Installation fx;
    DataPackage data;
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {0});
    h.HasExtraLoad = 1;
    h.AxialForce = -4e6f;
    KtDaConicalShellCalc calc;
    calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]);
    KtDaConicalShell& s = calc.Set().Segments[0];
    const GeneralCylinderExtraLoad& e = s.ExtraLoad;
    EXPECT_LT(std::min(e.Sigmax[0], e.Sigmax[1]), 0);
    EXPECT_EQ(e.CheckPassed[0], 1);
    EXPECT_EQ(e.CheckPassed[1], 1);
    EXPECT_EQ(e.CheckPassed[2], 1);
    EXPECT_GT(s.Thickness.NominalThickness, 7);  // the wall alone needs 7
    KtDaConicalShell thinner = s;
    GeneralThickness t;
    thinner.Thickness.TransferData(t);
    t.NominalThickness -= 1;
    t.EffectiveThickness -= 1;
    GeneralMaterial m;
    thinner.Material.TransferData(m);
    thinner.ExtraLoadStresses(t, m, thinner.ExtraLoad);
    const int* f = thinner.ExtraLoad.CheckPassed;
    EXPECT_FALSE(f[0] == 1 && f[1] == 1 && f[2] == 1);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("@【承受组合载荷的圆筒应力评定】\n  附加轴向力 = -4e+06 N\n"), std::string::npos);
    EXPECT_NE(listing.find("  许用轴向压缩应力 = "), std::string::npos);
}

// A check of 10 mm under a moment that no thickness within the scope carries (θ 90°, M 1e11 N·mm,
// no axial force): Do 1020; σθm = 1.6·1000/20/cos 30° = 92.376; σxm1 = 1.6·1000²/40400/cos 30°
// = 45.731; τ = 32·1e11·1020·tan 30°/(π(1020⁴ − 1000⁴)) = 7276.84; σ1,2 = 69.054 ± √(23.323² +
// 7276.84²) = 7345.93 and −7207.83; σT = √((σ1 − σ2)² + σ1² + σ2²)/√2 = 12604.1 > 1·189: fails.
// The reference design raises δn from the wall's 7 mm a millimetre at a time; at 102 mm
// (δe 100.7, 500/100.7 ≤ 5) it leaves the scope. The check is listed with the reason in place of
// the reference thickness, and then the run ends with that reason.
TEST(ConeExtraLoad, AReferenceDesignThatCannotBeMadeIsListedWithItsReasonAndEndsTheRun) {
    conefixture::Installation fx;
    DataPackage data;
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10});
    h.HasExtraLoad = 1;
    h.BendingMoment = 1e11f;
    h.StressPointAngle = 90;
    h.LoadCombinationFactor = 1;
    KtDaConicalShellCalc calc;
    const std::string reason = "内压组合附加载荷计算时，内半径与厚度之比 <= 5.0 !";
    try {
        calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]);
        ADD_FAILURE() << "the run went on";
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), reason);
    }
    const KtDaConicalShell& s = calc.Set().Segments[0];
    EXPECT_NEAR(s.ExtraLoad.Tau, 7276.84f, 0.05f);
    EXPECT_NEAR(s.ExtraLoad.SigmaT[0], 12604.1f, 0.5f);
    EXPECT_EQ(s.ExtraLoad.CheckPassed[0], 0);
    EXPECT_FALSE(s.RoundFailed);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("***************第1段内压锥壳校核计算***************\n"), std::string::npos);
    EXPECT_NE(listing.find("  许 用 值 = 189 MPa\n$  校核结论 :  不合格 \n"), std::string::npos);
    EXPECT_NE(listing.find("\n@【提示】\n$  参考厚度无法计算：" + reason + "\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("参考厚度 ="), std::string::npos);
    EXPECT_FLOAT_EQ(data.Head[0]->ConeSegmentCalculatedThickness[0], 0);  // no result written back
}

}  // namespace
