// The main window offscreen: enabled commands, caption, menus, forms, dialogs, and a picture.
#include <gtest/gtest.h>
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <stdexcept>
#include "Newcylinderform.h"
#include "dialogs.h"
#include "gbktext.h"
#include "mainwindow.h"
#include "projectfile.h"
#include "qtapp.h"
#include "qtdesktop.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace {

class StubCylinderForm : public QWidget, public InputForm {
public:
    int* stores;
    explicit StubCylinderForm(int* s) : stores(s) {}
    std::string FormCaption() const override { return "圆筒"; }
    int ActivePageIndex() const override { return 0; }
    void StorePage(int) override { ++*stores; }
};

int StubEntry(DataPackage&, const char*) { return 0; }
int ThrowingEntry(DataPackage&, const char*) { throw std::runtime_error("stub"); }
// an entry that stops with its error box, as a calculation does on a fatal input
int BoxRaisingEntry(DataPackage&, const char*) {
    platform::ShowMessage("出错信息", "设计压力超出适用范围圆筒计算终止!");
    return -1;
}

struct MainWindowTest : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    int stores = 0;
    std::unique_ptr<TMainForm> window;

    MainWindowTest() {
        TestApplication();
        inst.Write("data/Config.ini", "[DataBase]\nCylinder=1\nSphere=0\nFlange=1\n");
    }
    TMainForm& Make() {
        std::map<FormKind, InputFormFactory> forms = {
            {FormKind::Cylinder, [this](MainLogic&) -> QWidget* { return new StubCylinderForm(&stores); }}};
        window = std::make_unique<TMainForm>(std::vector<ModuleEntryBinding>{{6, &StubEntry}}, ReportWriter(), forms);
        return *window;
    }
    bool On(const char* name) {
        QAction* a = window->Item(name);
        EXPECT_NE(a, nullptr) << name;
        return a && a->isEnabled();
    }
    QMenu* Menu(const char* name) { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
};

}  // namespace

TEST_F(MainWindowTest, StartsWithoutAProjectAndNewEnablesTheProjectCommands) {
    TMainForm& w = Make();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("压力容器分析设计（公式法）"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("StatusText"))->text(), QStringLiteral("帮助请按F1"));
    for (const char* name : {"Input", "Run", "N15", "FileSaveItem", "FileSaveAsItem", "ToolButton3"})
        EXPECT_FALSE(On(name)) << name;
    for (const char* name : {"FileNewItem", "FileOpenItem", "ToolButton1", "ToolButton2", "B1", "TARN1", "N4"})
        EXPECT_TRUE(On(name)) << name;
    EXPECT_FALSE(w.Item("ToolButton4")->isVisible());
    EXPECT_FALSE(w.Item("N25")->isEnabled());
    EXPECT_EQ(Menu("Input")->menuAction(), w.Item("Input"));
    EXPECT_EQ(w.Item("FileSaveAsItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_EQ(w.Item("B1")->shortcut(), QKeySequence(Qt::Key_F1));

    w.Item("FileNewItem")->trigger();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("分析设计 未命名"));
    for (const char* name : {"Input", "Run", "N15", "FileSaveItem", "FileSaveAsItem", "ToolButton3", "D1", "TS14"})
        EXPECT_TRUE(On(name)) << name;
    // not yet linked or built: disabled
    for (const char* name : {"D2", "D3", "D4", "T1", "T2", "T3", "T4", "Q1", "TS24"}) EXPECT_FALSE(On(name)) << name;
    // no exchanger type in a new project
    for (const char* name : {"D5", "T6", "Q6"}) EXPECT_FALSE(On(name)) << name;
}

TEST_F(MainWindowTest, RecentEntriesAndForms) {
    inst.Write("data/fntarn", "/p/first.vdz\n/p/a&b.vdz\n");
    TMainForm& w = Make();
    EXPECT_TRUE(w.Item("File1")->isVisible());
    EXPECT_EQ(w.Item("File2")->text(), QStringLiteral("/p/a&&b.vdz"));
    EXPECT_FALSE(w.Item("File3")->isVisible());
    EXPECT_EQ(w.Item("FileExitItem")->text(), QStringLiteral("退出"));
    // the entries are in a submenu of their own
    QMenu* recent = Menu("RecentFilesMenu");
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->title(), QStringLiteral("最近打开的文件"));
    EXPECT_TRUE(recent->actions().contains(w.Item("File1")));
    EXPECT_FALSE(Menu("File")->actions().contains(w.Item("File1")));

    w.Item("FileNewItem")->trigger();
    w.Item("D1")->trigger();
    w.Item("D1")->trigger();
    ASSERT_EQ(w.MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.MdiArea()->subWindowList()[0]->geometry(), QRect(30, 10, 780, 595));
    EXPECT_EQ(w.MdiArea()->subWindowList()[0]->widget()->windowTitle(), QStringLiteral("圆筒"));
    w.Logic().CollectFormInputs();
    EXPECT_EQ(stores, 1);
    desktop.answers = {platform::Answer::No};
    w.Item("FileNewItem")->trigger();  // closes the forms
    EXPECT_TRUE(w.MdiArea()->subWindowList().isEmpty());
}

