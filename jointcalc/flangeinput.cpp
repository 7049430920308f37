// The work record, the transfer of the records into it and the write-back of the results.
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>
#include "cylinder.h"
#include "flange.h"
#include "flangesteps.h"
#include "gbktext.h"
#include "general.h"

// A member with its own copy logic, such as a std::string, would be destroyed by the memset in
// initialize; this stops the build instead.
static_assert(std::is_trivially_copyable_v<output>, "the work record is cleared bytewise");

output::output() { initialize(); }

// The zeros are relied on later: stresses and limits that a form does not use stay 0 and pass, and
// the failure flags are only ever set to 1, so a reused record has to be cleared first.
int output::initialize() {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    return 0;
}

// Takes the first run of digits: "M20" gives 20 and "M24x2" gives 24. Text without digits, or a
// number beyond INT_MAX, gives 0. Stopping at INT_MAX also keeps the long long from overflowing.
int BoltNominalDiameterOf(const char* sizeText) {
    const char* p = sizeText;
    while (*p && (*p < '0' || *p > '9')) ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) return 0;
    }
    return static_cast<int>(value);
}

void GetFlangeInputData(const Flange& f, const General& g, const Cylinder& c, output& w) {
    w.DesignPressure = g.DesignPressure;
    // A clamping flange takes the higher of the two pressures. This has to precede CalcPressure,
    // which is derived from the result.
    if (f.IsClampingFlange && f.PairedDesignPressure > w.DesignPressure) w.DesignPressure = f.PairedDesignPressure;
    w.ShellInnerDiameter = g.InnerDiameter;
    w.HydrostaticPressure = f.HydrostaticPressure;
    // the liquid column is not added under external pressure
    w.CalcPressure = w.DesignPressure >= 0 ? w.DesignPressure + w.HydrostaticPressure : -w.DesignPressure;
    w.DesignTemperature = g.DesignTemperature;
    // Only the size of the bending moment counts, so its direction is dropped.
    w.BendingMoment = std::fabs(double(f.BendingMoment));
    w.AxialForce = f.AxialForce;
    w.StiffnessCheck = f.SkipStiffnessCheck ? 0 : 1;

    w.ShellNominalThickness = c.NominalThickness;
    w.ShellCorrosionAllowance = c.CorrosionAllowance;
    w.ShellThicknessTolerance = c.NegativeTolerance;
    w.ShellMaterialType = c.MaterialType;
    gbk::CopyField(w.ShellMaterialName, c.MaterialName);
    // the pair the flange form shows and lets the engineer edit, when it holds both values;
    // otherwise the cylinder's own pair
    const bool flangePair = c.FlangeAllowableStressT > 0 && c.FlangeAllowableStress20 > 0;
    w.ShellAllowableStressDesign = flangePair ? c.FlangeAllowableStressT : c.AllowableStressT;
    w.ShellAllowableStressRoom = flangePair ? c.FlangeAllowableStress20 : c.AllowableStress20;

    w.Property = f.Property;
    w.Form = f.Form;
    // Provisional: the switch at the end overrides the entered method, except for form 3 within
    // its limits and for unknown forms.
    w.CalcKind = f.OptionalFlangeMethod;
    const bool reverse = w.Form == 6 || w.Form == 7;
    w.NeckSmallEndThickness = f.NeckSmallEndThickness;
    // Must be settled before the outer diameter below uses it. A 12 mm shell with 2 mm corrosion
    // allowance and 1000 mm inner diameter gives a neck of 10, Di = 1004 and Do = 1024.
    if (reverse && w.NeckSmallEndThickness == 0)
        w.NeckSmallEndThickness = w.ShellNominalThickness - w.ShellCorrosionAllowance;
    w.NeckLargeEndThickness = f.NeckLargeEndThickness;
    w.LipThickness = f.LipThickness;
    w.LipDiameter = f.LipDiameter;
    w.ShearHeight = w.Form == 1 ? double(f.LipThickness) : double(f.ShearHeight);
    w.WeldHeight = f.WeldHeight;
    // For form 3 the weld takes the place of the neck, so the hub factors and the torsion constant
    // are computed from the weld height.
    w.NeckHeight = w.Form == 3 ? double(f.WeldHeight) : double(f.NeckHeight);

    if (reverse) {
        // a reverse flange sits on the cylinder: its diameters come from the shell
        w.InnerDiameter = w.ShellInnerDiameter + 2 * w.ShellCorrosionAllowance;
        w.OuterDiameter = w.InnerDiameter + 2 * w.NeckSmallEndThickness;
        w.ReverseInnerDiameter = f.ReverseInnerDiameter;
    } else {
        w.InnerDiameter = f.InnerDiameter;
        w.OuterDiameter = f.OuterDiameter;
        w.ReverseInnerDiameter = 0;
    }

    w.Thickness = f.EffectiveThickness;
    // No entered thickness means one is to be found. In check mode TrialThickness is left for the
    // first trial to fill from Thickness.
    if (w.Thickness == 0) {
        w.FlangeCalcMode = DesignMode;
        w.TrialThickness = 9.0;  // the first trial is 10 mm
    } else {
        w.FlangeCalcMode = CheckMode;
    }

    gbk::CopyField(w.PartName, f.Name);
    gbk::CopyField(w.MaterialName, f.MaterialName);
    w.MaterialType = f.MaterialType;
    w.AllowableStressDesign = f.AllowableStressDesign;
    // Starting value for the search; it stays in force as long as the material lookup finds
    // nothing.
    w.AllowableStressTrial = f.AllowableStressDesign;
    w.AllowableStressRoom = f.AllowableStressRoom;
    w.ElasticModulusRoom = f.ElasticModulusRoom;
    w.ElasticModulusDesign = f.ElasticModulusDesign;

    w.BoltDesignTemperature = f.BoltDesignTemperature;
    gbk::CopyField(w.BoltMaterialName, f.BoltMaterialName);
    w.BoltAllowableStressDesign = f.BoltAllowableStressDesign;
    w.BoltAllowableStressRoom = f.BoltAllowableStressRoom;
    w.BoltCircleDiameter = f.BoltCircleDiameter;
    w.BoltCount = f.BoltCount;
    gbk::CopyField(w.BoltSizeText, f.BoltSize);
    w.BoltNominalDiameter = BoltNominalDiameterOf(w.BoltSizeText);
    // Rounding the product to float removes the noise of the stored value: 17.294f times 1000
    // becomes 17294, and the last step gives 17.294 in double instead of the widened float.
    const float rootScaled = f.BoltRootDiameter * 1000.0f;
    w.BoltRootDiameter = rootScaled * 0.001;

    gbk::CopyField(w.GasketMaterial, f.GasketMaterial);
    w.GasketFactorM = f.GasketFactorM;
    w.GasketSeatingStress = f.GasketSeatingStress;
    w.GasketModulus = f.GasketModulus;
    w.FacingForm = f.FacingForm;
    w.GasketInnerDiameter = f.GasketInnerDiameter;
    w.GasketOuterDiameter = f.GasketOuterDiameter;
    w.GasketContactWidth = f.GasketContactWidth;
    w.GasketThickness = f.GasketThickness;
    w.GasketWidthN = (w.GasketOuterDiameter - w.GasketInnerDiameter) / 2;
    w.GasketColumn = 2;
    w.SeatShape = w.FacingForm == 1 || w.FacingForm == 2 ? 1 : w.FacingForm == 3 ? 2 : f.GasketSeatShape;

    w.PassPartitionPresent = f.PassPartitionPresent;
    // When the condition is not met, both partition fields keep the zeros of a cleared record.
    if (w.PassPartitionPresent == 1 && w.Property == 2) {
        w.PartitionContactArea = f.PartitionContactArea;
        w.PartitionThickness = f.PartitionThickness;
    }

    switch (w.Form) {
    case 1:
    case 2:
        // A neck height of zero would make C zero in HubFactors, so such a flange is calculated as
        // loose.
        w.CalcKind = w.NeckHeight != 0 ? 1 : 2;
        break;
    case 3:
        // Exceeding any one limit forces the integral method: a 12 mm neck on a 4000 mm bore has a
        // ratio of 333, above 300. Otherwise the entered method stands.
        if (w.NeckSmallEndThickness > 15 || w.InnerDiameter / w.NeckSmallEndThickness > 300 ||
            w.CalcPressure > 2 || w.DesignTemperature > 370)
            w.CalcKind = 1;
        break;
    case 4:
    case 5:
    case 6:
        w.CalcKind = 1;
        break;
    case 7:
        w.CalcKind = 2;
        break;
    default:
        break;
    }
}

// Moments come from the reported group, because after a failed check the working fields belong to
// a later trial. The arms and FactorY do not depend on the thickness, so the working values serve.
// The thickness itself is written back by SearchThickness.
void StoreFlangeResults(Flange& f, const output& w) {
    f.BoltAreaActual = static_cast<float>(w.BoltAreaActual);
    f.GasketLoadArea = static_cast<float>(w.GasketLoadArea);
    f.GasketEffectiveWidth = static_cast<float>(w.GasketEffectiveWidth);
    f.GasketLoadDiameter = static_cast<float>(w.GasketLoadDiameter);
    f.MomentArmLD = static_cast<float>(w.MomentArmLD);
    f.MomentArmLT = static_cast<float>(w.MomentArmLT);
    f.MomentArmLG = static_cast<float>(w.MomentArmLG);
    f.BoltAreaRequired = static_cast<float>(w.BoltAreaRequired);
    f.OperatingMoment = static_cast<float>(w.ReportedOperatingMoment);
    f.DesignMoment = static_cast<float>(w.ReportedDesignMoment);
    f.FactorY = static_cast<float>(w.FactorY);
}
