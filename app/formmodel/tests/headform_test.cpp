// The head form: its list of heads, the page frame, the kind, cover and field rules, the page
// binding with the head, cylinder and flange records, and the lookups it runs, driven through
// the form model on fixture services.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "binding.h"
#include "fakeservices.h"
#include "gbktext.h"
#include "headform.h"
#include "materiallookups.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace {

struct HeadFormTest : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desk;
    DataPackage pkg;
    fakes::TableMaterials materials;
    fakes::TableRings rings;
    fakes::TableGaskets gaskets;
    std::unique_ptr<HeadForm> form;

    HeadFormTest() {
        HeadFormPrimed = false;
        inst.Write("data/plateA.txt", "Q245R\nQ345R\n");
        inst.Write("data/forgeA.txt", "16Mn\n");
        inst.Write("data/tubeA.txt", "20\n");
        inst.Write("data/material", "Q245R Q345R GB150PLATE\n");
        inst.Write("data/FORGEM", "16MnII\n");
        inst.Write("data/BOLTM", "35CrMoA\n");
        inst.Write("data/rdboltA.txt", "M20 17.294\nM24 20.752\n");
        inst.Write("data/stiffen.typ", "扁钢 T形钢 等边角钢 反置等边角钢 不等边角钢 反置不等边角钢 槽钢 工字钢\n");
        // Cylinders: 0 "筒体" of a vessel, 1 "管箱筒体" of an exchanger's channel, 2 "筒体2" of a vessel.
        Cylinder(0, "筒体", 1);
        Cylinder(1, "管箱筒体", 2);
        Cylinder(2, "筒体2", 1);
        // Flanges: 0 of a vessel, 1 of a channel, 2 of a shell (never offered).
        Flange(0, "法兰A", 1);
        Flange(1, "法兰B", 2);
        Flange(2, "法兰C", 3);
        gaskets.records = {{"石棉橡胶板", {"2.00", "11", "800"}}, {"金属包垫", {"3.75", "52.4", "0"}}};
        materials.Add(0, 1, "Q345R", 100, 189, 345, 197000);
        materials.Add(0, 11, "Q345R", 100, 315);
        materials.Add(0, 1, "Q345R", 20, 189);
    }
    void Cylinder(int i, const char* name, int property) {
        gbk::SetField(pkg.Cylinder[i]->Name, name);
        pkg.Cylinder[i]->Property = property;
    }
    void Flange(int i, const char* name, int property) {
        gbk::SetField(pkg.Flange[i]->Name, name);
        pkg.Flange[i]->Property = property;
    }
    HeadForm& Open() {
        HeadForm::Services s;
        s.materials = &materials;
        s.rings = &rings;
        s.gaskets = &gaskets;
        form = std::make_unique<HeadForm>(pkg, s);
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
    std::vector<int> Tabs() {
        std::vector<int> v;
        for (int p = 0; p < HeadPageCount; ++p)
            if (F().TabVisible(p)) v.push_back(p);
        return v;
    }
    // A head on cylinder "筒体" (property 1), its page 1 shown, of the kind given.
    void VesselHead(int kindItem, const char* cylinder = "筒体", int property = 0) {
        F().UserPick("RadioGroup17", property);
        auto& items = C("ComboBox19").Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == cylinder) F().UserPick("ComboBox19", static_cast<int>(i));
        F().UserSelectPage(HeadDataPage);
        if (kindItem >= 0) F().UserPick("RadioGroup1", kindItem);
    }
    Head& H(int i = 0) { return *pkg.Head[i]; }
    std::vector<std::string> Texts() {
        std::vector<std::string> v;
        for (auto& m : desk.messages) v.push_back(m.text);
        return v;
    }
};

}  // namespace

// ---- The frame ----

TEST_F(HeadFormTest, AProjectWithoutHeadsShowsHeadOneAndAPickCreatesIt) {
    Open();
    EXPECT_EQ(F().caption, "封头");
    EXPECT_EQ(Rows(), std::vector<std::string>{"封头1"});
    EXPECT_EQ(C("Edit97").Text(), "封头1");
    EXPECT_EQ(Tabs(), std::vector<int>{0});
    EXPECT_EQ(F().PageAt(SegmentPage).name, "TabSheet17");
    EXPECT_EQ(F().PageAt(ConeRing2Page).caption, "锥壳上加强圈<2>数据");

    F().UserPick("RadioGroup17", 0);  // property 1 lists the vessel cylinders
    EXPECT_EQ(C("ComboBox19").Items(), (std::vector<std::string>{"筒体", "筒体2"}));
    F().UserPick("ComboBox19", 1);
    EXPECT_EQ(C("Edit98").Text(), "2");
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 1}));
    EXPECT_EQ(C("ListBox1").ListItems()[0].subItems, std::vector<std::string>{"一般容器封头"});
    EXPECT_TRUE(IsEmptySlotName(H().Name));
    F().UserSelectPage(HeadDataPage);  // showing page 1 stores page 0: head 0 comes into being
    EXPECT_EQ(gbk::GetField(H().Name), "封头1");
    EXPECT_EQ(+H().Property, 1);
    EXPECT_EQ(gbk::GetField(H().CylinderName), "筒体2");
    EXPECT_EQ(+H().CylinderIndex, 2);
    EXPECT_EQ(C("Edit155").Text(), "封头1(一般容器封头)");
}

