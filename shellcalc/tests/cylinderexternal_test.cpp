// Cylinder under external pressure: check, thickness and length designs, stiffening rings,
// combined loads, internal pressure with extra loads, listing and data sheets.
//
// Fixture chart FIXA in the cylinder test installation (plates named TESTPLATE, a grade the
// material tables do not hold, so the typed values stand, the category is 0, the minimum
// thickness 3 mm and thicknesses round up to whole millimetres):
//   A:            1e-5   1e-3   1e-2
//   100 C, E = 150000:  B = 1    100    120     (B = 2 E A / 3 up to A = 1e-3)
//   300 C, E = 120000:  B = 0.8  80     96
// Typed yield strengths: ReL = 245 MPa, ReLt = 235 MPa.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "cylinderfixture.h"
#include "filledreportcheck.h"
#include "resultfile.h"
#include "gbktext.h"
#include "recordenums.h"
#include "recordingdesktop.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "reportbuilder.h"
#include "testsupport.h"
#include "../../corelib/tests/installationfixture.h"

namespace {

namespace fs = std::filesystem;

struct Installation {
    cylfixture::Installation base;
    testsupport::TempInstallation& inst = base.inst;
    Installation() {
        inst.Write("data/MatA_B_1.txt", "TESTPLATE FIXA x -100 500 2 1\n");
        inst.Write("data/FIXA",
                   "3 2 0.01 0.00001 0\n"
                   "0.00001 0.001 0.01\n"
                   "100 150000 1 100 120\n"
                   "300 120000 0.8 80 96\n");
    }
    std::string Utf8(const std::string& rel) const { return gbk::ToUtf8(inst.Read(rel)); }
};

// A plate cylinder of TESTPLATE with C1 = 0 (given) and C2 = 0.
void MakeCylinder(GeneralCylinder& c, float p, float T, float Di, float dn, float L) {
    gbk::SetField(c.Name, "C1");
    c.DesignPressure = p;
    c.CalculationPressure = p;
    c.DesignTemperature = T;
    c.InnerDiameter = Di;
    c.Length = 6000;
    c.TestKind = 1;
    c.Thickness.NominalThickness = dn;
    c.Thickness.C1Given = true;
    c.Thickness.C1 = 0;
    c.Thickness.C2 = 0;
    c.ReferenceThickness = c.Thickness;
    c.Material.Standard = 1;
    c.Material.Kind = 1;
    gbk::SetField(c.Material.Name, "TESTPLATE");
    c.Material.AllowableStress = 150;
    c.Material.AllowableStress20 = 160;
    c.Material.YieldStrength20 = 245;
    c.Material.YieldStrength = 235;
    c.ExternalPressure.CalculationLength = L;
    c.ReferenceExternalPressure = c.ExternalPressure;
    c.CalculationMode = (dn > 0 && L > 0) ? 1 : 0;
}

void ExpectNear(double expected, double actual, double rel, const char* what) {
    EXPECT_NEAR(expected, actual, std::fabs(expected) * rel) << what;
}

// Check of a given shell, one case in the elastic range and one between the two curves.
//
// Elastic: Di 1000, dn = de 10, L 5000, T 100. Do = 1020; Mx = 5000/sqrt(0.5*1020*10) = 70.0140;
//   2 (Do/de)^0.94 = 154.6 > Mx > 13: A = 1.792*(10/1020)*70.014^-1.058 = 1.96125e-4 (below
//   1e-3: B = 1e5 A = 19.6125, EttA = 1.5 B/A = 150000 = Eyt, eta = 1);
//   she = 150000 A = 29.4187 = shc; shc <= 0.55*235 = 129.25: FS = 2; sha = 14.7093;
//   [p] = 2*14.7093*10/1020 = 0.288419 MPa >= 0.2: pass.
// Between curves: Di 1000, dn = de 20, L 1000, T 200. Do = 1040; Mx = 1000/sqrt(10400) = 9.80581;
//   1.5 < Mx <= 13: A = 1.472*(20/1040)/(9.80581-0.579) = 3.06798e-3; Eyt = 120000 +
//   (120000-150000)*(200-300)/200 = 135000; at 200 C the curves mix half and half in log B:
//   B(1e-3) = sqrt(100*80) = 89.4427, B(1e-2) = sqrt(120*96) = 107.331, and at A:
//   log B = 1.95154 + (log A + 3)*(2.03072-1.95154) = 1.99009, B = 97.745;
//   EttA = 1.5*97.745/3.06798e-3 = 47789.5; eta = 47789.5/135000 = 0.353997;
//   she = 135000 A = 414.178; shc = eta she = 1.5 B = 146.618; 129.25 < shc < 235:
//   FS = 2.407 - 0.741*146.618/235 = 1.94469; sha = 75.3939; [p] = 2*75.3939*20/1040 = 2.89977.
struct CheckCase {
    const char* name;
    float T, dn, L, p;
    double Mx, A, Eyt, EttA, eta, she, shc, FS, sha, allowed;
    int passed;
};

TEST(ExternalPressureCheck, BucklingDataByHand) {
    const CheckCase cases[] = {
        {"elastic", 100, 10, 5000, -0.2f, 70.0140, 1.96125e-4, 150000, 150000, 1.0, 29.4187, 29.4187, 2.0, 14.7093, 0.288419, 1},
        {"elastic fails", 100, 10, 5000, -0.3f, 70.0140, 1.96125e-4, 150000, 150000, 1.0, 29.4187, 29.4187, 2.0, 14.7093, 0.288419, 0},
        {"between curves", 200, 20, 1000, -2.0f, 9.80581, 3.06798e-3, 135000, 47789.5, 0.353997, 414.178, 146.618, 1.94469, 75.3939, 2.89977, 1},
    };
    for (const CheckCase& k : cases) {
        Installation inst;
        GeneralCylinder c;
        MakeCylinder(c, k.p, k.T, 1000, k.dn, k.L);
        ASSERT_NO_THROW(c.ExternalPressureCheck()) << k.name;
        const GeneralExternalPressureData& e = c.ExternalPressure;
        ExpectNear(k.Mx, e.Mx, 1e-5, k.name);
        ExpectNear(k.A, e.A, 1e-4, k.name);
        ExpectNear(k.Eyt, c.Chart.Eyt, 1e-6, k.name);
        ExpectNear(k.EttA, c.Chart.EttA, 2e-4, k.name);
        ExpectNear(k.eta, c.Chart.Eta, 2e-4, k.name);
        ExpectNear(k.she, e.SigmaHe, 1e-4, k.name);
        ExpectNear(k.shc, e.SigmaHc, 2e-4, k.name);
        ExpectNear(k.FS, e.FS, 1e-4, k.name);
        ExpectNear(k.sha, e.SigmaHa, 2e-4, k.name);
        ExpectNear(k.allowed, e.AllowedPc, 2e-4, k.name);
        EXPECT_EQ(k.passed, c.ExternalCheckPassed) << k.name;
        EXPECT_FLOAT_EQ(3.0f, c.Thickness.MinThickness) << k.name;
    }
}

// Thickness for a given length. The root de* of [p](de) = |pc| (Do = Di + 2 ceil(de), the
// formulas above), worked out by bisection on the hand formulas:
//   elastic, L 5000, T 100, pc -0.2: de* = 8.64244 (Mx 75.386, A 1.5705e-4) -> dn = 9;
//   between curves, L 1000, T 200, pc -2.0: de* = 14.34876 (Mx 11.633, A 1.8551e-3) -> dn = 15.
// The search climbs from the minimum thickness (3 mm) and ends at the first 0.01 mm step that
// carries the pressure, so the calculated thickness lies in [de*, de* + 0.01].
// Length for a given thickness, the largest whole millimetre above Do carrying the pressure:
//   elastic, dn 10, pc -0.2: L* = 7067.197 -> 7067; between curves, dn 20, pc -2.0: L* = 3682.253 -> 3682.
TEST(ExternalPressureDesign, ThicknessAndLengthByHand) {
    struct Case {
        const char* name;
        float T, L, p;
        double root;
        float dn;
    } thickness[] = {{"elastic", 100, 5000, -0.2f, 8.64244, 9}, {"between curves", 200, 1000, -2.0f, 14.34876, 15}};
    for (const Case& k : thickness) {
        Installation inst;
        GeneralCylinder c;
        MakeCylinder(c, k.p, k.T, 1000, 0, k.L);
        ASSERT_EQ(0, c.ExternalPressureDesign1(c.Thickness, c.Material, c.ExternalPressure, c.Chart)) << k.name;
        EXPECT_FLOAT_EQ(k.dn, c.Thickness.NominalThickness) << k.name;
        EXPECT_FLOAT_EQ(k.dn, c.Thickness.EffectiveThickness) << k.name;
        EXPECT_GE(c.Thickness.CalculatedThickness, k.root - 1e-3) << k.name;
        EXPECT_LE(c.Thickness.CalculatedThickness, k.root + 0.011) << k.name;
        EXPECT_GE(c.ExternalPressure.AllowedPc, std::fabs(k.p)) << k.name;
    }
    struct LengthCase {
        const char* name;
        float T, dn, p, L;
    } length[] = {{"elastic", 100, 10, -0.2f, 7067}, {"between curves", 200, 20, -2.0f, 3682}};
    for (const LengthCase& k : length) {
        Installation inst;
        GeneralCylinder c;
        MakeCylinder(c, k.p, k.T, 1000, k.dn, 0);
        ASSERT_EQ(0, c.ExternalPressureDesign2(c.Thickness, c.Material, c.ExternalPressure, c.Chart)) << k.name;
        EXPECT_NEAR(k.L, c.ExternalPressure.CalculationLength, 1.0f) << k.name;
        EXPECT_GE(c.ExternalPressure.AllowedPc, std::fabs(k.p)) << k.name;
        EXPECT_EQ(0, c.ExternalPressure.LengthIndependent) << k.name;
    }
}

// A thickness of 1e15 mm puts the calculation length at 2e15 mm, where a step of 1000 mm no
// longer changes the float: the length search stops at once instead of running its 200000
// rounds of buckling charts.
TEST(ExternalPressureDesign, ALengthSearchThatCannotStepStopsAtOnce) {
    Installation inst;
    GeneralCylinder c;
    MakeCylinder(c, -0.2f, 100, 1000, 1e15f, 0);
    try {
        c.ExternalPressureDesign2(c.Thickness, c.Material, c.ExternalPressure, c.Chart);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(gbk::ToUtf8(e.Message()), u8"外压圆筒已知厚度设计计算长度时，长度搜索未能收敛 !");
    }
}

// A wall of 1e9 mm (Do = 2e9) turns length-independent only at L = 2·2^0.94·1e9 = 3.84e9 mm,
// 1.84e9 mm beyond its start at L = Do: more than the 200000 steps of at most 1000 mm reach, so
// the length search fails at once.
TEST(ExternalPressureDesign, ALengthSearchThatCannotReachItsEndStopsAtOnce) {
    Installation inst;
    GeneralCylinder c;
    MakeCylinder(c, -0.2f, 100, 1000, 1e9f, 0);
    try {
        c.ExternalPressureDesign2(c.Thickness, c.Material, c.ExternalPressure, c.Chart);
        ADD_FAILURE() << "no exception";
    } catch (const GeneralException& e) {
        EXPECT_EQ(gbk::ToUtf8(e.Message()), u8"外压圆筒已知厚度设计计算长度时，长度搜索未能收敛 !");
    }
}

// A designed thickness passes its own check: the downward search stops at the minimum thickness
// and at Do/de = 2000.
TEST(ExternalPressureDesign, DesignPassesItsOwnCheck) {
    struct Case {
        const char* name;
        float Di, L, p;
        bool applyMin;
    } cases[] = {
        // de 3: Do 1006, Mx = 1000/sqrt(0.5*1006*3) = 25.74, A = 1.792*(3/1006)*25.74^-1.058
        // = 1.724e-4, [p] = 2*(150000 A/2)*3/1006 = 0.0771 > 0.05: thinner would pass too, but
        // not below 3 mm.
        {"minimum thickness", 1000, 1000, -0.05f, true},
        // Without the minimum-thickness rule the start 1 mm has Do/de = 5002: the start is raised
        // to de >= 5000/1998 and rounded to 3 mm; [p](3 mm) = 0.0072 > 0.004, and thinning stops
        // before Do/de passes 2000 (de >= 5006/2000 = 2.503).
        {"range of the formulas", 5000, 1000, -0.004f, false},
    };
    for (const Case& k : cases) {
        Installation inst;
        GeneralCylinder c;
        MakeCylinder(c, k.p, 100, k.Di, 0, k.L);
        c.ApplyMinThickness = k.applyMin;
        ASSERT_NO_THROW(c.ExternalPressureDesign1(c.Thickness, c.Material, c.ExternalPressure, c.Chart)) << k.name;
        EXPECT_FLOAT_EQ(3.0f, c.Thickness.NominalThickness) << k.name;
        if (k.applyMin) {
            EXPECT_FLOAT_EQ(3.0f, c.Thickness.CalculatedThickness) << k.name;
        } else {
            EXPECT_GE(c.Thickness.CalculatedThickness, 2.5025f) << k.name;
        }

        GeneralCylinder check;
        MakeCylinder(check, k.p, 100, k.Di, c.Thickness.NominalThickness, k.L);
        check.ApplyMinThickness = k.applyMin;
        ASSERT_NO_THROW(check.ExternalPressureCheck()) << k.name;
        EXPECT_EQ(1, check.ExternalCheckPassed) << k.name;
    }
}

// Check mode: the hints are reference designs; one that cannot be worked out gets its reason in
// its place, and the run then ends with it.
TEST(ExternalPressureCheck, HintsAndFailedHint) {
    {
        Installation inst;
        GeneralCylinder c;
        MakeCylinder(c, -0.2f, 100, 1000, 10, 5000);
        c.ExternalPressureCheck();
        EXPECT_FALSE(c.ReferenceLengthDesign.Failed());
        EXPECT_FALSE(c.ReferenceThicknessDesign.Failed());
        EXPECT_NEAR(7067, c.ReferenceExternalPressure.CalculationLength, 1.0f);
        EXPECT_FALSE(c.ReferenceThickness.RoundFailed);
        EXPECT_FLOAT_EQ(9.0f, c.ReferenceThickness.NominalThickness);
        // The calculated thickness of a checked shell is the one its length needs.
        EXPECT_FLOAT_EQ(c.ReferenceThickness.CalculatedThickness, c.Thickness.CalculatedThickness);
        EXPECT_FLOAT_EQ(10.0f, c.Thickness.NominalThickness);
    }
    {
        // 2 mm is below the minimum thickness: the shell fails and the length hint cannot be
        // designed; the listing keeps the verdict and says why the length is missing, and the
        // exception is kept for the end of the cylinder.
        Installation inst;
        GeneralCylinder c;
        MakeCylinder(c, -0.02f, 100, 1000, 2, 1000);
        ASSERT_NO_THROW(c.ExternalPressureCheck());
        EXPECT_EQ(0, c.ExternalCheckPassed);
        EXPECT_TRUE(c.ReferenceLengthDesign.Failed());
        EXPECT_FALSE(c.ReferenceThicknessDesign.Failed());
        EXPECT_FALSE(c.ReferenceThickness.RoundFailed);
        ASSERT_EQ(0, c.ShowResultOnScreenB());
        const std::string listing = inst.Utf8("tem/m01");
        EXPECT_NE(std::string::npos, listing.find(u8"$  1、当输入厚度 = 2 mm 时，所需计算长度无法计算：外压圆筒计算时，"
                                                  u8"输入厚度不满足最小厚度要求，无法进行计算长度设计!\n"));
        EXPECT_NE(std::string::npos, listing.find(u8"  2、当输入计算长度 = 1000 mm 时，所需厚度 = 3 mm\n"));
        try {
            c.RethrowReferenceFailure();
            ADD_FAILURE() << "no exception";
        } catch (const GeneralException& e) {
            EXPECT_EQ(gbk::ToUtf8(e.Message()), u8"外压圆筒计算时，输入厚度不满足最小厚度要求，无法进行计算长度设计!");
        }
    }
}

// Rings on a shell of Di 1000, given dn = de 12 (Do 1024) whose calculated thickness 9.3 rounds
// to dn' = de' = 10; T 100, E = 150000 for the rings (same chart), ReL = 235, rings outside.
//   Small ring "-80x10": As 800, Is = 10*80^3/12 = 426666.7, C 40, Ls 1000, LB 500.
//     Mx = 1000/sqrt(0.5*1024*10) = 13.97542 (> 13): A = 1.792*(10/1024)*13.97542^-1.058
//     = 1.074588e-3; she = E A = 161.1882; N: sqrt(2*1024^1.5/(3*500*sqrt 10)) = 3.717 -> 3;
//     Le = 1.1 sqrt(1024*12) = 121.9364; Z = (6+40)*800/(800+121.9364*12) = 16.2599;
//     Rc = 512 - 5 + 16.2599 = 523.2599; Is req = 1.5*161.1882*1000*523.2599^2*10/150000/8
//     = 551668; I = 426666.7 + 46^2*800*1463.24/2263.24 + 121.9364*1728/12 = 1538661;
//     h1/t1 = 8 <= 0.375 sqrt(150000/235) = 9.4742.
//   Large ring "T200x12": As 4656, Is 1.9e7, C 60, LF 3000, segments 1000, 1200, 800.
//     she(i) = 161.1882, 132.9105 (Mx 16.7705), 203.3941 (Mx 11.1803, A = 1.472*(10/1024)/
//     (11.1803-0.579) = 1.355961e-3); weighted she = (161.1882*1000 + 132.9105*1200 +
//     203.3941*800)/3000 = 161.1320; Le = 121.9364*(12*1000+800)/(12*1000+4656) = 93.7071;
//     Z = 66*4656/(4656+93.7071*12) = 53.1609; Rc = 507 + 53.1609 = 560.1609;
//     I req = 0.5*161.1320*3000*560.1609^2*10/150000 = 5056005;
//     I = 1.9e7 + 66^2*4656*1124.49/5780.49 + 93.7071*1728/12 = 22958887;
//     h1/t1 = 100/12 = 8.333 <= 9.4742, h2/t2 = 212/12 = 17.667 <= 25.2646.
void SetupRings(GeneralCylinder& c) {
    MakeCylinder(c, -0.2f, 100, 1000, 12, 5000);
    c.Thickness.EffectiveThickness = 12;
    c.Thickness.CalculatedThickness = 9.3f;
    c.Thickness.MinThickness = 3;
    c.ExternalPressure.Do = 1024;
    c.ExternalPressure.RingSetting = 2;
    c.ExternalPressure.RingPosition = 2;
    auto ring = [](GeneralCylinderStiffeningRingData& r, const char* type, const char* spec, float As, float Is,
                   float C, float spacing) {
        r.MaterialKind = 1;
        gbk::SetField(r.MaterialName, "TESTPLATE");
        r.YieldStrength = 235;
        gbk::SetField(r.SectionType, type);
        gbk::SetField(r.SectionSpec, spec);
        r.SectionArea = As;
        r.SectionInertia = Is;
        r.CentroidDistance = C;
        r.Spacing = spacing;
    };
    ring(c.SmallRing, "扁钢", "-80x10", 800, 10 * 80 * 80 * 80 / 12.0f, 40, 1000);
    c.SmallRing.LB = 500;
    ring(c.LargeRing, "T形钢", "T200x12", 4656, 1.9e7f, 60, 3000);
    c.LargeRing.SegmentCount = 3;
    c.LargeRing.SegmentLengths[0] = 1000;
    c.LargeRing.SegmentLengths[1] = 1200;
    c.LargeRing.SegmentLengths[2] = 800;
}

TEST(StiffeningRings, SmallAndLargeRingByHand) {
    Installation inst;
    GeneralCylinder c;
    SetupRings(c);
    const GeneralThickness before = c.Thickness;
    ASSERT_EQ(0, c.ExternalPressureSmallRingCheck());
    ASSERT_EQ(0, c.ExternalPressureLargeRingCheck());

    const GeneralCylinderStiffeningRingData& s = c.SmallRing;
    EXPECT_FLOAT_EQ(10.0f, s.RingThickness);
    EXPECT_FLOAT_EQ(150000.0f, s.ElasticModulus);
    ExpectNear(13.97542, s.Mx, 1e-5, "small Mx");
    ExpectNear(1.074588e-3, s.A, 1e-5, "small A");
    ExpectNear(161.1882, s.SigmaHe, 1e-5, "small she");
    EXPECT_EQ(3, s.N);
    ExpectNear(121.9364, s.Le, 1e-5, "small Le");
    ExpectNear(16.2599, s.Z, 1e-5, "small Z");
    ExpectNear(523.2599, s.Rc, 1e-5, "small Rc");
    ExpectNear(551668.3, s.RequiredInertia, 1e-5, "small I req");
    ExpectNear(1538661.2, s.ActualInertia, 1e-5, "small I");
    EXPECT_EQ(1, s.InertiaPassed);
    EXPECT_EQ(1, s.SectionCheck1Passed);
    EXPECT_EQ(1, s.SectionCheck2Passed);

    const GeneralCylinderStiffeningRingData& l = c.LargeRing;
    ExpectNear(132.9105, l.SegmentSigmaHe[1], 1e-5, "large she 2");
    ExpectNear(1.355961e-3, l.SegmentA[2], 1e-5, "large A 3");
    ExpectNear(161.1320, l.SigmaHe, 1e-5, "large she");
    ExpectNear(93.7071, l.Le, 1e-5, "large Le");
    ExpectNear(53.1609, l.Z, 1e-5, "large Z");
    ExpectNear(560.1609, l.Rc, 1e-5, "large Rc");
    ExpectNear(5056004.9, l.RequiredInertia, 1e-5, "large I req");
    ExpectNear(22958887.4, l.ActualInertia, 1e-5, "large I");
    EXPECT_EQ(1, l.InertiaPassed);
    EXPECT_EQ(1, l.SectionCheck1Passed);
    EXPECT_EQ(1, l.SectionCheck2Passed);

    // The ring checks leave the shell's own chain as it was.
    EXPECT_EQ(before.NominalThickness, c.Thickness.NominalThickness);
    EXPECT_EQ(before.EffectiveThickness, c.Thickness.EffectiveThickness);
    EXPECT_EQ(before.MinThickness, c.Thickness.MinThickness);
    EXPECT_EQ(before.C1, c.Thickness.C1);

    // A second large-ring check gives the same weighted stress, not twice it.
    c.ExternalPressureLargeRingCheck();
    ExpectNear(161.1320, c.LargeRing.SigmaHe, 1e-5, "large she again");

    // Flat bar 100 x 10: h1/t1 = 10 > 9.4742 fails the proportion rule.
    gbk::SetField(c.SmallRing.SectionSpec, "-100x10");
    c.ExternalPressureSmallRingCheck();
    EXPECT_EQ(0, c.SmallRing.SectionCheck1Passed);
}

// The p/F/M cases of the combined loads under external pressure. Shell Di 1000, dn = de 10
// (Do 1020, inner diameter for the sections 1000), L 5000, T 100, external pressure as in the
// elastic check (FS 2, sha = 14.7093), Ku 1, Lu 500. Hand values of the stresses (compression as a magnitude):
//   Ac = (1020^2 - 1000^2) pi/4 = 31730.1; W = (1020^4 - 1000^4) pi/32/1020 = 7.93408e6;
//   F = -1e5: sa = 3.15158; M = -2e8: sb = 25.2077;
//   p = -0.2: sh = 0.2*1020/20 = 10.2, sq = pi*0.2*1000^2/4/31730.1 = 4.95049.
TEST(ExternalPressureExtraLoad, CaseMatrix) {
    struct Case {
        float p, F, M;
        const char* name;  // listing case line; empty: none
        bool hoop;         // hoop allowable of the pressure enters
    } cases[] = {
        {-0.2f, 0, 0, "仅受外压", true},
        {0, -1e5f, 0, "仅均匀轴向受压", false},
        {0, 0, -2e8f, "仅弯矩引起的轴向受压", false},
        {-0.2f, -1e5f, 0, "均匀轴向受压和周向受压组合", true},
        {-0.2f, 0, -2e8f, "弯矩引起的轴向受压和周向受压组合", true},
        {-0.2f, -1e5f, -2e8f, "轴向受压、弯矩和周向受压组合", true},
        {0, -1e5f, -2e8f, "轴向受压、弯矩组合（不存在周向受压）", false},
    };
    for (const Case& k : cases) {
        const int mark = static_cast<int>(&k - cases);  // the case's check box is field 71 + mark
        Installation inst;
        GeneralCylinder c;
        MakeCylinder(c, k.p, 100, 1000, 10, 5000);
        c.HasExtraLoad = true;
        c.ExtraLoad.AxialForce = k.F;
        c.ExtraLoad.BendingMoment = k.M;
        c.ExtraLoad.Ku = 1;
        c.ExtraLoad.UnsupportedLength = 500;
        c.ExtraLoad.Cm = 0.85f;
        c.ExternalPressure.FS = 2;
        c.ExternalPressure.SigmaHa = 14.7093f;
        ASSERT_NO_THROW(c.ExternalPressureExtraLoadCheck()) << k.name;
        const GeneralCylinderExtraLoad& x = c.ExtraLoad;
        EXPECT_FLOAT_EQ(1000.0f, x.InnerDiameter) << k.name;
        ExpectNear(31730.1, x.Ac, 1e-5, k.name);
        ExpectNear(7.93408e6, x.W, 1e-4, k.name);
        ExpectNear(k.F != 0 ? 3.15158 : 0.0, x.Sigmaa, 1e-4, k.name);
        ExpectNear(k.M != 0 ? 25.2077 : 0.0, x.Sigmab, 1e-4, k.name);
        ExpectNear(k.p != 0 ? 10.2 : 0.0, x.Sigmah, 1e-5, k.name);
        ExpectNear(k.p != 0 ? 4.95049 : 0.0, x.Sigmaq, 1e-4, k.name);
        if (k.hoop) {
            EXPECT_FLOAT_EQ(14.7093f, x.Sigmaha) << k.name;
        }
        // Every case that is checked decides both flags by a comparison that can be read back.
        bool axial = true;
        if (k.p != 0 && k.F == 0 && k.M == 0) axial = x.Sigmah <= x.Sigmaha;
        if (k.p == 0 && k.F != 0 && k.M == 0) axial = x.Sigmaa <= x.AllowedAxialCompressive;
        if (k.p == 0 && k.F == 0 && k.M != 0) axial = x.Sigmab <= x.AllowedAxialCompressiveBending;
        if (k.p != 0 && k.F != 0 && k.M == 0) {
            axial = x.SigmaxFP <= x.AllowedAxialFP;
            EXPECT_GT(x.AllowedCircumferenceFP, 0.0f) << k.name;
            EXPECT_EQ(x.Sigmah <= x.AllowedCircumferenceFP ? 1 : 0, x.CheckPassed[1]) << k.name;
        }
        if (k.p != 0 && k.F == 0 && k.M != 0) axial = x.Sigmab + x.Sigmaq <= x.AllowedAxialMP;
        if (k.F != 0 && k.M != 0) {
            axial = x.InteractionValue <= 1.0f;
            EXPECT_GT(x.InteractionValue, 0.0f) << k.name;
        }
        EXPECT_EQ(axial ? 1 : 0, x.CheckPassed[0]) << k.name;
        EXPECT_EQ(1, x.CheckPassed[0]) << k.name;  // moderate loads: every case passes

        c.Weight = 1;
        ASSERT_EQ(0, c.ShowResultOnScreenB());
        EXPECT_NE(std::string::npos, inst.inst.Read("tem/m01").find(std::string("  组合载荷 : ") + k.name + "\n")) << k.name;
        ASSERT_EQ(0, c.GenerateDataSheetB());
        const std::string sheet = inst.Utf8("tem/kq5.m01");
        const std::size_t load = sheet.find("\n0 M01EDLOADCYL.RTF\n");
        ASSERT_NE(std::string::npos, load) << k.name;
        for (int i = 0; i < 7; ++i) {
            const std::string field = "\n" + std::to_string(71 + i) + " " + (i == mark ? u8"■" : u8"□") + "\n";
            EXPECT_NE(std::string::npos, sheet.find(field, load)) << k.name << " field " << 71 + i;
        }
    }
}

// A compressive force is checked by its magnitude: a force whose compression exceeds the
// allowable fails (with the sign it would pass).
TEST(ExternalPressureExtraLoad, CompressionFailsByMagnitude) {
    Installation inst;
    GeneralCylinder c;
    MakeCylinder(c, 0, 100, 1000, 10, 5000);
    c.HasExtraLoad = true;
    c.ExtraLoad.AxialForce = -1e7f;  // sa = 1e7/31730.1 = 315 MPa, beyond any allowable here
    c.ExtraLoad.Ku = 1;
    c.ExtraLoad.UnsupportedLength = 6000;
    c.Thickness.EffectiveThickness = 10;
    c.ExternalPressureExtraLoadCheck();
    ExpectNear(315.158, c.ExtraLoad.Sigmaa, 1e-4, "sa");
    EXPECT_EQ(0, c.ExtraLoad.CheckPassed[0]);
}

// The thickness design under the combined loads ends at the first available thickness that
// passes: p 0, F -1e6 N, Ku 1, Lu 100 (short enough for lambda <= 0.15: no column reduction),
// L 5000, start at the minimum thickness 3 mm. Axial buckling at 100 C (C = 1, Mx > 15):
//   3 mm: Do 1006, Cx = 409/(389 + 335.33) = 0.56467, A = 0.56467*3/1006 = 1.68390e-3,
//     log B = 2 + (log A + 3)*0.079181 = 2.017921, B = 104.21, sic = 1.5 B = 156.32,
//     FS = 2.407 - 0.741*156.32/235 = 1.91410, allowable 81.667 < sa = 1e6/9452.3 = 105.79: fails;
//   4 mm: Do 1008, Cx = 409/641 = 0.63807, A = 2.53203e-3, B = 107.63, sic = 161.45,
//     FS = 1.89792, allowable 85.067 >= sa = 1e6/12616.6 = 79.260: passes.
TEST(ExternalPressureExtraLoad, DesignEndsAtFirstPassingThickness) {
    Installation inst;
    auto make = [](GeneralCylinder& c, float dn) {
        MakeCylinder(c, 0, 100, 1000, dn, 5000);
        c.HasExtraLoad = true;
        c.ExtraLoad.AxialForce = -1e6f;
        c.ExtraLoad.Ku = 1;
        c.ExtraLoad.UnsupportedLength = 100;
    };
    GeneralCylinder d;
    make(d, 0);
    ASSERT_EQ(0, d.ExternalPressureExtraLoadDesign(d.Thickness, d.Material, d.ExtraLoad, d.Chart));
    EXPECT_FLOAT_EQ(4.0f, d.Thickness.NominalThickness);
    ExpectNear(85.067, d.ExtraLoad.AllowedAxialCompressive, 2e-4, "allowable at 4 mm");
    for (float dn : {3.0f, 4.0f}) {
        GeneralCylinder c;
        make(c, dn);
        c.ExternalPressureExtraLoadCheck();
        EXPECT_EQ(dn == 4.0f ? 1 : 0, c.ExtraLoad.CheckPassed[0]) << dn;
    }
}

// The start of that design is an available thickness too: with C2 0.5 the start dmin + C2 = 3.5
// is no plate (TESTPLATE rounds up to whole millimetres), so the design begins at 4 mm, where a
// small force passes at once: de = 3.5, Do 1008, Ac = pi/4·(1008² - 1001²) = 11045.2 mm²,
// sa = 5e5/11045.2 = 45.27 MPa.
TEST(ExternalPressureExtraLoad, DesignStartsOnAnAvailableThickness) {
    Installation inst;
    GeneralCylinder d;
    MakeCylinder(d, 0, 100, 1000, 0, 5000);
    d.Thickness.C2 = 0.5f;
    d.HasExtraLoad = true;
    d.ExtraLoad.AxialForce = -5e5f;
    d.ExtraLoad.Ku = 1;
    d.ExtraLoad.UnsupportedLength = 100;
    ASSERT_EQ(0, d.ExternalPressureExtraLoadDesign(d.Thickness, d.Material, d.ExtraLoad, d.Chart));
    EXPECT_FLOAT_EQ(4.0f, d.Thickness.NominalThickness);
    EXPECT_FLOAT_EQ(3.5f, d.Thickness.EffectiveThickness);
    ExpectNear(45.27, d.ExtraLoad.Sigmaa, 2e-4, "sa at 4 mm");
    EXPECT_EQ(1, d.ExtraLoad.CheckPassed[0]);
}

// Internal pressure with extra loads: Di 1000, dn = de 10, pc 1, K 1, Smt 150.
//   Do 1020; s_theta = 1*1000/20 = 50; sxm1 = 1e6/40400 = 24.7525; sxm2 (F 0) = 0;
//   sxm3 = 32*1e8*1020/(pi*(1020^4 - 1000^4)) = 12.6039 (M 1e8);
//   sx = 37.3563 and 12.1486; s1 = 50, s2 = sx; sT = sqrt(50^2 - 50 sx + sx^2):
//   45.0298 and 45.1681, both <= 150; no axial compression.
TEST(InternalPressureExtraLoad, CheckByHandAndRatioLimit) {
    Installation inst;
    GeneralCylinder c;
    MakeCylinder(c, 1.0f, 100, 1000, 10, 0);
    c.Thickness.EffectiveThickness = 10;
    c.HasExtraLoad = true;
    c.ExtraLoad.BendingMoment = 1e8f;
    c.Material.AllowableStress = 150;
    c.InternalPressureExtraLoadCheck();
    const GeneralCylinderExtraLoad& x = c.ExtraLoad;
    ExpectNear(50.0, x.SigmaThetam, 1e-6, "s theta");
    ExpectNear(37.3563, x.Sigmax[0], 1e-5, "sx1");
    ExpectNear(12.1486, x.Sigmax[1], 1e-4, "sx2");
    ExpectNear(45.0298, x.SigmaT[0], 1e-5, "sT1");
    ExpectNear(45.1681, x.SigmaT[1], 1e-5, "sT2");
    EXPECT_EQ(1, x.CheckPassed[0]);
    EXPECT_EQ(1, x.CheckPassed[1]);
    EXPECT_EQ(1, x.CheckPassed[2]);

    GeneralCylinder thick;
    MakeCylinder(thick, 1.0f, 100, 1000, 100, 0);
    thick.Thickness.EffectiveThickness = 100;  // Di/2/de = 5 exactly
    EXPECT_THROW(thick.InternalPressureExtraLoadCheck(), GeneralException);
}

// Golden listing and data sheets of the elastic check (no rings) and of a design with small and
// large rings. Their numbers are the hand values of the cases above.
std::string Golden(const char* name) {
    return testsupport::ReadFile(fs::path(TARN_SOURCE_DIR) / "shellcalc/tests/golden" / name);
}

TEST(ExternalPressureListing, GoldenCheckWithoutRings) {
    Installation inst;
    GeneralCylinder c;
    MakeCylinder(c, -0.2f, 100, 1000, 10, 5000);
    c.ExternalPressureCal();
    c.Weight = 1480.3f;
    c.TestPressure = 0.25f;
    c.TestStress = 12.62f;
    ASSERT_EQ(0, c.ShowResultOnScreenB());
    ASSERT_EQ(0, c.GenerateDataSheetB());
    EXPECT_EQ(Golden("external_check_m01.txt"), inst.Utf8("tem/m01"));
    EXPECT_EQ(Golden("external_check_kq5.m01.txt"), inst.Utf8("tem/kq5.m01"));
    EXPECT_EQ(Golden("external_check_kq5.x01.txt"), inst.Utf8("tem/kq5.x01"));
}

// The rings of SetupRings on a checked shell, through the dispatcher: dn = de 12, L 5000, pc -0.2.
//   Shell: Do 1024, Mx = 5000/sqrt(0.5*1024*12) = 63.7888, A = 1.792*(12/1024)*63.7888^-1.058
//   = 2.58702e-4, she = shc = 38.8053, sha = 19.4026, [p] = 2*19.4026*12/1024 = 0.45475: pass.
//   The calculated thickness is the one L 5000 needs (8.65, see the design case), which rounds
//   to dn' = de' = 9 for the rings:
//   small: Mx = 1000/sqrt(0.5*1024*9) = 14.7314, A = 9.14700e-4, she = 137.205, N = 3 (root
//   3.816), Rc = 512 - 4.5 + 16.2599 = 523.7599, Is req = 1.5*137.205*1000*523.7599^2*9/
//   150000/8 = 423435; I as before (given shell) 1538661;
//   large: she(i) = 137.205, 113.135, 173.176, weighted 137.169, Rc = 560.6609,
//   I req = 0.5*137.169*3000*560.6609^2*9/150000 = 3880604; I = 22958887.
TEST(ExternalPressureListing, GoldenRings) {
    Installation inst;
    GeneralCylinder c;
    SetupRings(c);
    c.Thickness.CalculatedThickness = 0;
    c.Thickness.EffectiveThickness = 0;
    ASSERT_EQ(0, c.ExternalPressureCal());
    ExpectNear(0.45475, c.ExternalPressure.AllowedPc, 2e-4, "[p]");
    ExpectNear(423435.2, c.SmallRing.RequiredInertia, 1e-5, "small I req");
    ExpectNear(3880603.5, c.LargeRing.RequiredInertia, 1e-5, "large I req");
    c.Weight = 1780;
    c.TestPressure = 0.25f;
    c.TestStress = 10.5f;
    ASSERT_EQ(0, c.ShowResultOnScreenB());
    ASSERT_EQ(0, c.GenerateDataSheetB());
    EXPECT_EQ(Golden("external_rings_m01.txt"), inst.Utf8("tem/m01"));
    EXPECT_EQ(Golden("external_rings_kq5.m01.txt"), inst.Utf8("tem/kq5.m01"));
    EXPECT_EQ(Golden("external_rings_kq5.x01.txt"), inst.Utf8("tem/kq5.x01"));
}

// The sheets of the ringed check (the main sheet and both ring sheets) through the report in the
// three styles: no row shows a unit or sign without its value, and the main document names C1.
TEST(ExternalPressureListing, RingsReportFromTheSampleTemplates) {
    Installation inst;
    installationfixture::CopySampleTemplates(inst.inst);
    GeneralCylinder c;
    SetupRings(c);
    c.Thickness.CalculatedThickness = 0;
    c.Thickness.EffectiveThickness = 0;
    ASSERT_EQ(0, c.ExternalPressureCal());
    c.Weight = 1780;
    c.TestPressure = 0.25f;
    c.TestStress = 10.5f;
    ASSERT_EQ(0, c.GenerateDataSheetB());
    const std::string project = inst.inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2, 3}) {
        WriteResult(1, style, false, project.c_str());
        for (int k = 1; k <= 3; ++k) {
            const std::string doc = inst.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
            ASSERT_FALSE(doc.empty()) << style << " " << k;
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << " " << k << faults;
        }
        EXPECT_NE(inst.inst.Read("tem/doc1.rtf").find("{\\b\\fs24 C1}"), std::string::npos) << style;
    }
    // the 0.25 MPa set above stands as given; worked out it is 1.25 x |-0.2| = 0.25, without the
    // stress ratio of internal pressure
    WriteResult(1, 2, false, project.c_str());
    EXPECT_EQ(filledreportcheck::RowText(inst.inst.Read("tem/doc1.rtf"), "Test pressure"),
              "Test pressure | pT | pT = 0.25 (given) | 0.25 MPa");
    resultfile::RemoveModuleFiles(1);
    c.TestPressureComputed = true;
    ASSERT_EQ(0, c.GenerateDataSheetB());
    WriteResult(1, 1, false, project.c_str());
    EXPECT_EQ(filledreportcheck::RowText(inst.inst.Read("tem/doc1.rtf"), u8"试验压力"),
              u8"试验压力 | pT | pT = η·|p| = 1.25 × |-0.2| | 0.25 MPa");
}

