// The transfer of the records into the work record, and the write-back.
#include "flangefixture.h"

using namespace flangefixture;

TEST(FlangeInput, BoltDiameterIsTheFirstRunOfDigits) {
    const struct { const char* text; int d; } cases[] = {
        {"M20", 20}, {"20", 20}, {"20*2.5", 20}, {"M8", 8}, {"M100", 100}, {"ABC", 0},
        {"", 0}, {"M 24x3", 24}, {"M2147483647", 2147483647}, {"M2147483648", 0}, {"M99999999999999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BoltNominalDiameterOf(c.text), c.d) << c.text;

    DataPackage d;
    WorkedVessel(d);
    gbk::SetField(d.Flange[0]->BoltSize, "M30x3.5-long-description-of-bolt");
    const output w = Prepared(d);
    EXPECT_EQ(std::string(w.BoltSizeText), "M30x3.5-long-descri");  // bounded to 19 bytes
    EXPECT_EQ(w.BoltNominalDiameter, 30);
}

TEST(FlangeInput, PressuresDiametersAndMethod) {
    DataPackage d;
    WorkedVessel(d);
    Flange& f = *d.Flange[0];
    General& g = *d.General[0];
    // a clamping flange takes the larger of the two design pressures
    g.DesignPressure = 1.0f;
    f.PairedDesignPressure = 1.6f;
    f.IsClampingFlange = 1;
    EXPECT_DOUBLE_EQ(Prepared(d).DesignPressure, double(1.6f));
    f.IsClampingFlange = 0;
    EXPECT_DOUBLE_EQ(Prepared(d).DesignPressure, 1.0);
    // internal pressure adds the liquid column, external pressure takes the magnitude alone
    f.HydrostaticPressure = 0.05f;
    EXPECT_DOUBLE_EQ(Prepared(d).CalcPressure, 1.0 + double(0.05f));
    g.DesignPressure = -0.1f;
    EXPECT_DOUBLE_EQ(Prepared(d).CalcPressure, double(0.1f));

    // a reverse flange on the shell (Di 1000, C2 2, δn 10): δ0 = 10 - 2, Di = 1000 + 2·2, Do = Di + 2·8
    g.InnerDiameter = 1000;
    d.Cylinder[0]->CorrosionAllowance = 2;
    d.Cylinder[0]->NominalThickness = 10;
    f.Form = 6;
    f.NeckSmallEndThickness = 0;
    f.ReverseInnerDiameter = 900;
    output w = Prepared(d);
    EXPECT_DOUBLE_EQ(w.NeckSmallEndThickness, 8);
    EXPECT_DOUBLE_EQ(w.InnerDiameter, 1004);
    EXPECT_DOUBLE_EQ(w.OuterDiameter, 1020);
    EXPECT_DOUBLE_EQ(w.ReverseInnerDiameter, 900);
    EXPECT_EQ(w.CalcKind, 1);
    f.Form = 7;
    EXPECT_EQ(Prepared(d).CalcKind, 2);

    // the method: loose forms by the hub height, the optional-type flange by its four limits
    g.DesignPressure = 1.0f;
    g.DesignTemperature = 100;
    const struct { int form; float h, d0, Di, p, t; int method, kind; } cases[] = {
        {1, 10, 12, 1000, 1, 100, 2, 1}, {2, 0, 12, 1000, 1, 100, 1, 2},
        {3, 10, 12, 1000, 1, 100, 2, 2},  {3, 10, 15.5f, 1000, 1, 100, 2, 1},
        {3, 10, 3, 1000, 1, 100, 2, 1},   {3, 10, 12, 1000, 2.5f, 100, 2, 1},
        {3, 10, 12, 1000, 1, 371, 2, 1},  {3, 10, 12, 1000, 1, 370, 1, 1},
        {4, 10, 12, 1000, 1, 100, 2, 1},  {5, 10, 12, 1000, 1, 100, 2, 1},
    };
    for (const auto& c : cases) {
        f.Form = c.form;
        f.NeckHeight = c.h;
        f.WeldHeight = c.h;
        f.NeckSmallEndThickness = c.d0;
        f.InnerDiameter = c.Di;
        g.DesignPressure = c.p;
        g.DesignTemperature = c.t;
        f.OptionalFlangeMethod = c.method;
        EXPECT_EQ(Prepared(d).CalcKind, c.kind) << c.form << " " << c.d0 << " " << c.p << " " << c.t;
    }
}

// The flat-face seat shape and the thickness that selects design or check.
TEST(FlangeInput, SeatShapeAndMode) {
    DataPackage d;
    WorkedVessel(d);
    Flange& f = *d.Flange[0];
    f.GasketSeatShape = 5;
    const struct { int facing, shape; } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 5}, {9, 5}};
    for (const auto& c : cases) {
        f.FacingForm = c.facing;
        EXPECT_EQ(Prepared(d).SeatShape, c.shape) << c.facing;
    }
    EXPECT_EQ(Prepared(d).FlangeCalcMode, CheckMode);
    f.EffectiveThickness = 0;
    const output w = Prepared(d);
    EXPECT_EQ(w.FlangeCalcMode, DesignMode);
    EXPECT_DOUBLE_EQ(w.TrialThickness, 9);
    // the partition plate counts only on a channel flange
    f.PassPartitionPresent = 1;
    f.PartitionContactArea = 500;
    EXPECT_DOUBLE_EQ(Prepared(d).PartitionContactArea, 0);
    f.Property = 2;
    EXPECT_DOUBLE_EQ(Prepared(d).PartitionContactArea, 500);
}
