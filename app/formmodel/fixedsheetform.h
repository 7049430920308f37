#pragma once
// The fixed tubesheet form "固定管板式热交换器管板" without widgets (slot 73): five pages, the
// last two (the channel flat cover of connection type e3 and its gasket contact) sharing their
// bolting, gasket and facing data with the shell flange chosen on page 1.
#include <cstdint>
#include <string>
#include "tubesheetform.h"

class FixedTubeSheetForm : public TubeSheetForm {
public:
    FixedTubeSheetForm(DataPackage& package, ::TubeSheet& sheet, const Services& services);

    void LoadTubeSheetPage(int page) override;
    void StoreTubeSheetPage(int page) override;
    void ShowPage1(bool focus) override;
    void ClearControls();

    // The check of the paired flanges: 0 unless item is "e2型" (2) and both names are given;
    // -1 at the first bolt difference, -2 at the first gasket difference, else 0.
    static int CheckPairedFlanges(const DataPackage& package, int item, const std::string& channel,
                                  const std::string& shell);
    // The shares between the cover flange and the shell flange: bolting and gasket (page 4),
    // facing and contact (page 5). Texts as texts, numbers bit for bit.
    static void CopyBoltingSet(const ::Flange& from, ::Flange& to);
    static void CopyContactSet(const ::Flange& from, ::Flange& to);

    void RadioGroup2Click();
    void CheckBox4Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void RadioGroup3Click();
    void CheckBox1Click();
    void RadioGroup5Click();
    void Button1Click();
    void ComboBox4Click();
    void ComboBox3Click();
    void ComboBox5Click();
    void ComboBox7Click();
    void ComboBox8Click();
    // Cover pages.
    void TabSheet4Show();
    void RadioGroup6Click();
    void CheckBox5Click();
    void ComboBox13Change();
    void ComboBox11Change();
    void RadioGroup7Click();
    void ShapeClick(int shape);  // RadioButton1Click .. RadioButton7Click

private:
    void Build();
    void Wire();
    void LoadPage1();
    void StorePage1();
    void LoadHolder(const char* box, const char* holder, bool flange);
    // The shell flange the record names, when its index names a used flange of that name.
    ::Flange* SharedShellFlange();
};
