// preview: shows the result listing that the program names in ../tem/display.
#include <QApplication>
#include <QDir>
#include <clocale>
#include "listingview.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QDir::setCurrent(QCoreApplication::applicationDirPath());  // relative paths from BIN
    PreviewWindow window;
    window.show();
    return app.exec();
}
