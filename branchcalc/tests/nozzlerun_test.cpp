// The nozzle run from the record table: the files it writes, golden listings and sheets, the
// entry's name in the library.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>
#include "m03.h"
#include "projectfile.h"
#include "nozzlefixture.h"
#include "filledreportcheck.h"
#include "reportbuilder.h"
#include "spherecharts.h"

namespace {

using nozzlefixture::ExternalCylinderNozzle;

TEST(NozzleRun, NoNozzleTouchesNoFile) {
    nozzlefixture::Installation fx;
    fx.inst.Write("tem/m03", "old listing");
    fx.inst.Write("tem/kq5.m03", "old sheet");
    DataPackage data;
    EXPECT_EQ(M03(data.Nozzle), NozzleRunNoNozzle);
    EXPECT_EQ(fx.inst.Read("tem/m03"), "old listing");
    EXPECT_EQ(fx.inst.Read("tem/kq5.m03"), "old sheet");
    EXPECT_FALSE(std::filesystem::exists(fx.inst.Path("tem/kq5.x03")));
}

// The golden run: the external cylinder nozzle N1 and a nozzle N2 stopped by its input.
// N1 by hand: δe = 12 - 0.3 - 1 = 10.7, δet = 8 - 0.5 - 1 = 6.5, δt = 3 (the minimum thickness
// carries 0.1 MPa, see the preparation test); d = 108 - 2·6.5 = 95 (≤ min(500, 520));
// fr = 160/200 = 0.8; A = 0.5·(95·6 + 2·6·6.5·0.2) = 292.8; B = max(190, 107) = 190;
// A1 = 95·4.7 - 2·6.5·4.7·0.2 = 434.28; h1e = min(sqrt(95·8) = 27.568, 100);
// A2 = 2·27.568·3.5·0.8 = 154.38; A3 = 0.25·8·12 = 24; Ae = 612.66; A/Ae = 0.47792;
// 100/0.47792 = 209.24 → "合格（+109％）". N2: Di 1 is below 1 and Tns above Di/2.
TEST(NozzleRun, GoldenListingAndSheets) {
    nozzlefixture::Installation fx;
    DataPackage data;
    ExternalCylinderNozzle(*data.Nozzle[0], "N1");
    ExternalCylinderNozzle(*data.Nozzle[1], "N2");
    data.Nozzle[1]->ShellInnerDiameter = 0.5f;
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    nozzlefixture::ExpectGolden(fx.inst.Read("tem/m03"), "external.m03");
    nozzlefixture::ExpectGolden(fx.inst.Read("tem/kq5.m03"), "external.kq5.m03");
    nozzlefixture::ExpectGolden(fx.inst.Read("tem/kq5.x03"), "external.kq5.x03");
    EXPECT_TRUE(fx.desktop.messages.empty());
}

TEST(NozzleRun, ThirtyNozzlesAndTheStops) {
    nozzlefixture::Installation fx;
    DataPackage data;
    for (int k = 0; k < 30; ++k) ExternalCylinderNozzle(*data.Nozzle[k], ("N" + std::to_string(k)).c_str());
    data.Nozzle[1]->DesignPressure = 1;  // flush nozzle on a sphere under internal pressure
    data.Nozzle[1]->ShellForm = 1;
    data.Nozzle[1]->SphereReinforcement = 1;
    data.Nozzle[2]->ShellForm = 1;       // sphere, type 7 from a dense form 6: passes the check
    data.Nozzle[2]->SphereReinforcement = 2;
    data.Nozzle[2]->DenseType = 6;
    data.Nozzle[3]->NozzleOuterDiameter = 700;  // d = 687 > 500: outside the scope
    data.Nozzle[3]->NozzleNominalThickness = 10;
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    std::size_t headers = 0;
    for (std::size_t p = listing.find("管口 "); p != std::string::npos; p = listing.find("管口 ", p + 1)) ++headers;
    EXPECT_EQ(headers, 30u);
    // the flush nozzle on the sphere says once that the built-in charts are sample rows; the
    // nozzles on cylinders do not
    const std::string sample = "$    注意：球壳开孔补强所用的表10-1、图10-2、图10-3为程序内置的示例数据";
    ASSERT_TRUE(SphereChartsAreSample());
    EXPECT_NE(listing.find("管口 N1 计算:\n" + sample), std::string::npos);
    EXPECT_EQ(listing.find(sample), listing.rfind(sample));
    EXPECT_NE(listing.find("本计算结果只用于试用！\n    ■计算方法：GB/T 4732.3-2024球壳径向开孔平齐接管型\n"),
              std::string::npos);
    EXPECT_NE(listing.find("管口 N2 计算:\n    ■暂时只能计算MC/MS/MSA/MSB/MSC/MSD/MO等补强型式。\n管口 N3"),
              std::string::npos);
    EXPECT_NE(listing.find("$    外压开孔补强计算，超出适用范围限制(GB/T150.3-2024第8.1.2节)\n"
                           "    ■校核时查图/表失败(超范围)\n    该补强型式暂无法修改接管参数再计算\n"),
              std::string::npos);
    // the sheets of all but the flush nozzle and the two stopped nozzles
    const std::string sheets = fx.inst.Read("tem/kq5.m03");
    std::size_t count = 0;
    for (std::size_t p = sheets.find("0 M03MO.rtf"); p != std::string::npos; p = sheets.find("0 M03MO.rtf", p + 1))
        ++count;
    EXPECT_EQ(count, 27u);
}

TEST(NozzleRun, AdjustedInputIsListedWithoutSheet) {
    nozzlefixture::Installation fx;
    DataPackage data;
    // a flush nozzle on a sphere under external pressure with Ln 20 < sqrt(108·8) = 29.39: the
    // preparation lengthens it to 30, so the nozzle is calculated on adjusted input
    ExternalCylinderNozzle(*data.Nozzle[0], "N1");
    Nozzle& n = *data.Nozzle[0];
    n.ShellForm = 1;
    n.SphereReinforcement = 1;
    n.NozzleReinforcedLength = 20;
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("    接管长度Ln   = 30.0\n"), std::string::npos);
    EXPECT_NE(listing.find("@    补强面积校核结论：合格"), std::string::npos);
    EXPECT_EQ(listing.find("■校核"), std::string::npos);
    EXPECT_EQ(fx.inst.Read("tem/kq5.m03"), "");
    EXPECT_EQ(fx.inst.Read("tem/kq5.x03"), "");
}

