// Tubesheets extended as a flange (types e1 and f): the rim moment of each load case, the plate
// under that moment alone, the total stresses and their check, and the stress in the rim.
#include <algorithm>
#include <cmath>
#include "sheetmath.h"
#include "uexchantubesheet.h"

using sheetcommon::kOneOverPi;
using sheetcommon::kPi;

namespace {
// M/(π·Di) with 1/π in extended precision
double PerCircumference(float moment, float diameter) {
    // Spreads a total moment over the circumference: 3141593 N.mm on a diameter of 1000 mm gives
    // about 1000 N.mm per mm.
    return static_cast<double>(moment * kOneOverPi / diameter);
}
}  // namespace

void UexchanTubeSheet::CalMf0(int i) {
    const double Mm = PerCircumference(BoltUpMoment, ExchangerDiameter);
    const double Mp = PerCircumference(OperatingMoment, ExchangerDiameter);
    const double MR = MomentR[i];
    double m = 0;
    if (ConnectionType == 5) {
        // Kf is the sum of both side stiffnesses, so the ratio is the share of the pressure edge
        // moment MR that the channel flange side carries.
        const double operating = Mp - MR * ChannelFlangeKf / Kf;
        // Under ps alone the channel flange has its bolt-up moment only, and with both pressures
        // the larger one counts. With Mm = 800 and operating = 1200 the three cases give 800, 1200
        // and 1200.
        m = i == 0 ? Mm : i == 1 ? operating : std::max(Mm, operating);
    } else if (ConnectionType == 8) {
        // The signs are opposite to type 5 because this flange is bolted on the other side of the
        // plate. Here pt alone is the case left with bolt-up.
        m = i == 1 ? -Mm : -Mp - MR * ShellFlangeKf / Kf;
    } else {
        return;
    }
    FlangeMoment[i] = static_cast<float>(m);
}

void UexchanTubeSheet::CalKf0() {
    // The bolted flange already enters as the load FlangeMoment, so the edge is restrained by the
    // opposite side's stiffness only.
    if (ConnectionType == 5) FlangeSideKf = ShellFlangeKf;
    else if (ConnectionType == 8) FlangeSideKf = ChannelFlangeKf;
}

void UexchanTubeSheet::SolveEquations0(int i) {
    if (!FlangeRim()) return;
    const double nu = TubeSheetPoissonRatio, eta = RigidityWeakeningFactor, D = TubeSheetRigidity;
    const double R = CalculationRadius, rho = RadiusRatio, RD = R / D;
    // SolveEquationsP fills these coefficients, RadiusRatio and TubeSheetRigidity, so it has to
    // run before this method.
    const float* k = RimCoefficients;
    float a[16] = {
        static_cast<float>(R / ((1.0 + nu) * eta * D)), 0, 1, 0,
        static_cast<float>(-RD * rho / k[1]), static_cast<float>(RD / k[3]), 1, 0,
        static_cast<float>(-RD * rho / k[2]), static_cast<float>(RD / k[0]), 0, 1,
        0, 1, 0, static_cast<float>(-FlangeSideKf * R * R),
    };
    // No pressure terms appear here. The one load is the rim moment in the edge condition M0R -
    // FlangeSideKf * R² * slope = FlangeMoment.
    float b[4] = {0, 0, 0, FlangeMoment[i]};
    float y[4] = {};
    sheetcommon::SolveLinearSystem(4, a, b, y);
    FlangeMomentRt[i] = y[0];
    FlangeMomentR[i] = y[1];
    FlangeSlopeRt[i] = y[2];
    FlangeSlopeR[i] = y[3];
}

void UexchanTubeSheet::CalTubeSheetStress0(int i) {
    if (!FlangeRim()) return;
    const double mu = StrengthWeakeningFactor, d = EffectiveThickness, rho = RadiusRatio;
    const double M0t = FlangeMomentRt[i], M0R = FlangeMomentR[i];
    const float perforated = static_cast<float>(-6.0 * M0t / (mu * d * d));
    float* t = FlangeMomentStresses[i][0];
    // A moment alone bends the perforated zone evenly, so radial and hoop stress are equal at the
    // centre and at Rt. M0t = 100, mu = 0.4 and d = 50 give -0.6 MPa.
    t[0] = t[1] = t[2] = t[3] = perforated;
    t[4] = static_cast<float>(-6.0 * M0R / (d * d));
    t[5] = static_cast<float>(12.0 * M0t * rho * rho / ((1.0 - rho * rho) * d * d) -
                              6.0 * M0R * (1.0 + rho * rho) / ((1.0 - rho * rho) * d * d));
    for (int j = 0; j < 6; ++j) FlangeMomentStresses[i][1][j] = -t[j];
}

void UexchanTubeSheet::CalTubeSheetStress(int i) {
    if (!FlangeRim()) return;
    for (int face = 0; face < 2; ++face)
        for (int j = 0; j < 6; ++j)
            TotalStresses[i][face][j] = PressureStresses[i][face][j] + FlangeMomentStresses[i][face][j];
}

void UexchanTubeSheet::CheckTubeSheetStress(int i) {
    if (FlangeRim()) CheckStresses(i, TotalStresses[i]);
}

void UexchanTubeSheet::CalMws(int i) {
    const double Mm = PerCircumference(BoltUpMoment, ExchangerDiameter);
    const double Mp = PerCircumference(OperatingMoment, ExchangerDiameter);
    const double MR = MomentR[i], M0R = FlangeMomentR[i];
    double m = 0;
    if (ConnectionType == 5) {
        // For pt alone this equals FlangeMoment less M0R and the shell side's share of MR, as both
        // shares add up to MR. With Mp = 1000, MR = 200, M0R = 50 and a channel share of 0.4, 920
        // - 50 - 120 and 1000 - 50 - 200 both give 750.
        m = i == 0 ? Mm - M0R - MR * ShellFlangeKf / Kf : Mp - M0R - MR;
    } else if (ConnectionType == 8) {
        m = i == 1 ? Mm + M0R + MR * ChannelFlangeKf / Kf : Mp + M0R + MR;
    } else {
        return;
    }
    FlangeDesignMoment[i] = static_cast<float>(m);
}

void UexchanTubeSheet::CheckTubeSheetFlangeStress(int i) {
    if (!FlangeRim()) return;
    // This is the plate's own rim, not the bolted flange; CalKf sets its thickness from
    // NominalThickness.
    const double rim = ConnectionType == 5 ? ShellFlangeThickness : ChannelFlangeThickness;
    // The moment is already divided by π times the diameter, so π comes back as a factor and no
    // diameter appears. The sign follows the moment, hence the absolute value in the verdict.
    TubeSheetFlangeStress[i] = static_cast<float>(kPi * FlangeFactorY * FlangeDesignMoment[i] / (rim * rim));
    TubeSheetFlangeVerdict[i] =
        sheetcommon::StressVerdict(std::fabs(TubeSheetFlangeStress[i]), 1.5 * static_cast<double>(FlangeAllowableStress));
}
