#pragma once
// A spherical-cap head on cylinder 0 in the small head installation, with three tiny
// reinforcement charts. Di = 2000, Ri = 1800 (Ri/Di = 0.9, halfway between the curves 1.0 and
// 0.8 of every chart), C1 = 0.3 entered, C2 = 1, plate TS1 with [σ]t = 150, [σ] = 170, ReL = 300,
// ReLt = 250, hydrostatic test, formula (5-26). The cylinder: TS1, [σ]t = 150, δn = 12, C1 = 0.3
// entered. TS1 is not in the tables: δmin = 3, thicknesses round up to whole millimetres.
//
// Charts at 0.001, 0.01, 0.1; the values at Ri/Di = 0.9 are the means of the two curves:
//   Fig4-13: 1.0 (3, 2, 1.5), 0.8 (2, 1.6, 1.2)     -> 0.9 (2.5, 1.8, 1.35)
//   Fig4-14: 1.0 (2, 1.5, 1.2), 0.8 (1.6, 1.3, 1.1) -> 0.9 (1.8, 1.4, 1.15)
//   Fig4-15: 1.0 (1.5, 1.3, 1.1), 0.8 (1.3, 1.2, 1.05) -> 0.9 (1.4, 1.25, 1.075)
#include "datapackage.h"
#include "gbktext.h"
#include "spherefixture.h"

namespace capfixture {

struct Installation : spherefixture::Installation {
    Installation() {
        inst.Write("data/Fig4-13.txt", "3 2\n0.001 0.01 0.1\n1.0 3 2 1.5\n0.8 2 1.6 1.2\n");
        inst.Write("data/Fig4-14.txt", "3 2\n0.001 0.01 0.1\n1.0 2 1.5 1.2\n0.8 1.6 1.3 1.1\n");
        inst.Write("data/Fig4-15.txt", "3 2\n0.001 0.01 0.1\n1.0 1.5 1.3 1.1\n0.8 1.3 1.2 1.05\n");
    }
};

// form 1 end head, 2 intermediate head; q the convex-side pressure, C2c = 0.5.
inline void Cap(DataPackage& data, int slot, int form, float p, float q, float nominal, const char* name = "K1") {
    Cylinder& c = *data.Cylinder[0];
    c = Cylinder();
    gbk::SetField(c.Name, "C1");
    c.MaterialType = 1;
    gbk::SetField(c.MaterialName, "TS1");
    c.AllowableStressT = 150;
    c.NominalThickness = 12;
    c.NegativeToleranceGiven = 1;
    c.NegativeTolerance = 0.3f;
    c.MaterialStandard = 0;
    General& g = *data.General[0];
    g = General();
    g.DesignPressure = p;
    g.DesignTemperature = 100;
    g.InnerDiameter = 2000;
    Head& h = *data.Head[slot];
    h = Head();
    gbk::SetField(h.Name, name);
    h.Kind = 4;
    h.CylinderIndex = 0;
    h.SphericalCapForm = form;
    h.SphericalCapRadius = 1800;
    h.ConvexSidePressure = q;
    h.ConvexSideCorrosionAllowance = 0.5f;
    h.NominalThickness = nominal;
    h.CorrosionAllowance = 1;
    h.NegativeToleranceGiven = 1;
    h.NegativeTolerance = 0.3f;
    h.TestKind = 1;
    h.MaterialType = 1;
    gbk::SetField(h.MaterialName, "TS1");
    h.AllowableStressT = 150;
    h.AllowableStress20 = 170;
    h.YieldStrength20 = 300;
    h.YieldStrengthT = 250;
    h.FormulaChoice = 0;
    h.MaterialStandard = 0;
}

}  // namespace capfixture
