// The listing block of a cone segment after its internal-pressure pass (../tem/m02).
#include <algorithm>
#include <cmath>
#include <string>
#include "extraloadwriting.h"
#include "ktdaconicalshell.h"
#include "ktfunc.h"
#include "resultfile.h"

namespace {

constexpr int kModule = 2;

std::string N(float v) { return resultfile::ListingNumber(v); }

// After the thickness entered for a segment of a designed cone: the design replaced it.
constexpr const char* kEnteredThicknessReplaced = "    (按设计计算, 未采用)\n";

std::string Verdict(bool passed) { return passed ? " 合格 " : " 不合格 "; }

// An unknown kind gives a null pointer, on which the callers leave out the line of the test type.
const char* TestKindWord(int kind) {
    switch (kind) {
        case 1: return "液压试验";
        case 2: return "气压试验";
        case 3: return "气液组合试验";
        default: return nullptr;
    }
}

// Why the reference designs of a checked end cylinder under external pressure could not be made.
std::string EndCylinderFailureLines(const GeneralCylinder& c, const std::string& label) {
    // Joins the messages for length and thickness; the callers collect them and print a hint
    // heading only if some text results.
    return c.ReferenceLengthDesign.LineIfFailed(label + "所需计算长度") +
           c.ReferenceThicknessDesign.LineIfFailed(label + "参考厚度");
}

}  // namespace

