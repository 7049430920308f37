/*
 * Runs the dialog that lists the nozzles and edits their reinforcement inputs, moving values
 * between the controls and the Nozzle records of the data package. A row's position in ListBox1 is
 * the slot of its record, and current_ holds the slot that loading and storing act on. Binding
 * tables pair controls with fields; a page loads through its onShow rule and is stored on exit, on
 * closing, or before the list changes. Picking a shell copies the shell's data into the nozzle,
 * and storing the shell page writes it back to the shell's records. The symbol page is stored
 * before current_ moves to another row, and loads before the others because it decides which tabs
 * are visible.
 */
#include "nozzleform.h"
#include <string>
#include <vector>
#include "binding.h"
#include "entrylist.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "references.h"
#include "materiallookups.h"
#include "runresults.h"
#include "platform.h"

using formmodel::Binding;
using formmodel::Code;
using formmodel::Control;
using formmodel::Kind;
using formmodel::ReadNumber;


namespace {

// The place in records_ that the tables below refer to. Page loads and stores point it at the
// current nozzle first, because current_ may have moved since the last one.
constexpr int NozzleRecord = 0;
#define NFLOAT(m) FORM_FLOAT(NozzleRecord, Nozzle, m)
#define NINT(m) FORM_INT(NozzleRecord, Nozzle, m)
#define NFLAG(m) FORM_FLAG(NozzleRecord, Nozzle, m)
#define NTEXT(m) FORM_TEXT(NozzleRecord, Nozzle, m)

// Items count from 0 but Location is stored with ItemPlusOne, so 封头 is item 1 on the form and
// Location 2 in the record.
constexpr int CylinderItem = 0, HeadItem = 1;        // RadioGroup6
// SphereReinforcement is likewise stored one higher: flush is 1, dense is 2.
constexpr int FlushItem = 0, DenseItem = 1;          // RadioGroup2
// Shared by RadioGroup3 and RadioGroup4, whose items are in the same order. The records hold 1 for
// plate, 2 for pipe and 3 for forging.
constexpr int PlateItem = 0, PipeItem = 1, ForgingItem = 2;
const char* const AlongShellCaption = "沿壳体长度方向的加厚段长度（mm）：";
const char* const AlongArcCaption = "沿球壳弧线方向的加厚段长度（mm）：";
const char* const NoRowMessage = "请先选择管口符号。";

void Warn(const std::string& text, platform::Buttons buttons = platform::Buttons::Ok) {
    platform::ShowMessage("警告", text, platform::Icon::Warning, buttons);
}

// ---- Page tables, in the order the pages load ----

const Binding SymbolRows[] = {
    {"RadioGroup6", NINT(Location), Code::ItemPlusOne},
    {"ComboBox3", NTEXT(ShellName), Code::Text},
    {"ComboBox4", NINT(ConeSegment), Code::IntegerAlways},
};

// Kept apart from the other shell rows so that LoadShellPage can compare the choice before and
// after this single row loads.
const Binding ShellForm[] = {{"RadioGroup2", NINT(SphereReinforcement), Code::ItemPlusOne}};
// A negative design pressure means external pressure, so Edit2 is not limited to positive numbers
// as the lengths are. Temperatures use NumberAlways because 0 ℃ is a real value.
const Binding ShellNumbers[] = {
    {"Edit2", NFLOAT(DesignPressure), Code::NumberNonZero},
    {"Edit3", NFLOAT(LiquidHeadPressure), Code::NumberPositive},
    {"Edit4", NFLOAT(DesignTemperature), Code::NumberAlways},
    {"Edit5", NFLOAT(ShellInnerDiameter), Code::NumberPositive},
    {"Edit6", NFLOAT(MinOperatingTemperature), Code::NumberAlways},
    {"Edit7", NFLOAT(MaxOperatingTemperature), Code::NumberAlways},
    {"Edit22", NFLOAT(ShellReinforcedLength), Code::NumberPositive},
    {"Edit14", NFLOAT(ShellNominalThickness), Code::NumberPositive},
    {"Edit15", NFLOAT(ShellCorrosionAllowance), Code::NumberPositive},
    {"Edit16", NFLOAT(ShellCalcThickness), Code::NumberPositive},
};
// StoreNozzlePage leaves this table out, so the shell page shows the standard without changing it.
// It is held as the item number itself, with no offset.
const Binding ShellStandard[] = {{"RadioGroup1", NINT(MaterialStandard), Code::ItemItself}};
// Loads after the standard and before ShellMaterial: the rule of RadioGroup3 picks the material
// file by the standard, refills ComboBox1 and may clear CheckBox1, and ShellMaterial then sets
// those two.
const Binding ShellMaterialType[] = {{"RadioGroup3", NINT(ShellMaterialType), Code::ItemPlusOne}};
const Binding ShellMaterial[] = {
    {"CheckBox1", NFLAG(ShellNegTolByUser), Code::Checked},
    {"Edit17", NFLOAT(ShellNegativeTolerance), Code::NumberPositive},
    {"ComboBox1", NTEXT(ShellMaterialName), Code::Text},
    {"Edit18", NFLOAT(ShellAllowableStress), Code::NumberPositive},
    {"Edit19", NFLOAT(ShellYieldStrength), Code::NumberPositive},
    {"Edit20", NFLOAT(ShellTensileStrength), Code::NumberPositive},
    {"Edit21", NFLOAT(ShellExpansionCoefficient), Code::NumberExponent},
};

// The choice between the A to D forms is not a row here. Four separate radio buttons stand for it,
// and the page load and store translate them to DenseType 1 to 4 by hand.
const Binding DenseRows[] = {
    {"Edit34", NFLOAT(DenseOuterDiameter), Code::NumberPositive},
    {"Edit35", NFLOAT(DenseTransitionWidth), Code::NumberPositive},
    {"Edit36", NFLOAT(DenseAngle1), Code::NumberPositive},
    {"Edit37", NFLOAT(DenseBevelWidth1), Code::NumberPositive},
    {"Edit38", NFLOAT(DenseAngle2), Code::NumberPositive},
};

// The row order matters: RadioGroup4 comes before CheckBox2 and ComboBox2, because its rule clears
// the box for a forging and refills the name list.
const Binding NozzleRows[] = {
    {"Edit24", NFLOAT(NozzleOuterDiameter), Code::NumberPositive},
    {"Edit25", NFLOAT(NozzleNominalThickness), Code::NumberPositive},
    {"Edit26", NFLOAT(NozzleCorrosionAllowance), Code::NumberPositive},
    {"Edit32", NFLOAT(NozzleReinforcedLength), Code::NumberPositive},
    {"RadioGroup5", NINT(Attachment), Code::ItemPlusOne},
    {"Edit33", NFLOAT(WeldArea), Code::NumberPositive},
    {"RadioGroup4", NINT(NozzleMaterialType), Code::ItemPlusOne},
    {"CheckBox2", NFLAG(NozzleNegTolByUser), Code::Checked},
    {"Edit27", NFLOAT(NozzleNegativeTolerance), Code::NumberPositive},
    {"ComboBox2", NTEXT(NozzleMaterialName), Code::Text},
    {"Edit28", NFLOAT(NozzleAllowableStress), Code::NumberPositive},
    {"Edit29", NFLOAT(NozzleYieldStrength), Code::NumberPositive},
    {"Edit30", NFLOAT(NozzleTensileStrength), Code::NumberPositive},
    {"Edit31", NFLOAT(NozzleExpansionCoefficient), Code::NumberExponent},
};
const Binding LoadsBox[] = {{"CheckBox4", NFLAG(HasExternalLoads), Code::Checked}};

// Moments and forces carry a direction, so negative values are kept; hence NumberNonZero and not
// NumberPositive.
const Binding LoadRows[] = {
    {"Edit8", NFLOAT(Mx), Code::NumberNonZero},
    {"Edit9", NFLOAT(My), Code::NumberNonZero},
    {"Edit10", NFLOAT(Mz), Code::NumberNonZero},
    {"Edit11", NFLOAT(Px), Code::NumberNonZero},
    {"Edit12", NFLOAT(Py), Code::NumberNonZero},
    {"Edit13", NFLOAT(Pz), Code::NumberNonZero},
    {"CheckBox3", NFLAG(WorstCaseLoads), Code::Checked},
};

// A page's edits emptied before it loads.
template <std::size_t N>
void EmptyEdits(formmodel::Form& form, const Binding (&rows)[N]) {
    // Touches edits only; boxes, lists and groups keep their state until their rows load. Emptying
    // first means that no number of the previous nozzle stays in an edit that loading leaves
    // alone.
    for (const Binding& b : rows)
        if (form[b.control].GetKind() == Kind::Edit) form[b.control].SetText("");
}

// The list row of a nozzle: its symbol, and its location with the shell's name.
formmodel::ListItem RowOf(const ::Nozzle& n, const std::string& caption) {
    std::string where;
    if (n.Location == 1) where = "圆筒(" + gbk::GetField(n.ShellName) + ")";
    else if (n.Location == 2) where = "封头(" + gbk::GetField(n.ShellName) + ")";
    return {caption, {where}};
}

}  // namespace

