// Input checks of one cylinder: one message line per violated rule, collected into an error
// block of the listing.
#include <cmath>
#include <string>
#include "gbktext.h"
#include "generalcylinder.h"
#include "resultfile.h"

namespace {

// Conditions written so that a value that is not a number, or infinite, fails them.
bool NotPositive(float v) { return !(v > 0) || std::isinf(v); }
// Zero passes here but fails NotPositive. The choice between the two decides whether a field may
// be left at zero, as the nominal thickness may when it is to be designed.
bool Negative(float v) { return !(v >= 0) || std::isinf(v); }

}  // namespace

// Collects instead of throwing, so one pass reports every broken rule. Text and count grow
// together, because the block heading states the count.
int GeneralCylinder::DataError(const std::string& message) {
    ErrorText += message;
    ErrorText += "\n";
    ++ErrorCount;
    return 0;
}

// Works on the members filled by GetInputData, not on the record, so it must run after it. Returns
// 0 for accepted input and 1 for rejected input.
int GeneralCylinder::CheckInputData() {
    // The messages go only to the listing, so a listing that cannot be written rejects the
    // cylinder before any rule is tested.
    if (!resultfile::CanAppend(resultfile::ListingPath(ResultModule))) return 1;
    ErrorCount = 0;
    ErrorText.clear();
    const float p = DesignPressure;
    const bool extra = HasExtraLoad;

    // The limit applies to both signs, and exactly 100 passes. The negated form also reports a
    // pressure that is not a number, which would slip past the plain comparisons below.
    if (!(std::fabs(p) <= 100.0f)) DataError("设计压力  > 100.0 MPa，超出标准适用范围");
    // As a float, 0.1 is about 0.1000000015, just above the double 0.1, so an entered 0.1 is
    // accepted.
    if (p > 0 && static_cast<double>(p) < 0.1) DataError("设计压力  < 0.1 MPa，超出标准适用范围");
    if (p < 0 && std::fabs(static_cast<double>(p)) < 0.02) DataError("设计压力  < -0.02 MPa，超出标准适用范围");
    if (p == 0 && !extra) DataError("设计压力  = 0.0 MPa，不合理");
    if (NotPositive(InnerDiameter)) DataError("设备直径  <= 0.0 mm，不合理");
    if (Negative(LiquidPressure)) DataError("液柱静压力  < 0.0 MPa，不合理");
    if (TestKind <= 0) DataError("未选择耐压试验类型，不合理");
    if (TestKind > 3) DataError("耐压试验类型  > 3，不合理");
    if (Negative(TestPressure)) DataError("试验压力  < 0.0 MPa，不合理");
    if (Negative(Thickness.C2)) DataError("腐蚀裕量  < 0.0 mm，不合理");
    if (Negative(Thickness.NominalThickness)) DataError("名义厚度  < 0.0 mm，不合理");
    if (NotPositive(Length)) DataError("圆筒长度  <= 0.0 mm，不合理");
    // An entered tolerance is judged only when the record marks it as given; GetC1 later receives
    // the same flag.
    if (Thickness.C1Given && Negative(Thickness.C1)) DataError("负偏差  < 0.0 mm，不合理");
    if (Material.Kind <= 0) DataError("未选择圆筒材料类型，不合理");
    if (Material.Kind > 3) DataError("圆筒材料类型  > 3，不合理");
    if (Material.Name[0] == '\0') DataError("未输入材料名称，不合理");
    if (!Material.KnownStandard()) DataError(UnknownStandardText);
    if (NotPositive(Material.AllowableStress)) DataError("设计温度下许用应力  <= 0.0 MPa，不合理");
    if (NotPositive(Material.AllowableStress20)) DataError("常温下许用应力  <= 0.0 MPa，不合理");
    if (NotPositive(Material.YieldStrength20)) DataError("常温下屈服强度  <= 0.0 MPa，不合理");
    // One of the two loads is enough: force 5000 with moment 0 passes, and both lines appear only
    // when both are zero. Ku, the unsupported length and Cm are required only in the block for
    // zero or negative pressure.
    if (p > 0 && extra) {
        if (ExtraLoad.AxialForce == 0 && ExtraLoad.BendingMoment == 0) {
            DataError("附加轴向力  = 0.0 N，不合理");
            DataError("附加弯矩  = 0.0 N.mm，不合理");
        }
        if (!(ExtraLoad.LoadFactor >= 1.0f)) DataError("组合载荷系数  < 1.0 ，不合理");
    }

    if (p < 0 || (p == 0 && extra)) {
        const GeneralExternalPressureData& e = ExternalPressure;
        const float L = e.CalculationLength;
        // Under negative pressure a length of 0 is allowed and asks for the length to be designed.
        // At zero pressure no design is run, so the length must be given.
        if (p < 0 && Negative(L)) DataError("计算长度  < 0.0 mm，不合理");
        if (p == 0 && NotPositive(L)) DataError("计算长度  <= 0.0 mm，不合理");
        if (e.RingSetting < 0) DataError("未选择加强圈设置情况，不合理");
        if (e.RingSetting > 2) DataError("加强圈设置情况  > 2，不合理");
        // Each design needs the other value: the thickness search uses the length, the length
        // search uses the thickness. Length 0 with thickness 10 passes; both at 0 leave nothing to
        // start from.
        if (p < 0 && L == 0 && Thickness.NominalThickness == 0)
            DataError("圆筒计算长度 = 0.0 mm且名义厚度 = 0.0 mm ，不合理");
        // Zero pressure checks a given shell under the extra loads: there is nothing to design.
        if (p == 0 && Thickness.NominalThickness == 0) DataError("设计压力 = 0.0 MPa时名义厚度 = 0.0 mm，不合理");
        // The settings build on each other: with setting 2 the small ring is tested here and the
        // large ring in the next block.
        if (e.RingSetting >= 1) {
            if (e.RingPosition <= 0) DataError("未选择加强圈位置，不合理");
            if (e.RingPosition > 2) DataError("加强圈位置  > 2，不合理");
            if (SmallRing.MaterialKind <= 0) DataError("未选择加强圈材料类型，不合理");
            if (SmallRing.MaterialKind > 3) DataError("加强圈材料类型  > 3，不合理");
            if (NotPositive(SmallRing.YieldStrength)) DataError("加强圈材料设计温度下屈服强度  < 0.0 MPa，不合理");
            if (SmallRing.SectionType[0] == '\0') DataError("加强圈型钢类型未输入 ，不合理");
            if (SmallRing.SectionSpec[0] == '\0') DataError("加强圈型钢规格未输入 ，不合理");
            if (NotPositive(SmallRing.Spacing))
                DataError("加强圈中心线至相邻两侧加强圈中心线（或支撑线）距离之和的一半  < 0.0 mm，不合理");
            if (NotPositive(SmallRing.LB)) DataError("LB  <= 0.0 mm，不合理");
        }
        if (e.RingSetting >= 2) {
            if (e.RingPosition <= 0) DataError("未选择加强圈位置，不合理");
            if (LargeRing.MaterialKind <= 0) DataError("未选择加强圈材料类型，不合理");
            if (LargeRing.MaterialKind > 3) DataError("加强圈材料类型  > 3，不合理");
            if (NotPositive(LargeRing.YieldStrength)) DataError("加强圈材料设计温度下屈服强度  < 0.0 MPa，不合理");
            if (LargeRing.SectionType[0] == '\0') DataError("加强圈型钢类型未输入 ，不合理");
            if (LargeRing.SectionSpec[0] == '\0') DataError("加强圈型钢规格未输入 ，不合理");
            if (NotPositive(LargeRing.Spacing))
                DataError("加强圈中心线至相邻两侧大加强圈中心线（或支撑线）距离之和的一半  <= 0.0 mm，不合理");
            const int count = LargeRing.SegmentCount;
            // The count is tested before the lengths are read, since the array has only
            // kMaxSegments slots. A count of 12 is reported and the sum is skipped.
            if (count < 1) {
                DataError("LF范围内筒节段数  < 1 ，不合理");
            } else if (count > GeneralCylinderStiffeningRingData::kMaxSegments) {
                DataError("LF范围内筒节段数  > 10 ，不合理");
            } else {
                float sum = 0;
                for (int i = 0; i < count; ++i) sum += LargeRing.SegmentLengths[i];
                // Compared without tolerance: 1500 + 1500 + 2000 matches a spacing of 5000. A
                // length that is not a number makes the sum unequal and is reported too.
                if (sum != LargeRing.Spacing) DataError("LF范围内各段筒节长度Ls(i)之和不等于LF，不合理");
            }
        }
    }

    if (p <= 0 && extra) {
        const GeneralCylinderExtraLoad& x = ExtraLoad;
        if (x.AxialForce == 0 && x.BendingMoment == 0) {
            DataError("附加轴向力  = 0.0 N，不合理");
            DataError("附加弯矩  = 0.0 N.mm，不合理");
        }
        if (!(x.LoadFactor >= 1.0f)) DataError("组合载荷系数  < 1.0 ，不合理");
        if (NotPositive(x.Ku)) DataError("轴压系数  <= 0.0 ，不合理");
        if (NotPositive(x.UnsupportedLength)) DataError("圆筒体在经受压杆失稳时的横向无支撑长度  <= 0.0 ，不合理");
        // Cm is required only when force and moment act together; with one of them alone its value
        // is not judged.
        if (x.AxialForce != 0 && x.BendingMoment != 0 && NotPositive(x.Cm)) DataError("参数 Cm <= 0.0 ，不合理");
    }

    // Accepted input writes nothing to the listing here.
    if (ErrorCount == 0) return 0;
    // Zero pressure gets the external heading, in line with the branch Calculate takes for it.
    std::string block = std::string("***************") + (p > 0 ? "内压圆筒计算(" : "外压圆筒计算(") +
                        gbk::OneLine(gbk::GetField(Name)) + ")***************\n";
    block += "$发现" + std::to_string(ErrorCount) + "个数据不合理：\n";
    block += "  " + ErrorText + "\n\n";
    resultfile::Append(resultfile::ListingPath(ResultModule), block);
    return 1;
}
