/*
 * Checks the stresses in a cylindrical shell at a branch under internal pressure and six pipe
 * loads, following CSCBPV-TD001-2013. CheckPipeLoadStresses derives mean sizes without allowances,
 * tests the limits of the method and forms a nominal stress for each load. LookupAll reads the
 * curve factors, MakeTerms joins them to the nominal stresses with their signs, At sums the terms
 * at one point and surface, and Intensity reduces the sum to one figure. The largest ratio to the
 * allowable values decides the result, and the same intermediate values fill the report and the
 * sheet.
 */
#include "pipeloads.h"
#include <algorithm>
#include <cmath>
#include <sstream>
#include "gbktext.h"
#include "kcurves.h"
#include "nozzleformat.h"

namespace {

// Serves as the zero threshold: a pipe load of this size or smaller counts as not given, and so
// does a shear stress when the intensity form is chosen.
constexpr float kEps = 1e-5f;
constexpr float kPi = 3.1415926f;
constexpr float kTwoPi = 6.2831852f;

// The factor sets of the loads (four slots each; the two-group sets use two).
struct Factors {
    // A set of four holds membrane and bending factors for σ1, then membrane and bending for σ2; a
    // set of two holds membrane and bending for shear. The zero defaults matter: a load that is
    // not looked up then adds nothing through its factors.
    float p0[4] = {}, p90[4] = {}, Pz0[4] = {}, Pz90[4] = {}, Mx0[4] = {}, Mx90[4] = {};
    float My0[4] = {}, My90[4] = {}, Px0[4] = {}, Px90[4] = {}, Py90[4] = {}, Mz90[4] = {};
};

struct Nominal {
    float p = 0, Pz = 0, Mx = 0, My = 0, Px = 0, Py = 0, Mz = 0;
};

// One term of the stresses at the points: its factor set (nullptr: the plain nominal stress),
// its nominal stress, the point pair (0: 0° and 180°, 1: 90° and 270°) and its signs there.
struct Term {
    const float* K;
    float sigma;
    int pair;
    int e1, e2;
};

// The points in the order of the sheet: 0°, 180°, 90°, 270°.
constexpr int kPointPair[4] = {0, 0, 1, 1};
constexpr int kPointSide[4] = {0, 1, 0, 1};

// The order of the terms fixes their sheet fields. Pressure and pull must stay the first four
// normal terms, because the row table of the bending sheet refers to them by index.
struct Terms {
    Term normal[8];
    Term shear[6];
};

// The terms keep pointers into f, so f must outlive the result and must not be a temporary.
Terms MakeTerms(const Factors& f, const Nominal& s) {
    return {{{f.p0, s.p, 0, 1, 1},
             {f.p90, s.p, 1, 1, 1},
             {f.Pz0, s.Pz, 0, 1, 1},
             {f.Pz90, s.Pz, 1, 1, 1},
             {f.Mx90, s.Mx, 1, 1, -1},
             {f.My0, s.My, 0, -1, 1},
             {f.Px0, s.Px, 0, -1, 1},
             {f.Py90, s.Py, 1, 1, -1}},
            {{f.Mx0, s.Mx, 0, 1, -1},
             {f.My90, s.My, 1, 1, -1},
             {nullptr, s.Mz, 0, -1, -1},
             {f.Mz90, s.Mz, 1, 1, 1},
             {f.Px90, s.Px, 1, 1, -1},
             {nullptr, s.Py, 0, -1, 1}}};
}

// Gives 0 when the term does not act at the point. The My0 term, for example, has pair 0 and signs
// -1 and 1: it yields -1 at 0°, 1 at 180° and 0 at 90° and 270°.
int SignAt(const Term& t, int point) {
    if (t.pair != kPointPair[point]) return 0;
    return kPointSide[point] == 0 ? t.e1 : t.e2;
}

struct Components {
    float s1 = 0, s2 = 0, tau = 0;
};

// σ1, σ2 and τ at a point (sheet order) on a surface: s 0 membrane, +1 outer, -1 inner.
Components At(const Terms& t, int point, float s) {
    Components c;
    for (const Term& n : t.normal) {
        const int e = SignAt(n, point);
        if (!e) continue;
        // With factors 2 and 0.5 and a nominal stress of 10, a positive term gives 20 in the
        // membrane, 25 on the outer surface and 15 on the inner one.
        c.s1 += e * (n.K[0] + s * n.K[1]) * n.sigma;
        c.s2 += e * (n.K[2] + s * n.K[3]) * n.sigma;
    }
    for (const Term& q : t.shear) {
        const int e = SignAt(q, point);
        if (!e) continue;
        // Shear takes the bending part with the opposite sign, so the same figures would give 15
        // outside and 25 inside. A term without factors is constant through the wall.
        c.tau += q.K ? e * (q.K[0] - s * q.K[1]) * q.sigma : e * q.sigma;
    }
    return c;
}

// The intensity and its form (0 A, 1 B, 2 C).
float Intensity(const Components& c, int* form) {
    // The root is the difference of the two in-plane principal stresses. Form A, with σ1 and σ2
    // not of opposite sign, gives the larger principal stress: 100, 40 and τ 40 have root 100 and
    // intensity 120. Form B, with opposite signs, is the root itself: 60, -20 and τ 30 give 100.
    // Form C has no shear and takes the largest of the two stresses and their difference.
    const float root = std::sqrt((c.s1 - c.s2) * (c.s1 - c.s2) + 4 * c.tau * c.tau);
    if (std::fabs(c.tau) > kEps && c.s1 * c.s2 >= 0) {
        *form = 0;
        return 0.5f * (std::fabs(c.s1) + std::fabs(c.s2) + root);
    }
    if (std::fabs(c.tau) > kEps) {
        *form = 1;
        return root;
    }
    *form = 2;
    return std::max({std::fabs(c.s1), std::fabs(c.s2), std::fabs(c.s1 - c.s2)});
}

const char* const kRhoFailure = "作用下：查附录B曲线图组过程中插值曲线横坐标ρ超界且不允许外延取值，查图失败。";

// The factors of every given load; false with the message of the load whose lookup failed.
bool LookupAll(float rho, float DT, float tT, float p, float Mx, float My, float Mz, float Px, float Py, float Pz,
               Factors& f, std::string* message) {
    // All lookups share this buffer, so the factors of one must be copied out before the next is
    // asked for.
    float K[8] = {};
    auto present = [](float v) { return std::fabs(v) > kEps; };
    auto copy = [&](float* to, int from, int n) {
        for (int i = 0; i < n; ++i) to[i] = K[from + i];
    };
    // one lookup with only its own load given
    enum Which { kP, kMx, kMy, kMz, kPx, kPy, kPz };
    auto ask = [&](int groups, int angle, Which w, float v) {
        // Each lookup sees a single load and zeros for the others; the order of the entries must
        // match the load parameters of LookupKFactors.
        const float only[7] = {w == kP ? v : 0, w == kMx ? v : 0, w == kMy ? v : 0, w == kMz ? v : 0,
                               w == kPx ? v : 0, w == kPy ? v : 0, w == kPz ? v : 0};
        return LookupKFactors(groups, angle, rho, DT, tT, only[0], only[1], only[2], only[3], only[4], only[5],
                              only[6], K);
    };
    auto failed = [&](int a, int b, const char* load) {
        // Codes of zero or below are accepted. Loads with only one lookup pass 0 as the second
        // code.
        if (a <= 0 && b <= 0) return false;
        *message = std::string(load) + kRhoFailure;
        return true;
    };
    // Only a positive pressure is looked up. At zero or below, its factors stay zero and it adds
    // no stress.
    if (p > kEps) {
        const int a = ask(4, 0, kP, p);
        copy(f.p0, 0, 4);
        const int b = ask(4, 1, kP, p);
        copy(f.p90, 4, 4);
        if (failed(a, b, "内压p")) return false;
    }
    if (present(Pz)) {
        const int a = ask(4, 0, kPz, Pz);
        copy(f.Pz0, 0, 4);
        const int b = ask(4, 1, kPz, Pz);
        copy(f.Pz90, 4, 4);
        if (failed(a, b, "轴拉力Pz")) return false;
    }
    if (present(Mx)) {
        // The offsets follow where the factors for a load lie in the buffer: for Mx the two shear
        // factors come from slots 0 and 1 and the four normal ones from 2 to 5, while for My and
        // Px the four normal ones come first.
        const int a = ask(2, 0, kMx, Mx);
        copy(f.Mx0, 0, 2);
        const int b = ask(4, 0, kMx, Mx);
        copy(f.Mx90, 2, 4);
        if (failed(a, b, "面外弯矩Mx")) return false;
    }
    if (present(My)) {
        const int a = ask(4, 0, kMy, My);
        copy(f.My0, 0, 4);
        const int b = ask(2, 0, kMy, My);
        copy(f.My90, 4, 2);
        if (failed(a, b, "面内弯矩My")) return false;
    }
    if (present(Px)) {
        const int a = ask(4, 0, kPx, Px);
        copy(f.Px0, 0, 4);
        const int b = ask(2, 0, kPx, Px);
        copy(f.Px90, 4, 2);
        // Tested before the general failure so that a missing curve pair is reported as D/T out of
        // range instead of ρ.
        if (a == KNoCurvePair || b == KNoCurvePair) {
            *message = "面内剪力Px作用下：查附录B曲线图组过程中插值曲线D/T超界且不允许外延取值，查图失败。";
            return false;
        }
        if (failed(a, b, "面内剪力Px")) return false;
    }
    if (present(Py)) {
        const int a = ask(4, 0, kPy, Py);
        copy(f.Py90, 0, 4);
        if (failed(a, 0, "面外剪力Py")) return false;
    }
    if (present(Mz)) {
        const int a = ask(2, 0, kMz, Mz);
        copy(f.Mz90, 0, 2);
        if (failed(a, 0, "扭矩Mz")) return false;
    }
    return true;
}

std::string Mark(bool typed) { return typed ? "#" : ""; }

}  // namespace

