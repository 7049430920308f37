// Every external-pressure design of a head, checked again at the thickness it designed: the
// check passes, and the designed effective thickness is not below the minimum thickness.
//
// Fixture (headfixture.h): Di 2000, C1 0.3 entered, C2 1, δmin 3, thicknesses round up to whole
// millimetres; chart CH1 with E = 2e5 and η = 1, so with FS = 2 the allowable pressure of a
// sphere of outer radius Ro is [p] = 2·(E·0.075·δe/Ro)/2·δe/Ro = 15000·(δe/Ro)².
// The start δn = δmin + C2 = 4 has δe = 2.7 < 3: every search starts at δe = 3 (δn 5) instead.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "generaldishedhead.h"
#include "generalellipsoidalhead.h"
#include "generalsphericalshell.h"
#include "generaltorisphericalhead.h"
#include "headfixture.h"

namespace {

struct Outcome {
    float calculated = 0, nominal = 0, effective = 0, minimum = 0;
    int passed = 0;
};

template <class H>
Outcome Take(const H& h, const GeneralThickness& t, int passed) {
    return {t.CalculatedThickness, t.NominalThickness, t.EffectiveThickness, t.MinThickness, passed};
}

// The fixture's negative tolerance (entered) and corrosion allowance.
struct Allowances {
    float C1 = 0.3f, C2 = 1;
};

// The head of the kind on slot 0, designed (nominal 0) or checked; kind 4 is the end head under
// pressure on the convex side for p < 0 and on the concave side for p > 0.
Outcome RunHead(DataPackage& data, int kind, float p, float nominal, Allowances a = {}) {
    Head* head = data.Head[0];
    General* general = data.General[0];
    auto allowances = [&] {
        head->NegativeTolerance = a.C1;
        head->CorrosionAllowance = a.C2;
    };
    switch (kind) {
    case 1: {
        headfixture::Hemisphere(data, 0, p, nominal);
        allowances();
        GeneralSphericalShell h;
        EXPECT_EQ(h.Calculate(head, general), 0);
        return Take(h, h.Thickness, h.CheckPassed);
    }
    case 2: {
        headfixture::Ellipsoid(data, 0, p, nominal);
        allowances();
        GeneralEllipsoidalHead h;
        EXPECT_EQ(h.Calculate(head, general), 0);
        return Take(h, h.Thickness, h.CheckPassed);
    }
    case 3: {
        headfixture::Dished(data, 0, p, nominal);
        allowances();
        GeneralDishedHead h;
        EXPECT_EQ(h.Calculate(head, general), 0);
        return Take(h, h.Thickness, h.CheckPassed);
    }
    default: {
        headfixture::Cap(data, 0, 1, p, 0, nominal);  // end head
        allowances();
        GeneralTorisphericalHead h;
        EXPECT_EQ(h.Calculate(head, data.Cylinder[0], general), 0);
        if (p > 0) return Take(h, h.InternalThickness, h.InternalPassed);
        return Take(h, h.ExternalThickness, h.ExternalPassed);
    }
    }
}

TEST(HeadDesignThenCheck, ExternalDesignsPassTheirOwnCheck) {
    struct Case {
        const char* name;
        int kind;
        float p;
        float calculated, nominal;  // the design by hand
    } cases[] = {
        // Ro = 1000 + δn. At δe 3, δn 5: [p] = 15000·(3/1005)² = 0.13366 > 0.05, and thinner
        // would go below δmin: δ = 3, δe = 5 − 1.3 = 3.7, [p] = 15000·(3.7/1005)² = 0.20331.
        {"hemisphere -0.05", 1, -0.05f, 3.0f, 5},
        // 0.13366 > 0.1 as well: the same thickness.
        {"hemisphere -0.1", 1, -0.1f, 3.0f, 5},
        // Ri 1800, Ro = 1800 + δn: [p] = 15000·(3/1805)² = 0.04144 > 0.03; δe 3.7 gives 0.06303.
        {"spherical-cap end head -0.03", 4, -0.03f, 3.0f, 5},
        // Not bound by δmin: δe >= 1000·√(0.5/15000)·(1 + δn/1000) -> δ = 5.82 at δn 8 (the
        // sphere tests work it out).
        {"hemisphere -0.5", 1, -0.5f, 5.82f, 8},
        // δn 5: x = Do/2ho = 2010/1010 = 1.990099, K1 = 0.25346 + 0.13995x + 0.12238x² − 0.015297x³
        // = 0.896091, Ro = K1·Do = 1801.14; [p](3) = 15000·(3/1801.14)² = 0.04161 < 0.05, so the
        // search climbs to δe >= 1801.14·√(0.05/15000) = 3.2884, δ = 3.29 (3.29 + 1.3 -> δn 5).
        {"ellipsoid -0.05", 2, -0.05f, 3.29f, 5},
        // Ro = 1800 + 5 = 1805: [p](3) = 0.04144 < 0.05, δe >= 1805·√(0.05/15000) = 3.2955, δ = 3.30.
        {"dished -0.05", 3, -0.05f, 3.30f, 5},
    };
    for (const Case& c : cases) {
        headfixture::CapInstallation fx;  // with the cap's charts
        DataPackage data;
        const Outcome design = RunHead(data, c.kind, c.p, 0);
        EXPECT_NEAR(design.calculated, c.calculated, 2e-3) << c.name;
        EXPECT_EQ(design.nominal, c.nominal) << c.name;
        EXPECT_FLOAT_EQ(design.minimum, 3.0f) << c.name;
        EXPECT_GE(design.calculated, design.minimum) << c.name;
        EXPECT_GE(design.effective, design.minimum) << c.name;
        EXPECT_EQ(design.passed, 1) << c.name;

        const Outcome check = RunHead(data, c.kind, c.p, design.nominal);
        EXPECT_EQ(check.passed, 1) << c.name;
        EXPECT_FLOAT_EQ(check.effective, design.effective) << c.name;
        // the listing of the check: the same verdict as the design's
        const std::string listing = fx.inst.Read("tem/m02");
        EXPECT_EQ(listing.find("不合格"), std::string::npos) << c.name;
    }
}

// The thinnest heads the fixture designs, typed back: every design is a plate (here a whole
// millimetre) and its check passes, also where δe = δn − C1 − C2 falls a hair below δmin in float.
TEST(HeadDesignThenCheck, ThinnestPlatesPassTheirOwnCheck) {
    struct Case {
        const char* name;
        int kind;
        float p;
        Allowances a;
        float nominal, effective;  // the design by hand
    } cases[] = {
        // C1 0.3, C2 1.7: δn = ceil(δmin + C1 + C2) = ceil(3 + 0.3 + 1.7) = 5 and δe = 5 − 0.3 − 1.7,
        // 3 in decimals but 2.9999998 in float, is δmin within the tolerance. Internal pressure
        // needs far less (sphere at 0.1: δ = 1000·(e^(0.05/150) − 1) = 0.33; ellipsoid at 0.2:
        // δσ = 0.42·0.2·2000/150 = 1.12, within Di/δσ <= 2000); external pressure is
        // carried at δe 3 ([p] = 15000·(3/Ro)², Ro about 1005 to 1805: 0.134 to 0.041 > 0.03).
        {"hemisphere 0.1, C2 1.7", 1, 0.1f, {0.3f, 1.7f}, 5, 3},
        {"hemisphere -0.03, C2 1.7", 1, -0.03f, {0.3f, 1.7f}, 5, 3},
        {"ellipsoid 0.2, C2 1.7", 2, 0.2f, {0.3f, 1.7f}, 5, 3},
        {"ellipsoid -0.03, C2 1.7", 2, -0.03f, {0.3f, 1.7f}, 5, 3},
        {"dished 0.2, C2 1.7", 3, 0.2f, {0.3f, 1.7f}, 5, 3},
        {"dished -0.03, C2 1.7", 3, -0.03f, {0.3f, 1.7f}, 5, 3},
        {"spherical-cap end head 0.1, C2 1.7", 4, 0.1f, {0.3f, 1.7f}, 5, 3},
        {"spherical-cap end head -0.03, C2 1.7", 4, -0.03f, {0.3f, 1.7f}, 5, 3},
        // C1 0, C2 0.5 under external pressure: the start δmin + C2 = 3.5 is rounded to the plate
        // 4 (δe 3.5) before the search thins it to δe 3; the plate stays 4: ceil(3 + 0.5) = 4.
        {"hemisphere -0.03, C1 0", 1, -0.03f, {0, 0.5f}, 4, 3.5f},
        {"ellipsoid -0.03, C1 0", 2, -0.03f, {0, 0.5f}, 4, 3.5f},
        {"dished -0.03, C1 0", 3, -0.03f, {0, 0.5f}, 4, 3.5f},
        {"spherical-cap end head -0.03, C1 0", 4, -0.03f, {0, 0.5f}, 4, 3.5f},
        // internal pressure rounded as ever: ceil(3 + 0 + 0.5) = 4
        {"hemisphere 0.1, C1 0", 1, 0.1f, {0, 0.5f}, 4, 3.5f},
    };
    for (const Case& c : cases) {
        headfixture::CapInstallation fx;
        DataPackage data;
        const Outcome design = RunHead(data, c.kind, c.p, 0, c.a);
        EXPECT_EQ(design.nominal, c.nominal) << c.name;
        EXPECT_NEAR(design.effective, c.effective, 1e-6) << c.name;
        EXPECT_EQ(design.nominal, std::ceil(design.nominal)) << c.name << ": no plate";
        EXPECT_FLOAT_EQ(design.minimum, 3.0f) << c.name;
        if (c.p < 0) EXPECT_NEAR(design.calculated, 3.0f, 2e-3) << c.name;  // thinned to δmin

        const Outcome check = RunHead(data, c.kind, c.p, design.nominal, c.a);
        EXPECT_EQ(check.passed, 1) << c.name;
        EXPECT_FLOAT_EQ(check.effective, design.effective) << c.name;
        EXPECT_EQ(fx.inst.Read("tem/m02").find("不合格"), std::string::npos) << c.name;
    }
}

// A hemisphere under external pressure with an extra axial force: the design judges the extra
// loads on the plate it designed, as the check of that plate does.
TEST(HeadDesignThenCheck, SphereExtraLoadsJudgedOnTheDesignedPlate) {
    // p = -0.05: δ = 3 (δmin), δn 5, δe = 5 − 1.3 = 3.7. Do = 2010, Do² − Di² = 40100:
    // σθm = σxm1 = −0.05·2000²/40100 = −4.9875; F = −976640 at φ = 90°: σxm2 = 4F/(π·40100) =
    // −31.010, σx = −35.997; τ = 0, so σ1 = −4.9875, σ2 = −35.997, ratio = σ1/σ2 = 0.13855.
    // σha = E·0.075·δe/Ro/FS = 2e5·0.075·δe/1005/2: 27.612 at δe 3.7 (22.388 at the searched 3).
    // Allowed: σ2 direction σha/(0.4·ratio + 0.6) = 42.129 >= 35.997; σ1 direction
    // ratio·42.129 = 5.837 >= 4.9875: both pass (at δe 3 they would read 34.158 and 4.733: fail).
    headfixture::Installation fx;
    for (float nominal : {0.0f, 5.0f}) {
        SCOPED_TRACE(nominal);
        DataPackage data;
        headfixture::Hemisphere(data, 0, -0.05f, nominal);
        Head& head = *data.Head[0];
        head.HasExtraLoad = 1;
        head.AxialForce = -976640;
        head.StressPointAngle = 0;
        head.SphereSectionAngle = 90;
        head.LoadCombinationFactor = 1;
        GeneralSphericalShell h;
        ASSERT_EQ(h.Calculate(&head, data.General[0]), 0);
        EXPECT_EQ(h.Thickness.NominalThickness, 5);
        const GeneralSphericalShellExtraLoad& e = h.ExtraLoad;
        EXPECT_NEAR(e.Sigma2[0], -35.997f, 2e-3);
        EXPECT_NEAR(e.AllowedCompressive2[0], 42.129f, 2e-2);
        EXPECT_NEAR(e.AllowedCompressive1[0], 5.837f, 2e-3);
        EXPECT_EQ(e.Compressive1Passed[0], 1);
        EXPECT_EQ(e.Compressive2Passed[0], 1);
    }
}

}  // namespace
