// Screen listing block and report data sheets of a cylinder under external pressure (or zero
// pressure with extra loads): the shell, its small and large rings, the combined loads.
#include <cmath>
#include <cstring>
#include <string>

#include "cylinderwriting.h"
#include "extraloadwriting.h"
#include "gbktext.h"
#include "generalcylinder.h"
#include "generalfunc.h"
#include "organisation.h"
#include "resultfile.h"

namespace {

using namespace cylinderwriting;
using resultfile::ListingNumber;
using resultfile::ValueLine;

// The ring lines of the screen listing use this; the data sheets take their verdicts from PassText
// and PassTextEnglish instead.
std::string Verdict(bool passed) { return passed ? " 合 格 " : " 不合格 "; }

// Data-sheet pieces.
std::string St(int n, float v) { return GeneralFunc::Out(n, v); }
// The digit count is given for values the plain form does not suit: the calculated thickness with
// 2, the buckling factor A with 6. With two decimals an A of 0.0004 would read 0.00.
std::string Dec(int n, float v, int digits) { return GeneralFunc::Out(n, v, digits); }
// Puts the field number first and the text after it unchanged, so free text such as the cylinder
// name is passed through OneLine by the caller before it gets here.
std::string Text(int n, const std::string& text) { return std::string(GeneralFunc::Out(n)) + text; }
const char* Mark(bool on) { return on ? "■" : "□"; }


// The text tables of the cylinder, with the ring names of the external-pressure writers.
void FillTables(GeneralCylinder& c) {
    // Has to run before the assignments below, which then have the last word on the ring names
    // whatever the general tables hold.
    FillTextTables(c);
    const char* layouts[] = {"无加强圈", "小加强圈", "大加强圈 + 小加强圈"};
    const char* layoutsEn[] = {"Without Stiffening Rings", "Small Stiffening Rings", "Large & Small Stiffening Rings"};
    // The index is RingSetting itself: 0 for no rings, 1 for small rings, 2 for large and small.
    // The order of the two arrays above must stay in step with the tests rings >= 1 and rings >= 2
    // in the writers.
    for (int i = 0; i < 3; ++i) {
        c.RingLayoutText[i] = layouts[i];
        c.RingLayoutTextEnglish[i] = layoutsEn[i];
    }
    // Positions count from 1, and entry 0 is not set here. Position 1, inside, is also the one
    // that gives the minus sign of Z in the ring sheets.
    c.RingPositionText[1] = "圆筒内部";
    c.RingPositionText[2] = "圆筒外部";
    c.RingPositionTextEnglish[1] = "Inside the Cylinder";
    c.RingPositionTextEnglish[2] = "Outside the Cylinder";
}

}  // namespace