// Reads the results of a finished internal pass, so it must come after the junctions, the combined
// results and the test stress. If the listing cannot be appended to, it returns without an error.
// The block is built in one string and appended once at the end.
void KtDaConicalShell::ShowInternalResultOnScreen() {
    const std::string path = resultfile::ListingPath(kModule);
    if (!resultfile::CanAppend(path)) return;
    const int P = Position, K = ConeKind;
    // Position 1 is the segment at the large end, 2 the one at the small end, 3 a single segment
    // with both, and 0 a segment between others. Only the end cylinders that the segment touches
    // are listed.
    const bool largeEnd = P == 1 || P == 3, smallEnd = P == 2 || P == 3;
    std::string b = "***************第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段内压锥壳" + ModeText +
                    "计算***************\n";
    b += "@【计算参数】\n";
    // The magnitude is printed because a cone under external pressure also goes through the
    // internal pass, sized for |p|.
    b += "  计算压力:  " + N(std::fabs(CalculationPressure)) + "      设计温度:  " + N(DesignTemperature) +
         "      半顶角:  " + N(HalfApexAngle) + "\n";
    b += "  腐蚀裕量:  " + N(Thickness.C2) + "      负偏差:    " + N(Thickness.C1) + "\n";
    b += "  材料:  " + Material.Name + "\n";
    // In a design Thickness already holds the designed value, so the entered one comes from its
    // own field, and only when it is not 0. ModeText decides this, not the kind of pass: the last
    // pass of a design is a check pass.
    if (ModeText == "校核")
        b += "  输入厚度:  " + N(Thickness.NominalThickness) + "\n";
    else if (!KtFunc::Eq(EnteredNominalThickness, 0))
        b += "  输入厚度:  " + N(EnteredNominalThickness) + kEnteredThicknessReplaced;
    // Kinds 2 and 4 have a knuckle at the large end, kinds 3 and 4 at the small end.
    if (largeEnd && (K == 2 || K == 4)) b += "  大端转角半径:  " + N(LargeEndKnuckleOuterRadius) + "\n";
    if (smallEnd && (K == 3 || K == 4)) b += "  小端转角半径:  " + N(SmallEndKnuckleRadius) + "\n";
    if (largeEnd) b += "  [大端筒体]  内径：" + N(LargeEndCylinder.InnerDiameter) + "\n";
    if (smallEnd) b += "  [小端筒体]  内径：" + N(SmallEndCylinder.InnerDiameter) + "\n";
    b += "@【计算结果】\n";
    b += std::string("  [锥壳]   应力校核:  ") + (WallPassed() ? "合格" : "不合格") + "\n";
    // Repeats the test LargeEndJunction made, so the lengths are printed only where ReinforceEnd
    // has set them. The thickness shown is the final one, including any increase for the axial
    // force.
    if (LargeEndNeedsReinforcementTest()) {
        b += "  [锥壳大端与圆筒连接处]   需要加强, 加强段计算厚度:  " + N(LargeEndJunctionThickness.CalculatedThickness) +
             "\n";
        b += "                           锥壳加强段长度：" + N(LargeEndConeReinforcementLength) + "    圆筒加强段长度：" +
             N(LargeEndCylinder.ReinforcementLength) + "\n";
    }
    if (SmallEndNeedsReinforcementTest()) {
        b += "  [锥壳小端与圆筒连接处]   需要加强, 加强段计算厚度： " + N(SmallEndJunctionThickness.CalculatedThickness) +
             "\n";
        b += "                           锥壳加强段长度：" + N(SmallEndConeReinforcementLength) + "    圆筒加强段长度：" +
             N(SmallEndCylinder.ReinforcementLength) + "\n";
    }
    b += "@【提示】\n";
    b += "  [锥    壳]   计算厚度:  " + N(Thickness.CalculatedThickness) + "    名义厚度：" +
         N(Thickness.NominalThickness) + "\n";
    if (largeEnd)
        b += "  [大端筒体]   计算厚度:  " + N(LargeEndCylinder.Thickness.CalculatedThickness) + "    名义厚度：" +
             N(LargeEndCylinder.Thickness.NominalThickness) + "\n";
    if (smallEnd)
        b += "  [小端筒体]   计算厚度:  " + N(SmallEndCylinder.Thickness.CalculatedThickness) + "    名义厚度：" +
             N(SmallEndCylinder.Thickness.NominalThickness) + "\n";
    b += "\n@【耐压试验应力计算及校核】\n";
    if (const char* word = TestKindWord(TestKind)) b += std::string("  试验类型 : ") + word + "\n";
    b += "  试验压力 = " + N(TestPressure) + " MPa\n";
    b += "  应力水平 = " + N(TestStress) + " MPa\n";
    b += "  许 用 值 = " + N(AllowedTestStress()) + " MPa\n";
    b += "$  校核结论 : " + Verdict(TestPassed()) + "\n";
    // The condition is the one under which LargeEndJunction runs the axial-force check; otherwise
    // KL would not have been calculated for this segment. The stress is formed again from the
    // final values, and the allowable stress belongs to the final junction thickness.
    if (LargeEndAxialForceApplies() && KtFunc::Gt(LargeEndAxialForce, 0)) {
        const float Smt = JunctionSmt(LargeEndJunctionThickness), stress = (1 + KL) * LargeEndSIV;
        b += "\n@【锥壳与圆筒大端连接处受轴向力时的计算】\n";
        b += "  (1+KL)SIV = " + N(stress) + " MPa\n";
        b += "  3Smt = " + N(3 * Smt) + " MPa\n";
        b += "$  校核结论 : " + Verdict(KtFunc::Le(stress, 3 * Smt)) + "\n";
    }
    // The small end is held against the load factor times Smt, as in SmallEndAxialForceCheck, so
    // verdict and thickening use the same limit.
    if (SmallEndAxialForceApplies() && KtFunc::Gt(SmallEndAxialForce, 0)) {
        const float Smt = JunctionSmt(SmallEndJunctionThickness), stress = (1 + Ks) * SmallEndSII;
        const float k = ExtraLoad.LoadFactor;
        b += "\n@【锥壳与圆筒小端连接处受轴向力时的计算】\n";
        b += "  (1+Ks)SII = " + N(stress) + " MPa\n";
        b += "  k*Smt = " + N(k * Smt) + " MPa (k=1.1;当外载荷考虑风载荷或地震载荷,k=1.2)\n";
        b += "$  校核结论 : " + Verdict(KtFunc::Le(stress, k * Smt)) + "\n";
    }
    // For a negative design pressure this block is left out here; ShowExternalResultOnScreen
    // prints its own one for the extra loads.
    if (KtFunc::Ge(DesignPressure, 0) && HasExtraLoad) {
        const GeneralCylinderExtraLoad& e = ExtraLoad;
        b += "\n@【承受组合载荷的圆筒应力评定】\n";
        b += "  附加轴向力 = " + N(e.AxialForce) + " N\n";
        b += "  附加弯矩 = " + N(e.BendingMoment) + " N.mm\n";
        b += "  主 应 力 = ";
        if (e.SigmaT[0] != 0) b += N(e.SigmaT[0]);
        if (e.SigmaT[1] != 0) b += " / " + N(e.SigmaT[1]);
        b += " MPa\n";
        b += "  许 用 值 = " + N(e.LoadFactor * Material.AllowableStress) + " MPa\n";
        // Only the value 1 counts as passed, and both entries must have it.
        b += "$  校核结论 : " + Verdict(e.CheckPassed[0] == 1 && e.CheckPassed[1] == 1) + "\n";
        // The smaller of the two axial stresses decides whether there is compression. With -12 and
        // 30 the lines are printed for -12; with 5 and 30 they are left out.
        const float m = std::min(e.Sigmax[0], e.Sigmax[1]);
        if (m < 0) {
            b += "  轴向薄膜应力 = " + N(m) + " MPa\n";
            b += "  许用轴向压缩应力 = " + N(e.AllowedAxialCompressive) + " MPa\n";
            b += "$  校核结论 : " + Verdict(e.CheckPassed[2] == 1) + "\n";
        }
    }
    // the reference thickness of a check, or why it is missing; and why an end cylinder's
    // reference design could not be made
    std::string hints;
    // A designed cone has no reference thickness to show, while the messages of the end cylinders
    // are collected in both modes.
    const bool checked = ModeText == "校核";
    if (checked) hints += Reference.ThicknessLine(SecondThickness.NominalThickness, RoundFailed);
    if (largeEnd) hints += LargeEndCylinder.Cylinder.ReferenceThicknessDesign.LineIfFailed("[大端筒体]参考厚度");
    if (smallEnd) hints += SmallEndCylinder.Cylinder.ReferenceThicknessDesign.LineIfFailed("[小端筒体]参考厚度");
    if (!hints.empty()) b += "\n@【提示】\n" + hints;
    resultfile::Append(path, b);
}

