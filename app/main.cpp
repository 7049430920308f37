// Placeholder start of the program until its main window is built.
#include <QApplication>
#include <QLabel>
#include <clocale>
#include "platform.h"
#include "qtdesktop.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // number texts always use "."
    QtDesktop desktop;
    platform::SetDesktop(&desktop);
    QLabel label(QStringLiteral("压力容器分析设计计算 —— 主窗口尚在建设中。\nThe main window is not built yet."));
    label.setWindowTitle(QStringLiteral("tarn"));
    label.setMargin(24);
    label.show();
    return app.exec();
}
