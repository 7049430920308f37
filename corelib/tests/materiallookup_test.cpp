#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include "filecache.h"
#include "materialfixture.h"
#include "recordingdesktop.h"

using namespace materialfixture;

namespace {

// Fixture tables, the same for both standards. Values are chosen for the arithmetic of the
// cases, not taken from a standard.
const char* const kNames =
    "Q245R 1\n"
    "Q345R 2\n"
    "06Ni9DR 3\n"
    "BIG 5\n"  // patched to 1002 below: beyond what the key can hold
    "S30408 170\n"
    u8"S30408(有缝) 171\n"
    "G413 413\n"
    "X260 260\n";

// grid 1 (kinds 1-4): 20 100 150 200 250 300 350 400 425 450 475 500 525 550 575 600
// grid 7 (kinds 21-24, GB/T 4732.2 and GB/T 150.2): 400 425 450 ...
const char* const kRows =
    u8"1 0 Q245R GB/T713 热轧 1 -20 475 3 16 1 400 245 1 1 148 147 140 131 117 108 98 91 85 61 41\n"
    u8"1 0 Q245R GB/T713 热轧 1 -20 475 16 36 1 400 235 1 1 148 140 133 124 111 102 93 86 84 61 41\n"
    u8"1 0 Q245R GB/T713 正火 1 -20 475 36 60 1 400 225 1 1 148 133 127 119 107 98 89 82 80 61 41\n"
    u8"1 0 Q345R GB/T713 热轧 1 -20 475 3 16 1 510 345 1 1 189 189 189 183 167 153 143 125 93 66 43\n"
    u8"1 0 Q345R GB/T713 热轧 1 -20 475 16 36 1 500 325 1 1 185 185 183 170 157 143 133 125 93 66 43\n"
    u8"1 0 06Ni9DR GB/T3531 正火 1 -196 100 5 50 1 680 560 1 25 252 252\n"
    u8"1 0 S30408 GB/T24511 固溶 2 -196 600 1.5 80 1 520 220 2 2 137 137 137 130 122 114 111 107 105 103 101 100 98 91 79 64\n"
    u8"1 1 S30408 GB/T24511 固溶 2 -196 600 1.5 80 1 520 220 2 2 137 114 103 96 90 85 82 79 78 76 75 74 73 71 67 62\n"
    "1 0 X260 - - 1 -20 500 0 100 1 400 200 1 5 100 100 100 100 100 100 100 100 100 100 100 100\n"
    "1 0 G413 - - 1 -20 400 0 100 1 400 200 1 1 100 100 100 100 100 100 100 100\n"
    "2 0 Q345R GB/T8163 - 1 -20 475 0 10 1 490 320 1 1 170 170 170\n"
    u8"2 0 S30408 GB/T14976 固溶 2 -196 600 0 50 1 520 205 2 2 137 137 137 130\n"
    u8"2 0 S30408(有缝) GB/T12771 固溶 2 -196 600 0 25 1 520 205 2 2 116 116 116 111\n"
    u8"11 0 Q345R GB/T713 热轧 1 -20 450 3 16 2 510 345 1 1 345 315 295 275\n"
    u8"21 0 Q345R GB/T713 热轧 1 20 475 3 200 7 510 345 1 1 150 120 90\n";

const char* const kUser =
    u8"user SA516Gr70 1 0 ASME-SA516 正火 1 7850 -29 400 6 100 485 260\n"
    "modulus 39 20 201000 100 197000 400 170000\n"
    "expansion 1\n"
    "values 20 162 100 162 400 125\n"
    u8"user SA240 1 1 ASME-SA240 固溶 2 7930 -196 500 0 50 515 205\n"
    "modulus 2\n"
    "expansion 39 20 1.58e-05 500 1.8e-05\n"
    "values 20 138 500 76\n";

const char* const kModulus =
    "1 20 201 100 197 500 150\n"
    "2 20 195 100 189 500 160\n";

// expansion curve 1 rises; curve k >= 2 is k (x 1e-6) at every temperature
std::string ExpansionCurves() {
    std::string s = "1 20 10 100 11.5 500 14\n";
    for (int k = 2; k <= 34; ++k) s += std::to_string(k) + " -200 " + std::to_string(k) + " 900 " + std::to_string(k) + "\n";
    return s;
}

void WriteTables(Tables& t, const std::string& rows = kRows) {
    t.Names(kNames);
    t.Patch(t.files.names, 4 * sizeof(MaterialNameRecord) + 20, int32_t(1002));
    t.Rows(rows);
    t.User(kUser);
    t.Modulus(kModulus);
    t.Expansion(ExpansionCurves());
}

LookupFn Fn(const Files& f) { return f.gb150 ? m61 : m61A; }

struct Case {
    const char* what;
    int kind, row;
    const char* name;
    float t, size;
    int status;
    float value;
    float rowMin, rowMax, minSize, maxSize;  // NAN: not checked
};

constexpr float X = NAN;

// Main paths, the same answer from both standards' tables.
const Case kCommonCases[] = {
    // 147 + (140 - 147) * (125 - 100) / (150 - 100) = 143.5
    {"interpolation between grid temperatures", 1, 0, "Q245R", 125, 10, 0, 143.5f, 3, 16, 3, 60},
    // below 20 degrees: the first value (interpolating would give 148 + (147-148)(0-20)/80 = 148.25)
    {"allowable stress below 20 degrees", 1, 0, "Q245R", 0, 10, 0, 148, 3, 16, 3, 60},
    {"size 0 is the grade's smallest", 1, 0, "Q245R", 100, 0, 0, 147, 3, 16, 3, 60},
    {"third thickness row", 1, 0, "Q245R", 100, 40, 0, 133, 36, 60, 3, 60},
    {"thicker than the last row", 1, 0, "Q245R", 100, 61, 2, 0, 36, 60, 3, 60},
    {"thinner than the first row", 1, 0, "Q245R", 100, 2, 2, 0, 3, 16, 3, 60},
    {"delivery state and letter case", 1, 0, "q245r(正火)", 100, 10, 0, 147, 3, 16, 3, 60},
    {"hot-rolled suffix", 1, 0, "Q345R(热轧)", 100, 20, 0, 185, 16, 36, 3, 36},
    // yield at 0 degrees is read at 20: 345 (extrapolated it would be 352.5)
    {"yield strength below 20 degrees", 11, 0, "Q345R", 0, 10, 0, 345, 3, 16, 3, 16},
    // creep kind 21 stored under 16: 150 + (90 - 150) * (437.5 - 400) / 50 = 105
    {"creep rupture strength", 21, 0, "Q345R", 437.5f, 10, 0, 105, 3, 200, 3, 200},
    {"upper stress row", 1, 0, "S30408", 150, 10, 0, 137, 1.5f, 80, 1.5f, 80},
    {"lower stress row", 1, 1, "S30408", 150, 10, 0, 103, 1.5f, 80, 1.5f, 80},
    {"one-row grade asked for row 1", 1, 1, "Q345R", 100, 10, 0, 189, 3, 16, 3, 36},
    {"row other than 0 and 1 on a two-row grade", 1, 7, "S30408", 100, 10, 1, 0, X, X, X, X},
    {"GB14976 S3 tube counts as ending at 30 mm", 2, 0, "S30408(GB14976)", 20, 20, 0, 137, 0, 30, 0, 30},
    {"GB14976 S3 tube beyond 30 mm", 2, 0, "S30408(GB14976)", 20, 31, 2, 0, 0, 30, 0, 30},
    {"GB13296 tube keeps the row's bound", 2, 0, "S30408(GB13296)", 20, 40, 0, 137, 0, 50, 0, 50},
    {"welded tube looked up as (有缝)", 2, 0, "S30408(GB12771)", 200, 20, 0, 111, 0, 25, 0, 25},
    {"plate with a tube suffix is not stripped", 1, 0, "S30408(GB14976)", 20, 20, 1, 0, X, X, X, X},
    {"pipe kind of a plate-only grade", 2, 0, "Q245R", 20, 5, 1, 0, X, X, X, X},
    {"number beyond the key: not another grade's row", 1, 0, "BIG", 20, 5, 1, 0, X, X, X, X},
    {"kind 0 of a form without a material type", 0, 0, "Q245R", 20, 5, 1, 0, X, X, X, X},
    // user library: 162 + (125 - 162) * (250 - 100) / (400 - 100) = 143.5
    {"user material", 1, 0, "SA516Gr70#", 250, 20, 0, 143.5f, 6, 100, 6, 100},
    {"user material, any thickness for size 0", 1, 0, "SA516Gr70#", 20, 0, 0, 162, 6, 100, 6, 100},
    {"user material outside its temperatures", 1, 0, "SA516Gr70#", 450, 20, 1, 0, X, X, X, X},
    {"user material outside its thickness", 1, 0, "SA516Gr70#", 20, 3, 1, 0, X, X, X, X},
    {"user material of the other stress row", 1, 0, "SA240#", 20, 10, 1, 0, X, X, X, X},
    {"user material of its stress row", 1, 1, "SA240#", 20, 10, 0, 138, 0, 50, 0, 50},
    {"unknown grade", 1, 0, "Q999R", 100, 10, 1, 0, X, X, X, X},
};

void Check(const Files& files, const Case& c, const Answer& a) {
    SCOPED_TRACE(std::string(files.gb150 ? "m61: " : "m61A: ") + c.what);
    EXPECT_EQ(a.status, c.status);
    EXPECT_FLOAT_EQ(a.r.Value, c.value);
    if (!std::isnan(c.rowMin)) {
        EXPECT_FLOAT_EQ(a.r.RowMinSize, c.rowMin);
        EXPECT_FLOAT_EQ(a.r.RowMaxSize, c.rowMax);
        EXPECT_FLOAT_EQ(a.r.MinSize, c.minSize);
        EXPECT_FLOAT_EQ(a.r.MaxSize, c.maxSize);
    }
    if (c.status != 0) {
        EXPECT_EQ(a.r.TensileStrength, 0);
        EXPECT_EQ(a.r.Density, 0);
        EXPECT_STREQ(a.r.ProductStandard, "   ");
        EXPECT_NE(std::string(a.r.Reason), "   ");
    }
}

class BothStandards : public ::testing::TestWithParam<const Files*> {};

}  // namespace

