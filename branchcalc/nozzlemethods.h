#pragma once
// The reinforcement methods and redesign searches of the nozzle types, as the run chooses them.
#include "branchexport.h"

class Cam03;

using NozzleStep = void (*)(Cam03&);

struct NozzleMethod {
    NozzleStep check;     // nullptr: this version does not calculate the type
    NozzleStep redesign;  // nullptr: the type has no redesign search
};

// The method of a nozzle: the area replacement under external pressure, else by its type 0..6.
BRANCH_API NozzleMethod ChooseNozzleMethod(const Cam03& c);
