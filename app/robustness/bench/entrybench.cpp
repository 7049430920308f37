// entrybench: times every module entry of the program's run table on the valid vessels of the
// robustness rounds, in one process, in a temporary installation made from the staged data.
// Per entry and vessel it prints the median time over N runs (wall clock, and the process's CPU
// time, which a busy machine disturbs less), the files the entry opened (every
// successful open of a file through the C library, counted by the wrappers below) and the bytes
// it wrote (/proc/self/io). Not a test: nothing is judged.
//
//   entrybench [--runs N] [--files] [--only ENTRY] [--data FOLDER] [--save FOLDER] [--spoiled K]
//
// --files lists, for the first run of each entry, every path it opened and how often; --only
// runs one entry (for a profiler); --save keeps what the first run of each entry wrote (its
// result files and the records) in FOLDER/<vessel>-<entry>, to compare two builds; --spoiled
// adds K vessels spoiled as the robustness rounds spoil them (seeded, the same in every build).
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include "mutation.h"
#include "platform.h"
#include "projectfile.h"
#include "robustrows.h"

namespace fs = std::filesystem;

namespace {

struct OpenCounter {
    bool on = false;
    long opened = 0;    // files opened
    long failed = 0;    // opens that failed
    long listings = 0;  // folders listed
    bool keepPaths = false;
    std::map<std::string, int>* paths = nullptr;
};
OpenCounter counter;

void Note(const char* path, bool ok) {
    if (!counter.on) return;
    if (!ok) {
        ++counter.failed;
        return;
    }
    ++counter.opened;
    if (counter.keepPaths && counter.paths && path) {
        counter.on = false;  // the map's own allocations open nothing, but stay safe
        ++(*counter.paths)[path];
        counter.on = true;
    }
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// The C library's open functions, wrapped for counting. The program's libraries and the C++
// library bind to these, as this executable defines them.
extern "C" {

FILE* fopen(const char* path, const char* mode) {
    static auto real = Next<FILE* (*)(const char*, const char*)>("fopen");
    FILE* f = real(path, mode);
    Note(path, f != nullptr);
    return f;
}

FILE* fopen64(const char* path, const char* mode) {
    static auto real = Next<FILE* (*)(const char*, const char*)>("fopen64");
    FILE* f = real(path, mode);
    Note(path, f != nullptr);
    return f;
}

int open(const char* path, int flags, ...) {
    static auto real = Next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    int fd = real(path, flags, mode);
    Note(path, fd >= 0);
    return fd;
}

int open64(const char* path, int flags, ...) {
    static auto real = Next<int (*)(const char*, int, ...)>("open64");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    int fd = real(path, flags, mode);
    Note(path, fd >= 0);
    return fd;
}

int openat(int dir, const char* path, int flags, ...) {
    static auto real = Next<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    int fd = real(dir, path, flags, mode);
    Note(path, fd >= 0);
    return fd;
}

DIR* opendir(const char* path) {
    static auto real = Next<DIR* (*)(const char*)>("opendir");
    DIR* d = real(path);
    if (counter.on && d) ++counter.listings;
    return d;
}

}  // extern "C"

namespace {

// Bytes this process has written so far.
long long BytesWritten() {
    std::ifstream in("/proc/self/io");
    std::string key;
    long long value = 0;
    while (in >> key >> value)
        if (key == "wchar:") return value;
    return 0;
}

class SilentDesktop : public platform::Desktop {
public:
    platform::Answer MessageBox(const std::string&, const std::string&, platform::Icon,
                                platform::Buttons buttons) override {
        ++messages;
        return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel ? platform::Answer::Yes
                                                                                                : platform::Answer::Ok;
    }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    bool OpenDocument(const std::string&) override { return false; }
    [[noreturn]] void ExitProcess(int code) override { std::_Exit(code); }
    int messages = 0;
};

struct Measure {
    double ms = 0;
    long opened = 0, failed = 0, listings = 0;
    long long written = 0;
    int result = 0;
};

// CPU time of the process (user and system), ms.
double CpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    bool listFiles = false;
    std::string only;
    fs::path save;
    int spoiled = 0;
    fs::path data = fs::path(TARN_STAGE_DIR) / "data";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--files") listFiles = true;
        else if (a == "--data" && i + 1 < argc) data = argv[++i];
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else if (a == "--save" && i + 1 < argc) save = fs::absolute(argv[++i]);
        else if (a == "--spoiled" && i + 1 < argc) spoiled = std::max(0, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: entrybench [--runs N] [--files] [--only ENTRY] [--data FOLDER] [--save FOLDER] [--spoiled K]\n");
            return 2;
        }
    }

    // a temporary installation: BIN current, data copied from the staged tree
    std::string templ = (fs::temp_directory_path() / "tarn-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = templ;
    for (const char* d : {"BIN", "dot", "tem"}) fs::create_directories(root / d);
    std::error_code ec;
    fs::copy(data, root / "data", fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy %s: %s\n", data.string().c_str(), ec.message().c_str());
        return 1;
    }
    fs::current_path(root / "BIN");
    const std::string project = (root / "tem" / "kq5.vdz").string();

    SilentDesktop desktop;
    platform::SetDesktop(&desktop);
    std::vector<ValidVessel> vessels = ValidVessels();
    const std::size_t valid = vessels.size();
    for (int k = 0; k < spoiled; ++k) {
        ValidVessel v = vessels[static_cast<std::size_t>(k) % valid];
        std::vector<std::string> log;
        MutateProjectBytes(v.Bytes, RoundSeed(20261227, static_cast<uint64_t>(k)), v.Slots, log);
        vessels.push_back(v);
    }

    std::printf("%-12s %6s %10s %8s %8s %8s %8s %12s %6s\n", "entry", "vessel", "median ms", "cpu ms", "opened",
                "failed", "listings", "bytes out", "result");
    std::vector<double> totals(vessels.size(), 0.0), cpuTotals(vessels.size(), 0.0);
    std::vector<long> totalOpened(vessels.size(), 0);
    std::map<std::string, int> paths;
    for (std::size_t v = 0; v < vessels.size(); ++v) {
        {
            std::ofstream out(project, std::ios::binary | std::ios::trunc);
            out << vessels[v].Bytes;
        }
        for (const EntryRow& row : EntryRows()) {
            const ModuleEntry entry = EntryOf(row);
            if (!entry || (!only.empty() && only != row.Name)) continue;
            std::vector<double> times, cpuTimes;
            Measure first;
            for (int r = 0; r < runs; ++r) {
                DataPackage records;
                LoadProjectFileBytes(records, vessels[v].Bytes.data(), vessels[v].Bytes.size());
                paths.clear();
                counter = OpenCounter();
                counter.keepPaths = listFiles && r == 0;
                counter.paths = &paths;
                const long long w0 = BytesWritten();
                counter.on = true;
                const double c0 = CpuMs();
                const auto t0 = std::chrono::steady_clock::now();
                const int result = entry(records, project.c_str());
                const auto t1 = std::chrono::steady_clock::now();
                const double c1 = CpuMs();
                counter.on = false;
                const long long w1 = BytesWritten();
                times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                cpuTimes.push_back(c1 - c0);
                if (r == 0 && !save.empty()) {
                    const fs::path to = save / (std::to_string(v) + "-" + row.Name);
                    fs::create_directories(to, ec);
                    for (const auto& e : fs::directory_iterator(root / "tem"))
                        if (e.path().filename() != "kq5.vdz") fs::copy(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing, ec);
                    std::ofstream(to / "records.bin", std::ios::binary) << ProjectFileBytes(records);
                }
                if (r == 0) {
                    first.opened = counter.opened;
                    first.failed = counter.failed;
                    first.listings = counter.listings;
                    first.written = w1 - w0;
                    first.result = result;
                    if (listFiles) {
                        for (const auto& [p, n] : paths) std::printf("    %4d  %s\n", n, p.c_str());
                    }
                }
            }
            const double median = Median(times), cpu = Median(cpuTimes);
            totals[v] += median;
            cpuTotals[v] += cpu;
            totalOpened[v] += first.opened;
            std::printf("%-12s %6zu %10.2f %8.2f %8ld %8ld %8ld %12lld %6d\n", row.Name, v, median, cpu, first.opened,
                        first.failed, first.listings, first.written, first.result);
            std::fflush(stdout);
        }
    }
    for (std::size_t v = 0; v < vessels.size(); ++v)
        std::printf("%-12s %6zu %10.2f %8.2f %8ld\n", "all", v, totals[v], cpuTotals[v], totalOpened[v]);
    std::printf("(%d runs each; opened/failed/listings/bytes out of the first run; %d message boxes)\n", runs,
                desktop.messages);
    platform::SetDesktop(nullptr);
    fs::current_path(root.parent_path());
    fs::remove_all(root, ec);
    return 0;
}
