/*
 * Runs the material lookups of the input forms from one table, whose rows say which controls give
 * the query and which fields take the answer. FindMaterialLookup finds the row of a click handler.
 * RunMaterialLookup then empties fields, works out the query, asks the MaterialLookup and shows
 * values or a failure box; the row's variant sets the number of queries and whether a failure ends
 * them. LookUpTypedNamesAndChosenSizes wraps the rules of the lists so that typed text is looked
 * up when the list is left. It keeps the rules it finds, so they must be set before it runs.
 */
#include "materiallookups.h"
#include <algorithm>
#include <memory>
#include "binding.h"
#include "platform.h"

namespace formmodel {

const char* const MaterialFailureTitle = "材料性能数据不能找到原因";

namespace {

using K = KindFrom;
using R = RowFrom;
using T = TablesFrom;
using V = Variant;

// One row per lookup: its form and handler, where kind, row, tables, name, temperature and size
// come from, the variant, the fields emptied first and the fields of each call.
const std::vector<MaterialLookupRow> Table = {
    // Head form: the head material on "封头数据".
    {"TForm2", "ComboBox1Click", K::TwoItems, "RadioGroup3", nullptr, 0, R::Given, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox1", "Edit2", nullptr, "Edit5", V::Protocol, nullptr,
     {"Edit9", "Edit11", "Edit13", "Edit12", "Edit10"}, {"Edit9", "Edit11", nullptr, "Edit13"}, "Edit12", {"Edit10"},
     nullptr, {}},
    // The cylinders under a spherical cap, a flat cover and a cone (large and small end).
    {"TForm2", "ComboBox2Click", K::ThreeItems, "RadioGroup5", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox2", "Edit2", nullptr, "Edit20", V::Single, nullptr, {"Edit23"}, {"Edit23"}, nullptr, {},
     nullptr, {}},
    {"TForm2", "ComboBox3Click", K::ThreeItems, "RadioGroup8", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox3", "Edit2", nullptr, "Edit25", V::Single, nullptr, {"Edit28"}, {"Edit28"}, nullptr, {},
     nullptr, {}},
    // The bolts of a bolted cover.
    {"TForm2", "ComboBox6Click", K::Fixed, nullptr, nullptr, 4, R::Zero, nullptr, 0, T::Gb150, nullptr, "ComboBox6",
     "Edit89", nullptr, "ComboBox5", V::RoomAdded, nullptr, {"Edit37", "Edit36"}, {"Edit37"}, nullptr, {"Edit36"},
     nullptr, {}},
    {"TForm2", "ComboBox8Click", K::ThreeItems, "RadioGroup10", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox8", "Edit2", nullptr, "Edit51", V::Single, nullptr, {"Edit54"}, {"Edit54"}, nullptr, {},
     nullptr, {}},
    {"TForm2", "ComboBox9Click", K::ThreeItems, "RadioGroup11", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox9", "Edit2", nullptr, "Edit57", V::Single, nullptr, {"Edit60"}, {"Edit60"}, nullptr, {},
     nullptr, {}},
    // The rings: end rings, rings 1 to 3 on the cone.
    {"TForm2", "ComboBox10Click", K::TwoItems, "RadioGroup14", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox10", "Edit2", nullptr, nullptr, V::Ring, nullptr, {"Edit65"}, {}, "Edit65", {}, nullptr,
     {}},
    {"TForm2", "ComboBox13Click", K::TwoItems, "RadioGroup15", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox13", "Edit2", nullptr, nullptr, V::Ring, nullptr, {"Edit70"}, {}, "Edit70", {}, nullptr,
     {}},
    {"TForm2", "ComboBox16Click", K::TwoItems, "RadioGroup16", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox16", "Edit2", nullptr, nullptr, V::Ring, nullptr, {"Edit75"}, {}, "Edit75", {}, nullptr,
     {}},
    {"TForm2", "ComboBox21Click", K::TwoItems, "RadioGroup18", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox21", "Edit2", nullptr, nullptr, V::Ring, nullptr, {"Edit102"}, {}, "Edit102", {},
     nullptr, {}},
    {"TForm2", "ComboBox24Click", K::TwoItems, "RadioGroup19", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox24", "Edit2", nullptr, nullptr, V::Ring, nullptr, {"Edit108"}, {}, "Edit108", {},
     nullptr, {}},
    // The cone segments 1 to 4.
    {"TForm2", "ComboBox27Click", K::ButtonPair, "RadioButton8", "RadioButton9", 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox27", "Edit2", nullptr, "Edit100", V::FiveValues, nullptr,
     {"Edit115", "Edit116", "Edit117", "Edit118", "Edit119"}, {"Edit115", "Edit117", nullptr, "Edit119"}, "Edit118",
     {"Edit116"}, nullptr, {}},
    {"TForm2", "ComboBox28Click", K::ButtonPair, "RadioButton10", "RadioButton11", 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox28", "Edit2", nullptr, "Edit120", V::FiveValues, nullptr,
     {"Edit122", "Edit123", "Edit124", "Edit125", "Edit126"}, {"Edit122", "Edit124", nullptr, "Edit126"}, "Edit125",
     {"Edit123"}, nullptr, {}},
    {"TForm2", "ComboBox29Click", K::ButtonPair, "RadioButton12", "RadioButton13", 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox29", "Edit2", nullptr, "Edit127", V::FiveValues, nullptr,
     {"Edit129", "Edit130", "Edit131", "Edit132", "Edit133"}, {"Edit129", "Edit131", nullptr, "Edit133"}, "Edit132",
     {"Edit130"}, nullptr, {}},
    {"TForm2", "ComboBox30Click", K::ButtonPair, "RadioButton14", "RadioButton15", 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup22", "ComboBox30", "Edit2", nullptr, "Edit134", V::FiveValues, nullptr,
     {"Edit136", "Edit137", "Edit138", "Edit139", "Edit140"}, {"Edit136", "Edit138", nullptr, "Edit140"}, "Edit139",
     {"Edit137"}, nullptr, {}},
    // Nozzle form: the shell and the nozzle.
    {"TForm3", "ComboBox1Click", K::ThreeItems, "RadioGroup3", nullptr, 0, R::Given, nullptr, 0, T::Choice,
     "RadioGroup1", "ComboBox1", "Edit4", nullptr, "Edit14", V::Nozzle, nullptr, {},
     {"Edit18", "Edit19", "Edit20", nullptr, "Edit21"}, nullptr, {}, nullptr, {}},
    {"TForm3", "ComboBox2Click", K::ThreeItems, "RadioGroup4", nullptr, 0, R::Zero, nullptr, 0, T::Choice,
     "RadioGroup1", "ComboBox2", "Edit4", nullptr, "Edit25", V::Nozzle, nullptr, {},
     {"Edit28", "Edit29", "Edit30", nullptr, "Edit31"}, nullptr, {}, nullptr, {}},
    // Flange form: the cylinder, the flange, the bolts.
    {"TForm4", "ComboBox1Click", K::ThreeItems, "RadioGroup1", nullptr, 0, R::Zero, nullptr, 0, T::Gb150, nullptr,
     "ComboBox1", "Edit43", nullptr, "Edit4", V::RoomAdded, "与法兰相连的圆筒按GB/T150.2材料性能数据不能找到原因", {},
     {"Edit7"}, nullptr, {"Edit8"}, nullptr, {}},
    {"TForm4", "ComboBox2Click", K::TwoItems, "RadioGroup3", nullptr, 0, R::LowFallback, nullptr, 0, T::Gb150,
     nullptr, "ComboBox2", "Edit43", nullptr, "Edit12", V::Fallback, nullptr, {},
     {"Edit19", nullptr, nullptr, "Edit21"}, nullptr, {"Edit20", nullptr, nullptr, "Edit22"}, nullptr, {}},
    {"TForm4", "ComboBox5Click", K::Fixed, nullptr, nullptr, 4, R::Zero, nullptr, 0, T::Gb150, nullptr, "ComboBox5",
     "Edit41", nullptr, "ComboBox4", V::RoomAdded, nullptr, {}, {"Edit31"}, nullptr, {"Edit32"}, nullptr, {}},
    // U-tube form: the tubesheet and the tubes.
    {"TForm5", "ComboBox1Click", K::TwoItems, "RadioGroup3", nullptr, 0, R::LowFallback, "RadioGroup2", 1, T::Choice,
     "RadioGroup6", "ComboBox1", "Edit2", "Edit4", "Edit11", V::Fallback, nullptr, {"Edit17", "Edit18", "Edit37"},
     {"Edit17", nullptr, nullptr, "Edit18"}, nullptr, {"Edit37"}, nullptr, {}},
    {"TForm5", "ComboBox2Click", K::Fixed, nullptr, nullptr, 2, R::Zero, nullptr, 0, T::Choice, "RadioGroup6",
     "ComboBox2", "Edit2", "Edit4", "Edit23", V::FiveValues, nullptr, {"Edit24", "Edit26", "Edit28", "Edit27", "Edit25"},
     {"Edit24", "Edit26", nullptr, "Edit28"}, "Edit27", {"Edit25"}, nullptr, {}},
    // Floating-head form.
    {"TForm6", "ComboBox1Click", K::TwoItems, "RadioGroup3", nullptr, 0, R::LowFallback, "RadioGroup2", 1, T::Choice,
     "RadioGroup6", "ComboBox1", "Edit2", "Edit4", "Edit11", V::Fallback, nullptr, {"Edit17", "Edit18", "Edit38"},
     {"Edit17", nullptr, nullptr, "Edit18"}, nullptr, {"Edit38"}, nullptr, {}},
    {"TForm6", "ComboBox2Click", K::Fixed, nullptr, nullptr, 2, R::Zero, nullptr, 0, T::Choice, "RadioGroup6",
     "ComboBox2", "Edit2", "Edit4", "Edit23", V::FiveValues, nullptr, {"Edit24", "Edit26", "Edit28", "Edit27", "Edit25"},
     {"Edit24", "Edit26", nullptr, "Edit28"}, "Edit27", {"Edit25"}, nullptr, {}},
    // Fixed tubesheet form: tubesheet, tubes (with the fourth call), cover flange, its bolts.
    {"TForm7", "ComboBox1Click", K::TwoItems, "RadioGroup3", nullptr, 0, R::LowFallback, "RadioGroup2", 0, T::Choice,
     "RadioGroup8", "ComboBox1", "Edit2", "Edit4", "Edit12", V::Fallback, nullptr, {"Edit18", "Edit19", "Edit50"},
     {"Edit18", nullptr, nullptr, "Edit19"}, nullptr, {"Edit50"}, nullptr, {}},
    {"TForm7", "ComboBox2Click", K::Fixed, nullptr, nullptr, 2, R::Zero, nullptr, 0, T::Choice, "RadioGroup8",
     "ComboBox2", "Edit2", "Edit4", "Edit24", V::FiveValues, nullptr,
     {"Edit25", "Edit27", "Edit29", "Edit28", "Edit26", "Edit35", "Edit36"}, {"Edit25", "Edit27", nullptr, "Edit29"},
     "Edit28", {"Edit26"}, "Edit6", {nullptr, nullptr, nullptr, "Edit35", "Edit36"}},
    {"TForm7", "ComboBox10Click", K::TwoItems, "RadioGroup6", nullptr, 0, R::LowFallback, nullptr, 0, T::Gb4732,
     nullptr, "ComboBox10", "Edit4", nullptr, "Edit54", V::Fallback, nullptr, {}, {"Edit55", nullptr, nullptr, "Edit57"},
     nullptr, {"Edit56", nullptr, nullptr, "Edit58"}, nullptr, {}},
    {"TForm7", "ComboBox12Click", K::Fixed, nullptr, nullptr, 4, R::Zero, nullptr, 0, T::Gb150, nullptr, "ComboBox12",
     "Edit62", nullptr, "ComboBox11", V::RoomAdded, nullptr, {}, {"Edit63"}, nullptr, {"Edit64"}, nullptr, {}},
};

void SetField(Form& form, const char* name, const std::string& text) {
    // A null name means the row has no field for this value, so the value is dropped.
    if (name) form[name].SetText(text);
}

// The fields of one call.
std::vector<const char*> FieldsOf(const CallFields& f) {
    // Lists the fields of one call that exist, so a failed call can empty its own fields and leave
    // those of the calls before it.
    std::vector<const char*> out;
    for (const char* n : {f.value, f.yield20, f.tensile20, f.modulus, f.expansion})
        if (n) out.push_back(n);
    return out;
}

void Show(Form& form, const CallFields& f, const MaterialAnswer& a) {
    SetField(form, f.value, ShowNumber(a.value));
    SetField(form, f.yield20, ShowNumber(a.yieldStrength));
    SetField(form, f.tensile20, ShowNumber(a.tensileStrength));
    SetField(form, f.modulus, ShowNumber(a.elasticModulus));
    // Expansion coefficients are very small numbers, hence the exponent form instead of
    // ShowNumber.
    SetField(form, f.expansion, ShowExponent(a.expansionCoefficient));
}

void Clear(Form& form, const std::vector<const char*>& fields) {
    for (const char* n : fields) SetField(form, n, std::string());
}

// The query kind; 0 ends the lookup for the choices that cannot give it.
struct KindAnswer {
    // False when the choice controls give no kind; RunMaterialLookup then returns without a query
    // or a message.
    bool go;
    int kind;
};

KindAnswer KindOf(const Form& form, const MaterialLookupRow& r) {
    switch (r.kindFrom) {
    case K::Fixed: return {true, r.fixedKind};
    // The items 0, 1 and 2 give the kinds 1, 2 and 3.
    case K::ThreeItems: return {true, form[r.kind].ItemIndex() + 1};
    // These groups leave out kind 2, the kind the tube rows have fixed, so the second item gives 3
    // and not 2. Any other index ends the lookup.
    case K::TwoItems: {
        int item = form[r.kind].ItemIndex();
        if (item == 0) return {true, 1};
        if (item == 1) return {true, 3};
        return {false, 0};
    }
    case K::ButtonPair:
        // The first button is asked first. With neither checked there is no kind and the lookup
        // ends.
        if (form[r.kind].Checked()) return {true, 1};
        if (form[r.kind2].Checked()) return {true, 3};
        return {false, 0};
    }
    return {false, 0};
}

// Gives the standard number of the query: 0 for GB/T 4732, 1 for GB/T 150. With a choice on the
// form, item 0 gives 0 and any other index gives 1.
int StandardOf(const Form& form, const MaterialLookupRow& r) {
    switch (r.tables) {
    case T::Gb150: return 1;
    case T::Gb4732: return 0;
    case T::Choice: return form[r.standard].ItemIndex() == 0 ? 0 : 1;
    }
    return 1;
}

}  // namespace

const std::vector<MaterialLookupRow>& MaterialLookupTable() { return Table; }

// The pointer leads into the constant table and stays valid while the program runs. It is null
// when no row has this form and handler, so the caller must check it before use.
const MaterialLookupRow* FindMaterialLookup(const std::string& form, const std::string& handler) {
    for (const MaterialLookupRow& r : Table)
        if (form == r.form && handler == r.handler) return &r;
    return nullptr;
}

void ShowMaterialFailure(const std::string& reason, const char* title) {
    platform::ShowMessage(title ? title : MaterialFailureTitle, reason, platform::Icon::Error, platform::Buttons::Ok);
}

void RunMaterialLookup(Form& form, const MaterialLookupRow& r, MaterialLookup& lookup, const LookupExtras& extras) {
    // Comes before the checks below, so a lookup that ends for want of a kind or a name still
    // removes the values of the earlier material. Rows with an empty cleared list keep their
    // fields until a call succeeds or fails.
    Clear(form, r.cleared);
    KindAnswer k = KindOf(form, r);
    if (!k.go) return;
    const std::string name = form[r.name].Text();
    if (name.empty()) return;

    float temperature = ReadNumber(form[r.temperature].Text());
    // With two temperature fields the higher one counts: 150 and 200 give a query at 200.
    if (r.temperature2) temperature = std::max(temperature, ReadNumber(form[r.temperature2].Text()));
    // A row without a size field, as the ring rows are, takes the thickness its caller worked out
    // and passed in extras.
    const float size = r.size ? ReadNumber(form[r.size].Text()) : extras.ringThickness;
    const int standard = StandardOf(form, r);
    // Given takes the caller's row, LowFallback starts with row 1, and the rest use row 0.
    int row = r.row == R::Given ? extras.row : (r.row == R::LowFallback ? 1 : 0);
    bool fallback = r.row == R::LowFallback;
    // With this item chosen the query goes straight to row 0, so there is nothing left to fall
    // back to.
    if (r.typeB && form[r.typeB].ItemIndex() == r.typeBItem) {
        row = 0;
        fallback = false;
    }

    // One call with its fields; false when it failed (fields cleared, box shown).
    auto call = [&](int kind, float t, const CallFields& fields) {
        MaterialAnswer a = lookup.Query(standard, kind, row, name, t, size);
        // Row 1 has no answer, so the same query is tried with row 0. The fields and the failure
        // box then follow this second answer, not the first.
        if (a.status != 0 && fallback) a = lookup.Query(standard, kind, 0, name, t, size);
        if (a.status == 0) {
            Show(form, fields, a);
            return true;
        }
        // Only the fields of this call are emptied. Values shown by an earlier call of the same
        // lookup stay.
        Clear(form, FieldsOf(fields));
        ShowMaterialFailure(a.reason, r.title);
        return false;
    };
    // The protocol variant makes its further calls even after one has failed, and each failed call
    // shows its own box.
    const bool goOn = r.variant == V::Protocol;
    switch (r.variant) {
    case V::Ring:
        // The query kind plus 10 gives the value for the yieldT field: kind 1 asks for 11, kind 3
        // for 13. CallFields holds that one name here, so the other values of the answer are
        // dropped.
        call(k.kind + 10, temperature, CallFields{r.yieldT});
        return;
    case V::Single:
        call(k.kind, temperature, r.first);
        return;
    case V::Nozzle: {
        // Queried directly and not through call, because a failure of status 1 may be answered
        // from stored values without a box.
        MaterialAnswer a = lookup.Query(standard, k.kind, row, name, temperature, size);
        if (a.status == 0) {
            Show(form, r.first, a);
        } else if (a.status == 1 && extras.storedValues) {
            // The caller must pass at least four values in this order: value, yield20, tensile20,
            // expansion. The last one is shown in exponent form like a looked-up one.
            const float* v = extras.storedValues;
            SetField(form, r.first.value, ShowNumber(v[0]));
            SetField(form, r.first.yield20, ShowNumber(v[1]));
            SetField(form, r.first.tensile20, ShowNumber(v[2]));
            SetField(form, r.first.expansion, ShowExponent(v[3]));
        } else {
            Clear(form, FieldsOf(r.first));
            ShowMaterialFailure(a.reason, r.title);
        }
        return;
    }
    case V::RoomAdded:
    case V::Fallback:
        // The second call asks for the values at 20 degrees for the room fields. It is left out
        // when the first fails, so the user sees one box and not two for the same material.
        if (call(k.kind, temperature, r.first)) call(k.kind, 20.0f, r.room);
        return;
    case V::Protocol:
    case V::FiveValues:
        // The call has to stand on the left of &&, so that it runs in both variants; goOn only
        // decides whether its failure ends the lookup. With FiveValues a failure here leaves the
        // fields of the later calls as they were emptied.
        if (!call(k.kind, temperature, r.first) && !goOn) return;
        // Same numbering as for the rings: kind plus 10 gives the value for yieldT, so a tube row
        // of kind 2 asks for 12.
        if (!call(k.kind + 10, temperature, CallFields{r.yieldT}) && !goOn) return;
        if (!call(k.kind, 20.0f, r.room) && !goOn) return;
        // An extra query of kind 2 at a temperature of its own. The row that uses it names only
        // modulus and expansion fields, so the other values are not shown.
        if (r.fourthTemperature) call(2, ReadNumber(form[r.fourthTemperature].Text()), r.fourth);
        return;
    }
}

// Gives the name lists of a form in table order, each once, for LookUpTypedMaterialNames to wrap.
std::vector<std::string> MaterialListsOf(const std::string& formClass) {
    std::vector<std::string> lists;
    for (const MaterialLookupRow& r : Table)
        if (formClass == r.form && std::find(lists.begin(), lists.end(), r.name) == lists.end()) lists.push_back(r.name);
    return lists;
}

namespace {

// A list's text typed and left runs the list's pick rule: any text (a size, read as a number), or
// only an item of the list (a material name).
void LookUpTypedText(Form& form, const std::string& name, bool itemsOnly) {
    // The rules below keep this reference, so the control must stay at its address for as long as
    // they can run.
    Control& c = form[name];
    // typed: the user changed the text by typing since the list was entered or last looked
    // up. The text before does not count: a name typed over the same name (the list stood on
    // that grade, its values emptied since) is looked up all the same.
    struct Typing {
        bool picked = false;     // the change that follows may be the one of a pick
        std::string pickedText;  // the text the pick rule looked up
        bool typed = false;
    };
    // Shared by the four rules, which outlive this function and must see each other's changes.
    auto state = std::make_shared<Typing>();
    // Copies of the rules set so far, which the new ones call in turn. A rule assigned to the
    // control later would replace the wrapper and break the tracking of typed text.
    Rule pick = c.onClick, change = c.onChange, exit = c.onExit, enter = c.onEnter;
    // Each visit to the list starts without typed text, so entering and leaving it without a
    // change runs no lookup.
    c.onEnter = [state, enter] {
        state->picked = false;
        state->typed = false;
        if (enter) enter();
    };
    c.onClick = [&c, state, pick] {
        state->picked = true;
        // Noted before the pick rule runs, so the change rule that follows can compare with the
        // text as picked.
        state->pickedText = c.Text();
        state->typed = false;
        if (pick) pick();
    };
    // a pick runs the click rule, then this one with the text just looked up; typing runs
    // this one alone
    c.onChange = [&c, state, change] {
        // After a pick of A, the change that reports A is not typing. A later change to AB finds
        // picked already false and counts as typed, as does a change right after a pick whose text
        // differs from the picked one.
        if (!(state->picked && c.Text() == state->pickedText)) state->typed = true;
        state->picked = false;
        if (change) change();
    };
    c.onExit = [&c, state, exit, itemsOnly] {
        // Settled before the exit rule runs, since that rule may change the text or the state. For
        // a material list an unfinished name with no matching item gives no lookup; for a size any
        // text will do.
        const bool lookUp = state->typed && (!itemsOnly || c.ItemIndex() >= 0);
        if (exit) exit();  // a list with an exit rule of its own runs its lookup there
        else if (lookUp && c.onClick) c.onClick();
        // Reset at the end because the lookup above goes through the wrapped click rule, which
        // sets picked again.
        state->typed = false;
        state->picked = false;
    };
}

}  // namespace

void LookUpTypedNamesAndChosenSizes(Form& form, const std::string& formClass,
                                    const std::function<void(const char* handler)>& run) {
    LookUpTypedMaterialNames(form, MaterialListsOf(formClass));
    for (const MaterialLookupRow& r : Table) {
        // Rows whose size comes from an edit or from the caller are passed over; this is for sizes
        // chosen in a list, such as ComboBox5 of TForm2 for the bolts.
        if (formClass != r.form || !r.size || form[r.size].GetKind() != Kind::ComboBox) continue;
        const char* handler = r.handler;
        // Replaces the click rule of the size list instead of adding to it. It must come before
        // LookUpTypedText, which copies the click rule into its wrapper. The handler text belongs
        // to the constant table, so keeping the pointer is enough.
        form[r.size].onClick = [run, handler] { run(handler); };
        // False because a size is read as a number and need not be an item of the list.
        LookUpTypedText(form, r.size, false);
    }
}

void LookUpTypedMaterialNames(Form& form, const std::vector<std::string>& lists) {
    for (const std::string& name : lists) LookUpTypedText(form, name, true);
}

}  // namespace formmodel
