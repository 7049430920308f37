// The reports of a flange run in the three styles, from the sample templates.
#include <filesystem>
#include "filledreportcheck.h"
#include "flangefixture.h"
#include "reportbuilder.h"

using namespace flangefixture;

using installationfixture::CopySampleTemplates;
using filledreportcheck::RowTexts;

// A check (Form 4), a loose flange (Form 2 without hub) and an optional-type flange as loose with
// the rigidity check waived: every style gives one filled document per flange, no mark left and
// no row that shows a unit or a sign without its value.
TEST(FlangeReport, ThreeStylesFillEveryTemplate) {
    Installation fx;
    CopySampleTemplates(fx.inst);
    fx.inst.Write("data/organisation.txt", "测试设计院\nTest Design Institute\n");
    DataPackage d;
    WorkedVessel(d, 50);
    WorkedFlange(d, 1, 0, "F2");
    Flange& loose = *d.Flange[1];
    loose.Form = 2;
    loose.NeckHeight = 0;
    loose.ShearHeight = 20;
    WorkedFlange(d, 2, 0, "F3");
    d.Flange[2]->Form = 3;
    d.Flange[2]->OptionalFlangeMethod = 2;
    d.Flange[2]->WeldHeight = 10;
    d.Flange[2]->ShearHeight = 20;
    d.Flange[2]->SkipStiffnessCheck = 1;  // its rigidity rows say that they do not apply
    d.General[0]->DesignPressure = 1.0f;
    d.General[0]->DesignTemperature = 100;
    EXPECT_EQ(FlangeCal(d.Flange, d.Cylinder, d.General, ""), 0);
    const std::string sheet = fx.Sheet();
    EXPECT_TRUE(Has(sheet, "0 M04113a.rtf\n"));
    EXPECT_TRUE(Has(sheet, "0 M04112b.rtf\n"));
    EXPECT_TRUE(Has(sheet, "0 M04115b.rtf\n"));
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2, 3}) {
        WriteResult(4, style, false, project.c_str());
        ASSERT_TRUE(fx.desktop.messages.empty()) << style << " " << gbk::ToUtf8(fx.desktop.messages[0].text);
        ASSERT_EQ(fx.inst.Read("dot/print1.ctr"), "../tem/doc1.rtf\n../tem/doc2.rtf\n../tem/doc3.rtf\n") << style;
        for (int k = 1; k <= 3; ++k) {
            const std::string doc = fx.inst.Read("tem/doc" + std::to_string(k) + ".rtf");
            EXPECT_EQ(doc.find("$$$"), std::string::npos) << style << " " << k;
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << " " << k << faults;
            EXPECT_FALSE(doc.empty());
            // the document names its flange under the title
            const std::string name = "F" + std::to_string(k);
            EXPECT_NE(doc.find("{\\b\\fs24 " + name + "}"), std::string::npos) << style << " " << k;
        }
    }
}


