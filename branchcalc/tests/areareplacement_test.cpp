// The area replacement under external pressure, worked by hand.
#include <gtest/gtest.h>
#include <string>
#include "areareplacement.h"
#include "cam03.h"
#include "nozzlefixture.h"

namespace {

// The cylinder nozzle of the hand calculation: external 0.1 MPa, Di 1200, Tns 14, C1 0.3 and
// C1n 1.5 typed, C2 2, δ 8, Don 273, Tnn 12, C2n 2, Ln 50, δt 2.0, Sm 200, nozzle grade "20"
// from the tables (Smn 160, row 1..16 mm holding 12 mm): fr = 0.8.
Cam03 HandNozzle(int setIn) {
    Cam03 c;
    c.ExternalCase = true;
    c.ExternalPressure = 0.1f;
    c.Type = TypeMO;
    c.ShellForm = 0;
    gbk::SetField(c.ShellName, "C1");
    c.Di = 1200;
    c.Tns = 14;
    c.ShellC1ByUser = 1;
    c.C1 = 0.3f;
    c.C2 = 2;
    c.ShellSm = 200;
    c.ShellExtCalcThickness = 8;
    c.ShellEffThickness = 14 - 0.3f - 2;
    c.SetIn = setIn;
    c.A3 = setIn ? 50 : 0;
    gbk::SetField(c.NozzleMaterialName, "20");
    c.NozzleMaterialType = 2;
    c.Don = 273;
    c.Tnn = 12;
    c.NozzleLookupThickness = 12;
    c.NozzleC1ByUser = 1;
    c.C1n = 1.5f;
    c.C2n = 2;
    c.Ln = 50;
    c.NozzleEffThickness = 12 - 1.5f - 2;
    c.NozzleCalcThickness = 2;
    c.NozzlePressureThickness = 2;
    c.ReportDetail = 2;
    return c;
}

TEST(AreaReplacement, SetInNozzleByHand) {
    nozzlefixture::Installation fx;
    Cam03 c = HandNozzle(1);
    AreaReplacementMethod(c);
    ASSERT_EQ(c.ErrorCode, 0);
    EXPECT_FLOAT_EQ(c.d, 256);                          // 273 - 2·(12 - 1.5 - 2)
    EXPECT_FLOAT_EQ(c.fr, 0.8f);                        // 160/200
    EXPECT_NEAR(c.A, 1037.6, 1e-3);                     // 0.5·(256·8 + 2·8·8.5·0.2)
    EXPECT_FLOAT_EQ(c.B, 512);                          // max(512, 256 + 14)
    EXPECT_NEAR(c.A1, 934.62, 1e-3);                    // 256·3.7 - 2·8.5·3.7·0.2
    EXPECT_FLOAT_EQ(c.h1e, 50);                         // min(sqrt(3072) = 55.43, 50)
    EXPECT_NEAR(c.A2, 520, 1e-3);                       // 2·50·6.5·0.8
    EXPECT_FLOAT_EQ(c.A3, 50);
    EXPECT_NEAR(c.Ae, 1504.62, 1e-2);
    EXPECT_NEAR(c.CheckRatio, 0.68961, 1e-5);           // 1037.6/1504.62
    const std::string r = c.ReportText.str();
    // 100/0.68961 = 145.01 → 145
    EXPECT_NE(r.find("@    补强面积校核结论：合格（+45％）\n"), std::string::npos) << gbk::ToUtf8(r);
    EXPECT_NE(r.find("    所需的补强面积A   = 1038\n"), std::string::npos);
    EXPECT_NE(r.find("    强度削弱系数fr    = 0.8000\n"), std::string::npos);
    EXPECT_NE(r.find("    计算压力pc       = 0.1000外压\n"), std::string::npos);
    EXPECT_NE(r.find("    补强型式     = 插入式\n"), std::string::npos);
    EXPECT_NE(r.find("    接管长度Ln   = 50.0\n"), std::string::npos);
}

TEST(AreaReplacement, SetOnNozzleWithDefaultWeld) {
    nozzlefixture::Installation fx;
    Cam03 c = HandNozzle(0);
    AreaReplacementMethod(c);
    ASSERT_EQ(c.ErrorCode, 0);
    EXPECT_NEAR(c.A, 1024, 1e-3);      // 0.5·256·8
    EXPECT_NEAR(c.A1, 947.2, 1e-3);    // 256·3.7, no fr term
    EXPECT_NEAR(c.A3, 42, 1e-4);       // 0.25·12·14
    EXPECT_NEAR(c.Ae, 1509.2, 1e-2);   // 947.2 + 520 + 42
    EXPECT_NEAR(c.CheckRatio, 0.67851, 1e-5);
    // 100/0.67851 = 147.38 → 147
    EXPECT_NE(c.ReportText.str().find("补强面积校核结论：合格（+47％）"), std::string::npos);
    EXPECT_NE(c.ReportText.str().find("    补强型式     = 安放式\n"), std::string::npos);
}

TEST(AreaReplacement, OpeningScope) {
    const struct {
        int form;
        float Di, limit;
    } limits[] = {{0, 1500, 520}, {0, 1000, 500}, {0, 1600, 533.333f}, {0, 4000, 1000},
                  {1, 1000, 500},  {3, 800, 400},   {2, 3600, 1000},     {2, 1500, 500}};
    for (const auto& k : limits)
        EXPECT_NEAR(AreaReplacementOpeningLimit(k.form, k.Di), k.limit, 1e-3) << k.form << " " << k.Di;

    nozzlefixture::Installation fx;
    // Di 1500: d = 520 is in scope, 521 not (d = Don - 17 here)
    for (float Don : {537.0f, 538.0f}) {
        Cam03 c = HandNozzle(1);
        c.Di = 1500;
        c.Don = Don;
        AreaReplacementMethod(c);
        EXPECT_EQ(c.ErrorCode, Don == 537.0f ? 0 : 700) << Don;
    }
    // a cone of Di 3600 with d = 1100 lies above 1000 although below Di/3; only the parameters
    // are reported
    Cam03 c = HandNozzle(1);
    c.ShellForm = 2;
    c.Di = 3600;
    c.Don = 1117;
    AreaReplacementMethod(c);
    EXPECT_EQ(c.ErrorCode, 700);
    EXPECT_EQ(c.ReportText.str().find("■计算和校核"), std::string::npos);
}

TEST(AreaReplacement, FailingChecksAndRowBounds) {
    nozzlefixture::Installation fx;
    Cam03 c = HandNozzle(1);
    c.ShellExtCalcThickness = 11;  // A = 0.5·(256·11 + 2·11·8.5·0.2) = 1426.7; A1 = 256·0.7 - 2·8.5·0.7·0.2 = 176.82
    c.Ln = 20;                     // A2 = 2·20·6.5·0.8 = 208; A3 50; Ae = 434.82; ratio 3.2811
    AreaReplacementMethod(c);
    EXPECT_NEAR(c.CheckRatio, 3.2811, 1e-3);
    // 100/3.2811 = 30.48 → 30: -70
    EXPECT_NE(c.ReportText.str().find("$    补强面积校核结论：不合格（-70％）\n"), std::string::npos);

    // just short of the required area: A2 = 2·5·6.5·0.8 = 52, Ae = 934.62 + 52 + 50 = 1036.62 <
    // A = 1037.6; 100·1036.62/1037.6 = 99.906: a margin of -0.09, shown as such, not "+0"
    c = HandNozzle(1);
    c.Ln = 5;
    AreaReplacementMethod(c);
    EXPECT_NEAR(c.Ae, 1036.62, 1e-2);
    EXPECT_NE(c.ReportText.str().find("$    补强面积校核结论：不合格（-0.1％）\n"), std::string::npos)
        << gbk::ToUtf8(c.ReportText.str());

    // the lookup thickness outside the material row (1..16 mm): 510
    c = HandNozzle(1);
    c.Tnn = 17;
    c.NozzleLookupThickness = 17;
    AreaReplacementMethod(c);
    EXPECT_EQ(c.ErrorCode, 510);
    // a typed grade has no row to test
    c = HandNozzle(1);
    gbk::SetField(c.NozzleMaterialName, "TP1");
    c.Smn = 160;
    c.ReLn = 245;
    c.Rmn = 410;
    c.Tnn = 17;
    AreaReplacementMethod(c);
    EXPECT_EQ(c.ErrorCode, 0);
}

}  // namespace
