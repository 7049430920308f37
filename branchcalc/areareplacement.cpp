/*
 * Checks whether the metal around a nozzle opening makes up for what the opening takes away under
 * external pressure, and writes the outcome to the record's report stream. Areas runs its steps in
 * a fixed order on one Cam03, which carries input and results alike: opening size, material,
 * strength reduction, reinforcement zone, then the areas. Other nozzles get their areas from
 * closed formulas, while dense pieces go through BuildDenseProfile and then AreaGeometry, which
 * needs B, ZoneTop, ZoneBottom and the outline points already set. A failed step leaves an error
 * code, and Report then ends after the inputs.
 */
#include "areareplacement.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "cam03.h"
#include "denseprofile.h"
#include "gbktext.h"
#include "generalexception.h"
#include "nozzleformat.h"
#include "nozzleprepare.h"

namespace {

constexpr float kEps = 1e-5f;
constexpr double kStrip = 0.01;  // mm, width of the midpoint strips
// The widest piece whose area is summed strip by strip: 200 m.
constexpr double kMaxStrips = 2e7;

std::string Row(const char* label, const std::string& value) { return std::string("    ") + label + value + "\n"; }

const char* TypeText(const Cam03& c) {
    switch (c.Type) {
    case TypeMC: return "筒体上平齐接管型\n";
    case TypeMS: return "球壳上平齐接管型\n";
    case TypeMSA: return "球壳上密集补强型A型\n";
    case TypeMSB: return "球壳上密集补强型B型\n";
    case TypeMSC: return "球壳上密集补强型C型\n";
    case TypeMSD: return "球壳上密集补强型D型\n";
    default: return c.SetIn == 1 ? "插入式\n" : "安放式\n";
    }
}

void Report(Cam03& c) {
    if (c.ReportDetail < 2) return;
    std::ostream& r = c.ReportText;
    r << "    ■计算方法：GB/T150-2024等面积补强法\n"
      << "    ■设计参数：\n"
      << Row("壳体型式/名称    = ", gbk::OneLine(gbk::GetField(c.ShellName)))
      << Row("计算压力pc       = ", FormatFixed(c.ExternalPressure, 4) + "外压")
      << Row("壳体开孔处内径Di = ", FormatFixed(c.Di, 2)) << Row("壳体名义厚度 = ", FormatFixed(c.Tns, 2))
      << "    补强型式     = " << TypeText(c) << Row("壳体名义厚度 = ", FormatFixed(c.Tns, 2))
      << Row("接管外径     = ", FormatFixed(c.Don, 2)) << Row("接管厚度     = ", FormatFixed(c.Tnn, 2))
      << Row("接管长度Ln   = ", FormatFixed(c.Ln, 1));
    if (c.ErrorCode != 0) return;
    r << "    ■计算和校核：\n"
      << Row("接管外压计算厚度  = ", FormatFixed(c.NozzleCalcThickness, 2))
      << Row("所需的补强面积A   = ", FormatFixed(c.A, 0)) << Row("强度削弱系数fr    = ", FormatFixed(c.fr, 4))
      << Row("壳体多余的面积A1  = ", FormatFixed(c.A1, 0)) << Row("接管多余的面积A2  = ", FormatFixed(c.A2, 0))
      << Row("焊缝金属面积A3    = ", FormatFixed(c.A3, 0)) << Row("补强面积之和Ae    = ", FormatFixed(c.Ae, 0));
    const std::string margin = FormatRatioMargin(c.CheckRatio);
    // A ratio of exactly 1 still passes; one that is not a number fails the comparison and is
    // reported as not passed.
    if (c.CheckRatio <= 1.0f) r << "@    补强面积校核结论：合格" << margin << "\n";
    else r << "$    补强面积校核结论：不合格" << margin << "\n";
    r << "@    [注]本软件没有校核开孔尺寸是否完全满足GB/T150.3-2024第8.1.2条,请用户自行确认\n";
}

// The steps up to the areas; false with a code set when a step fails.
bool Areas(Cam03& c) {
    c.PieceThickness = c.Tnn;
    // The bore widened by tolerance and corrosion on both sides: Don = 219, Tnn = 8, C1n = C2n = 1
    // give d = 219 − 2·6 = 207.
    c.d = c.Don - 2 * (c.Tnn - c.C1n - c.C2n);
    // The negated form also refuses a d that is not a number.
    if (!(c.d <= AreaReplacementOpeningLimit(c.ShellForm, c.Di))) {
        c.ErrorCode = 700;
        return false;
    }
    LookupNozzleMaterial(c);
    if (c.ErrorCode >= 500 && c.ErrorCode <= 599) return false;
    if (!c.NozzleMaterialByUser && !(c.PieceThickness >= c.NozzleRowMinSize && c.PieceThickness <= c.NozzleRowMaxSize)) {
        c.ErrorCode = 510;
        return false;
    }
    ComputeStrengthReduction(c);
    if (c.ErrorCode) return false;

    const float d = c.d, delta = c.ShellExtCalcThickness, det = c.NozzleEffThickness, fr = c.fr;
    // A set-in nozzle adds a term for its weaker wall: d = 100, delta = 10, det = 8, fr = 0.9 give
    // 0.5·(1000 + 16) = 508, against 500 otherwise.
    c.A = c.SetIn == 1 ? 0.5f * (d * delta + 2 * delta * det * (1 - fr)) : 0.5f * d * delta;
    float B = std::max(2 * d, d + c.Tns);
    c.B = B;

    const float Ro = c.Di / 2 + c.Tns;
    // Ro above Don also keeps the root for s below real.
    if (!(Ro - c.Don >= kEps && d >= kEps && c.Tnn >= kEps)) {
        c.ErrorCode = 918;
        return false;
    }
    const float reach = std::sqrt(d * c.Tnn);
    if (!c.IsDenseType()) {
        c.h1 = c.Ln;
        c.h1e = c.Ln >= reach ? reach : c.Ln;  // a length that is not a number stays one
        c.h2 = 0;
    } else {
        c.ErrorCode = 0;
        BuildDenseProfile(c);
        if (c.ErrorCode) return false;
        // Height of the shell's outer sphere above its centre at the nozzle's outer radius; the
        // outline points use the same origin, so PC.y − s is the piece's height over the shell.
        const float s = std::sqrt(Ro * Ro - c.Don * c.Don / 4);
        c.h1 = c.ProfilePoints[PC].y - s;
        c.h1e = std::min(reach, c.h1);
        c.ZoneTop = s + c.h1e;
        if (c.Type == TypeMSB || c.Type == TypeMSD) {
            c.h2 = 0;
            c.ZoneBottom = 0;
        } else {
            // Both roots below need Di greater than Don and B, otherwise h2 would not be a number.
            if (!(c.Di - c.Don >= kEps) || !(c.Di - B >= kEps)) {
                c.ErrorCode = 919;
                return false;
            }
            const float Di2 = c.Di * c.Di;
            c.h2 = std::min(reach, (std::sqrt(Di2 - c.Don * c.Don) - std::sqrt(Di2 - B * B)) / 2);
            c.ZoneBottom = std::sqrt(Di2 - c.Don * c.Don) / 2 - c.h2;
        }
    }
    // The zone cannot reach past the shell length available on each side: B = 200, ShellLength =
    // 40, Don = 110 give 190.
    if (c.Type == TypeMC || c.Type == TypeMS) B = std::min(B, 2 * c.ShellLength + c.Don);
    c.B = B;

    if (!c.IsDenseType()) {
        const float de = c.ShellEffThickness;
        c.A1 = (B - d) * (de - delta);
        if (c.SetIn == 1) c.A1 -= 2 * det * (de - delta) * (1 - fr);
        c.A2 = 2 * c.h1e * (det - c.NozzleCalcThickness) * fr;
        // An entered weld area below 1, or not a number, is replaced by an estimate: Tnn = 8 and
        // Tns = 12 give 24.
        if (!(c.A3 >= 1)) c.A3 = 0.25f * c.Tnn * c.Tns;
        c.Ae = c.A1 + c.A2 + c.A3;
    } else {
        AreaGeometry(c);
    }
    c.ErrorCode = 0;
    // The floor keeps the division defined when the available area is zero, negative or not a
    // number.
    if (!(c.Ae >= kEps)) c.Ae = kEps;
    c.CheckRatio = c.A / c.Ae;
    return true;
}

}  // namespace

