/*
 * Moves tubesheet data between the controls of two input forms and the records behind them, and
 * adjusts the controls as types, materials and cylinders are picked. The base supplies the page
 * events, the list filling, the search from name to slot and the shared rules. The derived form
 * builds one of two variants by a flag; pages 2 and 3 go through binding tables, while page 1 is
 * handled by hand. On page 1 a pick puts the slot found for the name into a hidden holder edit,
 * and storing reads name and holder together. Controls are looked up by name, so they must be
 * built before wiring and resetting.
 */
#include "tubesheetform.h"
#include <algorithm>
#include <cstddef>
#include "binding.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "materiallookups.h"
#include "platform.h"

using formmodel::Binding;
using formmodel::Code;
using formmodel::Control;
using formmodel::Kind;
using formmodel::ReadInteger;
using formmodel::ReadNumber;
using formmodel::ShowNumber;

namespace {

void Warn(const std::string& text) { platform::ShowMessage("警告", text, platform::Icon::Warning); }

}  // namespace

// ---- The shared base ----

TubeSheetForm::TubeSheetForm(const char* formClass, DataPackage& package, ::TubeSheet& sheet,
                             const Services& services)
    : formClass_(formClass), package_(package), sheet_(sheet), services_(services), form_(formClass) {
    // Binding rows pick their record by its place in this array. The entries point into the
    // caller's sheet, so the sheet must outlive the form.
    records_[0] = &sheet_;
    records_[1] = &sheet_.CoverFlange;
}

void TubeSheetForm::ShowAll(std::initializer_list<const char*> names, bool visible) {
    for (const char* n : names) form_[n].SetVisible(visible);
}

// Must run after the controls are built, because the layout loops and page events cover just the
// pages and controls that exist by then. Form pages count from 0 and the load and store methods
// from 1, hence p + 1. A handler assigned later to the same event replaces the one set here.
void TubeSheetForm::WireProtocol() {
    // A page with a right column puts the rest in the left one; a row's label stands in the
    // column of its control.
    const std::vector<Control*>& all = form_.Controls();
    // A negative column means that none was set. One control in column 1 is enough to move the
    // unset ones of its page to column 0; a page without such a control keeps its negative values.
    for (int p = 0; p < form_.PageCount(); ++p) {
        bool right = false;
        for (Control* c : all) right = right || (c->Page() == p && c->column == 1);
        for (Control* c : all)
            if (right && c->Page() == p && c->column < 0) c->column = 0;
    }
    // Has to follow the loop above. The label of a right-column row was left unset and has just
    // been put into column 0; copying the column of the control after it brings it to 1. Starting
    // at 1 keeps all[i - 1] valid.
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i]->sameRow && all[i - 1]->GetKind() == Kind::Label) all[i - 1]->column = all[i]->column;
    form_.PageAt(0).onEnter = [this] { TabSheet1Show(); };
    // p is captured by value, because the handlers run after the loop variable is gone.
    for (int p = 1; p < form_.PageCount(); ++p) form_.PageAt(p).onShow = [this, p] { LoadTubeSheetPage(p + 1); };
    for (int p = 0; p < form_.PageCount(); ++p) form_.PageAt(p).onExit = [this, p] { StoreTubeSheetPage(p + 1); };
    form_.onActivate = [this] { FormActivate(); };
    form_.onDeactivate = [this] { FormDeactivate(); };
    form_.onClose = [this] { FormClose(); };
}

void TubeSheetForm::WireLookups(const char* sheetThickness, const char* tubeThickness) {
    formmodel::Form& f = form_;
    f["ComboBox1"].onClick = [this] { RunLookup("ComboBox1Click"); };
    f["ComboBox2"].onClick = [this] { RunLookup("ComboBox2Click"); };
    auto both = [this] {
        RunLookup("ComboBox1Click");
        RunLookup("ComboBox2Click");
    };
    f["Edit2"].onExit = both;
    f["Edit4"].onExit = both;
    f[sheetThickness].onExit = [this] { RunLookup("ComboBox1Click"); };
    f[tubeThickness].onExit = [this] { RunLookup("ComboBox2Click"); };
}

// The list is filled before the page is loaded, so the material name is set into a list that
// already matches the standard. With gb150 false, which includes the case of no standard selected,
// tubeB.txt is used.
void TubeSheetForm::ShowTubePage(bool gb150) {
    FillMaterialComboBox(form_["ComboBox2"], services_.data.Path(gb150 ? "Tubem1" : "tubeB.txt"),
                         gbk::GetField(sheet_.TubeMaterialName), services_.data);
    LoadTubeSheetPage(3);
}

void TubeSheetForm::FormActivate() {
    // Another form may have added, renamed or deleted cylinders and flanges meanwhile: page 1's
    // lists are filled afresh as when the page is entered.
    if (form_.ActivePage() == 0) ShowPage1(false);
    else LoadTubeSheetPage(form_.ActivePage() + 1);
}
void TubeSheetForm::FormDeactivate() { StoreTubeSheetPage(form_.ActivePage() + 1); }
void TubeSheetForm::FormClose() { StoreTubeSheetPage(form_.ActivePage() + 1); }

std::string TubeSheetForm::PictureFile(const std::string& name) const {
    return services_.data.Path("pictures/" + name + ".jpg");
}

// The handler name is a key that finds the lookup row together with the form class; no method of
// that name is called. Without a row, or with no material source in the services, nothing happens,
// so materials may stay null.
void TubeSheetForm::RunLookup(const char* handler) {
    const formmodel::MaterialLookupRow* row = formmodel::FindMaterialLookup(formClass_, handler);
    if (row && services_.materials) formmodel::RunMaterialLookup(form_, *row, *services_.materials);
}

// Empties the text as well as the items, so a pick made earlier is gone afterwards. A caller that
// wants the stored name back must load it after this call, as ShowPage1 does.
void TubeSheetForm::FillCylinderList(const char* box, int32_t property) {
    Control& list = form_[box];
    list.ClearItems();
    list.SetText(std::string());
    list.SetItems(formmodel::CylinderNamesOfProperty(package_, property));
}

