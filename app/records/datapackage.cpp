/*
 * Owns the records of a project, grouped by kind behind one running slot number, and keeps the
 * links between them in step when records are renamed or deleted. Heads, flanges and tubesheets
 * point to a record by a name beside an index, but nozzles are tied to their shell by name and
 * kind of shell, so the two are followed differently. Each change needs one call of the matching
 * ReferencesAfter method, whose slot counts within the group, not over the whole package. The
 * DependentsOf methods ask the reverse question, which parts refer to a record, and change
 * nothing.
 */
#include "datapackage.h"
#include <cstring>
#include <functional>
#include "gbktext.h"

namespace {

// Two text fields hold the same text, each read within its 50 bytes.
bool SameText(const char (&field)[RecordTextSize], const std::string& text) {
    // A field that fills all 50 bytes has no terminator, so the length is bounded here and the
    // comparison goes by length, not by a closing zero.
    std::size_t n = strnlen(field, RecordTextSize);
    return n == text.size() && std::memcmp(field, text.data(), n) == 0;
}

// An empty name and the free-slot name stand for no record, so a search for either must not hit
// one.
bool IsSearchableName(const std::string& name) { return !name.empty() && name != EmptySlotName; }

// Returns the lowest index when several records share the name, or -1 when none bears it. It looks
// at the first used entries only, so the used records must stand at the front of the group without
// gaps.
template <class R>
int32_t FindByName(R* const* slots, int32_t capacity, const std::string& name) {
    if (!IsSearchableName(name)) return -1;
    int32_t used = CountUsedSlots(slots, capacity);
    for (int32_t i = 0; i < used; ++i) {
        if (SameText(slots[i]->Name, name)) return i;
    }
    return -1;
}

}  // namespace

// The initialisers set all pointers to null before the first allocation, which lets FreeRecords
// run over a half-built package.
DataPackage::DataPackage() : General{}, Cylinder{}, Head{}, Nozzle{}, Flange{}, TubeSheet{} {
    // Built in slot order; a failed allocation frees what was already built.
    try {
        // Inside the class the group arrays hide the record types of the same names, hence the
        // leading :: on each type.
        for (auto& r : General) r = new ::General();
        for (auto& r : Cylinder) r = new ::Cylinder();
        for (auto& r : Head) r = new ::Head();
        for (auto& r : Nozzle) r = new ::Nozzle();
        for (auto& r : Flange) r = new ::Flange();
        for (auto& r : TubeSheet) r = new ::TubeSheet();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the records have
        // to be freed here.
        FreeRecords();
        throw;
    }
}

DataPackage::~DataPackage() { FreeRecords(); }

// Deleting a null pointer does nothing, and each pointer is cleared after its delete, so this
// works on a partly built package and may run again.
void DataPackage::FreeRecords() {
    for (auto& r : General) { delete r; r = nullptr; }
    for (auto& r : Cylinder) { delete r; r = nullptr; }
    for (auto& r : Head) { delete r; r = nullptr; }
    for (auto& r : Nozzle) { delete r; r = nullptr; }
    for (auto& r : Flange) { delete r; r = nullptr; }
    for (auto& r : TubeSheet) { delete r; r = nullptr; }
}

// Shares the slot arithmetic of the const version. Casting const away is allowed because the
// records are created as non-const objects.
void* DataPackage::SlotRecord(int slot) {
    return const_cast<void*>(static_cast<const DataPackage*>(this)->SlotRecord(slot));
}

// The groups follow each other without gaps, so the first boundary above the slot decides its
// group. Cylinders begin at slot 10, so slot 13 is Cylinder[3]; tubesheets begin at 70, so slot 72
// is TubeSheet[2]. A slot outside the range gives null.
const void* DataPackage::SlotRecord(int slot) const {
    if (slot < 0 || slot >= SlotCount) return nullptr;
    if (slot < FirstCylinderSlot) return General[slot - FirstGeneralSlot];
    if (slot < FirstHeadSlot) return Cylinder[slot - FirstCylinderSlot];
    if (slot < FirstNozzleSlot) return Head[slot - FirstHeadSlot];
    if (slot < FirstFlangeSlot) return Nozzle[slot - FirstNozzleSlot];
    if (slot < FirstTubeSheetSlot) return Flange[slot - FirstFlangeSlot];
    return TubeSheet[slot - FirstTubeSheetSlot];
}

