// Record constructors: every record starts zero-filled, texts empty, then gets its defaults.
#include <cstring>
#include "general.h"
#include "cylinder.h"
#include "head.h"
#include "nozzle.h"
#include "flange.h"
#include "tubesheet.h"

namespace {
// Has to run before any default is set, since it wipes the whole record. Codes and flags that a
// constructor does not set afterwards therefore stay 0.
template <class R>
void ZeroFill(R* record) {
    std::memset(static_cast<void*>(record), 0, sizeof(R));
}
// Copies four bytes, the terminator included, so a new record counts as a free slot until it is
// named.
void SetEmptyName(char (&name)[RecordTextSize]) { std::memcpy(name, EmptySlotName, sizeof EmptySlotName); }
}  // namespace

General::General() {
    ZeroFill(this);
    SetEmptyName(SlotMark);
}

Cylinder::Cylinder() {
    ZeroFill(this);
    SetEmptyName(Name);
    WeldJointFactor = 1.0f;
    PoissonRatio = 0.3f;
    LoadCombinationFactor = 1.0f;
    SegmentCount = 1;
    LargeRingMaterialType = MaterialType::Plate;
    SmallRingMaterialType = MaterialType::Plate;
}

Head::Head() {
    ZeroFill(this);
    SetEmptyName(Name);
    ConeSegmentCount = 1;
    for (int i = 0; i < 4; ++i) ConeSegmentPoissonRatio[i] = 0.3f;
    // Before :: only namespaces and types are looked up, so the field of the same name does not
    // get in the way. Left at 0, the form would count as an intermediate head.
    SphericalCapForm = SphericalCapForm::EndHead;
    RingPosition = StiffeningRingPosition::Inside;
    for (int i = 0; i < 3; ++i) ConeRingMaterialType[i] = MaterialType::Plate;
    for (int i = 0; i < 3; ++i) Spare1838[i] = 0.3f;
    LoadCombinationFactor = 1.0f;
    Spare1891 = 1;
    FormulaChoice = SphereFormulaChoice::Formula5_27;
}

Nozzle::Nozzle() {
    ZeroFill(this);
    SetEmptyName(Name);
    SphereReinforcement = SphereReinforcementForm::FlushNozzle;
    DenseType = DenseReinforcementType::A;
    ConeSegment = 1;
}

Flange::Flange() {
    ZeroFill(this);
    SetEmptyName(Name);
    // The field holds the choice plus one: Integral is 0 and is stored as 1.
    OptionalFlangeMethod = OptionalFlangeMethodChoice::Integral + 1;
    Reserved470 = 1;
}

TubeSheet::TubeSheet() {
    ZeroFill(this);
    // The zero fill has also wiped what the embedded flange's own constructor set; assigning a
    // fresh Flange brings its free-slot name and defaults back.
    CoverFlange = Flange();
    AssemblyTemperature = 20.0f;
    PoissonRatio = 0.3f;
    StrengthWeakeningFactor = 0.4f;
    RigidityWeakeningFactor = 0.4f;
    TubePoissonRatio = 0.3f;
    TubeWeldJointFactor = 1.0f;
}
