#pragma once
// The input forms' model: named controls and pages with the event rules of the window class
// library the forms were designed for, kept free of any widget toolkit so that the forms can be
// driven and read by tests. The Qt widgets follow this model.
//
// Event semantics (one place for all forms):
// - A radio group's choice or a check box's state set from code runs the control's click rule
//   whenever the value changes, as a user's click does; clearing a choice (-1) runs nothing.
// - An option button checked from code or by a click unchecks the other buttons of its group
//   (those run nothing) and runs its click rule when it becomes checked; unchecking runs nothing.
// - An edit's text set from code runs its change rule when the text changes. A combo box's text or
//   chosen item set from code runs nothing; a user's pick runs click, then change.
// - Leaving a control runs its exit rule only when focus moves to another control of the same
//   form; the exit rule of a page runs when focus leaves a control on it for one outside it.
// - Making a page active runs its show rule; the page that loses focus runs its exit rule first.
// - Before a command of the main window reads the form, the focused control is left for the page
//   control, which runs its exit rule and its page's as a user leaving the field does.
// User actions (pick, click, type, focus, page selection) are calls of their own, apart from the
// settings by code. All texts are GBK.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace formmodel {

enum class Kind { Label, Edit, ComboBox, RadioGroup, CheckBox, RadioButton, Button, ListView, Image, GroupBox };

using Rule = std::function<void()>;

struct ListItem {
    std::string caption;
    std::vector<std::string> subItems;
};

class Form;

class Control {
public:
    Control(Form* form, std::string name, Kind kind, int page);

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    int Page() const { return page_; }  // -1: outside the pages

    // Settings by code.
    void SetCaption(const std::string& caption);
    void SetText(const std::string& text);  // edits run their change rule when the text changes
    void SetItems(const std::vector<std::string>& items);
    void ClearItems();
    void AddItem(const std::string& item);
    void SetItemIndex(int index);  // combo box: no rule; radio group: click rule when it changes to an item
    void SetChecked(bool checked);  // check box: click rule when the state changes; option button: see above
    // Items of a radio group or combo box enabled one by one (all are after SetItems); a disabled
    // item cannot be picked by the user, though code may still choose it.
    void SetItemEnabled(int index, bool enabled);
    bool ItemEnabled(int index) const;
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    void SetPicture(const std::string& file);  // a picture file of the installation, "" for none
    void SetPictureIndex(int index, bool greyed = true);  // picture of the form's image list, -1 none
    // List views.
    void ClearListItems();
    void AddListItem(const ListItem& item);
    void SetListItem(int index, const ListItem& item);
    void RemoveListItem(int index);
    void SetSelected(int index);  // no rule

    const std::string& Caption() const { return caption_; }
    const std::string& Text() const { return text_; }
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    bool Checked() const { return checked_; }
    bool Enabled() const { return enabled_; }
    bool Visible() const { return visible_; }
    const std::string& Picture() const { return picture_; }
    int PictureIndex() const { return pictureIndex_; }
    bool PictureGreyed() const { return pictureGreyed_; }
    const std::vector<ListItem>& ListItems() const { return listItems_; }
    int Selected() const { return selected_; }
    // The chosen item's text of a radio group or combo box, "" without a choice.
    std::string ChosenItem() const;

    // Layout hints for the widgets: columns of a radio group, a row shared with the control
    // before it, a text shown in red, the column of the page that holds the control (-1 none:
    // the page's rows above any columns; controls of column 0, 1, ... stack in that column, the
    // columns stand side by side).
    int columns = 1;
    int column = -1;
    std::string group;  // option buttons: the group of mutually exclusive buttons
    bool sameRow = false;
    bool emphasis = false;
    bool readOnly = false;  // an edit that shows and is never typed into

    // Rules.
    Rule onClick, onChange, onExit, onEnter, onDblClick;

private:
    friend class Form;
    // What a control shows, apart from its layout and rules.
    struct State {
        std::string caption, text, picture;
        std::vector<std::string> items;
        std::vector<bool> itemEnabled;
        int itemIndex;
        bool checked, enabled, visible;
        int pictureIndex;
        bool pictureGreyed;
    };
    State Kept() const;
    void Restore(const State& s);
    void Run(const Rule& rule);
    void Touch();

    Form* form_;
    std::string name_;
    Kind kind_;
    int page_;
    std::string caption_, text_, picture_;
    std::vector<std::string> items_;
    std::vector<bool> itemEnabled_;
    int itemIndex_ = -1;
    bool checked_ = false, enabled_ = true, visible_ = true;
    int pictureIndex_ = -1;
    bool pictureGreyed_ = false;
    std::vector<ListItem> listItems_;
    int selected_ = -1;
};

