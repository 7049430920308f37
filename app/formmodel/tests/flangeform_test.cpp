// The flange form: its list of flanges, the page rules, the page binding with the flange,
// General and Cylinder records, the gasket and bolt lists, the material lookups and the
// standard flange dialog over CSV tables, driven through the form model on fixture files.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include "fakeservices.h"
#include "flangedata.h"
#include "flangeform.h"
#include "gasketlists.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "projectfile.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace {

// The three tables with the columns in their positions; each has rows for DN 1000.
const char* const Table4701 =
    u8"公称直径,公称压力,D,D1,D2,D3,D4,δ,d,螺柱规格,螺柱数量\n"
    "1000,0.6,1130,1090,1055,1045,1042,40,23,\"M20\",32\n"
    "1000.5,0.6,1131,1091,1055,1045,1042,41,23,\"M20\",32\n";
// The lines end in \r\n here and in \n in the other two tables, so the reader meets both kinds.
// The DN 1000.5 row differs from the DN 1000 row in D, D1, δ and t (1191, 1141, 37 and 13), which
// lets a test tell from the stored thickness which row was chosen.
const char* const Table4702 =
    u8"公称直径,公称压力,D,D1,D2,D3,D4,δ,H,t,a,a1,d,螺柱规格,螺柱数量\r\n"
    "1000,1.6,1190,1140,1096,1086,1083,36,270,12,21,18,27,\"M24\",36\r\n"
    "1000.5,1.6,1191,1141,1096,1086,1083,37,270,13,21,18,27,\"M24\",36\r\n";
// The first row writes its pressure as 2.50 and the second as 2.5, so a lookup that compared the
// text of the cells would miss one of them. The last cell of the first row holds a comma and
// doubled quotes, which must not shift or split the columns.
const char* const Table4703 =
    u8"DN,PN,D,D1,D2,D3,D4,δ,H,h,a,a1,δ1,δ2,R,d,螺柱规格,螺柱数量,备注\n"
    "1000,2.50,1210,1150,1106,1096,1093,72,175,35,21,18,18,32,12,33,\"M30\",36,\"示例, \"\"数据\"\"\"\n"
    "1000.5,2.5,1211,1151,1106,1096,1093,73,175,36,21,18,19,33,12,33,\"M30\",36,\"示例\"\n";

// Fixture for the form tests: a package with four cylinders, data files in a temporary
// installation, and a form wired to the members below. The form is declared last, so it is
// destroyed first, while the package and the services it was given by pointer still exist.
struct FlangeFormTest : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desk;
    DataPackage pkg;
    fakes::TableMaterials materials;
    InstalledGaskets gaskets;
    // The path is relative to the working directory: it reaches the tables written under
    // data/dbmaterial only when the process runs in a directory beside data.
    flangedata::CsvFlangeDatabase tables{"../data/dbmaterial"};
    // Plays the user in the standard flange dialog. While it is empty, a dialog returns at once
    // with nothing entered.
    std::function<void(TFormFlanInPara&)> answer;
    int dialogs = 0;
    std::unique_ptr<FlangeInputForm> form;

    // Runs before any form exists, so a test can still rewrite a file or a record ahead of Open.
    // Cylinder slots 0 to 3 get the properties 1, 2, 3 and 2; slot 3 differs from slot 1 in its
    // exchanger type, 4 against 1.
    FlangeFormTest() {
        inst.Write("data/material", "Q245R Q345R\n");
        inst.Write("data/Tubem", "20\n");
        inst.Write("data/FORGEM", "16Mn\n");
        inst.Write("data/BOLTM", "35CrMoA\n");
        // Each line pairs a bolt size with its root diameter: picking 20 must give 17.294.
        inst.Write("data/rdboltA.txt", "20 17.294\n24 20.752\n30 26.211\n");
        // After the name come y, then m, then the value shown in Edit28, so the second record
        // reads y 69, m 3.00 and 500.
        inst.Write("data/GasketA.txt", "石棉橡胶板 11 2.00 800 2\n缠绕垫 69 3.00 500 2\n自紧式(O形环等) 0 0 0 2\n");
        inst.Write("data/dbmaterial/JB_T_4701_2000Table1.csv", Table4701);
        inst.Write("data/dbmaterial/JB_T_4702_2000Table1.csv", Table4702);
        inst.Write("data/dbmaterial/JB_T_4703_2000Table1.csv", Table4703);
        Cylinder(0, "筒体", 1, 0);
        Cylinder(1, "管箱", 2, 1);
        Cylinder(2, "壳程", 3, 1);
        Cylinder(3, "固定管箱", 2, 4);
        pkg.General[0]->InnerDiameter = 1000;
    }
    // A cylinder and the General record of the same index belong together: the property goes into
    // the one and the exchanger type into the other.
    void Cylinder(int i, const char* name, int property, int exchanger) {
        gbk::SetField(pkg.Cylinder[i]->Name, name);
        pkg.Cylinder[i]->Property = property;
        pkg.General[i]->ExchangerType = exchanger;
    }
    // Builds a new form over the same package and activates it. What an earlier form stored is
    // therefore loaded again, which the save and load tests rely on; the services are handed over
    // as pointers to fixture members.
    FlangeInputForm& Open() {
        FlangeInputForm::Services s;
        s.materials = &materials;
        s.gaskets = &gaskets;
        s.flanges = &tables;
        // Takes the place of the modal run: it counts the dialog and lets the answer work its
        // controls, then returns to the form as if the dialog had ended.
        s.runDialog = [this](TFormFlanInPara& d) {
            ++dialogs;
            if (answer) answer(d);
        };
        form = std::make_unique<FlangeInputForm>(pkg, s);
        form->Form().Activate();
        return *form;
    }
    formmodel::Form& F() { return form->Form(); }
    formmodel::Control& C(const std::string& n) { return F()[n]; }
    std::vector<std::string> Rows() {
        std::vector<std::string> v;
        for (auto& i : C("ListBox1").ListItems()) v.push_back(i.caption);
        return v;
    }
    // The indexes of the pages whose tabs are visible; {0} means that just the name page is
    // offered.
    std::vector<int> Tabs() {
        std::vector<int> v;
        for (int p = 0; p < FlangePageCount; ++p)
            if (F().TabVisible(p)) v.push_back(p);
        return v;
    }
    // Picks the first item with exactly this text, so of two equal names the earlier is taken. A
    // missing item records a failure but does not end the test, and nothing is picked then.
    void PickText(const std::string& box, const std::string& text) {
        auto& items = C(box).Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == text) {
                F().UserPick(box, static_cast<int>(i));
                return;
            }
        ADD_FAILURE() << "no item " << gbk::ToUtf8(text) << " in " << box;
    }
    // The current flange of that property on that cylinder, page 1 shown, of that flange form.
    void Attach(int property, const char* cylinder, int formItem = -1) {
        // The property comes before the cylinder because the cylinder list offers cylinders that
        // suit the chosen property. Moving on to page 1 leaves page 0, which stores the name, the
        // property and the reference.
        F().UserPick("RadioGroup5", property);
        PickText("ComboBox6", cylinder);
        F().UserSelectPage(FlangeBasicPage);
        // Items count from 0 while the stored form counts from 1: item 4 is stored as 5. A
        // negative item leaves the choice as it is.
        if (formItem >= 0) F().UserPick("RadioGroup2", formItem);
    }
    std::string LastMessage() const { return desk.messages.empty() ? std::string() : desk.messages.back().text; }
    // The dialog's answer: a standard, a pressure, then "确定".
    void Answer(int standard, const char* pn) {
        // The lambda keeps the pointer pn, not a copy of its text, so pn must live as long as the
        // answer does; string literals do. The answer stays in force for later dialogs until it is
        // replaced, and a negative standard leaves the list unpicked.
        answer = [standard, pn](TFormFlanInPara& d) {
            if (standard >= 0) d.Form().UserPick("ComboBox1", standard);
            d.Form().UserType("Edit1", pn);
            d.Form().UserClick("Button1");
        };
    }
};

