// Formulas of the external-pressure check of a shell.
#include "generalexternalpressuredata.h"
#include <cmath>
#include "generalexception.h"
#include "generalfunc.h"

namespace {

using F = GeneralFunc;

// Written as negations so that NaN is refused too; the thickness is tested first and its message
// wins.
void CheckShell(float Do, float de) {
    if (!(de > 0)) throw GeneralException("圆筒有效厚度 <= 0.0 mm!");
    if (!(Do > 0)) throw GeneralException("圆筒外径 <= 0.0 mm!");
}

}  // namespace

GeneralExternalPressureData::GeneralExternalPressureData()
    : CalculationLength(0),
      RingSetting(0),
      RingPosition(0),
      LengthIndependent(0),
      Do(0),
      Ro(0),
      Mx(0),
      A(0),
      Eyt(0),
      EttA(0),
      Eta(0),
      SigmaHe(0),
      SigmaHc(0),
      FS(0),
      SigmaHa(0),
      AllowedPc(0),
      K1(0) {}

GeneralExternalPressureData::~GeneralExternalPressureData() = default;

float GeneralExternalPressureData::Scope(float Do_, float de) {
    if (!(de > 0)) throw GeneralException("圆筒有效厚度 <= 0.0 mm!");
    return Do_ / de;
}

float GeneralExternalPressureData::GetMx(float L, float Do_, float de) {
    CheckShell(Do_, de);
    return static_cast<float>(L / std::sqrt(0.5 * Do_ * de));
}

// The tests run from the largest Mx down, so each branch needs only its lower bound. Do = 1000, de
// = 10, L = 500 gives Mx = 7.07 and A = 0.01472 / 6.492 = 0.00227.
float GeneralExternalPressureData::GetA(float Mx_, float Do_, float de) {
    CheckShell(Do_, de);
    const float r = static_cast<float>(2.0 * std::pow(static_cast<double>(Do_) / de, 0.94));
    const double ratio = static_cast<double>(de) / Do_;
    // Mx no longer enters here: beyond this bound a longer shell has the same A.
    if (F::Gt(Mx_, r)) return static_cast<float>(0.88 * ratio * ratio);
    if (F::Gt(Mx_, 13.0f)) return static_cast<float>(1.792 * ratio * std::pow(static_cast<double>(Mx_), -1.058));
    // The bound 1.5 keeps the divisor well above zero.
    if (F::Gt(Mx_, 1.5f)) return static_cast<float>(1.472 * ratio / (Mx_ - 0.579));
    return static_cast<float>(1.6 * ratio);
}

float GeneralExternalPressureData::GetSigmahe(float a, float b) { return a * b; }
float GeneralExternalPressureData::GetSigmaic(float a, float b) { return a * b; }

// The sloped middle part nearly meets both constants (1.999 at 0.55 ReL, 1.666 at ReL), so the
// factor has no real jump.
float GeneralExternalPressureData::GetFS(float sigma, float ReL) {
    if (F::Le(sigma, 0.55f * ReL)) return 2.0f;
    if (F::Lt(sigma, ReL)) return static_cast<float>(2.407 - 0.741 * sigma / ReL);
    return 1.667f;
}

float GeneralExternalPressureData::GetSigmaha(float sigma, float FS_) { return sigma / FS_; }

// Thin-wall hoop balance solved for pressure: 100 MPa, de = 10 and D = 1000 allow 2 MPa.
float GeneralExternalPressureData::GetAllowedPc(float sigmaha, float D, float de) { return 2 * sigmaha * de / D; }