// Documents first to last of the report in the three styles show no fault (printed claims
// included); the formal one, written last, stays in tem/ for its rows to be read.
void ExpectFaultlessReports(const Installation& inst, int first, int last) {
    const std::string project = inst.inst.Path("tem/kq5.vdz").string();
    for (int style : {3, 2, 1}) {
        WriteResult(1, style, false, project.c_str());
        for (int k = first; k <= last; ++k) {
            const std::string doc = inst.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
            ASSERT_FALSE(doc.empty()) << style << " " << k;
            const std::string faults = filledreportcheck::StyleFaultText(doc, style);
            EXPECT_TRUE(faults.empty()) << style << " " << k << faults;
        }
    }
}

// The rows of one document by their labels, as RowText reads them.
std::string Rows(const std::string& doc, std::initializer_list<const char*> labels) {
    std::string out;
    for (const char* l : labels) out += filledreportcheck::RowText(doc, l) + "\n";
    return out;
}

// The printed claims of the combined-load document (doc2), read with the names that the shell's
// document (doc1) prints as well.
void ExpectLoadClaimsHold(const Installation& inst) {
    const std::vector<filledreportcheck::Row> load = filledreportcheck::Rows(inst.inst.Read("tem/doc2.rtf"), true);
    const filledreportcheck::Names names =
        filledreportcheck::ReportNames({filledreportcheck::Rows(inst.inst.Read("tem/doc1.rtf"), true), load});
    int checked = 0;
    for (const std::string& f : filledreportcheck::ClaimFaults(load, &checked, &names)) ADD_FAILURE() << f;
    EXPECT_GT(checked, 0);
}

