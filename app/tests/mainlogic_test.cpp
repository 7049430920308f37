// The commands of the main window, driven without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include "commandfakes.h"
#include "gbktext.h"
#include "generalexception.h"
#include "mainlogic.h"
#include "projectfile.h"
#include "recordingdesktop.h"
#include "resultfile.h"
#include "testsupport.h"

namespace fs = std::filesystem;
using platform::Answer;

namespace {

// What the fake library entries saw.
struct EntrySeen {
    // Counted before a chosen exception is thrown, so a throwing entry is counted too; 0 after a
    // Run shows that the command was refused before it reached the library.
    int calls = 0;
    // Handed back by FakeEntry as the module's return value; a test sets it before Run to see
    // whether that value lets the viewer start.
    int result = 0;
    std::string path;
    // One element for each record of the group, in slot order, so a test can compare a whole group
    // with std::vector<int32_t>(10, n) and notice a single slot that was left out.
    std::vector<int32_t> cylinderChoice, headChoice, flangeMethod;
    // Looked up while the entry is running, since a check after Run could not tell whether the
    // working copy was written before the calculation or after it.
    bool workingCopyThere = false;
    // While true, FakeEntryOf leaves a listing behind and Run can go on to the viewer; a test sets
    // it false to supply a listing of its own or to have none.
    bool writesListing = true;
    // General raises the program's own exception with a text, Other raises a plain int, which no
    // handler for an exception class catches. The two lead Run to different messages.
    enum class Throw { None, General, Other } toThrow = Throw::None;
};
// Global because the entries are bound as plain function pointers and can capture nothing. It
// outlives a single test, so the Commands constructor resets it.
EntrySeen seen;

// Stands in for a library calculation: it notes what it was given, then throws or returns as the
// test has chosen. The notes are taken first so that they are there for a throwing call as well,
// and the vectors are cleared so that they describe the latest call alone.
int FakeEntry(DataPackage& d, const char* path) {
    ++seen.calls;
    seen.path = path;
    seen.cylinderChoice.clear();
    seen.headChoice.clear();
    seen.flangeMethod.clear();
    // The unary plus makes a temporary value of the field, and push_back binds to that instead of
    // to the record's own member.
    for (auto* c : d.Cylinder) seen.cylinderChoice.push_back(+c->FormulaChoice);
    for (auto* h : d.Head) seen.headChoice.push_back(+h->FormulaChoice);
    for (auto* f : d.Flange) seen.flangeMethod.push_back(+f->OptionalFlangeMethod);
    seen.workingCopyThere = fs::exists(path);
    if (seen.toThrow == EntrySeen::Throw::General) throw GeneralException("壳体数据错误");
    if (seen.toThrow == EntrySeen::Throw::Other) throw 42;
    return seen.result;
}

// The fake entry of module M, which writes the module's listing as an entry does.
template <int M>
int FakeEntryOf(DataPackage& d, const char* path) {
    // The unnamed stream is destroyed at the end of this statement, so the listing is complete on
    // disk before FakeEntry runs. An entry that throws has therefore left a listing too, and a
    // viewer that stays shut after it was stopped by the exception and not by a missing file.
    if (seen.writesListing) std::ofstream(resultfile::ListingPath(M), std::ios::binary) << "listing\n";
    return FakeEntry(d, path);
}

// An entry receives no module number, so each binding needs its own instance of the template to
// know which listing to write.
std::vector<ModuleEntryBinding> AllFakeEntries() {
    return {{1, &FakeEntryOf<1>}, {2, &FakeEntryOf<2>}, {3, &FakeEntryOf<3>}, {4, &FakeEntryOf<4>},
            {5, &FakeEntryOf<5>}, {6, &FakeEntryOf<6>}, {7, &FakeEntryOf<7>}, {8, &FakeEntryOf<8>}};
}

// A project with one cylinder of the given exchanger type.
std::string WriteProject(const fs::path& path, int exchangerType, const char* cylinderName = "圆筒1") {
    // Starts from a fresh package, so the file holds one named cylinder and the exchanger type
    // besides the defaults. Tests give projects different cylinder names to tell afterwards which
    // one is loaded.
    DataPackage d;
    gbk::SetField(d.Cylinder[0]->Name, cylinderName);
    d.General[0]->ExchangerType = exchangerType;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(WriteProjectFile(d, path).Ok);
    return path.string();
}

std::string CylinderName(MainLogic& logic) { return gbk::GetField(logic.Records().Cylinder[0]->Name); }

// One cylinder, head, nozzle and flange, so that their runs have a part to calculate.
void EnterOneOfEach(DataPackage& d) {
    // A name is enough to make a slot count as used. Without one, Run for modules 1 to 4 stops
    // with a message and calls no entry, and a test of what follows the calculation would test
    // nothing.
    gbk::SetField(d.Cylinder[0]->Name, "圆筒1");
    gbk::SetField(d.Head[0]->Name, "封头1");
    gbk::SetField(d.Nozzle[0]->Name, "接管1");
    gbk::SetField(d.Flange[0]->Name, "法兰1");
}

// Drives a real MainLogic against a temporary installation and recording fakes. Answers to
// questions and dialogs are queued beforehand in desktop and ui, then a command is called, and the
// test looks at the messages, the files and the records. An empty dialog queue means that the user
// cancelled.
struct Commands : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    FakeUi ui;
    FakeForms forms;
    ReportWriter writer;
    // One element for each call of the report writer: module, style, "cover" or "-", and the
    // project path, kept as strings so that a request is compared in one go.
    std::vector<std::vector<std::string>> reports;
    // Declared last and so destroyed first, while the fakes and the folder it was given are still
    // there.
    std::unique_ptr<MainLogic> logic;

    // The settings file must be there before Start, which reports a missing one; that extra
    // message would upset the tests that count messages.
    Commands() {
        seen = EntrySeen();
        inst.Write("data/Config.ini", "[DataBase]\nCylinder=0\nSphere=0\nFlange=0\n");
        writer = [this](int m, int style, bool cover, const char* path) {
            reports.push_back({std::to_string(m), std::to_string(style), cover ? "cover" : "-", path});
        };
    }
    // Starts the program on whatever the test has put into the folder so far, so the working copy,
    // the recent list and the settings must be written before this call. A second call acts as a
    // restart and destroys the earlier MainLogic: references to it, also those captured by an
    // onStore, must not be used any more.
    MainLogic& Started() {
        logic = std::make_unique<MainLogic>(ui, forms, AllFakeEntries(), writer);
        logic->Start();
        return *logic;
    }
    // A started program with a new project of one part of each list.
    MainLogic& WithNewProject() {
        Started().FileNew();
        // Entered straight into the records after FileNew, so the project counts as changed and a
        // later New, Open or Close asks whether to save it.
        EnterOneOfEach(logic->Records());
        desktop.messages.clear();
        return *logic;
    }
    // Writes a project below the temporary root and returns its full path. With the name
    // "tem/kq5.vdz" it plants a working copy, which the next Started() recovers.
    std::string Project(const char* name, int type = 0, const char* cyl = "圆筒1") {
        return WriteProject(inst.Path(name), type, cyl);
    }
    bool WorkingCopyThere() const { return fs::exists(inst.Path("tem/kq5.vdz")); }
};

