#include "listingview.h"
#include <QFileInfo>
#include <QFont>
#include <QTextEdit>
#include <fstream>
#include "installpath.h"
#include "qtext.h"
#include "viewerfiles.h"


std::vector<ListingLine> ParseListing(const std::string& bytes) {
    std::vector<ListingLine> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        std::string line = bytes.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? bytes.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ListingLine l{ListingLine::Kind::Plain, line};
        if (!line.empty() && line[0] == '@') l = {ListingLine::Kind::Heading, line.substr(1)};
        else if (!line.empty() && line[0] == '$') l = {ListingLine::Kind::Highlight, line.substr(1)};
        lines.push_back(l);
    }
    return lines;
}

QString ListingHtml(const std::vector<ListingLine>& lines) {
    QString html = QStringLiteral("<html><body style=\"white-space:pre\">");
    for (const auto& l : lines) {
        QString text = FromGbk(l.text).toHtmlEscaped();
        switch (l.kind) {
        case ListingLine::Kind::Heading:
            html += QStringLiteral("<h3 style=\"color:#1a3c8c\">%1</h3>").arg(text);
            break;
        case ListingLine::Kind::Highlight:
            html += QStringLiteral("<div style=\"color:#a00000;background-color:#fff3b0;font-weight:bold\">%1</div>")
                        .arg(text);
            break;
        case ListingLine::Kind::Plain:
            html += QStringLiteral("<div>%1</div>").arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text);
            break;
        }
    }
    html += QStringLiteral("</body></html>");
    return html;
}

PreviewWindow::PreviewWindow(QWidget* parent) : QMainWindow(parent) {
    view_ = new QTextEdit(this);
    view_->setReadOnly(true);
    setCentralWidget(view_);
    resize(900, 700);

    std::string request, title, listing;
    if (!installpath::ReadFileBytes(viewerfiles::RequestFile, request) || !viewerfiles::ParseRequest(request, title, listing)) {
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
        std::ofstream out(viewerfiles::TitleFile, std::ios::binary | std::ios::trunc);
        out << word;
        titleWritten_ = static_cast<bool>(out);
    }
    if (titleWritten_) {
        connect(&watch_, &QTimer::timeout, this, &PreviewWindow::WatchTitle);
        watch_.start(400);
    }
}

QString PreviewWindow::ShownHtml() const { return view_->toHtml(); }

void PreviewWindow::WatchTitle() {
    if (!QFileInfo::exists(QString::fromLatin1(viewerfiles::TitleFile))) {
        watch_.stop();
        close();
    }
}
