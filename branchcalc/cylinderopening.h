#pragma once
// The opening in a cylinder under internal pressure by the stress-analysis method of
// CSCBPV-TD001-2013 (type MC): geometry parameters, the two Km factors of the chart, the membrane
// and primary-plus-secondary stresses against their allowables, and the search for thicker
// nozzles that pass when the given one fails.
#include "branchexport.h"

class Cam03;

BRANCH_API void AnalyseCylinderOpening(Cam03& c);
BRANCH_API void RedesignCylinderNozzle(Cam03& c);

// Trials of the redesign search before it gives up.
constexpr int kMaxRedesignTrials = 200;
