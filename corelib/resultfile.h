#pragma once
#include <string>
#include <vector>
#include "coreexport.h"

// The result files of a calculation module n beside the installation's BIN folder: the screen
// listing ../tem/mNN and the data sheets ../tem/kq5.mNN (Chinese) and ../tem/kq5.xNN (English),
// and the number texts of the listing.
namespace resultfile {

CORE_API std::string ListingPath(int module);
CORE_API std::string SheetPath(int module);
CORE_API std::string SheetPathEnglish(int module);

// Deletes the module's three result files; a missing file is no error.
CORE_API void RemoveModuleFiles(int module);

// The files a tube check of a tubesheet run leaves: the case sheets kq5.m25..m27 and
// kq5.x25..x27 and the cylinder sheets it sets aside, kq5.m30 and kq5.x30.
CORE_API std::vector<std::string> TubeCaseFiles();
// Every result file the runs leave in ../tem: the three files of each module 1..8 and the tube
// check's files. A report is made from these, so they go when the open project is replaced.
CORE_API std::vector<std::string> RunResultFiles();
// Deletes the files of the lists; missing files are no error.
CORE_API void RemoveTubeCaseFiles();
CORE_API void RemoveRunResultFiles();

// Is the file there to append to (created when missing)?
CORE_API bool CanAppend(const std::string& path);
// Appends the bytes to the file (created when missing); false when it cannot be opened or written.
CORE_API bool Append(const std::string& path, const std::string& text);
// Can both data sheets of the module be appended to?
CORE_API bool CanAppendSheets(int module);
// Appends the Chinese block to the module's Chinese sheet and "2\n" + the English block to its
// English sheet; false when either cannot be written.
CORE_API bool AppendSheets(int module, const std::string& chinese, const std::string& english);

// A listing number: shortest general notation with six significant digits, always with ".".
CORE_API std::string ListingNumber(float v);
// A listing row: "  " + label + " = " + number + unit + line end.
CORE_API std::string ValueLine(const char* label, float v, const char* unit);

// The listing blocks every module writes alike.
// The section title of the calculation parameters and the rows of design pressure and
// temperature, diameter (with its label), negative tolerance and corrosion allowance.
CORE_API std::string DesignRows(const char* diameterLabel, float pressure, float temperature, float diameter,
                                float tolerance, float corrosion);
// "$  校核结论 : " with " 合 格 " or " 不合格 " and a line end.
CORE_API std::string ConclusionLine(bool passed);
// The material line "  材    料 : <name> (<type>) " and the rows of the allowable stresses at
// design and room temperature and of the yield strength at room temperature.
CORE_API std::string MaterialRows(const std::string& name, const std::string& type, float allowable,
                                  float allowable20, float yield20);
// The buckling rows: strain factor A, elastic and expected buckling stress, allowable
// compressive stress and allowable external pressure.
CORE_API std::string BucklingRows(float A, float sigmaHe, float sigmaHc, float sigmaHa, float allowedPressure);
// The pressure-test section: its title, the test kind, test pressure, stress level, allowed
// value and the verdict.
CORE_API std::string PressureTestSection(const std::string& kind, float pressure, float stress, float allowed,
                                         bool passed);
// How a report row shows the test pressure pT, as the sheet writes it in one text field: a
// pressure the user gave as "pT = 2（给定）" (English "pT = 2 (given)"); a computed one as the
// formula that gave it with its values, "pT = η·p·Sm/Smt = 1.25 × 1.6 × 212/210" under internal
// pressure (the stress symbols as the part names them) and "pT = η·|p| = 1.1 × |-0.5|" under
// external pressure. The numbers come as the sheet writes them in its other fields.
struct TestPressureRow {
    std::string chinese;
    std::string english;  // empty where it is the Chinese text
};
struct TestPressureValues {
    bool given = false;
    bool internal = true;
    std::string pT, eta, p, stress20, stress;  // stress20/stress only for internal pressure
    const char* stress20Symbol = "Sm";
    const char* stressSymbol = "Smt";
};
CORE_API TestPressureRow TestPressureCalculation(const TestPressureValues& v);
// The hint with the reference design's nominal thickness: its heading and ReferenceLine.
CORE_API std::string ReferenceHint(float nominal);
// "$  参考厚度 = <nominal> mm".
CORE_API std::string ReferenceLine(float nominal);

}  // namespace resultfile
