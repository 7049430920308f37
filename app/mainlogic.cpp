#include "mainlogic.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include "gbktext.h"
#include "generalexception.h"
#include "installpath.h"
#include "platform.h"
#include "projectfile.h"
#include "filehelpers.h"
#include "resultfile.h"
#include "viewerfiles.h"

namespace fs = std::filesystem;

namespace {

const char* const MainCaption = "压力容器分析设计（公式法）";
const char* const CaptionPrefix = "分析设计 ";
const char* const UnnamedCaption = "未命名";
const char* const ExchangerSubmenus[3][4] = {
    {"TS1", "TS2", "TS3", "TS4"}, {"TS11", "TS12", "TS13", "TS14"}, {"TS21", "TS22", "TS23", "TS24"}};
const char* const ProjectCommands[] = {"Input", "Run", "N15", "FileSaveItem", "FileSaveAsItem",
                                       "ToolButton3", "ToolButton4", "ToolButton5"};

// Keeps the current folder across a file dialog.
class FolderKeeper {
public:
    FolderKeeper() { old_ = fs::current_path(ec_); }
    ~FolderKeeper() {
        std::error_code ec;
        if (!ec_) fs::current_path(old_, ec);
    }

private:
    std::error_code ec_;
    fs::path old_;
};

// The answer of a file dialog, the current folder kept across it.
template <typename Dialog>
std::optional<std::string> AskKeepingFolder(Dialog dialog) {
    FolderKeeper keep;
    return dialog();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

}  // namespace

MainLogic::MainLogic(CommandUi& ui, FormHost& forms, std::vector<ModuleEntryBinding> entries, ReportWriter report)
    : ui_(ui), forms_(forms), entries_(std::move(entries)), report_(std::move(report)),
      records_(std::make_unique<DataPackage>()), caption_(MainCaption) {
    // the state of the window's design
    for (const char* item : ProjectCommands) SetBase(item, true);
    for (const char* item : {"D5", "T6", "Q6", "N25"}) SetBase(item, false);
    for (const auto& menu : ExchangerSubmenus)
        for (const char* item : menu) SetBase(item, true);
}

bool MainLogic::ProjectOpen() const { return IsEnabled("FileSaveItem"); }

bool MainLogic::HasEntry(int module) const {
    for (const auto& e : entries_)
        if (e.Module == module && e.Entry) return true;
    return false;
}

bool MainLogic::Available(const std::string& item) const {
    for (const auto& row : FormRows)
        if (item == row.Item) return forms_.CanCreate(row.Kind);
    for (const auto& row : ModuleRows) {
        if (item == row.RunItem) return HasEntry(row.Module);
        if (item == row.ReportItem) return HasEntry(row.Module) && static_cast<bool>(report_);
    }
    return true;
}

bool MainLogic::IsEnabled(const std::string& item) const {
    auto it = base_.find(item);
    bool base = it == base_.end() ? true : it->second;
    return base && Available(item);
}

std::map<std::string, bool> MainLogic::CommandStates() const {
    std::map<std::string, bool> states;
    for (const auto& b : base_) states[b.first] = IsEnabled(b.first);
    for (const auto& row : FormRows) states[row.Item] = IsEnabled(row.Item);
    for (const auto& row : ModuleRows) {
        states[row.RunItem] = IsEnabled(row.RunItem);
        states[row.ReportItem] = IsEnabled(row.ReportItem);
    }
    return states;
}

// A project without a file of its own is shown as unnamed, not by its working copy's path.
void MainLogic::SetCaptionFor(const std::string& name) {
    caption_ = CaptionPrefix + (name == UnnamedProject ? std::string(UnnamedCaption) : gbk::FromUtf8(name));
}

void MainLogic::EnableProjectCommands(bool on) {
    for (const char* item : ProjectCommands) SetBase(item, on);
}

void MainLogic::NewRecords() { records_ = std::make_unique<DataPackage>(); }

void MainLogic::RemoveWorkingCopy() {
    std::error_code ec;
    fs::remove(workingProjectPath_.empty() ? fs::path(UnnamedProject) : fs::path(workingProjectPath_), ec);
}

// The open project gives way to another: its working copy and the listings and data sheets of its
// runs go, so that a report is only ever made from a run of the project that is open.
void MainLogic::RemovePreviousProjectFiles() {
    RemoveWorkingCopy();
    RemoveRunResults();
}

// The listings and data sheets of the runs, and the viewer that shows one of them.
void MainLogic::RemoveRunResults() {
    CloseViewer();
    resultfile::RemoveRunResultFiles();
}

std::unique_ptr<DataPackage> MainLogic::ReadNewRecords(const std::string& path) {
    auto read = std::make_unique<DataPackage>();
    if (!ReadProject(*read, path)) return nullptr;
    return read;
}

bool MainLogic::WriteProject(const std::string& path) {
    ProjectFileResult r = WriteProjectFile(*records_, path);
    if (!r) platform::ShowMessage("错误", r.Message, platform::Icon::Error, platform::Buttons::Ok);
    return r.Ok;
}

bool MainLogic::ReadProject(DataPackage& into, const std::string& path) {
    ProjectFileResult r = ReadProjectFile(into, path);
    if (!r) platform::ShowMessage("错误", r.Message, platform::Icon::Error, platform::Buttons::Ok);
    return r.Ok;
}

void MainLogic::Start() {
    LoadSettings(settings_);
    statusText_ = "帮助请按F1";
    recent_.Read(RecentFilesPath());
    workingProjectPath_ = InstallationFolder() + "/tem/kq5.vdz";
    bool loaded = false;
    if (FileExists(workingProjectPath_) && ReadProject(*records_, workingProjectPath_)) {
        loaded = true;
        SetCaptionFor(UnnamedProject);
    }
    if (!loaded) EnableProjectCommands(false);
    projectFileName_ = UnnamedProject;
    ApplyExchangerMenus();
    ui_.StateChanged();
}

void MainLogic::ApplyExchangerMenus() {
    int32_t n = records_->UsedCylinderCount();
    int32_t type = 0;
    for (int32_t i = 0; i < n && i < CylinderCapacity; ++i) {
        if (records_->General[i]->ExchangerType > 0) {
            type = records_->General[i]->ExchangerType;
            break;
        }
    }
    if (type <= 0) {
        for (const char* item : {"D5", "T6", "Q6"}) SetBase(item, false);
    } else {
        for (const char* item : {"D5", "T6", "Q6"}) SetBase(item, true);
        if (type <= 4)
            for (const auto& menu : ExchangerSubmenus)
                for (int k = 0; k < 4; ++k) SetBase(menu[k], k + 1 == type);
    }
    ui_.StateChanged();
}

void MainLogic::SetItemEnabled(const std::string& item, bool on) {
    SetBase(item, on);
    ui_.StateChanged();
}

bool MainLogic::StoreFormPage(InputForm& form, int page) {
    const std::string caption = form.FormCaption();
    for (const auto& row : FormRows) {
        if (caption != row.Caption) continue;
        form.StorePage(page + row.PageOffset);
        return true;
    }
    return false;
}

void MainLogic::CollectFormInputs() {
    const std::vector<InputForm*> open = forms_.OpenForms();
    // What was typed in the form the user works in is the latest: it goes in first, the other
    // forms then show it before their own pending exits run.
    std::vector<InputForm*> order;
    for (InputForm* form : open)
        if (form && form->IsActiveForm()) order.push_back(form);
    for (size_t i = open.size(); i-- > 0;)
        if (open[i] && !open[i]->IsActiveForm()) order.push_back(open[i]);
    for (InputForm* form : order) {
        const std::string caption = form->FormCaption();
        if (std::none_of(std::begin(FormRows), std::end(FormRows), [&](const FormRow& r) { return caption == r.Caption; }))
            continue;  // not an input form
        form->LeaveFocusedControl();  // its rules may change the active page
        StoreFormPage(*form, form->ActivePageIndex());
        ShowChangedRecords(form, false);
    }
}

void MainLogic::FormActed(InputForm* form) { ShowChangedRecords(form, true); }

void MainLogic::ShowChangedRecords(InputForm* by, bool spareActive) {
    if (showingRecords_) return;  // the forms shown the records report through this loop
    struct Showing {
        bool& on;
        explicit Showing(bool& b) : on(b) { on = true; }
        ~Showing() { on = false; }
    } showing(showingRecords_);
    // A form that works out values from what it was shown stores them, and the others are shown
    // those in the next round; a bound ends forms that keep answering each other.
    std::string now = ProjectFileBytes(*records_);
    for (int round = 0; round < 4 && now != shownRecords_; ++round) {
        shownRecords_ = now;
        for (InputForm* form : forms_.OpenForms()) {
            if (!form || (form == by && (spareActive || round == 0)) || (spareActive && form->IsActiveForm())) continue;
            for (int page : form->ShowRecords()) StoreFormPage(*form, page);
        }
        now = ProjectFileBytes(*records_);
    }
    shownRecords_ = now;
}

bool MainLogic::ProjectChanged() const {
    const std::string now = ProjectFileBytes(*records_);
    if (projectFileName_ == UnnamedProject) return now != ProjectFileBytes(DataPackage());
    // the file as it is on disk now; one that cannot be read is not the project
    DataPackage onDisk;
    return !ReadProjectFile(onDisk, projectFileName_).Ok || ProjectFileBytes(onDisk) != now;
}

// Before the open project gives way (New, Open, a recent entry, shut-down): the open forms store
// their pages, and when the records then differ from the project's file the user is asked whether
// to save them. Yes saves, No goes on without saving, Cancel goes back; false when the command is
// to stop (Cancel, or a save that was cancelled or failed).
bool MainLogic::AskToSave() {
    if (!ProjectOpen()) return true;
    CollectFormInputs();
    if (!ProjectChanged()) return true;
    platform::Answer a = platform::ShowMessage("文件保存", "是否保存当前文件？", platform::Icon::Question,
                                               platform::Buttons::YesNoCancel);
    if (a == platform::Answer::No) return true;
    if (a != platform::Answer::Yes) return false;
    if (projectFileName_ == UnnamedProject) return FileSave();
    return WriteProject(projectFileName_);
}

void MainLogic::FileNew() {
    const bool wasOpen = ProjectOpen();
    if (!AskToSave()) {
        ui_.StateChanged();
        return;
    }
    forms_.CloseAllForms();
    if (wasOpen) RemoveWorkingCopy();  // the recovery copy of the project given up
    RemoveRunResults();                // the new project has had no run
    NewRecords();
    projectFileName_ = UnnamedProject;
    SetCaptionFor(UnnamedProject);
    EnableProjectCommands(true);
    for (const char* item : {"D5", "T6", "Q6"}) SetBase(item, false);
    ui_.StateChanged();
}

// The open project gives way only to a file that was chosen and read: a cancelled dialog or a
// file that cannot be read leaves it as it was, with its records, forms, name, working copy and
// results.
void MainLogic::FileOpen() {
    if (!AskToSave()) {
        ui_.StateChanged();
        return;
    }
    std::optional<std::string> name = AskKeepingFolder([this] { return ui_.ChooseProjectToOpen(); });
    std::unique_ptr<DataPackage> read = name ? ReadNewRecords(*name) : nullptr;
    if (!read) {
        ui_.StateChanged();
        return;
    }
    forms_.CloseAllForms();
    RemovePreviousProjectFiles();
    records_ = std::move(read);
    projectFileName_ = *name;
    SetCaptionFor(projectFileName_);
    ApplyExchangerMenus();
    EnableProjectCommands(true);
    recent_.Push(projectFileName_);
    ui_.StateChanged();
}

bool MainLogic::FileSave() {
    CollectFormInputs();
    bool saved = projectFileName_ != UnnamedProject ? WriteProject(projectFileName_) : SaveWithDialog();
    if (saved) RemoveWorkingCopy();
    ui_.StateChanged();
    return saved;
}

bool MainLogic::SaveWithDialog() {
    std::optional<std::string> name =
        AskKeepingFolder([this] { return ui_.ChooseProjectToSave(CommandUi::SaveKind::Save); });
    return name && SaveDialogCanClose(*name);
}

bool MainLogic::SaveDialogCanClose(const std::string& name) {
    CollectFormInputs();
    std::string target = ProjectExtensionRule(name);
    if (!WriteProject(target)) return false;
    projectFileName_ = target;
    SetCaptionFor(projectFileName_);
    RemoveWorkingCopy();
    return true;
}

void MainLogic::FileSaveAs() {
    // the focused field's exit rule runs before the dialog comes up, as leaving the field would
    CollectFormInputs();
    std::optional<std::string> name =
        AskKeepingFolder([this] { return ui_.ChooseProjectToSave(CommandUi::SaveKind::SaveAs); });
    if (!name) return;
    // the file that will be written is the one asked about
    std::string target = ProjectExtensionRule(*name);
    if (FileExists(target) &&
        platform::ShowMessage("确认另存为", "文件已存在，是否替换？", platform::Icon::Question,
                              platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    if (WriteProject(target)) {
        projectFileName_ = target;
        SetCaptionFor(projectFileName_);
    }
    ui_.StateChanged();
}

void MainLogic::OpenRecent(int index) {
    if (index < 0 || index >= recent_.Count()) return;
    const std::string entry = recent_.Entry(index);
    if (!FileExists(entry)) {
        platform::ShowMessage("错误", "不能打开所指定的文件，请检查文件是否存在", platform::Icon::Exclamation,
                              platform::Buttons::OkCancel);
        return;
    }
    const bool sameFile = projectFileName_ != UnnamedProject && SameProjectFile(entry, projectFileName_);
    if (sameFile) CollectFormInputs();
    // a file that cannot be read leaves the open project as it was
    if (sameFile && !ProjectChanged()) {
        // the same project read again from disk, into the records the open forms show
        if (!ReadProject(*records_, entry)) {
            ui_.StateChanged();
            return;
        }
    } else {
        if (!AskToSave()) {
            ui_.StateChanged();
            return;
        }
        LocateExe();
        std::unique_ptr<DataPackage> read = ReadNewRecords(entry);
        if (!read) {
            ui_.StateChanged();
            return;
        }
        forms_.CloseAllForms();
        RemovePreviousProjectFiles();
        records_ = std::move(read);
    }
    projectFileName_ = entry;
    SetCaptionFor(projectFileName_);
    recent_.Push(projectFileName_);
    ApplyExchangerMenus();
    EnableProjectCommands(true);
    ui_.StateChanged();
}

bool MainLogic::Close() {
    if (!AskToSave()) return false;  // stay open, nothing deleted or written
    recent_.Write(RecentFilesPath());
    RemoveWorkingCopy();
    RemoveRunResults();  // the viewer, the data sheets of every module and all listings
    return true;
}

void MainLogic::CloseViewer() {
    std::string text;
    if (!installpath::ReadFileBytes(viewerfiles::TitleFile, text) || viewerfiles::FirstWord(text).empty()) return;
    std::remove(installpath::Resolve(viewerfiles::TitleFile).c_str());
}

void MainLogic::Run(int module) {
    const ModuleRow* row = FindModuleRow(module);
    ModuleEntry entry = nullptr;
    for (const auto& e : entries_)
        if (e.Module == module) entry = e.Entry;
    if (!row || !entry || !ProjectOpen()) return;
    CollectFormInputs();
    if (RunWithNothingEntered(module)) return;
    if (RunWithNoShellLeft(module)) return;
    bool ran = false;
    int result = -1;
    std::string failure;
    {
        BusyGuard busy(ui_);
        if (row->Copy != SettingsCopy::None) {
            LoadSettings(settings_);
            ModuleSettingsCopy(module, settings_, *records_);
        }
        WriteProject(workingProjectPath_);
        try {
            result = entry(*records_, workingProjectPath_.c_str());
            ran = true;
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "未知错误";
        }
    }
    if (!ran) {
        platform::ShowMessage("出错信息", failure + "，计算终止!", platform::Icon::Exclamation, platform::Buttons::Ok);
        return;
    }
    if (row->ViewerOnlyOnSuccess && result < 0) return;
    // an entry that stopped before its listing leaves the viewer nothing to show: say so here
    if (!installpath::Exists(row->Listing)) {
        platform::ShowMessage("出错信息", std::string("计算没有写出计算结果文件 ") + row->Listing + "，没有可显示的计算结果。",
                              platform::Icon::Exclamation, platform::Buttons::Ok);
        return;
    }
    ShowResultListing(row->Listing);
}

void MainLogic::ShowResultListing(const std::string& listing) {
    LocateExe();
    {
        std::ofstream out(viewerfiles::RequestFile, std::ios::binary | std::ios::trunc);
        out << viewerfiles::RequestText(installpath::Resolve(listing));
        if (!out) {
            platform::ShowMessage("错误", "不能写入文件../tem/display", platform::Icon::Error, platform::Buttons::Ok);
            return;
        }
    }
    platform::StartProgram(installpath::Resolve(InstallationFolder() + "/bin/preview"), {});
}

// A module with no part entered is not run: the user is told, and the results of an earlier run
// of that module (of parts since deleted) go, as a run would remove them.
bool MainLogic::RunWithNothingEntered(int module) {
    const std::string message = NothingToRunMessage(module, *records_);
    if (message.empty()) return false;
    resultfile::RemoveModuleFiles(module);
    platform::ShowMessage("提示信息", message, platform::Icon::Information, platform::Buttons::Ok);
    return true;
}

// Before a nozzle run: the nozzles whose shell is gone are left out of it (NozzleRunTable), and
// the user is told which. When none is left there is nothing to run: the results of an earlier
// run go, as with no nozzle at all.
bool MainLogic::RunWithNoShellLeft(int module) {
    if (module != 3) return false;
    const std::string message = NozzlesWithoutShellMessage(*records_);
    if (message.empty()) return false;
    const bool noneLeft =
        NozzlesWithoutShell(*records_).size() == static_cast<std::size_t>(records_->UsedNozzleCount());
    if (noneLeft) resultfile::RemoveModuleFiles(module);
    platform::ShowMessage("警告", message, platform::Icon::Warning, platform::Buttons::Ok);
    return noneLeft;
}

void MainLogic::Report(int module) {
    if (!FindModuleRow(module) || !ProjectOpen()) return;
    CollectFormInputs();
    const std::string notInProgram = ReportNotInProgramMessage(module);
    if (!notInProgram.empty()) {
        platform::ShowMessage("提示信息", notInProgram, platform::Icon::Information, platform::Buttons::Ok);
        return;
    }
    ReportOptions options = ui_.AskReportOptions();
    LocateExe();
    if (options.Style <= 0 || !report_) return;
    try {
        report_(module, options.Style, options.WithCover, workingProjectPath_.c_str());
    } catch (const std::exception& e) {
        platform::ShowMessage("出错信息", e.what(), platform::Icon::Exclamation, platform::Buttons::Ok);
    } catch (...) {
        platform::ShowMessage("出错信息", "计算书生成时发生未知错误", platform::Icon::Exclamation,
                              platform::Buttons::Ok);
    }
}

void MainLogic::OpenInputForm(FormKind kind) {
    const FormRow& row = FormRowOf(kind);
    std::vector<InputForm*> open = forms_.OpenForms();
    for (size_t i = open.size(); i-- > 0;) {
        if (open[i] && open[i]->FormCaption() == row.Caption) {
            forms_.BringToFront(open[i]);
            return;
        }
    }
    forms_.CreateForm(kind);
}

void MainLogic::OpenSettings() {
    LoadSettings(settings_);
    ui_.ShowSettingsDialog(settings_);
}

void MainLogic::OpenManual() {
    std::string path = installpath::Resolve(InstallationFolder() + u8"/data/KQ5-2024 使用说明.pdf");
    const std::string shown = gbk::FromUtf8(path);
    if (!installpath::Exists(path)) {
        platform::ShowMessage("帮助", "使用说明文件 " + shown + " 不存在。", platform::Icon::Error, platform::Buttons::Ok);
        return;
    }
    // the desktop's opener tells of a failure only by its exit code, which comes after its wait
    auto unopened = [shown] {
        platform::ShowMessage("帮助", "使用说明文件 " + shown + " 不能打开。\n（可能原因：没有能打开 PDF 文档的程序。）",
                              platform::Icon::Error, platform::Buttons::Ok);
    };
    if (!platform::OpenDocumentWatched(shown, [unopened](const platform::ProgramOutcome& outcome) {
            if (outcome.ExitCode != 0) unopened();
        }))
        unopened();
}

void MainLogic::About() { ui_.ShowAbout(); }
