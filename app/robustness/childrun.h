#pragma once
// Runs a piece of code in a child process with a time limit and tells how it ended: returned,
// killed by a signal, hung, ended the process itself, or returned with a sanitizer report on its
// standard error.
#include <functional>
#include <string>

struct ChildOutcome {
    enum Kind { Returned, Signalled, TimedOut, Exited, SanitizerReport, Refused };
    Kind How = Refused;
    int Value = 0;          // the body's return value, the signal or the exit code
    std::string Notes;      // what the body wrote to its notes
    std::string ErrorText;  // the start of the child's standard error when it did not return cleanly
    bool Clean() const { return How == Returned && Notes.empty(); }
    std::string Describe() const;
};

// The body runs in a child whose standard error goes to errorFile; it returns a value and may
// add notes (a non-empty note is a failure of the body's own checks). The child is killed after
// timeLimit seconds. Files beside errorFile carry the result back.
ChildOutcome RunInChild(const std::function<int(std::string& notes)>& body, double timeLimit,
                        const std::string& errorFile);
