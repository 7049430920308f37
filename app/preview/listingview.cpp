/*
 * Shows a calculation listing in a window and keeps one viewer per user and installation.
 * StartViewer reads the request file and tries to pass it through a local socket to a viewer that
 * already listens; failing that, it makes a PreviewWindow. First and later requests both go
 * through ShowRequest, which turns the listing's bytes into marked lines, then into HTML, and
 * writes the title file. That file doubles as a close signal: a timer closes the window once it is
 * gone. Relative paths need the installation's BIN folder to be current.
 */
#include "listingview.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include "installpath.h"
#include "qtext.h"
#include "filehelpers.h"
#include "viewerfiles.h"

namespace {

// Applies separately to connecting, writing and disconnecting, so one hand-over can block for up
// to about three times this value.
constexpr int HandOverTimeoutMs = 2000;
constexpr qsizetype MaxRequestBytes = 64 * 1024;  // a request is two short lines

// The request with its listing path made absolute, so that it means the same file to any viewer.
std::string AbsoluteRequest(const std::string& bytes) {
    std::string title, listing;
    // Bytes that do not parse are passed on unchanged, and the viewer that receives them shows its
    // own message.
    if (!viewerfiles::ParseRequest(bytes, title, listing)) return bytes;
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(listing, ec);
    if (ec) return bytes;
    // With /opt/a/bin current, "../tem/m01" becomes /opt/a/bin/../tem/m01 and, normalised,
    // /opt/a/tem/m01.
    return title + "\n" + absolute.lexically_normal().string();
}

}  // namespace

bool IsFailureLine(const ListingLine& line) {
    // A plain line may mention 不合格 in an explanation without being a verdict.
    if (line.kind != ListingLine::Kind::Highlight) return false;
    // The search compares bytes, so the narrow literals here must be compiled to the encoding of
    // the listing, which ListingHtml decodes as GBK.
    if (line.text.find("不合格") != std::string::npos) return true;
    // the error count of an input check: "发现N个数据不合理："
    return line.text.rfind("发现", 0) == 0 && line.text.find("个数据不合理") != std::string::npos;
}


std::vector<ListingLine> ParseListing(const std::string& bytes) {
    std::vector<ListingLine> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        std::string line = bytes.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        // A final newline adds no extra line: "a\n" gives one line, "a\n\n" gives two.
        pos = nl == std::string::npos ? bytes.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ListingLine l{ListingLine::Kind::Plain, line};
        // A marker counts only as the first character, and one is removed: "$$x" becomes a
        // highlight with the text "$x", while " $x" stays plain.
        if (!line.empty() && line[0] == '@') l = {ListingLine::Kind::Heading, line.substr(1)};
        else if (!line.empty() && line[0] == '$') l = {ListingLine::Kind::Highlight, line.substr(1)};
        lines.push_back(l);
    }
    return lines;
}

QString ListingHtml(const std::vector<ListingLine>& lines) {
    // The pre setting keeps runs of spaces, which HTML would otherwise collapse into one.
    QString html = QStringLiteral("<html><body style=\"white-space:pre\">");
    for (const auto& l : lines) {
        QString text = FromGbk(l.text).toHtmlEscaped();
        switch (l.kind) {
        case ListingLine::Kind::Heading:
            html += QStringLiteral("<h3 style=\"color:#1a3c8c\">%1</h3>").arg(text);
            break;
        // The failure test has to come before the pass test, because 不合格 contains 合格 and would
        // otherwise turn green.
        case ListingLine::Kind::Highlight:
            // a failure in red on a pink band, a pass in dark green and a hint in black on the
            // yellow highlight
            if (IsFailureLine(l))
                html += QStringLiteral("<div style=\"color:#d00000;background-color:#ffd0d0;font-weight:bold\">%1</div>")
                            .arg(text);
            else if (l.text.find("合 格") != std::string::npos || l.text.find("合格") != std::string::npos)
                html += QStringLiteral("<div style=\"color:#1e5a1e;background-color:#fff3b0;font-weight:bold\">%1</div>")
                            .arg(text);
            else
                html += QStringLiteral("<div style=\"color:#000000;background-color:#fff3b0;font-weight:bold\">%1</div>")
                            .arg(text);
            break;
        case ListingLine::Kind::Plain:
            // The non-breaking space gives an empty line some content, so that it keeps its height
            // in the view.
            html += QStringLiteral("<div>%1</div>").arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text);
            break;
        }
    }
    html += QStringLiteral("</body></html>");
    return html;
}

bool InstallationHasSampleData() { return installpath::Exists(SampleDataMarker); }

QString SampleDataBannerText() {
    return QStringLiteral("示例数据：本安装的材料表和图表为示例数值，只用于试用本程序，计算结果不能用于实际容器的设计。");
}

