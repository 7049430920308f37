#pragma once
// The material table files of the installation's data folder: fixed-size little-endian records,
// the search key of the row tables and the temperature grids of the tabulated values. Shared by
// the material lookups, the table generator and the dump tool.
#include <cstddef>
#include <cstdint>
#include <string>
#include "coreexport.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the table files are little-endian");

#pragma pack(push, 1)

// Name table (matnA.db / matn.db). Record 0 is a header whose Number holds the count of the
// records that follow. Names are padded with blanks and end at the first blank or zero byte.
struct MaterialNameRecord {
    char Name[20];
    int32_t Number;
};
static_assert(sizeof(MaterialNameRecord) == 24, "MaterialNameRecord size");
static_assert(offsetof(MaterialNameRecord, Number) == 20, "MaterialNameRecord.Number");

// Row table (m61a.db / m61.db), sorted by ascending Key. Record 0 is a header whose first two
// bytes (int16) hold the number of records in the file, header included.
struct MaterialTableRecord {
    int32_t Key;
    char Name[20];
    char ProductStandard[20];
    char DeliveryState[12];
    int32_t Category;
    float MinTemperature;
    float MaxTemperature;
    float MinSize;
    float MaxSize;
    int32_t GridCode;
    int32_t ValueCount;
    float TensileStrength;
    float YieldStrength;
    int32_t ModulusCurve;
    int32_t ExpansionCurve;
    float Values[22];
};
static_assert(sizeof(MaterialTableRecord) == 188, "MaterialTableRecord size");
static_assert(offsetof(MaterialTableRecord, Name) == 4, "MaterialTableRecord.Name");
static_assert(offsetof(MaterialTableRecord, ProductStandard) == 24, "MaterialTableRecord.ProductStandard");
static_assert(offsetof(MaterialTableRecord, DeliveryState) == 44, "MaterialTableRecord.DeliveryState");
static_assert(offsetof(MaterialTableRecord, Category) == 56, "MaterialTableRecord.Category");
static_assert(offsetof(MaterialTableRecord, MinTemperature) == 60, "MaterialTableRecord.MinTemperature");
static_assert(offsetof(MaterialTableRecord, MaxTemperature) == 64, "MaterialTableRecord.MaxTemperature");
static_assert(offsetof(MaterialTableRecord, MinSize) == 68, "MaterialTableRecord.MinSize");
static_assert(offsetof(MaterialTableRecord, MaxSize) == 72, "MaterialTableRecord.MaxSize");
static_assert(offsetof(MaterialTableRecord, GridCode) == 76, "MaterialTableRecord.GridCode");
static_assert(offsetof(MaterialTableRecord, ValueCount) == 80, "MaterialTableRecord.ValueCount");
static_assert(offsetof(MaterialTableRecord, TensileStrength) == 84, "MaterialTableRecord.TensileStrength");
static_assert(offsetof(MaterialTableRecord, YieldStrength) == 88, "MaterialTableRecord.YieldStrength");
static_assert(offsetof(MaterialTableRecord, ModulusCurve) == 92, "MaterialTableRecord.ModulusCurve");
static_assert(offsetof(MaterialTableRecord, ExpansionCurve) == 96, "MaterialTableRecord.ExpansionCurve");
static_assert(offsetof(MaterialTableRecord, Values) == 100, "MaterialTableRecord.Values");

// User material library (matua.db / User/matu.db), no header, read to the end of the file.
struct UserMaterialRecord {
    int16_t Reserved0;
    char Name[20];
    int16_t Kind;
    int16_t StressRow;
    char ProductStandard[20];
    char DeliveryState[10];
    int16_t Category;
    int16_t Reserved1;
    float Density;
    float MinTemperature;
    float MaxTemperature;
    float MinSize;
    float MaxSize;
    float TensileStrength;
    float YieldStrength;
    int16_t ModulusCurve;
    int16_t ModulusCount;
    float ModulusTemperatures[20];
    float Moduli[20];
    int16_t ExpansionCurve;
    int16_t ExpansionCount;
    float ExpansionTemperatures[20];
    float Expansions[20];
    int16_t ValueCount;
    int16_t Reserved2;
    float ValueTemperatures[20];
    float Values[20];
};
static_assert(sizeof(UserMaterialRecord) == 580, "UserMaterialRecord size");
static_assert(offsetof(UserMaterialRecord, Name) == 2, "UserMaterialRecord.Name");
static_assert(offsetof(UserMaterialRecord, Kind) == 22, "UserMaterialRecord.Kind");
static_assert(offsetof(UserMaterialRecord, StressRow) == 24, "UserMaterialRecord.StressRow");
static_assert(offsetof(UserMaterialRecord, ProductStandard) == 26, "UserMaterialRecord.ProductStandard");
static_assert(offsetof(UserMaterialRecord, DeliveryState) == 46, "UserMaterialRecord.DeliveryState");
static_assert(offsetof(UserMaterialRecord, Category) == 56, "UserMaterialRecord.Category");
static_assert(offsetof(UserMaterialRecord, Density) == 60, "UserMaterialRecord.Density");
static_assert(offsetof(UserMaterialRecord, MinTemperature) == 64, "UserMaterialRecord.MinTemperature");
static_assert(offsetof(UserMaterialRecord, MaxTemperature) == 68, "UserMaterialRecord.MaxTemperature");
static_assert(offsetof(UserMaterialRecord, MinSize) == 72, "UserMaterialRecord.MinSize");
static_assert(offsetof(UserMaterialRecord, MaxSize) == 76, "UserMaterialRecord.MaxSize");
static_assert(offsetof(UserMaterialRecord, TensileStrength) == 80, "UserMaterialRecord.TensileStrength");
static_assert(offsetof(UserMaterialRecord, YieldStrength) == 84, "UserMaterialRecord.YieldStrength");
static_assert(offsetof(UserMaterialRecord, ModulusCurve) == 88, "UserMaterialRecord.ModulusCurve");
static_assert(offsetof(UserMaterialRecord, ModulusCount) == 90, "UserMaterialRecord.ModulusCount");
static_assert(offsetof(UserMaterialRecord, ModulusTemperatures) == 92, "UserMaterialRecord.ModulusTemperatures");
static_assert(offsetof(UserMaterialRecord, Moduli) == 172, "UserMaterialRecord.Moduli");
static_assert(offsetof(UserMaterialRecord, ExpansionCurve) == 252, "UserMaterialRecord.ExpansionCurve");
static_assert(offsetof(UserMaterialRecord, ExpansionCount) == 254, "UserMaterialRecord.ExpansionCount");
static_assert(offsetof(UserMaterialRecord, ExpansionTemperatures) == 256, "UserMaterialRecord.ExpansionTemperatures");
static_assert(offsetof(UserMaterialRecord, Expansions) == 336, "UserMaterialRecord.Expansions");
static_assert(offsetof(UserMaterialRecord, ValueCount) == 416, "UserMaterialRecord.ValueCount");
static_assert(offsetof(UserMaterialRecord, ValueTemperatures) == 420, "UserMaterialRecord.ValueTemperatures");
static_assert(offsetof(UserMaterialRecord, Values) == 500, "UserMaterialRecord.Values");

