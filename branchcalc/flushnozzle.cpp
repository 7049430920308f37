/*
 * Checks the reinforcement of a flush nozzle in a spherical shell and searches for other nozzle
 * sizes that pass. SphereFlushNozzleCheck forms ratios from shell thicknesses already present in
 * Cam03, runs the staged check, stores its code and writes the report. RedesignFlushNozzle starts
 * from the calculated thickness left by an earlier check, repeats the check on trial sizes written
 * into the same Cam03, then puts the given sizes back and checks them again.
 */
#include <cmath>
#include <string>
#include "cam03.h"
#include "cylinderopening.h"
#include "gbktext.h"
#include "generalfunc.h"
#include "nozzlecheck.h"
#include "nozzleformat.h"
#include "nozzleprepare.h"
#include "nozzleschemes.h"
#include "sphereopening.h"
#include "spherecharts.h"

namespace {

constexpr float kEps = 1e-5f;


// The check up to its ratio; the code that stopped it, else 0.
int FlushCheck(Cam03& c) {
    BuildFigure10_2(Figure10_2Chart);
    LookupFigure10_2(Figure10_2Chart, c.DiameterThicknessRatio, c.h, c.RadiusRatio);
    if (Figure10_2Chart.Failed) {
        gbk::SetField(c.ChartFailureText, gbk::GetField(Figure10_2Chart.ParameterText));
        return 122;
    }
    c.g = Figure10_2Chart.Value;
    LookupNozzleMaterial(c);
    // Codes from 500 to 599 mean that the material lookup stopped the check. The caller clears
    // ErrorCode beforehand, so a code from an earlier run is not mistaken for one.
    if (c.ErrorCode >= 500 && c.ErrorCode <= 599) return c.ErrorCode;
    const float tn = c.Tnn;
    // the row of a typed material is not known: nothing to test
    if (!c.NozzleMaterialByUser && !(tn >= c.NozzleRowMinSize && tn <= c.NozzleRowMaxSize)) return 510;
    const float q = 2 * c.ri * tn;
    if (!(q >= 0)) return 915;
    // The shortest length accepted: with ri = 100 and tn = 8 the root of 1600 is 40, so Ln = 40
    // passes and 39 returns 201.
    c.RequiredNozzleLength = std::sqrt(q);
    if (!(c.Ln >= c.RequiredNozzleLength)) return 201;
    if (!(c.Smn >= kEps)) return 916;
    c.NozzleCalcThickness = c.InternalPressure * c.ri / c.Smn;
    c.NozzleEffThickness = tn - c.C2n - c.C1n;
    if (!GeneralFunc::Ge(c.NozzleEffThickness, c.NozzleCalcThickness)) return 101;
    // The factor g raises the calculated thickness: pressure 2, ri = 100 and Smn = 100 give 2, and
    // g = 2 asks for 4. With tn = 8 and allowances of 2 in sum, 6 is available and the ratio is
    // 0.667.
    c.RequiredNozzleEffThickness = c.g * c.NozzleCalcThickness;
    if (!(c.RequiredNozzleEffThickness >= kEps)) return 917;
    c.CheckRatio = c.RequiredNozzleEffThickness / c.NozzleEffThickness;
    // Zero means that the ratio could be formed, not that it is at most 1, so callers test both.
    // After another code CheckRatio may still hold an earlier run's value.
    return 0;
}

}  // namespace

