// The nozzle form: its list of nozzles, the page rules, the page binding with the nozzle records,
// the shell data exchange with the cylinder, head and cone records, and the material lookups it
// runs, driven through the form model on fixture services.
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "fakeservices.h"
#include "gbktext.h"
#include "nozzleform.h"
#include "runresults.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace {

struct NozzleFormTest : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desk;
    DataPackage pkg;
    fakes::TableMaterials materials;
    std::unique_ptr<NozzleForm> form;

    NozzleFormTest() {
        inst.Write("data/plateA.txt", "Q245R\nQ345R\n");
        inst.Write("data/tubeA.txt", "20\n");
        inst.Write("data/forgeA.txt", "16Mn\n");
        inst.Write("data/material", "Q345R\n");
        // The GB/T 150.2 pipe and forging lists as the installation spells them.
        inst.Write("data/Tubem", "10 20G\n");
        inst.Write("data/FORGEM", "16MnII\n");
        // Cylinders 0 to 5 ("筒体0" .. "筒体5"), cylinder 3 without a property (never offered).
        for (int i = 0; i < 6; ++i) {
            gbk::SetField(pkg.Cylinder[i]->Name, "筒体" + std::to_string(i));
            pkg.Cylinder[i]->Property = i == 3 ? 0 : 1;
            pkg.General[i]->DesignPressure = 1.0f + i;
            pkg.General[i]->DesignTemperature = 100.0f + i;
            pkg.General[i]->InnerDiameter = 1000.0f + i;
        }
        materials.Add(0, 1, "Q345R", 150, 181, 345, 0, 1.2e-5f, 510);
        materials.Add(0, 3, "16Mn", 150, 163, 275, 0, 1.25e-5f, 470);
    }
    // Head j named name of the kind given on cylinder 5.
    ::Head& AddHead(int j, const char* name, int kind, int cylinder = 5) {
        ::Head& h = *pkg.Head[j];
        gbk::SetField(h.Name, name);
        h.Property = 1;
        h.Kind = kind;
        gbk::CopyField(h.CylinderName, pkg.Cylinder[cylinder]->Name);
        h.CylinderIndex = cylinder;
        return h;
    }
    NozzleForm& Open() {
        NozzleForm::Services s;
        s.materials = &materials;
        form = std::make_unique<NozzleForm>(pkg, s);
        form->Form().Activate();
        return *form;
    }
    formmodel::Form& F() { return form->Form(); }
    formmodel::Control& C(const std::string& n) { return F()[n]; }
    ::Nozzle& N(int k = 0) { return *pkg.Nozzle[k]; }
    std::vector<std::string> Rows() {
        std::vector<std::string> v;
        for (auto& i : C("ListBox1").ListItems()) v.push_back(i.caption);
        return v;
    }
    std::vector<int> Tabs() {
        std::vector<int> v;
        for (int p = 0; p < NozzlePageCount; ++p)
            if (F().TabVisible(p)) v.push_back(p);
        return v;
    }
    // The current nozzle put on a shell: the location, the shell picked by name.
    void Attach(int location, const std::string& shell) {
        F().UserSelectPage(NozzleSymbolPage);
        F().UserPick("RadioGroup6", location);
        auto& items = C("ComboBox3").Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == shell) F().UserPick("ComboBox3", static_cast<int>(i));
    }
    // Types into an edit of page 1 and leaves the page for page 3.
    void TypeOnShellPage(const std::string& edit, const std::string& text) {
        F().UserSelectPage(ShellDataPage);
        F().UserType(edit, text);
        F().UserSelectPage(NozzleDataPage);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> v;
        for (auto& m : desk.messages) v.push_back(m.text);
        return v;
    }
};

// ---- The frame and the list ----

