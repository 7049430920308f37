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

    // 0 when calculated and written; 1 when the input was rejected (or the listing cannot be opened).
    int Calculate(Head* head, General* general);
    void GetInputData(Head* head, General* general);
    int CheckInputData();

    int InternalPressureCal();
    int InternalPressureCheck();
    // 0, or -1 after a rounding failure that the chain suppresses.
    int InternalPressureDesign(GeneralThickness& t, GeneralMaterial& m);
    float GetStressThickness(float S);
    float GetBucklingThickness(float ReLt);
    bool NeedsBucklingCheck(float delta);

    int ExternalPressureCal();
    int ExternalPressureCheck();
    // 0, or -1 after a rounding failure that the chain suppresses.
    int ExternalPressureDesign(GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e, NewM71& c);
    // Factor K1 of the equivalent sphere; throws when Do/(2·ho) lies outside [1.0, 2.6], where
    // the factor is not defined.
    float GetK1(float Di, float hi, float dn);
    static bool K1InRange(float Di, float hi, float dn);

    int PressureTest();
    int CalculateWeight();
    int ShowResultOnScreen();
    int GenerateDataSheet();

    // The equivalent sphere at nominal thickness dn (K1, Do, Ro); false outside the range of K1.
    bool SetSphere(GeneralExternalPressureData& e, float dn);
    // Input rules of the geometry, between the negative tolerance and the straight flange.
    void CheckGeometry();
};
