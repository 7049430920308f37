// Mapping of the nozzle records, the input check and the texts of the stop codes.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "cam03.h"
#include "nozzlecheck.h"
#include "nozzlefixture.h"

namespace {

using nozzlefixture::ExternalCylinderNozzle;
using nozzlefixture::Mapped;

// One record is changed step by step and mapped again, so each block builds on the settings left
// by the blocks before it; moving a block changes its starting state.
TEST(NozzleMapping, PressureLoadsTypeAndTexts) {
    Nozzle n;
    ExternalCylinderNozzle(n);
    Cam03 c = Mapped(n);
    EXPECT_TRUE(c.ExternalCase);
    EXPECT_FALSE(c.InternalCase);
    // The record holds external pressure as a negative design pressure; the mapping stores its
    // magnitude, so -0.1 becomes 0.1 and the internal pressure stays 0.
    EXPECT_FLOAT_EQ(c.ExternalPressure, 0.1f);
    EXPECT_EQ(c.InternalPressure, 0);
    EXPECT_EQ(c.Type, TypeMO);

    // internal: the liquid head is added; a negative one counts as 0
    n.DesignPressure = 0;
    // A design pressure of 0 is not external, so the head alone makes the internal case: 0 + 0.05
    // = 0.05.
    n.LiquidHeadPressure = 0.05f;
    c = Mapped(n);
    EXPECT_TRUE(c.InternalCase);
    EXPECT_FLOAT_EQ(c.InternalPressure, 0.05f);
    EXPECT_EQ(c.Type, TypeMC);
    n.LiquidHeadPressure = -0.3f;
    n.DesignPressure = 1;
    c = Mapped(n);
    EXPECT_FLOAT_EQ(c.InternalPressure, 1);
    EXPECT_EQ(c.LiquidHeadPressure, 0);

    // loads count only when ticked
    n.Mx = 5e6f;
    n.Pz = 1000;
    // The load is already in the record here, but the mapped value stays 0 until HasExternalLoads
    // is set.
    EXPECT_EQ(Mapped(n).Mx, 0);
    n.HasExternalLoads = 1;
    c = Mapped(n);
    EXPECT_EQ(c.Mx, 5e6f);
    EXPECT_EQ(c.Pz, 1000);

    // set-on (2) reads as 0, like no choice
    n.Attachment = 2;
    EXPECT_EQ(Mapped(n).SetIn, 0);

    // a shell name of 40 characters is cut to 30
    gbk::SetField(n.ShellName, std::string(40, 'S'));
    c = Mapped(n);
    EXPECT_EQ(std::string(c.ShellName), std::string(30, 'S'));
    EXPECT_EQ(c.ShellForm, 0);
}

// On a cylinder (form 0) the sign of the pressure chooses between MC and MO. On a sphere (form 1)
// the reinforcement choice decides, so MS results under internal and external pressure alike. The
// other forms tried here give MO.
TEST(NozzleMapping, TypeFromShellForm) {
    const struct {
        int form, sphere, dense;
        float p;
        int type;
    } cases[] = {
        {0, 0, 0, 1, TypeMC},  {0, 0, 0, -0.1f, TypeMO}, {1, 1, 0, 1, TypeMS},  {1, 2, 1, 1, TypeMSA},
        {1, 0, 4, 1, TypeMSD},  // no form chosen: a dense form
        {1, 1, 0, -0.1f, TypeMS}, {2, 0, 0, 1, TypeMO},  {3, 0, 0, -0.1f, TypeMO},
        {1, 2, 2147483647, 1, 2147483647},  // a hostile form number stays out of range, no overflow
        {9, 0, 0, 1, TypeMO},  // an unknown shell form is left for the check to reject
    };
    for (const auto& k : cases) {
        Nozzle n;
        // Each case starts from a fresh record, so no form or pressure carries over from the case
        // before.
        ExternalCylinderNozzle(n);
        n.ShellForm = k.form;
        n.SphereReinforcement = k.sphere;
        n.DenseType = k.dense;
        n.DesignPressure = k.p;
        EXPECT_EQ(Mapped(n).Type, k.type) << k.form << " " << k.sphere << " " << k.dense;
    }
}

TEST(NozzleMapping, ReadsAtMostThirtySlotsAndStopsAtTheFirstFree) {
    DataPackage data;
    for (int k = 0; k < NozzleSlotCount; ++k) ExternalCylinderNozzle(*data.Nozzle[k], ("N" + std::to_string(k)).c_str());
    // There is one working record for every slot, so the mapping has room however many slots it
    // reads.
    std::vector<Cam03> cams(NozzleSlotCount);
    EXPECT_EQ(GetNozzleInputData(data.Nozzle, cams.data()), 30);
    EXPECT_EQ(std::string(cams[29].NozzleSymbol), "N29");
    // The name $$$ marks a slot as free. With index 3 free, the records 0 to 2 are mapped and the
    // count is 3, although the later slots are still filled.
    gbk::SetField(data.Nozzle[3]->Name, "$$$");
    EXPECT_EQ(GetNozzleInputData(data.Nozzle, cams.data()), 3);
}

// The check of one field change on the external cylinder nozzle: the count and usability.
struct CheckCase {
    const char* what;
    void (*change)(Cam03&);
    // The expected ErrorCode, which after the check holds the number of unreasonable items rather
    // than a stop code.
    int count;
    // Some findings are only counted and leave the input usable, so this is not the same as a
    // count of 0.
    bool usable;
    const char* line;  // a line the messages must hold ("" for none)
};

// The change is made after the mapping and before the check, so values that the mapping would not
// produce from this record, such as type 8, still reach the check.
Cam03 Checked(void (*change)(Cam03&)) {
    Nozzle n;
    ExternalCylinderNozzle(n);
    Cam03 c = Mapped(n);
    change(c);
    CheckNozzleInputData(c);
    return c;
}

TEST(NozzleInputCheck, LimitsAndTheirLines) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The changes are plain function pointers, so their lambdas cannot capture a local; a static
    // variable can be used without a capture.
    static float s_nan;
    s_nan = nan;
    const CheckCase cases[] = {
        {"valid", [](Cam03&) {}, 0, true, ""},
        {"internal 100", [](Cam03& c) { c.ExternalCase = false; c.InternalCase = true; c.ExternalPressure = 0;
                                        c.InternalPressure = 100; c.Type = TypeMC; c.Ln = 100; }, 0, true, ""},
        {"internal 100.0001", [](Cam03& c) { c.ExternalCase = false; c.InternalCase = true; c.ExternalPressure = 0;
                                             // Floats near 100 lie less than 1e-5 apart, so
                                             // 100.0001f really is above the limit, while exactly
                                             // 100 passes in the case before.
                                             c.InternalPressure = 100.0001f; c.Type = TypeMC; }, 1, false,
         "    设计压力不合理\n"},
        {"external 0.2", [](Cam03& c) { c.ExternalPressure = 0.2f; }, 0, true, ""},
        {"external 0.20002", [](Cam03& c) { c.ExternalPressure = 0.20002f; }, 1, false, "    外压计算压力超过了0.2MPa\n"},
        {"external NaN", [](Cam03& c) { c.ExternalPressure = s_nan; }, 1, false, "    外压计算压力超过了0.2MPa\n"},
        // a loaded nozzle under external pressure gets both load lines
        {"loads external", [](Cam03& c) { c.Pz = 1000; }, 2, false, "    不能计算外压和管道载荷的组合工况\n"},
        {"temperature NaN", [](Cam03& c) { c.DesignTemperature = s_nan; }, 1, false, "    设计温度不合理\n"},
        {"operating order", [](Cam03& c) { c.MinOperatingTemperature = 150; }, 1, false,
         "    最低操作温度不能高于最高操作温度\n"},
        {"Di NaN", [](Cam03& c) { c.Di = s_nan; }, 1, false, "    壳体内直径Di不合理\n"},
        {"Don too wide", [](Cam03& c) { c.Don = 1025; c.Tnn = 8; }, 2, false, "    接管外直径太大\n"},
        {"Tnn over half Don", [](Cam03& c) { c.Tnn = 54; }, 1, false, "    接管厚度(或接管颈部厚度)tnn不合理\n"},
        {"C2n above 100", [](Cam03& c) { c.C2n = 101; }, 3, false, "    接管腐蚀裕量不合理\n"},
        {"cone internal", [](Cam03& c) { c.ExternalCase = false; c.InternalCase = true; c.ExternalPressure = 0;
                                         // The type keeps the value mapped for external pressure,
                                         // so the one finding comes from the cone form combined
                                         // with internal pressure.
                                         c.InternalPressure = 1; c.ShellForm = 2; }, 1, false,
         "    壳体既不是筒体也不是球壳，不能计算内压开孔补强\n"},
        {"shell form 7", [](Cam03& c) { c.ShellForm = 7; }, 1, false, "    壳体型式不合理\n"},
        {"type 8", [](Cam03& c) { c.Type = 8; }, 1, false, "    开孔补强型式不合理\n"},
        {"no shell name", [](Cam03& c) { c.ShellName[1] = 0; }, 1, false, "    壳体名称(标识)不能为空\n"},
        {"weld area", [](Cam03& c) { c.A3 = -1; }, 1, false, "    焊缝金属截面积A3不合理\n"},
        // Ln below 1 on a flush nozzle only counts
        {"Ln only", [](Cam03& c) { c.Type = TypeMS; c.ShellForm = 1; c.Ln = 0.5f; }, 1, true,
         "    沿接管长度方向的补强长度Ln不合理\n"},
    };
    for (const CheckCase& k : cases) {
        SCOPED_TRACE(k.what);
        Cam03 c = Checked(k.change);
        // One changed field can raise several findings: C2n = 101 alone counts three, Don = 1025
        // counts two.
        EXPECT_EQ(c.ErrorCode, k.count);
        EXPECT_EQ(c.InputUsable, k.usable);
        const std::string m = c.Messages.str();
        // Only one expected line is searched for; further findings of the same case show up in the
        // count alone.
        if (*k.line) {
            EXPECT_NE(m.find(k.line), std::string::npos) << gbk::ToUtf8(m);
        }
        // The closing line repeats the count, but it is written only when something was found;
        // valid input leaves the messages completely empty.
        if (k.count > 0) {
            EXPECT_NE(m.find("    输入数据检查结束，发现 " + std::to_string(k.count) + " 个不合理项。\n"),
                      std::string::npos);
        } else {
            EXPECT_EQ(m, "");
        }
    }
}

