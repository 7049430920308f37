// The cylinder form: its list of cylinders, show and hide rules, exchanger menus, page binding
// and look-ups, driven through the form model.
#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include "cylinderform.h"
#include "fakeservices.h"
#include "gbktext.h"
#include "recordingdesktop.h"
#include "testsupport.h"

using formmodel::MaterialAnswer;
using fakes::TableMaterials;
using fakes::TableRings;

namespace {

struct Menus : MenuSwitches {
    std::map<std::string, bool> state;
    void SetMenuEnabled(const std::string& name, bool enabled) override { state[name] = enabled; }
    std::set<std::string> Enabled() const {
        std::set<std::string> s;
        for (auto& [k, v] : state) if (v) s.insert(k);
        return s;
    }
};

struct CylinderFormTest : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desk;
    DataPackage pkg;
    TableMaterials materials;
    TableRings rings;
    Menus menus;
    std::unique_ptr<CylinderForm> form;

    CylinderFormTest() {
        inst.Write("data/plateA.txt", "Q245R\nQ345R\nS30408\n");
        inst.Write("data/tubeA.txt", "20\n");
        inst.Write("data/forgeA.txt", "16Mn\n");
        inst.Write("data/material", "Q245R Q345R\n");
        inst.Write("data/stiffen.typ", "扁钢 T形钢 等边角钢 反置等边角钢 不等边角钢 反置不等边角钢 槽钢 工字钢\n");
        form = Make();
    }
    std::unique_ptr<CylinderForm> Make() {
        CylinderForm::Services s;
        s.materials = &materials;
        s.rings = &rings;
        s.menus = &menus;
        auto f = std::make_unique<CylinderForm>(pkg, s);
        f->Form().Activate();
        return f;
    }
    formmodel::Form& F() { return form->Form(); }
    formmodel::Control& C(const std::string& n) { return F()[n]; }
    std::vector<std::string> Captions() {
        std::vector<std::string> v;
        for (auto& i : C("ListBox1").ListItems()) v.push_back(i.caption);
        return v;
    }
    std::vector<std::string> SlotNames() {
        std::vector<std::string> v;
        for (int i = 0; i < 10; ++i) v.push_back(gbk::GetField(pkg.Cylinder[i]->Name));
        return v;
    }
    // The user gives the shown cylinder a property and adds the next one.
    void AddCylinder(int property = 0) {
        F().UserPick("RadioGroup7", property);
        F().UserClick("Button1");
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> v;
        for (auto& m : desk.messages) v.push_back(m.text);
        return v;
    }
};

}  // namespace

TEST_F(CylinderFormTest, ANewFormShowsPageZeroAndOneCylinder) {
    EXPECT_EQ(F().caption, "圆筒");
    EXPECT_EQ(F().ActivePage(), NamePage);
    EXPECT_EQ(Captions(), std::vector<std::string>{"圆筒1"});
    EXPECT_EQ(C("ListBox1").Selected(), 0);
    EXPECT_EQ(C("Edit51").Text(), "圆筒1");
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(F().TabVisible(p)) << p;
    EXPECT_EQ(F().PageAt(3).name, "TabSheet4");
    EXPECT_EQ(F().PageAt(4).caption, "小加强圈数据");
    for (const char* hidden : {"Edit11", "Edit17", "Edit18", "Edit10", "Edit46", "RadioGroup4", "RadioGroup5",
                               "RadioGroup9", "Image4", "Image5", "Image6"})
        EXPECT_FALSE(C(hidden).Visible()) << hidden;
    EXPECT_TRUE(C("Edit3").Visible());
    EXPECT_TRUE(C("Edit34").Enabled());
    EXPECT_FALSE(C("Edit35").Enabled());
    EXPECT_EQ(C("RadioGroup5").ItemIndex(), 0);
    EXPECT_FALSE(C("RadioGroup8").Enabled());
    EXPECT_TRUE(desk.messages.empty());
}

