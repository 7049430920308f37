/*
 * Runs the input form of a fixed tubesheet: it builds five pages, ties their controls to handlers
 * and copies each page between its controls and the tubesheet record. Plain fields travel through
 * binding tables, while page 1 treats its references to cylinders and flanges by hand, each as a
 * name plus a slot. The connection type decides which rows and pages can be seen. The flat cover's
 * flange shares its bolts, gasket and facing with the referenced shell flange, so pages 4 and 5
 * copy that set in when loading and back when storing. Page 1 must therefore be stored before page
 * 4 is loaded.
 */
#include "fixedsheetform.h"
#include "materiallookups.h"
#include <cstring>
#include "binding.h"
#include "gasketlists.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "platform.h"

using formmodel::Binding;
using formmodel::Code;
using formmodel::Control;
using formmodel::Kind;
using formmodel::ReadInteger;
using formmodel::ReadNumber;

namespace {

// Indexed by the item of RadioGroup2, so the order must match its captions: item 2 (e2) is stored
// as 6, and a stored 6 is found again at item 2.
constexpr int TypeCodes[] = {2, 5, 6, 7};  // b, e1, e2, e3
// These are items of RadioGroup2, not the stored codes 6 and 7.
constexpr int E2Item = 2, E3Item = 3;
// Tabs count from 0, whereas LoadTubeSheetPage and StoreTubeSheetPage count from 1: the tab
// CoverPage, 3, is loaded and stored as page 4.
constexpr int CoverPage = 3, ContactPage = 4;  // page indices of the cover pages

// The first argument is the record's position in the array that Records() returns: 0 for the
// tubesheet and 1 for a flange, here the cover's flange. A row with the wrong position would
// address a field in the wrong record.
#define TFLOAT(m) FORM_FLOAT(0, TubeSheet, m)
#define TINT(m) FORM_INT(0, TubeSheet, m)
#define TFLAG(m) FORM_FLAG(0, TubeSheet, m)
#define TTEXT(m) FORM_TEXT(0, TubeSheet, m)
#define CFLOAT(m) FORM_FLOAT(1, Flange, m)
#define CINT(m) FORM_INT(1, Flange, m)
#define CFLAG(m) FORM_FLAG(1, Flange, m)
#define CTEXT(m) FORM_TEXT(1, Flange, m)

const char* const ShellCaption = "    壳程圆筒：";
const char* const ContactD1 = "垫片与密封面接触内径D1（mm）：";
const char* const ContactD2 = "垫片与密封面接触外径D2（mm）：";
const char* const IndentedD1 = "            垫片内径D1（mm）：";
const char* const IndentedD2 = "            垫片外径D2（mm）：";

// Page 1 after the references: the rows of the table past the flanges.
const Binding Page1Rest[] = {
    {"Edit41", TFLOAT(TubeSheetToFlangeDistance), Code::NumberPositive},
    {"Edit42", TFLOAT(CoverToFlangeDistance), Code::NumberPositive},
    {"CheckBox2", TFLAG(ConsiderWallTemperatureDifference), Code::Checked},
    {"Edit43", TFLOAT(WallTemperatureDifference), Code::NumberAlways},
    {"CheckBox3", TFLAG(HasExpansionJoint), Code::Checked},
    {"Edit38", TFLOAT(ExpansionJointStiffness), Code::NumberPositive},
    {"Edit39", TFLOAT(ExpansionJointDiameter), Code::NumberPositive},
    {"Edit51", TFLOAT(ExpansionJointLength), Code::NumberPositive},
};

// A control of page 2 is loaded and stored only through its row here, so a new input needs a row
// as well as its line in Build. RadioGroup8 has no row: its choice is locked and never reaches the
// record.
const Binding Page2Rows[] = {
    {"Edit7", TFLOAT(PassPartitionArea), Code::NumberPositive},
    {"Edit8", TFLOAT(ShellSideGrooveDepth), Code::NumberPositive},
    {"Edit9", TFLOAT(TubeSidePartitionGrooveDepth), Code::NumberPositive},
    {"Edit10", TFLOAT(ShellSideCorrosionAllowance), Code::NumberPositive},
    {"Edit11", TFLOAT(TubeSideCorrosionAllowance), Code::NumberPositive},
    {"Edit12", TFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit13", TFLOAT(FlangeThicknessDifference), Code::NumberPositive},
    {"Edit14", TFLOAT(OuterDiameter), Code::NumberPositive},
    {"Edit15", TFLOAT(StrengthWeakeningFactor), Code::NumberPositive},
    {"Edit16", TFLOAT(RigidityWeakeningFactor), Code::NumberPositive},
    {"RadioGroup3", TINT(MaterialType), Code::PlateOrForging},
    {"CheckBox1", TFLAG(NegativeToleranceGiven), Code::Checked},
    {"Edit17", TFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox1", TTEXT(MaterialName), Code::Text},
    {"Edit18", TFLOAT(AllowableStressDesign), Code::NumberPositive},
    {"Edit50", TFLOAT(AllowableStressRoom), Code::NumberPositive},
    {"Edit19", TFLOAT(ElasticModulusDesign), Code::NumberPositive},
    {"Edit20", TFLOAT(PoissonRatio), Code::NumberPositive},
};

// RadioGroup4 and RadioGroup5 are kept as item + 1: the second joint type, item 1, is stored as 2,
// which leaves 0 for no choice.
const Binding Page3Rows[] = {
    {"Edit21", TINT(TubeCount), Code::IntegerPositive},
    {"Edit22", TFLOAT(TubePitch), Code::NumberPositive},
    {"Edit23", TFLOAT(TubeOuterDiameter), Code::NumberPositive},
    {"Edit24", TFLOAT(TubeThickness), Code::NumberPositive},
    {"Edit6", TFLOAT(TubeMeanMetalTemperature), Code::NumberAlways},
    {"ComboBox2", TTEXT(TubeMaterialName), Code::Text},
    {"Edit25", TFLOAT(TubeAllowableStressDesign), Code::NumberPositive},
    {"Edit26", TFLOAT(TubeAllowableStressRoom), Code::NumberPositive},
    {"Edit27", TFLOAT(TubeYieldStrengthRoom), Code::NumberPositive},
    {"Edit28", TFLOAT(TubeYieldStrengthDesign), Code::NumberPositive},
    {"Edit29", TFLOAT(TubeElasticModulus), Code::NumberPositive},
    {"Edit35", TFLOAT(TubeElasticModulusMean), Code::NumberPositive},
    {"Edit36", TFLOAT(TubeExpansionCoefficient), Code::NumberExponent},
    {"Edit37", TFLOAT(TubePoissonRatio), Code::NumberPositive},
    {"Edit33", TFLOAT(TubeEffectiveLength), Code::NumberPositive},
    {"Edit34", TFLOAT(TubeBucklingLength), Code::NumberPositive},
    {"RadioGroup4", TINT(TubeLayout), Code::ItemPlusOne},
    {"RadioGroup5", TINT(TubeJoint), Code::ItemPlusOne},
    {"Edit30", TFLOAT(TubeJointLength), Code::NumberPositive},
    {"Edit31", TFLOAT(TubeWeldJointFactor), Code::NumberPositive},
    {"Edit32", TFLOAT(AllowablePullOutForce), Code::NumberPositive},
};

// Page 4: the cover flange's own rows, then the rows it shares with the shell flange.
const Binding CoverOwnRows[] = {
    {"Edit53", CFLOAT(LipThickness), Code::NumberPositive},
    {"Edit54", CFLOAT(EffectiveThickness), Code::NumberPositive},
    {"RadioGroup6", CINT(MaterialType), Code::PlateOrForging},
    {"ComboBox10", CTEXT(MaterialName), Code::Text},
    {"Edit55", CFLOAT(AllowableStressDesign), Code::NumberPositive},
    {"Edit56", CFLOAT(AllowableStressRoom), Code::NumberPositive},
    {"Edit57", CFLOAT(ElasticModulusDesign), Code::NumberPositive},
    {"Edit58", CFLOAT(ElasticModulusRoom), Code::NumberPositive},
    {"CheckBox5", CFLAG(IsStandardFlange), Code::Checked},
    {"Edit47", CFLOAT(LipDiameter), Code::NumberPositive},
};
// These rows cover the same twelve fields that CopyBoltingSet copies. Keep the two in step: a
// field present only here would not follow the shell flange, and one present only there would be
// copied without being shown.
const Binding CoverSharedRows[] = {
    {"ComboBox13", CTEXT(GasketMaterial), Code::Text},
    {"Edit65", CFLOAT(GasketFactorM), Code::NumberNonNegative},
    {"Edit66", CFLOAT(GasketSeatingStress), Code::NumberNonNegative},
    {"Edit67", CFLOAT(GasketModulus), Code::NumberNonNegative},
    {"Edit59", CFLOAT(BoltCircleDiameter), Code::NumberPositive},
    {"ComboBox11", CTEXT(BoltSize), Code::Text},
    {"Edit60", CFLOAT(BoltRootDiameter), Code::NumberPositive},
    {"Edit61", CINT(BoltCount), Code::IntegerPositive},
    {"Edit62", CFLOAT(BoltDesignTemperature), Code::NumberAlways},
    {"ComboBox12", CTEXT(BoltMaterialName), Code::Text},
    {"Edit63", CFLOAT(BoltAllowableStressDesign), Code::NumberPositive},
    {"Edit64", CFLOAT(BoltAllowableStressRoom), Code::NumberPositive},
};
// Apart from ContactRows because the shape buttons, which have no row in a table, are handled
// between the two when page 5 is loaded or stored.
const Binding ContactFacing[] = {{"RadioGroup7", CINT(FacingForm), Code::ItemPlusOne}};
// Together with the facing and the shape number, these four fields make up the set that
// CopyContactSet copies.
const Binding ContactRows[] = {
    {"Edit68", CFLOAT(GasketInnerDiameter), Code::NumberPositive},
    {"Edit69", CFLOAT(GasketOuterDiameter), Code::NumberPositive},
    {"Edit70", CFLOAT(GasketContactWidth), Code::NumberPositive},
    {"Edit71", CFLOAT(GasketThickness), Code::NumberPositive},
};

// The button's number is also the stored GasketSeatShape, so no conversion is needed between name
// and record: shape 3 is RadioButton3.
std::string Button(int shape) { return "RadioButton" + std::to_string(shape); }

// Both arrays must have the same length N, so a pair of fields with different sizes does not
// compile instead of overrunning the shorter one.
template <std::size_t N>
void CopyText(const char (&from)[N], char (&to)[N]) {
    // Copies the whole field, including what follows the end of the text, so the result does not
    // depend on a terminator.
    std::memcpy(to, from, N);
}

}  // namespace

// The order matters: Wire and ClearControls find the controls by name, so Build must have added
// them first.
FixedTubeSheetForm::FixedTubeSheetForm(DataPackage& package, ::TubeSheet& sheet, const Services& services)
    : TubeSheetForm("TForm7", package, sheet, services) {
    Build();
    Wire();
    ClearControls();
}

// The number passed with each control is its page index from 0, and column = 1 moves it to the
// second column. A row whose visibility is switched needs a name for its label, because label and
// edit are shown and hidden separately; rows with an empty label name are not switched by the
// rules here.
void FixedTubeSheetForm::Build() {
    formmodel::Form& f = form_;
    f.AddPage("TabSheet1", "管板基本数据");
    f.AddPage("TabSheet2", "管板结构数据");
    f.AddPage("TabSheet3", "换热管数据");
    f.AddPage("TabSheet4", "管箱平盖法兰数据");
    f.AddPage("TabSheet5", "管箱平盖垫片接触面数据");
    f.Add("PageControl1", Kind::GroupBox, -1);
    const std::vector<std::string> plateForging = {"板材", "锻件"};

    // Page 1.
    form_.AddChoice(0, "RadioGroup2", "管板连接结构形式：", {"b型", "e1型", "e2型", "e3型"}, 4);
    form_.AddChoice(0, "RadioGroup1", "介质特性：", {"介质无害", "介质易爆、毒性极度或高度危害"}, 2);
    form_.AddRow(0, "Label1", "管箱圆筒：", "ComboBox4", Kind::ComboBox);
    form_.AddNote(0, "Label59", "注：在输入管程数据前，请先选择管程侧的管箱圆筒。");
    form_.AddRow(0, "Label3", "管程设计压力（MPa）：", "Edit3");
    form_.AddRow(0, "Label4", "管程设计温度（℃）：", "Edit4");
    f.Add("CheckBox4", Kind::CheckBox, 0, "壳程圆筒分段");
    form_.AddRow(0, "Label2", ShellCaption, "ComboBox3", Kind::ComboBox);
    form_.AddRow(0, "Label10", "壳程端部圆筒：", "ComboBox5", Kind::ComboBox);
    form_.AddNote(0, "Label60", "注：在输入壳程数据前，请先选择壳程侧的壳程圆筒。");
    form_.AddRow(0, "Label5", "壳程设计压力（MPa）：", "Edit1");
    form_.AddRow(0, "Label6", "壳程设计温度（℃）：", "Edit2");
    form_.AddRow(0, "Label7", "热交换器内直径（mm）：", "Edit5");
    form_.AddRow(0, "Label40", "热交换器装配温度（℃）：", "Edit40");
    form_.AddRow(0, "Label47", "与管板配对的管箱法兰：", "ComboBox7", Kind::ComboBox).column = 1;
    form_.AddNote(0, "Label48", "注：请先选择管程侧的管箱法兰").column = 1;
    form_.AddRow(0, "Label49", "与管板配对的壳程法兰：", "ComboBox8", Kind::ComboBox).column = 1;
    form_.AddNote(0, "Label50", "注：请先选择壳程侧的壳程法兰").column = 1;
    form_.AddRow(0, "Label53", "管板中面与壳体法兰中面之间的垂直距离（mm）：", "Edit41").column = 1;
    form_.AddRow(0, "Label54", "平盖中面与管箱法兰中面之间的垂直距离（mm）：", "Edit42").column = 1;
    f.Add("CheckBox2", Kind::CheckBox, 0, "考虑管板两表面温差").column = 1;
    form_.AddRow(0, "Label55", "管板厚度方向管壳程壁面温差（℃）：", "Edit43").column = 1;
    f.Add("CheckBox3", Kind::CheckBox, 0, "壳程圆筒上设置膨胀节").column = 1;
    form_.AddRow(0, "Label56", "膨胀节刚度Kex（N/mm）：", "Edit38").column = 1;
    form_.AddRow(0, "Label57", "膨胀节波峰处内直径Dex（mm）：", "Edit39").column = 1;
    form_.AddRow(0, "Label58", "膨胀节不包括直边部分的长度Lex(mm)：", "Edit51").column = 1;
    // The hidden index fields.
    form_.AddRow(0, "Label45", "管箱圆筒序号：", "Edit45").column = 1;
    // Each of these fields holds, as text, the slot of the record named in one list: Edit45 for
    // ComboBox4, Edit44 for ComboBox3, Edit46 for ComboBox5, Edit48 for ComboBox7 and Edit49 for
    // ComboBox8. The click rules write them and StorePage1 hands each one to StoreReference with
    // its list.
    form_.AddRow(0, "Label44", "    壳程圆筒序号：", "Edit44").column = 1;
    form_.AddRow(0, "Label46", "壳程端部圆筒序号：", "Edit46").column = 1;
    form_.AddRow(0, "Label61", "管箱法兰序号：", "Edit48").column = 1;
    form_.AddRow(0, "Label62", "壳程法兰序号：", "Edit49").column = 1;
    static const char* const drawings[] = {"fixed-b", "fixed-e1", "fixed-e2", "fixed-e3"};
    // The drawings stand in the order of RadioGroup2's items, because RadioGroup2Click finds the
    // picture as item + 1: item 0 (b) shows Image1 and item 3 (e3) shows Image4.
    for (int k = 0; k < 4; ++k) {
        Control& image = f.Add("Image" + std::to_string(k + 1), Kind::Image, 0);
        image.column = 1;
        image.SetPicture(PictureFile(drawings[k]));
    }

    // Page 2.
    form_.AddRow(1, "", "管板分程处面积（mm^2）：", "Edit7");
    form_.AddRow(1, "", "壳程侧结构开槽深度（mm）：", "Edit8");
    form_.AddRow(1, "", "管程侧分程隔板槽深度（mm）：", "Edit9");
    form_.AddRow(1, "", "壳程侧管板腐蚀裕量（mm）：", "Edit10");
    form_.AddRow(1, "", "管程侧管板腐蚀裕量（mm）：", "Edit11");
    form_.AddRow(1, "", "管板名义厚度（mm）：", "Edit12");
    form_.AddRow(1, "Label13", "管板与管板法兰厚度之差值（mm）：", "Edit13");
    form_.AddRow(1, "Label14", "管板外直径（mm）：", "Edit14");
    form_.AddRow(1, "", "管板强度削弱系数：", "Edit15");
    form_.AddRow(1, "", "管板刚度削弱系数：", "Edit16");
    // Disabled, so the user sees the material standard but cannot change it; ClearControls sets it
    // to the first item.
    form_.AddChoice(1, "RadioGroup8", "材料标准：", {"GB/T 4732.2-2024", "GB/T 150.2-2024"}, 2).SetEnabled(false);
    form_.AddChoice(1, "RadioGroup3", "管板材料类型：", plateForging, 2).column = 1;
    f.Add("CheckBox1", Kind::CheckBox, 1, "管板负偏差为用户输入").column = 1;
    form_.AddRow(1, "Label17", "管板负偏差（mm）：", "Edit17").column = 1;
    form_.AddRow(1, "", "管板材料名称：", "ComboBox1", Kind::ComboBox).column = 1;
    form_.AddRow(1, "", "管板材料设计温度下的许用应力（MPa）：", "Edit18").column = 1;
    form_.AddRow(1, "", "管板材料常温下的许用应力（MPa）：", "Edit50").column = 1;
    form_.AddRow(1, "", "管板材料设计温度下的弹性模量（MPa）：", "Edit19").column = 1;
    form_.AddRow(1, "", "管板材料泊松比：", "Edit20").column = 1;

    // Page 3.
    form_.AddRow(2, "", "换热管数量：", "Edit21");
    form_.AddRow(2, "", "换热管中心距（mm）：", "Edit22");
    form_.AddRow(2, "", "换热管外直径（mm）：", "Edit23");
    form_.AddRow(2, "", "换热管厚度（mm）：", "Edit24");
    form_.AddRow(2, "", "沿长度平均的换热管金属温度（℃）：", "Edit6");
    form_.AddRow(2, "", "换热管材料：", "ComboBox2", Kind::ComboBox);
    form_.AddRow(2, "", "设计温度下换热管材料的许用应力（MPa）：", "Edit25");
    form_.AddRow(2, "", "常温下换热管材料的许用应力（MPa）：", "Edit26");
    form_.AddRow(2, "", "常温下换热管材料的屈服强度（MPa）：", "Edit27");
    form_.AddRow(2, "", "设计温度下换热管材料的屈服强度（MPa）：", "Edit28");
    form_.AddRow(2, "", "设计温度下换热管材料的弹性模量（MPa）：", "Edit29");
    form_.AddRow(2, "", "换热管材料在平均金属温度下的弹性模量（MPa）：", "Edit35");
    form_.AddRow(2, "", "换热管材料在装配温度与平均温度之间的平均线膨胀系数（mm/(mm.℃)）：", "Edit36");
    form_.AddRow(2, "", "换热管材料泊松比：", "Edit37").column = 1;
    form_.AddRow(2, "", "换热管有效长度（两管板内侧间距）（mm）：", "Edit33").column = 1;
    form_.AddRow(2, "", "换热管受压失稳当量长度（mm）：", "Edit34").column = 1;
    form_.AddChoice(2, "RadioGroup4", "换热管排列形式：", {"三角形", "正方形"}, 2).column = 1;
    form_.AddChoice(2, "RadioGroup5", "管板与换热管连接形式：", {"不开槽胀接", "开槽胀接", "焊接", "强度焊+密封胀", "内孔焊"}, 1)
        .column = 1;
    form_.AddRow(2, "Label30", "换热管与管板胀接或焊接长度（mm）：", "Edit30").column = 1;
    form_.AddRow(2, "Label31", "换热管与管板内孔焊时焊接接头系数：", "Edit31").column = 1;
    form_.AddRow(2, "Label32", "许用拉脱力（MPa）：", "Edit32").column = 1;
    // Hidden by ClearControls at first, like the three rows above it; RadioGroup5Click passes all
    // of them to JointRule.
    f.Add("Button1", Kind::Button, 2, "按GB151选取").column = 1;

    // Page 4: the flat cover and its bolted flange.
    form_.AddRow(3, "", "平盖有效厚度（mm）：", "Edit53");
    form_.AddRow(3, "", "平盖法兰有效厚度（mm）：", "Edit54");
    form_.AddChoice(3, "RadioGroup6", "平盖法兰材料类型：", plateForging, 2);
    form_.AddRow(3, "", "平盖法兰材料：", "ComboBox10", Kind::ComboBox);
    form_.AddRow(3, "", "平盖法兰设计温度下许用应力（MPa）：", "Edit55");
    form_.AddRow(3, "", "平盖法兰常温下许用应力（MPa）：", "Edit56");
    form_.AddRow(3, "", "设计温度下弹性模量（MPa）：", "Edit57");
    form_.AddRow(3, "", "常温下弹性模量（MPa）：", "Edit58");
    f.Add("CheckBox5", Kind::CheckBox, 3, "平盖中心是否有单个开孔");
    form_.AddRow(3, "Label63", "开孔直径（mm）：", "Edit47");
    form_.AddRow(3, "", "垫片材料：", "ComboBox13", Kind::ComboBox).column = 1;
    form_.AddRow(3, "", "垫片系数m：", "Edit65").column = 1;
    form_.AddRow(3, "", "垫片比压力y（MPa）：", "Edit66").column = 1;
    form_.AddRow(3, "", "垫片回弹模量（MPa）：", "Edit67").column = 1;
    f.Add("Label64", Kind::Label, 3, "（*仅供参考）").column = 1;
    form_.AddRow(3, "", "螺栓圆直径（mm）：", "Edit59").column = 1;
    form_.AddRow(3, "", "螺栓公称直径（mm）：", "ComboBox11", Kind::ComboBox).column = 1;
    form_.AddRow(3, "", "螺栓小径（或无螺纹部分最小直径）（mm）：", "Edit60").column = 1;
    form_.AddRow(3, "", "螺栓数量：", "Edit61").column = 1;
    form_.AddRow(3, "", "螺栓设计温度（℃）：", "Edit62").column = 1;
    form_.AddRow(3, "", "螺栓材料名称：", "ComboBox12", Kind::ComboBox).column = 1;
    form_.AddRow(3, "", "螺栓材料在设计温度下的许用应力（MPa）：", "Edit63").column = 1;
    form_.AddRow(3, "", "螺栓材料常温下的许用应力（MPa）：", "Edit64").column = 1;
    form_.AddNote(3, "Label70", "注：平盖法兰材料许用应力按GB/T4732.2查取，螺栓材料许用应力按GB/T150.2查取").column = 1;

    // Page 5: facing and gasket contact.
    form_.AddChoice(4, "RadioGroup7", "密封面形式：", {"平面", "凹凸面", "榫槽面", "其他"}, 4);
    f.Add("Label71", Kind::Label, 4, "压紧面形状(序号)：");
    f.Add("Image5", Kind::Image, 4).SetPicture(PictureFile("seat-shapes"));
    for (int k = 1; k <= 7; ++k) {
        Control& b = f.Add(Button(k), Kind::RadioButton, 4, std::to_string(k));
        b.group = "shape";
        // Buttons 2, 4 and 6 stand beside 1, 3 and 5, and 7 gets a row of its own.
        b.sameRow = k % 2 == 0;  // two buttons a row
    }
    form_.AddRow(4, "Label72", ContactD1, "Edit68");
    form_.AddRow(4, "Label73", ContactD2, "Edit69");
    form_.AddRow(4, "Label74", "接触面宽度（mm）：", "Edit70");
    form_.AddRow(4, "Label75", "垫片厚度（mm）：", "Edit71");
}

// The handlers capture this, so they may run only while the form object exists. They call the same
// methods that loading calls directly, which keeps a user's click and a loaded value under one
// rule.
void FixedTubeSheetForm::Wire() {
    formmodel::Form& f = form_;
    WireProtocol();
    f.PageAt(2).onShow = [this] { ShowTubePage(false); };  // always the GB/T 4732.2 list
    f.PageAt(CoverPage).onShow = [this] { TabSheet4Show(); };
    f["RadioGroup2"].onClick = [this] { RadioGroup2Click(); };
    f["CheckBox4"].onClick = [this] { CheckBox4Click(); };
    f["CheckBox2"].onClick = [this] { CheckBox2Click(); };
    f["CheckBox3"].onClick = [this] { CheckBox3Click(); };
    f["RadioGroup3"].onClick = [this] { RadioGroup3Click(); };
    // The material standard and the material type share one rule, which reads the type from
    // RadioGroup3.
    f["RadioGroup8"].onClick = [this] { RadioGroup3Click(); };
    f["CheckBox1"].onClick = [this] { CheckBox1Click(); };
    f["RadioGroup5"].onClick = [this] { RadioGroup5Click(); };
    f["Button1"].onClick = [this] { Button1Click(); };
    f["ComboBox4"].onClick = [this] { ComboBox4Click(); };
    f["ComboBox3"].onClick = [this] { ComboBox3Click(); };
    f["ComboBox5"].onClick = [this] { ComboBox5Click(); };
    f["ComboBox7"].onClick = [this] { ComboBox7Click(); };
    f["ComboBox8"].onClick = [this] { ComboBox8Click(); };
    WireLookups("Edit12", "Edit24");
    // The tube material is looked up again when the mean metal temperature has been typed, so that
    // the values shown go with the new temperature.
    f["Edit6"].onExit = [this] { RunLookup("ComboBox2Click"); };
    f["RadioGroup6"].onClick = [this] { RadioGroup6Click(); };
    f["CheckBox5"].onClick = [this] { CheckBox5Click(); };
    f["ComboBox13"].onChange = [this] { ComboBox13Change(); };
    f["ComboBox11"].onChange = [this] { ComboBox11Change(); };
    f["ComboBox10"].onClick = [this] { RunLookup("ComboBox10Click"); };
    f["ComboBox12"].onClick = [this] { RunLookup("ComboBox12Click"); };
    // the cover flange's values belong to the thickness, the bolts' to the temperature typed last
    f["Edit54"].onExit = [this] { RunLookup("ComboBox10Click"); };
    f["Edit62"].onExit = [this] { RunLookup("ComboBox12Click"); };
    f["RadioGroup7"].onClick = [this] { RadioGroup7Click(); };
    // k is captured by value, since each button must keep its own number; a reference would refer
    // to a loop variable that no longer exists when the button is clicked.
    for (int k = 1; k <= 7; ++k) f[Button(k)].onClick = [this, k] { ShapeClick(k); };
    // after the pick rules above
    formmodel::LookUpTypedNamesAndChosenSizes(form_, "TForm7", [this](const char* h) { RunLookup(h); });
}

// Brings the form to the state in which no connection type is chosen: inputs empty, optional rows
// hidden and both cover pages closed. It touches the controls only and leaves the records alone.
void FixedTubeSheetForm::ClearControls() {
    for (Control* c : form_.Controls()) {
        // ComboBox13 keeps its text here, and RadioGroup8 is left out of the reset below because
        // it has a fixed choice.
        if ((c->GetKind() == Kind::Edit || c->GetKind() == Kind::ComboBox) && c->Name() != "ComboBox13")
            c->SetText(std::string());
        if (c->GetKind() == Kind::RadioGroup && c->Name() != "RadioGroup8") c->SetItemIndex(-1);
        if (c->GetKind() == Kind::CheckBox) c->SetChecked(false);
    }
    form_["RadioGroup8"].SetItemIndex(0);
    // The slot fields stay out of sight; they carry data between the click rules and StorePage1
    // and are not for typing.
    ShowAll({"Edit45", "Edit44", "Edit46", "Edit48", "Edit49", "Label45", "Label44", "Label46", "Label61", "Label62"},
            false);
    ShowAll({"Label47", "ComboBox7", "Label48", "Label49", "ComboBox8", "Label50", "Label53", "Edit41", "Label54",
             "Edit42", "Image1", "Image2", "Image3", "Image4"},
            false);
    ShowAll({"Label10", "ComboBox5", "Label55", "Edit43", "Label56", "Edit38", "Label57", "Edit39", "Label58", "Edit51",
             "Label17", "Edit17"},
            false);
    ShowAll({"Label30", "Edit30", "Label31", "Edit31", "Label32", "Edit32", "Button1", "Label63", "Edit47"}, false);
    ShowAll({"Label71", "Image5", "Label72", "Edit68", "Label73", "Edit69", "Label74", "Edit70", "Label75", "Edit71"},
            false);
    for (int k = 1; k <= 7; ++k) form_[Button(k)].SetVisible(false);
    // The tabs of the cover are opened again by RadioGroup2Click when e3 is chosen.
    form_.SetTabVisible(CoverPage, false);
    form_.SetTabVisible(ContactPage, false);
}

// Fills the lists before loading, so that the names from the record are the last thing written to
// the boxes. Lists of the channel side are filled with 2 and lists of the shell side with 3, here
// and in the click rules. The focus moves to the channel pressure only when the caller asks for
// it.
void FixedTubeSheetForm::ShowPage1(bool focus) {
    if (focus) form_.SetFocus(&form_["Edit3"]);
    FillCylinderList("ComboBox3", 3);
    // Without segments ComboBox5 is hidden and needs no list; CheckBox4Click fills it when the box
    // is ticked later.
    if (form_["CheckBox4"].Checked()) FillCylinderList("ComboBox5", 3);
    FillCylinderList("ComboBox4", 2);
    FillFlangeList("ComboBox7", 2);
    FillFlangeList("ComboBox8", 3);
    LoadTubeSheetPage(1);
}

// ---- Page 1 rules ----

void FixedTubeSheetForm::RadioGroup2Click() {
    // Everything that depends on the type is hidden first and the chosen type then shows its own
    // rows, so nothing of the former type remains. Type b needs no more than its drawing, which is
    // why it has no case below.
    ShowAll({"Label53", "Edit41", "Label14", "Edit14", "Label13", "Edit13", "Label47", "ComboBox7", "Label48",
             "Label49", "ComboBox8", "Label50", "Label61", "Label62", "Image1", "Image2", "Image3", "Image4"},
            false);
    form_.SetTabVisible(CoverPage, false);
    form_.SetTabVisible(ContactPage, false);
    // Undoes the lock that e2 puts on this box; without it the box would stay disabled after a
    // change to another type.
    form_["CheckBox4"].SetEnabled(true);
    int item = form_["RadioGroup2"].ItemIndex();
    // With no choice all dependent rows stay hidden and both cover pages stay closed.
    if (item < 0) return;
    form_["Image" + std::to_string(item + 1)].SetVisible(true);
    switch (item) {
    case 1:
        // With e1 the plate is paired with a channel flange only, so the shell flange list stays
        // hidden.
        ShowAll({"Label13", "Edit13", "Label47", "ComboBox7", "Label48"}, true);
        FillFlangeList("ComboBox7", 2);
        break;
    case E2Item:
        // e2 is the type with both flanges, and ComboBox8Click compares them only for this item.
        ShowAll({"Label53", "Edit41", "Label47", "ComboBox7", "Label48", "Label49", "ComboBox8", "Label50"}, true);
        FillFlangeList("ComboBox7", 2);
        FillFlangeList("ComboBox8", 3);
        // The tick is taken off before the box is locked, because the user could not remove it
        // afterwards.
        form_["CheckBox4"].SetChecked(false);
        form_["CheckBox4"].SetEnabled(false);
        break;
    case E3Item:
        ShowAll({"Label49", "ComboBox8"}, true);
        FillFlangeList("ComboBox8", 3);
        // The flat cover belongs to e3 alone among the four types, so this is the case that opens
        // its two pages.
        form_.SetTabVisible(CoverPage, true);
        form_.SetTabVisible(ContactPage, true);
        break;
    default: break;
    }
}

void FixedTubeSheetForm::CheckBox4Click() {
    bool segmented = form_["CheckBox4"].Checked();
    // With a segmented shell ComboBox3 names the middle cylinder and ComboBox5 the end one;
    // otherwise ComboBox3 stands for the whole shell. The same control and record field serve both
    // cases, and only the caption tells them apart.
    form_["Label2"].SetCaption(segmented ? "壳程中间圆筒：" : ShellCaption);
    ShowAll({"Label10", "ComboBox5"}, segmented);
    if (segmented) FillCylinderList("ComboBox5", 3);
}

void FixedTubeSheetForm::CheckBox2Click() { ShowAll({"Label55", "Edit43"}, form_["CheckBox2"].Checked()); }

void FixedTubeSheetForm::CheckBox3Click() {
    ShowAll({"Label56", "Edit38", "Label57", "Edit39", "Label58", "Edit51"}, form_["CheckBox3"].Checked());
}

void FixedTubeSheetForm::RadioGroup3Click() {
    MaterialTypeRule("RadioGroup3", "CheckBox1", "ComboBox1", 0, gbk::GetField(sheet_.MaterialName));
}

void FixedTubeSheetForm::CheckBox1Click() { ToleranceRule("CheckBox1", "Label17", "Edit17"); }

void FixedTubeSheetForm::RadioGroup5Click() {
    JointRule("RadioGroup5", "Label30", "Edit30", "Label31", "Edit31", "Label32", "Edit32", "Button1");
}

// The inputs lie on two pages: the joint type and the tube stress (Edit25) on page 3, the plate
// stress (Edit18) on page 2. The answer belongs in Edit32.
void FixedTubeSheetForm::Button1Click() { ProposePullOut("RadioGroup5", "Edit25", "Edit18", "Edit32"); }

void FixedTubeSheetForm::ComboBox4Click() {
    // An empty name keeps the slot and the design data shown before.
    if (form_["ComboBox4"].Text().empty()) return;
    int32_t k = CylinderOfName("ComboBox4");
    form_["Edit45"].SetText(std::to_string(k));
    // The channel side passes nullptr where the shell side passes Edit5, since the exchanger
    // diameter is shown from the shell cylinder.
    ShowDesignData(k, "Edit3", "Edit4", nullptr, true);
}

// Works like ComboBox4Click for the shell side and also covers the inner diameter. With a
// segmented shell the design data come from the middle cylinder named here, not from the end one.
void FixedTubeSheetForm::ComboBox3Click() {
    if (form_["ComboBox3"].Text().empty()) return;
    int32_t k = CylinderOfName("ComboBox3");
    form_["Edit44"].SetText(std::to_string(k));
    ShowDesignData(k, "Edit1", "Edit2", "Edit5", true);
}

// The end cylinder supplies only its slot; pressure, temperature and diameter stay those of
// ComboBox3.
void FixedTubeSheetForm::ComboBox5Click() {
    if (!form_["ComboBox5"].Text().empty()) form_["Edit46"].SetText(std::to_string(CylinderOfName("ComboBox5")));
}

void FixedTubeSheetForm::ComboBox7Click() {
    if (!form_["ComboBox7"].Text().empty()) form_["Edit48"].SetText(std::to_string(FlangeOfName("ComboBox7")));
}

void FixedTubeSheetForm::ComboBox8Click() {
    const std::string shell = form_["ComboBox8"].Text();
    if (shell.empty()) return;
    // The slot is set before the comparison, so a mismatch brings a warning but does not undo the
    // choice.
    form_["Edit49"].SetText(std::to_string(FlangeOfName("ComboBox8")));
    // Uses the channel flange's name as it stands in ComboBox7 now, so that list must be set
    // before this handler runs.
    int check = CheckPairedFlanges(package_, form_["RadioGroup2"].ItemIndex(), form_["ComboBox7"].Text(), shell);
    if (check == -1)
        platform::ShowMessage("数据检查", "输入数据不合理：请确保配对的管箱法兰和壳程法兰的螺栓数据相同！",
                              platform::Icon::Warning);
    else if (check == -2)
        platform::ShowMessage("数据检查", "输入数据不合理：请确保配对的管箱法兰和壳程法兰的垫片数据相同！",
                              platform::Icon::Warning);
}

// Returns 0 when the flanges agree or are not compared, -1 when the bolts differ and -2 when only
// the gasket or facing differs. The bolts come first: with circles of 640 and 650 mm the answer is
// -1, whatever the gaskets are. It reads the flange records in the package, not the controls.
int FixedTubeSheetForm::CheckPairedFlanges(const DataPackage& package, int item, const std::string& channel,
                                           const std::string& shell) {
    if (item != E2Item || channel.empty() || shell.empty()) return 0;
    int32_t c = package.FindFlangeByName(channel), s = package.FindFlangeByName(shell);
    if (c < 0 || s < 0) return 0;  // only two existing flanges are compared
    const ::Flange& a = *package.Flange[c];
    const ::Flange& b = *package.Flange[s];
    // Compares the texts read from the fields rather than their raw bytes, so leftovers behind the
    // end of a text do not count as a difference.
    auto sameText = [](const char (&x)[50], const char (&y)[50]) { return gbk::GetField(x) == gbk::GetField(y); };
    // Numbers must be exactly equal; there is no tolerance, so 22 and 22.001 count as different
    // bolts.
    if (a.BoltCircleDiameter != b.BoltCircleDiameter || a.BoltRootDiameter != b.BoltRootDiameter ||
        a.BoltCount != b.BoltCount || !sameText(a.BoltMaterialName, b.BoltMaterialName))
        return -1;
    if (!sameText(a.GasketMaterial, b.GasketMaterial) || a.GasketFactorM != b.GasketFactorM ||
        a.GasketSeatingStress != b.GasketSeatingStress || a.GasketModulus != b.GasketModulus ||
        a.FacingForm != b.FacingForm || a.GasketSeatShape != b.GasketSeatShape ||
        a.GasketInnerDiameter != b.GasketInnerDiameter || a.GasketOuterDiameter != b.GasketOuterDiameter ||
        a.GasketContactWidth != b.GasketContactWidth || a.GasketThickness != b.GasketThickness)
        return -2;
    return 0;
}

// ---- Page 1 load and store ----

void FixedTubeSheetForm::LoadHolder(const char* box, const char* holder, bool flange) {
    // Without a connection type the holder takes the slot of the record of that name (or -1);
    // an empty name leaves it.
    if (form_[box].Text().empty()) return;
    form_[holder].SetText(std::to_string(flange ? FlangeOfName(box) : CylinderOfName(box)));
}

// Takes one of two paths for the references. With a known connection type each name goes through
// its click rule, as if the user had picked it, including the flange comparison and its warning.
// Without one the slot fields are filled directly and design data appear only if a matching
// cylinder is found. The type is set first because the path and ComboBox8Click depend on it.
void FixedTubeSheetForm::LoadPage1() {
    const ::TubeSheet& t = sheet_;
    // A stored 5 matches at k = 1 and selects e1; a code that is not in the table, such as 0,
    // leaves -1, which means no choice.
    int item = -1;
    for (int k = 0; k < 4; ++k)
        if (TypeCodes[k] == t.ConnectionType) item = k;
    form_["RadioGroup2"].SetItemIndex(item);
    // Stored 1 and 2 become items 0 and 1 and any other value clears the choice; StorePage1 adds 1
    // again, so no choice is stored as 0.
    form_["RadioGroup1"].SetItemIndex(t.Medium >= 1 && t.Medium <= 2 ? t.Medium - 1 : -1);
    const bool typed = item >= 0;

    form_["ComboBox4"].SetText(gbk::GetField(t.ChannelCylinderName));
    if (typed) {
        ComboBox4Click();
    } else {
        LoadHolder("ComboBox4", "Edit45", false);
        // Searches by the stored name and slot together; a negative result means that no cylinder
        // fits, and the pressure and temperature edits are then left alone.
        int32_t k = package_.MatchingCylinderIndex(t.ChannelCylinderName, t.ChannelCylinderIndex);
        if (k >= 0) ShowDesignData(k, "Edit3", "Edit4", nullptr, false);
    }
    form_["CheckBox4"].SetChecked(t.ShellSegmented != 0);
    form_["ComboBox3"].SetText(gbk::GetField(t.MiddleShellCylinderName));
    if (typed) {
        ComboBox3Click();
    } else {
        LoadHolder("ComboBox3", "Edit44", false);
        int32_t k = package_.MatchingCylinderIndex(t.MiddleShellCylinderName, t.MiddleShellCylinderIndex);
        if (k >= 0) ShowDesignData(k, "Edit1", "Edit2", "Edit5", false);
    }
    form_["ComboBox5"].SetText(gbk::GetField(t.ShellCylinderName));
    if (typed) ComboBox5Click();
    else LoadHolder("ComboBox5", "Edit46", false);
    form_["Edit40"].SetText(formmodel::ShowNumber(t.AssemblyTemperature));
    // Must come before ComboBox8Click, which compares the shell flange with the name in this list.
    form_["ComboBox7"].SetText(gbk::GetField(t.ChannelFlangeName));
    if (typed) ComboBox7Click();
    else LoadHolder("ComboBox7", "Edit48", true);
    form_["ComboBox8"].SetText(gbk::GetField(t.ShellFlangeName));
    if (typed) ComboBox8Click();
    else LoadHolder("ComboBox8", "Edit49", true);
    formmodel::LoadRows(form_, Page1Rest, Records());
    // Called directly so that the expansion joint rows match the tick just loaded.
    CheckBox3Click();
}

// Stores the references before the design data, because the pressures and temperatures do not live
// in the tubesheet record: they are written to the general data of the cylinders that the
// references name.
void FixedTubeSheetForm::StorePage1() {
    ::TubeSheet& t = sheet_;
    int item = form_["RadioGroup2"].ItemIndex();
    // The range check guards the table access: no choice (-1) is stored as 0, while item 3 is
    // stored as 7.
    t.ConnectionType = item >= 0 && item < 4 ? TypeCodes[item] : 0;
    t.Medium = form_["RadioGroup1"].ItemIndex() + 1;
    t.ChannelCylinderIndex = StoreReference(t.ChannelCylinderName, t.ChannelCylinderIndex, "ComboBox4", "Edit45", 0,
                                            formmodel::ReferenceKind::Cylinder);
    t.ShellSegmented = form_["CheckBox4"].Checked() ? 1 : 0;
    t.MiddleShellCylinderIndex = StoreReference(t.MiddleShellCylinderName, t.MiddleShellCylinderIndex, "ComboBox3",
                                                "Edit44", 0, formmodel::ReferenceKind::Cylinder);
    t.ShellCylinderIndex = StoreReference(t.ShellCylinderName, t.ShellCylinderIndex, "ComboBox5", "Edit46", 0,
                                          formmodel::ReferenceKind::Cylinder);
    t.AssemblyTemperature = ReadNumber(form_["Edit40"].Text());
    t.ChannelFlangeIndex = StoreReference(t.ChannelFlangeName, t.ChannelFlangeIndex, "ComboBox7", "Edit48", 0,
                                          formmodel::ReferenceKind::Flange);
    t.ShellFlangeIndex = StoreReference(t.ShellFlangeName, t.ShellFlangeIndex, "ComboBox8", "Edit49", 0,
                                        formmodel::ReferenceKind::Flange);
    formmodel::StoreRows(form_, Page1Rest, Records());
    // Finds the cylinder by the name and slot stored a few lines above. If this ran earlier, the
    // values typed here would go to the cylinder chosen before.
    WriteDesignData(MatchingGeneral(t.ChannelCylinderName, t.ChannelCylinderIndex), "Edit3", "Edit4", nullptr);
    WriteDesignData(MatchingGeneral(t.MiddleShellCylinderName, t.MiddleShellCylinderIndex), "Edit1", "Edit2", "Edit5");
}

// ---- The cover pages ----

::Flange* FixedTubeSheetForm::SharedShellFlange() {
    int32_t k = package_.MatchingFlangeIndex(sheet_.ShellFlangeName, sheet_.ShellFlangeIndex);
    return k >= 0 ? package_.Flange[k] : nullptr;
}

// Copies in the direction given by its arguments: shell to cover when page 4 is loaded, cover to
// shell when it is stored. Swapped arguments would overwrite the newer values with the older ones.
void FixedTubeSheetForm::CopyBoltingSet(const ::Flange& from, ::Flange& to) {
    CopyText(from.GasketMaterial, to.GasketMaterial);
    to.GasketFactorM = from.GasketFactorM;
    to.GasketSeatingStress = from.GasketSeatingStress;
    to.GasketModulus = from.GasketModulus;
    to.BoltCircleDiameter = from.BoltCircleDiameter;
    CopyText(from.BoltSize, to.BoltSize);
    to.BoltRootDiameter = from.BoltRootDiameter;
    to.BoltCount = from.BoltCount;
    to.BoltDesignTemperature = from.BoltDesignTemperature;
    CopyText(from.BoltMaterialName, to.BoltMaterialName);
    to.BoltAllowableStressDesign = from.BoltAllowableStressDesign;
    to.BoltAllowableStressRoom = from.BoltAllowableStressRoom;
}

// Counterpart of CopyBoltingSet for page 5: facing, seat shape and the four gasket dimensions. The
// gasket material and its factors are not here, since they are shown on page 4 and travel with the
// bolts.
void FixedTubeSheetForm::CopyContactSet(const ::Flange& from, ::Flange& to) {
    to.FacingForm = from.FacingForm;
    to.GasketSeatShape = from.GasketSeatShape;
    to.GasketInnerDiameter = from.GasketInnerDiameter;
    to.GasketOuterDiameter = from.GasketOuterDiameter;
    to.GasketContactWidth = from.GasketContactWidth;
    to.GasketThickness = from.GasketThickness;
}

// Runs each time the cover page is shown. Lists are filled first, then page 1 is stored so that a
// shell flange picked a moment ago is in the record, and only then is page 4 loaded with that
// flange's bolts and gasket. Loading before storing would show the set of the former flange.
void FixedTubeSheetForm::TabSheet4Show() {
    // Without a gasket service the list keeps what it has, and the other lists are still filled.
    if (services_.gaskets) FillGasketList(form_["ComboBox13"], *services_.gaskets);
    FillBoltSizeList(form_["ComboBox11"], services_.data.Path("rdboltA.txt"));
    FillMaterialComboBox(form_["ComboBox12"], services_.data.Path("BOLTM"),
                         gbk::GetField(sheet_.CoverFlange.BoltMaterialName), services_.data);
    StoreTubeSheetPage(1);
    LoadTubeSheetPage(4);
}

void FixedTubeSheetForm::RadioGroup6Click() {
    int item = form_["RadioGroup6"].ItemIndex();
    // Without a material type there is no table to choose, so the present list stays.
    if (item < 0) return;
    // Item 0 takes the plate table and any other item the forging table. The name passed along is
    // the one in the record, not the text in the box.
    FillMaterialComboBox(form_["ComboBox10"], services_.data.Path(item == 0 ? "plateA.txt" : "forgeA.txt"),
                         gbk::GetField(sheet_.CoverFlange.MaterialName), services_.data);
}

void FixedTubeSheetForm::CheckBox5Click() { ShowAll({"Label63", "Edit47"}, form_["CheckBox5"].Checked()); }

void FixedTubeSheetForm::ComboBox13Change() {
    formmodel::GasketData g;
    // A missing service or an unknown gasket name leaves the three edits as they are, so values
    // typed for a material outside the table survive.
    if (!services_.gaskets || !LookupGasketData(*services_.gaskets, form_["ComboBox13"].Text(), g)) return;
    // The values are texts already and go into the edits without conversion.
    form_["Edit65"].SetText(g.m);
    form_["Edit66"].SetText(g.y);
    form_["Edit67"].SetText(g.modulus);
}

void FixedTubeSheetForm::ComboBox11Change() {
    std::string root;
    // A size that the table does not hold leaves the root diameter as typed.
    if (LookupBoltRootDiameter(services_.data.Path("rdboltA.txt"), form_["ComboBox11"].Text(), root))
        form_["Edit60"].SetText(root);
}

// Hides all contact rows and then shows those of the chosen facing. Items 0 and 1 need only the
// two diameters, item 2 adds contact width and gasket thickness, and item 3 shows the shape
// buttons instead.
void FixedTubeSheetForm::RadioGroup7Click() {
    ShowAll({"Label72", "Edit68", "Label73", "Edit69", "Label74", "Edit70", "Label75", "Edit71", "Label71", "Image5"},
            false);
    for (int k = 1; k <= 7; ++k) form_[Button(k)].SetVisible(false);
    int item = form_["RadioGroup7"].ItemIndex();
    if (item < 0) return;
    if (item == 3) {
        ShowAll({"Label71", "Image5"}, true);
        for (int k = 1; k <= 7; ++k) form_[Button(k)].SetVisible(true);
        // Leaves before the diameter rows are shown: with this facing they depend on the shape and
        // appear through ShapeClick.
        return;
    }
    // The first three facings have no shape choice, so a button ticked earlier must not remain
    // ticked while hidden.
    for (int k = 1; k <= 7; ++k) form_[Button(k)].SetChecked(false);
    // For item 2 the labels speak of the gasket's own diameters, otherwise of the diameters of the
    // contact face; the same two edits and record fields serve both.
    form_["Label72"].SetCaption(item == 2 ? IndentedD1 : ContactD1);
    form_["Label73"].SetCaption(item == 2 ? IndentedD2 : ContactD2);
    ShowAll({"Label72", "Edit68", "Label73", "Edit69"}, true);
    if (item == 2) ShowAll({"Label74", "Edit70", "Label75", "Edit71"}, true);
}

void FixedTubeSheetForm::ShapeClick(int shape) {
    // Keeps the index below within the seven entries of each table.
    if (shape < 1 || shape > 7) return;
    // shapes 1..7: contact width, gasket thickness, contact labels (else the gasket labels)
    static const bool width[] = {false, true, true, false, false, false, true};
    // Shape 2 is the only one that asks for the gasket thickness.
    static const bool thickness[] = {false, true, false, false, false, false, false};
    // Shapes 1 and 7 are labelled by the contact face, shapes 2 to 6 by the gasket.
    static const bool contact[] = {true, false, false, false, false, false, true};
    // Tables start at 0, shapes at 1. Shape 7 gives k = 6: contact labels, width shown, thickness
    // hidden. Shape 2 gives k = 1: gasket labels with both width and thickness.
    const int k = shape - 1;
    form_["Label72"].SetCaption(contact[k] ? "垫片与密封面接触内径D1(mm)：" : "            垫片内径D1(mm)：");
    form_["Label73"].SetCaption(contact[k] ? "垫片与密封面接触外径D2(mm)：" : "            垫片外径D2(mm)：");
    ShowAll({"Label72", "Edit68", "Label73", "Edit69"}, true);
    // Sets the row visible or hidden in either case, so going from shape 2 to shape 4 also removes
    // the rows that 4 does not need.
    ShowAll({"Label74", "Edit70"}, width[k]);
    ShowAll({"Label75", "Edit71"}, thickness[k]);
}

// ---- Load and store ----

void FixedTubeSheetForm::LoadTubeSheetPage(int page) {
    // Pages are numbered from 1 to 5 here; another number does nothing.
    void* const* r = Records();
    switch (page) {
    case 1: LoadPage1(); break;
    case 2:
        formmodel::LoadRows(form_, Page2Rows, r);
        // Follows the rows so that the look-up finds this record's material in the controls and
        // not the one shown before.
        RunLookup("ComboBox1Click");
        break;
    case 3:
        formmodel::LoadRows(form_, Page3Rows, r);
        RunLookup("ComboBox2Click");
        break;
    case 4:
        formmodel::LoadRows(form_, CoverOwnRows, r);
        // Loading also changes the record: the shell flange's set replaces the cover's before the
        // shared rows are read. If the shell flange has 24 bolts and the cover's record 20, both
        // the record and the page show 24 afterwards. Without a shell flange the cover's own
        // values are shown.
        if (::Flange* shell = SharedShellFlange()) CopyBoltingSet(*shell, sheet_.CoverFlange);
        formmodel::LoadRows(form_, CoverSharedRows, r);
        break;
    case 5: {
        // Comes before the facing is loaded, because the facing and the shape are part of the
        // copied set.
        if (::Flange* shell = SharedShellFlange()) CopyContactSet(*shell, sheet_.CoverFlange);
        formmodel::LoadRows(form_, ContactFacing, r);
        // The shape follows the facing, whose rule hides the buttons and may untick them; ticking
        // first could be undone by it. A value outside 1 to 7 unticks every button.
        int32_t shape = sheet_.CoverFlange.GasketSeatShape;
        if (shape >= 1 && shape <= 7) form_[Button(shape)].SetChecked(true);
        else
            for (int k = 1; k <= 7; ++k) form_[Button(k)].SetChecked(false);
        formmodel::LoadRows(form_, ContactRows, r);
        break;
    }
    default: break;
    }
}

// Writes the controls back in the same order in which loading reads them. Pages 4 and 5 then pass
// the shared fields on to the shell flange, so that both ends of the pairing hold the same values.
void FixedTubeSheetForm::StoreTubeSheetPage(int page) {
    void* const* r = Records();
    switch (page) {
    case 1: StorePage1(); break;
    case 2: formmodel::StoreRows(form_, Page2Rows, r); break;
    case 3: formmodel::StoreRows(form_, Page3Rows, r); break;
    case 4:
        formmodel::StoreRows(form_, CoverOwnRows, r);
        formmodel::StoreRows(form_, CoverSharedRows, r);
        // Both conditions are needed: with an empty list nothing is written to a flange that the
        // stored reference may still name, and with a name that matches no flange there is nothing
        // to write to. The cover's own rows stay in the tubesheet record in either case.
        if (!form_["ComboBox8"].Text().empty())
            if (::Flange* shell = SharedShellFlange()) CopyBoltingSet(sheet_.CoverFlange, *shell);
        break;
    case 5:
        formmodel::StoreRows(form_, ContactFacing, r);
        // The number of the ticked button goes into the record unchanged: RadioButton5 stores 5.
        for (int k = 1; k <= 7; ++k)
            if (form_[Button(k)].Checked()) sheet_.CoverFlange.GasketSeatShape = k;
        // Stored before the copy below; the other way round the shell flange would receive the old
        // dimensions.
        formmodel::StoreRows(form_, ContactRows, r);
        if (!form_["ComboBox8"].Text().empty())
            if (::Flange* shell = SharedShellFlange()) CopyContactSet(sheet_.CoverFlange, *shell);
        break;
    default: break;
    }
}
