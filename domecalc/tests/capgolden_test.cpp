// The listing block and data sheets of a spherical-cap head, against golden files whose numbers
// are the hand values of the calculation tests (torisphericalhead_test.cpp).
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include "capfixture.h"
#include "gbktext.h"
#include "headcal.h"

namespace {

std::string GoldenPath(const std::string& name) {
    return std::string(TARN_SOURCE_DIR) + "/domecalc/tests/golden/" + name;
}

// Intermediate head, check, p = 1.0 and q = 0.5 (IntermediateHeadBothSidesCheck): concave
// δ = 6.67779, δe 12.2, Q 1.47044, δr 9.8357, sections 12 and 12, L 198.35; convex δ = 10.47,
// δe 12.7, A = 5.25083e-4, [p] 0.735232, Q 1.32157, δr 4.41258, sections 7 and 6, L 132.855;
// pT 1.41667, σT 100.747; reference thickness 12 (convex side, calculated last). Run under a
// decimal-comma locale where the machine has one: the numbers keep ".".
TEST(CapGolden, IntermediateHeadBothSidesCheck) {
    testsupport::DecimalCommaLocale comma;
    capfixture::Installation fx;
    DataPackage data;
    capfixture::Cap(data, 0, 2, 1.0f, 0.5f, 14, "中间封头1");
    ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    const std::string stem = "cap_both_sides_check";
    for (const char* ext : {".m02", ".kq5.m02", ".kq5.x02"}) {
        const std::string file = std::string(ext) == ".m02" ? "tem/m02" : std::string("tem/") + (ext + 1);
        if (std::getenv("TARN_WRITE_GOLDEN"))
            std::ofstream(GoldenPath(stem + ext), std::ios::binary) << gbk::ToUtf8(fx.inst.Read(file));
        EXPECT_EQ(fx.inst.Read(file), gbk::FromUtf8(testsupport::ReadFile(GoldenPath(stem + ext)))) << ext;
    }
}

}  // namespace
