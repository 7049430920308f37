#pragma once
// The result viewer: the listing named by the request file, "@" lines as section headings and
// "$" lines highlighted (failures apart from passes); it writes its title into the title file
// and closes when that file is removed. One viewer runs per installation: a later start hands
// its request to the running one, which shows the new listing and comes to the front.
#include <QByteArray>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class QLabel;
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

// The marker file of an installation whose data folder holds the sample data (relative to BIN).
inline constexpr char SampleDataMarker[] = "../data/README-sample.txt";
// True while the installation's data folder carries the sample marker.
bool InstallationHasSampleData();
// The banner shown over the listing while it does.
QString SampleDataBannerText();

// Where the viewer opens (its frame) on a screen's available area: at the right, its top below the
// band that the main window's title, menu and tool bar take at the top of that area, so that the
// viewer never covers the menus; on a screen too low for that it keeps its preferred height.
QRect ViewerPlacement(const QRect& available, int menuBand, const QSize& preferred);
// The height of a main window's title bar, menu bar and tool bar in this style, with a small margin.
int MainMenuBand();

class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the request file and the listing it names (relative paths against the current
    // folder, which is the installation's BIN); writes the title file.
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;
    QString ShownHtml() const;
    bool TitleWritten() const { return titleWritten_; }
    // The sample-data banner over the listing (shown with the window).
    bool SampleBannerShown() const;
    QString SampleBannerText() const;

    // Shows the listing of a request (the bytes of a request file) and writes the title file.
    void ShowRequest(const std::string& request);
    // Takes the requests of later starts under that name; false when it cannot listen.
    bool Listen(const QString& serverName);

private:
    void WatchTitle();
    void TakeConnection();

    // Opens the window beside the main window's menus on the screen under the mouse.
    void PlaceBesideTheMenus();
    void showEvent(QShowEvent* event) override;

    bool placed_ = false;  // placed again at the first show

    QLabel* banner_ = nullptr;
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
