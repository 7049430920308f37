// The input checks of a flat cover and their error block.
#include <cmath>
#include <string>
#include "generalmaterial.h"
#include "ktdaflathead.h"
#include "ktfunc.h"
#include "platform.h"
#include "resultfile.h"

namespace {

// The report file uses the same number, so the error block and the result block go to the same
// listing.
constexpr int ResultModule = 2;

// ≤ 0 within the tolerance, or no finite number.
bool NotPositive(float v) { return !std::isfinite(v) || KtFunc::Le(v, 0); }
// < 0, or no finite number.
bool Negative(float v) { return !std::isfinite(v) || v < 0; }

}  // namespace

// Goes through the whole input instead of stopping at the first fault, so one run lists them
// together. Groups that apply to some cover types are tested for those types alone, since the
// other records may be blank.
int KtDaFlatHead::CheckInputData() {
    const std::string path = resultfile::ListingPath(ResultModule);
    // Tested first because the faults are reported through this listing; when it cannot be opened,
    // a message box is the remaining way to tell the user.
    if (!resultfile::CanAppend(path)) {
        platform::ShowMessage("出错信息", "无法打开结果文件 " + path + "，平盖未计算!", platform::Icon::Exclamation,
                              platform::Buttons::Ok);
        return 1;
    }
    // Cleared so that a second run of the same object does not repeat the faults of the first.
    ErrorCount = 0;
    ErrorText.clear();
    const float p = DesignPressure, Di = InnerDiameter;
    const KtDaThickness& t = Thickness;
    const KtDaMaterial& m = Material;
    const bool channel = Bolted() && IsChannelCover && HasPassPartition;

    // Written as a negated comparison so that a NaN is caught too: it fails every comparison, and
    // would slip through a plain test for more than 100.
    if (!(std::fabs(p) <= 100)) DataError("设计压力  > 100.0 MPa，超出标准适用范围");
    if (p > 0 && p < 0.1f) DataError("设计压力  < 0.1 MPa，超出标准适用范围");
    // The limit is a float literal on purpose: an entered -0.02 has the magnitude 0.02f and
    // passes, whereas the double 0.02 is slightly larger and would reject it. -0.01 is rejected,
    // -0.05 accepted.
    if (p < 0 && std::fabs(p) < 0.02f) DataError("设计压力  < -0.02 MPa，超出标准适用范围");
    if (KtFunc::Eq(p, 0)) DataError("设计压力  = 0.0 MPa，不合理");
    if (NotPositive(Di)) DataError("设备直径  <= 0.0 mm，不合理");
    if (Negative(LiquidPressure)) DataError("液柱静压力  < 0.0 MPa，不合理");
    if (TestKind <= 0) DataError("未选择耐压试验类型，不合理");
    if (Negative(TestPressure)) DataError("试验压力  < 0.0 MPa，不合理");
    if (Negative(t.C2)) DataError("腐蚀裕量  < 0.0 mm，不合理");
    if (Negative(t.NominalThickness)) DataError("平盖名义厚度  < 0.0 mm，不合理");
    // C1 counts as input only when it was entered; otherwise it is looked up later and there is
    // nothing to test here.
    if (m.MillUndertoleranceGiven && Negative(t.C1)) DataError("平盖材料负偏差  < 0.0 mm，不合理");
    if (m.Kind <= 0) DataError("未选择平盖材料类型，不合理");
    if (m.Name.empty()) DataError("未输入平盖材料名称，不合理");
    if (!GeneralMaterial::IsKnownStandard(m.Standard)) DataError(std::string("平盖") + UnknownStandardText);
    if (NotPositive(m.AllowableStress)) DataError("平盖材料设计温度下许用应力  <= 0.0 MPa，不合理");
    if (NotPositive(m.AllowableStress20)) DataError("平盖材料常温下许用应力  <= 0.0 MPa，不合理");
    if (NotPositive(m.YieldStrength20)) DataError("平盖材料常温下屈服强度  <= 0.0 MPa，不合理");
    // Type 0 means no choice was made and gets its own message; the else below belongs to this
    // test, so one type never yields both.
    if (CoverType == 0) DataError("未选择平盖类型序号，不合理");
    // a type without a formula would pass with δ = 0
    else if (CoverType < 1 || CoverType > 14) DataError("平盖类型序号  不在1～14之间，不合理");
    if (CoverType == 9) {
        if (NotPositive(StraightThickness)) DataError("平盖直边段名义厚度<=0，不合理");
        // The effective value was derived while reading the records, so a straight section used up
        // by its allowances shows here, even if its nominal thickness is positive.
        if (NotPositive(StraightEffectiveThickness)) DataError("平盖直边段有效厚度<=0，不合理");
    }
    if (Bolted()) {
        const KtDaGasket& g = CoverFlange.FlangeGasket;
        const KtDaBolt& b = CoverFlange.FlangeBolt;
        // Forms 1 to 3 have their seat shape set when the records are read, so the shape needs
        // testing from form 4 on.
        if (g.FacingForm <= 0) DataError("未选择密封面形式，不合理");
        // any other seat shape would give no gasket force, and any bolting would pass
        else if (g.FacingForm >= 4 && (g.SeatShape < 1 || g.SeatShape > 7))
            DataError("垫片压紧面形状序号  不在1～7之间，不合理");
        if (NotPositive(g.InnerDiameter)) DataError("平盖的垫片内径  <= 0.0 mm，不合理");
        if (NotPositive(g.OuterDiameter)) DataError("平盖的垫片外径  <= 0.0 mm，不合理");
        if (g.MaterialName.empty()) DataError("未输入垫片材料名称，不合理");
        if (NotPositive(g.FactorM)) DataError("垫片系数 <= 0.0，不合理");
        if (NotPositive(g.SeatingStress)) DataError("垫片比压力 <= 0.0 MPa，不合理");
        if (NotPositive(b.CircleDiameter)) DataError("平盖螺栓中心圆直径  <= 0.0 mm，不合理");
        if (NotPositive(static_cast<float>(b.NominalDiameter))) DataError("平盖的螺栓公称直径  <= 0.0 mm，不合理");
        if (NotPositive(b.RootDiameter)) DataError("平盖的螺栓根径  <= 0.0 mm，不合理");
        if (b.BoltCount <= 0) DataError("平盖的螺栓个数  <= 0，不合理");
        if (NotPositive(b.BoltMaterial.AllowableStress)) DataError("螺栓材料设计温度下许用应力  <= 0.0 MPa，不合理");
        // the required area divides by it
        if (NotPositive(b.BoltMaterial.AllowableStress20)) DataError("螺栓材料常温下许用应力  <= 0.0 MPa，不合理");
        // Zero is allowed here, as a flange without external moment or axial force is an ordinary
        // case.
        if (Negative(CoverFlange.BendingMoment)) DataError("法兰附加弯矩  < 0.0 MPa，不合理");
        if (Negative(CoverFlange.AxialForce)) DataError("法兰附加轴向拉力  < 0.0 MPa，不合理");
        // under external pressure the pre-tightening thickness has no value
        if (p < 0) DataError("螺栓连接平盖设计压力  < 0.0 MPa，超出标准适用范围");
        // The partition data matter only where the channel-cover rule will run; this is the same
        // condition as ChannelRule().
        if (channel) {
            if (NotPositive(GrooveDepth)) DataError("分程隔板槽深  <= 0.0 MPa，不合理");
            if (NotPositive(g.PartitionThickness)) DataError("分程隔板厚度  <= 0.0 MPa，不合理");
            if (NotPositive(g.PartitionArea)) DataError("分程隔板槽处垫片面积  <= 0.0 MPa，不合理");
        }
    }
    // Type 6 is included, since Welded() covers types 6 to 13 and Calculate runs the cylinder for
    // each of them.
    if (Welded()) {
        const KtDaCylinder& c = AttachedCylinder;
        if (Negative(c.Thickness.C2)) DataError("筒体腐蚀裕量  < 0.0 mm，不合理");
        if (c.Material.Kind <= 0) DataError("未选择筒体材料类型，不合理");
        if (c.Material.MillUndertoleranceGiven && Negative(c.Thickness.C1)) DataError("筒体材料负偏差  < 0.0 mm，不合理");
        if (c.Material.Name.empty()) DataError("未输入筒体材料名称，不合理");
        if (NotPositive(c.Material.AllowableStress)) DataError("筒体材料设计温度下许用应力  <= 0.0 MPa，不合理");
        if (NotPositive(c.InnerDiameter)) DataError("筒体内直径  <= 0.0 mm，不合理");
    }
    if (CoverType == 14) {
        if (NotPositive(RingOuterDiameter)) DataError("加强圆环外直径  <= 0.0 mm，不合理");
        if (RibCount < 6) DataError("筋板数量  < 6，不合理");
        if (NotPositive(RibThickness)) DataError("筋板厚度  <= 0.0 mm，不合理");
        if (NotPositive(RibHeight)) DataError("筋板高度  <= 0.0 mm，不合理");
        if (RibMaterialName.empty()) DataError("未输入筋板材料名称，不合理");
        if (NotPositive(RibAllowableStress)) DataError("筋板材料在设计温度下的许用应力  <= 0.0 MPa，不合理");
    }
    // These types calculate with the entered Dc. The others take the inner diameter, which is
    // tested above, or for bolted covers the gasket load diameter.
    if ((CoverType >= 3 && CoverType <= 6) || CoverType == 9 || CoverType == 10) {
        if (NotPositive(CalculationDiameter)) DataError("平盖计算直径  <= 0.0 mm，不合理");
    }
    // The limit holds for either sign of the pressure. With 0.6f an entered 0.6 passes; the double
    // 0.6 is slightly smaller than the float and would reject it.
    if (CoverType == 6 && !(std::fabs(p) <= 0.6f)) DataError("设计压力  > 0.6 MPa，超出平盖6的适用范围");

    if (ErrorCount == 0) return 0;
    std::string block = "***************平盖计算***************\n";
    block += "$发现" + std::to_string(ErrorCount) + "个数据不合理：\n";
    block += "  " + ErrorText + "\n";
    // The return value stays 1 whether or not this write succeeds, so a rejected cover is never
    // calculated.
    resultfile::Append(path, block);
    return 1;
}
