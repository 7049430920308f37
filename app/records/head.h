#pragma once
#include <cstddef>
#include <cstdint>
#include "recordcommon.h"
#include "recordenums.h"
#include "recordreserve.h"

#pragma pack(push, 1)

// One head, cover or cone (slots 20..29). Byte-packed: the layout is the project file's and that
// of every calculation library.
struct RECORDS_API Head {
    Head();  // zero-fills and sets the defaults; Name "$$$"

    char Name[50];                               // name shown in the head list; "$$$" = free slot; new heads are named "封头" + the first number no head bears
    char CylinderName[50];                       // name of the cylinder the head is attached to ("与封头相连圆筒："; only cylinders whose Cylinder.Property equals Head.Property are offered)
    char Spare100[50];                           // reserved
    int32_t CylinderIndex;                       // CylinderIndex of the connected cylinder ("此圆筒序号：")
    int32_t Spare154;                            // reserved
    char FlangeName[50];                         // name of the flange paired with a bolted flat cover (FlatCoverType 1 or 2) ("与螺栓连接平盖配对的法兰：")
    int32_t FlangeIndex;                         // index 0..9 of the paired flange (slot 60 + index); the flat-cover calculation receives that flange, and the head form writes into it
    int32_t Property;                            // HeadProperty
    int32_t Kind;                                // HeadKind; the head entry dispatches on it
    uint8_t Spare220[4];                         // reserved
    int32_t Spare224;                            // reserved
    int32_t TestKind;                            // PressureTestKind ("耐压试验类型：")
    float TestPressure;                          // test pressure pT; 0 = computed by the calculation
    float LiquidHeadPressure;                    // static liquid-head pressure, added to p for the calculation pressure when p > 0 (cones use Head.ConeSegmentLiquidHeadPressure)
    float CalculatedThickness;                   // result written back by the head calculation (kinds 1 to 4 and the flat cover): calculated thickness
    float NominalThickness;                      // nominal thickness; 0 = design, greater than 0 = check (CalculationMode); the flat-cover calculation writes its rounded nominal thickness back here
    float CorrosionAllowance;                    // corrosion allowance C2
    uint8_t NegativeToleranceGiven;              // the negative tolerance is entered by the user ("厚度负偏差为用户输入"); otherwise it is looked up by the thickness rules
    float NegativeTolerance;                     // negative tolerance C1 entered by the user
    int32_t MaterialType;                        // MaterialType of the head (plate 1 or forging 3; the nozzle form may store 2)
    char MaterialName[50];                       // head material name
    float AllowableStressT;                      // allowable stress at design temperature
    float AllowableStress20;                     // allowable stress at room temperature
    float YieldStrength20;                       // yield strength ReL at room temperature
    float YieldStrengthT;                        // yield strength at design temperature
    float ElasticModulusT;                       // elastic modulus at design temperature
    float TensileStrength20;                     // tensile strength Rm at room temperature (edited on the nozzle form)
    float Spare335;                              // reserved
    float ExpansionCoefficientT;                 // mean linear expansion coefficient at design temperature, mm/(mm·°C) (edited on the nozzle form)
    int32_t ConeSegmentCount;                    // number of cone segments 1..4 ("内压锥壳分段数："), 1 under external pressure
    float ConeSegmentLiquidHeadPressure[4];      // per cone segment (element 0 = the segment at the large end): static liquid-head pressure
    float ConeSegmentNominalThickness[4];        // per segment nominal thickness; 0 in segment 1 puts the whole cone in design mode
    float ConeSegmentCalculatedThickness[4];     // result per segment written back by the cone calculation: calculated thickness
    uint8_t ConeSegmentNegativeToleranceGiven[4]; // per segment: negative tolerance entered by the user
    float ConeSegmentNegativeTolerance[4];       // per segment mill negative tolerance C1
    int32_t ConeSegmentMaterialType[4];          // per segment MaterialType (1 or 3)
    char ConeSegmentMaterialName[4][50];         // per segment material name
    float ConeSegmentAllowableStressT[4];        // per segment allowable stress at design temperature
    float ConeSegmentAllowableStress20[4];       // per segment allowable stress at room temperature
    float ConeSegmentYieldStrength20[4];         // per segment yield strength at room temperature
    float ConeSegmentYieldStrengthT[4];          // per segment yield strength at design temperature
    float ConeSegmentElasticModulusT[4];         // per segment elastic modulus at design temperature
    float ConeSegmentTensileStrength20[4];       // per segment tensile strength at room temperature (edited on the nozzle form)
    float ConeSegmentSpare727[4];                // reserved
    float ConeSegmentExpansionCoefficientT[4];   // per segment mean linear expansion coefficient at design temperature (edited on the nozzle form)
    float ConeSegmentAxialLength[4];             // per segment axial length ("该段锥壳轴向长度")
    float ConeSegmentPoissonRatio[4];            // per segment Poisson's ratio ("材料泊松比")
    float EllipsoidInnerDepth;                   // ellipsoidal head inner depth hi ("封头内曲面深度hi")
    float StraightFlangeHeight;                  // straight flange height (ellipsoidal, dished); 0 means 25 mm, or 40 mm when Di > 2000
    uint8_t HasOpening;                          // the head has an opening ("封头上有开孔")
    float SphereInnerRadius;                     // inner radius Ri of the spherical part: radius of the hemispherical head (kind 1), crown radius of the dished head (kind 3)
    float KnuckleRadius;                         // knuckle inner radius r of the dished head ("过渡环壳内半径r")
    int32_t SphericalCapForm;                    // SphericalCapForm ("结构形式：")
    float SphericalCapRadius;                    // spherical cap radius ("球面半径")
    float ConvexSidePressure;                    // pressure on the convex side of a spherical cap ("封头凸面侧压力")
    float ConvexSideCorrosionAllowance;          // convex-side corrosion allowance
    float ConeHalfAngle;                         // half apex angle α of the cone, degrees ("半锥角"; eccentric cone "半锥角1")
    float ConeHalfAngle2;                        // second half apex angle of the eccentric cone, degrees ("半锥角2")
    float ConeLargeEndKnuckleRadius;             // inner radius of the large-end knuckle
    float ConeSmallEndKnuckleRadius;             // outer radius of the small-end knuckle
    float ConeLargeEndStraightHeight;            // straight height at the cone large end ("锥壳大端直边高度")
    float ConeSmallEndKnuckleHeight;             // knuckle height at the cone small end ("锥壳小端折边高度")
    float SmallEndCylinderInnerDiameter;         // inner diameter of the small-end cylinder (the large-end cylinder is the connected cylinder)
    float SmallEndCylinderNominalThickness;      // small-end cylinder nominal thickness
    float SmallEndCylinderCorrosionAllowance;    // small-end cylinder corrosion allowance
    uint8_t SmallEndCylinderNegativeToleranceGiven; // small-end cylinder: negative tolerance entered by the user
    float SmallEndCylinderNegativeTolerance;     // small-end cylinder negative tolerance C1
    int32_t SmallEndCylinderMaterialType;        // small-end cylinder MaterialType 1..3
    char SmallEndCylinderMaterialName[50];       // small-end cylinder material name
    float SmallEndCylinderAllowableStressT;      // small-end cylinder allowable stress at design temperature
    float LargeEndAxialForce;                    // axial force at the cone large end ("锥壳大端轴向力")
    float SmallEndAxialForce;                    // axial force at the cone small end
    int32_t RingPosition;                        // StiffeningRingPosition of the cone rings: 1 inside "内部", 2 outside "外部"
    int32_t Spare935;                            // reserved
    uint8_t LargeEndRingInRange;                 // a ring lies within the reinforcement range of the large-end junction; no calculation reads it
    uint8_t SmallEndRingInRange;                 // the same for the small-end junction; no calculation reads it
    uint8_t ConeHasRings;                        // stiffening rings on the cone ("锥壳上设置加强圈"), external pressure only; 0 when the design pressure is greater than 0
    int32_t LargeEndRingMaterialType;            // large-end junction ring MaterialType (1 when stored by the form); the junction-ring data are read by no calculation
    char LargeEndRingMaterialName[50];           // large-end ring material name
    float LargeEndRingYieldStrengthT;            // large-end ring yield strength at design temperature
    char LargeEndRingSectionType[50];            // large-end ring RingSectionType text
    char LargeEndRingSectionSize[50];            // large-end ring section size text
    float LargeEndRingArea;                      // large-end ring section area, mm²
    float LargeEndRingInertia;                   // large-end ring moment of inertia, mm⁴
    float LargeEndRingC;                         // large-end ring: distance C, centroid to shell wall
    float LargeEndRingD;                         // large-end ring: distance D, centroid to ring top
    int32_t SmallEndRingMaterialType;            // small-end junction ring MaterialType (1 when stored by the form)
    char SmallEndRingMaterialName[50];           // small-end ring material name
    float SmallEndRingYieldStrengthT;            // small-end ring yield strength at design temperature
    char SmallEndRingSectionType[50];            // small-end ring RingSectionType text
    char SmallEndRingSectionSize[50];            // small-end ring section size text
    float SmallEndRingArea;                      // small-end ring section area, mm²
    float SmallEndRingInertia;                   // small-end ring moment of inertia, mm⁴
    float SmallEndRingC;                         // small-end ring: distance C
    float SmallEndRingD;                         // small-end ring: distance D
    int32_t ConeRingCount;                       // number of stiffening rings on the cone 0..3 ("锥壳上加强圈数量："), 0 when the design pressure is greater than 0
    int32_t ConeRingMaterialType[3];             // per cone ring MaterialType (the form stores 1)
    char ConeRingMaterialName[3][50];            // per cone ring material name
    float ConeRingYieldStrengthT[3];             // per cone ring yield strength at design temperature
    char ConeRingSectionType[3][50];             // per cone ring RingSectionType text
    char ConeRingSectionSize[3][50];             // per cone ring section size text
    float ConeRingArea[3];                       // per cone ring section area, mm²
    float ConeRingInertia[3];                    // per cone ring moment of inertia, mm⁴
    float ConeRingC[3];                          // per cone ring: distance C
    float ConeRingD[3];                          // per cone ring: distance D
    float ConeRingAxialPosition[3];              // per cone ring: axial distance of its centre from the cone large end
    uint8_t LargeEndSupportLine;                 // the large-end junction is a support line (external pressure)
    uint8_t SmallEndSupportLine;                 // the small-end junction is a support line
    float LargeEndCylinderCalcLength;            // calculation length of the large-end cylinder (external pressure)
    float SmallEndCylinderCalcLength;            // calculation length of the small-end cylinder
    float Spare1838[3];                          // reserved
    uint8_t HasExtraLoad;                        // the head carries extra loads "承受附加载荷" (hemispherical head and cones)
    float AxialForce;                            // extra axial force F, tension positive
    float BendingMoment;                         // extra bending moment M
    float StressPointAngle;                      // angle θ of the calculation point on the section, degrees
    float SphereSectionAngle;                    // angle φ of the circumferential section on the sphere, degrees (hemispherical head)
    float LoadCombinationFactor;                 // load combination factor
    float Ku;                                    // effective-length factor Ku ("轴压系数")
    float UnsupportedLength;                     // unsupported lateral length of the equivalent cylinder in column buckling
    float Cm;                                    // coefficient Cm of the column check
    int32_t FlatCoverType;                       // FlatCoverType 0..14 ("平盖类型及序号：")
    float FlatCoverDc;                           // flat-cover calculation diameter Dc (input for types 3 to 6, 9, 10); the flat-cover calculation writes the Dc it used back here
    int32_t Spare1891;                           // reserved
    float FlatCoverKnuckleLength;                // knuckle length L of flat-cover type 6 ("折边长度L")
    uint8_t FlatCoverSlopeOk;                    // slope not less than 1:3 "斜度不小于1:3" (type 6)
    int32_t Spare1900;                           // reserved
    float RibRingOuterDiameter;                  // ribbed cover (type 14): outer diameter of the rib ring
    int32_t RibCount;                            // ribbed cover: number of ribs
    float RibThickness;                          // rectangular rib thickness
    float RibHeight;                             // rectangular rib height
    char RibMaterialName[50];                    // rib material name
    float RibAllowableStressT;                   // rib material allowable stress at design temperature
    int32_t FormulaChoice;                       // SphereFormulaChoice, copied from the settings before every head run
    union {
        RecordReserve Reserve;                   // 1978: spare block, with the slots named below
        struct {
            float CentralRingThickness;                  // reserve number 0: ribbed cover central ring thickness ("中心圆环厚度")
            float CentralRingHeight;                     // reserve number 1: ribbed cover central ring height ("中心圆环高度")
            float FlatCoverStraightThickness;            // reserve number 2: nominal thickness δf of the flat-cover straight section ("平盖直边段名义厚度δf", type 9)
            // reserve numbers 3..13: the input the head run's results were worked out for (runresults.h)
            float ResultNominalThickness;
            float ResultCorrosionAllowance;
            float ResultNegativeTolerance;
            float ResultSegmentNominalThickness[4];
            float ResultSegmentNegativeTolerance[4];
            float ReserveReals14[36];                    // reserve numbers 14..49
            int32_t MaterialStandard;                    // reserve integer 0: MaterialStandard, taken from the connected cylinder
            int32_t ResultMark;                          // reserve integer 1: HeadResultMark when the note above holds
            int32_t ResultKind;                          // reserve integer 2: the HeadKind of the noted run
            int32_t ReserveInts3[47];                    // reserve integers 3..49
            char ReserveTexts[30][50];                   // reserve texts
            uint8_t ResultNegativeToleranceGiven;        // reserve flags 0..4: the noted tolerance flags
            uint8_t ResultSegmentNegativeToleranceGiven[4];
            uint8_t ReserveFlags5[45];                   // reserve flags 5..49
        };
    };
};

