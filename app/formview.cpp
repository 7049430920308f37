#include "formview.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <map>
#include <vector>
#include "jpegimage.h"
#include "qtext.h"

using formmodel::Control;
using formmodel::Kind;

namespace {
QString Q(const std::string& gbkText) { return FromGbk(gbkText); }

// Captions are shown without the leading blanks that lined them up in fixed-width fields, so
// that every label of a column starts at its left edge.
QString Shown(const std::string& gbkCaption) {
    QString t = Q(gbkCaption);
    int k = 0;
    while (k < t.size() && (t[k] == QLatin1Char(' ') || t[k] == QChar(0x3000))) ++k;
    return t.mid(k);
}

// The narrowest an edit or list field may become, and the width from which a label wraps.
constexpr int MinimumFieldWidth = 150;
constexpr int LabelWrapWidth = 160;

// A label that asks for its text on one line and, short of room, wraps it no narrower than the
// wrap width (a shorter text keeps its own width), so that short labels never wrap.
class FieldLabel : public QLabel {
public:
    FieldLabel() { setWordWrap(true); }
    QSize sizeHint() const override {
        const int w = TextWidth();
        return QSize(w, heightForWidth(w));
    }
    QSize minimumSizeHint() const override {
        const int w = std::min(TextWidth(), LabelWrapWidth);
        return QSize(w, heightForWidth(w));
    }

private:
    int TextWidth() const {
        int w = 0;
        for (const QString& line : text().split(QLatin1Char('\n'))) w = std::max(w, fontMetrics().horizontalAdvance(line));
        return w + 2 * margin() + 4;
    }
};

// A picture drawn at its own size while there is room, and scaled down with its proportions kept,
// to no less than a share of its size, when the page is narrow: down to the room the fields leave
// it at a form's opening size, so that no drawing is cut at the page's edge.
class PictureLabel : public QLabel {
public:
    static constexpr double LeastScale = 0.3;
    QSize sizeHint() const override { return Natural(); }
    QSize minimumSizeHint() const override { return Natural() * LeastScale; }
    bool hasHeightForWidth() const override { return !pixmap().isNull(); }
    int heightForWidth(int w) const override {
        const QSize n = Natural();
        return n.width() > 0 ? n.height() * std::min(w, n.width()) / n.width() : 0;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QPixmap pix = pixmap();
        if (pix.isNull()) return;
        const QSize size = pix.size().scaled(contentsRect().size().boundedTo(pix.size()), Qt::KeepAspectRatio);
        const QRect r = contentsRect();
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(r.x() + (r.width() - size.width()) / 2, r.y()), size), pix);
    }

private:
    QSize Natural() const { return pixmap().isNull() ? QSize(0, 0) : pixmap().size(); }
};

void SetLabelText(QLabel* l, const QString& text) {
    if (l->text() == text) return;
    l->setText(text);
    l->updateGeometry();
}

// Controls whose value the mouse wheel changes: lists, spin boxes, sliders, the pages' tabs.
bool TakesWheel(const QObject* o) {
    if (qobject_cast<const QScrollBar*>(o)) return false;  // scrolling is what the wheel is for
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const QAbstractSlider*>(o) || qobject_cast<const QTabBar*>(o);
}

// A value control gets focus from a click or the Tab key, never from the wheel passing over it.
void KeepWheelFromFocusing(QWidget* w) {
    if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
}

// The wheel scrolls the area that holds the widget (the page, or the window's work area).
void ScrollAreaOf(QWidget* w, QWheelEvent* wheel) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p);
        if (!area) continue;
        QWidget* vp = area->viewport();
        QWheelEvent copy(vp->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                         wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                         wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(vp, &copy);
        return;
    }
}

// Controls that take the room left in their row.
bool Widens(const Control& c) {
    switch (c.GetKind()) {
    case Kind::Edit:
    case Kind::ComboBox:
    case Kind::ListView:
    case Kind::RadioGroup: return true;
    default: return false;
    }
}
}  // namespace

