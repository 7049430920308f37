#pragma once
// The cross-section of a forged dense reinforcing piece (forms A to D) on a spherical shell: its
// ten outline points, the governing forging thickness, the crossing of the Lm circle with a
// sphere about the shell's centre, and the sketch script "test.scr" of every successful build.
// A failure leaves a code in Cam03.ErrorCode; success leaves the code as it was.
#include "branchexport.h"

class Cam03;

BRANCH_API void BuildDenseProfile(Cam03& c);
BRANCH_API void BuildProfileA(Cam03& c);
BRANCH_API void BuildProfileB(Cam03& c);
BRANCH_API void BuildProfileC(Cam03& c);
BRANCH_API void BuildProfileD(Cam03& c);
BRANCH_API void LmCircleShellIntersection(Cam03& c, float a);

// The sketch script as the last successful build writes it into "test.scr".
BRANCH_API extern const char* const SketchScriptName;
