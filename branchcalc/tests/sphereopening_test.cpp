// Openings in spherical shells: the flush nozzle and the dense reinforcing piece, by hand.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "cam03.h"
#include "denseprofile.h"
#include "m03.h"
#include "numtext.h"
#include "filledreportcheck.h"
#include "reportbuilder.h"
#include <set>
#include "nozzlefixture.h"
#include "sphereopening.h"
#include "spherecharts.h"

namespace {

using nozzlefixture::Field;

// The piece areas of the form-A profile (Ro 520, R' 501.3; K (65, 528.565), H (146, 499.083),
// base E.y 477.970 from B.x 51 to F.x 151.151) with F(r, x) = (x·√(r² - x²) + r²·asin(x/r))/2:
//   outer = 81·(528.565 + 499.083)/2 - (F(520, 146) - F(520, 65)) = 421.135
//   inner = F(501.3, 151.151) - F(501.3, 51) - 477.970·100.151 = 1216.433
// With Lm 17.545 about (52.5, 503.571) the outer strips from 65 on lie below the circle's top
// (503.571 + 12.312 at x 65 < C.y 515.922): 0; the inner strips count between the circle's
// lower arc and the inner surface from 51 to where they meet: 157.85 (a fine numeric sum).
TEST(DenseArea, FormAByHand) {
    testsupport::TempInstallation inst;
    Cam03 c = nozzlefixture::FormA();
    c.DenseRadialLimit = 1000;
    c.fr = 0.5f;
    BuildDenseProfile(c);
    ASSERT_EQ(c.ErrorCode, 0);
    DensePieceArea(c);
    EXPECT_NEAR(c.OuterPieceArea, 421.135, 0.05);
    EXPECT_NEAR(c.InnerPieceArea, 1216.433, 0.05);
    EXPECT_NEAR(c.A2, 421.135 + 1216.433, 0.1);
    EXPECT_NEAR(c.ReducedPieceArea, 0.5 * (421.135 + 1216.433), 0.05);

    c.DenseRadialLimit = 17.545f;
    BuildDenseProfile(c);
    DensePieceArea(c);
    EXPECT_EQ(c.OuterPieceArea, 0);
    EXPECT_NEAR(c.InnerPieceArea, 157.85, 0.05);

    // form B: no point B, the sloped base from the corroded bore E.x + C2n; form C/D outer
    // integrals follow K–L–H. All stay within the unclipped form-A totals' order.
    for (int type : {TypeMSB, TypeMSC, TypeMSD}) {
        Cam03 k = nozzlefixture::FormA();
        k.Type = type;
        k.DenseRadialLimit = 1000;
        k.L1 = 30;
        k.a2 = 40;
        BuildDenseProfile(k);
        ASSERT_EQ(k.ErrorCode, 0) << type;
        DensePieceArea(k);
        EXPECT_GT(k.OuterPieceArea, 0) << type;
        EXPECT_GT(k.InnerPieceArea, 0) << type;
    }
}

struct SphereFixture : ::testing::Test {
    nozzlefixture::Installation fx;
    DataPackage data;
    std::string listing, sheet;
    void Run() {
        ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
        listing = fx.inst.Read("tem/m03");
        sheet = fx.inst.Read("tem/kq5.m03");
    }
    bool Lists(const char* utf8) const { return listing.find(gbk::FromUtf8(utf8)) != std::string::npos; }
};

// δ = 2·1000/(4·150) = 3.3333, δe = 8 - 1.3 = 6.7, Di/δ 300, h = 2.01, ri = 54 - 6 = 48,
// ri/Ri 0.096, Lnmin = √(2·48·6) = 24, δt = 2·48/130 = 0.73846, δet = 6 - 1 - 0.6 = 4.4;
// ratio = g·0.73846/4.4 = 0.16783·g with g from Figure 10-2.
TEST_F(SphereFixture, FlushNozzleByHand) {
    nozzlefixture::FlushSphereNozzle(*data.Nozzle[0], 2);
    Run();
    BuildFigure10_2(Figure10_2Chart);
    LookupFigure10_2(Figure10_2Chart, 300, 2.01f, 0.096f);
    ASSERT_FALSE(Figure10_2Chart.Failed);
    const float g = Figure10_2Chart.Value;
    EXPECT_TRUE(Lists(u8"    接管最小长度Lnmin    = 24.0\n    开孔率ri/Ri          = 0.096\n"
                      u8"    球壳直径厚度比Di/δc = 300.000\n    球壳补强系数h        = 2.010\n"))
        << gbk::ToUtf8(listing);
    EXPECT_EQ(Field(sheet, 232), "0.738");
    EXPECT_EQ(Field(sheet, 230), "4.400");
    EXPECT_NEAR(std::stof(Field(sheet, 275)), g, 1e-3);
    EXPECT_NEAR(std::stof(Field(sheet, 276)), g * 0.738462f, 1e-3);
    const int n = static_cast<int>(100 / (0.167832f * g) + 0.5f);
    EXPECT_TRUE(Lists((u8"@    开孔补强校核结论：合格（+" + std::to_string(n - 100) + u8"％）\n\n").c_str()));
    EXPECT_EQ(sheet.rfind("0 M03MS.rtf\n", 0), 0u);
    EXPECT_EQ(Field(sheet, 300), gbk::FromUtf8(u8"合格"));
}

TEST(FlushNozzle, StopsAndCodes) {
    // pc 0: δ 0, code 914 and nothing written
    Cam03 c;
    c.ReportDetail = 2;
    c.Tnn = 6;
    SphereFlushNozzleCheck(c);
    EXPECT_EQ(c.ErrorCode, 914);
    EXPECT_EQ(c.ReportText.str(), "");
    EXPECT_EQ(c.PieceThickness, 6);
}

// Tns 20: h = 18.7/3.3333 = 5.61 lies beyond Figure 10-2 (122), in the search as well.
TEST_F(SphereFixture, FlushChartFailureFindsNoScheme) {
    nozzlefixture::FlushSphereNozzle(*data.Nozzle[0], 2);
    data.Nozzle[0]->ShellNominalThickness = 20;
    data.Nozzle[0]->ShellReinforcedLength = 200;
    Run();
    EXPECT_TRUE(Lists(u8"$    查图10-2失败，参数见下一行\n$    查图10-2参数：x=Di/δ=300[log10(x)=2.47712], y=h=5.61, z=ri/Ri=0.096\n"))
        << gbk::ToUtf8(listing);
    EXPECT_TRUE(Lists(u8"    ■校核时查图/表失败(超范围)，将尝试修改接管参数再计算 ...\n"));
    EXPECT_TRUE(Lists(u8"    抱歉，没有找到成功的设计方案。\n\n"));
    EXPECT_EQ(sheet, "");
}

// Don 600, Tnn 8, Ln 70: ri = 292, ri/Ri 0.584, δt = 2·292/130 = 4.49231, δet = 6.4; g from
// Figure 10-2 at (300, 2.01, 0.584) fails the nozzle. The search starts at ⌈1.01·4.49231 + 1.6⌉
// = 7 and steps 7.5, 8, ... 10, 11, 12, ...: the first thickness with tn - 1.6 >= g·δt passes;
// a pipe keeps Don 600, a plate grows it by 2·(tn - 8); Ln = ⌈√(2·292·tn)⌉.
TEST_F(SphereFixture, FlushRedesignPipeAndPlate) {
    for (int type : {2, 1}) {
        nozzlefixture::FlushSphereNozzle(*data.Nozzle[0], 2);
        Nozzle& n = *data.Nozzle[0];
        n.NozzleMaterialType = type;
        n.NozzleOuterDiameter = 600;
        n.NozzleNominalThickness = 8;
        n.NozzleReinforcedLength = 70;
        Run();
        BuildFigure10_2(Figure10_2Chart);
        LookupFigure10_2(Figure10_2Chart, 300, 2.01f, 0.584f);
        const float need = Figure10_2Chart.Value * 4.492308f;
        ASSERT_GT(need, 6.4f);
        float tn = 7;
        for (int k = 0; k < 50 && tn - 1.6f < need; ++k) tn = tn < 10 ? tn + 0.5f : tn + 1;
        const float don = type == 2 ? 600 : 600 + 2 * (tn - 8);
        const std::string first = numtext::Printf(
            u8"    -- 第 1 组设计方案：\n    接管外直径Don = %.1f\n    接管厚度tnn   = %.1f\n    接管长度Ln   >= %.1f\n"
            u8"    结果：\n    合格",
            don, tn, std::ceil(std::sqrt(2 * 292 * tn)));
        EXPECT_TRUE(Lists(first.c_str())) << type << gbk::ToUtf8(listing);
        EXPECT_TRUE(Lists(u8"    -- 第 3 组设计方案：\n")) << type;
        EXPECT_TRUE(Lists(u8"    -- 恢复原方案：\n$    原方案校核结论：不合格（")) << type;
        // the sheet is that of the given nozzle
        EXPECT_EQ(Field(sheet, 51), "8") << type;
        EXPECT_EQ(Field(sheet, 300), gbk::FromUtf8(u8"不合格")) << type;
    }
}

// The typed neck or forging of a record checked without the run.
void TypedNozzleMaterial(Cam03& c, float smn) {
    gbk::SetField(c.NozzleMaterialName, "TP1");
    c.NozzleMaterialByUser = true;
    c.Smn = smn;
    c.ReLn = 245;
    c.Rmn = 410;
    c.AlphaR = 12e-6f;
}

TEST(FlushNozzle, FirstThicknessBeyondThreeShellThicknesses) {
    // δt = 2·48/10 = 9.6: the first thickness ⌈1.01·9.6 + 1.6⌉ = 12 gives δet 10.4 > 3·3.4: the
    // only one tried; it fails (g > 1), nothing is found, the nozzle's own values come back
    nozzlefixture::Installation fx;
    Cam03 c;
    c.InternalPressure = 2;
    c.Di = 1000;
    c.Ri = 500;
    c.ShellCalcThickness = 3.33333f;
    c.ShellEffThickness = 3.4f;
    c.ri = 48;
    c.RadiusRatio = 0.096f;
    c.Don = 108;
    c.Tnn = 6;
    c.Ln = 30;
    c.C1n = 0.6f;
    c.C2n = 1;
    c.NozzleMaterialType = 1;
    TypedNozzleMaterial(c, 10);
    c.NozzleCalcThickness = 9.6f;
    RedesignFlushNozzle(c);
    EXPECT_EQ(c.SchemeCount, 0);
    EXPECT_EQ(gbk::ToUtf8(c.ReportText.str()), u8"    抱歉，没有找到成功的设计方案。\n\n");
    EXPECT_EQ(c.Don, 108);
    EXPECT_EQ(c.Tnn, 6);
    EXPECT_EQ(c.Ln, 30);
    EXPECT_EQ(c.ErrorCode, 101);  // the re-check of the given nozzle: δet 4.4 < δt 9.6
}

// The form-A piece on a 12 mm shell (δe 10.7 against δ 5: h 2.14 lies in Table 10-1, 18.7 would
// not) with a typed forging of allowable stress smn under pc 3 against Sm 150, fully reported.
Cam03 ThinShellPiece(float smn) {
    Cam03 c = nozzlefixture::FormA();
    c.Tns = 12;
    c.InternalPressure = 3;
    c.ShellEffThickness = 10.7f;
    c.RadiusRatio = 0.1f;
    c.ShellSm = 150;
    TypedNozzleMaterial(c, smn);
    c.ReportDetail = 2;
    return c;
}

TEST(DenseCheck, RatioZeroAndHundredAndStrongPiece) {
    nozzlefixture::Installation fx;
    Cam03 c = ThinShellPiece(150);  // fr = 1
    SphereDenseCheck(c);
    ASSERT_EQ(c.ErrorCode, 0) << gbk::ToUtf8(c.ReportText.str());
    const std::string r = gbk::ToUtf8(c.ReportText.str());
    EXPECT_FLOAT_EQ(c.fr, 1);
    EXPECT_EQ(r.find(u8"嵌入端部"), std::string::npos);
    EXPECT_EQ(r.find(u8"[提示]"), std::string::npos);
    // neck: ri 50, δt = 3·50/150 = 1, δet = 14: g 14 makes A negative: ratio 0, no margin
    EXPECT_FLOAT_EQ(c.NozzleCalcThickness, 1);
    EXPECT_LT(c.A, 0);
    EXPECT_EQ(c.CheckRatio, 0);
    EXPECT_NE(r.find(u8"@    补强面积校核结论：合格\n"), std::string::npos) << r;

    // a piece wholly outside a tiny Lm circle: Ae 0, ratio 100, margin -99
    Cam03 z = ThinShellPiece(75);  // fr 0.5: the embedded-end lines and the hint
    z.Tnn = 4;
    z.Don = 108;
    z.DenseRadialLimit = 0.001f;
    SphereDenseCheck(z);
    ASSERT_EQ(z.ErrorCode, 0) << gbk::ToUtf8(z.ReportText.str());
    const std::string t = gbk::ToUtf8(z.ReportText.str());
    ASSERT_GT(z.A, 1e-5f);
    EXPECT_EQ(z.Ae, 0);
    EXPECT_EQ(z.CheckRatio, 100);
    // the hint of a reduced area 0 has no margin
    EXPECT_NE(t.find(u8"$    所需密集补强面积校核结论：不合格（-99％）\n"
                     u8"$    [提示]鉴于本管口补强件材料许用应力低于球壳，若考虑应力折减(依标准可不考虑)：\n"
                     u8"$    补强面积校核结论：不合格\n"),
              std::string::npos)
        << t;
    // embedded end: tns - C2n = 11 against δ/fr = 10
    EXPECT_NE(t.find(u8"    补强件嵌入端部有效厚度    = 11.00\n    补强件嵌入端部计算厚度    = 10.00\n"
                     u8"@    补强件嵌入端部厚度校核合格\n"),
              std::string::npos)
        << t;
}

}  // namespace

