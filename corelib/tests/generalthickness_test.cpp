#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>
#include "gbktext.h"
#include "generalexception.h"
#include "generalthickness.h"
#include "testsupport.h"

namespace {

// A small series: plate section 1 ends at 12, so a plate above 12 runs on into section 2.
const char kSeries[] =
    "-0.1\n3\n4\n5\n6\n8\n10\n12\n"
    "-0.2\n2\n2.5\n3\n14\n16\n"
    "-0.3\n0.25\n2.5\n3.5\n44\n45\n46\n50\n"
    "-0.4\n0.5\n1\n1.5\n"
    "-1\n";

const char kPlan[] =
    "Q345R 1 GB/T713.2\n"
    "Q345R 2 GB/T8163\n"  // same name, other type: only the type asked for counts
    "P7 1 GB/T713.7\n"
    "P4 1 GB/T713.4\n"
    "Pother 1 Q/XYZ\n"
    "Twice 1 GB/T713.2\n"
    "Twice 1 GB/T713.4\n"  // the last matching row counts
    "T8163 2 GB/T8163\n"
    "T9948 2 GB/T9948\n"
    "T6479 2 GB/T6479\n"
    "T47019 2 NB/T47019\n"
    "T14976 2 GB/T14976\n"
    "T13296 2 GB/T13296\n"
    "T21833 2 GB/T21833\n"
    "Tother 2 GB/T3087\n";

struct Fixture {
    testsupport::TempInstallation inst;
    Fixture() {
        inst.Write("data/thickness.txt", kSeries);
        inst.Write("data/C1A.txt", kPlan);
    }
};

}  // namespace

TEST(GeneralThickness, ConstructorAndSimpleRules) {
    GeneralThickness g;
    EXPECT_EQ(g.CalculatedThickness, 0);
    EXPECT_TRUE(g.ReservedFlag);
    EXPECT_FALSE(g.C1Given || g.SuppressRoundError || g.RoundFailed);
    EXPECT_STREQ(g.Message, "");
    struct { int category; bool apply; float min; } cases[] = {
        {0, true, 3}, {1, true, 3}, {2, true, 2}, {5, true, 2}, {7, true, 2}, {1, false, 0}, {2, false, 0},
    };
    for (auto& c : cases) EXPECT_EQ(g.GetMinThickness(c.category, c.apply), c.min) << c.category;
    EXPECT_FLOAT_EQ(g.CalculateDesignThickness(10.2f, 2.0f), 12.2f);
    EXPECT_FLOAT_EQ(g.CalculateEffectiveThickness(14.0f, 0.3f, 2.0f), 11.7f);
}

TEST(GeneralThickness, C1ByProductStandard) {
    Fixture f;
    struct { const char* name; int kind; float t, D, c1; } cases[] = {
        {"Q345R", 1, 10, 1000, 0.3f},
        {"Q345R", 2, 2, 80, 0.4f},       // the pipe row of the same name
        {"P4", 1, 10, 1000, 0.0f},
        {"Pother", 1, 10, 1000, 0.0f},
        {"Twice", 1, 10, 1000, 0.0f},    // GB/T713.4 from the later row
        {"P7", 1, 1.9f, 0, 0.0f},
        {"P7", 1, 2.0f, 0, 0.25f},
        {"P7", 1, 2.5f, 0, 0.28f},
        {"P7", 1, 3.0f, 0, 0.3f},
        {"P7", 1, 100.0f, 0, 0.3f},
        {"P7", 1, 100.5f, 0, 0.0f},
        // GB/T8163, Do = 2t + D
        {"T8163", 2, 2, 80, 0.4f},       // Do 84 <= 102: max(0.25, 0.4)
        {"T8163", 2, 10, 80, 1.25f},     // Do 100: 0.125 x 10
        {"T8163", 2, 4, 200, 0.6f},      // Do 208, t/Do 0.019: 0.15 x 4
        {"T8163", 2, 2, 200, 0.4f},      // Do 204, t/Do 0.0098: max(0.3, 0.4)
        {"T8163", 2, 12, 200, 1.5f},     // Do 224, t/Do 0.054: 0.125 x 12
        {"T8163", 2, 30, 200, 3.0f},     // Do 260, t/Do 0.115: 0.10 x 30
        {"T9948", 2, 3, 50, 0.3f},
        {"T9948", 2, 4, 50, 0.4f},       // 0.10 x 4
        {"T6479", 2, 8, 50, 0.8f},
        {"T47019", 2, 8, 50, 0.8f},
        {"T14976", 2, 2.5f, 50, 0.3f},   // 0.12 x 2.5
        {"T14976", 2, 5, 50, 0.5f},
        {"T13296", 2, 2, 30, 0.2f},      // Do 34 <= 38: 0.10 x 2
        {"T13296", 2, 5, 30, 0.55f},     // Do 40: 0.11 x 5
        {"T21833", 2, 3, 50, 0.36f},     // 0.12 x 3
        {"T21833", 2, 6, 50, 0.6f},
        {"Tother", 2, 6, 50, 0.0f},
    };
    for (auto& c : cases) {
        GeneralThickness g;
        float got = g.GetC1(c.t, c.D, c.kind, c.name, false);
        EXPECT_FLOAT_EQ(got, c.c1) << c.name << " t=" << c.t << " D=" << c.D;
        EXPECT_FLOAT_EQ(g.C1, c.c1) << c.name;
    }
}

