#pragma once
// The material lookups: one property of one steel grade at a temperature and thickness, from the
// material tables of GB/T 4732.2-2024 (m61A) or GB/T 150.2-2024 (m61) in the installation's data
// folder, or from the user material library. They never throw; a failure is a status with a
// Chinese reason text (GBK) in the result.
#include <cstdint>
#include <string>
#include "coreexport.h"

// MaterialQueryKind: the property and product form asked for (first argument).
enum MaterialQueryKind : int16_t {
    PlateAllowableStress = 1,
    PipeAllowableStress = 2,
    ForgingAllowableStress = 3,
    BoltAllowableStress = 4,
    PlateYieldStrength = 11,
    PipeYieldStrength = 12,
    ForgingYieldStrength = 13,
    BoltYieldStrength = 14,
    PlateCreepRupture = 21,
    PipeCreepRupture = 22,
    ForgingCreepRupture = 23,
    BoltCreepRupture = 24,
};

// StressRow: the allowable-stress row of the grades that have two.
enum StressRow : int16_t { UpperStressRow = 0, LowerStressRow = 1 };

// MaterialLookupStatus (result). MaterialTableDamaged is this program's own: a table record
// whose counts lie outside the record (a damaged installation file); callers treat it as a
// failure like the size and temperature statuses.
enum MaterialLookupStatus : int16_t {
    MaterialFound = 0,
    MaterialNotFound = 1,
    MaterialSizeOutOfRange = 2,
    MaterialTemperatureOutOfRange = 3,
    MaterialTableDamaged = 7,
};

// MaterialSource: where a found value came from.
enum MaterialSource : int16_t { StandardTables = 1, UserLibrary = 2 };

// MaterialCategory: 1 and 2 steels (2: the grades with two stress rows in the user library),
// 3 to 7 other metals.
enum MaterialCategory : int16_t {
    SteelCategory = 1,
    TwoRowSteelCategory = 2,
    TitaniumCategory = 3,
    AluminiumCategory = 4,
    CopperCategory = 5,
    NickelCategory = 6,
    ZirconiumCategory = 7,
};

// Filled by the lookups; the caller provides it. Texts are GBK and zero-terminated.
struct MaterialLookupResult {
    char DeliveryState[9];
    float TensileStrength;       // room-temperature Rm of the row, MPa
    float YieldStrength;         // room-temperature ReL of the row, MPa
    float MinTemperature;        // of the row, degrees C
    float MaxTemperature;
    float RowMinSize;            // thickness bounds of the row, mm
    float RowMaxSize;
    float ExpansionCoefficient;  // mean linear expansion coefficient at the temperature, 1/degree
    float ElasticModulus;        // at the temperature, MPa
    float MinSize;               // lower bound of the grade's first row, mm
    float MaxSize;               // upper bound of the grade's last row, mm
    char ProductStandard[20];
    float Value;                 // the queried property at the temperature, MPa
    int16_t Category;            // MaterialCategory
    float Density;               // kg/m3
    int16_t Source;              // MaterialSource
    char Reason[200];            // reason text of a failure
    float YieldMinSize;          // kinds 11-14: MinSize again
    float YieldMaxSize;          // kinds 11-14: MaxSize again
};

// The reason text of status 1 (material name not found) for a query: the kind, the kind's name,
// the name as asked, the temperature and the size.
CORE_API std::string MaterialNotFoundReason(int kind, const std::string& name, float temperature, float size);

extern "C" {

// GB/T 4732.2-2024 tables. name: the grade as the lists show it (delivery-state suffix, tube
// standard suffix or user mark "#" allowed), zero-terminated; it is only read. temperature in
// degrees C; size (thickness, mm; bolt diameter for bolts), 0 for the grade's smallest.
CORE_API int16_t m61A(int16_t kind, int16_t row, char* name, float temperature, float size, MaterialLookupResult* out);

// GB/T 150.2-2024 tables; the same arguments and results.
CORE_API int16_t m61(int16_t kind, int16_t row, char* name, float temperature, float size, MaterialLookupResult* out);

// The lowest tabulated temperature of curve number curve (1-based) of the curve file at path;
// 0 when the file or the curve cannot be read.
CORE_API float get_EDB_LOW_TEMP(int32_t curve, const char* path);
// The same for an expansion curve file; the curve number is a float.
CORE_API float get_ALPHADB_LOW_TEMP(float curve, char* path);

}
