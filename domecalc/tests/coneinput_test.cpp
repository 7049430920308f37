// The cone input checks: each rule's message, the error block, counts out of range and values
// that are not finite numbers.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include "headcal.h"
#include "conefixture.h"
#include "generalexception.h"
#include "ktdaconicalshellcalc.h"

namespace {

// Hands altered cone records to KtDaConicalShellCalc and compares the exact texts that come back.
// The table of edits runs only GetInputData and CheckInputData and reads ErrorText; other tests go
// through Calculate for the listing or the desktop message, and the last one enters by HeadCal.
// GetInputData has to come first, because it divides the cone into the segments and rings that
// CheckInputData judges. Each calculator object takes a single record.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ConeInput : ::testing::Test {
    conefixture::Installation fx;
    DataPackage data;

    // The messages of a cone (one kind-1 segment of 10 mm, α 30°, p 1.6) changed by edit.
    std::string Messages(const std::function<void(Head&, General&)>& edit, int* count = nullptr) {
        // The edit runs after ConeOnCylinder has filled the record, so a case names only what
        // differs from the valid cone. The whole table shares one data package: a field changed by
        // an edit must be set again here, or it leaks into the next case.
        Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10});
        edit(h, *data.General[0]);
        KtDaConicalShellCalc calc;
        calc.GetInputData(data.Head[0], data.Cylinder[0], data.General[0]);
        calc.CheckInputData();
        if (count) *count = calc.ErrorCount;
        return calc.ErrorText;
    }
};

