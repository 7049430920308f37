// The tubesheet forms: the U-tube and floating-head forms and the fixed tubesheet form with its
// cover pages, driven through the form model on fixture services: references and the General
// writes, the connection, option, joint and facing rules, the pairing check, the copies between
// the cover flange and the shell flange, and the lookups the forms run.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "fakeservices.h"
#include "fixedsheetform.h"
#include "gbktext.h"
#include "recordingdesktop.h"
#include "testsupport.h"
#include "tubesheetform.h"

namespace {

// GoogleTest builds a new fixture for each test, so records, messages and fake tables do not carry
// over. form is declared last on purpose: members are destroyed in reverse order, so the form goes
// before pkg, materials and gaskets, which it was given by reference or pointer.
struct TubeSheetFormTest : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desk;
    DataPackage pkg;
    fakes::TableMaterials materials;
    fakes::TableGaskets gaskets;
    std::unique_ptr<TubeSheetForm> form;

    // Writes the material and bolt lists before a form is built. Tests rely on their contents and
    // order: Q345R is the first plate offered, and the bolt list pairs M20 with 17.294.
    TubeSheetFormTest() {
        inst.Write("data/plateA.txt", "Q345R\n");
        inst.Write("data/forgeA.txt", "16Mn\n");
        inst.Write("data/tubeB.txt", "10\n20\n");
        inst.Write("data/Tubem1", "10GB150\n");
        inst.Write("data/BOLTM", "35CrMoA\n");
        inst.Write("data/rdboltA.txt", "M20 17.294\nM24 20.752\n");
        // Cylinders: 0 the channel, 1 and 2 shells; flanges: 0 a channel's, 1 a shell's.
        Cylinder(0, "管箱", 2);
        // Two shells make the list position differ from the record slot: "壳体" is item 0 of a shell
        // list but slot 1 of pkg.Cylinder. A form that stored the list position as the reference
        // would fail the index checks.
        Cylinder(1, "壳体", 3);
        Cylinder(2, "壳体2", 3);
        // The zeros here and in the shell's inner diameter are deliberate: they let a test tell a
        // field showing "0" from one left empty.
        pkg.General[0]->DesignPressure = 0;
        pkg.General[0]->DesignTemperature = 200;
        pkg.General[1]->DesignPressure = 1.6f;
        pkg.General[1]->DesignTemperature = 150;
        pkg.General[1]->InnerDiameter = 0;
        Flange(0, "管箱法兰", 2);
        Flange(1, "壳程法兰", 3);
        // One gasket record under its name. The first value is the factor m; the third, 800, is
        // what Edit67 must show after the name is typed on page 4.
        gaskets.records = {{"石棉橡胶板", {"2.00", "11", "800"}}};
    }
    // Property decides which list offers the cylinder: 2 puts it among the channels, 3 among the
    // shells. Flange below uses the same two numbers.
    void Cylinder(int i, const char* name, int property) {
        gbk::SetField(pkg.Cylinder[i]->Name, name);
        pkg.Cylinder[i]->Property = property;
    }
    void Flange(int i, const char* name, int property) {
        gbk::SetField(pkg.Flange[i]->Name, name);
        pkg.Flange[i]->Property = property;
    }
    // The services hold pointers to this fixture's fakes, so a lookup made by a form shows up in
    // materials.calls, and an entry added after the form was built still answers.
    TubeSheetForm::Services Services() {
        TubeSheetForm::Services s;
        s.materials = &materials;
        s.gaskets = &gaskets;
        s.data.SetFolder(inst.Path("data"));
        return s;
    }
    // Opens a form on the first tube sheet record and replaces the form held before, which reset
    // deletes; references to the old form or its controls dangle from then on. The records live in
    // pkg and outlast it, so calling this twice imitates closing a window and opening a new one.
    RemovableBundleForm& UTube() {
        auto* f = new RemovableBundleForm(true, pkg, *pkg.TubeSheet[0], Services());
        form.reset(f);
        return *f;
    }
    // Slots are numbered from 70, as in T(): 71 opens pkg.TubeSheet[1] and 72 opens
    // pkg.TubeSheet[2]. The U-tube form has 70 and the fixed form 73.
    RemovableBundleForm& Floating(int slot) {
        auto* f = new RemovableBundleForm(false, pkg, *pkg.TubeSheet[slot - 70], Services());
        form.reset(f);
        return *f;
    }
    FixedTubeSheetForm& Fixed() {
        auto* f = new FixedTubeSheetForm(pkg, *pkg.TubeSheet[3], Services());
        form.reset(f);
        return *f;
    }
    formmodel::Form& F() { return form->Form(); }
    formmodel::Control& C(const std::string& n) { return F()[n]; }
    // Moves the focus into a field of page 1. The tests do this after building a form and before
    // they read that page's lists, fields or warnings.
    void EnterPage1() { F().UserFocus("Edit3"); }
    // Stores the page in place, without a page change or an activation, so the controls keep
    // whatever text they had.
    void StoreTubeSheetPage1() { form->StoreTubeSheetPage(1); }
    // Chooses by text but hands the form a list position, as a user's click would. The first equal
    // text wins. A missing text fails the test without stopping it, so later checks may fail as a
    // consequence.
    void Pick(const std::string& box, const std::string& text) {
        const auto& items = C(box).Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == text) return F().UserPick(box, static_cast<int>(i));
        ADD_FAILURE() << box << " does not offer " << text;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> v;
        for (auto& m : desk.messages) v.push_back(m.text);
        return v;
    }
    // Copies whole records byte by byte, so comparing two snapshots catches a write to any field,
    // including ones a test does not name. The table holds pointers, hence the copy record by
    // record; pkg.TubeSheet + 2 with a count of 1 takes slot 72 alone.
    template <class R>
    static std::vector<char> Bytes(R* const* table, int count) {
        std::vector<char> v;
        for (int i = 0; i < count; ++i) {
            const char* p = reinterpret_cast<const char*>(table[i]);
            v.insert(v.end(), p, p + sizeof(R));
        }
        return v;
    }
    ::TubeSheet& T(int slot) { return *pkg.TubeSheet[slot - 70]; }
};

}  // namespace

// ---- References and the General records ----