// A dense form A piece on a sphere under external pressure, forged.
void DenseA(Cam03& c) {
    // The pressure stays the external 0.1 of the base record, and Don stays 108. The ring out to
    // Dof 300 is therefore (300 - 108)/2 = 96 wide: Lt 10 with L1 20 takes 30 of it, while L1 90
    // would take 100.
    c.Type = TypeMSA;
    c.ShellForm = 1;
    // 3 is a forging; the pipe piece case sets 2 to get the finding that makes the input unusable.
    c.NozzleMaterialType = 3;
    c.Dof = 300;
    c.Lt = 10;
    c.a1 = 20;
    c.L1 = 20;
    c.a2 = 35;
}

// The limits are tried on both sides: a1 = 30 still passes and 31 is counted, while Dof equal to
// Don and a2 equal to a1 are already refused.
TEST(NozzleInputCheck, DensePieceSizesOnlyCount) {
    const CheckCase cases[] = {
        {"a1 30", [](Cam03& c) { DenseA(c); c.a1 = 30; }, 0, true, ""},
        {"a1 31", [](Cam03& c) { DenseA(c); c.a1 = 31; }, 1, true, "    密集补强补强件外侧坡角a1不合理\n"},
        {"Dof", [](Cam03& c) { DenseA(c); c.Dof = 108; }, 1, true, "    密集补强补强件外直径Dof不合理\n"},
        {"D a2 = a1", [](Cam03& c) { DenseA(c); c.Type = TypeMSD; c.a2 = 20; }, 1, true,
         "    密集补强补强件内侧坡角a2不合理\n"},
        {"D L1 too wide", [](Cam03& c) { DenseA(c); c.Type = TypeMSD; c.L1 = 90; }, 1, true,
         "    密集补强补强件外侧坡角径向宽度L1不合理\n"},
        {"pipe piece", [](Cam03& c) { DenseA(c); c.NozzleMaterialType = 2; }, 1, false,
         "    密集补强的接管材料类型只能是锻件\n"},
    };
    for (const CheckCase& k : cases) {
        SCOPED_TRACE(k.what);
        Cam03 c = Checked(k.change);
        EXPECT_EQ(c.ErrorCode, k.count);
        EXPECT_EQ(c.InputUsable, k.usable);
        if (*k.line) {
            EXPECT_NE(c.Messages.str().find(k.line), std::string::npos);
        }
        // The flag marks a dense piece whose sizes are doubtful but whose input can still be used.
        // A wrong material type also counts 1, yet makes the input unusable and leaves the flag
        // unset.
        EXPECT_EQ(c.DensePieceFlagged, k.count > 0 && k.usable);
    }
    // a tiny transition width is taken as 0 without a line
    Cam03 c = Checked([](Cam03& c) { DenseA(c); c.Lt = 0.000005f; });
    EXPECT_EQ(c.ErrorCode, 0);
    // The check writes to the record as well as reading it: 0.000005 is replaced by 0, so later
    // steps see no transition width.
    EXPECT_EQ(c.Lt, 0);
}

