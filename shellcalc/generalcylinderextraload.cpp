// Formulas of the combined extra-load assessment and the allowable compressive stresses.
#include "generalcylinderextraload.h"
#include <algorithm>
#include <cmath>
#include "generalexception.h"
#include "generalfunc.h"
#include "generalmaterial.h"
#include "generalthickness.h"
#include "newm71.h"

namespace {
// Cut to seven decimals; a more exact value would shift results slightly against earlier listings.
constexpr double kPi = 3.1415926;
using F = GeneralFunc;
// The formulas below work in double and narrow once at the end, which keeps differences of large
// powers, such as Do^4 - Di^4, from losing digits.
float f(double v) { return static_cast<float>(v); }
}  // namespace

// The flags start as passed, so a check that is never run reads as passed in the listing and the
// sheets.
GeneralCylinderExtraLoad::GeneralCylinderExtraLoad() {
    // every float 0 except K; the pass flags 1
    DesignPressure = AxialForce = BendingMoment = StressPointAngle = 0;
    // K divides the bending term of the interaction formulas, so it must not be 0; 1 leaves the
    // term unchanged.
    LoadFactor = 1.0f;
    Ku = UnsupportedLength = Cm = DesignTemperature = InnerDiameter = Do = 0;
    SigmaThetam = Sigmaxm1 = Sigmaxm2 = Sigmaxm3 = 0;
    for (int i = 0; i < 2; ++i) Sigmax[i] = Sigma1[i] = Sigma2[i] = Sigma3[i] = SigmaT[i] = 0;
    Tau = 0;
    for (int& c : CheckPassed) c = 1;
    Ac = W = Sigmah = Sigmab = Sigmaa = Sigmaq = rg = Mx = Lamdac = Delta = InteractionValue = 0;
    A = Cx = C = Sigmaxe = Sigmaic = FS = FSx = FSh = Sigmaha = Sigmaxa = 0;
    AllowedAxialCompressive = AllowedAxialCompressiveBending = 0;
    AllowedAxialFP = AllowedAxialMP = AllowedCircumferenceFP = AllowedCircumferenceMP = SigmaxFP = 0;
    c1 = c2 = c3 = c4 = m = Sigmaxha = Sigmaah2 = Sigmae = 0;
    AllowedAs = Ms = AllowedIsA = 0;
    RaisedForMs = false;
    Eyt = 0;
}

GeneralCylinderExtraLoad::~GeneralCylinderExtraLoad() = default;

