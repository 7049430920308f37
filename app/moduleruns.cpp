/*
 * Prepares the run of a calculation module and the texts shown when it cannot go ahead. The module
 * number selects a row of ModuleRows or of a local table, and an empty string from a message
 * function means there is nothing to tell the user. Nozzles are matched to shells in one place,
 * SitsOnItsShell, so the message and the flags of NozzleRunTable agree on which nozzles are left
 * out. Of the functions here only ModuleSettingsCopy writes to the records.
 */
#include "moduleruns.h"
#include "gbktext.h"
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
        // The record holds the setting plus one, so a setting of 0 is stored as 1; the two formula
        // choices above are copied unchanged.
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
    // Modules 5 to 8 have no row in the table and end here, as does an unknown number.
    return std::string();
}

std::string ReportNotInProgramMessage(int module) {
    // The module is tested first, so the file lookup happens for module 6 alone.
    if (module != 6 || installpath::Exists(resultfile::SheetPath(module))) return std::string();
    return std::string(FixedCalNotInProgram) + "，没有计算结果，不能形成计算书。";
}

namespace {

bool SitsOnItsShell(const DataPackage& records, const ::Nozzle& n) {
    if (n.ShellName[0] == '\0') return true;  // the library's input check says so
    const std::string name = gbk::GetField(n.ShellName);
    switch (n.Location) {
    case 1: return records.FindCylinderByName(name) >= 0;
    case 2: return records.FindHeadByName(name) >= 0;
    // no location stored: a shell of either kind that bears the name
    default: return records.FindCylinderByName(name) >= 0 || records.FindHeadByName(name) >= 0;
    }
}

}  // namespace

std::vector<int32_t> NozzlesWithoutShell(const DataPackage& records) {
    std::vector<int32_t> missing;
    // The collected indexes are zero-based slots of records.Nozzle in ascending order; the message
    // adds 1 when it shows one.
    for (int32_t k = 0, used = records.UsedNozzleCount(); k < used; ++k)
        if (!SitsOnItsShell(records, *records.Nozzle[k])) missing.push_back(k);
    return missing;
}

std::string NozzlesWithoutShellMessage(const DataPackage& records) {
    const std::vector<int32_t> missing = NozzlesWithoutShell(records);
    if (missing.empty()) return std::string();
    std::string text = "下列接管开孔所在的壳体不存在，不进行计算：\n";
    for (int32_t k : missing) {
        const ::Nozzle& n = *records.Nozzle[k];
        std::string symbol = gbk::OneLine(gbk::GetField(n.Name));
        // an unnamed nozzle by its place in the form's list, as the engineer counts
        if (symbol.empty()) symbol = "（未命名，接管列表第 " + std::to_string(k + 1) + " 个）";
        const std::string shell = "“" + gbk::OneLine(gbk::GetField(n.ShellName)) + "”";
        text += "  接管 " + symbol + "：";
        if (n.Location == 1) text += "圆筒" + shell + "\n";
        else if (n.Location == 2) text += "封头" + shell + "\n";
        else text += "壳体" + shell + "\n";
    }
    return text + "请在“数据输入 > 开孔补强”中为其重新选择开孔部位及壳体名称。";
}

// The slots point into the package and at this object's own free_, so the package must outlive the
// table.
NozzleRunTable::NozzleRunTable(const DataPackage& records) {
    // Filling first leaves no null pointer: with 3 used nozzles, slots 0 to 2 are replaced and the
    // rest share the one free record.
    slots_.fill(&free_);
    for (int32_t k = 0, used = records.UsedNozzleCount(); k < used; ++k) {
        slots_[k] = records.Nozzle[k];
        // Free slots keep the 0 from the member's initialiser.
        gone_[k] = SitsOnItsShell(records, *records.Nozzle[k]) ? 0 : 1;
    }
}
