// The hemispherical head: input checks, internal and external pressure, pressure test, weight,
// write-back through the head run. Hand values: Ri = 1000, C1 = 0.3, C2 = 1, [σ]t = 150,
// [σ] = 170, ReL = 300, ReLt = 250; the test grade is not in the tables, so δmin = 3 and the
// nominal thickness rounds up to the next whole millimetre.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "generalexception.h"
#include "generalsphericalshell.h"
#include "headcal.h"
#include "headfixture.h"

namespace {

struct Sphere : ::testing::Test {
    headfixture::Installation fx;
    DataPackage data;
    Head& head() { return *data.Head[0]; }
    General& general() { return *data.General[0]; }
    int Run() { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""); }
    std::string Listing() { return fx.inst.Read("tem/m02"); }
};

TEST_F(Sphere, CalculateThicknessByFormulaAndItsLimit) {
    GeneralSphericalShell s;
    // (5-26): δ = 1000·(e^(0.5·2/150) − 1) = 6.688938
    EXPECT_NEAR(s.CalculateThickness(2, 1000, 150), 6.688938f, 1e-4);
    s.FormulaChoice = 1;
    // (5-27): δ = 0.5·2·1000/(150 − 0.5) = 6.688963
    EXPECT_NEAR(s.CalculateThickness(2, 1000, 150), 6.688963f, 1e-4);
    // pc = 0.6·S is still accepted: 0.5·90·1000/(150 − 22.5) = 352.9412
    EXPECT_NEAR(s.CalculateThickness(90, 1000, 150), 352.9412f, 1e-3);
    EXPECT_THROW(s.CalculateThickness(90.01f, 1000, 150), GeneralException);
    s.FormulaChoice = 0;
    EXPECT_NEAR(s.CalculateThickness(90.01f, 1000, 150), 1000 * (std::exp(0.5 * 90.01 / 150) - 1), 1e-2);
    EXPECT_THROW(s.CalculateThickness(2, 1000, 0), GeneralException);
    EXPECT_THROW(s.CalculateThickness(2, 1000, std::numeric_limits<float>::quiet_NaN()), GeneralException);
}

TEST_F(Sphere, InternalDesignWithEachFormula) {
    struct Case {
        int formula;
        float delta;  // calculated thickness
        float sigmaT;
    } cases[] = {
        // δn = ceil(6.688938 + 0.3 + 1) = 8, δe = 6.7; pT = 1.25·2·170/150 = 2.833333
        // σT = 0.5·2.833333/ln(1 + 6.7/1000) = 212.1503
        {0, 6.688938f, 212.1503f},
        // σT = 0.5·2.833333·1000/6.7 + 0.25·2.833333 = 212.1511
        {1, 6.688963f, 212.1511f},
    };
    for (const Case& c : cases) {
        headfixture::Hemisphere(data, 0, 2.0f, 0);
        head().FormulaChoice = c.formula;
        GeneralSphericalShell s;
        ASSERT_EQ(s.Calculate(&head(), &general()), 0);
        EXPECT_NEAR(s.Thickness.CalculatedThickness, c.delta, 1e-4) << c.formula;
        EXPECT_EQ(s.Thickness.NominalThickness, 8.0f);
        EXPECT_NEAR(s.Thickness.EffectiveThickness, 6.7f, 1e-5);
        EXPECT_EQ(s.Thickness.MinThickness, 3.0f);
        EXPECT_EQ(s.CheckPassed, 1);
        EXPECT_NEAR(s.TestPressure, 2.833333f, 1e-5);
        EXPECT_NEAR(s.TestStress, c.sigmaT, 1e-2) << c.formula;
        EXPECT_EQ(s.AllowedTestStress(), 270.0f);  // 0.9·300
        EXPECT_TRUE(s.TestPassed());
        // weight = ((2016³ − 2000³)·π/12)·7850·1e-9 = 397.7491 kg
        EXPECT_NEAR(s.Weight, 397.7491f, 1e-2);
    }
}

