// Seeded design-then-check sweeps of the heads over the staged sample tables: a head is designed
// (nominal thickness 0), the engineer types the designed nominal thickness (the form looks the
// material values up at it) and runs the check. The check must pass what the design sized, with
// δe >= δmin, the designed δn must be a plate of the series (rounding it again gives it back), and
// an input that one run rejects the other rejects alike.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include "cylinder.h"
#include "datapackage.h"
#include "designsweep.h"
#include "filecache.h"
#include "gbktext.h"
#include "general.h"
#include "generaldishedhead.h"
#include "generalellipsoidalhead.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "generalmaterial.h"
#include "generalsphericalshell.h"
#include "generalthickness.h"
#include "generaltorisphericalhead.h"
#include "head.h"

namespace {

// Grades of the staged tables for a head (plates and a forging of both standards) and the
// thickest plate their rows hold.
struct Grade {
    const char* name;
    int type;      // MaterialType: 1 plate, 3 forging
    int standard;  // the record's MaterialStandard: 0 GB/T 4732.2, 1 GB/T 150.2
    float limit;
};
const Grade kGrades[] = {{"Q245R", 1, 0, 150}, {"Q345R", 1, 0, 200}, {"S30408", 1, 0, 80}, {"16Mn", 3, 0, 300},
                         {"Q245R", 1, 1, 150}, {"Q345R", 1, 1, 200}, {"S30408", 1, 1, 80}, {"16Mn", 3, 1, 300}, {"SA516Gr70", 1, 0, 100}};

// The material values the head form stores for the grade at nominal thickness dn, as its look-up
// does (with the nominal thickness empty, dn 0, the look-up takes the grade's first row).
void LookUpMaterial(Head& h, float T, float dn) {
    filecache::Scope call;
    GeneralMaterial m;
    const int db = GeneralMaterial::StandardOfRecord(h.MaterialStandard);
    m.Kind = h.MaterialType;
    gbk::CopyField(m.Name, h.MaterialName);
    const float size = dn;
    h.AllowableStressT = m.GetAllowableStress(T, size, 0, db);
    h.AllowableStress20 = m.GetAllowableStress20(size, db);
    h.YieldStrength20 = m.GetYieldStrength20(size, db);
    h.YieldStrengthT = m.GetYieldStrength(T, size, db);
}

// dn is a plate (or forging) thickness of the series: rounding it again gives it back.
bool IsPlate(const Head& h, float dn) {
    filecache::Scope call;
    GeneralThickness t;
    char name[52];
    gbk::CopyField(name, h.MaterialName);
    return t.RoundThickness(dn, h.MaterialType, name, GeneralMaterial::StandardOfRecord(h.MaterialStandard)) == dn;
}

std::string Num(float v) { return GeneralFunc::St(v); }

// What one run of a head left: the rejection (input errors or the message of the exception), the
// nominal thickness it designed or checked, and the verdicts.
struct Run {
    int result = 0;         // Calculate: 0 calculated, 1 input rejected
    std::string exception;  // the message when it raised
    std::string listing;    // ../tem/m02 of the run
    float nominal = 0;
    float reference = 0;    // check: the reference design's nominal thickness (0: none)
    std::string failed;     // the verdicts and thicknesses that do not hold, empty when all do
    bool testPassed = true;
    std::string extraVerdicts;  // the sphere's extra-load verdicts, compared between the runs
};

// One side's thickness chain: δe >= max(δ, δmin) by the check's tolerance and a plate of the series.
void ExpectChain(Run& r, const Head& h, const GeneralThickness& t, const char* side, bool checkDelta) {
    if (!GeneralFunc::Ge(t.EffectiveThickness, t.MinThickness))
        r.failed += std::string(side) + " δe " + Num(t.EffectiveThickness) + " < δmin " + Num(t.MinThickness) + "; ";
    if (checkDelta && !GeneralFunc::Ge(t.EffectiveThickness, t.CalculatedThickness))
        r.failed += std::string(side) + " δe " + Num(t.EffectiveThickness) + " < δ " + Num(t.CalculatedThickness) + "; ";
    if (!IsPlate(h, t.NominalThickness)) r.failed += std::string(side) + " δn " + Num(t.NominalThickness) + " is no plate; ";
}

// Runs the head in slot 0 as the engineer does, catching what it raises.
Run RunHead(DataPackage& data, const testsupport::TempInstallation& inst) {
    Run r;
    for (const char* f : {"tem/m02", "tem/kq5.m02", "tem/kq5.x02"}) std::filesystem::remove(inst.Path(f));
    Head& head = *data.Head[0];
    General& general = *data.General[0];
    auto verdict = [&](bool ok, const char* what) {
        if (!ok) r.failed += std::string(what) + " fails; ";
    };
    try {
        filecache::Scope call;  // as the entry runs a head: each data file read once
        switch (head.Kind) {
        case 1: {
            GeneralSphericalShell h;
            r.result = h.Calculate(&head, &general);
            if (r.result != 0) break;
            const GeneralThickness& t = h.Thickness;
            r.nominal = t.NominalThickness;
            verdict(h.CheckPassed == 1, "thickness check");
            ExpectChain(r, head, t, "sphere", h.DesignPressure > 0);
            if (h.HasExtraLoad) {
                const GeneralSphericalShellExtraLoad& e = h.ExtraLoad;
                r.extraVerdicts = std::to_string(e.EquivalentPassed[0]) + std::to_string(e.EquivalentPassed[1]) +
                                  std::to_string(e.AxialCompressivePassed[0]) +
                                  std::to_string(e.AxialCompressivePassed[1]) + std::to_string(e.Compressive1Passed[0]) +
                                  std::to_string(e.Compressive1Passed[1]) + std::to_string(e.Compressive2Passed[0]) +
                                  std::to_string(e.Compressive2Passed[1]);
                // under internal pressure the design sizes for the extra loads too
                if (h.DesignPressure > 0) {
                    verdict(e.EquivalentPassed[0] == 1 && e.EquivalentPassed[1] == 1, "extra-load equivalent stress");
                    verdict(e.AxialCompressivePassed[0] == 1 &&
                                (e.AllowedAxialCompressive[1] == 0 || e.AxialCompressivePassed[1] == 1),
                            "extra-load axial compression");
                }
            }
            if (h.CalculationMode != 0 && !h.ReferenceThickness.RoundFailed)
                r.reference = h.ReferenceThickness.NominalThickness;
            r.testPassed = h.TestPassed();
            break;
        }
        case 2:
        case 3: {
            GeneralEllipsoidalHead e;
            GeneralDishedHead d;
            GeneralKnuckledHead& h = head.Kind == 2 ? static_cast<GeneralKnuckledHead&>(e) : d;
            r.result = h.Calculate(&head, &general);
            if (r.result != 0) break;
            r.nominal = h.Thickness.NominalThickness;
            verdict(h.CheckPassed == 1, "thickness check");
            ExpectChain(r, head, h.Thickness, "head", h.DesignPressure > 0);
            if (h.CalculationMode != 0 && !h.ReferenceThickness.RoundFailed)
                r.reference = h.ReferenceThickness.NominalThickness;
            r.testPassed = h.TestPassed();
            break;
        }
        default: {
            GeneralTorisphericalHead h;
            r.result = h.Calculate(&head, data.Cylinder[0], &general);
            if (r.result != 0) break;
            if (h.InternalDone) {
                verdict(h.InternalPassed == 1, "concave-side check");
                ExpectChain(r, head, h.InternalThickness, "concave", true);
                r.nominal = h.InternalThickness.NominalThickness;
            }
            if (h.ExternalDone) {
                verdict(h.ExternalPassed == 1, "convex-side check");
                ExpectChain(r, head, h.ExternalThickness, "convex", false);
                r.nominal = std::max(r.nominal, h.ExternalThickness.NominalThickness);
            }
            if (h.CalculationMode != 0 && !h.ReferenceThickness.RoundFailed)
                r.reference = h.ReferenceThickness.NominalThickness;
            r.testPassed = h.TestPassed();
            break;
        }
        }
    } catch (const GeneralException& e) {
        r.exception = gbk::ToUtf8(e.what());
    }
    r.listing = inst.Read("tem/m02");
    return r;
}

// The vessel and the head of the case: design data on cylinder 0, the head in slot 0, drawn over
// the scope of the kind. flaw: an input outside the scope that both runs must reject.
struct Case {
    int kind;        // HeadKind 1..4
    int capForm;     // spherical cap: 1 end head, 2 intermediate head
    bool internal;   // sign of the design pressure
    bool extraLoad;  // hemisphere with extra loads
};

void DrawHead(designsweep::Draw& d, const Case& c, DataPackage& data, bool& flawed) {
    General& g = *data.General[0];
    g = General();
    Head& h = *data.Head[0];
    h = Head();
    gbk::SetField(data.Cylinder[0]->Name, "C1");
    gbk::SetField(h.Name, "H1");
    h.Kind = c.kind;
    gbk::SetField(h.CylinderName, "C1");

    const Grade& grade = kGrades[d.Int("grade", 0, int(std::size(kGrades)) - 1)];
    gbk::SetField(h.MaterialName, grade.name);
    h.MaterialType = grade.type;
    h.MaterialStandard = grade.standard;
    const float T = g.DesignTemperature = d.Uniform("T", 20, 400, 1);
    const float Di = g.InnerDiameter = d.Uniform("Di", 200, 3000, 10);
    h.CorrosionAllowance = d.Uniform("C2", 0, 3, 0.5);
    h.NegativeToleranceGiven = d.Chance("C1given", 0.5) ? 1 : 0;
    if (h.NegativeToleranceGiven) h.NegativeTolerance = d.Pick<float>("C1", {0.0f, 0.25f, 0.3f, 0.5f, 0.8f});
    h.TestKind = d.Int("test", 1, 3);
    h.FormulaChoice = d.Int("formula", 0, 1);
    LookUpMaterial(h, T, 0);

    // Pressures from the scope limit to about where the grade's thickest plate would be needed:
    // a membrane thickness δ ≈ pc·R/(2S) (R the radius of the formula) under internal pressure,
    // the elastic buckling pressure ≈ 0.075·E·(δ/Ro)² and the plastic one ≈ 2·ReL/1.5·δ/Ro outside.
    const float S = h.AllowableStressT, ReL = h.YieldStrengthT, tmax = 0.6f * grade.limit;
    float radius = Di / 2;  // of the sphere that carries the pressure
    switch (c.kind) {
    case 1:
        h.SphereInnerRadius = Di / 2;
        radius = Di / 2;
        break;
    case 2: {
        const float ratio = d.Uniform("Di/2hi", 1.5, 2.5, 0.01);
        h.EllipsoidInnerDepth = std::round(Di / (2 * ratio));
        h.HasOpening = d.Chance("opening", 0.5) ? 1 : 0;
        radius = 0.9f * Di;  // K·Di with K ≤ 0.45: δσ = K·pc·Di/S
        break;
    }
    case 3:
        h.SphereInnerRadius = std::round(Di * d.Uniform("Ri/Di", 0.7, 1.0, 0.01));
        h.KnuckleRadius = std::round(Di * d.Uniform("r/Di", 0.06, 0.2, 0.01));
        h.HasOpening = d.Chance("opening", 0.5) ? 1 : 0;
        radius = c.internal ? 0.9f * Di : h.SphereInnerRadius;
        break;
    default: {
        h.SphericalCapForm = c.capForm;
        h.SphericalCapRadius = std::round(Di * d.Uniform("Ri/Di", 0.7, 1.0, 0.01));
        radius = c.internal ? Di : h.SphericalCapRadius;
        Cylinder& cyl = *data.Cylinder[0];
        cyl = Cylinder();
        const Grade& cg = kGrades[d.Int("cylinder grade", 0, 2) + 4 * grade.standard];
        gbk::SetField(cyl.MaterialName, cg.name);
        cyl.MaterialType = 1;
        cyl.MaterialStandard = grade.standard;
        cyl.NominalThickness = d.Uniform("cylinder dn", 6, 30, 1);
        cyl.NegativeToleranceGiven = h.NegativeToleranceGiven;
        cyl.NegativeTolerance = h.NegativeTolerance;
        filecache::Scope call;
        GeneralMaterial m;
        m.Kind = 1;
        gbk::CopyField(m.Name, cyl.MaterialName);
        cyl.AllowableStressT = m.GetAllowableStress(T, cyl.NominalThickness, 0,
                                                    GeneralMaterial::StandardOfRecord(cyl.MaterialStandard));
        if (c.capForm == 2) h.ConvexSideCorrosionAllowance = d.Uniform("C2c", 0, 2, 0.5);
        // the reinforced section of the cylinder (δr ≈ Q·pc·Di/(2S), Q up to 3.4) must fit too
        radius = std::max(radius, 3.4f * Di);
        break;
    }
    }
    auto pressure = [&](const char* name, bool inside) -> float {
        if (inside) return d.LogUniform(name, 0.1, std::max(0.11, 2.0 * S * tmax / radius), 0.01);
        const double ro = radius + tmax;
        const double elastic = 0.075 * 2e5 * (tmax / ro) * (tmax / ro), plastic = 2 * ReL / 1.5 * tmax / ro;
        return -d.LogUniform(name, 0.02, std::max(0.021, std::min({elastic, plastic, 100.0})), 0.001);
    };
    g.DesignPressure = std::min(100.0f, pressure("p", c.internal));
    if (c.kind == 4 && c.capForm == 2) {
        // the other chamber: either sign
        const bool qInternal = d.Chance("q>0", 0.5);
        h.ConvexSidePressure = std::min(100.0f, pressure("q", qInternal));
    }
    if (c.extraLoad) {
        h.HasExtraLoad = 1;
        const double area = 3.1415926 * Di * std::max(3.0f, tmax / 4);
        h.AxialForce = d.Uniform("F", -0.2, 0.2, 0) * float(S * area);
        h.BendingMoment = d.Chance("M", 0.7) ? d.Uniform("M", 0, 0.05, 0) * float(S * area * Di) : 0;
        if (h.AxialForce == 0 && h.BendingMoment == 0) h.AxialForce = 1000;
        h.StressPointAngle = d.Uniform("theta", 0, 180, 1);
        h.SphereSectionAngle = d.Uniform("phi", 20, 90, 1);
        h.LoadCombinationFactor = d.Uniform("K", 1.0, 1.5, 0.1);
    }

    // Now and then an input outside the scope.
    flawed = d.Chance("flaw", 0.08);
    if (!flawed) return;
    switch (d.Int("flaw kind", 0, 2)) {
    case 0:
        g.DesignPressure = c.internal ? 0.05f : -0.01f;
        break;
    case 1:
        h.CorrosionAllowance = -1;
        break;
    default:
        if (c.kind == 2) h.EllipsoidInnerDepth = std::round(Di / 5.2f);  // Di/2hi 2.6
        else if (c.kind == 3) h.KnuckleRadius = 0;
        else if (c.kind == 4) h.SphericalCapRadius = std::round(Di * 0.6f);  // Ri/Di below 0.7
        else h.SphereInnerRadius = 0;
        break;
    }
}

// Design, type the designed δn, check; the audit fills and checks the reports of sampled runs.
std::string DesignThenCheck(designsweep::Draw& d, const Case& c, const testsupport::TempInstallation& inst,
                            designsweep::ReportAudit& audit) {
    DataPackage data;
    bool flawed = false;
    DrawHead(d, c, data, flawed);
    Head& h = *data.Head[0];
    const Run design = RunHead(data, inst);
    const bool designRejected = design.result != 0 || !design.exception.empty();

    float typed = design.nominal;
    if (designRejected) {
        typed = d.Uniform("typed dn", 6, 30, 1);  // the engineer tries a thickness of his own
    } else if (!design.failed.empty()) {
        return "design: " + design.failed;
    }
    const std::string designReport = designRejected ? "" : audit.Check(GeneralHead::ResultModule);
    if (!designReport.empty()) return "design report:" + designReport;
    h.NominalThickness = typed;
    LookUpMaterial(h, data.General[0]->DesignTemperature, typed);
    const Run check = RunHead(data, inst);

    if (designRejected) {
        // What the design refused the check never passes: it lists the same input errors, or
        // raises, or finds the thickness wanting.
        if (design.result == 1) {
            if (check.result != 1 || check.listing != design.listing)
                return "the runs list other input errors:\n" + gbk::ToUtf8(design.listing) + "\n" +
                       gbk::ToUtf8(check.listing);
            return "";
        }
        if (check.result == 0 && check.exception.empty() && check.failed.empty())
            return "the design raised \"" + design.exception + "\" but the check of δn " + Num(typed) + " passed";
        return "";
    }
    if (check.result != 0 || !check.exception.empty())
        return "the check of δn " + Num(typed) + " rejected it: " + std::to_string(check.result) + " " +
               check.exception;
    if (!check.failed.empty()) return "check of δn " + Num(typed) + ": " + check.failed;
    if (const std::string report = audit.Check(GeneralHead::ResultModule); !report.empty())
        return "check report:" + report;
    if (check.reference != typed)
        return "the check's reference thickness " + Num(check.reference) + " differs from the design's " + Num(typed);
    if (check.testPassed != design.testPassed) return "the pressure test verdicts differ";
    if (check.extraVerdicts != design.extraVerdicts)
        return "the extra-load verdicts differ: " + design.extraVerdicts + " / " + check.extraVerdicts;
    return "";
}

struct HeadSweep : ::testing::Test {
    designsweep::StagedInstallation inst;
    void Sweep(const char* family, uint64_t seed, int cases, std::initializer_list<Case> kinds) {
        const std::vector<Case> list(kinds);
        designsweep::ReportAudit audit(family, 7);  // odd: designs and checks alike
        designsweep::Run(family, seed, cases, [&](designsweep::Draw& d) {
            const Case& c = list[d.Int("case", 0, int(list.size()) - 1)];
            return DesignThenCheck(d, c, inst, audit);
        });
    }
};

// The kinds of each family as {HeadKind, cap form, internal pressure, extra loads}; caps as end
// heads and as intermediate heads (the convex-side pressure of either sign). A case costs 0.1 to
// 0.5 s under the sanitizers (an external design searches in 0.01 mm steps, each step with its
// rounding and chart look-ups), so the counts (240 cases) keep the family under a minute; a large sweep runs with
// TARN_SWEEP_CASES=5000.
TEST_F(HeadSweep, Hemisphere) {
    Sweep("hemisphere", 101, 60, {{1, 0, true, false}, {1, 0, false, false}, {1, 0, true, true}, {1, 0, false, true}});
}

TEST_F(HeadSweep, Ellipsoidal) { Sweep("ellipsoidal head", 202, 50, {{2, 0, true, false}, {2, 0, false, false}}); }

TEST_F(HeadSweep, Dished) { Sweep("dished head", 303, 50, {{3, 0, true, false}, {3, 0, false, false}}); }

TEST_F(HeadSweep, SphericalCap) {
    Sweep("spherical-cap head", 404, 80,
          {{4, 1, true, false}, {4, 1, false, false}, {4, 2, true, false}, {4, 2, false, false}});
}

}  // namespace
