// Walks of the nozzle form the way a user drives it, offscreen, opened from the main window's
// input menu on a vessel of two cylinders and heads of four kinds (a hemisphere, an ellipsoidal
// head, a cone of three segments and a bolted flat cover): every option and tab of a nozzle on
// each shell, good and bad numbers in every edit, nozzles added, renamed and deleted past thirty,
// the project saved and opened again with what was typed.
#include <gtest/gtest.h>
#include <QLabel>
#include "Newreinforform.h"
#include "smokewalk.h"

using smoke::BadNumbers;
using smoke::Hands;

namespace {

struct Value { const char* edit; const char* text; };
// Good values of the nozzle's edits (the design pressure comes from the shell).
const Value GoodValues[] = {
    {"Edit3", "0.01"}, {"Edit4", "120"},  {"Edit5", "1000"}, {"Edit6", "-10"}, {"Edit7", "100"},
    {"Edit8", "1e6"},  {"Edit9", "2e6"},  {"Edit10", "5e5"}, {"Edit11", "1000"}, {"Edit12", "2000"},
    {"Edit13", "3000"}, {"Edit14", "12"}, {"Edit15", "1"},   {"Edit16", "8.5"}, {"Edit17", "0.3"},
    {"Edit22", "200"}, {"Edit24", "219"}, {"Edit25", "10"},  {"Edit26", "1.5"}, {"Edit27", "0.5"},
    {"Edit32", "150"}, {"Edit33", "60"},  {"Edit34", "400"}, {"Edit35", "40"},  {"Edit36", "30"},
    {"Edit37", "20"},  {"Edit38", "15"},
};

void TypeGoodValues(Hands& h, int page) {
    for (const std::string& e : h.EditsOn(page))
        for (const Value& v : GoodValues)
            if (e == v.edit) h.Paste(e, QString::fromLatin1(v.text));
}

// The shells of the vessel: location item, list position, name.
struct Shell { int location, item; const char* name; };
const Shell Shells[] = {{0, 0, "筒体"}, {0, 1, "外压筒体"}, {1, 0, "球封头"}, {1, 1, "椭圆封头"}, {1, 2, "锥壳"}, {1, 3, "平盖"}};

struct NozzleWalk : smoke::MainWindowWalk {
    // A new project with its cylinders and heads, the nozzle form open on it.
    TForm3& NewProjectWithTheForm() {
        desktop.answers = {platform::Answer::No};
        Trigger("FileNewItem");
        DataPackage& d = window->Logic().Records();
        const char* const cylinders[2] = {"筒体", "外压筒体"};
        for (int i = 0; i < 2; ++i) {
            gbk::SetField(d.Cylinder[i]->Name, cylinders[i]);
            d.Cylinder[i]->Property = 1;
            d.Cylinder[i]->MaterialType = 1;
            gbk::SetField(d.Cylinder[i]->MaterialName, "Q345R");
            d.Cylinder[i]->NominalThickness = 14;
            d.General[i]->DesignPressure = i == 0 ? 1.6f : -0.1f;
            d.General[i]->DesignTemperature = 100;
            d.General[i]->InnerDiameter = 1000;
        }
        const char* const heads[4] = {"球封头", "椭圆封头", "锥壳", "平盖"};
        const int kinds[4] = {1, 2, 6, 5};
        for (int j = 0; j < 4; ++j) {
            ::Head& h = *d.Head[j];
            gbk::SetField(h.Name, heads[j]);
            h.Property = 1;
            h.Kind = kinds[j];
            gbk::SetField(h.CylinderName, "筒体");
            h.CylinderIndex = 0;
            h.MaterialType = 1;
            gbk::SetField(h.MaterialName, "Q345R");
        }
        d.Head[0]->SphereInnerRadius = 500;
        d.Head[2]->ConeSegmentCount = 3;
        d.Head[3]->FlatCoverType = 1;
        Trigger("D3");
        TForm3* f = OpenForm<TForm3>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static void Attach(Hands& h, const Shell& s, int walk) {
        h.Page(0);
        h.EveryOption("RadioGroup6", s.location);
        h.Pick("ComboBox3", s.item);
        h.SampleItems("ComboBox4", walk % 3);
    }
    // Every page of the current nozzle: its options clicked, good values typed.
    static void EveryPage(Hands& h, int walk) {
        if (h.Page(1)) {
            TypeGoodValues(h, 1);
            h.EveryOption("RadioGroup2", walk % 2);
            h.EveryOption("RadioGroup3", walk % 3);
            h.SampleItems("ComboBox1", 1);
            for (int i = 0; i < 3; ++i) h.Click("CheckBox1");
        }
        if (h.Page(2)) {
            for (int k = 1; k <= 4; ++k) h.Click("RadioButton" + std::to_string(k));
            h.Click("RadioButton" + std::to_string(1 + walk % 4));
            TypeGoodValues(h, 2);
        }
        if (h.Page(3)) {
            TypeGoodValues(h, 3);
            h.EveryOption("RadioGroup5", walk % 2);
            h.EveryOption("RadioGroup4", 2);
            h.SampleItems("ComboBox2", 0);
            h.Click("CheckBox2");
            h.Click("CheckBox4");
        }
        if (h.Page(4)) {
            TypeGoodValues(h, 4);
            h.Click("CheckBox3");
        }
        for (int page = 0; page < NozzlePageCount; ++page) h.Page(page);  // every visible tab once more
        h.Page(1);
    }
};

}  // namespace

// A nozzle on every shell with every option of its pages; what was chosen reaches the records,
// and the shell data typed on the form reach the shells.
TEST_F(NozzleWalk, ANozzleOnEveryShellWithEveryOption) {
    Open();
    TForm3& form = NewProjectWithTheForm();
    Hands h{form, form.Model().Form()};
    EXPECT_EQ(form.windowTitle(), QStringLiteral("开孔补强"));
    for (formmodel::Control* c : form.Model().Form().Controls())
        EXPECT_NE(form.findChild<QWidget*>(QString::fromStdString(c->Name())), nullptr) << c->Name();
    for (const char* picture : {"Image1", "Image2"}) {  // the sample installation's drawings
        auto* l = form.findChild<QLabel*>(QString::fromLatin1(picture));
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->pixmap().isNull()) << picture;
    }
    int walk = 0;
    for (const Shell& s : Shells) {
        SCOPED_TRACE(s.name);
        Attach(h, s, walk);
        EXPECT_TRUE(form.View().Tabs()->isTabVisible(1));
        EveryPage(h, walk);
        h.Page(0);
        h.Click("Button1");
        ++walk;
    }
    StoreForms();
    const DataPackage& d = window->Logic().Records();
    // The last Add left a nozzle without a location, freed when page 1 was left or kept as the
    // seventh row until it gets one.
    ASSERT_GE(d.UsedNozzleCount(), 6);
    for (int k = 0; k < 6; ++k) {
        const ::Nozzle& n = *d.Nozzle[k];
        EXPECT_EQ(n.Location, Shells[k].location + 1) << k;
        EXPECT_EQ(gbk::GetField(n.ShellName), Shells[k].name) << k;
        EXPECT_FLOAT_EQ(+n.NozzleOuterDiameter, 219.0f) << k;
    }
    EXPECT_EQ(d.Nozzle[2]->ShellForm, 1);
    EXPECT_EQ(d.Nozzle[4]->ShellForm, 2);
    EXPECT_EQ(d.Nozzle[5]->ShellForm, 3);
    // The shell data typed on page 1 went back into the shells.
    EXPECT_FLOAT_EQ(+d.Cylinder[0]->NominalThickness, 12.0f);
    EXPECT_FLOAT_EQ(+d.General[0]->InnerDiameter, 1000.0f);
    EXPECT_FLOAT_EQ(+d.General[1]->DesignPressure, -0.1f);
    EXPECT_FLOAT_EQ(+d.Head[1]->NominalThickness, 12.0f);

