// The listing block and data sheets of a hemispherical head, against golden files whose numbers
// are the hand values of the calculation tests (sphericalshell_test.cpp).
#include <gtest/gtest.h>
#include <string>
#include "gbktext.h"
#include "headcal.h"
#include "spherefixture.h"

namespace {

std::string Golden(const std::string& name) {
    return gbk::FromUtf8(testsupport::ReadFile(std::string(TARN_SOURCE_DIR) + "/domecalc/tests/golden/" + name));
}

struct SphereGolden : ::testing::Test {
    spherefixture::Installation fx;
    DataPackage data;
    void RunAndCompare(const std::string& stem) {
        ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
        if (std::getenv("TARN_WRITE_GOLDEN")) {
            for (const char* ext : {".m02", ".kq5.m02", ".kq5.x02"}) {
                const std::string file = std::string(ext) == ".m02" ? "tem/m02" : std::string("tem/") + (ext + 1);
                std::ofstream(std::string(TARN_SOURCE_DIR) + "/domecalc/tests/golden/" + stem + ext, std::ios::binary)
                    << gbk::ToUtf8(fx.inst.Read(file));
            }
        }
        EXPECT_EQ(fx.inst.Read("tem/m02"), Golden(stem + ".m02"));
        EXPECT_EQ(fx.inst.Read("tem/kq5.m02"), Golden(stem + ".kq5.m02"));
        EXPECT_EQ(fx.inst.Read("tem/kq5.x02"), Golden(stem + ".kq5.x02"));
    }
};

// Internal design, formula (5-26): δ = 6.688938, δn = 8, δe = 6.7, pT = 2.833333,
// σT = 212.1503, weight 397.749 kg. Run under a decimal-comma locale: the numbers keep ".".
TEST_F(SphereGolden, InternalDesign) {
    testsupport::DecimalCommaLocale comma;
    EXPECT_TRUE(comma.active);
    spherefixture::Hemisphere(data, 0, 2.0f, 0, "球头1");
    RunAndCompare("internal_design");
}

// External check, δn = 12: A = 7.929842e-4, σhe = 158.597, σhc = 158.597, σha = 81.881,
// [p] = 1.73148; reference thickness 8 (δ = 5.82).
TEST_F(SphereGolden, ExternalCheck) {
    spherefixture::Hemisphere(data, 0, -0.5f, 12, "球头2");
    RunAndCompare("external_check");
}

}  // namespace
