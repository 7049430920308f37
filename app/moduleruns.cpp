#include "moduleruns.h"
#include "installpath.h"
#include "resultfile.h"
#include "rigidcalc.h"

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

std::string NothingToRunMessage(int module, const DataPackage& records) {
    struct Group {
        int module;
        int32_t (DataPackage::*used)() const;
        const char* part;      // as the input menu names it
        const char* entries;   // what the user enters in its form
    };
    static const Group groups[] = {
        {1, &DataPackage::UsedCylinderCount, "圆筒", "圆筒"},
        {2, &DataPackage::UsedHeadCount, "封头", "封头"},
        {3, &DataPackage::UsedNozzleCount, "开孔补强", "接管"},
        {4, &DataPackage::UsedFlangeCount, "法兰", "法兰"},
    };
    for (const Group& g : groups) {
        if (g.module != module) continue;
        if ((records.*g.used)() > 0) return std::string();
        return std::string("还没有输入") + g.entries + "，不能进行" + g.part + "计算。\n请先在“数据输入 > " + g.part +
               "”中输入" + g.entries + "。";
    }
    return std::string();
}

std::string ReportNotInProgramMessage(int module) {
    if (module != 6 || installpath::Exists(resultfile::SheetPath(module))) return std::string();
    return std::string(FixedCalNotInProgram) + "，没有计算结果，不能形成计算书。";
}
