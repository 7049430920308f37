// A cone segment under internal pressure with combined extra loads: the stress evaluation, its
// check with the reference design, and the design that raises the nominal thickness through the
// thickness series until every check passes.
#include <algorithm>
#include <cmath>
#include "generalexception.h"
#include "ktdaconicalshell.h"
#include "ktfunc.h"

namespace {
// Evaluates a segment that carries an axial force and a bending moment besides internal pressure,
// and thickens it in a design. Check and design both fill ExtraLoadCylinder first, then let
// ExtraLoadStresses work on local copies of thickness and material. The check keeps its stresses
// in ExtraLoad and follows with a reference design; the design repeats the evaluation until three
// flags are 1. The equivalent length and diameter also serve the external-pressure methods.
constexpr float kPi = 3.1415926f;
}

// Slant length plus the share of the knuckles the segment has. At 45 degrees, length 500 with a
// large-end radius of 162 gives 707.1 + 162 = 869.1 for kind 2.
float KtDaConicalShell::GetEquivalentLength() {
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    const float tanA = std::tan(a);
    float Le = AxialLength / std::cos(a);
    if (ConeKind == 2) Le += tanA * LargeEndKnuckleOuterRadius;
    else if (ConeKind == 3) Le += tanA * SmallEndKnuckleRadius;
    else if (ConeKind != 1) Le += tanA * (LargeEndKnuckleOuterRadius + SmallEndKnuckleRadius);
    return Le;
}

float KtDaConicalShell::GetEquivalentDiameter(float D) {
    return D / std::cos(KtFunc::ConvertAngleToRadian(HalfApexAngle));
}

// External pressure is negative, so its magnitude is passed on. Ends of 2000 and 1200 at 45
// degrees give a diameter of 1600 / 0.7071, about 2263.
void KtDaConicalShell::PrepareEquivalentCylinder(GeneralCylinder& c) {
    c.DesignPressure = DesignPressure;
    c.CalculationPressure = std::fabs(CalculationPressure);
    c.DesignTemperature = DesignTemperature;
    c.ExternalPressure.CalculationLength = GetEquivalentLength();
    const float De = GetEquivalentDiameter((LargeEndOuterDiameter + SmallEndOuterDiameter) * 0.5f);
    c.ExternalPressure.Do = De;
    c.InnerDiameter = De;
    ExternalThickness.TransferData(c.Thickness);
    c.Thickness.C1Given = Material.MillUndertoleranceGiven;
    Material.TransferData(c.Material);
}

void KtDaConicalShell::ExtraLoadStresses(GeneralThickness& t, GeneralMaterial& m, GeneralCylinderExtraLoad& e) {
    const float Di = LargeEndInnerDiameter, dn = t.NominalThickness, de = t.EffectiveThickness;
    // Written as a negated comparison so that a NaN ratio is refused too.
    if (!(Di / 2 / de > 5.0f)) throw GeneralException("内压组合附加载荷计算时，内半径与厚度之比 <= 5.0 !");
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle), theta = KtFunc::ConvertAngleToRadian(e.StressPointAngle);
    const float ca = std::cos(a), pc = std::fabs(CalculationPressure);
    const float Do = e.GetDo(Di, dn);
    e.Do = Do;
    e.SigmaThetam = e.GetSigmaThetam(pc, Di, Do) / ca;
    e.Sigmaxm1 = e.GetSigmaxm1(pc, Di, Do) / ca;
    e.Sigmaxm2 = e.GetSigmaxm2(e.AxialForce, Di, Do) / ca;
    e.Sigmaxm3 = e.GetSigmaxm3(e.BendingMoment, Di, Do) * std::cos(theta) / ca;
    // Without a bending stress both axial sums are equal, so one evaluation is enough and
    // CheckPassed[1] is left untouched.
    const int n = e.Sigmaxm3 == 0 ? 1 : 2;
    e.Sigmax[0] = e.Sigmaxm1 + e.Sigmaxm2 + e.Sigmaxm3;
    e.Sigmax[1] = e.Sigmaxm1 + e.Sigmaxm2 - e.Sigmaxm3;
    // Fourth powers of nearly equal diameters are subtracted, which would lose too many digits in
    // float.
    const double Do4 = std::pow(static_cast<double>(Do), 4), Di4 = std::pow(static_cast<double>(Di), 4);
    e.Tau = static_cast<float>(32.0 * e.BendingMoment * Do * std::tan(a) * std::sin(theta) / (kPi * (Do4 - Di4)));
    const float allowed = e.LoadFactor * m.AllowableStress;
    for (int i = 0; i < n; ++i) {
        e.Sigma1[i] = e.GetSigma1(e.SigmaThetam, e.Sigmax[i], e.Tau);
        e.Sigma2[i] = e.GetSigma2(e.SigmaThetam, e.Sigmax[i], e.Tau);
        e.Sigma3[i] = 0;
        e.SigmaT[i] = e.GetSigmaT(e.Sigma1[i], e.Sigma2[i], e.Sigma3[i]);
        e.CheckPassed[i] = e.SigmaT[i] <= allowed ? 1 : 0;
    }
    // A negative sum means compression. Sums of 70 and -30 are checked with 30, the magnitude of
    // the lower one. The chart comes from ExtraLoadCylinder, which the caller must have prepared.
    if (e.Sigmax[0] < 0 || e.Sigmax[1] < 0) {
        // the section's own diameter and temperature; L of Mx is the segment's axial length
        e.InnerDiameter = Di;
        e.DesignTemperature = DesignTemperature;
        e.Mx = ExtraLoadCylinder.ExternalPressure.GetMx(AxialLength, Do, de);
        const float allowedAxial = e.GetAllowedAxialCompressiveStress(t, m, ExtraLoadCylinder.Chart);
        e.CheckPassed[2] = std::fabs(std::min(e.Sigmax[0], e.Sigmax[1])) <= allowedAxial ? 1 : 0;
    }
}

