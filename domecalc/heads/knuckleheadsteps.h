#pragma once
// The calculation steps that the ellipsoidal and the dished head share: input rules, internal
// pressure check and design, external pressure check and design by the 0.01 mm search, pressure
// test. The head supplies its geometry (thickness formulas, buckling test, equivalent sphere,
// input rules of the shape) and its texts. Included by the knuckled heads' sources only.
#include <algorithm>
#include <cmath>
#include <string>
#include "general.h"
#include "generalexception.h"
#include "generalexternalpressuredata.h"
#include "generalfunc.h"
#include "generalmaterial.h"
#include "generalsphericalshell.h"
#include "generalthickness.h"
#include "head.h"
#include "newm71.h"

namespace knucklehead {

// The texts that name the head kind.
struct Texts {
    const char* word;          // "椭圆封头": banners, titles, creep messages
    const char* formWord;      // "椭圆形封头": rounding messages
    const char* radiusLabel;   // the buckling sphere's outer radius in listing and messages
    const char* english;       // "Ellipsoidal Head"
    const char* templateCode;  // "ELL": M02ID<code>.RTF, M02ED<code>.RTF
    const char* rangeMessage;  // the equivalent sphere cannot be formed at a thickness
};

inline const Texts EllipsoidTexts{"椭圆封头", "椭圆形封头", "当量球壳外半径", "Ellipsoidal Head", "ELL",
                                   "外压椭圆封头计算时，Do/2ho不在[1.0, 2.6]区间范围内，系数K1超出标准适用范围 !"};
inline const Texts DishedTexts{"碟形封头", "碟形封头", "球面部分外半径", "Dished Head", "DIS",
                                "外压碟形封头计算时，球面部分外半径超出标准适用范围 !"};

inline std::string Creep(const Texts& x, bool internal) {
    return internal ? std::string("设计温度超过材料的蠕变温度，内压") + x.word + "塑性垮塌计算方法不适用 !"
                    : std::string("设计温度超过材料的蠕变温度，外压") + x.word + "计算方法不适用 !";
}
inline std::string RoundFailure(const Texts& x, bool internal) {
    return std::string(internal ? "内压" : "外压") + x.formWord + "设计计算时，圆整后名义厚度超出材料厚度上限 !";
}

// Bounds of the design loops; past them the design stops with a GeneralException.
constexpr int kMaxStressPasses = 100;
constexpr int kMaxSearchSteps = 200000;

// The input every knuckled head reads the same way.
template <class H>
void GetCommonInput(H& h, const Head& head, const General& general) {
    h.GetHeadInput(head, general);
    h.HasOpening = head.HasOpening != 0;
    h.FactorK = h.HasOpening ? 0.45f : 0.42f;
    h.StraightFlangeHeight = head.StraightFlangeHeight;
    if (h.StraightFlangeHeight == 0) h.StraightFlangeHeight = h.InnerDiameter > 2000 ? 40.0f : 25.0f;
    h.ReferenceThickness = h.Thickness;
}

// The input rules; every test is written so that a value that is not a number fails it. The
// rules of the shape come from the head class between the tolerance and the straight flange.
template <class H>
int CheckInput(H& h, const Texts& x) {
    if (!h.BeginInputCheck()) return 1;
    h.CheckPressureAndDiameter();
    h.CheckTestAndThickness();
    h.CheckGeometry();
    if (!(h.StraightFlangeHeight >= 0)) h.DataError("直边高度  < 0.0 mm，不合理");
    h.CheckMaterial();
    if (!(h.Material.YieldStrength > 0)) h.DataError("设计温度下屈服强度  <= 0.0 MPa，不合理");
    return h.EndInputCheck(std::string(h.DesignPressure > 0 ? "内压" : "外压") + x.word);
}

// δσ = K·pc·Di/S within Di/δσ in [20, 2000].
template <class H>
float StressThickness(const H& h, float S) {
    if (!(S > 0)) throw GeneralException("材料设计温度下许用应力 <= 0.0 MPa!");
    const float d = static_cast<float>(double(h.FactorK) * h.CalculationPressure * h.InnerDiameter / S);
    const float ratio = h.InnerDiameter / d;
    if (!(ratio <= 2000 && ratio >= 20))
        throw GeneralException("内直径与计算厚度之比不在 [20,2000] 区间范围内，超出标准适用范围!");
    return d;
}

template <class H>
void CreepTest(H& h, GeneralMaterial& m, float dn, const Texts& x, bool internal) {
    m.CreepTemperature = m.GetCreepTemperature(m.Kind, m.Name, dn);
    if (h.DesignTemperature > m.CreepTemperature) throw GeneralException(Creep(x, internal));
}

template <class H>
int InternalCheck(H& h, const Texts& x) {
    GeneralThickness& t = h.Thickness;
    GeneralMaterial& m = h.Material;
    const int db = m.Standard;
    t.C1 = t.GetC1(t.NominalThickness, h.InnerDiameter, m.Kind, m.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
    t.StressThickness = h.GetStressThickness(m.AllowableStress);
    h.BucklingCheckNeeded = h.NeedsBucklingCheck(t.StressThickness);
    if (h.BucklingCheckNeeded) {
        t.BucklingThickness = h.GetBucklingThickness(m.YieldStrength);
        CreepTest(h, m, t.NominalThickness, x, true);
    }
    t.CalculatedThickness =
        h.BucklingCheckNeeded ? std::max(t.StressThickness, t.BucklingThickness) : t.StressThickness;
    m.Category = m.QueryCategory(m.Kind, m.Name, db);
    t.MinThickness = t.GetMinThickness(m.Category, db != 0);
    h.CheckPassed = (GeneralFunc::Ge(t.EffectiveThickness, t.CalculatedThickness) &&
                     GeneralFunc::Ge(t.EffectiveThickness, t.MinThickness)) ? 1 : 0;

    // The reference design beside the check (a rounding failure leaves it out, any other failure
    // is listed in its place and ends the run after the check); the buckling test of the listing
    // stays that of the checked thickness.
    GeneralMaterial temp = m;
    const bool buckling = h.BucklingCheckNeeded;
    h.ReferenceThickness.SuppressRoundError = true;
    h.Reference.Run([&] { h.InternalPressureDesign(h.ReferenceThickness, temp); });
    h.BucklingCheckNeeded = buckling;
    return 0;
}

template <class H>
int InternalDesign(H& h, GeneralThickness& t, GeneralMaterial& m, const Texts& x) {
    const int db = m.Standard;
    const float T = h.DesignTemperature;
    m.Category = m.QueryCategory(m.Kind, m.Name, db);
    t.MinThickness = t.GetMinThickness(m.Category, db != 0);
    m.MinSize = m.QueryMinsize(m.Kind, m.Name, t.MinThickness, db);
    const float s0 = std::max(t.MinThickness + t.C2, m.MinSize);
    float S = m.GetAllowableStress(T, s0, 0, db);
    float ReLt = m.GetYieldStrength(T, s0, db);
    for (int pass = 0;; ++pass) {
        if (pass >= kMaxStressPasses)
            throw GeneralException(std::string("内压") + x.formWord + "设计计算时，许用应力与名义厚度的迭代不收敛 !");
        t.StressThickness = h.GetStressThickness(S);
        h.BucklingCheckNeeded = h.NeedsBucklingCheck(t.StressThickness);
        if (h.BucklingCheckNeeded) t.BucklingThickness = h.GetBucklingThickness(ReLt);
        t.CalculatedThickness =
            h.BucklingCheckNeeded ? std::max(t.StressThickness, t.BucklingThickness) : t.StressThickness;
        t.DesignThickness = t.CalculateDesignThickness(t.CalculatedThickness, t.C2);
        const float need = t.CalculatedThickness > t.MinThickness ? t.CalculatedThickness : t.MinThickness;
        t.NominalThickness = t.NorminalThickness(need, h.InnerDiameter, m.Kind, m.Name, t.C1Given, t.C2, true, db);
        if (t.NominalThickness < 0) {
            if (t.SuppressRoundError) {
                t.RoundFailed = true;
                return -1;
            }
            throw GeneralException(RoundFailure(x, true));
        }
        t.C1 = t.GetC1(t.NominalThickness, h.InnerDiameter, m.Kind, m.Name, t.C1Given);
        t.EffectiveThickness = t.NominalThickness - t.C1 - t.C2;
        const float nextS = m.GetAllowableStress(T, t.NominalThickness, 0, db);
        const float nextReLt = m.GetYieldStrength(T, t.NominalThickness, db);
        if (nextS == S && nextReLt == ReLt) break;
        S = nextS;
        ReLt = nextReLt;
    }
    if (h.BucklingCheckNeeded) CreepTest(h, m, t.NominalThickness, x, true);
    const float dn = t.NominalThickness;
    m.AllowableStress = m.GetAllowableStress(T, dn, 0, db);
    m.AllowableStress20 = m.GetAllowableStress20(dn, db);
    m.YieldStrength20 = m.GetYieldStrength20(dn, db);
    m.YieldStrength = m.GetYieldStrength(T, dn, db);
    return 0;
}

// Ro/δe of the buckling sphere within the scope of the standard (a thickness that is not
// positive is outside it).
inline bool InScope(float Ro, float de) { return de > 0 && 2.0f * Ro / de <= 2000.0f; }

// The allowable external pressure of the sphere e.Ro at effective thickness de and nominal dn, by
// the sphere's buckling chain with the charts of the knuckled heads; chart failures throw.
template <class H>
void AllowedPressure(const H& h, GeneralExternalPressureData& e, NewM71& c, const GeneralMaterial& m, float dn,
                     float de) {
    GeneralSphericalShell::SphereBucklingChain(e, c, m, h.DesignTemperature, dn, de, 3);
}

template <class H>
int ExternalCheck(H& h, const Texts& x) {
    GeneralThickness& t = h.Thickness;
    GeneralMaterial& m = h.Material;
    GeneralExternalPressureData& e = h.ExternalPressure;
    const int db = m.Standard;
    const float dn = t.NominalThickness;
    CreepTest(h, m, dn, x, false);
    t.C1 = t.GetC1(dn, h.InnerDiameter, m.Kind, m.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(dn, t.C1, t.C2);
    if (!h.SetSphere(e, dn)) throw GeneralException(x.rangeMessage);
    if (!(e.Scope(2.0f * e.Ro, t.EffectiveThickness) <= 2000.0f))
        throw GeneralException(std::string("外压") + x.word + "计算时，" + x.radiusLabel +
                               "与厚度之比 >1000, 超出标准适用范围 !");
    AllowedPressure(h, e, h.Chart, m, dn, t.EffectiveThickness);
    m.Category = m.QueryCategory(m.Kind, m.Name, db);
    t.MinThickness = t.GetMinThickness(m.Category, db != 0);
    h.CheckPassed = (GeneralFunc::Ge(t.EffectiveThickness, t.MinThickness) &&
                     std::fabs(h.CalculationPressure) <= e.AllowedPc) ? 1 : 0;

    // The reference design also gives the check its calculated thickness; a rounding failure
    // leaves the hint out, any other failure is listed in its place and ends the run.
    GeneralMaterial tm = m;
    GeneralExternalPressureData te = e;
    NewM71 tc = h.Chart;
    h.ReferenceThickness.SuppressRoundError = true;
    h.Reference.Run([&] { h.ExternalPressureDesign(h.ReferenceThickness, tm, te, tc); });
    t.CalculatedThickness = h.ReferenceThickness.CalculatedThickness;
    return 0;
}

// The search on the effective thickness in steps of 0.01 mm: it climbs while the pressure is
// not carried; when the start carries it, it thins down until a step fails and climbs back one
// step. Thinning never goes below the minimum thickness, nor to a thickness outside the range of
// the formulas; the start, a plate, is raised to the minimum thickness when the tolerance takes
// it below.
template <class H>
int ExternalDesign(H& h, GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e, NewM71& c,
                   const Texts& x) {
    const int db = m.Standard;
    const float T = h.DesignTemperature, Di = h.InnerDiameter, pc = std::fabs(h.CalculationPressure);
    m.Category = m.QueryCategory(m.Kind, m.Name, db);
    t.MinThickness = t.GetMinThickness(m.Category, db != 0);
    m.MinSize = m.QueryMinsize(m.Kind, m.Name, t.MinThickness, db);
    const float floor = std::max(t.MinThickness, 0.01f);

    // The state at nominal thickness dn; false outside the range of the equivalent sphere. The
    // material values are looked up again only when dn changed (most steps stay on one plate).
    float lookedUp = -1;
    auto update = [&](float dn, GeneralExternalPressureData& sphere) {
        if (dn != lookedUp) {
            m.YieldStrength = m.GetYieldStrength(T, dn, db);
            m.YieldStrength20 = m.GetYieldStrength20(dn, db);
            t.C1 = t.GetC1(dn, Di, m.Kind, m.Name, t.C1Given);
            lookedUp = dn;
        }
        return h.SetSphere(sphere, dn);
    };
    // Thickness s rounded up to an available plate as the nominal thickness; false after a
    // suppressed rounding failure.
    auto toPlate = [&](float s) {
        t.NominalThickness = t.RoundThickness(s, m.Kind, m.Name, db);
        if (t.NominalThickness >= 0) return true;
        if (t.SuppressRoundError) {
            t.RoundFailed = true;
            return false;
        }
        throw GeneralException(RoundFailure(x, false));
    };
    // The nominal thickness of working thickness dw.
    auto round = [&](float dw) { return toPlate(dw + t.C1 + t.C2); };
    auto rangeError = [&]() { return GeneralException(x.rangeMessage); };

    // The search starts from a plate: the thinnest admissible thickness rounded up to the series.
    if (!toPlate(std::max(t.MinThickness + t.C2, m.MinSize))) return -1;
    if (!update(t.NominalThickness, e)) throw rangeError();
    float dw = t.NominalThickness - t.C1 - t.C2;
    if (GeneralFunc::Lt(dw, floor)) {
        dw = floor;
        if (!round(dw)) return -1;
        if (!update(t.NominalThickness, e)) throw rangeError();
    }
    auto stepUp = [&]() {
        dw += 0.01f;
        if (!round(dw)) return false;
        if (!update(t.NominalThickness, e)) throw rangeError();
        return true;
    };

    bool mayDecrease = true;
    for (int step = 0;; ++step) {
        if (step >= kMaxSearchSteps)
            throw GeneralException(std::string("外压") + x.formWord + "设计计算时，厚度搜索步数超限，未找到能承受外压的厚度 !");
        if (!(e.Scope(2.0f * e.Ro, dw) <= 2000.0f)) {
            if (!stepUp()) return -1;
            continue;
        }
        AllowedPressure(h, e, c, m, t.NominalThickness, dw);
        if (!(pc <= e.AllowedPc)) {
            mayDecrease = false;
            if (!stepUp()) return -1;
            continue;
        }
        if (pc < e.AllowedPc && mayDecrease) {
            // One step thinner, taken only when it stays above the minimum thickness, can be
            // rounded and keeps the sphere within the formulas; otherwise the search ends here.
            const float next = dw - 0.01f;
            if (GeneralFunc::Lt(next, floor)) break;
            const GeneralThickness keepT = t;
            const GeneralMaterial keepM = m;
            const GeneralExternalPressureData keepE = e;
            const float keepLookedUp = lookedUp;
            const float nextDn = t.RoundThickness(next + t.C1 + t.C2, m.Kind, m.Name, db);
            bool ok = nextDn >= 0;
            if (ok) {
                t.NominalThickness = nextDn;
                GeneralExternalPressureData trial = e;
                ok = update(nextDn, trial) && InScope(trial.Ro, next);
                if (ok) e = trial;
            }
            if (!ok) {
                t = keepT;
                m = keepM;
                e = keepE;
                lookedUp = keepLookedUp;
                break;
            }
            dw = next;
            continue;
        }
        break;
    }
    CreepTest(h, m, t.NominalThickness, x, false);
    const float dn = t.NominalThickness;
    t.CalculatedThickness = dw;
    t.EffectiveThickness = dn - t.C1 - t.C2;
    m.AllowableStress = m.GetAllowableStress(T, dn, 0, db);
    m.AllowableStress20 = m.GetAllowableStress20(dn, db);
    m.YieldStrength20 = m.GetYieldStrength20(dn, db);
    m.YieldStrength = m.GetYieldStrength(T, dn, db);
    return 0;
}

template <class H>
int PressureTest(H& h) {
    GeneralMaterial& m = h.Material;
    const int db = m.Standard;
    const float dn = h.Thickness.NominalThickness;
    h.DefaultTestPressure(dn);
    h.TestStress = static_cast<float>(double(h.FactorK) * h.TestPressure * h.InnerDiameter /
                                      h.Thickness.EffectiveThickness);
    m.YieldStrength20 = m.GetYieldStrength20(dn, db);
    return 0;
}

template <class H>
int Calculate(H& h, Head* head, General* general) {
    h.GetInputData(head, general);
    if (h.CheckInputData() > 0) return 1;
    if (h.DesignPressure > 0) {
        h.InternalPressureCal();
    } else {
        h.ExternalPressureCal();
    }
    h.CalculateWeight();
    h.PressureTest();
    h.ShowResultOnScreen();
    h.GenerateDataSheet();
    h.Reference.Rethrow();  // a failed reference design ends the run once the check is listed
    return 0;
}

}  // namespace knucklehead
