#pragma once
// The fixtures of the head tests: a small installation, the heads on cylinder 0 of one vessel,
// and the checks of the result files against golden files and of the sample report templates.
//
// The installation: material tables that do not hold the test grade "TS1" (so its typed values
// stand), a plate chart index naming chart "CH1" for it, the chart, and the organisation names.
// Chart CH1 at every temperature up to 500 °C: E = 2e5 MPa; B = 2/3·E·A from A = 1e-5 to 1e-3
// (so EttA = E and η = 1 there), then up to 200 MPa at A = 0.1.
//
// Every head: Di = 2000, C1 = 0.3 entered, C2 = 1, plate TS1 with [σ]t = 150, [σ] = 170,
// ReL = 300, ReLt = 250, hydrostatic test. TS1 is not in the tables: δmin = 3 and nominal
// thicknesses round up to the next whole millimetre.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include "datapackage.h"
#include "filledreportcheck.h"
#include "gbktext.h"
#include "headcal.h"
#include "materialtext.h"
#include "../../corelib/tests/installationfixture.h"
#include "reportbuilder.h"
#include "testsupport.h"

namespace headfixture {

using installationfixture::Table;

struct Installation : installationfixture::Installation {
    Installation() {
        WriteBothStandardsTables("Q345R 2\n",
                                 u8"1 0 Q345R GB/T713 热轧 2 -20 475 3 16 1 510 345 1 1 189 189 189 183\n",
                                 "1 20 201 100 197 500 150\n");
        inst.Write("data/MatA_B_1.txt", "TS1 CH1 x 20 500 2 1\n");
        inst.Write("data/CH1", "3 1 0.1 0.00001 0\n0.00001 0.001 0.1\n500 200000 1.3333333 133.33333 200\n");
        inst.Write("data/organisation.txt", "测试设计院\nTest Design Institute\n");
    }
};

// The installation with three tiny reinforcement charts of the spherical-cap head. Charts at
// 0.001, 0.01, 0.1; the values at Ri/Di = 0.9 are the means of the two curves:
//   Fig4-13: 1.0 (3, 2, 1.5), 0.8 (2, 1.6, 1.2)     -> 0.9 (2.5, 1.8, 1.35)
//   Fig4-14: 1.0 (2, 1.5, 1.2), 0.8 (1.6, 1.3, 1.1) -> 0.9 (1.8, 1.4, 1.15)
//   Fig4-15: 1.0 (1.5, 1.3, 1.1), 0.8 (1.3, 1.2, 1.05) -> 0.9 (1.4, 1.25, 1.075)
struct CapInstallation : Installation {
    CapInstallation() {
        inst.Write("data/Fig4-13.txt", "3 2\n0.001 0.01 0.1\n1.0 3 2 1.5\n0.8 2 1.6 1.2\n");
        inst.Write("data/Fig4-14.txt", "3 2\n0.001 0.01 0.1\n1.0 2 1.5 1.2\n0.8 1.6 1.3 1.1\n");
        inst.Write("data/Fig4-15.txt", "3 2\n0.001 0.01 0.1\n1.0 1.5 1.3 1.1\n0.8 1.3 1.2 1.05\n");
    }
};

// A head of the kind in the slot on cylinder 0 with the data every head shares.
inline void HeadOnCylinder(DataPackage& data, int slot, int kind, float p, float nominal, const char* name) {
    gbk::SetField(data.Cylinder[0]->Name, "C1");
    General& g = *data.General[0];
    g = General();
    g.DesignPressure = p;
    g.DesignTemperature = 100;
    g.InnerDiameter = 2000;
    Head& h = *data.Head[slot];
    h = Head();
    gbk::SetField(h.Name, name);
    h.Kind = kind;
    h.CylinderIndex = 0;
    gbk::SetField(h.CylinderName, "C1");
    h.NominalThickness = nominal;
    h.CorrosionAllowance = 1;
    h.NegativeToleranceGiven = 1;
    h.NegativeTolerance = 0.3f;
    h.TestKind = 1;
    h.MaterialType = 1;
    gbk::SetField(h.MaterialName, "TS1");
    h.AllowableStressT = 150;
    h.AllowableStress20 = 170;
    h.YieldStrength20 = 300;
    h.YieldStrengthT = 250;
    h.MaterialStandard = 0;
}

// A hemispherical head: Ri = 1000, formula (5-26).
inline void Hemisphere(DataPackage& data, int slot, float p, float nominal, const char* name = "H1") {
    HeadOnCylinder(data, slot, 1, p, nominal, name);
    data.Head[slot]->SphereInnerRadius = 1000;
    data.Head[slot]->FormulaChoice = 0;
}

// A 2:1 ellipsoidal head without opening (K = 0.42): hi = 500, straight flange left to its
// default. Its chart gives Eyt = 2e5 and η = 1 for A up to 1e-3.
inline void Ellipsoid(DataPackage& data, int slot, float p, float nominal, const char* name = "E1") {
    HeadOnCylinder(data, slot, 2, p, nominal, name);
    data.Head[slot]->EllipsoidInnerDepth = 500;
}

// A dished head without opening with Ri = 1800 (0.9·Di) and r = 200 (0.1·Di).
inline void Dished(DataPackage& data, int slot, float p, float nominal, const char* name = "D1") {
    HeadOnCylinder(data, slot, 3, p, nominal, name);
    data.Head[slot]->SphereInnerRadius = 1800;
    data.Head[slot]->KnuckleRadius = 200;
}

// A spherical-cap head with Ri = 1800 (Ri/Di = 0.9, halfway between the curves 1.0 and 0.8 of
// every chart), formula (5-26); form 1 end head, 2 intermediate head; q the convex-side pressure,
// C2c = 0.5. The cylinder: TS1, [σ]t = 150, δn = 12, C1 = 0.3 entered.
inline void Cap(DataPackage& data, int slot, int form, float p, float q, float nominal, const char* name = "K1") {
    Cylinder& c = *data.Cylinder[0];
    c = Cylinder();
    c.MaterialType = 1;
    gbk::SetField(c.MaterialName, "TS1");
    c.AllowableStressT = 150;
    c.NominalThickness = 12;
    c.NegativeToleranceGiven = 1;
    c.NegativeTolerance = 0.3f;
    c.MaterialStandard = 0;
    HeadOnCylinder(data, slot, 4, p, nominal, name);
    Head& h = *data.Head[slot];
    h.SphericalCapForm = form;
    h.SphericalCapRadius = 1800;
    h.ConvexSidePressure = q;
    h.ConvexSideCorrosionAllowance = 0.5f;
    h.FormulaChoice = 0;
}

inline std::string GoldenPath(const std::string& name) {
    return std::string(TARN_SOURCE_DIR) + "/domecalc/tests/golden/" + name;
}

// Runs the heads and compares the three result files with golden/<stem>.m02, .kq5.m02 and
// .kq5.x02 (UTF-8 sources); TARN_WRITE_GOLDEN=1 writes them afresh for review.
inline void RunAndCompareGolden(const testsupport::TempInstallation& inst, DataPackage& data,
                                const std::string& stem) {
    ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    for (const char* file : {"m02", "kq5.m02", "kq5.x02"}) {
        const std::string got = inst.Read(std::string("tem/") + file);
        const std::string path = GoldenPath(stem + "." + file);
        if (std::getenv("TARN_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << gbk::ToUtf8(got);
        EXPECT_EQ(got, gbk::FromUtf8(testsupport::ReadFile(path))) << file;
    }
}

// The field numbers of a data sheet's lines, field 0 left out; templ receives the template that
// field 0 names.
inline std::set<int> SheetFields(const std::string& sheet, std::string* templ = nullptr) {
    std::set<int> fields;
    std::istringstream in(sheet);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const int n = std::stoi(line);
        if (n != 0) fields.insert(n);
        else if (templ) *templ = line.substr(2);
    }
    return fields;
}

using installationfixture::CopySampleTemplates;
using installationfixture::Placeholders;

// Builds the report of a run of two heads in the style: no message, two documents, each filled
// with no mark left and its braces balanced.
inline void ExpectTwoFilledDocuments(Installation& fx, int style) {
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    WriteResult(2, style, false, project.c_str());
    ASSERT_TRUE(fx.desktop.messages.empty()) << fx.desktop.messages[0].text;
    ASSERT_EQ(fx.inst.Read("dot/print1.ctr"), "../tem/doc1.rtf\n../tem/doc2.rtf\n");
    for (int k = 1; k <= 2; ++k) {
        const std::string doc = fx.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
        EXPECT_EQ(doc.find("$$$"), std::string::npos) << k;
        const std::string faults = filledreportcheck::FaultText(doc);
        EXPECT_TRUE(faults.empty()) << k << faults;
        int depth = 0;
        for (std::size_t i = 0; i < doc.size(); ++i) {
            if (doc[i] == '\\') ++i;
            else if (doc[i] == '{') ++depth;
            else if (doc[i] == '}') --depth;
            ASSERT_GE(depth, 0) << k;
        }
        EXPECT_EQ(depth, 0) << k;
    }
}

}  // namespace headfixture
