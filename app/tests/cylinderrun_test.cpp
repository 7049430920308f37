// The cylinders run is bound to the cylinder library's entry with the cylinder and general groups.
#include <gtest/gtest.h>
#include <algorithm>
#include "datapackage.h"
#include "gbktext.h"
#include "moduleruns.h"
#include "recordingdesktop.h"
#include "testsupport.h"

TEST(CylinderRunBinding, PassesCylindersAndGenerals) {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    const auto& entries = LinkedModuleEntries();
    auto it = std::find_if(entries.begin(), entries.end(), [](const ModuleEntryBinding& b) { return b.Module == 1; });
    ASSERT_NE(it, entries.end());
    DataPackage data;
    gbk::SetField(data.Cylinder[0]->Name, "筒1");
    data.General[0]->DesignPressure = 1.0f;  // from the general group: an internal-pressure banner
    EXPECT_EQ(it->Entry(data, "/x/tem/kq5.vdz"), 0);
    const std::string listing = gbk::ToUtf8(inst.Read("tem/m01"));
    EXPECT_EQ(listing.rfind(u8"***************内压圆筒计算(筒1)***************\n$发现", 0), 0u) << listing;
    EXPECT_TRUE(desktop.messages.empty());
}
