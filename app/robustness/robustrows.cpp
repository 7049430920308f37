/*
 * Holds the tables that tie module entries to the functions adding their parts and form kinds to
 * their walks, and builds the valid vessels from them. ValidVessels runs BuildValidVessel for each
 * variant and stores the file bytes with the slots in use; EntryOf finds the function to call for
 * a row.
 */
#include "robustrows.h"
#include <cstring>
#include "projectfile.h"
#include "robustvessel.h"

const std::vector<EntryRow>& EntryRows() {
    static const std::vector<EntryRow> rows = {
        {1, "CylinderCal", {RecordKind::Cylinder}, AddCylinders},
        {2, "HeadCal", {RecordKind::Head}, AddHeads},
        {3, "M03", {}, AddNozzles},
        {4, "FlangeCal", {RecordKind::Flange}, AddFlanges},
        {5, "UexchanCal", {}, AddUTubeSheet},
        {6, "FixedCal", {}, nullptr},
        {7, "FexchanCal", {}, AddFloatingHeadSheet},
        {8, "EfexCal", {}, AddPackedFloatingHeadSheet},
    };
    return rows;
}

// Two rows share the name "TForm6", so only the form kind identifies a row.
const std::vector<FormWalkRow>& FormWalkRows() {
    static const std::vector<FormWalkRow> rows = {
        {FormKind::Cylinder, "TForm1", WalkCylinderForm},
        {FormKind::Head, "TForm2", WalkHeadForm},
        {FormKind::Nozzle, "TForm3", WalkNozzleForm},
        {FormKind::Flange, "TForm4", WalkFlangeForm},
        {FormKind::UTubeSheet, "TForm5", WalkUTubeSheetForm},
        {FormKind::FloatingHeadSheet, "TForm6", WalkFloatingHeadSheetForm},
        {FormKind::PackedFloatingHeadSheet, "TForm6", WalkPackedFloatingHeadSheetForm},
        {FormKind::FixedSheet, "TForm7", WalkFixedSheetForm},
    };
    return rows;
}

// Adds to what the vessel already holds, so pass a fresh one. Rows without AddParts, such as
// FixedCal, are skipped.
void BuildValidVessel(int which, DataPackage& vessel) {
    for (const EntryRow& row : EntryRows()) {
        if (row.AddParts) row.AddParts(vessel, which);
    }
}

std::vector<ValidVessel> ValidVessels() {
    std::vector<ValidVessel> vessels(ValidVesselCount);
    const DataPackage blank;
    for (int which = 0; which < ValidVesselCount; ++which) {
        DataPackage vessel;
        BuildValidVessel(which, vessel);
        vessels[which].Bytes = ProjectFileBytes(vessel);
        for (int slot = 0; slot < SlotCount; ++slot) {
            // A slot counts as used when its bytes differ from those of a blank package.
            if (std::memcmp(vessel.SlotRecord(slot), blank.SlotRecord(slot), DataPackage::SlotRecordSize(slot)) != 0)
                vessels[which].Slots.push_back(slot);
        }
    }
    return vessels;
}

// A row's own entry takes precedence over the linked one; the result is nullptr when neither
// exists.
ModuleEntry EntryOf(const EntryRow& row) {
    if (row.Entry) return row.Entry;
    for (const ModuleEntryBinding& b : LinkedModuleEntries()) {
        if (b.Module == row.Module) return b.Entry;
    }
    return nullptr;
}