// Writes a project of nozzles on the sample materials for trying the program out:
// TARN_NOZZLE_PROJECT=<file> branchcalc_tests --gtest_also_run_disabled_tests
//   --gtest_filter=NozzleProject.*
TEST(NozzleProject, DISABLED_WriteSample) {
    const char* path = std::getenv("TARN_NOZZLE_PROJECT");
    if (!path) GTEST_SKIP() << "TARN_NOZZLE_PROJECT names the project file to write";
    DataPackage data;
    gbk::SetField(data.Cylinder[0]->Name, "C1");
    data.General[0]->DesignPressure = -0.1f;
    data.General[0]->DesignTemperature = 100;
    data.General[0]->InnerDiameter = 1000;
    ExternalCylinderNozzle(*data.Nozzle[0], "N1");
    gbk::SetField(data.Nozzle[0]->NozzleMaterialName, "20");  // the sample tables' pipe grade
    ExternalCylinderNozzle(*data.Nozzle[1], "N2");
    data.Nozzle[1]->ShellInnerDiameter = 0.5f;
    // N3 and N4 on a cylinder under internal pressure 2 MPa (shell 20 mm), N4 with nozzle loads
    for (int k : {2, 3}) {
        Nozzle& n = *data.Nozzle[k];
        ExternalCylinderNozzle(n, k == 2 ? "N3" : "N4");
        gbk::SetField(n.NozzleMaterialName, "20");
        n.DesignPressure = 2;
        n.ShellNominalThickness = 20;
        n.NozzleOuterDiameter = 219;
        n.NozzleNominalThickness = 12;
        n.NozzleReinforcedLength = 60;
    }
    data.Nozzle[3]->HasExternalLoads = 1;
    data.Nozzle[3]->Pz = 10000;
    data.Nozzle[3]->Mx = 1e6f;
    data.Nozzle[3]->WorstCaseLoads = 1;
    // S1 a flush nozzle and D1..D4 dense pieces of forms A to D on a spherical shell
    nozzlefixture::FlushSphereNozzle(*data.Nozzle[4], 2, "S1");
    for (int f = 1; f <= 4; ++f)
        nozzlefixture::DenseSphereNozzle(*data.Nozzle[4 + f], f, ("D" + std::to_string(f)).c_str());
    ASSERT_TRUE(WriteProjectFile(data, path).Ok);
}

// The placeholders of a report template.
std::set<int> Placeholders(const std::string& t) {
    std::set<int> found;
    for (std::size_t p = t.find("$$$"); p != std::string::npos; p = t.find("$$$", p + 6))
        found.insert(std::stoi(t.substr(p + 3, 3)));
    return found;
}

// The nozzle kinds of the area replacement under external pressure, each with its rows.
enum class AreaKind { SetIn, SetOn, FlushSphere, DenseSphere };

