// The listing blocks and data sheets of an ellipsoidal and a dished head, against golden files
// whose numbers are the hand values of ellipsoidalhead_test.cpp.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "filledreportcheck.h"
#include "headfixture.h"
#include "reporttemplate.h"

namespace {

struct KnuckleGolden : ::testing::Test {
    headfixture::Installation fx;
    DataPackage data;
    void RunAndCompare(const std::string& stem) { headfixture::RunAndCompareGolden(fx.inst, data, stem); }
};

// Ellipsoidal check under internal pressure, p = 1, δn = 8: δσ = 5.6, Di/δσ = 357.14, the
// bound 1640·357.14^−1.414 + 1.48 = 1.88 lies below Di/2hi = 2, so δb = 7.13586 governs and
// δe = 6.7 fails; reference δn = 9; pT = 1.416667, σT = 0.42·1.416667·2000/6.7 = 177.612;
// weight with δn = 8: (2.094395·1008²·508 + π·1008²·25 − 1.125737e9)·7850e-9 = 275.599 kg;
// TS1 is typed, so "TS1#" and "用户自定义".
TEST_F(KnuckleGolden, EllipsoidInternalCheck) {
    headfixture::Ellipsoid(data, 0, 1.0f, 8, "椭圆1");
    RunAndCompare("ellipsoid_internal_check");
}

// Dished design under external pressure, p = −0.3, Ri = 1800: δw = 8.10 (8.10009 after the
// float steps from 3), δn = 10, δe = 8.7, Ro = 1810, A = 0.075·8.10009/1810 = 3.35639e-4,
// σhe = 67.128, σha = 33.564, [p] = 2·33.564·8.10009/1810 = 0.30041; pT = 0.375,
// σT = 0.42·0.375·2000/8.7 = 36.2069; weight 330.35 kg (φ = arccos(800/1600)).
// The numbers do not follow the locale: this run has a decimal comma where the system offers one.
TEST_F(KnuckleGolden, DishedExternalDesign) {
    testsupport::DecimalCommaLocale comma;
    headfixture::Dished(data, 0, -0.3f, 0, "碟形1");
    RunAndCompare("dished_external_design");
}

// Every field of a sheet has its place in the formal templates of the sheet (Chinese and
// English), and every placeholder of these and of the concise template names a field that the sheet writes (the buckling thickness, field 28, only
// when the buckling check applies; an internal-pressure sheet also carries the zeros of fields 51
// to 61, which its templates leave out).
TEST_F(KnuckleGolden, TemplatesMatchTheSheets) {
    struct Case {
        int kind;
        float p;
        const char* name;
    } cases[] = {{2, 1.0f, "M02IDELL.RTF"}, {2, -0.3f, "M02EDELL.RTF"}, {3, 1.0f, "M02IDDIS.RTF"}, {3, -0.3f, "M02EDDIS.RTF"}};
    for (const Case& c : cases) {
        if (c.kind == 2) headfixture::Ellipsoid(data, 0, c.p, 10);
        else headfixture::Dished(data, 0, c.p, 10);
        ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
        const std::string sheet = fx.inst.Read("tem/kq5.m02");
        ASSERT_EQ(sheet.rfind(std::string("0 ") + c.name, 0), 0u) << c.name;
        const std::set<int> fields = headfixture::SheetFields(sheet);
        for (const char* prefix : {"", "x", "s"}) {
            const std::string templ =
                testsupport::ReadFile(std::string(TARN_STAGE_DIR) + "/dot/" + prefix + c.name);
            ASSERT_FALSE(templ.empty()) << prefix << c.name;
            const std::set<int> marks = headfixture::Placeholders(templ);
            for (int f : fields) {
                if (c.p > 0 && f >= 51 && f <= 61) continue;  // the buckling sphere's zeros
                if (std::string(prefix) == "s") continue;     // the concise report shows a choice
                EXPECT_TRUE(marks.count(f)) << prefix << c.name << " lacks field " << f;
            }
            // these checks leave out the strain-factor and allowable rows of a design (62, 63)
            for (int f : marks)
                EXPECT_TRUE(fields.count(f) || f == 28 || f == 62 || f == 63) << prefix << c.name << " names field " << f;
        }
    }
}

// The two heads of one run through the report builder with the staged sample templates: every
// document is filled, with no mark left and its braces balanced, in each of the three styles.
TEST_F(KnuckleGolden, ReportFromTheSampleTemplates) {
    headfixture::CopySampleTemplates(fx.inst);
    headfixture::Ellipsoid(data, 0, 1.0f, 8, "椭圆1");
    headfixture::Dished(data, 1, 1.0f, 10, "碟形1");  // on the same cylinder
    data.Head[1]->TestPressure = 1.5f;                 // the user's test pressure
    ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE("style " + std::to_string(style));
        ASSERT_NO_FATAL_FAILURE(headfixture::ExpectTwoFilledDocuments(fx, style));
        const std::string first = fx.inst.Read("tem/doc1.rtf"), second = fx.inst.Read("tem/doc2.rtf");
        EXPECT_NE(first.find("7.14"), std::string::npos);   // δb of the ellipsoid
        EXPECT_NE(second.find("7.25"), std::string::npos);  // δb of the dished head
        if (style == 2) {
            EXPECT_NE(first.find("Check Ellipsoidal Head Subjected to Internal Pressure"), std::string::npos);
            EXPECT_NE(second.find("Check Dished Head Subjected to Internal Pressure"), std::string::npos);
            EXPECT_EQ(filledreportcheck::RowText(second, "Test pressure"), "Test pressure | pT | pT = 1.5 (given) | 1.5 MPa");
        } else if (style == 1) {
            // the ellipsoid works pT out: 1.25 x 1 x 170/150 = 1.41667
            EXPECT_EQ(filledreportcheck::RowText(first, u8"试验压力"),
                      u8"试验压力 | pT | pT = η·p·Sm/Smt = 1.25 × 1 × 170/150 | 1.4167 MPa");
            EXPECT_EQ(filledreportcheck::RowText(second, u8"试验压力"), u8"试验压力 | pT | pT = 1.5（给定） | 1.5 MPa");
        }
        if (style != 2) {
            EXPECT_NE(first.find(report::RtfEscape("内压椭圆封头校核", true)), std::string::npos);
            EXPECT_NE(second.find(report::RtfEscape("内压碟形封头校核", true)), std::string::npos);
        }
    }
}

}  // namespace

