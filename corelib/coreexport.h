#pragma once
// Symbols of the shared libraries are exported with default visibility, so that exception
// classes thrown in one library are caught in another.
#define CORE_API __attribute__((visibility("default")))
