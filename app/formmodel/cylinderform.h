#pragma once
// The cylinder input form "圆筒" without widgets: its six pages and controls, the list of
// cylinders (add, select, rename, delete), the show and hide rules, the exchanger type and the
// main window's tubesheet menus, the page binding with the records and the material and
// ring-section look-ups. Cylinder i of the form is General slot i with Cylinder slot 10 + i.
#include <cstdint>
#include <string>
#include "datapackage.h"
#include "formmodel.h"
#include "services.h"


// The main window's menus that the exchanger type enables and disables ("D5", "T6", "Q6",
// "TS1".."TS4", "TS11".."TS14", "TS21".."TS24").
class MenuSwitches {
public:
    virtual ~MenuSwitches() = default;
    virtual void SetMenuEnabled(const std::string& name, bool enabled) = 0;
};

// Page codes: the page's index in the page control.
enum CylinderPageCode {
    NamePage = 0,           // TabSheet6 "圆筒名称及属性"
    BasicPage = 1,          // TabSheet1 "圆筒基本数据"
    ExternalPage = 2,       // TabSheet2 "外压圆筒数据"
    LargeRingPage = 3,      // TabSheet4 "大加强圈数据"
    SmallRingPage = 4,      // TabSheet3 "小加强圈数据"
    ExtraLoadPage = 5,      // TabSheet5 "组合载荷数据"
};

class CylinderForm {
public:
    struct Services {
        formmodel::MaterialLookup* materials = nullptr;
        formmodel::RingSections* rings = nullptr;
        MenuSwitches* menus = nullptr;
        formmodel::DataFolder data;
    };

    // Builds the form, clears its controls and runs FormCreate.
    CylinderForm(DataPackage& package, const Services& services);
    CylinderForm(const CylinderForm&) = delete;
    CylinderForm& operator=(const CylinderForm&) = delete;

    formmodel::Form& Form() { return form_; }
    const formmodel::Form& Form() const { return form_; }
    formmodel::Control& operator[](const std::string& name) { return form_[name]; }
    int16_t CurrentCylinder() const { return current_; }

    // Copies one page between its controls and the records of the cylinder shown; another page
    // code does nothing.
    void StoreCylinderPage(int page);
    void LoadCylinderPage(int page);
    void LoadVisibleCylinderPages();
    void StoreVisibleCylinderPages();
    void ClearCylinderControls();

    // The picture files of the form, and of its image list of ring sections (0..7).
    std::string PictureFile(const std::string& name) const;
    std::string ImageListFile(int index) const;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void FormClose();
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1MouseUp();
    void Edit51Change();
    void Button1Click();
    void Button2Click();
    void RadioGroup7Click();
    void RadioGroup9Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void Edit1Exit();
    void Edit33Exit();
    void RadioGroup2Click();
    void RadioGroup8Click();
    void RadioGroup5Click();
    void RadioGroup6Click();
    void ComboBox1Click();
    void ComboBox2Click();
    void ComboBox5Click();
    void Edit2Exit();
    void Edit7Exit();
    void Edit3Exit();
    void ComboBox3Change();
    void ComboBox6Change();
    void ComboBox3Click();
    void ComboBox6Click();
    void ComboBox4Click();
    void ComboBox7Click();

    // The controls of one ring page.
    struct RingControls;

private:
    void Build();
    void Wire();
    General& Gen() { return *package_.General[current_]; }
    ::Cylinder& Cyl() { return *package_.Cylinder[current_]; }
    void* const* Records();
    int UsedCount() const;
    void SelectCurrentItem();
    void ShowSelectedCaption();
    void HideExchangerChoice();
    void SelectListedCylinder(const char* clearedChoice);
    void SetTabs(int first, int last, bool visible);
    void HarmoniseExchangerTypes();
    int ProjectExchangerType() const;
    void ShowMetalRows(bool visible);
    void FillRingMaterialList(const RingControls& r);
    void RingYieldStrength(const RingControls& r);
    void RingSizeList(const RingControls& r);
    void RingSectionPicture(const RingControls& r);
    void RingSectionProperties(const RingControls& r);
    void LoadRingPage(const RingControls& r);
    void ReportMaterial(const std::string& reason);
    void ShowMaterialValue(const formmodel::MaterialAnswer& a, const char* edit);
    void StoreNamePage();
    void LoadNamePage();
    void LoadBasicPage();

    DataPackage& package_;
    Services services_;
    formmodel::Form form_;
    int16_t current_ = 0;
    void* records_[2] = {nullptr, nullptr};
};