TEST_F(HeadFormTest, AddNeedsAPropertyAndStopsAtTen) {
    Open();
    F().UserClick("Button1");
    EXPECT_EQ(Texts(), std::vector<std::string>{"请选择最后一个封头的属性。"});
    EXPECT_EQ(Rows().size(), 1u);
    for (int i = 0; i < 10; ++i) {
        F().UserSelectPage(HeadNamePage);
        F().UserPick("RadioGroup17", 0);
        F().UserClick("Button1");
    }
    EXPECT_EQ(+pkg.UsedHeadCount(), 10);
    EXPECT_EQ(Rows().back(), "封头10");  // the counter names the heads 2 to 10
    EXPECT_EQ(desk.messages.back().text, "封头数量已达最大值10，不能再增加。");
    EXPECT_EQ(desk.messages.back().buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(Rows().size(), 10u);
}

TEST_F(HeadFormTest, AddStartsFromTheDefaultsAndDeleteMovesTheHeadsDown) {
    for (int i = 0; i < 10; ++i) {
        gbk::SetField(pkg.Head[i]->Name, "H" + std::to_string(i));
        pkg.Head[i]->Property = 1;
        pkg.Head[i]->NominalThickness = static_cast<float>(i + 1);
    }
    Open();
    C("ListBox1").SetSelected(0);
    F().UserClick("Button2");  // head 0 of 10
    EXPECT_EQ(+pkg.UsedHeadCount(), 9);
    EXPECT_EQ(gbk::GetField(H(0).Name), "H1");
    EXPECT_FLOAT_EQ(+H(0).NominalThickness, 2);
    EXPECT_FLOAT_EQ(+H(8).NominalThickness, 10);
    EXPECT_TRUE(IsEmptySlotName(H(9).Name));
    EXPECT_EQ(Rows().size(), 9u);
    EXPECT_EQ(form->CurrentHeadIndex(), 0);

    F().UserSelectPage(HeadNamePage);
    F().UserClick("Button1");  // into slot 9, which held a copy of the last head
    EXPECT_EQ(gbk::GetField(H(9).Name), "封头1");  // no head bears it
    EXPECT_FLOAT_EQ(+H(9).NominalThickness, 0);
    EXPECT_EQ(+H(9).ConeSegmentCount, 1);
    EXPECT_FLOAT_EQ(+H(9).ConeSegmentPoissonRatio[3], 0.3f);
}

// "删除" asks with the head's name; Cancel keeps it.
TEST_F(HeadFormTest, DeleteAsksFirstAndCancelKeepsTheHead) {
    gbk::SetField(pkg.Head[0]->Name, "上封头");
    pkg.Head[0]->Property = 1;
    pkg.Head[0]->NominalThickness = 12;
    Open();
    C("ListBox1").SetSelected(0);
    desk.messages.clear();
    desk.answers = {platform::Answer::Cancel};
    F().UserClick("Button2");
    EXPECT_EQ(Texts(), std::vector<std::string>{"确定删除封头“上封头”？"});
    EXPECT_EQ(+pkg.UsedHeadCount(), 1);
    EXPECT_FLOAT_EQ(+H(0).NominalThickness, 12);
}

// The question names the nozzles on the head, by their shell name (a cylinder's nozzle of the
// same shell name is not on it).
TEST_F(HeadFormTest, DeleteQuestionNamesTheNozzlesOnTheHead) {
    gbk::SetField(pkg.Head[0]->Name, "上封头");
    pkg.Head[0]->Property = 1;
    for (int k : {0, 1, 2}) {
        gbk::SetField(pkg.Nozzle[k]->Name, "N" + std::to_string(k + 1));
        pkg.Nozzle[k]->Location = k == 1 ? 1 : 2;
        gbk::SetField(pkg.Nozzle[k]->ShellName, "上封头");
    }
    Open();
    C("ListBox1").SetSelected(0);
    desk.messages.clear();
    desk.answers = {platform::Answer::Cancel};
    F().UserClick("Button2");
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "接管N1、接管N3 使用封头“上封头”，删除后这些部件须重新选择封头。\n确定删除封头“上封头”？"});
}

// A bolted flat cover whose type was chosen before its flange was made: the cover page offers
// the flange when it is shown again, and activating the form keeps the paired flange's name.
// The cylinder list offers a cylinder renamed meanwhile.
TEST_F(HeadFormTest, ListsOfferTheRecordsAsTheyAreWhenTheirPageIsShown) {
    for (int i : {0, 1}) gbk::SetField(pkg.Flange[i]->Name, "$$$");
    pkg.Flange[2]->Property = 0;
    gbk::SetField(pkg.Flange[2]->Name, "$$$");
    Open();
    VesselHead(4);  // flat cover
    F().UserSelectPage(CoverTypePage);
    F().UserPick("RadioGroup6", 0);  // bolted
    EXPECT_TRUE(C("ComboBox20").Items().empty());
    F().Deactivate();

    Flange(0, "盖法兰", 1);
    gbk::SetField(pkg.Cylinder[0]->Name, "E筒体");
    pkg.ReferencesAfterCylinderRename(0, "筒体");
    form->StoreHeadPage(HeadNamePage);  // still showing "筒体", as the inputs are collected
    EXPECT_EQ(pkg.MatchingCylinderIndex(H().CylinderName, H().CylinderIndex), 0);
    F().Activate();
    F().UserSelectPage(HeadNamePage);
    EXPECT_EQ(C("ComboBox19").Items(), (std::vector<std::string>{"E筒体", "筒体2"}));
    EXPECT_EQ(C("ComboBox19").Text(), "E筒体");
    F().UserSelectPage(CoverTypePage);
    EXPECT_EQ(C("ComboBox20").Items(), std::vector<std::string>{"盖法兰"});
    F().UserPick("ComboBox20", 0);
    F().Deactivate();
    EXPECT_EQ(gbk::GetField(H().FlangeName), "盖法兰");
    F().Activate();
    EXPECT_EQ(C("ComboBox20").Text(), "盖法兰");
    F().Deactivate();
    EXPECT_EQ(pkg.MatchingFlangeIndex(H().FlangeName, H().FlangeIndex), 0);
    EXPECT_EQ(pkg.MatchingCylinderIndex(H().CylinderName, H().CylinderIndex), 0);
}

// Selecting a head of no kind after a cone shows the head's own labels and pages, not the
// cone's, and tells the view that another entry came up (its pages are shown from the top).
TEST_F(HeadFormTest, SelectingAnotherHeadShowsItsOwnKindsLabels) {
    for (int i : {0, 1}) {
        gbk::SetField(pkg.Head[i]->Name, i == 0 ? "锥壳" : "新封头");
        pkg.Head[i]->Property = 1;
        gbk::SetField(pkg.Head[i]->CylinderName, "筒体");
        pkg.Head[i]->CylinderIndex = 0;
    }
    pkg.Head[0]->Kind = 6;
    pkg.Head[1]->Kind = 0;
    Open();
    F().UserSelectPage(HeadDataPage);
    ASSERT_EQ(C("Label3").Caption(), "    锥壳大端内直径（mm）：");
    ASSERT_TRUE(F().TabVisible(ConePage));
    const unsigned long shown = F().EntryShownCount();
    F().UserSelectPage(HeadNamePage);
    F().UserPick("ListBox1", 1);
    EXPECT_EQ(C("RadioGroup1").ItemIndex(), -1);
    EXPECT_EQ(C("Label3").Caption(), "        封头内直径（mm）：");
    EXPECT_FALSE(F().TabVisible(ConePage));
    EXPECT_FALSE(F().TabVisible(SegmentPage));
    EXPECT_TRUE(C("Edit4").Visible());
    EXPECT_EQ(F().EntryShownCount(), shown + 1);
}

TEST_F(HeadFormTest, AnEmptyNameOrTheFreeMarkIsRefused) {
    Open();
    VesselHead(1);
    F().UserSelectPage(HeadNamePage);
    for (const char* bad : {"", "$$$"}) {
        F().UserType("Edit97", bad);
        F().UserSelectPage(HeadDataPage);
        F().UserSelectPage(HeadNamePage);
        EXPECT_EQ(gbk::GetField(H().Name), "封头1") << bad;
        EXPECT_EQ(desk.messages.back().text, "封头名称不能为空，也不能为“$$$”。");
    }
    EXPECT_EQ(Rows(), std::vector<std::string>{"封头1"});
}

