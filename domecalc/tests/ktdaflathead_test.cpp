// The flat cover: gasket, bolt and flange loads, input checks, coefficients and thicknesses.
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include "flatcoverfixture.h"
#include "generalexception.h"
#include "ktdaflathead.h"

namespace {

using flatcoverfixture::BoltedCover;
using flatcoverfixture::Cover;
using flatcoverfixture::RibbedCover;

// Reads the records of slot 0 into a cover object, as the head run does.
void Read(KtDaFlatHeadCalc& calc, DataPackage& data) {
    calc.GetInputData(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
}

}  // namespace

TEST(KtDaGasket, BasicWidthByGasketKindAndSeatShape) {
    // N = (640 - 600)/2 = 20, w = 10, gasket thickness 3
    struct Case {
        int kind, shape;
        float b0;
    } cases[] = {
        {0, 1, 20}, {0, 7, 20}, {0, 9, 20},          // self-sealing: N for every shape
        {1, 1, 10}, {2, 1, 10},                      // N/2
        {1, 2, 6.5f}, {2, 2, 6.5f},                  // min((10 + 3)/2, (10 + 20)/4 = 7.5)
        {1, 3, 7.5f}, {2, 3, 8.75f},                 // (w + N)/4; (w + 3N)/8 = 70/8
        {1, 4, 5}, {2, 4, 7.5f},                     // N/4; 3N/8
        {1, 5, 7.5f}, {2, 5, 8.75f},                 // 3N/8; 7N/16
        {1, 6, 5}, {2, 6, 7.5f},                     // N/4; 3N/8
        {1, 7, 1.25f}, {2, 7, 1.25f},                // w/8
        {1, 0, 0}, {2, 8, 0},                        // unknown shapes
    };
    for (const Case& k : cases) {
        KtDaGasket g;
        g.InnerDiameter = 600;
        g.OuterDiameter = 640;
        g.ContactWidth = 10;
        g.GasketThickness = 3;
        g.GasketKind = k.kind;
        g.SeatShape = k.shape;
        EXPECT_FLOAT_EQ(g.CalculateBasicWidth(), k.b0) << k.kind << " " << k.shape;
        EXPECT_FLOAT_EQ(g.WidthN, 20);
    }
    // shape 2 with w 10, N 12, thickness 3: min(6.5, 5.5)
    KtDaGasket g;
    g.InnerDiameter = 600;
    g.OuterDiameter = 624;
    g.ContactWidth = 10;
    g.GasketThickness = 3;
    g.GasketKind = 2;
    g.SeatShape = 2;
    EXPECT_FLOAT_EQ(g.CalculateBasicWidth(), 5.5f);
}

TEST(KtDaGasket, EffectiveWidthLoadDiameterAndForces) {
    KtDaGasket g;
    g.InnerDiameter = 600;
    g.OuterDiameter = 640;
    g.FactorM = 2;
    g.SeatingStress = 11;
    // b0 = 6.4 takes the first branch: b = 6.4, DG = (600 + 640)/2 = 620
    g.BasicWidth = 6.4f;
    g.EffectiveWidth = g.CalculateEffectiveWidth();
    EXPECT_FLOAT_EQ(g.EffectiveWidth, 6.4f);
    EXPECT_FLOAT_EQ(g.CalculateLoadDiameter(), 620);
    // b0 = 9: b = 2.53·3 = 7.59, DG = 640 - 15.18 = 624.82
    g.BasicWidth = 9;
    g.EffectiveWidth = g.CalculateEffectiveWidth();
    EXPECT_NEAR(g.EffectiveWidth, 7.59f, 1e-4);
    EXPECT_NEAR(g.CalculateLoadDiameter(), 624.82f, 1e-3);

    // kind 0, N = 20 > 6.4: b = 2.53·√20 = 11.3145, DG = 640 - 22.629 = 617.371
    g.GasketKind = 0;
    g.PartitionThickness = 10;
    g.PartitionArea = 500;
    const std::array<float, 2> plain = g.CalculateForces(1.0f, true, false);
    EXPECT_NEAR(g.EffectiveWidth, 11.3145f, 1e-3);
    EXPECT_NEAR(g.LoadDiameter, 617.371f, 1e-2);
    // Fa = π·617.371·11.3145·11 = 241392.8; Fp = 2π·617.371·11.3145·2·1 = 87779.2
    EXPECT_NEAR(plain[0], 241392.8f, 0.5);
    EXPECT_NEAR(plain[1], 87779.2f, 0.5);
    EXPECT_EQ(g.CalculateForces(1.0f, false, true), plain);
    // with both flags: bp = b of tp/2 = 5 (≤ 6.4), Lp = 5·500/10 = 250: Fa += 250·11, Fp += 2·250·2·1
    const std::array<float, 2> both = g.CalculateForces(1.0f, true, true);
    EXPECT_NEAR(both[0] - plain[0], 2750, 0.1);
    EXPECT_NEAR(both[1] - plain[1], 1000, 0.1);
}

TEST(KtDaGasket, KindOfMaterialName) {
    EXPECT_EQ(KtDaGasket::KindOfMaterial("自紧式(O形环等)"), 0);
    EXPECT_EQ(KtDaGasket::KindOfMaterial("自紧式(O形环等)垫片"), 2);  // only the exact name
    EXPECT_EQ(KtDaGasket::KindOfMaterial("软钢(金属平板)"), 1);
    EXPECT_EQ(KtDaGasket::KindOfMaterial("不锈钢(金属环)"), 1);
    EXPECT_EQ(KtDaGasket::KindOfMaterial("石棉橡胶板"), 2);
    EXPECT_EQ(KtDaGasket::KindOfMaterial(""), 2);
}

TEST(KtDaBolt, NominalDiameterOfTheSizeText) {
    const struct {
        const char* text;
        int d;
    } cases[] = {
        {"M24*3", 24}, {"M20", 20}, {"20", 20}, {"M", 0}, {"螺栓", 0}, {"", 0}, {"24M30", 30},
        {"M99999999999999999999", INT_MAX}, {"99999999999999999999*2", INT_MAX},
    };
    for (const auto& k : cases) EXPECT_EQ(KtDaBolt::ParseNominalDiameter(k.text), k.d) << k.text;
}

TEST(KtDaBolt, AreasAndLoadsByPressureSign) {
    KtDaBolt b;
    b.BoltCount = 20;
    b.RootDiameter = 20.752f;
    b.BoltMaterial.AllowableStress = 170;
    b.BoltMaterial.AllowableStress20 = 196;
    KtDaGasket g;
    g.LoadDiameter = 600;
    g.GasketForces = {100000, 50000};
    // M = 0, F = 0: Wp = π/4·600²·1 + 50000 = 282743.3 + 50000
    b.RequiredLoads = b.CalculateLoads(1.0f, 0, 0, g);
    EXPECT_FLOAT_EQ(b.RequiredLoads[0], 100000);
    EXPECT_NEAR(b.RequiredLoads[1], 332743.3f, 0.1);
    // F and M enter only the operating load: + 1000 + 4·6e5/600 = 5000
    EXPECT_NEAR(b.CalculateLoads(1.0f, 6e5f, 1000, g)[1] - b.RequiredLoads[1], 5000, 0.1);
    // p ≥ 0: Am = max(100000/196 = 510.2, 332743.3/170 = 1957.31); Ab = 20·π/4·20.752² = 6764.56
    b.CalculateAreas(1.0f);
    EXPECT_NEAR(b.RequiredArea, 1957.31f, 0.01);
    EXPECT_NEAR(b.ActualArea, 6764.56f, 0.01);
    // W = (1957.31 + 6764.56)/2·196 = 854743; Wp unchanged
    const std::array<float, 2> W = b.CalculateDesignLoads();
    EXPECT_NEAR(W[0], 854743, 2);
    EXPECT_EQ(W[1], b.RequiredLoads[1]);
    // p < 0 drops the operating term: Am = 510.204
    b.CalculateAreas(-1.0f);
    EXPECT_NEAR(b.RequiredArea, 510.204f, 0.001);
    EXPECT_EQ(b.CalculateDesignLoads()[1], b.RequiredLoads[1]);
}

TEST(KtDaFlatHead, ReadingTheRecords) {
    headfixture::Installation fx;
    DataPackage data;
    Cover(data, 0, 3, 1.0f, 0, 1200, 800);
    Flange& f = *data.Flange[0];
    f.GasketSeatShape = 6;
    struct {
        int facing, shape;
    } seats[] = {{1, 1}, {2, 1}, {3, 2}, {4, 6}};
    for (const auto& k : seats) {
        f.FacingForm = k.facing;
        KtDaFlatHeadCalc calc;
        Read(calc, data);
        EXPECT_EQ(calc.FlatHead.CoverFlange.FlangeGasket.SeatShape, k.shape) << k.facing;
    }
    // Dc: the given one for 3 to 6, 9, 10 and (until DG) 1, 2; the cylinder's Di for the others
    for (int type = 1; type <= 14; ++type) {
        data.Head[0]->FlatCoverType = type;
        KtDaFlatHeadCalc calc;
        Read(calc, data);
        const bool given = type <= 6 || type == 9 || type == 10;
        EXPECT_FLOAT_EQ(calc.FlatHead.CalculationDiameter, given ? 800 : 1200) << type;
    }
    // a channel head only with HeadProperty 2; a general vessel head is none, pass partition or not
    f.PassPartitionPresent = 1;
    for (int property : {1, 2}) {
        data.Head[0]->Property = property;
        KtDaFlatHeadCalc calc;
        Read(calc, data);
        EXPECT_EQ(calc.FlatHead.IsChannelCover, property == 2);
        EXPECT_TRUE(calc.FlatHead.HasPassPartition);
    }
}

TEST(KtDaFlatHead, StraightSectionOfType9TakesItsOwnTolerance) {
    headfixture::Installation fx;
    DataPackage data;
    Head& h = Cover(data, 0, 9, 1.0f, 0, 1200, 1000);
    h.FlatCoverStraightThickness = 20;
    h.NegativeTolerance = 0.3f;
    {
        KtDaFlatHeadCalc calc;
        Read(calc, data);
        EXPECT_FLOAT_EQ(calc.FlatHead.StraightEffectiveThickness, 20 - 1 - 0.3f);  // δf - C2 - C1 given
    }
    // not given: looked up for δf, never the stale record value 5
    h.NegativeToleranceGiven = 0;
    h.NegativeTolerance = 5;
    KtDaFlatHeadCalc calc;
    Read(calc, data);
    KtDaThickness t;
    const float c1 = t.QueryMillUndertolerance(calc.FlatHead.Material, 20, 0);
    EXPECT_LT(c1, 5);
    EXPECT_FLOAT_EQ(calc.FlatHead.StraightEffectiveThickness, 20 - 1 - c1);
}

namespace {

// A cover object whose input passes every check: a type 7 on a 1000 mm cylinder, with a
// complete flange and rib set so that any type can be tried.
struct Checks : ::testing::Test {
    headfixture::Installation fx;
    DataPackage data;
    KtDaFlatHeadCalc calc;
    KtDaFlatHead& f = calc.FlatHead;