// Runs after ExternalSteps has filled in the rings, the extra loads, the test stress and the
// verdicts. Unlike the internal block it prints the pressure with its sign and takes the wall from
// ExternalThickness.
void KtDaConicalShell::ShowExternalResultOnScreen() {
    const std::string path = resultfile::ListingPath(kModule);
    if (!resultfile::CanAppend(path)) return;
    const int P = Position, K = ConeKind;
    const bool largeEnd = P == 1 || P == 3, smallEnd = P == 2 || P == 3;
    std::string b = "***************第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段外压锥壳" + ModeText +
                    "计算***************\n";
    b += "@【计算参数】\n";
    b += "计算压力:  " + N(CalculationPressure) + "      设计温度:  " + N(DesignTemperature) + "      半顶角:  " +
         N(HalfApexAngle) + "\n";
    b += "腐蚀裕量:  " + N(Thickness.C2) + "      负偏差:    " + N(Thickness.C1) + "\n";
    b += "材料:  " + Material.Name + "\n";
    if (ModeText == "校核")
        b += "输入厚度:  " + N(ExternalThickness.NominalThickness) + "\n";
    else if (!KtFunc::Eq(EnteredNominalThickness, 0))
        b += "输入厚度:  " + N(EnteredNominalThickness) + kEnteredThicknessReplaced;
    if (largeEnd && (K == 2 || K == 4)) b += "大端转角半径:  " + N(LargeEndKnuckleOuterRadius) + "\n";
    if (smallEnd && (K == 3 || K == 4)) b += "小端转角半径:  " + N(SmallEndKnuckleRadius) + "\n";
    // The inner diameter comes from the cylinder of the internal pass, the calculation length and
    // outer diameter from the one of the external pass.
    if (largeEnd)
        b += "[大端筒体]  内径：" + N(LargeEndCylinder.InnerDiameter) + "   大端筒体计算长度" +
             N(LargeEndExternalCylinder.ExternalPressure.CalculationLength) + "   大端筒体计算外径" +
             N(LargeEndExternalCylinder.ExternalPressure.Do) + "\n";
    if (smallEnd)
        b += "[小端筒体]  内径：" + N(SmallEndCylinder.InnerDiameter) + "   小端筒体计算长度" +
             N(SmallEndExternalCylinder.ExternalPressure.CalculationLength) + "   小端筒体计算外径" +
             N(SmallEndExternalCylinder.ExternalPressure.Do) + "\n";
    b += "@【计算结果】\n";
    // Appends to b by reference, so that the end cylinders and the cone wall share one line
    // format.
    auto chain = [&](const char* label, float d, float de, float dn, float c1) {
        b += std::string(label) + "  计算厚度 " + N(d) + " 有效厚度 " + N(de) + " 名义厚度 " + N(dn) + " 负偏差 " + N(c1) +
             "\n";
    };
    if (largeEnd) {
        const GeneralThickness& t = LargeEndExternalCylinder.Thickness;
        chain("[大端圆筒校核]", t.CalculatedThickness, t.EffectiveThickness, t.NominalThickness, t.C1);
    }
    if (smallEnd) {
        const GeneralThickness& t = SmallEndExternalCylinder.Thickness;
        chain("[小端圆筒校核]", t.CalculatedThickness, t.EffectiveThickness, t.NominalThickness, t.C1);
    }
    const KtDaThickness& x = ExternalThickness;
    chain("[锥壳校核]", x.CalculatedThickness, x.EffectiveThickness, x.NominalThickness, x.C1);
    // Only a segment followed by another one has a junction ring: ExternalSteps prepares
    // JunctionCylinder for all segments but the last, which leaves positions 0 and 1.
    if (P == 0 || P == 1) {
        const GeneralCylinderStiffeningRingData& r = JunctionCylinder.SmallRing;
        b += "[加强圈校核]  作为小加强圈支撑线考虑时所需的惯性矩" + N(r.RequiredInertia) + "实际有效组合截面惯性矩" +
             N(r.ActualInertia) + "\n";
        b += std::string(r.InertiaPassed == 1 ? "校核结果:合格" : "校核结果:不合格") + "\n";
    }
    // ExternalExtraLoadCylinder is prepared only under this same flag, so its results are read
    // only then.
    if (HasExtraLoad) {
        b += "[组合载荷作用下的许用压缩应力计算及校核]\n";
        b += extraloadwriting::CaseLines(ExternalExtraLoadCylinder.ExtraLoad, ExternalExtraLoadCylinder.DesignPressure);
    }
    b += "\n@【耐压试验应力计算及校核】\n";
    if (const char* word = TestKindWord(TestKind)) b += std::string("  试验类型 : ") + word + "\n";
    b += "  试验压力 = " + N(TestPressure) + " MPa\n";
    b += "  应力水平 = " + N(TestStress) + " MPa\n";
    b += "  许 用 值 = " + N(AllowedTestStress()) + " MPa\n";
    b += resultfile::ConclusionLine(TestPassed());
    // the hint of the external check: the thickness its equivalent cylinder needs, or why it is
    // missing; and why a reference design of the end cylinders could not be made
    std::string hints;
    // The reference values of the wall come from the equivalent cylinder and are given for a check
    // only: first the message about the length, if that design failed, then the line for the
    // thickness.
    if (ModeText == "校核") {
        const GeneralCylinder& c = EquivalentCylinder;
        hints += c.ReferenceLengthDesign.LineIfFailed("当输入厚度 = " + N(ExternalThickness.NominalThickness) +
                                                      " mm 时，所需计算长度");
        hints += c.ReferenceThicknessDesign.ThicknessLine(c.ReferenceThickness.NominalThickness, RoundFailed);
    }
    // Independent of the cone's mode, because CalculateExternalEnd decides for each end cylinder
    // by its own thickness whether it is checked or designed.
    if (largeEnd) hints += EndCylinderFailureLines(LargeEndExternalCylinder, "[大端圆筒]");
    if (smallEnd) hints += EndCylinderFailureLines(SmallEndExternalCylinder, "[小端圆筒]");
    if (!hints.empty()) b += "\n@【提示】\n" + hints;
    resultfile::Append(path, b);
}
