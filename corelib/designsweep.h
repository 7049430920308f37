#pragma once
// Seeded design-then-check sweeps for the tests of every calculation library: a design family
// draws random inputs over its scope, designs (nominal thickness 0), enters the designed nominal
// thickness and checks it; the case fails when the check rejects what the design sized.
//
//   TARN_SWEEP_SEED=n    seed of the sweep (default: the test's own)
//   TARN_SWEEP_CASES=n   cases per family (default: the test's own, a few hundred)
//   TARN_SWEEP_CASE=k    runs case k alone (a printed failing case names its k)
//
// Case k draws from a generator seeded with (seed, k), so one case replays alone. A failing case
// is reported with the seed, k and every input it drew.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include "filledreportcheck.h"
#include "gbktext.h"
#include "recordingdesktop.h"
#include "reportbuilder.h"
#include "testsupport.h"

namespace designsweep {

// The inputs a case drew, in the order drawn, for the failure report.
class CaseLog {
public:
    template <class T>
    T Note(const char* name, T value) {
        std::ostringstream s;
        s.precision(9);
        s << name << '=' << value;
        items_.push_back(s.str());
        return value;
    }
    std::string Text() const {
        std::string out;
        for (const std::string& i : items_) out += (out.empty() ? "" : ", ") + i;
        return out;
    }

private:
    std::vector<std::string> items_;
};

// Random draws of one case, each noted in its log under the name given.
class Draw {
public:
    Draw(uint64_t seed, int index, CaseLog& log) : log_(log) {
        std::seed_seq s{uint32_t(seed), uint32_t(seed >> 32), uint32_t(index)};  // the engine takes an lvalue
        gen_.seed(s);
    }

    // uniform in [lo, hi], rounded to `step` when step > 0 (inputs as an engineer types them)
    float Uniform(const char* name, double lo, double hi, double step = 0) {
        double v = std::uniform_real_distribution<double>(lo, hi)(gen_);
        if (step > 0) v = std::round(v / step) * step;
        return log_.Note(name, float(v));
    }
    // lo..hi inclusive
    int Int(const char* name, int lo, int hi) {
        return log_.Note(name, std::uniform_int_distribution<int>(lo, hi)(gen_));
    }
    bool Chance(const char* name, double p) {
        return log_.Note(name, std::bernoulli_distribution(p)(gen_) ? 1 : 0) == 1;
    }
    template <class T>
    T Pick(const char* name, std::initializer_list<T> items) {
        std::vector<T> v(items);
        return log_.Note(name, v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(gen_)]);
    }
    // a value from the log-uniform range [lo, hi] (pressures spanning decades)
    float LogUniform(const char* name, double lo, double hi, double step = 0) {
        double v = std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(gen_));
        if (step > 0) v = std::max(step, std::round(v / step) * step);
        return log_.Note(name, float(v));
    }
    CaseLog& Log() { return log_; }

private:
    std::mt19937_64 gen_;
    CaseLog& log_;
};

inline uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* s = std::getenv(name);
    return s && *s ? std::strtoull(s, nullptr, 10) : fallback;
}

// Runs `cases` seeded cases of one family. The body returns "" when the case holds, otherwise
// what failed; a case that raises is a failure too. Reports every failing case (the first 20 in
// full) and fails the test when any case failed.
inline void Run(const char* family, uint64_t seed, int cases,
                const std::function<std::string(Draw&)>& body) {
    seed = EnvNumber("TARN_SWEEP_SEED", seed);
    cases = int(EnvNumber("TARN_SWEEP_CASES", uint64_t(cases)));
    int first = 0, last = cases;
    if (const char* one = std::getenv("TARN_SWEEP_CASE"); one && *one) {
        first = std::atoi(one);
        last = first + 1;
    }
    int failed = 0;
    for (int k = first; k < last; ++k) {
        CaseLog log;
        Draw draw(seed, k, log);
        std::string why;
        try {
            why = body(draw);
        } catch (const std::exception& e) {
            why = std::string("exception: ") + e.what();
        } catch (...) {
            why = "exception";
        }
        if (why.empty()) continue;
        if (++failed <= 20)
            ADD_FAILURE() << family << ": TARN_SWEEP_SEED=" << seed << " TARN_SWEEP_CASE=" << k << "\n  inputs: "
                          << log.Text() << "\n  " << why;
    }
    EXPECT_EQ(failed, 0) << family << ": " << failed << " of " << (last - first) << " cases failed";
}

