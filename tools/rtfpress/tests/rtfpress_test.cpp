#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "gbktext.h"
#include "processdesktop.h"
#include "recordingdesktop.h"
#include "reportbuilder.h"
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
    std::ostringstream unopened;
    int Press(const std::vector<std::string>& args) {
        unopened.str("");
        return RunRtfPress(args, unopened);
    }
};
}  // namespace

TEST_F(PressFixture, OpensEachListedDocumentAndReportsMissingOnes) {
    platform::RecordingDesktop desktop;
    Write(root / "tem/doc1.rtf", "{\\rtf1 a}");
    Write(root / "tem/DOC3.rtf", "{\\rtf1 c}");  // found without regard to case
    Write(root / "tem/other doc.rtf", "{\\rtf1 d}");
    std::string absolute = (root / "tem/other doc.rtf").string();
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\r\n../tem/doc2.rtf\n../tem/doc3.rtf\n\n" + absolute + "\n");
    EXPECT_EQ(Press({List(), "11"}), 1);
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{(root / "tem/doc1.rtf").string(),
                                                        (root / "tem/DOC3.rtf").string(), absolute}));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("doc2.rtf"), std::string::npos);

    desktop.opened.clear();
    desktop.messages.clear();
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\n");
    EXPECT_EQ(Press({List(), "12"}), 0);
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
        EXPECT_EQ(Press(c.args), c.rc) << c.args.size();
        EXPECT_EQ(desktop.messages.size(), 1u);
    }
    Write(root / "dot/print1.ctr", "");
    EXPECT_EQ(Press({List(), "11"}), 1);  // an empty list is reported too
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

namespace {
// A fake opener: notes "start <path>", sleeps, notes "end <path>" in the log beside it.
std::string FakeOpener(const fs::path& folder, const char* sleepSeconds) {
    fs::path script = folder / "opener";
    std::ofstream(script) << "#!/bin/sh\necho \"start $# $1\" >> \"" << (folder / "log").string() << "\"\nsleep "
                          << sleepSeconds << "\necho \"end $1\" >> \"" << (folder / "log").string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
}

std::vector<std::string> LogLines(const fs::path& log, size_t atLeast) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) {  // up to 10 s
        lines.clear();
        std::ifstream in(log);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        if (lines.size() >= atLeast) break;
        ::usleep(50000);
    }
    return lines;
}
}  // namespace

TEST_F(PressFixture, EveryOpenerIsStartedWithoutWaitingAndLeavesNoChild) {
    Write(root / "tem/doc1.rtf", "{\\rtf1 a}");
    Write(root / "tem/doc 2.rtf", "{\\rtf1 b}");
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\n../tem/doc 2.rtf\n../tem/doc3.rtf\n");
    // the openers outlast the short wait: they count as having opened their documents
    platform::ProcessDesktop desktop(FakeOpener(tmp.path, "2"), 300);
    platform::Desktop* previous = platform::SetDesktop(&desktop);
    auto begin = std::chrono::steady_clock::now();
    int rc = Press({List(), "11"});
    auto took = std::chrono::steady_clock::now() - begin;
    platform::SetDesktop(previous);
    EXPECT_EQ(rc, 1);  // doc3 is missing and reported
    EXPECT_EQ(unopened.str(), "");
    EXPECT_LT(took, std::chrono::milliseconds(1500));  // did not wait for an opener's two seconds
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);  // no child left to reap
    EXPECT_EQ(errno, ECHILD);
    // both started before either ended; the path with a blank came as one argument
    std::vector<std::string> log = LogLines(tmp.path / "log", 4);
    ASSERT_EQ(log.size(), 4u);
    std::vector<std::string> starts(log.begin(), log.begin() + 2);
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<std::string>{"start 1 " + (root / "tem/doc 2.rtf").string(),
                                                "start 1 " + (root / "tem/doc1.rtf").string()}));
    EXPECT_EQ(log[2].rfind("end ", 0), 0u);
    EXPECT_EQ(log[3].rfind("end ", 0), 0u);
}

TEST_F(PressFixture, TheFirstDocumentIsOpenedAloneAndTheOthersAfterIt) {
    // a program that keeps one instance starts with the first document; the rest come after
    for (const char* d : {"doc1.rtf", "doc2.rtf", "doc3.rtf"}) Write(root / "tem" / d, "x");
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\n../tem/doc2.rtf\n../tem/doc3.rtf\n");
    platform::ProcessDesktop desktop(FakeOpener(tmp.path, "0.3"), 2000);
    platform::Desktop* previous = platform::SetDesktop(&desktop);
    EXPECT_EQ(Press({List(), "11"}), 0);
    platform::SetDesktop(previous);
    std::vector<std::string> log = LogLines(tmp.path / "log", 6);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "start 1 " + (root / "tem/doc1.rtf").string());
    EXPECT_EQ(log[1], "end " + (root / "tem/doc1.rtf").string());
    EXPECT_EQ(log[2].rfind("start 1 ", 0), 0u);
    EXPECT_EQ(log[3].rfind("start 1 ", 0), 0u);  // the other two side by side
}

