#include "formview.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>
#include <vector>
#include "jpegimage.h"
#include "qtext.h"

using formmodel::Control;
using formmodel::Kind;

namespace {
QString Q(const std::string& gbkText) { return FromGbk(gbkText); }
}  // namespace

FormView::FormView(formmodel::Form& form, std::function<std::string(int)> imageListFile, QWidget* parent)
    : QWidget(parent), form_(form), imageListFile_(std::move(imageListFile)) {
    setObjectName(QString::fromStdString(form.Name()));
    Build();
    oldChanged_ = form_.changed;
    form_.changed = [this] {
        if (oldChanged_) oldChanged_();
        SchedulePending();
    };
    Refresh();
}

FormView::~FormView() { form_.changed = oldChanged_; }

void FormView::SchedulePending() {
    if (pending_ || refreshing_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

QWidget* FormView::Widget(const std::string& name) const { return widgets_.value(QString::fromStdString(name)); }

QWidget* FormView::Make(Control& c) {
    const QString name = QString::fromStdString(c.Name());
    const std::string cname = c.Name();
    QWidget* w = nullptr;
    switch (c.GetKind()) {
    case Kind::Label:
    case Kind::GroupBox: {
        auto* l = new QLabel(Q(c.Caption()));
        l->setWordWrap(true);
        if (c.emphasis) l->setStyleSheet(QStringLiteral("color: red"));
        w = l;
        break;
    }
    case Kind::Edit: {
        auto* e = new QLineEdit;
        e->setReadOnly(c.readOnly);
        connect(e, &QLineEdit::textEdited, this, [this, cname](const QString& t) {
            form_.UserType(cname, ToGbk(t));
            Refresh();
        });
        w = e;
        break;
    }
    case Kind::ComboBox: {
        auto* b = new QComboBox;
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        connect(b, QOverload<int>::of(&QComboBox::activated), this, [this, cname](int i) {
            form_.UserPick(cname, i);
            Refresh();
        });
        connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, cname](const QString& t) {
            form_.UserType(cname, ToGbk(t));
            Refresh();
        });
        w = b;
        break;
    }
    case Kind::RadioGroup: {
        auto* g = new QGroupBox(Q(c.Caption()));
        auto* grid = new QGridLayout(g);
        auto* buttons = new QButtonGroup(g);
        buttons->setExclusive(false);  // the model decides which one is checked
        int cols = c.columns > 0 ? c.columns : 1;
        for (int i = 0; i < static_cast<int>(c.Items().size()); ++i) {
            auto* r = new QRadioButton(Q(c.Items()[i]));
            r->setObjectName(name + QStringLiteral("_%1").arg(i));
            r->installEventFilter(this);
            buttons->addButton(r, i);
            grid->addWidget(r, i / cols, i % cols);
        }
        connect(buttons, &QButtonGroup::idClicked, this, [this, cname](int i) {
            form_.UserPick(cname, i);
            Refresh();
        });
        w = g;
        break;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(Q(c.Caption()));
        connect(b, &QCheckBox::clicked, this, [this, cname] {
            form_.UserClick(cname);
            Refresh();
        });
        w = b;
        break;
    }
    case Kind::RadioButton: {
        auto* b = new QRadioButton(Q(c.Caption()));
        b->setAutoExclusive(false);  // the model unchecks the others of its group
        connect(b, &QRadioButton::clicked, this, [this, b, cname] {
            form_.UserClick(cname);
            b->setChecked(form_[cname].Checked());
            Refresh();
        });
        w = b;
        break;
    }
    case Kind::Button: {
        auto* b = new QPushButton(Q(c.Caption()));
        connect(b, &QPushButton::clicked, this, [this, cname] {
            form_.UserClick(cname);
            Refresh();
        });
        w = b;
        break;
    }
    case Kind::ListView: {
        auto* t = new QTreeWidget;
        t->setColumnCount(c.columns > 0 ? c.columns : 1);
        t->setHeaderHidden(true);
        t->setRootIsDecorated(false);
        t->setColumnWidth(0, 90);
        t->setColumnWidth(1, 150);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(t, &QTreeWidget::itemClicked, this, [this, t, cname](QTreeWidgetItem* item) {
            form_.UserPick(cname, t->indexOfTopLevelItem(item));
            Refresh();
        });
        connect(t, &QTreeWidget::itemDoubleClicked, this, [this, cname] {
            form_.UserDoubleClick(cname);
            Refresh();
        });
        w = t;
        break;
    }
    case Kind::Image: {
        auto* l = new QLabel;
        l->setMinimumSize(215, 163);
        l->setAlignment(Qt::AlignCenter);
        w = l;
        break;
    }
    }
    w->setObjectName(name);
    w->installEventFilter(this);
    widgets_.insert(name, w);
    return w;
}

