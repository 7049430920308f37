// Stress formulas of the combined extra loads on a spherical shell.
#include <gtest/gtest.h>
#include <cmath>
#include "generalexception.h"
#include "generalsphericalshellextraload.h"

namespace {

TEST(SphericalShellExtraLoad, StartValues) {
    GeneralSphericalShellExtraLoad el;
    EXPECT_EQ(el.LoadFactor, 1.0f);
    EXPECT_EQ(el.EquivalentPassed[1], 1);
    EXPECT_EQ(el.Compressive2Passed[0], 1);
    EXPECT_EQ(el.Sigmax[1], 0.0f);
}

// Di = 1000, Do = 1020 throughout; π = 3.1415926.
TEST(SphericalShellExtraLoad, StressFormulas) {
    GeneralSphericalShellExtraLoad el;
    EXPECT_FLOAT_EQ(el.GetDo(1000, 10), 1020.0f);
    // σθm = σxm1 = 1·1000²/(1020² − 1000²) = 1e6/40400 = 24.75248
    EXPECT_NEAR(el.GetSigmaThetam(1.0f, 1000, 1020), 24.75248f, 1e-4);
    EXPECT_NEAR(el.GetSigmaxm1(1.0f, 1000, 1020), 24.75248f, 1e-4);
    // σxm2 = 4·1e6/(π·40400)/sin²30° = 31.51583/0.25 = 126.0633
    EXPECT_NEAR(el.GetSigmaxm2(1e6f, 1000, 1020, 30), 126.0633f, 1e-3);
    // σxm3 = 32·1e9·1020·cos0/(π·(1020⁴ − 1000⁴)) = 3.264e13/(π·8.243216e10) = 126.0386
    EXPECT_NEAR(el.GetSigmaxm3(1e9f, 1000, 1020, 0, 90), 126.0386f, 1e-3);
    // θ = 60°, φ = 45°: 126.0386·0.5/sin³45° = 178.2455
    EXPECT_NEAR(el.GetSigmaxm3(1e9f, 1000, 1020, 60, 45), 178.2455f, 1e-2);
    // τ = 126.0386·cos45°·sin90°/sin³45° = 252.0772
    EXPECT_NEAR(el.GetTou(1e9f, 1000, 1020, 90, 45), 252.0772f, 1e-2);
    // with π = 3.1415926 the moment stress at θ = 90° is tiny but not zero
    const float tiny = el.GetSigmaxm3(1e9f, 1000, 1020, 90, 90);
    EXPECT_NE(tiny, 0.0f);
    EXPECT_LT(std::fabs(tiny), 1e-5f);
    // σ1,2 = ((24.75 − 10) ± √(34.75² + 4·5²))/2 = (14.75 ± 36.16023)/2
    EXPECT_NEAR(el.GetSigma1(24.75f, -10, 5), 25.45512f, 1e-4);
    EXPECT_NEAR(el.GetSigma2(24.75f, -10, 5), -10.70512f, 1e-4);
    // σT = √((σ1 − σ2)² + σ2² + σ1²)/√2 = 32.17239
    EXPECT_NEAR(el.GetSigmaT(25.455117f, -10.705117f, 0), 32.17239f, 1e-4);
}

TEST(SphericalShellExtraLoad, BucklingFactors) {
    GeneralSphericalShellExtraLoad el;
    // Co by Ro/δe: below 622 102.2/(x + 195); 622..1000 0.125; above 1000 outside the standard
    EXPECT_NEAR(el.GetCo(621, 1), 102.2f / 816.0f, 1e-7);  // 0.1252451
    EXPECT_EQ(el.GetCo(622, 1), 0.125f);
    EXPECT_EQ(el.GetCo(10000, 10), 0.125f);
    EXPECT_THROW(el.GetCo(10001, 10), GeneralException);
    EXPECT_THROW(el.GetCo(NAN, 10), GeneralException);
    // Cp = 1.06/(E·δe/(σ·Ro) + 3.24) = 1.06/(2e6/5e4 + 3.24) = 1.06/43.24 = 0.02451434
    EXPECT_NEAR(el.GetCp(2e5f, 10, 50, 1000), 0.02451434f, 1e-7);
    // σhe = (Co + Cp)·E·δe/Ro = 0.14951434·2e5·10/1000 = 299.0287
    EXPECT_NEAR(el.GetSigmahe(0.125f, 0.02451434f, 2e5f, 1000, 10), 299.0287f, 1e-3);
}

}  // namespace
