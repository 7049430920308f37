#pragma once
// The cylinder input form "圆筒" as an MDI child: the widgets of the cylinder form model.
#include <memory>
#include "cylinderform.h"
#include "formwindow.h"
#include "listhelpers.h"

class TForm1 : public FormWindow {
    Q_OBJECT
public:
    // The form edits the records of package; menus may be nullptr.
    TForm1(DataPackage& package, MenuSwitches* menus, QWidget* parent = nullptr);
    ~TForm1() override { ReleaseView(); }

    CylinderForm& Model() { return *model_; }
    // Stores a page into the records (before a file command or a run).
    void StoreActivePage();
    void StoreCylinderPage(int page);

private:
    formmodel::StandardMaterialLookup materials_;
    InstalledRingSections rings_;
    std::unique_ptr<CylinderForm> model_;
};
