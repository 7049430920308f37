#pragma once
#include <cstddef>
#include <cstdint>
#include "recordcommon.h"
#include "recordenums.h"
#include "recordreserve.h"

#pragma pack(push, 1)

// One cylindrical shell (slots 10..19; cylinder i is slot 10 + i). Byte-packed: the layout is the
// project file's and that of every calculation library.
struct RECORDS_API Cylinder {
    Cylinder();  // zero-fills and sets the defaults; Name "$$$"

    char Name[50];                               // name shown in all lists; "$$$" = free slot
    int32_t Property;                            // CylinderProperty
    uint8_t Spare54;                             // reserved
    uint8_t Reserved55[4];                       // reserved
    float OuterDiameter;                         // outer diameter (set only on the temporary tube records of the tubesheet calculations)
    int32_t TestKind;                            // PressureTestKind
    float TestPressure;                          // test pressure pT; 0 = computed by the cylinder calculation
    float LiquidHeadPressure;                    // static liquid-head pressure "液柱静压力", added to p for the calculation pressure when p > 0
    float Length;                                // cylinder length "圆筒长度" (weight)
    float CalculatedThickness;                   // result written back by the cylinder calculation: calculated thickness δ
    float EffectiveThickness;                    // result written back: effective thickness δe = δn - C1 - C2 (read by the tubesheet calculations)
    float NominalThickness;                      // nominal thickness δn; 0 means design the thickness, greater than 0 means check it (CalculationMode)
    float CorrosionAllowance;                    // corrosion allowance C2
    uint8_t NegativeToleranceGiven;              // the negative tolerance C1 is entered by the user ("厚度负偏差为用户输入"); otherwise the calculations take it from the thickness rules
    float NegativeTolerance;                     // negative tolerance C1 entered by the user
    float WeldJointFactor;                       // circumferential weld joint factor "圆筒环向焊接接头系数"
    int32_t MaterialType;                        // MaterialType of the shell material
    char MaterialName[50];                       // shell material name as listed in the material lists
    float FlangeAllowableStressT;                // allowable stress of the cylinder material at design temperature as edited on the flange form ("圆筒材料设计温度下许用应力")
    float FlangeAllowableStress20;               // the same at room temperature ("圆筒材料常温下许用应力")
    float AllowableStressT;                      // allowable stress [σ]t at design temperature
    float AllowableStress20;                     // allowable stress [σ] at room temperature
    float YieldStrength20;                       // yield strength ReL at room temperature
    float YieldStrengthT;                        // yield strength at design temperature
    float ElasticModulusT;                       // elastic modulus at design temperature
    float TensileStrength20;                     // tensile strength Rm at room temperature (edited on the nozzle form)
    float PoissonRatio;                          // Poisson's ratio ν
    float MetalTemperature;                      // metal temperature along the cylinder "沿长度方向圆筒金属温度" (fixed-tubesheet exchangers)
    float ExpansionCoefficientMean;              // mean linear expansion coefficient at the mean metal temperature "平均温度下线胀系数", mm/(mm·°C)
    float ExpansionCoefficientT;                 // mean linear expansion coefficient at design temperature "设计温度下平均线胀系数" (edited on the nozzle form)
    uint8_t HasExtraLoad;                        // the cylinder carries combined extra loads "承受组合附加载荷"
    float AxialForce;                            // extra axial force F, tension positive
    float BendingMoment;                         // extra bending moment M
    float StressPointAngle;                      // angle of the stress point on the section, degrees
    float LoadCombinationFactor;                 // load combination factor "组合载荷系数"
    float Ku;                                    // effective-length factor Ku of the column check
    float UnsupportedLength;                     // laterally unsupported length
    float Cm;                                    // coefficient Cm of the column check
    float ExternalCalcLength;                    // calculation length L under external pressure "外压圆筒计算长度"; 0 with a thickness given = design the length
    int32_t RingLayout;                          // StiffeningRingLayout
    int32_t RingPosition;                        // StiffeningRingPosition
    int32_t Spare247;                            // reserved
    float SmallRingLs;                           // Ls: half the sum of the distances from a small ring's centre line to its neighbours
    float LargeRingLF;                           // LF: half the sum of the distances from a large ring's centre line to the neighbouring large rings or to one third of the depth of the adjacent heads
    int32_t SegmentCount;                        // number of shell segments within LF, 1..10
    float SegmentLengths[10];                    // segment lengths Ls(i) within LF
    float SmallRingLB;                           // LB: spacing between large rings (or to one third of a head's depth)
    int32_t LargeRingMaterialType;               // MaterialType of the large ring (1 or 3)
    char LargeRingMaterialName[50];              // large-ring material
    float LargeRingYieldStrengthT;               // its yield strength at design temperature
    char LargeRingSectionType[50];               // RingSectionType text of the large ring
    char LargeRingSectionSize[50];               // section size text (after corrosion), an entry of the RingSectionSizeFile
    float LargeRingArea;                         // section area, mm²
    float LargeRingInertia;                      // section moment of inertia, mm⁴
    float LargeRingC;                            // distance C from the section centroid to the shell wall
    float LargeRingD;                            // distance D from the section centroid to the ring's top
    int32_t SmallRingMaterialType;               // MaterialType of the small ring (1 or 3)
    char SmallRingMaterialName[50];              // small-ring material
    float SmallRingYieldStrengthT;               // its yield strength at design temperature
    char SmallRingSectionType[50];               // RingSectionType text of the small ring
    char SmallRingSectionSize[50];               // section size text (after corrosion)
    float SmallRingArea;                         // section area, mm²
    float SmallRingInertia;                      // section moment of inertia, mm⁴
    float SmallRingC;                            // distance C from the centroid to the shell wall
    float SmallRingD;                            // distance D from the centroid to the ring's top
    int32_t FormulaChoice;                       // CylinderFormulaChoice, copied from the settings before every cylinder run
    union {
        RecordReserve Reserve;                   // 659: spare block
        struct {
            // 659: the input the cylinder run's thicknesses were worked out for (runresults.h)
            float ResultNominalThickness;
            float ResultCorrosionAllowance;
            float ResultNegativeTolerance;
            float ReserveReals[47];
            int32_t MaterialStandard;            // 859: MaterialStandard of the shell material
            int32_t ResultMark;                  // 863: CylinderResultMark when the note above holds
            int32_t ResultInputDigest;           // 867: the design data the run worked on (runresults.h)
            int32_t ReserveInts1[47];
            char ReserveTexts[30][50];
            uint8_t ResultNegativeToleranceGiven;  // 2559
            uint8_t ReserveFlags[49];
        };
    };
};

