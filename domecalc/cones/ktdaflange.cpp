/*
 * Stores the gasket forces before anything else because the required bolt loads are calculated
 * from that same gasket object; bolt areas and design loads follow.
 */
#include "ktdaflange.h"

std::array<float, 2> KtDaFlange::CalculateBoltLoads(bool channelCover, bool passPartition) {
    FlangeGasket.GasketForces = FlangeGasket.CalculateForces(CalculationPressure, channelCover, passPartition);
    FlangeBolt.RequiredLoads = FlangeBolt.CalculateLoads(CalculationPressure, BendingMoment, AxialForce, FlangeGasket);
    FlangeBolt.CalculateAreas(DesignPressure);
    return FlangeBolt.CalculateDesignLoads();
}
