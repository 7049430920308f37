#pragma once
// The cylinder input form "圆筒" as an MDI child: the widgets of the cylinder form model.
#include <memory>
#include "cylinderform.h"
#include "listhelpers.h"
#include <QWidget>

class FormView;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The form edits the records of package; menus may be nullptr.
    TForm1(DataPackage& package, MenuSwitches* menus, QWidget* parent = nullptr);
    ~TForm1() override;

    CylinderForm& Model() { return *model_; }
    FormView& View() { return *view_; }
    // What the main window asks of an open input form: its caption (GBK), its active page
    // (counted from 0), storing a page into the records (before a file command or a run).
    std::string FormCaption() const { return model_->Form().caption; }
    int ActivePageIndex() const { return model_->Form().ActivePage(); }
    void StoreActivePage();
    void StoreCylinderPage(int page);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    formmodel::StandardMaterialLookup materials_;
    InstalledRingSections rings_;
    std::unique_ptr<CylinderForm> model_;
    FormView* view_ = nullptr;
    bool active_ = false;
};