    void SetUp() override {
        BoltedCover(data, 0, 1, 0);
        flatcoverfixture::AttachedCylinder(data);
        Head& h = *data.Head[0];
        h.FlatCoverDc = 800;
        h.FlatCoverStraightThickness = 20;
        flatcoverfixture::Ribs(h);
        Read(calc, data);
    }
    // The error text of the check of type t after the change.
    template <class F>
    std::string Errors(int type, F change) {
        data.Head[0]->FlatCoverType = type;
        KtDaFlatHeadCalc fresh;
        fresh.GetInputData(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
        change(fresh.FlatHead);
        const int result = fresh.FlatHead.CheckInputData();
        EXPECT_EQ(result, fresh.FlatHead.ErrorCount > 0 ? 1 : 0);
        return fresh.FlatHead.ErrorText;
    }
};

}  // namespace

TEST_F(Checks, OneMessageForEachFailedTest) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        int type;
        void (*change)(KtDaFlatHead&);
        const char* errors;
    } cases[] = {
        {7, [](KtDaFlatHead&) {}, ""},
        {1, [](KtDaFlatHead&) {}, ""},
        {9, [](KtDaFlatHead&) {}, ""},
        {14, [](KtDaFlatHead&) {}, ""},
        {3, [](KtDaFlatHead& f) { f.DesignPressure = 0.05f; }, " 设计压力  < 0.1 MPa，超出标准适用范围\n"},
        {3, [](KtDaFlatHead& f) { f.DesignPressure = -0.01f; }, " 设计压力  < -0.02 MPa，超出标准适用范围\n"},
        {3, [](KtDaFlatHead& f) { f.DesignPressure = 0; }, " 设计压力  = 0.0 MPa，不合理\n"},
        {3, [](KtDaFlatHead& f) { f.DesignPressure = 120; }, " 设计压力  > 100.0 MPa，超出标准适用范围\n"},
        {6, [](KtDaFlatHead& f) { f.DesignPressure = 0.8f; }, " 设计压力  > 0.6 MPa，超出平盖6的适用范围\n"},
        {6, [](KtDaFlatHead& f) { f.DesignPressure = -0.8f; }, " 设计压力  > 0.6 MPa，超出平盖6的适用范围\n"},
        {6, [](KtDaFlatHead& f) { f.DesignPressure = 0.5f; }, ""},
        {7, [](KtDaFlatHead& f) { f.DesignPressure = 0.8f; }, ""},
        {14, [](KtDaFlatHead& f) { f.RibCount = 5; }, " 筋板数量  < 6，不合理\n"},
        {1, [](KtDaFlatHead& f) { f.CoverFlange.FlangeGasket.FacingForm = 0; }, " 未选择密封面形式，不合理\n"},
        {2, [](KtDaFlatHead& f) { f.CoverFlange.FlangeBolt.BoltCount = 0; }, " 平盖的螺栓个数  <= 0，不合理\n"},
        {2, [](KtDaFlatHead& f) { f.CoverFlange.FlangeBolt.NominalDiameter = 0; },
         " 平盖的螺栓公称直径  <= 0.0 mm，不合理\n"},
        {3, [](KtDaFlatHead& f) { f.CalculationDiameter = 0; }, " 平盖计算直径  <= 0.0 mm，不合理\n"},
        {7, [](KtDaFlatHead& f) { f.CalculationDiameter = 0; }, ""},  // Dc is the cylinder's
        // Di is looked at twice for types 6 to 13
        {7, [](KtDaFlatHead& f) { f.InnerDiameter = f.AttachedCylinder.InnerDiameter = 0; },
         " 设备直径  <= 0.0 mm，不合理\n 筒体内直径  <= 0.0 mm，不合理\n"},
        {9, [](KtDaFlatHead& f) { f.StraightThickness = 0; f.StraightEffectiveThickness = -1.3f; },
         " 平盖直边段名义厚度<=0，不合理\n 平盖直边段有效厚度<=0，不合理\n"},
        // the added checks: bolt stress at room temperature, external pressure on bolts, seat
        // shape of facing form 4, a type without formula
        {1, [](KtDaFlatHead& f) { f.CoverFlange.FlangeBolt.BoltMaterial.AllowableStress20 = 0; },
         " 螺栓材料常温下许用应力  <= 0.0 MPa，不合理\n"},
        {1, [](KtDaFlatHead& f) { f.DesignPressure = -0.5f; }, " 螺栓连接平盖设计压力  < 0.0 MPa，超出标准适用范围\n"},
        {1, [](KtDaFlatHead& f) { f.CoverFlange.FlangeGasket.FacingForm = 4; f.CoverFlange.FlangeGasket.SeatShape = 8; },
         " 垫片压紧面形状序号  不在1～7之间，不合理\n"},
        {1, [](KtDaFlatHead& f) { f.CoverFlange.FlangeGasket.FacingForm = 4; f.CoverFlange.FlangeGasket.SeatShape = 7; },
         ""},
        {15, [](KtDaFlatHead&) {}, " 平盖类型序号  不在1～14之间，不合理\n"},
        {0, [](KtDaFlatHead&) {}, " 未选择平盖类型序号，不合理\n"},
        // the partition data only for a bolted channel cover with a pass partition
        {1, [](KtDaFlatHead& f) { f.IsChannelCover = true; f.HasPassPartition = true; },
         " 分程隔板槽深  <= 0.0 MPa，不合理\n 分程隔板厚度  <= 0.0 MPa，不合理\n 分程隔板槽处垫片面积  <= 0.0 MPa，不合理\n"},
        {1, [](KtDaFlatHead& f) { f.IsChannelCover = false; f.HasPassPartition = true; }, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(Errors(k.type, k.change), k.errors) << k.type << " " << k.errors;

    // numbers that are none fail their quantity's check
    EXPECT_EQ(Errors(3, [&](KtDaFlatHead& f) { f.InnerDiameter = nan; }), " 设备直径  <= 0.0 mm，不合理\n");
    EXPECT_EQ(Errors(3, [&](KtDaFlatHead& f) { f.Material.AllowableStress = inf; }),
              " 平盖材料设计温度下许用应力  <= 0.0 MPa，不合理\n");
    EXPECT_EQ(Errors(3, [&](KtDaFlatHead& f) { f.DesignPressure = nan; }),
              " 设计压力  > 100.0 MPa，超出标准适用范围\n");
    EXPECT_EQ(Errors(3, [&](KtDaFlatHead& f) { f.Thickness.C2 = nan; }), " 腐蚀裕量  < 0.0 mm，不合理\n");
}

TEST_F(Checks, ErrorBlockOfThreeMessages) {
    f.CoverType = 3;
    f.LiquidPressure = -1;
    f.TestKind = 0;
    f.CalculationDiameter = 0;
    EXPECT_EQ(f.CheckInputData(), 1);
    EXPECT_EQ(fx.inst.Read("tem/m02"),
              "***************平盖计算***************\n"
              "$发现3个数据不合理：\n"
              "   液柱静压力  < 0.0 MPa，不合理\n"
              " 未选择耐压试验类型，不合理\n"
              " 平盖计算直径  <= 0.0 mm，不合理\n"
              "\n");
}

TEST_F(Checks, AListingThatCannotBeOpenedIsShown) {
    std::filesystem::remove_all(fx.inst.Path("tem"));
    EXPECT_EQ(f.CheckInputData(), 1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].caption, "出错信息");
    EXPECT_NE(fx.desktop.messages[0].text.find("../tem/m02"), std::string::npos);
}

TEST(KtDaFlatHead, KnuckleCoefficientBranches) {
    // Dc 1000, δep 40: √(Dc·δep) = 200; δes 4: A = (1.1 - 0.8·0.01)·200 = 218.4,
    // B = 2·√4000 = 126.49; for L = 150: C = 1.12·4·√(1.1 - 0.75) = 2.6504
    struct Case {
        float L, ds;
        bool slope;
        float K1;
    } cases[] = {
        {220, 1, false, 0.1f},   // L ≥ A
        {150, 3, true, 0.1f},    // B ≤ L < A, δs ≥ C, slope
        {150, 3, false, 0.17f},  // no slope
        {150, 2, true, 0.17f},   // δs < C
        {100, 3, true, 0.17f},   // L < B
        // L > 1.1·200: the root of C has no value (C = 0), and L ≥ A gives 0.1
        {300, 3, false, 0.1f},
    };
    for (const Case& k : cases) {
        KtDaFlatHead f;
        f.CoverType = 6;
        f.CalculationDiameter = 1000;
        f.KnuckleLength = k.L;
        f.SlopeOk = k.slope;
        KtDaThickness cover, cylinder;
        cover.EffectiveThickness = 40;
        cylinder.EffectiveThickness = 4;
        cylinder.CalculatedThickness = k.ds;
        const std::array<float, 2> K = f.CalculateKnuckleCoefficient(cover, cylinder);
        EXPECT_EQ(K[0], 0);
        EXPECT_FLOAT_EQ(K[1], k.K1) << k.L << " " << k.ds << " " << k.slope;
    }
}

TEST(KtDaFlatHead, ChartLinesByRatioAndExtrapolation) {
    flatcoverfixture::Installation fx;
    // curve k: y = 0.1(k+1) at x 0.01 and + 0.02 at 0.03; Di 1000
    struct Case {
        int type;
        float es, s, straight;
        float K1;
    } cases[] = {
        // r = 1.0: lines 1-4, x = 10/500 = 0.02: y0 = 0.11, y1 = 0.21, K = 0.11
        {7, 10, 10, 0, 0.11f},
        // r = 1.05: halfway, 0.16
        {8, 10.5f, 10, 0, 0.16f},
        // r = 2.3: lines 19-22 (curves 9, 10: 1.01, 1.11); beyond the last curve its value holds
        {10, 23, 10, 0, 1.11f},
        // r = 0.5 reads lines 1-4 and extends down: 0.11 + (0.5 - 1.0)·1.0 = -0.39
        {7, 5, 10, 0, -0.39f},
        // x = 20/500 = 0.04 beyond the last abscissa: y0 = 0.1 + 0.03 = 0.13 at r = 1.0
        {7, 20, 20, 0, 0.13f},
        // x = 2.5/500 = 0.005 below the first: the extension 0.1 - 0.005 would fall under the
        // end value 0.1, which holds
        {7, 2.5f, 2.5f, 0, 0.1f},
        // type 9: r from the straight section 15.5/10 = 1.55: curves 5, 6 (0.61, 0.71) → 0.66
        {9, 10, 10, 15.5f, 0.66f},
        // chart B is 1.0 higher: 1.11
        {11, 10, 10, 0, 1.11f},
    };
    for (const Case& k : cases) {
        KtDaFlatHead f;
        f.CoverType = k.type;
        f.InnerDiameter = 1000;
        f.StraightEffectiveThickness = k.straight;
        f.AttachedCylinder.Thickness.EffectiveThickness = k.es;
        f.AttachedCylinder.Thickness.CalculatedThickness = k.s;
        KtDaThickness none;
        EXPECT_NEAR(f.CalculateCoefficient(none, f.AttachedCylinder.Thickness)[1], k.K1, 1e-5) << k.type << " " << k.es;
        EXPECT_EQ(f.AttachedCylinder.Thickness.EffectiveThickness, k.es);  // restored
    }
    // a missing chart file ends the run with its name
    std::filesystem::remove(fx.inst.Path("data/KtDaFig7-1b.txt"));
    KtDaFlatHead f;
    f.CoverType = 12;
    f.InnerDiameter = 1000;
    f.AttachedCylinder.Thickness.EffectiveThickness = f.AttachedCylinder.Thickness.CalculatedThickness = 10;
    try {
        f.GetCoefficientByChartB();
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_NE(e.Message().find("无法找到数据文件:../data/KtDaFig7-1b.txt"), std::string::npos) << e.Message();
    }
}

TEST(KtDaFlatHead, SelfSealingCoverByHand) {
    headfixture::Installation fx;
    DataPackage data;
    Head& h = Cover(data, 0, 3, 1.5f, 0, 1200, 800);
    h.LiquidHeadPressure = 0.1f;
    KtDaFlatHeadCalc calc;
    calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
    const KtDaFlatHead& f = calc.FlatHead;
    // pc = 1.6; δ = 800·√(0.3·1.6/150) = 45.255; 45.255 + 1.3 → 47; δe = 45.7
    EXPECT_FLOAT_EQ(f.CalculationPressure, 1.6f);
    EXPECT_NEAR(h.CalculatedThickness, 45.255f, 1e-3);
    EXPECT_FLOAT_EQ(h.NominalThickness, 47);
    EXPECT_FLOAT_EQ(f.Thickness.EffectiveThickness, 45.7f);
    EXPECT_FLOAT_EQ(h.FlatCoverDc, 800);
    // pT = 1.25·1.5·170/150 = 2.125
    EXPECT_NEAR(f.TestPressure, 2.125f, 1e-5);
}

TEST(KtDaFlatHead, BoltedDesignByHand) {
    headfixture::Installation fx;
    DataPackage data;
    Head& h = BoltedCover(data, 0, 1, 0);
    KtDaFlatHeadCalc calc;
    calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
    const KtDaFlatHead& f = calc.FlatHead;
    const KtDaGasket& g = f.CoverFlange.FlangeGasket;
    const KtDaBolt& b = f.CoverFlange.FlangeBolt;
    EXPECT_EQ(b.NominalDiameter, 24);
    // N = 20, seat 1: b0 = 10; b = 2.53·√10 = 8.00056; DG = 640 - 2·8.00056 = 623.9989
    EXPECT_FLOAT_EQ(g.WidthN, 20);
    EXPECT_FLOAT_EQ(g.BasicWidth, 10);
    EXPECT_NEAR(g.EffectiveWidth, 8.00056f, 1e-4);
    EXPECT_NEAR(g.LoadDiameter, 623.9989f, 1e-3);
    // Fa = π·DG·b·11 = 172523; Fp = 2π·DG·b·2·1 = 62735.6; Wp = π/4·DG² + Fp = 368549.7
    EXPECT_NEAR(g.GasketForces[0], 172523, 1);
    EXPECT_NEAR(g.GasketForces[1], 62735.6f, 0.2);
    EXPECT_NEAR(b.RequiredLoads[1], 368549.7f, 1);
    // Am = 368549.7/170 = 2167.94 (> 172523/196 = 880.2); Ab = 20·π/4·20.752² = 6764.56
    EXPECT_NEAR(b.RequiredArea, 2167.94f, 0.01);
    EXPECT_NEAR(b.ActualArea, 6764.56f, 0.01);
    // W = (2167.94 + 6764.56)/2·196 = 875385
    EXPECT_NEAR(b.DesignLoads[0], 875385, 2);
    // LG = (700 - 623.9989)/2 = 38.0006; K0 = 1.78·875385·38.0006/623.9989³ = 0.243701,
    // K1 = 0.3 + 1.78·368549.7·38.0006/623.9989³ = 0.402602
    EXPECT_NEAR(f.Coefficient[0], 0.243701f, 1e-5);
    EXPECT_NEAR(f.Coefficient[1], 0.402602f, 1e-5);
    EXPECT_NEAR(f.CalculationDiameter, 623.9989f, 1e-3);
    // δ0 = DG·√(0.243701/170) = 23.626 → 25; δ1 = DG·√(0.402602/150) = 32.328 → 34: operating
    EXPECT_NEAR(h.CalculatedThickness, 32.328f, 1e-3);
    EXPECT_FLOAT_EQ(h.NominalThickness, 34);
    EXPECT_FLOAT_EQ(f.Thickness.EffectiveThickness, 32.7f);
    EXPECT_NEAR(h.FlatCoverDc, 623.9989f, 1e-3);
}

TEST(KtDaFlatHead, RibbedDesignByHand) {
    headfixture::Installation fx;
    DataPackage data;
    Head& h = RibbedCover(data, 0, 0);
    KtDaFlatHeadCalc calc;
    calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
    const KtDaFlatHead& f = calc.FlatHead;
    // d = max(1200·0.5/1.5 = 400, 300) = 400; δ = 0.55·400·√(1.6/150) = 22.722 → 25
    EXPECT_FLOAT_EQ(f.EquivalentDiameter, 400);
    EXPECT_NEAR(h.CalculatedThickness, 22.722f, 1e-3);
    // b2 = π·300/6 = 157.08; W_req = 0.08·1.6·1200³/(6·150) = 245760
    EXPECT_NEAR(f.RibFlangeWidth, 157.08f, 1e-3);
    EXPECT_NEAR(f.RequiredRibSectionModulus, 245760, 0.5);
    // rib 20 × 200 on a strip 157.08 × δe, offsets from the strip's centre:
    // δe 23.7: yc = 4000·111.85/(4000 + 3722.8) = 57.932,
    //   I = 20·200³/12 + 4000·53.918² + 157.08·23.7³/12 + 3722.8·57.932² = 3.76303e7,
    //   W = I/(11.85 + 200 - 57.932) = 244483 < W_req;
    // δe 24.7: yc = 57.031, I = 3.83908e7, W = I/155.319 = 247174 ≥ W_req: δn 26
    EXPECT_FLOAT_EQ(h.NominalThickness, 26);
    EXPECT_NEAR(f.RibSectionModulus, 247174, 2);
    // ring 30 × 200: 200000 ≥ rib 20·200²/6 = 133333
    EXPECT_NEAR(f.RingSectionModulus, 200000, 0.5);
    EXPECT_NEAR(f.PlainRibSectionModulus, 133333.3f, 0.5);

    // a ring 15 × 200 (100000) is weaker than a rib
    data.Head[0]->CentralRingThickness = 15;
    data.Head[0]->NominalThickness = 0;
    KtDaFlatHeadCalc weak;
    try {
        weak.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "平盖中心加强圆环的抗弯截面模量小于加强筋板截面模量,不符合7.5.5,");
    }
}