TEST_F(TubeSheetFormTest, ANewUTubeProjectStoresMinusOneInAllFourReferencesAndWritesNoGeneral) {
    UTube();
    // Taken after the form is built and before the page is entered, so the comparison covers
    // loading and storing page 1.
    const std::vector<char> general = Bytes(pkg.General, CylinderCapacity);
    EnterPage1();
    EXPECT_EQ(C("ComboBox4").Items(), std::vector<std::string>{"管箱"});
    EXPECT_EQ(C("ComboBox3").Items(), (std::vector<std::string>{"壳体", "壳体2"}));
    EXPECT_EQ(C("ComboBox4").Text(), "");
    EXPECT_EQ(C("Edit35").Text(), "-1");
    // Page numbers passed here count from 0, so 1 is page 2. Leaving page 1 is what stores it; the
    // record is read only after that.
    F().UserSelectPage(1);
    EXPECT_EQ(+T(70).ChannelCylinderIndex, -1);
    EXPECT_EQ(+T(70).ShellCylinderIndex, -1);
    EXPECT_EQ(+T(70).ChannelFlangeIndex, -1);
    EXPECT_EQ(+T(70).ShellFlangeIndex, -1);
    // With no cylinder chosen there is no General record to receive the empty design fields.
    // Writing through slot 0 or -1 would damage another record or memory outside the table.
    EXPECT_EQ(Bytes(pkg.General, CylinderCapacity), general);
    EXPECT_TRUE(desk.messages.empty());
}

// A cylinder and its General share one slot number. The pick puts slot 1 in Edit36 and
// General[1]'s values in the fields; leaving the page writes the edited fields back to that same
// slot.
TEST_F(TubeSheetFormTest, AShellPickShowsItsDesignDataAndAnEditReachesItsGeneral) {
    UTube();
    EnterPage1();
    Pick("ComboBox3", "壳体");
    EXPECT_EQ(C("Edit36").Text(), "1");
    EXPECT_EQ(C("Edit1").Text(), "1.6");
    EXPECT_EQ(C("Edit2").Text(), "150");
    EXPECT_EQ(C("Edit5").Text(), "0");  // shown on a pick, 0 included
    Pick("ComboBox4", "管箱");
    EXPECT_EQ(C("Edit3").Text(), "0");
    EXPECT_EQ(C("Edit4").Text(), "200");
    // Typed after both picks, since a pick fills the design fields from the record and would
    // replace what was typed.
    F().UserType("Edit1", "2.5");
    F().UserType("Edit5", "1200");
    F().UserSelectPage(1);
    EXPECT_EQ(+pkg.General[1]->DesignPressure, 2.5f);
    EXPECT_EQ(+pkg.General[1]->InnerDiameter, 1200.0f);
    EXPECT_EQ(gbk::GetField(T(70).ShellCylinderName), "壳体");
    EXPECT_EQ(+T(70).ShellCylinderIndex, 1);
    // The other shell's General must stay untouched, which shows that the write went by slot and
    // not to every shell.
    EXPECT_EQ(+pkg.General[2]->DesignPressure, 0.0f);
}

// A reference counts only when its name and slot agree. Here slot 1 exists but is called "壳体", so
// the form must treat the reference as broken instead of trusting the number.
TEST_F(TubeSheetFormTest, ARenamedCylinderWritesNothingAndWarnsWithItsName) {
    gbk::SetField(T(70).ShellCylinderName, "旧壳体");
    T(70).ShellCylinderIndex = 1;
    T(70).ConnectionType = 2;
    UTube();
    const std::vector<char> general = Bytes(pkg.General, CylinderCapacity);
    EnterPage1();
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_NE(desk.messages[0].text.find("旧壳体"), std::string::npos);
    EXPECT_EQ(C("Edit36").Text(), "-1");
    // The value has no valid cylinder to go to. Were the old slot 1 still used, General[1] would
    // change from 1.6 to 9.
    F().UserType("Edit1", "9");
    F().UserSelectPage(1);
    EXPECT_EQ(Bytes(pkg.General, CylinderCapacity), general);
    EXPECT_EQ(+T(70).ShellCylinderIndex, -1);

    // The fixed form, without a connection type, neither reads nor writes through a stale index.
    gbk::SetField(T(73).MiddleShellCylinderName, "旧壳体");
    // ConnectionType is left unset for this slot, unlike the U-tube record above, so the check on
    // the reference must not depend on it.
    T(73).MiddleShellCylinderIndex = 1;
    desk.messages.clear();
    Fixed();
    EnterPage1();
    EXPECT_EQ(C("Edit1").Text(), "");
    EXPECT_EQ(desk.messages.size(), 1u);
    F().UserType("Edit1", "9");
    F().UserSelectPage(1);
    EXPECT_EQ(Bytes(pkg.General, CylinderCapacity), general);
    EXPECT_EQ(+T(73).MiddleShellCylinderIndex, -1);
}

// Paging through the form never changes a value typed: a mistyped -5 stays -5 (shown and
// stored) for the calculation to reject, and a tube count of -2 stays -2.
TEST_F(TubeSheetFormTest, PagingKeepsANegativeValueAsTyped) {
    UTube();
    EnterPage1();
    F().UserSelectPage(1);
    F().UserType("Edit11", "-5");
    F().UserSelectPage(2);
    F().UserType("Edit20", "-2");
    // Starting from page 3, this leaves page 3 three times and page 2 twice, so both values go
    // through several rounds of storing and loading. A load that blanked a negative number would
    // lose it at the next store.
    for (int page : {1, 2, 1, 2, 0}) F().UserSelectPage(page);
    EXPECT_EQ(+T(70).NominalThickness, -5.0f);
    EXPECT_EQ(+T(70).TubeCount, -2);
    F().UserSelectPage(1);
    EXPECT_EQ(C("Edit11").Text(), "-5");
    // A new window shows the stored values, though its fields start empty.
    UTube();
    F().Activate();
    F().UserSelectPage(1);
    EXPECT_EQ(C("Edit11").Text(), "-5");
    F().UserSelectPage(2);
    EXPECT_EQ(C("Edit20").Text(), "-2");
}

