/*
 * Drives the input form for the heads of a vessel: Build creates pages and controls, Wire attaches
 * the rules, and tables of bindings carry values between the controls and the stored records.
 * current_ is the slot of the head being edited, and a row of the list has the number of its slot.
 * Showing a page loads it from the records, leaving it stores it back. Head kind, cover type, the
 * sign of the design pressure and the check boxes decide which tabs and fields show. A change of
 * head has to store first, then move current_, reset the controls and load again.
 */
#include "headform.h"
#include <cstring>
#include <string>
#include <vector>
#include "binding.h"
#include "entrylist.h"
#include "gasketfaces.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "materiallookups.h"
#include "platform.h"
#include "references.h"

using formmodel::Binding;
using formmodel::Code;
using formmodel::Control;
using formmodel::Field;
using formmodel::FieldType;
using formmodel::Kind;
using formmodel::ReadNumber;

// False until LoadNamePage has run once, and again after FormClose. That first load sets the
// property choice from head 0 before it sets the one of the current head.
bool HeadFormPrimed = false;

namespace {

// Positions in the array that Records() fills. A Field carries one of these numbers, so a row
// reaches whichever record stands at that position when it is loaded or stored. They must stay
// distinct and inside records_.
constexpr int HeadRecord = 0;
constexpr int GeneralRecord = 1;
constexpr int CylinderRecord = 2;
constexpr int FlangeRecord = 3;
// The first letter of these macros tells the record: H the head, G the General entry and C the
// Cylinder entry of the connected cylinder, F the paired flange. Rows made with G, C or F write
// into records that other heads may refer to as well.
#define HFLOAT(m) FORM_FLOAT(HeadRecord, Head, m)
#define HINT(m) FORM_INT(HeadRecord, Head, m)
#define HFLAG(m) FORM_FLAG(HeadRecord, Head, m)
#define HTEXT(m) FORM_TEXT(HeadRecord, Head, m)
#define GFLOAT(m) FORM_FLOAT(GeneralRecord, General, m)
#define CFLOAT(m) FORM_FLOAT(CylinderRecord, Cylinder, m)
#define CINT(m) FORM_INT(CylinderRecord, Cylinder, m)
#define CFLAG(m) FORM_FLAG(CylinderRecord, Cylinder, m)
#define CTEXT(m) FORM_TEXT(CylinderRecord, Cylinder, m)
#define FFLOAT(m) FORM_FLOAT(FlangeRecord, Flange, m)
#define FINT(m) FORM_INT(FlangeRecord, Flange, m)
#define FFLAG(m) FORM_FLAG(FlangeRecord, Flange, m)
#define FTEXT(m) FORM_TEXT(FlangeRecord, Flange, m)
// Element k of an array field of the head.
#define HFLOATK(m, k) Field{HeadRecord, offsetof(Head, m) + 4 * (k), FieldType::Float, 4}
#define HFLAGK(m, k) Field{HeadRecord, offsetof(Head, m) + (k), FieldType::Flag, 1}
// Text elements are 50 bytes apart, so element 2 starts 100 bytes into the array; the float
// elements above are 4 bytes apart. If the element size of such an array changes in Head, the step
// here must change with it.
#define HTEXTK(m, k) Field{HeadRecord, offsetof(Head, m) + 50 * (k), FieldType::Text, 50}

// In the order of the items of RadioGroup17. The stored Property is the item plus one, so text 0
// belongs to Property 1. The same texts fill the second column of the list of heads.
const char* const PropertyTexts[] = {"一般容器封头", "热交换器管箱封头", "热交换器后端封头"};
// The stored Kind is the item plus one, and RadioGroup1Click switches on that number, so an item
// put in the middle would change the meaning of records stored before. Items 5 to 9 are the cones.
const char* const KindItems[] = {"半球形封头", "椭圆形封头", "碟形封头", "球冠形封头", "平盖",
                                 "两端无折边锥壳", "大端有折边锥壳", "小端有折边锥壳", "两端有折边锥壳", "偏心锥壳"};
const char* const CInsideCaption = "加强圈截面形心至壳体内壁的距离C(mm)：";
const char* const COutsideCaption = "加强圈截面形心至壳体外壁的距离C(mm)：";

// Item numbers in KindItems, each one less than the stored Kind. The tests for a cone compare with
// FirstConeItem alone, which works as long as the cones are the last items.
constexpr int HemisphereItem = 0, CapItem = 3, FlatCoverItem = 4, FirstConeItem = 5;

void Warn(const std::string& text, platform::Buttons buttons = platform::Buttons::Ok) {
    platform::ShowMessage("警告", text, platform::Icon::Warning, buttons);
}

// ---- Page tables ----

const Binding NameRows[] = {
    {"RadioGroup17", HINT(Property), Code::ItemPlusOne},
    {"ComboBox19", HTEXT(CylinderName), Code::Text},
    {"Edit98", HINT(CylinderIndex), Code::IntegerAlways},
};

// Page 1 in parts: kind; pressure (its exit rule runs next); design data; standard; material.
const Binding DataKind[] = {{"RadioGroup1", HINT(Kind), Code::ItemPlusOne}};
const Binding DataPressure[] = {{"Edit1", GFLOAT(DesignPressure), Code::NumberNonZero}};
const Binding DataDesign[] = {
    {"Edit2", GFLOAT(DesignTemperature), Code::NumberAlways},
    {"Edit3", GFLOAT(InnerDiameter), Code::NumberPositive},
    {"Edit4", HFLOAT(LiquidHeadPressure), Code::NumberPositive},
    {"Edit5", HFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit6", HFLOAT(CorrosionAllowance), Code::NumberPositive},
    {"RadioGroup2", HINT(TestKind), Code::ItemPlusOne},
    {"Edit7", HFLOAT(TestPressure), Code::NumberPositive},
};
// The user cannot change RadioGroup22, which is disabled; LoadDataPage copies the standard of the
// connected cylinder into the head before it loads this row.
const Binding DataStandard[] = {{"RadioGroup22", HINT(MaterialStandard), Code::ItemItself}};
// Used for storing alone. LoadDataPage sets RadioGroup3 itself, because a stored type 2 has to
// show as the second item too.
const Binding DataMaterialType[] = {{"RadioGroup3", HINT(MaterialType), Code::PlateOrForging}};
const Binding DataTolerance[] = {{"CheckBox1", HFLAG(NegativeToleranceGiven), Code::Checked}};
const Binding DataMaterial[] = {
    {"Edit8", HFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox1", HTEXT(MaterialName), Code::Text},
    {"Edit9", HFLOAT(AllowableStressT), Code::NumberPositive},
    {"Edit10", HFLOAT(AllowableStress20), Code::NumberPositive},
    {"Edit11", HFLOAT(YieldStrength20), Code::NumberPositive},
    {"Edit12", HFLOAT(YieldStrengthT), Code::NumberPositive},
    {"Edit13", HFLOAT(ElasticModulusT), Code::NumberPositive},
    {"Edit14", HFLOAT(EllipsoidInnerDepth), Code::NumberPositive},
    {"Edit15", HFLOAT(SphereInnerRadius), Code::NumberPositive},
    {"Edit16", HFLOAT(StraightFlangeHeight), Code::NumberPositive},
    {"Edit17", HFLOAT(KnuckleRadius), Code::NumberPositive},
    {"CheckBox2", HFLAG(HasOpening), Code::Checked},
    {"CheckBox3", HFLAG(HasExtraLoad), Code::Checked},
};

// Rows of two records: the values of the cap go to the head, while thickness, material and
// tolerance of the cylinder go to the connected cylinder. Pages 4 and 9 bind the same cylinder
// fields again, so a value typed here changes them for each head joined to that cylinder.
const Binding CapRows[] = {
    {"RadioGroup4", HINT(SphericalCapForm), Code::ItemPlusOne},
    {"Edit18", HFLOAT(ConvexSidePressure), Code::NumberNonZero},
    {"Edit19", HFLOAT(SphericalCapRadius), Code::NumberPositive},
    {"Edit20", CFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit21", HFLOAT(ConvexSideCorrosionAllowance), Code::NumberPositive},
    {"RadioGroup5", CINT(MaterialType), Code::ItemPlusOne},
    {"CheckBox4", CFLAG(NegativeToleranceGiven), Code::Checked},
    {"Edit22", CFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox2", CTEXT(MaterialName), Code::Text},
    {"Edit23", CFLOAT(AllowableStressT), Code::NumberPositive},
};

// Page 3: the head's rows, then (into the flange the stored index now names) the flange's.
const Binding CoverRows[] = {
    {"RadioGroup6", HINT(FlatCoverType), Code::ItemPlusOne},
    {"Edit24", HFLOAT(FlatCoverDc), Code::NumberPositive},
    {"Edit94", HFLOAT(FlatCoverKnuckleLength), Code::NumberPositive},
    {"CheckBox14", HFLAG(FlatCoverSlopeOk), Code::Checked},
    {"ComboBox20", HTEXT(FlangeName), Code::Text},
    {"Edit99", HINT(FlangeIndex), Code::IntegerAlways},
};
// Kept apart from CoverRows because these values belong to the paired flange. StoreHeadPage has to
// store the flange name and index first, or Records() would still give the flange paired before.
const Binding CoverFlangeRows[] = {
    {"Edit95", FFLOAT(AxialForce), Code::NumberNonZero},
    {"Edit96", FFLOAT(BendingMoment), Code::NumberNonZero},
};
const Binding CoverStraightRows[] = {{"Edit158", HFLOAT(FlatCoverStraightThickness), Code::NumberGeneral}};

const Binding CoverShellRows[] = {
    {"Edit25", CFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit26", CFLOAT(CorrosionAllowance), Code::NumberPositive},
    {"RadioGroup8", CINT(MaterialType), Code::ItemPlusOne},
    {"CheckBox5", CFLAG(NegativeToleranceGiven), Code::Checked},
    {"Edit27", CFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox3", CTEXT(MaterialName), Code::Text},
    {"Edit28", CFLOAT(AllowableStressT), Code::NumberPositive},
};

// Each row points into the paired flange, so the bolting typed for a cover is the flange's own
// data. Without a paired flange the rows have no record to read or write.
const Binding BoltGasketRows[] = {
    {"RadioGroup9", FINT(FacingForm), Code::ItemPlusOne},
    {"Edit30", FFLOAT(GasketInnerDiameter), Code::NumberPositive},
    {"Edit31", FFLOAT(GasketOuterDiameter), Code::NumberPositive},
    {"Edit85", FFLOAT(GasketContactWidth), Code::NumberPositive},
    {"Edit38", FFLOAT(GasketThickness), Code::NumberPositive},
    {"CheckBox13", FFLAG(PassPartitionPresent), Code::Checked},
    {"Edit93", FFLOAT(PartitionGrooveDepth), Code::NumberPositive},
    {"Edit87", FFLOAT(PartitionContactArea), Code::NumberPositive},
    {"Edit88", FFLOAT(PartitionThickness), Code::NumberPositive},
    {"ComboBox4", FTEXT(GasketMaterial), Code::Text},
    {"Edit32", FFLOAT(GasketFactorM), Code::NumberNonNegative},
    {"Edit33", FFLOAT(GasketSeatingStress), Code::NumberNonNegative},
    {"Edit86", FFLOAT(GasketModulus), Code::NumberNonNegative},
    {"Edit29", FFLOAT(BoltCircleDiameter), Code::NumberPositive},
    {"ComboBox5", FTEXT(BoltSize), Code::Text},
    {"Edit34", FFLOAT(BoltRootDiameter), Code::NumberPositive},
    {"Edit35", FINT(BoltCount), Code::IntegerPositive},
    {"Edit89", FFLOAT(BoltDesignTemperature), Code::NumberAlways},
    {"ComboBox6", FTEXT(BoltMaterialName), Code::Text},
    {"Edit37", FFLOAT(BoltAllowableStressDesign), Code::NumberPositive},
    {"Edit36", FFLOAT(BoltAllowableStressRoom), Code::NumberPositive},
};

// The same four flange fields as Edit30, Edit31, Edit85 and Edit38 of page 5, so the page stored
// last decides their values.
const Binding SeatShapeRows[] = {
    {"Edit39", FFLOAT(GasketInnerDiameter), Code::NumberPositive},
    {"Edit40", FFLOAT(GasketOuterDiameter), Code::NumberPositive},
    {"Edit41", FFLOAT(GasketContactWidth), Code::NumberPositive},
    {"Edit42", FFLOAT(GasketThickness), Code::NumberPositive},
};

const Binding RibbedRows[] = {
    {"Edit43", HFLOAT(RibRingOuterDiameter), Code::NumberPositive},
    {"Edit44", HINT(RibCount), Code::IntegerPositive},
    {"Edit45", HFLOAT(RibThickness), Code::NumberPositive},
    {"Edit46", HFLOAT(RibHeight), Code::NumberPositive},
    {"ComboBox7", HTEXT(RibMaterialName), Code::Text},
    {"Edit47", HFLOAT(RibAllowableStressT), Code::NumberPositive},
    {"Edit156", HFLOAT(CentralRingThickness), Code::NumberPositive},
    {"Edit157", HFLOAT(CentralRingHeight), Code::IntegerPositive},  // the integer part, in a float
};

// Page 9: the large-end cylinder (the connected one), its lookup, then the small-end cylinder.
const Binding ConeLargeRows[] = {
    {"Edit48", HFLOAT(ConeHalfAngle), Code::NumberPositive},
    {"Edit49", HFLOAT(ConeHalfAngle2), Code::NumberPositive},
    {"Edit50", HFLOAT(SmallEndCylinderInnerDiameter), Code::NumberPositive},
    {"Edit55", HFLOAT(ConeLargeEndKnuckleRadius), Code::NumberPositive},
    {"Edit51", CFLOAT(NominalThickness), Code::NumberPositive},
    {"Edit52", CFLOAT(CorrosionAllowance), Code::NumberPositive},
    {"Edit153", HFLOAT(ConeLargeEndStraightHeight), Code::NumberPositive},
    {"RadioGroup10", CINT(MaterialType), Code::ItemPlusOne},
    {"CheckBox6", CFLAG(NegativeToleranceGiven), Code::Checked},
    {"Edit53", CFLOAT(NegativeTolerance), Code::NumberPositive},
    {"ComboBox8", CTEXT(MaterialName), Code::Text},
    {"Edit54", CFLOAT(AllowableStressT), Code::NumberPositive},
};
// The small-end cylinder has no record of its own. Its thickness, material and tolerance are kept
// in the head, whereas the large end uses the connected cylinder.
const Binding ConeSmallRows[] = {
    {"Edit56", HFLOAT(ConeSmallEndKnuckleRadius), Code::NumberPositive},
    {"Edit57", HFLOAT(SmallEndCylinderNominalThickness), Code::NumberPositive},
    {"Edit58", HFLOAT(SmallEndCylinderCorrosionAllowance), Code::NumberPositive},
    {"Edit154", HFLOAT(ConeSmallEndKnuckleHeight), Code::NumberPositive},
    {"RadioGroup11", HINT(SmallEndCylinderMaterialType), Code::ItemPlusOne},
    {"CheckBox7", HFLAG(SmallEndCylinderNegativeToleranceGiven), Code::Checked},
    {"Edit59", HFLOAT(SmallEndCylinderNegativeTolerance), Code::NumberPositive},
    {"ComboBox9", HTEXT(SmallEndCylinderMaterialName), Code::Text},
    {"Edit60", HFLOAT(SmallEndCylinderAllowableStressT), Code::NumberPositive},
};
// The cone-end axial forces are shown when not 0: a compression comes back with its sign.
const Binding ConeForceRows[] = {
    {"Edit61", HFLOAT(LargeEndAxialForce), Code::NumberNonZero},
    {"Edit62", HFLOAT(SmallEndAxialForce), Code::NumberNonZero},
};

// Loading CheckBox8 and CheckBox9 runs their click rules when a state changes, and these open or
// close the end-ring pages. RadioGroup12 likewise sets the caption of the distance C on the ring
// pages.
const Binding ExternalConeRows[] = {
    {"CheckBox11", HFLAG(LargeEndSupportLine), Code::Checked},
    {"CheckBox12", HFLAG(SmallEndSupportLine), Code::Checked},
    {"Edit63", HFLOAT(LargeEndCylinderCalcLength), Code::NumberPositive},
    {"Edit64", HFLOAT(SmallEndCylinderCalcLength), Code::NumberPositive},
    {"CheckBox8", HFLAG(LargeEndRingInRange), Code::Checked},
    {"CheckBox9", HFLAG(SmallEndRingInRange), Code::Checked},
    {"RadioGroup12", HINT(RingPosition), Code::ItemPlusOne},
};

// Forces and moments carry a sign, tension being positive and compression negative, so these rows
// must let negative numbers through in both directions.
const Binding CombinedLoadRows[] = {
    {"Edit80", HFLOAT(AxialForce), Code::NumberNonZero},
    {"Edit81", HFLOAT(BendingMoment), Code::NumberNonZero},
    {"Edit82", HFLOAT(StressPointAngle), Code::NumberNonZero},
    {"Edit83", HFLOAT(SphereSectionAngle), Code::NumberNonZero},
    {"Edit84", HFLOAT(LoadCombinationFactor), Code::NumberNonZero},
    {"Edit90", HFLOAT(Ku), Code::NumberNonZero},
    {"Edit91", HFLOAT(UnsupportedLength), Code::NumberNonZero},
    {"Edit92", HFLOAT(Cm), Code::NumberNonZero},
};

}  // namespace

// ---- Rings and segments ----

// The controls and fields of one ring page.
struct HeadForm::RingControls {
    // The names are string literals, so the pointers stay valid for the life of the program. axial
    // is null for the end rings, which have no position along the cone, and has to be tested
    // before use.
    int page;
    const char *materialType, *material, *yield, *type, *size, *area, *inertia, *d, *c, *cLabel, *axial, *picture;
    const char* lookup;  // the material list's click handler
    int coneRing;        // 0..2 on the cone, -1 an end ring
    std::vector<Binding> head, section, position;  // name and yield; type to C; axial position
    std::size_t materialTypeOffset;
};

namespace {

HeadForm::RingControls EndRing(int page, bool large) {
    HeadForm::RingControls r;
    r.page = page;
    r.coneRing = -1;
    if (large) {
        // Members are assigned by position, so the order here must follow the declaration of
        // RingControls. The three empty braces are the row tables, filled just below, and the last
        // value is the byte offset of the ring's material type in Head.
        r = {page, "RadioGroup14", "ComboBox10", "Edit65", "ComboBox11", "ComboBox12", "Edit66", "Edit67", "Edit68",
             "Edit69", "Label82", nullptr, "Image", "ComboBox10Click", -1, {}, {}, {}, offsetof(Head, LargeEndRingMaterialType)};
        r.head = {{"ComboBox10", HTEXT(LargeEndRingMaterialName), Code::Text},
                  {"Edit65", HFLOAT(LargeEndRingYieldStrengthT), Code::NumberPositive}};
        // LoadRingPage takes row 0 as the section type and row 1 as the section size and loads the
        // rest from row 2 on, so these two must stay first and in this order.
        r.section = {{"ComboBox11", HTEXT(LargeEndRingSectionType), Code::Text},
                     {"ComboBox12", HTEXT(LargeEndRingSectionSize), Code::Text},
                     {"Edit66", HFLOAT(LargeEndRingArea), Code::NumberPositive},
                     {"Edit67", HFLOAT(LargeEndRingInertia), Code::NumberPositive},
                     {"Edit68", HFLOAT(LargeEndRingD), Code::NumberPositive},
                     {"Edit69", HFLOAT(LargeEndRingC), Code::NumberPositive}};
    } else {
        r = {page, "RadioGroup15", "ComboBox13", "Edit70", "ComboBox14", "ComboBox15", "Edit71", "Edit72", "Edit73",
             "Edit74", "Label89", nullptr, "Image1", "ComboBox13Click", -1, {}, {}, {}, offsetof(Head, SmallEndRingMaterialType)};
        r.head = {{"ComboBox13", HTEXT(SmallEndRingMaterialName), Code::Text},
                  {"Edit70", HFLOAT(SmallEndRingYieldStrengthT), Code::NumberPositive}};
        r.section = {{"ComboBox14", HTEXT(SmallEndRingSectionType), Code::Text},
                     {"ComboBox15", HTEXT(SmallEndRingSectionSize), Code::Text},
                     {"Edit71", HFLOAT(SmallEndRingArea), Code::NumberPositive},
                     {"Edit72", HFLOAT(SmallEndRingInertia), Code::NumberPositive},
                     {"Edit73", HFLOAT(SmallEndRingD), Code::NumberPositive},
                     {"Edit74", HFLOAT(SmallEndRingC), Code::NumberPositive}};
    }
    return r;
}

// Ring k of the three on the cone, counted from 0. The names come from row k of the table, and the
// record fields are array elements: for k = 1 the material type lies 4 bytes behind that of the
// first ring and the material name 50 bytes behind.
HeadForm::RingControls ConeRing(int k) {
    static const char* const names[3][14] = {
        {"RadioGroup16", "ComboBox16", "Edit75", "ComboBox17", "ComboBox18", "Edit76", "Edit77", "Edit78", "Edit79",
         "Label98", "Edit101", "Image2", "ComboBox16Click", nullptr},
        {"RadioGroup18", "ComboBox21", "Edit102", "ComboBox22", "ComboBox23", "Edit103", "Edit104", "Edit105",
         "Edit106", "Label141", "Edit107", "Image3", "ComboBox21Click", nullptr},
        {"RadioGroup19", "ComboBox24", "Edit108", "ComboBox25", "ComboBox26", "Edit109", "Edit110", "Edit111",
         "Edit112", "Label151", "Edit113", "Image6", "ComboBox24Click", nullptr},
    };
    const char* const* n = names[k];
    HeadForm::RingControls r{ConeRing1Page + k, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11],
                             n[12], k, {}, {}, {}, offsetof(Head, ConeRingMaterialType) + 4 * k};
    r.head = {{n[1], HTEXTK(ConeRingMaterialName, k), Code::Text},
              {n[2], HFLOATK(ConeRingYieldStrengthT, k), Code::NumberPositive}};
    r.section = {{n[3], HTEXTK(ConeRingSectionType, k), Code::Text},
                 {n[4], HTEXTK(ConeRingSectionSize, k), Code::Text},
                 {n[5], HFLOATK(ConeRingArea, k), Code::NumberPositive},
                 {n[6], HFLOATK(ConeRingInertia, k), Code::NumberPositive},
                 {n[7], HFLOATK(ConeRingD, k), Code::NumberPositive},
                 {n[8], HFLOATK(ConeRingC, k), Code::NumberPositive}};
    // The end rings leave this table empty. LoadRingPage and StoreRingPage then pass a count of
    // zero rows and need no test for the kind of ring.
    r.position = {{n[10], HFLOATK(ConeRingAxialPosition, k), Code::NumberPositive}};
    return r;
}

// Built at the first call and unchanged afterwards, so the pointers that Wire captures in its
// rules stay valid. The order is that of the pages, which RingOfPage and RingPageShow count on:
// the two end rings, then the three cone rings.
const std::vector<HeadForm::RingControls>& Rings() {
    static const std::vector<HeadForm::RingControls> rings = {EndRing(LargeEndRingPage, true),
                                                             EndRing(SmallEndRingPage, false), ConeRing(0),
                                                             ConeRing(1), ConeRing(2)};
    return rings;
}

// The page must be one of the five ring pages, as the index is not checked. With LargeEndRingPage
// at 11, page 13 gives index 2, the first cone ring.
const HeadForm::RingControls& RingOfPage(int page) { return Rings()[page - LargeEndRingPage]; }

}  // namespace

// The controls of one cone segment (page 8).
struct HeadForm::SegmentControls {
    // The same set of controls exists four times, one column of page 8 for each segment.
    // Segments() gives it by segment number, counted from 0.
    const char *group, *liquid, *nominal, *plate, *forging, *toleranceBox, *tolerance, *material;
    const char* values[5];  // allowable stress T, 20 °C, yield 20 °C, yield T, modulus T
    const char *poisson, *axial, *lookup;
    std::vector<Binding> before, after;  // rows before the material type, rows after the box
};

namespace {

// Segment s counts from 0. The last two columns of the table are the Poisson ratio and the axial
// length, in that order. The record fields are array elements, so the material name of segment 3
// starts 150 bytes into ConeSegmentMaterialName.
HeadForm::SegmentControls Segment(int s) {
    static const char* const names[4][15] = {
        {"GroupBox2", "Edit145", "Edit100", "RadioButton8", "RadioButton9", "CheckBox15", "Edit114", "ComboBox27",
         "Edit115", "Edit116", "Edit117", "Edit118", "Edit119", "Edit149", "Edit141"},
        {"GroupBox3", "Edit146", "Edit120", "RadioButton10", "RadioButton11", "CheckBox16", "Edit121", "ComboBox28",
         "Edit122", "Edit123", "Edit124", "Edit125", "Edit126", "Edit150", "Edit142"},
        {"GroupBox4", "Edit147", "Edit127", "RadioButton12", "RadioButton13", "CheckBox17", "Edit128", "ComboBox29",
         "Edit129", "Edit130", "Edit131", "Edit132", "Edit133", "Edit151", "Edit143"},
        {"GroupBox5", "Edit148", "Edit134", "RadioButton14", "RadioButton15", "CheckBox18", "Edit135", "ComboBox30",
         "Edit136", "Edit137", "Edit138", "Edit139", "Edit140", "Edit152", "Edit144"},
    };
    static const char* const lookups[4] = {"ComboBox27Click", "ComboBox28Click", "ComboBox29Click", "ComboBox30Click"};
    const char* const* n = names[s];
    HeadForm::SegmentControls g{n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], {n[8], n[9], n[10], n[11], n[12]},
                                n[13], n[14], lookups[s], {}, {}};
    // Material type and tolerance box are in neither table: two option buttons stand for one
    // number. LoadSegmentPage and StoreSegmentPage handle both by hand between these rows and the
    // ones of after.
    g.before = {{n[1], HFLOATK(ConeSegmentLiquidHeadPressure, s), Code::NumberPositive},
                {n[2], HFLOATK(ConeSegmentNominalThickness, s), Code::NumberPositive}};
    g.after = {{n[6], HFLOATK(ConeSegmentNegativeTolerance, s), Code::NumberPositive},
               {n[7], HTEXTK(ConeSegmentMaterialName, s), Code::Text},
               {n[8], HFLOATK(ConeSegmentAllowableStressT, s), Code::NumberPositive},
               {n[9], HFLOATK(ConeSegmentAllowableStress20, s), Code::NumberPositive},
               {n[10], HFLOATK(ConeSegmentYieldStrength20, s), Code::NumberPositive},
               {n[11], HFLOATK(ConeSegmentYieldStrengthT, s), Code::NumberPositive},
               {n[12], HFLOATK(ConeSegmentElasticModulusT, s), Code::NumberPositive},
               {n[14], HFLOATK(ConeSegmentAxialLength, s), Code::NumberPositive},
               {n[13], HFLOATK(ConeSegmentPoissonRatio, s), Code::NumberPositive}};
    return g;
}

const std::vector<HeadForm::SegmentControls>& Segments() {
    static const std::vector<HeadForm::SegmentControls> segments = {Segment(0), Segment(1), Segment(2), Segment(3)};
    return segments;
}

}  // namespace

// ---- Building ----

HeadForm::HeadForm(DataPackage& package, const Services& services)
    : package_(package), services_(services), form_("TForm2") {
    // The order counts. Build sets its first values while no rule is attached, Wire then attaches
    // the rules, the reset and FormCreate bring the form to its empty state, and KeepFreshState
    // records that state for ShowFreshHead to return to whenever another head comes up.
    form_.caption = "封头";
    Build();
    Wire();
    ResetHeadControls();
    FormCreate();
    form_.KeepFreshState();
}

// The name comes without folder and ending: cover3 becomes pictures/cover3.jpg below the data
// path.
std::string HeadForm::PictureFile(const std::string& name) const {
    return services_.data.Path("pictures/" + name + ".jpg");
}

// Index 3 gives pictures/section3.jpg. A name is built for a negative index too, so the caller has
// to deal with -1, which stands for no picture.
std::string HeadForm::ImageListFile(int index) const {
    return services_.data.Path("pictures/section" + std::to_string(index) + ".jpg");
}

void HeadForm::Build() {
    formmodel::Form& f = form_;
    // A page gets its index from its place in this table, and both the page constants and the
    // literal page numbers below rely on that order. A page put in between would shift the ones
    // that follow.
    const char* const sheets[HeadPageCount][2] = {
        {"TabSheet14", "封头名称及属性"}, {"TabSheet1", "封头数据"},        {"TabSheet2", "球冠形封头数据"},
        {"TabSheet3", "平盖结构选择"},     {"TabSheet4", "平盖筒体数据"},    {"TabSheet5", "平盖螺栓及垫片数据"},
        {"TabSheet6", "垫片接触面数据"},   {"TabSheet7", "加筋的圆形平盖数据"}, {"TabSheet17", "锥壳分段数据"},
        {"TabSheet8", "锥壳基本数据"},     {"TabSheet9", "外压锥壳数据"},    {"TabSheet10", "大端加强圈数据"},
        {"TabSheet11", "小端加强圈数据"},  {"TabSheet12", "锥壳上加强圈<1>数据"}, {"TabSheet15", "锥壳上加强圈<2>数据"},
        {"TabSheet16", "锥壳上加强圈<3>数据"}, {"TabSheet13", "组合载荷数据"},
    };
    for (const auto& s : sheets) f.AddPage(s[0], s[1]);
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
    const std::vector<std::string> plateForging = {"板材", "锻件"};
    const std::vector<std::string> threeTypes = {"板材", "管材", "锻件"};

    // Page 0.
    row(0, "", "封头名称：", "Edit97");
    group(0, "RadioGroup17", "封头属性：", {PropertyTexts[0], PropertyTexts[1], PropertyTexts[2]});
    row(0, "", "与封头相连圆筒：", "ComboBox19", Kind::ComboBox);
    row(0, "Label125", "此圆筒序号：", "Edit98");
    f.Add("Label122", Kind::Label, 0, "封头名称          封头属性");
    f.Add("ListBox1", Kind::ListView, 0).columns = 2;
    f.Add("Button1", Kind::Button, 0, "增加");
    f.Add("Button2", Kind::Button, 0, "删除").sameRow = true;
    note(0, "Label124", "注：在输入封头参数前，请先选择与封头相连的圆筒。");
    note(0, "Label169", "若下拉框中无圆筒名称，则需先进行圆筒数据的输入。");

    // Page 1.
    row(1, "", "封头名称及属性：", "Edit155").readOnly = true;
    group(1, "RadioGroup1", "封头类型：", std::vector<std::string>(std::begin(KindItems), std::end(KindItems)), 2);
    row(1, "Label1", "设计压力（MPa）：", "Edit1");
    row(1, "Label2", "设计温度（℃）：", "Edit2");
    row(1, "Label3", "        封头内直径（mm）：", "Edit3");
    row(1, "Label4", "液柱静压力（MPa）：", "Edit4");
    row(1, "Label5", "名义厚度（mm）：", "Edit5");
    row(1, "Label6", "腐蚀裕量（mm）：", "Edit6");
    group(1, "RadioGroup2", "耐压试验类型：", {"液压", "气压", "气液组合"}, 3);
    row(1, "Label7", "试验压力（MPa）：", "Edit7");
    group(1, "RadioGroup22", "材料标准", {"GB/T 4732.2-2024", "GB/T 150.2-2024"}, 2).SetEnabled(false);
    group(1, "RadioGroup3", "材料类型：", plateForging, 2);
    f.Add("CheckBox1", Kind::CheckBox, 1, "厚度负偏差为用户输入");
    row(1, "Label8", "负偏差（mm）：", "Edit8");
    row(1, "Label9", "材料名称：", "ComboBox1", Kind::ComboBox);
    row(1, "Label10", "设计温度下许用应力（MPa）：", "Edit9");
    row(1, "Label11", "常温下许用应力（MPa）：", "Edit10");
    row(1, "Label12", "常温下屈服强度（MPa）：", "Edit11");
    row(1, "Label13", "设计温度下屈服强度（MPa）：", "Edit12");
    row(1, "Label14", "设计温度下弹性模量（MPa）：", "Edit13");
    row(1, "Label15", "封头内曲面深度hi（mm）：", "Edit14");
    row(1, "Label16", "球面部分内半径Ri（mm）：", "Edit15");
    row(1, "Label17", "封头直边高度（mm）：", "Edit16");
    row(1, "Label18", "过渡环壳内半径r（mm）：", "Edit17");
    f.Add("CheckBox2", Kind::CheckBox, 1, "封头上有开孔");
    f.Add("CheckBox3", Kind::CheckBox, 1, "承受附加载荷");

    // Page 2.
    group(2, "RadioGroup4", "结构形式：", {"端封头", "中间封头"}, 2);
    row(2, "Label19", "封头凸面侧压力（MPa）：", "Edit18");
    row(2, "", "球面半径（mm）：", "Edit19");
    row(2, "", "圆筒名义厚度（mm）：", "Edit20");
    row(2, "Label22", "凸面侧腐蚀裕量（mm）：", "Edit21");
    group(2, "RadioGroup5", "圆筒材料类型：", threeTypes, 3);
    f.Add("CheckBox4", Kind::CheckBox, 2, "圆筒材料厚度负偏差为用户输入");
    row(2, "Label24", "负偏差（mm）：", "Edit22");
    row(2, "", "圆筒材料名称：", "ComboBox2", Kind::ComboBox);
    row(2, "", "设计温度下许用应力（MPa）：", "Edit23");
    f.Add("Image25", Kind::Image, 2);

    // Page 3.
    std::vector<std::string> coverTypes;
    // The item text is built from the type number: 4 gives 序号4(自紧式), 6 stays 序号6 and 14 gets the
    // ribbed note. RadioGroup6Click works with the item plus one, which is the same number.
    for (int t = 1; t <= 14; ++t) {
        std::string item = "序号" + std::to_string(t);
        if (t <= 2) item += "(螺栓连接)";
        else if (t <= 5) item += "(自紧式)";
        else if (t == 14) item += "(加筋圆形平盖)";
        coverTypes.push_back(item);
    }
    group(3, "RadioGroup6", "平盖类型及序号：", coverTypes, 2);
    row(3, "Label26", "计算直径Dc（mm）：", "Edit24");
    row(3, "Label113", "折边长度L（mm）：", "Edit94");
    f.Add("CheckBox14", Kind::CheckBox, 3, "斜度不小于1:3");
    row(3, "Label126", "与螺栓连接平盖配对的法兰：", "ComboBox20", Kind::ComboBox);
    row(3, "Label127", "法兰序号：", "Edit99");
    row(3, "Label114", "外部附加轴向拉力（N）：", "Edit95");
    row(3, "Label115", "外部附加弯矩（N.mm）：", "Edit96");
    note(3, "Label128", "注：在输入平盖螺栓垫片参数前，请先选择与平盖配对的法兰。");
    row(3, "Label170", "平盖直边段名义厚度δf（mm）：", "Edit158");
    // One drawing for each of the types 1 to 13, its control numbered 6 plus the type. Type 14 has
    // its drawing on page 7.
    for (int t = 1; t <= 13; ++t) f.Add("Image" + std::to_string(6 + t), Kind::Image, 3);  // Image7 .. Image19

    // Page 4.
    row(4, "", "圆筒名义厚度（mm）：", "Edit25");
    row(4, "", "圆筒腐蚀裕量（mm）：", "Edit26");
    group(4, "RadioGroup8", "圆筒材料类型：", threeTypes, 3);
    f.Add("CheckBox5", Kind::CheckBox, 4, "圆筒材料厚度负偏差为用户输入");
    row(4, "Label29", "负偏差（mm）：", "Edit27");
    row(4, "", "圆筒材料名称：", "ComboBox3", Kind::ComboBox);
    row(4, "", "设计温度下许用应力（MPa）：", "Edit28");

    // Page 5.
    group(5, "RadioGroup9", "密封面形式：", {"平面", "凹凸面", "榫槽面", "其他"}, 4);
    row(5, "Label33", "垫片与密封面接触内径D1（mm）：", "Edit30");
    row(5, "Label34", "垫片与密封面接触外径D2（mm）：", "Edit31");
    row(5, "Label103", "接触面宽度（mm）：", "Edit85");
    row(5, "Label44", "垫片厚度（mm）：", "Edit38");
    f.Add("CheckBox13", Kind::CheckBox, 5, "管箱中有分程隔板");
    row(5, "Label112", "分程隔板槽深（mm）：", "Edit93");
    row(5, "Label105", "接触处分程隔板面积（mm^2）：", "Edit87");
    row(5, "Label106", "接触处分程隔板厚度（mm）：", "Edit88");
    row(5, "", "垫片材料：", "ComboBox4", Kind::ComboBox);
    row(5, "", "垫片系数m：", "Edit32");
    row(5, "", "垫片比压力y（MPa）：", "Edit33");
    row(5, "", "垫片回弹模量（MPa）：", "Edit86");
    note(5, "LblNoteEdit86", "（*仅供参考）");
    row(5, "", "螺栓圆直径Db（mm）：", "Edit29");
    row(5, "", "螺栓公称直径（mm）：", "ComboBox5", Kind::ComboBox);
    row(5, "", "螺栓小径（或无螺纹部分最小直径）（mm）：", "Edit34");
    row(5, "", "螺栓数量：", "Edit35");
    row(5, "", "螺栓设计温度（℃）：", "Edit89");
    row(5, "", "螺栓材料名称：", "ComboBox6", Kind::ComboBox);
    row(5, "", "螺栓材料在设计温度下的许用应力（MPa）：", "Edit37");
    row(5, "", "螺栓材料常温下的许用应力（MPa）：", "Edit36");
    f.Add("Image26", Kind::Image, 5);

    // Page 6.
    f.Add("LblRadioButton1", Kind::Label, 6, "压紧面形状(序号)：");
    // The seven buttons share one group, so checking one unchecks the others. Button 5 starts a
    // new row, which gives one row of 1 to 4 and one of 5 to 7.
    for (int k = 1; k <= 7; ++k) {
        Control& b = f.Add("RadioButton" + std::to_string(k), Kind::RadioButton, 6, std::to_string(k));
        b.group = "seat";
        b.sameRow = k > 1 && k != 5;
    }
    row(6, "Label46", "垫片与密封面接触内径D1(mm)：", "Edit39");
    row(6, "Label47", "垫片与密封面接触外径D2(mm)：", "Edit40");
    row(6, "Label48", "接触面宽度 ω （mm）：", "Edit41");
    row(6, "Label49", "垫片厚度（mm）：", "Edit42");
    f.Add("Image5", Kind::Image, 6);

    // Page 7.
    row(7, "", "加筋圆环外直径（mm）：", "Edit43");
    row(7, "", "筋板数量：", "Edit44");
    row(7, "", "矩形筋板厚度（mm）：", "Edit45");
    row(7, "", "矩形筋板高度（mm）：", "Edit46");
    row(7, "", "筋板材料名称：", "ComboBox7", Kind::ComboBox);
    row(7, "", "筋板材料设计温度下许用应力（MPa）：", "Edit47");
    row(7, "", "中心圆环厚度（mm）：", "Edit156");
    row(7, "", "中心圆环高度（mm）：", "Edit157");
    f.Add("Image4", Kind::Image, 7);

    // Page 8: the whole cone's choices, then four segment columns beside the row captions.
    {
        Control& count = group(8, "RadioGroup21", "内压锥壳分段数：", {"1段", "2段", "3段", "4段"}, 4);
        // No click rule is attached yet, so this choice starts nothing, and the reset in the
        // constructor clears it again.
        count.SetItemIndex(0);
        f.Add("CheckBox10", Kind::CheckBox, 8, "锥壳上设置加强圈");
        group(8, "RadioGroup20", "锥壳上加强圈数量：", {"1个", "2个", "3个"}, 3);
        const char* const captions[] = {"", "液柱静压力（MPa）：", "名义厚度（mm）：", "材料类型：",
                                        "厚度负偏差为用户输入：", "负偏差（mm）：", "材料名称：",
                                        "设计温度下许用应力（MPa）：", "常温下许用应力（MPa）：", "常温下屈服强度（MPa）：",
                                        "设计温度下屈服强度（MPa）：", "设计温度下弹性模量（MPa）：", "材料泊松比：",
                                        "该段锥壳轴向长度（mm）："};
        // Fourteen names in the order of the fourteen captions. The segment columns below add
        // their controls in the same order, the two option buttons sharing a row, so a field added
        // in one place has to be added in the other two as well to keep the rows level.
        const char* const names[] = {"LblSegmentHead", "LblSegmentLiquid", "LblSegmentNominal", "LblSegmentType",
                                     "LblSegmentBox", "Label153", "LblSegmentMaterial", "LblSegmentStressT",
                                     "LblSegmentStress20", "LblSegmentYield20", "LblSegmentYieldT", "LblSegmentModulus",
                                     "LblSegmentPoisson", "Label161"};
        for (int k = 0; k < 14; ++k) f.Add(names[k], Kind::Label, 8, captions[k]).column = 0;
        for (int s = 0; s < 4; ++s) {
            const SegmentControls& g = Segments()[s];
            auto add = [&](const char* name, Kind kind, const std::string& caption = std::string()) -> Control& {
                Control& c = f.Add(name, kind, 8, caption);
                // Column 0 holds the row captions, so segment s stands in column s + 1.
                c.column = s + 1;
                return c;
            };
            add(g.group, Kind::GroupBox, "第" + std::to_string(s + 1) + "段锥壳：");
            add(g.liquid, Kind::Edit);
            add(g.nominal, Kind::Edit);
            // The group is named after the segment's own box, so the choice made in one segment
            // does not uncheck the buttons of another.
            add(g.plate, Kind::RadioButton, "板材").group = g.group;
            Control& forging = add(g.forging, Kind::RadioButton, "锻件");
            forging.group = g.group;
            forging.sameRow = true;
            add(g.toleranceBox, Kind::CheckBox);
            add(g.tolerance, Kind::Edit);
            add(g.material, Kind::ComboBox);
            for (const char* v : g.values) add(v, Kind::Edit);
            add(g.poisson, Kind::Edit);
            add(g.axial, Kind::Edit);
        }
    }

    // Page 9.
    row(9, "Label56", "半锥角（°）：", "Edit48");
    row(9, "Label57", "半锥角2（°）：", "Edit49");
    row(9, "", "锥壳小端圆筒内直径（mm）：", "Edit50");
    row(9, "Label64", "锥壳大端折边过渡区的内半径（mm）：", "Edit55");
    row(9, "", "锥壳大端圆筒名义厚度（mm）：", "Edit51");
    row(9, "", "锥壳大端圆筒腐蚀裕量（mm）：", "Edit52");
    row(9, "Label164", "锥壳大端直边高度（mm）：", "Edit153");
    group(9, "RadioGroup10", "锥壳大端圆筒材料类型：", threeTypes, 3);
    f.Add("CheckBox6", Kind::CheckBox, 9, "锥壳大端圆筒厚度负偏差为用户输入");
    row(9, "Label61", "负偏差（mm）：", "Edit53");
    row(9, "", "锥壳大端圆筒材料名称：", "ComboBox8", Kind::ComboBox);
    row(9, "", "设计温度下许用应力（MPa）：", "Edit54");
    row(9, "Label65", "锥壳小端折边过渡区的外半径（mm）：", "Edit56");
    row(9, "", "锥壳小端圆筒名义厚度（mm）：", "Edit57");
    row(9, "", "锥壳小端圆筒腐蚀裕量（mm）：", "Edit58");
    row(9, "Label165", "锥壳小端折边高度（mm）：", "Edit154");
    group(9, "RadioGroup11", "锥壳小端圆筒材料类型：", threeTypes, 3);
    f.Add("CheckBox7", Kind::CheckBox, 9, "锥壳小端圆筒厚度负偏差为用户输入");
    row(9, "Label68", "负偏差（mm）：", "Edit59");
    row(9, "", "锥壳小端圆筒材料名称：", "ComboBox9", Kind::ComboBox);
    row(9, "LblEdit60", "设计温度下许用应力（MPa）：", "Edit60");
    row(9, "Label71", "锥壳大端轴向力（N）：", "Edit61");
    row(9, "Label72", "锥壳小端轴向力（N）：", "Edit62");
    for (int k = 0; k < 5; ++k) f.Add("Image" + std::to_string(20 + k), Kind::Image, 9);  // Image20 .. Image24

    // Page 10.
    f.Add("CheckBox11", Kind::CheckBox, 10, "锥壳大端与圆筒连接处作为支撑线");
    f.Add("CheckBox12", Kind::CheckBox, 10, "锥壳小端与圆筒连接处作为支撑线");
    row(10, "", "锥壳大端圆筒计算长度（mm）：", "Edit63");
    row(10, "", "锥壳小端圆筒计算长度（mm）：", "Edit64");
    f.Add("CheckBox8", Kind::CheckBox, 10, "锥壳大端与圆筒连接处有效加强范围内设置加强圈");
    f.Add("CheckBox9", Kind::CheckBox, 10, "锥壳小端与圆筒连接处有效加强范围内设置加强圈");
    group(10, "RadioGroup12", "加强圈位置：", {"内部", "外部"}, 2);

    // Pages 11 to 15: the rings.
    for (const RingControls& r : Rings()) {
        const int p = r.page;
        note(p, "LblNote" + std::string(r.size), "注：加强圈型钢规格为腐蚀后的规格");
        group(p, r.materialType, "加强圈材料类型：", plateForging, 2);
        row(p, "", "加强圈材料名称：", r.material, Kind::ComboBox);
        row(p, "", "加强圈材料设计温度下的屈服强度（MPa）：", r.yield);
        row(p, "", "加强圈型钢类型：", r.type, Kind::ComboBox);
        row(p, "", "加强圈型钢规格：", r.size, Kind::ComboBox);
        row(p, "", "加强圈截面积（mm^2）：", r.area);
        row(p, "", "加强圈截面惯性矩（mm^4）：", r.inertia);
        row(p, "", "加强圈截面形心至顶端的距离D（mm）：", r.d);
        row(p, r.cLabel, "加强圈截面形心至壳体外壁的距离C（mm）：", r.c);
        // A cone ring needs its place along the cone; an end ring sits at the joint with the
        // cylinder and has no such field.
        if (r.axial) row(p, "", "加强圈中心距锥壳大端的轴向距离（mm）：", r.axial);
        f.Add(r.picture, Kind::Image, p);
    }

    // Page 16.
    row(16, "", "附加轴向力（N）：", "Edit80");
    note(16, "LblNoteEdit80", "注：拉为“+”、压为“-”");
    row(16, "", "附加弯矩（N.mm）：", "Edit81");
    row(16, "", "截面上定位计算点的角度θ（°）：", "Edit82");
    row(16, "Label200", "球壳上定位周向截面的角度φ（°）：", "Edit83");
    row(16, "", "组合载荷系数K：", "Edit84");
    note(16, "LblNoteEdit84", "注：当组合载荷中考虑地震或风载荷时，可输入1.2");
    row(16, "Label108", "轴压系数：", "Edit90");
    row(16, "Label109", "当量圆筒体在经受压杆失稳时的横向无支撑长度（mm）：", "Edit91");
    row(16, "Label110", "系数Cm：", "Edit92");
    f.Add("Image27", Kind::Image, 16);
    f.Add("Image28", Kind::Image, 16);

    // Pictures.
    f["Image25"].SetPicture(PictureFile("head-cap"));
    f["Image26"].SetPicture(PictureFile("cover-bolting"));
    f["Image5"].SetPicture(PictureFile("seat-shapes"));
    f["Image4"].SetPicture(PictureFile("cover-ribbed"));
    f["Image27"].SetPicture(PictureFile("head-loads"));
    f["Image28"].SetPicture(PictureFile("hemisphere-loads"));
    for (int t = 1; t <= 13; ++t) f["Image" + std::to_string(6 + t)].SetPicture(PictureFile("cover" + std::to_string(t)));
    // The file number is the stored Kind: Image20 shows cone6, the drawing for Kind 6, and Image24
    // shows cone10.
    for (int k = 0; k < 5; ++k) f["Image" + std::to_string(20 + k)].SetPicture(PictureFile("cone" + std::to_string(6 + k)));

    // State at creation: only page 0's tab; the hidden controls of the form resource.
    SetTabs(HeadDataPage, CombinedLoadPage, false);
    // These fields belong to unchecked boxes or missing choices and have to be hidden here, since
    // a rule runs only on a change and an unchecked box would not hide them by itself. The index
    // fields Edit98 and Edit99 stay hidden for good and just carry the slot number of the chosen
    // name.
    for (const char* n : {"Label125", "Edit98", "Label127", "Edit99", "Label8", "Edit8", "Label24", "Edit22", "Label29",
                          "Edit27", "Label61", "Edit53", "Label68", "Edit59", "CheckBox8", "CheckBox9", "RadioGroup12",
                          "RadioGroup20", "Label112", "Edit93", "Label105", "Edit87", "Label106", "Edit88", "Label153",
                          "Image28"})
        f[n].SetVisible(false);
    // A ring is stored as plate in every case, so this choice stays out of sight, though the reset
    // and LoadRingPage still set it to its first item.
    for (const RingControls& r : Rings()) f[r.materialType].SetVisible(false);
    for (const SegmentControls& g : Segments()) f[g.tolerance].SetVisible(false);
    // a cover's or cone's drawing shows once its type or kind is chosen
    for (int t = 1; t <= 13; ++t) f["Image" + std::to_string(6 + t)].SetVisible(false);
    for (int k = 0; k < 5; ++k) f["Image" + std::to_string(20 + k)].SetVisible(false);
    ShowSegments();
}

void HeadForm::Wire() {
    // The rules capture this, so the object must stay at its address for as long as the form can
    // run them.
    formmodel::Form& f = form_;
    f.onActivate = [this] { FormActivate(); };
    f.onDeactivate = [this] { FormDeactivate(); };
    f.onClose = [this] { FormClose(); };

    // Leaving a page stores it into the head that current_ names at that moment, so current_ must
    // not move while focus is still inside a page with unsaved values. The page number is captured
    // by value, one for each rule.
    for (int p = 0; p < HeadPageCount; ++p) f.PageAt(p).onExit = [this, p] { StoreHeadPage(p); };
    f.PageAt(HeadNamePage).onShow = [this] {
        FillCylinderList();
        LoadHeadPage(HeadNamePage);
    };
    f.PageAt(HeadDataPage).onShow = [this] {
        // The data page depends on the cylinder chosen on page 0. That choice has to be in the
        // record first, or ConnectedCylinder would look up the reference stored earlier.
        StoreHeadPage(HeadNamePage);
        LoadHeadPage(HeadDataPage);
    };
    f.PageAt(HeadDataPage).onEnter = [this] { LoadHeadPage(HeadDataPage); };
    for (int p : {CapPage, CoverTypePage, CoverShellPage, RibbedCoverPage, ConePage, ExternalConePage, LargeEndRingPage,
                  SmallEndRingPage})
        f.PageAt(p).onShow = [this, p] { LoadHeadPage(p); };
    f.PageAt(BoltGasketPage).onShow = [this] { TabSheet5Show(); };
    f.PageAt(SeatShapePage).onShow = [this] { TabSheet6Show(); };
    f.PageAt(SegmentPage).onShow = [this] { TabSheet17Show(); };
    for (int k = 0; k < 3; ++k) f.PageAt(ConeRing1Page + k).onShow = [this, k] { RingPageShow(k); };
    f.PageAt(CombinedLoadPage).onShow = [this] {
        LoadHeadPage(CombinedLoadPage);
        // The hemisphere has a load drawing of its own. One of the two pictures is shown and the
        // other hidden, by the kind chosen on page 1 at this moment.
        bool hemisphere = form_["RadioGroup1"].ItemIndex() == HemisphereItem;
        form_["Image28"].SetVisible(hemisphere);
        form_["Image27"].SetVisible(!hemisphere);
    };

    f["ListBox1"].onClick = [this] { ListBox1Click(); };
    f["ListBox1"].onDblClick = [this] { ListBox1Click(); };
    f["Edit97"].onChange = [this] { Edit97Change(); };
    f["Button1"].onClick = [this] { Button1Click(); };
    f["Button2"].onClick = [this] { Button2Click(); };
    f["RadioGroup17"].onClick = [this] { RadioGroup17Click(); };
    f["ComboBox19"].onClick = [this] { ComboBox19Click(); };

    f["RadioGroup1"].onClick = [this] { RadioGroup1Click(); };
    f["RadioGroup6"].onClick = [this] { RadioGroup6Click(); };
    f["ComboBox20"].onClick = [this] { ComboBox20Click(); };
    f["CheckBox3"].onClick = [this] { CheckBox3Click(); };
    f["CheckBox10"].onClick = [this] { CheckBox10Click(); };
    f["CheckBox8"].onClick = [this] { CheckBox8Click(); };
    f["CheckBox9"].onClick = [this] { CheckBox9Click(); };
    f["RadioGroup4"].onClick = [this] { RadioGroup4Click(); };
    f["CheckBox1"].onClick = [this] { CheckBox1Click(); };
    f["CheckBox4"].onClick = [this] { CheckBox4Click(); };
    f["CheckBox5"].onClick = [this] { CheckBox5Click(); };
    f["CheckBox6"].onClick = [this] { CheckBox6Click(); };
    f["CheckBox7"].onClick = [this] { CheckBox7Click(); };
    f["RadioGroup3"].onClick = [this] { RadioGroup3Click(); };
    f["RadioGroup5"].onClick = [this] { RadioGroup5Click(); };
    f["RadioGroup8"].onClick = [this] { RadioGroup8Click(); };
    f["RadioGroup10"].onClick = [this] { RadioGroup10Click(); };
    f["RadioGroup11"].onClick = [this] { RadioGroup11Click(); };
    f["RadioGroup14"].onClick = [this] { RadioGroup14Click(); };
    f["RadioGroup22"].onClick = [this] { RadioGroup22Click(); };
    f["Edit1"].onExit = [this] { Edit1Exit(); };

    f["RadioGroup9"].onClick = [this] { RadioGroup9Click(); };
    for (int k = 1; k <= 7; ++k) f["RadioButton" + std::to_string(k)].onClick = [this, k] { SeatShapeClick(k); };
    f["ComboBox4"].onChange = [this] { ComboBox4Change(); };
    f["ComboBox5"].onChange = [this] { ComboBox5Change(); };
    f["CheckBox13"].onClick = [this] { CheckBox13Click(); };

    f["RadioGroup20"].onClick = [this] { RadioGroup20Click(); };
    f["RadioGroup21"].onClick = [this] { RadioGroup21Click(); };
    for (int s = 0; s < 4; ++s) {
        const SegmentControls& g = Segments()[s];
        f[g.plate].onClick = [this, s] { SegmentMaterialClick(s, true); };
        f[g.forging].onClick = [this, s] { SegmentMaterialClick(s, false); };
        f[g.toleranceBox].onClick = [this, s] { SegmentToleranceClick(s); };
        f[g.material].onClick = [this, s] { RunLookup(Segments()[s].lookup); };
        // the segment's values belong to the thickness typed last, as the other thicknesses' do
        f[g.nominal].onExit = [this, s] { RunLookup(Segments()[s].lookup); };
    }
    f["RadioGroup12"].onClick = [this] { RadioGroup12Click(); };
    for (const RingControls& r : Rings()) {
        // The pointer leads into the static list behind Rings(), so it outlives this loop.
        const RingControls* ring = &r;
        // A pick by the user runs the click rule and then the change rule: the sizes of the new
        // type are listed first, then its picture is set. Code that sets the type runs neither, so
        // LoadRingPage does both by itself.
        f[r.type].onClick = [this, ring] { RingSizes(*ring); };
        f[r.type].onChange = [this, ring] { RingPicture(*ring); };
        f[r.size].onClick = [this, ring] { RingProperties(*ring); };
        f[r.material].onClick = [this, ring] { RingLookup(*ring); };
    }

    // Material lookups: the picks of the material lists and the exit rules of the fields they read.
    for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox6", "ComboBox8", "ComboBox9"}) {
        // Each rule keeps its own copy of the handler name, since the string made here ends with
        // the pass of the loop.
        std::string handler = std::string(n) + "Click";
        f[n].onClick = [this, handler] { RunLookup(handler.c_str()); };
    }
    f["Edit2"].onExit = [this] { Edit2Exit(); };
    // Leaving a thickness field repeats the lookup of the material beside it, so that the values
    // shown belong to the thickness just typed.
    f["Edit5"].onExit = [this] { RunLookup("ComboBox1Click"); };
    f["Edit20"].onExit = [this] { RunLookup("ComboBox2Click"); };
    f["Edit25"].onExit = [this] { RunLookup("ComboBox3Click"); };
    f["Edit51"].onExit = [this] { RunLookup("ComboBox8Click"); };
    f["ComboBox9"].onExit = [this] { RunLookup("ComboBox9Click"); };
    f["Edit57"].onExit = [this] { RunLookup("ComboBox9Click"); };  // the small-end cylinder's thickness
    f["Edit89"].onExit = [this] { RunLookup("ComboBox6Click"); };
    f["Edit34"].onExit = [this] { RunLookup("ComboBox6Click"); };
    // after the pick rules above
    formmodel::LookUpTypedNamesAndChosenSizes(form_, "TForm2", [this](const char* h) { RunLookup(h); });
}

// Empties the controls by number. Looking up a name that is not on the form throws, so the upper
// limits must match what Build adds. RadioGroup22 is left out because its standard comes from the
// cylinder. Clearing a choice runs no rule, but unchecking a checked box runs its click rule and
// so hides the fields that go with it.
void HeadForm::ResetHeadControls() {
    for (int k = 1; k <= 158; ++k) form_["Edit" + std::to_string(k)].SetText("");
    for (int k = 1; k <= 30; ++k) form_["ComboBox" + std::to_string(k)].SetText("");
    for (const char* g : {"RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4", "RadioGroup5", "RadioGroup6",
                          "RadioGroup8", "RadioGroup9", "RadioGroup10", "RadioGroup11", "RadioGroup12", "RadioGroup17",
                          "RadioGroup20", "RadioGroup21"})
        form_[g].SetItemIndex(-1);
    // Item 0 is plate, the one type StoreRingPage writes for a ring.
    for (const RingControls& r : Rings()) form_[r.materialType].SetItemIndex(0);
    for (int k = 1; k <= 18; ++k) form_["CheckBox" + std::to_string(k)].SetChecked(false);
}

// ---- Records ----

::General* HeadForm::ConnectedGeneral() {
    const ::Head& h = CurrentHead();
    // Name and index are matched together; a negative result means that the reference no longer
    // names a cylinder, and the caller gets null. General and Cylinder lie side by side in the
    // package, so the same index serves both.
    int32_t i = package_.MatchingCylinderIndex(h.CylinderName, h.CylinderIndex);
    return i >= 0 ? package_.General[i] : nullptr;
}

::Cylinder* HeadForm::ConnectedCylinder() {
    const ::Head& h = CurrentHead();
    int32_t i = package_.MatchingCylinderIndex(h.CylinderName, h.CylinderIndex);
    return i >= 0 ? package_.Cylinder[i] : nullptr;
}

::Flange* HeadForm::PairedFlange() {
    const ::Head& h = CurrentHead();
    // Null when the stored name and index lead to no flange. Callers have to test for it before
    // they read or write.
    int32_t i = package_.MatchingFlangeIndex(h.FlangeName, h.FlangeIndex);
    return i >= 0 ? package_.Flange[i] : nullptr;
}

void* const* HeadForm::Records(bool warnMissing, bool cylinder, bool flange) {
    const ::Head& h = CurrentHead();
    // Looked up again at each call, since a store may just have changed the cylinder or flange
    // reference. The result is the member array itself: a later call overwrites what an earlier
    // caller still holds, so the records must be asked for again after a reference has changed.
    records_[HeadRecord] = package_.Head[current_];
    records_[GeneralRecord] = ConnectedGeneral();
    records_[CylinderRecord] = ConnectedCylinder();
    records_[FlangeRecord] = PairedFlange();
    // A reference whose name no longer names its record reads and writes nothing: say so.
    if (warnMissing && cylinder && !records_[CylinderRecord] && h.CylinderName[0] != '\0')
        Warn("与封头相连的圆筒“" + gbk::GetField(h.CylinderName) + "”不存在，请重新选择圆筒；圆筒数据不能读写。");
    // The warning needs a stored name that finds nothing. A head with no flange name yet is a
    // normal state and stays silent.
    if (warnMissing && flange && !records_[FlangeRecord] && h.FlangeName[0] != '\0')
        Warn("与平盖配对的法兰“" + gbk::GetField(h.FlangeName) + "”不存在，请重新选择法兰；法兰数据不能读写。");
    return records_;
}

// Both ends are included. Hiding the active page makes the first visible one active, so callers
// can close a whole range without looking at the active page first.
void HeadForm::SetTabs(int first, int last, bool visible) {
    for (int page = first; page <= last; ++page) form_.SetTabVisible(page, visible);
}

// The sign of this text tells internal from external pressure in most rules of the cone pages. It
// is what page 1 shows, not the stored value, so a pressure just typed counts before the page is
// stored.
double HeadForm::DesignPressureText() { return ReadNumber(form_["Edit1"].Text()); }

// ---- The list of heads ----

void HeadForm::SelectCurrentRow() {
    // Row and slot have the same number. If the list has no such row, the selection stays as it
    // was.
    Control& list = form_["ListBox1"];
    if (current_ < static_cast<int>(list.ListItems().size())) list.SetSelected(current_);
}

void HeadForm::FormCreate() {
    Control& list = form_["ListBox1"];
    // The list needs a row even while no head is stored, because name and property are shown in
    // the selected row.
    if (list.ListItems().empty()) list.AddListItem({"封头1", {}});
    list.SetSelected(0);
    ResetHeadControls();
    form_.SetActivePage(HeadNamePage);
}

void HeadForm::FormActivate() {
    // The package may have changed while another window was active, so the rows are built again
    // from the slots, and current_ takes the slot the helper gives back.
    current_ = formmodel::RebuildEntryList(form_["ListBox1"], package_.Head, HeadCapacity, "封头1", PropertyTexts, current_);
    LoadVisibleHeadPages();
    // The load sets the kind through SetItemIndex, which runs no rule when the kind is the same as
    // before. This call fits tabs and fields to the record in either case.
    RadioGroup1Click();
}

// Focus stays in place when another window becomes active, so no exit rule stores the page. This
// puts its values into the records, where the other window can read them.
void HeadForm::FormDeactivate() { StoreHeadPage(form_.ActivePage()); }

void HeadForm::FormClose() {
    // The visible pages are stored, not just the active one. Clearing the flag lets the next load
    // of page 0 begin with the property of head 0 again.
    StoreVisibleHeadPages();
    HeadFormPrimed = false;
}

void HeadForm::ListBox1Click() {
    // current_ still names the head shown before, so its name page must be stored before current_
    // changes below.
    StoreHeadPage(HeadNamePage);
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    // No row was hit, or one beyond the last slot: the selection goes back to the head on the
    // form, and nothing is loaded.
    if (selected < 0 || selected >= HeadCapacity) {
        SelectCurrentRow();
        return;
    }
    // Taken before the loads, which write to Edit97 and through its change rule to the selected
    // row.
    std::string name = list.ListItems()[selected].caption;
    current_ = selected;
    ShowFreshHead();
    // Clearing runs nothing, but it turns the setting in the load that follows into a change, so
    // the click rule of RadioGroup17 runs even when both heads have the same property.
    form_["RadioGroup17"].SetItemIndex(-1);
    LoadVisibleHeadPages();
    const ::Head& h = CurrentHead();
    if (h.Property != 0) form_["RadioGroup17"].SetItemIndex(formmodel::ItemOfCode(h.Property, 1));
    // The pages and labels of this head's kind and ring position, also when they are the same
    // choices as the head shown before or none.
    RadioGroup1Click();
    RadioGroup12Click();
    form_["Edit97"].SetText(name);
    form_.SetFocus(&form_["Edit97"]);
}

// A click beside the rows can leave none selected. The row of the current head is then selected
// again, since deleting a head and choosing its cylinder work on the selected row.
void HeadForm::ListBox1MouseUp() {
    if (form_["ListBox1"].Selected() < 0) SelectCurrentRow();
}

// The row follows the text as it is typed, while the record gets the name when page 0 is stored.
void HeadForm::Edit97Change() { formmodel::RenameSelectedRow(form_["ListBox1"], form_["Edit97"].Text()); }

void HeadForm::Button1Click() {
    // Storing first brings a property chosen just now into the record, where the check below looks
    // for it.
    StoreVisibleHeadPages();
    SetTabs(HeadDataPage, CombinedLoadPage, false);
    Control& list = form_["ListBox1"];
    int last = static_cast<int>(list.ListItems().size()) - 1;
    // A Property of 0 means that none was chosen. The slot of the last row is its position, so
    // with three rows Head[2] is tested, and that head has to be given its property before another
    // one can be added.
    if (last >= 0 && last < HeadCapacity && package_.Head[last]->Property == 0) {
        Warn("请选择最后一个封头的属性。");
        return;
    }
    // A negative result means that no slot is free. The user is told so, current_ stays, and the
    // lines after the branch show the same head again.
    int free = formmodel::FirstFreeSlot(package_.Head, HeadCapacity);
    if (free < 0) {
        Warn("封头数量已达最大值10，不能再增加。", platform::Buttons::OkCancel);
    } else {
        // A new head starts from the defaults, not from what a deleted head left in the slot.
        std::string name = formmodel::FirstFreeDefaultName("封头", package_.Head, HeadCapacity);
        // current_ moves first, because CurrentHead() below must already give the new slot.
        current_ = free;
        *package_.Head[free] = ::Head();
        gbk::SetField(CurrentHead().Name, name);
        list.AddListItem({name, {}});
        // Used slots stand without gaps from 0 on, so the first free slot has the number of the
        // row just added. The selection, current_ and the slot agree from here on.
        list.SetSelected(free);
        form_["RadioGroup17"].SetItemIndex(-1);
        form_["ComboBox19"].ClearItems();
    }
    // The controls return to the state of a new form before the load, so that no text or choice of
    // the head shown before is left in a field the new record does not fill.
    ShowFreshHead();
    ResetHeadControls();
    form_.SetFocus(&form_["Edit97"]);
    int selected = list.Selected();
    if (selected >= 0) form_["Edit97"].SetText(list.ListItems()[selected].caption);
    LoadVisibleHeadPages();
}

void HeadForm::Button2Click() {
    // What is on the form goes into the records first, because the heads behind the deleted one
    // move as records and the controls are loaded from them afterwards.
    StoreVisibleHeadPages();
    Control& list = form_["ListBox1"];
    // The selected row's position is its slot: two heads of one name are told apart.
    int k = list.Selected();
    if (k < 0 || k >= HeadCapacity || IsEmptySlotName(package_.Head[k]->Name)) {
        Warn("请先选择封头名称。");
        return;
    }
    // The question names the head and what depends on it. If the user declines, no row or record
    // is removed.
    if (!formmodel::ConfirmDelete("封头", gbk::GetField(package_.Head[k]->Name), package_.DependentsOfHead(k)))
        return;
    // Counts the used heads behind the deleted one. With four heads and k = 1, after is 2: slots 2
    // and 3 move to 1 and 2, and slot k + after = 3 gets the free mark. For the last head after is
    // 0, and its own slot is marked.
    int after = 0;
    for (int i = k + 1; i < HeadCapacity && !IsEmptySlotName(package_.Head[i]->Name); ++i) ++after;
    if (k == 0) SetTabs(HeadDataPage, CombinedLoadPage, false);
    // The records are copied by value while the pointers in Head stay, so each slot keeps its own
    // storage. The loop has to run upward: downward it would spread the last record over every
    // slot from k on.
    for (int i = k; i <= HeadCapacity - 2; ++i) *package_.Head[i] = *package_.Head[i + 1];
    list.RemoveListItem(k);
    // The head before the deleted one becomes current. After the first head is deleted, it is
    // whatever has moved into slot 0.
    current_ = k > 0 ? k - 1 : 0;
    gbk::SetField(package_.Head[k + after]->Name, EmptySlotName);
    // The list does not stay empty. A row with the default name stands for slot 0, which is free
    // now and becomes a head when page 0 is stored.
    if (list.ListItems().empty()) {
        list.AddListItem({"封头1", {}});
        list.SetSelected(0);
    } else {
        SelectCurrentRow();
    }
    ShowFreshHead();
    int selected = list.Selected();
    if (selected >= 0) form_["Edit97"].SetText(list.ListItems()[selected].caption);
    LoadVisibleHeadPages();
}

void HeadForm::ShowFreshHead() {
    // groupShown_ and axialShown_ belong to this class and not to the form model, so the form's
    // own reset does not reach them. Left alone, they would bring back the segment columns of the
    // head before at the next ShowSegments.
    form_.ShowFreshEntry();
    // the segment groups of page 8 as a new form has them
    for (int s = 0; s < 4; ++s) {
        groupShown_[s] = s == 0;
        axialShown_[s] = false;
    }
}

void HeadForm::FillCylinderList() {
    Control& box = form_["ComboBox19"];
    box.ClearItems();
    OfferCylinders();
}

void HeadForm::OfferCylinders() {
    // The item plus one is the property number. 0 means that no property is chosen, and then no
    // cylinder is offered.
    int property = form_["RadioGroup17"].ItemIndex() + 1;
    formmodel::OfferNames(form_["ComboBox19"], property < 1 ? std::vector<std::string>()
                                                            : formmodel::CylinderNamesOfProperty(package_, property));
}

void HeadForm::OfferCoverFlanges() {
    // The flanges that can hold the cover: property 1 for a vessel head, 2 for an exchanger's.
    int property = form_["RadioGroup17"].ItemIndex();
    formmodel::OfferNames(form_["ComboBox20"], property < 0
                                                   ? std::vector<std::string>()
                                                   : formmodel::FlangeNamesOfProperty(package_, property == 0 ? 1 : 2));
}

void HeadForm::RadioGroup17Click() {
    FillCylinderList();
    Control& kind = form_["RadioGroup1"];
    int property = form_["RadioGroup17"].ItemIndex();
    bool exchanger = property == 1 || property == 2;
    // A channel or rear-end head is no spherical cap and no cone.
    for (int item = CapItem; item < 10; ++item) {
        // The flat cover, item 4, is open to each property. Items 3 and 5 to 9 are switched on for
        // a vessel head and off for the two exchanger heads.
        if (item == FlatCoverItem) continue;
        kind.SetItemEnabled(item, !exchanger);
    }
    int chosen = kind.ItemIndex();
    // A disabled item can still be the chosen one, so a kind that no longer fits is cleared here.
    // Clearing runs no click rule, which is why the pages of that kind are closed by the call
    // below.
    if (exchanger && (chosen == CapItem || chosen >= FirstConeItem)) kind.SetItemIndex(-1);
    // Page 1 opens again through ComboBox19Click, once both a cylinder name and a property are
    // there.
    SetTabs(HeadDataPage, CombinedLoadPage, false);
}

void HeadForm::ComboBox19Click() {
    std::string name = form_["ComboBox19"].Text();
    // Without a name nothing changes: the index keeps its value and page 1 is not opened.
    if (name.empty()) return;
    // The slot of the used cylinder of exactly that name; -1 when none bears it.
    form_["Edit98"].SetText(std::to_string(package_.FindCylinderByName(name)));
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    if (selected < 0) {
        Warn("请先选择封头名称。");
        form_["RadioGroup17"].SetItemIndex(-1);
        return;
    }
    int property = form_["RadioGroup17"].ItemIndex();
    if (property < 0) return;
    form_.SetTabVisible(HeadDataPage, true);
    Control& partition = form_["CheckBox13"];
    // A pass partition belongs to the channel head, item 1. For the other properties the box is
    // unchecked as well as hidden; if it was checked, its click rule then hides the partition
    // fields too.
    if (property == 1) {
        partition.SetVisible(true);
    } else {
        partition.SetVisible(false);
        partition.SetChecked(false);
    }
    // The row is copied, given the property text and set back, so its caption is kept.
    formmodel::ListItem item = list.ListItems()[selected];
    item.subItems = {PropertyTexts[property]};
    list.SetListItem(selected, item);
}

// ---- Kind, type and field rules ----

void HeadForm::RadioGroup1Click() {
    formmodel::Form& f = form_;
    // Starts from a known state: the pages from 2 on closed, the special fields hidden, the common
    // ones shown. Each case then adds or takes away what its kind needs. The rule can therefore be
    // run again at any time without a change of kind, as FormActivate and ListBox1Click do.
    SetTabs(CapPage, CombinedLoadPage, false);
    f["Label3"].SetEnabled(true);
    f["Edit3"].SetEnabled(true);
    f["Label3"].SetCaption("        封头内直径（mm）：");
    for (const char* n : {"Label15", "Edit14", "Label16", "Edit15", "Label17", "Edit16", "Label18", "Edit17", "CheckBox2",
                          "CheckBox3", "Image20", "Image21", "Image22", "Image23", "Image24"})
        f[n].SetVisible(false);
    for (const char* n : {"Label4", "Edit4", "Label5", "Edit5", "RadioGroup3", "CheckBox1", "Label9", "ComboBox1",
                          "Label10", "Edit9", "Label11", "Edit10", "Label12", "Edit11", "Label13", "Edit12", "Label14",
                          "Edit13"})
        f[n].SetVisible(true);
    auto show = [&f](std::initializer_list<const char*> names) {
        for (const char* n : names) f[n].SetVisible(true);
    };
    const int kind = f["RadioGroup1"].ItemIndex() + 1;
    switch (kind) {
    // A hemisphere is given by its inner radius in Edit15, so the diameter stays visible but
    // locked. CheckBox3Click opens the load page again if its box is checked, since the tab was
    // closed above.
    case 1:
        show({"Label16", "Edit15", "CheckBox3"});
        f["Label3"].SetEnabled(false);
        f["Edit3"].SetEnabled(false);
        CheckBox3Click();
        break;
    case 2: show({"Label15", "Edit14", "Label17", "Edit16", "CheckBox2"}); break;
    case 3: show({"Label16", "Edit15", "Label17", "Edit16", "Label18", "Edit17", "CheckBox2"}); break;
    case 4:
        show({"Label16", "Edit15", "Label17", "Edit16", "Label18", "Edit17", "CheckBox2"});
        f.SetTabVisible(CapPage, true);
        break;
    // The pages of a cover depend on its type. They were closed above, so RadioGroup6Click has to
    // run again although the type itself did not change.
    case 5:
        f["Label3"].SetCaption("平盖相连圆筒内直径（mm）：");
        f.SetTabVisible(CoverTypePage, true);
        RadioGroup6Click();
        if (f["RadioGroup6"].ItemIndex() == 0 || f["RadioGroup6"].ItemIndex() == 1) RadioGroup9Click();
        break;
    case 6: case 7: case 8: case 9: case 10: {
        // A cone has no thickness or material on page 1; these are given for each segment on page
        // 8.
        for (const char* n : {"Label4", "Edit4", "Label5", "Edit5", "RadioGroup3", "CheckBox1", "Label8", "Edit8", "Label9",
                              "ComboBox1", "Label10", "Edit9", "Label11", "Edit10", "Label12", "Edit11", "Label13",
                              "Edit12", "Label14", "Edit13"})
            f[n].SetVisible(false);
        show({"CheckBox3"});
        f["Label3"].SetCaption("    锥壳大端内直径（mm）：");
        f.SetTabVisible(SegmentPage, true);
        f.SetTabVisible(ConePage, true);
        // The cone table: drawing, first half-angle caption and the fields of each kind.
        struct ConeRow { bool angle2, largeKnuckle, smallKnuckle, largeForce, smallForce; };
        // The row is kind - 6. Kind 7, for example, has its knuckle at the large end and takes the
        // second row: Edit55, Edit153 and the large-end force Edit61 show, while Edit56, Edit154
        // and Edit62 are hidden.
        static const ConeRow cones[5] = {{false, false, false, true, true},
                                         {false, true, false, true, false},
                                         {false, false, true, false, true},
                                         {false, true, true, false, false},
                                         {true, false, false, false, false}};
        const ConeRow& c = cones[kind - 6];
        f["Image" + std::to_string(20 + kind - 6)].SetVisible(true);
        f["Label56"].SetCaption(kind == 10 ? "半锥角1（°）：" : "半锥角（°）：");
        for (const char* n : {"Label57", "Edit49"}) f[n].SetVisible(c.angle2);
        for (const char* n : {"Label64", "Edit55", "Label164", "Edit153"}) f[n].SetVisible(c.largeKnuckle);
        for (const char* n : {"Label65", "Edit56", "Label165", "Edit154"}) f[n].SetVisible(c.smallKnuckle);
        for (const char* n : {"Label71", "Edit61"}) f[n].SetVisible(c.largeForce);
        for (const char* n : {"Label72", "Edit62"}) f[n].SetVisible(c.smallForce);
        CheckBox3Click();
        // The pressure stored in the connected cylinder decides the external-pressure pages.
        const ::General* g = ConnectedGeneral();
        // Under external pressure the two end forces are not asked for, and page 10 opens. Without
        // a connected cylinder g is null, and the external-pressure pages stay closed.
        if (g && g->DesignPressure < 0) {
            for (const char* n : {"Label71", "Edit61", "Label72", "Edit62"}) f[n].SetVisible(false);
            f.SetTabVisible(ExternalConePage, true);
            f["CheckBox10"].SetVisible(true);
            // Run directly, because the box has not changed, yet the pages of the cone rings were
            // closed above and have to be opened again.
            CheckBox10Click();
            // the end rings the record holds (their boxes are set by page 10's load)
            ShowEndRingPages();
        }
        break;
    }
    default: break;
    }
}

void HeadForm::RadioGroup6Click() {
    formmodel::Form& f = form_;
    for (const char* n : {"Label113", "Edit94", "CheckBox14", "Label126", "ComboBox20", "Label127", "Edit99", "Label114",
                          "Edit95", "Label115", "Edit96", "Label128", "Label26", "Edit24", "Label170", "Edit158"})
        f[n].SetVisible(false);
    // Closes pages 4 to 7, after which the switch opens what the type needs: the bolting page for
    // types 1 and 2, the shell page for 6 to 13, the ribbed page for 14 and none for 3 to 5.
    SetTabs(CoverShellPage, RibbedCoverPage, false);
    for (int t = 1; t <= 13; ++t) f["Image" + std::to_string(6 + t)].SetVisible(false);
    const int type = f["RadioGroup6"].ItemIndex() + 1;
    if (type >= 1 && type <= 13) f["Image" + std::to_string(6 + type)].SetVisible(true);
    auto show = [&f](std::initializer_list<const char*> names) {
        for (const char* n : names) f[n].SetVisible(true);
    };
    switch (type) {
    case 1:
    case 2: {
        // The flanges as they are now; the paired flange's name stays (this rule also runs when
        // the form is activated, after the page was loaded).
        OfferCoverFlanges();
        show({"Label126", "ComboBox20", "Label128", "Label114", "Edit95", "Label115", "Edit96"});
        f.SetTabVisible(BoltGasketPage, true);
        // The contact-shape page was closed above along with the others. This opens it again if
        // the facing is the fourth item.
        RadioGroup9Click();
        break;
    }
    case 3: case 4: case 5: show({"Label26", "Edit24"}); break;
    case 6:
        show({"Label26", "Edit24", "Label113", "Edit94", "CheckBox14"});
        f.SetTabVisible(CoverShellPage, true);
        break;
    case 7: case 8: case 11: case 12: case 13: f.SetTabVisible(CoverShellPage, true); break;
    case 9:
        show({"Label26", "Edit24", "Label170", "Edit158"});
        f.SetTabVisible(CoverShellPage, true);
        break;
    case 10:
        show({"Label26", "Edit24"});
        f.SetTabVisible(CoverShellPage, true);
        break;
    case 14: f.SetTabVisible(RibbedCoverPage, true); break;
    default: break;
    }
    // The stress row of the head material depends on the cover type: types 1 and 2 read row 1, the
    // rest row 0. A change of type therefore has to fetch the values again.
    RunLookup("ComboBox1Click");
}

void HeadForm::ComboBox20Click() {
    // The slot of the used flange of exactly that name; -1 when none bears it.
    form_["Edit99"].SetText(std::to_string(package_.FindFlangeByName(form_["ComboBox20"].Text())));
}

void HeadForm::CheckBox3Click() {
    formmodel::Form& f = form_;
    // These three fields show for an external pressure on a head that is not a hemisphere. With
    // -0.1 and an ellipsoidal head they appear and the angle Edit83 is hidden; a hemisphere shows
    // Edit83 with either sign and hides these.
    for (const char* n : {"Label108", "Edit90", "Label109", "Edit91", "Label110", "Edit92"}) f[n].SetVisible(false);
    f.SetTabVisible(CombinedLoadPage, f["CheckBox3"].Checked());
    const bool hemisphere = f["RadioGroup1"].ItemIndex() == HemisphereItem;
    if (DesignPressureText() >= 0 || hemisphere) {
        f["Label200"].SetVisible(hemisphere);
        f["Edit83"].SetVisible(hemisphere);
    } else {
        f["Label200"].SetVisible(false);
        f["Edit83"].SetVisible(false);
        for (const char* n : {"Label108", "Edit90", "Label109", "Edit91", "Label110", "Edit92"}) f[n].SetVisible(true);
    }
}

void HeadForm::CheckBox10Click() {
    // Rings on the cone are offered under external pressure alone. At zero or a positive pressure
    // the rule leaves the form as it is.
    if (DesignPressureText() >= 0) return;
    Control& count = form_["RadioGroup20"];
    if (form_["CheckBox10"].Checked()) {
        form_["RadioGroup12"].SetVisible(true);
        count.SetVisible(true);
        // With a choice already made, this call opens its ring pages, as setting the same item
        // again would run nothing. Without one it counts no ring, and choosing item 0 below then
        // runs the rule once more for one ring.
        RadioGroup20Click();
        if (count.ItemIndex() < 0) count.SetItemIndex(0);
    } else {
        // Clearing runs no rule, so the call after it is needed to close the pages of the cone
        // rings and to go back to a single segment.
        count.SetItemIndex(-1);
        RadioGroup20Click();
        count.SetVisible(false);
        // the ring position stays while an end ring needs it
        ShowEndRingPages();
    }
}

void HeadForm::CheckBox8Click() { ShowEndRingPages(); }

void HeadForm::CheckBox9Click() { ShowEndRingPages(); }

void HeadForm::ShowEndRingPages() {
    formmodel::Form& f = form_;
    // The boxes keep their state while page 10 is closed, so the ring pages depend on its tab as
    // well. Callers have to set that tab before they call this.
    const bool large = f["CheckBox8"].Checked(), small = f["CheckBox9"].Checked();
    // An end ring's page belongs to the external-pressure cone: it shows with page 10.
    const bool external = f.TabVisible(ExternalConePage);
    f.SetTabVisible(LargeEndRingPage, external && large);
    f.SetTabVisible(SmallEndRingPage, external && small);
    // The position is stored once for the head and serves end rings and cone rings alike, so it
    // shows while at least one of the three boxes is checked.
    f["RadioGroup12"].SetVisible(large || small || f["CheckBox10"].Checked());
}

void HeadForm::RadioGroup4Click() {
    // For the end head, pressure and corrosion allowance of the convex side are emptied as well as
    // hidden, so that a value typed for an intermediate head does not stay behind in a field
    // nobody sees. With no choice the fields show.
    bool endHead = form_["RadioGroup4"].ItemIndex() == 0;
    for (const char* n : {"Label19", "Edit18", "Label22", "Edit21"}) form_[n].SetVisible(!endHead);
    if (endHead) {
        form_["Edit18"].SetText("");
        form_["Edit21"].SetText("");
    }
}

// Shared by the five boxes below. Unchecking hides the tolerance but keeps its text, so the box
// alone tells whether the user gives the tolerance.
void HeadForm::ToleranceBox(const char* box, const char* label, const char* edit) {
    bool on = form_[box].Checked();
    form_[label].SetVisible(on);
    form_[edit].SetVisible(on);
}

void HeadForm::CheckBox1Click() { ToleranceBox("CheckBox1", "Label8", "Edit8"); }
void HeadForm::CheckBox4Click() { ToleranceBox("CheckBox4", "Label24", "Edit22"); }
void HeadForm::CheckBox5Click() { ToleranceBox("CheckBox5", "Label29", "Edit27"); }
void HeadForm::CheckBox6Click() { ToleranceBox("CheckBox6", "Label61", "Edit53"); }
void HeadForm::CheckBox7Click() { ToleranceBox("CheckBox7", "Label68", "Edit59"); }

// The list of a material-type choice for the shown standard: items 2 ("板材", "锻件") or 3
// ("板材", "管材", "锻件"); no choice lists nothing.
void HeadForm::FillMaterialList(const char* choice, const char* list, const std::string& current, int items) {
    int item = form_[choice].ItemIndex();
    // The types are 1 plate, 2 pipe and 3 forging. A choice of two has no pipe, so its item 1
    // becomes type 3; a choice of three adds one to the item. No choice gives 0 and leaves the
    // file at Null.txt.
    int type = items == 2 ? (item == 0 ? 1 : item == 1 ? 3 : 0) : (item >= 0 ? item + 1 : 0);
    // Item 0 is GB/T 4732.2. The second item and a missing choice both lead to the files of GB/T
    // 150.2.
    bool gb150 = form_["RadioGroup22"].ItemIndex() != 0;
    const char* file = "Null.txt";
    if (type == 1) file = gb150 ? "material" : "plateA.txt";
    else if (type == 2) file = gb150 ? "Tubem" : "tubeA.txt";
    else if (type == 3) file = gb150 ? "FORGEM" : "forgeA.txt";
    FillMaterialComboBox(form_[list], services_.data.Path(file), current, services_.data);
}

void HeadForm::MaterialTypeRule(const char* choice, const char* list, const char* box, const std::string& current,
                                int items) {
    FillMaterialList(choice, list, current, items);
    if (!box) return;
    const std::string type = form_[choice].ChosenItem();
    // Compared by the text of the item, since the forging is item 1 in a choice of two and item 2
    // in a choice of three. With no choice the box stays as it is.
    if (type == "板材" || type == "管材") {
        form_[box].SetEnabled(true);
    } else if (type == "锻件") {
        // No tolerance is given for a forging. Code can clear the box although it is disabled, and
        // if it was checked its click rule hides the tolerance field.
        form_[box].SetEnabled(false);
        form_[box].SetChecked(false);
    }
}

// Gives an empty text without a cylinder, so the material rules can run before one is connected.
static std::string CylinderMaterialName(::Cylinder* c) { return c ? gbk::GetField(c->MaterialName) : std::string(); }

void HeadForm::RadioGroup3Click() {
    // These are values of the material chosen before, and they no longer hold for another type or
    // standard.
    for (const char* e : {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"}) form_[e].SetText("");
    MaterialTypeRule("RadioGroup3", "ComboBox1", "CheckBox1", gbk::GetField(CurrentHead().MaterialName), 2);
}
void HeadForm::RadioGroup5Click() {
    MaterialTypeRule("RadioGroup5", "ComboBox2", "CheckBox4", CylinderMaterialName(ConnectedCylinder()), 3);
}
void HeadForm::RadioGroup8Click() {
    MaterialTypeRule("RadioGroup8", "ComboBox3", "CheckBox5", CylinderMaterialName(ConnectedCylinder()), 3);
}
void HeadForm::RadioGroup10Click() {
    MaterialTypeRule("RadioGroup10", "ComboBox8", "CheckBox6", CylinderMaterialName(ConnectedCylinder()), 3);
}
void HeadForm::RadioGroup11Click() {
    MaterialTypeRule("RadioGroup11", "ComboBox9", "CheckBox7", gbk::GetField(CurrentHead().SmallEndCylinderMaterialName), 3);
}
void HeadForm::RadioGroup14Click() {
    // A cleared choice leaves the list as it is instead of filling it from Null.txt.
    if (form_["RadioGroup14"].ItemIndex() < 0) return;
    MaterialTypeRule("RadioGroup14", "ComboBox10", nullptr, gbk::GetField(CurrentHead().LargeEndRingMaterialName), 2);
}

// The standard decides which file the material list comes from, so a change of it has the same
// effect as a change of type.
void HeadForm::RadioGroup22Click() { RadioGroup3Click(); }

void HeadForm::Edit1Exit() {
    bool cone = form_["RadioGroup1"].ItemIndex() >= FirstConeItem;
    // The external-pressure pages belong to a cone with a negative pressure. At -0.1 with item 5
    // page 10 opens and the end-ring pages follow their boxes; at 0.1, or with the flat cover,
    // item 4, pages 10 to 15 are closed.
    if (DesignPressureText() >= 0 || !cone) {
        SetTabs(ExternalConePage, ConeRing3Page, false);
    } else {
        form_.SetTabVisible(ExternalConePage, true);
        ShowEndRingPages();
    }
}

// ---- Bolted cover: sealing face, seat shape, gasket and bolts ----

void HeadForm::RadioGroup9Click() {
    ShowFacingFields(form_, form_["RadioGroup9"].ItemIndex(),
                     {"Label33", "Edit30", "Label34", "Edit31", "Label103", "Edit85", "Label44", "Edit38"}, SeatShapePage);
}

void HeadForm::SeatShapeClick(int shape) {
    ShowSeatShapeFields(form_, shape, {"Label46", "Edit39", "Label47", "Edit40", "Label48", "Edit41", "Label49", "Edit42"});
}

void HeadForm::ComboBox4Change() {
    formmodel::GasketData g;
    // Without a gasket list, or for a typed name that is not in it, the three values stay, so the
    // user can enter a gasket of his own.
    if (!services_.gaskets || !services_.gaskets->Find(form_["ComboBox4"].Text(), g)) return;
    form_["Edit32"].SetText(g.m);
    form_["Edit33"].SetText(g.y);
    form_["Edit86"].SetText(g.modulus);
}

void HeadForm::ComboBox5Change() {
    const std::string size = form_["ComboBox5"].Text();
    // The file is read at each change, and the first record with exactly this text is taken. A
    // size that is not in it leaves Edit34 unchanged.
    for (const BoltSize& b : ReadBoltSizes(services_.data.Path("rdboltA.txt"))) {
        if (b.size == size) {
            form_["Edit34"].SetText(b.rootDiameter);
            return;
        }
    }
}

void HeadForm::CheckBox13Click() {
    bool on = form_["CheckBox13"].Checked();
    for (const char* n : {"Label112", "Edit93", "Label105", "Edit87", "Label106", "Edit88"}) form_[n].SetVisible(on);
}

void HeadForm::TabSheet5Show() {
    Control& gaskets = form_["ComboBox4"];
    // The lists are filled before the page loads at the end, so the stored names meet the lists as
    // they are now. Without a gasket list the box stays empty, and a gasket name can still be
    // typed.
    gaskets.ClearItems();
    if (services_.gaskets) gaskets.SetItems(services_.gaskets->Names());
    std::vector<std::string> sizes;
    for (const BoltSize& b : ReadBoltSizes(services_.data.Path("rdboltA.txt"))) sizes.push_back(b.size);
    form_["ComboBox5"].ClearItems();
    form_["ComboBox5"].SetItems(sizes);
    // The stored bolt material is in the flange, so the list is filled with that name as the
    // current one, or with an empty name when no flange is paired.
    const ::Flange* flange = PairedFlange();
    FillMaterialComboBox(form_["ComboBox6"], services_.data.Path("BOLTM"),
                         flange ? gbk::GetField(flange->BoltMaterialName) : std::string(), services_.data);
    LoadHeadPage(BoltGasketPage);
}

void HeadForm::TabSheet6Show() {
    // Both pages are bound to the same gasket fields of the flange. Storing page 5 first carries
    // the diameters typed there over to this page; the load alone would show the values stored
    // earlier.
    StoreHeadPage(BoltGasketPage);
    LoadHeadPage(SeatShapePage);
}

// ---- Cone segments and rings ----

void HeadForm::ShowSegments() {
    // Brings page 8 in line with groupShown_ and axialShown_, which the rules for rings and
    // segments set without touching the controls. Two fields need more than a shown group: the
    // tolerance needs its box checked, and the axial length its own flag.
    for (int s = 0; s < 4; ++s) {
        const SegmentControls& g = Segments()[s];
        const bool shown = groupShown_[s];
        for (const char* n : {g.group, g.liquid, g.nominal, g.plate, g.forging, g.toleranceBox, g.material, g.poisson})
            form_[n].SetVisible(shown);
        for (const char* v : g.values) form_[v].SetVisible(shown);
        form_[g.tolerance].SetVisible(shown && form_[g.toleranceBox].Checked());
        form_[g.axial].SetVisible(shown && axialShown_[s]);
    }
    ShowSegmentToleranceCaption();
}

// The caption of the tolerance row stands while a shown segment has its tolerance field.
void HeadForm::ShowSegmentToleranceCaption() {
    bool caption = false;
    // The four columns share one caption, so the first shown segment with a checked box settles it
    // and ends the loop.
    for (int s = 0; s < 4 && !caption; ++s) caption = groupShown_[s] && form_[Segments()[s].toleranceBox].Checked();
    form_["Label153"].SetVisible(caption);
}

void HeadForm::RadioGroup20Click() {
    if (DesignPressureText() > 0) return;
    int count = form_["RadioGroup20"].ItemIndex() + 1;  // rings 0..3
    form_["GroupBox2"].SetCaption(count > 0 ? "第1段锥壳：" : "锥壳：");
    // The rings divide the cone, so n rings give n + 1 segments. Two rings show segments 1 to 3
    // and open the first two ring pages. No choice counts as 0: one segment and no ring page.
    for (int s = 0; s < 4; ++s) groupShown_[s] = s <= count;
    for (int k = 0; k < 3; ++k) form_.SetTabVisible(ConeRing1Page + k, k < count);
    ShowSegments();
}

void HeadForm::RadioGroup21Click() {
    if (DesignPressureText() < 0) return;
    form_["Label161"].SetVisible(true);
    for (bool& a : axialShown_) a = true;
    int count = form_["RadioGroup21"].ItemIndex() + 1;
    if (count >= 1) {
        // With three segments the first three columns show, and the lengths of the first two are
        // asked for. A single segment needs no length at all, so the caption of that row goes as
        // well.
        for (int s = 0; s < 4; ++s) groupShown_[s] = s < count;
        axialShown_[count - 1] = false;  // the last segment's length follows from the others
        if (count == 1) form_["Label161"].SetVisible(false);
    }
    ShowSegments();
}

void HeadForm::TabSheet17Show() {
    Control& rings = form_["CheckBox10"];
    // The sign of the pressure decides how the cone is divided: by the number in RadioGroup21
    // under internal pressure, by its rings under external pressure. The other choice is hidden.
    if (DesignPressureText() >= 0) {
        rings.SetVisible(false);
        rings.SetChecked(false);
        form_["RadioGroup20"].SetVisible(false);
        form_["RadioGroup21"].SetVisible(true);
        RadioGroup21Click();
        form_["Label161"].SetVisible(true);
        for (bool& a : axialShown_) a = true;
    } else {
        rings.SetVisible(true);
        CheckBox10Click();
        form_["RadioGroup21"].SetVisible(false);
        form_["Label161"].SetVisible(false);
        for (bool& a : axialShown_) a = false;
    }
    ShowSegments();
    // The lengths were switched on for each segment above, and this run hides that of the last one
    // again. With a negative pressure the rule returns at once and changes nothing.
    RadioGroup21Click();
    LoadHeadPage(SegmentPage);
}

void HeadForm::SegmentMaterialClick(int segment, bool plate) {
    const SegmentControls& g = Segments()[segment];
    Control& box = form_[g.toleranceBox];
    if (plate) {
        box.SetEnabled(true);
    } else {
        box.SetEnabled(false);
        box.SetChecked(false);
    }
    // The same files as in FillMaterialList for plate and forging, chosen again here because a
    // segment has option buttons instead of a radio group.
    bool gb150 = form_["RadioGroup22"].ItemIndex() != 0;
    const char* file = plate ? (gb150 ? "material" : "plateA.txt") : (gb150 ? "FORGEM" : "forgeA.txt");
    FillMaterialComboBox(form_[g.material], services_.data.Path(file),
                         gbk::GetField(CurrentHead().ConeSegmentMaterialName[segment]), services_.data);
}

void HeadForm::SegmentToleranceClick(int segment) {
    const SegmentControls& g = Segments()[segment];
    bool on = form_[g.toleranceBox].Checked();
    // The field needs a checked box and a shown segment. LoadSegmentPage sets the boxes of hidden
    // segments too, and without the second test their tolerance fields would appear.
    form_[g.tolerance].SetVisible(on && groupShown_[segment]);
    ShowSegmentToleranceCaption();
}

void HeadForm::RadioGroup12Click() {
    // Item 0 measures the distance C from the inner wall; the outside caption also serves when
    // nothing is chosen. The five ring pages change together, as they share one ring position.
    const char* caption = form_["RadioGroup12"].ItemIndex() == 0 ? CInsideCaption : COutsideCaption;
    for (const RingControls& r : Rings()) form_[r.cLabel].SetCaption(caption);
}

void HeadForm::RingPageShow(int ring) {
    // The first two entries of Rings() are the end rings, so ring 0 is entry 2.
    const RingControls& r = Rings()[2 + ring];
    // The ring lists follow the shown standard, as the lookup does.
    bool gb150 = form_["RadioGroup22"].ItemIndex() != 0;
    FillMaterialComboBox(form_[r.material], services_.data.Path(gb150 ? "material" : "plateA.txt"),
                         gbk::GetField(CurrentHead().ConeRingMaterialName[ring]), services_.data);
    LoadHeadPage(r.page);
}

void HeadForm::RingSizes(const RingControls& r) {
    int k = form_[r.type].ItemIndex();
    Control& sizes = form_[r.size];
    // Emptied in each case, so that sizes of the type chosen before are not offered. Types count
    // from 0 to 7; another index or missing ring tables leave the list empty.
    sizes.ClearItems();
    if (k >= 0 && k <= 7 && services_.rings) sizes.SetItems(services_.rings->Sizes(k));
}

void HeadForm::RingPicture(const RingControls& r) {
    int k = form_[r.type].ItemIndex();
    // Outside 0 to 7 the index becomes -1, which takes the picture away instead of leaving that of
    // the type before.
    form_[r.picture].SetPictureIndex(k >= 0 && k <= 7 ? k : -1, false);
}

void HeadForm::RingProperties(const RingControls& r) {
    ShowRingSectionProperties(form_, services_.rings, r.size, r.area, r.inertia, r.c, r.d);
}

void HeadForm::RingLookup(const RingControls& r) {
    const formmodel::MaterialLookupRow* row = formmodel::FindMaterialLookup("TForm2", r.lookup);
    // Without material data the yield strength is emptied, since a value left from another
    // material would look like a result.
    if (!row || !services_.materials) {
        form_[r.yield].SetText("");
        return;
    }
    formmodel::LookupExtras extras;
    // The thickness of a ring follows from its section type and size and has no field on the page,
    // so it is handed over here. It is 0 when there are no ring tables.
    extras.ringThickness = services_.rings ? services_.rings->Thickness(form_[r.type].Text(), form_[r.size].Text()) : 0;
    formmodel::RunMaterialLookup(form_, *row, *services_.materials, extras);
}

// ---- Material lookups ----

int HeadForm::StressRow() {
    // The lower stress row for the head material of a bolted cover.
    int cover = form_["RadioGroup6"].ItemIndex();
    // The kind is tested along with the cover type because RadioGroup6 keeps its choice when
    // another kind is selected; a cone with an old choice of type 1 still gets row 0.
    return form_["RadioGroup1"].ItemIndex() == FlatCoverItem && (cover == 0 || cover == 1) ? 1 : 0;
}

void HeadForm::RunLookup(const char* handler) {
    // Handler names are the keys of the lookups. Those of the rings go to RingLookup, which adds
    // the thickness of the section; the others run with the stress row of the head.
    for (const RingControls& r : Rings()) {
        if (std::string(handler) == r.lookup) {
            RingLookup(r);
            return;
        }
    }
    const formmodel::MaterialLookupRow* row = formmodel::FindMaterialLookup("TForm2", handler);
    if (!row) return;
    // The fields that the lookup would fill are emptied, so that no values of another material
    // remain on the form.
    if (!services_.materials) {
        for (const char* n : row->cleared) form_[n].SetText("");
        return;
    }
    formmodel::LookupExtras extras;
    extras.row = StressRow();
    formmodel::RunMaterialLookup(form_, *row, *services_.materials, extras);
}

// Leaving the design temperature repeats the lookups listed here, also for pages whose tab is
// hidden, as their controls exist all the time.
void HeadForm::Edit2Exit() {
    for (const char* h : {"ComboBox1Click", "ComboBox2Click", "ComboBox3Click", "ComboBox8Click", "ComboBox9Click",
                          "ComboBox10Click", "ComboBox13Click", "ComboBox16Click"})
        RunLookup(h);
}

// ---- Page binding ----

void HeadForm::StoreNamePage() {
    std::string name = form_["Edit97"].Text();
    ::Head& h = CurrentHead();
    if (name.empty() || name == EmptySlotName) {
        // An empty name or the free-slot mark would drop the head out of the packed list:
        // refused, the edit shows the stored name again.
        Warn("封头名称不能为空，也不能为“$$$”。");
        std::string stored = gbk::GetField(h.Name);
        // A free slot has just the mark as its name, and that must not get back into the edit, so
        // the default name takes its place.
        name = stored == EmptySlotName ? std::string("封头1") : stored;
        form_["Edit97"].SetText(name);
    }
    // The first store into a free slot starts the head from the defaults.
    if (IsEmptySlotName(h.Name)) h = ::Head();
    // Read before the new name is written, because ReferencesAfterHeadRename takes the old name
    // along with the slot. After a free slot was reset above, this is the name of a default head.
    const std::string before = gbk::GetField(h.Name);
    gbk::SetField(h.Name, name);
    package_.ReferencesAfterHeadRename(current_, before);
    // StoreRows overwrites name and index, so the reference as it stood is kept here for
    // StoreListReference.
    const formmodel::StoredReference cylinder = formmodel::ReferenceOf(h.CylinderName, h.CylinderIndex);
    formmodel::StoreRows(form_, NameRows, Records());
    // A name changed by another form since the page was loaded leaves the reference as it is.
    h.CylinderIndex =
        formmodel::StoreListReference(package_, formmodel::ReferenceKind::Cylinder, form_["ComboBox19"].Text(),
                                      h.CylinderIndex, cylinder, h.CylinderIndex, h.CylinderName);
}

void HeadForm::LoadNamePage() {
    const ::Head& h = CurrentHead();
    // A free slot shows the default name. The record itself changes when the page is stored.
    form_["Edit97"].SetText(IsEmptySlotName(h.Name) ? std::string("封头1") : gbk::GetField(h.Name));
    if (!HeadFormPrimed) {
        form_["RadioGroup17"].SetItemIndex(formmodel::ItemOfCode(package_.Head[0]->Property, 1));
        HeadFormPrimed = true;
    }
    // If this changes the choice to an item, the click rule refills the list of cylinders and
    // closes the data pages. ComboBox19Click at the end opens page 1 again.
    form_["RadioGroup17"].SetItemIndex(formmodel::ItemOfCode(h.Property, 1));
    // The cylinders as they are now (renamed or added in the cylinder form meanwhile).
    OfferCylinders();
    // Code that sets the text of a combo box runs no rule, so ComboBox19Click is called by hand
    // below to find the slot and open page 1. Without a property it is not called, and Edit98
    // shows the stored index.
    form_["ComboBox19"].SetText(gbk::GetField(h.CylinderName));
    if (form_["RadioGroup17"].ItemIndex() < 0) form_["Edit98"].SetText(std::to_string(h.CylinderIndex));
    else ComboBox19Click();
}

void HeadForm::LoadDataPage() {
    // A row whose value is not shown, such as a zero, leaves its edit alone, so the edits are
    // emptied first or the text of an earlier load would remain.
    for (int k = 1; k <= 17; ++k) form_["Edit" + std::to_string(k)].SetText("");
    Control& list = form_["ListBox1"];
    int selected = list.Selected();
    std::string caption, property;
    if (selected >= 0 && selected < static_cast<int>(list.ListItems().size())) {
        caption = list.ListItems()[selected].caption;
        if (!list.ListItems()[selected].subItems.empty()) property = list.ListItems()[selected].subItems[0];
    }
    // Gives for example 封头1(一般容器封头). A row without a property text shows three question marks in
    // the brackets.
    form_["Edit155"].SetText(caption + "(" + (property.empty() ? std::string("???") : property) + ")");
    void* const* recs = Records(true, true, false);
    // The kind goes first: its click rule closes the later pages and sorts the fields of this one,
    // and Edit1Exit needs the kind to tell whether the head is a cone.
    formmodel::LoadRows(form_, DataKind, recs);
    formmodel::LoadRows(form_, DataPressure, recs);
    // Setting a text by code does not run the exit rule, so it is run here, with kind and pressure
    // both on the form.
    Edit1Exit();
    formmodel::LoadRows(form_, DataDesign, recs);
    // The head's materials follow the standard of its cylinder.
    ::Head& h = CurrentHead();
    // This load also writes: the head takes over the standard of its cylinder before the row below
    // shows it, so that the material lists come from the right files. Without a cylinder the
    // stored standard stays.
    if (const ::Cylinder* c = ConnectedCylinder()) h.MaterialStandard = c->MaterialStandard;
    formmodel::LoadRows(form_, DataStandard, recs);
    // Plate 1; the forging the form stores (3) and the pipe another form may leave (2) show as "锻件".
    int type = h.MaterialType;
    form_["RadioGroup3"].SetItemIndex(type == 1 ? 0 : (type == 2 || type == 3) ? 1 : -1);
    // Run by hand in case the choice did not change, to fill the list for the standard just set.
    // It empties Edit9 to Edit13, so it must come before DataMaterial, which loads them.
    RadioGroup3Click();
    formmodel::LoadRows(form_, DataTolerance, recs);
    // An unchanged box runs no rule, so the tolerance field is matched to the box by this call.
    CheckBox1Click();
    formmodel::LoadRows(form_, DataMaterial, recs);
    // Comes last, when temperature, thickness and material name are on the form.
    RunLookup("ComboBox1Click");
}

void HeadForm::LoadSegmentPage() {
    const ::Head& h = CurrentHead();
    // Covers the hidden segments too, so that a column shown later holds nothing from another
    // head.
    for (const SegmentControls& g : Segments()) {
        for (const Binding& b : g.before) form_[b.control].SetText("");
        for (const Binding& b : g.after)
            if (form_[b.control].GetKind() == Kind::Edit) form_[b.control].SetText("");
    }
    // The sign of the pressure decides which choice the record feeds: the number of segments, or
    // the rings, with the segment choice set to its first item. The choice that does not apply is
    // cleared or fixed, so that its rule does not bring in columns.
    if (DesignPressureText() >= 0) {
        form_["RadioGroup21"].SetItemIndex(formmodel::ItemOfCode(h.ConeSegmentCount, 1));
        form_["CheckBox10"].SetChecked(false);
        form_["RadioGroup20"].SetItemIndex(-1);
    } else {
        form_["RadioGroup21"].SetItemIndex(0);
        form_["CheckBox10"].SetChecked(h.ConeHasRings != 0);
        form_["RadioGroup20"].SetItemIndex(formmodel::ItemOfCode(h.ConeRingCount, 1));
    }
    void* const* recs = Records();
    for (int s = 0; s < 4; ++s) {
        const SegmentControls& g = Segments()[s];
        formmodel::LoadRows(form_, g.before.data(), g.before.size(), recs);
        // Checking a button that was not checked runs SegmentMaterialClick, which fills the
        // material list and for a forging clears and locks the tolerance box. So the type has to
        // come before the box and the rows of after.
        int32_t type = h.ConeSegmentMaterialType[s];
        if (type == 1) form_[g.plate].SetChecked(true);
        else if (type == 3) form_[g.forging].SetChecked(true);
        form_[g.toleranceBox].SetChecked(h.ConeSegmentNegativeToleranceGiven[s] != 0);
        // Called in case the box did not change, so that the tolerance field and its caption match
        // it.
        SegmentToleranceClick(s);
        formmodel::LoadRows(form_, g.after.data(), g.after.size(), recs);
    }
}

void HeadForm::StoreSegmentPage() {
    ::Head& h = CurrentHead();
    // A positive pressure stores the number of segments and no rings. A negative one stores the
    // rings with a segment count of 1, so the two ways of dividing the cone do not mix in one
    // record.
    if (DesignPressureText() > 0) {
        h.ConeSegmentCount = form_["RadioGroup21"].ItemIndex() + 1;
        h.ConeHasRings = 0;
        h.ConeRingCount = 0;
    } else {
        h.ConeSegmentCount = 1;
        h.ConeHasRings = form_["CheckBox10"].Checked() ? 1 : 0;
        h.ConeRingCount = form_["RadioGroup20"].ItemIndex() + 1;
    }
    void* const* recs = Records();
    for (int s = 0; s < 4; ++s) {
        const SegmentControls& g = Segments()[s];
        formmodel::StoreRows(form_, g.before.data(), g.before.size(), recs);
        // 1 is plate and 3 forging, as in the other material types. With neither button checked
        // the stored type stays.
        if (form_[g.plate].Checked()) h.ConeSegmentMaterialType[s] = 1;
        else if (form_[g.forging].Checked()) h.ConeSegmentMaterialType[s] = 3;
        h.ConeSegmentNegativeToleranceGiven[s] = form_[g.toleranceBox].Checked() ? 1 : 0;
        formmodel::StoreRows(form_, g.after.data(), g.after.size(), recs);
    }
}

void HeadForm::LoadRingPage(const RingControls& r) {
    for (const char* e : {r.yield, r.area, r.inertia, r.d, r.c, r.axial})
        if (e) form_[e].SetText("");
    form_[r.materialType].SetItemIndex(0);
    void* const* recs = Records();
    formmodel::LoadRows(form_, r.head.data(), r.head.size(), recs);
    // Type and size are taken out of the table, because the size list depends on the type and has
    // to be filled between the two. The rest of the section rows load from row 2 on.
    const Binding& typeRow = r.section[0];
    const Binding& sizeRow = r.section[1];
    const std::string type =
        gbk::ReadField(reinterpret_cast<const char*>(recs[HeadRecord]) + typeRow.field.offset, typeRow.field.size);
    Control& typeBox = form_[r.type];
    // position is the place of the stored type in the list, negative when it is not there. It also
    // serves as the index for the sizes, so the order of types in stiffen.typ has to agree with
    // that of the ring tables.
    int position = FillMaterialComboBox(typeBox, services_.data.Path("stiffen.typ"), type, services_.data);
    Control& sizeBox = form_[r.size];
    sizeBox.ClearItems();
    if (position >= 0 && position <= 7 && services_.rings) sizeBox.SetItems(services_.rings->Sizes(position));
    formmodel::LoadRows(form_, r.section.data() + 2, r.section.size() - 2, recs);
    formmodel::LoadRows(form_, r.position.data(), r.position.size(), recs);
    // Index and text set by code run neither RingSizes nor RingPicture, so this method fills the
    // sizes and sets the picture itself. The text comes after the index, so that a stored type
    // missing from the list is still shown.
    typeBox.SetItemIndex(position >= 0 && position < static_cast<int>(typeBox.Items().size()) ? position : -1);
    typeBox.SetText(type);
    formmodel::LoadRows(form_, &sizeRow, 1, recs);
    form_[r.picture].SetPictureIndex(SectionPictureOf(type), false);
    // Comes last because it reads section type and size for the thickness.
    RingLookup(r);
}

void HeadForm::StoreRingPage(const RingControls& r) {
    ::Head& h = CurrentHead();
    const int32_t plate = 1;  // a ring is always of plate
    // Each ring has its own field for the type, so it is written through the byte offset kept in
    // the ring's table. Exactly four bytes are copied, so the field in Head must remain a 32-bit
    // integer.
    std::memcpy(reinterpret_cast<unsigned char*>(&h) + r.materialTypeOffset, &plate, 4);
    void* const* recs = Records();
    formmodel::StoreRows(form_, r.head.data(), r.head.size(), recs);
    formmodel::StoreRows(form_, r.section.data(), r.section.size(), recs);
    formmodel::StoreRows(form_, r.position.data(), r.position.size(), recs);
}

namespace {
// A page's edits emptied before it loads.
void EmptyEdits(formmodel::Form& form, const Binding* rows, std::size_t count) {
    // Check boxes, choices and combo boxes are passed over, so no click rule runs from here and
    // their old state stays until the rows are loaded.
    for (std::size_t i = 0; i < count; ++i)
        if (form[rows[i].control].GetKind() == Kind::Edit) form[rows[i].control].SetText("");
}
// Takes the row count from the array type, so a table can grow without a count to keep in step.
template <std::size_t N>
void EmptyEdits(formmodel::Form& form, const Binding (&rows)[N]) { EmptyEdits(form, rows, N); }
}  // namespace

void HeadForm::LoadHeadPage(int page) {
    using formmodel::LoadRows;
    // Most pages follow one pattern: empty the edits, load the rows, then run the page's material
    // lookup, which needs the name and thickness just loaded. Rows that set a choice or a box can
    // run click rules, so tabs and fields may show or hide while a page loads.
    switch (page) {
    case HeadNamePage: LoadNamePage(); break;
    case HeadDataPage: LoadDataPage(); break;
    case CapPage:
        EmptyEdits(form_, CapRows);
        LoadRows(form_, CapRows, Records());
        RunLookup("ComboBox2Click");
        break;
    case CoverTypePage: {
        EmptyEdits(form_, CoverRows);
        EmptyEdits(form_, CoverFlangeRows);
        EmptyEdits(form_, CoverStraightRows);
        LoadRows(form_, CoverRows, Records());
        // The flanges as they are now, also when the cover type was chosen before they were made.
        const int type = form_["RadioGroup6"].ItemIndex() + 1;
        if (type == 1 || type == 2) OfferCoverFlanges();
        // The records are asked for again with the warning on for the flange, so a cover whose
        // flange was renamed or removed is reported here.
        void* const* recs = Records(true, false, true);
        LoadRows(form_, CoverFlangeRows, recs);
        LoadRows(form_, CoverStraightRows, recs);
        break;
    }
    case CoverShellPage:
        EmptyEdits(form_, CoverShellRows);
        LoadRows(form_, CoverShellRows, Records());
        RunLookup("ComboBox3Click");
        break;
    case BoltGasketPage:
        EmptyEdits(form_, BoltGasketRows);
        LoadRows(form_, BoltGasketRows, Records());
        break;
    case SeatShapePage: {
        EmptyEdits(form_, SeatShapeRows);
        const ::Flange* flange = PairedFlange();
        int32_t shape = flange ? flange->GasketSeatShape : 0;
        // Checking the button runs its click rule, which shows the fields of that shape. Without a
        // flange the shape is 0, and no button is touched.
        if (shape >= 1 && shape <= 7) form_["RadioButton" + std::to_string(shape)].SetChecked(true);
        LoadRows(form_, SeatShapeRows, Records());
        break;
    }
    case RibbedCoverPage:
        EmptyEdits(form_, RibbedRows);
        LoadRows(form_, RibbedRows, Records());
        break;
    case SegmentPage: LoadSegmentPage(); break;
    case ConePage:
        EmptyEdits(form_, ConeLargeRows);
        EmptyEdits(form_, ConeSmallRows);
        EmptyEdits(form_, ConeForceRows);
        // Each lookup comes right after the rows of its own cylinder: ComboBox8 for the large end,
        // ComboBox9 for the small end.
        LoadRows(form_, ConeLargeRows, Records());
        RunLookup("ComboBox8Click");
        LoadRows(form_, ConeSmallRows, Records());
        RunLookup("ComboBox9Click");
        LoadRows(form_, ConeForceRows, Records());
        break;
    case ExternalConePage:
        EmptyEdits(form_, ExternalConeRows);
        LoadRows(form_, ExternalConeRows, Records());
        break;
    case LargeEndRingPage:
    case SmallEndRingPage:
    case ConeRing1Page:
    case ConeRing2Page:
    case ConeRing3Page: LoadRingPage(RingOfPage(page)); break;
    case CombinedLoadPage:
        EmptyEdits(form_, CombinedLoadRows);
        LoadRows(form_, CombinedLoadRows, Records());
        break;
    default: break;
    }
}

void HeadForm::StoreHeadPage(int page) {
    using formmodel::StoreRows;
    switch (page) {
    case HeadNamePage: StoreNamePage(); break;
    case HeadDataPage: {
        // One set of records serves the seven tables, as none of them stores a cylinder or flange
        // reference.
        void* const* recs = Records();
        StoreRows(form_, DataKind, recs);
        StoreRows(form_, DataPressure, recs);
        StoreRows(form_, DataDesign, recs);
        StoreRows(form_, DataStandard, recs);
        StoreRows(form_, DataMaterialType, recs);
        StoreRows(form_, DataTolerance, recs);
        StoreRows(form_, DataMaterial, recs);
        break;
    }
    case CapPage: StoreRows(form_, CapRows, Records()); break;
    case CoverTypePage: {
        ::Head& h = CurrentHead();
        // Kept before the rows overwrite name and index, so that StoreListReference gets the
        // reference as it was before this store along with the new one.
        const formmodel::StoredReference flange = formmodel::ReferenceOf(h.FlangeName, h.FlangeIndex);
        StoreRows(form_, CoverRows, Records());
        h.FlangeIndex =
            formmodel::StoreListReference(package_, formmodel::ReferenceKind::Flange, form_["ComboBox20"].Text(),
                                          h.FlangeIndex, flange, h.FlangeIndex, h.FlangeName);
        // The flange the index and name just stored name.
        StoreRows(form_, CoverFlangeRows, Records());
        StoreRows(form_, CoverStraightRows, Records());
        break;
    }
    case CoverShellPage: StoreRows(form_, CoverShellRows, Records()); break;
    case BoltGasketPage: StoreRows(form_, BoltGasketRows, Records()); break;
    case SeatShapePage: {
        // The shape is kept in the flange, so without a paired flange there is no place for it and
        // the buttons are not read. If no button is checked, the stored shape stays.
        if (::Flange* flange = PairedFlange()) {
            for (int k = 1; k <= 7; ++k)
                if (form_["RadioButton" + std::to_string(k)].Checked()) flange->GasketSeatShape = k;
        }
        StoreRows(form_, SeatShapeRows, Records());
        break;
    }
    case RibbedCoverPage: StoreRows(form_, RibbedRows, Records()); break;
    case SegmentPage: StoreSegmentPage(); break;
    case ConePage:
        StoreRows(form_, ConeLargeRows, Records());
        StoreRows(form_, ConeSmallRows, Records());
        StoreRows(form_, ConeForceRows, Records());
        break;
    case ExternalConePage: StoreRows(form_, ExternalConeRows, Records()); break;
    case LargeEndRingPage:
    case SmallEndRingPage:
    case ConeRing1Page:
    case ConeRing2Page:
    case ConeRing3Page: StoreRingPage(RingOfPage(page)); break;
    case CombinedLoadPage: StoreRows(form_, CombinedLoadRows, Records()); break;
    default: break;
    }
}

void HeadForm::LoadVisibleHeadPages() {
    // Each tab is tested when the walk reaches it: loading pages 0 and 1 shows and hides tabs.
    for (int page = 0; page < HeadPageCount; ++page) {
        // Runs the show rule instead of LoadHeadPage alone, because some pages fill their lists or
        // store another page first. RunRule also keeps the rules within the nesting bound.
        if (form_.TabVisible(page)) form_.RunRule(form_.PageAt(page).onShow, form_.PageAt(page).name);
    }
}

void HeadForm::StoreVisibleHeadPages() {
    // Hidden pages are left out, so their controls, which may never have been loaded for this
    // head, do not overwrite what the records hold.
    for (int page = 0; page < HeadPageCount; ++page) {
        if (form_.TabVisible(page)) StoreHeadPage(page);
    }
}
