#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "cylinderfixture.h"
#include "runresults.h"
#include "datapackage.h"
#include "generalcylinder.h"
#include "recordingdesktop.h"

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(CylinderCal, FirstSlotEmptyRunsNothing) {
    cylfixture::Installation in;
    for (const char* f : {"tem/m01", "tem/kq5.m01", "tem/kq5.x01"}) in.inst.Write(f, "old\n");
    DataPackage table;
    platform::RecordingDesktop desktop;
    EXPECT_EQ(CylinderCal(table.Cylinder, table.General, "/nowhere/kq5.vdz"), 0);
    for (const char* f : {"tem/m01", "tem/kq5.m01", "tem/kq5.x01"}) EXPECT_FALSE(std::filesystem::exists(in.inst.Path(f))) << f;
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(CylinderCal, InputErrorThenGoodCylinder) {
    cylfixture::Installation in;
    DataPackage table;
    cylfixture::Records bad("BAD"), good("GOOD");
    bad.cylinder.Length = 0;  // one input error
    bad.cylinder.CalculatedThickness = 9;
    bad.cylinder.EffectiveThickness = 9;
    NoteCylinderResults(bad.cylinder, bad.general);  // of an earlier run
    *table.Cylinder[0] = bad.cylinder;
    *table.General[0] = bad.general;
    *table.Cylinder[1] = good.cylinder;
    *table.General[1] = good.general;
    platform::RecordingDesktop desktop;
    EXPECT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0);
    EXPECT_TRUE(desktop.messages.empty());
    // the rejected cylinder has no results of its input; the calculated one has
    EXPECT_EQ(CylinderResultsOf(table, *table.Cylinder[0]), StoredResults::NotCalculated);
    EXPECT_EQ(CylinderResultsOf(table, *table.Cylinder[1]), StoredResults::Current);
    // the erroneous cylinder gets the constructed thicknesses, 0
    EXPECT_EQ(+table.Cylinder[0]->CalculatedThickness, 0);
    EXPECT_EQ(+table.Cylinder[0]->EffectiveThickness, 0);
    // the good one its own: d = 500 (e^(2.2/210) - 1) = 5.26563, de = 8 - 0.3 - 2 = 5.7
    EXPECT_NEAR(+table.Cylinder[1]->CalculatedThickness, 5.26563f, 2e-4);
    EXPECT_FLOAT_EQ(+table.Cylinder[1]->EffectiveThickness, 5.7f);
    const std::string listing = gbk::ToUtf8(in.Listing());
    EXPECT_EQ(listing.rfind(u8"***************内压圆筒计算(BAD)***************\n$发现1个数据不合理：\n  圆筒长度  <= 0.0 mm，不合理\n\n\n"
                            u8"***************内压圆筒设计(GOOD)***************\n", 0), 0u);
    // one sheet, of the good cylinder
    EXPECT_EQ(Count(in.Sheet(), "0 M01IDCYL1.RTF\n"), 1);
    EXPECT_EQ(in.SheetEnglish().rfind("2\n1 Design Cylinder", 0), 0u);
}

