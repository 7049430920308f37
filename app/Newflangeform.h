#pragma once
// The flange input form "法兰" as an MDI child: the widgets of the flange form model.
#include <memory>
#include "flangedata.h"
#include "flangeform.h"
#include "formwindow.h"
#include "listhelpers.h"

class TForm4 : public FormWindow {
    Q_OBJECT
public:
    // The form edits the records of package.
    explicit TForm4(DataPackage& package, QWidget* parent = nullptr);
    ~TForm4() override { ReleaseView(); }

    FlangeInputForm& Model() { return *model_; }
    // Stores a page into the records (before a file command or a run).
    void StoreFlangePage(int page) { model_->StoreFlangePage(page); }

private:
    formmodel::StandardMaterialLookup materials_;
    InstalledGaskets gaskets_;
    std::unique_ptr<flangedata::FlangeDatabase> flanges_;
    std::unique_ptr<FlangeInputForm> model_;
};
