#pragma once
#include <cstddef>
#include <cstdint>
#include "recordcommon.h"
#include "recordenums.h"
#include "recordreserve.h"

#pragma pack(push, 1)

// One bolted flange with its gasket and bolts (slots 60..69; also the cover flange inside every
// TubeSheet). Byte-packed: the layout is the project file's and that of every calculation library.
struct RECORDS_API Flange {
    Flange();  // zero-fills and sets the defaults; Name "$$$"

    char Name[50];                               // name shown in lists (new flanges "法兰" + the first number no flange bears)
    char CylinderName[50];                       // connected cylinder ("与法兰相连圆筒：")
    int32_t CylinderIndex;                       // CylinderIndex of the connected cylinder
    uint8_t IsStandardFlange;                    // "法兰为标准容器法兰": dimensions from the standard flange tables
    float HydrostaticPressure;                   // "液柱静压力"
    int32_t Property;                            // FlangeProperty
    int32_t Form;                                // FlangeForm 1..7
    float AxialForce;                            // external axial force "外部附加轴向力", N
    float BendingMoment;                         // external bending moment "外部附加弯矩", N·mm
    float BoltCircleDiameter;                    // bolt circle diameter Db
    int32_t BoltCount;                           // number of bolts n
    char BoltSize[50];                           // bolt nominal size text "螺栓公称直径" as the bolt list names it (for example "20")
    float BoltRootDiameter;                      // bolt root diameter
    float InnerDiameter;                         // flange inner diameter Di
    float OuterDiameter;                         // flange outer diameter Do
    float ReverseInnerDiameter;                  // reverse-flange inner diameter Df
    float EffectiveThickness;                    // flange effective thickness; 0 = design, otherwise check; written back by the flange calculation
    float NeckHeight;                            // hub height h
    float NeckSmallEndThickness;                 // hub thickness at the small end
    float NeckLargeEndThickness;                 // hub thickness at the large end
    float ShearHeight;                           // height of the shear section
    float LipThickness;                          // lap thickness "翻边厚度"
    float LipDiameter;                           // lap diameter "翻边直径"
    float WeldHeight;                            // weld height
    int32_t MaterialType;                        // MaterialType (1 plate or 3 forging)
    char MaterialName[50];                       // flange material
    float AllowableStressDesign;                 // allowable stress at design temperature; written back by the flange calculation
    float AllowableStressRoom;                   // allowable stress at room temperature
    float ElasticModulusRoom;                    // elastic modulus at room temperature
    float ElasticModulusDesign;                  // elastic modulus at design temperature
    char GasketMaterial[50];                     // gasket material
    float GasketFactorM;                         // gasket factor m
    float GasketSeatingStress;                   // gasket seating stress y
    float GasketModulus;                         // gasket rebound modulus
    float BoltDesignTemperature;                 // bolt design temperature
    char BoltMaterialName[50];                   // bolt material
    float BoltAllowableStressDesign;             // bolt allowable stress at design temperature
    float BoltAllowableStressRoom;               // bolt allowable stress at room temperature
    float Reserved425;                           // reserved
    int32_t FacingForm;                          // FacingForm 1..4
    int32_t GasketSeatShape;                     // GasketSeatShape 1..7 (used with facing form 4)
    float GasketInnerDiameter;                   // inner diameter D1 of the gasket contact
    float GasketOuterDiameter;                   // outer diameter D2 of the gasket contact
    float GasketContactWidth;                    // facing contact width w
    float GasketThickness;                       // gasket thickness
    uint8_t PassPartitionPresent;                // "管箱中有分程隔板"
    float PartitionGrooveDepth;                  // pass-partition groove depth
    float PartitionContactArea;                  // contact area of the partition plate, mm²
    float PartitionThickness;                    // partition plate thickness at the contact
    int32_t OptionalFlangeMethod;                // OptionalFlangeMethodChoice + 1 (1 integral, 2 loose), copied from the settings before every flange run
    int32_t Reserved470;                         // reserved
    float BoltAreaActual;                        // result: actual bolt root area Ab, mm²
    float GasketLoadArea;                        // result: 2π·DG·b, mm²
    float GasketEffectiveWidth;                  // result: effective gasket width b
    float GasketLoadDiameter;                    // result: gasket load diameter DG
    float MomentArmLD;                           // result: arm LD
    float MomentArmLT;                           // result: arm LT
    float MomentArmLG;                           // result: arm LG
    float BoltAreaRequired;                      // result: required bolt area Am, mm²
    float OperatingMoment;                       // result: operating flange moment Mp
    float DesignMoment;                          // result: design flange moment Mo
    float FactorY;                               // result: shape factor Y
    union {
        RecordReserve Reserve;                   // 518: spare block, with the slots named below
        struct {
            float GasketBasicWidthInput;         // 518: "垫片基本密封宽度bo", shown by the flange form only
            float PairedDesignPressure;          // 522: design pressure of the cylinder on the other side of a clamped tubesheet
            float PairedDesignTemperature;       // 526: its design temperature
            float ReserveReals3[47];
            int32_t PairedCylinderIndex;         // 718: CylinderIndex of that cylinder
            int32_t ResultMark;                  // 722: FlangeResultMark when the digest below holds
            int32_t ResultInputDigest;           // 726: the input the flange run's results belong to (runresults.h)
            int32_t StandardFlangeTable;         // 730: the standard flange table the dimensions were filled from, item + 1; -1 ticked with nothing filled; 0 none (a flange stored before this field: its Form tells)
            int32_t ReserveInts1[46];
            char PairedCylinderName[50];         // 918: its name
            char ReserveTexts1[29][50];
            uint8_t SkipStiffnessCheck;          // 2418: "有成功使用经验，免除刚度校核"
            uint8_t IsClampingFlange;            // 2419: "热交换器管板两侧夹持法兰"
            uint8_t ReserveFlags2[48];
        };
    };
};

