// Flat covers through the head run: the result files against golden files, the write-back, and
// the sample report templates of the fourteen types.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <utility>
#include <vector>
#include <string>
#include "flatcoverfixture.h"
#include "headcal.h"
#include "reportbuilder.h"

namespace {

using flatcoverfixture::BoltedCover;
using flatcoverfixture::Cover;
using flatcoverfixture::RibbedCover;

int RunHeads(DataPackage& data) { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""); }

// A type 7 cover on Di 1200 at p 1 with the flat chart (K = 0.25). Cylinder: δs = 600·(e^(1/150) - 1)
// = 4.01338, given 12, δe 10.7 (δes/δs = 2.666, beyond the chart: a "$" line). Cover: δ = 1200·√(0.25/150) = 48.9898, + 1.3 → 51, δe 49.7;
// pT = 1.25·1·170/150 = 1.41667, with p = 1 in field 16.
Head& WeldedCover(DataPackage& data, int slot, float nominal, const char* name = "W1") {
    flatcoverfixture::AttachedCylinder(data);
    return Cover(data, slot, 7, 1.0f, nominal, 1200, 0, name);
}

}  // namespace

TEST(FlatCoverGolden, WeldedDesign) {
    flatcoverfixture::Installation fx(true);
    DataPackage data;
    WeldedCover(data, 0, 0);
    headfixture::RunAndCompareGolden(fx.inst, data, "flatcover_type7_design");
}

// The bolted hand case as type 2, checked with 34 mm: δ = max(23.626, 32.328) = 32.328 ≤ δe 32.7,
// the reference design 34.
TEST(FlatCoverGolden, BoltedCheck) {
    flatcoverfixture::Installation fx;
    DataPackage data;
    BoltedCover(data, 0, 2, 34);
    headfixture::RunAndCompareGolden(fx.inst, data, "flatcover_type2_check");
}

// The ribbed hand case: δ 22.722 → 25, the ribs need 26; pT = 1.25·1.6·170/150 = 2.26667 (p = 1.6
// in field 16).
TEST(FlatCoverGolden, RibbedDesign) {
    flatcoverfixture::Installation fx;
    DataPackage data;
    RibbedCover(data, 0, 0);
    headfixture::RunAndCompareGolden(fx.inst, data, "flatcover_type14_design");
}

TEST(FlatCoverRun, ADesignWritesBackAndTheNextRunChecks) {
    flatcoverfixture::Installation fx(true);
    DataPackage data;
    Head& h = WeldedCover(data, 0, 0);
    h.FlatCoverDc = 900;  // type 7 takes the cylinder's diameter
    ASSERT_EQ(RunHeads(data), 0);
    EXPECT_FLOAT_EQ(h.NominalThickness, 51);
    EXPECT_NEAR(h.CalculatedThickness, 48.9898f, 1e-3);
    EXPECT_FLOAT_EQ(h.FlatCoverDc, 1200);
    EXPECT_NE(fx.inst.Read("tem/m02").find("***************平盖设计计算***************"), std::string::npos);
    ASSERT_EQ(RunHeads(data), 0);
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("***************平盖校核计算***************"), std::string::npos);
    EXPECT_NE(listing.find("  平盖输入厚度:  51\n"), std::string::npos);
    EXPECT_NE(listing.find("  [平盖]   应力校核:  合格\n"), std::string::npos);
    EXPECT_FLOAT_EQ(h.NominalThickness, 51);
}

TEST(FlatCoverRun, ARejectedCoverGetsNoThickness) {
    flatcoverfixture::Installation fx;
    DataPackage data;
    Head& h = Cover(data, 0, 3, 1.0f, 20, 1200, 0);  // Dc 0
    h.CalculatedThickness = 5;
    ASSERT_EQ(RunHeads(data), 0);
    EXPECT_EQ(+h.CalculatedThickness, 0);
    EXPECT_EQ(+h.NominalThickness, 20);
    EXPECT_EQ(+h.FlatCoverDc, 0);
    EXPECT_EQ(fx.inst.Read("tem/kq5.m02"), "");
    EXPECT_NE(fx.inst.Read("tem/m02").find("平盖计算直径  <= 0.0 mm，不合理"), std::string::npos);
}

TEST(FlatCoverRun, AnExceptionEndsTheRunWithTheCoverSuffix) {
    flatcoverfixture::Installation fx;
    DataPackage data;
    Head& h = RibbedCover(data, 0, 0);
    h.CentralRingThickness = 15;
    EXPECT_EQ(RunHeads(data), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].caption, "出错信息");
    EXPECT_EQ(fx.desktop.messages[0].text, "平盖中心加强圆环的抗弯截面模量小于加强筋板截面模量,不符合7.5.5,平盖计算终止!");
    EXPECT_EQ(+h.NominalThickness, 0);  // nothing written back
}

