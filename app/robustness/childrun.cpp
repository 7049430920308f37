/*
 * Runs a function in a forked child so that a crash, a hang or an early exit there becomes a
 * ChildOutcome in the parent. The child sends its standard error, notes and return value back
 * through three files that share the errorFile prefix. The parent polls until the child ends or
 * the time limit passes, then classifies the wait status together with those files.
 */
#include "childrun.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A file that can't be opened reads as an empty string; RunInChild relies on this to notice a
// missing result.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

// A sanitizer's report on standard error, also when the sanitizer was told to go on.
bool HasSanitizerReport(const std::string& text) {
    for (const char* mark : {"runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer"}) {
        if (text.find(mark) != std::string::npos) return true;
    }
    return false;
}

// Text with fewer line breaks than asked for comes back whole. Head("a\nb\nc", 2) moves at to 2,
// then 4, and returns "a\nb\n".
std::string Head(const std::string& text, std::size_t lines) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < lines && at != std::string::npos; ++n) {
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    return at == std::string::npos ? text : text.substr(0, at);
}

}  // namespace

std::string ChildOutcome::Describe() const {
    std::string text;
    // Value is read according to How: a return value, a signal number or an exit code.
    switch (How) {
    case Returned: text = "returned " + std::to_string(Value); break;
    case Signalled: text = std::string("killed by signal ") + std::to_string(Value) + " (" + strsignal(Value) + ")"; break;
    case TimedOut: text = "did not end within its time limit"; break;
    case Exited: text = "ended the process with exit code " + std::to_string(Value) + " instead of returning"; break;
    case SanitizerReport: text = "sanitizer report"; break;
    case Refused: text = "could not be started"; break;
    }
    if (!Notes.empty()) text += "\n" + Notes;
    if (!ErrorText.empty()) text += "\n" + ErrorText;
    return text;
}

ChildOutcome RunInChild(const std::function<int(std::string& notes)>& body, double timeLimit,
                        const std::string& errorFile) {
    // Both files are removed before the fork, so a result left by an earlier run can't pass for
    // this one's.
    const std::string resultFile = errorFile + ".result";
    const std::string notesFile = errorFile + ".notes";
    ::unlink(resultFile.c_str());
    ::unlink(notesFile.c_str());
    // Empties the stdio buffers first; otherwise the child would inherit pending output and its
    // own flush would print it again.
    std::fflush(nullptr);
    ChildOutcome out;
    const pid_t pid = ::fork();
    if (pid < 0) return out;
    if (pid == 0) {
        // No core files from the crashes the rounds provoke.
        struct rlimit none = {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        int fd = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 2);
            ::close(fd);
        }
        std::string notes;
        int value = body(notes);
        WriteWhole(notesFile, notes);
        // Written only after body has returned, so a result file shows that the child got this
        // far. _exit then skips the exit handlers and static destructors copied from the parent.
        WriteWhole(resultFile, std::to_string(value));
        std::fflush(nullptr);
        ::_exit(0);
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    bool timedOut = false;
    for (;;) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) break;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() > timeLimit) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            timedOut = true;
            break;
        }
        // Polls every 1 ms for the first 50 ms, so short bodies are collected quickly, then every
        // 5 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(spent.count() < 0.05 ? 1 : 5));
    }
    const std::string errors = ReadWhole(errorFile);
    const std::string result = ReadWhole(resultFile);
    out.Notes = ReadWhole(notesFile);
    // Tested first because the parent's own SIGKILL would otherwise be reported as Signalled.
    if (timedOut) {
        out.How = ChildOutcome::TimedOut;
    } else if (WIFSIGNALED(status)) {
        out.How = ChildOutcome::Signalled;
        out.Value = WTERMSIG(status);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.empty()) {
        // Exit code 0 also lands here when the result is empty: body ended the process itself.
        out.How = ChildOutcome::Exited;
        out.Value = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        out.How = ChildOutcome::Returned;
        out.Value = std::atoi(result.c_str());
    }
    // A signal or timeout keeps its own kind even when a report was printed.
    if (HasSanitizerReport(errors) && (out.How == ChildOutcome::Returned || out.How == ChildOutcome::Exited))
        out.How = ChildOutcome::SanitizerReport;
    if (out.How != ChildOutcome::Returned) out.ErrorText = Head(errors, 30);
    return out;
}