// Items that need an open project; the tests expect the whole group disabled without one and
// enabled once a project is recovered.
const char* const ProjectCommands[] = {"Input", "Run", "N15", "FileSaveItem", "FileSaveAsItem",
                                       "ToolButton3", "ToolButton4", "ToolButton5"};

}  // namespace

TEST_F(Commands, StartWithoutWorkingCopyLeavesProjectCommandsDisabled) {
    inst.Write("data/fntarn", "/p/a.vdz\n/p/b.vdz\r\n/p/c.vdz\n/p/d.vdz\n/p/e.vdz\n/p/f.vdz\n");
    MainLogic& m = Started();
    EXPECT_EQ(m.Caption(), "压力容器分析设计（公式法）");
    EXPECT_EQ(m.StatusText(), "帮助请按F1");
    // Without a file of its own the project name is the working copy's path relative to BIN, while
    // WorkingProjectPath gives the same file as an absolute path, the form in which the library
    // entries receive it.
    EXPECT_EQ(m.ProjectFileName(), "../tem/kq5.vdz");
    EXPECT_EQ(m.WorkingProjectPath(), (inst.root.path / "tem/kq5.vdz").string());
    EXPECT_FALSE(m.ProjectOpen());
    for (const char* item : ProjectCommands) EXPECT_FALSE(m.IsEnabled(item)) << item;
    for (const char* item : {"FileNewItem", "FileOpenItem", "B1", "N4", "TARN1"}) EXPECT_TRUE(m.IsEnabled(item));
    for (const char* item : {"D5", "T6", "Q6"}) EXPECT_FALSE(m.IsEnabled(item));
    // six lines in the list: four entries, the second with its "\r" removed
    ASSERT_EQ(m.Recent().Count(), 4);
    EXPECT_EQ(m.Recent().Entry(1), "/p/b.vdz");
    EXPECT_EQ(m.Recent().Entry(3), "/p/d.vdz");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Commands, RecentListStopsAtALongLineAndListsAFileOnce) {
    // The second and fourth lines name files already listed, so the first spelling of each stays.
    // The line of "/" and 98 letters, 99 characters in all, ends the reading, and c.vdz after it
    // is not listed: two entries remain.
    inst.Write("data/fntarn", "/p/a.vdz\n/p/./a.vdz\n/p/q/../b.vdz\n/p/b.vdz\n/" + std::string(98, 'x') +
                                  "\n/p/c.vdz\n");
    MainLogic& m = Started();
    ASSERT_EQ(m.Recent().Count(), 2);
    EXPECT_EQ(m.Recent().Entry(0), "/p/a.vdz");
    EXPECT_EQ(m.Recent().Entry(1), "/p/q/../b.vdz");
}

// A working copy found at start is taken as a project that was left unsaved: it is loaded and
// opened without a name, so the first Save has to ask for one.
TEST_F(Commands, StartWithWorkingCopyRecoversIt) {
    Project("tem/kq5.vdz", 2, "留下的圆筒");
    MainLogic& m = Started();
    EXPECT_EQ(m.Caption(), "分析设计 未命名");
    EXPECT_EQ(CylinderName(m), "留下的圆筒");
    for (const char* item : ProjectCommands) EXPECT_TRUE(m.IsEnabled(item)) << item;
    // exchanger type 2: only the floating-head items of the three submenus
    for (const char* item : {"D5", "T6", "Q6", "TS2", "TS12", "TS22"}) EXPECT_TRUE(m.IsEnabled(item)) << item;
    // The last digit is the exchanger type, in the input (TS1 to TS4), run (TS11 to TS14) and
    // report (TS21 to TS24) menus alike. For type 2 just the items ending in 2 are enabled.
    for (const char* item : {"TS1", "TS3", "TS4", "TS11", "TS13", "TS14", "TS21", "TS23", "TS24"})
        EXPECT_FALSE(m.IsEnabled(item)) << item;
    // Save asks for a name; the chosen name gets the extension
    ui.saveAnswers.push_back((inst.root.path / "recovered").string());
    EXPECT_TRUE(m.FileSave());
    ASSERT_EQ(ui.saveKinds.size(), 1u);
    EXPECT_EQ(m.ProjectFileName(), (inst.root.path / "recovered.vdz").string());
    EXPECT_EQ(fs::file_size(inst.Path("recovered.vdz")), ProjectFileSize);
    // Once Save has put the project under a name the working copy is removed, so the next start
    // has nothing to recover. Save As, tested further down, leaves it in place.
    EXPECT_FALSE(WorkingCopyThere());
}

TEST_F(Commands, UnreadableWorkingCopyIsReportedAndNoProjectIsOpen) {
    inst.Write("tem/kq5.vdz", "short");
    MainLogic& m = Started();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_FALSE(m.ProjectOpen());
    // The damaged copy is reported but left on disk; the program does not delete what it could not
    // read.
    EXPECT_TRUE(WorkingCopyThere());
}

// The open and save dialogs start in the open project's folder, else in that of the last project
// file used whose folder is still there, else at home; never in BIN.
TEST_F(Commands, FileDialogsStartInTheProjectFolderThenTheLastFileUsedThenHome) {
    const std::string home = "/home/engineer";
    for (const char* folder : {"p1", "p2", "p3"}) fs::create_directories(inst.Path(folder));
    // The folder "gone" is not created, so the first entry of the recent list has to be passed
    // over when a start folder is looked for.
    const std::string gone = inst.Path("gone/x.vdz").string(), a = inst.Path("p1/a.vdz").string();
    EXPECT_EQ(Started().DialogFolder(home), home);  // no project, no recent file

    inst.Write("data/fntarn", gbk::FromUtf8(gone + "\n" + a + "\n"));
    MainLogic& m = Started();
    EXPECT_EQ(m.DialogFolder(home), inst.Path("p1").string());  // the first entry's folder is gone
    const std::string b = Project("p2/b.vdz");
    ui.openAnswers = {b};
    m.FileOpen();
    EXPECT_EQ(m.DialogFolder(home), inst.Path("p2").string());
    ui.saveAnswers = {inst.Path("p3/c.vdz").string()};
    m.FileSaveAs();
    EXPECT_EQ(m.DialogFolder(home), inst.Path("p3").string());
    desktop.answers = {Answer::No};
    m.FileNew();  // no file of its own: the last file opened
    // p2 and not p3, because Save As makes no entry in the recent list; the opened b is still its
    // first entry.
    EXPECT_EQ(m.DialogFolder(home), inst.Path("p2").string());
}

