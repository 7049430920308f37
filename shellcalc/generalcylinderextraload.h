#pragma once
#include "shellexport.h"

class GeneralThickness;
class GeneralMaterial;
class NewM71;

// Combined extra loads on a shell (axial force F, bending moment M, combination factor K), the
// stresses of their assessment and the formulas behind them. The getters are pure formulas; the
// Get...Stress methods read and write the members.
class SHELL_API GeneralCylinderExtraLoad {
public:
    GeneralCylinderExtraLoad();
    ~GeneralCylinderExtraLoad();

    float DesignPressure;     // set by the caller; > 0 internal pressure
    float AxialForce;         // F, N, tension positive
    float BendingMoment;      // M, N.mm
    float StressPointAngle;   // degrees, reported only
    float LoadFactor;         // K
    float Ku;
    float UnsupportedLength;  // Lu, mm
    float Cm;
    float DesignTemperature;  // set by the caller
    float InnerDiameter;      // set by the caller
    float Do;
    float SigmaThetam;
    float Sigmaxm1, Sigmaxm2, Sigmaxm3;
    float Sigmax[2];
    float Tau;
    float Sigma1[2], Sigma2[2], Sigma3[2];
    float SigmaT[2];
    int CheckPassed[5];
    float Ac;
    float W;
    float Sigmah;
    float Sigmab;
    float Sigmaa;
    float Sigmaq;
    float rg;
    float Mx;
    float Lamdac;
    float Delta;
    float InteractionValue;
    float A;
    float Cx;
    float C;
    float Sigmaxe;
    float Sigmaic;
    float FS;
    float FSx;
    float FSh;
    float Sigmaha;
    float Sigmaxa;
    float AllowedAxialCompressive;
    float AllowedAxialCompressiveBending;
    float AllowedAxialFP, AllowedAxialMP;
    float AllowedCircumferenceFP, AllowedCircumferenceMP;
    float SigmaxFP;
    float c1, c2, c3, c4, m;
    float Sigmaxha, Sigmaah2;
    float Sigmae;
    float AllowedAs, Ms, AllowedIsA;
    // A design raised the plate beyond what the compressive checks need so that Ms <= 15 at the
    // small-ring spacing (the listing says so).
    bool RaisedForMs;
    // Elastic modulus at design temperature from the chart, stored by
    // GetAllowedAxialCompressiveStress; the slenderness and the column buckling stress use it.
    float Eyt;

    float GetSigmaThetam(float pc, float Di, float Do);
    float GetSigmaxm1(float pc, float Di, float Do);
    float GetSigmaxm2(float F, float Di, float Do);
    float GetSigmaxm3(float M, float Di, float Do);
    float GetSigma1(float sigmaTheta, float sigmax, float tau);
    float GetSigma2(float sigmaTheta, float sigmax, float tau);
    float GetSigmaT(float sigma1, float sigma2, float sigma3);
    float SlendernessRatio(float Ku, float Lu, float rg);
    float GetDi(float Do, float delta);
    float GetDo(float Di, float dn);
    float GetAc(float Do, float Di);
    float GetW(float Do, float Di);
    float GetSigmah(float p, float Do, float de);
    float GetSigmab(float M, float W);
    float GetSigmaa(float F, float Ac);
    float GetSigmaq(float p, float Di, float Ac);
    float Getrg(float Do, float Di);
    // (Ku Lu / (pi rg)) sqrt(sigma FS / E), E the elastic modulus at design temperature.
    float GetLamdac(float Ku, float Lu, float rg, float sigma, float FS, float E);
    float GetA(float Cx, float Do, float de);
    float GetCx(float C, float Do, float de);
    float Get_C(float Mx);
    float GetSigmaxe(float E, float A);
    float GetSigmaic(float eta, float sigmaxe);
    // 2.0 up to 0.55 ReL, 2.407 - 0.741 s/ReL below ReL, 1.667 from ReL on.
    float GetFS(float sigma, float ReL);
    float GetSigmaxa(float sigma, float FS);
    float GetSigmaca(float lamdac, float sigmaxa, float FS);
    float GetSigmaxha(float sigmaxa, float sigmaha, float c1, float c2);
    float Getc1(float sigmaxa, float FSx, float sigmaha, float FSh, float ReLt);
    float Getc2(float sigmax, float sigmah);
    float GetSigmax(float sigmaa, float sigmaq);
    float GetSigmaah2(float sigmaxha, float lamdac, float sigmaq, float ReLt);
    float GetSigmahxa(float sigmaxha, float c2);
    float GetSigmabha(float c3, float c4, float sigma);
    float Getc3(float c4, float m);
    float Getc4(float a, float b, float c, float d);
    float Getm(float sigmaha, float FSh, float ReLt);
    float GetSigmahba(float sigma, float sigmah, float sigmab);
    // pi^2 E / (Ku Lu / rg)^2, E the elastic modulus at design temperature.
    float GetSigmae(float Ku, float Lu, float rg, float E);
    float GetDelta(float Cm, float sigmaa, float FSx, float sigmae);
    float GetMs(float Ls, float Do, float de);
    float GetAllowedAs(float Ls, float Ms, float de);
    float GetAllowedIsA(float Ls, float Ms, float de);

    float GetAllowedAxialCompressiveStress(GeneralThickness& T, GeneralMaterial& M, NewM71& N);
    float GetAllowedAxialCompressiveStressIP(GeneralThickness& T, GeneralMaterial& M, NewM71& N);
    float GetAllowedAxialCompressiveStressFP(GeneralMaterial& M);
    float GetAllowedCircumferenceCompressiveStressFP();
    float GetAllowedAxialCompressiveStressMP(GeneralMaterial& M);
    float GetAllowedCircumferenceCompressiveStressMP();
    float GetAllowedCompressiveStressFMP(GeneralMaterial& M);
    float GetAllowedCompressiveStressFM(GeneralMaterial& M);
    // The interaction formula that the force and moment combinations use, with the allowable axial
    // stress of the force given: Plain without the slenderness (lamda c <= 0.15, no sigma e and
    // delta), else Amplified when sigma a / allowable >= 0.2, else AmplifiedHalf.
    enum class Interaction { Plain, Amplified, AmplifiedHalf };
    Interaction InteractionForm(float allowedAxial) const;

private:
    // Steps 1..9 of the allowable axial compressive stress: C, Cx, A, Eyt, sigma xe, EttA, eta,
    // sigma ic, FS.
    void BucklingStress(GeneralThickness& T, GeneralMaterial& M, NewM71& N);
    // c1, c2 and the allowable axial stress under F + p for the range of lamda c.
    void AxialFP(GeneralMaterial& M);
    // c4, m, c3 and the allowable axial stress under M + p.
    void AxialMP(GeneralMaterial& M);
};
