#pragma once
// What the tubesheet classes copy from their records, list and write to their data sheets alike,
// over members of the same names.
#include <cstring>
#include <string>
#include <vector>
#include "cylinder.h"
#include "datapackage.h"
#include "general.h"
#include "gbktext.h"
#include "generalfunc.h"
#include "installpath.h"
#include "resultfile.h"
#include "tubesheet.h"

namespace sheetcommon {

inline void CopyName(char (&to)[50], const char (&from)[50]) {
    std::memcpy(to, from, sizeof to);
    to[sizeof to - 1] = '\0';
}

// The name of a code in a name table; empty for a code outside it.
template <std::size_t N>
const std::string& NameOf(const std::string (&table)[N], int code) {
    static const std::string none;
    return code >= 0 && code < static_cast<int>(N) ? table[code] : none;
}

// The name tables of the listing and the data sheets.
template <class Sheet>
void FillNameTables(Sheet& s) {
    s.MaterialTypeNames[1] = "板材";
    s.MaterialTypeNames[2] = "管材";
    s.MaterialTypeNames[3] = "锻件";
    s.MaterialTypeNamesEnglish[1] = "PLATE";
    s.MaterialTypeNamesEnglish[2] = "TUBE";
    s.MaterialTypeNamesEnglish[3] = "FORGE";
    s.MediumNames[1] = "无害";
    s.MediumNames[2] = "易爆、毒性极高或高度危害";
    const char* types[] = {"", "a型", "b型", "c型", "d型", "e1型", "e2型", "e3型", "f型"};
    for (int i = 1; i < 9; ++i) s.ConnectionTypeNames[i] = types[i];
    s.TubeArrangementNames[1] = "三角形";
    s.TubeArrangementNames[2] = "正方形";
    const char* joints[] = {"", "不开槽胀接", "开槽胀接", "焊接", "强度焊 + 密封胀", "内孔焊"};
    for (int i = 1; i < 6; ++i) s.TubeJointNames[i] = joints[i];
    s.VerdictNames[0] = "合格";
    s.VerdictNames[1] = "不合格";
}

// Pressures and temperatures of the shell and channel sides; the exchanger diameter is the shell's.
template <class Sheet>
void CopyDesignConditions(Sheet& s, const General* shell, const General* channel) {
    if (shell) {
        s.ShellSideDesignPressure = shell->DesignPressure;
        s.ShellSideDesignTemperature = shell->DesignTemperature;
        s.ExchangerDiameter = shell->InnerDiameter;
    }
    if (channel) {
        s.TubeSideDesignPressure = channel->DesignPressure;
        s.TubeSideDesignTemperature = channel->DesignTemperature;
    }
}

// The shell and channel cylinders a tubesheet record names, with their design data; null where
// the record names no cylinder that exists.
struct ShellAndChannel {
    const General* shellGeneral = nullptr;
    const General* channelGeneral = nullptr;
    const Cylinder* shell = nullptr;
    const Cylinder* channel = nullptr;
};

inline ShellAndChannel FindShellAndChannel(const DataPackage& pkg, const TubeSheet& ts) {
    ShellAndChannel found;
    const int s = pkg.MatchingCylinderIndex(ts.ShellCylinderName, ts.ShellCylinderIndex);
    const int c = pkg.MatchingCylinderIndex(ts.ChannelCylinderName, ts.ChannelCylinderIndex);
    if (s >= 0) found.shellGeneral = pkg.General[s], found.shell = pkg.Cylinder[s];
    if (c >= 0) found.channelGeneral = pkg.General[c], found.channel = pkg.Cylinder[c];
    return found;
}

// The fields of the tubesheet record that every class takes as they are: medium, allowances,
// thickness, tubesheet material, tubes and joint.
template <class Sheet>
void CopyTubeSheetFields(Sheet& s, const TubeSheet& ts) {
    s.Medium = ts.Medium;
    s.PassPartitionArea = ts.PassPartitionArea;
    s.ShellSideGrooveDepth = ts.ShellSideGrooveDepth;
    s.TubeSidePartitionGrooveDepth = ts.TubeSidePartitionGrooveDepth;
    s.ShellSideCorrosionAllowance = ts.ShellSideCorrosionAllowance;
    s.TubeSideCorrosionAllowance = ts.TubeSideCorrosionAllowance;
    s.NominalThickness = ts.NominalThickness;
    s.TubeSheetMaterialStandard = ts.MaterialStandard;
    s.StrengthWeakeningFactor = ts.StrengthWeakeningFactor;
    s.RigidityWeakeningFactor = ts.RigidityWeakeningFactor;
    s.TubeSheetMaterialType = ts.MaterialType;
    CopyName(s.ShellCylinderName, ts.ShellCylinderName);
    CopyName(s.ChannelCylinderName, ts.ChannelCylinderName);
    CopyName(s.ChannelFlangeName, ts.ChannelFlangeName);
    CopyName(s.ShellFlangeName, ts.ShellFlangeName);
    CopyName(s.FloatingChannelCylinderName, ts.FloatingChannelCylinderName);
    s.NegativeToleranceGiven = ts.NegativeToleranceGiven != 0;
    s.NegativeTolerance = ts.NegativeTolerance;
    CopyName(s.TubeSheetMaterialName, ts.MaterialName);
    s.AllowableStressDesign = ts.AllowableStressDesign;
    s.AllowableStressRoom = ts.AllowableStressRoom;
    s.ElasticModulusDesign = ts.ElasticModulusDesign;
    s.TubeSheetPoissonRatio = ts.PoissonRatio;
    s.TubeCount = ts.TubeCount;
    s.TubePitch = ts.TubePitch;
    s.TubeOuterDiameter = ts.TubeOuterDiameter;
    s.TubeThickness = ts.TubeThickness;
    CopyName(s.TubeMaterialName, ts.TubeMaterialName);
    s.TubeAllowableStressDesign = ts.TubeAllowableStressDesign;
    s.TubeAllowableStressRoom = ts.TubeAllowableStressRoom;
    s.TubeYieldStrengthDesign = ts.TubeYieldStrengthDesign;
    s.TubeYieldStrengthRoom = ts.TubeYieldStrengthRoom;
    s.TubeElasticModulus = ts.TubeElasticModulus;
    s.TubeArrangement = ts.TubeLayout;
    s.TubeJoint = ts.TubeJoint;
    s.TubeJointLength = ts.TubeJointLength;
    s.TubeWeldJointFactor = ts.TubeWeldJointFactor;
    s.AllowablePullOutForce = ts.AllowablePullOutForce;
}

// Takes the shell and channel a tubesheet record names (whether both exist), its type, the design
// conditions and the fields every class takes as they are; returns the two cylinders.
template <class Sheet>
ShellAndChannel TakeTubeSheetRecord(Sheet& s, const DataPackage& pkg, const TubeSheet& ts) {
    const ShellAndChannel found = FindShellAndChannel(pkg, ts);
    s.ShellCylinderFound = found.shell && found.shellGeneral;
    s.ChannelCylinderFound = found.channel && found.channelGeneral;
    s.ConnectionType = ts.ConnectionType;
    CopyDesignConditions(s, found.shellGeneral, found.channelGeneral);
    CopyTubeSheetFields(s, ts);
    return found;
}

// Listing lines: label, number, unit; label and text.
inline std::string ListingLine(const char* label, float v, const char* unit = "") {
    return label + resultfile::ListingNumber(v) + unit + "\n";
}
inline std::string ListingLine(const char* label, const std::string& text) { return label + text + "\n"; }

// The first listing lines of the design data: pressures, temperatures, diameter and type.
template <class Sheet>
std::string ListingDesignRows(const Sheet& s) {
    std::string t = "@【计算参数】\n";
    t += ListingLine("  壳程设计压力 = ", s.ShellSideDesignPressure, " MPa");
    t += ListingLine("  壳程设计温度 = ", s.ShellSideDesignTemperature, " ℃");
    t += ListingLine("  管程设计压力 = ", s.TubeSideDesignPressure, " MPa");
    t += ListingLine("  管程设计温度 = ", s.TubeSideDesignTemperature, " ℃");
    t += ListingLine("  热交换器直径 = ", s.ExchangerDiameter, " mm");
    t += ListingLine("  管板结构形式 = ", NameOf(s.ConnectionTypeNames, s.ConnectionType));
    return t;
}

// The listing lines of the allowances and the thickness, and of the rim of the types above 2.
template <class Sheet>
std::string ListingPlateRows(const Sheet& s, const char* rimDiameterLabel) {
    std::string t = ListingLine("  管板分程处面积 = ", s.PassPartitionArea, " mm^2");
    t += ListingLine("  壳程侧结构开槽深度 = ", s.ShellSideGrooveDepth, " mm");
    t += ListingLine("  管程侧分程隔板槽深度 = ", s.TubeSidePartitionGrooveDepth, " mm");
    t += ListingLine("  壳程侧管板腐蚀裕量 = ", s.ShellSideCorrosionAllowance, " mm");
    t += ListingLine("  管程侧管板腐蚀裕量 = ", s.TubeSideCorrosionAllowance, " mm");
    t += ListingLine("  管板名义厚度 = ", s.NominalThickness, " mm");
    if (s.ConnectionType > 2) {
        t += ListingLine("  管板与管板法兰厚度之差值 = ", s.FlangeThicknessDifference, " mm");
        t += ListingLine(rimDiameterLabel, s.FlangeOuterDiameter, " mm");
    }
    return t;
}

// The listing lines of the tubesheet material and of the tubes, up to the tubes' modulus.
template <class Sheet>
std::string ListingMaterialRows(const Sheet& s) {
    std::string t = std::string("  管板材料 : ") + s.TubeSheetMaterialName + " (" +
                    NameOf(s.MaterialTypeNames, s.TubeSheetMaterialType) + ") \n";
    t += ListingLine("  设计温度许用应力 = ", s.AllowableStressDesign, " MPa");
    t += ListingLine("  常温许用应力 = ", s.AllowableStressRoom, " MPa");
    t += ListingLine("  设计温度弹性模量 = ", s.ElasticModulusDesign, " MPa");
    t += ListingLine("  管板刚度削弱系数  η= ", s.RigidityWeakeningFactor);
    t += "  换热管数量 = " + std::to_string(s.TubeCount) + "\n";
    t += ListingLine("  换热管中心间距 = ", s.TubePitch, " mm");
    t += ListingLine("  换热管外直径 = ", s.TubeOuterDiameter, " mm");
    t += ListingLine("  换热管厚度 = ", s.TubeThickness, " mm");
    t += ListingLine("  换热管材料 : ", std::string(s.TubeMaterialName));
    t += ListingLine("  设计温度许用应力 = ", s.TubeAllowableStressDesign, " MPa");
    t += ListingLine("  常温许用应力 = ", s.TubeAllowableStressRoom, " MPa");
    t += ListingLine("  设计温度屈服强度 = ", s.TubeYieldStrengthDesign, " MPa");
    t += ListingLine("  常温屈服强度 = ", s.TubeYieldStrengthRoom, " MPa");
    t += ListingLine("  设计温度弹性模量 = ", s.TubeElasticModulus, " MPa");
    return t;
}

// The listing lines of the tube layout and joint that end the design data.
template <class Sheet>
std::string ListingJointRows(const Sheet& s) {
    std::string t = ListingLine("  换热管排列形式 = ", NameOf(s.TubeArrangementNames, s.TubeArrangement));
    t += ListingLine("  管板与换热管连接形式 = ", NameOf(s.TubeJointNames, s.TubeJoint));
    t += ListingLine("  胀接或焊接长度 = ", s.TubeJointLength, " mm");
    return t;
}

// The first listing lines of the intermediate values: δ, a, At, DG of type a, R and Rt.
template <class Sheet>
std::string ListingParameterRows(const Sheet& s) {
    std::string t = "\n@【中间参数】\n";
    t += ListingLine("  管板有效厚度 = ", s.EffectiveThickness, " mm");
    t += ListingLine("  一根换热管壁金属横截面积 a = ", s.TubeMetalArea, " mm^2");
    t += ListingLine("  管板布管区的面积 At = ", s.PerforatedArea, " mm^2");
    if (s.ConnectionType == 1) t += ListingLine("  管箱法兰垫片压紧力作用中心圆直径 DG = ", s.GasketLoadDiameter, " mm");
    t += ListingLine("  管板计算半径 R = ", s.CalculationRadius, " mm");
    t += ListingLine("  管板布管区当量半径 Rt = ", s.PerforatedRadius, " mm");
    return t;
}

// A data sheet being built: numbered fields after GeneralFunc::Out, and its English block, which
// holds the English words of the text fields in the order of the Chinese sheet (the report pairs
// the lines of both files by field in that order).
struct SheetText {
    std::string text;
    std::string english;
    void Num(int n, float v) { text += GeneralFunc::Out(n, v); }
    void Text(int n, const std::string& v) { text += std::string(GeneralFunc::Out(n)) + v; }
    void English(int n, const std::string& v) { english += std::string(GeneralFunc::Out(n)) + v; }
    void Both(int n, const std::string& zh, const std::string& en) {
        Text(n, zh);
        English(n, en);
    }
};

// The English words of the sheets' name tables; empty for a code outside them, as in Chinese.
inline std::string MediumNameEnglish(int code) {
    return code == 1 ? "Harmless" : code == 2 ? "Explosive, extremely toxic or highly hazardous" : "";
}
inline std::string TubeArrangementNameEnglish(int code) {
    return code == 1 ? "Triangular" : code == 2 ? "Square" : "";
}
inline std::string TubeJointNameEnglish(int code) {
    static const char* names[] = {"", "Expanded without grooves", "Expanded with grooves", "Welded",
                                  "Strength welded and seal expanded", "Inner-bore welded"};
    return code >= 1 && code <= 5 ? names[code] : "";
}
inline const char* VerdictEnglish(int verdict) { return verdict == 0 ? "Safe" : "UnSafe"; }

// The template of a type for its load cases: the name with "3" before ".RTF" when only the
// combined case governs (ps·pt < 0), so that the report shows no rows of cases that do not apply.
// An installation whose templates lack that one keeps the type's template.
inline std::string CaseTemplate(const std::string& name, const std::vector<int>& cases) {
    const std::size_t dot = name.rfind('.');
    if (cases.size() != 1 || dot == std::string::npos) return name;
    const std::string combined = name.substr(0, dot) + "3" + name.substr(dot);
    return installpath::Exists("../dot/" + combined) ? combined : name;
}

// The fields that end a sheet: 9 the negative tolerance the effective thickness took, 192 to 196
// the cylinders and flanges the record names ("无" for none), 190 the verdict over every check of
// the sheet; the English block gets the texts of 190 to 196. The reference thickness of a check,
// 191, is appended after the reference design.
template <class Sheet>
void SheetConclusionFields(SheetText& f, const Sheet& s, bool anyFailed) {
    f.Num(9, s.NegativeTolerance);
    auto name = [&](int n, const char (&v)[50]) {
        const std::string t = gbk::OneLine(gbk::GetField(v));
        f.Both(n, t.empty() ? std::string("无") : t, t.empty() ? std::string("none") : t);
    };
    name(192, s.ShellCylinderName);
    name(193, s.ChannelCylinderName);
    name(194, s.ChannelFlangeName);
    name(195, s.ShellFlangeName);
    name(196, s.FloatingChannelCylinderName);
    f.Both(190, anyFailed ? "不合格" : "合格", VerdictEnglish(anyFailed ? 1 : 0));
}

// Fields 3 to 25 (design data, tubesheet material and plate).
template <class Sheet>
void SheetDesignFields(SheetText& f, const Sheet& s) {
    f.Num(3, s.ShellSideDesignPressure);
    f.Num(4, s.ShellSideDesignTemperature);
    f.Num(5, s.TubeSideDesignPressure);
    f.Num(6, s.TubeSideDesignTemperature);
    f.Num(7, s.ExchangerDiameter);
    f.Both(8, NameOf(s.MediumNames, s.Medium), MediumNameEnglish(s.Medium));
    f.Text(10, s.TubeSheetMaterialName);
    f.Both(11, NameOf(s.MaterialTypeNames, s.TubeSheetMaterialType),
           NameOf(s.MaterialTypeNamesEnglish, s.TubeSheetMaterialType));
    f.Num(12, s.AllowableStressDesign);
    f.Num(13, s.AllowableStressRoom);
    f.Num(14, s.ElasticModulusDesign);
    f.Num(15, s.TubeSheetPoissonRatio);
    f.Num(16, s.NominalThickness);
    f.Num(17, s.StrengthWeakeningFactor);
    f.Num(18, s.RigidityWeakeningFactor);
    f.Num(19, s.PassPartitionArea);
    f.Num(20, s.ShellSideGrooveDepth);
    f.Num(21, s.TubeSidePartitionGrooveDepth);
    f.Num(22, s.ShellSideCorrosionAllowance);
    f.Num(23, s.TubeSideCorrosionAllowance);
    f.Num(24, s.FlangeOuterDiameter);
    f.Num(25, s.FlangeThicknessDifference);
}

// Fields 30 to 39 (the tubes).
template <class Sheet>
void SheetTubeFields(SheetText& f, const Sheet& s) {
    f.Text(30, s.TubeMaterialName);
    f.Num(31, s.TubeAllowableStressDesign);
    f.Num(32, s.TubeAllowableStressRoom);
    f.Num(33, s.TubeYieldStrengthRoom);
    f.Num(34, s.TubeYieldStrengthDesign);
    f.Num(35, s.TubeElasticModulus);
    f.Num(36, static_cast<float>(s.TubeCount));
    f.Num(37, s.TubePitch);
    f.Num(38, s.TubeOuterDiameter);
    f.Num(39, s.TubeThickness);
}

// Fields 41 to 44 (layout and joint).
template <class Sheet>
void SheetJointFields(SheetText& f, const Sheet& s) {
    f.Both(41, NameOf(s.TubeArrangementNames, s.TubeArrangement), TubeArrangementNameEnglish(s.TubeArrangement));
    f.Both(42, NameOf(s.TubeJointNames, s.TubeJoint), TubeJointNameEnglish(s.TubeJoint));
    f.Num(43, s.TubeJointLength);
    f.Num(44, s.AllowablePullOutForce);
}

// Fields 52, 53, 62, 63 (the shell and channel cylinders).
template <class Sheet>
void SheetCylinderFields(SheetText& f, const Sheet& s) {
    f.Num(52, s.ShellCylinderElasticModulus);
    f.Num(53, s.ShellCylinderPoissonRatio);
    f.Num(62, s.ChannelCylinderElasticModulus);
    f.Num(63, s.ChannelCylinderPoissonRatio);
}

// Fields 101 to 100 in their written order: δ, At, Rt, a, DG, R, δs, βs, Ds, δh, βh, Dh.
template <class Sheet>
void SheetPlateFields(SheetText& f, const Sheet& s) {
    f.Num(101, s.EffectiveThickness);
    f.Num(102, s.PerforatedArea);
    f.Num(103, s.PerforatedRadius);
    f.Num(104, s.TubeMetalArea);
    f.Num(98, s.GasketLoadDiameter);
    f.Num(105, s.CalculationRadius);
    f.Num(106, s.ShellCylinderThickness);
    f.Num(107, s.ShellCylinderConstant);
    f.Num(99, s.ShellCylinderRigidity);
    f.Num(108, s.ChannelCylinderThickness);
    f.Num(109, s.ChannelCylinderConstant);
    f.Num(100, s.ChannelCylinderRigidity);
}

// Fields 111 to 119: the rim of the fixed tubesheet, D, ρt and the edge stiffness terms.
template <class Sheet>
void SheetRimFields(SheetText& f, const Sheet& s) {
    f.Num(111, s.FlangeWidth);
    f.Num(112, s.FlangeMeanRadius);
    f.Num(113, s.TubeSheetRigidity);
    f.Num(114, s.RadiusRatio);
    f.Num(115, s.ShellEdgeRigidityTerm);
    f.Num(116, s.ShellFlangeKf);
    f.Num(117, s.ChannelEdgeRigidityTerm);
    f.Num(118, s.ChannelFlangeKf);
    f.Num(119, s.Kf);
}

}  // namespace sheetcommon
