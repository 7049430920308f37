// The data sheets of a cone segment after its internal-pressure pass (kq5.m02 and kq5.x02).
#include <algorithm>
#include <cmath>
#include <string>
#include "extraloadwriting.h"
#include "gbktext.h"
#include "ktdaconicalshell.h"
#include "ktfunc.h"
#include "organisation.h"
#include "resultfile.h"

namespace {

constexpr int kModule = 2;

// One field line of a sheet: the number, a blank, the value.
struct Sheet {
    std::string c, e;  // the Chinese and the English block
    void Num(int n, float v) { c += std::to_string(n) + " " + resultfile::ListingNumber(v) + "\n"; }
    void Text(int n, const std::string& t) { c += std::to_string(n) + " " + t + "\n"; }
    void English(int n, const std::string& t) { e += std::to_string(n) + " " + t + "\n"; }
    void Both(int n, const std::string& zh, const std::string& en) {
        Text(n, zh);
        English(n, en);
    }
    void Verdict(int n, bool passed) { Both(n, passed ? "合格" : "不合格", passed ? "Safe" : "UnSafe"); }
    void YesNo(int n, bool yes) { Both(n, yes ? "是" : "否", yes ? "Yes" : "No"); }
    void MaterialKind(int n, int kind) {
        if (kind == 1) Both(n, "板材", "Plate");
        else if (kind == 2) Both(n, "管材", "Pipe");
        else Both(n, "锻件", "Forge");
    }
    void TestKind(int n, int kind) {
        if (kind == 1) Both(n, "液压试验", "Hydraulic Test");
        else if (kind == 2) Both(n, "气压试验", "Pneumatic Test");
        else Both(n, "气液组合试验", "Gas Liquid Combination Test");
    }
    // Material of a cylinder under external pressure in eight fields from `first`: name, kind
    // word, [σ], [σ]t, ReL (first + 5), ReLt (first + 4), C1, C2.
    void ExternalPart(int first, const GeneralCylinder& c) {
        Text(first, gbk::OneLine(gbk::GetField(c.Material.Name)));
        MaterialKind(first + 1, c.Material.Kind);
        Num(first + 2, c.Material.AllowableStress20);
        Num(first + 3, c.Material.AllowableStress);
        Num(first + 5, c.Material.YieldStrength20);
        Num(first + 4, c.Material.YieldStrength);
        Num(first + 6, c.Thickness.C1);
        Num(first + 7, c.Thickness.C2);
    }
    // Its external check: δ, δe, A, |pc|, [p], δn and the verdict at the given fields.
    void ExternalCheck(const GeneralCylinder& c, const int (&f)[7]) {
        Num(f[0], c.Thickness.CalculatedThickness);
        Num(f[1], c.Thickness.EffectiveThickness);
        Num(f[2], c.ExternalPressure.A);
        Num(f[3], std::fabs(c.CalculationPressure));
        Num(f[4], c.ExternalPressure.AllowedPc);
        Num(f[5], c.Thickness.NominalThickness);
        Verdict(f[6], c.ExternalCheckPassed == 1);
    }
    // Material and tolerances of a part in seven fields from `first`: name, kind, [σ], [σ]t,
    // ReL (first + 5), C1 (first + 4), C2.
    void Part(int first, const KtDaMaterial& m, const KtDaThickness& t) {
        Text(first, gbk::OneLine(m.Name));
        MaterialKind(first + 1, m.Kind);
        Num(first + 2, m.AllowableStress20);
        Num(first + 3, m.AllowableStress);
        Num(first + 5, m.YieldStrength20);
        Num(first + 4, t.C1);
        Num(first + 6, t.C2);
    }
};

// The heading fields of a segment's sheet: the template, the titles of the pressure side ("内压",
// "Internal Pressure") with the segment and the mode, and the organisation.
void Heading(Sheet& s, const KtDaConicalShell& k, const char* templ, const char* side, const char* sideEnglish) {
    const std::string number = KtFunc::ConvertIntToStr(k.SegmentNumber);
    s.Text(0, templ);
    s.Text(1, "第" + number + "段" + side + "锥壳" + k.ModeText);
    s.English(1, std::string(sideEnglish) + " Conical Shell " + (k.ModeText == "校核" ? "Check" : "Design") +
                     "(Segment No" + number + ")");
    s.Both(2, gbk::OneLine(OrganisationName()), gbk::OneLine(OrganisationNameEnglish()));
    s.Text(999, gbk::OneLine(k.PartName));  // the part the report's title names
}

// The reinforcement of one end at the fields f: Q, the junction's calculated and nominal
// thickness, the end cylinder's junction thickness, the lengths on the cone and on the cylinder.
// f[1] is δr of the formula; where an axial force thickened the junction, raised gets the
// calculated thickness it ended with.
void ReinforcementFields(Sheet& s, const int (&f)[6], float Q, float pressureThickness, const KtDaThickness& junction,
                         const KtDaCylinder& cylinder, float coneLength, int raised) {
    s.Num(f[0], Q);
    s.Num(f[1], pressureThickness);
    if (junction.CalculatedThickness != pressureThickness) s.Num(raised, junction.CalculatedThickness);
    s.Num(f[2], junction.NominalThickness);
    s.Num(f[3], cylinder.JunctionThickness.NominalThickness);
    s.Num(f[4], coneLength);
    s.Num(f[5], cylinder.ReinforcementLength);
}

// A junction under an axial force in five fields from first: K, the junction stress S, (1 + K)·S,
// its limit and the verdict.
void AxialForceFields(Sheet& s, int first, float K, float S, float limit) {
    const float stress = (1 + K) * S;
    s.Num(first, K);
    s.Num(first + 1, S);
    s.Num(first + 2, stress);
    s.Num(first + 3, limit);
    s.Verdict(first + 4, KtFunc::Le(stress, limit));
}

// The test fields, alike in the internal and the external sheet.
void TestFields(Sheet& s, const KtDaConicalShell& k) {
    s.TestKind(150, k.TestKind);
    s.Num(5, k.TestKind == 1 ? 1.25f : 1.1f);
    s.Num(151, k.TestPressure);
    s.Num(6, k.TestKind == 1 ? 0.9f : 0.8f);
    s.Num(153, k.AllowedTestStress());
    s.Num(152, k.TestStress);
    s.Verdict(154, k.TestPassed());
}

}  // namespace

