/*
 * Reads stress factors off polynomial curves chosen by the acting load. LookupKFactors picks the
 * file, has it parsed into a shared KCurveTable, and for one group after another brackets t/T and
 * D/T with four curves, evaluates them at rho, blends their values and files the result into K.
 * File choice and slot choice both go through LoadCase, so both must be given the same loads. A
 * failure ends the lookup at once, and factors stored for earlier groups stay in K.
 */
#include "kcurves.h"
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include "chartnumbers.h"
#include "filecache.h"

namespace {

// The load case: the first load given in the order p, Pz, Mx, My, Px, Py, Mz.
enum class Load { None, P, Pz, Mx, My, Px, Py, Mz };

Load LoadCase(float p, float Mx, float My, float Mz, float Px, float Py, float Pz) {
    // A negative p is passed over, while the other loads count with either sign: p = -1 with My =
    // 3 gives My.
    if (p > 0) return Load::P;
    if (Pz != 0) return Load::Pz;
    if (Mx != 0) return Load::Mx;
    if (My != 0) return Load::My;
    if (Px != 0) return Load::Px;
    if (Py != 0) return Load::Py;
    if (Mz != 0) return Load::Mz;
    return Load::None;
}

// Reads the file into the table; false for any fault (the table then holds what was read).
bool ReadTable(const filecache::FileBytes& file, int groups, KCurveTable& t) {
    t = KCurveTable();
    if (!file.Opened()) return false;
    std::istringstream in(file.Text());
    ChartNumbers r(in);
    long total = 0;
    for (int g = 0; g < groups; ++g) {
        KCurveGroup& grp = t.Groups[g];
        if (!r.Int(grp.ValueCount) || grp.ValueCount < 0 || grp.ValueCount > KCurveMaxValues) return false;
        for (int j = 0; j < grp.ValueCount; ++j) {
            if (!r.Real(grp.Values[j]) || !r.Int(grp.CurveCounts[j]) || grp.CurveCounts[j] < 0) return false;
            total += grp.CurveCounts[j];
            // Tested as the sum grows, before a curve is read, because the loop below uses the
            // total as its bound for Curves.
            if (total > KCurveMaxCurves) return false;
        }
    }
    t.TotalCurves = static_cast<int32_t>(total);
    for (int k = 0; k < t.TotalCurves; ++k) {
        KCurve& c = t.Curves[k];
        if (!r.Real(c.DiameterRatio) || !r.Int(c.CoefficientCount)) return false;
        if (c.CoefficientCount < 0 || c.CoefficientCount > KCurveMaxCoefficients) return false;
        for (int i = 0; i < c.CoefficientCount; ++i)
            if (!r.Real(c.Coefficients[i])) return false;
        if (!r.Real(c.RhoMin) || !r.Real(c.RhoMax)) return false;
    }
    int32_t marker = 0;
    if (!r.Int(marker) || marker != -99) return false;
    // each curve learns the group and t/T value of its pair
    int k = 0;
    for (int g = 0; g < groups; ++g)
        for (int j = 0; j < t.Groups[g].ValueCount; ++j)
            for (int n = 0; n < t.Groups[g].CurveCounts[j]; ++n, ++k) {
                t.Curves[k].Group = g;
                t.Curves[k].ThicknessRatio = t.Groups[g].Values[j];
            }
    return true;
}

// The first pair of curves of the group and t/T value around D/T; -1 when none.
int CurvePair(const KCurveTable& t, int group, float tT, float DT) {
    // The curves of one t/T value must be listed by rising D/T for neighbours to bracket it. A D/T
    // equal to a drawn middle value takes the pair that ends there.
    for (int k = 0; k + 1 < t.TotalCurves; ++k) {
        const KCurve& c = t.Curves[k];
        if (c.Group == group && std::fabs(c.ThicknessRatio - tT) < 1e-5f && c.DiameterRatio <= DT &&
            t.Curves[k + 1].DiameterRatio >= DT)
            return k;
    }
    return -1;
}

float Across(float x1, float y1, float x2, float y2, float x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); }

