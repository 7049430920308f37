/*
 * Builds the fixed tubesheet model over tubesheet record 3 and sets the caption before the form is
 * attached to the window.
 */
#include "Newfixedform.h"

TForm7::TForm7(DataPackage& package, QWidget* parent) : FormWindow(parent) {
    TubeSheetForm::Services services;
    services.materials = &materials_;
    services.gaskets = &gaskets_;
    model_ = std::make_unique<FixedTubeSheetForm>(package, *package.TubeSheet[3], services);
    model_->Form().caption = "固定管板式热交换器管板";
    Attach(model_->Form(), [](int) { return std::string(); }, 965, 655);
}
