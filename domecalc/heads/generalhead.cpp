#include "generalhead.h"

GeneralHead::GeneralHead()
    : Name{}, DesignPressure(0), LiquidPressure(0), CalculationPressure(0), DesignTemperature(0), InnerDiameter(0),
      TestPressure(0), TestKind(0), HasExtraLoad(false), CalculationMode(1), CheckPassed(1), TestStress(0),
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
