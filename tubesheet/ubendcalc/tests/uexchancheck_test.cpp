// The input checks of the U-tube tubesheet: the rules at their boundaries, the records that are
// not chosen, and the bytes of the error block.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "ubendfixture.h"
#include "uexchantubesheet.h"

namespace {

// Exercises CheckInputData on a tubesheet object filled from the worked exchanger's records. A
// test either alters the loaded object directly, which isolates one rule, or alters the records in
// data and loads a fresh object, which also covers how GetInputData picks up results and chosen
// records. In both cases the change has to come before CheckInputData, which gathers its messages
// in ErrorText and writes them to the listing. The inherited s is loaded before the test body
// runs, so it does not see later edits of data.
struct Checks : ubendfixture::LoadedTest<UexchanTubeSheet> {
    std::string Listing() const { return fx.Utf8("tem/m05"); }
};

TEST_F(Checks, GoodInputWritesNothing) {
    EXPECT_EQ(s.CheckInputData(), 0);
    EXPECT_EQ(s.ErrorCount, 0);
    // Checked separately from the text, so that the empty listing below means a file with nothing
    // in it and not a file that is absent.
    EXPECT_TRUE(std::filesystem::exists(fx.inst.Path("tem/m05")));
    EXPECT_EQ(Listing(), "");
}

TEST_F(Checks, OneAndThreeErrorsBlock) {
    s.Medium = 0;
    // The result is a flag and not a count: one error and the three errors further down both give
    // 1. The number of errors appears in the heading of the block.
    EXPECT_EQ(s.CheckInputData(), 1);
    // Only the first message is indented, by two spaces; the later ones start at the margin. The
    // last message ends its own line and two empty lines close the block. The comparison covers
    // the whole file, so spacing and line ends count too.
    EXPECT_EQ(Listing(),
              u8"***************U型管式热交换器管板计算***************\n$发现1个数据不合理：\n"
              u8"  未选择介质特性，不合理\n\n\n");
    // A fresh object, because s already holds the message of its first check and would carry it
    // into the count of three.
    UexchanTubeSheet t;
    t.GetInputData(&data);
    t.ConnectionType = 0;
    t.Medium = 0;
    t.TubeCount = 0;
    // Removes the block written by s, so that the comparison sees the second block alone.
    std::filesystem::remove(fx.inst.Path("tem/m05"));
    EXPECT_EQ(t.CheckInputData(), 1);
    EXPECT_EQ(Listing(),
              u8"***************U型管式热交换器管板计算***************\n$发现3个数据不合理：\n"
              u8"  未选择管板连接结构形式，不合理\n未选择介质特性，不合理\n换热管数量  <= 0，不合理\n\n\n");
}

// One change from good input and the messages it must give (none for a boundary that passes).
struct Rule {
    const char* what;
    // Runs after GetInputData and edits only the object, so the records stay good and values
    // already derived from them are not formed again.
    std::function<void(UexchanTubeSheet&)> change;
    // The complete list in the order the checks report it, without line ends. A message too many
    // fails the row just as a missing one does.
    std::vector<const char*> messages;
};

TEST_F(Checks, RulesAtTheirBoundaries) {
    // NaN makes every ordered comparison false, so a rule written as a plain "value > limit" would
    // let it through. The NaN rows require the pressure and diameter rules to report it as out of
    // range.
    const float nan = std::nanf("");
    // The pressure rows show that the two limits work differently: -120 breaks the upper limit, so
    // that one looks at the magnitude, while -0.05 passes and 0.05 does not, so the lower limit
    // concerns positive pressures only. Zero passes as well.
    const std::vector<Rule> rules = {
        {"ps 0", [](auto& u) { u.ShellSideDesignPressure = 0; }, {}},
        {"ps -0.05", [](auto& u) { u.ShellSideDesignPressure = -0.05f; }, {}},
        {"ps -120", [](auto& u) { u.ShellSideDesignPressure = -120; }, {u8"壳程设计压力  > 100.0 MPa，超出标准适用范围"}},
        {"ps 0.05", [](auto& u) { u.ShellSideDesignPressure = 0.05f; }, {u8"壳程设计压力  < 0.1 MPa，超出标准适用范围"}},
        {"ps 0.1f", [](auto& u) { u.ShellSideDesignPressure = 0.1f; }, {}},
        {"ps NaN", [&](auto& u) { u.ShellSideDesignPressure = nan; }, {u8"壳程设计压力  > 100.0 MPa，超出标准适用范围"}},
        {"pt 101", [](auto& u) { u.TubeSideDesignPressure = 101; }, {u8"管程设计压力  > 100.0 MPa，超出标准适用范围"}},
        {"D NaN", [&](auto& u) { u.ExchangerDiameter = nan; }, {u8"热交换器内直径  <= 0.0 mm，不合理"}},
        {"Ad < 0", [](auto& u) { u.PassPartitionArea = -1; }, {u8"管板分程处面积  < 0.0 mm^2，不合理"}},
        {"do 1000", [](auto& u) { u.TubeOuterDiameter = 1000; }, {}},
        {"do 1000.5", [](auto& u) { u.TubeOuterDiameter = 1000.5f; }, {u8"换热管外直径太大，不合理"}},
        {"Ep 0", [](auto& u) { u.ElasticModulusDesign = 0; }, {u8"常温下管板材料弹性模量  <= 0.0 MPa，不合理"}},
        {"Et 0", [](auto& u) { u.TubeElasticModulus = 0; }, {u8"常温下换热管材料弹性模量  <= 0.0 MPa，不合理"}},
        {"no tube name", [](auto& u) { u.TubeMaterialName[0] = 0; }, {u8"未输入换热管材料名称，不合理"}},
        {"C1 given < 0", [](auto& u) { u.NegativeToleranceGiven = true; u.NegativeTolerance = -0.1f; },
         {u8"管板负偏差  < 0.0 mm，不合理"}},
        {"C1 < 0 not given", [](auto& u) { u.NegativeTolerance = -0.1f; }, {}},
        {"welded l 0", [](auto& u) { u.TubeJointLength = 0; }, {u8"换热管与管板焊接长度  <= 0.0 mm，不合理"}},
        {"bore φ 1", [](auto& u) { u.TubeJoint = 5; u.TubeWeldJointFactor = 1; u.AllowablePullOutForce = 0; }, {}},
        {"bore φ 1.2", [](auto& u) { u.TubeJoint = 5; u.TubeWeldJointFactor = 1.2f; }, {u8"内孔焊时焊接接头系数，不合理"}},
        {"bore φ 0", [](auto& u) { u.TubeJoint = 5; u.TubeWeldJointFactor = 0; }, {u8"内孔焊时焊接接头系数，不合理"}},
        {"[q] 0", [](auto& u) { u.AllowablePullOutForce = 0; }, {u8"许用拉脱力  <= 0.0 MPa，不合理"}},
        {"b: δs 0 and Eh 0", [](auto& u) { u.ShellCylinderThickness = 0; u.ChannelCylinderElasticModulus = 0; },
         {u8"壳程圆筒厚度 <=0.0 mm, 不合理！", u8"设计温度下管箱圆筒材料弹性模量 <=0.0 MPa, 不合理！"}},
        // a cylinder run's thickness that is not of the cylinder's current input names that run
        {"b: shell changed since its run", [](auto& u) { u.ShellCylinderResults = StoredResults::InputChanged; },
         {u8"壳程圆筒的输入数据在圆筒计算后已改动, 请先完成壳程圆筒计算！"}},
        {"b: channel never run, δh 0",
         [](auto& u) { u.ChannelCylinderResults = StoredResults::NotCalculated; u.ChannelCylinderThickness = 0; },
         {u8"管箱圆筒尚无圆筒计算结果, 请先完成管箱圆筒计算！"}},
        // the flange run's results of a flange that changed since (type a, type e1)
        {"a: flange changed since its run",
         [](auto& u) { u.ConnectionType = 1; u.ChannelFlangeFound = true; u.GasketLoadDiameter = 1039;
                       // DG is given a positive value so that the rule on a missing DG, seen in
                       // the row without a flange, cannot add its own message.
                       u.ChannelFlangeResults = StoredResults::InputChanged; },
         {u8"管箱法兰的输入数据在法兰计算后已改动, 请先完成管箱法兰计算！"}},
        {"e1: flange never run",
         [](auto& u) {
             // The flange's dimensions, modulus and allowable stress are filled in, which leaves
             // the state of the flange run as the reason for the message. No flange moment is set
             // here, yet the single message about the run is all that is expected.
             u.ConnectionType = 5; u.FlangeOuterDiameter = 900; u.ChannelFlangeFound = true;
             u.ChannelFlangeThickness = 40; u.ChannelFlangeElasticModulus = 1.9e5f; u.FlangeAllowableStress = 140;
             u.ChannelFlangeResults = StoredResults::NotCalculated;
         },
         {u8"管箱法兰尚无法兰计算结果, 请先完成管箱法兰计算！"}},
        {"c: Df = D", [](auto& u) { u.ConnectionType = 3; u.FlangeOuterDiameter = 800; }, {u8"管板外直径小于其内直径，不合理"}},
        {"c: Δ = δn", [](auto& u) { u.ConnectionType = 3; u.FlangeOuterDiameter = 900; u.FlangeThicknessDifference = 50; },
         {u8"管板与管板法兰厚度之差大于管板厚度，不合理"}},
        {"c: Δ = δn in a design", [](auto& u) {
             // A nominal thickness of 0 means a design, where there is no plate thickness yet to
             // compare Δ with. The same Δ of 50 is an error in the row above, where δn is 50.
             u.ConnectionType = 3; u.FlangeOuterDiameter = 900; u.FlangeThicknessDifference = 50; u.NominalThickness = 0; },
         {}},
        {"c: νs 1", [](auto& u) { u.ConnectionType = 3; u.FlangeOuterDiameter = 900; u.ShellCylinderPoissonRatio = 1; },
         {u8"壳程圆筒材料泊松比 >=1.0, 不合理！"}},
        {"a: no flange, so no DG", [](auto& u) { u.ConnectionType = 1; },
         {u8"未选择管箱法兰或所选法兰不存在，不合理", u8"a型管板，管箱法兰垫片压紧力中心圆直径DG <=0.0 mm, 请先完成管箱法兰计算！"}},
        {"type 0", [](auto& u) { u.ConnectionType = 0; u.ShellCylinderThickness = 0; },
         {u8"未选择管板连接结构形式，不合理"}},
        {"f: no flange results",
         [](auto& u) {
             // The entered flange data are complete and the diameter of 900 exceeds the bore of
             // 800, so only the values a flange calculation supplies are lacking: two moments and
             // Y, one message for each.
             u.ConnectionType = 8; u.FlangeOuterDiameter = 900; u.ShellFlangeFound = true;
             u.ShellFlangeThickness = 40; u.ShellFlangeElasticModulus = 1.9e5f; u.FlangeAllowableStress = 140;
         },
         {u8"壳体法兰基本法兰力矩 <=0.0 N.mm, 请先完成壳体法兰计算！", u8"壳程设计压力下的壳体法兰力矩 <=0.0 N.mm, 请先完成壳体法兰计算！",
          u8"壳体法兰计算参数 Y<=0.0 , 请先完成壳体法兰计算！"}},
        // expanded joints, δn = 20: lmin = 17
        {"expanded l 16.5", [](auto& u) { u.TubeJoint = 1; u.NominalThickness = 20; u.TubeJointLength = 16.5f; },
         {u8"胀接长度 < 管板名义厚度减去3mm 与 50mm 二者的小值, 不合理！"}},
        {"expanded l 17", [](auto& u) { u.TubeJoint = 2; u.NominalThickness = 20; u.TubeJointLength = 17; }, {}},
        {"expanded l 22", [](auto& u) { u.TubeJoint = 1; u.NominalThickness = 20; u.TubeJointLength = 22; },
         {u8"胀接长度大于管板名义厚度, 不合理！"}},
        {"expanded δn 60 l 49", [](auto& u) { u.TubeJoint = 1; u.NominalThickness = 60; u.TubeJointLength = 49; },
         {u8"胀接长度 < 管板名义厚度减去3mm 与 50mm 二者的小值, 不合理！"}},
        {"expanded pt -5", [](auto& u) { u.TubeJoint = 1; u.TubeJointLength = 47; u.TubeSideDesignPressure = -5; }, {}},
        {"expanded ps 4.5", [](auto& u) { u.TubeJoint = 1; u.TubeJointLength = 47; u.ShellSideDesignPressure = 4.5f; },
         {u8"强度胀接时设计压力 > 4.0 MPa, 不合理！"}},
        {"expanded 301 °C", [](auto& u) { u.TubeJoint = 2; u.TubeJointLength = 47; u.TubeSideDesignTemperature = 301; },
         {u8"强度胀接时设计温度 > 300.0 ℃, 不合理！"}},
    };
    for (const Rule& r : rules) {
        // Each rule gets a newly loaded object, so neither a changed field nor an error text
        // reaches the next row.
        UexchanTubeSheet u;
        u.GetInputData(&data);
        r.change(u);
        std::filesystem::remove(fx.inst.Path("tem/m05"));
        const int result = u.CheckInputData();
        std::string expected;
        for (const char* m : r.messages) expected += std::string(m) + "\n";
        // ErrorText holds the bare messages, each with its line end, without the heading and
        // indent of the listing. It is GBK and is converted before it is compared with the UTF-8
        // literals.
        EXPECT_EQ(gbk::ToUtf8(u.ErrorText), expected) << r.what;
        EXPECT_EQ(result, r.messages.empty() ? 0 : 1) << r.what;
    }
}

// The cylinders' results as the records hold them: changed since the cylinder run (δs 12 → 20)
// or never calculated; an integral shell flange whose hub stands in for the shell (type f)
// needs no shell result.
TEST_F(Checks, CylinderResultsOfTheCurrentInput) {
    // Only the record's input is edited and the results are not noted again, so they no longer
    // match it. The other cylinder loses its results entirely, which gives the second state in the
    // same load.
    data.Cylinder[0]->NominalThickness = 20;
    ForgetCylinderResults(*data.Cylinder[1]);
    UexchanTubeSheet u;
    u.GetInputData(&data);
    EXPECT_EQ(u.CheckInputData(), 1);
    EXPECT_EQ(gbk::ToUtf8(u.ErrorText), u8"壳程圆筒的输入数据在圆筒计算后已改动, 请先完成壳程圆筒计算！\n"
                                        u8"管箱圆筒尚无圆筒计算结果, 请先完成管箱圆筒计算！\n");

    // Makes the channel cylinder's results current again. The shell cylinder stays at 20 with
    // outdated results on purpose: the Current state expected below can then come only from the
    // hub.
    NoteCylinderResults(*data.Cylinder[1], *data.General[1]);
    ts->ConnectionType = 8;
    Flange& f = *data.Flange[0];
    f = Flange();
    gbk::SetField(f.Name, "SF");
    f.Form = 4;
    f.NeckSmallEndThickness = 12;
    f.NeckLargeEndThickness = 20;
    f.ElasticModulusDesign = 1.9e5f;
    // Name and index are both set, since a chosen record has to match in both; the test of records
    // not chosen shows a right name with a wrong index being refused.
    gbk::SetField(ts->ShellFlangeName, "SF");
    ts->ShellFlangeIndex = 0;
    UexchanTubeSheet hub;
    hub.GetInputData(&data);
    EXPECT_EQ(hub.ShellCylinderResults, StoredResults::Current);
    EXPECT_FLOAT_EQ(hub.ShellCylinderThickness, 16);  // (20 + 12)/2
}

// The channel flange's results as the records hold them: the flange run's (noted by the
// fixture), then of a bolt count changed since, then of a design pressure changed since.
TEST_F(Checks, FlangeResultsOfTheCurrentInput) {
    ubendfixture::ChannelFlange(data, *ts);
    ts->ConnectionType = 1;
    data.Flange[0]->GasketLoadDiameter = 1039;
    // Noted again after the last edit of the flange, so that the first pass of the loop starts
    // from results that match their input.
    NoteFlangeResults(*data.Flange[0], *data.General[0], *data.Cylinder[0]);
    const char* changed = u8"管箱法兰的输入数据在法兰计算后已改动, 请先完成管箱法兰计算！\n";
    // The empty first entry is the control pass, in which the message must not appear. The others
    // edit the records and not the object, so they have to run before GetInputData.
    const std::function<void()> changes[] = {
        [] {},
        [this] { data.Flange[0]->BoltCount = 32; },
        [this] { data.General[0]->DesignPressure = 1.2f; },
    };
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        changes[k]();
        UexchanTubeSheet u;
        u.GetInputData(&data);
        std::filesystem::remove(fx.inst.Path("tem/m05"));
        u.CheckInputData();
        // Searches for the one message instead of comparing the whole text, so other messages do
        // not affect the outcome.
        EXPECT_EQ(gbk::ToUtf8(u.ErrorText).find(changed) != std::string::npos, k > 0) << k << gbk::ToUtf8(u.ErrorText);
    }
}

