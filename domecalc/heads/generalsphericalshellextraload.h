#pragma once
#include <cstdint>
#include "domeexport.h"

// Extra axial force and bending moment on a circumferential section of a spherical shell: the
// loads, the stresses they cause together with the pressure, the allowable compressive stresses
// and the pass flags of the checks. Index [i] is load case i: 0 with the moment stress added,
// 1 with it subtracted. Stresses in MPa, angles in degrees.
class DOME_API GeneralSphericalShellExtraLoad {
public:
    GeneralSphericalShellExtraLoad();
    ~GeneralSphericalShellExtraLoad();

    float AxialForce;        // F, N, tension positive
    float BendingMoment;     // M, N·mm
    float StressPointAngle;  // θ: the calculation point on the section
    float SectionAngle;      // φ: the circumferential section on the sphere
    float LoadFactor;        // K
    float Do;
    float Ro;
    float SigmaThetam;
    float Sigmaxm1, Sigmaxm2, Sigmaxm3;  // meridional stresses from pressure, force, moment
    float Sigmax[2];
    float Tou;
    float Sigma1[2], Sigma2[2], Sigma3[2];
    float SigmaT[2];
    float AllowedAxialCompressive[2];  // governing allowable compressive stress (internal pressure)
    int32_t EquivalentPassed[2];
    int32_t AxialCompressivePassed[2];
    float StressRatio[2];
    float AllowedCompressive1[2], AllowedCompressive2[2];
    float Cp[2], Co[2];
    float Sigmahe[2], Sigmahc[2], Sigmaha[2];
    float FS[2];
    int32_t Compressive1Passed[2], Compressive2Passed[2];

    float GetDo(float Di, float dn);
    float GetSigmaThetam(float pc, float Di, float Do);
    float GetSigmaxm1(float pc, float Di, float Do);
    float GetSigmaxm2(float F, float Di, float Do, float phi);
    float GetSigmaxm3(float M, float Di, float Do, float theta, float phi);
    float GetTou(float M, float Di, float Do, float theta, float phi);
    float GetSigma1(float a, float b, float tau);
    float GetSigma2(float a, float b, float tau);
    float GetSigmaT(float s1, float s2, float s3);
    float GetSigmahe(float Co, float Cp, float E, float Ro, float de);
    // Throws GeneralException when Ro/δe is above 1000.
    float GetCo(float Ro, float de);
    float GetCp(float E, float de, float sigma, float Ro);
};

static_assert(sizeof(GeneralSphericalShellExtraLoad) == 200);
