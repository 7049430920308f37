// The cone segment set: geometry of the segments and end cylinders, and the order of the passes.
#include "ktdaconicalshellset.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "generalexception.h"
#include "ktfunc.h"

// A new set is a plain cone without knuckles or extra loads and is not quiet: its passes write
// their listing unless Quiet is set, as Design does for its trials.
KtDaConicalShellSet::KtDaConicalShellSet()
    : DesignPressure(0), HalfApexAngle(0), ConeKind(1), LargeEndKnuckleOuterRadius(0), SmallEndKnuckleRadius(0),
      LargeEndInnerDiameter(0), SmallEndInnerDiameter(0), LargeEndStraightHeight(0), SmallEndKnuckleHeight(0),
      LargeEndSupportLine(false), SmallEndSupportLine(false), HasExtraLoad(false), Quiet(false) {}

KtDaConicalShellSet::~KtDaConicalShellSet() = default;

// Gives the axial length of the conical part alone. A knuckle first takes its share of the radius,
// which shortens the cone. For kind 1 with diameters 1000 and 600 at 45° the length is 200. For
// kind 2 at 60° with R = 110 and t1 = 10 it is (500 - 50 - 300)/tan 60° - 0.866·10 = 77.9.
float KtDaConicalShellSet::GetConeLength() {
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    const float c = 1 - std::cos(a), tanA = std::tan(a), sinA = std::sin(a);
    const float R = LargeEndKnuckleOuterRadius, r = SmallEndKnuckleRadius;
    const float DL = LargeEndInnerDiameter, DS = SmallEndInnerDiameter;
    // The end thicknesses enter the length of a knuckled cone, so it changes with every new
    // thickness. An empty set counts as thickness 0.
    const float t1 = Segments.empty() ? 0 : Segments.front().Thickness.NominalThickness;
    const float tn = Segments.empty() ? 0 : Segments.back().Thickness.NominalThickness;
    switch (ConeKind) {
        case 1: return (DL - DS) * 0.5f / tanA;
        case 2: return (DL * 0.5f - c * (R - t1) - DS * 0.5f) / tanA - sinA * t1;
        case 3: return (DL * 0.5f - (c * (r + tn) + DS * 0.5f)) / tanA + sinA * tn;
        default: return (DL * 0.5f - c * (R - t1) - (c * (r + tn) + DS * 0.5f)) / tanA - sinA * t1 + sinA * tn;
    }
}

