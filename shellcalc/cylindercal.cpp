// The cylinder run and the cylinder object: construction, reading of the records, the fixed
// sequence of one cylinder.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include "cylinder.h"
#include "filecache.h"
#include "runresults.h"
#include "gbktext.h"
#include "general.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "platform.h"
#include "recordcommon.h"
#include "resultfile.h"

// Most members start at zero, but ExternalCheckPassed starts at 1: at zero pressure with extra
// loads ExternalPressureCal never calls ExternalPressureCheck, so nothing else would set it.
// ApplyMinThickness stays true because GetInputData does not read it from the record.
GeneralCylinder::GeneralCylinder()
    : Name{},
      DesignPressure(0),
      LiquidPressure(0),
      CalculationPressure(0),
      DesignTemperature(0),
      InnerDiameter(0),
      TestPressure(0),
      TestPressureComputed(false),
      TestKind(0),
      Length(0),
      HasExtraLoad(false),
      FormulaChoice(0),
      ApplyMinThickness(true),
      CalculationMode(1),
      ExternalCheckPassed(1),
      TestStress(0),
      InnerVolume(0),
      Weight(0),
      ErrorCount(0) {}

GeneralCylinder::~GeneralCylinder() = default;

namespace {

// Shared by the small and the large ring. The text parameters are references to arrays of exactly
// 50 chars, so a record field of another length fails to compile. Spacing, LB and the segment
// lengths differ between the rings and are left to the caller.
void ReadRing(GeneralCylinderStiffeningRingData& r, int32_t kind, const char (&material)[50], float yield,
              const char (&type)[50], const char (&size)[50], float area, float inertia, float c, float d) {
    r.MaterialKind = kind;
    gbk::CopyField(r.MaterialName, material);
    r.YieldStrength = yield;
    gbk::CopyField(r.SectionType, type);
    gbk::CopyField(r.SectionSpec, size);
    r.SectionArea = area;
    r.SectionInertia = inertia;
    r.CentroidDistance = c;
    r.TopDistance = d;
}

}  // namespace

// Copies and derives without judging: bad values are stored as they are so that CheckInputData can
// report them. Both pointers are dereferenced at once and must not be null.
void GeneralCylinder::GetInputData(Cylinder* cylinder, General* general) {
    Cylinder& c = *cylinder;
    General& g = *general;
    gbk::CopyField(Name, c.Name);
    DesignPressure = g.DesignPressure;
    DesignTemperature = g.DesignTemperature;
    InnerDiameter = g.InnerDiameter;
    TestPressure = c.TestPressure;
    TestKind = c.TestKind;
    LiquidPressure = c.LiquidHeadPressure;
    // The liquid pressure counts only beside a positive design pressure: 1.0 with 0.05 gives 1.05,
    // while -0.1 stays -0.1. The external formulas take the absolute value of this result.
    CalculationPressure = DesignPressure > 0 ? DesignPressure + LiquidPressure : DesignPressure;
    Thickness.C2 = c.CorrosionAllowance;
    Thickness.C1Given = c.NegativeToleranceGiven != 0;
    Thickness.C1 = c.NegativeTolerance;
    Length = c.Length;
    Thickness.NominalThickness = c.NominalThickness;
    FormulaChoice = c.FormulaChoice;
    // Must follow the last Thickness input above. ExternalPressureCheck runs its thickness design
    // on this copy, so the entered shell is still the one checked and listed.
    ReferenceThickness = Thickness;
    // Both holders start anew, so a failure rethrown at the end of Calculate can only belong to
    // this input.
    ReferenceLengthDesign = ReferenceDesign();
    ReferenceThicknessDesign = ReferenceDesign();
    Material.Standard = GeneralMaterial::StandardOfRecord(c.MaterialStandard);
    Material.Kind = c.MaterialType;
    gbk::CopyField(Material.Name, c.MaterialName);
    Material.AllowableStress = c.AllowableStressT;
    Material.AllowableStress20 = c.AllowableStress20;
    Material.YieldStrength20 = c.YieldStrength20;
    Material.YieldStrength = c.YieldStrengthT;
    HasExtraLoad = c.HasExtraLoad != 0;
    // CheckInputData tests the external data under this same condition. Change the two together,
    // or it will judge fields that were never read.
    if (DesignPressure < 0 || (DesignPressure == 0 && HasExtraLoad)) {
        ExternalPressure.CalculationLength = c.ExternalCalcLength;
        // The record counts layouts from 1: 1 becomes 0 (no rings), 2 becomes 1 (small rings), 3
        // becomes 2 (small and large). A record value of 0 becomes -1, which the check reports as
        // not chosen. The guard avoids signed overflow when subtracting from INT32_MIN.
        ExternalPressure.RingSetting = c.RingLayout > INT32_MIN ? c.RingLayout - 1 : INT32_MIN;
        if (ExternalPressure.RingSetting >= 1) {
            ExternalPressure.RingPosition = c.RingPosition;
            ReadRing(SmallRing, c.SmallRingMaterialType, c.SmallRingMaterialName, c.SmallRingYieldStrengthT,
                     c.SmallRingSectionType, c.SmallRingSectionSize, c.SmallRingArea, c.SmallRingInertia,
                     c.SmallRingC, c.SmallRingD);
            SmallRing.Spacing = c.SmallRingLs;
            SmallRing.LB = c.SmallRingLB;
        }
        if (ExternalPressure.RingSetting >= 2) {
            ReadRing(LargeRing, c.LargeRingMaterialType, c.LargeRingMaterialName, c.LargeRingYieldStrengthT,
                     c.LargeRingSectionType, c.LargeRingSectionSize, c.LargeRingArea, c.LargeRingInertia,
                     c.LargeRingC, c.LargeRingD);
            LargeRing.Spacing = c.LargeRingLF;
            LargeRing.SegmentCount = c.SegmentCount;
            // the count is checked by the input check; only the slots that exist are read
            for (int i = 0; i < c.SegmentCount && i < GeneralCylinderStiffeningRingData::kMaxSegments; ++i)
                LargeRing.SegmentLengths[i] = c.SegmentLengths[i];
        }
        ReferenceExternalPressure = ExternalPressure;
    }
    if (HasExtraLoad) {
        ExtraLoad.AxialForce = c.AxialForce;
        ExtraLoad.BendingMoment = c.BendingMoment;
        ExtraLoad.StressPointAngle = c.StressPointAngle;
        ExtraLoad.LoadFactor = c.LoadCombinationFactor;
        ExtraLoad.Ku = c.Ku;
        ExtraLoad.UnsupportedLength = c.UnsupportedLength;
        ExtraLoad.Cm = c.Cm;
    }
    // Mode 1 checks a given shell, mode 0 designs what is missing. Outside positive pressure both
    // thickness and length must be given: thickness 10 with length 0 gives mode 0, and
    // ExternalPressureCal then searches the length. The calculation length must therefore be read
    // before this point.
    if (DesignPressure > 0)
        CalculationMode = Thickness.NominalThickness > 0 ? 1 : 0;
    else
        CalculationMode = (Thickness.NominalThickness > 0 && ExternalPressure.CalculationLength > 0) ? 1 : 0;
}

