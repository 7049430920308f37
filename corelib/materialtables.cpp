/*
 * Packs a property kind, a grade number and a stress row into one 32-bit table key and unpacks it
 * again, and supplies what is needed to read a value off a curve. GridTemperatures picks the
 * temperature axis for a grid code, and InterpolateMaterialCurve reads a curve at one temperature.
 * The name helpers work on GBK text. Nothing here keeps state between calls; the grids are
 * constant.
 */
#include "materialtables.h"
#include <cstring>
#include "gbktext.h"

namespace materialtables {
namespace {

const float kGridA[] = {20, 100, 150, 200, 250, 300, 350, 400, 425, 450, 475, 500, 525, 550, 575, 600};
const float kGridB[] = {20, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};
const float kGridC[] = {20, 40, 65, 75, 100, 125, 150, 175, 200};
const float kGridD[] = {20, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900};
const float kGridE[] = {20, 40, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 315};
const float kGridF[] = {20, 40, 100, 150, 200, 250, 300, 315};  // GB/T 150.2: without 315
const float kGridG[] = {400, 425, 450, 475, 500, 525, 550, 575, 600};
const float kGridH[] = {20,  100, 150, 200, 250, 300, 350, 400, 450, 500, 525,
                        550, 575, 600, 625, 650, 675, 700, 725, 750, 775, 800};
const float kGridI[] = {20, 40, 65, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375};

struct Grid {
    const float* t;
    int n;
};
// The length is deduced from the array, so a grid's count follows when temperatures are added or
// removed.
template <std::size_t N>
constexpr Grid G(const float (&a)[N]) { return {a, static_cast<int>(N)}; }

}  // namespace

bool IsTwoRowGrade(int n) {
    return n >= 162 && n <= 276 && n != 221 && n != 222 && n != 223 && !(n >= 242 && n <= 253);
}

bool IsQueryKind(int kind) {
    return (kind >= 1 && kind <= 4) || (kind >= 11 && kind <= 14) || (kind >= 21 && kind <= 24);
}

// The second byte of a GBK character can lie in the range a to z, so both bytes are skipped;
// changing it would turn the character into another one.
std::string UpperName(const std::string& name) {
    std::string u = name;
    for (size_t i = 0; i < u.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(u[i]);
        if (gbk::IsLeadByte(c) && i + 1 < u.size()) {
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            u[i] = static_cast<char>(c - 'a' + 'A');
        }
    }
    return u;
}

// For a grade with one row the row argument is ignored: kind 1, number 150 gives 115000000 for row
// 0 and row 1, while number 200 with row 1 gives 120000100. On false, key is left untouched.
bool MakeKey(int kind, int row, int number, int32_t* key) {
    if (!IsQueryKind(kind) || number < 0 || number > kMaxMaterialNumber) return false;
    int64_t k;
    if (kind < 10) {
        int flag = IsTwoRowGrade(number) ? row : 0;
        if (flag != 0 && flag != 1) return false;
        k = int64_t(kind) * 100000000 + int64_t(number) * 100000 + int64_t(flag) * 100;
    } else if (kind < 20) {
        k = int64_t(kind) * 100000000 + int64_t(number) * 100000;
    } else {
        // Kinds 21 to 24 are stored as 16 to 19, because 24 x 1e8 would not fit in int32_t.
        // SplitKey adds the 5 back.
        k = int64_t(kind - 5) * 100000000 + int64_t(number) * 100000;
    }
    *key = static_cast<int32_t>(k);  // at most 19 x 1e8 + 999 x 1e5 + 100 < 2^31
    return true;
}

bool SplitKey(int32_t key, int* kind, int* number, int* row) {
    if (key <= 0) return false;
    int stored = key / 100000000;
    int rest = key % 100000000;
    int k = stored >= 16 && stored <= 19 ? stored + 5 : stored;
    int n = rest / 100000;
    int low = rest % 100000;
    if (!IsQueryKind(k) || low % 100 != 0) return false;
    int r = low / 100;
    // Row 1 is accepted just where MakeKey can produce it: an allowable-stress kind and a two-row
    // grade.
    if (r != 0 && (k > 10 || r != 1 || !IsTwoRowGrade(n))) return false;
    *kind = k;
    *number = n;
    *row = r;
    return true;
}

// xs must ascend. Below xs[0] the first segment is extended; above the last point the result is 0.
// With 120 at 100 degrees and 110 at 150, x = 125 gives 115.
float InterpolateMaterialCurve(int n, const float* xs, const float* ys, float x) {
    if (n < 1) return 0.0f;
    if (n == 1) return ys[0];
    for (int i = 0; i + 1 < n; ++i) {
        if (x <= xs[i + 1]) {
            float dx = xs[i + 1] - xs[i];
            if (dx == 0.0f) return ys[i + 1];
            return ys[i] + (ys[i + 1] - ys[i]) * ((x - xs[i]) / dx);
        }
    }
    return 0.0f;
}

// Text behind the suffix is dropped too.
std::string StripTubeStandardSuffix(const std::string& name) {
    static const char* const suffixes[] = {"(GB14976)", "(GB13296)", "(GB21833)", "(GB12771)", "(GB24593)", "(GB21832)"};
    for (const char* s : suffixes) {
        size_t at = name.find(s);
        if (at == std::string::npos) continue;
        std::string cut = name.substr(0, at);
        if (std::strcmp(s, "(GB12771)") == 0 || std::strcmp(s, "(GB24593)") == 0 || std::strcmp(s, "(GB21832)") == 0)
            cut += "(有缝)";
        return cut;
    }
    return name;
}

const float* GridTemperatures(int gridCode, int kind, bool standard150, int* count) {
    static const Grid stress[] = {G(kGridA), G(kGridA), G(kGridB), G(kGridC), G(kGridD),
                                  G(kGridE), G(kGridA), G(kGridA), G(kGridH), G(kGridI)};
    static const Grid yield[] = {G(kGridB), G(kGridB), G(kGridB), G(kGridC), G(kGridB),
                                 G(kGridE), G(kGridB), G(kGridB), G(kGridB), G(kGridI)};
    static const Grid creep[] = {G(kGridB), G(kGridB), G(kGridB), G(kGridB), G(kGridB),
                                 G(kGridB), G(kGridF), G(kGridG), G(kGridB), G(kGridI)};
    const Grid* column = kind < 10 ? stress : kind < 20 ? yield : creep;
    // codes 2..9 have their own grid; any other code takes the column's default (index 0)
    Grid g = (gridCode >= 2 && gridCode <= 9) ? column[gridCode] : column[0];
    // g is a copy, so the shared table keeps its 8 entries; the shortened grid ends at 300.
    if (g.t == kGridF && standard150) g.n = 7;
    *count = g.n;
    return g.t;
}

}  // namespace materialtables
