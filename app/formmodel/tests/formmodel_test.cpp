// The event rules of the form model and the generic page binding.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "binding.h"
#include "formmodel.h"
#include "testsupport.h"

using namespace formmodel;

namespace {

struct Probe {
    Form form{"TFormX"};
    std::vector<std::string> log;
    Probe() {
        int p0 = form.AddPage("TabSheet1", "one");
        int p1 = form.AddPage("TabSheet2", "two");
        form.Add("Edit1", Kind::Edit, p0);
        form.Add("Edit2", Kind::Edit, p0);
        form.Add("Edit3", Kind::Edit, p1);
        Control& rg = form.Add("RadioGroup1", Kind::RadioGroup, p0);
        rg.SetItems({"a", "b", "c"});
        form.Add("CheckBox1", Kind::CheckBox, p0);
        Control& cb = form.Add("ComboBox1", Kind::ComboBox, p0);
        cb.SetItems({"Q245R", "Q345R"});
        form.Add("Button1", Kind::Button, p0);
        for (const char* n : {"Edit1", "Edit2", "Edit3", "RadioGroup1", "CheckBox1", "ComboBox1", "Button1"}) {
            std::string name = n;
            form[name].onClick = [this, name] { log.push_back(name + ".click"); };
            form[name].onChange = [this, name] { log.push_back(name + ".change"); };
            form[name].onExit = [this, name] { log.push_back(name + ".exit"); };
            form[name].onEnter = [this, name] { log.push_back(name + ".enter"); };
        }
        for (int i = 0; i < 2; ++i) {
            std::string name = form.PageAt(i).name;
            form.PageAt(i).onShow = [this, name] { log.push_back(name + ".show"); };
            form.PageAt(i).onExit = [this, name] { log.push_back(name + ".exit"); };
            form.PageAt(i).onEnter = [this, name] { log.push_back(name + ".enter"); };
        }
    }
    std::vector<std::string> Take() {
        std::vector<std::string> l;
        l.swap(log);
        return l;
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(FormModel, ChoicesSetFromCodeRunClickOnlyWhenTheyChangeAndClearingRunsNothing) {
    Probe p;
    Control& rg = p.form["RadioGroup1"];
    rg.SetItemIndex(1);
    rg.SetItemIndex(1);
    EXPECT_EQ(p.Take(), Log({"RadioGroup1.click"}));
    rg.SetItemIndex(-1);
    EXPECT_EQ(rg.ItemIndex(), -1);
    EXPECT_TRUE(p.Take().empty());
    rg.SetItemIndex(7);  // no such item: cleared, nothing runs
    EXPECT_EQ(rg.ItemIndex(), -1);
    EXPECT_TRUE(p.Take().empty());

    Control& ck = p.form["CheckBox1"];
    ck.SetChecked(true);
    ck.SetChecked(true);
    ck.SetChecked(false);
    EXPECT_EQ(p.Take(), Log({"CheckBox1.click", "CheckBox1.click"}));

    // Edits run their change rule when code changes the text; combo boxes run nothing.
    p.form["Edit1"].SetText("1.5");
    p.form["Edit1"].SetText("1.5");
    p.form["ComboBox1"].SetText("Q345R");
    p.form["ComboBox1"].SetItemIndex(0);
    EXPECT_EQ(p.Take(), Log({"Edit1.change"}));
    EXPECT_EQ(p.form["ComboBox1"].Text(), "Q245R");
}

TEST(FormModel, UserActionsMoveFocusFirstAndExitRulesRunOnlyWithinTheForm) {
    Probe p;
    p.form.UserType("Edit1", "2");
    EXPECT_EQ(p.Take(), Log({"TabSheet1.enter", "Edit1.enter", "Edit1.change"}));
    p.form.UserPick("ComboBox1", 1);
    EXPECT_EQ(p.Take(), Log({"Edit1.exit", "ComboBox1.enter", "ComboBox1.click", "ComboBox1.change"}));
    EXPECT_EQ(p.form["ComboBox1"].Text(), "Q345R");
    // The user picking the chosen radio item again runs nothing.
    p.form.UserPick("RadioGroup1", 2);
    p.form.UserPick("RadioGroup1", 2);
    EXPECT_EQ(p.Take(), Log({"ComboBox1.exit", "RadioGroup1.enter", "RadioGroup1.click"}));
    p.form.UserClick("CheckBox1");
    EXPECT_TRUE(p.form["CheckBox1"].Checked());
    EXPECT_EQ(p.Take(), Log({"RadioGroup1.exit", "CheckBox1.enter", "CheckBox1.click"}));
    // Another window becomes active: focus stays, no exit rule runs.
    p.form.Deactivate();
    p.form.Activate();
    EXPECT_TRUE(p.Take().empty());
    EXPECT_EQ(p.form.Focused(), &p.form["CheckBox1"]);
    // Typing into a combo box picks the matching item.
    p.form.UserType("ComboBox1", "Q245R");
    EXPECT_EQ(p.form["ComboBox1"].ItemIndex(), 0);
}

// A command leaves the focused control for the page control: its exit rule runs, then its
// page's, as the user leaving the field does; with nothing focused nothing runs.
TEST(FormModel, LeavingTheFocusRunsTheControlsThenThePagesExitRule) {
    Probe p;
    p.form.UserType("Edit2", "17");
    p.Take();
    p.form.LeaveFocus();
    EXPECT_EQ(p.Take(), Log({"Edit2.exit", "TabSheet1.exit"}));
    EXPECT_EQ(p.form.Focused(), nullptr);
    p.form.LeaveFocus();
    EXPECT_TRUE(p.Take().empty());
    // typing on goes back into the field: its page and the field are entered again
    p.form.UserType("Edit2", "18");
    EXPECT_EQ(p.Take(), Log({"TabSheet1.enter", "Edit2.enter", "Edit2.change"}));
}

// A reload that changes what fields show: each changed field with an exit rule runs what typing
// it and leaving runs (a combo box picks the matching item and runs its change rule first); the
// pages of those fields come back for storing. Unchanged fields run nothing.
TEST(FormModel, AReloadRunsTheExitRulesOfTheFieldsItChanged) {
    Probe p;
    p.form["Edit2"].SetText("5");
    p.form["ComboBox1"].SetText("Q245R");
    p.Take();
    const std::vector<int> pages = p.form.ReloadRunningExits([&] {
        p.form["Edit3"].SetText("7");
        p.form["Edit2"].SetText("5");
        p.form["ComboBox1"].SetText("Q345R");
    });
    EXPECT_EQ(p.Take(), Log({"Edit3.change", "Edit3.exit", "ComboBox1.change", "ComboBox1.exit"}));
    EXPECT_EQ(pages, (std::vector<int>{0, 1}));
    EXPECT_EQ(p.form["ComboBox1"].ItemIndex(), 1);
    EXPECT_TRUE(p.form.ReloadRunningExits([] {}).empty());
}

// The form reports the end of each user action, activation, deactivation and close once, after
// the rules they ran; actions a rule starts and settings by code report nothing of their own.
TEST(FormModel, EachUserActionReportsOnceWhenItsRulesAreDone) {
    Probe p;
    std::vector<std::string> seen;
    p.form.acted = [&] { seen.push_back(p.log.empty() ? "" : p.log.back()); };
    p.form["Button1"].onClick = [&] {
        p.log.push_back("Button1.click");
        p.form.UserClick("CheckBox1");  // an action of the rule
    };
    p.form.UserClick("Button1");
    EXPECT_EQ(seen, (std::vector<std::string>{"CheckBox1.click"}));
    seen.clear();
    p.form.UserType("Edit1", "1");
    p.form.UserPick("ComboBox1", 1);
    p.form.UserFocus("Edit2");
    p.form.UserDoubleClick("Edit2");
    p.form.UserSelectPage(1);
    p.form.Deactivate();
    p.form.Activate();
    p.form.Close();
    EXPECT_EQ(seen.size(), 8u);
    seen.clear();
    p.form["Edit1"].SetText("2");
    p.form.SetActivePage(0);
    p.form.LeaveFocus();
    EXPECT_TRUE(seen.empty());
}

TEST(FormModel, ChangingPagesRunsTheOldPagesExitsThenTheNewPagesShow) {
    Probe p;
    p.form.UserFocus("Edit2");
    p.Take();
    p.form.UserSelectPage(1);
    EXPECT_EQ(p.Take(), Log({"Edit2.exit", "TabSheet1.exit", "TabSheet2.show"}));
    EXPECT_EQ(p.form.Focused(), nullptr);
    // Focus was on the page control: going back shows page 0 without any exit.
    p.form.UserSelectPage(0);
    EXPECT_EQ(p.Take(), Log({"TabSheet1.show"}));
    // Controls of a page that is not active, disabled or hidden take no user action.
    p.form.UserType("Edit3", "x");
    p.form["Button1"].SetEnabled(false);
    p.form.UserClick("Button1");
    EXPECT_TRUE(p.Take().empty());
    EXPECT_EQ(p.form["Edit3"].Text(), "");
    // A hidden tab cannot become active; hiding the active tab activates the first visible page.
    p.form.SetTabVisible(1, false);
    p.form.UserSelectPage(1);
    EXPECT_EQ(p.form.ActivePage(), 0);
    p.form.SetTabVisible(1, true);
    p.form.SetActivePage(1);
    p.Take();
    p.form.SetTabVisible(1, false);
    EXPECT_EQ(p.form.ActivePage(), 0);
    EXPECT_EQ(p.Take(), Log({"TabSheet1.show"}));
}

// Another entry coming up puts every control but the entry list, and the pages, back to what the
// form showed when it was kept, running no rule; focus on a control that is then out of reach is
// dropped without its exit rule; the count of entries shown grows.
TEST(FormModel, AFreshEntryShowsTheKeptStateWithoutRunningRules) {
    Probe p;
    Control& list = p.form.Add("ListBox1", Kind::ListView, 0);
    list.AddListItem({"one", {}});
    p.form.SetTabVisible(1, false);
    p.form["ComboBox1"].SetItemEnabled(0, false);
    p.form.KeepFreshState();
    p.Take();

    p.form.SetTabVisible(1, true);
    p.form.PageAt(1).caption = "other";
    p.form["Edit1"].SetText("7.5");
    p.form["Edit3"].SetVisible(false);
    p.form["RadioGroup1"].SetItems({"x", "y"});
    p.form["RadioGroup1"].SetItemIndex(1);
    p.form["CheckBox1"].SetChecked(true);
    p.form["CheckBox1"].SetCaption("changed");
    p.form["ComboBox1"].SetItems({"Q245R", "Q345R", "16Mn"});
    p.form["ComboBox1"].SetItemIndex(2);
    p.form["Button1"].SetEnabled(false);
    list.AddListItem({"two", {}});
    list.SetSelected(1);
    p.form.SetActivePage(1);
    p.form.UserFocus("Edit3");
    p.form["Edit3"].SetVisible(true);
    p.form.UserFocus("Edit3");
    p.Take();
    const unsigned long shown = p.form.EntryShownCount();

    p.form.ShowFreshEntry();
    EXPECT_TRUE(p.Take().empty());
    EXPECT_EQ(p.form.EntryShownCount(), shown + 1);
    EXPECT_FALSE(p.form.TabVisible(1));
    EXPECT_EQ(p.form.PageAt(1).caption, "two");
    EXPECT_EQ(p.form.ActivePage(), 0);
    EXPECT_EQ(p.form.Focused(), nullptr);
    EXPECT_EQ(p.form["Edit1"].Text(), "");
    EXPECT_TRUE(p.form["Edit3"].Visible());
    EXPECT_EQ(p.form["RadioGroup1"].Items(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(p.form["RadioGroup1"].ItemIndex(), -1);
    EXPECT_FALSE(p.form["CheckBox1"].Checked());
    EXPECT_EQ(p.form["CheckBox1"].Caption(), "");
    EXPECT_EQ(p.form["ComboBox1"].Items().size(), 2u);
    EXPECT_FALSE(p.form["ComboBox1"].ItemEnabled(0));
    EXPECT_EQ(p.form["ComboBox1"].Text(), "");
    EXPECT_TRUE(p.form["Button1"].Enabled());
    EXPECT_EQ(list.ListItems().size(), 2u);
    EXPECT_EQ(list.Selected(), 1);
}

TEST(FormModel, RulesThatCallEachOtherEndlesslyAreStoppedAtTheNestingBound) {
    Probe p;
    int runs = 0;
    Control& a = p.form["CheckBox1"];
    a.onClick = [&] {
        ++runs;
        a.SetChecked(!a.Checked());
    };
    a.SetChecked(true);
    EXPECT_GT(runs, 10);
    EXPECT_LE(runs, 64);
}

namespace {
#pragma pack(push, 1)
struct Rec {
    char name[10];
    float p;
    int32_t kind;
    uint8_t flag;
    float q;
    int32_t count;
    int32_t ring;
};
#pragma pack(pop)
struct Rec2 {
    float t;
};

const Binding Rows[] = {
    {"Edit1", FORM_TEXT(0, Rec, name), Code::Text},
    {"Edit2", FORM_FLOAT(0, Rec, p), Code::NumberNonZero},
    {"RadioGroup1", FORM_INT(0, Rec, kind), Code::ItemPlusOne},
    {"CheckBox1", FORM_FLAG(0, Rec, flag), Code::Checked},
    {"Edit3", FORM_FLOAT(0, Rec, q), Code::NumberPositive},
    {"Edit4", FORM_INT(0, Rec, count), Code::IntegerPositive},
    {"RadioGroup2", FORM_INT(0, Rec, ring), Code::PlateOrForging},
    {"Edit5", FORM_FLOAT(1, Rec2, t), Code::NumberAlways},
    {"Edit6", FORM_FLOAT(1, Rec2, t), Code::NumberExponent},
};

struct BoundForm {
    Form form{"TFormB"};
    BoundForm() {
        for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) form.Add(e, Kind::Edit, -1);
        form.Add("RadioGroup1", Kind::RadioGroup, -1).SetItems({"x", "y", "z"});
        form.Add("RadioGroup2", Kind::RadioGroup, -1).SetItems({"板材", "锻件"});
        form.Add("CheckBox1", Kind::CheckBox, -1);
    }
};
}  // namespace

TEST(Binding, StoreReadsNumbersTheUsualWayAndLoadShowsThemByTheirRule) {
    testsupport::DecimalCommaLocale comma;  // numbers use "." whatever the locale
    BoundForm f;
    Rec r{};
    Rec2 r2{};
    void* recs[] = {&r, &r2};
    f.form["Edit1"].SetText("a name longer than nine");
    f.form["Edit2"].SetText(" -0.1MPa");
    f.form["RadioGroup1"].SetItemIndex(2);
    f.form["CheckBox1"].SetChecked(true);
    f.form["Edit3"].SetText("abc");   // no number: 0
    f.form["Edit4"].SetText("3.9");   // integer part
    f.form["RadioGroup2"].SetItemIndex(1);
    f.form["Edit5"].SetText("2.00006");
    StoreRows(f.form, Rows, recs);
    EXPECT_EQ(std::string(r.name), "a name lo");
    EXPECT_FLOAT_EQ(+r.p, -0.1f);
    EXPECT_EQ(+r.kind, 3);
    EXPECT_EQ(+r.flag, 1);
    EXPECT_EQ(+r.q, 0.0f);
    EXPECT_EQ(+r.count, 3);
    EXPECT_EQ(+r.ring, 3);
    EXPECT_FLOAT_EQ(r2.t, 0.0f);  // Edit6 (empty) is stored last into the same field

    r2.t = 0.0000123f;
    BoundForm g;
    LoadRows(g.form, Rows, recs);
    EXPECT_EQ(g.form["Edit1"].Text(), "a name lo");
    EXPECT_EQ(g.form["Edit2"].Text(), "-0.1");
    EXPECT_EQ(g.form["RadioGroup1"].ItemIndex(), 2);
    EXPECT_TRUE(g.form["CheckBox1"].Checked());
    EXPECT_EQ(g.form["Edit3"].Text(), "");  // 0 is not shown by "> 0"
    EXPECT_EQ(g.form["Edit4"].Text(), "3");
    EXPECT_EQ(g.form["RadioGroup2"].ItemIndex(), 1);
    EXPECT_EQ(g.form["Edit5"].Text(), "0");  // 0.0000123 rounds to 0 at four decimals
    EXPECT_EQ(g.form["Edit6"].Text(), "1.230E-05");

    // No choice stores 0 / leaves the plate-or-forging field; other values leave the choice.
    g.form["RadioGroup1"].SetItemIndex(-1);
    g.form["RadioGroup2"].SetItemIndex(-1);
    StoreRows(g.form, Rows, recs);
    EXPECT_EQ(+r.kind, 0);
    EXPECT_EQ(+r.ring, 3);
    r.ring = 2;
    g.form["RadioGroup2"].SetItemIndex(0);
    LoadRows(g.form, Rows, recs);
    EXPECT_EQ(g.form["RadioGroup2"].ItemIndex(), 0);
}

// A number shown only when greater than 0 (Edit3 float, Edit4 integer): a value of 0 or less
// leaves a text that stores it again, so paging back and forth never changes what was typed; a
// negative value the text does not hold is shown anyway, 0 empties it, NaN is no number.
TEST(Binding, PagingKeepsAnEnteredValueOfZeroOrLess) {
    BoundForm f;
    Rec r{};
    Rec2 r2{};
    void* recs[] = {&r, &r2};
    struct Case {
        const char* typed;   // text left in Edit3 and Edit4 before the load
        float stored;        // the value the record holds for both
        const char* shown;   // text after the load
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {Case{"-5", -5, "-5"}, Case{"-5.0", -5, "-5.0"}, Case{"abc", 0, "abc"}, Case{"", -5, "-5"},
                          Case{"7", -5, "-5"}, Case{"-3", 0, ""}, Case{"0", 0, "0"}, Case{"-5", nan, ""},
                          Case{"-1", 2, "2"}}) {
        f.form["Edit3"].SetText(c.typed);
        f.form["Edit4"].SetText(c.typed);
        r.q = c.stored;
        r.count = std::isnan(c.stored) ? 0 : static_cast<int32_t>(c.stored);
        LoadRows(f.form, Rows, recs);
        EXPECT_EQ(f.form["Edit3"].Text(), c.shown) << c.typed << " / " << c.stored;
        if (!std::isnan(c.stored)) {
            EXPECT_EQ(f.form["Edit4"].Text(), c.shown) << c.typed << " / " << c.stored;
        }
        StoreRows(f.form, Rows, recs);
        if (!std::isnan(c.stored)) {
            EXPECT_EQ(+r.q, c.stored) << c.typed;
        }
    }
}

// A code of a damaged record that names no item loads as no choice, also at the ends of int32
// (INT_MIN - 1 overflowed).
TEST(Binding, ChoiceCodesBeyondTheItemsLoadAsNoChoice) {
    BoundForm f;
    Rec r{};
    Rec2 r2{};
    void* recs[] = {&r, &r2};
    const struct { int32_t code; int item; } cases[] = {{INT32_MIN, -1}, {-1, -1}, {0, -1}, {1, 0}, {3, 2}, {4, -1},
                                                       {INT32_MAX, -1}};
    for (const auto& k : cases) {
        f.form["RadioGroup1"].SetItemIndex(1);
        r.kind = k.code;
        LoadRows(f.form, Rows, recs);
        EXPECT_EQ(f.form["RadioGroup1"].ItemIndex(), k.item) << k.code;
    }
}

TEST(Binding, NumbersShowRoundedToFourDecimals) {
    struct Case { double v; const char* shown; };
    for (Case c : {Case{1.5, "1.5"}, Case{120, "120"}, Case{0.123456, "0.1235"}, Case{2.00006f, "2.0001"},
                   Case{0.00004f, "0"}, Case{-0.1f, "-0.1"}}) {
        EXPECT_EQ(ShowNumber(c.v), c.shown) << c.v;
    }
    EXPECT_EQ(ReadInteger("  12abc"), 12);
    EXPECT_FLOAT_EQ(ReadNumber("1e3x"), 1000.0f);
    EXPECT_EQ(ReadNumber(""), 0.0f);
    // the leading decimal number: a hexadecimal text reads its leading "0", "inf" and "nan" read 0
    for (const char* text : {"0x10", "0x1p3", "inf", "-inf", "nan", "1e999"}) EXPECT_EQ(ReadNumber(text), 0.0f) << text;
    EXPECT_FLOAT_EQ(ReadNumber("2x10"), 2.0f);
    EXPECT_EQ(ReadInteger("0x10"), 0);
}
