#include "formwindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QVBoxLayout>
#include "formview.h"
#include "qtext.h"

FormWindow::FormWindow(QWidget* parent) : QWidget(parent) {}

FormWindow::~FormWindow() { ReleaseView(); }

void FormWindow::ReleaseView() {
    delete view_;  // the view lets go of the model before the model goes
    view_ = nullptr;
}

void FormWindow::Attach(formmodel::Form& form, std::function<std::string(int)> imageListFile, int width, int height) {
    form_ = &form;
    setObjectName(QString::fromStdString(form.Name()));
    setWindowTitle(FromGbk(form.caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new FormView(form, std::move(imageListFile));
    layout->addWidget(view_);
    resize(width, height);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!active_) {
        active_ = true;
        form_->Activate();
        view_->Refresh();
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    bool nowActive = isActiveWindow();
    // A modal dialog or box of the form's own rules does not deactivate it: the rule that opened
    // it goes on when it closes, with the form's pages as they were.
    if (!nowActive && QApplication::activeModalWidget()) return;
    if (nowActive == active_) return;
    active_ = nowActive;
    if (nowActive) form_->Activate();
    else form_->Deactivate();
    view_->Refresh();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    form_->Close();
    QWidget::closeEvent(event);
}
