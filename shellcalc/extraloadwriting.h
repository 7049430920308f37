#pragma once
// The combined-load writers that the cylinder and the cone share: the listing lines of the load
// case and the fields 2 to 77 of the extra-load data sheet, from the extra-load record after the
// external-pressure extra-load check.
#include <string>
#include "generalcylinderextraload.h"
#include "newm71.h"
#include "shellexport.h"

namespace extraloadwriting {

// The load case by exact tests of the pressure p, F and M against 0.
enum class LoadCase { None, PressureOnly, ForceOnly, MomentOnly, PressureForce, PressureMoment, All, ForceMoment };
SHELL_API LoadCase CaseOf(float p, float F, float M);

// "  组合载荷 : " with the case's name, its stresses, allowables and conclusions.
SHELL_API std::string CaseLines(const GeneralCylinderExtraLoad& x, float p);

// Fields 2 to 77 of the extra-load sheet into c (Chinese) and the verdicts into e (English, with
// the caller's words), each as "\n<n> <value>"; chart holds the moduli of the axial check, de is
// the effective thickness the stresses were worked out with.
SHELL_API void SheetFields(const GeneralCylinderExtraLoad& x, const NewM71& chart, float p, float de,
                           const char* passEnglish, const char* failEnglish, std::string& c, std::string& e);

}  // namespace extraloadwriting
