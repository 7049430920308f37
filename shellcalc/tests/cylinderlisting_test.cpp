#include <gtest/gtest.h>
#include <string>
#include "cylinderfixture.h"
#include "datapackage.h"
#include "filledreportcheck.h"
#include "generalcylinder.h"
#include "recordingdesktop.h"
#include "reportbuilder.h"
#include "reporttemplate.h"
#include "../../corelib/tests/installationfixture.h"
#include "testsupport.h"

namespace {

std::string Golden(const char* name) { return testsupport::ReadFile(std::string(SHELLCALC_GOLDEN_DIR) + "/" + name); }

// The check case of the golden files: formula (5-2), C1 given, a material the tables do not hold.
cylfixture::Records CheckCase() {
    cylfixture::Records r = cylfixture::CheckRecords("SHELL2");
    gbk::SetField(r.cylinder.MaterialName, "Q999R");
    return r;
}

}  // namespace

// One run with a design and a check. The numbers of the golden files:
// design (Q345R tables, 210 MPa to 16 mm): d = 500 (e^(2.2/210) - 1) = 5.26563 (field 21: 5.27),
// 5.26563 + 0.3 + 2 rounds to 8, de = 5.7, weight (1016^2 - 1000^2) x 3.1415926 / 4 x 2000 x
// 7850e-9 = 397.741 (float arithmetic gives 397.741, field 26: 397.74), pT = 1.25 x 2 x 212/210
// = 2.52381, sigmaT = 2.52381 / ln(1.0114) = 222.646 <= 0.9 x 345 = 310.5.
// check (typed 210 MPa, not in the tables: "#", user-defined, category 0 so dmin 3 and rounding
// up to whole mm): d = 1.6 x 1200 / 418.4 = 4.58891, de = 12 - 0.3 - 1.5 = 10.2, weight
// (1224^2 - 1200^2) x 3.1415926 / 4 x 1000 x 7850e-9 = 358.677 (358.676 in float), sigmaT =
// (2 + 2400 / 10.2) / 2 = 118.647 <= 0.8 x 345 = 276; reference: 4.58891 + 1.8 = 6.39 -> 7.
TEST(CylinderListing, GoldenListingAndDataSheets) {
    cylfixture::Installation in;
    DataPackage table;
    cylfixture::Records design;
    cylfixture::Records check = CheckCase();
    *table.Cylinder[0] = design.cylinder;
    *table.General[0] = design.general;
    *table.Cylinder[1] = check.cylinder;
    *table.General[1] = check.general;
    platform::RecordingDesktop desktop;
    ASSERT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0);
    EXPECT_EQ(gbk::ToUtf8(in.Listing()), gbk::ToUtf8(Golden("m01")));
    EXPECT_EQ(gbk::ToUtf8(in.Sheet()), gbk::ToUtf8(Golden("kq5.m01")));
    EXPECT_EQ(in.SheetEnglish(), Golden("kq5.x01"));
    EXPECT_EQ(in.Listing(), Golden("m01")) << "byte for byte";
    EXPECT_EQ(in.Sheet(), Golden("kq5.m01")) << "byte for byte";
}

TEST(CylinderListing, NumbersDoNotFollowTheLocale) {
    cylfixture::Installation in;
    testsupport::DecimalCommaLocale comma;
    DataPackage table;
    cylfixture::Records design;
    *table.Cylinder[0] = design.cylinder;
    *table.General[0] = design.general;
    ASSERT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0);
    EXPECT_NE(in.Listing().find("  计算厚度 = 5.26563 mm\n"), std::string::npos);
    EXPECT_NE(in.Sheet().find("\n21 5.27\n"), std::string::npos);
}

