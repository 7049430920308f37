#pragma once
// The nozzle run (module 3): every used nozzle of the record table through its input check,
// material data, preparation, one reinforcement method and, on failure, its redesign search;
// rewrites ../tem/m03, ../tem/kq5.m03 and ../tem/kq5.x03. Nothing is written into the records.
#include "branchexport.h"

struct Nozzle;

// Results: 0 the run completed; 1 the listing could not be opened; 2 a data-sheet file could not
// be opened; 3 no used nozzle (no file touched).
constexpr int NozzleRunDone = 0;
constexpr int NozzleRunNoListing = 1;
constexpr int NozzleRunNoSheets = 2;
constexpr int NozzleRunNoNozzle = 3;

// nozzles: the 30 Nozzle pointers of the record table (slots 30..59). shellGone (null: none), one
// flag per slot: a nozzle whose flag is set sits on a shell the vessel no longer has; it gets a
// "$" line in the listing naming that shell and is not calculated.
BRANCH_API int RunNozzleCalculations(Nozzle* const* nozzles, const unsigned char* shellGone = nullptr);

extern "C" {
BRANCH_API int M03(Nozzle** nozzles);
// M03 with the nozzles whose shell is gone listed, not calculated.
BRANCH_API int M03Except(Nozzle** nozzles, const unsigned char* shellGone);
}
