// The spherical shell: input, checks and the pressure calculations.
#include "generalsphericalshell.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "gbktext.h"
#include "general.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "head.h"

namespace {
constexpr double Pi = 3.1415926;
}  // namespace

GeneralSphericalShell::GeneralSphericalShell() : FormulaChoice(0), InnerRadius(0) {}
GeneralSphericalShell::~GeneralSphericalShell() = default;

// Thickness comes first, because weight and pressure test both read the nominal thickness and the
// test also reads the effective one. A rejected input returns 1 before anything is calculated.
// Zero design pressure is reported by the input check, so the else branch sees external pressure.
int GeneralSphericalShell::Calculate(Head* head, General* general) {
    GetInputData(head, general);
    if (CheckInputData() > 0) return 1;
    if (DesignPressure > 0) {
        InternalPressureCal();
    } else {
        ExternalPressureCal();
    }
    CalculateWeight();
    PressureTest();
    ShowResultOnScreen();
    GenerateDataSheet();
    Reference.Rethrow();  // a failed reference design ends the run once the check is listed
    return 0;
}

void GeneralSphericalShell::GetInputData(Head* head, General* general) {
    GetHeadInput(*head, *general);
    InnerRadius = head->SphereInnerRadius;
    FormulaChoice = head->FormulaChoice;
    // The reference chain starts from the same allowances as the run. It must be copied after
    // GetHeadInput has filled Thickness and before a calculation changes it.
    ReferenceThickness = Thickness;
    HasExtraLoad = head->HasExtraLoad != 0;
    ExtraLoad.AxialForce = head->AxialForce;
    ExtraLoad.BendingMoment = head->BendingMoment;
    ExtraLoad.StressPointAngle = head->StressPointAngle;
    ExtraLoad.SectionAngle = head->SphereSectionAngle;
    ExtraLoad.LoadFactor = head->LoadCombinationFactor;
}

// Each test is written so that a value that is not a number fails it.
int GeneralSphericalShell::CheckInputData() {
    // An unwritable listing gives the same result as rejected input, so Calculate stops in both
    // cases.
    if (!BeginInputCheck()) return 1;
    CheckPressureAndDiameter();
    if (!(InnerRadius > 0)) DataError("球面半径  <= 0.0 mm，不合理");
    CheckTestAndThickness();
    // the sphere's own texts of the material rules
    if (Material.Kind < 1) DataError("未选择材料类型，不合理");
    if (Material.Name[0] == '\0') DataError("未输入材料名称，不合理");
    if (!Material.KnownStandard()) DataError(UnknownStandardText);
    if (!(Material.AllowableStress > 0)) DataError("设计温度下许用应力  < 0.0 MPa，不合理");
    if (!(Material.AllowableStress20 > 0)) DataError("常温下许用应力  < 0.0 MPa，不合理");
    if (!(Material.YieldStrength20 > 0)) DataError("常温下屈服强度  < 0.0 MPa，不合理");
    if (HasExtraLoad) {
        // One of the two loads may be zero. Only when both are missing is the input rejected, and
        // that counts as two errors.
        if (ExtraLoad.AxialForce == 0 && ExtraLoad.BendingMoment == 0) {
            DataError("附加轴向力  = 0.0 N，不合理");
            DataError("附加弯矩  = 0.0 N.mm，不合理");
        }
        const float phi = ExtraLoad.SectionAngle;
        // Both ends are excluded: 0 and 180 degrees are rejected, and so is a value that is not a
        // number.
        if (!(phi > 0 && phi < 180)) DataError("球壳上定位周向截面角度不在(0°, 180°)区间范围内，超出标准适用范围");
        if (!(ExtraLoad.LoadFactor >= 1.0f)) DataError("组合载荷系数  < 1.0 ，不合理");
    }
    return EndInputCheck(DesignPressure > 0 ? "内压球壳" : "外压球壳");
}

float GeneralSphericalShell::CalculateThickness(float pc, float Ri, float S) {
    if (!(S > 0)) throw GeneralException("材料设计温度下许用应力 <= 0.0 MPa!");
    // The exponential form has no pressure limit of its own. With pc = 2, Ri = 1000 and S = 100 it
    // gives 1000·(e^0.01 - 1), about 10.05 mm.
    if (FormulaChoice == 0) return static_cast<float>(Ri * (std::exp(0.5 * pc / S) - 1.0));
    // This limit belongs to the second formula only and keeps its denominator S - 0.25·pc well
    // above zero. The example above gives 1000/99.5, again about 10.05 mm.
    if (!(0.6f * S >= pc)) throw GeneralException("内压球壳计算时，pc > 0.6 Smt，请修改配置文件重新选择厚度计算公式！");
    return static_cast<float>(0.5 * pc * Ri / (double(S) - 0.25 * pc));
}

// ---------------------------------------------------------------------------------------------
// Internal pressure

