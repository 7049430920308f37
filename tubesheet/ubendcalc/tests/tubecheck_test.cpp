// The tube pressure checks of the U-tube library, run through the real cylinder calculation in a
// temporary installation.
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include "tubecheck.h"
#include "ubendfixture.h"
#include "uexchantubesheet.h"

namespace {

namespace fs = std::filesystem;

struct Tubes : ubendfixture::ExchangerTest {
    int Run() {
        char path[] = "../tem/kq5.vdz";
        return UexchanTubeCal(&data, path);
    }
    std::string Listing() const { return fx.Utf8("tem/m05"); }
    bool Has(const std::string& text) const { return Listing().find(text) != std::string::npos; }
    // the lines of field n of a data sheet
    std::vector<std::string> FieldLines(const std::string& rel, int n) const {
        std::vector<std::string> out;
        std::istringstream in(fx.Utf8(rel));
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line.find(' ') != std::string::npos && std::stoi(line) == n) out.push_back(line);
        return out;
    }
};

// The cases by the pressures: p1 internal (tube side), p2 external (shell side), and the
// headings they bring. The field 3 of a cylinder sheet is its design pressure.
TEST_F(Tubes, CasesByThePressures) {
    struct Case { float ps, pt; const char* p1; const char* p2; } cases[] = {
        {1.0f, 2.0f, "2", "-1"},      // pt alone inside, ps alone outside
        {1.0f, -0.1f, nullptr, "-1.1"},  // no internal case; ps − pt outside
        {-0.1f, 2.0f, "2.1", nullptr},   // pt − ps inside; no external case
        {0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ps) + " " + std::to_string(c.pt));
        for (const char* f : {"m05", "kq5.m05", "kq5.x05", "kq5.m25", "kq5.m26", "kq5.m27"}) fs::remove(fx.inst.Path(std::string("tem/") + f));
        data.General[0]->DesignPressure = c.ps;
        data.General[1]->DesignPressure = c.pt;
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(Has(u8"换热管内压计算\n"), c.p1 != nullptr);
        EXPECT_EQ(Has(u8"\n换热管外压计算\n"), c.p2 != nullptr);
        if (c.p1) {
            EXPECT_EQ(FieldLines("tem/kq5.m25", 3), std::vector<std::string>{std::string("3 ") + c.p1});
        }
        if (c.p2) {
            EXPECT_EQ(FieldLines("tem/kq5.m26", 3), std::vector<std::string>{std::string("3 ") + c.p2});
        }
        EXPECT_EQ(fs::exists(fx.inst.Path("tem/kq5.m25")), c.p1 != nullptr);
        EXPECT_EQ(fs::exists(fx.inst.Path("tem/kq5.m26")), c.p2 != nullptr);
    }
    // ps = pt = 0: Δ = 0, so no test pressure
    EXPECT_TRUE(Has(u8"\n换热管壳程压力试验外压计算\n$ 壳程试验压力未输入！\n"));
}

