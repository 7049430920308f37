#pragma once
#include <deque>
#include <stdexcept>
#include "platform.h"

// A desktop for tests: records every call and answers message boxes as the test says.
namespace platform {

struct ProcessExit : std::runtime_error {
    int code;
    explicit ProcessExit(int c) : std::runtime_error("process exit"), code(c) {}
};

class RecordingDesktop : public Desktop {
public:
    struct Message { std::string caption, text; Icon icon; Buttons buttons; };
    // whenEnded is set for a watched start: the test calls it with the outcome it wants.
    struct Start { std::string program; std::vector<std::string> args; ProgramEnded whenEnded; };

    std::vector<Message> messages;
    std::vector<Start> starts;
    std::vector<std::string> opened;
    std::deque<Answer> answers;  // answers given in order; Ok/Yes when empty
    bool startResult = true;
    bool openResult = true;

    RecordingDesktop() { previous_ = SetDesktop(this); }
    ~RecordingDesktop() override { SetDesktop(previous_); }

    Answer MessageBox(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) override {
        messages.push_back({caption, text, icon, buttons});
        if (!answers.empty()) {
            Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes : Answer::Ok;
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override {
        starts.push_back({program, args, nullptr});
        return startResult;
    }
    bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                             ProgramEnded whenEnded) override {
        starts.push_back({program, args, std::move(whenEnded)});
        return startResult;
    }
    bool OpenDocument(const std::string& path) override {
        opened.push_back(path);
        return openResult;
    }
    // The watcher of each watched open, in order: the test calls it with the outcome it wants.
    std::vector<ProgramEnded> openWatchers;
    bool OpenDocumentWatched(const std::string& path, ProgramEnded whenEnded) override {
        openWatchers.push_back(std::move(whenEnded));
        return OpenDocument(path);
    }
    // Ending the process is recorded by throwing, so the test goes on.
    [[noreturn]] void ExitProcess(int code) override { throw ProcessExit(code); }

private:
    Desktop* previous_ = nullptr;
};

}  // namespace platform