float AreaReplacementOpeningLimit(int shellForm, float Di) {
    switch (shellForm) {
    // Di = 900 allows 450, Di = 1500 is capped at 520, and Di = 1600 allows about 533.
    case 0: return Di <= 1500 ? std::min(Di / 2, 520.0f) : std::min(Di / 3, 1000.0f);
    case 2: return std::min(Di / 3, 1000.0f);
    default: return Di / 2;
    }
}

void AreaReplacementMethod(Cam03& c) {
    Areas(c);
    Report(c);
}

// Sums one side of the section in vertical strips, x running from the nozzle axis and heights from
// the sphere's centre, then doubles it for A2.
void AreaGeometry(Cam03& c) {
    const Point2* p = c.ProfilePoints;
    const double x0 = c.Don / 2 - c.Tnn + c.C2n;
    const double xe = std::min(c.B / 2, p[PG].x);
    // Metal below this radius is the shell's own required thickness plus its allowances, so it is
    // not counted as reinforcement.
    const double R1 = c.Ri + c.C1 + c.C2 + c.ShellCalcThickness;
    const double Ro = c.Di / 2 + c.Tns;
    const double strips = (xe - x0) / kStrip;
    // Stops before the strip count is converted and the loop would run practically without end.
    if (strips > kMaxStrips) throw GeneralException("密集补强件的补强区宽度超出计算范围 !");
    const bool twoBevels = c.Type == TypeMSC || c.Type == TypeMSD;
    const bool inside = c.Type == TypeMSA || c.Type == TypeMSC;
    auto on = [&](int a, int b, double x) {
        return static_cast<double>(InterpolateLinear(p[a].x, p[a].y, p[b].x, p[b].y, static_cast<float>(x)));
    };
    double S = 0;
    // One strip is added for the fraction, and the midpoint test drops it if it falls outside: a
    // width of 0.024 gives a count of 3 but sums two strips. An empty width sums nothing.
    const long count = strips > 0 ? static_cast<long>(strips) + 1 : 0;
    for (long i = 0; i < count; ++i) {
        const double x = x0 + (i + 0.5) * kStrip;
        if (x > xe) break;
        double top;
        if (x <= c.NozzleRequiredRadius) top = std::sqrt(std::max(0.0, Ro * Ro - x * x));
        else if (x <= p[PC].x) top = p[PC].y;
        else if (twoBevels && x <= p[PL].x) top = on(PK, PL, x);
        else if (twoBevels && x <= p[PH].x) top = on(PL, PH, x);
        else if (!twoBevels && x <= p[PH].x) top = on(PK, PH, x);
        else top = on(PH, PG, x);
        top = std::min(top, static_cast<double>(c.ZoneTop));
        double bottom = x <= p[PD].x ? std::sqrt(std::max(0.0, R1 * R1 - x * x)) : on(PD, PG, x);
        bottom = std::max(bottom, static_cast<double>(c.ZoneBottom));
        double height = std::max(0.0, top - bottom);
        // Forms A and C also have metal inside the shell, counted from ZoneBottom up to the inner
        // sphere.
        if (inside) {
            const double q = static_cast<double>(c.Di) * c.Di / 4 - x * x;
            if (q > 0) {
                const double y2 = std::min(std::sqrt(q), static_cast<double>(c.ZoneTop));
                if (y2 > c.ZoneBottom) height += y2 - c.ZoneBottom;
            }
        }
        S += height * kStrip;
    }
    const float de = c.ShellEffThickness, delta = c.ShellCalcThickness;
    // Spare shell thickness counts only beyond the piece's edge PG, on both sides.
    const float shell = 2 * std::max(0.0f, (std::min(c.B / 2, p[PF].x) - p[PG].x) * (c.Tns - c.C1 - c.C2 - delta));
    c.A1 = std::max(0.0f, shell - 2 * c.NozzleEffThickness * (de - delta) * (1 - c.fr));
    c.ZoneSectionArea = static_cast<float>(S);
    c.A2 = static_cast<float>(2 * S * c.fr);
    c.A3 = 0;
    c.Ae = c.A1 + c.A2 + c.A3;
}
