// Ellipsoidal and dished heads: input rules, internal pressure with and without the knuckle
// buckling check, external pressure on the fixture chart, pressure test, weight, write-back
// through the head run. Hand values use the fixture of knucklefixture.h.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "generaldishedhead.h"
#include "generalellipsoidalhead.h"
#include "generalexception.h"
#include "headcal.h"
#include "headfixture.h"

namespace {

struct Knuckled : ::testing::Test {
    headfixture::Installation fx;
    DataPackage data;
    Head& head(int i = 0) { return *data.Head[i]; }
    General& general() { return *data.General[0]; }
    int Run() { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""); }
    std::string Listing() { return fx.inst.Read("tem/m02"); }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Knuckled, EllipsoidInputRules) {
    struct Case {
        float p, hi;
        int errors;
        const char* message;  // the one error expected, or nullptr
    } cases[] = {
        {0.05f, 500, 1, "设计压力  < 0.1 MPa，超出标准适用范围"},
        {0.1f, 500, 0, nullptr},
        {-0.01f, 500, 1, "设计压力  < -0.02 MPa，超出标准适用范围"},
        // −0.02 as a float is −0.0199999996, above the bound −0.02
        {-0.02f, 500, 1, "设计压力  < -0.02 MPa，超出标准适用范围"},
        {-0.021f, 500, 0, nullptr},
        {0.0f, 500, 1, "设计压力  = 0.0 MPa，不合理"},
        {101.0f, 500, 1, "设计压力  > 100.0 MPa，超出标准适用范围"},
        {1.0f, 400, 0, nullptr},  // Di/2hi = 2.5
        {1.0f, 2000 / (2 * 2.51f), 1, "Di/2hi不在[1.5, 2.5]区间范围内，超出标准适用范围"},
        {1.0f, 2000 / 3.0f, 0, nullptr},  // 1.5
        {-0.3f, 300, 0, nullptr},         // 3.33: not tested under external pressure
        {1.0f, 0, 1, "内曲面深度  <= 0.0 mm，不合理"},
        {1.0f, NAN, 2, "内曲面深度  <= 0.0 mm，不合理"},
    };
    for (const Case& c : cases) {
        headfixture::Ellipsoid(data, 0, c.p, 10);
        head().EllipsoidInnerDepth = c.hi;
        GeneralEllipsoidalHead e;
        e.GetInputData(&head(), &general());
        EXPECT_EQ(e.CheckInputData(), c.errors ? 1 : 0) << c.p << " " << c.hi;
        EXPECT_EQ(e.ErrorCount, c.errors) << c.p << " " << c.hi;
        if (c.message) {
            EXPECT_TRUE(Has(e.ListingText, std::string("  ") + c.message + "\n")) << c.p << " " << c.hi;
        }
    }
}

TEST_F(Knuckled, InputErrorsAreListedAndWrittenBackAsZero) {
    headfixture::Ellipsoid(data, 0, 1.0f, 10);
    head().TestKind = 0;
    head().YieldStrengthT = 0;
    head().CalculatedThickness = 9;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Listing(),
              "***************内压椭圆封头计算(E1)***************\n"
              "$发现2个数据不合理：\n"
              "  未选择耐压试验类型，不合理\n"
              "  设计温度下屈服强度  <= 0.0 MPa，不合理\n");
    EXPECT_EQ(head().CalculatedThickness, 0.0f);
    EXPECT_EQ(fx.inst.Read("tem/kq5.m02"), "");
}

