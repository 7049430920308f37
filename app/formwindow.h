#pragma once
// The window of an input form: an MDI child that shows a form model through a FormView and runs
// the model's activate, deactivate and close rules as the window gains and loses activation and
// closes. Every input form's window is one of these.
#include <functional>
#include <string>
#include <QWidget>
#include "formmodel.h"

class FormView;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    ~FormWindow() override;

    FormView& View() { return *view_; }
    formmodel::Form& FormModel() { return *form_; }
    // What the main window asks of an open input form: its caption (GBK) and its active page
    // (counted from 0).
    std::string FormCaption() const { return form_->caption; }
    int ActivePageIndex() const { return form_->ActivePage(); }

    // The form is active while its window is the current MDI child of the active main window (or,
    // outside an MDI area, the active window). Each change runs the form's activate or
    // deactivate rule once: a form left for another one stores its page, so the other sees it.
    bool ShouldBeActive() const;
    bool IsFormActive() const { return active_; }
    bool IsClosed() const { return closed_; }  // the window has closed (its pages are stored)
    void SetFormActive(bool active);

protected:
    explicit FormWindow(QWidget* parent = nullptr);
    // Shows the model (built by the derived class); imageListFile names picture k of the form's
    // image list.
    void Attach(formmodel::Form& form, std::function<std::string(int)> imageListFile, int width, int height);
    // Lets the view go; the derived class's destructor calls it before its model goes.
    void ReleaseView();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    formmodel::Form* form_ = nullptr;
    FormView* view_ = nullptr;
    bool active_ = false;
    bool first_ = true;  // not shown yet
    bool closed_ = false;
};
