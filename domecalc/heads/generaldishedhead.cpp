// The dished head: its geometry, thickness formulas and weight; the shared steps of the knuckled
// heads do the rest.
#include "generaldishedhead.h"
#include <cmath>
#include "knuckleheadsteps.h"

namespace {

const knucklehead::Texts& kTexts = knucklehead::DishedTexts;

constexpr double Pi = 3.1415926;

}  // namespace

GeneralDishedHead::GeneralDishedHead() : GeneralKnuckledHead(kTexts), CrownRadius(0), KnuckleRadius(0) {}
GeneralDishedHead::~GeneralDishedHead() = default;

void GeneralDishedHead::GetInputData(Head* head, General* general) {
    knucklehead::GetCommonInput(*this, *head, *general);
    CrownRadius = head->SphereInnerRadius;
    KnuckleRadius = head->KnuckleRadius;
}

void GeneralDishedHead::CheckGeometry() {
    const float Di = InnerDiameter, Ri = CrownRadius, r = KnuckleRadius;
    if (!(Ri > 0)) DataError("球面部分内半径  <= 0.0 mm，不合理");
    if (!(r > 0)) DataError("过渡环壳内半径  <= 0.0 mm，不合理");
    if (DesignPressure > 0) {
        // The ratios of the 32-bit values are formed in double precision, so that a ratio on a
        // bound (r/Di = 0.06 from 120/2000) is not pushed across it by the rounding of the quotient.
        if (Ri != 0) {
            const double ratio = double(Ri) / Di;
            if (!(ratio >= 0.7 && ratio <= 1.0)) DataError("Ri/Di不在[0.7, 1.0]区间范围内，超出标准适用范围");
        }
        if (r != 0) {
            const double ratio = double(r) / Di;
            if (!(ratio >= 0.06 && ratio <= 0.2)) DataError("r/Di不在[0.06, 0.2]区间范围内，超出标准适用范围");
        }
    } else if (Ri > 0 && r > 0 && Di > 0) {
        // Under external pressure the ratios are free, but crown and knuckle must still meet the
        // cylinder: the knuckle angle of the weight, arccos((Di/2 − r)/(Ri − r)), needs Ri > r and
        // a cosine within [−1, 1], tested as the weight computes it.
        if (!(Ri > r)) {
            DataError("球面部分内半径  <= 过渡环壳内半径，不合理");
        } else {
            const float cosine = (Di / 2 - r) / (Ri - r);
            if (!(cosine <= 1)) DataError("球面部分内半径  < Di/2，不合理");
            if (!(cosine >= -1)) DataError("过渡环壳内半径  > (Ri + Di/2)/2，不合理");
        }
    }
}

float GeneralDishedHead::GetBucklingThickness(float ReLt) {
    if (!(ReLt > 0)) throw GeneralException("材料设计温度下屈服强度 <= 0.0 MPa!");
    const double Di = InnerDiameter;
    const double shape = std::pow(CrownRadius / Di, 1.32) / std::pow(KnuckleRadius / Di, 0.47);
    return static_cast<float>(Di * std::pow(CalculationPressure * 0.008333333333333333 / ReLt * shape, 0.6));
}

bool GeneralDishedHead::NeedsBucklingCheck(float delta) {
    const float shape = CrownRadius / KnuckleRadius;
    const float bound = static_cast<float>(460000.0 * std::pow(double(InnerDiameter / delta), -2.1) + 2.17);
    return shape >= bound;
}

bool GeneralDishedHead::SetSphere(GeneralExternalPressureData& e, float dn) {
    e.Ro = CrownRadius + dn;
    return true;
}

// Crown, knuckle and straight flange by the knuckle angle φ; the angle, its factors and the
// volumes are floats.
int GeneralDishedHead::CalculateWeight() {
    Material.Density = Material.QueryGravity(Material.Kind, Material.Name, Material.Standard);
    const float Di = InnerDiameter, Ri = CrownRadius, r = KnuckleRadius, h = StraightFlangeHeight;
    const float dn = Thickness.NominalThickness;
    const float phi = std::acos((Di / 2 - r) / (Ri - r));
    const float s = std::sin(phi), co = std::cos(phi);
    const float c1 = s / 4;
    const float c2 = (phi + s * co) / 2 - s;
    const float c3 = 2 * s - s * s * s / 3 - s * co - phi;
    const float c4 = (s + 2) * (1 - s) * (1 - s) / 3;
    auto volume = [&](double D, double rr, double RR) {
        return static_cast<float>(Pi * (D * D * c1 * rr + rr * rr * c2 * D + rr * rr * rr * c3 + RR * RR * RR * c4 +
                                        D * D * h / 4));
    };
    InnerVolume = volume(Di, r, Ri);
    const float outer = volume(2 * dn + Di, r + dn, Ri + dn);
    Weight = static_cast<float>((double(outer) - InnerVolume) * Material.Density * 1e-9);
    return 0;
}
