// The four list forms (cylinder, head, flange, nozzle) switching between their entries: an entry
// that comes up shows none of the entry shown before, and nothing of it is stored into the other.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "binding.h"
#include "cylinderform.h"
#include "fakeservices.h"
#include "flangeform.h"
#include "gbktext.h"
#include "headform.h"
#include "nozzleform.h"
#include "fixedsheetform.h"
#include "tubesheetform.h"
#include "recordingdesktop.h"
#include "testsupport.h"

using formmodel::Control;
using formmodel::Kind;

namespace {

// The numbers the fill types: 7001.25, 7002.25, ... (exact in a float, four decimals at most).
constexpr float FirstFill = 7001.25f;
bool IsFillNumber(double v) { return v >= 7000 && v < 8000; }

// What the form shows, control by control (the entry lists left out), with the pages' tabs:
// "name.what" -> the value, UTF-8.
using Shown = std::map<std::string, std::string>;

Shown ShownBy(const formmodel::Form& f) {
    Shown s;
    for (const Control* c : f.Controls()) {
        if (c->GetKind() == Kind::ListView) continue;
        const std::string n = c->Name() + ".";
        s[n + "text"] = gbk::ToUtf8(c->Text());
        s[n + "caption"] = gbk::ToUtf8(c->Caption());
        s[n + "item"] = std::to_string(c->ItemIndex());
        s[n + "checked"] = std::to_string(c->Checked());
        s[n + "enabled"] = std::to_string(c->Enabled());
        s[n + "visible"] = std::to_string(c->Visible());
        s[n + "picture"] = c->Picture() + "#" + std::to_string(c->PictureIndex());
        std::string items;
        for (std::size_t i = 0; i < c->Items().size(); ++i)
            items += gbk::ToUtf8(c->Items()[i]) + (c->ItemEnabled(static_cast<int>(i)) ? "|" : "-|");
        s[n + "items"] = items;
    }
    for (int p = 0; p < f.PageCount(); ++p) {
        s["page" + std::to_string(p) + ".caption"] = gbk::ToUtf8(f.PageAt(p).caption);
        s["page" + std::to_string(p) + ".tab"] = std::to_string(f.TabVisible(p));
    }
    return s;
}

// What differs, one line each: "name.what: want -> got"; "" when nothing does.
std::string Differences(const Shown& want, const Shown& got) {
    std::string d;
    for (const auto& [key, w] : want) {
        auto g = got.find(key);
        if (g != got.end() && g->second != w) d += key + ": " + w + " -> " + g->second + "\n";
    }
    return d;
}

// The shown texts that hold a number of the fill.
std::vector<std::string> FillNumbersShown(const formmodel::Form& f) {
    std::vector<std::string> v;
    for (const Control* c : f.Controls()) {
        if (c->GetKind() == Kind::ListView) continue;
        if (!c->Text().empty() && IsFillNumber(formmodel::ReadNumber(c->Text()))) v.push_back(c->Name() + "=" + c->Text());
    }
    return v;
}

// What the user leaves empty on every page shown is filled: a number of its own typed into every
// edit, the first item picked in every list and choice, every box ticked; again while the rules
// show more fields.
void FillShownPages(formmodel::Form& f, const std::set<std::string>& leave, int& next) {
    for (int round = 0; round < 4; ++round) {
        bool acted = false;
        for (int p = 0; p < f.PageCount(); ++p) {
            if (!f.TabVisible(p)) continue;
            f.UserSelectPage(p);
            for (Control* c : f.Controls()) {
                if (f.ActivePage() != p) break;
                if (c->Page() != p || !c->Visible() || !c->Enabled() || leave.count(c->Name())) continue;
                switch (c->GetKind()) {
                case Kind::Edit:
                    if (c->readOnly || !c->Text().empty()) break;
                    f.UserType(c->Name(), formmodel::ShowNumber(FirstFill + next++));
                    acted = true;
                    break;
                case Kind::ComboBox:
                case Kind::RadioGroup: {
                    if (c->GetKind() == Kind::ComboBox ? !c->Text().empty() : c->ItemIndex() >= 0) break;
                    for (int i = 0; i < static_cast<int>(c->Items().size()); ++i) {
                        if (!c->ItemEnabled(i)) continue;
                        f.UserPick(c->Name(), i);
                        acted = true;
                        break;
                    }
                    break;
                }
                case Kind::CheckBox:
                    if (c->Checked()) break;
                    f.UserClick(c->Name());
                    acted = true;
                    break;
                default: break;
                }
            }
        }
        if (!acted) break;
    }
    f.UserSelectPage(0);
}

void PickText(formmodel::Form& f, const std::string& box, const std::string& text) {
    const auto& items = f[box].Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) {
            f.UserPick(box, static_cast<int>(i));
            return;
        }
    }
    ADD_FAILURE() << "no item " << gbk::ToUtf8(text) << " in " << box;
}