// The shell below under pressure and an axial force on the unsupported length Lu.
void MakeLoadedShell(GeneralCylinder& c, float Lu) {
    MakeCylinder(c, -0.2f, 100, 1000, 10, 5000);
    c.Thickness.C2 = 1;
    c.ReferenceThickness = c.Thickness;
    c.HasExtraLoad = true;
    c.ExtraLoad.AxialForce = -1e5f;
    c.ExtraLoad.Ku = 1;
    c.ExtraLoad.UnsupportedLength = Lu;
    c.ExtraLoad.Cm = 0.85f;
}

// A check under pressure and an axial force, C2 = 1 so that the section's inner diameter Do - 2de
// is not Di: dn 10, de 9, Do 1020, L 5000, T 100, F = -1e5, Ku 1, Lu 500.
//   Hoop: Mx = 5000/sqrt(0.5*1020*9) = 73.801 (< 2*(1020/9)^0.94 = 170.66), A = 1.792*(9/1020)*
//   73.801^-1.058 = 1.66943e-4 (elastic: Et = E = 150000, eta = 1), she = shc = 150000 A = 25.041.
//   Axial (chart read again): Cx = 409/(389 + 113.333) = 0.814200, A = 0.8142*9/1020 = 7.18412e-3,
//   B = 10^(2 + (lg A + 3) lg 1.2) = 116.898, Et = 1.5 B/A = 24407.7, eta = 0.162718.
//   Section: Di' = 1020 - 2*9 = 1002, Ac = pi/4*(1020^2 - 1002^2) = 28585.4 (with Di 1000 it would
//   be 31730.1), W = pi*(1020^4 - 1002^4)/(32*1020) = 7161766, rg = sqrt(1020^2 + 1002^2)/4 = 357.457.
TEST(ExternalPressureListing, CombinedLoadReportRowsGiveTheirNumbers) {
    Installation inst;
    installationfixture::CopySampleTemplates(inst.inst);
    GeneralCylinder c;
    MakeLoadedShell(c, 500);
    ASSERT_EQ(0, c.ExternalPressureCal());
    // the chart object holds the axial values, the buckling data the hoop ones
    ExpectNear(24407.7, c.Chart.EttA, 2e-4, "axial EttA");
    ExpectNear(0.162718, c.Chart.Eta, 2e-4, "axial eta");
    EXPECT_FLOAT_EQ(150000.0f, c.ExternalPressure.EttA);
    EXPECT_FLOAT_EQ(1.0f, c.ExternalPressure.Eta);
    ExpectNear(25.0415, c.ExternalPressure.SigmaHc, 1e-4, "shc");
    c.Weight = 1;
    c.TestPressure = 0.25f;
    c.TestStress = 14.0137f;  // 0.25/ln(1 + 2*9/1000)
    ASSERT_EQ(0, c.GenerateDataSheetB());
    const std::string sheet = inst.Utf8("tem/kq5.m01");
    EXPECT_NE(std::string::npos, sheet.find("\n46 150000\n47 150000\n48 1\n49 25.041\n50 25.041\n")) << sheet;
    const std::size_t load = sheet.find("\n0 M01EDLOADCYL.RTF\n");
    ASSERT_NE(std::string::npos, load);
    EXPECT_NE(std::string::npos, sheet.find("\n9 1020\n10 9\n19 1002\n", load)) << sheet.substr(load);
    EXPECT_NE(std::string::npos, sheet.find("\n28 150000\n29 24407.7\n30 0.1627\n", load)) << sheet.substr(load);

    ExpectFaultlessReports(inst, 1, 2);
    EXPECT_EQ(Rows(inst.inst.Read("tem/doc1.rtf"), {u8"塑性折减系数", u8"预期失稳应力"}),
              u8"塑性折减系数 | η | η = Et/Et/= 150000/150000 | 1\n"
              u8"预期失稳应力 | σhc | σhc = η·σhe/= 1 × 25.041 | 25.041 MPa\n");
    EXPECT_EQ(Rows(inst.inst.Read("tem/doc2.rtf"), {u8"有效截面内直径", u8"截面积", u8"截面系数", u8"回转半径"}),
              u8"有效截面内直径 | Di' | Di' = Do - 2δe/= 1020 - 2 × 9 | 1002 mm\n"
              u8"截面积 | Ac | Ac = π(Do2 - Di'2)/4/= π × (10202 - 10022)/4 | 28585.4 mm2\n"
              u8"截面系数 | W | W = π(Do4 - Di'4)/(32Do)/= π × (10204 - 10024)/(32 × 1020) | 7161765.5 mm3\n"
              u8"回转半径 | rg | rg = (Do2 + Di'2)0.5/4/= (10202 + 10022)0.5/4 | 357.46 mm\n");
    // The slenderness and the Euler stress are worked out with the elastic modulus Et and their
    // rows name it: sxe = 150000*7.18412e-3 = 1077.62, sic = 0.162718*1077.62 = 175.348,
    // lambda = 500/(pi*357.457)*(175.348/150000)^0.5 = 0.445237*0.0341906 = 0.0152 (with ReLt in
    // place of Et the printed formula would give about 0.38).
    EXPECT_EQ(Rows(inst.inst.Read("tem/doc2.rtf"), {u8"长细比（无附加轴向力和弯矩时不适用）", u8"欧拉应力（λc ≤ 0.15或本工况未选用时不适用）"}),
              u8"长细比（无附加轴向力和弯矩时不适用） | λc | λc = (KuLu/(πrg))(σic/Et)0.5 | 0.0152\n"
              u8"欧拉应力（λc ≤ 0.15或本工况未选用时不适用） | σe (MPa) | σe = π2Et/(KuLu/rg)2 | \n");

    // Without pressure there is no hoop case: its rows hold zeros beside the chart's moduli,
    // and the outside diameter is the shell's, Do = 1000 + 2*10 = 1020 (not the 0 of the hoop
    // data that were never worked out).
    resultfile::RemoveModuleFiles(1);
    GeneralCylinder z;
    MakeCylinder(z, 0, 100, 1000, 10, 5000);
    z.Thickness.C2 = 1;
    z.HasExtraLoad = true;
    z.ExtraLoad = c.ExtraLoad;
    ASSERT_EQ(0, z.ExternalPressureCal());
    z.TestPressure = 0.1f;
    z.TestStress = 5.60547f;  // 0.1/ln(1.018)
    ASSERT_EQ(0, z.GenerateDataSheetB());
    EXPECT_NE(std::string::npos, inst.Utf8("tem/kq5.m01").find("\n43 1020\n"));
    ExpectFaultlessReports(inst, 1, 2);

    // A force the shell cannot carry, sa = 1e7/28585.4 = 349.8 MPa: the rows that fail print the
    // relation that holds beside 不合格.
    resultfile::RemoveModuleFiles(1);
    c.ExtraLoad.AxialForce = -1e7f;
    ASSERT_EQ(0, c.ExternalPressureCal());
    EXPECT_EQ(0, c.ExtraLoad.CheckPassed[0]);
    ASSERT_EQ(0, c.GenerateDataSheetB());
    ExpectFaultlessReports(inst, 1, 2);
}

