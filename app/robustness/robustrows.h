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
    void (*AddParts)(DataPackage& vessel, int which);  // its parts of valid vessel 0 or 1; may be nullptr
    ModuleEntry Entry = nullptr;           // set for the harness's own planted entries only
};

struct FormWalkRow {
    FormKind Kind;                          // the form of InputFormFactories()
    const char* Name;
    void (*Walk)(DataPackage& records);     // builds the form model over the records and walks it
};

const std::vector<EntryRow>& EntryRows();
const std::vector<FormWalkRow>& FormWalkRows();

// The valid vessels the rounds start from, in turn: more parts than the record table holds at
// once (ten heads) are spread over them. Each holds the parts of every row in order.
constexpr int ValidVesselCount = 2;
void BuildValidVessel(int which, DataPackage& vessel);

// A valid vessel as the rounds use it: its project-file bytes and the slots its parts fill.
struct ValidVessel {
    std::string Bytes;
    std::vector<int> Slots;
};
std::vector<ValidVessel> ValidVessels();

// The entry of a row: its own, or the run table's entry of its module (nullptr when not linked).
ModuleEntry EntryOf(const EntryRow& row);
