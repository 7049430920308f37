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
