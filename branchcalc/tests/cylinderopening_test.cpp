// The opening in a cylinder under internal pressure (MC), worked by hand on a small Km chart.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <string>
#include "cam03.h"
#include "cylinderopening.h"
#include "kmchart.h"
#include "m03.h"
#include "nozzlefixture.h"
#include "numtext.h"
#include "filledreportcheck.h"
#include "reportbuilder.h"

namespace {

using nozzlefixture::KmLinearChart;
using nozzlefixture::McNozzle;

struct McFixture : ::testing::Test {
    nozzlefixture::Installation fx;
};

// D = 1000 + 20 + 1 = 1021, δe = 20 - 0.3 - 1 = 18.7, δt = 2·207·0.5/130 = 1.59231,
// δet = 12 - 1 - 1.5 = 9.5, d = 209.5, ρ = 209.5/1021 = 0.205191,
// λ = 209.5/√(1021·18.7) = 1.516179, δet/δe = 0.508021. The plane through the flat curves gives
// Km = 1 + y + z = 1.713212 and 2.713212, ×1.01: 1.730345 and 2.740345.
// S(m) = 1.730345·2·1021·0.5/18.7 = 94.4749 ≤ 2.2·130 = 286; S = 149.620 ≤ 2.6·130 = 338;
// ratio max(0.33033, 0.44266); 100/0.44266 = 225.9 → +126.
TEST_F(McFixture, PassingNozzleByHand) {
    fx.inst.Write("data/M03Curve.txt", KmLinearChart(1, 1, 2, 1));
    DataPackage data;
    McNozzle(*data.Nozzle[0], 2);
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("    ■计算方法：CSCBPV-TD001-2013筒体开孔分析法\n"), std::string::npos) << gbk::ToUtf8(listing);
    EXPECT_NE(listing.find("    计算压力pc    = 2.000\n"), std::string::npos);
    EXPECT_NE(listing.find("    开孔率d/D     = 0.21\n"), std::string::npos);
    EXPECT_NE(listing.find("    薄膜应力S(m)       = 94.47\n    薄膜应力许用应力   = 286.00\n"), std::string::npos);
    EXPECT_NE(listing.find("    一次加二次应力S        = 149.62\n    一次加二次应力许用应力 = 338.00\n"), std::string::npos);
    EXPECT_NE(listing.find("@    开孔补强校核结论：合格（+126％）\n"), std::string::npos);

    const std::string sheet = fx.inst.Read("tem/kq5.m03");
    using nozzlefixture::Field;
    EXPECT_EQ(sheet.rfind("0 M03MC.rtf\n", 0), 0u);
    EXPECT_EQ(Field(sheet, 250), "0.205");
    EXPECT_EQ(Field(sheet, 251), "0.508");
    EXPECT_EQ(Field(sheet, 252), "1.516");
    EXPECT_EQ(Field(sheet, 253), "1.730");
    EXPECT_EQ(Field(sheet, 254), "2.740");
    EXPECT_EQ(Field(sheet, 255), "94.47");  // 1.7303441·1021/18.7 = 94.4749
    EXPECT_EQ(Field(sheet, 259), "338.00");
    EXPECT_EQ(Field(sheet, 257), "合格");
    EXPECT_EQ(Field(sheet, 204), "51.26");  // √(219·12)
    EXPECT_EQ(Field(sheet, 232), "1.592");
    EXPECT_EQ(Field(sheet, 300), "合格");
}

TEST_F(McFixture, ChartFailureListsItsParameters) {
    // no chart file: the lookup of group 0 fails
    DataPackage data;
    McNozzle(*data.Nozzle[0], 2);
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("$    筒体开孔CSCBPV法查Km图失败，参数见下一行\n"
                           "$    查Km参数：x=λ=1.51618, y=δet/δe=0.508021, z=ρ=0.205191\n"),
              std::string::npos)
        << gbk::ToUtf8(listing);
    EXPECT_NE(listing.find("    ■校核时查图/表失败(超范围)，将尝试修改接管参数再计算 ...\n"), std::string::npos);
    EXPECT_NE(listing.find("    ...没有找到计算合格的接管参数方案\n"), std::string::npos);
    EXPECT_EQ(fx.inst.Read("tem/kq5.m03"), "");
}

