// The spherical-cap head: input, checks, both sides of the cap, the reinforced junction and the
// pressure test.
#include "generaltorisphericalhead.h"
#include <algorithm>
#include <cmath>
#include "capchart.h"
#include "gbktext.h"
#include "cylinder.h"
#include "general.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "head.h"

// Designs or checks a spherical cap joined to a cylinder, for pressure on its concave side, its
// convex side or both. Calculate drives the run: the input is copied and checked, SidePressure
// turns the two pressures into one load a side, the loaded sides are calculated together with
// their reinforced junction, and the pressure test then takes the thicker result. The sides share
// Material and Thickness but keep their own thickness records, so the order of the calls matters.
// InternalDone and ExternalDone tell later steps which sides have run. The pass flags start at 1,
// so a side without load does not count as failed.
GeneralTorisphericalHead::GeneralTorisphericalHead()
    : CapForm(0), ConvexPressure(0), CapRadius(0), ConvexCorrosionAllowance(0), FormulaChoice(0), Q{},
      ReinforcedThickness{}, HeadReinforcedEffectiveThickness{}, CylinderReinforcedEffectiveThickness{},
      HeadReinforcedNominalThickness{}, CylinderReinforcedNominalThickness{}, HeadReinforcedArcLength{},
      CylinderReinforcedLengthConcave{}, CylinderReinforcedLengthConvex{}, InternalDone(false),
      ExternalDone(false), InternalPassed(1), ExternalPassed(1) {}

GeneralTorisphericalHead::~GeneralTorisphericalHead() = default;

// An intermediate head loses metal on both faces: with C2 = 1 and C2c = 2 its cap is calculated
// with 3 mm, an end head's cap with 1 mm.
float GeneralTorisphericalHead::SideCorrosion() const {
    return CapForm == 1 ? Thickness.C2 : Thickness.C2 + ConvexCorrosionAllowance;
}

// Opposing pressures are not offset against each other, since either may act alone. With p > 0, pc
// = 1 and q = 0.5, side 0 gets 1 and side 1 gets -0.5. Pressures that push the same way add up: pc
// = 1 and q = -0.5 give 1.5 on side 0 and 0 on side 1; pc = -0.3 and q = 0.4 give -0.7 on side 1
// when p is negative.
float GeneralTorisphericalHead::SidePressure(int side) const {
    const float p = DesignPressure, pc = CalculationPressure, q = ConvexPressure;
    // The sign of p picks the loaded side of an end head and q plays no part; p = 0 counts as the
    // convex side, matching the branch in Calculate.
    if (CapForm == 1) return (side == 0) == (p > 0) ? pc : 0.0f;
    if (q == 0) return 0.0f;
    if (side == 0) {
        if (p > 0) return q < 0 ? pc - q : pc;
        return q < 0 ? -q : 0.0f;
    }
    if (p > 0) return q > 0 ? -q : 0.0f;
    return q < 0 ? pc : pc - q;
}

int GeneralTorisphericalHead::Calculate(Head* head, Cylinder* cylinder, General* general) {
    GetInputData(head, cylinder, general);
    // Rejected input leaves before any side is calculated, so both done flags stay false and the
    // thickness records hold just what GetInputData put there.
    if (CheckInputData() > 0) return 1;
    const float p = DesignPressure, q = ConvexPressure, c = SideCorrosion();
    if (CapForm == 1) {
        if (p > 0) {
            InternalPressureCal(SidePressure(0), c);
        } else {
            ExternalPressureCal(SidePressure(1), c);
        }
    } else if (q != 0) {
        // The side of the design pressure first, then the other side when it carries pressure.
        if (p > 0) {
            // In design mode this call changes the shared Material, and InternalPressureCal saves
            // the concave stress from it before the convex side's design can replace it. In check
            // mode the first side's reference design is stored as it is and the second side's is
            // compared with it.
            InternalPressureCal(SidePressure(0), c);
            if (q > 0) ExternalPressureCal(SidePressure(1), c);
        } else {
            ExternalPressureCal(SidePressure(1), c);
            if (q < 0) InternalPressureCal(SidePressure(0), c);
        }
    }
    // Must follow both sides: it reads their done flags and thicknesses and writes the governing
    // ones into Thickness.
    PressureTest();
    ShowResultOnScreen();
    GenerateDataSheet();
    Reference.Rethrow();  // a failed reference design ends the run once the check is listed
    return 0;
}

