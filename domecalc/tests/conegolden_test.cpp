// The cone through the head run: golden listing and data sheets of a two-segment cone with
// knuckles at both ends, designed and checked; rejected input, a missing chart, and the report
// in the three styles from the sample templates.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <sstream>
#include "conefixture.h"
#include "headcal.h"
#include "reportbuilder.h"
#include "reporttemplate.h"

namespace {

struct ConeGolden : ::testing::Test {
    conefixture::Installation fx;
    DataPackage data;

    // Kind 9 (knuckles at both ends) in two segments: α 30°, p 1.6, D_L 1000, D_S 500, large-end
    // knuckle radius 100 with straight height 20, small-end knuckle 50 with height 15, segment 1
    // ends 200 mm from the large end.
    Head& TwoSegments(float nominal1, float nominal2) {
        Head& h = conefixture::ConeOnCylinder(data, 0, 9, 1.6f, 30, 1000, 500, {nominal1, nominal2}, "锥壳A");
        h.ConeSegmentAxialLength[0] = 200;
        h.ConeLargeEndKnuckleRadius = 100;
        h.ConeSmallEndKnuckleRadius = 50;
        h.ConeLargeEndStraightHeight = 20;
        h.ConeSmallEndKnuckleHeight = 15;
        return h;
    }
};

// Design. The geometry follows the designed thicknesses (δn 8 and 6 below): the large-end
// knuckle's outer radius is R = 100 + 8 = 108, segment 1 is 200 − (sin 30°·108 − 20) = 166 long,
// so segment 2 starts at d = 1000 − 2(1 − cos 30°)(108 − 8) − 2·tan 30°·166 = 781.525.
// Segment 1 (kind 2, large end 0.008466 < 0.01): δ = 1.6·1000/(378 − 1.6)/cos 30° = 4.9084,
// δr = 1.5·1.6·1000/376.4 = 6.3762 → δn 8 governs (kind 2: δL ≥ δ), δe 6.7;
// σT = 2·1000/(2·6.7·cos 30°) + 1 = 173.34. Segment 2 (kind 3, small end 0.008466 ≥ 0.004, no
// reinforcement): δ = 1.6·781.525/376.4/cos 30° = 3.8360 → δn 6 (3.836 + 1.3 → 6), δe 4.7;
// σT = 2·781.525/(2·4.7·cos 30°) + 1 = 193.01. Test pressure of both: field 12 holds p = 1.6,
// pT = 1.25·1.6·189/189 = 2.
TEST_F(ConeGolden, TwoSegmentDesign) {
    TwoSegments(0, 0);
    headfixture::RunAndCompareGolden(fx.inst, data, "cone_two_segment_design");
    EXPECT_NEAR(data.Head[0]->ConeSegmentCalculatedThickness[0], 6.3762f, 1e-3);
    EXPECT_NEAR(data.Head[0]->ConeSegmentCalculatedThickness[1], 3.8360f, 1e-3);
}

// Segment 1 at 0 designs the set; the 12 mm entered for segment 2 is replaced by its design,
// so every number is that of the design above (segment 2: δ 3.8360 → δn 6, not 12; σT 193.01)
// and segment 2's block and sheet are titled as a design, naming the entered 12 as not used.
TEST_F(ConeGolden, DesignReplacesTheThicknessEnteredForALaterSegment) {
    TwoSegments(0, 12);
    headfixture::RunAndCompareGolden(fx.inst, data, "cone_two_segment_design_entered");
    EXPECT_NEAR(data.Head[0]->ConeSegmentCalculatedThickness[0], 6.3762f, 1e-3);
    EXPECT_NEAR(data.Head[0]->ConeSegmentCalculatedThickness[1], 3.8360f, 1e-3);
}

// Check of 10 and 8 mm: δe 8.7 and 6.7; segment 1 σT = 2·1000/(2·8.7·cos 30°) + 1 = 133.72,
// reference design 7 (the wall alone); segment 2 starts at 1000 − 2(1 − cos 30°)(110 − 10) −
// 2·tan 30°·165 = 782.679: δ = 1.6·782.679/376.4/cos 30° = 3.8417. Mass of segment 1 (knuckle
// r = 100, straight height 20, cone part from 1000 − 2·100(1 − cos 30°) to 782.679, outer
// diameters + 20/cos 30°): 90.063 kg.
TEST_F(ConeGolden, TwoSegmentCheck) {
    TwoSegments(10, 8);
    headfixture::RunAndCompareGolden(fx.inst, data, "cone_two_segment_check");
}

// Internal check of one kind-1 segment of 10 mm with extra loads F 1e5 N, M 2e8 N·mm, θ 0, K 1
// (α 30°, p 1.6, D_L 1000, D_S 500): σT 86.270 and 84.096 ≤ 189 (coneextraload_test), no axial
// compression; δ 6.3762 and σT 133.72 as without loads (the slant length 500 lies at the limit
// 5√(1000·10), so the large-end junction governs); the reference design is 7.
TEST_F(ConeGolden, ExtraLoadCheck) {
    Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10}, "锥壳B");
    h.HasExtraLoad = 1;
    h.AxialForce = 1e5f;
    h.BendingMoment = 2e8f;
    headfixture::RunAndCompareGolden(fx.inst, data, "cone_extra_load_check");
    std::string templ;
    headfixture::SheetFields(fx.inst.Read("tem/kq5.m02"), &templ);  // the last sheet's template
    EXPECT_EQ(templ, "KtDaConicalShellForStressAssess.rtf");
}