// ---- Building ----

NozzleForm::NozzleForm(DataPackage& package, const Services& services)
    : package_(package), services_(services), form_("TForm3") {
    // The order is fixed: Wire needs the controls that Build adds, and FormCreate selects the
    // first row with the rules already attached. The fresh state is kept last, when the form has
    // been emptied, because selecting, adding and deleting a nozzle call ShowFreshEntry before
    // they load a record.
    form_.caption = "开孔补强";
    Build();
    Wire();
    FormCreate();
    ResetNozzleControls();
    form_.KeepFreshState();
}

std::string NozzleForm::PictureFile(const std::string& name) const {
    return services_.data.Path("pictures/" + name + ".jpg");
}

namespace {
// Label126 serves for this note and the head's note below; ShowShellResultsNote sets the caption
// that applies.
const char StaleShellThicknessNote[] =
    "注：外压下壳体计算厚度取自圆筒计算结果；该圆筒尚未计算或其厚度、附加量已改动，请先完成圆筒计算。";
const char StaleHeadThicknessNote[] =
    "注：外压下壳体计算厚度取自封头计算结果；该封头尚未计算或其类型、厚度、附加量已改动，请先完成封头计算。";
const char InternalPressureNote[] =
    "注：开孔位于椭圆形、碟形、球冠形封头、平盖或锥壳上时，只计算外压开孔补强；内压下本程序不计算此开孔。";
}  // namespace

// The control names given here are the keys used by the binding tables, by Wire and by the TForm3
// rows of the material lookup table, so a renamed control has to change in all of them together.
void NozzleForm::Build() {
    formmodel::Form& f = form_;
    // The order of these calls gives the page numbers, which do not follow the tab names:
    // TabSheet4 is page 0, TabSheet1 is page 1 and TabSheet2 is page 2.
    f.AddPage("TabSheet4", "管口符号及补强方法");
    f.AddPage("TabSheet1", "壳体数据");
    f.AddPage("TabSheet2", "球壳径向开孔补强结构数据");
    f.AddPage("TabSheet3", "接管数据");
    f.AddPage("TabSheet5", "接管外载荷");
    f.Add("PageControl1", Kind::GroupBox, -1);

    const std::vector<std::string> threeTypes = {"板材", "管材", "锻件"};

    // Page 0.
    f.AddRow(0, "", "管口符号：", "Edit1");
    f.AddChoice(0, "RadioGroup6", "开孔部位：", {"圆筒", "封头"}, 2);
    f.AddRow(0, "", "壳体名称：", "ComboBox3", Kind::ComboBox);
    f.AddRow(0, "Label43", "开孔位于第几段锥壳上：", "ComboBox4", Kind::ComboBox);
    f.Add("LblListBox1", Kind::Label, 0, "管口符号          开孔部位及对应壳体名称");
    f.Add("ListBox1", Kind::ListView, 0).columns = 2;
    f.Add("Button1", Kind::Button, 0, "增加");
    f.Add("Button2", Kind::Button, 0, "删除").sameRow = true;
    f.AddNote(0, "Label124", "注：在输入开孔补强参数前，请先选择开孔所在壳体名称。");
    f.AddNote(0, "Label125", InternalPressureNote);

    // Page 1.
    f.AddChoice(1, "RadioGroup2", "球壳补强型式：", {"平齐接管型", "密集补强型"}, 2);
    f.AddRow(1, "", "壳体设计压力（MPa）：", "Edit2");
    f.AddRow(1, "", "开孔处液柱静压力（MPa）：", "Edit3");
    f.AddRow(1, "", "壳体设计温度（℃）：", "Edit4");
    f.AddRow(1, "", "壳体内直径（mm）：", "Edit5");
    f.AddRow(1, "", "最低操作温度（℃）：", "Edit6");
    f.AddRow(1, "", "最高操作温度（℃）：", "Edit7");
    f.AddRow(1, "Label25", "沿壳体长度方向加厚段长度（mm）：", "Edit22");
    f.AddRow(1, "", "壳体名义厚度（mm）：", "Edit14");
    f.AddRow(1, "", "壳体腐蚀裕量（mm）：", "Edit15");
    f.AddRow(1, "", "壳体计算厚度（mm）：", "Edit16");
    f.AddNote(1, "Label126", StaleShellThicknessNote);
    // Disabled because the standard comes with the shell. It still has an effect here:
    // FillMaterialList reads it to choose between the two sets of material files.
    f.AddChoice(1, "RadioGroup1", "材料标准：", {"GB/T 4732.2-2024", "GB/T 150.2-2024"}, 2).SetEnabled(false);
    f.AddChoice(1, "RadioGroup3", "开孔处壳体材料类型：", threeTypes, 3);
    f.Add("CheckBox1", Kind::CheckBox, 1, "壳体负偏差为用户输入");
    f.AddRow(1, "Label19", "壳体材料负偏差（mm）：", "Edit17");
    f.AddRow(1, "", "壳体材料名称：", "ComboBox1", Kind::ComboBox);
    f.AddRow(1, "", "壳体材料设计温度下许用应力（MPa）：", "Edit18");
    f.AddRow(1, "", "壳体材料常温下屈服强度（MPa）：", "Edit19");
    f.AddRow(1, "", "壳体材料常温下抗拉强度（MPa）：", "Edit20");
    f.AddRow(1, "", "设计温度下平均线胀系数（mm/(mm.℃)）：", "Edit21");

    // Page 2: the four forms, the buttons beside one drawing of the four captioned alike.
    f.Add("GroupBox1", Kind::GroupBox, 2, "密集补强结构选择：");
    const char* const types[4] = {"A型", "B型", "C型", "D型"};
    // The number in the button's name is the DenseType value, so RadioButton3 is C型 and DenseType
    // 3. The shared group name ties the four buttons together as one choice.
    for (int k = 1; k <= 4; ++k)
        f.Add("RadioButton" + std::to_string(k), Kind::RadioButton, 2, types[k - 1]).group = "dense";
    f.Add("Image1", Kind::Image, 2).SetPicture(PictureFile("dense-forms"));
    f.AddRow(2, "", "补强件外直径（mm）：", "Edit34");
    f.AddRow(2, "", "补强件外侧过渡段径向宽度（mm）：", "Edit35");
    f.AddRow(2, "", "补强件坡角1（°）", "Edit36");
    f.AddRow(2, "Label41", "补强件坡角1径向宽度（mm）：", "Edit37");
    f.AddRow(2, "Label42", "补强件坡角2（°）：", "Edit38");

    // Page 3.
    f.AddRow(3, "", "接管符号及位置：", "Edit23").readOnly = true;
    f.AddRow(3, "", "接管外直径（mm）：", "Edit24");
    f.AddRow(3, "", "接管或补强件颈部（大端）名义厚度（mm）：", "Edit25");
    f.AddRow(3, "", "接管腐蚀裕量（mm）：", "Edit26");
    f.AddRow(3, "", "沿接管长度方向的补强长度（mm）：", "Edit32");
    f.AddChoice(3, "RadioGroup5", "接管与壳体连接形式：", {"插入式接管", "安放式接管"}, 2);
    f.AddRow(3, "Label37", "焊缝金属截面积（mm^2）：", "Edit33");
    f.AddChoice(3, "RadioGroup4", "接管材料类型：", threeTypes, 3);
    f.Add("CheckBox2", Kind::CheckBox, 3, "接管负偏差为用户输入");
    f.AddRow(3, "Label30", "接管材料负偏差（mm）：", "Edit27");
    f.AddRow(3, "", "接管材料名称：", "ComboBox2", Kind::ComboBox);
    f.AddRow(3, "", "接管材料设计温度下许用应力（MPa）：", "Edit28");
    f.AddRow(3, "", "接管材料常温下屈服强度（MPa）：", "Edit29");
    f.AddRow(3, "", "接管材料常温下抗拉强度（MPa）：", "Edit30");
    f.AddRow(3, "", "接管材料设计温度下平均线胀系数（mm/(mm.℃)）：", "Edit31");
    f.Add("CheckBox4", Kind::CheckBox, 3, "接管上有外载荷");

    // Page 4.
    f.AddRow(4, "", "接管面外弯矩Mx（N.mm）：", "Edit8");
    f.AddRow(4, "", "接管面内弯矩My（N.mm）：", "Edit9");
    f.AddRow(4, "", "接管扭矩Mz（N.mm）：", "Edit10");
    f.AddRow(4, "", "接管作用于主壳的纵向剪切力Px（N）：", "Edit11");
    f.AddRow(4, "", "接管作用于主壳的横向剪切力Py（N）：", "Edit12");
    f.AddRow(4, "", "沿接管轴向作用于圆筒径向的拉力Pz（N）：", "Edit13");
    f.Add("CheckBox3", Kind::CheckBox, 4, "按最危险工况计算");
    f.Add("Image2", Kind::Image, 4).SetPicture(PictureFile("nozzle-loads"));

    // State at creation: only page 0's tab; the hidden controls of the form resource.
    SetTabs(ShellDataPage, NozzleLoadPage, false);
    // The rules bring these back when they apply: ComboBox3Click shows the cone segment and sphere
    // choices and the notes, and the two tolerance boxes show their own label and edit.
    for (const char* n : {"Label43", "ComboBox4", "RadioGroup2", "Label19", "Edit17", "Label30", "Edit27", "Label125",
                          "Label126"})
        f[n].SetVisible(false);
}

