#pragma once
#include "domeexport.h"
#include "generalcylinder.h"
#include "ktda.h"

// A cylinder of the cone and flat-cover family: its inputs in KtDaShell form, run through the
// shell library's cylinder under internal pressure, with the thickness results copied back. The
// cone uses it for the cylinders at its ends, the flat cover for the cylinder of a cover.
class DOME_API KtDaCylinder : public KtDaShell {
public:
    KtDaCylinder();
    ~KtDaCylinder();

    float Length;                  // mm, for the cylinder's weight and volume
    GeneralCylinder Cylinder;      // the embedded cylinder calculation
    KtDaThickness JunctionThickness;  // next to a reinforced cone junction; set by the junction
    float ReinforcementLength;        // mm, length of that reinforced zone; set by the junction

    // Inputs into the embedded cylinder; never any extra load; design when δn is 0, else check.
    void TransferData();
    // δ from the cylinder; δn rounded from δ (in a check too: the thickness δ needs); δe with C1.
    void ReceiveData();
    // TransferData, the cylinder's internal-pressure calculation, ReceiveData. Exceptions of the
    // cylinder pass through; a failure of its reference design (check) stays in
    // Cylinder.ReferenceThicknessDesign for the owner to list and throw again.
    void Calculate();
};
