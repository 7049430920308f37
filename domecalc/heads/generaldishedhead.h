#pragma once
#include <cstdint>
#include "domeexport.h"
#include "generalknuckledhead.h"

struct Head;
struct General;

// A dished head: a spherical crown of inner radius Ri joined to the cylinder by a knuckle of
// inner radius r. Calculated as the ellipsoidal head with its own geometry; under external pressure
// the crown is the sphere that buckles.
class DOME_API GeneralDishedHead : public GeneralKnuckledHead {
public:
    GeneralDishedHead();
    ~GeneralDishedHead();

    float CrownRadius;    // Ri
    float KnuckleRadius;  // r

    void GetInputData(Head* head, General* general) override;
    // The ratio rules hold under external pressure too, so that the knuckle angle of the weight
    // exists.
    void CheckGeometry() override;
    float GetBucklingThickness(float ReLt) override;
    bool NeedsBucklingCheck(float delta) override;
    // The crown at nominal thickness dn: Ro = Ri + dn.
    bool SetSphere(GeneralExternalPressureData& e, float dn) override;
    int CalculateWeight() override;
    int ShowResultOnScreen() override;
    int GenerateDataSheet() override;
};