void KtDaConicalShell::GenerateInternalDataSheet() {
    if (!resultfile::CanAppendSheets(kModule)) return;
    const int P = Position, K = ConeKind;
    const bool largeEnd = P == 1 || P == 3, smallEnd = P == 2 || P == 3;
    Sheet s;
    Heading(s, *this, "KtDaConicalShellOfInP.rtf", "内压", "Internal Pressure");
    s.Text(250, "GB/T 4732.3-2024");
    s.Num(10, std::fabs(CalculationPressure));
    s.Num(11, DesignTemperature);
    s.Num(12, std::fabs(DesignPressure));  // the p of the test pressure
    s.Num(20, LargeEndInnerDiameter);
    s.Num(25, SmallEndInnerDiameter);
    if (K == 2 || K == 4) s.Num(21, LargeEndKnuckleOuterRadius);
    if (K == 3 || K == 4) s.Num(26, SmallEndKnuckleRadius);
    s.Num(23, LargeEndInnerDiameter);
    s.Num(15, HalfApexAngle);
    s.Num(178, LargeEndAxialForce);
    s.Num(179, SmallEndAxialForce);
    s.Num(180, ExtraLoad.AxialForce);
    s.Num(181, ExtraLoad.BendingMoment);
    s.Num(182, ExtraLoad.StressPointAngle);
    s.Num(183, ExtraLoad.LoadFactor);
    s.Num(68, CalculateWeight());
    if (largeEnd) s.Part(40, LargeEndCylinder.Material, LargeEndCylinder.Thickness);
    if (smallEnd) s.Part(50, SmallEndCylinder.Material, SmallEndCylinder.Thickness);
    s.Part(60, Material, Thickness);
    s.Num(130, GetWallThickness());
    const bool largeNeeds = LargeEndNeedsReinforcementTest(), smallNeeds = SmallEndNeedsReinforcementTest();
    s.YesNo(107, largeNeeds);
    if (largeNeeds)
        ReinforcementFields(s, {97, 240, 108, 109, 106, 105}, LargeEndQ, LargeEndPressureReinforcedThickness,
                            LargeEndJunctionThickness, LargeEndCylinder, LargeEndConeReinforcementLength, 241);
    s.YesNo(127, smallNeeds);
    if (smallNeeds)
        ReinforcementFields(s, {117, 248, 128, 129, 126, 125}, SmallEndQ, SmallEndPressureReinforcedThickness,
                            SmallEndJunctionThickness, SmallEndCylinder, SmallEndConeReinforcementLength, 249);
    if (LargeEndAxialForceApplies() && KtFunc::Gt(LargeEndAxialForce, 0))
        AxialForceFields(s, 401, KL, LargeEndSIV, 3 * JunctionSmt(LargeEndJunctionThickness));
    if (SmallEndAxialForceApplies() && KtFunc::Gt(SmallEndAxialForce, 0))
        AxialForceFields(s, 406, Ks, SmallEndSII, ExtraLoad.LoadFactor * JunctionSmt(SmallEndJunctionThickness));
    TestFields(s, *this);
    s.Num(134, Thickness.NominalThickness);
    if (largeNeeds) {
        s.Num(94, LargeEndJunctionThickness.NominalThickness);
        s.Num(365, LargeEndCylinder.JunctionThickness.NominalThickness);
    }
    if (smallNeeds) {
        s.Num(114, SmallEndJunctionThickness.NominalThickness);
        s.Num(385, SmallEndCylinder.JunctionThickness.NominalThickness);
    }
    // the values of the wall check: the governing calculated thickness, δe and δmin
    s.Num(131, Thickness.CalculatedThickness);
    s.Num(132, Thickness.EffectiveThickness);
    s.Num(133, Thickness.GetMinThickness(Material));
    s.Verdict(195, WallPassed());
    resultfile::AppendSheets(kModule, s.c, s.e);
    if (KtFunc::Ge(DesignPressure, 0) && HasExtraLoad) {
        const GeneralCylinderExtraLoad& x = ExtraLoad;
        Sheet a;
        a.Text(0, "KtDaConicalShellForStressAssess.rtf");
        a.Both(1, "承受组合载荷的元件应力评定", "Stress Assessment of Components Subjected to Combined Loads");
        a.Text(999, gbk::OneLine(PartName));  // the part the report's title names
        a.Num(2, x.AxialForce);
        a.Num(3, x.BendingMoment);
        a.Num(5, x.LoadFactor);
        a.Num(60, x.SigmaThetam);
        a.Num(51, x.Sigmax[0]);
        a.Num(61, x.Sigmax[1]);
        a.Num(62, x.Tau);
        a.Num(55, x.Sigma2[0]);
        a.Num(65, x.Sigma2[1]);
        a.Num(53, x.Sigma1[0]);
        a.Num(63, x.Sigma1[1]);
        a.Num(54, x.SigmaT[0]);
        a.Num(64, x.SigmaT[1]);
        a.Verdict(66, x.CheckPassed[0] == 1 && x.CheckPassed[1] == 1);
        a.Num(67, x.LoadFactor * Material.AllowableStress);
        const float m = std::min(x.Sigmax[0], x.Sigmax[1]);
        if (m < 0) {
            a.Num(107, m);
            a.Num(97, x.AllowedAxialCompressive);
            a.Verdict(240, x.CheckPassed[2] == 1);
        }
        resultfile::AppendSheets(kModule, a.c, a.e);
    }
}

