// Seeded nozzle runs (set-in and set-on cylinder nozzles under internal and external pressure,
// nozzle loads, flush and dense openings in spheres) through the formal, English and concise
// reports: every printed working gives its result, every verdict its comparison.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <string>
#include "designsweep.h"
#include "m03.h"
#include "nozzlefixture.h"

namespace {

// The nozzle of case d in slot 0, from one of the fixture's worked nozzles.
void DrawNozzle(designsweep::Draw& d, Nozzle& n) {
    const int kind = d.Int("kind", 0, 5);
    switch (kind) {
    case 0:
    case 5:
        nozzlefixture::ExternalCylinderNozzle(n, "N1");
        n.DesignPressure = kind == 0 ? -d.Uniform("-p", 0.05, 0.2, 0.01) : d.Uniform("p", 0.2, 2, 0.1);
        break;
    case 1:
    case 2:
        nozzlefixture::McNozzle(n, d.Uniform("p", 0.3, 4, 0.1), "M1");
        if (kind == 2) {
            n.HasExternalLoads = 1;
            n.Pz = d.Uniform("Pz", -20000, 20000, 100);
            n.Mx = d.Uniform("Mx", 0, 2e6, 1e4);
            n.My = d.Uniform("My", 0, 2e6, 1e4);
            n.Mz = d.Uniform("Mz", 0, 1e6, 1e4);
            n.Px = d.Uniform("Px", 0, 5000, 100);
            n.Py = d.Uniform("Py", 0, 5000, 100);
        }
        break;
    case 3:
        nozzlefixture::FlushSphereNozzle(n, d.Uniform("p", 2, 3, 0.1), "S1");
        break;
    default:
        nozzlefixture::DenseSphereNozzle(n, d.Int("dense form", 1, 4), "D1");
        return;
    }
    // near the worked nozzles, within the fixture's tables and the charts' ranges (t/T 0.5 to 1
    // under nozzle loads); the sphere openings as worked, under their own pressure
    if (n.ShellForm != 0) return;
    if (kind == 0 || kind == 5) {
        n.Attachment = d.Int("attachment", 1, 2);
        n.NozzleOuterDiameter = d.Uniform("Don", 89, 159, 1);
        n.NozzleNominalThickness = d.Uniform("Tnn", 6, 10, 1);
        return;
    }
    n.Attachment = d.Int("attachment", 1, 2);
    n.ShellNominalThickness = d.Uniform("Tns", 16, 26, 1);
    n.NozzleOuterDiameter = d.Uniform("Don", 159, 325, 1);
    n.NozzleNominalThickness = std::round(n.ShellNominalThickness * d.Uniform("t/T", 0.6, 0.95));
    n.NozzleReinforcedLength = d.Uniform("Ln", 100, 160, 5);
}

TEST(NozzleReportSweep, PrintedClaimsHold) {
    nozzlefixture::Installation fx;
    nozzlefixture::CopySampleTemplates(fx.inst);
    // the staged charts of the nozzle loads beside the fixture's tables
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(fs::path(TARN_STAGE_DIR) / "data"))
        if (e.path().filename().string().rfind("CSCBPV", 0) == 0 || e.path().filename() == "M03Curve.txt")
            fs::copy(e.path(), fx.inst.Path("data") / e.path().filename(), fs::copy_options::skip_existing);
    designsweep::ReportAudit audit("nozzle", 1);
    int unsheeted = 0;
    designsweep::Run("nozzle", 3303, 40, [&](designsweep::Draw& d) -> std::string {
        DataPackage data;
        DrawNozzle(d, *data.Nozzle[0]);
        for (const char* f : {"tem/m03", "tem/kq5.m03", "tem/kq5.x03"}) fs::remove(fx.inst.Path(f));
        // a nozzle the run cannot compute writes no sheet
        if (M03(data.Nozzle) != NozzleRunDone || fs::file_size(fx.inst.Path("tem/kq5.m03")) == 0) {
            ++unsheeted;
            return "";
        }
        return audit.Check(3);
    });
    EXPECT_LT(unsheeted, 8) << "of 40 nozzles without a sheet";
}

}  // namespace