// The extra-load part of the writers, on an object whose stresses are set by hand.
TEST(CylinderListing, ExtraLoadSectionAndSheet) {
    cylfixture::Installation in;
    GeneralCylinder c;
    gbk::SetField(c.Name, "L1");
    gbk::SetField(c.Material.Name, "Q345R");
    c.Material.Kind = 1;
    c.Material.AllowableStress = 200;
    c.Material.YieldStrength20 = 345;
    c.DesignPressure = 1;
    c.CalculationMode = 0;
    c.TestKind = 3;
    c.HasExtraLoad = true;
    GeneralCylinderExtraLoad& x = c.ExtraLoad;
    x.AxialForce = -2e6f;
    x.LoadFactor = 1.2f;
    x.SigmaThetam = 50;
    x.Sigmax[0] = x.Sigmax[1] = -12.5f;  // no bending moment: one combination
    x.Sigma1[0] = 50;
    x.Sigma2[0] = -12.5f;
    x.SigmaT[0] = 57.2822f;
    x.CheckPassed[2] = 0;
    x.AllowedAxialCompressive = 10.25f;
    ASSERT_EQ(c.ShowResultOnScreenA(), 0);
    ASSERT_EQ(c.GenerateDataSheetA(), 0);
    const std::string listing = gbk::ToUtf8(in.Listing());
    EXPECT_NE(listing.find(u8"$  校核结论 :  合 格 \n\n@【承受组合载荷的圆筒应力评定】\n"
                           u8"  附加轴向力 = -2e+06 N\n"
                           u8"  附加弯矩 = 0 N.mm\n"
                           u8"  主 应 力 = 57.2822 MPa\n"
                           u8"  许 用 值 = 240 MPa\n"  // 1.2 x 200
                           u8"$  校核结论 :  合 格 \n"
                           u8"  轴向薄膜应力 = -12.5 MPa\n"
                           u8"  许用轴向压缩应力 = 10.25 MPa\n"
                           u8"$  校核结论 :  不合格 \n\n@【耐压试验应力计算及校核】\n  试验类型 : 气液组合试验\n"),
              std::string::npos)
        << listing;
    const std::string sheet = gbk::ToUtf8(in.Sheet());
    const std::string extra = sheet.substr(sheet.find("0 M01IDLOAD"));
    EXPECT_EQ(extra, u8"0 M01IDLOADCYL2.RTF\n\n1 承受组合载荷的圆筒应力评定 \n999 L1\n2 -2000000\n3 0\n4 0\n5 1.2\n"
                     u8"11 50.00\n12 -12.50\n14 50.00\n16 -12.50\n18 57.28\n20 240\n21 合格\n"
                     u8"22 -12.50\n23 10.25\n24 不合格\n");
    const std::string english = in.SheetEnglish();
    EXPECT_EQ(english.substr(english.find("35 ")),
              "35 Fail\n\n1 Stress Evaluation for Cylinder Subjected to ExtraLoadings \n999 L1\n21 Pass\n24 Fail\n");
}

// The run of the golden files through the report from the sample templates in the three styles:
// each cylinder's document names it under the title, and no row shows a unit or sign without its
// value.
TEST(CylinderListing, ReportFromTheSampleTemplates) {
    cylfixture::Installation in;
    installationfixture::CopySampleTemplates(in.inst);
    DataPackage table;
    cylfixture::Records design;
    cylfixture::Records check = CheckCase();
    *table.Cylinder[0] = design.cylinder;
    *table.General[0] = design.general;
    *table.Cylinder[1] = check.cylinder;
    *table.General[1] = check.general;
    platform::RecordingDesktop desktop;
    ASSERT_EQ(CylinderCal(table.Cylinder, table.General, ""), 0);
    const std::string project = in.inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2, 3}) {
        WriteResult(1, style, false, project.c_str());
        ASSERT_TRUE(desktop.messages.empty()) << style;
        ASSERT_EQ(in.inst.Read("dot/print1.ctr"), "../tem/doc1.rtf\n../tem/doc2.rtf\n") << style;
        for (int k = 1; k <= 2; ++k) {
            const std::string doc = in.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << " " << k << faults;
            EXPECT_NE(doc.find("{\\b\\fs24 SHELL" + std::to_string(k) + "}"), std::string::npos) << style << " " << k;
        }
        // The test pressure row says how pT came about: SHELL1 works it out, 1.25 x 2 x 212/210 =
        // 2.52381; SHELL2 keeps the 2 MPa the user gave.
        const std::string computed = in.inst.Read("tem/doc1.rtf"), given = in.inst.Read("tem/doc2.rtf");
        if (style == 1) {
            EXPECT_EQ(filledreportcheck::RowText(computed, u8"试验压力"),
                      u8"试验压力 | pT | pT = η·p·Sm/Smt = 1.25 × 2 × 212/210 | 2.5238 MPa");
            EXPECT_EQ(filledreportcheck::RowText(given, u8"试验压力"), u8"试验压力 | pT | pT = 2（给定） | 2 MPa");
        } else if (style == 2) {
            EXPECT_EQ(filledreportcheck::RowText(given, "Test pressure"), "Test pressure | pT | pT = 2 (given) | 2 MPa");
        } else {
            EXPECT_EQ(filledreportcheck::RowText(given, u8"试验压力 pT"), u8"试验压力 pT | 2 MPa");
        }
    }
}
