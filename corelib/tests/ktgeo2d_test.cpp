#include <gtest/gtest.h>
#include "generalexception.h"
#include "ktgeo2d.h"

namespace {
struct Expected {
    const char* name;
    const KtGeo2D* section;
    float ymax, zc, area, inertia, modulus;
};
}  // namespace

TEST(KtGeo2D, SectionProperties) {
    KtGeoRectangle rect(20, 10);
    KtGeoCircle circle(10);
    KtGeoCircleRing solidRing(10, 10), ring(20, 10);
    KtGeoTshapedSteelSection tee(10, 100, 100, 10), slimTee(10, 40, 60, 10);
    Expected cases[] = {
        // b h: Ymax = h/2 = 5, Zc = 5, A = 200, I = 20 * 10^3 / 12 = 1666.667, W = 1666.667 / 5 = 333.333
        {"rectangle 20x10", &rect, 5, 5, 200, 1666.6667f, 333.33334f},
        // A = 10^2 * pi / 4 = 78.5398, I = 10^4 * pi / 64 = 490.8739, W = 490.8739 / 5 = 98.17477
        {"circle 10", &circle, 5, 0, 78.539816f, 490.87385f, 98.17477f},
        // equal diameters: nothing left, W = 0 / 5
        {"ring 10/10", &solidRing, 5, 0, 0, 0, 0},
        // A = (400 - 100) * pi / 4 = 235.6194, I = (160000 - 10000) * pi / 64 = 7363.108, W = I / 10
        {"ring 20/10", &ring, 10, 0, 235.61945f, 7363.1078f, 736.31078f},
        // parts 1000 and 1000 mm2 at 55 and 0: yc = 55000 / 2000 = 27.5; Ymax = max(5 + 100 - 27.5, 27.5 + 5) = 77.5;
        // I = (1000 * 27.5^2 + 10 * 100^3 / 12) + (1000 * 27.5^2 + 100 * 10^3 / 12)
        //   = 756250 + 833333.33 + 756250 + 8333.33 = 2354166.67; W = 2354166.67 / 77.5 = 30376.34; own area 0
        {"tee 10x100 on 100x10", &tee, 77.5f, 0, 0, 2354166.7f, 30376.344f},
        // parts 400 at 25 and 600 at 0: yc = 10000 / 1000 = 10; Ymax = max(5 + 40 - 10, 10 + 5) = 35;
        // I = (400 * 15^2 + 10 * 40^3 / 12) + (600 * 10^2 + 60 * 10^3 / 12) = 143333.33 + 65000 = 208333.33;
        // W = 208333.33 / 35 = 5952.381
        {"tee 10x40 on 60x10", &slimTee, 35, 0, 0, 208333.33f, 5952.381f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.section->CalculateYmax(), c.ymax);
        EXPECT_FLOAT_EQ(c.section->CalculateYc(), 0.0f);
        EXPECT_FLOAT_EQ(c.section->CalculateZc(), c.zc);
        EXPECT_FLOAT_EQ(c.section->CalculateArea(), c.area);
        EXPECT_FLOAT_EQ(c.section->CalculateMomentOfInertiaOfYc(), c.inertia);
        EXPECT_FLOAT_EQ(c.section->CalculateSectionModulus(), c.modulus);
    }
    // 200 * 10^2 + 1666.667 = 21666.67
    EXPECT_FLOAT_EQ(rect.CalculateMomentOfInertia(10), 21666.667f);
}

TEST(KtGeo2D, CombinedSections) {
    // (100 * 0 + 300 * 20) / (100 + 300) = 15
    EXPECT_FLOAT_EQ(KtGeo2D::CalculateCentroidOfCombinedSection({100, 300}, {0, 20}), 15.0f);
    // a rectangle 20x10 and a circle 10 about an axis 15 from the first and 5 from the second:
    // (200 * 15^2 + 1666.667) + (78.5398 * 5^2 + 490.874) = 46666.667 + 2454.369 = 49121.036
    KtGeoRectangle rect(20, 10);
    KtGeoCircle circle(10);
    EXPECT_FLOAT_EQ(KtGeo2D::CalculateInertiaOfCombinedSection(
                        {rect.CalculateMomentOfInertia(15), circle.CalculateMomentOfInertia(5)}),
                    49121.036f);
    EXPECT_FLOAT_EQ(KtGeo2D::CalculateInertiaOfCombinedSection({}), 0.0f);
}

TEST(KtGeo2D, EmptySectionsAreErrors) {
    EXPECT_THROW(KtGeo2D::CalculateCentroidOfCombinedSection({0, 0}, {10, 0}), GeneralException);
    EXPECT_THROW(KtGeo2D::CalculateCentroidOfCombinedSection({}, {}), GeneralException);
    EXPECT_THROW(KtGeo2D::CalculateCentroidOfCombinedSection({100, 200}, {1}), GeneralException);
    // no height, no diameter: the extreme fibre is at 0
    EXPECT_THROW(KtGeoRectangle(20, 0).CalculateSectionModulus(), GeneralException);
    EXPECT_THROW(KtGeoCircle().CalculateSectionModulus(), GeneralException);
    // a T of no area has no centroid
    KtGeoTshapedSteelSection none(0, 100, 0, 10), unset;
    EXPECT_THROW(none.CalculateYmax(), GeneralException);
    EXPECT_THROW(none.CalculateMomentOfInertiaOfYc(), GeneralException);
    EXPECT_THROW(unset.CalculateSectionModulus(), GeneralException);
    try {
        KtGeo2D::CalculateCentroidOfCombinedSection({0}, {1});
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "组合截面形心计算时，各部分面积之和为零，截面无效!");
    }
}
