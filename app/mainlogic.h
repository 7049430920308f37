#pragma once
// The commands of the main window in plain C++: start-up and shut-down, the file commands, the
// recent files, the settings, the calculation runs, the report requests and the viewer hand-over.
// The Qt window only wires menus and dialogs to it; tests drive it without a display.
//
// Texts for the user are GBK; paths are file-system paths.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "datapackage.h"
#include "inputform.h"
#include "moduleruns.h"
#include "recentfiles.h"
#include "settingsfile.h"

struct ReportOptions {
    int Style = 0;  // ReportStyle: 0 cancelled, 1 formal Chinese, 2 English, 3 concise Chinese
    bool WithCover = false;
};

// Builds the report of a module from its data sheets (the shared library's WriteResult).
using ReportWriter = std::function<void(int module, int style, bool withCover, const char* projectPath)>;
// The shared library's report builder (moduleentries.cpp).
ReportWriter LinkedReportWriter();

// What the commands need of the window besides message boxes (those go through platform.h).
class CommandUi {
public:
    enum class SaveKind { Save, SaveAs };
    virtual ~CommandUi() = default;
    // A chosen file-system path, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseProjectToOpen() = 0;
    virtual std::optional<std::string> ChooseProjectToSave(SaveKind kind) = 0;
    // Wait cursor and mouse capture on, and back as they were.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    virtual ReportOptions AskReportOptions() = 0;
    // The settings dialog, opened with these choices; it writes the file itself.
    virtual void ShowSettingsDialog(const ProgramSettings& shown) = 0;
    virtual void ShowAbout() = 0;
    // Caption, enabled commands or recent entries may have changed.
    virtual void StateChanged() = 0;
};

// The wait cursor for the life of the object, whatever happens inside.
class BusyGuard {
public:
    explicit BusyGuard(CommandUi& ui) : ui_(ui) { ui_.BeginBusy(); }
    ~BusyGuard() { ui_.EndBusy(); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    CommandUi& ui_;
};

// The project name of a project without a file of its own (a new project or a recovered working
// copy); also the working copy's path relative to BIN.
inline constexpr char UnnamedProject[] = "../tem/kq5.vdz";


class MainLogic {
public:
    MainLogic(CommandUi& ui, FormHost& forms, std::vector<ModuleEntryBinding> entries = LinkedModuleEntries(),
              ReportWriter report = LinkedReportWriter());

    // Start-up with BIN current: settings, recent files, the working copy when one is left.
    void Start();
    // Shut-down; false when the window is to stay open (the user cancelled the save question, or a
    // save the user asked for did not happen).
    bool Close();

    void FileNew();
    void FileOpen();
    bool FileSave();  // true when the project was written
    void FileSaveAs();
    void OpenRecent(int index);  // 0..3: File1 .. File4

    void Run(int module);
    void Report(int module);
    void OpenInputForm(FormKind kind);
    void OpenSettings();
    void OpenManual();
    void About();

    // Every open form leaves its focused control, as the user leaving it would, and stores its
    // active page into the records: the form the user works in first, then the others, last
    // first. After each, the other forms show what the records then hold.
    void CollectFormInputs();
    // A form's user action (or its activation, deactivation, close) has ended: when the records
    // changed, the other open forms show them, the form the user works in spared.
    void FormActed(InputForm* form);
    // Tubesheet commands after the exchanger type of the project's first typed cylinder.
    void ApplyExchangerMenus();
    // A form switches a command (the cylinder form the tubesheet commands of an exchanger type).
    void SetItemEnabled(const std::string& item, bool on);
    // Writes the request file for the listing and starts the viewer.
    void ShowResultListing(const std::string& listing);

    DataPackage& Records() { return *records_; }
    const std::string& ProjectFileName() const { return projectFileName_; }
    const std::string& Caption() const { return caption_; }
    const std::string& StatusText() const { return statusText_; }
    const RecentFiles& Recent() const { return recent_; }
    // The folder the open and save dialogs start in (ProjectDialogFolder).
    std::string DialogFolder(const std::string& home) const {
        return ProjectDialogFolder(projectFileName_ == UnnamedProject ? std::string() : projectFileName_, recent_, home);
    }
    const ProgramSettings& Settings() const { return settings_; }
    const std::string& WorkingProjectPath() const { return workingProjectPath_; }
    bool ProjectOpen() const;
    // The enabled state of a menu item, menu or tool button by its object name.
    bool IsEnabled(const std::string& item) const;
    // Every item whose enabled state the commands set.
    std::map<std::string, bool> CommandStates() const;
    bool HasEntry(int module) const;

private:
    void SetCaptionFor(const std::string& name);
    void EnableProjectCommands(bool on);
    void SetBase(const std::string& item, bool on) { base_[item] = on; }
    bool Available(const std::string& item) const;
    bool AskToSave();
    // The records, as they would be written, differ from the project's file (for a project without
    // a file: from a new project).
    bool ProjectChanged() const;
    bool WriteProject(const std::string& path);
    bool ReadProject(DataPackage& into, const std::string& path);
    // The records of a project file, or nothing (after a message) when it cannot be read.
    std::unique_ptr<DataPackage> ReadNewRecords(const std::string& path);
    void RemovePreviousProjectFiles();
    void RemoveRunResults();
    bool RunWithNothingEntered(int module);
    bool RunWithNoShellLeft(int module);
    bool SaveWithDialog();
    bool SaveDialogCanClose(const std::string& name);
    void RemoveWorkingCopy();
    void CloseViewer();
    void NewRecords();
    // The open forms but by (and, with spareActive, the form the user works in) show the records
    // when they differ from what the forms were last given; a form whose fields then work out
    // values of their own stores those pages, and the others are shown them in turn.
    void ShowChangedRecords(InputForm* by, bool spareActive);
    // The form's store routine of a page counted from 0; false for a form of another caption.
    static bool StoreFormPage(InputForm& form, int page);

    CommandUi& ui_;
    FormHost& forms_;
    std::vector<ModuleEntryBinding> entries_;
    ReportWriter report_;
    std::unique_ptr<DataPackage> records_;
    std::string projectFileName_ = UnnamedProject;
    std::string caption_;
    std::string statusText_;
    std::string workingProjectPath_;
    RecentFiles recent_;
    ProgramSettings settings_;
    std::map<std::string, bool> base_;
    std::string shownRecords_;  // the records as the forms were last made to show them
    bool showingRecords_ = false;
};
