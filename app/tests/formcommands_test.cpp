// The commands of the main window over the form models of the open forms: the field that has the
// focus is left before the pages are stored, and a value that several forms show is one value.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>
#include "commandfakes.h"
#include "cylinderform.h"
#include "datapackage.h"
#include "fakeservices.h"
#include "gbktext.h"
#include "fixedsheetform.h"
#include "flangeform.h"
#include "headform.h"
#include "nozzleform.h"
#include "tubesheetform.h"
#include "mainlogic.h"
#include "projectfile.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace {

// An open form of the test: a form model, its store routine, active when the test turns to it.
struct ModelForm : InputForm {
    formmodel::Form& form;
    std::function<void(int)> store;
    std::function<void()> show;  // shows the records again, as the program's form does
    bool active = false;
    ModelForm(formmodel::Form& f, std::function<void(int)> s, std::function<void()> sh)
        : form(f), store(std::move(s)), show(std::move(sh)) {}
    std::string FormCaption() const override { return form.caption; }
    int ActivePageIndex() const override { return form.ActivePage(); }
    void StorePage(int page) override { store(page); }
    void LeaveFocusedControl() override { form.LeaveFocus(); }
    std::vector<int> ShowRecords() override { return form.ReloadRunningExits(show); }
    bool IsActiveForm() const override { return active; }
};

struct ModelForms : FormHost {
    std::vector<ModelForm*> open;
    std::vector<InputForm*> OpenForms() override { return {open.begin(), open.end()}; }
    void BringToFront(InputForm*) override {}
    bool CreateForm(FormKind) override { return false; }
    bool CanCreate(FormKind) const override { return true; }
    void CloseAllForms() override {
        for (size_t i = open.size(); i-- > 0;) open[i]->form.Close();
        open.clear();
    }
};

