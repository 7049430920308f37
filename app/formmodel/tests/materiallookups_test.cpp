// The material lookups of the forms on a stand-in lookup: the calls each makes, the fields it
// fills, clears and leaves, and the boxes it shows; one table of cases.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "fakeservices.h"
#include "formmodel.h"
#include "listhelpers.h"
#include "materiallookups.h"
#include "recordingdesktop.h"
#include "testsupport.h"

using formmodel::Form;
using formmodel::Kind;
using formmodel::MaterialLookupRow;

namespace {

// A form holding every control a row names: choices with their items, option buttons, lists
// and edits.
std::unique_ptr<Form> FormFor(const MaterialLookupRow& r) {
    // The form is built from the row itself, so a case can only set controls that its row names.
    auto f = std::make_unique<Form>(r.form);
    // Rows leave unused fields null, and a control can be named in several fields, so null and
    // repeated names are skipped here. The first call for a name fixes its kind and items, which
    // is why the choices are added ahead of the edits below.
    auto add = [&f](const char* name, Kind kind, std::vector<std::string> items = {}) {
        if (!name || f->Has(name)) return;
        formmodel::Control& c = f->Add(name, kind, -1);
        if (!items.empty()) c.SetItems(items);
    };
    // This kind source uses two separate option buttons instead of one list. They get the same
    // group name so that they stand as one choice.
    if (r.kindFrom == formmodel::KindFrom::ButtonPair) {
        add(r.kind, Kind::RadioButton);
        add(r.kind2, Kind::RadioButton);
        (*f)[r.kind].group = (*f)[r.kind2].group = "pair";
    } else if (r.kindFrom != formmodel::KindFrom::Fixed) {
        // The item count decides what an index means. With two items, index 1 is 锻件 and the cases
        // expect kind 3; with three items, index 1 is 管材 and they expect kind 2. A wrong list here
        // would make a case ask for another product form.
        add(r.kind, Kind::RadioGroup,
            r.kindFrom == formmodel::KindFrom::TwoItems ? std::vector<std::string>{"板材", "锻件"}
                                                      : std::vector<std::string>{"板材", "管材", "锻件"});
    }
    add(r.typeB, Kind::RadioGroup, {"a型", "b型", "c型"});
    // The index of the choice is the standard number passed to the lookup: 0 for the first item, 1
    // for the second. The cases that leave it unset expect standard 1.
    add(r.standard, Kind::RadioGroup, {"GB/T 4732.2-2024", "GB/T 150.2-2024"});
    add(r.name, Kind::ComboBox);
    for (const char* n : {r.temperature, r.temperature2, r.size, r.fourthTemperature, r.yieldT}) add(n, Kind::Edit);
    for (const char* n : r.cleared) add(n, Kind::Edit);
    // The result fields of the three call groups become edits too. A group that a row does not
    // use, or uses in part, holds null names, which add passes over.
    for (const formmodel::CallFields* c : {&r.first, &r.room, &r.fourth})
        for (const char* n : {c->value, c->yield20, c->tensile20, c->modulus, c->expansion}) add(n, Kind::Edit);
    return f;
}

// One expected call to the material tables, in the order the braces below give it: {0, 11, 0, 100,
// 12} is standard 0, kind 11, row 0, 100 °C and size 12. A kind raised by 10 asks for the yield
// strength at temperature of the same product form, so 11 belongs to kind 1 and 13 to kind 3.
struct Call {
    int standard, kind, row;
    float temperature, size;
};

// One lookup run: setUp fills a fresh form, the fake tables and the extras, then the calls made,
// the texts left and the number of error boxes are compared. Only the fields listed are compared,
// so a field worth guarding has to be named even when it should end up empty.
struct Case {
    const char* title;
    const char* form;
    const char* handler;
    std::function<void(Form&, fakes::TableMaterials&, formmodel::LookupExtras&)> setUp;
    std::vector<Call> calls;
    std::vector<std::pair<const char*, const char*>> fields;  // field -> text after the lookup
    std::size_t boxes;
};

void Set(Form& f, const char* n, const std::string& t) { f[n].SetText(t); }

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"the head protocol: three calls, five fields", "TForm2", "ComboBox1Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             // Item 0 of the kind list gives kind 1 and item 0 of the standard list gives standard
             // 0. The numbers given to Add are standard, kind, name and temperature, then the
             // value, the yield strength at 20 °C and the modulus. The value is a stress for kind
             // 1 and a yield strength for kind 11, so 112.35 lands in Edit12 and not in Edit9.
             f["RadioGroup3"].SetItemIndex(0);
             f["RadioGroup22"].SetItemIndex(0);
             Set(f, "ComboBox1", "Q345R");
             Set(f, "Edit2", "100");
             Set(f, "Edit5", "12");
             m.Add(0, 1, "Q345R", 100, 137, 345, 201000);
             m.Add(0, 11, "Q345R", 100, 112.35f);
             m.Add(0, 1, "Q345R", 20, 189);
         },
         {{0, 1, 0, 100, 12}, {0, 11, 0, 100, 12}, {0, 1, 0, 20, 12}},
         {{"Edit9", "137"}, {"Edit11", "345"}, {"Edit13", "201000"}, {"Edit12", "112.35"}, {"Edit10", "189"}},
         0},
        {"the head of a bolted cover asks the lower row", "TForm2", "ComboBox1Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras& x) {
             f["RadioGroup3"].SetItemIndex(1);
             f["RadioGroup22"].SetItemIndex(1);
             Set(f, "ComboBox1", "16Mn");
             Set(f, "Edit2", "50");
             Set(f, "Edit5", "30");
             // The row comes from the extras and not from a control, and it has to reach the three
             // calls alike, the one at 20 °C included.
             x.row = 1;
             m.Add(1, 3, "16Mn", 50, 150, 280, 200000);
             m.Add(1, 13, "16Mn", 50, 260);
             m.Add(1, 3, "16Mn", 20, 160);
         },
         {{1, 3, 1, 50, 30}, {1, 13, 1, 50, 30}, {1, 3, 1, 20, 30}},
         {{"Edit9", "150"}, {"Edit12", "260"}, {"Edit10", "160"}},
         0},
        {"no yield strength at T: four fields and one box", "TForm2", "ComboBox1Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             // No standard is chosen and Edit5 stays empty, so the calls carry standard 1 and size
             // 0. Only the kind 11 entry is absent: its box appears, the old 999 is cleared, and
             // the call at 20 °C is still made.
             f["RadioGroup3"].SetItemIndex(0);
             Set(f, "ComboBox1", "Q345R");
             Set(f, "Edit2", "100");
             Set(f, "Edit12", "999");
             m.Add(1, 1, "Q345R", 100, 137, 345, 201000);
             m.Add(1, 1, "Q345R", 20, 189);
         },
         {{1, 1, 0, 100, 0}, {1, 11, 0, 100, 0}, {1, 1, 0, 20, 0}},
         {{"Edit9", "137"}, {"Edit11", "345"}, {"Edit13", "201000"}, {"Edit12", ""}, {"Edit10", "189"}},
         1},
        {"a material no table holds: three boxes, five fields empty", "TForm2", "ComboBox1Click",
         [](Form& f, fakes::TableMaterials&, formmodel::LookupExtras&) {
             // A failed call does not stop the head's lookup: the three calls run and fail one by
             // one, which gives three boxes. Edit2 is empty and is read as 0 °C. The fields start
             // at 1 so that the clearing can be seen.
             f["RadioGroup3"].SetItemIndex(0);
             Set(f, "ComboBox1", "XYZ");
             for (const char* e : {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"}) Set(f, e, "1");
         },
         {{1, 1, 0, 0, 0}, {1, 11, 0, 0, 0}, {1, 1, 0, 20, 0}},
         {{"Edit9", ""}, {"Edit10", ""}, {"Edit11", ""}, {"Edit12", ""}, {"Edit13", ""}},
         3},
        {"an empty name makes no call", "TForm2", "ComboBox1Click",
         [](Form& f, fakes::TableMaterials&, formmodel::LookupExtras&) {
             // The old result is cleared before the empty name ends the lookup, so no value of an
             // earlier material stays on show.
             f["RadioGroup3"].SetItemIndex(0);
             Set(f, "Edit9", "1");
         },
         {},
         {{"Edit9", ""}},
         0},
        {"a segment without a type: five fields empty, no call", "TForm2", "ComboBox28Click",
         [](Form& f, fakes::TableMaterials&, formmodel::LookupExtras&) {
             // The name is set but no product form is chosen. The lookup clears its fields and
             // stops without a box, unlike the three-item choice in the next case, which still
             // asks.
             Set(f, "ComboBox28", "Q345R");
             for (const char* e : {"Edit122", "Edit123", "Edit124", "Edit125", "Edit126"}) Set(f, e, "1");
         },
         {},
         {{"Edit122", ""}, {"Edit123", ""}, {"Edit124", ""}, {"Edit125", ""}, {"Edit126", ""}},
         0},
        {"a three-item choice without a choice asks kind 0", "TForm2", "ComboBox2Click",
         [](Form& f, fakes::TableMaterials&, formmodel::LookupExtras&) {
             // The kind of a three-item choice is its index plus 1, and an unset choice comes out
             // as 0. The call is still made, finds nothing and shows one box.
             Set(f, "ComboBox2", "Q245R");
             Set(f, "Edit20", "10");
         },
         {{1, 0, 0, 0, 10}},
         {{"Edit23", ""}},
         1},
        {"a segment ends at its first failure", "TForm2", "ComboBox27Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             // The checked button stands for forgings, kind 3. The first call succeeds and fills
             // three fields, then kind 13 is not found and the lookup stops. The call at 20 °C is
             // never made, so Edit116 stays empty and there is one box, where the head would have
             // gone on.
             f["RadioButton9"].SetChecked(true);
             f["RadioGroup22"].SetItemIndex(0);
             Set(f, "ComboBox27", "16Mn");
             Set(f, "Edit100", "40");
             Set(f, "Edit2", "200");
             m.Add(0, 3, "16Mn", 200, 140, 275, 186000);
         },
         {{0, 3, 0, 200, 40}, {0, 13, 0, 200, 40}},
         {{"Edit115", "140"}, {"Edit117", "275"}, {"Edit119", "186000"}, {"Edit118", ""}, {"Edit116", ""}},
         1},
        {"the flange's stress row falls back to row 0 without a box", "TForm4", "ComboBox2Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             f["RadioGroup3"].SetItemIndex(1);
             Set(f, "ComboBox2", "16Mn");
             Set(f, "Edit43", "150");
             Set(f, "Edit12", "50");
             // The fake refuses row 1 at both temperatures, though the entries below exist. Each
             // temperature therefore takes two calls, row 1 and then row 0, and the fallback at
             // 150 °C does not carry over: the lookup at 20 °C starts again with row 1.
             m.failingRows = {1};
             m.Add(1, 3, "16Mn", 150, 150, 0, 195000);
             m.Add(1, 3, "16Mn", 20, 170, 0, 201000);
         },
         {{1, 3, 1, 150, 50}, {1, 3, 0, 150, 50}, {1, 3, 1, 20, 50}, {1, 3, 0, 20, 50}},
         {{"Edit19", "150"}, {"Edit21", "195000"}, {"Edit20", "170"}, {"Edit22", "201000"}},
         0},
        {"a type b tubesheet asks row 0 once, at the greater temperature", "TForm5", "ComboBox1Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             f["RadioGroup3"].SetItemIndex(0);
             // Item 1 is b型, which takes the plain path: one call with row 0 and no retry. The
             // temperature is max(150, 200) = 200 and the size 60 comes from Edit11. The tables
             // are empty, so the single call gives a single box.
             f["RadioGroup2"].SetItemIndex(1);
             f["RadioGroup6"].SetItemIndex(0);
             Set(f, "ComboBox1", "Q345R");
             Set(f, "Edit2", "150");
             Set(f, "Edit4", "200");
             Set(f, "Edit11", "60");
         },
         {{0, 1, 0, 200, 60}},
         {{"Edit17", ""}, {"Edit18", ""}, {"Edit37", ""}},
         1},
        {"tubes at T = max(150, 200)", "TForm5", "ComboBox2Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             // Only the standard is chosen here. The tubes have no product form to pick, and their
             // calls go out with kind 2, and 12 for the yield strength at temperature.
             f["RadioGroup6"].SetItemIndex(1);
             Set(f, "ComboBox2", "10");
             Set(f, "Edit2", "150");
             Set(f, "Edit4", "200");
             Set(f, "Edit23", "2");
             m.Add(1, 2, "10", 200, 100, 205, 183000);
             m.Add(1, 12, "10", 200, 150);
             m.Add(1, 2, "10", 20, 137);
         },
         {{1, 2, 0, 200, 2}, {1, 12, 0, 200, 2}, {1, 2, 0, 20, 2}},
         {{"Edit24", "100"}, {"Edit26", "205"}, {"Edit28", "183000"}, {"Edit27", "150"}, {"Edit25", "137"}},
         0},
        {"the fixed tubesheet's tubes: a fourth call at the tube metal temperature", "TForm7", "ComboBox2Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             f["RadioGroup8"].SetItemIndex(0);
             Set(f, "ComboBox2", "10");
             Set(f, "Edit2", "100");
             Set(f, "Edit4", "80");
             // Edit6 feeds the fourth call alone. The first two calls use max(100, 80) = 100 °C,
             // so the modulus at 100 °C goes to Edit29 while the modulus and expansion at 60 °C go
             // to Edit35 and Edit36.
             Set(f, "Edit6", "60");
             Set(f, "Edit24", "2");
             m.Add(0, 2, "10", 100, 100, 205, 190000);
             m.Add(0, 12, "10", 100, 160);
             m.Add(0, 2, "10", 20, 137);
             m.Add(0, 2, "10", 60, 110, 205, 195000, 0.00001234f);
         },
         {{0, 2, 0, 100, 2}, {0, 12, 0, 100, 2}, {0, 2, 0, 20, 2}, {0, 2, 0, 60, 2}},
         {{"Edit29", "190000"}, {"Edit35", "195000"}, {"Edit36", "1.234E-05"}},
         0},
        {"a nozzle shell the tables lack shows its stored values, no box", "TForm3", "ComboBox1Click",
         [](Form& f, fakes::TableMaterials&, formmodel::LookupExtras& x) {
             // The extras keep only a pointer to these numbers and the lookup runs after this
             // function has returned, so the array has to be static. Its order is stress, yield
             // strength, tensile strength and expansion, matching Edit18 to Edit21.
             static const float stored[4] = {137, 245, 400, 0.0000125f};
             f["RadioGroup3"].SetItemIndex(0);
             Set(f, "ComboBox1", "SPECIAL");
             Set(f, "Edit4", "100");
             x.storedValues = stored;
         },
         {{1, 1, 0, 100, 0}},
         {{"Edit18", "137"}, {"Edit19", "245"}, {"Edit20", "400"}, {"Edit21", "1.250E-05"}},
         0},
        {"a nozzle the tables lack: four fields empty and a box", "TForm3", "ComboBox2Click",
         [](Form& f, fakes::TableMaterials&, formmodel::LookupExtras&) {
             // Item 1 of the three-item list is 管材, kind 2. With no stored values in the extras,
             // the failed call clears the four fields and shows a box.
             f["RadioGroup4"].SetItemIndex(1);
             Set(f, "ComboBox2", "SPECIAL");
             for (const char* e : {"Edit28", "Edit29", "Edit30", "Edit31"}) Set(f, e, "1");
         },
         {{1, 2, 0, 0, 0}},
         {{"Edit28", ""}, {"Edit29", ""}, {"Edit30", ""}, {"Edit31", ""}},
         1},
        {"a nozzle's four values", "TForm3", "ComboBox2Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             f["RadioGroup4"].SetItemIndex(1);
             f["RadioGroup1"].SetItemIndex(0);
             Set(f, "ComboBox2", "20");
             Set(f, "Edit4", "100");
             Set(f, "Edit25", "8");
             // The last three numbers are modulus, expansion and tensile strength. The modulus is
             // 0 and has no field in this case; 410 goes to Edit30 ahead of the expansion in
             // Edit31, so the fields do not follow the order of the arguments.
             m.Add(0, 2, "20", 100, 130, 245, 0, 0.00001234f, 410);
         },
         {{0, 2, 0, 100, 8}},
         {{"Edit28", "130"}, {"Edit29", "245"}, {"Edit30", "410"}, {"Edit31", "1.234E-05"}},
         0},
        {"a ring: one call, yield strength at T with the section's thickness", "TForm2", "ComboBox16Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras& x) {
             f["RadioGroup16"].SetItemIndex(0);
             f["RadioGroup22"].SetItemIndex(0);
             Set(f, "ComboBox16", "Q235B");
             Set(f, "Edit2", "-20");
             // The section's thickness reaches the call through the extras, not through an edit. A
             // ring asks for kind 11 straight away, without a kind 1 call before it, and the
             // negative temperature is passed on unchanged.
             x.ringThickness = 6;
             m.Add(0, 11, "Q235B", -20, 235);
         },
         {{0, 11, 0, -20, 6}},
         {{"Edit75", "235"}},
         0},
        {"bolts at their temperature and at 20 °C, GB/T 150.2 always", "TForm2", "ComboBox6Click",
         [](Form& f, fakes::TableMaterials& m, formmodel::LookupExtras&) {
             Set(f, "ComboBox6", "35CrMoA");
             Set(f, "Edit89", "150");
             // The bolt size does not take part in the search: the calls are expected with size 0
             // although M24 is set. Only the entry at 150 °C exists, so the call at 20 °C accounts
             // for the one box.
             Set(f, "ComboBox5", "M24");
             m.Add(1, 4, "35CrMoA", 150, 210);
         },
         {{1, 4, 0, 150, 0}, {1, 4, 0, 20, 0}},
         {{"Edit37", "210"}, {"Edit36", ""}},
         1},
    };
    return cases;
}

}  // namespace

