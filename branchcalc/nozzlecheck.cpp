/*
 * Judges the input of one nozzle before it is calculated and turns the stop codes of the later
 * steps into listing lines. Four checks run in a fixed order over one Cam03; each problem adds a
 * message and raises ErrorCode, which in this phase is a count, not a code. The checks also tidy
 * some values in place, such as the signs of the pressures and the shell form. The reporting half
 * reads the same ErrorCode: a count below 100 leaves the messages standing, while a code from 100
 * on selects a text that replaces them.
 */
#include "nozzlecheck.h"
#include <cmath>
#include <cstring>
#include <string>
#include "cam03.h"
#include "gbktext.h"
#include "nozzleformat.h"
#include "numtext.h"

namespace {

// Slack for float sizes: a limit of zero may be missed by this much, while a limit that must not
// be reached has to be cleared by it.
constexpr float kEps = 1e-5f;

// lo <= v <= hi; false for a value that is not a number
bool Within(double v, double lo, double hi) { return lo <= v && v <= hi; }

// A name counts as missing until it holds at least two bytes. strnlen stops at the array size, so
// a field without a terminator is not read past its end.
template <std::size_t N>
bool TooShort(const char (&text)[N]) { return strnlen(text, N) < 2; }

// Text takes a whole message; Label takes only the name of a value and lets FormatBadInput add the
// words. With fatal false the problem is still listed and counted, but InputUsable stays as it
// was.
struct Checker {
    Cam03& c;
    void Text(const char* t, bool fatal = true) {
        c.Messages << "    " << t;
        ++c.ErrorCode;
        if (fatal) c.InputUsable = false;
    }
    void Label(const char* l, bool fatal = true) {
        c.Messages << FormatBadInput(l);
        ++c.ErrorCode;
        if (fatal) c.InputUsable = false;
    }
};

void CheckPressureAndLoads(Cam03& c, Checker& k) {
    if (c.Type < -1 || c.Type > 7) k.Label("开孔补强型式");
    // The sign is dropped before the limit test, so -1.6 is kept as 1.6. The negated comparison
    // below makes a value that is not a number fail.
    c.InternalPressure = std::fabs(c.InternalPressure);
    if (!(c.InternalPressure < 100 + 1e-5)) k.Label("设计压力");
    c.ExternalPressure = std::fabs(c.ExternalPressure);
    if (!(c.ExternalPressure <= 0.2 + 1e-5)) k.Text("外压计算压力超过了0.2MPa\n");
    // One load beyond the slack is enough, and a load that is not a number counts too. The flag
    // has to be settled before the two combination tests that follow.
    c.PipeLoadsPresent = false;
    for (float v : {c.Mx, c.My, c.Mz, c.Px, c.Py, c.Pz})
        if (!(std::fabs(v) <= kEps)) c.PipeLoadsPresent = true;
    if (!c.InternalCase && c.PipeLoadsPresent) k.Text("不能计算无内压且有管道载荷的工况\n");
    if (c.ExternalCase && c.PipeLoadsPresent) k.Text("不能计算外压和管道载荷的组合工况\n");
    if (!Within(c.DesignTemperature, -273, 2000)) k.Label("设计温度");
    if (!Within(c.MinOperatingTemperature, -273, 2000)) k.Label("最低操作温度");
    if (!Within(c.MaxOperatingTemperature, -273, 2000)) k.Label("最高操作温度");
    if (c.MinOperatingTemperature > c.MaxOperatingTemperature) k.Text("最低操作温度不能高于最高操作温度\n");
}

void CheckShell(Cam03& c, Checker& k) {
    if (TooShort(c.ShellName)) k.Text("壳体名称(标识)不能为空\n");
    // The type overrides the typed form where it can: MC forces 0, MS to MSD force 1. Other types
    // keep what was typed, so the range test below is still needed.
    if (c.Type == TypeMC) c.ShellForm = 0;
    else if (c.Type >= TypeMS && c.Type <= TypeMSD) c.ShellForm = 1;
    if (c.ShellForm < 0 || c.ShellForm > 3) k.Label("壳体型式");
    if (c.InternalCase && (c.ShellForm == 2 || c.ShellForm == 3))
        k.Text("壳体既不是筒体也不是球壳，不能计算内压开孔补强\n");
    if (TooShort(c.ShellMaterialName)) k.Text("壳体材料名称不能为空\n");
    if (c.ShellMaterialType < 1 || c.ShellMaterialType > 3) k.Label("壳体材料类型");
    if (c.ShellMaterialType == 2 && c.Type != TypeMC) k.Text("壳体材料类型为管材，而补强型式与之不匹配\n");
    if (!Within(c.Di, 1, 1e8)) k.Label("壳体内直径Di");
    if (!Within(c.Tns, 1, 1000)) k.Label("壳体开孔处名义厚度tns");
    if (c.Tns > c.Di / 2 - kEps) k.Text("壳体厚度大于其内半径\n");

    // A C1 that was not typed is filled in later by LookupShellMaterial, so its sign and its sum
    // with C2 are tested only when the user gave it.
    if (c.ShellC1ByUser && !(c.C1 >= -kEps)) k.Label("壳体厚度负偏差C1");
    if (c.C1 > c.Tns - kEps) k.Text("壳体厚度负偏差不能大于其名义厚度\n");
    if (!(c.C2 >= -kEps)) k.Label("壳体腐蚀裕量C2");
    if (c.C2 > c.Tns - kEps) k.Text("壳体腐蚀裕量不能大于其名义厚度\n");
    if (c.ShellC1ByUser && c.C1 + c.C2 > c.Tns - kEps) k.Text("壳体有效厚度不能是负数\n");
    if ((c.Type == TypeMC || c.Type == TypeMS) && !(c.ShellLength > kEps))
        k.Label("壳体沿长度或弧线方向的长度或加厚段长度l");
    if (c.ExternalCase) {
        if (!(c.ShellExtCalcThickness >= kEps)) k.Label("壳体外压计算厚度");
        // Any value besides 0 and 1 becomes 1 without a message and without being counted.
        if (c.SetIn != 0 && c.SetIn != 1) c.SetIn = 1;
        if (!(c.A3 >= -kEps)) k.Label("焊缝金属截面积A3");
    }
}

void CheckNozzle(Cam03& c, Checker& k) {
    if (TooShort(c.NozzleSymbol)) k.Text("接管符号不能为空\n");
    if (TooShort(c.NozzleMaterialName)) k.Text("接管材料名称不能为空\n");
    if (c.NozzleMaterialType < 1 || c.NozzleMaterialType > 3) k.Label("接管材料类型");
    if (c.IsDenseType() && c.NozzleMaterialType != 3) k.Text("密集补强的接管材料类型只能是锻件\n");
    if (!Within(c.Don, kEps, 1e8)) k.Label("接管外直径Don");
    // The nozzle may not be wider than the shell is outside: Di = 1000 and Tns = 10 give a limit
    // of 1020.
    if (c.Don > 2 * c.Tns + c.Di - kEps) k.Text("接管外直径太大\n");
    if (!(Within(c.Tnn, kEps, 1000) && c.Tnn <= c.Don / 2 - kEps)) k.Label("接管厚度(或接管颈部厚度)tnn");
    if (c.Don - 2 * c.Tnn > c.Di - kEps) k.Text("接管内直径太大\n");
    // Not fatal, because PreparationPass lengthens an Ln that is too short.
    if ((c.Type == TypeMC || c.Type == TypeMS) && !(c.Ln >= 1)) k.Label("沿接管长度方向的补强长度Ln", false);

    if (c.NozzleC1ByUser && !(c.C1n >= -kEps)) k.Label("接管厚度负偏差C1n");
    if (c.C1n > c.Tnn - kEps) k.Text("接管厚度负偏差不能大于其名义厚度\n");
    if (!Within(c.C2n, -kEps, 100)) k.Label("接管腐蚀裕量");
    if (c.C2n > c.Tnn - kEps) k.Text("接管腐蚀裕量不能大于其名义厚度\n");
    if (c.NozzleC1ByUser && c.C1n + c.C2n > c.Tnn - kEps) k.Text("接管有效厚度不能是负数\n");
}

// Problems here are listed but not fatal: DensePieceFlagged sends the piece to RedesignAsFormD,
// which replaces the typed sizes with its own.
void CheckDensePiece(Cam03& c, Checker& k) {
    c.DensePieceFlagged = false;
    if (!c.IsDenseType()) return;
    // ErrorCode already holds the problems of the earlier checks, so only a rise above this mark
    // belongs to the piece.
    const int before = c.ErrorCode;
    if (!(c.Dof >= c.Don + kEps)) k.Label("密集补强补强件外直径Dof", false);
    if (!(c.Lt >= -kEps)) k.Label("密集补强补强件外侧过渡段径向宽度Lt", false);
    else if (c.Lt <= kEps) c.Lt = 0;
    if (!Within(c.a1, kEps, 30 + kEps)) k.Label("密集补强补强件外侧坡角a1", false);
    if (c.Type == TypeMSC || c.Type == TypeMSD) {
        // Dof times the ratio of the shell's outer to inner diameter. Di = 1000, Tns = 50 and Dof
        // = 400 give 440; with Don = 200 and Lt = 10, L1 must stay below (440 - 200) / 2 - 10 =
        // 110.
        const float outer = c.Di < kEps ? c.Dof : c.Dof * (2 * c.Tns / c.Di + 1);
        if (!Within(c.L1, kEps, (outer - c.Don) / 2 - c.Lt - kEps)) k.Label("密集补强补强件外侧坡角径向宽度L1", false);
        if (!Within(c.a2, c.a1 + kEps, 45 + kEps)) k.Label("密集补强补强件内侧坡角a2", false);
    }
    c.DensePieceFlagged = c.ErrorCode > before;
}

// "$    " + text (+ a value with two decimals and a line end)
std::string Line(const char* text) { return std::string("$    ") + text; }
std::string Line(const char* text, float v) { return Line(text) + FormatFixed(v, 2) + "\n"; }

const char* const kFromUser = "[材料参数取自用户输入界面]";
const char* const kFromTables = "[材料参数取自材料数据库]";

struct CodeText {
    int code;
    const char* source;  // kFromUser, kFromTables or nullptr
    const char* text;
};

// The codes whose text is one fixed line.
const CodeText kFixedTexts[] = {
    {102, nullptr, "接管外压计算失败, 不能进行开孔补强计算!\n"},
    {111, nullptr, "筒体开孔CSCBPV法查K图失败\n"},
    {401, kFromUser, "壳体设计温度下许用应力Sm不合理\n"},
    {402, kFromUser, "壳体常温下屈服强度ReL不合理\n"},
    {403, kFromUser, "壳体常温下抗拉强度Rm不合理\n"},
    {404, kFromUser, "壳体材料平均线膨胀系数αV不合理\n"},
    {410, kFromTables, "查壳体材料设计温度下许用应力时尺寸超量\n"},
    {411, kFromTables, "查壳体材料设计温度下许用应力时温度超量\n"},
    {421, kFromTables, "壳体设计温度下许用应力Sm不合理\n"},
    {422, kFromTables, "壳体常温下屈服强度ReL不合理\n"},
    {423, kFromTables, "壳体常温下抗拉强度Rm不合理\n"},
    {424, kFromTables, "壳体材料平均线膨胀系数αV不合理\n"},
    {501, kFromUser, "接管设计温度下许用应力Smn不合理\n"},
    {502, kFromUser, "接管常温下屈服强度ReLn不合理\n"},
    {503, kFromUser, "接管常温下抗拉强度Rmn不合理\n"},
    {504, kFromUser, "接管材料平均线膨胀系数αR不合理\n"},
    {510, kFromTables, "查接管材料设计温度下许用应力时尺寸超量\n"},
    {511, kFromTables, "查接管材料设计温度下许用应力时温度超量\n"},
    {521, kFromTables, "接管设计温度下许用应力Smn不合理\n"},
    {522, kFromTables, "接管常温下屈服强度ReLn不合理\n"},
    {523, kFromTables, "接管常温下抗拉强度Rmn不合理\n"},
    {524, kFromTables, "接管材料平均线膨胀系数αR不合理\n"},
    {601, nullptr, "壳体或接管/补强件材料不符合式(10-1)的规定\n"},
    {602, nullptr, "壳体材料不符合10.3.3节屈强比限制\n"},
    {603, nullptr, "接管/补强件材料不符合10.3.3节屈强比限制\n"},
    {604, nullptr, "壳体补强宽度不符合10.1.1节c)款或10.1.2节c)款要求\n"},
    {970, nullptr, "补强件厚度不在所查材料的厚度范围内\n"},
    {700, nullptr, "外压开孔补强计算，超出适用范围限制(GB/T150.3-2024第8.1.2节)\n"},
};

// The codes whose first line names a failed lookup and whose second line is its parameter line.
const CodeText kChartTexts[] = {
    {110, nullptr, "筒体开孔CSCBPV法查Km图失败，参数见下一行\n"},
    {121, nullptr, "查表10-1失败，参数见下一行\n"},
    {122, nullptr, "查图10-2失败，参数见下一行\n"},
    {123, nullptr, "查图10-3失败，参数见下一行\n"},
};

// The tables are searched first, so 970 gets its own text although it lies in the 901..999 range
// handled at the end. A number found nowhere, such as a problem count, gives an empty string and
// adds nothing.
std::string CodeLines(const Cam03& c) {
    const int code = c.ErrorCode;
    for (const CodeText& t : kFixedTexts)
        if (t.code == code) return Line(t.source ? t.source : "") + t.text;
    for (const CodeText& t : kChartTexts)
        if (t.code == code) return Line(t.text) + Line(gbk::GetField(c.ChartFailureText).c_str()) + "\n";
    switch (code) {
    case 100: {
        const float d = c.ShellCalcThickness;
        return Line("壳体计算厚度 = ", d) + Line("壳体设计厚度 = ", d + c.C1 + c.C2) +
               Line("壳体名义厚度 = ", c.Tns) + Line("壳体厚度不足, 不能进行开孔补强计算!") + "\n";
    }
    case 101: {
        const float d = c.NozzleCalcThickness;
        return Line("接管计算厚度     = ", d) + Line("接管设计厚度     = ", d + c.C2n) +
               Line("接管端部实际厚度 = ", c.Tnn) + Line("接管厚度不足, 不能进行开孔补强校核") + "\n";
    }
    case 200:
        return Line("沿壳体长度方向或弧线方向的加厚段长度：\n") + Line("需要长度 = ", c.RequiredShellLength) +
               Line("实际长度 = ", c.ShellLength) + Line("长度不足, 不能进行开孔补强计算!") + "\n";
    case 201:
        return Line("沿接管长度方向补强长度：\n") + Line("需要长度 = ", c.RequiredNozzleLength) +
               Line("实际长度 = ", c.Ln) + Line("长度不足, 不能进行开孔补强计算!") + "\n";
    default:
        break;
    }
    if (code >= 901 && code <= 999) return Line(numtext::Printf("未知错误[%d]\n", code).c_str());
    return std::string();
}

}  // namespace

void CheckNozzleInputData(Cam03& c) {
    // The checks only raise the count and only clear the flag, so both must be reset for each run.
    c.ErrorCode = 0;
    c.InputUsable = true;
    Checker k{c};
    CheckPressureAndLoads(c, k);
    CheckShell(c, k);
    CheckNozzle(c, k);
    CheckDensePiece(c, k);
    if (c.ErrorCode > 0) c.Messages << "    输入数据检查结束，发现 " << std::to_string(c.ErrorCode) << " 个不合理项。\n";
}

// Code 0 and codes above 999 leave Messages and Status untouched. A count from the input check
// becomes the Status as it is, so three problems give Status 3.
void ReportNozzleError(Cam03& c) {
    const int code = c.ErrorCode;
    if (code < 1 || code > 999) return;
    if (code >= 100) c.Messages.str("");
    c.Messages << CodeLines(c);
    c.Status = code;
}
