// Formulas of the external-pressure data, the combined extra loads and the ring sections.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include "gbktext.h"
#include "generalcylinder.h"
#include "generalexception.h"

namespace {

std::string Thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const GeneralException& e) {
        return gbk::ToUtf8(e.Message());
    }
    return "";
}

}  // namespace

TEST(ExternalPressureData, StrainFactorRangesAndChecks) {
    GeneralExternalPressureData e;
    EXPECT_EQ(e.CalculationLength, 0);
    EXPECT_EQ(e.RingSetting, 0);
    EXPECT_EQ(e.AllowedPc, 0);
    // Do/de = 100: r = 2 x 100^0.94 = 151.716
    // Mx 20: 1.792 x 0.01 x 20^-1.058 = 7.53092e-4
    EXPECT_NEAR(e.GetA(20, 1000, 10), 7.53092e-4f, 1e-8);
    // Mx 13 within 1e-6: the range below 13: 1.472 x 0.01 / (13 - 0.579) = 1.18509e-3
    EXPECT_NEAR(e.GetA(13.0000005f, 1000, 10), 1.18509e-3f, 1e-8);
    // Mx 1.5 within 1e-6: 1.6 x 0.01
    EXPECT_FLOAT_EQ(e.GetA(1.5f, 1000, 10), 0.016f);
    // Mx at r: not the long-cylinder range: 1.792 x 0.01 x 151.716^-1.058 = 8.8269e-5
    const float r = static_cast<float>(2.0 * std::pow(100.0, 0.94));
    EXPECT_NEAR(e.GetA(r, 1000, 10), 8.8269e-5f, 1e-9);
    // above r: 0.88 x 0.01^2
    EXPECT_FLOAT_EQ(e.GetA(200, 1000, 10), 0.88e-4f);
    // 1000 / sqrt(0.5 x 1000 x 10) = 14.1421
    EXPECT_NEAR(e.GetMx(1000, 1000, 10), 14.1421f, 1e-4);
    EXPECT_EQ(Thrown([&] { e.GetMx(1000, 0, 0); }), u8"圆筒有效厚度 <= 0.0 mm!");
    EXPECT_EQ(Thrown([&] { e.GetA(10, 0, 1); }), u8"圆筒外径 <= 0.0 mm!");
    EXPECT_EQ(Thrown([&] { e.Scope(1000, -1); }), u8"圆筒有效厚度 <= 0.0 mm!");
    EXPECT_EQ(Thrown([&] { e.GetMx(1000, 1000, NAN); }), u8"圆筒有效厚度 <= 0.0 mm!");
    EXPECT_EQ(e.Scope(2000, 1), 2000);
    // 2 x 100 x 10 / 1000
    EXPECT_FLOAT_EQ(e.GetAllowedPc(100, 1000, 10), 2);
    EXPECT_FLOAT_EQ(e.GetSigmaha(300, 2), 150);
}

TEST(ExternalPressureData, FactorOfSafetyBothClasses) {
    GeneralExternalPressureData e;
    GeneralCylinderExtraLoad x;
    const float ReL = 300;
    struct { float sigma, fs; } cases[] = {
        {0.55f * ReL, 2.0f},
        {0.8f * ReL, 1.8142f},  // 2.407 - 0.741 x 0.8
        {ReL, 1.667f},
        {1.2f * ReL, 1.667f},   // above the yield strength as well
    };
    for (auto& c : cases) {
        EXPECT_NEAR(e.GetFS(c.sigma, ReL), c.fs, 1e-5) << c.sigma;
        EXPECT_NEAR(x.GetFS(c.sigma, ReL), c.fs, 1e-5) << c.sigma;
    }
}

TEST(CylinderExtraLoad, StressGetters) {
    GeneralCylinderExtraLoad x;
    EXPECT_EQ(x.LoadFactor, 1.0f);
    for (int c : x.CheckPassed) EXPECT_EQ(c, 1);
    // Di 1000, Do 1020
    EXPECT_FLOAT_EQ(x.GetSigmaThetam(1, 1000, 1020), 50);             // 1000 / 20
    EXPECT_NEAR(x.GetSigmaxm1(1, 1000, 1020), 24.7525f, 1e-4);        // 1e6 / 40400
    EXPECT_NEAR(x.GetSigmaxm2(1e6f, 1000, 1020), 31.5158f, 1e-3);     // 4e6 / (pi x 40400)
    EXPECT_NEAR(x.GetSigmaxm3(1e9f, 1000, 1020), 126.039f, 1e-2);     // 32e9 x 1020 / (pi (1020^4 - 1000^4))
    EXPECT_FLOAT_EQ(x.GetSigma1(50, 24.75f, 0), 50);
    EXPECT_FLOAT_EQ(x.GetSigma2(50, 24.75f, 0), 24.75f);
    // sqrt(50^2 + 50^2 + 100^2) / sqrt(2) = 86.6025
    EXPECT_NEAR(x.GetSigmaT(100, 50, 0), 86.6025f, 1e-3);
    EXPECT_FLOAT_EQ(x.GetDo(1000, 10), 1020);
    EXPECT_FLOAT_EQ(x.GetDi(1020, 10), 1000);
    // sqrt(1020^2 + 1000^2) / 4 = 357.106
    EXPECT_NEAR(x.Getrg(1020, 1000), 357.106f, 1e-3);
}

