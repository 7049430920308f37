#pragma once
#include <vector>
#include "domeexport.h"
#include "generalcylinder.h"
#include "ktdaconicalshell.h"
#include "ktdacylinder.h"

// The segments of one cone with the cylinders at its two ends: the geometry of every segment
// from the whole cone, and the calculation in its fixed order (end cylinders, then the passes of
// the segments, each segment with its listing block and data sheets).
class DOME_API KtDaConicalShellSet {
public:
    KtDaConicalShellSet();
    ~KtDaConicalShellSet();

    std::vector<KtDaConicalShell> Segments;   // segment 1 (large end) first
    KtDaCylinder LargeEndCylinder;
    KtDaCylinder SmallEndCylinder;
    GeneralCylinder LargeEndExternalCylinder;
    GeneralCylinder SmallEndExternalCylinder;
    float DesignPressure;
    float HalfApexAngle;                      // degrees
    int ConeKind;
    float LargeEndKnuckleOuterRadius;         // R
    float SmallEndKnuckleRadius;              // r
    float LargeEndInnerDiameter;              // D_L
    float SmallEndInnerDiameter;              // D_S
    float LargeEndStraightHeight;             // h_L
    float SmallEndKnuckleHeight;              // h_S
    bool LargeEndSupportLine;
    bool SmallEndSupportLine;
    bool HasExtraLoad;

    // The whole calculation; the results stay in the segments.
    void Calculate();
    void CheckInternal();
    void DesignInternal();
    // Under external pressure: the internal pass of the same mode, then the external one.
    void CheckExternal();
    void DesignExternal();

    // Axial length of the conical part between the junctions, and of the whole cone.
    float GetConeLength();
    float GetTotalLength();
    // Axial lengths of the segments; a length that is not positive raises GeneralException.
    void SetSegmentLengths();
    void SetSegmentDiameters();
    // Calculation lengths of the end cylinders under external pressure.
    void SetEndCylinderLengths();

private:
    // The steps of both external passes after the segments' own: rings, extra loads, end
    // stresses, test, listing and sheets.
    void ExternalSteps();
};