TEST_F(CylinderFormTest, AddingNeedsThePropertyOfTheLastCylinderAndStopsAtTen) {
    F().UserClick("Button1");
    EXPECT_EQ(Texts(), std::vector<std::string>{"请选择最后一个圆筒的属性。"});
    EXPECT_EQ(desk.messages[0].caption, "警告");
    EXPECT_EQ(Captions(), std::vector<std::string>{"圆筒1"});

    AddCylinder(0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"圆筒1", "圆筒2"}));
    EXPECT_EQ(SlotNames()[0], "圆筒1");
    EXPECT_EQ(SlotNames()[1], "圆筒2");
    EXPECT_EQ(+pkg.Cylinder[0]->Property, 1);
    EXPECT_EQ(form->CurrentCylinder(), 1);
    EXPECT_EQ(C("Edit51").Text(), "圆筒2");
    EXPECT_EQ(C("RadioGroup7").ItemIndex(), -1);
    for (int i = 0; i < 8; ++i) AddCylinder(0);
    EXPECT_EQ(pkg.UsedCylinderCount(), 10);
    desk.messages.clear();
    AddCylinder(0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"圆筒数量已达最大值10，不能再增加。"});
    EXPECT_EQ(desk.messages[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(Captions().size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Captions()[i], "圆筒" + std::to_string(i + 1));
}

TEST_F(CylinderFormTest, ADoubleClickSelectsLikeAClickAndClearsTheTestKind) {
    AddCylinder(0);  // the second cylinder is shown; its basic page is hidden until it has a property
    ASSERT_FALSE(F().TabVisible(BasicPage));
    C("RadioGroup1").SetItemIndex(1);
    F().UserPick("ListBox1", 0);
    EXPECT_EQ(form->CurrentCylinder(), 0);
    EXPECT_EQ(C("Edit51").Text(), "圆筒1");
    EXPECT_EQ(C("RadioGroup7").ItemIndex(), 0);

    C("ListBox1").SetSelected(1);
    C("RadioGroup7").SetItemIndex(-1);
    F().SetTabVisible(BasicPage, false);
    C("RadioGroup1").SetItemIndex(1);
    F().UserDoubleClick("ListBox1");
    EXPECT_EQ(form->CurrentCylinder(), 1);
    EXPECT_EQ(C("Edit51").Text(), "圆筒2");
    EXPECT_EQ(C("RadioGroup1").ItemIndex(), -1);
    EXPECT_EQ(C("RadioGroup7").ItemIndex(), -1);

    // A click, too, shows no test kind that the cylinder's record does not hold.
    C("RadioGroup1").SetItemIndex(1);
    F().UserPick("ListBox1", 1);
    EXPECT_EQ(C("RadioGroup1").ItemIndex(), -1);
}

TEST_F(CylinderFormTest, RenameSelectAndDeleteKeepTheRecordsPacked) {
    AddCylinder(0);
    AddCylinder(1);
    AddCylinder(2);  // four cylinders; the fourth is shown
    // Rename the shown cylinder by typing, one character at a time.
    F().UserType("Edit51", "");
    EXPECT_EQ(Captions()[3], "圆筒4");  // an empty text leaves the caption
    F().UserType("Edit51", "壳");
    F().UserType("Edit51", "壳程");
    EXPECT_EQ(Captions()[3], "壳程");
    F().UserPick("RadioGroup7", 2);
    // Select the second cylinder: page 0 of the fourth is stored first.
    F().UserPick("ListBox1", 1);
    EXPECT_EQ(SlotNames()[3], "壳程");
    EXPECT_EQ(form->CurrentCylinder(), 1);
    EXPECT_EQ(C("Edit51").Text(), "圆筒2");
    EXPECT_EQ(C("RadioGroup7").ItemIndex(), 1);

    // Delete the first of four: the others move up, the last used slot becomes free.
    gbk::SetField(pkg.Cylinder[2]->MaterialName, "Q345R");
    pkg.General[2]->DesignPressure = 1.5f;
    gbk::SetField(pkg.Cylinder[4]->MaterialName, "16Mn");  // left in a free slot
    F().UserPick("ListBox1", 0);
    F().UserClick("Button2");
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"圆筒2", "圆筒3", "壳程", "$$$", "$$$", "$$$", "$$$", "$$$", "$$$",
                                                     "$$$"}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"圆筒2", "圆筒3", "壳程"}));
    EXPECT_EQ(gbk::GetField(pkg.Cylinder[1]->MaterialName), "Q345R");
    EXPECT_FLOAT_EQ(+pkg.General[1]->DesignPressure, 1.5f);
    EXPECT_EQ(form->CurrentCylinder(), 0);
    EXPECT_EQ(C("Edit51").Text(), "圆筒2");

    // Adding reuses the freed slot 3, which carries what the records moved into it.
    AddCylinder(0);
    EXPECT_EQ(SlotNames()[3], "圆筒1");  // the first default name no cylinder bears
    EXPECT_EQ(gbk::GetField(pkg.Cylinder[3]->MaterialName), "16Mn");

    // Deleting every cylinder leaves slot 0 free and the list with "圆筒1".
    for (int i = 0; i < 4; ++i) {
        F().UserPick("ListBox1", 0);
        F().UserClick("Button2");
    }
    EXPECT_EQ(pkg.UsedCylinderCount(), 0);
    EXPECT_EQ(Captions(), std::vector<std::string>{"圆筒1"});
}