TEST(MaterialLookups, OneTableOfCases) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.title);
        // A new recorder for each case starts the box count at zero. It has to exist before the
        // lookup runs, since it collects the boxes that are counted below.
        platform::RecordingDesktop desk;
        const MaterialLookupRow* row = formmodel::FindMaterialLookup(c.form, c.handler);
        // FormFor reads the row through this pointer, so a missing row must end the test here.
        // That also skips the cases after it.
        ASSERT_NE(row, nullptr);
        std::unique_ptr<Form> form = FormFor(*row);
        fakes::TableMaterials materials;
        formmodel::LookupExtras extras;
        c.setUp(*form, materials, extras);
        formmodel::RunMaterialLookup(*form, *row, materials, extras);
        // A differing count ends the test before the loop below can index past the calls that were
        // recorded.
        ASSERT_EQ(materials.calls.size(), c.calls.size());
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& got = materials.calls[i];
            EXPECT_EQ(got.standard, c.calls[i].standard);
            EXPECT_EQ(got.kind, c.calls[i].kind);
            EXPECT_EQ(got.row, c.calls[i].row);
            EXPECT_FLOAT_EQ(got.temperature, c.calls[i].temperature);
            EXPECT_FLOAT_EQ(got.thickness, c.calls[i].size);
        }
        for (auto& [field, text] : c.fields) EXPECT_EQ((*form)[field].Text(), text) << field;
        EXPECT_EQ(desk.messages.size(), c.boxes);
        for (auto& m : desk.messages) {
            EXPECT_EQ(m.icon, platform::Icon::Error);
            // A row without a title of its own falls back to the general caption.
            EXPECT_EQ(m.caption, row->title ? row->title : "材料性能数据不能找到原因");
        }
    }
}