// The head's own data must be in place first, because the cylinder's C1 lookup uses InnerDiameter
// and the three copies at the end are taken from Thickness.
void GeneralTorisphericalHead::GetInputData(Head* head, Cylinder* cylinder, General* general) {
    GetHeadInput(*head, *general);
    FormulaChoice = head->FormulaChoice;
    Sphere.FormulaChoice = head->FormulaChoice;
    CapForm = head->SphericalCapForm;
    ConvexPressure = head->ConvexSidePressure;
    CapRadius = head->SphericalCapRadius;
    ConvexCorrosionAllowance = head->ConvexSideCorrosionAllowance;

    GeneralMaterial& cm = AttachedCylinder.Material;
    GeneralThickness& ct = AttachedCylinder.Thickness;
    cm.Standard = GeneralMaterial::StandardOfRecord(cylinder->MaterialStandard);
    cm.Kind = cylinder->MaterialType;
    gbk::CopyField(cm.Name, cylinder->MaterialName);
    cm.AllowableStress = cylinder->AllowableStressT;
    ct.NominalThickness = cylinder->NominalThickness;
    // A tolerance entered by the user is kept as it is, and CheckInputData tests its sign;
    // otherwise C1 is looked up from the cylinder's own material and nominal thickness.
    ct.C1Given = cylinder->NegativeToleranceGiven != 0;
    if (ct.C1Given) {
        ct.C1 = cylinder->NegativeTolerance;
    } else {
        ct.C1 = ct.GetC1(ct.NominalThickness, InnerDiameter, cm.Kind, cm.Name, false);
    }

    // The two sides and the reference design each start from the same input but work on their own
    // record, so a result of one side cannot overwrite the other's.
    ReferenceThickness = Thickness;
    InternalThickness = Thickness;
    ExternalThickness = Thickness;
}

// Each test is written so that a value that is not a number fails it.
int GeneralTorisphericalHead::CheckInputData() {
    // Returning 1 here has the same effect as a found data error: Calculate stops without a
    // result.
    if (!BeginInputCheck()) return 1;
    const float q = ConvexPressure, Ri = CapRadius;
    const GeneralThickness& ct = AttachedCylinder.Thickness;
    const GeneralMaterial& cm = AttachedCylinder.Material;
    CheckPressureAndDiameter();
    CheckTestAndThickness();
    CheckMaterial();
    // Only the end head and the intermediate head are defined.
    if (CapForm != 1 && CapForm != 2) DataError("未选择球冠形封头结构形式，不合理");
    // The limits on q apply to an end head too, although its calculation does not use q.
    if (!(std::fabs(q) <= 100.0f)) DataError("凸面侧压力  > 100.0 MPa，超出标准适用范围");
    // Zero slips past this test on purpose of its q > 0 condition: it means no convex-side
    // pressure, which is acceptable for an end head and refused for an intermediate one below.
    if (q > 0 && q < 0.1) DataError("凸面侧压力  < 0.1 MPa，超出标准适用范围");
    if (q < 0 && std::fabs(q) < 0.02) DataError("凸面侧压力  < -0.02 MPa，超出标准适用范围");
    if (CapForm == 2 && q == 0) DataError("凸面侧压力  = 0.0 MPa，不合理");
    if (!(Ri > 0)) DataError("球面半径  <= 0.0 mm，不合理");
    if (!(ConvexCorrosionAllowance >= 0)) DataError("凸面侧腐蚀裕量  < 0.0 mm，不合理");
    if (!(ct.NominalThickness >= 0)) DataError("圆筒名义厚度  < 0.0 mm，不合理");
    if (ct.C1Given && !(ct.C1 >= 0)) DataError("负偏差  < 0.0 mm，不合理");
    if (cm.Kind <= 0) DataError("未选择圆筒材料类型，不合理");
    if (cm.Name[0] == '\0') DataError("未输入圆筒材料名称，不合理");
    if (!cm.KnownStandard()) DataError(std::string("圆筒") + UnknownStandardText);
    if (!(cm.AllowableStress > 0)) DataError("圆筒设计温度下许用应力  <= 0.0 MPa，不合理");
    return EndInputCheck(CapForm == 1 ? "球冠形端部封头" : "球冠形中间封头");
}