// The floating-head form open on page 1 while other forms add a flange and rename the shell:
// activated again, it offers the records as they are now, shows the new shell name and picks it
// without a warning; the floating-end channel list leaves out the fixed-end channel.
TEST_F(TubeSheetFormTest, ListsOfferTheRecordsAsTheyAreWhenTheFormIsShownAgain) {
    // Same Property as "管箱", so both are candidates for the floating-end list; what separates them
    // is the choice made in ComboBox4.
    Cylinder(3, "浮动管箱", 2);
    Floating(71);
    F().Activate();
    EnterPage1();
    F().UserPick("RadioGroup2", 0);  // a: the channel flange list
    // In the floating-head form ComboBox6 is the channel flange list. In the U-tube form the same
    // name belongs to the shell flange list and ComboBox5 offers the channel flanges.
    EXPECT_EQ(C("ComboBox6").Items(), std::vector<std::string>{"管箱法兰"});
    Pick("ComboBox3", "壳体");
    Pick("ComboBox4", "管箱");
    EXPECT_EQ(C("ComboBox5").Items(), std::vector<std::string>{"浮动管箱"});
    F().Deactivate();
    EXPECT_EQ(gbk::GetField(T(71).ShellCylinderName), "壳体");

    Flange(2, "新管箱法兰", 2);
    // The rename is done as another form would do it: first the cylinder record, then the
    // references, which are found by slot and old name. Without the second step the stored "壳体"
    // would match no cylinder and the form would warn.
    gbk::SetField(pkg.Cylinder[1]->Name, "E壳体");
    pkg.ReferencesAfterCylinderRename(1, "壳体");
    F().Activate();
    EXPECT_EQ(C("ComboBox6").Items(), (std::vector<std::string>{"管箱法兰", "新管箱法兰"}));
    EXPECT_EQ(C("ComboBox3").Items(), (std::vector<std::string>{"E壳体", "壳体2"}));
    EXPECT_EQ(C("ComboBox3").Text(), "E壳体");
    EXPECT_EQ(C("ComboBox5").Items(), std::vector<std::string>{"浮动管箱"});
    Pick("ComboBox3", "E壳体");
    Pick("ComboBox6", "新管箱法兰");
    // GoogleTest evaluates the streamed text only on failure, so messages[0] is not read while the
    // list is empty.
    EXPECT_TRUE(desk.messages.empty()) << desk.messages[0].text;
    F().Deactivate();
    // The lookup gets the stored name and slot together; the result 1 shows that both were updated
    // to the renamed cylinder. The flange below was added in slot 2 while the form was inactive.
    EXPECT_EQ(pkg.MatchingCylinderIndex(T(71).ShellCylinderName, T(71).ShellCylinderIndex), 1);
    EXPECT_EQ(pkg.MatchingFlangeIndex(T(71).ChannelFlangeName, T(71).ChannelFlangeIndex), 2);
}

// A page stored while it still shows a name that another form has changed since (as the main
// window collects the inputs) keeps the record's reference; a delete elsewhere that shifted the
// records leaves the holder's stale slot, and the name's slot is stored.
TEST_F(TubeSheetFormTest, AStaleListTextKeepsTheRecordsLiveReference) {
    UTube();
    EnterPage1();
    Pick("ComboBox3", "壳体2");
    Pick("ComboBox4", "管箱");
    F().Deactivate();
    // No activation follows the rename, so ComboBox3 still shows "壳体2" when the page is stored.
    // Taking that text literally would overwrite the updated reference with a name no cylinder
    // has.
    gbk::SetField(pkg.Cylinder[2]->Name, "壳体B");
    pkg.ReferencesAfterCylinderRename(2, "壳体2");
    StoreTubeSheetPage1();
    EXPECT_EQ(gbk::GetField(T(70).ShellCylinderName), "壳体B");
    EXPECT_EQ(+T(70).ShellCylinderIndex, 2);

    // Cylinder 0 deleted in the cylinder form: "壳体B" moves to slot 1.
    for (int k = 0; k < CylinderCapacity - 1; ++k) *pkg.Cylinder[k] = *pkg.Cylinder[k + 1];
    // After the shift, slot 0 holds "壳体" and slot 1 "壳体B"; slot 2 received the old slot 3 and is
    // given a name that no list choice here uses.
    gbk::SetField(pkg.Cylinder[2]->Name, "$$$");
    pkg.ReferencesAfterCylinderDelete(0);
    F().Activate();
    EXPECT_EQ(C("ComboBox3").Text(), "壳体B");
    EXPECT_EQ(C("Edit36").Text(), "1");
    C("Edit36").SetText("2");  // a holder left from before the delete
    StoreTubeSheetPage1();
    // The name decides: "壳体B" is now in slot 1, so the 2 in the holder is dropped. Storing the
    // holder as it stands would pair the name with the wrong record.
    EXPECT_EQ(+T(70).ShellCylinderIndex, 1);
}

// Type a needs a channel flange and type f a shell flange, so the choice shows one list and hides
// the other. Hiding a list must not drop the choice already made in it.
TEST_F(TubeSheetFormTest, UTubeTypeAToFSwapsTheFlangeListsAndKeepsTheChannelFlange) {
    UTube();
    EnterPage1();
    EXPECT_FALSE(C("ComboBox5").Visible());
    EXPECT_TRUE(C("Edit13").Visible());
    F().UserPick("RadioGroup2", 0);
    EXPECT_TRUE(C("ComboBox5").Visible());
    EXPECT_FALSE(C("ComboBox6").Visible());
    EXPECT_FALSE(C("Edit13").Visible());
    EXPECT_TRUE(C("Image1").Visible());
    EXPECT_EQ(C("ComboBox5").Items(), std::vector<std::string>{"管箱法兰"});
    Pick("ComboBox5", "管箱法兰");
    F().UserPick("RadioGroup2", 5);  // f
    EXPECT_FALSE(C("ComboBox5").Visible());
    EXPECT_TRUE(C("ComboBox6").Visible());
    EXPECT_EQ(C("ComboBox6").Items(), std::vector<std::string>{"壳程法兰"});
    EXPECT_TRUE(C("Image6").Visible());
    EXPECT_FALSE(C("Image1").Visible());
    F().UserSelectPage(1);
    // The stored type is not the button's position: item 5 becomes 8 here, while the floating-head
    // form stores 2 for item 1 and the fixed form 2 for item 0. Each form has its own mapping.
    EXPECT_EQ(+T(70).ConnectionType, 8);
    EXPECT_EQ(gbk::GetField(T(70).ChannelFlangeName), "管箱法兰");
    EXPECT_EQ(+T(70).ChannelFlangeIndex, 0);
    // No shell flange was picked after the switch to f, so its reference is stored as broken: an
    // empty name and -1.
    EXPECT_EQ(gbk::GetField(T(70).ShellFlangeName), "");
    EXPECT_EQ(+T(70).ShellFlangeIndex, -1);
}

