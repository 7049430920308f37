// The combined-load listing lines and extra-load sheet fields of the cylinder and the cone.
#include "extraloadwriting.h"
#include "cylinderwriting.h"
#include "generalfunc.h"
#include "resultfile.h"

namespace extraloadwriting {

namespace {

using resultfile::ValueLine;

// The text starts with whatever GeneralFunc::Out puts before field n, so the writers below can
// chain fields with + and need no separators of their own.
std::string St(int n, float v) { return GeneralFunc::Out(n, v); }
std::string Text(int n, const std::string& text) { return std::string(GeneralFunc::Out(n)) + text; }
const char* Mark(bool on) { return on ? "■" : "□"; }

}  // namespace

// The sign of a load plays no part: p = -0.1, F = 0 and M = 5e6 give PressureMoment. A tiny
// rounding residue counts as a load too, so an absent load must be passed as exactly 0. None is
// left for three zeros.
LoadCase CaseOf(float p, float F, float M) {
    const bool P = p != 0, f = F != 0, m = M != 0;
    if (P && !f && !m) return LoadCase::PressureOnly;
    if (!P && f && !m) return LoadCase::ForceOnly;
    if (!P && !f && m) return LoadCase::MomentOnly;
    if (P && f && !m) return LoadCase::PressureForce;
    if (P && !f && m) return LoadCase::PressureMoment;
    if (P && f && m) return LoadCase::All;
    if (!P && f && m) return LoadCase::ForceMoment;
    return LoadCase::None;
}

// Works nothing out again: p and the loads in x only pick the case, and the stresses, allowables
// and pass flags must already be in x. With no load the result is an empty string.
std::string CaseLines(const GeneralCylinderExtraLoad& x, float p) {
    std::string s;
    const std::string head = "  组合载荷 : ";
    // The conclusion comes from the stored flag, not from the two stresses printed above it. Flag
    // 0 belongs to the axial or interaction check, flag 1 to the hoop check.
    auto axial = [&](float v, float a, int flag) {
        s += ValueLine("轴向应力", v, " MPa");
        s += ValueLine("许用轴向压缩应力", a, " MPa");
        s += resultfile::ConclusionLine(x.CheckPassed[flag] == 1);
    };
    auto hoop = [&](float a) {
        s += ValueLine("周向应力", x.Sigmah, " MPa");
        s += ValueLine("许用周向压缩应力", a, " MPa");
        s += resultfile::ConclusionLine(x.CheckPassed[1] == 1);
    };
    // The limit 1.0 is fixed text here; changing it does not move the check, whose result is read
    // from CheckPassed[0].
    auto interaction = [&]() {
        s += ValueLine("计算值与许用值之比值", x.InteractionValue, "");
        s += "  限制值 = 1.0\n";
        s += resultfile::ConclusionLine(x.CheckPassed[0] == 1);
    };
    switch (CaseOf(p, x.AxialForce, x.BendingMoment)) {
    // The heading is added inside each case so that None adds nothing at all.
    case LoadCase::PressureOnly: s += head + "仅受外压\n"; hoop(x.Sigmaha); break;
    case LoadCase::ForceOnly: s += head + "仅均匀轴向受压\n"; axial(x.Sigmaa, x.AllowedAxialCompressive, 0); break;
    case LoadCase::MomentOnly:
        s += head + "仅弯矩引起的轴向受压\n";
        axial(x.Sigmab, x.AllowedAxialCompressiveBending, 0);
        break;
    case LoadCase::PressureForce:
        s += head + "均匀轴向受压和周向受压组合\n";
        axial(x.SigmaxFP, x.AllowedAxialFP, 0);
        hoop(x.AllowedCircumferenceFP);
        break;
    case LoadCase::PressureMoment:
        s += head + "弯矩引起的轴向受压和周向受压组合\n";
        // The axial stress from pressure is added to the bending stress here, because SigmaxFP
        // holds the sum for the force case, Sigmaa + Sigmaq.
        axial(x.Sigmab + x.Sigmaq, x.AllowedAxialMP, 0);
        hoop(x.AllowedCircumferenceMP);
        break;
    case LoadCase::All: s += head + "轴向受压、弯矩和周向受压组合\n"; interaction(); break;
    case LoadCase::ForceMoment: s += head + "轴向受压、弯矩组合（不存在周向受压）\n"; interaction(); break;
    case LoadCase::None: break;
    }
    return s;
}

// Appends to both texts without clearing them. Numbers and marks go to c only, verdicts to both.
// The marks 71 to 77 are written in every run, one of them filled unless there is no load, while
// the detail fields appear only for the loads or case they belong to.
void SheetFields(const GeneralCylinderExtraLoad& x, const NewM71& chart, float p, float de, const char* passEnglish,
                 const char* failEnglish, std::string& c, std::string& e) {
    const float F = x.AxialForce, M = x.BendingMoment;
    const LoadCase lc = CaseOf(p, F, M);
    // Both languages use the same field number, so the two sheets must keep the same layout.
    auto passPair = [&](int n, bool ok) {
        c += Text(n, cylinderwriting::PassText(ok));
        e += Text(n, ok ? passEnglish : failEnglish);
    };
    // the comparison sign at n and the verdict at n + 1
    auto signedPass = [&](int n, bool ok) {
        // The sign follows the verdict rather than a new comparison of the printed numbers, so
        // sign and verdict cannot contradict each other.
        c += Text(n, ok ? " < " : " > ");
        passPair(n + 1, ok);
    };
    c += St(2, F) + St(3, M) + St(5, x.LoadFactor) + St(6, x.Ku) + St(7, x.UnsupportedLength) + St(8, x.Cm);
    // the section of the stresses: Do, de and the inner diameter Do - 2 de of that section
    c += St(9, x.Do) + St(10, de) + St(19, x.InnerDiameter);
    c += St(11, x.Ac) + St(12, x.W) + St(13, x.Sigmah) + St(14, x.Sigmab) + St(15, x.Sigmaa) + St(16, x.Sigmaq) +
         St(17, x.rg) + St(18, x.Mx);
    // The hoop allowable is shown whenever there is pressure, but its verdict (23, 24) only for
    // pressure alone, since the combinations are judged against reduced allowables of their own.
    if (p != 0) c += St(21, x.FSh) + St(22, x.Sigmaha);
    if (lc == LoadCase::PressureOnly) signedPass(23, x.CheckPassed[1] == 1);
    c += Text(71, Mark(lc == LoadCase::PressureOnly));
    // the allowable axial stress before the slenderness reduction (78), which the pressure and force
    // combination works with, and after it (35), which the force alone is checked against
    if (F != 0 || M != 0)
        c += St(25, x.C) + St(26, x.Cx) + St(27, x.A) + St(28, chart.Eyt) + St(29, chart.EttA) + St(30, chart.Eta) +
             St(31, x.Sigmaxe) + St(32, x.Sigmaic) + St(33, x.FSx) + St(78, x.Sigmaxa) + St(34, x.Lamdac) +
             St(35, x.AllowedAxialCompressive);
    if (lc == LoadCase::ForceOnly) signedPass(36, x.CheckPassed[0] == 1);
    c += Text(72, Mark(lc == LoadCase::ForceOnly));
    if (M != 0) c += St(38, x.AllowedAxialCompressiveBending);
    if (lc == LoadCase::MomentOnly) signedPass(39, x.CheckPassed[0] == 1);
    c += Text(73, Mark(lc == LoadCase::MomentOnly));
    if (lc == LoadCase::PressureForce) {
        c += St(41, x.c1) + St(42, x.c2);
        // AxialFP works out Sigmaxha and Sigmaah2 separately only in this middle range of
        // slenderness, so fields 43 to 46 are left out elsewhere.
        if (0.15f < x.Lamdac && x.Lamdac < 1.2f) {
            // An intermediate comparison of the force stress alone, without Sigmaq. It does not
            // touch CheckPassed; the verdict of the case is the one at 48 and 49.
            const bool over = x.Sigmaa > x.Sigmaxha;
            c += St(43, x.Sigmaxha);
            c += Text(44, over ? " > " : " < ");
            passPair(45, !over);
            c += St(46, x.Sigmaah2);
        }
        c += St(47, x.AllowedAxialFP);
        signedPass(48, x.CheckPassed[0] == 1);
        c += St(50, x.AllowedCircumferenceFP);
        signedPass(51, x.CheckPassed[1] == 1);
    }
    c += Text(74, Mark(lc == LoadCase::PressureForce));
    if (lc == LoadCase::PressureMoment) {
        c += St(53, x.c4) + St(54, x.m) + St(55, x.c3) + St(56, x.AllowedAxialMP);
        signedPass(57, x.CheckPassed[0] == 1);
        c += St(59, x.AllowedCircumferenceMP);
        signedPass(60, x.CheckPassed[1] == 1);
    }
    c += Text(75, Mark(lc == LoadCase::PressureMoment));
    // the interaction value, and again at the field of the formula it was worked out with (the
    // first of three) beside that formula's inputs; the Euler stress and its amplification only
    // where the formula uses them
    auto interaction = [&](int euler, int delta, int value, float allowedAxial, int form) {
        // The enumerator's number is used below as an offset from `form`, so reordering
        // Interaction would move the value to another formula's field.
        const auto used = x.InteractionForm(allowedAxial);
        if (used != GeneralCylinderExtraLoad::Interaction::Plain) c += St(euler, x.Sigmae) + St(delta, x.Delta);
        c += St(value, x.InteractionValue) + St(form + static_cast<int>(used), x.InteractionValue);
        passPair(value + 1, x.CheckPassed[0] == 1);
    };
    if (lc == LoadCase::All) {
        c += St(90, x.AllowedAxialFP) + St(91, x.AllowedAxialMP);
        // The allowable passed must be the one the interaction value was worked out with:
        // AllowedAxialFP under pressure, AllowedAxialCompressive without it. Otherwise the sheet
        // could show the value beside the wrong formula.
        interaction(62, 63, 64, x.AllowedAxialFP, 92);
    }
    c += Text(76, Mark(lc == LoadCase::All));
    if (lc == LoadCase::ForceMoment) interaction(66, 67, 68, x.AllowedAxialCompressive, 95);
    c += Text(77, Mark(lc == LoadCase::ForceMoment));
}

}  // namespace extraloadwriting
