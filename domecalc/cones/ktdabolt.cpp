/*
 * Works out the loads, areas and design loads of a flat cover's bolts in steps that the caller
 * links: the load functions return their pairs without storing them, CalculateAreas reads
 * RequiredLoads, and CalculateDesignLoads needs the areas it leaves.
 */
#include "ktdabolt.h"
#include <climits>
#include "ktdagasket.h"
#include "ktgeo2d.h"

std::array<float, 2> KtDaBolt::CalculateLoads(float pc, float M, float F, KtDaGasket gasket) {
    const double DG = gasket.LoadDiameter;
    const double Wa = gasket.GasketForces[0];
    // The moment counts as an axial force of 4M/DG, so DG must not be zero.
    const double Wp = 0.785398163397448 * DG * DG * pc + gasket.GasketForces[1] + F + 4.0 * M / DG;
    return {static_cast<float>(Wa), static_cast<float>(Wp)};
}

void KtDaBolt::CalculateAreas(float p) {
    const float a = RequiredLoads[0] / BoltMaterial.AllowableStress20;
    // A negative p leaves the area to the pre-tightening load, whatever RequiredLoads[1] holds.
    if (p >= 0) {
        const float b = RequiredLoads[1] / BoltMaterial.AllowableStress;
        RequiredArea = b > a ? b : a;
    } else {
        RequiredArea = a;
    }
    ActualArea = static_cast<float>(BoltCount) * KtGeoCircle(RootDiameter).CalculateArea();
}

std::array<float, 2> KtDaBolt::CalculateDesignLoads() const {
    return {(RequiredArea + ActualArea) / 2 * BoltMaterial.AllowableStress20, RequiredLoads[1]};
}

int KtDaBolt::ParseNominalDiameter(const std::string& text) {
    std::string::size_type pos = 0, end = text.size();
    // "M24*3" gives pos 1 and end 3, so the digits read are 24.
    const std::string::size_type m = text.find('M');
    if (m != std::string::npos) {
        pos = m + 1;
        const std::string::size_type star = text.find('*', pos);
        if (star != std::string::npos) end = star;
    }
    while (pos < end && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    for (; pos < end && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Clamping after each digit keeps value far inside long long.
        value = value * 10 + (text[pos] - '0');
        if (value > INT_MAX) {
            value = INT_MAX;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}