// The shell of CombinedLoadReportRowsGiveTheirNumbers on an unsupported length of 20000, so that
// the slenderness reduces the allowable axial stress: the pressure and force combination works
// with the allowable before the reduction, and the report prints it beside the reduced one.
//   Axial: sxe = 150000 A = 1077.62, sic = eta sxe = 1.5 B = 175.348; 129.25 < sic < 235:
//   FSx = 2.407 - 0.741*175.348/235 = 1.85410, sxa = sic/FSx = 94.5732.
//   lc = 20000/(pi*357.457)*sqrt(175.348/150000) = 0.608921, within 0.15 .. 1.2:
//   sca = 94.5732*(1 - 0.74*(0.608921 - 0.15))^0.3 = 94.5732*0.660398^0.3 = 94.5732*0.882962 = 83.5045.
//   Hoop (external check): sha = 25.0415/2 = 12.5207, FSh = 2. sa = 1e5/28585.4 = 3.49830,
//   sq = pi*0.2*1002^2/4/28585.4 = 5.51711, sh = 0.2*1020/18 = 11.3333.
//   c2 = (3.49830 + 5.51711)/11.3333 = 0.795477; c1 = (94.5732*1.85410 + 12.5207*2)/235 - 1
//   = (175.348 + 25.0415)/235 - 1 = -0.147280 (with sca in place of sxa it would be -0.234610);
//   sxha = (1/94.5732^2 + 0.147280/(0.795477*94.5732*12.5207) + 1/(0.795477*12.5207)^2)^-0.5
//   = (1.11807e-4 + 1.56364e-4 + 1.00806e-2)^-0.5 = 9.83008;
//   sah2 = 9.83008*0.882962*(1 - 5.51711/235) = 8.47581.
TEST(ExternalPressureListing, CombinedLoadReportPrintsTheAxialAllowableItsFactorsUse) {
    Installation inst;
    installationfixture::CopySampleTemplates(inst.inst);
    GeneralCylinder c;
    MakeLoadedShell(c, 20000);
    ASSERT_EQ(0, c.ExternalPressureCal());
    const GeneralCylinderExtraLoad& x = c.ExtraLoad;
    ExpectNear(94.5732, x.Sigmaxa, 1e-5, "sxa");
    ExpectNear(0.608921, x.Lamdac, 1e-5, "lc");
    ExpectNear(83.5045, x.AllowedAxialCompressive, 1e-5, "sca");
    ExpectNear(-0.147280, x.c1, 1e-4, "c1");
    ExpectNear(0.795477, x.c2, 1e-5, "c2");
    ExpectNear(9.83008, x.Sigmaxha, 1e-5, "sxha");
    ExpectNear(8.47581, x.AllowedAxialFP, 1e-5, "sah2");
    c.Weight = 1;
    c.TestPressure = 0.25f;
    c.TestStress = 14.0137f;
    ASSERT_EQ(0, c.GenerateDataSheetB());
    ExpectFaultlessReports(inst, 1, 2);
    // c1 names ReLt, which the shell's document prints: read with the report's names as well
    ExpectLoadClaimsHold(inst);
    // the rows of c1 and sxha name sxa and print the value they work with
    EXPECT_EQ(Rows(inst.inst.Read("tem/doc2.rtf"),
                   {u8"许用轴向压缩应力（无附加轴向力和弯矩时不适用）", u8"计及长细比的许用轴向压缩应力（无附加轴向力和弯矩时不适用）",
                    u8"系数（本工况未选用时不适用）", u8"许用轴向压缩应力（λc不在0.15与1.2之间时不适用）"}),
              u8"许用轴向压缩应力（无附加轴向力和弯矩时不适用） | σxa (MPa) | σxa = σic/FSx | 94.573\n"
              u8"计及长细比的许用轴向压缩应力（无附加轴向力和弯矩时不适用） | σca (MPa) | σca = σxa (λc ≤ 0.15); "
              u8"σxa(1 - 0.74(λc - 0.15))0.3 (λc < 1.2); 0.88σxa/λc2 | 83.504\n"
              u8"系数（本工况未选用时不适用） | c1 | c1 = (σxaFSx + σhaFSh)/ReLt - 1 | -0.1473\n"
              u8"许用轴向压缩应力（λc不在0.15与1.2之间时不适用） | σxha (MPa) | σxha = (1/σxa2 - c1/(c2σxaσha) + "
              u8"1/(c2σha)2)-0.5 | 9.8301\n");
    // with λc 0.6089 above 0.15 the hoop allowable of the case is worked out and decides its check:
    // its rows say they apply whenever the case is marked
    const std::string hoop = filledreportcheck::RowTexts(inst.inst.Read("tem/doc2.rtf"), u8"许用周向压缩应力（本工况未选用时不适用）");
    EXPECT_NE(std::string::npos, hoop.find(u8"许用周向压缩应力（本工况未选用时不适用） | σha,FP (MPa) |  | ")) << hoop;
}

