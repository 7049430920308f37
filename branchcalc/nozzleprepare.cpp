/*
 * Readies one nozzle for its reinforcement method: it finds strengths and expansion data, checks
 * the shell and nozzle walls, and adjusts nozzle sizes until they agree with the material data.
 * The steps work on one Cam03 and clear ErrorCode when they start, so a caller must read it after
 * each step. CheckShellThickness has to run before PrepareNozzle, because the dense types need
 * ShellCalcThickness. PrepareNozzle works in repeated passes, since strengths are looked up by a
 * thickness that itself depends on the strengths.
 */
#include "nozzleprepare.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include "cam03.h"
#include "denseprofile.h"
#include "gbktext.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "generalfunc.h"
#include "generalthickness.h"
#include "materiallookup.h"
#include "nozzleformat.h"
#include "numtext.h"
#include "platform.h"

namespace {

// Smallest value accepted as a divisor or a stress; it also serves as the slack below zero for a
// calculated thickness.
constexpr float kEps = 1e-5f;

// m61A with the allowable stress of the material form, stress row 0; the result starts zeroed.
int Lookup(const char* name, int type, float temperature, float thickness, MaterialLookupResult& r) {
    // A lookup that finds nothing then leaves zeros, not stack contents, for callers that read the
    // row bounds afterwards.
    std::memset(&r, 0, sizeof r);
    char buffer[64] = {};
    // Copying one byte less than the zeroed buffer holds keeps a terminator; a longer name is cut
    // to 63 bytes.
    std::strncpy(buffer, name, sizeof buffer - 1);
    // A form outside 1..3 is looked up as form 1.
    const int16_t kind = (type >= 1 && type <= 3) ? static_cast<int16_t>(type) : int16_t{1};
    return m61A(kind, UpperStressRow, buffer, temperature, thickness, &r);
}

bool AlphaInRange(float a) { return a >= 1e-8f && a <= 0.001f; }

// The material part of one side (shell or nozzle) and its codes.
struct Side {
    // The strengths and byUser are references, so LookupSide writes straight into the Cam03
    // members although the Side itself is passed by value.
    const char* name;
    int type;
    float lookupThickness;
    float& Sm;
    float& ReL;
    float& Rm;
    bool& byUser;
    int codeBase;  // 400 shell, 500 nozzle
};

// The three tests of the strengths; the last failing one gives its code (base + 1..3).
int StrengthCode(const Side& s, int base) {
    int code = 0;
    if (!(s.Sm >= 0.1f)) code = base + 1;
    if (!(s.ReL >= 0.1f)) code = base + 2;
    // The yield strength must lie at least 0.1 below the tensile strength. The negated tests make
    // values that are not numbers fail as well.
    if (!(s.ReL + 0.1f <= s.Rm)) code = base + 3;
    return code;
}

// Returns the table result when the material was found, for the row bounds.
void LookupSide(Cam03& c, Side s, MaterialLookupResult& r) {
    // A material missing from the tables is not an error: the strengths already in the nozzle
    // count as typed and are only tested, giving for the shell 401..403. Table values overwrite
    // them and give 421..423. A size or temperature out of range gives 410 or 411 and leaves
    // strengths and byUser as they were.
    c.ErrorCode = 0;
    const int answer = Lookup(s.name, s.type, c.DesignTemperature, s.lookupThickness, r);
    if (answer == MaterialNotFound) {
        s.byUser = true;
        c.ErrorCode = StrengthCode(s, s.codeBase);
    } else if (answer == MaterialSizeOutOfRange) {
        c.ErrorCode = s.codeBase + 10;
    } else if (answer == MaterialTemperatureOutOfRange) {
        c.ErrorCode = s.codeBase + 11;
    } else {
        s.byUser = false;
        s.Sm = r.Value;
        s.ReL = r.YieldStrength;
        s.Rm = r.TensileStrength;
        c.ErrorCode = StrengthCode(s, s.codeBase + 20);
    }
    if (c.ErrorCode) c.InputUsable = false;
}

// Without a usable Rm the ratio becomes 1, which lies above 0.8 and so fails the yield ratio
// check.
float YieldRatio(float ReL, float Rm) { return Rm >= kEps ? ReL / Rm : 1.0f; }

}  // namespace