// The shell renamed in the cylinder form while the nozzle form shows it: the stale list text
// stored (as the main window collects the inputs) keeps the nozzle on the renamed shell, and the
// form shown again offers and shows the new name.
TEST_F(NozzleFormTest, ARenamedShellKeepsItsNozzles) {
    Open();
    Attach(0, "筒体2");
    F().Deactivate();
    ASSERT_EQ(gbk::GetField(N().ShellName), "筒体2");
    gbk::SetField(pkg.Cylinder[2]->Name, "E筒体");
    pkg.ReferencesAfterCylinderRename(2, "筒体2");
    ASSERT_EQ(gbk::GetField(N().ShellName), "E筒体");
    form->StoreNozzlePage(NozzleSymbolPage);
    EXPECT_EQ(gbk::GetField(N().ShellName), "E筒体");
    F().Activate();
    F().UserSelectPage(NozzleSymbolPage);
    EXPECT_EQ(C("ComboBox3").Text(), "E筒体");
    EXPECT_EQ(C("ComboBox3").Items(), (std::vector<std::string>{"筒体0", "筒体1", "E筒体", "筒体4", "筒体5"}));
}

TEST_F(NozzleFormTest, AnEmptyProjectShowsN1AndASymbolAndAShellBringTheNozzleAbout) {
    Open();
    EXPECT_EQ(F().caption, "开孔补强");
    EXPECT_EQ(Rows(), std::vector<std::string>{"N1"});
    EXPECT_EQ(C("Edit1").Text(), "N1");
    EXPECT_EQ(Tabs(), std::vector<int>{0});
    EXPECT_EQ(F().PageAt(NozzleLoadPage).name, "TabSheet5");

    F().UserType("Edit1", "A1");
    EXPECT_EQ(Rows(), std::vector<std::string>{"A1"});
    F().Deactivate();  // the active page is stored: nozzle 0 comes into being
    EXPECT_EQ(gbk::GetField(N().Name), "A1");
    EXPECT_EQ(N().Location, 0);
    EXPECT_EQ(N().SphereReinforcement, 1);  // from the defaults

    F().UserPick("RadioGroup6", 0);
    EXPECT_EQ(C("ComboBox3").Items(), (std::vector<std::string>{"筒体0", "筒体1", "筒体2", "筒体4", "筒体5"}));
    F().UserPick("ComboBox3", 1);
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(C("ListBox1").ListItems()[0].subItems, std::vector<std::string>{"圆筒(筒体1)"});
    EXPECT_EQ(C("Edit2").Text(), "2");  // copied in from General 1
    F().UserSelectPage(ShellDataPage);
    EXPECT_EQ(N().Location, 1);
    EXPECT_EQ(gbk::GetField(N().ShellName), "筒体1");
    F().UserSelectPage(NozzleDataPage);
    EXPECT_EQ(C("Edit23").Text(), "A1(圆筒(筒体1))");
}

TEST_F(NozzleFormTest, AnEmptyOrFreeSlotSymbolIsRefusedAndTheStoredOneComesBack) {
    Open();
    F().UserType("Edit1", "A1");
    F().Deactivate();
    for (const char* bad : {"", "$$$"}) {
        F().UserType("Edit1", bad);
        F().Deactivate();
        EXPECT_EQ(desk.messages.back().text, "管口符号不能为空，也不能为“$$$”。");
        EXPECT_EQ(C("Edit1").Text(), "A1");
        EXPECT_EQ(gbk::GetField(N().Name), "A1");
    }
}

TEST_F(NozzleFormTest, AddNeedsALocationAndAShellAndStopsAtThirty) {
    Open();
    F().UserClick("Button1");
    EXPECT_EQ(desk.messages.back().text, "请选择最后一个接管的开孔部位。");
    F().UserPick("RadioGroup6", 0);
    F().UserClick("Button1");
    EXPECT_EQ(desk.messages.back().text, "请选择最后一个接管所在壳体名称。");
    EXPECT_EQ(pkg.UsedNozzleCount(), 1);
    for (int k = 0; k < 30; ++k) {
        Attach(0, "筒体0");
        F().UserClick("Button1");
    }
    EXPECT_EQ(pkg.UsedNozzleCount(), 30);
    EXPECT_EQ(Rows().size(), 30u);
    EXPECT_EQ(Rows()[1], "N2");
    EXPECT_EQ(Rows()[29], "N30");
    EXPECT_EQ(desk.messages.back().text, "开孔补强计算的接管数已达最大值30，不能再增加。");
    EXPECT_EQ(desk.messages.back().buttons, platform::Buttons::OkCancel);

    // Deleting the first of 30 leaves 29 and frees slot 29; the rows follow.
    F().UserPick("ListBox1", 0);
    F().UserClick("Button2");
    EXPECT_EQ(pkg.UsedNozzleCount(), 29);
    EXPECT_TRUE(IsEmptySlotName(N(29).Name));
    EXPECT_EQ(gbk::GetField(N(0).Name), "N2");
    EXPECT_EQ(Rows().size(), 29u);
    EXPECT_EQ(Rows()[0], "N2");
}

