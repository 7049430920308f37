// Seating widths, the gasket list column, bolt spacing and the hub factors.
#include <cmath>
#include "flangefixture.h"

using namespace flangefixture;

// N 16, w 10, T 2 (seat shape 2 also with T 5).
TEST(GasketLoads, BasicWidthBySeatShapeAndColumn) {
    const struct { int shape; double T, columnI, columnII; } cases[] = {
        {1, 2, 8, 8},          // N/2
        {2, 2, 6, 6},          // (w + T)/2 = 6 below (w + N)/4 = 6.5
        {2, 5, 6.5, 6.5},      // (w + T)/2 = 7.5: (w + N)/4
        {3, 2, 6.5, 7.25},     // (w + N)/4, (w + 3N)/8 = 58/8
        {4, 2, 4, 6},          // N/4, 3N/8
        {5, 2, 6, 7},          // 3N/8, 7N/16
        {6, 2, 4, 6},          // N/4, 3N/8
        {7, 2, 1.25, 1.25},    // w/8
        {0, 2, 1.25, 1.25},    // any other shape as 7
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(GasketBasicWidth(c.shape, 1, 16, 10, c.T), c.columnI) << c.shape;
        EXPECT_DOUBLE_EQ(GasketBasicWidth(c.shape, 2, 16, 10, c.T), c.columnII) << c.shape;
        EXPECT_DOUBLE_EQ(GasketBasicWidth(c.shape, 0, 16, 10, c.T), c.columnII) << c.shape;  // not 1: column II
    }
}

// The column from the gasket list: found, missing, no number, and a record over two lines.
TEST(GasketLoads, ColumnFromTheGasketList) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d);
    const struct { const char* name; int column; } cases[] = {
        {"金属平板", 1}, {"没有的垫片", 2}, {"坏列号", 0}, {"两行垫片", 1}, {"金属平板 ", 2}};
    for (const auto& c : cases) {
        gbk::SetField(d.Flange[0]->GasketMaterial, c.name);
        output w = Prepared(d);
        CalculateGasket(w);
        EXPECT_EQ(w.GasketColumn, c.column) << gbk::ToUtf8(c.name);
    }
    // a missing list leaves column II
    std::filesystem::remove(fx.inst.Path("data/GasketA.txt"));
    gbk::SetField(d.Flange[0]->GasketMaterial, "金属平板");
    output w = Prepared(d);
    CalculateGasket(w);
    EXPECT_EQ(w.GasketColumn, 2);
}

// b0 = 6.4 keeps b = b0 and DG = (D1 + D2)/2; just above, b = 2.53·√b0 and DG = D2 - 2b. A lap
// flange takes DG = (Di + lap diameter)/2; a channel flange adds its partition plate.
TEST(GasketLoads, WidthBoundaryLoadDiameterAndPartition) {
    output w;
    w.Form = 4;
    w.SeatShape = 1;
    w.GasketInnerDiameter = 1000;
    w.GasketOuterDiameter = 1030;
    w.GasketSeatingStress = 10;
    w.GasketFactorM = 2;
    w.CalcPressure = 1;
    w.GasketWidthN = 12.8;
    CalculateGasket(w);
    EXPECT_DOUBLE_EQ(w.GasketEffectiveWidth, 6.4);
    EXPECT_DOUBLE_EQ(w.GasketLoadDiameter, 1015);
    w.GasketWidthN = 12.8 + 1e-9;
    CalculateGasket(w);
    EXPECT_NEAR(w.GasketEffectiveWidth, 2.53 * std::sqrt(6.4), 1e-9);  // 6.40049
    EXPECT_NEAR(w.GasketLoadDiameter, 1030 - 2 * 2.53 * std::sqrt(6.4), 1e-9);

    w.GasketWidthN = 10;  // b0 = b = 5
    w.Form = 1;
    w.InnerDiameter = 1000;
    w.LipDiameter = 1100;
    CalculateGasket(w);
    EXPECT_DOUBLE_EQ(w.GasketLoadDiameter, 1050);
    // Wa = π·1050·5·10 = 164933.6, Fp = 2π·5·1050·2·1 = 65973.4; the plate S = 400 adds
    // y·S/2 = 2000 and m·pc·S = 800, on a channel flange only
    EXPECT_NEAR(w.GasketSeatingLoad, 164933.614, 1e-3);
    EXPECT_NEAR(w.GasketOperatingForce, 65973.446, 1e-3);
    w.PartitionContactArea = 400;
    w.Property = 2;
    CalculateGasket(w);
    EXPECT_NEAR(w.GasketSeatingLoad, 164933.614 + 2000, 1e-3);
    EXPECT_NEAR(w.GasketOperatingForce, 65973.446 + 800, 1e-3);
}

TEST(GasketLoads, BoltSpacingAndExternalPressure) {
    const struct { int d; double spacing; } cases[] = {
        {0, 32}, {12, 32}, {13, 38}, {16, 38}, {20, 46}, {21, 52}, {22, 52}, {24, 56},
        {27, 62}, {30, 70}, {36, 80}, {42, 90}, {48, 102}, {49, 116}, {1000, 116}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(MinBoltSpacingFor(c.d), c.spacing) << c.d;

    // under external pressure the required area is the seating area, whatever Wp is
    output w;
    w.Form = 4;
    w.BoltCount = 20;
    w.BoltCircleDiameter = 1000;
    w.GasketLoadDiameter = 900;
    w.GasketSeatingLoad = 100000;
    w.CalcPressure = 1;
    w.BoltAllowableStressRoom = 200;
    w.BoltAllowableStressDesign = 100;
    w.BoltNominalDiameter = 20;
    w.GasketFactorM = 2;
    w.DesignPressure = -1;
    CalculateBoltLoads(w);
    EXPECT_DOUBLE_EQ(w.BoltAreaRequired, 500);  // 100000/200
    EXPECT_DOUBLE_EQ(w.MaxBoltSpacing, 40);     // design: 2d + 6·0/(m + 0.5)
    w.DesignPressure = 1;
    CalculateBoltLoads(w);
    // Wp = π/4·900²·1 = 636172.5, Ap = 6361.7
    EXPECT_NEAR(w.BoltAreaRequired, 6361.725, 1e-3);
}

// Closed-form hub factors against their tabulated values.
TEST(GasketLoads, HubFactors) {
    // A = 0, h/h0 = 0.5: C = 43.68/16 = 2.73; the straight-hub values are 0.90892 and 0.550103
    HubFactorSet s = HubFactors(0, 2.73);
    EXPECT_NEAR(s.F, 0.908914, 2e-6);
    EXPECT_NEAR(s.V, 0.550093, 2e-6);
    EXPECT_NEAR(s.F, 0.90892, 2e-5);
    EXPECT_NEAR(s.V, 0.550103, 2e-5);
    // δ1/δ0 = 1.5: A = 0.5
    s = HubFactors(0.5, 2.73);
    EXPECT_NEAR(s.F, 0.848616, 2e-6);
    EXPECT_NEAR(s.V, 0.313032, 2e-6);
    EXPECT_NEAR(s.f, 0.648528, 2e-6);
    EXPECT_NEAR(s.FL, 1.568955, 2e-6);
    EXPECT_NEAR(s.VL, 1.059785, 2e-6);
}
