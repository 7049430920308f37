#pragma once
// The head input form "封头" without widgets: heads, flat covers and cones on seventeen pages;
// the list of heads (add, select, rename, delete), the property and connected-cylinder rules,
// the kind, cover-type, paired-flange, combined-load, cone-ring, end-ring, cap-form, tolerance
// and material-type rules, the sealing face, gasket and bolt pages of a bolted cover (written
// into its paired flange), the ring pages and the cone segments, the page binding with the
// records and the material lookups. Head i of the form is record slot 20 + i.
#include <cstdint>
#include <string>
#include "datapackage.h"
#include "formmodel.h"
#include "services.h"

// Page codes: the page's index in the page control.
enum HeadPageCode {
    HeadNamePage = 0,     // TabSheet14 "封头名称及属性"
    HeadDataPage = 1,     // TabSheet1 "封头数据"
    CapPage = 2,          // TabSheet2 "球冠形封头数据"
    CoverTypePage = 3,    // TabSheet3 "平盖结构选择"
    CoverShellPage = 4,   // TabSheet4 "平盖筒体数据"
    BoltGasketPage = 5,   // TabSheet5 "平盖螺栓及垫片数据"
    SeatShapePage = 6,    // TabSheet6 "垫片接触面数据"
    RibbedCoverPage = 7,  // TabSheet7 "加筋的圆形平盖数据"
    SegmentPage = 8,      // TabSheet17 "锥壳分段数据"
    ConePage = 9,         // TabSheet8 "锥壳基本数据"
    ExternalConePage = 10,  // TabSheet9 "外压锥壳数据"
    LargeEndRingPage = 11,  // TabSheet10 "大端加强圈数据"
    SmallEndRingPage = 12,  // TabSheet11 "小端加强圈数据"
    ConeRing1Page = 13,     // TabSheet12 "锥壳上加强圈<1>数据"
    ConeRing2Page = 14,     // TabSheet15
    ConeRing3Page = 15,     // TabSheet16
    CombinedLoadPage = 16,  // TabSheet13 "组合载荷数据"
};
constexpr int HeadPageCount = 17;

// 0 until page 0 has been loaded once; the form's close sets it back.
extern bool HeadFormPrimed;

class HeadForm {
public:
    struct Services {
        formmodel::MaterialLookup* materials = nullptr;
        formmodel::RingSections* rings = nullptr;
        formmodel::GasketList* gaskets = nullptr;
        formmodel::DataFolder data;
    };

    // Builds the form, clears its controls and runs FormCreate.
    HeadForm(DataPackage& package, const Services& services);
    HeadForm(const HeadForm&) = delete;
    HeadForm& operator=(const HeadForm&) = delete;

    formmodel::Form& Form() { return form_; }
    const formmodel::Form& Form() const { return form_; }
    formmodel::Control& operator[](const std::string& name) { return form_[name]; }
    int CurrentHeadIndex() const { return current_; }

    // Copies one page between its controls and the records; another code does nothing.
    void LoadHeadPage(int page);
    void StoreHeadPage(int page);
    void LoadVisibleHeadPages();
    void StoreVisibleHeadPages();
    void ResetHeadControls();

    // The picture files of the form, and of its image list of ring sections (0..7).
    std::string PictureFile(const std::string& name) const;
    std::string ImageListFile(int index) const;

    // Form and list.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void FormClose();
    void ListBox1Click();
    void ListBox1MouseUp();
    void Edit97Change();
    void Button1Click();
    void Button2Click();
    void RadioGroup17Click();
    void ComboBox19Click();
    // Kind, type and field rules.
    void RadioGroup1Click();
    void RadioGroup6Click();
    void ComboBox20Click();
    void CheckBox3Click();
    void CheckBox10Click();
    void CheckBox8Click();
    void CheckBox9Click();
    void RadioGroup4Click();
    void CheckBox1Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void RadioGroup3Click();
    void RadioGroup5Click();
    void RadioGroup8Click();
    void RadioGroup10Click();
    void RadioGroup11Click();
    void RadioGroup14Click();
    void RadioGroup22Click();
    void Edit1Exit();
    // Bolted cover pages.
    void RadioGroup9Click();
    void SeatShapeClick(int shape);  // RadioButton1Click .. RadioButton7Click
    void ComboBox4Change();
    void ComboBox5Change();
    void CheckBox13Click();
    void TabSheet5Show();
    void TabSheet6Show();
    // Cone segments and rings.
    void RadioGroup20Click();
    void RadioGroup21Click();
    void TabSheet17Show();
    void SegmentMaterialClick(int segment, bool plate);  // RadioButton8Click .. RadioButton15Click
    void SegmentToleranceClick(int segment);             // CheckBox15Click .. CheckBox18Click
    void RadioGroup12Click();
    void RingPageShow(int ring);  // TabSheet12Show, TabSheet15Show, TabSheet16Show: ring 0..2 on the cone
    // A material lookup, by the click handler of its name list ("ComboBox1Click", ...).
    void RunLookup(const char* handler);
    void Edit2Exit();

    struct RingControls;
    struct SegmentControls;

private:
    void Build();
    void Wire();
    ::Head& CurrentHead() { return *package_.Head[current_]; }
    // The connected cylinder and the paired flange, when the head's reference names a used record
    // of that name; nullptr otherwise.
    ::General* ConnectedGeneral();
    ::Cylinder* ConnectedCylinder();
    ::Flange* PairedFlange();
    void* const* Records(bool warnMissing = false, bool cylinder = false, bool flange = false);
    void SelectCurrentRow();
    // Another head comes up: the controls and the segment groups as a new form shows them.
    void ShowFreshHead();
    void SetTabs(int first, int last, bool visible);
    void FillCylinderList();
    // The lists of other records offered again with the records as they are now, texts kept.
    void OfferCylinders();
    void OfferCoverFlanges();
    void FillMaterialList(const char* choice, const char* list, const std::string& current, int items);
    void ToleranceBox(const char* box, const char* label, const char* edit);
    void MaterialTypeRule(const char* choice, const char* list, const char* box, const std::string& current, int items);
    double DesignPressureText();
    int StressRow();
    void RingSizes(const RingControls& r);
    void RingPicture(const RingControls& r);
    void RingProperties(const RingControls& r);
    void RingLookup(const RingControls& r);
    void LoadRingPage(const RingControls& r);
    void StoreRingPage(const RingControls& r);
    void ShowSegments();
    void ShowSegmentToleranceCaption();
    // Pages 11 and 12 by the end-ring boxes while page 10 shows; the ring position while any
    // ring box is ticked.
    void ShowEndRingPages();
    void StoreNamePage();
    void LoadNamePage();
    void LoadDataPage();
    void LoadSegmentPage();
    void StoreSegmentPage();

    DataPackage& package_;
    Services services_;
    formmodel::Form form_;
    int current_ = 0;
    void* records_[4] = {nullptr, nullptr, nullptr, nullptr};
    bool groupShown_[4] = {true, false, false, false};  // segment groups of page 8
    bool axialShown_[4] = {false, false, false, false};
};
