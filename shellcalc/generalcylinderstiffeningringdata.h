#pragma once
#include <string>
#include "shellexport.h"

// One stiffening ring of a cylinder or cone: spacing, material, rolled section, section
// properties, and the results of the ring check.
class SHELL_API GeneralCylinderStiffeningRingData {
public:
    GeneralCylinderStiffeningRingData();
    ~GeneralCylinderStiffeningRingData();

    static constexpr int kMaxSegments = 10;

    float Spacing;                       // small ring Ls, large ring LF, mm
    float SegmentLengths[kMaxSegments];  // large ring: Ls(i) within LF
    float LB;                            // small ring: spacing of the large rings, mm
    int SegmentCount;                    // large ring: valid SegmentLengths, 1..10 (not set here)
    int MaterialKind;                    // MaterialType of the ring
    char MaterialName[52];
    float YieldStrength;                 // ReL at design temperature, MPa
    char SectionType[50];                // one of SectionTypeNames
    char SectionSpec[50];                // size text after corrosion, e.g. "L125x80x10"
    float SectionArea;                   // As, mm2
    float SectionInertia;                // about the section's own centroid, mm4
    float TopDistance;                   // D: centroid to the ring's top, mm
    float CentroidDistance;              // C: centroid to the shell wall, mm
    float RingThickness;                 // governing section thickness
    float SectionSizes[4];               // t1, h1, t2, h2
    std::string SectionTypeNames[8];
    std::string SectionTypeNamesEnglish[8];
    // The shell's calculated thickness rounded to an available nominal thickness, the C1 of that
    // thickness and its effective thickness: Mx, A, N, Rc and the required inertia use it, Le and
    // the actual inertia the shell's own effective thickness.
    float RoundedNominalThickness;
    float RoundedC1;
    float RoundedEffectiveThickness;
    float Mx, SegmentMx[kMaxSegments];
    float A, SegmentA[kMaxSegments];
    float ElasticModulus;
    float SigmaHe, SegmentSigmaHe[kMaxSegments];
    int N;                               // number of lobes
    float Rc;
    float Le;
    float Z;
    float RequiredInertia;
    float ActualInertia;
    int InertiaPassed;
    int SectionCheck1Passed, SectionCheck2Passed;

    // Index 0..7 of the section name, 8 when it is none of them.
    int GetRingTypeNumber(const char* type);
    // t1, h1, t2, h2 of the size text into SectionSizes (channel and I-beam: nothing).
    void GetSectionSize(const char* type, const char* spec);
    // Governing thickness of the section.
    float GetThickness(const char* type, const char* spec);
    // Proportions of the section after (6-9) and (6-10); throws when one is violated.
    void SectionRequire(int position, const char* type, const char* spec, float E, float ReL);
    int NValue(float Do, float L, float de);
    float GetLe(float Do, float de);
    float GetLe(float Do, float de, float AsSmall, float AsLarge, float LsSmall);
    float GetZ(float As, float e, float Le, float de);
    float GetRc(float Z, float Do, float de, int position);
    float GetISC(float sigmahe, float Ls, float Rc, float de, float E, int N);
    float GetILC(float sigmahe, float LF, float Rc, float de, float E);
    float GetIA(float Is, float As, float d, float Le, float de);
};
