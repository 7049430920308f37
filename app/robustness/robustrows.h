#pragma once
// The table of what the robustness rounds run: every module entry of the program's run table,
// with the record kinds it may write and the parts it adds to the valid vessel, and every input
// form model with its walk (load every page, store it back). A module entry or input form joins
// the program together with its row here.
#include <string>
#include <vector>
#include "datapackage.h"
#include "inputform.h"
#include "moduleruns.h"
#include "recordfields.h"

struct EntryRow {
    int Module;                            // the row of LinkedModuleEntries() that is called
    const char* Name;                      // the entry's name, for the reports
    std::vector<RecordKind> Owns;          // record kinds the entry may write
    void (*AddParts)(DataPackage& vessel);  // the entry's parts of the valid vessel; may be nullptr
    ModuleEntry Entry = nullptr;           // set for the harness's own planted entries only
};

struct FormWalkRow {
    FormKind Kind;                          // the form of InputFormFactories()
    const char* Name;
    void (*Walk)(DataPackage& records);     // builds the form model over the records and walks it
};

const std::vector<EntryRow>& EntryRows();
const std::vector<FormWalkRow>& FormWalkRows();

// The valid vessel: the parts of every row in order; the slots it uses are listed in usedSlots.
void BuildValidVessel(DataPackage& vessel, std::vector<int>* usedSlots = nullptr);

// The entry of a row: its own, or the run table's entry of its module (nullptr when not linked).
ModuleEntry EntryOf(const EntryRow& row);