// Mean hoop stress over the wall. With pc = 1, Di = 1000 and Do = 1020 it is 1000 / 20 = 50. Do
// must be greater than Di here and in the three formulas that follow.
float GeneralCylinderExtraLoad::GetSigmaThetam(float pc, float Di, float Do) { return f(double(pc) * Di / (double(Do) - Di)); }
// Pressure on the bore carried by the metal ring: for the same shell 1e6 / 40400 = 24.75, about
// half the hoop stress.
float GeneralCylinderExtraLoad::GetSigmaxm1(float pc, float Di, float Do) {
    return f(double(pc) * Di * Di / (double(Do) * Do - double(Di) * Di));
}
float GeneralCylinderExtraLoad::GetSigmaxm2(float F_, float Di, float Do) {
    return f(4.0 * F_ / (kPi * (double(Do) * Do - double(Di) * Di)));
}
float GeneralCylinderExtraLoad::GetSigmaxm3(float M, float Di, float Do) {
    return f(32.0 * M * Do / (kPi * (std::pow(double(Do), 4) - std::pow(double(Di), 4))));
}
// The larger principal stress in the plane of the wall, GetSigma2 giving the smaller. Without
// shear they are just the larger and smaller input: 50 and 25 give 50 and 25.
float GeneralCylinderExtraLoad::GetSigma1(float st, float sx, float tau) {
    return f(((double(st) + sx) + std::sqrt((double(st) - sx) * (double(st) - sx) + 4.0 * tau * tau)) / 2);
}
float GeneralCylinderExtraLoad::GetSigma2(float st, float sx, float tau) {
    return f(((double(st) + sx) - std::sqrt((double(st) - sx) * (double(st) - sx) + 4.0 * tau * tau)) / 2);
}
// Equivalent stress from the three principal differences (von Mises): 50, 25 and 0 give sqrt(3750
// / 2) = 43.3. The order of the arguments does not matter.
float GeneralCylinderExtraLoad::GetSigmaT(float s1, float s2, float s3) {
    const double a = double(s1) - s2, b = double(s2) - s3, c = double(s3) - s1;
    return f(std::sqrt(a * a + b * b + c * c) / std::sqrt(2.0));
}
float GeneralCylinderExtraLoad::SlendernessRatio(float Ku_, float Lu, float rg_) { return f(double(Ku_) * Lu / rg_); }
float GeneralCylinderExtraLoad::GetDi(float Do_, float delta) { return Do_ - 2 * delta; }
float GeneralCylinderExtraLoad::GetDo(float Di, float dn) { return Di + 2 * dn; }
float GeneralCylinderExtraLoad::GetAc(float Do_, float Di) { return f((double(Do_) * Do_ - double(Di) * Di) * kPi / 4); }
float GeneralCylinderExtraLoad::GetW(float Do_, float Di) {
    return f((std::pow(double(Do_), 4) - std::pow(double(Di), 4)) * kPi / 32 / Do_);
}
float GeneralCylinderExtraLoad::GetSigmah(float p, float Do_, float de) { return f(double(p) * Do_ / (2.0 * de)); }
float GeneralCylinderExtraLoad::GetSigmab(float M, float W_) { return f(double(M) / W_); }
float GeneralCylinderExtraLoad::GetSigmaa(float F_, float Ac_) { return f(double(F_) / Ac_); }
// The end thrust of the pressure acts on the bore area, hence Di and not Do, and is spread over
// the metal section Ac.
float GeneralCylinderExtraLoad::GetSigmaq(float p, float Di, float Ac_) { return f(kPi * p * Di * Di / 4 / Ac_); }
// Exact radius of gyration of a ring, not a thin-wall estimate: Do = 1020 and Di = 1000 give
// 357.1.
float GeneralCylinderExtraLoad::Getrg(float Do_, float Di) { return f(std::sqrt(double(Do_) * Do_ + double(Di) * Di) / 4); }
// Callers pass sigma already divided by FS_, so the product under the root is the buckling stress
// itself.
float GeneralCylinderExtraLoad::GetLamdac(float Ku_, float Lu, float rg_, float sigma, float FS_, float E) {
    return f((double(Ku_) * Lu / (kPi * rg_)) * std::sqrt(double(sigma) * FS_ / E));
}
float GeneralCylinderExtraLoad::GetA(float Cx_, float Do_, float de) { return f(double(Cx_) * de / Do_); }
// The two branches meet at Do/de = 1247, where 409 / (389 + 1247) = 0.25. The cap of 0.9 acts on
// thick or short shells: at Do/de = 100, C = 1 gives 0.836, but C = 2.64 would give 2.21 and is
// cut to 0.9.
float GeneralCylinderExtraLoad::GetCx(float C_, float Do_, float de) {
    const float r = f(double(Do_) / de);
    if (F::Lt(r, 1247)) return f(std::min(409.0 * C_ / (389.0 + r), 0.9));
    return 0.25f * C_;
}
// The middle curve joins the constants at both ends: about 2.64 at Mx = 1.5 and about 1.004 at 15.
// Shorter shells therefore get the higher coefficient.
float GeneralCylinderExtraLoad::Get_C(float Mx_) {
    if (F::Le(Mx_, 1.5f)) return 2.64f;
    if (F::Lt(Mx_, 15)) return f(3.13 / std::pow(double(Mx_), 0.42));
    return 1.0f;
}
float GeneralCylinderExtraLoad::GetSigmaxe(float E, float A_) { return E * A_; }
float GeneralCylinderExtraLoad::GetSigmaic(float eta, float sxe) { return eta * sxe; }
// The factor falls from 2 to 1.667 as the buckling stress nears yield; at 0.8 ReL it is 2.407 -
// 0.593 = 1.814. Pass the buckling stress before any division by a factor.
float GeneralCylinderExtraLoad::GetFS(float sigma, float ReL) {
    if (F::Le(sigma, 0.55f * ReL)) return 2.0f;
    if (F::Lt(sigma, ReL)) return f(2.407 - 0.741 * sigma / ReL);
    return 1.667f;
}
float GeneralCylinderExtraLoad::GetSigmaxa(float sigma, float FS_) { return sigma / FS_; }
// The reduction is 1 at a slenderness of 0.15 and 0.886 at 0.6. The power form must stay below
// 1.2, since its base turns negative just above 1.5; beyond that the reduction falls with the
// square of the slenderness. Callers skip this method at 0.15 or less.
float GeneralCylinderExtraLoad::GetSigmaca(float lamdac, float sxa, float /*FS*/) {
    if (F::Lt(lamdac, 1.2f)) return f(sxa * std::pow(1.0 - 0.74 * (double(lamdac) - 0.15), 0.3));
    return f(0.88 * sxa / (double(lamdac) * lamdac));
}
// Axial allowable when hoop compression acts too, c2 being the ratio of axial to hoop stress. With
// sxa = sha = 100 and c2 = 1, c1 = 0 gives 70.7 and c1 = 1 gives 100. c2 and both allowables must
// not be 0.
float GeneralCylinderExtraLoad::GetSigmaxha(float sxa, float sha, float c1_, float c2_) {
    const double v = 1.0 / (double(sxa) * sxa) - c1_ / (double(c2_) * sxa * sha) + 1.0 / ((double(c2_) * sha) * (double(c2_) * sha));
    return f(std::pow(v, -0.5));
}
// Multiplying each allowable by its factor restores the buckling stress. Both at yield give c1 =
// 1, both at half of yield give 0.
float GeneralCylinderExtraLoad::Getc1(float sxa, float FSx_, float sha, float FSh_, float ReLt) {
    return f((double(sxa) * FSx_ + double(sha) * FSh_) / ReLt - 1);
}
float GeneralCylinderExtraLoad::Getc2(float sx, float sh) { return f(double(sx) / sh); }
float GeneralCylinderExtraLoad::GetSigmax(float sa, float sq) { return sa + sq; }
float GeneralCylinderExtraLoad::GetSigmaah2(float sxha, float lamdac, float sq, float ReLt) {
    return f(sxha * std::pow(1.0 - 0.74 * (double(lamdac) - 0.15), 0.3) * (1.0 - double(sq) / ReLt));
}
float GeneralCylinderExtraLoad::GetSigmahxa(float sxha, float c2_) { return f(double(sxha) / c2_); }
float GeneralCylinderExtraLoad::GetSigmabha(float c3_, float c4_, float sigma) { return c3_ * c4_ * sigma; }

