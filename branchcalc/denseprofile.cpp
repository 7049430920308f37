/*
 * Builds the outline of a reinforcing piece on a sphere from the sizes in Cam03, and finds where
 * the Lm circle crosses a sphere about the origin. One routine, Build, serves all four forms; a
 * Form record tells it which branches to take and which stop code belongs to each test. Points are
 * computed in dependency order, each from radii and points already set, and the governing
 * thickness and the sketch come last. LmCircleShellIntersection uses the radii that Build leaves
 * behind, so a build has to come first.
 */
#include "denseprofile.h"
#include <cmath>
#include <fstream>
#include <string>
#include "cam03.h"
#include "nozzleformat.h"
#include "numtext.h"

// A relative name: the script lands in the current directory, and each successful build overwrites
// it.
const char* const SketchScriptName = "test.scr";

namespace {

constexpr float kDegree = 0.017453292f;

// The stop codes of one form, in the order of the build's tests; 0 where the form has no test.
struct FormCodes {
    int chord, pieceEdge, boreOnShell, radius, slope, transition, bevel1, bevel2, neck, base1, base2;
};

struct Form {
    bool flatBase;   // A, C
    bool twoBevels;  // C, D
    FormCodes codes;
};

// The codes are matched to the FormCodes fields by position, so a new field must be added at the
// same place in all four rows.
const Form kFormA{true, false, {924, 925, 0, 926, 0, 927, 928, 0, 929, 930, 931}};
const Form kFormB{false, false, {932, 933, 934, 935, 936, 937, 938, 0, 939, 940, 0}};
const Form kFormC{true, true, {941, 942, 0, 943, 0, 944, 945, 946, 947, 948, 949}};
const Form kFormD{false, true, {950, 951, 952, 953, 954, 955, 956, 957, 958, 959, 0}};

std::string Number(float v) { return numtext::Format("%g", v); }

// A script that cannot be opened is skipped silently; the build still counts as successful.
void WriteSketch(const Cam03& c, const Form& f) {
    std::ofstream out(SketchScriptName, std::ios::binary | std::ios::trunc);
    if (!out) return;
    const Point2* p = c.ProfilePoints;
    auto line = [&](std::initializer_list<int> points) {
        std::string s = "LINE ";
        for (int k : points) s += Number(p[k].x) + "," + Number(p[k].y) + " ";
        return s + "\n";
    };
    out << "ERASE ALL \n";
    out << "CIRCLE " << Number(c.NozzleRequiredRadius) << "," << Number(c.PieceHalfChord) << " "
        << Number(c.DenseRadialLimit) << "\n";
    out << "CIRCLE 0,0 " << Number(c.ShellOuterRadius) << "\n";
    out << "CIRCLE 0,0 " << Number(c.Ri + c.C1 + c.C2) << "\n";
    out << (f.twoBevels ? line({PH, PL, PK, PC}) : line({PH, PK, PC}));
    out << (f.flatBase ? line({PB, PE, PF}) : line({PE, PF}));
}

// One build; false (code set) at the first failing test.
bool Build(Cam03& c, const Form& f) {
    const FormCodes& k = f.codes;
    auto fail = [&](int code) {
        c.ErrorCode = code;
        return false;
    };
    Point2* p = c.ProfilePoints;
    const float Ri = c.Ri, ri = c.ri, tnn = c.Tnn;
    // For Ri 1000, allowances of 3 and a calculated thickness of 20, Rd is 1023.
    const float Rd = Ri + c.C1 + c.C2 + c.ShellCalcThickness;
    const float Ro = Ri + c.Tns;
    const float Xc = ri + c.C2n + c.NozzleCalcThickness;
    c.ShellRequiredRadius = Rd;
    c.ShellOuterRadius = Ro;
    c.NozzleRequiredRadius = Xc;
    p[PC].x = ri + tnn;

    // Xc and this half chord form the centre of the Lm circle. Each root below is likewise
    // preceded by a test of its argument, which a value that is not a number fails.
    float q = Rd * Rd - Xc * Xc;
    if (!(q >= 1e-5f)) return fail(k.chord);
    c.PieceHalfChord = std::sqrt(q);

    p[PD].x = c.Dof / 2;
    q = Ri * Ri - p[PD].x * p[PD].x;
    if (!(q >= 1e-5f)) return fail(k.pieceEdge);
    p[PD].y = std::sqrt(q);

    p[PA].x = ri;
    if (f.flatBase) {
        p[PA].y = p[PD].y;
    } else {
        q = Ri * Ri - ri * ri;
        if (!(q >= 1e-5f)) return fail(k.boreOnShell);
        p[PA].y = std::sqrt(q);
    }

    if (!(Ri >= 1e-5f)) return fail(k.radius);
    // G is D moved along its radius from the inner to the outer sphere.
    p[PG] = {p[PD].x * Ro / Ri, p[PD].y * Ro / Ri};

    float beta = 0, w = 0;
    if (!f.flatBase) {
        w = p[PD].x - ri;
        if (!(w >= 1e-5f)) return fail(k.slope);
        // The slope of the line from A down to D. Both bevel angles are measured from it, so it is
        // added to a1 and a2; it stays 0 for a flat base.
        beta = std::atan((p[PA].y - p[PD].y) / w);
    }

    p[PH].x = p[PG].x - c.Lt;
    // H must not lie inside Xc and must have a real height on the outer sphere.
    if (!(p[PH].x >= Xc && Ro * Ro - p[PH].x * p[PH].x >= 0)) return fail(k.transition);
    p[PH].y = std::sqrt(Ro * Ro - p[PH].x * p[PH].x);

    // At a right angle the tangent has no finite value, so the range ends just below it.
    auto bevelOk = [](float theta) { return theta >= 0 && theta <= 1.5707963f - 1e-5f; };
    const float theta1 = c.a1 * kDegree + beta;
    if (!bevelOk(theta1)) return fail(k.bevel1);

    const float neck = ri + tnn;
    if (!f.twoBevels) {
        p[PK].x = neck;
        // From H the bevel climbs toward the neck: 20 mm inward at 45 degrees raises K by 20.
        p[PK].y = p[PH].y + (p[PH].x - p[PK].x) * std::tan(theta1);
    } else {
        // The outer bevel stops at the neck when L1 is longer than the room available.
        p[PL].x = p[PH].x - c.L1 <= neck ? neck : p[PH].x - c.L1;
        p[PL].y = p[PH].y + (p[PH].x - p[PL].x) * std::tan(theta1);
        const float theta2 = c.a2 * kDegree + beta;
        if (!bevelOk(theta2)) return fail(k.bevel2);
        p[PK].x = c.Don / 2 <= neck ? neck : c.Don / 2;
        p[PK].y = p[PL].y + (p[PL].x - p[PK].x) * std::tan(theta2);
    }

    q = Ro * Ro - neck * neck;
    if (!(q >= 0)) return fail(k.neck);
    p[PC].y = std::sqrt(q);

    const float inner = Ri + c.C1 + c.C2;  // inner surface with the allowances
    if (f.flatBase) {
        p[PB].x = ri + c.C2n;
        q = inner * inner - p[PB].x * p[PB].x;
        if (!(q >= 0)) return fail(k.base1);
        p[PB].y = std::sqrt(q);
        p[PE] = {ri + c.C2n, p[PD].y + c.C2n};
        q = inner * inner - p[PE].y * p[PE].y;
        if (!(q >= 0)) return fail(k.base2);
        p[PF] = {std::sqrt(q), p[PE].y};
    } else {
        if (!(w > 1e-5f)) return fail(k.base1);
        // The allowance is measured square to the sloping base, so its vertical shift is larger:
        // for A to D 40 across and 30 down, the length is 50 and C2n 2 gives 2.5.
        const float e = PointDistance2(p[PA].x, p[PA].y, p[PD].x, p[PD].y) * c.C2n / w;
        p[PE] = {ri, p[PA].y + e};
        p[PF] = {p[PD].x, p[PD].y + e};
    }

    const float width = (f.twoBevels ? p[PL].x : p[PK].x) - p[PA].x;
    const float base = f.flatBase ? p[PA].y : InterpolateLinear(p[PA].x, p[PA].y, p[PD].x, p[PD].y, p[PK].x);
    const float height = p[PK].y - base;
    // The forging's governing size is the larger of its width from the bore and its height above
    // the base at K.
    c.PieceThickness = width > height ? width : height;

    // Reached only after every test has passed, so a failed build leaves the previous script in
    // place.
    WriteSketch(c, f);
    return true;
}

}  // namespace

