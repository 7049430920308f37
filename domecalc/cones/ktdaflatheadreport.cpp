// The flat cover's listing block and its Chinese and English data sheets.
#include <string>
#include "gbktext.h"
#include "ktdaflathead.h"
#include "ktfunc.h"
#include "organisation.h"
#include "resultfile.h"

namespace {

constexpr int ResultModule = 2;

using resultfile::ListingNumber;

// One data-sheet line: the field number, a blank, the text.
std::string Line(int field, const std::string& text) { return std::to_string(field) + " " + text + "\n"; }
std::string Line(int field, float v) { return Line(field, ListingNumber(v)); }
// Counts and type numbers need this overload to print as whole numbers. A double argument would be
// ambiguous between the int and float versions, so convert it first.
std::string Line(int field, int v) { return Line(field, std::to_string(v)); }

// Any kind other than 1 or 2 reads as a forging; the English function must keep the same mapping.
const char* KindText(int kind) { return kind == 1 ? "板材" : kind == 2 ? "管材" : "锻件"; }
const char* KindTextEnglish(int kind) { return kind == 1 ? "Plate" : kind == 2 ? "Pipe" : "Forging"; }
// Kinds other than 1 and 2 read as the combined test.
const char* TestText(int kind) { return kind == 1 ? "液压试验" : kind == 2 ? "气压试验" : "气液组合试验"; }
const char* TestTextEnglish(int kind) {
    return kind == 1 ? "Hydraulic Test" : kind == 2 ? "Pneumatic Test" : "Gas Liquid Combination Test";
}
const char* PassText(bool passed) { return passed ? "合格" : "不合格"; }

// The sketch label of a gasket seat shape; empty for an unknown shape.
std::string SeatLabel(int shape) {
    // Shape numbers and sketch labels do not run in step, because the first sketch takes two
    // entries: shape 2 is "1c,1d", shape 3 is "2" and shape 7 is "6".
    static const char* labels[] = {"1a,1b", "1c,1d", "2", "3", "4", "5", "6"};
    return shape >= 1 && shape <= 7 ? labels[shape - 1] : "";
}

// Folds a name to one line, because a line break inside it would split a field of the sheet in
// two.
std::string Text(const std::string& s) { return gbk::OneLine(s); }

}  // namespace

