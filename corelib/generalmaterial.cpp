/*
 * Answers material properties by asking one of two table lookups, m61A or m61, and caches row data
 * in the object's fields. Each public lookup goes through Ask, which prepares the arguments and a
 * zeroed result. The Get methods then pass the status to Answer, which picks the table value, the
 * typed value or an exception; the Query methods take what they need from the result and never
 * throw on a status. Creep temperatures come from a separate text file, parsed through the file
 * cache.
 */
#include "generalmaterial.h"
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>
#include "filecache.h"
#include "gbktext.h"
#include "generalexception.h"
#include "installpath.h"
#include "materiallookup.h"
#include "numtext.h"
#include "filehelpers.h"

namespace {

// Kinds and rows outside 16 bits are passed as values no table holds, never wrapped onto another.
int16_t KindArg(long long kind) { return kind >= INT16_MIN && kind <= INT16_MAX ? static_cast<int16_t>(kind) : 0; }
// Row 0 is what the calls without a row of their own pass, so a row outside 16 bits becomes -1
// instead of 0.
int16_t RowArg(long long row) { return row >= INT16_MIN && row <= INT16_MAX ? static_cast<int16_t>(row) : -1; }

int16_t Ask(int db, long long kind, long long row, const std::string& name, float temperature, float size,
            MaterialLookupResult* r) {
    std::memset(r, 0, sizeof *r);
    // The lookup gets a null-terminated copy, so nothing it does to the text can reach Name or the
    // caller's string.
    std::string buffer = name;
    buffer.push_back('\0');
    auto fn = db == 1 ? m61A : m61;
    return fn(KindArg(kind), RowArg(row), &buffer[0], temperature, size, r);
}

std::string Text(const char* name) { return name ? std::string(name) : std::string(); }

// status 1: the typed value; size, temperature or a damaged table: the reason as an exception.
float Answer(int16_t status, const MaterialLookupResult& r, float found, float typed, bool* fromTable) {
    // Only an unknown grade falls back to the typed value. A known grade outside its size or
    // temperature range must stop the calculation, since a typed value would hide that the
    // material is not allowed there. When this throws, the FromTable flag keeps its former state.
    if (status == MaterialNotFound) {
        *fromTable = false;
        return typed;
    }
    if (status == MaterialSizeOutOfRange || status == MaterialTemperatureOutOfRange || status == MaterialTableDamaged)
        throw GeneralException(gbk::GetField(r.Reason));
    *fromTable = true;
    return found;
}

// The token must be a number to its last character, but fractions are accepted: "12.5" passes and
// "12.5mm" fails.
bool WholeNumber(const std::string& token, double* value) {
    char* end = nullptr;
    *value = numtext::ParseC(token.c_str(), &end);
    return end != token.c_str() && *end == '\0';
}

}  // namespace

GeneralMaterial::GeneralMaterial()
    : Standard(1), Name{}, Category(1), Density(7850.0f), Kind(1), MinSize(0), MaxSize(0), MinTemperature(0),
      MaxTemperature(0), AllowableStress(0), AllowableStress20(0), YieldStrength20(0), YieldStrength(0), Reserved(0),
      ElasticModulus(0), ExpansionCoefficient(0), FromTable(true), CreepTemperature(0) {}

GeneralMaterial::~GeneralMaterial() = default;

int GeneralMaterial::StandardOfRecord(int recordStandard) {
    return recordStandard == 0 || recordStandard == 1 ? recordStandard + 1 : 0;
}

float GeneralMaterial::GetAllowableStress(float temperature, float size, int row, int db) {
    MaterialLookupResult r;
    // The grade is looked up by the object's own Kind and Name, so both must be set before a Get
    // call; the Query methods take them as arguments instead.
    int16_t s = Ask(db, Kind, row, gbk::GetField(Name), temperature, size, &r);
    return Answer(s, r, r.Value, AllowableStress, &FromTable);
}

float GeneralMaterial::GetAllowableStress20(float size, int db) {
    MaterialLookupResult r;
    int16_t s = Ask(db, Kind, 0, gbk::GetField(Name), 20, size, &r);
    return Answer(s, r, r.Value, AllowableStress20, &FromTable);
}

float GeneralMaterial::GetYieldStrength(float temperature, float size, int db) {
    MaterialLookupResult r;
    // Yield strengths are stored under the material kind plus 10, so plate, kind 1, is asked for
    // as 11. The sum is formed in long long so that an extreme Kind cannot overflow before KindArg
    // replaces it with 0.
    int16_t s = Ask(db, static_cast<long long>(Kind) + 10, 0, gbk::GetField(Name), temperature, size, &r);
    return Answer(s, r, r.Value, YieldStrength, &FromTable);
}

float GeneralMaterial::GetYieldStrength20(float size, int db) {
    MaterialLookupResult r;
    int16_t s = Ask(db, static_cast<long long>(Kind) + 10, 0, gbk::GetField(Name), 20, size, &r);
    return Answer(s, r, r.Value, YieldStrength20, &FromTable);
}

