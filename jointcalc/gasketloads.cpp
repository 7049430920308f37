// Gasket and bolt loads: seating widths, gasket load diameter and loads, bolt loads and areas.
#include <algorithm>
#include <cmath>
#include <string>
#include "flangesteps.h"
#include "gasketfile.h"
#include "numtext.h"

// Turns gasket geometry, factors and pressure into loads, then into the bolt areas and the load
// the bolts must carry. Everything passes through the shared work record: CalculateGasket must run
// first, because CalculateBoltLoads reads the gasket load diameter, seating load and operating
// force it leaves there. The seating shape gives a basic width, which fixes the effective width
// and load diameter on which the later forces rest.
double GasketBasicWidth(int seatShape, int column, double N, double w, double T) {
    const bool columnI = column == 1;
    switch (seatShape) {
    case 1: return N / 2;
    case 2: {
        const double a = (w + T) / 2, b = (w + N) / 4;
        return b < a ? b : a;  // the first when they are equal
    }
    case 3: return columnI ? (w + N) / 4 : (w + 3 * N) / 8;
    case 4: return columnI ? N / 4 : 3 * N / 8;
    case 5: return columnI ? 3 * N / 8 : 7 * N / 16;
    case 6: return columnI ? N / 4 : 3 * N / 8;
    default: return w / 8;
    }
}

int CalculateGasket(output& w) {
    const std::vector<gasketfile::GasketEntry> list = gasketfile::ReadGasketFile();
    // A material missing from the list keeps the column already in the record. Any column other
    // than 1 is then treated as the second one by the width formulas.
    if (const gasketfile::GasketEntry* e = gasketfile::FindGasketEntry(list, w.GasketMaterial))
        w.GasketColumn = numtext::ParseLeadingInt(e->column.c_str());
    const double b0 = GasketBasicWidth(w.SeatShape, w.GasketColumn, w.GasketWidthN, w.GasketContactWidth,
                                       w.GasketThickness);
    w.GasketBasicWidth = b0;
    // One flag switches both width and diameter, so they stay consistent. N = 20 in shape 1 gives
    // b0 = 10, b = 2.53·√10 = 8.0006 and, with outer diameter 1055, DG = 1038.999.
    const bool wide = b0 > 6.4;
    w.GasketEffectiveWidth = wide ? 2.53 * std::sqrt(b0) : b0;
    const double b = w.GasketEffectiveWidth;
    if (w.Form == 1)
        w.GasketLoadDiameter = (w.InnerDiameter + w.LipDiameter) / 2;
    else
        w.GasketLoadDiameter = wide ? w.GasketOuterDiameter - 2 * b : (w.GasketInnerDiameter + w.GasketOuterDiameter) / 2;
    const double DG = w.GasketLoadDiameter;
    w.GasketLoadArea = 2 * Pi * DG * b;
    w.GasketSeatingLoad = Pi * DG * b * w.GasketSeatingStress;
    w.GasketOperatingForce = 2 * Pi * b * DG * w.GasketFactorM * w.CalcPressure;
    if (w.Property == 2) {  // the pass-partition plate of a channel flange
        w.GasketSeatingLoad += w.GasketSeatingStress * w.PartitionContactArea / 2;
        w.GasketOperatingForce += w.GasketFactorM * w.CalcPressure * w.PartitionContactArea;
    }
    return 0;
}

// Takes the first bound not below d, so 24 gives 56 and 25 already gives 62; above 48 the result
// is 116.
double MinBoltSpacingFor(int d) {
    static const int bound[] = {12, 16, 20, 22, 24, 27, 30, 36, 42, 48};
    static const double spacing[] = {32, 38, 46, 52, 56, 62, 70, 80, 90, 102};
    for (std::size_t i = 0; i < sizeof(bound) / sizeof(bound[0]); ++i)
        if (d <= bound[i]) return spacing[i];
    return 116;
}

int CalculateBoltLoads(output& w) {
    if (w.Form == 6 || w.Form == 7) {
        w.MomentArmLA = 0;
    } else {
        w.MomentArmLE = (w.OuterDiameter - w.BoltCircleDiameter) / 2;
        w.MomentArmLA = (w.BoltCircleDiameter - w.InnerDiameter) / 2 - w.NeckLargeEndThickness;
    }
    const double d = w.BoltNominalDiameter;
    w.MaxBoltSpacing = 2 * d + 6 * w.Thickness / (w.GasketFactorM + 0.5);
    w.BoltSpacing = Pi * w.BoltCircleDiameter / w.BoltCount;
    const double DG = w.GasketLoadDiameter;
    w.PressureEndForce = QuarterPi * DG * DG * w.CalcPressure;
    w.OperatingBoltLoad = w.PressureEndForce + w.GasketOperatingForce + w.AxialForce + 4 * w.BendingMoment / DG;
    w.SeatingBoltArea = w.GasketSeatingLoad / w.BoltAllowableStressRoom;
    w.OperatingBoltArea = w.OperatingBoltLoad / w.BoltAllowableStressDesign;
    // The sign comes from DesignPressure; when it is negative, the operating area is still stored
    // but does not govern.
    if (w.DesignPressure >= 0)
        w.BoltAreaRequired = w.OperatingBoltArea > w.SeatingBoltArea ? w.OperatingBoltArea : w.SeatingBoltArea;
    else
        w.BoltAreaRequired = w.SeatingBoltArea;
    w.BoltAreaActual = w.BoltCount * QuarterPi * w.BoltRootDiameter * w.BoltRootDiameter;
    // Uses the mean of required and actual area: (8657.37 + 12176.21)/2 · 196 = 2041691.5 N.
    w.SeatingBoltLoad = (w.BoltAreaRequired + w.BoltAreaActual) / 2 * w.BoltAllowableStressRoom;
    w.MinBoltSpacing = MinBoltSpacingFor(w.BoltNominalDiameter);
    return 0;
}
