// Seeded nozzle runs through the formal, English and concise reports: every printed working gives
// its result, every verdict its comparison, and the reports show no layout fault.
//
// PrintedClaimsHold: set-in and set-on cylinder nozzles under internal and external pressure,
// nozzle loads, flush and dense openings in spheres, near the fixture's worked nozzles.
// EveryKindOverTheSampleTables: each nozzle kind over the staged sample tables, charts and
// templates: the cylinder opening under internal pressure with and without nozzle loads, the
// flush nozzle and the four dense pieces on a spherical shell, and the area replacement under
// external pressure for set-in and set-on nozzles on cylinders, cones and other heads, flush
// nozzles and dense pieces on a spherical shell.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include "datapackage.h"
#include "designsweep.h"
#include "gbktext.h"
#include "m03.h"
#include "nozzlefixture.h"
#include "recordingdesktop.h"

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

enum Kind { Mc, McLoads, Ms, Dense, AreaSetIn, AreaSetOn, AreaFlush, AreaDense, KindCount };
const char* const kKindNames[KindCount] = {"MC",          "MC with loads", "MS",          "MSA..MSD",
                                           "MO set-in",   "MO set-on",     "MO flush",    "MO dense"};

struct Staged {
    designsweep::StagedInstallation inst;
    platform::RecordingDesktop desktop;
};

// The shell: a carbon or a stainless plate after GB/T 4732.2, the nozzle of the same family (the
// sample tables hold no stainless forging: dense pieces draw a carbon family).
struct Family {
    const char* plate;
    const char* pipe;
    const char* forging;
};
const Family kFamilies[] = {{"Q345R", "20", "16Mn"}, {"Q245R", "20", "16Mn"}, {"S30408", "S30408", "S30408"}};

