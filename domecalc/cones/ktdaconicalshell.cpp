// A cone segment under internal pressure: wall thickness, material refresh, design loop, check
// with its reference design, the governing thickness from wall and junctions, pressure test and
// mass.
#include "ktdaconicalshell.h"
#include <algorithm>
#include <cmath>
#include "generalexception.h"
#include "ktfunc.h"

namespace {
constexpr float kPi = 3.1415926f;
}

KtDaStiffeningRingOnConicalShell::KtDaStiffeningRingOnConicalShell() : AxialPosition(0) {}
KtDaStiffeningRingOnConicalShell::~KtDaStiffeningRingOnConicalShell() = default;

KtDaConicalShell::KtDaConicalShell()
    : ConeKind(1), HalfApexAngle(0), LargeEndInnerDiameter(0), SmallEndInnerDiameter(0), LargeEndOuterDiameter(0),
      SmallEndOuterDiameter(0), LargeEndAxialForce(0), SmallEndAxialForce(0), LargeEndNeedsReinforcement(false),
      SmallEndNeedsReinforcement(false), LargeEndQ(0), SmallEndQ(0), LargeEndConeReinforcementLength(0),
      SmallEndConeReinforcementLength(0), LargeEndStressA(0), LargeEndStressB(0), LargeEndSIV(0), SmallEndStressA(0),
      SmallEndStressB(0), SmallEndSII(0), JunctionPoissonRatio(0.3f), XL(0), KL(0), YL(0), Xs(0), Ks(0), Ys(0),
      HasExtraLoad(false), RingPosition(1), EndPosition(0), AxialLength(0), LargeEndKnuckleOuterRadius(0),
      SmallEndKnuckleRadius(0), LargeEndAllowableStress(0), SmallEndAllowableStress(0),
      LargeEndAllowableAxialStress(0), SmallEndAllowableAxialStress(0), Position(0), ShortConeCase(0), SegmentNumber(1), EnteredNominalThickness(0),
      LargeEndSupportLine(false),
      SmallEndSupportLine(false), LargeEndStraightHeight(0), SmallEndKnuckleHeight(0), InternalSizedPassed(true),
      InternalNeededThickness(0), ExternalSizedPassed(true), ExternalNeededThickness(0) {}

KtDaConicalShell::~KtDaConicalShell() = default;

float KtDaConicalShell::CalculateTestPressure() { return KtDaShell::CalculateTestPressure(); }

float KtDaConicalShell::CalculateTestPressure(float p) { return KtDaShell::CalculateTestPressure(p); }

// 2S − pc of the wall and junction formulas; the formulas do not apply when it is not positive.
float KtDaConicalShell::SafeDenominator(float S, float pc) const {
    // The test below is written as !(d > 0) so that a NaN stress or pressure is refused too, not
    // just a denominator of zero or less.
    const float d = 2 * S - pc;
    if (!(d > 0))
        throw GeneralException("第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段锥壳计算时，2[σ]t <= pc，计算公式不适用 !");
    return d;
}

// The magnitude of the pressure goes in, so a negative (external) pressure still gives a positive
// thickness. The stress is read from Material, which must already hold the value for the wanted
// thickness.
float KtDaConicalShell::GetWallThickness() {
    return GetWallThicknessFor(std::fabs(CalculationPressure), LargeEndInnerDiameter, Material.AllowableStress);
}

// D is the inner diameter at the larger end of the wall, where the formula gives the most. With pc
// = 1, D = 1000, S = 100 and a half-apex angle of 60°, 1/cos α is 2 and the result is 2 · 1000 /
// 199, about 10.05.
float KtDaConicalShell::GetWallThicknessFor(float pc, float D, float S) {
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    return 1.0f / std::cos(a) * pc * D / SafeDenominator(S, pc);
}

void KtDaConicalShell::QueryMaterialProperties(KtDaMaterial& m, KtDaThickness t) {
    m.AllowableStress = m.QueryAllowStress(t.NominalThickness, DesignTemperature, 0);
    m.AllowableStress20 = m.QueryAllowStress(t.NominalThickness, 20.0f, 0);
    m.YieldStrength20 = m.QueryYieldStrength(t.NominalThickness, 20.0f);
    m.ElasticModulus = m.QueryElasticModulus(Thickness.NominalThickness, DesignTemperature);
}

