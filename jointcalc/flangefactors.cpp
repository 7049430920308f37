// The flange method for one trial thickness: moment arms, flange moments, ring and hub factors,
// the external-moment share, the stresses, the allowable hub stress and the stiffness index.
#include <algorithm>
#include <cmath>
#include "flangesteps.h"

// Works in stages: polynomials in A and 1/C up to C15, a three-by-three linear system solved for
// three right-hand sides, a second elimination giving C36 and C37, then the combinations E1 to E6.
// C must be nonzero because it divides from C4 on. With A = 1 and C = 2.73 both closing fourth
// roots are 1, so Fden is 8 / 2.73 = 2.93 and Vden is 8.
HubFactorSet HubFactors(double A, double C) {
    const double A2 = A * A, A3 = A2 * A;
    const double C1 = 1.0 / 3 + A / 12;
    const double C2 = 5.0 / 42 + 17 * A / 336;
    const double C3 = 1.0 / 210 + A / 360;
    const double C4 = 11.0 / 360 + 59 * A / 5040 + (1 + 3 * A) / C;
    const double C5 = 1.0 / 90 + 5 * A / 1008 - std::pow(1 + A, 3) / C;
    const double C6 = 1.0 / 120 + 17 * A / 5040 + 1 / C;
    const double C7 = 215.0 / 2772 + 51 * A / 1232 + (60.0 / 7 + 225 * A / 14 + 75 * A2 / 7 + 5 * A3 / 2) / C;
    const double C8 = 31.0 / 6930 + 128 * A / 45045 + (6.0 / 7 + 15 * A / 7 + 12 * A2 / 7 + 5 * A3 / 11) / C;
    const double C9 = 533.0 / 30240 + 653 * A / 73920 + (1.0 / 2 + 33 * A / 14 + 39 * A2 / 28 + 25 * A3 / 84) / C;
    const double C10 = 29.0 / 3780 + 3 * A / 704 - (1.0 / 2 + 33 * A / 14 + 81 * A2 / 28 + 13 * A3 / 12) / C;
    const double C11 = 31.0 / 6048 + 1763 * A / 665280 + (1.0 / 2 + 6 * A / 7 + 15 * A2 / 28 + 5 * A3 / 42) / C;
    const double C12 = 1.0 / 2925 + 71 * A / 300300 + (8.0 / 35 + 18 * A / 35 + 156 * A2 / 385 + 6 * A3 / 55) / C;
    const double C13 = 761.0 / 831600 + 937 * A / 1663200 + (1.0 / 35 + 6 * A / 35 + 11 * A2 / 70 + 3 * A3 / 70) / C;
    const double C14 = 197.0 / 415800 + 103 * A / 332640 - (1.0 / 35 + 6 * A / 35 + 17 * A2 / 70 + A3 / 10) / C;
    const double C15 = 233.0 / 831600 + 97 * A / 554400 + (1.0 / 35 + 3 * A / 35 + A2 / 14 + 2 * A3 / 105) / C;
    // Determinant of the symmetric matrix with rows (C1, C2, C3), (C2, C7, C8) and (C3, C8, C12).
    // C17 to C25 divide by it, so it comes first and must not vanish.
    const double C16 = C1 * C7 * C12 + C2 * C8 * C3 + C3 * C8 * C2 - (C3 * C3 * C7 + C8 * C8 * C1 + C2 * C2 * C12);
    // Cramer's rule: C17, C20 and C23 solve the system for the right-hand side (C4, C9, C13), C18,
    // C21 and C24 for (C5, C10, C14), and C19, C22 and C25 for (C6, C11, C15).
    const double C17 = (C4 * C7 * C12 + C2 * C8 * C13 + C3 * C8 * C9 - (C13 * C7 * C3 + C8 * C8 * C4 + C12 * C2 * C9)) / C16;
    const double C18 = (C5 * C7 * C12 + C2 * C8 * C14 + C3 * C8 * C10 - (C14 * C7 * C3 + C8 * C8 * C5 + C12 * C2 * C10)) / C16;
    const double C19 = (C6 * C7 * C12 + C2 * C8 * C15 + C3 * C8 * C11 - (C15 * C7 * C3 + C8 * C8 * C6 + C12 * C2 * C11)) / C16;
    const double C20 = (C1 * C9 * C12 + C4 * C8 * C3 + C3 * C13 * C2 - (C3 * C3 * C9 + C13 * C8 * C1 + C12 * C4 * C2)) / C16;
    const double C21 = (C1 * C10 * C12 + C5 * C8 * C3 + C3 * C14 * C2 - (C3 * C3 * C10 + C14 * C8 * C1 + C12 * C5 * C2)) / C16;
    const double C22 = (C1 * C11 * C12 + C6 * C8 * C3 + C3 * C15 * C2 - (C3 * C3 * C11 + C15 * C8 * C1 + C12 * C6 * C2)) / C16;
    const double C23 = (C1 * C7 * C13 + C2 * C9 * C3 + C4 * C8 * C2 - (C3 * C7 * C4 + C8 * C9 * C1 + C2 * C2 * C13)) / C16;
    const double C24 = (C1 * C7 * C14 + C2 * C10 * C3 + C5 * C8 * C2 - (C3 * C7 * C5 + C8 * C10 * C1 + C2 * C2 * C14)) / C16;
    const double C25 = (C1 * C7 * C15 + C2 * C11 * C3 + C6 * C8 * C2 - (C3 * C7 * C6 + C8 * C11 * C1 + C2 * C2 * C15)) / C16;
    // The roots of C/4 carry their minus sign inside the constants, so the signs in the formulas
    // below have to be read with that in mind. C26 is needed by C27 and C28, hence the order out
    // of sequence.
    const double C26 = -std::pow(C / 4, 0.25);
    const double C29 = -std::pow(C / 4, 0.5);
    const double C30 = -std::pow(C / 4, 0.75);
    const double C27 = C20 - C17 - 5.0 / 12 + C17 * C26;
    const double C28 = C22 - C19 - 1.0 / 12 + C19 * C26;
    const double C31 = 3 * A / 2 - C17 * C30;
    const double C32 = 1.0 / 2 - C19 * C30;
    // Shared denominator of C36 and C37, which are the two remaining unknowns of the hub system.
    const double C33 = C26 * C32 / 2 + C28 * C31 * C29 - (C30 * C28 / 2 + C32 * C27 * C29);
    const double C34 = 1.0 / 12 + C18 - C21 - C18 * C26;
    const double C35 = C18 * C30;
    const double C36 = (C28 * C35 * C29 - C32 * C34 * C29) / C33;
    const double C37 = (C26 * C35 / 2 + C34 * C31 * C29 - (C30 * C34 / 2 + C35 * C27 * C29)) / C33;
    // C36 weights the first solution, C37 the third, and the second enters with weight one; E1, E2
    // and E3 are the three unknowns of that combined solution.
    const double E1 = C17 * C36 + C18 + C19 * C37;
    const double E2 = C20 * C36 + C21 + C22 * C37;
    const double E3 = C23 * C36 + C24 + C25 * C37;
    const double E4 = 1.0 / 4 + C37 / 12 + C36 / 4 - E3 / 5 - 3 * E2 / 2 - E1;
    const double E5 = E1 * (1.0 / 2 + A / 6) + E2 * (1.0 / 4 + 11 * A / 84) + E3 * (1.0 / 70 + A / 105);
    const double E6 = E5 - C36 * (7.0 / 120 + A / 36 + 3 * A / C) - 1.0 / 40 - A / 72 - C37 * (1.0 / 60 + A / 120 + 1 / C);
    const double cube = std::pow(1 + A, 3);
    // The caller passes C = 43.68·(h/h0)^4, and 43.68 / 2.73 = 16, so this fourth root is simply
    // 2·h/h0.
    const double Fden = cube / C * std::pow(C / 2.73, 0.25);
    const double Vden = cube * std::pow(2.73 / C, 0.25);
    HubFactorSet r;
    r.F = -E6 / Fden;
    r.V = E4 / Vden;
    r.f = C36 / (1 + A);
    // FL and VL are the expressions for F and V with C36 = C37 = 0, where E1, E2 and E3 shrink to
    // C18, C21 and C24. A change to E4, E5 or E6 therefore has to be repeated here.
    r.FL = -((1.0 / 2 + A / 6) * C18 + (1.0 / 4 + 11 * A / 84) * C21 + (1.0 / 70 + A / 105) * C24 - (1.0 / 40 + A / 72)) / Fden;
    r.VL = (1.0 / 4 - C24 / 5 - 3 * C21 / 2 - C18) / Vden;
    return r;
}