struct FormCommands : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    FakeUi ui;
    ModelForms forms;
    DataPackage ranWith;
    std::unique_ptr<MainLogic> logic;
    fakes::TableMaterials materials;
    fakes::TableRings rings;
    fakes::TableGaskets gaskets;
    std::vector<std::unique_ptr<ModelForm>> windows;
    std::unique_ptr<CylinderForm> cylinders;
    std::unique_ptr<HeadForm> heads;
    std::unique_ptr<NozzleForm> nozzles;
    std::unique_ptr<FlangeInputForm> flanges;
    std::unique_ptr<TubeSheetForm> sheet;

    FormCommands() {
        CapturedRecords = &ranWith;
        HeadFormPrimed = false;
        inst.Write("data/Config.ini", "[DataBase]\nCylinder=0\nSphere=0\nFlange=0\n");
        inst.Write("data/plateA.txt", "Q245R\nQ345R\n");
        inst.Write("data/tubeA.txt", "20\n");
        inst.Write("data/forgeA.txt", "16Mn\n");
        inst.Write("data/material", "Q245R Q345R\n");
        inst.Write("data/stiffen.typ", "扁钢 T形钢 等边角钢 反置等边角钢 不等边角钢 反置不等边角钢 槽钢 工字钢\n");
        std::vector<ModuleEntryBinding> entries;
        for (int module = 1; module <= 8; ++module) entries.push_back({module, CaptureRecords});
        logic = std::make_unique<MainLogic>(ui, forms, entries, [](int, int, bool, const char*) {});
        logic->Start();
        logic->FileNew();
        desktop.messages.clear();
    }
    DataPackage& Records() { return logic->Records(); }
    // Opens a form over the program's records; it becomes the form the user works in.
    ModelForm& Show(formmodel::Form& form, std::function<void(int)> store, std::function<void()> show = {}) {
        if (!show) show = [&form] { form.Activate(); };
        windows.push_back(std::make_unique<ModelForm>(form, std::move(store), std::move(show)));
        ModelForm* w = windows.back().get();
        form.acted = [this, w] { logic->FormActed(w); };
        forms.open.push_back(w);
        TurnTo(*w);
        return *w;
    }
    // The window of another form is activated: the form left stores its page first.
    void TurnTo(ModelForm& to) {
        for (ModelForm* w : forms.open)
            if (w != &to && w->active) {
                w->active = false;
                w->form.Deactivate();
            }
        to.active = true;
        to.form.Activate();
    }
    ModelForm& OpenCylinders() {
        CylinderForm::Services s;
        s.materials = &materials;
        s.rings = &rings;
        cylinders = std::make_unique<CylinderForm>(Records(), s);
        return Show(cylinders->Form(), [this](int page) { cylinders->StoreCylinderPage(page); });
    }
    ModelForm& OpenHeads() {
        HeadForm::Services s;
        s.materials = &materials;
        s.rings = &rings;
        s.gaskets = &gaskets;
        heads = std::make_unique<HeadForm>(Records(), s);
        return Show(heads->Form(), [this](int page) { heads->StoreHeadPage(page); },
                    [this] { heads->LoadVisibleHeadPages(); });
    }
    ModelForm& OpenNozzles() {
        NozzleForm::Services s;
        s.materials = &materials;
        nozzles = std::make_unique<NozzleForm>(Records(), s);
        return Show(nozzles->Form(), [this](int page) { nozzles->StoreNozzlePage(page); });
    }
    ModelForm& OpenFlanges() {
        FlangeInputForm::Services s;
        s.materials = &materials;
        flanges = std::make_unique<FlangeInputForm>(Records(), s);
        return Show(flanges->Form(), [this](int page) { flanges->StoreFlangePage(page); });
    }
    // A tubesheet form in its slot, pages counted from 1, with the caption its window gives it.
    ModelForm& OpenSheet(TubeSheetForm* form, FormKind kind) {
        sheet.reset(form);
        sheet->Form().caption = FormRowOf(kind).Caption;
        return Show(sheet->Form(), [this](int page) { sheet->StoreTubeSheetPage(page); });
    }
    // Its tubesheet page with the design temperature 150 and a plate chosen.
    formmodel::Form& SheetPlatePage(TubeSheetForm* form, FormKind kind) {
        OpenSheet(form, kind);
        formmodel::Form& f = sheet->Form();
        f["Edit2"].SetText("150");
        f.UserSelectPage(1);
        f.UserPick("RadioGroup3", 0);
        return f;
    }
    TubeSheetForm::Services SheetServices() {
        TubeSheetForm::Services s;
        s.materials = &materials;
        s.gaskets = &gaskets;
        s.data.SetFolder(inst.Path("data"));
        return s;
    }
    // Picks an item of a list by its text.
    static void Pick(formmodel::Form& f, const std::string& box, const std::string& text) {
        const auto& items = f[box].Items();
        auto it = std::find(items.begin(), items.end(), text);
        if (it == items.end()) ADD_FAILURE() << box << " does not offer " << text;
        else f.UserPick(box, static_cast<int>(it - items.begin()));
    }
    // Every form closed, a new project whose first cylinder is 圆筒1 of a vessel at 150 °C.
    void NewProjectWithFirstCylinder() {
        forms.CloseAllForms();
        logic->FileNew();
        gbk::SetField(Records().Cylinder[0]->Name, "圆筒1");
        Records().Cylinder[0]->Property = 1;
        Records().General[0]->DesignTemperature = 150;
    }
    formmodel::Form& Cyl() { return cylinders->Form(); }
    formmodel::Form& Hd() { return heads->Form(); }
    // The cylinder 圆筒1 of a vessel, its design data on its page.
    void FirstCylinder() {
        Cyl().UserPick("RadioGroup7", 0);
        Cyl().UserSelectPage(BasicPage);
    }
    // A head of that kind on 圆筒1, its data page shown.
    void HeadOnFirstCylinder(int kindItem) {
        Hd().UserPick("RadioGroup17", 0);
        Hd().UserPick("ComboBox19", 0);
        Hd().UserSelectPage(HeadDataPage);
        Hd().UserPick("RadioGroup1", kindItem);
    }
};

}  // namespace

// Q345R plate at 150 °C in thickness bands (fixture values): [σ]t 196 up to 16 mm, 183 up to
// 36 mm, 177 up to 60 mm.
void Q345RBands(fakes::TableMaterials& m) {
    for (auto [upTo, t150, yield, room, yield20] :
         {std::tuple{16.f, 196.f, 315.f, 196.f, 345.f}, {36.f, 183.f, 295.f, 189.f, 325.f}, {60.f, 177.f, 285.f, 185.f, 315.f}}) {
        for (int standard : {0, 1}) {
            m.AddBand(standard, 1, "Q345R", 150, upTo, t150, yield20);
            m.AddBand(standard, 11, "Q345R", 150, upTo, yield);
            m.AddBand(standard, 1, "Q345R", 20, upTo, room);
        }
    }
    m.Add(0, 1, "Q345R", 0, 0, 0, 0, 1.1e-5f);  // the metal temperature, left empty
}

struct Command {
    const char* what;
    // runs the command and gives the records it left for the calculation (or the file), as bytes
    std::function<std::string(FormCommands&)> run;
};

std::string FileBytes(const std::string& path) {
    DataPackage back;
    EXPECT_TRUE(ReadProjectFile(back, path).Ok);
    return ProjectFileBytes(back);
}