TEST(CylinderCal, ExceptionInTheThirdOfFive) {
    cylfixture::Installation in;
    DataPackage table;
    for (int i = 0; i < 5; ++i) {
        cylfixture::Records r(("C" + std::to_string(i + 1)).c_str());
        if (i == 2) {
            // formula (5-2) with pc = 90 > 0.4 x 210
            r.cylinder.FormulaChoice = 1;
            r.general.DesignPressure = 90;
        }
        r.cylinder.CalculatedThickness = -7;
        r.cylinder.EffectiveThickness = -7;
        NoteCylinderResults(r.cylinder, r.general);  // of an earlier run
        *table.Cylinder[i] = r.cylinder;
        *table.General[i] = r.general;
    }
    platform::RecordingDesktop desktop;
    EXPECT_EQ(CylinderCal(table.Cylinder, table.General, ""), -1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(gbk::ToUtf8(desktop.messages[0].caption), u8"出错信息");
    EXPECT_EQ(gbk::ToUtf8(desktop.messages[0].text),
              u8"内压圆筒计算时，pc > 0.4 Smt，请修改配置文件重新选择厚度计算公式！圆筒计算终止!");
    EXPECT_EQ(desktop.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(desktop.messages[0].buttons, platform::Buttons::Ok);
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(+table.Cylinder[i]->EffectiveThickness, 5.7f) << i;
    // the cylinder whose calculation stopped keeps its old thicknesses, no longer as results
    EXPECT_EQ(CylinderResultsOf(table, *table.Cylinder[2]), StoredResults::NotCalculated);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(+table.Cylinder[i]->CalculatedThickness, -7) << i;
        EXPECT_EQ(+table.Cylinder[i]->EffectiveThickness, -7) << i;
    }
    const std::string listing = gbk::ToUtf8(in.Listing());
    EXPECT_EQ(Count(listing, u8"***************内压圆筒设计("), 2);
    // after the blocks of the two: which cylinder stopped the run, and why
    const std::string stop = u8"***************圆筒计算终止(C3)***************\n"
                             u8"$  内压圆筒计算时，pc > 0.4 Smt，请修改配置文件重新选择厚度计算公式！圆筒计算终止!\n";
    EXPECT_EQ(listing.size() - stop.size(), listing.rfind(stop)) << listing;
    EXPECT_EQ(Count(in.Sheet(), "0 M01IDCYL1.RTF\n"), 2);
    EXPECT_EQ(Count(in.SheetEnglish(), "2\n1 Design Cylinder"), 2);
}

TEST(CylinderCal, TenCylindersAndNothingCarriedOver) {
    cylfixture::Installation in;
    DataPackage table;
    for (int i = 0; i < 10; ++i) {
        cylfixture::Records r(("C" + std::to_string(i)).c_str());
        // every other cylinder is a check with its own C1; the others must still take C1 from the plan
        if (i % 2) {
            r.cylinder.NominalThickness = 12;
            r.cylinder.NegativeToleranceGiven = 1;
            r.cylinder.NegativeTolerance = 1.0f;
        }
        *table.Cylinder[i] = r.cylinder;
        *table.General[i] = r.general;
    }
    platform::RecordingDesktop desktop;
    EXPECT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0);
    for (int i = 0; i < 10; ++i) {
        // design: 8 - 0.3 - 2 = 5.7; check: 12 - 1 - 2 = 9
        EXPECT_FLOAT_EQ(+table.Cylinder[i]->EffectiveThickness, i % 2 ? 9.0f : 5.7f) << i;
    }
    EXPECT_EQ(Count(in.SheetEnglish(), "2\n1 "), 10);
}

// A MaterialStandard beyond 0 and 1 names no table: an input error, also at the ends of int32
// (INT_MAX + 1 overflowed when it became the material's table selector).
TEST(CylinderCal, MaterialStandardOutsideZeroAndOneIsAnInputError) {
    cylfixture::Installation in;
    platform::RecordingDesktop desktop;
    for (int32_t standard : {INT32_MAX, INT32_MIN, -1, 2}) {
        DataPackage table;
        cylfixture::Records r;
        r.cylinder.MaterialStandard = standard;
        *table.Cylinder[0] = r.cylinder;
        *table.General[0] = r.general;
        EXPECT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0) << standard;
        EXPECT_EQ(gbk::ToUtf8(in.Listing()),
                  u8"***************内压圆筒计算(SHELL1)***************\n$发现1个数据不合理：\n"
                  u8"  材料标准不是 GB/T 4732.2-2024 或 GB/T 150.2-2024，不合理\n\n\n")
            << standard;
    }
    EXPECT_TRUE(desktop.messages.empty());
}

// Each run reads the tables anew: a table edited between two runs gives the second run its value.
TEST(CylinderCal, TableEditedBetweenTwoRunsIsReadAgain) {
    cylfixture::Installation in;
    DataPackage table;
    cylfixture::Records r;
    *table.Cylinder[0] = r.cylinder;
    *table.General[0] = r.general;
    platform::RecordingDesktop desktop;
    EXPECT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0);
    // pc = 2.0 + 0.2 = 2.2, [σ]t = 210 at 100 degrees: d = 500 (e^(2.2/210) - 1) = 5.26563
    EXPECT_NEAR(+table.Cylinder[0]->CalculatedThickness, 5.26563f, 2e-4);
    std::string rows = cylfixture::kRows;
    rows.replace(rows.find("212 210 196"), 11, "212 200 196");
    in.inst.Write("data/m61a.db", cylfixture::Build(materialtext::TableKind::Rows, rows, cylfixture::kNames));
    EXPECT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0);
    // [σ]t = 200: d = 500 (e^(2.2/200) - 1) = 500 x 0.0110607 = 5.53036
    EXPECT_NEAR(+table.Cylinder[0]->CalculatedThickness, 5.53036f, 2e-4);
    EXPECT_TRUE(desktop.messages.empty());
}