TEST(CylinderExtraLoad, BucklingGetters) {
    GeneralCylinderExtraLoad x;
    // C: 2.64 up to 1.5; 3.13 / 10^0.42 = 1.19 at 10; 1 from 15
    EXPECT_EQ(x.Get_C(1.5f), 2.64f);
    EXPECT_NEAR(x.Get_C(10), 1.18999f, 1e-5);
    EXPECT_EQ(x.Get_C(15), 1.0f);
    // Cx: 409 x 2.64 / (389 + 1000) = 0.777365; capped at 0.9; 0.25 C from Do/de = 1247 on
    EXPECT_NEAR(x.GetCx(2.64f, 1000, 1), 0.777365f, 1e-6);
    EXPECT_FLOAT_EQ(x.GetCx(2.64f, 100, 1), 0.9f);
    EXPECT_FLOAT_EQ(x.GetCx(2.64f, 1247, 1), 0.66f);
    // Newton: c4 0, m 1 gives 1; c4 1, m 1: 2.6 x^2 = 1, x = 0.620174
    EXPECT_FLOAT_EQ(x.Getc3(0, 1), 1);
    EXPECT_NEAR(x.Getc3(1, 1), 0.620174f, 1e-5);
    // the slenderness and the column buckling stress take the elastic modulus:
    // (2 x 5000 / (pi x 360)) x sqrt(100 x 2 / 2e5) = 0.279607
    EXPECT_NEAR(x.GetLamdac(2, 5000, 360, 100, 2, 2e5f), 0.279607f, 1e-5);
    // pi^2 x 2e5 / (2 x 5000 / 360)^2 = 2558.20
    EXPECT_NEAR(x.GetSigmae(2, 5000, 360, 2e5f), 2558.20f, 1e-2);
    // Lt(lamda c, 1.2): sigma xa (1 - 0.74 (0.5 - 0.15))^0.3 = 100 x 0.741^0.3 = 91.4223; beyond: 0.88 sigma xa / lc^2
    EXPECT_NEAR(x.GetSigmaca(0.5f, 100, 2), 100 * std::pow(1 - 0.74 * 0.35, 0.3), 1e-3);
    EXPECT_NEAR(x.GetSigmaca(1.5f, 100, 2), 88 / 2.25, 1e-4);
}

TEST(CylinderExtraLoad, InteractionUsesTheStoredModulus) {
    // 0.15 < lamda c < 1.2 without pressure: sigma e from Eyt, not from the yield strength
    GeneralCylinderExtraLoad x;
    GeneralMaterial m;
    m.YieldStrength = 300;
    x.Eyt = 2e5f;
    x.Lamdac = 0.5f;
    x.Ku = 2;
    x.UnsupportedLength = 5000;
    x.rg = 360;
    x.Cm = 1;
    x.FSx = 2;
    x.Sigmaa = 10;
    x.Sigmab = 20;
    x.AllowedAxialCompressive = 100;
    x.AllowedAxialCompressiveBending = 100;
    const float v = x.GetAllowedCompressiveStressFM(m);
    // sigma e = 2558.20; delta = 1 / (1 - 10 x 2 / 2558.20) = 1.00788;
    // 10/100 < 0.2: 10 / 200 + 1.00788 x 20 / 100 = 0.251576
    EXPECT_NEAR(x.Sigmae, 2558.20f, 1e-2);
    EXPECT_NEAR(x.Delta, 1.00788f, 1e-5);
    EXPECT_NEAR(v, 0.251576f, 1e-5);
}

