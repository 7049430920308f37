#pragma once
#include <functional>
#include <string>
#include <vector>
#include "coreexport.h"

// The calls to the desktop that libraries make: message boxes, starting an outside program,
// opening a document with the desktop's program, ending the process. The program installs a Qt
// implementation; tests install a recorder; without either, messages go to standard error.
namespace platform {

enum class Icon { None, Information, Warning, Exclamation, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// How a watched program ended: its exit code (-1 when it did not end normally) and what it wrote
// on standard output and standard error.
struct ProgramOutcome {
    int ExitCode = -1;
    std::string Output;
    std::string Errors;
};
using ProgramEnded = std::function<void(const ProgramOutcome&)>;

class CORE_API Desktop {
public:
    virtual ~Desktop();
    // caption and text are GBK
    virtual Answer MessageBox(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) = 0;
    // starts program with the argument list, never through a shell; false when it could not start.
    // Program and arguments are file-system paths and texts.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;
    // Starts program like StartProgram and returns without waiting for it; whenEnded is called on
    // the window thread once it has ended. False, and whenEnded is never called, when it could not
    // start. Without an override the program is started unwatched.
    virtual bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                                     ProgramEnded whenEnded);
    virtual bool OpenDocument(const std::string& path) = 0;
    // Opens each document with the desktop's program; for each one true when it was handed over.
    // Without an override each is opened by OpenDocument in turn.
    virtual std::vector<bool> OpenDocuments(const std::vector<std::string>& paths);
    // Opens the document (path as for OpenDocument) and returns without waiting; whenEnded is
    // called on the window thread with the opener's outcome (exit code 0: opened) once it has
    // failed or has been given its short wait. False, and whenEnded is never called, when no
    // opener could be started. Without an override the document is opened by OpenDocument.
    virtual bool OpenDocumentWatched(const std::string& path, ProgramEnded whenEnded);
    [[noreturn]] virtual void ExitProcess(int code) = 0;
};

// Answers every message box with its first button, writing it to standard error.
class CORE_API StderrDesktop : public Desktop {
public:
    Answer MessageBox(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    bool OpenDocument(const std::string& path) override;
    [[noreturn]] void ExitProcess(int code) override;
};

// Sets the implementation in use (nullptr restores the standard-error default); returns the old one.
CORE_API Desktop* SetDesktop(Desktop* desktop);
CORE_API Desktop& CurrentDesktop();

// The program's title (GBK), the caption of an application message box: a box shown with an
// empty caption gets it.
CORE_API const std::string& ApplicationTitle();

// Short forms of the calls.
CORE_API Answer ShowMessage(const std::string& caption, const std::string& text, Icon icon = Icon::Exclamation,
                            Buttons buttons = Buttons::Ok);
CORE_API bool StartProgram(const std::string& program, const std::vector<std::string>& args);
CORE_API bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                                  ProgramEnded whenEnded);
CORE_API bool OpenDocument(const std::string& path);
CORE_API std::vector<bool> OpenDocuments(const std::vector<std::string>& paths);
CORE_API bool OpenDocumentWatched(const std::string& path, ProgramEnded whenEnded);
[[noreturn]] CORE_API void ExitProcess(int code);

}  // namespace platform