// Codes 404 and 523 both report a material value; the bracketed prefix tells whether it came from
// the user's input or from the material database.
TEST(NozzleErrorReport, CodeRows) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        // δ = 8, C1 0.3, C2 2: design thickness 10.3
        {100, "$    壳体计算厚度 = 8.00\n$    壳体设计厚度 = 10.30\n$    壳体名义厚度 = 14.00\n"
              "$    壳体厚度不足, 不能进行开孔补强计算!\n"},
        // δt 2, C2n 2: 4
        {101, "$    接管计算厚度     = 2.00\n$    接管设计厚度     = 4.00\n$    接管端部实际厚度 = 12.00\n"
              "$    接管厚度不足, 不能进行开孔补强校核\n"},
        {102, "$    接管外压计算失败, 不能进行开孔补强计算!\n"},
        {110, "$    筒体开孔CSCBPV法查Km图失败，参数见下一行\n$    rho=0.2\n"},
        {200, "$    沿壳体长度方向或弧线方向的加厚段长度：\n$    需要长度 = 129.61\n$    实际长度 = 100.00\n"
              "$    长度不足, 不能进行开孔补强计算!\n"},
        {404, "$    [材料参数取自用户输入界面]壳体材料平均线膨胀系数αV不合理\n"},
        {523, "$    [材料参数取自材料数据库]接管常温下抗拉强度Rmn不合理\n"},
        {700, "$    外压开孔补强计算，超出适用范围限制(GB/T150.3-2024第8.1.2节)\n"},
        {906, "$    未知错误[906]\n"},
        {300, ""},
    };
    for (const auto& k : cases) {
        Cam03 c;
        c.Messages << "old";
        // One set of values serves all the rows. The report goes by the code alone and does not
        // compare again: here Tns 14 exceeds 8 + 0.3 + 2 = 10.3, and code 100 still gives the text
        // of insufficient thickness.
        c.ShellCalcThickness = 8;
        c.C1 = 0.3f;
        c.C2 = 2;
        c.Tns = 14;
        c.NozzleCalcThickness = 2;
        c.C2n = 2;
        c.Tnn = 12;
        c.RequiredShellLength = 129.61f;
        c.ShellLength = 100;
        // Only the text for code 110 carries this string, as its last line.
        gbk::SetField(c.ChartFailureText, "rho=0.2");
        c.ErrorCode = k.code;
        ReportNozzleError(c);
        // Equality with the whole text shows that the earlier "old" was discarded, even for code
        // 300, which leaves the messages empty.
        EXPECT_EQ(c.Messages.str(), std::string(k.text)) << k.code;
        EXPECT_EQ(c.Status, k.code);
    }
    // a count keeps the check's lines; 1000 changes nothing
    Cam03 c;
    c.Messages << "lines";
    c.ErrorCode = 3;
    ReportNozzleError(c);
    EXPECT_EQ(c.Messages.str(), "lines");
    EXPECT_EQ(c.Status, 3);
    c.ErrorCode = 1000;
    // The call before left 3 here; a different value makes it visible if code 1000 were to write
    // the status.
    c.Status = 7;
    ReportNozzleError(c);
    EXPECT_EQ(c.Status, 7);
}

}  // namespace
