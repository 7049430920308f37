// The cylinder opening under pressure and nozzle loads, worked by hand on flat K files.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include "cam03.h"
#include "kmchart.h"
#include "m03.h"
#include "nozzlefixture.h"
#include "numtext.h"
#include "pipeloads.h"
#include "filledreportcheck.h"
#include "reportbuilder.h"

namespace {

// A K file of four groups with the constant factors k[g] for t/T 0.5 and 1.0, D/T 10 and 100,
// ρ 0.1 to 0.9.
std::string FlatK(std::initializer_list<float> k, int highDT = 100) {
    std::string head, curves;
    for (float v : k) {
        head += "2 0.5 2 1.0 2\n";
        for (int i = 0; i < 4; ++i) curves += numtext::Printf("%d 1 %g 0.1 0.9\n", i % 2 ? highDT : 10, v);
    }
    return head + curves + "-99\n";
}

struct LoadFixture : ::testing::Test {
    nozzlefixture::Installation fx;
    DataPackage data;
    void SetUp() override {
        fx.inst.Write("data/M03Curve.txt", nozzlefixture::KmLinearChart(1, 1, 2, 1));  // Km = 1 + y + z, 2 + y + z
        fx.inst.Write("data/CSCBPV-P-K-0.txt", FlatK({2.0f, 0.5f, 1.0f, 0.2f}));
        fx.inst.Write("data/CSCBPV-P-K-90.txt", FlatK({1.5f, 0.3f, 0.8f, 0.1f}));
        fx.inst.Write("data/CSCBPV-P3-K-0.txt", FlatK({1.2f, 0.4f, 0.6f, 0.2f}));
        fx.inst.Write("data/CSCBPV-P3-K-90.txt", FlatK({1.0f, 0.2f, 0.5f, 0.1f}));
        // the MC nozzle of the cylinder-opening test
        Nozzle& n = *data.Nozzle[0];
        nozzlefixture::McNozzle(n, 2, "L1");
        n.HasExternalLoads = 1;
    }
};

// T = 18.7, D = 1000 + 20 + 1.3 = 1021.3, R = 510.65, t = 9.5, d = 209.5, r = 104.75;
// σp = 2·510.65/18.7 = 54.615; σPz = 10000/(6.2831852·104.75·18.7) = 0.81250.
// Sm 0° = 2.0·54.61497 + 1.2·0.81251 = 110.20495 (no shear: form C);
// S 0° outer = 2.5·54.615 + 1.6·0.8125 = 137.837, the largest: 137.837/338 = 0.40780 (+145%);
// part 1 (0.44266) governs the combined ratio: +126%.
TEST_F(LoadFixture, AxialPullByHand) {
    data.Nozzle[0]->Pz = 10000;
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("    【第1部分】CSCBPV-TD001-2013筒体开孔补强分析法(仅有内压)计算\n"), std::string::npos)
        << gbk::ToUtf8(listing);
    EXPECT_NE(listing.find("@    开孔补强校核结论：合格（+126％）\n"), std::string::npos);
    EXPECT_NE(listing.find("    轴向拉力 Pz =       +10000.0 N\n"), std::string::npos);
    EXPECT_NE(listing.find("      0°处:   110.20     90°处:"), std::string::npos);
    EXPECT_NE(listing.find("      0°外壁处:   137.84"), std::string::npos);
    EXPECT_NE(listing.find("@    管道应力校核结果：合格（+145％）\n"), std::string::npos);
    EXPECT_NE(listing.find("\n    【结论】\n@    合格（+126％）\n\n"), std::string::npos);

    const std::string sheets = fx.inst.Read("tem/kq5.m03"), english = fx.inst.Read("tem/kq5.x03");
    ASSERT_NE(sheets.find("\n0 CSCBPV.rtf\n350 测试设计院\n399 L1\n1 2.000\n"), std::string::npos);
    ASSERT_NE(english.find("\n2\n350 Test Design Institute\n"), std::string::npos);
    // the load sheet follows the nozzle sheet
    const std::string cn = sheets.substr(sheets.find("\n0 CSCBPV.rtf"));
    const std::string en = english.substr(english.find("\n2\n350 "));
    using nozzlefixture::Field;
    EXPECT_EQ(Field(cn, 21), "10000");
    EXPECT_EQ(Field(cn, 27), "9.5");
    EXPECT_EQ(Field(cn, 32), "54.6150");
    EXPECT_EQ(Field(cn, 33), "0.8125");
    EXPECT_EQ(Field(cn, 104), "110.20");  // 109.22994 + 0.97501 = 110.20495
    EXPECT_EQ(Field(cn, 96), "");  // form C only
    EXPECT_EQ(Field(cn, 316), "137.84");
    EXPECT_EQ(Field(cn, 324), "338.00");
    EXPECT_EQ(Field(cn, 340), "合格");
    EXPECT_EQ(Field(cn, 360), "");  // no moment My
    EXPECT_EQ(Field(en, 340), "pass");
    EXPECT_EQ(Field(en, 6), "plate");
}

