#pragma once
// The report lines the nozzle methods and their redesign searches share: a value line, the
// margin of a ratio, a found nozzle scheme and the verdict of the given design after a search.
#include <string>
#include "branchexport.h"

class Cam03;

// "    <label><value>\n"
BRANCH_API std::string ReportLine(const char* label, const std::string& value);
// Scheme Cam03.SchemeCount of a nozzle search: Don, tnn and Ln with the passing margin.
BRANCH_API void WriteNozzleScheme(Cam03& c);
// After the re-check of the given design: its failing margin, or that it has no result.
BRANCH_API void WriteGivenDesignVerdict(Cam03& c);