// ---------------------------------------------------------------------------------------------
// Pressure on the concave side

int GeneralTorisphericalHead::InternalPressureCal(float pressure, float corrosion) {
    if (CalculationMode == 0) {
        InternalPressureDesign(pressure, corrosion, InternalThickness, Material);
        ConcaveAllowableStress = Material.AllowableStress;  // the stress of the design's last pass
    } else {
        // Taken before the check, whose reference design works on a copy of Material and so leaves
        // this stress valid.
        ConcaveAllowableStress = Material.AllowableStress;
        InternalPressureCheck(pressure, corrosion);
    }
    return 0;
}

// The given plate passes when its effective thickness reaches both the minimum and the calculated
// thickness. A failed check does not stop the run: the junction is still calculated and a
// reference design is made.
int GeneralTorisphericalHead::InternalPressureCheck(float pressure, float corrosion) {
    InternalDone = true;
    GeneralThickness& t = InternalThickness;
    const int db = Material.Standard;
    t.C1 = t.GetC1(t.NominalThickness, InnerDiameter, Material.Kind, Material.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, corrosion);
    t.CalculatedThickness = Sphere.CalculateThickness(pressure, InnerDiameter, Material.AllowableStress);
    Material.Category = Material.QueryCategory(Material.Kind, Material.Name, db);
    t.MinThickness = t.GetMinThickness(Material.Category, db != 0);
    InternalPassed = (GeneralFunc::Ge(t.EffectiveThickness, t.MinThickness) &&
                      GeneralFunc::Ge(t.EffectiveThickness, t.CalculatedThickness)) ? 1 : 0;
    CalculateReinforcement(0, pressure, corrosion);
    // Runs last because it copies InternalThickness with the check's results. Its design calls
    // CalculateReinforcement again for the same side, pressure and corrosion.
    ReferenceDesignInternal(pressure, corrosion);
    return 0;
}

// The cap takes the corrosion of the side's calculation, as the check does: an intermediate head
// corrodes on both faces.
int GeneralTorisphericalHead::InternalPressureDesign(float pressure, float corrosion, GeneralThickness& thk,
                                                     GeneralMaterial& mat) {
    InternalDone = true;
    const float Di = InnerDiameter;
    const GeneralSphericalShell::InternalSearch search{DesignTemperature, pressure, Di, Di, Di, corrosion,
                                                       "内压球冠形封头"};
    // A suppressed rounding failure leaves before the junction is calculated, so that step never
    // sees a thickness that could not be rounded.
    if (Sphere.DesignInternalThickness(search, thk, mat) != 0) return -1;
    CalculateReinforcement(0, pressure, corrosion);
    return 0;
}

// The reference design beside a check: a rounding failure leaves the hint out, any other failure
// is listed in its place and ends the run after the check. The cap must carry both sides, so
// with a design of each side the hint is the thicker one, and it is left out when either could
// not be made.
void GeneralTorisphericalHead::KeepReference(const GeneralThickness& side, bool otherSideDone) {
    // The first side calculated finds the other flag still false and stores its design without
    // comparing.
    if (!otherSideDone) {
        ReferenceThickness = side;
        return;
    }
    // With 12 mm stored and 16 mm arriving, 16 is kept; with 16 stored and 12 arriving, nothing
    // changes. A failure on either side marks the stored record as failed, whatever thickness it
    // holds.
    const bool failed = side.RoundFailed || ReferenceThickness.RoundFailed;
    if (!failed && !(side.NominalThickness < ReferenceThickness.NominalThickness)) ReferenceThickness = side;
    ReferenceThickness.RoundFailed = failed;
}

// Works on copies of the material and thickness, so the values of the checked plate stay as they
// are. Rounding errors are suppressed here because they must not end a check; when Run reports
// another failure, the copy is marked failed as well.
void GeneralTorisphericalHead::ReferenceDesignInternal(float pressure, float corrosion) {
    GeneralMaterial mat = Material;
    GeneralThickness ref = InternalThickness;
    ref.SuppressRoundError = true;
    ref.RoundFailed = false;
    if (!Reference.Run([&] { InternalPressureDesign(pressure, corrosion, ref, mat); })) ref.RoundFailed = true;
    KeepReference(ref, ExternalDone);
}

// ---------------------------------------------------------------------------------------------
// Pressure on the convex side