// The factor of one group, or a failure status.
int32_t GroupFactor(KCurveTable& t, int i, float rho, float DT, float tT, float* factor) {
    const KCurveGroup& g = t.Groups[i];
    int j = -1;
    // Takes the first interval that holds t/T, ends included: for 0.5, 1 and 2 a t/T of 1 uses 0.5
    // to 1. A group with fewer than two values has no interval and ends as KOutsideRange.
    for (int n = 0; n + 1 < g.ValueCount; ++n)
        if (g.Values[n] <= tT && tT <= g.Values[n + 1]) {
            j = n;
            break;
        }
    if (j < 0) return KOutsideRange;
    const float lo = g.Values[j], hi = g.Values[j + 1];
    const int ab = CurvePair(t, i, lo, DT);
    if (ab < 0) return KNoCurvePair;
    const int cd = CurvePair(t, i, hi, DT);
    if (cd < 0) return KNoCurvePair;
    KCurve* q[4] = {&t.Curves[ab], &t.Curves[ab + 1], &t.Curves[cd], &t.Curves[cd + 1]};
    // The results are written into the cached table itself, so they hold just until the next
    // evaluation of the same curve.
    for (KCurve* c : q) EvaluateKCurve(*c, rho);
    auto inside = [](const KCurve* c) { return c->RangeStatus == 0; };

    bool found = false;
    float K = 0;
    for (KCurve* c : q) {
        if (std::fabs(c->ThicknessRatio - tT) + std::fabs(c->DiameterRatio - DT) < 1e-5f) {
            if (!inside(c)) return KOutsideRange;
            K = c->Value;
            found = true;
            break;
        }
    }
    // the first and the last curve that match a drawn value
    auto ends = [&](auto match, KCurve*& first, KCurve*& last) {
        first = last = nullptr;
        for (KCurve* c : q)
            if (match(c)) {
                if (!first) first = c;
                last = c;
            }
        return first && last && first != last;
    };
    KCurve *f, *l;
    // With D/T on drawn curves at both t/T values, interpolation along t/T is enough: values 2 at
    // 0.5 and 4 at 1 give 3 at 0.75.
    if (ends([&](KCurve* c) { return std::fabs(c->DiameterRatio - DT) < 1e-5f; }, f, l)) {
        if (!inside(f) || !inside(l)) return KOutsideRange;
        K = Across(f->ThicknessRatio, f->Value, l->ThicknessRatio, l->Value, tT);
        found = true;
    }
    if (ends([&](KCurve* c) { return std::fabs(c->ThicknessRatio - tT) < 1e-5f; }, f, l)) {
        if (!inside(f) || !inside(l)) return KOutsideRange;
        K = Across(f->DiameterRatio, f->Value, l->DiameterRatio, l->Value, DT);
        found = true;
    }
    if (!found) {
        for (KCurve* c : q)
            if (!inside(c)) return KOutsideRange;
        // First across D/T at both t/T values, then across t/T: 10 and 20 below, 30 and 40 above,
        // with both ratios halfway, give 15 and 35, then 25. Equal lo and hi cannot reach the
        // division, since t/T would have matched a drawn value above.
        const float yLo = Across(q[0]->DiameterRatio, q[0]->Value, q[1]->DiameterRatio, q[1]->Value, DT);
        const float yHi = Across(q[2]->DiameterRatio, q[2]->Value, q[3]->DiameterRatio, q[3]->Value, DT);
        K = yLo + (yHi - yLo) * (tT - lo) / (hi - lo);
    }
    *factor = K;
    return 0;
}

}  // namespace

const char* KCurveFileFor(int32_t groupCount, int32_t angle, float rho, float p, float Mx, float My, float Mz,
                          float Px, float Py, float Pz, int32_t* fileGroups) {
    *fileGroups = 4;
    // For Mx, My and Px a group count other than 2 or 4 fits no file and gives nullptr; p, Pz, Py
    // and Mz ignore the count.
    switch (LoadCase(p, Mx, My, Mz, Px, Py, Pz)) {
    case Load::P: return angle == 0 ? "../DATA/CSCBPV-P-K-0.txt" : "../DATA/CSCBPV-P-K-90.txt";
    case Load::Pz: return angle == 0 ? "../DATA/CSCBPV-P3-K-0.txt" : "../DATA/CSCBPV-P3-K-90.txt";
    case Load::Mx:
        if (groupCount == 2) return *fileGroups = 2, "../DATA/CSCBPV-M1-K-0.txt";
        return groupCount == 4 ? "../DATA/CSCBPV-M1-K-90.txt" : nullptr;
    case Load::My:
        if (groupCount == 2) return *fileGroups = 2, "../DATA/CSCBPV-M2-K-90.txt";
        return groupCount == 4 ? "../DATA/CSCBPV-M2-K-0.txt" : nullptr;
    case Load::Px:
        // A rho of exactly 0.3 belongs to the second file.
        if (groupCount == 4) return rho < 0.3f ? "../DATA/CSCBPV-P1-K-0-1.txt" : "../DATA/CSCBPV-P1-K-0-2.txt";
        *fileGroups = 2;
        if (groupCount == 2) return rho < 0.3f ? "../DATA/CSCBPV-P1-K-90-1.txt" : "../DATA/CSCBPV-P1-K-90-2.txt";
        return nullptr;
    case Load::Py: return "../DATA/CSCBPV-P2-K-90.txt";
    case Load::Mz: return *fileGroups = 2, "../DATA/CSCBPV-M3-K-90.txt";
    default: return nullptr;
    }
}