// Compares how far the shell and nozzle materials expand over the largest temperature change. The
// shell comes first, and any failure on one side ends the check before the mismatch is computed.
void CheckExpansion(Cam03& c) {
    c.ErrorCode = 0;
    MaterialLookupResult r;
    int answer = Lookup(c.ShellMaterialName, c.ShellMaterialType, c.DesignTemperature, c.Tns, r);
    c.ShellMaterialByUser = answer == MaterialNotFound;
    if (answer > MaterialNotFound) {
        c.ErrorCode = 424;
        return;
    }
    // For a material missing from the tables, ShellAlpha keeps its typed value, and the range test
    // below applies to that.
    if (answer == MaterialFound) c.ShellAlpha = r.ExpansionCoefficient;
    if (!AlphaInRange(c.ShellAlpha)) {
        c.ErrorCode = c.ShellMaterialByUser ? 404 : 424;
        return;
    }

    answer = Lookup(c.NozzleMaterialName, c.NozzleMaterialType, c.DesignTemperature, c.Tnn, r);
    if (answer == MaterialSizeOutOfRange) {
        // the coefficient does not depend on the thickness: ask with one the rows hold
        const float fixed = c.NozzleMaterialType == 1 ? 10.0f : c.NozzleMaterialType == 2 ? 6.0f : 120.0f;
        answer = Lookup(c.NozzleMaterialName, c.NozzleMaterialType, c.DesignTemperature, fixed, r);
    }
    c.NozzleMaterialByUser = answer == MaterialNotFound;
    if (answer > MaterialNotFound) {
        c.ErrorCode = 524;
        return;
    }
    if (answer == MaterialFound) c.AlphaR = r.ExpansionCoefficient;
    if (!AlphaInRange(c.AlphaR)) {
        c.ErrorCode = c.NozzleMaterialByUser ? 504 : 524;
        return;
    }

    const float tmin = c.MinOperatingTemperature, tmax = c.MaxOperatingTemperature;
    // 20 degrees takes part as a reference beside the operating range: 50 to 300 gives max(250,
    // 280, 30) = 280. Coefficients of 12e-6 and 11e-6 then differ by 0.00028, which passes the
    // 0.0008 limit.
    c.TemperatureSpan = std::max({std::fabs(tmax - tmin), std::fabs(tmax - 20), std::fabs(tmin - 20)});
    c.ExpansionMismatch = std::fabs((c.ShellAlpha - c.AlphaR) * c.TemperatureSpan);
    if (c.ExpansionMismatch < 0.0008f) {
        c.ExpansionCompatible = true;
    } else {
        c.ErrorCode = 601;
        c.InputUsable = false;
        c.ExpansionCompatible = false;
    }
}

void LookupShellMaterial(Cam03& c) {
    MaterialLookupResult r;
    LookupSide(c, {c.ShellMaterialName, c.ShellMaterialType, c.Tns, c.ShellSm, c.ShellReL, c.ShellRm,
                   c.ShellMaterialByUser, 400}, r);
    if (c.ErrorCode) return;
    // A typed C1 is left alone. The table value is fetched only after the material lookup has
    // passed.
    if (!c.ShellC1ByUser) {
        GeneralThickness t;
        c.C1 = t.GetC1(c.Tns, c.Di, c.ShellMaterialType, c.ShellMaterialName, false);
    }
}

