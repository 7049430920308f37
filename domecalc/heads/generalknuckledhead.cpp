// The calculation steps of the knuckled heads, run by the shared steps with the head kind's texts.
#include "generalknuckledhead.h"
#include "knuckleheadsteps.h"

// Only the address of the texts is kept, so the object passed in must outlive the head.
GeneralKnuckledHead::GeneralKnuckledHead(const knucklehead::Texts& texts)
    : HasOpening(false), StraightFlangeHeight(0), FactorK(0), BucklingCheckNeeded(false), texts_(&texts) {}

GeneralKnuckledHead::~GeneralKnuckledHead() = default;

int GeneralKnuckledHead::Calculate(Head* head, General* general) { return knucklehead::Calculate(*this, head, general); }

int GeneralKnuckledHead::CheckInputData() { return knucklehead::CheckInput(*this, *texts_); }

int GeneralKnuckledHead::InternalPressureCal() {
    if (CalculationMode > 0) return InternalPressureCheck();
    // The design works on the chain and material it is given; passing the members makes its result
    // the result of the run. Its return value is dropped, so a caller that needs to see -1 must
    // call the design directly.
    InternalPressureDesign(Thickness, Material);
    return 0;
}

int GeneralKnuckledHead::InternalPressureCheck() { return knucklehead::InternalCheck(*this, *texts_); }

int GeneralKnuckledHead::InternalPressureDesign(GeneralThickness& t, GeneralMaterial& m) {
    return knucklehead::InternalDesign(*this, t, m, *texts_);
}

float GeneralKnuckledHead::GetStressThickness(float S) { return knucklehead::StressThickness(*this, S); }

int GeneralKnuckledHead::ExternalPressureCal() {
    if (CalculationMode > 0) return ExternalPressureCheck();
    // Besides chain and material, the external design writes buckling data and chart values into
    // its arguments. A caller that wants to keep the members unchanged has to pass copies of them.
    ExternalPressureDesign(Thickness, Material, ExternalPressure, Chart);
    return 0;
}

int GeneralKnuckledHead::ExternalPressureCheck() { return knucklehead::ExternalCheck(*this, *texts_); }

int GeneralKnuckledHead::ExternalPressureDesign(GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e,
                                                NewM71& c) {
    return knucklehead::ExternalDesign(*this, t, m, e, c, *texts_);
}

int GeneralKnuckledHead::PressureTest() { return knucklehead::PressureTest(*this); }
