// The cone entry: input from the records, geometry, short-cone classification, results back.
#include "ktdaconicalshellcalc.h"
#include <algorithm>
#include <cmath>
#include "cylinder.h"
#include "gbktext.h"
#include "general.h"
#include "generalmaterial.h"
#include "head.h"
#include "ktfunc.h"

// Turns one cone's records into a chain of segments ordered from the large end to the small end,
// has the set calculate them and reports their thicknesses. Values are copied first and judged
// afterwards, so the reading has to cope with input that the check will later reject. The data
// lives in one set at the front of Sets, and methods that go through Set() need GetInputData to
// have run. A pressure of zero or more takes the internal branch, with segments as entered; below
// zero the stiffening rings divide the cone.
KtDaConicalShellCalc::KtDaConicalShellCalc()
    : ConeKind(0), HalfApexAngle(0), HalfApexAngle2(0), ErrorCount(0), InputRejected(false) {}

KtDaConicalShellCalc::~KtDaConicalShellCalc() = default;

// InputRejected is needed beside the return value, because a rejected cone and a calculated cone
// of one segment both return 0; three segments return 2. Exceptions from the check or the
// calculation pass through to the caller.
int KtDaConicalShellCalc::Calculate(Head* head, Cylinder* cylinder, General* general) {
    GetInputData(head, cylinder, general);
    if (CheckInputData() == 1) {
        InputRejected = true;
        return 0;
    }
    Set().Calculate();
    return PutResults(head, cylinder, general);
}

namespace {

// Values the user typed for a material; a grade the tables lack answers them to the lookups.
struct TypedValues {
    // Filled by position, with the yield strength at 20 °C before the one at design temperature,
    // so this order must match the braces in both calls of ReadEndCylinder.
    float allowable, allowable20, yield20, yield;
};

// The chain and material of an end cylinder from its record fields.
void ReadEndCylinder(KtDaCylinder& c, float nominal, float c2, uint8_t c1Given, float c1, int32_t kind,
                     const char (&name)[50], const TypedValues& typed, int standard, const General& g) {
    c.Thickness.NominalThickness = nominal;
    c.Thickness.C2 = c2;
    c.Material.MillUndertoleranceGiven = c1Given != 0;
    // Without an entered undertolerance C1 keeps its initial value and the number in the record is
    // not used.
    if (c1Given) c.Thickness.C1 = c1;
    c.Material.Kind = kind;
    c.Material.Name = gbk::GetField(name);
    // The typed values go in before the queries, which run on this same material. The queries then
    // replace three of them; the allowable stress at design temperature stays as typed.
    c.Material.AllowableStress = typed.allowable;
    c.Material.AllowableStress20 = typed.allowable20;
    c.Material.YieldStrength20 = typed.yield20;
    c.Material.YieldStrength = typed.yield;
    c.Material.Standard = standard;
    // without a name there is nothing to look up: the input check rejects the cylinder
    if (!c.Material.Name.empty()) {
        c.Material.AllowableStress20 = c.Material.QueryAllowStress(nominal, 20.0f, 0);
        c.Material.YieldStrength20 = c.Material.QueryYieldStrength(nominal, 20.0f);
        c.Material.YieldStrength = c.Material.QueryYieldStrength(nominal, g.DesignTemperature);
    }
    c.DesignPressure = g.DesignPressure;
    c.DesignTemperature = g.DesignTemperature;
    c.CalculationPressure = c.CalculateCalculationPressure();
}

// The external-pressure cylinder of an end, from its adapter.
void ToExternal(KtDaCylinder& c, GeneralCylinder& e) {
    c.Thickness.TransferData(e.Thickness);
    c.Material.TransferData(e.Material);
    // The adapter keeps this flag with the material, the external cylinder with the thickness, so
    // it is carried over by hand after both transfers.
    e.Thickness.C1Given = c.Material.MillUndertoleranceGiven;
    e.DesignPressure = c.DesignPressure;
    e.DesignTemperature = c.DesignTemperature;
    e.CalculationPressure = c.CalculationPressure;
}

}  // namespace

