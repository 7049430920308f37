// A vessel from a project file: one cylinder closed by an ellipsoidal and a dished head, run by
// the program's Run commands through the linked cylinder and head libraries.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "gbktext.h"
#include "programrun.h"
#include "projectfile.h"

namespace {

// Typed material values of a grade that the sample tables do not hold: [σ]t = 150, [σ] = 170,
// ReL = 300, ReLt = 250, C1 = 0.3 entered, C2 = 1; thicknesses round up to whole millimetres.
template <class R>
void Material(R& r) {
    r.TestKind = 1;
    r.CorrosionAllowance = 1;
    r.NegativeToleranceGiven = 1;
    r.NegativeTolerance = 0.3f;
    r.MaterialType = 1;
    gbk::SetField(r.MaterialName, "TS1");
    r.AllowableStressT = 150;
    r.AllowableStress20 = 170;
    r.YieldStrength20 = 300;
    r.YieldStrengthT = 250;
}

// Head record `slot` of the given kind, closing the cylinder "筒体" in slot 0.
Head& HeadOnTheCylinder(DataPackage& d, int slot, const char* name, int32_t kind) {
    Head& h = *d.Head[slot];
    gbk::SetField(h.Name, name);
    gbk::SetField(h.CylinderName, "筒体");
    h.CylinderIndex = 0;
    h.Kind = kind;
    return h;
}

std::string Vessel(const std::filesystem::path& path) {
    DataPackage d;
    General& g = *d.General[0];
    g.DesignPressure = 1.0f;
    g.DesignTemperature = 100;
    g.InnerDiameter = 2000;
    Cylinder& c = *d.Cylinder[0];
    gbk::SetField(c.Name, "筒体");
    c.Length = 3000;
    Material(c);
    Head& e = HeadOnTheCylinder(d, 0, "上封头", 2);
    e.EllipsoidInnerDepth = 500;
    e.NominalThickness = 9;
    Material(e);
    Head& h = HeadOnTheCylinder(d, 1, "下封头", 3);
    h.SphereInnerRadius = 1800;
    h.KnuckleRadius = 200;
    h.NominalThickness = 0;
    Material(h);
    EXPECT_TRUE(WriteProjectFile(d, path).Ok);
    return path.string();
}

}  // namespace

TEST(VesselRun, CylinderAndTwoHeadsFromAProjectFile) {
    ProgramRun run;
    auto& [inst, desktop, ui, forms, logic] = run;
    inst.Write("data/organisation.txt", gbk::FromUtf8(u8"测试设计院\nTest Design Institute\n"));
    run.Open(Vessel(inst.Path("vessel.vdz")));
    ASSERT_EQ(gbk::GetField(logic.Records().Head[1]->Name), "下封头");

    logic.Run(1);
    logic.Run(2);
    ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
    EXPECT_EQ(inst.Read("tem/display"), "计算结果\n../tem/m02");
    EXPECT_EQ(desktop.starts.size(), 2u);  // the viewer after each run

    // Cylinder: δ = 6.6890 by either formula (pc·Di/(2[σ]t − pc) = 2000/299 = 6.68896,
    // Di/2·(e^(pc/[σ]t) − 1) = 6.68894), written back by the cylinder run.
    EXPECT_NEAR(logic.Records().Cylinder[0]->CalculatedThickness, 6.688963f, 1e-3);
    // Ellipsoidal check, δn = 9: δσ = 0.42·1·2000/150 = 5.6 written back (δb = 7.135862 governs
    // the check: δe = 7.7 passes). Dished design: δσ = 5.6, δb = 7.252994, δn = ceil(8.552994) = 9.
    EXPECT_NEAR(logic.Records().Head[0]->CalculatedThickness, 5.6f, 1e-5);
    EXPECT_NEAR(logic.Records().Head[1]->CalculatedThickness, 5.6f, 1e-5);
    const std::string listing = gbk::ToUtf8(inst.Read("tem/m02"));
    const std::size_t first = listing.find(u8"***************内压椭圆封头校核(上封头)***************\n");
    const std::size_t second = listing.find(u8"***************内压碟形封头设计(下封头)***************\n");
    ASSERT_NE(first, std::string::npos) << listing;
    ASSERT_NE(second, std::string::npos) << listing;
    EXPECT_LT(first, second);
    EXPECT_NE(listing.find(u8"  防止发生屈曲所需计算厚度 = 7.25299 mm\n  计算厚度 = 7.25299 mm\n  有效厚度 = 7.7 mm\n"
                           u8"  名义厚度 = 9 mm\n"),
              std::string::npos);
    const std::string sheets = inst.Read("tem/kq5.m02");
    EXPECT_EQ(sheets.rfind("0 M02IDELL.RTF\n", 0), 0u);
    EXPECT_NE(sheets.find("\n0 M02IDDIS.RTF\n"), std::string::npos);
    const std::string english = inst.Read("tem/kq5.x02");
    EXPECT_EQ(english.rfind("2\n1 Check Ellipsoidal Head Subjected to Internal Pressure \n", 0), 0u);
    EXPECT_NE(english.find("\n2\n1 Design Dished Head Subjected to Internal Pressure \n"), std::string::npos);

    // The results are part of the project: saved and read back.
    ASSERT_TRUE(logic.FileSave());
    DataPackage again;
    ASSERT_TRUE(ReadProjectFile(again, inst.Path("vessel.vdz")).Ok);
    EXPECT_NEAR(again.Head[1]->CalculatedThickness, 5.6f, 1e-5);
}
