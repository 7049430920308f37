#pragma once
// What all vessel records share: the text size, the empty-slot mark, the cylinder link.
//
// Records are byte-packed, so many numbers sit at odd offsets. Reading and writing a field directly
// is fine; binding it to a reference is not (misaligned): copy it or write +r.Field before handing
// it to anything that takes const T& (EXPECT_EQ, std::max, std::min, std::swap).
#include <cstddef>
#include <cstdint>
#include "recordsexport.h"

// Texts in records are char[50]: GBK, zero-terminated, at most 49 bytes.
constexpr std::size_t RecordTextSize = 50;

// A record whose name is this text is a free slot; used records stay packed at the front of
// their group, and every reader stops at the first free one.
inline constexpr char EmptySlotName[] = "$$$";

// Is the name field (read within its 50 bytes) exactly "$$$"?
inline bool IsEmptySlotName(const char (&name)[RecordTextSize]) {
    return name[0] == '$' && name[1] == '$' && name[2] == '$' && name[3] == '\0';
}

// CylinderIndex: 0..9 names cylinder i, i.e. General slot i together with Cylinder slot 10 + i.
constexpr int32_t CylinderCapacity = 10;
inline bool IsValidCylinderIndex(int32_t index) { return index >= 0 && index < CylinderCapacity; }
