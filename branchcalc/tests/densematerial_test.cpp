// The forging of a dense reinforcing piece looked up again in the row of the piece's thickness.
#include <gtest/gtest.h>
#include <string>
#include "cam03.h"
#include "gbktext.h"
#include "nozzlefixture.h"
#include "sphereopening.h"

namespace {

// The nozzle fixture's grades and two forgings (kind 3, the same value at every temperature):
//   F1: rows 1..40 Sm 150 and 40..100 Sm 120;
//   F2: rows 1..16 and 60..100 (Sm 150): nothing between 16 and 60.
struct ForgingTables : nozzlefixture::Installation {
    ForgingTables() {
        const std::string names = "Q345R 2\n20 5\nF1 7\nF2 8\n";
        const std::string rows = u8"1 0 Q345R GB/T713 热轧 1 -20 475 3 16 1 510 345 1 1 200 200 200 200\n"
                                 u8"2 0 20 GB/T8163 热轧 1 -20 475 1 16 1 410 245 1 1 160 160 160 160\n"
                                 u8"3 0 F1 NB/T47008 正火 1 -20 475 1 40 1 490 275 1 1 150 150 150 150\n"
                                 u8"3 0 F1 NB/T47008 正火 1 -20 475 40 100 1 470 265 1 1 120 120 120 120\n"
                                 u8"3 0 F2 NB/T47008 正火 1 -20 475 1 16 1 490 275 1 1 150 150 150 150\n"
                                 u8"3 0 F2 NB/T47008 正火 1 -20 475 60 100 1 490 275 1 1 150 150 150 150\n";
        WriteTables(names, rows, "1 20 201 500 150\n", "1 20 12 500 12\n");
    }
};

// The form-A piece (neck Don 130, Tnn 15: ri 50) on a 12 mm shell under pc 3 against Sm 150, its
// forging taken from the tables, fully reported.
Cam03 TablePiece(const char* grade) {
    Cam03 c = nozzlefixture::FormA();
    c.Tns = 12;
    c.InternalPressure = 3;
    c.ShellEffThickness = 10.7f;
    c.RadiusRatio = 0.1f;
    c.ShellSm = 150;
    gbk::SetField(c.NozzleMaterialName, grade);
    c.NozzleMaterialType = 3;
    c.NozzleMaterialByUser = false;
    c.NozzleC1ByUser = true;
    c.ReportDetail = 2;
    return c;
}

// The first lookup (thickness 0: the grade's first row, Sm 150) gives a profile whose piece is
// thicker than 40 mm: the second lookup takes the 40..100 row, Sm 120, and it settles there.
// With Smn 120: δt = pc·ri/Smn = 3·50/120 = 1.25 (the first row would give 3·50/150 = 1.00),
// fr = 120/150 = 0.8, so the embedded end is checked: Tns - C2n = 12 - 1 = 11 against
// δ/fr = 5/0.8 = 6.25.
TEST(DenseMaterial, PieceThicknessTakesItsOwnRow) {
    ForgingTables fx;
    Cam03 c = TablePiece("F1");
    SphereDenseCheck(c);
    const std::string r = gbk::ToUtf8(c.ReportText.str());
    ASSERT_EQ(c.ErrorCode, 0) << r;
    ASSERT_GT(c.PieceThickness, 40);
    ASSERT_LE(c.PieceThickness, 100);
    EXPECT_FLOAT_EQ(c.NozzleLookupThickness, c.PieceThickness);
    EXPECT_FLOAT_EQ(c.NozzleRowMinSize, 40);
    EXPECT_FLOAT_EQ(c.NozzleRowMaxSize, 100);
    EXPECT_FLOAT_EQ(c.Smn, 120);
    EXPECT_FLOAT_EQ(c.ReLn, 265);
    EXPECT_FLOAT_EQ(c.Rmn, 470);
    EXPECT_FLOAT_EQ(c.NozzleCalcThickness, 1.25f);
    EXPECT_FLOAT_EQ(c.fr, 0.8f);
    EXPECT_NE(r.find(u8"    补强件颈部计算厚度    = 1.25\n"), std::string::npos) << r;
    EXPECT_NE(r.find(u8"    补强件嵌入端部有效厚度    = 11.00\n    补强件嵌入端部计算厚度    = 6.25\n"
                     u8"@    补强件嵌入端部厚度校核合格\n"),
              std::string::npos)
        << r;
}

// F2 has no row for a piece between 16 and 60 mm: the lookup of such a thickness lands on the
// 60..100 row, which does not hold it either, every time. The tenth lookup stops with 970.
TEST(DenseMaterial, ThicknessNeverSettlingStopsWith970) {
    ForgingTables fx;
    Cam03 c = TablePiece("F2");
    SphereDenseCheck(c);
    const std::string r = gbk::ToUtf8(c.ReportText.str());
    ASSERT_GT(c.PieceThickness, 16);
    ASSERT_LT(c.PieceThickness, 60);
    EXPECT_EQ(c.ErrorCode, 970) << r;
    EXPECT_FLOAT_EQ(c.NozzleRowMinSize, 60);
    EXPECT_NE(r.find(u8"$    补强件厚度不在所查材料的厚度范围内\n"), std::string::npos) << r;
    // the ratio was never reached: no area block
    EXPECT_EQ(r.find(u8"■密集补强面积计算和校核"), std::string::npos) << r;
}

}  // namespace
