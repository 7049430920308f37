#pragma once
// The data sheet of one calculated nozzle: the Chinese fields for kq5.m03 into Cam03.SheetCn and
// the English texts for kq5.x03 into Cam03.SheetEn. Only nozzles with status 0 or 1000 get one.
#include "branchexport.h"

class Cam03;

BRANCH_API void WriteNozzleDataSheet(Cam03& c);