// Cylinders and flanges are read only when the tubesheet names used records; the checks say
// which is missing before any other rule.
TEST_F(Checks, RecordsNotChosen) {
    TubeSheet& t = *data.TubeSheet[0];
    t.ShellCylinderIndex = 7;  // "SHELL" is cylinder 0
    // Type e1 needs a channel flange, whereas the worked type b passes without one, so this brings
    // the second missing record into play.
    t.ConnectionType = 5;
    t.ChannelFlangeIndex = 3;
    UexchanTubeSheet u;
    u.GetInputData(&data);
    // The design pressure and the diameter are reached through the shell cylinder's record, so
    // both stay at 0 when that record is refused.
    EXPECT_EQ(u.ShellSideDesignPressure, 0);
    EXPECT_EQ(u.ExchangerDiameter, 0);
    EXPECT_EQ(u.CheckInputData(), 1);
    const std::string text = gbk::ToUtf8(u.ErrorText);
    // Only the start of the text is fixed, because the fields left at 0 set off further rules
    // after these two.
    EXPECT_EQ(text.find(u8"未选择壳程圆筒或所选圆筒不存在，不合理\n未选择管箱法兰或所选法兰不存在，不合理\n"), 0u) << text;
}

// Type e1 with a channel flange of form 4: the channel side takes the mean hub thickness and the
// flange's modulus: δh = (20 + 12)/2 = 16, Eh = 2e5, Dh = 2e5·16³/(12·0.91) = 7.50183e7.
TEST_F(Checks, IntegralFlangeStandsInForTheChannel) {
    TubeSheet& t = *data.TubeSheet[0];
    ubendfixture::ChannelFlange(data, t);
    Flange& f = *data.Flange[0];
    f.Form = 4;
    f.NeckLargeEndThickness = 20;
    f.NeckSmallEndThickness = 12;
    f.ElasticModulusDesign = 2e5f;
    UexchanTubeSheet u;
    u.GetInputData(&data);
    EXPECT_FLOAT_EQ(u.ChannelCylinderThickness, 16);
    EXPECT_FLOAT_EQ(u.ChannelCylinderElasticModulus, 2e5f);
    // 2e5·4096/10.92 is 75018315, about 15 above the rounded figure given here, so the tolerance
    // of 50 covers that rounding and float precision.
    EXPECT_NEAR(u.ChannelCylinderRigidity, 7.50183e7, 50);
    EXPECT_FLOAT_EQ(u.BoltUpMoment, 4e7f);  // 5000·40·200
    EXPECT_FLOAT_EQ(u.FlangeOuterDiameter, 960);
    EXPECT_FLOAT_EQ(u.ChannelFlangeThickness, 40);
    // Differs from the flange's 2e5, so a mix-up of the two moduli would show here.
    EXPECT_FLOAT_EQ(u.ShellFlangeElasticModulus, 1.91e5f);  // the tubesheet's own Ep
}

}  // namespace