namespace {

// Torsion constant of a rectangle of thickness a and width c, and its half form.
double Jr(double a, double c) {
    // The width divides, so it must not be zero. For a = 10 and c = 40, q is 0.25, the bracket
    // comes to 0.2809 and the result to about 11234.
    const double q = a / c;
    return (1.0 / 3 - 0.21 * q * (1 - std::pow(q, 4) / 12)) * a * a * a * c;
}
double Jh(double a, double c) {
    // Exactly half of Jr(a, 2c): doubling the width halves q, which turns 0.21 into 0.105 and 12
    // into 12·16 = 192. Jh(10, 20) is thus about 5617.
    const double q = a / c;
    return (1.0 / 3 - 0.105 * q * (1 - std::pow(q, 4) / 192)) * a * a * a * c;
}

// The two-rectangle rule of the ring and hub section.
void TwoRectangles(output& w) {
    const double t = w.TrialThickness;
    // The thicker part runs through as a full rectangle and the thinner one is attached in the
    // half form, so the corner is counted once. With a ring width of 50 and a mean hub thickness
    // of 15, t = 40 gives a 40 by 50 ring plus the hub above it; t = 12 gives a hub 15 thick
    // running through the flange plus a 12 by 35 remainder of the ring.
    if (t >= w.MeanHubThickness) {
        w.TorsionConstant1 = Jr(t, w.RingWidth);
        w.TorsionConstant2 = Jh(w.MeanHubThickness, w.NeckHeight);
    } else {
        w.TorsionConstant1 = Jr(w.MeanHubThickness, w.HubHeightPlusThickness);
        w.TorsionConstant2 = Jh(t, w.RingWidthBeyondHub);
    }
    w.TorsionConstant = w.TorsionConstant1 + w.TorsionConstant2;
}

// The operating moment by the sign of the design pressure; the external bending moment enters
// by the flange's share R/(R + 0.3846·J).
double OperatingMomentByPressure(const output& w) {
    const double LD = w.MomentArmLD, LT = w.MomentArmLT, LG = w.MomentArmLG;
    const double FD = w.InsideEndForce, FT = w.EndForceDifference;
    // R and J must already belong to the current trial thickness, so each caller sets both before
    // asking for the moment. If J equals R, the flange takes 1 / 1.3846, or 72 %, of the bending
    // moment's contribution.
    if (w.DesignPressure >= 0) {
        const double R = w.BendingStiffnessTerm, J = w.TorsionConstant;
        // The bending moment acts as an equivalent axial force 4M/D, with D = Db - 2·LD. Where LD
        // is (Db - Di)/2, that D is just Di.
        return FD * LD + FT * LT + w.GasketOperatingForce * LG + w.AxialForce * LD +
               R / (R + 0.3846 * J) * 4 * w.BendingMoment * LD / (w.BoltCircleDiameter - 2 * LD);
    }
    // Here the arms are measured from the gasket circle instead of the bolt circle, and the gasket
    // force, axial force and bending moment do not enter.
    return (LD - LG) * FD + (LT - LG) * FT;
}

// Scaling the seating moment by the stress ratio lets one design moment be compared with the
// design stress: 30 kN·m with 120 MPa design and 150 MPa room stress counts as 24 kN·m. The room
// stress divides, so it must not be zero. CaptureReportedGroup replaces AllowableStressDesign, so
// trials after a capture scale with the captured value.
double DesignMomentOf(const output& w) {
    return std::max(w.SeatingMoment * w.AllowableStressDesign / w.AllowableStressRoom, w.OperatingMoment);
}

// F, V and f of an integral hub: the straight-hub values when δ0 = δ1, else those of the hub system.
void IntegralHubFactors(output& w, const HubFactorSet& hub) {
    // The comparison is exact, so the constants apply only when both ends hold the identical
    // value. HubStressFactor is left as computed, possibly below 1, because the callers do the
    // raising.
    const bool straight = w.NeckSmallEndThickness == w.NeckLargeEndThickness;
    w.FactorF = straight ? 0.90892 : hub.F;
    w.FactorV = straight ? 0.550103 : hub.V;
    w.HubStressFactor = straight ? 1 : hub.f;
}

}  // namespace

