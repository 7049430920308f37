// Walks of the head form the way a user drives it, offscreen, opened from the main window's
// input menu: every kind under both pressure signs with every option of its pages, the fourteen
// cover types with their sealing faces and seat shapes, one to four cone segments and one to
// three rings with their sections, bad numbers in every edit, heads added and deleted past ten,
// the project saved and opened again; each state run and reported.
#include <gtest/gtest.h>
#include "Newheadform.h"
#include "smokewalk.h"

using smoke::BadNumbers;
using smoke::Hands;
namespace fs = std::filesystem;

namespace {

struct Value { const char* edit; const char* text; };
// Good values of the head's edits (the design pressure comes from the walk); the spherical
// cap's radius Edit19 lies within 0.7 to 1.0 of the diameter Edit3.
const Value GoodValues[] = {
    {"Edit2", "100"},   {"Edit3", "1000"},  {"Edit4", "0.01"},  {"Edit5", "12"},    {"Edit6", "1"},
    {"Edit7", "0"},     {"Edit8", "0.3"},   {"Edit14", "250"},  {"Edit15", "1000"}, {"Edit16", "25"},
    {"Edit17", "100"},  {"Edit18", "0.5"},  {"Edit19", "900"}, {"Edit20", "12"},   {"Edit21", "1"},
    {"Edit24", "800"},  {"Edit25", "14"},   {"Edit26", "1"},    {"Edit29", "1100"}, {"Edit30", "1010"},
    {"Edit31", "1060"}, {"Edit32", "2"},    {"Edit33", "11"},   {"Edit35", "24"},   {"Edit38", "3"},
    {"Edit43", "900"},  {"Edit44", "6"},    {"Edit45", "10"},   {"Edit46", "80"},   {"Edit48", "30"},
    {"Edit49", "20"},   {"Edit50", "600"},  {"Edit51", "12"},   {"Edit52", "1"},    {"Edit55", "100"},
    {"Edit56", "80"},   {"Edit57", "10"},   {"Edit58", "1"},    {"Edit61", "-5000"}, {"Edit62", "3000"},
    {"Edit63", "2000"}, {"Edit64", "1500"}, {"Edit80", "-10000"}, {"Edit81", "1e7"}, {"Edit82", "30"},
    {"Edit83", "45"},   {"Edit84", "1.2"},  {"Edit89", "100"},  {"Edit90", "1"},    {"Edit91", "3000"},
    {"Edit92", "0.85"}, {"Edit94", "50"},   {"Edit100", "12"},  {"Edit101", "500"}, {"Edit107", "900"},
    {"Edit113", "1300"}, {"Edit120", "10"}, {"Edit127", "10"},  {"Edit134", "8"},   {"Edit141", "400"},
    {"Edit142", "400"}, {"Edit143", "400"}, {"Edit156", "20"},  {"Edit157", "40"},  {"Edit158", "20"},
};

void TypeGoodValues(Hands& h, int page) {
    for (const std::string& e : h.EditsOn(page))
        for (const Value& v : GoodValues)
            if (e == v.edit) h.Paste(e, QString::fromLatin1(v.text));
}

struct HeadWalk : smoke::MainWindowWalk {
    // A new project with a vessel cylinder and a vessel flange, the head form open on it.
    TForm2& NewProjectWithTheForm(const char* pressure = "1") {
        desktop.answers = {platform::Answer::No};
        Trigger("FileNewItem");
        DataPackage& d = window->Logic().Records();
        gbk::SetField(d.Cylinder[0]->Name, "筒体");
        d.Cylinder[0]->Property = 1;
        d.General[0]->DesignPressure = std::stof(pressure);
        gbk::SetField(d.Flange[0]->Name, "法兰1");
        d.Flange[0]->Property = 1;
        Trigger("D2");
        TForm2* f = OpenForm<TForm2>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    void RunAndReport() { MainWindowWalk::RunAndReport("T2", "Q2"); }
    // Run and report where the calculation may stop on the values with its message.
    void RunAnyway() {
        Trigger("T2");
        Trigger("Q2");
    }
    // Page 0: a vessel head on the cylinder; page 1 with the pressure and a kind.
    static void Attach(Hands& h, const char* pressure, int kind) {
        h.Page(0);
        h.EveryOption("RadioGroup17", 0);
        h.Pick("ComboBox19", 0);
        ASSERT_TRUE(h.Page(1));
        h.Type("Edit1", QString::fromLatin1(pressure));
        h.Choose("RadioGroup1", kind);
    }
    // A ring page: every section type with a sample of its sizes, then the one wanted.
    static void RingPage(Hands& h, int page, int type, bool explore) {
        if (!h.Page(page)) return;
        h.SampleItems(page == 11 ? "ComboBox10" : page == 12 ? "ComboBox13" : page == 13 ? "ComboBox16" : page == 14 ? "ComboBox21" : "ComboBox24", 0);
        const char* const types[] = {"ComboBox11", "ComboBox14", "ComboBox17", "ComboBox22", "ComboBox25"};
        const char* const sizes[] = {"ComboBox12", "ComboBox15", "ComboBox18", "ComboBox23", "ComboBox26"};
        const int k = page - 11;
        for (int t = 0; explore && t < 8; ++t) {
            h.Pick(types[k], t);
            h.SampleItems(sizes[k], -1);
        }
        h.Pick(types[k], type);
        h.SampleItems(sizes[k], 1);
        TypeGoodValues(h, page);
    }
};

}  // namespace

// Every kind under both pressure signs, each option of its pages clicked on the way, every tab
// shown, good numbers typed, then run and reported; what was chosen reaches the records.
TEST_F(HeadWalk, EveryKindUnderBothPressureSignsIsRunAndReported) {
    Open();
    int walk = 0;
    for (const char* pressure : {"1.2", "-0.1"}) {
        const bool external = pressure[0] == '-';
        for (int kind = 0; kind < 10; ++kind, ++walk) {
            SCOPED_TRACE(testing::Message() << "pressure " << pressure << " kind " << kind + 1);
            TForm2& form = NewProjectWithTheForm(pressure);
            Hands h{form, form.Model().Form()};
            Attach(h, pressure, kind);
            TypeGoodValues(h, 1);
            h.EveryOption("RadioGroup2", walk % 3);
            h.EveryOption("RadioGroup3", walk % 2);
            h.SampleItems("ComboBox1", 1);
            for (int i = 0; i < 3; ++i) h.Click("CheckBox1");
            h.Click("CheckBox2");
            if (walk % 2 == 0) h.Click("CheckBox3");
            if (h.Page(2)) {  // spherical cap
                h.EveryOption("RadioGroup4", 1);
                h.EveryOption("RadioGroup5", 0);
                h.SampleItems("ComboBox2", 0);
                h.Click("CheckBox4");
                TypeGoodValues(h, 2);
            }
            if (h.Page(3)) {  // flat cover: every type, the bolted ones with their faces and shapes
                for (int type = 0; type < 14; ++type) {
                    h.Page(3);
                    h.Choose("RadioGroup6", type);
                    if (type < 2) {
                        h.Pick("ComboBox20", 0);
                        TypeGoodValues(h, 3);
                        ASSERT_TRUE(h.Page(5));
                        h.SampleItems("ComboBox4", 1);
                        h.SampleItems("ComboBox5", 1);
                        h.SampleItems("ComboBox6", 0);
                        h.Click("CheckBox13");
                        TypeGoodValues(h, 5);
                        h.EveryOption("RadioGroup9", 3);
                        ASSERT_TRUE(h.Page(6));
                        for (int s = 1; s <= 7; ++s) h.Click("RadioButton" + std::to_string(s));
                        h.Click("RadioButton2");
                        TypeGoodValues(h, 6);
                    }
                    if (h.Page(4)) {
                        h.EveryOption("RadioGroup8", 0);
                        h.SampleItems("ComboBox3", 0);
                        TypeGoodValues(h, 4);
                    }
                    if (h.Page(7)) TypeGoodValues(h, 7);
                }
                h.Page(3);
                h.Choose("RadioGroup6", walk % 14);
            }
            if (h.Page(8)) {  // a cone: segments inside, rings outside
                if (!external) {
                    for (int n = 0; n < 4; ++n) h.Choose("RadioGroup21", n);
                    h.Choose("RadioGroup21", kind % 4);
                } else {
                    h.Click("CheckBox10");
                    for (int n = 0; n < 3; ++n) h.Choose("RadioGroup20", n);
                    h.Choose("RadioGroup20", kind % 3);
                }
                for (int s = 0; s < 4; ++s) {
                    h.Click("RadioButton" + std::to_string(9 + 2 * s));
                    h.Click("RadioButton" + std::to_string(8 + 2 * s));
                    h.Click("CheckBox" + std::to_string(15 + s));
                    h.SampleItems("ComboBox" + std::to_string(27 + s), 0);
                }
                TypeGoodValues(h, 8);
                ASSERT_TRUE(h.Page(9));
                h.EveryOption("RadioGroup10", 0);
                h.EveryOption("RadioGroup11", 0);
                h.SampleItems("ComboBox8", 0);
                h.SampleItems("ComboBox9", 0);
                h.Click("CheckBox6");
                h.Click("CheckBox7");
                TypeGoodValues(h, 9);
            }
            EXPECT_EQ(form.View().Tabs()->isTabVisible(10), external && kind >= 5);
            if (h.Page(10)) {
                h.Click("CheckBox11");
                h.Click("CheckBox12");
                h.EveryOption("RadioGroup12", walk % 2);
                TypeGoodValues(h, 10);
            }
            for (int page = 11; page <= 15; ++page) RingPage(h, page, (walk + page) % 8, walk % 4 == 1);
            if (h.Page(16)) TypeGoodValues(h, 16);
            for (int page = 0; page < HeadPageCount; ++page) h.Page(page);  // every visible tab once more
            h.Page(1);

            // The heads run through to the viewer; a cover or cone of these sample values may stop
            // its calculation with a message, which is all that is asked of it here.
            const std::size_t messages = desktop.messages.size();
            if (kind < 4) RunAndReport();
            else RunAnyway();
            const DataPackage& d = window->Logic().Records();
            EXPECT_EQ(gbk::GetField(d.Head[0]->Name), "封头1");
            EXPECT_EQ(+d.Head[0]->Kind, kind + 1);
            EXPECT_EQ(+d.Head[0]->Property, 1);
            EXPECT_FLOAT_EQ(+d.General[0]->DesignPressure, std::stof(pressure));
            if (kind == 4) {
                EXPECT_EQ(+d.Head[0]->FlatCoverType, walk % 14 + 1);
            }
            if (kind >= 5 && external) {
                EXPECT_EQ(+d.Head[0]->ConeRingCount, kind % 3 + 1);
            }
            if (kind >= 5 && !external) {
                EXPECT_EQ(+d.Head[0]->ConeSegmentCount, kind % 4 + 1);
            }
            bool stopped = false;
            for (std::size_t i = messages; i < desktop.messages.size(); ++i)
                stopped = stopped || desktop.messages[i].caption == "出错信息";
            EXPECT_TRUE(!inst.Read("tem/m02").empty() || stopped) << Messages(messages);
        }
    }
}

// Bad numbers typed into every edit of every page of a bolted cover and of an external cone with
// rings, then run and reported: messages, never a crash.
TEST_F(HeadWalk, BadNumbersInEveryEditAreRunAndReported) {
    Open();
    for (int kind : {4, 9}) {
        SCOPED_TRACE(kind);
        TForm2& form = NewProjectWithTheForm("-0.2");
        Hands h{form, form.Model().Form()};
        Attach(h, "-0.2", kind);
        h.Click("CheckBox3");
        if (h.Page(3)) {
            h.Choose("RadioGroup6", 0);
            h.Pick("ComboBox20", 0);
            h.Page(5);
            h.Choose("RadioGroup9", 3);
        }
        if (h.Page(8)) {
            h.Click("CheckBox10");
            h.Choose("RadioGroup20", 2);
        }
        for (const QString& bad : BadNumbers) {
            SCOPED_TRACE(bad.toStdString());
            for (int page = 1; page < HeadPageCount; ++page) {
                if (!h.Page(page)) continue;
                for (const std::string& e : h.EditsOn(page))
                    if (e != "Edit1") h.Paste(e, bad);
            }
            h.Page(1);
            RunAnyway();
        }
        for (const QString& bad : BadNumbers) {
            h.Page(1);
            h.Type("Edit1", bad);
            for (int page = 0; page < HeadPageCount; ++page) h.Page(page);
            RunAnyway();
        }
    }
}

// Heads added to the last slot and beyond, renamed, selected and deleted in every position; the
// list always shows the records' heads. The project is saved and opened again with its values.
TEST_F(HeadWalk, HeadsAddedDeletedSavedAndReopened) {
    Open();
    TForm2& form = NewProjectWithTheForm();
    Hands h{form, form.Model().Form()};
    auto listMatchesRecords = [&] {
        const DataPackage& d = window->Logic().Records();
        return ListMatchesRecords(form.Model()["ListBox1"], d.Head, d.UsedHeadCount());
    };
    auto store = [&] { StoreForms(); };
    h.Click("Button1");  // the first has no property yet: refused
    for (int i = 0; i < 11; ++i) {
        Attach(h, "1.5", i % 5);
        h.Type("Edit5", QString::number(10 + i));
        h.Page(0);
        h.Click("Button1");
    }
    store();
    EXPECT_TRUE(listMatchesRecords());
    EXPECT_EQ(window->Logic().Records().UsedHeadCount(), 10);
    for (int row : {0, 4, 9, 12, -1}) {
        h.Page(0);
        h.ListClick(row);
        h.ListClick(row, true);
        for (const QString& n : {QString(), QStringLiteral("$$$"), QStringLiteral("封头封头封头封头封头封头封头封头封头封头封头封头封头"), QStringLiteral("上封头")}) {
            h.Type("Edit97", n);
            for (int page = 0; page < HeadPageCount; ++page) h.Page(page);
            h.Page(0);
        }
        store();
        EXPECT_TRUE(listMatchesRecords()) << row;
    }
    RunAndReport();

    // Saved and opened again: the values typed come back.
    h.Page(0);
    h.ListClick(2);
    h.Page(1);
    h.Type("Edit5", QStringLiteral("16.5"));
    h.Page(0);
    store();
    const fs::path saved = inst.Path("heads.vdz");
    dialogs.files = {QString::fromStdString(saved.string())};
    Trigger("FileSaveAsItem");
    ASSERT_TRUE(fs::exists(saved)) << Messages();
    dialogs.files = {QString::fromStdString(saved.string())};
    desktop.answers = {platform::Answer::No};
    Trigger("FileOpenItem");
    EXPECT_EQ(window->Logic().Records().UsedHeadCount(), 10);
    EXPECT_FLOAT_EQ(+window->Logic().Records().Head[2]->NominalThickness, 16.5f);
    Trigger("D2");
    TForm2* reopened = OpenForm<TForm2>();
    ASSERT_NE(reopened, nullptr);
    Hands r{*reopened, reopened->Model().Form()};
    r.ListClick(2);
    ASSERT_TRUE(r.Page(1));
    EXPECT_EQ(reopened->Model()["Edit5"].Text(), "16.5");

    for (int row : {5, 0, 7, 20, -1, 3, 0, 0, 0, 0, 0, 0, 0}) {
        r.Page(0);
        r.ListClick(row);
        r.Click("Button2");
        store();
        const DataPackage& d = window->Logic().Records();
        const auto& items = reopened->Model()["ListBox1"].ListItems();
        EXPECT_EQ(static_cast<int>(items.size()), std::max(1, static_cast<int>(d.UsedHeadCount()))) << row;
    }
    // The store before each Delete writes row "封头1" into the free slot again: one head is left.
    EXPECT_LE(window->Logic().Records().UsedHeadCount(), 1);
    Attach(r, "1", 1);
    RunAndReport();
}

// Every control has its widget; page 8's four segment groups stand side by side; a disabled
// kind item is a disabled button.
TEST_F(HeadWalk, TheWidgetsFollowTheModel) {
    Open();
    TForm2& form = NewProjectWithTheForm();
    for (formmodel::Control* c : form.Model().Form().Controls())
        EXPECT_NE(form.findChild<QWidget*>(QString::fromStdString(c->Name())), nullptr) << c->Name();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("封头"));
    Hands h{form, form.Model().Form()};
    Attach(h, "1", 5);
    ASSERT_TRUE(h.Page(8));
    h.Choose("RadioGroup21", 3);
    int last = -1;
    for (const char* g : {"GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"}) {
        QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(g));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << g;
        int x = w->mapTo(&form, QPoint(0, 0)).x();
        EXPECT_GT(x, last) << g;
        last = x;
    }
    h.Page(0);
    h.Choose("RadioGroup17", 1);
    auto* cap = form.findChild<QRadioButton*>(QStringLiteral("RadioGroup1_3"));
    ASSERT_NE(cap, nullptr);
    EXPECT_FALSE(cap->isEnabled());
}