TEST_P(BothStandards, MainPathsAndFailures) {
    Tables t(*GetParam());
    WriteTables(t);
    for (const Case& c : kCommonCases) Check(t.files, c, Ask(Fn(t.files), c.kind, c.row, c.name, c.t, c.size));
}

TEST_P(BothStandards, RowDataDensityModulusAndExpansion) {
    Tables t(*GetParam());
    WriteTables(t);
    LookupFn fn = Fn(t.files);

    Answer a = Ask(fn, 1, 0, "Q245R", 300, 10);
    ASSERT_EQ(a.status, 0);
    EXPECT_STREQ(a.r.DeliveryState, "热轧");
    EXPECT_STREQ(a.r.ProductStandard, "GB/T713");
    EXPECT_EQ(a.r.TensileStrength, 400);
    EXPECT_EQ(a.r.YieldStrength, 245);
    EXPECT_EQ(a.r.MinTemperature, -20);
    EXPECT_EQ(a.r.MaxTemperature, 475);
    EXPECT_EQ(a.r.Category, 1);
    EXPECT_EQ(a.r.Density, 7850);
    EXPECT_EQ(a.r.Source, 1);
    EXPECT_EQ(a.r.YieldMinSize, -1);  // written for kinds 11-14 only
    EXPECT_STREQ(a.r.Reason, "   ");
    // modulus curve 1: (197 + (150 - 197) * (300 - 100) / 400) * 1000 = 173500
    EXPECT_FLOAT_EQ(a.r.ElasticModulus, 173500);
    // expansion curve 1: (11.5 + (14 - 11.5) * 200 / 400) * 1e-6 = 12.75e-6
    EXPECT_FLOAT_EQ(a.r.ExpansionCoefficient, 12.75e-6f);

    // S30408 at 550 degrees: beyond the last point (500) of modulus curve 2, status 0 all the same
    a = Ask(fn, 1, 0, "S30408", 550, 10);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.r.Value, 91);
    EXPECT_EQ(a.r.ElasticModulus, 0);
    EXPECT_EQ(a.r.Density, 7930);
    EXPECT_EQ(a.r.Category, 2);
    // below the first point the curve's first temperature is used: 195 * 1000
    EXPECT_FLOAT_EQ(Ask(fn, 1, 0, "S30408", -100, 10).r.ElasticModulus, 195000);

    // material number 413: 17.1e-6 from 21 to 288 degrees, 0 elsewhere, no curve read
    EXPECT_FLOAT_EQ(Ask(fn, 1, 0, "G413", 100, 10).r.ExpansionCoefficient, 17.1e-6f);
    EXPECT_EQ(Ask(fn, 1, 0, "G413", 300, 10).r.ExpansionCoefficient, 0);
    // material numbers 250-277 above 425 degrees use curve 5 + 11
    EXPECT_FLOAT_EQ(Ask(fn, 1, 0, "X260", 400, 10).r.ExpansionCoefficient, 5e-6f);
    EXPECT_FLOAT_EQ(Ask(fn, 1, 0, "X260", 450, 10).r.ExpansionCoefficient, 16e-6f);
    // curve 25 is read as curve 34; 06Ni9DR has its own density whatever the letter case
    a = Ask(fn, 1, 0, "06ni9dr", 20, 10);
    EXPECT_EQ(a.status, 0);
    EXPECT_FLOAT_EQ(a.r.ExpansionCoefficient, 34e-6f);
    EXPECT_EQ(a.r.Density, 7890);

    // yield kinds repeat the grade's thickness range
    a = Ask(fn, 11, 0, "Q345R", 100, 10);
    EXPECT_EQ(a.r.YieldMinSize, 3);
    EXPECT_EQ(a.r.YieldMaxSize, 16);

    // user material: own modulus table 197000 + (170000 - 197000) * 150 / 300 = 183500,
    // expansion from curve 1: (11.5 + 2.5 * 150 / 400) * 1e-6 = 12.4375e-6
    a = Ask(fn, 1, 0, "SA516Gr70#", 250, 20);
    EXPECT_EQ(a.r.Source, 2);
    EXPECT_FLOAT_EQ(a.r.ElasticModulus, 183500);
    EXPECT_FLOAT_EQ(a.r.ExpansionCoefficient, 12.4375e-6f);
    EXPECT_EQ(a.r.Density, 7850);
    EXPECT_STREQ(a.r.DeliveryState, "正火");
    EXPECT_STREQ(a.r.ProductStandard, "ASME-SA516");
    // own expansion table used as stored: 1.58e-5 + (1.8e-5 - 1.58e-5) * 480 / 480 at 500
    a = Ask(fn, 1, 1, "SA240#", 500, 10);
    EXPECT_FLOAT_EQ(a.r.ExpansionCoefficient, 1.8e-5f);
    EXPECT_FLOAT_EQ(a.r.ElasticModulus, 160000);
    EXPECT_EQ(a.r.Density, 7930);

    // a failed lookup clears the values and keeps the row data of the bounding row
    a = Ask(fn, 1, 0, "Q245R", 100, 61);
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.r.ElasticModulus, 0);
    EXPECT_EQ(a.r.Category, 0);
    EXPECT_EQ(a.r.MaxTemperature, 475);
    EXPECT_STREQ(a.r.DeliveryState, "正火");
}

