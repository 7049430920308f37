// The sample nozzle charts of the staged installation load and answer within the method's scope.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "kcurves.h"
#include "kmchart.h"
#include "testsupport.h"

namespace {

namespace fs = std::filesystem;

// Copies the staged chart files into a temporary installation before each test, then sweeps the
// lookups over grids of parameters. The lookups get no path, only parameters, so the copy in SetUp
// must come first. One test bounds the Km values; the other checks only that a K lookup succeeds.
struct SampleCharts : ::testing::Test {
    testsupport::TempInstallation inst;
    void SetUp() override {
        for (auto& e : fs::directory_iterator(fs::path(TARN_STAGE_DIR) / "data")) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 matches only at the start, so it works as a prefix test.
            if (name == "M03Curve.txt" || name.rfind("CSCBPV-", 0) == 0) fs::copy(e.path(), inst.Path("data") / name);
        }
    }
};

TEST_F(SampleCharts, KmChartCoversTheScope) {
    for (float lambda : {0.1f, 1.5f, 12.0f})
        for (float y : {0.1f, 0.5f, 2.0f})
            for (float rho : {0.05f, 0.205f, 0.9f})
                for (int group : {0, 1}) {
                    float km = 0;
                    // A negative return means the lookup succeeded; km comes back through the
                    // reference.
                    EXPECT_LT(LookupKmChart(group, lambda, y, rho, km), 0) << lambda << " " << y << " " << rho;
                    EXPECT_GT(km, 1.0f);
                    EXPECT_LT(km, 20.0f);
                }
}

TEST_F(SampleCharts, EveryKFileAnswers) {
    const struct {
        int groups, angle;
        // Each row sets exactly one load to 1, so a failure points to the curves of that load.
        float p, Mx, My, Mz, Px, Py, Pz;
    } loads[] = {
        {4, 0, 1, 0, 0, 0, 0, 0, 0}, {4, 1, 1, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0, 1}, {4, 1, 0, 0, 0, 0, 0, 0, 1},
        {2, 0, 0, 1, 0, 0, 0, 0, 0}, {4, 1, 0, 1, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 1, 0, 0, 0, 0},
        {4, 0, 0, 0, 0, 0, 1, 0, 0}, {2, 1, 0, 0, 0, 0, 1, 0, 0}, {4, 1, 0, 0, 0, 0, 0, 1, 0}, {2, 1, 0, 0, 0, 1, 0, 0, 0},
    };
    // 0.29 and 0.3 straddle the limit ρ < 0.3, where the shear curves change files.
    for (float rho : {0.1f, 0.29f, 0.3f, 0.9f})
        for (float DT : {10.0f, 300.0f, 650.0f})
            for (float tT : {0.5f, 1.3f, 2.0f})
                for (const auto& l : loads) {
                    float K[8] = {};
                    EXPECT_EQ(LookupKFactors(l.groups, l.angle, rho, DT, tT, l.p, l.Mx, l.My, l.Mz, l.Px, l.Py, l.Pz, K),
                              KFound)
                        << rho << " " << DT << " " << tT;
                }
}

}  // namespace
