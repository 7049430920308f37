#include "robustrows.h"
#include <cstring>
#include "robustvessel.h"

const std::vector<EntryRow>& EntryRows() {
    static const std::vector<EntryRow> rows = {
        {1, "CylinderCal", {RecordKind::Cylinder}, AddCylinders},
        {2, "HeadCal", {RecordKind::Head}, AddHeads},
        {6, "FixedCal", {}, nullptr},
    };
    return rows;
}

const std::vector<FormWalkRow>& FormWalkRows() {
    static const std::vector<FormWalkRow> rows = {
        {FormKind::Cylinder, "TForm1", WalkCylinderForm},
    };
    return rows;
}

void BuildValidVessel(DataPackage& vessel, std::vector<int>* usedSlots) {
    for (const EntryRow& row : EntryRows()) {
        if (row.AddParts) row.AddParts(vessel);
    }
    if (!usedSlots) return;
    usedSlots->clear();
    DataPackage blank;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (std::memcmp(vessel.SlotRecord(slot), blank.SlotRecord(slot), DataPackage::SlotRecordSize(slot)) != 0)
            usedSlots->push_back(slot);
    }
}

ModuleEntry EntryOf(const EntryRow& row) {
    if (row.Entry) return row.Entry;
    for (const ModuleEntryBinding& b : LinkedModuleEntries()) {
        if (b.Module == row.Module) return b.Entry;
    }
    return nullptr;
}
