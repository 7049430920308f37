#include "formregistry.h"
#include <utility>
#include "Newcylinderform.h"
#include "Newflangeform.h"
#include "Newheadform.h"
#include "Newfexchanform.h"
#include "Newfixedform.h"
#include "Newreinforform.h"
#include "Newuexchanform.h"
#include "mainlogic.h"

namespace {

// The menu switches a form sets, forwarded to the main window's commands.
class LogicMenus : public MenuSwitches {
public:
    explicit LogicMenus(MainLogic& logic) : logic_(logic) {}
    void SetMenuEnabled(const std::string& name, bool enabled) override { logic_.SetItemEnabled(name, enabled); }

private:
    MainLogic& logic_;
};

// Holds the switches so that they exist before the form is built.
struct MenusHolder {
    LogicMenus menus;
    explicit MenusHolder(MainLogic& logic) : menus(logic) {}
};

// What every input form window does for the main window: its caption and page, the focused
// control left before a command, the records shown afresh when another form changed them, and
// each of its actions reported to the main logic.
template <class Window>
class InputWindow : public Window, public InputForm {
public:
    template <class... Args>
    explicit InputWindow(MainLogic& logic, Args&&... args) : Window(std::forward<Args>(args)...) {
        this->FormModel().acted = [&logic, this] { logic.FormActed(this); };
    }
    std::string FormCaption() const override { return Window::FormCaption(); }
    int ActivePageIndex() const override { return Window::ActivePageIndex(); }
    void LeaveFocusedControl() override { this->FormModel().LeaveFocus(); }
    // a form about to be activated shows the records by its activation; a closed one shows nothing
    std::vector<int> ShowRecords() override {
        if (this->IsClosed() || (!this->IsFormActive() && this->ShouldBeActive())) return {};
        return this->FormModel().ReloadRunningExits([this] { ShowModelRecords(); });
    }
    bool IsActiveForm() const override { return this->IsFormActive() || this->ShouldBeActive(); }

protected:
    // the form's activation rule loads what its pages show
    virtual void ShowModelRecords() { this->FormModel().Activate(); }
};

class CylinderInputForm : private MenusHolder, public InputWindow<TForm1> {
public:
    explicit CylinderInputForm(MainLogic& logic)
        : MenusHolder(logic), InputWindow<TForm1>(logic, logic.Records(), &menus) {}
    void StorePage(int page) override { StoreCylinderPage(page); }
};

class HeadInputForm : public InputWindow<TForm2> {
public:
    explicit HeadInputForm(MainLogic& logic) : InputWindow<TForm2>(logic, logic.Records()) {}
    void StorePage(int page) override { StoreHeadPage(page); }

protected:
    // its pages alone: the activation's kind rule would hide the page on show and turn to the first
    void ShowModelRecords() override { Model().LoadVisibleHeadPages(); }
};

// The tubesheet windows: one class for the three tubesheet forms, pages counted from 1.
template <class Window>
class TubeSheetInputForm : public InputWindow<Window> {
public:
    template <class... Args>
    explicit TubeSheetInputForm(MainLogic& logic, Args&&... args)
        : InputWindow<Window>(logic, std::forward<Args>(args)...) {}
    void StorePage(int page) override { Window::StoreTubeSheetPage(page); }
};

QWidget* FloatingSheetWindow(MainLogic& logic, FormKind kind) {
    const bool packed = kind == FormKind::PackedFloatingHeadSheet;
    auto* w = new TubeSheetInputForm<TForm6>(logic, logic.Records(), packed ? 72 : 71,
                                             std::string(FormRowOf(kind).Caption));
    if (packed) w->HideFloatingOuterDiameter();
    else w->HideFloatingChannelCylinder();
    return w;
}

class FlangeInputWindow : public InputWindow<TForm4> {
public:
    explicit FlangeInputWindow(MainLogic& logic) : InputWindow<TForm4>(logic, logic.Records()) {}
    void StorePage(int page) override { StoreFlangePage(page); }
};

class NozzleInputForm : public InputWindow<TForm3> {
public:
    explicit NozzleInputForm(MainLogic& logic) : InputWindow<TForm3>(logic, logic.Records()) {}
    void StorePage(int page) override { StoreNozzlePage(page); }
};

}  // namespace

const std::map<FormKind, InputFormFactory>& InputFormFactories() {
    static const std::map<FormKind, InputFormFactory> factories = {
        {FormKind::Cylinder, [](MainLogic& logic) -> QWidget* { return new CylinderInputForm(logic); }},
        {FormKind::Head, [](MainLogic& logic) -> QWidget* { return new HeadInputForm(logic); }},
        {FormKind::UTubeSheet, [](MainLogic& logic) -> QWidget* { return new TubeSheetInputForm<TForm5>(logic, logic.Records()); }},
        {FormKind::FloatingHeadSheet, [](MainLogic& logic) { return FloatingSheetWindow(logic, FormKind::FloatingHeadSheet); }},
        {FormKind::PackedFloatingHeadSheet, [](MainLogic& logic) { return FloatingSheetWindow(logic, FormKind::PackedFloatingHeadSheet); }},
        {FormKind::FixedSheet, [](MainLogic& logic) -> QWidget* { return new TubeSheetInputForm<TForm7>(logic, logic.Records()); }},
        {FormKind::Flange, [](MainLogic& logic) -> QWidget* { return new FlangeInputWindow(logic); }},
        {FormKind::Nozzle, [](MainLogic& logic) -> QWidget* { return new NozzleInputForm(logic); }},
    };
    return factories;
}
