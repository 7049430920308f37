/*
 * Reads a value off a family of curves by axis position, curve key y and entry key z.
 * LookupKmChart takes the cached chart, lets Derive copy the header data to the curves, then
 * collects up to four curves around y and z and evaluates them at x. Where three or more cover x,
 * a plane through three values answers; with two or one, end points of curves join in, through
 * segments and tetrahedra. Derive must run before evaluation, and evaluation before the end points
 * are used, since both pass their results on in the curves.
 */
#include "kmchart.h"
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "chartnumbers.h"
#include "filecache.h"

namespace {

// Curves is one flat list: the curves of an entry stand together in header order and are found by
// adding up CurveCount.
struct KmChartData {
    KmChartGroup Groups[KmChartGroupCount];
    KmChartCurve Curves[KmChartMaxCurves];
    int32_t TotalCurves = 0;
};

int32_t ReadChart(const filecache::FileBytes& file, KmChartData& c) {
    if (!file.Opened()) return KmFileMissing;
    std::istringstream in(file.Text());
    ChartNumbers r(in);
    long total = 0;
    for (KmChartGroup& g : c.Groups) {
        if (!r.Int(g.EntryCount)) return KmNoEndMarker;
        if (g.EntryCount > KmChartMaxEntries || g.EntryCount < 0) return KmTooManyEntries;
        for (int i = 0; i < g.EntryCount; ++i) {
            if (!r.Real(g.Key[i]) || !r.Int(g.CurveCount[i]) || !r.Real(g.AxisLo[i]) || !r.Real(g.AxisHi[i]))
                return KmNoEndMarker;
            if (g.CurveCount[i] < 0) return KmTooManyCurves;
            total += g.CurveCount[i];
        }
    }
    if (total > KmChartMaxCurves) return KmTooManyCurves;
    c.TotalCurves = static_cast<int32_t>(total);
    for (int k = 0; k < c.TotalCurves; ++k) {
        KmChartCurve& cv = c.Curves[k];
        if (!r.Real(cv.Key) || !r.Int(cv.PointCount)) return KmNoEndMarker;
        // Two points are the least that span an interval. X must rise strictly because the
        // interpolation divides by its differences, while Y may stay level.
        if (cv.PointCount > KmChartMaxPoints || cv.PointCount < 2) return KmBadPointCount;
        float before = -1e9f;
        for (int i = 0; i < cv.PointCount; ++i) {
            if (!r.Real(cv.X[i])) return KmNoEndMarker;
            if (!(cv.X[i] > before)) return KmXNotRising;
            before = cv.X[i];
        }
        before = -1e9f;
        for (int i = 0; i < cv.PointCount; ++i) {
            if (!r.Real(cv.Y[i])) return KmNoEndMarker;
            if (cv.Y[i] < before) return KmYFalling;
            before = cv.Y[i];
        }
    }
    int32_t marker = 0;
    if (!r.Int(marker) || marker != -99) return KmNoEndMarker;
    return 0;
}

// Checks 25 and 26 and the fields derived from the entries.
int32_t Derive(KmChartData& c) {
    int k = 0;
    for (int g = 0; g < KmChartGroupCount; ++g) {
        KmChartGroup& grp = c.Groups[g];
        for (int i = 0; i < grp.EntryCount; ++i) {
            const int n = grp.CurveCount[i];
            // The last curve is found at k + n - 1, so a count of 0 must stop here. An entry with
            // one curve fails the key test below, its first and last key being equal.
            if (n < 1) return KmKeysNotRising;
            grp.FirstKey[i] = c.Curves[k].Key;
            grp.LastKey[i] = c.Curves[k + n - 1].Key;
            if (!(grp.LastKey[i] > grp.FirstKey[i])) return KmKeysNotRising;
            if (grp.AxisHi[i] < grp.AxisLo[i]) return KmAxisReversed;
            for (int j = k; j < k + n; ++j) {
                c.Curves[j].Group = g;
                c.Curves[j].EntryKey = grp.Key[i];
                c.Curves[j].AxisLo = grp.AxisLo[i];
                c.Curves[j].AxisHi = grp.AxisHi[i];
            }
            k += n;
        }
    }
    return 0;
}

bool Belongs(const KmChartCurve& c, int group, float entryKey) {
    return c.Group == group && std::fabs(c.EntryKey - entryKey) < 1e-5f;
}

// The end point of a curve on side s, with its value.
Point3 End(const KmChartCurve& c, int s, float* value) {
    if (s == -1) {
        *value = c.Y0;
        return {c.X0, c.Key, c.EntryKey};
    }
    *value = c.YLast;
    return {c.XLast, c.Key, c.EntryKey};
}
Point3 End(const KmChartCurve& c, int s) {
    float v;
    return End(c, s, &v);
}

// Lower and upper curve of an entry around y (-1 where missing).
void Bracket(const KmChartData& c, int group, float entryKey, float y, int* lower, int* upper) {
    *lower = *upper = -1;
    // Neighbouring curves around y are preferred. The second pass runs when none enclose y and may
    // fill one side: with keys 10, 20 and 30, y = 35 leaves lower at the curve of 30 and upper at
    // -1.
    for (int k = 0; k + 1 < c.TotalCurves; ++k) {
        if (Belongs(c.Curves[k], group, entryKey) && c.Curves[k].Key <= y && y <= c.Curves[k + 1].Key) {
            *lower = k;
            *upper = k + 1;
            return;
        }
    }
    for (int k = 0; k < c.TotalCurves; ++k) {
        if (!Belongs(c.Curves[k], group, entryKey)) continue;
        if (c.Curves[k].Key <= y) *lower = k;
        if (*upper < 0 && c.Curves[k].Key >= y) *upper = k;
    }
}

int32_t Lookup(KmChartData& chart, int32_t group, float x, float y, float z, float& result) {
    if (group < 0 || group >= KmChartGroupCount) return KmNoEntries;
    const KmChartGroup& g = chart.Groups[group];
    int entry = -1;
    for (int i = 0; i + 1 < g.EntryCount; ++i)
        if (g.Key[i] <= z && z <= g.Key[i + 1]) {
            entry = i;
            break;
        }
    if (entry < 0) return KmNoEntries;

    std::vector<int> cand;
    for (float key : {g.Key[entry], g.Key[entry + 1]}) {
        int lo, up;
        Bracket(chart, group, key, y, &lo, &up);
        if (lo >= 0) cand.push_back(lo);
        if (up >= 0) cand.push_back(up);
    }
    KmChartCurve* cv = chart.Curves;
    if (cand.size() < 3) return KmTooFewCurves;
    // Three candidates go on if two share a key within 1e-5: 10, 20 and 20 pass, 10, 20 and 30 do
    // not.
    if (cand.size() == 3) {
        const float k0 = cv[cand[0]].Key, k1 = cv[cand[1]].Key, k2 = cv[cand[2]].Key;
        if (std::fabs(k0 - k1) > 1e-5f && std::fabs(k0 - k2) > 1e-5f && std::fabs(k1 - k2) > 1e-5f)
            return KmTooFewCurves;
    }
    std::vector<int> in, out;
    for (int k : cand) {
        EvaluateCurve(cv[k], x);
        (cv[k].RangeFlag == 0 ? in : out).push_back(k);
    }

    if (in.size() >= 3) {
        // Three points fix a plane, so the curve farthest from y and z is dropped. With keys 0 and
        // 10 at entries 0 and 1, the point (2, 0.2) loses (10, 1). On equal distances the earliest
        // goes.
        if (in.size() == 4) {
            std::size_t far = 0;
            float best = -1;
            for (std::size_t i = 0; i < in.size(); ++i) {
                const float d = std::hypot(cv[in[i]].Key - y, cv[in[i]].EntryKey - z);
                if (d > best) {
                    best = d;
                    far = i;
                }
            }
            in.erase(in.begin() + static_cast<long>(far));
        }
        Point3 P[3];
        float V[3];
        for (int i = 0; i < 3; ++i) {
            P[i] = {cv[in[i]].Key, cv[in[i]].EntryKey, 0};
            V[i] = cv[in[i]].Value;
        }
        const Point3 Q{y, z, 0};
        // The point must lie on the same side of each edge as the opposite corner. Zero passes, so
        // edges belong to the triangle; corners in one line pass as well and are caught by the
        // small den below.
        if (!(Orientation2(Q, P[0], P[1]) * Orientation2(P[2], P[0], P[1]) >= 0 &&
              Orientation2(Q, P[1], P[2]) * Orientation2(P[0], P[1], P[2]) >= 0 &&
              Orientation2(Q, P[0], P[2]) * Orientation2(P[1], P[0], P[2]) >= 0))
            return KmOutsideTriangle;
        const float y1 = P[0].x, z1 = P[0].y, y2 = P[1].x, z2 = P[1].y, y3 = P[2].x, z3 = P[2].y;
        const float den = (z2 - z3) * (y1 - y3) - (z1 - z3) * (y2 - y3);
        if (std::fabs(den) < 1e-8f) return KmDegenerate;
        // Weights of the first two corners; the third gets the rest to 1. For corners (0, 0), (10,
        // 0), (0, 1) and the point (2, 0.2) they are 0.6, 0.2 and 0.2, so values 1, 2, 3 give 1.6.
        const float l1 = ((z2 - z3) * (y - y3) - (y2 - y3) * (z - z3)) / den;
        const float l2 = ((y1 - y3) * (z - z3) - (z1 - z3) * (y - y3)) / den;
        result = l1 * V[0] + l2 * V[1] + (1 - l1 - l2) * V[2];
        return KmPlane;
    }
    if (in.empty()) return KmNotCovered;

    for (int k : cand) {
        if (std::fabs(cv[k].EntryKey - z) + std::fabs(cv[k].Key - y) < 1e-5f) {
            if (cv[k].RangeFlag != 0) return KmNotCovered;
            result = cv[k].Value;
            return KmOnCurve;
        }
    }

    if (in.size() == 2) {
        const KmChartCurve& a1 = cv[in[1]];
        const KmChartCurve& a2 = cv[in[0]];
        const KmChartCurve* b = &cv[out[0]];
        // Where two curves miss the position, the one whose end lies closer to the point is used.
        // RangeFlag names that end, as it tells past which side the position fell.
        if (out.size() > 1) {
            const KmChartCurve& b2 = cv[out[1]];
            const Point3 ref{b->Position, y, z};
            if (PointDistance3(End(b2, b2.RangeFlag), ref) < PointDistance3(End(*b, b->RangeFlag), ref)) b = &b2;
        }
        const int s = b->RangeFlag;
        const Point3 Q{a1.Position, y, z};
        Point3 pts[5];
        float vals[5];
        pts[0] = End(*b, s, &vals[0]);
        pts[1] = {a1.Position, a1.Key, a1.EntryKey};
        vals[1] = a1.Value;
        pts[2] = {a1.Position, a2.Key, a2.EntryKey};
        vals[2] = a2.Value;
        pts[3] = End(a1, s, &vals[3]);
        pts[4] = End(a2, s, &vals[4]);
        // The wanted point and the point on a1 must lie on the same side of the plane through the
        // three curve ends; a negative product means that the wanted point lies beyond them. A
        // point in the plane is accepted.
        if (Determinant4(Q, pts[0], pts[3], pts[4]) * Determinant4(pts[1], pts[0], pts[3], pts[4]) < 0)
            return KmTwoCurvesSides;
        const float v = InterpolateOnSegments(5, Q, pts, vals);
        // InterpolateOnSegments returns -1 when no segment holds the point, so values from -0.5 up
        // are taken as found. This relies on chart values not lying below that.
        if (v >= -0.5f) {
            result = v;
            return v >= 1e8f ? KmDegenerate : KmTwoCurves;
        }
        // The two tetrahedra share three corners and differ in the fourth, the end of a1 or of a2.
        // A flat one that reports 1e9 is replaced by the other; of two usable ones the larger
        // value is returned.
        const Point3 t1p[4] = {pts[0], pts[1], pts[2], pts[3]};
        const float t1v[4] = {vals[0], vals[1], vals[2], vals[3]};
        const Point3 t2p[4] = {pts[0], pts[1], pts[2], pts[4]};
        const float t2v[4] = {vals[0], vals[1], vals[2], vals[4]};
        float t1 = InterpolateTetrahedron(Q, t1p, t1v), t2 = InterpolateTetrahedron(Q, t2p, t2v);
        const bool bad1 = !(t1 < 1e8f), bad2 = !(t2 < 1e8f);
        if (bad1 && !bad2) t1 = t2;
        if (bad2 && !bad1) t2 = t1;
        result = t1 > t2 ? t1 : t2;
        return bad1 && bad2 ? KmDegenerate : KmTwoCurves;
    }

    // one curve in range
    const KmChartCurve& a1 = cv[in[0]];
    // the candidates other than a1, in list order
    std::vector<int> others;
    bool skipped = false;
    for (int k : cand) {
        if (!skipped && k == in[0]) {
            skipped = true;
            continue;
        }
        others.push_back(k);
    }
    const KmChartCurve* a2 = &cv[others[0]];
    const KmChartCurve* b = &cv[others[1]];
    // Of three curves, the one with the farthest end is left out.
    if (others.size() > 2) {
        const KmChartCurve* b2 = &cv[others[2]];
        const Point3 ref{b->Position, y, z};
        const float da2 = PointDistance3(End(*a2, a2->RangeFlag), ref);
        const float db = PointDistance3(End(*b, b->RangeFlag), ref);
        const float db2 = PointDistance3(End(*b2, b2->RangeFlag), ref);
        if (da2 > db && da2 > db2) a2 = b2;
        else if (db > da2 && db > db2) b = b2;
    }
    const int s = b->RangeFlag;
    const Point3 Q{a1.Position, y, z};
    Point3 pts[4];
    float vals[4];
    pts[0] = End(*a2, s, &vals[0]);
    pts[1] = End(*b, s, &vals[1]);
    pts[2] = {a1.Position, a1.Key, a1.EntryKey};
    vals[2] = a1.Value;
    pts[3] = End(a1, s, &vals[3]);
    if (Determinant4(Q, pts[0], pts[3], pts[1]) * Determinant4(pts[2], pts[0], pts[3], pts[1]) < 0)
        return KmOneCurveSides;
    float v = InterpolateOnSegments(4, Q, pts, vals);
    if (v < -0.5f) v = InterpolateTetrahedron(Q, pts, vals);
    result = v;
    return v >= 1e8f ? KmDegenerate : KmOneCurve;
}

}  // namespace