void TubeSheetForm::FillFlangeList(const char* box, int32_t property) {
    Control& list = form_[box];
    list.ClearItems();
    list.SetText(std::string());
    list.SetItems(formmodel::FlangeNamesOfProperty(package_, property));
}

int32_t TubeSheetForm::CylinderOfName(const char* box) {
    const std::string name = form_[box].Text();
    if (name.empty()) return -1;
    int32_t k = package_.FindCylinderByName(name);
    if (k < 0) Warn("管板所选的圆筒“" + name + "”不存在，请重新选择圆筒；圆筒数据不能读写。");
    return k;
}

int32_t TubeSheetForm::FlangeOfName(const char* box) {
    const std::string name = form_[box].Text();
    if (name.empty()) return -1;
    int32_t k = package_.FindFlangeByName(name);
    if (k < 0) Warn("管板所选的法兰“" + name + "”不存在，请重新选择法兰；法兰数据不能读写。");
    return k;
}

::General* TubeSheetForm::MatchingGeneral(const char (&name)[50], int32_t index) {
    // Name and index are matched together. A negative result becomes null, which WriteDesignData
    // takes as nothing to write.
    int32_t k = package_.MatchingCylinderIndex(name, index);
    return k >= 0 ? package_.General[k] : nullptr;
}

// Shows the data of a package slot in the named edits. A null diameter name means that the page
// has no diameter for this cylinder. The always flag governs pressure and diameter; the
// temperature is set whatever its value.
void TubeSheetForm::ShowDesignData(int32_t cylinder, const char* pressure, const char* temperature,
                                   const char* diameter, bool always) {
    // A slot of -1 from CylinderOfName ends here, so the pick handlers can pass their result on
    // without a test of their own.
    if (cylinder < 0 || cylinder >= CylinderCapacity) return;
    const ::General& g = *package_.General[cylinder];
    Control& p = form_[pressure];
    formmodel::ShowNumberWhen(p, g.DesignPressure, always || g.DesignPressure != 0, ShowNumber(g.DesignPressure),
                              ReadNumber(p.Text()));
    form_[temperature].SetText(ShowNumber(g.DesignTemperature));
    if (!diameter) return;
    Control& d = form_[diameter];
    formmodel::ShowNumberWhen(d, g.InnerDiameter, always || g.InnerDiameter > 0, ShowNumber(g.InnerDiameter),
                              ReadNumber(d.Text()));
}

// The target is the General record of the cylinder, not the tubesheet, so a pressure or
// temperature typed on page 1 changes the data of the cylinder itself.
void TubeSheetForm::WriteDesignData(::General* g, const char* pressure, const char* temperature,
                                    const char* diameter) {
    if (!g) return;
    g->DesignPressure = ReadNumber(form_[pressure].Text());
    g->DesignTemperature = ReadNumber(form_[temperature].Text());
    if (diameter) g->InnerDiameter = ReadNumber(form_[diameter].Text());
}

// The name is filled in by the call while the index comes back as the result. The caller must
// assign that index next to the same name at once, since later matching needs the two as a pair.
int32_t TubeSheetForm::StoreReference(char (&name)[50], int32_t storedIndex, const char* box, const char* holder,
                                      int32_t emptyIndex, formmodel::ReferenceKind kind) {
    return formmodel::StoreListReference(package_, kind, form_[box].Text(), ReadInteger(form_[holder].Text()),
                                         formmodel::ReferenceOf(name, storedIndex), emptyIndex, name);
}

// Changes visibility alone. A number typed before the box was cleared stays in the edit and still
// takes part when the page is stored.
void TubeSheetForm::ToleranceRule(const char* box, const char* label, const char* edit) {
    bool on = form_[box].Checked();
    form_[label].SetVisible(on);
    form_[edit].SetVisible(on);
}

// Two choices select one of four material lists: plate with standard item 0 gives plateA.txt, and
// forging with standard item 1 gives FORGEM. Any standard item other than 0 counts as the second
// standard. With no material type chosen, the tolerance box and the list stay as they are.
void TubeSheetForm::MaterialTypeRule(const char* choice, const char* box, const char* list, int standardItem,
                                     const std::string& current) {
    int item = form_[choice].ItemIndex();
    if (item < 0) return;
    bool plate = item == 0;
    Control& tolerance = form_[box];
    tolerance.SetEnabled(plate);
    if (!plate) tolerance.SetChecked(false);
    const char* file = plate ? (standardItem == 0 ? "plateA.txt" : "material")
                             : (standardItem == 0 ? "forgeA.txt" : "FORGEM");
    FillMaterialComboBox(form_[list], services_.data.Path(file), current, services_.data);
}

void TubeSheetForm::JointRule(const char* choice, const char* lengthLabel, const char* length,
                              const char* factorLabel, const char* factor, const char* pullLabel, const char* pull,
                              const char* button) {
    // Everything is hidden first, so a change from one joint to another leaves no row of the
    // former one on screen.
    ShowAll({lengthLabel, length, factorLabel, factor, pullLabel, pull, button}, false);
    int item = form_[choice].ItemIndex();
    if (item < 0 || item > 3) return;  // inner-bore welding or no joint: all stay hidden
    // Items 0 and 1 are expanded joints, 2 and 3 welded ones. Both kinds use the same length edit,
    // so the caption has to say which length is meant.
    form_[lengthLabel].SetCaption(item <= 1 ? "换热管与管板胀接长度（mm）：" : "换热管与管板焊接长度（mm）：");
    ShowAll({lengthLabel, length, pullLabel, pull, button}, true);
}

// For welded joints the smaller stress governs: 120 for the tubes and 150 for the sheet give 0.5 *
// 120 = 60. When the result is false, text is left untouched.
bool TubeSheetForm::ProposedPullOut(int jointItem, float tubeStress, float sheetStress, std::string& text) {
    switch (jointItem) {
    case 0: text = "2"; return true;
    case 1: text = "4"; return true;
    case 2:
    case 3: text = ShowNumber(0.5 * std::min(tubeStress, sheetStress)); return true;
    default: return false;
    }
}

