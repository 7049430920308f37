#pragma once
#include <cstdint>
#include <string>
#include "domeexport.h"
#include "generalexternalpressuredata.h"
#include "generalmaterial.h"
#include "generalthickness.h"
#include "newm71.h"
#include "referencedesign.h"

struct Head;
struct General;

// What every head calculation holds: the material, the thickness chain of the run and of the
// reference design, the buckling data and chart object, the design data copied from the records,
// the common results, the input-error collector and the texts of the listing and data sheets.
// One object per head and run.
class DOME_API GeneralHead {
public:
    GeneralHead();
    ~GeneralHead();

    // The module number of the result files (../tem/m02, kq5.m02, kq5.x02).
    static constexpr int ResultModule = 2;

    GeneralMaterial Material;
    GeneralThickness Thickness;
    GeneralThickness ReferenceThickness;  // check mode: the reference design ("参考厚度")
    ReferenceDesign Reference;            // check mode: what stopped the reference design
    GeneralExternalPressureData ExternalPressure;
    GeneralExternalPressureData SpareExternalPressure;
    NewM71 Chart;
    char Name[52];
    float DesignPressure;       // p: > 0 internal, < 0 external
    float LiquidPressure;
    float CalculationPressure;  // pc
    float DesignTemperature;
    float InnerDiameter;
    float TestPressure;         // 0: computed by the pressure test
    bool TestPressureComputed;  // the pressure test worked pT out (else the user gave it)
    int32_t TestKind;           // 1 hydrostatic, 2 pneumatic, 3 combined
    bool HasExtraLoad;
    int32_t CalculationMode;    // 1 check, 0 design
    int32_t CheckPassed;
    float TestStress;
    float InnerVolume;          // mm³
    float Weight;               // kg
    int32_t ErrorCount;
    std::string ListingText;
    std::string SheetText;
    std::string SheetTextEnglish;
    std::string MaterialTypeText[4];
    std::string MaterialTypeTextEnglish[4];
    std::string TestKindText[4];
    std::string TestKindTextEnglish[4];
    std::string TestFactorText[4];
    std::string TestStressFactorText[4];

    // One failed input check: two blanks, the text and a line end into ListingText.
    void DataError(const std::string& text);

    // The allowed stress of the pressure test: 0.9·ReL (hydrostatic) or 0.8·ReL.
    float AllowedTestStress() const;
    // The test passes: a positive effective thickness and a stress level not above the allowed one.
    bool TestPassed() const;

    // The input every head reads the same way: name, design data, test, thickness chain and
    // material of the head record; the calculation mode by the nominal thickness.
    void GetHeadInput(const Head& head, const General& general);

    // The input checks: Begin is false when the listing cannot be written to, and clears the
    // error collector; End writes the error block titled "<title>计算(<name>)" when a check
    // failed and gives 1, otherwise 0.
    bool BeginInputCheck();
    int EndInputCheck(const std::string& title);
    // The design pressure within its admissible range and a positive diameter.
    void CheckPressureAndDiameter();
    // Liquid head, test kind and pressure, corrosion allowance, nominal thickness, tolerance.
    void CheckTestAndThickness();
    // Material type and name, the allowable stresses and the yield strength at room temperature.
    void CheckMaterial();

    // The test pressure, when none was given, from the allowable stresses at nominal thickness dn.
    void DefaultTestPressure(float dn);

    // Data-sheet fields every head writes alike into the Chinese (c) and English (x) blocks, with
    // the text tables filled: the organisation and fields 3 to 9 with size as field 5; the
    // material standard as field n; the pressure test from field first (kind, pressure, stress,
    // allowed value, verdict at first + 4, the two factors at first + 5 and first + 6).
    void SheetHead(std::string& c, std::string& x, float size) const;
    void SheetStandard(std::string& c, std::string& x, int n) const;
    // The test fields first .. first + 6 and, where the report row shows how pT came about
    // (calculation), first + 7: given, or the formula of DefaultTestPressure with its values.
    void SheetTest(std::string& c, std::string& x, int first, bool calculation = true) const;

protected:
    // Entries 1..3 of the six text tables, filled by the listing writers.
    void FillTextTables();
    // The entry of a text table for an index read from a record; empty outside 1..3.
    static const std::string& TextAt(const std::string (&table)[4], int32_t index);
};
