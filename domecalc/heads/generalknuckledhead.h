#pragma once
#include "domeexport.h"
#include "generalhead.h"

// What the ellipsoidal and the dished head hold beside the common head data: the opening, the
// straight flange, the factor K and whether the knuckle's buckling check applies.
class DOME_API GeneralKnuckledHead : public GeneralHead {
public:
    GeneralKnuckledHead() : HasOpening(false), StraightFlangeHeight(0), FactorK(0), BucklingCheckNeeded(false) {}

    bool HasOpening;
    float StraightFlangeHeight;  // h
    float FactorK;               // 0.45 with an opening, 0.42 without
    bool BucklingCheckNeeded;
};
