// The structure coefficient and the thickness of a flat cover: design, check with a reference
// design, the ribs and central ring of a ribbed cover and the channel-cover deflection rule.
#include <algorithm>
#include <cmath>
#include <vector>
#include "generalexception.h"
#include "ktdaflathead.h"
#include "ktfunc.h"
#include "ktgeo2d.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
// Passes of the design loop (allowable stress and coefficient) and of the rib loop (one plate
// each) before a design gives up.
constexpr int StressPasses = 100;
constexpr int RibPasses = 5000;

}  // namespace

// ---- coefficient ----

std::array<float, 2> KtDaFlatHead::CalculateCoefficient(KtDaThickness cover, KtDaThickness cylinder) {
    switch (CoverType) {
        case 1: case 2: return CalculateBoltedCoefficient();
        case 3: case 4: case 5: return {0, 0.3f};
        case 6: return CalculateKnuckleCoefficient(cover, cylinder);
        case 7: case 8: case 9: case 10: return {0, GetCoefficientByChartA()};
        case 11: case 12: case 13: return {0, GetCoefficientByChartB()};
        default: return {0, 0};
    }
}

std::array<float, 2> KtDaFlatHead::CalculateBoltedCoefficient() {
    KtDaGasket& g = CoverFlange.FlangeGasket;
    g.StoreWidths();
    CalculationDiameter = g.LoadDiameter;
    const double Dc = CalculationDiameter;
    const double LG = (CoverFlange.FlangeBolt.CircleDiameter - g.LoadDiameter) / 2.0;
    const std::array<float, 2> W = CoverFlange.CalculateBoltLoads(IsChannelCover, HasPassPartition);
    CoverFlange.FlangeBolt.DesignLoads = W;
    const double pc = CalculationPressure, D3 = Dc * Dc * Dc;
    return {static_cast<float>(1.78 * W[0] * LG / (pc * D3)), static_cast<float>(0.3 + 1.78 * W[1] * LG / (pc * D3))};
}

std::array<float, 2> KtDaFlatHead::CalculateKnuckleCoefficient(KtDaThickness cover, KtDaThickness cylinder) {
    const double dep = cover.EffectiveThickness, des = cylinder.EffectiveThickness, ds = cylinder.CalculatedThickness;
    const double Dc = CalculationDiameter, L = KnuckleLength;
    const double A = (1.1 - 0.8 * (des / dep) * (des / dep)) * std::sqrt(Dc * dep);
    const double B = 2.0 * std::sqrt(Dc * des);
    // Below zero the knuckle is longer than 1.1·√(Dc·δep) ≥ A, so K1 = 0.1 whatever C is.
    const double inner = 1.1 - L / std::sqrt(Dc * dep);
    const double C = inner < 0 ? 0.0 : 1.12 * des * std::sqrt(inner);
    const float Lf = KnuckleLength, Af = static_cast<float>(A), Bf = static_cast<float>(B);
    const bool small = KtFunc::Ge(Lf, Af) ||
                       (KtFunc::Lt(Lf, Af) && KtFunc::Ge(Lf, Bf) &&
                        KtFunc::Ge(static_cast<float>(ds), static_cast<float>(C)) && SlopeOk);
    return {0, small ? 0.1f : 0.17f};
}

float KtDaFlatHead::GetCoefficientByChartA() { return GetCoefficientByChart(ChartA); }
float KtDaFlatHead::GetCoefficientByChartB() { return GetCoefficientByChart(ChartB); }

float KtDaFlatHead::GetCoefficientByChart(const char* file) {
    KtDaThickness& cyl = AttachedCylinder.Thickness;
    const float es = CoverType == 9 ? StraightEffectiveThickness : cyl.EffectiveThickness;
    const float r = es / cyl.CalculatedThickness;
    float params[11];
    for (int k = 0; k < 11; ++k) params[k] = 1.0f + 0.1f * k;
    int i = KtFunc::LocateInAscendingArray(params, 11, r);
    if (i < 0) i = r < 1.0f ? 0 : 9;  // a ratio that is no number reads the last curves
    ChartRatio = r;
    ChartRatioBeyond = KtFunc::Lt(r, 1.0f) ? -1 : KtFunc::Le(r, 2.0f) ? 0 : 1;
    std::vector<float> X1, Y1, X2, Y2;
    KtFunc::ReadFileAboutFigure(file, 2 * i + 1, X1);
    KtFunc::ReadFileAboutFigure(file, 2 * i + 2, Y1);
    KtFunc::ReadFileAboutFigure(file, 2 * i + 3, X2);
    KtFunc::ReadFileAboutFigure(file, 2 * i + 4, Y2);
    const float x = cyl.CalculatedThickness / (InnerDiameter / 2);
    ChartAbscissa = x;
    auto onCurve = [&](const std::vector<float>& X, const std::vector<float>& Y) {
        if (X.size() < 2 || X.size() != Y.size())
            throw GeneralException(std::string("数据文件内容不完整:") + file + "!");
        int j = KtFunc::LocateInAscendingArray(X, static_cast<int>(X.size()), x);
        if (j >= 0) return KtFunc::GetValueByLinearInterpolation(X[j], X[j + 1], Y[j], Y[j + 1], x);
        // beyond the curve's ends its end line extended, never below the end value: the
        // extension may fall towards or below 0 where the curve rises
        const bool below = !(x >= X.front());
        j = below ? 0 : static_cast<int>(X.size()) - 2;
        const float extended = KtFunc::GetValueByLinearInterpolation(X[j], X[j + 1], Y[j], Y[j + 1], x);
        const float end = below ? Y.front() : Y.back();
        return std::isfinite(extended) ? std::max(end, extended) : end;
    };
    const float y1 = onCurve(X1, Y1), y2 = onCurve(X2, Y2);
    // K falls as the ratio grows: beyond the last curve its value holds (the conservative side,
    // and a straight extension would reach 0 and below); below the first curve the extension
    // raises K
    if (ChartRatioBeyond == 1 || !std::isfinite(r)) return y2;
    return KtFunc::GetValueByLinearInterpolation(params[i], params[i + 1], y1, y2, r);
}

