/*
 * Builds three dialogs from plain Qt widgets in their constructors. The settings dialog keeps one
 * button group per setting, and the button ids 0 and 1 are the values that are shown, read and
 * written; its two buttons both read the groups through Shown. The report dialog records its
 * choice in result_ before it closes, so the caller can read it afterwards. The about dialog only
 * shows text and an OK button.
 */
#include "dialogs.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Returns a titled box with two radio buttons side by side and hands the button group back through
// group. The box owns its layout, buttons and group, and parent owns the box, so nothing has to be
// deleted by hand.
QGroupBox* ChoiceGroup(QWidget* parent, const char* name, const QString& title, const QString& first,
                       const QString& second, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name) + QStringLiteral("Items"));
    int id = 0;
    for (const QString& text : {first, second}) {
        auto* b = new QRadioButton(text, box);
        b->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item%1").arg(id));
        layout->addWidget(b);
        // The id is the button's position, 0 or 1, which is also the value kept in the settings.
        group->addButton(b, id++);
    }
    return box;
}

}  // namespace

SettingsDialog::SettingsDialog(const ProgramSettings& shown, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("配置文件"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChoiceGroup(this, "RadioGroup1", QStringLiteral("内压圆筒计算公式（pc<=0.4Smt）："),
                                  QStringLiteral("式(5-1)"), QStringLiteral("式(5-2)"), groups_[0]));
    layout->addWidget(ChoiceGroup(this, "RadioGroup2", QStringLiteral("内压球壳计算公式（pc<=0.6Smt）："),
                                  QStringLiteral("式(5-26)"), QStringLiteral("式(5-27)"), groups_[1]));
    layout->addWidget(ChoiceGroup(this, "RadioGroup3", QStringLiteral("任意式法兰计算："),
                                  QStringLiteral("按整体法兰计算"), QStringLiteral("按活套法兰计算"), groups_[2]));
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    auto* defaults = new QPushButton(QStringLiteral("恢复默认设置"), this);
    defaults->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(ok);
    buttons->addWidget(defaults);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::Button1Click);
    connect(defaults, &QPushButton::clicked, this, &SettingsDialog::Button2Click);
    const int32_t values[3] = {shown.CylinderFormula, shown.SphereFormula, shown.FlangeMethod};
    // button() returns null for an id the group does not have, so a stored 5 checks nothing and
    // Shown then reports 0 for that group.
    for (int i = 0; i < 3; ++i)
        if (auto* b = groups_[i]->button(values[i])) b->setChecked(true);
}

ProgramSettings SettingsDialog::Shown() const {
    // a group without a choice counts as its first item
    auto value = [this](int i) { return groups_[i]->checkedId() < 0 ? 0 : groups_[i]->checkedId(); };
    return ProgramSettings{value(0), value(1), value(2)};
}

// The dialog closes only when the write succeeds; after a failure the choices stay on screen for
// another try.
void SettingsDialog::Button1Click() {
    if (WriteSettings(Shown())) accept();
}

// The buttons are checked first because Shown reads them: the write then gets 0, 0, 0.
void SettingsDialog::Button2Click() {
    for (auto* g : groups_) g->button(0)->setChecked(true);
    WriteSettings(Shown());
}

ReportOptionsDialog::ReportOptionsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SheetForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    auto* style = new QGroupBox(QStringLiteral("计算书格式："), this);
    style->setObjectName(QStringLiteral("Style"));
    auto* styleLayout = new QVBoxLayout(style);
    const QString texts[3] = {QStringLiteral("中文正式计算书"), QStringLiteral("英文计算书"),
                              QStringLiteral("中文简明格式计算书")};
    for (int i = 0; i < 3; ++i) {
        choices_[i] = new QRadioButton(texts[i], style);
        choices_[i]->setObjectName(QStringLiteral("Choice%1").arg(i + 1));
        // Only the first style can be picked; the other two are shown greyed.
        choices_[i]->setEnabled(i == 0);
        styleLayout->addWidget(choices_[i]);
    }
    layout->addWidget(style);
    withCover_ = new QCheckBox(QStringLiteral("   打印封面"), this);
    withCover_->setObjectName(QStringLiteral("Withcover"));
    // The box is disabled and starts unchecked, so WithCover gives false unless other code changes
    // it.
    withCover_->setEnabled(false);
    layout->addWidget(withCover_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确  认"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    auto* quit = new QPushButton(QStringLiteral("放  弃"), this);
    quit->setObjectName(QStringLiteral("Quit"));
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &ReportOptionsDialog::OkClick);
    connect(quit, &QPushButton::clicked, this, &ReportOptionsDialog::QuitClick);
}

bool ReportOptionsDialog::WithCover() const { return withCover_->isChecked(); }

void ReportOptionsDialog::showEvent(QShowEvent* event) {
    // SheetShow: always opens with the formal Chinese report chosen
    choices_[0]->setChecked(true);
    QDialog::showEvent(event);
}

// Turns the checked position into a result from 1 to 3, which leaves 0 free for quitting: the
// first style gives 1.
void ReportOptionsDialog::OkClick() {
    for (int i = 0; i < 3; ++i) {
        if (choices_[i]->isChecked()) {
            result_ = i + 1;
            break;
        }
    }
    accept();
}

// Resets result_, which may hold a style from an earlier OK on the same dialog object.
void ReportOptionsDialog::QuitClick() {
    result_ = 0;
    reject();
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("关于KQ5软件"));
    // Adds to the dialog's default flags instead of replacing them, so the default ones stay in
    // force.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("压力容器分析设计软件（公式法）"), this);
    title->setObjectName(QStringLiteral("TitleLine"));
    QFont f = title->font();
    // Scales the default size of the label's font, so 10 points become 14.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(QStringLiteral("版本 KQ5-2024（GB/T 4732-2024）"), this);
    version->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addStretch();
    layout->addWidget(ok, 0, Qt::AlignCenter);
}
