// Stiffening-ring checks of a cylinder under external pressure: proportions of the profile and
// the moment of inertia of the ring with its shell strip against the one the ring needs.
#include <cmath>

#include "generalcylinder.h"
#include "generalexception.h"
#include "generalfunc.h"

namespace {

// The rounded nominal thickness for the calculated thickness and its effective thickness, kept in
// the ring's data with the C1 they take (the rounding leaves the C1 of the rounded thickness in
// the chain). The rounding runs on a copy: the calculation's own chain stays as the shell check
// left it.
void RoundedShell(const GeneralCylinder& cyl, GeneralCylinderStiffeningRingData& r) {
    GeneralThickness t = cyl.Thickness;
    const float dn = t.NorminalThickness(cyl.Thickness.CalculatedThickness, cyl.InnerDiameter, cyl.Material.Kind,
                                         cyl.Material.Name, t.C1Given, t.C2, cyl.ApplyMinThickness,
                                         cyl.Material.Standard);
    if (dn < 0) throw GeneralException("加强圈校核时，圆筒圆整后名义厚度超出材料厚度上限 !");
    r.RoundedNominalThickness = dn;
    r.RoundedC1 = t.C1;
    r.RoundedEffectiveThickness = t.CalculateEffectiveThickness(dn, t.C1, t.C2);
}

// Steps common to both rings: governing thickness, modulus, section sizes and proportions.
void RingSection(GeneralCylinder& cyl, GeneralCylinderStiffeningRingData& r) {
    r.RingThickness = r.GetThickness(r.SectionType, r.SectionSpec);
    r.ElasticModulus = cyl.Chart.GetEyt(r.MaterialName, r.MaterialKind, cyl.DesignTemperature, r.RingThickness);
    if (r.ElasticModulus < 0) throw GeneralException(cyl.Chart.Message);
    r.GetSectionSize(r.SectionType, r.SectionSpec);
    const float t1 = r.SectionSizes[0], h1 = r.SectionSizes[1];
    const float t2 = r.SectionSizes[2], h2 = r.SectionSizes[3];
    const double k = std::sqrt(static_cast<double>(r.ElasticModulus) / r.YieldStrength);
    if (t1 > 0 && h1 > 0) r.SectionCheck1Passed = GeneralFunc::Le(h1 / t1, static_cast<float>(0.375 * k)) ? 1 : 0;
    if (t2 > 0 && h2 > 0) r.SectionCheck2Passed = GeneralFunc::Le(h2 / t2, static_cast<float>(k)) ? 1 : 0;
}

}  // namespace

int GeneralCylinder::ExternalPressureSmallRingCheck() {
    const float de = Thickness.EffectiveThickness;
    const float Do = ExternalPressure.Do;
    GeneralCylinderStiffeningRingData& r = SmallRing;
    RoundedShell(*this, r);
    const float de1 = r.RoundedEffectiveThickness;
    RingSection(*this, r);
    r.Mx = ExternalPressure.GetMx(r.Spacing, Do, de1);
    r.A = ExternalPressure.GetA(r.Mx, Do, de1);
    r.SigmaHe = ExternalPressure.GetSigmahe(r.ElasticModulus, r.A);
    r.N = r.NValue(Do, r.LB, de1);
    r.Le = r.GetLe(Do, de);
    r.Z = r.GetZ(r.SectionArea, r.CentroidDistance, r.Le, de);
    r.Rc = r.GetRc(r.Z, Do, de1, ExternalPressure.RingPosition);
    r.RequiredInertia = r.GetISC(r.SigmaHe, r.Spacing, r.Rc, de1, r.ElasticModulus, r.N);
    r.ActualInertia = r.GetIA(r.SectionInertia, r.SectionArea, 0.5f * de + r.CentroidDistance, r.Le, de);
    r.InertiaPassed = GeneralFunc::Ge(r.ActualInertia, r.RequiredInertia) ? 1 : 0;
    return 0;
}

int GeneralCylinder::ExternalPressureLargeRingCheck() {
    const float de = Thickness.EffectiveThickness;
    const float Do = ExternalPressure.Do;
    GeneralCylinderStiffeningRingData& r = LargeRing;
    RoundedShell(*this, r);
    const float de1 = r.RoundedEffectiveThickness;
    RingSection(*this, r);
    const int n = r.SegmentCount < 0 ? 0 : (r.SegmentCount > 10 ? 10 : r.SegmentCount);
    // The length-weighted buckling stress of the segments, summed afresh on every call.
    r.SigmaHe = 0;
    for (int i = 0; i < n; ++i) {
        r.SegmentMx[i] = ExternalPressure.GetMx(r.SegmentLengths[i], Do, de1);
        r.SegmentA[i] = ExternalPressure.GetA(r.SegmentMx[i], Do, de1);
        r.SegmentSigmaHe[i] = ExternalPressure.GetSigmahe(r.ElasticModulus, r.SegmentA[i]);
        r.SigmaHe = r.SigmaHe + r.SegmentSigmaHe[i] * r.SegmentLengths[i] / r.Spacing;
    }
    r.Le = r.GetLe(Do, de, SmallRing.SectionArea, r.SectionArea, SmallRing.Spacing);
    r.Z = r.GetZ(r.SectionArea, r.CentroidDistance, r.Le, de);
    r.Rc = r.GetRc(r.Z, Do, de1, ExternalPressure.RingPosition);
    r.RequiredInertia = r.GetILC(r.SigmaHe, r.Spacing, r.Rc, de1, r.ElasticModulus);
    r.ActualInertia = r.GetIA(r.SectionInertia, r.SectionArea, 0.5f * de + r.CentroidDistance, r.Le, de);
    r.InertiaPassed = GeneralFunc::Ge(r.ActualInertia, r.RequiredInertia) ? 1 : 0;
    return 0;
}