// The listing and both sheet files of the loaded nozzle as golden files (their numbers checked
// above; field 272 ri/Ri = (219/2 - 12)/(1000/2) = 97.5/500 = 0.195), and its report in the three
// styles from the sample templates.
TEST_F(LoadFixture, GoldenFilesAndReports) {
    nozzlefixture::CopySampleTemplates(fx.inst);
    data.Nozzle[0]->Pz = 10000;
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    nozzlefixture::ExpectGolden(fx.inst.Read("tem/m03"), "loaded.m03");
    nozzlefixture::ExpectGolden(fx.inst.Read("tem/kq5.m03"), "loaded.kq5.m03");
    nozzlefixture::ExpectGolden(fx.inst.Read("tem/kq5.x03"), "loaded.kq5.x03");
    const std::set<int> fields = nozzlefixture::SheetFields(fx.inst.Read("tem/kq5.m03"));
    for (const char* name : {"CSCBPV.rtf", "xCSCBPV.rtf", "sCSCBPV.rtf"}) {
        const std::string t = fx.inst.Read(std::string("dot/") + name);
        for (std::size_t p = t.find("$$$"); p != std::string::npos; p = t.find("$$$", p + 6)) {
            const int n = std::stoi(t.substr(p + 3, 3));
            // of the three form fields of an intensity only the one of the form used is written
            const bool formField = (n >= 96 && n <= 103) || (n >= 300 && n <= 315) || (n >= 360 && n <= 363);
            EXPECT_TRUE(fields.count(n) || formField) << name << " " << n;
        }
    }
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2, 3}) {
        WriteResult(3, style, false, project.c_str());
        ASSERT_TRUE(fx.desktop.messages.empty()) << style << " " << gbk::ToUtf8(fx.desktop.messages[0].text);
        EXPECT_EQ(fx.inst.Read("dot/print1.ctr"), "../tem/doc1.rtf\n../tem/doc2.rtf\n") << style;
        for (const char* doc : {"tem/doc1.rtf", "tem/doc2.rtf"}) {
            const std::string faults = filledreportcheck::FaultText(fx.inst.Read(doc));
            EXPECT_TRUE(faults.empty()) << style << doc << faults;
        }
        if (style != 1) continue;
        // the intensities are checked against multiples of the smaller allowable stress, printed
        // with its working: min(150, 130) = 130, 2.2 × 130 = 286, 2.6 × 130 = 338
        using filledreportcheck::RowText;
        const std::string loads = fx.inst.Read("tem/doc2.rtf");
        EXPECT_EQ(RowText(loads, u8"许用应力较小值"),
                  u8"许用应力较小值 | Smin | Smin = min(Sm, Smn)/= min(150.00#, 130.00#) | 130.00# MPa");
        EXPECT_EQ(RowText(loads, u8"一次薄膜应力强度许用值"), u8"一次薄膜应力强度许用值 |  | 2.2Smin/= 2.2 × 130.00# | 286.00 MPa");
        EXPECT_EQ(RowText(loads, u8"0°处应力强度"), u8"0°处应力强度 |  | S(m) ≤ 2.2Smin/110.20 ≤ 286.00 | 合格");
        EXPECT_EQ(RowText(loads, u8"一次加二次应力强度许用值"),
                  u8"一次加二次应力强度许用值 |  | 2.6Smin/= 2.6 × 130.00# | 338.00 MPa");
    }
}

TEST_F(LoadFixture, WorstCaseCountsCombinationsThatNeedAnotherMethod) {
    // αMy = |p·ρ·r·R²/My| = 2·0.20513·104.75·510.65²/1e9 = 0.0112 < 0.8 for every sign
    data.Nozzle[0]->My = 1e9f;
    data.Nozzle[0]->WorstCaseLoads = 1;
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("$    支管所受外力距My过大，αMy<0.8，应采用其他方法（如有限元法）进行应力分析。"
                           "$    注意：按最危险工况计算时有64个组合不满足不等式(1)或(2),需要用有限元等其他方法计算。\n"),
              std::string::npos)
        << gbk::ToUtf8(listing);
    EXPECT_NE(listing.find("    ■校核时查图/表失败(超范围)，将尝试修改接管参数再计算 ...\n"), std::string::npos);
    EXPECT_EQ(fx.inst.Read("tem/kq5.m03"), "");
}

