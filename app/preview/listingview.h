#pragma once
// The result viewer: the listing named by the request file, "@" lines as section headings and
// "$" lines highlighted (failures apart from passes); it writes its title into the title file
// and closes when that file is removed. One viewer runs per installation: a later start hands
// its request to the running one, which shows the new listing and comes to the front.
#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class QLocalServer;
class QTextEdit;

struct ListingLine {
    enum class Kind { Plain, Heading, Highlight };
    Kind kind;
    std::string text;  // GBK, without its marker
};

// A highlighted line that reports a failure: a "不合格" verdict or the count of input errors.
bool IsFailureLine(const ListingLine& line);

// The lines of a listing ("\n" or "\r\n" ends).
std::vector<ListingLine> ParseListing(const std::string& bytes);

// The listing as HTML for the text view.
QString ListingHtml(const std::vector<ListingLine>& lines);

class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the request file and the listing it names (relative paths against the current
    // folder, which is the installation's BIN); writes the title file.
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;
    QString ShownHtml() const;
    bool TitleWritten() const { return titleWritten_; }

    // Shows the listing of a request (the bytes of a request file) and writes the title file.
    void ShowRequest(const std::string& request);
    // Takes the requests of later starts under that name; false when it cannot listen.
    bool Listen(const QString& serverName);

private:
    void WatchTitle();
    void TakeConnection();

    QTextEdit* view_ = nullptr;
    QTimer watch_;
    bool titleWritten_ = false;
    QLocalServer* server_ = nullptr;
};

// The name under which the viewer of an installation folder takes requests (one per user and
// installation).
QString ViewerServerName(const std::string& installationFolder);

// Hands a request to the viewer running under that name; false when none took it.
bool HandToRunningViewer(const QString& serverName, const std::string& request);

// A start of the viewer with the installation's BIN folder current: hands the request file to
// the viewer of this installation when one runs (nullptr), otherwise makes the window, which
// then takes the requests of later starts.
std::unique_ptr<PreviewWindow> StartViewer();