INSTANTIATE_TEST_SUITE_P(Tables, BothStandards, ::testing::Values(&kGb4732, &kGb150));

// Where the two standards' lookups differ: the temperature bounds, the GB24593 tube rule.
TEST(MaterialLookup, TemperatureBoundsAndTubeRulesOfEachStandard) {
    Tables a(kGb4732);
    WriteTables(a);
    // GB/T 4732.2 tests only the upper bound
    EXPECT_EQ(Ask(m61A, 21, 0, "Q345R", 10, 10).status, 0);
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", -30, 10).status, 0);
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", 480, 10).status, 3);
    EXPECT_EQ(Ask(m61A, 2, 0, "S30408(GB24593)", 20, 20).status, 0);
    Tables b(kGb150);
    WriteTables(b);
    EXPECT_EQ(Ask(m61, 21, 0, "Q345R", 10, 10).status, 3);
    EXPECT_EQ(Ask(m61, 1, 0, "Q245R", -30, 10).status, 3);
    EXPECT_EQ(Ask(m61, 1, 0, "Q245R", 480, 10).status, 3);
    Answer r = Ask(m61, 2, 0, "S30408(GB24593)", 20, 9);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.r.MaxSize, 8);
    r = Ask(m61, 2, 0, "S30408(GB24593)", 20, 5);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.r.RowMaxSize, 8);
    EXPECT_STREQ(r.r.ProductStandard, "GB/T12771");
}

