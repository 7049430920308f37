// A vessel with one cylinder and one bolted flange from a project file: the flange run and its
// reports from the program's commands, through the linked flange library and the sample
// installation.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "gbktext.h"
#include "programrun.h"
#include "projectfile.h"
#include "../../jointcalc/tests/workedflange.h"

namespace {

// The worked flange of the flange library's tests ("法兰1", checked at 50 mm) on the cylinder
// "筒体", its bolt size as the bolt list gives it and a gasket of the sample list.
void FlangeVessel(const std::filesystem::path& path) {
    DataPackage d;
    flangefixture::CylinderSlot(d, 0, 1.6f, "筒体");
    flangefixture::WorkedFlange(d, 0, 50, "法兰1");
    Flange& f = *d.Flange[0];
    gbk::SetField(f.CylinderName, "筒体");
    gbk::SetField(f.BoltSize, "24");
    gbk::SetField(f.GasketMaterial, "矿物纤维橡胶板(厚度3mm)");
    EXPECT_TRUE(WriteProjectFile(d, path).Ok);
}

}  // namespace

TEST(FlangeRun, CheckFromAProjectFileAndItsReports) {
    ProgramRun run({"data", "dot"});
    auto& [inst, desktop, ui, forms, logic] = run;
    FlangeVessel(inst.Path("flange.vdz"));
    // a copy for trying it from the program, when asked for
    if (const char* keep = std::getenv("TARN_FLANGE_PROJECT")) FlangeVessel(keep);
    run.Open(inst.Path("flange.vdz"));

    logic.Run(4);
    ASSERT_TRUE(desktop.messages.empty()) << gbk::ToUtf8(desktop.messages[0].text);
    EXPECT_EQ(inst.Read("tem/display"), "计算结果\n../tem/m04");
    const std::string listing = inst.Read("tem/m04");
    // the worked flange: Jp = 1.05985 at 50 mm, 54 mm found
    EXPECT_NE(listing.find("操作状态下的刚度系数：Jp=1.05985\n$刚度校核不合格。 \n@满足强度及刚度的法兰有效厚度(mm):54 \n"),
              std::string::npos)
        << gbk::ToUtf8(listing);
    const Flange& f = *logic.Records().Flange[0];
    EXPECT_NEAR(f.GasketLoadDiameter, 1038.999f, 1e-3);
    EXPECT_NEAR(f.BoltAreaRequired, 8657.37f, 1e-2);
    EXPECT_EQ(inst.Read("tem/kq5.m04").rfind("0 M04113a.rtf\n", 0), 0u);
    EXPECT_NE(inst.Read("tem/kq5.x04").find("\n124 Mineral fiber(3mm thick)\n"), std::string::npos);

    for (int style : {1, 2, 3}) {
        ui.reportOptions = {style, false};
        const std::size_t starts = desktop.starts.size();
        logic.Report(4);
        ASSERT_TRUE(desktop.messages.empty()) << style << " " << gbk::ToUtf8(desktop.messages[0].text);
        EXPECT_EQ(desktop.starts.size(), starts + 1) << style;  // the converter
        ASSERT_EQ(inst.Read("dot/print1.ctr"), "../tem/doc1.rtf\n") << style;
        const std::string doc = inst.Read("tem/doc1.rtf");
        EXPECT_EQ(doc.find("$$$"), std::string::npos) << style;
        EXPECT_NE(doc.find("1130.0"), std::string::npos) << style;  // Do
    }
}
