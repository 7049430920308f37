// The sample report templates of the U-tube module: their marks are fields the sheets hold, and a
// run of the module makes a filled report in every style.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <sstream>
#include "filledreportcheck.h"
#include "reportbuilder.h"
#include "reporttemplate.h"
#include "ubendfixture.h"
#include "uexchantubesheet.h"

namespace {

namespace fs = std::filesystem;

using installationfixture::CopySampleTemplates;
using installationfixture::Placeholders;
using filledreportcheck::RowTexts;

// Each sheet names the template of its load cases: the two separate cases when ps·pt >= 0, the
// combined case alone ("...3.RTF") when ps·pt < 0. Every mark of the three templates is a field
// the sheet holds or the reference thickness of a check (191); the formal ones show every equivalent stress and
// verdict of the cases, the parts the sheet names and its verdict.
TEST(UTubeTemplates, MarksAreSheetFields) {
    const struct { int type; const char* stem; } types[] = {{1, "M05UA"}, {2, "M05UB"}, {3, "M05UC"},
                                                            {4, "M05UD"}, {5, "M05UE"}, {8, "M05UF"}};
    for (const auto& t : types) {
        for (float pt : {1.6f, -0.5f}) {
            ubendfixture::Installation fx;
            CopySampleTemplates(fx.inst);
            DataPackage data;
            ubendfixture::WorkedExchanger(data);
            data.General[1]->DesignPressure = pt;
            UexchanTubeSheet s;
            s.GetInputData(&data);
            s.ConnectionType = t.type;
            s.GenerateDataSheet();
            const std::string sheet = fx.Read("tem/kq5.m05");
            const std::set<int> written = ubendfixture::SheetFields(sheet);
            const std::string name = std::string(t.stem) + (pt < 0 ? "3" : "") + ".RTF";
            SCOPED_TRACE(name);
            EXPECT_EQ(sheet.rfind("0 " + name + "\n", 0), 0u);
            ubendfixture::ExpectTemplatesCarry((fs::path(TARN_STAGE_DIR) / "dot").string(), name, written);
        }
    }
}

// An installation whose own templates have no template of the combined case keeps the type's
// template for ps·pt < 0, as before: its report still finds a template.
TEST(UTubeTemplates, WithoutTheCombinedTemplateTheTypesTemplateStays) {
    ubendfixture::Installation fx;
    fx.inst.Write("dot/M05UB.RTF", "{\\rtf1 $$$001}");
    DataPackage data;
    ubendfixture::WorkedExchanger(data);
    data.General[1]->DesignPressure = -0.5f;
    UexchanTubeSheet s;
    s.GetInputData(&data);
    s.GenerateDataSheet();
    EXPECT_EQ(fx.Read("tem/kq5.m05").rfind("0 M05UB.RTF\n", 0), 0u);
}

// The module run of the worked exchanger and its report: the tubesheet sheet and the three tube
// sheets become four documents with no mark left.
TEST(UTubeTemplates, ModuleRunMakesAFilledReport) {
    for (int style : {1, 2, 3}) {
        ubendfixture::Installation fx;
        CopySampleTemplates(fx.inst);
        DataPackage data;
        ubendfixture::WorkedExchanger(data);
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        ASSERT_EQ(UexchanCal(&data, project.c_str()), 0);
        WriteResult(5, style, false, project.c_str());
        ASSERT_TRUE(fx.desktop.messages.empty()) << gbk::ToUtf8(fx.desktop.messages[0].text);
        EXPECT_EQ(fx.Read("dot/print1.ctr"), "../tem/doc1.rtf\n../tem/doc2.rtf\n../tem/doc3.rtf\n../tem/doc4.rtf\n");
        for (int k = 1; k <= 4; ++k) {
            const std::string doc = fx.Read("tem/doc" + std::to_string(k) + ".rtf");
            EXPECT_EQ(doc.find("$$$"), std::string::npos) << k;
            EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "") << style << " " << k;
        }
    }
}

// The value cell of the first row with a value whose label begins with the text (UTF-8), empty
// when none (a section heading of the concise report is a row without a value).
std::string RowValue(const std::string& doc, const std::string& label) {
    for (const filledreportcheck::Row& row : filledreportcheck::Rows(doc)) {
        if (row.size() < 2 || row.front().text.rfind(label, 0) != 0) continue;
        const std::string value = filledreportcheck::Trim(row.back().text);
        if (!value.empty() || row.front().text.find(u8"不适用") != std::string::npos) return value;
    }
    return "";
}