// Needs ModeText, the thicknesses and the test pressure to be final, so Calculate calls it after
// them. The heading is written first; if that fails, nothing more is attempted and 1 is returned.
int KtDaFlatHead::ShowResultOnScreen() {
    const std::string path = resultfile::ListingPath(ResultModule);
    if (!resultfile::Append(path, "***************平盖" + ModeText + "计算***************\n")) return 1;
    // The mode is recognised by this exact text, so the string set for a check must not change
    // without this line and the English sheet's title.
    const bool check = ModeText == "校核";
    const KtDaThickness& t = Thickness;
    const KtDaThickness& ct = AttachedCylinder.Thickness;
    std::string s;
    s += "@【计算参数】\n";
    s += "  计算压力:  " + ListingNumber(CalculationPressure) + "      设计温度:  " + ListingNumber(DesignTemperature) +
         "      筒体内径:  " + ListingNumber(InnerDiameter) + "\n";
    s += "  腐蚀裕量:  " + ListingNumber(t.C2) + "      负偏差:    " + ListingNumber(t.C1) + "\n";
    s += "  平盖类型:  " + std::to_string(CoverType) + "      材料:  " + Text(Material.Name) + "\n";
    if (Welded())
        s += "  筒体材料:  " + Text(AttachedCylinder.Material.Name) + "      筒体腐蚀裕量:  " + ListingNumber(ct.C2) + "\n";
    if (check) s += "  平盖输入厚度:  " + ListingNumber(t.NominalThickness) + "\n";
    // The ribbed cover is judged by its rib section modulus and has no coefficient to show, so the
    // whole section is left out for it.
    if (CoverType != 14) {
        s += "@【中间结果】\n";
        if (Bolted()) {
            const std::array<float, 2>& W = CoverFlange.FlangeBolt.DesignLoads;
            s += "  预紧状态时螺栓设计载荷:  " + ListingNumber(W[0]) + "\n";
            s += "  操作状态时螺栓设计载荷:  " + ListingNumber(W[1]) + "\n";
            s += "  预紧状态时平盖结构特征系数Ks:  " + ListingNumber(Coefficient[0]) + "\n";
            s += "  操作状态时平盖结构特征系数Ks:  " + ListingNumber(Coefficient[1]) + "\n";
        } else {
            // Covers that are not bolted have no pre-tightening state, so only the operating
            // value, index 1, is shown.
            s += "  平盖结构特征系数Ks:  " + ListingNumber(Coefficient[1]) + "\n";
            s += ChartRatioNote();
        }
    }
    s += "@【计算结果】\n";
    if (Welded())
        s += "  [圆筒]   计算厚度:  " + ListingNumber(ct.CalculatedThickness) + "      有效厚度:  " +
             ListingNumber(ct.EffectiveThickness) + "      名义厚度:  " + ListingNumber(ct.NominalThickness) + "\n";
    // A check reports a verdict on the entered thickness, which is listed above; a design reports
    // the thicknesses it found.
    if (check) {
        s += std::string("  [平盖]   应力校核:  ") + PassText(Passes()) + "\n";
    } else {
        s += "  [平盖]   计算厚度:  " + ListingNumber(t.CalculatedThickness) + "      有效厚度:  " +
             ListingNumber(t.EffectiveThickness) + "      名义厚度:  " + ListingNumber(t.NominalThickness) + "\n";
    }
    s += "  试验压力:  " + ListingNumber(TestPressure) + "\n";
    // the reference thickness of a check, or why it is missing; why the cylinder's could not be made
    std::string hints;
    // Three outcomes of a check: the reference design failed and its reason is listed, the
    // rounding failed quietly and nothing is listed, or the reference thickness is shown from
    // SecondThickness.
    if (check && Reference.Failed())
        hints += Reference.Line("[平盖]   参考厚度");
    else if (check && !RoundFailed)
        hints += "  [平盖]   参考厚度:  " + ListingNumber(SecondThickness.NominalThickness) + "\n";
    if (Welded()) hints += AttachedCylinder.Cylinder.ReferenceThicknessDesign.LineIfFailed("[圆筒]   参考厚度");
    // The heading appears only when there is a hint below it.
    if (!hints.empty()) s += "@【提示】\n" + hints;
    return resultfile::Append(path, s) ? 0 : 1;
}

// The test-pressure row of the sheet (field 152): given, or the formula of CalculateTestPressure
// with the numbers of fields 5, 16, 42 and 43.
resultfile::TestPressureRow KtDaFlatHead::TestPressureRow() const {
    resultfile::TestPressureValues v;
    v.given = !TestPressureComputed && TestPressure != 0;  // 0: not yet worked out
    // Uses the tolerant comparison, so a pressure of zero counts as internal.
    v.internal = KtFunc::Ge(DesignPressure, 0);
    v.pT = ListingNumber(TestPressure);
    // Must stay the same choice as field 5 of the sheet: 1.25 for the hydraulic test, 1.1 for the
    // other kinds.
    v.eta = TestKind == 1 ? "1.25" : "1.1";
    v.p = ListingNumber(DesignPressure);
    v.stress20 = ListingNumber(Material.AllowableStress20);
    v.stress = ListingNumber(Material.AllowableStress);
    v.stress20Symbol = "[σ]";
    v.stressSymbol = "[σ]t";
    return resultfile::TestPressureCalculation(v);
}