FormView::FormView(formmodel::Form& form, std::function<std::string(int)> imageListFile, QWidget* parent)
    : QWidget(parent), form_(form), imageListFile_(std::move(imageListFile)), entryShown_(form.EntryShownCount()) {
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

void FormView::SyncRadioItems(QGroupBox* g, const Control& c) {
    const QString title = Shown(c.Caption());
    if (g->title() != title) g->setTitle(title);
    auto* grid = static_cast<QGridLayout*>(g->layout());
    auto* buttons = g->findChild<QButtonGroup*>(QString::fromStdString(c.Name()) + QStringLiteral("_Buttons"));
    const int n = static_cast<int>(c.Items().size());
    const int cols = c.columns > 0 ? c.columns : 1;
    // one button per item: missing ones are made, spare ones hidden
    for (int i = static_cast<int>(buttons->buttons().size()); i < n; ++i) {
        auto* r = new QRadioButton;
        r->setObjectName(QString::fromStdString(c.Name()) + QStringLiteral("_%1").arg(i));
        r->installEventFilter(this);
        buttons->addButton(r, i);
        grid->addWidget(r, i / cols, i % cols);
    }
    for (QAbstractButton* b : buttons->buttons()) {
        const int i = buttons->id(b);
        const bool used = i < n;
        b->setVisible(used);
        if (!used) continue;
        const QString text = Q(c.Items()[i]);
        if (b->text() != text) b->setText(text);
        b->setChecked(i == c.ItemIndex());
        b->setEnabled(c.ItemEnabled(i));
    }
}

QWidget* FormView::Make(Control& c) {
    const QString name = QString::fromStdString(c.Name());
    const std::string cname = c.Name();
    QWidget* w = nullptr;
    switch (c.GetKind()) {
    case Kind::Label:
    case Kind::GroupBox: {
        auto* l = new FieldLabel;
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetLabelText(l, Shown(c.Caption()));
        if (c.emphasis) l->setStyleSheet(QStringLiteral("color: red"));
        w = l;
        break;
    }
    case Kind::Edit: {
        auto* e = new QLineEdit;
        e->setReadOnly(c.readOnly);
        e->setMinimumWidth(MinimumFieldWidth);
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
        b->setMinimumWidth(MinimumFieldWidth);
        b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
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
        auto* g = new QGroupBox(Shown(c.Caption()));
        new QGridLayout(g);
        auto* buttons = new QButtonGroup(g);
        buttons->setObjectName(name + QStringLiteral("_Buttons"));
        buttons->setExclusive(false);  // the model decides which one is checked
        w = g;
        SyncRadioItems(g, c);
        connect(buttons, &QButtonGroup::idClicked, this, [this, cname](int i) {
            form_.UserPick(cname, i);
            Refresh();
        });
        break;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(Shown(c.Caption()));
        connect(b, &QCheckBox::clicked, this, [this, cname] {
            form_.UserClick(cname);
            Refresh();
        });
        w = b;
        break;
    }
    case Kind::RadioButton: {
        auto* b = new QRadioButton(Shown(c.Caption()));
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
        auto* b = new QPushButton(Shown(c.Caption()));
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
        auto* l = new PictureLabel;
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        w = l;
        break;
    }
    }
    w->setObjectName(name);
    w->installEventFilter(this);
    if (TakesWheel(w)) KeepWheelFromFocusing(w);
    widgets_.insert(name, w);
    return w;
}

void FormView::Build() {
    auto* outer = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    outer->addWidget(tabs_);
    tabs_->tabBar()->installEventFilter(this);
    KeepWheelFromFocusing(tabs_->tabBar());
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
        auto* h = new QVBoxLayout(page);
        h->setContentsMargins(0, 0, 0, 0);
        // The whole page scrolls, pictures included, so that no page asks the window for more
        // room than the screen has, in any window state.
        auto* scroll = new QScrollArea;
        scroll->setObjectName(page->objectName() + QStringLiteral("_Scroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scrolls_.push_back(scroll);
        auto* body = new QWidget;
        auto* sides = new QHBoxLayout(body);
        auto* stack = new QVBoxLayout;
        sides->addLayout(stack, 1);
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
        // The controls that share a row stand side by side in the row's second cell.
        std::map<std::pair<QGridLayout*, int>, QHBoxLayout*> cells;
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
                pictures->addWidget(w, 0, Qt::AlignTop | Qt::AlignHCenter);
            } else if (c->sameRow && *row >= 0) {
                QHBoxLayout*& cell = cells[{grid, *row}];
                if (!cell) {
                    cell = new QHBoxLayout;
                    grid->addLayout(cell, *row, 1);
                }
                cell->addWidget(w, Widens(*c) ? 1 : 0);
            } else {
                // A control spans both columns unless the next one shares its row.
                bool shared = k + 1 < onPage.size() && onPage[k + 1]->sameRow && onPage[k + 1]->column == c->column;
                grid->addWidget(w, ++*row, 0, 1, shared ? 1 : 2);
            }
        }
        // a row of buttons or notes keeps their natural widths
        for (auto& [at, cell] : cells) {
            bool widens = false;
            for (int i = 0; i < cell->count(); ++i) widens = widens || cell->stretch(i) > 0;
            if (!widens) cell->addStretch(1);
        }
        if (grids.empty()) {
            head->setRowStretch(headRow + 1, 1);
        } else {
            // Side by side, the columns keep their rows level.
            for (auto& [column, g] : grids) {
                for (int r = 0; r <= g.second; ++r) g.first->setRowMinimumHeight(r, 26);
                g.first->setRowStretch(g.second + 1, 1);
                columns->addLayout(g.first, 1);
            }
        }
        pictures->addStretch(1);
        sides->addLayout(pictures);
        scroll->setWidget(body);
        h->addWidget(scroll);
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
        // a picture without a file takes no room
        bool shown = c->Visible() && (c->GetKind() != Kind::Image || c->PictureIndex() >= 0 || !c->Picture().empty());
        w->setVisible(shown);
        w->setEnabled(c->Enabled());
        switch (c->GetKind()) {
        case Kind::Label:
        case Kind::GroupBox: SetLabelText(static_cast<QLabel*>(w), Shown(c->Caption())); break;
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
            // items the model keeps from being picked (a list's separator) cannot be chosen
            if (auto* list = qobject_cast<QStandardItemModel*>(b->model())) {
                for (int i = 0; i < list->rowCount(); ++i) {
                    QStandardItem* item = list->item(i);
                    const bool on = c->ItemEnabled(i);
                    if (item && item->isEnabled() != on) item->setEnabled(on);
                }
            }
            if (b->currentIndex() != c->ItemIndex()) b->setCurrentIndex(c->ItemIndex());
            QString t = Q(c->Text());
            if (b->currentText() != t) b->setEditText(t);
            break;
        }
        case Kind::RadioGroup: {
            auto* g = static_cast<QGroupBox*>(w);
            SyncRadioItems(g, *c);
            break;
        }
        case Kind::RadioButton: {
            auto* b = static_cast<QRadioButton*>(w);
            if (b->text() != Shown(c->Caption())) b->setText(Shown(c->Caption()));
            b->setChecked(c->Checked());
            break;
        }
        case Kind::CheckBox: {
            auto* b = static_cast<QCheckBox*>(w);
            if (b->text() != Shown(c->Caption())) b->setText(Shown(c->Caption()));
            b->setChecked(c->Checked());
            break;
        }
        case Kind::Button: static_cast<QPushButton*>(w)->setText(Shown(c->Caption())); break;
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
    if (entryShown_ != form_.EntryShownCount()) {
        entryShown_ = form_.EntryShownCount();
        ShowEntryFromTop();
    }
    refreshing_ = false;
}

void FormView::ShowEntryFromTop() {
    // the page of the entry list stays where the user clicked
    std::vector<bool> listPage(scrolls_.size(), false);
    for (const Control* c : form_.Controls()) {
        if (c->GetKind() == Kind::ListView && c->Page() >= 0 && c->Page() < static_cast<int>(listPage.size()))
            listPage[c->Page()] = true;
    }
    for (int p = 0; p < static_cast<int>(scrolls_.size()); ++p) {
        if (listPage[p]) continue;
        scrolls_[p]->verticalScrollBar()->setValue(0);
        scrolls_[p]->horizontalScrollBar()->setValue(0);
    }
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    // A value control takes the wheel only while it holds the focus the user gave it (a click,
    // the Tab key); otherwise the wheel passing over it scrolls the page and changes nothing.
    if (TakesWheel(watched)) {
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::ActiveWindowFocusReason:  // another window came and went
            case Qt::PopupFocusReason:         // the control's own list opened and closed
                break;
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                if (event->type() == QEvent::FocusIn) {
                    wheelOwner_ = w;
                    break;
                }
                [[fallthrough]];
            default:
                if (wheelOwner_ == w) wheelOwner_ = nullptr;
            }
            break;
        case QEvent::Wheel:
            if (wheelOwner_ != w || !w->isActiveWindow()) {
                ScrollAreaOf(w, static_cast<QWheelEvent*>(event));
                return true;
            }
            break;
        default:
            break;
        }
    }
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
