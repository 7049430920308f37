// The flat cover: reading the records, the calculation pressures, the run and the write-back.
#include "ktdaflathead.h"
#include <cmath>
#include "cylinder.h"
#include "flange.h"
#include "gbktext.h"
#include "general.h"
#include "generalmaterial.h"
#include "head.h"
#include "ktfunc.h"
#include "recordenums.h"

const char KtDaFlatHead::ChartA[] = "../data/KtDaFig7-1a.txt";
const char KtDaFlatHead::ChartB[] = "../data/KtDaFig7-1b.txt";

KtDaFlatHead::KtDaFlatHead() { Material.PartLabel = "平盖"; }
KtDaFlatHead::~KtDaFlatHead() = default;

// Runs after the input check and before the cylinder and thickness steps. The flange needs both
// pressures: its gasket and bolt loads work with the calculation pressure, its bolt areas with the
// design pressure.
void KtDaFlatHead::CalculatePressures() {
    CalculationPressure = CalculateCalculationPressure();
    if (Bolted()) {
        CoverFlange.CalculationPressure = CalculationPressure;
        CoverFlange.DesignPressure = DesignPressure;
    }
    if (Welded()) AttachedCylinder.CalculationPressure = AttachedCylinder.CalculateCalculationPressure();
}

// Order matters here: the cylinder comes before the cover because the welded covers' coefficient
// takes the cylinder thickness, and the listing and sheets come after the test pressure they
// print. A rejected input returns 1 before any of this.
int KtDaFlatHead::Calculate() {
    if (CheckInputData() == 1) return 1;
    CalculatePressures();
    if (Welded()) {
        // Saved first, since the cylinder's Calculate overwrites the nominal thickness with the
        // one rounded from its own δ.
        const float given = AttachedCylinder.Thickness.NominalThickness;
        AttachedCylinder.Calculate();
        KeepGivenCylinderThickness(given);
    }
    // A nominal thickness of zero asks for a design; anything else is the thickness to be checked.
    if (KtFunc::Eq(Thickness.NominalThickness, 0)) {
        Design();
    } else {
        Check();
    }
    if (CoverType == 14) CheckCentralRing();
    if (ChannelRule()) CheckChannelCover();
    // Zero means that no test pressure was entered. The flag records that the value was worked
    // out, because afterwards the number alone no longer shows it and TestPressureRow has to tell
    // the two cases apart.
    if (KtFunc::Eq(TestPressure, 0)) {
        TestPressure = CalculateTestPressure();
        TestPressureComputed = true;
    }
    ShowResultOnScreen();
    GenerateDataSheet();
    GenerateEnglishDataSheet();
    // a reference design that failed ends the run once the cover is listed
    Reference.Rethrow();
    if (Welded()) AttachedCylinder.Cylinder.ReferenceThicknessDesign.Rethrow();
    return 0;
}

// Example: given 16 mm while the formula rounds to 10 mm, δn goes back from 10 to 16 and δe is
// recalculated for 16. The calculated thickness δ is left as the cylinder's formula gave it.
void KtDaFlatHead::KeepGivenCylinderThickness(float given) {
    // the adapter left the thickness that δs rounds to; the coefficient and the listing take
    // the cylinder the cover is welded to, as the engineer gave it (a design of it: the rounded)
    if (KtFunc::Eq(given, 0)) return;
    KtDaThickness& t = AttachedCylinder.Thickness;
    t.NominalThickness = given;
    t.EffectiveThickness = t.CalculateEffectiveThickness(AttachedCylinder.Material, AttachedCylinder.InnerDiameter);
}

KtDaFlatHeadCalc::KtDaFlatHeadCalc() = default;
KtDaFlatHeadCalc::~KtDaFlatHeadCalc() = default;

// The write-back also runs after a rejection and then returns the nominal thickness and Dc as
// loaded. An exception from the cover's Calculate leaves before the write-back, so the head record
// keeps its old values.
void KtDaFlatHeadCalc::Calculate(Head* head, Flange* flange, Cylinder* cylinder, General* general) {
    GetInputData(head, flange, cylinder, general);
    InputRejected = FlatHead.Calculate() != 0;
    PutResults(head, flange, cylinder, general);
}

