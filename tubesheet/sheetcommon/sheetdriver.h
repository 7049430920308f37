#pragma once
// The module entry of a tubesheet library, the calculation driver and the design loop, shared by
// the tubesheet classes: each class has the members named here.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include "generalexception.h"
#include "sheetmath.h"

class DataPackage;

namespace sheetcommon {

// Removes the module's listing and data sheets and the tube check's files (kq5.m25..x27, m30, x30).
void RemoveEntryFiles(int module);

// Runs a step; a GeneralException (or any other exception) shows the message box "出错信息" with
// its text followed by the suffix and gives false.
bool GuardedStep(const std::function<void()>& step, const char* suffix);

using TubeCheck = int (*)(DataPackage*, const char*);

// The module entry: builds the object, removes the old result files, calculates the tubesheet
// and then checks the tubes, whatever the input checks found. 0 at the end, -1 when a step ended
// with an exception.
template <class Sheet>
int RunExchangerEntry(DataPackage* pkg, const char* projectPath, int module, TubeCheck tubeCheck) {
    std::unique_ptr<Sheet> sheet;
    if (!GuardedStep([&] { sheet = std::make_unique<Sheet>(); }, "管板计算终止!")) return -1;
    RemoveEntryFiles(module);
    if (!GuardedStep([&] { sheet->Calculate(pkg); }, "管板计算终止!")) return -1;
    if (!GuardedStep([&] { tubeCheck(pkg, projectPath); }, "换热管计算终止!")) return -1;
    return 0;
}

// The driver: a design, or a check followed by a design whose thickness the listing gives as the
// reference thickness. A reference design that stops with a GeneralException lists its reason in
// place of the thickness and then throws it again, which ends the tubesheet part.
// 1 when the listing cannot be opened for the note, else 0.
int RunDriver(int runMode, int module, const std::function<void()>& check, const std::function<void()>& design,
              const std::function<void()>& writeResults, const std::function<float()>& designedThickness,
              float* referenceThickness);

// The effective thickness δ = δn − C1 − max(shell groove, corrosion) − max(tube groove, corrosion);
// a plate without an entered C1 takes the tolerance for the current thickness.
template <class Sheet>
float EffectiveTubesheetThickness(Sheet& s) {
    if (s.TubeSheetMaterialType == 1 && !s.NegativeToleranceGiven)
        s.NegativeTolerance = s.TubeSheetThickness.GetC1(s.NominalThickness, s.ExchangerDiameter, s.TubeSheetMaterialType,
                                                         s.TubeSheetMaterialName, false);
    return (s.NominalThickness - s.NegativeTolerance) - std::max(s.ShellSideGrooveDepth, s.ShellSideCorrosionAllowance) -
           std::max(s.TubeSidePartitionGrooveDepth, s.TubeSideCorrosionAllowance);
}

// Trials of the design loop before it gives up.
constexpr int kMaxDesignTrials = 500;

// The design loop: the start thickness from the minimum thickness and the allowances, then 1 mm
// steps, with the material values looked up at each trial, until the governing cases pass.
template <class Sheet, class Analysis>
void RunDesignLoop(Sheet& s, float minThickness, int stressRow, const Analysis& analyse) {
    const float allowance = std::max(s.TubeSidePartitionGrooveDepth, s.TubeSideCorrosionAllowance) +
                            std::max(s.ShellSideGrooveDepth, s.ShellSideCorrosionAllowance);
    // an entered C1 counts in the start thickness as it does in δe; without it the start fell
    // short of δmin by C1 and a plate passing its stresses ended with δe < δmin
    if (s.NegativeToleranceGiven) s.TubeSheetThickness.C1 = s.NegativeTolerance;
    const float start = s.TubeSheetThickness.NorminalThickness(minThickness, s.ExchangerDiameter,
                                                               s.TubeSheetMaterialType, s.TubeSheetMaterialName,
                                                               s.NegativeToleranceGiven, allowance, true, 1);
    if (start == -1.0f)
        throw GeneralException(std::string(s.TubeSheetThickness.Message,
                                           strnlen(s.TubeSheetThickness.Message, sizeof s.TubeSheetThickness.Message)));
    s.NominalThickness = start;
    const float temperature = std::max(s.ShellSideDesignTemperature, s.TubeSideDesignTemperature);
    const int db = s.TubeSheetMaterialStandard + 1;
    for (int trial = 0; trial < kMaxDesignTrials; ++trial) {
        s.TubeSheetMaterial.Kind = s.TubeSheetMaterialType;
        std::memset(s.TubeSheetMaterial.Name, 0, sizeof s.TubeSheetMaterial.Name);
        std::memcpy(s.TubeSheetMaterial.Name, s.TubeSheetMaterialName,
                    strnlen(s.TubeSheetMaterialName, sizeof s.TubeSheetMaterialName));
        s.AllowableStressDesign = s.TubeSheetMaterial.GetAllowableStress(temperature, s.NominalThickness, stressRow, db);
        s.AllowableStressRoom = s.TubeSheetMaterial.GetAllowableStress20(s.NominalThickness, db);
        s.ElasticModulusDesign = s.TubeSheetMaterial.GetElasticmodulus(temperature, s.NominalThickness, db);
        if (!(s.AllowableStressDesign > 0) || !(s.ElasticModulusDesign > 0))
            throw GeneralException("管板材料不在材料表中，不能设计管板厚度 !");
        analyse();
        if (GoverningCasesPass(s.ShellSideDesignPressure, s.TubeSideDesignPressure, s.ShellSideFailCount,
                               s.TubeSideFailCount))
            return;
        s.NominalThickness += 1.0f;
    }
    throw GeneralException("在500mm范围内未找到满足强度的管板厚度 !");
}

}  // namespace sheetcommon
