// Walks of the tubesheet forms the way a user drives them, offscreen, opened from the main
// window's input menu after cylinders and flanges of each exchanger type: every option and tab,
// good and bad numbers in every edit, the project saved and opened again with its values; the
// fixed tubesheet (and every tubesheet whose calculation is linked) run.
#include <gtest/gtest.h>
#include "Newfexchanform.h"
#include "Newfixedform.h"
#include "Newuexchanform.h"
#include "smokewalk.h"

using smoke::BadNumbers;
using smoke::Hands;

namespace {

const char* const MenuItems[4] = {"TS1", "TS2", "TS3", "TS4"};
const char* const RunItems[4] = {"TS11", "TS12", "TS13", "TS14"};

struct SheetWalk : smoke::MainWindowWalk {
    // A new project of exchanger type 1..4: a channel and a shell cylinder, a channel and a shell
    // flange; the tubesheet form of that type open.
    FormWindow& NewProjectWithTheForm(int type) {
        desktop.answers = {platform::Answer::No};
        Trigger("FileNewItem");
        DataPackage& d = window->Logic().Records();
        const char* names[] = {"管箱", "壳体"};
        for (int i = 0; i < 2; ++i) {
            gbk::SetField(d.Cylinder[i]->Name, names[i]);
            d.Cylinder[i]->Property = 2 + i;
            d.General[i]->ExchangerType = type;
            d.General[i]->DesignPressure = 1.0f + i;
            d.General[i]->DesignTemperature = 100;
            d.General[i]->InnerDiameter = 800;
        }
        const char* flanges[] = {"管箱法兰", "壳程法兰"};
        for (int i = 0; i < 2; ++i) {
            gbk::SetField(d.Flange[i]->Name, flanges[i]);
            d.Flange[i]->Property = 2 + i;
        }
        window->Logic().ApplyExchangerMenus();
        Trigger(MenuItems[type - 1]);
        FormWindow* f = type == 1   ? static_cast<FormWindow*>(OpenForm<TForm5>())
                        : type == 4 ? static_cast<FormWindow*>(OpenForm<TForm7>())
                                    : static_cast<FormWindow*>(OpenForm<TForm6>());
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static formmodel::Form& ModelOf(FormWindow& w) {
        if (auto* u = dynamic_cast<TForm5*>(&w)) return u->Model().Form();
        if (auto* f = dynamic_cast<TForm6*>(&w)) return f->Model().Form();
        return dynamic_cast<TForm7&>(w).Model().Form();
    }
    void Run(int type) {
        // The fixed tubesheet is always linked; the other three once their calculations are.
        if (type != 4 && !window->Item(RunItems[type - 1])->isEnabled()) return;
        std::size_t starts = desktop.starts.size();
        Trigger(RunItems[type - 1]);
        if (type == 4) {
            EXPECT_GT(desktop.starts.size(), starts) << Messages();
        }
    }
    void Store() {
        window->Logic().CollectFormInputs();
        QApplication::processEvents();
    }
    static void TypeNumbers(Hands& h, int page, const QString& text) {
        for (const std::string& e : h.EditsOn(page))
            if (h.model[e].GetKind() == formmodel::Kind::Edit) h.Paste(e, text);
    }
    // Every option of every page, the lists picked, numbers typed; the last choice given.
    static void WalkPages(Hands& h, int type, int connection) {
        h.Page(0);
        h.EveryOption("RadioGroup1", 0);
        h.EveryOption("RadioGroup2", connection);
        for (const char* box : {"ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8"})
            h.SampleItems(box, 0);
        for (const char* box : {"CheckBox2", "CheckBox3", "CheckBox4"}) {
            h.Click(box);
            h.Click(box);
            h.Click(box);
        }
        TypeNumbers(h, 0, QStringLiteral("12.5"));
        ASSERT_TRUE(h.Page(1));
        h.EveryOption("RadioGroup3", 0);
        h.SampleItems("ComboBox1", 0);
        h.Click("CheckBox1");
        TypeNumbers(h, 1, QStringLiteral("14"));
        ASSERT_TRUE(h.Page(2));
        h.SampleItems("ComboBox2", 0);
        h.EveryOption("RadioGroup4", 1);
        h.EveryOption("RadioGroup5", 2);
        TypeNumbers(h, 2, QStringLiteral("25"));
        h.Click("Button1");
        if (type == 4 && h.Page(3)) {
            h.EveryOption("RadioGroup6", 0);
            h.SampleItems("ComboBox10", 0);
            h.SampleItems("ComboBox13", 1);
            h.SampleItems("ComboBox11", 1);
            h.SampleItems("ComboBox12", 0);
            h.Click("CheckBox5");
            TypeNumbers(h, 3, QStringLiteral("36"));
            ASSERT_TRUE(h.Page(4));
            h.EveryOption("RadioGroup7", 3);
            for (int s = 1; s <= 7; ++s) h.Click("RadioButton" + std::to_string(s));
            h.Click("RadioButton2");
            TypeNumbers(h, 4, QStringLiteral("900"));
        }
        h.Page(0);
    }
};

}  // namespace

// Each exchanger type: every connection structure walked, bad numbers typed everywhere, run.
TEST_F(SheetWalk, EveryTypeAndConnectionIsWalkedWithGoodAndBadNumbers) {
    Open();
    const int connections[4] = {6, 4, 4, 4};
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        for (int c = 0; c < connections[type - 1]; ++c) {
            FormWindow& form = NewProjectWithTheForm(type);
            Hands h{form, ModelOf(form)};
            WalkPages(h, type, c);
            Store();
            Run(type);
        }
        FormWindow& form = NewProjectWithTheForm(type);
        Hands h{form, ModelOf(form)};
        WalkPages(h, type, type == 4 ? 3 : 0);
        for (const QString& bad : BadNumbers) {
            for (int page = 0; page < h.model.PageCount(); ++page)
                if (h.Page(page)) TypeNumbers(h, page, bad);
            h.Page(0);
            Store();
            Run(type);
        }
    }
}