TEST_F(CylinderFormTest, DeleteRemovesTheSelectedSlotEvenWhenTwoCylindersShareAName) {
    AddCylinder(0);
    AddCylinder(0);
    F().UserType("Edit51", "圆筒2");  // the third is named like the second
    F().UserPick("RadioGroup7", 0);
    pkg.General[1]->DesignPressure = 1;
    pkg.General[2]->DesignPressure = 2;
    F().UserPick("ListBox1", 2);
    F().UserClick("Button2");
    EXPECT_EQ(pkg.UsedCylinderCount(), 2);
    EXPECT_FLOAT_EQ(+pkg.General[1]->DesignPressure, 1.0f);  // the second stays
    EXPECT_EQ(form->CurrentCylinder(), 1);
}

// "删除" asks first; Cancel keeps the cylinder with all its data, OK deletes it.
// Two cylinders with small rings, the first inside, the second without a position: selecting the
// second shows the captions the form starts with, not the first one's.
TEST_F(CylinderFormTest, SelectingAnotherCylinderShowsItsOwnRingCaptions) {
    AddCylinder(0);
    for (int i : {0, 1}) {
        pkg.General[i]->DesignPressure = -0.1f;
        pkg.Cylinder[i]->RingLayout = 2;
        pkg.Cylinder[i]->RingPosition = i == 0 ? 1 : 0;
    }
    F().UserPick("ListBox1", 0);
    ASSERT_EQ(C("Label26").Caption(), "加强圈截面形心至筒体内壁的距离C(mm)：");
    F().UserPick("ListBox1", 1);
    EXPECT_EQ(C("RadioGroup4").ItemIndex(), -1);
    EXPECT_EQ(C("Label26").Caption(), "加强圈截面形心至筒体外壁的距离C（mm）：");
    EXPECT_EQ(C("Label38").Caption(), "加强圈截面形心至筒体外壁的距离C（mm）：");
}

TEST_F(CylinderFormTest, DeleteAsksFirstAndCancelKeepsTheCylinder) {
    AddCylinder(0);
    F().UserType("Edit51", "壳程圆筒");
    pkg.General[1]->DesignPressure = 1.6f;
    desk.messages.clear();
    desk.answers = {platform::Answer::Cancel};
    F().UserClick("Button2");
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, "确定删除圆筒“壳程圆筒”？");
    EXPECT_EQ(desk.messages[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(pkg.UsedCylinderCount(), 2);
    EXPECT_FLOAT_EQ(+pkg.General[1]->DesignPressure, 1.6f);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"圆筒1", "壳程圆筒"}));
    F().UserClick("Button2");  // answered OK
    EXPECT_EQ(pkg.UsedCylinderCount(), 1);
    EXPECT_EQ(Captions(), std::vector<std::string>{"圆筒1"});
}

// The question names the parts that use the cylinder: a head, a flange by its paired cylinder and
// a nozzle on it (named with its kind word, as its symbol lacks it); Cancel keeps every reference.
TEST_F(CylinderFormTest, DeleteQuestionNamesThePartsThatUseTheCylinder) {
    AddCylinder(0);
    F().UserType("Edit51", "筒体A");
    F().UserPick("ListBox1", 0);
    F().UserPick("ListBox1", 1);
    gbk::SetField(pkg.Head[0]->Name, "封头1");
    gbk::SetField(pkg.Head[0]->CylinderName, "筒体A");
    pkg.Head[0]->CylinderIndex = 1;
    gbk::SetField(pkg.Flange[0]->Name, "法兰2");
    gbk::SetField(pkg.Flange[0]->PairedCylinderName, "筒体A");
    pkg.Flange[0]->PairedCylinderIndex = 1;
    gbk::SetField(pkg.Nozzle[0]->Name, "N1");
    pkg.Nozzle[0]->Location = 1;
    gbk::SetField(pkg.Nozzle[0]->ShellName, "筒体A");
    desk.messages.clear();
    desk.answers = {platform::Answer::Cancel};
    F().UserClick("Button2");
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text,
              "封头1、法兰2、接管N1 使用圆筒“筒体A”，删除后这些部件须重新选择圆筒。\n确定删除圆筒“筒体A”？");
    EXPECT_EQ(pkg.UsedCylinderCount(), 2);
    EXPECT_EQ(+pkg.Head[0]->CylinderIndex, 1);
    EXPECT_EQ(gbk::GetField(pkg.Flange[0]->PairedCylinderName), "筒体A");
    // The first cylinder has none of them: the plain question.
    desk.messages.clear();
    F().UserPick("ListBox1", 0);
    F().UserClick("Button2");
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, "确定删除圆筒“圆筒1”？");
}

