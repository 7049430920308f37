#pragma once
// Qt widgets that follow a form model: one widget per control (named by the control's name),
// one tab per page; user actions go to the model, and the widgets show the model's state after
// every change.
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>
#include "formmodel.h"

class QTabWidget;
class QTreeWidget;

class FormView : public QWidget {
    Q_OBJECT
public:
    // pictureOfIndex: the file of picture k of the form's image list.
    FormView(formmodel::Form& form, std::function<std::string(int)> imageListFile, QWidget* parent = nullptr);
    ~FormView() override;

    // Shows the model's state in the widgets.
    void Refresh();
    QWidget* Widget(const std::string& name) const;
    QTabWidget* Tabs() const { return tabs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* Make(formmodel::Control& c);
    QPixmap Picture(const std::string& file, bool greyed);
    void SchedulePending();

    formmodel::Form& form_;
    std::function<std::string(int)> imageListFile_;
    QTabWidget* tabs_ = nullptr;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QWidget*> labels_;  // the group box or row that holds a control
    QHash<QString, QPixmap> pictures_;
    bool refreshing_ = false;
    bool pending_ = false;
    std::function<void()> oldChanged_;
};
