// The floating-head module: input rules, golden listing and sheets of the worked case, the
// load-case and tube groups, inner-bore welding, and the entry.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include "fexchantubesheet.h"
#include "floatfixture.h"

namespace {

namespace fs = std::filesystem;

// Reads the listing as UTF-8, which lets the tests search it with u8 literals although the
// program's own texts are GBK.
struct Module : floatfixture::FloatingHeadTest {
    std::string Listing() const { return fx.Utf8("tem/m07"); }
};

TEST_F(Module, WorkedCheckGolden) {
    // A flat curve keeps the modulus at 1.9e5 at every temperature from 20 to 500, so the
    // reference thickness of 63 mm does not depend on the sample data.
    fx.inst.Write("data/EMA.db", ubendfixture::Table(materialtext::TableKind::Curves, "1 20 190 500 190\n"));
    FexchanTubeSheet s;
    // The 60 mm plate exceeds a stress limit in its second load case, 249.018 against 1.5 × 150 =
    // 225, yet the result is 0: a failed strength check is reported in the output and is no
    // calculation error.
    EXPECT_EQ(s.Calculate(&data), 0);
    EXPECT_NE(Listing().find(u8"\n@【提示】\n$  参考厚度 = 63 mm\n\n"), std::string::npos);
    EXPECT_NE(Listing().find(u8"  浮动端管板边缘刚度参数 KfF = 0 N.mm\n"), std::string::npos);
    const std::set<int> f = ubendfixture::SheetFields(fx.Read("tem/kq5.m07"));
    EXPECT_TRUE(f.count(26));
    EXPECT_TRUE(f.count(122));
    EXPECT_FALSE(f.count(72));
    // The set above holds field numbers only, so the value needs this text search. A zero must
    // still be written, not left out.
    EXPECT_NE(fx.Read("tem/kq5.m07").find("\n122 0\n"), std::string::npos);
    // tension and compression in both cases: both groups of fields
    for (int n : {401, 403, 405, 419, 402, 404, 406, 420, 407, 408, 421, 422, 461, 464}) EXPECT_TRUE(f.count(n)) << n;
    ubendfixture::ExpectGolden(fx, "tem/m07", "worked.m07", "floatcalc");
    ubendfixture::ExpectGolden(fx, "tem/kq5.m07", "worked.kq5.m07", "floatcalc");
    ubendfixture::ExpectGolden(fx, "tem/kq5.x07", "worked.kq5.x07", "floatcalc");
}

TEST_F(Module, OppositePressuresAndInnerBoreWelding) {
    // With ps still 1.0 the pressures now have opposite signs, and the listing must show the one
    // case of both acting together in place of the numbered cases.
    data.General[1]->DesignPressure = -0.5f;
    // This joint type has no pull-out check, so the listing may not mention a pull-out force.
    ts->TubeJoint = 5;
    FexchanTubeSheet s;
    EXPECT_EQ(s.Calculate(&data), 0);
    const std::string listing = Listing();
    EXPECT_EQ(listing.find(u8"工况一"), std::string::npos);
    EXPECT_NE(listing.find(u8" 工况：  ps + pt 共同作用： \n"), std::string::npos);
    EXPECT_EQ(listing.find(u8"拉脱力"), std::string::npos);
    const std::set<int> f = ubendfixture::SheetFields(fx.Read("tem/kq5.m07"));
    for (int n : {133, 178, 217, 224, 267, 274, 325, 336, 345, 348, 395, 398, 375, 386}) EXPECT_TRUE(f.count(n)) << n;
    // Field 461 is required by the golden test and must be absent here, so a sheet filled with
    // every field would fail one of the two tests.
    for (int n : {131, 201, 301, 461, 467}) EXPECT_FALSE(f.count(n)) << n;
}

struct Rule {
    const char* what;
    // Applied after GetInputData to the object alone, so the shared records stay valid and each
    // rule starts from the same input.
    std::function<void(FexchanTubeSheet&)> change;
    // The complete expected error text in order; an empty list means that the input must be
    // accepted.
    std::vector<const char*> messages;
};

TEST_F(Module, InputRules) {
    {
        // Proves the unchanged input free of errors first; otherwise a fault of the fixture would
        // show up under every rule below.
        FexchanTubeSheet good;
        good.GetInputData(&data);
        EXPECT_EQ(good.CheckInputData(), 0) << gbk::ToUtf8(good.ErrorText);
    }
    // Every comparison with NaN is false, yet a NaN pitch must raise both pitch messages, while a
    // NaN thickness raises none. A thickness of 2.5 puts the length limit at 2.5 − 3 = −0.5, below
    // zero, so even a length of 0.5 passes.
    const std::vector<Rule> rules = {
        {"floating radius", [](auto& u) { u.FloatingRadius = 0; }, {u8"浮动管板外直径 <= 0.0 mm, 不合理！"}},
        {"lcr", [](auto& u) { u.TubeBucklingLength = 0; }, {u8"换热管受压失稳当量长度  <= 0.0 mm，不合理"}},
        {"pitch = do", [](auto& u) { u.TubePitch = 25; }, {u8"换热管中心间距不大于换热管外直径，不合理"}},
        {"pitch NaN", [](auto& u) { u.TubePitch = std::nanf(""); },
         {u8"换热管中心间距  <= 0.0 mm，不合理", u8"换热管中心间距不大于换热管外直径，不合理"}},
        {"b: no cylinder run", [](auto& u) { u.ConnectionType = 2; },
         {u8"壳程圆筒有效厚度 <=0.0 mm, 不合理, 请先完成壳程圆筒厚度计算！", u8"设计温度下壳程圆筒材料弹性模量 <=0.0 MPa, 不合理！",
          u8"管箱圆筒有效厚度 <=0.0 mm, 不合理, 请先完成管箱圆筒厚度计算！", u8"设计温度下管箱圆筒材料弹性模量 <=0.0 MPa, 不合理！"}},
        // rule 60 takes min(50, δn − 3) without its fraction: δn 10.7 gives 7
        {"l 7.5 at 10.7", [](auto& u) { u.TubeJoint = 1; u.NominalThickness = 10.7f; u.TubeJointLength = 7.5f; }, {}},
        {"l 6.9 at 10.7", [](auto& u) { u.TubeJoint = 1; u.NominalThickness = 10.7f; u.TubeJointLength = 6.9f; },
         {u8"胀接长度 < 管板名义厚度减去3mm 与 50mm 二者的小值, 不合理！"}},
        {"l at 2.5", [](auto& u) { u.TubeJoint = 2; u.NominalThickness = 2.5f; u.TubeJointLength = 0.5f; }, {}},
        {"δn NaN", [](auto& u) { u.TubeJoint = 2; u.NominalThickness = std::nanf(""); u.TubeJointLength = 5; }, {}},
    };
    for (const Rule& r : rules) {
        FexchanTubeSheet u;
        u.GetInputData(&data);
        r.change(u);
        fs::remove(fx.inst.Path("tem/m07"));
        u.CheckInputData();
        std::string expected;
        for (const char* m : r.messages) expected += std::string(m) + "\n";
        EXPECT_EQ(gbk::ToUtf8(u.ErrorText), expected) << r.what;
    }
    // three errors, one block
    FexchanTubeSheet three;
    three.GetInputData(&data);
    three.Medium = 0;
    three.TubeCount = 0;
    three.TubeBucklingLength = 0;
    fs::remove(fx.inst.Path("tem/m07"));
    // The return value is a flag and not a count: it is 1 for three errors, and the number 3
    // appears only in the listing.
    EXPECT_EQ(three.CheckInputData(), 1);
    EXPECT_EQ(Listing(), u8"***************浮头式热交换器管板计算***************\n$发现3个数据不合理：\n  未选择介质特性，不合理\n"
                         u8"换热管数量  <= 0，不合理\n换热管受压失稳当量长度  <= 0.0 mm，不合理\n\n\n");
    // the channel flange of type a names no record
    ts->ChannelFlangeIndex = 4;
    FexchanTubeSheet missing;
    missing.GetInputData(&data);
    missing.CheckInputData();
    // Searching backwards from position 0 tests for a prefix: this message must come first, and
    // whatever follows it is left open.
    EXPECT_EQ(gbk::ToUtf8(missing.ErrorText).rfind(u8"未选择管箱法兰或所选法兰不存在，不合理\n", 0), 0u);
}

// A layout too large only for the floating tubesheet stops the tubesheet part; the tubes are not checked.
TEST_F(Module, EntryFloatingLayoutTooLarge) {
    // Gives a floating radius of 350, below the tube layout's 375.681, while the fixed side keeps
    // its 520 and passes.
    ts->FloatingOuterDiameter = 700;
    EXPECT_EQ(FexchanCal(&data, "../tem/kq5.vdz"), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(gbk::ToUtf8(fx.desktop.messages[0].text),
              u8"浮动端管板布管区面积大于管板面积，请检查管束和管板输入数据 !管板计算终止!");
    EXPECT_EQ(Listing().find(u8"换热管内压强度"), std::string::npos);
    // and a good run checks the tubes after the tubesheet
    ts->FloatingOuterDiameter = 1000;
    // Messages collect across runs, so the one from the failed run has to go before the good run
    // can be shown to raise none.
    fx.desktop.messages.clear();
    EXPECT_EQ(FexchanCal(&data, "../tem/kq5.vdz"), 0);
    EXPECT_TRUE(fx.desktop.messages.empty());
    EXPECT_NE(Listing().find(u8"\n**********换热管内压强度和外压稳定性计算**********\n换热管内压计算\n"), std::string::npos);
    EXPECT_NE(fx.Read("tem/kq5.m07").find("\n0 hregn.rtf\n"), std::string::npos);
}

}  // namespace