// The chart as read from its file, with the status of the read.
struct KmChartFile {
    int32_t Status = 0;
    KmChartData Chart;
};

int32_t LookupKmChart(int32_t group, float x, float y, float z, float& result) {
    // read once within a module-entry call; a read that ends with a status is tried again
    const auto file = std::static_pointer_cast<KmChartFile>(filecache::ParsedCore(
        "../DATA/M03Curve.txt", "km chart", [](const filecache::FileBytes& f, bool& keep) {
            auto read = std::make_shared<KmChartFile>();
            read->Status = ReadChart(f, read->Chart);
            keep = f.State == filecache::FileState::Read && read->Status == 0;
            return std::static_pointer_cast<void>(read);
        }));
    if (file->Status) return file->Status;
    KmChartData& chart = file->Chart;
    const int32_t status = Derive(chart);
    if (status) return status;
    return Lookup(chart, group, x, y, z, result);
}


float ChartAxisPosition(const KmChartCurve& c, float x) {
    // The scale is logarithmic with 1000 between the limits: for 1 to 100, x = 10 lies at 500.
    // With positive limits x = 0 gives minus infinity and a negative x no number, and
    // EvaluateCurve flags both as below the curve.
    if (std::fabs(c.AxisHi - c.AxisLo) < 0.001f) return x;
    return 1000 * (std::log(x) - std::log(c.AxisLo)) / (std::log(c.AxisHi) - std::log(c.AxisLo));
}