TEST_F(NozzleFormTest, LeavingTheShellPageRemovesTheNozzlesWithoutALocationAndKeepsTheSlotsPacked) {
    // N1 to N5 on cylinder 0, N3 without a location.
    for (int k = 0; k < 5; ++k) {
        gbk::SetField(N(k).Name, "N" + std::to_string(k + 1));
        N(k).Location = k == 2 ? 0 : 1;
        gbk::SetField(N(k).ShellName, "筒体0");
        N(k).NozzleOuterDiameter = 100.0f + k;
    }
    Open();
    F().UserPick("ListBox1", 3);  // N4
    EXPECT_EQ(form->CurrentNozzleIndex(), 3);
    F().UserSelectPage(ShellDataPage);
    F().UserFocus("Edit3");
    F().UserSelectPage(NozzleSymbolPage);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"N1", "N2", "N4", "N5"}));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(gbk::GetField(N(k).Name), Rows()[k]);
    EXPECT_FLOAT_EQ(N(3).NozzleOuterDiameter, 104.0f);  // N5 moved down whole
    EXPECT_TRUE(IsEmptySlotName(N(4).Name));
    EXPECT_EQ(form->CurrentNozzleIndex(), 2);  // N4 followed its record
    EXPECT_EQ(C("Edit1").Text(), "N4");
}

// ---- Page rules ----

TEST_F(NozzleFormTest, TheWeldAreaAndTheAttachmentShowOnlyUnderExternalPressure) {
    pkg.General[1]->DesignPressure = -0.1f;
    Open();
    for (int i : {0, 1}) {
        Attach(0, "筒体" + std::to_string(i));
        F().UserSelectPage(NozzleDataPage);
        const bool external = i == 1;
        for (const char* n : {"Label37", "Edit33", "RadioGroup5"}) EXPECT_EQ(C(n).Visible(), external) << n << i;
        EXPECT_EQ(C("CheckBox4").Visible(), !external);  // loads only on a cylinder under p > 0
    }
}

TEST_F(NozzleFormTest, AHemisphereWithDenseReinforcementShowsItsPageAndForcesAForging) {
    AddHead(0, "球封头", 1).SphereInnerRadius = 600;
    Open();
    Attach(1, "球封头");
    EXPECT_TRUE(C("RadioGroup2").Visible());
    F().UserSelectPage(ShellDataPage);
    F().UserPick("RadioGroup2", 0);
    EXPECT_EQ(C("Label25").Caption(), "沿球壳弧线方向的加厚段长度（mm）：");
    F().UserPick("RadioGroup2", 1);
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(C("Edit22").Visible());
    EXPECT_EQ(C("RadioGroup4").ChosenItem(), "锻件");
    EXPECT_FALSE(C("RadioGroup4").ItemEnabled(0));
    EXPECT_FALSE(C("RadioGroup4").ItemEnabled(1));
    EXPECT_FALSE(C("CheckBox2").Enabled());
    EXPECT_EQ(C("ComboBox2").Items().at(0), "16Mn");
    // A head: no pipe for the shell, no loads.
    EXPECT_FALSE(C("RadioGroup3").ItemEnabled(1));
    EXPECT_FALSE(C("CheckBox4").Visible());
    EXPECT_FALSE(F().TabVisible(NozzleLoadPage));

    // Types C and D show the second bevel; C also keeps the plate and the pipe off.
    F().UserSelectPage(DensePage);
    F().UserClick("RadioButton1");
    EXPECT_FALSE(C("Edit38").Visible());
    F().UserClick("RadioButton3");
    EXPECT_TRUE(C("Edit38").Visible());
    F().UserSelectPage(ShellDataPage);
    EXPECT_EQ(N().DenseType, 3);
    EXPECT_EQ(N().SphereReinforcement, 2);
}

