#pragma once
// The arithmetic that the tubesheet classes share: the load cases, the equivalent stress and its
// verdict, the linear solver of the plate equations and the block of input errors.
#include <string>
#include <vector>

namespace sheetcommon {

constexpr double kPi = 3.141592653589793;
constexpr long double kOneOverPi = 0.3183098861837907L;

// Load cases: 0 shell-side pressure alone, 1 tube-side pressure alone, 2 both together.
constexpr int kLoadCases = 3;

// The case pressure p: ps, -pt, ps - pt.
float CasePressure(int loadCase, float ps, float pt);
// Pressures of opposite sign (ps·pt < 0) let case 2 govern, otherwise cases 0 and 1.
bool OppositePressures(float ps, float pt);
// The governing cases in listing order.
std::vector<int> GoverningCases(float ps, float pt);
// The design stops when no stress verdict of a governing case failed on either face.
bool GoverningCasesPass(float ps, float pt, const int shellFail[kLoadCases], const int tubeFail[kLoadCases]);

// max(|σr|, |σθ|) for stresses of one sign, |σr - σθ| otherwise.
float EquivalentStress(float radial, float hoop);
// 1 (fail) unless value <= limit; a value that is not a number fails.
int StressVerdict(float value, double limit);

// Solves the n×n system a·x = b (a row-major, overwritten, as b is) by Gaussian elimination with
// partial pivoting: the first row of the largest magnitude is the pivot, the multiplier is held
// in double precision. A zero pivot throws GeneralException.
void SolveLinearSystem(int n, float* a, float* b, float* x);

// The flexural rigidity E·δ³/(12·(1 − ν²)) of a cylinder wall, the cube in double precision.
float CylinderRigidity(float modulus, float thickness, float nu);

// The coefficients k1..k8 of the unperforated rim of a plate with the radius ratio rho (layout
// radius over outer radius), as out[0..7].
void RimCoefficients(double nu, double rho, float out[8]);

// The minimum tubesheet thickness by the tube joint: expanded joints 0.75, 0.7 or 0.65·do (do for
// a hazardous medium), welded joints 12 mm, inner-bore welding 0.
float MinimumTubesheetThickness(int joint, int medium, float tubeDiameter);

// The expansion length in a design: at least min(δn − 3, 50), then δn − 3 when it exceeds δn.
void AdjustExpansionLength(float* length, float nominal);

// The allowable compressive stress of a tube by its slenderness λ = lcr/i (Euler from λ ≥ Cr);
// writes Cr and the radius of gyration i.
float BucklingAllowable(float modulus, float yield, float diameter, float thickness, float bucklingLength,
                        float* criticalSlenderness, float* gyrationRadius);

// The radii of a scan in 1 mm steps: a perforated region 0, 1, 2, ... and the layout radius Rt
// itself; a rim Rt, ⌊Rt + 1⌋, ⌊Rt + 1⌋ + 1, ... and its outer radius Ro.
std::vector<float> PerforatedScanPoints(float Rt);
std::vector<float> RimScanPoints(float Rt, float Ro);

// The listing block of the input errors: banner, "$发现<n>个数据不合理：", the messages (the first
// indented by two blanks) and two empty lines.
std::string InputErrorBlock(const std::string& banner, int count, const std::string& messages);

// Messages of the plate equations.
extern const char* const kLayoutEqualsPlate;
extern const char* const kSystemHasNoSolution;

}  // namespace sheetcommon
