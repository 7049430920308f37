#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "processdesktop.h"
#include "recordingdesktop.h"
#include "rtfpress.h"
#include "testsupport.h"

namespace fs = std::filesystem;

namespace {
struct PressFixture : ::testing::Test {
    testsupport::TempFolder tmp;
    fs::path root = tmp.path / "my app";
    void SetUp() override {
        for (const char* d : {"BIN", "dot", "tem"}) fs::create_directories(root / d);
    }
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    std::string List() const { return (root / "dot/print1.ctr").string(); }
};
}  // namespace

TEST_F(PressFixture, OpensEachListedDocumentAndReportsMissingOnes) {
    platform::RecordingDesktop desktop;
    Write(root / "tem/doc1.rtf", "{\\rtf1 a}");
    Write(root / "tem/DOC3.rtf", "{\\rtf1 c}");  // found without regard to case
    Write(root / "tem/other doc.rtf", "{\\rtf1 d}");
    std::string absolute = (root / "tem/other doc.rtf").string();
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\r\n../tem/doc2.rtf\n../tem/doc3.rtf\n\n" + absolute + "\n");
    EXPECT_EQ(RunRtfPress({List(), "11"}), 1);
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{(root / "tem/doc1.rtf").string(),
                                                        (root / "tem/DOC3.rtf").string(), absolute}));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("doc2.rtf"), std::string::npos);

    desktop.opened.clear();
    desktop.messages.clear();
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\n");
    EXPECT_EQ(RunRtfPress({List(), "12"}), 0);
    EXPECT_EQ(desktop.opened.size(), 1u);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PressFixture, BadArgumentsAndMissingList) {
    platform::RecordingDesktop desktop;
    struct { std::vector<std::string> args; int rc; } cases[] = {
        {{}, 2},
        {{List()}, 2},
        {{List(), "9"}, 2},
        {{List(), "x"}, 2},
        {{List(), "13"}, 1},  // no list file
    };
    for (auto& c : cases) {
        desktop.messages.clear();
        EXPECT_EQ(RunRtfPress(c.args), c.rc) << c.args.size();
        EXPECT_EQ(desktop.messages.size(), 1u);
    }
    Write(root / "dot/print1.ctr", "");
    EXPECT_EQ(RunRtfPress({List(), "11"}), 1);  // an empty list is reported too
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(PressFixture, ProgramInTheInstallationReportsAndEnds) {
    // the built converter: missing documents and bad arguments end it with a code, never a crash
    Write(root / "dot/print1.ctr", "../tem/none.rtf\n");
    EXPECT_EQ(platform::SpawnProgram(RTFPRESS_EXE, {List(), "11"}, true), 1);
    EXPECT_EQ(platform::SpawnProgram(RTFPRESS_EXE, {(root / "dot/none.ctr").string(), "11"}, true), 1);
    EXPECT_EQ(platform::SpawnProgram(RTFPRESS_EXE, {}, true), 2);
    EXPECT_EQ(platform::SpawnProgram((root / "BIN/nothing").string(), {}, true), -1);
}

TEST_F(PressFixture, ProcessDesktopPassesPathsWithBlanksAsOneArgument) {
    Write(root / "tem/a b.rtf", "x");
    platform::ProcessDesktop lister("ls");  // succeeds only when it gets the path as one argument
    EXPECT_TRUE(lister.OpenDocument((root / "tem/a b.rtf").string()));
    EXPECT_FALSE(lister.OpenDocument((root / "tem/a").string()));
    platform::ProcessDesktop none((root / "BIN/no opener").string());
    EXPECT_FALSE(none.OpenDocument((root / "tem/a b.rtf").string()));
}