TEST_F(HeadFormTest, AChannelHeadDisablesTheCapAndConeKindsAndShowsThePartitionBox) {
    Open();
    F().UserPick("RadioGroup17", 0);
    F().UserPick("ComboBox19", 0);
    F().UserSelectPage(HeadDataPage);
    F().UserPick("RadioGroup1", 6);  // a cone
    F().UserSelectPage(HeadNamePage);
    F().UserPick("RadioGroup17", 1);
    for (int item = 0; item < 10; ++item)
        EXPECT_EQ(C("RadioGroup1").ItemEnabled(item), item != 3 && item < 5) << item;
    EXPECT_EQ(C("RadioGroup1").ItemIndex(), -1);
    EXPECT_EQ(C("ComboBox19").Items(), std::vector<std::string>{"管箱筒体"});
    F().UserPick("ComboBox19", 0);
    EXPECT_TRUE(C("CheckBox13").Visible());
    F().UserSelectPage(HeadDataPage);
    F().UserPick("RadioGroup1", 1);
    F().UserPick("RadioGroup1", 3);  // a disabled item cannot be picked
    EXPECT_EQ(C("RadioGroup1").ItemIndex(), 1);
    F().UserSelectPage(HeadNamePage);
    F().UserPick("RadioGroup17", 0);
    for (int item = 0; item < 10; ++item) EXPECT_TRUE(C("RadioGroup1").ItemEnabled(item)) << item;
    F().UserPick("ComboBox19", 0);
    EXPECT_FALSE(C("CheckBox13").Visible());
    EXPECT_FALSE(C("CheckBox13").Checked());
}

// A cylinder renamed after the pick, and a cover without a paired flange: nothing is written
// into any cylinder, general or flange record, and the missing name is named.
TEST_F(HeadFormTest, ARenamedCylinderOrAnUnpairedCoverGetsNoWrite) {
    Open();
    VesselHead(4);  // a flat cover on "筒体"
    F().UserType("Edit1", "1.6");
    F().UserSelectPage(CoverTypePage);
    F().UserPick("RadioGroup6", 6);  // type 7: no paired flange
    F().UserType("Edit95", "5000");
    F().UserSelectPage(CoverShellPage);
    EXPECT_FLOAT_EQ(+pkg.General[0]->DesignPressure, 1.6f);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(+pkg.Flange[i]->AxialForce, 0) << i;
    F().UserType("Edit25", "14");
    F().UserSelectPage(HeadDataPage);
    EXPECT_FLOAT_EQ(+pkg.Cylinder[0]->NominalThickness, 14);

    gbk::SetField(pkg.Cylinder[0]->Name, "改名筒体");
    desk.messages.clear();
    F().Activate();
    EXPECT_EQ(C("Edit1").Text(), "");
    ASSERT_FALSE(desk.messages.empty());
    EXPECT_NE(desk.messages[0].text.find("“筒体”"), std::string::npos) << desk.messages[0].text;
    F().UserType("Edit1", "2.5");
    F().UserSelectPage(CoverShellPage);
    F().UserType("Edit25", "20");
    F().UserSelectPage(HeadDataPage);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(+pkg.General[i]->DesignPressure, i == 0 ? 1.6f : 0) << i;
        EXPECT_FLOAT_EQ(+pkg.Cylinder[i]->NominalThickness, i == 0 ? 14 : 0) << i;
    }
}

TEST_F(HeadFormTest, ABoltedCoverReachesItsFlangeOnPagesThreeFiveAndSix) {
    Open();
    VesselHead(4);
    F().UserSelectPage(CoverTypePage);
    F().UserPick("RadioGroup6", 0);
    EXPECT_EQ(C("ComboBox20").Items(), std::vector<std::string>{"法兰A"});  // property 1 only
    F().UserPick("ComboBox20", 0);
    EXPECT_EQ(C("Edit99").Text(), "0");
    F().UserType("Edit95", "-5000");
    F().UserType("Edit96", "1e6");
    F().UserSelectPage(BoltGasketPage);  // page 3 stored on leaving
    EXPECT_EQ(+H().FlangeIndex, 0);
    EXPECT_FLOAT_EQ(+pkg.Flange[0]->AxialForce, -5000);
    EXPECT_FLOAT_EQ(+pkg.Flange[0]->BendingMoment, 1e6f);
    EXPECT_EQ(C("ComboBox4").Items(), (std::vector<std::string>{"石棉橡胶板", "金属包垫"}));
    EXPECT_EQ(C("ComboBox5").Items(), (std::vector<std::string>{"M20", "M24"}));
    F().UserPick("ComboBox4", 1);
    EXPECT_EQ(C("Edit32").Text(), "3.75");  // m
    EXPECT_EQ(C("Edit33").Text(), "52.4");  // y
    EXPECT_EQ(C("Edit86").Text(), "0");
    F().UserPick("ComboBox5", 1);
    EXPECT_EQ(C("Edit34").Text(), "20.752");
    F().UserType("ComboBox5", "M99");  // not in the list: the root diameter stays
    EXPECT_EQ(C("Edit34").Text(), "20.752");
    F().UserPick("RadioGroup9", 3);  // "其他": page 6
    EXPECT_TRUE(F().TabVisible(SeatShapePage));
    F().UserSelectPage(SeatShapePage);
    EXPECT_EQ(+pkg.Flange[0]->FacingForm, 4);
    EXPECT_FLOAT_EQ(+pkg.Flange[0]->GasketFactorM, 3.75f);
    F().UserClick("RadioButton2");
    F().UserType("Edit39", "500");
    F().UserSelectPage(CoverTypePage);
    EXPECT_EQ(+pkg.Flange[0]->GasketSeatShape, 2);
    EXPECT_FLOAT_EQ(+pkg.Flange[0]->GasketInnerDiameter, 500);
    EXPECT_EQ(C("Edit95").Text(), "-5000");
}

// ---- The binding ----

// Every edit of every page typed, stored, the controls reset and the page loaded again: each
// edit shows what was typed (the read-out fields of the lookups excepted: they show the tables).
TEST_F(HeadFormTest, EveryPageStoresAndLoadsBack) {
    Open();
    VesselHead(8);  // a cone: pages 8 and 9
    std::vector<std::string> readOuts;
    for (const formmodel::MaterialLookupRow& r : formmodel::MaterialLookupTable())
        if (std::string(r.form) == "TForm2") readOuts.insert(readOuts.end(), r.cleared.begin(), r.cleared.end());
    auto isReadOut = [&](const std::string& n) {
        return std::find(readOuts.begin(), readOuts.end(), n) != readOuts.end();
    };
    F().UserPick("RadioGroup6", -1);
    // The flange paired for pages 3, 5 and 6.
    C("ComboBox20").SetText("法兰A");
    C("Edit99").SetText("0");
    for (int page = 0; page < HeadPageCount; ++page) {
        if (page == HeadNamePage) continue;
        SCOPED_TRACE(page);
        std::vector<std::pair<std::string, std::string>> typed;
        int k = 0;
        for (formmodel::Control* c : F().Controls()) {
            if (c->Page() != page || c->GetKind() != formmodel::Kind::Edit || c->readOnly) continue;
            const std::string& n = c->Name();
            if (n == "Edit1" || n == "Edit98" || n == "Edit99" || isReadOut(n)) continue;
            std::string text = std::to_string(++k + 10) + ".25";
            if (n == "Edit35" || n == "Edit44" || n == "Edit157") text = std::to_string(k + 10);  // whole numbers
            c->SetText(text);
            typed.push_back({n, text});
        }
        form->StoreHeadPage(page);
        for (auto& t : typed) C(t.first).SetText("");
        form->LoadHeadPage(page);
        for (auto& t : typed) EXPECT_EQ(C(t.first).Text(), t.second) << t.first;
    }
}

