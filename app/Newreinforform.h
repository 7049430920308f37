#pragma once
// The nozzle input form "开孔补强" as an MDI child: the widgets of the nozzle form model.
#include <memory>
#include "formwindow.h"
#include "nozzleform.h"

class TForm3 : public FormWindow {
    Q_OBJECT
public:
    // The form edits the records of package.
    explicit TForm3(DataPackage& package, QWidget* parent = nullptr);
    ~TForm3() override { ReleaseView(); }

    NozzleForm& Model() { return *model_; }
    // Stores a page into the records (before a file command or a run).
    void StoreNozzlePage(int page) { model_->StoreNozzlePage(page); }

private:
    formmodel::StandardMaterialLookup materials_;
    std::unique_ptr<NozzleForm> model_;
};
