// Seeded design-then-check sweep of the cones over the staged sample tables: every kind, one to
// three segments, internal and external pressure, with and without extra loads and junction
// forces. A design that is accepted leaves one plate of the series per segment with δe ≥ δmin;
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

// Draws a set of head, cylinder and general records, lets the program design the cone, copies the
// chosen plates into the same records and runs them again as a check. Case does this for one draw
// and returns an empty string on success, or else a sentence on the first broken rule. The first
// run is a design because Draw leaves the nominal thicknesses of the cone segments unset. Both
// runs use the same listing files, so Calculate deletes them beforehand; counters at namespace
// level collect the design outcomes for the final log.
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
    // The values must follow the field order of Typed: all four are floats, so a swap would
    // compile without a word and feed wrong strengths to each case.
    return {m.QueryAllowStress(10, temperature, 0), m.QueryAllowStress(10, 20, 0), m.QueryYieldStrength(10, 20),
            m.QueryYieldStrength(10, temperature)};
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
    // Kind 10, the eccentric cone, is left out under external pressure because the input check
    // refuses that pair.
    const int kind = external ? d.Int("kind", 6, 9) : d.Int("kind", 6, 10);
    const int standard = d.Int("standard", 0, 1);
    // KtDaMaterial counts the standards one higher than the head record does: 0 there is 1 here,
    // and 1 is 2.
    const int gradeStandard = standard + 1;
    const float T = d.Uniform("T", 20, 400, 1);
    const float DL = d.Uniform("DL", 200, 3000, 10);
    const float alpha = d.Uniform("alpha", 10, 60, 0.5);
    // DS becomes a multiple of 10 mm: 1230 · 0.47 = 578.1 gives 580. It stays below DL, since the
    // ratio 0.92 leaves at least 16 mm and rounding adds 5 at most.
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
        // The wall formula δ·cos α = p·D/(2[σ] − p) solved for p, with wall standing for δ·cos α.
        // For DL 1000, α 30°, [σ] 189 and a range of 150: wall = 22.5·0.866 = 19.49 and top =
        // 378·19.49/1019.49 = 7.22 MPa.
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
    // The second angle does not exceed alpha. The calculation takes the larger of the two, so the
    // pressure range derived from alpha above holds for kind 10 as well.
    if (kind == 10) h.ConeHalfAngle2 = d.Uniform("alpha2", 5, alpha, 0.5);
    const int segments = external ? 1 : d.Int("segments", 1, 3);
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
    // The last segment gets no length of its own, as it takes what is left. With three segments
    // the two shares come to 0.8 at most, so about a fifth of the cone remains and no segment ends
    // up with zero length.
    for (int s = 0; s + 1 < segments; ++s) {
        h.ConeSegmentAxialLength[s] = std::round(coneLength * d.Uniform("segment share", 0.25, 0.4, 0.01));
        position += h.ConeSegmentAxialLength[s];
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
    // Zero pressure is valid input only together with extra loads, so p == 0 forces them without a
    // draw.
    h.HasExtraLoad = (p == 0 || d.Chance("extra loads", 0.3)) ? 1 : 0;
    if (h.HasExtraLoad) {
        const float area = 3.14159265f * DL * 10;  // a 10 mm wall
        h.AxialForce = d.Uniform("F", -20, 20, 0.5) * area;
        // area·DL/4 is the section modulus of a thin ring, so the drawn number is a bending stress
        // in MPa: 10 at DL 1000 gives 10·31416·250 = 7.85e7 N·mm. The axial force above is a
        // stress times the area in the same way.
        h.BendingMoment = d.Uniform("M", 0, 20, 0.5) * area * DL / 4;
        // Extra loads with neither force nor moment would be rejected as input, so a moment worth
        // 4 MPa steps in.
        if (h.AxialForce == 0 && h.BendingMoment == 0) h.BendingMoment = area * DL;
        h.StressPointAngle = d.Pick<float>("theta", {0, 45, 90});
        h.LoadCombinationFactor = d.Pick<float>("K", {1.0f, 1.2f});
        h.Ku = 1;
        h.UnsupportedLength = d.Uniform("unsupported length", 500, 5000, 100);
        h.Cm = 1;
    }
    if (!external && d.Chance("junction forces", 0.2)) {
        // The force is a multiple, 0 to 5, of the pressure thrust p·π·D²/4. The floor of 0.1 MPa
        // keeps the thrust from vanishing when p is 0.
        h.LargeEndAxialForce = d.Uniform("FL", 0, 5, 0.5) * 3.14159265f * DL * DL / 4 * std::max(p, 0.1f);
        h.SmallEndAxialForce = d.Uniform("FS", 0, 5, 0.5) * 3.14159265f * DS * DS / 4 * std::max(p, 0.1f);
    }
    return r;
}

