/*
 * Writes each round's vessel, spoiled or as it is, into a project file, runs every table row on it
 * in a child process and gathers what went wrong as text. RunRounds prepares one folder tree per
 * worker, forks the workers and waits for them. Each worker takes its share of the rounds through
 * RunRound, which hands CallEntry and CallFormWalk to RunInChild. Workers share no memory with the
 * parent after the fork, so their findings come back through a "failures" file in each tree, which
 * the parent splits into blocks again.
 */
#include "robustrun.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>
#include "childrun.h"
#include "mutation.h"
#include "platform.h"
#include "projectfile.h"

namespace fs = std::filesystem;

namespace {

// Answers every message box with its first button and says nothing; ending the process ends
// the child, which the round reports.
class QuietDesktop : public platform::Desktop {
public:
    platform::Answer MessageBox(const std::string&, const std::string&, platform::Icon,
                                platform::Buttons buttons) override {
        return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel ? platform::Answer::Yes
                                                                                                : platform::Answer::Ok;
    }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    bool OpenDocument(const std::string&) override { return false; }
    // Code 0 is turned into 100 so that an entry ending the process itself cannot pass for a child
    // that returned normally. _exit also skips exit handlers and the flushing of buffers copied
    // from the worker.
    [[noreturn]] void ExitProcess(int code) override { ::_exit(code == 0 ? 100 : code); }
};

std::string SeedText(uint64_t seed) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(seed));
    return buf;
}

// A row with an empty Owns list owns nothing, so a change in any slot is then noted.
bool Owns(const EntryRow& row, RecordKind kind) {
    return std::find(row.Owns.begin(), row.Owns.end(), kind) != row.Owns.end();
}

// The entry over the records read from the project file; every byte it changes in a record
// kind it does not own is noted.
int CallEntry(const EntryRow& row, const std::string& projectFile, std::string& notes) {
    QuietDesktop desktop;
    platform::SetDesktop(&desktop);
    DataPackage records;
    const ProjectFileResult read = ReadProjectFile(records, projectFile);
    if (!read) {
        notes = "the project file was not read";
        return 0;
    }
    // The snapshot is taken after reading and before the call, so only the entry's own writes show
    // up as differences, not what the spoiled file put there.
    std::vector<std::string> before(SlotCount);
    for (int slot = 0; slot < SlotCount; ++slot)
        before[slot].assign(static_cast<const char*>(records.SlotRecord(slot)), DataPackage::SlotRecordSize(slot));
    ModuleEntry entry = EntryOf(row);
    const int result = entry(records, projectFile.c_str());
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Owns(row, KindOfSlot(slot))) continue;
        const char* now = static_cast<const char*>(records.SlotRecord(slot));
        for (std::size_t i = 0; i < before[slot].size(); ++i) {
            if (now[i] != before[slot][i]) {
                notes += std::string("wrote ") + FieldText(slot, i) + ", a record it does not own\n";
                // One note per slot is enough: the first differing byte names the field, and the
                // remaining bytes of that record are skipped.
                break;
            }
        }
    }
    return result;
}

// No ownership comparison is made here, since a walk stores pages back into the records. The
// result is always 0, so a walk's failure shows only through the notes or through how the child
// ends.
int CallFormWalk(const FormWalkRow& row, const std::string& projectFile, std::string& notes) {
    QuietDesktop desktop;
    platform::SetDesktop(&desktop);
    DataPackage records;
    if (!ReadProjectFile(records, projectFile)) {
        notes = "the project file was not read";
        return 0;
    }
    row.Walk(records);
    return 0;
}

// The folder tree of one worker process. Project() is a single path overwritten each round, which
// works because a worker runs its rounds one after another and no other worker uses its root.
struct Worker {
    fs::path root;
    fs::path Bin() const { return root / "BIN"; }
    fs::path Project() const { return root / "tem" / "round.vdz"; }
    fs::path ErrorFile() const { return root / "child-stderr"; }
};

bool WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs one round in the worker's installation; failures are appended as text blocks.
void RunRound(const Worker& w, int round, const std::vector<ValidVessel>& vessels,
              const std::vector<EntryRow>& entries, const std::vector<FormWalkRow>& forms, const RoundOptions& o,
              std::string& failures) {
    // The round's seed depends only on the run seed and the round number, not on the worker or on
    // earlier rounds, so a single round can be repeated alone with the same mutations.
    const uint64_t seed = RoundSeed(o.Seed, static_cast<uint64_t>(round));
    // With two vessels, round 7 starts from vessel 1. The list must not be empty, as the remainder
    // would divide by zero.
    const std::size_t which = static_cast<std::size_t>(round) % vessels.size();
    std::string bytes = vessels[which].Bytes;
    std::vector<std::string> log;
    if (o.Mutate) MutateProjectBytes(bytes, seed, vessels[which].Slots, log);
    const std::string project = w.Project().string();
    WriteBytes(w.Project(), bytes);

    std::string found;
    // Runs one row in its own child and appends to found only if the outcome is not clean, so a
    // crash in one row does not keep the later rows from running.
    auto check = [&](const char* name, const std::function<int(std::string&)>& body) {
        ChildOutcome outcome = RunInChild(body, o.TimeLimit, w.ErrorFile().string());
        if (outcome.Clean()) return;
        found += std::string("@ ") + name + ": " + outcome.Describe() + "\n";
    };
    for (const EntryRow& row : entries)
        check(row.Name, [&](std::string& notes) { return CallEntry(row, project, notes); });
    for (const FormWalkRow& row : forms)
        check(row.Name, [&](std::string& notes) { return CallFormWalk(row, project, notes); });
    if (found.empty()) return;

    std::error_code ec;
    fs::create_directories(o.KeepFolder, ec);
    const fs::path kept = o.KeepFolder / ("round-" + std::to_string(round) + "-seed-" + std::to_string(o.Seed) + ".vdz");
    // Written from the bytes in memory, so the kept file holds the round's input even if an entry
    // has changed the project file on disk.
    WriteBytes(kept, bytes);
    std::string block = "round " + std::to_string(round) + " of seed " + std::to_string(o.Seed) + " (round seed " +
                        SeedText(seed) + "), reproduce with TARN_ROBUST_SEED=" + std::to_string(o.Seed) +
                        " TARN_ROBUST_ROUND=" + std::to_string(round) + "; project file kept: " + kept.string() + "\n";
    block += "mutations of valid vessel " + std::to_string(which) + ":\n";
    for (const std::string& m : log) block += "  " + m + "\n";
    block += found;
    // The block format RunRounds parses: "#17", a newline, the text, then the byte 0x1E and a
    // newline as the end mark.
    failures += "#" + std::to_string(round) + "\n" + block + "\x1e\n";
}

}  // namespace