void KtDaConicalShellCalc::GetInputData(Head* head, Cylinder* cylinder, General* general) {
    const Head& h = *head;
    const Cylinder& cy = *cylinder;
    const General& g = *general;
    // Emptying the list matters on a repeated call: a second set would stand behind the first, and
    // Set() would still return the old one.
    Sets.clear();
    Sets.emplace_back();
    KtDaConicalShellSet& set = Set();
    const float p = g.DesignPressure;
    const bool internal = KtFunc::Ge(p, 0);
    // A ring flag counts below zero pressure only; with internal pressure it is ignored.
    const bool rings = !internal && h.ConeHasRings != 0;

    set.DesignPressure = p;
    // Record kinds 7, 8 and 9 become 2, 3 and 4, and kind 10 becomes 5, the eccentric cone.
    ConeKind = h.Kind - 5;
    set.ConeKind = ConeKind;
    set.LargeEndInnerDiameter = g.InnerDiameter;
    set.LargeEndCylinder.InnerDiameter = g.InnerDiameter;
    set.LargeEndExternalCylinder.InnerDiameter = g.InnerDiameter;
    HalfApexAngle = h.ConeHalfAngle;
    HalfApexAngle2 = h.ConeHalfAngle2;
    // an eccentric cone is calculated with the larger of its two half-apex angles
    float alpha = h.ConeHalfAngle;
    if (ConeKind == 5 && h.ConeHalfAngle2 > alpha) alpha = h.ConeHalfAngle2;
    set.HalfApexAngle = alpha;
    set.HasExtraLoad = h.HasExtraLoad != 0;

    // segment count; a count outside its range leaves one segment and an input error
    long n = internal ? h.ConeSegmentCount : (rings ? static_cast<long>(h.ConeRingCount) + 1 : 1);
    CountError.clear();
    if (internal && (h.ConeSegmentCount < 1 || h.ConeSegmentCount > kMaxSegments))
        CountError = "锥壳分段数  不在1～4之间，不合理";
    else if (rings && (h.ConeRingCount < 0 || h.ConeRingCount > kMaxRings))
        CountError = "锥壳加强圈数量  不在0～3之间，不合理";
    // Has to come before the allocation and the loops below, which index the record's arrays by
    // segment. At the upper limits 4 entered segments or 3 rings both give n = 4.
    if (!CountError.empty()) n = 1;
    set.Segments.assign(static_cast<size_t>(n), KtDaConicalShell());

    const int standard = GeneralMaterial::StandardOfRecord(h.MaterialStandard);
    float position = 0;
    for (int s = 0; s < n; ++s) {
        KtDaConicalShell& k = set.Segments[s];
        k.DesignPressure = p;
        k.DesignTemperature = g.DesignTemperature;
        k.LiquidPressure = h.ConeSegmentLiquidHeadPressure[s];
        // Takes no arguments, so the design and liquid pressures are stored in the segment first.
        k.CalculationPressure = k.CalculateCalculationPressure();
        k.Thickness.C2 = h.CorrosionAllowance;
        k.TestKind = h.TestKind;
        k.TestPressure = h.TestPressure;
        k.PartName = gbk::GetField(h.Name);
        k.Thickness.NominalThickness = h.ConeSegmentNominalThickness[s];
        k.EnteredNominalThickness = k.Thickness.NominalThickness;
        // the set designs or checks every segment as segment 1 says (a design replaces any
        // thickness entered for a later segment), so each block is titled by that choice
        k.ModeText = KtFunc::Eq(h.ConeSegmentNominalThickness[0], 0) ? "设计" : "校核";
        k.Material.Kind = h.ConeSegmentMaterialType[s];
        k.Material.MillUndertoleranceGiven = h.ConeSegmentNegativeToleranceGiven[s] != 0;
        k.Thickness.C1 = h.ConeSegmentNegativeTolerance[s];
        // The copies are taken once nominal thickness, C2 and C1 are all in place. A value set in
        // Thickness after this point does not reach the external and junction chains.
        k.ExternalThickness = k.Thickness;
        k.LargeEndJunctionThickness = k.Thickness;
        k.SmallEndJunctionThickness = k.Thickness;
        k.Material.Name = gbk::GetField(h.ConeSegmentMaterialName[s]);
        k.Material.AllowableStress = h.ConeSegmentAllowableStressT[s];
        k.Material.AllowableStress20 = h.ConeSegmentAllowableStress20[s];
        k.Material.YieldStrength = h.ConeSegmentYieldStrengthT[s];
        k.Material.YieldStrength20 = h.ConeSegmentYieldStrength20[s];
        k.Material.ElasticModulus = h.ConeSegmentElasticModulusT[s];
        k.Material.PoissonRatio = h.ConeSegmentPoissonRatio[s];
        k.Material.Standard = standard;
        if (s < n - 1) {
            if (internal) {
                // Segments are entered by length, so their ends are running sums from the large
                // end: 500, 400 and 300 give 500 and 900, and the last segment gets no end
                // position here. Rings state their positions directly.
                position += h.ConeSegmentAxialLength[s];
                k.EndPosition = position;
            } else if (rings && h.ConeRingCount > 0) {
                k.EndPosition = h.ConeRingAxialPosition[s];
            }
        }
        k.HasExtraLoad = h.HasExtraLoad != 0;
    }

    // With a single segment both names refer to the same object, which then receives the values of
    // both ends. The references hold only while Segments is not resized.
    KtDaConicalShell& first = set.Segments.front();
    KtDaConicalShell& last = set.Segments.back();
    set.SmallEndInnerDiameter = h.SmallEndCylinderInnerDiameter;
    set.SmallEndCylinder.InnerDiameter = h.SmallEndCylinderInnerDiameter;
    last.SmallEndCylinder.InnerDiameter = h.SmallEndCylinderInnerDiameter;
    set.SmallEndExternalCylinder.InnerDiameter = h.SmallEndCylinderInnerDiameter;
    first.LargeEndCylinder.InnerDiameter = g.InnerDiameter;
    set.LargeEndStraightHeight = h.ConeLargeEndStraightHeight;
    // A knuckle radius of 150 and an entered thickness of 12 give 162. In a design the entered
    // thickness is 0, so the radius goes in unchanged.
    set.LargeEndKnuckleOuterRadius = h.ConeLargeEndKnuckleRadius + h.ConeSegmentNominalThickness[0];
    first.LargeEndKnuckleOuterRadius = set.LargeEndKnuckleOuterRadius;
    set.SmallEndKnuckleHeight = h.ConeSmallEndKnuckleHeight;
    set.SmallEndKnuckleRadius = h.ConeSmallEndKnuckleRadius;
    last.SmallEndKnuckleRadius = h.ConeSmallEndKnuckleRadius;

    ReadEndCylinder(set.LargeEndCylinder, cy.NominalThickness, cy.CorrosionAllowance, cy.NegativeToleranceGiven,
                    cy.NegativeTolerance, cy.MaterialType, cy.MaterialName,
                    {cy.AllowableStressT, cy.AllowableStress20, cy.YieldStrength20, cy.YieldStrengthT}, standard, g);
    ToExternal(set.LargeEndCylinder, set.LargeEndExternalCylinder);
    // Only the allowable stress at design temperature is passed for this end; the three zeros are
    // replaced by the queries when a material name is present.
    ReadEndCylinder(set.SmallEndCylinder, h.SmallEndCylinderNominalThickness, h.SmallEndCylinderCorrosionAllowance,
                    h.SmallEndCylinderNegativeToleranceGiven, h.SmallEndCylinderNegativeTolerance,
                    h.SmallEndCylinderMaterialType, h.SmallEndCylinderMaterialName,
                    {h.SmallEndCylinderAllowableStressT, 0, 0, 0}, standard, g);
    ToExternal(set.SmallEndCylinder, set.SmallEndExternalCylinder);

    for (KtDaConicalShell& k : set.Segments) k.HalfApexAngle = alpha;
    first.LargeEndAxialForce = h.LargeEndAxialForce;
    last.SmallEndAxialForce = h.SmallEndAxialForce;

    set.LargeEndSupportLine = h.LargeEndSupportLine != 0;
    set.SmallEndSupportLine = h.SmallEndSupportLine != 0;
    set.LargeEndExternalCylinder.Length = h.LargeEndCylinderCalcLength;
    set.SmallEndExternalCylinder.Length = h.SmallEndCylinderCalcLength;
    first.LargeEndSupportLine = set.LargeEndSupportLine;
    last.SmallEndSupportLine = set.SmallEndSupportLine;

    if (rings && CountError.empty()) {
        // Ring k goes to segment k, at that segment's small end, so the last segment has none: two
        // rings lie on the first two of three segments.
        for (int k = 0; k < h.ConeRingCount && k < n; ++k) {
            KtDaStiffeningRingOnConicalShell& r = set.Segments[k].Ring;
            r.MaterialKind = h.ConeRingMaterialType[k];
            r.YieldStrength = h.ConeRingYieldStrengthT[k];
            r.SectionArea = h.ConeRingArea[k];
            r.SectionInertia = h.ConeRingInertia[k];
            r.TopDistance = h.ConeRingD[k];
            r.CentroidDistance = h.ConeRingC[k];
            r.AxialPosition = h.ConeRingAxialPosition[k];
            gbk::CopyField(r.MaterialName, h.ConeRingMaterialName[k]);
            gbk::CopyField(r.SectionType, h.ConeRingSectionType[k]);
            gbk::CopyField(r.SectionSpec, h.ConeRingSectionSize[k]);
            // The record counts 1 for inside and 2 for outside, the segment 0 and 1.
            set.Segments[k].RingPosition = h.RingPosition - 1;
        }
    }

    // Every segment gets the same loads, which is why the input check needs to look at the first
    // one only.
    for (KtDaConicalShell& k : set.Segments) {
        GeneralCylinderExtraLoad& x = k.ExtraLoad;
        x.AxialForce = h.AxialForce;
        x.BendingMoment = h.BendingMoment;
        x.StressPointAngle = h.StressPointAngle;
        x.LoadFactor = h.LoadCombinationFactor;
        x.Ku = h.Ku;
        x.UnsupportedLength = h.UnsupportedLength;
        x.Cm = h.Cm;
    }

    // the geometry of a cone whose count is wrong is not worked out: the input check rejects it
    if (CountError.empty()) {
        // Lengths come before diameters, and both before the short-cone classification. External
        // pressure sets the lengths again after the classification and the end-cylinder lengths
        // last, when the entered ones are already stored.
        set.SetSegmentLengths();
        set.SetSegmentDiameters();
        ClassifyShortCone();
        if (!internal) {
            set.SetSegmentLengths();
            set.SetEndCylinderLengths();
        }
    }

    const size_t count = set.Segments.size();
    if (count == 1) {
        first.ConeKind = ConeKind;
    } else {
        // A divided cone shares out its knuckles: kind 9 in three segments gives 2, 1, 3, so
        // GetEquivalentLength adds each knuckle once. The segment kinds are assigned after the
        // geometry calls above, which can therefore rely on the set's ConeKind only.
        for (KtDaConicalShell& k : set.Segments) k.ConeKind = 1;
        first.ConeKind = (h.Kind == 7 || h.Kind == 9) ? 2 : 1;
        last.ConeKind = (h.Kind == 8 || h.Kind == 9) ? 3 : 1;
    }
    if (h.Kind == 7 || h.Kind == 9) first.LargeEndStraightHeight = h.ConeLargeEndStraightHeight;
    if (h.Kind == 8 || h.Kind == 9) last.SmallEndKnuckleHeight = h.ConeSmallEndKnuckleHeight;
    for (size_t s = 0; s < count; ++s) {
        KtDaConicalShell& k = set.Segments[s];
        // 3 marks a sole segment, 1 the first, 2 the last and 0 those between, so three segments
        // get 1, 0, 2.
        k.Position = count == 1 ? 3 : (s == 0 ? 1 : (s + 1 == count ? 2 : 0));
        k.SegmentNumber = static_cast<int>(s) + 1;
    }
}

void KtDaConicalShellCalc::ClassifyShortCone() { Set().ClassifyShortCone(); }

// Static in the set class, so this works before any input has been read.
float KtDaConicalShellCalc::GetDiameterRatioLimit(float alpha) { return KtDaConicalShellSet::DiameterRatioLimit(alpha); }

// Only the calculated thicknesses go back to the head; other results stay in the set. The pressure
// test matches the one in GetInputData, so zero pressure reads the internal chain.
int KtDaConicalShellCalc::PutResults(Head* head, Cylinder* /*cylinder*/, General* /*general*/) {
    KtDaConicalShellSet& set = Set();
    const bool internal = KtFunc::Ge(set.DesignPressure, 0);
    const size_t n = std::min<size_t>(set.Segments.size(), kMaxSegments);
    for (size_t i = 0; i < n; ++i) {
        const KtDaConicalShell& k = set.Segments[i];
        head->ConeSegmentCalculatedThickness[i] =
            internal ? k.Thickness.CalculatedThickness : k.ExternalThickness.CalculatedThickness;
    }
    return static_cast<int>(set.Segments.size()) - 1;
}
