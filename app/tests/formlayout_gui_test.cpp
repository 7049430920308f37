// The forms' windows in the main window, offscreen: every page scrolls to its last field in every
// window state, a restored form lies within the MDI area, what is typed in one form reaches the
// others when the user turns to them, and the page layout keeps fields apart and readable.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QTreeWidget>
#include "Newcylinderform.h"
#include "Newflangeform.h"
#include "Newheadform.h"
#include "smokewalk.h"

using formmodel::Kind;
using smoke::Hands;

namespace {

struct FormLayout : smoke::MainWindowWalk {
    // A new project with a general-vessel cylinder, the main window at that size.
    void NewProject(int width, int height) {
        Open();
        window->resize(width, height);
        QApplication::processEvents();
        desktop.answers = {platform::Answer::No};
        Trigger("FileNewItem");
        DataPackage& d = window->Logic().Records();
        gbk::SetField(d.Cylinder[0]->Name, "筒体");
        d.Cylinder[0]->Property = 1;
        d.General[0]->DesignPressure = 1;
    }
    // The head form open on page 1 of a vessel head on that cylinder.
    TForm2& HeadOnPageOne() {
        Trigger("D2");
        TForm2* f = OpenForm<TForm2>();
        EXPECT_NE(f, nullptr);
        Hands h{*f, f->Model().Form()};
        h.Page(0);
        h.Choose("RadioGroup17", 0);
        h.Pick("ComboBox19", 0);
        EXPECT_TRUE(h.Page(1));
        h.Choose("RadioGroup1", 1);  // ellipsoidal: the longest page
        return *f;
    }
    static QMdiSubWindow* SubOf(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }
    QRect Room() const { return QRect(QPoint(0, 0), window->MdiArea()->viewport()->size()); }
    // The last widget of the active page that the model shows.
    static QWidget* LastField(FormWindow& f) {
        QWidget* last = nullptr;
        for (formmodel::Control* c : f.FormModel().Controls())
            if (c->Page() == f.FormModel().ActivePage() && c->Visible() && c->GetKind() != Kind::Image)
                if (QWidget* w = f.View().Widget(c->Name())) last = w;
        return last;
    }
    // The page's last field can be scrolled fully into view, and the window lies within the MDI area.
    void ExpectReachable(FormWindow& f, const char* state) {
        SCOPED_TRACE(state);
        QApplication::processEvents();
        QMdiSubWindow* sub = SubOf(&f);
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(Room().contains(sub->geometry())) << sub->geometry().height() << " in " << Room().height();
        QScrollArea* scroll = f.View().PageScroll(f.FormModel().ActivePage());
        QWidget* last = LastField(f);
        ASSERT_NE(last, nullptr);
        scroll->ensureWidgetVisible(last, 0, 0);
        QApplication::processEvents();
        QRect at(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(at))
            << last->objectName().toStdString() << " at " << at.y() << ".." << at.bottom() << " of "
            << scroll->viewport()->height();
        // and on the screen: inside the window that shows it, inside the MDI area
        QRect inWindow(last->mapTo(sub, QPoint(0, 0)), last->size());
        EXPECT_TRUE(sub->rect().contains(inWindow)) << last->objectName().toStdString();
        QRect inArea(last->mapTo(window->MdiArea()->viewport(), QPoint(0, 0)), last->size());
        EXPECT_TRUE(Room().contains(inArea)) << last->objectName().toStdString() << " at " << inArea.y();
        scroll->verticalScrollBar()->setValue(0);
    }
};

}  // namespace

// Before: a maximized form took the height of its tallest page (the flat-cover drawings) and lost
// its scroll bar, and restoring kept that height, taller than the screen.
TEST_F(FormLayout, AMaximizedAndRestoredFormKeepsItsLastFieldReachable) {
    for (QSize screen : {QSize(1600, 1000), QSize(1280, 800), QSize(1024, 640)}) {
        SCOPED_TRACE(screen.width());
        NewProject(screen.width(), screen.height());
        TForm2& head = HeadOnPageOne();
        QMdiSubWindow* sub = SubOf(&head);
        ExpectReachable(head, "opened");
        // the long page needs its scroll bar at the opening size
        EXPECT_GT(head.View().PageScroll(1)->verticalScrollBar()->maximum(), 0);
        sub->showMaximized();
        ExpectReachable(head, "maximized");
        // a form opened while another is maximized
        Trigger("D1");
        TForm1* cylinder = OpenForm<TForm1>();
        ASSERT_NE(cylinder, nullptr);
        ExpectReachable(*cylinder, "opened beside a maximized form");
        SubOf(cylinder)->close();
        QApplication::processEvents();
        sub->showNormal();
        ExpectReachable(head, "restored");
        EXPECT_LE(sub->height(), FormRowOf(FormKind::Head).Height);
        window->close();
        window.reset();
    }
}