// One list form under test.
struct ListForm {
    virtual ~ListForm() = default;
    virtual formmodel::Form& F() = 0;
    virtual void StoreVisiblePages() = 0;
};

template <class T>
struct Held : ListForm {
    std::unique_ptr<T> form;
    std::function<void(T&)> store;
    formmodel::Form& F() override { return form->Form(); }
    void StoreVisiblePages() override { store(*form); }
};

struct Fixture {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desk;
    DataPackage pkg;
    fakes::TableMaterials materials;
    fakes::TableRings rings;
    fakes::TableGaskets gaskets;

    Fixture() {
        HeadFormPrimed = false;
        inst.Write("data/plateA.txt", "Q245R\nQ345R\n");
        inst.Write("data/tubeA.txt", "20\n");
        inst.Write("data/forgeA.txt", "16Mn\n");
        inst.Write("data/material", "Q245R Q345R\n");
        inst.Write("data/Tubem", "10 20G\n");
        inst.Write("data/FORGEM", "16MnII\n");
        inst.Write("data/BOLTM", "35CrMoA\n");
        inst.Write("data/rdboltA.txt", "20 17.294\n24 20.752\n");
        inst.Write("data/GasketA.txt", "石棉橡胶板 11 2.00 800 2\n缠绕垫 69 3.00 500 2\n");
        inst.Write("data/stiffen.typ", "扁钢 T形钢 等边角钢 反置等边角钢 不等边角钢 反置不等边角钢 槽钢 工字钢\n");
        gaskets.records = {{"石棉橡胶板", {"2.00", "11", "800"}}, {"缠绕垫", {"3.00", "69", "500"}}};
    }
    // Cylinders the other forms refer to, used by the head, flange and nozzle cases.
    void OtherCylinders() {
        const struct { const char* name; int property, exchanger; } cylinders[] = {
            {"筒体", 1, 0}, {"管箱", 2, 1}, {"壳程", 3, 1}};
        for (int i = 0; i < 3; ++i) {
            gbk::SetField(pkg.Cylinder[i]->Name, cylinders[i].name);
            pkg.Cylinder[i]->Property = cylinders[i].property;
            pkg.General[i]->ExchangerType = cylinders[i].exchanger;
            pkg.General[i]->DesignPressure = -0.2f;
            pkg.General[i]->DesignTemperature = 150;
            pkg.General[i]->InnerDiameter = 1000;
        }
        gbk::SetField(pkg.Flange[0]->Name, "法兰A");
        pkg.Flange[0]->Property = 1;
    }
};

struct EntryFormCase {
    const char* name;
    std::function<std::unique_ptr<ListForm>(Fixture&, DataPackage&)> open;
    // The user's steps to the first entry's richest pages, before the rest is filled.
    std::function<void(formmodel::Form&)> fillFirst;
    std::set<std::string> leave;  // controls the fill leaves alone
    std::vector<int> (*slots)(int entry);  // the package slots of an entry's own records
    // Choices whose rule starts the entry over (hides its data pages until the next choice).
    std::set<std::string> restart = {};
};

void PrintTo(const EntryFormCase& c, std::ostream* os) { *os << c.name; }

std::vector<int> CylinderSlots(int k) { return {FirstGeneralSlot + k, FirstCylinderSlot + k}; }
std::vector<int> HeadSlots(int k) { return {FirstHeadSlot + k}; }
std::vector<int> FlangeSlots(int k) { return {FirstFlangeSlot + k}; }
std::vector<int> NozzleSlots(int k) { return {FirstNozzleSlot + k}; }