TEST_F(NozzleFormTest, MaterialListsFollowTheShownStandardAndTheType) {
    pkg.Cylinder[0]->MaterialStandard = 1;
    Open();
    Attach(0, "筒体0");
    F().UserSelectPage(ShellDataPage);
    EXPECT_EQ(C("RadioGroup1").ItemIndex(), 1);
    F().UserPick("RadioGroup3", 1);  // "../data/tubem" finds Tubem
    EXPECT_EQ(C("ComboBox1").Items(), (std::vector<std::string>{"10", "20G"}));
    F().UserPick("RadioGroup3", 2);
    EXPECT_EQ(C("ComboBox1").Items(), std::vector<std::string>{"16MnII"});
    EXPECT_FALSE(C("CheckBox1").Enabled());
    F().UserPick("RadioGroup3", 0);
    EXPECT_TRUE(C("CheckBox1").Enabled());
    F().UserClick("CheckBox1");
    EXPECT_TRUE(C("Edit17").Visible());
}

// ---- The shell data exchange ----

TEST_F(NozzleFormTest, APressureTypedForANozzleOnACylinderReachesItsGeneralRecord) {
    pkg.Cylinder[4]->NominalThickness = 12;
    Open();
    Attach(0, "筒体4");
    EXPECT_EQ(C("Edit14").Text(), "12");
    TypeOnShellPage("Edit2", "2.5");
    EXPECT_FLOAT_EQ(pkg.General[4]->DesignPressure, 2.5f);
    EXPECT_FLOAT_EQ(pkg.Cylinder[4]->NominalThickness, 12.0f);
    EXPECT_FLOAT_EQ(pkg.General[3]->DesignPressure, 4.0f);
    EXPECT_EQ(N().ShellForm, 0);
}

TEST_F(NozzleFormTest, AHeadExchangesWithTheGeneralRecordOfItsCylinder) {
    AddHead(0, "封头A", 2);
    ::Head& h = AddHead(2, "封头C", 2);  // head 2 on cylinder 5
    h.NominalThickness = 14;
    AddHead(1, "封头B", 2);
    Open();
    Attach(1, "封头C");
    EXPECT_EQ(C("Edit2").Text(), "6");     // General 5
    EXPECT_EQ(C("Edit4").Text(), "105");
    EXPECT_EQ(C("Edit5").Text(), "1005");
    EXPECT_EQ(C("Edit14").Text(), "14");   // the head's own
    F().UserSelectPage(ShellDataPage);
    F().UserType("Edit4", "180");
    F().UserType("Edit14", "16");
    F().UserSelectPage(NozzleDataPage);
    EXPECT_FLOAT_EQ(pkg.General[5]->DesignTemperature, 180.0f);
    EXPECT_FLOAT_EQ(pkg.General[2]->DesignTemperature, 102.0f);
    EXPECT_FLOAT_EQ(pkg.Head[2]->NominalThickness, 16.0f);
    EXPECT_EQ(pkg.Head[2]->Kind, 2);
}

TEST_F(NozzleFormTest, AHemisphereShowsTwiceItsRadiusAndWritesItIntoTheCylinder) {
    AddHead(0, "球封头", 1).SphereInnerRadius = 600;
    Open();
    Attach(1, "球封头");
    EXPECT_EQ(C("Edit5").Text(), "1200");  // 2 × 600
    EXPECT_EQ(N().ShellForm, 1);
    TypeOnShellPage("Edit3", "0.01");
    EXPECT_FLOAT_EQ(pkg.General[5]->InnerDiameter, 1200.0f);
    EXPECT_FLOAT_EQ(pkg.Head[0]->SphereInnerRadius, 600.0f);
}