struct Run {
    bool rejected = false;  // input errors listed
    std::string exception;  // the message of a run that stopped
    KtDaConicalShellCalc calc;
};

// Cases by outcome of the design, for the log of the sweep.
int accepted = 0, designRejected = 0;
std::vector<std::string> reasons;

// The records come by value because the calculation writes results back into the head. The
// caller's copy thus stays as drawn and can serve as the base of the second run.
void Calculate(Records r, Run& run) {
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

std::string Case(designsweep::Draw& d) {
    filecache::Scope scope;  // the data files read once, as a head run reads them
    const Records records = Draw(d);
    const bool external = records.general.DesignPressure < 0;
    Run design;
    Calculate(records, design);
    // A refused design ends the case as passed: the sweep judges only designs that were accepted,
    // and there is no plate to enter here.
    if (design.rejected || !design.exception.empty()) {  // no thickness to enter
        ++designRejected;
        if (reasons.size() < 12 && std::find(reasons.begin(), reasons.end(), design.exception) == reasons.end())
            reasons.push_back(design.rejected ? "input rejected" : design.exception);
        return "";
    }
    ++accepted;
    const KtDaConicalShellSet& ds = design.calc.Set();
    Records entered = records;
    std::ostringstream got;
    for (size_t i = 0; i < ds.Segments.size(); ++i) {
        const KtDaConicalShell& s = ds.Segments[i];
        const float dn = s.Thickness.NominalThickness;
        got << (i ? " " : "") << dn;
        KtDaThickness t = s.Thickness;
        // Rounding a plate that belongs to the series has to return the plate itself. The form
        // !(dn > 0) also catches a NaN, and t is a copy because s is const.
        if (!(dn > 0) || t.RoundThickness(dn, s.Material) != dn) return Why("δn " + got.str() + " is no plate", int(i));
        if (external && s.ExternalThickness.NominalThickness != dn) return Why("two nominal thicknesses", int(i));
        const float dmin = t.GetMinThickness(s.Material);
        if (!KtFunc::Ge(s.Thickness.EffectiveThickness, dmin)) return Why("δe below δmin in the design", int(i));
        if (!s.InternalSizedPassed || (external && !s.ExternalSizedPassed)) return Why("the design fails itself", int(i));
        entered.head.ConeSegmentNominalThickness[i] = dn;
    }
    Run check;
    Calculate(entered, check);
    const std::string designed = " (designed δn " + got.str() + ")";
    // The second input differs from the accepted one in the plates alone, so a rejection now is a
    // contradiction and counts as a failure.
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
    return "";
}

TEST(ConeSweep, DesignsPassTheirOwnCheck) {
    designsweep::StagedInstallation inst;
    platform::RecordingDesktop desktop;
    designsweep::Run("cone", 20261227, 200, Case);
    // Since refused designs pass silently, these counts are what shows how many cases really went
    // through the second run.
    std::cout << "cone sweep: " << accepted << " designs checked, " << designRejected << " rejected by the design\n";
    for (const std::string& r : reasons) std::cout << "  " << r << "\n";
}

}  // namespace
