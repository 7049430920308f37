#pragma once
// The head input form "封头" as an MDI child: the widgets of the head form model.
#include <memory>
#include "formwindow.h"
#include "headform.h"
#include "listhelpers.h"

class TForm2 : public FormWindow {
    Q_OBJECT
public:
    // The form edits the records of package.
    explicit TForm2(DataPackage& package, QWidget* parent = nullptr);
    ~TForm2() override { ReleaseView(); }

    HeadForm& Model() { return *model_; }
    // Stores a page into the records (before a file command or a run).
    void StoreHeadPage(int page) { model_->StoreHeadPage(page); }

private:
    formmodel::StandardMaterialLookup materials_;
    InstalledRingSections rings_;
    InstalledGaskets gaskets_;
    std::unique_ptr<HeadForm> model_;
};
