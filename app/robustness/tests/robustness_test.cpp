// Hostile project files through every module entry of the program's run table and every input
// form model, each in a child process with a time limit. The seed and the count of the rounds
// come from TARN_ROBUST_SEED and TARN_ROBUST_ROUNDS (TARN_ROBUST_ROUND runs one round only,
// TARN_ROBUST_JOBS sets the worker processes); a failing round prints its seed and keeps its
// project file in robustness-failures/.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <thread>
#include "formregistry.h"
#include "gbktext.h"
#include "projectfile.h"
#include "recordingdesktop.h"
#include "resultfile.h"
#include "robustrows.h"
#include "robustrun.h"
#include "testsupport.h"

namespace fs = std::filesystem;

// The sanitizers' options of the test command are this test's defaults, so that the test gives the
// same verdicts when it is started by hand without them: an address fault then ends the child by a
// signal, as the planted faults expect. Options set in the environment still win.
// (The build turns both sanitizers on together.)
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_leaks=0:abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

namespace {

fs::path StageData() { return fs::path(TARN_STAGE_DIR) / "data"; }

// Does the row put parts of its own into the valid vessel?
bool HasPartsIn(const EntryRow& row, int which) {
    if (!row.AddParts) return false;
    DataPackage blank, parts;
    row.AddParts(parts, which);
    return ProjectFileBytes(parts) != ProjectFileBytes(blank);
}

RoundOptions Defaults(const testsupport::TempFolder& work) {
    RoundOptions o;
    o.Seed = 20261226;
    o.Rounds = 300;
    o.Jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    o.DataFolder = StageData();
    o.WorkFolder = work.path;
    o.KeepFolder = fs::current_path() / "robustness-failures";
    return o;
}

}  // namespace

TEST(RobustnessTable, FieldMapsCoverEveryRecordByteOnce) {
    const std::size_t sizes[RecordKindCount] = {sizeof(General), sizeof(Cylinder), sizeof(Head),
                                                sizeof(Nozzle),  sizeof(Flange),   sizeof(TubeSheet)};
    for (int k = 0; k < RecordKindCount; ++k) {
        const RecordKind kind = static_cast<RecordKind>(k);
        std::size_t next = 0;
        for (const RecordField& f : FieldsOfKind(kind)) {
            EXPECT_EQ(f.Offset, next) << RecordKindName(kind) << "." << f.Name;
            next = f.Offset + f.Size();
        }
        EXPECT_EQ(next, sizes[k]) << RecordKindName(kind);
    }
    EXPECT_EQ(FieldText(FirstCylinderSlot + 2, offsetof(Cylinder, MaterialStandard)), "Cylinder[2].MaterialStandard");
    EXPECT_EQ(FieldText(FirstHeadSlot, offsetof(Head, ConeSegmentMaterialName) + 50 * 2 + 7),
              "Head[0].ConeSegmentMaterialName[2]");
}

// Every entry linked into the program and every input form it can open has its row.
TEST(RobustnessTable, EveryLinkedEntryAndEveryFormHasARow) {
    std::set<int> rows;
    for (const EntryRow& row : EntryRows()) {
        rows.insert(row.Module);
        EXPECT_NE(EntryOf(row), nullptr) << row.Name << " is not in the run table";
    }
    for (const ModuleEntryBinding& b : LinkedModuleEntries())
        EXPECT_TRUE(rows.count(b.Module)) << "module " << b.Module << " has no row";
    std::set<FormKind> walks;
    for (const FormWalkRow& row : FormWalkRows()) walks.insert(row.Kind);
    for (const auto& [kind, factory] : InputFormFactories())
        EXPECT_TRUE(walks.count(kind)) << "form " << FormRowOf(kind).Item << " has no walk";
}