TEST_F(Sphere, InternalCheckPassFailAndReference) {
    struct Case {
        float p, nominal;
        int passed;
        float reference;
    } cases[] = {
        // δe = 10 − 1.3 = 8.7 >= δ = 6.688938; reference design δn = 8
        {2.0f, 10, 1, 8},
        // δ = 6.688938 > δe = 7 − 1.3 = 5.7
        {2.0f, 7, 0, 8},
        // δ = 1000·(e^(0.1/150) − 1) = 0.666889 is small, but δe = 2.7 < δmin = 3; reference
        // δn = ceil(3 + 1.3) = 5
        {0.2f, 4, 0, 5},
    };
    for (const Case& c : cases) {
        headfixture::Hemisphere(data, 0, c.p, c.nominal);
        GeneralSphericalShell s;
        ASSERT_EQ(s.Calculate(&head(), &general()), 0);
        EXPECT_EQ(s.CheckPassed, c.passed) << c.nominal;
        EXPECT_EQ(s.ReferenceThickness.NominalThickness, c.reference) << c.nominal;
        EXPECT_FALSE(s.ReferenceThickness.RoundFailed);
    }
}

TEST_F(Sphere, TestPressureByKind) {
    // Pneumatic with pT given: 3 stays; formula (5-27) σT = 0.5·3·1000/6.7 + 0.25·3 = 224.6306;
    // allowed 0.8·300 = 240.
    headfixture::Hemisphere(data, 0, 2.0f, 0);
    head().FormulaChoice = 1;
    head().TestKind = 2;
    head().TestPressure = 3;
    GeneralSphericalShell s;
    ASSERT_EQ(s.Calculate(&head(), &general()), 0);
    EXPECT_EQ(s.TestPressure, 3.0f);
    EXPECT_NEAR(s.TestStress, 224.6306f, 1e-2);
    EXPECT_EQ(s.AllowedTestStress(), 240.0f);
    // Combined test, computed: 1.1·2·170/150 = 2.493333
    head().TestKind = 3;
    head().TestPressure = 0;
    GeneralSphericalShell t;
    ASSERT_EQ(t.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(t.TestPressure, 2.493333f, 1e-5);
    // External pressure: 1.25·|p| without the stress ratio
    headfixture::Hemisphere(data, 0, -0.5f, 12);
    GeneralSphericalShell e;
    ASSERT_EQ(e.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(e.TestPressure, 0.625f, 1e-6);
    // σT = 0.5·0.625/ln(1 + 10.7/1000) = 29.36158
    EXPECT_NEAR(e.TestStress, 29.36158f, 1e-3);
}

// External pressure, chart CH1 (η = 1 in its elastic part).
TEST_F(Sphere, ExternalCheckAndDesign) {
    // Check, δn = 12: δe = 10.7, Ro = 1012, A = 0.075·10.7/1012 = 7.929842e-4,
    // σhe = 2e5·A = 158.5968 (> 0.55·250), FS = 2.407 − 0.741·158.5968/250 = 1.936919,
    // σha = 81.88099, [p] = 2·81.88099·10.7/1012 = 1.731475 >= 0.5: pass.
    headfixture::Hemisphere(data, 0, -0.5f, 12);
    GeneralSphericalShell c;
    ASSERT_EQ(c.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(c.ExternalPressure.Ro, 1012.0f, 1e-3);
    EXPECT_NEAR(c.ExternalPressure.A, 7.929842e-4f, 1e-9);
    EXPECT_NEAR(c.Chart.Eyt, 2e5f, 1e-2);
    EXPECT_NEAR(c.Chart.Eta, 1.0f, 1e-5);
    EXPECT_NEAR(c.ExternalPressure.SigmaHe, 158.5968f, 1e-2);
    EXPECT_NEAR(c.ExternalPressure.FS, 1.936919f, 1e-5);
    EXPECT_NEAR(c.ExternalPressure.SigmaHa, 81.88099f, 1e-2);
    EXPECT_NEAR(c.ExternalPressure.AllowedPc, 1.731475f, 1e-4);
    EXPECT_EQ(c.CheckPassed, 1);
    // Reference design: from δe = δmin = 3 (the start 4 − 1.3 = 2.7 lies below it) up in 0.01 steps; with FS = 2 and η = 1,
    // [p] = 2e5·0.075·(δe/Ro)²; Ro = 1008 (δn = 8) needs δe >= 1008·√(0.5/15000) = 5.81969,
    // so δ = 5.82 ([p] = 0.500053; at 5.81 it is 0.498336 < 0.5).
    EXPECT_EQ(c.ReferenceThickness.NominalThickness, 8.0f);
    EXPECT_NEAR(c.ReferenceThickness.CalculatedThickness, 5.82f, 2e-3);
    EXPECT_NEAR(c.Thickness.CalculatedThickness, 5.82f, 2e-3);  // the check's δ is the reference's

    // Too thin: δn = 6, δe = 4.7, Ro = 1006, [p] = 15000·(4.7/1006)² = 0.327406 < 0.5
    headfixture::Hemisphere(data, 0, -0.5f, 6);
    GeneralSphericalShell f;
    ASSERT_EQ(f.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(f.ExternalPressure.AllowedPc, 0.327406f, 1e-4);
    EXPECT_EQ(f.CheckPassed, 0);

    // Design: the same search as the reference; δe afterwards from δn: 8 − 1.3 = 6.7
    headfixture::Hemisphere(data, 0, -0.5f, 0);
    GeneralSphericalShell d;
    ASSERT_EQ(d.Calculate(&head(), &general()), 0);
    EXPECT_EQ(d.Thickness.NominalThickness, 8.0f);
    EXPECT_NEAR(d.Thickness.CalculatedThickness, 5.82f, 2e-3);
    EXPECT_NEAR(d.Thickness.EffectiveThickness, 6.7f, 1e-5);
    EXPECT_NEAR(d.ExternalPressure.AllowedPc, 0.500053f, 2e-4);
    EXPECT_EQ(d.CheckPassed, 1);

    // A start that passes with a margin is thinned, but never below the minimum thickness:
    // p = −0.1, the start δe = 2.7 lies below δmin = 3 and is raised to it (δn = 3 + 1.3 -> 5,
    // Ro = 1005), [p] = 15000·(3/1005)² = 0.13366 > 0.1; thinner would leave δmin, so δ = 3.00
    // and δe = 5 − 1.3 = 3.7.
    headfixture::Hemisphere(data, 0, -0.1f, 0);
    GeneralSphericalShell thin;
    ASSERT_EQ(thin.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(thin.Thickness.CalculatedThickness, 3.00f, 2e-3);
    EXPECT_EQ(thin.Thickness.NominalThickness, 5.0f);
    EXPECT_NEAR(thin.Thickness.EffectiveThickness, 3.7f, 1e-5);
}

TEST_F(Sphere, ExternalChartFailureStopsTheRun) {
    fx.inst.Write("data/MatA_B_1.txt", "OTHER CH1 x 20 500 2 1\n");
    headfixture::Hemisphere(data, 0, -0.5f, 12);
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].text, "无法查取材料对应的B值曲线图号球形封头计算终止!");
    EXPECT_EQ(fx.desktop.messages[0].caption, "出错信息");
}

TEST_F(Sphere, InputChecks) {
    struct Case {
        void (*change)(Head&, General&);
        const char* line;
    } cases[] = {
        {[](Head&, General& g) { g.DesignPressure = 100.5f; }, "设计压力  > 100.0 MPa，超出标准适用范围"},
        {[](Head&, General& g) { g.DesignPressure = 0.09f; }, "设计压力  < 0.1 MPa，超出标准适用范围"},
        {[](Head&, General& g) { g.DesignPressure = -0.02f; }, "设计压力  < -0.02 MPa，超出标准适用范围"},
        {[](Head&, General& g) { g.DesignPressure = 0; }, "设计压力  = 0.0 MPa，不合理"},
        {[](Head&, General& g) { g.DesignPressure = std::numeric_limits<float>::quiet_NaN(); },
         "设计压力  > 100.0 MPa，超出标准适用范围"},
        {[](Head&, General& g) { g.InnerDiameter = 0; }, "设备直径  <= 0.0 mm，不合理"},
        {[](Head& h, General&) { h.SphereInnerRadius = -1; }, "球面半径  <= 0.0 mm，不合理"},
        {[](Head& h, General&) { h.LiquidHeadPressure = -0.1f; }, "液柱静压力  < 0.0 MPa，不合理"},
        {[](Head& h, General&) { h.TestKind = 0; }, "未选择耐压试验类型，不合理"},
        {[](Head& h, General&) { h.TestPressure = -1; }, "试验压力  < 0.0 MPa，不合理"},
        {[](Head& h, General&) { h.CorrosionAllowance = -1; }, "腐蚀裕量  < 0.0 mm，不合理"},
        {[](Head& h, General&) { h.NominalThickness = -1; }, "名义厚度  < 0.0 mm，不合理"},
        {[](Head& h, General&) { h.NegativeTolerance = -0.1f; }, "负偏差  < 0.0 mm，不合理"},
        {[](Head& h, General&) { h.MaterialType = 0; }, "未选择材料类型，不合理"},
        {[](Head& h, General&) { h.MaterialName[0] = '\0'; }, "未输入材料名称，不合理"},
        {[](Head& h, General&) { h.AllowableStressT = 0; }, "设计温度下许用应力  < 0.0 MPa，不合理"},
        {[](Head& h, General&) { h.AllowableStress20 = 0; }, "常温下许用应力  < 0.0 MPa，不合理"},
        {[](Head& h, General&) { h.YieldStrength20 = 0; }, "常温下屈服强度  < 0.0 MPa，不合理"},
        {[](Head& h, General&) { h.HasExtraLoad = 1; h.SphereSectionAngle = 180; h.AxialForce = 1; },
         "球壳上定位周向截面角度不在(0°, 180°)区间范围内，超出标准适用范围"},
        {[](Head& h, General&) { h.HasExtraLoad = 1; h.SphereSectionAngle = 90; h.AxialForce = 1;
                                 h.LoadCombinationFactor = 0.99f; }, "组合载荷系数  < 1.0 ，不合理"},
    };
    for (const Case& c : cases) {
        headfixture::Hemisphere(data, 0, 2.0f, 10);
        c.change(head(), general());
        std::filesystem::remove(fx.inst.Path("tem/m02"));
        GeneralSphericalShell s;
        EXPECT_EQ(s.Calculate(&head(), &general()), 1) << c.line;
        EXPECT_EQ(s.ErrorCount, 1) << c.line;
        EXPECT_NE(Listing().find(std::string("\n  ") + c.line + "\n"), std::string::npos) << c.line;
    }
    // p = 0.1 as entered lies just above 0.1 and passes; K = 1.0 and an extra load with M only pass
    headfixture::Hemisphere(data, 0, 0.1f, 10);
    head().HasExtraLoad = 1;
    head().SphereSectionAngle = 90;
    head().BendingMoment = 1e6f;
    GeneralSphericalShell ok;
    ok.GetInputData(&head(), &general());
    EXPECT_EQ(ok.CheckInputData(), 0);
}

TEST_F(Sphere, InputErrorBlockAndWriteBackOfZero) {
    headfixture::Hemisphere(data, 0, -0.01f, 10, "坏头");
    head().HasExtraLoad = 1;
    head().SphereSectionAngle = 90;  // F = M = 0: two lines
    head().CalculatedThickness = 5;
    headfixture::Hemisphere(data, 1, -0.01f, 10, "坏头2");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Listing(),
              "***************外压球壳计算(坏头)***************\n"
              "$发现3个数据不合理：\n"
              "  设计压力  < -0.02 MPa，超出标准适用范围\n"
              "  附加轴向力  = 0.0 N，不合理\n"
              "  附加弯矩  = 0.0 N.mm，不合理\n"
              "***************外压球壳计算(坏头2)***************\n"
              "$发现1个数据不合理：\n"
              "  设计压力  < -0.02 MPa，超出标准适用范围\n");
    EXPECT_EQ(+head().CalculatedThickness, 0.0f);
    EXPECT_FALSE(std::filesystem::exists(fx.inst.Path("tem/kq5.m02")));
}

TEST_F(Sphere, HeadRunWritesTheCalculatedThicknessBack) {
    // a hemisphere, a cone without its data (its error block) and a second hemisphere
    headfixture::Hemisphere(data, 0, 2.0f, 0, "H1");
    gbk::SetField(data.Head[1]->Name, "锥");
    gbk::SetField(data.Head[1]->CylinderName, "C1");
    data.Head[1]->Kind = 6;
    headfixture::Hemisphere(data, 2, 2.0f, 10, "H3");
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(+data.Head[0]->CalculatedThickness, 6.688938f, 1e-4);
    EXPECT_NEAR(+data.Head[2]->CalculatedThickness, 6.688938f, 1e-4);
    const std::string listing = Listing();
    const size_t a = listing.find("内压球壳设计(H1)"), b = listing.find("***************锥壳计算***************"),
                 c = listing.find("内压球壳校核(H3)");
    EXPECT_TRUE(a < b && b < c && c != std::string::npos);
    EXPECT_TRUE(fx.desktop.messages.empty());
}

TEST_F(Sphere, FormulaLimitStopsTheRunWithTheHeadsSuffix) {
    headfixture::Hemisphere(data, 0, 95.0f, 0);  // 95 > 0.6·150
    head().FormulaChoice = 1;
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].text,
              "内压球壳计算时，pc > 0.6 Smt，请修改配置文件重新选择厚度计算公式！球形封头计算终止!");
}

}  // namespace

