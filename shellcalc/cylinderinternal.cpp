// Cylinder under internal pressure: thickness after formula (5-1) or (5-2), check of a given
// thickness with its reference design, design with rounding and the allowable stress of the
// thickness band, pressure test and weight.
#include <algorithm>
#include <cmath>
#include "designrounding.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "generalfunc.h"

namespace {
constexpr float kPi = 3.1415926f;
}

// A mode of zero or less designs, a positive one checks. The order inside each branch matters: the
// extra-load step starts from the nominal and effective thickness and the material stresses that
// the pressure step leaves in Thickness and Material.
int GeneralCylinder::InternalPressureCal() {
    if (CalculationMode <= 0) {
        InternalPressureDesign(Thickness, Material);
        if (HasExtraLoad) InternalPressureExtraLoadDesign(Thickness, Material, ExtraLoad);
    } else {
        InternalPressureCheck();
        if (HasExtraLoad) InternalPressureExtraLoadCheck();
    }
    return 0;
}

float GeneralCylinder::CalculateThickness(float pc, float Di, float Smt) {
    // Written as a negated comparison so that a NaN stress is refused along with zero and negative
    // ones.
    if (!(Smt > 0)) throw GeneralException("材料设计温度下许用应力 <= 0.0 MPa!");
    // With pc = 10, Di = 1000 and Smt = 100 this gives 500 * (e^0.1 - 1) = 52.59; the other
    // formula gives 10000 / 190 = 52.63.
    if (FormulaChoice == 0) return static_cast<float>(Di / 2.0 * (std::exp(static_cast<double>(pc) / Smt) - 1.0));
    // The limit also keeps the denominator below positive: at pc = 0.4 Smt it is still 1.6 Smt.
    if (!(pc <= 0.4f * Smt))
        throw GeneralException("内压圆筒计算时，pc > 0.4 Smt，请修改配置文件重新选择厚度计算公式！");
    return pc * Di / (2 * Smt - pc);
}

