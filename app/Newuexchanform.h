#pragma once
// The U-tube tubesheet form "U形管式热交换器管板" as an MDI child (slot 70).
#include <memory>
#include "formwindow.h"
#include "listhelpers.h"
#include "tubesheetform.h"

class TForm5 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm5(DataPackage& package, QWidget* parent = nullptr);
    ~TForm5() override { ReleaseView(); }

    RemovableBundleForm& Model() { return *model_; }
    // Stores a page (the active index + 1) into the records.
    void StoreTubeSheetPage(int page) { model_->StoreTubeSheetPage(page); }

private:
    formmodel::StandardMaterialLookup materials_;
    InstalledGaskets gaskets_;
    std::unique_ptr<RemovableBundleForm> model_;
};