TEST_F(CylinderFormTest, DeleteFollowsTheReferencesOfFlangesAndHeads) {
    AddCylinder(0);
    AddCylinder(0);
    gbk::SetField(pkg.Flange[0]->Name, "法兰1");
    gbk::SetField(pkg.Flange[0]->CylinderName, "圆筒3");
    pkg.Flange[0]->CylinderIndex = 2;
    gbk::SetField(pkg.Head[0]->Name, "封头1");
    gbk::SetField(pkg.Head[0]->CylinderName, "圆筒2");
    pkg.Head[0]->CylinderIndex = 1;
    F().UserPick("ListBox1", 1);
    F().UserClick("Button2");
    EXPECT_EQ(+pkg.Flange[0]->CylinderIndex, 1);  // one down
    EXPECT_EQ(+pkg.Head[0]->CylinderIndex, -1);   // the deleted one: no reference
    EXPECT_EQ(gbk::GetField(pkg.Head[0]->CylinderName), "");
}

TEST_F(CylinderFormTest, AnEmptyNameOrTheFreeSlotMarkIsRefused) {
    AddCylinder(0);
    for (const char* bad : {"", "$$$"}) {
        desk.messages.clear();
        F().UserType("Edit51", bad);
        F().UserPick("ListBox1", 0);  // stores page 0 of the second cylinder
        ASSERT_EQ(desk.messages.size(), 1u) << bad;
        EXPECT_EQ(desk.messages[0].text, "圆筒名称不能为空，也不能为“$$$”。");
        EXPECT_EQ(SlotNames()[1], "圆筒2");
        EXPECT_EQ(pkg.UsedCylinderCount(), 2);
        F().UserPick("ListBox1", 1);
    }
}

TEST_F(CylinderFormTest, TheExchangerTypeSetsTheTubesheetMenus) {
    F().UserPick("RadioGroup7", 2);  // shell cylinder
    EXPECT_TRUE(C("RadioGroup9").Visible());
    EXPECT_EQ(C("RadioGroup9").ItemIndex(), -1);
    EXPECT_TRUE(C("Image8").Visible());
    F().UserPick("RadioGroup9", 3);  // fixed tubesheet
    EXPECT_EQ(+pkg.General[0]->ExchangerType, 4);
    EXPECT_EQ(menus.Enabled(), (std::set<std::string>{"D5", "T6", "Q6", "TS4", "TS14", "TS24"}));
    EXPECT_TRUE(C("Edit3").Visible());
    EXPECT_TRUE(C("Edit17").Visible());
    F().UserPick("RadioGroup9", 0);
    EXPECT_EQ(menus.Enabled(), (std::set<std::string>{"D5", "T6", "Q6", "TS1", "TS11", "TS21"}));
    EXPECT_FALSE(C("Edit3").Visible());
    // A general vessel cylinder hides the group and stores type 0.
    F().UserPick("RadioGroup7", 0);
    EXPECT_FALSE(C("RadioGroup9").Visible());
    EXPECT_EQ(C("RadioGroup9").ItemIndex(), -1);
    form->StoreCylinderPage(NamePage);
    EXPECT_EQ(+pkg.General[0]->ExchangerType, 0);
}

TEST_F(CylinderFormTest, ACylinderAfterOneOfAnotherExchangerTypeTakesThatType) {
    F().UserPick("RadioGroup7", 1);
    F().UserPick("RadioGroup9", 1);  // floating head
    F().UserClick("Button1");
    F().UserPick("RadioGroup7", 2);
    EXPECT_EQ(C("RadioGroup9").ItemIndex(), 1);  // the project's type is shown
    F().UserPick("RadioGroup9", 0);
    EXPECT_EQ(C("RadioGroup9").ItemIndex(), 1);  // back to "浮头式热交换器"
    EXPECT_EQ(+pkg.General[1]->ExchangerType, 2);
    EXPECT_EQ(menus.Enabled(), (std::set<std::string>{"D5", "T6", "Q6", "TS2", "TS12", "TS22"}));
}

