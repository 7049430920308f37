#pragma once
// Smoke walks of the program for any input form, offscreen: an answerer of the modal dialogs,
// a copy of the sample installation, the user's hands on a form's widgets, bad numbers to type
// and the main window with its commands. What matters is that nothing crashes, hangs or loses
// what was typed.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "dialogs.h"
#include "formview.h"
#include "formwindow.h"
#include "gbktext.h"
#include "mainwindow.h"
#include "qtapp.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace smoke {

namespace fs = std::filesystem;
using formmodel::Kind;


// Answers the modal dialogs the commands open, from a timer that runs inside their event loops:
// file choosers with the next queued path ("" cancels; none queued cancels), the report options
// with OK unless told to quit, the settings and about boxes with OK. A dialog that does not go
// away is a hang: it is closed and the test fails.
class DialogAnswerer : public QObject {
public:
    std::deque<QString> files;
    bool quitReport = false;
    std::vector<QString> seen;  // object names of the dialogs answered
    // A form's own dialog answered by the walk: true when it took the dialog.
    std::function<bool(QWidget*)> custom;

    DialogAnswerer() {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start();
    }

private:
    void Answer() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) {
            last_ = nullptr;
            return;
        }
        if (m == last_) {  // answered already
            if (++repeats_ > 1000) {
                ADD_FAILURE() << "dialog " << m->objectName().toStdString() << " (" << m->metaObject()->className() << ") does not close";
                if (auto* d = qobject_cast<QDialog*>(m)) d->done(0);
            }
            return;
        }
        repeats_ = 0;
        last_ = m;
        seen.push_back(m->objectName());
        // answered from the dialog's own loop, so that a box the answer opens is answered too
        QTimer::singleShot(0, m, [this, m] { Respond(m); });
    }
    void Respond(QWidget* m) {
        if (custom && custom(m)) return;
        if (auto* f = qobject_cast<QFileDialog*>(m)) {
            QString path = files.empty() ? QString() : files.front();
            if (!files.empty()) files.pop_front();
            if (path.isEmpty()) {
                f->reject();
            } else {
                // typed into the name box, as the user does
                QFileInfo file(path);
                f->setDirectory(file.absolutePath());
                if (auto* name = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(file.fileName());
                QMetaObject::invokeMethod(f, "accept");
                if (f->isVisible()) f->reject();  // the path was refused: the user gives up
            }
        } else if (auto* r = qobject_cast<ReportOptionsDialog*>(m)) {
            if (quitReport) r->QuitClick();
            else r->OkClick();
        } else if (auto* s = qobject_cast<SettingsDialog*>(m)) {
            s->Button1Click();
        } else if (auto* b = qobject_cast<QMessageBox*>(m)) {
            b->reject();
        } else if (auto* d = qobject_cast<QDialog*>(m)) {
            d->accept();
        }
    }

    QTimer timer_;
    QWidget* last_ = nullptr;
    int repeats_ = 0;
};

// A copy of the staged sample installation (data and report templates) made current, so that
// runs and reports write into a folder of their own.
struct SampleInstallation : testsupport::TempInstallation {
    SampleInstallation() {
        for (const char* d : {"data", "dot"})
            fs::copy(fs::path(TARN_STAGE_DIR) / d, Path(d), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Write("data/Config.ini", "[DataBase]\nCylinder=0\nSphere=0\nFlange=0\n");
    }
};

// The user's hands on an input form: every action goes through the widgets and only reaches
// what is shown and enabled, as with a mouse and keyboard.
struct Hands {
    FormWindow& form;
    formmodel::Form& model;

    template <class W>
    W* Get(const std::string& name) const {
        return form.findChild<W*>(QString::fromStdString(name));
    }
    static bool Usable(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }
    static void Settle() { QApplication::processEvents(); }

