#pragma once
// The floating-head tubesheet form as an MDI child: one window for the floating-head record
// (slot 71, "浮头式热交换器管板") and one for the packed floating-head record (slot 72,
// "填函式热交换器管板").
#include <memory>
#include <string>
#include "formwindow.h"
#include "listhelpers.h"
#include "tubesheetform.h"

class TForm6 : public FormWindow {
    Q_OBJECT
public:
    // slot: 71 or 72; caption: the window's caption (GBK).
    TForm6(DataPackage& package, int slot, const std::string& caption, QWidget* parent = nullptr);
    ~TForm6() override { ReleaseView(); }

    RemovableBundleForm& Model() { return *model_; }
    void StoreTubeSheetPage(int page) { model_->StoreTubeSheetPage(page); }
    // What the opener hides: the floating-end channel cylinder (floating-head use) or the
    // floating outer diameter (packed use).
    void HideFloatingChannelCylinder() { model_->HideFloatingChannelCylinder(); }
    void HideFloatingOuterDiameter() { model_->HideFloatingOuterDiameter(); }

private:
    formmodel::StandardMaterialLookup materials_;
    InstalledGaskets gaskets_;
    std::unique_ptr<RemovableBundleForm> model_;
};
