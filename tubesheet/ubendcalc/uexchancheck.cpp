// The input checks of the U-tube tubesheet: every rule runs, each failure is one message, and all
// of them go as one block into the listing.
#include <algorithm>
#include <cmath>
#include "resultfile.h"
#include "sheetmath.h"
#include "uexchantubesheet.h"

namespace {
// "≤ 0" on a stored float: not greater than 0, so a value that is not a number fails too.
bool NotPositive(float v) { return !(v > 0.0f); }
}  // namespace

int UexchanTubeSheet::CheckInputData() {
    const std::string listing = resultfile::ListingPath(Module);
    if (!resultfile::CanAppend(listing)) return 1;
    auto rule = [this](bool failed, const char* message) {
        if (failed) DataError(message);
    };
    const int t = ConnectionType;
    const float ps = ShellSideDesignPressure, pt = TubeSideDesignPressure, D = ExchangerDiameter;
    const float dn = NominalThickness, l = TubeJointLength;
    const bool expanded = TubeJoint == 1 || TubeJoint == 2;

    rule(!ShellCylinderFound, "未选择壳程圆筒或所选圆筒不存在，不合理");
    rule(!ChannelCylinderFound, "未选择管箱圆筒或所选圆筒不存在，不合理");
    rule((t == 1 || t == 5) && !ChannelFlangeFound, "未选择管箱法兰或所选法兰不存在，不合理");
    rule(t == 8 && !ShellFlangeFound, "未选择壳程法兰或所选法兰不存在，不合理");

    rule(t <= 0, "未选择管板连接结构形式，不合理");
    rule(Medium <= 0, "未选择介质特性，不合理");
    rule(!(std::fabs(ps) <= 100.0f), "壳程设计压力  > 100.0 MPa，超出标准适用范围");
    rule(ps > 0.0f && static_cast<double>(ps) < 0.1, "壳程设计压力  < 0.1 MPa，超出标准适用范围");
    rule(!(std::fabs(pt) <= 100.0f), "管程设计压力  > 100.0 MPa，超出标准适用范围");
    rule(pt > 0.0f && static_cast<double>(pt) < 0.1, "管程设计压力  < 0.1 MPa，超出标准适用范围");
    rule(NotPositive(D), "热交换器内直径  <= 0.0 mm，不合理");
    rule(!(PassPartitionArea >= 0.0f), "管板分程处面积  < 0.0 mm^2，不合理");
    rule(!(ShellSideGrooveDepth >= 0.0f), "壳程侧结构开槽深度  < 0.0 mm，不合理");
    rule(!(TubeSidePartitionGrooveDepth >= 0.0f), "管程侧分程隔板槽深度  < 0.0 mm，不合理");
    rule(!(ShellSideCorrosionAllowance >= 0.0f), "壳程侧管板腐蚀裕量  < 0.0 mm，不合理");
    rule(!(TubeSideCorrosionAllowance >= 0.0f), "管程侧管板腐蚀裕量  < 0.0 mm，不合理");
    if (t > 2) {
        rule(NotPositive(FlangeOuterDiameter), "管板外直径  <= 0.0 mm，不合理");
        rule(!(FlangeOuterDiameter > D), "管板外直径小于其内直径，不合理");
        rule(!(FlangeThicknessDifference >= 0.0f), "管板与管板法兰厚度之差  < 0.0 mm，不合理");
        rule(dn > 0 && FlangeThicknessDifference >= dn, "管板与管板法兰厚度之差大于管板厚度，不合理");
    }
    rule(NotPositive(StrengthWeakeningFactor), "管板强度削弱系数  <= 0.0 ，不合理");
    rule(NotPositive(RigidityWeakeningFactor), "管板刚度削弱系数  <= 0.0 ，不合理");
    rule(TubeSheetMaterialType <= 0, "未选择管板材料类型，不合理");
    rule(NegativeToleranceGiven && !(NegativeTolerance >= 0.0f), "管板负偏差  < 0.0 mm，不合理");
    rule(TubeSheetMaterialName[0] == '\0', "未输入管板材料名称，不合理");
    rule(NotPositive(AllowableStressDesign), "设计温度下管板材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(AllowableStressRoom), "常温下管板材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(ElasticModulusDesign), "常温下管板材料弹性模量  <= 0.0 MPa，不合理");
    rule(NotPositive(TubeSheetPoissonRatio), "管板材料泊松比  <= 0.0 ，不合理");
    rule(TubeCount <= 0, "换热管数量  <= 0，不合理");
    rule(NotPositive(TubePitch), "换热管中心间距  <= 0.0 mm，不合理");
    rule(NotPositive(TubeOuterDiameter), "换热管外直径  <= 0.0 mm，不合理");
    rule(TubeOuterDiameter > 1000.0f, "换热管外直径太大，不合理");
    rule(NotPositive(TubeThickness), "换热管厚度  <= 0.0 mm，不合理");
    rule(TubeMaterialName[0] == '\0', "未输入换热管材料名称，不合理");
    rule(NotPositive(TubeAllowableStressDesign), "设计温度下换热管材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(TubeAllowableStressRoom), "常温下换热管材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(TubeYieldStrengthDesign), "设计温度下换热管材料屈服强度  <= 0.0 MPa，不合理");
    rule(NotPositive(TubeYieldStrengthRoom), "常温下换热管材料屈服强度  <= 0.0 MPa，不合理");
    rule(NotPositive(TubeElasticModulus), "常温下换热管材料弹性模量  <= 0.0 MPa，不合理");
    rule(NotPositive(UTubeStraightLength), "最长U型换热管直管段长度  <= 0.0 mm，不合理");
    rule(TubeArrangement <= 0, "未选择换热管排列形式，不合理");
    rule(TubeJoint <= 0, "未选择管板与换热管连接形式，不合理");
    rule(expanded && NotPositive(l), "换热管与管板胀接长度  <= 0.0 mm，不合理");
    rule((TubeJoint == 3 || TubeJoint == 4) && NotPositive(l), "换热管与管板焊接长度  <= 0.0 mm，不合理");
    rule(TubeJoint == 5 && !(TubeWeldJointFactor > 0.0f && TubeWeldJointFactor <= 1.0f), "内孔焊时焊接接头系数，不合理");
    rule(TubeJoint != 5 && NotPositive(AllowablePullOutForce), "许用拉脱力  <= 0.0 MPa，不合理");
    rule(t == 1 && NotPositive(GasketLoadDiameter),
         "a型管板，管箱法兰垫片压紧力中心圆直径DG <=0.0 mm, 请先完成管箱法兰计算！");

    const char* shellThickness = "壳程圆筒厚度 <=0.0 mm, 不合理！";
    const char* shellModulus = "设计温度下壳程圆筒材料弹性模量 <=0.0 MPa, 不合理！";
    const char* shellPoisson = "壳程圆筒材料泊松比 >=1.0, 不合理！";
    const char* channelThickness = "管箱圆筒厚度 <=0.0 mm, 不合理！";
    const char* channelModulus = "设计温度下管箱圆筒材料弹性模量 <=0.0 MPa, 不合理！";
    const char* channelPoisson = "管箱圆筒材料泊松比 >=1.0, 不合理！";
    auto shellRules = [&](bool poisson) {
        rule(NotPositive(ShellCylinderThickness), shellThickness);
        rule(NotPositive(ShellCylinderElasticModulus), shellModulus);
        if (poisson) rule(!(ShellCylinderPoissonRatio < 1.0f), shellPoisson);
    };
    auto channelRules = [&](bool poisson) {
        rule(NotPositive(ChannelCylinderThickness), channelThickness);
        rule(NotPositive(ChannelCylinderElasticModulus), channelModulus);
        if (poisson) rule(!(ChannelCylinderPoissonRatio < 1.0f), channelPoisson);
    };
    if (t == 2) {
        shellRules(false);
        channelRules(false);
    }
    if (t == 3) shellRules(true);
    if (t == 4) channelRules(true);
    // the flange bolted to the rim: its thickness, modulus and the results of the flange run
    auto rimFlangeRules = [&](const std::string& flange, const std::string& side, float thickness, float modulus) {
        const std::string first = ", 请先完成" + flange + "计算！";
        rule(NotPositive(thickness), (flange + "厚度 <=0.0 mm, 不合理！").c_str());
        rule(NotPositive(modulus), ("设计温度下" + flange + "材料弹性模量 <=0.0 MPa, 不合理！").c_str());
        rule(NotPositive(BoltUpMoment), (flange + "基本法兰力矩 <=0.0 N.mm" + first).c_str());
        rule(NotPositive(OperatingMoment), (side + "设计压力下的" + flange + "力矩 <=0.0 N.mm" + first).c_str());
        rule(NotPositive(FlangeFactorY), (flange + "计算参数 Y<=0.0 " + first).c_str());
        rule(NotPositive(FlangeAllowableStress), ("设计温度下" + flange + "材料许用应力 <=0.0 MPa, 不合理！").c_str());
    };
    if (t == 5 || t == 8) {
        shellRules(true);
        channelRules(true);
        if (t == 5) rimFlangeRules("管箱法兰", "管程", ChannelFlangeThickness, ChannelFlangeElasticModulus);
        else rimFlangeRules("壳体法兰", "壳程", ShellFlangeThickness, ShellFlangeElasticModulus);
    }
    if (expanded) {
        rule(dn > 0 && l > dn, "胀接长度大于管板名义厚度, 不合理！");
        rule(ps > 4.0f || pt > 4.0f, "强度胀接时设计压力 > 4.0 MPa, 不合理！");
        rule(ShellSideDesignTemperature > 300.0f || TubeSideDesignTemperature > 300.0f,
             "强度胀接时设计温度 > 300.0 ℃, 不合理！");
        const float lmin = std::min(dn - 3.0f, 50.0f);
        rule(dn > 0 && l < lmin, "胀接长度 < 管板名义厚度减去3mm 与 50mm 二者的小值, 不合理！");
    }

    if (ErrorCount == 0) return 0;
    resultfile::Append(listing, sheetcommon::InputErrorBlock("***************U型管式热交换器管板计算***************",
                                                             ErrorCount, ErrorText));
    return 1;
}
