// A design passes its own check: seeded random cylinders over the scope of the calculation,
// designed (nominal thickness 0), the designed thickness typed back as an engineer does, and
// checked. Run over the staged sample tables (plates Q245R, Q345R, S30408 and pipes 20, S30408
// after both material standards, the user-library plate SA516Gr70 of GB/T 4732.2 whose record
// starts at 6 mm (under the other standard both runs reject it),
// their thickness series and tolerance plans).
//
// What must hold for every case: the check passes what the design sized (the thickness, the
// external pressure, the combined loads), with de >= dmin, the designed thickness is one of the
// series (rounding it again gives it back), the check's reference thickness is the designed one,
// the verdicts the design does not size (rings, pressure test) agree between the two runs, and an
// input that the design rejects is rejected by the check with the same lines. A design never stops
// at the Ms limit of its check; one that stops because no plate gives Ms <= 15 has tried the
// grade's thickest plate, and Ms exceeds 15 there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "cylinder.h"
#include "designsweep.h"
#include "filecache.h"
#include "gbktext.h"
#include "general.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "recordenums.h"
#include "resultfile.h"

namespace {

struct Grade {
    const char* name;
    int kind;           // MaterialType
    float maxThickness;  // upper bound of the grade's rows in the sample tables
};
const Grade kGrades[] = {
    {"Q245R", 1, 150}, {"Q345R", 1, 200}, {"S30408", 1, 80}, {"20", 2, 30}, {"S30408", 2, 50}, {"SA516Gr70", 1, 100},
};

// One run of one cylinder from its records, as the cylinder entry runs it.
struct Outcome {
    std::unique_ptr<GeneralCylinder> cyl = std::make_unique<GeneralCylinder>();
    int rejected = 0;     // input errors listed
    bool threw = false;
    std::string message;  // of the exception
    std::string listing;  // UTF-8
};

Outcome RunOnce(Cylinder c, General g) {
    Outcome o;
    resultfile::RemoveModuleFiles(GeneralCylinder::ResultModule);
    {
        filecache::Scope scope;
        try {
            o.rejected = o.cyl->Calculate(&c, &g);
        } catch (const GeneralException& e) {
            o.threw = true;
            o.message = gbk::ToUtf8(e.Message());
        }
    }
    o.listing = gbk::ToUtf8(testsupport::ReadFile(resultfile::ListingPath(GeneralCylinder::ResultModule)));
    return o;
}

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

// The material values of the form for the shell at thickness dn (the form queries the tables
// when the thickness is left); false when the tables have no row there.
bool FillMaterial(Cylinder& c, const General& g, float dn) {
    GeneralMaterial m;
    m.Kind = c.MaterialType;
    gbk::CopyField(m.Name, c.MaterialName);
    const int db = GeneralMaterial::StandardOfRecord(c.MaterialStandard);
    m.Standard = db;
    try {
        c.AllowableStressT = m.GetAllowableStress(g.DesignTemperature, dn, 0, db);
        c.AllowableStress20 = m.GetAllowableStress20(dn, db);
        c.YieldStrength20 = m.GetYieldStrength20(dn, db);
        c.YieldStrengthT = m.GetYieldStrength(g.DesignTemperature, dn, db);
    } catch (const GeneralException&) {
        return false;
    }
    return true;
}

float RingYield(const General& g, int standard, float thickness) {
    GeneralMaterial m;
    m.Kind = 1;
    gbk::SetField(m.Name, "Q345R");
    m.Standard = GeneralMaterial::StandardOfRecord(standard);
    return m.GetYieldStrength(g.DesignTemperature, thickness, m.Standard);
}

enum class Family { Internal, External, ExternalRings, ExtraLoads, RingsWithExtraLoads };

// Ring profiles of Q345R: the governing plate thickness (for the yield strength) and the
// section values the form takes from the section table.
struct RingSection {
    const char* type;
    const char* size;
    float thickness, area, inertia, C, D;
};
const RingSection kFlatBar{"扁钢", "-80x10", 10, 800, 426666.7f, 40, 40};  // I = 10·80³/12
const RingSection kAngle40{"等边角钢", "L40x3", 3, 235.9f, 35900, 10.9f, 29.1f};

// Small rings of one profile at spacing Ls, position 1 inside, 2 outside.
void SmallRings(Cylinder& c, const General& g, const RingSection& r, int position, float Ls, float LB) {
    c.RingLayout = StiffeningRingLayout::SmallRingsOnly;
    c.RingPosition = position;
    c.SmallRingMaterialType = 1;
    gbk::SetField(c.SmallRingMaterialName, "Q345R");
    c.SmallRingYieldStrengthT = RingYield(g, c.MaterialStandard, r.thickness);
    gbk::SetField(c.SmallRingSectionType, r.type);
    gbk::SetField(c.SmallRingSectionSize, r.size);
    c.SmallRingArea = r.area;
    c.SmallRingInertia = r.inertia;
    c.SmallRingC = r.C;
    c.SmallRingD = r.D;
    c.SmallRingLs = Ls;
    c.SmallRingLB = LB;
}

// The extra-load page of an axial force F alone.
void AxialForce(Cylinder& c, float F, float Lu) {
    c.HasExtraLoad = 1;
    c.AxialForce = F;
    c.LoadCombinationFactor = 1;
    c.Ku = 1;
    c.UnsupportedLength = Lu;
    c.Cm = 0.85f;
}

// The records of one drawn case, nominal thickness 0 (design).
struct Drawn {
    Cylinder cylinder;
    General general;
};

Drawn DrawCase(designsweep::Draw& d, Family family) {
    Drawn r;
    Cylinder& c = r.cylinder;
    General& g = r.general;
    gbk::SetField(c.Name, "SWEEP");
    const Grade& grade = kGrades[d.Int("grade", 0, int(std::size(kGrades)) - 1)];
    c.MaterialType = grade.kind;
    gbk::SetField(c.MaterialName, grade.name);
    c.MaterialStandard = d.Int("standard", 0, 1);
    g.DesignTemperature = d.Uniform("T", 20, 400, 1);
    g.InnerDiameter = d.Uniform("Di", 200, 3000, 1);
    c.CorrosionAllowance = d.Uniform("C2", 0, 3, 0.1);
    c.NegativeToleranceGiven = d.Chance("C1given", 0.5) ? 1 : 0;
    if (c.NegativeToleranceGiven) c.NegativeTolerance = d.Pick("C1", {0.0f, 0.25f, 0.3f, 0.5f, 0.8f});
    c.Length = d.Uniform("length", 500, 10000, 10);
    c.TestKind = d.Int("test", 1, 3);
    if (d.Chance("pTgiven", 0.2)) c.TestPressure = d.Uniform("pT", 0.1, 10, 0.01);
    c.FormulaChoice = d.Int("formula", 0, 1);

    bool external = family == Family::External || family == Family::ExternalRings ||
                    family == Family::RingsWithExtraLoads;
    if (family == Family::ExtraLoads) external = d.Chance("external", 0.6);
    if (!external) {
        // up to about the pressure that needs the grade's thickest plate at this diameter
        const double top = std::min(100.0, 130.0 * std::log(1.0 + 1.8 * grade.maxThickness / g.InnerDiameter));
        g.DesignPressure = d.LogUniform("p", 0.1, std::max(0.2, top), 0.01);
        c.LiquidHeadPressure = d.Chance("liquid", 0.3) ? d.Uniform("pl", 0, 0.5, 0.01) : 0;
    } else {
        g.DesignPressure = -d.LogUniform("-p", 0.02, 4, 0.001);
        c.ExternalCalcLength = d.LogUniform("L", 0.3 * g.InnerDiameter, 12 * g.InnerDiameter, 1);
        c.RingLayout = StiffeningRingLayout::NoRings;
    }
    if (family == Family::ExternalRings) {
        const bool large = d.Chance("largeRings", 0.5);
        const int position = d.Int("ringPosition", 1, 2);
        const float Ls = d.Uniform("Ls", 300, 3000, 10);
        SmallRings(c, g, kFlatBar, position, Ls, d.Uniform("LB", 1000, 10000, 10));
        if (large) c.RingLayout = StiffeningRingLayout::LargeAndSmallRings;
        c.ExternalCalcLength = c.SmallRingLs;
        if (large) {
            c.LargeRingMaterialType = 1;
            gbk::SetField(c.LargeRingMaterialName, "Q345R");
            c.LargeRingYieldStrengthT = RingYield(g, c.MaterialStandard, 12);
            gbk::SetField(c.LargeRingSectionType, "T形钢");
            gbk::SetField(c.LargeRingSectionSize, "T200x12");
            c.LargeRingArea = 4656;
            c.LargeRingInertia = 1.9e7f;
            c.LargeRingC = 60;
            c.LargeRingD = 140;
            c.SegmentCount = d.Int("segments", 1, 4);
            float sum = 0;
            for (int i = 0; i < c.SegmentCount; ++i) sum += c.SegmentLengths[i] = c.SmallRingLs;
            c.LargeRingLF = sum;
        }
    }
    if (family == Family::RingsWithExtraLoads) {
        // Ms = Ls/sqrt(Do·de/2) reaches 15 at Ls ≈ 24·sqrt(Di) for de 5 and ≈ 47·sqrt(Di) for
        // de 20: spacings on both sides of what the pressure alone needs
        const float Ls = d.Uniform("Ls/sqrtDi", 8, 60) * std::sqrt(g.InnerDiameter);
        const float spacing = std::round(Ls / 10) * 10;
        if (d.Chance("angle", 0.5)) {
            SmallRings(c, g, kAngle40, 2, spacing, 5000);
        } else {
            const int position = d.Int("ringPosition", 1, 2);
            SmallRings(c, g, kFlatBar, position, spacing, d.Uniform("LB", 1000, 10000, 10));
        }
        c.ExternalCalcLength = d.Chance("LisLs", 0.7) ? c.SmallRingLs : d.Uniform("L/Ls", 1, 5, 0.1) * c.SmallRingLs;
    }
    if (family == Family::ExtraLoads || family == Family::RingsWithExtraLoads) {
        c.HasExtraLoad = 1;
        const int loads = d.Int("loads", 1, 3);  // 1 F, 2 M, 3 both
        const float scale = g.InnerDiameter * g.InnerDiameter;  // N per MPa over about a quarter of the section
        if (loads & 1) c.AxialForce = (d.Chance("tension", 0.3) ? 1 : -1) * d.LogUniform("F/Di2", 0.01, 3) * scale;
        if (loads & 2) c.BendingMoment = d.LogUniform("M/Di3", 0.001, 1) * scale * g.InnerDiameter;
        c.StressPointAngle = 0;
        c.LoadCombinationFactor = d.Uniform("K", 1.0, 1.5, 0.05);
        c.Ku = d.Uniform("Ku", 0.5, 2, 0.1);
        c.UnsupportedLength = d.Uniform("Lu/Di", 0.5, 20, 0.1) * g.InnerDiameter;
        c.Cm = 0.85f;
    }
    // now and then an input the checks reject, to see both runs reject it alike
    if (d.Chance("badInput", 0.05)) {
        switch (d.Int("bad", 0, 3)) {
        case 0: c.CorrosionAllowance = -1; break;
        case 1: c.TestKind = 0; break;
        case 2: c.Length = 0; break;
        default:
            if (c.HasExtraLoad) c.LoadCombinationFactor = 0.5f;
            else if (c.RingLayout >= StiffeningRingLayout::SmallRingsOnly) c.SmallRingLB = 0;
            else c.NegativeToleranceGiven = 1, c.NegativeTolerance = -0.3f;
        }
    }
    return r;
}

// Design, enter the designed thickness, check; "" when the case holds. The audit fills and checks
// the reports of sampled design and check runs.
std::string DesignThenCheck(Drawn r, int& skipped, designsweep::ReportAudit& audit) {
    Cylinder& c = r.cylinder;
    const General& g = r.general;
    const float start = 3 + c.CorrosionAllowance;
    if (!FillMaterial(c, g, start)) {
        ++skipped;
        return "";
    }
    Outcome design = RunOnce(c, g);
    if (design.rejected) {
        // the engineer types some thickness anyway: the same lines again
        c.NominalThickness = 10;
        Outcome check = RunOnce(c, g);
        if (check.rejected != 1 || check.cyl->ErrorText != design.cyl->ErrorText)
            return "the design rejects the input with\n" + gbk::ToUtf8(design.cyl->ErrorText) +
                   "the check with\n" + gbk::ToUtf8(check.cyl->ErrorText) + (check.threw ? check.message : "");
        return "";
    }
    if (design.threw) {
        // a design never stops at the Ms limit of its own check: it raises the plate for it
        if (design.message.find(u8"Ms > 15") != std::string::npos) return "the design stops: " + design.message;
        if (design.message.find(u8"请减小小加强圈间距 Ls") != std::string::npos) {
            // no plate is left: the last one tried is the grade's thickest, and Ms exceeds 15 there
            const GeneralThickness& t = design.cyl->Thickness;
            const GeneralMaterial& m = design.cyl->Material;
            GeneralThickness series;
            const double top = t.NominalThickness, de = top - t.C1 - t.C2;
            const double ms = c.SmallRingLs / std::sqrt((g.InnerDiameter + 2 * top) * de / 2);
            if (!(series.RoundThickness(float(top) + 0.1f, m.Kind, m.Name, m.Standard) < 0) || !(ms > 15))
                return "the design stops for Ms at dn " + std::to_string(top) + " (Ms " + std::to_string(ms) +
                       ") though a plate is left or Ms <= 15: " + design.message;
        }
        ++skipped;  // a design that cannot be made (thickness above the grade's range, ...)
        return "";
    }
    const GeneralCylinder& dc = *design.cyl;
    const float dn = dc.Thickness.NominalThickness;
    std::string why = audit.Check(GeneralCylinder::ResultModule);
    auto fail = [&](const std::string& what) { why += "  " + what + "\n"; };
    const std::string at = "dn=" + std::to_string(dn);

    GeneralThickness series;
    GeneralMaterial m = dc.Material;
    if (series.RoundThickness(dn, m.Kind, m.Name, m.Standard) != dn) fail("designed " + at + " is no thickness of the series");
    if (!GeneralFunc::Ge(dc.Thickness.EffectiveThickness, dc.Thickness.MinThickness))
        fail("design: de " + std::to_string(dc.Thickness.EffectiveThickness) + " < dmin");

    c.NominalThickness = dn;
    if (!FillMaterial(c, g, dn)) return "no material row at the designed " + at;
    Outcome check = RunOnce(c, g);
    if (check.rejected) return "the check of " + at + " rejects the input:\n" + gbk::ToUtf8(check.cyl->ErrorText);
    if (check.threw) return "the check of " + at + " throws: " + check.message;
    const GeneralCylinder& cc = *check.cyl;
    why += audit.Check(GeneralCylinder::ResultModule);

    if (!GeneralFunc::Ge(cc.Thickness.EffectiveThickness, cc.Thickness.MinThickness))
        fail("check: de " + std::to_string(cc.Thickness.EffectiveThickness) + " < dmin");
    const bool external = g.DesignPressure < 0;
    // the hint of an external shell is the thickness for the pressure alone (not listed with
    // extra loads); under internal pressure it is the whole design
    const bool hinted = !(external && c.HasExtraLoad);
    if (hinted && !cc.ReferenceThickness.RoundFailed && cc.ReferenceThickness.NominalThickness != dn)
        fail("reference thickness " + std::to_string(cc.ReferenceThickness.NominalThickness) + " is not the designed " + at);
    if (!external) {
        if (!dc.ThicknessPassed()) fail("design: thickness not passed");
        if (!cc.ThicknessPassed()) fail("check: thickness not passed");
    } else {
        if (cc.ExternalCheckPassed != 1)
            fail("check: external pressure not passed, pc " + std::to_string(cc.CalculationPressure) + " [p] " +
                 std::to_string(cc.ExternalPressure.AllowedPc));
        if (dc.ExternalPressure.SigmaHa != cc.ExternalPressure.SigmaHa || dc.ExternalPressure.AllowedPc != cc.ExternalPressure.AllowedPc)
            fail("buckling data of the design (sha " + std::to_string(dc.ExternalPressure.SigmaHa) + ", [p] " +
                 std::to_string(dc.ExternalPressure.AllowedPc) + ") differ from the check's (" +
                 std::to_string(cc.ExternalPressure.SigmaHa) + ", " + std::to_string(cc.ExternalPressure.AllowedPc) + ")");
        const auto ring = [&](const GeneralCylinderStiffeningRingData& a, const GeneralCylinderStiffeningRingData& b,
                              const char* which) {
            if (a.SectionCheck1Passed != b.SectionCheck1Passed || a.SectionCheck2Passed != b.SectionCheck2Passed ||
                a.InertiaPassed != b.InertiaPassed)
                fail(std::string(which) + " ring verdicts differ between design and check");
        };
        if (dc.ExternalPressure.RingSetting >= 1) ring(dc.SmallRing, cc.SmallRing, "small");
        if (dc.ExternalPressure.RingSetting >= 2) ring(dc.LargeRing, cc.LargeRing, "large");
    }
    if (c.HasExtraLoad) {
        const int flags = external ? 2 : 3;  // [0] [1] ([2] axial compression under internal pressure)
        for (int i = 0; i < flags; ++i) {
            if (dc.ExtraLoad.CheckPassed[i] != 1) fail("design: combined-load check " + std::to_string(i) + " not passed");
            if (cc.ExtraLoad.CheckPassed[i] != 1) fail("check: combined-load check " + std::to_string(i) + " not passed");
        }
        for (int i = 3; external && i < 5; ++i)
            if (dc.ExtraLoad.CheckPassed[i] != cc.ExtraLoad.CheckPassed[i])
                fail("ring flag " + std::to_string(i) + " of the combined loads differs");
    }
    if (dc.TestPassed() != cc.TestPassed()) fail("pressure test verdicts differ");
    const int designFails = Count(design.listing, u8"不合格"), checkFails = Count(check.listing, u8"不合格");
    if (designFails != checkFails)
        fail("the listings say 不合格 " + std::to_string(designFails) + " and " + std::to_string(checkFails) + " times");
    return why.empty() ? "" : at + "\n" + why;
}

void Sweep(const char* name, Family family, uint64_t seed, int cases, int reportEvery) {
    designsweep::StagedInstallation inst;
    designsweep::ReportAudit audit(name, reportEvery);
    filecache::Scope tables;  // the tables do not change during the sweep: read once
    int skipped = 0, ran = 0;
    designsweep::Run(name, seed, cases, [&](designsweep::Draw& d) {
        ++ran;
        return DesignThenCheck(DrawCase(d, family), skipped, audit);
    });
    std::printf("%s: %d cases, %d designs could not be made\n", name, ran, skipped);
    // most cases must reach the check, or the sweep proves little
    EXPECT_LT(skipped, ran / 3 + 1) << name << ": " << skipped << " of " << ran << " designs could not be made";
}

// Records of a Q345R plate shell after GB/T 4732.2 (staged sample tables: C1 0.3 by the plan,
// thicknesses of the plate series 3, 4, 5, 6, 7, 8, ...), the material values the form gives at dn.
Drawn Q345R(float p, float T, float Di, float dn, float C2) {
    Drawn r;
    gbk::SetField(r.cylinder.Name, "CASE");
    r.general.DesignPressure = p;
    r.general.DesignTemperature = T;
    r.general.InnerDiameter = Di;
    r.cylinder.MaterialType = 1;
    gbk::SetField(r.cylinder.MaterialName, "Q345R");
    r.cylinder.MaterialStandard = 0;
    r.cylinder.CorrosionAllowance = C2;
    r.cylinder.Length = 2000;
    r.cylinder.TestKind = 1;
    r.cylinder.NominalThickness = dn;
    r.cylinder.RingLayout = StiffeningRingLayout::NoRings;
    EXPECT_TRUE(FillMaterial(r.cylinder, r.general, dn > 0 ? dn : 3 + C2));
    return r;
}

// dn 5, C1 0.3, C2 1.7: de = 5 - 0.3 - 1.7 = 3 by hand, 2.9999998 in float, beside dmin 3.
// Internal, p 0.5 at 100 C, Di 500, formula (5-1): d = 250·(e^(0.5/210) - 1) = 0.596 < 3, so the
// design takes dmin: 3 + 0.3 + 1.7 rounds to 5. The listing says 合格 beside "有效厚度 = 3", and
// the external shell of the same plate passes its check and gets its length hint.
TEST(DesignPassesItsCheck, EffectiveThicknessAHairBelowTheMinimum) {
    designsweep::StagedInstallation inst;
    struct Case {
        const char* name;
        float p, dn, L;
    } cases[] = {
        {"internal design", 0.5f, 0, 0},
        {"internal check", 0.5f, 5, 0},
        // Di 500, L 1000, p -0.1: [p] of de 3 is well above 0.1 (Do/de 168)
        {"external check", -0.1f, 5, 1000},
    };
    for (const Case& k : cases) {
        Drawn r = Q345R(k.p, 100, 500, k.dn, 1.7f);
        r.cylinder.NegativeToleranceGiven = 1;
        r.cylinder.NegativeTolerance = 0.3f;
        r.cylinder.ExternalCalcLength = k.L;
        Outcome o = RunOnce(r.cylinder, r.general);
        ASSERT_FALSE(o.threw) << k.name << ": " << o.message;
        ASSERT_EQ(0, o.rejected) << k.name;
        const GeneralCylinder& c = *o.cyl;
        EXPECT_FLOAT_EQ(5.0f, c.Thickness.NominalThickness) << k.name;
        EXPECT_FLOAT_EQ(3.0f, c.Thickness.EffectiveThickness) << k.name;
        EXPECT_FLOAT_EQ(3.0f, c.Thickness.MinThickness) << k.name;
        if (k.p > 0) {
            EXPECT_TRUE(c.ThicknessPassed()) << k.name;
        } else {
            EXPECT_EQ(1, c.ExternalCheckPassed) << k.name;
            EXPECT_FALSE(c.ReferenceLengthDesign.Failed()) << k.name;
        }
        EXPECT_NE(std::string::npos, o.listing.find(u8"  有效厚度 = 3 mm\n")) << k.name;
        EXPECT_NE(std::string::npos, o.listing.find(u8"$  校核结论 :  合 格 \n")) << k.name;
        EXPECT_EQ(std::string::npos, o.listing.find(u8"不合格")) << k.name;
    }
}

// External pressure with an axial force: Q345R at 175 C, Di 2897, p -1.375, L 2897, C2 2.5,
// C1 0.3 by the plan. The design sizes the shell for the pressure, then raises it along the
// series until the combined-load checks pass; its listed buckling data are those of the plate it
// lists, which its check finds again. A plate thinner than the designed one fails the combined
// loads, so the design stopped at the first plate that holds.
// The pressure alone: the search gives d = 25.62, 25.62 + 0.3 + 2.5 = 28.42 rounds to 30, de 27.2,
// sh = 1.375·2957/(2·27.2) = 74.740. F 1.65e6 passes there. F 3e7 at dn 30: Di' = 2957 - 54.4
// = 2902.6, Ac = π/4·(2957² - 2902.6²) = π/4·54.4·5859.6 = 250358 mm², sa = 3e7/250358 = 119.83,
// too much there: the next plate 32 (de 29.2, sh = 1.375·2961/58.4 = 69.715).
TEST(DesignPassesItsCheck, ExternalPressureWithAxialForce) {
    designsweep::StagedInstallation inst;
    const float forces[] = {-1.65e6f, -3.0e7f};
    const float expected[] = {30, 32};
    int n = 0;
    float pressureOnly = 0;
    for (float F : forces) {
        Drawn r = Q345R(-1.375f, 175, 2897, 0, 2.5f);
        r.cylinder.ExternalCalcLength = 2897;
        r.cylinder.HasExtraLoad = 1;
        r.cylinder.AxialForce = F;
        r.cylinder.LoadCombinationFactor = 1;
        r.cylinder.Ku = 1;
        r.cylinder.UnsupportedLength = 2897;
        Outcome design = RunOnce(r.cylinder, r.general);
        ASSERT_FALSE(design.threw) << F << ": " << design.message;
        const GeneralCylinder& d = *design.cyl;
        const float dn = d.Thickness.NominalThickness;
        EXPECT_FLOAT_EQ(expected[n++], dn) << F;
        EXPECT_NEAR(25.62, d.Thickness.CalculatedThickness, 0.005) << F;
        EXPECT_EQ(1, d.ExtraLoad.CheckPassed[0]) << F;
        EXPECT_EQ(1, d.ExtraLoad.CheckPassed[1]) << F;
        // hoop stress of the listed plate: sh = |pc|·Do/(2·de), Do = 2897 + 2 dn, de = dn - 2.8
        EXPECT_NEAR(1.375 * (2897 + 2.0 * dn) / (2 * (dn - 2.8)), d.ExtraLoad.Sigmah, 1e-3) << F;
        EXPECT_FLOAT_EQ(d.ExtraLoad.Sigmaha, d.ExternalPressure.SigmaHa) << F;

        Drawn typed = r;
        typed.cylinder.NominalThickness = dn;
        ASSERT_TRUE(FillMaterial(typed.cylinder, typed.general, dn));
        Outcome check = RunOnce(typed.cylinder, typed.general);
        ASSERT_FALSE(check.threw) << F << ": " << check.message;
        const GeneralCylinder& c = *check.cyl;
        EXPECT_EQ(1, c.ExternalCheckPassed) << F;
        EXPECT_EQ(1, c.ExtraLoad.CheckPassed[0]) << F;
        EXPECT_EQ(1, c.ExtraLoad.CheckPassed[1]) << F;
        EXPECT_EQ(d.ExternalPressure.SigmaHa, c.ExternalPressure.SigmaHa) << F;
        EXPECT_EQ(d.ExternalPressure.AllowedPc, c.ExternalPressure.AllowedPc) << F;
        EXPECT_EQ(d.ExtraLoad.Sigmah, c.ExtraLoad.Sigmah) << F;
        EXPECT_EQ(std::string::npos, check.listing.find(u8"不合格")) << F;

        if (pressureOnly == 0) {
            pressureOnly = dn;
            continue;
        }
        // the large force needs more than the pressure alone; the plate below it fails
        EXPECT_GT(dn, pressureOnly);
        GeneralThickness series;
        float below = pressureOnly;
        for (float next = below; next < dn; next = series.RoundThickness(next + 0.1f, 1, typed.cylinder.MaterialName, 1))
            below = next;
        typed.cylinder.NominalThickness = below;
        ASSERT_TRUE(FillMaterial(typed.cylinder, typed.general, below));
        Outcome thinner = RunOnce(typed.cylinder, typed.general);
        ASSERT_FALSE(thinner.threw) << thinner.message;
        EXPECT_FLOAT_EQ(30.0f, below);
        EXPECT_NEAR(119.83, thinner.cyl->ExtraLoad.Sigmaa, 0.01);
        EXPECT_EQ(0, thinner.cyl->ExtraLoad.CheckPassed[0]) << below;
    }
}

TEST(CylinderSweep, Internal) { Sweep("cylinder internal", Family::Internal, 4101, 300, 15); }
TEST(CylinderSweep, External) { Sweep("cylinder external", Family::External, 4102, 120, 9); }
TEST(CylinderSweep, ExternalWithRings) { Sweep("cylinder external rings", Family::ExternalRings, 4103, 100, 9); }
TEST(CylinderSweep, ExtraLoads) { Sweep("cylinder extra loads", Family::ExtraLoads, 4104, 150, 9); }
TEST(CylinderSweep, SmallRingsWithExtraLoads) {
    Sweep("cylinder small rings with extra loads", Family::RingsWithExtraLoads, 4105, 120, 9);
}

}  // namespace

