// Allowable compressive stresses of a cylinder under external pressure with an extra axial force
// and bending moment: hoop compression, axial compression from F or M, their combinations with
// the pressure, and the small rings that raise the allowable axial compressive stress.
//
// The input form takes tension as positive. The checks compare the magnitude of the axial stress
// of F and of M with the allowable compressive stresses, so a force or moment is never passed by
// its sign.
#include <cmath>
#include <string>

#include "designrounding.h"
#include "externalbuckling.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "gbktext.h"
#include "generalfunc.h"
#include "resultfile.h"

namespace {

constexpr int kMaxDesignRounds = 10000;

void RangeChecks(GeneralCylinder& cyl, GeneralCylinderExtraLoad& el, float de) {
    if (cyl.ExternalPressure.Scope(el.Do, de) > 2000.0f)
        throw GeneralException("外压圆筒组合载荷计算时，外径与厚度之比 >2000, 超出标准适用范围 !");
    el.rg = el.Getrg(el.Do, el.InnerDiameter);
    if (!(el.SlendernessRatio(el.Ku, el.UnsupportedLength, el.rg) < 200.0f))
        throw GeneralException("外压圆筒组合载荷计算时，结构的细长比系数 >=200, 超出标准适用范围 !");
}

// The stresses and the case checks of one thickness (flags [0] axial, [1] hoop).
void CompressiveChecks(GeneralCylinder& cyl, GeneralThickness& t, GeneralMaterial& m,
                       GeneralCylinderExtraLoad& el, NewM71& c, GeneralExternalPressureData& e) {
    const float de = t.EffectiveThickness;
    const float pc = cyl.CalculationPressure;
    const float p = cyl.DesignPressure;
    const float F = el.AxialForce;
    const float M = el.BendingMoment;
    const float apc = std::fabs(pc);
    el.Ac = el.GetAc(el.Do, el.InnerDiameter);
    el.Sigmaa = std::fabs(el.GetSigmaa(F, el.Ac));
    el.Sigmaq = el.GetSigmaq(apc, el.InnerDiameter, el.Ac);
    el.Sigmah = el.GetSigmah(apc, el.Do, de);
    el.W = el.GetW(el.Do, el.InnerDiameter);
    el.Sigmab = std::fabs(el.GetSigmab(M, el.W));
    el.Mx = e.GetMx(e.CalculationLength, el.Do, de);
    c.Eyt = c.GetEyt(m.Name, m.Kind, cyl.DesignTemperature, t.NominalThickness);
    el.DesignPressure = p;

    auto pass = [](float v, float limit) { return GeneralFunc::Le(v, limit) ? 1 : 0; };
    if (pc != 0) {
        el.FSh = e.FS;
        el.Sigmaha = e.SigmaHa;
        el.CheckPassed[0] = el.CheckPassed[1] = pass(el.Sigmah, el.Sigmaha);
    }
    if (F != 0) {
        el.AllowedAxialCompressive = el.GetAllowedAxialCompressiveStress(t, m, c);
        el.FSx = el.FS;
        el.CheckPassed[0] = el.CheckPassed[1] = pass(el.Sigmaa, el.AllowedAxialCompressive);
    }
    if (M != 0) {
        el.AllowedAxialCompressiveBending = el.GetAllowedAxialCompressiveStress(t, m, c);
        el.FSx = el.FS;
        el.CheckPassed[0] = el.CheckPassed[1] = pass(el.Sigmab, el.AllowedAxialCompressiveBending);
    }
    if (p != 0 && F != 0 && M == 0) {
        el.AllowedAxialFP = el.GetAllowedAxialCompressiveStressFP(m);
        if (el.AllowedAxialFP == -1.0f)
            throw GeneralException("外压圆筒组合载荷(p + F)计算时，λc >=1.2, 超出标准适用范围 !");
        el.CheckPassed[0] = pass(el.SigmaxFP, el.AllowedAxialFP);
        if (GeneralFunc::Lt(el.Lamdac, 1.2f) && GeneralFunc::Gt(el.Lamdac, 0.15f) && !(el.Sigmaa <= el.Sigmaxha))
            el.CheckPassed[0] = 0;
        el.AllowedCircumferenceFP = el.GetAllowedCircumferenceCompressiveStressFP();
        // Above lambda 0.15 the hoop allowable follows the same relation as below it (axial
        // allowable over c2); a zero allowable would fail every shell there.
        if (!GeneralFunc::Le(el.Lamdac, 0.15f)) el.AllowedCircumferenceFP = el.AllowedAxialFP / el.c2;
        el.CheckPassed[1] = pass(el.Sigmah, el.AllowedCircumferenceFP);
    }
    if (p != 0 && F == 0 && M != 0) {
        el.AllowedAxialMP = el.GetAllowedAxialCompressiveStressMP(m);
        el.CheckPassed[0] = pass(el.Sigmab + el.Sigmaq, el.AllowedAxialMP);
        el.AllowedCircumferenceMP = el.GetAllowedCircumferenceCompressiveStressMP();
        el.CheckPassed[1] = pass(el.Sigmah, el.AllowedCircumferenceMP);
    }
    if (p != 0 && F != 0 && M != 0) {
        el.InteractionValue = el.GetAllowedCompressiveStressFMP(m);
        if (el.InteractionValue == -1.0f)
            throw GeneralException("外压圆筒组合载荷(p + F + M)计算时，λc >=1.2, 超出标准适用范围 !");
        el.CheckPassed[0] = el.CheckPassed[1] = pass(el.InteractionValue, 1.0f);
    }
    if (p == 0 && F != 0 && M != 0) {
        el.InteractionValue = el.GetAllowedCompressiveStressFM(m);
        if (el.InteractionValue == -1.0f)
            throw GeneralException("外压圆筒组合载荷(F + M)计算时，λc >=1.2, 超出标准适用范围 !");
        el.CheckPassed[0] = el.CheckPassed[1] = pass(el.InteractionValue, 1.0f);
    }
}

// Ms of the small-ring spacing on this shell; true within the limit of 15 (NaN is not).
bool MsHeld(const GeneralCylinder& cyl, GeneralCylinderExtraLoad& el, float de) {
    el.Ms = el.GetMs(cyl.SmallRing.Spacing, el.Do, de);
    return GeneralFunc::Le(el.Ms, 15.0f);
}

// Small rings strong enough to raise the allowable axial compressive stress (flags [3], [4]).
void RingChecks(GeneralCylinder& cyl, GeneralCylinderExtraLoad& el, float de) {
    const float Ls = cyl.SmallRing.Spacing;
    if (!MsHeld(cyl, el, de))
        throw GeneralException("采用加强圈来提高许用轴向压缩应力时 Ms > 15, 超出标准适用范围 !");
    el.AllowedAs = el.GetAllowedAs(Ls, el.Ms, de);
    el.CheckPassed[3] = GeneralFunc::Ge(cyl.SmallRing.SectionArea, el.AllowedAs) ? 1 : 0;
    el.AllowedIsA = el.GetAllowedIsA(Ls, el.Ms, de);
    el.CheckPassed[4] = GeneralFunc::Ge(cyl.SmallRing.ActualInertia, el.AllowedIsA) ? 1 : 0;
}

}  // namespace

