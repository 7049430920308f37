// The cone segment set: geometry of the segments and end cylinders, and the order of the passes.
#include "ktdaconicalshellset.h"
#include <cmath>
#include "generalexception.h"
#include "ktfunc.h"

KtDaConicalShellSet::KtDaConicalShellSet()
    : DesignPressure(0), HalfApexAngle(0), ConeKind(1), LargeEndKnuckleOuterRadius(0), SmallEndKnuckleRadius(0),
      LargeEndInnerDiameter(0), SmallEndInnerDiameter(0), LargeEndStraightHeight(0), SmallEndKnuckleHeight(0),
      LargeEndSupportLine(false), SmallEndSupportLine(false), HasExtraLoad(false) {}

KtDaConicalShellSet::~KtDaConicalShellSet() = default;

float KtDaConicalShellSet::GetConeLength() {
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    const float c = 1 - std::cos(a), tanA = std::tan(a), sinA = std::sin(a);
    const float R = LargeEndKnuckleOuterRadius, r = SmallEndKnuckleRadius;
    const float DL = LargeEndInnerDiameter, DS = SmallEndInnerDiameter;
    const float t1 = Segments.empty() ? 0 : Segments.front().Thickness.NominalThickness;
    const float tn = Segments.empty() ? 0 : Segments.back().Thickness.NominalThickness;
    switch (ConeKind) {
        case 1: return (DL - DS) * 0.5f / tanA;
        case 2: return (DL * 0.5f - c * (R - t1) - DS * 0.5f) / tanA - sinA * t1;
        case 3: return (DL * 0.5f - (c * (r + tn) + DS * 0.5f)) / tanA + sinA * tn;
        default: return (DL * 0.5f - c * (R - t1) - (c * (r + tn) + DS * 0.5f)) / tanA - sinA * t1 + sinA * tn;
    }
}