TEST_F(CylinderFormTest, PressureRingLayoutAndExtraLoadShowTheirPages) {
    F().UserPick("RadioGroup7", 0);
    F().UserSelectPage(BasicPage);
    EXPECT_EQ(C("Edit52").Text(), "圆筒1(一般容器圆筒)");
    F().UserType("Edit1", "-0.1");
    F().UserFocus("Edit2");
    EXPECT_TRUE(F().TabVisible(ExternalPage));
    F().UserClick("CheckBox2");
    EXPECT_TRUE(F().TabVisible(ExtraLoadPage));
    EXPECT_TRUE(C("Edit48").Visible());  // axial compression rows under external pressure
    F().UserClick("CheckBox1");
    EXPECT_TRUE(C("Edit11").Visible());
    F().UserSelectPage(ExternalPage);
    EXPECT_FLOAT_EQ(+pkg.General[0]->DesignPressure, -0.1f);
    F().UserPick("RadioGroup3", 2);
    EXPECT_TRUE(F().TabVisible(LargeRingPage));
    EXPECT_TRUE(F().TabVisible(SmallRingPage));
    EXPECT_TRUE(C("RadioGroup4").Visible());
    F().UserPick("RadioGroup4", 0);
    EXPECT_EQ(C("Label26").Caption(), "加强圈截面形心至筒体内壁的距离C(mm)：");
    EXPECT_TRUE(C("Image4").Visible());
    EXPECT_FALSE(C("Image5").Visible());
    F().UserPick("RadioGroup3", 1);
    EXPECT_FALSE(F().TabVisible(LargeRingPage));
    F().UserPick("RadioGroup3", 0);
    EXPECT_FALSE(F().TabVisible(SmallRingPage));
    EXPECT_FALSE(C("Image4").Visible());

    // Internal pressure hides the external pages and the axial compression rows.
    F().UserSelectPage(BasicPage);
    F().UserType("Edit1", "1.6");
    F().UserFocus("Edit2");
    EXPECT_FALSE(F().TabVisible(ExternalPage));
    EXPECT_FALSE(C("Edit48").Visible());
    EXPECT_FALSE(C("Label43").Visible());
}

TEST_F(CylinderFormTest, TheSegmentCountEnablesItsRows) {
    struct Case { const char* text; int enabledRows; bool message; };
    for (Case c : {Case{"3", 3, false}, Case{"2.5", 2, false}, Case{"10", 10, false}, Case{"11", 9, true},
                   Case{"0", 0, true}, Case{"abc", 0, true}}) {
        desk.messages.clear();
        C("Edit33").SetText(c.text);
        form->Edit33Exit();
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(C("Edit" + std::to_string(33 + k)).Enabled(), k <= c.enabledRows) << c.text << k;
        ASSERT_EQ(desk.messages.size(), c.message ? 1u : 0u) << c.text;
        if (c.message) {
            EXPECT_EQ(desk.messages[0].text, "分段数最多为10段，最少为1段!");
            EXPECT_EQ(desk.messages[0].caption, "错误信息");
        }
    }
}

namespace {
struct Setting {
    int page;
    const char* control;
    const char* text;  // edits and combo boxes
    int value;         // radio groups: the item; check boxes: 1 checked
};
// Every bound control of every page, set in an order that lets the rules of the choices run
// before the values they would empty.
const Setting Settings[] = {
    {0, "Edit51", "壳程圆筒", 0}, {0, "RadioGroup7", nullptr, 2}, {0, "RadioGroup9", nullptr, 3},
    {1, "RadioGroup8", nullptr, 1}, {1, "RadioGroup2", nullptr, 0}, {1, "RadioGroup1", nullptr, 1},
    {1, "CheckBox1", nullptr, 1}, {1, "CheckBox2", nullptr, 1},
    {1, "Edit1", "-0.5", 0}, {1, "Edit2", "150", 0}, {1, "Edit3", "120", 0}, {1, "Edit4", "1000", 0},
    {1, "Edit6", "0.02", 0}, {1, "Edit7", "12", 0}, {1, "Edit8", "2", 0}, {1, "Edit9", "3000", 0},
    {1, "Edit10", "0.85", 0}, {1, "Edit5", "0.8", 0}, {1, "Edit11", "0.3", 0}, {1, "ComboBox1", "Q345R", 0},
    {1, "Edit12", "189", 0}, {1, "Edit13", "185", 0}, {1, "Edit14", "345", 0}, {1, "Edit15", "295", 0},
    {1, "Edit16", "201000", 0}, {1, "Edit17", "1.230E-05", 0}, {1, "Edit18", "0.31", 0},
    {2, "Edit19", "5000", 0}, {2, "RadioGroup3", nullptr, 2}, {2, "RadioGroup4", nullptr, 1},
    {3, "RadioGroup6", nullptr, 1}, {3, "ComboBox5", "16Mn", 0}, {3, "Edit27", "205", 0},
    {3, "ComboBox6", "等边角钢", 0}, {3, "ComboBox7", "L100x10", 0}, {3, "Edit28", "1926.1", 0},
    {3, "Edit29", "1795100", 0}, {3, "Edit30", "71.6", 0}, {3, "Edit31", "28.4", 0}, {3, "Edit32", "2000", 0},
    {3, "Edit33", "10", 0}, {3, "Edit34", "100", 0}, {3, "Edit35", "200", 0}, {3, "Edit36", "300", 0},
    {3, "Edit37", "400", 0}, {3, "Edit38", "500", 0}, {3, "Edit39", "600", 0}, {3, "Edit40", "700", 0},
    {3, "Edit41", "800", 0}, {3, "Edit42", "900", 0}, {3, "Edit43", "1000.5", 0},
    {4, "RadioGroup5", nullptr, 0}, {4, "ComboBox2", "Q245R", 0}, {4, "Edit20", "245", 0},
    {4, "ComboBox3", "槽钢", 0}, {4, "ComboBox4", "[20a", 0}, {4, "Edit21", "2883.7", 0},
    {4, "Edit22", "17800000", 0}, {4, "Edit23", "80.1", 0}, {4, "Edit24", "19.9", 0}, {4, "Edit25", "800", 0},
    {4, "Edit26", "6000", 0},
    {5, "Edit44", "-1000", 0}, {5, "Edit45", "2000000", 0}, {5, "Edit46", "30", 0}, {5, "Edit47", "1.2", 0},
    {5, "Edit48", "2.1", 0}, {5, "Edit49", "4000", 0}, {5, "Edit50", "0.85", 0},
};
}  // namespace