// A U-tube and a fixed tubesheet with its e3 cover entered, saved and opened again: the values
// typed come back, and the cover's bolting reached the shell flange.
TEST_F(SheetWalk, TubeSheetsSavedAndReopenedKeepTheirValues) {
    Open();
    FormWindow& fixed = NewProjectWithTheForm(4);
    {
        Hands h{fixed, ModelOf(fixed)};
        h.Page(0);
        h.Choose("RadioGroup2", 3);
        h.Pick("ComboBox4", 0);
        h.Pick("ComboBox3", 0);
        h.Pick("ComboBox8", 0);
        h.Type("Edit1", QStringLiteral("1.25"));
        ASSERT_TRUE(h.Page(1));
        h.Type("Edit12", QStringLiteral("48"));
        ASSERT_TRUE(h.Page(3));
        h.Type("Edit61", QStringLiteral("28"));
        h.Type("Edit53", QStringLiteral("70"));
        ASSERT_TRUE(h.Page(4));
        h.Choose("RadioGroup7", 3);
        h.Click("RadioButton2");
        h.Type("Edit71", QStringLiteral("4.5"));
        h.Page(0);
    }
    Store();
    Run(4);
    ASSERT_TRUE(SaveAsAndOpen(inst.Path("fixed.vdz"))) << Messages();
    const DataPackage& d = window->Logic().Records();
    EXPECT_FLOAT_EQ(+d.General[1]->DesignPressure, 1.25f);
    EXPECT_EQ(+d.TubeSheet[3]->ConnectionType, 7);
    EXPECT_FLOAT_EQ(+d.TubeSheet[3]->NominalThickness, 48);
    EXPECT_EQ(+d.TubeSheet[3]->CoverFlange.BoltCount, 28);
    EXPECT_EQ(+d.Flange[1]->BoltCount, 28);
    EXPECT_FLOAT_EQ(+d.TubeSheet[3]->CoverFlange.LipThickness, 70);
    EXPECT_EQ(+d.TubeSheet[3]->CoverFlange.GasketSeatShape, 2);
    EXPECT_FLOAT_EQ(+d.Flange[1]->GasketThickness, 4.5f);
    Trigger("TS4");
    TForm7* reopened = OpenForm<TForm7>();
    ASSERT_NE(reopened, nullptr);
    Hands r{*reopened, reopened->Model().Form()};
    r.Page(0);
    ASSERT_TRUE(r.Page(3));
    EXPECT_EQ(reopened->Model()["Edit61"].Text(), "28");
    Run(4);

    FormWindow& utube = NewProjectWithTheForm(1);
    {
        Hands h{utube, ModelOf(utube)};
        h.Page(0);
        h.Choose("RadioGroup2", 5);
        h.Pick("ComboBox3", 0);
        h.Pick("ComboBox6", 0);
        h.Type("Edit2", QStringLiteral("175"));
        ASSERT_TRUE(h.Page(2));
        h.Type("Edit20", QStringLiteral("318"));
        h.Page(0);
    }
    Store();
    ASSERT_TRUE(SaveAsAndOpen(inst.Path("utube.vdz"))) << Messages();
    const DataPackage& u = window->Logic().Records();
    EXPECT_FLOAT_EQ(+u.General[1]->DesignTemperature, 175);
    EXPECT_EQ(+u.TubeSheet[0]->ConnectionType, 8);
    EXPECT_EQ(+u.TubeSheet[0]->TubeCount, 318);
    EXPECT_EQ(gbk::GetField(u.TubeSheet[0]->ShellFlangeName), "壳程法兰");
    EXPECT_EQ(+u.TubeSheet[0]->ShellFlangeIndex, 1);
    Trigger("TS1");
    TForm5* again = OpenForm<TForm5>();
    ASSERT_NE(again, nullptr);
    Hands r2{*again, again->Model().Form()};
    r2.Page(0);
    ASSERT_TRUE(r2.Page(2));
    EXPECT_EQ(again->Model()["Edit20"].Text(), "318");
    Run(1);
}

// Every control has its widget; the two floating-head windows are told apart by caption.
TEST_F(SheetWalk, TheWidgetsFollowTheModelAndEachFloatingWindowHasItsCaption) {
    Open();
    for (int type = 1; type <= 4; ++type) {
        FormWindow& form = NewProjectWithTheForm(type);
        for (formmodel::Control* c : ModelOf(form).Controls())
            EXPECT_NE(form.findChild<QWidget*>(QString::fromStdString(c->Name())), nullptr) << c->Name();
        EXPECT_EQ(form.FormCaption(), FormRowOf(static_cast<FormKind>(static_cast<int>(FormKind::UTubeSheet) + type - 1)).Caption);
    }
}