std::string SlotBytes(const DataPackage& pkg, int slot) {
    return std::string(static_cast<const char*>(pkg.SlotRecord(slot)), DataPackage::SlotRecordSize(slot));
}

// The bytes of every slot of the package, those of entry `except` left empty.
std::vector<std::string> PackageBytes(const DataPackage& pkg, const EntryFormCase& c, int except) {
    const std::vector<int> own = c.slots(except);
    std::vector<std::string> all;
    for (int slot = 0; slot < SlotCount; ++slot)
        all.push_back(std::find(own.begin(), own.end(), slot) != own.end() ? std::string() : SlotBytes(pkg, slot));
    return all;
}

// The slots whose bytes differ, each with the first offset that does.
std::string ChangedSlots(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    std::string d;
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
        if (want[i] == got[i]) continue;
        std::size_t at = 0;
        while (at < want[i].size() && at < got[i].size() && want[i][at] == got[i][at]) ++at;
        d += "slot " + std::to_string(i) + " at " + std::to_string(at) + "; ";
    }
    return d;
}

// The offsets of the fill's numbers in a slot's record.
std::vector<std::size_t> FillNumbersIn(const DataPackage& pkg, int slot) {
    const std::string bytes = SlotBytes(pkg, slot);
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
        float v;
        std::memcpy(&v, bytes.data() + at, 4);
        if (IsFillNumber(v) && v - static_cast<float>(static_cast<int>(v)) == 0.25f) found.push_back(at);
    }
    return found;
}

// A copy of the package, with entries 0 and 1 of the form's kind swapped when asked.
void CopyPackage(const DataPackage& from, DataPackage& to, const EntryFormCase* swapFirstTwo = nullptr) {
    for (int slot = 0; slot < SlotCount; ++slot)
        std::memcpy(to.SlotRecord(slot), from.SlotRecord(slot), DataPackage::SlotRecordSize(slot));
    if (!swapFirstTwo) return;
    const std::vector<int> a = swapFirstTwo->slots(0), b = swapFirstTwo->slots(1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::memcpy(to.SlotRecord(a[i]), from.SlotRecord(b[i]), DataPackage::SlotRecordSize(a[i]));
        std::memcpy(to.SlotRecord(b[i]), from.SlotRecord(a[i]), DataPackage::SlotRecordSize(b[i]));
    }
}

std::unique_ptr<ListForm> OpenCylinders(Fixture& x, DataPackage& pkg) {
    auto h = std::make_unique<Held<CylinderForm>>();
    CylinderForm::Services s;
    s.materials = &x.materials;
    s.rings = &x.rings;
    h->form = std::make_unique<CylinderForm>(pkg, s);
    h->store = [](CylinderForm& f) { f.StoreVisibleCylinderPages(); };
    h->form->Form().Activate();
    return h;
}

std::unique_ptr<ListForm> OpenHeads(Fixture& x, DataPackage& pkg) {
    auto h = std::make_unique<Held<HeadForm>>();
    HeadForm::Services s;
    s.materials = &x.materials;
    s.rings = &x.rings;
    s.gaskets = &x.gaskets;
    h->form = std::make_unique<HeadForm>(pkg, s);
    h->store = [](HeadForm& f) { f.StoreVisibleHeadPages(); };
    h->form->Form().Activate();
    return h;
}

std::unique_ptr<ListForm> OpenFlanges(Fixture& x, DataPackage& pkg) {
    auto h = std::make_unique<Held<FlangeInputForm>>();
    FlangeInputForm::Services s;
    s.materials = &x.materials;
    s.gaskets = &x.gaskets;
    s.runDialog = [](TFormFlanInPara&) {};
    h->form = std::make_unique<FlangeInputForm>(pkg, s);
    h->store = [](FlangeInputForm& f) { f.StoreVisibleFlangePages(); };
    h->form->Form().Activate();
    return h;
}