TEST_F(CylinderFormTest, StoreThenLoadOfEveryPageRoundTripsEveryControl) {
    for (const Setting& s : Settings) {
        formmodel::Control& c = C(s.control);
        if (s.text) c.SetText(s.text);
        else if (c.GetKind() == formmodel::Kind::CheckBox) c.SetChecked(s.value != 0);
        else c.SetItemIndex(s.value);
    }
    for (int p = 0; p <= 5; ++p) form->StoreCylinderPage(p);

    // The fields themselves, where a slip would swap or lose them.
    const Cylinder& cyl = *pkg.Cylinder[0];
    EXPECT_EQ(gbk::GetField(cyl.Name), "壳程圆筒");
    EXPECT_EQ(+cyl.Property, 3);
    EXPECT_EQ(+pkg.General[0]->ExchangerType, 4);
    EXPECT_FLOAT_EQ(+pkg.General[0]->DesignPressure, -0.5f);
    EXPECT_EQ(+cyl.MaterialStandard, 1);
    EXPECT_EQ(+cyl.MaterialType, 1);
    EXPECT_EQ(+cyl.TestKind, 2);
    EXPECT_EQ(+cyl.LargeRingMaterialType, 3);
    EXPECT_EQ(+cyl.SmallRingMaterialType, 1);
    EXPECT_FLOAT_EQ(+cyl.LargeRingD, 71.6f);
    EXPECT_FLOAT_EQ(+cyl.LargeRingC, 28.4f);
    EXPECT_EQ(+cyl.SegmentCount, 10);
    EXPECT_FLOAT_EQ(+cyl.SegmentLengths[9], 1000.5f);
    EXPECT_FLOAT_EQ(+cyl.ExpansionCoefficientMean, 1.23e-5f);
    EXPECT_EQ(+cyl.RingLayout, 3);
    EXPECT_EQ(+cyl.RingPosition, 2);

    // A second form on the same records shows them again.
    form.reset();
    desk.messages.clear();
    form = Make();
    for (int p = 0; p <= 5; ++p) form->LoadCylinderPage(p);
    for (const Setting& s : Settings) {
        const formmodel::Control& c = C(s.control);
        if (s.text) EXPECT_EQ(c.Text(), s.text) << s.control;
        else if (c.GetKind() == formmodel::Kind::CheckBox) EXPECT_EQ(c.Checked(), s.value != 0) << s.control;
        else EXPECT_EQ(c.ItemIndex(), s.value) << s.control;
    }
    EXPECT_TRUE(desk.messages.empty());
    // The tabs follow the records: external pressure, both ring kinds, extra loads.
    for (int p = 0; p <= 5; ++p) EXPECT_TRUE(F().TabVisible(p)) << p;
    // The section lists and pictures follow the section types.
    EXPECT_EQ(C("ComboBox6").ItemIndex(), 2);
    EXPECT_EQ(C("ComboBox7").Items(), (std::vector<std::string>{"S2a", "S2b"}));
    EXPECT_EQ(C("Image1").PictureIndex(), 2);
    EXPECT_EQ(C("Image").PictureIndex(), 6);
    EXPECT_EQ(C("Edit52").Text(), "壳程圆筒(热交换器壳程圆筒)");
    EXPECT_TRUE(C("Edit43").Enabled());
    // A value that is not shown leaves its edit empty.
    pkg.General[0]->InnerDiameter = 0;
    form->LoadCylinderPage(BasicPage);
    EXPECT_EQ(C("Edit4").Text(), "");
}