// The gasket loads of a channel flange with a pass-partition contact area S include y·S/2 and
// m·pc·S; the report prints that working with S named, the flange without one πDGby alone.
// Worked gasket: N = (1055 - 1015)/2 = 20, b0 = N/2 = 10 > 6.4, so b = 2.53·√10 = 8.00056 and
// DG = 1055 - 2b = 1038.9989 (printed 1039.0 and 8.00); y 11, m 2, pc 1.6, S 12000:
//   Wa = π·1038.9989·8.00056·11 = 287262.0 (π × 1039.0 × 8.00 × 11.0 = 287242.1, within b's
//        printed 0.005), with S: + 11·12000/2 = 66000 gives 353262.0;
//   Fp = 2π·8.00056·1038.9989·2·1.6 = 167134.2, with S: + 2·1.6·12000 = 38400 gives 205534.2.
TEST(FlangeReport, GasketLoadsPrintThePartitionTermsTheyInclude) {
    Installation fx;
    CopySampleTemplates(fx.inst);
    DataPackage d;
    WorkedVessel(d, 50);
    WorkedFlange(d, 1, 50, "F2");
    Flange& channel = *d.Flange[1];
    channel.Property = 2;
    channel.PassPartitionPresent = 1;
    channel.PartitionContactArea = 12000;
    channel.PartitionThickness = 10;
    WorkedFlange(d, 2, 50, "F3");
    d.Flange[2]->Property = 2;  // a channel flange without a partition: S = 0, no term
    EXPECT_EQ(FlangeCal(d.Flange, d.Cylinder, d.General, ""), 0);
    const std::string plainWa = u8" | Wa | Wa = πDGby/= π × 1039.0 × 8.00 × 11.0 | 287262.0 N\n";
    const std::string plainFp = u8" | Fp | Fp = 2πDGbmpc/= 2π × 1039.0 × 8.00 × 2.00 × 1.600 | 167134.2 N\n";
    const std::string project = fx.inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2}) {
        SCOPED_TRACE(style);
        WriteResult(4, style, false, project.c_str());
        const std::string wa = style == 1 ? u8"预紧状态垫片压紧力" : "Gasket seating load";
        const std::string fp = style == 1 ? u8"操作状态垫片压紧力" : "Gasket load in operation";
        const std::string area = style == 1 ? u8"分程隔板处垫片接触面积" : "Gasket contact area at the pass partition";
        const std::string f1 = fx.inst.Read("tem/doc1.rtf"), f2 = fx.inst.Read("tem/doc2.rtf"),
                          f3 = fx.inst.Read("tem/doc3.rtf");
        EXPECT_EQ(RowTexts(f1, wa), wa + plainWa);
        EXPECT_EQ(RowTexts(f1, fp), fp + plainFp);
        EXPECT_EQ(RowTexts(f1, area), "");
        EXPECT_EQ(RowTexts(f2, wa), wa + u8" | Wa | Wa = πDGby + yS/2/= π × 1039.0 × 8.00 × 11.0 + 11.0 × 12000.0/2 | "
                                         u8"353262.0 N\n");
        EXPECT_EQ(RowTexts(f2, fp), fp + u8" | Fp | Fp = 2πDGbmpc + mpcS/= 2π × 1039.0 × 8.00 × 2.00 × 1.600 + 2.00 × "
                                         u8"1.600 × 12000.0 | 205534.2 N\n");
        EXPECT_EQ(RowTexts(f2, area), area + " | S |  | 12000.0 mm2\n");
        EXPECT_EQ(RowTexts(f3, wa), wa + plainWa);
        EXPECT_EQ(RowTexts(f3, fp), fp + plainFp);
        EXPECT_EQ(RowTexts(f3, area), area + " | S |  | 0.0 mm2\n");
        for (const std::string& doc : {f1, f2, f3}) EXPECT_EQ(filledreportcheck::FaultText(doc), "");
    }
    // the concise report: the results alone, one row each
    WriteResult(4, 3, false, project.c_str());
    EXPECT_EQ(RowTexts(fx.inst.Read("tem/doc2.rtf"), u8"预紧状态垫片压紧力 Wa"), u8"预紧状态垫片压紧力 Wa | 353262.0 N\n");
    EXPECT_EQ(RowTexts(fx.inst.Read("tem/doc1.rtf"), u8"操作状态垫片压紧力 Fp"), u8"操作状态垫片压紧力 Fp | 167134.2 N\n");
}

// Reverse flanges carry FT = FD - F and the integral one h0 = √(Do·δ0); the stress check with a
// given design moment prints the working of its form. The reverse flanges of ShapeForm at 60 mm:
// Di 1002, Do 1026, gasket 820/870: b0 = 12.5 > 6.4, b = 2.53·√12.5 = 8.944901, DG = 870 - 2b =
// 852.110198; FD = π/4·1002²·pc = 1261668.66 (pc the float 1.6 widened), F = π/4·852.110198²·pc
// = 912433.9, FT = FD - F = 349234.8; h0 = √(1026·12) = 110.96. The worked flange (Form 4):
// F = 1356563.2, FD = π/4·1000²·pc = 1256637.1, FT = F - FD = 99926.1, h0 = √(1000·12) = 109.54.
TEST(FlangeReport, EndForceAndHubLengthOfTheirForm) {
    const std::string ft = u8"压力引起的总轴向力与内径面积上的轴向力之差", h0 = u8"参数";
    const std::string reverseFT = ft + u8" | FT | FT = FD - F/= 1261668.7 - 912433.9 | 349234.8 N\n";
    const std::string reverseH0 = h0 + u8" | h0 | h0 = √(Doδ0)/= √(1026.0 × 12.0) | 110.96 mm\n";
    const std::string plainFT = ft + u8" | FT | FT = F - FD/= 1356563.2 - 1256637.1 | 99926.1 N\n";
    const std::string plainH0 = h0 + u8" | h0 | h0 = √(Diδ0)/= √(1000.0 × 12.0) | 109.54 mm\n";
    const struct {
        int form;
        double moment;
        const char* templ;
        std::string ft, h0;
    } cases[] = {
        {7, 0, "M04317b", reverseFT, ""},         {6, 0, "M04316a", reverseFT, reverseH0},
        {6, 4e7, "M041M1", reverseFT, reverseH0}, {4, 4e7, "M041M1", plainFT, plainH0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ + std::string(" form ") + std::to_string(c.form));
        Installation fx;
        CopySampleTemplates(fx.inst);
        DataPackage d;
        WorkedVessel(d, 60);
        ShapeForm(*d.Flange[0], c.form, c.form != 7);
        const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", c.moment);
        ASSERT_TRUE(r >= 1 && r <= 3) << r;
        ASSERT_EQ(fx.Sheet().rfind(std::string("0 ") + c.templ + ".rtf\n", 0), 0u);
        WriteResult(4, 1, false, fx.inst.Path("tem/kq5.vdz").string().c_str());
        const std::string doc = fx.inst.Read("tem/doc1.rtf");
        EXPECT_EQ(RowTexts(doc, ft), c.ft);
        EXPECT_EQ(RowTexts(doc, h0), c.h0);
        EXPECT_EQ(filledreportcheck::FaultText(doc), "");
    }
}
