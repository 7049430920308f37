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

class CylinderInputForm : private MenusHolder, public TForm1, public InputForm {
public:
    explicit CylinderInputForm(MainLogic& logic) : MenusHolder(logic), TForm1(logic.Records(), &menus) {}
    std::string FormCaption() const override { return TForm1::FormCaption(); }
    int ActivePageIndex() const override { return TForm1::ActivePageIndex(); }
    void StorePage(int page) override { StoreCylinderPage(page); }
};

class HeadInputForm : public TForm2, public InputForm {
public:
    explicit HeadInputForm(MainLogic& logic) : TForm2(logic.Records()) {}
    std::string FormCaption() const override { return TForm2::FormCaption(); }
    int ActivePageIndex() const override { return TForm2::ActivePageIndex(); }
    void StorePage(int page) override { StoreHeadPage(page); }
};

// The tubesheet windows: one class for the three tubesheet forms, pages counted from 1.
template <class Window>
class TubeSheetInputForm : public Window, public InputForm {
public:
    template <class... Args>
    explicit TubeSheetInputForm(Args&&... args) : Window(std::forward<Args>(args)...) {}
    std::string FormCaption() const override { return Window::FormCaption(); }
    int ActivePageIndex() const override { return Window::ActivePageIndex(); }
    void StorePage(int page) override { Window::StoreTubeSheetPage(page); }
};

QWidget* FloatingSheetWindow(MainLogic& logic, FormKind kind) {
    const bool packed = kind == FormKind::PackedFloatingHeadSheet;
    auto* w = new TubeSheetInputForm<TForm6>(logic.Records(), packed ? 72 : 71, std::string(FormRowOf(kind).Caption));
    if (packed) w->HideFloatingOuterDiameter();
    else w->HideFloatingChannelCylinder();
    return w;
}

class FlangeInputWindow : public TForm4, public InputForm {
public:
    explicit FlangeInputWindow(MainLogic& logic) : TForm4(logic.Records()) {}
    std::string FormCaption() const override { return TForm4::FormCaption(); }
    int ActivePageIndex() const override { return TForm4::ActivePageIndex(); }
    void StorePage(int page) override { StoreFlangePage(page); }
};

class NozzleInputForm : public TForm3, public InputForm {
public:
    explicit NozzleInputForm(MainLogic& logic) : TForm3(logic.Records()) {}
    std::string FormCaption() const override { return TForm3::FormCaption(); }
    int ActivePageIndex() const override { return TForm3::ActivePageIndex(); }
    void StorePage(int page) override { StoreNozzlePage(page); }
};

}  // namespace

const std::map<FormKind, InputFormFactory>& InputFormFactories() {
    static const std::map<FormKind, InputFormFactory> factories = {
        {FormKind::Cylinder, [](MainLogic& logic) -> QWidget* { return new CylinderInputForm(logic); }},
        {FormKind::Head, [](MainLogic& logic) -> QWidget* { return new HeadInputForm(logic); }},
        {FormKind::UTubeSheet, [](MainLogic& logic) -> QWidget* { return new TubeSheetInputForm<TForm5>(logic.Records()); }},
        {FormKind::FloatingHeadSheet, [](MainLogic& logic) { return FloatingSheetWindow(logic, FormKind::FloatingHeadSheet); }},
        {FormKind::PackedFloatingHeadSheet, [](MainLogic& logic) { return FloatingSheetWindow(logic, FormKind::PackedFloatingHeadSheet); }},
        {FormKind::FixedSheet, [](MainLogic& logic) -> QWidget* { return new TubeSheetInputForm<TForm7>(logic.Records()); }},
        {FormKind::Flange, [](MainLogic& logic) -> QWidget* { return new FlangeInputWindow(logic); }},
        {FormKind::Nozzle, [](MainLogic& logic) -> QWidget* { return new NozzleInputForm(logic); }},
    };
    return factories;
}