// A new project shows one row before any flange is stored. Adding first stores page 0 and then
// asks for a property on the last row, so a refused add still leaves the name 法兰1 in slot 0.
TEST_F(FlangeFormTest, NewProjectRowIsStoredAndAddNamesUpToTen) {
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string>{"法兰1"});
    EXPECT_EQ(Tabs(), std::vector<int>{0});
    // The last row has no property: refused.
    F().UserClick("Button1");
    EXPECT_EQ(LastMessage(), "请选择最后一个法兰的属性。");
    EXPECT_EQ(gbk::GetField(pkg.Flange[0]->Name), "法兰1");  // page 0 stored first
    EXPECT_EQ(Rows(), std::vector<std::string>{"法兰1"});
    Attach(0, "筒体");
    EXPECT_EQ(gbk::GetField(pkg.Flange[0]->Name), "法兰1");
    // The unary plus yields a separate value, so EXPECT_EQ, which takes its arguments by
    // reference, does not bind to the record's field. It also promotes a narrow integer to int,
    // which prints as a number.
    EXPECT_EQ(+pkg.Flange[0]->Property, 1);
    EXPECT_EQ(+pkg.Flange[0]->CylinderIndex, 0);
    EXPECT_EQ(+pkg.Flange[0]->OptionalFlangeMethod, 1);  // from the defaults
    EXPECT_EQ(C("Edit47").Text(), "法兰1(一般容器法兰)");
    // Each round adds one flange and attaches it, because the next add is refused while the last
    // row has no property. Round k fills slot k - 1: round 2 puts 法兰2 into slot 1, and round 10
    // fills the last one.
    for (int k = 2; k <= 10; ++k) {
        F().UserSelectPage(FlangeNamePage);
        F().UserClick("Button1");
        EXPECT_EQ(gbk::GetField(pkg.Flange[k - 1]->Name), "法兰" + std::to_string(k));
        EXPECT_EQ(Tabs(), std::vector<int>{0});
        Attach(0, "筒体");
    }
    EXPECT_EQ(Rows().size(), 10u);
    F().UserSelectPage(FlangeNamePage);
    F().UserClick("Button1");
    EXPECT_EQ(LastMessage(), "法兰数量已达最大值10，不能再增加。");
    // The refusal at ten flanges comes in a box with two buttons, and neither the count nor the
    // last row changes.
    EXPECT_EQ(desk.messages.back().buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(Rows().size(), 10u);
    EXPECT_EQ(Rows().back(), "法兰10");
}

// A channel flange on "管箱"; the channel renamed and a second channel made in the cylinder form
// while the flange form is open: shown again, the flange form offers and shows the cylinders as
// they are now, and storing keeps its reference.
TEST_F(FlangeFormTest, TheCylinderListsFollowRenamesInTheCylinderForm) {
    Open();
    Attach(1, "管箱");
    F().UserSelectPage(FlangeNamePage);
    // Deactivating stands for the user going over to the cylinder form; the changes below happen
    // while this form still holds its old lists.
    F().Deactivate();
    gbk::SetField(pkg.Cylinder[1]->Name, "E管箱");
    // Called after the new name is in the record and given the old one, by which the references to
    // the cylinder are found.
    pkg.ReferencesAfterCylinderRename(1, "管箱");
    Cylinder(4, "管箱2", 2, 1);
    // The combo box still holds the old name at this point. Storing it must not put the old
    // reference back over the one just renamed.
    form->StoreFlangePage(FlangeNamePage);  // still showing "管箱", as the inputs are collected
    EXPECT_EQ(pkg.MatchingCylinderIndex(pkg.Flange[0]->CylinderName, pkg.Flange[0]->CylinderIndex), 1);
    F().Activate();
    EXPECT_EQ(C("ComboBox6").Text(), "E管箱");
    // The three cylinders of property 2 in slot order, 1, 3 and 4. The one of slot 4 was made
    // after the form was opened, so the list has to be rebuilt on activation.
    EXPECT_EQ(C("ComboBox6").Items(), (std::vector<std::string>{"E管箱", "固定管箱", "管箱2"}));
    EXPECT_EQ(C("Edit46").Text(), "1");
}

// A slot counts as free by its name alone, so the other fields may hold values of an earlier
// flange. Adding must write the whole record from the defaults: 999 becomes 0, and 7 becomes the
// default 1.
TEST_F(FlangeFormTest, AddStartsFromTheDefaultsInAFreedSlot) {
    gbk::SetField(pkg.Flange[0]->Name, "甲");
    pkg.Flange[0]->Property = 1;
    pkg.Flange[1]->OuterDiameter = 999;  // left behind by a deleted flange
    pkg.Flange[1]->Reserved470 = 7;
    Open();
    F().UserClick("Button1");
    // The new name takes the lowest number not in use, not the row number: this is the second row,
    // yet it becomes 法兰1.
    EXPECT_EQ(gbk::GetField(pkg.Flange[1]->Name), "法兰1");  // no flange bears it
    EXPECT_EQ(+pkg.Flange[1]->OuterDiameter, 0);
    EXPECT_EQ(+pkg.Flange[1]->Reserved470, 1);
}

// An empty name and "$$$" both mark a slot as free, so storing either would make the flange vanish
// from the list. The refusal keeps the stored name and puts it back into the edit field.
TEST_F(FlangeFormTest, EmptyOrFreeSlotNameIsRefused) {
    gbk::SetField(pkg.Flange[0]->Name, "甲");
    pkg.Flange[0]->Property = 1;
    Open();
    for (const char* bad : {"", "$$$"}) {
        F().UserType("Edit45", bad);
        form->StoreFlangePage(FlangeNamePage);
        EXPECT_EQ(LastMessage(), "法兰名称不能为空，也不能为“$$$”。");
        EXPECT_EQ(gbk::GetField(pkg.Flange[0]->Name), "甲");
        EXPECT_EQ(C("Edit45").Text(), "甲");
    }
}

