/*
 * Ties a cylinder's calculated thicknesses to the input they came from, by copying that input into
 * the record after a run and comparing the copy with the current input later.
 */
#include "cylinderresults.h"

void NoteCylinderResults(Cylinder& c) {
    c.ResultNominalThickness = c.NominalThickness;
    c.ResultCorrosionAllowance = c.CorrosionAllowance;
    // Stored as 0 or 1, whatever non-zero value the input flag holds.
    c.ResultNegativeToleranceGiven = c.NegativeToleranceGiven != 0 ? 1 : 0;
    c.ResultNegativeTolerance = c.NegativeTolerance;
    c.ResultMark = CylinderResultMark;
}

void ForgetCylinderResults(Cylinder& c) {
    c.ResultMark = 0;
    c.ResultNominalThickness = 0;
    c.ResultCorrosionAllowance = 0;
    c.ResultNegativeToleranceGiven = 0;
    c.ResultNegativeTolerance = 0;
}

CylinderResults CylinderResultsOf(const Cylinder& c) {
    if (c.ResultMark != CylinderResultMark) return CylinderResults::NotCalculated;
    // An entered tolerance counts only while its flag is set: with the flag clear then and now,
    // changing 0.3 to 0.5 still leaves the results current.
    const bool given = c.NegativeToleranceGiven != 0;
    // a value that is not a number never equals its note
    const bool same = c.ResultNominalThickness == c.NominalThickness &&
                      c.ResultCorrosionAllowance == c.CorrosionAllowance &&
                      (c.ResultNegativeToleranceGiven != 0) == given &&
                      (!given || c.ResultNegativeTolerance == c.NegativeTolerance);
    return same ? CylinderResults::Current : CylinderResults::InputChanged;
}