TEST(GeneralThickness, C1WithoutMatchGivenOrForging) {
    Fixture f;
    GeneralThickness g;
    g.C1 = 0.7f;
    EXPECT_FLOAT_EQ(g.GetC1(10, 100, 1, "Unknown", false), 0.7f);  // no row: C1 as it was
    EXPECT_FLOAT_EQ(g.GetC1(10, 100, 1, "q345r", false), 0.7f);    // names compare with case
    EXPECT_FLOAT_EQ(g.GetC1(10, 100, 1, "Q345R", true), 0.7f);     // given: the stored value
    EXPECT_FLOAT_EQ(g.GetC1(10, 100, 3, "Q345R", false), 0.0f);    // forging
    EXPECT_EQ(g.C1, 0.0f);
    // without the plan file, and with a stored C1, the given flag still answers
    std::filesystem::remove(f.inst.Path("data/C1A.txt"));
    g.C1 = 0.5f;
    EXPECT_FLOAT_EQ(g.GetC1(10, 100, 1, "Q345R", false), 0.5f);
    // a name longer than 51 characters is kept to 51
    std::string longName(60, 'N');
    f.inst.Write("data/C1A.txt", longName + " 1 GB/T713.2\n");
    GeneralThickness h;
    EXPECT_FLOAT_EQ(h.GetC1(10, 100, 1, std::string(51, 'N').c_str(), false), 0.3f);
}

TEST(GeneralThickness, RoundingAcrossSeriesSections) {
    Fixture f;
    struct { float t; int kind, category; float rowMin, rowMax, n; } cases[] = {
        {12.3f, 3, 1, 0, 1000, 13},   // forging: next whole millimetre
        {13.0f, 3, 1, 0, 1000, 13},
        {12.3f, 1, 0, 0, 0, 13},      // material not found
        {12.3f, 1, 5, 0, 0, 13},      // category above 2
        {2.2f, 1, 1, 0, 1000, 3},     // below the section's 3 mm: the lower limit
        {2.2f, 1, 1, 4, 1000, 4},     // the material's own lower bound is larger
        {4.5f, 1, 1, 0, 1000, 5},
        {6.0f, 1, 1, 0, 1000, 6},     // an available thickness stays
        {12.5f, 1, 1, 0, 1000, 14},   // past the section's end into the next section
        {2.1f, 1, 2, 0, 1000, 2.5f},
        {3.0f, 2, 1, 0, 1000, 3.5f},
        {44.5f, 2, 1, 0, 1000, 45},
        {0.7f, 2, 2, 0, 1000, 1},
    };
    for (auto& c : cases) {
        GeneralThickness g;
        EXPECT_FLOAT_EQ(g.RoundThickness(c.t, c.kind, c.category, c.rowMin, c.rowMax), c.n)
            << c.t << " kind " << c.kind << " category " << c.category;
        EXPECT_STREQ(g.Message, "");
    }
}