// The shell of CombinedLoadReportRowsGiveTheirNumbers under pressure, force and a moment M = -2e8
// (K = 1.2), on Lu 500 (lc 0.0152) and Lu 20000 (lc 0.6089): the report prints the allowables the
// interaction value U is worked out from, and the Euler stress and its amplification only where
// U uses them.
//   sa = 3.49829, sb = 2e8/7161766 = 27.9261, sh = 11.3333, sha = 12.5207, FSh = 2, ReLt = 235;
//   sxa,FP: lc <= 0.15 it is sxha = 9.83006; above, min(sxha, sah2) = 8.47581.
//   c4 = 27.9261/11.3333 = 2.46407, m = 5 - 4*12.5207*2/235 = 4.57376, c3 from
//   c3^2 (0.6*2.46407 + 2.46407^2) + c3^(2m) = 1: c3 = 0.363918; sxa,MP = c3 c4 sba with sba the
//   axial allowable (94.5732 at Lu 500, 83.5045 at Lu 20000): 84.8055 and 74.8800.
//   Lu 500: U = (3.49829/9.83006)^1.7 + 27.9261/(1.2*84.8055) = 0.172667 + 0.274413 = 0.447080.
//   Lu 20000: se = pi^2*150000/(20000/357.457)^2 = 472.909, delta = 0.85/(1 - 3.49829*1.85410/
//   472.909) = 0.861820; sa/sxa,FP = 0.412738 >= 0.2: U = 0.412738 + (8/9)*0.861820*27.9261/
//   (1.2*74.8800) = 0.650820.
TEST(ExternalPressureListing, CombinedLoadReportPrintsTheInputsOfTheInteractionValue) {
    struct Case {
        float Lu;
        double fp, mp, U;
        bool euler;
        const char* row;  // the row of U as the formal report shows it (the one of its three formulas)
    } cases[] = {
        {500, 9.83006, 84.8055, 0.447080, false,
         u8"相关值 | U | U = (σa/σxa,FP)1.7 + σb/(Kσxa,MP) (λc ≤ 0.15)/= (3.4983/9.8301)1.7 + 27.926/(1.2 × 84.805) | 0.4471\n"},
        {20000, 8.47581, 74.8800, 0.650820, true,
         u8"相关值 | U | U = σa/σxa,FP + (8/9)Δσb/(Kσxa,MP) (σa/σxa,FP ≥ 0.2)/= 3.4983/8.4758 + (8/9) × 0.8618 × "
         u8"27.926/(1.2 × 74.88) | 0.6508\n"},
    };
    for (const Case& k : cases) {
        Installation inst;
        installationfixture::CopySampleTemplates(inst.inst);
        GeneralCylinder c;
        MakeLoadedShell(c, k.Lu);
        c.ExtraLoad.BendingMoment = -2e8f;
        c.ExtraLoad.LoadFactor = 1.2f;
        ASSERT_EQ(0, c.ExternalPressureCal()) << k.Lu;
        const GeneralCylinderExtraLoad& x = c.ExtraLoad;
        ExpectNear(k.fp, x.AllowedAxialFP, 2e-5, "sxa,FP");
        ExpectNear(k.mp, x.AllowedAxialMP, 2e-5, "sxa,MP");
        ExpectNear(k.U, x.InteractionValue, 2e-5, "U");
        c.Weight = 1;
        c.TestPressure = 0.25f;
        c.TestStress = 14.0137f;
        ASSERT_EQ(0, c.GenerateDataSheetB());
        const std::string sheet = inst.Utf8("tem/kq5.m01");
        const std::string load = sheet.substr(sheet.find("\n0 M01EDLOADCYL.RTF\n"));
        EXPECT_EQ(k.euler, load.find("\n62 ") != std::string::npos) << k.Lu;
        EXPECT_EQ(k.euler, load.find("\n63 ") != std::string::npos) << k.Lu;
        ExpectFaultlessReports(inst, 1, 2);
        ExpectLoadClaimsHold(inst);
        EXPECT_EQ(filledreportcheck::RowTexts(inst.inst.Read("tem/doc2.rtf"), u8"相关值"), k.row) << k.Lu;
    }
}

