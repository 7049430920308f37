/*
 * Builds a five-page input form for flanges and carries values between its controls and the
 * package's flange, general and cylinder records, using one or more binding tables per page.
 * Showing a page loads it and leaving it stores it; click and change rules in between decide which
 * tabs, fields and lists are offered. The slot in current_ picks the flange, and a row of the
 * flange list stands for the slot of the same number. The flags blanking_ and loadingBox1_ keep
 * those rules from writing records while controls are being filled. A small dialog can fill a
 * flange from a standard table, writing record and controls together.
 */
#include "flangeform.h"
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "binding.h"
#include "gasketfaces.h"
#include "gasketlists.h"
#include "entrylist.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "references.h"
#include "materiallookups.h"
#include "platform.h"

using formmodel::Binding;
using formmodel::Code;
using formmodel::Control;
using formmodel::Kind;
using formmodel::ReadNumber;

namespace {

// These are positions in the array that Records() returns. The macros below tie a field to one of
// them, so the numbers must agree with the order in which Records() fills the array.
constexpr int FlangeRecord = 0;
constexpr int GeneralRecord = 1;
constexpr int CylinderRecord = 2;
#define FFLOAT(m) FORM_FLOAT(FlangeRecord, Flange, m)
#define FINT(m) FORM_INT(FlangeRecord, Flange, m)
#define FFLAG(m) FORM_FLAG(FlangeRecord, Flange, m)
#define FTEXT(m) FORM_TEXT(FlangeRecord, Flange, m)
#define GFLOAT(m) FORM_FLOAT(GeneralRecord, General, m)
#define CFLOAT(m) FORM_FLOAT(CylinderRecord, Cylinder, m)
#define CINT(m) FORM_INT(CylinderRecord, Cylinder, m)
#define CFLAG(m) FORM_FLAG(CylinderRecord, Cylinder, m)
#define CTEXT(m) FORM_TEXT(CylinderRecord, Cylinder, m)

// Indexed by Property - 1. The texts serve both as the items of RadioGroup5 and as the second
// column of the flange list, so their order is part of the stored data: Property 2 means the
// second text.
const char* const PropertyTexts[] = {"一般容器法兰", "热交换器管箱法兰", "热交换器壳程法兰"};
// The position of an item fixes its meaning elsewhere: RadioGroup2Click chooses caption, fields
// and pictures by it, GetData selects items by number, and the record holds the position plus one.
// FormCaptions runs parallel to it.
const char* const FormItems[] = {"松式法兰(1)", "松式法兰(2)", "任意式法兰", "整体式法兰(1)",
                                 "整体式法兰(2)", "反向整体法兰", "反向松式法兰"};
const char* const FormCaptions[] = {"松式法兰(1) 结构数据", "松式法兰(2) 结构数据", "任意式法兰结构数据",
                                    "整体式法兰(1) 结构数据", "整体式法兰(2) 结构数据", "反向整体法兰结构数据",
                                    "反向松式法兰结构数据"};
const char* const SelfSealingGasket = "自紧式(O形环等)";
const char* const ContactD1 = "垫片与密封面接触内径D1（mm）：";
const char* const ContactD2 = "垫片与密封面接触外径D2（mm）：";
// The gasket fields of page 3 and of page 4.
const GasketFaceFields BoltingFaces = {"LblEdit24", "Edit24", "LblEdit25", "Edit25",
                                       "LblEdit33", "Edit33", "LblEdit34", "Edit34"};
const GasketFaceFields ContactFaces = {"LblEdit37", "Edit37", "LblEdit38", "Edit38",
                                       "LblEdit39", "Edit39", "LblEdit40", "Edit40"};
// The fields the standard flange dialog fills and disables, and the rule enables again.
const char* const StandardFields[] = {"Edit9",  "Edit10", "Edit12", "Edit23", "Edit17", "Edit16", "Edit15",
                                      "Edit18", "Edit30", "Edit29", "ComboBox4", "RadioGroup2"};

// The standard flange table (item 0..2) whose fields a ticked flange shows locked: the one the
// dialog filled it from; for a flange stored before the table was kept, the one its flange form
// stands for. -1: none.
int LockedStandardTable(const ::Flange& fl) {
    // The field counts from 1 so that 0 can mean that no table was kept. GetData stores 2 for
    // table 1, and this turns it back into 1.
    if (fl.StandardFlangeTable >= 1 && fl.StandardFlangeTable <= 3) return fl.StandardFlangeTable - 1;
    if (fl.StandardFlangeTable != 0) return -1;  // ticked, the dialog filled nothing
    // This is the inverse of formItems in GetData, shifted by one because Form is stored as item
    // plus one. Table 1 selects item 4, which is stored as Form 5, and Form 5 leads back to table
    // 1.
    switch (fl.Form) {
    case 3: return 0;  // 任意式法兰: NB/T 47021
    case 5: return 1;  // 整体式法兰(2): NB/T 47022
    case 4: return 2;  // 整体式法兰(1): NB/T 47023
    default: return -1;
    }
}

void Warn(const std::string& text, platform::Buttons buttons = platform::Buttons::Ok) {
    platform::ShowMessage("警告", text, platform::Icon::Warning, buttons);
}

// ---- Page tables ----

const Binding NameRows[] = {
    {"RadioGroup5", FINT(Property), Code::ItemPlusOne},
    {"ComboBox6", FTEXT(CylinderName), Code::Text},
    {"Edit46", FINT(CylinderIndex), Code::IntegerAlways},
    {"CheckBox5", FFLAG(IsClampingFlange), Code::Checked},
};
// Kept apart from NameRows because StoreNamePage writes these rows just for a clamping flange. For
// other flanges the paired name and index in the record stay as they were.
const Binding PairedRows[] = {
    {"ComboBox7", FTEXT(PairedCylinderName), Code::Text},
    {"Edit49", FINT(PairedCylinderIndex), Code::IntegerAlways},
};

// Page 1 is split into three tables because LoadBasicPage has to run rules between them: first the
// standard flange box, then the cylinder values, and the flange form at the end.
const Binding BasicStandard[] = {{"CheckBox1", FFLAG(IsStandardFlange), Code::Checked}};
// These rows belong to the connected cylinder, apart from the three loads Edit1 to Edit3, which
// are the flange's own. Storing the page therefore changes the cylinder's own data, which other
// flanges on the same cylinder share.
const Binding BasicCylinder[] = {
    {"Edit42", GFLOAT(DesignPressure), Code::NumberNonZero},
    {"Edit43", GFLOAT(DesignTemperature), Code::NumberAlways},
    {"Edit1", FFLOAT(HydrostaticPressure), Code::NumberPositive},
    {"Edit2", FFLOAT(AxialForce), Code::NumberNonZero},
    {"Edit3", FFLOAT(BendingMoment), Code::NumberNonZero},
    {"Edit4", CFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit5", CFLOAT(CorrosionAllowance), Code::NumberPositive},
    {"RadioGroup1", CINT(MaterialType), Code::ItemPlusOne},
    {"CheckBox2", CFLAG(NegativeToleranceGiven), Code::Checked},
    {"Edit6", CFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox1", CTEXT(MaterialName), Code::Text},
    {"Edit7", CFLOAT(FlangeAllowableStressT), Code::NumberPositive},
    {"Edit8", CFLOAT(FlangeAllowableStress20), Code::NumberPositive},
};
const Binding BasicForm[] = {
    {"RadioGroup2", FINT(Form), Code::ItemPlusOne},
    {"CheckBox4", FFLAG(SkipStiffnessCheck), Code::Checked},
};

const Binding StructureRows[] = {
    {"Edit9", FFLOAT(OuterDiameter), Code::NumberPositive},
    {"Edit10", FFLOAT(InnerDiameter), Code::NumberPositive},
    {"Edit11", FFLOAT(ReverseInnerDiameter), Code::NumberPositive},
    {"Edit12", FFLOAT(EffectiveThickness), Code::NumberPositive},
    {"Edit13", FFLOAT(LipDiameter), Code::NumberPositive},
    {"Edit14", FFLOAT(LipThickness), Code::NumberPositive},
    {"Edit15", FFLOAT(NeckHeight), Code::NumberPositive},
    {"Edit16", FFLOAT(NeckLargeEndThickness), Code::NumberPositive},
    {"Edit17", FFLOAT(NeckSmallEndThickness), Code::NumberPositive},
    {"Edit18", FFLOAT(ShearHeight), Code::NumberPositive},
    {"Edit44", FFLOAT(WeldHeight), Code::NumberPositive},
    {"RadioGroup3", FINT(MaterialType), Code::PlateOrForging},
    {"ComboBox2", FTEXT(MaterialName), Code::Text},
    {"Edit19", FFLOAT(AllowableStressDesign), Code::NumberPositive},
    {"Edit20", FFLOAT(AllowableStressRoom), Code::NumberPositive},
    {"Edit21", FFLOAT(ElasticModulusDesign), Code::NumberPositive},
    {"Edit22", FFLOAT(ElasticModulusRoom), Code::NumberPositive},
};

// Page 3 in the order its load fills it.
const Binding BoltingRows[] = {
    {"RadioGroup4", FINT(FacingForm), Code::ItemPlusOne},
    {"Edit24", FFLOAT(GasketInnerDiameter), Code::NumberPositive},
    {"Edit25", FFLOAT(GasketOuterDiameter), Code::NumberPositive},
    {"Edit33", FFLOAT(GasketContactWidth), Code::NumberPositive},
    {"Edit34", FFLOAT(GasketThickness), Code::NumberPositive},
    {"CheckBox3", FFLAG(PassPartitionPresent), Code::Checked},
    {"Edit35", FFLOAT(PartitionContactArea), Code::NumberPositive},
    {"Edit36", FFLOAT(PartitionThickness), Code::NumberPositive},
    {"ComboBox3", FTEXT(GasketMaterial), Code::Text},
    {"Edit26", FFLOAT(GasketFactorM), Code::NumberNonNegative},
    {"Edit27", FFLOAT(GasketSeatingStress), Code::NumberNonNegative},
    {"Edit28", FFLOAT(GasketModulus), Code::NumberNonNegative},
    {"Edit23", FFLOAT(BoltCircleDiameter), Code::NumberPositive},
    {"ComboBox4", FTEXT(BoltSize), Code::Text},
    {"Edit29", FFLOAT(BoltRootDiameter), Code::NumberPositive},
    {"Edit30", FINT(BoltCount), Code::IntegerPositive},
    {"Edit41", FFLOAT(BoltDesignTemperature), Code::NumberAlways},
    {"ComboBox5", FTEXT(BoltMaterialName), Code::Text},
    {"Edit31", FFLOAT(BoltAllowableStressDesign), Code::NumberPositive},
    {"Edit32", FFLOAT(BoltAllowableStressRoom), Code::NumberPositive},
    {"Edit48", FFLOAT(GasketBasicWidthInput), Code::NumberPositive},
};

// The same four record fields are also bound to Edit24, Edit25, Edit33 and Edit34 in BoltingRows.
// Whichever page is stored last decides their value, so the order in which pages 3 and 4 are
// stored matters.
const Binding ContactRows[] = {
    {"Edit37", FFLOAT(GasketInnerDiameter), Code::NumberPositive},
    {"Edit38", FFLOAT(GasketOuterDiameter), Code::NumberPositive},
    {"Edit39", FFLOAT(GasketContactWidth), Code::NumberPositive},
    {"Edit40", FFLOAT(GasketThickness), Code::NumberPositive},
};

// A page's edits emptied before it loads.
template <std::size_t N>
void EmptyEdits(formmodel::Form& form, const Binding (&rows)[N], const char* keep = nullptr) {
    // The table names the controls to empty, but combo boxes, radio groups and check boxes in it
    // are passed over. Without this step, an edit that the load leaves untouched would go on
    // showing the previous flange's number.
    for (const Binding& b : rows) {
        Control& c = form[b.control];
        if (c.GetKind() == Kind::Edit && !(keep && c.Name() == keep)) c.SetText("");
    }
}

}  // namespace

// ---- Building ----

FlangeInputForm::FlangeInputForm(DataPackage& package, const Services& services)
    : package_(package), services_(services), form_("TForm4") {
    // The order matters: Wire looks up controls that Build has added, and FormCreate needs the
    // list to exist. KeepFreshState comes last, so the state it sees is a built and blanked form
    // with the first row selected.
    form_.caption = "法兰";
    Build();
    Wire();
    ResetFlangeControls();
    FormCreate();
    form_.KeepFreshState();
}

FlangeInputForm::~FlangeInputForm() = default;

std::string FlangeInputForm::PictureFile(const std::string& name) const {
    return services_.data.Path("pictures/" + name + ".jpg");
}

void FlangeInputForm::Build() {
    formmodel::Form& f = form_;
    f.AddPage("TabSheet0", "法兰名称及属性");
    f.AddPage("TabSheet1", "法兰基本数据");
    f.AddPage("TabSheet2", "法兰结构数据");
    f.AddPage("TabSheet3", "螺栓及垫片数据");
    f.AddPage("TabSheet4", "垫片接触面数据");
    f.Add("PageControl1", Kind::GroupBox, -1);

    // A row: a label ("Lbl" + the control) and its control.
    auto row = [&f](int page, const std::string& caption, const std::string& name, Kind kind = Kind::Edit,
                    int column = 0) -> Control& {
        // Rules elsewhere rely on the "Lbl" prefix. RadioGroup2Click, for example, builds the
        // label's name from the edit's name to hide both together, so a row added without this
        // helper has to follow the same naming.
        f.Add("Lbl" + name, Kind::Label, page, caption).column = column;
        Control& c = f.Add(name, kind, page);
        c.sameRow = true;
        c.column = column;
        return c;
    };
    auto group = [&f](int page, const std::string& name, const std::string& caption,
                      const std::vector<std::string>& items, int columns = 1, int column = 0) -> Control& {
        Control& c = f.Add(name, Kind::RadioGroup, page, caption);
        c.SetItems(items);
        c.columns = columns;
        c.column = column;
        return c;
    };
    auto note = [&f](int page, const std::string& name, const std::string& caption, int column = 0) -> Control& {
        Control& c = f.Add(name, Kind::Label, page, caption);
        c.emphasis = true;
        c.column = column;
        return c;
    };
    auto image = [&f](int page, const std::string& name, int column = 1) -> Control& {
        Control& c = f.Add(name, Kind::Image, page);
        c.column = column;
        return c;
    };

    // Page 0.
    row(0, "法兰名称：", "Edit45");
    group(0, "RadioGroup5", "法兰属性：", {PropertyTexts[0], PropertyTexts[1], PropertyTexts[2]});
    row(0, "与法兰相连圆筒：", "ComboBox6", Kind::ComboBox);
    row(0, "此圆筒序号：", "Edit46");
    f.Add("CheckBox5", Kind::CheckBox, 0, "热交换器管板两侧夹持法兰");
    row(0, "与其配对的另一侧法兰相连圆筒：", "ComboBox7", Kind::ComboBox);
    row(0, "圆筒序号：", "Edit49");
    f.Add("Label1", Kind::Label, 0, "法兰名称        法兰属性").column = 1;
    Control& list = f.Add("ListBox1", Kind::ListView, 0);
    list.columns = 2;
    list.column = 1;
    f.Add("Button1", Kind::Button, 0, "增加").column = 1;
    Control& del = f.Add("Button2", Kind::Button, 0, "删除");
    del.sameRow = true;
    del.column = 1;
    note(0, "Label2", "注：在输入法兰参数前，请先选择与法兰相连的圆筒。");

    // Page 1.
    row(1, "法兰名称及属性：", "Edit47").readOnly = true;
    f.Add("CheckBox1", Kind::CheckBox, 1, "法兰为标准容器法兰");
    row(1, "设计压力（MPa）：", "Edit42");
    row(1, "设计温度（℃）：", "Edit43");
    row(1, "液柱静压力（MPa）：", "Edit1");
    row(1, "外部附加轴向力（N）：", "Edit2");
    row(1, "外部附加弯矩（N.mm）：", "Edit3");
    row(1, "圆筒名义厚度（mm）：", "Edit4");
    row(1, "圆筒腐蚀裕量（mm）：", "Edit5");
    group(1, "RadioGroup1", "圆筒材料类型：", {"板材", "管材", "锻件"}, 3);
    f.Add("CheckBox2", Kind::CheckBox, 1, "圆筒材料负偏差为用户输入");
    row(1, "圆筒材料负偏差（mm）：", "Edit6");
    row(1, "圆筒材料名称：", "ComboBox1", Kind::ComboBox);
    row(1, "圆筒材料设计温度下许用应力（MPa）：", "Edit7");
    row(1, "圆筒材料常温下许用应力（MPa）：", "Edit8");
    group(1, "RadioGroup2", "法兰型式：", std::vector<std::string>(std::begin(FormItems), std::end(FormItems)), 2, 1);
    f.Add("CheckBox4", Kind::CheckBox, 1, "有成功使用经验，免除刚度校核").column = 1;
    note(1, "Label3", "注：许用应力按GB/T150.2查取", 1);
    for (int k = 1; k <= 7; ++k) image(1, "Image" + std::to_string(k));

    // Page 2.
    row(2, "法兰外径Do（mm）：", "Edit9");
    row(2, "法兰内径Di（mm）：", "Edit10");
    row(2, "反向法兰内径Df（mm）：", "Edit11");
    row(2, "法兰有效厚度（mm）：", "Edit12");
    row(2, "翻边直径（mm）：", "Edit13");
    row(2, "翻边厚度（mm）：", "Edit14");
    row(2, "法兰颈部高度（mm）：", "Edit15");
    row(2, "法兰颈部大端有效厚度（mm）：", "Edit16");
    row(2, "法兰颈部小端有效厚度（mm）：", "Edit17");
    row(2, "剪切面计算高度（mm）：", "Edit18");
    row(2, "焊缝高度（mm）：", "Edit44");
    group(2, "RadioGroup3", "法兰材料类型：", {"板材", "锻件"}, 2);
    row(2, "法兰材料名称：", "ComboBox2", Kind::ComboBox);
    row(2, "法兰材料设计温度下许用应力（MPa）：", "Edit19");
    row(2, "法兰材料常温下许用应力（MPa）：", "Edit20");
    row(2, "法兰材料设计温度下弹性模量（MPa）：", "Edit21");
    row(2, "法兰材料常温下弹性模量（MPa）：", "Edit22");
    note(2, "Label4", "注：许用应力按GB/T150.2查取", 1);
    for (int k = 8; k <= 14; ++k) image(2, "Image" + std::to_string(k));

    // Page 3.
    row(3, "螺栓圆直径 Db (mm)：", "Edit23");
    group(3, "RadioGroup4", "密封面形式：", {"平面", "凹凸面", "榫槽面", "其他"}, 4);
    row(3, ContactD1, "Edit24");
    row(3, ContactD2, "Edit25");
    row(3, "接触面宽度（mm）：", "Edit33");
    row(3, "垫片厚度（mm）：", "Edit34");
    f.Add("CheckBox3", Kind::CheckBox, 3, "管箱中有分程隔板");
    row(3, "接触处分程隔板面积（mm^2）：", "Edit35");
    row(3, "接触处分程隔板厚度（mm）：", "Edit36");
    row(3, "垫片材料：", "ComboBox3", Kind::ComboBox);
    row(3, "垫片系数m：", "Edit26");
    row(3, "垫片比压力y（MPa）：", "Edit27");
    row(3, "垫片回弹模量（MPa）：", "Edit28");
    note(3, "Label5", "（*仅供参考）").sameRow = true;
    row(3, "垫片基本密封宽度bo（mm）：", "Edit48");
    row(3, "螺栓公称直径（mm）：", "ComboBox4", Kind::ComboBox, 1);
    row(3, "螺栓小径（或无螺纹部分最小直径）（mm）：", "Edit29", Kind::Edit, 1);
    row(3, "螺栓数量：", "Edit30", Kind::Edit, 1);
    row(3, "螺栓设计温度（℃）：", "Edit41", Kind::Edit, 1);
    row(3, "螺栓材料名称：", "ComboBox5", Kind::ComboBox, 1);
    row(3, "螺栓材料在设计温度下的许用应力（MPa）：", "Edit31", Kind::Edit, 1);
    row(3, "螺栓材料常温下的许用应力（MPa）：", "Edit32", Kind::Edit, 1);
    note(3, "Label6", "注：许用应力按GB/T150.2查取", 1);
    image(3, "Image15");

    // Page 4.
    image(4, "Image16", 0);
    f.Add("Label7", Kind::Label, 4, "压紧面形状(序号)：");
    // The number in a button's name is also the shape number stored in GasketSeatShape, so the
    // buttons cannot be renumbered without changing the meaning of stored flanges.
    for (int k = 1; k <= 7; ++k) {
        Control& b = f.Add("RadioButton" + std::to_string(k), Kind::RadioButton, 4, std::to_string(k));
        b.group = "SeatShape";
        b.sameRow = k > 1;
    }
    row(4, "垫片与密封面接触内径D1(mm)：", "Edit37");
    row(4, "垫片与密封面接触外径D2(mm)：", "Edit38");
    row(4, "接触面宽度 ω （mm）：", "Edit39");
    row(4, "垫片厚度（mm）：", "Edit40");

    // Pictures: the overall sketch of each flange form on page 1, its dimension sketch on page 2.
    for (int k = 1; k <= 7; ++k) {
        // The two pictures of a form lie seven numbers apart. For k = 3, Image3 gets flange3.jpg
        // and Image10 gets flange3-dimensions.jpg, which is the pair RadioGroup2Click shows for
        // item 2.
        f["Image" + std::to_string(k)].SetPicture(PictureFile("flange" + std::to_string(k)));
        f["Image" + std::to_string(7 + k)].SetPicture(PictureFile("flange" + std::to_string(k) + "-dimensions"));
    }
    f["Image15"].SetPicture(PictureFile("flange-bolting"));
    f["Image16"].SetPicture(PictureFile("seat-shapes"));

    // State at creation: only page 0's tab; the hidden controls of the form.
    SetTabs(FlangeBasicPage, ContactPage, false);
    // Most of these are revealed by a rule: Edit6 by CheckBox2, Edit35 and Edit36 by CheckBox3,
    // ComboBox7 by CheckBox5, Edit48 by GasketLayout. Edit46 and Edit49 carry cylinder slot
    // numbers written by CylinderSlotInto, from where the bindings take them into the record.
    for (const char* n : {"LblEdit46", "Edit46", "LblEdit49", "Edit49", "CheckBox5", "LblComboBox7", "ComboBox7",
                          "LblEdit6", "Edit6", "LblEdit35", "Edit35", "LblEdit36", "Edit36", "LblEdit48", "Edit48",
                          "LblEdit28", "Edit28", "Label5", "LblEdit11", "Edit11", "LblEdit13", "Edit13", "LblEdit14",
                          "Edit14", "LblEdit18", "Edit18", "LblEdit44", "Edit44"})
        f[n].SetVisible(false);
    for (int k = 1; k <= 14; ++k) f["Image" + std::to_string(k)].SetVisible(false);
}

void FlangeInputForm::Wire() {
    formmodel::Form& f = form_;
    f.onActivate = [this] { FormActivate(); };
    f.onDeactivate = [this] { FormDeactivate(); };
    f.onClose = [this] { FormClose(); };

    // The page number is captured by value, because the handler runs long after the loop variable
    // is gone.
    for (int p = 0; p < FlangePageCount; ++p) f.PageAt(p).onExit = [this, p] { StoreFlangePage(p); };
    f.PageAt(FlangeNamePage).onShow = [this] {
        RadioGroup5Fill();
        LoadFlangePage(FlangeNamePage);
    };
    // Page 0 is stored first because loading page 1 finds the cylinder through the name and index
    // in the flange record. Without the store, a cylinder just picked in ComboBox6 would not be
    // the one whose data appears.
    f.PageAt(FlangeBasicPage).onShow = [this] {
        StoreFlangePage(FlangeNamePage);
        LoadFlangePage(FlangeBasicPage);
    };
    f.PageAt(StructurePage).onShow = [this] { LoadFlangePage(StructurePage); };
    f.PageAt(BoltingPage).onShow = [this] { TabSheet3Show(); };
    // Page 3 is stored first because both pages edit the same four gasket fields. Loading page 4
    // straight away would show the values from before the latest typing on page 3.
    f.PageAt(ContactPage).onShow = [this] {
        StoreFlangePage(BoltingPage);
        LoadFlangePage(ContactPage);
    };

    f["ListBox1"].onClick = [this] { ListBox1Click(); };
    f["ListBox1"].onDblClick = [this] { ListBox1DblClick(); };
    f["Edit45"].onChange = [this] { Edit45Change(); };
    f["Button1"].onClick = [this] { Button1Click(); };
    f["Button2"].onClick = [this] { Button2Click(); };
    f["RadioGroup5"].onClick = [this] { RadioGroup5Click(); };
    f["ComboBox6"].onClick = [this] { ComboBox6Click(); };
    f["CheckBox5"].onClick = [this] { CheckBox5Click(); };
    f["ComboBox7"].onClick = [this] { ComboBox7Click(); };
    f["CheckBox3"].onClick = [this] { CheckBox3Click(); };
    f["RadioGroup1"].onClick = [this] { RadioGroup1Click(); };
    f["CheckBox2"].onClick = [this] { CheckBox2Click(); };
    f["RadioGroup3"].onClick = [this] { RadioGroup3Click(); };
    f["RadioGroup2"].onClick = [this] { RadioGroup2Click(); };
    f["RadioGroup4"].onClick = [this] { RadioGroup4Click(); };
    for (int k = 1; k <= 7; ++k) f["RadioButton" + std::to_string(k)].onClick = [this, k] { SeatShapeClick(k); };
    f["ComboBox3"].onChange = [this] { ComboBox3Change(); };
    f["ComboBox4"].onChange = [this] { ComboBox4Change(); };
    f["CheckBox1"].onClick = [this] { CheckBox1Click(); };

    // Material lookups: picks and the exit rules.
    for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox5"}) {
        // The lambda keeps its own std::string, so the pointer that c_str() gives to RunLookup
        // stays valid for the length of the call.
        std::string handler = std::string(n) + "Click";
        f[n].onClick = [this, handler] { RunLookup(handler.c_str()); };
    }
    // The look-ups run again when a value they may depend on is left: the design temperature here,
    // then the cylinder thickness, the flange thickness, the bolt temperature and the bolt root
    // diameter. Otherwise stresses found for the old value would remain on the page.
    f["Edit43"].onExit = [this] { Edit43Exit(); };
    f["Edit4"].onExit = [this] { RunLookup("ComboBox1Click"); };
    f["Edit12"].onExit = [this] { RunLookup("ComboBox2Click"); };
    f["Edit41"].onExit = [this] { RunLookup("ComboBox5Click"); };
    f["Edit29"].onExit = [this] { RunLookup("ComboBox5Click"); };
    // after the pick rules above
    formmodel::LookUpTypedNamesAndChosenSizes(form_, "TForm4", [this](const char* h) { RunLookup(h); });
}

void FlangeInputForm::ResetFlangeControls() {
    // While this flag is set, CheckBox3Click and the untick branch of CheckBox1Click write
    // nothing. Without it, emptying the controls would clear PassPartitionPresent and
    // StandardFlangeTable in the current flange.
    blanking_ = true;
    // The loops build control names from numbers, so their bounds have to follow Build: Edit1 to
    // Edit49 and ComboBox1 to ComboBox7 exist there without gaps.
    for (int k = 1; k <= 49; ++k) form_["Edit" + std::to_string(k)].SetText("");
    for (int k = 1; k <= 7; ++k) form_["ComboBox" + std::to_string(k)].SetText("");
    for (int k = 1; k <= 5; ++k) form_["RadioGroup" + std::to_string(k)].SetItemIndex(-1);
    for (int k = 1; k <= 3; ++k) form_["CheckBox" + std::to_string(k)].SetChecked(false);
    blanking_ = false;
}

// ---- Records ----

int32_t FlangeInputForm::ConnectedSlot() {
    // Resolved from the stored name and index on each call instead of being cached, since
    // cylinders can be renamed, added or deleted in the meantime. A negative result means that no
    // cylinder matches.
    const ::Flange& fl = CurrentFlange();
    return package_.MatchingCylinderIndex(fl.CylinderName, fl.CylinderIndex);
}

// Fills the member array records_ and returns it, so a later call overwrites what an earlier
// caller holds. Without a matching cylinder, the general and cylinder entries are null while the
// flange entry is still set. The warning is limited to a flange that names a cylinder; an empty
// name means that none has been picked yet.
void* const* FlangeInputForm::Records(bool warnMissing) {
    const ::Flange& fl = CurrentFlange();
    int32_t k = ConnectedSlot();
    records_[FlangeRecord] = package_.Flange[current_];
    records_[GeneralRecord] = k >= 0 ? package_.General[k] : nullptr;
    records_[CylinderRecord] = k >= 0 ? package_.Cylinder[k] : nullptr;
    if (warnMissing && k < 0 && fl.CylinderName[0] != '\0')
        Warn("与法兰相连的圆筒“" + gbk::GetField(fl.CylinderName) + "”不存在，请重新选择圆筒；圆筒数据不能读写。");
    return records_;
}

std::string FlangeInputForm::PropertyText(int32_t property) const {
    // Zero, the value of a flange without a chosen property, and numbers outside 1 to 3 give an
    // empty text. ListItemOf then adds no second column, and LoadBasicPage shows question marks.
    return property >= 1 && property <= 3 ? PropertyTexts[property - 1] : std::string();
}

formmodel::ListItem FlangeInputForm::ListItemOf(const std::string& name, int32_t property) const {
    formmodel::ListItem item{name, {}};
    std::string text = PropertyText(property);
    if (!text.empty()) item.subItems.push_back(text);
    return item;
}

void FlangeInputForm::SetTabs(int first, int last, bool visible) {
    for (int page = first; page <= last; ++page) form_.SetTabVisible(page, visible);
}

void FlangeInputForm::SelectCurrentRow() {
    Control& list = form_["ListBox1"];
    // The list can be shorter than current_ suggests while it is being rebuilt or after a
    // deletion; the selection is then left alone.
    if (current_ < static_cast<int>(list.ListItems().size())) list.SetSelected(current_);
}

// ---- The list of flanges ----

void FlangeInputForm::FormCreate() {
    Control& list = form_["ListBox1"];
    // This row is a placeholder with no flange behind it. Slot 0 stays free until StoreNamePage
    // writes the name into it for the first time.
    if (list.ListItems().empty()) list.AddListItem({"法兰1", {}});
    list.SetSelected(0);
    ResetFlangeControls();
    form_.SetActivePage(FlangeNamePage);
}

// The list is rebuilt from the package on each activation, because the package may have changed
// while another form was in front. The current flange stays selected when its row still exists;
// otherwise the first row takes its place.
void FlangeInputForm::FormActivate() {
    Control& list = form_["ListBox1"];
    list.ClearListItems();
    if (IsEmptySlotName(package_.Flange[0]->Name)) list.AddListItem(ListItemOf("法兰1", package_.Flange[0]->Property));
    // Used slots are packed at the front; a row's position is its slot.
    int used = package_.UsedFlangeCount();
    for (int i = 0; i < used; ++i) {
        const ::Flange& fl = *package_.Flange[i];
        list.AddListItem(ListItemOf(gbk::GetField(fl.Name), fl.Property));
    }
    if (list.ListItems().empty()) list.AddListItem({"法兰1", {}});
    if (current_ >= static_cast<int>(list.ListItems().size())) current_ = 0;
    SelectCurrentRow();
    LoadVisibleFlangePages();
}

void FlangeInputForm::FormDeactivate() { StoreFlangePage(form_.ActivePage()); }

void FlangeInputForm::FormClose() {
    // The active page is stored a second time at the end, so its values win where two pages share
    // record fields. With page 3 active, its gasket diameters replace those just written from page
    // 4.
    StoreVisibleFlangePages();
    StoreFlangePage(form_.ActivePage());
}

void FlangeInputForm::ListBox1Click() { SelectFlange(true); }

// A double click selects as a click does, without blanking the controls first.
void FlangeInputForm::ListBox1DblClick() { SelectFlange(false); }

void FlangeInputForm::SelectFlange(bool blank) {
    // The list selection has already moved to the new row, but current_ still points at the old
    // flange. The store must therefore come before current_ changes, or the old name would be
    // written into the newly chosen slot.
    StoreFlangePage(FlangeNamePage);
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    // Without a usable row, the selection goes back to the current flange and nothing is loaded.
    if (selected < 0 || selected >= FlangeCapacity) {
        SelectCurrentRow();
        return;
    }
    // The caption is copied before the controls are blanked and reloaded, and is put back into the
    // name edit at the end.
    std::string name = list.ListItems()[selected].caption;
    current_ = selected;
    // Also on a double click: a flange shows none of the flange shown before.
    form_.ShowFreshEntry();
    form_["RadioGroup5"].SetItemIndex(-1);
    if (blank) ResetFlangeControls();
    LoadVisibleFlangePages();
    const ::Flange& fl = CurrentFlange();
    if (fl.Property > 0) form_["RadioGroup5"].SetItemIndex(fl.Property - 1);
    form_["Edit45"].SetText(name);
    form_.SetFocus(&form_["Edit45"]);
}

void FlangeInputForm::ListBox1MouseUp() {
    if (form_["ListBox1"].Selected() < 0) SelectCurrentRow();
}

// Mirrors the typed name into the selected row at once; the record follows when page 0 is stored.
// An empty text or the free-slot mark is ignored, so the row keeps its last usable caption while
// the user retypes the name.
void FlangeInputForm::Edit45Change() {
    const std::string& text = form_["Edit45"].Text();
    if (text.empty() || text == EmptySlotName) return;
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    if (selected < 0) return;
    formmodel::ListItem item = list.ListItems()[selected];
    item.caption = text;
    list.SetListItem(selected, item);
}

void FlangeInputForm::Button1Click() {
    // Storing first puts a name into slot 0 when the list still shows just the placeholder row.
    // The search for a free slot below would otherwise find slot 0 and give it to the new flange.
    StoreVisibleFlangePages();
    SetTabs(FlangeBasicPage, ContactPage, false);
    form_["CheckBox5"].SetVisible(false);
    form_["CheckBox5"].SetChecked(false);
    Control& list = form_["ListBox1"];
    int last = static_cast<int>(list.ListItems().size()) - 1;
    // The last row's position is also its slot, so this looks at the flange added most recently.
    // Another one may not follow until that flange has a property, which is 0 as long as none is
    // chosen.
    if (last >= 0 && last < FlangeCapacity && package_.Flange[last]->Property == 0) {
        Warn("请选择最后一个法兰的属性。");
        return;
    }
    int free = -1;
    // The lowest free slot directly follows the used ones as long as they are packed. With two
    // flanges in slots 0 and 1, free is 2, and the row appended below gets position 2 as well,
    // which is why it can be selected by slot number.
    for (int i = 0; i < FlangeCapacity; ++i) {
        if (IsEmptySlotName(package_.Flange[i]->Name)) {
            free = i;
            break;
        }
    }
    if (free < 0) {
        Warn("法兰数量已达最大值10，不能再增加。", platform::Buttons::OkCancel);
    } else {
        // A new flange starts from the defaults, not from what a deleted flange left in the slot.
        std::string name = formmodel::FirstFreeDefaultName("法兰", package_.Flange, FlangeCapacity);
        current_ = free;
        *package_.Flange[free] = ::Flange();
        gbk::SetField(CurrentFlange().Name, name);
        list.AddListItem({name, {}});
        list.SetSelected(free);
        form_["RadioGroup5"].SetItemIndex(-1);
        form_["ComboBox6"].ClearItems();
        form_["ComboBox6"].SetText("");
    }
    // This part also runs when there was no free slot. current_ and the selected row are then
    // unchanged, so the current flange is simply loaded again.
    form_.ShowFreshEntry();
    ResetFlangeControls();
    form_.SetFocus(&form_["Edit45"]);
    int selected = list.Selected();
    if (selected >= 0) form_["Edit45"].SetText(list.ListItems()[selected].caption);
    LoadVisibleFlangePages();
}

void FlangeInputForm::Button2Click() {
    // As when adding, the store gives a still unsaved first flange its name, so the test for an
    // empty slot below does not refuse it.
    StoreVisibleFlangePages();
    Control& list = form_["ListBox1"];
    // The selected row's position is its slot: two flanges of one name are told apart.
    int i = list.Selected();
    if (i < 0 || i >= FlangeCapacity || IsEmptySlotName(package_.Flange[i]->Name)) {
        Warn("请先选择法兰名称。");
        return;
    }
    if (!formmodel::ConfirmDelete("法兰", gbk::GetField(package_.Flange[i]->Name), package_.DependentsOfFlange(i)))
        return;
    // Counted before the records move, because the last used slot has to be marked free
    // afterwards. With n = 3 and i = 1, slot 2 is copied to slot 1, and slot 2, which is n - 1,
    // gets the free mark.
    int n = package_.UsedFlangeCount();
    if (i == 0) SetTabs(FlangeBasicPage, ContactPage, false);
    // Whole records move down one place, which keeps the used slots packed. The final slot has no
    // successor and keeps its content, so a full table depends on the free mark set next to avoid
    // a doubled last flange.
    for (int k = i; k <= FlangeCapacity - 2; ++k) *package_.Flange[k] = *package_.Flange[k + 1];
    if (n >= 1) gbk::SetField(package_.Flange[n - 1]->Name, EmptySlotName);
    package_.ReferencesAfterFlangeDelete(i);
    list.RemoveListItem(i);
    // The row above the deleted one becomes current. When row 0 is deleted, the flange that moved
    // up into slot 0 takes over.
    current_ = i > 0 ? i - 1 : 0;
    if (list.ListItems().empty()) {
        list.AddListItem({"法兰1", {}});
        list.SetSelected(0);
    } else {
        SelectCurrentRow();
    }
    form_.ShowFreshEntry();
    int selected = list.Selected();
    if (selected >= 0) form_["Edit45"].SetText(list.ListItems()[selected].caption);
    LoadVisibleFlangePages();
}

// ---- Page rules ----

void FlangeInputForm::RadioGroup5Fill() {
    // Counted from 1 like the stored Property, with 0 for no choice. For property 2, ComboBox6
    // offers cylinders of property 2 and ComboBox7 those of property 3; for property 1 the second
    // list stays empty, because vessel flanges have no partner.
    int property = form_["RadioGroup5"].ItemIndex() + 1;
    // Vessel flanges on vessel cylinders; channel and shell flanges on their own kind, paired
    // with the other. The texts stay: the lists are offered again whenever the page loads.
    int own = property, other = property == 2 ? 3 : property == 3 ? 2 : 0;
    const std::vector<std::string> none;
    formmodel::OfferNames(form_["ComboBox6"], own > 0 ? formmodel::CylinderNamesOfProperty(package_, own) : none);
    formmodel::OfferNames(form_["ComboBox7"], other > 0 ? formmodel::CylinderNamesOfProperty(package_, other) : none);
}

// A new property makes the chosen cylinders unsuitable, so both names are cleared and the lists
// refilled. Pages 1 to 4 stay hidden until ComboBox6Click finds a cylinder again.
void FlangeInputForm::RadioGroup5Click() {
    form_["ComboBox6"].SetText("");
    form_["ComboBox7"].SetText("");
    RadioGroup5Fill();
    // Counted from 0 here, unlike in RadioGroup5Fill: 1 and 2 are the two exchanger kinds, which
    // show the gasket modulus row.
    int property = form_["RadioGroup5"].ItemIndex();
    bool exchanger = property == 1 || property == 2;
    for (const char* n : {"LblEdit28", "Edit28", "Label5"}) form_[n].SetVisible(exchanger);
    if (property == 0) {
        form_["CheckBox5"].SetVisible(false);
        form_["CheckBox5"].SetChecked(false);
    }
    SetTabs(FlangeBasicPage, ContactPage, false);
}

// Writes the slot into the given edit even when it is -1, so a number left from an earlier pick
// cannot be stored with a name that was not found.
int32_t FlangeInputForm::CylinderSlotInto(const char* list, const char* edit) {
    // The slot of the used cylinder of exactly that name; -1 when none bears it.
    std::string name = form_[list].Text();
    int32_t slot = package_.FindCylinderByName(name);
    form_[edit].SetText(std::to_string(slot));
    if (slot < 0) Warn("圆筒“" + name + "”不存在，请重新选择圆筒。");
    return slot;
}

// Takes a picked cylinder over: it resolves the slot, offers the clamping box, opens page 1 and
// updates the flange's list row. LoadNamePage calls it too, so loading a stored flange passes the
// same steps as a fresh pick.
void FlangeInputForm::ComboBox6Click() {
    if (form_["ComboBox6"].Text().empty()) return;
    int32_t slot = CylinderSlotInto("ComboBox6", "Edit46");
    Control& clamp = form_["CheckBox5"];
    const ::General* g = package_.GeneralOf(slot);
    // Decided before the return for an unknown cylinder, so the clamping box is hidden and
    // unticked in that case as well. The null test covers a slot without general data.
    if (g && g->ExchangerType >= 1 && g->ExchangerType <= 3) {
        clamp.SetVisible(true);
    } else {
        clamp.SetVisible(false);
        clamp.SetChecked(false);
    }
    if (slot < 0) return;  // no such cylinder: nothing to show
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    if (selected < 0) {
        Warn("请先选择法兰属性。");
        form_["RadioGroup5"].SetItemIndex(-1);
        return;
    }
    int property = form_["RadioGroup5"].ItemIndex();
    // Page 1 opens once both a cylinder and a property are known; without a property the method
    // stops here and the tab stays as it was.
    if (property < 0) return;
    form_.SetTabVisible(FlangeBasicPage, true);
    Control& partition = form_["CheckBox3"];
    // Item 1 is the channel flange, the one kind that can have a pass partition. For the others
    // the box is also unticked, so that no hidden partition data stays switched on.
    if (property == 1) {
        partition.SetVisible(true);
    } else {
        partition.SetVisible(false);
        partition.SetChecked(false);
    }
    formmodel::ListItem item = list.ListItems()[selected];
    item.subItems = {PropertyTexts[property]};
    list.SetListItem(selected, item);
}

void FlangeInputForm::CheckBox5Click() {
    bool on = form_["CheckBox5"].Checked();
    form_["LblComboBox7"].SetVisible(on);
    form_["ComboBox7"].SetVisible(on);
    // Resolves the name already shown, because the slot in Edit49 may be older than the current
    // state of the cylinder list.
    if (on) ComboBox7Click();
}

void FlangeInputForm::ComboBox7Click() {
    if (!form_["ComboBox7"].Text().empty()) CylinderSlotInto("ComboBox7", "Edit49");
}

void FlangeInputForm::CheckBox3Click() {
    bool on = form_["CheckBox3"].Checked();
    // The tick goes straight into the record instead of waiting for the page to be stored.
    // Blanking and the load of page 3 set blanking_, since their changes to the box are not
    // choices of the user.
    if (!blanking_) CurrentFlange().PassPartitionPresent = on ? 1 : 0;
    for (const char* n : {"LblEdit35", "Edit35", "LblEdit36", "Edit36"}) form_[n].SetVisible(on);
}

void FlangeInputForm::RadioGroup1Click() {
    // The order follows the items of RadioGroup1: plate, tube, forging. An index outside them,
    // such as -1 after blanking, leaves list and tolerance box untouched.
    static const char* const lists[] = {"material", "Tubem", "FORGEM"};
    int item = form_["RadioGroup1"].ItemIndex();
    if (item < 0 || item > 2) return;
    int32_t k = ConnectedSlot();
    // The name comes from the cylinder record and not from the combo box, whose text may have been
    // blanked before the list is filled. Without a matching cylinder it is empty.
    std::string current = k >= 0 ? gbk::GetField(package_.Cylinder[k]->MaterialName) : std::string();
    FillMaterialComboBox(form_["ComboBox1"], services_.data.Path(lists[item]), current, services_.data);
    Control& tolerance = form_["CheckBox2"];
    // A forging has no negative thickness tolerance to enter, so the box is both unticked and
    // disabled; plate and tube enable it again.
    if (item == 2) {
        tolerance.SetEnabled(false);
        tolerance.SetChecked(false);
    } else {
        tolerance.SetEnabled(true);
    }
}

void FlangeInputForm::CheckBox2Click() {
    bool on = form_["CheckBox2"].Checked();
    form_["LblEdit6"].SetVisible(on);
    form_["Edit6"].SetVisible(on);
}

void FlangeInputForm::RadioGroup3Click() {
    int item = form_["RadioGroup3"].ItemIndex();
    if (item < 0 || item > 1) return;
    // Plate uses the same list as cylinder plate and forging the same list as cylinder forgings,
    // so a change to either material list affects both pages.
    FillMaterialComboBox(form_["ComboBox2"], services_.data.Path(item == 0 ? "material" : "FORGEM"),
                         gbk::GetField(CurrentFlange().MaterialName), services_.data);
}

// Sets the fields, pictures and caption that belong to a flange form and opens pages 2 and 3. It
// starts from one common state and then applies the differences, so the result does not depend on
// the form shown before.
void FlangeInputForm::RadioGroup2Click() {
    formmodel::Form& f = form_;
    int item = f["RadioGroup2"].ItemIndex();
    if (item < 0 || item > 6) return;
    auto show = [&f](std::initializer_list<const char*> edits, bool visible) {
        for (const char* e : edits) {
            f[e].SetVisible(visible);
            f[std::string("Lbl") + e].SetVisible(visible);
        }
    };
    // The common state: outer diameter, inner diameter and neck height are shown, and the fields
    // special to single forms are hidden. Item 3 needs nothing beyond this, so its case below is
    // empty.
    show({"Edit9", "Edit10", "Edit15"}, true);
    show({"Edit11", "Edit13", "Edit14", "Edit18", "Edit44"}, false);
    for (int k = 1; k <= 14; ++k) f["Image" + std::to_string(k)].SetVisible(false);
    f.SetTabVisible(StructurePage, true);
    f.SetTabVisible(BoltingPage, true);
    f.PageAt(StructurePage).caption = FormCaptions[item];
    f.Touch();
    // The cases use the stored Form value, which is item plus one. Item 2 arrives as case 3: shear
    // height and weld height appear, and the neck height is hidden.
    switch (item + 1) {
    case 1: show({"Edit13", "Edit14"}, true); break;
    case 2: show({"Edit18"}, true); break;
    case 3:
        show({"Edit18", "Edit44"}, true);
        show({"Edit15"}, false);
        break;
    case 4: break;
    case 5: show({"Edit18"}, true); break;
    case 6:
    case 7:
        // The two reverse forms are entered by their reverse inner diameter, which takes the place
        // of the ordinary outer and inner diameter.
        show({"Edit11"}, true);
        show({"Edit9", "Edit10"}, false);
        break;
    }
    f["Image" + std::to_string(item + 1)].SetVisible(true);
    f["Image" + std::to_string(item + 8)].SetVisible(true);
}

void FlangeInputForm::RadioGroup4Click() {
    // The last argument is page 4, because the facing decides not just which gasket fields page 3
    // shows but also concerns the contact page.
    ShowFacingFields(form_, form_["RadioGroup4"].ItemIndex(), BoltingFaces, ContactPage);
}

void FlangeInputForm::SeatShapeClick(int shape) { ShowSeatShapeFields(form_, shape, ContactFaces); }

// Arranges page 3 from the gasket text alone, so it can run after a change of the gasket as well
// as after a load. The text must match the self-sealing entry exactly.
void FlangeInputForm::GasketLayout() {
    formmodel::Form& f = form_;
    if (f["ComboBox3"].Text() == SelfSealingGasket) {
        // A self-sealing gasket fixes the facing to the first item, stored as FacingForm 1, and
        // the group is disabled so the user cannot move it. The basic sealing width then becomes
        // an input of its own.
        f["RadioGroup4"].SetItemIndex(0);
        f["RadioGroup4"].SetEnabled(false);
        f["LblEdit33"].SetVisible(false);
        f["LblEdit48"].SetVisible(true);
        f["Edit48"].SetVisible(true);
        f["LblEdit24"].SetCaption("垫片内径 D (mm)：");
        f["LblEdit25"].SetCaption("垫片外径 D (mm)：");
    } else {
        f["RadioGroup4"].SetEnabled(true);
        RadioGroup4Click();
        f["LblEdit48"].SetVisible(false);
        f["Edit48"].SetVisible(false);
    }
}

void FlangeInputForm::ComboBox3Change() {
    formmodel::GasketData g;
    // A gasket that is not found leaves the three factors as they are, so values typed by hand
    // survive. The layout below is updated in either case.
    if (services_.gaskets && LookupGasketData(*services_.gaskets, form_["ComboBox3"].Text(), g)) {
        form_["Edit26"].SetText(g.m);
        form_["Edit27"].SetText(g.y);
        form_["Edit28"].SetText(g.modulus);
    }
    GasketLayout();
}

// Writes the root diameter to both the edit and the record, so the record is right before page 3
// is stored. A size missing from the bolt table changes neither. GetData calls this directly after
// setting the size.
void FlangeInputForm::ComboBox4Change() {
    std::string root;
    if (!LookupBoltRootDiameter(services_.data.Path("rdboltA.txt"), form_["ComboBox4"].Text(), root)) return;
    form_["Edit29"].SetText(root);
    CurrentFlange().BoltRootDiameter = ReadNumber(root);
}

void FlangeInputForm::TabSheet3Show() {
    // The lists are filled before the page is loaded, so that the stored texts are set last and
    // cannot be lost to a refill. GasketLayout has to follow the load, because it reads the gasket
    // text that the load puts into ComboBox3.
    if (services_.gaskets) FillGasketList(form_["ComboBox3"], *services_.gaskets);
    else form_["ComboBox3"].ClearItems();
    FillBoltSizeList(form_["ComboBox4"], services_.data.Path("rdboltA.txt"));
    FillMaterialComboBox(form_["ComboBox5"], services_.data.Path("BOLTM"),
                         gbk::GetField(CurrentFlange().BoltMaterialName), services_.data);
    LoadFlangePage(BoltingPage);
    GasketLayout();
}

// Unticking enables the locked fields and ends the standard flange; ticking opens the dialog for
// the connected cylinder. A load calls it as well, with loadingBox1_ set, to bring the fields into
// line without opening the dialog.
void FlangeInputForm::CheckBox1Click() {
    if (!form_["CheckBox1"].Checked()) {
        for (const char* n : StandardFields) form_[n].SetEnabled(true);
        // The user's untick (or a failed look-up) ends the standard flange; blanking and loads
        // write nothing.
        if (!blanking_ && !loadingBox1_) CurrentFlange().StandardFlangeTable = 0;
        return;
    }
    if (loadingBox1_) return;
    int32_t k = ConnectedSlot();
    if (k < 0) {
        // Without its cylinder the dialog has no nominal diameter.
        Warn("请先选择与法兰相连的圆筒。");
        // Taking the tick back ends in the branch above, so the flange is left as one without a
        // standard table.
        form_["CheckBox1"].SetChecked(false);
        return;
    }
    // With -1, LockedStandardTable reports no table, so a ticked flange whose dialog was cancelled
    // keeps its fields editable. GetData replaces it with 1 to 3 after a successful fill.
    CurrentFlange().StandardFlangeTable = -1;  // until the dialog fills the flange
    // The dialog is a local object holding references to this form and to the two records.
    // Whatever runDialog starts must be finished with it when the call returns.
    TFormFlanInPara dialog(*this, k, current_, CurrentFlange(), *package_.General[k], services_.flanges);
    dialog.FormShow();
    if (services_.runDialog) services_.runDialog(dialog);
}

// Locks the fields that GetData fills for a table, so the two must be changed together. Eight
// controls are common, tables 1 and 2 add the three neck fields, and table 1 adds the shear
// height; StandardFields lists all twelve for enabling. A table of -1 locks nothing.
void FlangeInputForm::LockStandardFlangeFields(int table) {
    if (table < 0 || table > 2) return;
    for (const char* n : {"Edit9", "Edit10", "Edit12", "Edit23", "Edit30", "Edit29", "ComboBox4", "RadioGroup2"})
        form_[n].SetEnabled(false);
    if (table >= 1)
        for (const char* n : {"Edit17", "Edit16", "Edit15"}) form_[n].SetEnabled(false);
    if (table == 1) form_["Edit18"].SetEnabled(false);
}

// The handler name is just a key into the look-up rows for this form. With no row for it or no
// material database, the stresses on the page stay as they are.
void FlangeInputForm::RunLookup(const char* handler) {
    const formmodel::MaterialLookupRow* row = formmodel::FindMaterialLookup("TForm4", handler);
    if (!row) return;
    if (!services_.materials) return;
    formmodel::RunMaterialLookup(form_, *row, *services_.materials);
}

// The design temperature on page 1 applies to the cylinder and to the flange ring, so both
// materials are looked up again. The bolts have their own temperature in Edit41.
void FlangeInputForm::Edit43Exit() {
    RunLookup("ComboBox1Click");
    RunLookup("ComboBox2Click");
}

// ---- Page binding ----

void FlangeInputForm::StoreNamePage() {
    std::string name = form_["Edit45"].Text();
    ::Flange& fl = CurrentFlange();
    if (name.empty() || name == EmptySlotName) {
        // An empty name or the free-slot mark would drop the flange out of the packed list:
        // refused, the edit shows the stored name again.
        Warn("法兰名称不能为空，也不能为“$$$”。");
        std::string stored = gbk::GetField(fl.Name);
        name = stored == EmptySlotName ? std::string("法兰1") : stored;
        form_["Edit45"].SetText(name);
    }
    // The first store into a free slot starts the flange from the defaults.
    if (IsEmptySlotName(fl.Name)) fl = ::Flange();
    // The old name must be read before SetField replaces it, because references to this flange are
    // found by that name and moved to the new one.
    const std::string before = gbk::GetField(fl.Name);
    gbk::SetField(fl.Name, name);
    package_.ReferencesAfterFlangeRename(current_, before);
    // Both references are noted before StoreRows overwrites the names and indexes in the record.
    // StoreListReference needs the earlier state to tell a new pick by the user from a name that
    // is merely out of date.
    const formmodel::StoredReference cylinder = formmodel::ReferenceOf(fl.CylinderName, fl.CylinderIndex);
    const formmodel::StoredReference paired = formmodel::ReferenceOf(fl.PairedCylinderName, fl.PairedCylinderIndex);
    formmodel::StoreRows(form_, NameRows, Records());
    // A name changed by another form since the page was loaded leaves a reference as it is.
    fl.CylinderIndex = formmodel::StoreListReference(package_, formmodel::ReferenceKind::Cylinder,
                                                     form_["ComboBox6"].Text(), fl.CylinderIndex, cylinder,
                                                     fl.CylinderIndex, fl.CylinderName);
    // The flag was written a few lines above from CheckBox5, so this follows the box as it stands
    // now and not the value stored earlier.
    if (fl.IsClampingFlange) {
        formmodel::StoreRows(form_, PairedRows, Records());
        fl.PairedCylinderIndex = formmodel::StoreListReference(package_, formmodel::ReferenceKind::Cylinder,
                                                               form_["ComboBox7"].Text(), fl.PairedCylinderIndex,
                                                               paired, fl.PairedCylinderIndex, fl.PairedCylinderName);
        int32_t k = package_.MatchingCylinderIndex(fl.PairedCylinderName, fl.PairedCylinderIndex);
        if (k >= 0) {
            // The partner's design pressure and temperature are copied, not referenced. A later
            // change to that cylinder reaches this flange when page 0 is stored again; if the
            // partner cannot be found, the last copied values remain.
            fl.PairedDesignPressure = package_.General[k]->DesignPressure;
            fl.PairedDesignTemperature = package_.General[k]->DesignTemperature;
        }
    }
}

void FlangeInputForm::LoadNamePage() {
    formmodel::Form& f = form_;
    for (const char* n : {"Edit45", "ComboBox6", "Edit46", "ComboBox7", "Edit49"}) f[n].SetText("");
    const ::Flange& fl = CurrentFlange();
    f["Edit45"].SetText(IsEmptySlotName(fl.Name) ? std::string("法兰1") : gbk::GetField(fl.Name));
    // Set before the cylinder names, because RadioGroup5Click clears both of them. Setting it
    // afterwards could wipe out the names just loaded.
    f["RadioGroup5"].SetItemIndex(fl.Property >= 1 && fl.Property <= 3 ? fl.Property - 1 : -1);
    // The cylinders as they are now (renamed or added in the cylinder form meanwhile).
    RadioGroup5Fill();
    f["ComboBox6"].SetText(gbk::GetField(fl.CylinderName));
    // Without a property there is nothing to derive from the cylinder, so the stored index is
    // shown unchanged. Otherwise ComboBox6Click looks the slot up afresh, shows the clamping box
    // where it applies and opens page 1.
    if (f["RadioGroup5"].ItemIndex() < 0) f["Edit46"].SetText(std::to_string(fl.CylinderIndex));
    else ComboBox6Click();
    f["CheckBox5"].SetChecked(fl.IsClampingFlange != 0);
    if (fl.IsClampingFlange) {
        f["ComboBox7"].SetText(gbk::GetField(fl.PairedCylinderName));
        ComboBox7Click();
    } else {
        f["Edit49"].SetText(std::to_string(fl.PairedCylinderIndex));
    }
    // Without a used cylinder of the stored name the data pages can be neither read nor written.
    if (ConnectedSlot() < 0) SetTabs(FlangeBasicPage, ContactPage, false);
}

void FlangeInputForm::LoadBasicPage() {
    formmodel::Form& f = form_;
    EmptyEdits(f, BasicCylinder);
    Control& list = f["ListBox1"];
    int selected = list.Selected();
    std::string caption, property;
    if (selected >= 0 && selected < static_cast<int>(list.ListItems().size())) {
        caption = list.ListItems()[selected].caption;
        const auto& sub = list.ListItems()[selected].subItems;
        if (!sub.empty()) property = sub[0];
    }
    f["Edit47"].SetText(caption + "(" + (property.empty() ? std::string("???") : property) + ")");
    void* const* recs = Records(true);
    // While this is set, ticking the box opens no dialog and unticking it does not reset
    // StandardFlangeTable. The load would otherwise alter the very flange it is reading.
    loadingBox1_ = true;
    formmodel::LoadRows(f, BasicStandard, recs);
    // Called explicitly so that the rule also runs when the load did not change the box. An
    // unticked flange thereby gets back the fields that a standard flange shown before it had
    // locked.
    CheckBox1Click();
    loadingBox1_ = false;
    // A flange filled from a standard table shows its fields as locked as the fill left them.
    if (f["CheckBox1"].Checked()) LockStandardFlangeFields(LockedStandardTable(CurrentFlange()));
    formmodel::LoadRows(f, BasicCylinder, recs);
    // Runs after the cylinder rows because the look-up works on the values in the controls.
    // Without a cylinder record there is nothing to look up.
    if (recs[CylinderRecord]) RunLookup("ComboBox1Click");
    // The flange form comes last: its rule opens pages 2 and 3, and LoadVisibleFlangePages tests
    // those tabs right after this page.
    formmodel::LoadRows(f, BasicForm, recs);
}

void FlangeInputForm::StoreBasicPage() {
    void* const* recs = Records();
    formmodel::StoreRows(form_, BasicStandard, recs);
    // The cylinder rows are written only into a used cylinder of the stored name.
    formmodel::StoreRows(form_, BasicCylinder, recs);
    formmodel::StoreRows(form_, BasicForm, recs);
}

// Loads one page from the current flange. The data pages follow one pattern: empty the edits so
// nothing of the previous flange remains, load the rows, then run the look-up or rule that depends
// on them.
void FlangeInputForm::LoadFlangePage(int page) {
    switch (page) {
    case FlangeNamePage: LoadNamePage(); break;
    case FlangeBasicPage: LoadBasicPage(); break;
    case StructurePage:
        EmptyEdits(form_, StructureRows);
        formmodel::LoadRows(form_, StructureRows, Records());
        RunLookup("ComboBox2Click");
        break;
    case BoltingPage:
        EmptyEdits(form_, BoltingRows, "Edit48");
        // Loading sets CheckBox3, and its click rule would write the tick into the record during
        // the load. The flag limits that rule to showing or hiding the partition fields.
        blanking_ = true;
        formmodel::LoadRows(form_, BoltingRows, Records());
        blanking_ = false;
        RunLookup("ComboBox5Click");
        break;
    case ContactPage: {
        EmptyEdits(form_, ContactRows);
        // A value outside 1 to 7 means that no shape has been chosen, and the buttons are then
        // left as they are. The shape is set before the rows are loaded, since its rule rearranges
        // the same fields.
        int32_t shape = CurrentFlange().GasketSeatShape;
        if (shape >= 1 && shape <= 7) form_["RadioButton" + std::to_string(shape)].SetChecked(true);
        formmodel::LoadRows(form_, ContactRows, Records());
        break;
    }
    default: break;
    }
}

void FlangeInputForm::StoreFlangePage(int page) {
    switch (page) {
    case FlangeNamePage: StoreNamePage(); break;
    case FlangeBasicPage: StoreBasicPage(); break;
    case StructurePage: formmodel::StoreRows(form_, StructureRows, Records()); break;
    case BoltingPage: formmodel::StoreRows(form_, BoltingRows, Records()); break;
    case ContactPage:
        // If no button is checked, the stored shape is kept. The button number is the stored
        // value, as in the load above.
        for (int k = 1; k <= 7; ++k)
            if (form_["RadioButton" + std::to_string(k)].Checked()) CurrentFlange().GasketSeatShape = k;
        formmodel::StoreRows(form_, ContactRows, Records());
        break;
    default: break;
    }
}

void FlangeInputForm::LoadVisibleFlangePages() {
    // Each tab is tested when the walk reaches it: loading pages 0 and 1 shows and hides tabs.
    for (int page = 0; page < FlangePageCount; ++page) {
        // The load goes through onShow instead of LoadFlangePage, so the lists are filled too and
        // the stores built into pages 1 and 4 take place. Those write back pages 0 and 3, which
        // the ascending order has just loaded for the same flange.
        if (form_.TabVisible(page)) form_.RunRule(form_.PageAt(page).onShow, form_.PageAt(page).name);
    }
}

void FlangeInputForm::StoreVisibleFlangePages() {
    // Hidden pages are skipped because their controls may hold blanks or values that do not belong
    // to this flange. Page 4 is stored after page 3 and so decides the four shared gasket fields.
    for (int page = 0; page < FlangePageCount; ++page) {
        if (form_.TabVisible(page)) StoreFlangePage(page);
    }
}

// ---- The standard flange dialog ----

TFormFlanInPara::TFormFlanInPara(FlangeInputForm& owner, int32_t cylinderIndex, int flangeSlot, ::Flange& flange,
                                 ::General& general, flangedata::FlangeDatabase* database)
    : owner_(owner), cylinderIndex_(cylinderIndex), flangeSlot_(flangeSlot), flange_(flange), general_(general),
      database_(database), form_("TFormFlanInPara") {
    // The dialog keeps references to the owner form and to both records, so they have to outlive
    // it. The database is a plain pointer that may be null, which GetData handles.
    form_.caption = "标准法兰数据";
    form_.AddPage("Panel1", "标准法兰数据");
    form_.Add("LblComboBox1", Kind::Label, 0, "标准号：");
    form_.Add("ComboBox1", Kind::ComboBox, 0).sameRow = true;
    form_.Add("LblEdit1", Kind::Label, 0, "公称压力(MPa)：");
    form_.Add("Edit1", Kind::Edit, 0).sameRow = true;
    form_.Add("Button1", Kind::Button, 0, "确定");
    form_.Add("Button2", Kind::Button, 0, "取消").sameRow = true;
    form_["Button1"].onClick = [this] { Button1Click(); };
    form_["Button2"].onClick = [this] { Button2Click(); };
}

void TFormFlanInPara::FormShow() {
    Control& box = form_["ComboBox1"];
    box.ClearItems();
    // The entries follow the order of StandardFlangeTables, so the chosen item index can serve
    // directly as the table index in GetData.
    for (const flangedata::StandardFlangeTable& t : flangedata::StandardFlangeTables) box.AddItem(t.text);
}

// Sets the flag before calling out, so whoever runs the dialog finds it closed already. The
// callback is optional.
void TFormFlanInPara::Close() {
    closed_ = true;
    if (requestClose) requestClose();
}

void TFormFlanInPara::Button1Click() {
    if (GetData()) Close();
}

void TFormFlanInPara::Button2Click() { Close(); }

// Looks up the chosen standard flange and fills record and page controls from it. The result tells
// Button1Click whether to close: false keeps the dialog open after a failed look-up, while true is
// also returned when nothing was chosen or nothing matched.
bool TFormFlanInPara::GetData() {
    // The nominal diameter is taken from the inner diameter of the connected cylinder; the user
    // enters just the pressure.
    const double dn = general_.InnerDiameter;
    const double pn = ReadNumber(form_["Edit1"].Text());
    const int standard = form_["ComboBox1"].ItemIndex();
    // With no standard chosen, the dialog closes without filling anything. The box stays ticked
    // and StandardFlangeTable stays -1, so no field is locked.
    if (standard < 0 || standard > 2) return true;
    flangedata::StandardFlangeRow row;
    std::string error;
    // A missing database is treated like a failed look-up by using -1, which sends both cases
    // through the same message below.
    int code = database_ ? flangedata::LookupStandardFlange(*database_, standard, pn, dn, row, error) : -1;
    if (!database_) error = "没有法兰数据库。";
    if (code < 0) {
        platform::ShowMessage("标准法兰数据", error, platform::Icon::Error);
        return false;
    }
    formmodel::Form& f = owner_.Form();
    // A result that is not negative can still mean that no row matched; success is the code that
    // belongs to the chosen table.
    if (code != flangedata::StandardFlangeTables[standard].foundCode) {
        platform::ShowMessage(platform::ApplicationTitle(), "没有匹配的公称法兰数据!请检查\n公称直径、公称压力是否输入正确!",
                              platform::Icon::None);
        // Unticking the box runs CheckBox1Click, which enables the fields and sets
        // StandardFlangeTable back to 0.
        f["CheckBox1"].SetChecked(false);
        return true;
    }
    // The record fields are packed: each value is written, then shown (whole numbers, or with up
    // to four decimals).
    auto whole = [&f](const char* edit, double value) {
        // Cuts the decimals off without rounding, so 12.9 is shown as 12.
        f[edit].SetText(std::to_string(static_cast<long long>(std::trunc(value))));
    };
    flange_.OuterDiameter = static_cast<float>(row.outerDiameter);
    whole("Edit9", row.outerDiameter);
    switch (standard) {
    case 0:
        // The tables treat the inner diameter differently. This one cuts it to a whole number for
        // record and edit alike, so 1000.5 becomes 1000 in both.
        flange_.InnerDiameter = static_cast<float>(std::trunc(dn));
        whole("Edit10", dn);
        break;
    case 1:
        flange_.InnerDiameter = static_cast<float>(dn);
        whole("Edit10", dn);
        break;
    default:
        flange_.InnerDiameter = static_cast<float>(dn);
        // This table shows the inner diameter with its decimals, so 1000.5 is not cut down in the
        // edit.
        f["Edit10"].SetText(formmodel::ShowNumber(dn));
        break;
    }
    flange_.EffectiveThickness = static_cast<float>(row.thickness);
    whole("Edit12", row.thickness);
    flange_.BoltCircleDiameter = static_cast<float>(row.boltCircle);
    whole("Edit23", row.boltCircle);
    if (standard == 1) {
        // Of the neck sizes, this table takes just the small end from the row and derives the
        // others with a fixed 10 mm. A small end of 12 and a thickness of 40 give a large end of
        // 22, a neck height of 10 and a shear height of 50.
        flange_.NeckSmallEndThickness = static_cast<float>(row.neckSmall);
        whole("Edit17", row.neckSmall);
        flange_.NeckLargeEndThickness = static_cast<float>(row.neckSmall + 10.0);
        whole("Edit16", row.neckSmall + 10.0);
        flange_.NeckHeight = 10;
        whole("Edit15", 10);
        flange_.ShearHeight = static_cast<float>(row.thickness + 10.0);
        whole("Edit18", row.thickness + 10.0);
    } else if (standard == 2) {
        // This table lists both neck ends and the neck height, so nothing is derived. The shear
        // height is not filled, which is why LockStandardFlangeFields leaves Edit18 enabled here.
        flange_.NeckSmallEndThickness = static_cast<float>(row.neckSmall);
        whole("Edit17", row.neckSmall);
        flange_.NeckLargeEndThickness = static_cast<float>(row.neckLarge);
        whole("Edit16", row.neckLarge);
        flange_.NeckHeight = static_cast<float>(row.neckHeight);
        whole("Edit15", row.neckHeight);
    }
    flange_.BoltCount = row.boltCount;
    f["Edit30"].SetText(std::to_string(row.boltCount));
    std::string size = flangedata::BoltSizeOf(row.boltDesignation);
    // The size must be in the combo box before ComboBox4Change runs, because that method reads the
    // text to find the root diameter for Edit29 and the record.
    f["ComboBox4"].SetText(size);
    gbk::SetField(flange_.BoltSize, size);
    owner_.ComboBox4Change();
    // Maps the table to a flange form item: table 0 to item 2, table 1 to item 4, table 2 to item
    // 3. The form itself is not written to the record here; it arrives as item plus one when page
    // 1 is stored.
    static const int formItems[3] = {2, 4, 3};
    f["RadioGroup2"].SetItemIndex(formItems[standard]);
    // Stored counting from 1 and replacing the -1 set by CheckBox1Click, so a later load of page 1
    // can lock the same fields again.
    flange_.StandardFlangeTable = standard + 1;
    // Locking comes after the controls are filled and the form item is set, so the page ends up in
    // the same state that LoadBasicPage restores for this flange.
    owner_.LockStandardFlangeFields(standard);
    (void)cylinderIndex_;
    (void)flangeSlot_;
    return true;
}
