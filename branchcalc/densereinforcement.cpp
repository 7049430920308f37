/*
 * Checks a dense reinforcing piece on a spherical shell by comparing the area it provides with the
 * area needed, and searches for form D pieces that pass. DenseCheck repeats material lookup, neck
 * geometry and profile until the material row fits the piece, then sums the areas and asks the
 * charts. SphereDenseCheck wraps it with the report, and RedesignDensePiece calls that for each
 * trial. All of them work on the one Cam03 object, so the redesign saves the given sizes first,
 * and restores and checks them again last.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include "cam03.h"
#include "cylinderopening.h"
#include "denseprofile.h"
#include "gbktext.h"
#include "generalfunc.h"
#include "nozzlecheck.h"
#include "nozzleformat.h"
#include "nozzleprepare.h"
#include "nozzleschemes.h"
#include "numtext.h"
#include "sphereopening.h"
#include "spherecharts.h"

namespace {

// Below this a divisor is refused and an area counts as none.
constexpr float kEps = 1e-5f;
constexpr double kStrip = 0.01;


std::string F0(float v) { return FormatFixed(v, 0); }
std::string F1(float v) { return FormatFixed(v, 1); }
std::string F2(float v) { return FormatFixed(v, 2); }

// The midpoint sum over 0.01 mm strips from x0 to x1 (and below Ri) of the piece between its
// lower and upper boundary, clipped by the Lm circle.
template <typename Upper, typename Lower>
float StripArea(const Cam03& c, double x0, double x1, Upper upper, Lower lower) {
    const double Xc = c.NozzleRequiredRadius, Yc = c.PieceHalfChord, Lm = c.DenseRadialLimit, Ri = c.Ri;
    // An empty interval or a missing Lm circle gives no area; the negated tests also catch values
    // that are not numbers.
    if (!(x1 > x0) || !(Lm > 0)) return 0;
    // the strips end at x1 or Ri; the count bounds the loop
    const double count = std::min((x1 - x0) / kStrip + 1, (Ri - x0) / kStrip + 1);
    if (!(count > 0)) return 0;
    // Capped before the conversion, so a huge interval cannot overflow the long.
    const long n = static_cast<long>(std::min(count, 1e8));
    double sum = 0;
    for (long k = 1; k <= n; ++k) {
        // Computed from k each time rather than by adding up steps, so rounding errors do not
        // build up over many strips.
        const double x = x0 + (k - 0.5) * kStrip;
        if (x > x1 || x >= Ri) break;
        const double dx = std::fabs(x - Xc);
        // Skips rather than ends the loop, because strips to the left of the circle come before
        // those inside it.
        if (!(dx <= Lm - 1e-6)) continue;
        const double s = std::sqrt(Lm * Lm - dx * dx);
        // A piece from 60 to 105 with the circle from 70 to 100 counts 30, which adds 0.3 for one
        // strip.
        const double top = std::min(upper(x), Yc + s), bottom = std::max(lower(x), Yc - s);
        if (top > bottom) sum += (top - bottom) * kStrip;
    }
    return static_cast<float>(sum);
}

double Line(const Point2& p, const Point2& q, double x) {
    return InterpolateLinear(p.x, p.y, q.x, q.y, static_cast<float>(x));
}

// Beyond the radius the height is 0, which keeps the root real.
double Circle(double r, double x) { return std::sqrt(std::max(0.0, r * r - x * x)); }

float OuterPieceAreaStraight(const Cam03& c) {
    const Point2* p = c.ProfilePoints;
    // Without K above C there is no material outside the shell to count.
    if (!(p[PK].y > p[PC].y)) return 0;
    const double Ro = c.ShellOuterRadius;
    return StripArea(
        c, p[PC].x, p[PH].x, [&](double x) { return Line(p[PK], p[PH], x); }, [&](double x) { return Circle(Ro, x); });
}

float OuterPieceAreaBent(const Cam03& c) {
    const Point2* p = c.ProfilePoints;
    if (!(p[PK].y > p[PC].y)) return 0;
    const double Ro = c.ShellOuterRadius;
    return StripArea(
        c, p[PC].x, p[PH].x,
        [&](double x) { return x <= p[PL].x ? Line(p[PK], p[PL], x) : Line(p[PL], p[PH], x); },
        [&](double x) { return Circle(Ro, x); });
}

// The profile build starts the same radius from Ri, so Di / 2 and Ri must agree for the area to
// match the outline.
double InnerRadius(const Cam03& c) { return c.Di / 2.0 + c.C1 + c.C2; }

float InnerPieceAreaFlat(const Cam03& c) {
    const Point2* p = c.ProfilePoints;
    // The flat base has to lie below the point where the bore line meets the inner surface;
    // otherwise nothing projects inward.
    if (!(p[PE].y < p[PB].y)) return 0;
    const double R = InnerRadius(c), base = p[PE].y;
    return StripArea(
        c, p[PB].x, p[PF].x, [&](double x) { return Circle(R, x); }, [&](double) { return base; });
}

float InnerPieceAreaSloped(const Cam03& c) {
    const Point2* p = c.ProfilePoints;
    const double R = InnerRadius(c);
    // For the sloped forms E lies on the bore itself, so C2n is taken off here; the flat forms
    // already have it in B.
    return StripArea(
        c, p[PE].x + c.C2n, p[PF].x, [&](double x) { return Circle(R, x); },
        [&](double x) { return Line(p[PE], p[PF], x); });
}

const char* FormName(int type) {
    switch (type) {
    case TypeMSA: return "    补强件型式 = A型\n";
    case TypeMSB: return "    补强件型式 = B型\n";
    case TypeMSC: return "    补强件型式 = C型\n";
    default: return "    补强件型式 = D型\n";
    }
}

bool TwoBevels(int type) { return type == TypeMSC || type == TypeMSD; }

// The check up to its ratio; false when a code stopped it.
bool DenseCheck(Cam03& c) {
    // The material row depends on a thickness that is known only after the profile is built, so
    // the neck thickness serves as a first guess. Each further round looks up with the thickness
    // the last build found, until it lies within the row's limits.
    c.PieceThickness = c.Tnn;
    for (int lookups = 1;; ++lookups) {
        c.ErrorCode = 0;
        LookupNozzleMaterial(c);
        if (c.ErrorCode > 0) return false;
        ComputeStrengthReduction(c);
        if (c.ErrorCode > 0) return false;
        // The order matters: the neck needs Smn from the lookup, and the profile needs the bore
        // radius and calculated thickness set here.
        DenseNeckGeometry(c);
        if (c.ErrorCode > 0) return false;
        BuildDenseProfile(c);
        if (c.ErrorCode > 0) return false;
        c.NozzleLookupThickness = c.PieceThickness;
        const float t = c.PieceThickness;
        // the row of a typed material is not known: nothing to test
        if (c.NozzleMaterialByUser || (t >= c.NozzleRowMinSize && t <= c.NozzleRowMaxSize)) break;
        // The row and the thickness can keep changing each other without settling; the limit turns
        // that into code 970.
        if (lookups >= kMaxDenseMaterialLookups) {
            c.ErrorCode = 970;
            return false;
        }
    }
    DensePieceArea(c);
    c.A1 = 0;
    // Only the piece's own area counts as available; A1 is set to 0.
    c.Ae = c.A2;
    LookupDenseCharts(c, c.ChartFailureText);
    if (c.ErrorCode > 0) return false;
    // No area needed gives 0 and passes. Area needed but none provided gives 100, a plain failure
    // without dividing by zero. Otherwise 4500 needed against 6000 provided gives 0.75.
    if (!(c.A >= kEps)) c.CheckRatio = 0;
    else if (!(c.Ae >= kEps)) c.CheckRatio = 100;
    else c.CheckRatio = c.A / c.Ae;
    return true;
}

void DesignBlock(Cam03& c) {
    std::ostream& r = c.ReportText;
    r << "    ■计算方法：GB/T 4732.3-2024球壳开孔密集补强型\n"
      << "    ■主要设计参数：\n"
      << FormName(c.Type) << ReportLine("壳体型式/名称 = ", gbk::OneLine(gbk::GetField(c.ShellName)))
      << ReportLine("计算压力pc    = ", FormatFixed(c.InternalPressure, 3)) << ReportLine("球壳内半径Ri  = ", F2(c.Ri))
      << ReportLine("接管内半径ri  = ", F2(c.ri)) << ReportLine("开孔率ri/Ri   = ", F2(c.RadiusRatio))
      << ReportLine("颈部外直径Don = ", F1(c.Don)) << ReportLine("颈部厚度tnn   = ", F1(c.Tnn)) << ReportLine("颈部长度Ln    = ", F1(c.Ln))
      << ReportLine("补强件外直径Dof   = ", F1(c.Dof)) << ReportLine("过渡段宽度Lt      = ", F1(c.Lt))
      << ReportLine("外坡段角度a1      = ", F0(c.a1));
    if (TwoBevels(c.Type)) r << ReportLine("外坡段宽度L1      = ", F1(c.L1)) << ReportLine("内坡段角度a2      = ", F0(c.a2));
}

// The thickness verdicts in this block are text only; CheckRatio comes from the areas alone.
void CheckBlock(Cam03& c) {
    std::ostream& r = c.ReportText;
    const float de = c.ShellEffThickness, d = c.ShellCalcThickness;
    r << "    ■球壳和补强件厚度校核：\n"
      << ReportLine("球壳有效厚度    = ", F2(de)) << ReportLine("球壳计算厚度    = ", F2(d))
      << (de < d ? "$    球壳厚度校核不合格\n" : "@    球壳厚度校核合格\n");
    const float det = c.NozzleEffThickness, dt = c.NozzleCalcThickness;
    r << ReportLine("补强件颈部有效厚度    = ", F2(det)) << ReportLine("补强件颈部计算厚度    = ", F2(dt))
      << (det < dt ? "$    补强件厚度校核不合格\n" : "@    补强件厚度校核合格\n");
    const float fr = c.fr;
    if (fr > kEps && fr < 1) {
        // The weaker material needs a thicker embedded end: a shell thickness of 20 with fr 0.8
        // needs 25, so Tns 28 less C2n 2, that is 26, passes.
        const float end = c.Tns - c.C2n, need = d / fr;
        r << ReportLine("补强件嵌入端部有效厚度    = ", F2(end)) << ReportLine("补强件嵌入端部计算厚度    = ", F2(need))
          << (end < need ? "$    补强件嵌入端部厚度校核不合格(建议局部加厚)\n" : "@    补强件嵌入端部厚度校核合格\n");
    }
    r << "    ■密集补强面积计算和校核：\n"
      << ReportLine("补强件实际补强面积 = ", F0(c.Ae)) << ReportLine("所需密集补强面积   = ", F0(c.A));
    // No margin is printed here, since a ratio near 0 means no reinforcement was needed.
    if (c.CheckRatio < kEps) r << "@    补强面积校核结论：合格";
    else if (c.CheckRatio <= 1.0f) r << "@    所需密集补强面积校核结论：合格" << FormatRatioMargin(c.CheckRatio) << "\n";
    else r << "$    所需密集补强面积校核结论：不合格" << FormatRatioMargin(c.CheckRatio);
    // A hint that leaves the verdict unchanged: 6000 provided with fr 0.7 counts as 4200, short of
    // 4500, and is shown as 93.3 percent.
    if (fr < 0.99999f && c.A > kEps && c.ReducedPieceArea < c.A) {
        r << "\n$    [提示]鉴于本管口补强件材料许用应力低于球壳，若考虑应力折减(依标准可不考虑)：\n"
          << "$    补强面积校核结论：不合格";
        if (c.ReducedPieceArea >= kEps)
            r << FormatPercentMargin(std::min(1e6, 100.0 * c.ReducedPieceArea / c.A));
    }
    r << "\n";
}

// The sizes the redesign changes. Save fills the fields by position, so their order here must
// match its list, and a newly varied size needs an entry in Save and Restore too.
struct PieceValues {
    int type;
    float Don, Tnn, Ln, Dof, Lt, a1, L1, a2;
};

PieceValues Save(const Cam03& c) { return {c.Type, c.Don, c.Tnn, c.Ln, c.Dof, c.Lt, c.a1, c.L1, c.a2}; }

void Restore(Cam03& c, const PieceValues& v) {
    c.Type = v.type;
    c.Don = v.Don;
    c.Tnn = v.Tnn;
    c.Ln = v.Ln;
    c.Dof = v.Dof;
    c.Lt = v.Lt;
    c.a1 = v.a1;
    c.L1 = v.L1;
    c.a2 = v.a2;
}

// The two tables are indexed the opposite way round: the scheme is the first index of Schemes but
// the second of DenseSchemes.
void StoreScheme(Cam03& c, int k) {
    const float s[4] = {c.Don, c.Tnn, c.Ln, c.CheckRatio};
    const float d[5] = {c.Dof, c.Lt, c.a1, c.L1, c.a2};
    for (int i = 0; i < 4; ++i) c.Schemes[k][i] = s[i];
    for (int i = 0; i < 5; ++i) c.DenseSchemes[i][k] = d[i];
}

// The form is written as fixed text, so this suits only the form D pieces of the redesign.
void WriteScheme(Cam03& c) {
    c.ReportText << "    -- 第 " << std::to_string(c.SchemeCount) << " 组设计方案：\n"
                 << "    补强件型式 = MSD\n"
                 << ReportLine("颈部外直径Don = ", F1(c.Don)) << ReportLine("颈部厚度tnn   = ", F1(c.Tnn))
                 << ReportLine("颈部长度Ln    = ", F1(c.Ln)) << ReportLine("补强件外直径Dof   = ", F1(c.Dof))
                 << ReportLine("过渡段宽度Lt      = ", F1(c.Lt)) << ReportLine("外坡段宽度L1      = ", F1(c.L1))
                 << ReportLine("外坡段角度a1      = ", F0(c.a1)) << ReportLine("内坡段角度a2      = ", F0(c.a2)) << "    结果：\n"
                 << ReportLine("需要的补强面积A   = ", F1(c.A)) << ReportLine("实际的补强面积Ae  = ", F1(c.Ae)) << "    合格"
                 << FormatRatioMargin(c.CheckRatio) << "\n";
}

}  // namespace

// Clears the code first, so a caller can read any code afterwards as this step's own. Pressure 2,
// a bore radius of 150 and Smn 120 need 2.5.
void DenseNeckGeometry(Cam03& c) {
    c.ErrorCode = 0;
    c.ri = c.Don / 2 - c.Tnn;
    if (!(c.Smn >= kEps)) {
        c.ErrorCode = 920;
        return;
    }
    c.NozzleCalcThickness = c.InternalPressure * c.ri / c.Smn;
    c.NozzleEffThickness = c.Tnn - c.C2n;
    if (!GeneralFunc::Ge(c.NozzleEffThickness, c.NozzleCalcThickness)) c.ErrorCode = 101;
}

// Reads the outline points, so a successful profile build must come first. The outer part depends
// on the number of bevels and the inner part on the slope of the base, which is why two separate
// flags are used.
void DensePieceArea(Cam03& c) {
    const bool bent = TwoBevels(c.Type), sloped = c.Type == TypeMSB || c.Type == TypeMSD;
    c.OuterPieceArea = bent ? OuterPieceAreaBent(c) : OuterPieceAreaStraight(c);
    c.InnerPieceArea = sloped ? InnerPieceAreaSloped(c) : InnerPieceAreaFlat(c);
    c.A2 = c.OuterPieceArea + c.InnerPieceArea;
    c.ReducedPieceArea = c.A2 * c.fr;
}

// A stopped check still prints the design data at level 2 and the error text from level 1, but no
// check block.
void SphereDenseCheck(Cam03& c) {
    const bool ratio = DenseCheck(c);
    if (c.ReportDetail >= 2) DesignBlock(c);
    if (!ratio) {
        if (c.ReportDetail >= 1) {
            ReportNozzleError(c);
            c.ReportText << c.Messages.str();
        }
        return;
    }
    if (c.ReportDetail >= 2) CheckBlock(c);
}

// Starts from the results of an earlier check: the first crossing uses its radii, and the neck
// step its Smn. Any report text already gathered is discarded.
void RedesignDensePiece(Cam03& c) {
    const PieceValues own = Save(c);
    c.Schemes[0][0] = c.Don;
    c.Schemes[0][1] = c.Tnn;
    c.Schemes[0][2] = c.Ln;
    StoreScheme(c, 0);
    c.Schemes[0][3] = c.CheckRatio;
    const float dof0 = c.Dof, tns = c.Tns;

    c.Type = TypeMSD;
    c.a1 = 30;
    c.a2 = 45;
    // Half the shell thickness rounded to a whole number, but at least 5: Tns 25 gives 13, Tns 8
    // gives 5.
    c.Lt = std::max(5.0f, std::floor(0.5f * tns + 0.5f));
    c.ErrorCode = 0;
    LmCircleShellIntersection(c, c.Ri);
    bool stoppedOnCode = c.ErrorCode > 0;
    // The first outside diameter reaches at least one shell thickness past the neck and out to the
    // Lm circle: Don 300, Tns 25 and a crossing at 190.6 give 380.
    if (!stoppedOnCode) c.Dof = 2 * std::floor(std::max(c.Don / 2 + tns, c.LmShellPoint.x));
    // Held fixed, so a thicker neck grows outward only.
    const float bore = c.Don / 2 - c.Tnn;

    c.SchemeCount = 0;
    c.ReportText.str("");
    c.ReportText.clear();
    // Large enough that the first trial is not taken for one without improvement.
    float previous = 1e9f;
    for (int step = 0; step < kMaxRedesignTrials && !stoppedOnCode; ++step) {
        DenseNeckGeometry(c);
        if (c.ErrorCode > 0) {
            stoppedOnCode = true;
            break;
        }
        const float t0 = std::ceil(c.NozzleCalcThickness + c.C2n);
        const float tmax = 2 * tns <= 3 * t0 ? 2 * tns : 3 * t0;
        const float stepWidth = std::max(1.0f, std::floor(0.2f * (tmax - t0)));
        // The wall grows only after a passing scheme, while Dof grows every round. With t0 6 and
        // Tns 25, tmax is 18 and the step floor(2.4) = 2, so the search tries 8, then 10 after the
        // first success.
        c.Tnn = std::min(t0 + (c.SchemeCount + 1) * stepWidth, tmax);
        c.Don = 2 * (bore + c.Tnn);
        c.Ln = c.Tnn;
        // A provisional width, needed only to build a profile that yields H and K. The final L1 is
        // half the distance between them, and the check below builds the profile again with it.
        c.L1 = 0.1f * tns;
        BuildProfileD(c);
        // a step whose profile cannot be built ends the search
        if (c.ErrorCode > 0) {
            stoppedOnCode = true;
            break;
        }
        c.L1 = std::floor(0.5f * c.ProfilePoints[PH].x - 0.5f * c.ProfilePoints[PK].x);
        const bool pastBound = c.Dof > 2 * c.DenseRadialLimit + dof0;
        // No room yet for a whole millimetre of bevel: widen the piece and retry, unless Dof is
        // already past its bound.
        if (c.L1 < 0.5f) {
            if (pastBound) break;
            c.Dof += 10;
            continue;
        }
        c.ReportDetail = 0;
        c.ErrorCode = 0;
        SphereDenseCheck(c);
        if (c.ErrorCode > 0) {
            stoppedOnCode = true;
            break;
        }
        // Widening no longer lowers the ratio, so further steps are given up; this comes before
        // the pass test, so such a trial is not listed.
        if (c.CheckRatio > previous - 1e-6f) break;
        if (c.CheckRatio <= 1.0f) {
            ++c.SchemeCount;
            WriteScheme(c);
            StoreScheme(c, c.SchemeCount);
        }
        if (c.SchemeCount >= 3 || pastBound) break;
        previous = c.CheckRatio;
        c.Dof += 10;
    }
    std::ostream& r = c.ReportText;
    // Tested first, so a search that stopped on a code without any scheme reports only that none
    // was found.
    if (c.SchemeCount == 0) {
        r << "    抱歉，没有找到成功的设计方案。\n\n";
    } else if (stoppedOnCode) {
        r << "    密集补强型设计时出错：\n";
        ReportNozzleError(c);
        r << c.Messages.str();
    } else {
        r << "    -- 恢复原方案：\n";
    }
    // The check after this recomputes the areas, ratio and outline for the given piece, so the
    // fields no longer hold those of the last trial.
    Restore(c, own);
    c.ReportDetail = 0;
    c.ErrorCode = 0;
    SphereDenseCheck(c);
    // The closing verdict is left out when nothing was found or when the search ended on a code.
    if (c.SchemeCount > 0 && !stoppedOnCode) {
        WriteGivenDesignVerdict(c);
    }
}