// The two floating-head records share one form class that differs by what is hidden. Snapshots of
// the neighbouring slot catch a window that writes to the wrong record, first 72 while 71 is open,
// then the reverse.
TEST_F(TubeSheetFormTest, EachFloatingWindowTouchesOnlyItsSlotAndItsHiddenFieldsRoundTrip) {
    gbk::SetField(T(71).FloatingChannelCylinderName, "管箱");
    T(71).FloatingChannelCylinderIndex = 0;
    T(72).FloatingOuterDiameter = 123.5f;
    const std::vector<char> packed = Bytes(pkg.TubeSheet + 2, 1);
    const std::vector<char> general = Bytes(pkg.General, CylinderCapacity);

    RemovableBundleForm& floating = Floating(71);
    floating.HideFloatingChannelCylinder();
    EXPECT_FALSE(C("ComboBox5").Visible());
    EXPECT_FALSE(C("Label41").Visible());
    EXPECT_TRUE(C("Edit34").Visible());
    EnterPage1();
    // A hidden control is still loaded. Storing reads the control, so leaving it empty because it
    // is invisible would wipe the reference from the record.
    EXPECT_EQ(C("ComboBox5").Text(), "管箱");
    // The walk over the three pages makes each of them store, ending on page 1 again.
    F().UserSelectPage(1);
    F().UserSelectPage(2);
    F().UserSelectPage(0);
    EXPECT_EQ(gbk::GetField(T(71).FloatingChannelCylinderName), "管箱");
    EXPECT_EQ(+T(71).FloatingChannelCylinderIndex, 0);
    EXPECT_EQ(+T(71).ChannelCylinderIndex, 0);  // an empty choice stores 0
    EXPECT_EQ(Bytes(pkg.TubeSheet + 2, 1), packed);
    // The channel index is now 0, which is also the slot of a real cylinder, but its name is
    // empty. The General records must therefore stay as they were.
    EXPECT_EQ(Bytes(pkg.General, CylinderCapacity), general);

    // Taken after the first window has stored its pages, so any later difference comes from the
    // second window. Floating(72) deletes that first form, and the variable floating must not be
    // used after it.
    const std::vector<char> floatingBytes = Bytes(pkg.TubeSheet + 1, 1);
    RemovableBundleForm& packedForm = Floating(72);
    packedForm.HideFloatingOuterDiameter();
    EXPECT_FALSE(C("Edit34").Visible());
    EXPECT_FALSE(C("Label16").Visible());
    F().UserSelectPage(1);
    EXPECT_EQ(C("Edit34").Text(), "123.5");
    F().UserSelectPage(2);
    EXPECT_EQ(+T(72).FloatingOuterDiameter, 123.5f);
    EXPECT_EQ(Bytes(pkg.TubeSheet + 1, 1), floatingBytes);
}

// The connection type on page 1 controls fields that page 2 loads and stores. Type b hides the
// outer diameter, yet the 900 must survive being loaded into the hidden field and stored again.
TEST_F(TubeSheetFormTest, FloatingTypeCShowsAndTypeBHidesTheOuterDiameterAndDifference) {
    T(71).OuterDiameter = 900;
    Floating(71);
    EnterPage1();
    F().UserPick("RadioGroup2", 2);
    EXPECT_TRUE(C("Edit13").Visible());
    EXPECT_TRUE(C("Edit12").Visible());
    F().UserPick("RadioGroup2", 1);
    EXPECT_FALSE(C("Edit13").Visible());
    EXPECT_FALSE(C("Edit12").Visible());
    F().UserSelectPage(1);
    EXPECT_EQ(C("Edit13").Text(), "900");
    F().UserSelectPage(0);
    EXPECT_EQ(+T(71).OuterDiameter, 900.0f);
    EXPECT_EQ(+T(71).ConnectionType, 2);
}

// ---- The fixed form ----

TEST_F(TubeSheetFormTest, ANewFixedFormShowsTheDefaultsAndOnlyTheFirstThreePages) {
    // Opened on an untouched record, the form has to supply starting values such as 20 and 0.3
    // itself instead of showing empty fields or zeros.
    Fixed();
    EXPECT_EQ(F().caption, "");
    EnterPage1();
    EXPECT_EQ(C("Edit40").Text(), "20");
    EXPECT_FALSE(C("ComboBox7").Visible());
    EXPECT_FALSE(C("ComboBox8").Visible());
    // Tabs count from 0, so 3 and 4 are pages 4 and 5, the cover pages, which e3 alone among the
    // choices tried here brings up.
    EXPECT_FALSE(F().TabVisible(3));
    EXPECT_FALSE(F().TabVisible(4));
    F().UserSelectPage(1);
    EXPECT_EQ(C("Edit20").Text(), "0.3");
    EXPECT_EQ(C("Edit15").Text(), "0.4");
    EXPECT_EQ(C("Edit16").Text(), "0.4");
    EXPECT_TRUE(C("Edit14").Visible());
    F().UserSelectPage(2);
    EXPECT_EQ(C("Edit37").Text(), "0.3");
    EXPECT_EQ(C("Edit21").Text(), "");  // a tube count below 1 is not shown

    F().UserSelectPage(0);
    F().UserPick("RadioGroup2", 3);  // e3
    EXPECT_TRUE(F().TabVisible(3));
    EXPECT_TRUE(F().TabVisible(4));
    EXPECT_FALSE(C("Edit14").Visible());
    EXPECT_TRUE(C("ComboBox8").Visible());
    EXPECT_FALSE(C("Label50").Visible());
    // Going back from e3 must take the cover pages away again, not merely leave them as they are.
    F().UserPick("RadioGroup2", 0);
    EXPECT_FALSE(F().TabVisible(3));
}