const char* KtDaFlatHead::ChartRatioName() const { return CoverType == 9 ? "δef/δs" : "δes/δs"; }

std::string KtDaFlatHead::ChartRatioNote() const {
    if (!Welded() || CoverType == 6 || ChartRatioBeyond == 0) return "";
    const std::string name = ChartRatioName();
    std::string r = resultfile::ListingNumber(ChartRatio);
    if (CoverType == 9) r += "（直边段有效厚度δef = " + resultfile::ListingNumber(StraightEffectiveThickness) + " mm）";
    if (ChartRatioBeyond > 0)
        return "$  " + name + " = " + r + " 大于图表的最大值2.0，按" + name + " = 2.0的曲线取Ks\n";
    return "$  " + name + " = " + r + " 小于图表的最小值1.0，按" + name + " = 1.0和1.1的曲线外推取Ks\n";
}

// ---- thickness ----

float KtDaFlatHead::CalculateThickness(KtDaMaterial m, int state, std::array<float, 2> k) {
    const double pc = std::fabs(CalculationPressure), Dc = CalculationDiameter;
    if (CoverType >= 1 && CoverType <= 13) {
        const double d0 = Dc * std::sqrt(k[0] * pc / m.AllowableStress20);
        const double d1 = Dc * std::sqrt(k[1] * pc / m.AllowableStress);
        if (state == 0) return static_cast<float>(d0);
        if (state == 1) return static_cast<float>(d1);
        return static_cast<float>(std::max(d0, d1));
    }
    if (CoverType == 14) {
        const double s = std::sin(Pi / RibCount);
        EquivalentDiameter = std::max(static_cast<float>(Dc * s / (1 + s)), RingOuterDiameter);
        const double d = 0.55 * EquivalentDiameter * std::sqrt(pc / m.AllowableStress);
        return static_cast<float>(std::max(d, 6.0));
    }
    return 0;
}

float KtDaFlatHead::CalculateNominalThickness(KtDaThickness& t, KtDaMaterial& m) {
    if (ChannelRule()) return t.RoundThickness(t.CalculatedThickness + std::max(t.C1 + t.C2, GrooveDepth), m);
    return t.CalculateNominalThickness(m, 0);
}

float KtDaFlatHead::CalculateEffectiveThickness(KtDaThickness& t, KtDaMaterial m) {
    const float e = t.CalculateEffectiveThickness(m, 0);
    return ChannelRule() ? std::min(e, t.NominalThickness - GrooveDepth) : e;
}

void KtDaFlatHead::QueryMaterialProperties(KtDaMaterial& m, KtDaThickness t) {
    const float dn = t.NominalThickness;
    m.AllowableStress = m.QueryAllowStress(dn, DesignTemperature, StressRow());
    m.AllowableStress20 = m.QueryAllowStress(dn, 20, StressRow());
    m.YieldStrength20 = m.QueryYieldStrength(dn, 20);
    m.ElasticModulus = m.QueryElasticModulus(Thickness.NominalThickness, DesignTemperature);
}

bool KtDaFlatHead::CheckRoundedThickness(float nominal) {
    if (KtFunc::Ge(nominal, 0)) return false;  // a value that is no number fails too
    if (SuppressRoundError) {
        RoundFailed = true;
        return true;
    }
    throw GeneralException("平盖设计计算时，圆整后名义厚度超出材料厚度上限 !");
}