void LookupNozzleMaterial(Cam03& c) {
    // NozzleLookupThickness must be set before this call; PrepareNozzle gives it a first value and
    // each pass refines it.
    MaterialLookupResult r;
    LookupSide(c, {c.NozzleMaterialName, c.NozzleMaterialType, c.NozzleLookupThickness, c.Smn, c.ReLn, c.Rmn,
                   c.NozzleMaterialByUser, 500}, r);
    // the row bounds of a typed material are not known; the methods do not test them then
    c.NozzleRowMinSize = c.NozzleMaterialByUser ? 0.0f : r.RowMinSize;
    c.NozzleRowMaxSize = c.NozzleMaterialByUser ? 0.0f : r.RowMaxSize;
    if (c.ErrorCode) return;
    if (!c.NozzleC1ByUser) {
        GeneralThickness t;
        // The allowance follows the nozzle's own wall and bore, not the lookup thickness, which
        // for a dense type can be that of the piece.
        c.C1n = t.GetC1(c.Tnn, c.Don - 2 * c.Tnn, c.NozzleMaterialType, c.NozzleMaterialName, false);
    }
}

namespace {

// ReL/Rm of one side into its ratio member; the code when it lies above 0.8.
void CheckYieldRatio(Cam03& c, float ReL, float Rm, float& ratio, int code) {
    c.ErrorCode = 0;
    ratio = YieldRatio(ReL, Rm);
    if (YieldRatioTooHigh(ratio)) {
        c.ErrorCode = code;
        c.InputUsable = false;
    }
}

}  // namespace

void CheckShellYieldRatio(Cam03& c) { CheckYieldRatio(c, c.ShellReL, c.ShellRm, c.ShellYieldRatio, 602); }
void CheckNozzleYieldRatio(Cam03& c) { CheckYieldRatio(c, c.ReLn, c.Rmn, c.NozzleYieldRatio, 603); }

// The length needed is the square root of Di times Tns: 1000 and 10 give 100. An MS shell passes
// with exactly that length, an MC shell must exceed it. Other types are not tested and keep their
// RequiredShellLength.
void CheckShellWidth(Cam03& c) {
    c.ErrorCode = 0;
    if (c.Type != TypeMC && c.Type != TypeMS) return;
    if (!(c.Di * c.Tns >= kEps)) {
        c.ErrorCode = 902;
        return;
    }
    c.RequiredShellLength = std::sqrt(c.Di * c.Tns);
    const bool passed = c.Type == TypeMS ? c.ShellLength >= c.RequiredShellLength
                                         : c.ShellLength > c.RequiredShellLength;
    if (!passed) {
        c.ErrorCode = 604;
        c.InputUsable = false;
    }
}

// Leaves the calculated thickness in ShellCalcThickness even when the wall proves too thin, so the
// text for code 100 can print it.
void CheckShellThickness(Cam03& c) {
    c.ShellEffThickness = c.Tns - c.C1 - c.C2;
    c.ErrorCode = 0;
    float delta;
    if (c.InternalCase) {
        if (!(c.ShellSm >= kEps)) {
            c.ErrorCode = 421;
            return;
        }
        const float p = c.InternalPressure;
        if (c.Type == TypeMC) {
            // This is the mean diameter after corrosion: the bore grows by 2 C2 and the wall
            // shrinks by C2. With Di = 1000, Tns = 20, C2 = 2, p = 2 and Sm = 150 the thickness is
            // 2 * 1022 / 300 = 6.81.
            c.ShellFormulaDiameter = c.Di + c.Tns + c.C2;
            delta = p * c.ShellFormulaDiameter / (2 * c.ShellSm);
        } else {
            c.Ri = c.Di / 2;
            delta = p * c.Ri / (2 * c.ShellSm);
        }
    } else {
        // Under external pressure nothing is calculated here; the thickness comes from the input,
        // where CheckShell requires it to be above zero.
        delta = c.ShellExtCalcThickness;
    }
    c.ShellCalcThickness = delta;
    if (!GeneralFunc::Ge(c.ShellEffThickness, delta)) {
        c.ErrorCode = 100;
        c.InputUsable = false;
    }
}

