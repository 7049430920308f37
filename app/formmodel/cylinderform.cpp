/*
 * Runs a six-page input form over the cylinder records of a project. The row selected in the list
 * is also the slot number: current_ names it, and Records points the binding tables at that slot's
 * General and Cylinder records. Build makes the controls, Wire ties them to the rules, and the
 * rules decide which pages and rows are visible. LoadCylinderPage and StoreCylinderPage move the
 * data, so current_ may change only after the old slot has been stored, and the pages must be
 * loaded again afterwards. Material and ring look-ups fill further edits.
 */
#include "cylinderform.h"
#include <cmath>
#include <string>
#include <vector>
#include "binding.h"
#include "gbktext.h"
#include "entrylist.h"
#include "listhelpers.h"
#include "materiallookups.h"
#include "numtext.h"
#include "platform.h"

using formmodel::Binding;
using formmodel::Code;
using formmodel::Control;
using formmodel::Kind;
using formmodel::ReadNumber;
using formmodel::ShowNumber;

namespace {

// Positions in the array that Records fills. The binding rows carry them as their record index, so
// both must keep the same numbering.
constexpr int GeneralRecord = 0;
constexpr int CylinderRecord = 1;
#define GFLOAT(m) FORM_FLOAT(GeneralRecord, General, m)
#define CFLOAT(m) FORM_FLOAT(CylinderRecord, Cylinder, m)
#define CINT(m) FORM_INT(CylinderRecord, Cylinder, m)
#define CFLAG(m) FORM_FLAG(CylinderRecord, Cylinder, m)
#define CTEXT(m) FORM_TEXT(CylinderRecord, Cylinder, m)
// Descriptor of one element of SegmentLengths; k counts from 0 in steps of 4 bytes, so CSEG(9)
// lies 36 bytes after CSEG(0).
#define CSEG(k) \
    ::formmodel::Field{CylinderRecord, offsetof(Cylinder, SegmentLengths) + 4 * (k), ::formmodel::FieldType::Float, 4}

// Indexed by the chosen item of RadioGroup7, 0 to 2, whereas the record holds that item plus 1.
// The order must follow the items Build gives the group.
const char* const PropertyTexts[] = {"一般容器圆筒", "热交换器管箱圆筒", "热交换器壳程圆筒"};
// RadioGroup4Click puts one of these three texts on both ring pages.
const char* const CInsideCaption = "加强圈截面形心至筒体内壁的距离C(mm)：";
const char* const COutsideCaption = "加强圈截面形心至筒体外壁的距离C(mm)：";
const char* const BuiltCCaption = "加强圈截面形心至筒体外壁的距离C（mm）：";  // as the form is built

// Page 1 in three parts: the design pressure, whose exit rule runs next; the design data; the
// material (the choices' rules refill the list before the name and values are shown).
const Binding BasicPressure[] = {{"Edit1", GFLOAT(DesignPressure), Code::NumberNonZero}};
const Binding BasicDesign[] = {
    {"Edit2", GFLOAT(DesignTemperature), Code::NumberAlways},
    {"Edit3", CFLOAT(MetalTemperature), Code::NumberAlways},
    {"Edit4", GFLOAT(InnerDiameter), Code::NumberPositive},
    {"Edit6", CFLOAT(LiquidHeadPressure), Code::NumberPositive},
    {"Edit7", CFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit8", CFLOAT(CorrosionAllowance), Code::NumberPositive},
    {"Edit9", CFLOAT(Length), Code::NumberPositive},
    {"Edit10", CFLOAT(WeldJointFactor), Code::NumberPositive},
    {"RadioGroup1", CINT(TestKind), Code::ItemPlusOne},
    {"Edit5", CFLOAT(TestPressure), Code::NumberPositive},
};
// RadioGroup8 and RadioGroup2 must stay ahead of the rest: their rule blanks ComboBox1 and Edit12
// to Edit17 and would wipe values loaded before it. CheckBox2 at the end decides whether the extra
// load page is visible.
const Binding BasicMaterial[] = {
    {"RadioGroup8", CINT(MaterialStandard), Code::ItemItself},
    {"RadioGroup2", CINT(MaterialType), Code::ItemPlusOne},
    {"CheckBox1", CFLAG(NegativeToleranceGiven), Code::Checked},
    {"Edit11", CFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox1", CTEXT(MaterialName), Code::Text},
    {"Edit12", CFLOAT(AllowableStressT), Code::NumberPositive},
    {"Edit13", CFLOAT(AllowableStress20), Code::NumberPositive},
    {"Edit14", CFLOAT(YieldStrength20), Code::NumberPositive},
    {"Edit15", CFLOAT(YieldStrengthT), Code::NumberPositive},
    {"Edit16", CFLOAT(ElasticModulusT), Code::NumberPositive},
    {"Edit17", CFLOAT(ExpansionCoefficientMean), Code::NumberExponent},
    {"Edit18", CFLOAT(PoissonRatio), Code::NumberPositive},
    {"CheckBox2", CFLAG(HasExtraLoad), Code::Checked},
};

// The layout row shows or hides the ring pages and the position group; the position row after it
// sets the captions and pictures.
const Binding ExternalRows[] = {
    {"Edit19", CFLOAT(ExternalCalcLength), Code::NumberPositive},
    {"RadioGroup3", CINT(RingLayout), Code::ItemPlusOne},
    {"RadioGroup4", CINT(RingPosition), Code::ItemPlusOne},
};

// The material kind is loaded before the name, since its rule refills the list the name belongs
// to. Plate is stored as 1 and forging as 3, the same numbers from which RingYieldStrength builds
// its query.
const Binding LargeRingHead[] = {
    {"RadioGroup6", CINT(LargeRingMaterialType), Code::PlateOrForging},
    {"ComboBox5", CTEXT(LargeRingMaterialName), Code::Text},
    {"Edit27", CFLOAT(LargeRingYieldStrengthT), Code::NumberPositive},
};
// Loaded only after LoadRingPage has filled the type and size lists, so the stored texts and
// numbers are what ends up on the page.
const Binding LargeRingSection[] = {
    {"ComboBox6", CTEXT(LargeRingSectionType), Code::Text},
    {"ComboBox7", CTEXT(LargeRingSectionSize), Code::Text},
    {"Edit28", CFLOAT(LargeRingArea), Code::NumberPositive},
    {"Edit29", CFLOAT(LargeRingInertia), Code::NumberPositive},
    {"Edit30", CFLOAT(LargeRingD), Code::NumberPositive},
    {"Edit31", CFLOAT(LargeRingC), Code::NumberPositive},
};
// Kept apart from the segment lengths because LoadRingPage can run Edit33Exit between the two,
// which enables as many length rows as Edit33 asks for.
const Binding LargeRingSpacing[] = {
    {"Edit32", CFLOAT(LargeRingLF), Code::NumberPositive},
    {"Edit33", CINT(SegmentCount), Code::IntegerPositive},
};
// Edit34 to Edit43 hold elements 0 to 9, in step with SegmentEdit, where segment 1 is Edit34.
const Binding LargeRingSegments[] = {
    {"Edit34", CSEG(0), Code::NumberPositive}, {"Edit35", CSEG(1), Code::NumberPositive},
    {"Edit36", CSEG(2), Code::NumberPositive}, {"Edit37", CSEG(3), Code::NumberPositive},
    {"Edit38", CSEG(4), Code::NumberPositive}, {"Edit39", CSEG(5), Code::NumberPositive},
    {"Edit40", CSEG(6), Code::NumberPositive}, {"Edit41", CSEG(7), Code::NumberPositive},
    {"Edit42", CSEG(8), Code::NumberPositive}, {"Edit43", CSEG(9), Code::NumberPositive},
};

// The small ring's tables are split at the same points as the large ring's, as LoadRingPage treats
// both kinds alike up to the spacing.
const Binding SmallRingHead[] = {
    {"RadioGroup5", CINT(SmallRingMaterialType), Code::PlateOrForging},
    {"ComboBox2", CTEXT(SmallRingMaterialName), Code::Text},
    {"Edit20", CFLOAT(SmallRingYieldStrengthT), Code::NumberPositive},
};
const Binding SmallRingSection[] = {
    {"ComboBox3", CTEXT(SmallRingSectionType), Code::Text},
    {"ComboBox4", CTEXT(SmallRingSectionSize), Code::Text},
    {"Edit21", CFLOAT(SmallRingArea), Code::NumberPositive},
    {"Edit22", CFLOAT(SmallRingInertia), Code::NumberPositive},
    {"Edit23", CFLOAT(SmallRingD), Code::NumberPositive},
    {"Edit24", CFLOAT(SmallRingC), Code::NumberPositive},
};
const Binding SmallRingSpacing[] = {
    {"Edit25", CFLOAT(SmallRingLs), Code::NumberPositive},
    {"Edit26", CFLOAT(SmallRingLB), Code::NumberPositive},
};

// Force, moment and angle are shown with either sign, as long as they are not 0; the factors and
// the length after them are shown when greater than 0.
const Binding ExtraLoadRows[] = {
    {"Edit44", CFLOAT(AxialForce), Code::NumberNonZero},
    {"Edit45", CFLOAT(BendingMoment), Code::NumberNonZero},
    {"Edit46", CFLOAT(StressPointAngle), Code::NumberNonZero},
    {"Edit47", CFLOAT(LoadCombinationFactor), Code::NumberPositive},
    {"Edit48", CFLOAT(Ku), Code::NumberPositive},
    {"Edit49", CFLOAT(UnsupportedLength), Code::NumberPositive},
    {"Edit50", CFLOAT(Cm), Code::NumberPositive},
};

void Warn(const std::string& text, platform::Buttons buttons = platform::Buttons::Ok) {
    platform::ShowMessage("警告", text, platform::Icon::Warning, buttons);
}

std::string SegmentEdit(int k) { return "Edit" + std::to_string(33 + k); }  // k = 1..10
std::string SegmentLabel(int k) { return "Lbl" + SegmentEdit(k); }

}  // namespace

// The controls of one ring page.
struct CylinderForm::RingControls {
    const char* materialType;  // RadioGroup6 / RadioGroup5
    const char* materialName;  // ComboBox5 / ComboBox2
    const char* yield;         // Edit27 / Edit20
    const char* sectionType;   // ComboBox6 / ComboBox3
    const char* sectionSize;   // ComboBox7 / ComboBox4
    const char* area;          // Edit28 / Edit21
    const char* inertia;       // Edit29 / Edit22
    const char* d;             // Edit30 / Edit23
    const char* c;             // Edit31 / Edit24
    const char* picture;       // Image1 / Image
    bool large;
};

namespace {
// The number edits LoadRingPage blanks before loading, so that no text of the cylinder shown
// before survives.
const char* const LargeRingEdits[] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35",
                                      "Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43"};
const char* const SmallRingEdits[] = {"Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26"};
}  // namespace

// Wire looks controls and pages up, so Build must run first. KeepFreshState comes last, once the
// controls are blank and the list has its first row.
CylinderForm::CylinderForm(DataPackage& package, const Services& services)
    : package_(package), services_(services), form_("TForm1") {
    form_.caption = "圆筒";
    Build();
    Wire();
    ClearCylinderControls();
    FormCreate();
    form_.KeepFreshState();
}

// Refills the shared array on every call, so its pointers follow current_. After a change of
// current_ it must be called again before the array is used.
void* const* CylinderForm::Records() {
    records_[GeneralRecord] = package_.General[current_];
    records_[CylinderRecord] = package_.Cylinder[current_];
    return records_;
}

int CylinderForm::UsedCount() const { return package_.UsedCylinderCount(); }

std::string CylinderForm::PictureFile(const std::string& name) const {
    return services_.data.Path("pictures/" + name + ".jpg");
}

// Index 3 gives pictures/section3.jpg, for example.
std::string CylinderForm::ImageListFile(int index) const {
    return services_.data.Path("pictures/section" + std::to_string(index) + ".jpg");
}

// Creates the pages and controls, loads the fixed pictures and sets the starting visibility. The
// names given here are the keys used by the binding tables, Wire and the rules, so a renamed
// control must be renamed there too.
void CylinderForm::Build() {
    formmodel::Form& f = form_;
    const int p0 = f.AddPage("TabSheet6", "圆筒名称及属性");
    const int p1 = f.AddPage("TabSheet1", "圆筒基本数据");
    const int p2 = f.AddPage("TabSheet2", "外压圆筒数据");
    // The large rings come before the small ones although their sheets are named TabSheet4 and
    // TabSheet3. SetTabs and StoreVisibleCylinderPages walk page numbers as ranges and rely on the
    // order of the pages.
    const int p3 = f.AddPage("TabSheet4", "大加强圈数据");
    const int p4 = f.AddPage("TabSheet3", "小加强圈数据");
    const int p5 = f.AddPage("TabSheet5", "组合载荷数据");
    f.Add("PageControl1", Kind::GroupBox, -1);

    auto row = [&f](int page, const std::string& label, const std::string& caption, const std::string& name,
                    Kind kind = Kind::Edit) -> Control& { return f.AddRow(page, label, caption, name, kind); };
    auto group = [&f](int page, const std::string& name, const std::string& caption,
                      const std::vector<std::string>& items, int columns = 1) -> Control& {
        return f.AddChoice(page, name, caption, items, columns);
    };
    auto note = [&f](int page, const std::string& name, const std::string& caption) -> Control& {
        return f.AddNote(page, name, caption);
    };

    // Page 0.
    row(p0, "", "圆筒名称：", "Edit51", Kind::Edit);
    group(p0, "RadioGroup7", "圆筒属性：", {"一般容器圆筒", "热交换器管箱圆筒", "热交换器壳程圆筒"});
    group(p0, "RadioGroup9", "热交换器类型：", {"U形管式热交换器", "浮头式热交换器", "填函式热交换器", "固定管板式热交换器"}, 2);
    f.Add("LblListBox1", Kind::Label, p0, "圆筒名称          圆筒属性");
    f.Add("ListBox1", Kind::ListView, p0).columns = 2;
    f.Add("Button1", Kind::Button, p0, "增加");
    f.Add("Button2", Kind::Button, p0, "删除").sameRow = true;
    for (const char* img : {"Image6", "Image7", "Image8"}) f.Add(img, Kind::Image, p0);

    // Page 1.
    row(p1, "", "圆筒名称及属性：", "Edit52", Kind::Edit).readOnly = true;
    row(p1, "", "设计压力（MPa）：", "Edit1", Kind::Edit);
    row(p1, "", "设计温度（℃）：", "Edit2", Kind::Edit);
    row(p1, "Label4", "沿长度方向圆筒金属温度（℃）：", "Edit3", Kind::Edit);
    row(p1, "", "圆筒内直径（mm）：", "Edit4", Kind::Edit);
    row(p1, "", "液柱静压力（MPa）：", "Edit6", Kind::Edit);
    row(p1, "", "名义厚度（mm）：", "Edit7", Kind::Edit);
    row(p1, "", "腐蚀裕量（mm）：", "Edit8", Kind::Edit);
    row(p1, "", "圆筒长度（mm）：", "Edit9", Kind::Edit);
    row(p1, "Label11", "圆筒环向焊接接头系数：", "Edit10", Kind::Edit);
    group(p1, "RadioGroup1", "耐压试验类型：", {"液压", "气压", "气液组合"}, 3);
    row(p1, "", "试验压力（MPa）：", "Edit5", Kind::Edit);
    // Disabled for the user: the standard comes from the record when BasicMaterial is loaded.
    group(p1, "RadioGroup8", "材料标准：", {"GB/T 4732.2-2024", "GB/T 150.2-2024"}, 2).SetEnabled(false);
    group(p1, "RadioGroup2", "材料类型：", {"板材", "管材", "锻件"}, 3);
    f.Add("CheckBox1", Kind::CheckBox, p1, "厚度负偏差为用户输入");
    row(p1, "Label10", "负偏差（mm）：", "Edit11", Kind::Edit);
    row(p1, "", "材料名称：", "ComboBox1", Kind::ComboBox);
    row(p1, "", "设计温度下许用应力（MPa）：", "Edit12", Kind::Edit);
    row(p1, "", "常温下许用应力（MPa）：", "Edit13", Kind::Edit);
    row(p1, "", "常温下屈服强度（MPa）：", "Edit14", Kind::Edit);
    row(p1, "", "设计温度下屈服强度（MPa）：", "Edit15", Kind::Edit);
    row(p1, "", "设计温度下弹性模量（MPa）：", "Edit16", Kind::Edit);
    row(p1, "Label18", "平均温度下线胀系数（mm/(mm.℃)）：", "Edit17", Kind::Edit);
    row(p1, "Label19", "泊松比：", "Edit18", Kind::Edit);
    f.Add("CheckBox2", Kind::CheckBox, p1, "承受组合附加载荷");

    // Page 2.
    row(p2, "", "外压圆筒计算长度（mm）：", "Edit19", Kind::Edit);
    group(p2, "RadioGroup3", "加强圈设置情况：", {"无加强圈", "单一尺寸结构的加强圈(小加强圈)", "大加强圈 + 小加强圈"});
    group(p2, "RadioGroup4", "加强圈位置：", {"圆筒内部", "圆筒外部"}, 2);
    for (const char* img : {"Image3", "Image4", "Image5"}) f.Add(img, Kind::Image, p2);

    // Page 3: the large rings.
    note(p3, "LblNoteTabSheet4", "注：加强圈型钢规格为腐蚀后的规格");
    group(p3, "RadioGroup6", "加强圈材料类型：", {"板材", "锻件"}, 2);
    row(p3, "", "加强圈材料名称：", "ComboBox5", Kind::ComboBox);
    row(p3, "", "加强圈材料设计温度下的屈服强度（MPa）：", "Edit27", Kind::Edit);
    row(p3, "", "加强圈型钢类型：", "ComboBox6", Kind::ComboBox);
    row(p3, "", "加强圈型钢规格：", "ComboBox7", Kind::ComboBox);
    row(p3, "", "加强圈截面积（mm^2）：", "Edit28", Kind::Edit);
    row(p3, "", "加强圈截面惯性矩（mm^4）：", "Edit29", Kind::Edit);
    row(p3, "", "加强圈截面形心至顶端的距离D（mm）：", "Edit30", Kind::Edit);
    row(p3, "Label38", BuiltCCaption, "Edit31", Kind::Edit);
    row(p3, "", "大加强圈中心线到相邻两侧大加强圈中心线或相邻的凸形封头曲面深度1/3处距离之和的一半LF（mm）：", "Edit32",
        Kind::Edit);
    row(p3, "", "LF范围内考虑小加强圈影响的筒节分段数(最多10段)：", "Edit33", Kind::Edit);
    f.Add("GroupBox1", Kind::Label, p3, "每段筒节长度（mm）：");
    // Ten rows, of which Edit33Exit enables those the segment count calls for.
    for (int k = 1; k <= 10; ++k) row(p3, SegmentLabel(k), "第" + std::to_string(k) + "段：", SegmentEdit(k), Kind::Edit);
    f.Add("Image1", Kind::Image, p3);

    // Page 4: the small rings.
    note(p4, "LblNoteTabSheet3", "注：加强圈型钢规格为腐蚀后的规格");
    group(p4, "RadioGroup5", "加强圈材料类型：", {"板材", "锻件"}, 2);
    row(p4, "", "加强圈材料名称：", "ComboBox2", Kind::ComboBox);
    row(p4, "", "加强圈材料设计温度下的屈服强度（MPa）：", "Edit20", Kind::Edit);
    row(p4, "", "加强圈型钢类型：", "ComboBox3", Kind::ComboBox);
    row(p4, "", "加强圈型钢规格：", "ComboBox4", Kind::ComboBox);
    row(p4, "", "加强圈截面积（mm^2）：", "Edit21", Kind::Edit);
    row(p4, "", "加强圈截面惯性矩（mm^4）：", "Edit22", Kind::Edit);
    row(p4, "", "加强圈截面形心至顶端的距离D（mm）：", "Edit23", Kind::Edit);
    row(p4, "Label26", BuiltCCaption, "Edit24", Kind::Edit);
    row(p4, "", "小加强圈中心线至相邻两侧加强圈中心线（或支撑线）距离之和的一半Ls（mm）：", "Edit25", Kind::Edit);
    row(p4, "", "大加强圈间的间距或大加强圈到相邻的凸形封头曲面深度1/3处的间距LB（mm）：", "Edit26", Kind::Edit);
    note(p4, "LblNote2TabSheet3", "注：若无大加强圈，则指圆筒相邻两侧封头曲面深度1/3处的间距");
    f.Add("Image", Kind::Image, p4);

    // Page 5.
    row(p5, "", "附加轴向力（N）：", "Edit44", Kind::Edit);
    note(p5, "LblNoteEdit44", "注：拉为“+”、压为“-”");
    row(p5, "", "附加弯矩（N.mm）：", "Edit45", Kind::Edit);
    row(p5, "Label55", "截面上计算应力的点的定位角度（°）：", "Edit46", Kind::Edit);
    row(p5, "", "组合载荷系数：", "Edit47", Kind::Edit);
    note(p5, "LblNoteEdit47", "注：当组合载荷中考虑地震或风载荷时，可输入1.2");
    row(p5, "Label57", "轴压系数Ku：", "Edit48", Kind::Edit);
    note(p5, "Label43",
         "注：1）一端自由一端固支，Ku=2.10；2）两端简支，Ku=1.0；      3）一端简支一端固支，Ku=0.80；4）两端固支，Ku=0.65");
    row(p5, "Label58", "圆筒体在经受压杆失稳时的横向无支撑长度（mm）：", "Edit49", Kind::Edit);
    row(p5, "Label59", "系数Cm：", "Edit50", Kind::Edit);
    note(p5, "Label68", "注：Cm的取值参考GB/T4732.3的6.11.3节的f)条款相关规定");
    f.Add("Image2", Kind::Image, p5);

    // Pictures.
    const struct { const char* image; const char* file; } pictures[] = {
        {"Image6", "cylinder-general"}, {"Image7", "cylinder-channel"}, {"Image8", "cylinder-shell"},
        {"Image3", "external-pressure"}, {"Image4", "ring-inside"},     {"Image5", "ring-outside"},
        {"Image2", "extra-load"},
    };
    for (const auto& p : pictures) f[p.image].SetPicture(PictureFile(p.file));

    // State at creation.
    for (int page = 1; page <= 5; ++page) f.SetTabVisible(page, false);
    // Rows and pictures that depend on a choice start hidden; the rules show them once the choice
    // calls for them.
    for (const char* n : {"Label10", "Edit11", "Label18", "Edit17", "Label19", "Edit18", "Label11", "Edit10", "Label55",
                          "Edit46", "RadioGroup4", "RadioGroup5", "RadioGroup6", "RadioGroup9", "Image4", "Image5",
                          "Image6", "Image7", "Image8"})
        f[n].SetVisible(false);
    // Segment 1 stays enabled, since Edit33Exit asks for at least one segment.
    for (int k = 2; k <= 10; ++k) {
        f[SegmentLabel(k)].SetEnabled(false);
        f[SegmentEdit(k)].SetEnabled(false);
    }
}

// Connects pages and controls with the rules. A page is loaded when it is shown and stored when it
// is left, for the cylinder current_ names at that moment.
void CylinderForm::Wire() {
    formmodel::Form& f = form_;
    f.onActivate = [this] { FormActivate(); };
    f.onDeactivate = [this] { FormDeactivate(); };
    f.onClose = [this] { FormClose(); };

    f.PageAt(NamePage).onShow = [this] { LoadCylinderPage(NamePage); };
    f.PageAt(NamePage).onExit = [this] { StoreCylinderPage(NamePage); };
    f.PageAt(BasicPage).onShow = [this] {
        // The name and property in the controls go into the record before the basic page is shown;
        // an unusable name is refused here too.
        StoreCylinderPage(NamePage);
        LoadCylinderPage(BasicPage);
    };
    f.PageAt(BasicPage).onEnter = [this] { LoadCylinderPage(BasicPage); };
    f.PageAt(BasicPage).onExit = [this] { StoreCylinderPage(BasicPage); };
    f.PageAt(ExternalPage).onShow = [this] { LoadCylinderPage(ExternalPage); };
    f.PageAt(ExternalPage).onExit = [this] { StoreCylinderPage(ExternalPage); };
    f.PageAt(LargeRingPage).onShow = [this] {
        // Fills the material list even when loading does not touch RadioGroup6: a stored kind
        // other than 1 or 3 leaves the group as it is, and its rule would not run.
        RadioGroup6Click();
        LoadCylinderPage(LargeRingPage);
    };
    f.PageAt(LargeRingPage).onExit = [this] { StoreCylinderPage(LargeRingPage); };
    f.PageAt(SmallRingPage).onShow = [this] {
        // As on the large ring page, the material list is filled before the load.
        RadioGroup5Click();
        LoadCylinderPage(SmallRingPage);
    };
    f.PageAt(SmallRingPage).onExit = [this] { StoreCylinderPage(SmallRingPage); };
    f.PageAt(ExtraLoadPage).onShow = [this] { LoadCylinderPage(ExtraLoadPage); };
    f.PageAt(ExtraLoadPage).onExit = [this] { StoreCylinderPage(ExtraLoadPage); };

    f["ListBox1"].onClick = [this] { ListBox1Click(); };
    f["ListBox1"].onDblClick = [this] { ListBox1DblClick(); };
    f["Edit51"].onChange = [this] { Edit51Change(); };
    f["Button1"].onClick = [this] { Button1Click(); };
    f["Button2"].onClick = [this] { Button2Click(); };
    f["RadioGroup7"].onClick = [this] { RadioGroup7Click(); };
    f["RadioGroup9"].onClick = [this] { RadioGroup9Click(); };
    f["CheckBox1"].onClick = [this] { CheckBox1Click(); };
    f["CheckBox2"].onClick = [this] { CheckBox2Click(); };
    f["RadioGroup3"].onClick = [this] { RadioGroup3Click(); };
    f["RadioGroup4"].onClick = [this] { RadioGroup4Click(); };
    f["Edit1"].onExit = [this] { Edit1Exit(); };
    f["Edit33"].onExit = [this] { Edit33Exit(); };
    f["RadioGroup2"].onClick = [this] { RadioGroup2Click(); };
    f["RadioGroup8"].onClick = [this] { RadioGroup8Click(); };
    f["RadioGroup5"].onClick = [this] { RadioGroup5Click(); };
    f["RadioGroup6"].onClick = [this] { RadioGroup6Click(); };
    f["ComboBox1"].onClick = [this] { ComboBox1Click(); };
    f["ComboBox2"].onClick = [this] { ComboBox2Click(); };
    f["ComboBox5"].onClick = [this] { ComboBox5Click(); };
    f["Edit2"].onExit = [this] { Edit2Exit(); };
    f["Edit7"].onExit = [this] { Edit7Exit(); };
    f["Edit3"].onExit = [this] { Edit3Exit(); };
    f["ComboBox3"].onChange = [this] { ComboBox3Change(); };
    f["ComboBox6"].onChange = [this] { ComboBox6Change(); };
    f["ComboBox3"].onClick = [this] { ComboBox3Click(); };
    f["ComboBox6"].onClick = [this] { ComboBox6Click(); };
    f["ComboBox4"].onClick = [this] { ComboBox4Click(); };
    f["ComboBox7"].onClick = [this] { ComboBox7Click(); };
    // after the pick rules above
    // the shell material and the two ring materials
    formmodel::LookUpTypedMaterialNames(form_, {"ComboBox1", "ComboBox2", "ComboBox5"});
}

// Blanks Edit1 to Edit52, ComboBox1 to ComboBox7 and the choices. The two ring material groups go
// to item 0, plate, instead of no choice, because FillRingMaterialList does nothing without a
// kind.
void CylinderForm::ClearCylinderControls() {
    for (int k = 1; k <= 52; ++k) form_["Edit" + std::to_string(k)].SetText("");
    for (int k = 1; k <= 7; ++k) form_["ComboBox" + std::to_string(k)].SetText("");
    for (const char* g : {"RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4", "RadioGroup7", "RadioGroup8"})
        form_[g].SetItemIndex(-1);
    form_["RadioGroup5"].SetItemIndex(0);
    form_["RadioGroup6"].SetItemIndex(0);
    form_["CheckBox1"].SetChecked(false);
    form_["CheckBox2"].SetChecked(false);
}

// ---- The list of cylinders ----

void CylinderForm::SelectCurrentItem() {
    // Selects the row of current_; when the list has no such row, the selection is left alone.
    Control& list = form_["ListBox1"];
    if (current_ < static_cast<int>(list.ListItems().size())) list.SetSelected(current_);
}

void CylinderForm::FormCreate() {
    Control& list = form_["ListBox1"];
    // Only the list gets the default name here; the record is named when the name page is stored.
    if (list.ListItems().empty()) list.AddListItem({"圆筒1", {}});
    list.SetSelected(0);
    ClearCylinderControls();
    form_.SetActivePage(NamePage);
}

void CylinderForm::FormActivate() {
    // The list is rebuilt from the records, and current_ takes the slot this call returns, so the
    // pages below are loaded from a matching record.
    current_ = formmodel::RebuildEntryList(form_["ListBox1"], package_.Cylinder, CylinderCapacity, "圆筒1", PropertyTexts, current_);
    LoadVisibleCylinderPages();
    // Only a negative pressure needs the external page: -0.1 shows it, 0 and 1.6 hide it.
    form_.SetTabVisible(ExternalPage, ReadNumber(form_["Edit1"].Text()) < 0);
}

// Only the page in front is stored here; the others were stored by their exit rules when they were
// left.
void CylinderForm::FormDeactivate() { StoreCylinderPage(form_.ActivePage()); }

void CylinderForm::FormClose() { StoreVisibleCylinderPages(); }

void CylinderForm::LoadVisibleCylinderPages() {
    // The show rules in the order of the sheets TabSheet6, 1, 2, 3, 4, 5.
    for (int page : {NamePage, BasicPage, ExternalPage, SmallRingPage, LargeRingPage, ExtraLoadPage}) {
        // Visibility is tested anew for each page because loading one can reveal the next: a
        // negative pressure on the basic page shows the external page, whose ring layout shows the
        // ring pages, all loaded in this one pass.
        if (form_.TabVisible(page)) form_.RunRule(form_.PageAt(page).onShow, form_.PageAt(page).name);
    }
}

void CylinderForm::StoreVisibleCylinderPages() {
    for (int page = NamePage; page <= ExtraLoadPage; ++page) {
        // Hidden pages are passed over, so their record fields keep the values they had.
        if (form_.TabVisible(page)) StoreCylinderPage(page);
    }
}

void CylinderForm::SelectListedCylinder(const char* clearedChoice) {
    // The name page is stored while current_ still names the cylinder being left; after the switch
    // the old name would overwrite the new cylinder's.
    StoreCylinderPage(NamePage);
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    // No row, or one beyond the slots: the form stays on the cylinder it had.
    if (selected < 0 || selected >= CylinderCapacity) {
        SelectCurrentItem();
        return;
    }
    current_ = static_cast<int16_t>(selected);
    form_.ShowFreshEntry();
    form_[clearedChoice].SetItemIndex(-1);
    LoadVisibleCylinderPages();
    const ::Cylinder& c = Cyl();
    if (c.Property != 0) form_["RadioGroup7"].SetItemIndex(formmodel::ItemOfCode(c.Property, 1));
    if (c.RingLayout != 0) {
        form_["RadioGroup3"].SetItemIndex(formmodel::ItemOfCode(c.RingLayout, 1));
        RadioGroup3Click();
    }
    form_["Edit51"].SetText(list.ListItems()[current_].caption);
    form_.SetFocus(&form_["Edit51"]);
}

// A click clears the property choice before the pages load, a double click the test kind.
void CylinderForm::ListBox1Click() { SelectListedCylinder("RadioGroup7"); }
void CylinderForm::ListBox1DblClick() { SelectListedCylinder("RadioGroup1"); }

void CylinderForm::ShowSelectedCaption() {
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    if (selected >= 0) form_["Edit51"].SetText(list.ListItems()[selected].caption);
}

void CylinderForm::ListBox1MouseUp() {
    // Keeps a row selected: without one the list and current_ would no longer agree.
    if (form_["ListBox1"].Selected() < 0) SelectCurrentItem();
}

// Typing changes the list row here; the record gets the name in StoreNamePage, which can refuse
// it.
void CylinderForm::Edit51Change() { formmodel::RenameSelectedRow(form_["ListBox1"], form_["Edit51"].Text()); }

// Both ends of the range are included.
void CylinderForm::SetTabs(int first, int last, bool visible) {
    for (int page = first; page <= last; ++page) form_.SetTabVisible(page, visible);
}

// Adds a cylinder in the first free slot and moves the form to it. It is refused while the last
// listed cylinder has no property. When all slots are taken, the rest still runs after the warning
// and loads the current cylinder again.
void CylinderForm::Button1Click() {
    StoreVisibleCylinderPages();
    SetTabs(BasicPage, ExtraLoadPage, false);
    Control& list = form_["ListBox1"];
    int last = static_cast<int>(list.ListItems().size()) - 1;
    // Row and slot numbers agree, so the last row's index also finds its record.
    if (last >= 0 && last < CylinderCapacity && package_.Cylinder[last]->Property == 0) {
        Warn("请选择最后一个圆筒的属性。");
        return;
    }
    int free = formmodel::FirstFreeSlot(package_.Cylinder, CylinderCapacity);
    if (free < 0) {
        Warn("圆筒数量已达最大值10，不能再增加。", platform::Buttons::OkCancel);
    } else {
        std::string name = formmodel::FirstFreeDefaultName("圆筒", package_.Cylinder, CylinderCapacity);
        current_ = static_cast<int16_t>(free);
        // Writing a name is what marks the slot as used. The new row goes to the end of the list
        // and must end up at index free, or row and slot would part.
        gbk::SetField(Cyl().Name, name);
        list.AddListItem({name, {}});
        list.SetSelected(free);
        form_["RadioGroup7"].SetItemIndex(-1);
    }
    form_.ShowFreshEntry();
    ClearCylinderControls();
    form_.SetFocus(&form_["Edit51"]);
    // Blanking the controls emptied Edit51 too, so the caption is put back from the selected row.
    ShowSelectedCaption();
    LoadVisibleCylinderPages();
    // Called directly, so that the pictures and the exchanger group match the property even when
    // the load did not run this rule.
    RadioGroup7Click();
}

// Deletes the selected cylinder by moving the later ones down a slot, then moves the form to the
// one before it. The visible pages are stored first, as the move copies records and not controls.
void CylinderForm::Button2Click() {
    StoreVisibleCylinderPages();
    Control& list = form_["ListBox1"];
    // The selected item's position is its slot: two cylinders of one name are told apart.
    int d = list.Selected();
    if (d < 0 || d >= CylinderCapacity || IsEmptySlotName(package_.Cylinder[d]->Name)) {
        Warn("请先选择圆筒名称。");
        return;
    }
    if (!formmodel::ConfirmDelete("圆筒", gbk::GetField(package_.Cylinder[d]->Name), package_.DependentsOfCylinder(d)))
        return;
    // Counts the used slots behind d before they move. With five cylinders and d = 1 it is 3, and
    // slot d + after = 4, the last one used, is freed below.
    int after = 0;
    for (int k = d + 1; k < CylinderCapacity && !IsEmptySlotName(package_.Cylinder[k]->Name); ++k) ++after;
    if (d == 0) SetTabs(BasicPage, ExtraLoadPage, false);
    // Runs through all slots behind d, used or not. The cylinder record moves whole, but of the
    // General record only the four fields named here do.
    for (int k = d; k <= CylinderCapacity - 2; ++k) {
        *package_.Cylinder[k] = *package_.Cylinder[k + 1];
        General& g = *package_.General[k];
        const General& n = *package_.General[k + 1];
        g.DesignPressure = n.DesignPressure;
        g.DesignTemperature = n.DesignTemperature;
        g.InnerDiameter = n.InnerDiameter;
        g.ExchangerType = n.ExchangerType;
    }
    list.RemoveListItem(d);
    // Needed above all when every slot was in use: the last slot has nothing behind it to copy, so
    // it still holds the cylinder that has just moved down.
    gbk::SetField(package_.Cylinder[d + after]->Name, EmptySlotName);
    package_.ReferencesAfterCylinderDelete(d);
    // The cylinder before the deleted one becomes current; after deleting slot 0 it is the one
    // that moved into slot 0.
    current_ = static_cast<int16_t>(d > 0 ? d - 1 : 0);
    if (!list.ListItems().empty()) {
        SelectCurrentItem();
    } else {
        // The last cylinder is gone, but the list must keep one row for current_. LoadNamePage
        // shows the same default name for a free slot.
        list.AddListItem({"圆筒1", {}});
        list.SetSelected(0);
    }
    form_.ShowFreshEntry();
    ShowSelectedCaption();
    LoadVisibleCylinderPages();
}

// ---- Property, exchanger type, show and hide rules ----

int CylinderForm::ProjectExchangerType() const {
    // The first used slot with a type above 0 decides; 0 means that no cylinder has one.
    int used = UsedCount();
    for (int i = 0; i < used; ++i) {
        int32_t t = package_.General[i]->ExchangerType;
        if (t > 0) return t;
    }
    return 0;
}

void CylinderForm::HarmoniseExchangerTypes() {
    // One exchanger type per project: the first used cylinder with a type decides it for every
    // used cylinder that has one.
    int type = ProjectExchangerType();
    if (type <= 0) return;
    int used = UsedCount();
    for (int i = 0; i < used; ++i) {
        // Types 2, 0 and 3 become 2, 0 and 2; a cylinder without a type stays without.
        if (package_.General[i]->ExchangerType > 0) package_.General[i]->ExchangerType = type;
    }
}

void CylinderForm::ShowMetalRows(bool visible) {
    // The metal temperature and the expansion coefficient, each with its label, so they appear and
    // vanish together.
    for (const char* n : {"Label4", "Edit3", "Label18", "Edit17"}) form_[n].SetVisible(visible);
}

void CylinderForm::HideExchangerChoice() {
    Control& exchanger = form_["RadioGroup9"];
    exchanger.SetVisible(false);
    exchanger.SetItemIndex(-1);
}

// Shows what the chosen property needs: its picture, the basic page, the exchanger group, and the
// rows for metal values or Poisson's ratio. It also writes the property's text beside the name in
// the list.
void CylinderForm::RadioGroup7Click() {
    HarmoniseExchangerTypes();
    int project = ProjectExchangerType();
    Control& list = form_["ListBox1"];
    Control& property = form_["RadioGroup7"];
    Control& exchanger = form_["RadioGroup9"];
    if (list.Selected() < 0) {
        Warn("请先选择圆筒名称。");
        property.SetItemIndex(-1);
        exchanger.SetItemIndex(-1);
        return;
    }
    int choice = property.ItemIndex();
    form_["Image6"].SetVisible(choice == 0);
    form_["Image7"].SetVisible(choice == 1);
    form_["Image8"].SetVisible(choice == 2);
    if (choice < 0) {
        HideExchangerChoice();
        return;
    }
    form_.SetTabVisible(BasicPage, true);
    if (choice == 0) {
        HideExchangerChoice();
        ShowMetalRows(false);
        form_["Label19"].SetVisible(false);
        form_["Edit18"].SetVisible(false);
    } else {
        exchanger.SetVisible(true);
        // The project's type preselects the group; with no type yet, 0 - 1 gives -1, no choice.
        exchanger.SetItemIndex(project - 1);
        // Item 3 is the fixed tubesheet type. It is read back from the group, so it must be set
        // first.
        ShowMetalRows(choice == 2 && exchanger.ItemIndex() == 3);
        form_["Label19"].SetVisible(choice == 1);
        form_["Edit18"].SetVisible(choice == 1);
    }
    int selected = list.Selected();
    formmodel::ListItem item = list.ListItems()[selected];
    // LoadBasicPage reads this text back for the heading in Edit52.
    item.subItems = {PropertyTexts[choice]};
    list.SetListItem(selected, item);
}

void CylinderForm::RadioGroup9Click() {
    Control& exchanger = form_["RadioGroup9"];
    int property = form_["RadioGroup7"].ItemIndex();
    // A type counts only for channel and shell cylinders, items 1 and 2; no choice gives 0.
    int32_t type = (property == 1 || property == 2) ? exchanger.ItemIndex() + 1 : 0;
    Gen().ExchangerType = type;
    // An earlier cylinder's type wins over the choice made here. With type 2 in slot 0, choosing
    // item 3 in slot 1 first gives 4, then the type goes back to 2 and the group to item 1.
    for (int i = 0; i < current_; ++i) {
        int32_t t = package_.General[i]->ExchangerType;
        if (t > 0 && t != type) {
            type = t;
            Gen().ExchangerType = t;
            exchanger.SetItemIndex(t - 1);
            break;
        }
    }
    // May be null, in which case only the record and the form are updated.
    MenuSwitches* menus = services_.menus;
    if (type < 1) {
        if (menus) {
            for (const char* m : {"D5", "T6", "Q6"}) menus->SetMenuEnabled(m, false);
        }
        return;
    }
    if (menus) {
        for (const char* m : {"D5", "T6", "Q6"}) menus->SetMenuEnabled(m, true);
        for (int t = 1; t <= 4; ++t) {
            // Type 2 enables TS2, TS12 and TS22 and disables the other nine.
            for (int base : {0, 10, 20}) menus->SetMenuEnabled("TS" + std::to_string(base + t), t == type);
        }
    }
    ShowMetalRows(type == 4);
}

void CylinderForm::CheckBox1Click() {
    bool on = form_["CheckBox1"].Checked();
    form_["Label10"].SetVisible(on);
    form_["Edit11"].SetVisible(on);
}

void CylinderForm::CheckBox2Click() {
    form_.SetTabVisible(ExtraLoadPage, form_["CheckBox2"].Checked());
    // Written as a negation so that 0 counts with the negative pressures: these rows are hidden
    // only under a positive pressure.
    bool axial = !(ReadNumber(form_["Edit1"].Text()) > 0);
    for (const char* n : {"Label57", "Edit48", "Label43", "Label58", "Edit49", "Label59", "Edit50", "Label68"})
        form_[n].SetVisible(axial);
}

void CylinderForm::Edit1Exit() {
    if (ReadNumber(form_["Edit1"].Text()) >= 0) {
        // Without a negative pressure the external page and both ring pages go together, whatever
        // layout is chosen.
        SetTabs(ExternalPage, SmallRingPage, false);
    } else {
        form_.SetTabVisible(ExternalPage, true);
        // The ring pages depend on the layout chosen earlier, so its rule decides whether they
        // come back.
        RadioGroup3Click();
    }
    // Some extra load rows depend on the sign of the pressure, so their visibility is worked out
    // again.
    CheckBox2Click();
}

void CylinderForm::RadioGroup3Click() {
    int layout = form_["RadioGroup3"].ItemIndex();
    // Item 0 means no rings and -1 no choice. Both hide the ring pages and the position group, but
    // only item 0 hides the two pictures.
    if (layout < 1) {
        form_.SetTabVisible(LargeRingPage, false);
        form_.SetTabVisible(SmallRingPage, false);
        form_["RadioGroup4"].SetVisible(false);
        if (layout == 0) {
            form_["Image4"].SetVisible(false);
            form_["Image5"].SetVisible(false);
        }
        return;
    }
    form_.SetTabVisible(SmallRingPage, true);
    // Item 1 has small rings only, item 2 both kinds.
    form_.SetTabVisible(LargeRingPage, layout == 2);
    form_["RadioGroup4"].SetVisible(true);
    RadioGroup4Click();
}

void CylinderForm::RadioGroup4Click() {
    int position = form_["RadioGroup4"].ItemIndex();
    // No position chosen: the captions the form starts with.
    const char* caption = position == 0 ? CInsideCaption : position == 1 ? COutsideCaption : BuiltCCaption;
    form_["Label26"].SetCaption(caption);
    form_["Label38"].SetCaption(caption);
    form_["Image4"].SetVisible(position == 0);
    form_["Image5"].SetVisible(position == 1);
}

void CylinderForm::Edit33Exit() {
    // The integer part of the number; values beyond the rows count as 11.
    double count = ReadNumber(form_["Edit33"].Text());
    // The limits are tested before the cast, so a huge number cannot overflow it: 3.7 gives 3, 0.5
    // gives 0 and 25 gives 11.
    int n = count >= 11 ? 11 : (count > -1 ? static_cast<int>(count) : -1);
    if (n > 10 || n < 1)
        platform::ShowMessage("错误信息", "分段数最多为10段，最少为1段!", platform::Icon::Warning, platform::Buttons::Ok);
    for (int k = 1; k <= 10; ++k) {
        // A count of 3 enables rows 1 to 3. The tenth row needs exactly 10, so a count of 11
        // leaves it disabled.
        bool on = k <= 9 ? n >= k : n == 10;
        form_[SegmentLabel(k)].SetEnabled(on);
        form_[SegmentEdit(k)].SetEnabled(on);
    }
}

// ---- Material and ring-section look-ups ----

void CylinderForm::ReportMaterial(const std::string& reason) { formmodel::ShowMaterialFailure(reason); }

// Status 0 is success. After a failure the edit keeps its text, so callers blank it beforehand.
void CylinderForm::ShowMaterialValue(const formmodel::MaterialAnswer& a, const char* edit) {
    if (a.status == 0) form_[edit].SetText(ShowNumber(a.value));
    else ReportMaterial(a.reason);
}

void CylinderForm::RadioGroup2Click() {
    // These values belong to the material chosen before, so they go when the list changes.
    for (const char* e : {"Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17"}) form_[e].SetText("");
    form_["ComboBox1"].SetText("");
    int type = form_["RadioGroup2"].ItemIndex();
    if (type == 0 || type == 1) {
        form_["CheckBox1"].SetEnabled(true);
    } else if (type == 2) {
        // For forgings the box for an entered tolerance is unchecked and cannot be checked again
        // until another type is chosen.
        form_["CheckBox1"].SetEnabled(false);
        form_["CheckBox1"].SetChecked(false);
    }
    bool gb150 = form_["RadioGroup8"].ItemIndex() == 1;
    // Stays in use when no type is chosen. Otherwise type and standard pick the file: tubes take
    // Tubem when RadioGroup8 is on item 1 and tubeA.txt when it is not.
    const char* file = "Null.txt";
    if (type == 0) file = gb150 ? "material" : "plateA.txt";
    else if (type == 1) file = gb150 ? "Tubem" : "tubeA.txt";
    else if (type == 2) file = gb150 ? "FORGEM" : "forgeA.txt";
    FillMaterialComboBox(form_["ComboBox1"], services_.data.Path(file), gbk::GetField(Cyl().MaterialName),
                         services_.data);
}

// Another standard means another file, so the list and the values are renewed in the same way.
void CylinderForm::RadioGroup8Click() { RadioGroup2Click(); }

void CylinderForm::FillRingMaterialList(const RingControls& r) {
    int type = form_[r.materialType].ItemIndex();
    // Without a kind there is no file to pick, so the box keeps its list.
    if (type < 0) return;
    bool gb150 = form_["RadioGroup8"].ItemIndex() == 1;
    const char* file = type == 1 ? "forgeA.txt" : (gb150 ? "material" : "plateA.txt");
    const ::Cylinder& c = Cyl();
    std::string current = r.large ? gbk::GetField(c.LargeRingMaterialName) : gbk::GetField(c.SmallRingMaterialName);
    FillMaterialComboBox(form_[r.materialName], services_.data.Path(file), current, services_.data);
}

namespace {
// Declared here because the handlers below use them ahead of the tables they return, which are
// defined further down.
const CylinderForm::RingControls* LargeRing();
const CylinderForm::RingControls* SmallRing();
}  // namespace

void CylinderForm::RadioGroup5Click() { FillRingMaterialList(*SmallRing()); }
void CylinderForm::RadioGroup6Click() { FillRingMaterialList(*LargeRing()); }

// Looks the chosen material up and fills Edit12 to Edit17. It takes four queries, because the
// values belong to different temperatures and query kinds; each failure is reported by itself and
// leaves its own edits blank.
void CylinderForm::ComboBox1Click() {
    for (const char* e : {"Edit12", "Edit14", "Edit16", "Edit13", "Edit15", "Edit17"}) form_[e].SetText("");
    // Plate, tube and forging give 1, 2 and 3; no chosen type gives 0.
    int kind = form_["RadioGroup2"].ItemIndex() + 1;
    std::string name = form_["ComboBox1"].Text();
    // The edits are already blank at this point, so an empty name or a missing look-up service
    // also removes values typed by hand.
    if (name.empty() || !services_.materials) return;
    float t = ReadNumber(form_["Edit7"].Text());
    float temperature = ReadNumber(form_["Edit2"].Text());
    int standard = form_["RadioGroup8"].ItemIndex() == 1 ? 1 : 0;
    formmodel::MaterialLookup& m = *services_.materials;

    formmodel::MaterialAnswer a = m.Query(standard, kind, 0, name, temperature, t);
    if (a.status == 0) {
        form_["Edit12"].SetText(ShowNumber(a.value));
        form_["Edit14"].SetText(ShowNumber(a.yieldStrength));
        form_["Edit16"].SetText(ShowNumber(a.elasticModulus));
    } else {
        ReportMaterial(a.reason);
    }
    // Adding 10 to the kind makes the answer's value the yield strength at the design temperature;
    // for plate, 1 becomes 11.
    a = m.Query(standard, kind + 10, 0, name, temperature, t);
    ShowMaterialValue(a, "Edit15");
    // The first query again, but at 20 degrees, for the allowable stress at room temperature.
    a = m.Query(standard, kind, 0, name, 20, t);
    ShowMaterialValue(a, "Edit13");
    // Expansion is asked for at the metal temperature in Edit3, not at the design temperature.
    float metal = ReadNumber(form_["Edit3"].Text());
    a = m.Query(standard, kind, 0, name, metal, t);
    if (a.status == 0) form_["Edit17"].SetText(formmodel::ShowExponent(a.expansionCoefficient));
    else ReportMaterial(a.reason);
}

void CylinderForm::RingYieldStrength(const RingControls& r) {
    // Blanked first, so that a failed or skipped query leaves no old value behind.
    form_[r.yield].SetText("");
    int item = form_[r.materialType].ItemIndex();
    // Plate gives 1 and forging 3; the query below adds 10, as for the shell, and so asks for 11
    // or 13.
    int kind = item == 0 ? 1 : (item == 1 ? 3 : 0);
    std::string name = form_[r.materialName].Text();
    if (name.empty() || !services_.materials) return;
    // The thickness is that of the chosen ring section, not of the shell; without a ring service
    // it is 0.
    float thickness = services_.rings ? services_.rings->Thickness(form_[r.sectionType].Text(), form_[r.sectionSize].Text()) : 0;
    float temperature = ReadNumber(form_["Edit2"].Text());
    int standard = form_["RadioGroup8"].ItemIndex() == 1 ? 1 : 0;
    formmodel::MaterialAnswer a = services_.materials->Query(standard, kind + 10, 0, name, temperature, thickness);
    ShowMaterialValue(a, r.yield);
}

void CylinderForm::ComboBox2Click() { RingYieldStrength(*SmallRing()); }
void CylinderForm::ComboBox5Click() { RingYieldStrength(*LargeRing()); }

// The design temperature enters all three look-ups, so the shell and both rings are looked up
// again. This replaces values typed by hand.
void CylinderForm::Edit2Exit() {
    ComboBox1Click();
    ComboBox2Click();
    ComboBox5Click();
}
// The shell thickness in Edit7 enters only the shell's look-up, but all three are run again.
void CylinderForm::Edit7Exit() { Edit2Exit(); }
// Edit3 matters only for the expansion coefficient, yet the whole shell look-up is repeated.
void CylinderForm::Edit3Exit() { ComboBox1Click(); }

void CylinderForm::RingSectionPicture(const RingControls& r) {
    int k = form_[r.sectionType].ItemIndex();
    // Items 0 to 7 select a picture; any other item is passed on as -1.
    form_[r.picture].SetPictureIndex(k >= 0 && k <= 7 ? k : -1, true);
}

void CylinderForm::RingSizeList(const RingControls& r) {
    int k = form_[r.sectionType].ItemIndex();
    Control& sizes = form_[r.sectionSize];
    // Emptied first, so the sizes of the former type are gone even when nothing can be filled in.
    sizes.ClearItems();
    if (k >= 0 && k <= 7 && services_.rings) sizes.SetItems(services_.rings->Sizes(k));
}

void CylinderForm::RingSectionProperties(const RingControls& r) {
    ShowRingSectionProperties(form_, services_.rings, r.sectionSize, r.area, r.inertia, r.c, r.d);
}

void CylinderForm::ComboBox3Change() { RingSectionPicture(*SmallRing()); }
void CylinderForm::ComboBox6Change() { RingSectionPicture(*LargeRing()); }
void CylinderForm::ComboBox3Click() { RingSizeList(*SmallRing()); }
void CylinderForm::ComboBox6Click() { RingSizeList(*LargeRing()); }
void CylinderForm::ComboBox4Click() { RingSectionProperties(*SmallRing()); }
void CylinderForm::ComboBox7Click() { RingSectionProperties(*LargeRing()); }

namespace {
// The texts are given in the order of the fields of RingControls. They all have the same type, so
// a swapped pair would compile and bind the wrong control.
const CylinderForm::RingControls LargeRingControls{"RadioGroup6", "ComboBox5", "Edit27", "ComboBox6", "ComboBox7",
                                                   "Edit28",      "Edit29",    "Edit30", "Edit31",    "Image1", true};
const CylinderForm::RingControls SmallRingControls{"RadioGroup5", "ComboBox2", "Edit20", "ComboBox3", "ComboBox4",
                                                   "Edit21",      "Edit22",    "Edit23", "Edit24",    "Image", false};
const CylinderForm::RingControls* LargeRing() { return &LargeRingControls; }
const CylinderForm::RingControls* SmallRing() { return &SmallRingControls; }
}  // namespace

// ---- Page binding ----

void CylinderForm::StoreNamePage() {
    std::string name = form_["Edit51"].Text();
    if (name.empty() || name == EmptySlotName) {
        // An empty name or the free-slot mark would drop the cylinder out of the packed list:
        // refused, the edit shows the stored name again.
        Warn("圆筒名称不能为空，也不能为“$$$”。");
        // The stored name may be the free-slot mark itself, when the cylinder has not been named
        // yet; the default name is used then.
        std::string stored = gbk::GetField(Cyl().Name);
        name = stored == EmptySlotName ? std::string("圆筒1") : stored;
        form_["Edit51"].SetText(name);
    }
    // The old name is taken before it is overwritten, because the update of the references needs
    // it.
    const std::string before = gbk::GetField(Cyl().Name);
    gbk::SetField(Cyl().Name, name);
    package_.ReferencesAfterCylinderRename(current_, before);
    int property = form_["RadioGroup7"].ItemIndex();
    // No choice is item -1 and is stored as 0, the value Button1Click tests before it adds another
    // cylinder.
    Cyl().Property = property + 1;
    Gen().ExchangerType = (property == 1 || property == 2) ? form_["RadioGroup9"].ItemIndex() + 1 : 0;
}

void CylinderForm::LoadNamePage() {
    const ::Cylinder& c = Cyl();
    form_["Edit51"].SetText(IsEmptySlotName(c.Name) ? std::string("圆筒1") : gbk::GetField(c.Name));
    form_["RadioGroup7"].SetItemIndex(formmodel::ItemOfCode(c.Property, 1));
    Control& exchanger = form_["RadioGroup9"];
    int property = form_["RadioGroup7"].ItemIndex();
    if (property == 1 || property == 2) {
        exchanger.SetItemIndex(formmodel::ItemOfCode(Gen().ExchangerType, 1));
        exchanger.SetVisible(true);
    } else {
        HideExchangerChoice();
    }
}

void CylinderForm::LoadBasicPage() {
    // An edit whose value is not shown can keep its text, which might be the former cylinder's, so
    // the edits are blanked first. Edit2 and Edit3 are rewritten by their rows whatever the value.
    for (int k = 1; k <= 18; ++k) {
        if (k != 2 && k != 3) form_["Edit" + std::to_string(k)].SetText("");
    }
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    std::string caption, property;
    if (selected >= 0) {
        caption = list.ListItems()[selected].caption;
        if (!list.ListItems()[selected].subItems.empty()) property = list.ListItems()[selected].subItems[0];
    }
    form_["Edit52"].SetText(caption + "(" + (property.empty() ? std::string("???") : property) + ")");
    formmodel::LoadRows(form_, BasicPressure, Records());
    // The pressure is in Edit1 now, so the pages that depend on its sign are set before the other
    // rows are loaded.
    Edit1Exit();
    formmodel::LoadRows(form_, BasicDesign, Records());
    formmodel::LoadRows(form_, BasicMaterial, Records());
}

void CylinderForm::LoadRingPage(const RingControls& r) {
    const char* const* edits = r.large ? LargeRingEdits : SmallRingEdits;
    std::size_t count = r.large ? std::size(LargeRingEdits) : std::size(SmallRingEdits);
    for (std::size_t k = 0; k < count; ++k) form_[edits[k]].SetText("");
    if (r.large) formmodel::LoadRows(form_, LargeRingHead, Records());
    else formmodel::LoadRows(form_, SmallRingHead, Records());

    const ::Cylinder& c = Cyl();
    std::string type = r.large ? gbk::GetField(c.LargeRingSectionType) : gbk::GetField(c.SmallRingSectionType);
    Control& typeBox = form_[r.sectionType];
    int position = FillMaterialComboBox(typeBox, services_.data.Path("stiffen.typ"), type, services_.data);
    Control& sizeBox = form_[r.sectionSize];
    sizeBox.ClearItems();
    // Only positions 0 to 7 have size lists; for any other the box stays empty.
    if (position >= 0 && position <= 7 && services_.rings) sizeBox.SetItems(services_.rings->Sizes(position));
    // A position outside the list selects nothing; the stored type text is still put into the box
    // by the section rows below.
    typeBox.SetItemIndex(position >= 0 && position < static_cast<int>(typeBox.Items().size()) ? position : -1);

    if (r.large) formmodel::LoadRows(form_, LargeRingSection, Records());
    else formmodel::LoadRows(form_, SmallRingSection, Records());

    // The picture is chosen by the text of the stored type, not by its position in the list.
    form_[r.picture].SetPictureIndex(SectionPictureOf(type), true);

    if (r.large) {
        formmodel::LoadRows(form_, LargeRingSpacing, Records());
        // Edit33Exit shows a message for a count outside 1 to 10, so it runs only when large rings
        // are in use: negative pressure and layout item 2.
        if (ReadNumber(form_["Edit1"].Text()) < 0 && form_["RadioGroup3"].ItemIndex() == 2) Edit33Exit();
        formmodel::LoadRows(form_, LargeRingSegments, Records());
    } else {
        formmodel::LoadRows(form_, SmallRingSpacing, Records());
    }
}

// Fills one page from the slot of current_; a number that is no page does nothing.
void CylinderForm::LoadCylinderPage(int page) {
    switch (page) {
    case NamePage: LoadNamePage(); break;
    case BasicPage: LoadBasicPage(); break;
    case ExternalPage:
        formmodel::LoadRows(form_, ExternalRows, Records());
        break;
    case LargeRingPage: LoadRingPage(*LargeRing()); break;
    case SmallRingPage: LoadRingPage(*SmallRing()); break;
    case ExtraLoadPage: formmodel::LoadRows(form_, ExtraLoadRows, Records()); break;
    default: break;
    }
}

// Writes one page's controls into the slot of current_. It does not test whether the page is
// visible, so a caller that stores several pages must do that, as StoreVisibleCylinderPages does.
void CylinderForm::StoreCylinderPage(int page) {
    void* const* recs = Records();
    switch (page) {
    // Not a plain copy: it can refuse the name, show a message and change Edit51.
    case NamePage: StoreNamePage(); break;
    case BasicPage:
        formmodel::StoreRows(form_, BasicPressure, recs);
        formmodel::StoreRows(form_, BasicDesign, recs);
        formmodel::StoreRows(form_, BasicMaterial, recs);
        break;
    case ExternalPage: formmodel::StoreRows(form_, ExternalRows, recs); break;
    case LargeRingPage:
        formmodel::StoreRows(form_, LargeRingHead, recs);
        formmodel::StoreRows(form_, LargeRingSection, recs);
        formmodel::StoreRows(form_, LargeRingSpacing, recs);
        formmodel::StoreRows(form_, LargeRingSegments, recs);
        break;
    case SmallRingPage:
        formmodel::StoreRows(form_, SmallRingHead, recs);
        formmodel::StoreRows(form_, SmallRingSection, recs);
        formmodel::StoreRows(form_, SmallRingSpacing, recs);
        break;
    case ExtraLoadPage: formmodel::StoreRows(form_, ExtraLoadRows, recs); break;
    default: break;
    }
}