#pragma pack(pop)

static_assert(sizeof(Cylinder) == 2609);
static_assert(offsetof(Cylinder, Name) == 0);
static_assert(offsetof(Cylinder, Property) == 50);
static_assert(offsetof(Cylinder, Spare54) == 54);
static_assert(offsetof(Cylinder, OuterDiameter) == 59);
static_assert(offsetof(Cylinder, TestKind) == 63);
static_assert(offsetof(Cylinder, TestPressure) == 67);
static_assert(offsetof(Cylinder, LiquidHeadPressure) == 71);
static_assert(offsetof(Cylinder, Length) == 75);
static_assert(offsetof(Cylinder, CalculatedThickness) == 79);
static_assert(offsetof(Cylinder, EffectiveThickness) == 83);
static_assert(offsetof(Cylinder, NominalThickness) == 87);
static_assert(offsetof(Cylinder, CorrosionAllowance) == 91);
static_assert(offsetof(Cylinder, NegativeToleranceGiven) == 95);
static_assert(offsetof(Cylinder, NegativeTolerance) == 96);
static_assert(offsetof(Cylinder, WeldJointFactor) == 100);
static_assert(offsetof(Cylinder, MaterialType) == 104);
static_assert(offsetof(Cylinder, MaterialName) == 108);
static_assert(offsetof(Cylinder, FlangeAllowableStressT) == 158);
static_assert(offsetof(Cylinder, FlangeAllowableStress20) == 162);
static_assert(offsetof(Cylinder, AllowableStressT) == 166);
static_assert(offsetof(Cylinder, AllowableStress20) == 170);
static_assert(offsetof(Cylinder, YieldStrength20) == 174);
static_assert(offsetof(Cylinder, YieldStrengthT) == 178);
static_assert(offsetof(Cylinder, ElasticModulusT) == 182);
static_assert(offsetof(Cylinder, TensileStrength20) == 186);
static_assert(offsetof(Cylinder, PoissonRatio) == 190);
static_assert(offsetof(Cylinder, MetalTemperature) == 194);
static_assert(offsetof(Cylinder, ExpansionCoefficientMean) == 198);
static_assert(offsetof(Cylinder, ExpansionCoefficientT) == 202);
static_assert(offsetof(Cylinder, HasExtraLoad) == 206);
static_assert(offsetof(Cylinder, AxialForce) == 207);
static_assert(offsetof(Cylinder, BendingMoment) == 211);
static_assert(offsetof(Cylinder, StressPointAngle) == 215);
static_assert(offsetof(Cylinder, LoadCombinationFactor) == 219);
static_assert(offsetof(Cylinder, Ku) == 223);
static_assert(offsetof(Cylinder, UnsupportedLength) == 227);
static_assert(offsetof(Cylinder, Cm) == 231);
static_assert(offsetof(Cylinder, ExternalCalcLength) == 235);
static_assert(offsetof(Cylinder, RingLayout) == 239);
static_assert(offsetof(Cylinder, RingPosition) == 243);
static_assert(offsetof(Cylinder, Spare247) == 247);
static_assert(offsetof(Cylinder, SmallRingLs) == 251);
static_assert(offsetof(Cylinder, LargeRingLF) == 255);
static_assert(offsetof(Cylinder, SegmentCount) == 259);
static_assert(offsetof(Cylinder, SegmentLengths) == 263);
static_assert(offsetof(Cylinder, SmallRingLB) == 303);
static_assert(offsetof(Cylinder, LargeRingMaterialType) == 307);
static_assert(offsetof(Cylinder, LargeRingMaterialName) == 311);
static_assert(offsetof(Cylinder, LargeRingYieldStrengthT) == 361);
static_assert(offsetof(Cylinder, LargeRingSectionType) == 365);
static_assert(offsetof(Cylinder, LargeRingSectionSize) == 415);
static_assert(offsetof(Cylinder, LargeRingArea) == 465);
static_assert(offsetof(Cylinder, LargeRingInertia) == 469);
static_assert(offsetof(Cylinder, LargeRingC) == 473);
static_assert(offsetof(Cylinder, LargeRingD) == 477);
static_assert(offsetof(Cylinder, SmallRingMaterialType) == 481);
static_assert(offsetof(Cylinder, SmallRingMaterialName) == 485);
static_assert(offsetof(Cylinder, SmallRingYieldStrengthT) == 535);
static_assert(offsetof(Cylinder, SmallRingSectionType) == 539);
static_assert(offsetof(Cylinder, SmallRingSectionSize) == 589);
static_assert(offsetof(Cylinder, SmallRingArea) == 639);
static_assert(offsetof(Cylinder, SmallRingInertia) == 643);
static_assert(offsetof(Cylinder, SmallRingC) == 647);
static_assert(offsetof(Cylinder, SmallRingD) == 651);
static_assert(offsetof(Cylinder, FormulaChoice) == 655);
static_assert(offsetof(Cylinder, Reserved55) == 55);
static_assert(offsetof(Cylinder, Reserve) == 659);
static_assert(offsetof(Cylinder, ResultNominalThickness) == 659);
static_assert(offsetof(Cylinder, ResultCorrosionAllowance) == 663);
static_assert(offsetof(Cylinder, ResultNegativeTolerance) == 667);
static_assert(offsetof(Cylinder, ReserveReals) == 671);
static_assert(offsetof(Cylinder, MaterialStandard) == 859);
static_assert(offsetof(Cylinder, ResultMark) == 863);
static_assert(offsetof(Cylinder, ResultInputDigest) == 867);
static_assert(offsetof(Cylinder, ReserveInts1) == 871);
static_assert(offsetof(Cylinder, ReserveTexts) == 1059);
static_assert(offsetof(Cylinder, ResultNegativeToleranceGiven) == 2559);
static_assert(offsetof(Cylinder, ReserveFlags) == 2560);
