// A floating-head and a packed floating-head exchanger of type a in one project, run by the
// program's Run commands: the cylinders, the channel flange (for the gasket load diameter), then
// both tubesheet items, with the sample data. TARN_FLOATING_PROJECT=<path> also writes the
// project there with the floating-head menu items, TARN_PACKED_PROJECT=<path> with the packed ones
// (the program offers the items of one exchanger kind, the first cylinder's).
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "../../jointcalc/tests/workedflange.h"
#include "cylinderform.h"
#include "flangeform.h"
#include "gbktext.h"
#include "programrun.h"
#include "projectfile.h"
#include "resultfile.h"
#include "sampletubesheet.h"

namespace {

// Shell (cylinder 0, ps 1.0), channel (cylinder 1, pt 1.6) and the packed head's floating
// channel (cylinder 2), Q345R, Di 1000, 100 °C; the worked flange of the flange tests on the
// channel; both tubesheets of the sample forging 16Mn checked at 60 mm with 500 tubes 25 × 2 of
// the sample pipe grade 20, the floating tubesheet 1000 across.
void FloatingExchangers(const std::filesystem::path& path, int32_t exchangerType = 2) {
    DataPackage d;
    const char* names[] = {"壳程圆筒", "管箱圆筒", "浮动管箱"};
    for (int k = 0; k < 3; ++k) {
        flangefixture::CylinderSlot(d, k, k == 0 ? 1.0f : 1.6f, names[k]);
        d.General[k]->ExchangerType = exchangerType;
        Cylinder& c = *d.Cylinder[k];
        c.Length = 3000;
        c.TestKind = 1;
        c.AllowableStressT = 210;
        c.AllowableStress20 = 212;
        c.YieldStrength20 = 345;
        c.YieldStrengthT = 315;
        c.ElasticModulusT = 1.97e5f;
    }
    flangefixture::WorkedFlange(d, 0, 50, "管箱法兰");
    Flange& f = *d.Flange[0];
    gbk::SetField(f.CylinderName, names[1]);
    f.CylinderIndex = 1;
    gbk::SetField(f.BoltSize, "24");
    gbk::SetField(f.GasketMaterial, "矿物纤维橡胶板(厚度3mm)");
    for (int slot : {1, 2}) {
        TubeSheet& t = *d.TubeSheet[slot];
        gbk::SetField(t.ShellCylinderName, names[0]);
        t.ShellCylinderIndex = 0;
        gbk::SetField(t.ChannelCylinderName, names[1]);
        t.ChannelCylinderIndex = 1;
        gbk::SetField(t.ChannelFlangeName, "管箱法兰");
        t.ChannelFlangeIndex = 0;
        t.ConnectionType = 1;
        SampleTubeSheet(t, 500, 2);
        t.TubeEffectiveLength = 6000;
        t.TubeBucklingLength = 3000;
    }
    d.TubeSheet[1]->FloatingOuterDiameter = 1000;
    gbk::SetField(d.TubeSheet[2]->FloatingChannelCylinderName, names[2]);
    d.TubeSheet[2]->FloatingChannelCylinderIndex = 2;
    EXPECT_TRUE(WriteProjectFile(d, path).Ok);
}

}  // namespace

TEST(FloatingRun, CylindersFlangeAndBothTubesheets) {
    ProgramRun run({"data", "dot"});
    auto& [inst, desktop, ui, forms, logic] = run;
    FloatingExchangers(inst.Path("floating.vdz"));
    if (const char* keep = std::getenv("TARN_FLOATING_PROJECT")) FloatingExchangers(keep, 2);
    if (const char* keep = std::getenv("TARN_PACKED_PROJECT")) FloatingExchangers(keep, 3);
    run.Open(inst.Path("floating.vdz"));
    logic.Run(1);
    logic.Run(4);
    EXPECT_NEAR(logic.Records().Flange[0]->GasketLoadDiameter, 1038.999f, 1e-3);
    for (int module : {7, 8}) {
        logic.Run(module);
        ASSERT_TRUE(desktop.messages.empty()) << module << gbk::ToUtf8(desktop.messages[0].text);
        const std::string listingName = "../tem/m0" + std::to_string(module);
        EXPECT_EQ(inst.Read("tem/display"), "计算结果\n" + listingName);
        const std::string listing = gbk::ToUtf8(inst.Read("tem/m0" + std::to_string(module)));
        EXPECT_EQ(listing.rfind(module == 7 ? u8"***************浮头式热交换器管板计算***************\n"
                                            : u8"***************填函式热交换器管板计算***************\n",
                                0),
                  0u)
            << listing;
        EXPECT_NE(listing.find(u8"  管箱法兰垫片压紧力作用中心圆直径 DG = 1039 mm\n"), std::string::npos) << listing;
        EXPECT_NE(listing.find(u8"$  参考厚度 = "), std::string::npos);
        EXPECT_NE(listing.find(u8"换热管内压计算\n计算合格\n"), std::string::npos) << listing;
        const std::string sheets = inst.Read("tem/kq5.m0" + std::to_string(module));
        EXPECT_EQ(sheets.rfind(module == 7 ? "0 M07FA.RTF\n" : "0 M08EA.RTF\n", 0), 0u);
        ui.reportOptions = {1, false};
        logic.Report(module);
        ASSERT_TRUE(desktop.messages.empty()) << module << gbk::ToUtf8(desktop.messages[0].text);
        EXPECT_EQ(inst.Read("tem/doc1.rtf").find("$$$"), std::string::npos);
    }
}

