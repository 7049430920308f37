// The listing block and data sheets of a hemispherical head, against golden files whose numbers
// are the hand values of the calculation tests (sphericalshell_test.cpp).
#include <gtest/gtest.h>
#include <string>
#include "headfixture.h"

namespace {

struct SphereGolden : ::testing::Test {
    headfixture::Installation fx;
    DataPackage data;
    void RunAndCompare(const std::string& stem) { headfixture::RunAndCompareGolden(fx.inst, data, stem); }
};

// Internal design, formula (5-26): δ = 6.688938, δn = 8, δe = 6.7, pT = 2.833333,
// σT = 212.1503, weight 397.749 kg. Run under a decimal-comma locale: the numbers keep ".".
TEST_F(SphereGolden, InternalDesign) {
    testsupport::DecimalCommaLocale comma;
    EXPECT_TRUE(comma.active);
    headfixture::Hemisphere(data, 0, 2.0f, 0, "球头1");
    RunAndCompare("internal_design");
}

// External check, δn = 12: A = 7.929842e-4, σhe = 158.597, σhc = 158.597, σha = 81.881,
// [p] = 1.73148; reference thickness 8 (δ = 5.82).
TEST_F(SphereGolden, ExternalCheck) {
    headfixture::Hemisphere(data, 0, -0.5f, 12, "球头2");
    RunAndCompare("external_check");
}

}  // namespace