QRect ViewerPlacement(const QRect& available, int menuBand, const QSize& preferred) {
    constexpr int MinHeight = 240;  // below it the viewer keeps its height and may reach the band
    const int width = std::min(preferred.width(), available.width());
    const int band = std::max(0, menuBand);
    // On an area 600 high starting at y = 30, with a band of 60 and a preferred height of 700,
    // this gives min(700, 540) = 540 and a top of 90.
    int height = std::min(preferred.height(), available.height() - band);
    int top = available.top() + band;
    // The window now goes to the bottom edge. With 320 available from y = 0, a band of 100 and a
    // preferred height of 300, only 220 would remain, so the height returns to 300 and the top is
    // 320 - 300 = 20.
    if (height < MinHeight) {
        height = std::min(preferred.height(), available.height());
        top = available.top() + available.height() - height;
    }
    // QRect::right() is left + width - 1, so the left edge is worked out from the widths instead:
    // 0 + 1600 - 900 = 700.
    return QRect(available.left() + available.width() - width, top, width, height);
}

int MainMenuBand() {
    // a menu bar and a tool bar of this style and font, as the main window has them
    QMenuBar menus;
    // Size hints depend on the contents, so the menu bar gets a menu and the tool bar an action
    // with an icon of its own icon size.
    menus.addMenu(QStringLiteral("文件操作"));
    QToolBar tools;
    QPixmap blank(tools.iconSize());
    blank.fill(Qt::transparent);
    tools.addAction(QIcon(blank), QString());
    QStyle* style = QApplication::style();
    const int title = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    return title + menus.sizeHint().height() + tools.sizeHint().height() + 8;
}

PreviewWindow::PreviewWindow(QWidget* parent) : QMainWindow(parent) {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    banner_ = new QLabel(central);
    banner_->setObjectName(QStringLiteral("SampleDataBanner"));
    banner_->setText(SampleDataBannerText());
    banner_->setWordWrap(true);
    banner_->setMargin(4);
    banner_->setStyleSheet(QStringLiteral("color:#7a2e00;background-color:#ffe08a;font-weight:bold"));
    banner_->setVisible(false);
    view_ = new QTextEdit(central);
    view_->setReadOnly(true);
    layout->addWidget(banner_);
    layout->addWidget(view_, 1);
    setCentralWidget(central);
    // A first placement with an estimated frame; showEvent repeats it.
    PlaceBesideTheMenus();
    std::string request;
    // A request file that cannot be read counts as an empty request, so the window still opens and
    // shows a message.
    if (!installpath::ReadFileBytes(viewerfiles::RequestFile, request)) request.clear();
    ShowRequest(request);
    // Connecting after ShowRequest may have started the timer loses no tick, since timeouts are
    // delivered by the event loop.
    connect(&watch_, &QTimer::timeout, this, &PreviewWindow::WatchTitle);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::PlaceBesideTheMenus() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(900, 700);
        return;
    }
    const QRect frame = ViewerPlacement(screen->availableGeometry(), MainMenuBand(), QSize(900, 700));
    // the window's own frame is part of the placed rectangle: its margins once the window system
    // told them, else the style's title bar height
    QSize margins = frameGeometry().size() - size();
    if (!isVisible() || margins.isEmpty()) margins = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // resize() sets the size without the frame while move() places the frame, so the margins come
    // off first: 900 x 700 with margins of 0 x 30 gives 900 x 670. Half the frame is the lower
    // limit.
    resize(std::max(frame.width() - margins.width(), frame.width() / 2),
           std::max(frame.height() - margins.height(), frame.height() / 2));
    move(frame.topLeft());
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later shows, such as the one after a handed-over request, leave the window where the user
    // has put it.
    if (placed_) return;
    placed_ = true;
    PlaceBesideTheMenus();  // again, with the frame the window has now
}

// isVisibleTo() ignores whether the window itself is shown, so the answer also holds before
// show().
bool PreviewWindow::SampleBannerShown() const { return banner_->isVisibleTo(this); }
QString PreviewWindow::SampleBannerText() const { return banner_->text(); }