void SphereFlushNozzleCheck(Cam03& c) {
    c.PieceThickness = c.Tnn;
    const float delta = c.ShellCalcThickness;
    if (!(delta >= kEps)) {
        c.ErrorCode = 914;
        return;
    }
    c.DiameterThicknessRatio = c.Di / delta;
    c.h = c.ShellEffThickness / delta;
    c.ErrorCode = 0;
    c.ErrorCode = FlushCheck(c);

    std::ostream& r = c.ReportText;
    if (c.ReportDetail >= 2) {
        r << "    ■计算方法：GB/T 4732.3-2024球壳径向开孔平齐接管型\n"
          << "    ■设计参数：\n"
          << ReportLine("壳体型式/名称 = ", gbk::OneLine(gbk::GetField(c.ShellName)))
          << ReportLine("计算压力pc    = ", FormatFixed(c.InternalPressure, 3)) << ReportLine("球壳内径Di    = ", FormatFixed(c.Di, 2))
          << ReportLine("球壳名义厚度  = ", FormatFixed(c.Tns, 2)) << ReportLine("接管外径      = ", FormatFixed(c.Don, 2))
          << ReportLine("接管名义厚度  = ", FormatFixed(c.Tnn, 2)) << ReportLine("接管长度Ln    = ", FormatFixed(c.Ln, 1));
    }
    if (c.ErrorCode < 1) {
        if (c.ReportDetail < 2) return;
        r << "    ■计算和校核：\n"
          << ReportLine("接管最小长度Lnmin    = ", FormatFixed(c.RequiredNozzleLength, 1))
          << ReportLine("开孔率ri/Ri          = ", FormatFixed(c.RadiusRatio, 3))
          << ReportLine("球壳直径厚度比Di/δc = ", FormatFixed(c.DiameterThicknessRatio, 3))
          << ReportLine("球壳补强系数h        = ", FormatFixed(c.h, 3)) << ReportLine("接管补强系数g        = ", FormatFixed(c.g, 3))
          << ReportLine("接管设计有效厚度δet = ", FormatFixed(c.RequiredNozzleEffThickness, 3))
          << ReportLine("接管实取有效厚度δet = ", FormatFixed(c.NozzleEffThickness, 3));
        if (c.CheckRatio <= 1.0f) r << "@    开孔补强校核结论：合格" << FormatRatioMargin(c.CheckRatio) << "\n\n";
        else r << "$    开孔补强校核结论：不合格" << FormatRatioMargin(c.CheckRatio) << "\n";
    } else if (c.ReportDetail >= 1) {
        ReportNozzleError(c);
        r << c.Messages.str();
    }
}

void RedesignFlushNozzle(Cam03& c) {
    const float don0 = c.Don, tn0 = c.Tnn, ln0 = c.Ln;
    c.Schemes[0][0] = don0;
    c.Schemes[0][1] = tn0;
    c.Schemes[0][2] = ln0;
    // Starts one percent above the calculated thickness, adds the allowances and rounds up: 2 with
    // allowances of 2 gives 4.02 and so 5.
    float tn = std::ceil(1.01f * c.NozzleCalcThickness + c.C1n + c.C2n);
    float det = tn - c.C2n - c.C1n;
    const float de = c.ShellEffThickness;
    c.SchemeCount = 0;
    c.ReportText.str("");
    c.ReportText.clear();
    for (int trial = 0; trial < kMaxRedesignTrials; ++trial) {
        // Unless the material type is 2, the outer diameter grows by twice the added wall, which
        // keeps the bore: 100 with wall 8 becomes 104 with wall 10, and both leave 84.
        c.Don = c.NozzleMaterialType == 2 ? don0 : don0 + 2 * (tn - tn0);
        c.Tnn = tn;
        c.Ln = std::ceil(std::sqrt(2 * c.ri * tn));
        c.ReportDetail = 0;
        SphereFlushNozzleCheck(c);
        if (c.ErrorCode == 0 && c.CheckRatio <= 1.0f) {
            ++c.SchemeCount;
            c.Schemes[c.SchemeCount][0] = c.Don;
            c.Schemes[c.SchemeCount][1] = tn;
            c.Schemes[c.SchemeCount][2] = c.Ln;
            c.Schemes[c.SchemeCount][3] = c.CheckRatio;
            WriteNozzleScheme(c);
        }
        if (c.SchemeCount >= 3 || det > 3 * de) break;
        tn = RoundUpToThicknessStep(tn + 0.1f);
        det = tn - c.C2n - c.C1n;
        if (!(det <= 3 * de)) break;
    }
    if (c.SchemeCount > 0) c.ReportText << "    -- 恢复原方案：\n";
    // The trials overwrote inputs and results in c, so the check must run again on the given sizes
    // before the verdict is written.
    c.Don = don0;
    c.Tnn = tn0;
    c.Ln = ln0;
    c.ReportDetail = 0;
    SphereFlushNozzleCheck(c);
    if (c.SchemeCount > 0) {
        WriteGivenDesignVerdict(c);
    } else {
        c.ReportText << "    抱歉，没有找到成功的设计方案。\n\n";
    }
}