struct Page {
    std::string name, caption;
    bool tabVisible = true;
    Rule onShow, onExit, onEnter;
};

class Form {
public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    std::string caption;

    // Building.
    int AddPage(const std::string& name, const std::string& caption);
    Control& Add(const std::string& name, Kind kind, int page, const std::string& caption = std::string());
    // A row of a page: a label with the caption and the control beside it; a label the form does
    // not name is "Lbl" + the control's name. Returns the control.
    Control& AddRow(int page, const std::string& label, const std::string& caption, const std::string& name,
                    Kind kind = Kind::Edit);
    // A radio group with its items in that many columns.
    Control& AddChoice(int page, const std::string& name, const std::string& caption,
                       const std::vector<std::string>& items, int columns = 1);
    // A note shown in red.
    Control& AddNote(int page, const std::string& name, const std::string& caption);

    // Lookup; a name that is not on the form is a programming error and throws std::out_of_range.
    Control& operator[](const std::string& name);
    const Control& operator[](const std::string& name) const;
    bool Has(const std::string& name) const { return byName_.count(name) != 0; }
    const std::vector<Control*>& Controls() const { return order_; }

    // Pages.
    int PageCount() const { return static_cast<int>(pages_.size()); }
    Page& PageAt(int index) { return pages_.at(index); }
    const Page& PageAt(int index) const { return pages_.at(index); }
    int ActivePage() const { return activePage_; }
    // Makes a page active (from code): focus inside the old page leaves it (exit rules), the new
    // page's show rule runs. A page whose tab is hidden cannot become active.
    void SetActivePage(int index);
    // Hiding the active page's tab makes the first visible page active.
    void SetTabVisible(int index, bool visible);
    bool TabVisible(int index) const { return pages_.at(index).tabVisible; }

    // Focus.
    Control* Focused() const { return focused_; }
    void SetFocus(Control* control);  // nullptr: the page control itself
    // The focused control is left for the page control: its exit rule runs, then its page's.
    void LeaveFocus() { SetFocus(nullptr); }

    // User actions.
    void UserFocus(const std::string& name);
    void UserType(const std::string& name, const std::string& text);
    void UserPick(const std::string& name, int index);
    void UserClick(const std::string& name);
    void UserDoubleClick(const std::string& name);
    void UserSelectPage(int index);

    // Form rules and events.
    Rule onActivate, onDeactivate, onClose;
    void Activate();
    void Deactivate();  // another window becomes active: focus stays, no exit rules
    void Close();
    // Runs after each user action and each activation, deactivation and close, once the rules
    // they started are done (not after the actions those rules start in turn).
    std::function<void()> acted;

    // Observer of every change of state (the widgets refresh on it).
    std::function<void()> changed;
    unsigned long Version() const { return version_; }
    void Touch();
    // The list forms' entries. KeepFreshState, once the form is made, keeps what every control
    // and page then shows. ShowFreshEntry, when another entry comes up (selected, added, or left
    // after a delete) and before its pages load, puts every control but the entry lists back to
    // it (text, items, choice, check, enabled and visible state, captions, pictures) with the
    // pages' tabs and captions, running no rule: nothing of the entry shown before remains, and
    // the loads then run the rules a fresh form runs. The widgets show the pages from their top;
    // the count grows by one each time, a view compares it.
    void KeepFreshState();
    void ShowFreshEntry();
    unsigned long EntryShownCount() const { return entryShown_; }
    // Runs a rule under the nesting bound (rules nested deeper than it are not run).
    void RunRule(const Rule& rule, const std::string& owner);
    // Runs reload (a rule that shows the records again); then every control with an exit rule whose
    // text it changed runs what the user typing that text and leaving runs (a combo box also its
    // change rule, with the matching item chosen), so that what the form works out from the value
    // follows it. Gives the pages of those controls, in order.
    std::vector<int> ReloadRunningExits(const Rule& reload);

private:
    bool UserMayAct(Control& c) const;
    // Counts nested actions; the outermost one ends by running acted.
    struct Action {
        Form& form;
        int unwinding;  // exceptions in flight when the action began
        explicit Action(Form& f);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
    };

    std::string name_;
    std::vector<Page> pages_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> order_;
    std::map<std::string, Control*> byName_;
    int activePage_ = 0;
    Control* focused_ = nullptr;
    unsigned long version_ = 0;
    unsigned long entryShown_ = 0;
    struct FreshPage {
        std::string caption;
        bool tabVisible;
    };
    std::vector<Control::State> freshControls_;  // in the order of order_
    std::vector<FreshPage> freshPages_;
    int depth_ = 0;  // nesting of rules, bounds runaway recursion between rules
    int actions_ = 0;
};

}  // namespace formmodel
