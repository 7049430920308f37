/*
 * Models a form without widgets: controls hold their own state, and rules attached to controls,
 * pages and the form react to changes. Two paths lead in: setters, called by code and by rules,
 * and the User methods, which first check that a user could reach the control and then move the
 * focus. Both end in Touch, which raises the version and notifies the changed callback, and in
 * RunRule, which limits nesting. State is written before a rule runs, so rules read the new
 * values. Controls reach back into their form for focus, radio siblings and rule running, so they
 * depend on it staying alive.
 */
#include "formmodel.h"
#include <algorithm>
#include <exception>
#include <cstdio>
#include <stdexcept>

namespace formmodel {

namespace {
// The limit counts rules active at once, not rules run in total: with 64 already on the stack, the
// next one is skipped and reported on stderr.
constexpr int MaxRuleDepth = 64;  // rules that call rules deeper than this are a runaway loop
}

Control::Control(Form* form, std::string name, Kind kind, int page)
    : form_(form), name_(std::move(name)), kind_(kind), page_(page) {}

void Control::Touch() { form_->Touch(); }

void Control::Run(const Rule& rule) { form_->RunRule(rule, name_); }

void Control::SetCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    Touch();
}

// Equal text returns early, which also ends the recursion when an onChange rule writes the same
// value back. Setting a combo box here runs no rule and leaves its item index as it was.
void Control::SetText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    Touch();
    if (kind_ == Kind::Edit) Run(onChange);
}

// The enabled flags stay parallel to the items, so both are replaced together and every new item
// starts enabled. The choice is dropped, but a combo box keeps its text, unlike in ClearItems.
void Control::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    itemEnabled_.assign(items.size(), true);
    itemIndex_ = -1;
    Touch();
}

void Control::ClearItems() {
    items_.clear();
    itemEnabled_.clear();
    itemIndex_ = -1;
    if (kind_ == Kind::ComboBox) text_.clear();
    Touch();
}

void Control::AddItem(const std::string& item) {
    items_.push_back(item);
    itemEnabled_.push_back(true);
    Touch();
}

void Control::SetItemIndex(int index) {
    // An index outside the list counts as no choice: with 3 items, 3 or -2 becomes -1.
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (kind_ == Kind::ComboBox) {
        itemIndex_ = index;
        // Index -1 keeps the text, so a combo box can show typed text that matches no item.
        if (index >= 0) text_ = items_[index];
        Touch();
        return;
    }
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Touch();
    // Only a radio group runs its click rule on a set from code, and only for a real choice;
    // clearing it with -1 is silent.
    if (kind_ == Kind::RadioGroup && index >= 0) Run(onClick);
}

void Control::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    if (kind_ == Kind::RadioButton && checked) {
        for (Control* other : form_->Controls()) {
            // Siblings are cleared through the field instead of SetChecked, so they run no rule.
            // The search covers the whole form, so buttons on different pages with an equal group
            // value exclude each other.
            if (other != this && other->kind_ == Kind::RadioButton && other->group == group) other->checked_ = false;
        }
    }
    Touch();
    // A check box runs its rule in both directions, a radio button only when it becomes checked.
    // Code that loads a stored value therefore triggers the rule just as a user's click does.
    if (kind_ == Kind::CheckBox || (kind_ == Kind::RadioButton && checked)) Run(onClick);
}

void Control::SetItemEnabled(int index, bool enabled) {
    if (index < 0 || index >= static_cast<int>(itemEnabled_.size()) || itemEnabled_[index] == enabled) return;
    itemEnabled_[index] = enabled;
    Touch();
}

bool Control::ItemEnabled(int index) const {
    return index >= 0 && index < static_cast<int>(itemEnabled_.size()) && itemEnabled_[index];
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Disabling the focused control drops the focus through SetFocus, so its exit rule and its
    // page's exit rule run inside this call, with enabled_ already false.
    if (!enabled && form_->Focused() == this) form_->SetFocus(nullptr);
    Touch();
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (!visible && form_->Focused() == this) form_->SetFocus(nullptr);
    Touch();
}

void Control::SetPicture(const std::string& file) {
    if (picture_ == file) return;
    picture_ = file;
    Touch();
}

void Control::SetPictureIndex(int index, bool greyed) {
    pictureIndex_ = index;
    pictureGreyed_ = greyed;
    Touch();
}

void Control::ClearListItems() {
    listItems_.clear();
    selected_ = -1;
    Touch();
}