    // The nozzles run and reported: a listing names every nozzle.
    RunAndReport("T3", "Q3");
    const std::string listing = inst.Read("tem/m03");
    EXPECT_FALSE(listing.empty());
    for (int k = 0; k < 6; ++k)
        EXPECT_NE(listing.find(gbk::GetField(d.Nozzle[k]->Name)), std::string::npos) << k << gbk::ToUtf8(listing);
}

// Bad numbers typed into every edit of every page, the pages shown again each time and the inputs
// collected as before a run: messages at most, never a crash.
TEST_F(NozzleWalk, BadNumbersInEveryEdit) {
    Open();
    TForm3& form = NewProjectWithTheForm();
    Hands h{form, form.Model().Form()};
    for (const Shell& s : {Shells[0], Shells[1], Shells[2], Shells[4]}) {
        SCOPED_TRACE(s.name);
        Attach(h, s, 1);
        h.Page(1);
        h.Choose("RadioGroup2", 1);
        h.Page(3);
        h.Click("CheckBox4");
        for (const QString& bad : BadNumbers) {
            SCOPED_TRACE(bad.toStdString());
            for (int page = 0; page < NozzlePageCount; ++page) {
                if (!h.Page(page)) continue;
                for (const std::string& e : h.EditsOn(page))
                    if (e != "Edit1" && e != "ComboBox3") h.Paste(e, bad);
            }
            for (int page = 0; page < NozzlePageCount; ++page) h.Page(page);
            RunAndReport("T3", "Q3");
        }
        h.Page(0);
        h.Type("ComboBox3", QString::fromUtf8(s.name));
    }
    EXPECT_GE(window->Logic().Records().UsedNozzleCount(), 1);
}

