/*
 * Builds the removable-bundle model over tubesheet record 0, passing true as its first argument,
 * and sets the caption before attaching it.
 */
#include "Newuexchanform.h"

TForm5::TForm5(DataPackage& package, QWidget* parent) : FormWindow(parent) {
    TubeSheetForm::Services services;
    services.materials = &materials_;
    services.gaskets = &gaskets_;
    model_ = std::make_unique<RemovableBundleForm>(true, package, *package.TubeSheet[0], services);
    model_->Form().caption = "U形管式热交换器管板";
    Attach(model_->Form(), [](int) { return std::string(); }, 965, 655);
}