// Replaces whatever stands in the pull-out edit, including a value typed by the user. A joint
// without a proposal leaves the edit alone. The record gets the value when the page is stored.
void TubeSheetForm::ProposePullOut(const char* choice, const char* tubeStress, const char* sheetStress,
                                   const char* pull) {
    std::string text;
    if (ProposedPullOut(form_[choice].ItemIndex(), ReadNumber(form_[tubeStress].Text()),
                        ReadNumber(form_[sheetStress].Text()), text))
        form_[pull].SetText(text);
}

// ---- The U-tube and floating-head forms ----

namespace {

// The place is the radio item and the value is the stored ConnectionType: e1 is item 4 and stored
// as 5, f is item 5 and stored as 8. LoadPage1 searches the table backwards from value to item, so
// the values must stay distinct.
constexpr int UTubeCodes[] = {1, 2, 3, 4, 5, 8};  // a, b, c, d, e1, f

// The 0 is the place in Records(), whose first entry is the tubesheet, so the tables below bind
// fields of that record.
#define TFLOAT(m) FORM_FLOAT(0, TubeSheet, m)
#define TINT(m) FORM_INT(0, TubeSheet, m)
#define TFLAG(m) FORM_FLAG(0, TubeSheet, m)
#define TTEXT(m) FORM_TEXT(0, TubeSheet, m)

// The order matters: MaterialTypeRule takes item 0 as plate.
const std::vector<std::string> PlateForging = {"板材", "锻件"};

}  // namespace

// The class name is also the key for the material lookup rows and the typed-name lists, so it must
// agree with the variant. utube_ is set before the body runs, because Build, Wire and the reset
// all branch on it.
RemovableBundleForm::RemovableBundleForm(bool utube, DataPackage& package, ::TubeSheet& sheet,
                                         const Services& services)
    : TubeSheetForm(utube ? "TForm5" : "TForm6", package, sheet, services), utube_(utube) {
    Build();
    Wire();
    ResetTubeSheetControls();
}

