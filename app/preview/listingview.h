#pragma once
// The result viewer: the listing named by the request file, "@" lines as section headings and
// "$" lines highlighted; it writes its title into the title file and closes when that file is
// removed.
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <string>
#include <vector>

class QTextEdit;

struct ListingLine {
    enum class Kind { Plain, Heading, Highlight };
    Kind kind;
    std::string text;  // GBK, without its marker
};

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
    QString ShownHtml() const;
    bool TitleWritten() const { return titleWritten_; }

private:
    void WatchTitle();

    QTextEdit* view_ = nullptr;
    QTimer watch_;
    bool titleWritten_ = false;
};
