/*
 * Builds the main window and joins its menu items and tool buttons to the commands of MainLogic. A
 * user action runs its handler through Guarded into logic_, which calls back through CommandUi for
 * dialogs, the wait cursor and refreshed states, and through FormHost for the MDI children. The
 * map items_ ties object names to actions, so the commands can switch an item without knowing Qt.
 * FollowActiveForm keeps at most the current child's form active, and leaving a form comes before
 * entering the next. The widgets and menus have to exist before logic_.Start() runs, because a
 * refresh writes to them.
 */
#include "mainwindow.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include "dialogs.h"
#include "formwindow.h"
#include "platform.h"
#include "qtext.h"

namespace {

const QString ProjectFilter = QStringLiteral("分析设计计算数据(*.vdz)");

QString MenuText(const std::string& path) {
    // Qt menus read a single & as a shortcut mark, so "a&b.vdz" has to be passed as "a&&b.vdz" to
    // be shown unchanged.
    return QString::fromStdString(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The room a window may take: the available area of the screen it is on (task bars and panels
// left out), else of the main screen.
QRect RoomFor(const QWidget& w) {
    const QScreen* s = w.screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// A window's bounds cut to the room (never below the window's least size) and moved into it.
QRect FitWithin(const QRect& wanted, const QRect& room, const QSize& least = QSize(0, 0)) {
    // An empty room means that no screen was found; the wanted bounds are then kept instead of
    // being cut to nothing.
    if (room.isEmpty()) return wanted;
    QRect r = wanted;
    // The least size is applied last and wins over the room: 1280x800 in a room of 1024x768
    // becomes 1024x768, but with a least width of 1100 it becomes 1100x768.
    r.setSize(r.size().boundedTo(room.size()).expandedTo(least));
    if (r.right() > room.right()) r.moveRight(room.right());
    if (r.bottom() > room.bottom()) r.moveBottom(room.bottom());
    // Left and top are corrected after right and bottom, so a window that is still larger than the
    // room keeps its upper left corner, and with it the title bar, in view.
    if (r.left() < room.left()) r.moveLeft(room.left());
    if (r.top() < room.top()) r.moveTop(room.top());
    return r;
}

// A window moved and cut so that it lies within the room of its screen with its frame (as far as
// the desktop has told the frame yet).
void KeepOnScreen(QWidget& w) {
    const QRect g = w.geometry(), f = w.frameGeometry();
    // geometry() leaves the frame out and frameGeometry() includes it, so the differences are the
    // frame's widths; a client area starting at x = 8 in a frame starting at x = 0 gives a left
    // margin of 8.
    const QMargins frame(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    const QRect room = RoomFor(w);
    if (room.isEmpty() || room.contains(f)) return;
    // setGeometry() takes bounds without the frame, so the room is first made smaller by the
    // frame; otherwise the borders could end up outside the screen.
    const QRect fitted = FitWithin(g, room.marginsRemoved(frame), w.minimumSize());
    if (fitted != g) w.setGeometry(fitted);
}

// The main window and every dialog the program shows (its own, the file dialogs, the message
// boxes) are kept within the room of their screen as they come up.
class WindowsOnScreen : public QObject {
public:
    // As a child of the main window the filter is deleted with it, and Qt then drops it from the
    // application.
    explicit WindowsOnScreen(QWidget* main) : QObject(main), main_(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is installed on the application and sees the events of all its objects, so
        // the cheap test of the event type comes first.
        if (event->type() == QEvent::Show && (watched == main_ || qobject_cast<QDialog*>(watched))) {
            auto* w = static_cast<QWidget*>(watched);
            // A dialog embedded in another widget has coordinates relative to its parent, so only
            // top-level windows are moved.
            if (w->isWindow()) KeepOnScreen(*w);
        }
        // The event is passed on and not consumed; the window still handles its own Show.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* main_;
};

// Runs a command; anything it throws is reported instead of ending the program.
void Guarded(const std::function<void()>& command) {
    // Commands start from Qt signals and events, and an exception must not travel through Qt's
    // event loop, so it is caught here at the boundary.
    try {
        command();
    } catch (const std::exception& e) {
        platform::ShowMessage("错误", e.what(), platform::Icon::Error, platform::Buttons::Ok);
    } catch (...) {
        platform::ShowMessage("错误", "命令执行时发生未知错误", platform::Icon::Error, platform::Buttons::Ok);
    }
}

}  // namespace

// factories_ and logic_ are set up before the body runs, when mdi_, status_ and the menu actions
// do not exist yet; whatever needs those has to wait for Start() at the end.
TMainForm::TMainForm(std::vector<ModuleEntryBinding> entries, ReportWriter report,
                     std::map<FormKind, InputFormFactory> forms, QWidget* parent)
    : QMainWindow(parent), factories_(std::move(forms)), logic_(*this, *this, std::move(entries), std::move(report)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(FromGbk(platform::ApplicationTitle()));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MdiArea"));
    // a form larger than a shrunken main window can still be scrolled to
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { FollowActiveForm(); });
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("StatusText"));
    bar->addWidget(status_, 1);
    setStatusBar(bar);
    BuildMenus();
    // The window comes up maximized; its own bounds, for a desktop that cannot maximize it and
    // for a restore, lie within the room of the screen, centred.
    const QRect room = RoomFor(*this);
    // In a room of 1920x1040 at the origin the 1280x800 bounds are centred at (320, 120); on a
    // smaller screen FitWithin cuts them afterwards.
    QRect bounds(QPoint(0, 0), QSize(1280, 800));
    if (!room.isEmpty()) bounds.moveCenter(room.center());
    setGeometry(FitWithin(bounds, room));
    // Installed before Start(), so that dialogs coming up during start-up are kept on the screen
    // too.
    qApp->installEventFilter(new WindowsOnScreen(this));
    logic_.Start();
}

TMainForm::~TMainForm() {
    // the forms go with the MDI area, after this window has stopped following them and after the
    // commands they report their actions to
    disconnect(mdi_, nullptr, this, nullptr);
    // C++ destroys the members, logic_ among them, before the QMainWindow base deletes its child
    // widgets. The forms therefore outlive the commands, and their callback has to be cleared
    // while both still exist.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* f = qobject_cast<FormWindow*>(sub->widget())) f->FormModel().acted = nullptr;
    while (busyDepth_ > 0) EndBusy();
}

QAction* TMainForm::Item(const std::string& name) const {
    // Uses find() and not [], so that asking for an unknown name does not leave a null entry in
    // the map.
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // An item given an empty function stays unconnected; it is only a place in the menu that can
    // be looked up by name.
    if (handler) connect(a, &QAction::triggered, this, [handler] { Guarded(handler); });
    items_[name] = a;
    return a;
}

QAction* TMainForm::AddSeparator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    items_[name] = a;
    return a;
}

QMenu* TMainForm::AddMenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    // The menu's own action is stored, so enabling or disabling this name switches the whole
    // submenu.
    items_[name] = m->menuAction();
    return m;
}

void TMainForm::BuildMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    MainLogic& L = logic_;
    // These helpers return a handler for one module or form kind. The number is captured by value
    // and L refers to the member logic_, so the handlers stay valid after BuildMenus has returned.
    auto run = [&L](int module) { return [&L, module] { L.Run(module); }; };
    auto report = [&L](int module) { return [&L, module] { L.Report(module); }; };
    auto form = [&L](FormKind kind) { return [&L, kind] { L.OpenInputForm(kind); }; };

    QMenu* file = AddMenu(nullptr, "File", QStringLiteral("文件操作"));
    AddItem(file, "FileNewItem", QStringLiteral("新建"), [&L] { L.FileNew(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    AddItem(file, "FileOpenItem", QStringLiteral("打开..."), [&L] { L.FileOpen(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    AddSeparator(file, "N1");
    AddItem(file, "FileSaveItem", QStringLiteral("存盘"), [&L] { L.FileSave(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    AddItem(file, "FileSaveAsItem", QStringLiteral("存盘为..."), [&L] { L.FileSaveAs(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    AddSeparator(file, "N24")->setVisible(false);
    AddItem(file, "N25", QStringLiteral("打印当前计算结果"), std::function<void()>())->setEnabled(false);
    AddSeparator(file, "N2");
    // the recent files in a submenu of their own, so that the items below keep their places
    QMenu* recent = AddMenu(file, "RecentFilesMenu", QStringLiteral("最近打开的文件"));
    // Index i belongs to the object name File(i + 1), so File1 opens recent entry 0. The items
    // stay hidden and without text until StateChanged fills them.
    for (int i = 0; i < RecentFileCapacity; ++i) {
        std::string name = "File" + std::to_string(i + 1);
        recent_[i] = AddItem(recent, name.c_str(), QString(), [&L, i] { L.OpenRecent(i); });
        recent_[i]->setVisible(false);
    }
    AddItem(file, "File5", QString(), std::function<void()>())->setVisible(false);
    AddSeparator(file, "N14");
    // Leaving by the menu goes through close() and so through closeEvent, which puts the same
    // questions as the window's close button.
    AddItem(file, "FileExitItem", QStringLiteral("退出"), [this] { close(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));

    QMenu* input = AddMenu(nullptr, "Input", QStringLiteral("数据输入"));
    AddItem(input, "N5", QStringLiteral("主体参数"), std::function<void()>())->setVisible(false);
    AddItem(input, "D1", QStringLiteral("圆筒"), form(FormKind::Cylinder));
    AddItem(input, "D2", QStringLiteral("封头"), form(FormKind::Head));
    AddItem(input, "D3", QStringLiteral("开孔补强"), form(FormKind::Nozzle));
    AddItem(input, "D4", QStringLiteral("法兰"), form(FormKind::Flange));
    // The captions, sheetForms and sheetModules are parallel arrays and must keep the same order.
    // With k = 1, for example, the floating head gives the items TS2, TS12 and TS22 and runs
    // module 7.
    const QString sheetCaptions[4] = {QStringLiteral("U形管式热交换器管板"), QStringLiteral("浮头式热交换器管板"),
                                      QStringLiteral("填函式热交换器管板"), QStringLiteral("固定管板式热交换器管板")};
    QMenu* d5 = AddMenu(input, "D5", QStringLiteral("管板"));
    const FormKind sheetForms[4] = {FormKind::UTubeSheet, FormKind::FloatingHeadSheet, FormKind::PackedFloatingHeadSheet,
                                    FormKind::FixedSheet};
    for (int k = 0; k < 4; ++k)
        AddItem(d5, ("TS" + std::to_string(k + 1)).c_str(), sheetCaptions[k], form(sheetForms[k]));

    // tubesheet modules in menu order: U-tube 5, floating head 7, packed floating head 8, fixed 6
    const int sheetModules[4] = {5, 7, 8, 6};
    QMenu* runMenu = AddMenu(nullptr, "Run", QStringLiteral("计算"));
    AddItem(runMenu, "T1", QStringLiteral("圆筒"), run(1));
    AddItem(runMenu, "T2", QStringLiteral("封头"), run(2));
    AddItem(runMenu, "T3", QStringLiteral("开孔补强"), run(3));
    AddItem(runMenu, "T4", QStringLiteral("法兰"), run(4));
    QMenu* t6 = AddMenu(runMenu, "T6", QStringLiteral("管板"));
    for (int k = 0; k < 4; ++k) AddItem(t6, ("TS1" + std::to_string(k + 1)).c_str(), sheetCaptions[k], run(sheetModules[k]));

    QMenu* reports = AddMenu(nullptr, "N15", QStringLiteral("形成计算书"));
    AddItem(reports, "Q1", QStringLiteral("圆筒"), report(1));
    AddItem(reports, "Q2", QStringLiteral("封头"), report(2));
    AddItem(reports, "Q3", QStringLiteral("开孔补强"), report(3));
    AddItem(reports, "Q4", QStringLiteral("法兰"), report(4));
    QMenu* q6 = AddMenu(reports, "Q6", QStringLiteral("管板"));
    for (int k = 0; k < 4; ++k)
        AddItem(q6, ("TS2" + std::to_string(k + 1)).c_str(), sheetCaptions[k], report(sheetModules[k]));

    QMenu* help = AddMenu(nullptr, "Help", QStringLiteral("帮助"));
    AddItem(help, "B1", QStringLiteral("帮助"), [&L] { L.OpenManual(); })->setShortcut(QKeySequence(Qt::Key_F1));
    AddSeparator(help, "N12");
    AddItem(help, "HelpAboutItem", QStringLiteral("关于 "), std::function<void()>())->setVisible(false);
    AddItem(help, "TARN1", QStringLiteral("关于 KQ5软件"), [&L] { L.About(); });

    QMenu* settings = AddMenu(nullptr, "N3", QStringLiteral("设置"));
    AddItem(settings, "N4", QStringLiteral("配置文件"), [&L] { L.OpenSettings(); });

    auto* tools = addToolBar(QStringLiteral("ToolBar1"));
    tools->setObjectName(QStringLiteral("ToolBar1"));
    tools->setMovable(false);
    struct Button { const char* name; QStyle::StandardPixmap icon; QString tip; std::function<void()> handler; };
    const Button buttons[5] = {
        {"ToolButton1", QStyle::SP_FileIcon, QStringLiteral("新建"), [&L] { L.FileNew(); }},
        {"ToolButton2", QStyle::SP_DialogOpenButton, QStringLiteral("打开"), [&L] { L.FileOpen(); }},
        {"ToolButton3", QStyle::SP_DialogSaveButton, QStringLiteral("存盘"), [&L] { L.FileSave(); }},
        {"ToolButton4", QStyle::SP_FileIcon, QString(), std::function<void()>()},
        {"ToolButton5", QStyle::SP_FileIcon, QString(), std::function<void()>()},
    };
    for (const auto& b : buttons) {
        QAction* a = tools->addAction(style()->standardIcon(b.icon), b.tip);
        a->setObjectName(QString::fromLatin1(b.name));
        // The handler is copied into the connection because the buttons array ends with this
        // function.
        if (b.handler) connect(a, &QAction::triggered, this, [h = b.handler] { Guarded(h); });
        items_[b.name] = a;
    }
    items_["ToolButton4"]->setVisible(false);
    items_["ToolButton5"]->setVisible(false);
}

void TMainForm::StateChanged() {
    setWindowTitle(FromGbk(logic_.Caption()));
    status_->setText(FromGbk(logic_.StatusText()));
    // The commands may name items that this window does not have; Item() returns null for those
    // and they are passed over.
    for (const auto& [name, on] : logic_.CommandStates())
        if (QAction* a = Item(name)) a->setEnabled(on);
    const RecentFiles& recent = logic_.Recent();
    for (int i = 0; i < RecentFileCapacity; ++i) {
        recent_[i]->setVisible(i < recent.Count());
        recent_[i]->setText(MenuText(recent.Entry(i)));
    }
    // Set after the loop, so the number of recent files has the last word. The result of Item() is
    // used unchecked, which relies on BuildMenus having registered the submenu.
    Item("RecentFilesMenu")->setEnabled(recent.Count() > 0);
}

QString TMainForm::DialogFolder() const {
    // encodeName and decodeName convert between Qt's text and the file-system bytes in which
    // MainLogic holds its paths.
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(logic_.DialogFolder(home)));
}

std::optional<std::string> TMainForm::ChooseProjectToOpen() {
    QFileDialog dialog(this, QStringLiteral("打开"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(ProjectFilter);
    dialog.setDefaultSuffix(QStringLiteral("vdz"));
    dialog.setDirectory(DialogFolder());
    // Cancelling, or accepting without a file, gives nothing, which the commands take as the
    // user's cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

std::optional<std::string> TMainForm::ChooseProjectToSave(SaveKind kind) {
    QFileDialog dialog(this, kind == SaveKind::Save ? QStringLiteral("存盘") : QStringLiteral("存盘为"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ProjectFilter);
    // Save As asks itself before it replaces a file
    dialog.setOption(QFileDialog::DontConfirmOverwrite, kind == SaveKind::SaveAs);
    dialog.setDirectory(DialogFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

void TMainForm::BeginBusy() {
    // Busy sections may nest, and only the outermost changes the cursor and grabs the mouse: two
    // begins and two ends take the depth through 1, 2, 1, 0, and the cursor returns at the 0.
    if (busyDepth_++ > 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* active = QApplication::activeWindow();
    if (!active) active = this;
    active->grabMouse();
    // Held in a QPointer, which turns null if the grabbing window is destroyed before EndBusy, so
    // no dead widget is released.
    grabbed_ = active;
}

void TMainForm::EndBusy() {
    // An end without a begin is ignored; it must not take the depth below 0 or restore a cursor
    // that was not set here.
    if (busyDepth_ <= 0) return;
    if (--busyDepth_ > 0) return;
    if (grabbed_) grabbed_->releaseMouse();
    grabbed_.clear();
    QApplication::restoreOverrideCursor();
}

ReportOptions TMainForm::AskReportOptions() {
    ReportOptionsDialog dialog(this);
    dialog.exec();
    return ReportOptions{dialog.Result(), dialog.WithCover()};
}

namespace {
// A dialog at its place, moved back onto a smaller screen.
void PlaceOnScreen(QWidget& dialog, const QRect& wanted, const QWidget& owner) {
    // The wanted place is in screen coordinates. The settings dialog, 400 wide at x = 800, moves
    // to x = 624 on a screen 1024 wide starting at 0.
    dialog.setGeometry(FitWithin(wanted, RoomFor(owner)));
}
}  // namespace

void TMainForm::ShowSettingsDialog(const ProgramSettings& shown) {
    SettingsDialog dialog(shown, this);
    PlaceOnScreen(dialog, QRect(800, 150, 400, 370), *this);
    dialog.exec();
}

void TMainForm::ShowAbout() {
    AboutDialog dialog(this);
    PlaceOnScreen(dialog, QRect(750, 150, 450, 350), *this);
    dialog.exec();
}

std::vector<InputForm*> TMainForm::OpenForms() {
    std::vector<InputForm*> forms;
    // InputForm is reached from the widget by a dynamic cast; children that are not input forms
    // are left out. The list is in the order of creation.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* f = dynamic_cast<InputForm*>(sub->widget())) forms.push_back(f);
    return forms;
}

void TMainForm::BringToFront(InputForm* form) {
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (dynamic_cast<InputForm*>(sub->widget()) == form) {
            // a maximized form stays maximized; a minimized one comes back
            if (sub->isMinimized()) sub->showNormal();
            mdi_->setActiveSubWindow(sub);
            sub->raise();
            // Called directly because Qt does not signal an activation when the child was already
            // the active one.
            FollowActiveForm();
            return;
        }
    }
}

void TMainForm::FollowActiveForm() {
    // currentSubWindow() still names the child when the main window has lost the focus, where
    // activeSubWindow() would give null; the current form is thus not treated as left.
    QMdiSubWindow* current = mdi_->currentSubWindow();
    const bool windowActive = isActiveWindow();
    // the form left stores its page before the form turned to loads its own
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* f = qobject_cast<FormWindow*>(sub->widget()); f && sub != current) f->SetFormActive(false);
    if (!windowActive || !current) return;  // the forms follow the main window's activation
    if (auto* f = qobject_cast<FormWindow*>(current->widget())) f->SetFormActive(true);
}

bool TMainForm::CanCreate(FormKind kind) const { return factories_.count(kind) > 0; }

bool TMainForm::CreateForm(FormKind kind) {
    auto it = factories_.find(kind);
    if (it == factories_.end()) return false;
    // what was typed in the other forms reaches the records before the new form reads them
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* f = qobject_cast<FormWindow*>(sub->widget())) f->SetFormActive(false);
    // The factory gets logic_, through which the new form reaches the records and commands.
    QWidget* widget = it->second(logic_);
    if (!widget || !dynamic_cast<InputForm*>(widget)) {
        delete widget;
        // The other forms were deactivated above, so on failure the current one has to be made
        // active again.
        FollowActiveForm();
        return false;
    }
    const FormRow& row = FormRowOf(kind);
    widget->setWindowTitle(FromGbk(row.Caption));
    QMdiSubWindow* sub = mdi_->addSubWindow(widget);
    // Closing the child window frees it together with its form, so pointers from OpenForms() must
    // not be kept beyond that.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setGeometry(FittedGeometry(QRect(row.Left, row.Top, row.Width, row.Height)));
    sub->show();
    FollowActiveForm();
    return true;
}

QRect TMainForm::FittedGeometry(const QRect& wanted) const {
    // Before the window is shown the MDI area has no real size yet, and fitting to it would
    // squeeze the form.
    if (!isVisible()) return wanted;
    const QSize room = mdi_->viewport()->size();
    QRect r = wanted;
    // At least 200 by 150 is allowed even in a tiny area. In a room 900 wide, a form 700 wide at x
    // = 300 ends at 999 and is moved left to 200.
    r.setWidth(std::min(r.width(), std::max(room.width(), 200)));
    r.setHeight(std::min(r.height(), std::max(room.height(), 150)));
    if (r.right() >= room.width()) r.moveLeft(std::max(0, room.width() - r.width()));
    if (r.bottom() >= room.height()) r.moveTop(std::max(0, room.height() - r.height()));
    return r;
}

void TMainForm::CloseAllForms() {
    // The list is a copy, so deleting children does not disturb the loop, which goes from the last
    // created to the first.
    QList<QMdiSubWindow*> subs = mdi_->subWindowList();
    for (int i = subs.size() - 1; i >= 0; --i) {
        // close() only schedules the deletion of the child, so the pointer is still valid for the
        // delete that follows; Qt drops the scheduled one.
        subs[i]->close();
        delete subs[i];  // at once, so that the list no longer holds it
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool close = false;  // a shut-down that fails leaves the window open
    // If Close() throws, the assignment does not happen and close stays false, so the event is
    // ignored after the message.
    Guarded([&] { close = logic_.Close(); });
    if (close)
        event->accept();
    else
        event->ignore();
}
