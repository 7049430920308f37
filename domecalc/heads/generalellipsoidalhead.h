#pragma once
#include <cstdint>
#include "domeexport.h"
#include "generalknuckledhead.h"

struct Head;
struct General;

// An ellipsoidal head: input, internal pressure (plastic collapse and, where it can occur,
// buckling of the knuckle), external pressure (buckling of the equivalent sphere), pressure test,
// weight, the listing block of ../tem/m02 and the data sheets of ../tem/kq5.m02 and kq5.x02.
class DOME_API GeneralEllipsoidalHead : public GeneralKnuckledHead {
public:
    GeneralEllipsoidalHead();
    ~GeneralEllipsoidalHead();

    float InnerDepth;  // hi

    void GetInputData(Head* head, General* general) override;
    void CheckGeometry() override;
    float GetBucklingThickness(float ReLt) override;
    bool NeedsBucklingCheck(float delta) override;

    // Factor K1 of the equivalent sphere; throws when Do/(2·ho) lies outside [1.0, 2.6], where
    // the factor is not defined.
    float GetK1(float Di, float hi, float dn);
    static bool K1InRange(float Di, float hi, float dn);

    // The equivalent sphere at nominal thickness dn (K1, Do, Ro); false outside the range of K1.
    bool SetSphere(GeneralExternalPressureData& e, float dn) override;
    int CalculateWeight() override;
    int ShowResultOnScreen() override;
    int GenerateDataSheet() override;
};