// Runs once per trial thickness and needs the gasket diameter, the bolt areas and PressureEndForce
// in the record. The order inside is binding: arms and forces, diameter ratio, ring widths, ring
// and hub factors, then stiffness term and torsion constant, and only then the operating and
// design moments.
int CalculateFlangeFactors(output& w, double GivenDesignMoment) {
    const int form = w.Form;
    const bool integral = w.CalcKind == 1;
    const double t = w.TrialThickness;
    const double Di = w.InnerDiameter, Do = w.OuterDiameter, Df = w.ReverseInnerDiameter, Db = w.BoltCircleDiameter;
    const double DG = w.GasketLoadDiameter, d0 = w.NeckSmallEndThickness, d1 = w.NeckLargeEndThickness;
    const double pc = w.CalcPressure;

    // 1. moment arms
    w.MomentArmLG = (Db - DG) / 2;
    const double LG = w.MomentArmLG;
    if (form == 1) {
        w.MomentArmLD = (Db - Di) / 2;
        w.MomentArmLT = (Db - DG) / 2;
    } else if (form == 2 || (form == 3 && !integral)) {
        w.MomentArmLD = (Db - Di) / 2;
        w.MomentArmLT = (w.MomentArmLD + LG) / 2;
    } else if (form == 3 || form == 4 || form == 5) {
        // MomentArmLA is read, not computed, in this function. With LA = 30, d1 = 20 and LG = 40,
        // LD is 40 and LT is (30 + 20 + 40) / 2 = 45.
        w.MomentArmLD = w.MomentArmLA + d1 / 2;
        w.MomentArmLT = (w.MomentArmLA + d1 + LG) / 2;
    } else if (form == 6) {
        w.MomentArmLD = (Do - Db - d1) / 2;
        w.MomentArmLT = (Db - (Di + DG) / 2) / 2;
    } else {
        w.MomentArmLD = (Di - Db) / 2;
        w.MomentArmLT = (Db - (Di + DG) / 2) / 2;
    }
    // 2.-4. moments for seating, end forces, diameter ratio
    w.SeatingMoment = (w.BoltAreaRequired + w.BoltAreaActual) / 2 * w.BoltAllowableStressRoom * LG;
    w.InsideEndForce = QuarterPi * Di * Di * pc;
    // Each form pairs the diameters that bound its own ring, so K should exceed 1; the ring
    // factors divide by K - 1. Form 7 gets no HubReferenceLength, as it is calculated without a
    // hub.
    if (form >= 1 && form <= 5) {
        w.EndForceDifference = w.PressureEndForce - w.InsideEndForce;
        w.DiameterRatioK = Do / Di;
        w.HubReferenceLength = std::sqrt(Di * d0);
    } else if (form == 6) {
        // Turns negative when the gasket circle is larger than Di, and the signed value is carried
        // into the moment sum below.
        w.EndForceDifference = QuarterPi * (Di * Di - DG * DG) * pc;
        w.DiameterRatioK = Do / Df;
        w.HubReferenceLength = std::sqrt(Do * d0);
    } else {
        w.EndForceDifference = QuarterPi * (Di * Di - DG * DG) * pc;
        w.DiameterRatioK = Di / Df;
    }
    // 5.-6. ring widths and the hub height of the torsion terms
    w.RingWidth = (Do - Di) / 2;
    w.MeanHubThickness = (d0 + d1) / 2;
    w.RingWidthBeyondHub = w.RingWidth - w.MeanHubThickness;
    // A straight neck has no taper length, so its height is limited. With d0 = 10, Di = 500 and a
    // neck height of 20, the candidates are 30, 20 and 39, giving 20; a neck height of 2 would be
    // raised to the floor of 3.5.
    if (d0 == d1)
        w.EffectiveHubHeight = std::max(std::min({3 * d0, w.NeckHeight, 0.78 * std::sqrt(Di * d0 / 2)}), 0.35 * d0);
    else
        w.EffectiveHubHeight = w.NeckHeight;
    w.HubHeightPlusThickness = w.EffectiveHubHeight + t;
    // 7. ring factors
    const double K = w.DiameterRatioK, K2 = K * K, lgK = std::log10(K);
    // For K = 1.5 the factors are Z = 2.6, Y = 4.96, U = 5.45 and T = 1.71. They depend on K
    // alone, so they do not change from trial to trial.
    w.FactorZ = (K2 + 1) / (K2 - 1);
    w.FactorY = (0.66845 + 5.7169 * K2 * lgK / (K2 - 1)) / (K - 1);
    w.FactorU = (K2 * (1 + 8.55246 * lgK) - 1) / (1.36136 * (K2 - 1) * (K - 1));
    w.FactorT = (K2 * (1 + 8.55246 * lgK) - 1) / ((1.0472 + 1.9448 * K2) * (K - 1));
    // 8. hub factors from the input hub height
    HubFactorSet hub{};
    // The set stays zero for a loose flange. An integral one needs a nonzero neck height, since a
    // zero height makes C zero. d0 = 10, d1 = 20 and h/h0 = 0.5 give A = 1 and C = 43.68 / 16 =
    // 2.73.
    if (integral) {
        const double h_h0 = w.NeckHeight / w.HubReferenceLength;
        hub = HubFactors(d1 / d0 - 1, 43.68 * std::pow(h_h0, 4));
    }

    // 11. per form
    const double h0 = w.HubReferenceLength;
    if ((form == 1 || form == 2 || form == 3) && !integral) {
        // A loose ring has no hub to stiffen it: both terms come from the ring alone and FactorL
        // is not computed.
        w.BendingStiffnessTerm = std::log(K) * t * t * t * Di / 24;
        w.TorsionConstant = Jr(t, w.RingWidth);
        w.OperatingMoment = OperatingMomentByPressure(w);
        w.DesignMoment = DesignMomentOf(w);
    } else if ((form == 1 || form == 2) && integral) {
        TwoRectangles(w);
        w.HubStressFactor = 1;
        w.FactorF = hub.FL;
        w.FactorV = hub.VL;
        w.HubStressDiameter = 20 * d1 > Di ? Di + d1 : Di;
        // D, E and L build on each other in this order, and the stiffness term needs L, so the
        // moment can only follow after them.
        w.FactorD = d0 * d0 * h0 * w.FactorU / w.FactorV;
        w.FactorE = w.FactorF / h0;
        w.FactorL = t * t * t / w.FactorD + (t * w.FactorE + 1) / w.FactorT;
        w.BendingStiffnessTerm = 0.0874 * d0 * d0 * w.FactorL * h0 * Di / w.FactorV;
        w.OperatingMoment = OperatingMomentByPressure(w);
        w.DesignMoment = DesignMomentOf(w);
    } else if (form == 3 || form == 4 || form == 5) {
        IntegralHubFactors(w, hub);
        // This test needs the hub stress factor before it is raised to 1. With Di = 300, d0 = 10
        // and d1 = 20, 400 exceeds 300: a factor of 0.8 selects 320 and is then raised to 1, while
        // 1.2 selects 310.
        if (20 * d1 > Di)
            w.HubStressDiameter = w.HubStressFactor >= 1 ? Di + d0 : Di + d1;
        else
            w.HubStressDiameter = Di;
        if (w.HubStressFactor < 1) w.HubStressFactor = 1;
        w.FactorD = d0 * d0 * h0 * w.FactorU / w.FactorV;
        w.FactorE = w.FactorF / h0;
        w.FactorL = t * t * t / w.FactorD + (t * w.FactorE + 1) / w.FactorT;
        TwoRectangles(w);
        w.BendingStiffnessTerm = 0.0874 * d0 * d0 * w.FactorL * h0 * Di / w.FactorV;
        w.OperatingMoment = OperatingMomentByPressure(w);
        w.DesignMoment = DesignMomentOf(w);
    } else if (form == 6) {
        // The terms can have opposite signs on a reverse flange, so only the magnitude of their
        // sum is kept.
        w.OperatingMoment = std::fabs(w.InsideEndForce * w.MomentArmLD + w.EndForceDifference * w.MomentArmLT -
                                      w.GasketOperatingForce * LG);
        w.DesignMoment = DesignMomentOf(w);
        // Alpha converts the ring factors to the reverse flange. For K = 1.5 it is (1 + 0.668·2.5
        // / 4.96) / 2.25 = 0.594, which turns Y = 4.96 into 2.95. Z exceeds 1 for any K above 1,
        // so Z - 0.3 cannot reach zero.
        w.ReverseFactorAlpha = (1 + 0.668 * (K + 1) / w.FactorY) / K2;
        w.ReverseFactorU = w.ReverseFactorAlpha * w.FactorU;
        w.ReverseFactorT = w.ReverseFactorAlpha * w.FactorT * (w.FactorZ + 0.3) / (w.FactorZ - 0.3);
        IntegralHubFactors(w, hub);
        w.FactorD = d0 * d0 * h0 * w.ReverseFactorU / w.FactorV;
        w.FactorE = w.FactorF / h0;
        w.FactorL = t * t * t / w.FactorD + (t * w.FactorE + 1) / w.ReverseFactorT;
        if (w.HubStressFactor < 1) w.HubStressFactor = 1;
        w.ReverseFactorY = w.ReverseFactorAlpha * w.FactorY;
    } else if (form == 7) {
        w.OperatingMoment = std::fabs(w.InsideEndForce * w.MomentArmLD + w.EndForceDifference * w.MomentArmLT -
                                      w.GasketOperatingForce * LG);
        w.DesignMoment = DesignMomentOf(w);
    }
    // 12. a given design moment for the integral flanges
    if ((form == 3 || form == 4 || form == 5) && GivenDesignMoment != 0) w.DesignMoment = GivenDesignMoment;
    return 0;
}