// Before: the main window never told an MDI child that the user turned to another one, so the
// cylinder form kept its page to itself until it was closed.
TEST_F(FormLayout, ATypedValueReachesTheFormTurnedTo) {
    NewProject(1280, 800);
    DataPackage& d = window->Logic().Records();
    d.Cylinder[0]->Property = 0;
    gbk::SetField(d.Cylinder[0]->Name, "$$$");
    Trigger("D1");
    TForm1* cylinder = OpenForm<TForm1>();
    ASSERT_NE(cylinder, nullptr);
    Hands c{*cylinder, cylinder->Model().Form()};
    c.Choose("RadioGroup7", 0);
    ASSERT_TRUE(c.Page(1));
    c.Type("Edit1", QStringLiteral("1.6"));
    c.Type("Edit2", QStringLiteral("150"));
    c.Type("Edit4", QStringLiteral("1200"));

    // The head form opened with the cylinder form still open and on its page.
    Trigger("D2");
    TForm2* head = OpenForm<TForm2>();
    ASSERT_NE(head, nullptr);
    Hands h{*head, head->Model().Form()};
    h.Choose("RadioGroup17", 0);
    ASSERT_TRUE(h.Pick("ComboBox19", 0));
    EXPECT_EQ(head->Model()["ComboBox19"].Text(), std::string("圆筒1"));
    ASSERT_TRUE(h.Page(1));
    EXPECT_EQ(h.Get<QLineEdit>("Edit1")->text(), QStringLiteral("1.6"));
    EXPECT_EQ(h.Get<QLineEdit>("Edit2")->text(), QStringLiteral("150"));
    EXPECT_EQ(h.Get<QLineEdit>("Edit3")->text(), QStringLiteral("1200"));
    EXPECT_TRUE(h.Get<QLineEdit>("Edit3")->isEnabled());

    // Back to the cylinder form, a new pressure, then the head form activated again.
    Trigger("D1");
    EXPECT_EQ(window->MdiArea()->activeSubWindow(), SubOf(cylinder));
    ASSERT_EQ(cylinder->Model().Form().ActivePage(), 1);
    c.Type("Edit1", QStringLiteral("2.5"));
    window->MdiArea()->setActiveSubWindow(SubOf(head));
    QApplication::processEvents();
    EXPECT_EQ(h.Get<QLineEdit>("Edit1")->text(), QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(+d.General[0]->DesignPressure, 2.5f);
    EXPECT_TRUE(cylinder->isVisible());  // never closed on the way
}

namespace {

// A small form in a view: a list of items on page 0, a long page 1 and a few shared rows.
struct ToyForm : ::testing::Test {
    QApplication& app = TestApplication();
    formmodel::Form model{"TForm0"};
    int list = model.AddPage("TabSheet1", "list");
    int data = model.AddPage("TabSheet2", "data");
    ToyForm() {
        formmodel::Control& items = model.Add("ListBox1", Kind::ListView, list);
        items.AddListItem({"one", {}});
        items.AddListItem({"two", {}});
        items.SetSelected(0);
        items.onClick = [this] { model.ShowFreshEntry(); };  // as the list forms show a picked entry
        for (int k = 1; k <= 30; ++k) model.AddRow(data, "", "field", "Edit" + std::to_string(k));
        model.AddRow(data, "Label40", "        内直径（mm）：", "Edit40");
        model.AddRow(data, "Label41", "垫片回弹模量（MPa）：", "Edit41");
        model.AddNote(data, "Label42", "（*仅供参考）").sameRow = true;
        model.AddChoice(data, "RadioGroup1", "类型：", {"a", "b"}, 2);
        model.Add("CheckBox1", Kind::CheckBox, data, "old");
    }
    template <class W>
    W* Get(FormView& v, const char* name) {
        auto* w = qobject_cast<W*>(v.Widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

}  // namespace

// Another entry coming up shows the other pages from their top: picked in the list, or brought
// up by an add or a delete that leaves the list's selection where it was.
TEST_F(ToyForm, AnotherEntryShowsThePagesFromTheTop) {
    FormView view(model, [](int) { return std::string(); });
    view.resize(500, 300);
    view.show();
    model.SetActivePage(data);
    view.Refresh();
    QApplication::processEvents();
    QScrollBar* bar = view.PageScroll(data)->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    model.SetActivePage(list);
    view.Refresh();
    EXPECT_EQ(bar->value(), bar->maximum()) << "only another entry moves the pages";
    auto* tree = Get<QTreeWidget>(view, "ListBox1");
    emit tree->itemClicked(tree->topLevelItem(1), 0);
    EXPECT_EQ(model["ListBox1"].Selected(), 1);
    EXPECT_EQ(bar->value(), 0);

    bar->setValue(bar->maximum());
    model.ShowFreshEntry();  // a delete that leaves row 1 selected, now holding the next entry
    view.Refresh();
    EXPECT_EQ(model["ListBox1"].Selected(), 1);
    EXPECT_EQ(bar->value(), 0);
}

// Captions the model changes after building reach every kind of widget; leading blanks are not
// shown; a note that shares a field's row stands beside it; an item that cannot be picked is
// shown disabled.
TEST_F(ToyForm, TheWidgetsShowTheModelsCaptionsAndKeepSharedRowsApart) {
    formmodel::Control& box = model.Add("ComboBox1", Kind::ComboBox, data);
    box.SetItems({"Q245R", "***************", "X1#"});
    box.SetItemEnabled(1, false);
    FormView view(model, [](int) { return std::string(); });
    view.resize(700, 400);
    view.show();
    model.SetActivePage(data);
    view.Refresh();
    QApplication::processEvents();

    auto* label = Get<QLabel>(view, "Label40");
    EXPECT_EQ(label->text(), QStringLiteral("内直径（mm）："));
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    EXPECT_EQ(label->x(), Get<QLabel>(view, "Label41")->x());

    auto* edit = Get<QLineEdit>(view, "Edit41");
    auto* note = Get<QLabel>(view, "Label42");
    EXPECT_GE(note->x(), edit->x() + edit->width()) << "the note is drawn over its edit";
    EXPECT_GE(edit->width(), 120);
    EXPECT_EQ(note->y() + note->height() / 2, edit->y() + edit->height() / 2);

    model["RadioGroup1"].SetCaption("结构：");
    model["RadioGroup1"].SetItems({"x", "y", "z"});
    model["RadioGroup1"].SetItemIndex(2);
    model["CheckBox1"].SetCaption("new");
    view.Refresh();
    auto* group = Get<QGroupBox>(view, "RadioGroup1");
    EXPECT_EQ(group->title(), QStringLiteral("结构："));
    auto* third = group->findChild<QRadioButton*>(QStringLiteral("RadioGroup1_2"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->text(), QStringLiteral("z"));
    EXPECT_TRUE(third->isChecked());
    EXPECT_EQ(Get<QCheckBox>(view, "CheckBox1")->text(), QStringLiteral("new"));
    model["RadioGroup1"].SetItems({"x"});
    view.Refresh();
    EXPECT_FALSE(group->findChild<QRadioButton*>(QStringLiteral("RadioGroup1_1"))->isVisibleTo(group));

    auto* combo = Get<QComboBox>(view, "ComboBox1");
    auto* items = qobject_cast<QStandardItemModel*>(combo->model());
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->item(1)->isEnabled());
    EXPECT_TRUE(items->item(2)->isEnabled());
}

namespace {
// One notch of the wheel turned towards the user, over the middle of w.
void WheelDown(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}
}  // namespace

// Before: a material list that the wheel passed over while the page was scrolled changed its
// grade and ran its lookup. A list takes the wheel only with the focus the user gave it (a click,
// the Tab key); otherwise the wheel scrolls the page. The pages' tabs alike.
TEST_F(ToyForm, TheWheelChangesAListOnlyWhileTheUserHasGivenItTheFocus) {
    formmodel::Control& box = model.Add("ComboBox1", Kind::ComboBox, data);
    box.SetItems({"Q345R", "SA516Gr70#", "S30408"});
    box.SetItemIndex(0);
    int picks = 0;
    box.onClick = [&] { ++picks; };
    FormView view(model, [](int) { return std::string(); });
    view.resize(500, 300);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    model.SetActivePage(data);
    view.Refresh();
    QApplication::processEvents();
    auto* combo = Get<QComboBox>(view, "ComboBox1");
    QScrollBar* bar = view.PageScroll(data)->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_NE(combo->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << "the wheel would give it the focus";

    struct Case { const char* focus; Qt::FocusReason reason; bool takes; };
    const Case cases[] = {
        {"none", Qt::NoFocusReason, false},
        {"by code", Qt::OtherFocusReason, false},
        {"another field clicked", Qt::MouseFocusReason, false},
        {"clicked", Qt::MouseFocusReason, true},
        {"tabbed to", Qt::TabFocusReason, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        bar->setValue(0);
        const int before = combo->currentIndex();
        const int picksBefore = picks;
        if (c.reason == Qt::NoFocusReason) view.Widget("Edit1")->setFocus(Qt::OtherFocusReason);
        else if (!c.takes && c.reason == Qt::MouseFocusReason) {
            combo->setFocus(Qt::MouseFocusReason);
            view.Widget("Edit2")->setFocus(Qt::MouseFocusReason);
        } else combo->setFocus(c.reason);
        QApplication::processEvents();
        WheelDown(combo);
        view.Refresh();
        if (c.takes) {
            EXPECT_EQ(combo->currentIndex(), before + 1);
            EXPECT_EQ(model["ComboBox1"].ItemIndex(), before + 1);
            EXPECT_EQ(picks, picksBefore + 1);
            EXPECT_EQ(bar->value(), 0);
        } else {
            EXPECT_EQ(combo->currentIndex(), before);
            EXPECT_EQ(model["ComboBox1"].ItemIndex(), before);
            EXPECT_EQ(model["ComboBox1"].Text(), model["ComboBox1"].Items()[before]);
            EXPECT_EQ(picks, picksBefore);
            EXPECT_GT(bar->value(), 0) << "the page scrolls instead";
        }
    }
    // the tabs: the wheel over them leaves the page shown
    view.Widget("Edit1")->setFocus(Qt::MouseFocusReason);
    WheelDown(view.Tabs()->tabBar());
    view.Refresh();
    EXPECT_EQ(model.ActivePage(), data);
    EXPECT_EQ(view.Tabs()->currentIndex(), data);
}

// Before: at the flange form's opening size the bolt page was wider than its window, so the page
// scrolled sideways and the bolting drawing was cut at the right edge (the drawing kept at least
// 0.6 of its size, more than the room the fields leave it there on the X server). The drawing now
// scales to that room: at the opening size and 60 pixels narrower (offscreen, where the texts are
// a little narrower, the room of the opening size on the screen) nothing scrolls sideways and the
// whole drawing is in view.
TEST_F(FormLayout, TheBoltPageDrawingFitsTheFlangeFormAtItsOpeningSize) {
    NewProject(1600, 1000);
    Trigger("D4");
    TForm4* f = OpenForm<TForm4>();
    ASSERT_NE(f, nullptr);
    Hands h{*f, f->Model().Form()};
    h.Page(0);
    h.Choose("RadioGroup5", 0);
    h.Pick("ComboBox6", 0);
    ASSERT_TRUE(h.Page(1));
    h.Choose("RadioGroup2", 0);
    ASSERT_TRUE(h.Page(3));
    QMdiSubWindow* sub = SubOf(f);
    ASSERT_NE(sub, nullptr);
    const int opening = sub->width();
    for (int width : {opening, opening - 60}) {
        SCOPED_TRACE(width);
        sub->resize(width, sub->height());
        QApplication::processEvents();
        QScrollArea* scroll = f->View().PageScroll(3);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        QWidget* picture = f->View().Widget("Image15");
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->isVisible());
        const QRect at(picture->mapTo(scroll->viewport(), QPoint(0, 0)), picture->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(at))
            << at.x() << ".." << at.right() << " of " << scroll->viewport()->width();
    }
    window->close();
    window.reset();
}
