// The junctions of a cone segment with the end cylinders: whether an end needs reinforcement,
// the reinforcement thickness and lengths from the factor Q of the charts, the junction stresses
// and the thickening of the junction under an axial force.
#include <cmath>
#include <string>
#include <vector>
#include "generalexception.h"
#include "ktdaconicalshell.h"
#include "ktfunc.h"

namespace {

constexpr float kPi = 3.1415926f;

// The path is relative to the process's working directory, and the chart names are appended
// directly, so the trailing slash is needed.
const std::string kChartFolder = "../data/";

// One line of a chart file, with at least two numbers; a missing or shorter line is a damaged chart.
std::vector<float> ChartLine(const std::string& file, int line) {
    // Two numbers are the least an interpolation interval can be made of: EndInterval returns an
    // index i, and its callers read entries i and i + 1.
    std::vector<float> v;
    KtFunc::ReadFileAboutFigure(file, line, v);
    if (v.size() < 2) throw GeneralException("数据文件内容不完整:" + file + "!");
    return v;
}

// The interval of x in an ascending table, the end interval when x lies outside it.
int EndInterval(const std::vector<float>& xs, float x) {
    // A negative index from the search means x is outside the table. Above the last entry the
    // interval n - 2 is taken, otherwise 0, so i + 1 stays a valid index as long as the table has
    // at least two entries. For the 11 large-end angles of 10 to 60, an angle of 65 gives interval
    // 9 and an angle of 5 gives interval 0.
    const int n = static_cast<int>(xs.size());
    int i = KtFunc::LocateInAscendingArray(xs.data(), n, x);
    if (i < 0) i = KtFunc::Gt(x, xs[n - 1]) ? n - 2 : 0;
    return i;
}

// Copies a fixed table into a vector so that angles, ratios and chart abscissae all follow the
// same end rule.
int EndInterval(const float* xs, int n, float x) { return EndInterval(std::vector<float>(xs, xs + n), x); }

// The value of a curve at x, extrapolated along the end interval outside the abscissae.
float CurveValue(const std::vector<float>& xs, const std::vector<float>& ys, float x, const std::string& file) {
    // A value line shorter than the abscissae would be read past its end; a longer one is accepted
    // and its surplus ignored.
    if (ys.size() < xs.size()) throw GeneralException("数据文件内容不完整:" + file + "!");
    const int i = EndInterval(xs, x);
    return KtFunc::GetValueByLinearInterpolation(xs[i], xs[i + 1], ys[i], ys[i + 1], x);
}

// Curve k of a family file: abscissae on line 2k+1, values on line 2k+2.
float FamilyCurveValue(const std::string& file, int k, float x) {
    return CurveValue(ChartLine(file, 2 * k + 1), ChartLine(file, 2 * k + 2), x, file);
}

// The limit of pc/[σ]t at the angle from a chart of angles (line 1) and limits (line 2).
float LimitAt(const std::string& file, float alpha) {
    return CurveValue(ChartLine(file, 1), ChartLine(file, 2), alpha, file);
}

}  // namespace

// Gathers the values shared by the stress and axial-force formulas. They use the effective
// thickness, so the junction must have been rounded before. R is the mean radius, and a takes the
// pressure by magnitude, so external and internal pressure give the same terms. K is the fourth
// root of 3(1 - ν²): for ν = 0.3 that is 2.73 to the power 0.25, about 1.285.
KtDaConicalShell::JunctionTerms KtDaConicalShell::Terms(const KtDaThickness& junction, float D) const {
    JunctionTerms j;
    const float alpha = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    j.t = junction.EffectiveThickness;
    j.R = (D + j.t) / 2;
    j.a = std::fabs(CalculationPressure) * j.R;
    j.c = std::cos(alpha);
    j.sc = std::sqrt(j.c);
    j.nu = JunctionPoissonRatio;
    j.K = std::pow(3 * (1 - j.nu * j.nu), 0.25f);
    j.tanA = std::tan(alpha);
    j.sinA = std::sin(alpha);
    return j;
}

