/*
 * Builds the nozzle model, which gets only a material look-up, and attaches its form.
 */
#include "Newreinforform.h"

TForm3::TForm3(DataPackage& package, QWidget* parent) : FormWindow(parent) {
    NozzleForm::Services services;
    services.materials = &materials_;
    model_ = std::make_unique<NozzleForm>(package, services);
    Attach(model_->Form(), [](int) { return std::string(); }, 990, 605);
}
