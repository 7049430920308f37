#pragma once
// The material lookups of the input forms: one protocol for every material-name list of every
// form. A lookup reads the material type, the name, the temperature, the size and the material
// standard from the form's controls, asks the MaterialLookup service one to four times and
// writes the values it finds into read-out fields of the same form as text; it writes no record.
// The 28 lookups of the forms are rows of one table (their inputs and the fields each call
// fills); a form only runs the row of a handler from its triggers, with what the table cannot
// say (a stress row worked out from other records, a ring section's thickness, stored values).
#include <functional>
#include <string>
#include <vector>
#include "formmodel.h"
#include "services.h"

namespace formmodel {

// Where the query kind comes from.
enum class KindFrom {
    TwoItems,    // radio group "板材", "锻件": 1 or 3; no choice ends the lookup before its first call
    ThreeItems,  // radio group "板材", "管材", "锻件": item + 1; no choice gives 0 (status 1)
    ButtonPair,  // option buttons "板材" / "锻件": 1 or 3; neither checked ends the lookup
    Fixed,       // a fixed kind (2 exchanger tubes, 4 bolts)
};

// The stress row asked for.
enum class RowFrom {
    Zero,         // row 0
    LowFallback,  // row 1, then row 0 when that fails (a type b tubesheet asks row 0 only)
    Given,        // the form works it out (head of a bolted cover, nozzle shell on one)
};

// Which tables answer: the form's material-standard choice (item 0 GB/T 4732.2, any other
// GB/T 150.2) or one standard always.
enum class TablesFrom { Choice, Gb150, Gb4732 };

enum class Variant {
    Protocol,    // three calls (T, kind + 10 at T, 20 °C), going on after a failure
    Single,      // the first call only, its value into one field
    RoomAdded,   // the first call, then the call at 20 °C
    FiveValues,  // the three calls of the protocol, ending at the first failure
    Fallback,    // the first call and the call at 20 °C, each with the stress-row fallback
    Nozzle,      // the first call into four fields; the shell's status 1 shows stored values
    Ring,        // one call, kind + 10 at T, with a ring section's thickness
};

// The read-out fields of one call; nullptr where the call fills none.
struct CallFields {
    const char* value = nullptr;      // Value: allowable stress, or yield strength for kind + 10
    const char* yield20 = nullptr;    // YieldStrength (room temperature)
    const char* tensile20 = nullptr;  // TensileStrength (room temperature)
    const char* modulus = nullptr;    // ElasticModulus at the call's temperature
    const char* expansion = nullptr;  // ExpansionCoefficient, in exponent form
};

struct MaterialLookupRow {
    const char* form;     // form class, "TForm2"
    const char* handler;  // the click handler of the name list, "ComboBox1Click"
    KindFrom kindFrom;
    const char* kind;     // the choice, or the "板材" button of a pair
    const char* kind2;    // the "锻件" button of a pair
    int fixedKind;
    RowFrom row;
    const char* typeB;    // the tubesheet's connection-structure choice, nullptr for none
    int typeBItem;        // its "b型" item: row 0 only
    TablesFrom tables;
    const char* standard;  // the material-standard choice
    const char* name;      // the material-name list
    const char* temperature;
    const char* temperature2;  // the greater of the two temperatures when set
    const char* size;          // thickness or bolt diameter; nullptr: the ring section's thickness
    Variant variant;
    const char* title;         // the failure box's title, nullptr for the common one
    std::vector<const char*> cleared;  // emptied at the start
    CallFields first;                  // call at the temperature
    const char* yieldT;                // kind + 10 at the temperature
    CallFields room;                   // call at 20 °C
    const char* fourthTemperature;     // fixed tubesheet's tubes: a fourth call (kind 2, row 0)
    CallFields fourth;
};

// The lookups of all forms, in the order the forms list them.
const std::vector<MaterialLookupRow>& MaterialLookupTable();
// The row of a form's handler; nullptr when there is none.
const MaterialLookupRow* FindMaterialLookup(const std::string& form, const std::string& handler);

// What the form works out for a row beyond its controls.
struct LookupExtras {
    int row = 0;                       // the stress row of RowFrom::Given
    float ringThickness = 0;           // Variant::Ring: the governing thickness of the section
    const float* storedValues = nullptr;  // Variant::Nozzle: the four values shown on status 1
};

// The failure box of the lookups, and its common title.
extern const char* const MaterialFailureTitle;
void ShowMaterialFailure(const std::string& reason, const char* title = nullptr);

// Runs one lookup on the form's controls.
void RunMaterialLookup(Form& form, const MaterialLookupRow& row, MaterialLookup& lookup,
                       const LookupExtras& extras = LookupExtras());

// A material name typed into its list and then left runs the lookup that picking it runs (the
// list's pick rule), once the typed text is an item of the list; a name the list does not hold
// runs nothing, so the values typed beside it stay. Wired after the lists' pick rules.
void LookUpTypedMaterialNames(Form& form, const std::vector<std::string>& lists);
// The material-name lists of a form's lookups in the table, "ComboBox1", ...
std::vector<std::string> MaterialListsOf(const std::string& formClass);
// A form whose lookups take their size from a list (the bolt diameters): picking a size in it
// runs that lookup at the new size (through run, the form's own runner of a handler), and a size
// typed and left does the same, listed or not (its text read as a number, as the lookup reads
// it); the material-name lists are wired as LookUpTypedMaterialNames says. Wired after the
// lists' pick rules, in place of that call.
void LookUpTypedNamesAndChosenSizes(Form& form, const std::string& formClass,
                                    const std::function<void(const char* handler)>& run);

}  // namespace formmodel
