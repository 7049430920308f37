#pragma once
#include <cstddef>
#include <cstdint>
#include "recordcommon.h"
#include "recordenums.h"
#include "recordreserve.h"

#pragma pack(push, 1)

// One nozzle and its opening (slots 30..59), with a working copy of its shell's data. The shell is
// named by text, not by index. Byte-packed: the layout is the project file's.
struct RECORDS_API Nozzle {
    Nozzle();  // zero-fills and sets the defaults; Name "$$$"

    char Name[50];                               // nozzle symbol ("管口符号", for example N1; new ones "N" + the first number no nozzle bears)
    char ShellName[50];                          // name of the cylinder or head that carries the opening ("壳体名称"); the shell is found again by this name
    int32_t SpareInt;                            // reserved
    int32_t SphereReinforcement;                 // SphereReinforcementForm of an opening in a hemispherical head
    int32_t DenseType;                           // DenseReinforcementType 1..4 (A..D)
    int32_t Location;                            // NozzleLocation
    int32_t ConeSegment;                         // number (from 1) of the cone segment that carries the opening
    float DesignPressure;                        // shell design pressure at the opening ("壳体设计压力"); negative = external pressure
    float DesignTemperature;                     // shell design temperature ("壳体设计温度")
    float MinOperatingTemperature;               // "最低操作温度"
    float MaxOperatingTemperature;               // "最高操作温度"
    uint8_t HasExternalLoads;                    // "接管上有外载荷"
    float Mx;                                    // out-of-plane bending moment on the nozzle ("接管面外弯矩Mx")
    float My;                                    // in-plane bending moment ("接管面内弯矩My")
    float Mz;                                    // torsional moment ("接管扭矩Mz")
    float Px;                                    // longitudinal shear force on the shell ("接管作用于主壳的纵向剪切力Px")
    float Py;                                    // transverse shear force ("接管作用于主壳的横向剪切力Py")
    float Pz;                                    // radial pull along the nozzle axis ("沿接管轴向作用于圆筒径向的拉力Pz")
    float ShellInnerDiameter;                    // shell inner diameter ("壳体内直径")
    float LiquidHeadPressure;                    // static liquid head at the opening ("开孔处液柱静压力")
    float ShellCorrosionAllowance;               // "壳体腐蚀裕量"
    uint8_t ShellNegTolByUser;                   // "壳体负偏差为用户输入"
    float ShellNegativeTolerance;                // shell negative tolerance C1 ("壳体材料负偏差")
    int32_t Attachment;                          // NozzleAttachment
    float ShellCalcThickness;                    // shell calculated thickness ("壳体计算厚度")
    float WeldArea;                              // weld metal cross-section area A3, mm² ("焊缝金属截面积")
    float ShellNominalThickness;                 // "壳体名义厚度"
    char SpareText1[50];                         // reserved
    int32_t ShellForm;                           // NozzleShellForm
    int32_t ShellMaterialType;                   // MaterialType of the shell at the opening
    char ShellMaterialName[50];                  // "壳体材料名称"
    float ShellAllowableStress;                  // shell allowable stress at design temperature
    float ShellYieldStrength;                    // shell yield strength at room temperature
    float ShellTensileStrength;                  // shell tensile strength at room temperature
    float ShellExpansionCoefficient;             // shell mean linear expansion coefficient at design temperature
    float ShellReinforcedLength;                 // length of the thickened shell section along the shell
    char SpareText2[50];                         // reserved
    float NozzleOuterDiameter;                   // nozzle outer diameter ("接管外直径")
    float NozzleCorrosionAllowance;              // "接管腐蚀裕量"
    uint8_t NozzleNegTolByUser;                  // "接管负偏差为用户输入"
    float NozzleNegativeTolerance;               // "接管材料负偏差"
    float NozzleNominalThickness;                // nominal thickness of the nozzle or of the reinforcing piece's neck (large end)
    int32_t NozzleMaterialType;                  // MaterialType of the nozzle
    char NozzleMaterialName[50];                 // "接管材料名称"
    float NozzleAllowableStress;                 // at design temperature
    float NozzleYieldStrength;                   // at room temperature
    float NozzleTensileStrength;                 // at room temperature
    float NozzleExpansionCoefficient;            // mean linear expansion coefficient at design temperature
    float NozzleReinforcedLength;                // reinforcement length along the nozzle ("沿接管长度方向的补强长度")
    float DenseOuterDiameter;                    // outer diameter of the dense-reinforcement piece ("补强件外直径")
    float DenseTransitionWidth;                  // radial width of its outer transition
    float DenseAngle1;                           // bevel angle 1, degrees
    float DenseBevelWidth1;                      // radial width of bevel 1
    float DenseAngle2;                           // bevel angle 2, degrees
    union {
        RecordReserve Reserve;                   // 483: spare block
        struct {
            float ReserveReals[50];
            int32_t MaterialStandard;            // 683: MaterialStandard of the shell, copied from its record
            int32_t ReserveInts1[49];
            char ReserveTexts[30][50];
            uint8_t ReserveFlags[49];
            uint8_t WorstCaseLoads;              // 2432: "按最危险工况计算"
        };
    };
};