std::unique_ptr<ListForm> OpenNozzles(Fixture& x, DataPackage& pkg) {
    auto h = std::make_unique<Held<NozzleForm>>();
    NozzleForm::Services s;
    s.materials = &x.materials;
    h->form = std::make_unique<NozzleForm>(pkg, s);
    h->store = [](NozzleForm& f) { f.StoreVisibleNozzlePages(); };
    h->form->Form().Activate();
    return h;
}

const EntryFormCase Cases[] = {
    {"Cylinder", OpenCylinders,
     [](formmodel::Form& f) {
         // A shell cylinder of a fixed-tubesheet exchanger under external pressure, with large
         // and small rings outside, three segments, a given tolerance and extra loads.
         f.UserPick("RadioGroup7", 2);
         f.UserPick("RadioGroup9", 3);
         f.UserSelectPage(BasicPage);
         f.UserType("Edit1", "-0.5");
         f.UserPick("RadioGroup2", 0);
         f.UserClick("CheckBox1");
         f.UserClick("CheckBox2");
         f.UserSelectPage(ExternalPage);
         f.UserPick("RadioGroup3", 2);
         f.UserPick("RadioGroup4", 1);
         f.UserSelectPage(LargeRingPage);
         f.UserPick("ComboBox6", 1);
         f.UserType("Edit33", "3");
         f.UserFocus("Edit32");
         f.UserSelectPage(SmallRingPage);
         f.UserPick("ComboBox3", 6);
     },
     {"Edit51", "Edit1", "Edit33"},
     CylinderSlots},
    {"Head", OpenHeads,
     [](formmodel::Form& f) {
         // A cone of a vessel under external pressure with three rings on it.
         f.UserPick("RadioGroup17", 0);
         PickText(f, "ComboBox19", "筒体");
         f.UserSelectPage(HeadDataPage);
         f.UserPick("RadioGroup1", 5);
         f.UserType("Edit1", "-0.2");
         f.UserFocus("Edit2");
         f.UserSelectPage(SegmentPage);
         f.UserClick("CheckBox10");
         f.UserPick("RadioGroup20", 2);
     },
     {"Edit97", "Edit1", "Edit98", "ComboBox19", "ComboBox20", "RadioGroup1", "RadioGroup17", "RadioGroup20",
      "RadioGroup21"},
     HeadSlots,
     {"RadioGroup17"}},
    {"HeadCover", OpenHeads,
     [](formmodel::Form& f) {
         // A flat cover bolted to a flange.
         f.UserPick("RadioGroup17", 0);
         PickText(f, "ComboBox19", "筒体");
         f.UserSelectPage(HeadDataPage);
         f.UserPick("RadioGroup1", 4);
         f.UserSelectPage(CoverTypePage);
         f.UserPick("RadioGroup6", 0);
         PickText(f, "ComboBox20", "法兰A");
     },
     {"Edit97", "Edit1", "ComboBox19", "ComboBox20", "RadioGroup1", "RadioGroup6", "RadioGroup17"},
     HeadSlots,
     {"RadioGroup17"}},
    {"Flange", OpenFlanges,
     [](formmodel::Form& f) {
         // A channel flange clamping the tubesheet, with a partition, of a loose form, facing
         // "其他" with a seat shape.
         f.UserPick("RadioGroup5", 1);
         PickText(f, "ComboBox6", "管箱");
         f.UserClick("CheckBox5");
         PickText(f, "ComboBox7", "壳程");
         f.UserClick("CheckBox3");
         f.UserSelectPage(FlangeBasicPage);
         f.UserPick("RadioGroup2", 0);
     },
     {"Edit45", "Edit46", "Edit49", "CheckBox1", "ComboBox6", "ComboBox7", "RadioGroup5", "RadioGroup2"},
     FlangeSlots,
     {"RadioGroup5"}},
    {"Nozzle", OpenNozzles,
     [](formmodel::Form& f) {
         // A nozzle on a cylinder with loads.
         f.UserPick("RadioGroup6", 0);
         PickText(f, "ComboBox3", "筒体");
         f.UserSelectPage(NozzleDataPage);
         f.UserClick("CheckBox4");
     },
     {"Edit1", "ComboBox3", "ComboBox4", "RadioGroup6"},
     NozzleSlots,
     {"RadioGroup6"}},
};

