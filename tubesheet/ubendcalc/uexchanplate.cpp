// The U-tube plate: minimum and effective thickness, calculation radius, edge stiffness, and per
// load case the plate equations, the pressure stresses and their check.
#include <algorithm>
#include <cmath>
#include "generalexception.h"
#include "sheetdriver.h"
#include "sheetmath.h"
#include "uexchantubesheet.h"

using sheetcommon::kPi;

// Computes the plate itself: thickness, radius and edge stiffness first, then moments and slopes
// for each load case, then stresses and verdicts. The plate is treated as a perforated disc of
// radius Rt inside a solid ring reaching to R, joined by four linear equations. Their
// coefficients, rigidity and radius ratio remain in the object, where the rim moment solution
// picks them up. The stress check is shared, taking pressure stresses alone or the totals with the
// rim moment.
float UexchanTubeSheet::daltpMin() {
    return sheetcommon::MinimumTubesheetThickness(TubeJoint, Medium, TubeOuterDiameter);
}

float UexchanTubeSheet::daltpEff() { return sheetcommon::EffectiveTubesheetThickness(*this); }

// Type 1 reaches out to the gasket load circle, the other types to the exchanger diameter; 1000 mm
// gives a radius of 500.
float UexchanTubeSheet::Ridius() { return ConnectionType == 1 ? GasketLoadDiameter / 2 : ExchangerDiameter / 2; }

namespace {

constexpr long double kTwelfth = 0.0833333333333333333L;

double ShellConstant(double nu, double R, double thickness) {
    // Needs a positive radius and thickness and a ratio below 1. With nu = 0.3, R = 500 and a 10
    // mm wall it gives 1.285 / 70.71, about 0.0182 per mm.
    return std::pow(3.0 * (1.0 - nu * nu), 0.25) / std::sqrt(R * thickness);
}

double RimTerm(double beta, double rim, double nu, double R, double thickness) {
    const double q = thickness / R;
    // Dimensionless. Continuing with beta = 0.0182, a 40 mm rim and the same cylinder gives about
    // 0.00032; the cube of thickness / R makes it very sensitive to the wall.
    return ((1.0 + beta * rim) * (1.0 + beta * rim) + 1.0) * beta * R / (1.0 - nu * nu) * q * q * q;
}

// The stiffness of one side: the rim's own ring and the cylinder's edge term.
double SideStiffness(double rim, double rimModulus, double bf, double Rf, double R, double cylinderModulus,
                     double omega) {
    return static_cast<double>((rim * rim * rim * rimModulus * bf / (R * R * R * Rf) + cylinderModulus * omega) *
                               kTwelfth);
}

}  // namespace

void UexchanTubeSheet::CalKf() {
    const double R = CalculationRadius;
    // the shell side (allowance of the shell side) or the channel side
    auto side = [&](bool shellSide, float rim, float rimModulus) {
        const double nu = shellSide ? ShellCylinderPoissonRatio : ChannelCylinderPoissonRatio;
        const double thickness = shellSide ? ShellCylinderThickness : ChannelCylinderThickness;
        const double modulus = shellSide ? ShellCylinderElasticModulus : ChannelCylinderElasticModulus;
        const double allowance = shellSide ? ShellSideCorrosionAllowance : TubeSideCorrosionAllowance;
        const double beta = ShellConstant(nu, R, thickness);
        const double omega = RimTerm(beta, rim, nu, R, thickness);
        // The allowance comes off on both ends of the diameter: (1150 - 1000 - 2 * 2) / 2 gives a
        // width of 73 mm and a mean radius of 536.5 mm. Both fields are shared by the two sides,
        // so a second call overwrites them after the first has used its own.
        FlangeWidth = static_cast<float>((FlangeOuterDiameter - ExchangerDiameter - 2.0 * allowance) / 2.0);
        FlangeMeanRadius = static_cast<float>(FlangeWidth / 2.0 + R);
        const float k = static_cast<float>(SideStiffness(rim, rimModulus, FlangeWidth, FlangeMeanRadius, R, modulus, omega));
        if (shellSide) {
            ShellCylinderConstant = static_cast<float>(beta);
            ShellEdgeRigidityTerm = static_cast<float>(omega);
            ShellFlangeKf = k;
        } else {
            ChannelCylinderConstant = static_cast<float>(beta);
            ChannelEdgeRigidityTerm = static_cast<float>(omega);
            ChannelFlangeKf = k;
        }
    };
    // What is left of the plate at its rim: a 60 mm plate with a difference of 10 mm has a 50 mm
    // rim. It follows NominalThickness and so must be taken afresh on each call.
    const float ownRim = NominalThickness - FlangeThicknessDifference;
    switch (ConnectionType) {
    case 1:
        // Zero stiffness reduces the edge equation to MR = 0, a freely turning edge.
        Kf = 0;
        break;
    case 2:
        ShellCylinderConstant = static_cast<float>(ShellConstant(ShellCylinderPoissonRatio, R, ShellCylinderThickness));
        ChannelCylinderConstant =
            static_cast<float>(ShellConstant(ChannelCylinderPoissonRatio, R, ChannelCylinderThickness));
        // Without a rim, the two cylinders alone restrain the edge. Dividing by R² suits the edge
        // equation, which multiplies Kf by R² again.
        Kf = static_cast<float>(2.0 * (static_cast<double>(ShellCylinderConstant) * ShellCylinderRigidity +
                                       static_cast<double>(ChannelCylinderConstant) * ChannelCylinderRigidity) /
                                (R * R));
        break;
    case 3:
        ShellFlangeThickness = ownRim;
        ShellFlangeElasticModulus = ElasticModulusDesign;
        side(true, ShellFlangeThickness, ShellFlangeElasticModulus);
        Kf = ShellFlangeKf;
        break;
    case 4:
        ChannelFlangeThickness = ownRim;
        ChannelFlangeElasticModulus = ElasticModulusDesign;
        side(false, ChannelFlangeThickness, ChannelFlangeElasticModulus);
        Kf = ChannelFlangeKf;
        break;
    case 5:
        // The shell ring is the plate's own rim here, while the channel ring keeps the bolted
        // flange's thickness from GetInputData. Type 8 swaps the two.
        ShellFlangeThickness = ownRim;
        side(true, ShellFlangeThickness, ShellFlangeElasticModulus);
        side(false, ChannelFlangeThickness, ChannelFlangeElasticModulus);
        Kf = ShellFlangeKf + ChannelFlangeKf;
        break;
    case 8:
        ChannelFlangeThickness = ownRim;
        side(true, ShellFlangeThickness, ShellFlangeElasticModulus);
        side(false, ChannelFlangeThickness, ChannelFlangeElasticModulus);
        Kf = ShellFlangeKf + ChannelFlangeKf;
        break;
    default:
        break;
    }
}

