// The listing block and data sheets of a spherical-cap head, against golden files whose numbers
// are the hand values of the calculation tests (torisphericalhead_test.cpp).
#include <gtest/gtest.h>
#include "gbktext.h"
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

namespace {

// The reinforced thickness and the convex-side cylinder length show the branch they were
// computed by, in the listing and in the sheet fields of the report rows (56, 57 concave side;
// 87, 88 convex side).
TEST(CapGolden, ReinforcementRowsShowTheirBranch) {
    // End head, p = 0.1: pc/Smtc = 0.1/150 = 6.7e-4 < 0.001, so the chart is read at 0.001
    // (Q = (3 + 2)/2 = 2.5 at Ri/Di 0.9) and δr = Q·0.001·Di/2 = 2.5·0.001·2000/2 = 2.5, not
    // Q·pc·Di/(2S − pc) = 2.5·0.1·2000/299.9 = 1.67; the end head's convex-side length is 2δr = 5.
    {
        headfixture::CapInstallation fx;
        DataPackage data;
        headfixture::Cap(data, 0, 1, 0.1f, 0, 0, "端封头");
        ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
        const std::string listing = fx.inst.Read("tem/m02");  // GBK, as the literals
        EXPECT_NE(listing.find("  计算厚度 = 2.5 mm\n    δr = Q·0.001·Di/2 (|pc|/Smtc < 0.001)\n"), std::string::npos)
            << gbk::ToUtf8(listing);
        EXPECT_NE(listing.find("（凸面侧）= 5 mm\n    L2 = 2δr\n"), std::string::npos) << gbk::ToUtf8(listing);
        const std::string sheet = fx.inst.Read("tem/kq5.m02");
        EXPECT_NE(sheet.find("\n48 2.50\n"), std::string::npos);
        EXPECT_NE(sheet.find("\n56 δr = Q·0.001·Di/2 = 2.5 × 0.001 × 2000/2 (|pc|/Smtc < 0.001)\n"), std::string::npos)
            << gbk::ToUtf8(sheet);
        EXPECT_NE(sheet.find("\n57 L2 = 2δr = 2 × 2.5\n"), std::string::npos) << gbk::ToUtf8(sheet);
    }
    // Intermediate head, p = 1, q = 0.5 (the golden case): concave δr = 1.47044·1·2000/(300 − 1)
    // = 9.8357 and L2 = L = 2·(0.5·2000·9.8357)^0.5 = 198.35; convex δr = 1.32157·0.5·2000/299.5
    // = 4.4126.
    {
        headfixture::CapInstallation fx;
        DataPackage data;
        headfixture::Cap(data, 0, 2, 1.0f, 0.5f, 14, "中间封头1");
        ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
        const std::string sheet = fx.inst.Read("tem/kq5.m02");
        EXPECT_NE(sheet.find("\n56 δr = Q·|pc|·Di/(2Smtc - |pc|) = 1.4704 × |1| × 2000/(2 × 150 - |1|)\n"),
                  std::string::npos)
            << gbk::ToUtf8(sheet);
        EXPECT_NE(sheet.find("\n57 L2 = 2(0.5Di·δr)^0.5 = 2 × (0.5 × 2000 × 9.8357)^0.5\n"), std::string::npos);
        EXPECT_NE(sheet.find("\n87 δr = Q·|pc|·Di/(2Smtc - |pc|) = 1.3216 × |-0.5| × 2000/(2 × 150 - |-0.5|)\n"),
                  std::string::npos);
        const std::string listing = fx.inst.Read("tem/m02");  // GBK, as the literals
        EXPECT_NE(listing.find("  计算厚度 = 9.8357 mm\n    δr = Q·|pc|·Di/(2Smtc - |pc|)\n"), std::string::npos);
        EXPECT_NE(listing.find("（凸面侧）= 198.35 mm\n    L2 = 2(0.5Di·δr)^0.5\n"), std::string::npos);
    }
}

}  // namespace