void BuildProfileA(Cam03& c) { Build(c, kFormA); }
void BuildProfileB(Cam03& c) { Build(c, kFormB); }
void BuildProfileC(Cam03& c) { Build(c, kFormC); }
void BuildProfileD(Cam03& c) { Build(c, kFormD); }

void BuildDenseProfile(Cam03& c) {
    // Build sets this value only at its end, so a failed build leaves 1.
    c.PieceThickness = 1.0f;
    switch (c.Type) {
    case TypeMSA: BuildProfileA(c); break;
    case TypeMSB: BuildProfileB(c); break;
    case TypeMSC: BuildProfileC(c); break;
    default: BuildProfileD(c); break;
    }
}

// Subtracting the two circle equations gives x in terms of y; putting that into x² + y² = a² gives
// P y² + Q y + R = 0.
void LmCircleShellIntersection(Cam03& c, float a) {
    const float Xc = c.NozzleRequiredRadius, Yc = c.PieceHalfChord, Lm = c.DenseRadialLimit;
    if (!(Xc >= 1e-5f)) {
        c.ErrorCode = 921;
        return;
    }
    const float P = Yc * Yc / (Xc * Xc) + 1;
    if (!(P >= 1e-5f)) {
        c.ErrorCode = 922;
        return;
    }
    const float S = a * a - Lm * Lm + Xc * Xc + Yc * Yc;
    const float Q = -Yc * S / (Xc * Xc);
    const float R = S * S / (4 * Xc * Xc) - a * a;
    const float disc = Q * Q - 4 * P * R;
    // The smaller root is the lower crossing, farther from the axis. Xc 3, Yc 4, Lm² 2 and a 5
    // give S 48, y 3 and x 4. A discriminant below 1e-5 uses the midpoint of the roots instead.
    const float y = disc >= 1e-5f ? (-Q - std::sqrt(disc)) / (2 * P) : -Q / (2 * P);
    c.LmShellPoint.y = y;
    if (!(a * a - y * y >= 1e-5f)) {
        c.ErrorCode = 923;
        return;
    }
    c.LmShellPoint.x = std::sqrt(a * a - y * y);
}