TEST(KtDaFlatHead, RibbedCoverOfASmallPressureKeepsSixMillimetres) {
    headfixture::Installation fx;
    DataPackage data;
    Head& h = RibbedCover(data, 0, 0);
    h.RibRingOuterDiameter = 500;
    data.General[0]->DesignPressure = 0.1f;
    KtDaFlatHeadCalc calc;
    calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
    // d = max(400, 500) = 500; 0.55·500·√(0.1/150) = 7.1005 stays
    EXPECT_FLOAT_EQ(calc.FlatHead.EquivalentDiameter, 500);
    EXPECT_NEAR(h.CalculatedThickness, 7.1005f, 1e-3);
    // 24 ribs, ring 100: d = 1200·sin 7.5°/(1 + sin 7.5°) = 138.547; 0.55·138.547·√(0.1/150) = 1.9675 → 6
    h.NominalThickness = 0;
    h.RibCount = 24;
    h.RibRingOuterDiameter = 100;
    KtDaFlatHeadCalc small;
    small.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
    EXPECT_NEAR(small.FlatHead.EquivalentDiameter, 138.547f, 1e-3);
    EXPECT_FLOAT_EQ(h.CalculatedThickness, 6.0f);
}

TEST(KtDaFlatHead, CheckWithReferenceDesign) {
    headfixture::Installation fx;
    DataPackage data;
    // type 3 of the hand case checked with 46 mm: δ 45.255 > δe 44.7 fails; the reference is 47
    Head& h = Cover(data, 0, 3, 1.5f, 46, 1200, 800);
    h.LiquidHeadPressure = 0.1f;
    KtDaFlatHeadCalc calc;
    calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
    EXPECT_EQ(calc.FlatHead.ModeText, "校核");
    EXPECT_FLOAT_EQ(h.NominalThickness, 46);
    EXPECT_NEAR(h.CalculatedThickness, 45.255f, 1e-3);
    EXPECT_FALSE(calc.FlatHead.CoverPasses());
    EXPECT_FLOAT_EQ(calc.FlatHead.SecondThickness.NominalThickness, 47);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("  [平盖]   应力校核:  不合格\n"), std::string::npos);
    EXPECT_NE(listing.find("@【提示】\n  [平盖]   参考厚度:  47\n"), std::string::npos);
}

