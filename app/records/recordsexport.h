#pragma once
// Symbols of the records library are exported with default visibility.
#define RECORDS_API __attribute__((visibility("default")))
