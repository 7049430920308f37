/*
 * Routes each message, program start, document opening and exit to the installed Desktop, or to a
 * standard-error fallback when none is set. The choice rests on one pointer that SetDesktop swaps
 * without a lock, so it must not change while another thread is calling. Desktop's own bodies
 * serve implementations that override only the plain calls.
 */
#include "platform.h"
#include <cstdio>
#include <cstdlib>

namespace platform {

Desktop::~Desktop() = default;

// The callback is dropped, so a true result from this default does not mean that whenEnded will be
// called.
bool Desktop::StartWatchedProgram(const std::string& program, const std::vector<std::string>& args, ProgramEnded) {
    return StartProgram(program, args);
}

bool Desktop::OpenDocumentWatched(const std::string& path, ProgramEnded) { return OpenDocument(path); }

// The result has one entry per path in the same order, and a document that fails does not stop the
// later ones.
std::vector<bool> Desktop::OpenDocuments(const std::vector<std::string>& paths) {
    std::vector<bool> opened;
    opened.reserve(paths.size());
    for (const std::string& p : paths) opened.push_back(OpenDocument(p));
    return opened;
}

Answer StderrDesktop::MessageBox(const std::string& caption, const std::string& text, Icon, Buttons buttons) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    default: return Answer::Ok;
    }
}

bool StderrDesktop::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    std::fprintf(stderr, "start: %s (%zu arguments) not started without a desktop\n", program.c_str(), args.size());
    return false;
}

bool StderrDesktop::OpenDocument(const std::string& path) {
    std::fprintf(stderr, "open: %s not opened without a desktop\n", path.c_str());
    return false;
}

void StderrDesktop::ExitProcess(int code) { std::exit(code); }

namespace {
StderrDesktop& Fallback() {
    static StderrDesktop d;
    return d;
}
// Not owned: an installed desktop must be taken out with SetDesktop before it is destroyed, as
// RecordingDesktop does in its destructor.
Desktop* current = nullptr;
}  // namespace

// The old value is null when the fallback was in use, and handing it back restores that state too.
Desktop* SetDesktop(Desktop* desktop) {
    Desktop* old = current;
    current = desktop;
    return old;
}

Desktop& CurrentDesktop() { return current ? *current : Fallback(); }

const std::string& ApplicationTitle() {
    static const std::string title = "压力容器分析设计（公式法）";
    return title;
}

Answer ShowMessage(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) {
    return CurrentDesktop().MessageBox(caption.empty() ? ApplicationTitle() : caption, text, icon, buttons);
}
bool StartProgram(const std::string& program, const std::vector<std::string>& args) {
    return CurrentDesktop().StartProgram(program, args);
}
bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& args, ProgramEnded whenEnded) {
    return CurrentDesktop().StartWatchedProgram(program, args, std::move(whenEnded));
}
bool OpenDocument(const std::string& path) { return CurrentDesktop().OpenDocument(path); }
std::vector<bool> OpenDocuments(const std::vector<std::string>& paths) { return CurrentDesktop().OpenDocuments(paths); }
bool OpenDocumentWatched(const std::string& path, ProgramEnded whenEnded) {
    return CurrentDesktop().OpenDocumentWatched(path, std::move(whenEnded));
}
// RecordingDesktop leaves by throwing ProcessExit, which passes through here before the abort is
// reached.
void ExitProcess(int code) {
    CurrentDesktop().ExitProcess(code);
    std::abort();  // an implementation that returns still ends the process
}

}  // namespace platform
