// The main window's commands with the program's form windows, offscreen: a thickness typed into a
// field that keeps the focus reaches the run with its own look-up, and a cylinder thickness
// typed in the head form reaches the cylinder form's field.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <memory>
#include "Newcylinderform.h"
#include "Newheadform.h"
#include "binding.h"
#include "commandfakes.h"
#include "mainwindow.h"
#include "projectfile.h"
#include "qtapp.h"
#include "recordingdesktop.h"
#include "services.h"
#include "testsupport.h"

namespace {

// The window over a copy of the staged installation's data, the real material tables among it.
struct FormCommandsGui : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    DataPackage ranWith;
    std::unique_ptr<TMainForm> window;

    FormCommandsGui() {
        TestApplication();
        CapturedRecords = &ranWith;
        CylinderNameCounter = 2;
        HeadNameCounter = 2;
        HeadFormPrimed = false;
        std::filesystem::copy(std::filesystem::path(TARN_STAGE_DIR) / "data", inst.Path("data"),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        inst.Write("data/Config.ini", "[DataBase]\nCylinder=0\nSphere=0\nFlange=0\n");
        window = std::make_unique<TMainForm>(std::vector<ModuleEntryBinding>{{1, CaptureRecords}, {2, CaptureRecords}}, ReportWriter());
        window->Item("FileNewItem")->trigger();
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    ~FormCommandsGui() override {
        desktop.answers = {platform::Answer::No};
        window.reset();
    }
    template <class Form>
    Form* Open(const char* item) {
        window->Item(item)->trigger();
        for (QMdiSubWindow* sub : window->MdiArea()->subWindowList())
            if (auto* f = dynamic_cast<Form*>(sub->widget())) return f;
        return nullptr;
    }
    // The user clicks into the field and types, the focus staying there.
    static QLineEdit* TypeInto(QWidget& form, const char* name, const char* text) {
        auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!edit) return nullptr;
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QApplication::processEvents();
        return edit;
    }
};

}  // namespace

// The sample tables' Q345R plate: the allowable at 17 mm is not the one with no thickness, and the
// run of 计算 > 圆筒, chosen with the focus still in 名义厚度, gets the one at 17 mm.
TEST_F(FormCommandsGui, ARunChosenWithTheFocusInTheThicknessUsesItsLookup) {
    formmodel::StandardMaterialLookup tables;
    const float at17 = tables.Query(0, 1, 0, "Q345R", 150, 17).value;
    ASSERT_NE(at17, tables.Query(0, 1, 0, "Q345R", 150, 0).value) << "the sample tables have no band edge there";
    auto* cylinders = Open<TForm1>("D1");
    ASSERT_NE(cylinders, nullptr);
    formmodel::Form& f = cylinders->Model().Form();
    f.UserPick("RadioGroup7", 0);
    f.UserSelectPage(BasicPage);
    for (auto [edit, text] : {std::pair{"Edit1", "5.7"}, {"Edit2", "150"}, {"Edit4", "1000"}}) f.UserType(edit, text);
    f.UserPick("RadioGroup2", 0);
    const auto& items = f["ComboBox1"].Items();
    f.UserPick("ComboBox1", static_cast<int>(std::find(items.begin(), items.end(), "Q345R") - items.begin()));
    QLineEdit* thickness = TypeInto(*cylinders, "Edit7", "17");
    ASSERT_NE(thickness, nullptr);
    window->Item("T1")->trigger();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(ranWith.Cylinder[0]->NominalThickness, 17);
    EXPECT_FLOAT_EQ(ranWith.Cylinder[0]->AllowableStressT, at17);
    auto* shown = cylinders->findChild<QLineEdit*>(QStringLiteral("Edit12"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), formmodel::ShowNumber(at17));
}

// 7 typed in a cap's 圆筒名义厚度 with the cylinder form open, then 计算 > 封头 with the focus
// still there: the cylinder form shows 7 and the run and the records have it.
TEST_F(FormCommandsGui, ACylinderThicknessTypedInTheHeadFormReachesTheCylinderForm) {
    auto* cylinders = Open<TForm1>("D1");
    ASSERT_NE(cylinders, nullptr);
    cylinders->Model().Form().UserPick("RadioGroup7", 0);
    cylinders->Model().Form().UserSelectPage(BasicPage);
    auto* heads = Open<TForm2>("D2");
    ASSERT_NE(heads, nullptr);
    formmodel::Form& h = heads->Model().Form();
    h.UserPick("RadioGroup17", 0);
    h.UserPick("ComboBox19", 0);
    h.UserSelectPage(HeadDataPage);
    h.UserPick("RadioGroup1", 3);  // a spherical cap
    h.UserSelectPage(CapPage);
    ASSERT_NE(TypeInto(*heads, "Edit20", "7"), nullptr);
    window->Item("T2")->trigger();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(ranWith.Cylinder[0]->NominalThickness, 7);
    EXPECT_FLOAT_EQ(window->Logic().Records().Cylinder[0]->NominalThickness, 7);
    auto* shown = cylinders->findChild<QLineEdit*>(QStringLiteral("Edit7"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("7"));
}
