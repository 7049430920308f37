#pragma once
// The floating-head exchangers of the tests, on the installation of the U-tube tests (forging TSF
// with [σ]t = [σ] = 150 and E = 1.91e5 in the tables, tube grade TUBE10 with chart FIXA).
#include "ubendfixture.h"

namespace floatfixture {

// The worked floating head, type a, check of δn = 60: shell (cylinder 0) ps 1.0, channel
// (cylinder 1) pt 1.6, both 100 °C, Di 1000; the channel flange (flange 0) with DG 1040 (R 520);
// floating tubesheet outer diameter 1000 (RF 500); 500 tubes 25 × 2 at a triangular pitch 32,
// Ad 0, Et = Ep = 1.9e5, L 6000, lcr 3000; ν 0.3, μ = η 0.4; forging, C1 0, shell groove and
// corrosion 0/2, tube side 4/2, so δ = 54; [σ]t = 150; tubes [σ]t 130, [σ] 137, ReLt 180, ReL 205,
// welded, l 3.5.
inline TubeSheet& WorkedFloatingHead(DataPackage& d, int slot = 1) {
    TubeSheet& u = ubendfixture::WorkedExchanger(d);
    for (int k = 0; k < 2; ++k) d.General[k]->InnerDiameter = 1000;
    TubeSheet& t = *d.TubeSheet[slot];
    t = u;
    *d.TubeSheet[0] = TubeSheet();
    t.ConnectionType = 1;
    t.PassPartitionArea = 0;
    t.NominalThickness = 60;
    t.ElasticModulusDesign = 1.9e5f;
    t.TubeCount = 500;
    t.TubeThickness = 2;
    t.TubeElasticModulus = 1.9e5f;
    t.TubeEffectiveLength = 6000;
    t.TubeBucklingLength = 3000;
    t.FloatingOuterDiameter = 1000;
    Flange& f = *d.Flange[0];
    f = Flange();
    gbk::SetField(f.Name, "CF");
    f.GasketLoadDiameter = 1040;
    NoteFlangeResults(f, *d.General[0], *d.Cylinder[0]);  // as a flange run of this input leaves it
    gbk::SetField(t.ChannelFlangeName, "CF");
    t.ChannelFlangeIndex = 0;
    return t;
}

// The packed floating head: the worked case with a floating channel cylinder (cylinder 2,
// "FLOATCH") of δ 10, Di 1000, ν 0.3, E 1.9e5.
inline TubeSheet& WorkedPackedHead(DataPackage& d) {
    TubeSheet& t = WorkedFloatingHead(d, 2);
    General& g = *d.General[2];
    g = General();
    g.DesignPressure = 1.6f;
    g.DesignTemperature = 100;
    g.InnerDiameter = 1000;
    Cylinder& c = *d.Cylinder[2];
    c = Cylinder();
    gbk::SetField(c.Name, "FLOATCH");
    c.EffectiveThickness = 10;
    c.PoissonRatio = 0.3f;
    c.ElasticModulusT = 1.9e5f;
    NoteCylinderResults(c, g);  // as a cylinder run of this input leaves it
    gbk::SetField(t.FloatingChannelCylinderName, "FLOATCH");
    t.FloatingChannelCylinderIndex = 2;
    t.FloatingOuterDiameter = 0;
    return t;
}

// A test on the installation with the worked floating head in its records.
struct FloatingHeadTest : ubendfixture::ExchangerTest {
    TubeSheet& WorkedRecords(DataPackage& d) override { return WorkedFloatingHead(d); }
};

}  // namespace floatfixture
