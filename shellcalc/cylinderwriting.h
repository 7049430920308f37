#pragma once
// What the cylinder's listing and data-sheet writers share: the text tables, table entries,
// record texts on one line and the verdict words of the sheets. Included by the writers only.
#include <cstddef>
#include <string>
#include "generalfunc.h"
#include "gbktext.h"
#include "generalcylinder.h"
#include "resultfile.h"

namespace cylinderwriting {

// Entries 0..3 of the material-type and test-kind tables (entry 0 empty).
inline void FillTextTables(GeneralCylinder& c) {
    const char* type[] = {"", "板材", "管材", "锻件"};
    const char* typeEn[] = {"", "PLATE", "TUBE", "FORGE"};
    const char* test[] = {"", "液压试验", "气压试验", "气液组合试验"};
    const char* testEn[] = {"", "Hydrostatic Test", "Pneumatic Test", "Pneumatic and Hydrostatic Test"};
    const char* factor[] = {"", "1.25", "1.1", "1.1"};
    const char* stressFactor[] = {"", "0.9", "0.8", "0.8"};
    for (int i = 0; i < 4; ++i) {
        c.MaterialTypeText[i] = type[i];
        c.MaterialTypeTextEnglish[i] = typeEn[i];
        c.TestKindText[i] = test[i];
        c.TestKindTextEnglish[i] = testEn[i];
        c.TestFactorText[i] = factor[i];
        c.TestStressFactorText[i] = stressFactor[i];
    }
}

// A table entry by index; an index outside the table gives an empty text.
template <std::size_t N>
const std::string& Entry(const std::string (&table)[N], int i) {
    static const std::string empty;
    return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : empty;
}

// A text field of a record, up to its first zero byte, on one line.
inline std::string Field(const char* text, std::size_t size) { return gbk::OneLine(gbk::ReadField(text, size)); }

inline const char* PassText(bool passed) { return passed ? "合格" : "不合格"; }
inline const char* PassTextEnglish(bool passed) { return passed ? "Pass" : "Fail"; }

// The test-pressure row of the main sheets (field 38): given, or the formula PressureTest used,
// with the numbers of fields 36, 3, 13 and 14.
inline resultfile::TestPressureRow TestPressureRow(const GeneralCylinder& c) {
    resultfile::TestPressureValues v;
    v.given = !c.TestPressureComputed && c.TestPressure != 0;  // 0: not yet worked out
    v.internal = c.DesignPressure > 0;
    v.pT = GeneralFunc::St(c.TestPressure);
    v.eta = Entry(c.TestFactorText, c.TestKind);
    v.p = GeneralFunc::St(c.DesignPressure);
    v.stress20 = GeneralFunc::St(c.Material.AllowableStress20);
    v.stress = GeneralFunc::St(c.Material.AllowableStress);
    return resultfile::TestPressureCalculation(v);
}

}  // namespace cylinderwriting