void KtDaFlatHead::DesignThickness(KtDaThickness& t, KtDaMaterial& m, int state) {
    const float Tstate = state == 1 ? DesignTemperature : 20.0f;
    t = t.CreateInitialThickness(m, 0);
    // m's allowable stresses for t's δn, and the one of the state
    auto lookUp = [&]() {
        m.AllowableStress = m.QueryAllowStress(t.NominalThickness, DesignTemperature, StressRow());
        m.AllowableStress20 = m.QueryAllowStress(t.NominalThickness, 20, StressRow());
        return m.QueryAllowStress(t.NominalThickness, Tstate, StressRow());
    };
    // Each pass sizes the plate with the stress and the coefficient of the plate of the pass
    // before (K of a cover with a knuckle depends on the cover's own δe); the design stands when
    // the plate it gives has that stress and that coefficient again, so that a check of it
    // meets the same numbers.
    float next = lookUp();
    std::array<float, 2> k = CalculateCoefficient(t, AttachedCylinder.Thickness);
    bool stressSettled = false, coefficientSettled = false;
    for (int pass = 0;; ++pass) {
        if (pass == StressPasses) {
            if (!coefficientSettled)
                throw GeneralException("平盖设计计算时，结构特征系数Ks与名义厚度的迭代不收敛 !");
            throw GeneralException("平盖设计计算时，许用应力与名义厚度的迭代不收敛 !");
        }
        const float used = next;
        const std::array<float, 2> kUsed = k;
        t.CalculatedThickness = CalculateThickness(m, state, kUsed);
        t.NominalThickness = CalculateNominalThickness(t, m);
        if (CheckRoundedThickness(t.NominalThickness)) return;
        t.EffectiveThickness = CalculateEffectiveThickness(t, m);
        if (CoverType == 14 && !RaiseForRibs(t, m)) return;
        next = lookUp();
        k = CalculateCoefficient(t, AttachedCylinder.Thickness);
        stressSettled = KtFunc::Eq(next, used);
        coefficientSettled = KtFunc::Eq(k[0], kUsed[0]) && KtFunc::Eq(k[1], kUsed[1]);
        if (stressSettled && coefficientSettled) break;
    }
    t.EffectiveThickness = CalculateEffectiveThickness(t, m);
}

bool KtDaFlatHead::RaiseForRibs(KtDaThickness& t, KtDaMaterial& m) {
    for (int pass = 0; CheckRibSection(t) == 1; ++pass) {
        if (pass == RibPasses)
            throw GeneralException("平盖加强筋设计计算时，加强筋板的抗弯截面模量始终不足 !");
        // the next plate of the series, at least 1 mm thicker
        t.NominalThickness = t.RoundThickness(t.NominalThickness + 1.0f, m);
        if (CheckRoundedThickness(t.NominalThickness)) return false;
        t.EffectiveThickness = CalculateEffectiveThickness(t, m);
    }
    return true;
}

void KtDaFlatHead::Design() {
    ModeText = "设计";
    if (Bolted()) {
        KtDaThickness pre = Thickness, op = Thickness;
        DesignThickness(pre, Material, 0);
        DesignThickness(op, Material, 1);
        Thickness = pre.NominalThickness > op.NominalThickness ? pre : op;
    } else {
        DesignThickness(Thickness, Material, 1);
    }
    QueryMaterialProperties(Material, Thickness);
    Thickness.EffectiveThickness = CalculateEffectiveThickness(Thickness, Material);
    Coefficient = CalculateCoefficient(Thickness, AttachedCylinder.Thickness);
    // the plate chosen carries both states: its δ is the larger of the two at its own allowable
    // stresses, as its check finds it (the other state was sized on a plate of its own); where
    // that plate falls short of it, the next plates of the series are tried
    if (!Bolted()) return;
    for (int pass = 0;; ++pass) {
        Thickness.CalculatedThickness = CalculateThickness(Material, 2, Coefficient);
        if (KtFunc::Ge(Thickness.EffectiveThickness, Thickness.CalculatedThickness)) return;
        if (pass == StressPasses) throw GeneralException("平盖设计计算时，预紧与操作两种状态下的名义厚度未能找到 !");
        Thickness.NominalThickness = Thickness.RoundThickness(Thickness.NominalThickness + 1.0f, Material);
        if (CheckRoundedThickness(Thickness.NominalThickness)) return;
        QueryMaterialProperties(Material, Thickness);
        Thickness.EffectiveThickness = CalculateEffectiveThickness(Thickness, Material);
        Coefficient = CalculateCoefficient(Thickness, AttachedCylinder.Thickness);
    }
}

