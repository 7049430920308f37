// Walks of the flange form the way a user drives it, offscreen, opened from the main window's
// input menu: every property with every flange form, facing and seat shape, the standard flange
// dialog answered in every way, bad numbers in every edit, flanges added and deleted past ten,
// the project saved and opened again; each state run and reported.
#include <gtest/gtest.h>
#include "Flangeinputpara.h"
#include "Newflangeform.h"
#include "smokewalk.h"

using smoke::BadNumbers;
using smoke::Hands;
namespace fs = std::filesystem;

namespace {

struct Value { const char* edit; const char* text; };
// Good values of the flange's edits (the design pressure and temperature come from the walk).
const Value GoodValues[] = {
    {"Edit1", "0.01"},  {"Edit2", "-1500"}, {"Edit3", "2e6"},   {"Edit4", "12"},    {"Edit5", "1"},
    {"Edit6", "0.3"},   {"Edit9", "1190"},  {"Edit10", "1000"}, {"Edit11", "1012"}, {"Edit12", "48"},
    {"Edit13", "1060"}, {"Edit14", "10"},   {"Edit15", "40"},   {"Edit16", "26"},   {"Edit17", "16"},
    {"Edit18", "58"},   {"Edit44", "12"},   {"Edit23", "1140"}, {"Edit24", "1030"}, {"Edit25", "1070"},
    {"Edit33", "20"},   {"Edit34", "3"},    {"Edit35", "5000"}, {"Edit36", "10"},   {"Edit30", "36"},
    {"Edit41", "100"},  {"Edit48", "8"},    {"Edit37", "1030"}, {"Edit38", "1070"}, {"Edit39", "20"},
    {"Edit40", "3"},
};

void TypeGoodValues(Hands& h, int page) {
    for (const std::string& e : h.EditsOn(page))
        for (const Value& v : GoodValues)
            if (e == v.edit) h.Paste(e, QString::fromLatin1(v.text));
}

struct FlangeWalk : smoke::MainWindowWalk {
    // How the walk answers the standard flange dialog: -1 cancels, 3 presses OK without a
    // standard, 0..2 picks that standard with its sample pressure.
    int standard = -1;
    int answered = 0;

