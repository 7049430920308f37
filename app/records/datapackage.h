#pragma once
// The vessel record table: 74 records in fixed slots, and the helpers that turn the indices and
// names stored in records into slots. Indices read from records are never trusted: every helper
// checks the range and answers nullptr or -1 outside it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "cylinder.h"
#include "flange.h"
#include "general.h"
#include "head.h"
#include "nozzle.h"
#include "recordcommon.h"
#include "recordsexport.h"
#include "tubesheet.h"

// Slot numbers of the groups and their sizes.
constexpr int FirstGeneralSlot = 0;
constexpr int FirstCylinderSlot = 10;
constexpr int FirstHeadSlot = 20;
constexpr int FirstNozzleSlot = 30;
constexpr int FirstFlangeSlot = 60;
constexpr int FirstTubeSheetSlot = 70;
constexpr int SlotCount = 74;
constexpr int32_t HeadCapacity = 10;
constexpr int32_t NozzleCapacity = 30;
constexpr int32_t FlangeCapacity = 10;
constexpr int32_t TubeSheetCapacity = 4;

// A part that refers to another record: its kind word ("封头", "法兰", "接管", "管板") and its
// name (a tubesheet by the name of its exchanger's tubesheet).
struct DependentPart {
    std::string kind;
    std::string name;
};

class RECORDS_API DataPackage {
public:
    // The slots in slot order, one array per group; a library entry receives the address of its
    // group's first slot (for example Cylinder for slot 10) and indexes from there.
    ::General* General[CylinderCapacity];      // slots 0..9: General i belongs to cylinder i
    ::Cylinder* Cylinder[CylinderCapacity];    // slots 10..19
    ::Head* Head[HeadCapacity];                // slots 20..29
    ::Nozzle* Nozzle[NozzleCapacity];          // slots 30..59
    ::Flange* Flange[FlangeCapacity];          // slots 60..69
    ::TubeSheet* TubeSheet[TubeSheetCapacity];  // slots 70..73: 69 + ExchangerType

    // Creates the 10 General, 10 Cylinder, 10 Head, 30 Nozzle, 10 Flange and 4 TubeSheet records,
    // in that order, with their defaults.
    DataPackage();
    ~DataPackage();
    DataPackage(const DataPackage&) = delete;
    DataPackage& operator=(const DataPackage&) = delete;

    // The record of slot 0..73 as bytes, and its size; nullptr and 0 outside the table.
    void* SlotRecord(int slot);
    const void* SlotRecord(int slot) const;
    static std::size_t SlotRecordSize(int slot);

    // Records by the indices stored in records; nullptr when the index is out of range.
    ::General* GeneralOf(int32_t cylinderIndex) const;
    ::Cylinder* CylinderOf(int32_t cylinderIndex) const;
    ::Head* HeadAt(int32_t headIndex) const;
    ::Nozzle* NozzleAt(int32_t nozzleIndex) const;
    ::Flange* FlangeOf(int32_t flangeIndex) const;
    ::TubeSheet* TubeSheetOf(int32_t exchangerType) const;  // 1..4

    // Used records of a group: the slots before the first one named "$$$".
    int32_t UsedCylinderCount() const;
    int32_t UsedHeadCount() const;
    int32_t UsedNozzleCount() const;
    int32_t UsedFlangeCount() const;

    // First used record with exactly this name (compared within the 50 bytes of the field); -1 when
    // there is none, or the name is empty or "$$$".
    int32_t FindCylinderByName(const std::string& name) const;
    int32_t FindHeadByName(const std::string& name) const;
    int32_t FindFlangeByName(const std::string& name) const;

    // A reference (a name beside an index, as in Head, Flange and TubeSheet) that names a used
    // record: the index, when the name is not empty, the index is in range, the record there is
    // used and bears that name; -1 otherwise.
    int32_t MatchingCylinderIndex(const char (&name)[RecordTextSize], int32_t index) const;
    int32_t MatchingFlangeIndex(const char (&name)[RecordTextSize], int32_t index) const;

    // After the records of a group were shifted down over a deleted slot: the references of the
    // used heads and flanges and of the tubesheets to that group follow the shift. An index above
    // the slot goes one down; one at the slot becomes no reference (empty name, index -1); an
    // empty name is no reference and stays as it is.
    void ReferencesAfterCylinderDelete(int32_t slot);
    void ReferencesAfterFlangeDelete(int32_t slot);

