// Every form and method, designed and checked: each ends with a result, and a calculated flange
// gets its sheet with the template of its form, with finite numbers throughout.
#include "flangefixture.h"

using namespace flangefixture;

namespace {

// The worked flange turned into the form; reverse flanges take their diameters from the shell
// (Di 1000 + 2·1, Do = Di + 2·12) with Df 800, bolts on 900 and the gasket on 820/870.
void Shape(Flange& f, int form, bool hub) {
    f.Form = form;
    f.NeckHeight = hub ? 40 : 0;
    f.LipThickness = 20;
    f.LipDiameter = 1060;
    f.ShearHeight = 20;
    f.WeldHeight = 10;
    f.OptionalFlangeMethod = hub ? 1 : 2;
    if (form == 6 || form == 7) {
        f.ReverseInnerDiameter = 800;
        f.BoltCircleDiameter = 900;
        f.GasketInnerDiameter = 820;
        f.GasketOuterDiameter = 870;
        f.BoltCount = 24;
    }
}

}  // namespace

TEST(FlangeForms, EveryFormDesignedAndChecked) {
    const struct { int form; bool hub; const char* templ; } cases[] = {
        {1, true, "M04111a"}, {1, false, "M04111b"}, {2, true, "M04112a"}, {2, false, "M04112b"},
        {3, true, "M04115a"}, {3, false, "M04115b"}, {4, true, "M04113a"}, {5, true, "M04114a"},
        {6, true, "M04316a"}, {7, false, "M04317b"},
    };
    for (const auto& c : cases) {
        for (float thickness : {0.0f, 60.0f}) {
            Installation fx;
            DataPackage d;
            WorkedVessel(d, thickness);
            Shape(*d.Flange[0], c.form, c.hub);
            const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0);
            SCOPED_TRACE(testing::Message() << "form " << c.form << " hub " << c.hub << " δf " << thickness
                                            << " result " << r << "\n" << gbk::ToUtf8(fx.Listing()));
            ASSERT_GE(r, 1);
            ASSERT_LE(r, 3);
            const std::string sheet = fx.Sheet();
            EXPECT_EQ(sheet.rfind(std::string("0 ") + c.templ + ".rtf\n", 0), 0u);
            for (const char* bad : {"nan", "inf", "NaN"}) {
                EXPECT_FALSE(Has(sheet, bad)) << bad;
                EXPECT_FALSE(Has(fx.Listing(), bad)) << bad;
            }
            if (thickness == 0) {
                EXPECT_GE(+d.Flange[0]->EffectiveThickness, 10.0f);
            }
        }
    }
}

// A given design moment replaces Mo of the integral flange: the bolt part is the "M1=" line and
// the sheet is the stress check.
TEST(FlangeForms, GivenDesignMoment) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d, 60);
    const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 4e7);
    EXPECT_EQ(r, CheckPassed);
    EXPECT_TRUE(Has(fx.Listing(), "***********按整体法兰校核***********\nM1=4e+07N*mm; \nt=60mm时： \n"))
        << gbk::ToUtf8(fx.Listing());
    EXPECT_EQ(fx.Sheet().rfind("0 M041M1.rtf\n1 法兰应力校核\n", 0), 0u);
    EXPECT_TRUE(Has(fx.Sheet(), "\n045 40000000\n"));
}
// The loose reverse flange of Shape, checked at 60 mm: Di = 1002 (shell), Df = 800, Db = 900,
// 24 × M24, gasket 820/870.
//   b0 = N/2 = 12.5 > 6.4: b = 2.53·√12.5 = 8.944901, DG = 870 - 2b = 852.110198
//   LG = (900 - 852.110198)/2 = 23.944901, LD = (Di - Db)/2 = 51, LT = (Db - (Di + DG)/2)/2 = -13.527550
//   FD = π/4·1002²·pc = 1261668.66, FT = π/4·(1002² - DG²)·pc = 349234.79, Fp = 2π·b·DG·m·pc
//   Mp = |FD·LD + FT·LT - Fp·LG| = 55951248.9 > Ma·160/178, so Mo = Mp
//   K = Di/Df = 1.2525, Y = 8.753491; σT = Y·Mo/(60²·800) = 170.059 > 160: the check fails
//   Ja = 109.4·Ma/(Ea·60³·0.2·ln K) = 1.86109, Jp = 109.4·Mp/(Ep·60³·0.2·ln K) = 3.29499
// (pc is the float 1.6 widened.)
TEST(FlangeForms, LooseReverseFlangeByHand) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d, 60);
    Shape(*d.Flange[0], 7, false);
    EXPECT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), CheckFailed);
    const std::string listing = fx.Listing();
    EXPECT_TRUE(Has(listing, "***********按活套法兰校核***********\n")) << gbk::ToUtf8(listing);
    EXPECT_TRUE(Has(listing, "反向法兰应力计算： \n          环向应力：许用应力: 160MPa          σTr=170.059MPa       \n"
                             "$应力校核不合格。 \n预紧状态下的刚度系数：Ja=1.86109\n操作状态下的刚度系数：Jp=3.29499\n"));
    EXPECT_NEAR(d.Flange[0]->GasketLoadDiameter, 852.110198f, 1e-3);
    EXPECT_NEAR(d.Flange[0]->OperatingMoment, 55951248.9f, 8);
    EXPECT_NEAR(d.Flange[0]->MomentArmLT, -13.527550f, 1e-5);
    EXPECT_TRUE(Has(fx.Sheet(), "\n075 1.252\n"));
}
