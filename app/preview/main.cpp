// preview: shows the result listing that the program names in ../tem/display.
#include <QApplication>
#include <QDir>
#include <clocale>
#include <memory>
#include "listingview.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QDir::setCurrent(QCoreApplication::applicationDirPath());  // relative paths from BIN
    std::unique_ptr<PreviewWindow> window = StartViewer();
    if (!window) return 0;  // the running viewer shows the listing
    window->show();
    return app.exec();
}