// Deletion moves the later records down one slot and corrects what refers to them. The fields
// checked carry a different value in each slot, so a field left out of the move would show.
TEST_F(FlangeFormTest, DeletingTheFirstOfThreeShiftsEveryFieldAndTheReferences) {
    for (int i = 0; i < 3; ++i) {
        gbk::SetField(pkg.Flange[i]->Name, "F" + std::to_string(i));
        pkg.Flange[i]->Property = 1;
        pkg.Flange[i]->OuterDiameter = 100.0f * (i + 1);
        pkg.Flange[i]->PartitionGrooveDepth = 1.0f + i;
        pkg.Flange[i]->Reserve.Reals[40] = 10.0f + i;
    }
    gbk::SetField(pkg.Head[0]->Name, "封头1");
    gbk::SetField(pkg.Head[0]->FlangeName, "F2");
    // The three outcomes for a reference when flange 0 goes: an index above it drops by one (2 to
    // 1 here, 1 to 0 for the shell flange), the deleted flange's own reference loses its name and
    // becomes -1, and an index without a name is left alone.
    pkg.Head[0]->FlangeIndex = 2;
    TubeSheet& t = *pkg.TubeSheet[0];
    gbk::SetField(t.ChannelFlangeName, "F0");
    t.ChannelFlangeIndex = 0;
    gbk::SetField(t.ShellFlangeName, "F1");
    t.ShellFlangeIndex = 1;
    t.SpareReference.Index = 0;  // no name: no reference, stays
    Open();
    C("ListBox1").SetSelected(0);
    F().UserClick("Button2");
    EXPECT_EQ(gbk::GetField(pkg.Flange[0]->Name), "F1");
    EXPECT_EQ(gbk::GetField(pkg.Flange[1]->Name), "F2");
    // The slot vacated at the end is marked free; otherwise F2 would appear twice.
    EXPECT_TRUE(IsEmptySlotName(pkg.Flange[2]->Name));
    EXPECT_EQ(+pkg.Flange[0]->OuterDiameter, 200);
    EXPECT_EQ(+pkg.Flange[1]->PartitionGrooveDepth, 3);
    // 12 is the value that slot 2 was given (10 + 2), so the reserve area moves along with the
    // named fields.
    EXPECT_EQ(+pkg.Flange[1]->Reserve.Reals[40], 12);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"F1", "F2"}));
    EXPECT_EQ(C("ListBox1").Selected(), 0);
    EXPECT_EQ(C("Edit45").Text(), "F1");
    EXPECT_EQ(+pkg.Head[0]->FlangeIndex, 1);
    EXPECT_EQ(gbk::GetField(t.ChannelFlangeName), "");
    EXPECT_EQ(+t.ChannelFlangeIndex, -1);
    EXPECT_EQ(+t.ShellFlangeIndex, 0);
    // Index 0 is that of the deleted flange, but without a name it refers to nothing and must not
    // turn into -1.
    EXPECT_EQ(+t.SpareReference.Index, 0);
}

TEST_F(FlangeFormTest, DeleteWithoutASelectedRowIsRefused) {
    Open();
    C("ListBox1").SetSelected(-1);
    F().UserClick("Button2");
    EXPECT_EQ(LastMessage(), "请先选择法兰名称。");
}

// Works on the package without a form. With cylinder 1 deleted, index 2 becomes 1, index 1 becomes
// -1 with its name cleared, and index 0 stays.
TEST_F(FlangeFormTest, CylinderDeleteFixesFlangeAndHeadReferences) {
    gbk::SetField(pkg.Flange[0]->Name, "F0");
    gbk::SetField(pkg.Flange[0]->CylinderName, "壳程");
    pkg.Flange[0]->CylinderIndex = 2;
    gbk::SetField(pkg.Flange[0]->PairedCylinderName, "管箱");
    pkg.Flange[0]->PairedCylinderIndex = 1;
    gbk::SetField(pkg.Head[0]->Name, "H");
    gbk::SetField(pkg.Head[0]->CylinderName, "筒体");
    pkg.Head[0]->CylinderIndex = 0;
    pkg.ReferencesAfterCylinderDelete(1);
    EXPECT_EQ(+pkg.Flange[0]->CylinderIndex, 1);
    EXPECT_EQ(+pkg.Flange[0]->PairedCylinderIndex, -1);
    EXPECT_EQ(gbk::GetField(pkg.Flange[0]->PairedCylinderName), "");
    EXPECT_EQ(+pkg.Head[0]->CylinderIndex, 0);
}

// Every page typed, stored, blanked and loaded again.
TEST_F(FlangeFormTest, EveryPageStoresAndLoadsBack) {
    Open();
    Attach(0, "筒体", 4);  // 整体式法兰(2)
    // What is typed and what must be shown after loading differ for some zeros: Edit42 and Edit3
    // show a stored 0 as blank, whereas Edit43, Edit26 and Edit41 show it as 0.
    struct V { const char* edit; const char* typed; const char* shown; };
    const V basic[] = {{"Edit42", "0", ""},         {"Edit43", "0", "0"},  {"Edit1", "0.05", "0.05"},
                       {"Edit2", "-1500", "-1500"}, {"Edit3", "0", ""},    {"Edit4", "12", "12"},
                       {"Edit5", "1.5", "1.5"},     {"Edit7", "147", "147"}, {"Edit8", "189", "189"}};
    F().UserPick("RadioGroup1", 0);
    for (const V& v : basic) F().UserType(v.edit, v.typed);
    F().UserClick("CheckBox4");
    F().UserSelectPage(StructurePage);
    const V structure[] = {{"Edit9", "1190", "1190"}, {"Edit10", "1000", "1000"}, {"Edit12", "48", "48"},
                           {"Edit15", "10", "10"},    {"Edit16", "26", "26"},     {"Edit17", "16", "16"},
                           {"Edit18", "58", "58"}};
    for (const V& v : structure) F().UserType(v.edit, v.typed);
    F().UserPick("RadioGroup3", 1);
    F().UserSelectPage(BoltingPage);
    F().UserType("ComboBox3", "石棉橡胶板");  // fills m and y, typed over below
    // Facing item 2 makes Edit24 visible so that 1010 can be typed there. The choice of item 3
    // further down hides that field and opens page 4, which has its own field for the same value.
    F().UserPick("RadioGroup4", 2);
    F().UserType("Edit24", "1010");
    const V bolting[] = {{"Edit23", "1140", "1140"}, {"Edit26", "0", "0"}, {"Edit27", "11", "11"},
                         {"Edit30", "36", "36"},     {"Edit41", "0", "0"}};
    for (const V& v : bolting) F().UserType(v.edit, v.typed);
    F().UserPick("RadioGroup4", 3);  // 其他: page 4
    F().UserSelectPage(ContactPage);
    F().UserClick("RadioButton3");
    F().UserType("Edit37", "1020");  // page 4's D1 is stored after page 3's
    F().UserType("Edit38", "1060");
    // Stores the visible pages together. Pages 3 and 4 both write the gasket's inner diameter, so
    // their order decides: 1010 from Edit24 is replaced by 1020 from Edit37.
    form->StoreVisibleFlangePages();

    const ::Flange& fl = *pkg.Flange[0];
    // The basic page writes to three records: the pressure to General, the thickness, material
    // kind and stresses to the cylinder, and the axial force and form to the flange.
    EXPECT_EQ(+pkg.General[0]->DesignPressure, 0);
    EXPECT_EQ(+fl.AxialForce, -1500);
    EXPECT_EQ(+pkg.Cylinder[0]->NominalThickness, 12);
    EXPECT_EQ(+pkg.Cylinder[0]->MaterialType, 1);
    EXPECT_EQ(+pkg.Cylinder[0]->FlangeAllowableStressT, 147);
    EXPECT_EQ(+fl.Form, 5);
    EXPECT_EQ(+fl.SkipStiffnessCheck, 1);
    // The flange's material group does not store its item plus one: item 1 is stored as 3.
    EXPECT_EQ(+fl.MaterialType, 3);
    EXPECT_EQ(+fl.FacingForm, 4);
    EXPECT_EQ(+fl.GasketSeatShape, 3);
    EXPECT_EQ(+fl.GasketInnerDiameter, 1020);
    EXPECT_EQ(+fl.BoltCount, 36);
    EXPECT_EQ(gbk::GetField(fl.GasketMaterial), "石棉橡胶板");
    // The list gave m as 2.00 and the user typed 0 over it. The typed value wins, and 0 is kept as
    // a value.
    EXPECT_EQ(+fl.GasketFactorM, 0);
    EXPECT_EQ(+fl.GasketSeatingStress, 11);

    F().UserSelectPage(FlangeNamePage);
    C("ListBox1").SetSelected(0);
    // SetSelected only moves the selection, so the click handler is called directly to run the
    // reload. Blanking first means that a value seen below comes from the records and not from
    // what was typed.
    form->ListBox1Click();  // blanks every control, then loads the visible pages
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (const V& v : basic) EXPECT_EQ(C(v.edit).Text(), v.shown) << v.edit;
    for (const V& v : structure) EXPECT_EQ(C(v.edit).Text(), v.shown) << v.edit;
    for (const V& v : bolting) EXPECT_EQ(C(v.edit).Text(), v.shown) << v.edit;
    // Page 3 now shows what page 4 stored, since both fields read the same value.
    EXPECT_EQ(C("Edit24").Text(), "1020");
    EXPECT_EQ(C("Edit37").Text(), "1020");
    EXPECT_TRUE(C("RadioButton3").Checked());
    EXPECT_TRUE(C("CheckBox4").Checked());
    EXPECT_EQ(C("RadioGroup2").ItemIndex(), 4);
    EXPECT_EQ(C("RadioGroup3").ItemIndex(), 1);
}