TEST_F(Knuckled, StraightFlangeDefaultAndFactorK) {
    struct Case {
        float Di, h;
        uint8_t opening;
        float expectedH, K;
    } cases[] = {{2000, 0, 0, 25, 0.42f}, {2000.5f, 0, 1, 40, 0.45f}, {2000, 30, 0, 30, 0.42f}};
    for (const Case& c : cases) {
        headfixture::Ellipsoid(data, 0, 1.0f, 10);
        general().InnerDiameter = c.Di;
        head().StraightFlangeHeight = c.h;
        head().HasOpening = c.opening;
        GeneralEllipsoidalHead e;
        e.GetInputData(&head(), &general());
        EXPECT_EQ(e.StraightFlangeHeight, c.expectedH);
        EXPECT_EQ(e.FactorK, c.K);
        GeneralDishedHead d;
        d.GetInputData(&head(), &general());
        EXPECT_EQ(d.StraightFlangeHeight, c.expectedH);
        EXPECT_EQ(d.FactorK, c.K);
    }
}

TEST_F(Knuckled, EllipsoidStressThicknessRange) {
    headfixture::Ellipsoid(data, 0, 1.0f, 10);
    GeneralEllipsoidalHead e;
    e.GetInputData(&head(), &general());
    // δσ = 0.42·1·2000/150 = 5.6
    EXPECT_NEAR(e.GetStressThickness(150), 5.6f, 1e-5);
    // Di/δσ = S/(0.42·1) is 2000 at S = 840: S = 839.9 gives 1999.76 and passes, S = 840.1 gives
    // 2000.24 and is refused
    EXPECT_NO_THROW(e.GetStressThickness(839.9f));
    EXPECT_THROW(e.GetStressThickness(840.1f), GeneralException);
    // Di/δσ = 20 when S = 8.4
    EXPECT_NO_THROW(e.GetStressThickness(8.4f));
    EXPECT_THROW(e.GetStressThickness(8.3f), GeneralException);
    EXPECT_THROW(e.GetStressThickness(0), GeneralException);
    EXPECT_THROW(e.GetStressThickness(NAN), GeneralException);
    EXPECT_THROW(e.GetBucklingThickness(0), GeneralException);
}

TEST_F(Knuckled, EllipsoidInternalDesign) {
    struct Case {
        float p;
        bool buckling;
        float stress, delta, nominal, testStress;
    } cases[] = {
        // p = 2: δσ = 0.42·2·2000/150 = 11.2; Di/δσ = 178.571, 1640·178.571^−1.414 + 1.48 = 2.5534
        // > Di/2hi = 2: no buckling check; δ = 11.2, δn = ceil(11.2 + 0.3 + 1) = 13, δe = 11.7;
        // pT = 1.25·2·170/150 = 2.833333, σT = 0.42·2.833333·2000/11.7 = 203.4188
        {2.0f, false, 11.2f, 11.2f, 13, 203.4188f},
        // p = 1: δσ = 5.6, Di/δσ = 357.143, bound 1640·357.143^−1.414 + 1.48 = 1.8828 <= 2:
        // δb = 2000·((1/(23·250))·2^1.93)^0.77 = 7.135862 governs; δn = ceil(8.435862) = 9,
        // δe = 7.7; pT = 1.25·170/150 = 1.416667, σT = 0.42·1.416667·2000/7.7 = 154.5455
        {1.0f, true, 5.6f, 7.135862f, 9, 154.5455f},
    };
    for (const Case& c : cases) {
        headfixture::Ellipsoid(data, 0, c.p, 0);
        GeneralEllipsoidalHead e;
        ASSERT_EQ(e.Calculate(&head(), &general()), 0);
        EXPECT_EQ(e.CalculationMode, 0);
        EXPECT_EQ(e.BucklingCheckNeeded, c.buckling) << c.p;
        EXPECT_NEAR(e.Thickness.StressThickness, c.stress, 1e-5);
        EXPECT_NEAR(e.Thickness.CalculatedThickness, c.delta, 1e-4);
        EXPECT_EQ(e.Thickness.NominalThickness, c.nominal);
        EXPECT_NEAR(e.Thickness.EffectiveThickness, c.nominal - 1.3f, 1e-5);
        EXPECT_EQ(e.Thickness.MinThickness, 3.0f);
        EXPECT_EQ(e.CheckPassed, 1);
        EXPECT_NEAR(e.TestStress, c.testStress, 1e-2);
        EXPECT_EQ(e.AllowedTestStress(), 270.0f);
    }
}