// Newton iteration from x = 1 for the root of x^2 (c4^2 + 0.6 c4) + x^(2m) = 1. For positive c4
// and m the root lies between 0 and 1: c4 = 1 and m = 1 give 2.6 x^2 = 1, so x = 0.620. It stops
// when a step is below 1e-6.
float GeneralCylinderExtraLoad::Getc3(float c4_, float m_) {
    const double k = 0.6 * c4_ + double(c4_) * c4_;
    double x = 1.0;
    for (int i = 0; i < 10000; ++i) {
        const double fx = x * x * k + std::pow(x, 2.0 * m_) - 1;
        const double d = f(2.0 * m_ * std::pow(x, 2.0 * m_ - 1) + 2 * x * k);
        // Written as a negated test so that a NaN slope also leaves the loop, as a flat one does,
        // instead of running through all the rounds.
        if (!(std::fabs(d) >= 1e-10)) return f(x);
        const double next = x - fx / d;
        if (std::fabs(next - x) < 1e-6) return f(next);
        x = next;
    }
    return f(x);
}
float GeneralCylinderExtraLoad::Getc4(float a, float b, float c, float d) { return f((double(a) / b) * (double(c) / d)); }
// Runs from 5 with no hoop buckling stress down to 1 when that stress, sha times FSh_, reaches
// yield.
float GeneralCylinderExtraLoad::Getm(float sha, float FSh_, float ReLt) { return f(5 - 4.0 * sha * FSh_ / ReLt); }
float GeneralCylinderExtraLoad::GetSigmahba(float sigma, float sh, float sb) { return f((double(sh) / sb) * sigma); }
// Euler stress of the shell as a column: E = 200000 and a slenderness of 50 give about 790. Zero
// slenderness would divide by zero, so it is called only above the 0.15 limit.
float GeneralCylinderExtraLoad::GetSigmae(float Ku_, float Lu, float rg_, float E) {
    const double s = double(Ku_) * Lu / rg_;
    return f(kPi * kPi * E / (s * s));
}
// Second-order growth of the bending stress. With Cm = 1, sa = 100, FSx = 2 and se = 790 it is 1 /
// (1 - 0.253) = 1.34; it grows without bound as sa times FSx nears the Euler stress.
float GeneralCylinderExtraLoad::GetDelta(float Cm_, float sa, float FSx_, float se) {
    return f(Cm_ / (1 - double(sa) * FSx_ / se));
}
// Ring spacing measured against sqrt(radius times thickness): Ls = 1000, Do_ = 2000 and de = 10
// give 10.
float GeneralCylinderExtraLoad::GetMs(float Ls, float Do_, float de) { return f(Ls / std::sqrt(double(Do_) * de / 2)); }
// The floor of 0.06 Ls de takes over above Ms of about 5.3. For Ls = 1000, de = 10 and Ms = 10 the
// curve gives only 0.021, so the result is 600.
float GeneralCylinderExtraLoad::GetAllowedAs(float Ls, float Ms_, float de) {
    return f(std::max(0.06 * Ls * de, double(Ls) * de * (0.334 / std::pow(double(Ms_), 0.6) - 0.063)));
}
float GeneralCylinderExtraLoad::GetAllowedIsA(float Ls, float Ms_, float de) {
    return f(5.33 * Ls * std::pow(double(de), 3) / std::pow(double(Ms_), 1.8));
}

