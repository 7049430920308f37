// The tubes of a U-tube tubesheet: axial stress from the plate load, pull-out stress of the
// joints, and the allowable compressive stress of a tube.
#include <algorithm>
#include <cmath>
#include "sheetmath.h"
#include "uexchantubesheet.h"

using sheetcommon::kOneOverPi;
using sheetcommon::kPi;

// Computes a tube's axial stress for one load case and from it the joint's pull-out stress, so
// CheckTubeStress has to run before CheckPOForce for the same case. The axial stress is the
// pressure load on the tube's outer circle spread over the metal area, less the tube side pressure
// except in case 0. With p = 1, d = 20, area 150 and no inside pressure it is -2.09.
void UexchanTubeSheet::CheckTubeStress(int i) {
    const double p = sheetcommon::CasePressure(i, ShellSideDesignPressure, TubeSideDesignPressure);
    const double inside = i == 0 ? 0.0 : TubeSideDesignPressure;
    const double d = TubeOuterDiameter;
    TubeAxialStress[i] = static_cast<float>(-p * kPi * d * d / 4.0 / TubeMetalArea - inside);
    TubeAxialAllowable[i] = TubeJoint == 5 ? std::min(AllowableStressDesign, TubeAllowableStressDesign) * TubeWeldJointFactor
                                           : TubeAllowableStressDesign;
    TubeAxialVerdict[i] = sheetcommon::StressVerdict(std::fabs(TubeAxialStress[i]), TubeAxialAllowable[i]);
}

void UexchanTubeSheet::CheckPOForce(int i) {
    if ((TubeJoint == 1 || TubeJoint == 2) && RunMode == 0) {
        // Passed by address because the division below uses the length this leaves.
        sheetcommon::AdjustExpansionLength(&TubeJointLength, NominalThickness);
    }
    // Other joint types keep the allowable already stored; here 120 and 100 give 50.
    if (TubeJoint == 3 || TubeJoint == 4)
        AllowablePullOutForce = 0.5f * std::min(AllowableStressDesign, TubeAllowableStressDesign);
    if (TubeJoint == 5) return;
    // Axial force over the joint's contact surface: a force of 314 with d = 20 and length 50 gives
    // about 0.1.
    PullOutStress[i] =
        static_cast<float>(TubeAxialStress[i] * TubeMetalArea * kOneOverPi / (TubeOuterDiameter * TubeJointLength));
    PullOutVerdict[i] = sheetcommon::StressVerdict(PullOutStress[i], AllowablePullOutForce);
}

// Also stores the slenderness and gyration radius; the tube's design allowable caps the result.
float UexchanTubeSheet::AllowCompressiveStress() {
    const float critical = sheetcommon::BucklingAllowable(TubeElasticModulus, TubeYieldStrengthDesign, TubeOuterDiameter,
                                                          TubeThickness, TubeBucklingLength, &CriticalSlenderness,
                                                          &TubeGyrationRadius);
    return std::min(TubeAllowableStressDesign, critical);
}