// A temporary installation with the staged data and report templates: the sweeps run over the
// sample tables (several grades of both material standards, the thickness series, C1 plans).
struct StagedInstallation : testsupport::TempInstallation {
    StagedInstallation() {
        namespace fs = std::filesystem;
        for (const char* d : {"data", "dot"})
            fs::copy(fs::path(TARN_STAGE_DIR) / d, root.path / d,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
};

// The formal, English and concise reports of sampled runs, filled through the report builder from
// the data sheets the run wrote, with every printed claim checked (filledreportcheck); at the end
// the audit prints what it checked and found, by template, row and kind.
//
//   TARN_REPORT_EVERY=n   fills the reports of every n-th run checked (default: the test's own)
class ReportAudit {
public:
    // made in the installation's BIN folder, whose installation the runs write into
    ReportAudit(const char* family, int every)
        : family_(family), every_(int(EnvNumber("TARN_REPORT_EVERY", every))),
          root_(std::filesystem::current_path().parent_path()) {}
    ReportAudit(const ReportAudit&) = delete;
    ReportAudit& operator=(const ReportAudit&) = delete;
    ~ReportAudit() {
        std::printf("%s reports: %d runs, %d documents, %d printed claims; %d faults\n", family_.c_str(), runs_,
                    documents_, claims_, other_);
        for (const auto& [key, n] : tally_) std::printf("  %5d  %s\n", n, key.c_str());
    }

    // The faults of the reports of module's last run, "" when they have none or the run is not
    // sampled.
    std::string Check(int module) {
        if (every_ <= 0 || calls_++ % every_ != 0) return "";
        ++runs_;
        platform::RecordingDesktop desktop;  // the converter is not started
        std::string out;
        for (int style : {1, 2, 3}) {
            std::filesystem::remove(root_ / "dot/print1.ctr");
            WriteResult(module, style, false, (root_ / "tem/kq5.vdz").c_str());
            std::vector<std::string> chunks, docs;
            ReadLines(root_ / "dot/print0.ctr", chunks);
            ReadLines(root_ / "dot/print1.ctr", docs);
            if (docs.empty() || !desktop.messages.empty()) {
                out += "\n  style " + std::to_string(style) + ": no report filled" +
                       (desktop.messages.empty() ? "" : ": " + gbk::ToUtf8(desktop.messages.front().text));
                desktop.messages.clear();
            }
            std::vector<std::string> rtfs;
            for (const std::string& d : docs) rtfs.push_back(testsupport::ReadFile(root_ / "BIN" / d));
            // a formula may name what another document of the report prints (a ring the shell's δe)
            std::vector<std::vector<filledreportcheck::Row>> scripted;
            for (const std::string& r : rtfs) scripted.push_back(filledreportcheck::Rows(r, true));
            const filledreportcheck::Names companions = filledreportcheck::ReportNames(scripted);
            for (std::size_t k = 0; k < docs.size(); ++k) {
                const std::string& rtf = rtfs[k];
                const std::string name = k < chunks.size() ? TemplateName(root_ / "BIN" / chunks[k], style) : "?";
                ++documents_;
                int checked = 0;
                std::string faults;
                for (std::string& f : filledreportcheck::ClaimFaults(scripted[k], &checked, &companions)) faults += "\n  " + f;
                claims_ += checked;
                // the other faults of the shared check (units, signs, marks), without its claims
                for (const std::string& f : filledreportcheck::Faults(rtf, false)) faults += "\n  " + f;
                filledreportcheck::KeepDocument(rtf);
                if (faults.empty()) continue;
                for (std::size_t at = faults.find("\n  "); at != std::string::npos; at = faults.find("\n  ", at + 3)) {
                    ++other_;
                    const std::size_t end = faults.find("\n  ", at + 3);
                    ++tally_[name + "  " + Kind(faults.substr(at + 3, end == std::string::npos ? end : end - at - 3))];
                }
                out += "\n  " + name + ":" + faults;
            }
        }
        return out;
    }

private:
    static void ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
        std::ifstream in(path, std::ios::binary);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(l);
    }
    // the template a chunk of the data sheet names (field 0), as the style reads it
    static std::string TemplateName(const std::filesystem::path& chunk, int style) {
        std::ifstream in(chunk, std::ios::binary);
        std::string first;
        std::getline(in, first);
        const std::size_t blank = first.find(' ');
        const std::string name = filledreportcheck::Trim(blank == std::string::npos ? first : first.substr(blank + 1));
        return (style == 3 ? "s" : "") + name;
    }
    // "row: kind [..]" -> "row: kind"
    static std::string Kind(const std::string& fault) {
        const std::size_t bracket = fault.find(" [");
        return fault.substr(0, bracket);
    }

    std::string family_;
    int every_;
    std::filesystem::path root_;
    int calls_ = 0, runs_ = 0, documents_ = 0, claims_ = 0, other_ = 0;
    std::map<std::string, int> tally_;
};

}  // namespace designsweep
