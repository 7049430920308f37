#include "processdesktop.h"
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

extern char** environ;

namespace platform {

namespace {

struct ArgumentList {
    std::vector<std::string> strings;
    std::vector<char*> argv;
    ArgumentList(const std::string& program, const std::vector<std::string>& args) {
        strings.reserve(args.size() + 1);
        strings.push_back(program);
        strings.insert(strings.end(), args.begin(), args.end());
        for (auto& a : strings) argv.push_back(a.data());
        argv.push_back(nullptr);
    }
};

// The exit code of a child, -1 when it did not end normally or cannot be waited for.
int WaitForChild(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int SpawnProgram(const std::string& program, const std::vector<std::string>& args, bool wait) {
    ArgumentList list(program, args);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, list.argv.data(), environ) != 0) return -1;
    if (!wait) return 0;
    return WaitForChild(pid);
}

bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
    ArgumentList list(program, args);  // built before the fork: the child only spawns and ends
    pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        // the program becomes a child of the system's reaper once this short-lived child ends
        pid_t pid = 0;
        int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, list.argv.data(), environ);
        ::_exit(rc == 0 ? 0 : 127);
    }
    return WaitForChild(middle) == 0;
}

bool ProcessDesktop::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    return SpawnDetached(program, args);
}

bool ProcessDesktop::OpenDocument(const std::string& path) { return SpawnDetached(opener_, {path}); }

}  // namespace platform
