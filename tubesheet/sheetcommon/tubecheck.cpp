/*
 * Checks the exchanger tubes as small cylinders, by lending them to the general cylinder
 * calculation up to three times: internal pressure, external pressure, and the external pressure
 * of the shell-side test. ExchangerTubeCal derives each case pressure from the two design
 * pressures and reuses one tube and one general record, so the cases must keep their order.
 * TubeRuns runs a case and gives its sheets their own file pair, verdict and titles. The cylinder
 * calculation works in fixed files that belong to the cylinder module, so KeptFile saves these
 * first and restores them on every way out. Finally the case sheets are merged into the calling
 * module's.
 */
#include "tubecheck.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include "cylinder.h"
#include "datapackage.h"
#include "general.h"
#include "generalcylinder.h"
#include "generalmaterial.h"
#include "installpath.h"
#include "materiallookup.h"
#include "resultfile.h"
#include "filehelpers.h"

namespace sheetcommon {
namespace {

// An absent file gives nullopt and an empty one an empty string; KeptFile relies on the difference
// to choose between rewriting and removing. Binary mode keeps the length equal to what FileSize
// reports.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(installpath::Resolve(path), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Keeps a file's bytes (or its absence) and puts them back when it goes out of scope.
class KeptFile {
public:
    // bytes_ is read through path_, so path_ must stay declared before bytes_: members are
    // initialised in order of declaration.
    explicit KeptFile(std::string path) : path_(std::move(path)), bytes_(ReadWhole(path_)) {}
    ~KeptFile() {
        if (bytes_) {
            std::ofstream(installpath::Resolve(path_), std::ios::binary | std::ios::trunc) << *bytes_;
        } else {
            // The error_code form does not throw when there is nothing to remove, which matters
            // inside a destructor.
            std::error_code ec;
            std::filesystem::remove(installpath::Resolve(path_), ec);
        }
    }
    // A copy would restore the same file a second time, possibly over newer content.
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    std::string path_;
    std::optional<std::string> bytes_;
};

// A file that is missing or cannot be measured counts as 0 bytes, so whatever a run then writes is
// all taken as new.
std::uintmax_t FileSize(const std::string& path) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(installpath::Resolve(path), ec);
    return ec ? 0 : n;
}

// The wording and file numbers of one case. pair becomes the suffix of the case's sheets, 25
// giving .m25 and .x25; the merge loop in ExchangerTubeCal runs over 25 to 27 and must follow any
// change here.
struct CaseTexts {
    int pair;
    const char* passZh;
    const char* failZh;
    const char* passEn;
    const char* failEn;
    const char* verdictEnd;  // after "计算合格" / "计算不合格"
    const char* templZh;
    const char* titleZh;
    const char* templEn;
    const char* titleEn;
};

const CaseTexts kInternal = {25, "直管换热管内压计算合格", "直管换热管内压计算不合格", "OK for Check of Tube",
                             "Fail for Check of Tube", "\n", "hregn.rtf", "直管换热管内压计算", "xhregn.rtf",
                             "Calc. for Tube Subjected to Int. Pres."};
const CaseTexts kExternal = {26, "换热管外压计算合格", "换热管外压计算不合格", "OK for Check of Tube",
                             "Fail for Check of Tube", "\n", "hregw.rtf", "直管换热管外压计算", "xhregw.rtf",
                             "Heat Exchanger Pipe Outer Pressure Cal."};
const CaseTexts kTest = {27, "换热管壳程压力试验外压计算合格", "换热管壳程压力试验外压计算不合格",
                         "OK for Check of Tube Outer Pressure under Shell Pressure Test",
                         "Fail for Check of Tube Outer Pressure under Shell Pressure Test", "\n\n", "hregw.rtf",
                         "直管换热管壳程压力试验外压计算", "xhregw.rtf",
                         "Heat Exchanger Pipe Outer Pressure Cal under Shell Pressure Test"};

// One GeneralCylinder serves all the cases of a module run, so the setting made in the constructor
// holds for each of them.
class TubeRuns {
public:
    TubeRuns(const std::string& base, const std::string& listing) : base_(base), listing_(listing) {
        cylinder_.ApplyMinThickness = false;
    }