TEST_F(PressFixture, AnOpenerThatCannotStartIsReported) {
    Write(root / "tem/doc1.rtf", "x");
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\n");
    platform::ProcessDesktop none((root / "BIN/no opener").string());
    platform::Desktop* previous = platform::SetDesktop(&none);
    EXPECT_EQ(Press({List(), "12"}), 3);
    platform::SetDesktop(previous);
    EXPECT_EQ(unopened.str(), (root / "tem/doc1.rtf").string() + "\n");
    EXPECT_FALSE(platform::SpawnDetached((root / "BIN/no opener").string(), {}));
}

namespace {
// A script that stands in for the desktop's opener: it writes its reason and ends as it is told.
std::string Script(const fs::path& path, const std::string& body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
}
}  // namespace

TEST_F(PressFixture, AnOpenerThatFailsWithinTheWaitLeavesItsDocumentUnopened) {
    Write(root / "tem/doc1.rtf", "x");
    Write(root / "tem/doc2.rtf", "y");
    Write(root / "dot/print1.ctr", "../tem/doc1.rtf\n../tem/doc2.rtf\n");
    const std::string both = (root / "tem/doc1.rtf").string() + "\n" + (root / "tem/doc2.rtf").string() + "\n";
    struct Case { const char* body; int rc; bool listed; } cases[] = {
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", 3, true},  // no program for RTF
        {"exit 4", 3, true},
        {"kill -9 $$", 3, true},
        {"exit 0", 0, false},
        {"sleep 3; exit 3", 0, false},  // still at work when the wait ends: the document's program runs
    };
    for (const Case& c : cases) {
        platform::ProcessDesktop desktop(Script(tmp.path / "fail" / "opener", c.body), 500);
        platform::Desktop* previous = platform::SetDesktop(&desktop);
        EXPECT_EQ(Press({List(), "11"}), c.rc) << c.body;
        platform::SetDesktop(previous);
        EXPECT_EQ(unopened.str(), c.listed ? both : "") << c.body;
    }
}

namespace {
// A desktop that runs a watched program to its end and records what it shows.
struct RunningDesktop : platform::RecordingDesktop {
    bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                             platform::ProgramEnded whenEnded) override {
        starts.push_back({program, args, nullptr});
        platform::ProgramOutcome outcome;
        if (!platform::RunCapturing(program, args, outcome)) return false;
        whenEnded(outcome);
        return true;
    }
};

// PATH with a folder in front for the life of the object.
struct PathInFront {
    std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
    explicit PathInFront(const fs::path& folder) { ::setenv("PATH", (folder.string() + ":" + old).c_str(), 1); }
    ~PathInFront() { ::setenv("PATH", old.c_str(), 1); }
};
}  // namespace

TEST(ReportRequest, DocumentsThatCannotBeOpenedAreNamedWithTheirFolder) {
    // a report request of the installed program: the report is written, the converter started,
    // and the desktop's opener finds no program for RTF documents
    testsupport::TempInstallation inst;
    inst.Write("dot/suffix.txt", "m01 m02 m03 m04 m05 m06 m07 m08\n");
    inst.Write("tem/kq5.m01", "0 T.RTF\n1 Cylinder one\n0 T.RTF\n1 Cylinder two\n");
    inst.Write("dot/T.RTF", "{\\rtf1 $$$001}");
    fs::create_symlink(RTFPRESS_EXE, inst.Path("BIN/rtfpress"));
    const std::string project = inst.Path("tem/kq5.vdz").string();
    const std::string tem = inst.Path("tem").string();
    struct Case { const char* opener; bool told; } cases[] = {
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", true},
        {"exit 0", false},
    };
    for (const Case& c : cases) {
        Script(inst.Path("fakebin/xdg-open"), c.opener);
        PathInFront path(inst.Path("fakebin"));
        RunningDesktop desktop;
        WriteResult(1, 1, false, project.c_str());
        ASSERT_EQ(desktop.starts.size(), 1u) << c.opener;
        if (!c.told) {
            EXPECT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
            continue;
        }
        ASSERT_EQ(desktop.messages.size(), 1u);
        const std::string& text = desktop.messages[0].text;
        EXPECT_EQ(desktop.messages[0].caption, "错误信息");
        EXPECT_NE(text.find("计算书文档已写入文件夹 " + gbk::FromUtf8(tem) + "：\n    doc1.rtf、doc2.rtf\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("LibreOffice Writer"), std::string::npos);
    }
}
