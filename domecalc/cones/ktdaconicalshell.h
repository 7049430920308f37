#pragma once
#include <functional>
#include <string>
#include "domeexport.h"
#include "generalcylinder.h"
#include "generalcylinderextraload.h"
#include "generalcylinderstiffeningringdata.h"
#include "ktda.h"
#include "ktdacylinder.h"
#include "referencedesign.h"

// A stiffening ring on a cone: the ring data of the cylinder classes and the axial distance of
// the ring from the cone's large end.
class DOME_API KtDaStiffeningRingOnConicalShell : public GeneralCylinderStiffeningRingData {
public:
    KtDaStiffeningRingOnConicalShell();
    ~KtDaStiffeningRingOnConicalShell();

    float AxialPosition;  // mm from the cone's large end
};

// One segment of a cone: a conical shell of one half-apex angle and nominal thickness between two
// diameters, with its own material, the cylinders at its ends (copies of the set's), its junctions,
// extra loads, external pressure and the ring at its small end, and what its listing and data
// sheets print.
class DOME_API KtDaConicalShell : public KtDaShell {
public:
    KtDaConicalShell();
    ~KtDaConicalShell();

    float CalculateTestPressure() override;
    float CalculateTestPressure(float p) override;

    KtDaThickness ExternalThickness;
    KtDaCylinder LargeEndCylinder;              // segment 1: copy of the set's
    KtDaCylinder SmallEndCylinder;              // last segment: copy of the set's
    GeneralCylinder LargeEndExternalCylinder;
    GeneralCylinder SmallEndExternalCylinder;
    GeneralCylinderExtraLoad ExtraLoad;
    KtDaStiffeningRingOnConicalShell Ring;      // the ring at the segment's small end
    int ConeKind;                               // 1 no knuckles, 2 large-end knuckle, 3 small-end, 4 both, 5 eccentric
    float HalfApexAngle;                        // degrees
    float LargeEndInnerDiameter;
    float SmallEndInnerDiameter;
    float LargeEndOuterDiameter;
    float SmallEndOuterDiameter;
    float LargeEndAxialForce;                   // N, at the junction
    float SmallEndAxialForce;
    KtDaThickness LargeEndJunctionThickness;
    KtDaThickness SmallEndJunctionThickness;
    bool LargeEndNeedsReinforcement;
    bool SmallEndNeedsReinforcement;
    float LargeEndQ;
    float SmallEndQ;
    float LargeEndConeReinforcementLength;      // mm, on the cone
    float SmallEndConeReinforcementLength;
    // δr of the reinforcement formula at each end, before an axial force thickens the junction
    float LargeEndPressureReinforcedThickness = 0;
    float SmallEndPressureReinforcedThickness = 0;
    float LargeEndStressA;
    float LargeEndStressB;
    float LargeEndSIV;
    float SmallEndStressA;
    float SmallEndStressB;
    float SmallEndSII;
    float JunctionPoissonRatio;                 // ν of the junction stresses, 0.3
    float XL, KL, YL;                           // axial-force terms at the large end
    float Xs, Ks, Ys;                           // and at the small end
    GeneralCylinder ExtraLoadCylinder;
    bool HasExtraLoad;
    int RingPosition;                           // 0 inside, 1 outside
    float EndPosition;                          // mm, axial position of the small end from the cone's large end
    float AxialLength;                          // mm
    float LargeEndKnuckleOuterRadius;
    float SmallEndKnuckleRadius;
    GeneralCylinder EquivalentCylinder;
    GeneralCylinder JunctionCylinder;
    GeneralCylinder ExternalExtraLoadCylinder;
    float LargeEndAllowableStress;              // MPa, local buckling at the large end
    float SmallEndAllowableStress;
    float LargeEndAllowableAxialStress;         // MPa, axial compression at the large end
    float SmallEndAllowableAxialStress;
    int Position;                               // 3 only segment, 1 first, 2 last, 0 between
    int ShortConeCase;                          // 0 not classified, 1 long, 2 short below 45°, 3 short 45° to 60°
    int SegmentNumber;                          // from 1 at the large end
    std::string ModeText;                       // "设计" or "校核", the mode of the whole set
    float EnteredNominalThickness;              // mm, δn as entered; a design replaces it in the chain
    bool LargeEndSupportLine;
    bool SmallEndSupportLine;
    float LargeEndStraightHeight;
    float SmallEndKnuckleHeight;
    // Check of the internal-pressure pass: what stopped the reference design (wall, extra loads).
    // Under external pressure the equivalent cylinder keeps its own.
    ReferenceDesign Reference;

    // The verdicts of the last check pass that a design sizes (wall, test, junction axial forces,
    // extra loads under internal pressure; the equivalent cylinder and the test under external
    // pressure), and the nominal thickness those checks ask for (0: none beyond the next plate).
    bool InternalSizedPassed;
    float InternalNeededThickness;
    bool ExternalSizedPassed;
    float ExternalNeededThickness;
    std::string SizingFault;  // a sized check that no thickness can pass, and why
    void RecordInternalVerdicts();
    void RecordExternalVerdicts();
    // The nominal thickness of the series for a calculated thickness with this segment's grade
    // and the tolerances of chain; -1 beyond the material's range.
    float PlateFor(float delta, const KtDaThickness& chain);