    // One case: the run, its sheets moved to the case pair, their conclusion, template and title.
    void Run(Cylinder& tube, General& general, const CaseTexts& t, float completeness) {
        // Measured before Calculate, so that the text this run adds can be told from what the
        // listing already held.
        const std::uintmax_t listedBefore = FileSize(kCylinderListing);
        const int r = cylinder_.Calculate(&tube, &general);
        const std::string zh = base_ + ".m" + std::to_string(t.pair);
        const std::string en = base_ + ".x" + std::to_string(t.pair);
        exchangefile((base_ + ".m01").c_str(), zh.c_str());
        exchangefile((base_ + ".x01").c_str(), en.c_str());
        // The sign of the design pressure picks the verdict to read: positive means the thickness
        // check, otherwise the external pressure check. A nonzero return of Calculate fails the
        // case in both.
        const bool internal = general.DesignPressure > 0;
        const bool passed = r == 0 && (internal ? cylinder_.ThicknessPassed() : cylinder_.ExternalCheckPassed == 1);
        ChangeText(zh.c_str(), 25, passed ? t.passZh : t.failZh, 1);
        ChangeText(en.c_str(), 25, passed ? t.passEn : t.failEn, 1);
        std::string lines = std::string(passed ? "计算合格" : "计算不合格") + t.verdictEnd;
        if (r != 0) {
            // the cylinder checks' reasons, which the restored cylinder listing would lose
            const std::string all = ReadWhole(kCylinderListing).value_or("");
            // The size test also protects substr, which throws when its start lies beyond the end.
            // With 300 bytes before and 420 after, the last 120 are copied.
            if (all.size() > listedBefore) lines += all.substr(listedBefore);
        }
        // completeness is the material value the case depends on: the room-temperature allowable
        // stress for internal pressure, the elastic modulus for external. At 0 the sheets keep
        // their cylinder template and title, and the listing says that the data are incomplete.
        if (completeness == 0.0f) {
            lines += "$ 换热管材料性能数据输入不完整！\n";
        } else {
            ChangeText(zh.c_str(), 0, t.templZh, 1);
            ChangeText(zh.c_str(), 1, t.titleZh, 1);
            ChangeText(zh.c_str(), 999, "换热管", 1);  // the part the title names: the tube, not a cylinder
            ChangeText(en.c_str(), 999, "Heat exchange tube", 1);
            ChangeText(en.c_str(), 0, t.templEn, 1);
            ChangeText(en.c_str(), 1, t.titleEn, 1);
        }
        resultfile::Append(listing_, lines);
    }

    static constexpr const char* kCylinderListing = "../tem/m01";

private:
    std::string base_;
    std::string listing_;
    GeneralCylinder cylinder_;
};

bool OpenListing(const std::string& listing) {
    if (resultfile::CanAppend(listing)) return true;
    std::fputs("cannot open this file\n", stdout);
    return false;
}

// One part whose stress ratio limits the test pressure: its table key, the typed stresses to fall
// back on, and the message for when neither source gives a value. name points to a whole char[50],
// so sizeof *p.name is the field's size.
struct PartStresses {
    int kind;
    const char (*name)[50];
    float size;
    int standard;
    float typedHot;
    float typedRoom;
    const char* message;
};

// [σ]t and [σ] of one part from the tables (row 0), the typed values where the tables give 0.
bool PartRatio(const PartStresses& p, float shellTemperature, float* ratio) {
    // Two bytes longer than the field and zero-filled, so the copy is terminated even if all 50
    // characters are used.
    char name[52] = {};
    std::memcpy(name, *p.name, strnlen(*p.name, sizeof *p.name));
    GeneralMaterial material;
    float t = material.GetCreepTemperature(p.kind, name, p.size);
    // The hot stress is looked up at the lower of the creep temperature and the shell temperature.
    if (t > shellTemperature) t = shellTemperature;
    auto look = [&](float temperature, float typed) {
        MaterialLookupResult res{};
        // Clamping keeps an out-of-range kind from wrapping round in 16 bits to the number of
        // another material.
        const int16_t kind = static_cast<int16_t>(std::clamp(p.kind, -32768, 32767));
        const int16_t status = p.standard == 0 ? m61A(kind, 0, name, temperature, p.size, &res)
                                               : m61(kind, 0, name, temperature, p.size, &res);
        const float v = status == 0 ? res.Value : 0.0f;
        // A failed lookup and a table value of 0 are treated alike: the typed stress takes over.
        return v == 0.0f ? typed : v;
    };
    const float hot = look(t, p.typedHot);
    const float room = look(20.0f, p.typedRoom);
    // Guards the division and also turns away values that are not numbers; the caller then reports
    // the part's message.
    if (!(room > 0 && hot > 0)) return false;
    *ratio = room / hot;
    return true;
}

// The shell-side pressure test is made at room temperature: the tubes take their room-temperature
// allowable stress and yield strength in the place of those at the design temperature, so that the
// check and its sheet, which show 20 °C, use the values of 20 °C.
void TestAtRoomTemperature(const TubeSheet& ts, Cylinder& tube) {
    tube.AllowableStressT = ts.TubeAllowableStressRoom;
    tube.YieldStrengthT = ts.TubeYieldStrengthRoom;
}

const char TestTemperatureLine[] = "  试验温度 = 20 ℃ (换热管许用应力及屈服强度取常温值)\n";

}  // namespace