void FormView::Build() {
    auto* outer = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    outer->addWidget(tabs_);
    // The page control is the control outside the pages.
    for (Control* c : form_.Controls()) {
        if (c->Page() < 0 && c->GetKind() == Kind::GroupBox) {
            tabs_->setObjectName(QString::fromStdString(c->Name()));
            widgets_.insert(tabs_->objectName(), tabs_);
            break;
        }
    }
    for (int p = 0; p < form_.PageCount(); ++p) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromStdString(form_.PageAt(p).name));
        auto* h = new QHBoxLayout(page);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto* body = new QWidget;
        auto* stack = new QVBoxLayout(body);
        auto* head = new QGridLayout;  // the rows outside the columns
        head->setColumnStretch(1, 1);
        int headRow = -1;
        auto* columns = new QHBoxLayout;
        stack->addLayout(head);
        stack->addLayout(columns, 1);
        // One grid per column hint, side by side; each stacks its own controls.
        std::map<int, std::pair<QGridLayout*, int>> grids;
        auto gridOf = [&](int column) -> std::pair<QGridLayout*, int>& {
            auto it = grids.find(column);
            if (it == grids.end()) {
                auto* g = new QGridLayout;
                g->setColumnStretch(1, 1);
                it = grids.emplace(column, std::make_pair(g, -1)).first;
            }
            return it->second;
        };
        auto* pictures = new QVBoxLayout;
        std::vector<Control*> onPage;
        for (Control* c : form_.Controls()) {
            if (c->Page() == p) onPage.push_back(c);
        }
        for (std::size_t k = 0; k < onPage.size(); ++k) {
            Control* c = onPage[k];
            QWidget* w = Make(*c);
            QGridLayout* grid = head;
            int* row = &headRow;
            if (c->column >= 0) {
                auto& g = gridOf(c->column);
                grid = g.first;
                row = &g.second;
            }
            if (c->GetKind() == Kind::Image) {
                pictures->addWidget(w);
            } else if (c->sameRow && *row >= 0) {
                grid->addWidget(w, *row, 1);
            } else {
                // A control spans both columns unless the next one shares its row.
                bool shared = k + 1 < onPage.size() && onPage[k + 1]->sameRow && onPage[k + 1]->column == c->column;
                grid->addWidget(w, ++*row, 0, 1, shared ? 1 : 2);
            }
        }
        if (grids.empty()) {
            head->setRowStretch(headRow + 1, 1);
        } else {
            // Side by side, the columns keep their rows level.
            for (auto& [column, g] : grids) {
                for (int r = 0; r <= g.second; ++r) g.first->setRowMinimumHeight(r, 26);
                g.first->setRowStretch(g.second + 1, 1);
                columns->addLayout(g.first, column == 0 ? 2 : 1);
            }
        }
        pictures->addStretch(1);
        scroll->setWidget(body);
        h->addWidget(scroll, 1);
        h->addLayout(pictures);
        tabs_->addTab(page, Q(form_.PageAt(p).caption));
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (refreshing_) return;
        form_.UserSelectPage(i);
        Refresh();
    });
}

QPixmap FormView::Picture(const std::string& file, bool greyed) {
    QString key = QString::fromStdString(file) + (greyed ? QStringLiteral("#grey") : QString());
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return *it;
    formmodel::DecodedImage img = formmodel::DecodeJpegFile(file);
    QPixmap pix;
    if (img.Ok()) {
        QImage q(img.rgb.data(), img.width, img.height, img.width * 3, QImage::Format_RGB888);
        pix = QPixmap::fromImage(q.copy());
        if (greyed) {
            // the style reads the palette from the option: it must not be null
            QStyleOption option;
            option.initFrom(this);
            pix = style()->generatedIconPixmap(QIcon::Disabled, pix, &option);
        }
    }
    pictures_.insert(key, pix);
    return pix;
}