// The nozzle of one case of a kind, in slot 0.
void DrawKind(designsweep::Draw& d, Kind kind, Nozzle& n) {
    n = Nozzle();
    gbk::SetField(n.Name, "N1");
    gbk::SetField(n.ShellName, "C1");
    n.MaterialStandard = 0;
    const bool dense = kind == Dense || kind == AreaDense;
    const int family = d.Int("family", 0, dense ? 1 : 2);  // the sample forging is a carbon steel
    const Family& f = kFamilies[family];
    n.DesignTemperature = d.Uniform("t", 20, 300, 10);
    n.MinOperatingTemperature = 20;
    n.MaxOperatingTemperature = n.DesignTemperature;
    n.ShellMaterialType = 1;
    gbk::SetField(n.ShellMaterialName, f.plate);
    n.ShellInnerDiameter = d.Uniform("Di", 600, 3000, 10);
    n.ShellNominalThickness = d.Uniform("Tns", 8, 40, 1);
    n.ShellCorrosionAllowance = d.Uniform("C2", 0, 3, 0.5);
    const bool external = kind >= AreaSetIn;
    n.DesignPressure = external ? -d.LogUniform("pe", 0.05, 0.6, 0.01) : d.LogUniform("p", 0.3, 6, 0.01);
    if (kind == Ms || kind == Dense) {
        // a sphere within the charts: h = δe/δ and Di/δ drawn, the pressure and thickness from them
        // with the sample plate's allowable stress near room temperature
        n.DesignTemperature = d.Uniform("t", 20, 100, 10);
        n.MaxOperatingTemperature = n.DesignTemperature;
        const float Sm = family == 0 ? 205 : family == 1 ? 155 : 147;
        const float h = d.Uniform("h", 1.2, 2.4);
        const float ratio = kind == Ms ? d.Uniform("Di/δ", 300, 850) : d.Uniform("Di/δ", 100, 550);
        const float delta = n.ShellInnerDiameter / ratio;
        n.DesignPressure = std::max(0.05f, std::round(400 * Sm / ratio) / 100);
        n.ShellNominalThickness = std::max(4.0f, std::round(delta * h + n.ShellCorrosionAllowance + 0.3f));
    }
    const float root = std::sqrt(n.ShellInnerDiameter * n.ShellNominalThickness);
    n.ShellReinforcedLength = std::ceil(root * d.Uniform("l/root", 1.1, 3));
    n.NozzleCorrosionAllowance = d.Uniform("C2n", 0, 2, 0.5);
    n.NozzleMaterialType = 2;
    gbk::SetField(n.NozzleMaterialName, f.pipe);
    n.NozzleOuterDiameter = d.Uniform("Don", 57, std::min(0.4f * n.ShellInnerDiameter, 600.0f), 1);
    n.NozzleNominalThickness = d.Uniform("Tnn", 4, std::min(0.15f * n.NozzleOuterDiameter, 28.0f), 1);
    n.ShellForm = kind == Mc || kind == McLoads ? 0 : 1;
    if (kind == Ms || kind == AreaFlush) n.SphereReinforcement = 1;
    if (kind == Dense || kind == AreaDense) {
        n.SphereReinforcement = 2;
        n.DenseType = d.Int("form", 1, 4);
        n.NozzleMaterialType = 3;
        gbk::SetField(n.NozzleMaterialName, f.forging);
        n.NozzleOuterDiameter = d.Uniform("Don", 100, std::max(120.0f, 0.25f * n.ShellInnerDiameter), 2);
        n.NozzleNominalThickness = d.Uniform("Tnn", 10, 40, 1);
        n.DenseOuterDiameter = n.NozzleOuterDiameter + 2 * d.Uniform("rim", 60, 200, 2);
        n.DenseTransitionWidth = d.Uniform("Lt", 5, 20, 1);
        n.DenseAngle1 = d.Uniform("a1", 10, 30, 1);
        n.DenseBevelWidth1 = d.Uniform("L1", 10, 40, 1);
        n.DenseAngle2 = d.Uniform("a2", 20, 45, 1);
    }
    if (kind == AreaSetIn || kind == AreaSetOn) n.ShellForm = d.Pick("shell form", {0, 2, 3});
    n.Attachment = kind == AreaSetOn ? 2 : 1;
    if (external) {
        const float room = n.ShellNominalThickness - n.ShellCorrosionAllowance - 0.5f;
        n.ShellCalcThickness = std::round(room * d.Uniform("δ/(Tns-C2)", 0.3, 0.9) * 10) / 10;
        n.WeldArea = d.Chance("A3 given", 0.5) ? d.Uniform("A3", 20, 150, 1) : 0;
    }
    n.NozzleReinforcedLength =
        std::ceil(std::sqrt(2 * n.NozzleOuterDiameter * n.NozzleNominalThickness) * d.Uniform("Ln/root", 1.05, 2));
    if (kind == McLoads) {
        // within the scope of the load analysis: ρ from 0.1 to 0.9, ρ and 0.5 at most t/T
        n.ShellInnerDiameter = std::min(float(n.ShellInnerDiameter), 1500.0f);  // a copy: the record is packed
        n.NozzleOuterDiameter = std::round(n.ShellInnerDiameter * d.Uniform("Don/Di", 0.12, 0.4));
        n.NozzleNominalThickness = std::min(28.0f, std::round(n.ShellNominalThickness * d.Uniform("t/T", 0.6, 1.3)));
        n.NozzleReinforcedLength = std::ceil(std::sqrt(2 * n.NozzleOuterDiameter * n.NozzleNominalThickness));
        n.ShellReinforcedLength = std::ceil(2 * std::sqrt(n.ShellInnerDiameter * n.ShellNominalThickness));
        n.HasExternalLoads = 1;
        n.Mx = d.Uniform("Mx", -4e6, 4e6, 1000);
        n.My = d.Uniform("My", -2e6, 2e6, 1000);
        n.Mz = d.Uniform("Mz", -2e6, 2e6, 1000);
        n.Px = d.Uniform("Px", -1e4, 1e4, 100);
        n.Py = d.Uniform("Py", -1e4, 1e4, 100);
        n.Pz = d.Uniform("Pz", -2e4, 2e4, 100);
        n.WorstCaseLoads = d.Chance("worst case", 0.3);
    }
}

TEST(NozzleReportSweep, EveryKindOverTheSampleTables) {
    Staged fx;
    designsweep::ReportAudit audit("nozzle kinds", 2);  // every second report: the time of the sweep
    int reports[KindCount] = {};
    designsweep::Run("nozzle kinds", 44, 300, [&](designsweep::Draw& d) -> std::string {
        // the loaded nozzles and the dense pieces more often: fewer of them fit the charts
        const Kind kind = d.Pick("kind", {Mc, McLoads, McLoads, Ms, Dense, Dense, AreaSetIn, AreaSetOn, AreaFlush,
                                          AreaDense, AreaDense, AreaDense});
        DataPackage data;
        DrawKind(d, kind, *data.Nozzle[0]);
        if (M03(data.Nozzle) != NozzleRunDone) return "";
        if (fx.inst.Read("tem/kq5.m03").find("\n1 ") == std::string::npos) return "";  // no sheet
        ++reports[kind];
        const std::string faults = audit.Check(3);
        return faults.empty() ? "" : std::string(kKindNames[kind]) + ":" + faults;
    });
    // the sweep reaches reports of every kind (a case replayed alone reaches its own)
    std::string counts;
    for (int k = 0; k < KindCount; ++k) counts += std::string(kKindNames[k]) + " " + std::to_string(reports[k]) + "; ";
    const char* one = std::getenv("TARN_SWEEP_CASE");
    if (!one || !*one)
        for (int k = 0; k < KindCount; ++k) EXPECT_GT(reports[k], 0) << counts;
    std::cout << "[ reports  ] " << counts << "\n";
}

}  // namespace