void AreaNozzle(Nozzle& n, AreaKind kind) {
    ExternalCylinderNozzle(n, "N1");
    if (kind == AreaKind::SetOn) n.Attachment = 2;
    if (kind == AreaKind::FlushSphere) {  // a wide opening, so that the shell length bounds B
        n.ShellForm = 1;
        n.SphereReinforcement = 1;
        n.NozzleOuterDiameter = 400;
        n.ShellReinforcedLength = 110;
    }
    if (kind == AreaKind::DenseSphere) {
        nozzlefixture::DenseSphereNozzle(n, 1, "N1");
        n.DesignPressure = -0.1f;
        n.ShellCalcThickness = 6;
    }
}

// Each kind prints the formulas it computed with, the bounds included (rows as the formal
// Chinese report reads them: label | symbol | formula / values | result).
//   Set-in N1 (the golden nozzle): fr = min(1, 160/200) = 0.8; A = 0.5(95·6 + 2·6·6.5·0.2) =
//   0.5(570 + 15.6) = 292.8; B = max(190, 107) = 190; h1e = min(√760 = 27.568, 100);
//   A1 = 95·4.7 - 2·6.5·4.7·0.2 = 446.5 - 12.22 = 434.28.
//   Set-on: A = 0.5·95·6 = 285; A1 = (190 - 95)(10.7 - 6) = 446.5 (no fr terms).
//   Flush on a sphere, Don 400: d = 400 - 13 = 387, B = min(max(774, 399), 2·110 + 400 = 620) = 620.
//   Dense form A (Don 330, neck 10, C2n 1, Smn 100, Sm 150): d = 330 - 18 = 312, fr = 0.66667;
//   the piece's base ends at x_F = 300.83 inside the edge x_G = 307.20 on the outer surface, so
//   A1 = max(0, 2·max(0, (min(312, 300.83) - 307.20)·4.7) - 2·9·4.7·0.33333) = max(0, -28.2) = 0;
//   A2 = 2·S·fr with the strip sum S = 4042.88 of one side: 2 × 4042.88 × 0.66667 = 5390.5.
TEST(NozzleRun, AreaReportsShowTheRowsOfTheNozzlesKind) {
    const std::string fr = u8"强度削弱系数 | fr | fr = min(1, Smn/Sm)/= min(1, 160.00#/200.00) | 0.800";
    const std::string setInA = u8"所需补强面积 | A | A = 0.5(dδ + 2δδet(1 - fr))/"
                               u8"= 0.5(95 × 6.0000 + 2 × 6.0000 × 6.500 × (1 - 0.800)) | 292.80 mm2";
    const std::string width = u8"有效补强宽度 | B | B = max(2d, d + δn)/= max(2 × 95, 95 + 12.00) | 190 mm";
    const std::string h1e = u8"有效外伸高度 | h1e | h1e = min(√(dδnt), h1)/= min(√(95 × 8), 100.00) | 27.57 mm";
    const struct {
        AreaKind kind;
        std::vector<std::string> rows;
        std::vector<std::string> absent;  // labels of the rows of the other kinds
    } cases[] = {
        {AreaKind::SetIn,
         {fr, setInA, width, h1e,
          u8"壳体多余面积 | A1 | A1 = (B - d)(δe - δ) - 2δet(δe - δ)(1 - fr)/"
          u8"= (190 - 95)(10.700 - 6.0000) - 2 × 6.500 × (10.700 - 6.0000)(1 - 0.800) | 434.28 mm2"},
         {u8"补强件多余面积", u8"补强区内补强件单侧截面积"}},
        {AreaKind::SetOn,
         {fr, u8"所需补强面积 | A | A = 0.5dδ/= 0.5 × 95 × 6.0000 | 285.00 mm2", width, h1e,
          u8"壳体多余面积 | A1 | A1 = (B - d)(δe - δ)/= (190 - 95)(10.700 - 6.0000) | 446.50 mm2",
          u8"接管型式 |  |  | 安放式接管"},
         {u8"补强件多余面积"}},
        {AreaKind::FlushSphere,
         {u8"有效补强宽度 | B | B = min(max(2d, d + δn), 2l + Don)/"
          u8"= min(max(2 × 387, 387 + 12.00), 2 × 110 + 400) | 620 mm"},
         {u8"补强件多余面积"}},
        {AreaKind::DenseSphere,
         {u8"壳体多余面积 | A1 | A1 = max(0, 2max(0, (min(B/2, xF) - xG)(δe - δ)) - 2δet(δe - δ)(1 - fr))/"
          u8"= max(0, 2 × max(0, (min(624/2, 300.83) - 307.20)(10.700 - 6.0000)) - 2 × 9.000 × "
          u8"(10.700 - 6.0000)(1 - 0.667)) | 0.00 mm2",
          u8"补强件多余面积 | A2 | A2 = 2Sfr/= 2 × 4042.88 × 0.667 | 5390.51 mm2"},
         {u8"接管多余面积"}},
    };
    std::set<int> written;
    for (const auto& k : cases) {
        nozzlefixture::Installation fx;
        nozzlefixture::CopySampleTemplates(fx.inst);
        fx.inst.Write("data/MatA_B_3.txt", "TP1 CH1 x 20 500 2 3\n");  // the forged piece's chart
        DataPackage data;
        AreaNozzle(*data.Nozzle[0], k.kind);
        ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
        const std::set<int> fields = nozzlefixture::SheetFields(fx.inst.Read("tem/kq5.m03"));
        written.insert(fields.begin(), fields.end());
        const std::string project = fx.inst.Path("tem/kq5.vdz").string();
        for (int style : {1, 2, 3}) {
            WriteResult(3, style, false, project.c_str());
            ASSERT_TRUE(fx.desktop.messages.empty()) << style << " " << gbk::ToUtf8(fx.desktop.messages[0].text);
            const std::string doc = fx.inst.Read("tem/doc1.rtf");
            EXPECT_EQ(doc.find("$$$"), std::string::npos) << style;
            const std::string faults = filledreportcheck::FaultText(doc);
            EXPECT_TRUE(faults.empty()) << style << faults;
            // the English report carries the English texts of the sheet
            if (k.kind == AreaKind::SetIn)
                EXPECT_EQ(doc.find("Insert through the shell") != std::string::npos, style == 2) << style;
            if (style != 1) continue;
            for (const std::string& row : k.rows) {
                const std::string label = row.substr(0, row.find(" | "));
                EXPECT_EQ(filledreportcheck::RowText(doc, label), row);
                int count = 0;  // one row of each quantity: the kind's own
                for (const auto& r : filledreportcheck::Rows(doc))
                    count += !r.empty() && filledreportcheck::Trim(r.front().text) == label;
                EXPECT_EQ(count, 1) << label;
            }
            for (const std::string& label : k.absent) EXPECT_EQ(filledreportcheck::RowText(doc, label), "") << label;
        }
    }
    // every mark of the three templates is a field that the sheet of some kind writes; the
    // formal ones show the area-replacement fields
    nozzlefixture::Installation fx;
    nozzlefixture::CopySampleTemplates(fx.inst);
    for (const char* name : {"M03MO.rtf", "xM03MO.rtf", "sM03MO.rtf"}) {
        const std::set<int> shown = Placeholders(fx.inst.Read(std::string("dot/") + name));
        for (int n : shown) EXPECT_TRUE(written.count(n)) << name << " shows a field no sheet writes: " << n;
        if (name[0] == 's') continue;
        for (int n : {1, 2, 10, 82, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 283, 285, 286, 287, 290, 291, 295, 300, 355})
            EXPECT_TRUE(shown.count(n)) << name << " does not show " << n;
    }
}