// Bolted covers use a different field layout from the rest, and the same number can mean different
// things: 18 is the coefficient in one and Dc in the other, 251 the equivalent diameter of a
// ribbed cover or the test kind of a bolted one. Adding a field therefore means looking at the
// branch and the template it belongs to.
int KtDaFlatHead::GenerateDataSheet() {
    const KtDaThickness& t = Thickness;
    const KtDaMaterial& m = Material;
    std::string c;
    // Each cover type has its own template; type 9 selects KtDaFlatHeadType9.rtf.
    c += Line(0, "KtDaFlatHeadType" + std::to_string(CoverType) + ".rtf");
    c += Line(1, "平盖" + ModeText);
    c += Line(999, gbk::OneLine(PartName));  // the part the report's title names
    c += Line(2, Text(OrganisationName()));
    c += Line(250, std::string("GB/T 4732.3-2024"));
    if (!Bolted()) {
        c += Line(5, std::string(TestKind == 1 ? "1.25" : "1.1"));
        c += Line(10, CalculationPressure) + Line(11, DesignTemperature) + Line(20, CalculationDiameter);
        c += Line(16, DesignPressure);  // the p of the test pressure
        c += Line(9, CoverType);
        c += Line(40, Text(m.Name)) + Line(41, std::string(KindText(m.Kind)));
        c += Line(42, m.AllowableStress20) + Line(43, m.AllowableStress) + Line(45, m.YieldStrength20);
        c += Line(44, t.C1) + Line(13, t.C2);
        c += Line(150, std::string(TestText(TestKind))) + Line(151, TestPressure);
        c += Line(152, TestPressureRow().chinese);
        if (CoverType != 14) c += Line(18, Coefficient[1]);
        c += Line(90, t.CalculatedThickness) + Line(92, t.EffectiveThickness) + Line(94, t.NominalThickness);
        // For type 14 the verdict also depends on the ribs, so field 195 is written further down,
        // and still appears once per sheet.
        if (CoverType != 14) c += Line(195, std::string(PassText(CoverPasses())));
        if (Welded()) {
            const KtDaCylinder& cy = AttachedCylinder;
            const KtDaThickness& ct = cy.Thickness;
            c += Line(233, InnerDiameter) + Line(12, ct.C1) + Line(280, ct.C2);
            c += Line(281, std::string(KindText(cy.Material.Kind))) + Line(282, Text(cy.Material.Name));
            c += Line(283, cy.Material.AllowableStress);
            c += Line(284, ct.CalculatedThickness) + Line(285, ct.EffectiveThickness) + Line(286, ct.NominalThickness);
            if (CoverType == 9) c += Line(287, StraightEffectiveThickness);
            // the two arguments of the chart reading of K
            if (CoverType >= 7) c += Line(292, ChartRatio) + Line(293, ChartAbscissa);
        }
        if (CoverType == 14) {
            // A return of 0 means that the ribs suffice. The method is not const and may change
            // the members, so keep the call ahead of the lines that list the rib values.
            const bool ribs = CheckRibSection(Thickness) == 0;
            c += Line(249, RingOuterDiameter) + Line(252, RibCount) + Line(290, RibFlangeWidth);
            c += Line(291, Text(RibMaterialName)) + Line(253, RibAllowableStress);
            c += Line(247, RibHeight) + Line(246, RibThickness) + Line(251, EquivalentDiameter);
            c += Line(288, RequiredRibSectionModulus) + Line(231, RibSectionModulus);
            c += Line(195, std::string(PassText(CoverPasses() && ribs)));
        }
    } else {
        const KtDaGasket& g = CoverFlange.FlangeGasket;
        const KtDaBolt& b = CoverFlange.FlangeBolt;
        c += Line(190, CalculationPressure) + Line(11, DesignTemperature) + Line(19, InnerDiameter);
        c += Line(29, CoverType) + Line(18, CalculationDiameter);
        c += Line(3, Text(m.Name)) + Line(7, m.AllowableStress20) + Line(8, m.AllowableStress);
        c += Line(15, b.CircleDiameter) + Line(49, b.NominalDiameter) + Line(28, b.BoltCount);
        c += Line(4, Text(b.BoltMaterial.Name)) + Line(34, b.BoltMaterial.AllowableStress20);
        c += Line(23, g.OuterDiameter) + Line(24, g.InnerDiameter) + Line(27, g.FactorM) + Line(26, g.SeatingStress);
        const std::string label = SeatLabel(g.SeatShape);
        // An unknown shape leaves the field out instead of writing an empty one.
        if (!label.empty()) c += Line(123, label);
        c += Line(124, Text(g.MaterialName));
        // The gasket thickness is listed for seat shape 2 alone, which facing form 3 always gives.
        if (g.SeatShape == 2) c += Line(222, g.GasketThickness);
        if (IsChannelCover && g.PartitionThickness > 0) c += Line(223, g.PartitionArea);
        c += Line(251, std::string(TestText(TestKind))) + Line(252, TestPressure);
        c += Line(33, b.RequiredArea) + Line(35, b.ActualArea);
        c += Line(95, b.DesignLoads[0]) + Line(331, Coefficient[0]);
        c += Line(31, b.DesignLoads[1]) + Line(332, Coefficient[1]);
        c += Line(91, t.EffectiveThickness) + Line(14, t.NominalThickness);
        c += Line(142, std::string(PassText(CoverPasses())));
        // Under the channel-cover rule, field 86 holds the thickness found before that rule and 87
        // the one the rule asks for, so both can be compared. Without it the cover has a single
        // calculated thickness, which goes into 86.
        if (ChannelRule()) {
            c += Line(86, PlateThickness.CalculatedThickness) + Line(87, ChannelThickness.CalculatedThickness);
            c += Line(88, Deflection) + Line(89, AllowedDeflection);
            c += Line(90, std::string(PassText(DeflectionPasses())));
        } else {
            c += Line(86, t.CalculatedThickness);
        }
    }
    // Returns 0 when the sheet was written and 1 when it was not; Calculate does not use the
    // value.
    return resultfile::Append(resultfile::SheetPath(ResultModule), c) ? 0 : 1;
}

