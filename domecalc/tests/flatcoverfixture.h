#pragma once
// Flat covers on cylinder 0 of the head fixture (TS1: [σ]t 150, [σ] 170, C1 0.3 given, C2 1,
// whole millimetres, δmin 3), and two tiny charts of the welded covers.
#include <string>
#include "datapackage.h"
#include "gbktext.h"
#include "headfixture.h"

namespace flatcoverfixture {

// Chart files of 22 lines, eleven curves k = 0..10 for r = 1.0 + 0.1k, each through
// (0.01, 0.1(k+1) + offset) and (0.03, 0.1(k+1) + 0.02 + offset).
inline std::string Chart(float offset) {
    std::string s;
    for (int k = 0; k < 11; ++k) {
        const float y = 0.1f * (k + 1) + offset;
        s += "0.01 0.03\n" + std::to_string(y) + " " + std::to_string(y + 0.02f) + "\n";
    }
    return s;
}

// Chart A with the curves above, chart B 1.0 higher; or both flat at K = 0.25.
struct Installation : headfixture::Installation {
    explicit Installation(bool flat = false) {
        if (flat) {
            std::string s;
            for (int k = 0; k < 11; ++k) s += "0.001 0.1\n0.25 0.25\n";
            inst.Write("data/KtDaFig7-1a.txt", s);
            inst.Write("data/KtDaFig7-1b.txt", s);
        } else {
            inst.Write("data/KtDaFig7-1a.txt", Chart(0));
            inst.Write("data/KtDaFig7-1b.txt", Chart(1.0f));
        }
    }
};

// A flat cover of the type in the slot, on cylinder 0 (Di set here), with its own Dc.
inline Head& Cover(DataPackage& data, int slot, int type, float p, float nominal, float Di, float Dc,
                   const char* name = "P1") {
    headfixture::HeadOnCylinder(data, slot, 5, p, nominal, name);
    data.General[0]->InnerDiameter = Di;
    Head& h = *data.Head[slot];
    h.FlatCoverType = type;
    h.FlatCoverDc = Dc;
    h.FlangeIndex = 0;
    return h;
}

// The cylinder of the welded covers: TS1, [σ]t 150, C1 0.3 given, C2 1, δn 12.
inline void AttachedCylinder(DataPackage& data) {
    Cylinder& c = *data.Cylinder[0];
    c.MaterialType = 1;
    gbk::SetField(c.MaterialName, "TS1");
    c.AllowableStressT = 150;
    c.NominalThickness = 12;
    c.CorrosionAllowance = 1;
    c.NegativeToleranceGiven = 1;
    c.NegativeTolerance = 0.3f;
}

// The bolted cover of the hand case on flange 0: gasket kind 2 (a non-metallic name), facing
// form 1 (seat shape 1), D1 600, D2 640, m 2, y 11, Db 700, 20 bolts M24 with root 20.752,
// [σ]b 196, [σ]b^t 170.
inline Head& BoltedCover(DataPackage& data, int slot, int type, float nominal, const char* name = "B1") {
    Head& h = Cover(data, slot, type, 1.0f, nominal, 600, 0, name);
    Flange& f = *data.Flange[0];
    gbk::SetField(f.Name, "F1");
    gbk::SetField(h.FlangeName, "F1");
    f.FacingForm = 1;
    f.GasketSeatShape = 5;  // not used: facing form 1 forces seat shape 1
    f.GasketInnerDiameter = 600;
    f.GasketOuterDiameter = 640;
    f.GasketThickness = 3;
    gbk::SetField(f.GasketMaterial, "石棉橡胶板");
    f.GasketFactorM = 2;
    f.GasketSeatingStress = 11;
    f.BoltCircleDiameter = 700;
    gbk::SetField(f.BoltSize, "M24");
    f.BoltRootDiameter = 20.752f;
    f.BoltCount = 20;
    f.BoltDesignTemperature = 100;
    gbk::SetField(f.BoltMaterialName, "35CrMoA");
    f.BoltAllowableStressDesign = 170;
    f.BoltAllowableStressRoom = 196;
    return h;
}

// 6 ribs 20 × 200 of TS1 ([σ]r 150) on a central ring of outer diameter 300.
inline void Ribs(Head& h) {
    h.RibRingOuterDiameter = 300;
    h.RibCount = 6;
    h.RibThickness = 20;
    h.RibHeight = 200;
    gbk::SetField(h.RibMaterialName, "TS1");
    h.RibAllowableStressT = 150;
}

// The ribbed cover of the hand case: Di = Dc 1200, p 1.6, the ribs above, a central ring 30 × 200.
inline Head& RibbedCover(DataPackage& data, int slot, float nominal, const char* name = "R1") {
    Head& h = Cover(data, slot, 14, 1.6f, nominal, 1200, 0, name);
    Ribs(h);
    h.CentralRingThickness = 30;
    h.CentralRingHeight = 200;
    return h;
}

}  // namespace flatcoverfixture
