#pragma once
// The tubesheet input forms without widgets. One base holds what the U-tube, floating-head and
// fixed tubesheet forms share: the page protocol (page 1 rebuilt and loaded when focus enters
// it, the other pages loaded when shown, a page stored when left, the active page loaded on
// activation and stored on deactivation and close), the cylinder and flange lists with their
// references, the writes of the design data into the General records of the chosen cylinders,
// the material-type, negative-tolerance and tube-joint rules, "按GB151选取" and the material
// lookups. Pages are numbered from 1 (the active index + 1).
#include <cstdint>
#include <string>
#include <vector>
#include "datapackage.h"
#include "formmodel.h"
#include "references.h"
#include "services.h"

class TubeSheetForm {
public:
    struct Services {
        formmodel::MaterialLookup* materials = nullptr;
        formmodel::GasketList* gaskets = nullptr;
        formmodel::DataFolder data;
    };

    virtual ~TubeSheetForm() = default;
    TubeSheetForm(const TubeSheetForm&) = delete;
    TubeSheetForm& operator=(const TubeSheetForm&) = delete;

    formmodel::Form& Form() { return form_; }
    const formmodel::Form& Form() const { return form_; }
    formmodel::Control& operator[](const std::string& name) { return form_[name]; }
    ::TubeSheet& Record() { return sheet_; }

    // Copies one page (1..) between its controls and the records; another number does nothing.
    virtual void LoadTubeSheetPage(int page) = 0;
    virtual void StoreTubeSheetPage(int page) = 0;
    // Page 1 entered: its lists rebuilt, then loaded.
    void TabSheet1Show() { ShowPage1(true); }

    void FormActivate();
    void FormDeactivate();
    void FormClose();

    // A material lookup, by the click handler of its name list ("ComboBox1Click", ...).
    void RunLookup(const char* handler);
    std::string PictureFile(const std::string& name) const;

    // The proposed allowable pull-out stress: 2 or 4 for the expanded joints, half the smaller of
    // the two allowable stresses for the welded ones; false for inner-bore welding or no joint.
    static bool ProposedPullOut(int jointItem, float tubeStress, float sheetStress, std::string& text);

protected:
    TubeSheetForm(const char* formClass, DataPackage& package, ::TubeSheet& sheet, const Services& services);

    // Runs the page protocol on the form's pages and events; lays the pages with a right column
    // out in two columns.
    void WireProtocol();
    void ShowAll(std::initializer_list<const char*> names, bool visible);
    // The lookups' triggers: a pick in the two material lists, leaving either design temperature
    // (tubesheet, then tubes), the tubesheet thickness and the tube thickness.
    void WireLookups(const char* sheetThickness, const char* tubeThickness);
    // Page 3 shown: the tube material list refilled (GB/T 4732.2 or GB/T 150.2), then loaded.
    void ShowTubePage(bool gb150);

    // Page 1 shown (entered, or the form activated on it): the lists of the records as they are
    // now, then the page loaded; entering it also puts the focus on the tube-side pressure.
    virtual void ShowPage1(bool focus) = 0;

    // References. The lists hold the used cylinders (flanges) of a property in slot order.
    void FillCylinderList(const char* box, int32_t property);
    void FillFlangeList(const char* box, int32_t property);
    // The slot of the used record bearing the list's name; -1 (with a warning naming it) when none
    // does; -1 for an empty name.
    int32_t CylinderOfName(const char* box);
    int32_t FlangeOfName(const char* box);
    // The General record of a reference when its index names a used cylinder of that name.
    ::General* MatchingGeneral(const char (&name)[50], int32_t index);
    // Shows a cylinder's design data; with always false the pressure only when not 0 and the
    // diameter only when greater than 0.
    void ShowDesignData(int32_t cylinder, const char* pressure, const char* temperature, const char* diameter,
                        bool always);
    void WriteDesignData(::General* g, const char* pressure, const char* temperature, const char* diameter);
    // Stores a list's name and gives the index to store beside it (formmodel::StoreListReference:
    // the holder's slot, kept valid after changes by other forms); an empty name gives emptyIndex.
    // (Returned, not written through a reference: the record is packed.)
    int32_t StoreReference(char (&name)[50], int32_t storedIndex, const char* box, const char* holder,
                           int32_t emptyIndex, formmodel::ReferenceKind kind);

    // Rules.
    void ToleranceRule(const char* box, const char* label, const char* edit);
    // "板材" enables the tolerance box, "锻件" clears and disables it; then the material list is
    // refilled from the plate or forging list of the standard (item 0 GB/T 4732.2).
    void MaterialTypeRule(const char* choice, const char* box, const char* list, int standardItem,
                          const std::string& current);
    void JointRule(const char* choice, const char* lengthLabel, const char* length, const char* factorLabel,
                   const char* factor, const char* pullLabel, const char* pull, const char* button);
    void ProposePullOut(const char* choice, const char* tubeStress, const char* sheetStress, const char* pull);

    void* const* Records() { return records_; }

    const char* formClass_;
    DataPackage& package_;
    ::TubeSheet& sheet_;
    Services services_;
    formmodel::Form form_;
    void* records_[2];
};

// The U-tube form (slot 70) and the floating-head form (slots 71 and 72): three pages.
class RemovableBundleForm : public TubeSheetForm {
public:
    // utube: the U-tube form "TForm5"; otherwise the floating-head form "TForm6".
    RemovableBundleForm(bool utube, DataPackage& package, ::TubeSheet& sheet, const Services& services);

    void LoadTubeSheetPage(int page) override;
    void StoreTubeSheetPage(int page) override;
    void ShowPage1(bool focus) override;
    void ResetTubeSheetControls();

    // Floating-head form: the packed use hides the floating outer diameter, the floating-head use
    // the floating-end channel cylinder. Hidden fields are still loaded and stored.
    void HideFloatingChannelCylinder();
    void HideFloatingOuterDiameter();

    void RadioGroup2Click();
    void RadioGroup3Click();
    void CheckBox1Click();
    void RadioGroup5Click();
    void Button1Click();  // "按GB151选取"
    void SelectChannelCylinder();  // ComboBox4Click
    void SelectShellCylinder();    // ComboBox3Click
    void SelectList5();            // ComboBox5Click: U-tube channel flange, floating-end channel cylinder
    void SelectList6();            // ComboBox6Click: U-tube shell flange, floating channel flange

private:
    void Build();
    void Wire();
    void LoadPage1();
    void StorePage1();
    // Floating-head form: the floating-end channel list without the fixed-end channel.
    void OfferFloatingChannels();
    void LoadReference(const char* box, const char* holder, const char (&name)[50], int32_t index, bool flange,
                       const char* pressure, const char* temperature, const char* diameter);
    const char* RoomStressEdit() const { return utube_ ? "Edit37" : "Edit38"; }

    bool utube_;
};