TEST(KtDaFlatHead, ChannelCoverDeflection) {
    headfixture::Installation fx;
    DataPackage data;
    Head& h = BoltedCover(data, 0, 1, 0);
    h.Property = 2;
    Flange& fl = *data.Flange[0];
    fl.PassPartitionPresent = 1;
    fl.PartitionGrooveDepth = 4;
    fl.PartitionThickness = 10;
    fl.PartitionContactArea = 500;
    data.Head[0]->ElasticModulusT = 2e5f;  // TS1 is not in the tables: its own modulus stands
    KtDaFlatHeadCalc calc;
    calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
    const KtDaFlatHead& f = calc.FlatHead;
    // Di 600: [y] = 0.8
    EXPECT_FLOAT_EQ(f.AllowedDeflection, 0.8f);
    // the partition adds Lp = 5·500/10 = 250: Fa = 172523 + 2750, Fp = 62735.6 + 1000;
    // Wp = 305814.1 + 63735.6 = 369549.7; Am = 2173.82; W = (2173.82 + 6764.56)/2·196 = 875961
    EXPECT_NEAR(f.CoverFlange.FlangeBolt.DesignLoads[0], 875961, 3);
    // W of the rule = Ab·[σ]b^t = 6764.56·170 = 1149975; LG = 38.0006; DG⁴ = 1.51613e11
    // δ = ∛((0.0435·1·1.51613e11 + 0.5·1149975·38.0006·623.9989)/(2e5·0.8))
    //   = ∛((6.59517e9 + 1.36339e10)/1.6e5) = ∛126431 = 50.19; + max(1.3, 4) → 55
    EXPECT_NEAR(f.ChannelThickness.CalculatedThickness, 50.19f, 0.01);
    EXPECT_FLOAT_EQ(f.ChannelThickness.NominalThickness, 55);
    // the channel rule governs the design: δn 55, δe = min(55 - 1.3, 55 - 4) = 51
    EXPECT_FLOAT_EQ(h.NominalThickness, 55);
    EXPECT_FLOAT_EQ(f.Thickness.EffectiveThickness, 51);
    // δ of the plate before the rule: max(δ0, δ1) with the partition loads, rounded by the groove
    EXPECT_GT(f.PlateThickness.CalculatedThickness, 32);
    EXPECT_LT(f.PlateThickness.CalculatedThickness, 33);
    // y = (6.59517e9 + 0.25·1149975·76.0011·623.9989)/(2e5·51³) = 2.02294e10/2.65302e10 = 0.76251
    EXPECT_NEAR(f.Deflection, 0.76251f, 1e-4);
    EXPECT_TRUE(f.DeflectionPasses());
}