const Command Commands[] = {
    {"run", [](FormCommands& t) { t.logic->Run(1); return ProjectFileBytes(t.ranWith); }},
    {"report", [](FormCommands& t) { t.logic->Report(1); return ProjectFileBytes(t.Records()); }},
    {"save", [](FormCommands& t) {
         t.ui.saveAnswers = {t.inst.Path("p.vdz")};
         t.logic->FileSave();
         return FileBytes(t.inst.Path("p.vdz"));
     }},
    {"save as", [](FormCommands& t) {
         t.ui.saveAnswers = {t.inst.Path("q.vdz")};
         t.logic->FileSaveAs();
         return FileBytes(t.inst.Path("q.vdz"));
     }},
    {"new", [](FormCommands& t) {
         t.desktop.answers = {platform::Answer::Yes};
         t.ui.saveAnswers = {t.inst.Path("n.vdz")};
         t.logic->FileNew();
         return FileBytes(t.inst.Path("n.vdz"));
     }},
};

// Before: a thickness typed and not left kept the allowables looked up at the thickness before,
// and a run checked the new thickness with them.
TEST_F(FormCommands, TheCylinderThicknessTypedLastIsLookedUpBeforeTheCommandReadsTheForm) {
    struct Case {
        const char* before;  // left, so looked up
        const char* typed;   // typed, the focus left in the field
        float allowable, yield, room;
    };
    const Case cases[] = {{"", "17", 183, 295, 189}, {"18", "38", 177, 285, 185}, {"38", "16", 196, 315, 196}};
    Q345RBands(materials);
    for (const Command& command : Commands) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command.what) + ", " + c.before + " -> " + c.typed);
            forms.CloseAllForms();
            logic->FileNew();
            OpenCylinders();
            FirstCylinder();
            Cyl().UserType("Edit1", "5.7");
            Cyl().UserType("Edit2", "150");
            Cyl().UserType("Edit4", "1000");
            Cyl().UserPick("RadioGroup2", 0);
            Cyl().UserType("Edit7", c.before);
            Cyl().UserPick("ComboBox1", 1);  // Q345R, looked up at the thickness before
            Cyl().UserType("Edit7", c.typed);
            ASSERT_EQ(Cyl().Focused(), &Cyl()["Edit7"]);
            DataPackage got;
            const std::string bytes = command.run(*this);
            ASSERT_TRUE(LoadProjectFileBytes(got, bytes.data(), bytes.size()));
            EXPECT_FLOAT_EQ(got.Cylinder[0]->NominalThickness, std::stof(c.typed));
            EXPECT_FLOAT_EQ(got.Cylinder[0]->AllowableStressT, c.allowable);
            EXPECT_FLOAT_EQ(got.Cylinder[0]->YieldStrengthT, c.yield);
            EXPECT_FLOAT_EQ(got.Cylinder[0]->AllowableStress20, c.room);
        }
    }
}

// The verdict of the cylinder run follows the allowable of the thickness typed last. Q345R,
// 5.7 MPa, 150 °C, Di 1000, C1 0.3, C2 1, φ 1, the formula δ = Di/2·(exp(pc/([σ]t·φ)) − 1):
// 17 mm: [σ]t 183, δ = 500·(e^(5.7/183) − 1) = 500·0.0316377 = 15.8189 > δe 17 − 1.3 = 15.7;
// 18 mm: δ 15.8189 <= δe 16.7. (The 196 of the thickness before, up to 16 mm, would give
// 500·(e^(5.7/196) − 1) = 14.7543 <= 15.7 and pass 17 mm.)
TEST_F(FormCommands, TheCylinderRunChecksTheTypedThicknessWithItsOwnAllowable) {
    struct Case {
        const char* typed;
        const char* verdict;
        const char* effective;
    };
    Q345RBands(materials);
    for (const Case& c : {Case{"17", "不合格", "15.7"}, Case{"18", "合格", "16.7"}}) {
        SCOPED_TRACE(c.typed);
        forms.CloseAllForms();
        logic->FileNew();
        OpenCylinders();
        FirstCylinder();
        for (auto [edit, text] : {std::pair{"Edit1", "5.7"}, {"Edit2", "150"}, {"Edit4", "1000"}, {"Edit8", "1"},
                                  {"Edit9", "3000"}, {"Edit10", "1"}})
            Cyl().UserType(edit, text);
        Cyl().UserPick("RadioGroup1", 0);
        Cyl().UserPick("RadioGroup2", 0);
        Cyl().UserClick("CheckBox1");
        Cyl().UserType("Edit11", "0.3");
        Cyl().UserPick("ComboBox1", 1);  // looked up with no thickness: the first band
        Cyl().UserType("Edit7", c.typed);
        logic->Run(1);
        for (const auto& e : LinkedModuleEntries())
            if (e.Module == 1) e.Entry(ranWith, inst.Path("tem/kq5.vdz").c_str());
        const std::string listing = gbk::ToUtf8(inst.Read("tem/m01"));
        EXPECT_NE(listing.find(u8"设计温度许用应力 = 183 MPa"), std::string::npos) << listing;
        EXPECT_NE(listing.find(u8"计算厚度 = 15.8189 mm"), std::string::npos) << listing;
        EXPECT_NE(listing.find(std::string(u8"有效厚度 = ") + c.effective + " mm"), std::string::npos) << listing;
        const std::size_t verdict = listing.find(u8"校核结论 :");
        ASSERT_NE(verdict, std::string::npos) << listing;
        EXPECT_EQ(listing.substr(verdict, listing.find('\n', verdict) - verdict),
                  std::string(u8"校核结论 :  ") + (std::string(c.verdict) == "合格" ? u8"合 格" : u8"不合格") + " ")
            << listing;
    }
}