// The boundaries must stay the same as in SlotRecord, or a caller would pair a record with the
// size of another kind. An invalid slot gives 0, matching the null there.
std::size_t DataPackage::SlotRecordSize(int slot) {
    if (slot < 0 || slot >= SlotCount) return 0;
    if (slot < FirstCylinderSlot) return sizeof(::General);
    if (slot < FirstHeadSlot) return sizeof(::Cylinder);
    if (slot < FirstNozzleSlot) return sizeof(::Head);
    if (slot < FirstFlangeSlot) return sizeof(::Nozzle);
    if (slot < FirstTubeSheetSlot) return sizeof(::Flange);
    return sizeof(::TubeSheet);
}

::General* DataPackage::GeneralOf(int32_t cylinderIndex) const { return RecordAt(General, CylinderCapacity, cylinderIndex); }
::Cylinder* DataPackage::CylinderOf(int32_t cylinderIndex) const { return RecordAt(Cylinder, CylinderCapacity, cylinderIndex); }
::Head* DataPackage::HeadAt(int32_t headIndex) const { return RecordAt(Head, HeadCapacity, headIndex); }
::Nozzle* DataPackage::NozzleAt(int32_t nozzleIndex) const { return RecordAt(Nozzle, NozzleCapacity, nozzleIndex); }
::Flange* DataPackage::FlangeOf(int32_t flangeIndex) const { return RecordAt(Flange, FlangeCapacity, flangeIndex); }
::TubeSheet* DataPackage::TubeSheetOf(int32_t exchangerType) const {
    // Exchanger types count from 1 and the array from 0: type 1 is TubeSheet[0].
    return RecordAt(TubeSheet, TubeSheetCapacity, exchangerType - 1);
}

int32_t DataPackage::UsedCylinderCount() const { return CountUsedSlots(Cylinder, CylinderCapacity); }
int32_t DataPackage::UsedHeadCount() const { return CountUsedSlots(Head, HeadCapacity); }
int32_t DataPackage::UsedNozzleCount() const { return CountUsedSlots(Nozzle, NozzleCapacity); }
int32_t DataPackage::UsedFlangeCount() const { return CountUsedSlots(Flange, FlangeCapacity); }

int32_t DataPackage::FindCylinderByName(const std::string& name) const { return FindByName(Cylinder, CylinderCapacity, name); }
int32_t DataPackage::FindHeadByName(const std::string& name) const { return FindByName(Head, HeadCapacity, name); }
int32_t DataPackage::FindFlangeByName(const std::string& name) const { return FindByName(Flange, FlangeCapacity, name); }

int32_t DataPackage::MatchingCylinderIndex(const char (&name)[RecordTextSize], int32_t index) const {
    return MatchingRecordIndex(Cylinder, CylinderCapacity, name, index);
}
int32_t DataPackage::MatchingFlangeIndex(const char (&name)[RecordTextSize], int32_t index) const {
    return MatchingRecordIndex(Flange, FlangeCapacity, name, index);
}

namespace {

// One reference (a name beside an index) after slot was deleted from its group: the index it
// holds now. The fields are packed, so the index goes by value.
int32_t FollowDelete(char (&name)[RecordTextSize], int32_t index, int32_t slot) {
    // An empty name means that nothing is referred to, so the index beside it is left alone.
    if (name[0] == '\0') return index;
    if (index == slot) {
        name[0] = '\0';
        return -1;
    }
    // The records behind the deleted one have moved one place forward. After deleting slot 2,
    // index 5 becomes 4, index 1 stays, and index 2 has already become -1 with its name emptied.
    return index > slot ? index - 1 : index;
}

}  // namespace

// Run exactly once for each deleted cylinder: a second call would move the indexes above slot down
// again. It reads no cylinder record, just the stored indexes. Nozzles are not visited, as they
// are matched to a shell by name, with no index to shift.
void DataPackage::ReferencesAfterCylinderDelete(int32_t slot) {
    for (int32_t i = 0, n = UsedHeadCount(); i < n; ++i)
        Head[i]->CylinderIndex = FollowDelete(Head[i]->CylinderName, Head[i]->CylinderIndex, slot);
    for (int32_t i = 0, n = UsedFlangeCount(); i < n; ++i) {
        Flange[i]->CylinderIndex = FollowDelete(Flange[i]->CylinderName, Flange[i]->CylinderIndex, slot);
        Flange[i]->PairedCylinderIndex = FollowDelete(Flange[i]->PairedCylinderName, Flange[i]->PairedCylinderIndex, slot);
    }
    // The tubesheets have no used count here, so all of them are visited; the empty-name test in
    // FollowDelete passes over unset references.
    for (::TubeSheet* t : TubeSheet) {
        t->ChannelCylinderIndex = FollowDelete(t->ChannelCylinderName, t->ChannelCylinderIndex, slot);
        t->ShellCylinderIndex = FollowDelete(t->ShellCylinderName, t->ShellCylinderIndex, slot);
        t->MiddleShellCylinderIndex = FollowDelete(t->MiddleShellCylinderName, t->MiddleShellCylinderIndex, slot);
        t->FloatingChannelCylinderIndex = FollowDelete(t->FloatingChannelCylinderName, t->FloatingChannelCylinderIndex, slot);
    }
}

