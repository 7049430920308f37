#pragma once
// A temporary installation with small material tables (Q345R plate after GB/T 4732.2), a
// thickness series, a tolerance plan and the organisation names, and records of a typical
// cylinder for the cylinder tests.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "cylinder.h"
#include "gbktext.h"
#include "general.h"
#include "materialtext.h"
#include "testsupport.h"

namespace cylfixture {

// Allowable stresses at 20/100/150/.. degrees by thickness band, and yield strengths.
// Q245R here is no real grade: its stress rises with thickness, so that a design can swing
// between two bands for ever.
const char kNames[] = "Q245R 1\nQ345R 2\n";
const char kRows[] =
    u8"1 0 Q245R GB/T713 热轧 1 -20 400 3 16 1 400 245 1 1 150 150 150 150 150 150 150 150\n"
    u8"1 0 Q245R GB/T713 热轧 1 -20 400 16 36 1 400 245 1 1 250 250 250 250 250 250 250 250\n"
    u8"1 0 Q345R GB/T713 热轧 1 -20 400 3 16 1 510 345 1 1 212 210 196 183 167 153 143 133\n"
    u8"1 0 Q345R GB/T713 热轧 1 -20 400 16 36 1 500 325 1 1 208 197 183 170 157 143 133 127\n"
    u8"1 0 Q345R GB/T713 热轧 1 -20 400 36 60 1 490 315 1 1 204 190 177 163 150 137 127 120\n"
    u8"11 0 Q245R GB/T713 热轧 1 -20 400 3 36 2 400 245 1 1 245 245 245 245 245 245 245 245\n"
    u8"11 0 Q345R GB/T713 热轧 1 -20 400 3 16 2 510 345 1 1 345 315 295 275 250 230 215 200\n"
    u8"11 0 Q345R GB/T713 热轧 1 -20 400 16 36 2 500 325 1 1 325 295 275 255 235 215 200 190\n"
    u8"11 0 Q345R GB/T713 热轧 1 -20 400 36 60 2 490 315 1 1 315 285 265 245 225 205 190 180\n";

// Plate thicknesses of category 1 up to 60 mm.
const char kSeries[] =
    "-0.1\n3\n4\n5\n6\n8\n10\n12\n14\n16\n18\n20\n22\n24\n25\n26\n28\n30\n32\n34\n36\n38\n40\n"
    "42\n44\n46\n48\n50\n52\n55\n60\n-0.2\n2\n3\n4\n-0.3\n2\n3\n-0.4\n1\n2\n-1\n";

const char kPlan[] = "Q345R 1 GB/T713.2\n";  // C1 = 0.3

inline std::string Build(materialtext::TableKind kind, const std::string& source, const std::string& names = "") {
    std::string bytes, error;
    EXPECT_TRUE(materialtext::Build(kind, source, names, false, &bytes, &error)) << error;
    return bytes;
}

struct Installation {
    testsupport::TempInstallation inst;
    Installation() {
        inst.Write("data/matnA.db", Build(materialtext::TableKind::Names, kNames));
        inst.Write("data/m61a.db", Build(materialtext::TableKind::Rows, kRows, kNames));
        inst.Write("data/thickness.txt", kSeries);
        inst.Write("data/C1A.txt", kPlan);
        inst.Write("data/organisation.txt", gbk::FromUtf8(u8"测试设计院\nTest Design Institute\n"));
    }
    std::string Listing() const { return inst.Read("tem/m01"); }
    std::string Sheet() const { return inst.Read("tem/kq5.m01"); }
    std::string SheetEnglish() const { return inst.Read("tem/kq5.x01"); }
};

// A cylinder under internal pressure of Q345R plate, 100 degrees, Di 1000, to be designed.
struct Records {
    Cylinder cylinder;
    General general;
    Records(const char* name = "SHELL1") {
        gbk::SetField(cylinder.Name, name);
        general.DesignPressure = 2.0f;
        general.DesignTemperature = 100;
        general.InnerDiameter = 1000;
        cylinder.TestKind = 1;
        cylinder.LiquidHeadPressure = 0.2f;
        cylinder.Length = 2000;
        cylinder.CorrosionAllowance = 2;
        cylinder.MaterialType = 1;
        gbk::SetField(cylinder.MaterialName, "Q345R");
        cylinder.AllowableStressT = 210;
        cylinder.AllowableStress20 = 212;
        cylinder.YieldStrength20 = 345;
        cylinder.YieldStrengthT = 315;
        cylinder.MaterialStandard = 0;  // GB/T 4732.2
    }
};

// The check of a given thickness: p 1.6, Di 1200, dn 12, C1 0.3 given, C2 1.5, no liquid head,
// formula (5-2), pneumatic test at a given 2.0 MPa, length 1000.
inline Records CheckRecords(const char* name = "SHELL1") {
    Records r(name);
    r.general.DesignPressure = 1.6f;
    r.general.InnerDiameter = 1200;
    r.cylinder.LiquidHeadPressure = 0;
    r.cylinder.NominalThickness = 12;
    r.cylinder.NegativeToleranceGiven = 1;
    r.cylinder.NegativeTolerance = 0.3f;
    r.cylinder.CorrosionAllowance = 1.5f;
    r.cylinder.FormulaChoice = 1;
    r.cylinder.TestKind = 2;
    r.cylinder.TestPressure = 2.0f;
    r.cylinder.Length = 1000;
    return r;
}

}  // namespace cylfixture
