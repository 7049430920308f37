// The floating-head plate equations: minimum and effective thickness, calculation radius, edge
// rigidity of both tubesheets and the coupled 11×11 system of one load case.
#include <algorithm>
#include <cmath>
#include "floatingsheet.h"
#include "generalexception.h"
#include "sheetdriver.h"
#include "sheetmath.h"

using sheetcommon::kPi;

// Works out the stiffness of both plate edges and then solves, for one load case, the edge
// moments, edge slopes and field constants of the two plates joined by the tubes. The methods pass
// data through members: CalKf reads CalculationRadius, and SolveEquations reads that radius,
// EffectiveThickness, Kf and KfF, so all of these must be set before it runs. Its results go into
// slot i of the member arrays, where the stress scans and RimMoments pick them up.
float FloatingHeadTubeSheet::daltpMin() {
    return sheetcommon::MinimumTubesheetThickness(TubeJoint, Medium, TubeOuterDiameter);
}

float FloatingHeadTubeSheet::daltpEff() { return sheetcommon::EffectiveTubesheetThickness(*this); }

// Type 1 is reckoned to the gasket load circle, the others to the exchanger diameter: 1000 mm
// gives a radius of 500 mm.
float FloatingHeadTubeSheet::Ridius() { return ConnectionType == 1 ? GasketLoadDiameter * 0.5f : ExchangerDiameter * 0.5f; }

namespace {
// Result in 1/mm: nu 0.3, R 500 and thickness 10 give 1.285 / 70.71 = 0.0182. It needs nu below 1
// and a positive R and thickness, or the root or the quotient breaks down.
double ShellConstant(double nu, double R, double thickness) {
    return std::pow(3.0 * (1.0 - nu * nu), 0.25) / std::sqrt(R * thickness);
}
}  // namespace

void FloatingHeadTubeSheet::CalKf() {
    const double R = CalculationRadius;
    // The rim can be thinner than the plate: 60 mm nominal less a difference of 6 mm leaves 54 mm.
    const double rim = NominalThickness - FlangeThicknessDifference;
    // the rim extended as a flange on the cylinder of one side
    auto flangeRim = [&](double nu, double thickness, double modulus, double allowance, float* beta, float* term) {
        *beta = static_cast<float>(ShellConstant(nu, R, thickness));
        const double b = *beta;
        const double q = thickness / R;
        *term = static_cast<float>(((1 + b * rim) * (1 + b * rim) + 1) * (R * b / (1 - nu * nu)) * q * q * q);
        // Sets two members as a side effect. Outer diameter 1200, exchanger diameter 1000 and
        // allowance 2 give a width of 98 mm and, with R = 500, a mean radius of 549 mm.
        FlangeWidth = static_cast<float>((FlangeOuterDiameter - ExchangerDiameter - 2.0 * allowance) * 0.5);
        FlangeMeanRadius = static_cast<float>(FlangeWidth * 0.5 + R);
        const double ef = ElasticModulusDesign;
        // Adds the share of the flange ring, which has the tubesheet's own modulus, to the share
        // of the attached cylinder, which has the modulus passed in.
        return static_cast<float>((rim * rim * rim * ef * FlangeWidth / (R * R * R * FlangeMeanRadius) + modulus * *term) / 12.0);
    };
    switch (ConnectionType) {
    case 1:
        // Zero stiffness reduces the edge equation in SolveEquations to FixedMomentR = 0.
        Kf = 0;
        break;
    case 2:
        ShellCylinderConstant = static_cast<float>(ShellConstant(ShellCylinderPoissonRatio, R, ShellCylinderThickness));
        ChannelCylinderConstant = static_cast<float>(ShellConstant(ChannelCylinderPoissonRatio, R, ChannelCylinderThickness));
        // Both cylinders resist the edge rotation, so their shares add up. The division by R twice
        // is undone in SolveEquations, where Kf is multiplied by Rt² / rho², which is R².
        Kf = static_cast<float>(2.0 * (static_cast<double>(ShellCylinderConstant) * ShellCylinderRigidity +
                                       static_cast<double>(ChannelCylinderConstant) * ChannelCylinderRigidity) / R / R);
        break;
    case 3:
        ShellFlangeThickness = static_cast<float>(rim);
        ShellFlangeElasticModulus = ElasticModulusDesign;
        ShellFlangeKf = flangeRim(ShellCylinderPoissonRatio, ShellCylinderThickness, ShellCylinderElasticModulus,
                                  ShellSideCorrosionAllowance, &ShellCylinderConstant, &ShellEdgeRigidityTerm);
        Kf = ShellFlangeKf;
        break;
    case 4:
        ChannelFlangeThickness = static_cast<float>(rim);
        ChannelFlangeElasticModulus = ElasticModulusDesign;
        ChannelFlangeKf = flangeRim(ChannelCylinderPoissonRatio, ChannelCylinderThickness, ChannelCylinderElasticModulus,
                                    TubeSideCorrosionAllowance, &ChannelCylinderConstant, &ChannelEdgeRigidityTerm);
        Kf = ChannelFlangeKf;
        break;
    default:
        break;
    }
}

