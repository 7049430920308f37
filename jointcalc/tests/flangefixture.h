#pragma once
// The fixtures of the flange tests: a small installation and the worked flange on cylinder 0.
//
// The installation: material tables that hold only Q345R (plate, 3 to 16 mm, one stress row,
// 189 MPa up to 150 °C), so the worked grade "TF1" is not in them and its typed values stand;
// and a gasket list. The worked flange: workedflange.h.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include "datapackage.h"
#include "flangecal.h"
#include "flangesteps.h"
#include "gasketfile.h"
#include "gbktext.h"
#include "../../corelib/tests/installationfixture.h"
#include "testsupport.h"
#include "workedflange.h"

namespace flangefixture {

// Gasket list of the tests: a column-I gasket, a column-II one, one whose column is no number,
// and one whose record runs over two lines.
constexpr char GasketList[] =
    "金属平板 124 5.50 2000 1\n"
    "橡胶板 11.0 2.00 100 2\n"
    "坏列号 11.0 2.00 100 x\n"
    "两行垫片 52.4\n3.75 1000\n1\n";

struct Installation : installationfixture::Installation {
    Installation() {
        WriteBothStandardsTables("Q345R 2\n",
                                 u8"1 0 Q345R GB/T713 热轧 2 -20 475 3 16 1 510 345 1 1 189 189 189 183\n",
                                 "1 20 201 100 197 500 150\n");
        inst.Write("data/GasketA.txt", GasketList);  // a GBK literal
    }
    // the result files as GBK bytes, as the literals of the tests are
    std::string Listing() const { return inst.Read("tem/m04"); }
    std::string Sheet() const { return inst.Read("tem/kq5.m04"); }
    std::string SheetEnglish() const { return inst.Read("tem/kq5.x04"); }
};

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

// The worked flange turned into the form; reverse flanges take their diameters from the shell
// (Di 1000 + 2·1, Do = Di + 2·12) with Df 800, bolts on 900 and the gasket on 820/870.
inline void ShapeForm(Flange& f, int form, bool hub) {
    f.Form = form;
    f.NeckHeight = hub ? 40 : 0;
    f.LipThickness = 20;
    f.LipDiameter = 1060;
    f.ShearHeight = 20;
    f.WeldHeight = 10;
    f.OptionalFlangeMethod = hub ? 1 : 2;
    if (form == 6 || form == 7) {
        f.ReverseInnerDiameter = 800;
        f.BoltCircleDiameter = 900;
        f.GasketInnerDiameter = 820;
        f.GasketOuterDiameter = 870;
        f.BoltCount = 24;
    }
}

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace flangefixture
