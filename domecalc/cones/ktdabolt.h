#pragma once
#include <array>
#include <string>
#include "domeexport.h"
#include "ktda.h"

class KtDaGasket;

// The bolts of a bolted flat cover: required loads, required and actual areas and the design
// loads of the pre-tightening and the operating state. Forces in N, areas in mm2.
class DOME_API KtDaBolt {
public:
    std::array<float, 2> RequiredLoads{{0, 0}};  // Wa, Wp
    std::string SizeText;        // "M24*3", "M20", "20"
    int NominalDiameter = 0;
    float RootDiameter = 0;
    int BoltCount = 0;
    float CircleDiameter = 0;    // Db
    float RequiredArea = 0;      // Am
    float ActualArea = 0;        // Ab
    KtDaMaterial BoltMaterial;   // [σ]b^t in AllowableStress, [σ]b in AllowableStress20
    float DesignTemperature = 0;
    std::array<float, 2> DesignLoads{{0, 0}};    // W, Wp

    std::array<float, 2> CalculateLoads(float pc, float M, float F, KtDaGasket gasket);
    void CalculateAreas(float p);
    std::array<float, 2> CalculateDesignLoads() const;

    // The nominal diameter of a size text: the number after the first "M" up to the first "*",
    // or the number at the start of a text without "M"; 0 when there is none. A long digit run
    // stops at the largest int.
    static int ParseNominalDiameter(const std::string& text);
};