TEST(StiffeningRingData, NamesSizesAndThickness) {
    GeneralCylinderStiffeningRingData r;
    EXPECT_EQ(r.SectionCheck1Passed, 1);
    EXPECT_EQ(r.InertiaPassed, 0);
    EXPECT_EQ(r.GetRingTypeNumber(gbk::FromUtf8(u8"工字钢").c_str()), 7);
    EXPECT_EQ(r.GetRingTypeNumber(gbk::FromUtf8(u8"扁钢").c_str()), 0);
    EXPECT_EQ(r.GetRingTypeNumber(""), 8);
    EXPECT_EQ(r.GetRingTypeNumber("I-Steel"), 8);
    EXPECT_EQ(gbk::ToUtf8(r.SectionTypeNames[5]), u8"反置不等边角钢");
    EXPECT_EQ(r.SectionTypeNamesEnglish[1], "T section steel");
    struct {
        const char* type;
        const char* spec;
        float sizes[4];  // t1 h1 t2 h2; -1 untouched
        float thickness;
    } cases[] = {
        {u8"等边角钢", "L100x8", {8, 100, -1, -1}, 8},
        {u8"反置等边角钢", "L100x8", {8, 100, -1, -1}, 8},
        {u8"扁钢", "-100x10", {10, 100, -1, -1}, 10},
        {u8"不等边角钢", "L125x80x10", {10, 80, -1, 125}, 10},
        {u8"T形钢", "T200x12", {12, 100, 12, 212}, 12},
        {u8"槽钢", "[100x48x5.3", {-1, -1, -1, -1}, 5.3f},
        {u8"工字钢", "I100x68x4.5", {-1, -1, -1, -1}, 4.5f},
        {u8"扁钢", "-0x10", {10, 0, -1, -1}, 10},  // "0x" is no hexadecimal number
    };
    for (auto& c : cases) {
        const std::string type = gbk::FromUtf8(c.type);
        for (float& s : r.SectionSizes) s = -1;
        r.GetSectionSize(type.c_str(), c.spec);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(r.SectionSizes[i], c.sizes[i]) << c.spec << " " << i;
        EXPECT_FLOAT_EQ(r.GetThickness(type.c_str(), c.spec), c.thickness) << c.spec;
    }
}

TEST(StiffeningRingData, SectionProportions) {
    GeneralCylinderStiffeningRingData r;
    const std::string unequal = gbk::FromUtf8(u8"不等边角钢"), flat = gbk::FromUtf8(u8"扁钢");
    const std::string channel = gbk::FromUtf8(u8"槽钢");
    // k = sqrt(2e5 / 235) = 29.17: 80/10 <= 10.94 and 125/10 <= 29.17
    EXPECT_EQ(Thrown([&] { r.SectionRequire(1, unequal.c_str(), "L125x80x10", 2e5f, 235); }), "");
    // k = 20: 80/10 > 7.5
    EXPECT_EQ(Thrown([&] { r.SectionRequire(2, unequal.c_str(), "L125x80x10", 40000, 100); }),
              u8"加强圈结构的截面尺寸不满足式(6-9)的要求!");
    // k = 18: 50/10 <= 6.75 but 200/10 > 18
    EXPECT_EQ(Thrown([&] { r.SectionRequire(1, unequal.c_str(), "L200x50x10", 32400, 100); }),
              u8"加强圈结构的截面尺寸不满足式(6-10)的要求!");
    // equality passes: 75/10 = 0.375 x 20
    EXPECT_EQ(Thrown([&] { r.SectionRequire(1, flat.c_str(), "-75x10", 40000, 100); }), "");
    EXPECT_EQ(Thrown([&] { r.SectionRequire(1, channel.c_str(), "[100x48x5.3", 1, 1e9f); }), "");
    // a yield strength of 0 cannot pass
    EXPECT_NE(Thrown([&] { r.SectionRequire(1, flat.c_str(), "-75x10", 40000, 0); }), "");
}

TEST(StiffeningRingData, RingGeometry) {
    GeneralCylinderStiffeningRingData r;
    // L for a wanted root: L = 2 Do^1.5 / (3 root^2 sqrt(de)), Do 1000, de 1
    auto lengthFor = [](double root) { return static_cast<float>(2 * std::pow(1000.0, 1.5) / (3 * root * root)); };
    EXPECT_EQ(r.NValue(1000, lengthFor(1.99), 1), 2);
    EXPECT_EQ(r.NValue(1000, lengthFor(10.5), 1), 10);
    EXPECT_EQ(r.NValue(1000, lengthFor(7.9), 1), 7);
    EXPECT_EQ(r.NValue(1000, 100, -1), 2) << "a root that cannot be formed";
    EXPECT_FLOAT_EQ(r.GetLe(1000, 10), 110);                      // 1.1 x sqrt(10000)
    EXPECT_FLOAT_EQ(r.GetLe(1000, 10, 1000, 3000, 500), 82.5f);   // 110 x 6000 / 8000
    EXPECT_NEAR(r.GetZ(1000, 20, 110, 10), 11.9048f, 1e-4);       // 25 x 1000 / 2100
    EXPECT_NEAR(r.GetRc(11.9048f, 1020, 10, 1), 493.0952f, 1e-3);  // 510 - 5 - Z
    EXPECT_NEAR(r.GetRc(11.9048f, 1020, 10, 2), 516.9048f, 1e-3);  // 510 - 5 + Z
    // 1.5 x 100 x 1000 x 500^2 x 10 / 2e5 / (9 - 1)
    EXPECT_FLOAT_EQ(r.GetISC(100, 1000, 500, 10, 2e5f, 3), 234375);
    // 0.5 x 100 x 3000 x 500^2 x 10 / 2e5
    EXPECT_FLOAT_EQ(r.GetILC(100, 3000, 500, 10, 2e5f), 1875000);
    // 1e6 + 25^2 x 1000 x 1100 / 2100 + 110 x 1000 / 12
    EXPECT_NEAR(r.GetIA(1e6f, 1000, 25, 110, 10), 1336547.6f, 0.5);
}