TEST_F(HeadFormTest, NumbersAreStoredAndShownAsTheirCodesSay) {
    pkg.Cylinder[0]->MaterialStandard = 1;  // GB/T 150.2
    pkg.General[0]->DesignTemperature = 0;
    Open();
    VesselHead(1);
    EXPECT_EQ(+H().MaterialStandard, 1);
    EXPECT_EQ(C("RadioGroup22").ItemIndex(), 1);
    EXPECT_EQ(C("Edit2").Text(), "0");  // a temperature 0 shows
    EXPECT_EQ(C("Edit3").Text(), "");   // a diameter 0 does not
    F().UserType("Edit1", "-0.1");
    F().UserType("Edit5", "1e3");
    F().UserSelectPage(HeadNamePage);
    EXPECT_FLOAT_EQ(+pkg.General[0]->DesignPressure, -0.1f);
    EXPECT_FLOAT_EQ(+H().NominalThickness, 1000);
    F().UserSelectPage(HeadDataPage);
    EXPECT_EQ(C("Edit1").Text(), "-0.1");
    EXPECT_EQ(C("Edit5").Text(), "1000");

    // The material type: 3 and 2 show as "锻件", which stores 3.
    for (int stored : {3, 2}) {
        H().MaterialType = stored;
        form->LoadHeadPage(HeadDataPage);
        EXPECT_EQ(C("RadioGroup3").ChosenItem(), "锻件") << stored;
        form->StoreHeadPage(HeadDataPage);
        EXPECT_EQ(+H().MaterialType, 3) << stored;
    }

    // Central ring height keeps the integer part; δf shows the single value as a double.
    C("Edit157").SetText("12.7");
    form->StoreHeadPage(RibbedCoverPage);
    EXPECT_FLOAT_EQ(+H().CentralRingHeight, 12);
    H().FlatCoverStraightThickness = 12.3f;
    form->LoadHeadPage(CoverTypePage);
    EXPECT_EQ(C("Edit158").Text(), "12.3000001907349");

    // Gasket m and y of 0 show as 0; the bolt temperature 0 too.
    gbk::SetField(H().FlangeName, "法兰A");
    H().FlangeIndex = 0;
    form->LoadHeadPage(BoltGasketPage);
    EXPECT_EQ(C("Edit32").Text(), "0");
    EXPECT_EQ(C("Edit33").Text(), "0");
    EXPECT_EQ(C("Edit89").Text(), "0");
    EXPECT_EQ(C("Edit29").Text(), "");

    // A compression at the cone's large end comes back with its sign.
    C("Edit61").SetText("-5000");
    form->StoreHeadPage(ConePage);
    C("Edit61").SetText("");
    form->LoadHeadPage(ConePage);
    EXPECT_EQ(C("Edit61").Text(), "-5000");
}

// Design pressure 0: the store counts it with the external side (one segment, the ring data),
// the load with the internal side (the rings box cleared, the stored count shown).
TEST_F(HeadFormTest, ZeroPressureStoresOneSegmentWithTheRingData) {
    Open();
    VesselHead(5);
    C("Edit1").SetText("0");
    H().ConeSegmentCount = 3;
    C("RadioGroup21").SetItemIndex(2);
    C("CheckBox10").SetChecked(true);
    C("RadioGroup20").SetItemIndex(1);
    form->StoreHeadPage(SegmentPage);
    EXPECT_EQ(+H().ConeSegmentCount, 1);
    EXPECT_EQ(+H().ConeHasRings, 1);
    EXPECT_EQ(+H().ConeRingCount, 2);
    form->LoadHeadPage(SegmentPage);
    EXPECT_FALSE(C("CheckBox10").Checked());
    EXPECT_EQ(C("RadioGroup20").ItemIndex(), -1);
    EXPECT_EQ(C("RadioGroup21").ItemIndex(), 0);
    EXPECT_FALSE(C("GroupBox3").Visible());  // one segment shown

    C("Edit1").SetText("1");
    C("RadioGroup21").SetItemIndex(1);
    form->StoreHeadPage(SegmentPage);
    EXPECT_EQ(+H().ConeSegmentCount, 2);
    EXPECT_EQ(+H().ConeHasRings, 0);
    EXPECT_EQ(+H().ConeRingCount, 0);
}

// ---- Kind, type and field rules ----

// Each kind on a cylinder of internal pressure: the tabs and the fields of page 1 it shows.
TEST_F(HeadFormTest, TheKindTable) {
    pkg.General[0]->DesignPressure = 1;
    Open();
    VesselHead(-1);
    struct Row { int item; std::vector<int> tabs; std::vector<const char*> shown, hidden; const char* diameter; };
    const Row rows[] = {
        {0, {0, 1}, {"Edit15", "CheckBox3", "Edit5"}, {"Edit14", "Edit16", "Edit17", "CheckBox2"}, "        封头内直径（mm）："},
        {1, {0, 1}, {"Edit14", "Edit16", "CheckBox2"}, {"Edit15", "Edit17", "CheckBox3"}, "        封头内直径（mm）："},
        {2, {0, 1}, {"Edit15", "Edit16", "Edit17", "CheckBox2"}, {"Edit14", "CheckBox3"}, "        封头内直径（mm）："},
        {3, {0, 1, 2}, {"Edit15", "Edit16", "Edit17", "CheckBox2"}, {"Edit14"}, "        封头内直径（mm）："},
        {4, {0, 1, 3}, {"Edit5", "ComboBox1"}, {"Edit14", "Edit15", "CheckBox2", "CheckBox3"}, "平盖相连圆筒内直径（mm）："},
        {5, {0, 1, 8, 9}, {"CheckBox3"}, {"Edit4", "Edit5", "RadioGroup3", "ComboBox1", "Edit9", "Edit13"},
         "    锥壳大端内直径（mm）："},
        {9, {0, 1, 8, 9}, {"CheckBox3"}, {"Edit5", "ComboBox1"}, "    锥壳大端内直径（mm）："},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        F().UserPick("RadioGroup1", r.item);
        EXPECT_EQ(Tabs(), r.tabs);
        for (const char* n : r.shown) EXPECT_TRUE(C(n).Visible()) << n;
        for (const char* n : r.hidden) EXPECT_FALSE(C(n).Visible()) << n;
        EXPECT_EQ(C("Label3").Caption(), r.diameter);
        EXPECT_EQ(C("Edit3").Enabled(), r.item != 0);
    }
    // The hemisphere's extra loads: page 16 with φ, whatever the pressure sign.
    F().UserPick("RadioGroup1", 0);
    F().UserClick("CheckBox3");
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 16}));
    EXPECT_TRUE(C("Edit83").Visible());
    EXPECT_FALSE(C("Edit90").Visible());
}