// Opening files changes neither the place of 退出 nor lists a file twice.
TEST_F(MainWindowTest, ExitKeepsItsPlaceAndAFileIsListedOnce) {
    DataPackage blank;
    const std::string a = inst.Path("a.vdz").string(), b = inst.Path("b.vdz").string();
    ASSERT_TRUE(WriteProjectFile(blank, a).Ok);
    ASSERT_TRUE(WriteProjectFile(blank, b).Ok);
    // the place of 退出 among the items shown
    auto exitRow = [this] {
        int row = 0;
        for (QAction* a : Menu("File")->actions()) {
            if (a == window->Item("FileExitItem")) return row;
            if (a->isVisible()) ++row;
        }
        return -1;
    };
    TMainForm& w = Make();
    const int exitWithoutEntries = exitRow();
    ASSERT_GT(exitWithoutEntries, 0);
    ASSERT_NE(w.Item("RecentFilesMenu"), nullptr);
    EXPECT_FALSE(w.Item("RecentFilesMenu")->isEnabled());  // nothing opened yet
    inst.Write("data/fntarn", a + "\n" + b + "\n");
    window.reset();
    TMainForm& again = Make();
    EXPECT_EQ(exitRow(), exitWithoutEntries);
    EXPECT_TRUE(again.Item("RecentFilesMenu")->isEnabled());
    again.Item("File2")->trigger();  // b
    again.Item("File2")->trigger();  // a
    again.Item("File1")->trigger();  // a again, the open file
    EXPECT_EQ(exitRow(), exitWithoutEntries);
    EXPECT_EQ(again.Item("File1")->text(), QString::fromStdString(a));
    EXPECT_EQ(again.Item("File2")->text(), QString::fromStdString(b));
    EXPECT_FALSE(again.Item("File3")->isVisible());
    EXPECT_EQ(again.windowTitle(), QStringLiteral("分析设计 ") + QString::fromStdString(a));
    EXPECT_TRUE(desktop.messages.empty());  // nothing changed: nothing asked
}

TEST_F(MainWindowTest, ClosingAsksOnceAndCleansUp) {
    TMainForm& w = Make();
    w.Item("FileNewItem")->trigger();
    gbk::SetField(w.Logic().Records().Cylinder[0]->Name, "圆筒1");  // a changed project
    w.Logic().Run(6);
    EXPECT_TRUE(std::filesystem::exists(inst.Path("tem/kq5.vdz")));
    desktop.messages.clear();
    desktop.answers = {platform::Answer::No};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(inst.Path("tem/kq5.vdz")));
}

TEST_F(MainWindowTest, CursorAndMouseComeBackAfterAnyRun) {
    window = std::make_unique<TMainForm>(std::vector<ModuleEntryBinding>{{6, &StubEntry}, {3, &ThrowingEntry}},
                                         ReportWriter(), std::map<FormKind, InputFormFactory>());
    window->show();
    window->Item("FileNewItem")->trigger();
    gbk::SetField(window->Logic().Records().Nozzle[0]->Name, "接管1");  // a part for the nozzle run
    window->Item("TS14")->trigger();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    window->Item("T3")->trigger();  // the entry throws: reported, the window goes on
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    ASSERT_FALSE(desktop.messages.empty());
    EXPECT_EQ(desktop.messages.back().caption, "出错信息");
    EXPECT_TRUE(window->isVisible());
    desktop.answers = {platform::Answer::No};
}

TEST_F(MainWindowTest, ABoxRaisedInsideARunTakesAMouseClick) {
    window = std::make_unique<TMainForm>(std::vector<ModuleEntryBinding>{{1, &BoxRaisingEntry}}, ReportWriter(),
                                         std::map<FormKind, InputFormFactory>());
    window->show();
    window->Item("FileNewItem")->trigger();
    gbk::SetField(window->Logic().Records().Cylinder[0]->Name, "圆筒1");  // a part for the cylinder run
    QtDesktop qt;
    platform::Desktop* recorder = platform::SetDesktop(&qt);
    bool grabbedDuringRun = false, arrowOnBox = false, clicked = false, forced = false;
    QTimer poll;
    int waited = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (++waited > 60) {  // the click did not reach the box: close it so that the test ends
            forced = true;
            box->done(QMessageBox::Ok);
            return;
        }
        if (clicked) return;
        clicked = true;
        grabbedDuringRun = QApplication::overrideCursor() != nullptr;
        arrowOnBox = grabbedDuringRun && QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // through the window system, as a real click comes, so that a mouse capture would take it
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, ok->mapTo(box, ok->rect().center()));
    });
    poll.start(50);
    window->Item("T1")->trigger();
    poll.stop();
    platform::SetDesktop(recorder);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(forced) << "the box did not answer the mouse";
    EXPECT_TRUE(grabbedDuringRun);
    EXPECT_TRUE(arrowOnBox);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    desktop.answers = {platform::Answer::No};
}

