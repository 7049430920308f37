// The worked integral flange (fixture), checked at 50 mm, searched on, designed, and with too
// small bolts; every value below is worked out by hand from the formulas.
#include <cmath>
#include <utility>
#include "flangefixture.h"

using namespace flangefixture;

namespace {

// Within a relative tolerance (the hand values carry six or seven digits).
::testing::AssertionResult Near(double got, double want, double rel = 2e-6) {
    if (std::fabs(got - want) <= rel * std::fabs(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not within " << rel << " of " << want;
}

}  // namespace

TEST(WorkedFlange, GasketBoltLoadsAndFirstTrial) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d);
    output w = Prepared(d);
    ASSERT_EQ(CheckFlangeInputData(*d.Flange[0], *d.General[0], *d.Cylinder[0], w), 0);
    EXPECT_EQ(w.FlangeCalcMode, CheckMode);
    EXPECT_EQ(w.CalcKind, 1);
    EXPECT_EQ(w.BoltNominalDiameter, 24);
    CalculateGasket(w);
    CalculateBoltLoads(w);
    // flat face: seat shape 1, b0 = N/2 = (1055 - 1015)/4 = 10 > 6.4, so b = 2.53·√10 and
    // DG = D2 - 2b = 1055 - 16.001125 = 1038.998875
    EXPECT_EQ(w.GasketColumn, 2);  // 橡胶板 is column II
    EXPECT_DOUBLE_EQ(w.GasketBasicWidth, 10);
    EXPECT_TRUE(Near(w.GasketEffectiveWidth, 8.00056248));
    EXPECT_TRUE(Near(w.GasketLoadDiameter, 1038.998875));
    // Wa = π·DG·b·y = π·1038.998875·8.000562·11 = 287262.0; Fp = 2π·b·DG·m·pc = 167134.2;
    // F = π/4·DG²·pc = 1356563.2; Wp = F + Fp = 1523697.4
    EXPECT_TRUE(Near(w.GasketSeatingLoad, 287261.98));
    EXPECT_TRUE(Near(w.GasketOperatingForce, 167134.25));
    EXPECT_TRUE(Near(w.PressureEndForce, 1356563.16));
    EXPECT_TRUE(Near(w.OperatingBoltLoad, 1523697.41));
    // Aa = 287262.0/196 = 1465.62, Ap = 1523697.4/176 = 8657.37 = Am;
    // Ab = 36·π/4·20.752² = 12176.21; W = (8657.37 + 12176.21)/2·196 = 2041691.5
    EXPECT_TRUE(Near(w.SeatingBoltArea, 1465.6224));
    EXPECT_TRUE(Near(w.BoltAreaRequired, 8657.3716));
    EXPECT_TRUE(Near(w.BoltAreaActual, 12176.2148));
    EXPECT_TRUE(Near(w.SeatingBoltLoad, 2041691.47));
    // LA = (1090 - 1000)/2 - 20 = 25, LE = (1130 - 1090)/2 = 20; spacing π·1090/36 = 95.12;
    // M24: minimum spacing 56
    EXPECT_DOUBLE_EQ(w.MomentArmLA, 25);
    EXPECT_DOUBLE_EQ(w.MomentArmLE, 20);
    EXPECT_TRUE(Near(w.BoltSpacing, 95.1204));
    EXPECT_DOUBLE_EQ(w.MinBoltSpacing, 56);

