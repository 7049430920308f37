#include "processdesktop.h"
#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>

extern char** environ;

namespace platform {

int SpawnProgram(const std::string& program, const std::vector<std::string>& args, bool wait) {
    std::vector<std::string> argv0;
    argv0.reserve(args.size() + 1);
    argv0.push_back(program);
    argv0.insert(argv0.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv0) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    if (!wait) return 0;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return -1;
}

bool ProcessDesktop::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    return SpawnProgram(program, args, false) == 0;
}

bool ProcessDesktop::OpenDocument(const std::string& path) { return SpawnProgram(opener_, {path}, true) == 0; }

}  // namespace platform