float GeneralMaterial::GetElasticmodulus(float temperature, float size, int db) {
    MaterialLookupResult r;
    // Same request as for the allowable stress in row 0; one result carries the stress, the
    // modulus and the expansion coefficient, and the method picks its field.
    int16_t s = Ask(db, Kind, 0, gbk::GetField(Name), temperature, size, &r);
    return Answer(s, r, r.ElasticModulus, ElasticModulus, &FromTable);
}

float GeneralMaterial::GetLinearExpansionCoefficient(float temperature, float size, int db) {
    MaterialLookupResult r;
    int16_t s = Ask(db, Kind, 0, gbk::GetField(Name), temperature, size, &r);
    return Answer(s, r, r.ExpansionCoefficient, ExpansionCoefficient, &FromTable);
}

int GeneralMaterial::QueryCategory(int kind, char* name, int db) {
    MaterialLookupResult r;
    int16_t s = Ask(db, kind, 0, Text(name), 20, 0, &r);
    // Any status other than found gives 0, a damaged table included, and FromTable is left alone.
    // GeneralThickness depends on this 0 to recognise a grade without a category.
    Category = s == MaterialFound ? r.Category : 0;
    return Category;
}

float GeneralMaterial::QueryGravity(int kind, char* name, int db) {
    MaterialLookupResult r;
    int16_t s = Ask(db, kind, 0, Text(name), 20, 0, &r);
    // The fallback overwrites whatever density was stored before, so a value set by hand does not
    // survive this call.
    Density = s == MaterialFound ? r.Density : 7850.0f;
    return Density;
}

// The row fields of a grade that is not found stay as the zeroed local result has them: 0.
float GeneralMaterial::QueryMinsize(int kind, char* name, float size, int db) {
    MaterialLookupResult r;
    Ask(db, kind, 0, Text(name), 20, size, &r);
    MinSize = r.RowMinSize;
    return MinSize;
}

float GeneralMaterial::QueryMaxsize(int kind, char* name, float size, int db) {
    MaterialLookupResult r;
    Ask(db, kind, 0, Text(name), 20, size, &r);
    // A maximum of 0 tells GeneralThickness::RoundThickness that no row of the grade holds this
    // size.
    MaxSize = r.RowMaxSize;
    return MaxSize;
}

float GeneralMaterial::QueryMintemp(int kind, char* name, int db) {
    MaterialLookupResult r;
    Ask(db, kind, 0, Text(name), 20, 0, &r);
    MinTemperature = r.MinTemperature;
    return MinTemperature;
}

float GeneralMaterial::QueryMaxtemp(int kind, char* name, int db) {
    MaterialLookupResult r;
    Ask(db, kind, 0, Text(name), 20, 0, &r);
    MaxTemperature = r.MaxTemperature;
    return MaxTemperature;
}

namespace {

struct CreepRecord {
    std::string grade;
    double type, lower, upper, temperature;
};

struct CreepTable {
    bool opened = false;
    std::vector<CreepRecord> records;
};

// The records of the creep table up to the first that cannot be read (it ends the file).
CreepTable ParseCreepTable(const filecache::FileBytes& file) {
    CreepTable table;
    table.opened = file.Opened();
    std::vector<CreepRecord>& records = table.records;
    std::istringstream in(file.Text());
    std::string grade, type, lower, upper, temperature;
    // Records are five blank-separated tokens; line breaks carry no meaning, and an incomplete
    // record at the end is dropped.
    while (in >> grade >> type >> lower >> upper >> temperature) {
        CreepRecord r;
        // The type has to be integral because it is compared with an int kind. Writing the range
        // test as a negated "less than" also rejects NaN.
        if (!WholeNumber(type, &r.type) || !WholeNumber(lower, &r.lower) || !WholeNumber(upper, &r.upper) ||
            !WholeNumber(temperature, &r.temperature) || !(std::fabs(r.type) < 1e9 && r.type == std::floor(r.type)))
            break;
        r.grade = grade;
        records.push_back(std::move(r));
    }
    return table;
}

}  // namespace

float GeneralMaterial::GetCreepTemperature(int kind, char* name, float size) {
    float result = 2000.0f;
    const auto table =
        filecache::Parsed<CreepTable>(filecache::Installation() + "/data/creepageA.txt", "creep", ParseCreepTable);
    if (!table->opened) return result;
    const std::string wanted = Text(name);
    // The loop runs to the end on purpose, so later records override earlier ones. Both bounds are
    // inclusive: with ranges 3 to 16 and 16 to 40 a size of 16 fits both, and the record further
    // down the file decides.
    for (const CreepRecord& r : table->records)
        if (r.grade == wanted && r.type == kind && r.lower <= size && size <= r.upper)
            result = static_cast<float>(r.temperature);
    return result;
}
