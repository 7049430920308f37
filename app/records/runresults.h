#pragma once
// Whether the results that one run wrote back into a record belong to the input as it stands,
// for the later runs that take them: the cylinder run's thicknesses (CalculatedThickness,
// EffectiveThickness), read by the tubesheet runs and the nozzle form, the head run's calculated
// thicknesses (CalculatedThickness, ConeSegmentCalculatedThickness), read by the nozzle form, and
// the flange run's eleven results, read by the tubesheet runs. Each run notes in the record's spare block the input it worked on; a
// later run compares the note with the current input before it takes a result. Records of older
// files carry no note: their results count as not calculated.
#include <cstdint>
#include "cylinder.h"
#include "flange.h"
#include "general.h"
#include "head.h"
#include "recordsexport.h"

class DataPackage;

constexpr int32_t CylinderResultMark = 0x31525943;  // "CYR1"
constexpr int32_t FlangeResultMark = 0x31524c46;    // "FLR1"
constexpr int32_t HeadResultMark = 0x31524548;      // "HER1"

enum class StoredResults {
    NotCalculated,  // no run has calculated this part (or its input was rejected)
    InputChanged,   // input the results depend on changed since
    Current,
};

// Cylinders: the nominal thickness, corrosion allowance and negative tolerance; the material, on
// which a negative tolerance from the tables depends; and for a design (nominal thickness 0),
// whose thickness follows from all of it, every input of the record (not its name or property)
// and the design data of its General record (pressure, temperature, diameter).
// After a completed cylinder calculation: the results belong to the input as it is now.
RECORDS_API void NoteCylinderResults(Cylinder& c, const General& g);
// Before a cylinder calculation, and when it rejects the input: no results.
RECORDS_API void ForgetCylinderResults(Cylinder& c);
RECORDS_API StoredResults CylinderResultsOf(const Cylinder& c, const General& g);
// The same for a cylinder of the table with the General record of its slot; a cylinder that is
// not in the table gives NotCalculated.
RECORDS_API StoredResults CylinderResultsOf(const DataPackage& pkg, const Cylinder& c);

// Heads: the kind, the corrosion allowance and, by kind, the nominal thickness and negative
// tolerance of the head or those of the four cone segments.
// After a completed head calculation (with the results written back).
RECORDS_API void NoteHeadResults(Head& h);
// Before a head calculation, and when it rejects the input: no results.
RECORDS_API void ForgetHeadResults(Head& h);
RECORDS_API StoredResults HeadResultsOf(const Head& h);

// Flanges: every input field of the flange record and the design data of the cylinder it sits
// on (General: pressure, temperature, diameter; Cylinder: thickness, allowance, material and its
// allowable stresses), as one digest.
RECORDS_API void NoteFlangeResults(Flange& f, const General& g, const Cylinder& c);
RECORDS_API void ForgetFlangeResults(Flange& f);
RECORDS_API StoredResults FlangeResultsOf(const Flange& f, const General& g, const Cylinder& c);
// The same for a flange of the table on the cylinder its CylinderIndex names, as the flange run
// takes it; a cylinder that names no used slot gives NotCalculated.
RECORDS_API StoredResults FlangeResultsOf(const DataPackage& pkg, const Flange& f);