TEST_F(Commands, RecentEntriesNameAFileOnceAndTheOldestDrops) {
    std::string a = Project("a.vdz"), b = Project("b.vdz"), c = Project("c.vdz"), d = Project("d.vdz"),
                e = Project("e.vdz", 0, "第五个");
    // The system walks through "sub" when it opens "sub/../b.vdz", so the folder must exist
    // although no file lies in it.
    fs::create_directories(inst.Path("sub"));
    MainLogic& m = Started();
    ui.openAnswers = {a, b};
    m.FileOpen();
    m.FileOpen();
    m.OpenRecent(1);  // a moves up: a, b
    ASSERT_EQ(m.Recent().Count(), 2);
    EXPECT_EQ(m.Recent().Entry(0), a);
    EXPECT_EQ(m.Recent().Entry(1), b);
    EXPECT_EQ(m.ProjectFileName(), a);
    // b under another spelling of its path is still b
    const std::string b2 = (inst.root.path / "sub/../b.vdz").string();
    ui.openAnswers = {c, b2, d};
    m.FileOpen();  // c, a, b
    m.FileOpen();  // b, c, a
    ASSERT_EQ(m.Recent().Count(), 3);
    // The spelling used last replaces the older one. This agrees with the list read at start,
    // where the first and so most recent spelling wins.
    EXPECT_EQ(m.Recent().Entry(0), b2);
    EXPECT_EQ(m.Recent().Entry(2), a);
    m.FileOpen();  // d, b, c, a
    ui.openAnswers = {e};
    m.FileOpen();  // e, d, b, c: the oldest a dropped
    ASSERT_EQ(m.Recent().Count(), 4);
    EXPECT_EQ(m.Recent().Entry(0), e);
    EXPECT_EQ(m.Recent().Entry(3), c);
    EXPECT_EQ(m.Caption(), "分析设计 " + e);
    EXPECT_EQ(CylinderName(m), "第五个");
    EXPECT_TRUE(desktop.messages.empty());  // no project was changed: nothing asked
    // written at shut-down, most recent first
    EXPECT_TRUE(m.Close());
    EXPECT_EQ(inst.Read("data/fntarn"), e + "\n" + d + "\n" + b2 + "\n" + c + "\n");
}

TEST_F(Commands, RecentEntryOfTheOpenFileReloadsItAskingOnlyForChanges) {
    std::string a = Project("a.vdz", 0, "旧名"), b = Project("b.vdz");
    MainLogic& m = Started();
    ui.openAnswers = {b, a};
    m.FileOpen();
    m.FileOpen();  // entries a, b
    forms.CreateForm(FormKind::Cylinder);
    // The list is a, b and a is open, so entry 0 means a reload of the same file. With nothing
    // changed the forms can stay, for they hold no edit that a later store could write over the
    // records just read.
    m.OpenRecent(0);  // unchanged: read again, no question, the open form stays
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(forms.forms.size(), 1u);
    EXPECT_EQ(m.Recent().Count(), 2);
    // the form holds an edit: asked; Cancel keeps it, No reads the file again
    forms.forms[0]->onStore = [&m] { gbk::SetField(m.Records().Cylinder[0]->Name, "改名"); };
    desktop.answers = {Answer::Cancel};
    m.OpenRecent(0);
    ASSERT_EQ(desktop.messages.size(), 1u);
    // The open forms are stored before the question is put, because their contents decide whether
    // it is needed. Cancel therefore finds the edit already in the records and leaves it there.
    EXPECT_EQ(CylinderName(m), "改名");
    EXPECT_EQ(forms.forms.size(), 1u);
    desktop.answers = {Answer::No};
    m.OpenRecent(0);
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(CylinderName(m), "旧名");
    EXPECT_TRUE(forms.forms.empty());  // closed, so that they do not store the edit again
    EXPECT_EQ(m.ProjectFileName(), a);
}

TEST_F(Commands, RecentEntryWhoseFileIsGoneOrBrokenChangesNothing) {
    std::string a = Project("a.vdz", 0, "甲"), b = Project("b.vdz");
    MainLogic& m = Started();
    desktop.answers = {Answer::No, Answer::No};
    ui.openAnswers = {b, a};
    m.FileOpen();
    m.FileOpen();  // entries a, b
    fs::remove(b);
    desktop.messages.clear();
    m.OpenRecent(1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "错误");
    EXPECT_EQ(desktop.messages[0].text, "不能打开所指定的文件，请检查文件是否存在");
    EXPECT_EQ(m.Recent().Count(), 2);
    // a file too short to be a project: reported, the open project keeps its name and its edits
    inst.Write("b.vdz", "short");
    // An edit made straight in the records marks the project as changed, so the save question
    // comes before the read. The file then turns out to be unreadable, and the answer No must not
    // have cost the user the edit.
    gbk::SetField(m.Records().Cylinder[0]->Name, "甲改");
    desktop.messages.clear();
    desktop.answers = {Answer::No};
    m.OpenRecent(1);
    EXPECT_EQ(desktop.messages.size(), 2u);  // the save question, then the read error
    EXPECT_EQ(m.ProjectFileName(), a);
    EXPECT_EQ(CylinderName(m), "甲改");
    EXPECT_EQ(m.Recent().Count(), 2);
}

// The extension is compared without regard to case, so "vessel.VDZ" is kept as typed. Another
// extension is not replaced but extended: "vessel.dat" becomes "vessel.dat.vdz".
TEST_F(Commands, SaveAppliesTheExtensionRule) {
    struct Case { const char* chosen; const char* written; } cases[] = {
        {"vessel", "vessel.vdz"}, {"vessel.VDZ", "vessel.VDZ"}, {"vessel.dat", "vessel.dat.vdz"}};
    for (const auto& c : cases) {
        MainLogic& m = WithNewProject();
        ui.saveAnswers = {(inst.root.path / c.chosen).string()};
        EXPECT_TRUE(m.FileSave()) << c.chosen;
        EXPECT_EQ(m.ProjectFileName(), (inst.root.path / c.written).string());
        EXPECT_EQ(fs::file_size(inst.Path(c.written)), ProjectFileSize) << c.written;
        EXPECT_EQ(m.Caption(), "分析设计 " + m.ProjectFileName());
        // the second save writes without a dialog
        size_t asked = ui.saveKinds.size();
        EXPECT_TRUE(m.FileSave());
        EXPECT_EQ(ui.saveKinds.size(), asked);
    }
}

