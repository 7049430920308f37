// Listing block and data sheets of a cylinder under internal pressure.
#include <algorithm>
#include <cstring>
#include <string>
#include "cylinderwriting.h"
#include "gbktext.h"
#include "generalcylinder.h"
#include "generalfunc.h"
#include "organisation.h"
#include "resultfile.h"

using resultfile::ListingNumber;
using resultfile::ValueLine;

namespace {

using namespace cylinderwriting;

// Evaluate fills both entries even without a bending stress; they are then equal, so the minimum
// holds in either case. A negative result means axial compression.
float SmallerAxialStress(const GeneralCylinderExtraLoad& x) { return std::min(x.Sigmax[0], x.Sigmax[1]); }

}  // namespace

// Composes the whole block in memory and appends it in one call; returns 0 when written and 1 when
// the listing can't be appended to. Thickness, weight and pressure test must be calculated
// beforehand, since the values are only read here.
int GeneralCylinder::ShowResultOnScreenA() {
    // Tested before anything else, so that a listing that can't be written leaves the material
    // name unmarked.
    if (!resultfile::CanAppend(resultfile::ListingPath(ResultModule))) return 1;
    FillTextTables(*this);
    if (!Material.FromTable) {
        std::size_t n = strnlen(Material.Name, sizeof Material.Name);
        // Needs room for the mark and the terminator: in an 8-byte field a name of 6 bytes still
        // gets its '#', one of 7 bytes stays as it is. The mark remains in Material.Name and
        // therefore shows in a data sheet generated afterwards.
        if (n + 1 < sizeof Material.Name) {
            Material.Name[n] = '#';
            Material.Name[n + 1] = '\0';
        }
    }
    const GeneralThickness& t = Thickness;
    std::string s = std::string("***************") + (CalculationMode <= 0 ? "内压圆筒设计(" : "内压圆筒校核(") +
                    Field(Name, sizeof Name) + ")***************\n";
    s += resultfile::DesignRows("圆筒直径", DesignPressure, DesignTemperature, InnerDiameter, t.C1, t.C2);
    s += resultfile::MaterialRows(Field(Material.Name, sizeof Material.Name), Entry(MaterialTypeText, Material.Kind),
                                  Material.AllowableStress, Material.AllowableStress20, Material.YieldStrength20);
    s += "\n@【厚度计算及校核】\n";
    s += ValueLine("计算厚度", t.CalculatedThickness, " mm");
    s += ValueLine("有效厚度", t.EffectiveThickness, " mm");
    s += ValueLine("名义厚度", t.NominalThickness, " mm");
    s += ValueLine("圆筒重量", Weight, " kg");
    s += resultfile::ConclusionLine(ThicknessPassed());
    // The extra-load results are listed for positive pressure only, even if a load is given.
    if (DesignPressure > 0 && HasExtraLoad) {
        const GeneralCylinderExtraLoad& x = ExtraLoad;
        s += "\n@【承受组合载荷的圆筒应力评定】\n";
        s += ValueLine("附加轴向力", x.AxialForce, " N");
        s += ValueLine("附加弯矩", x.BendingMoment, " N.mm");
        s += "  主 应 力 = ";
        if (x.SigmaT[0] != 0) s += ListingNumber(x.SigmaT[0]);
        // Evaluate doesn't write the second stress when the axial bending stress is zero; a zero
        // here drops the slash and the second value.
        if (x.SigmaT[1] != 0) s += " / " + ListingNumber(x.SigmaT[1]);
        s += " MPa\n";
        s += ValueLine("许 用 值", x.LoadFactor * Material.AllowableStress, " MPa");
        s += resultfile::ConclusionLine(x.CheckPassed[0] == 1 && x.CheckPassed[1] == 1);
        const float smaller = SmallerAxialStress(x);
        // The same condition under which Evaluate computes the allowable compressive stress;
        // otherwise that field holds no result of this evaluation.
        if (smaller < 0) {
            s += ValueLine("轴向薄膜应力", smaller, " MPa");
            s += ValueLine("许用轴向压缩应力", x.AllowedAxialCompressive, " MPa");
            s += resultfile::ConclusionLine(x.CheckPassed[2] == 1);
        }
    }
    s += resultfile::PressureTestSection(Entry(TestKindText, TestKind), TestPressure, TestStress, AllowedTestStress(),
                                         TestPassed());
    // Only a check has a reference design to point to; in design mode the thickness listed is
    // already the designed one.
    if (CalculationMode > 0)
        s += ReferenceThicknessDesign.Hint(ReferenceThickness.NominalThickness, ReferenceThickness.RoundFailed);
    s += "\n";
    return resultfile::Append(resultfile::ListingPath(ResultModule), s) ? 0 : 1;
}