void FormView::Refresh() {
    pending_ = false;
    if (refreshing_) return;
    refreshing_ = true;
    for (int p = 0; p < form_.PageCount(); ++p) {
        tabs_->setTabVisible(p, form_.TabVisible(p));
        tabs_->setTabText(p, Q(form_.PageAt(p).caption));
    }
    if (tabs_->currentIndex() != form_.ActivePage()) tabs_->setCurrentIndex(form_.ActivePage());
    for (Control* c : form_.Controls()) {
        QWidget* w = widgets_.value(QString::fromStdString(c->Name()));
        if (!w || w == tabs_) continue;
        w->setVisible(c->Visible());
        w->setEnabled(c->Enabled());
        switch (c->GetKind()) {
        case Kind::Label:
        case Kind::GroupBox: static_cast<QLabel*>(w)->setText(Q(c->Caption())); break;
        case Kind::Edit: {
            auto* e = static_cast<QLineEdit*>(w);
            QString t = Q(c->Text());
            if (e->text() != t) e->setText(t);
            break;
        }
        case Kind::ComboBox: {
            auto* b = static_cast<QComboBox*>(w);
            QStringList items;
            for (const std::string& s : c->Items()) items << Q(s);
            QStringList now;
            for (int i = 0; i < b->count(); ++i) now << b->itemText(i);
            if (now != items) {
                b->clear();
                b->addItems(items);
            }
            if (b->currentIndex() != c->ItemIndex()) b->setCurrentIndex(c->ItemIndex());
            QString t = Q(c->Text());
            if (b->currentText() != t) b->setEditText(t);
            break;
        }
        case Kind::RadioGroup: {
            auto* g = static_cast<QGroupBox*>(w);
            const auto buttons = g->findChildren<QRadioButton*>();
            for (QRadioButton* r : buttons) {
                int i = r->objectName().section('_', -1).toInt();
                r->setChecked(i == c->ItemIndex());
                r->setEnabled(c->ItemEnabled(i));
            }
            break;
        }
        case Kind::RadioButton: {
            auto* b = static_cast<QRadioButton*>(w);
            b->setText(Q(c->Caption()));
            b->setChecked(c->Checked());
            break;
        }
        case Kind::CheckBox: static_cast<QCheckBox*>(w)->setChecked(c->Checked()); break;
        case Kind::Button: static_cast<QPushButton*>(w)->setText(Q(c->Caption())); break;
        case Kind::ListView: {
            auto* t = static_cast<QTreeWidget*>(w);
            const auto& items = c->ListItems();
            while (t->topLevelItemCount() > static_cast<int>(items.size())) delete t->takeTopLevelItem(t->topLevelItemCount() - 1);
            while (t->topLevelItemCount() < static_cast<int>(items.size())) t->addTopLevelItem(new QTreeWidgetItem);
            for (int i = 0; i < static_cast<int>(items.size()); ++i) {
                QTreeWidgetItem* it = t->topLevelItem(i);
                it->setText(0, Q(items[i].caption));
                it->setText(1, items[i].subItems.empty() ? QString() : Q(items[i].subItems[0]));
                it->setSelected(i == c->Selected());
            }
            break;
        }
        case Kind::Image: {
            auto* l = static_cast<QLabel*>(w);
            std::string file = c->Picture();
            bool greyed = false;
            if (c->PictureIndex() >= 0 && imageListFile_) {
                file = imageListFile_(c->PictureIndex());
                greyed = c->PictureGreyed();
            } else if (file.empty()) {
                l->clear();
                break;
            }
            l->setPixmap(Picture(file, greyed));
            break;
        }
        }
    }
    refreshing_ = false;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !refreshing_) {
        QString name = watched->objectName();
        int cut = name.indexOf('_');
        if (cut > 0) name = name.left(cut);  // a radio button of a group
        if (widgets_.contains(name)) {
            form_.UserFocus(name.toStdString());
            SchedulePending();
        }
    }
    return QWidget::eventFilter(watched, event);
}