    bool Page(int page) {
        QTabWidget* tabs = form.View().Tabs();
        if (!tabs->isTabVisible(page)) return false;
        tabs->setCurrentIndex(page);
        Settle();
        return model.ActivePage() == page;
    }
    bool Click(const std::string& name) {
        auto* b = Get<QAbstractButton>(name);
        if (!Usable(b)) return false;
        b->setFocus(Qt::MouseFocusReason);
        b->click();
        Settle();
        return true;
    }
    bool Choose(const std::string& group, int item) { return Click(group + "_" + std::to_string(item)); }
    bool Pick(const std::string& name, int item) {
        auto* b = Get<QComboBox>(name);
        if (!Usable(b) || item < 0 || item >= b->count()) return false;
        b->setFocus(Qt::MouseFocusReason);
        b->setCurrentIndex(item);
        emit b->activated(item);
        Settle();
        return true;
    }
    // Selects what the edit (or a combo box's edit) holds and types text over it, key by key, or
    // pastes it in one edit.
    bool Type(const std::string& name, const QString& text, bool keys = true) {
        QLineEdit* e = Get<QLineEdit>(name);
        if (!e) {
            auto* b = Get<QComboBox>(name);
            e = b ? b->lineEdit() : nullptr;
        }
        if (!Usable(e) || e->isReadOnly()) return false;
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        if (!keys) {
            e->insert(text);  // a paste: one edit signal
        } else {
            if (!e->text().isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
            for (QChar ch : text) {  // key events with their text, as an input method sends them
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(e, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(e, &release);
            }
        }
        Settle();
        return true;
    }
    bool Paste(const std::string& name, const QString& text) { return Type(name, text, false); }
    bool ListClick(int row, bool twice = false) {
        auto* t = Get<QTreeWidget>("ListBox1");
        if (!Usable(t) || row >= t->topLevelItemCount()) return false;
        QTreeWidgetItem* item = row >= 0 ? t->topLevelItem(row) : nullptr;
        t->setFocus(Qt::MouseFocusReason);
        emit t->itemClicked(item, 0);
        if (twice) emit t->itemDoubleClicked(item, 0);
        Settle();
        return true;
    }
    // Every option of a group clicked in turn, then the one wanted.
    void EveryOption(const std::string& group, int last) {
        if (!model.Has(group)) return;
        int n = static_cast<int>(model[group].Items().size());
        for (int i = 0; i < n; ++i) Choose(group, i);
        if (last >= 0) Choose(group, last);
    }
    // A sample of a combo box's items (every item of a short list), then the one wanted.
    void SampleItems(const std::string& name, int last) {
        auto* b = Get<QComboBox>(name);
        if (!b) return;
        int n = b->count();
        std::vector<int> picks;
        if (n <= 6) {
            for (int i = 0; i < n; ++i) picks.push_back(i);
        } else {
            picks = {0, n / 2, n - 1};
        }
        for (int i : picks) Pick(name, i);
        if (last >= 0) Pick(name, std::min(last, n - 1));
    }
    // The edits (and editable combo boxes) of a page that the user can type into.
    std::vector<std::string> EditsOn(int page) {
        std::vector<std::string> out;
        for (formmodel::Control* c : model.Controls()) {
            if (c->Page() != page || (c->GetKind() != Kind::Edit && c->GetKind() != Kind::ComboBox)) continue;
            out.push_back(c->Name());
        }
        return out;
    }
};

// The texts typed where a number belongs, besides good numbers.
const QString BadNumbers[] = {QString(), QStringLiteral("abc"), QStringLiteral("-"), QStringLiteral("1e39"),
                              QStringLiteral("1e-39"), QStringLiteral("99999999999999999999"),
                              QStringLiteral("-0"), QStringLiteral("nan"), QStringLiteral("1,5"),
                              QStringLiteral("3.4028235e38")};

struct MainWindowWalk : ::testing::Test {
    QApplication& app = TestApplication();
    SampleInstallation inst;
    platform::RecordingDesktop desktop;
    DialogAnswerer dialogs;
    std::unique_ptr<TMainForm> window;

    ~MainWindowWalk() override {
        if (window) {
            desktop.answers = {platform::Answer::No};
            window->close();
        }
    }
    TMainForm& Open() {
        window = std::make_unique<TMainForm>();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    void Trigger(const char* item) {
        QAction* a = window->Item(item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
        QApplication::processEvents();
    }
    // The open MDI child of that window class.
    template <class W>
    W* OpenForm() {
        for (QMdiSubWindow* sub : window->MdiArea()->subWindowList())
            if (auto* f = dynamic_cast<W*>(sub->widget())) return f;
        return nullptr;
    }
    // Every open form stores its active page, as before a file command.
    void StoreForms() {
        window->Logic().CollectFormInputs();
        QApplication::processEvents();
    }
    // The form's list shows the used records of a group by name, in slot order (one row for an
    // empty group).
    template <class R>
    static bool ListMatchesRecords(const formmodel::Control& list, R* const* table, int used) {
        const auto& items = list.ListItems();
        if (used == 0) return items.size() == 1;
        if (static_cast<int>(items.size()) != used) return false;
        for (int i = 0; i < used; ++i)
            if (items[i].caption != gbk::GetField(table[i]->Name)) return false;
        return true;
    }
    // The project saved under a new name and that file opened again (the old one not saved);
    // false when the file was not written.
    bool SaveAsAndOpen(const fs::path& file) {
        dialogs.files = {QString::fromStdString(file.string())};
        Trigger("FileSaveAsItem");
        if (!fs::exists(file)) return false;
        dialogs.files = {QString::fromStdString(file.string())};
        desktop.answers = {platform::Answer::No};  // should the save question come
        Trigger("FileOpenItem");
        desktop.answers.clear();  // the project just saved is not asked about
        return true;
    }
    // Run and report one kind of part; nothing may go wrong on the way.
    void RunAndReport(const char* run, const char* report) {
        std::size_t starts = desktop.starts.size(), messages = desktop.messages.size();
        Trigger(run);
        EXPECT_GT(desktop.starts.size(), starts) << "the viewer was not started\n" << Messages(messages);
        Trigger(report);
    }
    std::string Messages(std::size_t from = 0) const {
        std::string out;
        for (std::size_t i = from; i < desktop.messages.size(); ++i)
            out += gbk::ToUtf8(desktop.messages[i].caption) + ": " + gbk::ToUtf8(desktop.messages[i].text) + "\n";
        return out;
    }
};


}  // namespace smoke
