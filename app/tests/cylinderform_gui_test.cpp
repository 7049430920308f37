// The widgets of the cylinder form follow its model; typing, clicking and picking reach the
// model; a picture is shown. Offscreen.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <map>
#include "Newcylinderform.h"
#include "formview.h"
#include "gbktext.h"
#include "qtapp.h"
#include "recordingdesktop.h"

namespace {

struct Menus : MenuSwitches {
    std::map<std::string, bool> state;
    void SetMenuEnabled(const std::string& n, bool on) override { state[n] = on; }
};

// Runs with the staged installation's BIN folder current, so the form reads the sample lists
// and pictures.
struct CylinderFormGui : ::testing::Test {
    std::filesystem::path old = std::filesystem::current_path();
    platform::RecordingDesktop desk;
    DataPackage pkg;
    Menus menus;
    CylinderFormGui() {
        TestApplication();
        std::filesystem::current_path(std::string(TARN_STAGE_DIR) + "/BIN");
    }
    ~CylinderFormGui() override { std::filesystem::current_path(old); }

    template <class W>
    static W* Find(TForm1& f, const char* name) {
        W* w = f.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types text one character at a time, as the keyboard does.
    static void TypeChars(QWidget* w, const QString& text) {
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &release);
        }
    }
};

}  // namespace

TEST_F(CylinderFormGui, TheWidgetsFollowTheModelAndTakeTheUsersInput) {
    TForm1 form(pkg, &menus);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("圆筒"));

    // Every control of the model has its widget under its own name.
    for (formmodel::Control* c : form.Model().Form().Controls())
        EXPECT_NE(form.findChild<QWidget*>(QString::fromStdString(c->Name())), nullptr) << c->Name();

    QTabWidget* tabs = form.View().Tabs();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("圆筒名称及属性"));
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(tabs->isTabVisible(p)) << p;
    auto* list = Find<QTreeWidget>(form, "ListBox1");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("圆筒1"));
    auto* name = Find<QLineEdit>(form, "Edit51");
    EXPECT_EQ(name->text(), QStringLiteral("圆筒1"));

    // Renaming with Chinese text typed character by character.
    name->selectAll();
    TypeChars(name, QStringLiteral("壳程筒"));
    EXPECT_EQ(name->text(), QStringLiteral("壳程筒"));
    EXPECT_EQ(form.Model()["ListBox1"].ListItems()[0].caption, std::string("壳程筒"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("壳程筒"));

    // Choosing the shell property shows page 1, the exchanger types and the shell picture.
    auto* shell = Find<QRadioButton>(form, "RadioGroup7_2");
    shell->click();
    QApplication::processEvents();
    EXPECT_EQ(form.Model()["RadioGroup7"].ItemIndex(), 2);
    EXPECT_TRUE(shell->isChecked());
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_TRUE(Find<QWidget>(form, "RadioGroup9")->isVisible());
    auto* picture = Find<QLabel>(form, "Image8");
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_FALSE(Find<QWidget>(form, "Image6")->isVisible());
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("热交换器壳程圆筒"));
    Find<QRadioButton>(form, "RadioGroup9_3")->click();
    EXPECT_TRUE(menus.state["TS4"]);
    EXPECT_FALSE(menus.state["TS1"]);

    // A screenshot of the form with its picture.
    form.resize(780, 595);
    QApplication::processEvents();
    std::filesystem::path shot = std::filesystem::path(TARN_STAGE_DIR).parent_path() / "tests" / "cylinderform.png";
    EXPECT_TRUE(form.grab().save(QString::fromStdString(shot.string()), "PNG"));

    // The first page of data: the sample plate materials reach the combo box.
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(form.Model().Form().ActivePage(), 1);
    EXPECT_EQ(+pkg.Cylinder[0]->Property, 3);  // page 0 was stored on the way
    Find<QRadioButton>(form, "RadioGroup2_0")->click();
    auto* material = Find<QComboBox>(form, "ComboBox1");
    ASSERT_GE(material->count(), 3);
    EXPECT_EQ(material->itemText(1), QStringLiteral("Q345R"));
    auto* pressure = Find<QLineEdit>(form, "Edit1");
    TypeChars(pressure, QStringLiteral("-0.1"));
    EXPECT_EQ(form.ActivePageIndex(), 1);
    form.StoreActivePage();
    EXPECT_FLOAT_EQ(+pkg.General[0]->DesignPressure, -0.1f);

    form.close();
    EXPECT_EQ(gbk::GetField(pkg.Cylinder[0]->Name), std::string("壳程筒"));
}

// A picture of the form's image list shown greyed (a ring section that does not apply) is drawn
// in the widget's disabled look.
TEST_F(CylinderFormGui, AGreyedImageListPictureIsShown) {
    formmodel::Form model("TForm0");
    int page = model.AddPage("TabSheet1", "page");
    model.Add("Image1", formmodel::Kind::Image, page).SetPictureIndex(0, true);
    FormView view(model, [](int) { return std::string("../data/pictures/cylinder-general.jpg"); });
    view.Refresh();
    auto* label = qobject_cast<QLabel*>(view.Widget("Image1"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->pixmap().isNull());
}