// The worked check (δn 50 fails; the reference design finds 57 mm, as the listing says) with the
// tube side under vacuum, pt = -0.5, so that ps·pt < 0 and only the combined case governs: the
// report shows that case alone, names the cylinders and the flange, and ends with the verdict and
// the reference thickness (type b, M05UB3.RTF). A design of the same exchanger has no reference thickness.
TEST(UTubeTemplates, CombinedCaseReportEndsWithTheVerdict) {
    for (bool check : {true, false}) {
        SCOPED_TRACE(check ? "check" : "design");
        ubendfixture::Installation fx;
        CopySampleTemplates(fx.inst);
        DataPackage data;
        TubeSheet& ts = ubendfixture::WorkedExchanger(data);
        data.General[1]->DesignPressure = -0.5f;
        if (!check) ts.NominalThickness = 0;
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        ASSERT_EQ(UexchanCal(&data, project.c_str()), 0);
        const std::string sheet = fx.Read("tem/kq5.m05");
        EXPECT_EQ(sheet.rfind("0 M05UB3.RTF\n", 0), 0u);
        const std::string listing = gbk::ToUtf8(fx.Read("tem/m05"));
        for (int style : {1, 3}) {
            WriteResult(5, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty()) << gbk::ToUtf8(fx.desktop.messages[0].text);
            const std::string doc = fx.Read("tem/doc1.rtf");
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << faults;
            std::string text;
            for (const auto& row : filledreportcheck::Rows(doc))
                for (const auto& cell : row) text += cell.text + "\n";
            EXPECT_NE(doc.find(report::RtfEscape("工况三", true)), std::string::npos) << style;
            EXPECT_EQ(doc.find(report::RtfEscape("工况一", true)), std::string::npos) << style;
            EXPECT_EQ(doc.find(report::RtfEscape("工况二", true)), std::string::npos) << style;
            EXPECT_EQ(text.find(u8"< 0时不适用"), std::string::npos) << style;
            EXPECT_EQ(text.find(u8"≥ 0时不适用"), std::string::npos) << style;
            EXPECT_NE(RowValue(doc, u8"壳程圆筒").find("SHELL"), std::string::npos) << style;
            EXPECT_NE(RowValue(doc, u8"管箱圆筒").find("CHANNEL"), std::string::npos) << style;
            EXPECT_EQ(RowValue(doc, u8"管箱法兰"), u8"无") << style;  // type b names no flange
            const bool failed = listing.find(u8"不合格") != std::string::npos;
            EXPECT_EQ(RowValue(doc, u8"管板校核结论"), failed ? u8"不合格" : u8"合格") << style;
            const std::size_t hint = listing.find(u8"参考厚度 = ");
            if (check) {
                ASSERT_NE(hint, std::string::npos);
                const std::string ref = listing.substr(hint + std::string(u8"参考厚度 = ").size(),
                                                       listing.find(" mm", hint) - hint - std::string(u8"参考厚度 = ").size());
                EXPECT_EQ(RowValue(doc, u8"参考厚度"), ref) << style;
            } else {
                EXPECT_EQ(hint, std::string::npos);
                EXPECT_EQ(RowValue(doc, u8"参考厚度"), "") << style;
            }
        }
    }
}

// The tube axial stress and the rim stress keep their sign in their value rows, and their checks
// compare the magnitude with the allowable. Worked exchanger with the channel flange (type e1):
// a = π·2.5·(25 - 2.5) = 176.715; case 1 (ps = 1.0 alone): σt = -1.0·π·25²/4/176.715 = -2.7778;
// case 2 (pt = 1.6 alone): σt = 1.6·π·25²/4/176.715 - 1.6 = 2.8444; [σ]t of the tube 130.
// Rim: σf = π·Y·Mws/δr² with δr = 50 - 10 = 40 and Y 2: π·2·1517.8/40² = 5.9604 (case 1) and
// π·2·19556.7/40² = 76.799 (case 2), judged against 1.5·140 = 210.
TEST(UTubeTemplates, StressRowsShowTheSignAndChecksTheMagnitude) {
    ubendfixture::Installation fx;
    CopySampleTemplates(fx.inst);
    DataPackage data;
    TubeSheet& ts = ubendfixture::WorkedExchanger(data);
    ubendfixture::ChannelFlange(data, ts);
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    ASSERT_EQ(UexchanCal(&data, project.c_str()), 0);
    WriteResult(5, 1, false, project.c_str());
    const std::string doc = fx.Read("tem/doc1.rtf");
    EXPECT_EQ(RowTexts(doc, u8"换热管轴向应力"),
              u8"换热管轴向应力 | σt |  | -2.7778 MPa\n换热管轴向应力 | σt |  | 2.8444 MPa\n");
    // the tubes' allowable is the tube material's [σ]t (130), no buckling allowable: named [σ]a
    EXPECT_EQ(RowTexts(doc, u8"换热管轴向应力校核"), u8"换热管轴向应力校核 |  | |σt| ≤ [σ]a/2.7778 ≤ 130 | 合格\n"
                                                   u8"换热管轴向应力校核 |  | |σt| ≤ [σ]a/2.8444 ≤ 130 | 合格\n");
    EXPECT_EQ(RowTexts(doc, u8"管板法兰应力"), u8"管板法兰应力 | σf |  | 5.9605 MPa\n管板法兰应力 | σf |  | 76.799 MPa\n");
    EXPECT_EQ(RowTexts(doc, u8"管板法兰应力校核"), u8"管板法兰应力校核 |  | |σf| ≤ 1.5[σ]f/5.9605 ≤ 210 | 合格\n"
                                                 u8"管板法兰应力校核 |  | |σf| ≤ 1.5[σ]f/76.799 ≤ 210 | 合格\n");
    EXPECT_EQ(filledreportcheck::FaultText(doc), "");
}

