/*
 * Builds the head model with material, ring and gasket look-ups and attaches its form, with image
 * files named by the model.
 */
#include "Newheadform.h"

TForm2::TForm2(DataPackage& package, QWidget* parent) : FormWindow(parent) {
    HeadForm::Services services;
    services.materials = &materials_;
    services.rings = &rings_;
    services.gaskets = &gaskets_;
    model_ = std::make_unique<HeadForm>(package, services);
    HeadForm* model = model_.get();
    Attach(model_->Form(), [model](int k) { return model->ImageListFile(k); }, 830, 625);
}
