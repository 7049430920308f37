// The material, ratio, width and thickness steps and the preparation loop.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "cam03.h"
#include "nozzlecheck.h"
#include "nozzlefixture.h"
#include "nozzleprepare.h"

namespace {

using nozzlefixture::ExternalCylinderNozzle;
using nozzlefixture::Mapped;

// The external cylinder nozzle turned into an internal one of type MC at pressure p.
Cam03 InternalMC(float p) {
    Nozzle n;
    ExternalCylinderNozzle(n);
    n.DesignPressure = p;
    Cam03 c = Mapped(n);
    CheckNozzleInputData(c);
    EXPECT_EQ(c.ErrorCode, 0);
    return c;
}

TEST(NozzleMaterials, ExpansionTest) {
    nozzlefixture::Installation fx;
    // α 12e-6 against 17e-6 over -20..300 °C: ΔT = max(320, 280, 40) = 320, 5e-6·320 = 0.0016
    Cam03 c = InternalMC(1);
    c.AlphaR = 17e-6f;
    c.MinOperatingTemperature = -20;
    c.MaxOperatingTemperature = 300;
    CheckExpansion(c);
    EXPECT_EQ(c.ErrorCode, 601);
    EXPECT_FLOAT_EQ(c.TemperatureSpan, 320);
    EXPECT_NEAR(c.ExpansionMismatch, 0.0016, 1e-7);
    EXPECT_FALSE(c.InputUsable);

    // a tabled pipe whose rows (1..16 mm) do not reach 20 mm: its coefficient is asked at 6 mm
    c = InternalMC(1);
    gbk::SetField(c.NozzleMaterialName, "20");
    c.Tnn = 20;
    c.AlphaR = 0;
    CheckExpansion(c);
    EXPECT_EQ(c.ErrorCode, 0);
    EXPECT_FALSE(c.NozzleMaterialByUser);
    EXPECT_FLOAT_EQ(c.AlphaR, 12e-6f);
    EXPECT_TRUE(c.ExpansionCompatible);

    // a typed coefficient outside 1e-8..0.001
    c = InternalMC(1);
    c.AlphaR = 0.002f;
    CheckExpansion(c);
    EXPECT_EQ(c.ErrorCode, 504);
}

TEST(NozzleMaterials, LookupsYieldRatiosAndWidth) {
    nozzlefixture::Installation fx;
    Cam03 c = InternalMC(1);
    LookupShellMaterial(c);
    EXPECT_EQ(c.ErrorCode, 0);
    EXPECT_FALSE(c.ShellMaterialByUser);
    EXPECT_FLOAT_EQ(c.ShellSm, 200);
    EXPECT_FLOAT_EQ(c.ShellReL, 345);
    EXPECT_FLOAT_EQ(c.ShellRm, 510);
    // a typed material keeps its values and fails on a bad one (the last failing test)
    gbk::SetField(c.ShellMaterialName, "TS1");
    c.ShellSm = 0.05f;
    c.ShellReL = 300;
    c.ShellRm = 300;
    LookupShellMaterial(c);
    EXPECT_EQ(c.ErrorCode, 403);
    EXPECT_TRUE(c.ShellMaterialByUser);

    const struct {
        float ReL, Rm;
        int code;
    } ratios[] = {{237, 300, 0}, {243, 300, 602}, {240, 300, 0}, {100, 0, 602}};
    for (const auto& r : ratios) {
        c.ShellReL = r.ReL;
        c.ShellRm = r.Rm;
        CheckShellYieldRatio(c);
        EXPECT_EQ(c.ErrorCode, r.code) << r.ReL << "/" << r.Rm;
    }

    // l exactly sqrt(Di·Tns) = sqrt(1000·10) = 100: too short on a cylinder, enough on a sphere
    c.Di = 1000;
    c.Tns = 10;
    c.ShellLength = 100;
    c.Type = TypeMC;
    CheckShellWidth(c);
    EXPECT_EQ(c.ErrorCode, 604);
    EXPECT_FLOAT_EQ(c.RequiredShellLength, 100);
    c.Type = TypeMS;
    CheckShellWidth(c);
    EXPECT_EQ(c.ErrorCode, 0);
}

TEST(NozzleMaterials, ShellThickness) {
    nozzlefixture::Installation fx;
    // MC: δ = p·(Di + Tns + C2)/(2·Sm) = 2·(1000 + 12 + 1)/400 = 5.065; δe = 12 - 0.3 - 1 = 10.7
    Cam03 c = InternalMC(2);
    c.ShellSm = 200;
    CheckShellThickness(c);
    EXPECT_EQ(c.ErrorCode, 0);
    EXPECT_FLOAT_EQ(c.ShellCalcThickness, 5.065f);
    EXPECT_FLOAT_EQ(c.ShellEffThickness, 10.7f);
    c.InternalPressure = 5;  // δ = 12.6625 > 10.7
    CheckShellThickness(c);
    EXPECT_EQ(c.ErrorCode, 100);

    // a sphere: δ = p·Ri/(2·Sm) = 2·600/400 = 3 exactly; δe = 5 - 0.3 - 1.7, 2.9999998 in float,
    // is 3 within the tolerance and passes; Sm 199.99 gives δ = 3.00015, which it does not meet
    c.Type = TypeMS;
    c.Di = 1200;
    c.Tns = 5;
    c.C1 = 0.3f;
    c.C2 = 1.7f;
    c.InternalPressure = 2;
    CheckShellThickness(c);
    EXPECT_LT(c.ShellEffThickness, 3.0f);
    EXPECT_FLOAT_EQ(c.ShellCalcThickness, 3);
    EXPECT_EQ(c.ErrorCode, 0);
    c.ShellSm = 199.99f;
    CheckShellThickness(c);
    EXPECT_EQ(c.ErrorCode, 100);
}

TEST(NozzlePreparation, ThinNozzleRaisedInSteps) {
    nozzlefixture::Installation fx;
    // p 10, Smn 160, Don 108, Tnn 4: δt = (e^0.0625 - 1)·50 = 3.2247 > δet = 4 - 0.5 - 1 = 2.5.
    // Target max(3.2247 + 1.5, Tns/2 = 10.3) steps up to 11; the bore stays: Don = 2·(50 + 11) = 122.
    Cam03 c = InternalMC(10);
    c.Tns = 20.6f;
    c.Tnn = 4;
    PrepareNozzle(c);
    EXPECT_EQ(c.ErrorCode, 0);
    EXPECT_FLOAT_EQ(c.Tnn, 11);
    EXPECT_FLOAT_EQ(c.Don, 122);
    EXPECT_NEAR(c.NozzleCalcThickness, 3.2247, 1e-3);
    EXPECT_FALSE(c.InputComplete);
}

TEST(NozzlePreparation, ShortLnLengthened) {
    nozzlefixture::Installation fx;
    // sqrt(Don·Tnn) = sqrt(400·10) = 63.25 → Ln 64
    Cam03 c = InternalMC(1);
    c.Don = 400;
    c.Tnn = 10;
    c.Ln = 50;
    c.InputComplete = true;
    PrepareNozzle(c);
    EXPECT_EQ(c.ErrorCode, 0);
    EXPECT_FLOAT_EQ(c.Ln, 64);
    EXPECT_EQ(std::string(c.LnAdvice), "接管长度Ln，建议由 50.00 加长到 64.00");
    EXPECT_FALSE(c.InputComplete);

    // long enough: nothing changes
    c = InternalMC(1);
    c.InputComplete = true;
    PrepareNozzle(c);
    EXPECT_EQ(c.ErrorCode, 0);
    EXPECT_TRUE(c.InputComplete);
    EXPECT_FLOAT_EQ(c.Ln, 100);
}

TEST(NozzlePreparation, UnsettledPiecesGiveUpAfterTenPasses) {
    nozzlefixture::Installation fx;
    // a flagged dense piece whose neck (ri 140) lies outside the sphere (Ri 50): every pass
    // redesigns it again
    Cam03 c = InternalMC(1);
    c.Type = TypeMSA;
    c.DensePieceFlagged = true;
    c.Di = 100;
    c.Don = 300;
    c.Tnn = 10;
    c.ShellCalcThickness = 2;
    PrepareNozzle(c);
    EXPECT_EQ(c.ErrorCode, 906);
    EXPECT_EQ(c.Type, TypeMSD);
}

TEST(NozzlePreparation, FailedExternalDesignIsShownAndStops) {
    nozzlefixture::Installation fx;
    // no buckling chart for this grade: the shellcalc design throws
    Nozzle n;
    ExternalCylinderNozzle(n);
    gbk::SetField(n.NozzleMaterialName, "TX9");
    Cam03 c = Mapped(n);
    CheckNozzleInputData(c);
    PrepareNozzle(c);
    EXPECT_EQ(c.ErrorCode, 102);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].caption, "出错信息");
    const std::string text = fx.desktop.messages[0].text;
    EXPECT_EQ(text.substr(text.size() - std::string("接管计算终止!").size()), "接管计算终止!");
    EXPECT_EQ(fx.desktop.messages[0].icon, platform::Icon::Warning);
}

TEST(NozzlePreparation, ExternalNozzleKeepsTheMinimumThickness) {
    nozzlefixture::Installation fx;
    // Do = 92 + 2·4 = 100 at the start δn 4 (δmin 3 + C2 1), δe 2.5: L = 2160, Mx = 193 beyond
    // 2(Do/δe)^0.94 = 64, A = 0.88·(2.5/100)² = 5.5e-4, σhe = 2e5·A = 110, FS 1.667 (no typed ReL
    // reaches the design), [p] = 2·66·2.5/100 = 3.3 > 0.1: the design keeps δmin = 3.
    Nozzle n;
    ExternalCylinderNozzle(n);
    Cam03 c = Mapped(n);
    CheckNozzleInputData(c);
    PrepareNozzle(c);
    EXPECT_EQ(c.ErrorCode, 0);
    EXPECT_FLOAT_EQ(c.NozzleCalcThickness, 3);
    EXPECT_FLOAT_EQ(c.NozzleEffThickness, 6.5f);
    EXPECT_TRUE(c.NozzleMaterialByUser);
    EXPECT_TRUE(fx.desktop.messages.empty());
}

}  // namespace