// A box without a caption of its own (an application message box) is titled with the program's
// title, not with the window system's fallback, the program's file name.
TEST(QtDesktopBox, ABoxWithoutACaptionHasTheProgramsTitle) {
    TestApplication();
    QtDesktop qt;
    platform::Desktop* old = platform::SetDesktop(&qt);
    std::vector<QString> titles;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        titles.push_back(box->windowTitle());
        box->done(QMessageBox::Ok);
    });
    poll.start(10);
    platform::ShowMessage("", "读取配置文件Config.ini失败！");
    qt.MessageBox("", "x", platform::Icon::None, platform::Buttons::Ok);
    platform::ShowMessage("警告", "y");
    poll.stop();
    platform::SetDesktop(old);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], QStringLiteral("压力容器分析设计（公式法）"));
    EXPECT_EQ(titles[1], QStringLiteral("压力容器分析设计（公式法）"));
    EXPECT_EQ(titles[2], QStringLiteral("警告"));
    // the recorder of the tests sees the same caption
    platform::RecordingDesktop rec;
    platform::ShowMessage("", "z");
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].caption, platform::ApplicationTitle());
    EXPECT_EQ(platform::ApplicationTitle(), "压力容器分析设计（公式法）");
}

TEST(QtTranslation, StandardButtonsSpeakChinese) {
    QApplication& app = TestApplication();
    QTranslator* translator = InstallQtTranslation(app);
    ASSERT_NE(translator, nullptr) << "qtbase_zh_CN is not installed";
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("是")));
        EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("否")));
        EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().contains(QStringLiteral("取消")));
    }
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The settings and about boxes keep their places on a screen that has room for them and move
// back onto a smaller one.
TEST_F(MainWindowTest, TheSettingsAndAboutBoxesStayOnTheScreen) {
    TMainForm& w = Make();
    w.show();
    const QRect room = w.screen()->availableGeometry();
    std::vector<QRect> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        seen.push_back(d->geometry());
        d->reject();
    });
    poll.start(10);
    w.Item("N4")->trigger();
    w.Item("TARN1")->trigger();
    poll.stop();
    ASSERT_EQ(seen.size(), 2u);
    const QRect wanted[2] = {QRect(800, 150, 400, 370), QRect(750, 150, 450, 350)};
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(room.contains(seen[i])) << i;
        if (room.contains(wanted[i])) {
            EXPECT_EQ(seen[i], wanted[i]) << i;
        }
    }
    desktop.answers = {platform::Answer::No};
}

// Before: the main window kept 1280 x 800 on a smaller screen, so that the status bar, the right
// end of the menu and a maximized form's lower end lay off the screen. The offscreen screen is
// 800 x 800: the window, shown or maximized, and any dialog placed for a larger screen, lie within
// its available area with their frames.
TEST_F(MainWindowTest, TheWindowAndItsDialogsFitASmallScreen) {
    TMainForm& w = Make();
    const QRect room = w.screen()->availableGeometry();
    ASSERT_LT(room.width(), 1280) << room.width() << "x" << room.height();
    EXPECT_TRUE(room.contains(w.geometry())) << w.width() << "x" << w.height();
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(room.contains(w.frameGeometry())) << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    const QRect status(w.statusBar()->mapToGlobal(QPoint(0, 0)), w.statusBar()->size());
    EXPECT_TRUE(room.contains(status));
    w.showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(room.contains(w.frameGeometry()));

    // a dialog placed and sized for a larger screen comes up within the room
    std::vector<QRect> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        seen.push_back(d->frameGeometry());
        d->reject();
    });
    poll.start(10);
    QDialog big(&w);
    big.setGeometry(700, 500, 1000, 760);
    big.exec();
    poll.stop();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(room.contains(seen[0])) << seen[0].x() << "," << seen[0].y() << " " << seen[0].width() << "x"
                                        << seen[0].height();
    desktop.answers = {platform::Answer::No};
}