TEST(GeneralThickness, RoundingAboveTheLimit) {
    Fixture f;
    const std::string above = "圆整厚度超过材料的厚度上限！";
    struct { float t; int kind, category; float rowMax; } cases[] = {
        {451, 1, 1, 1000},      // above 450
        {30, 1, 1, 25},         // above the material's row bound
        {1.6f, 2, 2, 1000},     // past the last entry of the last section
    };
    for (auto& c : cases) {
        GeneralThickness g;
        EXPECT_EQ(g.RoundThickness(c.t, c.kind, c.category, 0, c.rowMax), -1) << c.t;
        EXPECT_EQ(std::string(g.Message), above) << c.t;
    }
    GeneralThickness g;
    EXPECT_THROW(g.RoundThickness(NAN, 1, 1, 0, 1000), GeneralException);
    EXPECT_THROW(g.RoundThickness(NAN, 3, 1, 0, 1000), GeneralException);
}

TEST(GeneralThickness, DamagedSeriesFileEndsWithAMessage) {
    struct { const char* content; const char* message; } cases[] = {
        {nullptr, "厚度系列文件thickness.txt不能打开，找不到圆整厚度！"},
        {"-0.2\n2\n3\n-1\n", "厚度系列文件thickness.txt缺少该类材料的厚度段，找不到圆整厚度！"},
        {"-0.1\n3\n4\n", "厚度系列文件thickness.txt没有结束标记-1，找不到圆整厚度！"},
    };
    for (auto& c : cases) {
        testsupport::TempInstallation inst;
        if (c.content) inst.Write("data/thickness.txt", c.content);
        GeneralThickness g;
        try {
            g.RoundThickness(5, 1, 1, 0, 1000);
            ADD_FAILURE() << "no exception";
        } catch (const GeneralException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(GeneralThickness, RingSectionThickness) {
    GeneralThickness g;
    struct { const char* type; const char* size; float t; } cases[] = {
        {"扁钢", "-100x10", 10},
        {"等边角钢", "L100x10", 10},
        {"反置等边角钢", "L63x6.5", 6.5f},
        {"T形钢", "T200x12", 12},
        {"不等边角钢", "L125x80x10", 10},
        {"反置不等边角钢", "L125x80x8", 8},
        {"槽钢", "[20ax73x7", 7},
        {"工字钢", "I20ax100x7", 7},
        {"扁钢", "L100", 0},            // no "x": the whole text, which starts with a letter
        {"扁钢", "12", 12},
        {"槽钢", "[20ax73", 73},        // no second "x": the number after the first
        {"", "L100x10", 0},             // no type chosen yet
        {"圆钢", "L100x10", 0},
    };
    for (auto& c : cases) EXPECT_FLOAT_EQ(g.GetRingThickness(c.type, c.size), c.t) << c.size;
    EXPECT_EQ(g.GetRingThickness(nullptr, nullptr), 0);
}

// The sample installation: four sections in their order, each ascending, ended by -1; plates
// run from 3 to 200 mm and beyond.
TEST(GeneralThickness, SampleSeriesIsSound) {
    std::ifstream in(std::filesystem::path(TARN_STAGE_DIR) / "data" / "thickness.txt");
    ASSERT_TRUE(in);
    std::vector<float> markers;
    std::vector<std::vector<float>> sections;
    std::string token;
    bool ended = false;
    while (in >> token) {
        float v = std::stof(token);
        ASSERT_FALSE(ended) << "entries after -1";
        if (v == -1.0f) { ended = true; continue; }
        if (v < 0) { markers.push_back(v); sections.emplace_back(); continue; }
        ASSERT_FALSE(sections.empty());
        if (!sections.back().empty()) {
            EXPECT_GT(v, sections.back().back()) << token;
        }
        sections.back().push_back(v);
    }
    EXPECT_TRUE(ended);
    ASSERT_EQ(markers, (std::vector<float>{-0.1f, -0.2f, -0.3f, -0.4f}));
    EXPECT_EQ(sections[0].front(), 3);
    EXPECT_GE(sections[0].back(), 200);
    for (float t : {3.0f, 10.0f, 16.0f, 25.0f, 100.0f, 200.0f})
        EXPECT_NE(std::find(sections[0].begin(), sections[0].end(), t), sections[0].end()) << t;
}
