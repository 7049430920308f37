// Stiffening-ring sections: names, size texts, proportions, and the geometry of the ring check.
#include "generalcylinderstiffeningringdata.h"
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include "generalexception.h"
#include "generalfunc.h"
#include "generalthickness.h"
#include "numtext.h"

namespace {

using F = GeneralFunc;

// The numbers of a size text: the leading mark is skipped, then decimal numbers separated by
// "x", each read up to the next "x" (a missing number reads as 0).
void ReadNumbers(const char* spec, float (&v)[3]) {
    // Clearing first means a null or short text leaves zeros: "L125x80x10" gives 125, 80, 10,
    // while "100x10" gives 100, 10, 0.
    v[0] = v[1] = v[2] = 0;
    if (!spec) return;
    const char* p = spec;
    // Skips one character at most, so a longer prefix would stay in front of the first number.
    if (*p && !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.')) ++p;
    for (int i = 0; i < 3 && p; ++i) {
        const char* x = std::strchr(p, 'x');
        const std::string part = x ? std::string(p, x) : std::string(p);
        v[i] = static_cast<float>(numtext::ParseLeading(part));
        p = x ? x + 1 : nullptr;
    }
}

// The values must follow the order of SectionTypeNames, because GetRingTypeNumber returns an index
// into that array and the switches compare it with these names.
enum Type { Flat = 0, TSection = 1, Equal = 2, EqualReversed = 3, Unequal = 4, UnequalReversed = 5, Channel = 6, IBeam = 7 };

}  // namespace

// SectionRequire reports a violation by throwing and does not touch the two section check flags,
// which start at 1; InertiaPassed starts at 0.
GeneralCylinderStiffeningRingData::GeneralCylinderStiffeningRingData()
    : Spacing(0),
      SegmentLengths{},
      LB(0),
      MaterialKind(0),
      MaterialName{},
      YieldStrength(0),
      SectionType{},
      SectionSpec{},
      SectionArea(0),
      SectionInertia(0),
      TopDistance(0),
      CentroidDistance(0),
      RingThickness(0),
      SectionSizes{},
      SectionTypeNames{"扁钢", "T形钢", "等边角钢", "反置等边角钢", "不等边角钢", "反置不等边角钢", "槽钢", "工字钢"},
      SectionTypeNamesEnglish{"Flat Steel", "T section steel", "Equal Side Angle Steel",
                              "Reversed Equal Side Angle Steel", "Varied Side Angle Steel",
                              "Reversed Varied Side Angle Steel", "Channel Steel", "I-Steel"},
      RoundedNominalThickness(0),
      RoundedC1(0),
      RoundedEffectiveThickness(0),
      Mx(0),
      SegmentMx{},
      A(0),
      SegmentA{},
      ElasticModulus(0),
      SigmaHe(0),
      SegmentSigmaHe{},
      N(0),
      Rc(0),
      Le(0),
      Z(0),
      RequiredInertia(0),
      ActualInertia(0),
      InertiaPassed(0),
      SectionCheck1Passed(1),
      SectionCheck2Passed(1) {
    SegmentCount = 0;  // set by the reader of the record
}

GeneralCylinderStiffeningRingData::~GeneralCylinderStiffeningRingData() = default;

// Compares the whole text with the Chinese names only. Null or an unknown name gives 8, which
// falls to the default case of the switches below, so such a section gets neither sizes nor a
// proportion check.
int GeneralCylinderStiffeningRingData::GetRingTypeNumber(const char* type) {
    if (!type) return 8;
    for (int i = 0; i < 8; ++i)
        if (SectionTypeNames[i] == type) return i;
    return 8;
}

// The position of the thickness in the size text depends on the shape: second number for flat,
// equal-angle and T sections, third for unequal angles. Slots that a case does not assign keep
// their earlier contents.
void GeneralCylinderStiffeningRingData::GetSectionSize(const char* type, const char* spec) {
    float v[3];
    ReadNumbers(spec, v);
    switch (GetRingTypeNumber(type)) {
    case Flat:
    case Equal:
    case EqualReversed:
        SectionSizes[0] = v[1];
        SectionSizes[1] = v[0];
        break;
    case Unequal:
    case UnequalReversed:
        SectionSizes[0] = v[2];
        SectionSizes[1] = v[1];
        SectionSizes[3] = v[0];
        break;
    case TSection:
        // "T100x10" gives 10, 50, 10, 110: half the width counts as the outstand h1, and h2 is the
        // width plus one thickness.
        SectionSizes[0] = v[1];
        SectionSizes[1] = v[0] / 2;
        SectionSizes[2] = v[1];
        SectionSizes[3] = v[0] + v[1];
        break;
    default:
        break;
    }
}

// Only returns the value; RingThickness is left for the caller to set.
float GeneralCylinderStiffeningRingData::GetThickness(const char* type, const char* spec) {
    GeneralThickness t;
    return t.GetRingThickness(type, spec);
}

void GeneralCylinderStiffeningRingData::SectionRequire(int /*position*/, const char* type, const char* spec, float E,
                                                       float ReL) {
    // With E = 200000 and ReL = 320, k = 25, so the limits are 9.375 for r1 and 25 for r2. A flat
    // 90x10 has r1 = 9 and passes; 100x10 has 10 and throws.
    const double k = std::sqrt(static_cast<double>(E) / ReL);
    float v[3];
    ReadNumbers(spec, v);
    const double a = v[0], b = v[1], c = v[2];
    bool test1 = false, test2 = false;
    double r1 = 0, r2 = 0;
    switch (GetRingTypeNumber(type)) {
    case Flat: test1 = true; r1 = a / b; break;
    case Equal:
    case EqualReversed: test1 = test2 = true; r1 = a / b; r2 = a / b; break;
    case Unequal:
    case UnequalReversed: test1 = test2 = true; r1 = b / c; r2 = a / c; break;
    case TSection: test1 = test2 = true; r1 = (a / 2) / b; r2 = (a + b) / b; break;
    default: break;
    }
    // a limit that cannot be formed (yield strength 0 or missing) passes nothing
    const bool limitKnown = std::isfinite(k);
    // The negated comparison also rejects a NaN ratio, such as 0 / 0 from an empty size text.
    // Formula (6-9) is tested first, so its message wins when both fail.
    if (test1 && !(limitKnown && r1 <= 0.375 * k)) throw GeneralException("加强圈结构的截面尺寸不满足式(6-9)的要求!");
    if (test2 && !(limitKnown && r2 <= k)) throw GeneralException("加强圈结构的截面尺寸不满足式(6-10)的要求!");
}

// Do = 1000, L = 500, de = 10 gives a root of 3.65, so 3 lobes. Rounding down errs towards a
// larger required inertia, and the lower bound 2 keeps the divisor N^2 - 1 in GetISC at 3 or more.
int GeneralCylinderStiffeningRingData::NValue(float Do, float L, float de) {
    const float root = static_cast<float>(
        std::sqrt(2.0 * std::pow(static_cast<double>(Do), 1.5) / (3.0 * L * std::sqrt(static_cast<double>(de)))));
    if (std::isnan(root) || F::Lt(root, 2.0f)) return 2;  // a root that cannot be formed: the largest demand
    if (F::Gt(root, 10.0f)) return 10;
    return static_cast<int>(std::floor(root));
}

float GeneralCylinderStiffeningRingData::GetLe(float Do, float de) {
    return static_cast<float>(1.1 * std::sqrt(static_cast<double>(Do) * de));
}

// Scales the plain length by the ratio of the areas with the small and the large ring: with de =
// 10, LsSmall = 500 and areas 1000 and 3000, 6000 / 8000 reduces 110 to 82.5. Equal areas give the
// plain length.
float GeneralCylinderStiffeningRingData::GetLe(float Do, float de, float AsSmall, float AsLarge, float LsSmall) {
    return static_cast<float>(1.1 * std::sqrt(static_cast<double>(Do) * de) * (double(de) * LsSmall + AsSmall) /
                              (double(de) * LsSmall + AsLarge));
}

// Centroid of ring plus shell strip, measured from mid-thickness of the shell, hence de / 2 added
// to e. As = 1000, e = 55, Le = 110, de = 10 gives 60 x 1000 / 2100 = 28.57.
float GeneralCylinderStiffeningRingData::GetZ(float As, float e, float Le_, float de) {
    return static_cast<float>((de / 2.0 + e) * As / (As + double(Le_) * de));
}

// An inside ring pulls the common centroid towards the axis, an outside ring away from it; any
// position other than 1 counts as outside.
float GeneralCylinderStiffeningRingData::GetRc(float Z_, float Do, float de, int position) {
    return position == 1 ? Do / 2 - de / 2 - Z_ : Do / 2 - de / 2 + Z_;
}

// N must be at least 2, as NValue guarantees, since 1 would divide by zero. Going from 2 to 3
// lobes changes the divisor from 3 to 8.
float GeneralCylinderStiffeningRingData::GetISC(float she, float Ls, float Rc_, float de, float E, int N_) {
    return static_cast<float>(1.5 * she * Ls * double(Rc_) * Rc_ * de / E / (double(N_) * N_ - 1));
}

// Equals GetISC at N = 2 with LF as the spacing, since 1.5 / 3 = 0.5.
float GeneralCylinderStiffeningRingData::GetILC(float she, float LF, float Rc_, float de, float E) {
    return static_cast<float>(0.5 * she * LF * double(Rc_) * Rc_ * de / E);
}

// Parallel-axis sum for ring and shell strip, d being the distance between their centroids. With d
// = 60, As = 1000 and a strip of 110 x 10, the middle term is 3600 x 1000 x 1100 / 2100 = 1885714.
float GeneralCylinderStiffeningRingData::GetIA(float Is, float As, float d, float Le_, float de) {
    return static_cast<float>(Is + double(d) * d * As * Le_ * de / (As + double(Le_) * de) +
                              double(Le_) * de * de * de / 12);
}