void EvaluateCurve(KmChartCurve& c, float x) {
    const int n = c.PointCount;
    c.Position = ChartAxisPosition(c, x);
    c.X0 = c.X[0];
    c.XLast = c.X[n - 1];
    c.Y0 = c.Y[0];
    c.YLast = c.Y[n - 1];
    // a position that is not a number lies outside every curve
    c.RangeFlag = !(c.Position >= c.X0) ? -1 : !(c.Position <= c.XLast) ? 1 : 0;
    // The end values are set before this return because End needs them for curves out of range.
    // Value keeps its former content, so callers go by RangeFlag.
    if (c.RangeFlag != 0) return;
    const float p = c.Position;
    if (n == 2) {
        c.Value = c.Y[0] + (c.Y[1] - c.Y[0]) * (p - c.X[0]) / (c.X[1] - c.X[0]);
    } else if (n == 3) {
        const float* X = c.X;
        const float* Y = c.Y;
        // A parabola through three points, where a point's factor is 1 at its own X and 0 at the
        // other two: X 0, 1, 2 with Y 0, 1, 4 give 0.75 + 1.5 = 2.25 at 1.5.
        c.Value = Y[0] * (p - X[1]) * (p - X[2]) / ((X[0] - X[1]) * (X[0] - X[2])) +
                  Y[1] * (p - X[0]) * (p - X[2]) / ((X[1] - X[0]) * (X[1] - X[2])) +
                  Y[2] * (p - X[0]) * (p - X[1]) / ((X[2] - X[0]) * (X[2] - X[1]));
    } else {
        c.Value = EvaluateSpline(c, p);
    }
}

