#pragma once
#include "platform.h"

// A desktop for the small programs without windows (the report converter and the like):
// messages go to standard error, programs are started with posix_spawnp and an argument list
// (never through a shell), documents are opened with the desktop's program (xdg-open).
namespace platform {

class CORE_API ProcessDesktop : public StderrDesktop {
public:
    // How long an opener is given to fail before it counts as having opened its document.
    static constexpr int DefaultOpenerWaitMs = 3000;

    // The program that opens documents; xdg-open unless the test or the caller says otherwise.
    explicit ProcessDesktop(std::string opener = "xdg-open", int openerWaitMs = DefaultOpenerWaitMs)
        : opener_(std::move(opener)), openerWaitMs_(openerWaitMs) {}
    // Starts its program without waiting for it to end (SpawnDetached).
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    // A program without a window has no loop to come back to: it runs to its end (RunCapturing)
    // and whenEnded is called before this returns.
    bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                             ProgramEnded whenEnded) override;
    // Each opener is given the short wait (SpawnOpener): without a desktop session the opener may
    // be the document's program itself, which runs until it is closed, while an opener that finds
    // no program ends at once with an error. The first document's opener runs alone, the others
    // side by side after it.
    bool OpenDocument(const std::string& path) override;
    std::vector<bool> OpenDocuments(const std::vector<std::string>& paths) override;

private:
    std::string opener_;
    int openerWaitMs_;
};

// Starts program with args; waits for it when wait is set and then gives its exit code, else 0.
// -1 when it could not be started. A program not waited for is left unreaped: use SpawnDetached.
CORE_API int SpawnProgram(const std::string& program, const std::vector<std::string>& args, bool wait);

// Starts program with args and returns at once, leaving no child behind to be reaped (the
// program runs as a grandchild that the system reaps); false when it could not be started.
CORE_API bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);

// Starts program with args (standard streams on /dev/null) through a middle child that watches
// it for up to waitMs and then ends, leaving the program to the system's reaper. Returns the
// middle child, or -1 when it could not be made; OpenerOutcome collects it.
CORE_API int SpawnOpener(const std::string& program, const std::vector<std::string>& args, int waitMs);
// Waits for a middle child of SpawnOpener: 0 when the program ended with 0 within the wait or was
// still running at its end; 127 when it could not be started; otherwise the program's exit code
// (126 for one ended by a signal or whose own code was 127).
CORE_API int OpenerOutcome(int middle);

// Runs program with args to its end; outcome gets its exit code (-1 when it did not end normally)
// and what it wrote on standard output and standard error. False when it could not start.
CORE_API bool RunCapturing(const std::string& program, const std::vector<std::string>& args, ProgramOutcome& outcome);

}  // namespace platform
