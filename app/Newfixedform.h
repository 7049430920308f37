/*
 * Declares a window that owns a fixed tubesheet model together with the look-ups it uses.
 */
#pragma once
// The fixed tubesheet form "固定管板式热交换器管板" as an MDI child (slot 73).
#include <memory>
#include "fixedsheetform.h"
#include "formwindow.h"
#include "listhelpers.h"

class TForm7 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm7(DataPackage& package, QWidget* parent = nullptr);
    // ReleaseView runs before the members are destroyed, while model_ still exists.
    ~TForm7() override { ReleaseView(); }

    FixedTubeSheetForm& Model() { return *model_; }
    void StoreTubeSheetPage(int page) { model_->StoreTubeSheetPage(page); }

private:
    formmodel::StandardMaterialLookup materials_;
    InstalledGaskets gaskets_;
    std::unique_ptr<FixedTubeSheetForm> model_;
};
