// Every external-pressure design of a head, checked again at the thickness it designed: the
// check passes, and the designed effective thickness is not below the minimum thickness.
//
// Fixture (headfixture.h): Di 2000, C1 0.3 entered, C2 1, δmin 3, thicknesses round up to whole
// millimetres; chart CH1 with E = 2e5 and η = 1, so with FS = 2 the allowable pressure of a
// sphere of outer radius Ro is [p] = 2·(E·0.075·δe/Ro)/2·δe/Ro = 15000·(δe/Ro)².
// The start δn = δmin + C2 = 4 has δe = 2.7 < 3: every search starts at δe = 3 (δn 5) instead.
#include <gtest/gtest.h>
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

// The head of the kind on slot 0, designed (nominal 0) or checked.
Outcome RunHead(DataPackage& data, int kind, float p, float nominal) {
    Head* head = data.Head[0];
    General* general = data.General[0];
    switch (kind) {
    case 1: {
        headfixture::Hemisphere(data, 0, p, nominal);
        GeneralSphericalShell h;
        EXPECT_EQ(h.Calculate(head, general), 0);
        return Take(h, h.Thickness, h.CheckPassed);
    }
    case 2: {
        headfixture::Ellipsoid(data, 0, p, nominal);
        GeneralEllipsoidalHead h;
        EXPECT_EQ(h.Calculate(head, general), 0);
        return Take(h, h.Thickness, h.CheckPassed);
    }
    case 3: {
        headfixture::Dished(data, 0, p, nominal);
        GeneralDishedHead h;
        EXPECT_EQ(h.Calculate(head, general), 0);
        return Take(h, h.Thickness, h.CheckPassed);
    }
    default: {
        headfixture::Cap(data, 0, 1, p, 0, nominal);  // end head, pressure on the convex side
        GeneralTorisphericalHead h;
        EXPECT_EQ(h.Calculate(head, data.Cylinder[0], general), 0);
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

}  // namespace