int GeneralSphericalShell::InternalPressureCal() {
    if (CalculationMode == 0) {
        InternalPressureDesign(Thickness, Material);
        // The extra-load design continues from the plate that the pressure design has just stored
        // in Thickness and only ever makes it thicker.
        if (HasExtraLoad) InternalPressureExtraLoadDesign(Thickness, Material, ExtraLoad);
    } else {
        InternalPressureCheck();
        if (HasExtraLoad) InternalPressureExtraLoadCheck();
    }
    return 0;
}

int GeneralSphericalShell::InternalPressureCheck() {
    GeneralThickness& t = Thickness;
    const int db = Material.Standard;
    // C1 is settled first because the effective thickness is formed from it, and the verdict below
    // compares that effective thickness.
    t.C1 = t.GetC1(t.NominalThickness, InnerDiameter, Material.Kind, Material.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
    t.CalculatedThickness = CalculateThickness(CalculationPressure, InnerRadius, Material.AllowableStress);
    Material.Category = Material.QueryCategory(Material.Kind, Material.Name, db);
    t.MinThickness = t.GetMinThickness(Material.Category, db != 0);
    CheckPassed = (GeneralFunc::Ge(t.EffectiveThickness, t.CalculatedThickness) &&
                   GeneralFunc::Ge(t.EffectiveThickness, t.MinThickness)) ? 1 : 0;
    // With extra loads, InternalPressureExtraLoadCheck starts the reference design at its own end,
    // so starting it here as well would run it twice.
    if (!HasExtraLoad) ReferenceDesignInternal();
    return 0;
}

int GeneralSphericalShell::InternalPressureDesign(GeneralThickness& thk, GeneralMaterial& mat) {
    const InternalSearch search{DesignTemperature, CalculationPressure, InnerRadius, InnerRadius, InnerDiameter,
                                thk.C2, "内压球壳"};
    return DesignInternalThickness(search, thk, mat);
}

// The allowable stress depends on the plate thickness and the thickness on the stress, so the two
// are found by repetition: assume a stress, size the plate, look the stress up for that plate, and
// stop when it no longer changes.
int GeneralSphericalShell::DesignInternalThickness(const InternalSearch& s, GeneralThickness& thk,
                                                   GeneralMaterial& mat) {
    const int db = mat.Standard;
    const float T = s.T, c = s.corrosion;
    mat.Category = mat.QueryCategory(mat.Kind, mat.Name, db);
    thk.MinThickness = thk.GetMinThickness(mat.Category, db != 0);
    mat.MinSize = mat.QueryMinsize(mat.Kind, mat.Name, thk.MinThickness, db);
    // The first stress is looked up at the thinnest admissible plate, the larger of minimum
    // thickness plus corrosion allowance and the smallest size of the material.
    const float s0 = std::max(thk.MinThickness + c, mat.MinSize);
    float S = mat.GetAllowableStress(T, s0, 0, db);
    for (int pass = 0;; ++pass) {
        // The stress may swing between two values when the plate lies near a thickness limit, so
        // the number of passes is bounded.
        if (pass >= kMaxStressPasses)
            throw GeneralException(std::string(s.word) + "设计计算时，许用应力与名义厚度的迭代不收敛 !");
        thk.CalculatedThickness = CalculateThickness(s.pc, s.Ri, S);
        thk.DesignThickness = thk.CalculateDesignThickness(thk.CalculatedThickness, c);
        // The minimum thickness governs when the pressure needs less: a calculated 2.1 with a
        // minimum of 3 is rounded from 3. CalculatedThickness itself keeps the 2.1.
        const float t = thk.CalculatedThickness > thk.MinThickness ? thk.CalculatedThickness : thk.MinThickness;
        thk.NominalThickness =
            thk.NorminalThickness(t, s.roundingDiameter, mat.Kind, mat.Name, thk.C1Given, c, true, db);
        // A negative nominal thickness signals that no plate was found. It must not reach the
        // lookups below, so the method leaves here, with a flag or an exception depending on the
        // chain.
        if (thk.NominalThickness < 0) {
            if (thk.SuppressRoundError) {
                thk.RoundFailed = true;
                return -1;
            }
            throw GeneralException(std::string(s.word) + "设计计算时，圆整后名义厚度超出材料厚度上限 !");
        }
        thk.C1 = thk.GetC1(thk.NominalThickness, s.toleranceDiameter, mat.Kind, mat.Name, thk.C1Given);
        thk.EffectiveThickness = thk.CalculateEffectiveThickness(thk.NominalThickness, thk.C1, c);
        const float next = mat.GetAllowableStress(T, thk.NominalThickness, 0, db);
        // Exact comparison of floats works here because both values come from the same lookup; an
        // unchanged stress would reproduce the same thickness.
        if (next == S) break;
        S = next;
    }
    // The material is updated only after convergence, so its stresses belong to the final plate.
    // After a suppressed failure they are still the values passed in.
    mat.AllowableStress = mat.GetAllowableStress(T, thk.NominalThickness, 0, db);
    mat.AllowableStress20 = mat.GetAllowableStress20(thk.NominalThickness, db);
    mat.YieldStrength20 = mat.GetYieldStrength20(thk.NominalThickness, db);
    return 0;
}

// The reference design beside a check: a rounding failure only leaves the hint out; any other
// failure is listed in its place and ends the run after the check.
void GeneralSphericalShell::ReferenceDesignInternal() {
    // Material and extra loads are copied because the design overwrites them, while the listing
    // still needs the values of the check. The designed thickness goes into ReferenceThickness,
    // which is a member of its own.
    GeneralMaterial mat = Material;
    GeneralSphericalShellExtraLoad el = ExtraLoad;
    ReferenceThickness.SuppressRoundError = true;
    Reference.Run([&] {
        // After a failed rounding the nominal thickness is negative, so the extra-load design is
        // skipped.
        if (InternalPressureDesign(ReferenceThickness, mat) == 0 && HasExtraLoad)
            InternalPressureExtraLoadDesign(ReferenceThickness, mat, el);
    });
}

int GeneralSphericalShell::PressureTest() {
    const int db = Material.Standard;
    const float dn = Thickness.NominalThickness;
    // This has to run before TestPressure is read below, because it may fill it in.
    DefaultTestPressure(dn);
    const float de = Thickness.EffectiveThickness, Ri = InnerRadius, pT = TestPressure;
    if (FormulaChoice == 0) {
        // This is the exponential thickness formula solved for the stress. With pT = 2, Ri = 1000
        // and de = 10 it gives 1/ln(1.01), about 100.5 MPa; the other branch gives 100 + 0.5 for
        // the same numbers.
        TestStress = static_cast<float>(0.5 * pT / std::log(1.0 + double(de) / Ri));
    } else {
        TestStress = static_cast<float>(0.5 * pT * Ri / de + 0.25 * pT);
    }
    // AllowedTestStress reads this yield strength, so it is brought to the nominal thickness
    // before the verdict is formed.
    Material.YieldStrength20 = Material.GetYieldStrength20(dn, db);
    return 0;
}

int GeneralSphericalShell::CalculateWeight() {
    Material.Density = Material.QueryGravity(Material.Kind, Material.Name, Material.Standard);
    const double d = 2.0 * InnerRadius, dOut = 2.0 * InnerRadius + 2.0 * Thickness.NominalThickness;
    // π·d³/12 is half a sphere, so volume and weight are those of a hemisphere: d = 2000 gives
    // about 2.09e9 mm³.
    InnerVolume = static_cast<float>(d * d * d * Pi / 12.0);
    Weight = static_cast<float>((dOut * dOut * dOut * Pi / 12.0 - InnerVolume) * Material.Density * 1e-9);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// External pressure

namespace {

// The buckling chain of the sphere at the current thickness; chart failures throw their message.
void BucklingChain(GeneralExternalPressureData& epd, NewM71& charts, const GeneralMaterial& mat, float T, float dn,
                   float de, int chartRule = 2) {
    // Ro must be set by the caller beforehand; the chain only reads it. Ro = 1010 with de = 10
    // gives A = 0.075/101, about 0.00074.
    epd.A = static_cast<float>(0.075 / (double(epd.Ro) / de));
    charts.Eyt = charts.GetEyt(mat.Name, mat.Kind, T, dn);
    // A negative chart value means that the lookup failed, and the reason is then in
    // charts.Message. Stopping here keeps it out of the stresses below.
    if (charts.Eyt < 0) throw GeneralException(gbk::GetField(charts.Message));
    epd.SigmaHe = epd.GetSigmahe(charts.Eyt, epd.A);
    charts.EttA = charts.GetEttA(mat.Name, mat.Kind, chartRule, T, dn, epd.A, mat.YieldStrength, mat.YieldStrength20);
    if (charts.EttA < 0) throw GeneralException(gbk::GetField(charts.Message));
    // Eta is formed from both chart moduli and corrects the elastic stress SigmaHe, so this step
    // has to follow both lookups.
    charts.Eta = charts.FactorEta(charts.EttA, charts.Eyt);
    epd.SigmaHc = epd.GetSigmahe(charts.Eta, epd.SigmaHe);
    epd.FS = epd.GetFS(epd.SigmaHc, mat.YieldStrength);
    epd.SigmaHa = epd.GetSigmaha(epd.SigmaHc, epd.FS);
    // AllowedPc is a positive magnitude to be compared with the absolute value of the calculation
    // pressure, which is negative under external pressure.
    epd.AllowedPc = epd.GetAllowedPc(epd.SigmaHa, epd.Ro, de);
}

// Do/δe within the scope of the standard (a thickness that is not positive is outside it).
bool InScope(float Do, float de) { return de > 0 && Do / de <= 2000.0f; }

}  // namespace

void GeneralSphericalShell::SphereBucklingChain(GeneralExternalPressureData& epd, NewM71& charts,
                                                const GeneralMaterial& mat, float T, float dn, float de,
                                                int chartRule) {
    // The chain itself is local to this source file; this member makes it available to callers
    // elsewhere.
    BucklingChain(epd, charts, mat, T, dn, de, chartRule);
}

int GeneralSphericalShell::ExternalPressureCal() {
    if (CalculationMode == 0) {
        ExternalPressureDesign(Thickness, Material, ExternalPressure, Chart);
    } else {
        ExternalPressureCheck();
    }
    // Under external pressure the extra loads are only judged, in design mode too: the designed
    // plate is not thickened when they fail.
    if (HasExtraLoad) ExternalPressureExtraLoadCheck();
    return 0;
}

int GeneralSphericalShell::ExternalPressureCheck() {
    GeneralThickness& t = Thickness;
    const int db = Material.Standard;
    const float dn = t.NominalThickness;
    Material.CreepTemperature = Material.GetCreepTemperature(Material.Kind, Material.Name, dn);
    // The creep limit is tested before the charts are used, since the method does not apply above
    // that temperature.
    if (DesignTemperature > Material.CreepTemperature)
        throw GeneralException("设计温度超过材料的蠕变温度，外压球壳计算方法不适用 !");
    t.C1 = t.GetC1(dn, InnerDiameter, Material.Kind, Material.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(dn, t.C1, t.C2);
    ExternalPressure.Do = 2.0f * InnerRadius + 2.0f * dn;
    ExternalPressure.Ro = 0.5f * ExternalPressure.Do;
    if (!(ExternalPressure.Scope(ExternalPressure.Do, t.EffectiveThickness) <= 2000.0f))
        throw GeneralException("外压球壳计算时，球壳外半径与厚度之比 >1000, 超出标准适用范围 !");
    BucklingChain(ExternalPressure, Chart, Material, DesignTemperature, dn, t.EffectiveThickness);
    Material.Category = Material.QueryCategory(Material.Kind, Material.Name, db);
    t.MinThickness = t.GetMinThickness(Material.Category, db != 0);
    // The calculation pressure is negative here, so its magnitude is compared with the allowed
    // pressure. The minimum thickness must be met as well.
    CheckPassed = (GeneralFunc::Ge(t.EffectiveThickness, t.MinThickness) &&
                   std::fabs(CalculationPressure) <= ExternalPressure.AllowedPc) ? 1 : 0;
    ReferenceDesignExternal();
    return 0;
}

void GeneralSphericalShell::ReferenceDesignExternal() {
    // The design writes into material, buckling data and charts. Working on copies leaves the
    // members as the check computed them, and the extra-load check reads them afterwards.
    GeneralMaterial mat = Material;
    GeneralExternalPressureData epd = ExternalPressure;
    NewM71 charts = Chart;
    ReferenceThickness.SuppressRoundError = true;
    Reference.Run([&] {
        ExternalPressureDesign(ReferenceThickness, mat, epd, charts);
        // The check works out no calculated thickness of its own, so it takes over the one found
        // by the reference design. If the design throws, this line is not reached.
        Thickness.CalculatedThickness = ReferenceThickness.CalculatedThickness;
    });
}

int GeneralSphericalShell::ExternalPressureDesign(GeneralThickness& thk, GeneralMaterial& mat,
                                                  GeneralExternalPressureData& epd, NewM71& charts) {
    // The search works with the positive magnitude of the pressure. The final true makes the outer
    // diameter and radius follow each change of plate.
    const ExternalSearch search{DesignTemperature, InnerDiameter, InnerRadius, std::fabs(CalculationPressure),
                                "外压球壳", true};
    return SearchExternalThickness(search, thk, mat, epd, charts);
}

// The effective thickness de is moved in steps of 0.01 mm until the allowed pressure just covers
// pc. Each de is rounded up to a plate, whose thickness decides the material values and the outer
// radius used by the buckling chain.
int GeneralSphericalShell::SearchExternalThickness(const ExternalSearch& s, GeneralThickness& thk,
                                                   GeneralMaterial& mat, GeneralExternalPressureData& epd,
                                                   NewM71& charts) {
    const int db = mat.Standard;
    const float T = s.T, Ri = s.Ri, pc = s.pc;
    bool start = true;
    mat.Category = mat.QueryCategory(mat.Kind, mat.Name, db);
    thk.MinThickness = thk.GetMinThickness(mat.Category, db != 0);
    mat.MinSize = mat.QueryMinsize(mat.Kind, mat.Name, thk.MinThickness, db);
    auto placeOuter = [&]() { epd.Do = 2.0f * Ri + 2.0f * thk.NominalThickness; };
    // The values at the nominal thickness; looked up again only when it changed (most steps of
    // the search stay on one plate).
    float lookedUp = -1;
    auto atNominal = [&]() {
        // The initial -1 matches no plate, so the first call does the lookups. C1 is refreshed
        // with the yield strengths because it also belongs to the plate.
        if (thk.NominalThickness != lookedUp) {
            mat.YieldStrength = mat.GetYieldStrength(T, thk.NominalThickness, db);
            mat.YieldStrength20 = mat.GetYieldStrength20(thk.NominalThickness, db);
            thk.C1 = thk.GetC1(thk.NominalThickness, s.Di, mat.Kind, mat.Name, thk.C1Given);
            lookedUp = thk.NominalThickness;
        }
        // Without this option only Ro follows the plate, and Do keeps its last value until
        // placeOuter is called explicitly.
        if (s.outerFollowsEveryStep) {
            placeOuter();
            epd.Ro = epd.Do / 2.0f;
        } else {
            epd.Ro = Ri + thk.NominalThickness;
        }
    };
    const std::string searchFailed =
        std::string(s.word) + "设计计算时，有效厚度搜索步数超限，未找到满足许用外压的厚度 !";
    // Thickness t rounded up to an available plate as the nominal thickness; false after a
    // rounding failure that thk suppresses.
    auto toPlate = [&](float t) -> bool {
        thk.NominalThickness = thk.RoundThickness(t, mat.Kind, mat.Name, db);
        // The failure is handled before atNominal, so no material value is looked up for a
        // negative thickness.
        if (thk.NominalThickness < 0) {
            if (thk.SuppressRoundError) {
                thk.RoundFailed = true;
                return false;
            }
            throw GeneralException(std::string(s.word) + "设计计算时，圆整后名义厚度超出材料厚度上限 !");
        }
        atNominal();
        return true;
    };
    // The nominal thickness of effective thickness need.
    auto roundUp = [&](float need) -> bool { return toPlate(need + thk.C1 + thk.C2); };
    // de is the searched thickness and is kept apart from thk.EffectiveThickness, which is derived
    // again from the plate at the end.
    float de = 0;
    auto stepUp = [&]() -> bool {
        de = GeneralFunc::Step(de, 0.01f, searchFailed);
        return roundUp(de);
    };

    // The search starts from a plate: the thinnest admissible thickness rounded up to the series.
    if (!toPlate(std::max(thk.MinThickness + thk.C2, mat.MinSize))) return -1;
    placeOuter();
    thk.EffectiveThickness = thk.CalculateEffectiveThickness(thk.NominalThickness, thk.C1, thk.C2);
    de = thk.EffectiveThickness;

    // The effective thickness never lies below the minimum thickness: a start that the
    // tolerance takes below it is raised to it, and thinning stops there.
    const float floor = std::max(thk.MinThickness, 0.01f);
    // For example, a plate of 4 with C1 = 0.3 and C2 = 1 leaves 2.7. With a minimum of 3, de
    // becomes 3 and the plate is chosen again for 4.3.
    if (GeneralFunc::Lt(de, floor)) {
        de = floor;
        if (!roundUp(de)) return -1;
        placeOuter();
    }

    // Do/de falls as the thickness grows: a sphere outside the range of the formulas at the
    // thickest the search can reach never comes within it (radii of 1e30 mm).
    const float deLast = de + kMaxSearchSteps * 0.01f;
    // Testing the far end of the search once avoids running through the full number of steps for a
    // sphere that cannot succeed.
    if (!InScope(2.0f * Ri + 2.0f * (deLast + thk.C1 + thk.C2), deLast)) throw GeneralException(searchFailed);
    for (int step = 0;; ++step) {
        if (step >= kMaxSearchSteps) throw GeneralException(searchFailed);
        // Outside the scope the thickness grows without evaluating the chain, whose formulas do
        // not hold there. Do is renewed so that the next test uses the new plate.
        if (!InScope(epd.Do, de)) {
            if (!stepUp()) return -1;
            placeOuter();
            continue;
        }
        BucklingChain(epd, charts, mat, T, thk.NominalThickness, de);
        if (!(pc <= epd.AllowedPc)) {
            // After the first step up, thinning is barred for good. Otherwise the search could
            // alternate between a thickness that fails and the next one that passes.
            start = false;
            if (!stepUp()) return -1;
            continue;
        }
        // Thinning stops before a step that would leave the scope of the standard or go below
        // the minimum thickness.
        if (pc < epd.AllowedPc && start && InScope(epd.Do, de - 0.01f) && !GeneralFunc::Lt(de - 0.01f, floor)) {
            de = GeneralFunc::Step(de, -0.01f, searchFailed);
            thk.NominalThickness = thk.RoundThickness(de + thk.C1 + thk.C2, mat.Kind, mat.Name, db);
            atNominal();
            continue;
        }
        break;
    }
    // The creep temperature depends on the plate, so it is tested only once the final one is
    // known.
    mat.CreepTemperature = mat.GetCreepTemperature(mat.Kind, mat.Name, thk.NominalThickness);
    if (T > mat.CreepTemperature) throw GeneralException("设计温度超过材料的蠕变温度，外压球壳计算方法不适用 !");
    // CalculatedThickness is the searched value, whereas EffectiveThickness is what the chosen
    // plate provides. The values left in epd belong to the searched one.
    thk.CalculatedThickness = de;
    thk.EffectiveThickness = thk.CalculateEffectiveThickness(thk.NominalThickness, thk.C1, thk.C2);
    mat.AllowableStress = mat.GetAllowableStress(T, thk.NominalThickness, 0, db);
    mat.AllowableStress20 = mat.GetAllowableStress20(thk.NominalThickness, db);
    mat.YieldStrength20 = mat.GetYieldStrength20(thk.NominalThickness, db);
    mat.YieldStrength = mat.GetYieldStrength(T, thk.NominalThickness, db);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Combined extra loads

void GeneralSphericalShell::EvaluateStresses(GeneralSphericalShellExtraLoad& el, float dn) const {
    const float Di = 2.0f * InnerRadius, pc = CalculationPressure;
    el.Do = el.GetDo(Di, dn);
    el.SigmaThetam = el.GetSigmaThetam(pc, Di, el.Do);
    el.Sigmaxm1 = el.GetSigmaxm1(pc, Di, el.Do);
    el.Sigmaxm2 = el.GetSigmaxm2(el.AxialForce, Di, el.Do, el.SectionAngle);
    el.Sigmaxm3 = el.GetSigmaxm3(el.BendingMoment, Di, el.Do, el.StressPointAngle, el.SectionAngle);
    el.Sigmax[0] = el.Sigmaxm1 + el.Sigmaxm2 + el.Sigmaxm3;
    // Bending adds on one side of the section and subtracts on the other: 50 from pressure, -10
    // from the axial force and 20 from bending give 60 and 20.
    el.Sigmax[1] = el.Sigmaxm1 + el.Sigmaxm2 - el.Sigmaxm3;
    el.Tou = el.GetTou(el.BendingMoment, Di, el.Do, el.StressPointAngle, el.SectionAngle);
    // CaseCount reads Sigmaxm3, so it gives the right number only after the stresses above are
    // set. With a single case the second entries of the principal stresses are not written.
    for (int i = 0; i < CaseCount(el); ++i) {
        el.Sigma1[i] = el.GetSigma1(el.SigmaThetam, el.Sigmax[i], el.Tou);
        el.Sigma2[i] = el.GetSigma2(el.SigmaThetam, el.Sigmax[i], el.Tou);
    }
}

int GeneralSphericalShell::CaseCount(const GeneralSphericalShellExtraLoad& el) const {
    // Without bending stress both values of Sigmax are equal, and one case covers them.
    return el.Sigmaxm3 == 0 ? 1 : 2;
}

// Gives the allowable compressive stresses for the signs of the two principal stresses and returns
// the governing one. When it returns false, neither governing nor el has been changed, and the
// callers skip the case.
bool GeneralSphericalShell::EvaluateCompressive(GeneralSphericalShellExtraLoad& el, int i, const Buckling& b,
                                                float ReLt, float Ro, float de, float& governing) const {
    const float s1 = el.Sigma1[i], s2 = el.Sigma2[i];
    if (s1 < 0 && s2 < 0) {
        if (s1 == s2) {
            // With equal compression in both directions the sphere is loaded as by external
            // pressure alone, so SigmaHa applies directly and no ratio is stored.
            el.AllowedCompressive1[i] = el.AllowedCompressive2[i] = b.SigmaHa;
            governing = b.SigmaHa;
            return true;
        }
        if (std::fabs(s1) <= std::fabs(s2)) {
            // The smaller magnitude is divided by the larger, so the ratio lies between 0 and 1.
            // For -20 and -40 with SigmaHa = 60 it is 0.5: the larger stress is allowed 60/0.8 =
            // 75 and the smaller one 37.5.
            const float ratio = s1 / s2;
            el.StressRatio[i] = ratio;
            el.AllowedCompressive2[i] = static_cast<float>(b.SigmaHa / (0.4 * ratio + 0.6));
            el.AllowedCompressive1[i] = ratio * el.AllowedCompressive2[i];
            governing = el.AllowedCompressive2[i];
            return true;
        }
        // The same rule with the roles exchanged, so the governing value again belongs to the
        // larger compression.
        const float ratio = s2 / s1;
        el.StressRatio[i] = ratio;
        el.AllowedCompressive1[i] = static_cast<float>(b.SigmaHa / (0.4 * ratio + 0.6));
        el.AllowedCompressive2[i] = ratio * el.AllowedCompressive1[i];
        governing = el.AllowedCompressive1[i];
        return true;
    }
    const bool firstCompressive = s1 < 0 && s2 > 0;
    const bool secondCompressive = s1 > 0 && s2 < 0;
    if (!firstCompressive && !secondCompressive) return false;
    GeneralExternalPressureData epd;
    el.Co[i] = el.GetCo(Ro, de);
    // Here one direction is compressed and the other stretched. The tensile stress is the one
    // passed on, which is why the choice depends on which of the two is negative.
    el.Cp[i] = el.GetCp(b.Eyt, de, firstCompressive ? s2 : s1, Ro);
    el.Sigmahe[i] = el.GetSigmahe(el.Co[i], el.Cp[i], b.Eyt, Ro, de);
    el.Sigmahc[i] = b.Eta * el.Sigmahe[i];
    // The local epd only lends its safety-factor function; its own data is not used.
    el.FS[i] = epd.GetFS(el.Sigmahc[i], ReLt);
    el.Sigmaha[i] = el.Sigmahc[i] / el.FS[i];
    if (firstCompressive) {
        el.AllowedCompressive1[i] = el.Sigmaha[i];
    } else {
        el.AllowedCompressive2[i] = el.Sigmaha[i];
    }
    governing = el.Sigmaha[i];
    return true;
}

int GeneralSphericalShell::InternalPressureExtraLoadCheck() {
    GeneralSphericalShellExtraLoad& el = ExtraLoad;
    const float de = Thickness.EffectiveThickness, dn = Thickness.NominalThickness;
    // The combined-load formulas are limited to thin shells: a radius of 1000 with a thickness of
    // 200 gives exactly 5 and is refused.
    if (!(InnerRadius / de > 5.0f)) throw GeneralException("内压球壳组合附加载荷计算时，内半径与厚度之比 <= 5.0 !");
    EvaluateStresses(el, dn);
    const int n = CaseCount(el);
    for (int i = 0; i < n; ++i) {
        el.Sigma3[i] = 0;
        el.SigmaT[i] = el.GetSigmaT(el.Sigma1[i], el.Sigma2[i], 0);
        // The load factor, at least 1.0 by the input check, raises the allowable stress: 1.2 with
        // 170 MPa allows 204 MPa.
        el.EquivalentPassed[i] = el.SigmaT[i] <= el.LoadFactor * Material.AllowableStress ? 1 : 0;
    }
    // The buckling part is needed only when a longitudinal stress is compressive; otherwise the
    // chart lookups are skipped altogether.
    if (el.Sigmax[0] < 0 || el.Sigmax[1] < 0) {
        el.Ro = el.Do / 2.0f;
        ExternalPressure.Do = el.Do;
        ExternalPressure.Ro = el.Ro;
        if (!InScope(el.Do, de))
            throw GeneralException("内压球壳组合载荷计算时，球壳外半径与厚度之比 >1000, 超出标准适用范围 !");
        BucklingChain(ExternalPressure, Chart, Material, DesignTemperature, dn, de);
        const Buckling b{Chart.Eyt, Chart.Eta, ExternalPressure.SigmaHa};
        // The more compressive of the two longitudinal stresses is judged in both cases: for -30
        // and 5 it is 30 that is compared with each governing value.
        const float minSigmax = std::min(el.Sigmax[0], el.Sigmax[1]);
        for (int i = 0; i < n; ++i) {
            float governing = 0;
            if (!EvaluateCompressive(el, i, b, Material.YieldStrength, el.Ro, de, governing)) continue;
            el.AllowedAxialCompressive[i] = governing;
            if (el.Sigma1[i] < 0 && el.Sigma1[i] == el.Sigma2[i]) {
                // Equal compressive stresses share one limit, so one comparison settles both
                // directions.
                el.Compressive1Passed[i] = el.Compressive2Passed[i] = std::fabs(el.Sigma1[i]) <= b.SigmaHa ? 1 : 0;
            }
            el.AxialCompressivePassed[i] = std::fabs(minSigmax) <= governing ? 1 : 0;
        }
    }
    // This comes last, once the results of the check are in the members, and works on copies of
    // the material and the extra loads.
    ReferenceDesignInternal();
    return 0;
}

int GeneralSphericalShell::InternalPressureExtraLoadDesign(GeneralThickness& thk, GeneralMaterial& mat,
                                                           GeneralSphericalShellExtraLoad& el) {
    const int db = mat.Standard;
    const float T = DesignTemperature;
    // Each round evaluates the present plate and returns if it holds; otherwise the next plate is
    // taken and its data is renewed for the next round. The chain must already hold a nominal and
    // an effective thickness on entry.
    for (int round = 0;; ++round) {
        if (round >= kMaxExtraLoadRounds)
            throw GeneralException("内压球壳组合附加载荷设计计算时，厚度递增次数超限 !");
        const float de = thk.EffectiveThickness, dn = thk.NominalThickness;
        if (!(InnerRadius / de > 5.0f))
            throw GeneralException("内压球壳组合附加载荷计算时，内半径与厚度之比 <= 5.0 !");
        EvaluateStresses(el, dn);
        const int n = CaseCount(el);
        for (int i = 0; i < n; ++i) {
            el.Sigma3[i] = 0;
            el.SigmaT[i] = el.GetSigmaT(el.Sigma1[i], el.Sigma2[i], 0);
            el.EquivalentPassed[i] = el.SigmaT[i] <= el.LoadFactor * mat.AllowableStress ? 1 : 0;
        }
        if (el.Sigmax[0] < 0 || el.Sigmax[1] < 0) {
            // Both yield strengths are looked up for this plate before the buckling chain, which
            // uses them for the chart value and the safety factor.
            mat.YieldStrength20 = mat.GetYieldStrength20(dn, db);
            mat.YieldStrength = mat.GetYieldStrength(T, dn, db);
            el.Ro = el.Do / 2.0f;
            if (!InScope(el.Do, de))
                throw GeneralException("内压球壳组合载荷计算时，球壳外半径与厚度之比 >1000, 超出标准适用范围 !");
            // Charts and buckling data are local, so a reference design running beside a check
            // does not overwrite the members.
            NewM71 charts;
            GeneralExternalPressureData epd;
            epd.Do = el.Do;
            epd.Ro = el.Ro;
            BucklingChain(epd, charts, mat, T, dn, de);
            const Buckling b{charts.Eyt, charts.Eta, epd.SigmaHa};
            const float minSigmax = std::min(el.Sigmax[0], el.Sigmax[1]);
            for (int i = 0; i < n; ++i) {
                float governing = 0;
                if (!EvaluateCompressive(el, i, b, mat.YieldStrength, el.Ro, de, governing)) continue;
                el.AllowedAxialCompressive[i] = governing;
                el.AxialCompressivePassed[i] = std::fabs(minSigmax) <= governing ? 1 : 0;
            }
        }
        // The second axial verdict counts only when a limit was computed for that case; a limit of
        // zero means there is nothing to compare with.
        const bool fails = el.EquivalentPassed[0] == 0 || el.EquivalentPassed[1] == 0 ||
                           el.AxialCompressivePassed[0] == 0 ||
                           (el.AllowedAxialCompressive[1] != 0 && el.AxialCompressivePassed[1] == 0);
        if (!fails) return 0;
        // Adding 0.1 mm before rounding makes the search leave the present plate; rounding dn
        // itself could return the same one.
        thk.NominalThickness = thk.RoundThickness(dn + 0.1f, mat.Kind, mat.Name, db);
        if (thk.NominalThickness < 0) {
            if (thk.SuppressRoundError) {
                thk.RoundFailed = true;
                return -1;
            }
            throw GeneralException("内压球壳组合附加载荷设计计算时，圆整后名义厚度超出材料厚度上限 !");
        }
        thk.C1 = thk.GetC1(thk.NominalThickness, InnerDiameter, mat.Kind, mat.Name, thk.C1Given);
        thk.EffectiveThickness = thk.CalculateEffectiveThickness(thk.NominalThickness, thk.C1, thk.C2);
        mat.AllowableStress = mat.GetAllowableStress(T, thk.NominalThickness, 0, db);
        mat.AllowableStress20 = mat.GetAllowableStress20(thk.NominalThickness, db);
        mat.YieldStrength20 = mat.GetYieldStrength20(thk.NominalThickness, db);
        mat.YieldStrength = mat.GetYieldStrength(T, thk.NominalThickness, db);
        // The new plate may have another allowable stress, so the thickness needed for pressure is
        // worked out again to match it.
        thk.CalculatedThickness = CalculateThickness(CalculationPressure, InnerRadius, mat.AllowableStress);
    }
}

int GeneralSphericalShell::ExternalPressureExtraLoadCheck() {
    GeneralSphericalShellExtraLoad& el = ExtraLoad;
    const float de = Thickness.EffectiveThickness, dn = Thickness.NominalThickness;
    if (!(InnerRadius / de > 5.0f)) throw GeneralException("外压球壳组合附加载荷计算时，内半径与厚度之比 <= 5.0 !");
    // Do and Ro are set before EvaluateStresses because the scope test needs Do, and the test
    // should stop the run before the stress formulas are used.
    el.Do = el.GetDo(2.0f * InnerRadius, dn);
    el.Ro = el.Do / 2.0f;
    if (!InScope(el.Do, de))
        throw GeneralException("外压球壳组合载荷计算时，球壳外半径与厚度之比 >1000, 超出标准适用范围 !");
    EvaluateStresses(el, dn);
    // In check mode these members still hold the values for the present plate, as the reference
    // design worked on copies.
    Buckling b{Chart.Eyt, Chart.Eta, ExternalPressure.SigmaHa};
    if (CalculationMode == 0) {
        // The design's buckling values are those of the effective thickness it searched; the
        // extra loads are judged on the designed plate, as its check judges them.
        GeneralExternalPressureData epd;
        NewM71 charts;
        epd.Do = el.Do;
        epd.Ro = el.Ro;
        BucklingChain(epd, charts, Material, DesignTemperature, dn, de);
        b = {charts.Eyt, charts.Eta, epd.SigmaHa};
    }
    for (int i = 0; i < CaseCount(el); ++i) {
        const float s1 = el.Sigma1[i], s2 = el.Sigma2[i];
        float governing = 0;
        // Cases without a computed limit are left out, so below this line at least one of the two
        // stresses is negative.
        if (!EvaluateCompressive(el, i, b, Material.YieldStrength, el.Ro, de, governing)) continue;
        if (s1 < 0 && s2 < 0 && s1 == s2) {
            el.Compressive1Passed[i] = el.Compressive2Passed[i] = std::fabs(s1) <= b.SigmaHa ? 1 : 0;
        } else if (s1 < 0 && s2 < 0) {
            // Unlike the check under internal pressure, each direction is compared with its own
            // limit, not the longitudinal stress with the governing one.
            el.Compressive1Passed[i] = std::fabs(s1) <= el.AllowedCompressive1[i] ? 1 : 0;
            el.Compressive2Passed[i] = std::fabs(s2) <= el.AllowedCompressive2[i] ? 1 : 0;
        } else if (s1 < 0) {
            // With one tensile direction only the compressed one is judged; the verdict of the
            // other is left as it was.
            el.Compressive1Passed[i] = std::fabs(s1) <= el.AllowedCompressive1[i] ? 1 : 0;
        } else {
            el.Compressive2Passed[i] = std::fabs(s2) <= el.AllowedCompressive2[i] ? 1 : 0;
        }
    }
    return 0;
}