TEST_F(TubeSheetFormTest, E2ClearsAndDisablesTheSegmentedShellAndBEnablesItStillCleared) {
    Fixed();
    EnterPage1();
    F().UserClick("CheckBox4");
    EXPECT_TRUE(C("ComboBox5").Visible());
    EXPECT_EQ(C("Label2").Caption(), "壳程中间圆筒：");
    EXPECT_EQ(C("ComboBox5").Items(), (std::vector<std::string>{"壳体", "壳体2"}));
    // Item 2 is e2. It has to untick the box as well as disable it, because the box decides
    // whether the end cylinder's list shows and which caption the shell cylinder carries.
    F().UserPick("RadioGroup2", 2);
    EXPECT_FALSE(C("CheckBox4").Checked());
    EXPECT_FALSE(C("CheckBox4").Enabled());
    EXPECT_FALSE(C("ComboBox5").Visible());
    EXPECT_EQ(C("Label2").Caption(), "    壳程圆筒：");
    EXPECT_TRUE(C("Edit41").Visible());
    F().UserPick("RadioGroup2", 0);
    EXPECT_TRUE(C("CheckBox4").Enabled());
    // The earlier tick is not remembered: the user has to choose the segmented shell again after
    // leaving e2.
    EXPECT_FALSE(C("CheckBox4").Checked());
}

TEST_F(TubeSheetFormTest, TheFixedFormsReferencesGoToTheirIndexFieldsAndGeneral) {
    Fixed();
    EnterPage1();
    F().UserPick("RadioGroup2", 0);
    F().UserClick("CheckBox4");
    Pick("ComboBox4", "管箱");
    // With the segmented box ticked, ComboBox3 names the middle cylinder and ComboBox5 the end
    // one. Slots 2 and 1 are chosen in the opposite order to the lists so that swapped index
    // fields would be noticed.
    Pick("ComboBox3", "壳体2");
    Pick("ComboBox5", "壳体");
    EXPECT_EQ(C("Edit45").Text(), "0");
    EXPECT_EQ(C("Edit44").Text(), "2");
    EXPECT_EQ(C("Edit46").Text(), "1");
    F().UserType("Edit1", "1.1");
    F().UserType("Edit3", "0.8");
    F().UserSelectPage(1);
    EXPECT_EQ(+T(73).ChannelCylinderIndex, 0);
    EXPECT_EQ(+T(73).MiddleShellCylinderIndex, 2);
    EXPECT_EQ(+T(73).ShellCylinderIndex, 1);
    EXPECT_EQ(+T(73).ShellSegmented, 1);
    EXPECT_EQ(+T(73).ConnectionType, 2);
    EXPECT_EQ(+pkg.General[2]->DesignPressure, 1.1f);  // the middle cylinder carries the shell side
    EXPECT_EQ(+pkg.General[1]->DesignPressure, 1.6f);  // the end cylinder is only named
    EXPECT_EQ(+pkg.General[0]->DesignPressure, 0.8f);
}

TEST_F(TubeSheetFormTest, TheTubeExpansionCoefficientShowsInExponentFormAndWallDifferenceAlways) {
    // The load of page 3 shows the stored coefficient, and the tube lookup that follows it fills
    // the field again from the tables (no tube material: cleared).
    gbk::SetField(T(73).TubeMaterialName, "20");
    // The expansion coefficient is looked up at this metal temperature, not at the design
    // temperature, so only the entry added for 80 supplies it.
    T(73).TubeMeanMetalTemperature = 80;
    // In these entries the second argument is the row and the fourth the temperature. No design
    // temperature is entered on page 1, so the design lookups run at 0, in rows 2 and 12; the
    // other two run at 20 and at 80.
    materials.Add(0, 2, "20", 0, 130, 245, 200000);
    materials.Add(0, 12, "20", 0, 245);
    materials.Add(0, 2, "20", 20, 130);
    materials.Add(0, 2, "20", 80, 0, 0, 198000, 0.0000118f);
    T(73).WallTemperatureDifference = -5;
    T(73).ConsiderWallTemperatureDifference = 1;
    Fixed();
    EnterPage1();
    EXPECT_EQ(C("Edit43").Text(), "-5");
    EXPECT_TRUE(C("Edit43").Visible());
    F().UserSelectPage(2);
    // The number is written with three decimals and a two-digit exponent: 0.0000118 gives
    // 1.180E-05. Fixed-point text with few decimals would round it to zero.
    EXPECT_EQ(C("Edit36").Text(), "1.180E-05");
}

// ---- Table rules ----

TEST_F(TubeSheetFormTest, InnerBoreWeldingHidesTheJointFieldsAndTheirValuesRoundTrip) {
    // The stored 5 selects the joint that hides the fields, the same effect as item 4 in the table
    // below. Length and force are set to non-zero values so that a store from empty hidden fields
    // would show up.
    T(70).TubeJoint = 5;
    T(70).TubeJointLength = 30;
    T(70).AllowablePullOutForce = 40;
    UTube();
    F().UserSelectPage(2);
    for (const char* n : {"Edit31", "Edit32", "Edit33", "Button1"}) EXPECT_FALSE(C(n).Visible()) << n;
    F().UserSelectPage(0);
    EXPECT_EQ(+T(70).TubeJointLength, 30.0f);
    EXPECT_EQ(+T(70).AllowablePullOutForce, 40.0f);
    // The test does not set this factor; storing page 3 must leave it at 1.
    EXPECT_EQ(+T(70).TubeWeldJointFactor, 1.0f);

    // Items 0 and 1 are expanded joints and 2 and 3 welded ones, so the same field changes its
    // caption with the choice. Item 4 has no visible label to check, hence the null pointer.
    struct Case { int item; bool shown; const char* label; };
    const Case cases[] = {{0, true, "换热管与管板胀接长度（mm）："}, {1, true, "换热管与管板胀接长度（mm）："},
                          {2, true, "换热管与管板焊接长度（mm）："}, {3, true, "换热管与管板焊接长度（mm）："},
                          {4, false, nullptr}};
    F().UserSelectPage(2);
    for (const Case& c : cases) {
        F().UserPick("RadioGroup5", c.item);
        EXPECT_EQ(C("Edit31").Visible(), c.shown) << c.item;
        EXPECT_EQ(C("Button1").Visible(), c.shown) << c.item;
        EXPECT_FALSE(C("Edit32").Visible());
        if (c.label) {
            EXPECT_EQ(C("Label31").Caption(), c.label);
        }
    }
}