// Uses the factors and design moment of the same trial, so it must follow CalculateFlangeFactors.
// InnerTangentialStress is written for form 6 only; elsewhere it keeps the zero from initialize.
void CalculateTrialStresses(output& w) {
    const double t = w.TrialThickness, Mo = w.DesignMoment, L = w.FactorL, e = w.FactorE;
    const double Di = w.InnerDiameter, Df = w.ReverseInnerDiameter, d1 = w.NeckLargeEndThickness;
    const int form = w.Form;
    if (w.CalcKind == 1 && form >= 1 && form <= 5) {
        w.HubStress = w.HubStressFactor * Mo / (L * d1 * d1 * w.HubStressDiameter);
        w.RadialStress = (1.33 * t * e + 1) * Mo / (L * t * t * Di);
        // A difference of two terms that can come out negative, which is why the limits are tested
        // on its absolute value.
        w.TangentialStress = w.FactorY * Mo / (t * t * Di) - w.FactorZ * w.RadialStress;
    } else if (w.CalcKind == 1 && form == 6) {
        const double K = w.DiameterRatioK;
        w.HubStress = w.HubStressFactor * Mo / (L * d1 * d1 * Df);
        w.RadialStress = (1.33 * t * e + 1) * Mo / (L * t * t * Df);
        w.TangentialStress = w.ReverseFactorY * Mo / (t * t * Df) -
                             w.FactorZ * w.RadialStress * (0.67 * t * e + 1) / (1.33 * t * e + 1);
        w.InnerTangentialStress =
            Mo / (t * t * Df) * (w.FactorY - 2 * K * K * (1 + 2 * t * e / 3) / ((K * K - 1) * L));
    } else if (w.CalcKind == 2 && form >= 1 && form <= 3) {
        w.HubStress = 0;
        w.RadialStress = 0;
        w.TangentialStress = w.FactorY * Mo / (t * t * Di);
    } else if (w.CalcKind == 2 && form == 7) {
        w.HubStress = 0;
        w.RadialStress = 0;
        w.TangentialStress = w.FactorY * Mo / (t * t * Df);
    }
    w.CombinedStressHR = (w.HubStress + w.RadialStress) / 2;
    w.CombinedStressHT = (w.HubStress + w.TangentialStress) / 2;
}