void NozzleForm::Wire() {
    formmodel::Form& f = form_;
    f.onActivate = [this] { FormActivate(); };
    f.onDeactivate = [this] { FormDeactivate(); };
    f.onClose = [this] { FormClose(); };

    f.PageAt(NozzleSymbolPage).onShow = [this] { TabSheet4Show(); };
    f.PageAt(NozzleSymbolPage).onExit = [this] { StoreNozzlePage(NozzleSymbolPage); };
    f.PageAt(ShellDataPage).onShow = [this] { TabSheet1Show(); };
    f.PageAt(ShellDataPage).onExit = [this] { TabSheet1Exit(); };
    f.PageAt(NozzleDataPage).onShow = [this] { TabSheet3Show(); };
    // The page number is captured by value, since the rule runs long after the loop variable is
    // gone.
    for (int p : {DensePage, NozzleLoadPage}) f.PageAt(p).onShow = [this, p] { LoadNozzlePage(p); };
    for (int p : {DensePage, NozzleDataPage, NozzleLoadPage}) f.PageAt(p).onExit = [this, p] { StoreNozzlePage(p); };

    f["ListBox1"].onClick = [this] { ListBox1Click(); };
    f["ListBox1"].onDblClick = [this] { ListBox1Click(); };
    f["Edit1"].onChange = [this] { Edit1Change(); };
    f["Button1"].onClick = [this] { Button1Click(); };
    f["Button2"].onClick = [this] { Button2Click(); };
    f["RadioGroup6"].onClick = [this] { RadioGroup6Click(); };
    f["ComboBox3"].onClick = [this] { ComboBox3Click(); };
    f["ComboBox4"].onClick = [this] { ComboBox4Click(); };
    f["RadioGroup2"].onClick = [this] { RadioGroup2Click(); };
    f["RadioGroup3"].onClick = [this] { RadioGroup3Click(); };
    f["RadioGroup4"].onClick = [this] { RadioGroup4Click(); };
    f["CheckBox1"].onClick = [this] { CheckBox1Click(); };
    f["CheckBox2"].onClick = [this] { CheckBox2Click(); };
    f["CheckBox4"].onClick = [this] { CheckBox4Click(); };
    // The button number is captured by value and becomes the type that DenseTypeClick receives.
    for (int k = 1; k <= 4; ++k) f["RadioButton" + std::to_string(k)].onClick = [this, k] { DenseTypeClick(k); };

    f["ComboBox1"].onClick = [this] { ComboBox1Click(); };
    f["ComboBox2"].onClick = [this] { ComboBox2Click(); };
    // Leaving an edit that feeds a lookup runs the lookup again. The design temperature serves
    // both shell and nozzle, while a thickness concerns its own part alone.
    f["Edit4"].onExit = [this] { Edit4Exit(); };
    f["Edit14"].onExit = [this] { ComboBox1Click(); };
    f["Edit25"].onExit = [this] { ComboBox2Click(); };
    // after the pick rules above
    formmodel::LookUpTypedMaterialNames(form_, formmodel::MaterialListsOf("TForm3"));
}

// Empties controls and writes no record, so pending input has to be stored before this is called.
// RadioGroup1 is left out; its standard is set again when shell data is shown.
void NozzleForm::ResetNozzleControls() {
    for (int k = 1; k <= 38; ++k) form_["Edit" + std::to_string(k)].SetText("");
    for (int k = 1; k <= 3; ++k) form_["ComboBox" + std::to_string(k)].SetText("");
    // Cone segments are numbered from 1, so the fresh value is the first segment and not an empty
    // text.
    form_["ComboBox4"].SetText("1");
    for (int k = 2; k <= 6; ++k) form_["RadioGroup" + std::to_string(k)].SetItemIndex(-1);
    for (const char* b : {"CheckBox1", "CheckBox2", "CheckBox4"}) form_[b].SetChecked(false);
    for (int k = 1; k <= 4; ++k) form_["RadioButton" + std::to_string(k)].SetChecked(false);
}

// Both ends are included: SetTabs(ShellDataPage, NozzleLoadPage, false) hides pages 1 to 4 and
// leaves only the symbol page.
void NozzleForm::SetTabs(int first, int last, bool visible) {
    for (int page = first; page <= last; ++page) form_.SetTabVisible(page, visible);
}

// ---- The list of nozzles ----

