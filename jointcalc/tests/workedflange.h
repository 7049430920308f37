#pragma once
// The records of the worked flange, for the flange library's tests and the program's.
//
// The worked flange (check, Form 4, integral): Di 1000, Do 1130, Db 1090, δf 50; 36 bolts M24
// with dB 20.752; hub δ0 12, δ1 20, h 40; gasket D1 1015, D2 1055, flat face, m 2, y 11;
// p 1.6 MPa at 100 °C, no liquid column; bolts [σ]b 196, [σ]b_t 176; flange TF1 plate with
// [σ]f 178, [σ]f_t 160, Ea 201000, Ep 191000; cylinder [σ]n_t 170, [σ]n 189, δn 12, C2 1.
#include "datapackage.h"
#include "gbktext.h"

namespace flangefixture {

// Cylinder k with design pressure p at 100 °C, Di 1000.
inline void CylinderSlot(DataPackage& d, int k, float p, const char* name = "C1") {
    Cylinder& c = *d.Cylinder[k];
    c = Cylinder();
    gbk::SetField(c.Name, name);
    c.NominalThickness = 12;
    c.CorrosionAllowance = 1;
    c.MaterialType = 1;
    gbk::SetField(c.MaterialName, "Q345R");
    c.AllowableStressT = 170;
    c.AllowableStress20 = 189;
    General& g = *d.General[k];
    g = General();
    g.DesignPressure = p;
    g.DesignTemperature = 100;
    g.InnerDiameter = 1000;
}

// The worked flange in slot j on cylinder 0; thickness 0 designs it.
inline void WorkedFlange(DataPackage& d, int j, float thickness = 50, const char* name = "F1") {
    Flange& f = *d.Flange[j];
    f = Flange();
    gbk::SetField(f.Name, name);
    gbk::SetField(f.CylinderName, "C1");
    f.CylinderIndex = 0;
    f.Property = 1;
    f.Form = 4;
    f.OptionalFlangeMethod = 1;
    f.InnerDiameter = 1000;
    f.OuterDiameter = 1130;
    f.BoltCircleDiameter = 1090;
    f.EffectiveThickness = thickness;
    f.BoltCount = 36;
    gbk::SetField(f.BoltSize, "M24");
    f.BoltRootDiameter = 20.752f;
    f.NeckSmallEndThickness = 12;
    f.NeckLargeEndThickness = 20;
    f.NeckHeight = 40;
    f.MaterialType = 1;
    gbk::SetField(f.MaterialName, "TF1");
    f.AllowableStressDesign = 160;
    f.AllowableStressRoom = 178;
    f.ElasticModulusRoom = 201000;
    f.ElasticModulusDesign = 191000;
    gbk::SetField(f.BoltMaterialName, "35CrMoA");
    f.BoltAllowableStressDesign = 176;
    f.BoltAllowableStressRoom = 196;
    gbk::SetField(f.GasketMaterial, "橡胶板");
    f.GasketFactorM = 2;
    f.GasketSeatingStress = 11;
    f.FacingForm = 1;
    f.GasketSeatShape = 1;
    f.GasketInnerDiameter = 1015;
    f.GasketOuterDiameter = 1055;
}

// A vessel of cylinder 0 (p 1.6) and the worked flange in slot 0.
inline void WorkedVessel(DataPackage& d, float thickness = 50) {
    CylinderSlot(d, 0, 1.6f);
    WorkedFlange(d, 0, thickness);
}

}  // namespace flangefixture