// Depends on AllowableStressTrial and so has to be repeated when the thickness changes the
// material value. With 113 MPa for the flange and 60 MPa for the shell, the limits are 169.5, and
// 90 or 150 from the shell. Loose forms 1 to 3 leave the field untouched; their hub stress is 0.
void CalculateAllowableHubStress(output& w) {
    const double trial = 1.5 * w.AllowableStressTrial, shell = w.ShellAllowableStressDesign;
    const bool integral = w.CalcKind == 1;
    switch (w.Form) {
    case 1:
    case 2:
        if (integral) w.AllowableHubStress = trial;
        break;
    case 3:
        if (integral) w.AllowableHubStress = std::min(trial, 1.5 * shell);
        break;
    case 4:
        w.AllowableHubStress = w.NeckLargeEndThickness > w.NeckSmallEndThickness ? std::min(trial, 2.5 * shell) : trial;
        break;
    case 5: w.AllowableHubStress = std::min(trial, 1.5 * shell); break;
    case 6: w.AllowableHubStress = std::min(trial, 2.5 * shell); break;
    case 7: w.AllowableHubStress = trial; break;
    default: break;
    }
}

void CalculateStiffnessIndex(output& w) {
    if (w.StiffnessCheck != 1) {
        // Zero indices pass the limit of 1.0, so a skipped check does not hold up the thickness
        // search.
        w.StiffnessIndexSeating = w.StiffnessIndexOperating = w.StiffnessIndex = 0;
        return;
    }
    const double Ma = w.SeatingMoment, Mp = w.OperatingMoment, Ea = w.ElasticModulusRoom, Ep = w.ElasticModulusDesign;
    auto hub = [&](double k) {
        const double base = w.FactorL * w.NeckSmallEndThickness * w.NeckSmallEndThickness * k * w.HubReferenceLength;
        w.StiffnessIndexSeating = std::fabs(52.14 * w.FactorV * Ma / (base * Ea));
        w.StiffnessIndexOperating = std::fabs(52.14 * w.FactorV * Mp / (base * Ep));
    };
    auto ring = [&](double k) {
        // The ring index falls with the cube of the thickness: doubling t divides it by eight.
        const double t = w.TrialThickness, base = t * t * t * k * std::log(w.DiameterRatioK);
        w.StiffnessIndexSeating = std::fabs(109.4 * Ma / (Ea * base));
        w.StiffnessIndexOperating = std::fabs(109.4 * Mp / (Ep * base));
    };
    const bool integral = w.CalcKind == 1;
    switch (w.Form) {
    case 1:
    case 2: integral ? hub(0.2) : ring(0.2); break;
    case 3: integral ? hub(0.3) : ring(0.2); break;
    case 4:
    case 5:
    case 6: hub(0.3); break;
    case 7: ring(0.2); break;
    default: break;
    }
    w.StiffnessIndex = std::max(w.StiffnessIndexSeating, w.StiffnessIndexOperating);
}

