#pragma once
// Symbols of shellcalc are exported with default visibility: the program binds the entry and the
// head, cone, nozzle and tubesheet libraries use the cylinder classes.
#define SHELL_API __attribute__((visibility("default")))