TEST_F(LoadFixture, ShearLookupOutsideTheDrawnDiameterRatios) {
    // the 0° shear file for ρ < 0.3 is drawn for D/T 10 and 20 only (D/T here 54.6: status 5);
    // the 90° one is missing (24): the D/T message
    fx.inst.Write("data/CSCBPV-P1-K-0-1.txt", FlatK({1, 1, 1, 1}, 20));
    data.Nozzle[0]->Px = 1000;
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    EXPECT_NE(fx.inst.Read("tem/m03").find(
                  "$    面内剪力Px作用下：查附录B曲线图组过程中插值曲线D/T超界且不允许外延取值，查图失败。"),
              std::string::npos);
}

TEST(PipeLoadScope, MessagesOnOneLine) {
    std::string r, c, e;
    float x = 0;
    // T 20, D 13020: D/T 651; d 6128: λ = 6128/√(13020·20) = 12.009, ρ 0.471, t/T 0.6
    EXPECT_EQ(CheckPipeLoadStresses("", "", r, c, e, "N", x, false, false, false, false, 1, 100, 0, 0, 0, 0, 0, 1000,
                                    13000, 20, 0, 0, 600, "TS1", 1, 150, 6140, 12, 0, 0, 300, "TP1", 2, 130),
              PipeLoadOutOfScope);
    EXPECT_EQ(r, "$    结构参数超出了CSCBPV-TD001-2013的范围，不能进行管道载荷计算。$    λ超界。$    D/T 超界。");
}

TEST(PipeLoadScope, OutOfScopeKeepsRatioAndSheets) {
    std::string report, cn = "kept", en;
    float ratio = 7;
    // D/T = 1021.3/18.7 = 54.6 fits, but a 600 mm nozzle gives λ = 590.5/138.2 = 4.27 and
    // ρ = 0.578 > t/T = 0.508: one message for t/T
    int code = CheckPipeLoadStresses("", "", report, cn, en, "N", ratio, false, false, false, false, 2, 100, 0, 0, 0,
                                     0, 0, 1000, 1000, 20, 0.3f, 1, 200, "TS1", 1, 150, 600, 12, 1.5f, 1, 200, "TP1", 2,
                                     130);
    EXPECT_EQ(code, PipeLoadOutOfScope);
    EXPECT_EQ(report, "$    结构参数超出了CSCBPV-TD001-2013的范围，不能进行管道载荷计算。$    t/T 超界。");
    EXPECT_EQ(ratio, 7);
    EXPECT_EQ(cn, "kept");
    // a short shell section: √(1000·20) = 141.4 > 100
    code = CheckPipeLoadStresses("", "", report, cn, en, "N", ratio, false, false, false, false, 2, 100, 0, 0, 0, 0, 0,
                                 1000, 1000, 20, 0.3f, 1, 100, "TS1", 1, 150, 219, 12, 1.5f, 1, 60, "TP1", 2, 130);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(report, "$    筒体长度不足，不能进行管道载荷计算。");
}

}  // namespace

namespace {

// αMy = |p·ρ·r·R²|/|My| of exactly 0.8 passes the test αMy < 0.8; one float step more of My
// stops the analysis. D = 1000 + 20 + 1.3 = 1021.3, d = 219 - 12 + 2.5 = 209.5 (as the
// analysis sums them, in floats).
TEST_F(LoadFixture, MomentRatioOfExactlyPointEight) {
    const float D = 1000.0f + 20 + 0.3f + 1, R = D / 2, d = 219.0f - 12 + 1.5f + 1, r = d / 2, rho = d / D;
    const float base = std::fabs(2 * rho * r * R * R);
    float My = base / 0.8f;
    for (int k = 0; k < 8 && 0.8f * My != base; ++k) My = std::nextafter(My, 0.8f * My < base ? 1e30f : 0.0f);
    ASSERT_EQ(0.8f * My, base);
    float next = My;
    while (!(base < 0.8f * next)) next = std::nextafter(next, 1e30f);
    auto call = [&](float moment, std::string& report) {
        std::string cn, en;
        float ratio = 0;
        return CheckPipeLoadStresses("", "", report, cn, en, "L1", ratio, false, false, false, false, 2, 100, 0, moment,
                                     0, 0, 0, 0, 1000, 20, 0.3f, 1, 200, "TS1", 1, 150, 219, 12, 1.5f, 1, 60, "TP1", 2,
                                     130);
    };
    std::string report;
    EXPECT_NE(call(My, report), PipeLoadMyTooLarge) << report;
    EXPECT_EQ(call(next, report), PipeLoadMyTooLarge);
    EXPECT_EQ(report, "$    支管所受外力距My过大，αMy<0.8，应采用其他方法（如有限元法）进行应力分析。");
}

}  // namespace
