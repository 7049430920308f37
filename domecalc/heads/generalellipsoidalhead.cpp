// The ellipsoidal head: its geometry, thickness formulas and weight; the shared steps of the
// knuckled heads do the rest.
#include "generalellipsoidalhead.h"
#include <cmath>
#include "knuckleheadsteps.h"

namespace {

// The texts are bound by reference, not copied, and GetK1 takes its out-of-range message from the
// same object that the constructor hands to the base class.
const knucklehead::Texts& kTexts = knucklehead::EllipsoidTexts;

constexpr double Pi = 3.1415926;
// Two thirds of the Pi above, for the half ellipsoid of volume 2π/3·R²·hi.
constexpr double TwoPiByThree = 2.0943950666666664;

}  // namespace

GeneralEllipsoidalHead::GeneralEllipsoidalHead() : GeneralKnuckledHead(kTexts), InnerDepth(0) {}
GeneralEllipsoidalHead::~GeneralEllipsoidalHead() = default;

void GeneralEllipsoidalHead::GetInputData(Head* head, General* general) {
    knucklehead::GetCommonInput(*this, *head, *general);
    InnerDepth = head->EllipsoidInnerDepth;
}

void GeneralEllipsoidalHead::CheckGeometry() {
    const float Di = InnerDiameter, hi = InnerDepth;
    if (!(hi > 0)) DataError("内曲面深度  <= 0.0 mm，不合理");
    // A zero depth is already reported above and is kept out of the division. Di = 2000 with hi =
    // 500 gives a ratio of 2.0, which passes.
    if (DesignPressure > 0 && hi != 0) {
        const float ratio = Di / (2.0f * hi);
        if (!(ratio >= 1.5f && ratio <= 2.5f)) DataError("Di/2hi不在[1.5, 2.5]区间范围内，超出标准适用范围");
    }
}

float GeneralEllipsoidalHead::GetBucklingThickness(float ReLt) {
    if (!(ReLt > 0)) throw GeneralException("材料设计温度下屈服强度 <= 0.0 MPa!");
    const double Di = InnerDiameter;
    const double shape = std::pow(Di / (2.0 * InnerDepth), 1.93);
    return static_cast<float>(Di * std::pow(CalculationPressure * 0.043478260869565216 / ReLt * shape, 0.77));
}

// The bound falls as the head gets thinner relative to its diameter. For a shape of 2.0, Di/delta
// = 200 gives a bound of about 2.40 and no check, while Di/delta = 400 gives about 1.82 and the
// check is needed.
bool GeneralEllipsoidalHead::NeedsBucklingCheck(float delta) {
    const float shape = InnerDiameter / (2.0f * InnerDepth);
    const float bound = static_cast<float>(1640.0 * std::pow(double(InnerDiameter / delta), -1.414) + 1.48);
    return shape >= bound;
}

bool GeneralEllipsoidalHead::K1InRange(float Di, float hi, float dn) {
    const double x = (2.0 * dn + Di) / (2.0 * (double(hi) + dn));
    return x >= 1.0 && x <= 2.6;
}

float GeneralEllipsoidalHead::GetK1(float Di, float hi, float dn) {
    if (!K1InRange(Di, hi, dn)) throw GeneralException(kTexts.rangeMessage);
    const float Do = 2.0f * dn + Di;
    const float ho = hi + dn;
    const double x = Do / (2.0f * ho);
    // For x = 2.0 the polynomial gives about 0.90.
    return static_cast<float>(0.25346 + 0.13995 * x + 0.12238 * x * x - 0.015297 * x * x * x);
}

bool GeneralEllipsoidalHead::SetSphere(GeneralExternalPressureData& e, float dn) {
    // Testing the range first keeps GetK1 from throwing, and e stays untouched when the result is
    // false.
    if (!K1InRange(InnerDiameter, InnerDepth, dn)) return false;
    e.K1 = GetK1(InnerDiameter, InnerDepth, dn);
    e.Do = 2.0f * dn + InnerDiameter;
    e.Ro = e.K1 * e.Do;
    return true;
}

int GeneralEllipsoidalHead::CalculateWeight() {
    Material.Density = Material.QueryGravity(Material.Kind, Material.Name, Material.Standard);
    const double R = InnerDiameter / 2.0, hi = InnerDepth, h = StraightFlangeHeight;
    const double dn = Thickness.NominalThickness;
    InnerVolume = static_cast<float>(TwoPiByThree * R * R * hi + Pi * R * R * h);
    const double outer = TwoPiByThree * (R + dn) * (R + dn) * (hi + dn) + Pi * (R + dn) * (R + dn) * h;
    // The factor 1e-9 turns mm³ into m³, so a density in kg/m³ gives kilograms.
    Weight = static_cast<float>((outer - InnerVolume) * Material.Density * 1e-9);
    return 0;
}
