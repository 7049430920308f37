/*
 * Shows message boxes, starts programs and opens documents through Qt, turning byte strings into
 * Qt text first. Captions, texts and document paths arrive as GBK, but program names and arguments
 * as file-system bytes, so they take different conversions. A box waits for its answer; the two
 * watched calls return after the start and report the end later through a callback, which needs a
 * running event loop. Their waiting objects belong to the application and delete themselves when
 * they report.
 */
#include "qtdesktop.h"
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <sys/wait.h>
#include <cerrno>
#include <cstdlib>
#include "processdesktop.h"
#include "qtext.h"

namespace {

// A box raised inside a run, while the run holds the mouse capture and the wait cursor, takes
// the mouse and shows the normal cursor like any other box; both go back to the run after it.
class RunPausedForBox {
public:
    RunPausedForBox() : grabber_(QWidget::mouseGrabber()), cursorOverridden_(QApplication::overrideCursor() != nullptr) {
        if (grabber_) grabber_->releaseMouse();
        // Qt stacks override cursors: the arrow goes on top of the wait cursor, and the pop in the
        // destructor brings the wait cursor back.
        if (cursorOverridden_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~RunPausedForBox() {
        if (cursorOverridden_) QApplication::restoreOverrideCursor();
        if (grabber_) grabber_->grabMouse();
    }
    RunPausedForBox(const RunPausedForBox&) = delete;
    RunPausedForBox& operator=(const RunPausedForBox&) = delete;

private:
    // Becomes null if the widget is destroyed while the box is open; the destructor then skips the
    // grab.
    QPointer<QWidget> grabber_;
    bool cursorOverridden_;
};

}  // namespace

QTranslator* InstallQtTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // As a child of the application, the useless translator would otherwise stay until the
        // application ends.
        delete translator;
        return nullptr;
    }
    return translator;
}

platform::Answer QtDesktop::MessageBox(const std::string& caption, const std::string& text, platform::Icon icon,
                                       platform::Buttons buttons) {
    QMessageBox box(QApplication::activeWindow());
    // never the bare program name of the window system's fallback
    box.setWindowTitle(FromGbk(caption.empty() ? platform::ApplicationTitle() : caption));
    box.setText(FromGbk(text));
    switch (icon) {
    case platform::Icon::Information: box.setIcon(QMessageBox::Information); break;
    case platform::Icon::Warning:
    case platform::Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case platform::Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case platform::Icon::Question: box.setIcon(QMessageBox::Question); break;
    case platform::Icon::None: break;
    }
    switch (buttons) {
    case platform::Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case platform::Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case platform::Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case platform::Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    int answer;
    {
        // The inner block ends the pause as soon as the box closes, so the run has mouse and
        // cursor back before the answer is returned.
        RunPausedForBox paused;
        answer = box.exec();
    }
    switch (answer) {
    case QMessageBox::Cancel: return platform::Answer::Cancel;
    case QMessageBox::Yes: return platform::Answer::Yes;
    case QMessageBox::No: return platform::Answer::No;
    default: return platform::Answer::Ok;
    }
}

namespace {
// decodeName matches the encoding QProcess applies to its arguments; FromGbk would garble
// non-ASCII names here.
QStringList FileSystemArguments(const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << QFile::decodeName(QByteArray::fromStdString(a));
    return list;
}
}  // namespace

bool QtDesktop::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program)), FileSystemArguments(args));
}

bool QtDesktop::StartWatchedProgram(const std::string& program, const std::vector<std::string>& args,
                                    platform::ProgramEnded whenEnded) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(QFile::decodeName(QByteArray::fromStdString(program)));
    process->setArguments(FileSystemArguments(args));
    // Connected before the start, so that even a program that ends at once is reported.
    QObject::connect(process, &QProcess::finished, process,
                     [process, whenEnded](int code, QProcess::ExitStatus status) {
                         platform::ProgramOutcome outcome;
                         // The code means nothing after a crash: a normal exit with 3 gives 3, a
                         // killed program gives -1.
                         outcome.ExitCode = status == QProcess::NormalExit ? code : -1;
                         outcome.Output = process->readAllStandardOutput().toStdString();
                         outcome.Errors = process->readAllStandardError().toStdString();
                         // Deletion is left to the event loop because this runs inside the
                         // process's own signal.
                         process->deleteLater();
                         if (whenEnded) whenEnded(outcome);
                     });
    process->start();
    // Blocks for up to 5000 ms. On failure the object is deleted here, since the deletion above
    // depends on finished.
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    return true;
}

bool QtDesktop::OpenDocument(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FromGbk(path)));
}

bool QtDesktop::OpenDocumentWatched(const std::string& path, platform::ProgramEnded whenEnded) {
    const QByteArray local = QFile::encodeName(FromGbk(path));
    const int middle = platform::SpawnOpener("xdg-open", {local.toStdString()},
                                             platform::ProcessDesktop::DefaultOpenerWaitMs);
    if (middle < 0) return false;
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, middle, whenEnded] {
        int status = 0;
        // Does not block: 0 means the child still runs, its pid that it has ended and is now
        // reaped. The pid must not be waited for again, so the timer stops before the report.
        pid_t r = ::waitpid(middle, &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) return;  // the opener is still given its wait
        poll->stop();
        poll->deleteLater();
        platform::ProgramOutcome outcome;
        // Death by a signal and a failed waitpid both count as -1.
        outcome.ExitCode = r == middle && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (whenEnded) whenEnded(outcome);
    });
    poll->start(100);
    return true;
}

void QtDesktop::ExitProcess(int code) { std::exit(code); }
