// The heads run is bound to the head library's entry with the groups in its order.
#include <gtest/gtest.h>
#include <algorithm>
#include "datapackage.h"
#include "gbktext.h"
#include "moduleruns.h"
#include "recordingdesktop.h"
#include "testsupport.h"

TEST(HeadRunBinding, PassesHeadsFlangesCylindersAndGenerals) {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    const auto& entries = LinkedModuleEntries();
    auto it = std::find_if(entries.begin(), entries.end(), [](const ModuleEntryBinding& b) { return b.Module == 2; });
    ASSERT_NE(it, entries.end());
    DataPackage data;
    gbk::SetField(data.Cylinder[0]->Name, "筒1");
    gbk::SetField(data.Cylinder[1]->Name, "筒2");  // both heads sit on cylinder 1
    gbk::SetField(data.Flange[0]->Name, "法兰1");
    Head& h = *data.Head[0];
    gbk::SetField(h.Name, "盖");
    h.Kind = 5;
    h.FlatCoverType = 1;
    h.CylinderIndex = 1;
    gbk::SetField(h.CylinderName, "筒2");
    h.FlangeIndex = 0;
    gbk::SetField(h.FlangeName, "法兰1");
    Head& cone = *data.Head[1];  // a cone on the same cylinder, without its data
    gbk::SetField(cone.Name, "锥");
    cone.Kind = 6;
    cone.CylinderIndex = 1;
    gbk::SetField(cone.CylinderName, "筒2");
    cone.ConeSegmentCalculatedThickness[0] = 5;
    EXPECT_EQ(it->Entry(data, "/x/tem/kq5.vdz"), 0);
    // both references were found in their groups, so the head reached its kind's calculation
    EXPECT_EQ(inst.Read("tem/m02").find("无对应"), std::string::npos);
    // the cone reached its input check: its error block, and no thickness
    EXPECT_NE(inst.Read("tem/m02").find("***************锥壳计算***************\n$发现"), std::string::npos);
    EXPECT_EQ(+cone.ConeSegmentCalculatedThickness[0], 0.0f);
    EXPECT_TRUE(desktop.messages.empty());
}
