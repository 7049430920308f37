#include "formregistry.h"
#include "Newcylinderform.h"
#include "Newheadform.h"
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

}  // namespace

const std::map<FormKind, InputFormFactory>& InputFormFactories() {
    static const std::map<FormKind, InputFormFactory> factories = {
        {FormKind::Cylinder, [](MainLogic& logic) -> QWidget* { return new CylinderInputForm(logic); }},
        {FormKind::Head, [](MainLogic& logic) -> QWidget* { return new HeadInputForm(logic); }},
    };
    return factories;
}