TEST(MaterialLookups, TheTableHoldsTheLookupsOfTheSixForms) {
    const auto& table = formmodel::MaterialLookupTable();
    EXPECT_EQ(table.size(), 28u);
    std::set<std::string> handlers;
    for (const MaterialLookupRow& r : table) handlers.insert(std::string(r.form) + "::" + r.handler);
    // The set drops repeats, so 28 names from 28 rows prove that no form and handler pair occurs
    // twice. A repeated pair would leave the search by form and handler ambiguous.
    EXPECT_EQ(handlers.size(), 28u);
    EXPECT_STREQ(formmodel::FindMaterialLookup("TForm4", "ComboBox1Click")->title,
                 "与法兰相连的圆筒按GB/T150.2材料性能数据不能找到原因");
    EXPECT_EQ(formmodel::FindMaterialLookup("TForm9", "ComboBox1Click"), nullptr);
}

// The thickness of a ring's lookup is the one the section designation states.
TEST(MaterialLookups, RingThicknessFromTheSize) {
    testsupport::TempInstallation inst;
    // No section file is written for this test, so the thickness has to come from the designation
    // itself: its last number, 6 in L63x6 and 8 in L100x63x8.
    InstalledRingSections rings;
    EXPECT_FLOAT_EQ(rings.Thickness("等边角钢", "L63x6"), 6);
    EXPECT_FLOAT_EQ(rings.Thickness("不等边角钢", "L100x63x8"), 8);
}