float EvaluateSpline(const KmChartCurve& c, float position) {
    const int n = c.PointCount;
    if (n < 2 || n > KmChartMaxPoints) return 0;
    const float* X = c.X;
    const float* Y = c.Y;
    double h[KmChartMaxPoints], sub[KmChartMaxPoints], diag[KmChartMaxPoints], sup[KmChartMaxPoints],
        rhs[KmChartMaxPoints], m[KmChartMaxPoints];
    for (int i = 0; i + 1 < n; ++i) h[i] = static_cast<double>(X[i + 1]) - X[i];
    // The unknowns are the slopes at the points. The first and last rows set the second derivative
    // to zero at the ends; the rows between keep it continuous where two pieces meet.
    diag[0] = 2;
    sup[0] = 1;
    sub[0] = 0;
    rhs[0] = 3 * (Y[1] - Y[0]) / h[0];
    for (int i = 1; i + 1 < n; ++i) {
        const double lambda = h[i] / (h[i - 1] + h[i]);
        const double mu = h[i - 1] / (h[i - 1] + h[i]);
        sub[i] = lambda;
        diag[i] = 2;
        sup[i] = mu;
        rhs[i] = 3 * (lambda * (Y[i] - Y[i - 1]) / h[i - 1] + mu * (Y[i + 1] - Y[i]) / h[i]);
    }
    sub[n - 1] = 1;
    diag[n - 1] = 2;
    sup[n - 1] = 0;
    rhs[n - 1] = 3 * (Y[n - 1] - Y[n - 2]) / h[n - 2];
    // forward elimination and back substitution
    for (int i = 1; i < n; ++i) {
        const double f = sub[i] / diag[i - 1];
        diag[i] -= f * sup[i - 1];
        rhs[i] -= f * rhs[i - 1];
    }
    m[n - 1] = rhs[n - 1] / diag[n - 1];
    for (int i = n - 2; i >= 0; --i) m[i] = (rhs[i] - sup[i] * m[i + 1]) / diag[i];

    int k = 0;
    while (k < n - 2 && position > X[k + 1]) ++k;
    // t runs from 0 to 1 across the chosen piece, so slopes are multiplied by its width h. At 0
    // the sum is Y[k], at 1 it is Y[k + 1].
    const double t = (position - X[k]) / h[k];
    const double h00 = (1 + 2 * t) * (1 - t) * (1 - t), h10 = t * (1 - t) * (1 - t);
    const double h01 = t * t * (3 - 2 * t), h11 = t * t * (t - 1);
    return static_cast<float>(h00 * Y[k] + h10 * h[k] * m[k] + h01 * Y[k + 1] + h11 * h[k] * m[k + 1]);
}