namespace {

// Small rings L40x3 outside with an axial force under external pressure: Q345R plate at 100 C,
// p -0.1, C2 1, C1 0.3 by the plan (de = dn - 1.3), F -50000 N, the calculation length the ring
// spacing. Ms = Ls/sqrt(Do·de/2) with Do = Di + 2 dn; the check stops above 15, so the design
// steps along the series 5, 6, 7, ..., 16, 18 until Ms <= 15 as well.
// Di 1000, Ls 800 (the pressure alone needs less than 7):
//   dn 5: Do·de/2 = 1010·3.7/2 = 1868.5, Ms = 800/43.226 = 18.507
//   dn 6: 1012·4.7/2 = 2378.2, Ms = 800/48.767 = 16.405
//   dn 7: 1014·5.7/2 = 2889.9, Ms = 800/53.758 = 14.882 <= 15: designed 7
// Di 500, Ls 1000 (17 is no plate of the series):
//   dn 16: 532·14.7/2 = 3910.2, Ms = 1000/62.532 = 15.992
//   dn 18: 536·16.7/2 = 4475.6, Ms = 1000/66.900 = 14.948 <= 15: designed 18
// The check of the designed plate runs (its Ms is the design's) and passes what the design sized.
TEST(DesignPassesItsCheck, SmallRingsRaiseThePlateForMs) {
    designsweep::StagedInstallation inst;
    struct Case {
        float Di, Ls, dn, ms, below;  // designed dn and its Ms, the plate below it
    } cases[] = {{1000, 800, 7, 14.8816f, 6}, {500, 1000, 18, 14.9477f, 16}};
    for (const Case& k : cases) {
        Drawn r = Q345R(-0.1f, 100, k.Di, 0, 1);
        r.cylinder.Length = 3000;
        SmallRings(r.cylinder, r.general, kAngle40, 2, k.Ls, 5000);
        r.cylinder.ExternalCalcLength = k.Ls;
        AxialForce(r.cylinder, -50000, 3000);
        Outcome design = RunOnce(r.cylinder, r.general);
        ASSERT_FALSE(design.threw) << k.Di << ": " << design.message;
        const GeneralCylinder& d = *design.cyl;
        EXPECT_FLOAT_EQ(k.dn, d.Thickness.NominalThickness) << k.Di;
        EXPECT_NEAR(k.ms, d.ExtraLoad.Ms, 2e-4) << k.Di;
        EXPECT_TRUE(d.ExtraLoad.RaisedForMs) << k.Di;
        EXPECT_LT(d.Thickness.CalculatedThickness + 1.3f, k.below) << k.Di;  // the pressure alone takes less
        const std::string raised = u8"$  为使小加强圈间距 Ls = " + std::to_string(int(k.Ls)) +
                                   u8" mm 时 Ms <= 15，名义厚度增大至 " + std::to_string(int(k.dn)) + " mm (Ms = ";
        EXPECT_NE(std::string::npos, design.listing.find(raised)) << design.listing;
        EXPECT_EQ(1, d.ExtraLoad.CheckPassed[0]) << k.Di;
        EXPECT_EQ(1, d.ExtraLoad.CheckPassed[1]) << k.Di;

        for (float dn : {k.dn, k.below}) {
            Drawn typed = r;
            typed.cylinder.NominalThickness = dn;
            ASSERT_TRUE(FillMaterial(typed.cylinder, typed.general, dn));
            Outcome check = RunOnce(typed.cylinder, typed.general);
            if (dn == k.below) {
                // the plate below stops at the check's limit: the design could not stop there
                EXPECT_TRUE(check.threw) << k.Di;
                EXPECT_NE(std::string::npos, check.message.find(u8"Ms > 15")) << check.message;
                continue;
            }
            ASSERT_FALSE(check.threw) << k.Di << ": " << check.message;
            const GeneralCylinder& c = *check.cyl;
            EXPECT_EQ(1, c.ExternalCheckPassed) << k.Di;
            EXPECT_EQ(1, c.ExtraLoad.CheckPassed[0]) << k.Di;
            EXPECT_EQ(1, c.ExtraLoad.CheckPassed[1]) << k.Di;
            EXPECT_EQ(d.ExtraLoad.Ms, c.ExtraLoad.Ms) << k.Di;
            EXPECT_EQ(d.ExtraLoad.CheckPassed[3], c.ExtraLoad.CheckPassed[3]) << k.Di;
            EXPECT_EQ(d.ExtraLoad.CheckPassed[4], c.ExtraLoad.CheckPassed[4]) << k.Di;
            EXPECT_FALSE(c.ExtraLoad.RaisedForMs);
            EXPECT_EQ(std::string::npos, check.listing.find(u8"名义厚度增大至")) << k.Di;
        }
    }
}

// Where no plate of the grade gives Ms <= 15 the design stops, naming the cylinder and the
// spacing to shorten. Q345R ends at 200 mm in the sample tables: Di 1000, Ls 6000, dn 200:
// Do·de/2 = 1400·198.7/2 = 139090, Ms >= 6000/372.95 = 16.09 > 15 (C1 only adds to it).
TEST(DesignPassesItsCheck, NoPlateReachesMs15) {
    designsweep::StagedInstallation inst;
    Drawn r = Q345R(-0.1f, 100, 1000, 0, 1);
    SmallRings(r.cylinder, r.general, kAngle40, 2, 6000, 5000);
    r.cylinder.ExternalCalcLength = 6000;
    AxialForce(r.cylinder, -50000, 3000);
    Outcome design = RunOnce(r.cylinder, r.general);
    ASSERT_TRUE(design.threw);
    EXPECT_EQ(u8"CASE：采用加强圈来提高许用轴向压缩应力时，小加强圈间距 Ls = 6000 mm 下材料厚度范围内没有 "
              u8"Ms <= 15 的厚度，请减小小加强圈间距 Ls !",
              design.message);
    EXPECT_FLOAT_EQ(200.0f, design.cyl->Thickness.NominalThickness);
}

}  // namespace
