/*
 * Exercises GeneralCylinder::CheckInputData, the input check of one cylinder, through its return
 * value, its error count and text, and the block it adds to the listing tem/m01. The helpers first
 * fill a cylinder that passes; a table of cases then alters a few fields and names the messages
 * expected, in order. The sign of the pressure picks the internal or external rules, and zero
 * pressure with extra loads follows external ones. Each test needs a temporary installation alive
 * while it runs, because the check reports an error when the listing cannot be opened.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>
#include "gbktext.h"
#include "generalcylinder.h"
#include "testsupport.h"

namespace {

// A cylinder that passes every rule.
void Valid(GeneralCylinder& c) {
    // Sets no thickness, liquid head or test pressure, so these keep whatever the cylinder already
    // holds. On a reused object they have to be reset separately.
    gbk::SetField(c.Name, "C1");
    c.DesignPressure = 1.0f;
    c.InnerDiameter = 1000;
    c.TestKind = 1;
    c.Length = 1000;
    c.Material.Kind = 1;
    gbk::SetField(c.Material.Name, "Q345R");
    c.Material.AllowableStress = 189;
    c.Material.AllowableStress20 = 189;
    c.Material.YieldStrength20 = 345;
}

// An external-pressure cylinder with small and large rings that passes every rule.
void ValidExternal(GeneralCylinder& c) {
    Valid(c);
    // A negative pressure brings in the external rules: calculation length, ring setting, ring
    // position and the rings themselves.
    c.DesignPressure = -0.5f;
    // The nominal thickness is still 0 here, and the external rules refuse length and thickness
    // both 0, so this length is what lets the baseline pass.
    c.ExternalPressure.CalculationLength = 3000;
    // 2 has both rings checked, 1 the small ring alone and 0 neither, as the cases below show; -1
    // and 3 are rejected.
    c.ExternalPressure.RingSetting = 2;
    c.ExternalPressure.RingPosition = 1;
    // Pointers make the loop write into the cylinder's own two rings; a list of the rings by value
    // would fill copies.
    for (GeneralCylinderStiffeningRingData* r : {&c.SmallRing, &c.LargeRing}) {
        r->MaterialKind = 1;
        r->YieldStrength = 235;
        gbk::SetField(r->SectionType, "扁钢");
        gbk::SetField(r->SectionSpec, "-100x10");
        r->Spacing = 2500;
        r->LB = 5000;
    }
    // Counts 0 and 11 are rejected with messages that give the range as 1 to 10.
    c.LargeRing.SegmentCount = 3;
    // The segments must add up to the ring's Spacing: 1000 + 1000 + 500 = 2500, the value set in
    // the loop. Change one side alone and the LF message appears; even a Spacing of 2500.5 is
    // refused.
    c.LargeRing.SegmentLengths[0] = 1000;
    c.LargeRing.SegmentLengths[1] = 1000;
    c.LargeRing.SegmentLengths[2] = 500;
}

// Call it after Valid or ValidExternal, since it sets the load fields alone. Internal pressure
// ignores Ku, while external pressure requires it to be positive.
void Loads(GeneralCylinder& c) {
    c.HasExtraLoad = true;
    c.ExtraLoad.AxialForce = 1e5f;
    c.ExtraLoad.BendingMoment = 1e7f;
    // Values below 1 are rejected under both kinds of pressure; 0.99 already fails.
    c.ExtraLoad.LoadFactor = 1.2f;
    c.ExtraLoad.Ku = 2;
    c.ExtraLoad.UnsupportedLength = 5000;
    // Matters under external pressure when force and moment are both present. With the moment at
    // 0, a Cm of 0 passes.
    c.ExtraLoad.Cm = 1;
}

struct Case {
    const char* what;
    // Gets a newly constructed cylinder and must fill it completely, normally by calling Valid or
    // ValidExternal before breaking a field.
    std::function<void(GeneralCylinder&)> set;
    // Expected messages in the order the check reports them. An empty list means the input must be
    // accepted.
    std::vector<std::string> lines;  // UTF-8
};

// Builds the text in the encoding of ErrorText: every message converted to GBK and ended by a
// newline, so no messages give an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += gbk::FromUtf8(l) + "\n";
    return s;
}

// Ordered comparisons with NaN are false, so a rule written as "reject if value > limit" would let
// it through. The NaN cases require it to be rejected with the ordinary range message.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(CylinderCheck, EachRuleWithItsMessage) {
    // One installation serves all cases. Listing blocks may pile up in it, since the assertions
    // look at the cylinder and not at the file.
    testsupport::TempInstallation inst;
    const Case cases[] = {
        {"valid internal", [](GeneralCylinder& c) { Valid(c); }, {}},
        {"valid external with rings", [](GeneralCylinder& c) { ValidExternal(c); }, {}},
        {"valid internal with loads", [](GeneralCylinder& c) { Valid(c); Loads(c); }, {}},
        {"valid external with loads", [](GeneralCylinder& c) { ValidExternal(c); Loads(c); }, {}},
        {"p 100 passes", [](GeneralCylinder& c) { Valid(c); c.DesignPressure = 100; }, {}},
        {"p 100.01", [](GeneralCylinder& c) { Valid(c); c.DesignPressure = 100.01f; }, {u8"设计压力  > 100.0 MPa，超出标准适用范围"}},
        {"p -100.01", [](GeneralCylinder& c) { ValidExternal(c); c.DesignPressure = -100.01f; }, {u8"设计压力  > 100.0 MPa，超出标准适用范围"}},
        {"p not a number", [](GeneralCylinder& c) { Valid(c); c.DesignPressure = kNaN; }, {u8"设计压力  > 100.0 MPa，超出标准适用范围"}},
        {"p 0.05", [](GeneralCylinder& c) { Valid(c); c.DesignPressure = 0.05f; }, {u8"设计压力  < 0.1 MPa，超出标准适用范围"}},
        // 0.1f = 0.100000001..., above the double bound
        {"p 0.1 passes", [](GeneralCylinder& c) { Valid(c); c.DesignPressure = 0.1f; }, {}},
        {"p -0.01", [](GeneralCylinder& c) { ValidExternal(c); c.DesignPressure = -0.01f; }, {u8"设计压力  < -0.02 MPa，超出标准适用范围"}},
        // |-0.02f| = 0.0199999995..., below the double bound
        {"p -0.02", [](GeneralCylinder& c) { ValidExternal(c); c.DesignPressure = -0.02f; }, {u8"设计压力  < -0.02 MPa，超出标准适用范围"}},
        {"p -0.021 passes", [](GeneralCylinder& c) { ValidExternal(c); c.DesignPressure = -0.021f; }, {}},
        {"p 0 without loads", [](GeneralCylinder& c) { Valid(c); c.DesignPressure = 0; }, {u8"设计压力  = 0.0 MPa，不合理"}},
        {"p 0 with loads: external rules", [](GeneralCylinder& c) {
             // With loads present, zero pressure is accepted, but a nominal thickness must then be
             // given; ValidExternal leaves it at 0.
             ValidExternal(c); Loads(c); c.DesignPressure = 0; c.Thickness.NominalThickness = 10; }, {}},
        {"p 0 with loads, length 0", [](GeneralCylinder& c) {
             ValidExternal(c); Loads(c); c.DesignPressure = 0; c.Thickness.NominalThickness = 10;
             // Unlike the negative-pressure case, where length 0 passes once a thickness is given,
             // zero pressure needs a positive length even at thickness 10.
             c.ExternalPressure.CalculationLength = 0; },
         {u8"计算长度  <= 0.0 mm，不合理"}},
        {"p 0 with loads, thickness 0", [](GeneralCylinder& c) { ValidExternal(c); Loads(c); c.DesignPressure = 0; },
         {u8"设计压力 = 0.0 MPa时名义厚度 = 0.0 mm，不合理"}},
        {"diameter 0", [](GeneralCylinder& c) { Valid(c); c.InnerDiameter = 0; }, {u8"设备直径  <= 0.0 mm，不合理"}},
        {"diameter infinite", [](GeneralCylinder& c) { Valid(c); c.InnerDiameter = INFINITY; }, {u8"设备直径  <= 0.0 mm，不合理"}},
        {"liquid head", [](GeneralCylinder& c) { Valid(c); c.LiquidPressure = -0.1f; }, {u8"液柱静压力  < 0.0 MPa，不合理"}},
        {"test kind 0", [](GeneralCylinder& c) { Valid(c); c.TestKind = 0; }, {u8"未选择耐压试验类型，不合理"}},
        {"test kind 4", [](GeneralCylinder& c) { Valid(c); c.TestKind = 4; }, {u8"耐压试验类型  > 3，不合理"}},
        {"test pressure", [](GeneralCylinder& c) { Valid(c); c.TestPressure = -1; }, {u8"试验压力  < 0.0 MPa，不合理"}},
        {"corrosion", [](GeneralCylinder& c) { Valid(c); c.Thickness.C2 = -1; }, {u8"腐蚀裕量  < 0.0 mm，不合理"}},
        {"corrosion not a number", [](GeneralCylinder& c) { Valid(c); c.Thickness.C2 = kNaN; }, {u8"腐蚀裕量  < 0.0 mm，不合理"}},
        {"nominal", [](GeneralCylinder& c) { Valid(c); c.Thickness.NominalThickness = -1; }, {u8"名义厚度  < 0.0 mm，不合理"}},
        {"length", [](GeneralCylinder& c) { Valid(c); c.Length = 0; }, {u8"圆筒长度  <= 0.0 mm，不合理"}},
        {"C1 given negative", [](GeneralCylinder& c) { Valid(c); c.Thickness.C1Given = true; c.Thickness.C1 = -0.1f; }, {u8"负偏差  < 0.0 mm，不合理"}},
        {"C1 not given negative", [](GeneralCylinder& c) { Valid(c); c.Thickness.C1 = -0.1f; }, {}},
        {"material kind 0", [](GeneralCylinder& c) { Valid(c); c.Material.Kind = 0; }, {u8"未选择圆筒材料类型，不合理"}},
        {"material kind 4", [](GeneralCylinder& c) { Valid(c); c.Material.Kind = 4; }, {u8"圆筒材料类型  > 3，不合理"}},
        {"material name", [](GeneralCylinder& c) { Valid(c); c.Material.Name[0] = 0; }, {u8"未输入材料名称，不合理"}},
        {"stresses", [](GeneralCylinder& c) {
             // Three faults in one group give three messages: the check goes on after the first
             // fault.
             Valid(c); c.Material.AllowableStress = 0; c.Material.AllowableStress20 = -1; c.Material.YieldStrength20 = kNaN; },
         {u8"设计温度下许用应力  <= 0.0 MPa，不合理", u8"常温下许用应力  <= 0.0 MPa，不合理", u8"常温下屈服强度  <= 0.0 MPa，不合理"}},
        {"internal loads both 0", [](GeneralCylinder& c) {
             Valid(c); Loads(c); c.ExtraLoad.AxialForce = 0; c.ExtraLoad.BendingMoment = 0; },
         {u8"附加轴向力  = 0.0 N，不合理", u8"附加弯矩  = 0.0 N.mm，不合理"}},
        {"internal load factor", [](GeneralCylinder& c) { Valid(c); Loads(c); c.ExtraLoad.LoadFactor = 0.99f; }, {u8"组合载荷系数  < 1.0 ，不合理"}},
        {"internal loads ignore Ku", [](GeneralCylinder& c) { Valid(c); Loads(c); c.ExtraLoad.Ku = 0; }, {}},
        {"external length", [](GeneralCylinder& c) { ValidExternal(c); c.ExternalPressure.CalculationLength = -1; }, {u8"计算长度  < 0.0 mm，不合理"}},
        {"ring setting not chosen", [](GeneralCylinder& c) { ValidExternal(c); c.ExternalPressure.RingSetting = -1; }, {u8"未选择加强圈设置情况，不合理"}},
        {"ring setting 3", [](GeneralCylinder& c) { ValidExternal(c); c.ExternalPressure.RingSetting = 3; }, {u8"加强圈设置情况  > 2，不合理"}},
        {"length and thickness 0", [](GeneralCylinder& c) { ValidExternal(c); c.ExternalPressure.CalculationLength = 0; },
         {u8"圆筒计算长度 = 0.0 mm且名义厚度 = 0.0 mm ，不合理"}},
        {"length 0 with thickness", [](GeneralCylinder& c) {
             // Length 0 is allowed beside a given thickness; only both at 0 leave nothing to start
             // from.
             ValidExternal(c); c.ExternalPressure.CalculationLength = 0; c.Thickness.NominalThickness = 10; }, {}},
        {"ring position with both rings", [](GeneralCylinder& c) { ValidExternal(c); c.ExternalPressure.RingPosition = 0; },
         {u8"未选择加强圈位置，不合理", u8"未选择加强圈位置，不合理"}},
        {"ring position 3", [](GeneralCylinder& c) { ValidExternal(c); c.ExternalPressure.RingPosition = 3; }, {u8"加强圈位置  > 2，不合理"}},
        {"small ring", [](GeneralCylinder& c) {
             ValidExternal(c); auto& r = c.SmallRing;
             r.MaterialKind = 0; r.YieldStrength = 0; r.SectionType[0] = 0; r.SectionSpec[0] = 0; r.Spacing = 0; r.LB = 0; },
         {u8"未选择加强圈材料类型，不合理", u8"加强圈材料设计温度下屈服强度  < 0.0 MPa，不合理", u8"加强圈型钢类型未输入 ，不合理",
          u8"加强圈型钢规格未输入 ，不合理", u8"加强圈中心线至相邻两侧加强圈中心线（或支撑线）距离之和的一半  < 0.0 mm，不合理",
          u8"LB  <= 0.0 mm，不合理"}},
        {"small ring kind 5", [](GeneralCylinder& c) { ValidExternal(c); c.SmallRing.MaterialKind = 5; }, {u8"加强圈材料类型  > 3，不合理"}},
        {"small rings only ignore the large one", [](GeneralCylinder& c) {
             // A Spacing of 7 against segments totalling 2500 would fail if the large ring were
             // looked at.
             ValidExternal(c); c.ExternalPressure.RingSetting = 1; c.LargeRing.MaterialKind = 0; c.LargeRing.Spacing = 7; }, {}},
        {"no rings ignore both", [](GeneralCylinder& c) {
             ValidExternal(c); c.ExternalPressure.RingSetting = 0; c.ExternalPressure.RingPosition = 0; c.SmallRing.LB = 0; }, {}},
        {"large ring", [](GeneralCylinder& c) {
             ValidExternal(c); auto& r = c.LargeRing;
             // Spacing 0 brings two messages, its own and the segment sum (2500 against 0), so
             // five altered fields yield six lines.
             r.MaterialKind = 0; r.YieldStrength = -1; r.SectionType[0] = 0; r.SectionSpec[0] = 0; r.Spacing = 0; },
         {u8"未选择加强圈材料类型，不合理", u8"加强圈材料设计温度下屈服强度  < 0.0 MPa，不合理", u8"加强圈型钢类型未输入 ，不合理",
          u8"加强圈型钢规格未输入 ，不合理",
          u8"加强圈中心线至相邻两侧大加强圈中心线（或支撑线）距离之和的一半  <= 0.0 mm，不合理",
          u8"LF范围内各段筒节长度Ls(i)之和不等于LF，不合理"}},
        {"segments 1000+1000+500 against LF 2500.5", [](GeneralCylinder& c) { ValidExternal(c); c.LargeRing.Spacing = 2500.5f; },
         {u8"LF范围内各段筒节长度Ls(i)之和不等于LF，不合理"}},
        {"segment count 0", [](GeneralCylinder& c) { ValidExternal(c); c.LargeRing.SegmentCount = 0; }, {u8"LF范围内筒节段数  < 1 ，不合理"}},
        {"segment count 11", [](GeneralCylinder& c) { ValidExternal(c); c.LargeRing.SegmentCount = 11; }, {u8"LF范围内筒节段数  > 10 ，不合理"}},
        {"external loads", [](GeneralCylinder& c) {
             ValidExternal(c); Loads(c); c.ExtraLoad.AxialForce = 0; c.ExtraLoad.BendingMoment = 0; c.ExtraLoad.LoadFactor = 0.5f;
             // Cm is 0 too but adds no message, because force and moment are both 0 here: six
             // faulty values besides it would be miscounted, and five lines are expected.
             c.ExtraLoad.Ku = 0; c.ExtraLoad.UnsupportedLength = -1; c.ExtraLoad.Cm = 0; },
         {u8"附加轴向力  = 0.0 N，不合理", u8"附加弯矩  = 0.0 N.mm，不合理", u8"组合载荷系数  < 1.0 ，不合理", u8"轴压系数  <= 0.0 ，不合理",
          u8"圆筒体在经受压杆失稳时的横向无支撑长度  <= 0.0 ，不合理"}},
        {"Cm with force and moment", [](GeneralCylinder& c) { ValidExternal(c); Loads(c); c.ExtraLoad.Cm = 0; }, {u8"参数 Cm <= 0.0 ，不合理"}},
        {"Cm not needed without moment", [](GeneralCylinder& c) {
             ValidExternal(c); Loads(c); c.ExtraLoad.Cm = 0; c.ExtraLoad.BendingMoment = 0; }, {}},
    };
    for (const Case& k : cases) {
        // Constructed anew per case, so no field or error text carries over from the previous one.
        GeneralCylinder c;
        k.set(c);
        const int result = c.CheckInputData();
        // The result is 1 however many errors there are; their number is in ErrorCount.
        EXPECT_EQ(result, k.lines.empty() ? 0 : 1) << k.what;
        EXPECT_EQ(c.ErrorCount, static_cast<int>(k.lines.size())) << k.what;
        // Both sides are turned into UTF-8, which keeps a failure message readable.
        EXPECT_EQ(gbk::ToUtf8(c.ErrorText), gbk::ToUtf8(Joined(k.lines))) << k.what;
    }
}

TEST(CylinderCheck, ErrorBlockInTheListing) {
    testsupport::TempInstallation inst;
    // Existing content shows that the check appends to the listing instead of replacing it.
    inst.Write("tem/m01", "before\n");
    GeneralCylinder c;
    Valid(c);
    gbk::SetField(c.Name, gbk::FromUtf8(u8"筒体A"));
    // ten errors
    c.DesignPressure = 0;
    c.InnerDiameter = 0;
    c.LiquidPressure = -1;
    c.TestKind = 0;
    c.TestPressure = -1;
    c.Thickness.C2 = -1;
    c.Thickness.NominalThickness = -1;
    c.Length = 0;
    c.Material.Kind = 0;
    c.Material.Name[0] = 0;
    EXPECT_EQ(c.CheckInputData(), 1);
    EXPECT_EQ(c.ErrorCount, 10);
    // Compares the whole file, so the banner, the count, the indent of the first message alone and
    // the closing blank lines are all fixed. Zero pressure gets the external banner, even without
    // loads.
    EXPECT_EQ(gbk::ToUtf8(inst.Read("tem/m01")),
              u8"before\n"
              u8"***************外压圆筒计算(筒体A)***************\n"
              u8"$发现10个数据不合理：\n"
              u8"  设计压力  = 0.0 MPa，不合理\n"
              u8"设备直径  <= 0.0 mm，不合理\n"
              u8"液柱静压力  < 0.0 MPa，不合理\n"
              u8"未选择耐压试验类型，不合理\n"
              u8"试验压力  < 0.0 MPa，不合理\n"
              u8"腐蚀裕量  < 0.0 mm，不合理\n"
              u8"名义厚度  < 0.0 mm，不合理\n"
              u8"圆筒长度  <= 0.0 mm，不合理\n"
              u8"未选择圆筒材料类型，不合理\n"
              u8"未输入材料名称，不合理\n"
              u8"\n\n");
    // a second check starts from a count of 0 and leaves a clean input alone
    Valid(c);
    // Valid does not touch these four fields, which still hold -1 from above and would each raise
    // an error again.
    c.LiquidPressure = c.TestPressure = c.Thickness.C2 = c.Thickness.NominalThickness = 0;
    EXPECT_EQ(c.CheckInputData(), 0);
    EXPECT_EQ(c.ErrorCount, 0);
    EXPECT_EQ(c.ErrorText, "");
}

TEST(CylinderCheck, InternalBannerAndUnopenableListing) {
    testsupport::TempInstallation inst;
    GeneralCylinder c;
    Valid(c);
    c.Length = 0;
    EXPECT_EQ(c.CheckInputData(), 1);
    // rfind with position 0 tests for a prefix. The pressure of 1.0 selects the internal banner,
    // and the zero length is the single error counted.
    EXPECT_EQ(gbk::ToUtf8(inst.Read("tem/m01")).rfind(u8"***************内压圆筒计算(C1)***************\n$发现1个", 0), 0u);
    // Without its directory the listing cannot be created, so the next check fails although Valid
    // has restored the length.
    std::filesystem::remove_all(inst.Path("tem"));
    Valid(c);
    EXPECT_EQ(c.CheckInputData(), 1);  // no listing: treated as erroneous
    // The check must not recreate the missing directory.
    EXPECT_FALSE(std::filesystem::exists(inst.Path("tem/m01")));
}
