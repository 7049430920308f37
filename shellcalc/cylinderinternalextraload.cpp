// Cylinder under internal pressure with an extra axial force and bending moment: equivalent
// stress of the two load combinations and the axial compressive stress, checked at a given
// thickness or raised until they pass.
#include <algorithm>
#include <cmath>

#include "designrounding.h"
#include "generalcylinder.h"
#include "generalexception.h"
#include "generalfunc.h"

namespace {

constexpr int kMaxDesignRounds = 10000;

void CheckRatio(float Di, float de) {
    if (!(Di / 2 / de > 5.0f))
        throw GeneralException("内压圆筒组合附加载荷计算时，内半径与厚度之比 <= 5.0 !");
}

// The stresses and pass flags of one thickness (nominal dn, effective de).
void Evaluate(GeneralCylinder& cyl, GeneralCylinderExtraLoad& x, GeneralThickness& t, GeneralMaterial& m) {
    const float Di = cyl.InnerDiameter;
    const float pc = cyl.CalculationPressure;
    const float dn = t.NominalThickness;
    const float de = t.EffectiveThickness;
    x.Do = x.GetDo(Di, dn);
    x.SigmaThetam = x.GetSigmaThetam(pc, Di, x.Do);
    x.Sigmaxm1 = x.GetSigmaxm1(pc, Di, x.Do);
    x.Sigmaxm2 = x.GetSigmaxm2(x.AxialForce, Di, x.Do);
    x.Sigmaxm3 = x.GetSigmaxm3(x.BendingMoment, Di, x.Do);
    const int n = (x.Sigmaxm3 == 0) ? 1 : 2;
    x.Sigmax[0] = x.Sigmaxm1 + x.Sigmaxm2 + x.Sigmaxm3;
    x.Sigmax[1] = x.Sigmaxm1 + x.Sigmaxm2 - x.Sigmaxm3;
    x.Tau = 0;
    const float limit = x.LoadFactor * m.AllowableStress;
    for (int i = 0; i < 2; ++i) {
        if (i >= n) {
            x.CheckPassed[i] = 1;
            continue;
        }
        x.Sigma1[i] = x.GetSigma1(x.SigmaThetam, x.Sigmax[i], x.Tau);
        x.Sigma2[i] = x.GetSigma2(x.SigmaThetam, x.Sigmax[i], x.Tau);
        x.Sigma3[i] = 0;
        x.SigmaT[i] = x.GetSigmaT(x.Sigma1[i], x.Sigma2[i], x.Sigma3[i]);
        x.CheckPassed[i] = GeneralFunc::Ge(limit, x.SigmaT[i]) ? 1 : 0;
    }
    const float smaller = std::min(x.Sigmax[0], n == 2 ? x.Sigmax[1] : x.Sigmax[0]);
    if (smaller < 0) {
        x.DesignPressure = cyl.DesignPressure;
        x.DesignTemperature = cyl.DesignTemperature;
        x.InnerDiameter = Di;
        x.Mx = cyl.ExternalPressure.GetMx(cyl.Length, x.Do, de);
        x.AllowedAxialCompressive = x.GetAllowedAxialCompressiveStress(t, m, cyl.Chart);
        x.CheckPassed[2] = GeneralFunc::Le(std::fabs(smaller), x.AllowedAxialCompressive) ? 1 : 0;
    } else {
        x.CheckPassed[2] = 1;
    }
}

}  // namespace

int GeneralCylinder::InternalPressureExtraLoadCheck() {
    CheckRatio(InnerDiameter, Thickness.EffectiveThickness);
    Evaluate(*this, ExtraLoad, Thickness, Material);

    // The reference design for the same input; a rounding failure only leaves the hint out,
    // any other failure is listed in its place and then ends the run.
    GeneralMaterial m = Material;
    GeneralCylinderExtraLoad x = ExtraLoad;
    ReferenceThickness.SuppressRoundError = true;
    ReferenceThicknessDesign.Run([&] {
        if (InternalPressureDesign(ReferenceThickness, m) == 0)
            InternalPressureExtraLoadDesign(ReferenceThickness, m, x);
    });
    return 0;
}

int GeneralCylinder::InternalPressureExtraLoadDesign(GeneralThickness& T, GeneralMaterial& M,
                                                     GeneralCylinderExtraLoad& X) {
    // The allowable axial compression takes the yield strength at temperature: that of the
    // thickness evaluated, as its check takes it.
    M.YieldStrength = M.GetYieldStrength(DesignTemperature, T.NominalThickness, M.Standard);
    for (int pass = 0;; ++pass) {
        if (pass >= kMaxDesignRounds)
            throw GeneralException("内压圆筒组合附加载荷设计计算时，厚度搜索未能收敛 !");
        CheckRatio(InnerDiameter, T.EffectiveThickness);
        Evaluate(*this, X, T, M);
        if (X.CheckPassed[0] == 1 && X.CheckPassed[1] == 1 && X.CheckPassed[2] == 1) return 0;
        const float dn = T.RoundThickness(T.NominalThickness + 0.1f, M.Kind, M.Name, M.Standard);
        if (!RoundingHeld(T, dn, "内压圆筒组合附加载荷设计计算时，圆整后名义厚度超出材料厚度上限 !")) return -1;
        T.NominalThickness = dn;
        T.C1 = T.GetC1(dn, InnerDiameter, M.Kind, M.Name, T.C1Given);
        T.EffectiveThickness = T.CalculateEffectiveThickness(dn, T.C1, T.C2);
        M.AllowableStress = M.GetAllowableStress(DesignTemperature, dn, 0, M.Standard);
        M.AllowableStress20 = M.GetAllowableStress20(dn, M.Standard);
        M.YieldStrength20 = M.GetYieldStrength20(dn, M.Standard);
        M.YieldStrength = M.GetYieldStrength(DesignTemperature, dn, M.Standard);
        T.CalculatedThickness = CalculateThickness(CalculationPressure, InnerDiameter, M.AllowableStress);
    }
}