// The flange refers to its cylinder by name as well as by index. Renaming the record without
// updating the references breaks the match, and from then on the form must not touch the
// cylinder's data, though the index still points at a valid slot.
TEST_F(FlangeFormTest, ARenamedCylinderIsNeitherReadNorWritten) {
    Open();
    Attach(0, "筒体");
    F().UserType("Edit42", "1.6");
    F().UserSelectPage(FlangeNamePage);
    EXPECT_EQ(+pkg.General[0]->DesignPressure, 1.6f);
    gbk::SetField(pkg.Cylinder[0]->Name, "新筒体");
    // Edit42 still holds 1.6, so if storing the page wrote through the stale reference, this 2
    // would be overwritten.
    pkg.General[0]->DesignPressure = 2;
    form->StoreFlangePage(FlangeBasicPage);
    EXPECT_EQ(+pkg.General[0]->DesignPressure, 2);
    std::size_t before = desk.messages.size();
    form->ListBox1Click();
    EXPECT_EQ(C("Edit46").Text(), "-1");
    // Stops the test when no message came, since the next line indexes the first message raised by
    // the click.
    ASSERT_GT(desk.messages.size(), before);
    EXPECT_NE(desk.messages[before].text.find("筒体"), std::string::npos);
    EXPECT_EQ(Tabs(), std::vector<int>{0});
}

TEST_F(FlangeFormTest, ClampingIsOfferedOnUTubeFloatingAndPackedExchangersOnly) {
    Open();
    struct Case { const char* cylinder; int exchanger; bool offered; };
    const Case cases[] = {{"管箱", 1, true}, {"管箱", 2, true}, {"管箱", 3, true}, {"固定管箱", 4, false}};
    for (const Case& c : cases) {
        // Wrapping the literal in std::string makes this a comparison of text; two char pointers
        // would be compared by address. Slot 1 takes the types 1 to 3 in turn, and slot 3 the type
        // 4.
        pkg.General[c.cylinder == std::string("管箱") ? 1 : 3]->ExchangerType = c.exchanger;
        F().UserSelectPage(FlangeNamePage);
        // Going to another property and back makes the cylinder pick below a fresh one, so the
        // check box is judged by the exchanger type just set.
        F().UserPick("RadioGroup5", 0);
        F().UserPick("RadioGroup5", 1);
        PickText("ComboBox6", c.cylinder);
        EXPECT_EQ(C("CheckBox5").Visible(), c.offered) << c.exchanger;
        EXPECT_TRUE(C("CheckBox3").Visible());
    }
    F().UserClick("CheckBox5");
    EXPECT_FALSE(C("CheckBox5").Checked());  // type 4: hidden, cannot be ticked
    // The loop left slot 1 at type 3. It goes back to 1, and the shell-side cylinder gets a
    // pressure that can be recognized when it is copied to the flange.
    pkg.General[1]->ExchangerType = 1;
    pkg.General[2]->DesignPressure = 0.8f;
    F().UserPick("RadioGroup5", 0);
    F().UserPick("RadioGroup5", 1);
    PickText("ComboBox6", "管箱");
    F().UserClick("CheckBox5");
    EXPECT_TRUE(C("ComboBox7").Visible());
    EXPECT_EQ(C("ComboBox7").Items(), std::vector<std::string>{"壳程"});
    PickText("ComboBox7", "壳程");
    EXPECT_EQ(C("Edit49").Text(), "2");
    form->StoreFlangePage(FlangeNamePage);
    // Storing page 0 keeps the index of the paired cylinder and also copies that cylinder's design
    // pressure, 0.8, into the flange.
    EXPECT_EQ(+pkg.Flange[0]->PairedCylinderIndex, 2);
    EXPECT_EQ(+pkg.Flange[0]->PairedDesignPressure, 0.8f);
}

// Each row names fields that must show and fields that must not for one form. The cases run on one
// form in turn, so a field shown by one choice has to be hidden again by the next.
TEST_F(FlangeFormTest, FlangeFormRuleShowsItsFieldsAndSketches) {
    Open();
    Attach(0, "筒体");
    struct Case { int item; std::vector<const char*> shown, hidden; const char* caption; };
    const Case cases[] = {
        {0, {"Edit9", "Edit10", "Edit15", "Edit13", "Edit14"}, {"Edit11", "Edit18", "Edit44"}, "松式法兰(1) 结构数据"},
        {1, {"Edit9", "Edit10", "Edit15", "Edit18"}, {"Edit11", "Edit13", "Edit44"}, "松式法兰(2) 结构数据"},
        {2, {"Edit9", "Edit10", "Edit18", "Edit44"}, {"Edit15", "Edit11"}, "任意式法兰结构数据"},
        {3, {"Edit9", "Edit10", "Edit15"}, {"Edit11", "Edit18", "Edit44", "Edit13"}, "整体式法兰(1) 结构数据"},
        {4, {"Edit9", "Edit10", "Edit15", "Edit18"}, {"Edit11", "Edit44"}, "整体式法兰(2) 结构数据"},
        {5, {"Edit11", "Edit15"}, {"Edit9", "Edit10", "Edit18"}, "反向整体法兰结构数据"},
        {6, {"Edit11", "Edit15"}, {"Edit9", "Edit10", "Edit13"}, "反向松式法兰结构数据"},
    };
    for (const Case& c : cases) {
        F().UserPick("RadioGroup2", c.item);
        for (const char* n : c.shown) EXPECT_TRUE(C(n).Visible() && C(std::string("Lbl") + n).Visible()) << c.item << n;
        for (const char* n : c.hidden) EXPECT_FALSE(C(n).Visible()) << c.item << n;
        // Two sketches belong to each of the seven forms, seven numbers apart: item 2 shows Image3
        // and Image10, and the other twelve are hidden.
        for (int k = 1; k <= 14; ++k)
            EXPECT_EQ(C("Image" + std::to_string(k)).Visible(), k == c.item + 1 || k == c.item + 8) << c.item << k;
        EXPECT_EQ(F().PageAt(StructurePage).caption, c.caption);
        EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 2, 3}));
    }
}