// The report's stress rows print the smaller allowable stress that both allowables multiply, and
// the two factors under names of their own (values of PassingNozzleByHand): Smin = min(150, 130)
// = 130; 2.2 × 130 = 286; 2.6 × 130 = 338; S(m) = 1.730 × 2 × 1021/(2 × 18.7) = 94.45 (94.47
// with the unrounded 1.730345); S = 2.740 × 2 × 1021/37.4 = 149.60 (149.62 with 2.740345).
TEST_F(McFixture, ReportsInThreeStylesFromTheSampleTemplates) {
    nozzlefixture::CopySampleTemplates(fx.inst);
    fx.inst.Write("data/M03Curve.txt", KmLinearChart(1, 1, 2, 1));
    DataPackage data;
    McNozzle(*data.Nozzle[0], 2);
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::set<int> fields = nozzlefixture::SheetFields(fx.inst.Read("tem/kq5.m03"));
    for (const char* name : {"M03MC.rtf", "xM03MC.rtf", "sM03MC.rtf"}) {
        const std::string t = fx.inst.Read(std::string("dot/") + name);
        ASSERT_EQ(t.rfind("{\\rtf1", 0), 0u) << name;
        for (std::size_t p = t.find("$$$"); p != std::string::npos; p = t.find("$$$", p + 6))
            EXPECT_TRUE(fields.count(std::stoi(t.substr(p + 3, 3)))) << name << " " << t.substr(p, 6);
    }
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2, 3}) {
        WriteResult(3, style, false, project.c_str());
        ASSERT_TRUE(fx.desktop.messages.empty()) << style;
        EXPECT_EQ(fx.inst.Read("tem/doc1.rtf").find("$$$"), std::string::npos) << style;
        const std::string doc = fx.inst.Read("tem/doc1.rtf");
        const std::string faults = filledreportcheck::FaultText(doc);
        EXPECT_TRUE(faults.empty()) << style << faults;
        if (style != 1) continue;
        using filledreportcheck::RowText;
        EXPECT_EQ(RowText(doc, u8"许用应力较小值"),
                  u8"许用应力较小值 | Smin | Smin = min(Sm, Smn)/= min(150.00#, 130.00#) | 130.00# MPa");
        EXPECT_EQ(RowText(doc, u8"薄膜应力集中系数"), u8"薄膜应力集中系数 | Km |  | 1.730");
        EXPECT_EQ(RowText(doc, u8"一次加二次应力集中系数"), u8"一次加二次应力集中系数 | Ks |  | 2.740");
        EXPECT_EQ(RowText(doc, u8"薄膜应力"),
                  u8"薄膜应力 | S(m) | S(m) = KmpcD/(2δe)/= 1.730 × 2.000 × 1021/(2 × 18.700) | 94.47 MPa");
        EXPECT_EQ(RowText(doc, u8"薄膜应力许用值"), u8"薄膜应力许用值 |  | 2.2Smin/= 2.2 × 130.00# | 286.00 MPa");
        EXPECT_EQ(RowText(doc, u8"薄膜应力校核"), u8"薄膜应力校核 |  | S(m) ≤ 2.2Smin/94.47 ≤ 286.00 | 合格");
        EXPECT_EQ(RowText(doc, u8"一次加二次应力"),
                  u8"一次加二次应力 | S | S = KspcD/(2δe)/= 2.740 × 2.000 × 1021/(2 × 18.700) | 149.62 MPa");
        EXPECT_EQ(RowText(doc, u8"一次加二次应力许用值"),
                  u8"一次加二次应力许用值 |  | 2.6Smin/= 2.6 × 130.00# | 338.00 MPa");
        EXPECT_EQ(RowText(doc, u8"一次加二次应力校核"),
                  u8"一次加二次应力校核 |  | S ≤ 2.6Smin/149.62 ≤ 338.00 | 合格");
    }
}