TEST_F(CylinderFormTest, TheMaterialLookupFillsThePropertyEditsOrShowsWhyItCannot) {
    // Q345R plate after GB/T 4732.2 at 150 °C, 20 °C and the metal temperature 120 °C.
    materials.Add(0, 1, "Q345R", 150, 189, 345, 201000);
    materials.Add(0, 11, "Q345R", 150, 295);
    materials.Add(0, 1, "Q345R", 20, 196);
    materials.Add(0, 1, "Q345R", 120, 0, 0, 0, 1.23e-5f);
    F().UserPick("RadioGroup7", 0);
    F().UserSelectPage(BasicPage);
    F().UserPick("RadioGroup2", 0);
    EXPECT_EQ(C("ComboBox1").Items(), (std::vector<std::string>{"Q245R", "Q345R", "S30408", "***************"}));
    F().UserType("Edit2", "150");
    F().UserType("Edit7", "12");
    C("Edit3").SetText("120");  // the metal-temperature row is hidden for a general vessel
    F().UserPick("ComboBox1", 1);
    EXPECT_EQ(C("Edit12").Text(), "189");
    EXPECT_EQ(C("Edit14").Text(), "345");
    EXPECT_EQ(C("Edit16").Text(), "201000");
    EXPECT_EQ(C("Edit15").Text(), "295");
    EXPECT_EQ(C("Edit13").Text(), "196");
    EXPECT_EQ(C("Edit17").Text(), "1.230E-05");
    ASSERT_FALSE(materials.calls.empty());
    EXPECT_EQ(materials.calls.back().thickness, 12.0f);
    EXPECT_EQ(materials.calls.back().row, 0);
    EXPECT_TRUE(desk.messages.empty());

    // S30408 is not in the table: four boxes, one per query, and the edits stay empty.
    F().UserPick("ComboBox1", 2);
    ASSERT_EQ(desk.messages.size(), 4u);
    for (const auto& m : desk.messages) {
        EXPECT_EQ(m.caption, "材料性能数据不能找到原因");
        EXPECT_EQ(m.text, "没有找到材料名称 S30408");
        EXPECT_EQ(m.icon, platform::Icon::Error);
    }
    for (const char* e : {"Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17"}) EXPECT_EQ(C(e).Text(), "") << e;

    // Changing the material type empties the name and the values; a forging disables the
    // user-entered tolerance.
    F().UserClick("CheckBox1");
    F().UserPick("RadioGroup2", 2);
    EXPECT_EQ(C("ComboBox1").Text(), "");
    EXPECT_FALSE(C("CheckBox1").Enabled());
    EXPECT_FALSE(C("CheckBox1").Checked());
    EXPECT_FALSE(C("Edit11").Visible());
    EXPECT_EQ(C("ComboBox1").Items().front(), "16Mn");
}

// Before: a name typed over the grade the list had last looked up (a second cylinder after a
// Q345R one, or the same cylinder after its values were emptied) filled nothing on leaving, and
// the run met empty allowables.
TEST_F(CylinderFormTest, ATypedListedNameFillsTheValuesWhereverTheListStood) {
    materials.Add(0, 1, "Q345R", 150, 189, 345, 201000);
    materials.Add(0, 11, "Q345R", 150, 295);
    materials.Add(0, 1, "Q345R", 20, 196);
    materials.Add(0, 1, "Q345R", 0, 0, 0, 0, 1.1e-5f);  // the metal temperature, left empty
    auto typeQ345RAndLeave = [&] {
        for (const char* t : {"Q", "Q3", "Q34", "Q345", "Q345R"}) F().UserType("ComboBox1", t);
        F().UserFocus("Edit7");
    };
    auto plateAt150 = [&] {
        F().UserSelectPage(BasicPage);
        F().UserPick("RadioGroup2", 0);
        F().UserType("Edit2", "150");
        F().UserType("Edit7", "12");
    };
    auto expectValues = [&](const char* when) {
        EXPECT_EQ(C("Edit12").Text(), "189") << when;
        EXPECT_EQ(C("Edit15").Text(), "295") << when;
        EXPECT_EQ(C("Edit13").Text(), "196") << when;
    };
    F().UserPick("RadioGroup7", 0);
    plateAt150();
    typeQ345RAndLeave();
    expectValues("first cylinder");
    // the material type changed and back: name and values emptied, the same name typed again
    F().UserPick("RadioGroup2", 1);
    F().UserPick("RadioGroup2", 0);
    EXPECT_EQ(C("Edit12").Text(), "");
    typeQ345RAndLeave();
    expectValues("same cylinder again");
    // a second cylinder
    F().UserSelectPage(NamePage);
    F().UserClick("Button1");
    ASSERT_EQ(form->CurrentCylinder(), 1);
    F().UserPick("RadioGroup7", 0);
    plateAt150();
    typeQ345RAndLeave();
    expectValues("second cylinder");
    // the list left untouched after a pick asks nothing again
    F().UserPick("ComboBox1", 1);
    const std::size_t calls = materials.calls.size();
    F().UserFocus("ComboBox1");
    F().UserFocus("Edit7");
    EXPECT_EQ(materials.calls.size(), calls);
    EXPECT_TRUE(desk.messages.empty());
}

