#pragma once
// The fixtures of the nozzle tests: a small installation, nozzle records and working records.
//
// The installation's tables hold two grades, both with a mean expansion coefficient of 12e-6 at
// every temperature:
//   Q345R plate, rows 3..16 mm: Sm = 200 at every temperature, ReL = 345, Rm = 510;
//   20 pipe, rows 1..16 mm: Sm = 160, ReL = 245, Rm = 410.
// Grades not in the tables (TS1, TP1) keep their typed values; the buckling chart CH1 serves
// them as plate and as pipe: E = 2e5 MPa and B = 2/3·E·A up to A = 1e-3 (so η = 1 there).
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include "cam03.h"
#include "datapackage.h"
#include "gbktext.h"
#include "materialtext.h"
#include "numtext.h"
#include "../../corelib/tests/installationfixture.h"

namespace nozzlefixture {

using installationfixture::Table;

struct Installation : installationfixture::Installation {
    Installation() {
        const std::string names = "Q345R 2\n20 5\n";
        const std::string rows = u8"1 0 Q345R GB/T713 热轧 1 -20 475 3 16 1 510 345 1 1 200 200 200 200\n"
                                 u8"2 0 20 GB/T8163 热轧 1 -20 475 1 16 1 410 245 1 1 160 160 160 160\n";
        WriteTables(names, rows, "1 20 201 500 150\n", "1 20 12 500 12\n");
        inst.Write("data/MatA_B_1.txt", "TS1 CH1 x 20 500 2 1\n");
        inst.Write("data/MatA_B_2.txt", "TP1 CH1 x 20 500 2 2\n");
        inst.Write("data/CH1", "3 1 0.1 0.00001 0\n0.00001 0.001 0.1\n500 200000 1.3333333 133.33333 200\n");
        inst.Write("data/organisation.txt", "测试设计院\nTest Design Institute\n");
    }
};

// A nozzle on a cylinder under external pressure 0.1 MPa: shell Q345R (tables) Di 1000, Tns 12,
// C1 0.3 typed, C2 1, external calculated thickness 6; set-in nozzle TP1 (typed: Smn 160,
// ReLn 245, Rmn 410, α 12e-6) Don 108, Tnn 8, C1n 0.5 typed, C2n 1, Ln 100, A3 not given.
inline void ExternalCylinderNozzle(Nozzle& n, const char* name = "N1") {
    n = Nozzle();
    gbk::SetField(n.Name, name);
    gbk::SetField(n.ShellName, "C1");
    n.ShellForm = 0;
    n.DesignPressure = -0.1f;
    n.DesignTemperature = 100;
    n.MinOperatingTemperature = 20;
    n.MaxOperatingTemperature = 100;
    n.ShellInnerDiameter = 1000;
    n.ShellNominalThickness = 12;
    n.ShellNegTolByUser = 1;
    n.ShellNegativeTolerance = 0.3f;
    n.ShellCorrosionAllowance = 1;
    n.ShellMaterialType = 1;
    gbk::SetField(n.ShellMaterialName, "Q345R");
    n.ShellCalcThickness = 6;
    n.ShellReinforcedLength = 200;
    n.Attachment = 1;
    n.WeldArea = 0;
    n.NozzleOuterDiameter = 108;
    n.NozzleNominalThickness = 8;
    n.NozzleNegTolByUser = 1;
    n.NozzleNegativeTolerance = 0.5f;
    n.NozzleCorrosionAllowance = 1;
    n.NozzleReinforcedLength = 100;
    n.NozzleMaterialType = 2;
    gbk::SetField(n.NozzleMaterialName, "TP1");
    n.NozzleAllowableStress = 160;
    n.NozzleYieldStrength = 245;
    n.NozzleTensileStrength = 410;
    n.NozzleExpansionCoefficient = 12e-6f;
}

// A nozzle on a cylinder under internal pressure p (type MC): Di 1000, Tns 20, C1 0.3 typed, C2 1,
// typed shell TS1 with Sm 150, l 200; nozzle TP1 Don 219, Tnn 12, C1n 1.5 typed, C2n 1, typed
// Smn 130, Ln 60.
inline void McNozzle(Nozzle& n, float p, const char* name = "M1") {
    ExternalCylinderNozzle(n, name);
    n.DesignPressure = p;
    n.ShellNominalThickness = 20;
    gbk::SetField(n.ShellMaterialName, "TS1");
    n.ShellAllowableStress = 150;
    n.ShellYieldStrength = 300;
    n.ShellTensileStrength = 450;
    n.ShellExpansionCoefficient = 12e-6f;
    n.NozzleOuterDiameter = 219;
    n.NozzleNominalThickness = 12;
    n.NozzleNegativeTolerance = 1.5f;
    n.NozzleAllowableStress = 130;
    n.NozzleReinforcedLength = 60;
}

// A flush nozzle on a spherical shell under internal pressure p (type MS): Di 1000, Tns 8, C1 0.3
// typed, C2 1, typed shell TS1 with Sm 150, l 100; pipe nozzle TP1 Don 108, Tnn 6, C1n 0.6 typed,
// C2n 1, typed Smn 130, Ln 30.
inline void FlushSphereNozzle(Nozzle& n, float p, const char* name = "S1") {
    McNozzle(n, p, name);
    n.ShellForm = 1;
    n.SphereReinforcement = 1;
    n.ShellNominalThickness = 8;
    n.ShellReinforcedLength = 100;
    n.NozzleOuterDiameter = 108;
    n.NozzleNominalThickness = 6;
    n.NozzleNegativeTolerance = 0.6f;
    n.NozzleReinforcedLength = 30;
}

// A dense piece of form A..D (denseForm 1..4) on a spherical shell under internal pressure 3:
// Di 1000, Tns 12, C1 0.3 typed, C2 1, typed shell TS1 with Sm 150, l 200; typed forging TP1
// (Smn 100) with neck Don 330, Tnn 10, C2n 1, Ln 40, Dof 600, Lt 10, a1 20°, L1 30, a2 40°.
inline void DenseSphereNozzle(Nozzle& n, int denseForm, const char* name = "D1") {
    McNozzle(n, 3, name);
    n.ShellForm = 1;
    n.SphereReinforcement = 2;
    n.DenseType = denseForm;
    n.ShellNominalThickness = 12;
    n.NozzleMaterialType = 3;
    n.NozzleOuterDiameter = 330;
    n.NozzleNominalThickness = 10;
    n.NozzleNegativeTolerance = 0;
    n.NozzleAllowableStress = 100;
    n.NozzleReinforcedLength = 40;
    n.DenseOuterDiameter = 600;
    n.DenseTransitionWidth = 10;
    n.DenseAngle1 = 20;
    n.DenseBevelWidth1 = 30;
    n.DenseAngle2 = 40;
}

// The working record of a form-A piece: Ri 500, Tns 20, C1 0.3, C2 1, δ 5, ri 50, Tnn 15, C2n 1,
// δt 1.5, Dof 300, Lt 10, a1 20°; Lm 100.
inline Cam03 FormA() {
    Cam03 c;
    c.Type = TypeMSA;
    c.Di = 1000;
    c.Ri = 500;
    c.Tns = 20;
    c.C1 = 0.3f;
    c.C2 = 1;
    c.ShellCalcThickness = 5;
    c.ri = 50;
    c.Tnn = 15;
    c.Don = 130;
    c.C2n = 1;
    c.NozzleCalcThickness = 1.5f;
    c.Dof = 300;
    c.Lt = 10;
    c.a1 = 20;
    c.DenseRadialLimit = 100;
    return c;
}

// A Km chart whose curves are flat in x (0 to 20, linear axis): Km = a + b·y + z in group g
// (groups 0 and 1 as given, group 2 as group 0), entries z 0.1 and 0.3, keys y (0.25 and 0.75
// unless given).
inline std::string KmLinearChart(float a0, float b0, float a1, float b1, float yLow = 0.25f, float yHigh = 0.75f) {
    std::string s;
    for (int g = 0; g < 3; ++g) s += "2\n0.1 2 0 0\n0.3 2 0 0\n";
    const float a[3] = {a0, a1, a0}, b[3] = {b0, b1, b0};
    for (int g = 0; g < 3; ++g)
        for (float z : {0.1f, 0.3f})
            for (float y : {yLow, yHigh}) {
                const float v = a[g] + b[g] * y + z;
                s += numtext::Printf("%g 2 0 20 %.7g %.7g\n", y, v, v);
            }
    return s + "-99\n";
}

using installationfixture::CopySampleTemplates;

// The mapped and checked record of a nozzle, as the run has it before the material steps.
inline Cam03 Mapped(const Nozzle& n) {
    Nozzle copy = n;
    Nozzle* slots[NozzleSlotCount] = {&copy};
    Nozzle empty;
    for (int k = 1; k < NozzleSlotCount; ++k) slots[k] = &empty;
    Cam03 c;
    EXPECT_EQ(GetNozzleInputData(slots, &c), 1);
    return c;
}

inline std::string GoldenPath(const std::string& name) {
    return std::string(TARN_SOURCE_DIR) + "/branchcalc/tests/golden/" + name;
}

// Compares a GBK result with golden/<name> (a UTF-8 source); TARN_WRITE_GOLDEN=1 writes it afresh.
inline void ExpectGolden(const std::string& got, const std::string& name) {
    const std::string path = GoldenPath(name);
    if (std::getenv("TARN_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << gbk::ToUtf8(got);
    EXPECT_EQ(got, gbk::FromUtf8(testsupport::ReadFile(path))) << name;
}

// The field numbers of data-sheet text, field 0 left out.
inline std::set<int> SheetFields(const std::string& sheet) {
    std::set<int> fields;
    std::istringstream in(sheet);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.find(' ') == std::string::npos) continue;
        const int n = std::stoi(line);
        if (n != 0) fields.insert(n);
    }
    return fields;
}

// The value of field n in data-sheet text ("" when missing).
inline std::string Field(const std::string& sheet, int n) {
    std::istringstream in(sheet);
    std::string line;
    const std::string key = std::to_string(n) + " ";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return "";
}

}  // namespace nozzlefixture
