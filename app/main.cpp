// tarn: the pressure-vessel design program.
#include <QApplication>
#include <QDir>
#include <clocale>
#include <cstdio>
#include <memory>
#include "datapackage.h"
#include "mainwindow.h"
#include "platform.h"
#include "qtdesktop.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // number texts always use "."
    // every relative path of the program resolves against the installation's BIN folder
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (!InstallQtTranslation(app))
        std::fprintf(stderr, "tarn: Qt's Chinese translation (qtbase_zh_CN) was not found\n");
    QtDesktop desktop;
    platform::SetDesktop(&desktop);
    auto window = std::make_unique<TMainForm>();
    window->showMaximized();
    int code = app.exec();
    window.reset();
    platform::SetDesktop(nullptr);
    return code;
}