// Before: with the cylinder form open, 7 typed in a cap's or a cone's field of the cylinder's
// nominal thickness was written back by the cylinder form with the value it showed, and the
// reopened project ran with it.
TEST_F(FormCommands, TheCylinderThicknessTypedLastInEitherFormIsTheOneEveryFormShowsAndSaves) {
    struct Head {
        const char* what;
        int kindItem, page;
        const char* thickness;  // the head form's field of the cylinder's nominal thickness
    };
    enum Order { HeadLast, HeadLastPageLeft, CylinderLast };
    for (const Head& h : {Head{"cap", 3, CapPage, "Edit20"}, Head{"cone", 5, ConePage, "Edit51"}}) {
        for (Order order : {HeadLast, HeadLastPageLeft, CylinderLast}) {
            SCOPED_TRACE(std::string(h.what) + ", order " + std::to_string(order));
            forms.CloseAllForms();
            logic->FileNew();
            ModelForm& cyl = OpenCylinders();
            FirstCylinder();
            ModelForm& hd = OpenHeads();
            HeadOnFirstCylinder(h.kindItem);
            Hd().UserSelectPage(h.page);
            ASSERT_EQ(Hd().ActivePage(), h.page);
            if (order == CylinderLast) {
                Hd().UserType(h.thickness, "5");
                TurnTo(cyl);
                EXPECT_EQ(Cyl()["Edit7"].Text(), "5");
                Cyl().UserType("Edit7", "7");
            } else {
                TurnTo(cyl);
                Cyl().UserType("Edit7", "5");
                TurnTo(hd);
                Hd().UserSelectPage(h.page);  // the form comes back on its first page
                EXPECT_EQ(Hd()[h.thickness].Text(), "5");
                Hd().UserType(h.thickness, "7");
                if (order == HeadLastPageLeft) {
                    Hd().UserSelectPage(HeadDataPage);  // the page stored: the cylinder form shows it at once
                    EXPECT_EQ(Cyl()["Edit7"].Text(), "7");
                }
            }
            ui.saveAnswers = {inst.Path("v.vdz")};
            ASSERT_TRUE(logic->FileSave());
            EXPECT_EQ(Cyl()["Edit7"].Text(), "7");
            if (order != HeadLastPageLeft) {
                EXPECT_EQ(Hd()[h.thickness].Text(), "7");
            }
            EXPECT_FLOAT_EQ(Records().Cylinder[0]->NominalThickness, 7);
            DataPackage saved;
            ASSERT_TRUE(ReadProjectFile(saved, inst.Path("v.vdz")).Ok);
            EXPECT_FLOAT_EQ(saved.Cylinder[0]->NominalThickness, 7);

            // reopened, both forms open again, the head form last, and run
            ui.openAnswers = {inst.Path("v.vdz")};
            desktop.answers = {platform::Answer::No};
            logic->FileOpen();
            ASSERT_TRUE(forms.open.empty());
            OpenCylinders();
            OpenHeads();
            EXPECT_EQ(Cyl()["Edit7"].Text(), "7");
            Hd().UserSelectPage(h.page);
            EXPECT_EQ(Hd()[h.thickness].Text(), "7");
            logic->Run(2);
            EXPECT_FLOAT_EQ(ranWith.Cylinder[0]->NominalThickness, 7);
        }
    }
}