void NozzleForm::SelectCurrentRow() {
    Control& list = form_["ListBox1"];
    // If current_ lies beyond the last row, the selection stays as it is.
    if (current_ < static_cast<int>(list.ListItems().size())) list.SetSelected(current_);
}

void NozzleForm::FormCreate() {
    Control& list = form_["ListBox1"];
    // The form starts with a row for slot 0, so a nozzle can be entered without pressing Button1
    // first.
    if (list.ListItems().empty()) list.AddListItem({"N1", {}});
    list.SetSelected(0);
    ResetNozzleControls();
    form_.SetActivePage(NozzleSymbolPage);
    current_ = 0;
}

void NozzleForm::FormActivate() {
    Control& list = form_["ListBox1"];
    // The rows are built anew from the records at each activation, because shells can be renamed
    // in other forms while this one is inactive.
    list.ClearListItems();
    // Used slots are packed, so a free slot 0 means there are no nozzles. The fresh row is then
    // the whole list, and the loop below adds nothing.
    if (IsEmptySlotName(package_.Nozzle[0]->Name)) AddFreshRow();
    // Used slots are packed at the front; a row's position is its slot.
    int used = package_.UsedNozzleCount();
    for (int i = 0; i < used; ++i) list.AddListItem(RowOf(*package_.Nozzle[i], gbk::GetField(package_.Nozzle[i]->Name)));
    // Falls back to the first row when the list has become shorter than the remembered position.
    if (current_ >= static_cast<int>(list.ListItems().size())) current_ = 0;
    SelectCurrentRow();
    LoadVisibleNozzlePages();
}

void NozzleForm::AddFreshRow() {
    // Row "N1" of the free slot 0: the nozzle it brings about starts from the defaults, not from
    // what a deleted nozzle left there.
    ::Nozzle& n = *package_.Nozzle[0];
    if (IsEmptySlotName(n.Name)) n = ::Nozzle();
    // The row reads N1 while the slot itself is still marked free. StoreSymbolPage writes the
    // name, and from then on the slot counts as used.
    form_["ListBox1"].AddListItem(RowOf(n, "N1"));
}

// Only the open page can hold input not yet stored, since the pages left earlier were stored by
// their onExit rules.
void NozzleForm::FormDeactivate() { StoreNozzlePage(form_.ActivePage()); }

void NozzleForm::FormClose() { StoreVisibleNozzlePages(); }

void NozzleForm::ListBox1Click() {
    // current_ still points at the previous nozzle here. Moving it first would write that nozzle's
    // symbol and shell into the one just clicked.
    StoreNozzlePage(NozzleSymbolPage);
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    // A click below the last row selects nothing; the current row is then highlighted again and
    // the pages stay as they are.
    if (selected < 0 || selected >= NozzleCapacity) {
        SelectCurrentRow();
        return;
    }
    current_ = selected;
    form_.ShowFreshEntry();
    // Clearing the choice makes the loaded location count as a change even if both nozzles have
    // the same one, so the rule of RadioGroup6 runs for the new nozzle.
    form_["RadioGroup6"].SetItemIndex(-1);
    LoadVisibleNozzlePages();
    selected = list.Selected();
    if (selected >= 0 && selected < static_cast<int>(list.ListItems().size()))
        form_["Edit1"].SetText(list.ListItems()[selected].caption);
    form_.SetFocus(&form_["Edit1"]);
}

void NozzleForm::ListBox1MouseUp() {
    if (form_["ListBox1"].Selected() < 0) SelectCurrentRow();
}

void NozzleForm::Edit1Change() {
    const std::string& text = form_["Edit1"].Text();
    // The row keeps its caption for the two texts that StoreSymbolPage refuses. This also protects
    // the caption when ResetNozzleControls empties Edit1.
    if (text.empty() || text == EmptySlotName) return;
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    if (selected < 0 || selected >= static_cast<int>(list.ListItems().size())) return;
    // The item is copied whole and given a new caption, which keeps its location text. The record
    // itself gets the symbol later, when the page is stored.
    formmodel::ListItem item = list.ListItems()[selected];
    item.caption = text;
    list.SetListItem(selected, item);
}

void NozzleForm::Button1Click() {
    // The checks below read the records, so a location or shell just entered has to be stored
    // before them.
    StoreVisibleNozzlePages();
    form_["Label43"].SetVisible(false);
    form_["ComboBox4"].SetVisible(false);
    SetTabs(ShellDataPage, NozzleLoadPage, false);
    Control& list = form_["ListBox1"];
    int last = static_cast<int>(list.ListItems().size()) - 1;
    // A new nozzle is refused until the last one has both a location and a shell, so unfinished
    // rows cannot pile up.
    if (last >= 0 && last < NozzleCapacity) {
        const ::Nozzle& n = *package_.Nozzle[last];
        if (n.Location == 0) {
            Warn("请选择最后一个接管的开孔部位。");
            return;
        }
        if (n.ShellName[0] == '\0') {
            Warn("请选择最后一个接管所在壳体名称。");
            return;
        }
    }
    // With packed slots the number in use is also the index of the first free one: three nozzles
    // fill slots 0 to 2, and the new one goes into slot 3.
    int free = package_.UsedNozzleCount();
    if (free >= NozzleCapacity) {
        Warn("开孔补强计算的接管数已达最大值30，不能再增加。", platform::Buttons::OkCancel);
    } else {
        // A new nozzle starts from the defaults, not from what a deleted nozzle left in the slot.
        std::string symbol = formmodel::FirstFreeDefaultName("N", package_.Nozzle, NozzleCapacity);
        // Has to precede the reset in the next line, which acts on Current(); otherwise the nozzle
        // that was open would be wiped.
        current_ = free;
        Current() = ::Nozzle();
        gbk::SetField(Current().Name, symbol);
        list.AddListItem({symbol, {""}});
        list.SetSelected(static_cast<int>(list.ListItems().size()) - 1);
        form_["RadioGroup6"].SetItemIndex(-1);
        form_["ComboBox3"].ClearItems();
    }
    // Also reached when the list is full. current_ is unchanged in that case, and the load at the
    // end brings the same nozzle back into the emptied controls.
    form_.ShowFreshEntry();
    ResetNozzleControls();
    form_.SetFocus(&form_["Edit1"]);
    int selected = list.Selected();
    if (selected >= 0 && selected < static_cast<int>(list.ListItems().size()))
        form_["Edit1"].SetText(list.ListItems()[selected].caption);
    LoadVisibleNozzlePages();
}

void NozzleForm::RemoveNozzle(int k) {
    // Counted before the shift, because the last used slot has to be marked free afterwards by its
    // old index.
    int used = package_.UsedNozzleCount();
    if (k < 0 || k >= used) return;
    // Closes the gap by moving the later slots down one. With 4 nozzles and k = 1, slots 2 and 3
    // move to 1 and 2. The loop stops at NozzleCapacity - 2 so that i + 1 stays inside the array.
    for (int i = k; i <= NozzleCapacity - 2; ++i) *package_.Nozzle[i] = *package_.Nozzle[i + 1];
    // Needed when all slots are in use: nothing is shifted into the last one, so it would keep a
    // second copy of the last nozzle.
    gbk::SetField(package_.Nozzle[used - 1]->Name, EmptySlotName);
    // The row goes together with the record, which keeps row positions equal to slots.
    form_["ListBox1"].RemoveListItem(k);
}