// Works like the cylinder version, on the records that refer to flanges: heads, and the channel
// and shell sides of the tubesheets.
void DataPackage::ReferencesAfterFlangeDelete(int32_t slot) {
    for (int32_t i = 0, n = UsedHeadCount(); i < n; ++i)
        Head[i]->FlangeIndex = FollowDelete(Head[i]->FlangeName, Head[i]->FlangeIndex, slot);
    for (::TubeSheet* t : TubeSheet) {
        t->ChannelFlangeIndex = FollowDelete(t->ChannelFlangeName, t->ChannelFlangeIndex, slot);
        t->ShellFlangeIndex = FollowDelete(t->ShellFlangeName, t->ShellFlangeIndex, slot);
    }
}

namespace {

// One reference by name and index after the record at slot was renamed from oldName to newName.
void FollowRename(char (&name)[RecordTextSize], int32_t index, int32_t slot, const std::string& oldName,
                  const char (&newName)[RecordTextSize]) {
    // Index and old name must both agree. A reference whose index fits but whose name differs is
    // not taken as pointing to this record and keeps its text. The whole 50-byte field is copied,
    // so nothing of a longer old name remains behind the new one.
    if (index == slot && SameText(name, oldName)) std::memcpy(name, newName, RecordTextSize);
}

// The renamed slot of a group, and whether a reference by name alone found it under oldName:
// false for a slot that is not used or a name that did not change.
template <class R>
bool RenameApplies(R* const* slots, int32_t capacity, int32_t slot, const std::string& oldName) {
    if (!IsSearchableName(oldName) || slot < 0 || slot >= CountUsedSlots(slots, capacity)) return false;
    // The record must already bear its new name when this is asked; if it still bears the old one,
    // there is nothing to pass on.
    return !SameText(slots[slot]->Name, oldName);
}

// A search by name stops at the first record bearing it, so nozzles with oldName belonged to this
// slot only if no earlier record has that name. With "A" on cylinders 1 and 3, renaming 3 leaves
// the nozzles on cylinder 1, while renaming 1 takes them along. Later duplicates do not matter.
template <class R>
bool FirstBearing(R* const* slots, int32_t slot, const std::string& oldName) {
    if (!IsSearchableName(oldName)) return false;
    for (int32_t i = 0; i < slot; ++i)
        if (SameText(slots[i]->Name, oldName)) return false;
    return true;
}

// The nozzles that sit on the renamed shell (location 1 cylinder, 2 head) take its new name.
void NozzlesFollow(::Nozzle* const* nozzles, int32_t used, int32_t location, const std::string& oldName,
                   const char (&newName)[RecordTextSize]) {
    for (int32_t i = 0; i < used; ++i) {
        ::Nozzle& n = *nozzles[i];
        // The location is compared as well because a cylinder and a head may bear the same name;
        // without it, renaming one would pull away the other's nozzles.
        if (n.Location == location && SameText(n.ShellName, oldName)) std::memcpy(n.ShellName, newName, RecordTextSize);
    }
}

}  // namespace

