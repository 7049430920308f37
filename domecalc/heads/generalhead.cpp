/*
 * Copies the design data of a head record into the object, checks it and supplies the
 * pressure-test rules that do not depend on the head's shape. GetHeadInput fills pressures,
 * thickness chain and material; the check methods then report through DataError, which gathers
 * text in ListingText and counts in ErrorCount. BeginInputCheck has to run before the checks
 * because it clears both, and EndInputCheck after them because it turns the count into the written
 * block and the result. DefaultTestPressure and TestPassed belong later in the run, once the
 * thicknesses are known.
 */
#include "generalhead.h"
#include <cmath>
#include "gbktext.h"
#include "general.h"
#include "head.h"
#include "resultfile.h"

GeneralHead::GeneralHead()
    : Name{}, DesignPressure(0), LiquidPressure(0), CalculationPressure(0), DesignTemperature(0), InnerDiameter(0),
      TestPressure(0), TestPressureComputed(false), TestKind(0), HasExtraLoad(false), CalculationMode(1), CheckPassed(1), TestStress(0),
      InnerVolume(0), Weight(0), ErrorCount(0) {}

GeneralHead::~GeneralHead() = default;

void GeneralHead::DataError(const std::string& text) {
    ListingText += "  " + text + "\n";
    ++ErrorCount;
}

void GeneralHead::FillTextTables() {
    const char* types[] = {"板材", "管材", "锻件"};
    const char* typesEnglish[] = {"PLATE", "TUBE", "FORGE"};
    const char* tests[] = {"液压试验", "气压试验", "气液组合试验"};
    const char* testsEnglish[] = {"Hydrostatic Test", "Pneumatic Test", "Pneumatic and Hydrostatic Test"};
    const char* factors[] = {"1.25", "1.1", "1.1"};
    const char* stressFactors[] = {"0.9", "0.8", "0.8"};
    for (int i = 0; i < 3; ++i) {
        // The codes in the records start at 1, hence i + 1. Entry 0 is left unfilled here, and
        // TextAt falls back to it for a code outside the table.
        MaterialTypeText[i + 1] = types[i];
        MaterialTypeTextEnglish[i + 1] = typesEnglish[i];
        TestKindText[i + 1] = tests[i];
        TestKindTextEnglish[i + 1] = testsEnglish[i];
        TestFactorText[i + 1] = factors[i];
        TestStressFactorText[i + 1] = stressFactors[i];
    }
}

const std::string& GeneralHead::TextAt(const std::string (&table)[4], int32_t index) {
    return table[index >= 1 && index <= 3 ? index : 0];
}

float GeneralHead::AllowedTestStress() const { return (TestKind == 1 ? 0.9f : 0.8f) * Material.YieldStrength20; }

bool GeneralHead::TestPassed() const {
    // The thickness test comes first because a negative effective thickness can turn the stress
    // negative, and a negative stress would pass the comparison on its own.
    return Thickness.EffectiveThickness > 0 && TestStress <= AllowedTestStress();
}

void GeneralHead::GetHeadInput(const Head& head, const General& general) {
    gbk::CopyField(Name, head.Name);
    Reference = ReferenceDesign();
    DesignPressure = general.DesignPressure;
    DesignTemperature = general.DesignTemperature;
    InnerDiameter = general.InnerDiameter;
    TestPressure = head.TestPressure;
    TestKind = head.TestKind;
    LiquidPressure = head.LiquidHeadPressure;
    // The liquid head is added only to an internal pressure: 1.0 with 0.05 gives 1.05, while -0.1
    // stays -0.1 and keeps its sign.
    CalculationPressure = DesignPressure > 0 ? DesignPressure + LiquidPressure : DesignPressure;
    Thickness.C2 = head.CorrosionAllowance;
    Thickness.C1Given = head.NegativeToleranceGiven != 0;
    Thickness.C1 = head.NegativeTolerance;
    Thickness.NominalThickness = head.NominalThickness;
    // A given nominal thickness selects the check; zero asks the program to design one.
    CalculationMode = Thickness.NominalThickness > 0 ? 1 : 0;
    Material.Standard = GeneralMaterial::StandardOfRecord(head.MaterialStandard);
    Material.Kind = head.MaterialType;
    gbk::CopyField(Material.Name, head.MaterialName);
    Material.AllowableStress = head.AllowableStressT;
    Material.AllowableStress20 = head.AllowableStress20;
    Material.YieldStrength20 = head.YieldStrength20;
    Material.YieldStrength = head.YieldStrengthT;
}