void NozzleForm::Button2Click() {
    // Also names a fresh N1 row that was never stored, so the check for a free slot below sees a
    // used one.
    StoreVisibleNozzlePages();
    Control& list = form_["ListBox1"];
    // The selected row's position is its slot: two nozzles of one symbol are told apart.
    int k = list.Selected();
    if (k < 0 || k >= NozzleCapacity || IsEmptySlotName(package_.Nozzle[k]->Name)) {
        Warn(NoRowMessage);
        return;
    }
    if (!formmodel::ConfirmDelete("管口", gbk::GetField(package_.Nozzle[k]->Name))) return;
    // What remains may be just a fresh nozzle without a shell, and its data pages have to stay
    // closed. If another nozzle with a shell moves up, loading the symbol page opens them again.
    if (k == 0) SetTabs(ShellDataPage, NozzleLoadPage, false);
    RemoveNozzle(k);
    // The row above becomes current: deleting row 2 opens row 1. Deleting row 0 keeps index 0,
    // where the next nozzle now is.
    current_ = k > 0 ? k - 1 : 0;
    if (list.ListItems().empty()) {
        // The list is not left empty, because the other rules need a selected row to work on.
        AddFreshRow();
        list.SetSelected(0);
    } else {
        SelectCurrentRow();
    }
    form_.ShowFreshEntry();
    int selected = list.Selected();
    if (selected >= 0) form_["Edit1"].SetText(list.ListItems()[selected].caption);
    LoadVisibleNozzlePages();
}

void NozzleForm::FreeNozzlesWithoutLocation() {
    // Every nozzle without a location goes as Delete takes it, so the used slots stay packed and
    // the rows keep matching them; the current nozzle follows its record.
    for (int k = package_.UsedNozzleCount() - 1; k >= 0; --k) {
        // The walk goes from the end because RemoveNozzle moves later slots down; going forward
        // would skip the nozzle that moves into slot k.
        if (package_.Nozzle[k]->Location != 0) continue;
        RemoveNozzle(k);
        // With current_ = 3 and k = 1 the open nozzle is now in slot 2. If the open nozzle itself
        // is removed, the row above takes over, or slot 0.
        if (current_ > k) --current_;
        else if (current_ == k) current_ = k > 0 ? k - 1 : 0;
    }
    if (form_["ListBox1"].ListItems().empty()) AddFreshRow();
    SelectCurrentRow();
}

// ---- Page rules ----

void NozzleForm::FillShellList() {
    form_["ComboBox3"].ClearItems();
    OfferShells();
}

void NozzleForm::OfferShells() {
    std::vector<std::string> names;
    // With no location chosen neither branch runs, and an empty list is offered.
    int location = form_["RadioGroup6"].ItemIndex();
    if (location == CylinderItem) {
        // Cylinders whose Property is 0 are not offered; the same holds for heads below.
        for (int i = 0; i < package_.UsedCylinderCount(); ++i)
            if (package_.Cylinder[i]->Property != 0) names.push_back(gbk::GetField(package_.Cylinder[i]->Name));
    } else if (location == HeadItem) {
        for (int j = 0; j < package_.UsedHeadCount(); ++j)
            if (package_.Head[j]->Property != 0) names.push_back(gbk::GetField(package_.Head[j]->Name));
    }
    formmodel::OfferNames(form_["ComboBox3"], names);
}

void NozzleForm::RadioGroup6Click() {
    // A new location makes the earlier shell pick void, so the list is refilled and the data pages
    // close until ComboBox3Click opens them for a shell of the new kind.
    FillShellList();
    form_["Label43"].SetVisible(false);
    form_["ComboBox4"].SetVisible(false);
    SetTabs(ShellDataPage, NozzleLoadPage, false);
    form_["Label125"].SetVisible(false);
    form_["Label126"].SetVisible(false);
}

void NozzleForm::ShowStaleShellThicknessNote(int cylinder) {
    // A name that is not found gives an index outside the array. No note is shown then, as the
    // copy attempt has already warned about the missing shell.
    const bool known = cylinder >= 0 && cylinder < CylinderCapacity;
    ShowShellResultsNote(known && CylinderResultsOf(package_, *package_.Cylinder[cylinder]) != StoredResults::Current,
                         StaleShellThicknessNote);
}

void NozzleForm::ShowStaleHeadThicknessNote(int head) {
    const bool known = head >= 0 && head < HeadCapacity;
    ShowShellResultsNote(known && HeadResultsOf(*package_.Head[head]) != StoredResults::Current,
                         StaleHeadThicknessNote);
}

void NozzleForm::ShowShellResultsNote(bool stale, const char* note) {
    // under external pressure the copied calculated thickness is the shell run's result
    form_["Label126"].SetCaption(note);
    // The pressure is read from the nozzle's record, so callers copy the shell data in first. At
    // zero or internal pressure the note stays hidden even for stale results.
    form_["Label126"].SetVisible(stale && Current().DesignPressure < 0);
}

void NozzleForm::ShowInternalPressureNote() {
    // the nozzle library calculates such openings under external pressure only (a design
    // pressure of 0 counts as internal)
    const ::Nozzle& n = Current();
    // ShellForm 1, the form with the choice of sphere reinforcement, is left out; 2 is the cone.
    const bool otherHead = n.ShellForm == 2 || n.ShellForm == 3;
    form_["Label125"].SetVisible(form_["RadioGroup6"].ItemIndex() == HeadItem && otherHead &&
                                 !(n.DesignPressure < 0));
}

// Forging stays selectable in either case, so switching these two off leaves it as the only nozzle
// material type on offer.
void NozzleForm::EnablePipeAndPlate(bool enabled) {
    form_["RadioGroup4"].SetItemEnabled(PlateItem, enabled);
    form_["RadioGroup4"].SetItemEnabled(PipeItem, enabled);
}

void NozzleForm::ReinforcedLengthRow(const char* caption) {
    // Edit22 is one field, ShellReinforcedLength, under either caption; the caption only says
    // along which direction it is measured.
    form_["Label25"].SetCaption(caption);
    form_["Label25"].SetVisible(true);
    form_["Edit22"].SetVisible(true);
}