// Elastic modulus (EMA.db / EM.db, units of 1000 MPa) and mean linear expansion coefficient
// (alpeA.db / alpe.db, units of 1e-6 per degree) curves; curve k is record k-1, no header.
struct PropertyCurveRecord {
    float Temperatures[20];
    float Count;
    float Values[20];
    char Reserved[6];
};
static_assert(sizeof(PropertyCurveRecord) == 170, "PropertyCurveRecord size");
static_assert(offsetof(PropertyCurveRecord, Count) == 80, "PropertyCurveRecord.Count");
static_assert(offsetof(PropertyCurveRecord, Values) == 84, "PropertyCurveRecord.Values");

#pragma pack(pop)

namespace materialtables {

constexpr int kMaxTableValues = 22;   // MaterialTableRecord.Values
constexpr int kMaxCurvePoints = 20;   // PropertyCurveRecord and the user record's own tables
constexpr int kMaxMaterialNumber = 999;  // the key holds the number in five decimal places below the kind

// Is the material number one of the grades with two allowable-stress rows?
CORE_API bool IsTwoRowGrade(int number);

// The search key of a row: kind x 100000000 + number x 100000 + row flag x 100 (creep kinds 21-24
// are stored under 16-19). False when the kind, the number or the row lies outside what the key
// can hold, so that such a query finds nothing rather than another grade's row.
CORE_API bool MakeKey(int kind, int row, int number, int32_t* key);

// The kind, material number and row flag a key was made from; false for a key MakeKey cannot make.
CORE_API bool SplitKey(int32_t key, int* kind, int* number, int* row);

// The temperatures (degrees C) at which the values of a row with this grid code are tabulated,
// for this query kind; count receives the number of points. standard150 selects the 7-point
// grid F of the GB/T 150.2 tables.
CORE_API const float* GridTemperatures(int gridCode, int kind, bool standard150, int* count);

// Piecewise linear interpolation over the first n points (xs ascending), in single precision:
// the first segment i with x <= xs[i+1]; below xs[0] along the first segment; n = 1 gives ys[0].
// Above the last point (and for a NaN x or n < 1) there is no value: 0.
CORE_API float InterpolateMaterialCurve(int n, const float* xs, const float* ys, float x);

// The grade of a pipe named with its tube standard: the name cut at the first of the suffixes
// (GB14976), (GB13296), (GB21833), (GB12771), (GB24593), (GB21832); the welded-tube standards
// (GB12771, GB24593, GB21832) append "(有缝)". A name without them is returned as it is.
CORE_API std::string StripTubeStandardSuffix(const std::string& name);

// Is the kind one of the query kinds 1-4, 11-14, 21-24?
CORE_API bool IsQueryKind(int kind);

// A grade name as the lookups compare names: ASCII letters upper-cased, the second byte of a
// two-byte GBK character left alone.
CORE_API std::string UpperName(const std::string& name);

// The table files of one material standard, relative to the installation folder.
struct StandardTableFiles {
    bool gb150;
    const char* names;      // MaterialNameRecord
    const char* rows;       // MaterialTableRecord
    const char* user;       // UserMaterialRecord
    const char* modulus;    // PropertyCurveRecord
    const char* expansion;  // PropertyCurveRecord
};
inline constexpr StandardTableFiles kGb4732Files = {false, "data/matnA.db", "data/m61a.db", "data/matua.db",
                                                    "data/EMA.db", "data/alpeA.db"};
inline constexpr StandardTableFiles kGb150Files = {true, "data/matn.db", "data/m61.db", "data/User/matu.db",
                                                   "data/EM.db", "data/alpe.db"};

}  // namespace materialtables