// The head calculation of a spherical cap, reopened after 7 was typed under it with the cylinder
// form open, lists the cylinder's nominal thickness typed last.
TEST_F(FormCommands, TheReopenedCapListsTheCylinderThicknessTypedLast) {
    Q345RBands(materials);
    OpenCylinders();
    FirstCylinder();
    OpenHeads();
    HeadOnFirstCylinder(3);
    for (auto [edit, text] : {std::pair{"Edit1", "5.7"}, {"Edit2", "150"}, {"Edit3", "1000"}, {"Edit5", "10"}})
        Hd().UserType(edit, text);
    Hd().UserPick("RadioGroup2", 0);
    Hd().UserPick("RadioGroup3", 0);
    Pick(Hd(), "ComboBox1", "Q345R");
    Hd().UserSelectPage(CapPage);
    Hd().UserType("Edit19", "1000");
    Hd().UserPick("RadioGroup5", 0);
    Pick(Hd(), "ComboBox2", "Q345R");
    Hd().UserType("Edit20", "7");
    ui.saveAnswers = {inst.Path("cap.vdz")};
    ASSERT_TRUE(logic->FileSave());
    ui.openAnswers = {inst.Path("cap.vdz")};
    logic->FileOpen();
    OpenCylinders();
    OpenHeads();
    logic->Run(2);
    // the cap's chart of the staged installation; its numbers are not what is checked
    std::filesystem::copy_file(std::filesystem::path(TARN_STAGE_DIR) / "data/Fig4-13.txt", inst.Path("data/Fig4-13.txt"));
    for (const auto& e : LinkedModuleEntries())
        if (e.Module == 2) e.Entry(ranWith, inst.Path("tem/kq5.vdz").c_str());
    const std::string listing = gbk::ToUtf8(inst.Read("tem/m02"));
    EXPECT_NE(listing.find(u8"圆筒名义厚度 = 7 mm"), std::string::npos) << listing;
}