namespace {

// A passing flush nozzle and a form-A piece that fails (neck 6 mm, Dof 400) and gets form-D
// schemes, with their listing and sheets.
void GoldenNozzles(DataPackage& data) {
    nozzlefixture::FlushSphereNozzle(*data.Nozzle[0], 2);
    nozzlefixture::DenseSphereNozzle(*data.Nozzle[1], 1);
    data.Nozzle[1]->NozzleNominalThickness = 6;
    data.Nozzle[1]->DenseOuterDiameter = 400;
}

// The form A sheet carries F and T with five decimals (288, 289) for its area rows:
// A0 = Di·δ·F = 1000 × 5 × 0.05962 = 298.10 ≈ 298.12 (F = 0.060 of field 280 would give 300);
// A = A0 − 0.01(g − 1)·T·Di·δ = 298.12 − 0.01 × 0.048 × 3.18615 × 5000 = 290.47 ≈ 290.44.
TEST_F(SphereFixture, GoldenListingAndSheets) {
    GoldenNozzles(data);
    Run();
    EXPECT_TRUE(Lists(u8"    -- 第 1 组设计方案：\n    补强件型式 = MSD\n")) << gbk::ToUtf8(listing);
    EXPECT_TRUE(Lists(u8"    -- 恢复原方案：\n$    原方案校核结论：不合格（"));
    nozzlefixture::ExpectGolden(listing, "sphere.m03");
    nozzlefixture::ExpectGolden(sheet, "sphere.kq5.m03");
    nozzlefixture::ExpectGolden(fx.inst.Read("tem/kq5.x03"), "sphere.kq5.x03");
    // the piece is restored: the sheet shows form A with the given neck and Dof
    const std::size_t second = sheet.find("0 M03MSA.rtf");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(Field(sheet.substr(second), 51), "6");
    EXPECT_EQ(Field(sheet.substr(second), 70), "400");
}

TEST_F(SphereFixture, EveryFormPrintsInThreeStyles) {
    nozzlefixture::CopySampleTemplates(fx.inst);
    nozzlefixture::FlushSphereNozzle(*data.Nozzle[0], 2);
    for (int f = 1; f <= 4; ++f) nozzlefixture::DenseSphereNozzle(*data.Nozzle[f], f, ("D" + std::to_string(f)).c_str());
    Run();
    for (const char* name : {"M03MS", "M03MSA", "M03MSB", "M03MSC", "M03MSD"}) {
        const std::size_t at = sheet.find(std::string("0 ") + name + ".rtf\n");
        ASSERT_NE(at, std::string::npos) << name;
        const std::size_t end = sheet.find("\n0 ", at + 1);
        const std::set<int> fields = nozzlefixture::SheetFields(sheet.substr(at, end == std::string::npos ? end : end - at));
        for (const std::string prefix : {"", "x", "s"}) {
            const std::string t = fx.inst.Read("dot/" + prefix + name + ".rtf");
            ASSERT_EQ(t.rfind("{\\rtf1", 0), 0u) << name;
            for (std::size_t p = t.find("$$$"); p != std::string::npos; p = t.find("$$$", p + 6))
                EXPECT_TRUE(fields.count(std::stoi(t.substr(p + 3, 3)))) << prefix << name << " " << t.substr(p, 6);
        }
    }
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2, 3}) {
        WriteResult(3, style, false, project.c_str());
        ASSERT_TRUE(fx.desktop.messages.empty()) << style;
        for (int k = 1; k <= 5; ++k) {  // the flush nozzle and the four dense forms
            const std::string doc = fx.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
            EXPECT_EQ(doc.find("$$$"), std::string::npos) << style << " " << k;
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << " " << k << faults;
        }
    }
}

}  // namespace