TEST_F(Commands, SaveAsAsksBeforeReplacingTheFileItWrites) {
    MainLogic& m = WithNewProject();
    inst.Write("old.vdz", "keep me");
    ui.saveAnswers = {(inst.root.path / "old").string()};  // becomes old.vdz, which exists
    desktop.answers = {Answer::No};
    // The check for an existing file is made on the name with its extension added. The user chose
    // "old", which does not exist, so a check of the chosen name alone would replace old.vdz
    // without asking.
    m.FileSaveAs();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "确认另存为");
    EXPECT_EQ(desktop.messages[0].text, "文件已存在，是否替换？");
    EXPECT_EQ(inst.Read("old.vdz"), "keep me");
    EXPECT_EQ(m.ProjectFileName(), "../tem/kq5.vdz");
    // Yes replaces it; the working copy stays and the recent list is not changed
    inst.Write("tem/kq5.vdz", "working copy");
    ui.saveAnswers = {(inst.root.path / "old").string()};
    desktop.answers = {Answer::Yes};
    m.FileSaveAs();
    EXPECT_EQ(fs::file_size(inst.Path("old.vdz")), ProjectFileSize);
    EXPECT_EQ(m.ProjectFileName(), (inst.root.path / "old.vdz").string());
    EXPECT_TRUE(WorkingCopyThere());
    EXPECT_EQ(m.Recent().Count(), 0);
    ASSERT_FALSE(ui.saveKinds.empty());
    EXPECT_EQ(ui.saveKinds.back(), CommandUi::SaveKind::SaveAs);
}

TEST_F(Commands, ACancelledOpenDialogLeavesTheProjectAsItWas) {
    Project("tem/kq5.vdz", 1);
    MainLogic& m = Started();
    forms.CreateForm(FormKind::Cylinder);
    // The form holds a second cylinder that is not in the records yet. It must arrive there
    // although the open dialog is cancelled afterwards, hence the count of two below.
    forms.forms[0]->onStore = [&m] { gbk::SetField(m.Records().Cylinder[1]->Name, "圆筒2"); };
    desktop.answers = {Answer::No};
    m.FileOpen();  // the dialog is cancelled: no answer queued
    EXPECT_EQ(ui.openAsked, 1);
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(forms.forms.size(), 1u);
    // The answer No deletes the working copy only when the command is carried through. Here the
    // dialog was cancelled after it, and the project still needs its copy.
    EXPECT_TRUE(WorkingCopyThere());
    EXPECT_EQ(m.Caption(), "分析设计 未命名");
    EXPECT_EQ(m.Records().UsedCylinderCount(), 2);  // the recovered cylinder and the form's
    for (const char* item : ProjectCommands) EXPECT_TRUE(m.IsEnabled(item)) << item;
    EXPECT_TRUE(m.IsEnabled("TS11"));
    EXPECT_EQ(m.Recent().Count(), 0);
    // with no project open a cancelled dialog opens none
    desktop.answers = {Answer::No};
    // Closing removes the working copy, without which the restart below would recover the project
    // instead of beginning with none.
    EXPECT_TRUE(m.Close());
    MainLogic& again = Started();
    again.FileOpen();
    EXPECT_FALSE(again.ProjectOpen());
    EXPECT_EQ(again.Caption(), "压力容器分析设计（公式法）");
}