TEST_F(MainWindowTest, SettingsDialogWritesWhatItShows) {
    TestApplication();
    SettingsDialog dialog(ProgramSettings{1, 0, 1});
    auto checked = [&](const char* group) {
        return dialog.findChild<QButtonGroup*>(QString::fromLatin1(group) + QStringLiteral("Items"))->checkedId();
    };
    EXPECT_EQ(checked("RadioGroup1"), 1);
    EXPECT_EQ(checked("RadioGroup2"), 0);
    EXPECT_EQ(checked("RadioGroup3"), 1);
    dialog.show();
    dialog.Button2Click();  // restore defaults: written, the dialog stays open
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(inst.Read("data/Config.ini"), "[DataBase]\nCylinder=0\nSphere=0\nFlange=0\n");
    dialog.findChild<QRadioButton*>(QStringLiteral("RadioGroup2Item1"))->setChecked(true);
    dialog.Button1Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(inst.Read("data/Config.ini"), "[DataBase]\nCylinder=0\nSphere=1\nFlange=0\n");
}

TEST_F(MainWindowTest, ReportOptionsOpenWithTheFormalChineseReport) {
    ReportOptionsDialog dialog;
    dialog.show();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("Choice1"))->isChecked());
    EXPECT_FALSE(dialog.findChild<QRadioButton*>(QStringLiteral("Choice2"))->isEnabled());
    dialog.QuitClick();
    EXPECT_EQ(dialog.Result(), 0);
    dialog.show();
    dialog.OkClick();
    EXPECT_EQ(dialog.Result(), 1);
    EXPECT_FALSE(dialog.WithCover());
}

// A picture of the window with its File and Run menus open, for a look at the Chinese texts.
TEST_F(MainWindowTest, Picture) {
    TMainForm& w = Make();
    w.Item("FileNewItem")->trigger();
    w.resize(1000, 640);
    w.show();
    QApplication::processEvents();
    QImage picture = w.grab().toImage();
    QPainter painter(&picture);
    int x = 0;
    for (const char* name : {"File", "Run"}) {
        QMenu* menu = Menu(name);
        QRect at = w.menuBar()->actionGeometry(menu->menuAction());
        menu->popup(w.mapToGlobal(at.bottomLeft()));
        QApplication::processEvents();
        QPoint topLeft = w.menuBar()->mapTo(&w, at.bottomLeft());
        painter.drawPixmap(std::max(topLeft.x(), x), topLeft.y(), menu->grab());
        x = topLeft.x() + menu->width() + 10;
        menu->hide();
    }
    painter.end();
    std::string out = std::string(TARN_STAGE_DIR) + "/../tests/tarn-mainwindow.png";
    EXPECT_TRUE(picture.save(QString::fromStdString(out)));
    desktop.answers = {platform::Answer::No};
}

TEST_F(MainWindowTest, CylinderItemOpensTheCylinderFormOnce) {
    window = std::make_unique<TMainForm>(std::vector<ModuleEntryBinding>{}, ReportWriter());
    window->Item("FileNewItem")->trigger();
    ASSERT_TRUE(On("D1"));
    window->Item("D1")->trigger();
    window->Item("D1")->trigger();
    ASSERT_EQ(window->MdiArea()->subWindowList().size(), 1);
    QWidget* form = window->MdiArea()->subWindowList()[0]->widget();
    EXPECT_NE(dynamic_cast<TForm1*>(form), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("圆筒"));
    ASSERT_EQ(window->OpenForms().size(), 1u);
    window->Logic().CollectFormInputs();  // the form stores its page without complaint
    desktop.answers = {platform::Answer::No};
}

// Going from one input form to another inside the main window deactivates the one left (its page
// is stored) and activates the other (its page loaded): a rename typed in the cylinder form
// reaches the records as soon as the user turns to another form, which then shows it.
TEST_F(MainWindowTest, GoingFromOneFormToAnotherStoresTheOneLeft) {
    window = std::make_unique<TMainForm>(std::vector<ModuleEntryBinding>{}, ReportWriter());
    window->Item("FileNewItem")->trigger();
    window->show();
    QApplication::setActiveWindow(window.get());
    window->Item("D1")->trigger();
    window->Item("D2")->trigger();
    QMdiArea& mdi = *window->MdiArea();
    ASSERT_EQ(mdi.subWindowList().size(), 2);
    QMdiSubWindow* cylinderSub = mdi.subWindowList()[0];
    QMdiSubWindow* headSub = mdi.subWindowList()[1];
    auto* cylinders = dynamic_cast<TForm1*>(cylinderSub->widget());
    ASSERT_NE(cylinders, nullptr);
    mdi.setActiveSubWindow(cylinderSub);
    cylinders->Model().Form().UserType("Edit51", "E101");
    EXPECT_EQ(gbk::GetField(window->Logic().Records().Cylinder[0]->Name), "圆筒1");
    mdi.setActiveSubWindow(headSub);
    EXPECT_EQ(gbk::GetField(window->Logic().Records().Cylinder[0]->Name), "E101");
    desktop.answers = {platform::Answer::No};
}