namespace {

// One extra-load case per sign pattern of the principal stresses; M = 0, φ = 90°, θ = 0, K = 1
// (one load case, τ = 0, so σ1 and σ2 are σθm and σx).
// Internal, δn = 10: Do = 2020, σθm = 2·2000²/(2020² − 2000²) = 99.50249,
//   σxm2 = 4F/(π·80400). External, δn = 12: Do = 2024, σθm = −0.5·2000²/96576 = −20.70908,
//   σxm2 = 4F/(π·96576), σha = 81.88099 (ExternalCheckAndDesign).
TEST_F(Sphere, ExtraLoadCasesBySignOfThePrincipalStresses) {
    struct Case {
        const char* what;
        float p, nominal, F;
        float sigma1, sigma2;
        float sigmaT;       // internal only
        int equivalent;     // internal only
        float allowed1, allowed2, ratio, co;
        int passed1, passed2, axialPassed;
        float axialAllowed;  // internal only
    } cases[] = {
        // σxm2 = 15.83631, σx = 115.3388; σT = √(15.836² + 99.502² + 115.339²)/√2 = 108.2926 <= 150
        {"both tensile", 2.0f, 10, 1e6f, 115.3388f, 99.50249f, 108.2926f, 1, 0, 0, 0, 0, 1, 1, 1, 0},
        // σxm2 = −316.7263, σx = −217.2238; σT = 280.5374 > 150. Ro = 1010, δe = 8.7:
        // Co = 102.2/(116.092 + 195) = 0.3285202, Cp = 1.06/(2e5·8.7/(99.50249·1010) + 3.24)
        // = 0.05157182, σhe' = 0.380092·2e5·8.7/1010 = 654.812, FS 1.667, σha' = 392.8087;
        // |σx| = 217.22 <= 392.81
        {"tensile and compressive, internal", 2.0f, 10, -2e7f, 99.50249f, -217.2238f, 280.5374f, 0, 0, 392.8087f, 0,
         0.3285202f, 1, 1, 1, 392.8087f},
        // σxm2 = −13.18381, σx = −33.89289; ratio = 20.70908/33.89289 = 0.6110155,
        // [σ]2 = 81.88099/(0.4·0.6110155 + 0.6) = 96.96872, [σ]1 = 0.6110155·96.96872 = 59.24939
        {"both compressive", -0.5f, 12, -1e6f, -20.70908f, -33.89289f, 0, 1, 59.24939f, 96.96872f, 0.6110155f, 0, 1, 1,
         1, 0},
        // σxm2 = 131.8381, σx = 111.129; Ro = 1012, δe = 10.7: Co = 102.2/(94.5794 + 195) = 0.3529256,
        // Cp = 1.06/(2e5·10.7/(111.129·1012) + 3.24) = 0.04760075, σhe' = 846.9629, σha' = 508.0761
        {"tensile and compressive, external", -0.5f, 12, 1e7f, 111.129f, -20.70908f, 0, 1, 0, 508.0761f, 0, 0.3529256f,
         1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headfixture::Hemisphere(data, 0, c.p, c.nominal);
        head().HasExtraLoad = 1;
        head().AxialForce = c.F;
        head().SphereSectionAngle = 90;
        head().LoadCombinationFactor = 1;
        GeneralSphericalShell s;
        ASSERT_EQ(s.Calculate(&head(), &general()), 0);
        const GeneralSphericalShellExtraLoad& el = s.ExtraLoad;
        EXPECT_EQ(el.Sigmaxm3, 0.0f);
        EXPECT_NEAR(el.Sigma1[0], c.sigma1, 2e-3);
        EXPECT_NEAR(el.Sigma2[0], c.sigma2, 2e-3);
        if (c.p > 0) {
            EXPECT_NEAR(el.SigmaT[0], c.sigmaT, 2e-3);
            EXPECT_EQ(el.EquivalentPassed[0], c.equivalent);
            EXPECT_NEAR(el.AllowedAxialCompressive[0], c.axialAllowed, 5e-2);
            EXPECT_EQ(el.AxialCompressivePassed[0], c.axialPassed);
        }
        EXPECT_NEAR(el.AllowedCompressive1[0], c.allowed1, 5e-2);
        EXPECT_NEAR(el.AllowedCompressive2[0], c.allowed2, 5e-2);
        EXPECT_NEAR(el.StressRatio[0], c.ratio, 1e-5);
        EXPECT_NEAR(el.Co[0], c.co, 1e-6);
        EXPECT_EQ(el.Compressive1Passed[0], c.passed1);
        EXPECT_EQ(el.Compressive2Passed[0], c.passed2);
    }
}

// Internal design with a load that the pressure thickness cannot carry: the nominal thickness
// steps up (whole millimetres here) until the equivalent stress passes. With F = −2e7 and δn = n,
// σT falls below 150 first at the δn where the stress check passes; the listing then shows it.
TEST_F(Sphere, ExtraLoadDesignStepsUpUntilTheChecksPass) {
    headfixture::Hemisphere(data, 0, 2.0f, 0);
    head().HasExtraLoad = 1;
    head().AxialForce = -2e7f;
    head().SphereSectionAngle = 90;
    GeneralSphericalShell s;
    ASSERT_EQ(s.Calculate(&head(), &general()), 0);
    const float dn = s.Thickness.NominalThickness;
    EXPECT_GT(dn, 8.0f);  // the pressure alone gives 8
    EXPECT_EQ(s.ExtraLoad.EquivalentPassed[0], 1);
    EXPECT_LE(s.ExtraLoad.SigmaT[0], 150.0f);
    // one millimetre thinner fails: σT at δn − 1 from the same formulas
    const double Di = 2000, Do = Di + 2 * (dn - 1);
    const double st = 2 * Di * Di / (Do * Do - Di * Di), sx = st - 4 * 2e7 / (3.1415926 * (Do * Do - Di * Di));
    EXPECT_GT(std::sqrt((st - sx) * (st - sx) + sx * sx + st * st) / std::sqrt(2.0), 150.0);
    EXPECT_NEAR(s.Thickness.EffectiveThickness, dn - 1.3f, 1e-5);
}

}  // namespace

namespace {

// A check whose reference design cannot be made (here its thickness steps reach Ri/δe <= 5)
// keeps its result in the listing, gives the reason in place of the reference thickness and
// then ends the run with it.
TEST_F(Sphere, AFailingReferenceDesignIsListedAndEndsTheRun) {
    // δn = 190, δe = 188.7, Ri/δe = 5.30, Do = 2380: σθm = 50·2000²/(2380² − 2000²) = 120.17,
    // σx = 120.17 − 4·6e8/(π·1.6644e6) = −338.8, σT = 412 > 150; the reference design steps up
    // until Ri/δe <= 5 long before σT can reach 150
    headfixture::Hemisphere(data, 0, 50.0f, 190);
    head().HasExtraLoad = 1;
    head().AxialForce = -6e8f;
    head().SphereSectionAngle = 90;
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].text, "内压球壳组合附加载荷计算时，内半径与厚度之比 <= 5.0 !球形封头计算终止!");
    const std::string listing = Listing();
    EXPECT_NE(listing.find("内压球壳校核(H1)"), std::string::npos);
    EXPECT_NE(listing.find("@【承受组合载荷的球壳应力评定】"), std::string::npos);
    EXPECT_NE(listing.find("$  校核结论 :  不合格 "), std::string::npos);
    EXPECT_NE(listing.find("\n@【提示】\n$  参考厚度无法计算：内压球壳组合附加载荷计算时，内半径与厚度之比 <= 5.0 !\n"),
              std::string::npos);
    EXPECT_EQ(listing.find("参考厚度 ="), std::string::npos);
}

}  // namespace