// The order of the calls counts, since WireProtocol pairs a label with the control right after it.
// Some names mean different things in the two variants: ComboBox5 lists channel flanges on the
// U-tube form, but channel cylinders of the floating end on the other. Check the variant before
// using a name elsewhere.
void RemovableBundleForm::Build() {
    formmodel::Form& f = form_;
    f.AddPage("TabSheet1", "管板基本数据");
    f.AddPage("TabSheet2", "管板结构数据");
    f.AddPage("TabSheet3", "换热管数据");
    f.Add("PageControl1", Kind::GroupBox, -1);

    // Page 1.
    form_.AddChoice(0, "RadioGroup1", "介质特性：", {"介质无害", "介质易爆、毒性极度或高度危害"}, 2);
    // The item order here is the index order of UTubeCodes and of the visibility tables in
    // RadioGroup2Click. The floating-head form stores item + 1 instead, so its d type, item 3, is
    // stored as 4.
    if (utube_) form_.AddChoice(0, "RadioGroup2", "管板连接结构形式：", {"a型", "b型", "c型", "d型", "e1型", "f型"}, 6);
    else form_.AddChoice(0, "RadioGroup2", "管板连接结构形式：", {"a型", "b型", "c型", "d型"}, 4);
    form_.AddRow(0, "Label1", utube_ ? "管箱圆筒：" : "管箱圆筒（固定端管板侧）：", "ComboBox4", Kind::ComboBox);
    form_.AddNote(0, "Label21", utube_ ? "注：1）在输入管程数据前，请先选择管程侧的管箱圆筒；" : "注：1）在输入管程数据前，请先选择管程侧的管箱圆筒。");
    form_.AddNote(0, "Label22", "2）在计算管板前，请先完成管箱圆筒的计算。");
    form_.AddRow(0, "Label3", "管程设计压力（MPa）：", "Edit3");
    form_.AddRow(0, "Label4", "管程设计温度（℃）：", "Edit4");
    form_.AddRow(0, "Label2", "壳程圆筒：", "ComboBox3", Kind::ComboBox);
    form_.AddNote(0, "Label23", utube_ ? "注：1）在输入壳程数据前，请先选择壳程侧的壳程圆筒；" : "注：1）在输入壳程数据前，请先选择壳程侧的壳程圆筒。");
    form_.AddNote(0, "Label24", "2）在计算管板前，请先完成壳程圆筒的计算。");
    form_.AddRow(0, "Label5", "壳程设计压力（MPa）：", "Edit1");
    form_.AddRow(0, "Label6", "壳程设计温度（℃）：", "Edit2");
    form_.AddRow(0, "Label7", "热交换器内直径（mm）：", "Edit5");
    if (utube_) {
        form_.AddRow(0, "Label25", "与管板配对的管箱法兰：", "ComboBox5", Kind::ComboBox).column = 1;
        form_.AddNote(0, "Label26", "注：1）请先选择管程侧的管箱法兰；").column = 1;
        form_.AddNote(0, "Label27", "2）在计算管板前，请先完成管箱法兰的计算。").column = 1;
        form_.AddRow(0, "Label28", "与管板配对的壳程法兰：", "ComboBox6", Kind::ComboBox).column = 1;
        form_.AddNote(0, "Label29", "注：1）请先选择壳程侧的壳程法兰；").column = 1;
        form_.AddNote(0, "Label30", "2）在计算管板前，请先完成壳程法兰的计算。").column = 1;
    } else {
        form_.AddRow(0, "Label41", "管箱圆筒（浮动端管板侧）：", "ComboBox5", Kind::ComboBox).column = 1;
        form_.AddNote(0, "Label51", "注：1）请先选择浮动管板侧的管箱圆筒。").column = 1;
        form_.AddNote(0, "Label52", "2）在计算管板前，请先完成管箱圆筒的计算。").column = 1;
        form_.AddRow(0, "Label25", "与管板配对的管箱法兰：", "ComboBox6", Kind::ComboBox).column = 1;
        form_.AddNote(0, "Label26", "注：1）请先选择管程侧的管箱法兰；").column = 1;
        form_.AddNote(0, "Label27", "2）在计算管板前，请先完成管箱法兰的计算。").column = 1;
    }
    // The slot holders, never shown.
    form_.AddRow(0, "Label35", "管箱圆筒序号：", "Edit35").column = 1;
    form_.AddRow(0, "Label36", "壳程圆筒序号：", "Edit36").column = 1;
    // Edit39 holds a flange slot in both variants, the shell flange on the U-tube form and the
    // channel flange on the floating-head form. The fourth holder is Edit38 for a flange in one
    // and Edit37 for a cylinder in the other.
    if (utube_) {
        form_.AddRow(0, "Label38", "管箱法兰序号：", "Edit38").column = 1;
        form_.AddRow(0, "Label39", "壳程法兰序号：", "Edit39").column = 1;
    } else {
        form_.AddRow(0, "Label42", "浮动端管箱圆筒序号：", "Edit37").column = 1;
        form_.AddRow(0, "Label39", "管箱法兰序号：", "Edit39").column = 1;
    }
    const int drawings = utube_ ? 6 : 4;
    // Indexed by radio item: on the U-tube form k = 4 makes Image5 with the picture utube-e1.jpg.
    // The floating-head form uses the first four names.
    static const char* const typeNames[] = {"a", "b", "c", "d", "e1", "f"};
    for (int k = 0; k < drawings; ++k) {
        Control& image = f.Add("Image" + std::to_string(k + 1), Kind::Image, 0);
        image.column = 1;
        image.SetPicture(PictureFile(std::string(utube_ ? "utube-" : "floating-") + typeNames[k]));
    }

    // Page 2.
    form_.AddRow(1, "", "管板分程处面积（mm^2）：", "Edit6");
    form_.AddRow(1, "", "壳程侧结构开槽深度（mm）：", "Edit7");
    form_.AddRow(1, "", "管程侧分程隔板槽深度（mm）：", "Edit8");
    form_.AddRow(1, "", "壳程侧管板腐蚀裕量（mm）：", "Edit9");
    form_.AddRow(1, "", "管程侧管板腐蚀裕量（mm）：", "Edit10");
    form_.AddRow(1, "", "管板名义厚度（mm）：", "Edit11");
    form_.AddRow(1, "Label12", "管板与管板法兰厚度之差值（mm）：", "Edit12");
    form_.AddRow(1, "Label13", utube_ ? "管板外直径（mm）：" : "固定管板外直径（mm）：", "Edit13");
    if (!utube_) form_.AddRow(1, "Label16", "浮动管板外直径（mm）：", "Edit34");
    form_.AddRow(1, "", "管板强度削弱系数：", "Edit14");
    form_.AddRow(1, "", "管板刚度削弱系数：", "Edit15");
    // Disabled, so the user cannot change the standard here; its item comes from the reset, or
    // from the record when page 2 is loaded.
    form_.AddChoice(1, "RadioGroup6", utube_ ? "材料标准：" : "材料属性：", {"GB/T 4732.2-2024", "GB/T 150.2-2024"}, 2)
        .SetEnabled(false);
    form_.AddChoice(1, "RadioGroup3", "管板材料类型：", PlateForging, 2).column = 1;
    f.Add("CheckBox1", Kind::CheckBox, 1, "管板负偏差为用户输入").column = 1;
    form_.AddRow(1, "Label17", "管板负偏差（mm）：", "Edit16").column = 1;
    form_.AddRow(1, "", "管板材料名称：", "ComboBox1", Kind::ComboBox).column = 1;
    form_.AddRow(1, "", "管板材料设计温度下的许用应力（MPa）：", "Edit17").column = 1;
    // The number of this edit depends on the variant, because Edit37 and Edit38 swap roles: the
    // one not used for the room-temperature stress is a slot holder on page 1.
    form_.AddRow(1, "", "管板材料常温下的许用应力（MPa）：", RoomStressEdit()).column = 1;
    form_.AddRow(1, "", "管板材料设计温度下的弹性模量（MPa）：", "Edit18").column = 1;
    form_.AddRow(1, "", "管板材料泊松比：", "Edit19").column = 1;

    // Page 3.
    form_.AddRow(2, "", "换热管数量：", "Edit20");
    if (utube_) form_.AddNote(2, "Label40", "注：即为管板开孔数的一半");
    form_.AddRow(2, "", "换热管中心距（mm）：", "Edit21");
    form_.AddRow(2, "", "换热管外直径（mm）：", "Edit22");
    form_.AddRow(2, "", "换热管厚度（mm）：", "Edit23");
    form_.AddRow(2, "", "换热管材料：", "ComboBox2", Kind::ComboBox);
    form_.AddRow(2, "", "设计温度下换热管材料的许用应力（MPa）：", "Edit24");
    form_.AddRow(2, "", "常温下换热管材料的许用应力（MPa）：", "Edit25");
    form_.AddRow(2, "", "常温下换热管材料的屈服强度（MPa）：", "Edit26");
    form_.AddRow(2, "", "设计温度下换热管材料的屈服强度（MPa）：", "Edit27");
    form_.AddRow(2, "", "设计温度下换热管材料的弹性模量（MPa）：", "Edit28");
    form_.AddRow(2, "", utube_ ? "最长U型换热管直管段长度（mm）：" : "换热管有效长度（两管板内侧间距）（mm）：", "Edit29");
    // No label name is given here, yet ResetTubeSheetControls addresses this row's label as
    // LblEdit30. The two places must be changed together.
    form_.AddRow(2, "", "换热管受压失稳当量长度（mm）：", "Edit30");
    form_.AddChoice(2, "RadioGroup4", "换热管排列形式：", {"三角形", "正方形"}, 2).column = 1;
    // JointRule and ProposedPullOut test these items by number, and the record keeps item + 1, so
    // plain welding is item 2 and stored as 3. A new joint type therefore cannot be put in the
    // middle without changing both rules and the stored meaning.
    form_.AddChoice(2, "RadioGroup5", "管板与换热管连接形式：", {"不开槽胀接", "开槽胀接", "焊接", "强度焊+密封胀", "内孔焊"}, 1)
        .column = 1;
    form_.AddRow(2, "Label31", "换热管与管板胀接或焊接长度（mm）：", "Edit31").column = 1;
    form_.AddRow(2, "Label32", "换热管与管板内孔焊时焊接接头系数：", "Edit32").column = 1;
    form_.AddRow(2, "Label33", "许用拉脱力（MPa）：", "Edit33").column = 1;
    f.Add("Button1", Kind::Button, 2, "按GB151选取").column = 1;
}

