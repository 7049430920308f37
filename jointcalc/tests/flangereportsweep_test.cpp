// Seeded flange runs (integral and loose forms, designs and checks, vessel and channel flanges
// with and without a pass partition) through the formal, English and concise reports: every
// printed working gives its result, every verdict its comparison.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "designsweep.h"
#include "flangefixture.h"

namespace {

using namespace flangefixture;

// The worked flange of case d in slot 0 on cylinder 0.
void DrawFlange(designsweep::Draw& d, DataPackage& data) {
    CylinderSlot(data, 0, d.Uniform("p", 0.3, 2.5, 0.1));
    WorkedFlange(data, 0, d.Chance("design", 0.5) ? 0 : d.Uniform("thickness", 40, 80, 2));
    Flange& f = *data.Flange[0];
    const int form = d.Pick<int>("form", {2, 3, 4});
    f.Form = form;
    if (form == 2) {  // loose without hub
        f.NeckHeight = 0;
        f.ShearHeight = 20;
    } else if (form == 3) {  // optional type, worked as loose
        f.OptionalFlangeMethod = 2;
        f.WeldHeight = 10;
        f.ShearHeight = 20;
        f.SkipStiffnessCheck = 1;
    } else {
        f.NeckLargeEndThickness = d.Uniform("delta1", 16, 26, 1);
        f.NeckHeight = d.Uniform("h", 30, 60, 5);
    }
    f.BoltCount = 4 * d.Int("bolts/4", 7, 10);
    if (d.Chance("channel", 0.5)) {
        f.Property = 2;
        if (d.Chance("partition", 0.7)) {
            f.PassPartitionPresent = 1;
            f.PartitionGrooveDepth = d.Uniform("groove", 3, 6, 1);
            f.PartitionThickness = d.Uniform("partition", 8, 16, 1);
            f.PartitionContactArea = f.PartitionThickness * 980;
        }
    }
}

TEST(FlangeReportSweep, PrintedClaimsHold) {
    Installation fx;
    installationfixture::CopySampleTemplates(fx.inst);
    fx.inst.Write("data/organisation.txt", "测试设计院\nTest Design Institute\n");
    designsweep::ReportAudit audit("flange", 1);
    int unsheeted = 0;
    designsweep::Run("flange", 4404, 40, [&](designsweep::Draw& d) -> std::string {
        DataPackage data;
        DrawFlange(d, data);
        for (const char* f : {"tem/m04", "tem/kq5.m04", "tem/kq5.x04"}) std::filesystem::remove(fx.inst.Path(f));
        FlangeCal(data.Flange, data.Cylinder, data.General, "");
        if (fx.Sheet().empty()) {  // a flange the run cannot compute writes no sheet
            ++unsheeted;
            return "";
        }
        return audit.Check(4);
    });
    EXPECT_LT(unsheeted, 17) << "of 40 flanges without a sheet";
}

}  // namespace
