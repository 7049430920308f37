#pragma once
#include "platform.h"

// A desktop for the small programs without windows (the report converter and the like):
// messages go to standard error, programs are started with posix_spawnp and an argument list
// (never through a shell), documents are opened with the desktop's program (xdg-open).
namespace platform {

class CORE_API ProcessDesktop : public StderrDesktop {
public:
    // The program that opens documents; xdg-open unless the test or the caller says otherwise.
    explicit ProcessDesktop(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    // Both start their program without waiting for it to end (SpawnDetached): without a desktop
    // session the opener may be the document's program itself, which runs until it is closed.
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    bool OpenDocument(const std::string& path) override;

private:
    std::string opener_;
};

// Starts program with args; waits for it when wait is set and then gives its exit code, else 0.
// -1 when it could not be started. A program not waited for is left unreaped: use SpawnDetached.
CORE_API int SpawnProgram(const std::string& program, const std::vector<std::string>& args, bool wait);

// Starts program with args and returns at once, leaving no child behind to be reaped (the
// program runs as a grandchild that the system reaps); false when it could not be started.
CORE_API bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace platform