// Dereferences the four pointers without a test, so each must point to a record, even for cover
// types that use no flange or cylinder.
void KtDaFlatHeadCalc::GetInputData(Head* head, Flange* flange, Cylinder* cylinder, General* general) {
    KtDaFlatHead& f = FlatHead;
    const Head& h = *head;
    const Flange& fl = *flange;
    const Cylinder& c = *cylinder;
    const General& g = *general;

    f.DesignPressure = g.DesignPressure;
    // A starting value; CalculatePressures replaces it once the input has passed.
    f.CalculationPressure = g.DesignPressure;
    f.DesignTemperature = g.DesignTemperature;
    f.InnerDiameter = g.InnerDiameter;

    f.LiquidPressure = h.LiquidHeadPressure;
    f.Thickness.NominalThickness = h.NominalThickness;
    f.Thickness.C2 = h.CorrosionAllowance;
    f.TestKind = h.TestKind;
    f.TestPressure = h.TestPressure;
    f.PartName = gbk::GetField(h.Name);
    KtDaMaterial& m = f.Material;
    m.Kind = h.MaterialType;
    m.MillUndertoleranceGiven = h.NegativeToleranceGiven == 1;
    // C1 is taken from the record only when the flag is exactly 1; otherwise it is left to the
    // lookup by material and thickness.
    if (m.MillUndertoleranceGiven) f.Thickness.C1 = h.NegativeTolerance;
    m.Name = gbk::GetField(h.MaterialName);
    m.AllowableStress = h.AllowableStressT;
    m.AllowableStress20 = h.AllowableStress20;
    m.YieldStrength = h.YieldStrengthT;
    m.YieldStrength20 = h.YieldStrength20;
    m.ElasticModulus = h.ElasticModulusT;
    // 1 picks the GB/T 4732.2 tables, 2 the GB/T 150.2 ones; another value is listed as an input error
    const int standard = GeneralMaterial::StandardOfRecord(h.MaterialStandard);
    m.Standard = standard;

    f.CoverType = h.FlatCoverType;
    f.CalculationDiameter = h.FlatCoverDc;
    f.SlopeOk = h.FlatCoverSlopeOk != 0;
    f.KnuckleLength = h.FlatCoverKnuckleLength;
    f.RingOuterDiameter = h.RibRingOuterDiameter;
    f.RibCount = h.RibCount;
    f.RibThickness = h.RibThickness;
    f.RibHeight = h.RibHeight;
    f.RibMaterialName = gbk::GetField(h.RibMaterialName);
    f.RibAllowableStress = h.RibAllowableStressT;
    f.CentralRingThickness = h.CentralRingThickness;
    f.CentralRingHeight = h.CentralRingHeight;

    KtDaCylinder& cy = f.AttachedCylinder;
    // The embedded cylinder is calculated for internal pressure, so it gets the magnitude: a cover
    // at -0.1 MPa gives the cylinder 0.1 MPa.
    cy.DesignPressure = std::fabs(g.DesignPressure);
    cy.InnerDiameter = g.InnerDiameter;
    cy.Thickness.NominalThickness = c.NominalThickness;
    cy.Thickness.C2 = c.CorrosionAllowance;
    cy.Material.Kind = c.MaterialType;
    cy.Material.MillUndertoleranceGiven = c.NegativeToleranceGiven == 1;
    if (cy.Material.MillUndertoleranceGiven) cy.Thickness.C1 = c.NegativeTolerance;
    cy.Material.Name = gbk::GetField(c.MaterialName);
    cy.Material.AllowableStress = c.AllowableStressT;
    cy.DesignTemperature = g.DesignTemperature;
    // The head record's standard serves both parts; none is read from the cylinder record.
    cy.Material.Standard = standard;
    cy.Material.PartLabel = "筒体";

    KtDaGasket& gk = f.CoverFlange.FlangeGasket;
    gk.FacingForm = fl.FacingForm;
    // Facing forms 1 and 2 fix the seat shape at 1 and form 3 fixes it at 2, whatever was entered.
    // Other forms take the entered shape, so form 4 with shape 5 gives 5, and the input check
    // tests its range.
    gk.SeatShape = fl.FacingForm == 1 || fl.FacingForm == 2 ? 1 : fl.FacingForm == 3 ? 2 : fl.GasketSeatShape;
    gk.ContactWidth = fl.GasketContactWidth;
    gk.InnerDiameter = fl.GasketInnerDiameter;
    gk.OuterDiameter = fl.GasketOuterDiameter;
    gk.GasketThickness = fl.GasketThickness;
    gk.MaterialName = gbk::GetField(fl.GasketMaterial);
    // Derived from the name, so it must follow the line that sets MaterialName.
    gk.GasketKind = KtDaGasket::KindOfMaterial(gk.MaterialName);
    gk.FactorM = fl.GasketFactorM;
    gk.SeatingStress = fl.GasketSeatingStress;

    KtDaBolt& b = f.CoverFlange.FlangeBolt;
    b.CircleDiameter = fl.BoltCircleDiameter;
    b.SizeText = gbk::GetField(fl.BoltSize);
    b.NominalDiameter = KtDaBolt::ParseNominalDiameter(b.SizeText);
    b.RootDiameter = fl.BoltRootDiameter;
    b.BoltCount = fl.BoltCount;
    b.DesignTemperature = fl.BoltDesignTemperature;
    b.BoltMaterial.Name = gbk::GetField(fl.BoltMaterialName);
    b.BoltMaterial.AllowableStress = fl.BoltAllowableStressDesign;
    b.BoltMaterial.AllowableStress20 = fl.BoltAllowableStressRoom;

    f.CoverFlange.BendingMoment = fl.BendingMoment;
    f.CoverFlange.AxialForce = fl.AxialForce;
    f.HasPassPartition = fl.PassPartitionPresent != 0;
    f.IsChannelCover = h.Property == HeadProperty::ExchangerChannel;
    f.GrooveDepth = fl.PartitionGrooveDepth;
    gk.PartitionThickness = fl.PartitionThickness;
    gk.PartitionArea = fl.PartitionContactArea;

    // Types 7, 8 and 11 to 14 calculate with the inner diameter and overwrite the entered Dc.
    // Types 3 to 6, 9 and 10 keep the entered one, which is why the input check demands a positive
    // Dc for exactly those.
    switch (f.CoverType) {
        case 7: case 8: case 11: case 12: case 13: case 14:
            f.CalculationDiameter = g.InnerDiameter;
            break;
        default:
            break;  // the given Dc; bolted covers take DG when their coefficient is calculated
    }

    if (f.CoverType == 9) {
        // the straight section's own C1: the entered one when given, else looked up for δf
        f.StraightThickness = h.FlatCoverStraightThickness;
        // A separate thickness object keeps the lookup for δf apart from the cover's own C1, which
        // belongs to a different plate thickness.
        KtDaThickness straight;
        straight.C1 = f.Thickness.C1;
        straight.C2 = h.CorrosionAllowance;
        const float c1 = straight.QueryMillUndertolerance(m, f.StraightThickness, 0);
        // With δf = 20, C2 = 2 and C1 = 0.3 this gives 17.7 mm. A result of zero or less is
        // rejected by the input check.
        f.StraightEffectiveThickness = f.StraightThickness - h.CorrosionAllowance - c1;
    }
}

// Writes to the head record alone. Dc is returned because it may differ from the entered value,
// for instance where the inner diameter replaced it.
void KtDaFlatHeadCalc::PutResults(Head* head, Flange*, Cylinder*, General*) {
    head->NominalThickness = FlatHead.Thickness.NominalThickness;
    head->CalculatedThickness = FlatHead.Thickness.CalculatedThickness;
    head->FlatCoverDc = FlatHead.CalculationDiameter;
}
