/*
 * Checks how material properties are found for a grade, kind, thickness and temperature. A
 * temporary installation gets small binary tables built from text, and the tests then ask a
 * GeneralMaterial for values that can be worked out by hand from that text. Grades the tables hold
 * must give interpolated values, unknown grades must fall back on the fields set in the object,
 * and sizes or temperatures out of range must throw. The object carries state between calls:
 * lookups also write members such as FromTable, Category and Density, so the order of calls within
 * a test matters.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include "generalexception.h"
#include "generalmaterial.h"
#include "materialfixture.h"

using materialfixture::Build;
using materialtext::TableKind;

namespace {

const char* const kNames = "Q245R 1\nQ345R 2\nS30408 170\n";

// The GB/T 4732.2 and GB/T 150.2 tables differ in the Q245R values, so that the test sees which
// one answered.
std::string Rows(float first) {
    // The cast to int makes the text "163"; std::to_string on the float itself would write
    // "163.000000".
    std::string v = std::to_string(static_cast<int>(first));
    // Only the 20 degree value of the 3 to 16 mm plate row varies, so a query meant to tell the
    // two tables apart must use that row below 100 degrees. The last line, kind 11, holds the
    // yield values of plate and stops at 16 mm and 450 degrees.
    return u8"1 0 Q245R GB/T713 热轧 1 -20 475 3 16 1 400 245 1 1 " + v + " 147 140 131\n"
           u8"1 0 Q245R GB/T713 热轧 1 -20 475 16 36 1 400 235 1 1 148 140 133 124\n"
           u8"1 0 S30408 GB/T24511 固溶 2 -196 600 1.5 80 1 520 220 1 1 137 137 137 130\n"
           u8"1 1 S30408 GB/T24511 固溶 2 -196 600 1.5 80 1 520 220 1 1 137 114 103 96\n"
           u8"11 0 Q245R GB/T713 热轧 1 -20 450 3 16 2 400 245 1 1 245 220 200 185\n";
}

// The files with an A in their name answer for db 1, the others for db 0 and 2. The temporary
// folder is a member, so the tables last as long as this object does.
struct Installation {
    testsupport::TempInstallation inst;
    Installation() {
        inst.Write("data/matnA.db", Build(TableKind::Names, kNames));
        inst.Write("data/m61a.db", Build(TableKind::Rows, Rows(163), kNames));
        inst.Write("data/matn.db", Build(TableKind::Names, kNames));
        inst.Write("data/m61.db", Build(TableKind::Rows, Rows(148), kNames, true));
        // Both databases get the same curves, so modulus and expansion results cannot show which
        // of the two answered.
        for (const char* f : {"data/EMA.db", "data/EM.db"}) inst.Write(f, Build(TableKind::Curves, "1 20 201 100 197 500 150\n"));
        for (const char* f : {"data/alpeA.db", "data/alpe.db"}) inst.Write(f, Build(TableKind::Curves, "1 20 10 100 11.5 500 14\n"));
    }
};

// The typed values differ from the table results expected below, so a result shows where it came
// from.
GeneralMaterial Material(const char* name, int kind = 1) {
    GeneralMaterial m;
    std::snprintf(m.Name, sizeof m.Name, "%s", name);
    m.Kind = kind;
    m.AllowableStress = 137;
    m.AllowableStress20 = 138;
    m.YieldStrength = 201;
    m.YieldStrength20 = 202;
    m.ElasticModulus = 190000;
    m.ExpansionCoefficient = 1.2e-5f;
    return m;
}

// The fallback text makes a missing throw fail the caller's text comparison with a readable
// message. Exceptions of other types pass through and fail the test.
std::string ThrownReason(const std::function<void()>& f) {
    try {
        f();
    } catch (const GeneralException& e) {
        return e.Message();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST(GeneralMaterial, ConstructorValues) {
    GeneralMaterial m;
    EXPECT_EQ(m.Standard, 1);
    EXPECT_STREQ(m.Name, "");
    EXPECT_EQ(m.Category, 1);
    EXPECT_EQ(m.Density, 7850);
    EXPECT_EQ(m.Kind, 1);
    EXPECT_EQ(m.AllowableStress, 0);
    EXPECT_EQ(m.ExpansionCoefficient, 0);
    EXPECT_TRUE(m.FromTable);
    EXPECT_EQ(m.CreepTemperature, 0);
}

TEST(GeneralMaterial, TableValuesAndTypedFallBack) {
    Installation in;
    GeneralMaterial q = Material("Q245R");
    struct Case {
        const char* what;
        std::function<float(GeneralMaterial&)> get;
        float tabulated;  // Q245R, 10 mm
        float typed;      // a grade the tables do not hold
    } cases[] = {
        // 163 + (147 - 163) * (60 - 20) / 80 = 155 (GB/T 4732.2 tables)
        {"allowable stress, db 1", [](GeneralMaterial& m) { return m.GetAllowableStress(60, 10, 0, 1); }, 155, 137},
        // 148 + (147 - 148) * 40 / 80 = 147.5 (GB/T 150.2 tables, db 0 and 2)
        {"allowable stress, db 0", [](GeneralMaterial& m) { return m.GetAllowableStress(60, 10, 0, 0); }, 147.5f, 137},
        {"allowable stress, db 2", [](GeneralMaterial& m) { return m.GetAllowableStress(60, 10, 0, 2); }, 147.5f, 137},
        {"allowable stress at 20", [](GeneralMaterial& m) { return m.GetAllowableStress20(10, 1); }, 163, 138},
        // kind 1 + 10 at 20 degrees: the yield row's first value
        {"yield strength at 20", [](GeneralMaterial& m) { return m.GetYieldStrength20(10, 1); }, 245, 202},
        // 220 + (200 - 220) * (125 - 100) / 50 = 210
        {"yield strength", [](GeneralMaterial& m) { return m.GetYieldStrength(125, 10, 1); }, 210, 201},
        // (197 + (150 - 197) * 200 / 400) * 1000 = 173500
        {"elastic modulus", [](GeneralMaterial& m) { return m.GetElasticmodulus(300, 10, 1); }, 173500, 190000},
        // (11.5 + 2.5 * 200 / 400) * 1e-6
        {"expansion", [](GeneralMaterial& m) { return m.GetLinearExpansionCoefficient(300, 10, 0); }, 12.75e-6f, 1.2e-5f},
    };
    for (const Case& c : cases) {
        // The flag starts at the opposite of what is expected, here and for the unknown grade, so
        // the check proves that the call itself set it.
        q.FromTable = false;
        EXPECT_FLOAT_EQ(c.get(q), c.tabulated) << c.what;
        EXPECT_TRUE(q.FromTable) << c.what;
        GeneralMaterial u = Material("Q999R");
        u.FromTable = true;
        EXPECT_FLOAT_EQ(c.get(u), c.typed) << c.what;
        EXPECT_FALSE(u.FromTable) << c.what;
    }
    // a typed 0 stays 0
    GeneralMaterial zero;
    std::snprintf(zero.Name, sizeof zero.Name, "X1");
    EXPECT_EQ(zero.GetAllowableStress(100, 10, 0, 1), 0);
    // a kind beyond 16 bits is not wrapped onto plate
    GeneralMaterial wide = Material("Q245R", 65537);
    // 65537 is 65536 + 1 and would become kind 1 if cut to 16 bits; the table would then answer
    // 163 instead of the typed 137.
    EXPECT_EQ(wide.GetAllowableStress(20, 10, 0, 1), 137);
    // a name filling its whole field is read within it
    GeneralMaterial full = Material("");
    // This leaves no terminating zero in the field, so a plain string read would run on into the
    // members behind it.
    std::memset(full.Name, 'Q', sizeof full.Name);
    EXPECT_EQ(full.GetAllowableStress(20, 10, 0, 1), 137);
}

TEST(GeneralMaterial, OutOfRangeThrowsTheReasonText) {
    Installation in;
    GeneralMaterial q = Material("Q245R");
    std::string size = ThrownReason([&] { q.GetAllowableStress(100, 40, 0, 1); });
    EXPECT_EQ(size.rfind("没找到数据原因:尺寸超限\n材料类型1,板材许用应力", 0), 0u) << size;
    // 480 lies within the curve, which runs to 500, but above the 475 of the grade's plate rows.
    std::string temp = ThrownReason([&] { q.GetElasticmodulus(480, 10, 0); });
    EXPECT_EQ(temp.rfind("没找到数据原因:温度超限\n", 0), 0u) << temp;
    // 20 mm is a valid plate thickness for allowable stress, but the only yield row ends at 16 mm.
    std::string yield = ThrownReason([&] { q.GetYieldStrength(100, 20, 1); });
    EXPECT_NE(yield.find("板材温度下屈服强度"), std::string::npos) << yield;
    // a damaged table stops the calculation too
    std::string bytes = in.inst.Read("data/m61a.db");
    int32_t count = 40;
    // The file was already used by the first query of this test, so the expected reason also
    // depends on the changed bytes being read again.
    std::memcpy(&bytes[sizeof(MaterialTableRecord) + 80], &count, sizeof count);
    in.inst.Write("data/m61a.db", bytes);
    std::string damaged = ThrownReason([&] { q.GetAllowableStress(100, 10, 0, 1); });
    EXPECT_EQ(damaged.rfind("没找到数据原因:材料数据文件损坏", 0), 0u) << damaged;
}

TEST(GeneralMaterial, QueriesOfANamedGrade) {
    Installation in;
    GeneralMaterial m;
    char q245r[] = "Q245R";
    char s30408[] = "S30408";
    char none[] = "Q999R";
    EXPECT_EQ(m.QueryCategory(1, s30408, 1), 2);
    EXPECT_EQ(m.Category, 2);
    EXPECT_EQ(m.QueryCategory(1, none, 1), 0);
    // A miss overwrites the 2 stored by the query before it; the member does not keep the last
    // good value.
    EXPECT_EQ(m.Category, 0);
    EXPECT_EQ(m.QueryGravity(1, s30408, 0), 7930);
    EXPECT_EQ(m.QueryGravity(1, none, 0), 7850);
    EXPECT_EQ(m.Density, 7850);
    // 20 mm falls in the second plate row, 16 to 36, and both bounds come from that row.
    EXPECT_EQ(m.QueryMinsize(1, q245r, 20, 1), 16);
    EXPECT_EQ(m.QueryMaxsize(1, q245r, 20, 1), 36);
    EXPECT_EQ(m.MinSize, 16);
    EXPECT_EQ(m.MaxSize, 36);
    EXPECT_EQ(m.QueryMinsize(1, q245r, 0, 1), 3);  // size 0: the first row
    EXPECT_EQ(m.QueryMaxsize(1, q245r, 99, 1), 36);  // status 2: the bounding row, whatever the status
    EXPECT_EQ(m.QueryMinsize(1, none, 20, 1), 0);  // not found: 0
    EXPECT_EQ(m.QueryMaxsize(1, none, 20, 1), 0);
    EXPECT_EQ(m.QueryMintemp(1, q245r, 1), -20);
    // The 475 comes from the allowable stress rows, not from the 450 of the yield row.
    EXPECT_EQ(m.QueryMaxtemp(1, q245r, 1), 475);
    EXPECT_EQ(m.MaxTemperature, 475);
    EXPECT_EQ(m.QueryMintemp(1, none, 1), 0);
    EXPECT_EQ(m.QueryMaxtemp(3, q245r, 1), 0);  // no forging rows
    // The queries take a writable buffer, and the caller's text must come back unchanged.
    EXPECT_STREQ(q245r, "Q245R");
}

TEST(GeneralMaterial, CreepTemperature) {
    testsupport::TempInstallation inst;
    GeneralMaterial m;
    char q245r[] = "Q245R";
    char lower[] = "q245r";
    char s30408[] = "S30408";
    // 2000 stands for "no creep limit found", whether the file is missing or no record applies.
    EXPECT_EQ(m.GetCreepTemperature(1, q245r, 10), 2000);  // no file
    // Each record gives grade, kind, smallest and largest size, and temperature. The last line
    // would turn 525 into 999 if reading went on past the bad record, since a later match wins.
    inst.Write("data/creepageA.txt",
               "Q245R 1 3 150 420\n"
               "Q245R 2 0 30 410\n"
               "Q245R 1 3 16 415\r\n"
               "S30408 1 1.5 80 525\n"
               "X 1 a 9 9\n"
               "S30408 1 1.5 80 999\n");
    struct Case {
        int kind;
        char* name;
        float size;
        float expected;
    } cases[] = {
        {1, q245r, 10, 415},    // two apply: the later one
        {1, q245r, 16, 415},    // bounds included
        {1, q245r, 20, 420},
        {1, q245r, 151, 2000},  // outside every range
        {2, q245r, 10, 410},
        {3, q245r, 10, 2000},   // another type
        {1, lower, 10, 2000},   // names compared with their letter case
        {1, s30408, 10, 525},   // the unreadable record ends the file
        {1, q245r, NAN, 2000},
    };
    // Comparisons with NaN are false, so a range check written as "below the minimum or above the
    // maximum" would wrongly accept it; the NaN case expects 2000.
    for (const Case& c : cases) EXPECT_EQ(m.GetCreepTemperature(c.kind, c.name, c.size), c.expected) << c.name << " " << c.size;
}
