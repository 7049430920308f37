#pragma once
// What the main window needs of an input form, and where it keeps the open ones. Forms are MDI
// children recognised by their captions; each stores its active page into the records when the
// main window asks (before file commands, runs, report requests and shut-down), after the field
// that has the focus was left as the user leaving it would. A form shows the records afresh when
// another form has changed them.
#include <string>
#include <vector>

enum class FormKind { Cylinder, Head, Nozzle, Flange, UTubeSheet, FloatingHeadSheet, PackedFloatingHeadSheet, FixedSheet };

struct FormRow {
    FormKind Kind;
    const char* Item;     // opener menu item
    const char* Caption;  // GBK; the form keeps it, so that it can be recognised
    int PageOffset;       // added to the active page index for the form's store routine
    int Left, Top, Width, Height;
};

inline constexpr FormRow FormRows[8] = {
    {FormKind::Cylinder, "D1", "圆筒", 0, 30, 10, 780, 595},
    {FormKind::Head, "D2", "封头", 0, 80, 10, 830, 625},
    {FormKind::Nozzle, "D3", "开孔补强", 0, 120, 80, 990, 605},
    {FormKind::Flange, "D4", "法兰", 0, 140, 20, 870, 580},
    {FormKind::UTubeSheet, "TS1", "U形管式热交换器管板", 1, 160, 10, 965, 655},
    {FormKind::FloatingHeadSheet, "TS2", "浮头式热交换器管板", 1, 170, 20, 965, 655},
    {FormKind::PackedFloatingHeadSheet, "TS3", "填函式热交换器管板", 1, 180, 30, 965, 655},
    {FormKind::FixedSheet, "TS4", "固定管板式热交换器管板", 1, 190, 40, 965, 655},
};

inline const FormRow& FormRowOf(FormKind kind) { return FormRows[static_cast<int>(kind)]; }

class InputForm {
public:
    virtual ~InputForm() = default;
    virtual std::string FormCaption() const = 0;  // GBK
    virtual int ActivePageIndex() const = 0;      // counted from 0
    // Stores that page into the records; page = active index + the row's PageOffset.
    virtual void StorePage(int page) = 0;
    // The focused control is left: its exit rule runs (and its page's), as when the user leaves it.
    virtual void LeaveFocusedControl() {}
    // Shows what the records now hold, as when the user turns to the form; a field whose value
    // changed so runs its exit rule, as if typed here. Gives the pages (counted from 0) of those
    // fields, which the caller stores.
    virtual std::vector<int> ShowRecords() { return {}; }
    // The form the user works in (the active MDI child, or the one about to become it).
    virtual bool IsActiveForm() const { return false; }
};

class FormHost {
public:
    virtual ~FormHost() = default;
    // The open forms in window order.
    virtual std::vector<InputForm*> OpenForms() = 0;
    virtual void BringToFront(InputForm* form) = 0;
    // Creates the form of that kind as an MDI child placed as its row says; false when there is
    // none to create.
    virtual bool CreateForm(FormKind kind) = 0;
    virtual bool CanCreate(FormKind kind) const = 0;
    // Closes every form, the last first; each form stores its page as it closes.
    virtual void CloseAllForms() = 0;
};