void KtDaConicalShell::DesignWallThickness(KtDaThickness& t, KtDaMaterial& m) {
    t = t.CreateInitialThickness(m, 0);
    // The stresses at the initial thickness give the loop its first value to compare with. When m
    // is Material, the first wall thickness is calculated from them as well.
    m.AllowableStress = m.QueryAllowStress(t.NominalThickness, DesignTemperature, 0);
    m.AllowableStress20 = m.QueryAllowStress(t.NominalThickness, 20.0f, 0);
    float S = m.AllowableStress;
    // The allowable stress depends on the plate and the plate on the stress, so the loop runs
    // until the stress read at the new nominal thickness matches the one before. A stress that
    // keeps switching between two thickness ranges would never settle; the round limit turns that
    // into an exception.
    for (int round = 0;; ++round) {
        if (round >= kMaxDesignRounds)
            throw GeneralException("第" + KtFunc::ConvertIntToStr(SegmentNumber) +
                                   "段锥壳设计计算时，许用应力与名义厚度的迭代不收敛 !");
        const float previous = S;
        // the segment's own material: the same object in a design, the checked one in a reference design
        t.CalculatedThickness = GetWallThickness();
        t.NominalThickness = t.CalculateNominalThickness(m);
        // On a suppressed failure t keeps its negative nominal thickness and its effective
        // thickness is not updated. Callers must look at RoundFailed before they use t.
        if (CheckRoundedThickness(t.NominalThickness, "设计计算")) return;
        t.EffectiveThickness = t.CalculateEffectiveThickness(m, LargeEndInnerDiameter);
        m.AllowableStress = m.QueryAllowStress(t.NominalThickness, DesignTemperature, 0);
        m.AllowableStress20 = m.QueryAllowStress(t.NominalThickness, 20.0f, 0);
        S = m.AllowableStress;
        if (KtFunc::Eq(S, previous)) break;
    }
}

void KtDaConicalShell::InternalPressureDesign(KtDaThickness& t, KtDaMaterial& m) {
    DesignWallThickness(t, m);
    // Stops here so that the material is not queried at a negative thickness.
    if (RoundFailed) return;
    QueryMaterialProperties(m, t);
    t.EffectiveThickness = t.CalculateEffectiveThickness(m, LargeEndInnerDiameter);
}

void KtDaConicalShell::InternalPressureCheck() {
    // The material comes first: both the effective thickness and the wall formula below work with
    // what this query stores.
    QueryMaterialProperties(Material, Thickness);
    Thickness.EffectiveThickness = Thickness.CalculateEffectiveThickness(Material, LargeEndInnerDiameter);
    Thickness.CalculatedThickness = GetWallThickness();
    if (!HasExtraLoad) {
        // the reference design starts from this chain's tolerances
        SecondThickness = Thickness;
        // The design overwrites the stresses in the material it is given. Working on a copy leaves
        // Material with the values of the checked thickness, which the verdicts and the listing
        // still need.
        KtDaMaterial m = Material;
        Reference.Run([&] { InternalPressureDesign(SecondThickness, m); });
    }
}

// A segment touches an end cylinder only at the ends of the cone: Position 1 has the large-end
// one, 2 the small-end one, 3 both, and a segment in between none. The segment's own failure is
// thrown ahead of theirs.
void KtDaConicalShell::RethrowInternalReferenceFailure() const {
    Reference.Rethrow();
    if (Position == 1 || Position == 3) LargeEndCylinder.Cylinder.ReferenceThicknessDesign.Rethrow();
    if (Position == 2 || Position == 3) SmallEndCylinder.Cylinder.ReferenceThicknessDesign.Rethrow();
}

void KtDaConicalShell::RethrowExternalReferenceFailure() const {
    EquivalentCylinder.RethrowReferenceFailure();
    if (Position == 1 || Position == 3) LargeEndExternalCylinder.RethrowReferenceFailure();
    if (Position == 2 || Position == 3) SmallEndExternalCylinder.RethrowReferenceFailure();
}

