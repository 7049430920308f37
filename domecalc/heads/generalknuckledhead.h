#pragma once
#include "domeexport.h"
#include "generalhead.h"

struct Head;
struct General;
namespace knucklehead {
struct Texts;
}

// What the ellipsoidal and the dished head share: the opening, the straight flange, the factor K,
// whether the knuckle's buckling check applies, and the calculation steps (input rules, internal
// pressure check and design, external pressure check and design, pressure test), which take the
// geometry and the writers from the head kind.
class DOME_API GeneralKnuckledHead : public GeneralHead {
public:
    explicit GeneralKnuckledHead(const knucklehead::Texts& texts);
    virtual ~GeneralKnuckledHead();

    bool HasOpening;
    float StraightFlangeHeight;  // h
    float FactorK;               // 0.45 with an opening, 0.42 without
    bool BucklingCheckNeeded;

    // 0 when calculated and written; 1 when the input was rejected (or the listing cannot be opened).
    int Calculate(Head* head, General* general);
    int CheckInputData();

    int InternalPressureCal();
    int InternalPressureCheck();
    // 0, or -1 after a rounding failure that the chain suppresses.
    int InternalPressureDesign(GeneralThickness& t, GeneralMaterial& m);
    float GetStressThickness(float S);

    int ExternalPressureCal();
    int ExternalPressureCheck();
    // 0, or -1 after a rounding failure that the chain suppresses.
    int ExternalPressureDesign(GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e, NewM71& c);

    int PressureTest();

    // The head kind's own part.
    virtual void GetInputData(Head* head, General* general) = 0;
    // Input rules of the geometry, between the negative tolerance and the straight flange.
    virtual void CheckGeometry() = 0;
    virtual float GetBucklingThickness(float ReLt) = 0;
    virtual bool NeedsBucklingCheck(float delta) = 0;
    // The sphere that buckles under external pressure at nominal thickness dn; false outside the
    // range of its formulas.
    virtual bool SetSphere(GeneralExternalPressureData& e, float dn) = 0;
    virtual int CalculateWeight() = 0;
    virtual int ShowResultOnScreen() = 0;
    virtual int GenerateDataSheet() = 0;

private:
    const knucklehead::Texts* texts_;
};
