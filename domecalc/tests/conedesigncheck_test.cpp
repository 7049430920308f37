// A cone designed, then checked at the nominal thicknesses the design gave, over the staged
// sample tables: a table of cases that went wrong, and a seeded sweep over every kind, one to
// three segments (under external pressure between rings), internal and external pressure, with
// and without extra loads and junction forces. A design that is accepted leaves one plate of the series per segment with δe ≥ δmin;
// entering those plates and running again passes every check the design sized, and rejects
// nothing the design accepted.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>
#include "datapackage.h"
#include "designsweep.h"
#include "filecache.h"
#include "gbktext.h"
#include "generalexception.h"
#include "ktdaconicalshellcalc.h"
#include "ktfunc.h"
#include "recordingdesktop.h"

namespace {

struct Records {
    Head head;
    Cylinder cylinder;
    General general;
};

// Typed values of a grade as the form fills them: the table values at 10 mm.
struct Typed {
    float allowable, allowable20, yield20, yield;
};

Typed TableValues(const std::string& grade, int standard, float temperature) {
    KtDaMaterial m;
    m.Name = grade;
    m.Kind = 1;
    m.Standard = standard;
    return {m.QueryAllowStress(10, temperature, 0), m.QueryAllowStress(10, 20, 0), m.QueryYieldStrength(10, 20),
            m.QueryYieldStrength(10, temperature)};
}

// A cone of one segment on the sample tables (record standard 0: GB/T 4732.2, 1: GB/T 150.2):
// plate of the grade for the cone and both cylinders (designed, δn 0), C1 0.3 entered and C2 1
// everywhere, hydrostatic test, both junctions support lines.
Records Plain(int kind, float p, float T, float DL, float DS, float alpha, const char* grade, int standard = 0) {
    Records r;
    Head& h = r.head;
    Cylinder& c = r.cylinder;
    r.general.DesignPressure = p;
    r.general.DesignTemperature = T;
    r.general.InnerDiameter = DL;
    const Typed t = TableValues(grade, standard + 1, T);
    gbk::SetField(c.Name, "C1");
    c.MaterialType = 1;
    gbk::SetField(c.MaterialName, grade);
    c.AllowableStressT = t.allowable;
    c.AllowableStress20 = t.allowable20;
    c.YieldStrength20 = t.yield20;
    c.YieldStrengthT = t.yield;
    c.CorrosionAllowance = 1;
    c.NegativeToleranceGiven = 1;
    c.NegativeTolerance = 0.3f;
    gbk::SetField(h.Name, "锥1");
    h.Kind = kind;
    gbk::SetField(h.CylinderName, "C1");
    h.TestKind = 1;
    h.CorrosionAllowance = 1;
    h.MaterialStandard = standard;
    h.ConeHalfAngle = alpha;
    h.ConeSegmentCount = 1;
    for (int s = 0; s < 4; ++s) {
        h.ConeSegmentNegativeToleranceGiven[s] = 1;
        h.ConeSegmentNegativeTolerance[s] = 0.3f;
        h.ConeSegmentMaterialType[s] = 1;
        gbk::SetField(h.ConeSegmentMaterialName[s], grade);
        h.ConeSegmentAllowableStressT[s] = t.allowable;
        h.ConeSegmentAllowableStress20[s] = t.allowable20;
        h.ConeSegmentYieldStrength20[s] = t.yield20;
        h.ConeSegmentYieldStrengthT[s] = t.yield;
        h.ConeSegmentPoissonRatio[s] = 0.3f;
    }
    gbk::SetField(h.SmallEndCylinderMaterialName, grade);
    h.SmallEndCylinderInnerDiameter = DS;
    h.SmallEndCylinderCorrosionAllowance = 1;
    h.SmallEndCylinderNegativeToleranceGiven = 1;
    h.SmallEndCylinderNegativeTolerance = 0.3f;
    h.SmallEndCylinderMaterialType = 1;
    h.SmallEndCylinderAllowableStressT = t.allowable;
    h.LargeEndCylinderCalcLength = 1000;
    h.SmallEndCylinderCalcLength = 1000;
    h.LargeEndSupportLine = 1;
    h.SmallEndSupportLine = 1;
    return r;
}

const char* Grade(designsweep::Draw& d, const char* name) {
    return d.Pick<const char*>(name, {"Q245R", "Q345R", "S30408"});
}

// The inputs of one case.
Records Draw(designsweep::Draw& d) {
    Records r;
    Head& h = r.head;
    Cylinder& c = r.cylinder;
    General& g = r.general;
    const bool external = d.Chance("external", 0.12);
    const int kind = external ? d.Int("kind", 6, 9) : d.Int("kind", 6, 10);
    const int standard = d.Int("standard", 0, 1);
    const int gradeStandard = standard + 1;
    const float T = d.Uniform("T", 20, 400, 1);
    const float DL = d.Uniform("DL", 200, 3000, 10);
    const float alpha = d.Uniform("alpha", 10, 60, 0.5);
    const float DS = std::round(DL * d.Uniform("DS/DL", 0.3, 0.92, 0.01) / 10) * 10;
    const char* coneGrade = Grade(d, "cone grade");
    const Typed cone = TableValues(coneGrade, gradeStandard, T);
    // internal: up to a wall of some 15 % of the grade's range (80 mm for S30408, 150 to 200
    // for the plain steels); the junctions need more
    float p;
    if (external) {
        p = -d.LogUniform("-p", 0.02, 1.0, 0.01);
    } else if (d.Chance("p = 0 with extra loads", 0.05)) {
        p = 0;
    } else {
        const float range = std::string(coneGrade) == "S30408" ? 80 : 150;
        const float wall = 0.15f * range * std::cos(alpha * 3.14159265f / 180);
        const float top = 2 * cone.allowable * wall / (DL + wall);
        p = d.LogUniform("p", 0.1, std::max(0.2f, top), 0.01);
    }
    g.DesignPressure = p;
    g.DesignTemperature = T;
    g.InnerDiameter = DL;

    gbk::SetField(c.Name, "C1");
    c.MaterialType = 1;
    const char* cylinderGrade = Grade(d, "cylinder grade");
    gbk::SetField(c.MaterialName, cylinderGrade);
    const Typed cyl = TableValues(cylinderGrade, gradeStandard, T);
    c.AllowableStressT = cyl.allowable;
    c.AllowableStress20 = cyl.allowable20;
    c.YieldStrength20 = cyl.yield20;
    c.YieldStrengthT = cyl.yield;
    c.CorrosionAllowance = d.Uniform("cylinder C2", 0, 3, 0.5);
    c.NegativeToleranceGiven = d.Chance("cylinder C1 given", 0.5) ? 1 : 0;
    c.NegativeTolerance = c.NegativeToleranceGiven ? d.Uniform("cylinder C1", 0, 0.5, 0.1) : 0;
    c.NominalThickness = d.Chance("cylinder designed", 0.5) ? 0 : d.Pick<float>("cylinder dn", {6, 8, 10, 14, 20});

    gbk::SetField(h.Name, "锥1");
    h.Kind = kind;
    h.CylinderIndex = 0;
    gbk::SetField(h.CylinderName, "C1");
    h.TestKind = d.Int("test kind", 1, 2);
    h.CorrosionAllowance = d.Uniform("C2", 0, 3, 0.1);
    h.MaterialStandard = standard;
    h.ConeHalfAngle = alpha;
    if (kind == 10) h.ConeHalfAngle2 = d.Uniform("alpha2", 5, alpha, 0.5);
    // under external pressure the segments lie between rings
    const bool rings = external && d.Chance("rings", 0.4);
    const int segments = external ? (rings ? d.Int("rings+1", 2, 3) : 1) : d.Int("segments", 1, 3);
    h.ConeSegmentCount = segments;
    const bool c1Given = d.Chance("C1 given", 0.5);
    const float c1 = c1Given ? d.Uniform("C1", 0, 0.5, 0.1) : 0;
    for (int s = 0; s < 4; ++s) {
        h.ConeSegmentNegativeToleranceGiven[s] = c1Given ? 1 : 0;
        h.ConeSegmentNegativeTolerance[s] = c1;
        h.ConeSegmentMaterialType[s] = 1;
        gbk::SetField(h.ConeSegmentMaterialName[s], coneGrade);
        h.ConeSegmentAllowableStressT[s] = cone.allowable;
        h.ConeSegmentAllowableStress20[s] = cone.allowable20;
        h.ConeSegmentYieldStrength20[s] = cone.yield20;
        h.ConeSegmentYieldStrengthT[s] = cone.yield;
        h.ConeSegmentPoissonRatio[s] = 0.3f;
    }
    const float tanA = std::tan(alpha * 3.14159265f / 180);
    const float coneLength = (DL - DS) * 0.5f / tanA;
    if (kind == 7 || kind == 9) {
        h.ConeLargeEndKnuckleRadius = std::round(DL * d.Uniform("rL/DL", 0.1, 0.15, 0.01));
        h.ConeLargeEndStraightHeight = d.Uniform("hL", 0, 40, 5);
    }
    if (kind == 8 || kind == 9) {
        h.ConeSmallEndKnuckleRadius = std::round(DS * d.Uniform("rS/DS", 0.05, 0.15, 0.01));
        h.ConeSmallEndKnuckleHeight = d.Uniform("hS", 0, 40, 5);
    }
    // segment ends spread over the middle of the cone
    float position = 0;
    for (int s = 0; s + 1 < segments; ++s) {
        h.ConeSegmentAxialLength[s] = std::round(coneLength * d.Uniform("segment share", 0.25, 0.4, 0.01));
        position += h.ConeSegmentAxialLength[s];
    }

    if (rings) {
        // flat bars -85x12 (As 1020, Is 614125, e 42.5) at even spacing along the cone
        h.ConeHasRings = 1;
        h.ConeRingCount = segments - 1;
        h.RingPosition = d.Int("ring position", 1, 2);
        for (int k = 0; k + 1 < segments; ++k) {
            h.ConeRingMaterialType[k] = 1;
            gbk::SetField(h.ConeRingMaterialName[k], "Q345R");
            h.ConeRingYieldStrengthT[k] = 300;
            gbk::SetField(h.ConeRingSectionType[k], "扁钢");
            gbk::SetField(h.ConeRingSectionSize[k], "-85x12");
            h.ConeRingArea[k] = 1020;
            h.ConeRingInertia[k] = 614125;
            h.ConeRingC[k] = 42.5f;
            h.ConeRingD[k] = 42.5f;
            h.ConeRingAxialPosition[k] = std::round(coneLength * (k + 1) / segments);
        }
    }
    gbk::SetField(h.SmallEndCylinderMaterialName, cylinderGrade);
    h.SmallEndCylinderInnerDiameter = DS;
    h.SmallEndCylinderCorrosionAllowance = c.CorrosionAllowance;
    h.SmallEndCylinderNegativeToleranceGiven = c.NegativeToleranceGiven;
    h.SmallEndCylinderNegativeTolerance = c.NegativeTolerance;
    h.SmallEndCylinderMaterialType = 1;
    h.SmallEndCylinderAllowableStressT = cyl.allowable;
    h.SmallEndCylinderNominalThickness = c.NominalThickness;

    if (external) {
        h.LargeEndCylinderCalcLength = d.Uniform("L1", 300, 3000, 10);
        h.SmallEndCylinderCalcLength = d.Uniform("L2", 300, 3000, 10);
        h.LargeEndSupportLine = d.Chance("large end support line", 0.6) ? 1 : 0;
        h.SmallEndSupportLine = d.Chance("small end support line", 0.6) ? 1 : 0;
    }
    h.HasExtraLoad = (p == 0 || d.Chance("extra loads", 0.3)) ? 1 : 0;
    if (h.HasExtraLoad) {
        const float area = 3.14159265f * DL * 10;  // a 10 mm wall
        h.AxialForce = d.Uniform("F", -20, 20, 0.5) * area;
        h.BendingMoment = d.Uniform("M", 0, 20, 0.5) * area * DL / 4;
        if (h.AxialForce == 0 && h.BendingMoment == 0) h.BendingMoment = area * DL;
        h.StressPointAngle = d.Pick<float>("theta", {0, 45, 90});
        h.LoadCombinationFactor = d.Pick<float>("K", {1.0f, 1.2f});
        h.Ku = 1;
        h.UnsupportedLength = d.Uniform("unsupported length", 500, 5000, 100);
        h.Cm = 1;
    }
    if (!external && d.Chance("junction forces", 0.2)) {
        h.LargeEndAxialForce = d.Uniform("FL", 0, 5, 0.5) * 3.14159265f * DL * DL / 4 * std::max(p, 0.1f);
        h.SmallEndAxialForce = d.Uniform("FS", 0, 5, 0.5) * 3.14159265f * DS * DS / 4 * std::max(p, 0.1f);
    }
    return r;
}

struct Runs {
    bool rejected = false;  // input errors listed
    std::string exception;  // the message of a run that stopped
    KtDaConicalShellCalc calc;
};

// Cases by outcome of the design, for the log of the sweep.
int accepted = 0, designRejected = 0;
std::vector<std::string> reasons;

void Calculate(Records r, Runs& run) {
    for (const char* f : {"../tem/m02", "../tem/kq5.m02", "../tem/kq5.x02"}) std::filesystem::remove(f);
    try {
        run.calc.Calculate(&r.head, &r.cylinder, &r.general);
        run.rejected = run.calc.InputRejected;
    } catch (const GeneralException& e) {
        run.exception = gbk::ToUtf8(e.what());
    }
}

std::string Why(const std::string& what, int segment) {
    return "segment " + std::to_string(segment + 1) + ": " + what;
}

// Design, enter the designed nominal thicknesses, check: "" when the check passes what the
// design sized, else what failed. The two runs stay in design and check for the caller. The
// audit (when given) fills and checks the reports of sampled runs.
std::string DesignThenCheck(const Records& records, Runs& design, Runs& check,
                            designsweep::ReportAudit* audit = nullptr) {
    const bool external = records.general.DesignPressure < 0;
    Calculate(records, design);
    if (design.rejected || !design.exception.empty()) {  // no thickness to enter
        ++designRejected;
        if (reasons.size() < 12 && std::find(reasons.begin(), reasons.end(), design.exception) == reasons.end())
            reasons.push_back(design.rejected ? "input rejected" : design.exception);
        return "";
    }
    ++accepted;
    if (audit)
        if (const std::string report = audit->Check(2); !report.empty()) return "design report:" + report;
    const KtDaConicalShellSet& ds = design.calc.Set();
    Records entered = records;
    std::ostringstream got;
    for (size_t i = 0; i < ds.Segments.size(); ++i) {
        const KtDaConicalShell& s = ds.Segments[i];
        const float dn = s.Thickness.NominalThickness;
        got << (i ? " " : "") << dn;
        KtDaThickness t = s.Thickness;
        if (!(dn > 0) || t.RoundThickness(dn, s.Material) != dn) return Why("δn " + got.str() + " is no plate", int(i));
        if (external && s.ExternalThickness.NominalThickness != dn) return Why("two nominal thicknesses", int(i));
        const float dmin = t.GetMinThickness(s.Material);
        if (!KtFunc::Ge(s.Thickness.EffectiveThickness, dmin)) return Why("δe below δmin in the design", int(i));
        if (!s.InternalSizedPassed || (external && !s.ExternalSizedPassed)) return Why("the design fails itself", int(i));
        entered.head.ConeSegmentNominalThickness[i] = dn;
    }
    Calculate(entered, check);
    const std::string designed = " (designed δn " + got.str() + ")";
    if (check.rejected) return "the check rejects the input" + designed;
    if (!check.exception.empty()) return "the check stops: " + check.exception + designed;
    const KtDaConicalShellSet& cs = check.calc.Set();
    for (size_t i = 0; i < cs.Segments.size(); ++i) {
        const KtDaConicalShell& s = cs.Segments[i];
        KtDaThickness t = s.Thickness;
        if (!KtFunc::Ge(s.Thickness.EffectiveThickness, t.GetMinThickness(s.Material)))
            return Why("δe below δmin", int(i)) + designed;
        if (!s.InternalSizedPassed) return Why("internal check fails", int(i)) + designed;
        if (external && !s.ExternalSizedPassed) return Why("external check fails", int(i)) + designed;
    }
    if (audit)
        if (const std::string report = audit->Check(2); !report.empty()) return "check report:" + report + designed;
    return "";
}

// δn 5 with C1 0.3 and C2 1.7 leaves δe = 5 − 0.3 − 1.7, 2.9999998 in floats, against δmin 3:
// the wall (δ = 1000/(420 − 1)/cos 30° = 2.756 at [σ]t 210, under δmin) passes within the
// tolerance of the thickness comparisons.
TEST(ConeDesignThenCheck, EffectiveThicknessAtTheMinimum) {
    designsweep::StagedInstallation inst;
    platform::RecordingDesktop desktop;
    {
        filecache::Scope scope;
        Records r = Plain(6, 1.0f, 100, 1000, 600, 30, "Q345R");
        r.head.ConeSegmentNominalThickness[0] = 5;
        r.head.CorrosionAllowance = 1.7f;
        Runs check;
        Calculate(r, check);
        ASSERT_TRUE(check.exception.empty()) << check.exception;
        KtDaConicalShell& s = check.calc.Set().Segments[0];
        EXPECT_LT(s.Thickness.EffectiveThickness, 3.0f);
        EXPECT_NEAR(s.Thickness.EffectiveThickness, 3.0f, 1e-6);
        EXPECT_TRUE(s.WallPassed());
        EXPECT_TRUE(s.InternalSizedPassed);
    }
}

// Cases that went wrong, each designed and then checked at its design (sample tables of
// GB/T 4732.2 unless stated: Q345R [σ]t 210 at 100 °C and 167 / 157 at 250 °C in the 3-16 /
// 16-36 mm rows, S30408 147 at 20 and 100 °C; C1 0.3, C2 1).
TEST(ConeDesignThenCheck, Cases) {
    designsweep::StagedInstallation inst;
    platform::RecordingDesktop desktop;
    struct Case {
        const char* name;
        Records records;
        float nominal, knuckle;  // δn and the large-end knuckle's outer radius by hand (0: none)
        float wall = 0;          // the wall formula by hand: the governing δ is never less
    };
    std::vector<Case> cases;
    {
        // The cylinder of 8 mm with C2 0 has δe 7.7; the cone beside it, at a junction that is no
        // support line, needs little of its own (δ 3 at −0.1 MPa): it takes 7.7 + 0.3 + 1 = 9.0,
        // the plate 9 with δe 7.7, where it took the cylinder's 8 (δe 6.7) before.
        Records r = Plain(6, -0.1f, 100, 1000, 600, 30, "Q345R");
        r.cylinder.NominalThickness = 8;
        r.cylinder.CorrosionAllowance = 0;
        r.head.LargeEndSupportLine = 0;
        cases.push_back({"external beside a thicker cylinder", r, 9, 0});
    }
    {
        // Knuckle r 100: the outer radius follows the designed δn, R = 100 + 8 = 108 (the design
        // built its lengths with R = 100 before). Large end: pc/[σ]t = 1.6/210 = 0.007619 below the
        // sample limit 0.125 at 30°; Q on the 30° curve between 0.007 (1.618) and 0.01 (1.555) is
        // 1.6050, δL = 1.6050·1.6·1000/(420 − 1.6) = 6.138, + 1.3 = 7.44 -> 8.
        Records r = Plain(7, 1.6f, 100, 1000, 500, 30, "Q345R");
        r.head.ConeLargeEndKnuckleRadius = 100;
        r.head.ConeLargeEndStraightHeight = 20;
        cases.push_back({"knuckle at the large end", r, 8, 108});
    }
    {
        // Under external pressure with knuckles at both ends: R = 160 + 9 = 169.
        Records r = Plain(9, -0.3f, 100, 1600, 800, 45, "Q345R");
        r.head.ConeLargeEndKnuckleRadius = 160;
        r.head.ConeSmallEndKnuckleRadius = 80;
        r.head.LargeEndSupportLine = 0;
        cases.push_back({"external, knuckles at both ends", r, 9, 169});
    }
    {
        // Small-end junction at 250 °C: with 167 of the 3-16 mm row it needs
        // 18.769·(314 − 1.8)/(334 − 1.8) = 17.64 -> δn 20, in the 16-36 mm row, where [σ]t 157
        // makes it 18.769 > δe 18.7. At [σ]t 157: 18.769 + 1.3 = 20.07 -> 22, δe 20.7.
        Records r = Plain(8, 1.8f, 250, 1730, 1570, 45, "Q345R");
        r.head.ConeSmallEndKnuckleRadius = 150;
        cases.push_back({"small-end junction across the 16 mm row", r, 22, 0});
    }
    {
        // Knuckles at both ends, 60°, GB/T 150.2 (S30408 [σ]t 137 at 20 °C): the governing δ is not
        // below the wall formula 0.9·1460/(274 − 0.9)/cos 60° = 9.6228, whatever the junctions need.
        Records r = Plain(9, 0.9f, 20, 1460, 730, 60, "S30408", 1);
        r.head.ConeLargeEndKnuckleRadius = 150;
        r.head.ConeSmallEndKnuckleRadius = 80;
        cases.push_back({"knuckles at both ends, 60°", r, 0, 0, 9.6228f});
    }
    {
        // Slant 406/2/sin 30.2° = 403.6. The unloaded wall is long (5√(1700·δn) ≤ 403.6 up to
        // δn 3.83); the bending moment raises δn to where the cone is short (case 2), and the
        // junctions are then worked out at that class.
        Records r = Plain(6, 0.5f, 100, 1700, 1294, 30.2f, "S30408");
        r.head.HasExtraLoad = 1;
        r.head.BendingMoment = 4e8f;
        r.head.LoadCombinationFactor = 1;
        r.head.Ku = 1;
        r.head.UnsupportedLength = 2000;
        r.head.Cm = 1;
        cases.push_back({"long at the wall, short at the loaded thickness", r, 0, 0});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filecache::Scope scope;
        Runs design, check;
        const std::string why = DesignThenCheck(c.records, design, check);
        ASSERT_TRUE(design.exception.empty() && !design.rejected) << design.exception;
        EXPECT_EQ(why, "");
        const KtDaConicalShell& d = design.calc.Set().Segments.front();
        const KtDaConicalShell& k = check.calc.Set().Segments.front();
        if (c.nominal > 0) {
            EXPECT_FLOAT_EQ(d.Thickness.NominalThickness, c.nominal);
        }
        EXPECT_GE(d.Thickness.CalculatedThickness, c.wall * 0.9999f);
        if (c.knuckle > 0) {
            EXPECT_FLOAT_EQ(d.LargeEndKnuckleOuterRadius, c.knuckle);
            EXPECT_FLOAT_EQ(k.LargeEndKnuckleOuterRadius, c.knuckle);
        }
        // the design is its check at the thickness it gives: the same geometry and thicknesses
        EXPECT_FLOAT_EQ(d.AxialLength, k.AxialLength);
        EXPECT_FLOAT_EQ(d.Thickness.CalculatedThickness, k.Thickness.CalculatedThickness);
        EXPECT_EQ(d.ShortConeCase, k.ShortConeCase);
    }
}

std::string Case(designsweep::Draw& d, designsweep::ReportAudit& audit) {
    filecache::Scope scope;  // the data files read once, as a head run reads them
    const Records records = Draw(d);
    Runs design, check;
    return DesignThenCheck(records, design, check, &audit);
}

TEST(ConeSweep, DesignsPassTheirOwnCheck) {
    designsweep::StagedInstallation inst;
    platform::RecordingDesktop desktop;
    accepted = designRejected = 0;
    designsweep::ReportAudit audit("cone", 11);
    designsweep::Run("cone", 20261227, 200, [&](designsweep::Draw& d) { return Case(d, audit); });
    std::cout << "cone sweep: " << accepted << " designs checked, " << designRejected << " rejected by the design\n";
    for (const std::string& r : reasons) std::cout << "  " << r << "\n";
}

}  // namespace