// The rounds start from vessels on which every entry runs clean over its parts: no input error
// is listed.
TEST(RobustnessVessel, EveryEntryRunsTheValidVesselsWithoutInputErrors) {
    const int heads[ValidVesselCount] = {8, 7};
    for (int which = 0; which < ValidVesselCount; ++which) {
        testsupport::TempInstallation inst;
        platform::RecordingDesktop desktop;
        fs::copy(StageData(), inst.Path("data"), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        DataPackage vessel;
        BuildValidVessel(which, vessel);
        EXPECT_EQ(vessel.UsedCylinderCount(), 8);
        EXPECT_EQ(vessel.UsedHeadCount(), heads[which]);
        const std::string path = inst.Path("tem/kq5.vdz").string();
        for (const EntryRow& row : EntryRows()) {
            EXPECT_EQ(EntryOf(row)(vessel, path.c_str()), 0) << row.Name << " in vessel " << which;
            // a row without parts of this vessel may list the records it misses
            if (row.AddParts && !HasPartsIn(row, which)) continue;
            const ModuleRow* module = FindModuleRow(row.Module);
            ASSERT_NE(module, nullptr);
            const std::string listing = gbk::ToUtf8(inst.Read(std::string(module->Listing).substr(3)));
            EXPECT_EQ(listing.find(u8"不合理"), std::string::npos) << row.Name << " in vessel " << which << "\n" << listing;
            EXPECT_EQ(listing.find(u8"不含此类"), std::string::npos) << row.Name << " in vessel " << which << "\n" << listing;
        }
        for (const FormWalkRow& row : FormWalkRows()) row.Walk(vessel);
        EXPECT_TRUE(desktop.messages.empty()) << "vessel " << which << ": " << gbk::ToUtf8(desktop.messages[0].text);
    }
}

namespace {

int ReadsPastARecord(DataPackage& d, const char*) {
    const volatile char* bytes = reinterpret_cast<const char*>(d.Cylinder[0]);
    return bytes[sizeof(Cylinder) + 16];
}
int NeverEnds(DataPackage&, const char*) {
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}
int WritesAGeneralRecord(DataPackage& d, const char*) {
    d.General[0]->InnerDiameter = 1;
    return 0;
}
int EndsTheProcess(DataPackage&, const char*) { std::exit(0); }

}  // namespace

// Planted faults: each is reported as what it is.
TEST(RobustnessHarness, ReportsPlantedFaults) {
    testsupport::TempFolder work;
    RoundOptions o = Defaults(work);
    o.Rounds = 1;
    o.Mutate = false;
    o.TimeLimit = 2;
    o.KeepFolder = work.path / "kept";
    const std::vector<EntryRow> planted = {
        {0, "ReadsPastARecord", {RecordKind::Cylinder}, nullptr, ReadsPastARecord},
        {0, "NeverEnds", {}, nullptr, NeverEnds},
        {0, "WritesAGeneralRecord", {RecordKind::Cylinder}, nullptr, WritesAGeneralRecord},
        {0, "EndsTheProcess", {}, nullptr, EndsTheProcess},
    };
    const std::vector<RoundFailure> failures = RunRounds(ValidVessels(), planted, {}, o);
    ASSERT_EQ(failures.size(), 1u);
    const std::string& text = failures[0].Text;
    EXPECT_NE(text.find("TARN_ROBUST_SEED=20261226 TARN_ROBUST_ROUND=0"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(o.KeepFolder / "round-0-seed-20261226.vdz"));
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_NE(text.find("@ ReadsPastARecord: killed by signal"), std::string::npos) << text;
    EXPECT_NE(text.find("heap-buffer-overflow"), std::string::npos) << text;
#endif
    EXPECT_NE(text.find("@ NeverEnds: did not end within its time limit"), std::string::npos) << text;
    EXPECT_NE(text.find("@ WritesAGeneralRecord: returned 0\nwrote General[0].InnerDiameter, a record it does not own"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("@ EndsTheProcess: ended the process with exit code 0 instead of returning"),
              std::string::npos)
        << text;
}

// The seeded rounds over every row of the table.
TEST(Robustness, HostileProjectFilesThroughEveryEntryAndForm) {
    testsupport::TempFolder work;
    const RoundOptions o = OptionsFromEnvironment(Defaults(work));
    const std::vector<ValidVessel> vessels = ValidVessels();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<RoundFailure> failures = RunRounds(vessels, EntryRows(), FormWalkRows(), o);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::printf("robustness: seed %llu, rounds %d..%d, %d jobs, %.1f s, %zu failing rounds\n",
                static_cast<unsigned long long>(o.Seed), o.FirstRound, o.FirstRound + o.Rounds - 1, o.Jobs,
                spent.count(), failures.size());
    for (const RoundFailure& f : failures) ADD_FAILURE() << f.Text;
}
