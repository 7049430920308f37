// A cone segment under external pressure: the segment as an equivalent cylinder, the ring at its
// small end on a second equivalent cylinder, the extra-load cylinder and the allowable
// compressive stresses at the cone's ends.
#include <cmath>
#include "generalexception.h"
#include "ktdaconicalshell.h"
#include "ktfunc.h"

void KtDaConicalShell::ExternalPressureCheck() {
    GeneralCylinder& c = EquivalentCylinder;
    PrepareEquivalentCylinder(c);
    c.ReferenceThickness = c.Thickness;  // the reference design starts from the same tolerances
    c.ReferenceLengthDesign = ReferenceDesign();
    c.ReferenceThicknessDesign = ReferenceDesign();
    c.ExternalPressureCheck();
    // the verdict within the tolerance of the thickness comparisons (δe of float sums at δmin)
    c.ExternalCheckPassed = KtFunc::Ge(c.Thickness.EffectiveThickness, c.Thickness.MinThickness) &&
                                    KtFunc::Le(std::fabs(c.CalculationPressure), c.ExternalPressure.AllowedPc)
                                ? 1
                                : 0;
    ExternalThickness.ReceiveData(c.Thickness);
    // a rounding failure leaves the reference thickness out; any other failure of the
    // cylinder's reference designs is listed with its reason and then ends the run
    RoundFailed = c.ReferenceThickness.RoundFailed;
}

void KtDaConicalShell::ExternalPressureDesign() {
    GeneralCylinder& c = EquivalentCylinder;
    PrepareEquivalentCylinder(c);
    c.ExternalPressureDesign1(c.Thickness, c.Material, c.ExternalPressure, c.Chart);
    ExternalThickness.ReceiveData(c.Thickness);
}

void KtDaConicalShell::PrepareJunctionCylinder(GeneralCylinder& c, KtDaConicalShell& next) {
    c.DesignPressure = DesignPressure;
    c.CalculationPressure = std::fabs(CalculationPressure);
    c.DesignTemperature = DesignTemperature;
    c.SmallRing = Ring;
    c.SmallRing.Spacing = (GetEquivalentLength() + next.GetEquivalentLength()) * 0.5f;
    c.ExternalPressure.Do = GetEquivalentDiameter(SmallEndOuterDiameter);
    c.InnerDiameter = c.ExternalPressure.Do;
    c.ExternalPressure.RingPosition = RingPosition;
    // the thinner segment gives the shell; on a tie the one on the large-end side
    KtDaConicalShell& shell = KtFunc::Le(ExternalThickness.NominalThickness, next.ExternalThickness.NominalThickness)
                                  ? *this
                                  : next;
    shell.ExternalThickness.TransferData(c.Thickness);
    c.Thickness.C1Given = shell.Material.MillUndertoleranceGiven;
    shell.Material.TransferData(c.Material);
}

float KtDaConicalShell::GetRingCombinedInertia(float Is, float As, float Z, float Le, float de) {
    const float c = std::cos(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    const float strip = Le * c * de;
    const float t = de / c;
    return Is + Z * Z * As * strip / (As + strip) + Le * c * t * t * t / 12;
}

int KtDaConicalShell::StiffeningRingCheck() {
    GeneralCylinder& c = JunctionCylinder;
    GeneralCylinderStiffeningRingData& r = c.SmallRing;
    const float Do = c.ExternalPressure.Do, de = c.Thickness.EffectiveThickness, Ls = r.Spacing;
    r.RingThickness = r.GetThickness(r.SectionType, r.SectionSpec);
    const float E = c.Chart.GetEyt(r.MaterialName, r.MaterialKind, DesignTemperature, r.RingThickness);
    if (E < 0) throw GeneralException(c.Chart.Message);
    r.ElasticModulus = E;
    // the ring's position on the shell: 0 inside, 1 outside here; 1 inside, 2 outside for the rings
    const int position = RingPosition == 0 ? 1 : 2;
    r.SectionRequire(position, r.SectionType, r.SectionSpec, E, r.YieldStrength);
    GeneralExternalPressureData& x = c.ExternalPressure;
    r.Mx = x.GetMx(Ls, Do, de);
    r.A = x.GetA(r.Mx, Do, de);
    r.SigmaHe = x.GetSigmahe(E, r.A);
    r.N = 2;
    r.Le = r.GetLe(Do, de);
    r.Z = r.GetZ(r.SectionArea, r.CentroidDistance, r.Le, de);
    r.Rc = r.GetRc(r.Z, Do, de, position);
    r.RequiredInertia = r.GetISC(r.SigmaHe, Ls, r.Rc, de, E, r.N);
    r.ActualInertia = GetRingCombinedInertia(r.SectionInertia, r.SectionArea, r.Z, r.Le, de);
    r.InertiaPassed = r.RequiredInertia <= r.ActualInertia ? 1 : 0;
    return 0;
}

void KtDaConicalShell::PrepareExternalExtraLoadCylinder(GeneralCylinder& c) {
    c = EquivalentCylinder;
    c.ExtraLoad = ExtraLoad;
    c.HasExtraLoad = true;
}

void KtDaConicalShell::GetEndAllowableStresses() {
    GeneralCylinder c = EquivalentCylinder;
    GeneralMaterial& m = c.Material;
    GeneralCylinderExtraLoad& x = c.ExtraLoad;
    const float dn = ExternalThickness.NominalThickness, de = ExternalThickness.EffectiveThickness;
    const float T = DesignTemperature, ReLt = m.YieldStrength, ReL = m.YieldStrength20;
    const float E = c.Chart.GetEyt(m.Name, m.Kind, T, dn);
    if (E < 0) throw GeneralException(c.Chart.Message);
    auto predicted = [&](float A, float sigma) {
        const float Ett = c.Chart.GetEttA(m.Name, m.Kind, 1, T, dn, A, ReLt, ReL);
        if (Ett < 0) throw GeneralException(c.Chart.Message);
        return x.GetSigmaic(c.Chart.FactorEta(Ett, E), sigma);
    };
    for (int end = 0; end < 2; ++end) {
        const float D = end == 0 ? LargeEndOuterDiameter : SmallEndOuterDiameter;
        // local buckling
        const float A = 0.4f * de / D;
        const float local = predicted(A, E * A);
        const float allowed = local / x.GetFS(local, ReLt);
        // axial compression, no slenderness reduction
        const float Mx = c.ExternalPressure.GetMx(c.ExternalPressure.CalculationLength, D, de);
        const float Ax = x.GetA(x.GetCx(x.Get_C(Mx), D, de), D, de);
        const float axial = predicted(Ax, x.GetSigmaxe(E, Ax));
        const float allowedAxial = x.GetSigmaxa(axial, x.GetFS(axial, ReLt));
        (end == 0 ? LargeEndAllowableStress : SmallEndAllowableStress) = allowed;
        (end == 0 ? LargeEndAllowableAxialStress : SmallEndAllowableAxialStress) = allowedAxial;
    }
}
