#include "moduleruns.h"

const ModuleRow* FindModuleRow(int module) {
    for (const auto& row : ModuleRows)
        if (row.Module == module) return &row;
    return nullptr;
}

void ModuleSettingsCopy(int module, const ProgramSettings& settings, DataPackage& records) {
    const ModuleRow* row = FindModuleRow(module);
    if (!row) return;
    switch (row->Copy) {
    case SettingsCopy::CylinderFormula:
        for (auto* c : records.Cylinder) c->FormulaChoice = settings.CylinderFormula;
        break;
    case SettingsCopy::SphereFormula:
        for (auto* h : records.Head) h->FormulaChoice = settings.SphereFormula;
        break;
    case SettingsCopy::FlangeMethod:
        for (auto* f : records.Flange) f->OptionalFlangeMethod = settings.FlangeMethod + 1;
        break;
    case SettingsCopy::None: break;
    }
}
