#pragma once
#include <cstdint>
#include <string>
#include "domeexport.h"
#include "generalcylinder.h"
#include "generalhead.h"
#include "generalsphericalshell.h"

struct Head;
struct Cylinder;
struct General;

// A spherical-cap head joined to a cylinder: an end head (pressure on the concave side only) or
// an intermediate head between two chambers (pressure on both sides). The cap is designed or
// checked for each side that carries pressure, the junction gets a reinforced section of the cap
// and of the cylinder (factor Q from the charts Fig4-13 to Fig4-15), then the pressure test, the
// listing block of ../tem/m02 and the data sheets of ../tem/kq5.m02 and ../tem/kq5.x02.
// Arrays indexed by side: 0 pressure on the concave side, 1 on the convex side.
class DOME_API GeneralTorisphericalHead : public GeneralHead {
public:
    GeneralTorisphericalHead();
    ~GeneralTorisphericalHead();

    GeneralCylinder AttachedCylinder;  // only its material and thickness data are used
    GeneralSphericalShell Sphere;      // only its thickness formula and design searches are used
    GeneralThickness InternalThickness;  // pressure on the concave side
    GeneralThickness ExternalThickness;  // pressure on the convex side (buckling)
    int32_t CapForm;                   // 1 end head, 2 intermediate head
    float ConvexPressure;              // q, MPa
    float CapRadius;                   // Ri of the cap, mm
    float ConvexCorrosionAllowance;    // C2c, mm
    int32_t FormulaChoice;             // 0 formula (5-26), 1 formula (5-27)
    float Q[2];
    float ReinforcedThickness[2];
    float HeadReinforcedEffectiveThickness[2];
    float CylinderReinforcedEffectiveThickness[2];
    float HeadReinforcedNominalThickness[2];
    float CylinderReinforcedNominalThickness[2];
    float HeadReinforcedArcLength[2];
    float CylinderReinforcedLengthConcave[2];
    float CylinderReinforcedLengthConvex[2];
    bool InternalDone;
    bool ExternalDone;
    int32_t InternalPassed;
    int32_t ExternalPassed;
    // [σ]t the concave-side thickness was computed with: a design of both sides leaves the
    // material with the values of the convex side's plate, which may lie in another thickness band
    float ConcaveAllowableStress = 0;

    // 0 when calculated and written; 1 when the input was rejected (or not checkable).
    int Calculate(Head* head, Cylinder* cylinder, General* general);
    void GetInputData(Head* head, Cylinder* cylinder, General* general);
    int CheckInputData();
    void DataError(const std::string& text) { GeneralHead::DataError(text); }

    int InternalPressureCal(float pressure, float corrosion);
    int ExternalPressureCal(float pressure, float corrosion);
    int InternalPressureCheck(float pressure, float corrosion);
    // 0, or -1 after a rounding failure that the chain suppresses.
    int InternalPressureDesign(float pressure, float corrosion, GeneralThickness& thk, GeneralMaterial& mat);
    int ExternalPressureCheck(float pressure, float corrosion);
    int ExternalPressureDesign(float pressure, float corrosion, GeneralThickness& thk, GeneralMaterial& mat,
                               GeneralExternalPressureData& epd, NewM71& charts);
    int CalculateReinforcement(int side, float pressure, float corrosion);
    float GetQ(int chart, float pressure, float S, float Ri, float Di);
    float GetReinforcedThickness(float Q, float pressure, float Di, float S);
    // The reinforced thickness takes its low-pressure form Q·0.001·Di/2 when pressure/S < 0.001.
    static bool LowReinforcementPressure(float pressure, float S);
    float GetReinforcedLength(float Di, float reinforced);
    int PressureTest();

    int ShowResultOnScreen();
    int GenerateDataSheet();

    // The pressure a side was calculated with, as the run's cases give it; 0 for a side that
    // carries none.
    float SidePressure(int side) const;
    // The corrosion allowance of the cap's calculations: C2 for an end head, C2 + C2c otherwise.
    float SideCorrosion() const;
    // The formula a side's reinforced thickness and its cylinder length on the convex side were
    // computed by, as the listing shows it; with values, the calculation as the report row shows it.
    std::string ReinforcedThicknessFormula(int side, bool values) const;
    std::string ConvexLengthFormula(int side, bool values) const;

private:
    void ReferenceDesignInternal(float pressure, float corrosion);
    void ReferenceDesignExternal(float pressure, float corrosion);
    // Takes one side's reference design into ReferenceThickness.
    void KeepReference(const GeneralThickness& side, bool otherSideDone);
};
