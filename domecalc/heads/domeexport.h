#pragma once
// Symbols of domecalc are exported with default visibility, so that the program binds the entry
// and exceptions thrown here are caught elsewhere.
#define DOME_API __attribute__((visibility("default")))
