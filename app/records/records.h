#pragma once
// All vessel records, the record table and the project file.
#include "cylinder.h"
#include "datapackage.h"
#include "flange.h"
#include "general.h"
#include "head.h"
#include "nozzle.h"
#include "projectfile.h"
#include "recordcommon.h"
#include "recordenums.h"
#include "recordreserve.h"
#include "tubesheet.h"