// External check of the fixture's ringed cone, the ring inside (the ring case of
// coneexternal_test: Is,req 822194 ≤ Is,act 900114). The ring sheet holds the shell's δe 8.7 and
// Do 914.701 of its formulas: Le = 1.1·(914.701·8.7)^0.5 = 98.128; Is,req = 1.5·427.496²·827.391·250·8.7
// /(200000·(2² − 1)) = 822194. The plate material kinds are words (板材, Plate), not the number 1.
// The internal pass at p 0.5: pT = 1.25·0.5·189/189 = 0.625.
TEST_F(ConeGolden, ExternalCheckWithARing) {
    conefixture::RingedCone(data, 1, "锥壳C");
    headfixture::RunAndCompareGolden(fx.inst, data, "cone_external_ring_check");
}

// Under external pressure the internal and the external pass of the ringed cone both design
// segment 2 when segment 1 is 0, whatever was entered for it: every block and sheet of segment 2
// is titled as a design, and its entered 12 is named as not used, never listed as checked.
TEST_F(ConeGolden, ExternalDesignTitlesEverySegmentAsDesigned) {
    Head& h = conefixture::RingedCone(data, 1, "锥壳C");
    h.ConeSegmentNominalThickness[0] = 0;
    h.ConeSegmentNominalThickness[1] = 12;
    ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    const std::string listing = fx.inst.Read("tem/m02");
    const std::string sheets = fx.inst.Read("tem/kq5.m02");
    const std::string english = fx.inst.Read("tem/kq5.x02");
    for (const char* title : {"第2段内压锥壳设计计算", "第2段外压锥壳设计计算"})
        EXPECT_NE(listing.find(title), std::string::npos) << title;
    EXPECT_EQ(listing.find("校核计算"), std::string::npos);
    EXPECT_EQ(listing.find("输入厚度:  12\n"), std::string::npos);
    EXPECT_NE(listing.find("  输入厚度:  12    (按设计计算, 未采用)\n"), std::string::npos);
    EXPECT_NE(listing.find("\n输入厚度:  12    (按设计计算, 未采用)\n"), std::string::npos);
    for (const char* title : {"1 第2段内压锥壳设计\n", "1 第2段外压锥壳设计\n"})
        EXPECT_NE(sheets.find(title), std::string::npos) << title;
    EXPECT_EQ(sheets.find("校核\n"), std::string::npos);
    EXPECT_EQ(english.find("Check("), std::string::npos);
    EXPECT_NE(english.find("External Pressure Conical Shell Design(Segment No2)"), std::string::npos);
}