// The thickness fields with a look-up on leaving in the head form (the head's own, the cylinders'
// under a spherical cap and at a cone's ends, a cone segment's), the nozzle, flange and tubesheet
// forms: the record the run gets holds the allowable of the thickness typed last, the focus left
// in it. Before, the small-end cylinder's and the segments' thicknesses looked nothing up even
// when left.
TEST_F(FormCommands, AThicknessTypedLastInAnyFormIsLookedUpBeforeTheRun) {
    struct Case {
        const char* what;
        int module;
        std::function<formmodel::Form&(FormCommands&)> open;  // the material type chosen on the field's page
        const char *material, *thickness;
        std::function<float(DataPackage&)> allowable;
    };
    // a head of that kind on 圆筒1 under internal pressure, on the page of the field, a plate
    // chosen (by its option button, or item 0 of the choice)
    auto head = [](int kindItem, int page, std::string plate) {
        return [=](FormCommands& t) -> formmodel::Form& {
            t.OpenHeads();
            t.HeadOnFirstCylinder(kindItem);
            t.Hd().UserType("Edit1", "5.7");
            t.Hd().UserType("Edit2", "150");
            t.Hd().UserSelectPage(page);
            EXPECT_EQ(t.Hd().ActivePage(), page);
            if (plate.rfind("RadioButton", 0) == 0) t.Hd().UserClick(plate);
            else t.Hd().UserPick(plate, 0);
            return t.Hd();
        };
    };
    const Case cases[] = {
        {"hemisphere", 2, head(0, HeadDataPage, "RadioGroup3"), "ComboBox1", "Edit5",
         [](DataPackage& d) -> float { return d.Head[0]->AllowableStressT; }},
        {"cap's cylinder", 2, head(3, CapPage, "RadioGroup5"), "ComboBox2", "Edit20",
         [](DataPackage& d) -> float { return d.Cylinder[0]->AllowableStressT; }},
        {"cone's large-end cylinder", 2, head(5, ConePage, "RadioGroup10"), "ComboBox8", "Edit51",
         [](DataPackage& d) -> float { return d.Cylinder[0]->AllowableStressT; }},
        {"cone's small-end cylinder", 2, head(5, ConePage, "RadioGroup11"), "ComboBox9", "Edit57",
         [](DataPackage& d) -> float { return d.Head[0]->SmallEndCylinderAllowableStressT; }},
        {"cone segment", 2, head(5, SegmentPage, "RadioButton8"), "ComboBox27", "Edit100",
         [](DataPackage& d) -> float { return d.Head[0]->ConeSegmentAllowableStressT[0]; }},
        {"nozzle's shell", 3,
         [](FormCommands& t) -> formmodel::Form& {
             t.OpenNozzles();
             formmodel::Form& f = t.nozzles->Form();
             f.UserPick("RadioGroup6", 0);
             Pick(f, "ComboBox3", "圆筒1");
             f.UserSelectPage(ShellDataPage);
             f.UserPick("RadioGroup3", 0);
             return f;
         },
         "ComboBox1", "Edit14", [](DataPackage& d) -> float { return d.Nozzle[0]->ShellAllowableStress; }},
        {"flange's cylinder", 4,
         [](FormCommands& t) -> formmodel::Form& {
             t.OpenFlanges();
             formmodel::Form& f = t.flanges->Form();
             f.UserPick("RadioGroup5", 0);
             Pick(f, "ComboBox6", "圆筒1");
             f.UserSelectPage(FlangeBasicPage);
             f.UserType("Edit43", "150");
             f.UserPick("RadioGroup1", 0);
             return f;
         },
         "ComboBox1", "Edit4", [](DataPackage& d) -> float { return d.Cylinder[0]->FlangeAllowableStressT; }},
        {"U-tube tubesheet", 5,
         [](FormCommands& t) -> formmodel::Form& {
             return t.SheetPlatePage(new RemovableBundleForm(true, t.Records(), *t.Records().TubeSheet[0], t.SheetServices()),
                                     FormKind::UTubeSheet);
         },
         "ComboBox1", "Edit11", [](DataPackage& d) -> float { return d.TubeSheet[0]->AllowableStressDesign; }},
        {"floating-head tubesheet", 7,
         [](FormCommands& t) -> formmodel::Form& {
             return t.SheetPlatePage(new RemovableBundleForm(false, t.Records(), *t.Records().TubeSheet[1], t.SheetServices()),
                                     FormKind::FloatingHeadSheet);
         },
         "ComboBox1", "Edit11", [](DataPackage& d) -> float { return d.TubeSheet[1]->AllowableStressDesign; }},
        {"fixed tubesheet", 6,
         [](FormCommands& t) -> formmodel::Form& {
             return t.SheetPlatePage(new FixedTubeSheetForm(t.Records(), *t.Records().TubeSheet[3], t.SheetServices()),
                                     FormKind::FixedSheet);
         },
         "ComboBox1", "Edit12", [](DataPackage& d) -> float { return d.TubeSheet[3]->AllowableStressDesign; }},
    };
    Q345RBands(materials);
    for (const Case& c : cases) {
        for (auto [before, typed, expected] : {std::tuple{"4", "17", 183.f}, {"18", "40", 177.f}}) {
            SCOPED_TRACE(std::string(c.what) + ", " + before + " -> " + typed);
            NewProjectWithFirstCylinder();
            formmodel::Form& f = c.open(*this);
            f.UserType(c.thickness, before);
            Pick(f, c.material, "Q345R");
            f.UserType(c.thickness, typed);
            ASSERT_EQ(f.Focused(), &f[c.thickness]);
            logic->Run(c.module);
            EXPECT_FLOAT_EQ(c.allowable(ranWith), expected);
            EXPECT_FLOAT_EQ(c.allowable(Records()), expected);
        }
    }
}

// Exit rules that show other pages or refuse a value run once, before the page is stored, as on
// leaving the field: the run gets what leaving would have stored.
TEST_F(FormCommands, AnExitRuleThatShowsPagesOrRefusesAValueRunsOnceBeforeTheRun) {
    OpenCylinders();
    FirstCylinder();
    Cyl().UserType("Edit1", "-0.1");  // external pressure: the page of its data comes up
    ASSERT_FALSE(Cyl().TabVisible(ExternalPage));
    logic->Run(1);
    EXPECT_TRUE(Cyl().TabVisible(ExternalPage));
    EXPECT_FLOAT_EQ(ranWith.General[0]->DesignPressure, -0.1f);
    EXPECT_EQ(Cyl().ActivePage(), BasicPage);

    Cyl().UserSelectPage(NamePage);
    Cyl().UserType("Edit51", "");  // refused on leaving: the name it had comes back
    desktop.messages.clear();
    logic->Run(1);
    std::vector<std::string> texts;
    for (const auto& m : desktop.messages) texts.push_back(m.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "圆筒名称不能为空，也不能为“$$$”。"), 1) << texts.size();
    EXPECT_EQ(Cyl()["Edit51"].Text(), "圆筒1");
    EXPECT_EQ(gbk::GetField(ranWith.Cylinder[0]->Name), "圆筒1");
}