TEST_F(FlangeFormTest, FacingAndSeatShapeRules) {
    Open();
    Attach(0, "筒体", 3);
    F().UserSelectPage(BoltingPage);
    struct Facing { int item; bool d, rest, page4; const char* d1; };
    // The flags tell whether the two diameters, the two further fields (Edit33 and Edit34) and
    // page 4 are shown. Item 3 moves the diameters to page 4, so there is no caption to compare
    // and d1 is null.
    const Facing facings[] = {{0, true, false, false, "垫片与密封面接触内径D1（mm）："},
                              {1, true, false, false, "垫片与密封面接触内径D1（mm）："},
                              {2, true, true, false, "            垫片内径D1（mm）："},
                              {3, false, false, true, nullptr}};
    for (const Facing& c : facings) {
        F().UserPick("RadioGroup4", c.item);
        EXPECT_EQ(C("Edit24").Visible(), c.d) << c.item;
        EXPECT_EQ(C("Edit25").Visible(), c.d) << c.item;
        EXPECT_EQ(C("Edit33").Visible(), c.rest) << c.item;
        EXPECT_EQ(C("Edit34").Visible(), c.rest) << c.item;
        EXPECT_EQ(F().TabVisible(ContactPage), c.page4) << c.item;
        if (c.d1) {
            EXPECT_EQ(C("LblEdit24").Caption(), c.d1);
        }
    }
    // Page 4 can be opened here because the last facing tried, item 3, left its tab visible.
    F().UserSelectPage(ContactPage);
    struct Shape { int n; bool width, thickness; bool contact; };
    const Shape shapes[] = {{1, false, false, true}, {2, true, true, false},  {3, true, false, false},
                            {4, false, false, false}, {5, false, false, false}, {6, false, false, false},
                            {7, true, false, true}};
    for (const Shape& s : shapes) {
        F().UserClick("RadioButton" + std::to_string(s.n));
        // The seven buttons must exclude one another: after each click just the clicked one is
        // checked.
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(C("RadioButton" + std::to_string(k)).Checked(), k == s.n);
        EXPECT_TRUE(C("Edit37").Visible() && C("Edit38").Visible());
        EXPECT_EQ(C("Edit39").Visible(), s.width) << s.n;
        EXPECT_EQ(C("Edit40").Visible(), s.thickness) << s.n;
        // Shapes 1 and 7 measure the contact with the sealing face, the others the gasket itself,
        // and the caption of D1 says which.
        EXPECT_EQ(C("LblEdit37").Caption(), s.contact ? "垫片与密封面接触内径D1(mm)：" : "            垫片内径D1(mm)：");
    }
}

TEST_F(FlangeFormTest, SelfSealingGasketLayout) {
    Open();
    Attach(0, "筒体", 3);
    F().UserSelectPage(BoltingPage);
    // Starts from facing 2 so that the change to item 0 forced by the self-sealing gasket can be
    // seen.
    F().UserPick("RadioGroup4", 2);
    PickText("ComboBox3", "自紧式(O形环等)");
    EXPECT_EQ(C("RadioGroup4").ItemIndex(), 0);
    EXPECT_FALSE(C("RadioGroup4").Enabled());
    EXPECT_FALSE(C("LblEdit33").Visible());
    EXPECT_TRUE(C("Edit48").Visible());
    EXPECT_EQ(C("LblEdit24").Caption(), "垫片内径 D (mm)：");
    EXPECT_EQ(C("LblEdit25").Caption(), "垫片外径 D (mm)：");
    // An ordinary gasket frees the facing group again but does not bring back item 2: the caption
    // expected below is that of facing 0.
    PickText("ComboBox3", "缠绕垫");
    EXPECT_TRUE(C("RadioGroup4").Enabled());
    EXPECT_FALSE(C("Edit48").Visible());
    EXPECT_EQ(C("LblEdit24").Caption(), "垫片与密封面接触内径D1（mm）：");
}

// The lists on GBK fixture files (the test's literals are GBK at run time).
TEST_F(FlangeFormTest, GasketAndBoltListsAndLookups) {
    // Four irregular cases in one file: a record broken across two lines, a name used twice, a
    // last record with too few values, and names of differing length. The reader must go by values
    // and not by lines, keep both namesakes and drop the incomplete record.
    inst.Write("data/GasketA.txt", "石棉橡胶板 11 2.00 800 2\n缠绕垫 69\n 3.00 500 2\n石棉橡胶板 1 1 1 1\n半截 1 2\n");
    Open();
    Attach(0, "筒体", 3);
    F().UserSelectPage(BoltingPage);
    EXPECT_EQ(C("ComboBox3").Items(), (std::vector<std::string>{"石棉橡胶板", "缠绕垫", "石棉橡胶板"}));
    EXPECT_EQ(C("ComboBox4").Items(), (std::vector<std::string>{"20", "24", "30"}));
    PickText("ComboBox3", "缠绕垫");
    EXPECT_EQ(C("Edit26").Text(), "3.00");  // m
    EXPECT_EQ(C("Edit27").Text(), "69");    // y
    EXPECT_EQ(C("Edit28").Text(), "500");
    // The start of a listed name does not count as a match, so the values of the gasket picked
    // before stay in place.
    F().UserType("ComboBox3", "石棉");      // not a name of the list: the fields stay
    EXPECT_EQ(C("Edit26").Text(), "3.00");
    F().UserType("ComboBox3", "石棉橡胶板");  // the first of two records
    // 2.00 comes from the first record of this name; the second would have given 1.
    EXPECT_EQ(C("Edit26").Text(), "2.00");
    PickText("ComboBox4", "20");
    EXPECT_EQ(C("Edit29").Text(), "17.294");
    EXPECT_EQ(+pkg.Flange[0]->BoltRootDiameter, 17.294f);  // at once
    // With a leading blank the text is not an entry of the list, so the root diameter of size 20
    // remains.
    F().UserType("ComboBox4", " 24");
    EXPECT_EQ(C("Edit29").Text(), "17.294");
    std::string root;
    EXPECT_FALSE(LookupBoltRootDiameter("../data/missing.txt", "20", root));
}

TEST_F(FlangeFormTest, MaterialLookupsAskRowOneThenZeroAndFollowTheTemperature) {
    materials.Add(1, 1, "Q345R", 100, 170);
    materials.Add(1, 1, "Q345R", 20, 189);
    // Row 1 now finds nothing in the fixture table, which forces the flange lookup on to its
    // second try with row 0.
    materials.failingRows = {1};
    Open();
    Attach(0, "筒体", 3);
    F().UserPick("RadioGroup1", 0);
    PickText("ComboBox1", "Q345R");
    F().UserType("Edit43", "100");
    F().UserSelectPage(StructurePage);
    F().UserPick("RadioGroup3", 0);
    // Calls made by the steps above are dropped, so that calls[0] is the first one caused by this
    // pick.
    materials.calls.clear();
    PickText("ComboBox2", "Q345R");
    ASSERT_GE(materials.calls.size(), 2u);
    EXPECT_EQ(materials.calls[0].row, 1);
    EXPECT_EQ(materials.calls[1].row, 0);
    EXPECT_EQ(materials.calls[0].standard, 1);
    // The design value belongs to the 100 °C typed on page 1 and the room value to 20 °C, so the
    // flange lookup uses the basic page's temperature.
    EXPECT_EQ(C("Edit19").Text(), "170");
    EXPECT_EQ(C("Edit20").Text(), "189");
    // Leaving the design temperature: the cylinder lookup, then the flange lookup.
    F().UserSelectPage(FlangeBasicPage);
    materials.calls.clear();
    // Focusing the temperature and then another field is what leaving it means to the form; no
    // value needs to change for the lookups to run.
    F().UserFocus("Edit43");
    F().UserFocus("Edit42");
    ASSERT_GE(materials.calls.size(), 3u);
    EXPECT_EQ(materials.calls[0].kind, 1);  // the cylinder's plate
    EXPECT_EQ(materials.calls[0].row, 0);
    // The cylinder is asked twice, at the design temperature and at 20 °C, before the flange
    // material's turn comes; hence the flange is call 2.
    EXPECT_EQ(materials.calls[1].temperature, 20.0f);
    EXPECT_EQ(materials.calls[2].row, 1);  // the flange material's first try
    EXPECT_EQ(C("Edit7").Text(), "170");
}

