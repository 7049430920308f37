// The flange run over the record table: slots, cylinder references, faults and the result files.
#include "flangefixture.h"
#include "runresults.h"

using namespace flangefixture;

namespace {

int RunFlanges(DataPackage& d) { return FlangeCal(d.Flange, d.Cylinder, d.General, "project.vdz"); }

int SheetCount(const std::string& sheet) {
    int n = 0;
    for (std::size_t p = 0; (p = sheet.find("0 M04", p)) != std::string::npos; ++p)
        if (p == 0 || sheet[p - 1] == '\n') ++n;
    return n;
}

}  // namespace

TEST(FlangeCal, NoFlangeDeletesTheResultFiles) {
    Installation fx;
    for (const char* f : {"tem/m04", "tem/kq5.m04", "tem/kq5.x04"}) fx.inst.Write(f, "old");
    DataPackage d;
    WorkedVessel(d);
    gbk::SetField(d.Flange[0]->Name, "$$$");
    EXPECT_EQ(RunFlanges(d), 0);
    for (const char* f : {"tem/m04", "tem/kq5.m04", "tem/kq5.x04"})
        EXPECT_FALSE(std::filesystem::exists(fx.inst.Path(f))) << f;
}

// Ten flanges and no free slot: all ten are calculated, one sheet each.
TEST(FlangeCal, TenFlanges) {
    Installation fx;
    DataPackage d;
    CylinderSlot(d, 0, 1.6f);
    for (int j = 0; j < FlangeCapacity; ++j) WorkedFlange(d, j, 54, ("F" + std::to_string(j)).c_str());
    EXPECT_EQ(RunFlanges(d), 0);
    EXPECT_EQ(SheetCount(fx.Sheet()), 10);
    EXPECT_EQ(SheetCount(fx.SheetEnglish()), 0);  // the English file names no template
    for (int j = 0; j < FlangeCapacity; ++j) EXPECT_GT(+d.Flange[j]->GasketLoadDiameter, 1038.0f) << j;
}

// A cylinder reference that names no used cylinder skips its flange; the others run. The index
// counts only beside the name chosen with it: no name, or a name that the cylinder at the index no
// longer bears, is no cylinder (H and I would otherwise run on cylinder 0). A flange with input
// faults lists them in order and the next flange runs too.
TEST(FlangeCal, BadReferencesAndFaultsSkipOnlyTheirFlange) {
    Installation fx;
    DataPackage d;
    CylinderSlot(d, 0, 1.6f);
    CylinderSlot(d, 1, 1.6f, "C2");
    gbk::SetField(d.Cylinder[1]->Name, "$$$");  // a free slot
    WorkedFlange(d, 0, 54, "A");
    WorkedFlange(d, 1, 54, "B");
    d.Flange[1]->CylinderIndex = -1;  // its cylinder deleted in the cylinder form
    WorkedFlange(d, 2, 54, "C");
    d.Flange[2]->CylinderIndex = 10;
    WorkedFlange(d, 3, 54, "D");
    d.Flange[3]->CylinderIndex = 1;
    gbk::SetField(d.Flange[3]->CylinderName, "");  // none chosen
    WorkedFlange(d, 4, 54, "E");
    d.Flange[4]->BoltCount = 0;
    d.Flange[4]->AxialForce = -5;
    WorkedFlange(d, 5, 54, "G");
    WorkedFlange(d, 6, 54, "H");
    gbk::SetField(d.Flange[6]->CylinderName, "");  // index 0 with no name
    WorkedFlange(d, 7, 54, "I");
    gbk::SetField(d.Flange[7]->CylinderName, "C9");  // cylinder 0 is C1
    EXPECT_EQ(RunFlanges(d), 0);
    const std::string listing = fx.Listing();
    // the line names the cylinder that was chosen, so that the engineer can choose it again
    // each under the flange's own heading, as its input-check lines; never a slot index
    EXPECT_TRUE(Has(listing, "***********法兰计算(B)***********\n与法兰相连圆筒“C1”无对应圆筒，不合理，请重新选择圆筒\n"))
        << gbk::ToUtf8(listing);
    EXPECT_TRUE(Has(listing, "***********法兰计算(C)***********\n与法兰相连圆筒“C1”无对应圆筒，不合理，请重新选择圆筒\n"));
    EXPECT_TRUE(Has(listing, "***********法兰计算(D)***********\n未选择与法兰相连圆筒，不合理\n"));
    EXPECT_TRUE(Has(listing, "***********法兰计算(H)***********\n未选择与法兰相连圆筒，不合理\n"));
    EXPECT_TRUE(Has(listing, "***********法兰计算(I)***********\n与法兰相连圆筒“C9”无对应圆筒，不合理，请重新选择圆筒\n"));
    EXPECT_FALSE(Has(listing, "序号"));
    EXPECT_FALSE(Has(listing, "按整体法兰校核(H)"));
    EXPECT_FALSE(Has(listing, "按整体法兰校核(I)"));
    EXPECT_TRUE(Has(listing, "***********法兰计算(E)***********\n外载荷拉伸时计入，压缩时不计\n法兰的螺栓个数不合理\n***********按整体法兰校核(G)"))
        << gbk::ToUtf8(listing);
    EXPECT_EQ(SheetCount(fx.Sheet()), 2);  // A and G
    EXPECT_GT(+d.Flange[5]->GasketLoadDiameter, 0.0f);
    const int skipped[] = {1, 2, 3, 4, 6, 7};
    for (int j : skipped) EXPECT_EQ(+d.Flange[j]->GasketLoadDiameter, 0.0f) << j;
    // the calculated flanges hold results of their input, the skipped ones none
    for (int j : {0, 5}) EXPECT_EQ(FlangeResultsOf(d, *d.Flange[j]), StoredResults::Current) << j;
    for (int j : skipped) EXPECT_EQ(FlangeResultsOf(d, *d.Flange[j]), StoredResults::NotCalculated) << j;
}

