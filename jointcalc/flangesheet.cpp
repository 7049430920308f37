// The data sheets of one calculated flange: the Chinese fields into ../tem/kq5.m04, the English
// title and text fields into ../tem/kq5.x04.
#include <cstring>
#include <string>
#include "flangesteps.h"
#include "gbktext.h"
#include "numtext.h"
#include "resultfile.h"

namespace {

// One title choice: kind and form are matched against CalcKind and Form of the work record. The
// Chinese sheet takes templ and chinese, the English sheet only english.
struct TitleRow { int kind, form; const char* templ; const char* chinese; const char* english; };

// Each kind and form pair may occur only once, because the search keeps the last match. The same
// form can stand under both kinds: form 1 gives M04111a.rtf for kind 1 and M04111b.rtf for kind 2.
// A pair without a row, such as kind 1 with form 7, gets no title fields at all.
const TitleRow Titles[] = {
    {1, 1, "M04111a.rtf", "带颈松式法兰计算", "Calculation of Loose-Type Flange with A Hub As An Integral"},
    {1, 2, "M04112a.rtf", "带颈松式法兰计算", "Calculation of Loose-Type Flange with A Hub As An Integral"},
    {1, 3, "M04115a.rtf", "任意式法兰作为整体法兰计算", "Calculation of Optional-Type Flange As An Integral"},
    {1, 4, "M04113a.rtf", "整体法兰计算", "Calculation of Integral-Type Flange"},
    {1, 5, "M04114a.rtf", "整体法兰计算", "Calculation of Integral-Type Flange"},
    {1, 6, "M04316a.rtf", "反向整体法兰计算", "Calculation of Integral-Type Reverse Flange"},
    {2, 1, "M04111b.rtf", "活套法兰计算", "Calculation of Loose-Type Lap Joint Type Flange"},
    {2, 2, "M04112b.rtf", "松式法兰作为活套法兰计算", "Calculation of Loose-Type Flange without A Hub"},
    {2, 3, "M04115b.rtf", "任意式法兰作为活套法兰计算", "Calculation of Optional-Type Flange As Loose-Type Flange"},
    {2, 7, "M04317b.rtf", "反向松式法兰计算", "Calculation of Loose Ring Type Reverse Flange"},
};
// Kept outside Titles because it is chosen by the given design moment and not by form; its form 0
// is not compared with anything.
const TitleRow StressCheckTitle = {1, 0, "M041M1.rtf", "法兰应力校核", "Calculation of Flange Stress"};

struct GasketEnglish { const char* name; const char* english; };

// The Chinese name is a lookup key compared byte for byte. A changed bracket, a changed sign such
// as ~ or ≥, or another source encoding makes a row stop matching, and the English sheet then
// shows the untranslated name.
const GasketEnglish GasketNames[] = {
    {"自紧式(O形环等)", "Self-energizing type(O rings, other gasket types considered as self-sealing)"},
    {"软铝(波纹金属板)", "Soft aluminum(Corrugated metal)"},
    {"软铝(波纹金属板内包矿物纤维)", "Soft aluminum(Corrugated metal,mineral fiber inserted)"},
    {"软铝(平金属板内包矿物纤维)", "Soft aluminum(Flat metal,jacketed mineral fiber filled)"},
    {"软铝(槽形金属)", "Soft aluminum(Grooved metal)"},
    {"软铝(金属平板)", "Soft aluminum(Solid flat metal)"},
    {"软铜或黄铜(波纹金属板)", "Soft copper or brass(Corrugated metal)"},
    {"软铜或黄铜(波纹金属板内包矿物纤维)", "Soft copper or brass(Corrugated metal,mineral fiber inserted)"},
    {"软铜或黄铜(平金属板内包矿物纤维)", "Soft copper or brass(Flat metal,jacketed mineral fiber filled)"},
    {"软铜或黄铜(槽形金属)", "Soft copper or brass(Grooved metal)"},
    {"软铜或黄铜(金属平板)", "Soft copper or brass(Solid flat metal)"},
    {"铁或软钢(波纹金属板)", "Iron or soft steel(Corrugated metal)"},
    {"铁或软钢(波纹金属板内包矿物纤维)", "Iron or soft steel(Corrugated metal,mineral fiber inserted)"},
    {"铁或软钢(平金属板内包矿物纤维)", "Iron or soft steel(Flat metal,jacketed mineral fiber filled)"},
    {"铁或软钢(槽形金属)", "Iron or soft steel(Grooved metal)"},
    {"铁或软钢(金属平板)", "Iron or soft steel(Solid flat metal)"},
    {"铁或软钢(金属环)", "Iron or soft steel(Ring joint)"},
    {"4%~6%铬钢(平金属板内包矿物纤维)", "4%-6% chrome(Flat metal,jacketed mineral fiber filled)"},
    {"蒙乃尔或4%~6%铬钢(波纹金属板)", "Monel or 4%-6% chrome(Corrugated metal)"},
    {"蒙乃尔或4%~6%铬钢(波纹金属板内包矿物纤维)", "Monel or 4%-6% chrome(Corrugated metal,mineral fiber inserted)"},
    {"蒙乃尔(平金属板内包矿物纤维)", "Monel(Flat metal,jacketed mineral fiber filled)"},
    {"蒙乃尔或4%~6%铬钢(槽形金属)", "Monel or 4%-6% chrome(Grooved metal)"},
    {"蒙乃尔或4%~6%铬钢(金属平板)", "Monel or 4%-6% chrome(Solid flat metal)"},
    {"蒙乃尔或4%~6%铬钢(金属环)", "Monel or 4%-6% chrome(Ring joint)"},
    {"不锈钢(波纹金属板)", "Stainless steels and nickel-base alloys(Corrugated metal)"},
    {"不锈钢(波纹金属板内包矿物纤维)", "Stainless steels and nickel-base alloys(Corrugated metal,mineral fiber inserted)"},
    {"不锈钢或蒙乃尔(内填矿物纤维或缠绕式金属)", "Stainless steels and nickel-base alloys(Spiral-wound metal,mineral fiber filler)"},
    {"不锈钢(平金属板内包矿物纤维)", "Stainless steels and nickel-base alloys(Flat metal,jacketed mineral fiber filled)"},
    {"不锈钢(槽形金属)", "Stainless steels and nickel-base alloys(Grooved metal)"},
    {"不锈钢(金属平板)", "Stainless steels and nickel-base alloys(Solid flat metal)"},
    {"不锈钢(金属环)", "Stainless steels and nickel-base alloys(Ring joint)"},
    {"不锈钢(复合柔性石墨波齿金属环)", "Stainless steels and nickel-base alloys(Flexible graphite corrugated ring joint)"},
    {"合成橡胶(肖氏硬度<75)", "Elastomers without fabric or high percent of mineral fiber(below 75 A Shore Durometer)"},
    {"合成橡胶(肖氏硬度≥75)", "Elastomers without fabric or high percent of mineral fiber(75 A or higher Shore Durometer)"},
    {"矿物纤维橡胶板(厚度3mm)", "Mineral fiber(3mm thick)"},
    {"矿物纤维橡胶板(厚度1.5mm)", "Mineral fiber(1.5mm thick)"},
    {"矿物纤维橡胶板(厚度0.75mm)", "Mineral fiber(0.75mm thick)"},
    {"内有棉纤维的橡胶", "Elastomers with cotton fabric insertion"},
    {"内有矿物纤维的橡胶(3层)", "Elastomers with mineral fiber insertion(3-ply)"},
    {"内有矿物纤维的橡胶(2层)", "Elastomers with mineral fiber insertion(2-ply)"},
    {"内有矿物纤维的橡胶(1层)", "Elastomers with mineral fiber insertion(1-ply)"},
    {"植物纤维", "Vegetable fiber"},
    {"碳钢(复合柔性石墨波齿金属环)", "Carbon steel(Flexible graphite corrugated ring joint)"},
    {"碳钢(内填矿物纤维或石墨缠绕式金属)", "Carbon steel(Spiral-wound metal,mineral fiber filler)"},
};

// The two files of one sheet, written field by field.
struct Sheet {
    // Both texts grow in memory and go to disk only at the end of GenerateFlangeDataSheet, so a
    // field's place in the file is the order of the calls.
    std::string zh, en;
    // The format carries the field number and must hold exactly one floating-point conversion,
    // since v is passed as a double. An int such as BoltCount needs its own Printf and goes
    // through Text. Numbers reach the Chinese sheet only.
    void Num(const char* format, double v) { zh += numtext::WithoutNegativeZero(numtext::Printf(format, v)) + "\n"; }
    void Text(const std::string& line) { zh += line + "\n"; }
    // For fields whose wording depends on the language. Each argument is a whole line with its
    // field number but without the line end, which is added here.
    void Both(const std::string& zhLine, const std::string& enLine) {
        zh += zhLine + "\n";
        en += enLine + "\n";
    }
    // A verdict field: fails is the condition under which it reads unsafe.
    void Verdict(int field, bool fails) {
        // The number is not padded: field 34 starts with "34 ", while the number fields below 100
        // are written with three digits, such as "035 ".
        const std::string f = numtext::Printf("%d ", field);
        Both(f + (fails ? "校核不合格" : "校核合格"), f + (fails ? "It is unsafe" : "It is safe"));
    }
};

}  // namespace