TEST_F(NozzleFormTest, OtherHeadsGiveShellForm3AndTheDiameterOfTheirCylinder) {
    for (int kind : {5, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        ::Head& h = AddHead(0, "封头", kind);
        h.SphereInnerRadius = 600;
        N() = ::Nozzle();
        Open();
        Attach(1, "封头");
        EXPECT_EQ(N().ShellForm, 3);
        EXPECT_FLOAT_EQ(N().ShellInnerDiameter, 1005.0f);
        EXPECT_FALSE(C("RadioGroup2").Visible());
        EXPECT_FALSE(F().TabVisible(DensePage));
    }
}

// An opening in an ellipsoidal, dished or spherical-cap head, a flat cover or a cone is calculated
// under external pressure only: page 0 says so while such a nozzle is under internal pressure (0
// counts as internal); a hemisphere, a cylinder or an external pressure shows nothing.
TEST_F(NozzleFormTest, OpeningsInOtherHeadsUnderInternalPressureAreNoted) {
    const struct { int kind; float p; bool noted; } cases[] = {
        {2, 6, true}, {3, 6, true}, {4, 0, true}, {5, 6, true}, {6, 6, true}, {10, 6, true},
        {1, 6, false}, {2, -0.1f, false}, {6, -0.1f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.p));
        AddHead(0, "封头", c.kind);
        pkg.General[5]->DesignPressure = c.p;
        N() = ::Nozzle();
        Open();
        EXPECT_FALSE(C("Label125").Visible());
        Attach(1, "封头");
        EXPECT_EQ(C("Label125").Visible(), c.noted);
        EXPECT_EQ(C("Label125").Page(), NozzleSymbolPage);
    }
    // an external pressure typed on page 1 takes the note away, an internal one brings it back
    AddHead(0, "封头", 2);
    pkg.General[5]->DesignPressure = 6;
    N() = ::Nozzle();
    Open();
    Attach(1, "封头");
    TypeOnShellPage("Edit2", "-0.1");
    F().UserSelectPage(NozzleSymbolPage);
    EXPECT_FALSE(C("Label125").Visible());
    TypeOnShellPage("Edit2", "0.5");
    F().UserSelectPage(NozzleSymbolPage);
    EXPECT_TRUE(C("Label125").Visible());
    // the nozzle moved onto a cylinder: no note
    Attach(0, "筒体1");
    EXPECT_FALSE(C("Label125").Visible());
}

// Under external pressure the shell's calculated thickness comes from the cylinder run: page 1
// notes when that cylinder has no results of its current input; under internal pressure the
// nozzle calculation works it out itself and nothing is noted.
TEST_F(NozzleFormTest, AShellThicknessOfAnotherInputIsNotedUnderExternalPressure) {
    pkg.General[1]->DesignPressure = -0.1f;
    pkg.Cylinder[1]->NominalThickness = 12;
    pkg.Cylinder[1]->CalculatedThickness = 7.5f;
    Open();
    Attach(0, "筒体1");
    EXPECT_TRUE(C("Label126").Visible());  // never calculated
    EXPECT_EQ(C("Label126").Page(), ShellDataPage);
    NoteCylinderResults(*pkg.Cylinder[1], *pkg.General[1]);
    Attach(0, "筒体1");
    EXPECT_FALSE(C("Label126").Visible());
    pkg.Cylinder[1]->NominalThickness = 14;  // changed since the run
    Attach(0, "筒体1");
    EXPECT_TRUE(C("Label126").Visible());
    Attach(0, "筒体2");  // internal pressure
    EXPECT_FALSE(C("Label126").Visible());
}

