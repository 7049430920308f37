#pragma once
#include "coreexport.h"

// The thickness chain of one shell part (calculated, design, nominal and effective thickness,
// tolerances C1 and C2, minimum thickness) and the rules that turn a calculated thickness into a
// nominal one: minimum thickness, negative mill tolerance by product standard, rounding up to an
// available plate or pipe thickness. Thicknesses in mm, arithmetic on floats.
//
// Files: ../data/thickness.txt (available thicknesses in four sections) and
// <installation>/data/C1A.txt (material, type, product standard triples).
class CORE_API GeneralThickness {
public:
    GeneralThickness();
    ~GeneralThickness();

    float CalculatedThickness;  // required thickness
    float StressThickness;      // against plastic collapse (heads), else 0
    float BucklingThickness;    // against knuckle buckling (heads), else 0
    float EffectiveThickness;   // nominal - C1 - C2
    float DesignThickness;      // calculated + C2
    float NominalThickness;     // input in check mode (0: design), rounded result in design mode
    float Reserved;
    bool ReservedFlag;
    float MinThickness;
    float C2;                   // corrosion allowance
    float C1;                   // negative mill tolerance
    bool C1Given;               // the user entered C1
    char Message[50];           // text of the last rounding failure
    bool SuppressRoundError;    // a failed rounding sets RoundFailed instead of raising an error
    bool RoundFailed;

    // 0 when apply is false; 3 for category 1 and 0 (material not found); 2 otherwise.
    float GetMinThickness(int category, bool apply);
    // calculated + C2
    float CalculateDesignThickness(float calculated, float c2);
    // nominal - C1 - C2
    float CalculateEffectiveThickness(float nominal, float c1, float c2);

    // The negative tolerance of a part of thickness t and inner diameter D by the product
    // standard of the material in the tolerance plan file; stored into C1 and returned.
    // With given set the stored C1 is returned unchanged.
    float GetC1(float t, float D, int kind, const char* material, bool given);

    // The available thickness that t rounds up to, or -1 (Message set) when t lies above the
    // thickness limit of the material. standard: 1 selects the GB/T 4732.2 tables, others GB/T 150.2.
    // Throws GeneralException when the thickness series file cannot give an answer.
    float RoundThickness(float t, int kind, const char* material, int standard);

    // The same once the material's category and the size bounds of its row at t are known.
    float RoundThickness(float t, int kind, int category, float rowMinSize, float rowMaxSize);

    // The nominal thickness for a calculated thickness, or -1 when the rounding fails; writes
    // MinThickness and C1 (not NominalThickness). Throws GeneralException when tolerance and
    // rounding do not settle within a bounded number of passes.
    float NorminalThickness(float calculated, float D, int kind, const char* material, bool c1Given,
                            float c2, bool applyMin, int standard);

    // The governing thickness of a stiffening-ring section named by its type and size text
    // ("-100x10", "L125x80x10", ...); 0 for a type that is not one of the eight section names.
    float GetRingThickness(const char* sectionType, const char* sizeText);

    // Passes of NorminalThickness before it gives up.
    static constexpr int kMaxRoundingPasses = 50;

};
