// The checks of the floating-head tubesheets: the four regions against 1.5·[σ]t, the tube axial
// stress with its buckling allowable, and the pull-out of the tube joints.
#include <algorithm>
#include <cmath>
#include "floatingsheet.h"
#include "sheetmath.h"

// Works from the equivalent stresses that the four stress steps have just stored for case i, so
// TubeSheetCheck calls it after them. Face 0 counts towards the tube side and face 1 towards the
// shell side. The two counts restart at zero for the case, since the design loop repeats the check
// and old failures would otherwise pile up.
void FloatingHeadTubeSheet::CheckTubeSheetStress(int i) {
    const double limit = 1.5 * static_cast<double>(AllowableStressDesign);
    const float(*eq[])[3] = {FixedPerforatedEquivalentStress, FloatingPerforatedEquivalentStress, FixedRimEquivalentStress,
                             FloatingRimEquivalentStress};
    int(*verdict[])[3] = {FixedPerforatedVerdict, FloatingPerforatedVerdict, FixedRimVerdict, FloatingRimVerdict};
    TubeSideFailCount[i] = ShellSideFailCount[i] = 0;
    for (int region = 0; region < 4; ++region) {
        for (int face = 0; face < 2; ++face) verdict[region][face][i] = sheetcommon::StressVerdict(eq[region][face][i], limit);
        TubeSideFailCount[i] += verdict[region][0][i];
        ShellSideFailCount[i] += verdict[region][1][i];
    }
}

void FloatingHeadTubeSheet::CheckTubeStress(int i) {
    const float p = sheetcommon::CasePressure(i, ShellSideDesignPressure, TubeSideDesignPressure);
    // Case 0 subtracts no tube-side pressure from the tube stress; the other cases do.
    const float inside = i == 0 ? 0.0f : TubeSideDesignPressure;
    const double n = TubeCount, d = TubeOuterDiameter;
    // Metal area of all tubes over the perforated area left outside the tube circles. With 100
    // tubes of 25 x 2 mm and an area of 100000 mm², Q = 14451 / (100000 - 49087) = 0.284. The tube
    // circles must not fill the area, or the division fails.
    const double Q = n * TubeMetalArea / (PerforatedArea - n * sheetcommon::kPi * d * d / 4);
    TubeTensileStress[i] = TubeCompressiveStress[i] = 0;
    const float lambda = static_cast<float>(std::pow(FoundationCoefficient / (RigidityWeakeningFactor * TubeSheetRigidity), 0.25));
    const double bundle = 2.0 * TubeElasticModulus / TubeEffectiveLength;
    bool undefined = false;
    // Keeps the highest tension and the deepest compression along the radius. The strict
    // comparisons keep the first of equal points. A position is written only with its stress, so
    // it has meaning only where that stress is not zero.
    for (float r : sheetcommon::PerforatedScanPoints(PerforatedRadius)) {
        const float x = lambda * r;
        const float sigma = static_cast<float>(bundle * (PerforatedA[i] * ber(x) + PerforatedB[i] * bei(x)) + p / Q - inside);
        // NaN fails both comparisons below and would leave the peaks at zero, which looks like an
        // unloaded tube; the flag carries it to the verdicts.
        if (std::isnan(sigma)) undefined = true;
        if (sigma > 0 && sigma > TubeTensileStress[i]) {
            TubeTensileStress[i] = sigma;
            TubeTensilePosition[i] = r;
        }
        if (sigma < 0 && sigma < TubeCompressiveStress[i]) {
            TubeCompressiveStress[i] = sigma;
            TubeCompressivePosition[i] = r;
        }
    }
    // Joint 5 limits both signs by the weaker of the two materials times the weld factor: with 147
    // and 130 MPa and a factor of 0.85, 110.5 MPa. Buckling is not calculated on this path.
    if (TubeJoint == 5) {
        const float allowable = std::min(AllowableStressDesign, TubeAllowableStressDesign) * TubeWeldJointFactor;
        TubeTensileAllowable[i] = TubeCompressiveAllowable[i] = allowable;
        TubeTensileVerdict[i] = sheetcommon::StressVerdict(std::fabs(TubeTensileStress[i]), allowable);
        TubeCompressiveVerdict[i] = sheetcommon::StressVerdict(std::fabs(TubeCompressiveStress[i]), allowable);
    } else {
        TubeTensileAllowable[i] = TubeAllowableStressDesign;
        TubeTensileVerdict[i] = sheetcommon::StressVerdict(TubeTensileStress[i], TubeAllowableStressDesign);
        if (TubeCompressiveStress[i] < 0) {
            TubeBucklingAllowable = AllowCompressiveStress();
            TubeCompressiveAllowable[i] = TubeBucklingAllowable;
            // The magnitude is compared, because a negative stress would lie below every positive
            // allowable.
            TubeCompressiveVerdict[i] = sheetcommon::StressVerdict(std::fabs(TubeCompressiveStress[i]), TubeBucklingAllowable);
        }
    }
    // Has to follow both branches, which would otherwise overwrite the forced failure.
    if (undefined) TubeTensileVerdict[i] = TubeCompressiveVerdict[i] = 1;
}

// Also fills CriticalSlenderness and TubeGyrationRadius through the pointers; the data sheet
// prints them as fields 181 and 182.
float FloatingHeadTubeSheet::AllowCompressiveStress() {
    return sheetcommon::BucklingAllowable(TubeElasticModulus, TubeYieldStrengthDesign, TubeOuterDiameter, TubeThickness,
                                          TubeBucklingLength, &CriticalSlenderness, &TubeGyrationRadius);
}

// Needs the peak tube stresses of the same case, so it runs after CheckTubeStress. The expansion
// length is adjusted only in a design run, where the thickness is not given by the user. Joints 3
// and 4 derive their allowable here, while 1 and 2 use the one already held.
void FloatingHeadTubeSheet::CheckPOForce(int i) {
    if ((TubeJoint == 1 || TubeJoint == 2) && RunMode == 0) sheetcommon::AdjustExpansionLength(&TubeJointLength, NominalThickness);
    if (TubeJoint == 3 || TubeJoint == 4) AllowablePullOutForce = 0.5f * std::min(AllowableStressDesign, TubeAllowableStressDesign);
    if (TubeJoint == 5) return;
    TubeMaxAxialStress[i] = std::max(std::fabs(TubeTensileStress[i]), std::fabs(TubeCompressiveStress[i]));
    // Axial force of one tube spread over the joint's cylindrical surface: 30 MPa in a 25 x 2 mm
    // tube with a 50 mm joint gives 30·144.5 / (π·25·50) = 1.10 MPa.
    PullOutStress[i] = static_cast<float>(TubeMaxAxialStress[i] * TubeMetalArea /
                                          (sheetcommon::kPi * TubeOuterDiameter * TubeJointLength));
    PullOutVerdict[i] = sheetcommon::StressVerdict(PullOutStress[i], AllowablePullOutForce);
}