// The same for a head: its note names the head run; a cone's segments count each.
TEST_F(NozzleFormTest, AHeadThicknessOfAnotherInputIsNotedUnderExternalPressure) {
    pkg.General[5]->DesignPressure = -0.1f;
    ::Head& h = AddHead(0, "封头", 2);
    h.NominalThickness = 12;
    h.CalculatedThickness = 6.5f;
    ::Head& cone = AddHead(1, "锥壳", 6);
    cone.ConeSegmentCount = 2;
    cone.ConeSegmentNominalThickness[0] = 10;
    cone.ConeSegmentNominalThickness[1] = 8;
    Open();
    Attach(1, "封头");
    EXPECT_TRUE(C("Label126").Visible());  // never calculated
    EXPECT_NE(C("Label126").Caption().find("请先完成封头计算"), std::string::npos);
    NoteHeadResults(h);
    Attach(1, "封头");
    EXPECT_FALSE(C("Label126").Visible());
    h.CorrosionAllowance = 3;  // changed since the run
    Attach(1, "封头");
    EXPECT_TRUE(C("Label126").Visible());
    NoteHeadResults(cone);
    Attach(1, "锥壳");
    EXPECT_FALSE(C("Label126").Visible());
    cone.ConeSegmentNominalThickness[1] = 9;
    F().UserPick("ComboBox4", 1);  // segment 2
    EXPECT_TRUE(C("Label126").Visible());
    pkg.General[5]->DesignPressure = 0.5f;  // internal pressure
    Attach(1, "封头");
    EXPECT_FALSE(C("Label126").Visible());
}

TEST_F(NozzleFormTest, ASegmentOfAConeChangesItsOwnArrayElementsAndTheSharedAllowance) {
    ::Head& cone = AddHead(0, "锥壳", 6);
    cone.ConeSegmentCount = 3;
    for (int s = 0; s < 4; ++s) cone.ConeSegmentNominalThickness[s] = 10.0f + s;
    cone.CorrosionAllowance = 1;
    Open();
    Attach(1, "锥壳");
    EXPECT_TRUE(C("ComboBox4").Visible());
    EXPECT_EQ(C("ComboBox4").Items(), (std::vector<std::string>{"1", "2", "3"}));
    F().UserPick("ComboBox4", 1);  // segment 2
    EXPECT_EQ(C("Edit14").Text(), "11");
    EXPECT_EQ(N().ShellForm, 2);
    F().UserSelectPage(ShellDataPage);
    EXPECT_EQ(N().ConeSegment, 2);
    F().UserType("Edit14", "15");
    F().UserType("Edit15", "2");
    F().UserSelectPage(NozzleDataPage);
    const float expected[4] = {10, 15, 12, 13};
    for (int s = 0; s < 4; ++s) EXPECT_FLOAT_EQ(cone.ConeSegmentNominalThickness[s], expected[s]) << s;
    EXPECT_FLOAT_EQ(cone.CorrosionAllowance, 2.0f);
    EXPECT_FLOAT_EQ(cone.NominalThickness, 0.0f);

    // A segment past the cone's count is no target: a warning, nothing copied or written.
    desk.messages.clear();
    F().UserSelectPage(NozzleSymbolPage);
    F().UserType("ComboBox4", "4");
    F().UserClick("ComboBox4");
    EXPECT_EQ(Texts(), std::vector<std::string>{"开孔所在锥壳“锥壳”没有第4段，请重新选择锥壳段号；壳体数据不能读写。"});
    EXPECT_FLOAT_EQ(N().ShellNominalThickness, 15.0f);
}

TEST_F(NozzleFormTest, AnExpansionCoefficientWithoutAMaterialIsShownInExponentFormAndGoesBackUnchanged) {
    pkg.Cylinder[0]->ExpansionCoefficientT = 1.2e-5f;
    pkg.Cylinder[0]->TensileStrength20 = 490;
    Open();
    Attach(0, "筒体0");
    EXPECT_EQ(C("Edit21").Text(), "1.200E-05");
    EXPECT_EQ(C("Edit20").Text(), "490");
    TypeOnShellPage("Edit3", "0.02");
    EXPECT_FLOAT_EQ(pkg.Cylinder[0]->ExpansionCoefficientT, 1.2e-5f);
    EXPECT_FLOAT_EQ(pkg.Cylinder[0]->TensileStrength20, 490.0f);
    EXPECT_TRUE(desk.messages.empty());
}

TEST_F(NozzleFormTest, AHeadOfPipeShowsNoMaterialType) {
    AddHead(0, "封头", 2).MaterialType = 2;
    AddHead(1, "锻封头", 2).MaterialType = 3;
    Open();
    Attach(1, "封头");
    EXPECT_EQ(C("RadioGroup3").ItemIndex(), -1);
    EXPECT_EQ(N().ShellMaterialType, 2);
    Attach(1, "锻封头");
    EXPECT_EQ(C("RadioGroup3").ChosenItem(), "锻件");
}

