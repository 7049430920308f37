#pragma once
// The fixtures of the U-tube tests: a small installation and the records of one U-tube
// exchanger with its shell (cylinder 0) and channel (cylinder 1).
//
// Tables: the forging TSF after GB/T 4732.2 with [σ]t = [σ] = 150 MPa at every temperature and
// thickness up to 1000 mm (a one-row grade), E = 1.91e5 MPa; the tube grade TUBE10 is in no table
// (its typed values stand) and has the buckling chart FIXA: E = 1.5e5 at 100 °C, B = 2/3·E·A up to
// A = 0.001. Forgings round up to the next whole millimetre.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include "runresults.h"
#include "datapackage.h"
#include "gbktext.h"
#include "materialtext.h"
#include "../../../corelib/tests/installationfixture.h"
#include "testsupport.h"

namespace ubendfixture {

using installationfixture::Table;

struct Installation : installationfixture::Installation {
    Installation() {
        const std::string names = "TSF 7\n";
        const std::string rows =
            u8"3 0 TSF NB/T47008 正火 1 -20 400 0 1000 1 490 300 1 1 150 150 150 150 150 150 150 150\n";
        WriteTables(names, rows, "1 20 191 500 191\n", "1 20 12 500 12\n");
        inst.Write("data/thickness.txt",
                   "-0.1\n3\n4\n5\n6\n8\n10\n12\n14\n16\n18\n20\n-0.2\n2\n3\n4\n-0.3\n1\n1.5\n2\n2.5\n3\n3.5\n4\n"
                   "-0.4\n1\n2\n3\n-1\n");
        inst.Write("data/C1A.txt", "");
        inst.Write("data/MatA_B_2.txt", "TUBE10 FIXA x -100 500 2 2\n");
        inst.Write("data/FIXA", "3 2 0.01 0.00001 0\n0.00001 0.001 0.01\n100 150000 1 100 120\n300 120000 0.8 80 96\n");
        inst.Write("data/organisation.txt", gbk::FromUtf8(u8"测试设计院\nTest Design Institute\n"));
    }
    std::string Read(const std::string& rel) const { return inst.Read(rel); }
    std::string Utf8(const std::string& rel) const { return gbk::ToUtf8(inst.Read(rel)); }
};

// The worked exchanger: type b, check of δn = 50 (see the plate test for the arithmetic).
// Shell: ps 1.0, 100 °C, Di 800, δs 10; channel: pt 1.6, 100 °C, δh 12; Es = Eh = Ep = 1.91e5,
// ν 0.3. Tubesheet: forging TSF, C1 0, shell groove/corrosion 0/2, tube side 4/2, μ = η = 0.4,
// [σ]t = [σ] = 150; 200 U-tubes at a triangular pitch 32, Ad 12000, do 25, δt 2.5 of TUBE10
// ([σ]t 130, [σ] 137, ReL 205, ReLt 180, Et 1.5e5), welded, l 3.5, straight length 3000.
inline TubeSheet& WorkedExchanger(DataPackage& d) {
    for (int k = 0; k < 2; ++k) {
        General& g = *d.General[k];
        g = General();
        g.DesignPressure = k == 0 ? 1.0f : 1.6f;
        g.DesignTemperature = 100;
        g.InnerDiameter = 800;
        Cylinder& c = *d.Cylinder[k];
        c = Cylinder();
        gbk::SetField(c.Name, k == 0 ? "SHELL" : "CHANNEL");
        c.EffectiveThickness = k == 0 ? 10.0f : 12.0f;
        c.NominalThickness = k == 0 ? 12.0f : 14.0f;
        c.ElasticModulusT = 1.91e5f;
        c.PoissonRatio = 0.3f;
        c.TestKind = 1;
        c.MaterialType = 1;
        gbk::SetField(c.MaterialName, "SHELLPLATE");
        c.AllowableStressT = 150;
        c.AllowableStress20 = 165;
        NoteCylinderResults(c, g);  // as a cylinder run of this input leaves it
    }
    TubeSheet& t = *d.TubeSheet[0];
    t = TubeSheet();
    gbk::SetField(t.ShellCylinderName, "SHELL");
    t.ShellCylinderIndex = 0;
    gbk::SetField(t.ChannelCylinderName, "CHANNEL");
    t.ChannelCylinderIndex = 1;
    t.ChannelFlangeIndex = -1;
    t.ShellFlangeIndex = -1;
    t.ConnectionType = 2;
    t.Medium = 1;
    t.PassPartitionArea = 12000;
    t.ShellSideGrooveDepth = 0;
    t.ShellSideCorrosionAllowance = 2;
    t.TubeSidePartitionGrooveDepth = 4;
    t.TubeSideCorrosionAllowance = 2;
    t.NominalThickness = 50;
    t.MaterialType = 3;
    t.NegativeToleranceGiven = 0;
    t.NegativeTolerance = 0;
    gbk::SetField(t.MaterialName, "TSF");
    t.AllowableStressDesign = 150;
    t.AllowableStressRoom = 150;
    t.ElasticModulusDesign = 1.91e5f;
    t.PoissonRatio = 0.3f;
    t.StrengthWeakeningFactor = 0.4f;
    t.RigidityWeakeningFactor = 0.4f;
    t.TubeCount = 200;
    t.TubePitch = 32;
    t.TubeLayout = 1;
    t.TubeOuterDiameter = 25;
    t.TubeThickness = 2.5f;
    gbk::SetField(t.TubeMaterialName, "TUBE10");
    t.TubeAllowableStressDesign = 130;
    t.TubeAllowableStressRoom = 137;
    t.TubeYieldStrengthRoom = 205;
    t.TubeYieldStrengthDesign = 180;
    t.TubeElasticModulus = 1.5e5f;
    t.TubeJoint = 3;
    t.TubeJointLength = 3.5f;
    t.TubeWeldJointFactor = 1;
    t.AllowablePullOutForce = 40;
    t.UTubeStraightLength = 3000;
    t.MaterialStandard = 0;
    return t;
}

// A test on the installation with worked records: the U-tube exchanger unless WorkedRecords
// names others; ts is their tubesheet.
struct ExchangerTest : ::testing::Test {
    Installation fx;
    DataPackage data;
    TubeSheet* ts = nullptr;
    void SetUp() override { ts = &WorkedRecords(data); }
    virtual TubeSheet& WorkedRecords(DataPackage& d) { return WorkedExchanger(d); }
};

// The same with the records read into the calculation object s.
template <class Sheet, class Base = ExchangerTest>
struct LoadedTest : Base {
    Sheet s;
    void SetUp() override {
        Base::SetUp();
        s.GetInputData(&this->data);
    }
};

// The channel flange of a type e1 tubesheet (flange 0, "CF", form 1): rim Df 960, δf 40,
// E 1.91e5, [σ]f 140; flange results Am 5000, LG 40, [σ]b 200 (Mm = 4e7), Mp 2e7, Y 2.0.
inline void ChannelFlange(DataPackage& d, TubeSheet& t) {
    Flange& f = *d.Flange[0];
    f = Flange();
    gbk::SetField(f.Name, "CF");
    f.Form = 1;
    f.OuterDiameter = 960;
    f.EffectiveThickness = 40;
    f.ElasticModulusDesign = 1.91e5f;
    f.AllowableStressDesign = 140;
    f.BoltAreaRequired = 5000;
    f.MomentArmLG = 40;
    f.BoltAllowableStressRoom = 200;
    f.OperatingMoment = 2e7f;
    f.FactorY = 2.0f;
    NoteFlangeResults(f, *d.General[0], *d.Cylinder[0]);  // as a flange run of this input leaves it
    gbk::SetField(t.ChannelFlangeName, "CF");
    t.ChannelFlangeIndex = 0;
    t.ConnectionType = 5;
    t.FlangeThicknessDifference = 10;
}

// The field numbers of the lines of a data sheet.
inline std::set<int> SheetFields(const std::string& sheet) {
    std::set<int> fields;
    std::istringstream in(sheet);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) fields.insert(std::stoi(line));
    return fields;
}

