#pragma once
// Symbols of branchcalc are exported with default visibility, so that the program binds the entry
// M03 under its plain name.
#define BRANCH_API __attribute__((visibility("default")))