int GeneralCylinder::ExternalPressureExtraLoadCheck() {
    GeneralCylinderExtraLoad& el = ExtraLoad;
    const float dn = Thickness.NominalThickness;
    Material.CreepTemperature = Material.GetCreepTemperature(Material.Kind, Material.Name, dn);
    if (DesignTemperature > Material.CreepTemperature)
        throw GeneralException("设计温度超过材料的蠕变温度，组合载荷作用下的许用压缩应力计算方法不适用 !");
    // Under pressure the shell check has worked out C1; at zero pressure nothing has.
    if (DesignPressure == 0)
        Thickness.C1 = Thickness.GetC1(dn, InnerDiameter, Material.Kind, Material.Name, Thickness.C1Given);
    el.Do = el.GetDo(InnerDiameter, dn);
    Thickness.EffectiveThickness = Thickness.CalculateEffectiveThickness(dn, Thickness.C1, Thickness.C2);
    const float de = Thickness.EffectiveThickness;
    el.InnerDiameter = el.GetDi(el.Do, de);
    el.DesignTemperature = DesignTemperature;
    RangeChecks(*this, el, de);
    CompressiveChecks(*this, Thickness, Material, el, Chart, ExternalPressure);
    if (ExternalPressure.RingSetting >= 1) RingChecks(*this, el, de);
    return 0;
}