    // Steps of the bounded loops before they give up.
    static constexpr int kMaxDesignRounds = 100;
    static constexpr int kMaxAxialForceSteps = 1000;

    // Wall: δ = |pc|·D/(2[σ]t − |pc|)/cos α at the large end.
    float GetWallThickness();
    float GetWallThicknessFor(float pc, float D, float S);
    void QueryMaterialProperties(KtDaMaterial& m, KtDaThickness t);
    void DesignWallThickness(KtDaThickness& t, KtDaMaterial& m);
    void InternalPressureDesign(KtDaThickness& t, KtDaMaterial& m);
    void InternalPressureCheck();
    void CombineCheckResults();
    void CombineDesignResults();
    void CalculateTestStress(float p);
    // The rounding guard of the design loops: true after a suppressed failure (δn < 0).
    bool CheckRoundedThickness(float dn, const std::string& context);
    float CalculateWeight();
    float GetFrustumVolume(float D1, float D2, float alpha);

    // Junctions with the end cylinders.
    void LargeEndJunction();
    void SmallEndJunction();
    bool LargeEndNeedsReinforcementTest();
    bool SmallEndNeedsReinforcementTest();
    float GetLargeEndLimit();
    float GetSmallEndLimit();
    void LargeEndReinforcement();
    void SmallEndReinforcement();
    float GetLargeEndQ();
    float GetSmallEndQ();
    void LargeEndStresses();
    void SmallEndStresses();
    void LargeEndAxialForceCheck();
    void SmallEndAxialForceCheck();
    float InterpolateByAngle(const float* angles, int count, const std::string& file);
    float InterpolateByDiameterRatio(const float* ratios, int count, const std::string& file);
    // Does the end's axial-force check apply to this segment (position, kind, short-cone case)?
    bool LargeEndAxialForceApplies() const;
    bool SmallEndAxialForceApplies() const;
    // The allowable stress at design temperature at a junction's nominal thickness.
    float JunctionSmt(const KtDaThickness& junction);

    // Combined extra loads under internal pressure: the segment as a cylinder of its large-end
    // inner diameter, membrane and bending stresses divided by cos α, shear from the inclined wall.
    int InternalPressureExtraLoadCheck();
    int InternalPressureExtraLoadDesign(KtDaThickness& t, KtDaMaterial& m, GeneralCylinderExtraLoad& e);
    // Stresses, equivalent stresses, their pass flags and the axial compressive check of one
    // thickness chain and material into e.
    void ExtraLoadStresses(GeneralThickness& t, GeneralMaterial& m, GeneralCylinderExtraLoad& e);

    // The segment as an equivalent cylinder under external pressure (and for the extra loads).
    float GetEquivalentLength();
    float GetEquivalentDiameter(float D);
    void PrepareEquivalentCylinder(GeneralCylinder& c);

    void ExternalPressureCheck();
    void ExternalPressureDesign();
    // The equivalent cylinder at the small end that carries the ring towards the next segment.
    void PrepareJunctionCylinder(GeneralCylinder& c, KtDaConicalShell& next);
    int StiffeningRingCheck();
    float GetRingCombinedInertia(float Is, float As, float Z, float Le, float de);
    void PrepareExternalExtraLoadCylinder(GeneralCylinder& c);
    void GetEndAllowableStresses();

    // The first failure of a reference design that the pass's listing block names, thrown again
    // once the block is listed: the segment's own, then those of the end cylinders it lists.
    void RethrowInternalReferenceFailure() const;
    void RethrowExternalReferenceFailure() const;

    // Listing block and data sheets of the internal-pressure pass.
    void ShowInternalResultOnScreen();
    void GenerateInternalDataSheet();
    // And of the external-pressure pass.
    void ShowExternalResultOnScreen();
    void GenerateExternalDataSheet();

    // δe ≥ max(δ, δmin): the wall verdict of the listing and the sheet.
    bool WallPassed();
    // 0.9 ReL (hydrostatic) or 0.8 ReL, and its verdict; a thickness that leaves no effective
    // wall never passes.
    float AllowedTestStress() const;
    bool TestPassed() const;

private:
    // The parts of the junction formulas that the two ends share.
    struct JunctionTerms {
        float t, R, a, c, sc, nu, K, tanA, sinA;
    };
    JunctionTerms Terms(const KtDaThickness& junction, float D) const;
    float SafeDenominator(float S, float pc) const;
    // Rounds a junction's calculated thickness up to its nominal and effective thickness; end
    // names the end ("大端", "小端") in the message of a thickness beyond the material's range.
    void RoundJunctionThickness(KtDaThickness& j, const char* end);
    // The reinforcement of one end of factor Q and inner diameter D: the junction thickness and
    // the reinforcement lengths on the cone and on the end cylinder.
    void ReinforceEnd(float Q, float D, const char* end, KtDaThickness& j, KtDaCylinder& cylinder, float& coneLength,
                      float& pressureThickness);
    // Thickens a junction under an axial force by whole millimetres until stress() is within
    // factor·Smt; update() works out the junction's stresses and factors again after each step.
    void ThickenJunction(KtDaThickness& jt, const char* end, float factor, const std::function<float()>& stress,
                         const std::function<void()>& update);
};
