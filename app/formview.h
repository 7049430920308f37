#pragma once
// Qt widgets that follow a form model: one widget per control (named by the control's name),
// one tab per page; user actions go to the model, and the widgets show the model's state after
// every change.
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>
#include "formmodel.h"

class QGroupBox;
class QScrollArea;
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
    // The scroll area that holds page p.
    QScrollArea* PageScroll(int page) const { return scrolls_.at(page); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* Make(formmodel::Control& c);
    // The buttons of a radio group follow the model's caption, items, choice and enabled items.
    void SyncRadioItems(QGroupBox* group, const formmodel::Control& c);
    QPixmap Picture(const std::string& file, bool greyed);
    void SchedulePending();
    // Another entry came up in the model: the pages but the entry list's scroll back to their top.
    void ShowEntryFromTop();

    formmodel::Form& form_;
    std::function<std::string(int)> imageListFile_;
    QTabWidget* tabs_ = nullptr;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QWidget*> labels_;  // the group box or row that holds a control
    QHash<QString, QPixmap> pictures_;
    std::vector<QScrollArea*> scrolls_;  // one per page
    unsigned long entryShown_ = 0;  // the model's count of entries shown, as last followed
    QPointer<QWidget> wheelOwner_;  // the value control the user gave the focus, if any
    bool refreshing_ = false;
    bool pending_ = false;
    std::function<void()> oldChanged_;
};
