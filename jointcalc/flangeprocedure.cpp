// The design or check of one flange: the listing header, gasket and bolt loads, the thickness
// search, the bolt, stress, stiffness and shear results and the design write-back.
#include <cmath>
#include <string>
#include "flange.h"
#include "flangesteps.h"
#include "gbktext.h"
#include "materiallookup.h"
#include "numtext.h"
#include "resultfile.h"

namespace {

// A listing number: general notation with six significant digits.
std::string G(double v) { return numtext::Format("%g", v); }

const char NoThicknessFound[] = "$未找到满足强度及刚度的法兰厚度，请检查输入数据。\n";
// Has no line end of its own, since the two places that print it finish the line differently.
const char BeyondSizeRangeLine[] = "$满足强度的法兰计算厚度超过了材料尺寸限制，请修改材料或结构尺寸。";

// Has to be called before the search, which can change FlangeCalcMode from check to failed check
// and so alter the wording.
std::string HeaderLine(const Flange& flange, const output& w) {
    const bool design = w.FlangeCalcMode == DesignMode;
    if (w.CalcKind == 1) return FlangeHeading(flange, design ? "按整体法兰设计" : "按整体法兰校核");
    return FlangeHeading(flange, design ? "按活套法兰设计" : "按活套法兰校核");
}

// The check flags of the reported group; true when any is set.
bool SetFailureFlags(output& w) {
    // CaptureReportedGroup has just put the trial's allowable stress here, so the capture must
    // come first. Stiffness is not among the flags; the caller tests it separately.
    const double allowed = w.AllowableStressDesign;
    if (!(w.ReportedHubStress <= w.ReportedAllowableHubStress)) w.HubStressFailed = 1;
    if (!(w.ReportedRadialStress <= allowed)) w.RadialStressFailed = 1;
    if (!(std::fabs(w.ReportedTangentialStress) <= allowed)) w.TangentialStressFailed = 1;
    if (!(w.ReportedCombinedStressHR <= allowed)) w.CombinedStressHRFailed = 1;
    if (!(w.ReportedCombinedStressHT <= allowed)) w.CombinedStressHTFailed = 1;
    if (!(std::fabs(w.ReportedInnerTangentialStress) <= allowed)) w.InnerTangentialStressFailed = 1;
    return w.HubStressFailed || w.RadialStressFailed || w.TangentialStressFailed || w.CombinedStressHRFailed ||
           w.CombinedStressHTFailed || w.InnerTangentialStressFailed;
}

// How the thickness search ended.
enum class SearchEnd { Passed, SizeRange, TrialCap };

// Design starts at 10 mm and climbs in 1 mm steps to the first thickness that passes. A check
// tries the entered thickness first; if that fails, the mode changes and the same loop climbs from
// there to find a thickness to suggest. An entered 20 mm that only passes at 23 takes four trials.
SearchEnd SearchThickness(Flange& flange, output& w, double GivenDesignMoment) {
    for (int trial = 0; trial < MaxThicknessTrials; ++trial) {
        w.TrialThickness = w.FlangeCalcMode == CheckMode ? w.Thickness : w.TrialThickness + 1.0;
        MaterialLookupResult r;
        // The allowable stress can depend on thickness, so it is looked up for each trial.
        // MaterialNotFound keeps the value used so far, and a status above it ends the search.
        const short status = LookUpFlangeMaterial(w, w.DesignTemperature, w.TrialThickness, r);
        if (status == MaterialFound) w.AllowableStressTrial = r.Value;
        else if (status > MaterialNotFound) return SearchEnd::SizeRange;
        // With a 20 mm bolt, t = 30 and m = 3 this gives 40 + 180 / 3.5 = 91.4 mm. It only becomes
        // MaxBoltSpacing when the trial is captured.
        w.TrialMaxBoltSpacing = 2.0 * w.BoltNominalDiameter + 6 * w.TrialThickness / (w.GasketFactorM + 0.5);
        CalculateFlangeFactors(w, GivenDesignMoment);
        CalculateTrialStresses(w);
        CalculateAllowableHubStress(w);
        CalculateStiffnessIndex(w);
        if (w.FlangeCalcMode == CheckMode) {
            // Captured before the pass test, so the listing shows the entered thickness even when
            // it fails. Leaving check mode keeps later trials from overwriting this group.
            CaptureReportedGroup(w);
            const bool flagged = SetFailureFlags(w);
            if (!(w.ReportedStiffnessIndex <= 1.0) || flagged) w.FlangeCalcMode = CheckFailedMode;
        }
        if (TrialFails(w)) continue;
        if (w.FlangeCalcMode == DesignMode) {
            // Only a design writes to the flange; a thickness found after a failed check is merely
            // suggested in the listing.
            flange.EffectiveThickness = static_cast<float>(w.TrialThickness);
            flange.AllowableStressDesign = static_cast<float>(w.AllowableStressTrial);
            w.Thickness = w.TrialThickness;
            CaptureReportedGroup(w);
        }
        return SearchEnd::Passed;
    }
    return SearchEnd::TrialCap;
}

// The bolt section; false when the bolt area is insufficient (its line is written).
bool BoltSection(const output& w, std::string& out) {
    // Needs MaxBoltSpacing from the captured trial and so runs after the search. Spacing outside
    // the limits only adds a remark; the bolt area alone decides the return value.
    const bool internal = w.DesignPressure >= 0;
    out += "设计压力（MPa）：" + G(w.DesignPressure) + "\n";
    out += "设计温度（℃）：" + G(w.DesignTemperature) + "\n";
    out += "螺栓计算： \n";
    out += "当螺栓为" + std::to_string(w.BoltCount) + "×" + gbk::OneLine(w.BoltSizeText) + " 时： \n";
    if (w.BoltSpacing > w.MaxBoltSpacing) {
        out += "螺栓最大间距(mm)：" + G(w.MaxBoltSpacing) + " \n";
        out += "实际螺栓间距(mm)：" + G(w.BoltSpacing) + " \n";
        out += "$螺栓间距不宜超过螺栓最大间距。\n";
    }
    if (w.BoltSpacing < w.MinBoltSpacing) {
        out += "螺栓最小间距(mm)：" + G(w.MinBoltSpacing) + " \n";
        out += "实际螺栓间距(mm)：" + G(w.BoltSpacing) + " \n";
        out += "$螺栓间距不宜小于螺栓最小间距。\n";
    }
    if (internal) {
        out += "预紧状态下需要的螺栓总截面积Am(mm^2)：" + G(w.SeatingBoltArea) + " \n";
        out += "操作状态下需要的螺栓总截面积Am(mm^2)：" + G(w.OperatingBoltArea) + " \n";
    }
    out += "需要的螺栓总截面积Am(mm^2)：" + G(w.BoltAreaRequired) + " \n";
    out += "实际使用的螺栓总截面积Am(mm^2)：" + G(w.BoltAreaActual) + " \n";
    if (internal) {
        out += "预紧状态螺栓设计载荷(N)：" + G(w.SeatingBoltLoad) + " \n";
        out += "操作状态螺栓设计载荷(N)：" + G(w.OperatingBoltLoad) + " \n";
    }
    if (!(w.BoltAreaActual >= w.BoltAreaRequired)) {
        out += "$螺栓面积校核不合格。\n";
        return false;
    }
    out += "@螺栓面积校核合格。\n";
    return true;
}

void StressSection(const output& w, std::string& out) {
    // One printed row: label, allowable stress, the text in between, then the actual stress.
    struct Line { const char* label; const char* valueText; double allowed, value; };
    const double hubAllowed = w.ReportedAllowableHubStress, allowed = w.AllowableStressDesign;
    auto write = [&](const char* heading, std::initializer_list<Line> lines) {
        out += heading;
        for (const Line& l : lines)
            out += std::string(l.label) + G(l.allowed) + l.valueText + G(l.value) + "MPa       \n";
    };
    const bool integral = w.CalcKind == 1;
    if (w.Form >= 1 && w.Form <= 5) {
        if (integral)
            write("法兰应力计算： \n",
                  {{"          轴向应力：许用应力: ", "MPa          σH=", hubAllowed, w.ReportedHubStress},
                   {"          径向应力：许用应力: ", "MPa          σR=", allowed, w.ReportedRadialStress},
                   {"          环向应力：许用应力: ", "MPa          σT=", allowed, w.ReportedTangentialStress},
                   {"          组合应力：许用应力: ", "MPa  (σH+σR)/2=", allowed, w.ReportedCombinedStressHR},
                   {"          组合应力：许用应力: ", "MPa  (σH+σT)/2=", allowed, w.ReportedCombinedStressHT}});
        else
            write("法兰应力计算： \n",
                  {{"          环向应力：许用应力: ", "MPa          σT=", allowed, w.ReportedTangentialStress}});
    } else if (w.Form == 6 || w.Form == 7) {
        if (integral)
            write("反向法兰应力计算： \n",
                  {{"  法兰颈部轴向应力：许用应力: ", "MPa          σHr=", hubAllowed, w.ReportedHubStress},
                   {"法兰外径处径向应力：许用应力: ", "MPa          σRr=", allowed, w.ReportedRadialStress},
                   {"法兰外径处环向应力：许用应力: ", "MPa          σTr=", allowed, w.ReportedTangentialStress},
                   {"          组合应力：许用应力: ", "MPa  (σHr+σRr)/2=", allowed, w.ReportedCombinedStressHR},
                   {"          组合应力：许用应力: ", "MPa  (σHr+σTr)/2=", allowed, w.ReportedCombinedStressHT},
                   {"法兰内径处环向应力：许用应力: ", "MPa          σ'Tr=", allowed, w.ReportedInnerTangentialStress}});
        else
            write("反向法兰应力计算： \n",
                  {{"          环向应力：许用应力: ", "MPa          σTr=", allowed, w.ReportedTangentialStress}});
    }
    // The verdict covers all six reported stresses, including those not printed for a loose
    // flange, whose hub and radial stresses are 0.
    const bool fails = !(w.ReportedHubStress <= hubAllowed) || !(w.ReportedRadialStress <= allowed) ||
                       !(std::fabs(w.ReportedTangentialStress) <= allowed) ||
                       !(std::fabs(w.ReportedInnerTangentialStress) <= allowed) ||
                       !(w.ReportedCombinedStressHR <= allowed) || !(w.ReportedCombinedStressHT <= allowed);
    out += fails ? "$应力校核不合格。 \n" : "@应力校核合格。 \n";
}

void ShearSection(output& w, std::string& out) {
    const int form = w.Form;
    double D, area, Dx;
    if (form == 1) {
        D = Dx = w.InnerDiameter;
        area = Pi * w.InnerDiameter * w.LipThickness;
    } else if (form == 2 || form == 3 || form == 5) {
        // Form 5 shears at the outside of the neck, so two neck thicknesses are added here. A
        // loose form 3 already had them added to InnerDiameter by DesignOrCheckFlange.
        D = Dx = form == 5 ? w.InnerDiameter + 2 * w.NeckSmallEndThickness : w.InnerDiameter;
        w.ShearDiameter = D;
        area = Pi * D * w.ShearHeight;
    } else {
        return;
    }
    const double W = w.SeatingBoltLoad, Wp = w.OperatingBoltLoad;
    const double roomLimit = 0.8 * w.ShellAllowableStressRoom, designLimit = 0.8 * w.ShellAllowableStressDesign;
    w.ShearArea = area;
    // On a 500 mm diameter and 10 mm height the area is 15708 mm², so a bolt load of 1000 kN gives
    // 63.7 MPa.
    w.ShearStressSeating = W / area;
    w.ShearStressOperating = Wp / area;
    out += "预紧状态下的切应力：许用应力: " + G(roomLimit) + "MPa         τ=" + G(w.ShearStressSeating) + "MPa       \n";
    out += "操作状态下的切应力：许用应力: " + G(designLimit) + "MPa         τ=" + G(w.ShearStressOperating) + "MPa       \n";
    // The factor 1.25 is 1 / 0.8, so this is the height at which the stress just equals its limit.
    // For 1000 kN, 500 mm and 113 MPa that is 7.04 mm; the larger of the two load cases counts.
    w.MinShearHeight = std::max(1.25 * W / (Pi * Dx * w.ShellAllowableStressRoom),
                                1.25 * Wp / (Pi * Dx * w.ShellAllowableStressDesign));
    if (w.ShearStressSeating <= roomLimit && w.ShearStressOperating <= designLimit) {
        out += "@切应力校核合格。 \n";
    } else {
        out += "$切应力校核不合格。 \n";
        out += std::string(form == 1 ? "@最小翻边厚度(mm):" : "@最小剪切面计算高度(mm):") + G(w.MinShearHeight) + " \n";
    }
}

}  // namespace