// Builds the whole block in one string and appends it in a single call at the end. Returns 0 when
// it was written and 1 when the listing cannot be appended to, which is tested first so that no
// work is done for nothing. It shows stored results and runs no strength check of the shell or
// rings, so those must have run before.
int GeneralCylinder::ShowResultOnScreenB() {
    if (!resultfile::CanAppend(resultfile::ListingPath(ResultModule))) return 1;
    // The tables must be filled before the first Entry call below, since Entry reads its texts
    // from them.
    FillTables(*this);
    const int rings = ExternalPressure.RingSetting;
    const bool passed = ExternalCheckPassed == 1;
    const GeneralCylinderExtraLoad& x = ExtraLoad;

    std::string s = std::string(CalculationMode <= 0 ? "***************外压圆筒设计(" : "***************外压圆筒校核(") +
                    Field(Name, sizeof Name) + ")***************\n";
    s += resultfile::DesignRows("圆筒直径", DesignPressure, DesignTemperature, InnerDiameter, Thickness.C1, Thickness.C2);
    s += resultfile::MaterialRows(Field(Material.Name, sizeof Material.Name), Entry(MaterialTypeText, Material.Kind),
                                  Material.AllowableStress, Material.AllowableStress20, Material.YieldStrength20);
    s += ValueLine("设计温度屈服强度", Material.YieldStrength, " MPa");
    s += "\n@【圆筒厚度计算及校核】\n";
    s += ValueLine("计算厚度", Thickness.CalculatedThickness, " mm");
    s += ValueLine("有效厚度", Thickness.EffectiveThickness, " mm");
    s += ValueLine("名义厚度", Thickness.NominalThickness, " mm");
    s += ValueLine("计算长度", ExternalPressure.CalculationLength, " mm");
    s += "  加强圈设置情况 : " + Entry(RingLayoutText, rings) + "\n";
    if (rings > 0) s += "  加强圈位置 : " + Entry(RingPositionText, ExternalPressure.RingPosition) + "\n";
    s += resultfile::BucklingRows(ExternalPressure.A, ExternalPressure.SigmaHe, ExternalPressure.SigmaHc,
                                  ExternalPressure.SigmaHa, ExternalPressure.AllowedPc);
    s += ValueLine("圆筒重量", Weight, " kg");
    s += resultfile::ConclusionLine(passed);

    // Both section flags must be 1 for the section verdict: 1 + 1 = 2 passes, 1 + 0 = 1 does not.
    // The moment of inertia has its own flag and its own verdict line, so a ring can pass one and
    // fail the other.
    auto ringLines = [&](const GeneralCylinderStiffeningRingData& r) {
        s += "$  截面尺寸校核结论 : " + Verdict(r.SectionCheck1Passed + r.SectionCheck2Passed == 2) + "\n";
        s += ValueLine("加强圈所需惯性矩", r.RequiredInertia, " mm^4");
        s += ValueLine("实际组合截面惯性矩", r.ActualInertia, " mm^4");
        s += "$  惯性矩校核结论 : " + Verdict(r.InertiaPassed == 1) + "\n";
    };
    // Ring results mean something only on a shell that passes its own check. With RingSetting 2
    // both this block and the next are written, with 1 just this one.
    if (passed && rings >= 1) {
        s += "\n@【小加强圈校核】\n";
        ringLines(SmallRing);
    }
    if (passed && rings >= 2) {
        s += "\n@【大加强圈校核】\n";
        ringLines(LargeRing);
    }
    // The counterpart of the two blocks above: for a failed shell the ring heading still appears,
    // with a note in place of the figures, so the reader sees that the ring was not forgotten.
    if (!passed && rings >= 1) s += "\n@【小加强圈校核】\n$ 圆筒校核不合格，小加强圈校核无意义\n";
    if (!passed && rings >= 2) s += "\n@【大加强圈校核】\n$ 圆筒校核不合格，大加强圈校核无意义\n";

    // Does not depend on the shell verdict above: the combined loads are listed for a failed shell
    // too.
    if (HasExtraLoad) {
        s += "\n@【组合载荷作用下的许用压缩应力计算及校核】\n";
        s += extraloadwriting::CaseLines(x, DesignPressure);
        if (rings >= 1) {
            s += "  -------------------------------------------\n";
            s += "  用于提高许用轴向压缩应力的加强圈校核：\n";
            // The design search sets this flag when a plate already carried the loads but its Ms
            // was above 15 and it was made thicker for that reason. The line explains a nominal
            // thickness larger than the loads alone call for.
            if (x.RaisedForMs)
                s += "$  为使小加强圈间距 Ls = " + ListingNumber(SmallRing.Spacing) + " mm 时 Ms <= 15，名义厚度增大至 " +
                     ListingNumber(Thickness.NominalThickness) + " mm (Ms = " + ListingNumber(x.Ms) + ")\n";
            s += ValueLine("截面积", SmallRing.SectionArea, " mm^2");
            s += ValueLine("限制值", x.AllowedAs, " mm^2");
            // Flag 3 is the ring area against AllowedAs and flag 4 the combined inertia against
            // AllowedIsA, as RingChecks sets them. Both limits are lower bounds, so the ring value
            // has to reach them.
            s += resultfile::ConclusionLine(x.CheckPassed[3] == 1);
            s += ValueLine("组合截面惯性矩", SmallRing.ActualInertia, " mm^4");
            s += ValueLine("限制值", x.AllowedIsA, " mm^4");
            s += resultfile::ConclusionLine(x.CheckPassed[4] == 1);
        }
    }

    s += resultfile::PressureTestSection(Entry(TestKindText, TestKind), TestPressure, TestStress, AllowedTestStress(),
                                         TestPassed());

    if (CalculationMode > 0) {
        // Each hint when its design could be worked out, the reason in its place when it could
        // not (with extra loads only the reason); a rounding failure leaves the thickness out.
        const ReferenceDesign& length = ReferenceLengthDesign;
        const ReferenceDesign& thickness = ReferenceThicknessDesign;
        // The lead is shared by the result line and the failure line, so both state the same
        // input. The length hint holds the thickness fixed, and the thickness hint holds the
        // length fixed.
        const std::string lengthLead = "1、当输入厚度 = " + ListingNumber(Thickness.NominalThickness) + " mm 时，所需计算长度";
        const std::string thicknessLead =
            "2、当输入计算长度 = " + ListingNumber(ExternalPressure.CalculationLength) + " mm 时，所需厚度";
        std::string hints;
        if (length.Failed())
            hints += length.Line(lengthLead);
        else if (!HasExtraLoad)
            hints += "  " + lengthLead + " = " + ListingNumber(ReferenceExternalPressure.CalculationLength) + " mm\n";
        // Three outcomes: a failed design gives its reason, a finished one without extra loads
        // gives the thickness, and a rounding failure or the presence of extra loads gives no line
        // at all.
        if (thickness.Failed())
            hints += thickness.Line(thicknessLead);
        else if (!HasExtraLoad && !ReferenceThickness.RoundFailed)
            hints += "  " + thicknessLead + " = " + ListingNumber(ReferenceThickness.NominalThickness) + " mm\n";
        // Both hints can be absent, for example with extra loads and no failed design; the heading
        // is then left out as well.
        if (!hints.empty()) s += "\n@【提示】\n" + hints;
    }

    return resultfile::Append(resultfile::ListingPath(ResultModule), s) ? 0 : 1;
}

