// The sample report templates of the floating-head and packed modules: their marks are fields the
// sheets hold, and a module run makes a filled report.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include "fexchantubesheet.h"
#include "floatfixture.h"
#include "filledreportcheck.h"
#include "reportbuilder.h"

namespace {

namespace fs = std::filesystem;

using installationfixture::CopySampleTemplates;
using installationfixture::Placeholders;

// Each sheet names the template of its load cases: the two separate cases when ps·pt >= 0, the
// combined case alone ("...3.RTF") when ps·pt < 0. Every mark of the three templates is a field
// the sheet holds or the reference thickness of a check (191); the formal ones show every equivalent stress and
// verdict of the cases, the parts the sheet names and its verdict.
TEST(FloatingTemplates, MarksAreSheetFields) {
    using Edge = FloatingHeadTubeSheet::FloatingEdge;
    for (Edge edge : {Edge::FreeOuterDiameter, Edge::ChannelCylinder}) {
        for (int type = 1; type <= 4; ++type) {
            for (float pt : {1.6f, -0.5f}) {
                ubendfixture::Installation fx;
                CopySampleTemplates(fx.inst);
                DataPackage data;
                if (edge == Edge::ChannelCylinder) floatfixture::WorkedPackedHead(data);
                else floatfixture::WorkedFloatingHead(data);
                data.General[1]->DesignPressure = pt;
                FloatingHeadTubeSheet s(edge);
                s.GetInputData(&data);
                s.ConnectionType = type;
                s.TubeTensileStress[0] = s.TubeTensileStress[2] = 1;
                s.TubeCompressiveStress[1] = s.TubeCompressiveStress[2] = -1;
                s.TubeTensileStress[1] = 1;
                s.TubeCompressiveStress[0] = -1;
                s.GenerateDataSheet();
                const std::string sheet = fx.Read(edge == Edge::ChannelCylinder ? "tem/kq5.m08" : "tem/kq5.m07");
                const std::set<int> written = ubendfixture::SheetFields(sheet);
                const std::string name = std::string(edge == Edge::ChannelCylinder ? "M08E" : "M07F") +
                                         char('A' + type - 1) + (pt < 0 ? "3" : "") + ".RTF";
                SCOPED_TRACE(name);
                EXPECT_EQ(sheet.rfind("0 " + name + "\n", 0), 0u);
                ubendfixture::ExpectTemplatesCarry((fs::path(TARN_STAGE_DIR) / "dot").string(), name, written);
            }
        }
    }
}

// The module run of the worked floating head and its report in the three styles. The compressive
// tube stress is printed with its sign under σt, as the tensile one, and its check compares the
// magnitude: the golden sheet has -29.163 (case 1) and -25.357 MPa (case 2) against [σ]cr =
// 9.2546, both failing; the tensile 14.848 and 45.06 pass against [σ]t of the tube, 130.
TEST(FloatingTemplates, ModuleRunMakesAFilledReport) {
    using filledreportcheck::RowTexts;
    ubendfixture::Installation fx;
    installationfixture::CopySampleTemplates(fx.inst);
    DataPackage data;
    floatfixture::WorkedFloatingHead(data);
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    ASSERT_EQ(FexchanCal(&data, project.c_str()), 0);
    for (int style : {1, 2, 3}) {
        WriteResult(7, style, false, project.c_str());
        ASSERT_TRUE(fx.desktop.messages.empty()) << gbk::ToUtf8(fx.desktop.messages[0].text);
        EXPECT_EQ(fx.Read("dot/print1.ctr"), "../tem/doc1.rtf\n../tem/doc2.rtf\n../tem/doc3.rtf\n../tem/doc4.rtf\n");
        for (int k = 1; k <= 4; ++k) {
            const std::string doc = fx.Read("tem/doc" + std::to_string(k) + ".rtf");
            EXPECT_EQ(doc.find("$$$"), std::string::npos) << k;
            EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "") << style << " " << k;
        }
        if (style != 1) continue;
        const std::string doc = fx.Read("tem/doc1.rtf");
        const std::string compressive = u8"换热管轴向压应力（无压应力时不适用）";
        const std::string check = u8"换热管轴向压应力校核（无压应力时不适用）";
        const std::string tensile = u8"换热管轴向拉应力（无拉应力时不适用）";
        EXPECT_EQ(RowTexts(doc, compressive),
                  compressive + u8" | σt (MPa) |  | -29.163\n" + compressive + u8" | σt (MPa) |  | -25.357\n");
        EXPECT_EQ(RowTexts(doc, check), check + u8" |  | |σt| ≤ [σ]cr/ | 不合格\n" + check + u8" |  | |σt| ≤ [σ]cr/ | 不合格\n");
        EXPECT_EQ(RowTexts(doc, tensile), tensile + u8" | σt (MPa) |  | 14.848\n" + tensile + u8" | σt (MPa) |  | 45.06\n");
    }
}

}  // namespace