// Reason texts byte for byte (GBK literals), worked out from the formats.
TEST(MaterialLookup, ReasonTexts) {
    Tables t(kGb4732);
    WriteTables(t);
    struct ReasonCase {
        int kind, row;
        const char* name;
        float t, size;
        int status;
        const char* reason;
    } cases[] = {
        {1, 0, "q999r", 100, 10, 1,
         "没找到数据原因:没有找到材料名称\n 材料类型 1 ,板材许用应力      \n , 材料名称 Q999R               \n,"
         "  所求温度  (℃) 100.0\n, 所求尺寸  (mm) 10.0\n"},
        {2, 0, "Q245R", 20, 0, 1,
         "没找到数据原因:没有找到材料名称\n 材料类型 2 ,管材许用应力      \n , 材料名称 Q245R               \n,"
         "  所求温度  (℃) 20.0\n, 所求尺寸  (mm)  0.0\n"},
        {1, 0, "Q245R", 100, 61, 2,
         "没找到数据原因:尺寸超限\n材料类型1,板材许用应力      \n,材料名称Q245R               \n,所求尺寸(mm)61.0\n,"
         "材料尺寸下限(mm) 3.0\n,材料尺寸上限(mm)60.0\n"},
        {1, 0, "Q245R", 480, 10, 3,
         "没找到数据原因:温度超限\n材料类型1,板材许用应力      \n,材料名称Q245R               \n,所求温度(℃)480.0\n,"
         "材料温度下限(℃)-20.0\n,材料温度上限(℃)475.0\n"},
        {11, 0, "Q345R", 5, 10, 0, "   "},
        {1, 0, "SA516Gr70#", 450, 20, 1,
         "没找到数据原因:用户库材料温度超限\n材料类型1,板材许用应力      \n,材料名称SA516Gr70#          \n,"
         "所求温度(℃)450.0\n,温度下限(℃)-29.0\n,温度上限(℃)400.0\n"},
        {1, 0, "SA516Gr70#", 20, 3, 1,
         "没找到数据原因:用户库材料尺寸超限\n材料类型1,板材许用应力      \n,材料名称SA516Gr70#          \n,"
         "所求尺寸(mm) 3.0\n,尺寸下限(mm) 6.0\n,尺寸上限(mm)100.0\n"},
        {1, 0, "SA240#", 20, 10, 1,
         "没找到数据原因:用户库材料应力类别错\n材料名称SA240#              ,\n用户库材料应力类别低应力    ,\n"
         "所求应力类别高应力    \n"},
    };
    for (const ReasonCase& c : cases) {
        Answer a = Ask(m61A, c.kind, c.row, c.name, c.t, c.size);
        EXPECT_EQ(a.status, c.status) << c.name;
        EXPECT_EQ(std::string(a.r.Reason), std::string(c.reason)) << c.name;
    }
    // the status-1 failure from the name table keeps what the caller had in the row fields
    Answer a = Ask(m61A, 1, 0, "Q999R", 100, 10);
    EXPECT_EQ(a.r.RowMinSize, -1);
    EXPECT_EQ(a.r.Source, 1);
}

