// Reports of cones and bolted covers from the sample templates: the sections a part does not have
// are left out with their rows (the section numbers run on), and numbers are in fixed notation.
#include <gtest/gtest.h>
#include <string>
#include "conefixture.h"
#include "flatcoverfixture.h"
#include "headcal.h"
#include "numtext.h"
#include "reportbuilder.h"
#include "reporttemplate.h"

namespace {

int RunHeads(DataPackage& data) { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, ""); }

bool Shows(const std::string& doc, const std::string& text, int style) {
    return doc.find(report::RtfEscape(text, style != 2)) != std::string::npos;
}

// The value of field n in the Chinese data sheet ("" when the sheet has no such line).
std::string SheetValue(const std::string& sheet, int n) {
    const std::string key = "\n" + std::to_string(n) + " ";
    const std::size_t at = ("\n" + sheet).find(key);
    if (at == std::string::npos) return "";
    const std::size_t from = at + key.size() - 1;
    return sheet.substr(from, sheet.find('\n', from) - from);
}

// The result cell of the first row whose label begins with the text.
std::string Result(const std::string& doc, const std::string& label) {
    for (const filledreportcheck::Row& row : filledreportcheck::Rows(doc))
        if (row.size() == 4 && row.front().text.rfind(label, 0) == 0) return filledreportcheck::Trim(row[3].text);
    return "";
}

}  // namespace

// A single plain cone (kind 6) on its cylinders, without and with axial forces at both ends. The
// axial-force sections (and their check "(1 + KL)SIV ≤ 3Smt") show only with a force; without
// one the pressure test is section 八 of eight, with them 十 of ten. A force of 4e6 N, which the
// sheet writes as 4e+06, is reported as 4000000.
TEST(ReportSections, ConeAxialForceSectionsOnlyWithAnAxialForce) {
    for (float force : {0.0f, 4e6f}) {
        SCOPED_TRACE(force);
        conefixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage data;
        Head& h = conefixture::ConeOnCylinder(data, 0, 6, 1.6f, 30, 1000, 500, {10}, "锥壳A");
        h.LargeEndAxialForce = force;
        h.SmallEndAxialForce = force;
        ASSERT_EQ(RunHeads(data), 0);
        const std::string sheet = fx.inst.Read("tem/kq5.m02");
        ASSERT_EQ(sheet.rfind("0 KtDaConicalShellOfInP.rtf\n", 0), 0u);
        ASSERT_EQ(SheetValue(sheet, 401).empty(), force == 0);  // the writer's condition holds
        ASSERT_EQ(SheetValue(sheet, 406).empty(), force == 0);
        if (force > 0) ASSERT_EQ(SheetValue(sheet, 178), "4e+06");
        // the reinforced zone's δr is the pressure formula's: Q·pc·DL/(2Smt - pc) = 1.5 × 1.6 ×
        // 1000/(2 × 189 - 1.6) = 2400/376.4 = 6.3762, as its row works it out; the force raises
        // it in 1 mm steps to 12.3762, shown in the axial-force section
        EXPECT_EQ(SheetValue(sheet, 240), "6.3762");
        EXPECT_EQ(SheetValue(sheet, 411), force > 0 ? "12.3762" : "");
        const bool with = force > 0;
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        for (int style : {1, 2, 3}) {
            SCOPED_TRACE(style);
            WriteResult(2, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty());
            const std::string doc = fx.inst.Read("tem/doc1.rtf");
            EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "");
            const bool english = style == 2;
            if (!english) EXPECT_EQ(Shows(doc, "大端受轴向力", style), with);
            if (!english) EXPECT_EQ(Shows(doc, "小端受轴向力", style), with);
            EXPECT_EQ(doc.find("(1 + K") != std::string::npos, with);
            EXPECT_EQ(Result(doc, english ? "Stress check" : u8"应力校核").empty(), !with || style == 3);
            if (style == 1) EXPECT_TRUE(Shows(doc, with ? "十、耐压试验" : "八、耐压试验", style));
            if (style == 2) EXPECT_TRUE(Shows(doc, with ? "10. Pressure test" : "8. Pressure test", style));
            if (with && style != 3) EXPECT_EQ(Result(doc, english ? "Axial force at the large end" : u8"锥壳大端轴向力"),
                                             "4000000 N");
        }
    }
}

// A bolted cover (type 1) with 80 bolts, so that W = (Am + Ab)[σ]b/2 passes 10^6 N and the
// sheet writes it in exponent form: the report shows it in fixed notation with the same value.
// A plain cover has no deflection section (its check "y ≤ [y]"); a channel cover with a pass
// partition shows it, filled.
TEST(ReportSections, BoltedCoverDeflectionOnlyForAChannelCoverAndFixedNumbers) {
    for (bool channel : {false, true}) {
        SCOPED_TRACE(channel);
        flatcoverfixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage data;
        Head& h = flatcoverfixture::BoltedCover(data, 0, 1, 0);
        data.Flange[0]->BoltCount = 80;
        if (channel) {
            h.Property = HeadProperty::ExchangerChannel;
            h.ElasticModulusT = 2e5f;
            data.Flange[0]->PassPartitionPresent = 1;
            data.Flange[0]->PartitionGrooveDepth = 4;
            data.Flange[0]->PartitionThickness = 10;
            data.Flange[0]->PartitionContactArea = 6000;
        }
        ASSERT_EQ(RunHeads(data), 0) << (fx.desktop.messages.empty() ? "" : fx.desktop.messages[0].text);
        const std::string sheet = fx.inst.Read("tem/kq5.m02");
        ASSERT_EQ(SheetValue(sheet, 88).empty(), !channel) << gbk::ToUtf8(fx.inst.Read("tem/m02"));
        const std::string w = SheetValue(sheet, 95);
        ASSERT_NE(w.find("e+06"), std::string::npos) << w;
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        for (int style : {1, 2, 3}) {
            SCOPED_TRACE(style);
            WriteResult(2, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty());
            const std::string doc = fx.inst.Read("tem/doc1.rtf");
            EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "");
            const bool english = style == 2;
            EXPECT_EQ(Shows(doc, english ? "Deflection of a channel cover" : "管箱平盖挠度", style), channel);
            EXPECT_EQ(doc.find("[y]") != std::string::npos, channel);
            if (style == 3) continue;
            const std::string shown = Result(doc, english ? "Bolt design load, pre-tightening" : u8"预紧状态螺栓设计载荷");
            ASSERT_EQ(shown.find('e'), std::string::npos) << shown;
            EXPECT_EQ(numtext::ParseLeading(shown), numtext::ParseLeading(w)) << shown;
        }
    }
}