// Fills a separate cylinder with the nozzle's data and lets its design routine find the thickness.
// A nonzero answer and an exception both come back as -1, so a caller must test the sign before
// using the result as a thickness.
float DesignNozzleUnderExternalPressure(const char* materialName, int materialType, float pressure,
                                        float temperature, float innerDiameter, float nominalThickness,
                                        float length, bool c1Typed, float c1, float c2) {
    GeneralCylinder cyl;
    gbk::SetField(cyl.Material.Name, materialName);
    cyl.Material.Kind = materialType;
    cyl.Thickness.NominalThickness = nominalThickness;
    cyl.Thickness.C2 = c2;
    cyl.Thickness.C1Given = c1Typed;
    // C1 is handed over only when typed, together with the C1Given flag.
    if (c1Typed) cyl.Thickness.C1 = c1;
    cyl.CalculationPressure = pressure;
    cyl.DesignTemperature = temperature;
    cyl.InnerDiameter = innerDiameter;
    cyl.ExternalPressure.CalculationLength = length;
    try {
        if (cyl.ExternalPressureDesign1(cyl.Thickness, cyl.Material, cyl.ExternalPressure, cyl.Chart) != 0) return -1;
    } catch (const GeneralException& e) {
        platform::ShowMessage("出错信息", e.Message() + "接管计算终止!", platform::Icon::Warning);
        return -1;
    }
    return cyl.Thickness.CalculatedThickness;
}

void CheckNozzleThickness(Cam03& c) {
    c.NozzleEffThickness = c.Tnn - c.C1n - c.C2n;
    c.ErrorCode = 0;
    if (c.ExternalCase) {
        // The calculation length is at least 20 times Don: for Don = 219 and Ln = 150 it is 4380.
        const float t = DesignNozzleUnderExternalPressure(
            c.NozzleMaterialName, c.NozzleMaterialType, c.ExternalPressure, c.DesignTemperature, c.Don - 2 * c.Tnn,
            c.Tnn, std::max(20 * c.Don, c.Ln), c.NozzleC1ByUser != 0, c.C1n, c.C2n);
        c.NozzlePressureThickness = t;
        // Catches the -1 of a failed design. NozzlePressureThickness then holds that -1, while
        // NozzleCalcThickness keeps its earlier value.
        if (!(t >= -kEps)) {
            c.ErrorCode = 102;
            return;
        }
        c.NozzleCalcThickness = t;
    } else {
        const float p = c.InternalPressure;
        if (!(p >= kEps)) {
            c.ErrorCode = 903;
            return;
        }
        if (!(c.Smn >= kEps)) {
            c.ErrorCode = 521;
            return;
        }
        // The bore radius is scaled by an exponential of the stress ratio. With p = 2, Smn = 100,
        // Don = 219 and Tnn = 10 it is 0.0202 * 99.5 = 2.01. Smn is a divisor, hence the test
        // above.
        const float t = (std::exp(p / c.Smn) - 1) * (c.Don / 2 - c.Tnn);
        c.NozzlePressureThickness = t;
        c.NozzleCalcThickness = t;
    }
    // Under internal pressure code 101 does not end the preparation: PreparationPass answers it
    // with a thicker wall.
    if (!GeneralFunc::Ge(c.NozzleEffThickness, c.NozzleCalcThickness)) {
        c.ErrorCode = 101;
        c.InputUsable = false;
    }
}

void ComputeStrengthReduction(Cam03& c) {
    c.ErrorCode = 0;
    if (!(c.ShellSm >= kEps)) {
        c.ErrorCode = 907;
        return;
    }
    c.fr = c.Smn / c.ShellSm;
    // A nozzle stronger than the shell earns no credit: 120 / 150 gives 0.8, but 180 / 150 is cut
    // to 1.
    if (c.fr > 1.0f) c.fr = 1.0f;
}

