// The nozzle run: bound to the nozzle library's entry with the thirty nozzle slots, and the
// nozzles whose shell is gone left out of it.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "datapackage.h"
#include "gbktext.h"
#include "moduleruns.h"
#include "programrun.h"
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

// A nozzle sits on its shell by name. One whose cylinder or head is gone holds a copy of a shell
// the vessel no longer has: the run leaves it out and says which,
// and calculates the others. With none left there is nothing to run, and the results of an
// earlier run go.
TEST(NozzleRun, NozzlesWhoseShellIsGoneAreLeftOutAndNamed) {
    ProgramRun run;
    auto& [inst, desktop, ui, forms, logic] = run;
    logic.Start();
    logic.FileNew();
    desktop.messages.clear();
    DataPackage& d = logic.Records();
    gbk::SetField(d.Cylinder[0]->Name, "Body2");
    gbk::SetField(d.Head[0]->Name, "H1");
    const struct { const char* name; int location; const char* shell; } nozzles[] = {
        {"N1", 1, "Body1"},  // its cylinder deleted
        {"N2", 1, "Body2"},
        {"N3", 2, "Body2"},  // a head of that name there is not
        {"N4", 0, "H1"},     // no location: a shell of either kind
        {"N7", 0, "Body9"},
        {"N5", 2, "H1"},
        {"N6", 1, ""},       // no shell named: the library's input check lists it
    };
    int k = 0;
    for (const auto& n : nozzles) {
        gbk::SetField(d.Nozzle[k]->Name, n.name);
        d.Nozzle[k]->Location = n.location;
        gbk::SetField(d.Nozzle[k]->ShellName, n.shell);
        ++k;
    }
    logic.Run(3);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "警告");
    EXPECT_EQ(desktop.messages[0].text,
              "下列接管开孔所在的壳体不存在，不进行计算：\n"
              "  接管 N1：圆筒“Body1”\n"
              "  接管 N3：封头“Body2”\n"
              "  接管 N7：壳体“Body9”\n"
              "请在“数据输入 > 开孔补强”中为其重新选择开孔部位及壳体名称。")
        << gbk::ToUtf8(desktop.messages[0].text);
    const std::string listing = inst.Read("tem/m03");
    for (const char* shown : {"管口 N2 计算:\n", "管口 N4 计算:\n", "管口 N5 计算:\n", "管口 N6 计算:\n", "壳体名称(标识)不能为空"})
        EXPECT_NE(listing.find(shown), std::string::npos) << shown << gbk::ToUtf8(listing);
    // the ones left out are listed in their place, naming the shell that is gone, and not calculated
    const std::string gone = "”已不存在，本接管不进行计算，请重新选择开孔部位及壳体名称。\n管口 ";
    for (const std::string left : {"管口 N1 计算:\n$    ■开孔所在的圆筒“Body1" + gone + "N2 计算:\n",
                                   "管口 N3 计算:\n$    ■开孔所在的封头“Body2" + gone + "N4 计算:\n",
                                   "管口 N7 计算:\n$    ■开孔所在的壳体“Body9" + gone + "N5 计算:\n"})
        EXPECT_NE(listing.find(left), std::string::npos) << gbk::ToUtf8(left) << gbk::ToUtf8(listing);
    EXPECT_EQ(listing.find("管口 N1 计算:\n    ■"), std::string::npos);
    EXPECT_EQ(inst.Read("tem/display"), "计算结果\n../tem/m03");
    EXPECT_EQ(desktop.starts.size(), 1u);
    // the records are as they were: the nozzles keep their slots and shells
    EXPECT_EQ(d.UsedNozzleCount(), 7);
    EXPECT_EQ(gbk::GetField(d.Nozzle[0]->ShellName), "Body1");

    // none left: no run, no viewer, and no listing of the earlier run
    gbk::SetField(d.Cylinder[0]->Name, "Body3");
    gbk::SetField(d.Head[0]->Name, "H2");
    gbk::SetField(d.Nozzle[6]->ShellName, "Body2");
    desktop.messages.clear();
    desktop.starts.clear();
    logic.Run(3);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("  接管 N5：封头“H1”\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(inst.Path("tem/m03")));
    EXPECT_TRUE(desktop.starts.empty());
}