// Builds two parallel texts of numbered fields, cn and en, and hands them over together. Returns 0
// on success and 1 on failure, like the listing.
int GeneralCylinder::GenerateDataSheetA() {
    if (!resultfile::CanAppendSheets(ResultModule)) return 1;
    FillTextTables(*this);
    using F = GeneralFunc;
    const GeneralThickness& t = Thickness;
    std::string cn, en;
    // Writes to the Chinese text only, as num and num2 do; a field whose wording differs by
    // language has to go through both, or the English text lacks it.
    auto word = [&](int n, const std::string& chinese) { cn += F::Out(n); cn += chinese; };
    auto both = [&](int n, const std::string& chinese, const std::string& english) {
        word(n, chinese);
        en += F::Out(n);
        en += english;
    };
    auto num = [&](int n, float v) { cn += F::Out(n, v); };
    auto num2 = [&](int n, float v) { cn += F::Out(n, v, 2); };

    // Negative pressure gets this sheet too, unlike the extra-load sheet below, which needs
    // positive pressure. At zero pressure both texts stay empty.
    if (DesignPressure != 0) {
        const bool design = CalculationMode < 1;
        // The formula choice selects the template, which is named in the Chinese text only.
        cn += FormulaChoice == 0 ? "0 M01IDCYL1.RTF\n" : "0 M01IDCYL2.RTF\n";
        cn += std::string("1 ") + (design ? "内压圆筒设计 " : "内压圆筒校核 ") + "\n";
        cn += "999 " + gbk::OneLine(gbk::GetField(Name)) + "\n";  // the part the report's title names
        en += std::string("1 ") +
              (design ? "Design Cylinder Subjected to Internal Pressure " : "Check Cylinder Subjected to Internal Pressure ") +
              "\n";
        en += "999 " + gbk::OneLine(gbk::GetField(Name)) + "\n";
        cn += "2 " + gbk::OneLine(OrganisationName());
        en += "2 " + gbk::OneLine(OrganisationNameEnglish());
        num(3, DesignPressure);
        num(4, DesignTemperature);
        num(5, InnerDiameter);
        num(6, LiquidPressure);
        both(7, t.C1Given ? "是" : "否", t.C1Given ? "Yes" : "No");
        num(8, t.C1);
        num(9, t.C2);
        num(10, Length);
        if (Material.FromTable)
            word(16, Material.Standard == 1 ? "GB/T4732.2" : "GB/T150.2");
        else
            both(16, "用户自定义", "User-defined");
        // Fields are not written in ascending order; the number in front identifies the value, so
        // it must stay with its value when lines are moved.
        word(11, Field(Material.Name, sizeof Material.Name));
        both(12, Entry(MaterialTypeText, Material.Kind), Entry(MaterialTypeTextEnglish, Material.Kind));
        num(13, Material.AllowableStress20);
        num(14, Material.AllowableStress);
        num(15, Material.YieldStrength20);
        num(20, CalculationPressure);
        num2(21, t.CalculatedThickness);
        num(22, t.EffectiveThickness);
        num(23, t.NominalThickness);
        num(24, t.MinThickness);
        both(25, PassText(ThicknessPassed()), PassTextEnglish(ThicknessPassed()));
        num(26, Weight);
        // Fields 27 and 28 are a pair of tick boxes: exactly one is filled, 27 for the exponential
        // formula and 28 for the other.
        word(27, FormulaChoice == 0 ? "■" : "□");
        word(28, FormulaChoice == 0 ? "□" : "■");
        both(31, Entry(TestKindText, TestKind), Entry(TestKindTextEnglish, TestKind));
        num(32, TestPressure);
        num(33, TestStress);
        num(34, AllowedTestStress());
        word(36, Entry(TestFactorText, TestKind));
        word(37, Entry(TestStressFactorText, TestKind));
        both(35, PassText(TestPassed()), PassTextEnglish(TestPassed()));
        const resultfile::TestPressureRow test = TestPressureRow(*this);
        // An empty English text means the row has no separate wording, so only the Chinese field
        // is written.
        if (test.english.empty())
            word(38, test.chinese);
        else
            both(38, test.chinese, test.english);
        cn += "\n";
        en += "\n";
    }
    if (DesignPressure > 0 && HasExtraLoad) {
        const GeneralCylinderExtraLoad& x = ExtraLoad;
        const float smaller = SmallerAxialStress(x);
        // Without a moment the second stress point is left out: fields 13, 15, 17 and 19 are
        // skipped, as Evaluate computes no principal or equivalent stresses for it when the
        // bending stress is zero.
        const bool bending = x.BendingMoment != 0;
        // The second template goes with axial compression. Its condition must stay the exact
        // opposite of the one that writes fields 22 to 24 below.
        cn += smaller >= 0 ? "0 M01IDLOADCYL1.RTF\n" : "0 M01IDLOADCYL2.RTF\n";
        both(1, "承受组合载荷的圆筒应力评定 ", "Stress Evaluation for Cylinder Subjected to ExtraLoadings ");
        both(999, gbk::OneLine(gbk::GetField(Name)), gbk::OneLine(gbk::GetField(Name)));  // the part the report's title names
        num(2, x.AxialForce);
        num(3, x.BendingMoment);
        num(4, x.StressPointAngle);
        num(5, x.LoadFactor);
        num2(11, x.SigmaThetam);
        num2(12, x.Sigmax[0]);
        if (bending) num2(13, x.Sigmax[1]);
        num2(14, x.Sigma1[0]);
        if (bending) num2(15, x.Sigma1[1]);
        num2(16, x.Sigma2[0]);
        if (bending) num2(17, x.Sigma2[1]);
        num2(18, x.SigmaT[0]);
        if (bending) num2(19, x.SigmaT[1]);
        num(20, x.LoadFactor * Material.AllowableStress);
        const bool equivalent = x.CheckPassed[0] == 1 && x.CheckPassed[1] == 1;
        both(21, PassText(equivalent), PassTextEnglish(equivalent));
        if (smaller < 0) {
            num2(22, smaller);
            num2(23, x.AllowedAxialCompressive);
            both(24, PassText(x.CheckPassed[2] == 1), PassTextEnglish(x.CheckPassed[2] == 1));
        }
        cn += "\n";
        en += "\n";
    }
    return resultfile::AppendSheets(ResultModule, cn, en) ? 0 : 1;
}