// The rings of SetupRings under a shell with C2 = 1.5: dn 12, de = 10.5, calculated thickness
// 9.3, which rounds (whole millimetres) to dn' = 11, de' = 11 - 0 - 1.5 = 9.5. Mx, A, N, Rc and
// the required inertia take de', Le, Z and the combined inertia de:
//   small: Mx = 1000/sqrt(0.5*1024*9.5) = 14.3385, A = 1.792*(9.5/1024)*14.3385^-1.058 =
//   9.93531e-4, she = 149.030, N = int(sqrt(2*1024^1.5/(3*500*sqrt(9.5)))) = int(3.765) = 3,
//   Le = 1.1*sqrt(1024*10.5) = 114.061, e = 5.25 + 40 = 45.25, Z = 45.25*800/(800 + 114.061*10.5)
//   = 18.1214, Rc = (1024 - 9.5)/2 + 18.1214 = 525.371, Is req = 1.5*149.030*1000*525.371^2*9.5/
//   (150000*8) = 488471, I = 426666.7 + 45.25^2*800*1197.64/1997.64 + 114.061*10.5^3/12 = 1419726;
//   large: she(i) = 149.030, 122.885 (Mx 17.2062), 188.072 (Mx 11.4708), weighted 148.983,
//   Le = 114.061*(10.5*1000 + 800)/(10.5*1000 + 4656) = 85.0415, e = 65.25, Z = 54.7500,
//   Rc = 507.25 + 54.75 = 562.000, I req = 0.5*148.983*3000*562^2*9.5/150000 = 4470261,
//   I = 1.9e7 + 65.25^2*4656*892.94/5548.94 + 85.0415*10.5^3/12 = 22198160.
TEST(ExternalPressureListing, RingReportRowsShowTheThicknessTheyUse) {
    Installation inst;
    installationfixture::CopySampleTemplates(inst.inst);
    GeneralCylinder c;
    SetupRings(c);
    c.Thickness.C2 = 1.5f;
    c.Thickness.EffectiveThickness = 10.5f;
    ASSERT_EQ(0, c.ExternalPressureSmallRingCheck());
    ASSERT_EQ(0, c.ExternalPressureLargeRingCheck());
    EXPECT_FLOAT_EQ(11.0f, c.SmallRing.RoundedNominalThickness);
    EXPECT_FLOAT_EQ(9.5f, c.SmallRing.RoundedEffectiveThickness);
    ExpectNear(14.3385, c.SmallRing.Mx, 1e-5, "small Mx");
    ExpectNear(488471.2, c.SmallRing.RequiredInertia, 1e-5, "small I req");
    ExpectNear(1419726.2, c.SmallRing.ActualInertia, 1e-5, "small I");
    ExpectNear(4470260.6, c.LargeRing.RequiredInertia, 1e-5, "large I req");
    ExpectNear(22198160.1, c.LargeRing.ActualInertia, 1e-5, "large I");
    ASSERT_EQ(0, c.GenerateDataSheetB());
    ExpectFaultlessReports(inst, 2, 3);
    EXPECT_EQ(Rows(inst.inst.Read("tem/doc2.rtf"), {u8"圆筒有效厚度", u8"计算厚度对应的有效厚度", u8"长度参数",
                                                    u8"有效壳体长度", u8"形心偏移", u8"形心半径", u8"所需惯性矩",
                                                    u8"组合截面惯性矩"}),
              u8"圆筒有效厚度 | δe |  | 10.5 mm\n"
              u8"计算厚度对应的有效厚度 | δe' | δe' = δn' - C1 - C2/= 11 - 0 - 1.5 | 9.5 mm\n"
              u8"长度参数 | Mx | Mx = Ls/(0.5Doδe')0.5/= 1000/(0.5 × 1024 × 9.5)0.5 | 14.338\n"
              u8"有效壳体长度 | Le | Le = 1.1(Doδe)0.5/= 1.1 × (1024 × 10.5)0.5 | 114.06 mm\n"
              u8"形心偏移 | Z | Z = eAs/(As + Leδe)/= 45.25 × 800/(800 + 114.06 × 10.5) | 18.121 mm\n"
              u8"形心半径 | Rc | Rc = (Do - δe')/2 ± Z/= (1024 - 9.5)/2 + 18.121 | 525.37 mm\n"
              u8"所需惯性矩 | Is,req | Is,req = 1.5σheLsRc2δe'/(E(N2 - 1))/= 1.5 × 149.03 × 1000 × 525.372 × 9.5/"
              u8"(150000 × (32 - 1)) | 488471.2 mm4\n"
              u8"组合截面惯性矩 | I | I = Is + e2AsLeδe/(As + Leδe) + Leδe3/12/= 426666.7 + 45.252 × 800 × 114.06 × "
              u8"10.5/(800 + 114.06 × 10.5) + 114.06 × 10.53/12 | 1419726.2 mm4\n");
    EXPECT_EQ(Rows(inst.inst.Read("tem/doc3.rtf"), {u8"计算厚度对应的有效厚度", u8"有效壳体长度", u8"形心半径",
                                                    u8"所需惯性矩", u8"组合截面惯性矩"}),
              u8"计算厚度对应的有效厚度 | δe' | δe' = δn' - C1 - C2/= 11 - 0 - 1.5 | 9.5 mm\n"
              u8"有效壳体长度 | Le | Le = 1.1(Doδe)0.5(δeLs,small + As,small)/(δeLs,small + As)/= 1.1 × (1024 × "
              u8"10.5)0.5 × (10.5 × 1000 + 800)/(10.5 × 1000 + 4656) | 85.042 mm\n"
              u8"形心半径 | Rc | Rc = (Do - δe')/2 ± Z/= (1024 - 9.5)/2 + 54.75 | 562 mm\n"
              u8"所需惯性矩 | Is,req | Is,req = 0.5σheLFRc2δe'/E/= 0.5 × 148.98 × 3000 × 5622 × 9.5/150000 | "
              u8"4470260.5 mm4\n"
              u8"组合截面惯性矩 | I | I = Is + e2AsLeδe/(As + Leδe) + Leδe3/12/= 19000000 + 65.252 × 4656 × 85.042 × "
              u8"10.5/(4656 + 85.042 × 10.5) + 85.042 × 10.53/12 | 22198160 mm4\n");
}