TestPressureResult ShellTestPressure(const TubeSheet& ts, const Cylinder& shell, float ps, float pt,
                                     float shellTemperature) {
    TestPressureResult result;
    // A test pressure entered for the shell takes precedence and is used unchanged, without any
    // stress lookup.
    if (shell.TestPressure != 0) {
        result.pressure = shell.TestPressure;
        return result;
    }
    const PartStresses parts[] = {
        {shell.MaterialType, &shell.MaterialName, shell.NominalThickness, shell.MaterialStandard,
         shell.AllowableStressT, shell.AllowableStress20, "$ 壳程筒体材料许用应力未输入！"},
        {ts.MaterialType, &ts.MaterialName, ts.NominalThickness, ts.MaterialStandard, ts.AllowableStressDesign,
         ts.AllowableStressRoom, "$ 管板材料许用应力未输入！"},
        {2, &ts.TubeMaterialName, ts.TubeThickness, ts.MaterialStandard, ts.TubeAllowableStressDesign,
         ts.TubeAllowableStressRoom, "$ 换热管材料许用应力未输入！"},
    };
    float rmin = 0;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        float ratio = 0;
        if (!PartRatio(parts[i], shellTemperature, &ratio)) {
            result.missing = parts[i].message;
            return result;
        }
        // The first ratio replaces the initial 0, which would otherwise win every minimum.
        rmin = i == 0 ? ratio : std::min(rmin, ratio);
    }
    // Tube-side vacuum adds to the shell pressure, while positive tube pressure is not credited:
    // ps 1.0 with pt -0.1 gives 1.1, with pt 1.6 it gives 1.0. For TestKind 1 and a smallest ratio
    // of 1.05, the 1.1 becomes 1.25 · 1.1 · 1.05 = 1.44 MPa.
    const float delta = std::max(ps - pt, ps);
    const float k = shell.TestKind == 1 ? 1.25f : 1.1f;
    result.pressure = delta == 0 ? 0.0f : k * std::fabs(delta) * rmin;
    return result;
}

