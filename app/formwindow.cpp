#include "formwindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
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

bool FormWindow::ShouldBeActive() const {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && sub->mdiArea()) return sub->mdiArea()->currentSubWindow() == sub && sub->isActiveWindow();
    return isActiveWindow();
}

void FormWindow::SetFormActive(bool active) {
    if (!form_ || !view_ || closed_ || active == active_) return;  // a closed form has stored its pages
    active_ = active;
    if (active) form_->Activate();
    else form_->Deactivate();
    view_->Refresh();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // a new form is the one the user turns to
    if (first_) {
        first_ = false;
        SetFormActive(true);
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // A main window that is being hidden or destroyed hides its children: nothing is stored then
    // (its records may be gone already); a project is closed through the forms' close rules.
    if (!window()->isVisible()) return;
    const bool nowActive = ShouldBeActive();
    // A modal dialog or box of the form's own rules does not deactivate it: the rule that opened
    // it goes on when it closes, with the form's pages as they were.
    if (!nowActive && QApplication::activeModalWidget()) return;
    SetFormActive(nowActive);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    form_->Close();
    closed_ = true;
    QWidget::closeEvent(event);
}