// Every sheet of the three runs names a sample template whose formal and English forms show every
// field the sheet writes.
TEST_F(ConeGolden, SheetsFindTheirTemplatesWithTheirFields) {
    auto loaded = [](DataPackage& d) {
        Head& h = conefixture::ConeOnCylinder(d, 0, 6, 1.6f, 30, 1000, 500, {10}, "锥壳B");
        h.HasExtraLoad = 1;
        h.AxialForce = -4e6f;
        h.BendingMoment = 2e8f;
    };
    std::set<std::string> seen;
    for (int run = 0; run < 3; ++run) {
        conefixture::Installation inst;
        DataPackage d;
        if (run == 0) loaded(d);
        if (run == 1) {
            Head& h = conefixture::RingedCone(d, 1, "锥壳C");
            h.HasExtraLoad = 1;
            h.AxialForce = -1e5f;
            h.BendingMoment = 2e7f;
            h.Ku = 1;
            h.UnsupportedLength = 500;
            h.Cm = 1;
        }
        if (run == 2) {
            Head& h = conefixture::ConeOnCylinder(d, 0, 9, 1.6f, 30, 1000, 500, {10, 8});
            h.ConeSegmentAxialLength[0] = 200;
            h.ConeLargeEndKnuckleRadius = 100;
            h.ConeSmallEndKnuckleRadius = 50;
        }
        ASSERT_EQ(HeadCal(d.Head, d.Flange, d.Cylinder, d.General, ""), 0);
        std::istringstream in(inst.inst.Read("tem/kq5.m02"));
        std::string line, sheet;
        auto check = [&](const std::string& text) {
            if (text.empty()) return;
            std::string templ;
            const std::set<int> fields = headfixture::SheetFields(text, &templ);
            seen.insert(templ);
            for (const char* prefix : {"", "x"}) {
                const std::set<int> marks = headfixture::Placeholders(
                    testsupport::ReadFile(std::string(TARN_STAGE_DIR) + "/dot/" + prefix + templ));
                for (int f : fields) EXPECT_TRUE(marks.count(f)) << prefix << templ << " lacks field " << f;
            }
        };
        while (std::getline(in, line)) {
            if (line.rfind("0 ", 0) == 0) {
                check(sheet);
                sheet.clear();
            }
            sheet += line + "\n";
        }
        check(sheet);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"KtDaConicalShellOfInP.rtf", "KtDaConicalShellForStressAssess.rtf",
                                           "KtDaConicalShellOfExP.rtf", "KtDaConicalShellForRing.RTF",
                                           "KtDaConicalShellForExtraLoad.RTF"}));
}

TEST_F(ConeGolden, RejectedConeGetsNoThickness) {
    Head& h = TwoSegments(10, 8);
    h.ConeHalfAngle = 0;
    h.ConeSegmentCalculatedThickness[0] = 3;
    h.ConeSegmentCalculatedThickness[1] = 4;
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    EXPECT_EQ(+h.ConeSegmentCalculatedThickness[0], 0.0f);
    EXPECT_EQ(+h.ConeSegmentCalculatedThickness[1], 0.0f);
    EXPECT_NE(fx.inst.Read("tem/m02").find("  半锥角不合理\n"), std::string::npos);
    EXPECT_TRUE(fx.desktop.messages.empty());
}

TEST_F(ConeGolden, MissingChartStopsTheRun) {
    TwoSegments(10, 8);
    headfixture::Hemisphere(data, 1, 2.0f, 0, "H2");  // after the cone: not reached
    data.General[0]->DesignPressure = 1.6f;
    data.General[0]->InnerDiameter = 1000;
    std::filesystem::remove(fx.inst.Path("data/KtDaFig5-2.txt"));
    EXPECT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].caption, "出错信息");
    EXPECT_EQ(fx.desktop.messages[0].text, "无法找到数据文件:../data/KtDaFig5-2.txt!锥形封头计算终止!");
    EXPECT_EQ(fx.inst.Read("tem/m02").find("H2"), std::string::npos);
}