// Needs Mx, Do, DesignTemperature and both thicknesses set first. The order is fixed: C gives Cx,
// Cx gives the strain A, and A enters the tangent modulus. The moduli stay in N for the sheets.
void GeneralCylinderExtraLoad::BucklingStress(GeneralThickness& T, GeneralMaterial& M, NewM71& N) {
    const float de = T.EffectiveThickness;
    C = Get_C(Mx);
    Cx = GetCx(C, Do, de);
    A = GetA(Cx, Do, de);
    // The material lookups go by nominal thickness, while the geometry above uses the effective
    // thickness. A negative result means failure, with the reason in N.Message.
    N.Eyt = N.GetEyt(M.Name, M.Kind, DesignTemperature, T.NominalThickness);
    if (N.Eyt < 0) throw GeneralException(N.Message);
    // Kept in the record because the later column formulas are not given the chart.
    Eyt = N.Eyt;
    Sigmaxe = GetSigmaxe(N.Eyt, A);
    N.EttA = N.GetEttA(M.Name, M.Kind, 1, DesignTemperature, T.NominalThickness, A, M.YieldStrength, M.YieldStrength20);
    if (N.EttA < 0) throw GeneralException(N.Message);
    N.Eta = N.FactorEta(N.EttA, N.Eyt);
    Sigmaic = GetSigmaic(N.Eta, Sigmaxe);
    FS = GetFS(Sigmaic, M.YieldStrength);
}

