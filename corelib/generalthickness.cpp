/*
 * Turns a calculated thickness into a nominal one that can be bought. NorminalThickness drives the
 * chain: it applies the minimum thickness, estimates the mill tolerance with GetC1, rounds up with
 * RoundThickness and repeats the last two until they agree, because the tolerance depends on the
 * rounded thickness and the rounding on the tolerance. Material categories and row bounds come
 * from a local GeneralMaterial, thickness series and tolerance plan from cached files. A thickness
 * above the limit is reported as -1 with Message set, while NaN input or an unusable series file
 * throws.
 */
#include "generalthickness.h"
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>
#include "filecache.h"
#include "gbktext.h"
#include "generalexception.h"
#include "generalmaterial.h"
#include "installpath.h"
#include "numtext.h"
#include "filehelpers.h"

namespace {

const char kAboveLimit[] = "圆整厚度超过材料的厚度上限！";
const char kSeriesFile[] = "../data/thickness.txt";

void RequireNumber(float t) {
    // NaN fails every comparison, so it would slip past both limit checks and run through the
    // series to its end mark, to be reported as too thick.
    if (std::isnan(t)) throw GeneralException("厚度不是有效数值，无法圆整名义厚度！");
}

// Tokens of the tolerance plan file are kept to this many characters.
constexpr std::size_t kPlanTokenLength = 51;

std::string Cut(std::string token) {
    if (token.size() > kPlanTokenLength) token.resize(kPlanTokenLength);
    return token;
}

float PlateC1(const std::string& standard, float t) {
    if (standard == "GB/T713.2" || standard == "GB/T713.3" || standard == "GB/T713.5" ||
        standard == "GB/T713.6")
        return 0.3f;
    if (standard == "GB/T713.7") {
        // The lower bands exclude their upper end: 2.4 gives 0.25, 2.5 gives 0.28 and 100 still
        // gives 0.3, but anything above 100 gives 0.
        if (t < 2.0f) return 0.0f;
        if (t < 2.5f) return 0.25f;
        if (t < 3.0f) return 0.28f;
        if (t <= 100.0f) return 0.3f;
        return 0.0f;
    }
    return 0.0f;  // GB/T713.4 and any other text
}

float PipeC1(const std::string& standard, float t, float Do) {
    if (standard == "GB/T8163") {
        // Up to an outer diameter of 102 the tolerance is 12.5 %; above it the wall-to-diameter
        // ratio decides. For Do 219, a wall of 10 has ratio 0.046 and gets 15 %, that is 1.5,
        // while a wall of 25 has ratio 0.114 and gets 10 %, that is 2.5. The floor of 0.4 matters
        // for thin walls: 12.5 % of 2 would be just 0.25.
        if (Do <= 102.0f) return std::fmax(0.125f * t, 0.4f);
        float ratio = t / Do;
        if (ratio <= 0.05f) return std::fmax(0.15f * t, 0.4f);
        if (ratio <= 0.10f) return std::fmax(0.125f * t, 0.4f);
        return 0.10f * t;
    }
    if (standard == "GB/T9948") return t <= 3.0f ? 0.3f : 0.10f * t;
    if (standard == "GB/T6479") return 0.10f * t;
    if (standard == "NB/T47019") return 0.10f * t;
    if (standard == "GB/T14976") return t <= 3.0f ? 0.12f * t : 0.10f * t;
    if (standard == "GB/T13296") return Do <= 38.0f ? 0.10f * t : 0.11f * t;
    if (standard == "GB/T21833") return t <= 3.0f ? 0.12f * t : 0.10f * t;
    return 0.0f;
}

// The thickness series as the numbers of its tokens, in file order.
struct SeriesFile {
    bool opened = false;
    std::vector<float> values;
};

SeriesFile ParseSeries(const filecache::FileBytes& file) {
    SeriesFile series;
    series.opened = file.Opened();
    std::istringstream in(file.Text());
    std::string token;
    while (in >> token) series.values.push_back(static_cast<float>(numtext::ParseLeading(token)));
    return series;
}

// The first entry at or above t in the thickness series, reading from the section marker on.
// The search runs on into the following sections; -1 in the file ends it with -1.
float SearchSeries(float t, float marker) {
    const auto series = filecache::Parsed<SeriesFile>(kSeriesFile, "thickness series", ParseSeries);
    if (!series->opened) throw GeneralException("厚度系列文件thickness.txt不能打开，找不到圆整厚度！");
    bool inSection = false;
    for (float v : series->values) {
        if (!inSection) {
            // Exact comparison works here because the tokens were converted to float just like the
            // marker literals.
            inSection = (v == marker);
            continue;
        }
        if (v == -1.0f) return -1.0f;
        // Markers of later sections are negative, so a positive t passes over them without a test
        // of their own.
        if (v >= t) return v;
    }
    // Reaching this point means the end mark was never met; the flag tells a missing section from
    // a missing end mark.
    if (!inSection) throw GeneralException("厚度系列文件thickness.txt缺少该类材料的厚度段，找不到圆整厚度！");
    throw GeneralException("厚度系列文件thickness.txt没有结束标记-1，找不到圆整厚度！");
}

// The rows of the tolerance plan: material, type and product standard, tokens cut as compared.
struct PlanRow {
    std::string name;
    int kind;
    std::string standard;
};
struct PlanFile {
    bool opened = false;
    std::vector<PlanRow> rows;
};

PlanFile ParsePlan(const filecache::FileBytes& file) {
    PlanFile plan;
    plan.opened = file.Opened();
    std::istringstream in(file.Text());
    std::string rowName, rowKind, rowStandard;
    while (in >> rowName >> rowKind >> rowStandard)
        plan.rows.push_back({Cut(rowName), numtext::ParseLeadingInt(rowKind.c_str()), Cut(rowStandard)});
    return plan;
}

}  // namespace