int KtDaConicalShell::InternalPressureExtraLoadCheck() {
    PrepareEquivalentCylinder(ExtraLoadCylinder);
    GeneralThickness t;
    Thickness.TransferData(t);
    t.C1Given = Material.MillUndertoleranceGiven;
    GeneralMaterial m;
    Material.TransferData(m);
    ExtraLoadStresses(t, m, ExtraLoad);
    // the reference design on copies, from this chain's tolerances
    // (a failure other than the rounding is kept until the segment is listed)
    SecondThickness = Thickness;
    KtDaMaterial reference = Material;
    Reference.Run([&] {
        InternalPressureDesign(SecondThickness, reference);
        // The pressure design supplies the starting thickness, so without a rounded one the
        // extra-load design cannot begin.
        if (RoundFailed) return;
        // A copy, so that the reference design does not overwrite the stresses just found for the
        // entered thickness.
        GeneralCylinderExtraLoad loads = ExtraLoad;
        InternalPressureExtraLoadDesign(SecondThickness, reference, loads);
    });
    return 0;
}

int KtDaConicalShell::InternalPressureExtraLoadDesign(KtDaThickness& kt, KtDaMaterial& km, GeneralCylinderExtraLoad& e) {
    PrepareEquivalentCylinder(ExtraLoadCylinder);
    GeneralThickness t;
    kt.TransferData(t);
    t.C1Given = km.MillUndertoleranceGiven;
    GeneralMaterial m;
    km.TransferData(m);
    const float Di = LargeEndInnerDiameter, pc = std::fabs(CalculationPressure);
    for (int round = 0;; ++round) {
        if (round >= kMaxDesignRounds)
            throw GeneralException("第" + KtFunc::ConvertIntToStr(SegmentNumber) +
                                   "段锥壳内压组合附加载荷设计计算时，找不到满足校核的名义厚度 !");
        ExtraLoadStresses(t, m, e);
        if (e.CheckPassed[0] == 1 && e.CheckPassed[1] == 1 && e.CheckPassed[2] == 1) break;
        // Adding 0.1 lifts the value off the current series thickness, so that rounding moves on:
        // 12 is looked up as 12.1.
        const float dn = t.RoundThickness(t.NominalThickness + 0.1f, m.Kind, m.Name, m.Standard);
        if (CheckRoundedThickness(dn, "内压组合附加载荷设计计算")) return -1;
        t.NominalThickness = dn;
        // Order matters: C1 follows from the new nominal thickness, the effective thickness from
        // both, and the calculated thickness from the allowable stress at that nominal thickness.
        t.C1 = t.GetC1(dn, Di, m.Kind, m.Name, t.C1Given);
        t.EffectiveThickness = t.CalculateEffectiveThickness(dn, t.C1, t.C2);
        m.AllowableStress = m.GetAllowableStress(DesignTemperature, dn, 0, m.Standard);
        t.CalculatedThickness = GetWallThicknessFor(pc, Di, m.AllowableStress);
    }
    // Reached only when the checks pass; after a rounding failure the caller's thickness and
    // material stay as they were.
    kt.ReceiveData(t);
    km.ReceiveData(m);
    return 0;
}