// Leaves rg, Lamdac and Sigmaxa behind for the combined-load formulas, so it must run before them
// for the same thickness. InnerDiameter must belong to the same section as Do.
float GeneralCylinderExtraLoad::GetAllowedAxialCompressiveStress(GeneralThickness& T, GeneralMaterial& M, NewM71& N) {
    BucklingStress(T, M, N);
    rg = Getrg(Do, InnerDiameter);
    // the slenderness uses the elastic modulus at design temperature
    Lamdac = GetLamdac(Ku, UnsupportedLength, rg, Sigmaic / FS, FS, Eyt);
    // 0.15 is the limit itself, so each later test of Lamdac also takes its short-column branch.
    if (DesignPressure > 0) Lamdac = 0.15f;  // no column reduction under internal pressure
    Sigmaxa = Sigmaic / FS;
    AllowedAxialCompressive = F::Le(Lamdac, 0.15f) ? Sigmaxa : GetSigmaca(Lamdac, Sigmaxa, FS);
    return AllowedAxialCompressive;
}

// Stops before the column reduction and leaves Lamdac, rg and AllowedAxialCompressive as they
// were.
float GeneralCylinderExtraLoad::GetAllowedAxialCompressiveStressIP(GeneralThickness& T, GeneralMaterial& M, NewM71& N) {
    BucklingStress(T, M, N);
    Sigmaxa = Sigmaic / FS;
    return Sigmaxa;
}

// Expects Sigmaxa, Sigmaha, FSx, FSh, the stresses and Lamdac to be current, and Sigmah not 0, as
// c2 divides by it.
void GeneralCylinderExtraLoad::AxialFP(GeneralMaterial& M) {
    const float ReLt = M.YieldStrength;
    if (F::Le(Lamdac, 0.15f)) {
        SigmaxFP = Sigmaa + Sigmaq;
        c2 = SigmaxFP / Sigmah;
        c1 = Getc1(Sigmaxa, FSx, Sigmaha, FSh, ReLt);
        AllowedAxialFP = GetSigmaxha(Sigmaxa, Sigmaha, c1, c2);
    } else if (F::Lt(Lamdac, 1.2f)) {
        SigmaxFP = Sigmaa + Sigmaq;
        c2 = SigmaxFP / Sigmah;
        c1 = Getc1(Sigmaxa, FSx, Sigmaha, FSh, ReLt);
        Sigmaxha = GetSigmaxha(Sigmaxa, Sigmaha, c1, c2);
        Sigmaah2 = GetSigmaah2(Sigmaxha, Lamdac, Sigmaq, ReLt);
        // The lower of the combined local buckling limit and the column-reduced one governs.
        AllowedAxialFP = std::min(Sigmaxha, Sigmaah2);
    } else {
        // -1 marks a slenderness of 1.2 or more, where no allowable is worked out; SigmaxFP, c1
        // and c2 then keep their earlier values.
        AllowedAxialFP = -1;
    }
}

float GeneralCylinderExtraLoad::GetAllowedAxialCompressiveStressFP(GeneralMaterial& M) {
    AxialFP(M);
    return AllowedAxialFP;
}

// Call after AxialFP. Dividing by c2 gives the hoop stress that goes with the axial allowable at
// the actual stress ratio; above a slenderness of 0.15 the result is 0.
float GeneralCylinderExtraLoad::GetAllowedCircumferenceCompressiveStressFP() {
    AllowedCircumferenceFP = F::Le(Lamdac, 0.15f) ? AllowedAxialFP / c2 : 0;
    return AllowedCircumferenceFP;
}

// c3 is solved from c4 and m, so both come first. AllowedAxialCompressiveBending must already be
// set.
void GeneralCylinderExtraLoad::AxialMP(GeneralMaterial& M) {
    c4 = Getc4(Sigmab, Sigmah, Sigmaha, Sigmaha);
    m = Getm(Sigmaha, FSh, M.YieldStrength);
    c3 = Getc3(c4, m);
    AllowedAxialMP = c3 * c4 * AllowedAxialCompressiveBending;
}

float GeneralCylinderExtraLoad::GetAllowedAxialCompressiveStressMP(GeneralMaterial& M) {
    AxialMP(M);
    return AllowedAxialMP;
}