// optype1.dat of two records: the second one's H 63, A 7.288 cm², I 27.12 cm⁴, E 1.78 cm give
// area 7.288·100 = 728.8 mm², inertia 27.12·10⁴ = 271200 mm⁴, C = 1.78·10 = 17.8 mm and
// D = 63 − 17.8 = 45.2 mm; a size the file lacks empties the four with a warning.
TEST(MaterialLookups, SectionPropertiesFromTheTable) {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desk;
    inst.Write("data/optype1.dat", "L50x5 50 3.77 3.77 4.803 11.21 1.42\nL63x6 63 4.98 4.98 7.288 27.12 1.78\n");
    InstalledRingSections rings;
    Form f("TForm2");
    // The control names are handed to the function as arguments, so the form needs just these five
    // edits under names of the test's choosing.
    for (const char* n : {"Size", "Area", "Inertia", "C", "D"}) f.Add(n, Kind::Edit, -1);
    f["Size"].SetText("L63x6");
    ShowRingSectionProperties(f, &rings, "Size", "Area", "Inertia", "C", "D");
    EXPECT_EQ(f["Area"].Text(), "728.8");
    EXPECT_EQ(f["Inertia"].Text(), "271200");
    EXPECT_EQ(f["C"].Text(), "17.8");
    EXPECT_EQ(f["D"].Text(), "45.2");
    EXPECT_TRUE(desk.messages.empty());
    // The four edits still show the numbers of L63x6, so finding them empty afterwards proves they
    // were cleared and not merely left alone.
    f["Size"].SetText("L75x8");
    ShowRingSectionProperties(f, &rings, "Size", "Area", "Inertia", "C", "D");
    for (const char* n : {"Area", "Inertia", "C", "D"}) EXPECT_EQ(f[n].Text(), "") << n;
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_NE(desk.messages[0].text.find("L75x8"), std::string::npos);
}

