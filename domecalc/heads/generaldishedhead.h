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

    int Calculate(Head* head, General* general);
    void GetInputData(Head* head, General* general);
    int CheckInputData();

    int InternalPressureCal();
    int InternalPressureCheck();
    int InternalPressureDesign(GeneralThickness& t, GeneralMaterial& m);
    float GetStressThickness(float S);
    float GetBucklingThickness(float ReLt);
    bool NeedsBucklingCheck(float delta);

    int ExternalPressureCal();
    int ExternalPressureCheck();
    int ExternalPressureDesign(GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e, NewM71& c);

    int PressureTest();
    int CalculateWeight();
    int ShowResultOnScreen();
    int GenerateDataSheet();

    // The crown at nominal thickness dn: Ro = Ri + dn.
    bool SetSphere(GeneralExternalPressureData& e, float dn);
    // Input rules of the geometry; the ratio rules hold under external pressure too, so that the
    // knuckle angle of the weight exists.
    void CheckGeometry();
};
