/*
 * Converts material tables between UTF-8 source text and file bytes, in both directions. Building
 * splits the source into lines of tokens, checks the tokens, fills fixed-size records and appends
 * their raw memory; dumping copies records back out of the bytes and prints their fields as tokens
 * in the same order. The helpers report a fault by throwing Failure, which Build and Dump catch
 * and turn into false with a message. As records are written as memory, their struct layout is the
 * file format, and the builder and dumper of a table must change together. The creep table is the
 * exception: it stays text throughout.
 */
#include "materialtext.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>
#include "gbktext.h"
#include "materialtables.h"
#include "numtext.h"

namespace materialtext {
namespace {

using Tokens = std::vector<std::string>;

// Keeps the source line number with the tokens, because blank and comment lines are dropped and a
// position in the vector no longer tells where a fault lies.
struct Line {
    int number;  // 1-based line of the source
    Tokens tokens;
};

std::vector<Line> SplitLines(const std::string& source) {
    std::vector<Line> lines;
    std::istringstream in(source);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counted before any line is skipped, so messages give the number an editor shows.
        ++number;
        std::istringstream words(text);
        Tokens t;
        std::string w;
        while (words >> w) t.push_back(w);
        // Only a # that opens the first token makes a comment. In "A 5 #x" it is an ordinary third
        // token, which the token count check of the name table then rejects.
        if (t.empty() || t[0][0] == '#') continue;
        lines.push_back({number, t});
    }
    return lines;
}

// Not derived from std::exception, so a handler for that type does not catch it; the catch clauses
// in Build and Dump name it directly.
struct Failure {
    std::string message;
};

// Being noreturn, it lets callers go on after a failed check without a return of their own.
[[noreturn]] void Fail(const Line& line, const std::string& what) {
    throw Failure{"line " + std::to_string(line.number) + ": " + what};
}

float Float(const Line& line, const std::string& token) {
    char* end = nullptr;
    double v = numtext::ParseC(token.c_str(), &end);
    // The whole token must be used up, so "12x" fails as well as "x". The limit of 3.0e38 lies
    // just below the largest float, so the narrowing below cannot overflow to infinity.
    if (end == token.c_str() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 3.0e38)
        Fail(line, "not a number: " + token);
    return static_cast<float>(v);
}

int Int(const Line& line, const std::string& token, long lo, long hi) {
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good token fail.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(token.c_str(), &end, 10);
    // The bounds are checked while the value is still a long. Callers choose lo and hi so that the
    // result also fits the field it goes into, such as 32767 for a 16-bit curve number.
    if (end == token.c_str() || *end != '\0' || errno == ERANGE || v < lo || v > hi)
        Fail(line, "not an integer from " + std::to_string(lo) + " to " + std::to_string(hi) + ": " + token);
    return static_cast<int>(v);
}

// A source text as GBK bytes of at most maxBytes; "-" is the empty text.
std::string Text(const Line& line, const std::string& token, std::size_t maxBytes) {
    if (token == "-") return std::string();
    std::string g = gbk::FromUtf8(token);
    // Converting back must give the same token; a character that GBK lacks would otherwise be lost
    // or replaced unnoticed.
    if (gbk::ToUtf8(g) != token) Fail(line, "text GBK cannot hold: " + token);
    // The limit counts GBK bytes, not characters: at two bytes each, nine Chinese characters fit
    // into 19 bytes and ten do not.
    if (g.size() > maxBytes) Fail(line, "text longer than " + std::to_string(maxBytes) + " bytes: " + token);
    return g;
}

// Zeroes the rest of the field, so no stale bytes reach the file. A text of N bytes or more is cut
// at N and leaves no terminating zero, so the length has to be checked by Text beforehand.
template <std::size_t N>
void Put(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// Writes the struct as it lies in memory, including unused array slots and padding. BuildRows,
// BuildUser and BuildCurves therefore zero a record before they fill it.
template <typename T>
void Append(std::string* bytes, const T& record) {
    bytes->append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Floats are printed as integers when they are whole, else in the shortest %g form that reads
// back to the same float.
std::string Num(float f) {
    // Without this case the loop below would print 150 as 1.5e+02, the first form that reads back
    // equal.
    if (std::isfinite(f) && std::fabs(f) < 1e9f && f == std::floor(f)) return numtext::Format("%.0f", f);
    // For 12.25 the tries give 1e+01, 12 and 12.2, which read back as other floats, then 12.25,
    // which is returned. Nine digits are enough to tell any two floats apart.
    for (int p = 1; p <= 9; ++p) {
        std::string fmt = "%." + std::to_string(p) + "g";
        std::string s = numtext::Format(fmt.c_str(), f);
        if (static_cast<float>(numtext::ParseC(s.c_str(), nullptr)) == f) return s;
    }
    // A NaN ends here, since it never compares equal to itself in the loop.
    return numtext::Format("%.9g", f);
}

// An empty field must still print a token; without the "-" the later columns would move one place
// to the left when the line is read again.
std::string Field(const char* field, std::size_t n) {
    std::string g = gbk::ReadField(field, n);
    return g.empty() ? "-" : gbk::ToUtf8(g);
}

std::string Join(const Tokens& t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i) s += ' ';
        s += t[i];
    }
    return s + "\n";
}

// The (temperature, value) pairs of a line from token `first` on: at most 20, temperatures
// ascending; their count.
int ReadPoints(const Line& line, std::size_t first, float* ts, float* vs) {
    const Tokens& t = line.tokens;
    // The subtraction is unsigned and the halving drops an odd token, so callers first make sure
    // that the line reaches `first` and that the rest comes in pairs.
    int count = static_cast<int>((t.size() - first) / 2);
    // Must come before the loop, which writes straight into the fixed arrays of the caller's
    // record.
    if (count > materialtables::kMaxCurvePoints) Fail(line, "more than 20 points");
    for (int i = 0; i < count; ++i) {
        ts[i] = Float(line, t[first + 2 * i]);
        vs[i] = Float(line, t[first + 2 * i + 1]);
        // Equal temperatures are refused too, so no two neighbouring points share one temperature.
        if (i > 0 && !(ts[i] > ts[i - 1])) Fail(line, "temperatures must ascend");
    }
    return count;
}

void AppendPoints(Tokens* t, int count, const float* ts, const float* vs) {
    for (int i = 0; i < count; ++i) {
        t->push_back(Num(ts[i]));
        t->push_back(Num(vs[i]));
    }
}

// Record i of a table file's bytes (i below the count of whole records).
template <typename R>
R RecordAt(const std::string& bytes, std::size_t i) {
    // Copied rather than cast, since a position inside the byte string need not be aligned for R.
    R r;
    std::memcpy(&r, bytes.data() + i * sizeof r, sizeof r);
    return r;
}

// ---- name table ----------------------------------------------------------------------------

std::map<std::string, int> ParseNames(const std::string& source, std::string* bytes) {
    // Serves two callers: Build passes bytes to get the file, while BuildRows passes null and uses
    // only the returned map from name to number.
    std::map<std::string, int> numbers;
    std::vector<MaterialNameRecord> records;
    for (const Line& line : SplitLines(source)) {
        if (line.tokens.size() != 2) Fail(line, "expected: name number");
        std::string name = Text(line, line.tokens[0], 20);
        if (name.empty()) Fail(line, "empty name");
        int number = Int(line, line.tokens[1], 0, materialtables::kMaxMaterialNumber);
        // Names are compared in their UpperName form, the same form BuildRows looks them up in.
        // Two different names may share one number; only a repeated name is refused.
        if (!numbers.emplace(materialtables::UpperName(name), number).second)
            Fail(line, "name given twice: " + line.tokens[0]);
        MaterialNameRecord r;
        // Names are padded with blanks here, not with zeros as in the other tables. The copy has
        // no bound of its own and relies on the 20-byte limit passed to Text.
        std::memset(r.Name, ' ', sizeof r.Name);
        std::memcpy(r.Name, name.data(), name.size());
        r.Number = number;
        records.push_back(r);
    }
    if (bytes) {
        MaterialNameRecord header;
        std::memset(header.Name, ' ', sizeof header.Name);
        // The count leaves out the header itself: three grades give a header with 3, followed by
        // three records.
        header.Number = static_cast<int32_t>(records.size());
        Append(bytes, header);
        for (const auto& r : records) Append(bytes, r);
    }
    return numbers;
}

std::string DumpNames(const std::string& bytes) {
    std::string text;
    // The number of records comes from the file size, not from the header's count; the division
    // ignores an incomplete record at the end.
    std::size_t n = bytes.size() / sizeof(MaterialNameRecord);
    // Record 0 is the header. For empty input n is 0 and the loop does not run.
    for (std::size_t i = 1; i < n; ++i) {
        const MaterialNameRecord r = RecordAt<MaterialNameRecord>(bytes, i);
        // A name that fills the whole field has neither blank nor zero after it, so the scan is
        // also bounded by the field size.
        std::size_t len = 0;
        while (len < sizeof r.Name && r.Name[len] != ' ' && r.Name[len] != '\0') ++len;
        text += Join({gbk::ToUtf8(std::string(r.Name, len)), std::to_string(r.Number)});
    }
    return text;
}

// ---- row table -----------------------------------------------------------------------------

void BuildRows(const std::string& source, const std::string& namesSource, bool standard150, std::string* bytes) {
    std::map<std::string, int> numbers = ParseNames(namesSource, nullptr);
    std::vector<MaterialTableRecord> rows;
    for (const Line& line : SplitLines(source)) {
        const Tokens& t = line.tokens;
        // Fifteen fixed tokens and at least one value.
        if (t.size() < 16) Fail(line, "expected: kind row name standard state category tmin tmax smin smax grid Rm ReL Ecurve acurve values");
        MaterialTableRecord r;
        std::memset(&r, 0, sizeof r);
        int kind = Int(line, t[0], 1, 24);
        int row = Int(line, t[1], 0, 1);
        std::string name = Text(line, t[2], 19);
        auto found = numbers.find(materialtables::UpperName(name));
        if (found == numbers.end()) Fail(line, "grade not in the name table: " + t[2]);
        int32_t key;
        int k2, n2, row2;
        // The key is split again to prove that it still gives the requested row; a combination the
        // key cannot express is refused here instead of being filed under another row.
        if (!materialtables::MakeKey(kind, row, found->second, &key) ||
            !materialtables::SplitKey(key, &k2, &n2, &row2) || row2 != row)
            Fail(line, "no key for this kind and row (row 1 only for two-row grades of kinds 1-4)");
        r.Key = key;
        Put(r.Name, name);
        Put(r.ProductStandard, Text(line, t[3], 19));
        Put(r.DeliveryState, Text(line, t[4], 8));
        r.Category = Int(line, t[5], 1, 7);
        r.MinTemperature = Float(line, t[6]);
        r.MaxTemperature = Float(line, t[7]);
        r.MinSize = Float(line, t[8]);
        r.MaxSize = Float(line, t[9]);
        r.GridCode = Int(line, t[10], 0, 99);
        r.TensileStrength = Float(line, t[11]);
        r.YieldStrength = Float(line, t[12]);
        r.ModulusCurve = Int(line, t[13], 1, 39);
        r.ExpansionCurve = Int(line, t[14], 1, 39);
        int gridPoints = 0;
        // Called only for the number of temperatures in the grid; the values on the line belong to
        // those temperatures by position.
        materialtables::GridTemperatures(r.GridCode, kind, standard150, &gridPoints);
        int count = static_cast<int>(t.size()) - 15;
        // Fewer values than grid temperatures are allowed, more are not. A line of 18 tokens has 3
        // values, which fits a grid of 3 or more. The second bound protects the record's fixed
        // array.
        if (count > gridPoints || count > materialtables::kMaxTableValues)
            Fail(line, "more values than the grid has temperatures (" + std::to_string(gridPoints) + ")");
        r.ValueCount = count;
        for (int i = 0; i < count; ++i) r.Values[i] = Float(line, t[15 + i]);
        if (!(r.MinSize <= r.MaxSize) || !(r.MinTemperature <= r.MaxTemperature))
            Fail(line, "lower bound above upper bound");
        // Only neighbouring source rows with the same key are compared; equal lower sizes pass.
        if (!rows.empty() && rows.back().Key == r.Key && r.MinSize < rows.back().MinSize)
            Fail(line, "rows of one grade must follow in ascending thickness");
        rows.push_back(r);
    }
    // The header holds a signed 16-bit count that includes the header record, so at most 32766
    // rows fit.
    if (rows.size() + 1 > 32767) throw Failure{"more rows than the header can count"};
    // Puts the file in key order. The sort has to be stable, since rows with equal keys must keep
    // the thickness order they have in the source.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MaterialTableRecord& a, const MaterialTableRecord& b) { return a.Key < b.Key; });
    MaterialTableRecord header;
    std::memset(&header, 0, sizeof header);
    // Unlike in the name table, the header counts itself: three rows store 4. The number takes the
    // first two bytes of an otherwise zero record.
    int16_t n = static_cast<int16_t>(rows.size() + 1);
    std::memcpy(&header, &n, sizeof n);
    Append(bytes, header);
    for (const auto& r : rows) Append(bytes, r);
}

std::string DumpRows(const std::string& bytes) {
    std::string text;
    std::size_t n = bytes.size() / sizeof(MaterialTableRecord);
    for (std::size_t i = 1; i < n; ++i) {
        const MaterialTableRecord r = RecordAt<MaterialTableRecord>(bytes, i);
        int kind = 0, number = 0, row = 0;
        // Kind and row are stored nowhere else in the record, so a key that cannot be split leaves
        // nothing to print and ends the dump.
        if (!materialtables::SplitKey(r.Key, &kind, &number, &row))
            throw Failure{"record " + std::to_string(i) + ": key " + std::to_string(r.Key) + " is not a row key"};
        // The count comes from the file and bounds the read of Values below, so it is checked
        // first.
        if (r.ValueCount < 1 || r.ValueCount > materialtables::kMaxTableValues)
            throw Failure{"record " + std::to_string(i) + ": value count " + std::to_string(r.ValueCount)};
        Tokens t = {std::to_string(kind), std::to_string(row), Field(r.Name, sizeof r.Name),
                    Field(r.ProductStandard, sizeof r.ProductStandard), Field(r.DeliveryState, sizeof r.DeliveryState),
                    std::to_string(r.Category), Num(r.MinTemperature), Num(r.MaxTemperature), Num(r.MinSize),
                    Num(r.MaxSize), std::to_string(r.GridCode), Num(r.TensileStrength), Num(r.YieldStrength),
                    std::to_string(r.ModulusCurve), std::to_string(r.ExpansionCurve)};
        for (int v = 0; v < r.ValueCount; ++v) t.push_back(Num(r.Values[v]));
        text += Join(t);
    }
    return text;
}

// ---- user library --------------------------------------------------------------------------

// "word curve [t v]..": the curve number and up to 20 points of the record's own table.
int Points(const Line& line, const char* word, bool withCurve, int16_t* curve, float* ts, float* vs) {
    const Tokens& t = line.tokens;
    // Index of the first temperature. "expansion 39 20 11.5 100 12" has six tokens and starts at
    // 2, which leaves four tokens, or two points.
    std::size_t first = withCurve ? 2 : 1;
    // The size is compared with first before the subtraction, which would wrap round on a shorter
    // line. A line with no pairs passes and gives a count of 0.
    if (t.empty() || t[0] != word || t.size() < first || (t.size() - first) % 2 != 0)
        Fail(line, std::string("expected: ") + word + (withCurve ? " curve" : "") + " [temperature value]..");
    if (withCurve) *curve = static_cast<int16_t>(Int(line, t[1], 1, 32767));
    return ReadPoints(line, first, ts, vs);
}

void BuildUser(const std::string& source, std::string* bytes) {
    std::vector<Line> lines = SplitLines(source);
    // A material takes four lines in fixed order: user, modulus, expansion, values. Comments and
    // blank lines between them are already gone, so stepping by four stays in step.
    for (std::size_t i = 0; i < lines.size(); i += 4) {
        const Line& head = lines[i];
        const Tokens& t = head.tokens;
        if (t.size() != 14 || t[0] != "user")
            Fail(head, "expected: user name kind row standard state category density tmin tmax smin smax Rm ReL");
        // With six lines the second material starts at index 4 and would need index 7, so it fails
        // here before lines is read past its end.
        if (i + 3 >= lines.size()) Fail(head, "a user material needs its modulus, expansion and values lines");
        UserMaterialRecord r;
        std::memset(&r, 0, sizeof r);
        std::string name = Text(head, t[1], 19);
        if (name.empty()) Fail(head, "empty name");
        Put(r.Name, name);
        r.Kind = static_cast<int16_t>(Int(head, t[2], 1, 24));
        // The range check above still lets through numbers between the three groups, such as 5 or
        // 15; this one removes them.
        if (!materialtables::IsQueryKind(r.Kind)) Fail(head, "kind must be 1-4, 11-14 or 21-24");
        r.StressRow = static_cast<int16_t>(Int(head, t[3], 0, 1));
        Put(r.ProductStandard, Text(head, t[4], 19));
        Put(r.DeliveryState, Text(head, t[5], 8));
        r.Category = static_cast<int16_t>(Int(head, t[6], 1, 7));
        r.Density = Float(head, t[7]);
        r.MinTemperature = Float(head, t[8]);
        r.MaxTemperature = Float(head, t[9]);
        r.MinSize = Float(head, t[10]);
        r.MaxSize = Float(head, t[11]);
        r.TensileStrength = Float(head, t[12]);
        r.YieldStrength = Float(head, t[13]);
        r.ModulusCount = static_cast<int16_t>(
            Points(lines[i + 1], "modulus", true, &r.ModulusCurve, r.ModulusTemperatures, r.Moduli));
        r.ExpansionCount = static_cast<int16_t>(
            Points(lines[i + 2], "expansion", true, &r.ExpansionCurve, r.ExpansionTemperatures, r.Expansions));
        r.ValueCount = static_cast<int16_t>(Points(lines[i + 3], "values", false, nullptr, r.ValueTemperatures, r.Values));
        // The values line names no curve, so its own points are the only source of values and
        // cannot be left out.
        if (r.ValueCount < 1) Fail(lines[i + 3], "at least one value");
        // Below 39 the curve number may stand alone and points are optional; from 39 on the record
        // has to bring its own.
        if (r.ModulusCurve >= 39 && r.ModulusCount < 1) Fail(lines[i + 1], "curve 39 or more needs its own points");
        if (r.ExpansionCurve >= 39 && r.ExpansionCount < 1) Fail(lines[i + 2], "curve 39 or more needs its own points");
        Append(bytes, r);
    }
}

// The reverse of Points. A null curve leaves out the number, as the values line needs. The count
// is read from the file, so it is checked before the arrays are; 0 is valid and prints no pairs.
Tokens PointTokens(const char* word, const int16_t* curve, int count, const float* ts, const float* vs, std::size_t index) {
    if (count < 0 || count > materialtables::kMaxCurvePoints)
        throw Failure{"record " + std::to_string(index) + ": " + word + " count " + std::to_string(count)};
    Tokens t = {word};
    if (curve) t.push_back(std::to_string(*curve));
    AppendPoints(&t, count, ts, vs);
    return t;
}

std::string DumpUser(const std::string& bytes) {
    std::string text;
    std::size_t n = bytes.size() / sizeof(UserMaterialRecord);
    // Starts at 0 because the user library has no header record.
    for (std::size_t i = 0; i < n; ++i) {
        const UserMaterialRecord r = RecordAt<UserMaterialRecord>(bytes, i);
        text += Join({"user", Field(r.Name, sizeof r.Name), std::to_string(r.Kind), std::to_string(r.StressRow),
                      Field(r.ProductStandard, sizeof r.ProductStandard), Field(r.DeliveryState, sizeof r.DeliveryState),
                      std::to_string(r.Category), Num(r.Density), Num(r.MinTemperature), Num(r.MaxTemperature),
                      Num(r.MinSize), Num(r.MaxSize), Num(r.TensileStrength), Num(r.YieldStrength)});
        text += Join(PointTokens("modulus", &r.ModulusCurve, r.ModulusCount, r.ModulusTemperatures, r.Moduli, i));
        text += Join(PointTokens("expansion", &r.ExpansionCurve, r.ExpansionCount, r.ExpansionTemperatures, r.Expansions, i));
        text += Join(PointTokens("values", nullptr, r.ValueCount, r.ValueTemperatures, r.Values, i));
    }
    return text;
}

// ---- property curves -----------------------------------------------------------------------

void BuildCurves(const std::string& source, std::string* bytes) {
    // The record does not store its curve number; its position in the file is the number. A gap or
    // a swap in the source would therefore renumber the curves after it.
    int expected = 1;
    for (const Line& line : SplitLines(source)) {
        const Tokens& t = line.tokens;
        // The curve number plus whole pairs always makes an odd number of tokens.
        if (t.size() < 3 || t.size() % 2 != 1) Fail(line, "expected: curve t1 v1 t2 v2 ..");
        if (Int(line, t[0], 1, 100000) != expected) Fail(line, "curves must be numbered 1, 2, 3 .. in order");
        ++expected;
        PropertyCurveRecord r;
        std::memset(&r, 0, sizeof r);
        // The record keeps its point count as a float, which is why DumpCurves has to check and
        // convert it.
        r.Count = static_cast<float>(ReadPoints(line, 1, r.Temperatures, r.Values));
        Append(bytes, r);
    }
}

std::string DumpCurves(const std::string& bytes) {
    std::string text;
    std::size_t n = bytes.size() / sizeof(PropertyCurveRecord);
    for (std::size_t i = 0; i < n; ++i) {
        const PropertyCurveRecord r = RecordAt<PropertyCurveRecord>(bytes, i);
        // Written as a negated range so that a NaN count fails too, before the conversion to int.
        if (!(r.Count >= 1 && r.Count <= materialtables::kMaxCurvePoints))
            throw Failure{"curve " + std::to_string(i + 1) + ": point count " + Num(r.Count)};
        int count = static_cast<int>(r.Count);
        Tokens t = {std::to_string(i + 1)};
        AppendPoints(&t, count, r.Temperatures, r.Values);
        text += Join(t);
    }
    return text;
}

// ---- creep limits (a text file) ------------------------------------------------------------

void BuildCreep(const std::string& source, std::string* bytes) {
    for (const Line& line : SplitLines(source)) {
        const Tokens& t = line.tokens;
        if (t.size() != 5) Fail(line, "expected: name type lower upper temperature");
        std::string name = Text(line, t[0], 49);
        if (name.empty()) Fail(line, "empty name");
        // The results of these calls are dropped; they only check the tokens. The numbers go into
        // the file as they are spelled in the source, so 1.50 stays 1.50.
        Int(line, t[1], 1, 4);
        Float(line, t[2]);
        Float(line, t[3]);
        Float(line, t[4]);
        *bytes += name + " " + t[1] + " " + t[2] + " " + t[3] + " " + t[4] + "\n";
    }
}

}  // namespace