TEST_F(NozzleFormTest, ARenamedShellCopiesAndWritesNothing) {
    Open();
    Attach(0, "筒体2");
    F().UserSelectPage(ShellDataPage);
    F().UserSelectPage(NozzleSymbolPage);
    gbk::SetField(pkg.Cylinder[2]->Name, "新筒体");
    pkg.General[2]->DesignPressure = 9;
    desk.messages.clear();
    F().Activate();  // the page loads run the shell rule again: the shell is gone
    EXPECT_EQ(desk.messages.at(0).text, "开孔所在壳体“筒体2”不存在，请重新选择壳体名称；壳体数据不能读写。");
    EXPECT_FLOAT_EQ(N().DesignPressure, 3.0f);
    F().UserSelectPage(ShellDataPage);
    F().UserType("Edit2", "7");
    F().UserSelectPage(NozzleDataPage);
    EXPECT_FLOAT_EQ(N().DesignPressure, 7.0f);
    for (int i = 0; i < 6; ++i) EXPECT_NE(pkg.General[i]->DesignPressure, 7.0f) << i;
    // A name typed as "$$$" finds no free slot either.
    EXPECT_EQ(pkg.FindCylinderByName("$$$"), -1);
}

TEST_F(NozzleFormTest, AHeadWithoutItsCylinderExchangesItsOwnFieldsOnly) {
    ::Head& h = AddHead(0, "封头", 2);
    h.NominalThickness = 14;
    gbk::SetField(h.CylinderName, "别的筒体");  // names no cylinder at index 5
    Open();
    Attach(1, "封头");
    EXPECT_EQ(C("Edit14").Text(), "14");
    EXPECT_EQ(C("Edit2").Text(), "");
    TypeOnShellPage("Edit2", "3.5");
    EXPECT_FLOAT_EQ(pkg.General[5]->DesignPressure, 6.0f);
    EXPECT_FLOAT_EQ(h.NominalThickness, 14.0f);
}

// ---- Material lookups ----

TEST_F(NozzleFormTest, TheShellOnABoltedCoverIsLookedUpInTheLowerStressRow) {
    ::Head& cover = AddHead(0, "平盖", 5);
    cover.FlatCoverType = 1;
    cover.MaterialType = 1;
    gbk::SetField(cover.MaterialName, "Q345R");
    Open();
    Attach(1, "平盖");
    F().UserSelectPage(ShellDataPage);  // stores the shell's name; the page's lookup follows
    ASSERT_FALSE(materials.calls.empty());
    EXPECT_EQ(materials.calls.back().row, 1);
    EXPECT_EQ(materials.calls.back().name, "Q345R");
    // A shell name that no head bears: row 0.
    materials.calls.clear();
    gbk::SetField(cover.Name, "改名平盖");
    F().UserPick("ComboBox1", 1);
    ASSERT_FALSE(materials.calls.empty());
    EXPECT_EQ(materials.calls.back().row, 0);
}

// Before: the nozzle material "20" typed on a second nozzle, over the grade the list had looked
// up for the first, filled nothing on leaving.
TEST_F(NozzleFormTest, ATypedListedNameFillsTheValuesOnEveryNozzle) {
    materials.Add(0, 2, "20", 150, 130, 245, 0, 1.12e-5f, 410);
    Open();
    auto nozzleOfPipe20 = [&](const char* when) {
        SCOPED_TRACE(when);
        Attach(0, "筒体0");
        F().UserSelectPage(ShellDataPage);
        F().UserType("Edit4", "150");
        F().UserSelectPage(NozzleDataPage);
        F().UserPick("RadioGroup4", 1);
        ASSERT_EQ(C("ComboBox2").Items().front(), "20");
        F().UserType("ComboBox2", "2");
        F().UserType("ComboBox2", "20");
        F().UserFocus("Edit25");
        EXPECT_EQ(C("Edit28").Text(), "130");
        EXPECT_EQ(C("Edit29").Text(), "245");
        EXPECT_EQ(C("Edit30").Text(), "410");
        EXPECT_EQ(C("Edit31").Text(), "1.120E-05");
    };
    nozzleOfPipe20("first nozzle");
    F().UserSelectPage(NozzleSymbolPage);
    F().UserClick("Button1");
    ASSERT_EQ(pkg.UsedNozzleCount(), 2);
    nozzleOfPipe20("second nozzle");
    EXPECT_TRUE(desk.messages.empty()) << (desk.messages.empty() ? "" : desk.messages[0].text);
}