// The staged templates of a tubesheet sheet in its three styles (dotDir/<prefix><name>): each mark
// is a written field (191, the reference thickness, only in check mode), and the Chinese and
// English ones show the checks of its cases, the parts it names and its verdict.
inline void ExpectTemplatesCarry(const std::string& dotDir, const std::string& name, const std::set<int>& written) {
    for (const std::string prefix : {"", "x", "s"}) {
        const std::string templ = testsupport::ReadFile(dotDir + "/" + prefix + name);
        ASSERT_FALSE(templ.empty()) << prefix;
        const std::set<int> marks = installationfixture::Placeholders(templ);
        for (int mark : marks) EXPECT_TRUE(written.count(mark) || mark == 191) << prefix << " " << mark;
        if (prefix == "s") continue;
        for (int f : written) {
            if ((f >= 301 && f <= 400) || (f >= 451 && f <= 469) || f == 9 || (f >= 190 && f <= 195)) {
                EXPECT_TRUE(marks.count(f)) << prefix << " lacks " << f;
            }
        }
    }
}

// Compares an installation file with the golden UTF-8 file of a tubesheet library's tests
// (tubesheet/<library>/tests/golden/<golden>); TARN_WRITE_GOLDEN=1 writes it afresh.
inline void ExpectGolden(const Installation& fx, const std::string& rel, const std::string& golden,
                         const std::string& library = "ubendcalc") {
    const std::string path = std::string(TARN_SOURCE_DIR) + "/tubesheet/" + library + "/tests/golden/" + golden;
    const std::string got = fx.Read(rel);
    if (std::getenv("TARN_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << gbk::ToUtf8(got);
    EXPECT_EQ(gbk::ToUtf8(got), testsupport::ReadFile(path)) << rel;
}

}  // namespace ubendfixture