// The sheet of every segment names the sample template, whose formal and English forms show
// every field the sheet writes; the report of both segments in the three styles has one
// document per segment with its own title and verdict.
TEST_F(ConeGolden, ReportFromTheSampleTemplates) {
    headfixture::CopySampleTemplates(fx.inst);
    TwoSegments(10, 8);
    ASSERT_EQ(HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""), 0);
    std::string templ;
    const std::set<int> fields = headfixture::SheetFields(fx.inst.Read("tem/kq5.m02"), &templ);
    EXPECT_EQ(templ, "KtDaConicalShellOfInP.rtf");
    for (const char* prefix : {"", "x"}) {
        const std::set<int> marks =
            headfixture::Placeholders(fx.inst.Read(std::string("dot/") + prefix + "KtDaConicalShellOfInP.rtf"));
        for (int f : fields) EXPECT_TRUE(marks.count(f)) << prefix << " lacks field " << f;
    }
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE("style " + std::to_string(style));
        ASSERT_NO_FATAL_FAILURE(headfixture::ExpectTwoFilledDocuments(fx, style));
        const std::string first = fx.inst.Read("tem/doc1.rtf"), second = fx.inst.Read("tem/doc2.rtf");
        if (style == 2) {
            EXPECT_NE(first.find("Internal Pressure Conical Shell Check(Segment No1)"), std::string::npos);
            EXPECT_NE(second.find("Internal Pressure Conical Shell Check(Segment No2)"), std::string::npos);
            EXPECT_NE(first.find("Safe"), std::string::npos);
            EXPECT_NE(second.find("Safe"), std::string::npos);
            EXPECT_EQ(first.find("Segment No2"), std::string::npos);
        } else {
            EXPECT_NE(first.find(report::RtfEscape("第1段内压锥壳校核", true)), std::string::npos);
            EXPECT_NE(second.find(report::RtfEscape("第2段内压锥壳校核", true)), std::string::npos);
        }
    }
}

}  // namespace

namespace {

// The cone runs of every sheet kind through the report in the three styles: an internal segment
// with extra loads and axial compression (the stress-assessment sheet), an external ringed cone
// with extra loads (segment, ring and extra-load sheets) and one without (its support-line and
// end-cylinder rows may not apply): no document shows a unit or sign without its value, and each
// segment document names its cone under the title.
TEST(ConeTemplates, EverySheetKindReportsWithoutStrayMarks) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        conefixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage d;
        if (run == 0) {
            Head& h = conefixture::ConeOnCylinder(d, 0, 6, 1.6f, 30, 1000, 500, {10}, "锥壳B");
            h.HasExtraLoad = 1;
            h.AxialForce = -4e6f;
            h.BendingMoment = 2e8f;
        } else {
            Head& h = conefixture::RingedCone(d, 1, "锥壳C");
            if (run == 1) {
                h.HasExtraLoad = 1;
                h.AxialForce = -1e5f;
                h.BendingMoment = 2e7f;
                h.Ku = 1;
                h.UnsupportedLength = 500;
                h.Cm = 1;
            }
        }
        ASSERT_EQ(HeadCal(d.Head, d.Flange, d.Cylinder, d.General, ""), 0);
        const std::string sheet = fx.inst.Read("tem/kq5.m02");
        int docs = 0;
        for (std::size_t p = sheet.find("0 "); p != std::string::npos; p = sheet.find("\n0 ", p + 1)) ++docs;
        ASSERT_GT(docs, 0);
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        const std::string name = run == 0 ? "锥壳B" : "锥壳C";
        for (int style : {1, 2, 3}) {
            WriteResult(2, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty()) << style;
            for (int k = 1; k <= docs; ++k) {
                const std::string doc = fx.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
                EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "") << style << " " << k;
            }
            EXPECT_NE(fx.inst.Read("tem/doc1.rtf").find(report::RtfEscape(name, style != 2)), std::string::npos)
                << style;
        }
    }
}

}  // namespace
