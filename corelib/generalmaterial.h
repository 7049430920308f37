#pragma once
#include "coreexport.h"

// The material of one shell part as the calculations see it: grade name, product form, choice of
// material standard and the values the user typed. The Get operations look the property up in
// the material tables; a grade the tables do not know gives the typed value (FromTable false), a
// thickness or temperature outside the grade's rows (or a damaged table) throws GeneralException
// with the lookup's reason text. The Query operations answer row data of a named grade.
// The input checks' line for a record whose MaterialStandard is neither 0 nor 1.
inline constexpr char UnknownStandardText[] = "材料标准不是 GB/T 4732.2-2024 或 GB/T 150.2-2024，不合理";

class CORE_API GeneralMaterial {
public:
    GeneralMaterial();
    ~GeneralMaterial();

    // db (and Standard): 1 the GB/T 4732.2 tables (m61A), any other value the GB/T 150.2 tables (m61).
    float GetAllowableStress(float temperature, float size, int row, int db);
    float GetAllowableStress20(float size, int db);
    float GetYieldStrength(float temperature, float size, int db);
    float GetYieldStrength20(float size, int db);
    float GetElasticmodulus(float temperature, float size, int db);
    float GetLinearExpansionCoefficient(float temperature, float size, int db);

    // Row data of the grade's row at 20 degrees (size 0: its first row); kind is a MaterialType.
    int QueryCategory(int kind, char* name, int db);           // 0 when not found
    float QueryGravity(int kind, char* name, int db);          // 7850 when not found
    float QueryMinsize(int kind, char* name, float size, int db);  // 0 when not found
    float QueryMaxsize(int kind, char* name, float size, int db);  // 0 when not found
    float QueryMintemp(int kind, char* name, int db);          // 0 when not found
    float QueryMaxtemp(int kind, char* name, int db);          // 0 when not found

    // The creep temperature of the grade from data/creepageA.txt: the last record of this name
    // (exact bytes), material type and a thickness range holding size; 2000 when none applies.
    float GetCreepTemperature(int kind, char* name, float size);

    // Standard from a record's MaterialStandard: 1 for 0 (GB/T 4732.2-2024), 2 for 1 (GB/T 150.2-2024);
    // 0 for any other value, which is no standard: the input checks list it as an error.
    static int StandardOfRecord(int recordStandard);
    static bool IsKnownStandard(int standard) { return standard == 1 || standard == 2; }
    bool KnownStandard() const { return IsKnownStandard(Standard); }

    int Standard;            // MaterialStandard + 1
    char Name[52];           // grade name as listed (with suffixes and user mark)
    int Category;            // written by QueryCategory
    float Density;           // kg/m3, written by QueryGravity
    int Kind;                // MaterialType: 1 plate, 2 pipe, 3 forging, 4 bolt
    float MinSize;           // written by QueryMinsize
    float MaxSize;           // written by QueryMaxsize
    float MinTemperature;    // written by QueryMintemp
    float MaxTemperature;    // written by QueryMaxtemp
    float AllowableStress;   // typed values, MPa, used when the grade is not in the tables
    float AllowableStress20;
    float YieldStrength20;
    float YieldStrength;
    float Reserved;
    float ElasticModulus;
    float ExpansionCoefficient;  // 1/degree
    bool FromTable;          // set by every Get: the value came from the tables
    float CreepTemperature;  // stored by the cylinder calculation
};
