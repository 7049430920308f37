#pragma once
#include "platform.h"

class QCoreApplication;
class QTranslator;
class QWidget;

// Installs Qt's own Chinese texts (standard buttons, file dialogs) from Qt's translations folder,
// before the first window is made; the translator (owned by app), or nullptr when the
// translation is not installed.
QTranslator* InstallQtTranslation(QCoreApplication& app);

// The desktop calls of the libraries, answered with Qt: message boxes, QProcess with an
// argument list, QDesktopServices. Program paths and arguments are file-system texts.
class QtDesktop : public platform::Desktop {
public:
    platform::Answer MessageBox(const std::string& caption, const std::string& text, platform::Icon icon,
                                platform::Buttons buttons) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    // A QProcess that reports the program's end from the event loop; the program's output is
    // kept for whenEnded.
    bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                             platform::ProgramEnded whenEnded) override;
    bool OpenDocument(const std::string& path) override;
    // xdg-open through the middle child of SpawnOpener, whose end a timer of the event loop looks
    // for, so that the window goes on while the opener is given its short wait.
    bool OpenDocumentWatched(const std::string& path, platform::ProgramEnded whenEnded) override;
    [[noreturn]] void ExitProcess(int code) override;
};