    FlangeWalk() {
        dialogs.custom = [this](QWidget* m) {
            auto* d = qobject_cast<FlanInParaDialog*>(m);
            if (!d) return false;
            ++answered;
            static const char* const pressures[] = {"0.6", "1.6", "2.5"};
            if (standard < 0) {
                d->findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
                return true;
            }
            if (standard <= 2) {
                auto* box = d->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
                box->setCurrentIndex(standard);
                emit box->activated(standard);
                d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->insert(QString::fromLatin1(pressures[standard]));
            }
            d->findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
            if (d->isVisible()) d->reject();
            return true;
        };
    }
    // A new project with a vessel cylinder, a channel and a shell cylinder of a U-tube exchanger,
    // the flange form open on it.
    TForm4& NewProjectWithTheForm() {
        desktop.answers = {platform::Answer::No};
        Trigger("FileNewItem");
        DataPackage& d = window->Logic().Records();
        const char* const names[] = {"筒体", "管箱", "壳程"};
        for (int i = 0; i < 3; ++i) {
            gbk::SetField(d.Cylinder[i]->Name, names[i]);
            d.Cylinder[i]->Property = i + 1;
            d.General[i]->InnerDiameter = 1000;
            d.General[i]->ExchangerType = i == 0 ? 0 : 1;
        }
        Trigger("D4");
        TForm4* f = OpenForm<TForm4>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    void RunAndReport() { MainWindowWalk::RunAndReport("T4", "Q4"); }
    // Page 0: a flange of that property on the first cylinder offered; page 1 with its data.
    static void Attach(Hands& h, int property, int form) {
        h.Page(0);
        h.EveryOption("RadioGroup5", property);
        h.Pick("ComboBox6", 0);
        ASSERT_TRUE(h.Page(1));
        h.Paste("Edit42", QStringLiteral("1.6"));
        h.Paste("Edit43", QStringLiteral("100"));
        h.Choose("RadioGroup2", form);
    }
};

}  // namespace

// Every property with every flange form, each option of its pages clicked on the way, every tab
// shown, the dialog answered each way, good numbers typed, then run and reported.
TEST_F(FlangeWalk, EveryPropertyAndFlangeFormIsRunAndReported) {
    Open();
    int walk = 0;
    for (int property = 0; property < 3; ++property) {
        for (int form = 0; form < 7; ++form, ++walk) {
            SCOPED_TRACE(testing::Message() << "property " << property + 1 << " form " << form + 1);
            TForm4& window4 = NewProjectWithTheForm();
            Hands h{window4, window4.Model().Form()};
            Attach(h, property, form);
            if (property > 0) {
                h.Click("CheckBox5");
                h.Pick("ComboBox7", 0);
            }
            TypeGoodValues(h, 1);
            h.EveryOption("RadioGroup1", walk % 3);
            h.SampleItems("ComboBox1", 1);
            h.Click("CheckBox2");
            h.Click("CheckBox4");
            // The dialog: cancelled, OK without a standard, then a standard found.
            for (int answer : {-1, 3, walk % 3}) {
                standard = answer;
                if (window4.Model()["CheckBox1"].Checked()) h.Click("CheckBox1");
                h.Click("CheckBox1");
            }
            h.Choose("RadioGroup2", form);
            if (h.Page(2)) {
                h.EveryOption("RadioGroup3", walk % 2);
                h.SampleItems("ComboBox2", 0);
                TypeGoodValues(h, 2);
            }
            ASSERT_TRUE(h.Page(3));
            h.SampleItems("ComboBox3", walk);
            h.SampleItems("ComboBox4", 2);
            h.SampleItems("ComboBox5", 0);
            h.Click("CheckBox3");
            TypeGoodValues(h, 3);
            h.EveryOption("RadioGroup4", walk % 4 == 0 ? 3 : walk % 4);
            if (h.Page(4)) {
                for (int s = 1; s <= 7; ++s) h.Click("RadioButton" + std::to_string(s));
                h.Click("RadioButton" + std::to_string(walk % 7 + 1));
                TypeGoodValues(h, 4);
            }
            for (int page = 0; page < FlangePageCount; ++page) h.Page(page);
            h.Page(1);

            RunAndReport();
            const DataPackage& d = window->Logic().Records();
            EXPECT_EQ(gbk::GetField(d.Flange[0]->Name), "法兰1");
            EXPECT_EQ(+d.Flange[0]->Property, property + 1);
            EXPECT_EQ(+d.Flange[0]->CylinderIndex, property);
            EXPECT_FLOAT_EQ(+d.General[property]->DesignPressure, 1.6f);
            EXPECT_FALSE(inst.Read("tem/m04").empty());
        }
    }
    EXPECT_GE(answered, 3 * 21);
}

// Bad numbers typed into every edit of every page, then run and reported: messages, never a
// crash.
TEST_F(FlangeWalk, BadNumbersInEveryEditAreRunAndReported) {
    Open();
    for (int property : {0, 1}) {
        SCOPED_TRACE(property);
        TForm4& window4 = NewProjectWithTheForm();
        Hands h{window4, window4.Model().Form()};
        Attach(h, property, 4);
        h.Page(3);
        h.Choose("RadioGroup4", 3);
        for (const QString& bad : BadNumbers) {
            SCOPED_TRACE(bad.toStdString());
            for (int page = 1; page < FlangePageCount; ++page) {
                if (!h.Page(page)) continue;
                for (const std::string& e : h.EditsOn(page)) h.Paste(e, bad);
            }
            h.Page(1);
            RunAndReport();
        }
    }
}

// Flanges added to the last slot and beyond, renamed, selected and deleted in every position; the
// list always shows the records' flanges. The project is saved and opened again with its values.
TEST_F(FlangeWalk, FlangesAddedDeletedSavedAndReopened) {
    Open();
    TForm4& form = NewProjectWithTheForm();
    Hands h{form, form.Model().Form()};
    auto listMatchesRecords = [&] {
        const DataPackage& d = window->Logic().Records();
        const auto& items = form.Model()["ListBox1"].ListItems();
        int used = d.UsedFlangeCount();
        if (used == 0) return items.size() == 1;
        if (static_cast<int>(items.size()) != used) return false;
        for (int i = 0; i < used; ++i)
            if (items[i].caption != gbk::GetField(d.Flange[i]->Name)) return false;
        return true;
    };
    auto store = [&] {
        window->Logic().CollectFormInputs();
        QApplication::processEvents();
    };
    h.Click("Button1");  // the first has no property yet: refused
    for (int i = 0; i < 11; ++i) {
        Attach(h, i % 3, i % 7);
        h.Page(2);
        h.Paste("Edit12", QString::number(30 + i));
        h.Page(0);
        h.Click("Button1");
    }
    store();
    EXPECT_TRUE(listMatchesRecords());
    EXPECT_EQ(+window->Logic().Records().UsedFlangeCount(), 10);
    for (int row : {0, 4, 9, 12, -1}) {
        h.Page(0);
        h.ListClick(row);
        h.ListClick(row, true);
        for (const QString& n : {QString(), QStringLiteral("$$$"), QStringLiteral("法兰法兰法兰法兰法兰法兰法兰法兰法兰法兰法兰法兰法兰"), QStringLiteral("设备法兰")}) {
            h.Type("Edit45", n);
            for (int page = 0; page < FlangePageCount; ++page) h.Page(page);
            h.Page(0);
        }
        store();
        EXPECT_TRUE(listMatchesRecords()) << row;
    }
    RunAndReport();

    // Saved and opened again: the values typed come back.
    h.Page(0);
    h.ListClick(2);
    ASSERT_TRUE(h.Page(2));
    h.Type("Edit12", QStringLiteral("44.5"));
    h.Page(0);
    store();
    const fs::path saved = inst.Path("flanges.vdz");
    dialogs.files = {QString::fromStdString(saved.string())};
    Trigger("FileSaveAsItem");
    ASSERT_TRUE(fs::exists(saved)) << Messages();
    dialogs.files = {QString::fromStdString(saved.string())};
    desktop.answers = {platform::Answer::No};
    Trigger("FileOpenItem");
    EXPECT_EQ(+window->Logic().Records().UsedFlangeCount(), 10);
    EXPECT_FLOAT_EQ(+window->Logic().Records().Flange[2]->EffectiveThickness, 44.5f);
    Trigger("D4");
    TForm4* reopened = OpenForm<TForm4>();
    ASSERT_NE(reopened, nullptr);
    Hands r{*reopened, reopened->Model().Form()};
    r.ListClick(2);
    ASSERT_TRUE(r.Page(2));
    EXPECT_EQ(reopened->Model()["Edit12"].Text(), "44.5");

    for (int row : {5, 0, 7, 20, -1, 3, 0, 0, 0, 0, 0, 0, 0}) {
        r.Page(0);
        r.ListClick(row);
        r.Click("Button2");
        store();
        const DataPackage& d = window->Logic().Records();
        const auto& items = reopened->Model()["ListBox1"].ListItems();
        EXPECT_EQ(static_cast<int>(items.size()), std::max(1, static_cast<int>(d.UsedFlangeCount()))) << row;
    }
    EXPECT_LE(+window->Logic().Records().UsedFlangeCount(), 1);
    Attach(r, 0, 3);
    RunAndReport();
}

// Every control has its widget; the standard flange dialog is a modal dialog of the form.
TEST_F(FlangeWalk, TheWidgetsFollowTheModel) {
    Open();
    TForm4& form = NewProjectWithTheForm();
    for (formmodel::Control* c : form.Model().Form().Controls())
        EXPECT_NE(form.findChild<QWidget*>(QString::fromStdString(c->Name())), nullptr) << c->Name();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("法兰"));
    Hands h{form, form.Model().Form()};
    Attach(h, 0, 3);
    standard = 1;
    h.Click("CheckBox1");
    EXPECT_EQ(answered, 1);
    const DataPackage& d = window->Logic().Records();
    EXPECT_FLOAT_EQ(+d.Flange[0]->EffectiveThickness, 48);  // the sample row DN 1000, PN 1.6
    EXPECT_FALSE(h.Get<QLineEdit>("Edit12")->isEnabled());
    EXPECT_EQ(form.Model()["RadioGroup2"].ItemIndex(), 4);
}