TEST_F(TubeSheetFormTest, Gb151ProposesHalfTheSmallerStressForWeldedJoints) {
    // The rule is called directly, without a form. For items 0 and 1 the proposal is a fixed 2 or
    // 4 whatever the stresses are; item 4 and -1, no choice made, propose nothing and leave the
    // text empty.
    struct Case { int item; float tube, sheet; bool proposes; const char* text; };
    const Case cases[] = {
        {2, 117, 140, true, "58.5"},  // 0.5 * min(117, 140) = 58.5
        {3, 113, 150, true, "56.5"},  // 0.5 * min(113, 150) = 56.5
        {2, 0, 140, true, "0"},       // an empty field counts 0
        {0, 117, 140, true, "2"},
        {1, 117, 140, true, "4"},
        {4, 117, 140, false, ""},
        {-1, 117, 140, false, ""},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a text left by the previous case cannot pass for a result
        // where none is proposed.
        std::string text;
        EXPECT_EQ(TubeSheetForm::ProposedPullOut(c.item, c.tube, c.sheet, text), c.proposes) << c.item;
        EXPECT_EQ(text, c.text) << c.item;
    }
    // Through the fixed form's fields: the tube stress Edit25 empty gives 0.
    Fixed();
    F().UserSelectPage(1);
    // Edit18 is the tube sheet's stress in this form, whereas the U-tube form shows the elastic
    // modulus under that name. With 140 here, Edit25 at 113 gives 0.5 * min(113, 140) = 56.5.
    F().UserType("Edit18", "140");
    F().UserSelectPage(2);
    F().UserPick("RadioGroup5", 2);
    F().UserType("Edit25", "");
    F().UserClick("Button1");
    EXPECT_EQ(C("Edit32").Text(), "0");
    F().UserType("Edit25", "113");
    F().UserClick("Button1");
    EXPECT_EQ(C("Edit32").Text(), "56.5");
}

TEST_F(TubeSheetFormTest, ThePairedFlangesAreComparedOnBoltsThenGasketsForE2Only) {
    ::Flange& a = *pkg.Flange[0];
    ::Flange& b = *pkg.Flange[1];
    // Makes the compared values of both flanges equal again before each case. Bolt size, bolt
    // design temperature and seat shape are not reset, so a change to one of them stays in flange
    // b for the cases after it; a new e2 case that expects 0 has to come before the seat shape
    // case.
    auto same = [&] {
        for (::Flange* f : {&a, &b}) {
            f->BoltCircleDiameter = 1100;
            f->BoltRootDiameter = 20.752f;
            f->BoltCount = 32;
            gbk::SetField(f->BoltMaterialName, "35CrMoA");
            gbk::SetField(f->GasketMaterial, "石棉橡胶板");
            f->GasketThickness = 3;
        }
    };
    // The expected result is 0 when nothing differs or nothing is compared, -1 for bolts and -2
    // for gaskets. The item is the position in RadioGroup2, where 2 is e2. Bolt size text and bolt
    // design temperature may differ without being reported.
    struct Case { const char* what; void (*change)(::Flange&); int item; int expected; };
    const Case cases[] = {
        {"bolt size text", [](::Flange& f) { gbk::SetField(f.BoltSize, "M27"); }, 2, 0},
        {"bolt design temperature", [](::Flange& f) { f.BoltDesignTemperature = 99; }, 2, 0},
        {"bolt count", [](::Flange& f) { f.BoltCount = 28; }, 2, -1},
        {"bolt material", [](::Flange& f) { gbk::SetField(f.BoltMaterialName, "40Cr"); }, 2, -1},
        {"gasket thickness", [](::Flange& f) { f.GasketThickness = 4.5f; }, 2, -2},
        {"seat shape", [](::Flange& f) { f.GasketSeatShape = 2; }, 2, -2},
        {"bolt count under e1", [](::Flange& f) { f.BoltCount = 28; }, 1, 0},
        {"bolt count under e3", [](::Flange& f) { f.BoltCount = 28; }, 3, 0},
    };
    for (const Case& c : cases) {
        same();
        c.change(b);
        EXPECT_EQ(FixedTubeSheetForm::CheckPairedFlanges(pkg, c.item, "管箱法兰", "壳程法兰"), c.expected) << c.what;
    }
    same();
    // With both names found, this difference would give -1 under e2. An empty or unknown name must
    // end the check with 0, since there is no pair to compare.
    b.BoltCount = 28;
    EXPECT_EQ(FixedTubeSheetForm::CheckPairedFlanges(pkg, 2, "", "壳程法兰"), 0);
    EXPECT_EQ(FixedTubeSheetForm::CheckPairedFlanges(pkg, 2, "管箱法兰", "无此法兰"), 0);

    // The shell flange's pick shows the bolt message, and every load of page 1 repeats it.
    Fixed();
    EnterPage1();
    F().UserPick("RadioGroup2", 2);
    // The first pick leaves the pair incomplete and must stay silent. The second completes it, and
    // the count of 28 against 32 left above brings one bolt message; the seat shapes still differ
    // too, but bolts are checked first.
    Pick("ComboBox7", "管箱法兰");
    Pick("ComboBox8", "壳程法兰");
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, "输入数据不合理：请确保配对的管箱法兰和壳程法兰的螺栓数据相同！");
    EXPECT_EQ(desk.messages[0].caption, "数据检查");
    F().UserSelectPage(1);
    F().Activate();  // page 2 active: no check
    F().UserSelectPage(0);
    F().UserFocus("Edit1");
    // One message from the pick and one from coming back to page 1; the activation on page 2 added
    // none. Activating with page 1 open then adds the third.
    EXPECT_EQ(desk.messages.size(), 2u);
    F().Activate();
    EXPECT_EQ(desk.messages.size(), 3u);
}

// ---- The cover pages ----