#pragma pack(pop)

static_assert(sizeof(Head) == 3928);
static_assert(offsetof(Head, Name) == 0);
static_assert(offsetof(Head, CylinderName) == 50);
static_assert(offsetof(Head, Spare100) == 100);
static_assert(offsetof(Head, CylinderIndex) == 150);
static_assert(offsetof(Head, Spare154) == 154);
static_assert(offsetof(Head, FlangeName) == 158);
static_assert(offsetof(Head, FlangeIndex) == 208);
static_assert(offsetof(Head, Property) == 212);
static_assert(offsetof(Head, Kind) == 216);
static_assert(offsetof(Head, Spare224) == 224);
static_assert(offsetof(Head, TestKind) == 228);
static_assert(offsetof(Head, TestPressure) == 232);
static_assert(offsetof(Head, LiquidHeadPressure) == 236);
static_assert(offsetof(Head, CalculatedThickness) == 240);
static_assert(offsetof(Head, NominalThickness) == 244);
static_assert(offsetof(Head, CorrosionAllowance) == 248);
static_assert(offsetof(Head, NegativeToleranceGiven) == 252);
static_assert(offsetof(Head, NegativeTolerance) == 253);
static_assert(offsetof(Head, MaterialType) == 257);
static_assert(offsetof(Head, MaterialName) == 261);
static_assert(offsetof(Head, AllowableStressT) == 311);
static_assert(offsetof(Head, AllowableStress20) == 315);
static_assert(offsetof(Head, YieldStrength20) == 319);
static_assert(offsetof(Head, YieldStrengthT) == 323);
static_assert(offsetof(Head, ElasticModulusT) == 327);
static_assert(offsetof(Head, TensileStrength20) == 331);
static_assert(offsetof(Head, Spare335) == 335);
static_assert(offsetof(Head, ExpansionCoefficientT) == 339);
static_assert(offsetof(Head, ConeSegmentCount) == 343);
static_assert(offsetof(Head, ConeSegmentLiquidHeadPressure) == 347);
static_assert(offsetof(Head, ConeSegmentNominalThickness) == 363);
static_assert(offsetof(Head, ConeSegmentCalculatedThickness) == 379);
static_assert(offsetof(Head, ConeSegmentNegativeToleranceGiven) == 395);
static_assert(offsetof(Head, ConeSegmentNegativeTolerance) == 399);
static_assert(offsetof(Head, ConeSegmentMaterialType) == 415);
static_assert(offsetof(Head, ConeSegmentMaterialName) == 431);
static_assert(offsetof(Head, ConeSegmentAllowableStressT) == 631);
static_assert(offsetof(Head, ConeSegmentAllowableStress20) == 647);
static_assert(offsetof(Head, ConeSegmentYieldStrength20) == 663);
static_assert(offsetof(Head, ConeSegmentYieldStrengthT) == 679);
static_assert(offsetof(Head, ConeSegmentElasticModulusT) == 695);
static_assert(offsetof(Head, ConeSegmentTensileStrength20) == 711);
static_assert(offsetof(Head, ConeSegmentSpare727) == 727);
static_assert(offsetof(Head, ConeSegmentExpansionCoefficientT) == 743);
static_assert(offsetof(Head, ConeSegmentAxialLength) == 759);
static_assert(offsetof(Head, ConeSegmentPoissonRatio) == 775);
static_assert(offsetof(Head, EllipsoidInnerDepth) == 791);
static_assert(offsetof(Head, StraightFlangeHeight) == 795);
static_assert(offsetof(Head, HasOpening) == 799);
static_assert(offsetof(Head, SphereInnerRadius) == 800);
static_assert(offsetof(Head, KnuckleRadius) == 804);
static_assert(offsetof(Head, SphericalCapForm) == 808);
static_assert(offsetof(Head, SphericalCapRadius) == 812);
static_assert(offsetof(Head, ConvexSidePressure) == 816);
static_assert(offsetof(Head, ConvexSideCorrosionAllowance) == 820);
static_assert(offsetof(Head, ConeHalfAngle) == 824);
static_assert(offsetof(Head, ConeHalfAngle2) == 828);
static_assert(offsetof(Head, ConeLargeEndKnuckleRadius) == 832);
static_assert(offsetof(Head, ConeSmallEndKnuckleRadius) == 836);
static_assert(offsetof(Head, ConeLargeEndStraightHeight) == 840);
static_assert(offsetof(Head, ConeSmallEndKnuckleHeight) == 844);
static_assert(offsetof(Head, SmallEndCylinderInnerDiameter) == 848);
static_assert(offsetof(Head, SmallEndCylinderNominalThickness) == 852);
static_assert(offsetof(Head, SmallEndCylinderCorrosionAllowance) == 856);
static_assert(offsetof(Head, SmallEndCylinderNegativeToleranceGiven) == 860);
static_assert(offsetof(Head, SmallEndCylinderNegativeTolerance) == 861);
static_assert(offsetof(Head, SmallEndCylinderMaterialType) == 865);
static_assert(offsetof(Head, SmallEndCylinderMaterialName) == 869);
static_assert(offsetof(Head, SmallEndCylinderAllowableStressT) == 919);
static_assert(offsetof(Head, LargeEndAxialForce) == 923);
static_assert(offsetof(Head, SmallEndAxialForce) == 927);
static_assert(offsetof(Head, RingPosition) == 931);
static_assert(offsetof(Head, Spare935) == 935);
static_assert(offsetof(Head, LargeEndRingInRange) == 939);
static_assert(offsetof(Head, SmallEndRingInRange) == 940);
static_assert(offsetof(Head, ConeHasRings) == 941);
static_assert(offsetof(Head, LargeEndRingMaterialType) == 942);
static_assert(offsetof(Head, LargeEndRingMaterialName) == 946);
static_assert(offsetof(Head, LargeEndRingYieldStrengthT) == 996);
static_assert(offsetof(Head, LargeEndRingSectionType) == 1000);
static_assert(offsetof(Head, LargeEndRingSectionSize) == 1050);
static_assert(offsetof(Head, LargeEndRingArea) == 1100);
static_assert(offsetof(Head, LargeEndRingInertia) == 1104);
static_assert(offsetof(Head, LargeEndRingC) == 1108);
static_assert(offsetof(Head, LargeEndRingD) == 1112);
static_assert(offsetof(Head, SmallEndRingMaterialType) == 1116);
static_assert(offsetof(Head, SmallEndRingMaterialName) == 1120);
static_assert(offsetof(Head, SmallEndRingYieldStrengthT) == 1170);
static_assert(offsetof(Head, SmallEndRingSectionType) == 1174);
static_assert(offsetof(Head, SmallEndRingSectionSize) == 1224);
static_assert(offsetof(Head, SmallEndRingArea) == 1274);
static_assert(offsetof(Head, SmallEndRingInertia) == 1278);
static_assert(offsetof(Head, SmallEndRingC) == 1282);
static_assert(offsetof(Head, SmallEndRingD) == 1286);
static_assert(offsetof(Head, ConeRingCount) == 1290);
static_assert(offsetof(Head, ConeRingMaterialType) == 1294);
static_assert(offsetof(Head, ConeRingMaterialName) == 1306);
static_assert(offsetof(Head, ConeRingYieldStrengthT) == 1456);
static_assert(offsetof(Head, ConeRingSectionType) == 1468);
static_assert(offsetof(Head, ConeRingSectionSize) == 1618);
static_assert(offsetof(Head, ConeRingArea) == 1768);
static_assert(offsetof(Head, ConeRingInertia) == 1780);
static_assert(offsetof(Head, ConeRingC) == 1792);
static_assert(offsetof(Head, ConeRingD) == 1804);
static_assert(offsetof(Head, ConeRingAxialPosition) == 1816);
static_assert(offsetof(Head, LargeEndSupportLine) == 1828);
static_assert(offsetof(Head, SmallEndSupportLine) == 1829);
static_assert(offsetof(Head, LargeEndCylinderCalcLength) == 1830);
static_assert(offsetof(Head, SmallEndCylinderCalcLength) == 1834);
static_assert(offsetof(Head, Spare1838) == 1838);
static_assert(offsetof(Head, HasExtraLoad) == 1850);
static_assert(offsetof(Head, AxialForce) == 1851);
static_assert(offsetof(Head, BendingMoment) == 1855);
static_assert(offsetof(Head, StressPointAngle) == 1859);
static_assert(offsetof(Head, SphereSectionAngle) == 1863);
static_assert(offsetof(Head, LoadCombinationFactor) == 1867);
static_assert(offsetof(Head, Ku) == 1871);
static_assert(offsetof(Head, UnsupportedLength) == 1875);
static_assert(offsetof(Head, Cm) == 1879);
static_assert(offsetof(Head, FlatCoverType) == 1883);
static_assert(offsetof(Head, FlatCoverDc) == 1887);
static_assert(offsetof(Head, Spare1891) == 1891);
static_assert(offsetof(Head, FlatCoverKnuckleLength) == 1895);
static_assert(offsetof(Head, FlatCoverSlopeOk) == 1899);
static_assert(offsetof(Head, Spare1900) == 1900);
static_assert(offsetof(Head, RibRingOuterDiameter) == 1904);
static_assert(offsetof(Head, RibCount) == 1908);
static_assert(offsetof(Head, RibThickness) == 1912);
static_assert(offsetof(Head, RibHeight) == 1916);
static_assert(offsetof(Head, RibMaterialName) == 1920);
static_assert(offsetof(Head, RibAllowableStressT) == 1970);
static_assert(offsetof(Head, FormulaChoice) == 1974);
static_assert(offsetof(Head, CentralRingThickness) == 1978);
static_assert(offsetof(Head, CentralRingHeight) == 1982);
static_assert(offsetof(Head, FlatCoverStraightThickness) == 1986);
static_assert(offsetof(Head, ResultNominalThickness) == 1990);
static_assert(offsetof(Head, ResultCorrosionAllowance) == 1994);
static_assert(offsetof(Head, ResultNegativeTolerance) == 1998);
static_assert(offsetof(Head, ResultSegmentNominalThickness) == 2002);
static_assert(offsetof(Head, ResultSegmentNegativeTolerance) == 2018);
static_assert(offsetof(Head, ReserveReals14) == 2034);
static_assert(offsetof(Head, MaterialStandard) == 2178);
static_assert(offsetof(Head, ResultMark) == 2182);
static_assert(offsetof(Head, ResultKind) == 2186);
static_assert(offsetof(Head, ReserveInts3) == 2190);
static_assert(offsetof(Head, ReserveTexts) == 2378);
static_assert(offsetof(Head, ResultNegativeToleranceGiven) == 3878);
static_assert(offsetof(Head, ResultSegmentNegativeToleranceGiven) == 3879);
static_assert(offsetof(Head, ReserveFlags5) == 3883);
static_assert(offsetof(Head, Spare220) == 220);
static_assert(offsetof(Head, Reserve) == 1978);