TEST_F(ConeInput, EachRuleAndItsEdge) {
    // messages is the whole expected text in the order of the checks; empty means accepted. Cases
    // on both sides of a limit show where the limit itself belongs: α 60 passes and 60.1 fails, p
    // 0.1 passes and 0.09 fails.
    struct Case {
        const char* what;
        std::function<void(Head&, General&)> edit;
        std::string messages;
    } cases[] = {
        {"valid", [](Head&, General&) {}, ""},
        {"α 60", [](Head& h, General&) { h.ConeHalfAngle = 60; }, ""},
        {"α 60.1", [](Head& h, General&) { h.ConeHalfAngle = 60.1f; }, "半锥角不合理\n"},
        {"α 0", [](Head& h, General&) { h.ConeHalfAngle = 0; }, "半锥角不合理\n"},
        {"α NaN", [](Head& h, General&) { h.ConeHalfAngle = kNaN; }, "半锥角不合理\n"},
        {"p 0.1", [](Head&, General& g) { g.DesignPressure = 0.1f; }, ""},
        {"p 0.09", [](Head&, General& g) { g.DesignPressure = 0.09f; }, "设计压力  < 0.1 MPa，超出标准适用范围\n"},
        {"p 100.5", [](Head&, General& g) { g.DesignPressure = 100.5f; }, "设计压力  > 100.0 MPa，超出标准适用范围\n"},
        {"p NaN", [](Head&, General& g) { g.DesignPressure = kNaN; }, "设计压力  > 100.0 MPa，超出标准适用范围\n"},
        {"p -0.02", [](Head&, General& g) { g.DesignPressure = -0.02f; }, ""},
        {"p -0.019", [](Head&, General& g) { g.DesignPressure = -0.019f; },
         "设计压力  < -0.02 MPa，超出标准适用范围\n"},
        {"p 0", [](Head&, General& g) { g.DesignPressure = 0; }, "设计压力  = 0.0 MPa，不合理\n"},
        {"p 0 with loads",
         [](Head& h, General& g) {
             g.DesignPressure = 0;
             h.HasExtraLoad = 1;
         },
         ""},
        {"loads without F and M", [](Head& h, General&) { h.HasExtraLoad = 1; },
         "选择了有附加载荷,但附加轴向力及附加弯矩均没有输入，不合理\n"},
        {"load factor 0.9",
         [](Head& h, General&) {
             // The axial force keeps the message about missing loads away, so that the factor 0.9,
             // below the least value 1.0, is the only fault.
             h.HasExtraLoad = 1;
             h.AxialForce = 1e5f;
             h.LoadCombinationFactor = 0.9f;
         },
         "组合载荷系数  < 1.0 ，不合理\n"},
        {"no test kind", [](Head& h, General&) { h.TestKind = 0; }, "未选择耐压试验类型，不合理\n"},
        {"eccentric α2",
         [](Head& h, General&) {
             h.Kind = 10;
             h.ConeHalfAngle2 = 0;
         },
         "半锥角2不合理\n"},
        {"eccentric external",
         [](Head& h, General& g) {
             h.Kind = 10;
             h.ConeHalfAngle2 = 20;
             g.DesignPressure = -0.5f;
         },
         "标准中没有提供偏心锥壳外压计算的方法!\n"},
        {"large-end cylinder", [](Head&, General& g) { g.InnerDiameter = std::numeric_limits<float>::infinity(); },
         "大端筒体内径  = 0.0 mm，不合理\n"},
        {"small-end cylinder",
         [](Head& h, General&) {
             h.SmallEndCylinderCorrosionAllowance = -1;
             h.SmallEndCylinderNegativeTolerance = -0.1f;
             h.SmallEndCylinderMaterialType = 0;
             h.SmallEndCylinderMaterialName[0] = '\0';
             h.SmallEndCylinderAllowableStressT = 0;
         },
         "小端筒体腐蚀裕量  < 0.0 mm，不合理\n小端筒体负偏差  < 0.0 mm，不合理\n小端筒体未选择材料类型，不合理\n"
         "小端筒体未输入材料名称，不合理\n小端筒体设计温度下许用应力  < 0.0 MPa，不合理\n"},
        {"segment",
         [](Head& h, General&) {
             h.ConeSegmentLiquidHeadPressure[0] = -0.1f;
             h.TestPressure = -1;
             h.ConeSegmentNominalThickness[0] = -2;
             // NaN, 0 and a negative number go into the three strength fields in turn, and each
             // must give the message for a bad value. A plain "less than zero" comparison would
             // let the NaN and the 0 pass.
             h.ConeSegmentAllowableStressT[0] = kNaN;
             h.ConeSegmentAllowableStress20[0] = 0;
             h.ConeSegmentYieldStrength20[0] = -5;
         },
         "第1段锥壳(自大端起)液柱静压力  < 0.0 MPa，不合理\n第1段锥壳(自大端起)试验压力  < 0.0 MPa，不合理\n"
         "第1段锥壳(自大端起)名义厚度  < 0.0 mm，不合理\n第1段锥壳(自大端起)设计温度下许用应力  < 0.0 MPa，不合理\n"
         "第1段锥壳(自大端起)常温下许用应力  < 0.0 MPa，不合理\n第1段锥壳(自大端起)常温下屈服强度  < 0.0 MPa，不合理\n"},
        {"segment count 5", [](Head& h, General&) { h.ConeSegmentCount = 5; }, "锥壳分段数  不在1～4之间，不合理\n"},
        {"segment count 0", [](Head& h, General&) { h.ConeSegmentCount = 0; }, "锥壳分段数  不在1～4之间，不合理\n"},
        {"ring count 4",
         [](Head& h, General& g) {
             g.DesignPressure = -0.5f;
             h.ConeHasRings = 1;
             h.ConeRingCount = 4;
         },
         "锥壳加强圈数量  不在0～3之间，不合理\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Messages(c.edit), c.messages) << c.what;
}

TEST_F(ConeInput, TheErrorBlockAndASegmentNumber) {
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10, 10, 10});
    // At α 30° the cone is 250/tan 30° = 433 mm long, so two lengths of 100 mm leave 233 mm for
    // the third segment and the geometry gives no cause for an exception.
    h.ConeSegmentAxialLength[0] = 100;
    h.ConeSegmentAxialLength[1] = 100;
    h.ConeSegmentMaterialName[1][0] = '\0';
    h.TestKind = 0;
    KtDaConicalShellCalc calc;
    // Calculate returns 0 for refused input too, so a caller has to look at InputRejected to tell
    // the two outcomes apart.
    EXPECT_EQ(calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]), 0);
    EXPECT_TRUE(calc.InputRejected);
    EXPECT_EQ(fx.inst.Read("tem/m02"),
              "***************锥壳计算***************\n"
              "$发现2个数据不合理：\n"
              "  未选择耐压试验类型，不合理\n"
              "第2段锥壳(自大端起)未输入材料名称，不合理\n"
              "\n");
    EXPECT_FALSE(std::filesystem::exists(fx.inst.Path("tem/kq5.m02")));
}