void NozzleForm::ComboBox3Click() {
    formmodel::Form& f = form_;
    // Hidden before any early return, so a failed or empty pick cannot leave notes or segments of
    // the previous shell on display.
    f["Label43"].SetVisible(false);
    f["ComboBox4"].SetVisible(false);
    f["Label125"].SetVisible(false);
    f["Label126"].SetVisible(false);
    const std::string name = f["ComboBox3"].Text();
    if (name.empty()) return;
    const int location = f["RadioGroup6"].ItemIndex();
    std::string rowText;
    if (location == CylinderItem) rowText = "圆筒(" + name + ")";
    else if (location == HeadItem) rowText = "封头(" + name + ")";
    else return;
    Control& list = f["ListBox1"];
    int selected = list.Selected();
    if (selected < 0 || selected >= static_cast<int>(list.ListItems().size())) {
        Warn(NoRowMessage);
        return;
    }
    f.SetTabVisible(ShellDataPage, true);
    f.SetTabVisible(NozzleDataPage, true);
    formmodel::ListItem item = list.ListItems()[selected];
    // Replaces the location text of the row and keeps its symbol.
    item.subItems = {rowText};
    list.SetListItem(selected, item);

    if (location == HeadItem) {
        // External loads are offered for cylinders under internal pressure only, so a head closes
        // both the box and its page.
        f["CheckBox4"].SetVisible(false);
        f.SetTabVisible(NozzleLoadPage, false);
        // A head's material is plate or forging; ShowCopiedShellData maps the same two types.
        f["RadioGroup3"].SetItemEnabled(PipeItem, false);
        int j = package_.FindHeadByName(name);
        // Form 2 is a cone, the one head form that is divided into segments. Other heads are
        // copied with segment 0, which HeadShell ignores.
        if (j >= 0 && ShellFormOfHeadKind(package_.Head[j]->Kind) == 2) {
            f["Label43"].SetVisible(true);
            Control& segments = f["ComboBox4"];
            segments.SetVisible(true);
            // Taken before the items are replaced and put back after, so refilling the list does
            // not lose the segment shown.
            std::string text = segments.Text();
            std::vector<std::string> items;
            for (int s = 1; s <= UsableConeSegments(*package_.Head[j]); ++s) items.push_back(std::to_string(s));
            segments.SetItems(items);
            segments.SetText(text);
            // The record counts segments from 1 and the copy from 0, so segment 1 gives index 0.
            // The number is widened before subtracting, so an extreme stored value cannot
            // overflow; HeadShell refuses a negative result.
            TakeShellDataFromHead(j, static_cast<long long>(Current().ConeSegment) - 1);
        } else {
            TakeShellDataFromHead(j, 0);
        }
        ShowStaleHeadThicknessNote(j);
        // Read after the copy above, as ShellForm has no control of its own and follows the picked
        // head.
        if (Current().ShellForm == 1) {
            f["RadioGroup2"].SetVisible(true);
            // Run by hand because the choice may be unchanged while the tabs and length row still
            // need to be set for this shell.
            RadioGroup2Click();
        } else {
            f["RadioGroup2"].SetVisible(false);
            f.SetTabVisible(DensePage, false);
            ReinforcedLengthRow(AlongShellCaption);
        }
        // Comes after the copy because it tests the current nozzle's form and design pressure.
        ShowInternalPressureNote();
    } else {
        ReinforcedLengthRow(AlongShellCaption);
        f["RadioGroup2"].SetItemIndex(-1);
        f["RadioGroup2"].SetVisible(false);
        f.SetTabVisible(DensePage, false);
        // Lifts the limit to forgings that a densely reinforced sphere may have left behind.
        EnablePipeAndPlate(true);
        f["RadioGroup3"].SetItemEnabled(PipeItem, true);
        const int cylinder = package_.FindCylinderByName(name);
        TakeShellDataFromCylinder(cylinder);
        ShowStaleShellThicknessNote(cylinder);
        // A pressure of 0 or below hides the box and closes the load page; the page otherwise
        // opens through the box.
        if (Current().DesignPressure > 0) {
            f["CheckBox4"].SetVisible(true);
        } else {
            f["CheckBox4"].SetVisible(false);
            f.SetTabVisible(NozzleLoadPage, false);
        }
    }
}

void NozzleForm::ComboBox4Click() {
    const int j = package_.FindHeadByName(form_["ComboBox3"].Text());
    // The segment comes from the list's text because the record keeps the old number until the
    // symbol page is stored. Choosing "2" copies the data of segment index 1.
    TakeShellDataFromHead(j, static_cast<long long>(formmodel::ReadInteger(form_["ComboBox4"].Text())) - 1);
    ShowStaleHeadThicknessNote(j);
}

void NozzleForm::RadioGroup2Click() {
    // For other shells the sphere choice is hidden, and ComboBox3Click has already set the tabs
    // and the length row.
    if (Current().ShellForm != 1) return;
    formmodel::Form& f = form_;
    switch (f["RadioGroup2"].ItemIndex()) {
    case DenseItem:
        // Dense reinforcement has a page of its own for its dimensions, so the single length is
        // hidden and the nozzle is fixed to a forging.
        f["Label25"].SetVisible(false);
        f["Edit22"].SetVisible(false);
        f.SetTabVisible(DensePage, true);
        EnablePipeAndPlate(false);
        f["RadioGroup4"].SetItemIndex(ForgingItem);
        break;
    case FlushItem:
        ReinforcedLengthRow(AlongArcCaption);
        f.SetTabVisible(DensePage, false);
        EnablePipeAndPlate(true);
        break;
    // Before a choice is made, the length is asked for under the general caption and the material
    // type is not limited.
    default:
        ReinforcedLengthRow(AlongShellCaption);
        f.SetTabVisible(DensePage, false);
        EnablePipeAndPlate(true);
        break;
    }
}

// The list of a material-type choice for the standard shown in RadioGroup1.
void NozzleForm::FillMaterialList(const char* choice, const char* list, const std::string& current) {
    const int item = form_[choice].ItemIndex();
    // Any item other than the first counts as GB/T 150.2, and so does no choice at all (-1).
    const bool gb150 = form_["RadioGroup1"].ItemIndex() != 0;
    // Stays in use when no material type is chosen.
    const char* file = "Null.txt";
    if (item == PlateItem) file = gb150 ? "material" : "plateA.txt";
    else if (item == PipeItem) file = gb150 ? "tubem" : "tubeA.txt";
    else if (item == ForgingItem) file = gb150 ? "forgem" : "forgeA.txt";
    FillMaterialComboBox(form_[list], services_.data.Path(file), current, services_.data);
}

void NozzleForm::MaterialTypeRule(const char* choice, const char* list, const char* box, const std::string& current) {
    const int item = form_[choice].ItemIndex();
    if (item == PlateItem || item == PipeItem) {
        form_[box].SetEnabled(true);
    } else if (item == ForgingItem) {
        // A forging takes no negative tolerance from the user, so the box is cleared as well as
        // disabled. With no type chosen the box is left alone, but the name list is still
        // refilled.
        form_[box].SetEnabled(false);
        form_[box].SetChecked(false);
    }
    FillMaterialList(choice, list, current);
}

void NozzleForm::RadioGroup3Click() {
    MaterialTypeRule("RadioGroup3", "ComboBox1", "CheckBox1", gbk::GetField(Current().ShellMaterialName));
}

void NozzleForm::RadioGroup4Click() {
    MaterialTypeRule("RadioGroup4", "ComboBox2", "CheckBox2", gbk::GetField(Current().NozzleMaterialName));
}

void NozzleForm::CheckBox1Click() {
    const bool on = form_["CheckBox1"].Checked();
    form_["Label19"].SetVisible(on);
    form_["Edit17"].SetVisible(on);
}

void NozzleForm::CheckBox2Click() {
    const bool on = form_["CheckBox2"].Checked();
    form_["Label30"].SetVisible(on);
    form_["Edit27"].SetVisible(on);
}

void NozzleForm::CheckBox4Click() { form_.SetTabVisible(NozzleLoadPage, form_["CheckBox4"].Checked()); }

void NozzleForm::DenseTypeClick(int type) {
    // Types 3 and 4, captioned C型 and D型, are those with a second bevel, so the fields for it are
    // shown for them alone.
    const bool bevels = type == 3 || type == 4;
    for (const char* n : {"Label41", "Edit37", "Label42", "Edit38"}) form_[n].SetVisible(bevels);
    if (type == 3) EnablePipeAndPlate(false);
}

void NozzleForm::TabSheet4Show() {
    // The list is filled before the page loads, because loading sets the shell name into it.
    FillShellList();
    LoadNozzlePage(NozzleSymbolPage);
}

void NozzleForm::TabSheet1Show() {
    // Puts the chosen location and shell into the record first; WriteShellDataBack finds the shell
    // by them when this page is stored.
    StoreNozzlePage(NozzleSymbolPage);
    LoadNozzlePage(ShellDataPage);
}

void NozzleForm::TabSheet1Exit() {
    StoreNozzlePage(ShellDataPage);
    // Follows the store because it can move current_, and the page's values would then land in
    // another nozzle.
    FreeNozzlesWithoutLocation();
    ShowInternalPressureNote();  // the design pressure may have changed sign
}

