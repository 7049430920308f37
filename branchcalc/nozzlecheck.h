#pragma once
// The input check of one nozzle and the texts of the stop codes.
#include "branchexport.h"

class Cam03;

// Tests the mapped input against fixed limits: one message line per problem in Messages, the
// count in ErrorCode, InputUsable cleared by every problem except the reinforcement length Ln
// and the sizes of a dense reinforcing piece. Values that are not numbers fail every test.
BRANCH_API void CheckNozzleInputData(Cam03& c);

// The message lines of the stop code in ErrorCode (codes 1..999; a code from 100 on replaces the
// messages); a code above 0 becomes the nozzle's Status.
BRANCH_API void ReportNozzleError(Cam03& c);
