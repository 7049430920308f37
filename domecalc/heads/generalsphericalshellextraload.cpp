/*
 * Computes stresses in a spherical shell under pressure, axial force and bending moment, and the
 * coefficients of its elastic buckling stress. Outside the constructor, the functions work on
 * their arguments alone, so the caller stores each result and passes it on. Do comes first, then
 * the membrane, axial, bending and shear stresses, which combine into principal and equivalent
 * stresses; Co and Cp feed GetSigmahe.
 */
#include "generalsphericalshellextraload.h"
#include <cmath>
#include "generalexception.h"

namespace {
constexpr double Pi = 3.1415926;
double Rad(float degrees) { return degrees * Pi / 180.0; }
}  // namespace

// The passed flags start at 1, so a case that is never evaluated counts as passed.
GeneralSphericalShellExtraLoad::GeneralSphericalShellExtraLoad()
    : AxialForce(0), BendingMoment(0), StressPointAngle(0), SectionAngle(0), LoadFactor(1.0f), Do(0), Ro(0),
      SigmaThetam(0), Sigmaxm1(0), Sigmaxm2(0), Sigmaxm3(0), Sigmax{0, 0}, Tou(0), Sigma1{0, 0}, Sigma2{0, 0},
      Sigma3{0, 0}, SigmaT{0, 0}, AllowedAxialCompressive{0, 0}, EquivalentPassed{1, 1},
      AxialCompressivePassed{1, 1}, StressRatio{0, 0}, AllowedCompressive1{0, 0}, AllowedCompressive2{0, 0},
      Cp{0, 0}, Co{0, 0}, Sigmahe{0, 0}, Sigmahc{0, 0}, Sigmaha{0, 0}, FS{0, 0}, Compressive1Passed{1, 1},
      Compressive2Passed{1, 1} {}

GeneralSphericalShellExtraLoad::~GeneralSphericalShellExtraLoad() = default;

float GeneralSphericalShellExtraLoad::GetDo(float Di, float dn) { return Di + 2.0f * dn; }

// Do must exceed Di, or the denominator vanishes. Squaring in double keeps the small difference
// accurate for thin walls.
float GeneralSphericalShellExtraLoad::GetSigmaThetam(float pc, float Di, float Do) {
    return static_cast<float>(double(pc) * Di * Di / (double(Do) * Do - double(Di) * Di));
}

float GeneralSphericalShellExtraLoad::GetSigmaxm1(float pc, float Di, float Do) { return GetSigmaThetam(pc, Di, Do); }

// At phi = 90 this is F over the ring area; at 30 it is four times that, and phi = 0 divides by
// zero.
float GeneralSphericalShellExtraLoad::GetSigmaxm2(float F, float Di, float Do, float phi) {
    const double s = std::sin(Rad(phi));
    return static_cast<float>(4.0 * F / (Pi * (double(Do) * Do - double(Di) * Di)) / (s * s));
}

float GeneralSphericalShellExtraLoad::GetSigmaxm3(float M, float Di, float Do, float theta, float phi) {
    const double s = std::sin(Rad(phi));
    const double d4 = std::pow(double(Do), 4) - std::pow(double(Di), 4);
    return static_cast<float>(32.0 * M * Do * std::cos(Rad(theta)) / (Pi * d4) / (s * s * s));
}

// Zero at theta = 0, where the bending stress peaks.
float GeneralSphericalShellExtraLoad::GetTou(float M, float Di, float Do, float theta, float phi) {
    const double s = std::sin(Rad(phi));
    const double d4 = std::pow(double(Do), 4) - std::pow(double(Di), 4);
    return static_cast<float>(32.0 * M * Do * std::cos(Rad(phi)) * std::sin(Rad(theta)) / (Pi * d4) / (s * s * s));
}

// Larger in-plane principal stress: a = 100, b = 20, tau = 30 gives (120 + 100) / 2 = 110, and
// GetSigma2 gives 10.
float GeneralSphericalShellExtraLoad::GetSigma1(float a, float b, float tau) {
    return static_cast<float>(((double(a) + b) + std::sqrt((double(a) - b) * (double(a) - b) + 4.0 * tau * tau)) / 2.0);
}

float GeneralSphericalShellExtraLoad::GetSigma2(float a, float b, float tau) {
    return static_cast<float>(((double(a) + b) - std::sqrt((double(a) - b) * (double(a) - b) + 4.0 * tau * tau)) / 2.0);
}

float GeneralSphericalShellExtraLoad::GetSigmaT(float s1, float s2, float s3) {
    const double a = double(s1) - s2, b = double(s2) - s3, c = double(s3) - s1;
    return static_cast<float>(std::sqrt(a * a + b * b + c * c) / std::sqrt(2.0));
}

float GeneralSphericalShellExtraLoad::GetSigmahe(float Co, float Cp, float E, float Ro, float de) {
    return static_cast<float>((double(Co) + Cp) * E * de / Ro);
}

float GeneralSphericalShellExtraLoad::GetCo(float Ro, float de) {
    const float x = Ro / de;
    // The curve reaches 102.2 / 817 = 0.1251 at 622, so it joins the constant almost without a
    // step.
    if (x < 622.0f) return static_cast<float>(102.2 / (double(x) + 195.0));
    if (x <= 1000.0f) return 0.125f;
    throw GeneralException("外压球壳组合载荷计算时，球壳外半径与厚度之比 >1000, 超出标准适用范围 !");
}

// Cp grows with sigma but stays below 1.06 / 3.24 = 0.327.
float GeneralSphericalShellExtraLoad::GetCp(float E, float de, float sigma, float Ro) {
    return static_cast<float>(1.06 / (double(E) * de / (double(sigma) * Ro) + 3.24));
}