// Two rows meeting at 16 mm: the boundary thickness belongs to the row ending there, for every
// grade and wherever the search lands.
TEST(MaterialLookup, ThicknessRowsMeetingAtABoundary) {
    struct BoundaryCase {
        const char* what;
        const char* rows;
        const char* name;
        float value;  // at 100 degrees, 16 mm
    } cases[] = {
        // rows 1-2 only: lo 1, hi 2, the search lands on row 1 (3-16)
        {"Q245R landing on the row ending at 16", "1 0 Q245R - - 1 -20 475 3 16 1 400 245 1 1 148 147\n"
                                                  "1 0 Q245R - - 1 -20 475 16 36 1 400 235 1 1 148 140\n",
         "Q245R", 147},
        // rows 1-3: lo 1, hi 3, the search lands on row 2 (16-36) and steps back
        {"Q245R landing on the row starting at 16", "1 0 Q245R - - 1 -20 475 3 16 1 400 245 1 1 148 147\n"
                                                    "1 0 Q245R - - 1 -20 475 16 36 1 400 235 1 1 148 140\n"
                                                    "1 0 Q345R - - 1 -20 475 3 16 1 510 345 1 1 189 189\n",
         "Q245R", 147},
        {"Q345R landing on the row ending at 16", "1 0 Q345R - - 1 -20 475 3 16 1 510 345 1 1 189 189\n"
                                                  "1 0 Q345R - - 1 -20 475 16 36 1 500 325 1 1 185 185\n",
         "Q345R", 189},
        {"Q345R landing on the row starting at 16", "1 0 Q345R - - 1 -20 475 3 16 1 510 345 1 1 189 189\n"
                                                    "1 0 Q345R - - 1 -20 475 16 36 1 500 325 1 1 185 185\n"
                                                    "1 0 S30408 - - 2 -196 600 1.5 80 1 520 220 2 2 137 137\n",
         "Q345R", 189},  // 16 mm lies in the 3~16 band for every grade
    };
    for (const Files* f : {&kGb4732, &kGb150}) {
        for (const BoundaryCase& c : cases) {
            Tables t(*f);
            t.Names(kNames);
            t.Rows(c.rows);
            Answer a = Ask(Fn(*f), 1, 0, c.name, 100, 16);
            EXPECT_EQ(a.status, 0) << c.what;
            EXPECT_EQ(a.r.Value, c.value) << c.what;
        }
    }
    // Q245R at the lower bound of its first row keeps that row (there is none before it)
    Tables t(kGb4732);
    t.Names(kNames);
    t.Rows("1 0 Q245R - - 1 -20 475 3 16 1 400 245 1 1 148 147\n");
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", 100, 3).status, 0);
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", 100, 0).r.RowMinSize, 3);
}