// A listed name typed and left fills the read-out fields as a pick does (cylinder, flange and
// bolt lists); a name the list does not hold keeps the values typed beside it.
TEST_F(FlangeFormTest, TypedMaterialNamesAreLookedUpOnLeaving) {
    materials.Add(1, 1, "Q345R", 100, 170);
    materials.Add(1, 1, "Q345R", 20, 189);
    // Kind 4 is the bolt material and kind 1 the plate, so the two names cannot answer for each
    // other.
    materials.Add(1, 4, "35CrMoA", 100, 228);
    materials.Add(1, 4, "35CrMoA", 20, 228);
    Open();
    Attach(0, "筒体", 3);
    F().UserPick("RadioGroup1", 0);
    F().UserType("Edit43", "100");
    F().UserType("ComboBox1", "Q345R");
    // Typing alone is not enough: the lookup runs when the focus goes to another field.
    F().UserFocus("Edit4");
    EXPECT_EQ(C("Edit7").Text(), "170");
    EXPECT_EQ(C("Edit8").Text(), "189");
    F().UserSelectPage(StructurePage);
    F().UserPick("RadioGroup3", 0);
    F().UserType("ComboBox2", "Q345R");
    F().UserFocus("Edit19");
    EXPECT_EQ(C("Edit19").Text(), "170");
    EXPECT_EQ(C("Edit20").Text(), "189");
    // a grade of the engineer's own: no lookup, no box, the typed values stay
    materials.calls.clear();
    F().UserType("ComboBox2", "TF1");
    F().UserType("Edit19", "160");
    // The box is entered and left again with the unlisted name in it. That must neither ask the
    // table nor clear the 160 typed beside it.
    F().UserFocus("ComboBox2");
    F().UserFocus("Edit20");
    EXPECT_TRUE(materials.calls.empty());
    EXPECT_EQ(C("Edit19").Text(), "160");
    EXPECT_TRUE(desk.messages.empty()) << gbk::ToUtf8(LastMessage());
    F().UserSelectPage(BoltingPage);
    F().UserType("Edit41", "100");
    F().UserType("ComboBox5", "35CrMoA");
    F().UserFocus("Edit41");
    EXPECT_EQ(C("Edit31").Text(), "228");
    EXPECT_EQ(C("Edit32").Text(), "228");
}

// ---- The standard flange dialog ----

TEST_F(FlangeFormTest, Standard47022FillsTheHubAndShearHeight) {
    // One tick takes the whole path: the inner diameter 1000 of the cylinder's General record and
    // the dialog's PN 1.6 choose the row, the row fills the flange, and the controls show the
    // result and are locked.
    Open();
    Attach(0, "筒体");
    Answer(1, "1.6");
    F().UserClick("CheckBox1");
    EXPECT_EQ(dialogs, 1);
    const ::Flange& fl = *pkg.Flange[0];
    // Row DN 1000, PN 1.6: δ 36, s 12: shear 36 + 10 = 46, large end 12 + 10 = 22, hub height 10.
    EXPECT_EQ(+fl.EffectiveThickness, 36);
    EXPECT_EQ(+fl.ShearHeight, 46);
    EXPECT_EQ(+fl.NeckSmallEndThickness, 12);
    EXPECT_EQ(+fl.NeckLargeEndThickness, 22);
    EXPECT_EQ(+fl.NeckHeight, 10);
    EXPECT_EQ(+fl.OuterDiameter, 1190);
    EXPECT_EQ(+fl.BoltCircleDiameter, 1140);
    EXPECT_EQ(+fl.BoltCount, 36);
    // The cell holds M24. Its digits give the size, and the size gives the root diameter 20.752
    // from the bolt file.
    EXPECT_EQ(gbk::GetField(fl.BoltSize), "24");
    EXPECT_EQ(+fl.BoltRootDiameter, 20.752f);
    EXPECT_EQ(C("Edit18").Text(), "46");
    EXPECT_EQ(C("Edit16").Text(), "22");
    EXPECT_EQ(C("Edit29").Text(), "20.752");
    EXPECT_EQ(C("RadioGroup2").ItemIndex(), 4);
    for (const char* n : {"Edit9", "Edit10", "Edit12", "Edit23", "Edit30", "Edit29", "ComboBox4", "RadioGroup2", "Edit17",
                          "Edit16", "Edit15", "Edit18"})
        EXPECT_FALSE(C(n).Enabled()) << n;
    F().UserSelectPage(StructurePage);
    // Changing the page sets control states anew, and the lock must survive that.
    EXPECT_FALSE(C("Edit18").Enabled());
    F().UserSelectPage(FlangeBasicPage);
    F().UserClick("CheckBox1");  // cleared: enabled again
    EXPECT_TRUE(C("Edit18").Enabled());
    EXPECT_TRUE(C("RadioGroup2").Enabled());
}

TEST_F(FlangeFormTest, NominalDiameterWithAFractionPerStandard) {
    // The thickness tells which row was found: 41, 37 and 73 belong to DN 1000.5, against 40, 36
    // and 72 for DN 1000. The stored and the shown diameter are checked apart because standard 1
    // stores 1000.5 but shows 1000.
    struct Case { int standard; const char* pn; float stored; const char* shown; float thickness; };
    // DN 1000.5 is looked up as "1000.5" in all three; the inner diameter stored and shown differs.
    const Case cases[] = {{0, "0.6", 1000, "1000", 41}, {1, "1.6", 1000.5f, "1000", 37}, {2, "2.5", 1000.5f, "1000.5", 73}};
    pkg.General[0]->InnerDiameter = 1000.5f;
    Open();
    Attach(0, "筒体");
    for (const Case& c : cases) {
        Answer(c.standard, c.pn);
        F().UserClick("CheckBox1");
        EXPECT_EQ(+pkg.Flange[0]->InnerDiameter, c.stored) << c.standard;
        EXPECT_EQ(C("Edit10").Text(), c.shown) << c.standard;
        EXPECT_EQ(+pkg.Flange[0]->EffectiveThickness, c.thickness) << c.standard;
        // Clears the tick, so that the next round's click sets it and opens the dialog again.
        F().UserClick("CheckBox1");
    }
    EXPECT_EQ(C("RadioGroup2").ItemIndex(), 3);  // NB/T 47023: 整体式法兰(1)
    // Values left by the last case, NB/T 47023: the hub height is the column h (36) and the large
    // end is δ2 (33), both from the DN 1000.5 row.
    EXPECT_EQ(+pkg.Flange[0]->NeckHeight, 36);
    EXPECT_EQ(+pkg.Flange[0]->NeckLargeEndThickness, 33);
}

