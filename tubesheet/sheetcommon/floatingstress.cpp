// The stresses of the four regions of the floating-head tubesheets: each region's radius is scanned
// in 1 mm steps and the largest equivalent stress of each face is kept with its components and radius.
#include <cmath>
#include <vector>
#include "floatingsheet.h"
#include "sheetmath.h"

namespace {

struct Region {
    float (&radial)[2][3];
    float (&hoop)[2][3];
    float (&equivalent)[2][3];
    float (&position)[2][3];
};

// Keeps the point of each face whose equivalent stress is the largest; the earliest point of a tie
// wins, and a stress that is not a number is kept so that its check fails.
void Track(const Region& g, int i, float r, float radial, float hoop) {
    for (int face = 0; face < 2; ++face) {
        const float sign = face == 0 ? 1.0f : -1.0f;
        const float sr = sign * radial, st = sign * hoop;
        const float eq = sheetcommon::EquivalentStress(sr, st);
        float& best = g.equivalent[face][i];
        if (std::isnan(best) || (eq <= best)) continue;
        best = eq;
        g.radial[face][i] = sr;
        g.hoop[face][i] = st;
        g.position[face][i] = r;
    }
}

void Reset(const Region& g, int i) { g.equivalent[0][i] = g.equivalent[1][i] = 0; }

}  // namespace

namespace {
void ScanPerforated(FloatingHeadTubeSheet& s, int i, bool floating, const Region& g) {
    Reset(g, i);
    const double eta = s.RigidityWeakeningFactor, D = s.TubeSheetRigidity, nu = s.TubeSheetPoissonRatio;
    const double mu = s.StrengthWeakeningFactor, d = s.EffectiveThickness, K = s.TubeReinforcementFactor;
    const double Rt = s.PerforatedRadius;
    const float lambda = static_cast<float>(std::pow(s.FoundationCoefficient / (eta * D), 0.25));
    const double G = K * K * eta * D / (Rt * Rt);
    const double H = (1 + nu) / 2 * eta * D * s.PerforatedC[i] * (floating ? -1.0 : 1.0);
    const double A = s.PerforatedA[i], B = s.PerforatedB[i];
    for (float r : sheetcommon::PerforatedScanPoints(s.PerforatedRadius)) {
        const float x = lambda * r;
        const double mr = G * (B * s.f1(x) - A * s.f2(x)) + H;
        const double mt = G * (B * s.f3(x) - A * s.f4(x)) + H;
        Track(g, i, r, static_cast<float>(-6 * mr / (mu * d * d)), static_cast<float>(-6 * mt / (mu * d * d)));
    }
}
}  // namespace

void FloatingHeadTubeSheet::CalTubeSheetStressofPipe(int i) {
    ScanPerforated(*this, i, false,
                   {FixedPerforatedRadialStress, FixedPerforatedHoopStress, FixedPerforatedEquivalentStress,
                    FixedPerforatedStressPosition});
}

void FloatingHeadTubeSheet::CalFTubeSheetStressofPipe(int i) {
    ScanPerforated(*this, i, true,
                   {FloatingPerforatedRadialStress, FloatingPerforatedHoopStress, FloatingPerforatedEquivalentStress,
                    FloatingPerforatedStressPosition});
}

// The moments of an annular rim between the layout radius Rt and the outer radius Ro under the
// edge moments M1 (at Rt) and M2 (at Ro), the edge shear V = p·Rt/2 and the pressure p. The shear
// and pressure terms are the exact annular-plate solution that the plate equations rest on: they
// vanish at both edges in the radial moment, so Mr(Rt) = M1 and Mr(Ro) = M2 (a free edge stays
// free of moment), and the constant h of the hoop shear term is the one equilibrium requires.
void FloatingHeadTubeSheet::RimMoments(bool floating, int i, float r, double* radial, double* hoop) const {
    const double nu = TubeSheetPoissonRatio;
    const double Ro = floating ? FloatingRadius : CalculationRadius;
    const double rt = floating ? FloatingRadiusRatio : RadiusRatio;
    const double M1 = floating ? FloatingMomentRt[i] : FixedMomentRt[i];
    const double M2 = floating ? FloatingMomentR[i] : FixedMomentR[i];
    const double p = sheetcommon::CasePressure(i, ShellSideDesignPressure, TubeSideDesignPressure);
    const double V = p * PerforatedRadius / 2;
    const double rho = static_cast<float>(r / Ro);
    const double rt2 = rt * rt, rho2 = rho * rho, lnRt = std::log(rt), lnRho = std::log(rho);
    const double Sr = (1 + nu) / 2 * V * Ro * (rt * lnRho - (1 / rt2 - 1) * rt2 * rt * lnRt / (1 - rt2));
    const double Pr = p * Ro * Ro *
                      ((1 + nu) / 4 * ((1 / rt2 - 1) * rt2 * rt2 * lnRt / (1 - rt2) - rt2 * lnRho) -
                       (3 + nu) / 16 * (1 - rho2) * (1 - rt2 / rho2));
    const double h = (1 / rt2 + 1) * rt2 * rt * lnRt / (1 - rt2);
    const double St = V * Ro * ((1 + nu) / 2 * (h + rt * lnRho) - (1 - nu) / 2 * rt);
    const double Pt = p * Ro * Ro *
                      ((1 - 5 * nu) / 16 * rt2 + (1 + 3 * nu) / 16 * rho2 -
                       (1 + nu) / 4 * ((1 / rt2 + 1) * rt2 * rt2 * lnRt / (1 - rt2) + rt2 * lnRho) -
                       (3 + nu) / 16 * (rt2 / rho2 + 1));
    *radial = M2 * (1 - rt2 / rho2) / (1 - rt2) + M1 * rt2 * (1 / rho2 - 1) / (1 - rt2) + Sr + Pr;
    *hoop = M2 * (1 + rt2 / rho2) / (1 - rt2) - M1 * rt2 * (1 / rho2 + 1) / (1 - rt2) + St + Pt;
}

namespace {
void ScanRim(FloatingHeadTubeSheet& s, int i, bool floating, const Region& g) {
    Reset(g, i);
    const double d = s.EffectiveThickness;
    float& radialMoment = floating ? s.FloatingRimRadialMoment[i] : s.FixedRimRadialMoment[i];
    float& hoopMoment = floating ? s.FloatingRimHoopMoment[i] : s.FixedRimHoopMoment[i];
    for (float r : sheetcommon::RimScanPoints(s.PerforatedRadius, floating ? s.FloatingRadius : s.CalculationRadius)) {
        double mr = 0, mt = 0;
        s.RimMoments(floating, i, r, &mr, &mt);
        radialMoment = static_cast<float>(mr);
        hoopMoment = static_cast<float>(mt);
        Track(g, i, r, static_cast<float>(-6 * radialMoment / (d * d)), static_cast<float>(-6 * hoopMoment / (d * d)));
    }
}
}  // namespace

void FloatingHeadTubeSheet::CalTubeSheetStressofUnPipe(int i) {
    ScanRim(*this, i, false, {FixedRimRadialStress, FixedRimHoopStress, FixedRimEquivalentStress, FixedRimStressPosition});
}

void FloatingHeadTubeSheet::CalFTubeSheetStressofUnPipe(int i) {
    ScanRim(*this, i, true,
            {FloatingRimRadialStress, FloatingRimHoopStress, FloatingRimEquivalentStress, FloatingRimStressPosition});
}