// The governing thickness of a checked segment: the wall and the junctions that govern this kind
// of cone. The wall formula always counts, also where a junction governs: a segment thinner
// than its wall would fail its pressure test.
void KtDaConicalShell::CombineCheckResults() {
    // d refers to the stored value, so the wall thickness must be in place before this runs and is
    // raised there. WallPassed, when called afterwards, compares with the combined thickness. For
    // a cone with both knuckles, a wall of 8 with junctions of 10 and 9 gives 10.
    float& d = Thickness.CalculatedThickness;
    const float dL = LargeEndJunctionThickness.CalculatedThickness;
    const float dS = SmallEndJunctionThickness.CalculatedThickness;
    switch (ConeKind) {
        case 4: d = std::max(d, std::max(dL, dS)); break;
        case 3: d = std::max(d, dS); break;
        case 2: d = std::max(dL, d); break;
        default:
            // Without knuckles the short-cone case decides. Case 3 counts both junctions, case 2
            // just the ends whose reinforcement test asks for it, and a long or unclassified cone
            // keeps the wall value.
            if (ShortConeCase == 3) {
                d = std::max(d, std::max(dL, dS));
            } else if (ShortConeCase == 2) {
                if (LargeEndNeedsReinforcementTest()) d = std::max(dL, d);
                if (SmallEndNeedsReinforcementTest()) d = std::max(d, dS);
            }
            break;
    }
}

// The chain of a designed segment: a junction's chain where the junction needs more than the
// wall, never one thinner than the wall.
void KtDaConicalShell::CombineDesignResults() {
    const float dL = LargeEndJunctionThickness.CalculatedThickness;
    const float dS = SmallEndJunctionThickness.CalculatedThickness;
    // The whole chain is copied, not just the calculated thickness, so that the nominal and
    // effective thickness stay those rounded for the junction. On a tie the junction's chain wins.
    auto take = [&](const KtDaThickness& j) {
        if (KtFunc::Ge(j.CalculatedThickness, Thickness.CalculatedThickness)) Thickness = j;
    };
    switch (ConeKind) {
        case 4: take(KtFunc::Ge(dL, dS) ? LargeEndJunctionThickness : SmallEndJunctionThickness); break;
        case 3: take(SmallEndJunctionThickness); break;
        case 2: take(LargeEndJunctionThickness); break;
        default:
            if (ShortConeCase == 3) {
                take(KtFunc::Ge(dL, dS) ? LargeEndJunctionThickness : SmallEndJunctionThickness);
            } else if (ShortConeCase == 2) {
                // The second take compares with what the first one left. With a wall of 8, a large
                // end of 10 and a small end of 9, the large end's chain stays.
                if (LargeEndNeedsReinforcementTest()) take(LargeEndJunctionThickness);
                if (SmallEndNeedsReinforcementTest()) take(SmallEndJunctionThickness);
            }
            break;
    }
}

float KtDaConicalShell::PlateFor(float delta, const KtDaThickness& chain) {
    // An infinite or NaN thickness has no plate and gives the same -1 as one beyond the material's
    // range.
    if (!std::isfinite(delta)) return -1;
    KtDaThickness t = chain;
    t.CalculatedThickness = delta;
    return t.CalculateNominalThickness(Material, LargeEndInnerDiameter);
}

