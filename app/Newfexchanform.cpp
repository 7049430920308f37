/*
 * Builds the removable-bundle model for one of two tubesheet records: slot 72 takes record 2, any
 * other slot record 1.
 */
#include "Newfexchanform.h"

TForm6::TForm6(DataPackage& package, int slot, const std::string& caption, QWidget* parent) : FormWindow(parent) {
    TubeSheetForm::Services services;
    services.materials = &materials_;
    services.gaskets = &gaskets_;
    ::TubeSheet& sheet = *package.TubeSheet[slot == 72 ? 2 : 1];
    model_ = std::make_unique<RemovableBundleForm>(false, package, sheet, services);
    model_->Form().caption = caption;
    Attach(model_->Form(), [](int) { return std::string(); }, 965, 655);
}