int32_t LookupKFactors(int32_t groupCount, int32_t angle, float rho, float DT, float tT, float p, float Mx,
                       float My, float Mz, float Px, float Py, float Pz, float* K) {
    int32_t fileGroups = 0;
    const char* path = KCurveFileFor(groupCount, angle, rho, p, Mx, My, Mz, Px, Py, Pz, &fileGroups);
    if (!path || groupCount < 1 || groupCount > KCurveMaxGroups) return KFileFault;
    // read once within a module-entry call; a file that cannot be read or is faulty is tried again
    const std::string what = "k curves of " + std::to_string(fileGroups) + " groups";
    const auto table = std::static_pointer_cast<KCurveTable>(
        filecache::ParsedCore(path, what.c_str(), [fileGroups](const filecache::FileBytes& f, bool& keep) {
            auto t = std::make_shared<KCurveTable>();
            keep = ReadTable(f, fileGroups, *t) && f.State == filecache::FileState::Read;
            return keep ? std::static_pointer_cast<void>(t) : std::shared_ptr<void>();
        }));
    if (!table) return KFileFault;
    KCurveTable& t = *table;
    // A groupCount above the file's own meets empty groups: four groups asked for with Mz find two
    // at best, then end as KOutsideRange.
    for (int i = 0; i < groupCount; ++i) {
        float factor = 0;
        const int32_t status = GroupFactor(t, i, rho, DT, tT, &factor);
        if (status) return status;
        StoreKFactor(groupCount, angle, i, factor, p, Mx, My, Mz, Px, Py, Pz, K);
    }
    return KFound;
}

// Sums the coefficients by rising powers of x: 1, 2 and 3 at x = 2 give 1 + 4 + 12 = 17. Both
// range ends count as inside; outside, Value is set to 0 and callers go by RangeStatus.
void EvaluateKCurve(KCurve& c, float x) {
    c.RangeMin = c.RhoMin;
    c.RangeMax = c.RhoMax;
    // a position that is not a number lies outside as well
    c.RangeStatus = !(x >= c.RhoMin) ? -1 : !(x <= c.RhoMax) ? 1 : 0;
    if (c.RangeStatus != 0) {
        c.Value = 0;
        return;
    }
    float sum = 0, power = 1;
    for (int k = 0; k < c.CoefficientCount && k < KCurveMaxCoefficients; ++k) {
        sum += c.Coefficients[k] * power;
        power *= x;
    }
    c.Value = sum;
}

// Lets two lookups of one load share the eight slots of K. For p and Pz, angle 0 fills 0 to 3 and
// another angle 4 to 7; Mx puts two groups in 0 and 1 and four in 2 to 5; My and Px put four in 0
// to 3 and two in 4 and 5.
int32_t StoreKFactor(int32_t groupCount, int32_t angle, int32_t group, float factor, float p, float Mx, float My,
                     float Mz, float Px, float Py, float Pz, float* K) {
    int slot = group;
    switch (LoadCase(p, Mx, My, Mz, Px, Py, Pz)) {
    case Load::P:
    case Load::Pz: slot = angle == 0 ? group : 4 + group; break;
    case Load::Mx: slot = groupCount == 2 ? group : 2 + group; break;
    case Load::My:
    case Load::Px: slot = groupCount == 4 ? group : 4 + group; break;
    default: slot = group; break;
    }
    if (slot >= 0 && slot < 8) K[slot] = factor;
    return 1;
}