    w.TrialThickness = 50;
    CalculateFlangeFactors(w, 0);
    CalculateTrialStresses(w);
    CalculateAllowableHubStress(w);
    CalculateStiffnessIndex(w);
    // LD = LA + δ1/2 = 35; LG = (1090 - 1038.998875)/2 = 25.500562; LT = (25 + 20 + 25.500562)/2;
    // Ma = W·LG = 2041691.47·25.500562 = 5.20643e7
    EXPECT_DOUBLE_EQ(w.MomentArmLD, 35);
    EXPECT_TRUE(Near(w.MomentArmLG, 25.5005625));
    EXPECT_TRUE(Near(w.MomentArmLT, 35.2502812));
    EXPECT_TRUE(Near(w.SeatingMoment, 52064280.8));
    // K = 1.13: Y = (0.66845 + 5.7169·1.2769·lg1.13/0.2769)/0.13 = 15.9058, Z = 2.2769/0.2769,
    // U = (1.2769·(1 + 8.55246·lg1.13) - 1)/(1.36136·0.2769·0.13) = 17.4789, T = 1.86626
    EXPECT_TRUE(Near(w.DiameterRatioK, 1.13));
    EXPECT_TRUE(Near(w.FactorY, 15.9058156));
    EXPECT_TRUE(Near(w.FactorZ, 8.2228241));
    EXPECT_TRUE(Near(w.FactorU, 17.4788805));
    EXPECT_TRUE(Near(w.FactorT, 1.8662571));
    // hub δ1/δ0 = 5/3, h0 = √(1000·12) = 109.5445, h/h0 = 0.365148: the hub system gives
    // F 0.862914, V 0.315914, f 1.20691; e = F/h0 = 0.00787729; d = δ0²·h0·U/V = 872779 and
    // L = 50³/d + (50·e + 1)/T = 0.14322 + 0.74688 = 0.890100
    EXPECT_TRUE(Near(w.FactorF, 0.862914, 2e-6));
    EXPECT_TRUE(Near(w.FactorV, 0.315914, 3e-6));
    EXPECT_TRUE(Near(w.HubStressFactor, 1.20691, 5e-6));
    EXPECT_TRUE(Near(w.FactorE, 0.00787729, 5e-6));
    EXPECT_TRUE(Near(w.FactorL, 0.890100, 5e-6));
    // Mp = FD·LD + FT·LT + Fp·LG = 1256637.06·35 + 99926.10·35.250281 + 167134.25·25.500562
    //    = 43982297.2 + 3522423.0 + 4262017.3 = 5.17667e7 (no external loads); Mo = max(Ma·160/178, Mp) = Mp
    EXPECT_TRUE(Near(w.OperatingMoment, 51766737.5, 1e-6));
    EXPECT_DOUBLE_EQ(w.DesignMoment, w.OperatingMoment);
    // 20·δ1 = 400 < Di: B1 = Di. σH = f·Mo/(L·δ1²·B1) = 1.20691·5.17667e7/(0.8901·400·1000) = 175.48;
    // σR = (1.33·50·e + 1)·Mo/(L·50²·1000) = 35.45; σT = Y·Mo/(50²·1000) - Z·σR = 37.86
    EXPECT_TRUE(Near(w.HubStress, 175.48, 5e-5));
    EXPECT_TRUE(Near(w.RadialStress, 35.45, 2e-4));
    EXPECT_TRUE(Near(w.TangentialStress, 37.86, 2e-4));
    // [σ]H = min(1.5·160, 2.5·170) = 240
    EXPECT_DOUBLE_EQ(w.AllowableHubStress, 240);
    // Ja = 52.14·V·Ma/(L·Ea·δ0²·0.3·h0) = 1.01291; Jp with Mp and Ep = 1.05985
    EXPECT_TRUE(Near(w.StiffnessIndexSeating, 1.01291, 1e-5));
    EXPECT_TRUE(Near(w.StiffnessIndexOperating, 1.05985, 1e-5));
    EXPECT_TRUE(TrialFails(w));
    // at 53 mm Jp is still 1.01425, at 54 mm 0.99914
    for (const auto& [thickness, jp] : {std::pair{53.0, 1.01425}, std::pair{54.0, 0.99914}}) {
        w.TrialThickness = thickness;
        CalculateFlangeFactors(w, 0);
        CalculateStiffnessIndex(w);
        EXPECT_TRUE(Near(w.StiffnessIndexOperating, jp, 1e-5)) << thickness;
    }
}

// The check fails in stiffness only: result 3, the verdicts of 50 mm, and 54 mm found.
TEST(WorkedFlange, CheckFailsInStiffnessAndFindsTheThickness) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d);
    ASSERT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), CheckFailed);
    const std::string listing = fx.Listing();
    EXPECT_TRUE(Has(listing, "***********按整体法兰校核(F1)***********\n")) << gbk::ToUtf8(listing);
    EXPECT_TRUE(Has(listing, "t=50mm时： \n"));
    EXPECT_TRUE(Has(listing, "@应力校核合格。 \n"));
    EXPECT_TRUE(Has(listing, "$刚度校核不合格。 \n"));
    EXPECT_TRUE(Has(listing, "@满足强度及刚度的法兰有效厚度(mm):54 \n"));
    // the record keeps its thickness and stress and gets the results of the given thickness
    const Flange& f = *d.Flange[0];
    EXPECT_EQ(+f.EffectiveThickness, 50.0f);
    EXPECT_EQ(+f.AllowableStressDesign, 160.0f);
    EXPECT_EQ(+f.GasketLoadDiameter, static_cast<float>(1038.998875));
    EXPECT_EQ(+f.MomentArmLG, static_cast<float>(25.50056248));
    EXPECT_TRUE(Near(f.BoltAreaRequired, 8657.37, 1e-6));
    EXPECT_TRUE(Near(f.OperatingMoment, 5.17667e7, 1e-5));
    EXPECT_TRUE(Near(f.DesignMoment, 5.17667e7, 1e-5));
    EXPECT_TRUE(Near(f.FactorY, 15.9058, 1e-5));
    EXPECT_TRUE(Near(f.BoltAreaActual, 12176.21, 1e-6));
    EXPECT_TRUE(Near(f.GasketEffectiveWidth, 8.00056, 1e-5));
    EXPECT_TRUE(Near(f.MomentArmLD, 35, 1e-7));
    EXPECT_TRUE(Near(f.MomentArmLT, 35.2503, 1e-5));
    // the sheet: K, the given thickness, moments, f, L, σH, allowables and the two indices. Mp is
    // 51766737.48 with pc = 1.6 exactly; the record's float 1.6 widens to 1.60000002384, which
    // raises the whole pressure moment by 1.49e-8 to 51766738.25.
    const std::string sheet = fx.Sheet();
    for (const char* line : {"0 M04113a.rtf\n", "1 整体法兰计算\n", "012 1.130\n", "014 50\n", "044 51766738\n",
                             "046 52064281\n", "062 1.206909\n", "067 0.89\n", "068 175.48\n", "203 240.0\n",
                             "203 240.00\n", "210 1.06\n", "320 1.0129\n", "321 1.0598\n", "142 校核不合格\n",
                             "211 校核不合格\n", "138 校核合格\n", "306  II\n"})
        EXPECT_TRUE(Has(sheet, line)) << line << gbk::ToUtf8(sheet);
    const std::string english = fx.SheetEnglish();
    // the bolt area check (034): Ab 12176.21 >= Am 8657.37, safe
    EXPECT_TRUE(Has(sheet, "035 12176.2\n34 校核合格\n")) << gbk::ToUtf8(sheet);
    EXPECT_EQ(english.rfind("2\n1 Calculation of Integral-Type Flange\n34 It is safe\n124 橡胶板\n", 0), 0u) << english;
    EXPECT_TRUE(Has(english, "142 It is unsafe\n211 It is unsafe\n301 It is safe\n322  Plate\n") ||
                Has(english, "142 It is unsafe\n191 It is safe\n192 It is safe\n211 It is unsafe\n"));
}

