// The K-curve files: the choice of file, the brackets over t/T and D/T, the drawn curves and
// nodes, the range of ρ, the file faults and the slots of the result.
#include <gtest/gtest.h>
#include <string>
#include "kcurves.h"
#include "numtext.h"
#include "testsupport.h"

namespace {

// One group of t/T 0.5 and 1.0, each with curves D/T 10 and 100 of the constant values
// v[0] (0.5, 10), v[1] (0.5, 100), v[2] (1.0, 10), v[3] (1.0, 100), valid for ρ 0.1 to 0.9.
struct Group {
    float v[4];
};

std::string KFile(std::initializer_list<Group> groups) {
    std::string head, curves;
    for (const Group& g : groups) {
        head += "2 0.5 2 1.0 2\n";
        const float dt[4] = {10, 100, 10, 100};
        for (int i = 0; i < 4; ++i) curves += numtext::Printf("%g 1 %g 0.1 0.9\n", dt[i], g.v[i]);
    }
    return head + curves + "-99\n";
}

struct KFixture : ::testing::Test {
    testsupport::TempInstallation inst;
    float K[8] = {};
    void File(const char* name, const std::string& text) { inst.Write(std::string("data/") + name, text); }
    // the pressure case at 0°
    int32_t Pressure(float rho, float DT, float tT) {
        return LookupKFactors(4, 0, rho, DT, tT, 1, 0, 0, 0, 0, 0, 0, K);
    }
};

TEST_F(KFixture, BracketsNodesAndDrawnCurves) {
    File("CSCBPV-P-K-0.txt", KFile({{1, 2, 3, 5}, {1, 2, 3, 5}, {1, 2, 3, 5}, {1, 2, 3, 5}}));
    const struct {
        const char* what;
        float rho, DT, tT;
        int32_t status;
        float K0;
    } cases[] = {
        // D/T 55, t/T 0.75: 1 + 1·45/90 = 1.5 and 3 + 2·45/90 = 4, then 1.5 + 2.5·0.5 = 2.75
        {"between all four", 0.5f, 55, 0.75f, KFound, 2.75f},
        {"node", 0.5f, 10, 0.5f, KFound, 1},
        // D/T on the drawn curves 100: 2 + (5 - 2)·0.5
        {"drawn D/T", 0.5f, 100, 0.75f, KFound, 3.5f},
        // t/T on the drawn value 1.0: 3 + 2·45/90
        {"drawn t/T", 0.5f, 55, 1.0f, KFound, 4},
        {"rho at the range end", 0.9f, 55, 0.75f, KFound, 2.75f},
        {"rho beyond", 0.95f, 55, 0.75f, KOutsideRange, 0},
        {"t/T beyond", 0.5f, 55, 1.2f, KOutsideRange, 0},
        {"D/T beyond", 0.5f, 5, 0.75f, KNoCurvePair, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        for (float& v : K) v = 0;
        EXPECT_EQ(Pressure(k.rho, k.DT, k.tT), k.status);
        EXPECT_NEAR(K[0], k.K0, 1e-5);
    }
}

TEST_F(KFixture, FileFaultsAndSingleValues) {
    EXPECT_EQ(Pressure(0.5f, 55, 0.75f), KFileFault);  // no file
    const std::string good = KFile({{1, 2, 3, 5}, {1, 2, 3, 5}, {1, 2, 3, 5}, {1, 2, 3, 5}});
    File("CSCBPV-P-K-0.txt", good.substr(0, good.size() - 4));
    EXPECT_EQ(Pressure(0.5f, 55, 0.75f), KFileFault);
    File("CSCBPV-P-K-0.txt", "6 " + good);  // six t/T values: beyond the table
    EXPECT_EQ(Pressure(0.5f, 55, 0.75f), KFileFault);
    File("CSCBPV-P-K-0.txt", "2 0.5 2 1.0 2\n10 15 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.1 0.9\n");
    EXPECT_EQ(Pressure(0.5f, 55, 0.75f), KFileFault);  // 15 coefficients
    // a group with one t/T value never brackets
    File("CSCBPV-M3-K-90.txt", "1 0.5 2\n1 0.5 2\n10 1 1 0.1 0.9\n100 1 1 0.1 0.9\n10 1 1 0.1 0.9\n100 1 1 0.1 0.9\n-99\n");
    EXPECT_EQ(LookupKFactors(2, 1, 0.5f, 55, 0.5f, 0, 0, 0, 1000, 0, 0, 0, K), KOutsideRange);
}

TEST_F(KFixture, FilesAndSlotsByLoad) {
    // a shear Px at ρ 0.3 reads the files for ρ ≥ 0.3
    File("CSCBPV-P1-K-90-1.txt", KFile({{1, 1, 1, 1}, {1, 1, 1, 1}}));
    File("CSCBPV-P1-K-90-2.txt", KFile({{7, 7, 7, 7}, {8, 8, 8, 8}}));
    EXPECT_EQ(LookupKFactors(2, 1, 0.3f, 55, 0.75f, 0, 0, 0, 0, 500, 0, 0, K), KFound);
    EXPECT_FLOAT_EQ(K[4], 7);
    EXPECT_FLOAT_EQ(K[5], 8);

    // My with two groups fills K[4] and K[5] only; Mx with four groups K[2] to K[5]
    File("CSCBPV-M2-K-90.txt", KFile({{2, 2, 2, 2}, {3, 3, 3, 3}}));
    float my[8] = {};
    EXPECT_EQ(LookupKFactors(2, 1, 0.5f, 55, 0.75f, 0, 0, 1e6f, 0, 0, 0, 0, my), KFound);
    const float myWant[8] = {0, 0, 0, 0, 2, 3, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(my[i], myWant[i]) << i;
    File("CSCBPV-M1-K-90.txt", KFile({{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}}));
    float mx[8] = {};
    EXPECT_EQ(LookupKFactors(4, 1, 0.5f, 55, 0.75f, 0, 1e6f, 0, 0, 0, 0, 0, mx), KFound);
    const float mxWant[8] = {0, 0, 1, 2, 3, 4, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(mx[i], mxWant[i]) << i;

    const struct {
        int32_t groups, angle;
        float p, Mx, My, Mz, Px, Py, Pz;
        int slot;
    } slots[] = {
        {4, 0, 1, 0, 0, 0, 0, 0, 0, 1}, {4, 1, 1, 0, 0, 0, 0, 0, 0, 5}, {4, 1, 0, 0, 0, 0, 0, 0, 9, 5},
        {2, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {4, 0, 0, 1, 0, 0, 0, 0, 0, 3}, {4, 0, 0, 0, 1, 0, 0, 0, 0, 1},
        {2, 0, 0, 0, 0, 0, 1, 0, 0, 5}, {4, 0, 0, 0, 0, 0, 0, 1, 0, 1}, {2, 0, 0, 0, 0, 1, 0, 0, 0, 1},
        // the pressure decides only when it is positive
        {4, 1, -1, 0, 0, 0, 0, 0, 9, 5},
    };
    for (const auto& s : slots) {
        float k[8] = {};
        EXPECT_EQ(StoreKFactor(s.groups, s.angle, 1, 6.5f, s.p, s.Mx, s.My, s.Mz, s.Px, s.Py, s.Pz, k), 1);
        EXPECT_FLOAT_EQ(k[s.slot], 6.5f) << s.slot;
    }
}

TEST(KCurve, PolynomialWithinItsRange) {
    KCurve c;
    c.CoefficientCount = 3;
    c.Coefficients[0] = 1;
    c.Coefficients[1] = 2;
    c.Coefficients[2] = 3;
    c.RhoMin = 0.1f;
    c.RhoMax = 0.9f;
    EvaluateKCurve(c, 0.5f);  // 1 + 2·0.5 + 3·0.25
    EXPECT_EQ(c.RangeStatus, 0);
    EXPECT_FLOAT_EQ(c.Value, 2.75f);
    EvaluateKCurve(c, 0.1f);
    EXPECT_EQ(c.RangeStatus, 0);
    EvaluateKCurve(c, 0.05f);
    EXPECT_EQ(c.RangeStatus, -1);
    EXPECT_EQ(c.Value, 0);
    EvaluateKCurve(c, 1);
    EXPECT_EQ(c.RangeStatus, 1);
}

}  // namespace