namespace {

// A cover of each type that the calculation accepts.
void AnyType(DataPackage& data, int type) {
    if (type <= 2) {
        BoltedCover(data, 0, type, 0);
    } else if (type == 14) {
        RibbedCover(data, 0, 0);
    } else {
        flatcoverfixture::AttachedCylinder(data);
        Head& h = Cover(data, 0, type, type == 6 ? 0.5f : 1.0f, 0, 1200, 800);
        h.FlatCoverStraightThickness = 20;
    }
}

}  // namespace

// Each sheet names its template, and the formal Chinese and English templates show exactly the
// fields of the sheet (the concise one a part of them).
TEST(FlatCoverTemplates, EachTypeFindsItsTemplateWithItsFields) {
    const std::filesystem::path dot = std::filesystem::path(TARN_STAGE_DIR) / "dot";
    // fields of a bolted sheet that only some covers have: the channel rule, seat shape 2,
    // the partition area
    const std::set<int> boltedOptional = {87, 88, 89, 90, 222, 223};
    for (int type = 1; type <= 14; ++type) {
        SCOPED_TRACE(type);
        flatcoverfixture::Installation fx;
        DataPackage data;
        AnyType(data, type);
        ASSERT_EQ(RunHeads(data), 0);
        std::string templ;
        const std::set<int> fields = headfixture::SheetFields(fx.inst.Read("tem/kq5.m02"), &templ);
        EXPECT_EQ(templ, "KtDaFlatHeadType" + std::to_string(type) + ".rtf");
        for (const std::string prefix : {"", "x", "s"}) {
            const std::string t = testsupport::ReadFile(dot / (prefix + templ));
            ASSERT_EQ(t.rfind("{\\rtf1", 0), 0u) << prefix;
            const std::set<int> shown = headfixture::Placeholders(t);
            for (int n : shown)
                EXPECT_TRUE(fields.count(n) || (type <= 2 && boltedOptional.count(n))) << prefix << " shows " << n;
            if (prefix == "s") continue;
            for (int n : fields) EXPECT_TRUE(shown.count(n)) << prefix << " does not show " << n;
        }
        // the English block: only fields of the Chinese sheet, each once, in its order
        std::vector<int> chinese, english;
        for (const auto& [file, list] : {std::pair<const char*, std::vector<int>*>{"tem/kq5.m02", &chinese},
                                         {"tem/kq5.x02", &english}}) {
            std::istringstream in(fx.inst.Read(file));
            std::string line;
            bool first = true;
            while (std::getline(in, line)) {
                if (first && list == &english) {
                    EXPECT_EQ(line, "2");
                    first = false;
                    continue;
                }
                list->push_back(std::stoi(line));
            }
        }
        size_t at = 0;
        for (int n : english) {
            while (at < chinese.size() && chinese[at] != n) ++at;
            EXPECT_LT(at, chinese.size()) << "English field " << n << " out of the sheet's order";
            ++at;
        }
    }
}

// A report of a type 7 cover followed by a hemispherical head, in the three styles: both
// documents are filled, and in English each keeps the texts of its own sheet.
TEST(FlatCoverTemplates, ReportOfACoverAndAnotherHead) {
    flatcoverfixture::Installation fx(true);
    headfixture::CopySampleTemplates(fx.inst);
    DataPackage data;
    headfixture::Hemisphere(data, 1, 1.0f, 0, "H1");
    WeldedCover(data, 0, 0, "W1");
    ASSERT_EQ(RunHeads(data), 0);
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE("style " + std::to_string(style));
        ASSERT_NO_FATAL_FAILURE(headfixture::ExpectTwoFilledDocuments(fx, style));
        const std::string first = fx.inst.Read("tem/doc1.rtf"), second = fx.inst.Read("tem/doc2.rtf");
        EXPECT_NE(first.find("48.9898"), std::string::npos);  // δ of the cover
        if (style == 2) {
            EXPECT_NE(first.find("Flat Head Design"), std::string::npos);
            EXPECT_NE(first.find("Hydraulic Test"), std::string::npos);
            EXPECT_NE(first.find("Safe"), std::string::npos);
            EXPECT_NE(second.find("Design Spherical Shell Subjected to Internal Pressure"), std::string::npos);
            EXPECT_EQ(second.find("Flat Head"), std::string::npos);
        }
    }
}