// The worked exchanger: case sheets appended to the module sheets with the conclusion, template
// and title rewritten, and the cylinder module's files as they were found.
TEST_F(Tubes, SheetsAndTheCylinderFiles) {
    fx.inst.Write("tem/m01", "cylinder listing\n");
    fx.inst.Write("tem/kq5.m01", "0 M01IDCYL1.RTF\n1 old\n25 x");
    fx.inst.Write("tem/kq5.m05", "0 M05UB.RTF\n1 tubesheet");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(fx.Read("tem/m01"), "cylinder listing\n");
    EXPECT_EQ(fx.Read("tem/kq5.m01"), "0 M01IDCYL1.RTF\n1 old\n25 x");
    EXPECT_FALSE(fs::exists(fx.inst.Path("tem/kq5.x01")));
    EXPECT_EQ(fx.Read("tem/kq5.m30"), "0 M01IDCYL1.RTF\n1 old\n25 x\n");
    // no English cylinder sheet before the run: its copy is an empty file
    EXPECT_TRUE(fs::exists(fx.inst.Path("tem/kq5.x30")));
    EXPECT_EQ(fx.Read("tem/kq5.x30"), "");

    const std::string listing = Listing();
    EXPECT_EQ(listing,
              u8"\n**********换热管内压强度和外压稳定性计算**********\n换热管内压计算\n计算合格\n"
              u8"\n换热管外压计算\n计算合格\n\n换热管壳程压力试验外压计算\n"
              u8"  试验温度 = 20 ℃ (换热管许用应力及屈服强度取常温值)\n计算合格\n\n");
    EXPECT_EQ(FieldLines("tem/kq5.m05", 0),
              (std::vector<std::string>{"0 M05UB.RTF", "0 hregn.rtf", "0 hregw.rtf", "0 hregw.rtf"}));
    EXPECT_EQ(FieldLines("tem/kq5.m05", 1),
              (std::vector<std::string>{"1 tubesheet", u8"1 直管换热管内压计算", u8"1 直管换热管外压计算",
                                        u8"1 直管换热管壳程压力试验外压计算"}));
    EXPECT_EQ(FieldLines("tem/kq5.m05", 25),
              (std::vector<std::string>{u8"25 直管换热管内压计算合格", u8"25 换热管外压计算合格",
                                        u8"25 换热管壳程压力试验外压计算合格"}));
    EXPECT_EQ(FieldLines("tem/kq5.x05", 25),
              (std::vector<std::string>{"25 OK for Check of Tube", "25 OK for Check of Tube",
                                        "25 OK for Check of Tube Outer Pressure under Shell Pressure Test"}));
    EXPECT_EQ(FieldLines("tem/kq5.x05", 1),
              (std::vector<std::string>{"1 Calc. for Tube Subjected to Int. Pres.", "1 Heat Exchanger Pipe Outer Pressure Cal.",
                                        "1 Heat Exchanger Pipe Outer Pressure Cal under Shell Pressure Test"}));
    // the test pressure: min(165/150, 150/150, 137/130) = 1, pT = 1.25·max(1 − 1.6, 1)·1 = 1.25 at 20 °C
    EXPECT_EQ(FieldLines("tem/kq5.m27", 3), std::vector<std::string>{"3 -1.25"});
    EXPECT_EQ(FieldLines("tem/kq5.m27", 4), std::vector<std::string>{"4 20"});
    // the external case at tt takes the tubes' [σ]t 130 and ReLt 180; the test at 20 °C their
    // room-temperature [σ] 137 and ReL 205 (fields 13 and 16: allowable stress, yield strength)
    EXPECT_EQ(FieldLines("tem/kq5.m26", 13), std::vector<std::string>{"13 130"});
    EXPECT_EQ(FieldLines("tem/kq5.m26", 16), std::vector<std::string>{"16 180"});
    EXPECT_EQ(FieldLines("tem/kq5.m27", 13), std::vector<std::string>{"13 137"});
    EXPECT_EQ(FieldLines("tem/kq5.m27", 16), std::vector<std::string>{"16 205"});
}