// pc 3 on a chart with Km = 5 - 2y + z (group 1), 4 - 2y + z (group 0): the given nozzle fails,
//   Km = (5 - 1.016042 + 0.205191)·1.01 = 4.231125, S = 4.231125·3·1021/37.4 = 346.52 > 338,
//   ratio 1.02521, 100/1.02521 = 97.5 → -2.
// The search (D = 1000 + 2·1.3 + 18.7 = 1021.3) starts at tn = ⌈1.59 + 2.5⌉ = 5, then
// ⌈max(216.5·18.7/1021.3, 2.5) + 2.5⌉ = 7, and steps 7.5, 8, ... 10, 11, 12, 13: with
// do = 219 + 2(tn - 12), d = 197.5 + tn, δet = tn - 2.5:
//   tn 12: y = 0.50802, z = 0.20513, Km = 4.23118 → S = 346.65 fails;
//   tn 13: y = 10.5/18.7 = 0.561497, z = 210.5/1021.3 = 0.206110, Km = (5 - 1.122995 + 0.206110)
//   ·1.01 = 4.123947 → S = 4.123947·3·1021.3/37.4 = 337.844 ≤ 338 passes: 100·338/337.844 - 100
//   = +0.046, shown "+0.05" (a whole percentage would read +0);
//   tn 14, 15 pass as well; three schemes end the search.
TEST_F(McFixture, RedesignFindsThreeThickerNozzles) {
    fx.inst.Write("data/M03Curve.txt", KmLinearChart(4, -2, 5, -2));
    DataPackage data;
    McNozzle(*data.Nozzle[0], 3);
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("$    开孔补强校核结论：不合格（-2％）\n    ■校核不合格，将尝试修改接管参数再计算 ...\n"),
              std::string::npos)
        << gbk::ToUtf8(listing);
    EXPECT_NE(listing.find("    -- 第 1 组设计方案：\n    接管外直径Don = 221.0\n    接管厚度tnn   = 13.0\n"
                           "    接管长度Ln   >= 54.0\n    结果：\n    合格（+0.05％）\n"),
              std::string::npos)
        << gbk::ToUtf8(listing);
    EXPECT_NE(listing.find("    -- 第 3 组设计方案：\n    接管外直径Don = 225.0\n    接管厚度tnn   = 15.0\n"),
              std::string::npos);
    EXPECT_EQ(listing.find("第 4 组"), std::string::npos);
    // the silent restore run leaves its empty line before the verdict of the given design
    EXPECT_NE(listing.find("    -- 恢复原方案：\n\n$    原方案校核结论：不合格（-2％）\n\n"), std::string::npos);

    // the sheet of the failed nozzle shows the given design as the listed check had it
    const std::string sheet = fx.inst.Read("tem/kq5.m03");
    using nozzlefixture::Field;
    EXPECT_EQ(Field(sheet, 51), "12");
    EXPECT_EQ(Field(sheet, 258), "346.52");
    EXPECT_EQ(Field(sheet, 260), "不合格");
    EXPECT_EQ(Field(sheet, 300), "不合格");
}

// The thickness bound 2·δe = 37.4: Km(group 1) = 9.594 - 2y + z on keys y 0.25 and 2.5, group 0
// 1 + z. The given nozzle (y 0.508, z 0.2052) has Km = 8.782·1.01, S = 8.870·54.615 = 484 > 338.
// The search (D 1021.3, δe 18.7, pc·D/(2δe) = 54.615) steps 7 ... 10, 11 ... 20, 22 ... with
// y = (tn - 2.5)/18.7, z = (197.5 + tn)/1021.3:
//   tn 36: Km = 9.594 - 3.5829 + 0.2286 = 6.2397, S = 6.3021·54.615 = 344.2 fails;
//   tn 38: Km = 9.594 - 3.7968 + 0.2306 = 6.0278, S = 6.0881·54.615 = 332.5 passes,
//          ratio 332.5/338 = 0.9837 → +2;
//   tn 40: δet 37.5 > 37.4 ends the search with one scheme.
TEST_F(McFixture, RedesignStopsAtTwiceTheShellThickness) {
    fx.inst.Write("data/M03Curve.txt", KmLinearChart(1, 0, 9.594f, -2, 0.25f, 2.5f));
    DataPackage data;
    McNozzle(*data.Nozzle[0], 2);
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("    -- 第 1 组设计方案：\n    接管外直径Don = 271.0\n    接管厚度tnn   = 38.0\n"
                           "    接管长度Ln   >= 102.0\n    结果：\n    合格（+2％）\n    -- 恢复原方案：\n"),
              std::string::npos)
        << gbk::ToUtf8(listing);
    EXPECT_EQ(listing.find("第 2 组"), std::string::npos);
    // the given nozzle's sheet after the restore: its own thickness and the listed stress
    const std::string sheet = fx.inst.Read("tem/kq5.m03");
    EXPECT_EQ(nozzlefixture::Field(sheet, 51), "12");
    EXPECT_EQ(nozzlefixture::Field(sheet, 260), "不合格");
}

}  // namespace
