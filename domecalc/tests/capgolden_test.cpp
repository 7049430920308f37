// The listing block and data sheets of a spherical-cap head, against golden files whose numbers
// are the hand values of the calculation tests (torisphericalhead_test.cpp).
#include <gtest/gtest.h>
#include "headfixture.h"

namespace {

// Intermediate head, check, p = 1.0 and q = 0.5 (IntermediateHeadBothSidesCheck): concave
// δ = 6.67779, δe 12.2, Q 1.47044, δr 9.8357, sections 12 and 12, L 198.35; convex δ = 10.47,
// δe 12.7, A = 5.25083e-4, [p] 0.735232, Q 1.32157, δr 4.41258, sections 7 and 6, L 132.855;
// pT 1.41667, σT 100.747; reference thickness 12 (convex side, calculated last). Run under a
// decimal-comma locale where the machine has one: the numbers keep ".".
TEST(CapGolden, IntermediateHeadBothSidesCheck) {
    testsupport::DecimalCommaLocale comma;
    headfixture::CapInstallation fx;
    DataPackage data;
    headfixture::Cap(data, 0, 2, 1.0f, 0.5f, 14, "中间封头1");
    headfixture::RunAndCompareGolden(fx.inst, data, "cap_both_sides_check");
}

}  // namespace
