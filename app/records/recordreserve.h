#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The 1950-byte block of spare values that ends every record except General. Each record gives
// its own names to the slots it uses; everything else is carried through the project file unread.
struct RecordReserve {
    float Reals[50];        // 0
    int32_t Ints[50];       // 200; Ints[0] is the record's MaterialStandard where it has one
    char Texts[30][50];     // 400
    uint8_t Flags[50];      // 1900
};

#pragma pack(pop)

static_assert(sizeof(RecordReserve) == 1950);
static_assert(offsetof(RecordReserve, Reals) == 0);
static_assert(offsetof(RecordReserve, Ints) == 200);
static_assert(offsetof(RecordReserve, Texts) == 400);
static_assert(offsetof(RecordReserve, Flags) == 1900);