void RemovableBundleForm::Wire() {
    formmodel::Form& f = form_;
    WireProtocol();
    // Replaces the onShow that WireProtocol has just set for page 3, so it must stay after that
    // call. This page needs its material list filled for the chosen standard before it is loaded;
    // item 1 is GB/T 150.2.
    f.PageAt(2).onShow = [this] { ShowTubePage(form_["RadioGroup6"].ItemIndex() == 1); };
    f["RadioGroup2"].onClick = [this] { RadioGroup2Click(); };
    f["RadioGroup3"].onClick = [this] { RadioGroup3Click(); };
    // Shares the handler of the material type, because the list file depends on both the type and
    // the standard.
    f["RadioGroup6"].onClick = [this] { RadioGroup3Click(); };
    f["CheckBox1"].onClick = [this] { CheckBox1Click(); };
    f["RadioGroup5"].onClick = [this] { RadioGroup5Click(); };
    f["Button1"].onClick = [this] { Button1Click(); };
    f["ComboBox4"].onClick = [this] { SelectChannelCylinder(); };
    f["ComboBox3"].onClick = [this] { SelectShellCylinder(); };
    f["ComboBox5"].onClick = [this] { SelectList5(); };
    f["ComboBox6"].onClick = [this] { SelectList6(); };
    // Edit11 is the nominal thickness of the tubesheet and Edit23 the tube thickness; leaving one
    // of them reruns just its own lookup.
    WireLookups("Edit11", "Edit23");
    // after the pick rules above
    formmodel::LookUpTypedMaterialNames(form_, formmodel::MaterialListsOf(utube_ ? "TForm5" : "TForm6"));
}

// Brings the controls to their empty state without touching the records. Apart from RadioGroup6,
// the radio groups keep their items.
void RemovableBundleForm::ResetTubeSheetControls() {
    for (Control* c : form_.Controls())
        if (c->GetKind() == Kind::Edit || c->GetKind() == Kind::ComboBox) c->SetText(std::string());
    const char* holders[] = {"Edit35", "Edit36", utube_ ? "Edit38" : "Edit37", "Edit39"};
    for (const char* h : holders) {
        // Having no slot is written as -1 on the U-tube form and as blank text on the
        // floating-head form. The pick handlers follow the same split.
        form_[h].SetText(utube_ ? "-1" : "");
        form_[h].SetVisible(false);
    }
    for (const char* l : {"Label35", "Label36", utube_ ? "Label38" : "Label42", "Label39"}) form_[l].SetVisible(false);
    form_["RadioGroup6"].SetItemIndex(0);
    // Both fields shown, the flange lists and the drawings hidden until a type is chosen.
    if (utube_) ShowAll({"Label25", "ComboBox5", "Label26", "Label27", "Label28", "ComboBox6", "Label29", "Label30"}, false);
    else ShowAll({"Label25", "ComboBox6", "Label26", "Label27"}, false);
    for (int k = 1; k <= (utube_ ? 6 : 4); ++k) form_["Image" + std::to_string(k)].SetVisible(false);
    ShowAll({"Label17", "Edit16", "Label32", "Edit32"}, false);
    ShowAll({"LblEdit30", "Edit30"}, !utube_);  // the U-tube form keeps the buckling length unshown
    ShowAll({"Label31", "Edit31", "Label33", "Edit33", "Button1"}, false);
}

void RemovableBundleForm::HideFloatingChannelCylinder() {
    // On the U-tube form ComboBox5 is the channel flange list and Edit37 the room-temperature
    // stress, so hiding these names there would remove the wrong rows.
    if (utube_) return;
    ShowAll({"Label41", "ComboBox5", "Label42", "Edit37", "Label51", "Label52"}, false);
}

void RemovableBundleForm::HideFloatingOuterDiameter() {
    // Edit34 and its label are built for the floating-head form alone.
    if (utube_) return;
    ShowAll({"Label16", "Edit34"}, false);
}

// Shows the drawing and the rows that belong to the chosen connection type, after hiding the
// flange rows and drawings of the former one. For types paired with a flange it also refills that
// flange list, which empties the pick, so a stored flange name has to be loaded afterwards.
void RemovableBundleForm::RadioGroup2Click() {
    int item = form_["RadioGroup2"].ItemIndex();
    if (utube_) {
        ShowAll({"Label25", "ComboBox5", "Label26", "Label27", "Label28", "ComboBox6", "Label29", "Label30"}, false);
        for (int k = 1; k <= 6; ++k) form_["Image" + std::to_string(k)].SetVisible(false);
        // Must precede the table accesses below, because an item of -1 would index outside them.
        if (item < 0) return;
        form_["Image" + std::to_string(item + 1)].SetVisible(true);
        // a, b, c, d, e1, f: outer diameter, thickness difference
        static const bool outer[] = {false, false, true, true, false, false};
        // Both tables are indexed by item: c and d show both rows, e1 and f the thickness
        // difference alone, a and b neither.
        static const bool difference[] = {false, false, true, true, true, true};
        ShowAll({"Label13", "Edit13"}, outer[item]);
        ShowAll({"Label12", "Edit12"}, difference[item]);
        // Types a and e1 are paired with a channel flange, property 2, and type f with a shell
        // flange, property 3. For b, c and d both flange rows stay hidden.
        if (item == 0 || item == 4) {
            ShowAll({"Label25", "ComboBox5", "Label26", "Label27"}, true);
            FillFlangeList("ComboBox5", 2);
        } else if (item == 5) {
            ShowAll({"Label28", "ComboBox6", "Label29", "Label30"}, true);
            FillFlangeList("ComboBox6", 3);
        }
        return;
    }
    ShowAll({"Label25", "ComboBox6", "Label26", "Label27"}, false);
    for (int k = 1; k <= 4; ++k) form_["Image" + std::to_string(k)].SetVisible(false);
    // With no type chosen, the outer diameter and thickness difference rows keep the visibility
    // they had.
    if (item < 0) return;
    form_["Image" + std::to_string(item + 1)].SetVisible(true);
    if (item == 0) {
        ShowAll({"Label25", "ComboBox6", "Label26", "Label27"}, true);
        FillFlangeList("ComboBox6", 2);
    }
    // Items 2 and 3 are types c and d. For a and b the rows are hidden, but their values are still
    // loaded and stored with page 2.
    ShowAll({"Label13", "Edit13", "Label12", "Edit12"}, item >= 2);
}