struct EntrySwitch : ::testing::TestWithParam<EntryFormCase> {
    Fixture x;
    // What a newly opened form shows for its first entry, picked once more as the user does.
    Shown ShownAfterItself(const DataPackage& from, bool secondEntry) {
        DataPackage copy;
        CopyPackage(from, copy, secondEntry ? &GetParam() : nullptr);
        std::unique_ptr<ListForm> form = GetParam().open(x, copy);
        form->F().UserPick("ListBox1", 0);
        return ShownBy(form->F());
    }
};

// The first entry filled on every page its choices show; the second added with nothing set. Each
// entry, selected after the other, shows what a newly opened form shows for it; the second shows
// none of the first's numbers, and storing it writes none into it; the first's records and every
// other record stay as they were.
TEST_P(EntrySwitch, AnotherEntryShowsNothingOfTheEntryBefore) {
    const EntryFormCase& c = GetParam();
    if (std::string(c.name) != "Cylinder") x.OtherCylinders();
    std::unique_ptr<ListForm> form = c.open(x, x.pkg);
    c.fillFirst(form->F());
    int next = 0;
    FillShownPages(form->F(), c.leave, next);
    ASSERT_GT(next, 10) << "the fill reached few fields";
    form->StoreVisiblePages();
    form->F().Close();

    form = c.open(x, x.pkg);
    formmodel::Form& f = form->F();
    ASSERT_FALSE(FillNumbersShown(f).empty());
    f.UserClick("Button1");
    ASSERT_EQ(f["ListBox1"].ListItems().size(), 2u);
    EXPECT_EQ(FillNumbersShown(f), std::vector<std::string>{});
    form->StoreVisiblePages();
    const std::vector<std::string> before = PackageBytes(x.pkg, c, 1);
    const Shown first = ShownAfterItself(x.pkg, false), second = ShownAfterItself(x.pkg, true);

    for (const char* select : {"click", "double click"}) {
        SCOPED_TRACE(select);
        auto pick = [&](int row) {
            f.UserPick("ListBox1", row);
            if (std::string(select) == "double click") f.UserDoubleClick("ListBox1");
        };
        pick(0);
        std::string d = Differences(first, ShownBy(f));
        EXPECT_TRUE(d.empty()) << "the first entry:\n" << d;
        pick(1);
        EXPECT_EQ(FillNumbersShown(f), std::vector<std::string>{});
        d = Differences(second, ShownBy(f));
        EXPECT_TRUE(d.empty()) << "the second entry:\n" << d;
        form->StoreVisiblePages();
        f.Deactivate();
        for (int slot : c.slots(1)) EXPECT_EQ(FillNumbersIn(x.pkg, slot), std::vector<std::size_t>{}) << slot;
        pick(0);
        d = Differences(first, ShownBy(f));
        EXPECT_TRUE(d.empty()) << "the first entry again:\n" << d;
        form->StoreVisiblePages();
        EXPECT_EQ(ChangedSlots(before, PackageBytes(x.pkg, c, 1)), "");
    }
}

// The entries a project file holds, named as given (GBK); each has what Add asks of the last entry.
void PlaceEntries(DataPackage& pkg, const std::string& form, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (form == "Cylinder") {
            gbk::SetField(pkg.Cylinder[i]->Name, names[i]);
            pkg.Cylinder[i]->Property = 1;
        } else if (form == "Head") {
            gbk::SetField(pkg.Head[i]->Name, names[i]);
            pkg.Head[i]->Property = 1;
        } else if (form == "Flange") {
            gbk::SetField(pkg.Flange[i]->Name, names[i]);
            pkg.Flange[i]->Property = 1;
        } else {
            gbk::SetField(pkg.Nozzle[i]->Name, names[i]);
            pkg.Nozzle[i]->Location = 1;
            gbk::SetField(pkg.Nozzle[i]->ShellName, "筒体");
        }
    }
}

std::vector<std::string> RowCaptions(const formmodel::Form& f) {
    std::vector<std::string> v;
    for (const formmodel::ListItem& i : f["ListBox1"].ListItems()) v.push_back(i.caption);
    return v;
}