TEST_F(Commands, NewAsksToSaveAndNoDeletesTheWorkingCopy) {
    Project("tem/kq5.vdz", 3);
    MainLogic& m = Started();
    desktop.answers = {Answer::No};
    m.FileNew();
    // Nothing was edited since the start, yet the question comes: a recovered project counts as
    // unsaved from the beginning, because no named file holds it.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "文件保存");
    EXPECT_EQ(desktop.messages[0].text, "是否保存当前文件？");
    EXPECT_EQ(desktop.messages[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(m.Caption(), "分析设计 未命名");
    EXPECT_FALSE(WorkingCopyThere());
    EXPECT_EQ(m.Records().UsedCylinderCount(), 0);
    for (const char* item : {"D5", "T6", "Q6"}) EXPECT_FALSE(m.IsEnabled(item));
}

// Cancel, and Yes whose save dialog is cancelled, leave everything as it was: records, forms,
// working copy, results, recent files.
TEST_F(Commands, CancellingTheSaveQuestionKeepsEverything) {
    std::string other = Project("other.vdz", 0, "另一个");
    // Each run returns true when the program stays open. Close returns true when it may end, so
    // the exit command negates it.
    struct Command { const char* what; std::function<bool(MainLogic&)> run; } commands[] = {
        {"new", [](MainLogic& m) { m.FileNew(); return true; }},
        {"open", [this, other](MainLogic& m) { ui.openAnswers = {other}; m.FileOpen(); return true; }},
        {"recent entry", [](MainLogic& m) { m.OpenRecent(0); return true; }},
        {"exit", [](MainLogic& m) { return !m.Close(); }},  // the window stays open
    };
    // Four commands with two answers give eight passes. Each writes the working copy, the recent
    // list and a result file again before Started(), so that no pass depends on what the one
    // before it left.
    for (const Command& c : commands) {
        for (Answer answer : {Answer::Cancel, Answer::Yes}) {
            const std::string what = std::string(c.what) + (answer == Answer::Yes ? ", save cancelled" : ", cancel");
            Project("tem/kq5.vdz", 0, "未存");
            inst.Write("data/fntarn", other + "\n");
            inst.Write("tem/kq5.m01", "0 a.rtf\n");
            forms.forms.clear();
            MainLogic& m = Started();
            forms.CreateForm(FormKind::Cylinder);
            forms.forms[0]->onStore = [&m] { gbk::SetField(m.Records().Cylinder[1]->Name, "表中"); };
            desktop.messages.clear();
            desktop.answers = {answer};
            ui.openAsked = 0;
            ui.saveKinds.clear();
            // Written after Start has read the list. The command under test must leave this text
            // alone, which shows that a cancelled exit does not write the list either.
            inst.Write("data/fntarn", "untouched");
            EXPECT_TRUE(c.run(m)) << what;
            ASSERT_EQ(desktop.messages.size(), 1u) << what;
            // The project has no name, so Yes leads to the save dialog. No answer is queued for
            // it, which counts as cancelled and must stop the command just as Cancel does.
            EXPECT_EQ(ui.saveKinds.size(), answer == Answer::Yes ? 1u : 0u) << what;
            // An answer for the open dialog is queued in the "open" pass, so a zero here means
            // that the dialog was not reached.
            EXPECT_EQ(ui.openAsked, 0) << what;
            EXPECT_EQ(CylinderName(m), "未存") << what;
            EXPECT_EQ(gbk::GetField(m.Records().Cylinder[1]->Name), "表中") << what;
            EXPECT_EQ(forms.forms.size(), 1u) << what;
            EXPECT_EQ(m.Caption(), "分析设计 未命名") << what;
            EXPECT_EQ(m.ProjectFileName(), "../tem/kq5.vdz") << what;
            EXPECT_TRUE(WorkingCopyThere()) << what;
            EXPECT_TRUE(fs::exists(inst.Path("tem/kq5.m01"))) << what;
            EXPECT_EQ(inst.Read("data/fntarn"), "untouched") << what;
            EXPECT_EQ(m.Recent().Count(), 1) << what;
        }
    }
}

// An untouched new project, one just saved and one just opened are given up without a question;
// what an open form holds counts as a change.
TEST_F(Commands, TheSaveQuestionIsAskedOnlyForAChangedProject) {
    std::string a = Project("a.vdz", 0, "甲"), b = Project("b.vdz", 0, "乙");
    // Three ways to an unchanged project, crossed with four commands that give it up and with an
    // edit held in a form or none: 24 passes. A question is expected in the twelve edited ones.
    struct State { const char* what; std::function<void(MainLogic&)> make; } states[] = {
        {"new", [](MainLogic& m) { m.FileNew(); }},
        {"saved", [this](MainLogic& m) {
             m.FileNew();
             gbk::SetField(m.Records().Cylinder[0]->Name, "新存");
             ui.saveAnswers = {inst.Path("saved.vdz").string()};
             EXPECT_TRUE(m.FileSave());
         }},
        {"opened", [this, a](MainLogic& m) { ui.openAnswers = {a}; m.FileOpen(); }},
    };
    struct Command { const char* what; std::function<void(MainLogic&)> run; } commands[] = {
        {"new", [](MainLogic& m) { m.FileNew(); }},
        {"open", [this, b](MainLogic& m) { ui.openAnswers = {b}; m.FileOpen(); }},
        {"recent entry", [](MainLogic& m) { m.OpenRecent(m.Recent().Count() - 1); }},
        {"exit", [](MainLogic& m) { EXPECT_TRUE(m.Close()); }},
    };
    for (const State& st : states) {
        for (const Command& c : commands) {
            for (bool edited : {false, true}) {
                const std::string what = std::string(st.what) + ", " + c.what + (edited ? ", edited in a form" : "");
                // Puts b alone into the list for every pass, so that the last entry, which the
                // "recent entry" command opens, is b and not the project already open.
                inst.Write("data/fntarn", b + "\n");
                MainLogic& m = Started();
                st.make(m);
                forms.CreateForm(FormKind::Cylinder);
                // Raises the pressure whenever the form is stored, so the records differ from the
                // saved state as soon as the command collects the forms, and not before.
                if (edited) forms.forms[0]->onStore = [&m] { m.Records().General[0]->DesignPressure += 1; };
                desktop.messages.clear();
                desktop.answers = {Answer::No};
                c.run(m);
                EXPECT_EQ(desktop.messages.size(), edited ? 1u : 0u) << what;
                desktop.answers.clear();
                // The onStore of these forms refers to this pass's MainLogic, which the next
                // Started() destroys. A form left over would be stored again and write through a
                // dead reference.
                forms.forms.clear();
            }
        }
    }
}

// Yes on a project with a name writes to its file without a dialog. The file is read back to show
// that the form was stored before the save, not merely before the question.
TEST_F(Commands, OpenOfANamedProjectSavesWhatTheFormsHoldOnYes) {
    std::string a = Project("a.vdz"), b = Project("b.vdz", 0, "乙");
    MainLogic& m = Started();
    ui.openAnswers = {a};
    m.FileOpen();
    forms.CreateForm(FormKind::Cylinder);
    forms.forms[0]->activePage = 2;
    forms.forms[0]->onStore = [&m] { gbk::SetField(m.Records().Cylinder[0]->Name, "改过"); };
    desktop.answers = {Answer::Yes};
    ui.openAnswers = {b};
    m.FileOpen();
    ASSERT_EQ(desktop.messages.size(), 1u);
    DataPackage back;
    ASSERT_TRUE(ReadProjectFile(back, a).Ok);
    EXPECT_EQ(gbk::GetField(back.Cylinder[0]->Name), "改过");
    ASSERT_FALSE(forms.stored.empty());
    EXPECT_EQ(forms.stored[0], 2);
    EXPECT_TRUE(forms.forms.empty());
    EXPECT_EQ(CylinderName(m), "乙");
}

TEST_F(Commands, CollectFormInputsCountsTubesheetPagesFromOne) {
    MainLogic& m = WithNewProject();
    forms.CreateForm(FormKind::Cylinder);
    forms.CreateForm(FormKind::FixedSheet);
    forms.forms.push_back(std::make_unique<FakeForm>("别的窗口", &forms.stored));
    forms.forms[0]->activePage = 1;
    forms.forms[1]->activePage = 1;
    // Both known forms stand on page 1. The tubesheet form is stored as page 2, since its pages
    // are counted from one, and the cylinder form as page 1; going from the last form to the first
    // gives {2, 1}.
    m.CollectFormInputs();
    EXPECT_EQ(forms.stored, (std::vector<int>{2, 1}));  // last form first; the stranger is skipped
}

TEST_F(Commands, OpeningAFormTwiceBringsTheFirstToTheFront) {
    MainLogic& m = WithNewProject();
    m.OpenInputForm(FormKind::Cylinder);
    m.OpenInputForm(FormKind::Cylinder);
    EXPECT_EQ(forms.forms.size(), 1u);
    ASSERT_EQ(forms.broughtToFront.size(), 1u);
    EXPECT_EQ(forms.broughtToFront[0], forms.forms[0].get());
}

TEST_F(Commands, SettingsAreCopiedIntoAllTenSlotsBeforeARun) {
    inst.Write("data/config.ini", "");  // another spelling on disk is not the settings file
    fs::remove(inst.Path("data/config.ini"));
    // The section and key differ in case from the names the program writes and have blanks around
    // them; they must be found all the same.
    inst.Write("data/Config.ini", "[database]\n cylinder = 1 \nSphere=1\nFlange=0\n");
    MainLogic& m = WithNewProject();
    m.Run(1);
    EXPECT_EQ(seen.cylinderChoice, std::vector<int32_t>(10, 1));
    m.Run(2);
    EXPECT_EQ(seen.headChoice, std::vector<int32_t>(10, 1));
    m.Run(4);
    // The flange choice in the file is one lower than the number the library takes, so 0 arrives
    // as 1. The cylinder and sphere choices are passed on as they are.
    EXPECT_EQ(seen.flangeMethod, std::vector<int32_t>(10, 1));  // "Flange" 0 + 1
    EXPECT_EQ(seen.path, m.WorkingProjectPath());
    EXPECT_TRUE(seen.workingCopyThere);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Commands, MissingSettingsFileIsReportedAndRunsUseTheDefaults) {
    fs::remove(inst.Path("data/Config.ini"));
    MainLogic& m = Started();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "读取配置文件Config.ini失败！");
    m.FileNew();
    EnterOneOfEach(m.Records());
    m.Run(1);
    m.Run(4);
    // The settings stay at 0 when the file is missing: the cylinder slots receive 0 and the flange
    // slots 0 + 1 = 1.
    EXPECT_EQ(seen.cylinderChoice, std::vector<int32_t>(10, 0));
    EXPECT_EQ(seen.flangeMethod, std::vector<int32_t>(10, 1));
    EXPECT_EQ(desktop.messages.size(), 3u);  // start-up, and before each of the two runs
}

TEST_F(Commands, SettingsValuesAreReadInOrderUntilOneFails) {
    inst.Write("data/Config.ini", "[DataBase]\nCylinder=1\nSphere=x\nFlange=1\n");
    // Cylinder, Sphere and Flange are read in that order and reading ends at the first bad value.
    // "x" stops it at Sphere: Cylinder has its 1 already, while Flange keeps its default 0
    // although the file says 1.
    ProgramSettings s;
    EXPECT_FALSE(LoadSettings(s));
    EXPECT_EQ(s.CylinderFormula, 1);
    EXPECT_EQ(s.SphereFormula, 0);
    EXPECT_EQ(s.FlangeMethod, 0);
    inst.Write("data/Config.ini", "[DataBase]\nCylinder=5\nSphere=1\nFlange=1\n");
    EXPECT_FALSE(LoadSettings(s));  // only 0 and 1 are choices
    // The 5 is rejected before it is stored, so the 1 from the first load is still there.
    EXPECT_EQ(s.CylinderFormula, 1);
}

TEST_F(Commands, WritingSettingsKeepsTheRestOfTheFile) {
    inst.Write("data/Config.ini", "[Other]\nCylinder=9\n\n[DataBase]\r\nSphere=0\r\n");
    ProgramSettings s{1, 1, 0};
    ASSERT_TRUE(WriteSettings(s));
    std::string text = inst.Read("data/Config.ini");
    // The Sphere line is changed where it stands, the two missing keys are added behind it and the
    // "\r" is dropped. The Cylinder line of the other section must keep its 9.
    EXPECT_EQ(text, "[Other]\nCylinder=9\n\n[DataBase]\nSphere=1\nCylinder=1\nFlange=0\n");
    // The cylinder and flange values begin opposite to those written, so they match below only if
    // LoadSettings has really read them.
    ProgramSettings back{0, 0, 1};
    EXPECT_TRUE(LoadSettings(back));
    EXPECT_EQ(back.CylinderFormula, 1);
    EXPECT_EQ(back.FlangeMethod, 0);
}

TEST_F(Commands, SettingsThatCannotBeWrittenAreReported) {
    fs::remove(inst.Path("data/Config.ini"));
    // A folder of that name cannot be opened as a file for writing, whatever rights the test runs
    // with.
    fs::create_directories(inst.Path("data/Config.ini"));  // a folder in its place
    EXPECT_FALSE(WriteSettings(ProgramSettings{}));
    ASSERT_FALSE(desktop.messages.empty());
    EXPECT_EQ(desktop.messages.back().text, "写入配置文件Config.ini失败！");
}

TEST_F(Commands, ViewerRequestNamesTheRealListing) {
    inst.Write("BIN/preview", "");
    MainLogic& m = WithNewProject();
    seen.writesListing = false;  // the listings are the test's own
    inst.Write("tem/M03", "listing in another case");
    seen.result = 3;
    m.Run(3);
    // The request has two lines, the window title and the listing's path relative to BIN. The path
    // must carry the spelling found on disk, M03, because on a case-sensitive file system the
    // viewer would not find m03.
    EXPECT_EQ(inst.Read("tem/display"), "计算结果\n../tem/M03");
    ASSERT_EQ(desktop.starts.size(), 1u);
    EXPECT_EQ(desktop.starts[0].program, (inst.root.path / "BIN/preview").string());
    EXPECT_TRUE(desktop.starts[0].args.empty());
    fs::remove(inst.Path("tem/M03"));
    inst.Write("tem/m01", "");
    seen.result = 0;
    m.Run(1);
    EXPECT_EQ(inst.Read("tem/display"), "计算结果\n../tem/m01");
}

// For modules 1 and 2 a negative result means that there is nothing to show. Modules 3, 4 and 6
// open the viewer even then. The busy cursor is begun and ended in all seven runs, also in the two
// without a viewer.
TEST_F(Commands, ViewerPolicyFollowsTheModule) {
    MainLogic& m = WithNewProject();
    struct Case { int module, result; bool viewer; } cases[] = {
        {1, -1, false}, {1, 0, true}, {2, -1, false}, {2, 1, true}, {3, -1, true}, {4, -5, true}, {6, -1, true}};
    for (const auto& c : cases) {
        desktop.starts.clear();
        seen.result = c.result;
        m.Run(c.module);
        EXPECT_EQ(desktop.starts.size(), c.viewer ? 1u : 0u) << c.module << " " << c.result;
    }
    EXPECT_EQ(ui.busyBegun, 7);
    EXPECT_EQ(ui.busyEnded, 7);
}

TEST_F(Commands, AnEntryThatLeavesNoListingIsReportedInPlaceOfTheViewer) {
    MainLogic& m = WithNewProject();
    seen.writesListing = false;
    for (int module : {1, 3, 6}) {
        desktop.messages.clear();
        m.Run(module);
        ASSERT_EQ(desktop.messages.size(), 1u) << module;
        EXPECT_EQ(desktop.messages[0].text, "计算没有写出计算结果文件 " + resultfile::ListingPath(module) +
                                                "，没有可显示的计算结果。");
    }
    EXPECT_TRUE(desktop.starts.empty());
    // The entries were called and returned 0, so it is the missing file, and not a failed
    // calculation, that keeps the viewer shut.
    EXPECT_EQ(seen.calls, 3);
}

TEST_F(Commands, AThrowingEntryIsReportedAndTheCursorComesBack) {
    MainLogic& m = WithNewProject();
    seen.toThrow = EntrySeen::Throw::General;
    m.Run(3);
    seen.toThrow = EntrySeen::Throw::Other;
    m.Run(1);
    EXPECT_EQ(ui.busyBegun, 2);
    EXPECT_EQ(ui.busyEnded, 2);
    // Both entries had written their listings before they threw, so the viewer stays shut because
    // of the exception.
    EXPECT_TRUE(desktop.starts.empty());
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].caption, "出错信息");
    EXPECT_EQ(desktop.messages[0].text, "壳体数据错误，计算终止!");
    // An int carries no text, so the general wording takes the place that the exception's own
    // message has in the first case.
    EXPECT_EQ(desktop.messages[1].text, "未知错误，计算终止!");
}