void RemovableBundleForm::RadioGroup3Click() {
    // The name passed on is the one in the record, not the text now standing in ComboBox1.
    MaterialTypeRule("RadioGroup3", "CheckBox1", "ComboBox1", form_["RadioGroup6"].ItemIndex(),
                     gbk::GetField(sheet_.MaterialName));
}

void RemovableBundleForm::CheckBox1Click() { ToleranceRule("CheckBox1", "Label17", "Edit16"); }

void RemovableBundleForm::RadioGroup5Click() {
    JointRule("RadioGroup5", "Label31", "Edit31", "Label32", "Edit32", "Label33", "Edit33", "Button1");
}

// Edit24 is the tube stress on this page, but Edit17 is the tubesheet stress on page 2. What
// counts is the number in that control at the moment of the click, not the one in the record.
void RemovableBundleForm::Button1Click() { ProposePullOut("RadioGroup5", "Edit24", "Edit17", "Edit33"); }

void RemovableBundleForm::SelectChannelCylinder() {
    if (form_["ComboBox4"].Text().empty()) {
        // Clearing the list resets the holder on the U-tube form. On the floating-head form the
        // former slot stays in the holder, and the empty name decides when the page is stored.
        if (utube_) form_["Edit35"].SetText("-1");
        return;
    }
    // A name that no cylinder bears gives a warning and puts -1 into the holder; the design data
    // on screen then stay unchanged. A name that is found replaces the pressure and temperature in
    // the edits with those of the cylinder.
    int32_t k = CylinderOfName("ComboBox4");
    form_["Edit35"].SetText(std::to_string(k));
    ShowDesignData(k, "Edit3", "Edit4", nullptr, true);
    if (!utube_) OfferFloatingChannels();
}

void RemovableBundleForm::SelectShellCylinder() {
    if (form_["ComboBox3"].Text().empty()) {
        if (utube_) form_["Edit36"].SetText("-1");
        return;
    }
    int32_t k = CylinderOfName("ComboBox3");
    form_["Edit36"].SetText(std::to_string(k));
    // The inner diameter comes from the shell cylinder alone, so Edit5 is passed here while the
    // channel cylinder passes null.
    ShowDesignData(k, "Edit1", "Edit2", "Edit5", true);
}

void RemovableBundleForm::SelectList5() {
    const char* holder = utube_ ? "Edit38" : "Edit37";
    if (form_["ComboBox5"].Text().empty()) {
        if (utube_) form_[holder].SetText("-1");
        return;
    }
    // The number is a flange slot in one variant and a cylinder slot in the other, so StorePage1
    // must read the holder with the matching reference kind.
    form_[holder].SetText(std::to_string(utube_ ? FlangeOfName("ComboBox5") : CylinderOfName("ComboBox5")));
}

void RemovableBundleForm::SelectList6() {
    if (form_["ComboBox6"].Text().empty()) {
        if (utube_) form_["Edit39"].SetText("-1");
        return;
    }
    form_["Edit39"].SetText(std::to_string(FlangeOfName("ComboBox6")));
}

// Puts a stored name into its list and brings holder and design data into line with it. It takes
// one of two paths, depending on whether a connection type is selected, so RadioGroup2 must be set
// before the first call.
void RemovableBundleForm::LoadReference(const char* box, const char* holder, const char (&name)[50], int32_t index,
                                        bool flange, const char* pressure, const char* temperature,
                                        const char* diameter) {
    form_[box].SetText(gbk::GetField(name));
    if (form_["RadioGroup2"].ItemIndex() >= 0) {
        // The click handler finds the slot by name alone and shows the cylinder's data even where
        // they are zero. It is called directly, so Wire must have assigned it before any page is
        // loaded.
        form_[box].onClick();
        return;
    }
    // An empty stored name leaves the holder as it is.
    if (name[0] == '\0') return;
    form_[holder].SetText(std::to_string(flange ? FlangeOfName(box) : CylinderOfName(box)));
    if (!flange && pressure) {
        // The holder was set by name, but the design data are shown just when the stored name and
        // index match together. In this path zero pressures and diameters are held back, since
        // always is false.
        int32_t k = package_.MatchingCylinderIndex(name, index);
        if (k >= 0) ShowDesignData(k, pressure, temperature, diameter, false);
    }
}

