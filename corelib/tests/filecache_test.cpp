// The file cache of the module-entry calls: files read once within a scope and again in the
// next, files that cannot be read tried again, result files kept open and opened again when
// they are removed meanwhile.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "filecache.h"
#include "testsupport.h"

namespace {

std::string Bytes(const std::string& path) { return filecache::Read(path).Text(); }

}  // namespace

TEST(FileCache, ReadOncePerScopeAndAgainInTheNext) {
    testsupport::TempInstallation inst;
    inst.Write("data/Chart.txt", "1 2\n");
    EXPECT_EQ(Bytes("../data/Chart.txt"), "1 2\n");
    inst.Write("data/Chart.txt", "3 4\n");
    EXPECT_EQ(Bytes("../data/Chart.txt"), "3 4\n");  // outside a scope: read every time
    {
        filecache::Scope call;
        const long before = filecache::FilesOpened();
        EXPECT_EQ(Bytes("../data/chart.TXT"), "3 4\n");  // found without regard to case
        inst.Write("data/Chart.txt", "5 6\n");
        EXPECT_EQ(Bytes("../data/chart.TXT"), "3 4\n");
        EXPECT_EQ(Bytes(inst.Path("BIN/../data/chart.TXT").string()), "3 4\n") << "the same file by its absolute path";
        EXPECT_EQ(filecache::FilesOpened() - before, 1);
        // what a reader makes of the file is made once too
        int parses = 0;
        auto parse = [&](const filecache::FileBytes& f) {
            ++parses;
            return f.Text().size();
        };
        EXPECT_EQ(*filecache::Parsed<std::size_t>("../data/Chart.txt", "size", parse), 4u);
        EXPECT_EQ(*filecache::Parsed<std::size_t>("../data/Chart.txt", "size", parse), 4u);
        EXPECT_EQ(parses, 1);
    }
    filecache::Scope next;
    EXPECT_EQ(Bytes("../data/chart.TXT"), "5 6\n");
}

TEST(FileCache, MissingOrUnreadableFilesAreTriedAgain) {
    testsupport::TempInstallation inst;
    filecache::Scope call;
    EXPECT_EQ(filecache::Read("../data/Late.txt").State, filecache::FileState::Missing);
    EXPECT_FALSE(filecache::Lines("../data/Late.txt")->Opened);
    inst.Write("data/Late.txt", "a\r\nb\n\nc");
    const auto lines = filecache::Lines("../data/Late.txt");
    ASSERT_TRUE(lines->Opened);
    EXPECT_EQ(lines->Lines, (std::vector<std::string>{"a", "b", "", "c"}));
    // a folder in place of a file opens but gives no bytes, and is not kept
    std::filesystem::create_directories(inst.Path("data/Folder.txt"));
    EXPECT_EQ(filecache::Read("../data/Folder.txt").State, filecache::FileState::Unreadable);
    std::filesystem::remove(inst.Path("data/Folder.txt"));
    inst.Write("data/Folder.txt", "x");
    EXPECT_EQ(Bytes("../data/Folder.txt"), "x");
}

TEST(FileCache, ResultFilesStayOpenWithinAScope) {
    testsupport::TempInstallation inst;
    {
        filecache::Scope call;
        const long before = filecache::FilesOpened();
        EXPECT_TRUE(filecache::CanAppend("../tem/m01"));
        EXPECT_TRUE(filecache::Append("../tem/m01", "one\n"));
        EXPECT_EQ(inst.Read("tem/m01"), "one\n");  // on disk at once
        EXPECT_TRUE(filecache::Append("../tem/m01", "two\n"));
        EXPECT_EQ(filecache::FilesOpened() - before, 1);
        // removed (or replaced) meanwhile: the next append makes the file again
        std::filesystem::remove(inst.Path("tem/m01"));
        EXPECT_TRUE(filecache::Append("../tem/m01", "three\n"));
        EXPECT_EQ(inst.Read("tem/m01"), "three\n");
        inst.Write("tem/m01", "new\n");
        EXPECT_TRUE(filecache::Append("../tem/m01", "four\n"));
        EXPECT_EQ(inst.Read("tem/m01"), "new\nfour\n");
        EXPECT_FALSE(filecache::Append("../nowhere/m01", "x"));
    }
    EXPECT_TRUE(filecache::Append("../tem/m01", "five\n"));
    EXPECT_EQ(inst.Read("tem/m01"), "new\nfour\nfive\n");
}