void Control::AddListItem(const ListItem& item) {
    listItems_.push_back(item);
    Touch();
}

void Control::SetListItem(int index, const ListItem& item) {
    if (index < 0 || index >= static_cast<int>(listItems_.size())) return;
    listItems_[index] = item;
    Touch();
}

void Control::RemoveListItem(int index) {
    if (index < 0 || index >= static_cast<int>(listItems_.size())) return;
    listItems_.erase(listItems_.begin() + index);
    // The selection follows its row: with row 3 selected, removing row 1 leaves 2 selected, and
    // removing row 3 leaves none. No click rule runs.
    if (selected_ == index) selected_ = -1;
    else if (selected_ > index) --selected_;
    Touch();
}

// Selecting a row from code runs no rule; UserPick is the path that runs the list's onClick.
void Control::SetSelected(int index) {
    if (index < -1 || index >= static_cast<int>(listItems_.size())) index = -1;
    selected_ = index;
    Touch();
}

std::string Control::ChosenItem() const {
    if (itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items_.size())) return std::string();
    return items_[itemIndex_];
}

Form::Form(std::string name) : name_(std::move(name)) {}

int Form::AddPage(const std::string& name, const std::string& caption) {
    Page p;
    p.name = name;
    p.caption = caption;
    pages_.push_back(p);
    return static_cast<int>(pages_.size()) - 1;
}

Control& Form::Add(const std::string& name, Kind kind, int page, const std::string& caption) {
    // Names are the lookup key of the form, so a duplicate throws before anything is stored.
    if (byName_.count(name)) throw std::logic_error("control " + name + " twice on form " + name_);
    controls_.push_back(std::make_unique<Control>(this, name, kind, page));
    // The control lives behind a unique_ptr, so this pointer and the returned reference stay valid
    // while controls_ grows. order_ keeps the creation order, which the fresh state relies on.
    Control* c = controls_.back().get();
    c->caption_ = caption;
    order_.push_back(c);
    byName_[name] = c;
    return *c;
}

Control& Form::AddRow(int page, const std::string& label, const std::string& caption, const std::string& name,
                      Kind kind) {
    // An empty label name is derived from the control: "Edit45" gets the label "LblEdit45". The
    // label goes through Add as well, so it must also be unique.
    Add(label.empty() ? "Lbl" + name : label, Kind::Label, page, caption);
    Control& c = Add(name, kind, page);
    c.sameRow = true;
    return c;
}

Control& Form::AddChoice(int page, const std::string& name, const std::string& caption,
                         const std::vector<std::string>& items, int columns) {
    Control& c = Add(name, Kind::RadioGroup, page, caption);
    c.SetItems(items);
    c.columns = columns;
    return c;
}

Control& Form::AddNote(int page, const std::string& name, const std::string& caption) {
    Control& c = Add(name, Kind::Label, page, caption);
    c.emphasis = true;
    return c;
}

Control& Form::operator[](const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range("no control " + name + " on form " + name_);
    return *it->second;
}

const Control& Form::operator[](const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range("no control " + name + " on form " + name_);
    return *it->second;
}

void Form::RunRule(const Rule& rule, const std::string& owner) {
    if (!rule) return;
    if (depth_ >= MaxRuleDepth) {
        std::fprintf(stderr, "form %s: rule of %s not run, rules nested too deep\n", name_.c_str(), owner.c_str());
        return;
    }
    // The guard lowers the depth in its destructor, so the count stays right when a rule throws.
    struct Depth {
        int& d;
        explicit Depth(int& x) : d(x) { ++d; }
        ~Depth() { --d; }
    } guard(depth_);
    rule();
}