float KtDaConicalShell::GetLargeEndLimit() { return LimitAt(kChartFolder + "KtDaFig5-2.txt", HalfApexAngle); }

float KtDaConicalShell::GetSmallEndLimit() { return LimitAt(kChartFolder + "KtDaFig5-5.txt", HalfApexAngle); }

// The end needs reinforcement when |pc|/[σ] lies below the chart limit at the half apex angle.
// Positions 0 and 2 have no large-end cylinder and return before a chart is read. The listing
// repeats this test, so it must depend on the same inputs in both places.
bool KtDaConicalShell::LargeEndNeedsReinforcementTest() {
    if (Position == 0 || Position == 2) return false;
    return KtFunc::Lt(std::fabs(CalculationPressure) / Material.AllowableStress, GetLargeEndLimit());
}

// The counterpart for the small end, with its own limit chart; positions 0 and 1 have no small-end
// cylinder.
bool KtDaConicalShell::SmallEndNeedsReinforcementTest() {
    if (Position == 0 || Position == 1) return false;
    return KtFunc::Lt(std::fabs(CalculationPressure) / Material.AllowableStress, GetSmallEndLimit());
}

float KtDaConicalShell::InterpolateByAngle(const float* angles, int count, const std::string& file) {
    const float x = std::fabs(CalculationPressure) / Material.AllowableStress;
    const int k = EndInterval(angles, count, HalfApexAngle);
    const float q0 = FamilyCurveValue(file, k, x), q1 = FamilyCurveValue(file, k + 1, x);
    return KtFunc::GetValueByLinearInterpolation(angles[k], angles[k + 1], q0, q1, HalfApexAngle);
}

// Works like InterpolateByAngle, but the curves of the file belong to diameter ratios. The
// small-end diameter must not be 0. Entry k of the ratio table has to match curve k of the file,
// so neither can be changed alone.
float KtDaConicalShell::InterpolateByDiameterRatio(const float* ratios, int count, const std::string& file) {
    const float x = std::fabs(CalculationPressure) / Material.AllowableStress;
    const float ratio = LargeEndInnerDiameter / SmallEndInnerDiameter;
    const int k = EndInterval(ratios, count, ratio);
    const float q0 = FamilyCurveValue(file, k, x), q1 = FamilyCurveValue(file, k + 1, x);
    return KtFunc::GetValueByLinearInterpolation(ratios[k], ratios[k + 1], q0, q1, ratio);
}