void NozzleForm::TabSheet3Show() {
    // Taken from the edit and not from the record, so a pressure just typed counts. Weld area and
    // attachment are asked for only when it is negative.
    const bool external = ReadNumber(form_["Edit2"].Text()) < 0;
    for (const char* n : {"Label37", "Edit33", "RadioGroup5"}) form_[n].SetVisible(external);
    // When the sphere choice is visible its rule has already decided which material types are
    // allowed, so that limit is kept.
    if (!form_["RadioGroup2"].Visible()) EnablePipeAndPlate(true);
    LoadNozzlePage(NozzleDataPage);
}

// ---- The shell data exchange ----

void NozzleForm::WarnNoShell(const std::string& name, bool segmentMissing, long long segment) {
    if (segmentMissing)
        Warn("开孔所在锥壳“" + name + "”没有第" + std::to_string(segment) + "段，请重新选择锥壳段号；壳体数据不能读写。");
    else
        Warn("开孔所在壳体“" + name + "”不存在，请重新选择壳体名称；壳体数据不能读写。");
}

bool NozzleForm::CylinderShell(int i, const std::string& name, ShellRecords& out) {
    // Slots past the used count exist in memory but hold no cylinder, so they are refused like a
    // name that is not found. On failure the output is left untouched.
    if (i < 0 || i >= package_.UsedCylinderCount()) {
        WarnNoShell(name);
        return false;
    }
    // Clears pointers left from an earlier shell, so a cylinder is not taken together with a head.
    out = ShellRecords();
    out.general = package_.General[i];
    out.cylinder = package_.Cylinder[i];
    return true;
}

bool NozzleForm::HeadShell(int j, long long s, bool cone, const std::string& name, ShellRecords& out) {
    if (j < 0 || j >= package_.UsedHeadCount()) {
        WarnNoShell(name);
        return false;
    }
    ::Head& h = *package_.Head[j];
    // Tested at full width, before the cast to int below. A cone with 3 usable segments accepts 0
    // to 2; the warning adds 1 to show the user's own numbering.
    if (cone && (s < 0 || s >= UsableConeSegments(h))) {
        WarnNoShell(gbk::GetField(h.Name), true, s + 1);
        return false;
    }
    out = ShellRecords();
    out.head = &h;
    out.cone = cone;
    out.segment = cone ? static_cast<int>(s) : 0;
    // Without its cylinder a head exchanges its own fields only.
    int32_t c = package_.MatchingCylinderIndex(h.CylinderName, h.CylinderIndex);
    out.general = c >= 0 ? package_.General[c] : nullptr;
    return true;
}

void NozzleForm::TakeShellDataFromCylinder(int i) {
    ShellRecords shell;
    // If the shell is missing, the user is warned and the nozzle keeps the values it had.
    if (!CylinderShell(i, form_["ComboBox3"].Text(), shell)) return;
    CopyShellDataIn(Current(), shell);
    ShowCopiedShellData(true);
}

void NozzleForm::TakeShellDataFromHead(int j, long long s) {
    ShellRecords shell;
    // The bound is the capacity because this test only guards the array access; HeadShell then
    // refuses an unused slot.
    bool cone = j >= 0 && j < HeadCapacity && ShellFormOfHeadKind(package_.Head[j]->Kind) == 2;
    if (!HeadShell(j, s, cone, form_["ComboBox3"].Text(), shell)) return;
    CopyShellDataIn(Current(), shell);
    ShowCopiedShellData(false);
}

void NozzleForm::WriteShellDataBack() {
    const ::Nozzle& n = Current();
    // The shell is looked up by the stored name, not by ComboBox3, so the symbol page has to be
    // stored beforehand. A nozzle without a location writes nothing back.
    const std::string name = gbk::GetField(n.ShellName);
    ShellRecords shell;
    if (n.Location == 1) {
        if (CylinderShell(package_.FindCylinderByName(name), name, shell)) WriteShellDataOut(n, shell);
    } else if (n.Location == 2) {
        if (HeadShell(package_.FindHeadByName(name), static_cast<long long>(n.ConeSegment) - 1, n.ShellForm == 2, name, shell))
            WriteShellDataOut(n, shell);
    }
}

void NozzleForm::ShowCopiedShellData(bool fromCylinder) {
    formmodel::Form& f = form_;
    const ::Nozzle& n = Current();
    // Emptied first so that values of 0 show as blank. Edit3, Edit6, Edit7 and Edit22 are not
    // touched by the copy.
    for (const char* e : {"Edit2", "Edit4", "Edit5", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19",
                          "Edit20", "Edit21", "ComboBox1"})
        f[e].SetText("");
    using formmodel::ShowNumber;
    // A value of 0 or less is shown when it is not 0: a negative shell value stays what it was.
    auto positive = [&f](const char* e, float v) { formmodel::ShowPositive(f[e], v); };
    // A pressure of 0 shows as blank and a negative one keeps its sign; the temperature below is
    // shown even when it is 0.
    f["Edit2"].SetText(n.DesignPressure != 0 ? ShowNumber(n.DesignPressure) : std::string());
    f["Edit4"].SetText(ShowNumber(n.DesignTemperature));
    positive("Edit5", n.ShellInnerDiameter);
    positive("Edit14", n.ShellNominalThickness);
    positive("Edit15", n.ShellCorrosionAllowance);
    positive("Edit16", n.ShellCalcThickness);
    // Set ahead of the material type, whose rule reads the standard to choose the material file.
    f["RadioGroup1"].SetItemIndex(n.MaterialStandard);
    const int32_t type = n.ShellMaterialType;
    // Types 1, 2 and 3 of a cylinder become items 0, 1 and 2. For a head only 1 and 3 are mapped,
    // to items 0 and 2. Any other type leaves no choice.
    if (fromCylinder) f["RadioGroup3"].SetItemIndex(type >= 1 && type <= 3 ? type - 1 : -1);
    else f["RadioGroup3"].SetItemIndex(type == 1 ? PlateItem : type == 3 ? ForgingItem : -1);
    // The box and the name are set after the type, because the type's rule can clear the box and
    // refills the name list.
    f["CheckBox1"].SetChecked(n.ShellNegTolByUser != 0);
    positive("Edit17", n.ShellNegativeTolerance);
    f["ComboBox1"].SetText(gbk::GetField(n.ShellMaterialName));
    positive("Edit18", n.ShellAllowableStress);
    positive("Edit19", n.ShellYieldStrength);
    positive("Edit20", n.ShellTensileStrength);
    const float alpha = n.ShellExpansionCoefficient;
    formmodel::ShowPositiveExponent(f["Edit21"], alpha);
    // Comes last because the lookup reads the name, type, temperature and thickness just shown.
    ComboBox1Click();
}

// ---- Material lookups ----

void NozzleForm::RunShellLookup(const char* handler) {
    const formmodel::MaterialLookupRow* row = formmodel::FindMaterialLookup("TForm3", handler);
    // With no table row or no lookup service the fields simply keep their values.
    if (!row || !services_.materials) return;
    formmodel::LookupExtras extras;
    // Declared outside the block below because extras holds only a pointer to it, which must stay
    // valid until RunMaterialLookup returns.
    float stored[4];
    if (std::string(handler) == "ComboBox1Click") {
        // The lower stress row for a shell that is a bolted flat cover; a material the tables do
        // not hold keeps the nozzle's stored values.
        const ::Nozzle& n = Current();
        if (form_["RadioGroup6"].ItemIndex() == HeadItem) {
            int j = package_.FindHeadByName(gbk::GetField(n.ShellName));
            // Kind 5 with FlatCoverType 1 or 2 is the bolted flat cover, which asks for row 1.
            // Other shells, and a head that is not found, keep row 0.
            if (j >= 0 && package_.Head[j]->Kind == 5 &&
                (package_.Head[j]->FlatCoverType == 1 || package_.Head[j]->FlatCoverType == 2))
                extras.row = 1;
        }
        stored[0] = n.ShellAllowableStress;
        stored[1] = n.ShellYieldStrength;
        stored[2] = n.ShellTensileStrength;
        stored[3] = n.ShellExpansionCoefficient;
        extras.storedValues = stored;
    }
    formmodel::RunMaterialLookup(form_, *row, *services_.materials, extras);
}