bool GeneralHead::BeginInputCheck() {
    if (!resultfile::CanAppend(resultfile::ListingPath(ResultModule))) return false;
    ErrorCount = 0;
    ListingText.clear();
    return true;
}

int GeneralHead::EndInputCheck(const std::string& title) {
    if (ErrorCount == 0) return 0;
    std::string block = "***************" + title + "计算(" + gbk::OneLine(Name) + ")***************\n";
    block += "$发现" + std::to_string(ErrorCount) + "个数据不合理：\n";
    block += ListingText;
    resultfile::Append(resultfile::ListingPath(ResultModule), block);
    return 1;
}

// Each test is written so that a value that is not a number fails it.
void GeneralHead::CheckPressureAndDiameter() {
    const float p = DesignPressure;
    // Not-a-number is caught here, since the comparisons below are false for it.
    if (!(std::fabs(p) <= 100.0f)) DataError("设计压力  > 100.0 MPa，超出标准适用范围");
    if (p > 0 && p < 0.1) DataError("设计压力  < 0.1 MPa，超出标准适用范围");
    if (p < 0 && std::fabs(p) < 0.02) DataError("设计压力  < -0.02 MPa，超出标准适用范围");
    if (p == 0) DataError("设计压力  = 0.0 MPa，不合理");
    if (!(InnerDiameter > 0)) DataError("设备直径  <= 0.0 mm，不合理");
}

void GeneralHead::CheckTestAndThickness() {
    if (!(LiquidPressure >= 0)) DataError("液柱静压力  < 0.0 MPa，不合理");
    if (TestKind < 1) DataError("未选择耐压试验类型，不合理");
    if (!(TestPressure >= 0)) DataError("试验压力  < 0.0 MPa，不合理");
    if (!(Thickness.C2 >= 0)) DataError("腐蚀裕量  < 0.0 mm，不合理");
    if (!(Thickness.NominalThickness >= 0)) DataError("名义厚度  < 0.0 mm，不合理");
    if (Thickness.C1Given && !(Thickness.C1 >= 0)) DataError("负偏差  < 0.0 mm，不合理");
}

void GeneralHead::CheckMaterial() {
    if (Material.Kind < 1) DataError("未选择材料类型，不合理");
    if (Material.Name[0] == '\0') DataError("未输入材料名称，不合理");
    if (!Material.KnownStandard()) DataError(UnknownStandardText);
    if (!(Material.AllowableStress > 0)) DataError("设计温度下许用应力  <= 0.0 MPa，不合理");
    if (!(Material.AllowableStress20 > 0)) DataError("常温下许用应力  <= 0.0 MPa，不合理");
    if (!(Material.YieldStrength20 > 0)) DataError("常温下屈服强度  <= 0.0 MPa，不合理");
}

void GeneralHead::DefaultTestPressure(float dn) {
    // Zero means that no test pressure was entered; a given value is kept and TestPressureComputed
    // is not touched.
    if (TestPressure != 0) return;
    const int db = Material.Standard;
    const float S = Material.GetAllowableStress(DesignTemperature, dn, 0, db);
    const float S20 = Material.GetAllowableStress20(dn, db);
    const double k = TestKind == 1 ? 1.25 : 1.1;
    // Internal pressure is scaled by the ratio of cold to hot allowable stress: p = 1.6, S20 =
    // 189, S = 170 and k = 1.25 give about 2.22. External pressure takes only the factor and its
    // absolute value, so the result is positive.
    TestPressure = DesignPressure > 0 ? static_cast<float>(k * DesignPressure * S20 / S)
                                      : static_cast<float>(k * std::fabs(DesignPressure));
    TestPressureComputed = true;
}
