// Cylinder under external pressure: the dispatcher, the buckling check of a given shell and the
// two designs (thickness for a given length, length for a given thickness).
#include <cmath>

#include "designrounding.h"
#include "externalbuckling.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "generalfunc.h"

namespace externalbuckling {

void Evaluate(const GeneralCylinder& cyl, GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e,
              NewM71& c, bool search, bool markLengthIndependent) {
    const float de = t.EffectiveThickness;
    const float dn = t.NominalThickness;
    const float T = cyl.DesignTemperature;
    if (e.Scope(e.Do, de) > 2000.0f)
        throw GeneralException("外压圆筒计算时，外径与厚度之比 >2000, 超出标准适用范围 !");
    e.Mx = e.GetMx(e.CalculationLength, e.Do, de);
    if (markLengthIndependent) {
        const float r = static_cast<float>(2.0 * std::pow(static_cast<double>(e.Do) / de, 0.94));
        if (r <= e.Mx || e.Mx <= 1.5f) e.LengthIndependent = 1;
    }
    e.A = e.GetA(e.Mx, e.Do, de);
    c.Eyt = c.GetEyt(m.Name, m.Kind, T, dn);
    if (c.Eyt < 0) throw GeneralException(c.Message);
    e.SigmaHe = e.GetSigmahe(c.Eyt, e.A);
    c.EttA = c.GetEttA(m.Name, m.Kind, 1, T, dn, e.A, m.YieldStrength, m.YieldStrength20);
    if (c.EttA < 0) throw GeneralException(c.Message);
    c.Eta = c.FactorEta(c.EttA, c.Eyt);
    e.Eyt = c.Eyt;
    e.EttA = c.EttA;
    e.Eta = c.Eta;
    e.SigmaHc = e.GetSigmahe(c.Eta, e.SigmaHe);
    e.FS = e.GetFS(e.SigmaHc, m.YieldStrength);
    e.SigmaHa = e.GetSigmaha(e.SigmaHc, e.FS);
    e.AllowedPc = e.GetAllowedPc(e.SigmaHa, e.Do, de);
    if (search && !std::isfinite(e.AllowedPc))
        throw GeneralException("外压圆筒计算时，许用外压无法计算 !");
}

void TakeThickness(const GeneralCylinder& cyl, GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e,
                   float dn) {
    const float T = cyl.DesignTemperature;
    t.NominalThickness = dn;
    m.YieldStrength = m.GetYieldStrength(T, dn, m.Standard);
    m.YieldStrength20 = m.GetYieldStrength20(dn, m.Standard);
    t.C1 = t.GetC1(dn, cyl.InnerDiameter, m.Kind, m.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(dn, t.C1, t.C2);
    e.Do = 2 * dn + cyl.InnerDiameter;
}

}  // namespace externalbuckling

namespace {

using externalbuckling::Evaluate;

// Bounds of the searches; a search that has not settled by then cannot settle at all.
constexpr int kMaxThicknessRounds = 200000;
constexpr int kMaxLengthRounds = 200000;
constexpr char ThicknessSearchFailed[] = "外压圆筒已知计算长度设计厚度时，厚度搜索未能收敛 !";
constexpr char LengthSearchFailed[] = "外压圆筒已知厚度设计计算长度时，长度搜索未能收敛 !";

void CheckCreep(GeneralMaterial& m, float T, float dn) {
    m.CreepTemperature = m.GetCreepTemperature(m.Kind, m.Name, dn);
    if (T > m.CreepTemperature)
        throw GeneralException("设计温度超过材料的蠕变温度，外压圆筒计算方法不适用 !");
}

}  // namespace

int GeneralCylinder::ExternalPressureCal() {
    const int rings = ExternalPressure.RingSetting;
    if (CalculationMode > 0) {
        if (DesignPressure < 0) {
            ExternalPressureCheck();
            if (ExternalCheckPassed > 0) {
                if (rings >= 1) ExternalPressureSmallRingCheck();
                if (rings >= 2) ExternalPressureLargeRingCheck();
            }
        }
    } else if (DesignPressure < 0) {
        const bool sizing = Thickness.NominalThickness == 0;
        if (sizing) ExternalPressureDesign1(Thickness, Material, ExternalPressure, Chart);
        if (ExternalPressure.CalculationLength == 0)
            ExternalPressureDesign2(Thickness, Material, ExternalPressure, Chart);
        // The thickness sized for the pressure alone is raised until the combined loads pass
        // as well, before the rings are checked on the shell that is listed.
        if (sizing && HasExtraLoad) ExternalPressureExtraLoadDesign(Thickness, Material, ExtraLoad, Chart);
        if (rings >= 1) ExternalPressureSmallRingCheck();
        if (rings >= 2) ExternalPressureLargeRingCheck();
    }
    if (HasExtraLoad) ExternalPressureExtraLoadCheck();
    return 0;
}

int GeneralCylinder::ExternalPressureCheck() {
    const float dn = Thickness.NominalThickness;
    CheckCreep(Material, DesignTemperature, dn);
    Thickness.C1 = Thickness.GetC1(dn, InnerDiameter, Material.Kind, Material.Name, Thickness.C1Given);
    Thickness.EffectiveThickness = Thickness.CalculateEffectiveThickness(dn, Thickness.C1, Thickness.C2);
    ExternalPressure.Do = 2 * dn + InnerDiameter;
    Evaluate(*this, Thickness, Material, ExternalPressure, Chart, false, false);
    Material.Category = Material.QueryCategory(Material.Kind, Material.Name, Material.Standard);
    Thickness.MinThickness = Thickness.GetMinThickness(Material.Category, ApplyMinThickness);
    ExternalCheckPassed = (GeneralFunc::Ge(Thickness.EffectiveThickness, Thickness.MinThickness) &&
                           std::fabs(CalculationPressure) <= ExternalPressure.AllowedPc) ? 1 : 0;

    // The two hints: the length this thickness allows, the thickness this length needs. A
    // rounding failure of the second only leaves it out; any other failure is listed in place of
    // its hint and then ends the run (Calculate throws it again once the cylinder is listed).
    ReferenceLengthDesign.Run([&] {
        GeneralThickness t = Thickness;
        GeneralMaterial m = Material;
        NewM71 c = Chart;
        ExternalPressureDesign2(t, m, ReferenceExternalPressure, c);
    });
    ReferenceThicknessDesign.Run([&] {
        GeneralMaterial m = Material;
        NewM71 c = Chart;
        GeneralExternalPressureData e = ExternalPressure;
        ReferenceThickness.SuppressRoundError = true;
        ExternalPressureDesign1(ReferenceThickness, m, e, c);
    });
    Thickness.CalculatedThickness = ReferenceThickness.CalculatedThickness;
    return 0;
}

int GeneralCylinder::ExternalPressureDesign1(GeneralThickness& t, GeneralMaterial& m,
                                             GeneralExternalPressureData& e, NewM71& c) {
    const float Di = InnerDiameter;
    const float T = DesignTemperature;
    const float pc = std::fabs(CalculationPressure);
    m.Category = m.QueryCategory(m.Kind, m.Name, m.Standard);
    t.MinThickness = ApplyMinThickness ? t.GetMinThickness(m.Category, true) : 1.0f;
    m.MinSize = m.QueryMinsize(m.Kind, m.Name, t.MinThickness, m.Standard);
    const float dmin = t.MinThickness;

    // The values of a nominal thickness; the search keeps one plate for many of its steps, and
    // they are worked out once for it.
    float refreshedFor = std::nanf("");
    auto refresh = [&]() {
        if (t.NominalThickness == refreshedFor) return;
        refreshedFor = t.NominalThickness;
        m.YieldStrength = m.GetYieldStrength(T, t.NominalThickness, m.Standard);
        m.YieldStrength20 = m.GetYieldStrength20(t.NominalThickness, m.Standard);
        t.C1 = t.GetC1(t.NominalThickness, Di, m.Kind, m.Name, t.C1Given);
        e.Do = 2 * t.NominalThickness + Di;
    };
    // The nominal thickness for a searched effective thickness, rounded up to an available one.
    // Rounding is a step function: once x rounds to n, every value in [x, n) does too, so the
    // search asks the tables again only when it leaves that range.
    float plateFrom = std::nanf(""), plate = std::nanf("");
    auto roundUp = [&](float x) -> float {
        if (x >= plateFrom && x < plate) return plate;
        const float n = t.RoundThickness(x, m.Kind, m.Name, m.Standard);
        if (n >= 0) {
            if (n == plate) {
                plateFrom = std::fmin(plateFrom, x);
            } else {
                plateFrom = x;
                plate = n;
            }
        }
        return n;
    };
    auto round = [&](bool failIfAbove) -> bool {
        const float dn = roundUp(t.EffectiveThickness + t.C1 + t.C2);
        if (failIfAbove && !RoundingHeld(t, dn, "外压圆筒已知计算长度设计厚度时，圆整后名义厚度超出材料厚度上限 !"))
            return false;
        t.NominalThickness = dn;
        return true;
    };

    const float start = dmin + t.C2;
    t.NominalThickness = (m.MinSize > start) ? m.MinSize : start;
    refresh();
    t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
    if (!(t.EffectiveThickness > 0) || e.Do / t.EffectiveThickness > 2000.0f) {
        // A start outside the formulas' range (a thin large shell): the thinnest shell whose own
        // Do/de stays within 2000, de >= (Di + 2 dn)/2000 with dn = de + C1 + C2.
        t.EffectiveThickness = static_cast<float>((Di + 2.0 * (t.C1 + t.C2)) / 1998.0 * 1.000001);
        if (!round(true)) return -1;
        refresh();
        t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
    }

    bool raised = false;
    bool rounded = false;   // the nominal thickness came from the rounding
    bool atFloor = false;   // thinning stopped at the minimum thickness or the range of the formulas
    for (int pass = 0;; ++pass) {
        if (pass >= kMaxThicknessRounds)
            throw GeneralException(ThicknessSearchFailed);
        Evaluate(*this, t, m, e, c, true, false);
        const float pa = e.AllowedPc;
        if (pc > pa) {
            raised = true;
            const float ratio = (pc - pa) / pc;
            float step = 0.01f;
            if (ratio > 1.0f) step = 1.0f;
            else if (ratio > 0.5f) step = 0.5f;
            else if (ratio > 0.4f) step = 0.4f;
            else if (ratio > 0.3f) step = 0.3f;
            else if (ratio > 0.2f) step = 0.2f;
            t.EffectiveThickness = GeneralFunc::Step(t.EffectiveThickness, step, ThicknessSearchFailed);
            if (!round(true)) return -1;
            rounded = true;
            refresh();
        } else if (pc < pa && !raised) {
            // Thinner only while the shell keeps the minimum thickness and Do/de stays in range.
            const float next = GeneralFunc::Step(t.EffectiveThickness, -0.01f, ThicknessSearchFailed);
            if (next < dmin || !(e.Do / next <= 2000.0f)) {
                atFloor = true;
                break;
            }
            t.EffectiveThickness = next;
            round(false);
            rounded = true;
            refresh();
        } else {
            break;
        }
    }
    if (atFloor || !rounded || t.EffectiveThickness < dmin) {
        // The shell as it stands carries the pressure: keep the minimum thickness and make the
        // nominal thickness an available one.
        if (t.EffectiveThickness < dmin) t.EffectiveThickness = dmin;
        if (!round(true)) return -1;
        refresh();
    }
    const float searched = t.EffectiveThickness;

    // The shell listed and checked is the rounded plate, de = dn - C1 - C2, and its buckling
    // data are those of that thickness. Where the tolerance of the plate leaves it short of the
    // pressure or of the minimum thickness (C1 growing with the thickness), the next plate is
    // taken.
    t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
    Evaluate(*this, t, m, e, c, true, false);
    for (int pass = 0; pc > e.AllowedPc || GeneralFunc::Lt(t.EffectiveThickness, dmin); ++pass) {
        if (pass >= kMaxThicknessRounds)
            throw GeneralException(ThicknessSearchFailed);
        const float up = t.RoundThickness(t.NominalThickness + 0.1f, m.Kind, m.Name, m.Standard);
        if (!RoundingHeld(t, up, "外压圆筒已知计算长度设计厚度时，圆整后名义厚度超出材料厚度上限 !")) return -1;
        externalbuckling::TakeThickness(*this, t, m, e, up);
        Evaluate(*this, t, m, e, c, true, false);
    }
    CheckCreep(m, T, t.NominalThickness);
    t.CalculatedThickness = searched;
    const float dn = t.NominalThickness;
    m.AllowableStress = m.GetAllowableStress(T, dn, 0, m.Standard);
    m.AllowableStress20 = m.GetAllowableStress20(dn, m.Standard);
    m.YieldStrength20 = m.GetYieldStrength20(dn, m.Standard);
    m.YieldStrength = m.GetYieldStrength(T, dn, m.Standard);
    return 0;
}

int GeneralCylinder::ExternalPressureDesign2(GeneralThickness& t, GeneralMaterial& m,
                                             GeneralExternalPressureData& e, NewM71& c) {
    const float pc = std::fabs(CalculationPressure);
    const float dn = t.NominalThickness;
    CheckCreep(m, DesignTemperature, dn);
    t.C1 = t.GetC1(dn, InnerDiameter, m.Kind, m.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(dn, t.C1, t.C2);
    m.Category = m.QueryCategory(m.Kind, m.Name, m.Standard);
    t.MinThickness = t.GetMinThickness(m.Category, ApplyMinThickness);
    if (ApplyMinThickness && GeneralFunc::Lt(t.EffectiveThickness, t.MinThickness))
        throw GeneralException("外压圆筒计算时，输入厚度不满足最小厚度要求，无法进行计算长度设计!");
    e.Do = 2 * dn + InnerDiameter;
    e.CalculationLength = e.Do;

    // The lengthening ends at the latest where the shell turns length-independent, at
    // Mx = 2·(Do/δe)^0.94; a shell that steps of 1000 mm cannot bring there within the bound of
    // the search (walls of 1e8 mm) cannot settle: it fails at once instead of spending its rounds
    // of chart reads in vain.
    const double de = t.EffectiveThickness, Do = e.Do;
    if (de > 0 && Do > 0) {
        const double independent = 2.0 * std::pow(Do / de, 0.94) * std::sqrt(0.5 * Do * de);
        if (!((independent - e.CalculationLength) / 1000.0 < kMaxLengthRounds))
            throw GeneralException(LengthSearchFailed);
    }

    bool shortening = false;
    for (int pass = 0;; ++pass) {
        if (pass >= kMaxLengthRounds)
            throw GeneralException(LengthSearchFailed);
        Evaluate(*this, t, m, e, c, true, true);
        const float pa = e.AllowedPc;
        if (pc > pa) {
            if (e.LengthIndependent == 1) break;
            shortening = true;
            e.CalculationLength = GeneralFunc::Step(e.CalculationLength, -1.0f, LengthSearchFailed);
        } else if (pc < pa && !shortening) {
            if (e.LengthIndependent == 1) break;
            const float ratio = (pa - pc) / pc;
            float step = 1.0f;
            if (ratio > 1.0f) step = 1000.0f;
            else if (ratio > 0.5f) step = 500.0f;
            else if (ratio > 0.1f) step = 100.0f;
            else if (ratio > 0.01f) step = 10.0f;
            e.CalculationLength = GeneralFunc::Step(e.CalculationLength, step, LengthSearchFailed);
        } else {
            break;
        }
    }
    t.CalculatedThickness = t.EffectiveThickness;
    return 0;
}