struct CoverPagesTest : TubeSheetFormTest {
    ::Flange& Shell() { return *pkg.Flange[1]; }
    // Fills the shell flange, opens the fixed form on page 1, chooses e3 and picks that flange.
    // The record is filled before the pick so that the cover pages have its data to show. Material
    // and lip thickness are there to prove that the cover's own values do not overwrite them.
    void E3WithShellFlange() {
        ::Flange& s = Shell();
        gbk::SetField(s.GasketMaterial, "石棉橡胶板");
        s.GasketFactorM = 2;
        s.GasketSeatingStress = 0;
        s.BoltCount = 20;
        gbk::SetField(s.BoltSize, "M24");
        s.BoltDesignTemperature = 0;
        gbk::SetField(s.MaterialName, "16Mn");
        s.LipThickness = 7;
        // The stored facing number is one more than the button's position: 3 appears as item 2 of
        // RadioGroup7. The seat shape matches its button's number directly, so 3 ticks
        // RadioButton3.
        s.FacingForm = 3;
        s.GasketSeatShape = 3;
        s.GasketContactWidth = 12;
        Fixed();
        EnterPage1();
        F().UserPick("RadioGroup2", 3);
        Pick("ComboBox8", "壳程法兰");
    }
};

TEST_F(CoverPagesTest, Page4ShowsTheShellFlangesBoltingAndABoltCountReachesIt) {
    ::TubeSheet& t = T(73);
    // The cover starts with a bolt count and a gasket of its own that differ from the shell
    // flange's. Page 4 must show 20 and "石棉橡胶板", not this 8 and the old gasket.
    t.CoverFlange.BoltCount = 8;
    gbk::SetField(t.CoverFlange.GasketMaterial, "旧垫片");
    E3WithShellFlange();
    F().UserSelectPage(3);
    EXPECT_EQ(C("ComboBox13").Text(), "石棉橡胶板");
    EXPECT_EQ(C("ComboBox13").Items(), std::vector<std::string>{"石棉橡胶板"});
    EXPECT_EQ(C("ComboBox11").Items(), (std::vector<std::string>{"M20", "M24"}));
    EXPECT_EQ(C("Edit65").Text(), "2");
    EXPECT_EQ(C("Edit66").Text(), "0");  // 0 shown for the gasket factors
    EXPECT_EQ(C("Edit61").Text(), "20");
    EXPECT_EQ(C("Edit62").Text(), "0");  // the bolt design temperature is always shown
    // Bolting belongs to both flanges, so this count must reach the cover and the shell flange.
    // The two thicknesses typed next belong to the cover alone.
    F().UserType("Edit61", "24");
    F().UserType("Edit53", "60");
    F().UserType("Edit54", "50");
    // The material kind has to be chosen first, because it fills the list that the next pick is
    // made from. Item 0 loads the plates and is stored as type 1.
    F().UserPick("RadioGroup6", 0);
    EXPECT_EQ(C("ComboBox10").Items().at(0), "Q345R");
    F().UserPick("ComboBox10", 0);
    F().UserClick("CheckBox5");
    EXPECT_TRUE(C("Edit47").Visible());
    F().UserType("Edit47", "100");
    F().UserType("ComboBox11", "M20");  // the root diameter from the bolt list
    EXPECT_EQ(C("Edit60").Text(), "17.294");
    // Leaving page 4 stores the cover, copies the shared bolting to the shell flange and loads
    // page 5.
    F().UserSelectPage(4);
    EXPECT_EQ(+Shell().BoltCount, 24);
    EXPECT_EQ(gbk::GetField(Shell().BoltSize), "M20");
    EXPECT_EQ(+Shell().BoltRootDiameter, 17.294f);
    // The cover's own data stay with the cover.
    EXPECT_EQ(gbk::GetField(Shell().MaterialName), "16Mn");
    EXPECT_EQ(+Shell().LipThickness, 7.0f);
    // Flange 2 was not touched in this test, so it stands for an unset record: the shell flange
    // must still have the initial values, not the cover's 50 and 1.
    EXPECT_EQ(+Shell().EffectiveThickness, +pkg.Flange[2]->EffectiveThickness);
    EXPECT_EQ(+Shell().IsStandardFlange, +pkg.Flange[2]->IsStandardFlange);
    EXPECT_EQ(+t.CoverFlange.LipThickness, 60.0f);
    EXPECT_EQ(+t.CoverFlange.EffectiveThickness, 50.0f);
    EXPECT_EQ(+t.CoverFlange.MaterialType, 1);
    EXPECT_EQ(gbk::GetField(t.CoverFlange.MaterialName), "Q345R");
    EXPECT_EQ(+t.CoverFlange.LipDiameter, 100.0f);
    EXPECT_EQ(+t.CoverFlange.IsStandardFlange, 1);
    EXPECT_EQ(+t.CoverFlange.BoltCount, 24);
    // Page 5 took the shell flange's contact set: 榫槽面, shape 3.
    EXPECT_EQ(C("RadioGroup7").ItemIndex(), 2);
    EXPECT_TRUE(C("RadioButton3").Checked());
    EXPECT_EQ(C("Edit70").Text(), "12");
}

TEST_F(CoverPagesTest, WithoutAShellFlangeNoFlangeChanges) {
    Fixed();
    EnterPage1();
    F().UserPick("RadioGroup2", 3);
    // Taken after e3 is chosen but with no shell flange picked. The copy from the cover then has
    // no target, and the typed values must end up in the tube sheet's cover record alone.
    const std::vector<char> flanges = Bytes(pkg.Flange, FlangeCapacity);
    F().UserSelectPage(3);
    F().UserType("Edit61", "24");
    F().UserType("ComboBox13", "石棉橡胶板");
    EXPECT_EQ(C("Edit67").Text(), "800");
    F().UserSelectPage(4);
    F().UserPick("RadioGroup7", 0);
    F().UserType("Edit68", "1000");
    // Going back to page 4 stores page 5, so both cover pages have been stored when the flanges
    // are compared.
    F().UserSelectPage(3);
    EXPECT_EQ(Bytes(pkg.Flange, FlangeCapacity), flanges);
    EXPECT_EQ(+T(73).CoverFlange.BoltCount, 24);
    EXPECT_EQ(+T(73).CoverFlange.GasketInnerDiameter, 1000.0f);
    EXPECT_EQ(+T(73).CoverFlange.FacingForm, 1);
}

