#pragma once
#include <cstdint>
#include "domeexport.h"

struct Head;
struct Flange;
struct Cylinder;
struct General;

// The calculation of each head kind, as the head run dispatches it.
namespace headdispatch {

// The records of one head: the head, the flange paired with a flat cover (kind 5 only) and the
// cylinder with its general data; all checked to exist before a calculation sees them.
struct HeadRecords {
    Head* head;
    Flange* flange;
    Cylinder* cylinder;
    General* general;
};

// Creates the kind's calculation object, runs it once, writes its results back into the head
// record and destroys it; false when the input check rejected the head. Errors that end the run
// are thrown as GeneralException.
using KindCalculation = bool (*)(HeadRecords&);

struct KindEntry {
    int32_t kind;
    const char* name;       // the kind as the listing names it
    const char* suffix;     // appended to the message of an error that ends the run
    bool usesFlange;        // the calculation receives the paired flange
    KindCalculation calculate;  // nullptr: this version does not calculate the kind
};

// The entry of kinds 1..10; nullptr for any other kind.
DOME_API const KindEntry* Find(int32_t kind);

// The result of a head that could not be calculated: 0 as its calculated thickness (the cone
// segments' for cones).
DOME_API void WriteBackNoResult(Head& head);

// The listing line of a head whose calculation this version does not have.
DOME_API void ListNotCalculated(const Head& head, const KindEntry& kind);

}  // namespace headdispatch
