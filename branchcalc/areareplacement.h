#pragma once
// The area replacement of GB/T 150.3-2024 for every nozzle under external pressure: the opening
// size within the standard's scope, the required area A, the available areas A1 (shell), A2
// (nozzle or reinforcing piece) and A3 (weld), the ratio A/Ae and its report.
#include "branchexport.h"

class Cam03;

BRANCH_API void AreaReplacementMethod(Cam03& c);
// The available areas of a dense reinforcing piece from its outline.
BRANCH_API void AreaGeometry(Cam03& c);

// The largest opening diameter the standard's area replacement covers on the shell form with
// inner diameter Di.
BRANCH_API float AreaReplacementOpeningLimit(int shellForm, float Di);