// The row of a thickness must not depend on where the bisection lands, that is on how many rows
// the table holds and where the grade's rows lie in it. Q345R has three bands, 3~16 (189 at
// 100 degrees), 16~36 (185) and 36~60 (177); a boundary thickness belongs to the band ending there.
TEST(MaterialLookup, ThicknessBandDoesNotDependOnTheTableSize) {
    const std::string names = std::string(kNames) + "F10 10\nF11 11\nF12 12\nF13 13\nF14 14\nF15 15\nF16 16\n"
                                                     "F17 17\nF18 18\nF19 19\nF20 20\nF21 21\nF22 22\nF23 23\n"
                                                     "F24 24\nF25 25\nF26 26\nF27 27\n";
    const std::string q345r = "1 0 Q345R - - 1 -20 475 3 16 1 510 345 1 1 189 189\n"
                              "1 0 Q345R - - 1 -20 475 16 36 1 500 325 1 1 185 185\n"
                              "1 0 Q345R - - 1 -20 475 36 60 1 490 315 1 1 177 177\n";
    // a table of size rows: before rows of Q245R (number 1, keys below Q345R's), Q345R, and grades
    // F10.. (keys above) to fill it up
    auto table = [&](int size, int before) {
        std::string rows;
        for (int i = 0; i < before; ++i)
            rows += "1 0 Q245R - - 1 -20 475 " + std::to_string(i) + " " + std::to_string(i + 1) + " 1 400 245 1 1 148 147\n";
        rows += q345r;
        for (int i = 0; i < size - before - 3; ++i)
            rows += "1 0 F" + std::to_string(10 + i) + " - - 1 -20 475 0 100 1 400 245 1 1 100 100\n";
        return rows;
    };
    const struct { int size, before; } layouts[] = {{3, 0}, {6, 0}, {6, 3}, {6, 1}, {20, 0}, {20, 8}, {20, 17}, {20, 4}};
    const struct { float size, value, rowMin, rowMax; } thicknesses[] = {
        {3, 189, 3, 16},   {10, 189, 3, 16},  {16, 189, 3, 16}, {20, 185, 16, 36},
        {36, 185, 16, 36}, {40, 177, 36, 60}, {60, 177, 36, 60},
    };
    for (const Files* f : {&kGb4732, &kGb150}) {
        for (const auto& l : layouts) {
            Tables t(*f);
            t.Names(names);
            t.Rows(table(l.size, l.before));
            for (const auto& k : thicknesses) {
                SCOPED_TRACE(std::to_string(l.size) + " rows, " + std::to_string(l.before) + " before Q345R, " +
                             std::to_string(k.size) + " mm" + (f->gb150 ? ", m61" : ", m61A"));
                Answer a = Ask(Fn(*f), 1, 0, "Q345R", 100, k.size);
                EXPECT_EQ(a.status, 0);
                EXPECT_EQ(a.r.Value, k.value);
                EXPECT_EQ(a.r.RowMinSize, k.rowMin);
                EXPECT_EQ(a.r.RowMaxSize, k.rowMax);
                EXPECT_EQ(a.r.MinSize, 3);
                EXPECT_EQ(a.r.MaxSize, 60);
            }
            // outside every band: status 2 with the grade's bounds, from any landing
            EXPECT_EQ(Ask(Fn(*f), 1, 0, "Q345R", 100, 2).status, 2);
            EXPECT_EQ(Ask(Fn(*f), 1, 0, "Q345R", 100, 61).status, 2);
        }
    }
}

TEST(MaterialLookup, MissingTablesShowTheirMessages) {
    for (const Files* f : {&kGb4732, &kGb150}) {
        Tables t(*f);
        platform::RecordingDesktop desk;
        Answer a = Ask(Fn(*f), 1, 0, "Q245R", 100, 10);
        EXPECT_EQ(a.status, 1);
        EXPECT_STREQ(a.r.Reason, "   ");
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].caption, "出错信息");
        EXPECT_EQ(desk.messages[0].icon, platform::Icon::Warning);
        EXPECT_EQ(desk.messages[0].text, f->gb150 ? "未找到matn.db文件，打开文件matn.db失败！"
                                                  : "未找到matnA.db文件，打开文件matnA.db失败！");
        t.Names(kNames);
        a = Ask(Fn(*f), 1, 0, "Q245R", 100, 10);
        EXPECT_EQ(a.status, 1);
        ASSERT_EQ(desk.messages.size(), 2u);
        if (f->gb150) {
            // a box without a caption of its own shows the program's title
            EXPECT_EQ(desk.messages[1].caption, platform::ApplicationTitle());
            EXPECT_EQ(desk.messages[1].text, "未找到m61.db文件，打开文件m61.db失败！");
        } else {
            EXPECT_EQ(desk.messages[1].caption, "出错信息");
            EXPECT_EQ(desk.messages[1].text, "未找到m61A.db文件，打开文件m61A.db失败！");
        }
        // a grade the name table does not hold needs no row table; no user library: status 1
        a = Ask(Fn(*f), 1, 0, "Q999R", 100, 10);
        EXPECT_EQ(a.status, 1);
        EXPECT_EQ(desk.messages.size(), 2u);
        EXPECT_EQ(std::string(a.r.Reason).rfind("没找到数据原因:没有找到材料名称", 0), 0u);
        // without curve files the moduli are 0
        t.Rows(kRows);
        a = Ask(Fn(*f), 1, 0, "Q245R", 100, 10);
        EXPECT_EQ(a.status, 0);
        EXPECT_EQ(a.r.ElasticModulus, 0);
        EXPECT_EQ(a.r.ExpansionCoefficient, 0);
    }
}