// Runs a reload and then the exit rules of the controls whose text it changed, as if the user had
// typed the values and left the fields. Returns the sorted pages of those controls, each once;
// controls outside the pages add none.
std::vector<int> Form::ReloadRunningExits(const Rule& reload) {
    std::vector<std::pair<Control*, std::string>> before;
    for (Control* c : order_)
        if (c->onExit) before.push_back({c, c->text_});
    RunRule(reload, name_);
    std::vector<int> pages;
    for (const auto& [c, text] : before) {
        // The text is compared when the loop reaches the control, so a change made by an earlier
        // exit rule in this loop counts too.
        if (c->text_ == text) continue;
        if (c->kind_ == Kind::ComboBox) {
            // typed: the matching item is chosen, the change rule runs
            auto it = std::find(c->items_.begin(), c->items_.end(), c->text_);
            c->itemIndex_ = it == c->items_.end() ? -1 : static_cast<int>(it - c->items_.begin());
            // Only a combo box needs its change rule run here, because SetText has already run it
            // for an edit.
            RunRule(c->onChange, c->Name());
        }
        RunRule(c->onExit, c->Name());
        if (c->Page() >= 0 && std::find(pages.begin(), pages.end(), c->Page()) == pages.end()) pages.push_back(c->Page());
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

void Form::Touch() {
    ++version_;
    if (changed) changed();
}

Control::State Control::Kept() const {
    // The values are positional and must keep the order of State's members. List rows, the
    // selected row and the focus are not part of the state.
    return State{caption_, text_, picture_, items_, itemEnabled_, itemIndex_, checked_, enabled_, visible_,
                 pictureIndex_, pictureGreyed_};
}

// Writes the fields directly, so no rule runs and nothing is notified; ShowFreshEntry calls Touch
// once after all controls are restored.
void Control::Restore(const State& s) {
    caption_ = s.caption;
    text_ = s.text;
    picture_ = s.picture;
    items_ = s.items;
    itemEnabled_ = s.itemEnabled;
    itemIndex_ = s.itemIndex;
    checked_ = s.checked;
    enabled_ = s.enabled;
    visible_ = s.visible;
    pictureIndex_ = s.pictureIndex;
    pictureGreyed_ = s.pictureGreyed;
}

// Snapshots are matched to controls and pages by position. Call it once the form is fully built:
// after a later Add the counts differ, and ShowFreshEntry leaves the controls as they are.
void Form::KeepFreshState() {
    freshControls_.clear();
    for (const Control* c : order_) freshControls_.push_back(c->Kept());
    freshPages_.clear();
    for (const Page& p : pages_) freshPages_.push_back({p.caption, p.tabVisible});
}

void Form::ShowFreshEntry() {
    if (freshControls_.size() == order_.size()) {
        for (std::size_t i = 0; i < order_.size(); ++i) {
            // the entry list shows the entries, not one entry
            if (order_[i]->kind_ != Kind::ListView) order_[i]->Restore(freshControls_[i]);
        }
    }
    if (freshPages_.size() == pages_.size()) {
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            pages_[p].caption = freshPages_[p].caption;
            pages_[p].tabVisible = freshPages_[p].tabVisible;
        }
        // If the restored tabs hide the active page, the first visible one takes over. The index
        // is set directly, so no onShow rule runs.
        if (!pages_.empty() && !pages_[activePage_].tabVisible) {
            for (int p = 0; p < PageCount(); ++p) {
                if (pages_[p].tabVisible) {
                    activePage_ = p;
                    break;
                }
            }
        }
    }
    // Focus on a control the fresh state hides, disables or puts on another page is dropped
    // without exit rules: they would act on the entry that comes up.
    if (focused_ && !UserMayAct(*focused_)) focused_ = nullptr;
    ++entryShown_;
    Touch();
}

void Form::SetFocus(Control* control) {
    if (control == focused_) return;
    Control* old = focused_;
    int oldPage = old ? old->Page() : -1;
    int newPage = control ? control->Page() : -1;
    // The focus moves before any rule runs, so exit rules already see the new control as focused.
    focused_ = control;
    Touch();
    if (old) {
        RunRule(old->onExit, old->Name());
        // Control rules lie inside page rules: control exit, page exit, page enter, control enter.
        // Moving from a control on page 1 to one outside the pages (page -1) also runs page 1's
        // exit rule.
        if (oldPage >= 0 && oldPage != newPage && oldPage < PageCount()) RunRule(pages_[oldPage].onExit, pages_[oldPage].name);
    }
    // An exit rule may have moved the focus elsewhere; the enter rules are then skipped, since
    // this control no longer has it.
    if (control && focused_ == control) {
        if (newPage >= 0 && newPage != oldPage && newPage < PageCount()) RunRule(pages_[newPage].onEnter, pages_[newPage].name);
        RunRule(control->onEnter, control->Name());
    }
}

void Form::SetActivePage(int index) {
    if (index < 0 || index >= PageCount() || !pages_[index].tabVisible) return;
    if (index == activePage_) return;
    // Focus is dropped before the switch, so the exit rules run while the old page is still
    // active.
    if (focused_ && focused_->Page() == activePage_) SetFocus(nullptr);
    activePage_ = index;
    Touch();
    RunRule(pages_[index].onShow, pages_[index].name);
}

void Form::SetTabVisible(int index, bool visible) {
    if (index < 0 || index >= PageCount()) return;
    if (pages_[index].tabVisible == visible) return;
    pages_[index].tabVisible = visible;
    Touch();
    if (!visible && index == activePage_) {
        for (int i = 0; i < PageCount(); ++i) {
            if (pages_[i].tabVisible) {
                // Goes through SetActivePage, so leaving the hidden page runs the exit rules and
                // the new page's onShow. With no visible tab left, the active index stays.
                SetActivePage(i);
                break;
            }
        }
    }
}

bool Form::UserMayAct(Control& c) const {
    if (!c.Enabled() || !c.Visible()) return false;
    // A control with a negative page lies outside the pages and can be reached whichever page is
    // active.
    if (c.Page() >= 0 && c.Page() != activePage_) return false;
    return true;
}

void Form::UserFocus(const std::string& name) {
    Action act(*this);
    Control& c = (*this)[name];
    if (!UserMayAct(c)) return;
    SetFocus(&c);
}

void Form::UserType(const std::string& name, const std::string& text) {
    Action act(*this);
    Control& c = (*this)[name];
    if (!UserMayAct(c)) return;
    SetFocus(&c);
    // Retyping the same text still moves the focus but runs no change rule.
    if (c.text_ == text) return;
    c.text_ = text;
    if (c.kind_ == Kind::ComboBox) {
        c.itemIndex_ = -1;
        for (std::size_t i = 0; i < c.items_.size(); ++i) {
            if (c.items_[i] == text) { c.itemIndex_ = static_cast<int>(i); break; }
        }
    }
    Touch();
    c.Run(c.onChange);
}

void Form::UserPick(const std::string& name, int index) {
    Action act(*this);
    Control& c = (*this)[name];
    if (!UserMayAct(c)) return;
    SetFocus(&c);
    switch (c.kind_) {
    case Kind::ComboBox:
        if (!c.ItemEnabled(index)) return;  // out of the list, or an item that cannot be picked
        c.itemIndex_ = index;
        c.text_ = c.items_[index];
        Touch();
        // A pick runs the click rule and then the change rule, even when the same item is picked
        // again. The fields are set directly because SetItemIndex runs neither for a combo box.
        c.Run(c.onClick);
        c.Run(c.onChange);
        break;
    case Kind::RadioGroup:
        if (!c.ItemEnabled(index)) return;
        // SetItemIndex runs the click rule, and only if the choice changes.
        c.SetItemIndex(index);
        break;
    case Kind::ListView:
        if (index < -1 || index >= static_cast<int>(c.listItems_.size())) return;
        c.selected_ = index;
        Touch();
        c.Run(c.onClick);
        break;
    default:
        break;
    }
}

void Form::UserClick(const std::string& name) {
    Action act(*this);
    Control& c = (*this)[name];
    if (!UserMayAct(c)) return;
    SetFocus(&c);
    if (c.kind_ == Kind::CheckBox) {
        c.SetChecked(!c.checked_);
    } else if (c.kind_ == Kind::RadioButton) {
        c.SetChecked(true);
    } else {
        c.Run(c.onClick);
    }
}

void Form::UserDoubleClick(const std::string& name) {
    Action act(*this);
    Control& c = (*this)[name];
    if (!UserMayAct(c)) return;
    SetFocus(&c);
    c.Run(c.onDblClick);
}

// Actions nest, and acted is called once, when the outermost one ends. The exception count taken
// here tells a normal end from unwinding: entered at 0, an escaping exception makes it 1, and
// acted is skipped.
Form::Action::Action(Form& f) : form(f), unwinding(std::uncaught_exceptions()) { ++form.actions_; }

// An action that ends by an exception reports nothing: the exception goes on to the caller.
Form::Action::~Action() {
    if (--form.actions_ == 0 && form.acted && std::uncaught_exceptions() == unwinding) form.acted();
}

void Form::UserSelectPage(int index) {
    Action act(*this);
    SetActivePage(index);
}

void Form::Activate() {
    Action act(*this);
    RunRule(onActivate, name_);
}
void Form::Deactivate() {
    Action act(*this);
    RunRule(onDeactivate, name_);
}
void Form::Close() {
    Action act(*this);
    RunRule(onClose, name_);
}

}  // namespace formmodel