// The pressure is matched by value and not by spelling: 2.5 finds the cell 2.50, and 1.60 finds
// 1.6.
TEST_F(FlangeFormTest, PressureMatchesCellsOfAnyDecimalsAndNoRowWritesNothing) {
    Open();
    Attach(0, "筒体");
    // NB/T 47023: cell "2.50" for 2.5 typed as "2.5".
    Answer(2, "2.5");
    F().UserClick("CheckBox1");
    EXPECT_EQ(+pkg.Flange[0]->EffectiveThickness, 72);
    F().UserClick("CheckBox1");
    // NB/T 47022: cell "1.6" for 1.6 typed as "1.60".
    Answer(1, "1.60");
    F().UserClick("CheckBox1");
    EXPECT_EQ(+pkg.Flange[0]->EffectiveThickness, 36);
    F().UserClick("CheckBox1");
    ::Flange before = *pkg.Flange[0];
    Answer(1, "");  // looked up as 0.00: no row
    F().UserClick("CheckBox1");
    EXPECT_EQ(LastMessage(), "没有匹配的公称法兰数据!请检查\n公称直径、公称压力是否输入正确!");
    EXPECT_FALSE(C("CheckBox1").Checked());
    // Compares the records byte by byte, so a write to a field that no other check names would
    // show as well.
    EXPECT_EQ(std::memcmp(&before, pkg.Flange[0], sizeof(::Flange)), 0);
}

// In both cases the box keeps its tick though no field was filled. This differs from a search
// without a matching row, which clears it.
TEST_F(FlangeFormTest, CancelOrNoStandardLeavesTheBoxTickedAndTheFields) {
    Open();
    Attach(0, "筒体");
    answer = [](TFormFlanInPara& d) { d.Form().UserClick("Button2"); };
    F().UserClick("CheckBox1");
    EXPECT_TRUE(C("CheckBox1").Checked());
    EXPECT_TRUE(C("Edit9").Enabled());
    F().UserClick("CheckBox1");
    bool closed = false;
    // Confirming without a chosen standard closes the dialog and fills nothing.
    answer = [&closed](TFormFlanInPara& d) {
        d.Form().UserType("Edit1", "1.6");
        d.Form().UserClick("Button1");
        closed = d.Closed();
    };
    F().UserClick("CheckBox1");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(C("CheckBox1").Checked());
    EXPECT_EQ(+pkg.Flange[0]->OuterDiameter, 0);
}

// A flange filled from a standard table shows the fields the table gave locked while the box stays
// ticked: after the fill, after another flange was shown, and once the project is saved and read
// again. Unticking frees them for good; a tick whose dialog was cancelled locks nothing.
TEST_F(FlangeFormTest, AStandardFlangeShowsItsFieldsLockedAfterSaveAndLoad) {
    // The controls locked by any of the three tables. NB/T 47022 adds the hub fields and Edit18,
    // NB/T 47023 the hub fields alone, and NB/T 47021 nothing.
    const std::set<std::string> common = {"Edit9", "Edit10", "Edit12", "Edit23", "Edit30", "Edit29", "ComboBox4",
                                          "RadioGroup2"};
    const std::set<std::string> hub = {"Edit17", "Edit16", "Edit15"};
    struct Case { int standard; const char* pn; std::set<std::string> also; };
    const Case cases[] = {{0, "0.6", {}}, {1, "1.6", {"Edit17", "Edit16", "Edit15", "Edit18"}}, {2, "2.5", hub}};
    // Collects the disabled controls among the twelve that a table can lock. Comparing whole sets
    // finds both a missing lock and one too many.
    auto locked = [this] {
        std::set<std::string> v;
        for (const char* n : {"Edit9", "Edit10", "Edit12", "Edit23", "Edit17", "Edit16", "Edit15", "Edit18", "Edit30",
                              "Edit29", "ComboBox4", "RadioGroup2"})
            if (!C(n).Enabled()) v.insert(n);
        return v;
    };
    // Writes the project to bytes, wipes the flanges in memory and loads them back, so what the
    // new form shows can only come from the bytes. The old form is dropped before the records
    // change under it. A failed ASSERT_TRUE returns from this lambda but not from the test.
    auto saveAndReopen = [this] {
        F().Close();
        const std::string bytes = ProjectFileBytes(pkg);
        form.reset();
        for (int i = 0; i < 10; ++i) *pkg.Flange[i] = ::Flange();
        ASSERT_TRUE(LoadProjectFileBytes(pkg, bytes.data(), bytes.size()));
        Open();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        // Empties the ten slots, so that each standard starts without the flanges of the case
        // before.
        for (int i = 0; i < 10; ++i) *pkg.Flange[i] = ::Flange();
        Open();
        Attach(0, "筒体");
        Answer(c.standard, c.pn);
        F().UserClick("CheckBox1");
        std::set<std::string> want = common;
        want.insert(c.also.begin(), c.also.end());
        ASSERT_EQ(locked(), want);
        F().UserSelectPage(FlangeNamePage);
        // The added flange becomes the current one. It has no standard table, so the locks of the
        // first flange must not linger on the shared controls, and picking row 0 must bring them
        // back.
        F().UserClick("Button1");
        EXPECT_EQ(locked(), std::set<std::string>{});  // the new flange
        F().UserPick("ListBox1", 0);
        EXPECT_EQ(locked(), want);

        saveAndReopen();
        EXPECT_TRUE(C("CheckBox1").Checked());
        EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(locked(), want);
        // Shows the other flange and returns, since the locks must also follow the selection in a
        // project that was just loaded.
        F().UserPick("ListBox1", 1);
        F().UserPick("ListBox1", 0);
        EXPECT_EQ(locked(), want);

        F().UserSelectPage(FlangeBasicPage);
        F().UserClick("CheckBox1");
        EXPECT_EQ(locked(), std::set<std::string>{});
        // A cancelled dialog leaves the box ticked with no table behind it. After loading the tick
        // is still there and nothing is locked, so the lock cannot be derived from the tick alone.
        answer = [](TFormFlanInPara& d) { d.Form().UserClick("Button2"); };
        F().UserClick("CheckBox1");
        saveAndReopen();
        EXPECT_TRUE(C("CheckBox1").Checked());
        EXPECT_EQ(locked(), std::set<std::string>{});
        form.reset();
    }

    // A ticked flange stored before the table was kept (0) shows the fields of the table its flange
    // form stands for; one whose dialog filled nothing (-1) shows none locked.
    struct Stored { int32_t table, form; std::set<std::string> also; bool none; };
    // With table 0 the flange form decides: 3 locks the common fields, 5 also the hub and Edit18,
    // 4 also the hub, and 1 belongs to no table. With -1 the form is not consulted, so form 4
    // locks nothing there.
    const Stored stored[] = {{0, 3, {}, false}, {0, 5, {"Edit17", "Edit16", "Edit15", "Edit18"}, false},
                             {0, 4, hub, false}, {0, 1, {}, true}, {-1, 4, {}, true}};
    for (const Stored& c : stored) {
        SCOPED_TRACE(std::to_string(c.table) + "/" + std::to_string(c.form));
        ::Flange& fl = *pkg.Flange[0];
        // The record is filled directly rather than through the form, because these table values
        // have to be present before the form loads them.
        fl = ::Flange();
        gbk::SetField(fl.Name, "法兰1");
        gbk::SetField(fl.CylinderName, "筒体");
        fl.CylinderIndex = 0;
        fl.Property = 1;
        fl.IsStandardFlange = 1;
        fl.StandardFlangeTable = c.table;
        fl.Form = c.form;
        Open();
        std::set<std::string> want;
        if (!c.none) {
            want = common;
            want.insert(c.also.begin(), c.also.end());
        }
        EXPECT_EQ(locked(), want);
        form.reset();
    }
}

