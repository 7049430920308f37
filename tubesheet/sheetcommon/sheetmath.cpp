/*
 * Holds the stateless arithmetic behind a tubesheet calculation: load case selection, stress
 * rules, a small equation solver, stiffness coefficients, tube buckling and the radii at which a
 * plate is scanned. The signs of the two pressures decide which load cases count, and
 * GoverningCasesPass applies that choice to the failure counts so that the design loop knows when
 * to stop adding thickness. Most formulas work in double and round to float only when they store
 * or return a result. Failure is signalled by exception only in the solver; the other functions
 * return plain values.
 */
#include "sheetmath.h"
#include <cmath>
#include <utility>
#include "generalexception.h"

namespace sheetcommon {

const char* const kLayoutEqualsPlate = "管板布管区面积等于管板面积，请检查管束和管板输入数据 !";
const char* const kSystemHasNoSolution = "管板计算方程组无解，请检查管板输入数据 !";

float CasePressure(int loadCase, float ps, float pt) {
    if (loadCase == 0) return ps;
    if (loadCase == 1) return -pt;
    return ps - pt;
}

bool OppositePressures(float ps, float pt) { return static_cast<double>(ps) * pt < 0.0; }

// Pressures of opposite sign load the plate the same way, so acting together is worst: ps = 1 and
// pt = -0.1 give 1.1 in case 2. Otherwise each side is taken alone; a zero pressure also lands
// here.
std::vector<int> GoverningCases(float ps, float pt) {
    if (OppositePressures(ps, pt)) return {2};
    return {0, 1};
}

// Failure counts of cases that do not govern are ignored, even when above zero.
bool GoverningCasesPass(float ps, float pt, const int shellFail[kLoadCases], const int tubeFail[kLoadCases]) {
    for (int i : GoverningCases(ps, pt))
        if (shellFail[i] > 0 || tubeFail[i] > 0) return false;
    return true;
}

// Stresses of opposite sign add up: 80 and -40 give 120, while 80 and 40 give 80.
float EquivalentStress(float radial, float hoop) {
    if (static_cast<double>(radial) * hoop >= 0.0) return std::max(std::fabs(radial), std::fabs(hoop));
    return std::fabs(radial - hoop);
}

// A value equal to the limit passes; a NaN fails, because its comparison is false.
int StressVerdict(float value, double limit) { return static_cast<double>(value) <= limit ? 0 : 1; }

// Gaussian elimination with row pivoting on a row-major n×n matrix. Both a and b are overwritten,
// so a caller that needs them again must keep copies.
void SolveLinearSystem(int n, float* a, float* b, float* x) {
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r)
            if (std::fabs(a[r * n + k]) > std::fabs(a[pivot * n + k])) pivot = r;
        if (pivot != k) {
            // Columns left of k are already eliminated in both rows, so the swap can start at k.
            for (int j = k; j < n; ++j) std::swap(a[k * n + j], a[pivot * n + j]);
            std::swap(b[k], b[pivot]);
        }
        if (a[k * n + k] == 0.0f) throw GeneralException(kSystemHasNoSolution);
        for (int r = k + 1; r < n; ++r) {
            // The factor must be taken before the inner loop, whose first pass overwrites a[r * n
            // + k].
            const double f = static_cast<double>(a[r * n + k]) / a[k * n + k];
            for (int j = k; j < n; ++j) a[r * n + j] = static_cast<float>(a[r * n + j] - f * a[k * n + j]);
            b[r] = static_cast<float>(b[r] - f * b[k]);
        }
    }
    // Runs upwards from the last row, since each row needs the x values below it.
    for (int r = n - 1; r >= 0; --r) {
        double sum = b[r];
        for (int j = r + 1; j < n; ++j) sum -= static_cast<double>(a[r * n + j]) * x[j];
        x[r] = static_cast<float>(sum / a[r * n + r]);
    }
}

float CylinderRigidity(float modulus, float thickness, float nu) {
    return static_cast<float>(std::pow(static_cast<double>(thickness), 3) * modulus / (12.0 * (1.0 - static_cast<double>(nu) * nu)));
}

