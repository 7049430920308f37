#pragma once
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

class CORE_API Desktop {
public:
    virtual ~Desktop();
    // caption and text are GBK
    virtual Answer MessageBox(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) = 0;
    // starts program with the argument list, never through a shell; false when it could not start
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;
    virtual bool OpenDocument(const std::string& path) = 0;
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
CORE_API bool OpenDocument(const std::string& path);
[[noreturn]] CORE_API void ExitProcess(int code);

}  // namespace platform
