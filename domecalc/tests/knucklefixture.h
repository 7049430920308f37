#pragma once
// Ellipsoidal and dished heads on cylinder 0 of the small head installation: Di = 2000, C1 = 0.3
// entered, C2 = 1, no opening (K = 0.42), plate TS1 with [σ]t = 150, [σ] = 170, ReL = 300,
// ReLt = 250, hydrostatic test. TS1 is not in the tables: δmin = 3 and nominal thicknesses
// round up to the next whole millimetre; its chart gives Eyt = 2e5 and η = 1 for A up to 1e-3.
#include "spherefixture.h"

namespace knucklefixture {

inline void Common(DataPackage& data, int slot, int kind, float p, float nominal, const char* name) {
    gbk::SetField(data.Cylinder[0]->Name, "C1");
    General& g = *data.General[0];
    g = General();
    g.DesignPressure = p;
    g.DesignTemperature = 100;
    g.InnerDiameter = 2000;
    Head& h = *data.Head[slot];
    h = Head();
    gbk::SetField(h.Name, name);
    h.Kind = kind;
    h.CylinderIndex = 0;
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
    h.MaterialStandard = 0;
}

// A 2:1 ellipsoidal head: hi = 500, straight flange left to its default.
inline void Ellipsoid(DataPackage& data, int slot, float p, float nominal, const char* name = "E1") {
    Common(data, slot, 2, p, nominal, name);
    data.Head[slot]->EllipsoidInnerDepth = 500;
}

// A dished head with Ri = 1800 (0.9·Di) and r = 200 (0.1·Di).
inline void Dished(DataPackage& data, int slot, float p, float nominal, const char* name = "D1") {
    Common(data, slot, 3, p, nominal, name);
    data.Head[slot]->SphereInnerRadius = 1800;
    data.Head[slot]->KnuckleRadius = 200;
}

}  // namespace knucklefixture
