// The input checks of a cone: every failed rule adds one message; the messages go into the
// listing as one error block and the cone is not calculated. A value that is not a finite
// number fails the rule of its quantity.
#include <cmath>
#include <string>
#include "gbktext.h"
#include "generalexception.h"
#include "generalmaterial.h"
#include "ktdaconicalshellcalc.h"
#include "ktfunc.h"
#include "platform.h"
#include "resultfile.h"

namespace {

// Gathers the unreasonable values of a cone before anything is calculated, so that the user can
// correct them in one pass. CheckInputData goes from the cone's own values to the end cylinders,
// segments, extra loads and rings, and each failed rule goes through DataError into the shared
// ErrorText and ErrorCount. The count decides at the end whether a block is written and 1
// returned. Two cases leave this path: a listing that cannot be opened, and a ring material whose
// modulus lookup fails, which throws.
constexpr int kModule = 2;

// Zero passes, since a nominal thickness of 0 asks for a design. The finite test is needed because
// an ordinary comparison with NaN is false and would let it through.
bool Negative(float v) { return !std::isfinite(v) || KtFunc::Lt(v, 0); }
bool NotPositive(float v) { return !std::isfinite(v) || KtFunc::Le(v, 0); }
// Accepts angles above 0 up to and including 60 degrees. This also keeps the cosine at 0.5 or more
// where lengths and diameters are divided by it.
bool AngleOutside(float a) { return !std::isfinite(a) || KtFunc::Le(a, 0) || KtFunc::Gt(a, 60); }

}  // namespace

// Does not stop the check. Text and count must grow together, because the heading of the error
// block quotes the count.
void KtDaConicalShellCalc::DataError(const std::string& message) {
    ErrorText += message + "\n";
    ErrorCount += 1;
}

// Both ends share these rules, with the end's name as prefix. C1 is judged only when it was
// entered, and an empty material name, for which ReadEndCylinder made no queries, is reported
// here.
void KtDaConicalShellCalc::CheckEndCylinder(KtDaCylinder& c, const char* end) {
    const std::string e = end;
    if (NotPositive(c.InnerDiameter)) DataError(e + "筒体内径  = 0.0 mm，不合理");
    if (Negative(c.Thickness.C2)) DataError(e + "筒体腐蚀裕量  < 0.0 mm，不合理");
    if (Negative(c.Thickness.NominalThickness)) DataError(e + "筒体名义厚度  < 0.0 mm，不合理");
    if (c.Material.MillUndertoleranceGiven && Negative(c.Thickness.C1)) DataError(e + "筒体负偏差  < 0.0 mm，不合理");
    if (c.Material.Kind < 1) DataError(e + "筒体未选择材料类型，不合理");
    if (c.Material.Name.empty()) DataError(e + "筒体未输入材料名称，不合理");
    if (NotPositive(c.Material.AllowableStress)) DataError(e + "筒体设计温度下许用应力  < 0.0 MPa，不合理");
}

// Looks at the main thickness chain alone, because the external and junction chains start as
// copies of it.
void KtDaConicalShellCalc::CheckSegment(KtDaConicalShell& s) {
    const std::string e = "第" + KtFunc::ConvertIntToStr(s.SegmentNumber) + "段锥壳(自大端起)";
    if (Negative(s.LiquidPressure)) DataError(e + "液柱静压力  < 0.0 MPa，不合理");
    if (Negative(s.TestPressure)) DataError(e + "试验压力  < 0.0 MPa，不合理");
    if (Negative(s.Thickness.C2)) DataError(e + "腐蚀裕量  < 0.0 mm，不合理");
    if (Negative(s.Thickness.NominalThickness)) DataError(e + "名义厚度  < 0.0 mm，不合理");
    if (s.Material.MillUndertoleranceGiven && Negative(s.Thickness.C1)) DataError(e + "负偏差  < 0.0 mm，不合理");
    if (s.Material.Kind < 1) DataError(e + "未选择材料类型，不合理");
    if (s.Material.Name.empty()) DataError(e + "未输入材料名称，不合理");
    if (NotPositive(s.Material.AllowableStress)) DataError(e + "设计温度下许用应力  < 0.0 MPa，不合理");
    if (NotPositive(s.Material.AllowableStress20)) DataError(e + "常温下许用应力  < 0.0 MPa，不合理");
    if (NotPositive(s.Material.YieldStrength20)) DataError(e + "常温下屈服强度  < 0.0 MPa，不合理");
}