// Nozzles added to the last slot and beyond, renamed, selected and deleted in every position; the
// list always shows the records' nozzles. The project is saved and opened again with its values.
TEST_F(NozzleWalk, NozzlesAddedRenamedDeletedSavedAndReopened) {
    Open();
    TForm3& form = NewProjectWithTheForm();
    Hands h{form, form.Model().Form()};
    auto listMatchesRecords = [&] {
        const DataPackage& d = window->Logic().Records();
        return ListMatchesRecords(form.Model()["ListBox1"], d.Nozzle, d.UsedNozzleCount());
    };
    h.Click("Button1");  // the first has no location yet: refused
    for (int i = 0; i < 31; ++i) {
        Attach(h, Shells[i % 6], i);
        h.Page(3);
        h.Type("Edit24", QString::number(100 + i));
        h.Page(0);
        h.Click("Button1");
    }
    StoreForms();
    EXPECT_TRUE(listMatchesRecords());
    EXPECT_EQ(window->Logic().Records().UsedNozzleCount(), 30);
    for (int row : {0, 7, 29, 33, -1}) {
        h.Page(0);
        h.ListClick(row);
        h.ListClick(row, true);
        for (const QString& n : {QString(), QStringLiteral("$$$"), QStringLiteral("接管接管接管接管接管接管接管接管接管接管接管接管接管"), QStringLiteral("A1")}) {
            h.Type("Edit1", n);
            for (int page = 0; page < NozzlePageCount; ++page) h.Page(page);
            h.Page(0);
        }
        StoreForms();
        EXPECT_TRUE(listMatchesRecords()) << row;
    }

    // Saved and opened again: the values typed come back.
    h.Page(0);
    h.ListClick(2);
    ASSERT_TRUE(h.Page(3));
    h.Type("Edit24", QStringLiteral("273.5"));
    h.Page(0);
    StoreForms();
    ASSERT_TRUE(SaveAsAndOpen(inst.Path("nozzles.vdz"))) << Messages();
    EXPECT_EQ(window->Logic().Records().UsedNozzleCount(), 30);
    EXPECT_FLOAT_EQ(+window->Logic().Records().Nozzle[2]->NozzleOuterDiameter, 273.5f);
    Trigger("D3");
    TForm3* reopened = OpenForm<TForm3>();
    ASSERT_NE(reopened, nullptr);
    Hands r{*reopened, reopened->Model().Form()};
    r.ListClick(2);
    ASSERT_TRUE(r.Page(3));
    EXPECT_EQ(reopened->Model()["Edit24"].Text(), "273.5");

    for (int row : {5, 0, 29, 40, -1, 3, 0, 0, 0, 0}) {
        r.Page(0);
        r.ListClick(row);
        r.Click("Button2");
        StoreForms();
        const DataPackage& d = window->Logic().Records();
        const auto& items = reopened->Model()["ListBox1"].ListItems();
        EXPECT_EQ(static_cast<int>(items.size()), std::max(1, static_cast<int>(d.UsedNozzleCount()))) << row;
    }
    // Every Delete takes the row selected then: the current row when the click hits no row.
    EXPECT_EQ(window->Logic().Records().UsedNozzleCount(), 20);
}