int ExchangerTubeCal(DataPackage* pkg, const char* projectPath, const TubeCheckModule& m) {
    const std::string listing = resultfile::ListingPath(m.module);
    if (!OpenListing(listing)) return 1;
    resultfile::Append(listing, "\n**********换热管内压强度和外压稳定性计算**********\n");

    // A null package leaves ts null, and both indices then become -1 without pkg being touched.
    const TubeSheet* ts = pkg ? RecordAt(pkg->TubeSheet, TubeSheetCapacity, m.tubeSheet) : nullptr;
    const int s = ts ? pkg->MatchingCylinderIndex(ts->ShellCylinderName, ts->ShellCylinderIndex) : -1;
    const int c = ts ? pkg->MatchingCylinderIndex(ts->ChannelCylinderName, ts->ChannelCylinderIndex) : -1;
    if (s < 0 || c < 0) {
        resultfile::Append(listing, "$ 未选择壳程圆筒或管箱圆筒，换热管未计算！\n");
        return 0;
    }
    const General& shellGeneral = *pkg->General[s];
    const General& channelGeneral = *pkg->General[c];
    const Cylinder& shell = *pkg->Cylinder[s];
    const float ps = shellGeneral.DesignPressure, pt = channelGeneral.DesignPressure;
    const float shellTemperature = shellGeneral.DesignTemperature, tt = channelGeneral.DesignTemperature;

    const std::string base = getfilename(projectPath && *projectPath ? projectPath : "../tem/kq5.vdz");
    const std::string module = (m.module < 10 ? "0" : "") + std::to_string(m.module);
    // the cylinder module's listing and sheets come back as they were, whatever happens
    KeptFile keptListing(TubeRuns::kCylinderListing), keptSheet(base + ".m01"), keptEnglish(base + ".x01");
    exchangefile((base + ".m01").c_str(), (base + ".m30").c_str());
    exchangefile((base + ".x01").c_str(), (base + ".x30").c_str());

    Cylinder tube;
    General general;
    // The largest net pressure from inside. Shell vacuum adds to it, positive shell pressure is
    // not deducted: pt 1.6 gives 1.7 with ps -0.1 and 1.6 with ps 1.0. Without tube pressure,
    // shell vacuum alone still loads the tube from inside.
    float p1 = 0;
    if (pt > 0) p1 = ps > 0 ? pt : pt - ps;
    else if (ps < 0) p1 = -ps;
    if (p1 > 0) {
        general.DesignPressure = p1;
        resultfile::Append(listing, "换热管内压计算\n");
    }
    general.DesignTemperature = tt;
    general.InnerDiameter = ts->TubeOuterDiameter - 2 * ts->TubeThickness;
    tube.OuterDiameter = ts->TubeOuterDiameter;
    tube.NominalThickness = ts->TubeThickness;
    tube.CorrosionAllowance = 0;
    // tubeLength is a pointer to member, so each calling module chooses which length of the
    // tubesheet record counts; the external calculation length below takes the same one.
    tube.Length = ts->*m.tubeLength;
    tube.TestKind = 1;
    tube.HasExtraLoad = 0;
    tube.MaterialType = 2;
    std::memcpy(tube.MaterialName, ts->TubeMaterialName, sizeof tube.MaterialName);
    // The copy takes the whole field, so the last byte is set to end the name in any case.
    tube.MaterialName[sizeof tube.MaterialName - 1] = '\0';
    tube.NegativeToleranceGiven = 1;
    tube.NegativeTolerance = 0;
    tube.AllowableStressT = ts->TubeAllowableStressDesign;
    tube.AllowableStress20 = ts->TubeAllowableStressRoom;
    tube.YieldStrength20 = ts->TubeYieldStrengthRoom;
    tube.YieldStrengthT = ts->TubeYieldStrengthDesign;
    tube.ExternalCalcLength = ts->*m.tubeLength;
    tube.RingLayout = 1;
    tube.MaterialStandard = ts->MaterialStandard;

    TubeRuns runs(base, listing);
    if (p1 > 0) runs.Run(tube, general, kInternal, ts->TubeAllowableStressRoom);

    if (!OpenListing(listing)) return 1;
    // The mirror image of p1: ps 1.0 with pt -0.1 gives 1.1. Both sides under vacuum give a p1 and
    // a p2, and both cases run.
    float p2 = 0;
    if (pt < 0) p2 = ps > 0 ? ps - pt : -pt;
    else if (ps > 0) p2 = ps;
    if (p2 > 0) {
        resultfile::Append(listing, "\n换热管外压计算\n");
        // The minus sign marks external pressure, for the calculation and for the choice of
        // verdict in Run.
        general.DesignPressure = -p2;
        runs.Run(tube, general, kExternal, ts->TubeElasticModulus);
    }

    if (!OpenListing(listing)) return 1;
    resultfile::Append(listing, "\n换热管壳程压力试验外压计算\n");
    tube.TestKind = shell.TestKind;
    const TestPressureResult test = ShellTestPressure(*ts, shell, ps, pt, shellTemperature);
    // Ends with 100 before the merge, so the module's sheets do not receive the cases already run.
    if (test.missing) {
        resultfile::Append(listing, std::string(test.missing) + "\n");
        return 100;
    }
    if (test.pressure == 0) {
        resultfile::Append(listing, "$ 壳程试验压力未输入！\n");
    } else {
        general.DesignPressure = -test.pressure;
        general.DesignTemperature = 20.0f;
        // Overwrites the design-temperature strengths in the shared tube record, so this case has
        // to come after the other two.
        TestAtRoomTemperature(*ts, tube);
        resultfile::Append(listing, TestTemperatureLine);
        runs.Run(tube, general, kTest, ts->TubeElasticModulus);
    }

    for (const char* lang : {".m", ".x"}) {
        const std::string target = base + lang + module;
        // The target is both input and output, so the sheets gather in it in case order.
        for (int k = 25; k <= 27; ++k)
            mergefile(target.c_str(), (base + lang + std::to_string(k)).c_str(), target.c_str());
    }
    return 0;
}

}  // namespace sheetcommon
