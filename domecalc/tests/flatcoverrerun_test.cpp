// Flat covers designed and then checked with the designed nominal thickness: the check passes
// what the design sized, with the coefficient the design used and listed.
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <string>
#include "flatcoverfixture.h"
#include "headcal.h"
#include "resultfile.h"

namespace {

using flatcoverfixture::Cover;

int RunHeads(DataPackage& data) { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""); }

// The cylinder of the fixture given δn 6 (δes 4.7) on Di 600 or 1000.
void ThinCylinder(DataPackage& data) {
    flatcoverfixture::AttachedCylinder(data);
    data.Cylinder[0]->NominalThickness = 6;
}

}  // namespace

// TS1 rounds to whole millimetres, δmin 3, C1 0.3 given, C2 1 unless changed.
TEST(FlatCoverRerun, TheCheckPassesWhatTheDesignSized) {
    struct Case {
        const char* name;
        std::function<void(DataPackage&)> setUp;
        float delta, nominal;
        const char* K;  // as listed
    } cases[] = {
        // type 3, Dc 200, p 0.1: δ = 200·√(0.3·0.1/150) = 2.8284 < δmin 3; C2 1.7:
        // δn = 3 + 0.3 + 1.7 = 5, and δe = 5 - 0.3 - 1.7 is 2.9999998 in floats, δmin within 1e-6
        {"self-sealing at the minimum thickness",
         [](DataPackage& d) { Cover(d, 0, 3, 0.1f, 0, 600, 200).CorrosionAllowance = 1.7f; }, 2.8284f, 5, "0.3"},
        // type 6, Dc 594, L 60, p 0.4, [σ]t 167, C2 0 (C 0.3), on the thin cylinder (Di 600).
        // Start plate 4 (δep 3.7): A < 0 ≤ L, K 0.1, δ = 594·√(0.1·0.4/167) = 9.1930 → 10.
        // Plate 10 (δep 9.7): √(594·9.7) = 75.907, A = (1.1 - 0.8·(4.7/9.7)²)·75.907 = 69.24 > L,
        // B = 2·√(594·4.7) = 105.7 > L: K 0.17, δ = 594·√(0.17·0.4/167) = 11.9863 → 13.
        // Plate 13 (δep 12.7): A = (1.1 - 0.8·(4.7/12.7)²)·√(594·12.7) = 86.02 > L: K 0.17 again.
        {"knuckle, internal pressure",
         [](DataPackage& d) {
             ThinCylinder(d);
             Head& h = Cover(d, 0, 6, 0.4f, 0, 600, 594);
             h.FlatCoverKnuckleLength = 60;
             h.AllowableStressT = 167;
             h.CorrosionAllowance = 0;
         },
         11.9863f, 13, "0.17"},
        // type 6, Dc 1000, L 50, p -0.1, [σ]t 210 on the thin cylinder (Di 1000).
        // Start plate 5 (δep 3.7): A < 0, K 0.1, δ = 1000·√(0.1·0.1/210) = 6.9007 → 9 (δep 7.7):
        // A = (1.1 - 0.8·(4.7/7.7)²)·√7700 = 70.4 > L, B = 2·√4700 = 137.1 > L: K 0.17,
        // δ = 1000·√(0.17·0.1/210) = 8.9974 → 11 (δep 9.7): A = (1.1 - 0.8·(4.7/9.7)²)·√9700
        // = 89.8 > L: K 0.17 again.
        {"knuckle, external pressure",
         [](DataPackage& d) {
             ThinCylinder(d);
             Head& h = Cover(d, 0, 6, -0.1f, 0, 1000, 1000);
             h.FlatCoverKnuckleLength = 50;
             h.AllowableStressT = 210;
         },
         8.9974f, 11, "0.17"},
        // type 7 on the sample chart A, a 16 mm cylinder (δes 14.7) on Di 1000 at p 0.12:
        // δs = 500·(e^(0.12/150) - 1) = 0.40016, r = 36.735 far beyond the last curve (2.0),
        // x = 0.00080 below its first abscissa 0.002: the curve's first value 0.2207 holds;
        // δ = 1000·√(0.2207·0.12/150) = 13.2875 → 15
        {"welded, ratio beyond the chart",
         [](DataPackage& d) {
             flatcoverfixture::AttachedCylinder(d);
             d.Cylinder[0]->NominalThickness = 16;
             Cover(d, 0, 7, 0.12f, 0, 1000, 0);
         },
         13.2875f, 15, "0.2207"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        flatcoverfixture::Installation fx;
        std::filesystem::copy_file(std::filesystem::path(TARN_STAGE_DIR) / "data/KtDaFig7-1a.txt",
                                   fx.inst.Path("data/KtDaFig7-1a.txt"),
                                   std::filesystem::copy_options::overwrite_existing);
        DataPackage data;
        k.setUp(data);
        Head& h = *data.Head[0];
        ASSERT_EQ(RunHeads(data), 0);
        ASSERT_TRUE(fx.desktop.messages.empty()) << fx.desktop.messages[0].text;
        EXPECT_NEAR(h.CalculatedThickness, k.delta, 2e-4);
        EXPECT_FLOAT_EQ(h.NominalThickness, k.nominal);
        const std::string design = fx.inst.Read("tem/m02");
        EXPECT_NE(design.find(std::string("  平盖结构特征系数Ks:  ") + k.K + "\n"), std::string::npos) << design;
        // the design left δn in the record: the next run checks it
        ASSERT_EQ(RunHeads(data), 0);
        const std::string check = fx.inst.Read("tem/m02");
        EXPECT_NE(check.find("  平盖输入厚度:  " + resultfile::ListingNumber(k.nominal) + "\n"), std::string::npos);
        EXPECT_NE(check.find(std::string("  平盖结构特征系数Ks:  ") + k.K + "\n"), std::string::npos) << check;
        EXPECT_NE(check.find("  [平盖]   应力校核:  合格\n"), std::string::npos) << check;
        EXPECT_NEAR(h.CalculatedThickness, k.delta, 2e-4);
    }
}

// The welded cover of the last case lists the cylinder as given (16 mm, not the 5 mm its δs
// rounds to) and says that the ratio lies beyond the chart.
TEST(FlatCoverRerun, AWeldedCoverListsTheGivenCylinderAndAReadingBeyondTheChart) {
    flatcoverfixture::Installation fx;
    std::filesystem::copy_file(std::filesystem::path(TARN_STAGE_DIR) / "data/KtDaFig7-1a.txt",
                               fx.inst.Path("data/KtDaFig7-1a.txt"), std::filesystem::copy_options::overwrite_existing);
    DataPackage data;
    flatcoverfixture::AttachedCylinder(data);
    data.Cylinder[0]->NominalThickness = 16;
    Cover(data, 0, 7, 0.12f, 0, 1000, 0);
    ASSERT_EQ(RunHeads(data), 0);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("有效厚度:  14.7      名义厚度:  16\n"), std::string::npos) << listing;
    // r = 14.7/0.40016
    EXPECT_NE(listing.find("$  δes/δs = 36.73"), std::string::npos) << listing;
    EXPECT_NE(listing.find("大于图表的最大值2.0，按δes/δs = 2.0的曲线取Ks\n"), std::string::npos);
    const std::string sheet = fx.inst.Read("tem/kq5.m02");
    EXPECT_NE(sheet.find("\n285 14.7\n286 16\n"), std::string::npos) << sheet;
    // on the chart no such line
    data.Cylinder[0]->NominalThickness = 0;
    data.Head[0]->NominalThickness = 0;
    data.General[0]->DesignPressure = 20;
    ASSERT_EQ(RunHeads(data), 0);
    EXPECT_EQ(fx.inst.Read("tem/m02").find("$  δes/δs"), std::string::npos);
}