int GeneralTorisphericalHead::ExternalPressureCal(float pressure, float corrosion) {
    if (CalculationMode == 0) {
        ExternalPressureDesign(pressure, corrosion, ExternalThickness, Material, ExternalPressure, Chart);
    } else {
        ExternalPressureCheck(pressure, corrosion);
    }
    return 0;
}

int GeneralTorisphericalHead::ExternalPressureCheck(float pressure, float corrosion) {
    GeneralThickness& t = ExternalThickness;
    const int db = Material.Standard;
    const float dn = t.NominalThickness;
    Material.CreepTemperature = Material.GetCreepTemperature(Material.Kind, Material.Name, dn);
    // Thrown before ExternalDone is set, so the convex side is not marked as calculated when the
    // method does not apply at this temperature.
    if (DesignTemperature > Material.CreepTemperature)
        throw GeneralException("设计温度超过材料的蠕变温度，球冠形封头外压计算方法不适用 !");
    ExternalDone = true;
    t.C1 = t.GetC1(t.NominalThickness, InnerDiameter, Material.Kind, Material.Name, t.C1Given);
    t.EffectiveThickness = t.CalculateEffectiveThickness(t.NominalThickness, t.C1, t.C2);
    // The outer radius follows the nominal thickness, while the effective thickness goes
    // separately into the buckling chain.
    ExternalPressure.Ro = CapRadius + t.NominalThickness;
    GeneralSphericalShell::SphereBucklingChain(ExternalPressure, Chart, Material, DesignTemperature, dn,
                                               t.EffectiveThickness);
    Material.Category = Material.QueryCategory(Material.Kind, Material.Name, db);
    t.MinThickness = t.GetMinThickness(Material.Category, db != 0);
    // The magnitude is needed because SidePressure hands over the convex pressure as a negative
    // number: q = 0.3 arrives as -0.3, which would pass against any positive allowable pressure.
    ExternalPassed = (GeneralFunc::Ge(t.EffectiveThickness, t.MinThickness) &&
                      std::fabs(pressure) <= ExternalPressure.AllowedPc) ? 1 : 0;
    CalculateReinforcement(1, pressure, corrosion);
    ReferenceDesignExternal(pressure, corrosion);
    return 0;
}

// The search overwrites the buckling data and the charts as well, so these are copied along with
// the material to keep the check's own values.
void GeneralTorisphericalHead::ReferenceDesignExternal(float pressure, float corrosion) {
    GeneralMaterial mat = Material;
    GeneralExternalPressureData epd = ExternalPressure;
    NewM71 charts = Chart;
    GeneralThickness ref = ExternalThickness;
    ref.SuppressRoundError = true;
    ref.RoundFailed = false;
    if (!Reference.Run([&] {
            // The check itself yields an allowable pressure and no calculated thickness; that
            // value is taken from the reference search, and only when the search succeeds.
            if (ExternalPressureDesign(pressure, corrosion, ref, mat, epd, charts) == 0)
                ExternalThickness.CalculatedThickness = ref.CalculatedThickness;
        }))
        ref.RoundFailed = true;
    KeepReference(ref, InternalDone);
}

