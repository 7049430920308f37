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
    // The passes run without listing blocks, data sheets or the re-thrown failures of reference
    // designs: the trials of a design.
    bool Quiet;

    // Rounds of a design's thickness search before it gives up.
    static constexpr int kMaxSettleRounds = 60;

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
    // The short-cone case of every segment, from the segment's nominal thickness (its wall
    // design thickness when that is 0).
    void ClassifyShortCone();
    // D_L/D_S limit of a short cone at 45° to 60°.
    static float DiameterRatioLimit(float alpha);
    // The nominal thickness of every segment and the geometry that follows from it (large-end
    // knuckle outer radius, lengths, diameters, short-cone case, end-cylinder lengths).
    void ApplyNominalThicknesses(const std::vector<float>& nominal, float largeEndKnuckleRadius);

private:
    // The end cylinders (internal pressure |p|, and under external pressure their buckling),
    // copied into the end segments.
    // With ends given, their results are taken where they were calculated with the same
    // calculation lengths.
    void CalculateEnds(const KtDaConicalShellSet* ends = nullptr);
    // The end cylinders and the passes of one mode.
    void RunPasses(bool design, const KtDaConicalShellSet* ends = nullptr);
    // A design: the design passes give a first thickness per segment; the cone is then checked
    // at its thicknesses, with the geometry they give, and a segment that fails a check its
    // design sizes is raised through the thickness series until every check passes. The
    // design's listing and sheets are those of the last check.
    void Design();
    // The steps of both external passes after the segments' own: rings, extra loads, end
    // stresses, test, listing and sheets.
    void ExternalSteps();
};