TEST_F(Commands, ModulesWithoutAnEntryHaveTheirItemsDisabled) {
    // Module 6 alone is bound, and to FakeEntry directly, since no run here needs a listing.
    logic = std::make_unique<MainLogic>(ui, forms, std::vector<ModuleEntryBinding>{{6, &FakeEntry}});
    logic->Start();
    logic->FileNew();
    for (const char* item : {"T1", "T2", "T3", "T4", "TS11", "TS12", "TS13", "Q1", "TS21"})
        EXPECT_FALSE(logic->IsEnabled(item)) << item;
    logic->Run(1);
    EXPECT_EQ(seen.calls, 0);
    // the fixed tubesheet run and its report are there
    Project("x.vdz", 4);
    ui.openAnswers = {inst.Path("x.vdz").string()};
    desktop.answers = {Answer::No};
    logic->FileOpen();
    // The file has exchanger type 4, whose run belongs to module 6. An item needs both the right
    // type and a bound entry: TS14 and TS24 have them, TS21 has neither.
    EXPECT_TRUE(logic->IsEnabled("TS14"));
    EXPECT_TRUE(logic->IsEnabled("TS24"));
    EXPECT_FALSE(logic->IsEnabled("TS21"));
}

TEST_F(Commands, ReportRequestsFollowTheOptionsDialog) {
    MainLogic& m = WithNewProject();
    m.Report(1);  // cancelled: style 0
    EXPECT_TRUE(reports.empty());
    ui.reportOptions = {1, true};
    m.Report(4);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (std::vector<std::string>{"4", "1", "cover", m.WorkingProjectPath()}));
    EXPECT_EQ(seen.calls, 0);  // no calculation is run first
}

