// The spherical-cap head: input checks, the concave and the convex side, the reinforced junction,
// the pressure test and the write-back through the head run. Fixture and chart values:
// capfixture.h. External pressure reads chart CH1 (E = 2e5, η = 1 in its elastic part), so with
// σhe <= 0.55·ReLt = 137.5 (FS = 2) [p] = 2·(E·0.075·δe/Ro)/2·δe/Ro = 15000·(δe/Ro)².
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "generalexception.h"
#include "generaltorisphericalhead.h"
#include "headcal.h"
#include "headfixture.h"
#include "materialtext.h"

namespace {

struct Cap : ::testing::Test {
    headfixture::CapInstallation inst;
    DataPackage data;
    Head& head() { return *data.Head[0]; }
    int Run(GeneralTorisphericalHead& h) { return h.Calculate(data.Head[0], data.Cylinder[0], data.General[0]); }
    std::string Listing() const { return inst.inst.Read("tem/m02"); }
};

// End head, concave side, design: p = 1.5.
TEST_F(Cap, EndHeadConcaveDesign) {
    headfixture::Cap(data, 0, 1, 1.5f, 0, 0);
    GeneralTorisphericalHead h;
    ASSERT_EQ(Run(h), 0);
    EXPECT_TRUE(h.InternalDone);
    EXPECT_FALSE(h.ExternalDone);
    const GeneralThickness& t = h.InternalThickness;
    // δ = Di·(e^(0.5·1.5/150) − 1) = 2000·(e^0.005 − 1) = 10.025042 (Di, not Ri)
    EXPECT_NEAR(t.CalculatedThickness, 10.025042f, 1e-4);
    // δn = ceil(10.025 + 0.3 + 1) = 12, δe = 12 − 1.3 = 10.7
    EXPECT_FLOAT_EQ(t.NominalThickness, 12);
    EXPECT_NEAR(t.EffectiveThickness, 10.7f, 1e-5);
    EXPECT_EQ(h.InternalPassed, 1);
    // Fig4-13 at x = 1.5/150 = 0.01, Ri/Di = 0.9: Q = 1.8
    EXPECT_NEAR(h.Q[0], 1.8f, 1e-5);
    // δr = 1.8·1.5·2000/(2·150 − 1.5) = 18.090452; cap and cylinder 18.09 + 1.3 -> 20, δe 18.7
    EXPECT_NEAR(h.ReinforcedThickness[0], 18.090452f, 1e-4);
    EXPECT_FLOAT_EQ(h.HeadReinforcedNominalThickness[0], 20);
    EXPECT_NEAR(h.HeadReinforcedEffectiveThickness[0], 18.7f, 1e-5);
    EXPECT_FLOAT_EQ(h.CylinderReinforcedNominalThickness[0], 20);
    EXPECT_NEAR(h.CylinderReinforcedEffectiveThickness[0], 18.7f, 1e-5);
    // L = 2·√(0.5·2000·18.090452) = 269.0015; the end head's convex side 2·δr = 36.180905
    EXPECT_NEAR(h.HeadReinforcedArcLength[0], 269.0015f, 1e-3);
    EXPECT_NEAR(h.CylinderReinforcedLengthConcave[0], 269.0015f, 1e-3);
    EXPECT_NEAR(h.CylinderReinforcedLengthConvex[0], 36.180905f, 1e-4);
    // pT = 1.25·1.5·170/150 = 2.125; σT = 0.5·2.125/ln(1 + 10.7/1800) = 179.2690 <= 0.9·300
    EXPECT_NEAR(h.TestPressure, 2.125f, 1e-5);
    EXPECT_NEAR(h.TestStress, 179.2690f, 2e-2);
    EXPECT_TRUE(h.TestPassed());
    // a design has no hint
    const std::string listing = Listing();
    EXPECT_EQ(listing.find("@【提示】"), std::string::npos);
    EXPECT_NE(listing.find("***************球冠形端封头设计(K1)***************\n"), std::string::npos);
}

// End head under external pressure, check: p = −0.2, δn = 16.
TEST_F(Cap, EndHeadConvexCheck) {
    headfixture::Cap(data, 0, 1, -0.2f, 0, 16);
    GeneralTorisphericalHead h;
    ASSERT_EQ(Run(h), 0);
    EXPECT_FALSE(h.InternalDone);
    EXPECT_TRUE(h.ExternalDone);
    const GeneralThickness& t = h.ExternalThickness;
    // δe = 16 − 1.3 = 14.7, Ro = Ri + δn = 1816, A = 0.075·14.7/1816 = 6.071035e-4,
    // σhe = 121.4207 (FS = 2), σha = 60.71035, [p] = 2·60.71035·14.7/1816 = 0.9828658 >= 0.2
    EXPECT_NEAR(t.EffectiveThickness, 14.7f, 1e-5);
    EXPECT_FLOAT_EQ(h.ExternalPressure.Ro, 1816);
    EXPECT_NEAR(h.ExternalPressure.A, 6.071035e-4f, 1e-9);
    EXPECT_NEAR(h.ExternalPressure.SigmaHa, 60.71035f, 1e-3);
    EXPECT_NEAR(h.ExternalPressure.AllowedPc, 0.9828658f, 1e-5);
    EXPECT_EQ(h.ExternalPassed, 1);
    // Fig4-13 at x = 0.2/150 = 0.0013333: Q = 2.5 − 0.7·lg 1.3333 = 2.412543;
    // δr = 2.412543·0.2·2000/(300 − 0.2) = 3.218870; L = 2·√(1000·3.21887) = 113.4702
    EXPECT_NEAR(h.Q[1], 2.412543f, 1e-5);
    EXPECT_NEAR(h.ReinforcedThickness[1], 3.218870f, 1e-5);
    EXPECT_NEAR(h.HeadReinforcedArcLength[1], 113.4702f, 1e-3);
    EXPECT_NEAR(h.CylinderReinforcedLengthConvex[1], 6.437740f, 1e-5);
    // cap: 3.22 + 0.3 + 1 -> 5, δe 3.7; the cylinder's section lies in the one chamber: its C2 = 1
    // (not the convex-side 0.5 of the record), so 5 and δe = 5 − 1.3 = 3.7
    EXPECT_FLOAT_EQ(h.HeadReinforcedNominalThickness[1], 5);
    EXPECT_NEAR(h.HeadReinforcedEffectiveThickness[1], 3.7f, 1e-5);
    EXPECT_FLOAT_EQ(h.CylinderReinforcedNominalThickness[1], 5);
    EXPECT_NEAR(h.CylinderReinforcedEffectiveThickness[1], 3.7f, 1e-5);
    // Reference design: from δn = 4 (δe = 2.7) up in 0.01 steps; at δn = 8, Ro = 1808 needs
    // δe >= 1808·√(0.2/15000) = 6.601883: δ = 6.61 ([p] = 0.200492; at 6.60 0.199886)
    EXPECT_NEAR(t.CalculatedThickness, 6.61f, 2e-3);
    EXPECT_FLOAT_EQ(h.ReferenceThickness.NominalThickness, 8);
    // pT = 1.25·0.2 = 0.25; σT = 0.5·0.25/ln(1 + 14.7/1800) = 15.36854
    EXPECT_NEAR(h.TestPressure, 0.25f, 1e-6);
    EXPECT_NEAR(h.TestStress, 15.36854f, 2e-3);
    const std::string listing = Listing();
    EXPECT_NE(listing.find(" 1、凸面受压 \n"), std::string::npos);
    EXPECT_EQ(listing.find("凹面受压"), std::string::npos);
    EXPECT_NE(listing.find("$  参考厚度 = 8 mm\n"), std::string::npos);
}

// Intermediate head, check, pressure on both sides: p = 1.0, q = 0.5, δn = 14; the cap's
// corrosion is C2 + C2c = 1.5.
TEST_F(Cap, IntermediateHeadBothSidesCheck) {
    headfixture::Cap(data, 0, 2, 1.0f, 0.5f, 14);
    GeneralTorisphericalHead h;
    ASSERT_EQ(Run(h), 0);
    ASSERT_TRUE(h.InternalDone && h.ExternalDone);
    // Concave: δe = 14 − 0.3 − 1.5 = 12.2; δ = 2000·(e^(0.5/150) − 1) = 6.677790
    EXPECT_NEAR(h.InternalThickness.EffectiveThickness, 12.2f, 1e-5);
    EXPECT_NEAR(h.InternalThickness.CalculatedThickness, 6.677790f, 1e-4);
    EXPECT_EQ(h.InternalPassed, 1);
    // Fig4-14 at x = 1/150: Q = 1.8 − 0.4·lg 6.6667 = 1.470437; δr = Q·2000/299 = 9.835696;
    // cap 9.84 + 0.3 + 1.5 -> 12 (δe 10.2), cylinder with its C2 = 1: -> 12 (δe 10.7);
    // L = 2·√(1000·9.835696) = 198.3502 on both sides of the cylinder
    EXPECT_NEAR(h.Q[0], 1.470437f, 1e-5);
    EXPECT_NEAR(h.ReinforcedThickness[0], 9.835696f, 1e-4);
    EXPECT_FLOAT_EQ(h.HeadReinforcedNominalThickness[0], 12);
    EXPECT_NEAR(h.HeadReinforcedEffectiveThickness[0], 10.2f, 1e-5);
    EXPECT_NEAR(h.CylinderReinforcedEffectiveThickness[0], 10.7f, 1e-5);
    EXPECT_NEAR(h.CylinderReinforcedLengthConvex[0], 198.3502f, 1e-3);
    // Convex with −q: δe = 14 − 1.3 = 12.7 (the head's C2 only), Ro = 1814,
    // A = 0.075·12.7/1814 = 5.250827e-4, [p] = 0.7352316 >= 0.5
    EXPECT_NEAR(h.ExternalThickness.EffectiveThickness, 12.7f, 1e-5);
    EXPECT_NEAR(h.ExternalPressure.A, 5.250827e-4f, 1e-9);
    EXPECT_NEAR(h.ExternalPressure.AllowedPc, 0.7352316f, 1e-5);
    EXPECT_EQ(h.ExternalPassed, 1);
    // Fig4-15 at x = 0.5/150: Q = 1.4 − 0.15·lg 3.3333 = 1.321568; δr = Q·0.5·2000/299.5 = 4.412582;
    // cap 4.41 + 1.8 -> 7 (δe 5.2), cylinder with C2c = 0.5: 4.41 + 0.8 -> 6 (δe 5.2)
    EXPECT_NEAR(h.Q[1], 1.321568f, 1e-5);
    EXPECT_NEAR(h.ReinforcedThickness[1], 4.412582f, 1e-5);
    EXPECT_FLOAT_EQ(h.HeadReinforcedNominalThickness[1], 7);
    EXPECT_FLOAT_EQ(h.CylinderReinforcedNominalThickness[1], 6);
    EXPECT_NEAR(h.CylinderReinforcedEffectiveThickness[1], 5.2f, 1e-5);
    // The convex reference design (last side) at δn = 12, Ro = 1812 needs
    // δe >= 1812·√(0.5/15000) = 10.46159: δ = 10.47
    EXPECT_NEAR(h.ExternalThickness.CalculatedThickness, 10.47f, 2e-3);
    EXPECT_FLOAT_EQ(h.ReferenceThickness.NominalThickness, 12);
    // Test: δn 14, larger δe 12.7; pT = max(1.25·1·170/150, 1.25·0.5) = 1.416667;
    // σT = 0.5·1.416667/ln(1 + 12.7/1800) = 100.7475
    EXPECT_NEAR(h.TestPressure, 1.416667f, 1e-5);
    EXPECT_NEAR(h.TestStress, 100.7475f, 1e-2);
    const std::string listing = Listing();
    EXPECT_LT(listing.find(" 1、凹面受压 \n"), listing.find(" 2、凸面受压 \n"));
    EXPECT_NE(listing.find(" 2、凸面受压 \n"), std::string::npos);
}

// With pressure on both sides the hint is the thicker of the two sides' designs, whichever side
// ran last: p = 3, q = 0.2, δn = 30. Concave: δ = 2000·(e^(1.5/150) − 1) = 20.10033,
// ceil(20.10 + 0.3 + 1.5) = 22. Convex (last): δ = 6.61 at δn = 8 (EndHeadConvexCheck's search,
// Ro = 1808). The hint reads 22.
TEST_F(Cap, TwoSidedHintIsTheThickerSide) {
    headfixture::Cap(data, 0, 2, 3.0f, 0.2f, 30);
    GeneralTorisphericalHead h;
    ASSERT_EQ(Run(h), 0);
    EXPECT_NEAR(h.InternalThickness.CalculatedThickness, 20.10033f, 1e-3);
    EXPECT_NEAR(h.ExternalThickness.CalculatedThickness, 6.61f, 2e-3);
    EXPECT_FLOAT_EQ(h.ReferenceThickness.NominalThickness, 22);
    EXPECT_NE(Listing().find("$  参考厚度 = 22 mm\n"), std::string::npos);
}

// Which side runs with which pressure, by the form and the signs of p and q.
TEST_F(Cap, SidesAndTheirPressures) {
    struct Case {
        int form;
        float p, q;
        bool internal, external;
        float concave, convex;  // pressures listed for the two sides
    } cases[] = {
        {1, 1.0f, 0.5f, true, false, 1.0f, 0},       // an end head ignores q
        {2, 1.0f, -0.5f, true, false, 1.5f, 0},      // pc − q
        {2, -0.5f, -1.0f, true, true, 1.0f, -0.5f},  // convex pc first, then concave −q
        {2, -0.5f, 0.3f, false, true, 0, -0.8f},     // pc − q
    };
    for (const Case& k : cases) {
        headfixture::Cap(data, 0, k.form, k.p, k.q, 20);
        GeneralTorisphericalHead h;
        ASSERT_EQ(Run(h), 0) << k.form << " " << k.p << " " << k.q;
        EXPECT_EQ(h.InternalDone, k.internal) << k.p << " " << k.q;
        EXPECT_EQ(h.ExternalDone, k.external) << k.p << " " << k.q;
        EXPECT_NEAR(h.SidePressure(0), k.concave, 1e-6) << k.p << " " << k.q;
        EXPECT_NEAR(h.SidePressure(1), k.convex, 1e-6) << k.p << " " << k.q;
    }
    // p <= 0, q < 0: pT = max(1.25·0.5, 1.25·1.0·170/150) = 1.416667
    headfixture::Cap(data, 0, 2, -0.5f, -1.0f, 20);
    GeneralTorisphericalHead h;
    Run(h);
    EXPECT_NEAR(h.TestPressure, 1.416667f, 1e-5);
}

TEST(CapFormulas, ReinforcedThicknessAndLength) {
    GeneralTorisphericalHead h;
    // Q·p·Di/(2S − p) = 1.8·1.5·2000/298.5 = 18.090452
    EXPECT_NEAR(h.GetReinforcedThickness(1.8f, 1.5f, 2000, 150), 18.090452f, 1e-4);
    // p/S = 0.1/150 < 0.001: Q·0.001·Di·0.5 = 2·0.001·2000·0.5 = 2
    EXPECT_FLOAT_EQ(h.GetReinforcedThickness(2.0f, 0.1f, 2000, 150), 2.0f);
    // 2·(0.5·2000·2)^0.5 = 2·√2000 = 89.44272
    EXPECT_NEAR(h.GetReinforcedLength(2000, 2), 89.44272f, 1e-4);
    // a pressure of twice the stress or more has no reinforced thickness
    EXPECT_THROW(h.GetReinforcedThickness(1.0f, 300, 2000, 150), GeneralException);
}

TEST_F(Cap, InputChecks) {
    struct Case {
        void (*change)(Head&, Cylinder&, General&);
        const char* text;
    } cases[] = {
        {[](Head& h, Cylinder&, General&) { h.SphericalCapForm = 0; }, "未选择球冠形封头结构形式，不合理"},
        {[](Head& h, Cylinder&, General&) { h.SphericalCapForm = 3; }, "未选择球冠形封头结构形式，不合理"},
        {[](Head& h, Cylinder&, General&) { h.ConvexSidePressure = 0; }, "凸面侧压力  = 0.0 MPa，不合理"},
        {[](Head& h, Cylinder&, General&) { h.ConvexSidePressure = 0.05f; }, "凸面侧压力  < 0.1 MPa，超出标准适用范围"},
        {[](Head& h, Cylinder&, General&) { h.ConvexSidePressure = -0.02f; }, "凸面侧压力  < -0.02 MPa，超出标准适用范围"},
        {[](Head& h, Cylinder&, General&) { h.ConvexSidePressure = NAN; }, "凸面侧压力  > 100.0 MPa，超出标准适用范围"},
        {[](Head& h, Cylinder&, General&) { h.SphericalCapRadius = 0; }, "球面半径  <= 0.0 mm，不合理"},
        {[](Head& h, Cylinder&, General&) { h.ConvexSideCorrosionAllowance = -1; }, "凸面侧腐蚀裕量  < 0.0 mm，不合理"},
        {[](Head& h, Cylinder&, General&) { h.AllowableStressT = 0; }, "设计温度下许用应力  <= 0.0 MPa，不合理"},
        {[](Head&, Cylinder& c, General&) { c.NominalThickness = -1; }, "圆筒名义厚度  < 0.0 mm，不合理"},
        {[](Head&, Cylinder& c, General&) { c.MaterialType = 0; }, "未选择圆筒材料类型，不合理"},
        {[](Head&, Cylinder& c, General&) { c.MaterialName[0] = 0; }, "未输入圆筒材料名称，不合理"},
        {[](Head&, Cylinder& c, General&) { c.AllowableStressT = NAN; }, "圆筒设计温度下许用应力  <= 0.0 MPa，不合理"},
        {[](Head&, Cylinder&, General& g) { g.DesignPressure = -0.02f; }, "设计压力  < -0.02 MPa，超出标准适用范围"},
        {[](Head& h, Cylinder&, General&) { h.TestKind = 0; }, "未选择耐压试验类型，不合理"},
    };
    for (const Case& k : cases) {
        std::filesystem::remove(inst.inst.Path("tem/m02"));
        headfixture::Cap(data, 0, 2, 1.0f, 0.5f, 14);
        k.change(head(), *data.Cylinder[0], *data.General[0]);
        GeneralTorisphericalHead h;
        EXPECT_EQ(Run(h), 1) << k.text;
        EXPECT_EQ(h.ErrorCount, 1) << k.text;
        const std::string form = head().SphericalCapForm == 1 ? "端部" : "中间";
        EXPECT_EQ(Listing(), "***************球冠形" + form + "封头计算(K1)***************\n$发现1个数据不合理：\n  " +
                                 k.text + "\n")
            << k.text;
    }
    // An end head passes with q = 0; p = 0.1 as entered passes
    std::filesystem::remove(inst.inst.Path("tem/m02"));
    headfixture::Cap(data, 0, 1, 0.1f, 0, 14);
    GeneralTorisphericalHead h;
    EXPECT_EQ(Run(h), 0);
    EXPECT_EQ(h.ErrorCount, 0);
}

// The run writes the smaller side's thickness back; input errors leave the record's value.
TEST_F(Cap, HeadRunWritesBackAndReportsFailures) {
    headfixture::Cap(data, 0, 2, 1.0f, 0.5f, 14);
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    EXPECT_NEAR(head().CalculatedThickness, 6.677790f, 1e-4);  // min(6.677790, 10.47)
    headfixture::Cap(data, 0, 1, -0.2f, 0, 16);
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    EXPECT_NEAR(head().CalculatedThickness, 6.61f, 2e-3);
    head().SphericalCapRadius = 0;
    head().CalculatedThickness = 4.5f;
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    EXPECT_EQ(head().CalculatedThickness, 4.5f);
    // Ri/Di = 0.69 stops the run with the head's suffix
    headfixture::Cap(data, 0, 1, 1.5f, 0, 0);
    head().SphericalCapRadius = 1380;
    inst.desktop.messages.clear();
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), -1);
    ASSERT_EQ(inst.desktop.messages.size(), 1u);
    EXPECT_EQ(inst.desktop.messages[0].text,
              "球冠形封头Ri/Di比值超出[0.7,1.0]的范围，无法获取加强系数Q值!球冠形封头计算终止!");
}

