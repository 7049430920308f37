#pragma once
#include <array>
#include <string>
#include "domeexport.h"

// The gasket of a bolted flat cover: seating widths, the diameter of the gasket load reaction
// and the gasket forces of the pre-tightening and the operating state. Lengths in mm, stresses
// in MPa, forces in N.
class DOME_API KtDaGasket {
public:
    float LoadDiameter = 0;     // DG
    float BasicWidth = 0;       // b0
    float EffectiveWidth = 0;   // b
    float FactorM = 0;          // m
    float SeatingStress = 0;    // y
    std::string MaterialName;
    float OuterDiameter = 0;    // D2
    float InnerDiameter = 0;    // D1
    float WidthN = 0;           // N = (D2 - D1)/2
    float ContactWidth = 0;     // w
    float GasketThickness = 0;
    int FacingForm = 1;         // 1..4
    int SeatShape = 1;          // 1..7
    int GasketKind = 0;         // 0 self-sealing, 1 metal flat or ring gasket, 2 any other
    float PartitionThickness = 0;  // tp
    float PartitionArea = 0;       // Ap, mm2
    std::array<float, 2> GasketForces{{0, 0}};  // Fa (pre-tightening), Fp (operating)

    // b0 by gasket kind and seat shape; also stores N. An unknown seat shape gives 0.
    float CalculateBasicWidth();
    float GetEffectiveWidth(float b0) const;
    float CalculateEffectiveWidth() const;
    float CalculateLoadDiameter() const;
    // Stores b0, b and DG.
    void StoreWidths();
    // Stores b0, b and DG, then (Fa, Fp); the partition terms only for a channel cover with a
    // pass partition.
    std::array<float, 2> CalculateForces(float pc, bool channelCover, bool passPartition);

    // The gasket kind of a material name.
    static int KindOfMaterial(const std::string& name);
};
