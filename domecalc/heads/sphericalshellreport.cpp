// The spherical shell's listing block and data sheets.
#include <algorithm>
#include <string>
#include "gbktext.h"
#include "generalsphericalshell.h"
#include "headsheet.h"
#include "resultfile.h"

namespace {

using resultfile::ListingNumber;
using resultfile::ValueLine;

// The padded verdict is for listing lines; the sheets use PassText and PassTextEnglish instead.
const char* Verdict(bool passed) { return passed ? " 合格 " : " 不合格 "; }

using namespace headsheet;

}  // namespace

// Builds the listing block in ListingText and appends it to the module's listing. It returns 1
// before touching ListingText when the listing cannot be appended to, and 1 again when the write
// itself fails. The calculation, the weight and the pressure test must have run before, since this
// method only formats their results.
int GeneralSphericalShell::ShowResultOnScreen() {
    const std::string path = resultfile::ListingPath(ResultModule);
    if (!resultfile::CanAppend(path)) return 1;
    // Called ahead of the TextAt lookups below; the sheet writer makes the same call, so neither
    // depends on the other having run.
    FillTextTables();
    const bool internal = DesignPressure > 0, check = CalculationMode != 0;
    std::string banner = internal ? (check ? "***************内压球壳校核(" : "***************内压球壳设计(")
                                  : (check ? "***************外压球壳校核(" : "***************外压球壳设计(");
    banner += gbk::OneLine(Name) + ")***************\n";

    const GeneralThickness& t = Thickness;
    const GeneralSphericalShellExtraLoad& el = ExtraLoad;
    std::string& s = ListingText;
    s.clear();
    s += "@【计算参数】\n";
    s += ValueLine("设计压力", DesignPressure, " MPa");
    s += ValueLine("设计温度", DesignTemperature, " ℃");
    s += ValueLine("封头直径", InnerDiameter, " mm");
    s += ValueLine("球面半径", InnerRadius, " mm");
    s += ValueLine("负 偏 差", t.C1, " mm");
    s += ValueLine("腐蚀裕量", t.C2, " mm");
    s += resultfile::MaterialRows(gbk::OneLine(Material.Name), TextAt(MaterialTypeText, Material.Kind),
                                  Material.AllowableStress, Material.AllowableStress20, Material.YieldStrength20);
    s += "\n@【厚度计算及校核】\n";
    s += ValueLine("计算厚度", t.CalculatedThickness, " mm");
    s += ValueLine("有效厚度", t.EffectiveThickness, " mm");
    s += ValueLine("名义厚度", t.NominalThickness, " mm");
    if (DesignPressure < 0) {
        s += resultfile::BucklingRows(ExternalPressure.A, ExternalPressure.SigmaHe, ExternalPressure.SigmaHc,
                                      ExternalPressure.SigmaHa, ExternalPressure.AllowedPc);
    }
    s += ValueLine("球壳重量", Weight, " kg");
    s += resultfile::ConclusionLine(CheckPassed == 1);

    if (internal && HasExtraLoad) {
        s += "\n@【承受组合载荷的球壳应力评定】\n";
        s += ValueLine("附加轴向力", el.AxialForce, " N");
        s += ValueLine("附加弯矩", el.BendingMoment, " N.mm");
        std::string stresses;
        // A zero entry is left out, so 120 and 95 print as "120 / 95" and 120 with 0 prints as
        // "120".
        if (el.SigmaT[0] != 0) stresses = ListingNumber(el.SigmaT[0]);
        if (el.SigmaT[1] != 0) stresses += " / " + ListingNumber(el.SigmaT[1]);
        s += "  主 应 力 = " + stresses + " MPa\n";
        // The limit is the allowable stress scaled by the load factor: a factor of 1.2 and 150 MPa
        // give 180 MPa.
        s += ValueLine("许 用 值", el.LoadFactor * Material.AllowableStress, " MPa");
        // Both flags have to be 1, even when only one stress was printed above.
        s += std::string("$  校核结论 : ") + Verdict(el.EquivalentPassed[0] == 1 && el.EquivalentPassed[1] == 1) + "\n";
        // The more compressive of the two axial stresses decides: 12 and -30 give -30 and open the
        // compression part, while two values of zero or more leave it out.
        const float minSigmax = std::min(el.Sigmax[0], el.Sigmax[1]);
        if (minSigmax < 0) {
            s += ValueLine("轴向薄膜应力", minSigmax, " MPa");
            std::string allowed = ListingNumber(el.AllowedAxialCompressive[0]);
            if (el.AllowedAxialCompressive[1] != 0) allowed += " / " + ListingNumber(el.AllowedAxialCompressive[1]);
            s += "  许用轴向压缩应力 = " + allowed + " MPa\n";
            // The second combination counts only when it has a nonzero allowable; otherwise its
            // flag is ignored.
            const bool passed = el.AxialCompressivePassed[0] == 1 &&
                                (el.AllowedAxialCompressive[1] == 0 || el.AxialCompressivePassed[1] == 1);
            s += std::string("$  校核结论 : ") + Verdict(passed) + "\n";
        }
    }
    if (DesignPressure < 0 && HasExtraLoad) {
        s += "\n@【组合载荷作用下的许用压缩应力计算及校核】\n";
        s += ValueLine("附加轴向力", el.AxialForce, " N");
        s += ValueLine("附加弯矩", el.BendingMoment, " N.mm");
        s += "  ---------------------------- \n";
        // Both combinations are visited whatever the moment; the moment only controls the dividing
        // line. A pass whose two stresses are both 0 matches no branch below and prints nothing
        // more.
        for (int i = 0; i < 2; ++i) {
            if (i == 1 && el.BendingMoment != 0) s += "  ---------------------------- \n";
            const float s1 = el.Sigma1[i], s2 = el.Sigma2[i];
            // This and the next lambda append straight to s, so the order of the calls is the
            // order in the listing.
            auto first = [&]() {
                s += "  σ1方向 ： \n";
                s += ValueLine("轴向应力", s1, " MPa");
                s += ValueLine("许用压缩应力", el.AllowedCompressive1[i], " MPa");
                s += std::string("$  校核结论 : ") + Verdict(el.Compressive1Passed[i] == 1) + "\n";
            };
            auto second = [&]() {
                s += "  σ2方向 ： \n";
                s += ValueLine("轴向应力", s2, " MPa");
                s += ValueLine("许用压缩应力", el.AllowedCompressive2[i], " MPa");
                s += std::string("$  校核结论 : ") + Verdict(el.Compressive2Passed[i] == 1) + "\n";
            };
            // Only a compressive (negative) direction has an allowable to compare with. For
            // example, -20 and 15 print the σ1 part alone, and -20 with -15 prints both.
            if (s1 > 0 && s2 > 0) {
                s += "  σ1、σ2方向均为拉伸应力！ \n";
            } else if (s1 < 0 && s2 < 0) {
                first();
                second();
            } else if (s1 < 0 && s2 > 0) {
                first();
            } else if (s1 > 0 && s2 < 0) {
                second();
            }
        }
    }
    s += resultfile::PressureTestSection(TextAt(TestKindText, TestKind), TestPressure, TestStress, AllowedTestStress(),
                                         TestPassed());
    // The hint comes from the reference design that runs beside a check, so a design has none. The
    // rounding flag is passed along because a failed rounding leaves no usable nominal thickness.
    if (check) s += Reference.Hint(ReferenceThickness.NominalThickness, ReferenceThickness.RoundFailed);
    s += "\n";
    // The banner is joined only for the file; ListingText keeps the block without it.
    return resultfile::Append(path, banner + s) ? 0 : 1;
}