namespace {

// The head kinds of the external and the extra-load sheets through the report in the three
// styles: the hemisphere under internal and under external pressure with extra loads (sphere,
// load and stress-assessment sheets), the ellipsoid and the dished head under external
// pressure. No document shows a unit or sign without its value, and the English one shows no
// Chinese word.
TEST(HeadTemplates, ExternalAndExtraLoadSheetsReportWithoutStrayMarks) {
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        headfixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage d;
        if (run < 2) {
            headfixture::Hemisphere(d, 0, run == 0 ? 2.0f : -0.5f, 12, "H1");
            Head& h = *d.Head[0];
            h.HasExtraLoad = 1;
            h.AxialForce = -1e5f;
            h.BendingMoment = 2e7f;
            h.LoadCombinationFactor = 1;
            h.SphereSectionAngle = 90;
            h.Ku = 1;
            h.UnsupportedLength = 500;
            h.Cm = 1;
        } else if (run == 2) {
            headfixture::Ellipsoid(d, 0, -0.3f, 14, "E1");
        } else {
            headfixture::Dished(d, 0, -0.3f, 14, "D1");
        }
        ASSERT_EQ(HeadCal(d.Head, d.Flange, d.Cylinder, d.General, ""), 0);
        ASSERT_FALSE(fx.inst.Read("tem/kq5.m02").empty()) << gbk::ToUtf8(fx.inst.Read("tem/m02"));
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        for (int style : {1, 2, 3}) {
            WriteResult(2, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty()) << style << gbk::ToUtf8(fx.desktop.messages[0].text);
            const std::string list = fx.inst.Read("dot/print1.ctr");
            ASSERT_FALSE(list.empty());
            for (int k = 1; list.find("doc" + std::to_string(k) + ".rtf") != std::string::npos; ++k) {
                const std::string doc = fx.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
                EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "") << style << " " << k;
            }
        }
    }
}

}  // namespace