void KtDaConicalShell::RecordInternalVerdicts() {
    // Both verdicts read stored results, so the wall thickness, the effective thickness and the
    // test stress must be up to date before this is called.
    bool passed = WallPassed() && TestPassed();
    SizingFault.clear();
    // a junction stress under an axial force that cannot be computed (no pressure) fails at
    // every thickness: the design names it instead of raising the thickness
    auto axial = [&](float stress, float limit, const char* end) {
        // An infinite or NaN stress leaves a message besides the verdict. The small end is tested
        // last, so its message replaces the large end's when both fail this way.
        if (!std::isfinite(stress))
            SizingFault = "第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段锥壳" + end + "受轴向力计算时，应力无法计算 !";
        passed = passed && KtFunc::Le(stress, limit);
    };
    if (KtFunc::Gt(LargeEndAxialForce, 0) && LargeEndAxialForceApplies())
        axial((1 + KL) * LargeEndSIV, 3 * JunctionSmt(LargeEndJunctionThickness), "大端");
    if (KtFunc::Gt(SmallEndAxialForce, 0) && SmallEndAxialForceApplies())
        axial((1 + Ks) * SmallEndSII, ExtraLoad.LoadFactor * JunctionSmt(SmallEndJunctionThickness), "小端");
    // The extra-load flags count under zero or positive design pressure; each of the three must
    // then be 1.
    if (KtFunc::Ge(DesignPressure, 0) && HasExtraLoad)
        passed = passed && ExtraLoad.CheckPassed[0] == 1 && ExtraLoad.CheckPassed[1] == 1 && ExtraLoad.CheckPassed[2] == 1;
    InternalSizedPassed = passed;
    // Taking the maximum with 0 turns the -1 of a thickness without a plate into 0, which stands
    // for no thickness to ask for.
    float needed = std::max(0.0f, PlateFor(Thickness.CalculatedThickness, Thickness));
    // the reference design knows the thickness the extra loads need
    if (!RoundFailed && !Reference.Failed()) needed = std::max(needed, SecondThickness.NominalThickness);
    InternalNeededThickness = needed;
}

void KtDaConicalShell::RecordExternalVerdicts() {
    ExternalSizedPassed = EquivalentCylinder.ExternalCheckPassed == 1 && TestPassed();
    const GeneralCylinder& c = EquivalentCylinder;
    // Cleared first, so that a failed reference design leaves 0 here and not the thickness of an
    // earlier pass.
    ExternalNeededThickness = 0;
    if (!RoundFailed && !c.ReferenceThicknessDesign.Failed() && c.ReferenceThickness.NominalThickness > 0)
        ExternalNeededThickness = c.ReferenceThickness.NominalThickness;
}

void KtDaConicalShell::CalculateTestStress(float p) {
    TestPressure = CalculateTestPressure(p);
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    // With a test pressure of 1.5, a diameter of 1000, an effective thickness of 10 and 60°, this
    // is 1500 / (2 · 10 · 0.5) + 0.75 = 150.75. An effective thickness of zero gives no finite
    // stress, which TestPassed rejects.
    TestStress = TestPressure * LargeEndInnerDiameter / (2 * Thickness.EffectiveThickness * std::cos(a)) +
                 0.5f * TestPressure;
    // Read again at the present nominal thickness, because AllowedTestStress takes its limit from
    // this field.
    Material.YieldStrength20 = Material.QueryYieldStrength(Thickness.NominalThickness, 20.0f);
}

float KtDaConicalShell::AllowedTestStress() const {
    return (TestKind == 1 ? 0.9f : 0.8f) * Material.YieldStrength20;
}

bool KtDaConicalShell::TestPassed() const {
    // The thickness is tested first because a negative one would make the stress negative, and
    // that would lie below the limit and pass.
    return Thickness.EffectiveThickness > 0 && std::isfinite(TestStress) && KtFunc::Ge(AllowedTestStress(), TestStress);
}

bool KtDaConicalShell::WallPassed() {
    // The effective thickness has to cover the minimum thickness as well as the calculated one.
    // The isfinite test refuses a NaN thickness without relying on how the comparison treats it.
    const float dmin = Thickness.GetMinThickness(Material);
    return KtFunc::Ge(Thickness.EffectiveThickness, std::max(Thickness.CalculatedThickness, dmin)) &&
           std::isfinite(Thickness.CalculatedThickness);
}

bool KtDaConicalShell::CheckRoundedThickness(float dn, const std::string& context) {
    // A negative nominal thickness is the sign that rounding went beyond the material's range.
    // With SuppressRoundError set, the failure is recorded in RoundFailed and the caller has to
    // stop; otherwise it is thrown. A usable thickness returns false and leaves RoundFailed as it
    // was.
    if (!KtFunc::Lt(dn, 0)) return false;
    if (SuppressRoundError) {
        RoundFailed = true;
        return true;
    }
    throw GeneralException("第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段锥壳" + context +
                           "时，圆整后名义厚度超出材料厚度上限 !");
}