// The cylinder's thickness typed in the head form: the cylinder form, shown the new thickness,
// looks its material up at it as if it had been typed there, so that every value of the record
// belongs to the thickness typed last (the head form's own look-up gives [σ]t alone).
TEST_F(FormCommands, AThicknessTypedInAnotherFormIsLookedUpByEveryFormThatShowsIt) {
    Q345RBands(materials);
    ModelForm& cyl = OpenCylinders();
    FirstCylinder();
    for (auto [edit, text] : {std::pair{"Edit1", "5.7"}, {"Edit2", "150"}, {"Edit4", "1000"}, {"Edit7", "38"}})
        Cyl().UserType(edit, text);
    Cyl().UserPick("RadioGroup2", 0);
    Cyl().UserPick("ComboBox1", 1);  // Q345R at 38 mm: 177, 185, 285
    ModelForm& hd = OpenHeads();
    HeadOnFirstCylinder(3);
    Hd().UserSelectPage(CapPage);
    ASSERT_EQ(Hd()["ComboBox2"].Text(), "Q345R");
    Hd().UserType("Edit20", "7");
    logic->Run(2);
    const ::Cylinder& c = *ranWith.Cylinder[0];
    EXPECT_FLOAT_EQ(c.NominalThickness, 7);
    EXPECT_FLOAT_EQ(c.AllowableStressT, 196);
    EXPECT_FLOAT_EQ(c.AllowableStress20, 196);
    EXPECT_FLOAT_EQ(c.YieldStrengthT, 315);
    EXPECT_FLOAT_EQ(c.YieldStrength20, 345);
    EXPECT_EQ(Cyl()["Edit13"].Text(), "196");
    // another grade chosen under the cap: the cylinder form looks the grade up as if typed there
    materials.AddBand(0, 1, "Q245R", 150, 100, 140, 245);
    materials.AddBand(0, 11, "Q245R", 150, 100, 195);
    materials.AddBand(0, 1, "Q245R", 20, 100, 148);
    Pick(Hd(), "ComboBox2", "Q245R");
    logic->Run(2);
    EXPECT_EQ(gbk::GetField(ranWith.Cylinder[0]->MaterialName), "Q245R");
    EXPECT_FLOAT_EQ(ranWith.Cylinder[0]->AllowableStressT, 140);
    EXPECT_FLOAT_EQ(ranWith.Cylinder[0]->AllowableStress20, 148);
    EXPECT_FLOAT_EQ(ranWith.Cylinder[0]->YieldStrengthT, 195);
    EXPECT_EQ(Cyl()["ComboBox1"].Text(), "Q245R");
    // and back in the cylinder form, the head form follows the other way
    Pick(Hd(), "ComboBox2", "Q345R");
    TurnTo(cyl);
    Cyl().UserType("Edit7", "20");
    TurnTo(hd);
    Hd().UserSelectPage(CapPage);
    EXPECT_EQ(Hd()["Edit20"].Text(), "20");
    EXPECT_EQ(Hd()["Edit23"].Text(), "183");
}

// 35CrMoA bolts (GB/T 150.2 tables, kind 4) in diameter bands, fixture values: at 150 °C 210 up
// to M24 and 196 above; at 100 °C 220 and 205; at 20 °C 228 and 212.
void BoltBands(fakes::TableMaterials& m) {
    for (auto [t, small, large] : {std::tuple{150.f, 210.f, 196.f}, {100.f, 220.f, 205.f}, {20.f, 228.f, 212.f}}) {
        m.AddBand(1, 4, "35CrMoA", t, 24, small);
        m.AddBand(1, 4, "35CrMoA", t, 80, large);
    }
}