// A pipe whose C1 follows its thickness (plan GB/T6479: C1 = 0.1 t, C2 0): the shell dn 12 has
// C1 1.2, de 10.8; its calculated thickness 9.3 rounds (whole millimetres, the grade is not in
// the tables) to dn' = ceil(9.3 + 0.93) = 11, whose C1 is 1.1 (ceil(9.3 + 1.1) = 11 again):
// de' = 11 - 1.1 - 0 = 9.9, the C1 of dn' and not the shell's 1.2 beside it;
// Mx = 1000/sqrt(0.5*1024*9.9) = 1000/71.1955 = 14.0458.
TEST(ExternalPressureListing, RingReportShowsTheToleranceOfTheRoundedThickness) {
    Installation inst;
    inst.inst.Write("data/C1A.txt", std::string(cylfixture::kPlan) + "TESTPIPE 2 GB/T6479\n");
    inst.inst.Write("data/MatA_B_2.txt", "TESTPIPE FIXA x -100 500 2 1\n");
    installationfixture::CopySampleTemplates(inst.inst);
    GeneralCylinder c;
    SetupRings(c);
    c.ExternalPressure.RingSetting = 1;
    c.Material.Kind = 2;
    gbk::SetField(c.Material.Name, "TESTPIPE");
    c.Thickness.C1Given = false;
    c.Thickness.C1 = 1.2f;
    c.Thickness.EffectiveThickness = 10.8f;
    ASSERT_EQ(0, c.ExternalPressureSmallRingCheck());
    EXPECT_FLOAT_EQ(11.0f, c.SmallRing.RoundedNominalThickness);
    EXPECT_FLOAT_EQ(1.1f, c.SmallRing.RoundedC1);
    EXPECT_FLOAT_EQ(9.9f, c.SmallRing.RoundedEffectiveThickness);
    EXPECT_FLOAT_EQ(1.2f, c.Thickness.C1);  // the shell's chain is left as it was
    ExpectNear(14.0458, c.SmallRing.Mx, 1e-5, "Mx");
    ASSERT_EQ(0, c.GenerateDataSheetB());
    ExpectFaultlessReports(inst, 2, 2);
    EXPECT_EQ(Rows(inst.inst.Read("tem/doc2.rtf"), {u8"计算厚度对应的有效厚度", u8"长度参数"}),
              u8"计算厚度对应的有效厚度 | δe' | δe' = δn' - C1 - C2/= 11 - 1.1 - 0 | 9.9 mm\n"
              u8"长度参数 | Mx | Mx = Ls/(0.5Doδe')0.5/= 1000/(0.5 × 1024 × 9.9)0.5 | 14.046\n");
}