TEST_F(Knuckled, EllipsoidInternalCheckWithAndWithoutBuckling) {
    struct Case {
        float p, nominal;
        bool buckling;
        int passed;
        float reference;
    } cases[] = {
        // p = 2, no buckling: δ = 11.2 <= δe = 13 − 1.3 = 11.7; reference δn = 13
        {2.0f, 13, false, 1, 13},
        // δe = 12 − 1.3 = 10.7 < 11.2
        {2.0f, 12, false, 0, 13},
        // p = 1: δσ = 5.6 would pass δe = 6.7, but δb = 7.135862 > 6.7 fails; reference δn = 9
        {1.0f, 8, true, 0, 9},
        {1.0f, 9, true, 1, 9},
    };
    for (const Case& c : cases) {
        headfixture::Ellipsoid(data, 0, c.p, c.nominal);
        GeneralEllipsoidalHead e;
        ASSERT_EQ(e.Calculate(&head(), &general()), 0);
        EXPECT_EQ(e.BucklingCheckNeeded, c.buckling);
        EXPECT_EQ(e.CheckPassed, c.passed) << c.p << " " << c.nominal;
        EXPECT_EQ(e.ReferenceThickness.NominalThickness, c.reference);
        EXPECT_FALSE(e.ReferenceThickness.RoundFailed);
        EXPECT_EQ(e.Thickness.NominalThickness, c.nominal);
    }
    // The head run writes back the thickness against plastic collapse: 5.6, not 7.135862.
    headfixture::Ellipsoid(data, 0, 1.0f, 9);
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(head().CalculatedThickness, 5.6f, 1e-5);
    EXPECT_TRUE(Has(Listing(), "  防止发生屈曲所需计算厚度 = 7.13586 mm\n"));
}

// A hint that cannot be made never ends the run: Q345R is in the tables, but the installation has
// no thickness series to round a reference design to. The check stands (δσ = 0.42·1·2000/150 =
// 5.6 with the typed [σ]t, δb = 7.135862 <= δe = 8.7) and the listing has no "参考厚度".
// A check whose reference design cannot be made (Q345R is in the tables, but this installation
// has no thickness series to round it with) keeps its verdict in the listing, says why the reference thickness is missing, and then ends the run
// with the reason; nothing is written back.
TEST_F(Knuckled, ReferenceDesignThatFailsIsListedAndEndsTheRun) {
    headfixture::Ellipsoid(data, 0, 1.0f, 10);
    gbk::SetField(head().MaterialName, "Q345R");
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    const std::string text = fx.desktop.messages[0].text;
    const std::string suffix = "椭圆形封头计算终止!";
    ASSERT_GT(text.size(), suffix.size());
    ASSERT_EQ(text.substr(text.size() - suffix.size()), suffix);
    const std::string reason = text.substr(0, text.size() - suffix.size());
    EXPECT_EQ(reason, "厚度系列文件thickness.txt不能打开，找不到圆整厚度！");
    const std::string listing = Listing();
    EXPECT_TRUE(Has(listing, "  计算厚度 = 7.13586 mm\n"));
    EXPECT_TRUE(Has(listing, "$  校核结论 :  合 格 \n"));
    EXPECT_TRUE(Has(listing, "\n@【提示】\n$  参考厚度无法计算：" + reason + "\n"));
    EXPECT_FALSE(Has(listing, "参考厚度 ="));
    EXPECT_EQ(head().CalculatedThickness, 0.0f);
}

