#pragma once
// Openings in spherical shells under internal pressure: the flush nozzle, checked by the nozzle
// factor g of Figure 10-2, and the forged dense reinforcing piece of forms A to D, checked by its
// area against the required dense area of Table 10-1 and Figure 10-3; each with its redesign
// search. Results and report text stay in the Cam03 record.
#include "branchexport.h"

class Cam03;

BRANCH_API void SphereFlushNozzleCheck(Cam03& c);
BRANCH_API void RedesignFlushNozzle(Cam03& c);

BRANCH_API void SphereDenseCheck(Cam03& c);
BRANCH_API void DenseNeckGeometry(Cam03& c);
BRANCH_API void DensePieceArea(Cam03& c);
BRANCH_API void RedesignDensePiece(Cam03& c);

// Material look-ups of the dense check before it gives up with code 970.
constexpr int kMaxDenseMaterialLookups = 10;