// Counts outside their records are a damaged table: a status and a reason, never a read past them.
TEST(MaterialLookup, DamagedTablesGiveAStatus) {
    const long row1 = sizeof(MaterialTableRecord);  // Q245R 3-16 is row 1
    struct DamageCase {
        const char* what;
        int which;  // 0 rows, 1 modulus curves, 2 user library
        long offset;
        float f;
        int32_t i;
        bool isFloat;
        const char* name;
    } cases[] = {
        {"row value count 23", 0, row1 + 80, 0, 23, false, "Q245R"},
        {"row value count 0", 0, row1 + 80, 0, 0, false, "Q245R"},
        {"row value count beyond its grid", 0, row1 + 80, 0, 17, false, "Q245R"},
        {"curve point count 1e30", 1, 80, 1e30f, 0, true, "Q245R"},
        {"curve point count NaN", 1, 80, NAN, 0, true, "Q245R"},
        {"user value count 25", 2, 416, 0, 25, false, "SA516Gr70#"},
    };
    for (const Files* f : {&kGb4732, &kGb150}) {
        for (const DamageCase& c : cases) {
            Tables t(*f);
            WriteTables(t);
            const char* file = c.which == 0 ? f->rows : c.which == 1 ? f->modulus : f->user;
            if (c.which == 2) t.Patch(file, c.offset, int16_t(c.i));
            else if (c.isFloat) t.Patch(file, c.offset, c.f);
            else t.Patch(file, c.offset, c.i);
            Answer a = Ask(Fn(*f), 1, 0, c.name, 100, 10);
            EXPECT_EQ(a.status, MaterialTableDamaged) << c.what;
            EXPECT_EQ(a.r.Value, 0) << c.what;
            EXPECT_EQ(std::string(a.r.Reason).rfind("没找到数据原因:材料数据文件损坏", 0), 0u) << c.what;
            // the file is named within the data folder
            EXPECT_NE(std::string(a.r.Reason).find(std::string("\n文件") + (file + 5) + ",记录"), std::string::npos)
                << c.what;
        }
    }
    // a header counting more rows than the file holds: the rows that are there
    Tables t(kGb4732);
    WriteTables(t);
    t.Patch(kGb4732.rows, 0, int16_t(30000));
    EXPECT_EQ(Ask(m61A, 21, 0, "Q345R", 425, 10).status, 0);
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", 100, 10).status, 0);
}

// Names and numbers of any size, NaN and infinities: never a fault, never a found value.
TEST(MaterialLookup, OversizedNamesAndNonFiniteNumbers) {
    Tables a(kGb4732);
    WriteTables(a);
    Tables b(kGb150);  // made current last; m61A is asked through its own tables below
    WriteTables(b);
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::string> names = {
        std::string(5000, 'Q'),
        "Q245R" + std::string(300, ' ') + "(正火)",
        std::string(250, 'S') + "S3(GB14976)" + std::string(40, 'x'),
        "S30408(GB24593)" + std::string(100, '#'),
        std::string(400, '\xB0'),  // lead bytes without their second byte
        "SA516Gr70" + std::string(1000, '#'),
        "",
    };
    const float numbers[] = {NAN, -NAN, inf, -inf, 3.4e38f, -3.4e38f, 1e-45f};
    for (LookupFn fn : {m61A, m61}) {
        Tables& t = fn == m61 ? b : a;
        std::filesystem::current_path(t.inst.Path("BIN"));
        for (const std::string& n : names)
            for (int kind : {1, 2, 11, 12, 21, 0, -7, 32767})
                for (float x : numbers) {
                    Answer r1 = Ask(fn, kind, 0, n, x, 10);
                    Answer r2 = Ask(fn, kind, 1, n, 100, x);
                    EXPECT_NE(r1.status, 0);
                    EXPECT_NE(r2.status, 0);
                }
        // known grades with non-finite numbers
        for (const char* n : {"Q245R", "S30408(GB14976)", "SA516Gr70#", "SA240#"})
            for (float x : {NAN, inf, -inf}) {
                EXPECT_NE(Ask(fn, 1, 1, n, x, 10).status, 0) << n;
                EXPECT_NE(Ask(fn, 1, 1, n, 100, x).status, 0) << n;
                Answer big = Ask(fn, 1, 1, n, 3.4e38f, -3.4e38f);
                EXPECT_NE(big.status, 0) << n;
            }
        for (int row : {-1, 2, 1000, -32768}) EXPECT_EQ(Ask(fn, 1, row, "S30408", 100, 10).status, 1);
    }
}

