// The packed floating-head module: the floating channel cylinder's edge rigidity, its input
// rules, the golden listing and sheets, and the entry.
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <set>
#include "efextubesheet.h"
#include "filledreportcheck.h"
#include "floatfixture.h"
#include "reportbuilder.h"

namespace {

namespace fs = std::filesystem;

struct Packed : ::testing::Test {
    ubendfixture::Installation fx;
    DataPackage data;
    TubeSheet* ts = nullptr;
    void SetUp() override {
        fx.inst.Write("data/EMA.db", ubendfixture::Table(materialtext::TableKind::Curves, "1 20 190 500 190\n"));
        ts = &floatfixture::WorkedPackedHead(data);
    }
    std::string Listing() const { return fx.Utf8("tem/m08"); }
};

// βF = (3·0.91)^¼/√(500·10) = 0.0181784; KfF = (10/500)³·1.9e5·βF·500/(0.91·6) = 2.53033.
TEST_F(Packed, CheckGolden) {
    EfexTubeSheet s;
    EXPECT_EQ(s.Calculate(&data), 0);
    EXPECT_NEAR(s.FloatingChannelConstant, 0.0181784, 1e-7);
    EXPECT_NEAR(s.KfF, 2.53033, 1e-5);
    EXPECT_NE(Listing().find(u8"  浮动管箱圆筒厚度 = 10 mm\n  浮动管箱圆筒内半径 = 500 mm\n"), std::string::npos);
    EXPECT_NE(Listing().find(u8"  浮动管箱圆筒壳体常数 = 0.0181784 1/mm\n  管子加强系数 = "), std::string::npos);
    EXPECT_NE(Listing().find(u8"$  参考厚度 = "), std::string::npos);
    const std::string sheet = fx.Read("tem/kq5.m08");
    EXPECT_EQ(sheet.rfind("0 M08EA.RTF\n", 0), 0u);
    EXPECT_NE(sheet.find("\n72 190000\n73 0.3\n74 10\n75 1000\n101 "), std::string::npos);
    EXPECT_FALSE(ubendfixture::SheetFields(sheet).count(26));
    ubendfixture::ExpectGolden(fx, "tem/m08", "packed.m08", "glandcalc");
    ubendfixture::ExpectGolden(fx, "tem/kq5.m08", "packed.kq5.m08", "glandcalc");
    ubendfixture::ExpectGolden(fx, "tem/kq5.x08", "packed.kq5.x08", "glandcalc");
}

TEST_F(Packed, FloatingChannelRules) {
    struct Case {
        const char* what;
        std::function<void(EfexTubeSheet&)> change;
        const char* message;
    } cases[] = {
        {"7a", [](auto& u) { u.FloatingChannelThickness = 0; }, u8"浮动管箱圆筒厚度 <= 0.0 mm, 不合理！\n"},
        {"7b", [](auto& u) { u.FloatingRadius = 0; }, u8"浮动管箱圆筒内半径 <= 0.0 mm, 不合理！\n"},
        {"7c", [](auto& u) { u.FloatingChannelPoissonRatio = 1; }, u8"浮动管箱圆筒材料泊松比 >= 1.0 , 不合理！\n"},
        {"7d", [](auto& u) { u.FloatingChannelElasticModulus = 0; }, u8"设计温度下浮动管箱圆筒材料弹性模量 <=0.0 MPa, 不合理！\n"},
    };
    for (const Case& c : cases) {
        EfexTubeSheet u;
        u.GetInputData(&data);
        c.change(u);
        fs::remove(fx.inst.Path("tem/m08"));
        EXPECT_EQ(u.CheckInputData(), 1) << c.what;
        EXPECT_EQ(gbk::ToUtf8(u.ErrorText), c.message) << c.what;
    }
    // the floating channel cylinder names no record: listed first, its values stay 0
    ts->FloatingChannelCylinderIndex = 5;
    EfexTubeSheet missing;
    missing.GetInputData(&data);
    missing.CheckInputData();
    EXPECT_EQ(gbk::ToUtf8(missing.ErrorText).rfind(u8"未选择浮动管箱圆筒或所选圆筒不存在，不合理\n浮动管箱圆筒厚度 <= 0.0 mm", 0), 0u);
    const std::string block = Listing();
    EXPECT_EQ(block.rfind(u8"***************填函式热交换器管板计算***************\n$发现", 0), 0u);
}

TEST_F(Packed, Entry) {
    EXPECT_EQ(EfexCal(&data, "../tem/kq5.vdz"), 0);
    EXPECT_TRUE(fx.desktop.messages.empty());
    EXPECT_NE(Listing().find(u8"**********换热管内压强度和外压稳定性计算**********"), std::string::npos);
    EXPECT_NE(fx.Read("tem/kq5.m08").find("\n0 hregw.rtf\n"), std::string::npos);
}

// The module run and its report from the sample templates in the three styles, once with both
// sides under pressure and once with the tube side under vacuum (ps·pt < 0: the combined case
// alone): every document is filled, none shows a unit or sign without its value, and the sheet
// names the floating channel cylinder.
TEST_F(Packed, ReportFromTheSampleTemplates) {
    installationfixture::CopySampleTemplates(fx.inst);
    for (float pt : {data.General[1]->DesignPressure, -0.5f}) {
        SCOPED_TRACE(pt);
        data.General[1]->DesignPressure = pt;
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        ASSERT_EQ(EfexCal(&data, project.c_str()), 0);
        EXPECT_EQ(fx.Read("tem/kq5.m08").rfind(pt < 0 ? "0 M08EA3.RTF\n" : "0 M08EA.RTF\n", 0), 0u);
        EXPECT_NE(fx.Read("tem/kq5.m08").find("\n196 FLOATCH\n"), std::string::npos);
        // the compressive tube stress keeps its sign under σt (the golden sheet: -28.373 and
        // -24.659 in the separate cases)
        if (pt > 0) {
            WriteResult(8, 1, false, project.c_str());
            const std::string row = u8"换热管轴向压应力（无压应力时不适用）";
            EXPECT_EQ(filledreportcheck::RowTexts(fx.Read("tem/doc1.rtf"), row),
                      row + u8" | σt (MPa) |  | -28.373\n" + row + u8" | σt (MPa) |  | -24.659\n");
        }
        for (int style : {1, 2, 3}) {
            WriteResult(8, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty()) << gbk::ToUtf8(fx.desktop.messages[0].text);
            for (int k = 1; k <= 4; ++k) {
                const std::string doc = fx.Read("tem/doc" + std::to_string(k) + ".rtf");
                // English words only, in the documents of this request
                const bool listed = fx.Read("dot/print1.ctr").find("doc" + std::to_string(k) + ".rtf") != std::string::npos;
                EXPECT_EQ(filledreportcheck::StyleFaultText(doc, listed ? style : 1), "") << style << " " << k;
            }
        }
    }
}

}  // namespace