// The packed run takes the floating channel's effective thickness that the cylinder run wrote:
// before any cylinder run, and after its nominal thickness changed (12 → 20 mm, as the cylinder
// form stores it), the run names the cylinder run to do first instead of taking 0 or the old
// 12 mm result; after the cylinder run again it takes the new one, 8 mm thicker (same C1 and C2).
// The same for the channel flange's gasket load diameter after its gasket changed.
TEST(FloatingRun, PackedRunOnAChangedFloatingChannelAndFlange) {
    ProgramRun run({"data", "dot"});
    auto& [inst, desktop, ui, forms, logic] = run;
    FloatingExchangers(inst.Path("floating.vdz"), 3);
    run.Open(inst.Path("floating.vdz"));
    const char* notRun = u8"浮动管箱圆筒尚无圆筒计算结果, 请先完成浮动管箱圆筒计算！\n";
    const char* changed = u8"浮动管箱圆筒的输入数据在圆筒计算后已改动, 请先完成浮动管箱圆筒计算！\n";
    logic.Run(4);
    logic.Run(8);
    std::string listing = gbk::ToUtf8(inst.Read("tem/m08"));
    EXPECT_NE(listing.find(notRun), std::string::npos) << listing;
    EXPECT_EQ(listing.find(u8"浮动管箱圆筒厚度 <= 0.0 mm"), std::string::npos) << listing;

    logic.Run(1);
    Cylinder& floating = *logic.Records().Cylinder[2];
    const float at12 = floating.EffectiveThickness;
    logic.Run(8);
    listing = gbk::ToUtf8(inst.Read("tem/m08"));
    EXPECT_EQ(listing.find(u8"$发现"), std::string::npos) << listing;

    floating.NominalThickness = 20;
    logic.Run(8);
    listing = gbk::ToUtf8(inst.Read("tem/m08"));
    EXPECT_NE(listing.find(changed), std::string::npos) << listing;
    EXPECT_EQ(listing.find(u8"  浮动管箱圆筒厚度 = "), std::string::npos) << listing;  // not calculated

    logic.Run(1);
    EXPECT_NEAR(floating.EffectiveThickness, at12 + 8, 1e-4);
    logic.Run(8);
    listing = gbk::ToUtf8(inst.Read("tem/m08"));
    EXPECT_EQ(listing.find(u8"$发现"), std::string::npos) << listing;
    EXPECT_NE(listing.find(gbk::ToUtf8("  浮动管箱圆筒厚度 = " + resultfile::ListingNumber(at12 + 8) + " mm\n")),
              std::string::npos)
        << listing;

    // the channel flange's gasket changed since the flange run: its DG is of the old gasket
    logic.Records().Flange[0]->GasketOuterDiameter = 1060;
    logic.Run(8);
    listing = gbk::ToUtf8(inst.Read("tem/m08"));
    EXPECT_NE(listing.find(u8"管箱法兰的输入数据在法兰计算后已改动, 请先完成管箱法兰计算！\n"), std::string::npos) << listing;
    logic.Run(4);
    logic.Run(8);
    listing = gbk::ToUtf8(inst.Read("tem/m08"));
    EXPECT_EQ(listing.find(u8"$发现"), std::string::npos) << listing;
}

// The shell cylinder renamed in the cylinder form and the channel flange in the flange form: both
// tubesheets follow the new names and are calculated.
TEST(FloatingRun, RenamedShellAndChannelFlangeStayTheTubesheets) {
    ProgramRun run({"data", "dot"});
    auto& [inst, desktop, ui, forms, logic] = run;
    FloatingExchangers(inst.Path("floating.vdz"));
    run.Open(inst.Path("floating.vdz"));
    DataPackage& records = logic.Records();

    CylinderForm cylinders(records, {});
    cylinders.Form().Activate();
    cylinders.Form().UserPick("ListBox1", 0);
    cylinders.Form().UserType("Edit51", "E-201壳程");
    cylinders.Form().Deactivate();
    FlangeInputForm flanges(records, {});
    flanges.Form().Activate();
    flanges.Form().UserPick("ListBox1", 0);
    flanges.Form().UserType("Edit45", "E-201管箱法兰");
    flanges.Form().Deactivate();
    for (int slot : {1, 2}) {
        const TubeSheet& t = *records.TubeSheet[slot];
        EXPECT_EQ(records.MatchingCylinderIndex(t.ShellCylinderName, t.ShellCylinderIndex), 0);
        EXPECT_EQ(records.MatchingFlangeIndex(t.ChannelFlangeName, t.ChannelFlangeIndex), 0);
    }

    logic.Run(1);
    logic.Run(4);
    for (int module : {7, 8}) {
        logic.Run(module);
        ASSERT_TRUE(desktop.messages.empty()) << module << gbk::ToUtf8(desktop.messages[0].text);
        const std::string listing = gbk::ToUtf8(inst.Read("tem/m0" + std::to_string(module)));
        EXPECT_NE(listing.find(u8"  管箱法兰垫片压紧力作用中心圆直径 DG = 1039 mm\n"), std::string::npos) << listing;
        EXPECT_NE(listing.find(u8"换热管内压计算\n计算合格\n"), std::string::npos) << listing;
    }
}