// Expects the bare name, without the field number, in the one-line form the caller also writes to
// the Chinese sheet. The first equal row wins: "植物纤维" gives "124 Vegetable fiber".
std::string GasketNameEnglishLine(const std::string& name) {
    for (const GasketEnglish& g : GasketNames)
        if (name == g.name) return std::string("124 ") + g.english;
    // A name that is not in the table, or an empty one, is passed on as it stands, so field 124 is
    // present in the English sheet either way.
    return "124 " + name;
}

// Picks the title, then turns the finished work record into field lines and appends both texts at
// the end. It changes nothing in w and computes only a few products, ratios and limits, so the
// loads, the reported group and the failure flags must be in place before the call.
void GenerateFlangeDataSheet(const output& w, double GivenDesignMoment) {
    Sheet s;
    const TitleRow* title = nullptr;
    // A given design moment changes the title only for the integral method. With CalcKind 2 the
    // moment is ignored here and the form still decides.
    if (w.CalcKind == 1 && GivenDesignMoment != 0) {
        title = &StressCheckTitle;
    } else {
        for (const TitleRow& t : Titles)
            if (t.kind == w.CalcKind && t.form == w.Form) title = &t;
    }
    // Without a matching row fields 0, 1 and 999 are left out, and the rest of the sheet is still
    // written.
    if (title) {
        s.Both(std::string("0 ") + title->templ, "2");
        s.Both(std::string("1 ") + title->chinese, std::string("1 ") + title->english);
        s.Text("999 " + gbk::OneLine(w.PartName));  // the part the report's title names
    }
    // Guards the fields that rest on hub dimensions: the two hub ratios 128 and 129, and h0 under
    // 331 or 332.
    const bool integral = w.CalcKind == 1;
    const std::string gasket = gbk::OneLine(w.GasketMaterial);
    s.Num("002 %.1f", w.DesignTemperature);
    s.Text("003 " + gbk::OneLine(w.MaterialName));
    s.Text("004 " + gbk::OneLine(w.BoltMaterialName));
    s.Text("005 " + gbk::OneLine(w.ShellMaterialName));
    s.Num("006 %.1f", w.BoltAllowableStressDesign);
    s.Num("007 %.1f", w.BoltAllowableStressRoom);
    s.Num("008 %.1f", w.AllowableStressDesign);
    s.Num("009 %.1f", w.AllowableStressRoom);
    s.Num("010 %.1f", w.ShellAllowableStressDesign);
    s.Num("011 %.1f", w.ShellAllowableStressRoom);
    s.Num("012 %.3f", w.DiameterRatioK);
    // The format %.f prints no decimals, so a thickness of 37.6 appears as 38. The moments below
    // are rounded to whole numbers in the same way.
    s.Num("014 %.f", w.Thickness);
    s.Num("015 %.1f", w.BoltCircleDiameter);
    s.Num("016 %.2f", w.BoltNominalDiameter);
    s.Num("018 %.1f", w.GasketLoadDiameter);
    s.Num("019 %.1f", w.InnerDiameter);
    s.Num("021 %.1f", w.ShearHeight);
    s.Num("022 %.1f", w.OuterDiameter);
    s.Num("023 %.1f", w.GasketOuterDiameter);
    s.Num("024 %.1f", w.GasketInnerDiameter);
    s.Num("025 %.1f", w.GasketWidthN);
    s.Num("026 %.1f", w.GasketSeatingStress);
    s.Num("027 %.2f", w.GasketFactorM);
    s.Text(numtext::Printf("028 %d", w.BoltCount));
    s.Num("030 %.2f", w.GasketEffectiveWidth);
    s.Num("031 %.1f", w.OperatingBoltLoad);
    s.Num("032 %.1f", w.GasketSeatingLoad);
    s.Num("033 %.1f", w.BoltAreaRequired);
    s.Num("035 %.1f", w.BoltAreaActual);
    // Written as a negated >= so that a NaN area reads unsafe, while equal areas pass. The
    // unrounded values are compared: Am = 1000.04 and Ab = 1000.01 both print as 1000.0, yet the
    // verdict is unsafe.
    s.Verdict(34, !(w.BoltAreaActual >= w.BoltAreaRequired));  // the bolt area check Ab >= Am
    s.Num("036 %.1f", w.InsideEndForce);
    s.Num("037 %.2f", w.MomentArmLD);
    s.Num("038 %.1f", w.GasketOperatingForce);
    s.Num("039 %.2f", w.MomentArmLG);
    s.Num("040 %.1f", w.EndForceDifference);
    s.Num("041 %.2f", w.MomentArmLT);
    // Where a value has a Reported member, that one is printed. Its counterpart without the prefix
    // belongs to the current trial, whose thickness can differ from the reported one.
    s.Num("044 %.f", w.ReportedOperatingMoment);
    s.Num("045 %.f", w.ReportedDesignMoment);
    s.Num("046 %.f", w.SeatingMoment);
    s.Text("049 " + gbk::OneLine(w.BoltSizeText));
    s.Num("051 %.1f", w.BoltSpacing);
    s.Num("052 %.f", w.MinBoltSpacing);
    s.Num("053 %.1f", w.MaxBoltSpacing);
    s.Num("054 %.1f", w.NeckSmallEndThickness);
    s.Num("055 %.1f", w.MomentArmLA);
    s.Num("056 %.1f", w.NeckLargeEndThickness);
    s.Num("057 %.1f", w.NeckHeight);
    s.Num("058 %.2f", w.HubReferenceLength);
    s.Num("059 %.6f", w.FactorF);
    s.Num("060 %.6f", w.FactorV);
    s.Num("061 %.6f", w.FactorE);
    s.Num("062 %.6f", w.HubStressFactor);
    s.Num("064 %.3f", w.ReverseFactorAlpha);
    s.Num("067 %.2f", w.ReportedFactorL);
    s.Num("068 %.2f", w.ReportedHubStress);
    s.Num("069 %.2f", w.ReportedTangentialStress);
    s.Num("070 %.2f", w.ReportedRadialStress);
    s.Num("072 %.2f", w.ShearStressSeating);
    s.Num("073 %.2f", w.ShearStressOperating);
    s.Num("074 %.1f", w.ReverseInnerDiameter);
    s.Num("075 %.3f", w.DiameterRatioK);
    s.Num("076 %.3f", w.ReverseFactorT);
    s.Num("077 %.3f", w.ReverseFactorY);
    s.Num("078 %.3f", w.ReverseFactorU);
    s.Num("080 %.f", w.BendingMoment);
    s.Num("081 %.f", w.AxialForce);
    s.Num("095 %.1f", w.SeatingBoltLoad);
    s.Num("122 %.1f", w.MomentArmLE);
    // The sketch label is not the shape number: shape 3 prints "2" and shape 4 prints "3". The
    // contact width, field 304, goes out only for shapes 2, 3 and the default, and the gasket
    // thickness only for shape 2.
    switch (w.SeatShape) {
    case 1: s.Text("123 1a,1b"); break;
    case 2:
        s.Text("123 1c,1d");
        s.Num("212 %.1f", w.GasketThickness);
        s.Num("304 %.1f", w.GasketContactWidth);
        break;
    case 3:
        s.Text("123 2");
        s.Num("304 %.1f", w.GasketContactWidth);
        break;
    case 4: s.Text("123 3"); break;
    case 5: s.Text("123 4"); break;
    case 6: s.Text("123 5"); break;
    // Takes shape 6 and also any value outside 1 to 5, including a 0 left from initialize.
    default:
        s.Text("123 6");
        s.Num("304 %.1f", w.GasketContactWidth);
        break;
    }
    s.Both("124 " + gasket, GasketNameEnglishLine(gasket));
    // The three moments are products of unrounded values, so they can differ from a product of the
    // printed ones: 1000.04 N at 10.004 mm gives 10004, while the sheet shows 1000.0 and 10.00.
    s.Num("125 %.f", w.InsideEndForce * w.MomentArmLD);
    s.Num("126 %.f", w.GasketOperatingForce * w.MomentArmLG);
    s.Num("127 %.f", w.EndForceDifference * w.MomentArmLT);
    if (integral) {
        // Hub ratios h/h0 and δ1/δ0, which need nonzero divisors. For example δ1 = 20 and δ0 = 16
        // give "129 1.250".
        s.Num("128 %.3f", w.NeckHeight / w.HubReferenceLength);
        s.Num("129 %.3f", w.NeckLargeEndThickness / w.NeckSmallEndThickness);
    }
    s.Num("130 %.3f", w.FactorT);
    s.Num("131 %.3f", w.FactorZ);
    s.Num("132 %.3f", w.FactorY);
    s.Num("133 %.3f", w.FactorU);
    // Gathers the six stress flags for the overall verdict in field 142. A new stress flag has to
    // be added here too, or 142 could read safe beside a failed check.
    const bool anyFlag = w.HubStressFailed || w.RadialStressFailed || w.TangentialStressFailed ||
                         w.CombinedStressHRFailed || w.CombinedStressHTFailed || w.InnerTangentialStressFailed;
    // The flags are taken as already set and are not worked out again from the printed stresses.
    // Tangential comes before radial, as in fields 069 and 070.
    s.Verdict(138, w.HubStressFailed);
    s.Verdict(139, w.TangentialStressFailed);
    s.Verdict(140, w.RadialStressFailed);
    // One field covers both combined stresses, so either failure makes it unsafe.
    s.Verdict(141, w.CombinedStressHRFailed || w.CombinedStressHTFailed);
    // Needs J at most 1.0 and no stress flag. J = 1.0 passes; 1.01 or NaN fails. The bolt area and
    // shear verdicts, fields 34, 191 and 192, do not enter here.
    s.Verdict(142, !(w.ReportedStiffnessIndex <= 1.0) || anyFlag);
    s.Num("190 %.3f", w.CalcPressure);
    // The shear limit is 0.8 times the allowable stress of the shell material, not of the flange:
    // 150 MPa gives 120 MPa. Operation is held against the design-temperature value and seating
    // against the room-temperature one. Reaching the limit passes and NaN fails.
    s.Verdict(191, !(w.ShearStressOperating <= 0.8 * w.ShellAllowableStressDesign));
    s.Verdict(192, !(w.ShearStressSeating <= 0.8 * w.ShellAllowableStressRoom));
    s.Num("193 %.1f", w.ShearArea);
    s.Num("200 %.3f", w.DesignPressure);
    s.Num("201 %.3f", w.BoltRootDiameter);
    s.Num("203 %.1f", w.ReportedAllowableHubStress);
    s.Num("203 %.2f", 1.5 * w.AllowableStressDesign);
    s.Num("204 %.2f", 2.5 * w.ShellAllowableStressDesign);
    // Field 211 is written to both files in either case, as a verdict or as the waiver sentence.
    // The index itself, field 210, appears only when the check is made.
    if (w.StiffnessCheck == 1) {
        s.Num("210 %.2f", w.ReportedStiffnessIndex);
        s.Verdict(211, !(w.ReportedStiffnessIndex <= 1.0));
    } else {
        s.Both("211 用户在相同的操作条件下有成功使用经验，根据标准免除刚度计算",
               "211 The user has successful operational experience under identical operating conditions, exempt "
               "from stiffness calculation");
    }
    // Written for Property 2 even when the area is zero. In that case "213 0.0" is followed by
    // fields 325 and 326, because the partition fields also need a nonzero area.
    if (w.Property == 2) s.Num("213 %.1f", w.PartitionContactArea);
    // Wa and Fp once more, under the fields of the working that gave them: with the pass-partition
    // terms y·S/2 and m·pc·S when the channel flange has a partition contact area, without otherwise
    const bool partition = w.Property == 2 && w.PartitionContactArea != 0;
    // Exactly one field of each pair is written, so the field number itself tells which formula
    // applied. The value is the same Wa as in field 032.
    s.Num(partition ? "327 %.1f" : "325 %.1f", w.GasketSeatingLoad);
    s.Num(partition ? "328 %.1f" : "326 %.1f", w.GasketOperatingForce);
    // FT and h0 once more under the fields of their form's working: a reverse flange has
    // FT = FD - F and (Form 6) h0 = √(Do·δ0), the others FT = F - FD and h0 = √(Di·δ0)
    const bool reverse = w.Form == 6 || w.Form == 7;
    s.Num(reverse ? "330 %.1f" : "329 %.1f", w.EndForceDifference);
    // Left out for the loose method. Form 7 counts as reverse for FT above, but only Form 6
    // selects 332 here.
    if (integral) s.Num(w.Form == 6 ? "332 %.2f" : "331 %.2f", w.HubReferenceLength);
    s.Num("300 %.2f", w.ReportedInnerTangentialStress);
    s.Verdict(301, w.InnerTangentialStressFailed);
    // The limits behind the shear verdicts: 313 belongs to field 192 and 314 to field 191. The
    // factor 0.8 stands in both places and must be changed together.
    s.Num("313 %.1f", 0.8 * w.ShellAllowableStressRoom);
    s.Num("314 %.1f", 0.8 * w.ShellAllowableStressDesign);
    s.Num("315 %.2f", w.ReportedCombinedStressHR);
    s.Num("316 %.2f", w.ReportedCombinedStressHT);
    s.Num("319 %.1f", w.LipDiameter);
    // The type is held in a double, but 1 and 2 are exact there, so == is reliable. Any other
    // value is reported as a forging.
    if (w.ShellMaterialType == 1) s.Both("322  板材", "322 Plate");
    else if (w.ShellMaterialType == 2) s.Both("322 管材", "322 Pipe");
    else s.Both("322 锻件", "322 Forge");
    // Only type 1 is named a plate here; every other value, 2 included, is written as a forging.
    if (w.MaterialType == 1) s.Both("323 板材", "323 Plate");
    else s.Both("323 锻件", "323 Forge");
    s.Num("302 %.1f", w.ElasticModulusRoom);
    s.Num("303 %.1f", w.ElasticModulusDesign);
    s.Num("305 %.2f", w.GasketBasicWidth);
    // A column other than 1 or 2 writes no field 306.
    if (w.GasketColumn == 1) s.Text("306  I");
    else if (w.GasketColumn == 2) s.Text("306  II");
    s.Num("307 %.1f", w.GasketSeatingLoad);
    s.Num("308 %.1f", w.SeatingBoltArea);
    s.Num("309 %.1f", w.PressureEndForce);
    s.Num("310 %.1f", w.OperatingBoltArea);
    s.Num("318 %.1f", w.ShellNominalThickness);
    s.Num("312 %.3f", w.HydrostaticPressure);
    // Follows the same switch as field 210. Four decimals show what the two of field 210 hide: a
    // Ja of 0.9961 that governs appears there as 1.00.
    if (w.StiffnessCheck == 1) {
        s.Num("320 %.4f", w.ReportedStiffnessSeating);
        s.Num("321 %.4f", w.ReportedStiffnessOperating);
    }
    s.Num("324 %.2f", w.ShellCorrosionAllowance);
    // a file that cannot be opened is skipped; the flange keeps its result
    resultfile::Append(resultfile::SheetPath(FlangeModule), s.zh);
    // Appending lets the sheets of several flanges follow one another in the same file. Each text
    // ends with a line end, so the next flange's first field starts on its own line.
    resultfile::Append(resultfile::SheetPathEnglish(FlangeModule), s.en);
}