// Needs 0 < rho < 1: at 1 the terms in lnRho / oneMinus become 0/0, and at 0 the logarithm
// diverges.
void RimCoefficients(double nu, double rho, float out[8]) {
    const double A = (1.0 - nu * nu) * (1.0 - rho * rho);
    const double lnRho = std::log(rho);
    const double oneMinus = 1.0 - rho * rho;
    out[0] = static_cast<float>(A / ((1.0 - nu) + (1.0 + nu) * rho * rho));
    out[1] = static_cast<float>(A / ((1.0 + nu) + (1.0 - nu) * rho * rho));
    out[2] = out[3] = static_cast<float>(0.5 * A / rho);
    out[4] = static_cast<float>(1.0 / (0.5 / (1.0 + nu) - rho * rho * lnRho / ((1.0 - nu) * oneMinus)));
    out[5] = static_cast<float>(1.0 / (0.5 * rho / (1.0 + nu) - rho * lnRho / ((1.0 - nu) * oneMinus)));
    out[6] = static_cast<float>(1.0 / ((4.0 * (1.0 + nu) * std::pow(rho, 4) / oneMinus * lnRho + (1.0 + 3.0 * nu) * rho * rho +
                                        (1.0 - nu)) *
                                       0.125 / (1.0 - nu * nu)));
    out[7] = static_cast<float>(1.0 / ((4.0 * (1.0 + nu) * std::pow(rho, 3) / oneMinus * lnRho + (3.0 + nu) * rho -
                                        (1.0 - nu) * std::pow(rho, 3)) *
                                       0.125 / (1.0 - nu * nu)));
}

// The steps make the result drop at a boundary: d = 25 gives 18.75, d = 26 gives 18.2. Joints
// outside 1 to 4 set no minimum.
float MinimumTubesheetThickness(int joint, int medium, float d) {
    if (joint == 1 || joint == 2) {
        if (medium == 2) return d;
        if (d <= 25.0f) return 0.75f * d;
        if (d < 50.0f) return 0.70f * d;
        return 0.65f * d;
    }
    if (joint == 3 || joint == 4) return 12.0f;
    return 0.0f;
}

// With nominal 60, a length of 40 rises to 50, 70 falls to 57, and 58 stays.
void AdjustExpansionLength(float* length, float nominal) {
    const float lmin = nominal - 3.0f < 50.0f ? nominal - 3.0f : 50.0f;
    if (*length < lmin) *length = lmin;
    if (*length > nominal) *length = nominal - 3.0f;
}

float BucklingAllowable(float modulus, float yield, float diameter, float thickness, float bucklingLength,
                        float* criticalSlenderness, float* gyrationRadius) {
    *criticalSlenderness = static_cast<float>(kPi * std::sqrt(2.0 * modulus / yield));
    const double inner = diameter - 2.0 * thickness;
    *gyrationRadius = static_cast<float>(0.25 * std::sqrt(inner * inner + static_cast<double>(diameter) * diameter));
    const double lambda = bucklingLength / *gyrationRadius;
    constexpr long double kTwoThirds = 2.0L / 3.0L;
    // Both branches give yield / 3 at the critical slenderness, so the allowable stress has no
    // jump there.
    if (lambda >= *criticalSlenderness) return static_cast<float>(kTwoThirds * modulus * (kPi / lambda) * (kPi / lambda));
    return static_cast<float>(kTwoThirds * yield * (1.0 - lambda / (2.0 * *criticalSlenderness)));
}

namespace {
constexpr int kMaxScanPoints = 100000;
}

// Steps of 1 from the centre, ending exactly on the edge: Rt = 2.5 gives 0, 1, 2, 2.5.
std::vector<float> PerforatedScanPoints(float Rt) {
    std::vector<float> points;
    for (int k = 0; k < kMaxScanPoints; ++k) {
        float r = static_cast<float>(k);
        if (r > Rt) r = Rt;
        points.push_back(r);
        // Written as a negation so that a NaN radius also ends the loop, after one point.
        if (!(r < Rt)) break;
    }
    return points;
}

std::vector<float> RimScanPoints(float Rt, float Ro) {
    std::vector<float> points;
    float r = Rt;
    for (int k = 0; k < kMaxScanPoints; ++k) {
        if (r > Ro) r = Ro;
        points.push_back(r);
        if (!(r < Ro)) break;
        // The first step lands on the next whole number, later ones add 1: Rt = 2.5 and Ro = 5.2
        // give 2.5, 3, 4, 5, 5.2.
        r = k == 0 ? std::floor(Rt + 1.0f) : r + 1.0f;
    }
    return points;
}

std::string InputErrorBlock(const std::string& banner, int count, const std::string& messages) {
    return banner + "\n$发现" + std::to_string(count) + "个数据不合理：\n  " + messages + "\n\n";
}

}  // namespace sheetcommon
