#pragma once
// Whether the thicknesses that the cylinder run wrote back into a Cylinder record
// (CalculatedThickness, EffectiveThickness) belong to the cylinder's input as it stands. The run
// notes the nominal thickness and the allowances it worked on in the record's spare block; a
// later run that takes those results compares the note with the current input first. Records
// of older files carry no note: their results count as not calculated.
#include <cstdint>
#include "cylinder.h"
#include "recordsexport.h"

constexpr int32_t CylinderResultMark = 0x31525943;  // "CYR1"

enum class CylinderResults {
    NotCalculated,  // no run has calculated this cylinder (or its input was rejected)
    InputChanged,   // nominal thickness, corrosion allowance or negative tolerance changed since
    Current,
};

// After a completed cylinder calculation: the results belong to the input as it is now.
RECORDS_API void NoteCylinderResults(Cylinder& c);
// Before a cylinder calculation, and when it rejects the input: no results.
RECORDS_API void ForgetCylinderResults(Cylinder& c);
RECORDS_API CylinderResults CylinderResultsOf(const Cylinder& c);