void KtDaConicalShell::GenerateExternalDataSheet() {
    if (!resultfile::CanAppendSheets(kModule)) return;
    const int P = Position;
    const bool largeEnd = P == 1 || P == 3, smallEnd = P == 2 || P == 3;
    Sheet s;
    Heading(s, *this, "KtDaConicalShellOfExP.rtf", "外压", "External Pressure");
    s.Text(250, "GB/T 4732-2024");
    s.Num(10, DesignPressure);
    s.Num(11, DesignTemperature);
    s.Num(20, LargeEndInnerDiameter);
    s.Num(25, SmallEndInnerDiameter);
    s.Num(21, LargeEndKnuckleOuterRadius);
    s.Num(26, SmallEndKnuckleRadius);
    s.Num(15, HalfApexAngle);
    s.Num(147, AxialLength);
    s.Num(23, LargeEndOuterDiameter);
    if (largeEnd) s.Num(22, LargeEndExternalCylinder.ExternalPressure.CalculationLength);
    s.Num(28, SmallEndOuterDiameter);
    if (smallEnd) s.Num(27, SmallEndExternalCylinder.ExternalPressure.CalculationLength);
    if (largeEnd) s.Num(178, LargeEndAxialForce);
    if (smallEnd) s.Num(179, SmallEndAxialForce);
    s.Num(148, EquivalentCylinder.ExternalPressure.CalculationLength);
    s.Num(165, EquivalentCylinder.ExternalPressure.Do);
    s.Num(68, CalculateWeight());
    if (largeEnd) {
        s.ExternalPart(40, LargeEndExternalCylinder);
        s.ExternalCheck(LargeEndExternalCylinder, {90, 92, 135, 136, 137, 94, 95});
    }
    if (smallEnd) {
        s.ExternalPart(50, SmallEndExternalCylinder);
        s.ExternalCheck(SmallEndExternalCylinder, {110, 112, 138, 139, 140, 114, 115});
    }
    s.ExternalPart(60, EquivalentCylinder);
    s.ExternalCheck(EquivalentCylinder, {130, 132, 142, 143, 144, 134, 141});
    TestFields(s, *this);
    // the end stresses of a support-line junction without forces or extra loads, 30° to 60°
    const GeneralCylinderExtraLoad& x = ExternalExtraLoadCylinder.ExtraLoad;
    const bool plain = KtFunc::Lt(DesignPressure, 0) && x.AxialForce == 0 && x.BendingMoment == 0 &&
                       KtFunc::Ge(HalfApexAngle, 30) && KtFunc::Le(HalfApexAngle, 60);
    if (plain && largeEnd && LargeEndSupportLine && LargeEndAxialForce == 0) {
        s.Num(171, LargeEndStressA);
        s.Num(98, LargeEndAllowableStress);
        s.Verdict(101, std::fabs(LargeEndStressA) <= LargeEndAllowableStress);
        s.Num(105, LargeEndStressB);
        s.Num(96, LargeEndAllowableAxialStress);
        s.Verdict(106, std::fabs(LargeEndStressB) <= LargeEndAllowableAxialStress);
    }
    if (plain && smallEnd && SmallEndSupportLine && SmallEndAxialForce == 0) {
        s.Num(181, SmallEndStressA);
        s.Num(118, SmallEndAllowableStress);
        s.Verdict(121, std::fabs(SmallEndStressA) <= SmallEndAllowableStress);
        s.Num(125, SmallEndStressB);
        s.Num(116, SmallEndAllowableAxialStress);
        s.Verdict(126, std::fabs(SmallEndStressB) <= SmallEndAllowableAxialStress);
    }
    resultfile::AppendSheets(kModule, s.c, s.e);

    if (HasExtraLoad) {
        const GeneralCylinder& x = ExternalExtraLoadCylinder;
        Sheet l;
        l.Text(0, "KtDaConicalShellForExtraLoad.RTF");
        l.Both(1, "组合载荷作用下的压缩应力校核", "Check of Compressive Stress Under Combined Load");
        l.Text(999, gbk::OneLine(PartName));  // the part the report's title names
        extraloadwriting::SheetFields(x.ExtraLoad, x.Chart, x.DesignPressure, x.Thickness.EffectiveThickness, "Safe",
                                      "UnSafe", l.c, l.e);
        l.c += "\n";
        l.e += "\n";
        resultfile::AppendSheets(kModule, l.c, l.e);
    }
    if (P == 0 || P == 1) {
        const GeneralCylinderStiffeningRingData& r = JunctionCylinder.SmallRing;
        Sheet g;
        g.Text(0, "KtDaConicalShellForRing.RTF");
        g.Text(1, gbk::OneLine(gbk::GetField(r.MaterialName)));
        g.Text(999, gbk::OneLine(PartName));  // the part the report's title names
        if (r.MaterialKind == 1) g.Both(2, "板材", "Plate");
        else g.Both(2, "锻件", "Forge");
        g.Num(3, r.YieldStrength);
        g.Text(4, gbk::OneLine(gbk::GetField(r.SectionType)));
        g.Text(5, gbk::OneLine(gbk::GetField(r.SectionSpec)));
        g.Num(6, r.SectionArea);
        g.Num(7, r.SectionInertia);
        g.Num(8, Ring.AxialPosition);
        g.Num(9, r.Spacing);
        g.Num(11, r.Mx);
        g.Num(12, r.A);
        g.Num(13, r.ElasticModulus);
        g.Num(14, r.SigmaHe);
        g.Num(15, r.Le);
        g.Text(16, std::to_string(r.N));
        g.Num(17, r.CentroidDistance);
        g.Num(18, r.Rc);
        g.Num(19, r.RequiredInertia);
        g.Num(20, r.Z);
        g.Num(21, r.ActualInertia);
        // the shell's δe and Do of the effective width and the required inertia
        g.Num(10, JunctionCylinder.Thickness.EffectiveThickness);
        g.Num(23, JunctionCylinder.ExternalPressure.Do);
        g.Verdict(22, r.InertiaPassed == 1);
        resultfile::AppendSheets(kModule, g.c, g.e);
    }
}
