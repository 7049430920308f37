#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include "generalexception.h"
#include "newm71.h"
#include "testsupport.h"

namespace {

// Four abscissae, curves at 100 and 300 degrees C. The first two points of each curve lie on
// the elastic line B = 2EA/3: 2 x 2e5 x 1e-5 / 3 = 1.33333, 2 x 1.8e5 x 1e-4 / 3 = 12.
const char kChart[] =
    "4 2 0.01 0.00001 0\n"
    "0.00001 0.0001 0.001 0.01\n"
    "100 200000 1.333333 13.33333 100 120\n"
    "300 180000 1.2 12 80 100\n";

// Curves chosen by the room-temperature yield strength (labels in MPa).
const char kYieldChart[] =
    "2 2 0.01 0.001 0\n"
    "0.001 0.01\n"
    "200 200000 100 120\n"
    "300 200000 150 200\n";

std::string M(const NewM71& m) { return m.Message; }

}  // namespace

TEST(NewM71, CheckMatCutsTubeStandardSuffix) {
    struct { const char* in; const char* out; } cases[] = {
        {"S30408(GB13296)", "S30408"},
        {"S30408(GB14976)x", "S30408"},
        {"S31608(GB21832)", "S31608"},
        {"20", "20"},
        {"S30408(GB9948)", "S30408(GB9948)"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_STREQ(NewM71::CheckMat(c.in), c.out) << c.in;
}

TEST(NewM71, FactorBOnAChart) {
    testsupport::TempInstallation inst;
    inst.Write("data/T1", kChart);
    NewM71 m;
    struct { float T, A, B; const char* why; } cases[] = {
        // left of the chart: the elastic line at the A asked for, 2 x 5e-6 x 2e5 / 3
        {100, 0.000005f, 0.666667f, "below Amin"},
        {100, 0.00001f, 1.333333f, "at Amin"},
        // E at 200: 1.8e5 + (1.8e5 - 2e5)(200 - 300)/200 = 1.9e5; 2 x 1e-5 x 1.9e5 / 3
        {200, 0.00001f, 1.266667f, "elastic between curves"},
        {100, 0.0001f, 13.33333f, "on an abscissa"},
        // log-log on the elastic part is the line itself: 2 x 3e-5 x 2e5 / 3 = 4
        {100, 0.00003f, 4.0f, "elastic line"},
        // halfway in log A between 100 and 120: sqrt(100 x 120)
        {100, 0.0031622777f, 109.54451f, "between abscissae"},
        // halfway between the labels at A = 1e-3: sqrt(100 x 80)
        {200, 0.001f, 89.442719f, "between curves"},
        // both: (100 x 80 x 120 x 100)^(1/4)
        {200, 0.0031622777f, 98.984745f, "between curves and abscissae"},
        {100, 0.05f, 120, "right of Amax"},
        {200, 0.05f, 109.54451f, "right of Amax between curves"},
        {20, 0.001f, 100, "below the lowest curve"},
        {300, 0.001f, 80, "on the highest label"},
        {100, 0.0010005f, 100, "on the abscissa within 1e-6"},
    };
    for (auto& c : cases) EXPECT_NEAR(m.GetB("T1", c.T, c.A, 0), c.B, c.B * 2e-5) << c.why;
    EXPECT_EQ(m.GetB("T1", 350, 0.001f, 0), -1);
    EXPECT_EQ(M(m), "设计温度超过B值曲线图设计温度上限！");
    EXPECT_EQ(m.GetB("T1", 350, 0.000001f, 0), -4);  // the elastic step asks the modulus
    for (float bad : {0.0f, -0.001f, NAN}) {
        EXPECT_EQ(m.GetB("T1", 100, bad, 0), -1) << bad;
        EXPECT_EQ(M(m), "外压应变系数A不是正数！");
    }
}

TEST(NewM71, ModulusOfAChart) {
    testsupport::TempInstallation inst;
    inst.Write("data/T1", kChart);
    NewM71 m;
    EXPECT_FLOAT_EQ(m.QueryEyt("T1", 20), 200000);
    EXPECT_FLOAT_EQ(m.QueryEyt("T1", 100), 200000);
    EXPECT_FLOAT_EQ(m.QueryEyt("T1", 150), 195000);  // 1.8e5 + (-2e4)(150 - 300)/200
    EXPECT_FLOAT_EQ(m.QueryEyt("T1", 300), 180000);
    EXPECT_EQ(m.QueryEyt("T1", 301), -4);
    EXPECT_EQ(M(m), "设计温度超过B值曲线图设计温度上限！");
}

TEST(NewM71, YieldStrengthCharts) {
    testsupport::TempInstallation inst;
    inst.Write("data/5-6", kYieldChart);
    NewM71 m;
    // the label is the yield strength; the temperature does not choose the curve
    EXPECT_FLOAT_EQ(m.GetB("5-6", 500, 0.001f, 200), 100);
    // halfway: sqrt(100 x 150)
    EXPECT_NEAR(m.GetB("5-6", 500, 0.001f, 250), 122.47449f, 3e-3);
    // above the highest label: the highest curve
    EXPECT_FLOAT_EQ(m.GetB("5-6", 20, 0.01f, 400), 200);
    // left of the chart: the elastic line with E = 2.0e5 at any temperature, 2 x 1e-4 x 2e5 / 3
    EXPECT_NEAR(m.GetB("5-6", 700, 0.0001f, 100), 13.33333f, 1e-4);
}

TEST(NewM71, DamagedAndOversizedCharts) {
    testsupport::TempInstallation inst;
    std::string many;
    for (int i = 0; i < 5000; ++i) many += "1 ";
    struct { const char* name; std::string content; const char* message; } cases[] = {
        {"C24", "24 1 0.1 0.001 0 " + many, "B值曲线图已损坏(横坐标多于23个)：C24"},
        {"C6", "2 6 0.01 0.001 0 0.001 0.01 " + many, "B值曲线图已损坏(曲线多于5条)：C6"},
        {"Big", "23 5 0.1 0.001 0 " + many, "B值曲线图已损坏(数据个数与表头不符)：Big"},
        {"Short", "2 1 0.01 0.001 0 0.001 0.01 100 2e5 50", "B值曲线图已损坏(数据个数与表头不符)：Short"},
        {"Long", "2 1 0.01 0.001 0 0.001 0.01 100 2e5 50 60 70", "B值曲线图已损坏(数据个数与表头不符)：Long"},
        {"Text", "2 1 0.01 0.001 0 0.001 0.01 100 2e5 50 6O", "B值曲线图已损坏(含非数字内容)：Text"},
        {"Frac", "2.5 1 0.01 0.001 0 0.001 0.01 100 2e5 50 60", "B值曲线图已损坏(个数不是整数)：Frac"},
        {"None", "0 1 0.01 0.001 0", "B值曲线图已损坏(个数不合理)：None"},
        {"Desc", "2 1 0.01 0.001 0 0.01 0.001 100 2e5 50 60", "B值曲线图已损坏(横坐标不合理)：Desc"},
        {"Range", "2 1 0.05 0.001 0 0.001 0.01 100 2e5 50 60", "B值曲线图已损坏(横坐标范围与表头不符)：Range"},
        {"Zero", "2 1 0.01 0.001 0 0.001 0.01 100 2e5 0 60", "B值曲线图已损坏(B值不合理)：Zero"},
        {"Labels", "1 2 0.01 0.01 0 0.01 300 2e5 60 100 2e5 60", "B值曲线图已损坏(曲线标记未递增)：Labels"},
        {"Head", "2 1 0.01", "B值曲线图已损坏(表头不全)：Head"},
    };
    for (auto& c : cases) {
        inst.Write(std::string("data/") + c.name, c.content);
        NewM71 m;
        EXPECT_EQ(m.GetB(c.name, 100, 0.005f, 0), NewM71::kChartDamaged) << c.name;
        EXPECT_EQ(M(m), c.message);
        EXPECT_EQ(m.QueryEyt(c.name, 100), NewM71::kChartDamaged) << c.name;
    }
    NewM71 m;
    EXPECT_EQ(m.GetB("5-9", 100, 0.001f, 0), NewM71::kChartMissing);
    EXPECT_EQ(M(m), "B值曲线图文件不能打开：5-9");
    inst.Write("T1", kChart);  // in the installation folder, outside data
    for (const char* bad : {"../T1", "", "..", "a/b"}) {
        EXPECT_EQ(m.QueryEyt(bad, 100), NewM71::kChartMissing) << bad;
        EXPECT_EQ(M(m), "B值曲线图号不是数据文件夹中的文件名！");
    }
}

TEST(NewM71, FactorEtaNeedsAModulus) {
    NewM71 m;
    EXPECT_FLOAT_EQ(m.FactorEta(150000, 200000), 0.75f);
    EXPECT_THROW(m.FactorEta(150000, 0), GeneralException);
    EXPECT_THROW(m.FactorEta(NAN, 200000), GeneralException);
}

// The sample installation: every chart that its index files name reads as a sound chart.
TEST(NewM71, SampleChartsAreSound) {
    namespace fs = std::filesystem;
    fs::path old = fs::current_path();
    fs::current_path(fs::path(TARN_STAGE_DIR) / "BIN");
    int charts = 0;
    for (const char* index : {"MatA_B_1.txt", "MatA_B_2.txt", "MatA_B_3.txt"}) {
        std::ifstream in(fs::path(TARN_STAGE_DIR) / "data" / index);
        ASSERT_TRUE(in) << index;
        std::string t[7];
        while (in >> t[0] >> t[1] >> t[2] >> t[3] >> t[4] >> t[5] >> t[6]) {
            NewM71 m;
            ExternalPressureChart chart;
            EXPECT_EQ(m.ReadChart(t[1].c_str(), chart), 0) << index << " " << t[1] << " " << m.Message;
            ++charts;
        }
    }
    EXPECT_GE(charts, 10);
    fs::current_path(old);
}
