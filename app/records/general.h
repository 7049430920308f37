#pragma once
#include <cstddef>
#include <cstdint>
#include "recordcommon.h"
#include "recordenums.h"

#pragma pack(push, 1)

// General design data of pressure chamber i (slots 0..9); entry i belongs to cylinder i.
// Byte-packed: the layout is the project file's and that of every calculation library.
struct RECORDS_API General {
    General();  // zero-fills, SlotMark "$$$"

    char Name[50];                               // reserved
    char SlotMark[50];                           // reserved (see EmptySlotName)
    float DesignPressure;                        // design pressure p of cylinder i and of every part attached to it; greater than 0 internal pressure, less than 0 external pressure (its magnitude is used)
    float DesignTemperature;                     // design temperature, °C
    float InnerDiameter;                         // inner diameter Di of cylinder i; the heads, nozzles, flanges and tubesheets on it use the same diameter
    uint8_t Reserved112[8];                      // reserved
    float ReservedReals[10];                     // reserved
    int32_t ExchangerType;                       // ExchangerType of cylinder i
    int32_t ReservedInts[9];                     // reserved
    char ReservedTexts[10][50];                  // reserved
    uint8_t ReservedFlags[10];                   // reserved
};

#pragma pack(pop)

static_assert(sizeof(General) == 710);
static_assert(offsetof(General, Name) == 0);
static_assert(offsetof(General, SlotMark) == 50);
static_assert(offsetof(General, DesignPressure) == 100);
static_assert(offsetof(General, DesignTemperature) == 104);
static_assert(offsetof(General, InnerDiameter) == 108);
static_assert(offsetof(General, ExchangerType) == 160);
static_assert(offsetof(General, Reserved112) == 112);
static_assert(offsetof(General, ReservedReals) == 120);
static_assert(offsetof(General, ReservedInts) == 164);
static_assert(offsetof(General, ReservedTexts) == 200);
static_assert(offsetof(General, ReservedFlags) == 700);