TEST(MaterialLookup, LowestCurveTemperature) {
    Tables t(kGb4732);
    WriteTables(t);
    std::string em = t.inst.Path("data/EMA.db").string();
    std::string al = t.inst.Path("data/alpeA.db").string();
    EXPECT_EQ(get_EDB_LOW_TEMP(2, em.c_str()), 20);
    EXPECT_EQ(get_EDB_LOW_TEMP(3, em.c_str()), 0);  // no third curve
    EXPECT_EQ(get_EDB_LOW_TEMP(0, em.c_str()), 0);
    EXPECT_EQ(get_EDB_LOW_TEMP(1, "/nonexistent/EMA.db"), 0);
    EXPECT_EQ(get_ALPHADB_LOW_TEMP(2.0f, &al[0]), -200);
    EXPECT_EQ(get_ALPHADB_LOW_TEMP(NAN, &al[0]), 0);
    EXPECT_EQ(get_ALPHADB_LOW_TEMP(-3e38f, &al[0]), 0);
}

namespace {

// A lookup into a result whose every byte starts as fill; the status and the result's bytes.
std::string AskBytes(LookupFn fn, const Case& c, unsigned char fill) {
    MaterialLookupResult r;
    std::memset(&r, fill, sizeof r);
    std::string name = c.name;
    const int16_t status = fn(static_cast<int16_t>(c.kind), static_cast<int16_t>(c.row), &name[0], c.t, c.size, &r);
    return std::to_string(status) + ":" + std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

}  // namespace

// Within a module-entry call a question asked again gets its answer without a new lookup: the
// same status and the same bytes, also in the fields the lookup leaves as the caller had them.
TEST(MaterialLookup, AnEntryCallAnswersRepeatedQuestionsAlike) {
    for (const Files* f : {&kGb4732, &kGb150}) {
        Tables t(*f);
        WriteTables(t);
        std::vector<std::string> outside;
        for (const Case& c : kCommonCases)
            for (unsigned char fill : {0x00, 0xA5, 0xFF}) outside.push_back(AskBytes(Fn(*f), c, fill));
        filecache::Scope call;
        for (int pass = 0; pass < 2; ++pass) {
            std::size_t k = 0;
            for (const Case& c : kCommonCases) {
                for (unsigned char fill : {0x00, 0xA5, 0xFF}) {
                    EXPECT_EQ(AskBytes(Fn(*f), c, fill), outside[k]) << c.what << ", pass " << pass << ", fill " << +fill;
                    ++k;
                }
            }
        }
    }
}

// Within one call each table file is read once; the next call reads it again, so a table edited
// between two calls answers its new value. A missing table is looked for again at every lookup.
TEST(MaterialLookup, TablesAreReadOncePerEntryCallAndAgainInTheNext) {
    const std::string edited = std::string(kRows).replace(std::string(kRows).find("148 147 140"), 11, "148 100 140");
    for (const Files* f : {&kGb4732, &kGb150}) {
        Tables t(*f);
        WriteTables(t);
        {
            filecache::Scope call;
            const long before = filecache::FilesOpened();
            EXPECT_EQ(Ask(Fn(*f), 1, 0, "Q245R", 100, 10).r.Value, 147);
            EXPECT_EQ(Ask(Fn(*f), 11, 0, "Q345R", 100, 10).status, 0);
            EXPECT_EQ(Ask(Fn(*f), 1, 0, "SA516Gr70#", 250, 20).status, 0);
            // name table, row table, user library, modulus and expansion curves: five files
            EXPECT_EQ(filecache::FilesOpened() - before, 5);
            t.Rows(edited);  // within the call the tables stay as they were read
            EXPECT_EQ(Ask(Fn(*f), 1, 0, "Q245R", 100, 10).r.Value, 147);
            {
                filecache::Scope nested;  // an inner scope drops nothing
                EXPECT_EQ(Ask(Fn(*f), 1, 0, "Q245R", 100, 10).r.Value, 147);
            }
            EXPECT_EQ(filecache::FilesOpened() - before, 5);
        }
        {
            filecache::Scope next;
            EXPECT_EQ(Ask(Fn(*f), 1, 0, "Q245R", 100, 10).r.Value, 100);
        }
        // outside a call every lookup reads the tables
        t.Rows(kRows);
        EXPECT_EQ(Ask(Fn(*f), 1, 0, "Q245R", 100, 10).r.Value, 147);
    }
    Tables t(kGb4732);
    platform::RecordingDesktop desk;
    filecache::Scope call;
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", 100, 10).status, 1);
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", 100, 10).status, 1);
    EXPECT_EQ(desk.messages.size(), 2u);  // the message of the missing name table, each time
    WriteTables(t);
    EXPECT_EQ(Ask(m61A, 1, 0, "Q245R", 100, 10).r.Value, 147);
}
