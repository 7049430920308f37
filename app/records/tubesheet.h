#pragma once
#include <cstddef>
#include <cstdint>
#include "flange.h"
#include "recordcommon.h"
#include "recordenums.h"
#include "recordreserve.h"

#pragma pack(push, 1)

// A reference held by name and slot index. An empty name refers to nothing, whatever the index.
struct RecordReference {
    char Name[50];
    int32_t Index;
};

// One heat-exchanger tubesheet (slots 70..73: 69 + ExchangerType). Its references name cylinders
// (CylinderIndex) and flanges (slot 60 + index); an empty name means none. Byte-packed: the layout
// is the project file's and that of every calculation library.
struct RECORDS_API TubeSheet {
    TubeSheet();  // zero-fills, builds CoverFlange with the Flange defaults, sets the defaults

    char ChannelCylinderName[50];                // channel cylinder (CylinderProperty 2) joined to the tubesheet
    int32_t ChannelCylinderIndex;                // its CylinderIndex
    char ShellCylinderName[50];                  // shell cylinder (CylinderProperty 3); for the fixed tubesheet the shell end cylinder
    int32_t ShellCylinderIndex;                  // its CylinderIndex
    RecordReference SpareReference;              // reserved name and index, never used
    char MiddleShellCylinderName[50];            // fixed tubesheet: the shell cylinder that carries the shell-side data
    int32_t MiddleShellCylinderIndex;            // its CylinderIndex
    char ChannelFlangeName[50];                  // channel flange paired with the tubesheet ("与管板配对的管箱法兰：")
    int32_t ChannelFlangeIndex;                  // its flange index (slot 60 + index)
    char ShellFlangeName[50];                    // shell flange paired with the tubesheet ("与管板配对的壳程法兰：")
    int32_t ShellFlangeIndex;                    // its flange index
    char FloatingChannelCylinderName[50];        // packed floating head: channel cylinder at the floating tubesheet
    int32_t FloatingChannelCylinderIndex;        // its CylinderIndex
    int32_t Medium;                              // MediumKind
    int32_t Spare382;                            // reserved
    int32_t ConnectionType;                      // TubeSheetType
    uint8_t ShellSegmented;                      // fixed: the shell is built of segments ("壳程圆筒分段")
    float AssemblyTemperature;                   // fixed: exchanger assembly temperature, °C
    float PassPartitionArea;                     // area of the pass-partition lanes Ad, mm²
    float ShellSideGrooveDepth;                  // groove depth on the shell side
    float TubeSidePartitionGrooveDepth;          // pass-partition groove depth on the tube side
    float ShellSideCorrosionAllowance;           // tubesheet corrosion allowance, shell side
    float TubeSideCorrosionAllowance;            // tubesheet corrosion allowance, tube side
    uint8_t NegativeToleranceGiven;              // "管板负偏差为用户输入"
    float NegativeTolerance;                     // tubesheet negative tolerance C1
    float NominalThickness;                      // tubesheet nominal thickness; 0 = design, otherwise check
    int32_t MaterialType;                        // MaterialType (1 plate or 3 forging)
    char MaterialName[50];                       // tubesheet material
    float AllowableStressDesign;                 // allowable stress at design temperature
    float AllowableStressRoom;                   // allowable stress at room temperature
    float ElasticModulusDesign;                  // elastic modulus at design temperature
    float Spare490;                              // reserved
    float PoissonRatio;                          // Poisson's ratio
    float StrengthWeakeningFactor;               // "管板强度削弱系数" μ
    float RigidityWeakeningFactor;               // "管板刚度削弱系数" η
    float FlangeThicknessDifference;             // tubesheet thickness minus that of its flange rim
    float OuterDiameter;                         // tubesheet outer diameter
    int32_t TubeCount;                           // number of tubes
    float TubeOuterDiameter;                     // tube outer diameter
    float TubeThickness;                         // tube wall thickness
    char TubeMaterialName[50];                   // tube material
    float TubeAllowableStressDesign;             // tube allowable stress at design temperature
    float TubeAllowableStressRoom;               // tube allowable stress at room temperature
    float TubeYieldStrengthRoom;                 // tube yield strength at room temperature
    float TubeYieldStrengthDesign;               // tube yield strength at design temperature
    float TubeElasticModulus;                    // tube elastic modulus at design temperature
    float TubeMeanMetalTemperature;              // fixed: tube metal temperature averaged along the length
    float TubeElasticModulusMean;                // fixed: tube elastic modulus at that temperature
    float TubeExpansionCoefficient;              // fixed: tube mean linear expansion coefficient
    float TubePoissonRatio;                      // fixed: tube Poisson's ratio
    float TubePitch;                             // tube pitch S
    float TubeEffectiveLength;                   // tube length between the inner faces of the two tubesheets
    float TubeBucklingLength;                    // equivalent buckling length of a tube
    int32_t TubeLayout;                          // TubeLayout
    int32_t TubeJoint;                           // TubeJointKind
    float TubeJointLength;                       // expansion or weld length l
    float TubeWeldJointFactor;                   // weld joint factor for inner-bore welding
    float AllowablePullOutForce;                 // allowable tube pull-out stress [q]
    float TubeSheetToFlangeDistance;             // fixed: distance between the tubesheet and shell-flange mid-planes
    float CoverToFlangeDistance;                 // fixed: distance between the flat-cover and channel-flange mid-planes
    float FloatingOuterDiameter;                 // floating head: floating tubesheet outer diameter
    float UTubeStraightLength;                   // U-tube: straight length of the longest U-tube
    uint8_t ConsiderWallTemperatureDifference;   // fixed: "考虑管板两表面温差"
    float WallTemperatureDifference;             // fixed: wall temperature difference across the tubesheet, °C
    uint8_t HasExpansionJoint;                   // fixed: expansion joint on the shell ("壳程圆筒上设置膨胀节")
    float ExpansionJointStiffness;               // fixed: joint stiffness Kex, N/mm
    float ExpansionJointDiameter;                // fixed: inner diameter at the bellows crest Dex
    float ExpansionJointLength;                  // fixed: joint length without straight ends Lex
    Flange CoverFlange;                          // fixed exchanger: the channel flat cover and its flange
    union {
        RecordReserve Reserve;                   // 3146: spare block
        struct {
            float ReserveReals[50];
            int32_t MaterialStandard;            // 3346: MaterialStandard of the tubesheet and tube materials
            int32_t ReserveInts1[49];
            char ReserveTexts[30][50];
            uint8_t ReserveFlags[50];
        };
    };
};

