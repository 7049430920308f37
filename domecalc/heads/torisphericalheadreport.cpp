// The spherical-cap head's listing block and data sheets.
#include <string>
#include "gbktext.h"
#include "generaltorisphericalhead.h"
#include "headsheet.h"
#include "resultfile.h"

namespace {

using resultfile::ListingNumber;
using resultfile::ValueLine;


using namespace headsheet;

}  // namespace

// Turns the results of a spherical-cap head calculation into text: a listing block appended to the
// module's listing file, then a Chinese and an English data sheet made of numbered fields. Both
// functions only format members set beforehand, with InternalDone and ExternalDone choosing the
// concave and convex sections and index 0 or 1 picking that side's values. Each one checks that
// its output can be appended, fills the text tables, builds the text in member strings and returns
// 0 on success or 1 on failure. The listing has to run first when the grade came from outside the
// tables, because it changes the material name that the sheet then prints.
int GeneralTorisphericalHead::ShowResultOnScreen() {
    const std::string path = resultfile::ListingPath(ResultModule);
    // Leaving here keeps Material.Name and ListingText as they were. The final append can still
    // fail, so its result is tested again at the end.
    if (!resultfile::CanAppend(path)) return 1;
    FillTextTables();
    // Mode 0 is worded as a design and any other value as a check. The banner treats every CapForm
    // except 1 as an intermediate head, while the convex-side input rows below require exactly 2.
    const bool check = CalculationMode != 0, end = CapForm == 1;
    std::string banner = end ? (check ? "***************球冠形端封头校核(" : "***************球冠形端封头设计(")
                             : (check ? "***************球冠形中间封头校核(" : "***************球冠形中间封头设计(");
    banner += gbk::OneLine(Name) + ")***************\n";

    // A grade that the tables do not hold is marked in the listing and in the sheet.
    if (!Material.FromTable) {
        const std::string name = gbk::GetField(Material.Name);
        // The mark is stored in the member itself, so the test of the last character keeps a
        // second call from adding another "#". An empty name becomes "#" alone.
        if (name.empty() || name.back() != '#') gbk::SetField(Material.Name, name + "#");
    }

    const GeneralMaterial& cm = AttachedCylinder.Material;
    std::string& s = ListingText;
    // Assignment, not appending: ListingText keeps its contents between calls, and a repeated call
    // would otherwise write the earlier block again.
    s = banner;
    s += resultfile::DesignRows("封头直径", DesignPressure, DesignTemperature, InnerDiameter, Thickness.C1, Thickness.C2);
    s += resultfile::MaterialRows(gbk::OneLine(Material.Name), TextAt(MaterialTypeText, Material.Kind),
                                  Material.AllowableStress, Material.AllowableStress20, Material.YieldStrength20);
    s += ValueLine("球面半径", CapRadius, " mm");
    if (CapForm == 2) {
        s += ValueLine("凸面侧压力", ConvexPressure, " MPa");
        s += ValueLine("凸面侧腐蚀裕量", ConvexCorrosionAllowance, " mm");
    }
    s += ValueLine("圆筒名义厚度", AttachedCylinder.Thickness.NominalThickness, " mm");
    s += ValueLine("圆筒材料厚度负偏差", AttachedCylinder.Thickness.C1, " mm");
    s += "  圆筒材料 : " + gbk::OneLine(cm.Name) + " (" + TextAt(MaterialTypeText, cm.Kind) + ") \n";
    s += ValueLine("圆筒材料设计温度许用应力", cm.AllowableStress, " MPa");
    s += "\n@【厚度计算及校核】\n";

    // The argument is the loaded side, 0 concave or 1 convex. Either load gives a cylinder length
    // on both faces of the head, which is why both length rows are printed each time.
    auto reinforcement = [&](int side) {
        s += " 【加强段部分】\n";
        s += ValueLine("加强系数", Q[side], "");
        s += ValueLine("计算厚度", ReinforcedThickness[side], " mm");
        // With false the formula comes in symbols only; the sheet passes true and gets the numbers
        // as well, such as "2.5 × 0.001 × 2000/2" for Q 2.5 and Di 2000 at a low pressure ratio.
        s += "    " + ReinforcedThicknessFormula(side, false) + "\n";  // the form it was computed by
        s += ValueLine("封头加强段名义厚度", HeadReinforcedNominalThickness[side], " mm");
        s += ValueLine("圆筒加强段名义厚度", CylinderReinforcedNominalThickness[side], " mm");
        s += ValueLine("封头加强段弧长", HeadReinforcedArcLength[side], " mm");
        // these two labels end in the full-width bracket without a blank before "="
        s += "  圆筒加强段长度 （凹面侧）= " + ListingNumber(CylinderReinforcedLengthConcave[side]) + " mm\n";
        s += "  圆筒加强段长度 （凸面侧）= " + ListingNumber(CylinderReinforcedLengthConvex[side]) + " mm\n";
        s += "    " + ConvexLengthFormula(side, false) + "\n";
    };
    if (InternalDone) {
        const GeneralThickness& t = InternalThickness;
        s += " 1、凹面受压 \n";
        s += " 【封头部分】\n";
        // A zero pressure row is left out here, whereas the sheet writes its field 41 whatever the
        // value.
        if (SidePressure(0) != 0) s += ValueLine("计算压力", SidePressure(0), " MPa");
        s += ValueLine("计算厚度", t.CalculatedThickness, " mm");
        s += ValueLine("有效厚度", t.EffectiveThickness, " mm");
        s += ValueLine("名义厚度", t.NominalThickness, " mm");
        s += resultfile::ConclusionLine(InternalPassed == 1);
        reinforcement(0);
    }
    if (ExternalDone) {
        const GeneralThickness& t = ExternalThickness;
        const GeneralExternalPressureData& e = ExternalPressure;
        // The convex section is number 2 only when a concave section precedes it; alone it is
        // number 1.
        s += InternalDone ? " 2、凸面受压 \n" : " 1、凸面受压 \n";
        s += " 【封头部分】\n";
        s += ValueLine("计算压力", SidePressure(1), " MPa");
        s += ValueLine("计算厚度", t.CalculatedThickness, " mm");
        s += ValueLine("有效厚度", t.EffectiveThickness, " mm");
        s += ValueLine("名义厚度", t.NominalThickness, " mm");
        s += resultfile::BucklingRows(e.A, e.SigmaHe, e.SigmaHc, e.SigmaHa, e.AllowedPc);
        s += resultfile::ConclusionLine(ExternalPassed == 1);
        reinforcement(1);
    }
    s += resultfile::PressureTestSection(TextAt(TestKindText, TestKind), TestPressure, TestStress, AllowedTestStress(),
                                         TestPassed());
    // Only a check gets the hint about the reference thickness; a design prints nothing here.
    if (check) s += Reference.Hint(ReferenceThickness.NominalThickness, ReferenceThickness.RoundFailed);
    s += "\n";
    return resultfile::Append(path, s) ? 0 : 1;
}