TEST_F(Commands, CloseWithAnUnnamedProjectAndACancelledSaveStaysOpen) {
    Project("tem/kq5.vdz", 0);
    inst.Write("tem/kq5.m01", "0 a.rtf\n");
    MainLogic& m = Started();
    // The save dialog that follows Yes has no queued answer and is cancelled; Close must then
    // return false and leave the working copy and the results.
    desktop.answers = {Answer::Yes};
    EXPECT_FALSE(m.Close());
    EXPECT_TRUE(WorkingCopyThere());
    EXPECT_TRUE(fs::exists(inst.Path("tem/kq5.m01")));
}

TEST_F(Commands, CloseWithNoLeavesTheProjectFileAndCleansUp) {
    std::string a = Project("a.vdz", 0, "原样");
    MainLogic& m = Started();
    ui.openAnswers = {a};
    m.FileOpen();
    gbk::SetField(m.Records().Cylinder[0]->Name, "改了");
    m.Run(1);  // leaves the working copy
    inst.Write("tem/kq5.m01", "0 a.rtf\n");
    inst.Write("tem/kq5.x01", "2\n");
    inst.Write("tem/title", "计算结果\n");
    desktop.messages.clear();
    desktop.answers = {Answer::No};
    EXPECT_TRUE(m.Close());
    EXPECT_EQ(desktop.messages.size(), 1u);  // asked once
    DataPackage back;
    ASSERT_TRUE(ReadProjectFile(back, a).Ok);
    EXPECT_EQ(gbk::GetField(back.Cylinder[0]->Name), "原样");
    EXPECT_FALSE(WorkingCopyThere());
    EXPECT_FALSE(fs::exists(inst.Path("tem/kq5.m01")));
    EXPECT_FALSE(fs::exists(inst.Path("tem/kq5.x01")));
    // The title file stands for a viewer window that is open, and removing it is the request to
    // close that window.
    EXPECT_FALSE(fs::exists(inst.Path("tem/title")));  // the viewer is asked to close
    EXPECT_EQ(inst.Read("data/fntarn"), a + "\n");
}

TEST_F(Commands, CloseWithYesSavesANamedProject) {
    std::string a = Project("a.vdz");
    MainLogic& m = Started();
    ui.openAnswers = {a};
    m.FileOpen();
    gbk::SetField(m.Records().Cylinder[0]->Name, "存了");
    inst.Write("tem/title", "   ");  // no title: nothing to close
    desktop.answers = {Answer::Yes};
    EXPECT_TRUE(m.Close());
    DataPackage back;
    ASSERT_TRUE(ReadProjectFile(back, a).Ok);
    EXPECT_EQ(gbk::GetField(back.Cylinder[0]->Name), "存了");
    // A file with nothing but blanks names no window, so it is left as it is.
    EXPECT_TRUE(fs::exists(inst.Path("tem/title")));
}

TEST_F(Commands, SettingsDialogOpensWithTheFileChoices) {
    inst.Write("data/Config.ini", "[DataBase]\nCylinder=1\nSphere=0\nFlange=1\n");
    MainLogic& m = Started();
    m.OpenSettings();
    ASSERT_TRUE(ui.settingsShown.has_value());
    EXPECT_EQ(ui.settingsShown->CylinderFormula, 1);
    EXPECT_EQ(ui.settingsShown->SphereFormula, 0);
    EXPECT_EQ(ui.settingsShown->FlangeMethod, 1);
}

TEST_F(Commands, ManualIsOpenedFromTheDataFolder) {
    inst.Write(u8"data/KQ5-2024 使用说明.pdf", "%PDF");
    Started().OpenManual();
    ASSERT_EQ(desktop.opened.size(), 1u);
    // The file name on disk is UTF-8, while the desktop is handed the path in GBK, the encoding of
    // the program's texts.
    EXPECT_EQ(desktop.opened[0], gbk::FromUtf8((inst.root.path / u8"data/KQ5-2024 使用说明.pdf").string()));
}

TEST_F(Commands, MissingOrUnopenableManualIsNamedInAMessage) {
    std::string manual = gbk::FromUtf8((inst.root.path / u8"data/KQ5-2024 使用说明.pdf").string());
    MainLogic& m = Started();
    m.OpenManual();
    EXPECT_TRUE(desktop.opened.empty());  // no opener for a file that is not there
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "使用说明文件 " + manual + " 不存在。");

    inst.Write(u8"data/KQ5-2024 使用说明.pdf", "%PDF");
    const std::string unopened = "使用说明文件 " + manual + " 不能打开。\n（可能原因：没有能打开 PDF 文档的程序。）";
    desktop.openResult = false;  // no opener could be started
    m.OpenManual();
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, unopened);
    // the opener started and then found no program for the document
    desktop.openResult = true;
    m.OpenManual();
    // Both attempts left a watcher: index 0 belongs to the opener that did not start, index 1 to
    // the one that did. The test calls the second by hand to play the end of the opener, first
    // with code 0, which says nothing, then with 3, which reports the failure.
    ASSERT_EQ(desktop.openWatchers.size(), 2u);
    EXPECT_EQ(desktop.messages.size(), 2u);  // nothing until the opener has ended
    desktop.openWatchers[1](platform::ProgramOutcome{0, "", ""});
    EXPECT_EQ(desktop.messages.size(), 2u);
    desktop.openWatchers[1](platform::ProgramOutcome{3, "", ""});
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[2].text, unopened);
}

namespace {
// Every result file a run can leave in tem, written with a mark.
void WriteRunResults(const testsupport::TempInstallation& inst) {
    // The result paths are relative to BIN ("../tem/m01"), so putting "BIN/" in front of them
    // below the root leads to the tem folder.
    for (const std::string& f : resultfile::RunResultFiles()) inst.Write("BIN/" + f, "earlier run");
}
// Looks the same relative paths up as they stand, which works because the current directory is the
// installation's BIN while a test runs.
std::vector<std::string> RunResultsThere() {
    std::vector<std::string> there;
    for (const std::string& f : resultfile::RunResultFiles())
        if (fs::exists(f)) there.push_back(f);
    return there;
}
}  // namespace

