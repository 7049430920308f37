#include <gtest/gtest.h>
#include <filesystem>
#include "organisation.h"
#include "filehelpers.h"
#include "testsupport.h"

namespace fs = std::filesystem;

TEST(FileHelpers, ForwardPathCutsComponents) {
    testsupport::TempFolder tmp;
    fs::path bin = tmp.path / "a" / "b" / "BIN";
    fs::create_directories(bin);
    fs::path old = fs::current_path();
    fs::current_path(bin);
    std::string root = tmp.path.string();
    EXPECT_EQ(GetForwardPath_N(0), bin.string());
    EXPECT_EQ(GetForwardPath_N(1), root + "/a/b");
    EXPECT_EQ(GetForwardPath_N(3), root);
    EXPECT_EQ(GetForwardPath_N(99), "/");  // up to and including the first separator
    char buf[8];
    EXPECT_EQ(std::string(getdirectory(buf, sizeof buf)).size(), 7u);  // cut to fit
    fs::current_path(old);
}

TEST(FileHelpers, LocateExeReturnsToBin) {
    testsupport::TempInstallation inst;
    fs::current_path(inst.Path("data"));
    LocateExe();
    EXPECT_EQ(fs::current_path(), inst.Path("BIN"));
}

TEST(FileHelpers, GetFilenameCutsTheLastExtension) {
    struct { const char* in; const char* out; } cases[] = {
        {"/x/tem/kq5.vdz", "/x/tem/kq5"},
        {"/x.y/tem/kq5.vdz", "/x.y/tem/kq5"},  // a dot in a folder name does not cut the path
        {"/x/abc", "/x"},                       // no extension: the last four characters go
        {"kq5.tar.vdz", "kq5"},
        {"abc", ""},
    };
    for (auto& c : cases) EXPECT_EQ(getfilename(c.in), c.out) << c.in;
}

TEST(FileHelpers, ExchangeAndMerge) {
    testsupport::TempInstallation inst;
    std::string longLine(2000, 'x');  // longer than any fixed line buffer
    inst.Write("tem/a", "1 a\r\n" + longLine + "\n");
    inst.Write("tem/b", "2 b\n");
    EXPECT_EQ(exchangefile("../tem/a", "../tem/a"), 1);
    EXPECT_TRUE(fs::exists(inst.Path("tem/a")));
    EXPECT_EQ(mergefile("../tem/a", "../tem/b", "../tem/a"), 0);
    EXPECT_EQ(inst.Read("tem/a"), "1 a\n" + longLine + "\n2 b\n");
    EXPECT_FALSE(fs::exists(inst.Path("tem/merge")));
    EXPECT_EQ(exchangefile("../tem/b", "../tem/c"), 0);
    EXPECT_FALSE(fs::exists(inst.Path("tem/b")));
    EXPECT_EQ(inst.Read("tem/c"), "2 b\n");
}

// A missing source reads as empty: the target is emptied (or made empty) and the result is 0, so
// no stale sheet of an earlier run survives under the target's name.
TEST(FileHelpers, MissingSourceLeavesAnEmptyTarget) {
    testsupport::TempInstallation inst;
    inst.Write("tem/kq5.m25", "0 old.rtf\n1 stale\n");
    EXPECT_EQ(exchangefile("../tem/none", "../tem/kq5.m25"), 0);
    ASSERT_TRUE(fs::exists(inst.Path("tem/kq5.m25")));
    EXPECT_EQ(inst.Read("tem/kq5.m25"), "");
    EXPECT_EQ(exchangefile("../tem/kq5.x01", "../tem/kq5.x30"), 0);
    ASSERT_TRUE(fs::exists(inst.Path("tem/kq5.x30")));
    EXPECT_EQ(inst.Read("tem/kq5.x30"), "");
    // a target that cannot be written keeps its source
    inst.Write("tem/a", "1 a\n");
    EXPECT_EQ(exchangefile("../tem/a", "../tem/nofolder/b"), -1);
    EXPECT_EQ(inst.Read("tem/a"), "1 a\n");
    // merging two missing files gives an empty target
    EXPECT_EQ(mergefile("../tem/none1", "../tem/none2", "../tem/m"), 0);
    ASSERT_TRUE(fs::exists(inst.Path("tem/m")));
    EXPECT_EQ(inst.Read("tem/m"), "");
}

TEST(FileHelpers, ChangeTextChangesTheKthOccurrence) {
    testsupport::TempInstallation inst;
    inst.Write("tem/kq5.m01", "0 a.rtf\n1 t\n0 b.rtf\nword\n000 c.rtf\n");
    ChangeText("../tem/kq5.m01", 0, "xcover.rtf", 2);
    EXPECT_EQ(inst.Read("tem/kq5.m01"), "0 a.rtf\n1 t\n0 xcover.rtf\nword\n000 c.rtf\n");
    ChangeText("../tem/kq5.m01", 0, "z.rtf", 3);  // "000" counts as field 0
    EXPECT_EQ(inst.Read("tem/kq5.m01"), "0 a.rtf\n1 t\n0 xcover.rtf\nword\n000 z.rtf\n");
    // a missing file reads as empty and ends as an empty file
    ChangeText("../tem/kq5.m26", 25, "合格", 1);
    ASSERT_TRUE(fs::exists(inst.Path("tem/kq5.m26")));
    EXPECT_EQ(inst.Read("tem/kq5.m26"), "");
}

TEST(FileHelpers, DelTempFileRemovesAllDataSheets) {
    testsupport::TempInstallation inst;
    for (const char* f : {"tem/kq5.m01", "tem/kq5.x08", "tem/m01", "tem/kq5.m25"}) inst.Write(f, "x");
    DelTempFile();
    EXPECT_FALSE(fs::exists(inst.Path("tem/kq5.m01")));
    EXPECT_FALSE(fs::exists(inst.Path("tem/kq5.x08")));
    EXPECT_TRUE(fs::exists(inst.Path("tem/m01")));
    EXPECT_TRUE(fs::exists(inst.Path("tem/kq5.m25")));
}

TEST(FileHelpers, OrganisationNamesFromTheDataFolder) {
    testsupport::TempInstallation inst;
    EXPECT_EQ(OrganisationName(), "");
    inst.Write("data/organisation.txt", "设计院\r\nDesign Institute\n");
    EXPECT_EQ(OrganisationName(), "设计院");
    EXPECT_EQ(OrganisationNameEnglish(), "Design Institute");
}
