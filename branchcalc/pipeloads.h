#pragma once
// The opening in a cylinder under internal pressure and the six loads of the attached pipe, after
// CSCBPV-TD001-2013: scope, stress factors from the K-curve charts, the stresses at the four
// points of the opening edge, their intensities against the allowables, the report section and
// the texts of the data sheet "CSCBPV.rtf".
#include <string>
#include "branchexport.h"

// Statuses besides 0 (passed) and 1000 (failed).
constexpr int PipeLoadOutOfScope = 112;
constexpr int PipeLoadMyTooLarge = 113;
constexpr int PipeLoadMzTooLarge = 114;

BRANCH_API int CheckPipeLoadStresses(const std::string& organisation, const std::string& organisationEnglish,
                                     std::string& report, std::string& sheetCn, std::string& sheetEn,
                                     const char* nozzleSymbol, float& ratio, bool shellMaterialTyped,
                                     bool nozzleMaterialTyped, bool shellC1Typed, bool nozzleC1Typed, float p,
                                     float temperature, float Mx, float My, float Mz, float Px, float Py, float Pz,
                                     float Di, float tns, float C1, float C2, float l, const char* shellMaterial,
                                     int shellMaterialType, float Sm, float Don, float tnn, float C1n, float C2n,
                                     float Ln, const char* nozzleMaterial, int nozzleMaterialType, float Smn);