float KtDaConicalShellSet::GetTotalLength() {
    const float sinA = std::sin(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    float L = GetConeLength();
    if (ConeKind == 2 || ConeKind == 4) L += sinA * LargeEndKnuckleOuterRadius + LargeEndStraightHeight;
    if (ConeKind == 3 || ConeKind == 4) L += sinA * SmallEndKnuckleRadius + SmallEndKnuckleHeight;
    return L;
}

// End positions are distances from the large end, and each segment gets the difference to the one
// before. The last takes what remains of the total length, so its own end position is not used.
// With a total of 900 and positions 300 and 600, a plain cone gets three segments of 300.
void KtDaConicalShellSet::SetSegmentLengths() {
    const size_t n = Segments.size();
    if (n == 0) return;
    const float T = GetTotalLength();
    const float sinA = std::sin(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    if (n == 1) {
        Segments[0].AxialLength = T;
    } else {
        Segments[0].AxialLength = Segments[0].EndPosition;
        for (size_t i = 1; i + 1 < n; ++i) Segments[i].AxialLength = Segments[i].EndPosition - Segments[i - 1].EndPosition;
        Segments[n - 1].AxialLength = T - Segments[n - 2].EndPosition;
    }
    if (ConeKind == 2 || ConeKind == 4)
        Segments[0].AxialLength -= sinA * LargeEndKnuckleOuterRadius - LargeEndStraightHeight;
    if (ConeKind == 3 || ConeKind == 4)
        Segments[n - 1].AxialLength -= sinA * SmallEndKnuckleRadius - SmallEndKnuckleHeight;
    // Catches end positions that are out of order or beyond the cone: 600 followed by 300 would
    // give a length of -300. The message counts segments from 1.
    for (size_t i = 0; i < n; ++i) {
        if (KtFunc::Le(Segments[i].AxialLength, 0))
            throw GeneralException("第" + KtFunc::ConvertIntToStr(static_cast<int>(i) + 1) + "段锥壳的轴向长度<=0，不合理!");
    }
}

// Walks from the large end to the small end, each segment starting with the diameters its
// predecessor ended with, so the order of the loop matters. The axial lengths must be set before.
// The two outer ends are taken from the cylinders, not from the walk.
void KtDaConicalShellSet::SetSegmentDiameters() {
    const size_t n = Segments.size();
    if (n == 0) return;
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    const float c = 1 - std::cos(a), tanA = std::tan(a), cosA = std::cos(a);
    const float R = LargeEndKnuckleOuterRadius;
    KtDaConicalShell& first = Segments[0];
    first.LargeEndInnerDiameter = LargeEndCylinder.InnerDiameter;
    first.LargeEndOuterDiameter = first.LargeEndInnerDiameter + 2 * LargeEndCylinder.Thickness.NominalThickness;
    auto smallEndFromCylinder = [&](KtDaConicalShell& s) {
        s.SmallEndInnerDiameter = SmallEndCylinder.InnerDiameter;
        s.SmallEndOuterDiameter = s.SmallEndInnerDiameter + 2 * SmallEndCylinder.Thickness.NominalThickness;
    };
    if (n == 1) {
        smallEndFromCylinder(first);
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        KtDaConicalShell& s = Segments[i];
        if (i > 0) {
            s.LargeEndInnerDiameter = Segments[i - 1].SmallEndInnerDiameter;
            s.LargeEndOuterDiameter = Segments[i - 1].SmallEndOuterDiameter;
        }
        const float t = s.Thickness.NominalThickness, L = s.AxialLength;
        // The diameter falls by 2·tan α per unit of length: from 1000 over 200 at 30° it comes to
        // 769.1. In the first segment a large-end knuckle takes off its own part as well.
        s.SmallEndInnerDiameter = s.LargeEndInnerDiameter - 2 * tanA * L;
        if (i == 0 && (ConeKind == 2 || ConeKind == 4)) s.SmallEndInnerDiameter -= 2 * c * (R - t);
        // The wall is cut square to the axis, so its thickness counts as t/cos α on each side: 10
        // at 60° adds 40 to the diameter.
        s.SmallEndOuterDiameter = s.SmallEndInnerDiameter + 2 * t / cosA;
    }
    KtDaConicalShell& last = Segments[n - 1];
    last.LargeEndInnerDiameter = Segments[n - 2].SmallEndInnerDiameter;
    last.LargeEndOuterDiameter = Segments[n - 2].SmallEndOuterDiameter;
    smallEndFromCylinder(last);
}

// An end at a support line keeps its own cylinder length. An end without one is calculated over
// the cone, its own knuckle and its cylinder, and if neither has one both get the whole run.
// Without knuckles, for a cone of 200 and cylinders of 400 and 300, that is 900 for both; with a
// support line at the large end only, it is 400 and 500. With two support lines X stays 0 and is
// not used.
void KtDaConicalShellSet::SetEndCylinderLengths() {
    const float sinA = std::sin(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    const float Lc = GetConeLength();
    const float L1 = LargeEndExternalCylinder.Length, L2 = SmallEndExternalCylinder.Length;
    const float R = LargeEndKnuckleOuterRadius, r = SmallEndKnuckleRadius;
    float X = 0;
    if (LargeEndSupportLine && !SmallEndSupportLine) X = Lc + sinA * r + L2;
    else if (SmallEndSupportLine && !LargeEndSupportLine) X = Lc + sinA * R + L1;
    else if (!LargeEndSupportLine && !SmallEndSupportLine) X = Lc + sinA * R + L1 + sinA * r + L2;
    LargeEndExternalCylinder.ExternalPressure.CalculationLength = LargeEndSupportLine ? L1 : X;
    SmallEndExternalCylinder.ExternalPressure.CalculationLength = SmallEndSupportLine ? L2 : X;
}

// Sets the case that later selects the small-end charts and excludes the axial-force checks. Case
// 1 is a long cone or one of several segments, case 2 a short one below 45°, case 3 a short one of
// 45° to 60° within the ratio limit; anything else stays 0. The segment diameters must be set
// before.
void KtDaConicalShellSet::ClassifyShortCone() {
    KtDaConicalShellSet& set = *this;
    if (set.ConeKind != 1) {
        for (KtDaConicalShell& k : set.Segments) k.ShortConeCase = 0;
        return;
    }
    for (KtDaConicalShell& k : set.Segments) {
        if (set.Segments.size() > 1) {
            k.ShortConeCase = 1;
            continue;
        }
        k.ShortConeCase = 0;
        float delta = k.Thickness.NominalThickness;
        if (KtFunc::Eq(delta, 0)) {
            // the design thickness of the wall; where the wall formula does not apply the cone
            // stays unclassified and the calculation reports the formula
            const float pc = std::fabs(k.CalculationPressure);
            if (!(2 * k.Material.AllowableStress - pc > 0)) continue;
            KtDaThickness scratch;
            // The estimate goes into a scratch object so that the segment keeps its thickness of
            // 0, by which Calculate recognises a design.
            scratch.CalculatedThickness = k.GetWallThickness();
            delta = scratch.CalculateNominalThickness(k.Material, k.LargeEndInnerDiameter);
        }
        const float D1 = k.LargeEndInnerDiameter, D2 = k.SmallEndInnerDiameter;
        const float L = set.GetTotalLength(), a = set.HalfApexAngle;
        // S is the slant length, compared with 5·√(D1·δ). For diameters 1000 and 850 at 45° the
        // axial length is 75 and S is 106; with δ = 10 the limit is 500, so the cone is short. Its
        // ratio 1.176 is within 1.2, which makes it case 3.
        const float S = std::sqrt((D1 - D2) * 0.5f * ((D1 - D2) * 0.5f) + L * L);
        const float limit = 5.0f * std::sqrt(D1 * delta);
        if (KtFunc::Ge(S, limit)) {
            k.ShortConeCase = 1;
        } else if (KtFunc::Lt(S, limit) && KtFunc::Lt(a, 45)) {
            k.ShortConeCase = 2;
        } else if (KtFunc::Ge(a, 45) && KtFunc::Le(a, 60) && KtFunc::Le(D1 / D2, DiameterRatioLimit(a))) {
            k.ShortConeCase = 3;
        }
    }
}

// Interpolates the largest diameter ratio for case 3: 52° gives 1.25 + 0.4·0.05 = 1.27. Outside
// the table the end interval is extended, but ClassifyShortCone asks only for 45° to 60°.
float KtDaConicalShellSet::DiameterRatioLimit(float alpha) {
    static const float angles[] = {45, 50, 55, 60};
    static const float limits[] = {1.2f, 1.25f, 1.3f, 1.35f};
    int i = KtFunc::LocateInAscendingArray(angles, 4, alpha);
    if (i < 0) i = KtFunc::Gt(alpha, 60) ? 2 : 0;
    return KtFunc::GetValueByLinearInterpolation(angles[i], angles[i + 1], limits[i], limits[i + 1], alpha);
}

namespace {

// An end cylinder under external pressure, calculated with its own calculation length: designed
// when its nominal thickness is 0, else checked.
void CalculateExternalEnd(GeneralCylinder& c) {
    c.CalculationMode = KtFunc::Eq(c.Thickness.NominalThickness, 0) ? 0 : 1;
    // The reference data are copied from the entered values before the calculation can change
    // them, and results left from an earlier run are cleared, since trial sets are copies of one
    // another.
    c.ReferenceThickness = c.Thickness;
    c.ReferenceExternalPressure = c.ExternalPressure;
    c.ReferenceLengthDesign = ReferenceDesign();
    c.ReferenceThicknessDesign = ReferenceDesign();
    c.ExternalPressureCal();
}

}  // namespace

// Calculates the end cylinders or takes them over from an already calculated set; a null pointer
// means they are calculated. The sets compared in Design stem from the same entered data, so equal
// calculation lengths mean equal cylinders. The comparison is exact: the slightest difference
// calculates them anew.
void KtDaConicalShellSet::CalculateEnds(const KtDaConicalShellSet* calculated) {
    if (calculated && calculated->LargeEndExternalCylinder.ExternalPressure.CalculationLength ==
                    LargeEndExternalCylinder.ExternalPressure.CalculationLength &&
        calculated->SmallEndExternalCylinder.ExternalPressure.CalculationLength ==
            SmallEndExternalCylinder.ExternalPressure.CalculationLength) {
        // the same cylinders: their results as calculated
        LargeEndCylinder = calculated->LargeEndCylinder;
        SmallEndCylinder = calculated->SmallEndCylinder;
        LargeEndExternalCylinder = calculated->LargeEndExternalCylinder;
        SmallEndExternalCylinder = calculated->SmallEndExternalCylinder;
        // The end segments hold their own copies, which their checks and listings read, so a
        // result must be stored in the set and in the segment. With one segment, front and back
        // are the same.
        Segments.front().LargeEndCylinder = LargeEndCylinder;
        Segments.back().SmallEndCylinder = SmallEndCylinder;
        Segments.front().LargeEndExternalCylinder = LargeEndExternalCylinder;
        Segments.back().SmallEndExternalCylinder = SmallEndExternalCylinder;
        return;
    }
    if (KtFunc::Ge(DesignPressure, 0)) {
        LargeEndCylinder.Calculate();
        SmallEndCylinder.Calculate();
        Segments.front().LargeEndCylinder = LargeEndCylinder;
        Segments.back().SmallEndCylinder = SmallEndCylinder;
        return;
    }
    // the end cylinders are sized for the internal pressure |p|, then restored
    KtDaCylinder* ends[] = {&LargeEndCylinder, &SmallEndCylinder};
    float kept[2];
    for (int k = 0; k < 2; ++k) {
        // The present pressure is kept first, then the design pressure changes sign, and only
        // after that can the calculation pressure be derived from it.
        kept[k] = ends[k]->CalculationPressure;
        ends[k]->DesignPressure = -ends[k]->DesignPressure;
        ends[k]->CalculationPressure = ends[k]->CalculateCalculationPressure();
        ends[k]->Calculate();
    }
    // The copies are made before the signs are restored, so the segments keep cylinders that carry
    // the positive pressure while the set returns to its entered one.
    Segments.front().LargeEndCylinder = LargeEndCylinder;
    Segments.back().SmallEndCylinder = SmallEndCylinder;
    for (int k = 0; k < 2; ++k) {
        ends[k]->DesignPressure = -ends[k]->DesignPressure;
        ends[k]->CalculationPressure = kept[k];
    }
    CalculateExternalEnd(LargeEndExternalCylinder);
    CalculateExternalEnd(SmallEndExternalCylinder);
    Segments.front().LargeEndExternalCylinder = LargeEndExternalCylinder;
    Segments.back().SmallEndExternalCylinder = SmallEndExternalCylinder;
}

// The end cylinders come first because the segment passes use their results; DesignExternal, for
// one, compares the wall with their effective thickness. A design pressure of 0 counts as
// internal.
void KtDaConicalShellSet::RunPasses(bool design, const KtDaConicalShellSet* ends) {
    CalculateEnds(ends);
    if (KtFunc::Ge(DesignPressure, 0))
        design ? DesignInternal() : CheckInternal();
    else
        design ? DesignExternal() : CheckExternal();
}

// The first segment decides for the whole set: a nominal thickness of 0 there means a design, even
// if other segments have one. The set must hold at least one segment.
void KtDaConicalShellSet::Calculate() {
    SetSegmentLengths();
    const bool design = KtFunc::Eq(Segments.front().Thickness.NominalThickness, 0);
    // every segment is listed in the mode the set runs it in
    for (KtDaConicalShell& s : Segments) s.ModeText = design ? "设计" : "校核";
    if (design)
        Design();
    else
        RunPasses(false);
}

// Puts trial thicknesses into the segments and rebuilds what depends on them. The order is fixed:
// the knuckle radius feeds the lengths, the lengths feed the diameters, and the short-cone case
// needs those. The radius passed in is the inner one, so 100 with a first segment of 12 gives an
// outer radius of 112.
void KtDaConicalShellSet::ApplyNominalThicknesses(const std::vector<float>& nominal, float largeEndKnuckleRadius) {
    for (size_t i = 0; i < Segments.size() && i < nominal.size(); ++i) {
        KtDaConicalShell& s = Segments[i];
        s.Thickness.NominalThickness = nominal[i];
        s.ExternalThickness = s.Thickness;
        s.LargeEndJunctionThickness = s.Thickness;
        s.SmallEndJunctionThickness = s.Thickness;
    }
    LargeEndKnuckleOuterRadius = largeEndKnuckleRadius + Segments.front().Thickness.NominalThickness;
    Segments.front().LargeEndKnuckleOuterRadius = LargeEndKnuckleOuterRadius;
    SetSegmentLengths();
    SetSegmentDiameters();
    ClassifyShortCone();
    if (KtFunc::Lt(DesignPressure, 0)) {
        SetSegmentLengths();
        SetEndCylinderLengths();
    }
}

// Finds the thicknesses in three stages. Quiet design passes give the first values, quiet check
// passes raise the segments that fail until a whole round succeeds, and a last check pass on the
// entered data produces the results. Trials are needed because the thicknesses change the geometry
// they were designed for.
void KtDaConicalShellSet::Design() {
    const size_t n = Segments.size();
    // Each trial starts from this copy, so nothing calculated in an earlier round is carried into
    // the next except the thicknesses and the end cylinders.
    const KtDaConicalShellSet entered = *this;
    const float knuckle = LargeEndKnuckleOuterRadius - Segments.front().Thickness.NominalThickness;
    const bool external = KtFunc::Lt(DesignPressure, 0);
    // the design passes give the first thicknesses
    std::vector<float> nominal(n);
    // the end cylinders as last calculated, for the trials whose cone lengths leave them alike
    KtDaConicalShellSet ends = entered;
    ends.Quiet = true;
    ends.RunPasses(true);
    for (size_t i = 0; i < n; ++i) {
        const KtDaConicalShell& s = ends.Segments[i];
        nominal[i] = s.Thickness.NominalThickness;
        // Under external pressure the wall must satisfy both the internal design at |p| and the
        // external one, so the larger thickness starts the trials.
        if (external) nominal[i] = std::max(nominal[i], s.ExternalThickness.NominalThickness);
    }
    // the cone checked at those thicknesses and its geometry; a segment that fails is raised
    for (int round = 0;; ++round) {
        KtDaConicalShellSet trial = entered;
        trial.Quiet = true;
        trial.ApplyNominalThicknesses(nominal, knuckle);
        trial.RunPasses(false, &ends);
        // The latest trial becomes the source for the next one, whose cone lengths are closest to
        // it.
        ends = trial;
        bool settled = true;
        for (size_t i = 0; i < n; ++i) {
            KtDaConicalShell& s = trial.Segments[i];
            // The internal verdict is needed in either case, the external one only under external
            // pressure. A segment that passes keeps its thickness, but it is checked again next
            // round in the changed geometry.
            if (s.InternalSizedPassed && (!external || s.ExternalSizedPassed)) continue;
            settled = false;
            if (!s.SizingFault.empty()) throw GeneralException(s.SizingFault);
            const std::string segment = "第" + KtFunc::ConvertIntToStr(static_cast<int>(i) + 1) + "段锥壳设计计算时，";
            if (round >= kMaxSettleRounds) throw GeneralException(segment + "名义厚度未能收敛 !");
            // the next plate, or the one the checks ask for
            float next = s.Thickness.RoundThickness(nominal[i] + 0.05f, s.Material);
            // The thickness was rounded from 0.05 above the present one, so that a plate of 12 has
            // to answer for 12.05. The test for a negative result must come before the maxima
            // below, which would hide it.
            if (next < 0) throw GeneralException(segment + "圆整后名义厚度超出材料厚度上限 !");
            next = std::max(next, s.InternalNeededThickness);
            if (external) next = std::max(next, s.ExternalNeededThickness);
            nominal[i] = next;
        }
        if (settled) break;
    }
    *this = entered;
    // The entered data bring back the set's own Quiet setting, so this pass does the listing that
    // the trials left out. The end cylinders of the last trial are reused if the lengths agree.
    ApplyNominalThicknesses(nominal, knuckle);
    RunPasses(false, &ends);
}

// The cone is first checked as if under the internal pressure |p|. Unless the set is quiet, each
// segment therefore has an internal block in the listing before the external ones follow.
void KtDaConicalShellSet::CheckExternal() {
    CheckInternal();
    for (KtDaConicalShell& s : Segments) s.ExternalPressureCheck();
    ExternalSteps();
}

void KtDaConicalShellSet::DesignExternal() {
    DesignInternal();
    const size_t n = Segments.size();
    for (size_t i = 0; i < n; ++i) {
        KtDaConicalShell& s = Segments[i];
        s.ExternalPressureDesign();
        // an end segment next to a junction that is no support line is not thinner than its
        // cylinder: it takes that cylinder's effective thickness as its calculated thickness,
        // rounded with its own grade and tolerances, unless its own is larger
        auto notThinnerThan = [&s](const GeneralCylinder& c) {
            // If the wall's calculated thickness is 6 and the cylinder's effective one 9.7, then
            // 9.7 is rounded as a plate of the cone. The work is done on a copy, and the wall is
            // replaced only if the rounding succeeds and the nominal thickness really grows.
            const float de = c.Thickness.EffectiveThickness;
            if (!KtFunc::Lt(s.ExternalThickness.CalculatedThickness, de)) return;
            KtDaThickness t = s.ExternalThickness;
            t.CalculatedThickness = de;
            const float dn = t.CalculateNominalThickness(s.Material, s.LargeEndInnerDiameter);
            if (s.CheckRoundedThickness(dn, "外压设计计算")) return;
            if (!KtFunc::Gt(dn, s.ExternalThickness.NominalThickness)) return;
            t.NominalThickness = dn;
            t.EffectiveThickness = t.CalculateEffectiveThickness(s.Material, s.LargeEndInnerDiameter);
            s.ExternalThickness = t;
        };
        // A single segment is compared with both cylinders in turn, the second time with whatever
        // the first comparison left.
        if (i == 0 && !LargeEndSupportLine) notThinnerThan(LargeEndExternalCylinder);
        if (i + 1 == n && !SmallEndSupportLine) notThinnerThan(SmallEndExternalCylinder);
    }
    ExternalSteps();
}

// Completes an external check or design, when all walls have their external thickness: a ring
// check involves two neighbouring segments, so it cannot run inside the loop over single ones. The
// verdicts are recorded after the test stress.
void KtDaConicalShellSet::ExternalSteps() {
    const size_t n = Segments.size();
    // Each ring belongs to the segment on the large-end side of a junction, so three segments have
    // two rings and a single one has none.
    for (size_t i = 0; i + 1 < n; ++i) {
        Segments[i].PrepareJunctionCylinder(Segments[i].JunctionCylinder, Segments[i + 1]);
        Segments[i].StiffeningRingCheck();
    }
    if (HasExtraLoad) {
        for (KtDaConicalShell& s : Segments) {
            s.PrepareExternalExtraLoadCylinder(s.ExternalExtraLoadCylinder);
            s.ExternalExtraLoadCylinder.ExternalPressureExtraLoadCheck();
        }
    }
    Segments.front().GetEndAllowableStresses();
    Segments.back().GetEndAllowableStresses();
    for (KtDaConicalShell& s : Segments) {
        // Replaces the test stress that the internal pass calculated with |p|; here the pressure
        // keeps its sign.
        s.CalculateTestStress(DesignPressure);
        s.RecordExternalVerdicts();
    }
    // A quiet trial stops here with its verdicts recorded. It also skips the rethrow below, so a
    // failed reference design does not end the search for a thickness.
    if (Quiet) return;
    for (KtDaConicalShell& s : Segments) {
        s.ShowExternalResultOnScreen();
        s.GenerateExternalDataSheet();
    }
    // a reference design that failed ends the run once every block is listed
    for (const KtDaConicalShell& s : Segments) s.RethrowExternalReferenceFailure();
}

// Takes each segment through all its steps before the next one. The junctions need the checked
// wall, the combined result needs the junctions, and the verdicts that Design reads are recorded
// last. A quiet pass leaves out the listing and the rethrow.
void KtDaConicalShellSet::CheckInternal() {
    const float p = std::fabs(DesignPressure);
    for (KtDaConicalShell& s : Segments) {
        s.SuppressRoundError = true;
        s.InternalPressureCheck();
        if (HasExtraLoad) s.InternalPressureExtraLoadCheck();
        s.LargeEndJunction();
        s.SmallEndJunction();
        s.CombineCheckResults();
        s.CalculateTestStress(p);
        s.RecordInternalVerdicts();
        if (Quiet) continue;
        s.ShowInternalResultOnScreen();
        s.GenerateInternalDataSheet();
        // Ends the run at this segment, so later ones are neither calculated nor listed;
        // ExternalSteps in contrast lists every segment first.
        s.RethrowInternalReferenceFailure();  // once the segment is listed
    }
}

// Writes the designed thickness into the segment itself, and the extra-load design continues from
// the thickness found for the pressure. No verdicts are recorded here: Design takes only the
// thicknesses from this pass and judges them with check passes.
void KtDaConicalShellSet::DesignInternal() {
    const float p = std::fabs(DesignPressure);
    for (KtDaConicalShell& s : Segments) {
        s.InternalPressureDesign(s.Thickness, s.Material);
        if (HasExtraLoad) s.InternalPressureExtraLoadDesign(s.Thickness, s.Material, s.ExtraLoad);
        s.LargeEndJunction();
        s.SmallEndJunction();
        s.CombineDesignResults();
        s.CalculateTestStress(p);
        if (Quiet) continue;
        s.ShowInternalResultOnScreen();
        s.GenerateInternalDataSheet();
        s.RethrowInternalReferenceFailure();  // once the segment is listed
    }
}