int GeneralTorisphericalHead::GenerateDataSheet() {
    if (!resultfile::CanAppendSheets(ResultModule)) return 1;
    FillTextTables();
    const bool check = CalculationMode != 0, end = CapForm == 1;
    const GeneralMaterial& cm = AttachedCylinder.Material;
    const GeneralThickness& ct = AttachedCylinder.Thickness;
    // c takes the Chinese sheet with all the numbers. x takes only the fields whose wording
    // depends on the language, under the same field numbers, so a new text field usually needs a
    // row in both.
    std::string& c = SheetText;
    std::string& x = SheetTextEnglish;
    c.clear();
    x.clear();

    const char* suffix = FormulaChoice == 0 ? "1.RTF" : "2.RTF";
    // Field 0 names the report template. Both sides with FormulaChoice 0 give "0 M02IDTORAB1.RTF";
    // the concave side alone with another choice gives "0 M02IDTORA2.RTF". The case of both sides
    // must be tested first, or it would be taken for "A".
    const char* sides = InternalDone && ExternalDone ? "AB" : InternalDone ? "A" : ExternalDone ? "B" : nullptr;
    if (sides) c += std::string("0 M02IDTOR") + sides + suffix + "\n";
    const char* title = nullptr;
    const char* titleEnglish = nullptr;
    // CapForm is not consulted in this branch: two calculated sides always get the intermediate
    // head's title.
    if (InternalDone && ExternalDone) {
        title = check ? "1 球冠形中间封头校核(凹面+凸面受压) " : "1 球冠形中间封头设计(凹面+凸面受压)";
        titleEnglish = check ? "1 Check Spherical Shell Subjected to Convexity & Convexity Pressure  "
                             : "1 Design Spherical Shell Subjected to Convexity & Convexity Pressure  ";
    } else if (InternalDone) {
        title = end ? (check ? "1 球冠形端封头校核(凹面受压) " : "1 球冠形端封头设计(凹面受压)")
                    : (check ? "1 球冠形中间封头校核(凹面受压) " : "1 球冠形中间封头设计(凹面受压)");
        titleEnglish = end ? (check ? "1 Check Torispherical End-Head Subjected to Concavity Pressure  "
                                    : "1 Design Torispherical End-Head Subjected to Concavity Pressure  ")
                           : (check ? "1 Check Torispherical Mid-Head Subjected to Concavity Pressure  "
                                    : "1 Design Torispherical Mid-Head Subjected to Concavity Pressure  ");
    } else if (ExternalDone) {
        title = end ? (check ? "1 球冠形端封头校核(凸面受压) " : "1 球冠形端封头设计(凸面受压)")
                    : (check ? "1 球冠形中间封头校核(凸面受压) " : "1 球冠形中间封头设计(凸面受压)");
        titleEnglish = end ? (check ? "1 Check Torispherical Head Subjected to Convexity Pressure  "
                                    : "1 Design Torispherical Head Subjected to Convexity Pressure  ")
                           : (check ? "1 Check Spherical Shell Subjected to Convexity Pressure  "
                                    : "1 Design Spherical Shell Subjected to Convexity Pressure  ");
    }
    // Null means that neither side was calculated, and the sheet then has no template, title or
    // name row. Both titles are set in the same branches, so testing one covers the other.
    if (title) {
        c += std::string(title) + "\n";
        c += "999 " + gbk::OneLine(gbk::GetField(Name)) + "\n";  // the part the report's title names
        x += std::string(titleEnglish) + "\n";
    }
    SheetHead(c, x, InnerDiameter);
    SheetStandard(c, x, 25);
    c += T(11, gbk::OneLine(Material.Name));
    c += T(12, TextAt(MaterialTypeText, Material.Kind));
    x += T(12, TextAt(MaterialTypeTextEnglish, Material.Kind));
    c += F(13, Material.AllowableStress20) + F(14, Material.AllowableStress) + F(15, Material.YieldStrength20);
    c += F(16, CapRadius) + F(17, ct.NominalThickness);
    c += T(18, gbk::OneLine(cm.Name));
    c += T(19, TextAt(MaterialTypeText, cm.Kind));
    x += T(19, TextAt(MaterialTypeTextEnglish, cm.Kind));
    c += T(20, ct.C1Given ? "是" : "否");
    x += T(20, ct.C1Given ? "Yes" : "No");
    c += F(21, ct.C1) + F(22, cm.AllowableStress);
    // For an end head, fields 23 and 24 are not written, and their places in the shared template
    // stay blank.
    if (CapForm == 2) c += F(23, ConvexPressure) + F(24, ConvexCorrosionAllowance);

    // The rows of the reinforced thickness and of the convex-side cylinder length show the
    // calculation as it was made (fields formulas and formulas + 1).
    auto reinforcement = [&](int first, int side, int formulas) {
        c += F(first, Q[side]) + F(first + 1, ReinforcedThickness[side], 2);
        c += T(formulas, ReinforcedThicknessFormula(side, true)) + T(formulas + 1, ConvexLengthFormula(side, true));
        c += F(first + 2, HeadReinforcedEffectiveThickness[side]) + F(first + 3, HeadReinforcedNominalThickness[side]) +
             F(first + 4, HeadReinforcedArcLength[side]);
        c += F(first + 5, CylinderReinforcedEffectiveThickness[side]) +
             F(first + 6, CylinderReinforcedNominalThickness[side]) +
             F(first + 7, CylinderReinforcedLengthConcave[side]) + F(first + 8, CylinderReinforcedLengthConvex[side]);
    };
    if (InternalDone) {
        const GeneralThickness& t = InternalThickness;
        c += F(41, SidePressure(0));
        if (ExternalDone) c += F(89, ConcaveAllowableStress);  // the material rows show the other side's
        c += F(42, t.CalculatedThickness, 2);
        c += F(43, t.EffectiveThickness) + F(44, t.NominalThickness) + F(45, t.MinThickness);
        c += T(46, PassText(InternalPassed == 1));
        x += T(46, PassTextEnglish(InternalPassed == 1));
        reinforcement(47, 0, 56);
    }
    if (ExternalDone) {
        const GeneralThickness& t = ExternalThickness;
        const GeneralExternalPressureData& e = ExternalPressure;
        c += F(61, SidePressure(1)) + F(62, t.CalculatedThickness, 2);
        c += F(63, t.EffectiveThickness) + F(64, t.NominalThickness) + F(65, t.MinThickness);
        c += F(66, e.Ro) + F(67, e.A, -5) + F(68, Chart.Eyt) + F(69, Chart.EttA) + F(70, Chart.Eta);
        c += F(71, e.SigmaHe) + F(72, e.SigmaHc) + F(73, e.FS) + F(74, e.SigmaHa) + F(75, e.AllowedPc);
        // The check flag matters because fields 90 and 91 belong to a design and may be absent
        // from a check.
        c += BucklingThicknessFields(90, check, e.A, e.AllowedPc);
        c += T(76, PassText(ExternalPassed == 1));
        x += T(76, PassTextEnglish(ExternalPassed == 1));
        reinforcement(77, 1, 87);
    }
    c += T(86, "注：加强段部分的厚度和长度为满足标准要求的最小值！");
    x += T(86, "Note:The Given Thickness and Length of Strengthening Section are minimum Value for the Standard required!");
    // Exactly one of the two boxes is filled, on the same condition that chose the template
    // suffix; the two must stay in step or the sheet would mark a formula other than its
    // template's.
    c += T(27, FormulaChoice == 0 ? "■" : "□");
    c += T(28, FormulaChoice == 0 ? "□" : "■");
    SheetTest(c, x, 31, false);  // the row shows pT only: its formula depends on both sides
    c += "\n";
    x += "\n";

    return resultfile::AppendSheets(ResultModule, c, x) ? 0 : 1;
}
