#include "processdesktop.h"
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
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

// File actions that put the three standard streams on /dev/null.
struct NullStreams {
    posix_spawn_file_actions_t actions;
    NullStreams() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    ~NullStreams() { posix_spawn_file_actions_destroy(&actions); }
    NullStreams(const NullStreams&) = delete;
    NullStreams& operator=(const NullStreams&) = delete;
};

// In the middle child: start the program, watch it for waitMs and end with its outcome. Only
// calls that are safe after a fork.
[[noreturn]] void WatchOpener(const ArgumentList& list, const NullStreams& streams, int waitMs) {
    pid_t pid = 0;
    if (::posix_spawnp(&pid, list.argv[0], &streams.actions, nullptr, list.argv.data(), environ) != 0) ::_exit(127);
    const struct timespec step = {0, 20 * 1000 * 1000};
    for (int waited = 0;; waited += 20) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (!WIFEXITED(status)) ::_exit(126);
            int code = WEXITSTATUS(status);
            ::_exit(code == 127 ? 126 : code);
        }
        if ((r < 0 && errno != EINTR) || waited >= waitMs) ::_exit(0);  // still running: it is at work
        ::nanosleep(&step, nullptr);
    }
}

// Reads both pipes to their ends without letting either fill up.
void DrainPipes(int out, int err, std::string& output, std::string& errors) {
    struct pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* targets[2] = {&output, &errors};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                targets[i]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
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

int SpawnOpener(const std::string& program, const std::vector<std::string>& args, int waitMs) {
    ArgumentList list(program, args);  // everything the child needs is made before the fork
    NullStreams streams;
    pid_t middle = ::fork();
    if (middle < 0) return -1;
    if (middle == 0) WatchOpener(list, streams, waitMs);
    return middle;
}

int OpenerOutcome(int middle) {
    if (middle < 0) return 127;
    int code = WaitForChild(middle);
    return code < 0 ? 126 : code;
}

bool RunCapturing(const std::string& program, const std::vector<std::string>& args, ProgramOutcome& outcome) {
    outcome = ProgramOutcome();
    int out[2], err[2];
    if (::pipe(out) != 0) return false;
    if (::pipe(err) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return false;
    }
    ArgumentList list(program, args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, list.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (rc == 0) DrainPipes(out[0], err[0], outcome.Output, outcome.Errors);
    ::close(out[0]);
    ::close(err[0]);
    if (rc != 0) return false;
    outcome.ExitCode = WaitForChild(pid);
    return true;
}

bool ProcessDesktop::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    return SpawnDetached(program, args);
}

bool ProcessDesktop::StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                                         ProgramEnded whenEnded) {
    ProgramOutcome outcome;
    if (!RunCapturing(program, args, outcome)) return false;
    if (whenEnded) whenEnded(outcome);
    return true;
}

bool ProcessDesktop::OpenDocument(const std::string& path) { return OpenDocuments({path}).front(); }

std::vector<bool> ProcessDesktop::OpenDocuments(const std::vector<std::string>& paths) {
    std::vector<bool> opened;
    opened.reserve(paths.size());
    if (paths.empty()) return opened;
    // The first document alone: a program that keeps one instance (LibreOffice) is then up when
    // the others come, which it takes over; several first starts at once fail each other.
    opened.push_back(OpenerOutcome(SpawnOpener(opener_, {paths[0]}, openerWaitMs_)) == 0);
    std::vector<int> middles;
    middles.reserve(paths.size() - 1);
    for (size_t i = 1; i < paths.size(); ++i) middles.push_back(SpawnOpener(opener_, {paths[i]}, openerWaitMs_));
    for (int m : middles) opened.push_back(OpenerOutcome(m) == 0);
    return opened;
}

}  // namespace platform