float PointDistance3(const Point3& a, const Point3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool IsOnSegment3(const Point3& a, const Point3& b, const Point3& q) {
    // The way through q is as long as the direct one just when q lies between a and b: 4 + 6 for a
    // length of 10, but 4.12 + 6.08 if q sits 1 aside.
    return std::fabs(PointDistance3(a, q) + PointDistance3(q, b) - PointDistance3(a, b)) < 1e-5f;
}

float InterpolateOnSegments(int n, const Point3& q, const Point3* points, const float* values) {
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (!IsOnSegment3(points[i], points[j], q)) continue;
            const float di = PointDistance3(points[i], q), dj = PointDistance3(points[j], q);
            // A point on an end takes that end's value, which also avoids 0 / 0 where both ends
            // coincide. Otherwise distances 2 and 6 with values 10 and 18 give 12.
            if (di < 1e-8f) return values[i];
            if (dj < 1e-8f) return values[j];
            return values[i] + (values[j] - values[i]) * di / (di + dj);
        }
    }
    return -1;
}

namespace {

double Det3(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// The 4×4 determinant of the rows (c0, c1, c2, 1).
double Det4Rows(const double (&r)[4][3]) {
    double det = 0;
    for (int skip = 0; skip < 4; ++skip) {
        double m[3][3];
        for (int i = 0, row = 0; i < 4; ++i) {
            if (i == skip) continue;
            for (int j = 0; j < 3; ++j) m[row][j] = r[i][j];
            ++row;
        }
        // expansion along the column of ones
        const double minor = Det3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
        det += ((skip + 3) % 2 == 0 ? 1 : -1) * minor;
    }
    return det;
}

}  // namespace

// Zero when the four points share a plane; otherwise the sign tells on which side of the plane
// through the last three p0 lies. Lookup compares such signs.
float Determinant4(const Point3& p0, const Point3& p1, const Point3& p2, const Point3& p3) {
    const double r[4][3] = {{p0.x, p0.y, p0.z}, {p1.x, p1.y, p1.z}, {p2.x, p2.y, p2.z}, {p3.x, p3.y, p3.z}};
    return static_cast<float>(Det4Rows(r));
}

float InterpolateTetrahedron(const Point3& q, const Point3* p, const float* v) {
    const double D = Determinant4(p[0], p[1], p[2], p[3]);
    if (std::fabs(D) >= 1e-8) {
        // Solves value = a*x + b*y + c*z + e through the four corners by Cramer's rule: cols[c] is
        // the point matrix with coordinate c replaced by the values.
        double cols[3][4][3];
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 4; ++i) {
                const double row[3] = {p[i].x, p[i].y, p[i].z};
                for (int j = 0; j < 3; ++j) cols[c][i][j] = j == c ? v[i] : row[j];
            }
        const double a = Det4Rows(cols[0]) / D, b = Det4Rows(cols[1]) / D, c = Det4Rows(cols[2]) / D;
        const double e = v[0] - a * p[0].x - b * p[0].y - c * p[0].z;
        return static_cast<float>(a * q.x + b * q.y + c * q.z + e);
    }
    // A flat set is still usable if the last corner coincides with corner 1 or 2, which leaves
    // three points; otherwise 1e9 tells the caller that there is no result.
    if (PointDistance3(p[1], p[3]) >= 1e-5f && PointDistance3(p[2], p[3]) >= 1e-5f) return 1e9f;
    const float d0 = PointDistance3(q, p[0]), d1 = PointDistance3(q, p[1]), d2 = PointDistance3(q, p[2]);
    const float w12 = (v[1] * d2 + v[2] * d1) / (d1 + d2);
    const float w02 = (v[0] * d2 + v[2] * d0) / (d0 + d2);
    const float w01 = (v[1] * d0 + v[0] * d1) / (d0 + d1);
    // An edge's value counts by the distance to the corner opposite it, so at p[0], where d0 is 0,
    // the two edges meeting there both give v[0] and so does the result.
    return (w12 * d0 + w02 * d1 + w01 * d2) / (d0 + d1 + d2);
}

float Orientation2(const Point3& a, const Point3& b, const Point3& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

void SetPoint3(Point3& point, float x, float y, float z) { point = {x, y, z}; }