namespace {

// Sets v to a new value; a change clears settled.
void Change(float& v, float value, bool& settled) {
    // The new value is stored even when it differs by less than the tolerance; only a larger
    // change asks for another pass.
    if (ValuesDiffer(v, value)) settled = false;
    v = value;
}

// Settled ends the loop with consistent values and Stop ends it with ErrorCode set. Again and Next
// both ask for another pass, but only Again makes PrepareNozzle clear InputComplete.
enum class Pass { Settled, Again, Next, Stop };

// Step 8 of a pass: the flagged dense piece redesigned as form D.
Pass RedesignAsFormD(Cam03& c, bool& settled) {
    if (c.Type == TypeMSA || c.Type == TypeMSB || c.Type == TypeMSC) {
        c.Type = TypeMSD;
        settled = false;
    }
    Change(c.a1, 30, settled);
    Change(c.a2, 45, settled);
    // Half the shell thickness rounded to a whole number, but at least 5: Tns = 30 gives 15, Tns =
    // 8 gives 5.
    Change(c.Lt, std::max(5.0f, std::floor(c.Tns / 2 + 0.5f)), settled);
    const float delta = c.ShellCalcThickness;
    c.ShellRequiredRadius = c.Ri + c.C1 + c.C2 + delta;
    c.NozzleRequiredRadius = c.ri + c.C2n + c.NozzleCalcThickness;
    // The half chord below is the leg of a right triangle, 400 for radii of 500 and 300. A nozzle
    // radius above the shell radius would put a negative number under the root.
    if (c.NozzleRequiredRadius > c.ShellRequiredRadius) return Pass::Next;
    c.PieceHalfChord = std::sqrt(c.ShellRequiredRadius * c.ShellRequiredRadius -
                                 c.NozzleRequiredRadius * c.NozzleRequiredRadius);
    LmCircleShellIntersection(c, c.Ri);
    if (c.ErrorCode) return Pass::Stop;
    // LmShellPoint comes from the intersection call above, so that must run first. The radius is
    // cut to a whole number: Don = 219, Tns = 30 and x = 150.6 give max(139.5, 150.6) and a Dof of
    // 300.
    Change(c.Dof, 2 * std::floor(std::max(c.Don / 2 + c.Tns, c.LmShellPoint.x)), settled);
    Change(c.Ln, c.Tnn, settled);
    // About two thirds of the radial width left beside Lt, rounded up: (300 - 219) / 2 - 15 = 25.5
    // gives 17.01 and so 18. Dof and Lt must therefore be set before this line.
    Change(c.L1, std::ceil(0.667f * ((c.Dof - c.Don) / 2 - c.Lt)), settled);
    BuildProfileD(c);
    if (c.ErrorCode) return Pass::Stop;
    // The piece thickness follows from the new profile, so a change here means the strengths must
    // be looked up again.
    Change(c.NozzleLookupThickness, c.PieceThickness, settled);
    return settled ? Pass::Settled : Pass::Again;
}

Pass PreparationPass(Cam03& c, int pass) {
    bool settled = true;
    // Kept from before the lookup, which overwrites the members, to tell whether the strengths
    // have moved.
    const float oldSm = c.Smn, oldReL = c.ReLn, oldRm = c.Rmn;
    c.ErrorCode = 0;
    LookupNozzleMaterial(c);
    if (c.ErrorCode) return Pass::Stop;
    const struct {
        float now, before;
        int code;
    } strengths[] = {{c.Smn, oldSm, 521}, {c.ReLn, oldReL, 522}, {c.Rmn, oldRm, 523}};
    for (const auto& s : strengths) {
        if (!ValuesDiffer(s.now, s.before)) continue;
        if (!(s.now >= kEps)) {
            c.ErrorCode = s.code;
            return Pass::Stop;
        }
        // In the first pass the old strengths come from outside the loop, so a difference there
        // does not count as a change.
        if (pass > 0) settled = false;
    }
    CheckNozzleYieldRatio(c);
    if (c.ErrorCode) return Pass::Stop;

    CheckNozzleThickness(c);
    if (c.ErrorCode == 101) {
        // A wall too thin under external pressure is not thickened here; the nozzle stops with
        // code 101.
        if (c.ExternalCase) return Pass::Stop;
        // a thicker nozzle with the same bore
        float target = c.NozzleCalcThickness + c.C1n + c.C2n;
        // These two types get at least half the shell thickness. A need of 10.5 with Tns = 30
        // becomes 15, and a bore radius of 99.5 then gives Don = 229.
        if (c.Type == TypeMC || c.Type == TypeMS) target = std::max(target, c.Tns / 2);
        const float tnn = RoundUpToThicknessStep(target);
        Change(c.Tnn, tnn, settled);
        Change(c.Don, 2 * (c.ri + tnn), settled);
    } else if (c.ErrorCode) {
        return Pass::Stop;
    }

    if (c.Type == TypeMC || c.Type == TypeMS) {
        // Uses Don and Tnn after any thickening above. 219 and 10 give 46.8, so an Ln of 30
        // becomes 47.
        const float root = std::sqrt(c.Don * c.Tnn);
        if (!(c.Ln >= root)) {
            const float longer = std::ceil(root);
            if (ValuesDiffer(longer, c.Ln)) {
                // The advice prints the old Ln, so it must be written before Ln is replaced.
                gbk::SetField(c.LnAdvice, numtext::Printf("接管长度Ln，建议由 %.2f 加长到 %.2f",
                                                          static_cast<double>(c.Ln), static_cast<double>(longer)));
                settled = false;
            } else {
                gbk::SetField(c.LnAdvice, " ");
            }
            c.Ln = longer;
        }
        c.NozzleLookupThickness = c.Tnn;
    } else if (c.Type == TypeMO) {
        Change(c.NozzleLookupThickness, c.Tnn, settled);
    } else if (c.IsDenseType() && !c.DensePieceFlagged) {
        BuildDenseProfile(c);
        // The strengths of this pass were found for another thickness, so the pass is repeated
        // with that of the profile.
        if (ValuesDiffer(c.PieceThickness, c.NozzleLookupThickness)) {
            c.NozzleLookupThickness = c.PieceThickness;
            return Pass::Next;
        }
    } else if (c.IsDenseType()) {
        // RedesignAsFormD takes any nonzero ErrorCode as a failure of its own calls, so a 101 from
        // the thickness check is set aside and put back afterwards.
        const int code = c.ErrorCode;  // 0, or the 101 kept for this pass
        c.ErrorCode = 0;
        const Pass p = RedesignAsFormD(c, settled);
        if (p == Pass::Stop) return p;
        c.ErrorCode = code;
        if (p == Pass::Next) return p;
    } else {
        c.NozzleLookupThickness = c.Tnn;
    }
    return settled ? Pass::Settled : Pass::Again;
}

}  // namespace