TEST(KtDaFlatHead, RibsThatNeverSufficeEndTheDesign) {
    headfixture::Installation fx;
    DataPackage data;
    // [σ]r = 1e-4: W_req = 0.08·1.6·1200³/(6·1e-4) = 3.7e11 mm³, beyond any plate of the loop
    RibbedCover(data, 0, 0).RibAllowableStressT = 1e-4f;
    KtDaFlatHeadCalc calc;
    try {
        calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), "平盖加强筋设计计算时，加强筋板的抗弯截面模量始终不足 !");
    }
}

// The same ribs under a check of 30 mm: the plate is checked (δ = 0.55·400·√(1.6/150) = 22.722,
// W_req = 0.08·1.6·1200³/(6·1e-4) = 3.6864e11) and listed; the reference design cannot be made,
// its reason stands in place of the reference thickness, and then the run ends with it.
TEST(KtDaFlatHead, ACheckWhoseReferenceDesignFailsIsListedWithTheReason) {
    headfixture::Installation fx;
    DataPackage data;
    RibbedCover(data, 0, 30).RibAllowableStressT = 1e-4f;
    KtDaFlatHeadCalc calc;
    const std::string reason = "平盖加强筋设计计算时，加强筋板的抗弯截面模量始终不足 !";
    try {
        calc.Calculate(data.Head[0], data.Flange[0], data.Cylinder[0], data.General[0]);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(e.Message(), reason);
    }
    const KtDaFlatHead& f = calc.FlatHead;
    EXPECT_NEAR(f.Thickness.CalculatedThickness, 22.722f, 1e-3);
    EXPECT_NEAR(f.RequiredRibSectionModulus, 3.6864e11f, 1e6f);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("  [平盖]   应力校核:  "), std::string::npos);
    EXPECT_NE(listing.find("@【提示】\n$  [平盖]   参考厚度无法计算：" + reason + "\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("参考厚度:"), std::string::npos);
    EXPECT_FLOAT_EQ(data.Head[0]->NominalThickness, 30);  // nothing written back
}
