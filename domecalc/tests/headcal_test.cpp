// The head run: dispatch, reference checks, messages and results.
#include <gtest/gtest.h>
#include <string>
#include "datapackage.h"
#include "gbktext.h"
#include "conefixture.h"
#include "headcal.h"
#include "recordingdesktop.h"
#include "runresults.h"
#include "testsupport.h"

namespace {

struct HeadRun : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    DataPackage data;

    void SetUp() override {
        gbk::SetField(data.Cylinder[0]->Name, "筒体1");
        gbk::SetField(data.Flange[0]->Name, "法兰1");
    }
    Head& AddHead(int slot, int32_t kind, const std::string& name) {
        Head& h = *data.Head[slot];
        gbk::SetField(h.Name, name);
        h.Kind = kind;
        h.CylinderIndex = 0;
        gbk::SetField(h.CylinderName, "筒体1");
        return h;
    }
    int Run() { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, "/x/tem/kq5.vdz"); }
    std::string Listing() const { return inst.Read("tem/m02"); }
    // The error blocks of cones in the listing (a cone's block does not name the head).
    size_t ConeBlocks() const {
        const std::string l = Listing(), mark = "***************锥壳计算***************\n";
        size_t n = 0;
        for (size_t p = l.find(mark); p != std::string::npos; p = l.find(mark, p + 1)) ++n;
        return n;
    }
};

TEST_F(HeadRun, WithoutHeadsRemovesOldFilesAndReturnsZero) {
    for (const char* f : {"tem/m02", "tem/kq5.m02", "tem/kq5.x02"}) inst.Write(f, "old");
    EXPECT_EQ(Run(), 0);
    for (const char* f : {"tem/m02", "tem/kq5.m02", "tem/kq5.x02"})
        EXPECT_FALSE(std::filesystem::exists(inst.Path(f))) << f;
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(HeadRun, KindZeroStopsTheRunWithAMessage) {
    AddHead(0, 6, "锥1");  // no design data: the cone's error block
    AddHead(1, 5, "平盖1");
    AddHead(2, 0, "未定");
    AddHead(3, 6, "锥2");
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "出错信息");
    EXPECT_EQ(desktop.messages[0].text, "未选择封头类型 !封头计算终止!");
    EXPECT_EQ(desktop.messages[0].icon, platform::Icon::Exclamation);
    const std::string listing = Listing();
    EXPECT_EQ(listing.find("***************锥壳计算***************"), 0u);  // 锥1's input errors
    EXPECT_NE(listing.find("***************平盖计算***************"), std::string::npos);  // 平盖1's input errors
    EXPECT_EQ(ConeBlocks(), 1u);  // 锥2 not reached
}

TEST_F(HeadRun, KindsAboveTenAreSkippedAndTheRunGoesOn) {
    AddHead(0, 7, "锥7");
    AddHead(1, 10, "偏心锥");
    AddHead(2, 11, "十一");  // skipped without a line
    AddHead(3, 6, "锥1");
    data.Head[2]->CalculatedThickness = 7.5f;
    data.Head[3]->ConeSegmentCalculatedThickness[0] = 2.5f;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ConeBlocks(), 3u);
    EXPECT_EQ(+data.Head[2]->CalculatedThickness, 7.5f);  // not calculated, not written
    EXPECT_EQ(+data.Head[3]->ConeSegmentCalculatedThickness[0], 0.0f);  // a rejected cone
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(HeadRun, TenHeadsAreAllTakenAndNoEleventhRecordIsRead) {
    for (int i = 0; i < 10; ++i) AddHead(i, 7, "锥" + std::to_string(i));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ConeBlocks(), 10u);
}