void UexchanTubeSheet::SolveEquationsP(int i) {
    const double p = sheetcommon::CasePressure(i, ShellSideDesignPressure, TubeSideDesignPressure);
    const double S = TubePitch;
    // Each U-tube has two legs, hence 1.732 = 2 * 0.866 on a triangular pitch and 2 on a square
    // one. 200 tubes at 32 mm pitch plus 10000 mm² of partition area give about 364714 mm².
    PerforatedArea = static_cast<float>(TubeCount * S * S * (TubeArrangement == 1 ? 1.732 : 2.0) + PassPartitionArea);
    // Radius of the circle with the same area: 364714 mm² gives about 340.7 mm, a ratio of 0.68
    // for R = 500.
    PerforatedRadius = static_cast<float>(0.5 * std::sqrt(4.0 * PerforatedArea / kPi));
    RadiusRatio = PerforatedRadius / CalculationRadius;
    // The ring formulas divide by 1 - rho², so the ratio has to stay below 1. Equality is caught
    // separately with its own message.
    if (RadiusRatio > 1.0f) throw GeneralException("管板布管区面积大于管板面积，请检查管束和管板输入数据 !");
    if (RadiusRatio == 1.0f) throw GeneralException(sheetcommon::kLayoutEqualsPlate);
    const double nu = TubeSheetPoissonRatio;
    const double delta = EffectiveThickness;
    // Solid plate rigidity: a modulus of 200000 MPa, 50 mm and nu = 0.3 give about 2.29e9 N.mm.
    // The holes enter later through eta.
    TubeSheetRigidity = static_cast<float>(ElasticModulusDesign * delta * delta * delta / (12.0 * (1.0 - nu * nu)));

    const double rho = RadiusRatio;
    float* k = RimCoefficients;
    sheetcommon::RimCoefficients(nu, rho, k);

    const double R = CalculationRadius, Rt = PerforatedRadius, D = TubeSheetRigidity, eta = RigidityWeakeningFactor;
    // The pressure on the disc carried by its circumference, p * Rt / 2, as rho * R equals Rt.
    PressureShear[i] = static_cast<float>(0.5 * p * rho * R);
    const double Vt = PressureShear[i];
    const double RD = R / D;
    // Unknowns are the moments at Rt and R, then the slopes at Rt and R. The first row is the
    // disc's slope, the next two are the ring's slopes at its inner and outer edge, and the last
    // ties the edge moment to the slope through Kf.
    float a[16] = {
        static_cast<float>(-Rt / ((1.0 + nu) * eta * D)), 0, -1, 0,
        static_cast<float>(RD * rho / k[1]), static_cast<float>(-RD / k[3]), -1, 0,
        static_cast<float>(RD * rho / k[2]), static_cast<float>(-RD / k[0]), 0, -1,
        0, 1, 0, static_cast<float>(-Kf * R * R),
    };
    // The first three entries scale with the case pressure, so the moments and slopes do too.
    float b[4] = {
        static_cast<float>(-p * Rt * Rt * Rt / (8.0 * (1.0 + nu) * eta * D)),
        static_cast<float>(-RD * (rho * Vt * R / k[5] + p * R * R / k[7])),
        static_cast<float>(-RD * (rho * Vt * R / k[4] + p * R * R / k[6])),
        0,
    };
    float x[4] = {};
    sheetcommon::SolveLinearSystem(4, a, b, x);
    MomentRt[i] = x[0];
    MomentR[i] = x[1];
    SlopeRt[i] = x[2];
    SlopeR[i] = x[3];
}