TEST_F(CylinderFormTest, TheRingSectionLookupFillsAreaInertiaAndDistances) {
    rings.props["S2a"] = formmodel::SectionProperties{100, 0, 0, 19.261f, 179.51f, 2.84f};
    materials.Add(0, 11, "Q245R", 0, 225);
    F().UserPick("RadioGroup7", 0);
    F().UserSelectPage(BasicPage);
    F().UserType("Edit1", "-0.1");
    F().UserFocus("Edit4");
    F().UserSelectPage(ExternalPage);
    F().UserPick("RadioGroup3", 1);
    F().UserSelectPage(SmallRingPage);
    EXPECT_EQ(C("ComboBox2").Items().front(), "Q245R");
    EXPECT_EQ(C("ComboBox3").Items().size(), 8u);
    F().UserPick("ComboBox3", 2);
    EXPECT_EQ(C("ComboBox4").Items(), (std::vector<std::string>{"S2a", "S2b"}));
    EXPECT_EQ(C("Image").PictureIndex(), 2);
    F().UserPick("ComboBox4", 0);
    // A = 19.261 cm² = 1926.1 mm²; I = 179.51 cm⁴ = 1795100 mm⁴; C = 2.84 cm = 28.4 mm; D = 100 - 28.4 = 71.6 mm.
    EXPECT_EQ(C("Edit21").Text(), "1926.1");
    EXPECT_EQ(C("Edit22").Text(), "1795100");
    EXPECT_EQ(C("Edit24").Text(), "28.4");
    EXPECT_EQ(C("Edit23").Text(), "71.6");
    // The ring material is looked up at the section's thickness.
    F().UserPick("ComboBox2", 0);
    EXPECT_EQ(C("Edit20").Text(), "225");
    ASSERT_FALSE(rings.thicknessCalls.empty());
    EXPECT_EQ(rings.thicknessCalls.back(), (std::pair<std::string, std::string>{"等边角钢", "S2a"}));
    EXPECT_EQ(materials.calls.back().kind, 11);
    EXPECT_EQ(materials.calls.back().thickness, 10.0f);
    EXPECT_TRUE(desk.messages.empty());

    // A size the table does not hold is reported and fills nothing.
    F().UserPick("ComboBox4", 1);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, "型钢规格“S2b”在截面特性表中没有找到，请输入截面数据。");
    EXPECT_EQ(C("Edit21").Text(), "");
    EXPECT_EQ(C("Edit23").Text(), "");

    // Leaving the design temperature looks up the shell and both ring materials again.
    F().UserSelectPage(BasicPage);
    materials.calls.clear();
    F().UserType("Edit2", "100");
    F().UserFocus("Edit4");
    // The shell has no material name, the large ring has none: only the small ring is asked.
    ASSERT_EQ(materials.calls.size(), 1u);
    EXPECT_EQ(materials.calls[0].name, "Q245R");
    EXPECT_EQ(materials.calls[0].temperature, 100.0f);
}

// Codes of a damaged project file that name no item show as no choice, also at the ends of
// int32 (INT_MIN - 1 overflowed when it became an item index).
TEST_F(CylinderFormTest, RecordCodesBeyondTheItemsShowAsNoChoice) {
    for (int32_t code : {INT32_MIN, INT32_MAX}) {
        for (int i = 0; i < 2; ++i) {
            gbk::SetField(pkg.Cylinder[i]->Name, "C" + std::to_string(i));
            pkg.Cylinder[i]->Property = code;
            pkg.Cylinder[i]->RingLayout = code;
            pkg.General[i]->ExchangerType = code;
        }
        form = Make();
        F().UserPick("ListBox1", 1);
        EXPECT_EQ(C("RadioGroup7").ItemIndex(), -1) << code;
        EXPECT_EQ(C("RadioGroup3").ItemIndex(), -1) << code;
        EXPECT_EQ(C("RadioGroup9").ItemIndex(), -1) << code;
    }
}