TEST_F(Knuckled, EllipsoidWeight) {
    headfixture::Ellipsoid(data, 0, 2.0f, 13);
    GeneralEllipsoidalHead e;
    ASSERT_EQ(e.Calculate(&head(), &general()), 0);
    // R = 1000, hi = 500, h = 25, δn = 13, density 7850:
    // inner = 2.094395·1000²·500 + 3.1415926·1000²·25 = 1.125737e9 mm³
    // outer = 2.094395·1013²·513 + 3.1415926·1013²·25 = 1.183136e9 mm³
    // weight = (outer − inner)·7850e-9 = 450.58 kg
    EXPECT_NEAR(e.InnerVolume, 1.125737e9f, 1e3);
    EXPECT_NEAR(e.Weight, 450.58f, 0.02);
}

// External pressure, p = −0.3, δn = 10: Do = 2020, ho = 510, x = 2020/1020 = 1.980392,
// K1 = 0.25346 + 0.13995·x + 0.12238·x² − 0.015297·x³ = 0.891773, Ro = 1801.381; δe = 8.7,
// 2·Ro/δe = 414.1; A = 0.075·8.7/1801.381 = 3.62222e-4; σhe = 2e5·A = 72.4444 = σhc (η = 1);
// 72.44 <= 0.55·250: FS = 2, σha = 36.2222; [p] = 2·36.2222·8.7/1801.381 = 0.349880.
TEST_F(Knuckled, EllipsoidExternalCheck) {
    headfixture::Ellipsoid(data, 0, -0.3f, 10);
    GeneralEllipsoidalHead e;
    ASSERT_EQ(e.Calculate(&head(), &general()), 0);
    const GeneralExternalPressureData& x = e.ExternalPressure;
    EXPECT_NEAR(x.K1, 0.891773f, 1e-5);
    EXPECT_NEAR(x.Ro, 1801.381f, 1e-2);
    EXPECT_NEAR(x.A, 3.62222e-4f, 1e-8);
    EXPECT_NEAR(e.Chart.Eyt, 2e5f, 1);
    EXPECT_NEAR(e.Chart.Eta, 1.0f, 1e-4);
    EXPECT_NEAR(x.SigmaHe, 72.4444f, 1e-2);
    EXPECT_EQ(x.FS, 2.0f);
    EXPECT_NEAR(x.AllowedPc, 0.349880f, 1e-4);
    EXPECT_EQ(e.CheckPassed, 1);
    // the reference design (below) gives the check its calculated thickness
    EXPECT_NEAR(e.Thickness.CalculatedThickness, 8.06f, 0.005);
    EXPECT_EQ(e.ReferenceThickness.NominalThickness, 10.0f);
    // pT = 1.25·0.3 = 0.375; σT = 0.42·0.375·2000/8.7 = 36.2069
    EXPECT_NEAR(e.TestPressure, 0.375f, 1e-6);
    EXPECT_NEAR(e.TestStress, 36.2069f, 1e-3);

    // δn = 9: δe = 7.7, Do = 2018, x = 2018/1018 = 1.982318, K1 = 0.892629, Ro = 1801.326,
    // [p] = 15000·7.7²/1801.326² = 0.274087 < 0.3
    headfixture::Ellipsoid(data, 0, -0.3f, 9);
    GeneralEllipsoidalHead thin;
    ASSERT_EQ(thin.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(thin.ExternalPressure.AllowedPc, 0.274087f, 1e-4);
    EXPECT_EQ(thin.CheckPassed, 0);
    // the head run writes back the calculated thickness under external pressure
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(head().CalculatedThickness, 8.06f, 0.005);
}

// With η = 1 and FS = 2, [p] = 2·(2e5·0.075·δw/Ro)/2·δw/Ro = 15000·δw²/Ro².
TEST_F(Knuckled, EllipsoidExternalDesign) {
    // p = −0.3: start δn = 3 + 1 = 4 leaves δw = 2.7 below δmin, so the search starts at δw = 3
    // (δn = ceil(4.3) = 5) and climbs; at δn = 10, Ro = 1801.381 and [p] >= 0.3 needs
    // δw >= 1801.381·sqrt(0.3/15000) = 8.0560: the first 0.01 step from 3 is 8.06 ([p] = 0.30030;
    // 8.05 gives 0.29956).
    headfixture::Ellipsoid(data, 0, -0.3f, 0);
    GeneralEllipsoidalHead e;
    ASSERT_EQ(e.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(e.Thickness.CalculatedThickness, 8.06f, 0.005);
    EXPECT_EQ(e.Thickness.NominalThickness, 10.0f);
    EXPECT_NEAR(e.Thickness.EffectiveThickness, 8.7f, 1e-5);
    EXPECT_NEAR(e.ExternalPressure.AllowedPc, 0.30030f, 1e-4);
    EXPECT_GE(e.ExternalPressure.AllowedPc, 0.3f);
    EXPECT_EQ(e.CheckPassed, 1);

    // p = −0.03 is carried by the start with margin ([p] = 15000·3²/1801.145² = 0.04161); the
    // thinning stops at δmin = 3, so δe = 5 − 1.3 = 3.7 >= δmin. (Without the floor the search
    // would thin to 2.55 and round to δn = 4, δe = 2.7 < δmin.)
    headfixture::Ellipsoid(data, 0, -0.03f, 0);
    GeneralEllipsoidalHead light;
    ASSERT_EQ(light.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(light.Thickness.CalculatedThickness, 3.0f, 1e-5);
    EXPECT_EQ(light.Thickness.NominalThickness, 5.0f);
    EXPECT_NEAR(light.ExternalPressure.AllowedPc, 0.04161f, 1e-4);
    EXPECT_GE(light.Thickness.EffectiveThickness, light.Thickness.MinThickness);
}

TEST_F(Knuckled, EllipsoidK1OutsideItsTableIsRefused) {
    GeneralEllipsoidalHead e;
    // Do/(2·ho) = 2020/(2·(300 + 10)) = 3.26 > 2.6
    EXPECT_FALSE(GeneralEllipsoidalHead::K1InRange(2000, 300, 10));
    EXPECT_THROW(e.GetK1(2000, 300, 10), GeneralException);
    // 2·1.3 = 2.6 exactly: Do = 2600, ho = 500
    EXPECT_TRUE(GeneralEllipsoidalHead::K1InRange(2580, 490, 10));
    // K1 at x = 1: 0.25346 + 0.13995 + 0.12238 − 0.015297 = 0.500493 (the hemisphere)
    EXPECT_NEAR(e.GetK1(1980, 990, 10), 0.500493f, 1e-6);
    // an external head this flat ends the run with the message
    headfixture::Ellipsoid(data, 0, -0.3f, 10);
    head().EllipsoidInnerDepth = 300;
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_TRUE(Has(fx.desktop.messages[0].text, "椭圆形封头计算终止!"));
}

TEST_F(Knuckled, DishedGeometryRules) {
    struct Case {
        float p, Ri, r;
        int errors;
        const char* message;
    } cases[] = {
        {1.0f, 2000, 120, 0, nullptr},  // Ri/Di = 1.0, r/Di = 0.06
        {1.0f, 1400, 400, 0, nullptr},  // 0.7 and 0.2
        {1.0f, 2020, 200, 1, "Ri/Di不在[0.7, 1.0]区间范围内，超出标准适用范围"},
        {1.0f, 1390, 200, 1, "Ri/Di不在[0.7, 1.0]区间范围内，超出标准适用范围"},
        {1.0f, 1800, 118, 1, "r/Di不在[0.06, 0.2]区间范围内，超出标准适用范围"},
        {1.0f, 1800, 402, 1, "r/Di不在[0.06, 0.2]区间范围内，超出标准适用范围"},
        {1.0f, 1800, 0, 1, "过渡环壳内半径  <= 0.0 mm，不合理"},
        {1.0f, 0, 200, 1, "球面部分内半径  <= 0.0 mm，不合理"},
        // under external pressure neither ratio is tested ...
        {-0.3f, 2020, 200, 0, nullptr},  // Ri/Di = 1.01
        {-0.3f, 1800, 500, 0, nullptr},  // r/Di = 0.25
        {-0.3f, 1800, 100, 0, nullptr},  // r/Di = 0.05
        {-0.3f, 1800, 200, 0, nullptr},
        // ... but crown and knuckle must meet the cylinder, cos φ = (Di/2 − r)/(Ri − r) in [−1, 1]:
        {-0.3f, 1000, 200, 0, nullptr},   // Ri = Di/2: cos φ = 800/800 = 1
        {-0.3f, 1800, 1400, 0, nullptr},  // cos φ = −400/400 = −1
        {-0.3f, 900, 200, 1, "球面部分内半径  < Di/2，不合理"},                // 800/700 > 1
        {-0.3f, 1800, 1500, 1, "过渡环壳内半径  > (Ri + Di/2)/2，不合理"},      // −500/300 < −1
        {-0.3f, 200, 200, 1, "球面部分内半径  <= 过渡环壳内半径，不合理"},
        {-0.3f, 300, 400, 1, "球面部分内半径  <= 过渡环壳内半径，不合理"},
    };
    for (const Case& c : cases) {
        headfixture::Dished(data, 0, c.p, 10);
        head().SphereInnerRadius = c.Ri;
        head().KnuckleRadius = c.r;
        GeneralDishedHead d;
        d.GetInputData(&head(), &general());
        EXPECT_EQ(d.CheckInputData(), c.errors ? 1 : 0) << c.p << " " << c.Ri << " " << c.r;
        EXPECT_EQ(d.ErrorCount, c.errors) << c.p << " " << c.Ri << " " << c.r;
        if (c.message) {
            EXPECT_TRUE(Has(d.ListingText, std::string("  ") + c.message + "\n")) << c.Ri << " " << c.r;
        }
    }
    headfixture::Dished(data, 0, -0.3f, 10);
    head().KnuckleRadius = 1500;
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(Has(Listing(), "***************外压碟形封头计算(D1)***************\n$发现1个数据不合理：\n"));
}

// A dished head under external pressure outside the ratios of internal pressure is calculated,
// its weight included: Ri = 2400 (Ri/Di = 1.2), r = 100 (r/Di = 0.05), δn = 10, h = 25.
// cos φ = (1000 − 100)/(2400 − 100) = 0.3913043, φ = 1.1687478, sin φ = 0.9202613;
// c1 = 0.2300653, c2 = (1.1687478 + 0.3601023)/2 − 0.9202613 = −0.1558363,
// c3 = 1.8405227 − 0.2597834 − 0.3601023 − 1.1687478 = 0.0518887, c4 = 2.9202613·0.0797387²/3
// = 0.0061893; inner volume π·(2000²·0.2300653·100 + 100²·(−0.1558363)·2000 + 100³·0.0518887
// + 2400³·0.0061893 + 2000²·25/4) = π·(9.202613e7 − 3.116726e6 + 5.18887e4 + 8.556028e7
// + 2.5e7) = π·1.9952158e8 = 6.268155e8 mm³.
TEST_F(Knuckled, DishedExternalOutsideTheInternalRatios) {
    headfixture::Dished(data, 0, -0.3f, 10);
    head().SphereInnerRadius = 2400;
    head().KnuckleRadius = 100;
    GeneralDishedHead d;
    ASSERT_EQ(d.Calculate(&head(), &general()), 0);
    EXPECT_EQ(d.ErrorCount, 0);
    EXPECT_NEAR(d.InnerVolume, 6.268155e8f, 1e3);
    EXPECT_TRUE(std::isfinite(d.Weight));
    EXPECT_GT(d.Weight, 0.0f);
    EXPECT_FALSE(Has(Listing(), "nan"));
    EXPECT_FALSE(Has(Listing(), "inf"));
}

TEST_F(Knuckled, DishedInternalCheck) {
    struct Case {
        float nominal;
        int passed;
    } cases[] = {{10, 1}, {8, 0}};
    for (const Case& c : cases) {
        // δσ = 5.6; Ri/r = 9 >= 460000·357.143^−2.1 + 2.17 = 4.1735: buckling check;
        // δb = 2000·((1/(120·250))·0.9^1.32/0.1^0.47)^0.6 = 7.252994 governs;
        // δe = 8.7 passes, δe = 6.7 fails (5.6 alone would pass); reference δn = ceil(8.552994) = 9
        headfixture::Dished(data, 0, 1.0f, c.nominal);
        GeneralDishedHead d;
        ASSERT_EQ(d.Calculate(&head(), &general()), 0);
        EXPECT_TRUE(d.BucklingCheckNeeded);
        EXPECT_NEAR(d.Thickness.StressThickness, 5.6f, 1e-5);
        EXPECT_NEAR(d.Thickness.BucklingThickness, 7.252994f, 1e-4);
        EXPECT_NEAR(d.Thickness.CalculatedThickness, 7.252994f, 1e-4);
        EXPECT_EQ(d.CheckPassed, c.passed) << c.nominal;
        EXPECT_EQ(d.ReferenceThickness.NominalThickness, 9.0f);
    }
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(head().CalculatedThickness, 5.6f, 1e-5);
}

TEST_F(Knuckled, DishedWeight) {
    // Di = 1000, Ri = 700, r = 200, h = 25, δn = 10: cos φ = (500 − 200)/(700 − 200) = 0.6,
    // φ = 0.9272952, sin φ = 0.8; c1 = 0.2, c2 = (0.9272952 + 0.48)/2 − 0.8 = −0.0963524,
    // c3 = 1.6 − 0.512/3 − 0.48 − 0.9272952 = 0.0220381, c4 = 2.8·0.2²/3 = 0.0373333;
    // inner = π·(1000²·0.2·200 + 200²·c2·1000 + 200³·c3 + 700³·c4 + 1000²·25/4) = 1.739737e8
    // outer = π·(1020²·0.2·210 + 210²·c2·1020 + 210³·c3 + 710³·c4 + 1020²·25/4) = 1.867089e8
    // weight = (outer − inner)·7850e-9 = 99.971 kg
    headfixture::Dished(data, 0, 1.0f, 10);
    general().InnerDiameter = 1000;
    head().SphereInnerRadius = 700;
    head().KnuckleRadius = 200;
    GeneralDishedHead d;
    ASSERT_EQ(d.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(d.InnerVolume, 1.739737e8f, 50);
    EXPECT_NEAR(d.Weight, 99.971f, 0.01);
}

TEST_F(Knuckled, DishedExternalUsesTheCrown) {
    // Ri = 1800, δn = 10: Ro = 1810, δe = 8.7, A = 0.075·8.7/1810 = 3.60497e-4,
    // [p] = 15000·8.7²/1810² = 0.346556
    headfixture::Dished(data, 0, -0.3f, 10);
    GeneralDishedHead d;
    ASSERT_EQ(d.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(d.ExternalPressure.Ro, 1810.0f, 1e-3);
    EXPECT_EQ(d.ExternalPressure.K1, 0.0f);
    EXPECT_EQ(d.ExternalPressure.Do, 0.0f);
    EXPECT_NEAR(d.ExternalPressure.A, 3.60497e-4f, 1e-8);
    EXPECT_NEAR(d.ExternalPressure.AllowedPc, 0.346556f, 1e-4);
    EXPECT_EQ(d.CheckPassed, 1);
    // the design: [p] >= 0.3 at δn = 10 needs δw >= 1810·sqrt(0.3/15000) = 8.0946: 8.10
    headfixture::Dished(data, 0, -0.3f, 0);
    GeneralDishedHead design;
    ASSERT_EQ(design.Calculate(&head(), &general()), 0);
    EXPECT_NEAR(design.Thickness.CalculatedThickness, 8.10f, 0.005);
    EXPECT_EQ(design.Thickness.NominalThickness, 10.0f);
}

}  // namespace