TEST(ExternalPressureListing, FailedShellSkipsRingsAndUnopenableFiles) {
    Installation inst;
    GeneralCylinder c;
    SetupRings(c);
    c.ExternalCheckPassed = 0;
    ASSERT_EQ(0, c.ShowResultOnScreenB());
    const std::string listing = inst.inst.Read("tem/m01");
    EXPECT_NE(std::string::npos, listing.find("$ 圆筒校核不合格，小加强圈校核无意义\n"));
    EXPECT_NE(std::string::npos, listing.find("$ 圆筒校核不合格，大加强圈校核无意义\n"));
    ASSERT_EQ(0, c.GenerateDataSheetB());
    EXPECT_NE(std::string::npos, inst.inst.Read("tem/kq5.m01").find("\n0 M01EDCYLSRING.RTF\n"));
    // the ring sheets give their data and say that no ring check was made, with no results of it
    installationfixture::CopySampleTemplates(inst.inst);
    ExpectFaultlessReports(inst, 2, 3);
    for (int k : {2, 3}) {
        const std::string doc = inst.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
        EXPECT_EQ(filledreportcheck::RowText(doc, u8"加强圈校核"),
                  u8"加强圈校核 |  |  | 未进行加强圈校核（圆筒外压校核不合格或无外压）") << k;
        EXPECT_EQ(filledreportcheck::RowText(doc, u8"所需惯性矩"), "") << k;
        EXPECT_EQ(filledreportcheck::RowText(doc, u8"截面积"), k == 2 ? u8"截面积 | As |  | 800 mm2" : u8"截面积 | As |  | 4656 mm2");
    }

    fs::remove_all(inst.inst.Path("tem"));
    EXPECT_EQ(1, c.ShowResultOnScreenB());
    EXPECT_EQ(1, c.GenerateDataSheetB());
}

}  // namespace

namespace {

// Records of an external-pressure cylinder of Q345R (fixture tables: C1 0.3, C2 2) with small
// and large rings, to be checked at dn 12 over L 5000 at 100 C.
struct ExternalRecords : cylfixture::Records {
    ExternalRecords() {
        general.DesignPressure = -0.2f;
        cylinder.LiquidHeadPressure = 0;
        cylinder.NominalThickness = 12;
        cylinder.ExternalCalcLength = 5000;
        cylinder.RingLayout = StiffeningRingLayout::LargeAndSmallRings;
        cylinder.RingPosition = StiffeningRingPosition::Outside;
        cylinder.SmallRingMaterialType = 1;
        gbk::SetField(cylinder.SmallRingMaterialName, "Q345R");
        cylinder.SmallRingYieldStrengthT = 315;
        gbk::SetField(cylinder.SmallRingSectionType, "扁钢");
        gbk::SetField(cylinder.SmallRingSectionSize, "-80x10");
        cylinder.SmallRingArea = 800;
        cylinder.SmallRingInertia = 426666.7f;
        cylinder.SmallRingC = 40;
        cylinder.SmallRingLs = 1000;
        cylinder.SmallRingLB = 500;
        cylinder.LargeRingMaterialType = 1;
        gbk::SetField(cylinder.LargeRingMaterialName, "Q345R");
        cylinder.LargeRingYieldStrengthT = 315;
        gbk::SetField(cylinder.LargeRingSectionType, "T形钢");
        gbk::SetField(cylinder.LargeRingSectionSize, "T200x12");
        cylinder.LargeRingArea = 4656;
        cylinder.LargeRingInertia = 1.9e7f;
        cylinder.LargeRingC = 60;
        cylinder.LargeRingLF = 3000;
        cylinder.SegmentCount = 3;
        cylinder.SegmentLengths[0] = 1000;
        cylinder.SegmentLengths[1] = 1200;
        cylinder.SegmentLengths[2] = 800;
    }
};

int RunCylinders(ExternalRecords& r) {
    Cylinder empty[9];
    General generals[9];
    Cylinder* cylinders[10] = {&r.cylinder};
    General* gs[10] = {&r.general};
    for (int i = 1; i < 10; ++i) {
        cylinders[i] = &empty[i - 1];
        gs[i] = &generals[i - 1];
    }
    return CylinderCal(cylinders, gs, "../tem/kq5.vdz");
}

// The cylinder run from the records: check, rings, listing, data sheets and the thicknesses
// written back (de = 12 - 0.3 - 2 = 9.7).
TEST(ExternalPressureRun, CylinderWithRingsFromTheRecords) {
    Installation inst;
    inst.inst.Write("data/MatA_B_1.txt", "Q345R FIXA x -100 500 2 1\n");
    ExternalRecords r;
    ASSERT_EQ(0, RunCylinders(r));
    const std::string listing = inst.Utf8("tem/m01");
    EXPECT_EQ(0u, listing.find(u8"***************外压圆筒校核(SHELL1)***************\n"));
    EXPECT_NE(std::string::npos, listing.find(u8"  加强圈设置情况 : 大加强圈 + 小加强圈\n"));
    EXPECT_NE(std::string::npos, listing.find(u8"@【小加强圈校核】\n$  截面尺寸校核结论 :  合 格 \n"));
    EXPECT_NE(std::string::npos, listing.find(u8"@【大加强圈校核】\n"));
    EXPECT_NE(std::string::npos, listing.find(u8"@【提示】\n"));
    const std::string sheet = inst.Utf8("tem/kq5.m01");
    EXPECT_EQ(0u, sheet.find("0 M01EDCYL1.RTF\n"));
    EXPECT_NE(std::string::npos, sheet.find("\n0 M01EDCYLSRING.RTF\n"));
    EXPECT_NE(std::string::npos, sheet.find("\n0 M01EDCYLLRING.RTF\n"));
    const float effective = r.cylinder.EffectiveThickness;    // packed record fields: by value
    const float calculated = r.cylinder.CalculatedThickness;
    EXPECT_FLOAT_EQ(9.7f, effective);
    EXPECT_GT(calculated, 0.0f);
    EXPECT_LT(calculated, 9.7f);
}

// A checked shell below the minimum thickness (de = 4 - 0.3 - 2 = 1.7 < 3): the length hint
// cannot be designed. The shell is listed with its verdict and the reason in place of the
// hint, then the run ends with the message of the failed design and writes nothing back.
TEST(ExternalPressureRun, AFailedHintEndsTheRunAfterTheListing) {
    Installation inst;
    platform::RecordingDesktop desktop;
    inst.inst.Write("data/MatA_B_1.txt", "Q345R FIXA x -100 500 2 1\n");
    ExternalRecords r;
    r.cylinder.NominalThickness = 4;
    r.cylinder.RingLayout = StiffeningRingLayout::NoRings;
    EXPECT_EQ(-1, RunCylinders(r));
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_EQ(gbk::ToUtf8(desktop.messages[0].text),
              u8"外压圆筒计算时，输入厚度不满足最小厚度要求，无法进行计算长度设计!圆筒计算终止!");
    const std::string listing = inst.Utf8("tem/m01");
    EXPECT_EQ(0u, listing.find(u8"***************外压圆筒校核(SHELL1)***************\n"));
    EXPECT_NE(std::string::npos, listing.find(u8"不合格"));
    EXPECT_NE(std::string::npos, listing.find(u8"$  1、当输入厚度 = 4 mm 时，所需计算长度无法计算：外压圆筒计算时，"
                                              u8"输入厚度不满足最小厚度要求，无法进行计算长度设计!\n"));
    const float effective = r.cylinder.EffectiveThickness;
    EXPECT_FLOAT_EQ(0.0f, effective);
}

// Zero pressure with extra loads needs a given thickness: without one the cylinder is an input
// error, listed, not calculated.
TEST(ExternalPressureRun, ZeroPressureWithoutThicknessIsAnInputError) {
    Installation inst;
    inst.inst.Write("data/MatA_B_1.txt", "Q345R FIXA x -100 500 2 1\n");
    ExternalRecords r;
    r.general.DesignPressure = 0;
    r.cylinder.NominalThickness = 0;
    r.cylinder.HasExtraLoad = 1;
    r.cylinder.AxialForce = -1e5f;
    r.cylinder.Ku = 1;
    r.cylinder.UnsupportedLength = 500;
    ASSERT_EQ(0, RunCylinders(r));
    const std::string listing = inst.Utf8("tem/m01");
    EXPECT_EQ(0u, listing.find(u8"***************外压圆筒计算(SHELL1)***************\n$发现1个数据不合理：\n"));
    EXPECT_NE(std::string::npos, listing.find(u8"设计压力 = 0.0 MPa时名义厚度 = 0.0 mm，不合理\n"));
    EXPECT_FALSE(fs::exists(inst.inst.Path("tem/kq5.m01")) && !inst.inst.Read("tem/kq5.m01").empty());
}

}  // namespace
