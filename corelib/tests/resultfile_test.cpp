/*
 * Pins down the result files a calculation module leaves in tem: their paths, how they are
 * appended to and removed, and the exact text of the listing rows. The tests that touch files
 * create a TempInstallation first, so the relative ../tem paths resolve to its folder and can be
 * read back through inst. The row tests compare whole strings, so a changed blank or line end
 * fails them.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include "resultfile.h"
#include "testsupport.h"

namespace fs = std::filesystem;

TEST(ResultFile, PathsByModuleNumber) {
    // The module number is padded to two digits: 2 gives m02, while 12 stays x12.
    EXPECT_EQ(resultfile::ListingPath(1), "../tem/m01");
    EXPECT_EQ(resultfile::SheetPath(2), "../tem/kq5.m02");
    EXPECT_EQ(resultfile::SheetPathEnglish(12), "../tem/kq5.x12");
}

TEST(ResultFile, RemovesOnlyTheModulesFiles) {
    testsupport::TempInstallation inst;
    for (const char* f : {"tem/m01", "tem/kq5.m01", "tem/kq5.x01", "tem/m02", "tem/kq5.m02"}) inst.Write(f, "x");
    inst.Write("tem/KQ5.X02", "x");  // another case of a module-2 sheet
    resultfile::RemoveModuleFiles(2);
    resultfile::RemoveModuleFiles(2);  // nothing left to remove: no error
    for (const char* f : {"tem/m01", "tem/kq5.m01", "tem/kq5.x01"}) EXPECT_TRUE(fs::exists(inst.Path(f))) << f;
    // KQ5.X02 must go too, so removal has to match names without regard to case even where the
    // file system tells the cases apart.
    for (const char* f : {"tem/m02", "tem/kq5.m02", "tem/KQ5.X02"}) EXPECT_FALSE(fs::exists(inst.Path(f))) << f;
}

TEST(ResultFile, AppendsAndReportsWhatCannotBeWritten) {
    testsupport::TempInstallation inst;
    // Asked before tem/m01 is written: a file that does not exist yet still counts as appendable.
    EXPECT_TRUE(resultfile::CanAppend(resultfile::ListingPath(1)));
    EXPECT_TRUE(resultfile::Append(resultfile::ListingPath(1), "a\n"));
    EXPECT_TRUE(resultfile::Append(resultfile::ListingPath(1), "b\n"));
    EXPECT_EQ(inst.Read("tem/m01"), "a\nb\n");
    EXPECT_TRUE(resultfile::AppendSheets(1, "cn\n", "en\n"));
    EXPECT_EQ(inst.Read("tem/kq5.m01"), "cn\n");
    EXPECT_EQ(inst.Read("tem/kq5.x01"), "2\nen\n");  // the English sheet's flag line first

    // Without the folder, both the checks and the writes answer false; appending does not create
    // tem.
    fs::remove_all(inst.Path("tem"));  // nowhere to write
    EXPECT_FALSE(resultfile::CanAppend(resultfile::ListingPath(1)));
    EXPECT_FALSE(resultfile::Append(resultfile::ListingPath(1), "a\n"));
    EXPECT_FALSE(resultfile::CanAppendSheets(1));
    EXPECT_FALSE(resultfile::AppendSheets(1, "cn\n", "en\n"));
}

// %g: six significant digits, exponent form from 1e6 and below 1e-4, trailing zeros dropped; the
// point whatever the locale.
TEST(ResultFile, ListingNumbersKeepThePoint) {
    // Must stay in scope while the numbers are formatted.
    testsupport::DecimalCommaLocale comma;
    struct {
        float v;
        const char* text;
    } cases[] = {{2.5f, "2.5"}, {100, "100"}, {1234567, "1.23457e+06"}, {0.00001234f, "1.234e-05"},
                 {-0.3f, "-0.3"}, {6.6889381f, "6.68894"}, {0, "0"}, {-0.0f, "0"}};
    for (const auto& c : cases) EXPECT_EQ(resultfile::ListingNumber(c.v), c.text) << c.text;
    EXPECT_EQ(resultfile::ValueLine("设计压力", 1.5f, " MPa"), std::string("  ") + "设计压力" + " = 1.5 MPa\n");
}

TEST(ResultFile, ListingBlocks) {
    EXPECT_EQ(resultfile::ConclusionLine(true), "$  校核结论 :  合 格 \n");
    EXPECT_EQ(resultfile::ConclusionLine(false), "$  校核结论 :  不合格 \n");
    // A float cannot hold 212.15 exactly; rounding to six significant digits brings the short form
    // back.
    EXPECT_EQ(resultfile::PressureTestSection("液压试验", 2.5f, 212.15f, 270, false),
              "\n@【耐压试验应力计算及校核】\n"
              "  试验类型 : 液压试验\n"
              "  试验压力 = 2.5 MPa\n"
              "  应力水平 = 212.15 MPa\n"
              "  许 用 值 = 270 MPa\n"
              "$  校核结论 :  不合格 \n");
    EXPECT_EQ(resultfile::MaterialRows("Q345R", "板材", 189, 189, 345),
              "  材    料 : Q345R (板材) \n"
              "  设计温度许用应力 = 189 MPa\n"
              "  常温许用应力 = 189 MPa\n"
              "  常温屈服强度 = 345 MPa\n");
    // 7.929842e-4 is above 1e-4, so it prints in fixed form, its six digits counted from the 7:
    // 0.000792984.
    EXPECT_EQ(resultfile::BucklingRows(7.929842e-4f, 158.597f, 158.597f, 81.881f, 1.73148f),
              "  外压应变系数A = 0.000792984\n"
              "  预期弹性失稳周向应力 = 158.597 MPa\n"
              "  预期得的失稳应力 = 158.597 MPa\n"
              "  许用周向压缩应力 = 81.881 MPa\n"
              "  许用外压 = 1.73148 MPa\n");
    EXPECT_EQ(resultfile::ReferenceHint(8), "\n@【提示】\n$  参考厚度 = 8 mm\n");
}
