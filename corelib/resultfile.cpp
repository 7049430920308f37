/*
 * Names, deletes and appends to the result files of the calculation modules and composes the text
 * blocks of the screen listing. All paths derive from a two-digit module number, and the delete
 * functions work from the same lists that are handed to callers. The block builders return strings
 * without touching a file; a caller joins them and passes the text to an append function. Numbers
 * in the rows go through one formatter, so they look alike in all blocks.
 */
#include "resultfile.h"
#include <cstdio>
#include <filesystem>
#include "filecache.h"
#include "installpath.h"
#include "numtext.h"

namespace resultfile {

namespace {
// Pads to two digits: module 5 gives "05", hence kq5.m05.
std::string Number(int module) { return numtext::FormatInt("%02ld", module); }
}  // namespace

std::string ListingPath(int module) { return "../tem/m" + Number(module); }
std::string SheetPath(int module) { return "../tem/kq5.m" + Number(module); }
std::string SheetPathEnglish(int module) { return "../tem/kq5.x" + Number(module); }

namespace {
void RemoveAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // The error_code overload reports a failure here instead of throwing, so one file that
        // cannot be deleted does not keep the rest from being tried.
        std::error_code ec;
        std::filesystem::remove(installpath::Resolve(path), ec);
    }
}
}  // namespace

void RemoveModuleFiles(int module) { RemoveAll({ListingPath(module), SheetPath(module), SheetPathEnglish(module)}); }

std::vector<std::string> TubeCaseFiles() {
    std::vector<std::string> files;
    for (int k : {25, 26, 27, 30}) {
        files.push_back("../tem/kq5.m" + Number(k));
        files.push_back("../tem/kq5.x" + Number(k));
    }
    return files;
}

// Yields 32 paths: three for each of the eight modules and the eight tube case files.
// RemoveRunResultFiles deletes just what is listed here, so a new kind of result file has to be
// added to be cleared with the others.
std::vector<std::string> RunResultFiles() {
    std::vector<std::string> files;
    for (int module = 1; module <= 8; ++module)
        for (const std::string& p : {ListingPath(module), SheetPath(module), SheetPathEnglish(module)}) files.push_back(p);
    for (const std::string& p : TubeCaseFiles()) files.push_back(p);
    return files;
}

void RemoveTubeCaseFiles() { RemoveAll(TubeCaseFiles()); }
void RemoveRunResultFiles() { RemoveAll(RunResultFiles()); }

bool CanAppend(const std::string& path) { return filecache::CanAppend(path); }

bool Append(const std::string& path, const std::string& text) { return filecache::Append(path, text); }

bool CanAppendSheets(int module) { return CanAppend(SheetPath(module)) && CanAppend(SheetPathEnglish(module)); }

bool AppendSheets(int module, const std::string& chinese, const std::string& english) {
    // The outcome is kept in a variable so that the English sheet is appended to even when the
    // Chinese one failed. With "written" as the first operand of &&, the second append would be
    // skipped.
    const bool written = Append(SheetPath(module), chinese);
    return Append(SheetPathEnglish(module), "2\n" + english) && written;
}

// Six significant digits hide the noise of widening float to double: 0.1f prints as 0.1. Large
// values turn to exponent form: 1234567 gives 1.23457e+06.
std::string ListingNumber(float v) { return numtext::WithoutNegativeZero(numtext::Format("%g", static_cast<double>(v))); }

// The unit brings its own leading blank, as in " MPa"; an empty unit ends the row right after the
// number.
std::string ValueLine(const char* label, float v, const char* unit) {
    return std::string("  ") + label + " = " + ListingNumber(v) + unit + "\n";
}

// Titles begin with "@" and value rows with two blanks. Blanks inside a short label such as "负 偏
// 差" pad it to the width of a four-character one, so the equals signs line up.
std::string DesignRows(const char* diameterLabel, float pressure, float temperature, float diameter,
                       float tolerance, float corrosion) {
    std::string s = "@【计算参数】\n";
    s += ValueLine("设计压力", pressure, " MPa");
    s += ValueLine("设计温度", temperature, " ℃");
    s += ValueLine(diameterLabel, diameter, " mm");
    s += ValueLine("负 偏 差", tolerance, " mm");
    s += ValueLine("腐蚀裕量", corrosion, " mm");
    return s;
}

std::string ConclusionLine(bool passed) { return std::string("$  校核结论 : ") + (passed ? " 合 格 " : " 不合格 ") + "\n"; }

std::string MaterialRows(const std::string& name, const std::string& type, float allowable, float allowable20,
                         float yield20) {
    std::string s = "  材    料 : " + name + " (" + type + ") \n";
    s += ValueLine("设计温度许用应力", allowable, " MPa");
    s += ValueLine("常温许用应力", allowable20, " MPa");
    s += ValueLine("常温屈服强度", yield20, " MPa");
    return s;
}

// The strain factor A has no dimension, hence its empty unit; the other four rows are in MPa.
std::string BucklingRows(float A, float sigmaHe, float sigmaHc, float sigmaHa, float allowedPressure) {
    std::string s = ValueLine("外压应变系数A", A, "");
    s += ValueLine("预期弹性失稳周向应力", sigmaHe, " MPa");
    s += ValueLine("预期得的失稳应力", sigmaHc, " MPa");
    s += ValueLine("许用周向压缩应力", sigmaHa, " MPa");
    s += ValueLine("许用外压", allowedPressure, " MPa");
    return s;
}

// Starts with a line end, which leaves an empty line after a preceding block that ended its own
// last line.
std::string PressureTestSection(const std::string& kind, float pressure, float stress, float allowed, bool passed) {
    std::string s = "\n@【耐压试验应力计算及校核】\n";
    s += "  试验类型 : " + kind + "\n";
    s += ValueLine("试验压力", pressure, " MPa");
    s += ValueLine("应力水平", stress, " MPa");
    s += ValueLine("许 用 值", allowed, " MPa");
    s += ConclusionLine(passed);
    return s;
}

// The given flag is tested first, so for a given pressure neither internal nor the other value
// texts matter. An empty english member tells the caller that the Chinese text serves for both
// sheets.
TestPressureRow TestPressureCalculation(const TestPressureValues& v) {
    if (v.given) return {"pT = " + v.pT + "（给定）", "pT = " + v.pT + " (given)"};
    // The bars are part of the text and p keeps its sign: 1.1 and -0.5 give "1.1 × |-0.5|". The
    // stress fields are not read here and may stay empty.
    if (!v.internal) return {"pT = η·|p| = " + v.eta + " × |" + v.p + "|", ""};
    return {"pT = η·p·" + std::string(v.stress20Symbol) + "/" + v.stressSymbol + " = " + v.eta + " × " + v.p + " × " +
                v.stress20 + "/" + v.stress,
            ""};
}

std::string ReferenceLine(float nominal) { return "$  参考厚度 = " + ListingNumber(nominal) + " mm\n"; }

// Adds an empty line and the heading to ReferenceLine, which can also be used alone under another
// heading.
std::string ReferenceHint(float nominal) { return "\n@【提示】\n" + ReferenceLine(nominal); }

}  // namespace resultfile