void FloatingHeadTubeSheet::CalKfF() {
    if (!Packed()) {
        KfF = 0;  // the floating head's edge is free of moment
        return;
    }
    const double nu = FloatingChannelPoissonRatio, RF = FloatingRadius, d = FloatingChannelThickness;
    FloatingChannelConstant = static_cast<float>(ShellConstant(nu, RF, d));
    const double q = d / RF;
    // The same form as type 2 with a single cylinder, its bending rigidity written out. Thickness
    // 10, radius 500, modulus 200000 and nu 0.3 give about 2.66.
    KfF = static_cast<float>(q * q * q * FloatingChannelElasticModulus * FloatingChannelConstant * RF / ((1 - nu * nu) * 6));
}

void FloatingHeadTubeSheet::SolveEquations(int i) {
    const float p = sheetcommon::CasePressure(i, ShellSideDesignPressure, TubeSideDesignPressure);
    const double S = TubePitch, n = TubeCount;
    // Arrangement 1 gives each tube the triangular pitch area, 0.866 being √3/2; otherwise it is a
    // square. 500 tubes at 25 mm pitch take 270625 or 312500 mm², before the partition area.
    PerforatedArea = static_cast<float>(TubeArrangement == 1 ? n * 0.866 * S * S + PassPartitionArea : n * S * S + PassPartitionArea);
    FoundationCoefficient = static_cast<float>(2.0 * TubeElasticModulus * n * TubeMetalArea / (TubeEffectiveLength * PerforatedArea));
    // The layout is replaced by a circle of equal area: 270625 mm² gives a radius of about 293.5
    // mm.
    PerforatedRadius = static_cast<float>(0.5 * std::sqrt(4.0 * PerforatedArea / kPi));
    PerforatedDiameter = 2 * PerforatedRadius;
    RadiusRatio = PerforatedRadius / CalculationRadius;
    // The rim needs a real width: at a ratio of 1 the divisor 1 - rt2 in RimMoments would be zero.
    if (RadiusRatio > 1.0f) throw GeneralException("固定端管板布管区面积大于管板面积，请检查管束和管板输入数据 !");
    if (RadiusRatio == 1.0f) throw GeneralException("固定端管板布管区面积等于管板面积，请检查管束和管板输入数据 !");
    FloatingRadiusRatio = PerforatedRadius / FloatingRadius;
    if (FloatingRadiusRatio > 1.0f) throw GeneralException("浮动端管板布管区面积大于管板面积，请检查管束和管板输入数据 !");
    if (FloatingRadiusRatio == 1.0f) throw GeneralException("浮动端管板布管区面积等于管板面积，请检查管束和管板输入数据 !");

    const double nu = TubeSheetPoissonRatio, eta = RigidityWeakeningFactor, Ep = ElasticModulusDesign;
    const double delta = EffectiveThickness, Et = TubeElasticModulus, L = TubeEffectiveLength, a = TubeMetalArea;
    const double Dt = PerforatedDiameter;
    // Equals lambda · Rt with the lambda of ScanPerforated, so the scan's argument reaches K at
    // the layout edge; the two formulas must stay in step. A thinner plate raises K. The limit
    // test below is negated so that a NaN is rejected too.
    TubeReinforcementFactor = static_cast<float>(
        std::sqrt(std::sqrt(6.0 * (1.0 - nu * nu) / kPi) * (Dt / delta) * std::sqrt(n * Et * a / (Ep * eta * L * delta))));
    // the Kelvin series lose all precision and turn to NaN towards K = 70
    if (!(TubeReinforcementFactor <= 60.0f)) throw GeneralException("管子加强系数K过大，请检查管束和管板输入数据 !");
    // Rigidity of the solid plate; the perforated region multiplies it by eta, while the rims use
    // it as it is.
    TubeSheetRigidity = static_cast<float>(delta * delta * delta * Ep / ((1.0 - nu * nu) * 12.0));
    sheetcommon::RimCoefficients(nu, RadiusRatio, FixedRimCoefficients);
    sheetcommon::RimCoefficients(nu, FloatingRadiusRatio, FloatingRimCoefficients);
    // The load p · π · Rt² spread over the circumference 2 · π · Rt: 1.6 MPa at 293.5 mm gives
    // 234.8 N/mm.
    PressureShear[i] = static_cast<float>(0.5 * p * PerforatedRadius);

    const double K = TubeReinforcementFactor, Rt = PerforatedRadius, D = TubeSheetRigidity, Q = PressureShear[i];
    const double berP = ber_prime(K), beiP = bei_prime(K), F1 = f1(K), F2 = f2(K);
    const double k3 = std::pow(K / Rt, 3) * eta * D, k1 = K / Rt, G = K * K * eta * D / (Rt * Rt);
    const double H = eta * D * (1 + nu) * 0.5;
    // Unknowns 0 to 3 are the fixed plate's moments and slopes, 4 to 7 the floating plate's, 8 to
    // 10 the constants A, B and C. Row 0 balances the shear at Rt.
    constexpr int N = 11;
    float A[N * N] = {};
    float b[N] = {};
    auto set = [&](int r, int c, double v) { A[r * N + c] = static_cast<float>(v); };
    set(0, 8, k3 * beiP);
    set(0, 9, -k3 * berP);
    b[0] = static_cast<float>(-Q);
    // rotation and radial moment at Rt from the perforated region, fixed (rows 1, 2) and floating (6, 7)
    for (int side = 0; side < 2; ++side) {
        const int slope = side == 0 ? 2 : 6, moment = side == 0 ? 0 : 4, r1 = side == 0 ? 1 : 6, r2 = side == 0 ? 2 : 7;
        // Both plates share A and B, but C enters with opposite signs; ScanPerforated flips its
        // sign for the floating plate in the same way.
        const double sign = side == 0 ? 1.0 : -1.0;
        set(r1, slope, 1);
        set(r1, 8, k1 * berP);
        set(r1, 9, k1 * beiP);
        set(r1, 10, sign * Rt / 2);
        set(r2, moment, 1);
        set(r2, 8, F2 * G);
        set(r2, 9, -F1 * G);
        set(r2, 10, -sign * H);
    }
    // the rims and their edge restraint, fixed (rows 3, 4, 5) and floating (8, 9, 10)
    for (int side = 0; side < 2; ++side) {
        const float* c = side == 0 ? FixedRimCoefficients : FloatingRimCoefficients;
        const double rho = side == 0 ? RadiusRatio : FloatingRadiusRatio;
        const double kf = side == 0 ? Kf : KfF;
        // For the floating side this gives unknowns 4 to 7 and rows 8 to 10. The first row sets
        // the slope at the outer edge, the second the slope at Rt, the third ties edge moment to
        // edge slope.
        const int m1 = side == 0 ? 0 : 4, m2 = m1 + 1, s1 = m1 + 2, s2 = m1 + 3, row = side == 0 ? 3 : 8;
        set(row, m1, -Rt / (D * c[2]));
        set(row, m2, Rt / (rho * D * c[0]));
        set(row, s2, 1);
        b[row] = static_cast<float>(Rt * Rt * Q / (rho * D * c[4]) + p * Rt * Rt * Rt / (rho * rho * rho * c[6] * D));
        set(row + 1, m1, -Rt / (D * c[1]));
        set(row + 1, m2, Rt / (rho * D * c[3]));
        set(row + 1, s1, 1);
        b[row + 1] = static_cast<float>(Rt * Rt * Q / (rho * D * c[5]) + p * Rt * Rt * Rt / (rho * rho * rho * c[7] * D));
        set(row + 2, m2, 1);
        set(row + 2, s2, -kf * Rt * Rt / (rho * rho));
    }
    float x[N] = {};
    sheetcommon::SolveLinearSystem(N, A, b, x);
    // The order must match the column numbers used above; only slot i is written, so other load
    // cases keep their results.
    float* out[N] = {FixedMomentRt, FixedMomentR, FixedSlopeRt, FixedSlopeR, FloatingMomentRt, FloatingMomentR,
                     FloatingSlopeRt, FloatingSlopeR, PerforatedA, PerforatedB, PerforatedC};
    for (int j = 0; j < N; ++j) out[j][i] = x[j];
}