// A project read from a file, or thinned by a delete, gets a new entry under the first default name
// that no entry bears: never a second "圆筒2".
TEST_P(EntrySwitch, AddNamesTheNewEntryWithTheFirstFreeDefaultName) {
    const EntryFormCase& c = GetParam();
    const std::string form = c.name;
    if (form == "HeadCover") return;  // the head form's list, as for Head
    const std::string stem = form == "Cylinder" ? "圆筒" : form == "Head" ? "封头" : form == "Flange" ? "法兰" : "N";
    const struct { std::vector<std::string> stored; std::string added; } rows[] = {
        {{"1", "2"}, "3"},         // as read from the file: the running number is not 2 any more
        {{"1", "3"}, "2"},         // a gap left by a delete is filled
        {{"=上部", "2"}, "1"},     // a user's own name frees its number
        {{"2", "1", "3"}, "4"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> names;
        for (const std::string& n : row.stored) names.push_back(n[0] == '=' ? n.substr(1) : stem + n);
        SCOPED_TRACE(names.back());
        DataPackage pkg;
        PlaceEntries(pkg, form, names);
        std::unique_ptr<ListForm> open = c.open(x, pkg);
        open->F().UserClick("Button1");
        std::vector<std::string> want = names;
        want.push_back(stem + row.added);
        EXPECT_EQ(RowCaptions(open->F()), want);
    }

    // Three entries, the second deleted in the form: the next one takes the deleted one's name.
    DataPackage pkg;
    PlaceEntries(pkg, form, {stem + "1", stem + "2", stem + "3"});
    std::unique_ptr<ListForm> open = c.open(x, pkg);
    formmodel::Form& f = open->F();
    f.UserPick("ListBox1", 1);
    f.UserClick("Button2");
    ASSERT_EQ(RowCaptions(f), (std::vector<std::string>{stem + "1", stem + "3"}));
    f.UserClick("Button1");
    EXPECT_EQ(RowCaptions(f), (std::vector<std::string>{stem + "1", stem + "3", stem + "2"}));
}

INSTANTIATE_TEST_SUITE_P(ListForms, EntrySwitch, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<EntryFormCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The enabled and visible states of the controls and the pages' tabs.
Shown StatesBy(const formmodel::Form& f) {
    Shown s;
    for (const auto& [key, value] : ShownBy(f)) {
        auto endsWith = [&key](const std::string& tail) {
            return key.size() > tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (endsWith(".enabled") || endsWith(".visible") || endsWith(".tab")) s[key] = value;
    }
    return s;
}

// After the fill, the choices and boxes of the shown pages set another way: variant 1 unticks
// every box, 2 picks the last enabled item of every choice, 3 the middle one (then fills what
// they show).
void VaryShownChoices(formmodel::Form& f, const std::set<std::string>& leave, int variant) {
    if (variant == 0) return;
    for (int round = 0; round < 2; ++round) {
        for (int p = 0; p < f.PageCount(); ++p) {
            if (!f.TabVisible(p)) continue;
            f.UserSelectPage(p);
            for (Control* c : f.Controls()) {
                if (f.ActivePage() != p) break;
                if (c->Page() != p || !c->Visible() || !c->Enabled() || leave.count(c->Name())) continue;
                if (variant == 1 && c->GetKind() == Kind::CheckBox && c->Checked()) f.UserClick(c->Name());
                if (variant >= 2 && c->GetKind() == Kind::RadioGroup) {
                    const int n = static_cast<int>(c->Items().size());
                    for (int i = variant == 2 ? n - 1 : n / 2; i >= 0; --i) {
                        if (!c->ItemEnabled(i)) continue;
                        if (c->ItemIndex() != i) f.UserPick(c->Name(), i);
                        break;
                    }
                }
            }
        }
    }
    int next = 500;
    if (variant >= 2) FillShownPages(f, leave, next);
    f.UserSelectPage(0);
}

// Every choice and box of a form opened on the records runs its click rule once more, as a second
// click on what is shown; what that changes in the enabled and visible states is what the load
// left out. One line per rule that changes something.
std::string StatesTheRulesChange(const std::function<std::unique_ptr<ListForm>(DataPackage&)>& open,
                                 const DataPackage& records, const std::set<std::string>& restart) {
    std::vector<std::string> rules;
    {
        DataPackage copy;
        CopyPackage(records, copy);
        const std::unique_ptr<ListForm> form = open(copy);
        for (const Control* c : form->F().Controls())
            if ((c->GetKind() == Kind::CheckBox || c->GetKind() == Kind::RadioGroup ||
                 c->GetKind() == Kind::RadioButton) && c->onClick && !restart.count(c->Name()))
                rules.push_back(c->Name());
    }
    std::string found;
    for (const std::string& n : rules) {
        DataPackage copy;
        CopyPackage(records, copy);
        std::unique_ptr<ListForm> form = open(copy);
        formmodel::Form& f = form->F();
        const Control& c = f[n];
        if (!c.Visible() || (c.Page() >= 0 && !f.TabVisible(c.Page()))) continue;
        if (c.GetKind() == Kind::RadioGroup && c.ItemIndex() < 0) continue;
        if (c.GetKind() == Kind::RadioButton && !c.Checked()) continue;
        const Shown before = StatesBy(f);
        c.onClick();
        const std::string d = Differences(before, StatesBy(f));
        if (!d.empty()) found += n + ":\n" + d;
    }
    return found;
}

// A choice or box loaded from the records shows what its click rule gives: the pages and fields
// it shows, hides, enables and disables. The first entry filled, its choices and boxes set four
// ways, stored and opened again.
TEST_P(EntrySwitch, ALoadedEntryShowsWhatItsClickRulesGive) {
    const EntryFormCase& c = GetParam();
    if (std::string(c.name) != "Cylinder") x.OtherCylinders();
    for (int variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(variant);
        DataPackage pkg;
        CopyPackage(x.pkg, pkg);
        {
            std::unique_ptr<ListForm> form = c.open(x, pkg);
            c.fillFirst(form->F());
            int next = 0;
            FillShownPages(form->F(), c.leave, next);
            VaryShownChoices(form->F(), c.leave, variant);
            form->StoreVisiblePages();
            form->F().Close();
        }
        auto open = [&](DataPackage& records) { return c.open(x, records); };
        EXPECT_EQ(StatesTheRulesChange(open, pkg, c.restart), "");
    }
}

// The same for the tubesheet forms, on a project of their exchanger type.
TEST(TubeSheetForms, ALoadedSheetShowsWhatItsClickRulesGive) {
    for (int type = 1; type <= 4; ++type) {
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE("exchanger type " + std::to_string(type) + ", variant " + std::to_string(variant));
            Fixture x;
            x.OtherCylinders();
            for (int i = 1; i < 3; ++i) x.pkg.General[i]->ExchangerType = type;
            gbk::SetField(x.pkg.Flange[1]->Name, "管箱法兰");
            x.pkg.Flange[1]->Property = 2;
            gbk::SetField(x.pkg.Flange[2]->Name, "壳程法兰");
            x.pkg.Flange[2]->Property = 3;
            auto open = [&x, type](DataPackage& pkg) -> std::unique_ptr<ListForm> {
                TubeSheetForm::Services s;
                s.materials = &x.materials;
                s.gaskets = &x.gaskets;
                s.data.SetFolder(x.inst.Path("data"));
                auto h = std::make_unique<Held<TubeSheetForm>>();
                if (type == 4) h->form = std::make_unique<FixedTubeSheetForm>(pkg, *pkg.TubeSheet[3], s);
                else h->form = std::make_unique<RemovableBundleForm>(type == 1, pkg, *pkg.TubeSheet[type - 1], s);
                h->store = [](TubeSheetForm& f) { f.FormClose(); };
                h->form->Form().Activate();
                return h;
            };
            {
                std::unique_ptr<ListForm> form = open(x.pkg);
                int next = 0;
                FillShownPages(form->F(), {}, next);
                ASSERT_GT(next, 40);
                VaryShownChoices(form->F(), {}, variant);
                form->StoreVisiblePages();
            }
            EXPECT_EQ(StatesTheRulesChange(open, x.pkg, {}), "");
        }
    }
}

}  // namespace
