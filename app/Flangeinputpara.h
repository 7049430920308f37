#pragma once
// The standard flange dialog "标准法兰数据" as a modal Qt dialog over its model.
#include <QDialog>
#include "flangeform.h"

class FlanInParaDialog : public QDialog {
    Q_OBJECT
public:
    FlanInParaDialog(TFormFlanInPara& model, QWidget* parent);
    TFormFlanInPara& Model() { return model_; }

private:
    TFormFlanInPara& model_;
};

// Shows the dialog modally, centred on parent; returns when it is closed.
void RunStandardFlangeDialog(TFormFlanInPara& model, QWidget* parent);