// The cone table, and the external-pressure pages a cone shows when its cylinder's stored
// pressure is negative.
TEST_F(HeadFormTest, TheConeTable) {
    Open();
    VesselHead(-1);
    struct Row { int kind; bool angle2, large, small, largeForce, smallForce; const char* angle; };
    const Row rows[] = {
        {6, false, false, false, true, true, "半锥角（°）："},  {7, false, true, false, true, false, "半锥角（°）："},
        {8, false, false, true, false, true, "半锥角（°）："},  {9, false, true, true, false, false, "半锥角（°）："},
        {10, true, false, false, false, false, "半锥角1（°）："},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        F().UserPick("RadioGroup1", r.kind - 1);
        EXPECT_EQ(C("Edit49").Visible(), r.angle2);
        EXPECT_EQ(C("Edit55").Visible(), r.large);
        EXPECT_EQ(C("Edit153").Visible(), r.large);
        EXPECT_EQ(C("Edit56").Visible(), r.small);
        EXPECT_EQ(C("Edit154").Visible(), r.small);
        EXPECT_EQ(C("Edit61").Visible(), r.largeForce);
        EXPECT_EQ(C("Edit62").Visible(), r.smallForce);
        EXPECT_EQ(C("Label56").Caption(), r.angle);
        for (int k = 6; k <= 10; ++k) EXPECT_EQ(C("Image" + std::to_string(14 + k)).Visible(), k == r.kind) << k;
        EXPECT_FALSE(F().TabVisible(ExternalConePage));
    }
    pkg.General[0]->DesignPressure = -0.1f;
    F().UserPick("RadioGroup1", 5);
    EXPECT_TRUE(F().TabVisible(ExternalConePage));
    EXPECT_TRUE(C("CheckBox10").Visible());
    EXPECT_FALSE(C("Edit61").Visible());
    EXPECT_FALSE(C("Edit62").Visible());
}

TEST_F(HeadFormTest, TheCoverTypes) {
    Open();
    VesselHead(4);
    F().UserSelectPage(CoverTypePage);
    struct Row { int type; std::vector<int> extra; std::vector<const char*> shown; };
    const Row rows[] = {
        {1, {5}, {"ComboBox20", "Edit95", "Edit96", "Label128"}}, {2, {5}, {"ComboBox20", "Edit95", "Edit96", "Label128"}},
        {3, {}, {"Edit24"}}, {4, {}, {"Edit24"}}, {5, {}, {"Edit24"}},
        {6, {4}, {"Edit24", "Edit94", "CheckBox14"}}, {7, {4}, {}}, {8, {4}, {}},
        {9, {4}, {"Edit24", "Edit158"}}, {10, {4}, {"Edit24"}}, {11, {4}, {}}, {12, {4}, {}}, {13, {4}, {}},
        {14, {7}, {}},
    };
    const char* const fields[] = {"Edit24", "Edit94", "CheckBox14", "ComboBox20", "Edit99", "Edit95", "Edit96",
                                  "Label128", "Edit158"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        F().UserPick("RadioGroup6", r.type - 1);
        std::vector<int> tabs = {0, 1, 3};
        tabs.insert(tabs.end(), r.extra.begin(), r.extra.end());
        EXPECT_EQ(Tabs(), tabs);
        for (const char* n : fields) {
            bool want = std::find_if(r.shown.begin(), r.shown.end(), [n](const char* s) { return std::string(s) == n; }) !=
                        r.shown.end();
            EXPECT_EQ(C(n).Visible(), want) << n;
        }
        for (int t = 1; t <= 13; ++t) EXPECT_EQ(C("Image" + std::to_string(6 + t)).Visible(), t == r.type) << t;
    }
}

TEST_F(HeadFormTest, FacingAndSeatShapes) {
    Open();
    VesselHead(4);
    F().UserSelectPage(CoverTypePage);
    F().UserPick("RadioGroup6", 0);
    F().UserSelectPage(BoltGasketPage);
    struct Face { int item; std::vector<const char*> shown; const char* d1; bool page6; };
    const Face faces[] = {
        {0, {"Edit30", "Edit31"}, "垫片与密封面接触内径D1（mm）：", false},
        {1, {"Edit30", "Edit31"}, "垫片与密封面接触内径D1（mm）：", false},
        {2, {"Edit30", "Edit31", "Edit85", "Edit38"}, "            垫片内径D1（mm）：", false},
        {3, {}, nullptr, true},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.item);
        F().UserPick("RadioGroup9", face.item);
        for (const char* n : {"Edit30", "Edit31", "Edit85", "Edit38"}) {
            bool want = std::find_if(face.shown.begin(), face.shown.end(),
                                     [n](const char* s) { return std::string(s) == n; }) != face.shown.end();
            EXPECT_EQ(C(n).Visible(), want) << n;
        }
        if (face.d1) {
            EXPECT_EQ(C("Label33").Caption(), face.d1);
        }
        EXPECT_EQ(F().TabVisible(SeatShapePage), face.page6);
    }
    F().UserSelectPage(SeatShapePage);
    struct Shape { int shape; bool width, thickness; bool contact; };
    const Shape shapes[] = {{1, false, false, true}, {2, true, true, false},  {3, true, false, false},
                            {4, false, false, false}, {5, false, false, false}, {6, false, false, false},
                            {7, true, false, true}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.shape);
        F().UserClick("RadioButton" + std::to_string(s.shape));
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(C("RadioButton" + std::to_string(k)).Checked(), k == s.shape) << k;
        EXPECT_EQ(C("Edit41").Visible(), s.width);
        EXPECT_EQ(C("Edit42").Visible(), s.thickness);
        EXPECT_TRUE(C("Edit39").Visible());
        EXPECT_EQ(C("Label46").Caption(), s.contact ? "垫片与密封面接触内径D1(mm)：" : "            垫片内径D1(mm)：");
    }
}

TEST_F(HeadFormTest, MaterialListsByTypeAndStandard) {
    Open();
    VesselHead(1);
    const std::string sep = "***************";
    struct Row { int standard, type; std::vector<std::string> items; bool box; };
    const Row rows[] = {
        {0, 0, {"Q245R", "Q345R", sep}, true},
        {0, 1, {"16Mn", sep}, false},
        {1, 0, {"Q245R", "Q345R", "GB150PLATE"}, true},
        {1, 1, {"16MnII"}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.standard << " " << r.type);
        C("RadioGroup22").SetItemIndex(r.standard);
        F().UserPick("RadioGroup3", r.type);
        EXPECT_EQ(C("ComboBox1").Items(), r.items);
        EXPECT_EQ(C("CheckBox1").Enabled(), r.box);
    }
    // The cylinder's types on page 2: "管材" lists the pipes.
    C("RadioGroup22").SetItemIndex(0);
    C("RadioGroup5").SetItemIndex(1);
    EXPECT_EQ(C("ComboBox2").Items(), (std::vector<std::string>{"20", sep}));
    C("RadioGroup5").SetItemIndex(-1);
    C("RadioGroup5").SetItemIndex(2);
    EXPECT_EQ(C("ComboBox2").Items(), (std::vector<std::string>{"16Mn", sep}));
    // A cone segment's "锻件" disables and unticks its tolerance box.
    C("CheckBox17").SetChecked(true);
    C("RadioButton13").SetChecked(true);
    EXPECT_FALSE(C("CheckBox17").Checked());
    EXPECT_FALSE(C("CheckBox17").Enabled());
    EXPECT_EQ(C("ComboBox29").Items(), (std::vector<std::string>{"16Mn", sep}));
    C("RadioButton12").SetChecked(true);
    EXPECT_TRUE(C("CheckBox17").Enabled());
    EXPECT_FALSE(C("RadioButton13").Checked());
}