TEST(NozzleRun, EntryHasItsPlainName) {
    void* lib = dlopen("libbranchcalc.so", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) lib = dlopen("libbranchcalc.so", RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    EXPECT_EQ(dlsym(lib, "M03"), reinterpret_cast<void*>(&M03));
    dlclose(lib);
}

}  // namespace

namespace {

// A nozzle whose external design throws (a grade without buckling chart) shows one warning box
// and stops; the run goes on with the next nozzle, which gets its sheet.
TEST(NozzleRun, FailedDesignBoxAndTheRunGoesOn) {
    nozzlefixture::Installation fx;
    DataPackage data;
    ExternalCylinderNozzle(*data.Nozzle[0], "N1");
    gbk::SetField(data.Nozzle[0]->NozzleMaterialName, "TX9");
    ExternalCylinderNozzle(*data.Nozzle[1], "N2");
    ASSERT_EQ(M03(data.Nozzle), NozzleRunDone);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(fx.desktop.messages[0].caption, "出错信息");
    EXPECT_EQ(fx.desktop.messages[0].icon, platform::Icon::Warning);
    const std::string listing = fx.inst.Read("tem/m03");
    EXPECT_NE(listing.find("接管外压计算失败, 不能进行开孔补强计算!"), std::string::npos) << gbk::ToUtf8(listing);
    const std::string sheets = fx.inst.Read("tem/kq5.m03");
    EXPECT_EQ(sheets.find("2 N1\n"), std::string::npos);
    EXPECT_NE(sheets.find("2 N2\n"), std::string::npos);
}

}  // namespace
