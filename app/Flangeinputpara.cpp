/*
 * Wraps the caller's model in a modal dialog whose title and widgets come from the model's form.
 */
#include "Flangeinputpara.h"
#include <QVBoxLayout>
#include "formview.h"
#include "qtext.h"

FlanInParaDialog::FlanInParaDialog(TFormFlanInPara& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("TFormFlanInPara"));
    setWindowTitle(FromGbk(model.Form().caption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new FormView(model.Form(), [](int) { return std::string(); }, this));
    resize(360, 200);
    model.requestClose = [this] { accept(); };
}

void RunStandardFlangeDialog(TFormFlanInPara& model, QWidget* parent) {
    FlanInParaDialog dialog(model, parent ? parent->window() : nullptr);
    dialog.exec();
    // The callback captures the dialog, a local about to be destroyed, so the model must not keep
    // it.
    model.requestClose = nullptr;
}