// The word must match exactly, including case. For an unknown word kind is left unset, so callers
// may use it only after true.
bool ParseKind(const std::string& word, TableKind* kind) {
    static const std::pair<const char*, TableKind> kinds[] = {{"names", TableKind::Names}, {"rows", TableKind::Rows},
                                                              {"user", TableKind::User},   {"curves", TableKind::Curves},
                                                              {"creep", TableKind::Creep}};
    for (const auto& k : kinds)
        if (word == k.first) {
            *kind = k.second;
            return true;
        }
    return false;
}

// Tokens are neither checked nor converted here; only the spacing, blank lines and comments
// change.
std::string Canonical(const std::string& source) {
    std::string out;
    for (const Line& line : SplitLines(source)) out += Join(line.tokens);
    return out;
}

bool Build(TableKind kind, const std::string& source, const std::string& namesSource, bool standard150,
           std::string* bytes, std::string* error) {
    // The builders append, so bytes left from an earlier call would end up in front of the table.
    // After a failure bytes may hold the records finished so far, and the caller must not use
    // them.
    bytes->clear();
    try {
        switch (kind) {
            case TableKind::Names: ParseNames(source, bytes); break;
            case TableKind::Rows: BuildRows(source, namesSource, standard150, bytes); break;
            case TableKind::User: BuildUser(source, bytes); break;
            case TableKind::Curves: BuildCurves(source, bytes); break;
            case TableKind::Creep: BuildCreep(source, bytes); break;
        }
    } catch (const Failure& f) {
        *error = f.message;
        return false;
    }
    return true;
}

bool Dump(TableKind kind, const std::string& bytes, std::string* text, std::string* error) {
    try {
        // Each case assigns text only once its dump is complete, so a Failure leaves the caller's
        // text as it was.
        switch (kind) {
            case TableKind::Names: *text = DumpNames(bytes); break;
            case TableKind::Rows: *text = DumpRows(bytes); break;
            case TableKind::User: *text = DumpUser(bytes); break;
            case TableKind::Curves: *text = DumpCurves(bytes); break;
            // A creep file is already text, so it is only converted to UTF-8 and put in canonical
            // form; its columns are not checked.
            case TableKind::Creep: *text = Canonical(gbk::ToUtf8(bytes)); break;
        }
    } catch (const Failure& f) {
        *error = f.message;
        return false;
    }
    return true;
}

}  // namespace materialtext
