#pragma once
// The calculation modules as the Run and report menus see them: which items belong to a module,
// which setting is copied into the records before its run, which listing the viewer shows, and
// the library entries that are linked into the program.
#include <array>
#include <string>
#include <vector>
#include "datapackage.h"
#include "settingsfile.h"

enum class SettingsCopy { None, CylinderFormula, SphereFormula, FlangeMethod };

struct ModuleRow {
    int Module;              // ModuleNumber 1..8
    const char* RunItem;     // object names of the menu items
    const char* ReportItem;
    SettingsCopy Copy;       // copied into all ten slots of the group before the run
    const char* Listing;     // the listing the entry writes
    bool ViewerOnlyOnSuccess;  // true: viewer only when the entry returns 0 or more
};

inline constexpr ModuleRow ModuleRows[8] = {
    {1, "T1", "Q1", SettingsCopy::CylinderFormula, "../tem/m01", true},
    {2, "T2", "Q2", SettingsCopy::SphereFormula, "../tem/m02", true},
    {3, "T3", "Q3", SettingsCopy::None, "../tem/m03", false},
    {4, "T4", "Q4", SettingsCopy::FlangeMethod, "../tem/m04", false},
    {5, "TS11", "TS21", SettingsCopy::None, "../tem/m05", false},
    {6, "TS14", "TS24", SettingsCopy::None, "../tem/m06", false},
    {7, "TS12", "TS22", SettingsCopy::None, "../tem/m07", false},
    {8, "TS13", "TS23", SettingsCopy::None, "../tem/m08", false},
};

// The row of a module; nullptr outside 1..8.
const ModuleRow* FindModuleRow(int module);

// A library entry as the program calls it: the record table and the working copy's path.
using ModuleEntry = int (*)(DataPackage& records, const char* projectPath);
struct ModuleEntryBinding {
    int Module;
    ModuleEntry Entry;
};

// The entries linked into the program (moduleentries.cpp); a module without one has its run
// item disabled.
const std::vector<ModuleEntryBinding>& LinkedModuleEntries();

// Writes the module's setting into all ten slots of its group, used or not: Cylinder.FormulaChoice
// (module 1), Head.FormulaChoice (2), Flange.OptionalFlangeMethod = choice + 1 (4).
void ModuleSettingsCopy(int module, const ProgramSettings& settings, DataPackage& records);

// A run of a module whose group holds no entry (cylinders, heads, nozzles, flanges) has nothing
// to calculate: the message that says so, naming the kind of part (GBK); empty when there is a
// part, and for the tubesheet modules, whose one record the entry checks itself.
std::string NothingToRunMessage(int module, const DataPackage& records);

// The report request of a module whose calculation is not part of the program finds no data
// sheets: the message that says so (GBK); empty when the module has its own calculation or a
// library in its place has left its data sheets.
std::string ReportNotInProgramMessage(int module);

// A nozzle sits on its shell by name: the first used cylinder (Location 1) or head (Location 2)
// bearing Nozzle.ShellName; without a location stored, a used cylinder or head of that name. The
// used nozzles whose shell is gone (deleted or renamed since the nozzle was put on it): their
// shell data are a copy of a shell that the vessel no longer has, so they are not calculated. A nozzle without a shell name is
// not among them: the nozzle library's input check lists that fault itself.
std::vector<int32_t> NozzlesWithoutShell(const DataPackage& records);

// The message before a nozzle run that leaves out the nozzles without a shell, naming each with
// the shell it names (GBK); empty when every nozzle has its shell.
std::string NozzlesWithoutShellMessage(const DataPackage& records);

// The thirty nozzle slots handed to the nozzle library: the used nozzles in slot order, then
// free slots, with a flag per slot for the nozzles whose shell is gone, which the library lists
// but does not calculate. The records are the package's own (the library writes nothing back
// into them); the table lives as long as this object.
class NozzleRunTable {
public:
    explicit NozzleRunTable(const DataPackage& records);
    NozzleRunTable(const NozzleRunTable&) = delete;
    NozzleRunTable& operator=(const NozzleRunTable&) = delete;
    ::Nozzle** Slots() { return slots_.data(); }
    const unsigned char* ShellGone() const { return gone_.data(); }

private:
    std::array<::Nozzle*, NozzleCapacity> slots_{};
    std::array<unsigned char, NozzleCapacity> gone_{};
    ::Nozzle free_;  // named "$$$"
};
