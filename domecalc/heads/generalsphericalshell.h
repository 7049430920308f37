#pragma once
#include <cstdint>
#include "domeexport.h"
#include "generalhead.h"
#include "generalsphericalshellextraload.h"

struct Head;
struct General;

// A hemispherical head (spherical shell): input, internal pressure by formula (5-26) or (5-27),
// external pressure by the buckling charts, combined extra loads, pressure test, weight, the
// listing block of ../tem/m02 and the data sheets of ../tem/kq5.m02 and ../tem/kq5.x02.
class DOME_API GeneralSphericalShell : public GeneralHead {
public:
    GeneralSphericalShell();
    ~GeneralSphericalShell();

    GeneralSphericalShellExtraLoad ExtraLoad;
    int32_t FormulaChoice;  // 0: formula (5-26), 1: formula (5-27)
    float InnerRadius;      // Ri

    // 0 when calculated and written; 1 when the input was rejected (or not checkable).
    int Calculate(Head* head, General* general);
    void GetInputData(Head* head, General* general);
    int CheckInputData();
    void DataError(const std::string& text) { GeneralHead::DataError(text); }

    int InternalPressureCal();
    int InternalPressureCheck();
    // 0, or -1 after a rounding failure that the chain suppresses.
    int InternalPressureDesign(GeneralThickness& thk, GeneralMaterial& mat);
    // The thickness by the chosen formula; throws for S <= 0 and, with formula (5-27), pc > 0.6·S.
    float CalculateThickness(float pc, float Ri, float S);

    // What the internal-pressure design by the chosen formula takes: design temperature, pc, the
    // radius of the formula, the diameters of the plate rounding and of the negative tolerance,
    // the corrosion allowance, and the words that open its messages ("内压球壳", "内压球冠形封头").
    struct InternalSearch {
        float T, pc, Ri, roundingDiameter, toleranceDiameter, corrosion;
        const char* word;
    };
    // The thickness by the formula with the allowable stress at the nominal thickness, repeated
    // until the stress no longer changes; then the material values at the nominal thickness.
    // 0, or -1 after a rounding failure that thk suppresses.
    int DesignInternalThickness(const InternalSearch& s, GeneralThickness& thk, GeneralMaterial& mat);
    int PressureTest();
    int CalculateWeight();

    int ExternalPressureCal();
    int ExternalPressureCheck();
    int ExternalPressureDesign(GeneralThickness& thk, GeneralMaterial& mat, GeneralExternalPressureData& epd,
                               NewM71& charts);

    // What the external-pressure search of a sphere takes: design temperature, the diameter of
    // the negative tolerance, inner radius Ri, |pc|, the words that open its messages ("外压球壳",
    // "外压球冠形封头"), and whether Do follows the nominal thickness in every step (or only in
    // the steps taken for the Do/δe limit).
    struct ExternalSearch {
        float T, Di, Ri, pc;
        const char* word;
        bool outerFollowsEveryStep;
    };
    // The search on the effective thickness in steps of 0.01 mm: from the thinnest admissible
    // plate (its effective thickness raised to the minimum thickness), thinned while the
    // allowable pressure has a margin but never below the minimum thickness, thickened until it
    // passes; then
    // the creep test and the material values at the nominal thickness. 0, or -1 after a rounding
    // failure that thk suppresses.
    static int SearchExternalThickness(const ExternalSearch& s, GeneralThickness& thk, GeneralMaterial& mat,
                                       GeneralExternalPressureData& epd, NewM71& charts);

    int InternalPressureExtraLoadCheck();
    int InternalPressureExtraLoadDesign(GeneralThickness& thk, GeneralMaterial& mat,
                                        GeneralSphericalShellExtraLoad& el);
    int ExternalPressureExtraLoadCheck();

    int ShowResultOnScreen();
    int GenerateDataSheet();

    // The buckling chain of a sphere of outer radius epd.Ro at thicknesses dn and de, with the
    // yield strengths the material holds; a chart failure throws the chart's message. The
    // spherical-cap head buckles the same way, and so do the equivalent sphere of the ellipsoidal
    // head and the crown of the dished head, whose charts are read by rule 3.
    static void SphereBucklingChain(GeneralExternalPressureData& epd, NewM71& charts, const GeneralMaterial& mat,
                                    float T, float dn, float de, int chartRule = 2);

    // Bounds of the design loops; past them the design stops with a GeneralException.
    static constexpr int kMaxStressPasses = 100;
    static constexpr int kMaxSearchSteps = 100000;
    static constexpr int kMaxExtraLoadRounds = 10000;

private:
    struct Buckling {
        float Eyt, Eta, SigmaHa;
    };
    void EvaluateStresses(GeneralSphericalShellExtraLoad& el, float dn) const;
    int CaseCount(const GeneralSphericalShellExtraLoad& el) const;
    // Allowable compressive stresses of case i by the signs of its principal stresses; the
    // governing value; false when the case has no compressive principal stress.
    bool EvaluateCompressive(GeneralSphericalShellExtraLoad& el, int i, const Buckling& b, float ReLt, float Ro,
                             float de, float& governing) const;
    void ReferenceDesignInternal();
    void ReferenceDesignExternal();
};