// More than a check: it also stores the ring's thickness, modulus and section sizes, which the
// slenderness rules at the end need. k counts from 1.
void KtDaConicalShellCalc::CheckRing(KtDaConicalShell& s, int k, float previousPosition) {
    KtDaStiffeningRingOnConicalShell& r = s.Ring;
    const std::string e = "第" + KtFunc::ConvertIntToStr(k) + "个加强圈(自大端起)，";
    if (r.MaterialKind < 1) DataError(e + "未选择加强圈材料类型，不合理");
    if (!(r.YieldStrength > 0) || !std::isfinite(r.YieldStrength))
        DataError(e + "加强圈材料设计温度下屈服强度  < 0.0 MPa，不合理");
    if (r.SectionType[0] == '\0') DataError(e + "加强圈型钢类型未输入 ，不合理");
    if (r.SectionSpec[0] == '\0') DataError(e + "加强圈型钢规格未输入 ，不合理");
    if (NotPositive(r.AxialPosition)) DataError(e + "加强圈距锥壳大端距离 <= 0.0mm ，不合理");
    // Positions must rise strictly: 300 then 500 passes, 300 then 300 fails. The first ring has no
    // predecessor to compare with.
    if (k > 1 && !KtFunc::Gt(r.AxialPosition, previousPosition))
        DataError(e + "加强圈距锥壳大端距离小于前一个加强圈至锥壳大端的距离 ，不合理");
    r.RingThickness = r.GetThickness(r.SectionType, r.SectionSpec);
    r.ElasticModulus = Charts.GetEyt(r.MaterialName, r.MaterialKind, s.DesignTemperature, r.RingThickness);
    // A negative modulus signals a failed lookup. The exception ends the check, so the messages
    // gathered so far are not appended here.
    if (r.ElasticModulus < 0) throw GeneralException(gbk::GetField(Charts.Message));
    r.GetSectionSize(r.SectionType, r.SectionSpec);
    const float E = r.ElasticModulus, ReL = r.YieldStrength;
    const float t1 = r.SectionSizes[0], h1 = r.SectionSizes[1], t2 = r.SectionSizes[2], h2 = r.SectionSizes[3];
    // With E = 200000 and ReL = 235 the root is about 29.2 and this limit about 10.9, so 100 by 10
    // passes and 120 by 10 fails. A size of 0 skips its rule.
    if (t1 > 0 && h1 > 0 && h1 / t1 > 0.375f * std::sqrt(E / ReL)) DataError(e + "截面尺寸不符合公式6-9!");
    if (t2 > 0 && h2 > 0 && h2 / t2 > std::sqrt(E / ReL)) DataError(e + "截面尺寸不符合公式6-10!");
}

int KtDaConicalShellCalc::CheckInputData() {
    const std::string listing = resultfile::ListingPath(kModule);
    if (!resultfile::CanAppend(listing)) {
        platform::ShowMessage("出错信息", "无法打开结果文件 ../tem/m02，锥壳未计算!", platform::Icon::Exclamation,
                              platform::Buttons::Ok);
        return 1;
    }
    KtDaConicalShellSet& set = Set();
    // The entered angles are judged, not the set's single one: for an eccentric cone that is the
    // larger, and 30 would hide a second angle of -5.
    const float p = set.DesignPressure, a = HalfApexAngle, a2 = HalfApexAngle2;
    if (AngleOutside(a)) DataError("半锥角不合理");
    if (ConeKind == 5 && AngleOutside(a2)) DataError("半锥角2不合理");
    if (ConeKind == 5 && KtFunc::Lt(p, 0)) DataError("标准中没有提供偏心锥壳外压计算的方法!");
    if (!std::isfinite(p) || KtFunc::Gt(std::fabs(p), 100.0f)) DataError("设计压力  > 100.0 MPa，超出标准适用范围");
    // 0.05 is refused and 0.1 accepted; on the external side -0.01 is refused and -0.02 accepted.
    if (KtFunc::Gt(p, 0) && KtFunc::Lt(p, 0.1f)) DataError("设计压力  < 0.1 MPa，超出标准适用范围");
    if (KtFunc::Lt(p, 0) && KtFunc::Lt(std::fabs(p), 0.02f)) DataError("设计压力  < -0.02 MPa，超出标准适用范围");
    if (KtFunc::Eq(p, 0) && !set.HasExtraLoad) DataError("设计压力  = 0.0 MPa，不合理");
    if (set.Segments.front().TestKind < 1) DataError("未选择耐压试验类型，不合理");
    if (!CountError.empty()) DataError(CountError);
    if (!GeneralMaterial::IsKnownStandard(set.Segments.front().Material.Standard)) DataError(UnknownStandardText);

    CheckEndCylinder(set.LargeEndCylinder, "大端");
    CheckEndCylinder(set.SmallEndCylinder, "小端");
    for (KtDaConicalShell& s : set.Segments) CheckSegment(s);

    if (KtFunc::Gt(p, 0) && set.HasExtraLoad) {
        const GeneralCylinderExtraLoad& x = set.Segments.front().ExtraLoad;
        if (KtFunc::Eq(x.AxialForce, 0) && KtFunc::Eq(x.BendingMoment, 0))
            DataError("选择了有附加载荷,但附加轴向力及附加弯矩均没有输入，不合理");
        if (!std::isfinite(x.LoadFactor) || KtFunc::Lt(x.LoadFactor, 1.0f)) DataError("组合载荷系数  < 1.0 ，不合理");
    }
    const size_t n = set.Segments.size();
    // There is one ring fewer than segments. An invalid ring count has left a single segment, so
    // this part is then skipped.
    if (KtFunc::Lt(p, 0) && n >= 2) {
        for (size_t k = 1; k < n; ++k)
            CheckRing(set.Segments[k - 1], static_cast<int>(k), k > 1 ? set.Segments[k - 2].Ring.AxialPosition : 0);
    }

    if (ErrorCount <= 0) return 0;
    std::string block = "***************锥壳计算***************\n";
    block += "$发现" + KtFunc::ConvertIntToStr(ErrorCount) + "个数据不合理：\n";
    block += "  " + ErrorText + "\n";
    resultfile::Append(listing, block);
    return 1;
}
