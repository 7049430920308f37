// The data-sheet fields every head writes alike.
#include "gbktext.h"
#include "generalhead.h"
#include "headsheet.h"
#include "organisation.h"
#include "resultfile.h"

using namespace headsheet;

// Numbers go into c alone; x receives only the fields whose wording differs between the languages,
// here the organisation and the yes/no of field 7.
void GeneralHead::SheetHead(std::string& c, std::string& x, float size) const {
    c += "2 " + gbk::OneLine(OrganisationName()) + "\n";
    x += "2 " + gbk::OneLine(OrganisationNameEnglish()) + "\n";
    c += F(3, DesignPressure) + F(4, DesignTemperature) + F(5, size) + F(6, LiquidPressure);
    c += T(7, Thickness.C1Given ? "是" : "否");
    x += T(7, Thickness.C1Given ? "Yes" : "No");
    c += F(8, Thickness.C1) + F(9, Thickness.C2);
}

// A standard's code reads the same in both languages, so the table case writes c only; x gets the
// field just for user-defined material.
void GeneralHead::SheetStandard(std::string& c, std::string& x, int n) const {
    if (Material.FromTable) {
        c += T(n, Material.Standard == 1 ? "GB/T4732.2" : "GB/T150.2");
    } else {
        c += T(n, "用户自定义");
        x += T(n, "User-defined");
    }
}

// The block takes consecutive field numbers from first. With first = 31, the kind is 31, pressure
// 32, stress 33, allowable 34, verdict 35 and the two factor texts 36 and 37; a requested
// calculation row adds 38.
void GeneralHead::SheetTest(std::string& c, std::string& x, int first, bool calculation) const {
    c += T(first, TextAt(TestKindText, TestKind));
    x += T(first, TextAt(TestKindTextEnglish, TestKind));
    c += F(first + 1, TestPressure) + F(first + 2, TestStress) + F(first + 3, AllowedTestStress());
    c += T(first + 5, TextAt(TestFactorText, TestKind));
    c += T(first + 6, TextAt(TestStressFactorText, TestKind));
    c += T(first + 4, PassText(TestPassed()));
    x += T(first + 4, PassTextEnglish(TestPassed()));
    if (!calculation) return;
    resultfile::TestPressureValues v;
    v.given = !TestPressureComputed && TestPressure != 0;  // 0: not yet worked out
    v.internal = DesignPressure > 0;
    v.pT = GeneralFunc::St(TestPressure);
    v.eta = TextAt(TestFactorText, TestKind);
    v.p = GeneralFunc::St(DesignPressure);
    v.stress20 = GeneralFunc::St(Material.AllowableStress20);
    v.stress = GeneralFunc::St(Material.AllowableStress);
    const resultfile::TestPressureRow row = resultfile::TestPressureCalculation(v);
    c += T(first + 7, row.chinese);
    // An empty English row means no field in x, not a blank one.
    if (!row.english.empty()) x += T(first + 7, row.english);
}
