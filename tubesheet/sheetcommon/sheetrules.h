#pragma once
// The input rules that the tubesheet classes share, over members of the same names. rule(failed,
// message) records one finding. "<= 0" rules fail a value that is not a number too.
#include <algorithm>
#include <cmath>
#include <string>
#include "runresults.h"
#include "resultfile.h"
#include "sheetmath.h"

namespace sheetcommon {

inline bool NotPositive(float v) { return !(v > 0.0f); }
inline bool NotAtLeastZero(float v) { return !(v >= 0.0f); }

// Runs the input rules of a tubesheet class: the rules of the shell and channel cylinders every
// class needs, then rules(rule) of its own; every rule runs, each failure is one message, and all
// of them go with the banner as one block into the listing. 0 when all pass, else 1 (also when
// the listing cannot be written).
template <class Sheet, class Rules>
int CheckInput(Sheet& s, const std::string& banner, const Rules& rules) {
    const std::string listing = resultfile::ListingPath(s.Module);
    if (!resultfile::CanAppend(listing)) return 1;
    auto rule = [&s](bool failed, const char* message) {
        if (failed) s.DataError(message);
    };
    rule(!s.ShellCylinderFound, "未选择壳程圆筒或所选圆筒不存在，不合理");
    rule(!s.ChannelCylinderFound, "未选择管箱圆筒或所选圆筒不存在，不合理");
    rules(rule);
    if (s.ErrorCount == 0) return 0;
    resultfile::Append(listing, InputErrorBlock(banner, s.ErrorCount, s.ErrorText));
    return 1;
}

// A finding when results that another run wrote into a record are missing or belong to other
// input: part names the record ("管箱法兰"), kind its run ("法兰"), changed what changed ("的输入数据").
// True when a finding was made; then the rules on those results are not run.
template <class Rule>
bool StaleResultsRule(StoredResults results, const std::string& part, const char* kind, const char* changed,
                      const Rule& rule) {
    const std::string first = ", 请先完成" + part + "计算！";
    if (results == StoredResults::NotCalculated) {
        rule(true, (part + "尚无" + kind + "计算结果" + first).c_str());
        return true;
    }
    if (results == StoredResults::InputChanged) {
        rule(true, (part + changed + "在" + kind + "计算后已改动" + first).c_str());
        return true;
    }
    return false;
}

// The effective thickness that the cylinder run wrote into a cylinder the tubesheet rests on:
// when no run has calculated that cylinder, or the input its thickness follows from changed since,
// the finding names the run to do first (the thickness would be stale or 0 although a nominal
// thickness is typed); otherwise the thickness must be above 0 (notPositive).
template <class Rule>
void CylinderThicknessRule(StoredResults results, float thickness, const std::string& cylinder,
                           const char* notPositive, const Rule& rule) {
    if (!StaleResultsRule(results, cylinder, "圆筒", "的输入数据", rule)) rule(NotPositive(thickness), notPositive);
}

// The results of the flange run that a tubesheet takes from its flange.
template <class Rule>
bool StaleFlangeRule(StoredResults results, const std::string& flange, const Rule& rule) {
    return StaleResultsRule(results, flange, "法兰", "的输入数据", rule);
}

// Type, medium, pressures, diameter, allowances and the flange rim of types above 2.
template <class Sheet, class Rule>
void GeneralRules(const Sheet& s, const Rule& rule) {
    const float ps = s.ShellSideDesignPressure, pt = s.TubeSideDesignPressure;
    rule(s.ConnectionType <= 0, "未选择管板连接结构形式，不合理");
    rule(s.Medium <= 0, "未选择介质特性，不合理");
    rule(!(std::fabs(ps) <= 100.0f), "壳程设计压力  > 100.0 MPa，超出标准适用范围");
    rule(ps > 0.0f && static_cast<double>(ps) < 0.1, "壳程设计压力  < 0.1 MPa，超出标准适用范围");
    rule(!(std::fabs(pt) <= 100.0f), "管程设计压力  > 100.0 MPa，超出标准适用范围");
    rule(pt > 0.0f && static_cast<double>(pt) < 0.1, "管程设计压力  < 0.1 MPa，超出标准适用范围");
    rule(NotPositive(s.ExchangerDiameter), "热交换器内直径  <= 0.0 mm，不合理");
}

template <class Sheet, class Rule>
void AllowanceAndRimRules(const Sheet& s, const Rule& rule) {
    rule(NotAtLeastZero(s.PassPartitionArea), "管板分程处面积  < 0.0 mm^2，不合理");
    rule(NotAtLeastZero(s.ShellSideGrooveDepth), "壳程侧结构开槽深度  < 0.0 mm，不合理");
    rule(NotAtLeastZero(s.TubeSidePartitionGrooveDepth), "管程侧分程隔板槽深度  < 0.0 mm，不合理");
    rule(NotAtLeastZero(s.ShellSideCorrosionAllowance), "壳程侧管板腐蚀裕量  < 0.0 mm，不合理");
    rule(NotAtLeastZero(s.TubeSideCorrosionAllowance), "管程侧管板腐蚀裕量  < 0.0 mm，不合理");
    if (s.ConnectionType > 2) {
        const float dn = s.NominalThickness;
        rule(NotPositive(s.FlangeOuterDiameter), "管板外直径  <= 0.0 mm，不合理");
        rule(!(s.FlangeOuterDiameter > s.ExchangerDiameter), "管板外直径小于其内直径，不合理");
        rule(NotAtLeastZero(s.FlangeThicknessDifference), "管板与管板法兰厚度之差  < 0.0 mm，不合理");
        rule(dn > 0 && s.FlangeThicknessDifference >= dn, "管板与管板法兰厚度之差大于管板厚度，不合理");
    }
}

// Weakening factors, the tubesheet material and the tubes.
template <class Sheet, class Rule>
void MaterialAndTubeRules(const Sheet& s, const Rule& rule) {
    rule(NotPositive(s.StrengthWeakeningFactor), "管板强度削弱系数  <= 0.0 ，不合理");
    rule(NotPositive(s.RigidityWeakeningFactor), "管板刚度削弱系数  <= 0.0 ，不合理");
    rule(s.TubeSheetMaterialType <= 0, "未选择管板材料类型，不合理");
    rule(s.NegativeToleranceGiven && NotAtLeastZero(s.NegativeTolerance), "管板负偏差  < 0.0 mm，不合理");
    rule(s.TubeSheetMaterialName[0] == '\0', "未输入管板材料名称，不合理");
    rule(NotPositive(s.AllowableStressDesign), "设计温度下管板材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(s.AllowableStressRoom), "常温下管板材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(s.ElasticModulusDesign), "常温下管板材料弹性模量  <= 0.0 MPa，不合理");
    rule(NotPositive(s.TubeSheetPoissonRatio), "管板材料泊松比  <= 0.0 ，不合理");
    rule(s.TubeCount <= 0, "换热管数量  <= 0，不合理");
    rule(NotPositive(s.TubePitch), "换热管中心间距  <= 0.0 mm，不合理");
    rule(NotPositive(s.TubeOuterDiameter), "换热管外直径  <= 0.0 mm，不合理");
    rule(s.TubeOuterDiameter > 1000.0f, "换热管外直径太大，不合理");
    rule(NotPositive(s.TubeThickness), "换热管厚度  <= 0.0 mm，不合理");
    rule(s.TubeMaterialName[0] == '\0', "未输入换热管材料名称，不合理");
    rule(NotPositive(s.TubeAllowableStressDesign), "设计温度下换热管材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(s.TubeAllowableStressRoom), "常温下换热管材料许用应力  <= 0.0 MPa，不合理");
    rule(NotPositive(s.TubeYieldStrengthDesign), "设计温度下换热管材料屈服强度  <= 0.0 MPa，不合理");
    rule(NotPositive(s.TubeYieldStrengthRoom), "常温下换热管材料屈服强度  <= 0.0 MPa，不合理");
    rule(NotPositive(s.TubeElasticModulus), "常温下换热管材料弹性模量  <= 0.0 MPa，不合理");
}

// Layout, joint, joint length, weld factor, pull-out stress and the gasket diameter of type a.
template <class Sheet, class Rule>
void JointRules(const Sheet& s, const Rule& rule) {
    const bool expanded = s.TubeJoint == 1 || s.TubeJoint == 2;
    rule(s.TubeArrangement <= 0, "未选择换热管排列形式，不合理");
    rule(s.TubeJoint <= 0, "未选择管板与换热管连接形式，不合理");
    rule(expanded && NotPositive(s.TubeJointLength), "换热管与管板胀接长度  <= 0.0 mm，不合理");
    rule((s.TubeJoint == 3 || s.TubeJoint == 4) && NotPositive(s.TubeJointLength), "换热管与管板焊接长度  <= 0.0 mm，不合理");
    rule(s.TubeJoint == 5 && !(s.TubeWeldJointFactor > 0.0f && s.TubeWeldJointFactor <= 1.0f), "内孔焊时焊接接头系数，不合理");
    rule(s.TubeJoint != 5 && NotPositive(s.AllowablePullOutForce), "许用拉脱力  <= 0.0 MPa，不合理");
    const bool typeA = s.ConnectionType == 1;
    if (!(typeA && s.ChannelFlangeFound && StaleFlangeRule(s.ChannelFlangeResults, "管箱法兰", rule)))
        rule(typeA && NotPositive(s.GasketLoadDiameter), "a型管板，管箱法兰垫片压紧力中心圆直径DG <=0.0 mm, 请先完成管箱法兰计算！");
}

// The rules of strength-expanded joints; lmin is the shortest expansion length allowed.
template <class Sheet, class Rule>
void ExpansionRules(const Sheet& s, float lmin, const Rule& rule) {
    if (!(s.TubeJoint == 1 || s.TubeJoint == 2)) return;
    const float dn = s.NominalThickness, l = s.TubeJointLength;
    rule(dn > 0 && l > dn, "胀接长度大于管板名义厚度, 不合理！");
    rule(s.ShellSideDesignPressure > 4.0f || s.TubeSideDesignPressure > 4.0f, "强度胀接时设计压力 > 4.0 MPa, 不合理！");
    rule(s.ShellSideDesignTemperature > 300.0f || s.TubeSideDesignTemperature > 300.0f,
         "强度胀接时设计温度 > 300.0 ℃, 不合理！");
    rule(dn > 0 && l < lmin, "胀接长度 < 管板名义厚度减去3mm 与 50mm 二者的小值, 不合理！");
}

}  // namespace sheetcommon