// A cone whose record holds no segment count (0) shows one segment group, also after a cone of
// three segments.
TEST_F(HeadFormTest, ACountlessConeShowsOneSegmentAfterAConeOfThree) {
    Open();
    auto groups = [this] {
        std::vector<int> v;
        for (int g = 2; g <= 5; ++g)
            if (C("GroupBox" + std::to_string(g)).Visible()) v.push_back(g - 1);
        return v;
    };
    VesselHead(5);
    F().UserType("Edit1", "1.5");
    F().UserSelectPage(SegmentPage);
    F().UserPick("RadioGroup21", 2);
    ASSERT_EQ(groups(), (std::vector<int>{1, 2, 3}));
    F().UserSelectPage(HeadNamePage);
    F().UserClick("Button1");
    VesselHead(5);
    F().UserSelectPage(HeadNamePage);
    H(1).ConeSegmentCount = 0;
    F().UserPick("ListBox1", 0);
    F().UserSelectPage(SegmentPage);
    EXPECT_EQ(groups(), (std::vector<int>{1, 2, 3}));
    F().UserSelectPage(HeadNamePage);
    F().UserPick("ListBox1", 1);
    F().UserSelectPage(SegmentPage);
    EXPECT_EQ(C("RadioGroup21").ItemIndex(), -1);
    EXPECT_EQ(groups(), std::vector<int>{1});
}

// The ring-count and segment-count layouts of page 8, and the ring-position captions.
TEST_F(HeadFormTest, SegmentAndRingLayouts) {
    pkg.General[0]->DesignPressure = -0.2f;
    Open();
    VesselHead(5);
    F().UserType("Edit1", "-0.2");
    F().UserSelectPage(SegmentPage);
    EXPECT_TRUE(C("CheckBox10").Visible());
    EXPECT_FALSE(C("RadioGroup21").Visible());
    auto groups = [this] {
        std::vector<int> v;
        for (int g = 2; g <= 5; ++g)
            if (C("GroupBox" + std::to_string(g)).Visible()) v.push_back(g - 1);
        return v;
    };
    EXPECT_EQ(groups(), std::vector<int>{1});
    EXPECT_EQ(C("GroupBox2").Caption(), "锥壳：");
    F().UserClick("CheckBox10");  // rings on: "1个" chosen
    EXPECT_EQ(C("RadioGroup20").ItemIndex(), 0);
    struct Rings { int item; std::vector<int> groups, pages; };
    const Rings rings[] = {{0, {1, 2}, {13}}, {1, {1, 2, 3}, {13, 14}}, {2, {1, 2, 3, 4}, {13, 14, 15}}};
    for (const Rings& r : rings) {
        SCOPED_TRACE(r.item);
        F().UserPick("RadioGroup20", r.item);
        EXPECT_EQ(groups(), r.groups);
        EXPECT_EQ(C("GroupBox2").Caption(), "第1段锥壳：");
        for (int p = 13; p <= 15; ++p)
            EXPECT_EQ(F().TabVisible(p), std::find(r.pages.begin(), r.pages.end(), p) != r.pages.end()) << p;
        EXPECT_FALSE(C("Edit141").Visible());
    }
    F().UserClick("CheckBox10");
    EXPECT_EQ(groups(), std::vector<int>{1});
    EXPECT_FALSE(F().TabVisible(ConeRing1Page));

    // Internal pressure: the segment count, the axial length of every segment but the last.
    F().UserSelectPage(HeadDataPage);
    F().UserType("Edit1", "1.5");
    F().UserSelectPage(SegmentPage);
    EXPECT_TRUE(C("RadioGroup21").Visible());
    EXPECT_FALSE(C("CheckBox10").Visible());
    struct Count { int item; std::vector<int> groups; std::vector<bool> axial; bool caption; };
    const Count counts[] = {{0, {1}, {false, false, false, false}, false},
                            {1, {1, 2}, {true, false, false, false}, true},
                            {2, {1, 2, 3}, {true, true, false, false}, true},
                            {3, {1, 2, 3, 4}, {true, true, true, false}, true}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.item);
        F().UserPick("RadioGroup21", c.item);
        EXPECT_EQ(groups(), c.groups);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(C("Edit" + std::to_string(141 + s)).Visible(), c.axial[s]) << s;
        EXPECT_EQ(C("Label161").Visible(), c.caption);
    }

    // The ring position names the wall C is measured from on every ring page.
    C("RadioGroup12").SetItemIndex(0);
    for (const char* l : {"Label82", "Label89", "Label98", "Label141", "Label151"})
        EXPECT_EQ(C(l).Caption(), "加强圈截面形心至壳体内壁的距离C(mm)：") << l;
    C("RadioGroup12").SetItemIndex(1);
    EXPECT_EQ(C("Label151").Caption(), "加强圈截面形心至壳体外壁的距离C(mm)：");
}

// The head material of a bolted cover is looked up in the lower stress row; choosing another
// cover type looks it up again in row 0.
// Before: "Q345R" typed on a later head, over the grade the list had looked up for an earlier
// one, filled nothing on leaving.
TEST_F(HeadFormTest, ATypedListedNameFillsTheValuesOnEveryHead) {
    Open();
    for (int head = 0; head < 3; ++head) {
        SCOPED_TRACE(head);
        if (head > 0) {
            F().UserSelectPage(HeadNamePage);
            F().UserClick("Button1");
            ASSERT_EQ(form->CurrentHeadIndex(), head);
        }
        VesselHead(1);
        F().UserType("Edit2", "100");
        F().UserPick("RadioGroup3", 0);
        for (const char* t : {"Q3", "Q345R"}) F().UserType("ComboBox1", t);
        F().UserFocus("Edit5");
        EXPECT_EQ(C("Edit9").Text(), "189");
        EXPECT_EQ(C("Edit12").Text(), "315");
        EXPECT_EQ(C("Edit10").Text(), "189");
    }
}

