#include "Newcylinderform.h"
#include <QCloseEvent>
#include <QEvent>
#include <QVBoxLayout>
#include "formview.h"
#include "qtext.h"

TForm1::TForm1(DataPackage& package, MenuSwitches* menus, QWidget* parent) : QWidget(parent) {
    CylinderForm::Services services;
    services.materials = &materials_;
    services.rings = &rings_;
    services.menus = menus;
    model_ = std::make_unique<CylinderForm>(package, services);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(FromGbk(model_->Form().caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CylinderForm* model = model_.get();
    view_ = new FormView(model_->Form(), [model](int k) { return model->ImageListFile(k); });
    layout->addWidget(view_);
    resize(780, 595);
}

TForm1::~TForm1() {
    delete view_;  // the view lets go of the model before the model goes
    view_ = nullptr;
}

void TForm1::StoreActivePage() { model_->StoreCylinderPage(model_->Form().ActivePage()); }

void TForm1::StoreCylinderPage(int page) { model_->StoreCylinderPage(page); }

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!active_) {
        active_ = true;
        model_->Form().Activate();
        view_->Refresh();
    }
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    bool nowActive = isActiveWindow();
    if (nowActive == active_) return;
    active_ = nowActive;
    if (nowActive) model_->Form().Activate();
    else model_->Form().Deactivate();
    view_->Refresh();
}

void TForm1::closeEvent(QCloseEvent* event) {
    model_->Form().Close();
    QWidget::closeEvent(event);
}