// Returns 1 when the input is rejected and 0 when the cylinder is finished; failures inside the
// calculation leave as exceptions. Zero pressure takes the external branch, and the check lets it
// through only with extra loads.
int GeneralCylinder::Calculate(Cylinder* cylinder, General* general) {
    GetInputData(cylinder, general);
    if (CheckInputData() > 0) return 1;
    if (DesignPressure > 0) {
        InternalPressureCal();
        CalculateWeight();
        PressureTest();
        ShowResultOnScreenA();
        GenerateDataSheetA();
    } else {
        ExternalPressureCal();
        CalculateWeight();
        PressureTest();
        ShowResultOnScreenB();
        GenerateDataSheetB();
    }
    // Comes last so that the screen output and data sheet exist before a stored failure ends the
    // run. CylinderCal then skips copying the thicknesses and noting the results.
    RethrowReferenceFailure();
    return 0;
}

// If both reference designs failed, the length failure is the one that gets out, since its throw
// ends the method.
void GeneralCylinder::RethrowReferenceFailure() const {
    ReferenceLengthDesign.Rethrow();
    ReferenceThicknessDesign.Rethrow();
}

namespace {

constexpr char kAbortCaption[] = "出错信息";
constexpr char kAbortSuffix[] = "圆筒计算终止!";

void ShowAbort(const std::string& text) {
    platform::ShowMessage(kAbortCaption, text + kAbortSuffix, platform::Icon::Exclamation, platform::Buttons::Ok);
}

// The listing says which cylinder stopped the run and why, after the blocks of those before it.
void ListAbort(const Cylinder& cylinder, const std::string& text) {
    const std::string name = gbk::OneLine(gbk::GetField(cylinder.Name));
    resultfile::Append(resultfile::ListingPath(GeneralCylinder::ResultModule),
                       "***************圆筒计算终止(" + name + ")***************\n$  " + gbk::OneLine(text) +
                           kAbortSuffix + "\n");
}

}  // namespace

// Returns -1 when an exception stopped the run, otherwise 0, even for null arrays or cylinders
// rejected by the input check. A rejected cylinder does not stop the ones after it; an exception
// does.
extern "C" int CylinderCal(Cylinder** cylinders, General** generals, const char* /*projectPath*/) {
    filecache::Scope call;  // each data file read once in this call
    // Runs before the null test, so even a call without data clears the earlier output. The
    // cylinders then append their blocks one after another.
    resultfile::RemoveModuleFiles(GeneralCylinder::ResultModule);
    if (!cylinders || !generals) return 0;
    // Counting ends at the first gap: with slots 0, 1 and 3 filled, n is 2 and slot 3 is not
    // calculated. The index and both pointers are tested before the name is read.
    int n = 0;
    while (n < CylinderCapacity && cylinders[n] && generals[n] && !IsEmptySlotName(cylinders[n]->Name)) ++n;
    // Declared outside the try block so that abort can still name the cylinder being worked on.
    int i = 0;
    auto abort = [&](const std::string& text) {
        ListAbort(*cylinders[i], text);
        ShowAbort(text);
        return -1;
    };
    try {
        for (; i < n; ++i) {
            // a fresh object for every cylinder: nothing of one reaches the next
            auto cyl = std::make_unique<GeneralCylinder>();
            // until it completes, the record holds no results of its input (a throw keeps it so)
            ForgetCylinderResults(*cylinders[i]);
            const int rejected = cyl->Calculate(cylinders[i], generals[i]);
            cylinders[i]->CalculatedThickness = cyl->Thickness.CalculatedThickness;
            cylinders[i]->EffectiveThickness = cyl->Thickness.EffectiveThickness;
            // Results are noted only for a cylinder that ran to its end, so a rejected one stays
            // forgotten.
            if (rejected == 0) NoteCylinderResults(*cylinders[i], *generals[i]);
        }
    } catch (const GeneralException& e) {
        return abort(e.Message());
    } catch (const std::exception& e) {
        // The text ends in a comma because the abort suffix is joined directly to it, in the
        // message box as well as in the listing.
        return abort(std::string("计算程序内部错误：") + e.what() + "，");
    } catch (...) {
        // Catches whatever the handlers above do not, so that no exception crosses the C
        // interface.
        return abort("计算程序内部错误，");
    }
    return 0;
}
