#pragma once
// Stand-ins for the window in the tests of the commands: file choosers that answer as the test
// says, a busy cursor that counts, input forms that record what they store.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "inputform.h"
#include "mainlogic.h"
#include "projectfile.h"

struct FakeUi : CommandUi {
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    std::vector<SaveKind> saveKinds;
    int openAsked = 0, busyBegun = 0, busyEnded = 0, busyDepthAtMessage = -1, stateChanges = 0;
    ReportOptions reportOptions;
    int reportAsked = 0;
    std::optional<ProgramSettings> settingsShown;
    int aboutShown = 0;

    std::optional<std::string> ChooseProjectToOpen() override {
        ++openAsked;
        if (openAnswers.empty()) return std::nullopt;
        auto a = openAnswers.front();
        openAnswers.pop_front();
        return a;
    }
    std::optional<std::string> ChooseProjectToSave(SaveKind kind) override {
        saveKinds.push_back(kind);
        if (saveAnswers.empty()) return std::nullopt;
        auto a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    void BeginBusy() override { ++busyBegun; }
    void EndBusy() override { ++busyEnded; }
    ReportOptions AskReportOptions() override {
        ++reportAsked;
        return reportOptions;
    }
    void ShowSettingsDialog(const ProgramSettings& shown) override { settingsShown = shown; }
    void ShowAbout() override { ++aboutShown; }
    void StateChanged() override { ++stateChanges; }
};

// A module entry that keeps a copy of the records it is called with in *CapturedRecords.
inline DataPackage* CapturedRecords = nullptr;
inline int CaptureRecords(DataPackage& records, const char*) {
    const std::string bytes = ProjectFileBytes(records);
    if (CapturedRecords) LoadProjectFileBytes(*CapturedRecords, bytes.data(), bytes.size());
    return 0;
}

struct FakeForm : InputForm {
    std::string caption;
    int activePage = 0;
    std::vector<int>* storeLog;
    std::function<void()> onStore;  // what the form writes into the records as it stores its page
    FakeForm(std::string c, std::vector<int>* log) : caption(std::move(c)), storeLog(log) {}
    std::string FormCaption() const override { return caption; }
    int ActivePageIndex() const override { return activePage; }
    void StorePage(int page) override {
        storeLog->push_back(page);
        if (onStore) onStore();
    }
};

struct FakeForms : FormHost {
    std::vector<std::unique_ptr<FakeForm>> forms;
    std::vector<int> stored;   // pages stored, in call order
    std::vector<std::string> storedBy;
    int closeAllCount = 0;
    std::vector<InputForm*> broughtToFront;
    bool canCreate = true;

    std::vector<InputForm*> OpenForms() override {
        std::vector<InputForm*> out;
        for (auto& f : forms) out.push_back(f.get());
        return out;
    }
    void BringToFront(InputForm* form) override { broughtToFront.push_back(form); }
    bool CreateForm(FormKind kind) override {
        if (!canCreate) return false;
        forms.push_back(std::make_unique<FakeForm>(FormRowOf(kind).Caption, &stored));
        return true;
    }
    bool CanCreate(FormKind) const override { return canCreate; }
    void CloseAllForms() override {
        ++closeAllCount;
        for (size_t i = forms.size(); i-- > 0;) forms[i]->StorePage(forms[i]->activePage);
        forms.clear();
    }
};