    // The used parts whose references name the used record at slot, each part once, in the order
    // heads, flanges, nozzles, tubesheets; empty for a slot out of range or not used. A reference
    // by name and index names the record when its index is slot and its name the record's; a
    // nozzle's shell by name alone names the first used record bearing it (a cylinder for
    // Location 1, a head for 2, either without a location). A head names its flange only as a
    // bolted flat cover, the one kind that uses it.
    std::vector<DependentPart> DependentsOfCylinder(int32_t slot) const;
    std::vector<DependentPart> DependentsOfHead(int32_t slot) const;
    std::vector<DependentPart> DependentsOfFlange(int32_t slot) const;

    // After the used record of a group at slot took a new name (the record holds it already):
    // every reference that named that record under oldName takes the new name, so that it goes on
    // naming it. A reference by name and index follows when its index is slot and its name
    // oldName; a nozzle's shell (by name alone, a cylinder for Location 1, a head for 2) follows
    // when oldName found that record, the first used one bearing it. Nothing happens for a slot
    // out of range or not used, or when the name did not change.
    void ReferencesAfterCylinderRename(int32_t slot, const std::string& oldName);
    void ReferencesAfterFlangeRename(int32_t slot, const std::string& oldName);
    void ReferencesAfterHeadRename(int32_t slot, const std::string& oldName);

private:
    void FreeRecords();
};

static_assert(offsetof(DataPackage, General) == FirstGeneralSlot * sizeof(void*));
static_assert(offsetof(DataPackage, Cylinder) == FirstCylinderSlot * sizeof(void*));
static_assert(offsetof(DataPackage, Head) == FirstHeadSlot * sizeof(void*));
static_assert(offsetof(DataPackage, Nozzle) == FirstNozzleSlot * sizeof(void*));
static_assert(offsetof(DataPackage, Flange) == FirstFlangeSlot * sizeof(void*));
static_assert(offsetof(DataPackage, TubeSheet) == FirstTubeSheetSlot * sizeof(void*));
static_assert(sizeof(DataPackage) == SlotCount * sizeof(void*));

// Slot numbers from stored indices; -1 when out of range.
inline int CylinderSlot(int32_t cylinderIndex) {
    return IsValidCylinderIndex(cylinderIndex) ? FirstCylinderSlot + cylinderIndex : -1;
}
inline int FlangeSlot(int32_t flangeIndex) {
    return flangeIndex >= 0 && flangeIndex < FlangeCapacity ? FirstFlangeSlot + flangeIndex : -1;
}
inline int TubeSheetSlot(int32_t exchangerType) {
    return exchangerType >= 1 && exchangerType <= TubeSheetCapacity ? FirstTubeSheetSlot - 1 + exchangerType : -1;
}

// For library entries that receive a group's slots: the record at index, nullptr when the index
// is outside 0..capacity-1 or the slots are missing.
template <class R>
R* RecordAt(R* const* table, int32_t capacity, int32_t index) {
    return table && index >= 0 && index < capacity ? table[index] : nullptr;
}

// The number of used records among the capacity slots of table: the index of the first record named "$$$"
// (or of the first missing one), capacity when none is.
template <class R>
int32_t CountUsedSlots(R* const* table, int32_t capacity) {
    if (!table) return 0;
    for (int32_t i = 0; i < capacity; ++i) {
        if (!table[i] || IsEmptySlotName(table[i]->Name)) return i;
    }
    return capacity;
}

// A reference by name and index: the index when the name is not empty and the index lies in
// 0..capacity-1; -1 otherwise. An empty name refers to nothing, whatever the index holds.
inline int32_t ReferencedIndex(const char (&name)[RecordTextSize], int32_t index, int32_t capacity) {
    return name[0] != '\0' && index >= 0 && index < capacity ? index : -1;
}

// For library entries that receive a group's slots: a reference by name and index that names a
// used record of the group, that is the index, when the name is not empty, the index lies among
// the used slots and the record there bears that name (both read within their 50 bytes); -1
// otherwise. DataPackage::MatchingCylinderIndex and MatchingFlangeIndex answer the same.
template <class R>
int32_t MatchingRecordIndex(R* const* table, int32_t capacity, const char (&name)[RecordTextSize], int32_t index) {
    const int32_t i = ReferencedIndex(name, index, capacity);
    if (i < 0 || i >= CountUsedSlots(table, capacity)) return -1;
    const std::size_t n = strnlen(name, RecordTextSize);
    return strnlen(table[i]->Name, RecordTextSize) == n && std::memcmp(table[i]->Name, name, n) == 0 ? i : -1;
}

// The listing line of a run for a reference (role "与封头相连圆筒", kind "圆筒") whose index names
// no used record: it names the part the engineer chose, so that it can be chosen again after it
// was deleted, or says that none was chosen; never the slot index, which after a deletion is -1.
RECORDS_API std::string MissingReferenceLine(const char* role, const char (&name)[RecordTextSize], const char* kind);
