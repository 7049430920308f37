#pragma once
#include <array>
#include "domeexport.h"
#include "ktda.h"
#include "ktdabolt.h"
#include "ktdagasket.h"

// The flange of a bolted flat cover: its gasket and bolts with the external moment and axial
// force, and the chain from the gasket forces to the bolt design loads.
class DOME_API KtDaFlange : public KtDaShell {
public:
    KtDaGasket FlangeGasket;
    float BendingMoment = 0;  // M, N·mm
    float AxialForce = 0;     // F, N
    KtDaBolt FlangeBolt;

    // Gasket widths and load diameter, gasket forces, required bolt loads and areas; (W, Wp).
    std::array<float, 2> CalculateBoltLoads(bool channelCover, bool passPartition);
};