// The fields that choose a bolt size or give the values of the bolts or of the fixed tubesheet's
// cover flange: changed last, picked or typed with the focus left in the field, the record the
// run gets holds the allowables of the new value. Before, a bolt size looked nothing up, nor did
// the cover flange's thickness or the cover bolts' temperature.
TEST_F(FormCommands, ABoltSizeOrCoverValueChangedLastIsLookedUpBeforeTheRun) {
    inst.Write("data/BOLTM", "35CrMoA\n");
    inst.Write("data/rdboltA.txt", "20 17.294\n24 20.752\n30 26.211\n");
    struct Case {
        const char* what;
        int module;
        std::function<formmodel::Form&(FormCommands&)> open;  // the page of the field, its temperature typed
        const char *field, *material, *name;
        const char *before, *after;
        bool picked;  // the new value picked from the list, else typed
        float design, room;
        std::function<std::pair<float, float>(DataPackage&)> allowables;
    };
    auto headBolts = [](FormCommands& t) -> formmodel::Form& {
        gbk::SetField(t.Records().Flange[0]->Name, "法兰1");
        t.Records().Flange[0]->Property = 1;
        t.OpenHeads();
        t.HeadOnFirstCylinder(4);  // a flat cover
        t.Hd().UserSelectPage(CoverTypePage);
        t.Hd().UserPick("RadioGroup6", 0);  // bolted
        t.Hd().UserPick("ComboBox20", 0);
        t.Hd().UserSelectPage(BoltGasketPage);
        EXPECT_EQ(t.Hd().ActivePage(), BoltGasketPage);
        t.Hd().UserType("Edit89", "150");
        return t.Hd();
    };
    auto flangeBolts = [](FormCommands& t) -> formmodel::Form& {
        t.OpenFlanges();
        formmodel::Form& f = t.flanges->Form();
        f.UserPick("RadioGroup5", 0);
        Pick(f, "ComboBox6", "圆筒1");
        f.UserSelectPage(FlangeBasicPage);
        f.UserPick("RadioGroup2", 3);  // a flange form that shows every page
        f.UserSelectPage(BoltingPage);
        EXPECT_EQ(f.ActivePage(), BoltingPage);
        f.UserType("Edit41", "150");
        return f;
    };
    // the fixed tubesheet's e3 cover page, the tube side at 150 °C, the cover flange of plate
    auto cover = [](const char* boltTemperature) {
        return [=](FormCommands& t) -> formmodel::Form& {
            t.OpenSheet(new FixedTubeSheetForm(t.Records(), *t.Records().TubeSheet[3], t.SheetServices()),
                        FormKind::FixedSheet);
            formmodel::Form& f = t.sheet->Form();
            f.UserType("Edit4", "150");
            f.UserPick("RadioGroup2", 3);  // e3
            f.UserSelectPage(3);
            EXPECT_EQ(f.ActivePage(), 3);
            f.UserPick("RadioGroup6", 0);
            f.UserType("Edit62", boltTemperature);
            return f;
        };
    };
    auto headRecord = [](DataPackage& d) {
        return std::pair{+d.Flange[0]->BoltAllowableStressDesign, +d.Flange[0]->BoltAllowableStressRoom};
    };
    auto coverBolts = [](DataPackage& d) {
        return std::pair{+d.TubeSheet[3]->CoverFlange.BoltAllowableStressDesign,
                         +d.TubeSheet[3]->CoverFlange.BoltAllowableStressRoom};
    };
    auto coverFlange = [](DataPackage& d) {
        return std::pair{+d.TubeSheet[3]->CoverFlange.AllowableStressDesign,
                         +d.TubeSheet[3]->CoverFlange.AllowableStressRoom};
    };
    const Case cases[] = {
        {"head's bolts, picked", 2, headBolts, "ComboBox5", "ComboBox6", "35CrMoA", "24", "30", true, 196, 212, headRecord},
        {"head's bolts, typed", 2, headBolts, "ComboBox5", "ComboBox6", "35CrMoA", "30", "20", false, 210, 228, headRecord},
        {"flange's bolts, picked", 4, flangeBolts, "ComboBox4", "ComboBox5", "35CrMoA", "20", "30", true, 196, 212,
         headRecord},
        {"flange's bolts, typed", 4, flangeBolts, "ComboBox4", "ComboBox5", "35CrMoA", "30", "24", false, 210, 228,
         headRecord},
        {"cover's bolts, picked", 6, cover("150"), "ComboBox11", "ComboBox12", "35CrMoA", "24", "30", true, 196, 212,
         coverBolts},
        {"cover's bolts, typed", 6, cover("150"), "ComboBox11", "ComboBox12", "35CrMoA", "30", "20", false, 210, 228,
         coverBolts},
        {"cover's bolt temperature", 6, cover("150"), "Edit62", "ComboBox12", "35CrMoA", "150", "100", false, 220, 228,
         coverBolts},  // no size chosen: the first band
        // Q345R at 150 °C: 183 (room 189) up to 36 mm, 177 (185) up to 60 mm
        {"cover flange's thickness", 6, cover("150"), "Edit54", "ComboBox10", "Q345R", "18", "40", false, 177, 185,
         coverFlange},
    };
    Q345RBands(materials);
    BoltBands(materials);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.before + " -> " + c.after);
        NewProjectWithFirstCylinder();
        formmodel::Form& f = c.open(*this);
        const bool list = f[c.field].GetKind() == formmodel::Kind::ComboBox;
        if (list) Pick(f, c.field, c.before);
        else f.UserType(c.field, c.before);
        Pick(f, c.material, c.name);
        if (c.picked) Pick(f, c.field, c.after);
        else f.UserType(c.field, c.after);
        ASSERT_EQ(f.Focused(), &f[c.field]);
        logic->Run(c.module);
        EXPECT_EQ(c.allowables(ranWith), std::pair(c.design, c.room));
        EXPECT_EQ(c.allowables(Records()), std::pair(c.design, c.room));
    }
}