int GeneralCylinder::InternalPressureCheck() {
    const float Di = InnerDiameter;
    GeneralThickness& t = Thickness;
    // C1 depends on the nominal thickness, so it has to be found before the effective thickness
    // that is reduced by it. The allowable stress is taken as it stands in Material, without a new
    // lookup.
    t.C1 = t.GetC1(t.NominalThickness, Di, Material.Kind, Material.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
    t.CalculatedThickness = CalculateThickness(CalculationPressure, Di, Material.AllowableStress);
    Material.Category = Material.QueryCategory(Material.Kind, Material.Name, Material.Standard);
    t.MinThickness = t.GetMinThickness(Material.Category, ApplyMinThickness);
    // With an extra load, InternalPressureExtraLoadCheck runs the reference design itself, as it
    // has to continue with the extra-load design.
    if (!HasExtraLoad) {
        // The reference design: a rounding failure only leaves the hint out; any other failure
        // is listed in its place and then ends the run.
        GeneralMaterial m = Material;
        ReferenceThickness.SuppressRoundError = true;
        // The design overwrites the stresses of the material it is given, so it works on the copy
        // m and the checked Material keeps its own.
        ReferenceThicknessDesign.Run([&] { InternalPressureDesign(ReferenceThickness, m); });
    }
    return 0;
}

int GeneralCylinder::InternalPressureDesign(GeneralThickness& T, GeneralMaterial& M) {
    const float Di = InnerDiameter;
    const int db = M.Standard;
    M.Category = M.QueryCategory(M.Kind, M.Name, db);
    const float dmin = T.GetMinThickness(M.Category, ApplyMinThickness);
    T.MinThickness = dmin;
    M.MinSize = M.QueryMinsize(M.Kind, M.Name, dmin, db);
    // Only a starting guess that selects the first allowable stress; the loop replaces it by the
    // stress of the thickness found.
    const float s = std::max(dmin + T.C2, M.MinSize);
    float sigma = M.GetAllowableStress(DesignTemperature, s, 0, db);
    for (int round = 0;; ++round) {
        if (round >= kMaxDesignRounds)
            throw GeneralException("内压圆筒设计计算时，许用应力与名义厚度的迭代不收敛 !");
        const float d = CalculateThickness(CalculationPressure, Di, sigma);
        T.CalculatedThickness = d;
        T.DesignThickness = T.CalculateDesignThickness(d, T.C2);
        // The thickness to reach is the larger of calculated and minimum thickness, while
        // CalculatedThickness keeps the pure formula value for the listing.
        const float t = d > dmin ? d : dmin;
        const float dn = T.NorminalThickness(t, Di, M.Kind, M.Name, T.C1Given, T.C2, ApplyMinThickness, db);
        T.NominalThickness = dn;
        if (!RoundingHeld(T, dn, "内压圆筒设计计算时，圆整后名义厚度超出材料厚度上限 !")) return -1;
        T.C1 = T.GetC1(dn, Di, M.Kind, M.Name, T.C1Given);
        T.EffectiveThickness = T.CalculateEffectiveThickness(dn, T.C1, T.C2);
        // A tolerance that changes with the thickness can leave de short of the thickness it
        // was rounded for: the next available thickness then, until the check holds.
        for (int up = 0; !GeneralFunc::Ge(T.EffectiveThickness, t); ++up) {
            if (up >= kMaxDesignRounds)
                throw GeneralException("内压圆筒设计计算时，许用应力与名义厚度的迭代不收敛 !");
            // The added 0.1 moves past the present size; rounding the unchanged thickness could
            // return the same size again.
            const float next = T.RoundThickness(T.NominalThickness + 0.1f, M.Kind, M.Name, db);
            if (!RoundingHeld(T, next, "内压圆筒设计计算时，圆整后名义厚度超出材料厚度上限 !")) return -1;
            T.NominalThickness = next;
            T.C1 = T.GetC1(next, Di, M.Kind, M.Name, T.C1Given);
            T.EffectiveThickness = T.CalculateEffectiveThickness(next, T.C1, T.C2);
        }
        const float next = M.GetAllowableStress(DesignTemperature, T.NominalThickness, 0, db);
        // Thickness and stress now belong together. If the new thickness falls into a band with
        // another stress, the calculation is repeated with that one, and the round limit ends a
        // search that swings between two bands.
        if (next == sigma) break;
        sigma = next;
    }
    const float dn = T.NominalThickness;
    M.AllowableStress = M.GetAllowableStress(DesignTemperature, dn, 0, db);
    M.AllowableStress20 = M.GetAllowableStress20(dn, db);
    M.YieldStrength20 = M.GetYieldStrength20(dn, db);
    return 0;
}

int GeneralCylinder::PressureTest() {
    const float dn = Thickness.NominalThickness;
    const int db = Material.Standard;
    // Zero means no test pressure was given. The computed value is stored, so a later call takes
    // it as given.
    if (TestPressure == 0) {
        const float St = Material.GetAllowableStress(DesignTemperature, dn, 0, db);
        const float S20 = Material.GetAllowableStress20(dn, db);
        const float k = TestKind == 1 ? 1.25f : 1.1f;
        // For k = 1.25, a design pressure of 2, S20 = 150 and St = 120 this gives 3.125. Without
        // positive pressure the stress ratio is left out and the magnitude alone counts.
        TestPressure = DesignPressure > 0 ? k * DesignPressure * S20 / St : k * std::fabs(DesignPressure);
        TestPressureComputed = true;
    }
    const float pT = TestPressure;
    const float Di = InnerDiameter;
    const float de = Thickness.EffectiveThickness;
    if (FormulaChoice != 0)
        TestStress = (pT + pT * Di / de) * 0.5f;
    else
        TestStress = static_cast<float>(pT / std::log(1.0 + 2.0 * de / Di));
    Material.YieldStrength20 = Material.GetYieldStrength20(dn, db);
    return 0;
}

int GeneralCylinder::CalculateWeight() {
    Material.Density = Material.QueryGravity(Material.Kind, Material.Name, Material.Standard);
    const float Di = InnerDiameter;
    const float dn = Thickness.NominalThickness;
    InnerVolume = Di * Di * kPi * 0.25f * Length;
    const float outer = (2 * dn + Di) * (2 * dn + Di) * kPi * 0.25f * Length;
    // Lengths are in mm, so 1e-9 turns mm³ into m³ for a density in kg/m³. The weight follows the
    // nominal thickness, not the effective one.
    Weight = (outer - InnerVolume) * Material.Density * 1e-9f;
    return 0;
}

float GeneralCylinder::AllowedTestStress() const {
    return (TestKind == 1 ? 0.9f : 0.8f) * Material.YieldStrength20;
}

bool GeneralCylinder::TestPassed() const {
    // The effective thickness must be positive first: a negative one can make the test stress
    // negative, which would pass the comparison with the allowed stress.
    return GeneralFunc::Gt(Thickness.EffectiveThickness, 0) && GeneralFunc::Ge(AllowedTestStress(), TestStress);
}

bool GeneralCylinder::ThicknessPassed() const {
    const float de = Thickness.EffectiveThickness;
    return GeneralFunc::Ge(de, Thickness.MinThickness) && GeneralFunc::Ge(de, Thickness.CalculatedThickness);
}
