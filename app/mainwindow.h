#pragma once
// The MDI main window: menus, tool bar and status bar wired to MainLogic, which holds what the
// commands do. The window answers the commands' questions with Qt dialogs and keeps the input
// forms as MDI children.
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>
#include "formregistry.h"
#include "mainlogic.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

class TMainForm : public QMainWindow, public CommandUi, public FormHost {
    Q_OBJECT
public:
    // Builds the window and runs the start-up (settings, recent files, working copy) with the
    // installation's BIN folder current.
    explicit TMainForm(std::vector<ModuleEntryBinding> entries = LinkedModuleEntries(),
                       ReportWriter report = LinkedReportWriter(),
                       std::map<FormKind, InputFormFactory> forms = InputFormFactories(), QWidget* parent = nullptr);
    ~TMainForm() override;

    MainLogic& Logic() { return logic_; }
    QMdiArea* MdiArea() const { return mdi_; }
    // The menu item, tool button or (sub)menu action of that object name; nullptr when none.
    QAction* Item(const std::string& name) const;

    // CommandUi
    std::optional<std::string> ChooseProjectToOpen() override;
    std::optional<std::string> ChooseProjectToSave(SaveKind kind) override;
    void BeginBusy() override;
    void EndBusy() override;
    ReportOptions AskReportOptions() override;
    void ShowSettingsDialog(const ProgramSettings& shown) override;
    void ShowAbout() override;
    void StateChanged() override;

    // FormHost
    std::vector<InputForm*> OpenForms() override;
    void BringToFront(InputForm* form) override;
    bool CreateForm(FormKind kind) override;
    bool CanCreate(FormKind kind) const override;
    void CloseAllForms() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    // The folder the file dialogs start in.
    QString DialogFolder() const;
    // The current MDI child's form becomes active, the others inactive (the one left first).
    void FollowActiveForm();
    // A form's bounds moved and cut to lie within the MDI area.
    QRect FittedGeometry(const QRect& wanted) const;
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler);
    QAction* AddSeparator(QMenu* menu, const char* name);
    QMenu* AddMenu(QMenu* parent, const char* name, const QString& caption);

    std::map<FormKind, InputFormFactory> factories_;
    MainLogic logic_;
    QMdiArea* mdi_ = nullptr;
    QLabel* status_ = nullptr;
    std::map<std::string, QAction*> items_;
    QAction* recent_[RecentFileCapacity] = {};
    QPointer<QWidget> grabbed_;
    int busyDepth_ = 0;
};