// A given shell test pressure is used as it stands; a tube whose wall is too thin fails; a tube
// the cylinder checks reject brings the reason into the module listing; a missing Et leaves the
// template and title of the cylinder sheet.
TEST_F(Tubes, GivenTestPressureFailuresAndIncompleteData) {
    data.Cylinder[0]->TestPressure = 2.5f;
    data.General[1]->DesignPressure = 60;  // far beyond a 2.5 mm tube
    ts->TubeElasticModulus = 0;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(FieldLines("tem/kq5.m27", 3), std::vector<std::string>{"3 -2.5"});
    EXPECT_EQ(FieldLines("tem/kq5.m25", 25), std::vector<std::string>{u8"25 直管换热管内压计算不合格"});
    EXPECT_TRUE(Has(u8"换热管内压计算\n计算不合格\n"));
    // Et 0: the incomplete-data line after the verdicts of cases 2 and 3, their sheets keep the cylinder's template
    const std::string listing = Listing();
    size_t first = listing.find(u8"$ 换热管材料性能数据输入不完整！\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(listing.find(u8"$ 换热管材料性能数据输入不完整！\n", first + 1), std::string::npos);
    EXPECT_EQ(FieldLines("tem/kq5.m26", 0), std::vector<std::string>{"0 M01EDCYL1.RTF"});

    // a tube the cylinder checks reject: r = 1, no sheet, fail, and the reasons in m05
    for (const char* f : {"m05", "kq5.m05", "kq5.m25", "kq5.m26", "kq5.m27"}) fs::remove(fx.inst.Path(std::string("tem/") + f));
    ts->TubeAllowableStressDesign = 0;
    ts->TubeElasticModulus = 1.5e5f;
    data.General[1]->DesignPressure = 1.6f;
    data.Cylinder[0]->TestPressure = 0;
    ts->TubeAllowableStressRoom = 137;
    ASSERT_EQ(Run(), 100);  // the tube has no allowable stress for the test pressure either
    EXPECT_TRUE(Has(u8"换热管内压计算\n计算不合格\n"));
    EXPECT_TRUE(Has(u8"个数据不合理"));
    EXPECT_TRUE(Has(u8"$ 换热管材料许用应力未输入！\n"));
    EXPECT_FALSE(fs::exists(fx.inst.Path("tem/kq5.m27")));
    EXPECT_FALSE(fs::exists(fx.inst.Path("tem/kq5.m05")));  // nothing merged
}

TEST_F(Tubes, CylindersNotChosen) {
    fx.inst.Write("tem/kq5.m01", "cyl");
    ts->ChannelCylinderIndex = -1;
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(Has(u8"$ 未选择壳程圆筒或管箱圆筒，换热管未计算！\n"));
    EXPECT_EQ(fx.Read("tem/kq5.m01"), "cyl");
    EXPECT_FALSE(fs::exists(fx.inst.Path("tem/kq5.m30")));
}

// The test pressure: k = 1.25 hydrostatic, 1.1 otherwise; the creep temperature lowered to ts.
// Shell plate TSV: [σ] 170, [σ]t 150 at 150 °C and 140 at 200 °C; the tubesheet (typed 100/150,
// ratio 1.5) and the tubes (typed 130/200, 1.54) do not govern. ps 1, pt 1.6: Δ = max(−0.6, 1) = 1.
TEST(TestPressure, FactorAndCreepTemperature) {
    ubendfixture::Installation fx;
    const std::string names = "TSF 7\nTSV 8\n";
    fx.inst.Write("data/matnA.db", ubendfixture::Table(materialtext::TableKind::Names, names));
    fx.inst.Write("data/m61a.db",
                  ubendfixture::Table(materialtext::TableKind::Rows,
                                      "1 0 TSV GB/T713 R 1 -20 400 0 100 1 490 300 1 1 170 160 150 140 130 120 110 100\n", names));
    DataPackage data;
    TubeSheet& ts = ubendfixture::WorkedExchanger(data);
    gbk::SetField(ts.MaterialName, "TYPED");
    ts.AllowableStressDesign = 100;
    ts.AllowableStressRoom = 150;
    ts.TubeAllowableStressRoom = 200;
    Cylinder& shell = *data.Cylinder[0];
    gbk::SetField(shell.MaterialName, "TSV");
    shell.MaterialType = 1;
    // no creep record: 2000 °C lowered to ts = 200: ratio 170/140, pT = 1.25·1·1.21429 = 1.51786
    auto p = sheetcommon::ShellTestPressure(ts, shell, 1.0f, 1.6f, 200);
    EXPECT_EQ(p.missing, nullptr);
    EXPECT_NEAR(p.pressure, 1.51786, 1e-5);
    shell.TestKind = 2;  // pneumatic: 1.1·1.21429 = 1.33571
    EXPECT_NEAR(sheetcommon::ShellTestPressure(ts, shell, 1.0f, 1.6f, 200).pressure, 1.33571, 1e-5);
    // a creep temperature of 150 °C below ts: ratio 170/150, pT = 1.1·1.13333 = 1.24667
    fx.inst.Write("data/creepageA.txt", ubendfixture::Table(materialtext::TableKind::Creep, "TSV 1 0 100 150\n"));
    EXPECT_NEAR(sheetcommon::ShellTestPressure(ts, shell, 1.0f, 1.6f, 200).pressure, 1.24667, 1e-5);
    // no allowable stress of the shell anywhere
    gbk::SetField(shell.MaterialName, "NONE");
    shell.AllowableStressT = 0;
    EXPECT_STREQ(sheetcommon::ShellTestPressure(ts, shell, 1.0f, 1.6f, 200).missing,
                 gbk::FromUtf8(u8"$ 壳程筒体材料许用应力未输入！").c_str());
}

}  // namespace
