#pragma once
// A tubesheet of the sample data for the program's exchanger tests: the forging 16Mn checked at
// 60 mm (shell groove and corrosion 0/2, tube side 4/2, μ = η = 0.4), tubes 25 mm across of the
// sample pipe grade 20 at a triangular pitch 32, welded with l 3.5.
#include "gbktext.h"
#include "tubesheet.h"

inline void SampleTubeSheet(TubeSheet& t, int32_t tubes, float tubeThickness) {
    t.Medium = 1;
    t.ShellSideCorrosionAllowance = 2;
    t.TubeSidePartitionGrooveDepth = 4;
    t.TubeSideCorrosionAllowance = 2;
    t.NominalThickness = 60;
    t.MaterialType = 3;
    gbk::SetField(t.MaterialName, "16Mn");
    t.AllowableStressDesign = 183;
    t.AllowableStressRoom = 200;
    t.ElasticModulusDesign = 1.97e5f;
    t.PoissonRatio = 0.3f;
    t.StrengthWeakeningFactor = 0.4f;
    t.RigidityWeakeningFactor = 0.4f;
    t.TubeCount = tubes;
    t.TubePitch = 32;
    t.TubeLayout = 1;
    t.TubeOuterDiameter = 25;
    t.TubeThickness = tubeThickness;
    gbk::SetField(t.TubeMaterialName, "20");
    t.TubeAllowableStressDesign = 147;
    t.TubeAllowableStressRoom = 163;
    t.TubeYieldStrengthRoom = 245;
    t.TubeYieldStrengthDesign = 220;
    t.TubeElasticModulus = 1.97e5f;
    t.TubeJoint = 3;
    t.TubeJointLength = 3.5f;
    t.AllowablePullOutForce = 40;
}