TEST_F(Commands, NewAndOpenRemoveTheResultsOfThePreviousProject) {
    const size_t all = resultfile::RunResultFiles().size();
    // 24 files of the eight modules and 8 of the tube cases make 32. The number is fixed here so
    // that a change to the list of files shows up.
    ASSERT_EQ(all, 8u * 3 + 8);  // listing and sheets of eight modules; tube cases 25..27 and 30
    std::string a = Project("a.vdz", 0, "甲");
    MainLogic& m = Started();
    inst.Write("tem/M02", "another spelling of a listing");
    m.FileNew();
    EXPECT_FALSE(fs::exists(inst.Path("tem/M02")));

    // The order matters. The last two cases run the same command: the first leaves the new project
    // for a and clears the results, the second reloads a, which is then already open, and must
    // keep them.
    struct Case { const char* what; std::function<void()> command; bool removed; } cases[] = {
        {"open", [&] { ui.openAnswers = {a}; m.FileOpen(); }, true},
        {"open, file cannot be read", [&] { inst.Write("bad.vdz", "not a project"); ui.openAnswers = {inst.Path("bad.vdz").string()}; m.FileOpen(); }, false},
        {"open, dialog cancelled", [&] { m.FileOpen(); }, false},
        {"new", [&] { m.FileNew(); }, true},
        {"recent entry", [&] { m.OpenRecent(0); }, true},
        {"first recent entry of the open file: the same project", [&] { m.OpenRecent(0); }, false},
    };
    for (const Case& c : cases) {
        WriteRunResults(inst);
        inst.Write("tem/title", "计算结果\n");  // a viewer shows a listing
        desktop.answers = {Answer::No};
        c.command();
        EXPECT_EQ(RunResultsThere().size(), c.removed ? 0u : all) << c.what;
        EXPECT_EQ(fs::exists(inst.Path("tem/title")), !c.removed) << c.what;  // and is asked to close
    }
    WriteRunResults(inst);
    desktop.answers = {Answer::No};
    EXPECT_TRUE(m.Close());
    EXPECT_EQ(RunResultsThere(), std::vector<std::string>{});
}

TEST_F(Commands, AFileThatCannotBeReadLeavesTheOpenProjectOpen) {
    std::string a = Project("a.vdz", 2, "甲");
    inst.Write("notes.txt", "not a project");
    fs::create_directories(inst.Path("folder.vdz"));
    MainLogic& m = Started();
    ui.openAnswers = {a};
    m.FileOpen();
    // The working copy made here must outlive each failed open below, for it still belongs to the
    // project that stays open.
    m.Run(1);  // leaves the working copy
    ASSERT_TRUE(WorkingCopyThere());
    const std::string caption = m.Caption();
    struct Bad { const char* file; const char* why; } bads[] = {
        {"notes.txt", "项目文件不完整"}, {"folder.vdz", "不能打开项目文件"}, {"missing.vdz", "不能打开项目文件"}};
    for (const auto& [bad, why] : bads) {
        desktop.messages.clear();
        ui.openAnswers = {inst.Path(bad).string()};
        m.FileOpen();
        ASSERT_EQ(desktop.messages.size(), 1u) << bad;  // unchanged, not asked: why it was not read
        EXPECT_EQ(desktop.messages[0].caption, "错误") << bad;
        EXPECT_NE(desktop.messages[0].text.find(why), std::string::npos) << bad;
        EXPECT_EQ(m.ProjectFileName(), a) << bad;
        EXPECT_EQ(m.Caption(), caption) << bad;
        EXPECT_EQ(CylinderName(m), "甲") << bad;
        EXPECT_TRUE(m.ProjectOpen()) << bad;
        EXPECT_TRUE(m.IsEnabled("TS22")) << bad;  // the exchanger menus of the project stay
        EXPECT_TRUE(WorkingCopyThere()) << bad;
        // A file that could not be read does not enter the recent list, so a remains its one
        // entry.
        EXPECT_EQ(m.Recent().Count(), 1) << bad;
    }
    // with no project open a failed open leaves none open
    desktop.answers = {Answer::No};
    EXPECT_TRUE(m.Close());
    MainLogic& again = Started();
    ui.openAnswers = {inst.Path("notes.txt").string()};
    again.FileOpen();
    EXPECT_FALSE(again.ProjectOpen());
    EXPECT_EQ(again.Caption(), "压力容器分析设计（公式法）");
}

TEST_F(Commands, ARunWithNothingEnteredSaysSoAndCallsNoEntry) {
    inst.Write("BIN/preview", "");
    MainLogic& m = Started();
    m.FileNew();
    struct Case { int module; const char* text; } cases[] = {
        {1, "还没有输入圆筒，不能进行圆筒计算。\n请先在“数据输入 > 圆筒”中输入圆筒。"},
        {2, "还没有输入封头，不能进行封头计算。\n请先在“数据输入 > 封头”中输入封头。"},
        {3, "还没有输入接管，不能进行开孔补强计算。\n请先在“数据输入 > 开孔补强”中输入接管。"},
        {4, "还没有输入法兰，不能进行法兰计算。\n请先在“数据输入 > 法兰”中输入法兰。"},
    };
    for (const Case& c : cases) {
        desktop.messages.clear();
        // Written anew for each module, because the refused run before it has removed some of the
        // files. A refusal must take its own old results away, or they would pass for those of
        // parts that no longer exist.
        WriteRunResults(inst);  // an earlier run's results of parts since deleted
        m.Run(c.module);
        ASSERT_EQ(desktop.messages.size(), 1u) << c.module;
        EXPECT_EQ(desktop.messages[0].caption, "提示信息");
        EXPECT_EQ(desktop.messages[0].text, c.text);
        EXPECT_FALSE(fs::exists(resultfile::ListingPath(c.module))) << c.module;
        EXPECT_FALSE(fs::exists(resultfile::SheetPath(c.module))) << c.module;
        // The expression picks a neighbouring module, 1 to 2, 2 to 3, 3 to 4 and 4 to 1, whose
        // data sheet has to survive.
        EXPECT_TRUE(fs::exists(resultfile::SheetPath(c.module % 4 + 1))) << c.module;  // only its own go
    }
    EXPECT_EQ(seen.calls, 0);
    EXPECT_TRUE(desktop.starts.empty());
    // The check for entered parts comes before the cursor is changed, so a refused run does not
    // begin a busy state at all.
    EXPECT_EQ(ui.busyBegun, 0);
    // the tubesheet entries check their one record themselves
    m.Run(5);
    EXPECT_EQ(seen.calls, 1);
}

TEST_F(Commands, FixedTubesheetReportSaysTheCalculationIsNotPartOfTheProgram) {
    MainLogic& m = WithNewProject();
    ui.reportOptions = {1, false};
    m.Report(6);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "固定管板式热交换器管板的计算不属于本程序，没有计算结果，不能形成计算书。");
    // The refusal comes before the options dialog, although options that would be accepted are set
    // above.
    EXPECT_EQ(ui.reportAsked, 0);
    EXPECT_TRUE(reports.empty());
    // a library in its place that leaves data sheets gets its report
    inst.Write("tem/kq5.m06", "0 a.rtf\n");
    // An entry for module 6 is bound throughout this test. What decides is the data sheet file:
    // once it is there, the same command produces a report.
    m.Report(6);
    EXPECT_EQ(reports.size(), 1u);
}