TEST_F(HeadFormTest, ABoltedCoverAsksTheLowerStressRowAndATypeChangeAsksAgain) {
    Open();
    VesselHead(4);
    F().UserPick("RadioGroup3", 0);
    C("ComboBox1").SetText("Q345R");
    F().UserSelectPage(CoverTypePage);
    materials.calls.clear();
    F().UserPick("RadioGroup6", 1);
    ASSERT_FALSE(materials.calls.empty());
    for (auto& c : materials.calls) EXPECT_EQ(c.row, 1);
    materials.calls.clear();
    F().UserPick("RadioGroup6", 2);
    ASSERT_EQ(materials.calls.size(), 3u);
    for (auto& c : materials.calls) EXPECT_EQ(c.row, 0);
    EXPECT_EQ(materials.calls[0].name, "Q345R");
}

// A ring page: the stored section type selects the size list and the picture; a type the list
// does not hold fills no sizes and draws picture 2; the ring's yield strength is looked up with
// the section's thickness at the design temperature.
TEST_F(HeadFormTest, RingPagesFollowTheStoredSection) {
    pkg.General[0]->DesignPressure = -0.1f;
    Open();
    VesselHead(5);
    gbk::SetField(H().ConeRingSectionType[1], "槽钢");
    gbk::SetField(H().ConeRingSectionSize[1], "S6b");
    gbk::SetField(H().ConeRingMaterialName[1], "Q345R");
    H().ConeRingAxialPosition[1] = 750;
    C("Edit2").SetText("100");
    materials.calls.clear();
    form->LoadHeadPage(ConeRing2Page);
    EXPECT_EQ(C("ComboBox22").Text(), "槽钢");
    EXPECT_EQ(C("ComboBox23").Items(), (std::vector<std::string>{"S6a", "S6b"}));
    EXPECT_EQ(C("ComboBox23").Text(), "S6b");
    EXPECT_EQ(C("Image3").PictureIndex(), 6);
    EXPECT_EQ(C("Edit107").Text(), "750");
    ASSERT_EQ(materials.calls.size(), 1u);  // kind 11 at 100 °C, the section's thickness (10 here)
    EXPECT_EQ(materials.calls[0].kind, 11);
    EXPECT_FLOAT_EQ(materials.calls[0].temperature, 100);
    EXPECT_FLOAT_EQ(materials.calls[0].thickness, 10);
    EXPECT_EQ(C("Edit102").Text(), "315");
    form->StoreHeadPage(ConeRing2Page);
    EXPECT_EQ(+H().ConeRingMaterialType[1], 1);
    EXPECT_FLOAT_EQ(+H().ConeRingYieldStrengthT[1], 315);

    gbk::SetField(H().ConeRingSectionType[1], "圆钢");
    form->LoadHeadPage(ConeRing2Page);
    EXPECT_TRUE(C("ComboBox23").Items().empty());
    EXPECT_EQ(C("ComboBox22").Text(), "圆钢");
    EXPECT_EQ(C("Image3").PictureIndex(), 2);
}

// Records of any bytes (a foreign project file): every page loads and stores without reading or
// writing outside the records.
TEST_F(HeadFormTest, HostileRecordsLoadAndStore) {
    for (int i = 0; i < 2; ++i) std::memset(static_cast<void*>(pkg.Head[i]), i == 0 ? 0x7F : 0xFF, sizeof(Head));
    std::memset(static_cast<void*>(pkg.Flange[3]), 0xFF, sizeof(::Flange));
    // the smallest codes a choice is loaded from (head 0 takes the segment count, head 1 the
    // ring count, by the sign its pressure reads as)
    for (int i = 0; i < 2; ++i) {
        pkg.Head[i]->Property = INT32_MIN;
        pkg.Head[i]->ConeSegmentCount = INT32_MIN;
        pkg.Head[i]->ConeRingCount = INT32_MIN;
    }
    Open();
    for (int row : {0, 1}) {
        C("ListBox1").SetSelected(row);
        form->ListBox1Click();
        for (int page = 0; page < HeadPageCount; ++page) {
            form->LoadHeadPage(page);
            form->StoreHeadPage(page);
        }
    }
    EXPECT_EQ(pkg.UsedHeadCount(), 2);  // the two hostile heads, slot 2 free as before
}

// ---- Pages behind a check box ----