#pragma pack(pop)

static_assert(sizeof(RecordReference) == 54);
static_assert(sizeof(TubeSheet) == 5096);
static_assert(offsetof(TubeSheet, ChannelCylinderName) == 0);
static_assert(offsetof(TubeSheet, ChannelCylinderIndex) == 50);
static_assert(offsetof(TubeSheet, ShellCylinderName) == 54);
static_assert(offsetof(TubeSheet, ShellCylinderIndex) == 104);
static_assert(offsetof(TubeSheet, MiddleShellCylinderName) == 162);
static_assert(offsetof(TubeSheet, MiddleShellCylinderIndex) == 212);
static_assert(offsetof(TubeSheet, ChannelFlangeName) == 216);
static_assert(offsetof(TubeSheet, ChannelFlangeIndex) == 266);
static_assert(offsetof(TubeSheet, ShellFlangeName) == 270);
static_assert(offsetof(TubeSheet, ShellFlangeIndex) == 320);
static_assert(offsetof(TubeSheet, FloatingChannelCylinderName) == 324);
static_assert(offsetof(TubeSheet, FloatingChannelCylinderIndex) == 374);
static_assert(offsetof(TubeSheet, Medium) == 378);
static_assert(offsetof(TubeSheet, Spare382) == 382);
static_assert(offsetof(TubeSheet, ConnectionType) == 386);
static_assert(offsetof(TubeSheet, ShellSegmented) == 390);
static_assert(offsetof(TubeSheet, AssemblyTemperature) == 391);
static_assert(offsetof(TubeSheet, PassPartitionArea) == 395);
static_assert(offsetof(TubeSheet, ShellSideGrooveDepth) == 399);
static_assert(offsetof(TubeSheet, TubeSidePartitionGrooveDepth) == 403);
static_assert(offsetof(TubeSheet, ShellSideCorrosionAllowance) == 407);
static_assert(offsetof(TubeSheet, TubeSideCorrosionAllowance) == 411);
static_assert(offsetof(TubeSheet, NegativeToleranceGiven) == 415);
static_assert(offsetof(TubeSheet, NegativeTolerance) == 416);
static_assert(offsetof(TubeSheet, NominalThickness) == 420);
static_assert(offsetof(TubeSheet, MaterialType) == 424);
static_assert(offsetof(TubeSheet, MaterialName) == 428);
static_assert(offsetof(TubeSheet, AllowableStressDesign) == 478);
static_assert(offsetof(TubeSheet, AllowableStressRoom) == 482);
static_assert(offsetof(TubeSheet, ElasticModulusDesign) == 486);
static_assert(offsetof(TubeSheet, Spare490) == 490);
static_assert(offsetof(TubeSheet, PoissonRatio) == 494);
static_assert(offsetof(TubeSheet, StrengthWeakeningFactor) == 498);
static_assert(offsetof(TubeSheet, RigidityWeakeningFactor) == 502);
static_assert(offsetof(TubeSheet, FlangeThicknessDifference) == 506);
static_assert(offsetof(TubeSheet, OuterDiameter) == 510);
static_assert(offsetof(TubeSheet, TubeCount) == 514);
static_assert(offsetof(TubeSheet, TubeOuterDiameter) == 518);
static_assert(offsetof(TubeSheet, TubeThickness) == 522);
static_assert(offsetof(TubeSheet, TubeMaterialName) == 526);
static_assert(offsetof(TubeSheet, TubeAllowableStressDesign) == 576);
static_assert(offsetof(TubeSheet, TubeAllowableStressRoom) == 580);
static_assert(offsetof(TubeSheet, TubeYieldStrengthRoom) == 584);
static_assert(offsetof(TubeSheet, TubeYieldStrengthDesign) == 588);
static_assert(offsetof(TubeSheet, TubeElasticModulus) == 592);
static_assert(offsetof(TubeSheet, TubeMeanMetalTemperature) == 596);
static_assert(offsetof(TubeSheet, TubeElasticModulusMean) == 600);
static_assert(offsetof(TubeSheet, TubeExpansionCoefficient) == 604);
static_assert(offsetof(TubeSheet, TubePoissonRatio) == 608);
static_assert(offsetof(TubeSheet, TubePitch) == 612);
static_assert(offsetof(TubeSheet, TubeEffectiveLength) == 616);
static_assert(offsetof(TubeSheet, TubeBucklingLength) == 620);
static_assert(offsetof(TubeSheet, TubeLayout) == 624);
static_assert(offsetof(TubeSheet, TubeJoint) == 628);
static_assert(offsetof(TubeSheet, TubeJointLength) == 632);
static_assert(offsetof(TubeSheet, TubeWeldJointFactor) == 636);
static_assert(offsetof(TubeSheet, AllowablePullOutForce) == 640);
static_assert(offsetof(TubeSheet, TubeSheetToFlangeDistance) == 644);
static_assert(offsetof(TubeSheet, CoverToFlangeDistance) == 648);
static_assert(offsetof(TubeSheet, FloatingOuterDiameter) == 652);
static_assert(offsetof(TubeSheet, UTubeStraightLength) == 656);
static_assert(offsetof(TubeSheet, ConsiderWallTemperatureDifference) == 660);
static_assert(offsetof(TubeSheet, WallTemperatureDifference) == 661);
static_assert(offsetof(TubeSheet, HasExpansionJoint) == 665);
static_assert(offsetof(TubeSheet, ExpansionJointStiffness) == 666);
static_assert(offsetof(TubeSheet, ExpansionJointDiameter) == 670);
static_assert(offsetof(TubeSheet, ExpansionJointLength) == 674);
static_assert(offsetof(TubeSheet, SpareReference) == 108);
static_assert(offsetof(TubeSheet, CoverFlange) == 678);
static_assert(offsetof(TubeSheet, Reserve) == 3146);
static_assert(offsetof(TubeSheet, ReserveReals) == 3146);
static_assert(offsetof(TubeSheet, MaterialStandard) == 3346);
static_assert(offsetof(TubeSheet, ReserveInts1) == 3350);
static_assert(offsetof(TubeSheet, ReserveTexts) == 3546);
static_assert(offsetof(TubeSheet, ReserveFlags) == 5046);
static_assert(offsetof(TubeSheet, CoverFlange.IsStandardFlange) == 782);
static_assert(offsetof(TubeSheet, CoverFlange.BoltCount) == 807);
static_assert(offsetof(TubeSheet, CoverFlange.BoltSize) == 811);
static_assert(offsetof(TubeSheet, CoverFlange.GasketThickness) == 1127);
static_assert(offsetof(TubeSheet, CoverFlange.OptionalFlangeMethod) == 1144);