// Only fields the Chinese sheet has, once each and in its order: the report pairs the lines of
// both files by field.
int KtDaFlatHead::GenerateEnglishDataSheet() {
    std::string x = "2\n";
    x += Line(1, std::string(ModeText == "校核" ? "Flat Head Check" : "Flat Head Design"));
    x += Line(2, Text(OrganisationNameEnglish()));  // the English report's organisation line
    if (!Bolted()) {
        x += Line(41, std::string(KindTextEnglish(Material.Kind)));
        x += Line(150, std::string(TestTextEnglish(TestKind)));
        const std::string given = TestPressureRow().english;
        // Left out when there is no English text. The pairing still holds, since the Chinese sheet
        // writes field 152 for each cover that is not bolted.
        if (!given.empty()) x += Line(152, given);
        if (CoverType != 14) {
            x += Line(195, std::string(CoverPasses() ? "Safe" : "Unsafe"));
            // Placed after field 195 because the Chinese sheet writes the two in that order.
            if (Welded()) x += Line(281, std::string(KindTextEnglish(AttachedCylinder.Material.Kind)));
        } else {
            // Compares the stored moduli without running the rib check again, so that check must
            // come first; Calculate writes the Chinese sheet, which runs it, before this one.
            const bool ribs = KtFunc::Ge(RibSectionModulus, RequiredRibSectionModulus);
            x += Line(195, std::string(CoverPasses() && ribs ? "Safe" : "Unsafe"));
        }
    } else {
        x += Line(124, std::string(CoverFlange.FlangeGasket.GasketKind == 1 ? "Metal" : "Non-metallic"));
        x += Line(251, std::string(TestTextEnglish(TestKind))) + Line(252, TestPressure);
        x += Line(142, std::string(CoverPasses() ? "Safe" : "Unsafe"));
        // Same condition as in the Chinese sheet, where field 90 of a bolted cover exists only
        // under the channel-cover rule.
        if (ChannelRule()) x += Line(90, std::string(DeflectionPasses() ? "Safe" : "UnSafe"));
    }
    return resultfile::Append(resultfile::SheetPathEnglish(ResultModule), x) ? 0 : 1;
}

// Both conditions must hold for type 14: with a required modulus of 50000 and ribs giving 48000
// the check fails, however thick the plate is. For other types the rib moduli are not looked at.
bool KtDaFlatHead::Passes() {
    return CoverPasses() && (CoverType != 14 || KtFunc::Ge(RibSectionModulus, RequiredRibSectionModulus));
}