GeneralThickness::GeneralThickness()
    : CalculatedThickness(0), StressThickness(0), BucklingThickness(0), EffectiveThickness(0),
      DesignThickness(0), NominalThickness(0), Reserved(0), ReservedFlag(true), MinThickness(0),
      C2(0), C1(0), C1Given(false), Message{}, SuppressRoundError(false), RoundFailed(false) {}

GeneralThickness::~GeneralThickness() = default;

float GeneralThickness::GetMinThickness(int category, bool apply) {
    if (!apply) return 0.0f;
    return (category == 1 || category == 0) ? 3.0f : 2.0f;
}

float GeneralThickness::CalculateDesignThickness(float calculated, float c2) { return calculated + c2; }

float GeneralThickness::CalculateEffectiveThickness(float nominal, float c1, float c2) {
    return nominal - c1 - c2;
}

float GeneralThickness::GetC1(float t, float D, int kind, const char* material, bool given) {
    float Do = 2.0f * t + D;
    // A given C1 is returned before the kind is looked at, so it also holds for forgings and
    // bolts, which otherwise get 0.
    if (given) return C1;
    if (kind > 2) {
        C1 = 0.0f;
        return 0.0f;
    }
    std::string name = material ? material : "";
    // A missing plan counts as one without a matching row.
    const auto plan = filecache::Parsed<PlanFile>(filecache::Installation() + "/data/C1A.txt", "tolerance plan", ParsePlan);
    if (!plan->opened) return C1;
    for (const PlanRow& row : plan->rows) {
        // The loop does not stop at a match, so the last row with this name and kind decides.
        // Without a matching row C1 keeps the value it had before the call.
        if (row.name != name || row.kind != kind) continue;
        if (kind == 1) C1 = PlateC1(row.standard, t);
        else if (kind == 2) C1 = PipeC1(row.standard, t, Do);
        else C1 = 0.0f;
    }
    return C1;
}

float GeneralThickness::RoundThickness(float t, int kind, int category, float rowMinSize,
                                       float rowMaxSize) {
    RequireNumber(t);
    // Forgings and grades of category 0 or above 2 have no thickness series here; they go up to
    // the next whole millimetre, 12.3 to 13, with no upper limit applied.
    if (kind == 3 || category > 2 || category == 0) return std::ceil(t);
    float lower = 0, upper = 0, marker = 0;
    // Each pair of kind and category has its own limits and its own section in the series file,
    // found by the negative marker.
    if (kind == 1 && category == 1) { lower = 3; upper = 450; marker = -0.1f; }
    else if (kind == 1 && category == 2) { lower = 2; upper = 120; marker = -0.2f; }
    else if (kind == 2 && category == 1) { lower = 0.25f; upper = 120; marker = -0.3f; }
    else if (kind == 2 && category == 2) { lower = 0.5f; upper = 40; marker = -0.4f; }
    // The tighter of the series and row limits applies. A category 1 plate with a row from 6 to
    // 100 narrows 3 to 450 down to 6 to 100: a t of 4.2 returns 6 without a search, and a t of 120
    // returns -1.
    lower = std::fmax(lower, rowMinSize);
    upper = std::fmin(upper, rowMaxSize);
    if (t < lower) return lower;
    if (t > upper) {
        gbk::SetField(Message, kAboveLimit);
        return -1.0f;
    }
    float n = SearchSeries(t, marker);
    // Running past the last available thickness is the same failure as exceeding the limit.
    if (n < 0) gbk::SetField(Message, kAboveLimit);
    return n;
}

