/*
 * Works out whether a nozzle opening in a cylinder holds, and looks for thicker nozzles when
 * asked. All state lives in the Cam03 object: AnalyseCylinderOpening runs PressurePart, which
 * fills the stresses and CheckRatio or leaves a code in ErrorCode, then writes report blocks
 * according to ReportDetail, and LoadPart joins in only when a pressure ratio exists and pipe
 * loads are present. RedesignCylinderNozzle calls the same analysis on trial sizes, so it
 * overwrites those fields and runs the given design once more at the end. It needs the
 * NozzleCalcThickness of an earlier analysis as its starting point.
 */
#include "cylinderopening.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include "cam03.h"
#include "gbktext.h"
#include "generalfunc.h"
#include "kmchart.h"
#include "nozzlecheck.h"
#include "nozzleformat.h"
#include "nozzleprepare.h"
#include "nozzleschemes.h"
#include "numtext.h"
#include "organisation.h"
#include "pipeloads.h"

namespace {

// Smallest value accepted for the divisors and allowables below.
constexpr float kEps = 1e-5f;


// The pressure analysis up to the ratio; false with a code set when a step stops.
bool PressurePart(Cam03& c) {
    c.PieceThickness = c.Tnn;
    LookupNozzleMaterial(c);
    if (c.ErrorCode >= 500 && c.ErrorCode <= 599) return false;
    // The tests from here on are written as !(a >= b), so a value that is not a number stops the
    // analysis instead of slipping through.
    const float tn = c.Tnn, don = c.Don;
    auto stop = [&](int code) {
        c.ErrorCode = code;
        return false;
    };
    // the row of a typed material is not known: nothing to test
    if (!c.NozzleMaterialByUser && !(tn >= c.NozzleRowMinSize && tn <= c.NozzleRowMaxSize)) return stop(510);
    ComputeStrengthReduction(c);
    if (c.ErrorCode > 0) return false;
    if (!(don * tn >= 0)) return stop(908);
    // With Don 325 and Tnn 13 the root of 4225 asks for a length of 65; a shorter Ln stops with
    // 201.
    c.RequiredNozzleLength = std::sqrt(don * tn);
    if (!(c.Ln >= c.RequiredNozzleLength)) return stop(201);
    if (!(c.Smn >= kEps)) return stop(909);
    const float pc = c.InternalPressure;
    // Pressure 2, Don 325, Tnn 13 and Smn 120 give 2 * 312 * 0.5 / 120 = 2.6. The effective
    // thickness must reach this, or the analysis stops with 101.
    c.NozzleCalcThickness = pc * (don - tn) * 0.5f / c.Smn;
    c.NozzleEffThickness = tn - c.C2n - c.C1n;
    if (!GeneralFunc::Ge(c.NozzleEffThickness, c.NozzleCalcThickness)) return stop(101);
    const float D = c.ShellFormulaDiameter, de = c.ShellEffThickness;
    // The allowances come off the inside, so the outer diameter stays: Don 325 with 10 of
    // effective wall has a mean diameter of 315.
    c.NozzleMeanDiameter = don - c.NozzleEffThickness;
    if (!(D >= kEps)) return stop(910);
    c.Rho = c.NozzleMeanDiameter / D;
    if (!(D * de > kEps)) return stop(911);
    // These three ratios are the chart coordinates. A mean diameter of 315, D 2100, de 21 and 10
    // of nozzle wall give Rho 0.15, Lambda 315 / 210 = 1.5 and a thickness ratio of about 0.476.
    // Each divisor is tested first.
    c.Lambda = c.NozzleMeanDiameter / std::sqrt(D * de);
    if (!(de >= kEps)) return stop(912);
    c.ThicknessRatio = c.NozzleEffThickness / de;
    if (LookupKmChart(0, c.Lambda, c.ThicknessRatio, c.Rho, c.KmMembrane) > 0) return stop(110);
    if (LookupKmChart(1, c.Lambda, c.ThicknessRatio, c.Rho, c.KmPrimarySecondary) > 0) return stop(111);
    // Both factors were found. The redesign accepts a trial only on a code of exactly 0, so
    // nothing may be left here.
    c.ErrorCode = 0;
    // Both chart factors are raised by one percent before use: a Km of 2 becomes 2.02, and with pc
    // 2, D 2100 and de 21 the stress is 2.02 * 100 = 202.
    c.KmMembrane *= 1.01f;
    c.KmPrimarySecondary *= 1.01f;
    c.MembraneStress = c.KmMembrane * pc * D * 0.5f / de;
    c.PrimarySecondaryStress = c.KmPrimarySecondary * pc * D * 0.5f / de;
    // The weaker of shell and nozzle sets both limits; 120 gives 264 and 312.
    c.SmallerAllowable = std::min(c.ShellSm, c.Smn);
    c.MembraneAllowable = 2.2f * c.SmallerAllowable;
    c.PrimarySecondaryAllowable = 2.6f * c.SmallerAllowable;
    if (!(c.MembraneAllowable >= kEps && c.PrimarySecondaryAllowable >= kEps)) return stop(913);
    const float r1 = c.MembraneStress / c.MembraneAllowable, r2 = c.PrimarySecondaryStress / c.PrimarySecondaryAllowable;
    // a ratio that is not a number fails
    c.CheckRatio = r1 > r2 ? r1 : r2;
    // The comparison above would pick r2 when r1 is not a number and so hide the failure; with NAN
    // the test below is false.
    if (std::isnan(r1) || std::isnan(r2)) c.CheckRatio = NAN;
    c.PressurePartPassed = c.CheckRatio <= 1.0f;
    // True means that a ratio exists, not that it passes.
    return true;
}

// Written before the caller looks at the outcome, so the design data also appear when the analysis
// stops. The heading calls this part 1 when a load analysis is to follow.
void DesignBlock(Cam03& c) {
    std::ostream& r = c.ReportText;
    r << (c.PipeLoadsPresent ? "    【第1部分】CSCBPV-TD001-2013筒体开孔补强分析法(仅有内压)计算\n"
                             : "    ■计算方法：CSCBPV-TD001-2013筒体开孔分析法\n")
      << "    ■设计参数：\n"
      << ReportLine("壳体型式/名称 = ", gbk::OneLine(gbk::GetField(c.ShellName)))
      << ReportLine("计算压力pc    = ", FormatFixed(c.InternalPressure, 3)) << ReportLine("筒体内径Di    = ", FormatFixed(c.Di, 2))
      << ReportLine("筒体名义厚度  = ", FormatFixed(c.Tns, 2)) << ReportLine("接管外径      = ", FormatFixed(c.Don, 2))
      << ReportLine("接管厚度      = ", FormatFixed(c.Tnn, 2)) << ReportLine("接管长度Ln    = ", FormatFixed(c.Ln, 1));
}

void CheckBlock(Cam03& c) {
    std::ostream& r = c.ReportText;
    r << "    ■计算和校核：\n"
      << ReportLine("开孔率d/D     = ", FormatFixed(c.Rho, 2)) << ReportLine("薄膜应力S(m)       = ", FormatFixed(c.MembraneStress, 2))
      << ReportLine("薄膜应力许用应力   = ", FormatFixed(c.MembraneAllowable, 2))
      << ReportLine("一次加二次应力S        = ", FormatFixed(c.PrimarySecondaryStress, 2))
      << ReportLine("一次加二次应力许用应力 = ", FormatFixed(c.PrimarySecondaryAllowable, 2));
    // Passing lines start with "@", failing lines and notes with "$".
    if (c.CheckRatio <= 1.0f) r << "@    开孔补强校核结论：合格" << FormatRatioMargin(c.CheckRatio) << "\n";
    else r << "$    开孔补强校核结论：不合格" << FormatRatioMargin(c.CheckRatio) << "\n";
    // The length advice is a note beside the verdict; it leaves CheckRatio alone.
    if (!c.InputComplete && std::strlen(c.LnAdvice) > 3) {
        r << "$    【注】以下参数不影响上述应力计算结果但不符合GB/T4732.3-2024第10.1.2节规定：\n"
          << "$          " << gbk::GetField(c.LnAdvice) << "\n"
          << "$          请手动修改。在上述参数修改前，将不能出计算书！\n";
    }
}

// One call of the load analysis with the loads signed by the bits of k (bit 5 Mx .. bit 0 Pz,
// set for -1).
int LoadCall(Cam03& c, int k, float& r, std::string& report) {
    // For example k = 5 has bits 2 and 0 set and reverses Px and Pz; k = 0 keeps the loads as
    // given.
    auto sign = [k](int bit) { return (k >> bit) & 1 ? -1.0f : 1.0f; };
    return CheckPipeLoadStresses(OrganisationName(), OrganisationNameEnglish(), report, c.LoadSheetCn, c.LoadSheetEn,
                                 c.NozzleSymbol, r, c.ShellMaterialByUser, c.NozzleMaterialByUser, c.ShellC1ByUser,
                                 c.NozzleC1ByUser, c.InternalPressure, c.DesignTemperature, sign(5) * c.Mx,
                                 sign(4) * c.My, sign(3) * c.Mz, sign(2) * c.Px, sign(1) * c.Py, sign(0) * c.Pz, c.Di,
                                 c.Tns, c.C1, c.C2, c.ShellLength, c.ShellMaterialName, c.ShellMaterialType, c.ShellSm,
                                 c.Don, c.Tnn, c.C1n, c.C2n, c.Ln, c.NozzleMaterialName, c.NozzleMaterialType, c.Smn);
}

// The nozzle-load analysis, with the most dangerous sign combination when asked.
void LoadPart(Cam03& c) {
    // Kept because CheckRatio may be replaced below, while the last line needs the pressure ratio
    // itself.
    const float r1 = c.CheckRatio;
    float r = 0;
    std::string report;
    int chosen = 0, breaking = 0;
    if (c.WorstCaseLoads) {
        float best = 0;
        // Six loads with two signs each make 64 combinations. Only a strictly larger ratio
        // replaces the best one, so ties keep the earlier combination, and combination 0 stands if
        // none gives a ratio above 0.
        for (int k = 0; k < 64; ++k) {
            const int code = LoadCall(c, k, r, report);
            c.LoadStatus = code;
            // These codes end the search at once; the best combination so far is still the one run
            // below.
            if (code == PipeLoadOutOfScope || (code >= 200 && code <= 999)) break;
            // A combination outside the method's inequalities yields no ratio to compare; it is
            // counted for the note in the report.
            if (code == PipeLoadMyTooLarge || code == PipeLoadMzTooLarge) {
                ++breaking;
                continue;
            }
            if (r > best) {
                best = r;
                chosen = k;
            }
        }
    }
    // Run again because r and report hold the last combination tried, not the chosen one. Without
    // the worst-case option chosen is 0, and this is the only call.
    c.LoadStatus = LoadCall(c, chosen, r, report);
    c.LoadPartPassed = r <= 1.0f;
    const bool valid = c.LoadStatus == StatusPassed || c.LoadStatus == StatusFailed;
    if (c.ReportDetail >= 2) {
        c.ReportText << report;
        if (breaking > 0)
            c.ReportText << numtext::Printf("$    注意：按最危险工况计算时有%d个组合不满足不等式(1)或(2),需要用有限元等其他方法计算。\n",
                                            breaking)
                         << "\n";
        if (valid) {
            // The printed conclusion covers pressure and loads together, so the larger ratio
            // decides.
            c.CheckRatio = std::max(c.CheckRatio, r);
            c.ReportText << "\n    【结论】\n";
            if (c.CheckRatio <= 1.0f) c.ReportText << "@    合格" << FormatRatioMargin(c.CheckRatio) << "\n\n";
            else c.ReportText << "$    不合格" << FormatRatioMargin(c.CheckRatio) << "\n\n";
        }
    }
    // a load analysis that gave no ratio stops the nozzle at every report level, so that no
    // redesign scheme passes without it
    if (!valid && c.LoadStatus > 0) c.ErrorCode = c.LoadStatus;
    // Set at every report level, since the redesign reads the ratio with ReportDetail 0.
    c.CheckRatio = std::max(r1, r);
}

}  // namespace