// Returns BoltAreaInsufficient when the bolts fall short, otherwise the mode as the search left
// it. The shear verdict appears only in the listing. The record must be freshly filled, because
// the inner diameter may be enlarged in place.
int DesignOrCheckFlange(Flange& flange, output& w, double GivenDesignMoment) {
    std::string out = HeaderLine(flange, w);
    // Declared after the text it refers to, so it is destroyed first and the string is still alive
    // when it is appended.
    struct Flush {  // the listing gets what was written, whichever way the procedure ends
        std::string& text;
        ~Flush() { resultfile::Append(resultfile::ListingPath(FlangeModule), text); }
    } flush{out};

    CalculateGasket(w);
    CalculateBoltLoads(w);
    // Comes after the gasket and bolt loads, which thus see the entered bore, and before the
    // search, whose arms and diameter ratio use the enlarged one: 500 with a 10 mm neck becomes
    // 520.
    if (w.Form == 3 && w.CalcKind == 2) w.InnerDiameter += 2 * w.NeckSmallEndThickness;

    const SearchEnd end = SearchThickness(flange, w, GivenDesignMoment);

    // With a given moment the bolt section is skipped, and with it the early return for
    // insufficient bolt area.
    if (GivenDesignMoment != 0) {
        out += "M1=" + G(GivenDesignMoment) + "N*mm; \n";
    } else if (!BoltSection(w, out)) {
        return BoltAreaInsufficient;
    }

    MaterialLookupResult r;
    // The search hands back only how it ended, so the lookup is repeated at the last trial
    // thickness to get the status and the reason text.
    const short s2 = LookUpFlangeMaterial(w, w.DesignTemperature, w.TrialThickness, r);
    const std::string reason = gbk::OneLine(gbk::GetField(r.Reason)) + "\n";
    // A design without a result has no captured stresses to print, so only the cause is listed and
    // the mode records the outcome.
    if (w.FlangeCalcMode == DesignMode && (s2 > MaterialNotFound || end == SearchEnd::TrialCap)) {
        if (end == SearchEnd::TrialCap)
            out += NoThicknessFound;
        else
            out += std::string(BeyondSizeRangeLine) + "\n" + reason;
        w.FlangeCalcMode = BeyondSizeRangeMode;
    } else {
        out += "t=" + G(w.Thickness) + "mm时： \n";
        StressSection(w, out);
        if (w.StiffnessCheck == 1) {
            out += "预紧状态下的刚度系数：Ja=" + G(w.ReportedStiffnessSeating) + "\n";
            out += "操作状态下的刚度系数：Jp=" + G(w.ReportedStiffnessOperating) + "\n";
            out += !(w.ReportedStiffnessIndex <= 1.0) ? "$刚度校核不合格。 \n" : "@刚度校核合格。 \n";
        }
        // The two differ only when a failed check went on to thicker trials. The listing then
        // names the thickness found, or says why none was.
        if (w.Thickness != w.TrialThickness) {
            if (end == SearchEnd::TrialCap)
                out += NoThicknessFound;
            else if (s2 <= MaterialNotFound)
                out += "@满足强度及刚度的法兰有效厚度(mm):" + G(w.TrialThickness) + " \n";
            else
                out += std::string(BeyondSizeRangeLine) + "  \n" + reason;
        }
    }
    // Reached with or without a found thickness, since shear depends on the bolt loads and the
    // neck, not on the flange thickness.
    ShearSection(w, out);
    out += "\n";
    return w.FlangeCalcMode;
}