TEST_F(HeadRun, AReferenceToNoRecordIsAnInputError) {
    Head& a = AddHead(0, 8, "锥A");
    a.CylinderIndex = 12;  // beyond the table
    gbk::SetField(a.CylinderName, "");
    a.CalculatedThickness = 3.0f;
    a.ConeSegmentCalculatedThickness[1] = 4.0f;
    Head& b = AddHead(1, 5, "盖B");
    b.CylinderIndex = 1;  // an empty cylinder slot: the one chosen was deleted
    gbk::SetField(b.CylinderName, "筒B");
    b.FlatCoverType = 1;  // bolted: needs its flange
    b.FlangeIndex = -1;   // none chosen
    b.CalculatedThickness = 3.0f;
    Head& c = AddHead(2, 5, "盖C");
    c.FlatCoverType = 2;
    c.FlangeIndex = 0;  // an existing flange
    gbk::SetField(c.FlangeName, "法兰1");
    Head& d = AddHead(3, 5, "盖D");
    d.FlatCoverType = 7;  // welded: makes no use of a flange
    d.FlangeIndex = -1;
    EXPECT_EQ(Run(), 0);
    const std::string references =
        "***************小端有折边锥壳计算(锥A)***************\n"
        "$发现1个数据不合理：\n"
        "  未选择与封头相连圆筒，不合理\n"
        "***************平盖计算(盖B)***************\n"
        "$发现2个数据不合理：\n"
        "  与封头相连圆筒“筒B”无对应圆筒，不合理，请重新选择圆筒\n"
        "  未选择与平盖配对的法兰，不合理\n";
    const std::string listing = Listing();
    EXPECT_EQ(listing.substr(0, references.size()), references);
    // 盖C and 盖D reach the cover's own input checks (their records hold no design data)
    const std::string rest = listing.substr(references.size());
    EXPECT_EQ(rest.find("***************平盖计算***************\n"), 0u);
    EXPECT_NE(rest.find("***************平盖计算***************\n", 1), std::string::npos);
    EXPECT_EQ(rest.find("无对应"), std::string::npos);
    // the lines name the part or say none was chosen, never a slot index (-1 after a deletion)
    EXPECT_EQ(listing.find("序号"), std::string::npos) << listing;
    EXPECT_EQ(+a.CalculatedThickness, 0.0f);
    EXPECT_EQ(+a.ConeSegmentCalculatedThickness[1], 0.0f);
    EXPECT_EQ(+b.CalculatedThickness, 0.0f);
    EXPECT_TRUE(desktop.messages.empty());
}

// A reference whose index names a used record of another name (renamed or deleted and the slot
// taken again) is an input error too: the head is not calculated on a part it was not given.
TEST_F(HeadRun, AReferenceToARecordOfAnotherNameIsAnInputError) {
    Head& a = AddHead(0, 1, "封头A");
    gbk::SetField(a.CylinderName, "旧筒");
    a.CalculatedThickness = 3.0f;
    Head& b = AddHead(1, 5, "盖B");
    b.FlatCoverType = 1;
    b.FlangeIndex = 0;
    gbk::SetField(b.FlangeName, "旧法兰");
    b.CalculatedThickness = 3.0f;
    EXPECT_EQ(Run(), 0);
    const std::string listing = Listing();
    EXPECT_NE(listing.find("与封头相连圆筒“旧筒”无对应圆筒，不合理，请重新选择圆筒\n"), std::string::npos)
        << listing;
    EXPECT_NE(listing.find("与平盖配对的法兰“旧法兰”无对应法兰"), std::string::npos) << listing;
    EXPECT_EQ(+a.CalculatedThickness, 0.0f);
    EXPECT_EQ(+b.CalculatedThickness, 0.0f);
}

}  // namespace

namespace {

// The run notes the input of the results it wrote back: a completed cone has results of its
// input; one whose input is rejected, or whose run stops (here at a reference design that cannot
// be made, after its check is listed), has none, whatever an earlier run noted.
TEST(HeadRunResults, NotedOnlyForAHeadWhoseCalculationCompleted) {
    conefixture::Installation fx;
    platform::RecordingDesktop desktop;
    DataPackage data;
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10});
    auto run = [&] { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, "/x/tem/kq5.vdz"); };
    EXPECT_EQ(HeadResultsOf(h), StoredResults::NotCalculated);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(HeadResultsOf(h), StoredResults::Current);
    h.ConeSegmentNominalThickness[0] = 12;
    EXPECT_EQ(HeadResultsOf(h), StoredResults::InputChanged);

    h.HasExtraLoad = 1;  // a moment no thickness within the scope carries
    h.BendingMoment = 1e11f;
    h.StressPointAngle = 90;
    h.LoadCombinationFactor = 1;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "内压组合附加载荷计算时，内半径与厚度之比 <= 5.0 !锥形封头计算终止!");
    EXPECT_NE(fx.inst.Read("tem/m02").find("$  参考厚度无法计算："), std::string::npos);
    EXPECT_EQ(HeadResultsOf(h), StoredResults::NotCalculated);

    h.HasExtraLoad = 0;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(HeadResultsOf(h), StoredResults::Current);
    h.ConeSegmentYieldStrength20[0] = 0;  // rejected by the input check
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(HeadResultsOf(h), StoredResults::NotCalculated);
}

}  // namespace
