// Seeded flange runs of every form and method, designed or checked, vessel and channel flanges
// with and without a pass partition, with a given design moment, external loads or the rigidity
// check waived, through the formal, English and concise reports: every printed working gives
// its result, every verdict its comparison.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "designsweep.h"
#include "flangefixture.h"

namespace {

using namespace flangefixture;

struct FormCase {
    int form;
    bool hub;
};

// The worked flange drawn into one form (of ShapeForm), its gasket and loads.
void DrawFlange(Flange& f, General& g, designsweep::Draw& draw) {
    const FormCase forms[] = {{1, true}, {1, false}, {2, true}, {2, false}, {3, true},
                              {3, false}, {4, true}, {5, true}, {6, true}, {7, false}};
    const FormCase c = forms[draw.Int("form case", 0, 9)];
    ShapeForm(f, c.form, c.hub);
    if (c.hub) f.NeckHeight = draw.Uniform("h", 30, 60, 1);
    if (c.form != 6 && c.form != 7) {
        f.GasketOuterDiameter = draw.Uniform("D2", 1040, 1065, 1);
        f.GasketInnerDiameter = f.GasketOuterDiameter - draw.Uniform("D2 - D1", 10, 50, 1);
    }
    // gaskets of the English name table (the report of style 2 shows no Chinese word)
    gbk::SetField(f.GasketMaterial, draw.Chance("metal gasket", 0.5) ? "软铝(金属平板)" : "合成橡胶(肖氏硬度<75)");
    f.FacingForm = draw.Int("facing", 1, 4);
    f.GasketSeatShape = draw.Int("seat", 1, 7);
    f.GasketContactWidth = draw.Uniform("w", 4, 12, 0.5);
    f.GasketThickness = draw.Uniform("T", 1.5, 4.5, 0.5);
    f.GasketFactorM = draw.Uniform("m", 1, 3.75, 0.25);
    f.GasketSeatingStress = draw.Uniform("y", 10, 70, 1);
    if (draw.Chance("channel flange", 0.4)) {
        f.Property = 2;
        f.PassPartitionPresent = draw.Chance("partition", 0.7) ? 1 : 0;
        f.PartitionContactArea = draw.Uniform("S", 2000, 20000, 10);
        f.PartitionThickness = 10;
    }
    if (draw.Chance("external loads", 0.3)) {
        f.AxialForce = draw.Uniform("Fa", 0, 1e5, 100);
        f.BendingMoment = draw.Uniform("M", 0, 2e7, 1e4);
    }
    f.SkipStiffnessCheck = draw.Chance("rigidity waived", 0.2) ? 1 : 0;
    f.EffectiveThickness = draw.Chance("design", 0.5) ? 0 : draw.Uniform("df", 30, 90, 1);
    g.DesignPressure = draw.LogUniform("p", 0.2, 4, 0.01);
}

}  // namespace

TEST(FlangeReportSweep, PrintedClaimsHold) {
    Installation fx;
    installationfixture::CopySampleTemplates(fx.inst);
    fx.inst.Write("data/organisation.txt", "测试设计院\nTest Design Institute\n");
    designsweep::ReportAudit audit("flange", 2);  // every second report: the time of the sweep
    int cases = 0, unsheeted = 0;
    designsweep::Run("flange", 4404, 120, [&](designsweep::Draw& draw) -> std::string {
        ++cases;
        DataPackage d;
        WorkedVessel(d, 50);
        DrawFlange(*d.Flange[0], *d.General[0], draw);
        const double moment = draw.Chance("given moment", 0.1) ? draw.Uniform("Mo", 1e7, 6e7, 1e5) : 0.0;
        for (const char* f : {"tem/m04", "tem/kq5.m04", "tem/kq5.x04"}) std::filesystem::remove(fx.inst.Path(f));
        const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", moment);
        if (r < 1 || r > 3 || fx.Sheet().empty()) {  // a flange the rules reject writes no sheet
            ++unsheeted;
            return "";
        }
        return audit.Check(4);
    });
    EXPECT_LT(3 * unsheeted, cases) << unsheeted << " of " << cases << " flanges without a sheet";
}