// Scales the axial allowable by the actual stress ratio: Sigmah = 40, Sigmab = 80 and an allowable
// of 100 give 50. Call after AxialMP, with a moment present so that Sigmab is not 0.
float GeneralCylinderExtraLoad::GetAllowedCircumferenceCompressiveStressMP() {
    AllowedCircumferenceMP = f((double(Sigmah) / Sigmab) * AllowedAxialMP);
    return AllowedCircumferenceMP;
}

// Shared by the calculation and the sheet writer, so the field shown matches the formula used.
// Above the 0.15 limit, Sigmaa = 30 against 100 gives Amplified, 10 against 100 AmplifiedHalf.
GeneralCylinderExtraLoad::Interaction GeneralCylinderExtraLoad::InteractionForm(float allowedAxial) const {
    if (F::Le(Lamdac, 0.15f)) return Interaction::Plain;
    return F::Ge(f(double(Sigmaa) / allowedAxial), 0.2f) ? Interaction::Amplified : Interaction::AmplifiedHalf;
}

// Refreshes the pressure allowables itself, then returns a ratio to compare with 1. A short column
// with Sigmaa = 50, Sigmab = 30, both allowables 100 and K = 1 gives 0.308 + 0.3 = 0.608.
float GeneralCylinderExtraLoad::GetAllowedCompressiveStressFMP(GeneralMaterial& M) {
    const double K = LoadFactor;
    if (F::Le(Lamdac, 0.15f)) {
        AxialFP(M);
        AxialMP(M);
        return f(std::pow(double(Sigmaa) / AllowedAxialFP, 1.7) + Sigmab / (K * AllowedAxialMP));
    }
    if (F::Lt(Lamdac, 1.2f)) {
        AxialFP(M);
        AxialMP(M);
        // the column buckling stress uses the elastic modulus at design temperature
        Sigmae = GetSigmae(Ku, UnsupportedLength, rg, Eyt);
        Delta = GetDelta(Cm, Sigmaa, FSx, Sigmae);
        if (InteractionForm(AllowedAxialFP) == Interaction::Amplified)
            return f(double(Sigmaa) / AllowedAxialFP + (8.0 / 9.0) * Delta * Sigmab / (K * AllowedAxialMP));
        // Both forms agree at the limit: an axial ratio of 0.2 with a bending term of 0.9 gives
        // 0.2 + 0.8 = 1 above and 0.1 + 0.9 = 1 here.
        return f(Sigmaa / (2.0 * AllowedAxialFP) + Delta * Sigmab / (K * AllowedAxialMP));
    }
    // Signals that no formula applies. It is numerically below the limit of 1, so a caller has to
    // tell it from a real ratio.
    return -1;
}

// The same interaction without pressure: it uses the unreduced allowables and never calls AxialFP
// or AxialMP, which would divide by a zero Sigmah. GetAllowedAxialCompressiveStress must have run,
// and AllowedAxialCompressiveBending must be set.
float GeneralCylinderExtraLoad::GetAllowedCompressiveStressFM(GeneralMaterial& M) {
    const double K = LoadFactor;
    if (F::Le(Lamdac, 0.15f))
        return f(std::pow(double(Sigmaa) / Sigmaxa, 1.7) + Sigmab / (K * AllowedAxialCompressiveBending));
    if (F::Lt(Lamdac, 1.2f)) {
        Sigmae = GetSigmae(Ku, UnsupportedLength, rg, Eyt);
        Delta = GetDelta(Cm, Sigmaa, FSx, Sigmae);
        if (InteractionForm(AllowedAxialCompressive) == Interaction::Amplified)
            return f(double(Sigmaa) / AllowedAxialCompressive +
                     (8.0 / 9.0) * Delta * Sigmab / (K * AllowedAxialCompressiveBending));
        return f(Sigmaa / (2.0 * AllowedAxialCompressive) + Delta * Sigmab / (K * AllowedAxialCompressiveBending));
    }
    return -1;
}
