#pragma once
// The nozzle input form "开孔补强" without widgets: the list of up to 30 nozzles (add, select,
// rename, delete), the symbol and location page with the shell rule, the shell data page with the
// shell data exchange, the dense-reinforcement page of a hemispherical head, the nozzle page and
// the nozzle loads, the page binding with the nozzle records and the material lookups. Nozzle k of
// the form is record slot 30 + k.
#include <cstdint>
#include <string>
#include "datapackage.h"
#include "formmodel.h"
#include "services.h"
#include "shellexchange.h"

// Page codes: the page's index in the page control.
enum NozzlePageCode {
    NozzleSymbolPage = 0,  // TabSheet4 "管口符号及补强方法"
    ShellDataPage = 1,     // TabSheet1 "壳体数据"
    DensePage = 2,         // TabSheet2 "球壳径向开孔补强结构数据"
    NozzleDataPage = 3,    // TabSheet3 "接管数据"
    NozzleLoadPage = 4,    // TabSheet5 "接管外载荷"
};
constexpr int NozzlePageCount = 5;

class NozzleForm {
public:
    struct Services {
        formmodel::MaterialLookup* materials = nullptr;
        formmodel::DataFolder data;
    };

    // Builds the form, runs FormCreate and clears its controls once more.
    NozzleForm(DataPackage& package, const Services& services);
    NozzleForm(const NozzleForm&) = delete;
    NozzleForm& operator=(const NozzleForm&) = delete;

    formmodel::Form& Form() { return form_; }
    const formmodel::Form& Form() const { return form_; }
    formmodel::Control& operator[](const std::string& name) { return form_[name]; }
    int CurrentNozzleIndex() const { return current_; }

    // Copies one page between its controls and the current nozzle; another code does nothing.
    void LoadNozzlePage(int page);
    void StoreNozzlePage(int page);
    void LoadVisibleNozzlePages();
    void StoreVisibleNozzlePages();
    void ResetNozzleControls();

    // The shell data exchange of the current nozzle (cylinder i, head j with its cone segment s).
    void TakeShellDataFromCylinder(int i);
    void TakeShellDataFromHead(int j, long long s);
    void WriteShellDataBack();

    std::string PictureFile(const std::string& name) const;

    // Form and list.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void FormClose();
    void ListBox1Click();
    void ListBox1MouseUp();
    void Edit1Change();
    void Button1Click();
    void Button2Click();
    // Page rules.
    void RadioGroup6Click();
    void ComboBox3Click();
    // The note that an opening in a head other than a hemisphere, a flat cover or a cone is not
    // calculated under internal pressure: shown while the current nozzle is placed there so.
    void ShowInternalPressureNote();
    // The note that the shell's calculated thickness copied from cylinder i under external
    // pressure is no result of that cylinder's current input.
    void ShowStaleShellThicknessNote(int cylinder);
    // The same for the calculated thickness copied from head j (a cone's segment included).
    void ShowStaleHeadThicknessNote(int head);
    void ComboBox4Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox4Click();
    void DenseTypeClick(int type);  // RadioButton1Click .. RadioButton4Click
    void TabSheet4Show();
    void TabSheet1Show();
    void TabSheet1Exit();
    void TabSheet3Show();
    // Material lookups: the shell (ComboBox1Click) and the nozzle (ComboBox2Click).
    void ComboBox1Click();
    void ComboBox2Click();
    void Edit4Exit();

private:
    // Label126 with the note of the shell kind, shown when its result is stale under external pressure.
    void ShowShellResultsNote(bool stale, const char* note);
    void Build();
    void Wire();
    ::Nozzle& Current() { return *package_.Nozzle[current_]; }
    void SelectCurrentRow();
    void SetTabs(int first, int last, bool visible);
    void FillShellList();
    // The shell list offered again with the records as they are now, its text kept.
    void OfferShells();
    void FillMaterialList(const char* choice, const char* list, const std::string& current);
    void MaterialTypeRule(const char* choice, const char* list, const char* box, const std::string& current);
    void EnablePipeAndPlate(bool enabled);
    void ReinforcedLengthRow(const char* caption);
    void ShowCopiedShellData(bool fromCylinder);
    // The shell records of the current nozzle's exchange; false (with a warning naming the shell)
    // when there is no target.
    bool CylinderShell(int i, const std::string& name, ShellRecords& out);
    bool HeadShell(int j, long long s, bool cone, const std::string& name, ShellRecords& out);
    void WarnNoShell(const std::string& name, bool segmentMissing = false, long long segment = 0);
    // Removes nozzle k as Delete does: the later records move up whole, the last used slot
    // becomes free, its row goes.
    void RemoveNozzle(int k);
    void FreeNozzlesWithoutLocation();
    void AddFreshRow();
    void StoreSymbolPage();
    void LoadSymbolPage();
    void LoadShellPage();
    void LoadNozzleDataPage();
    void RunShellLookup(const char* handler);

    DataPackage& package_;
    Services services_;
    formmodel::Form form_;
    int current_ = 0;
    void* records_[1] = {nullptr};
};