// The search of the sphere on the cap's radius: from the thinnest admissible plate, thinned in
// steps of 0.01 mm while the allowable pressure has a margin, thickened until it passes. Do
// follows the nominal thickness only in the steps taken for the Do/δe limit.
int GeneralTorisphericalHead::ExternalPressureDesign(float pressure, float corrosion, GeneralThickness& thk,
                                                     GeneralMaterial& mat, GeneralExternalPressureData& epd,
                                                     NewM71& charts) {
    ExternalDone = true;
    const GeneralSphericalShell::ExternalSearch search{DesignTemperature, InnerDiameter, CapRadius,
                                                       std::fabs(pressure), "外压球冠形封头", false};
    // The search gets the magnitude of the pressure. On a nonzero result the junction is left out,
    // as in the concave design.
    if (GeneralSphericalShell::SearchExternalThickness(search, thk, mat, epd, charts) != 0) return -1;
    CalculateReinforcement(1, pressure, corrosion);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The reinforced junction

int GeneralTorisphericalHead::CalculateReinforcement(int side, float pressure, float corrosion) {
    // An end head uses chart 1 whichever side is loaded; an intermediate head uses 2 for the
    // concave and 3 for the convex side.
    const int chart = CapForm == 1 ? 1 : (side == 0 ? 2 : 3);
    const float p = std::fabs(pressure), Di = InnerDiameter;
    GeneralMaterial& cm = AttachedCylinder.Material;
    GeneralThickness& ct = AttachedCylinder.Thickness;
    const float Sc = cm.AllowableStress;
    Q[side] = GetQ(chart, p, Sc, CapRadius, Di);
    const float dr = ReinforcedThickness[side] = GetReinforcedThickness(Q[side], p, Di, Sc);

    const float hn = Thickness.NorminalThickness(dr, Di, Material.Kind, Material.Name, Thickness.C1Given, corrosion,
                                                 true, Material.Standard);
    // A negative return is the signal that no plate within the material's range is thick enough;
    // used as a thickness it would spoil the values below.
    if (hn < 0) throw GeneralException("球冠形封头加强段圆整后名义厚度超出封头材料厚度上限 !");
    HeadReinforcedNominalThickness[side] = hn;
    // Example: a 14 mm plate with C1 = 0.3 and 2 mm corrosion leaves 11.7 mm.
    HeadReinforcedEffectiveThickness[side] = hn - Thickness.C1 - corrosion;

    // The cylinder's section lies in the chamber of the side; an end head has only the one
    // chamber. Its plate is rounded by the cylinder's own material table.
    const float cc = (side == 1 && CapForm != 1) ? ConvexCorrosionAllowance : Thickness.C2;
    const float cn = ct.NorminalThickness(dr, Di, cm.Kind, cm.Name, ct.C1Given, cc, true, cm.Standard);
    if (cn < 0) throw GeneralException("球冠形封头圆筒加强段圆整后名义厚度超出圆筒材料厚度上限 !");
    CylinderReinforcedNominalThickness[side] = cn;
    CylinderReinforcedEffectiveThickness[side] = cn - ct.C1 - cc;

    const float L = GetReinforcedLength(Di, dr);
    HeadReinforcedArcLength[side] = L;
    CylinderReinforcedLengthConcave[side] = L;
    // For Di = 1000 and dr = 10, L is 2·√5000 = 141.4 mm, but an end head needs just 20 mm on the
    // convex side. ConvexLengthFormula repeats this choice and must change with it.
    CylinderReinforcedLengthConvex[side] = CapForm == 1 ? 2.0f * dr : L;
    return 0;
}

float GeneralTorisphericalHead::GetQ(int chart, float pressure, float S, float Ri, float Di) {
    return capchart::GetQ(chart, pressure, S, Ri, Di);
}

// Expects a magnitude; a negative pressure would always count as low. The calculation and the
// printed formula share this test so that they show the same branch.
bool GeneralTorisphericalHead::LowReinforcementPressure(float pressure, float S) { return pressure / S < 0.001f; }

float GeneralTorisphericalHead::GetReinforcedThickness(float Q, float pressure, float Di, float S) {
    // Keeps the thickness from falling to zero with the pressure. The forms nearly meet at the
    // limit: for Q = 1, Di = 1000 and pressure/S = 0.001 the general one gives 0.50025 mm, this
    // one 0.5 mm.
    if (LowReinforcementPressure(pressure, S)) return static_cast<float>(Q * 0.001 * Di * 0.5);
    const double den = 2.0 * S - pressure;
    // Stops a pressure of twice the allowable stress or more, where the formula would divide by
    // zero or turn negative; a value that is not a number is stopped too.
    if (!(den > 0)) throw GeneralException("球冠形封头加强段厚度计算时，2[σ]t - pc <= 0，无法计算 !");
    return static_cast<float>(Q * double(pressure) * Di / den);
}

float GeneralTorisphericalHead::GetReinforcedLength(float Di, float reinforced) {
    return static_cast<float>(2.0 * std::sqrt(0.5 * double(Di) * reinforced));
}

// Takes the pressure from SidePressure again, the same source Calculate uses, so the text matches
// the computed thickness.
std::string GeneralTorisphericalHead::ReinforcedThicknessFormula(int side, bool values) const {
    // each number text taken on its own: the texts of GeneralFunc share one buffer
    const float p = SidePressure(side), Sc = AttachedCylinder.Material.AllowableStress;
    const std::string q = GeneralFunc::St(Q[side]), pressure = GeneralFunc::St(p), Di = GeneralFunc::St(InnerDiameter),
                      S = GeneralFunc::St(Sc);
    if (LowReinforcementPressure(std::fabs(p), Sc)) {
        std::string s = "δr = Q·0.001·Di/2";
        if (values) s += " = " + q + " × 0.001 × " + Di + "/2";
        return s + " (|pc|/Smtc < 0.001)";
    }
    std::string s = "δr = Q·|pc|·Di/(2Smtc - |pc|)";
    if (values) s += " = " + q + " × |" + pressure + "| × " + Di + "/(2 × " + S + " - |" + pressure + "|)";
    return s;
}

std::string GeneralTorisphericalHead::ConvexLengthFormula(int side, bool values) const {
    const std::string dr = GeneralFunc::St(ReinforcedThickness[side]), Di = GeneralFunc::St(InnerDiameter);
    if (CapForm == 1) return values ? "L2 = 2δr = 2 × " + dr : "L2 = 2δr";
    return values ? "L2 = 2(0.5Di·δr)^0.5 = 2 × (0.5 × " + Di + " × " + dr + ")^0.5" : "L2 = 2(0.5Di·δr)^0.5";
}

// ---------------------------------------------------------------------------------------------
// Pressure test

int GeneralTorisphericalHead::PressureTest() {
    GeneralThickness& t = Thickness;
    // When both sides ran, the cap must satisfy both, so the larger values govern. If neither ran,
    // Thickness keeps its input values.
    if (InternalDone && ExternalDone) {
        t.NominalThickness = std::max(InternalThickness.NominalThickness, ExternalThickness.NominalThickness);
        t.EffectiveThickness = std::max(InternalThickness.EffectiveThickness, ExternalThickness.EffectiveThickness);
    } else if (InternalDone) {
        t.NominalThickness = InternalThickness.NominalThickness;
        t.EffectiveThickness = InternalThickness.EffectiveThickness;
    } else if (ExternalDone) {
        t.NominalThickness = ExternalThickness.NominalThickness;
        t.EffectiveThickness = ExternalThickness.EffectiveThickness;
    }
    const int db = Material.Standard;
    const float dn = t.NominalThickness;
    // An entered test pressure is kept; zero means it has to be computed here.
    if (TestPressure == 0) {
        const double S = Material.GetAllowableStress(DesignTemperature, dn, 0, db);
        const double S20 = Material.GetAllowableStress20(dn, db);
        const double k = TestKind == 1 ? 1.25 : 1.1;
        const double p = DesignPressure, q = ConvexPressure;
        double pT = 0;
        if (CapForm == 1) {
            // Concave pressure is scaled by S20/S, convex pressure is not: p = 1, k = 1.25, S20 =
            // 150 and S = 120 give 1.5625 MPa, while p = -1 gives 1.25.
            pT = p > 0 ? k * p * S20 / S : k * std::fabs(p);
        } else if (p > 0 && q < 0) {
            // Both pressures load the concave side here, so their magnitudes add: p = 1 and q =
            // -0.5 count as 1.5.
            pT = k * (p - q) * S20 / S;
        } else if (p > 0 && q > 0) {
            // The pressures act on opposite faces, so each gives its own test pressure and the
            // larger is taken.
            pT = std::max(k * p * S20 / S, k * std::fabs(q));
        } else if (p <= 0 && q < 0) {
            pT = std::max(k * std::fabs(p), k * std::fabs(q) * S20 / S);
        } else if (p <= 0 && q > 0) {
            pT = k * std::fabs(p - q);
        }
        TestPressure = static_cast<float>(pT);
        TestPressureComputed = true;
    }
    const double de = t.EffectiveThickness, Ri = CapRadius, pT = TestPressure;
    // Both forms give nearly the same stress for a thin cap: pT = 1.25, Ri = 1000 and de = 10 give
    // 62.81 MPa either way.
    if (FormulaChoice != 0) {
        TestStress = static_cast<float>(0.5 * pT * Ri / de + 0.25 * pT);
    } else {
        TestStress = static_cast<float>(0.5 * pT / std::log(de / Ri + 1.0));
    }
    // Looked up for the governing nominal thickness, so it belongs to the plate the test stress
    // was computed for.
    Material.YieldStrength20 = Material.GetYieldStrength20(dn, db);
    return 0;
}
