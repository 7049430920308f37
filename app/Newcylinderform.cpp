/*
 * Builds the cylinder model over the caller's package and shows it through the window base.
 */
#include "Newcylinderform.h"

TForm1::TForm1(DataPackage& package, MenuSwitches* menus, QWidget* parent) : FormWindow(parent) {
    CylinderForm::Services services;
    // These members are declared before model_, so they are destroyed after it.
    services.materials = &materials_;
    services.rings = &rings_;
    services.menus = menus;
    model_ = std::make_unique<CylinderForm>(package, services);
    CylinderForm* model = model_.get();
    Attach(model_->Form(), [model](int k) { return model->ImageListFile(k); }, 780, 595);
}

void TForm1::StoreActivePage() { model_->StoreCylinderPage(model_->Form().ActivePage()); }

void TForm1::StoreCylinderPage(int page) { model_->StoreCylinderPage(page); }