TEST_F(NozzleFormTest, AShellMaterialTheTablesDoNotHoldKeepsItsStoredValuesANozzleMaterialIsCleared) {
    ::Cylinder& c = *pkg.Cylinder[0];
    c.MaterialType = 1;
    gbk::SetField(c.MaterialName, "S30408X");
    c.AllowableStressT = 137;
    c.YieldStrength20 = 205;
    c.TensileStrength20 = 520;
    c.ExpansionCoefficientT = 1.7e-5f;
    Open();
    Attach(0, "筒体0");
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_EQ(C("Edit18").Text(), "137");
    EXPECT_EQ(C("Edit19").Text(), "205");
    EXPECT_EQ(C("Edit20").Text(), "520");
    EXPECT_EQ(C("Edit21").Text(), "1.700E-05");

    // The nozzle: found at the shell's temperature (150 °C), then a name the tables lack.
    F().UserSelectPage(ShellDataPage);
    F().UserType("Edit4", "150");
    F().UserSelectPage(NozzleDataPage);
    F().UserPick("RadioGroup4", 0);
    F().UserType("ComboBox2", "Q345R");
    F().UserClick("ComboBox2");
    EXPECT_EQ(C("Edit28").Text(), "181");
    EXPECT_EQ(C("Edit30").Text(), "510");
    EXPECT_EQ(C("Edit31").Text(), "1.200E-05");
    F().UserType("ComboBox2", "X99");
    F().UserClick("ComboBox2");
    for (const char* e : {"Edit28", "Edit29", "Edit30", "Edit31"}) EXPECT_EQ(C(e).Text(), "") << e;
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].caption, "材料性能数据不能找到原因");
}

}  // namespace

namespace {

// Records of any bytes: the form shows them without touching another record.
TEST_F(NozzleFormTest, HostileRecordsAreShownWithoutHarm) {
    ::Head& cone = AddHead(0, "锥壳", 7);
    cone.ConeSegmentCount = 1000;                // counts as 4 at most
    cone.ConeSegmentMaterialType[3] = INT32_MIN;
    gbk::SetField(N(0).Name, "N1");
    N(0).Location = 2;
    gbk::SetField(N(0).ShellName, "锥壳");
    N(0).ConeSegment = INT32_MIN;
    N(0).SphereReinforcement = INT32_MIN;
    N(0).NozzleMaterialType = INT32_MIN;
    N(0).DenseType = INT32_MAX;
    gbk::SetField(N(1).Name, "N2");
    N(1).Location = 99;
    N(1).ShellMaterialType = INT32_MIN;
    Open();
    EXPECT_EQ(desk.messages.at(0).text, "开孔所在锥壳“锥壳”没有第-2147483648段，请重新选择锥壳段号；壳体数据不能读写。");
    EXPECT_EQ(C("ComboBox4").Items().size(), 4u);
    F().UserType("ComboBox4", "4");
    F().UserClick("ComboBox4");
    EXPECT_EQ(N(0).ShellMaterialType, INT32_MIN);  // segment 4 copied in as it stands
    EXPECT_EQ(C("RadioGroup3").ItemIndex(), -1);
    F().UserPick("ListBox1", 1);
    EXPECT_EQ(C("RadioGroup6").ItemIndex(), -1);
    for (int p = 0; p < NozzlePageCount; ++p) F().UserSelectPage(p);
    F().Close();
    EXPECT_EQ(pkg.UsedNozzleCount(), 2);
}

}  // namespace