void RemovableBundleForm::LoadPage1() {
    const ::TubeSheet& t = sheet_;
    // Stays -1 when the record holds a code without an item, such as 6 on the U-tube form; storing
    // the page then writes 0. Code 8 gives item 5 there, while on the floating-head form code 4
    // gives item 3.
    int item = -1;
    if (utube_) {
        for (int k = 0; k < 6; ++k)
            if (UTubeCodes[k] == t.ConnectionType) item = k;
    } else if (t.ConnectionType >= 1 && t.ConnectionType <= 4) {
        item = t.ConnectionType - 1;
    }
    // Comes before the references, because LoadReference chooses its path by this item.
    form_["RadioGroup2"].SetItemIndex(item);
    // Medium 1 and 2 become items 0 and 1, and any other value selects nothing. StorePage1 writes
    // item + 1, so no selection is stored as 0.
    form_["RadioGroup1"].SetItemIndex(t.Medium >= 1 && t.Medium <= 2 ? t.Medium - 1 : -1);
    // Stands before the load of ComboBox5: on the floating-head form the handler of this list
    // rebuilds the choices offered there.
    LoadReference("ComboBox4", "Edit35", t.ChannelCylinderName, t.ChannelCylinderIndex, false, "Edit3", "Edit4", nullptr);
    LoadReference("ComboBox3", "Edit36", t.ShellCylinderName, t.ShellCylinderIndex, false, "Edit1", "Edit2", "Edit5");
    if (utube_) {
        LoadReference("ComboBox5", "Edit38", t.ChannelFlangeName, t.ChannelFlangeIndex, true, nullptr, nullptr, nullptr);
        LoadReference("ComboBox6", "Edit39", t.ShellFlangeName, t.ShellFlangeIndex, true, nullptr, nullptr, nullptr);
    } else {
        LoadReference("ComboBox5", "Edit37", t.FloatingChannelCylinderName, t.FloatingChannelCylinderIndex, false,
                      nullptr, nullptr, nullptr);
        LoadReference("ComboBox6", "Edit39", t.ChannelFlangeName, t.ChannelFlangeIndex, true, nullptr, nullptr, nullptr);
    }
}

void RemovableBundleForm::StorePage1() {
    ::TubeSheet& t = sheet_;
    // The index kept beside an empty name. On the floating-head form it is 0, the same as the
    // first slot, so the name must be tested before the index is used.
    const int32_t empty = utube_ ? -1 : 0;
    int medium = form_["RadioGroup1"].ItemIndex();
    t.Medium = medium + 1;
    t.ChannelCylinderIndex = StoreReference(t.ChannelCylinderName, t.ChannelCylinderIndex, "ComboBox4", "Edit35", empty,
                                            formmodel::ReferenceKind::Cylinder);
    // Uses the name and index stored just above, so the values go to the newly chosen cylinder and
    // not to the former one. If the pair matches no cylinder, nothing is written.
    WriteDesignData(MatchingGeneral(t.ChannelCylinderName, t.ChannelCylinderIndex), "Edit3", "Edit4", nullptr);
    t.ShellCylinderIndex = StoreReference(t.ShellCylinderName, t.ShellCylinderIndex, "ComboBox3", "Edit36", empty,
                                          formmodel::ReferenceKind::Cylinder);
    WriteDesignData(MatchingGeneral(t.ShellCylinderName, t.ShellCylinderIndex), "Edit1", "Edit2", "Edit5");
    int item = form_["RadioGroup2"].ItemIndex();
    if (utube_) {
        // The range test keeps an unselected group, item -1, from reading before the table; it is
        // stored as 0.
        t.ConnectionType = item >= 0 && item < 6 ? UTubeCodes[item] : 0;
        t.ChannelFlangeIndex = StoreReference(t.ChannelFlangeName, t.ChannelFlangeIndex, "ComboBox5", "Edit38", empty,
                                              formmodel::ReferenceKind::Flange);
        t.ShellFlangeIndex = StoreReference(t.ShellFlangeName, t.ShellFlangeIndex, "ComboBox6", "Edit39", empty,
                                            formmodel::ReferenceKind::Flange);
    } else {
        // No selection, item -1, becomes 0, which LoadPage1 turns back into no selection.
        t.ConnectionType = item + 1;
        t.FloatingChannelCylinderIndex =
            StoreReference(t.FloatingChannelCylinderName, t.FloatingChannelCylinderIndex, "ComboBox5", "Edit37", empty,
                           formmodel::ReferenceKind::Cylinder);
        t.ChannelFlangeIndex = StoreReference(t.ChannelFlangeName, t.ChannelFlangeIndex, "ComboBox6", "Edit39", empty,
                                              formmodel::ReferenceKind::Flange);
    }
}

