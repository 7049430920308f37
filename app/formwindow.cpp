#include "formwindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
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

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Within the main window's MDI area the top-level window stays active while the user goes from
    // one form to another: the MDI child's window state tells which form is the active one.
    if (!followsChild_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            followsChild_ = true;
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates, Qt::WindowStates now) {
                        childActive_ = now.testFlag(Qt::WindowActive);
                        FollowActivation();
                    });
        }
    }
    if (!active_) {
        active_ = true;
        form_->Activate();
        view_->Refresh();
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    FollowActivation();
}

void FormWindow::FollowActivation() {
    // A main window that is being hidden or destroyed hides its children: nothing is stored then
    // (its records may be gone already); a project is closed through the forms' close rules.
    if (!form_ || !view_ || !window()->isVisible()) return;
    bool nowActive = isActiveWindow() && childActive_;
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
