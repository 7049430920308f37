#pragma once
// A small installation for the head calculations: material tables that do not hold the test grade
// "TS1" (so its typed values stand), a plate chart index naming chart "CH1" for it, the chart,
// and the organisation names.
//
// Chart CH1 at every temperature up to 500 °C: E = 2e5 MPa; B = 2/3·E·A from A = 1e-5 to 1e-3
// (so EttA = E and η = 1 there), then up to 200 MPa at A = 0.1.
#include <string>
#include "datapackage.h"
#include "gbktext.h"
#include "materialtext.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace spherefixture {

inline std::string Table(materialtext::TableKind kind, const std::string& source, const std::string& names = "",
                         bool gb150 = false) {
    std::string bytes, error;
    materialtext::Build(kind, source, names, gb150, &bytes, &error);
    return bytes;
}

struct Installation {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;

    Installation() {
        using materialtext::TableKind;
        const std::string names = "Q345R 2\n";
        const std::string rows = u8"1 0 Q345R GB/T713 热轧 2 -20 475 3 16 1 510 345 1 1 189 189 189 183\n";
        for (const char* f : {"data/matnA.db", "data/matn.db"}) inst.Write(f, Table(TableKind::Names, names));
        inst.Write("data/m61a.db", Table(TableKind::Rows, rows, names));
        inst.Write("data/m61.db", Table(TableKind::Rows, rows, names, true));
        for (const char* f : {"data/EMA.db", "data/EM.db", "data/alpeA.db", "data/alpe.db"})
            inst.Write(f, Table(TableKind::Curves, "1 20 201 100 197 500 150\n"));
        inst.Write("data/MatA_B_1.txt", "TS1 CH1 x 20 500 2 1\n");
        inst.Write("data/CH1", "3 1 0.1 0.00001 0\n0.00001 0.001 0.1\n500 200000 1.3333333 133.33333 200\n");
        inst.Write("data/organisation.txt", "测试设计院\nTest Design Institute\n");
    }
};

// A hemispherical head on cylinder 0: Ri = 1000, Di = 2000, C1 = 0.3 entered, C2 = 1, plate
// TS1 with [σ]t = 150, [σ] = 170, ReL = 300, ReLt = 250, hydrostatic test, formula (5-26).
inline void Hemisphere(DataPackage& data, int slot, float p, float nominal, const char* name = "H1") {
    gbk::SetField(data.Cylinder[0]->Name, "C1");
    General& g = *data.General[0];
    g = General();
    g.DesignPressure = p;
    g.DesignTemperature = 100;
    g.InnerDiameter = 2000;
    Head& h = *data.Head[slot];
    h = Head();
    gbk::SetField(h.Name, name);
    h.Kind = 1;
    h.CylinderIndex = 0;
    h.SphereInnerRadius = 1000;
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

}  // namespace spherefixture
