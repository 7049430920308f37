// Seeded design-then-check sweep of the flat covers of every type over the staged sample tables:
// a cover designed with δn left empty and then checked with the designed δn passes its check,
// with δe ≥ δmin and δn a thickness of the series, and input that the design rejects the check
// rejects alike.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include "datapackage.h"
#include "designsweep.h"
#include "filecache.h"
#include "gbktext.h"
#include "generalexception.h"
#include "ktdaflathead.h"
#include "ktfunc.h"
#include "recordingdesktop.h"

namespace {

struct Grade {
    const char* name;
    int kind;          // MaterialType: 1 plate, 3 forging
    float maxSize;     // the thickest row of the sample tables, mm
};
const Grade Grades[] = {{"Q245R", 1, 150}, {"Q345R", 1, 200}, {"S30408", 1, 80}, {"16Mn", 3, 300}};

// What one run of a cover gave.
struct Run {
    bool rejected = false;   // the input checks refused it
    std::string errors;      // their messages
    std::string thrown;      // the message of a GeneralException, else empty
};

Run Calculate(KtDaFlatHeadCalc& calc, DataPackage& d, const testsupport::TempInstallation& inst) {
    for (const char* f : {"tem/m02", "tem/kq5.m02", "tem/kq5.x02"}) std::filesystem::remove(inst.Path(f));
    Run r;
    filecache::Scope scope;  // as the head run holds one: the tables are read once a run
    try {
        calc.Calculate(d.Head[0], d.Flange[0], d.Cylinder[0], d.General[0]);
    } catch (const GeneralException& e) {
        r.thrown = e.Message();
    }
    r.rejected = calc.InputRejected;
    r.errors = calc.FlatHead.ErrorText;
    return r;
}

// The inputs of one case, drawn over the scope of the covers.
void DrawCover(designsweep::Draw& draw, DataPackage& d) {
    const int type = draw.Int("type", 1, 14);
    const bool bolted = type <= 2, welded = type >= 6 && type <= 13;
    const Grade& g = Grades[draw.Int("grade", 0, 3)];
    const int standard = draw.Int("standard", 0, 1);
    const float T = draw.Uniform("T", 20, 400, 1);
    const float Di = draw.Uniform("Di", 200, 3000, 10);
    float Dc = Di;
    if (type <= 6 || type == 9 || type == 10) Dc = draw.Uniform("Dc", 0.8 * Di, Di, 1);

    // from the scope's lower limit to somewhat beyond the pressure at which the plate reaches the
    // grade's thickest row: δ ≈ Dc·√(K·p/[σ]) with K about 0.3 and [σ] about 120
    const double reach = 120.0 * std::pow(g.maxSize / Dc, 2) / 0.3;
    double high = std::min(40.0, 1.3 * reach);
    if (type == 6) high = std::min(high, 0.6);
    const bool external = !bolted ? draw.Chance("external", 0.3) : draw.Chance("external", 0.05);
    float p = external ? -draw.LogUniform("|p|", 0.02, std::max(0.03, high), 0.001)
                       : draw.LogUniform("p", 0.1, std::max(0.11, high), 0.001);

    General& gen = *d.General[0];
    gen = General();
    gen.DesignPressure = p;
    gen.DesignTemperature = T;
    gen.InnerDiameter = Di;
    gbk::SetField(d.Cylinder[0]->Name, "C1");

    Head& h = *d.Head[0];
    h = Head();
    gbk::SetField(h.Name, "P1");
    h.Kind = 5;
    h.CylinderIndex = 0;
    gbk::SetField(h.CylinderName, "C1");
    h.Property = bolted && draw.Chance("channel", 0.3) ? 2 : 1;
    h.FlatCoverType = type;
    h.FlatCoverDc = Dc;
    h.FlangeIndex = 0;
    h.CorrosionAllowance = draw.Uniform("C2", 0, 3, 0.1);
    h.NegativeToleranceGiven = draw.Chance("C1given", 0.4) ? 1 : 0;
    if (h.NegativeToleranceGiven) h.NegativeTolerance = draw.Uniform("C1", 0, 0.8, 0.05);
    if (draw.Chance("liquid", 0.2)) h.LiquidHeadPressure = draw.Uniform("liquid", 0.005, 0.1, 0.001);
    h.TestKind = draw.Int("test", 1, 3);
    h.MaterialType = g.kind;
    gbk::SetField(h.MaterialName, g.name);
    h.MaterialStandard = standard;
    // the values the form shows: the tables' for a 10 mm plate
    KtDaMaterial m;
    m.Name = g.name;
    m.Kind = g.kind;
    m.Standard = standard + 1;
    h.AllowableStressT = m.QueryAllowStress(10, T);
    h.AllowableStress20 = m.QueryAllowStress(10, 20);
    h.YieldStrength20 = m.QueryYieldStrength(10, 20);
    h.YieldStrengthT = m.QueryYieldStrength(10, T);

    if (type == 6) {
        h.FlatCoverKnuckleLength = draw.Uniform("L", 10, 200, 1);
        h.FlatCoverSlopeOk = draw.Chance("slope", 0.5) ? 1 : 0;
    }
    if (type == 9) h.FlatCoverStraightThickness = draw.Uniform("straight", 6, 80, 1);
    if (welded) {
        Cylinder& c = *d.Cylinder[0];
        c.MaterialType = 1;
        const Grade& cg = Grades[draw.Int("cylinderGrade", 0, 2)];
        gbk::SetField(c.MaterialName, cg.name);
        c.MaterialStandard = standard;
        KtDaMaterial cm;
        cm.Name = cg.name;
        cm.Standard = standard + 1;
        c.AllowableStressT = cm.QueryAllowStress(10, T);
        c.CorrosionAllowance = draw.Uniform("cylinderC2", 0, 3, 0.1);
        c.NegativeToleranceGiven = draw.Chance("cylinderC1given", 0.4) ? 1 : 0;
        if (c.NegativeToleranceGiven) c.NegativeTolerance = draw.Uniform("cylinderC1", 0, 0.8, 0.05);
        c.NominalThickness = draw.Chance("cylinderGiven", 0.6) ? draw.Uniform("cylinderDn", 4, 60, 1) : 0;
    }
    if (type == 14) {
        h.RibRingOuterDiameter = draw.Uniform("ring", 80, 0.4 * Di, 1);
        h.RibCount = draw.Int("ribs", 6, 24);
        h.RibThickness = draw.Uniform("ribT", 8, 40, 1);
        h.RibHeight = draw.Uniform("ribH", 80, 400, 1);
        gbk::SetField(h.RibMaterialName, "Q345R");
        h.RibAllowableStressT = draw.Uniform("ribStress", 100, 200, 1);
        h.CentralRingThickness = h.RibThickness * draw.Uniform("ringT/ribT", 0.9, 2, 0.05);
        h.CentralRingHeight = h.RibHeight;
    }
    if (bolted) {
        Flange& f = *d.Flange[0];
        f = Flange();
        gbk::SetField(f.Name, "F1");
        gbk::SetField(h.FlangeName, "F1");
        f.FacingForm = draw.Int("facing", 1, 4);
        f.GasketSeatShape = draw.Int("seat", 1, 7);
        const float N = draw.Uniform("N", 8, 30, 1);
        f.GasketInnerDiameter = Di + draw.Uniform("D1-Di", 0, 20, 1);
        f.GasketOuterDiameter = f.GasketInnerDiameter + 2 * N;
        f.GasketContactWidth = draw.Uniform("w", 5, N, 1);
        f.GasketThickness = draw.Uniform("gasketT", 1.5, 5, 0.5);
        const int gasket = draw.Int("gasket", 0, 2);
        const char* names[] = {"石棉橡胶板", "软钢(金属平板)", "缠绕式垫片"};
        const float mf[] = {2, 5.5f, 3}, yf[] = {11, 124, 69};
        gbk::SetField(f.GasketMaterial, names[gasket]);
        f.GasketFactorM = mf[gasket];
        f.GasketSeatingStress = yf[gasket];
        const int bolt = draw.Int("bolt", 16, 48);
        f.BoltCircleDiameter = f.GasketOuterDiameter + 2.5f * bolt + draw.Uniform("Db-D2", 10, 60, 1);
        gbk::SetField(f.BoltSize, "M" + std::to_string(bolt));
        f.BoltRootDiameter = 0.85f * bolt;
        f.BoltCount = std::max(4, 4 * int(f.BoltCircleDiameter * 3.14159f / (4 * 4.5f * bolt)));
        gbk::SetField(f.BoltMaterialName, "35CrMoA");
        f.BoltAllowableStressDesign = draw.Uniform("boltStress", 120, 230, 1);
        f.BoltAllowableStressRoom = f.BoltAllowableStressDesign + 20;
        if (h.Property == 2 && draw.Chance("partition", 0.6)) {
            f.PassPartitionPresent = 1;
            f.PartitionGrooveDepth = draw.Uniform("groove", 3, 6, 1);
            f.PartitionThickness = draw.Uniform("partitionT", 8, 16, 1);
            f.PartitionContactArea = f.PartitionThickness * (Di - 20);
            h.ElasticModulusT = 2e5f;
        }
    }
}

// The case: design, enter the designed δn, check; the audit fills and checks the reports of
// sampled runs.
std::string DesignThenCheck(designsweep::Draw& draw, const testsupport::TempInstallation& inst, int& designed,
                            designsweep::ReportAudit& audit) {
    DataPackage d;
    DrawCover(draw, d);
    Head& h = *d.Head[0];
    std::ostringstream why;

    KtDaFlatHeadCalc design;
    const Run first = Calculate(design, d, inst);
    if (first.rejected || !first.thrown.empty()) {
        // the same input with a plate entered: the check refuses it for the same reasons
        if (first.thrown.find("圆整后名义厚度超出材料厚度上限") != std::string::npos) return "";
        h.NominalThickness = 20;
        KtDaFlatHeadCalc check;
        const Run second = Calculate(check, d, inst);
        if (second.rejected != first.rejected || second.errors != first.errors || second.thrown != first.thrown)
            why << "the design stopped with [" << first.errors << first.thrown << "], the check of 20 mm with ["
                << second.errors << second.thrown << "]";
        return gbk::ToUtf8(why.str());
    }
    ++designed;
    std::string report = audit.Check(2);  // UTF-8, beside the GBK texts of why
    const KtDaFlatHead& fd = design.FlatHead;
    const float dn = h.NominalThickness, delta = h.CalculatedThickness;
    KtDaThickness series = fd.Thickness;
    if (!(dn > 0) || series.RoundThickness(dn, fd.Material) != dn)
        why << "designed δn " << dn << " is no thickness of the series; ";
    // the coefficient listed is the one the thickness was sized with
    if (h.FlatCoverType >= 3 && h.FlatCoverType <= 13) {
        KtDaFlatHead copy = fd;
        const float again = copy.CalculateThickness(copy.Material, 1, copy.Coefficient);
        if (!fd.ChannelRule() && std::fabs(again - delta) > 1e-4f * std::max(1.0f, delta))
            why << "δ " << delta << " was not sized with the listed K " << fd.Coefficient[1] << " (gives " << again
                << "); ";
    }

    KtDaFlatHeadCalc check;
    const Run second = Calculate(check, d, inst);
    if (second.rejected || !second.thrown.empty()) {
        why << "the check of the designed δn " << dn << " stopped: " << second.errors << second.thrown;
        return gbk::ToUtf8(why.str()) + report;
    }
    report += audit.Check(2);
    KtDaFlatHead& fc = check.FlatHead;
    if (fc.ModeText != "校核") why << "the second run did not check; ";
    if (!fc.Passes())
        why << "check of δn " << dn << " fails: δe " << fc.Thickness.EffectiveThickness << " < δ "
            << fc.Thickness.CalculatedThickness << " (design δ " << delta << ", K " << fd.Coefficient[1] << " then "
            << fc.Coefficient[1] << "); ";
    if (fc.ChannelRule() && !fc.DeflectionPasses())
        why << "deflection " << fc.Deflection << " > " << fc.AllowedDeflection << "; ";
    const float minimum = fc.Thickness.GetMinThickness(fc.Material);
    if (!KtFunc::Ge(fc.Thickness.EffectiveThickness, minimum))
        why << "δe " << fc.Thickness.EffectiveThickness << " < δmin " << minimum << "; ";
    if (!fd.ChannelRule() &&
        std::fabs(fc.Thickness.CalculatedThickness - delta) > 1e-4f * std::max(1.0f, delta))
        why << "the check needs δ " << fc.Thickness.CalculatedThickness << ", the design sized " << delta << "; ";
    if (inst.Read("tem/m02").find("  [平盖]   应力校核:  合格\n") == std::string::npos) why << "listing not 合格; ";
    return gbk::ToUtf8(why.str()) + (report.empty() ? "" : "reports:" + report);
}

}  // namespace

TEST(FlatCoverSweep, DesignedThicknessPassesItsCheck) {
    designsweep::StagedInstallation inst;
    platform::RecordingDesktop desktop;
    int designed = 0, cases = 0;
    designsweep::ReportAudit audit("flat covers", 9);
    designsweep::Run("flat covers", 20261227, 300, [&](designsweep::Draw& draw) {
        ++cases;
        filecache::Scope scope;  // the case's table lookups too, outside the runs
        return DesignThenCheck(draw, inst, designed, audit);
    });
    std::printf("flat covers: %d of %d cases designed and checked\n", designed, cases);
    // most cases reach a design: the sweep does not pass by rejecting everything
    EXPECT_GE(designed * 10, cases * 6) << designed << " of " << cases << " designed";
}
