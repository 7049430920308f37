#pragma once
// The small dialogs of the main window: settings (TForm9), report options (TSheetForm), about
// (TForm8).
#include <QDialog>
#include "settingsfile.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;

// "配置文件": the three formula choices; OK writes them and closes, "恢复默认设置" writes 0 for
// all three and stays open. A failed write is reported and the dialog stays open.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(const ProgramSettings& shown, QWidget* parent = nullptr);
    ProgramSettings Shown() const;
    void Button1Click();  // 确定
    void Button2Click();  // 恢复默认设置

private:
    QButtonGroup* groups_[3] = {};
};

// The report options: the style chosen (0 when quit or closed) and the cover box.
class ReportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportOptionsDialog(QWidget* parent = nullptr);
    int Result() const { return result_; }
    bool WithCover() const;
    void OkClick();
    void QuitClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int result_ = 0;
    QRadioButton* choices_[3] = {};
    QCheckBox* withCover_ = nullptr;
};

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};