namespace {

// Page 2 of the U-tube and floating-head forms, in load order; the floating outer diameter is
// the floating-head form's alone.
const Binding Sheet2Geometry[] = {
    {"Edit6", TFLOAT(PassPartitionArea), Code::NumberPositive},
    {"Edit7", TFLOAT(ShellSideGrooveDepth), Code::NumberPositive},
    {"Edit8", TFLOAT(TubeSidePartitionGrooveDepth), Code::NumberPositive},
    {"Edit9", TFLOAT(ShellSideCorrosionAllowance), Code::NumberPositive},
    {"Edit10", TFLOAT(TubeSideCorrosionAllowance), Code::NumberPositive},
    {"Edit11", TFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit12", TFLOAT(FlangeThicknessDifference), Code::NumberPositive},
    {"Edit13", TFLOAT(OuterDiameter), Code::NumberPositive},
};
// Kept apart from the common rows because Edit34 does not exist on the U-tube form.
const Binding Sheet2Floating[] = {{"Edit34", TFLOAT(FloatingOuterDiameter), Code::NumberPositive}};
// The standard and the type stand before the material name, because the click rule of those two
// groups refills the list that receives the name. The standard is kept as the item itself, so 0 is
// a real choice there, unlike the groups stored as item + 1.
const Binding Sheet2Material[] = {
    {"Edit14", TFLOAT(StrengthWeakeningFactor), Code::NumberPositive},
    {"Edit15", TFLOAT(RigidityWeakeningFactor), Code::NumberPositive},
    {"RadioGroup6", TINT(MaterialStandard), Code::ItemItself},
    {"RadioGroup3", TINT(MaterialType), Code::PlateOrForging},
    {"CheckBox1", TFLAG(NegativeToleranceGiven), Code::Checked},
    {"Edit16", TFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox1", TTEXT(MaterialName), Code::Text},
    {"Edit17", TFLOAT(AllowableStressDesign), Code::NumberPositive},
};
// Must name the edit that RoomStressEdit returns for this variant. Using the row of the other form
// would store a slot number as a stress.
const Binding Sheet2RoomU[] = {{"Edit37", TFLOAT(AllowableStressRoom), Code::NumberPositive}};
const Binding Sheet2RoomF[] = {{"Edit38", TFLOAT(AllowableStressRoom), Code::NumberPositive}};
const Binding Sheet2Modulus[] = {
    {"Edit18", TFLOAT(ElasticModulusDesign), Code::NumberPositive},
    {"Edit19", TFLOAT(PoissonRatio), Code::NumberPositive},
};

const Binding Tube3Rows[] = {
    {"Edit20", TINT(TubeCount), Code::IntegerPositive},
    {"Edit21", TFLOAT(TubePitch), Code::NumberPositive},
    {"Edit22", TFLOAT(TubeOuterDiameter), Code::NumberPositive},
    {"Edit23", TFLOAT(TubeThickness), Code::NumberPositive},
    {"ComboBox2", TTEXT(TubeMaterialName), Code::Text},
    {"Edit24", TFLOAT(TubeAllowableStressDesign), Code::NumberPositive},
    {"Edit25", TFLOAT(TubeAllowableStressRoom), Code::NumberPositive},
    {"Edit26", TFLOAT(TubeYieldStrengthRoom), Code::NumberPositive},
    {"Edit27", TFLOAT(TubeYieldStrengthDesign), Code::NumberPositive},
    {"Edit28", TFLOAT(TubeElasticModulus), Code::NumberPositive},
};
// Edit29 feeds two different fields: the longest straight length on the U-tube form and the
// effective length between the tubesheets on the floating-head form.
const Binding Tube3LengthU[] = {{"Edit29", TFLOAT(UTubeStraightLength), Code::NumberPositive}};
const Binding Tube3LengthF[] = {{"Edit29", TFLOAT(TubeEffectiveLength), Code::NumberPositive}};
// Used by both variants. On the U-tube form the edit is hidden, but still carries the value from
// the record and back.
const Binding Tube3Buckling[] = {{"Edit30", TFLOAT(TubeBucklingLength), Code::NumberPositive}};
const Binding Tube3Joint[] = {
    {"RadioGroup4", TINT(TubeLayout), Code::ItemPlusOne},
    {"RadioGroup5", TINT(TubeJoint), Code::ItemPlusOne},
    {"Edit31", TFLOAT(TubeJointLength), Code::NumberPositive},
    {"Edit32", TFLOAT(TubeWeldJointFactor), Code::NumberPositive},
    {"Edit33", TFLOAT(AllowablePullOutForce), Code::NumberPositive},
};

}  // namespace

void RemovableBundleForm::LoadTubeSheetPage(int page) {
    void* const* r = Records();
    switch (page) {
    case 1: LoadPage1(); break;
    case 2:
        formmodel::LoadRows(form_, Sheet2Geometry, r);
        if (!utube_) formmodel::LoadRows(form_, Sheet2Floating, r);
        formmodel::LoadRows(form_, Sheet2Material, r);
        formmodel::LoadRows(form_, utube_ ? Sheet2RoomU : Sheet2RoomF, r);
        formmodel::LoadRows(form_, Sheet2Modulus, r);
        // The lookup works on the controls, so it follows the rows that fill them. What it changes
        // is on the form alone until the page is stored.
        RunLookup("ComboBox1Click");
        break;
    case 3:
        formmodel::LoadRows(form_, Tube3Rows, r);
        formmodel::LoadRows(form_, utube_ ? Tube3LengthU : Tube3LengthF, r);
        formmodel::LoadRows(form_, Tube3Buckling, r);
        // Needs the tube material and thickness loaded above; the joint rows come after it.
        RunLookup("ComboBox2Click");
        formmodel::LoadRows(form_, Tube3Joint, r);
        break;
    default: break;
    }
}

// Runs the same tables as the load, so a row added to a shared table is both loaded and stored. A
// new table must be added to both methods.
void RemovableBundleForm::StoreTubeSheetPage(int page) {
    void* const* r = Records();
    switch (page) {
    case 1: StorePage1(); break;
    case 2:
        formmodel::StoreRows(form_, Sheet2Geometry, r);
        if (!utube_) formmodel::StoreRows(form_, Sheet2Floating, r);
        formmodel::StoreRows(form_, Sheet2Material, r);
        formmodel::StoreRows(form_, utube_ ? Sheet2RoomU : Sheet2RoomF, r);
        formmodel::StoreRows(form_, Sheet2Modulus, r);
        break;
    case 3:
        formmodel::StoreRows(form_, Tube3Rows, r);
        formmodel::StoreRows(form_, utube_ ? Tube3LengthU : Tube3LengthF, r);
        formmodel::StoreRows(form_, Tube3Buckling, r);
        formmodel::StoreRows(form_, Tube3Joint, r);
        break;
    default: break;
    }
}

// Rebuilds the lists from the package and then loads the record. Filling empties the texts, so a
// pick not yet stored is lost; leaving the page or deactivating the form stores it beforehand.
void RemovableBundleForm::ShowPage1(bool focus) {
    if (focus) form_.SetFocus(&form_["Edit3"]);
    FillCylinderList("ComboBox4", 2);
    FillCylinderList("ComboBox3", 3);
    if (!utube_) FillCylinderList("ComboBox5", 2);
    // The flange list of the chosen type, with the flanges as they are now.
    RadioGroup2Click();
    // Must follow the fills above, which have emptied the lists' texts; this brings the stored
    // names back.
    LoadTubeSheetPage(1);
    // Needed even though the handler of ComboBox4 does the same: that handler is skipped when no
    // connection type is selected, and returns early when the list is empty.
    if (!utube_) OfferFloatingChannels();
}

void RemovableBundleForm::OfferFloatingChannels() {
    // The floating end has a channel of its own: the fixed-end channel is not offered for it.
    formmodel::OfferNames(form_["ComboBox5"],
                          formmodel::CylinderNamesOfProperty(package_, 2, form_["ComboBox4"].Text()));
}
