#pragma once
// The flange input form "法兰" without widgets: up to ten bolted flanges on five pages; the list
// of flanges (add, select, rename, delete), the property, connected- and paired-cylinder rules,
// the flange-form, facing, seat-shape, gasket and bolt-size rules, the material lookups, the
// page binding with the records (page 1 also into the connected cylinder's General and
// Cylinder records) and the standard flange dialog. Flange i of the form is record slot 60 + i.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "datapackage.h"
#include "flangedata.h"
#include "formmodel.h"
#include "services.h"

// Page codes: the page's index in the page control.
enum FlangePage {
    FlangeNamePage = 0,   // "法兰名称及属性"
    FlangeBasicPage = 1,  // "法兰基本数据"
    StructurePage = 2,    // "法兰结构数据"
    BoltingPage = 3,      // "螺栓及垫片数据"
    ContactPage = 4,      // "垫片接触面数据"
};
constexpr int FlangePageCount = 5;

class TForm4;
class TFormFlanInPara;

class FlangeInputForm {
public:
    struct Services {
        formmodel::MaterialLookup* materials = nullptr;
        formmodel::GasketList* gaskets = nullptr;
        flangedata::FlangeDatabase* flanges = nullptr;
        formmodel::DataFolder data;
        // Shows the standard flange dialog modally; it returns when the dialog is closed.
        std::function<void(TFormFlanInPara&)> runDialog;
    };

    // Builds the form, clears its controls and runs FormCreate.
    FlangeInputForm(DataPackage& package, const Services& services);
    ~FlangeInputForm();
    FlangeInputForm(const FlangeInputForm&) = delete;
    FlangeInputForm& operator=(const FlangeInputForm&) = delete;

    formmodel::Form& Form() { return form_; }
    const formmodel::Form& Form() const { return form_; }
    formmodel::Control& operator[](const std::string& name) { return form_[name]; }
    int CurrentFlangeIndex() const { return current_; }
    DataPackage& Package() { return package_; }

    // Copies one page between its controls and the records; another code does nothing.
    void LoadFlangePage(int page);
    void StoreFlangePage(int page);
    void LoadVisibleFlangePages();
    void StoreVisibleFlangePages();
    void ResetFlangeControls();

    std::string PictureFile(const std::string& name) const;

    // Form and list.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void FormClose();
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1MouseUp();  // also the mouse press and the column right click
    void Edit45Change();
    void Button1Click();
    void Button2Click();
    // Page rules.
    void RadioGroup5Click();
    void ComboBox6Click();
    void CheckBox5Click();
    void ComboBox7Click();
    void CheckBox3Click();
    void RadioGroup1Click();
    void CheckBox2Click();
    void RadioGroup3Click();
    void RadioGroup2Click();
    void RadioGroup4Click();
    void SeatShapeClick(int shape);  // RadioButton1Click .. RadioButton7Click
    void ComboBox3Change();
    void ComboBox4Change();
    void TabSheet3Show();
    void CheckBox1Click();
    // Disables the fields a standard flange of that table (StandardFlangeTable item 0..2) takes
    // from the table: after the dialog's fill, and when a page shows a flange so filled.
    void LockStandardFlangeFields(int table);
    // Material lookups by the click handler of their name list, and the temperature exit rule.
    void RunLookup(const char* handler);
    void Edit43Exit();

private:
    void Build();
    void Wire();
    ::Flange& CurrentFlange() { return *package_.Flange[current_]; }
    // The connected cylinder's slot when the stored reference names a used cylinder of that
    // name, -1 otherwise.
    int32_t ConnectedSlot();
    void* const* Records(bool warnMissing = false);
    std::string PropertyText(int32_t property) const;
    formmodel::ListItem ListItemOf(const std::string& name, int32_t property) const;
    void SelectCurrentRow();
    void SelectFlange(bool blank);
    void SetTabs(int first, int last, bool visible);
    int32_t CylinderSlotInto(const char* list, const char* edit);
    void GasketLayout();
    void RadioGroup5Fill();  // the two cylinder lists for the chosen property
    void StoreNamePage();
    void LoadNamePage();
    void LoadBasicPage();
    void StoreBasicPage();

    DataPackage& package_;
    Services services_;
    formmodel::Form form_;
    int current_ = 0;
    bool loadingBox1_ = false;  // a load sets CheckBox1: no dialog
    bool blanking_ = false;     // ResetFlangeControls or a load sets CheckBox3: nothing stored
    void* records_[3] = {nullptr, nullptr, nullptr};
};

// The standard flange dialog "标准法兰数据": a standard and a nominal pressure; "确定" looks the
// standard flange of the cylinder's inner diameter up and fills the flange and the form.
class TFormFlanInPara {
public:
    TFormFlanInPara(FlangeInputForm& owner, int32_t cylinderIndex, int flangeSlot, ::Flange& flange,
                    ::General& general, flangedata::FlangeDatabase* database);

    formmodel::Form& Form() { return form_; }
    formmodel::Control& operator[](const std::string& name) { return form_[name]; }

    void FormShow();
    // "确定": GetData, then closes unless the tables could not be read.
    void Button1Click();
    void Button2Click();
    // Looks up and fills; false when the tables could not be read (the dialog stays open).
    bool GetData();

    // Asked to close (the runner ends the modal loop); closed() tells whether it was.
    std::function<void()> requestClose;
    bool Closed() const { return closed_; }

private:
    void Close();

    FlangeInputForm& owner_;
    int32_t cylinderIndex_;
    int flangeSlot_;
    ::Flange& flange_;
    ::General& general_;
    flangedata::FlangeDatabase* database_;
    formmodel::Form form_;
    bool closed_ = false;
};
