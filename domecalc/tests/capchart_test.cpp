// The reinforcement-factor charts of the spherical-cap head: reading and interpolation.
#include <gtest/gtest.h>
#include <string>
#include "capchart.h"
#include "generalexception.h"
#include "testsupport.h"

namespace {

// Three abscissae 0.001, 0.01, 0.1; curves Ri/Di = 1.0 (Q 3, 2, 1.5) and 0.8 (Q 2, 1.6, 1.2).
const char kTiny[] = "3 2\n0.001 0.01 0.1\n1.0 3 2 1.5\n0.8 2 1.6 1.2\n";

std::string Message(const std::string& chart) {
    testsupport::TempInstallation inst;
    inst.Write("data/Fig4-13.txt", chart);
    try {
        capchart::Read("../data/Fig4-13.txt");
    } catch (const GeneralException& e) {
        return std::string(e.what());
    }
    return "";
}

TEST(CapChart, InterpolatesOnPointsBetweenPointsAndBetweenCurves) {
    testsupport::TempInstallation inst;
    inst.Write("data/Fig4-14.txt", kTiny);
    const ReinforcementChart c = capchart::Read("../data/Fig4-14.txt");
    struct Case {
        float x, r, q;
        const char* what;
    } cases[] = {
        {0.01f, 1.0f, 2.0f, "on a table point"},
        {0.1f, 0.8f, 1.2f, "last abscissa of the last curve"},
        // log10 x = -2.5 lies halfway between -3 and -2: 2 + 0.5·(1.6 - 2) = 1.8
        {0.0031622777f, 0.8f, 1.8f, "between points on one curve"},
        // at x = 0.1, r = 0.9 is halfway: 1.5 + (1.2 - 1.5)·0.5 = 1.35
        {0.1f, 0.9f, 1.35f, "between curves on an abscissa"},
        // r = 0.85: t = (0.85 - 1)/(0.8 - 1) = 0.75; W(0.01) = 2 - 0.4·0.75 = 1.7,
        // W(0.1) = 1.5 - 0.3·0.75 = 1.275; log10 0.05 = -1.30103, fraction 0.69897:
        // Q = 1.7 + 0.69897·(1.275 - 1.7) = 1.402938
        {0.05f, 0.85f, 1.402938f, "between curves and between points"},
        // a label within 1e-6 takes its curve: r = 0.8000005 reads curve 0.8
        {0.001f, 0.8000005f, 2.0f, "label within the tolerance"},
    };
    for (const Case& k : cases) EXPECT_NEAR(capchart::Interpolate(c, k.x, k.r, "t"), k.q, 2e-5) << k.what;
    // Ri/Di = 0.7 and pc/[σ]t beyond the last abscissa lie outside this chart: no Q, no zero.
    EXPECT_THROW(capchart::Interpolate(c, 0.01f, 0.7f, "t"), GeneralException);
    EXPECT_THROW(capchart::Interpolate(c, 0.2f, 1.0f, "t"), GeneralException);
}

TEST(CapChart, GetQHoldsTheAbscissaAndChecksTheRatio) {
    testsupport::TempInstallation inst;
    const std::string wide = "3 4\n0.001 0.01 0.1\n1.0 3 2 1.5\n0.9 2.5 1.8 1.4\n0.8 2 1.6 1.2\n0.7 1.5 1.3 1.1\n";
    inst.Write("data/Fig4-13.txt", wide);
    inst.Write("data/Fig4-15.txt", kTiny);
    // 2/10 = 0.2 is read at 0.1; 0.005/10 = 0.0005 at 0.001
    EXPECT_FLOAT_EQ(capchart::GetQ(1, 2.0f, 10.0f, 1000, 1000), 1.5f);
    EXPECT_FLOAT_EQ(capchart::GetQ(1, 0.005f, 10.0f, 700, 1000), 1.5f);
    // Ri/Di = 0.7 and 1.0 exactly are accepted, 0.69 is not
    EXPECT_FLOAT_EQ(capchart::GetQ(1, 0.1f, 10.0f, 700, 1000), 1.3f);
    try {
        capchart::GetQ(1, 0.1f, 10.0f, 690, 1000);
        ADD_FAILURE() << "Ri/Di 0.69 accepted";
    } catch (const GeneralException& e) {
        EXPECT_EQ(std::string(e.what()), "球冠形封头Ri/Di比值超出[0.7,1.0]的范围，无法获取加强系数Q值!");
    }
    EXPECT_THROW(capchart::GetQ(1, 0.1f, 10.0f, 1010, 1000), GeneralException);
    // chart 3 is its own file; chart 2 is missing here
    EXPECT_FLOAT_EQ(capchart::GetQ(3, 0.01f, 1.0f, 800, 1000), 1.6f);  // x = 0.01 on curve 0.8
    try {
        capchart::GetQ(2, 0.1f, 10.0f, 800, 1000);
        ADD_FAILURE() << "missing chart read";
    } catch (const GeneralException& e) {
        EXPECT_EQ(std::string(e.what()), "球冠形封头加强系数图文件不能打开：Fig4-14.txt !");
    }
    EXPECT_THROW(capchart::GetQ(1, 0.1f, 0.0f, 800, 1000), GeneralException);
}

TEST(CapChart, DamagedOrOversizedChartsAreNamed) {
    EXPECT_EQ(Message(kTiny), "");
    EXPECT_EQ(Message(std::string("3 2\r\n0.001 0.01 0.1\r\n1.0 3 2 1.5\r\n0.8 2 1.6 1.2\r\n")), "");
    struct Case {
        std::string chart;
        const char* why;
    } cases[] = {
        {"", "表头不全"},
        {"3 2\n0.001 0.01 0.1\n1.0 3 2 1.5\n0.8 2 1.6\n", "数据个数与表头不符"},
        {std::string(kTiny) + "7\n", "数据个数与表头不符"},
        {"22 1\n", "横坐标多于21个"},
        {"3 8\n", "曲线多于7条"},
        {"3.5 2\n", "个数不是整数"},
        {"3 2\n0.001 0.01 0.1\n1.0 3 x 1.5\n0.8 2 1.6 1.2\n", "含非数字内容"},
        {"3 2\n0.001 0.1 0.01\n1.0 3 2 1.5\n0.8 2 1.6 1.2\n", "横坐标不合理"},
        {"3 2\n0 0.01 0.1\n1.0 3 2 1.5\n0.8 2 1.6 1.2\n", "横坐标不合理"},
        {"3 2\n0.001 0.01 0.1\n0.8 3 2 1.5\n1.0 2 1.6 1.2\n", "曲线标记未递减"},
        {"3 2\n0.001 0.01 0.1\n1.0 3 2 nan\n0.8 2 1.6 1.2\n", "含非数字内容"},
        {"3 2\n0.001 0.01 0.1\n1.0 3 2 0\n0.8 2 1.6 1.2\n", "Q值不合理"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Message(k.chart), std::string("球冠形封头加强系数图已损坏(") + k.why + ")：Fig4-13.txt !") << k.chart;
    // A huge file stops being read after one number more than the largest chart holds.
    std::string huge = "21 7\n";
    for (int i = 0; i < 100000; ++i) huge += "1 ";
    EXPECT_EQ(Message(huge), "球冠形封头加强系数图已损坏(数据个数与表头不符)：Fig4-13.txt !");
}

}  // namespace

namespace {

// The sample installation's three charts read and cover the whole range the head asks for.
TEST(CapChart, SampleChartsCoverTheRange) {
    for (const char* name : {"Fig4-13.txt", "Fig4-14.txt", "Fig4-15.txt"}) {
        const std::string path = std::string(TARN_STAGE_DIR) + "/data/" + name;
        const ReinforcementChart c = capchart::Read(path);
        EXPECT_FLOAT_EQ(c.X[0], 0.001f) << name;
        EXPECT_FLOAT_EQ(c.X[c.AbscissaCount - 1], 0.1f) << name;
        EXPECT_FLOAT_EQ(c.Label[0], 1.0f) << name;
        EXPECT_FLOAT_EQ(c.Label[c.CurveCount - 1], 0.7f) << name;
        for (float x : {0.001f, 0.0123f, 0.1f})
            for (float r : {0.7f, 0.85f, 1.0f}) EXPECT_GT(capchart::Interpolate(c, x, r, name), 1.0f) << name;
    }
}

}  // namespace