// Works out the radii and a first lookup thickness, then repeats PreparationPass. The bore radius
// ri is taken once from the input, and a thickened wall grows outwards from it.
void PrepareNozzle(Cam03& c) {
    c.ErrorCode = 0;
    c.ri = c.Don / 2 - c.Tnn;
    c.Ri = c.Di / 2;
    if (!(c.Ri >= kEps)) {
        c.ErrorCode = 904;
        return;
    }
    c.RadiusRatio = c.ri / c.Ri;
    if (c.IsDenseType()) {
        const float delta = c.ShellCalcThickness;
        if (!(delta >= kEps)) {
            c.ErrorCode = 905;
            return;
        }
        // With delta = 8, Ri = 1000 and ri = 100 the power is 0.04, so the limit is 1.26 * 0.04 *
        // 600 = 30.24.
        c.DenseRadialLimit = 1.26f * std::pow(delta / c.Ri, 2.0f / 3.0f) * (c.Ri / 2 + c.ri);
        BuildDenseProfile(c);
        const float piece = c.PieceThickness;
        // Only a starting value: a piece thickness outside 10..9999 is replaced by the larger of
        // the two walls, and the passes correct it from the profile.
        c.NozzleLookupThickness = (piece >= 10 && piece <= 9999) ? piece : std::max(c.Tnn, c.Tns);
    } else {
        c.NozzleLookupThickness = c.Tnn;
    }
    for (int pass = 0; pass < kMaxPreparationPasses; ++pass) {
        const Pass p = PreparationPass(c, pass);
        if (p == Pass::Stop || p == Pass::Settled) return;
        if (p == Pass::Again) c.InputComplete = false;
    }
    // Reached only when no pass settled or stopped within the allowed number, so sizes that keep
    // changing end with a code of their own.
    c.ErrorCode = 906;
}