namespace {

// A head whose data stand behind a check box (end rings, rings on the cone, additional loads, a
// bolted cover's bolts and gasket): filled through the form and stored, it shows those pages
// with the stored values whenever it comes up again.
struct StoredPages {
    const char* name;
    float pressure;  // design pressure of cylinder "筒体", which the head sits on
    int kindItem;
    std::function<void(HeadFormTest&)> fill;  // from page 1 shown; the last page is left by the test
    std::function<void(const Head&)> stored;
    std::vector<int> tabs;
    struct Shown { int page; const char* control; const char* value; };
    std::vector<Shown> shown;  // in the order the pages are opened
};

struct StoredPagesTest : HeadFormTest, ::testing::WithParamInterface<StoredPages> {
    std::string Value(const std::string& n) {
        formmodel::Control& c = C(n);
        switch (c.GetKind()) {
        case formmodel::Kind::RadioGroup: return c.ChosenItem();
        case formmodel::Kind::CheckBox:
        case formmodel::Kind::RadioButton: return c.Checked() ? "ticked" : "unticked";
        default: return c.Text();
        }
    }
    void ExpectShown(const char* when) {
        SCOPED_TRACE(when);
        const StoredPages& c = GetParam();
        EXPECT_EQ(Tabs(), c.tabs);
        for (const StoredPages::Shown& s : c.shown) {
            F().UserSelectPage(s.page);
            ASSERT_EQ(F().ActivePage(), s.page);
            EXPECT_TRUE(C(s.control).Visible()) << s.control;
            EXPECT_EQ(Value(s.control), s.value) << s.control;
        }
        F().UserSelectPage(HeadNamePage);
    }
};

// The end-ring boxes are never shown: their state comes from a stored project through page 10's
// load, which is what setting them here stands for.
void EndRing(HeadFormTest& t, const char* box) {
    t.F().UserSelectPage(ExternalConePage);
    t.C(box).SetChecked(true);
    t.F().UserPick("RadioGroup12", 1);
}

const StoredPages StoredPageCases[] = {
    {"LargeEndRing", -0.2f, 5,
     [](HeadFormTest& t) {
         t.F().UserSelectPage(SegmentPage);
         t.F().UserType("Edit100", "12");
         EndRing(t, "CheckBox8");
         t.F().UserSelectPage(LargeEndRingPage);
         t.F().UserPick("ComboBox11", 6);  // "槽钢"
         t.F().UserPick("ComboBox12", 1);
         t.F().UserType("Edit66", "1234");
         t.F().UserType("Edit69", "20");
         t.F().UserType("ComboBox10", "Q345R");
     },
     [](const Head& h) {
         EXPECT_EQ(+h.LargeEndRingInRange, 1);
         EXPECT_EQ(+h.SmallEndRingInRange, 0);
         EXPECT_EQ(+h.RingPosition, 2);
         EXPECT_FLOAT_EQ(+h.LargeEndRingArea, 1234);
         EXPECT_EQ(gbk::GetField(h.LargeEndRingSectionSize), "S6b");
     },
     {0, 1, 8, 9, 10, 11},
     // page 8 first: its show rule sets the ring position afresh
     {{8, "Edit100", "12"},
      {10, "RadioGroup12", "外部"},
      {11, "ComboBox11", "槽钢"},
      {11, "ComboBox12", "S6b"},
      {11, "Edit66", "1234"},
      {11, "Edit69", "20"},
      {11, "ComboBox10", "Q345R"},
      {11, "Edit65", "315"}}},
    {"SmallEndRing", -0.2f, 9,
     [](HeadFormTest& t) {
         EndRing(t, "CheckBox9");
         t.F().UserSelectPage(SmallEndRingPage);
         t.F().UserPick("ComboBox14", 0);  // "扁钢"
         t.F().UserPick("ComboBox15", 0);
         t.F().UserType("Edit71", "800");
     },
     [](const Head& h) {
         EXPECT_EQ(+h.LargeEndRingInRange, 0);
         EXPECT_EQ(+h.SmallEndRingInRange, 1);
         EXPECT_FLOAT_EQ(+h.SmallEndRingArea, 800);
     },
     {0, 1, 8, 9, 10, 12},
     {{10, "RadioGroup12", "外部"}, {12, "ComboBox14", "扁钢"}, {12, "ComboBox15", "S0a"}, {12, "Edit71", "800"}}},
    {"ConeWithoutEndRings", -0.2f, 5,
     [](HeadFormTest& t) {
         t.F().UserSelectPage(ExternalConePage);
         t.F().UserType("Edit63", "3000");
     },
     [](const Head& h) {
         EXPECT_EQ(+h.LargeEndRingInRange, 0);
         EXPECT_EQ(+h.SmallEndRingInRange, 0);
     },
     {0, 1, 8, 9, 10},
     {{10, "Edit63", "3000"}}},
    {"RingsOnTheConeAndAnEndRing", -0.2f, 6,
     [](HeadFormTest& t) {
         EndRing(t, "CheckBox8");
         t.F().UserSelectPage(SegmentPage);
         t.F().UserClick("CheckBox10");
         t.F().UserPick("RadioGroup20", 1);  // two rings
         t.F().UserSelectPage(ConeRing1Page);
         t.F().UserType("Edit101", "500");
         t.F().UserSelectPage(ConeRing2Page);
         t.F().UserType("Edit107", "1500");
     },
     [](const Head& h) {
         EXPECT_EQ(+h.ConeHasRings, 1);
         EXPECT_EQ(+h.ConeRingCount, 2);
         EXPECT_FLOAT_EQ(+h.ConeRingAxialPosition[1], 1500);
     },
     {0, 1, 8, 9, 10, 11, 13, 14},
     {{8, "CheckBox10", "ticked"},
      {8, "RadioGroup20", "2个"},
      {10, "RadioGroup12", "外部"},
      {13, "Edit101", "500"},
      {14, "Edit107", "1500"}}},
    {"HemisphereWithLoads", 1.0f, 0,
     [](HeadFormTest& t) {
         t.F().UserClick("CheckBox3");
         t.F().UserSelectPage(CombinedLoadPage);
         t.F().UserType("Edit80", "20000");
         t.F().UserType("Edit83", "30");
     },
     [](const Head& h) {
         EXPECT_EQ(+h.HasExtraLoad, 1);
         EXPECT_FLOAT_EQ(+h.AxialForce, 20000);
     },
     {0, 1, 16},
     {{1, "CheckBox3", "ticked"}, {16, "Edit80", "20000"}, {16, "Edit83", "30"}}},
    {"ExternalConeWithLoads", -0.2f, 7,
     [](HeadFormTest& t) {
         t.F().UserClick("CheckBox3");
         t.F().UserSelectPage(CombinedLoadPage);
         t.F().UserType("Edit90", "0.5");
     },
     [](const Head& h) { EXPECT_FLOAT_EQ(+h.Ku, 0.5f); },
     {0, 1, 8, 9, 10, 16},
     {{16, "Edit90", "0.5"}}},
    {"BoltedCover", 1.0f, 4,
     [](HeadFormTest& t) {
         t.F().UserSelectPage(CoverTypePage);
         t.F().UserPick("RadioGroup6", 0);
         t.F().UserPick("ComboBox20", 0);
         t.F().UserSelectPage(BoltGasketPage);
         t.F().UserPick("RadioGroup9", 3);  // "其他": page 6
         t.F().UserType("Edit29", "600");
         t.F().UserType("Edit35", "16");
         t.F().UserSelectPage(SeatShapePage);
         t.F().UserClick("RadioButton2");
         t.F().UserType("Edit39", "500");
     },
     [](const Head& h) { EXPECT_EQ(+h.FlatCoverType, 1); },
     {0, 1, 3, 5, 6},
     {{3, "ComboBox20", "法兰A"},
      {5, "RadioGroup9", "其他"},
      {5, "Edit29", "600"},
      {5, "Edit35", "16"},
      {6, "RadioButton2", "ticked"},
      {6, "Edit39", "500"}}},
};

}  // namespace

TEST_P(StoredPagesTest, ShowWithTheirValuesWhenTheHeadComesUpAgain) {
    const StoredPages& c = GetParam();
    pkg.General[0]->DesignPressure = c.pressure;
    pkg.General[0]->DesignTemperature = 100;
    Open();
    VesselHead(c.kindItem);
    c.fill(*this);
    F().UserSelectPage(HeadNamePage);
    c.stored(H());
    ExpectShown("as filled");

    F().UserPick("ListBox1", 0);
    ExpectShown("selected again");
    F().UserClick("Button1");  // another head comes up
    EXPECT_EQ(Tabs(), std::vector<int>{0});
    F().UserPick("ListBox1", 0);
    ExpectShown("after another head");

    F().Close();
    form.reset();
    Open();
    ExpectShown("in a reopened form");
    c.stored(H());
}

INSTANTIATE_TEST_SUITE_P(HeadForm, StoredPagesTest, ::testing::ValuesIn(StoredPageCases),
                         [](const ::testing::TestParamInfo<StoredPages>& i) { return std::string(i.param.name); });

// The design pressure typed on page 1: a positive one hides the external-pressure pages, a
// negative one again brings back page 10 with the end-ring page its record holds.
TEST_F(HeadFormTest, AnEndRingPageFollowsTheTypedPressureSign) {
    pkg.General[0]->DesignPressure = -0.2f;
    Open();
    VesselHead(5);
    H().LargeEndRingInRange = 1;           // as a stored project holds it
    F().UserSelectPage(ExternalConePage);  // its load ticks the end-ring box
    ASSERT_EQ(Tabs(), (std::vector<int>{0, 1, 8, 9, 10, 11}));
    F().UserSelectPage(HeadDataPage);
    F().UserType("Edit1", "1.5");
    F().UserFocus("Edit2");
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 8, 9}));
    F().UserType("Edit1", "-0.3");
    F().UserFocus("Edit2");
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 8, 9, 10, 11}));
    EXPECT_TRUE(C("RadioGroup12").Visible());
}
