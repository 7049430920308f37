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
    // Started without waiting for the program to end.
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    // Waits for the opener (which hands the document to the desktop and returns); true when it
    // ran and ended with code 0.
    bool OpenDocument(const std::string& path) override;

private:
    std::string opener_;
};

// Starts program with args; waits for it when wait is set and then gives its exit code, else 0.
// -1 when it could not be started.
CORE_API int SpawnProgram(const std::string& program, const std::vector<std::string>& args, bool wait);

}  // namespace platform
