#pragma once
// Symbols of the U-tube tubesheet library are exported with default visibility.
#define UBEND_API __attribute__((visibility("default")))
