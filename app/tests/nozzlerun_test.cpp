// The nozzle run is bound to the nozzle library's entry with the thirty nozzle slots.
#include <gtest/gtest.h>
#include <algorithm>
#include "datapackage.h"
#include "gbktext.h"
#include "moduleruns.h"
#include "recordingdesktop.h"
#include "testsupport.h"

TEST(NozzleRunBinding, PassesTheNozzleSlots) {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    const auto& entries = LinkedModuleEntries();
    auto it = std::find_if(entries.begin(), entries.end(), [](const ModuleEntryBinding& b) { return b.Module == 3; });
    ASSERT_NE(it, entries.end());
    DataPackage data;
    gbk::SetField(data.Nozzle[0]->Name, "N1");
    gbk::SetField(data.Nozzle[1]->Name, "N2");
    EXPECT_EQ(it->Entry(data, "/x/tem/kq5.vdz"), 0);
    const std::string listing = inst.Read("tem/m03");
    EXPECT_NE(listing.find("管口 N1 计算:\n"), std::string::npos);
    EXPECT_NE(listing.find("管口 N2 计算:\n"), std::string::npos);
    EXPECT_EQ(listing.find("管口 $$$"), std::string::npos);
}