RoundOptions OptionsFromEnvironment(RoundOptions o) {
    if (const char* s = std::getenv("TARN_ROBUST_SEED")) o.Seed = std::strtoull(s, nullptr, 10);
    if (const char* s = std::getenv("TARN_ROBUST_ROUNDS")) o.Rounds = std::max(0, std::atoi(s));
    // Read after TARN_ROBUST_ROUNDS so that a single requested round overrides the count.
    if (const char* s = std::getenv("TARN_ROBUST_ROUND")) {
        o.FirstRound = std::max(0, std::atoi(s));
        o.Rounds = 1;
    }
    if (const char* s = std::getenv("TARN_ROBUST_JOBS")) o.Jobs = std::max(1, std::atoi(s));
    return o;
}

std::vector<RoundFailure> RunRounds(const std::vector<ValidVessel>& vessels, const std::vector<EntryRow>& entries,
                                    const std::vector<FormWalkRow>& forms, const RoundOptions& o) {
    // No more workers than rounds: 8 jobs for 3 rounds give 3 workers. Zero rounds still give one
    // worker, whose loop runs nothing.
    const int jobs = std::max(1, std::min(o.Jobs, o.Rounds));
    std::vector<Worker> workers(jobs);
    for (int j = 0; j < jobs; ++j) {
        Worker& w = workers[j];
        w.root = o.WorkFolder / ("worker" + std::to_string(j));
        std::error_code ec;
        // Clearing the tree also removes an earlier run's failures file, which would otherwise be
        // read as this run's if a worker died before writing its own.
        fs::remove_all(w.root, ec);
        for (const char* d : {"BIN", "dot", "tem"}) fs::create_directories(w.root / d);
        fs::copy(o.DataFolder, w.root / "data", fs::copy_options::recursive, ec);
    }
    // Output still buffered here would be copied into each worker and printed again by its flush.
    std::fflush(nullptr);
    std::vector<pid_t> pids;
    for (int j = 0; j < jobs; ++j) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const Worker& w = workers[j];
            std::error_code ec;
            // From here on relative paths resolve against BIN, so WorkFolder and KeepFolder need
            // to be absolute.
            fs::current_path(w.Bin(), ec);
            std::string failures;
            // Rounds are dealt out in strides: with 300 rounds from 0 and 8 jobs, worker 3 runs 3,
            // 11, 19 and so on up to 299.
            for (int round = o.FirstRound + j; round < o.FirstRound + o.Rounds; round += jobs)
                RunRound(w, round, vessels, entries, forms, o, failures);
            // Written once after the last round, so a worker that dies earlier leaves no blocks,
            // and the parent reports only that it did not finish.
            WriteBytes(w.root / "failures", failures);
            std::fflush(nullptr);
            ::_exit(0);
        }
        pids.push_back(pid);
    }
    std::vector<RoundFailure> out;
    for (int j = 0; j < jobs; ++j) {
        int status = 0;
        ::waitpid(pids[j], &status, 0);
        const std::string text = ReadBytes(workers[j].root / "failures");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // Round -1 belongs to no real round and sorts this entry ahead of the others.
            out.push_back({-1, 0, "worker " + std::to_string(j) + " did not finish its rounds"});
        }
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find("\x1e\n", at);
            if (end == std::string::npos) end = text.size();
            const std::string block = text.substr(at, end - at);
            const std::size_t nl = block.find('\n');
            RoundFailure f;
            // Skips the '#'; atoi stops at the newline after the number.
            f.Round = std::atoi(block.c_str() + 1);
            f.RoundSeed = RoundSeed(o.Seed, static_cast<uint64_t>(f.Round));
            f.Text = nl == std::string::npos ? block : block.substr(nl + 1);
            out.push_back(f);
            // Steps over the two bytes of the end mark. If the mark was missing, this lands past
            // the end and the loop stops.
            at = end + 2;
        }
    }
    std::sort(out.begin(), out.end(), [](const RoundFailure& a, const RoundFailure& b) { return a.Round < b.Round; });
    return out;
}