// Q345R of the fixture's tables comes in plates of 3 to 16 mm. A type 3 cover of Dc 800 at p 1
// needs δ = 800·√(0.3·1/189) = 31.87 mm: a check of 12 mm fails without a reference line, a
// design ends the run.
TEST(FlatCoverRun, ARoundingBeyondTheRange) {
    flatcoverfixture::Installation fx;
    fx.inst.Write("data/thickness.txt", "-0.1 3 4 5 6 8 10 12 14 16 18 20 25 30 36 40\n-0.2 2 3 4 5 6 8 10 12 14 16 18 20 25 30 36 40\n-1\n");
    DataPackage data;
    Head& h = Cover(data, 0, 3, 1.0f, 12, 1200, 800);
    gbk::SetField(h.MaterialName, "Q345R");
    h.AllowableStressT = h.AllowableStress20 = 189;
    ASSERT_EQ(RunHeads(data), 0) << fx.desktop.messages[0].text;
    EXPECT_TRUE(fx.desktop.messages.empty());
    const std::string listing = fx.inst.Read("tem/m02");
    EXPECT_NE(listing.find("  [平盖]   应力校核:  不合格\n"), std::string::npos);
    EXPECT_EQ(listing.find("@【提示】"), std::string::npos);
    EXPECT_NEAR(h.CalculatedThickness, 31.87f, 0.01);

    h.NominalThickness = 0;
    EXPECT_EQ(RunHeads(data), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].text, "平盖设计计算时，圆整后名义厚度超出材料厚度上限 !平盖计算终止!");
}

// Every cover type reported alone in the three styles: rows that its sheet leaves out say that
// they do not apply, with no bare unit or sign, and no symbol stays among substituted values
// (types 1 and 2 are plain bolted covers: no deflection check, no pass partition).
TEST(FlatCoverTemplates, EveryTypeReportsWithoutStrayMarks) {
    for (int type = 1; type <= 14; ++type) {
        SCOPED_TRACE(type);
        flatcoverfixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage data;
        AnyType(data, type);
        ASSERT_EQ(RunHeads(data), 0);
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        for (int style : {1, 2, 3}) {
            WriteResult(2, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty()) << style;
            const std::string doc = fx.inst.Read("tem/doc1.rtf");
            EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "") << style;
            // the organisation's English name at the top of the English report
            if (style == 2) { EXPECT_NE(doc.find("Test Design Institute"), std::string::npos); }
        }
    }
}