// Builds two parallel texts and appends them together: c holds the template names, the numbers and
// the Chinese wording, x only the fields worded differently in English. A field added with
// language-dependent text therefore has to go into both under the same number.
int GeneralSphericalShell::GenerateDataSheet() {
    if (!resultfile::CanAppendSheets(ResultModule)) return 1;
    FillTextTables();
    const bool internal = DesignPressure > 0, check = CalculationMode != 0;
    const GeneralThickness& t = Thickness;
    const GeneralExternalPressureData& e = ExternalPressure;
    std::string& c = SheetText;
    std::string& x = SheetTextEnglish;
    c.clear();
    x.clear();

    // The "0" line names the template, picked by the sign of the pressure and by FormulaChoice, so
    // the fields that follow belong to that template.
    c += internal ? (FormulaChoice == 0 ? "0 M02IDSPH1.RTF\n" : "0 M02IDSPH2.RTF\n")
                  : (FormulaChoice == 0 ? "0 M02EDSPH1.RTF\n" : "0 M02EDSPH2.RTF\n");
    c += internal ? (check ? "1 内压球壳校核 \n" : "1 内压球壳设计 \n") : (check ? "1 外压球壳校核 \n" : "1 外压球壳设计 \n");
    c += "999 " + gbk::OneLine(gbk::GetField(Name)) + "\n";  // the part the report's title names
    x += internal ? (check ? "1 Check Spherical Shell Subjected to Internal Pressure  \n"
                           : "1 Design Spherical Shell Subjected to Internal Pressure  \n")
                  : (check ? "1 Check Spherical Shell Subjected to External Pressure \n"
                           : "1 Design Spherical Shell Subjected to External Pressure  \n");
    SheetHead(c, x, InnerRadius);
    SheetStandard(c, x, 17);
    c += T(11, gbk::OneLine(Material.Name));
    c += T(12, TextAt(MaterialTypeText, Material.Kind));
    x += T(12, TextAt(MaterialTypeTextEnglish, Material.Kind));
    c += F(13, Material.AllowableStress20) + F(14, Material.AllowableStress) + F(15, Material.YieldStrength20) +
         F(16, Material.YieldStrength);
    c += F(20, CalculationPressure) + F(21, t.CalculatedThickness, 2) + F(22, t.EffectiveThickness) +
         F(23, t.NominalThickness) + F(24, t.MinThickness);
    // These buckling fields are written for internal pressure as well; only the thickness-bound
    // pair after them is limited to external pressure.
    c += F(43, e.Ro) + F(45, e.A, -5) + F(46, Chart.Eyt) + F(47, Chart.EttA) + F(48, Chart.Eta) + F(49, e.SigmaHe) +
         F(50, e.SigmaHc) + F(51, e.FS) + F(52, e.SigmaHa) + F(53, e.AllowedPc);
    // A design fills fields 54 and 55, a check 56 and 57.
    if (!internal) c += BucklingThicknessFields(54, check, e.A, e.AllowedPc);
    c += T(25, PassText(CheckPassed == 1));
    x += T(25, PassTextEnglish(CheckPassed == 1));
    c += F(26, Weight);
    // Exactly one of the two formula boxes is filled: 27 for choice 0, 28 for any other value.
    c += T(27, FormulaChoice == 0 ? "■" : "□");
    c += T(28, FormulaChoice == 0 ? "□" : "■");
    SheetTest(c, x, 31);
    c += "\n";
    x += "\n";

    // The load evaluation is a section of its own with its own template line, and its field
    // numbers start again: 43 is the sphere radius above but Cp of the first combination here. The
    // "0" line must therefore precede every field of this section.
    if (HasExtraLoad) {
        const GeneralSphericalShellExtraLoad& el = ExtraLoad;
        // Index 1 of the load arrays is the second combination, written to the sheet only when
        // there is a bending moment.
        const bool moment = el.BendingMoment != 0;
        const float minSigmax = std::min(el.Sigmax[0], el.Sigmax[1]);
        if (internal) {
            // The second template goes with fields 23 to 25, which are written further down under
            // the matching condition minSigmax < 0.
            c += minSigmax >= 0 ? "0 M02IDLOADSPH1.RTF\n" : "0 M02IDLOADSPH2.RTF\n";
            c += T(1, "承受组合载荷的球壳应力评定 ");
            x += T(1, "Stress Evaluation for Spherical Shell Subjected to CombinedLoadings ");
            c += T(999, gbk::OneLine(gbk::GetField(Name)));  // the part the report's title names
        } else {
            c += "\n0 M02EDLOADSPH.RTF\n";
            c += T(1, "承受组合载荷的球壳许用压缩应力计算及校核 ");
            x += T(1, "Calculted & Check Allowable Compressive Stress for Spherical Shell Subjected to CombinedLoadings ");
            c += T(999, gbk::OneLine(gbk::GetField(Name)));  // the part the report's title names
        }
        c += F(2, el.AxialForce) + F(3, el.BendingMoment) + F(4, el.StressPointAngle) + F(6, el.SectionAngle) +
             F(5, el.LoadFactor);
        c += F(11, el.SigmaThetam, 2) + F(12, el.Sigmax[0], 2);
        if (moment) c += F(13, el.Sigmax[1], 2);
        c += F(22, el.Tou, 2) + F(14, el.Sigma1[0], 2);
        if (moment) c += F(15, el.Sigma1[1], 2);
        c += F(16, el.Sigma2[0], 2);
        if (moment) c += F(17, el.Sigma2[1], 2);
        if (internal) {
            c += F(18, el.SigmaT[0], 2);
            if (moment) c += F(19, el.SigmaT[1], 2);
            c += F(20, el.LoadFactor * Material.AllowableStress);
            const bool eq = el.EquivalentPassed[0] == 1 && el.EquivalentPassed[1] == 1;
            c += T(21, PassText(eq));
            x += T(21, PassTextEnglish(eq));
            if (minSigmax < 0) {
                c += F(25, minSigmax, 2);
                // the smaller of the combinations that have a compressive principal stress (an
                // allowable of 0: the combination has none and was not evaluated)
                const float a0 = el.AllowedAxialCompressive[0], a1 = el.AllowedAxialCompressive[1];
                // A plain minimum would pick the 0 of a combination that was not evaluated: 0 and
                // 80 must give 80, while 95 and 80 give 80.
                const float allowed = a0 == 0 ? a1 : a1 == 0 ? a0 : std::min(a0, a1);
                c += F(23, allowed, 2);
                const bool passed = el.AxialCompressivePassed[0] == 1 &&
                                    (el.AllowedAxialCompressive[1] == 0 || el.AxialCompressivePassed[1] == 1);
                c += T(24, PassText(passed));
                x += T(24, PassTextEnglish(passed));
            }
        } else {
            // Each result has a pair of neighbouring fields, the base number for the first
            // combination and the next one for the second, such as 33 and 34 for the stress ratio.
            for (int i = 0; i < (moment ? 2 : 1); ++i) {
                const float s1 = el.Sigma1[i], s2 = el.Sigma2[i];
                // Writes all four case boxes, 29 to 32, with only the ticked one filled; the cases
                // count from 0.
                auto boxes = [&](int ticked) {
                    for (int k = 0; k < 4; ++k) c += T(29 + k, k == ticked ? "■" : "□");
                };
                auto verdict = [&](int n, int32_t passed) {
                    c += T(n, PassText(passed == 1));
                    x += T(n, PassTextEnglish(passed == 1));
                };
                if (s1 > 0 && s2 > 0) {
                    boxes(0);
                    c += T(61 + i, "不适用");
                    x += T(61 + i, "Inapplicable");
                } else if (s1 < 0 && s2 < 0 && s1 == s2) {
                    boxes(1);
                    c += F(63 + i, el.AllowedCompressive1[i]);
                    verdict(65 + i, el.Compressive1Passed[i]);
                } else if (s1 < 0 && s2 < 0) {
                    boxes(2);
                    c += F(33 + i, el.StressRatio[i]) + F(35 + i, el.AllowedCompressive1[i]);
                    verdict(37 + i, el.Compressive1Passed[i]);
                    c += F(39 + i, el.AllowedCompressive2[i]);
                    verdict(41 + i, el.Compressive2Passed[i]);
                } else if ((s1 < 0 && s2 > 0) || (s1 > 0 && s2 < 0)) {
                    boxes(3);
                    c += F(43 + i, el.Cp[i]) + F(45 + i, el.Co[i]) + F(47 + i, el.Sigmahe[i]) +
                         F(49 + i, el.Sigmahc[i]) + F(51 + i, el.FS[i]) + F(53 + i, el.Sigmaha[i]);
                    if (s1 < 0) {
                        c += F(55 + i, el.AllowedCompressive1[i]);
                        verdict(57 + i, el.Compressive1Passed[i]);
                    } else {
                        c += F(55 + i, el.AllowedCompressive2[i]);
                        verdict(57 + i, el.Compressive2Passed[i]);
                    }
                }
            }
        }
        c += "\n";
        x += "\n";
    }
    return resultfile::AppendSheets(ResultModule, c, x) ? 0 : 1;
}