float KtDaConicalShellSet::GetTotalLength() {
    const float sinA = std::sin(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    float L = GetConeLength();
    if (ConeKind == 2 || ConeKind == 4) L += sinA * LargeEndKnuckleOuterRadius + LargeEndStraightHeight;
    if (ConeKind == 3 || ConeKind == 4) L += sinA * SmallEndKnuckleRadius + SmallEndKnuckleHeight;
    return L;
}

void KtDaConicalShellSet::SetSegmentLengths() {
    const size_t n = Segments.size();
    if (n == 0) return;
    const float T = GetTotalLength();
    const float sinA = std::sin(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    if (n == 1) {
        Segments[0].AxialLength = T;
    } else {
        Segments[0].AxialLength = Segments[0].EndPosition;
        for (size_t i = 1; i + 1 < n; ++i) Segments[i].AxialLength = Segments[i].EndPosition - Segments[i - 1].EndPosition;
        Segments[n - 1].AxialLength = T - Segments[n - 2].EndPosition;
    }
    if (ConeKind == 2 || ConeKind == 4)
        Segments[0].AxialLength -= sinA * LargeEndKnuckleOuterRadius - LargeEndStraightHeight;
    if (ConeKind == 3 || ConeKind == 4)
        Segments[n - 1].AxialLength -= sinA * SmallEndKnuckleRadius - SmallEndKnuckleHeight;
    for (size_t i = 0; i < n; ++i) {
        if (KtFunc::Le(Segments[i].AxialLength, 0))
            throw GeneralException("第" + KtFunc::ConvertIntToStr(static_cast<int>(i) + 1) + "段锥壳的轴向长度<=0，不合理!");
    }
}

void KtDaConicalShellSet::SetSegmentDiameters() {
    const size_t n = Segments.size();
    if (n == 0) return;
    const float a = KtFunc::ConvertAngleToRadian(HalfApexAngle);
    const float c = 1 - std::cos(a), tanA = std::tan(a), cosA = std::cos(a);
    const float R = LargeEndKnuckleOuterRadius;
    KtDaConicalShell& first = Segments[0];
    first.LargeEndInnerDiameter = LargeEndCylinder.InnerDiameter;
    first.LargeEndOuterDiameter = first.LargeEndInnerDiameter + 2 * LargeEndCylinder.Thickness.NominalThickness;
    auto smallEndFromCylinder = [&](KtDaConicalShell& s) {
        s.SmallEndInnerDiameter = SmallEndCylinder.InnerDiameter;
        s.SmallEndOuterDiameter = s.SmallEndInnerDiameter + 2 * SmallEndCylinder.Thickness.NominalThickness;
    };
    if (n == 1) {
        smallEndFromCylinder(first);
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        KtDaConicalShell& s = Segments[i];
        if (i > 0) {
            s.LargeEndInnerDiameter = Segments[i - 1].SmallEndInnerDiameter;
            s.LargeEndOuterDiameter = Segments[i - 1].SmallEndOuterDiameter;
        }
        const float t = s.Thickness.NominalThickness, L = s.AxialLength;
        s.SmallEndInnerDiameter = s.LargeEndInnerDiameter - 2 * tanA * L;
        if (i == 0 && (ConeKind == 2 || ConeKind == 4)) s.SmallEndInnerDiameter -= 2 * c * (R - t);
        s.SmallEndOuterDiameter = s.SmallEndInnerDiameter + 2 * t / cosA;
    }
    KtDaConicalShell& last = Segments[n - 1];
    last.LargeEndInnerDiameter = Segments[n - 2].SmallEndInnerDiameter;
    last.LargeEndOuterDiameter = Segments[n - 2].SmallEndOuterDiameter;
    smallEndFromCylinder(last);
}

void KtDaConicalShellSet::SetEndCylinderLengths() {
    const float sinA = std::sin(KtFunc::ConvertAngleToRadian(HalfApexAngle));
    const float Lc = GetConeLength();
    const float L1 = LargeEndExternalCylinder.Length, L2 = SmallEndExternalCylinder.Length;
    const float R = LargeEndKnuckleOuterRadius, r = SmallEndKnuckleRadius;
    float X = 0;
    if (LargeEndSupportLine && !SmallEndSupportLine) X = Lc + sinA * r + L2;
    else if (SmallEndSupportLine && !LargeEndSupportLine) X = Lc + sinA * R + L1;
    else if (!LargeEndSupportLine && !SmallEndSupportLine) X = Lc + sinA * R + L1 + sinA * r + L2;
    LargeEndExternalCylinder.ExternalPressure.CalculationLength = LargeEndSupportLine ? L1 : X;
    SmallEndExternalCylinder.ExternalPressure.CalculationLength = SmallEndSupportLine ? L2 : X;
}

namespace {

// An end cylinder under external pressure, calculated with its own calculation length: designed
// when its nominal thickness is 0, else checked.
void CalculateExternalEnd(GeneralCylinder& c) {
    c.CalculationMode = KtFunc::Eq(c.Thickness.NominalThickness, 0) ? 0 : 1;
    c.ReferenceThickness = c.Thickness;
    c.ReferenceExternalPressure = c.ExternalPressure;
    c.ReferenceLengthDesign = ReferenceDesign();
    c.ReferenceThicknessDesign = ReferenceDesign();
    c.ExternalPressureCal();
}

}  // namespace

void KtDaConicalShellSet::Calculate() {
    SetSegmentLengths();
    const bool design = KtFunc::Eq(Segments.front().Thickness.NominalThickness, 0);
    // every segment is listed in the mode the set runs it in
    for (KtDaConicalShell& s : Segments) s.ModeText = design ? "设计" : "校核";
    if (KtFunc::Ge(DesignPressure, 0)) {
        LargeEndCylinder.Calculate();
        SmallEndCylinder.Calculate();
        Segments.front().LargeEndCylinder = LargeEndCylinder;
        Segments.back().SmallEndCylinder = SmallEndCylinder;
        if (design)
            DesignInternal();
        else
            CheckInternal();
        return;
    }
    // the end cylinders are sized for the internal pressure |p|, then restored
    KtDaCylinder* ends[] = {&LargeEndCylinder, &SmallEndCylinder};
    float kept[2];
    for (int k = 0; k < 2; ++k) {
        kept[k] = ends[k]->CalculationPressure;
        ends[k]->DesignPressure = -ends[k]->DesignPressure;
        ends[k]->CalculationPressure = ends[k]->CalculateCalculationPressure();
        ends[k]->Calculate();
    }
    Segments.front().LargeEndCylinder = LargeEndCylinder;
    Segments.back().SmallEndCylinder = SmallEndCylinder;
    for (int k = 0; k < 2; ++k) {
        ends[k]->DesignPressure = -ends[k]->DesignPressure;
        ends[k]->CalculationPressure = kept[k];
    }
    CalculateExternalEnd(LargeEndExternalCylinder);
    CalculateExternalEnd(SmallEndExternalCylinder);
    Segments.front().LargeEndExternalCylinder = LargeEndExternalCylinder;
    Segments.back().SmallEndExternalCylinder = SmallEndExternalCylinder;
    if (design)
        DesignExternal();
    else
        CheckExternal();
}

void KtDaConicalShellSet::CheckExternal() {
    CheckInternal();
    for (KtDaConicalShell& s : Segments) s.ExternalPressureCheck();
    ExternalSteps();
}

void KtDaConicalShellSet::DesignExternal() {
    DesignInternal();
    const size_t n = Segments.size();
    for (size_t i = 0; i < n; ++i) {
        KtDaConicalShell& s = Segments[i];
        s.ExternalPressureDesign();
        // an end segment next to a junction that is no support line is not thinner than its cylinder
        if (i == 0 && !LargeEndSupportLine &&
            s.ExternalThickness.CalculatedThickness < LargeEndExternalCylinder.Thickness.EffectiveThickness)
            s.ExternalThickness.ReceiveData(LargeEndExternalCylinder.Thickness);
        if (i + 1 == n && !SmallEndSupportLine &&
            s.ExternalThickness.CalculatedThickness < SmallEndExternalCylinder.Thickness.EffectiveThickness)
            s.ExternalThickness.ReceiveData(SmallEndExternalCylinder.Thickness);
    }
    ExternalSteps();
}

void KtDaConicalShellSet::ExternalSteps() {
    const size_t n = Segments.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        Segments[i].PrepareJunctionCylinder(Segments[i].JunctionCylinder, Segments[i + 1]);
        Segments[i].StiffeningRingCheck();
    }
    if (HasExtraLoad) {
        for (KtDaConicalShell& s : Segments) {
            s.PrepareExternalExtraLoadCylinder(s.ExternalExtraLoadCylinder);
            s.ExternalExtraLoadCylinder.ExternalPressureExtraLoadCheck();
        }
    }
    Segments.front().GetEndAllowableStresses();
    Segments.back().GetEndAllowableStresses();
    for (KtDaConicalShell& s : Segments) s.CalculateTestStress(DesignPressure);
    for (KtDaConicalShell& s : Segments) {
        s.ShowExternalResultOnScreen();
        s.GenerateExternalDataSheet();
    }
    // a reference design that failed ends the run once every block is listed
    for (const KtDaConicalShell& s : Segments) s.RethrowExternalReferenceFailure();
}

void KtDaConicalShellSet::CheckInternal() {
    const float p = std::fabs(DesignPressure);
    for (KtDaConicalShell& s : Segments) {
        s.SuppressRoundError = true;
        s.InternalPressureCheck();
        if (HasExtraLoad) s.InternalPressureExtraLoadCheck();
        s.LargeEndJunction();
        s.SmallEndJunction();
        s.CombineCheckResults();
        s.CalculateTestStress(p);
        s.ShowInternalResultOnScreen();
        s.GenerateInternalDataSheet();
        s.RethrowInternalReferenceFailure();  // once the segment is listed
    }
}

void KtDaConicalShellSet::DesignInternal() {
    const float p = std::fabs(DesignPressure);
    for (KtDaConicalShell& s : Segments) {
        s.InternalPressureDesign(s.Thickness, s.Material);
        if (HasExtraLoad) s.InternalPressureExtraLoadDesign(s.Thickness, s.Material, s.ExtraLoad);
        s.LargeEndJunction();
        s.SmallEndJunction();
        s.CombineDesignResults();
        s.CalculateTestStress(p);
        s.ShowInternalResultOnScreen();
        s.GenerateInternalDataSheet();
        s.RethrowInternalReferenceFailure();  // once the segment is listed
    }
}