void KtDaFlatHead::Check() {
    ModeText = "校核";
    QueryMaterialProperties(Material, Thickness);
    Thickness.EffectiveThickness = CalculateEffectiveThickness(Thickness, Material);
    Coefficient = CalculateCoefficient(Thickness, AttachedCylinder.Thickness);
    Thickness.CalculatedThickness = CalculateThickness(Material, 2, Coefficient);
    if (CoverType == 14) CheckRibSection(Thickness);

    // the reference design: a rounding failure only leaves it out; any other failure is listed
    // in its place and then ends the run
    SuppressRoundError = true;
    KtDaMaterial m = Material;
    Reference = ReferenceDesign();
    Reference.Run([&] {
        if (Bolted()) {
            KtDaThickness pre = Thickness, op = Thickness;
            DesignThickness(pre, m, 0);
            if (!RoundFailed) DesignThickness(op, m, 1);
            if (!RoundFailed) SecondThickness = pre.NominalThickness > op.NominalThickness ? pre : op;
        } else {
            SecondThickness = Thickness;
            DesignThickness(SecondThickness, m, 1);
        }
    });
    // the rib values follow the checked plate again, not the reference design
    if (CoverType == 14) CheckRibSection(Thickness);
}

// ---- ribbed cover ----

int KtDaFlatHead::CheckRibSection(KtDaThickness t) {
    RibFlangeWidth = static_cast<float>(Pi * RingOuterDiameter / RibCount);
    RibSectionModulus =
        KtGeoTshapedSteelSection(RibThickness, RibHeight, RibFlangeWidth, t.EffectiveThickness).CalculateSectionModulus();
    const double Dc = CalculationDiameter;
    RequiredRibSectionModulus =
        static_cast<float>(0.08 * std::fabs(CalculationPressure) * Dc * Dc * Dc / (RibCount * RibAllowableStress));
    return KtFunc::Ge(RibSectionModulus, RequiredRibSectionModulus) ? 0 : 1;
}

void KtDaFlatHead::CheckCentralRing() {
    RingSectionModulus = KtGeoRectangle(CentralRingThickness, CentralRingHeight).CalculateSectionModulus();
    PlainRibSectionModulus = KtGeoRectangle(RibThickness, RibHeight).CalculateSectionModulus();
    if (!KtFunc::Ge(RingSectionModulus, PlainRibSectionModulus))
        throw GeneralException("平盖中心加强圆环的抗弯截面模量小于加强筋板截面模量,不符合7.5.5,");
}

// ---- channel cover with a pass partition ----

void KtDaFlatHead::CheckChannelCover() {
    const float E = Material.QueryElasticModulus(Thickness.NominalThickness, DesignTemperature);
    Material.ElasticModulus = E;
    if (!(E > 0) || !std::isfinite(E))
        throw GeneralException("平盖材料设计温度下的弹性模量 <= 0，无法按GB151的公式7-5计算管箱平盖厚度 !");
    const KtDaGasket& g = CoverFlange.FlangeGasket;
    const KtDaBolt& b = CoverFlange.FlangeBolt;
    const double DG = g.LoadDiameter, Db = b.CircleDiameter, LG = (Db - DG) / 2;
    const double W = static_cast<double>(b.ActualArea) * b.BoltMaterial.AllowableStress;
    const double Di = InnerDiameter;
    AllowedDeflection = KtFunc::Le(InnerDiameter, 600) ? 0.8f : static_cast<float>(std::min(0.00125 * Di, 2.0));
    PlateThickness = Thickness;
    const double pc = CalculationPressure, DG4 = DG * DG * DG * DG;
    KtDaThickness t = Thickness;
    t.CalculatedThickness = static_cast<float>(std::cbrt((0.0435 * pc * DG4 + 0.5 * W * LG * DG) / (E * AllowedDeflection)));
    t.NominalThickness = CalculateNominalThickness(t, Material);
    if (!KtFunc::Ge(t.NominalThickness, 0))
        throw GeneralException("按GB151的公式7-5计算管箱平盖厚度时，圆整后名义厚度超出材料厚度上限 !");
    t.EffectiveThickness = CalculateEffectiveThickness(t, Material);
    if (ModeText == "设计") {
        if (Thickness.NominalThickness < t.NominalThickness) Thickness = t;
    } else {
        if (SecondThickness.NominalThickness < t.NominalThickness) SecondThickness = t;
        if (Thickness.CalculatedThickness < t.CalculatedThickness) Thickness.CalculatedThickness = t.CalculatedThickness;
    }
    ChannelThickness = t;
    const double de = Thickness.EffectiveThickness;
    Deflection = static_cast<float>((0.0435 * pc * DG4 + 0.25 * W * (Db - DG) * DG) / (E * de * de * de));
}

bool KtDaFlatHead::DeflectionPasses() const { return KtFunc::Le(Deflection, AllowedDeflection); }

bool KtDaFlatHead::CoverPasses() {
    const float need = std::max(Thickness.CalculatedThickness, Thickness.GetMinThickness(Material));
    return std::isfinite(Thickness.CalculatedThickness) && KtFunc::Ge(Thickness.EffectiveThickness, need);
}