// A design on the intermediate head takes the corrosion of both faces, so that the check of the
// designed thickness passes: p = 1.0, q = −0.5 (concave pc − q = 1.5), C2 + C2c = 1.5.
TEST_F(Cap, IntermediateDesignPassesItsOwnCheck) {
    headfixture::Cap(data, 0, 2, 1.0f, -0.5f, 0);
    GeneralTorisphericalHead d;
    ASSERT_EQ(Run(d), 0);
    // δ = 2000·(e^0.005 − 1) = 10.025042; δn = ceil(10.025 + 0.3 + 1.5) = 12, δe = 10.2
    EXPECT_FLOAT_EQ(d.InternalThickness.NominalThickness, 12);
    EXPECT_NEAR(d.InternalThickness.EffectiveThickness, 10.2f, 1e-5);
    headfixture::Cap(data, 0, 2, 1.0f, -0.5f, d.InternalThickness.NominalThickness);
    GeneralTorisphericalHead c;
    ASSERT_EQ(Run(c), 0);
    EXPECT_EQ(c.InternalPassed, 1);
}

}  // namespace

namespace {

// Q345R in both standards' tables: GB/T 4732.2 up to 16 mm, GB/T 150.2 (here) up to 60 mm;
// plates of category 2 round to the series below.
struct CapWithQ345R : Cap {
    void SetUp() override {
        const std::string names = "Q345R 2\n";
        inst.inst.Write("data/m61.db",
                        headfixture::Table(materialtext::TableKind::Rows,
                                             u8"1 0 Q345R GB/T713 热轧 2 -20 475 3 60 1 510 345 1 1 189 189 189 183\n",
                                             names, true));
        inst.inst.Write("data/thickness.txt", "-0.1 3 4 5 -0.2 2 3 4 5 6 8 10 12 14 16 18 20 22 25 28 30 "
                                              "36 40 50 60 -0.3 1 -0.4 1 -1\n");
    }
};

// The cylinder's reinforced section is rounded by the cylinder's own table: end head p = 1.5
// (δr = 18.090452, EndHeadConcaveDesign), cylinder Q345R after GB/T 150.2: 18.09 + 0.3 + 1 =
// 19.39 rounds to 20 there, while the head's GB/T 4732.2 table ends at 16 mm.
TEST_F(CapWithQ345R, CylinderSectionRoundsByTheCylindersStandard) {
    headfixture::Cap(data, 0, 1, 1.5f, 0, 0);
    gbk::SetField(data.Cylinder[0]->MaterialName, "Q345R");
    data.Cylinder[0]->MaterialStandard = 1;
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    EXPECT_TRUE(inst.desktop.messages.empty());
    GeneralTorisphericalHead h;
    ASSERT_EQ(Run(h), 0);
    EXPECT_FLOAT_EQ(h.CylinderReinforcedNominalThickness[0], 20);
    EXPECT_NEAR(h.CylinderReinforcedEffectiveThickness[0], 18.7f, 1e-5);
}

// A check whose reference design cannot be rounded keeps its result and leaves the hint out; a
// design of the same head stops the run with the design's message. Head Q345R after
// GB/T 4732.2 (up to 16 mm), [σ]t = 189 as held, p = 5: δ = 2000·(e^(2.5/189) − 1)
// = 26.63077 needs more than 16 mm. A flat chart Q = 0.3 keeps the reinforced section inside the table:
// δr = 0.3·5·2000/(300 − 5) = 10.16949, 10.17 + 1.3 -> 12.
TEST_F(CapWithQ345R, AFailingReferenceDesignNeverEndsTheRun) {
    inst.inst.Write("data/Fig4-13.txt", "3 2\n0.001 0.01 0.1\n1.0 0.3 0.3 0.3\n0.8 0.3 0.3 0.3\n");
    headfixture::Cap(data, 0, 1, 5.0f, 0, 14);
    gbk::SetField(head().MaterialName, "Q345R");
    head().AllowableStressT = 189;
    GeneralTorisphericalHead h;
    ASSERT_EQ(Run(h), 0);
    EXPECT_NEAR(h.InternalThickness.CalculatedThickness, 26.63077f, 1e-3);
    EXPECT_EQ(h.InternalPassed, 0);
    EXPECT_NEAR(h.ReinforcedThickness[0], 10.16949f, 1e-4);
    EXPECT_FLOAT_EQ(h.HeadReinforcedNominalThickness[0], 12);
    EXPECT_TRUE(h.ReferenceThickness.RoundFailed);
    const std::string listing = Listing();
    EXPECT_EQ(listing.find("@【提示】"), std::string::npos);
    EXPECT_NE(listing.find("$  校核结论 :  不合格 \n"), std::string::npos);

    head().NominalThickness = 0;
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), -1);
    ASSERT_EQ(inst.desktop.messages.size(), 1u);
    EXPECT_EQ(inst.desktop.messages[0].text,
              "内压球冠形封头设计计算时，圆整后名义厚度超出材料厚度上限 !球冠形封头计算终止!");
}

}  // namespace