namespace {

// The lookups take the name as a writable text.
std::string NameOf(const char* material) { return material ? material : ""; }

}  // namespace

float GeneralThickness::RoundThickness(float t, int kind, const char* material, int standard) {
    RequireNumber(t);
    std::string name = NameOf(material);
    GeneralMaterial g;
    int category = g.QueryCategory(kind, &name[0], standard);
    // Repeats the test of the other overload so that such grades are settled before their row
    // bounds are queried.
    if (kind == 3 || category > 2 || category == 0) return std::ceil(t);
    float rowMin = g.QueryMinsize(kind, &name[0], t, standard);
    float rowMax = g.QueryMaxsize(kind, &name[0], t, standard);
    if (!(rowMax > 0)) {
        // No row holds t. Below the grade's first row (a user grade whose rows start above the
        // series' lower limit) t rounds up to that row's lower bound, as for the tables' grades.
        const float firstMin = g.QueryMinsize(kind, &name[0], 0, standard);
        // With a first row starting at 6 and t at 4, the bounds of that row are used and the
        // result is 6. For a plate of 500 above the last row, rowMax stays 0, which pulls the
        // upper limit to 0 and yields -1.
        if (firstMin > 0 && t < firstMin) {
            rowMin = firstMin;
            rowMax = g.QueryMaxsize(kind, &name[0], 0, standard);
        }
    }
    return RoundThickness(t, kind, category, rowMin, rowMax);
}

float GeneralThickness::NorminalThickness(float calculated, float D, int kind, const char* material,
                                          bool c1Given, float c2, bool applyMin, int standard) {
    RequireNumber(calculated);
    std::string name = NameOf(material);
    GeneralMaterial g;
    int category = g.QueryCategory(kind, &name[0], standard);
    MinThickness = GetMinThickness(category, applyMin);
    // The minimum applies before C1 and C2 are added, so the rounded plate still has it after both
    // are taken off.
    float t = calculated > MinThickness ? calculated : MinThickness;
    // The first tolerance is an estimate from the unrounded thickness; the loop corrects it from
    // the rounded one.
    float c1 = GetC1(t + c2, D, kind, name.c_str(), c1Given);
    float previous = 0, beforePrevious = 0;
    for (int pass = 0; pass < kMaxRoundingPasses; ++pass) {
        float n = RoundThickness(t + c1 + c2, kind, name.c_str(), standard);
        // On failure Message is already set by RoundThickness, and C1 holds the tolerance of the
        // last thickness tried.
        if (n < 0) return -1.0f;
        beforePrevious = previous;
        previous = c1;
        c1 = GetC1(n, D, kind, name.c_str(), c1Given);
        // Stops when the tolerance of n equals the one used to find n, or when it returns to the
        // value before that, which would alternate forever. Example for a GB/T14976 pipe with
        // calculated 2.9, c2 0 and no minimum: C1 starts at 12 %, 0.348, and 3.248 rounds to 3.5
        // if the series offers that next. At 3.5 the rate is 10 %, so C1 is 0.35; the second pass
        // rounds 3.25 to 3.5 again, C1 repeats and 3.5 is returned.
        if (c1 == previous || c1 == beforePrevious) return n;
    }
    // Tolerance and rounding chase each other through more than two values.
    throw GeneralException("负偏差与圆整厚度反复变化，找不到名义厚度！");
}

float GeneralThickness::GetRingThickness(const char* sectionType, const char* sizeText) {
    static const char* const kTwoNumbers[] = {"扁钢", "等边角钢", "反置等边角钢", "T形钢"};
    static const char* const kThreeNumbers[] = {"不等边角钢", "反置不等边角钢", "槽钢", "工字钢"};
    if (!sectionType || !sizeText) return 0.0f;
    // Counts the 'x' separators to skip before the thickness: one for "-100x10", two for
    // "L125x80x10", both ending at 10.
    int steps = 0;
    for (const char* name : kTwoNumbers)
        if (std::strcmp(sectionType, name) == 0) steps = 1;
    for (const char* name : kThreeNumbers)
        if (std::strcmp(sectionType, name) == 0) steps = 2;
    if (steps == 0) return 0.0f;
    const char* p = sizeText;
    for (int i = 0; i < steps; ++i) {
        const char* x = std::strchr(p, 'x');
        // With fewer separators than expected, the number after the last one found is used, or the
        // start of the text when there is none.
        if (!x) break;
        p = x + 1;
    }
    return static_cast<float>(numtext::ParseLeading(p));
}