#pragma pack(pop)

static_assert(sizeof(Nozzle) == 2433);
static_assert(offsetof(Nozzle, Name) == 0);
static_assert(offsetof(Nozzle, ShellName) == 50);
static_assert(offsetof(Nozzle, SpareInt) == 100);
static_assert(offsetof(Nozzle, SphereReinforcement) == 104);
static_assert(offsetof(Nozzle, DenseType) == 108);
static_assert(offsetof(Nozzle, Location) == 112);
static_assert(offsetof(Nozzle, ConeSegment) == 116);
static_assert(offsetof(Nozzle, DesignPressure) == 120);
static_assert(offsetof(Nozzle, DesignTemperature) == 124);
static_assert(offsetof(Nozzle, MinOperatingTemperature) == 128);
static_assert(offsetof(Nozzle, MaxOperatingTemperature) == 132);
static_assert(offsetof(Nozzle, HasExternalLoads) == 136);
static_assert(offsetof(Nozzle, Mx) == 137);
static_assert(offsetof(Nozzle, My) == 141);
static_assert(offsetof(Nozzle, Mz) == 145);
static_assert(offsetof(Nozzle, Px) == 149);
static_assert(offsetof(Nozzle, Py) == 153);
static_assert(offsetof(Nozzle, Pz) == 157);
static_assert(offsetof(Nozzle, ShellInnerDiameter) == 161);
static_assert(offsetof(Nozzle, LiquidHeadPressure) == 165);
static_assert(offsetof(Nozzle, ShellCorrosionAllowance) == 169);
static_assert(offsetof(Nozzle, ShellNegTolByUser) == 173);
static_assert(offsetof(Nozzle, ShellNegativeTolerance) == 174);
static_assert(offsetof(Nozzle, Attachment) == 178);
static_assert(offsetof(Nozzle, ShellCalcThickness) == 182);
static_assert(offsetof(Nozzle, WeldArea) == 186);
static_assert(offsetof(Nozzle, ShellNominalThickness) == 190);
static_assert(offsetof(Nozzle, SpareText1) == 194);
static_assert(offsetof(Nozzle, ShellForm) == 244);
static_assert(offsetof(Nozzle, ShellMaterialType) == 248);
static_assert(offsetof(Nozzle, ShellMaterialName) == 252);
static_assert(offsetof(Nozzle, ShellAllowableStress) == 302);
static_assert(offsetof(Nozzle, ShellYieldStrength) == 306);
static_assert(offsetof(Nozzle, ShellTensileStrength) == 310);
static_assert(offsetof(Nozzle, ShellExpansionCoefficient) == 314);
static_assert(offsetof(Nozzle, ShellReinforcedLength) == 318);
static_assert(offsetof(Nozzle, SpareText2) == 322);
static_assert(offsetof(Nozzle, NozzleOuterDiameter) == 372);
static_assert(offsetof(Nozzle, NozzleCorrosionAllowance) == 376);
static_assert(offsetof(Nozzle, NozzleNegTolByUser) == 380);
static_assert(offsetof(Nozzle, NozzleNegativeTolerance) == 381);
static_assert(offsetof(Nozzle, NozzleNominalThickness) == 385);
static_assert(offsetof(Nozzle, NozzleMaterialType) == 389);
static_assert(offsetof(Nozzle, NozzleMaterialName) == 393);
static_assert(offsetof(Nozzle, NozzleAllowableStress) == 443);
static_assert(offsetof(Nozzle, NozzleYieldStrength) == 447);
static_assert(offsetof(Nozzle, NozzleTensileStrength) == 451);
static_assert(offsetof(Nozzle, NozzleExpansionCoefficient) == 455);
static_assert(offsetof(Nozzle, NozzleReinforcedLength) == 459);
static_assert(offsetof(Nozzle, DenseOuterDiameter) == 463);
static_assert(offsetof(Nozzle, DenseTransitionWidth) == 467);
static_assert(offsetof(Nozzle, DenseAngle1) == 471);
static_assert(offsetof(Nozzle, DenseBevelWidth1) == 475);
static_assert(offsetof(Nozzle, DenseAngle2) == 479);
static_assert(offsetof(Nozzle, Reserve) == 483);
static_assert(offsetof(Nozzle, ReserveReals) == 483);
static_assert(offsetof(Nozzle, MaterialStandard) == 683);
static_assert(offsetof(Nozzle, ReserveInts1) == 687);
static_assert(offsetof(Nozzle, ReserveTexts) == 883);
static_assert(offsetof(Nozzle, ReserveFlags) == 2383);
static_assert(offsetof(Nozzle, WorstCaseLoads) == 2432);
