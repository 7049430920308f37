#pragma once
// The fixtures of the flange tests: a small installation and the worked flange on cylinder 0.
//
// The installation: material tables that hold only Q345R (plate, 3 to 16 mm, one stress row,
// 189 MPa up to 150 °C), so the worked grade "TF1" is not in them and its typed values stand;
// and a gasket list.
//
// The worked flange (check, Form 4, integral): Di 1000, Do 1130, Db 1090, δf 50; 36 bolts M24
// with dB 20.752; hub δ0 12, δ1 20, h 40; gasket D1 1015, D2 1055, flat face, m 2, y 11;
// p 1.6 MPa at 100 °C, no liquid column; bolts [σ]b 196, [σ]b_t 176; flange TF1 plate with
// [σ]f 178, [σ]f_t 160, Ea 201000, Ep 191000; cylinder [σ]n_t 170, [σ]n 189, δn 12, C2 1.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include "datapackage.h"
#include "flangecal.h"
#include "flangesteps.h"
#include "gasketfile.h"
#include "gbktext.h"
#include "materialtext.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace flangefixture {

inline std::string Table(materialtext::TableKind kind, const std::string& source, const std::string& names = "",
                         bool gb150 = false) {
    std::string bytes, error;
    materialtext::Build(kind, source, names, gb150, &bytes, &error);
    return bytes;
}

// Gasket list of the tests: a column-I gasket, a column-II one, one whose column is no number,
// and one whose record runs over two lines.
constexpr char GasketList[] =
    "金属平板 124 5.50 2000 1\n"
    "橡胶板 11.0 2.00 100 2\n"
    "坏列号 11.0 2.00 100 x\n"
    "两行垫片 52.4\n3.75 1000\n1\n";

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
        inst.Write("data/GasketA.txt", GasketList);  // a GBK literal
    }
    // the result files as GBK bytes, as the literals of the tests are
    std::string Listing() const { return inst.Read("tem/m04"); }
    std::string Sheet() const { return inst.Read("tem/kq5.m04"); }
    std::string SheetEnglish() const { return inst.Read("tem/kq5.x04"); }
};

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

// The work record of a flange after the input transfer and checks.
inline output Prepared(const DataPackage& d, int j = 0) {
    output w;
    GetFlangeInputData(*d.Flange[j], *d.General[0], *d.Cylinder[0], w);
    return w;
}

inline std::string GoldenPath(const std::string& name) {
    return std::string(TARN_SOURCE_DIR) + "/jointcalc/tests/golden/" + name;
}

// Compares the three result files with golden/<stem>.m04, .kq5.m04 and .kq5.x04 (UTF-8
// sources); TARN_WRITE_GOLDEN=1 writes them afresh for review.
inline void CompareGolden(const testsupport::TempInstallation& inst, const std::string& stem) {
    for (const char* file : {"m04", "kq5.m04", "kq5.x04"}) {
        const std::string got = inst.Read(std::string("tem/") + file);
        const std::string path = GoldenPath(stem + "." + file);
        if (std::getenv("TARN_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << gbk::ToUtf8(got);
        EXPECT_EQ(got, gbk::FromUtf8(testsupport::ReadFile(path))) << file;
    }
}

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace flangefixture