// The height follows from the diameters as (D1 − D2) / (2 tan α), so it is not a parameter. alpha
// is in radians and must not be zero. D1 = 200, D2 = 100 and 45° mean a height of 50 and a volume
// of about 916 300.
float KtDaConicalShell::GetFrustumVolume(float D1, float D2, float alpha) {
    return kPi / (24 * std::tan(alpha)) * (D1 * D1 * D1 - D2 * D2 * D2);
}

// The shell's mass. The outer surface of a wall of thickness t lies t/cos α further out than the
// inner one, measured across the axis.
float KtDaConicalShell::CalculateWeight() {
    // The mass comes from the volume inside the outer surface minus the volume inside the inner
    // one. Each is summed from a straight part and a knuckle where the kind has them, and then the
    // conical part.
    const float rho = Material.QueryDensity();
    const float c = LargeEndInnerDiameter, d = SmallEndInnerDiameter, t = Thickness.NominalThickness;
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    const float sa = std::sin(a), ca = std::cos(a);
    const float w = 2 * t / ca;  // outer minus inner diameter of the conical part
    // A, B and C come from integrating the circular cross-section along a knuckle from angle 0 to
    // α. At the large end its radius is D/2 − R(1 − cos θ), which gives the volume π(C·D²·R +
    // B·D·R² + A·R³).
    const float A = 2 * sa - sa * sa * sa / 3 - sa * ca - a;
    const float B = (sa * ca + a) / 2 - sa;
    const float C = sa / 4;
    float outer = 0, inner = 0;
    const float r = LargeEndKnuckleOuterRadius - t;  // inner radius of the large-end knuckle
    const float s = SmallEndKnuckleRadius;
    if (ConeKind == 2 || ConeKind == 4) {
        const float D = c + 2 * t, R = r + t, h = LargeEndStraightHeight;
        outer += kPi / 4 * D * D * h + kPi * (C * D * D * R + B * D * R * R + A * R * R * R);
        inner += kPi / 4 * c * c * h + kPi * (C * c * c * r + B * c * r * r + A * r * r * r);
    }
    if (ConeKind == 3 || ConeKind == 4) {
        const float h = SmallEndKnuckleHeight, ts = t + s;
        outer += kPi / 4 * (d + 2 * t) * (d + 2 * t) * h + kPi * (C * d * d * s - B * d * s * s + A * s * s * s) -
                 kPi * (sa * t * s * d + t * (2 * sa - sa * ca - a) * s * s + s * t * t * sa);
        // The small-end knuckle curves the other way, its radius growing as d/2 + ts(1 − cos θ),
        // so the B term changes sign. Its inner surface has the larger knuckle radius, t + s.
        inner += kPi / 4 * d * d * h + kPi * (C * d * d * ts - B * d * ts * ts + A * ts * ts * ts);
    }
    switch (ConeKind) {
        case 1:
            outer += GetFrustumVolume(c + w, d + w, a);
            inner += GetFrustumVolume(c, d, a);
            break;
        case 2:
            outer += GetFrustumVolume(c - 2 * r * (1 - ca) + w, d + w, a);
            // The cone starts where the knuckle ends, at a diameter smaller by 2r(1 − cos α). With
            // r = 100 and 60° that takes 100 off c.
            inner += GetFrustumVolume(c - 2 * r * (1 - ca), d, a);
            break;
        case 3:
            outer += GetFrustumVolume(c + w, d + 2 * t + 2 * s * (1 - ca), a);
            inner += GetFrustumVolume(c, d + 2 * (t + s) * (1 - ca), a);
            break;
        case 4:
            outer += GetFrustumVolume(c - 2 * r * (1 - ca) + w, d + 2 * t + 2 * s * (1 - ca), a);
            inner += GetFrustumVolume(c - 2 * r * (1 - ca), d + 2 * (t + s) * (1 - ca), a);
            break;
        // Kinds outside 1 to 4, the eccentric cone among them, get a mass of 0.
        default: return 0;
    }
    // The lengths are in mm, so 1e-9 turns the volume into cubic metres.
    return rho * (outer - inner) * 1e-9f;
}