TEST_F(CoverPagesTest, TheFacingAndShapeRulesShowTheirFields) {
    // Captions are compared exactly, including the leading spaces that align the text on the form.
    // The captions for the facings use full-width brackets around mm and those for the shapes
    // further down use plain ones.
    const char* const ContactD1 = "垫片与密封面接触内径D1（mm）：";
    const char* const IndentedD1 = "            垫片内径D1（mm）：";
    E3WithShellFlange();
    F().UserSelectPage(4);
    // Item 3 hides the dimensions and offers the shape buttons instead, because there the shape
    // decides which dimensions are needed. The other facings show their fields at once and must
    // leave no shape ticked.
    struct Facing { int item; bool d, width, thickness, shapes; const char* d1; };
    const Facing facings[] = {
        {0, true, false, false, false, ContactD1},
        {1, true, false, false, false, ContactD1},
        {2, true, true, true, false, IndentedD1},
        {3, false, false, false, true, nullptr},
    };
    for (const Facing& c : facings) {
        F().UserPick("RadioGroup7", c.item);
        EXPECT_EQ(C("Edit68").Visible(), c.d) << c.item;
        EXPECT_EQ(C("Edit69").Visible(), c.d) << c.item;
        EXPECT_EQ(C("Edit70").Visible(), c.width) << c.item;
        EXPECT_EQ(C("Edit71").Visible(), c.thickness) << c.item;
        EXPECT_EQ(C("RadioButton1").Visible(), c.shapes) << c.item;
        EXPECT_EQ(C("Image5").Visible(), c.shapes) << c.item;
        if (c.d1) {
            EXPECT_EQ(C("Label72").Caption(), c.d1);
        }
        if (c.item < 3) {
            EXPECT_FALSE(C("RadioButton3").Checked());
        }
    }
    // The facing is still item 3 from the loop above, so the shape buttons are available. Shape 2
    // needs both width and thickness, 3 and 7 the width alone, and the others neither; the
    // diameters show for all seven.
    struct Shape { int shape; bool width, thickness; bool contactLabels; };
    const Shape shapes[] = {{1, false, false, true}, {2, true, true, false}, {3, true, false, false},
                            {4, false, false, false}, {5, false, false, false}, {6, false, false, false},
                            {7, true, false, true}};
    for (const Shape& s : shapes) {
        F().UserClick("RadioButton" + std::to_string(s.shape));
        EXPECT_TRUE(C("Edit68").Visible()) << s.shape;
        EXPECT_EQ(C("Edit70").Visible(), s.width) << s.shape;
        EXPECT_EQ(C("Edit71").Visible(), s.thickness) << s.shape;
        EXPECT_EQ(C("Label72").Caption(), s.contactLabels ? "垫片与密封面接触内径D1(mm)：" : "            垫片内径D1(mm)：")
            << s.shape;
    }
    // "平面" unticks every shape; the stored shape (3, loaded) stays.
    F().UserPick("RadioGroup7", 0);
    F().UserSelectPage(3);
    // Shape 7 was the last one clicked, yet 3 is kept: with no button ticked, the store leaves the
    // shape alone and writes only the facing, which goes from 3 to 1. The shell flange receives
    // the same pair.
    EXPECT_EQ(+T(73).CoverFlange.GasketSeatShape, 3);
    EXPECT_EQ(+Shell().GasketSeatShape, 3);
    EXPECT_EQ(+Shell().FacingForm, 1);
}

// ---- Lookups ----

TEST_F(TubeSheetFormTest, TheLookupsUseTheGreaterTemperatureAndTheirTriggers) {
    materials.Add(0, 1, "Q345R", 200, 170, 345, 190000);
    materials.Add(0, 1, "Q345R", 20, 189);
    UTube();
    EnterPage1();
    F().UserType("Edit2", "150");
    F().UserType("Edit4", "200");
    F().UserSelectPage(1);
    F().UserPick("RadioGroup3", 0);
    // Choosing the temperatures and the material kind may already have caused lookups, so the
    // record is emptied to count those of the pick alone.
    materials.calls.clear();
    F().UserPick("ComboBox1", 0);
    ASSERT_EQ(materials.calls.size(), 2u);  // row 1 answered at once: T = max(150, 200) = 200, then 20
    EXPECT_EQ(materials.calls[0].temperature, 200.0f);
    EXPECT_EQ(materials.calls[0].row, 1);
    EXPECT_EQ(materials.calls[1].temperature, 20.0f);
    EXPECT_EQ(C("Edit17").Text(), "170");
    EXPECT_EQ(C("Edit37").Text(), "189");
    EXPECT_EQ(C("Edit18").Text(), "190000");

    // Type b: one try per temperature, row 0.
    F().UserSelectPage(0);
    // The connection type also selects the table row: the first lookup above asked for row 1, type
    // b asks for row 0.
    F().UserPick("RadioGroup2", 1);
    F().UserSelectPage(1);
    materials.calls.clear();
    // A failed first lookup must end the sequence, so no call at 20 follows. Once the row answers
    // again, the same pick makes both calls.
    materials.failingRows = {0};
    F().UserPick("ComboBox1", 0);
    ASSERT_EQ(materials.calls.size(), 1u);  // ends at its failure
    EXPECT_EQ(materials.calls[0].row, 0);
    materials.failingRows.clear();
    materials.calls.clear();
    F().UserPick("ComboBox1", 0);
    ASSERT_EQ(materials.calls.size(), 2u);
    EXPECT_EQ(materials.calls[1].row, 0);

    // The fixed form: leaving the tube metal temperature makes four calls.
    Fixed();
    F().UserSelectPage(2);
    F().UserType("ComboBox2", "20");
    F().UserType("Edit6", "80");
    materials.Add(0, 2, "20", 0, 130, 245, 200000);  // page 1 empty: T = max(0, 0)
    materials.Add(0, 12, "20", 0, 245);
    materials.Add(0, 2, "20", 20, 130);
    materials.Add(0, 2, "20", 80, 0, 0, 198000, 0.0000112f);
    // Cleared after the typing, so the count covers what leaving Edit6 sets off. Moving the focus
    // to another field is what triggers it.
    materials.calls.clear();
    F().UserFocus("Edit24");
    ASSERT_EQ(materials.calls.size(), 4u);
    // The last of the four calls uses the tube's metal temperature, 80, and supplies the modulus
    // 198000 and the coefficient 0.0000112, shown as 1.120E-05.
    EXPECT_EQ(materials.calls[3].temperature, 80.0f);
    EXPECT_EQ(C("Edit35").Text(), "198000");
    EXPECT_EQ(C("Edit36").Text(), "1.120E-05");
}