// Returns 0 for a pass and 1000 for a failure. Codes 962 to 968 mean unusable sizes or strengths
// and leave the report empty; the other early returns leave a message in it. ratio and the two
// sheet texts are written only when the calculation runs to its end, so after an early return they
// still hold the caller's values.
int CheckPipeLoadStresses(const std::string& organisation, const std::string& organisationEnglish,
                          std::string& report, std::string& sheetCn, std::string& sheetEn, const char* nozzleSymbol,
                          float& ratio, bool shellMaterialTyped, bool nozzleMaterialTyped, bool shellC1Typed,
                          bool nozzleC1Typed, float p, float temperature, float Mx, float My, float Mz, float Px,
                          float Py, float Pz, float Di, float tns, float C1, float C2, float l,
                          const char* shellMaterial, int shellMaterialType, float Sm, float Don, float tnn, float C1n,
                          float C2n, float Ln, const char* nozzleMaterial, int nozzleMaterialType, float Smn) {
    report.clear();
    // The allowances come off the inside of the shell: Di 1000, tns 12 and allowances of 2 in
    // total give T 10 and D 1014, the mean of 1004 and 1024. The nozzle keeps its outside
    // diameter, so Don 200, tnn 10 and allowances of 2 give t 8 and d 192.
    const float T = tns - C1 - C2, D = Di + tns + C1 + C2, R = D / 2;
    const float t = tnn - C1n - C2n, d = Don - tnn + C1n + C2n, r = d / 2;
    const float Smin = std::min(Sm, Smn);
    // Written as a negated comparison so that a value that is not a number is refused too. These
    // tests come before the divisions by D, T, r and the square roots.
    if (!(D >= kEps)) return 962;
    if (!(T >= kEps)) return 963;
    if (!(Smin >= kEps)) return 964;
    if (!(d >= kEps)) return 965;
    if (!(t >= kEps)) return 966;
    if (!(Di * tns >= kEps)) return 967;
    // The shell must extend at least the root of inner diameter times nominal thickness: 1000 and
    // 10 need a length of 100. The nozzle length is tested in the same way with its outside
    // diameter.
    if (!(std::sqrt(Di * tns) <= l)) {
        report = "$    筒体长度不足，不能进行管道载荷计算。";
        return 200;
    }
    if (!(Don * tnn >= kEps)) return 968;
    if (!(std::sqrt(Don * tnn) <= Ln)) {
        report = "$    接管的外伸长度不足，不能进行管道载荷计算。";
        return 201;
    }
    const float lambda = d / std::sqrt(D * T), rho = d / D, DT = D / T, tT = t / T;
    const bool lambdaOk = lambda <= 12, rhoOk = rho >= 0.1f && rho <= 0.9f;
    // The lower limit of t/T rises with ρ: at ρ 0.7 the ratio must be at least 0.7, at ρ 0.3 the
    // fixed 0.5 governs.
    const bool tTOk = tT <= 2 && tT >= std::max(0.5f, rho), DTOk = DT >= 10 && DT <= 650;
    if (!(lambdaOk && rhoOk && tTOk && DTOk)) {
        report = "$    结构参数超出了CSCBPV-TD001-2013的范围，不能进行管道载荷计算。";
        if (!lambdaOk) report += "$    λ超界。";
        if (!rhoOk) report += "$    ρ超界。";
        if (!tTOk) report += "$    t/T 超界。";
        if (!DTOk) report += "$    D/T 超界。";
        return PipeLoadOutOfScope;
    }

    Nominal s;
    // The pipe loads are spread over a circle of the nozzle's mean radius r but with the shell
    // thickness T, not the nozzle thickness t.
    s.p = p * R / T;
    s.Pz = Pz / (kTwoPi * r * T);
    s.Mx = Mx / (kPi * r * r * T);
    s.My = My / (kPi * r * r * T);
    s.Px = Px / (kPi * r * T);
    s.Py = Py / (kPi * r * T);
    s.Mz = Mz / (kTwoPi * r * r * T);

    // Compared by multiplication, so no division by a zero moment can occur. With p 1, ρ 0.5, r
    // 250 and R 500 the base is 31.25 million; My of 50 million needs 40 million and stops the
    // calculation, while Mz of the same size needs only 20 million and passes. Without positive
    // pressure neither test applies.
    const float alphaBase = std::fabs(p * rho * r * R * R);
    if (p > kEps) {
        if (std::fabs(My) > kEps && alphaBase < 0.8f * std::fabs(My)) {
            report = "$    支管所受外力距My过大，αMy<0.8，应采用其他方法（如有限元法）进行应力分析。";
            return PipeLoadMyTooLarge;
        }
        if (std::fabs(Mz) > kEps && alphaBase < 0.4f * std::fabs(Mz)) {
            report = "$    支管所受外力距Mz过大，αMz<0.4,应采用其他方法（如有限元法）进行应力分析。";
            return PipeLoadMzTooLarge;
        }
    }

    Factors f;
    std::string message;
    if (!LookupAll(rho, DT, tT, p, Mx, My, Mz, Px, Py, Pz, f, &message)) {
        report = "$    " + message;
        return PipeLoadOutOfScope;
    }
    const Terms terms = MakeTerms(f, s);

    // intensities: membrane at the 4 points, then the 8 places (point outer, point inner)
    float Smem[4], Sps[8];
    int formMem[4], formPs[8];
    Components mem[4], place[8];
    for (int i = 0; i < 4; ++i) {
        mem[i] = At(terms, i, 0);
        Smem[i] = Intensity(mem[i], &formMem[i]);
        for (int side = 0; side < 2; ++side) {
            // Places are numbered 2 * point + side in sheet order, so 0 is 0° outside, 3 is 180°
            // inside and 4 is 90° outside.
            place[2 * i + side] = At(terms, i, side == 0 ? 1.0f : -1.0f);
            Sps[2 * i + side] = Intensity(place[2 * i + side], &formPs[2 * i + side]);
        }
    }
    const float allowMem = 2.2f * Smin, allowPs = 2.6f * Smin;
    ratio = 0;
    bool passed = true;
    // std::max keeps the old ratio when v is not a number, so passed is tracked separately to
    // catch that case. With Smin 100 the limits are 220 for membrane and 260 for primary plus
    // secondary intensity.
    for (float v : Smem) {
        ratio = std::max(ratio, v / allowMem);
        passed = passed && v <= allowMem;
    }
    for (float v : Sps) {
        ratio = std::max(ratio, v / allowPs);
        passed = passed && v <= allowPs;
    }
    // an intensity that is not a number fails and leaves no margin
    if (!passed && ratio <= 1.0f) ratio = NAN;
    const std::string marginText = FormatRatioMargin(ratio);

    // the report section; the places of the listing are 0°, 90°, 180°, 270°
    std::ostringstream o;
    auto row = [&](const char* label, const std::string& value, const char* unit) {
        o << "    " << label << value << unit << "\n";
    };
    o << "    【第2部分】CSCBPV-TD001-2013内压与支管外载作用下圆柱壳开孔应力分析\n"
      << "    ■设计参数：\n";
    row("设计压力 p       = ", FormatFixed(p, 4), " MPa");
    row("设计温度 t       = ", FormatFixed(temperature, 2), " ℃");
    row("筒体内径 Di      = ", FormatFixed(Di, 2), " mm");
    row("筒体名义厚度     = ", FormatFixed(tns, 2), " mm");
    row("筒体材料         = ", gbk::OneLine(shellMaterial ? shellMaterial : ""), "");
    row("筒体材料许用应力 = ", FormatFixed(Sm, 2), " MPa");
    row("接管外径 do      = ", FormatFixed(Don, 2), " mm");
    row("接管名义壁厚     = ", FormatFixed(tnn, 2), " mm");
    row("接管材料         = ", gbk::OneLine(nozzleMaterial ? nozzleMaterial : ""), "");
    row("接管材料许用应力 = ", FormatFixed(Smn, 2), " MPa");
    row("面外弯矩 Mx = ", FormatSignedWide(Mx), " N-mm");
    row("面内弯矩 My = ", FormatSignedWide(My), " N-mm");
    row("扭矩 Mz     = ", FormatSignedWide(Mz), " N-mm");
    row("面内剪力 Px = ", FormatSignedWide(Px), " N");
    row("面外剪力 Py = ", FormatSignedWide(Py), " N");
    row("轴向拉力 Pz = ", FormatSignedWide(Pz), " N");
    // The arrays run 0°, 180°, 90°, 270° but the listing goes round the opening, which is why
    // index 2 stands beside index 0 here and places 4 and 5 belong to 90°.
    o << "    ■计算和校核：\n"
      << "    一次薄膜应力强度Sm(MPa):\n"
      << "      0°处:" << FormatRanged(Smem[0]) << "     90°处:" << FormatRanged(Smem[2]) << "\n"
      << "    180°处:" << FormatRanged(Smem[1]) << "    270°处:" << FormatRanged(Smem[3]) << "\n"
      << "    一次+二次应力强度S(MPa):\n"
      << "      0°外壁处:" << FormatRanged(Sps[0]) << "      0°内壁处:" << FormatRanged(Sps[1]) << "\n"
      << "     90°外壁处:" << FormatRanged(Sps[4]) << "     90°内壁处:" << FormatRanged(Sps[5]) << "\n"
      << "    180°外壁处:" << FormatRanged(Sps[2]) << "    180°内壁处:" << FormatRanged(Sps[3]) << "\n"
      << "    270°外壁处:" << FormatRanged(Sps[6]) << "    270°内壁处:" << FormatRanged(Sps[7]) << "\n";
    if (ratio <= 1.0f) o << "@    管道应力校核结果：合格" << marginText << "\n";
    else o << "$    管道应力校核结果：不合格" << marginText << "\n";
    report = o.str();

    // the sheet texts
    std::ostringstream cn, en;
    auto text = [&](int n, const std::string& v) { cn << SheetTextField(n) << gbk::OneLine(v); };
    auto value = [&](int n, float v, int decimals) { cn << SheetValueField(n, v, decimals); };
    auto trimmed = [&](int n, float v) { cn << SheetValueField(n, v); };
    auto whole = [&](int n, float v) { cn << SheetTextField(n) << FormatInteger(v); };
    auto verdict = [&](int n, bool pass) {
        cn << SheetTextField(n) << (pass ? "合格" : "不合格");
        en << SheetTextField(n) << (pass ? "pass" : "fail");
    };
    // Both texts open with a line break because they are appended directly to a nozzle's own
    // sheet.
    cn << "\n0 CSCBPV.rtf";
    en << "\n2";
    text(350, organisation);
    en << SheetTextField(350) << gbk::OneLine(organisationEnglish);
    text(399, nozzleSymbol ? nozzleSymbol : "");
    cn << SheetTextField(1) << FormatFixed(p, p < 10 ? 3 : 2);
    trimmed(2, temperature);
    trimmed(3, Di);
    trimmed(4, tns);
    value(370, C1, 3);
    // The mark must be written straight after the value it belongs to, before another field
    // begins.
    cn << Mark(shellC1Typed);
    value(371, C2, 3);
    text(6, MaterialFormText(shellMaterialType));
    en << SheetTextField(6) << MaterialFormTextEnglish(shellMaterialType);
    text(7, shellMaterial ? shellMaterial : "");
    value(8, Sm, 2);
    cn << Mark(shellMaterialTyped);
    trimmed(9, Don);
    trimmed(11, tnn);
    value(372, C1n, 3);
    cn << Mark(nozzleC1Typed);
    value(373, C2n, 3);
    text(14, nozzleMaterial ? nozzleMaterial : "");
    text(13, MaterialFormText(nozzleMaterialType));
    en << SheetTextField(13) << MaterialFormTextEnglish(nozzleMaterialType);
    value(15, Smn, 2);
    cn << Mark(nozzleMaterialTyped);
    const float loads[6] = {Mx, My, Mz, Px, Py, Pz};
    for (int i = 0; i < 6; ++i) whole(16 + i, loads[i]);
    const float sizes[6] = {D, d, R, r, T, t};
    for (int i = 0; i < 6; ++i) trimmed(22 + i, sizes[i]);
    value(28, Smin, 2);
    cn << Mark(shellMaterialTyped || nozzleMaterialTyped);
    // with their trailing zeros, so that a ratio of 0.100 does not read as the exact 0.1
    value(29, lambda, 3);
    value(30, rho, 3);
    value(31, tT, 3);
    const float nominal[7] = {s.p, s.Pz, s.Mx, s.My, s.Px, s.Py, s.Mz};
    for (int i = 0; i < 7; ++i) value(32 + i, nominal[i], 4);

    // table M: the terms at their two points, then the sums at the 4 points
    for (int g : {0, 2}) {
        int n = g == 0 ? 40 : 60;
        for (const Term& tm : terms.normal) {
            value(n++, tm.e1 * tm.K[g] * tm.sigma, 2);
            value(n++, tm.e2 * tm.K[g] * tm.sigma, 2);
        }
        for (int i = 0; i < 4; ++i) value(n++, g == 0 ? mem[i].s1 : mem[i].s2, 2);
    }
    {
        int n = 80;
        for (const Term& q : terms.shear) {
            const float k = q.K ? q.K[0] : 1.0f;
            value(n++, q.e1 * k * q.sigma, 2);
            value(n++, q.e2 * k * q.sigma, 2);
        }
        for (int i = 0; i < 4; ++i) value(n++, mem[i].tau, 2);
    }
    // The form picks the row and the point the column: form B at 90° goes to 96 + 4 + 2 = 102. The
    // other two rows of that column stay unwritten.
    for (int i = 0; i < 4; ++i) value(96 + 4 * formMem[i] + i, Smem[i], 2);
    for (int i = 0; i < 4; ++i) value(108 + i, allowMem, 2);
    for (int i = 0; i < 4; ++i) verdict(112 + i, Smem[i] <= allowMem);

    // table P: rows of four places (first point outer, inner, second point outer, inner); the
    // pressure and pull terms give their two membrane rows before their two bending rows
    auto row4 = [&](int& n, int e1, int e2, float v, bool bending) {
        const float in = bending ? -1.0f : 1.0f;
        value(n++, e1 * v, 2);
        value(n++, e1 * in * v, 2);
        value(n++, e2 * v, 2);
        value(n++, e2 * in * v, 2);
    };
    auto normalRows = [&](int first, int m, int b) {
        static const int kRows[16][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {3, 1},
                                         {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}, {7, 0}, {7, 1}};
        int n = first;
        for (const auto& rowSpec : kRows) {
            const Term& tm = terms.normal[rowSpec[0]];
            const bool bending = rowSpec[1] == 1;
            row4(n, tm.e1, tm.e2, tm.K[bending ? b : m] * tm.sigma, bending);
        }
    };
    // Sixteen rows of four fill 116 to 179 for σ1 and 180 to 243 for σ2. The σ2 sums follow
    // directly at 244, but the σ1 sums stand apart from 341 on.
    normalRows(116, 0, 1);
    for (int i = 0; i < 8; ++i) value(341 + i, place[i].s1, 2);
    normalRows(180, 2, 3);
    for (int i = 0; i < 8; ++i) value(244 + i, place[i].s2, 2);
    // table Q: the bending part enters the shear with the opposite sign
    {
        int n = 252;
        for (const Term& q : terms.shear) {
            // A term without factors has a single row. Four terms with two rows and two with one
            // make 40 fields, 252 to 291, just ahead of the sums at 292.
            if (!q.K) {
                row4(n, q.e1, q.e2, q.sigma, false);
                continue;
            }
            row4(n, q.e1, q.e2, q.K[0] * q.sigma, false);
            row4(n, -q.e1, -q.e2, q.K[1] * q.sigma, true);
        }
        for (int i = 0; i < 8; ++i) value(292 + i, place[i].tau, 2);
    }
    // Works like the membrane rows with eight places: form B at 90° inside goes to 300 + 8 + 5 =
    // 313.
    for (int i = 0; i < 8; ++i) value(300 + 8 * formPs[i] + i, Sps[i], 2);
    for (int i = 0; i < 8; ++i) value(324 + i, allowPs, 2);
    for (int i = 0; i < 8; ++i) verdict(332 + i, Sps[i] <= allowPs);
    // The text can be fixed because, with a pressure and moment above kEps, ratios under 0.8 for
    // My and 0.4 for Mz have already returned.
    if (IsNonZero(p) && IsNonZero(My)) {
        value(360, std::fabs(p * rho * r * R * R / My), 3);
        text(361, "符合");
        en << SheetTextField(361) << "match";
    }
    if (IsNonZero(p) && IsNonZero(Mz)) {
        value(362, std::fabs(p * rho * r * R * R / Mz), 3);
        text(363, "符合");
        en << SheetTextField(363) << "match";
    }
    verdict(340, ratio <= 1.0f);
    sheetCn = cn.str();
    sheetEn = en.str();
    // A ratio that is not a number compares false here and so returns 1000.
    return ratio <= 1.0f ? 0 : 1000;
}