// Writes the main sheet, then the small-ring, large-ring and extra-load sheets as far as they
// apply, into two parallel strings. Returns 0 on success and 1 when the sheets cannot be appended
// to. Like the screen listing it reports stored results, but it can change one of them: a
// user-defined material gets a mark added to its name.
int GeneralCylinder::GenerateDataSheetB() {
    if (!resultfile::CanAppendSheets(ResultModule)) return 1;
    FillTables(*this);
    const int rings = ExternalPressure.RingSetting;
    // The numbers written directly in this method go to c alone. A text that depends on the
    // language goes to both under the same field number, so a field added or renumbered in one
    // block must be matched in the other.
    std::string c, e;  // Chinese and English blocks

    // Main sheet.
    c += FormulaChoice == 0 ? "0 M01EDCYL1.RTF\n" : "0 M01EDCYL2.RTF\n";
    c += CalculationMode < 1 ? "1 外压圆筒设计 \n" : "1 外压圆筒校核 \n";
    c += "999 " + gbk::OneLine(gbk::GetField(Name)) + "\n";  // the part the report's title names
    e += CalculationMode < 1 ? "1 Design Cylinder Subjected to External Pressure \n"
                             : "1 Check Cylinder Subjected to External Pressure \n";
    e += "999 " + gbk::OneLine(gbk::GetField(Name)) + "\n";
    c += "2 " + gbk::OneLine(OrganisationName());
    e += "2 " + gbk::OneLine(OrganisationNameEnglish());
    c += St(3, DesignPressure) + St(4, DesignTemperature) + St(5, InnerDiameter) + St(6, LiquidPressure);
    c += Text(7, Thickness.C1Given ? "是" : "否");
    e += Text(7, Thickness.C1Given ? "Yes" : "No");
    c += St(8, Thickness.C1) + St(9, Thickness.C2) + St(10, Length);
    // The standard's designation reads the same in both languages, so field 17 goes to e only for
    // a user-defined material.
    if (Material.FromTable) {
        c += Text(17, Material.Standard == 1 ? "GB/T4732.2" : "GB/T150.2");
    } else {
        c += Text(17, "用户自定义");
        e += Text(17, "User-defined");
        // User values are marked in the material name, as in the other sheets.
        const std::size_t len = strnlen(Material.Name, sizeof Material.Name);
        // The test for a final # keeps a second run from adding another: AB becomes AB#, and AB#
        // stays as it is. The len == 0 part comes first so that Name[len - 1] is never read for an
        // empty name. The change is made in Material.Name itself, and before field 11 below, which
        // prints it.
        if (len == 0 || Material.Name[len - 1] != '#') {
            std::string marked = std::string(Material.Name, len) + "#";
            gbk::SetField(Material.Name, marked);
        }
    }
    c += Text(11, Field(Material.Name, sizeof Material.Name));
    c += Text(12, Entry(MaterialTypeText, Material.Kind));
    e += Text(12, Entry(MaterialTypeTextEnglish, Material.Kind));
    c += St(13, Material.AllowableStress) + St(14, Material.AllowableStress20) + St(15, Material.YieldStrength20) +
         St(16, Material.YieldStrength);
    c += St(20, CalculationPressure) + Dec(21, Thickness.CalculatedThickness, 2) + St(22, Thickness.EffectiveThickness) +
         St(23, Thickness.NominalThickness) + St(24, Thickness.MinThickness);
    c += St(41, ExternalPressure.CalculationLength);
    c += Text(42, Entry(RingLayoutText, rings));
    e += Text(42, Entry(RingLayoutTextEnglish, rings));
    // The hoop rows show the moduli of the hoop buckling evaluation; the chart object may hold
    // those of the axial check of extra loads since. Without pressure no hoop case ran: its rows
    // stay zero, beside the shell's own Do and the chart's moduli.
    const bool hoop = DesignPressure < 0;
    const GeneralExternalPressureData& ep = ExternalPressure;
    // Without pressure the diameter is worked out from the nominal thickness: an inner diameter of
    // 1000 and a plate of 10 give 2 * 10 + 1000 = 1020.
    const float Do = hoop ? ep.Do : 2 * Thickness.NominalThickness + InnerDiameter;
    c += St(43, Do) + St(44, ep.Mx) + Dec(45, ep.A, 6) + St(46, hoop ? ep.Eyt : Chart.Eyt) +
         St(47, hoop ? ep.EttA : Chart.EttA) + St(48, hoop ? ep.Eta : Chart.Eta) + St(49, ep.SigmaHe) +
         St(50, ep.SigmaHc) + St(51, ep.FS) + St(52, ep.SigmaHa) + St(53, ep.AllowedPc);
    c += Text(25, PassText(ExternalCheckPassed == 1));
    e += Text(25, PassTextEnglish(ExternalCheckPassed == 1));
    c += St(26, Weight);
    // Exactly one of the two boxes is filled, by the same test of FormulaChoice that picks the
    // sheet template at the top.
    c += Text(27, Mark(FormulaChoice == 0)) + Text(28, Mark(FormulaChoice != 0));
    c += Text(31, Entry(TestKindText, TestKind));
    e += Text(31, Entry(TestKindTextEnglish, TestKind));
    c += St(32, TestPressure) + St(33, TestStress) + St(34, AllowedTestStress());
    c += Text(35, PassText(TestPassed()));
    e += Text(35, PassTextEnglish(TestPassed()));
    c += Text(36, Entry(TestFactorText, TestKind)) + Text(37, Entry(TestStressFactorText, TestKind));
    const resultfile::TestPressureRow test = TestPressureRow(*this);
    c += Text(38, test.chinese);
    if (!test.english.empty()) e += Text(38, test.english);

    // Ring sheets.
    const float de = Thickness.EffectiveThickness;
    // Fields 1 to 8 and the part name, which the small-ring and large-ring sheets share under the
    // same numbers. They are data of the ring, not check results, so they are written even when
    // the ring check has not run.
    auto ringHead = [&](GeneralCylinderStiffeningRingData& r) {
        c += Text(1, Field(r.MaterialName, sizeof r.MaterialName));
        c += Text(999, gbk::OneLine(gbk::GetField(Name)));  // the part the report's title names
        e += Text(999, gbk::OneLine(gbk::GetField(Name)));
        c += Text(2, Entry(MaterialTypeText, r.MaterialKind));
        e += Text(2, Entry(MaterialTypeTextEnglish, r.MaterialKind));
        c += St(3, r.YieldStrength);
        c += Text(4, Field(r.SectionType, sizeof r.SectionType));
        const int k = r.GetRingTypeNumber(r.SectionType);
        // A section type outside the eight names keeps its own text in the English sheet.
        e += Text(4, k >= 0 && k < 8 ? r.SectionTypeNamesEnglish[k] : Field(r.SectionType, sizeof r.SectionType));
        c += Text(5, Field(r.SectionSpec, sizeof r.SectionSpec));
        c += St(6, r.SectionArea) + St(7, r.SectionInertia);
        c += Text(8, Entry(RingPositionText, ExternalPressure.RingPosition));
        e += Text(8, Entry(RingPositionTextEnglish, ExternalPressure.RingPosition));
    };
    // Writes three fields for each of the two plate parts of the section: the height-to-thickness
    // ratio, its limit and the verdict. The limits are 0.375 k and k with k = sqrt(E / yield
    // strength): for 200000 and 245, k is about 28.57 and the limits are about 10.71 and 28.57.
    // The verdicts come from the flags of the ring check and are not worked out again here. A part
    // with a zero size is left out, which also avoids dividing by zero.
    auto proportions = [&](const GeneralCylinderStiffeningRingData& r, int first, int second) {
        const float t1 = r.SectionSizes[0], h1 = r.SectionSizes[1], t2 = r.SectionSizes[2], h2 = r.SectionSizes[3];
        const double k = std::sqrt(static_cast<double>(r.ElasticModulus) / r.YieldStrength);
        if (h1 > 0 && t1 > 0) {
            c += St(first, h1 / t1) + St(first + 1, static_cast<float>(0.375 * k));
            c += Text(first + 2, PassText(r.SectionCheck1Passed != 0));
            e += Text(first + 2, PassTextEnglish(r.SectionCheck1Passed != 0));
        }
        if (h2 > 0 && t2 > 0) {
            c += St(second, h2 / t2) + St(second + 1, static_cast<float>(k));
            c += Text(second + 2, PassText(r.SectionCheck2Passed != 0));
            e += Text(second + 2, PassTextEnglish(r.SectionCheck2Passed != 0));
        }
    };
    // The shell under the ring: Do, de, the calculated thickness, its rounded nominal thickness
    // with the C1 of that thickness, C2 and the effective thickness they give, the sign of Z in
    // Rc, and the centroid distance C; fields first to first + 7 and centroid.
    auto shell = [&](const GeneralCylinderStiffeningRingData& r, int first, int centroid) {
        c += St(first, ExternalPressure.Do) + St(first + 1, de) + Dec(first + 2, Thickness.CalculatedThickness, 2) +
             St(first + 3, r.RoundedNominalThickness) + St(first + 4, r.RoundedC1) + St(first + 5, Thickness.C2) +
             St(first + 6, r.RoundedEffectiveThickness);
        c += Text(first + 7, ExternalPressure.RingPosition == 1 ? "-" : "+");
        c += St(centroid, r.CentroidDistance);
    };
    // A ring whose check has not run (a shell that fails its own check, no external pressure)
    // gets its data and the note at field n in place of results that were never worked out; the
    // check leaves the rounded shell thickness, which is always above 0.
    auto unchecked = [&](const GeneralCylinderStiffeningRingData& r, int n) {
        // Returns true when the note was written, so the caller must skip the result fields in
        // that case.
        if (r.RoundedEffectiveThickness > 0) return false;
        c += Text(n, "未进行加强圈校核（圆筒外压校核不合格或无外压）");
        e += Text(n, "No ring check (the shell fails its external-pressure check, or there is no external pressure)");
        return true;
    };
    if (rings >= 1) {
        GeneralCylinderStiffeningRingData& r = SmallRing;
        c += "\n0 M01EDCYLSRING.RTF\n";
        ringHead(r);
        c += St(9, r.Spacing) + St(10, r.LB);
    }
    // The order of the two conditions matters: unchecked writes a note as a side effect, and the
    // test of rings in front keeps it from doing so for a ring that is not there.
    if (rings >= 1 && !unchecked(SmallRing, 38)) {
        GeneralCylinderStiffeningRingData& r = SmallRing;
        shell(r, 23, 37);
        proportions(r, 31, 34);
        // Field 20 adds half the effective shell thickness to the centroid distance: de = 8 and C
        // = 30 give 34.
        c += St(11, r.Mx) + Dec(12, r.A, 6) + St(13, r.ElasticModulus) + St(14, r.SigmaHe) + St(15, r.Le) +
             St(16, static_cast<float>(r.N)) + St(17, r.Z) + St(18, r.Rc) + St(19, r.RequiredInertia) +
             St(20, 0.5f * de + r.CentroidDistance) + St(21, r.ActualInertia);
        c += Text(22, PassText(r.InertiaPassed != 0));
        e += Text(22, PassTextEnglish(r.InertiaPassed != 0));
    }
    if (rings >= 2) {
        GeneralCylinderStiffeningRingData& r = LargeRing;
        c += "\n0 M01EDCYLLRING.RTF\n";
        ringHead(r);
        c += St(9, r.Spacing) + St(10, static_cast<float>(r.SegmentCount));
    }
    if (rings >= 2 && !unchecked(LargeRing, 78)) {
        GeneralCylinderStiffeningRingData& r = LargeRing;
        shell(r, 67, 77);
        c += St(75, SmallRing.SectionArea) + St(76, SmallRing.Spacing);  // they enter Le
        proportions(r, 61, 64);
        c += St(51, r.ElasticModulus);
        // The segment columns start at fields 11, 21, 31 and 41, ten apart. The tenth segment (i =
        // 9) fills 20, 30, 40 and 50; an eleventh would land on 21, the first field of the next
        // column, so the count is held between 0 and 10.
        const int n = r.SegmentCount < 0 ? 0 : (r.SegmentCount > 10 ? 10 : r.SegmentCount);
        for (int i = 0; i < n; ++i)
            // A with six decimals, as the small ring's: it is a few ten-thousandths
            c += St(11 + i, r.SegmentLengths[i]) + St(21 + i, r.SegmentMx[i]) + Dec(31 + i, r.SegmentA[i], 6) +
                 St(41 + i, r.SegmentSigmaHe[i]);
        c += St(52, r.SigmaHe) + St(53, r.Le) + St(54, r.Z) + St(55, r.Rc) + St(56, r.RequiredInertia) +
             St(57, 0.5f * de + r.CentroidDistance) + St(58, r.ActualInertia);
        c += Text(59, PassText(r.InertiaPassed != 0));
        e += Text(59, PassTextEnglish(r.InertiaPassed != 0));
    }
    c += "\n";
    e += "\n";

    // Extra-load sheet.
    if (HasExtraLoad) {
        const GeneralCylinderExtraLoad& x = ExtraLoad;
        const float p = DesignPressure;
        // Puts one verdict under the same field number in both languages, so the two sheets cannot
        // differ.
        auto passPair = [&](int n, bool ok) {
            c += Text(n, PassText(ok));
            e += Text(n, PassTextEnglish(ok));
        };
        c += "\n0 M01EDLOADCYL.RTF\n";
        c += Text(1, "组合载荷作用下的圆筒压缩应力校核 ");
        e += Text(1, "Check for Cylinder's Compressive Stress Subjected to ExtraLoadings ");
        c += Text(999, gbk::OneLine(gbk::GetField(Name)));  // the part the report's title names
        e += Text(999, gbk::OneLine(gbk::GetField(Name)));
        extraloadwriting::SheetFields(x, Chart, p, Thickness.EffectiveThickness, "Pass", "Fail", c, e);
        if (rings >= 1) {
            c += St(81, x.Ms) + St(82, SmallRing.SectionArea) + St(83, x.AllowedAs);
            // The sign is taken from the flag and not from a new comparison of the printed values,
            // so it agrees with the verdict beside it.
            c += Text(84, x.CheckPassed[3] == 1 ? " > " : " < ");
            passPair(85, x.CheckPassed[3] == 1);
            c += St(86, SmallRing.ActualInertia) + St(87, x.AllowedIsA);
            c += Text(88, x.CheckPassed[4] == 1 ? " > " : " < ");
            passPair(89, x.CheckPassed[4] == 1);
        }
        c += "\n";
        e += "\n";
    }

    // Both languages go out in one call after all sheets are complete.
    return resultfile::AppendSheets(ResultModule, c, e) ? 0 : 1;
}