// Call this after the new name has been stored in the record, passing the name it had before. The
// new text is read from the record itself, and the slot is checked against the used count before
// it is dereferenced.
void DataPackage::ReferencesAfterCylinderRename(int32_t slot, const std::string& oldName) {
    if (!RenameApplies(Cylinder, CylinderCapacity, slot, oldName)) return;
    const char (&now)[RecordTextSize] = Cylinder[slot]->Name;
    for (int32_t i = 0, n = UsedHeadCount(); i < n; ++i)
        FollowRename(Head[i]->CylinderName, Head[i]->CylinderIndex, slot, oldName, now);
    for (int32_t i = 0, n = UsedFlangeCount(); i < n; ++i) {
        FollowRename(Flange[i]->CylinderName, Flange[i]->CylinderIndex, slot, oldName, now);
        FollowRename(Flange[i]->PairedCylinderName, Flange[i]->PairedCylinderIndex, slot, oldName, now);
    }
    for (::TubeSheet* t : TubeSheet) {
        FollowRename(t->ChannelCylinderName, t->ChannelCylinderIndex, slot, oldName, now);
        FollowRename(t->ShellCylinderName, t->ShellCylinderIndex, slot, oldName, now);
        FollowRename(t->MiddleShellCylinderName, t->MiddleShellCylinderIndex, slot, oldName, now);
        FollowRename(t->FloatingChannelCylinderName, t->FloatingChannelCylinderIndex, slot, oldName, now);
    }
    // Nozzles are not matched by index, so they follow only when the old name led to this slot and
    // not to an earlier cylinder.
    if (FirstBearing(Cylinder, slot, oldName)) NozzlesFollow(Nozzle, UsedNozzleCount(), 1, oldName, now);
}

// Heads and tubesheets are the records that carry flange references; nozzles are not involved, so
// no search for an earlier bearer is needed.
void DataPackage::ReferencesAfterFlangeRename(int32_t slot, const std::string& oldName) {
    if (!RenameApplies(Flange, FlangeCapacity, slot, oldName)) return;
    const char (&now)[RecordTextSize] = Flange[slot]->Name;
    for (int32_t i = 0, n = UsedHeadCount(); i < n; ++i)
        FollowRename(Head[i]->FlangeName, Head[i]->FlangeIndex, slot, oldName, now);
    for (::TubeSheet* t : TubeSheet) {
        FollowRename(t->ChannelFlangeName, t->ChannelFlangeIndex, slot, oldName, now);
        FollowRename(t->ShellFlangeName, t->ShellFlangeIndex, slot, oldName, now);
    }
}

// Only nozzles are updated: they alone are followed here as parts sitting on a head, with location
// 2 marking that kind of shell.
void DataPackage::ReferencesAfterHeadRename(int32_t slot, const std::string& oldName) {
    if (!RenameApplies(Head, HeadCapacity, slot, oldName)) return;
    if (FirstBearing(Head, slot, oldName)) NozzlesFollow(Nozzle, UsedNozzleCount(), 2, oldName, Head[slot]->Name);
}

namespace {

// The tubesheet of slot 70 + k by its exchanger (ExchangerType k + 1).
const char* const TubeSheetNames[TubeSheetCapacity] = {"U形管式热交换器管板", "浮头式热交换器管板",
                                                      "填函式热交换器管板", "固定管板式热交换器管板"};

// Does the reference (name beside index) name the used record at slot of the group?
template <class R>
bool Names(R* const* slots, int32_t capacity, const char (&name)[RecordTextSize], int32_t index, int32_t slot) {
    return MatchingRecordIndex(slots, capacity, name, index) == slot;
}

// The first used record bearing a nozzle's shell name is slot of the group (location the kind
// of shell, 1 cylinder or 2 head; a nozzle without a location sits on either).
template <class R>
bool CarriesNozzle(R* const* slots, int32_t capacity, const ::Nozzle& n, int32_t location, int32_t slot) {
    // Rejects a nozzle that is placed on the other kind of shell. When cylinders are asked about,
    // location 2 is turned away, while location 0 goes on to the name search.
    if (n.Location != location && (n.Location == 1 || n.Location == 2)) return false;
    // FindByName gives -1 when no record bears the name. That cannot equal slot, because the
    // callers check with IsUsedSlot first that slot is not negative.
    return FindByName(slots, capacity, gbk::GetField(n.ShellName)) == slot;
}

template <class R>
bool IsUsedSlot(R* const* slots, int32_t capacity, int32_t slot) {
    return slot >= 0 && slot < CountUsedSlots(slots, capacity);
}

// The caller's predicate decides which nozzles count, so cylinders and heads share this loop and
// differ only in group and location.
void AddNozzles(std::vector<DependentPart>& parts, ::Nozzle* const* nozzles, int32_t used,
                const std::function<bool(const ::Nozzle&)>& carried) {
    for (int32_t i = 0; i < used; ++i)
        if (carried(*nozzles[i])) parts.push_back({"接管", gbk::GetField(nozzles[i]->Name)});
}

}  // namespace

