#pragma once
// Symbols of jointcalc are exported with default visibility, so that the program binds the entries.
#define JOINT_API __attribute__((visibility("default")))
