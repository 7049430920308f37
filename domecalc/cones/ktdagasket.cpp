/*
 * Derives the gasket's seating widths and load diameter from its geometry, kind and seat shape,
 * then turns them into the two gasket forces. The results build on each other through the members:
 * b reads the stored b0, and DG reads both, so StoreWidths sets them in that order and
 * CalculateForces calls it before using any of them.
 */
#include "ktdagasket.h"
#include <algorithm>
#include <cmath>
#include "ktfunc.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
}

float KtDaGasket::CalculateBasicWidth() {
    WidthN = (OuterDiameter - InnerDiameter) / 2;
    const float N = WidthN, w = ContactWidth;
    if (GasketKind == 0) return N;
    const bool first = GasketKind == 1;  // column I of the gasket table
    switch (SeatShape) {
        case 1: return N / 2;
        case 2: {
            const float a = (w + GasketThickness) / 2, b = (w + N) / 4;
            return b < a ? b : a;
        }
        case 3: return first ? (w + N) / 4 : (w + 3 * N) / 8;
        case 4: return first ? N / 4 : 3 * N / 8;
        case 5: return first ? 3 * N / 8 : 7 * N / 16;
        case 6: return first ? N / 4 : 3 * N / 8;
        case 7: return w / 8;
        default: return 0;
    }
}

// The two branches meet at the limit: 2.53·√6.4 is about 6.4, so b doesn't jump there. Above it b
// grows more slowly, and b0 = 10 gives about 8.0.
float KtDaGasket::GetEffectiveWidth(float b0) const {
    return KtFunc::Le(b0, 6.4f) ? b0 : static_cast<float>(2.53 * std::sqrt(b0));
}

float KtDaGasket::CalculateEffectiveWidth() const { return GetEffectiveWidth(BasicWidth); }

// Needs b0 and b stored beforehand. With D2 = 500, D1 = 460 and b0 = 10, b is about 8.0 and DG
// about 484, outside the mean diameter 480.
float KtDaGasket::CalculateLoadDiameter() const {
    return KtFunc::Le(BasicWidth, 6.4f) ? (OuterDiameter + InnerDiameter) / 2 : OuterDiameter - 2 * EffectiveWidth;
}

void KtDaGasket::StoreWidths() {
    BasicWidth = CalculateBasicWidth();
    EffectiveWidth = CalculateEffectiveWidth();
    LoadDiameter = CalculateLoadDiameter();
}

std::array<float, 2> KtDaGasket::CalculateForces(float pc, bool channelCover, bool passPartition) {
    StoreWidths();
    const double DG = LoadDiameter, b = EffectiveWidth;
    double Fa = Pi * DG * b * SeatingStress;
    double Fp = 2 * Pi * DG * b * FactorM * pc;
    if (channelCover && passPartition) {
        // The partition strip takes half its thickness as b0: tp = 10 gives bp = 5, so Lp is half
        // of Ap.
        const double bp = GetEffectiveWidth(PartitionThickness / 2);
        const double Lp = bp * PartitionArea / PartitionThickness;
        Fa += Lp * SeatingStress;
        Fp += 2 * Lp * FactorM * pc;
    }
    return {static_cast<float>(Fa), static_cast<float>(Fp)};
}

int KtDaGasket::KindOfMaterial(const std::string& name) {
    if (name == "自紧式(O形环等)") return 0;
    if (name.find("(金属平板)") != std::string::npos || name.find("(金属环)") != std::string::npos) return 1;
    return 2;
}
