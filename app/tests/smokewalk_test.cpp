// Walks of the program the way a user drives it, offscreen: the cylinder form's widgets for each
// property, pressure sign, ring layout, ring position, section type, material type, test kind
// and extra-load choice, bad numbers typed into every edit, cylinders added, renamed and
// deleted, each page then run and reported through the main window; and every enabled command
// of the main window with its dialogs answered. What matters is that nothing crashes, hangs or
// loses what was typed.
#include "Newcylinderform.h"
#include "smokewalk.h"

using smoke::BadNumbers;
using smoke::Hands;
namespace fs = std::filesystem;

namespace {

// Good values of the edits of a cylinder (the pressure comes from the walk).
struct Value { const char* edit; const char* text; };
const Value GoodValues[] = {
    {"Edit2", "100"},   {"Edit3", "80"},    {"Edit4", "1000"},  {"Edit6", "0.01"},  {"Edit7", "12"},
    {"Edit8", "1"},     {"Edit9", "3000"},  {"Edit10", "1"},    {"Edit11", "0.3"},  {"Edit18", "0.3"},
    {"Edit19", "3000"}, {"Edit20", "235"},  {"Edit25", "500"},  {"Edit26", "3000"}, {"Edit27", "235"},
    {"Edit32", "1500"}, {"Edit33", "2"},    {"Edit34", "700"},  {"Edit35", "800"},  {"Edit44", "-10000"},
    {"Edit45", "1e7"},  {"Edit46", "30"},   {"Edit47", "1.2"},  {"Edit48", "1"},    {"Edit49", "3000"},
    {"Edit50", "0.85"},
};

void TypeGoodValues(Hands& h, int page) {
    for (const std::string& e : h.EditsOn(page)) {
        for (const Value& v : GoodValues)
            if (e == v.edit) h.Paste(e, QString::fromLatin1(v.text));
    }
}

// One walk of the form: the choices a user makes, each option of every choice clicked on the way.
struct Walk {
    int property;          // RadioGroup7
    const char* pressure;  // Edit1
    int layout;            // RadioGroup3 (external pressure)
    int position;          // RadioGroup4
    int section;           // ComboBox3 / ComboBox6: section type
    int size;              // ComboBox4 / ComboBox7: a size of the type
    int material;          // RadioGroup2
    int test;              // RadioGroup1
    bool extraLoad;        // CheckBox2
    bool explore;          // every material list and section type sampled on the way
};

std::vector<Walk> Walks() {
    std::vector<Walk> out;
    const char* pressures[] = {"1.6", "-0.3", "0"};
    int k = 0;
    for (int property = 0; property < 3; ++property) {
        for (const char* p : pressures) {
            bool external = p[0] == '-';
            for (int layout = 0; layout < (external ? 3 : 1); ++layout) {
                for (int position = 0; position < (external && layout > 0 ? 2 : 1); ++position, ++k)
                    out.push_back({property, p, layout, position, k % 8, k % 3 == 0 ? 0 : 1000, k % 3, k % 3, k % 2 == 1, k % 4 == 0});
            }
        }
    }
    return out;
}

struct SmokeWalk : smoke::MainWindowWalk {
    TForm1* CylinderForm() { return OpenForm<TForm1>(); }
    TForm1& NewProjectWithTheForm() {
        desktop.answers = {platform::Answer::No};
        Trigger("FileNewItem");
        Trigger("D1");
        TForm1* f = CylinderForm();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Run and report the cylinders; nothing may go wrong on the way.
    void RunAndReport() { MainWindowWalk::RunAndReport("T1", "Q1"); }
};

}  // namespace

// Each walk: its choices with every option clicked on the way, every tab shown, good numbers
// typed, then run and reported; what was chosen and typed reaches the records.
TEST_F(SmokeWalk, EveryChoiceOfTheCylinderFormIsRunAndReported) {
    Open();
    for (const Walk& w : Walks()) {
        SCOPED_TRACE(testing::Message() << "property " << w.property << " pressure " << w.pressure << " layout "
                                        << w.layout << " position " << w.position << " section " << w.section);
        TForm1& form = NewProjectWithTheForm();
        Hands h{form, form.Model().Form()};
        ASSERT_TRUE(h.Page(0));
        h.Type("Edit51", QStringLiteral("筒体"));
        h.EveryOption("RadioGroup7", w.property);
        h.EveryOption("RadioGroup9", 3);
        ASSERT_TRUE(h.Page(1));
        h.Type("Edit1", QString::fromLatin1(w.pressure));
        TypeGoodValues(h, 1);
        h.EveryOption("RadioGroup1", w.test);
        for (int m = 0; w.explore && m < 3; ++m) {
            h.Choose("RadioGroup2", m);
            h.SampleItems("ComboBox1", -1);
        }
        h.Choose("RadioGroup2", w.material);
        h.SampleItems("ComboBox1", 0);
        h.Click("CheckBox1");
        h.Click("CheckBox1");
        h.Click("CheckBox1");
        if (w.extraLoad) h.Click("CheckBox2");
        bool external = w.pressure[0] == '-';
        EXPECT_EQ(form.View().Tabs()->isTabVisible(2), external);
        if (h.Page(2)) {
            TypeGoodValues(h, 2);
            h.EveryOption("RadioGroup3", w.layout);
            h.EveryOption("RadioGroup4", w.position);
        }
        for (int page : {4, 3}) {
            if (!h.Page(page)) continue;
            const bool large = page == 3;
            h.EveryOption(large ? "RadioGroup6" : "RadioGroup5", 0);
            h.SampleItems(large ? "ComboBox5" : "ComboBox2", 0);
            const std::string type = large ? "ComboBox6" : "ComboBox3", size = large ? "ComboBox7" : "ComboBox4";
            for (int t = 0; w.explore && t < 8; ++t) {
                h.Pick(type, t);
                h.SampleItems(size, -1);
            }
            h.Pick(type, w.section);
            h.SampleItems(size, w.size);
            for (const char* count : {"abc", "0", "11", "-3", "10", "2"}) h.Type("Edit33", QString::fromLatin1(count));
            TypeGoodValues(h, page);
        }
        if (h.Page(5)) TypeGoodValues(h, 5);
        for (int page = 0; page < 6; ++page) h.Page(page);  // every visible tab once more
        h.Page(external ? 2 : 1);

        RunAndReport();
        const DataPackage& d = window->Logic().Records();
        EXPECT_EQ(gbk::GetField(d.Cylinder[0]->Name), "筒体");
        EXPECT_EQ(+d.Cylinder[0]->Property, w.property + 1);
        EXPECT_FLOAT_EQ(+d.General[0]->DesignPressure, std::stof(w.pressure));
        EXPECT_FLOAT_EQ(+d.General[0]->InnerDiameter, 1000.0f);
        EXPECT_EQ(+d.Cylinder[0]->TestKind, w.test + 1);
        EXPECT_EQ(+d.Cylinder[0]->MaterialType, w.material + 1);
        EXPECT_EQ(+d.Cylinder[0]->HasExtraLoad, w.extraLoad ? 1 : 0);
        if (external) {
            EXPECT_EQ(+d.Cylinder[0]->RingLayout, w.layout + 1);
        }
        EXPECT_FALSE(inst.Read("tem/m01").empty());
    }
}

// Bad numbers typed into every edit of every page (and bad names into the combo boxes), then
// run and reported: messages, never a crash.
TEST_F(SmokeWalk, BadNumbersInEveryEditAreRunAndReported) {
    Open();
    TForm1& form = NewProjectWithTheForm();
    Hands h{form, form.Model().Form()};
    h.Choose("RadioGroup7", 2);
    h.Choose("RadioGroup9", 3);
    h.Page(1);
    h.Type("Edit1", QStringLiteral("-0.3"));
    h.Choose("RadioGroup2", 0);
    h.Pick("ComboBox1", 0);
    h.Click("CheckBox1");
    h.Click("CheckBox2");
    h.Page(2);
    h.Choose("RadioGroup3", 2);
    h.Choose("RadioGroup4", 1);
    for (int page : {3, 4}) {
        h.Page(page);
        h.Pick(page == 3 ? "ComboBox6" : "ComboBox3", 1);
        h.Pick(page == 3 ? "ComboBox7" : "ComboBox4", 0);
    }
    for (const QString& bad : BadNumbers) {
        SCOPED_TRACE(bad.toStdString());
        for (int page = 1; page < 6; ++page) {
            if (!h.Page(page)) continue;
            for (const std::string& e : h.EditsOn(page))
                if (e != "Edit1") h.Paste(e, bad);
        }
        h.Page(1);
        RunAndReport();
    }
    // The pressure last: typed bad, the form hides and shows its pages on leaving it.
    for (const QString& bad : BadNumbers) {
        h.Page(1);
        h.Type("Edit1", bad);
        h.Type("Edit2", QStringLiteral("100"));
        for (int page = 0; page < 6; ++page) h.Page(page);
        RunAndReport();
    }
}

// Cylinders added to the last slot and beyond, renamed (empty, the free-slot mark, a name longer
// than its field), clicked and double-clicked in the list and deleted in every position: the
// list always shows the records' cylinders, and every state runs.
TEST_F(SmokeWalk, CylindersAddedRenamedAndDeleted) {
    Open();
    TForm1& form = NewProjectWithTheForm();
    Hands h{form, form.Model().Form()};
    auto listMatchesRecords = [&] {
        const DataPackage& d = window->Logic().Records();
        return ListMatchesRecords(form.Model()["ListBox1"], d.Cylinder, d.UsedCylinderCount());
    };
    auto store = [&] { StoreForms(); };
    h.Click("Button1");  // the first has no property yet: refused
    for (int i = 0; i < 11; ++i) {
        h.Page(0);
        h.Choose("RadioGroup7", i % 3);
        if (i % 3) h.Choose("RadioGroup9", i % 4);
        h.Page(1);
        h.Type("Edit1", QString::fromLatin1(i % 2 ? "-0.2" : "1"));
        h.Type("Edit4", QStringLiteral("800"));
        h.Page(0);
        h.Click("Button1");
    }
    store();
    EXPECT_TRUE(listMatchesRecords());
    EXPECT_EQ(window->Logic().Records().UsedCylinderCount(), 10);
    const QString names[] = {QString(), QStringLiteral("$$$"), QStringLiteral("壳程筒体壳程筒体壳程筒体壳程筒体壳程筒体壳程筒体壳程筒体"),
                             QStringLiteral("a&b"), QStringLiteral(" ")};
    for (int row : {0, 4, 9, 12, -1}) {
        h.Page(0);
        h.ListClick(row);
        h.ListClick(row, true);
        for (const QString& n : names) {
            h.Type("Edit51", n);
            for (int page = 0; page < 6; ++page) h.Page(page);
            h.Page(0);
        }
        store();
        EXPECT_TRUE(listMatchesRecords()) << row;
    }
    RunAndReport();
    for (int row : {5, 0, 7, 20, -1, 3, 0, 0, 0, 0, 0, 0, 0}) {
        h.Page(0);
        h.ListClick(row);
        h.Click("Button2");
        store();
        EXPECT_TRUE(listMatchesRecords()) << row;
        h.Page(1);
        h.Type("Edit1", QStringLiteral("1.5"));
    }
    RunAndReport();
    h.Page(0);
    h.Click("Button1");
    h.Click("Button2");
    EXPECT_TRUE(listMatchesRecords());
}

// Every enabled command of the main window in three states (no project, a new project with the
// cylinder form open, a project read back from a file), the file choosers answering a path or
// cancel, the report options OK or quit, the settings and about boxes OK; then the window closes.
TEST_F(SmokeWalk, EveryEnabledMenuCommand) {
    TMainForm& w = Open();
    const QString saved = QString::fromStdString(inst.Path("saved.vdz").string());
    const QString other = QString::fromStdString(inst.Path("other").string());
    auto everyCommand = [&](int round) {
        std::vector<QAction*> actions;
        for (QAction* a : w.findChildren<QAction*>()) {
            const std::string name = a->objectName().toStdString();
            if (name.empty() || a->isSeparator() || a->menu() || name == "FileExitItem") continue;
            if (!w.Item(name)) continue;
            actions.push_back(a);
        }
        for (QAction* a : actions) {
            if (!a->isEnabled() || !a->isVisible()) continue;
            SCOPED_TRACE(a->objectName().toStdString());
            dialogs.files = {round % 2 ? saved : QString(), round ? other : QString()};
            dialogs.quitReport = round == 1;
            desktop.answers = {platform::Answer::No};
            a->trigger();
            QApplication::processEvents();
            if (TForm1* f = CylinderForm()) {
                Hands h{*f, f->Model().Form()};
                h.Choose("RadioGroup7", 2);
                h.Choose("RadioGroup9", round % 4);
                h.Page(1);
                h.Type("Edit1", QStringLiteral("-0.5"));
                h.Type("Edit4", QStringLiteral("600"));
            }
        }
    };
    everyCommand(0);
    desktop.answers = {platform::Answer::No};
    Trigger("FileNewItem");
    Trigger("D1");
    everyCommand(1);
    // a project saved and read back through the recent files
    dialogs.files = {saved};
    Trigger("FileSaveAsItem");
    EXPECT_TRUE(fs::exists(inst.Path("saved.vdz"))) << Messages() << window->Logic().ProjectFileName();
    dialogs.files = {saved};
    Trigger("FileOpenItem");
    everyCommand(2);
    everyCommand(3);
    EXPECT_TRUE(std::find(dialogs.seen.begin(), dialogs.seen.end(), QStringLiteral("SheetForm")) != dialogs.seen.end());
    EXPECT_TRUE(std::find(dialogs.seen.begin(), dialogs.seen.end(), QStringLiteral("Form9")) != dialogs.seen.end());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    desktop.answers = {platform::Answer::No};
    Trigger("FileExitItem");
    EXPECT_FALSE(w.isVisible());
    window.reset();
}
