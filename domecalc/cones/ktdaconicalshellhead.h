#pragma once
#include "headdispatch.h"

namespace headdispatch {

// A cone of the head run (kinds 6 to 10): its calculation object is created, run on the head,
// its large-end cylinder and their general data, and destroyed; a rejected cone gets 0 as its
// segment thicknesses (and false).
bool CalculateCone(HeadRecords& r);

}  // namespace headdispatch