#pragma pack(pop)

static_assert(sizeof(Flange) == 2468);
static_assert(offsetof(Flange, Name) == 0);
static_assert(offsetof(Flange, CylinderName) == 50);
static_assert(offsetof(Flange, CylinderIndex) == 100);
static_assert(offsetof(Flange, IsStandardFlange) == 104);
static_assert(offsetof(Flange, HydrostaticPressure) == 105);
static_assert(offsetof(Flange, Property) == 109);
static_assert(offsetof(Flange, Form) == 113);
static_assert(offsetof(Flange, AxialForce) == 117);
static_assert(offsetof(Flange, BendingMoment) == 121);
static_assert(offsetof(Flange, BoltCircleDiameter) == 125);
static_assert(offsetof(Flange, BoltCount) == 129);
static_assert(offsetof(Flange, BoltSize) == 133);
static_assert(offsetof(Flange, BoltRootDiameter) == 183);
static_assert(offsetof(Flange, InnerDiameter) == 187);
static_assert(offsetof(Flange, OuterDiameter) == 191);
static_assert(offsetof(Flange, ReverseInnerDiameter) == 195);
static_assert(offsetof(Flange, EffectiveThickness) == 199);
static_assert(offsetof(Flange, NeckHeight) == 203);
static_assert(offsetof(Flange, NeckSmallEndThickness) == 207);
static_assert(offsetof(Flange, NeckLargeEndThickness) == 211);
static_assert(offsetof(Flange, ShearHeight) == 215);
static_assert(offsetof(Flange, LipThickness) == 219);
static_assert(offsetof(Flange, LipDiameter) == 223);
static_assert(offsetof(Flange, WeldHeight) == 227);
static_assert(offsetof(Flange, MaterialType) == 231);
static_assert(offsetof(Flange, MaterialName) == 235);
static_assert(offsetof(Flange, AllowableStressDesign) == 285);
static_assert(offsetof(Flange, AllowableStressRoom) == 289);
static_assert(offsetof(Flange, ElasticModulusRoom) == 293);
static_assert(offsetof(Flange, ElasticModulusDesign) == 297);
static_assert(offsetof(Flange, GasketMaterial) == 301);
static_assert(offsetof(Flange, GasketFactorM) == 351);
static_assert(offsetof(Flange, GasketSeatingStress) == 355);
static_assert(offsetof(Flange, GasketModulus) == 359);
static_assert(offsetof(Flange, BoltDesignTemperature) == 363);
static_assert(offsetof(Flange, BoltMaterialName) == 367);
static_assert(offsetof(Flange, BoltAllowableStressDesign) == 417);
static_assert(offsetof(Flange, BoltAllowableStressRoom) == 421);
static_assert(offsetof(Flange, FacingForm) == 429);
static_assert(offsetof(Flange, GasketSeatShape) == 433);
static_assert(offsetof(Flange, GasketInnerDiameter) == 437);
static_assert(offsetof(Flange, GasketOuterDiameter) == 441);
static_assert(offsetof(Flange, GasketContactWidth) == 445);
static_assert(offsetof(Flange, GasketThickness) == 449);
static_assert(offsetof(Flange, PassPartitionPresent) == 453);
static_assert(offsetof(Flange, PartitionGrooveDepth) == 454);
static_assert(offsetof(Flange, PartitionContactArea) == 458);
static_assert(offsetof(Flange, PartitionThickness) == 462);
static_assert(offsetof(Flange, OptionalFlangeMethod) == 466);
static_assert(offsetof(Flange, Reserved470) == 470);
static_assert(offsetof(Flange, BoltAreaActual) == 474);
static_assert(offsetof(Flange, GasketLoadArea) == 478);
static_assert(offsetof(Flange, GasketEffectiveWidth) == 482);
static_assert(offsetof(Flange, GasketLoadDiameter) == 486);
static_assert(offsetof(Flange, MomentArmLD) == 490);
static_assert(offsetof(Flange, MomentArmLT) == 494);
static_assert(offsetof(Flange, MomentArmLG) == 498);
static_assert(offsetof(Flange, BoltAreaRequired) == 502);
static_assert(offsetof(Flange, OperatingMoment) == 506);
static_assert(offsetof(Flange, DesignMoment) == 510);
static_assert(offsetof(Flange, FactorY) == 514);
static_assert(offsetof(Flange, Reserved425) == 425);
static_assert(offsetof(Flange, Reserve) == 518);
static_assert(offsetof(Flange, GasketBasicWidthInput) == 518);
static_assert(offsetof(Flange, PairedDesignPressure) == 522);
static_assert(offsetof(Flange, PairedDesignTemperature) == 526);
static_assert(offsetof(Flange, ReserveReals3) == 530);
static_assert(offsetof(Flange, PairedCylinderIndex) == 718);
static_assert(offsetof(Flange, ResultMark) == 722);
static_assert(offsetof(Flange, ResultInputDigest) == 726);
static_assert(offsetof(Flange, StandardFlangeTable) == 730);
static_assert(offsetof(Flange, ReserveInts1) == 734);
static_assert(offsetof(Flange, PairedCylinderName) == 918);
static_assert(offsetof(Flange, ReserveTexts1) == 968);
static_assert(offsetof(Flange, SkipStiffnessCheck) == 2418);
static_assert(offsetof(Flange, IsClampingFlange) == 2419);
static_assert(offsetof(Flange, ReserveFlags2) == 2420);
