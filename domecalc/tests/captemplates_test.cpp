// The sample report templates of the spherical-cap head: the sheet's field 0 names a template of
// the installation, and the formal Chinese and English templates show exactly the fields that
// the sheet writer puts on that sheet (the concise one a part of them).
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <string>
#include "generaltorisphericalhead.h"
#include "headcal.h"
#include "headfixture.h"
#include "reportbuilder.h"
#include "reporttemplate.h"

namespace {

using headfixture::Placeholders;

TEST(CapTemplates, EachSheetFindsItsTemplateWithItsFields) {
    struct Case {
        int form;
        float p, q;
        int formula;
        const char* templ;
    } cases[] = {
        {2, 1.0f, -0.5f, 0, "M02IDTORA1.RTF"}, {2, 1.0f, -0.5f, 1, "M02IDTORA2.RTF"},
        {2, -0.5f, 0.3f, 0, "M02IDTORB1.RTF"}, {2, -0.5f, 0.3f, 1, "M02IDTORB2.RTF"},
        {2, 1.0f, 0.5f, 0, "M02IDTORAB1.RTF"}, {2, 1.0f, 0.5f, 1, "M02IDTORAB2.RTF"},
        {1, 1.5f, 0, 0, "M02IDTORA1.RTF"},     {1, -0.2f, 0, 1, "M02IDTORB2.RTF"},
    };
    const std::filesystem::path dot = std::filesystem::path(TARN_STAGE_DIR) / "dot";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.templ);
        headfixture::CapInstallation fx;
        DataPackage data;
        headfixture::Cap(data, 0, k.form, k.p, k.q, 16);
        data.Head[0]->FormulaChoice = k.formula;
        GeneralTorisphericalHead h;
        ASSERT_EQ(h.Calculate(data.Head[0], data.Cylinder[0], data.General[0]), 0);
        std::string templ;
        const std::set<int> fields = headfixture::SheetFields(fx.inst.Read("tem/kq5.m02"), &templ);
        EXPECT_EQ(templ, k.templ);
        for (const std::string prefix : {"", "x", "s"}) {
            const std::string t = testsupport::ReadFile(dot / (prefix + k.templ));
            ASSERT_EQ(t.rfind("{\\rtf1", 0), 0u) << prefix;
            for (int n : Placeholders(t)) {
                // an end head has no convex-side pressure and corrosion: those stay blank
                const bool intermediateOnly = k.form == 1 && (n == 23 || n == 24);
                // these checks leave out the convex side's strain-factor and allowable rows of a design
                const bool designOnly = n == 90 || n == 91;
                EXPECT_TRUE(fields.count(n) || intermediateOnly || designOnly) << prefix << " shows a field the sheet lacks: " << n;
            }
            if (prefix == "s") continue;
            const std::set<int> shown = Placeholders(t);
            for (int n : fields) EXPECT_TRUE(shown.count(n)) << prefix << " does not show field " << n;
        }
    }
}

}  // namespace

namespace {

// Two spherical-cap heads of one run through the report builder with the staged sample
// templates: every document is filled, no mark is left, braces balance, in each style.
TEST(CapTemplates, ReportFromTheSampleTemplates) {
    headfixture::CapInstallation fx;
    headfixture::CopySampleTemplates(fx.inst);
    DataPackage data;
    // both on cylinder 0, p = 1.5: an end head designed, an intermediate head (q = 0.5) checked
    headfixture::Cap(data, 1, 2, 1.0f, 0.5f, 14, "中间封头");
    headfixture::Cap(data, 0, 1, 1.5f, 0, 0, "端封头");
    ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE("style " + std::to_string(style));
        ASSERT_NO_FATAL_FAILURE(headfixture::ExpectTwoFilledDocuments(fx, style));
        const std::string first = fx.inst.Read("tem/doc1.rtf"), second = fx.inst.Read("tem/doc2.rtf");
        EXPECT_NE(first.find("18.09"), std::string::npos);  // δr of the end head
        EXPECT_NE(second.find("4.41"), std::string::npos);  // convex δr of the intermediate head
        if (style == 2) {
            EXPECT_NE(first.find("Design Torispherical End-Head Subjected to Concavity Pressure"), std::string::npos);
            EXPECT_NE(second.find("Check Spherical Shell Subjected to Convexity & Convexity Pressure"),
                      std::string::npos);
        } else {
            EXPECT_NE(first.find(report::RtfEscape("球冠形端封头设计(凹面受压)", true)), std::string::npos);
            EXPECT_NE(second.find(report::RtfEscape("球冠形中间封头校核(凹面+凸面受压)", true)), std::string::npos);
        }
    }
}

}  // namespace