// The check of the worked flange (fails in stiffness, 54 mm found) and its design, as golden
// files; the design writes 54 mm, so the next run checks it and passes.
TEST(FlangeCal, CheckAndDesignGolden) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d, 50);
    WorkedFlange(d, 1, 0, "F2");
    EXPECT_EQ(RunFlanges(d), 0);
    CompareGolden(fx.inst, "checkdesign");
    EXPECT_EQ(+d.Flange[1]->EffectiveThickness, 54.0f);
    EXPECT_EQ(RunFlanges(d), 0);
    EXPECT_TRUE(Has(fx.Listing(), "***********按整体法兰校核(F1)***********\n")) ;
    EXPECT_FALSE(Has(fx.Listing(), "按整体法兰设计"));
}

// Stiffness waived: the check passes at 50 mm (σH 175.48 ≤ 240), no 210, 320, 321, the waiver in
// 211; a gasket of the English table gets its English line.
TEST(FlangeCal, WaivedStiffnessGolden) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d, 50);
    d.Flange[0]->SkipStiffnessCheck = 1;
    gbk::SetField(d.Flange[0]->GasketMaterial, "植物纤维");
    EXPECT_EQ(RunFlanges(d), 0);
    CompareGolden(fx.inst, "waived");
    const std::string sheet = fx.Sheet();
    for (const char* field : {"\n210 ", "\n320 ", "\n321 "}) EXPECT_FALSE(Has(sheet, field)) << field;
    EXPECT_TRUE(Has(fx.SheetEnglish(), "\n124 Vegetable fiber\n"));
    EXPECT_EQ(GasketNameEnglishLine("不锈钢(金属环)"), "124 Stainless steels and nickel-base alloys(Ring joint)");
    EXPECT_EQ(GasketNameEnglishLine("软铝(金属平板)"), "124 Soft aluminum(Solid flat metal)");
    EXPECT_EQ(GasketNameEnglishLine("自定义垫片"), "124 自定义垫片");
}

// Every gasket of the sample list has its English line.
TEST(FlangeCal, SampleGasketsHaveEnglishLines) {
    const auto list = gasketfile::ReadGasketFile(std::string(TARN_STAGE_DIR) + "/data/GasketA.txt");
    EXPECT_EQ(list.size(), 44u);
    for (const auto& g : list) {
        EXPECT_NE(GasketNameEnglishLine(g.name), "124 " + g.name) << gbk::ToUtf8(g.name);
        EXPECT_TRUE(g.column == "1" || g.column == "2") << gbk::ToUtf8(g.name);
    }
}

// The cylinder's allowable stresses that the flange form shows and edits (Cylinder.Flange...)
// are the ones used when both are above 0; otherwise the cylinder's own pair. Worked flange,
// Form 4 with δ1 20 > δ0 12: allowable σH = min(1.5·[σ]f_t, 2.5·[σ]n_t), [σ]f_t = 160.
TEST(FlangeCal, TheFlangeFormsCylinderStressesWhenBothAreGiven) {
    const struct { float formT, form20; const char* hot; const char* room; const char* hub; const char* limit; } cases[] = {
        // the form's pair 90/95: min(240, 2.5·90 = 225) = 225
        {90, 95, "010 90.0\n", "011 95.0\n", "204 225.00\n", "轴向应力：许用应力: 225MPa"},
        // one of the pair missing: the cylinder's 170/189, min(240, 2.5·170 = 425) = 240
        {0, 95, "010 170.0\n", "011 189.0\n", "204 425.00\n", "轴向应力：许用应力: 240MPa"},
        {90, 0, "010 170.0\n", "011 189.0\n", "204 425.00\n", "轴向应力：许用应力: 240MPa"},
    };
    for (const auto& c : cases) {
        Installation fx;
        DataPackage d;
        WorkedVessel(d);
        d.Cylinder[0]->FlangeAllowableStressT = c.formT;
        d.Cylinder[0]->FlangeAllowableStress20 = c.form20;
        EXPECT_EQ(RunFlanges(d), 0);
        const std::string sheet = fx.Sheet();
        EXPECT_TRUE(Has(sheet, c.hot)) << c.formT << " " << c.form20;
        EXPECT_TRUE(Has(sheet, c.room)) << c.formT << " " << c.form20;
        EXPECT_TRUE(Has(sheet, c.hub)) << c.formT << " " << c.form20;
        EXPECT_TRUE(Has(fx.Listing(), c.limit)) << gbk::ToUtf8(fx.Listing());
    }
}