// The conditions are written as negated "within limit" tests so that a NaN counts as a failure
// instead of slipping through.
bool TrialFails(const output& w) {
    const double allowed = w.AllowableStressTrial;
    return !(w.StiffnessIndex <= 1.0) || !(w.HubStress <= w.AllowableHubStress) || !(w.RadialStress <= allowed) ||
           !(std::fabs(w.TangentialStress) <= allowed) || !(std::fabs(w.InnerTangentialStress) <= allowed) ||
           !(w.CombinedStressHR <= allowed) || !(w.CombinedStressHT <= allowed);
}

// Freezes the values of one trial for the listing and the write-back, while the working fields
// move on with further trials. It also overwrites AllowableStressDesign, against which
// SetFailureFlags and StressSection then judge.
void CaptureReportedGroup(output& w) {
    w.ReportedFactorL = w.FactorL;
    w.ReportedOperatingMoment = w.OperatingMoment;
    w.ReportedDesignMoment = w.DesignMoment;
    w.ReportedHubStress = w.HubStress;
    w.ReportedRadialStress = w.RadialStress;
    w.ReportedTangentialStress = w.TangentialStress;
    w.ReportedInnerTangentialStress = w.InnerTangentialStress;
    w.ReportedCombinedStressHR = w.CombinedStressHR;
    w.ReportedCombinedStressHT = w.CombinedStressHT;
    w.AllowableStressDesign = w.AllowableStressTrial;
    w.ReportedAllowableHubStress = w.AllowableHubStress;
    w.ReportedStiffnessSeating = w.StiffnessIndexSeating;
    w.ReportedStiffnessOperating = w.StiffnessIndexOperating;
    w.ReportedStiffnessIndex = w.StiffnessIndex;
    w.MaxBoltSpacing = w.TrialMaxBoltSpacing;
}
