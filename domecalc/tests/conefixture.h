#pragma once
// The fixtures of the cone tests: the head fixture's installation with small junction charts,
// and a cone on cylinder 0.
//
// Charts (angles 10..60° for the limits):
//   KtDaFig5-2 (large end): limit of pc/[σ]t 0.002 0.005 0.01 0.02 0.04 0.08 -> 0.01 at 30°
//   KtDaFig5-5 (small end): 0.001 0.002 0.004 0.008 0.016 0.032          -> 0.004 at 30°
//   KtDaFig5-3 and 5-6: every curve constant, Q = 1 + α/60 (1.5 at 30°)
//   KtDaFig5-7 to 5-10: constant curves by diameter ratio, Q = base + 10·(D_L/D_S − 1) with
//   base 1 (45°), 2 (50°), 3 (55°), 4 (60°)
// The cone: TS1 (not in the tables: δmin 3, whole millimetres, density 7850) with
// [σ]t = [σ] = 189, ReL = 345, C1 0.3 entered, C2 1, hydrostatic test; the cylinders of TS1 with
// [σ]t 189, C1 0.3 entered, C2 1 (the large-end one also [σ] 189, ReL 345).
#include <string>
#include "datapackage.h"
#include "gbktext.h"
#include "headfixture.h"
#include "numtext.h"

namespace conefixture {

inline std::string Row(const std::string& numbers) { return numbers + "\n"; }

// A chart of curves by parameter, each curve constant at value(parameter) over pc/[σ]t 0.001..0.2.
template <class F>
std::string ConstantFamily(std::initializer_list<float> parameters, F value) {
    std::string s;
    for (float p : parameters) {
        const std::string q = numtext::Format("%g", value(p));
        s += "0.001 0.2\n" + q + " " + q + "\n";
    }
    return s;
}

inline void WriteCharts(const testsupport::TempInstallation& inst) {
    inst.Write("data/KtDaFig5-2.txt", "10 20 30 40 50 60\n0.002 0.005 0.01 0.02 0.04 0.08\n");
    inst.Write("data/KtDaFig5-5.txt", "10 20 30 40 50 60\n0.001 0.002 0.004 0.008 0.016 0.032\n");
    auto byAngle = [](float a) { return 1 + a / 60; };
    inst.Write("data/KtDaFig5-3.txt", ConstantFamily({10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}, byAngle));
    inst.Write("data/KtDaFig5-6.txt", ConstantFamily({5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}, byAngle));
    const char* files[] = {"data/KtDaFig5-7.txt", "data/KtDaFig5-8.txt", "data/KtDaFig5-9.txt", "data/KtDaFig5-10.txt"};
    for (int k = 0; k < 4; ++k) {
        std::initializer_list<float> ratios[] = {{1.1f, 1.15f, 1.2f},
                                                 {1.1f, 1.15f, 1.2f, 1.25f},
                                                 {1.1f, 1.15f, 1.2f, 1.25f, 1.3f},
                                                 {1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f}};
        const float base = 1.0f + k;
        inst.Write(files[k], ConstantFamily(ratios[k], [base](float r) { return base + 10 * (r - 1); }));
    }
}

struct Installation : headfixture::Installation {
    Installation() { WriteCharts(inst); }
};

// A cone of the kind in the slot on cylinder 0 (named "C1", D_L = Di of general 0), one segment
// per entry of nominal; small-end cylinder D_S with δn 0 (designed).
inline Head& ConeOnCylinder(DataPackage& data, int slot, int kind, float p, float alpha, float DL, float DS,
                            std::initializer_list<float> nominal, const char* name = "锥1") {
    Cylinder& c = *data.Cylinder[0];
    c = Cylinder();
    gbk::SetField(c.Name, "C1");
    c.MaterialType = 1;
    gbk::SetField(c.MaterialName, "TS1");
    c.AllowableStressT = 189;
    c.AllowableStress20 = 189;
    c.YieldStrength20 = 345;
    c.YieldStrengthT = 300;
    c.CorrosionAllowance = 1;
    c.NegativeToleranceGiven = 1;
    c.NegativeTolerance = 0.3f;
    General& g = *data.General[0];
    g = General();
    g.DesignPressure = p;
    g.DesignTemperature = 100;
    g.InnerDiameter = DL;
    Head& h = *data.Head[slot];
    h = Head();
    gbk::SetField(h.Name, name);
    h.Kind = kind;
    h.CylinderIndex = 0;
    gbk::SetField(h.CylinderName, "C1");
    h.TestKind = 1;
    h.CorrosionAllowance = 1;
    h.MaterialStandard = 0;
    h.ConeHalfAngle = alpha;
    h.ConeSegmentCount = static_cast<int32_t>(nominal.size());
    int s = 0;
    for (float dn : nominal) {
        h.ConeSegmentNominalThickness[s] = dn;
        h.ConeSegmentNegativeToleranceGiven[s] = 1;
        h.ConeSegmentNegativeTolerance[s] = 0.3f;
        h.ConeSegmentMaterialType[s] = 1;
        gbk::SetField(h.ConeSegmentMaterialName[s], "TS1");
        h.ConeSegmentAllowableStressT[s] = 189;
        h.ConeSegmentAllowableStress20[s] = 189;
        h.ConeSegmentYieldStrength20[s] = 345;
        h.ConeSegmentYieldStrengthT[s] = 300;
        ++s;
    }
    h.SmallEndCylinderInnerDiameter = DS;
    h.SmallEndCylinderCorrosionAllowance = 1;
    h.SmallEndCylinderNegativeToleranceGiven = 1;
    h.SmallEndCylinderNegativeTolerance = 0.3f;
    h.SmallEndCylinderMaterialType = 1;
    gbk::SetField(h.SmallEndCylinderMaterialName, "TS1");
    h.SmallEndCylinderAllowableStressT = 189;
    return h;
}

// A kind-1 cone under external pressure (p −0.5, α 30°, D_L 1000, D_S 500) whose end cylinders
// are 10 mm thick with calculation lengths 1000 and 800 and whose junctions are support lines.
inline Head& ExternalCone(DataPackage& data, std::initializer_list<float> nominal, const char* name = "锥1") {
    Head& h = ConeOnCylinder(data, 0, 6, -0.5f, 30, 1000, 500, nominal, name);
    data.Cylinder[0]->NominalThickness = 10;
    h.SmallEndCylinderNominalThickness = 10;
    h.LargeEndCylinderCalcLength = 1000;
    h.SmallEndCylinderCalcLength = 800;
    h.LargeEndSupportLine = 1;
    h.SmallEndSupportLine = 1;
    return h;
}

// That cone in two segments of 10 mm with one flat-bar ring "-85x12" at 200 mm: As 1020,
// Is 614125 mm⁴ and e 42.5 as entered, ReL 345; position 1 inside, 2 outside.
inline Head& RingedCone(DataPackage& data, int position, const char* name = "锥1") {
    Head& h = ExternalCone(data, {10, 10}, name);
    h.ConeHasRings = 1;
    h.ConeRingCount = 1;
    h.RingPosition = position;
    h.ConeRingAxialPosition[0] = 200;
    gbk::SetField(h.ConeRingMaterialName[0], "TS1");
    h.ConeRingYieldStrengthT[0] = 345;
    gbk::SetField(h.ConeRingSectionType[0], "扁钢");
    gbk::SetField(h.ConeRingSectionSize[0], "-85x12");
    h.ConeRingArea[0] = 1020;
    h.ConeRingInertia[0] = 614125;
    h.ConeRingC[0] = 42.5f;
    h.ConeRingD[0] = 42.5f;
    return h;
}

}  // namespace conefixture