// Three ways a table can fail: the file is absent, its header lacks the expected column names, or
// it has the key columns but not the rest. Each must give a message naming the table, leave the
// dialog open and write nothing.
TEST_F(FlangeFormTest, UnreadableTablesKeepTheDialogOpen) {
    struct Case { const char* table; const char* content; };
    const Case cases[] = {{"JB_T_4701_2000Table1", nullptr},
                          {"JB_T_4701_2000Table1", "直径,压力,D\n1000,0.6,1\n"},
                          {"JB_T_4701_2000Table1", "公称直径,公称压力,D,D1\n1000,0.6,1130,1090\n"}};
    Open();
    Attach(0, "筒体");
    for (const Case& c : cases) {
        std::filesystem::remove(inst.Path(std::string("data/dbmaterial/") + c.table + ".csv"));
        if (c.content) inst.Write(std::string("data/dbmaterial/") + c.table + ".csv", c.content);
        // Starts as true, so that the check below also fails if the dialog never ran.
        bool closed = true;
        answer = [&closed](TFormFlanInPara& d) {
            d.Form().UserPick("ComboBox1", 0);
            d.Form().UserType("Edit1", "0.6");
            d.Form().UserClick("Button1");
            closed = d.Closed();
        };
        F().UserClick("CheckBox1");
        EXPECT_FALSE(closed);
        EXPECT_NE(LastMessage().find(c.table), std::string::npos) << gbk::ToUtf8(LastMessage());
        EXPECT_EQ(+pkg.Flange[0]->OuterDiameter, 0);
        F().UserClick("CheckBox1");
    }
}

TEST(FlangeTables, CsvCellsQuotesAndLineEnds) {
    // One input for several rules: a comma, a doubled quote and a line end inside quotes belong to
    // the cell, \r\n and \n both end a row, the blank line gives no row, and the last row counts
    // without a line end, its trailing comma giving an empty cell.
    auto rows = flangedata::ParseCsv("a,\"b,\"\"c\"\"\"\r\n\"x\ny\",2\n\n3,");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b,\"c\""}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"x\ny", "2"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"3", ""}));
    // A byte order mark must not become part of the first header name. The literal is split
    // because the D of DN would otherwise be read as a further digit of the hex escape.
    EXPECT_EQ(flangedata::ParseCsv("\xEF\xBB\xBF" "DN\n")[0][0], "DN");
}

TEST(FlangeTables, BoltSizeIsTheFirstRunOfDigits) {
    // The digits stop at the first other character, so M8x1 gives 8 and not 81; text without
    // digits gives an empty size.
    const std::pair<const char*, const char*> cases[] = {{"M20", "20"}, {"M100", "100"}, {"M8x1", "8"}, {"M", ""}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(flangedata::BoltSizeOf(c.first), c.second) << c.first;
}

// The installation's database, when a test machine names one.
TEST(FlangeTables, MdbTablesReadThroughLibmdb) {
    const char* file = std::getenv("TARN_FLANGE_MDB");
    // An unset and an empty variable are treated alike: the test is skipped, not failed.
    if (!file || !*file) GTEST_SKIP() << "TARN_FLANGE_MDB names no database";
    flangedata::MdbFlangeDatabase db(file);
    for (const flangedata::StandardFlangeTable& t : flangedata::StandardFlangeTables) {
        flangedata::Table table;
        std::string error;
        ASSERT_TRUE(db.ReadTable(t.table, table, error)) << gbk::ToUtf8(error);
        EXPECT_FALSE(table.rows.empty()) << t.table;
        // Both key columns must be found in the header under the names the program looks for,
        // since a row is chosen by them.
        bool dn = false, pn = false;
        for (const std::string& h : table.header) {
            dn = dn || h == t.dnColumn;
            pn = pn || h == t.pnColumn;
        }
        EXPECT_TRUE(dn && pn) << t.table;
    }
    flangedata::Table missing;
    std::string error;
    EXPECT_FALSE(db.ReadTable("NoSuchTable", missing, error));
}

}  // namespace

// The bolt size chooses the bolt material's diameter band: picking a size, or typing one and
// leaving it, looks the bolts up at the new size, as leaving the bolt temperature does, and
// leaving the page stores what it found; a size the list does not hold is looked up all the same,
// a text that does not start with a number as size 0. 35CrMoA at 100 °C (fixture values): 220 up to
// M24, 205 above; at 20 °C 228 and 212. Before, a size looked nothing up.
TEST_F(FlangeFormTest, ABoltSizeChangedLooksTheBoltsUpAtIt) {
    // The first element alone names std::tuple; the list takes its type from it, and the second
    // element is converted to that.
    for (auto [t, small, large] : {std::tuple{100.f, 220.f, 205.f}, {20.f, 228.f, 212.f}}) {
        // The band up to 24 must be added first, because a lookup takes the first band whose bound
        // is not passed: 20 stays within 24 and gives 220, while 27 goes on to the second and
        // gives 205. In the other order the band up to 80 would answer for both.
        materials.AddBand(1, 4, "35CrMoA", t, 24, small);
        materials.AddBand(1, 4, "35CrMoA", t, 80, large);
    }
    struct Case {
        const char* size;
        bool picked;
        float looked;  // the size the lookup gets
        const char *design, *room;
    };
    // In the last case the values equal those already shown, since size 0 falls in the lower band;
    // there the recorded calls are what proves that a lookup took place.
    const Case cases[] = {{"30", true, 30, "205", "212"},
                          {"30", false, 30, "205", "212"},
                          {"27", false, 27, "205", "212"},  // not in the list
                          {"M30", false, 0, "220", "228"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + (c.picked ? " picked" : " typed"));
        Open();
        Attach(0, "筒体", 3);
        F().UserSelectPage(BoltingPage);
        F().UserType("Edit41", "100");
        // Starts from size 20 in the lower band, so that a change to the upper band shows in the
        // fields. The check for 220 makes sure of that start before the calls are cleared.
        PickText("ComboBox4", "20");
        PickText("ComboBox5", "35CrMoA");
        ASSERT_EQ(C("Edit31").Text(), "220");
        materials.calls.clear();
        if (c.picked) PickText("ComboBox4", c.size);
        else F().UserType("ComboBox4", c.size);
        F().UserFocus("Edit41");
        // Exactly two calls in both ways of entry: a pick looks up at once, and leaving the box
        // afterwards must not ask again.
        ASSERT_EQ(materials.calls.size(), 2u);  // at the bolt temperature, at 20 °C
        for (const auto& call : materials.calls) EXPECT_FLOAT_EQ(call.thickness, c.looked);
        EXPECT_EQ(C("Edit31").Text(), c.design);
        EXPECT_EQ(C("Edit32").Text(), c.room);
        // Leaving the bolting page stores it, so the stresses that were looked up must reach the
        // record without further input.
        F().UserSelectPage(StructurePage);
        EXPECT_FLOAT_EQ(+pkg.Flange[0]->BoltAllowableStressDesign, std::stof(c.design));
        EXPECT_FLOAT_EQ(+pkg.Flange[0]->BoltAllowableStressRoom, std::stof(c.room));
    }
}
