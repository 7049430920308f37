// A U-tube exchanger from a project file, run by the program's Run commands: the cylinders first,
// then the U-tube tubesheet with its tube checks through the linked libraries and the sample data.
// TARN_UTUBE_PROJECT=<path> also writes the project there, for trying it in the program.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "cylinderform.h"
#include "gbktext.h"
#include "programrun.h"
#include "projectfile.h"
#include "sampletubesheet.h"
#include "tubesheetform.h"

namespace {

// Shell (cylinder 0) and channel (cylinder 1) of Q345R, Di 800, 100 °C; a type b tubesheet of the
// sample forging 16Mn checked at 60 mm; 200 U-tubes 25 × 2.5 of the sample pipe grade 20.
void UTubeExchanger(DataPackage& d) {
    const char* names[] = {"壳程圆筒", "管箱圆筒"};
    for (int k = 0; k < 2; ++k) {
        General& g = *d.General[k];
        g.DesignPressure = k == 0 ? 1.0f : 1.6f;
        g.DesignTemperature = 100;
        g.InnerDiameter = 800;
        g.ExchangerType = 1;
        Cylinder& c = *d.Cylinder[k];
        gbk::SetField(c.Name, names[k]);
        c.Property = k == 0 ? 3 : 2;
        c.Length = 3000;
        c.TestKind = 1;
        c.NominalThickness = k == 0 ? 12 : 14;
        c.CorrosionAllowance = 1;
        c.MaterialType = 1;
        gbk::SetField(c.MaterialName, "Q345R");
        c.AllowableStressT = 210;
        c.AllowableStress20 = 212;
        c.YieldStrength20 = 345;
        c.YieldStrengthT = 315;
        c.ElasticModulusT = 1.97e5f;
    }
    TubeSheet& t = *d.TubeSheet[0];
    gbk::SetField(t.ShellCylinderName, names[0]);
    t.ShellCylinderIndex = 0;
    gbk::SetField(t.ChannelCylinderName, names[1]);
    t.ChannelCylinderIndex = 1;
    t.ConnectionType = 2;
    SampleTubeSheet(t, 200, 2.5f);
    t.PassPartitionArea = 12000;
    t.UTubeStraightLength = 3000;
}

}  // namespace

TEST(UTubeRun, CylindersThenTheUTubeTubesheet) {
    ProgramRun run;
    auto& [inst, desktop, ui, forms, logic] = run;
    DataPackage d;
    UTubeExchanger(d);
    ASSERT_TRUE(WriteProjectFile(d, inst.Path("utube.vdz")).Ok);
    if (const char* keep = std::getenv("TARN_UTUBE_PROJECT")) {
        ASSERT_TRUE(WriteProjectFile(d, keep).Ok);
    }

    run.Open(inst.Path("utube.vdz"));
    logic.Run(1);
    const std::string cylinderSheets = inst.Read("tem/kq5.m01");
    ASSERT_FALSE(cylinderSheets.empty());
    // δe of the shell: 12 − 0.3 − 1 = 10.7, written back for the tubesheet
    EXPECT_NEAR(logic.Records().Cylinder[0]->EffectiveThickness, 10.7f, 1e-4);
    logic.Run(5);
    ASSERT_TRUE(desktop.messages.empty()) << gbk::ToUtf8(desktop.messages[0].text);
    EXPECT_EQ(inst.Read("tem/display"), "计算结果\n../tem/m05");
    const std::string listing = gbk::ToUtf8(inst.Read("tem/m05"));
    EXPECT_EQ(listing.rfind(u8"***************U形管式热交换器管板计算***************\n", 0), 0u) << listing;
    EXPECT_NE(listing.find(u8"$  参考厚度 = "), std::string::npos);
    EXPECT_NE(listing.find(u8"换热管内压计算\n计算合格\n\n换热管外压计算\n计算合格\n"), std::string::npos) << listing;
    const std::string sheets = inst.Read("tem/kq5.m05");
    EXPECT_EQ(sheets.rfind("0 M05UB.RTF\n", 0), 0u);
    EXPECT_NE(sheets.find("\n0 hregn.rtf\n"), std::string::npos);
    // the cylinder module's sheets are still there for its report
    EXPECT_EQ(inst.Read("tem/kq5.m01"), cylinderSheets);
}

// The shell and the channel renamed in the cylinder form while the U-tube form is open on its
// page 1: the tubesheet follows the new names, the U-tube form's later store (as the main window
// collects the inputs) keeps them, and the tubes are calculated.
TEST(UTubeRun, RenamedCylindersStayTheTubesheetsCylinders) {
    ProgramRun run;
    auto& [inst, desktop, ui, forms, logic] = run;
    DataPackage d;
    UTubeExchanger(d);
    ASSERT_TRUE(WriteProjectFile(d, inst.Path("utube.vdz")).Ok);
    run.Open(inst.Path("utube.vdz"));
    DataPackage& records = logic.Records();

    RemovableBundleForm sheet(true, records, *records.TubeSheet[0], {});
    sheet.Form().Activate();
    ASSERT_EQ(sheet["ComboBox3"].Text(), "壳程圆筒");
    sheet.Form().Deactivate();

    CylinderForm cylinders(records, {});
    cylinders.Form().Activate();
    for (int slot : {0, 1}) {
        cylinders.Form().UserPick("ListBox1", slot);
        cylinders.Form().UserType("Edit51", slot == 0 ? "E-101壳程" : "E-101管箱");
    }
    cylinders.Form().UserPick("ListBox1", 0);  // stores page 0 of the channel
    cylinders.Form().Deactivate();             // and of the shell
    EXPECT_EQ(gbk::GetField(records.TubeSheet[0]->ShellCylinderName), "E-101壳程");
    EXPECT_EQ(gbk::GetField(records.TubeSheet[0]->ChannelCylinderName), "E-101管箱");

    sheet.StoreTubeSheetPage(1);  // still showing the old names
    EXPECT_EQ(records.MatchingCylinderIndex(records.TubeSheet[0]->ShellCylinderName,
                                            records.TubeSheet[0]->ShellCylinderIndex), 0);
    EXPECT_EQ(records.MatchingCylinderIndex(records.TubeSheet[0]->ChannelCylinderName,
                                            records.TubeSheet[0]->ChannelCylinderIndex), 1);
    // Shown again, the form offers and shows the new names.
    sheet.Form().Activate();
    EXPECT_EQ(sheet["ComboBox3"].Text(), "E-101壳程");
    EXPECT_EQ(sheet["ComboBox3"].Items(), std::vector<std::string>{"E-101壳程"});

    logic.Run(1);
    logic.Run(5);
    ASSERT_TRUE(desktop.messages.empty()) << gbk::ToUtf8(desktop.messages[0].text);
    const std::string listing = gbk::ToUtf8(inst.Read("tem/m05"));
    EXPECT_EQ(listing.find(u8"未选择壳程圆筒"), std::string::npos) << listing;
    EXPECT_NE(listing.find(u8"换热管内压计算\n计算合格\n\n换热管外压计算\n计算合格\n"), std::string::npos) << listing;
}
