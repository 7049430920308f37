// The reports of a flange run in the three styles, from the sample templates.
#include <filesystem>
#include "filledreportcheck.h"
#include "flangefixture.h"
#include "reportbuilder.h"

using namespace flangefixture;

using installationfixture::CopySampleTemplates;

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