// Lists heads, flanges, nozzles and tubesheets in that order. An unused slot gives an empty list,
// as does a cylinder that nothing refers to.
std::vector<DependentPart> DataPackage::DependentsOfCylinder(int32_t slot) const {
    std::vector<DependentPart> parts;
    if (!IsUsedSlot(Cylinder, CylinderCapacity, slot)) return parts;
    auto names = [&](const char (&name)[RecordTextSize], int32_t index) {
        return Names(Cylinder, CylinderCapacity, name, index, slot);
    };
    for (int32_t i = 0, n = UsedHeadCount(); i < n; ++i)
        if (names(Head[i]->CylinderName, Head[i]->CylinderIndex)) parts.push_back({"封头", gbk::GetField(Head[i]->Name)});
    for (int32_t i = 0, n = UsedFlangeCount(); i < n; ++i) {
        const ::Flange& f = *Flange[i];
        // One condition covers both references, so a flange naming this cylinder twice is listed
        // once.
        if (names(f.CylinderName, f.CylinderIndex) || names(f.PairedCylinderName, f.PairedCylinderIndex))
            parts.push_back({"法兰", gbk::GetField(f.Name)});
    }
    AddNozzles(parts, Nozzle, UsedNozzleCount(),
               [&](const ::Nozzle& n) { return CarriesNozzle(Cylinder, CylinderCapacity, n, 1, slot); });
    for (int32_t k = 0; k < TubeSheetCapacity; ++k) {
        const ::TubeSheet& t = *TubeSheet[k];
        // The four references are joined for the same reason: a tubesheet using this cylinder on
        // several sides appears once, under the fixed name of its exchanger type.
        if (names(t.ChannelCylinderName, t.ChannelCylinderIndex) || names(t.ShellCylinderName, t.ShellCylinderIndex) ||
            names(t.MiddleShellCylinderName, t.MiddleShellCylinderIndex) ||
            names(t.FloatingChannelCylinderName, t.FloatingChannelCylinderIndex))
            parts.push_back({"管板", TubeSheetNames[k]});
    }
    return parts;
}

std::vector<DependentPart> DataPackage::DependentsOfHead(int32_t slot) const {
    std::vector<DependentPart> parts;
    if (!IsUsedSlot(Head, HeadCapacity, slot)) return parts;
    // Nozzles are the one kind of part looked at for a head, so the list holds nothing else.
    AddNozzles(parts, Nozzle, UsedNozzleCount(),
               [&](const ::Nozzle& n) { return CarriesNozzle(Head, HeadCapacity, n, 2, slot); });
    return parts;
}

std::vector<DependentPart> DataPackage::DependentsOfFlange(int32_t slot) const {
    std::vector<DependentPart> parts;
    if (!IsUsedSlot(Flange, FlangeCapacity, slot)) return parts;
    auto names = [&](const char (&name)[RecordTextSize], int32_t index) {
        return Names(Flange, FlangeCapacity, name, index, slot);
    };
    for (int32_t i = 0, n = UsedHeadCount(); i < n; ++i) {
        const ::Head& h = *Head[i];
        // A flange reference counts only on a flat cover of one of the two bolted types. On
        // another head a flange name may still be filled in, but it does not make that head a
        // dependent.
        const bool bolted = h.Kind == HeadKind::FlatCover &&
                            (h.FlatCoverType == FlatCoverType::Bolted1 || h.FlatCoverType == FlatCoverType::Bolted2);
        if (bolted && names(h.FlangeName, h.FlangeIndex)) parts.push_back({"封头", gbk::GetField(h.Name)});
    }
    for (int32_t k = 0; k < TubeSheetCapacity; ++k) {
        const ::TubeSheet& t = *TubeSheet[k];
        if (names(t.ChannelFlangeName, t.ChannelFlangeIndex) || names(t.ShellFlangeName, t.ShellFlangeIndex))
            parts.push_back({"管板", TubeSheetNames[k]});
    }
    return parts;
}

// Builds one of two messages. A name that is empty or the free-slot name means nothing was chosen,
// and the text names the role alone. Otherwise the text quotes the chosen name and uses kind
// twice, once for what was not found and once for what to choose again.
std::string MissingReferenceLine(const char* role, const char (&name)[RecordTextSize], const char* kind) {
    const std::string chosen = gbk::OneLine(gbk::GetField(name));
    if (chosen.empty() || chosen == EmptySlotName) return std::string("未选择") + role + "，不合理";
    return std::string(role) + "“" + chosen + "”无对应" + kind + "，不合理，请重新选择" + kind;
}
