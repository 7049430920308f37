/*
 * Builds the flange model with its material, gasket and flange-data services and attaches its form
 * to the window.
 */
#include "Newflangeform.h"
#include "Flangeinputpara.h"

TForm4::TForm4(DataPackage& package, QWidget* parent) : FormWindow(parent) {
    FlangeInputForm::Services services;
    services.materials = &materials_;
    services.gaskets = &gaskets_;
    flanges_ = flangedata::InstalledFlangeDatabase(services.data);
    services.flanges = flanges_.get();
    // The model opens its sub-dialog through this callback, with this window as parent.
    services.runDialog = [this](TFormFlanInPara& dialog) { RunStandardFlangeDialog(dialog, this); };
    model_ = std::make_unique<FlangeInputForm>(package, services);
    Attach(model_->Form(), [](int) { return std::string(); }, 870, 580);
}