// A design finds 54 mm and writes it into the record; the next run checks and passes it.
TEST(WorkedFlange, DesignFindsTheThicknessAndTheRerunChecksIt) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d, 0);
    ASSERT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), InputRejectedOrDesigned);
    EXPECT_EQ(+d.Flange[0]->EffectiveThickness, 54.0f);
    EXPECT_EQ(+d.Flange[0]->AllowableStressDesign, 160.0f);
    const std::string listing = fx.Listing();
    EXPECT_TRUE(Has(listing, "***********按整体法兰设计(F1)***********\n"));
    EXPECT_TRUE(Has(listing, "t=54mm时： \n"));
    EXPECT_FALSE(Has(listing, "@满足强度及刚度的法兰有效厚度"));
    EXPECT_TRUE(Has(fx.Sheet(), "014 54\n"));
    EXPECT_TRUE(Has(fx.Sheet(), "142 校核合格\n"));
    EXPECT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), CheckPassed);
}

// M20 bolts: Ab = 36·π/4·17.294² = 8456.4 < Am = 8657.4: result 4, no sheet, no write-back.
TEST(WorkedFlange, TooSmallBoltsEndTheCheck) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d);
    gbk::SetField(d.Flange[0]->BoltSize, "M20");
    d.Flange[0]->BoltRootDiameter = 17.294f;
    ASSERT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), BoltAreaInsufficient);
    const std::string listing = fx.Listing();
    EXPECT_TRUE(Has(listing, "实际使用的螺栓总截面积Am(mm^2)：8456.36 \n")) << gbk::ToUtf8(listing);
    EXPECT_TRUE(Has(listing, "操作状态螺栓设计载荷(N)：1.5237e+06 \n$螺栓面积校核不合格。\n"));
    EXPECT_FALSE(Has(listing, "t=50mm"));
    EXPECT_EQ(fx.inst.Read("tem/kq5.m04"), "");
    EXPECT_EQ(+d.Flange[0]->GasketLoadDiameter, 0.0f);
}

// [σ]n_t 0 makes [σ]H = min(240, 0) = 0, so no thickness passes: the search stops at its bound.
TEST(WorkedFlange, SearchStopsAtItsBound) {
    for (float thickness : {0.0f, 50.0f}) {
        Installation fx;
        DataPackage d;
        WorkedVessel(d, thickness);
        d.Cylinder[0]->AllowableStressT = 0;
        const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0);
        const std::string listing = fx.Listing();
        EXPECT_TRUE(Has(listing, "$未找到满足强度及刚度的法兰厚度，请检查输入数据。\n")) << gbk::ToUtf8(listing);
        EXPECT_FALSE(Has(listing, "@满足强度及刚度的法兰有效厚度"));
        if (thickness == 0) {
            EXPECT_EQ(r, BeyondSizeRange);
            EXPECT_EQ(+d.Flange[0]->EffectiveThickness, 0.0f);
            EXPECT_FALSE(Has(listing, "mm时："));
            EXPECT_EQ(fx.inst.Read("tem/kq5.m04"), "");
        } else {
            EXPECT_EQ(r, CheckFailed);
            EXPECT_TRUE(Has(listing, "$应力校核不合格。 \n"));
            EXPECT_TRUE(Has(fx.Sheet(), "138 校核不合格\n"));
        }
    }
}