// The position of an angle in this table is also its curve number in the chart file; adding or
// removing an angle means changing the file in step.
float KtDaConicalShell::GetLargeEndQ() {
    static const float angles[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
    return InterpolateByAngle(angles, 11, kChartFolder + "KtDaFig5-3.txt");
}

// ShortConeCase must be set before this call, as it selects the charts. Case 3 is given only to a
// single-segment cone of 45° to 60°, so the three angle intervals below cover what arrives here.
float KtDaConicalShell::GetSmallEndQ() {
    static const float angles[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
    if (ShortConeCase != 3) return InterpolateByAngle(angles, 12, kChartFolder + "KtDaFig5-6.txt");
    // a short cone of 45° to 60°: the charts of four angles by diameter ratio, then linear in α
    static const float r45[] = {1.1f, 1.15f, 1.2f};
    static const float r50[] = {1.1f, 1.15f, 1.2f, 1.25f};
    static const float r55[] = {1.1f, 1.15f, 1.2f, 1.25f, 1.3f};
    static const float r60[] = {1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f};
    const float a = HalfApexAngle;
    float lo, hi, qlo, qhi;
    // Each neighbouring angle has its own chart and its own ratio table, which grows with the
    // angle. An angle of exactly 50 goes to the second branch, where the chart for 50° gets the
    // full weight, so the result is continuous across the branches.
    if (KtFunc::Lt(a, 50)) {
        lo = 45, hi = 50;
        qlo = InterpolateByDiameterRatio(r45, 3, kChartFolder + "KtDaFig5-7.txt");
        qhi = InterpolateByDiameterRatio(r50, 4, kChartFolder + "KtDaFig5-8.txt");
    } else if (KtFunc::Lt(a, 55)) {
        lo = 50, hi = 55;
        qlo = InterpolateByDiameterRatio(r50, 4, kChartFolder + "KtDaFig5-8.txt");
        qhi = InterpolateByDiameterRatio(r55, 5, kChartFolder + "KtDaFig5-9.txt");
    } else {
        lo = 55, hi = 60;
        qlo = InterpolateByDiameterRatio(r55, 5, kChartFolder + "KtDaFig5-9.txt");
        qhi = InterpolateByDiameterRatio(r60, 6, kChartFolder + "KtDaFig5-10.txt");
    }
    // For α = 52 the values are weighted 0.6 for the 50° chart and 0.4 for the 55° chart.
    return KtFunc::GetValueByLinearInterpolation(lo, hi, qlo, qhi, a);
}

// Rounds a calculated junction thickness to a plate of the cone's material. A negative nominal
// thickness signals that no plate is thick enough and ends the calculation. The nominal thickness
// is stored before the effective one is asked of the same object.
void KtDaConicalShell::RoundJunctionThickness(KtDaThickness& j, const char* end) {
    j.NominalThickness = j.CalculateNominalThickness(Material);
    if (j.NominalThickness < 0)
        throw GeneralException("第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段锥壳" + end +
                               "加强计算时，圆整后名义厚度超出材料厚度上限 !");
    j.EffectiveThickness = j.CalculateEffectiveThickness(Material, 0);
}

// Turns Q into the junction thickness and the lengths over which cone and cylinder are reinforced.
// The unrounded result is also kept in pressureThickness, because ThickenJunction may later raise
// the calculated thickness in j for the axial force.
void KtDaConicalShell::ReinforceEnd(float Q, float D, const char* end, KtDaThickness& j, KtDaCylinder& cylinder,
                                    float& coneLength, float& pressureThickness) {
    const float pc = std::fabs(CalculationPressure);
    j.CalculatedThickness = Q * pc * D / SafeDenominator(Material.AllowableStress, pc);
    pressureThickness = j.CalculatedThickness;
    RoundJunctionThickness(j, end);
    cylinder.JunctionThickness = j;
    // The cone's length is measured along its slope, hence the cosine. With D = 1000, a nominal
    // thickness of 10 and α = 60° the cone gets 2·√(500·10/0.5) = 200 and the cylinder 2·√(500·10)
    // = 141.4.
    const float c = std::cos(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    coneLength = 2 * std::sqrt(0.5f * D * j.NominalThickness / c);
    cylinder.ReinforcementLength = 2 * std::sqrt(0.5f * D * j.NominalThickness);
}

// Without reinforcement the junction takes the wall thickness, so the stress formulas still have a
// thickness to work with. Q and the lengths are then left untouched, and readers must test the
// need before using them.
void KtDaConicalShell::LargeEndReinforcement() {
    if (!LargeEndNeedsReinforcement) {
        LargeEndJunctionThickness = Thickness;
        return;
    }
    LargeEndQ = GetLargeEndQ();
    ReinforceEnd(LargeEndQ, LargeEndInnerDiameter, "大端", LargeEndJunctionThickness, LargeEndCylinder,
                 LargeEndConeReinforcementLength, LargeEndPressureReinforcedThickness);
}

void KtDaConicalShell::SmallEndReinforcement() {
    if (!SmallEndNeedsReinforcement) {
        SmallEndJunctionThickness = Thickness;
        return;
    }
    SmallEndQ = GetSmallEndQ();
    ReinforceEnd(SmallEndQ, SmallEndInnerDiameter, "小端", SmallEndJunctionThickness, SmallEndCylinder,
                 SmallEndConeReinforcementLength, SmallEndPressureReinforcedThickness);
}

// Must run after LargeEndReinforcement and again after each change of the junction thickness,
// since every term comes from the effective thickness. LargeEndSIV is the value the axial-force
// check scales by 1 + KL.
void KtDaConicalShell::LargeEndStresses() {
    const JunctionTerms j = Terms(LargeEndJunctionThickness, LargeEndInnerDiameter);
    const float shell = (1 - j.sc) * (1 - j.nu / 2);
    const float root = std::sqrt(j.R / j.t);
    LargeEndStressA = (1 / j.c - shell / j.sc - j.K / 2 * root * j.tanA * j.sc / (j.sc + 1)) * j.a / j.t;
    LargeEndStressB = j.a / (2 * j.t * j.c) * (1 - j.sinA * j.sinA / (j.sc + 1)) -
                      j.a / (2 * j.K * j.t) * std::sqrt(j.t / j.R) * (1 - j.nu / 2) * (1 - j.sc / j.c) * j.sinA;
    LargeEndSIV = (-0.5f - shell / j.c + (j.K / 2 + 3 * (1 - j.nu) / (2 * j.K)) * root * j.sc * j.tanA / (j.sc + 1)) *
                  j.a / j.t;
}

// The bending term with K/2 is added in SmallEndStressA, where the large end subtracts it. The sum
// is also stored as SmallEndSII, the value that the axial-force check and the listing read.
void KtDaConicalShell::SmallEndStresses() {
    const JunctionTerms j = Terms(SmallEndJunctionThickness, SmallEndInnerDiameter);
    const float shell = (1 - j.sc) * (1 - j.nu / 2);
    const float root = std::sqrt(j.R / j.t);
    SmallEndStressA = (1 / j.c - shell / j.sc + j.K / 2 * root * j.tanA * j.sc / (j.sc + 1)) * j.a / j.t;
    SmallEndStressB = j.a / (2 * j.t * j.c) * (1 - j.sinA * j.sinA / (j.sc + 1)) +
                      j.a / (2 * j.K * j.t) * std::sqrt(j.t / j.R) * (1 - j.nu / 2) * (1 - j.sc) / j.c * j.sinA;
    SmallEndSII = SmallEndStressA;
}

// The allowable stress is asked for the junction's own nominal thickness, so it has to be asked
// again whenever that thickness changes.
float KtDaConicalShell::JunctionSmt(const KtDaThickness& junction) {
    return Material.QueryAllowStress(junction.NominalThickness, DesignTemperature);
}

// Raises the junction thickness until stress() is no longer above factor·Smt. The caller must have
// calculated the stress and its factor for the starting thickness. The callbacks read and refresh
// the segment's fields: without update() the loop would compare the old stress on every turn.
// Reaching kMaxAxialForceSteps with the limit still exceeded throws.
void KtDaConicalShell::ThickenJunction(KtDaThickness& jt, const char* end, float factor,
                                       const std::function<float()>& stress, const std::function<void()>& update) {
    float Smt = JunctionSmt(jt);
    for (int step = 0; KtFunc::Gt(stress(), factor * Smt); ++step) {
        if (step >= kMaxAxialForceSteps)
            throw GeneralException("第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段锥壳" + end +
                                   "受轴向力计算时，找不到满足应力限制的厚度 !");
        // The step is added to the calculated thickness and then rounded, so 12.3 becomes 13.3
        // before rounding. Where plates lie further apart than 1, a turn may leave the nominal
        // thickness as it was, and the next turn goes on from there.
        jt.CalculatedThickness += 1.0f;
        RoundJunctionThickness(jt, end);
        Smt = JunctionSmt(jt);
        update();
    }
}

// XL is the axial force over the pressure thrust π·R²·|pc|: with R = 500 and |pc| = 1, a force of
// 785398 gives 1. The pressure must therefore not be 0. The lambda holds the junction by
// reference, so each call uses the present thickness.
void KtDaConicalShell::LargeEndAxialForceCheck() {
    KtDaThickness& jt = LargeEndJunctionThickness;
    const float F = LargeEndAxialForce;
    auto terms = [&] {
        const JunctionTerms j = Terms(jt, LargeEndInnerDiameter);
        XL = F / (kPi * j.R * j.R * std::fabs(CalculationPressure));
        YL = ((1 - j.sc) * (1 - j.nu / 2) / j.c + 0.5f) / (3 * (1 - j.nu) / (2 * j.K) + j.K / 2);
        KL = XL / (1 - std::sqrt(j.t / j.R) * YL);
    };
    terms();
    // The limit at this end is 3·Smt. After a new thickness both the stress and KL are
    // recalculated, because their product is what the loop compares.
    ThickenJunction(jt, "大端", 3, [&] { return (1 + KL) * LargeEndSIV; }, [&] {
        LargeEndStresses();
        terms();
    });
}

// Follows the large-end check, with two differences: the limit factor is the load factor of the
// extra load instead of 3, and the root term in the denominator of Ks is added, not subtracted.
void KtDaConicalShell::SmallEndAxialForceCheck() {
    KtDaThickness& jt = SmallEndJunctionThickness;
    const float F = SmallEndAxialForce;
    const float k = ExtraLoad.LoadFactor;
    auto terms = [&] {
        const JunctionTerms j = Terms(jt, SmallEndInnerDiameter);
        Xs = F / (kPi * j.R * j.R * std::fabs(CalculationPressure));
        Ys = (1 / j.c - (1 - j.sc) * (1 - j.nu / 2) / j.sc) / (j.sc * j.tanA * (j.K / 2) / (j.sc + 1));
        Ks = Xs / (std::sqrt(j.t / j.R) * Ys + 1);
    };
    terms();
    ThickenJunction(jt, "小端", k, [&] { return (1 + Ks) * SmallEndSII; }, [&] {
        SmallEndStresses();
        terms();
    });
}

// A cone with a knuckle at the large end (kinds 2 and 4) is excluded, as is short-cone case 3.
// Kind 3, whose knuckle is at the small end, counts only when one segment carries both ends
// (position 3).
bool KtDaConicalShell::LargeEndAxialForceApplies() const {
    const bool plain = ConeKind == 1 && ShortConeCase != 3;
    return (Position == 1 && plain) || (Position == 3 && (plain || ConeKind == 3));
}

// Here kind 2, with its knuckle at the large end, is the one accepted besides the plain cone in
// position 3.
bool KtDaConicalShell::SmallEndAxialForceApplies() const {
    const bool plain = ConeKind == 1 && ShortConeCase != 3;
    return (Position == 2 && plain) || (Position == 3 && (plain || ConeKind == 2));
}

// The wall thickness must be final for the pass, because an unreinforced junction copies it. The
// axial-force check comes last: it starts from the pressure stresses and may raise the thickness
// they were made with. A segment without a large end also passes through and gets stresses at its
// wall thickness.
void KtDaConicalShell::LargeEndJunction() {
    LargeEndNeedsReinforcement = LargeEndNeedsReinforcementTest();
    LargeEndReinforcement();
    LargeEndStresses();
    if (KtFunc::Gt(LargeEndAxialForce, 0) && LargeEndAxialForceApplies()) LargeEndAxialForceCheck();
}

// Keeps the same order as LargeEndJunction; SmallEndReinforcement additionally relies on
// ShortConeCase for its chart.
void KtDaConicalShell::SmallEndJunction() {
    SmallEndNeedsReinforcement = SmallEndNeedsReinforcementTest();
    SmallEndReinforcement();
    SmallEndStresses();
    if (KtFunc::Gt(SmallEndAxialForce, 0) && SmallEndAxialForceApplies()) SmallEndAxialForceCheck();
}