void PreviewWindow::ShowRequest(const std::string& request) {
    // the installation's data may change between requests: the banner follows its marker
    banner_->setVisible(InstallationHasSampleData());
    std::string title, listing;
    if (!viewerfiles::ParseRequest(request, title, listing)) {
        // Even without a usable request the title file is written below, so the window can still
        // be closed by removing it.
        title = viewerfiles::RequestTitle;
        view_->setPlainText(QStringLiteral("没有找到计算结果的显示请求（../tem/display）。"));
    } else {
        std::string bytes;
        if (installpath::ReadFileBytes(listing, bytes))
            view_->setHtml(ListingHtml(ParseListing(bytes)));
        else
            view_->setPlainText(QStringLiteral("不能打开计算结果文件：") + QString::fromStdString(listing));
    }
    // the title is one word, so that the program finds it as the first word of the title file
    std::string word = viewerfiles::FirstWord(title);
    if (word.empty()) word = viewerfiles::RequestTitle;
    setWindowTitle(FromGbk(word));
    {
        // The inner block closes the stream, so the file is complete before the timer first looks
        // for it.
        std::ofstream out(viewerfiles::TitleFile, std::ios::binary | std::ios::trunc);
        out << word;
        titleWritten_ = static_cast<bool>(out);
    }
    // The watch starts only after a successful write; otherwise a file that was never there would
    // close the window at the first tick.
    if (titleWritten_ && !watch_.isActive()) watch_.start(400);
}

QString PreviewWindow::ShownHtml() const { return view_->toHtml(); }

void PreviewWindow::WatchTitle() {
    if (!QFileInfo::exists(QString::fromLatin1(viewerfiles::TitleFile))) {
        // Stopped so that further ticks do not close the window again; the next ShowRequest that
        // writes the title restarts it.
        watch_.stop();
        close();
    }
}

bool PreviewWindow::Listen(const QString& serverName) {
    delete server_;
    server_ = new QLocalServer(this);
    // Limits the socket to the current user, and has to be set before listen() to take effect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName)) {
        delete server_;
        // Back to null, so that StartViewer can call Listen again after removing a leftover name.
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &PreviewWindow::TakeConnection);
    return true;
}

void PreviewWindow::TakeConnection() {
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Both handlers share this buffer, and it is freed when the connections holding them are
        // gone.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            // An aborted socket can still reach the disconnected handler, which therefore tests
            // the size again before showing anything.
            if (buffer->size() > MaxRequestBytes) socket->abort();
        });
        // the sender writes the request and closes: the request is whole when the socket is
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Deletion is deferred because the socket is still emitting the signal that runs this
            // handler.
            socket->deleteLater();
            if (buffer->size() > MaxRequestBytes) return;
            ShowRequest(buffer->toStdString());
            if (isMinimized()) showNormal();
            show();
            raise();
            activateWindow();
        });
    }
}

QString ViewerServerName(const std::string& installationFolder) {
    std::error_code ec;
    // Resolves symbolic links and accepts parts that do not exist, so different paths to one
    // folder lead to the same name.
    std::filesystem::path folder = std::filesystem::weakly_canonical(installationFolder, ec);
    if (ec) folder = installationFolder;
    folder = folder.lexically_normal();
    if (folder.filename().empty() && folder.has_parent_path()) folder = folder.parent_path();  // "/opt/a/"
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The home folder keeps users apart, and the newline separates it from the installation path.
    hash.addData(QDir::homePath().toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArray::fromStdString(folder.string()));
    // The first 24 hex digits are 96 bits of the hash; the name's length thus does not grow with
    // the folder's path.
    return QStringLiteral("tarn-preview-") + QString::fromLatin1(hash.result().toHex().left(24));
}

bool HandToRunningViewer(const QString& serverName, const std::string& request) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(HandOverTimeoutMs)) return false;
    socket.write(QByteArray::fromStdString(request));
    // waitForBytesWritten() also returns false when nothing is left to write, so the remaining
    // byte count decides.
    if (!socket.waitForBytesWritten(HandOverTimeoutMs) && socket.bytesToWrite() > 0) return false;
    socket.disconnectFromServer();
    // The receiver shows the request when the connection closes, so the close is waited for. True
    // means the bytes were sent, not that the listing is on screen.
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(HandOverTimeoutMs);
    return true;
}

std::unique_ptr<PreviewWindow> StartViewer() {
    QString name = ViewerServerName(InstallationFolder());
    std::string request;
    if (!installpath::ReadFileBytes(viewerfiles::RequestFile, request)) request.clear();
    request = AbsoluteRequest(request);
    if (HandToRunningViewer(name, request)) return nullptr;
    // The constructor reads the request file itself; the absolute copy serves the hand-over alone.
    auto window = std::make_unique<PreviewWindow>();
    // The name is removed only after a second hand-over has failed too, because removing it
    // earlier could cut off a viewer that has just started.
    if (!window->Listen(name)) {
        // two viewers started at once: the one that lost the race hands its request over
        if (HandToRunningViewer(name, request)) return nullptr;
        // otherwise the name is held by a socket of a viewer that did not end normally
        QLocalServer::removeServer(name);
        // The window is returned whatever the result: it shows its own listing without a server,
        // which serves later starts.
        window->Listen(name);
    }
    return window;
}
