// The tubes of a U-tube tubesheet: axial stress from the plate load, pull-out stress of the
// joints, and the allowable compressive stress of a tube.
#include <algorithm>
#include <cmath>
#include "sheetmath.h"
#include "uexchantubesheet.h"

using sheetcommon::kOneOverPi;
using sheetcommon::kPi;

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
        const float lmin = NominalThickness - 3.0f < 50.0f ? NominalThickness - 3.0f : 50.0f;
        if (TubeJointLength < lmin) TubeJointLength = lmin;
        if (TubeJointLength > NominalThickness) TubeJointLength = NominalThickness - 3.0f;
    }
    if (TubeJoint == 3 || TubeJoint == 4)
        AllowablePullOutForce = 0.5f * std::min(AllowableStressDesign, TubeAllowableStressDesign);
    if (TubeJoint == 5) return;
    PullOutStress[i] =
        static_cast<float>(TubeAxialStress[i] * TubeMetalArea * kOneOverPi / (TubeOuterDiameter * TubeJointLength));
    PullOutVerdict[i] = sheetcommon::StressVerdict(PullOutStress[i], AllowablePullOutForce);
}

float UexchanTubeSheet::AllowCompressiveStress() {
    CriticalSlenderness = static_cast<float>(kPi * std::sqrt(2.0 * TubeElasticModulus / TubeYieldStrengthDesign));
    const double inner = TubeOuterDiameter - 2.0 * TubeThickness;
    TubeGyrationRadius = static_cast<float>(0.25 * std::sqrt(inner * inner + static_cast<double>(TubeOuterDiameter) * TubeOuterDiameter));
    const double lambda = TubeBucklingLength / TubeGyrationRadius;
    constexpr long double kTwoThirds = 2.0L / 3.0L;
    double critical;
    if (lambda >= CriticalSlenderness)
        critical = static_cast<double>(kTwoThirds * TubeElasticModulus * (kPi / lambda) * (kPi / lambda));
    else
        critical = static_cast<double>((1.0 - lambda / (2.0 * CriticalSlenderness)) * kTwoThirds * TubeYieldStrengthDesign);
    return std::min(TubeAllowableStressDesign, static_cast<float>(critical));
}