namespace {

// The test pressure row of a type 7 cover says how pT came about, in the formal styles: worked
// out under internal pressure 1.25 x 1 x 170/150 = 1.41667; under external pressure
// 1.25 x |-0.5| = 0.625, without the stress ratio; given by the user, 2 MPa as it stands. The
// thickness row of the external case shows |pc| as the calculation takes it.
TEST(FlatCoverTemplates, TheTestPressureRowShowsHowItCameAbout) {
    struct Case {
        float p, given;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {1.0f, 0, u8"试验压力 | pT | pT = η·p·[σ]/[σ]t = 1.25 × 1 × 170/150 | 1.41667 MPa",
         u8"Test pressure | pT | pT = η·p·[σ]/[σ]t = 1.25 × 1 × 170/150 | 1.41667 MPa"},
        {-0.5f, 0, u8"试验压力 | pT | pT = η·|p| = 1.25 × |-0.5| | 0.625 MPa",
         u8"Test pressure | pT | pT = η·|p| = 1.25 × |-0.5| | 0.625 MPa"},
        {1.0f, 2.0f, u8"试验压力 | pT | pT = 2（给定） | 2 MPa", "Test pressure | pT | pT = 2 (given) | 2 MPa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese);
        flatcoverfixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage data;
        flatcoverfixture::AttachedCylinder(data);
        Cover(data, 0, 7, c.p, 0, 1200, 0, "W1").TestPressure = c.given;
        ASSERT_EQ(RunHeads(data), 0);
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        for (int style : {1, 2}) {
            WriteResult(2, style, false, project.c_str());
            const std::string doc = fx.inst.Read("tem/doc1.rtf");
            EXPECT_EQ(filledreportcheck::RowText(doc, style == 1 ? u8"试验压力" : "Test pressure"),
                      style == 1 ? c.chinese : c.english);
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << faults;
        }
        // the thickness takes |pc| too: at -0.5 the given cylinder (δe 10.7 over δs 2.0033) lies
        // beyond the last curve, whose end value holds, K = 1.1: 1200 x sqrt(1.1 x 0.5/150) = 72.6636
        if (c.p < 0) {
            WriteResult(2, 1, false, project.c_str());
            EXPECT_EQ(filledreportcheck::RowText(fx.inst.Read("tem/doc1.rtf"), u8"计算厚度"),
                      u8"计算厚度 | δ | δ = Dc√(K|pc|/[σ]t)/= 1200 × √(1.1 × |-0.5|/150) | 72.6636 mm");
        }
    }
}

}  // namespace

// The chart reading of a welded cover in its report: the curve parameter r and the abscissa x
// with their values. Cylinder δs = 600·(e^(1/150) − 1) = 4.0133634, δes = 12 − 1.3 = 10.7; the
// straight section of type 9: δef = 20 − 0.3 − 1 = 18.7. Type 7: r = 10.7/4.0133634 = 2.66609,
// type 9: r = 18.7/4.0133634 = 4.65943 (the listing names it δef/δs); x = 4.01336/600 = 0.00668894.
TEST(FlatCoverTemplates, AWeldedCoverShowsTheArgumentsOfItsChart) {
    struct Case {
        int type;
        const char* ratioRow;  // formal Chinese report
        const char* listingNote;
    };
    const Case cases[] = {
        {7, u8"厚度比 | r | r = δes/δs/= 10.7/4.01336 | 2.66609",
         u8"$  δes/δs = 2.66609 大于图表的最大值2.0，按δes/δs = 2.0的曲线取Ks\n"},
        {9, u8"直边段厚度比 | r | r = δef/δs/= 18.7/4.01336 | 4.65943",
         u8"$  δef/δs = 4.65943（直边段有效厚度δef = 18.7 mm） 大于图表的最大值2.0，按δef/δs = 2.0的曲线取Ks\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        flatcoverfixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage data;
        AnyType(data, c.type);
        ASSERT_EQ(RunHeads(data), 0);
        EXPECT_NE(gbk::ToUtf8(fx.inst.Read("tem/m02")).find(c.listingNote), std::string::npos)
            << gbk::ToUtf8(fx.inst.Read("tem/m02"));
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        WriteResult(2, 1, false, project.c_str());
        const std::string doc = fx.inst.Read("tem/doc1.rtf");
        EXPECT_EQ(filledreportcheck::RowText(doc, c.type == 9 ? u8"直边段厚度比" : u8"厚度比"), c.ratioRow);
        EXPECT_EQ(filledreportcheck::RowText(doc, u8"圆筒厚度与半径之比"),
                  u8"圆筒厚度与半径之比 | x | x = δs/(Di/2)/= 4.01336/(1200/2) | 0.00668894");
        EXPECT_EQ(filledreportcheck::FaultText(doc), "");
    }
}

// A ribbed cover whose formula asks for less than 6 mm: its row shows the bound. Dc 1200 with 6
// ribs: d = max(1200·0.5/1.5, 300) = 400; at p 0.1 0.55·400·√(0.1/150) = 5.68 < 6, δ = 6; at
// the hand case's 1.6, 0.55·400·√(1.6/150) = 22.7215.
TEST(FlatCoverTemplates, ARibbedCoverShowsItsLowerBound) {
    for (const auto& [p, row] : {std::pair<float, const char*>{0.1f, u8"max(0.55 × 400 × √(|0.1|/150), 6) | 6 mm"},
                                 {1.6f, u8"max(0.55 × 400 × √(|1.6|/150), 6) | 22.7215 mm"}}) {
        SCOPED_TRACE(p);
        flatcoverfixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage data;
        RibbedCover(data, 0, 0);
        data.General[0]->DesignPressure = p;
        ASSERT_EQ(RunHeads(data), 0);
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        WriteResult(2, 1, false, project.c_str());
        const std::string doc = fx.inst.Read("tem/doc1.rtf");
        EXPECT_EQ(filledreportcheck::RowText(doc, u8"计算厚度"),
                  std::string(u8"计算厚度 | δ | δ = max(0.55d√(|pc|/[σ]t), 6)/= ") + row);
        EXPECT_EQ(filledreportcheck::RowText(doc, u8"当量直径"),
                  u8"当量直径 | d | d = max(Dcsin(π/n)/(1 + sin(π/n)), D)/= max(1200 × sin(π/6)/(1 + sin(π/6)), 300) | 400 mm");
        EXPECT_EQ(filledreportcheck::FaultText(doc), "");
    }
}
