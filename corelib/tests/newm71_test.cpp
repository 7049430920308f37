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

namespace {

// Index records: name, chart, a text, temperature range, end marker, material type.
const char kPlateIndex[] =
    "Q345R T1 GB/T713.2 -20 475 2 1\n"
    "Q345R T9 other -20 475 2 2\n"          // another type
    "CrMo T1 GB/T713.2 20 300 1 1\n"        // two ranges of one material
    "CrMo 5-6 GB/T713.2 300 500 2 1\n"
    "Creep T1 GB/T713.2 -20 300 2 1\n"
    "Bad ../T1 GB/T713.2 -20 300 2 1\n";

struct ChartInstallation {
    testsupport::TempInstallation inst;
    ChartInstallation() {
        inst.Write("data/T1", kChart);
        inst.Write("data/5-6", kYieldChart);
        inst.Write("data/MatA_B_1.txt", kPlateIndex);
        inst.Write("data/MatA_B_2.txt", "S30408 T1 GB/T13296 -196 600 2 2\n");
        inst.Write("data/creepageA.txt", "Creep 1 0 100 350\n");
    }
};

}  // namespace

TEST(NewM71, ChartChoiceByMaterialAndTemperature) {
    ChartInstallation f;
    const std::string none = "无法查取材料对应的B值曲线图号";
    const std::string above = "设计温度超过B值曲线图设计温度上限！";
    const std::string below = "设计温度小于B值曲线图设计温度下限！";
    struct { const char* name; int kind; float T; int rc; const char* chart; std::string message; } cases[] = {
        {"Q345R", 1, 100, 0, "T1", ""},
        {"Q345R", 1, 500, -1, "", above},
        {"Q345R", 1, -30, -1, "", below},
        {"q345r", 1, 100, -2, "", none},           // names compare with case
        {"Q345R", 3, 100, -2, "", none},           // no forging index file
        {"Q345R", 4, 100, -2, "", none},           // bolts have no index
        {"CrMo", 1, 200, 0, "T1", ""},
        {"CrMo", 1, 400, 0, "5-6", ""},            // the second range of the material
        {"CrMo", 1, 550, -1, "", above},
        {"CrMo", 1, 10, -1, "", below},            // the first record lets the search go on
        {"Creep", 1, 340, 0, "T1", ""},            // accepted up to the creep temperature 350
        {"Creep", 1, 360, -1, "", above},
        {"S30408(GB13296)", 2, 100, 0, "T1", ""},  // pipe names lose their tube-standard suffix
        {"Bad", 1, 100, NewM71::kChartMissing, "", "B值曲线图号不是数据文件夹中的文件名！"},
    };
    for (auto& c : cases) {
        NewM71 m;
        EXPECT_EQ(m.IndexofB(c.name, c.kind, c.T, 10), c.rc) << c.name << " " << c.T;
        EXPECT_STREQ(m.FigureNo, c.chart) << c.name << " " << c.T;
        if (c.rc != 0) {
            EXPECT_EQ(M(m), c.message) << c.name << " " << c.T;
        }
    }
}

TEST(NewM71, UserChartIndex) {
    ChartInstallation f;
    f.inst.Write("data/User/UserMatA_B.txt",
                 "MyGrade T1 x 20 300 9\n"
                 "Other T1 x 20 300 9\n"
                 "Late T1 x 20 300 9\n"
                 "Late 5-6 x 300 400 9\n"
                 "Last T1 x 20 300 9\n");
    struct { const char* name; float T; int rc; const char* chart; } cases[] = {
        {"MyGrade#", 100, 0, "T1"},    // stored without the user mark
        {"MyGrade", 100, -2, ""},
        {"MyGrade#", 350, -2, ""},     // out of range, but the last record decides: another name
        {"Last#", 350, -1, ""},        // out of range on the last record
        {"Late#", 350, 0, "5-6"},      // a further record of the name holds T
    };
    for (auto& c : cases) {
        NewM71 m;
        EXPECT_EQ(m.IndexofB(c.name, 1, c.T, 10), c.rc) << c.name << " " << c.T;
        EXPECT_STREQ(m.FigureNo, c.chart) << c.name;
    }
    // a standard record wins over the user file
    f.inst.Write("data/User/UserMatA_B.txt", "Q345R 5-6 x 20 300 9\n");
    NewM71 m;
    EXPECT_EQ(m.IndexofB("Q345R", 1, 100, 10), 0);
    EXPECT_STREQ(m.FigureNo, "T1");
}

TEST(NewM71, ModulusAndEttAOfAMaterial) {
    ChartInstallation f;
    NewM71 m;
    EXPECT_FLOAT_EQ(m.GetEyt("Q345R", 1, 150, 10), 195000);   // from the chart
    EXPECT_FLOAT_EQ(m.GetEyt("CrMo", 1, 450, 10), 200000);    // chart 5-6: 2.0e5 at any temperature
    EXPECT_EQ(m.GetEyt("Nothing", 1, 100, 10), -2);
    // 1.5 B / A with B = 100 at A = 1e-3 and T = 100: 150000
    EXPECT_FLOAT_EQ(m.GetEttA("Q345R", 1, 1, 100, 10, 0.001f, 200, 345), 150000);
    // chart 5-6 by the yield strength 300: B = 150 at A = 1e-3, 1.5 x 150 / 1e-3
    EXPECT_FLOAT_EQ(m.GetEttA("CrMo", 1, 1, 400, 10, 0.001f, 200, 300), 225000);
    EXPECT_EQ(m.GetEttA("Nothing", 1, 1, 430, 10, 0.001f, 200, 345), -1);
    EXPECT_EQ(M(m), "设计温度超过B值曲线图设计温度上限！");
    EXPECT_EQ(m.GetEttA("Nothing", 1, 1, 100, 10, 0.001f, 200, 345), -2);
    EXPECT_EQ(M(m), "无法查取材料对应的B值曲线图号");
    EXPECT_EQ(m.GetEttA("Q345R", 1, 1, 100, 10, 0, 200, 345), -1);  // A = 0 cannot be divided by
    // the plasticity factor from the stored values: 150000 / 195000
    EXPECT_NEAR(m.FactorEta(150000, 195000), 0.769231f, 1e-6);
}
