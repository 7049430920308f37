// Reports of cones and bolted covers from the sample templates: the sections a part does not have
// are left out with their rows (the section numbers run on), and numbers are in fixed notation.
#include <gtest/gtest.h>
#include <string>
#include "conefixture.h"
#include "flatcoverfixture.h"
#include "headcal.h"
#include "headfixture.h"
#include "materialtext.h"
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

// The report of the run's sheets in the style: no message, and the check of filled reports finds
// nothing in its first document, which is returned.
template <class Fixture>
std::string CheckedReport(Fixture& fx, int style) {
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    WriteResult(2, style, false, project.c_str());
    EXPECT_TRUE(fx.desktop.messages.empty());
    const std::string doc = fx.inst.Read("tem/doc1.rtf");
    EXPECT_EQ(filledreportcheck::StyleFaultText(doc, style), "");
    return doc;
}

}  // namespace

// A single plain cone (kind 6) on its cylinders, without and with axial forces at both ends
// (Q = 1.5 at the large end, [σ]t 189). The axial-force sections (and their check
// "(1 + KL)SIV ≤ 3Smt") show only with a force; without one the pressure test is section 八 of
// eight, with them 十 of ten. A force of 4e6 N, which the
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
        const bool with = force > 0;
        for (int style : {1, 2, 3}) {
            SCOPED_TRACE(style);
            const std::string doc = CheckedReport(fx, style);
            const bool english = style == 2;
            if (!english) EXPECT_EQ(Shows(doc, "大端受轴向力", style), with);
            if (!english) EXPECT_EQ(Shows(doc, "小端受轴向力", style), with);
            EXPECT_EQ(doc.find("(1 + K") != std::string::npos, with);
            EXPECT_EQ(Result(doc, english ? "Stress check" : u8"应力校核").empty(), !with || style == 3);
            if (style == 1) EXPECT_TRUE(Shows(doc, with ? "十、耐压试验" : "八、耐压试验", style));
            if (style == 2) EXPECT_TRUE(Shows(doc, with ? "10. Pressure test" : "8. Pressure test", style));
            if (with && style != 3) EXPECT_EQ(Result(doc, english ? "Axial force at the large end" : u8"锥壳大端轴向力"),
                                             "4000000 N");
            // δr of the formula, 2400/376.4 = 6.3762, and where the force thickens the junction
            // (six steps of 1 mm here) the thickness it ends with in the force's section
            if (style == 1) {
                EXPECT_EQ(filledreportcheck::RowText(doc, u8"加强段计算厚度"),
                          u8"加强段计算厚度 | δr | δr = QpcDL/(2Smt - pc)/= 1.5 × 1.6 × 1000/(2 × 189 - 1.6) | 6.3762 mm");
                EXPECT_EQ(Result(doc, u8"受轴向力加厚后的计算厚度"), with ? "12.3762" : "");
            }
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
        for (int style : {1, 2, 3}) {
            SCOPED_TRACE(style);
            const std::string doc = CheckedReport(fx, style);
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

// An intermediate cap designed for both sides, of a grade in two thickness bands (GB/T 150.2
// rows: [σ]t 189 up to 16 mm, 170 above). Concave side p = 3, formula (5-26): the first pass at
// 189 gives 2000·(e^(1.5/189) − 1) = 15.936, + 0.3 + 1.5 -> 18, in the band of 170:
// 2000·(e^(1.5/170) − 1) = 17.725, + 1.8 -> 20, still 170. The convex side (q = 0.1) is designed
// after it on a plate below 16 mm, so the material rows show 189; the concave thickness row
// shows the 170 it was computed with.
TEST(ReportSections, TwoSidedCapShowsTheConcaveSidesOwnStress) {
    headfixture::CapInstallation fx;
    headfixture::CopySampleTemplates(fx.inst);
    fx.inst.Write("data/m61.db",
                  headfixture::Table(materialtext::TableKind::Rows,
                                     u8"1 0 Q345R GB/T713 热轧 2 -20 475 3 16 1 510 345 1 1 189 189 189 183\n"
                                     u8"1 0 Q345R GB/T713 热轧 2 -20 475 16 60 1 500 325 1 1 170 170 170 165\n",
                                     "Q345R 2\n", true));
    fx.inst.Write("data/thickness.txt", "-0.1 3 4 5 -0.2 2 3 4 5 6 8 10 12 14 16 18 20 22 25 28 30 "
                                        "36 40 50 60 -0.3 1 -0.4 1 -1\n");
    fx.inst.Write("data/MatA_B_1.txt", "TS1 CH1 x 20 500 2 1\nQ345R CH1 x 20 500 2 1\n");
    DataPackage data;
    headfixture::Cap(data, 0, 2, 3.0f, 0.1f, 0);
    Head& h = *data.Head[0];
    gbk::SetField(h.MaterialName, "Q345R");
    h.MaterialStandard = 1;
    h.AllowableStressT = h.AllowableStress20 = 189;
    ASSERT_EQ(RunHeads(data), 0) << (fx.desktop.messages.empty() ? "" : fx.desktop.messages[0].text);
    const std::string sheet = fx.inst.Read("tem/kq5.m02");
    ASSERT_EQ(SheetValue(sheet, 14), "189");
    ASSERT_EQ(SheetValue(sheet, 89), "170");
    ASSERT_EQ(SheetValue(sheet, 42), "17.73");
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE(style);
        const std::string doc = CheckedReport(fx, style);
        if (style == 3) continue;
        const bool english = style == 2;
        EXPECT_EQ(Result(doc, english ? "Allowable stress at design temperature, concave side" : u8"凹面侧设计温度许用应力"),
                  "170 MPa");
        // the first thickness row is the concave side's
        EXPECT_EQ(filledreportcheck::RowText(doc, english ? "Calculated thickness" : u8"计算厚度"),
                  std::string(english ? "Calculated thickness" : u8"计算厚度") +
                      u8" | δ | δ = Di(e0.5pc/Smt - 1)/= 2000 × (e0.5 × 3/170 - 1) | 17.73 mm");
    }
}

// A hemisphere checked with a bending moment alone (Ri 1000, δn 10, p 2, φ 90°, θ 0: τ = 0):
// σθm = σxm1 = 2·2000²/(2020² − 2000²) = 99.50249, σxm3 = 32·1e10·2020/(π·80400·8080400)
// = 6.464e14/2.040980e12 = 316.7106, so combination 1 is tensile (σx 416.2131) and combination
// 2 compressive (σx = −217.2081, σ2 of it). Only the second has an allowable compressive stress: with σ1 =
// 99.50249, Ro 1010 and δe 8.7, σha' = 392.8087 (the sphere's extra-load case "tensile and
// compressive, internal"). The meridional compression row compares |σx,min| with that one.
TEST(ReportSections, SphereMeridionalCompressionAgainstTheCompressedCombination) {
    headfixture::Installation fx;
    headfixture::CopySampleTemplates(fx.inst);
    DataPackage data;
    headfixture::Hemisphere(data, 0, 2.0f, 10);
    Head& h = *data.Head[0];
    h.HasExtraLoad = 1;
    h.BendingMoment = 1e10f;
    h.SphereSectionAngle = 90;
    h.LoadCombinationFactor = 1;
    ASSERT_EQ(RunHeads(data), 0);
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    WriteResult(2, 1, false, project.c_str());
    const std::string doc = fx.inst.Read("tem/doc2.rtf");
    EXPECT_EQ(filledreportcheck::FaultText(doc), "");
    EXPECT_EQ(filledreportcheck::RowText(doc, u8"经向压缩校核"), u8"经向压缩校核 |  | |σx,min| ≤ σa/|-217.21| ≤ 392.81 | 合格");
}

// A dished head under external pressure (Ri 1800, p −0.3): the strain factor and the allowable
// pressure name and print the thickness they are worked with. The design searches δ: at δn = 10
// (Ro = 1800 + 10 = 1810) δ = 8.10, A = 0.075/(1810/8.10009) = 3.35639e-4 (8.10 as printed:
// 3.35635e-4), σha = 2e5·A/2 = 33.564, [p] = 2·33.564·3.35639e-4/0.075 = 0.30041. The check of
// δn = 10 takes δe = 10 − 1.3 = 8.7: A = 0.075/(1810/8.7) = 3.60497e-4, σha = 36.0497,
// [p] = 2·36.0497·3.60497e-4/0.075 = 0.346556. Each run shows its own rows only, once.
TEST(ReportSections, ExternalHeadStrainFactorNamesTheThicknessItIsWorkedWith) {
    for (float nominal : {0.0f, 10.0f}) {
        SCOPED_TRACE(nominal);
        headfixture::Installation fx;
        headfixture::CopySampleTemplates(fx.inst);
        DataPackage data;
        headfixture::Dished(data, 0, -0.3f, nominal);
        ASSERT_EQ(RunHeads(data), 0);
        const bool design = nominal == 0;
        for (int style : {1, 2, 3}) {
            SCOPED_TRACE(style);
            const std::string doc = CheckedReport(fx, style);
            const std::string strain = style == 2 ? "Strain factor" : u8"外压应变系数";
            const std::string allowed = style == 2 ? "Allowable external pressure" : u8"许用外压";
            // one row each, the concise report's with the label and the value alone
            int strainRows = 0, allowedRows = 0;
            for (const filledreportcheck::Row& row : filledreportcheck::Rows(doc)) {
                strainRows += row.front().text.rfind(strain, 0) == 0;
                allowedRows += row.front().text.rfind(allowed, 0) == 0;
            }
            EXPECT_EQ(strainRows, 1);
            EXPECT_EQ(allowedRows, 1);
            if (style == 3) {
                EXPECT_EQ(filledreportcheck::RowText(doc, strain + " A"),
                          strain + (design ? " A | 0.000335639" : " A | 0.000360497"));
                continue;
            }
            EXPECT_EQ(filledreportcheck::RowText(doc, strain),
                      strain + (design ? u8" | A | A = 0.075/(Ro/δ)/Ro = 1810, δ = 8.10 | 0.000335639"
                                       : u8" | A | A = 0.075/(Ro/δe)/Ro = 1810, δe = 8.7 | 0.000360497"));
            EXPECT_EQ(filledreportcheck::RowText(doc, allowed),
                      allowed + (design ? u8" | [p] | [p] = 2σhaδ/Ro = 2σhaA/0.075/= 2 × 33.564 × 0.000335639/0.075 | 0.3004 MPa"
                                        : u8" | [p] | [p] = 2σhaδe/Ro = 2σhaA/0.075/= 2 × 36.05 × 0.000360497/0.075 | 0.3466 MPa"));
        }
    }
}
