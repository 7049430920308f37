#pragma once
// The one application object of the widget tests (offscreen platform).
#include <QApplication>
#include <clocale>

inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "tarn_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return a;
    }();
    return *app;
}
