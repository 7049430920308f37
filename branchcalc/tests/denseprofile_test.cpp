// The outline of a dense reinforcing piece and its sketch script, worked by hand.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "cam03.h"
#include "denseprofile.h"
#include "nozzlefixture.h"
#include "testsupport.h"

namespace {

using nozzlefixture::FormA;

TEST(DenseProfile, FormAByHand) {
    testsupport::TempInstallation inst;
    Cam03 c = FormA();
    BuildDenseProfile(c);
    ASSERT_EQ(c.ErrorCode, 0);
    const Point2* p = c.ProfilePoints;
    // Rd = 506.3, Ro = 520, Xc = 52.5, Yc = sqrt(506.3² - 52.5²) = 503.571
    EXPECT_NEAR(c.PieceHalfChord, 503.571, 1e-3);
    // D = (150, sqrt(500² - 150²) = 476.970); A = (50, 476.970) on the flat base
    EXPECT_NEAR(p[PD].y, 476.970, 1e-3);
    EXPECT_NEAR(p[PA].y, 476.970, 1e-3);
    // G = D·520/500 = (156, 496.049); H.x = 146, H.y = sqrt(520² - 146²) = 499.083
    EXPECT_NEAR(p[PG].x, 156, 1e-3);
    EXPECT_NEAR(p[PH].x, 146, 1e-3);
    EXPECT_NEAR(p[PH].y, 499.083, 1e-3);
    // K = (65, 499.083 + 81·tan 20° = 528.565); C.y = sqrt(520² - 65²) = 515.922
    EXPECT_NEAR(p[PK].x, 65, 1e-4);
    EXPECT_NEAR(p[PK].y, 528.565, 1e-3);
    EXPECT_NEAR(p[PC].y, 515.922, 1e-3);
    // B = (51, sqrt(501.3² - 51²) = 498.699); E = (51, 477.970); F.x = sqrt(501.3² - 477.97²) = 151.151
    EXPECT_NEAR(p[PB].y, 498.699, 1e-3);
    EXPECT_NEAR(p[PE].y, 477.970, 1e-3);
    EXPECT_NEAR(p[PF].x, 151.151, 1e-3);
    // max(width K.x - A.x = 15, height K.y - A.y = 51.595)
    EXPECT_NEAR(c.PieceThickness, 51.595, 1e-3);

    EXPECT_EQ(inst.Read("BIN/test.scr"),
              "ERASE ALL \n"
              "CIRCLE 52.5,503.571 100\n"
              "CIRCLE 0,0 520\n"
              "CIRCLE 0,0 501.3\n"
              "LINE 146,499.083 65,528.565 65,515.922 \n"
              "LINE 51,498.699 51,477.97 151.151,477.97 \n");

    // a build that fails (the piece wider than the sphere) keeps the old script and its code
    Cam03 wide = FormA();
    wide.Dof = 1001;
    BuildDenseProfile(wide);
    EXPECT_EQ(wide.ErrorCode, 925);
    EXPECT_NE(inst.Read("BIN/test.scr").find("CIRCLE 52.5,503.571 100"), std::string::npos);
}

TEST(DenseProfile, FormCodesAndSlopedBase) {
    testsupport::TempInstallation inst;
    const struct {
        int type;
        void (*change)(Cam03&);
        int code;
    } cases[] = {
        {TypeMSA, [](Cam03& c) { c.NozzleCalcThickness = 500; }, 924},   // no Lm centre
        {TypeMSB, [](Cam03& c) { c.Dof = 1001; }, 933},
        {TypeMSC, [](Cam03& c) { c.Lt = 110; }, 944},                    // H inside the neck's required surface
        {TypeMSD, [](Cam03& c) { c.a1 = 95; }, 956},
        {TypeMSC, [](Cam03& c) { c.L1 = 20; c.a2 = 100; }, 946},
        {TypeMSA, [](Cam03& c) { c.a1 = 0; }, 0},                        // a flat top at the height of H
    };
    for (const auto& k : cases) {
        Cam03 c = FormA();
        c.Type = k.type;
        k.change(c);
        BuildDenseProfile(c);
        EXPECT_EQ(c.ErrorCode, k.code) << k.type;
    }
    Cam03 flat = FormA();
    flat.a1 = 0;
    BuildDenseProfile(flat);
    EXPECT_FLOAT_EQ(flat.ProfilePoints[PK].y, flat.ProfilePoints[PH].y);

    // Form D, C2n 0: A = (50, sqrt(500² - 50²) = 497.494) on the shell; E = A and F = D.
    // L.x = 146 - 20 = 126; the width reaches L: 126 - 50 = 76; β = atan((497.494 - 476.970)/100)
    Cam03 d = FormA();
    d.Type = TypeMSD;
    d.C2n = 0;
    d.L1 = 20;
    d.a2 = 40;
    BuildDenseProfile(d);
    ASSERT_EQ(d.ErrorCode, 0);
    const Point2* p = d.ProfilePoints;
    EXPECT_NEAR(p[PA].y, 497.494, 1e-3);
    EXPECT_FLOAT_EQ(p[PE].y, p[PA].y);
    EXPECT_FLOAT_EQ(p[PF].y, p[PD].y);
    EXPECT_NEAR(p[PL].x, 126, 1e-4);
    const double beta = std::atan((497.494 - 476.970) / 100);
    const double Ly = 499.083 + 20 * std::tan(20 * M_PI / 180 + beta);
    EXPECT_NEAR(p[PL].y, Ly, 2e-3);
    const double Ky = Ly + 61 * std::tan(40 * M_PI / 180 + beta);
    EXPECT_NEAR(p[PK].y, Ky, 2e-3);
    // the height from the base line under the neck: 497.494 + (476.970 - 497.494)·15/100 = 494.415
    EXPECT_NEAR(d.PieceThickness, std::max(76.0, Ky - 494.415), 2e-3);
}

TEST(DenseProfile, LmCircleCrossing) {
    // Xc 52.5, Yc 503.571, Lm 100 against the sphere a = 500: the lower crossing of the circles
    // x² + y² = 500² and (x - 52.5)² + (y - 503.571)² = 100²
    Cam03 c = FormA();
    c.NozzleRequiredRadius = 52.5f;
    c.PieceHalfChord = 503.571f;
    LmCircleShellIntersection(c, 500);
    ASSERT_EQ(c.ErrorCode, 0);
    const float x = c.LmShellPoint.x, y = c.LmShellPoint.y;
    EXPECT_NEAR(x * x + y * y, 250000, 5);
    EXPECT_NEAR((x - 52.5f) * (x - 52.5f) + (y - 503.571f) * (y - 503.571f), 10000, 5);
    EXPECT_GT(x, 52.5f);
    c.NozzleRequiredRadius = 0;
    LmCircleShellIntersection(c, 500);
    EXPECT_EQ(c.ErrorCode, 921);
}

}  // namespace
