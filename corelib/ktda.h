#pragma once
#include <string>
#include "coreexport.h"
#include "generalmaterial.h"
#include "generalthickness.h"

// Base objects of the cone and flat-cover calculations: the part's material, a compact thickness
// chain and the common shell data. They hand their data to and from GeneralMaterial and
// GeneralThickness, with which the cylinder classes work. All copy member by member.

// The material of a part: a front end to GeneralMaterial. Every query builds a fresh
// GeneralMaterial from Name and Kind with this material's own values as the typed ones (so a
// grade the tables lack answers what was entered) and passes Standard as the table choice.
class CORE_API KtDaMaterial {
public:
    KtDaMaterial();
    ~KtDaMaterial();

    std::string PartLabel;  // name of the part in the warning texts
    std::string Name;       // grade name as listed
    float AllowableStress;
    float AllowableStress20;
    float YieldStrength;
    float YieldStrength20;
    float ElasticModulus;
    float Reserved;
    int Kind;               // MaterialType
    bool ReservedFlag;
    bool MillUndertoleranceGiven;  // C1 was entered by the user
    int Category;
    float PoissonRatio;     // 0.3 unless the part gives its own
    int Standard;           // 1: GB/T 4732.2 tables, otherwise GB/T 150.2

    int QueryCategory();
    float QueryDensity();
    float QueryMinSize(float size);
    float QueryMaxSize(float size);
    float QueryMinTemp();
    float QueryMaxTemp();
    float QueryAllowStress(float size, float temperature);
    float QueryAllowStress(float size, float temperature, int row);
    float QueryYieldStrength(float size, float temperature);
    float QueryElasticModulus(float size, float temperature);
    float QueryLinearExpansionCoefficient(float size, float temperature);

    // Name, Category, Kind, the five strengths and the modulus, and Standard into g.
    void TransferData(GeneralMaterial& g);
    // The same fields back from g, except Standard.
    void ReceiveData(GeneralMaterial& g);

    // Throws KtException for the codes 1 (name), 2 (size) and 3 (temperature); others do nothing.
    void GiveWarning(int code);

private:
    GeneralMaterial Fresh() const;
};

// A thickness chain of six values in mm. Each operation loads a fresh GeneralThickness from the
// chain and works on the GB/T 4732.2 tables.
class CORE_API KtDaThickness {
public:
    KtDaThickness();
    ~KtDaThickness();

    float CalculatedThickness;
    float DesignThickness;
    float NominalThickness;
    float EffectiveThickness;
    float C1;
    float C2;

    // A start chain for a design from the minimum thickness; this chain gives C2 (and C1 when
    // the user entered it).
    KtDaThickness CreateInitialThickness(KtDaMaterial m, float D);
    // Rounded nominal thickness for CalculatedThickness, -1 when rounding exceeds the range.
    float CalculateNominalThickness(KtDaMaterial m, float D);
    float CalculateNominalThickness(KtDaMaterial m);
    float RoundThickness(float t, KtDaMaterial m);
    float QueryMillUndertolerance(KtDaMaterial m, float D);
    float QueryMillUndertolerance(KtDaMaterial m, float t, float D);
    // Stores C1 for the nominal thickness and returns nominal - C1 - C2.
    float CalculateEffectiveThickness(KtDaMaterial m, float D);
    float GetMinThickness(KtDaMaterial m);

    void TransferData(GeneralThickness& g);
    void ReceiveData(GeneralThickness& g);

private:
    GeneralThickness Loaded();
};

// Common base of the shells, cones, covers and flanges of the cone and flat-cover calculations.
class CORE_API KtDaShell {
public:
    KtDaShell();
    virtual float CalculateCalculationPressure();
    virtual float CalculateTestPressure();
    virtual float CalculateTestPressure(float p);
    virtual void DataError(std::string message);
    // Virtual so that a derived part deleted through its base is destroyed whole.
    virtual ~KtDaShell();

    std::string PartName;  // the head record's name, for the report's title
    KtDaThickness Thickness;
    KtDaThickness SecondThickness;
    KtDaMaterial Material;
    float DesignPressure;       // MPa, negative for external pressure
    float DesignTemperature;
    float CalculationPressure;
    float TestPressure;         // 0: computed
    float LiquidPressure;
    float Reserved1;
    float InnerDiameter;
    float Reserved2;
    int TestKind;               // 1 hydrostatic, 2 pneumatic, 3 combined
    float TestStress;           // MPa
    int ErrorCount;
    int Reserved4;
    std::string ErrorText;
    bool SuppressRoundError;    // a rounding beyond the material's range sets RoundFailed instead of raising
    bool RoundFailed;
};
