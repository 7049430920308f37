// The cylinder adapter between the KtDa shells and the shell library's GeneralCylinder.
#include "ktdacylinder.h"
#include "gbktext.h"
#include "ktfunc.h"

KtDaCylinder::KtDaCylinder() : Length(0), ReinforcementLength(0) {}

KtDaCylinder::~KtDaCylinder() = default;

// Loads the wrapped cylinder's inputs from this object's own fields, so a value set directly on
// one of these Cylinder fields is overwritten at the next calculation.
void KtDaCylinder::TransferData() {
    GeneralCylinder& c = Cylinder;
    c.DesignPressure = DesignPressure;
    c.CalculationPressure = CalculationPressure;
    c.LiquidPressure = LiquidPressure;
    c.DesignTemperature = DesignTemperature;
    c.InnerDiameter = InnerDiameter;
    c.TestPressure = TestPressure;
    c.TestKind = TestKind;
    c.Length = Length;
    c.Thickness.NominalThickness = Thickness.NominalThickness;
    c.Thickness.C2 = Thickness.C2;
    c.Thickness.C1Given = Material.MillUndertoleranceGiven;
    c.Thickness.C1 = Thickness.C1;
    c.Material.Kind = Material.Kind;
    gbk::SetField(c.Material.Name, Material.Name);
    c.Material.Standard = Material.Standard;
    c.Material.AllowableStress = Material.AllowableStress;
    c.Material.AllowableStress20 = Material.AllowableStress20;
    c.Material.YieldStrength20 = Material.YieldStrength20;
    // Reset on every transfer, so this path runs without extra loads.
    c.HasExtraLoad = false;
    // the reference design of a check from the same tolerances, with nothing kept of a former run
    c.ReferenceThickness = c.Thickness;
    c.ReferenceLengthDesign = ReferenceDesign();
    c.ReferenceThicknessDesign = ReferenceDesign();
    // The nominal thickness selects the mode: 0 gives mode 0, while 12 gives mode 1.
    c.CalculationMode = KtFunc::Eq(Thickness.NominalThickness, 0) ? 0 : 1;
}

// Only the calculated thickness comes back from Cylinder; the nominal and effective values are
// worked out again here from this object's material and diameter.
void KtDaCylinder::ReceiveData() {
    Thickness.CalculatedThickness = Cylinder.Thickness.CalculatedThickness;
    // Replaces the input that TransferData() reads for the mode, so after a non-zero result the
    // next Calculate() runs in mode 1 unless the thickness is set to 0 again.
    Thickness.NominalThickness = Thickness.CalculateNominalThickness(Material, InnerDiameter);
    Thickness.EffectiveThickness = Thickness.CalculateEffectiveThickness(Material, InnerDiameter);
}

void KtDaCylinder::Calculate() {
    TransferData();
    Cylinder.InternalPressureCal();
    ReceiveData();
}