// ReportDetail 0 gives no blocks or error text, 1 adds error text on a stop, and 2 adds the design
// and check blocks.
void AnalyseCylinderOpening(Cam03& c) {
    const bool ratio = PressurePart(c);
    if (c.ReportDetail >= 2) DesignBlock(c);
    if (!ratio) {
        if (c.ReportDetail >= 1) {
            // Stored before ReportNozzleError is called; it is filled for every stop, not only for
            // a failed chart lookup.
            gbk::SetField(c.ChartFailureText, numtext::Printf("查Km参数：x=λ=%g, y=δet/δe=%g, z=ρ=%g\n",
                                                              static_cast<double>(c.Lambda),
                                                              static_cast<double>(c.ThicknessRatio),
                                                              static_cast<double>(c.Rho)));
            ReportNozzleError(c);
            c.ReportText << c.Messages.str();
        }
        return;
    }
    if (c.ReportDetail < 2) c.ReportText << "\n";
    else CheckBlock(c);
    if (c.PipeLoadsPresent) LoadPart(c);
}

// Tries thicker walls at a fixed bore and lists up to three that pass. Row 0 of Schemes holds the
// given design and rows 1 to 3 the passing ones. On return the sizes and results are those of the
// given design again, but ReportDetail stays 0.
void RedesignCylinderNozzle(Cam03& c) {
    const float don0 = c.Don, tn0 = c.Tnn, ln0 = c.Ln;
    c.Schemes[0][0] = don0;
    c.Schemes[0][1] = tn0;
    c.Schemes[0][2] = ln0;
    const float D0 = c.ShellFormulaDiameter, de0 = c.ShellEffThickness;

    // The trials use a shell without its allowances: Di 2000, Tns 24 and C1 + C2 = 3 give de 21
    // and D 2000 + 6 + 21 = 2027.
    const float de = c.Tns - c.C1 - c.C2;
    const float D = c.Di + 2 * (c.C1 + c.C2) + de;
    c.ShellEffThickness = de;
    c.ShellFormulaDiameter = D;

    // The starting wall is a whole number that meets the pressure thickness and brings det / de up
    // to about d / D. With 2.6 needed and allowances of 3, tn is 6 and det 3; for Don 325, d is
    // 322, d * de / D is 3.34, and tn becomes 7.
    float tn = std::ceil(c.NozzleCalcThickness + c.C1n + c.C2n);
    float det = tn - c.C2n - c.C1n;
    const float d = c.Don - det;
    tn = std::ceil(std::max(d * de / D, det) + c.C1n + c.C2n);
    det = tn - c.C2n - c.C1n;

    c.SchemeCount = 0;
    // Discards all report text gathered so far; a caller that wants it must take it before this
    // call.
    c.ReportText.str("");
    c.ReportText.clear();
    for (int trial = 0; trial < kMaxRedesignTrials; ++trial) {
        // Keeps the bore: 325 x 13 has a bore of 299, and a wall of 7 gives Don 313, again 299
        // inside.
        c.Don = don0 + 2 * (tn - tn0);
        c.Tnn = tn;
        // Rounded up so that the length test of PressurePart is met: the root of 313 * 7 is 46.8,
        // so 47.
        c.Ln = std::ceil(std::sqrt(c.Don * tn));
        c.ReportDetail = 0;
        AnalyseCylinderOpening(c);
        if (c.ErrorCode == 0 && c.CheckRatio <= 1.0f) {
            ++c.SchemeCount;
            if (c.SchemeCount < 4) {
                c.Schemes[c.SchemeCount][0] = c.Don;
                c.Schemes[c.SchemeCount][1] = tn;
                c.Schemes[c.SchemeCount][2] = c.Ln;
            }
            WriteNozzleScheme(c);
        }
        if (c.SchemeCount >= 3 || det > 2 * de) break;
        // The added 0.1 moves past the present value, so rounding up cannot return the same
        // thickness and stall the search.
        tn = RoundUpToThicknessStep(tn + 0.1f);
        det = tn - c.C2n - c.C1n;
        if (!(det <= 2 * de)) break;
    }
    if (c.SchemeCount > 0) c.ReportText << "    -- 恢复原方案：\n";

    // the given design again, with the shell values its listed check used
    c.Don = don0;
    // Sizes and shell values must all be back before the analysis below, which recomputes the
    // result fields from them.
    c.Tnn = tn0;
    c.Ln = ln0;
    c.ShellFormulaDiameter = D0;
    c.ShellEffThickness = de0;
    c.ReportDetail = 0;
    AnalyseCylinderOpening(c);
    if (c.SchemeCount > 0) {
        WriteGivenDesignVerdict(c);
    }
}