// With no shell-side pressure the tubes carry no stress in case 1: σt = -0·π·25²/4/a - 0 and the
// pull-out stress from it are zero, printed without a sign in the sheet, the report and the listing.
TEST(UTubeTemplates, ZeroStressesPrintWithoutASign) {
    ubendfixture::Installation fx;
    CopySampleTemplates(fx.inst);
    DataPackage data;
    ubendfixture::WorkedExchanger(data);
    data.General[0]->DesignPressure = 0;
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    ASSERT_EQ(UexchanCal(&data, project.c_str()), 0);
    const std::string sheet = fx.Read("tem/kq5.m05");
    for (const char* line : {"\n451 0\n", "\n461 0\n", "\n471 0\n"}) EXPECT_NE(sheet.find(line), std::string::npos) << line;
    EXPECT_EQ(sheet.find(" -0\n"), std::string::npos);
    EXPECT_EQ(fx.Read("tem/m05").find(" -0 "), std::string::npos);
    WriteResult(5, 1, false, project.c_str());
    const std::string doc = fx.Read("tem/doc1.rtf");
    EXPECT_EQ(filledreportcheck::RowText(doc, u8"换热管轴向应力"), u8"换热管轴向应力 | σt |  | 0 MPa");
    EXPECT_EQ(doc.find(" -0 "), std::string::npos);
}

// Type e (a channel flange on the tubesheet) with ps 2 and pt 1.6: the rim stress of case one
// is negative (-17.57 on the sheet). It is shown signed, as the sheet holds it, under σf; its
// check compares |σf|, the sheet's magnitude; a negative stress never stands under |σf|.
TEST(UTubeTemplates, RimStressIsShownSignedUnderItsSymbol) {
    ubendfixture::Installation fx;
    CopySampleTemplates(fx.inst);
    DataPackage data;
    TubeSheet& ts = ubendfixture::WorkedExchanger(data);
    data.General[0]->DesignPressure = 2;
    data.General[1]->DesignPressure = 1.6f;
    ubendfixture::ChannelFlange(data, ts);
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    ASSERT_EQ(UexchanCal(&data, project.c_str()), 0);
    const std::string sheet = fx.Read("tem/kq5.m05");
    ASSERT_EQ(sheet.rfind("0 M05UE.RTF\n", 0), 0u);
    const std::size_t at = sheet.find("\n402 ");
    ASSERT_NE(at, std::string::npos);
    const std::string stress = sheet.substr(at + 5, sheet.find('\n', at + 5) - at - 5);
    ASSERT_EQ(stress.rfind('-', 0), 0u) << stress;
    for (int style : {1, 2, 3}) {
        WriteResult(5, style, false, project.c_str());
        const std::string doc = fx.Read("tem/doc1.rtf");
        EXPECT_EQ(filledreportcheck::FaultText(doc), "") << style;
        const std::string label = style == 2 ? "Rim stress" : u8"管板法兰应力";
        if (style == 3) {
            EXPECT_EQ(filledreportcheck::RowText(doc, label + u8" σf"), label + u8" σf | " + stress + " MPa");
        } else {
            EXPECT_EQ(filledreportcheck::RowText(doc, label), label + u8" | σf |  | " + stress + " MPa") << style;
            const std::string check = style == 2 ? "Check: Rim stress" : u8"管板法兰应力校核";
            EXPECT_EQ(filledreportcheck::RowText(doc, check).find(check + u8" |  | |σf| ≤ 1.5[σ]f/" + stress.substr(1) + u8" ≤ "), 0u)
                << filledreportcheck::RowText(doc, check);
        }
    }
}

}  // namespace