void UexchanTubeSheet::CalTubeSheetStressP(int i) {
    const double p = sheetcommon::CasePressure(i, ShellSideDesignPressure, TubeSideDesignPressure);
    const double mu = StrengthWeakeningFactor, nu = TubeSheetPoissonRatio, d = EffectiveThickness;
    const double Mt = MomentRt[i], MR = MomentR[i], rho = RadiusRatio;
    const double Rt = PerforatedRadius, R = CalculationRadius;
    const double perforated = -6.0 * Mt / (mu * d * d);
    const double rt2 = (Rt / d) * (Rt / d);
    float* t = PressureStresses[i][0];
    // Bending moment part plus pressure part. At the centre radial and hoop stress coincide by
    // symmetry. With p = 1, mu = 0.4, nu = 0.3 and Rt / d = 6.8 the pressure part is about 143
    // MPa.
    t[0] = static_cast<float>(perforated + 3.0 / 8.0 * (3.0 + nu) * (p / mu) * rt2);
    t[1] = t[0];
    // The radial stress at Rt follows from the edge moment Mt alone; pressure adds only to the
    // hoop stress there.
    t[2] = static_cast<float>(perforated);
    t[3] = static_cast<float>(perforated + 0.75 * (1.0 - nu) * (p / mu) * rt2);
    t[4] = static_cast<float>(-6.0 * MR / (d * d));
    t[5] = static_cast<float>(12.0 * Mt * rho * rho / ((1.0 - rho * rho) * d * d) -
                              6.0 * MR * (1.0 + rho * rho) / ((1.0 - rho * rho) * d * d) +
                              0.75 * p * ((3.0 + nu) * rho * rho + (1.0 - nu)) * (R / d) * (R / d));
    // Pure bending: the shell side face has the same stresses with opposite sign.
    for (int j = 0; j < 6; ++j) PressureStresses[i][1][j] = -t[j];
}

void UexchanTubeSheet::CheckStresses(int i, const float (&s)[2][6]) {
    // Bending stresses are allowed 1.5 times the design stress, so 150 MPa gives a limit of 225
    // MPa.
    const double limit = 1.5 * static_cast<double>(AllowableStressDesign);
    for (int face = 0; face < 2; ++face) {
        CentreEquivalentStress[i][face] = sheetcommon::EquivalentStress(s[face][0], s[face][1]);
        PerforatedEdgeEquivalentStress[i][face] = sheetcommon::EquivalentStress(s[face][2], s[face][3]);
        OuterEdgeEquivalentStress[i][face] = sheetcommon::EquivalentStress(s[face][4], s[face][5]);
        CentreVerdict[i][face] = sheetcommon::StressVerdict(CentreEquivalentStress[i][face], limit);
        PerforatedEdgeVerdict[i][face] = sheetcommon::StressVerdict(PerforatedEdgeEquivalentStress[i][face], limit);
        OuterEdgeVerdict[i][face] = sheetcommon::StressVerdict(OuterEdgeEquivalentStress[i][face], limit);
    }
    // Adding the verdicts yields a number of failed radii, 0 to 3, as long as a verdict is 0 for a
    // pass and 1 for a failure.
    TubeSideFailCount[i] = CentreVerdict[i][0] + PerforatedEdgeVerdict[i][0] + OuterEdgeVerdict[i][0];
    ShellSideFailCount[i] = CentreVerdict[i][1] + PerforatedEdgeVerdict[i][1] + OuterEdgeVerdict[i][1];
}

void UexchanTubeSheet::CheckTubeSheetStressP(int i) { CheckStresses(i, PressureStresses[i]); }

const float (&UexchanTubeSheet::ShownStresses(int i) const)[2][6] {
    // Must choose the same array that AnalyseAllCases had checked. The result refers into this
    // object and changes with the next analysis.
    return FlangeRim() ? TotalStresses[i] : PressureStresses[i];
}

// Zero maps to the first name and any other value to the second, so the index stays within the two
// entries used.
const std::string& UexchanTubeSheet::Verdict(int v) const { return VerdictNames[v == 0 ? 0 : 1]; }