void NozzleForm::ComboBox1Click() { RunShellLookup("ComboBox1Click"); }
void NozzleForm::ComboBox2Click() { RunShellLookup("ComboBox2Click"); }

void NozzleForm::Edit4Exit() {
    ComboBox1Click();
    ComboBox2Click();
}

// ---- Page binding ----

void NozzleForm::StoreSymbolPage() {
    ::Nozzle& n = Current();
    std::string symbol = form_["Edit1"].Text();
    if (symbol.empty() || symbol == EmptySlotName) {
        // An empty symbol or the free-slot mark would drop the nozzle out of the packed list:
        // refused, the edit shows the stored symbol again.
        Warn("管口符号不能为空，也不能为“$$$”。");
        std::string stored = gbk::GetField(n.Name);
        // A slot that was never named has no symbol to return to, so it gets the same N1 that its
        // row shows.
        symbol = stored == EmptySlotName ? std::string("N1") : stored;
        form_["Edit1"].SetText(symbol);
    }
    gbk::SetField(n.Name, symbol);
    records_[NozzleRecord] = &n;
    // Shell name and location are copied before StoreRows overwrites them. The check below needs
    // the old pair to tell a renamed shell from a new pick, and applies only if the location
    // stayed the same.
    const std::string shell = gbk::GetField(n.ShellName);
    const int32_t location = n.Location;
    formmodel::StoreRows(form_, SymbolRows, records_);
    // A shell renamed in another form since the page was loaded keeps the nozzle on it.
    if (n.Location == location)
        gbk::SetField(n.ShellName, formmodel::ShellNameToStore(package_, location, form_["ComboBox3"].Text(), shell));
}

void NozzleForm::LoadSymbolPage() {
    ::Nozzle& n = Current();
    records_[NozzleRecord] = &n;
    form_["Edit1"].SetText(IsEmptySlotName(n.Name) ? std::string("N1") : gbk::GetField(n.Name));
    // Loads the first row alone, the location. The shell name and the segment are set by hand
    // further down, after their lists have been filled.
    formmodel::LoadRows(form_, SymbolRows, 1, records_);
    // The shells as they are now (renamed or added in other forms meanwhile).
    OfferShells();
    form_["ComboBox3"].SetText(gbk::GetField(n.ShellName));
    form_["Label125"].SetVisible(false);  // the shell rule shows them again where they apply
    form_["Label126"].SetVisible(false);
    // Applies the shell rule even when nothing was changed, so the nozzle takes the shell's
    // present data and the right tabs open each time the page loads.
    if (form_["RadioGroup6"].ItemIndex() >= 0) ComboBox3Click();
    // Set last because the shell rule refills the segment list.
    form_["ComboBox4"].SetText(std::to_string(Current().ConeSegment));
}

void NozzleForm::LoadShellPage() {
    records_[NozzleRecord] = &Current();
    EmptyEdits(form_, ShellNumbers);
    EmptyEdits(form_, ShellMaterial);
    Control& sphere = form_["RadioGroup2"];
    // A change of the choice runs its rule by itself, so the comparison lets the rule run once and
    // not twice.
    const int before = sphere.ItemIndex();
    formmodel::LoadRows(form_, ShellForm, records_);
    if (sphere.ItemIndex() == before) RadioGroup2Click();  // the rule runs whether or not it changed
    formmodel::LoadRows(form_, ShellNumbers, records_);
    formmodel::LoadRows(form_, ShellStandard, records_);
    formmodel::LoadRows(form_, ShellMaterialType, records_);
    formmodel::LoadRows(form_, ShellMaterial, records_);
    CheckBox1Click();
    // Looks the material up again after all its inputs are loaded.
    ComboBox1Click();
}

void NozzleForm::LoadNozzleDataPage() {
    records_[NozzleRecord] = &Current();
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    std::string symbol, where;
    if (selected >= 0 && selected < static_cast<int>(list.ListItems().size())) {
        symbol = list.ListItems()[selected].caption;
        if (!list.ListItems()[selected].subItems.empty()) where = list.ListItems()[selected].subItems[0];
    }
    form_["Edit23"].SetText(symbol + "(" + (where.empty() ? std::string("???") : where) + ")");
    EmptyEdits(form_, NozzleRows);
    formmodel::LoadRows(form_, NozzleRows, records_);
    CheckBox2Click();
    ComboBox2Click();
    formmodel::LoadRows(form_, LoadsBox, records_);
}

void NozzleForm::LoadNozzlePage(int page) {
    switch (page) {
    case NozzleSymbolPage: LoadSymbolPage(); break;
    case ShellDataPage: LoadShellPage(); break;
    case DensePage: {
        records_[NozzleRecord] = &Current();
        EmptyEdits(form_, DenseRows);
        int32_t type = Current().DenseType;
        // The range test matters because the number becomes part of a control name; a value
        // outside 1 to 4 checks no button.
        if (type >= 1 && type <= 4) form_["RadioButton" + std::to_string(type)].SetChecked(true);
        formmodel::LoadRows(form_, DenseRows, records_);
        break;
    }
    case NozzleDataPage: LoadNozzleDataPage(); break;
    case NozzleLoadPage:
        records_[NozzleRecord] = &Current();
        EmptyEdits(form_, LoadRows);
        formmodel::LoadRows(form_, LoadRows, records_);
        break;
    default: break;
    }
}

void NozzleForm::StoreNozzlePage(int page) {
    records_[NozzleRecord] = &Current();
    switch (page) {
    case NozzleSymbolPage: StoreSymbolPage(); break;
    case ShellDataPage:
        formmodel::StoreRows(form_, ShellForm, records_);
        formmodel::StoreRows(form_, ShellNumbers, records_);
        formmodel::StoreRows(form_, ShellMaterialType, records_);
        formmodel::StoreRows(form_, ShellMaterial, records_);
        // Runs after the rows above because it copies from the nozzle's record. Editing a shell
        // value here therefore changes the cylinder or head as well as this nozzle.
        WriteShellDataBack();
        break;
    case DensePage:
        // If no button is checked, DenseType keeps its stored value.
        for (int k = 1; k <= 4; ++k)
            if (form_["RadioButton" + std::to_string(k)].Checked()) Current().DenseType = k;
        formmodel::StoreRows(form_, DenseRows, records_);
        break;
    case NozzleDataPage:
        formmodel::StoreRows(form_, NozzleRows, records_);
        formmodel::StoreRows(form_, LoadsBox, records_);
        break;
    case NozzleLoadPage: formmodel::StoreRows(form_, LoadRows, records_); break;
    default: break;
    }
}

void NozzleForm::LoadVisibleNozzlePages() {
    // Each tab is tested when the walk reaches it: loading page 0 shows and hides tabs.
    for (int page = 0; page < NozzlePageCount; ++page)
        if (form_.TabVisible(page)) form_.RunRule(form_.PageAt(page).onShow, form_.PageAt(page).name);
}

// Hidden pages are skipped, so their fields keep what the record holds. The pages are stored
// directly and not through onExit, because TabSheet1Exit may delete nozzles and move current_ in
// the middle of the walk.
void NozzleForm::StoreVisibleNozzlePages() {
    for (int page = 0; page < NozzlePageCount; ++page)
        if (form_.TabVisible(page)) StoreNozzlePage(page);
}
