#pragma once
// Codes stored in the record fields. The codes are part of the project file; each enumeration
// lives in a namespace of its own so that its values compare directly with the int32 fields
// (cyl.Property == CylinderProperty::ExchangerShell).
#include <cstdint>

namespace ExchangerType {  // General.ExchangerType
enum Code : int32_t { None = 0, UTube = 1, FloatingHead = 2, PackedFloatingHead = 3, FixedTubeSheet = 4 };
}

namespace CylinderProperty {  // Cylinder.Property
enum Code : int32_t { NotChosen = 0, GeneralVessel = 1, ExchangerChannel = 2, ExchangerShell = 3 };
}

namespace PressureTestKind {  // Cylinder.TestKind, Head.TestKind
enum Code : int32_t { NotChosen = 0, Hydrostatic = 1, Pneumatic = 2, Combined = 3 };
}

namespace MaterialType {  // the material form of a material list and of a lookup
enum Code : int32_t { NotChosen = 0, Plate = 1, Pipe = 2, Forging = 3, Bolt = 4 };
}

namespace MaterialStandard {  // reserve integer 0 of Cylinder, Head, Nozzle and TubeSheet
enum Code : int32_t { GBT4732_2 = 0, GBT150_2 = 1 };  // GB/T 4732.2-2024, GB/T 150.2-2024
}

namespace StiffeningRingLayout {  // Cylinder.RingLayout
enum Code : int32_t { NotChosen = 0, NoRings = 1, SmallRingsOnly = 2, LargeAndSmallRings = 3 };
}

namespace StiffeningRingPosition {  // Cylinder.RingPosition, Head.RingPosition
enum Code : int32_t { NotChosen = 0, Inside = 1, Outside = 2 };
}

namespace CylinderFormulaChoice {  // Cylinder.FormulaChoice
enum Code : int32_t { Formula5_1 = 0, Formula5_2 = 1 };
}

// RingSectionType: the section type texts stored in the ring fields, in the order of the section
// type numbers 0..7.
constexpr int RingSectionTypeCount = 8;
inline constexpr const char* RingSectionTypeNames[RingSectionTypeCount] = {
    "扁钢", "T形钢", "等边角钢", "反置等边角钢", "不等边角钢", "反置不等边角钢", "槽钢", "工字钢"};

namespace HeadKind {  // Head.Kind
enum Code : int32_t {
    None = 0,
    Hemispherical = 1,
    Ellipsoidal = 2,
    Dished = 3,
    SphericalCap = 4,
    FlatCover = 5,
    ConeNoKnuckle = 6,
    ConeLargeEndKnuckle = 7,
    ConeSmallEndKnuckle = 8,
    ConeBothKnuckles = 9,
    EccentricCone = 10
};
}

namespace HeadProperty {  // Head.Property
enum Code : int32_t { None = 0, GeneralVessel = 1, ExchangerChannel = 2, ExchangerRearEnd = 3 };
}

namespace FlatCoverType {  // Head.FlatCoverType; 1 and 2 use the paired flange
enum Code : int32_t {
    None = 0,
    Bolted1 = 1,
    Bolted2 = 2,
    SelfSealing3 = 3,
    SelfSealing4 = 4,
    SelfSealing5 = 5,
    Type6 = 6,
    Type7 = 7,
    Type8 = 8,
    Type9 = 9,
    Type10 = 10,
    Type11 = 11,
    Type12 = 12,
    Type13 = 13,
    Ribbed14 = 14
};
}

namespace SphericalCapForm {  // Head.SphericalCapForm; any value but 1 is an intermediate head
enum Code : int32_t { EndHead = 1, IntermediateHead = 2 };
}

namespace SphereFormulaChoice {  // Head.FormulaChoice
enum Code : int32_t { Formula5_26 = 0, Formula5_27 = 1 };
}

namespace NozzleLocation {  // Nozzle.Location
enum Code : int32_t { NotChosen = 0, OnCylinder = 1, OnHead = 2 };
}

namespace NozzleShellForm {  // Nozzle.ShellForm
enum Code : int32_t { CylindricalShell = 0, SphericalShell = 1, Cone = 2, OtherHead = 3 };
}

namespace SphereReinforcementForm {  // Nozzle.SphereReinforcement
enum Code : int32_t { None = 0, FlushNozzle = 1, DenseReinforcement = 2 };
}

namespace DenseReinforcementType {  // Nozzle.DenseType
enum Code : int32_t { A = 1, B = 2, C = 3, D = 4 };
}

namespace NozzleAttachment {  // Nozzle.Attachment
enum Code : int32_t { NotChosen = 0, SetIn = 1, SetOn = 2 };
}

namespace FlangeProperty {  // Flange.Property
enum Code : int32_t { NotChosen = 0, GeneralVessel = 1, ExchangerChannel = 2, ExchangerShell = 3 };
}

namespace FlangeForm {  // Flange.Form
enum Code : int32_t {
    NotChosen = 0,
    Loose1 = 1,           // 松式法兰(1)
    Loose2 = 2,           // 松式法兰(2)
    Optional = 3,         // 任意式法兰
    Integral1 = 4,        // 整体式法兰(1)
    Integral2 = 5,        // 整体式法兰(2)
    ReverseIntegral = 6,  // 反向整体法兰
    ReverseLoose = 7      // 反向松式法兰
};
}

namespace FacingForm {  // Flange.FacingForm; only Other uses Flange.GasketSeatShape
enum Code : int32_t { NotChosen = 0, Flat = 1, MaleFemale = 2, TongueGroove = 3, Other = 4 };
}

namespace OptionalFlangeMethodChoice {  // the settings choice; Flange.OptionalFlangeMethod holds it + 1
enum Code : int32_t { Integral = 0, Loose = 1 };
}

namespace TubeSheetType {  // TubeSheet.ConnectionType
enum Code : int32_t { NotChosen = 0, A = 1, B = 2, C = 3, D = 4, E1 = 5, E2 = 6, E3 = 7, F = 8 };
}

namespace MediumKind {  // TubeSheet.Medium
enum Code : int32_t { NotChosen = 0, Harmless = 1, Hazardous = 2 };
}

namespace TubeLayout {  // TubeSheet.TubeLayout
enum Code : int32_t { NotChosen = 0, Triangular = 1, Square = 2 };
}

namespace TubeJointKind {  // TubeSheet.TubeJoint
enum Code : int32_t {
    NotChosen = 0,
    Expanded = 1,                    // 不开槽胀接
    GroovedExpanded = 2,             // 开槽胀接
    Welded = 3,                      // 焊接
    StrengthWeldedSealExpanded = 4,  // 强度焊+密封胀
    InnerBoreWelded = 5              // 内孔焊
};
}