int GeneralCylinder::ExternalPressureExtraLoadDesign(GeneralThickness& t, GeneralMaterial& m,
                                                     GeneralCylinderExtraLoad& el, NewM71& c) {
    GeneralExternalPressureData& e = ExternalPressure;
    const float Di = InnerDiameter;
    const float T = DesignTemperature;
    const bool pressure = DesignPressure != 0;
    const bool rings = ExternalPressure.RingSetting >= 1;
    // No plate of the grade gives Ms <= 15 at this ring spacing.
    const std::string msUnreachable =
        gbk::OneLine(gbk::GetField(Name)) + "：采用加强圈来提高许用轴向压缩应力时，小加强圈间距 Ls = " +
        resultfile::ListingNumber(SmallRing.Spacing) + " mm 下材料厚度范围内没有 Ms <= 15 的厚度，请减小小加强圈间距 Ls !";
    // The next available thickness above dn; false after a rounding failure that is only noted.
    auto raise = [&](float from, const char* message) -> bool {
        const float dn = t.RoundThickness(from, m.Kind, m.Name, m.Standard);
        if (!RoundingHeld(t, dn, message)) return false;
        t.NominalThickness = dn;
        t.C1 = t.GetC1(dn, Di, m.Kind, m.Name, t.C1Given);
        return true;
    };
    constexpr char kAboveRange[] = "外压圆筒组合附加载荷设计计算时，圆整后名义厚度超出材料厚度上限 !";
    if (!pressure) {
        m.Category = m.QueryCategory(m.Kind, m.Name, m.Standard);
        t.MinThickness = t.GetMinThickness(m.Category, ApplyMinThickness);
        m.MinSize = m.QueryMinsize(m.Kind, m.Name, t.MinThickness, m.Standard);
        const float s0 = t.MinThickness + t.C2;
        float s = (m.MinSize > s0) ? m.MinSize : s0;
        const float c1 = t.GetC1(s, Di, m.Kind, m.Name, t.C1Given);
        const float de = s - c1 - t.C2;
        if (!(de > 0) || (2 * s + Di) / de > 2000.0f) {
            // The thinnest shell whose own Do/de stays within 2000:
            // s - C1 - C2 >= (Di + 2 s) / 2000.
            s = static_cast<float>((0.0005 * Di + c1 + t.C2) / 0.999) * 1.0001f;
        }
        // the start is an available thickness like every later one
        if (!raise(s, kAboveRange)) return -1;
    }
    const float dmin = t.MinThickness;
    const float apc = std::fabs(CalculationPressure);
    for (int pass = 0;; ++pass) {
        if (pass >= kMaxDesignRounds)
            throw GeneralException("外压圆筒组合附加载荷设计计算时，厚度搜索未能收敛 !");
        if (pressure) {
            // the hoop allowable of this thickness, as its check will find it
            externalbuckling::TakeThickness(*this, t, m, e, t.NominalThickness);
            externalbuckling::Evaluate(*this, t, m, e, c, true, false);
        }
        el.Do = el.GetDo(Di, t.NominalThickness);
        t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
        const float de = t.EffectiveThickness;
        el.InnerDiameter = el.GetDi(el.Do, de);
        el.DesignTemperature = T;
        RangeChecks(*this, el, de);
        CompressiveChecks(*this, t, m, el, c, e);
        bool passed = el.CheckPassed[0] == 1 && el.CheckPassed[1] == 1;
        if (pressure) passed = passed && !(apc > e.AllowedPc) && GeneralFunc::Ge(de, dmin);
        // The check of the designed plate limits Ms at the small-ring spacing: a plate that
        // carries the loads but exceeds the limit is raised as well.
        const bool msHeld = !rings || MsHeld(*this, el, de);
        if (passed && msHeld) break;
        if (passed) el.RaisedForMs = true;
        if (!raise(t.NominalThickness + 0.1f, passed ? msUnreachable.c_str() : kAboveRange)) return -1;
    }
    if (pressure) {
        // leave the buckling data and the chart as the shell's own evaluation gives them, and the
        // material values of the thickness chosen
        externalbuckling::Evaluate(*this, t, m, e, c, true, false);
        const float dn = t.NominalThickness;
        m.AllowableStress = m.GetAllowableStress(T, dn, 0, m.Standard);
        m.AllowableStress20 = m.GetAllowableStress20(dn, m.Standard);
    }
    if (rings) RingChecks(*this, el, t.EffectiveThickness);
    return 0;
}
