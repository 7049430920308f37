// Seeded design-then-check sweeps of the three tubesheet kinds over the staged sample tables: a
// design (nominal thickness 0) whose thickness, entered into the same record, passes the check;
// δe ≥ δmin; a nominal thickness where the design stops at its first trial is a plate of the
// series; and an input that the design rejects is rejected alike by the check.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include "designsweep.h"
#include "efextubesheet.h"
#include "fexchantubesheet.h"
#include "filecache.h"
#include "floatfixture.h"
#include "gbktext.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "generalmaterial.h"
#include "resultfile.h"
#include "uexchantubesheet.h"

namespace {

using designsweep::Draw;

enum class Kind { UTube, Floating, Packed };

// The plates of the first group of the installation's thickness series (carbon and low-alloy
// plates, the group the sample plate Q345R rounds in).
std::set<float> PlateSeries() {
    std::ifstream in("../data/thickness.txt");
    std::set<float> plates;
    bool inGroup = false;
    for (float v; in >> v;) {
        if (v < 0) {
            inGroup = std::fabs(v + 0.1f) < 1e-4f;
            continue;
        }
        if (inGroup) plates.insert(v);
    }
    return plates;
}

// The input rules that read the nominal thickness, which a design (δn = 0) never meets.
bool ReadsNominalThickness(const std::string& message) {
    return message.find("管板名义厚度") != std::string::npos || message.find("厚度之差大于管板厚度") != std::string::npos;
}

std::string WithoutNominalThicknessRules(const std::string& errors) {
    std::istringstream in(errors);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (!ReadsNominalThickness(line)) out += line + "\n";
    return out;
}

// The case rule of the design: opposite pressures are governed by case 2, all others by 0 and 1.
template <class Sheet>
bool GoverningCasesPassed(const Sheet& s) {
    auto passes = [&](int i) { return s.ShellSideFailCount[i] <= 0 && s.TubeSideFailCount[i] <= 0; };
    if (s.ShellSideDesignPressure * s.TubeSideDesignPressure < 0) return passes(2);
    return passes(0) && passes(1);
}

void Design(UexchanTubeSheet& s) { s.UTubeSheetDesign(); }
void Check(UexchanTubeSheet& s) { s.UTubeSheetCheck(); }
void Design(FloatingHeadTubeSheet& s) { s.TubeSheetDesign(); }
void Check(FloatingHeadTubeSheet& s) { s.TubeSheetCheck(); }

float Pressure(Draw& draw, const char* name) {
    if (draw.Chance((std::string(name) + " vacuum").c_str(), 0.12)) return -draw.Uniform(name, 0.02, 0.1, 0.01);
    return draw.LogUniform(name, 0.1, 4.0, 0.01);
}

struct Lookup {
    float hot, room, modulus;
};

Lookup LookUp(const TubeSheet& t, float temperature, float thickness) {
    GeneralMaterial m;
    m.Kind = t.MaterialType;
    gbk::CopyField(m.Name, t.MaterialName);
    const int db = t.MaterialStandard + 1;
    const int row = t.ConnectionType == 2 ? 0 : 1;
    return {m.GetAllowableStress(temperature, thickness, row, db), m.GetAllowableStress20(thickness, db),
            m.GetElasticmodulus(temperature, thickness, db)};
}

// The records of one drawn exchanger of the kind; bad names the input rule a case breaks on
// purpose (empty: none).
TubeSheet& DrawExchanger(Kind kind, DataPackage& d, Draw& draw, std::string& bad) {
    TubeSheet& t = kind == Kind::UTube      ? ubendfixture::WorkedExchanger(d)
                   : kind == Kind::Floating ? floatfixture::WorkedFloatingHead(d)
                                            : floatfixture::WorkedPackedHead(d);
    t.ConnectionType = kind == Kind::UTube ? draw.Int("type", 1, 5) : draw.Int("type", 1, 4);
    // the floating heads up to 1200 mm: their plate is scanned radius by radius, which costs time
    const float D = draw.Uniform("D", 400, kind == Kind::UTube ? 1600 : 1200, 10);
    const float ps = Pressure(draw, "ps"), pt = Pressure(draw, "pt");
    const float Ts = draw.Uniform("Ts", 20, 300, 10), Tt = draw.Uniform("Tt", 20, 300, 10);
    const int cylinders = kind == Kind::Packed ? 3 : 2;
    for (int k = 0; k < cylinders; ++k) {
        General& g = *d.General[k];
        g.InnerDiameter = D;
        g.DesignPressure = k == 0 ? ps : pt;
        g.DesignTemperature = k == 0 ? Ts : Tt;
        d.Cylinder[k]->EffectiveThickness = draw.Uniform(k == 0 ? "shell de" : k == 1 ? "channel de" : "floating de", 6, 24, 1);
        d.Cylinder[k]->ElasticModulusT = 1.9e5f;
    }
    // the channel flange: gasket load diameter (type a) and, for the U-tube type e1, its rim
    Flange& f = *d.Flange[0];
    f = Flange();
    gbk::SetField(f.Name, "CF");
    gbk::SetField(f.CylinderName, "SHELL");
    f.CylinderIndex = 0;
    f.Form = 1;
    f.GasketLoadDiameter = D + draw.Uniform("DG - D", 20, 80, 1);
    f.OuterDiameter = D + draw.Uniform("Df - D", 120, 260, 5);
    f.EffectiveThickness = draw.Uniform("flange de", 30, 90, 1);
    f.ElasticModulusDesign = 1.9e5f;
    f.AllowableStressDesign = 140;
    f.BoltAreaRequired = 1e-2f * D * D;
    f.MomentArmLG = 40;
    f.BoltAllowableStressRoom = 200;
    f.OperatingMoment = 25.0f * D * D;
    f.FactorY = draw.Uniform("Y", 1.5, 4, 0.01);
    gbk::SetField(t.ChannelFlangeName, "CF");
    t.ChannelFlangeIndex = 0;
    t.OuterDiameter = D + draw.Uniform("tubesheet Do - D", 60, 200, 5);
    t.FlangeThicknessDifference = draw.Uniform("dn - df", 0, 6, 1);
    t.FloatingOuterDiameter = D - draw.Uniform("D - DF", 10, 40, 2);
    t.Medium = draw.Int("medium", 1, 2);
    t.MaterialStandard = draw.Int("standard", 0, 1);
    const bool plate = draw.Chance("plate", 0.6);
    t.MaterialType = plate ? 1 : 3;
    gbk::SetField(t.MaterialName, plate ? "Q345R" : "16Mn");
    t.NegativeToleranceGiven = draw.Chance("C1 given", 0.25);
    t.NegativeTolerance = t.NegativeToleranceGiven ? draw.Uniform("C1", 0, 0.8, 0.1) : 0.0f;
    t.ShellSideGrooveDepth = draw.Uniform("shell groove", 0, 4, 0.5);
    t.ShellSideCorrosionAllowance = draw.Uniform("shell C2", 0, 3, 0.5);
    t.TubeSidePartitionGrooveDepth = draw.Uniform("partition groove", 0, 6, 0.5);
    t.TubeSideCorrosionAllowance = draw.Uniform("tube C2", 0, 3, 0.5);
    t.StrengthWeakeningFactor = draw.Uniform("mu", 0.3, 0.5, 0.01);
    t.RigidityWeakeningFactor = draw.Uniform("eta", 0.3, 0.5, 0.01);
    t.PoissonRatio = 0.3f;
    // the tubes fill a share of the plate at a pitch of about 1.25 do
    const int size = draw.Int("tube size", 0, 3);
    const float dos[] = {19, 25, 32, 38}, pitches[] = {25, 32, 40, 48};
    t.TubeOuterDiameter = dos[size];
    t.TubePitch = pitches[size];
    t.TubeThickness = draw.Uniform("tube t", 1.5, 3, 0.5);
    t.TubeLayout = draw.Int("layout", 1, 2);
    // a U-tube passes the plate twice; a hole takes 0.866·S² (triangular) or S² (square)
    const float fill = draw.Uniform("fill", 0.3, 0.8);
    const float hole = (t.TubeLayout == 1 ? 0.866f : 1.0f) * t.TubePitch * t.TubePitch * (kind == Kind::UTube ? 2 : 1);
    t.TubeCount = std::max(1, int(fill * 0.785f * D * D / hole));
    t.PassPartitionArea = kind == Kind::UTube ? draw.Uniform("Ad/D", 0, 20, 1) * D : 0.0f;
    t.TubeElasticModulus = 1.9e5f;
    t.UTubeStraightLength = draw.Uniform("L straight", 1000, 6000, 100);
    t.TubeEffectiveLength = draw.Uniform("L effective", 2000, 8000, 100);
    t.TubeBucklingLength = 0.5f * t.TubeEffectiveLength;
    t.TubeJoint = draw.Int("joint", 1, 5);
    t.TubeJointLength = t.TubeJoint <= 2 ? draw.Uniform("l", 10, 50, 1) : draw.Uniform("l", 2, 6, 0.5);
    t.TubeWeldJointFactor = draw.Uniform("phi", 0.6, 1, 0.05);
    t.AllowablePullOutForce = draw.Uniform("[q]", 20, 60, 1);
    // the values the form looks up at the thickness typed; the design looks them up itself
    const Lookup typed = LookUp(t, std::max(Ts, Tt), 20);
    t.AllowableStressDesign = typed.hot;
    t.AllowableStressRoom = typed.room;
    t.ElasticModulusDesign = typed.modulus;

    if (draw.Chance("bad input", 0.1)) {
        switch (draw.Int("bad rule", 0, 4)) {
        case 0: t.StrengthWeakeningFactor = 0, bad = "mu 0"; break;
        case 1: t.ShellSideCorrosionAllowance = -1, bad = "shell C2 -1"; break;
        case 2: d.General[0]->DesignPressure = 0.05f, bad = "ps 0.05"; break;
        case 3: gbk::SetField(t.TubeMaterialName, ""), bad = "no tube material"; break;
        default: t.TubeCount = 0, bad = "no tubes"; break;
        }
    }
    for (int k = 0; k < cylinders; ++k) NoteCylinderResults(*d.Cylinder[k], *d.General[k]);
    NoteFlangeResults(f, *d.General[0], *d.Cylinder[0]);
    return t;
}

template <class Sheet>
std::string DesignThenCheck(Kind kind, Draw& draw, designsweep::ReportAudit& audit) {
    filecache::Scope call;  // the tables read once a case, as in a module run
    std::error_code ec;
    DataPackage d;
    std::string bad;
    TubeSheet& t = DrawExchanger(kind, d, draw, bad);
    const float temperature = std::max(d.General[0]->DesignTemperature, d.General[1]->DesignTemperature);
    // the record with the nominal thickness dn through the input checks; true when they pass
    auto load = [&](Sheet& s, float dn) {
        t.NominalThickness = dn;
        s.GetInputData(&d);
        const bool accepted = s.CheckInputData() == 0;
        std::filesystem::remove("../tem/m0" + std::to_string(s.Module), ec);
        return accepted;
    };

    Sheet design;
    if (!load(design, 0)) {
        if (bad.empty()) return "the design rejects a drawn input:\n" + gbk::ToUtf8(design.ErrorText);
        Sheet check;
        load(check, 40);
        if (check.ErrorCount == 0) return "the check takes an input the design rejects (" + bad + ")";
        if (WithoutNominalThicknessRules(check.ErrorText) != design.ErrorText)
            return "the runs reject it differently:\n" + gbk::ToUtf8(design.ErrorText) + "--\n" + gbk::ToUtf8(check.ErrorText);
        return "";
    }
    if (!bad.empty()) return "the design takes a bad input (" + bad + ")";
    try {
        Design(design);
    } catch (const GeneralException& e) {
        // a plate that would have to be thicker than the material's rows reach: the design says so
        if (e.Message().find("尺寸超限") != std::string::npos) return "";
        return "the design stops: " + gbk::ToUtf8(e.Message());
    }
    const float dn = design.NominalThickness, de = design.EffectiveThickness, dmin = design.daltpMin();
    std::ostringstream got;
    got << "dn " << dn << ", de " << de << ", dmin " << dmin;
    if (!GeneralFunc::Ge(de, dmin)) return "de below dmin: " + got.str();
    if (!GoverningCasesPassed(design)) return "the design ends on a failing thickness: " + got.str();
    // the reports of the run: its data sheet, filled and checked
    auto report = [&](Sheet& s) {
        resultfile::RemoveModuleFiles(s.Module);
        s.GenerateDataSheet();
        return audit.Check(s.Module);
    };
    if (const std::string r = report(design); !r.empty()) return "design report:" + r;
    // the expansion length the design took (it lengthens one that is short for its plate)
    // goes in with the thickness
    t.TubeJointLength = design.TubeJointLength;

    // the designed thickness entered, with the material values at that thickness
    auto check = [&](Sheet& s, float thickness, std::string& why) {
        const Lookup at = LookUp(t, temperature, thickness);
        t.AllowableStressDesign = at.hot;
        t.AllowableStressRoom = at.room;
        t.ElasticModulusDesign = at.modulus;
        if (!load(s, thickness)) {
            why = "the check rejects dn " + std::to_string(thickness) + ":\n" + gbk::ToUtf8(s.ErrorText);
            return false;
        }
        Check(s);
        return GoverningCasesPassed(s);
    };
    Sheet checked;
    std::string why;
    if (!check(checked, dn, why)) return why.empty() ? "the check fails the designed thickness: " + got.str() : why;
    if (!GeneralFunc::Eq(checked.EffectiveThickness, de)) return "the check has another de: " + got.str();
    if (const std::string r = report(checked); !r.empty()) return "check report:" + r;

    // a whole millimetre (forgings round so), a plate of the series, or else reached in 1 mm steps
    // past a thickness that fails
    if (t.MaterialType == 3) {
        if (dn != std::floor(dn)) return "a forging of a broken millimetre: " + got.str();
    } else if (!PlateSeries().count(dn)) {
        Sheet thinner;
        why.clear();
        if (check(thinner, dn - 1, why) && why.empty())
            return "dn is no plate of the series and dn - 1 passes: " + got.str();
    }
    return "";
}

struct TubesheetSweep : ::testing::Test {
    designsweep::StagedInstallation inst;
};

TEST_F(TubesheetSweep, UTubeDesignsPassTheirCheck) {
    designsweep::ReportAudit audit("U-tube tubesheet", 21);  // odd: designs and checks alike
    designsweep::Run("U-tube tubesheet", 5005, 200,
                     [&](Draw& d) { return DesignThenCheck<UexchanTubeSheet>(Kind::UTube, d, audit); });
}

TEST_F(TubesheetSweep, FloatingHeadDesignsPassTheirCheck) {
    designsweep::ReportAudit audit("floating-head tubesheet", 9);
    designsweep::Run("floating-head tubesheet", 7007, 40,
                     [&](Draw& d) { return DesignThenCheck<FexchanTubeSheet>(Kind::Floating, d, audit); });
}

TEST_F(TubesheetSweep, PackedHeadDesignsPassTheirCheck) {
    designsweep::ReportAudit audit("packed floating-head tubesheet", 9);
    designsweep::Run("packed floating-head tubesheet", 8008, 40,
                     [&](Draw& d) { return DesignThenCheck<EfexTubeSheet>(Kind::Packed, d, audit); });
}

}  // namespace