// A listing that cannot be opened: a message names it, the cone is not calculated and the run
// goes on.
TEST_F(ConeInput, AListingThatCannotBeOpenedIsReported) {
    std::filesystem::create_directories(fx.inst.Path("tem/m02"));  // a folder where the file belongs
    conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10});
    KtDaConicalShellCalc calc;
    EXPECT_EQ(calc.Calculate(data.Head[0], data.Cylinder[0], data.General[0]), 0);
    EXPECT_TRUE(calc.InputRejected);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].caption, "出错信息");
    EXPECT_NE(fx.desktop.messages[0].text.find("../tem/m02"), std::string::npos);
}

TEST_F(ConeInput, RingsAndTheirSections) {
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, -0.5f, 30, 1000, 500, {10, 10, 10});
    h.ConeHasRings = 1;
    h.ConeRingCount = 2;
    for (int k = 0; k < 2; ++k) {
        // Positions 150 and 300 cut the 433 mm cone into lengths of 150, 150 and 133 mm, which is
        // why two rings give the three segments expected below.
        h.ConeRingAxialPosition[k] = 150.0f * (k + 1);
        h.ConeRingYieldStrengthT[k] = 345;
        gbk::SetField(h.ConeRingMaterialName[k], "TS1");
        gbk::SetField(h.ConeRingSectionType[k], "扁钢");
    }
    // 85/12 = 7.08 stays under the limit of 9.03 worked out for the second ring, so this ring
    // gives no message.
    gbk::SetField(h.ConeRingSectionSize[0], "-85x12");
    gbk::SetField(h.ConeRingSectionSize[1], "-200x10");  // 200/10 = 20 > 0.375·√(2e5/345) = 9.03
    KtDaConicalShellCalc calc;
    calc.GetInputData(data.Head[0], data.Cylinder[0], data.General[0]);
    ASSERT_EQ(calc.Set().Segments.size(), 3u);
    EXPECT_EQ(calc.CheckInputData(), 1);
    EXPECT_EQ(calc.ErrorText, "第2个加强圈(自大端起)，截面尺寸不符合公式6-9!\n");
    EXPECT_FLOAT_EQ(calc.Set().Segments[0].Ring.ElasticModulus, 2e5f);
    EXPECT_FLOAT_EQ(calc.Set().Segments[0].Ring.RingThickness, 12);
    // two rings at one position leave a segment of no length: the input step stops there
    h.ConeRingAxialPosition[1] = 150;
    KtDaConicalShellCalc same;
    try {
        // The second segment would be 150 − 150 = 0 mm long. The exception leaves GetInputData
        // itself, so a caller has to be ready for it before CheckInputData; FAIL covers the case
        // that nothing is thrown.
        same.GetInputData(data.Head[0], data.Cylinder[0], data.General[0]);
        FAIL();
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "第2段锥壳的轴向长度<=0，不合理!");
    }
}

// Records of any bytes: the run ends with a result, never with a crash or an endless loop.
TEST_F(ConeInput, RecordsOfAnyBytes) {
    std::mt19937 random(19);
    for (int round = 0; round < 40; ++round) {
        // The kind repeats every five rounds and the external pressure comes every third round. As
        // 3 and 5 share no factor, the 40 rounds take each kind through both signs of the
        // pressure.
        Head& h = conefixture::ConeOnCylinder(data, 0, 6 + round % 5, round % 3 ? 1.6f : -0.5f, 30, 1000, 500, {10, 10});
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&h);
        // The first 200 bytes stay as built. Beyond them a float that is hit can turn into NaN or
        // a huge number, and a text can lose its terminating zero.
        for (int k = 0; k < 64; ++k) bytes[200 + random() % (sizeof(Head) - 200)] = static_cast<unsigned char>(random());
        // The random bytes may have struck these two fields. Setting them again keeps the record a
        // cone of the intended kind that refers to cylinder 0.
        h.Kind = 6 + round % 5;
        h.CylinderIndex = 0;
        const int r = HeadCal(data.Head, data.Flange, data.Cylinder, data.General, "");
        EXPECT_TRUE(r == 0 || r == -1);
    }
}

}  // namespace
