// The sample report templates of the U-tube module: their marks are fields the sheets hold, and a
// run of the module makes a filled report in every style.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <sstream>
#include "filledreportcheck.h"
#include "reportbuilder.h"
#include "ubendfixture.h"
#include "uexchantubesheet.h"

namespace {

namespace fs = std::filesystem;

using installationfixture::CopySampleTemplates;
using installationfixture::Placeholders;

// Every mark of the three templates of a type is a field that its sheets hold for one of the two
// choices of load cases; the formal template shows every per-case field of the plate.
TEST(UTubeTemplates, MarksAreSheetFields) {
    const struct { int type; const char* name; } types[] = {{1, "M05UA.RTF"}, {2, "M05UB.RTF"}, {3, "M05UC.RTF"},
                                                            {4, "M05UD.RTF"}, {5, "M05UE.RTF"}, {8, "M05UF.RTF"}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.name);
        std::set<int> written;
        for (float pt : {1.6f, -0.5f}) {
            ubendfixture::Installation fx;
            DataPackage data;
            TubeSheet& ts = ubendfixture::WorkedExchanger(data);
            data.General[1]->DesignPressure = pt;
            UexchanTubeSheet s;
            s.GetInputData(&data);
            s.ConnectionType = t.type;
            s.GenerateDataSheet();
            for (int f : ubendfixture::SheetFields(fx.Read("tem/kq5.m05"))) written.insert(f);
            (void)ts;
        }
        for (const std::string prefix : {"", "x", "s"}) {
            const std::string templ = testsupport::ReadFile(fs::path(TARN_STAGE_DIR) / "dot" / (prefix + t.name));
            ASSERT_FALSE(templ.empty()) << prefix;
            for (int mark : Placeholders(templ)) EXPECT_TRUE(written.count(mark)) << prefix << " " << mark;
            if (prefix.empty()) {
                for (int f : {121, 123, 135, 201, 212, 301, 354, 451, 459, 461, 469})
                    EXPECT_TRUE(Placeholders(templ).count(f)) << f;
            }
        }
    }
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
            {
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << " " << k << faults;
        }
        }
    }
}

}  // namespace
