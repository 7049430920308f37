/*
 * Computes section properties from a few dimensions. Each shape supplies its own extreme distance
 * and inertia through virtual methods, and the base class builds the section modulus and the
 * shifted inertia from them. The T-section keeps areas and centroid offsets of two rectangles,
 * finds their common centroid, shifts each inertia to it and adds them.
 */
#include "ktgeo2d.h"
#include <cmath>
#include "generalexception.h"

namespace {
const double kQuarterPi = 0.78539816339744830962;       // pi / 4
const double kSixtyFourthPi = 0.04908738521234051935;   // pi / 64
const double kTwelfth = 0.0833333333333333;
}  // namespace

KtGeo2D::~KtGeo2D() = default;

float KtGeo2D::CalculateSectionModulus() const {
    double ymax = CalculateYmax();
    // The negated test also catches NaN. A shape that does not override CalculateYmax answers 0
    // and ends here too.
    if (!(std::fabs(ymax) > 0.0))
        throw GeneralException("截面模量计算时，截面形心至边缘的最大距离为零，截面无效!");
    return static_cast<float>(CalculateMomentOfInertiaOfYc() / ymax);
}

float KtGeo2D::CalculateMomentOfInertia(float d) const {
    // Relies on the virtual area: for a shape whose CalculateArea answers 0, such as the
    // T-section, d has no effect.
    return static_cast<float>(CalculateArea() * std::pow(static_cast<double>(d), 2) + CalculateMomentOfInertiaOfYc());
}

float KtGeo2D::CalculateCentroidOfCombinedSection(std::vector<float> areas, std::vector<float> offsets) {
    // Checked first because the loop indexes offsets by the count of areas.
    if (areas.size() != offsets.size())
        throw GeneralException("组合截面形心计算时，各部分面积与形心距离的个数不一致!");
    double moment = 0.0, total = 0.0;
    for (size_t i = 0; i < areas.size(); ++i) {
        moment += static_cast<double>(areas[i]) * offsets[i];
        total += areas[i];
    }
    // Two empty vectors pass the size check and are stopped here, as is a NaN total.
    if (!(std::fabs(total) > 0.0)) throw GeneralException("组合截面形心计算时，各部分面积之和为零，截面无效!");
    return static_cast<float>(moment / total);
}

float KtGeo2D::CalculateInertiaOfCombinedSection(std::vector<float> inertias) {
    double sum = 0.0;
    // A plain sum is valid only when all inertias refer to the same axis; shift them with
    // CalculateMomentOfInertia first.
    for (float v : inertias) sum += v;
    return static_cast<float>(sum);
}

float KtGeoRectangle::CalculateYmax() const { return h_ / 2; }
float KtGeoRectangle::CalculateZc() const { return h_ / 2; }
float KtGeoRectangle::CalculateArea() const { return b_ * h_; }
float KtGeoRectangle::CalculateMomentOfInertiaOfYc() const {
    // b * h^3 / 12, so h must be the side at right angles to the axis: 10 x 20 gives about 6666.7.
    return static_cast<float>(b_ * std::pow(static_cast<double>(h_), 3) * kTwelfth);
}

float KtGeoCircle::CalculateYmax() const { return d_ / 2; }
float KtGeoCircle::CalculateArea() const { return static_cast<float>(std::pow(static_cast<double>(d_), 2) * kQuarterPi); }
float KtGeoCircle::CalculateMomentOfInertiaOfYc() const {
    return static_cast<float>(std::pow(static_cast<double>(d_), 4) * kSixtyFourthPi);
}

float KtGeoCircleRing::CalculateYmax() const { return D_ / 2; }
float KtGeoCircleRing::CalculateArea() const {
    return static_cast<float>((std::pow(static_cast<double>(D_), 2) - std::pow(static_cast<double>(d_), 2)) * kQuarterPi);
}
float KtGeoCircleRing::CalculateMomentOfInertiaOfYc() const {
    // The hole shares the centre, so its inertia is simply subtracted: diameters 20 and 10 give
    // about 7363.
    return static_cast<float>((std::pow(static_cast<double>(D_), 4) - std::pow(static_cast<double>(d_), 4)) *
                              kSixtyFourthPi);
}

// Two zero parts keep the vectors equal in length, but their total area is zero, so asking for
// Ymax or the inertia throws.
KtGeoTshapedSteelSection::KtGeoTshapedSteelSection() : areas_{0.0f, 0.0f}, offsets_{0.0f, 0.0f} {}

KtGeoTshapedSteelSection::KtGeoTshapedSteelSection(float b1, float h1, float b2, float h2)
    : b1_(b1), h1_(h1), b2_(b2), h2_(h2), part1_(b1, h1), part2_(b2, h2),
      areas_{b1 * h1, b2 * h2}, offsets_{h1 / 2 + h2 / 2, 0.0f} {}

float KtGeoTshapedSteelSection::CalculateYmax() const {
    // For b1 = 10, h1 = 20, b2 = 20, h2 = 10 the areas are 200 each and the offsets 15 and 0, so
    // yc is 7.5. The top lies 17.5 away and the bottom 12.5; 17.5 is returned.
    double yc = CalculateCentroidOfCombinedSection(areas_, offsets_);
    double toTop = h2_ / 2.0 + h1_ - yc;
    double toBottom = yc + h2_ / 2.0;
    return static_cast<float>(toTop > toBottom ? toTop : toBottom);
}

float KtGeoTshapedSteelSection::CalculateMomentOfInertiaOfYc() const {
    float yc = CalculateCentroidOfCombinedSection(areas_, offsets_);
    // In the same example both parts lie 7.5 from the centroid: 17916.7 + 12916.7 gives about
    // 30833.
    return CalculateInertiaOfCombinedSection({part1_.CalculateMomentOfInertia(std::fabs(offsets_[0] - yc)),
                                              part2_.CalculateMomentOfInertia(std::fabs(offsets_[1] - yc))});
}