// A name typed into a material list and left runs the list's pick rule, once the text is an item
// of the list; a pick is not looked up again on leaving, nor is a list left unchanged, nor a
// name of the user's own; a list with an exit rule of its own keeps it.
TEST(MaterialLookups, TypedListedNameLeftRunsThePickRule) {
    Form f("TForm4");
    f.AddPage("TabSheet1", "p");
    f.Add("ComboBox2", Kind::ComboBox, 0).SetItems({"Q245R", "Q345R"});
    f.Add("ComboBox9", Kind::ComboBox, 0).SetItems({"Q345R"});
    f.Add("Edit1", Kind::Edit, 0);
    std::vector<std::string> looked;
    int ownExits = 0;
    // The handlers record the text at the moment they run, so the list shows both how often a
    // lookup ran and for which name.
    f["ComboBox2"].onClick = [&] { looked.push_back(f["ComboBox2"].Text()); };
    f["ComboBox9"].onClick = [&] { looked.push_back("9:" + f["ComboBox9"].Text()); };
    f["ComboBox9"].onExit = [&] { ++ownExits; };
    // This comes after ComboBox9 got its exit handler. Called earlier, the assignment above would
    // simply replace whatever had been installed, and the test would no longer show that an
    // existing exit rule is kept.
    formmodel::LookUpTypedMaterialNames(f, {"ComboBox2", "ComboBox9"});

    f.UserPick("ComboBox2", 0);
    f.UserFocus("Edit1");
    EXPECT_EQ(looked, std::vector<std::string>{"Q245R"});  // the pick alone
    f.UserFocus("ComboBox2");
    f.UserFocus("Edit1");
    EXPECT_EQ(looked.size(), 1u);  // left unchanged
    // The first text is only the start of a grade; the second is a full item of the list. Neither
    // runs a lookup while the focus stays in the box, so a half-typed name is never searched for.
    f.UserType("ComboBox2", "Q34");
    f.UserType("ComboBox2", "Q345R");
    EXPECT_EQ(looked.size(), 1u);  // nothing while typing
    f.UserFocus("Edit1");
    EXPECT_EQ(looked, (std::vector<std::string>{"Q245R", "Q345R"}));
    f.UserType("ComboBox2", "MYGRADE");
    f.UserFocus("Edit1");
    EXPECT_EQ(looked.size(), 2u);  // not in the list
    // Q345R is an item of this list too, so the same typing in ComboBox2 would have run a lookup.
    // Here only the list's own exit handler counts up.
    f.UserType("ComboBox9", "Q345R");
    f.UserFocus("Edit1");
    EXPECT_EQ(ownExits, 1);
    EXPECT_EQ(looked.size(), 2u);  // its own exit rule decides
    EXPECT_EQ(formmodel::MaterialListsOf("TForm4"), (std::vector<std::string>{"ComboBox1", "ComboBox2", "ComboBox5"}));
}
