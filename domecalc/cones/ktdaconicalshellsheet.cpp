// The data sheets of a cone segment after its internal-pressure pass (kq5.m02 and kq5.x02).
#include <cmath>
#include <string>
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

}  // namespace

void KtDaConicalShell::GenerateInternalDataSheet() {
    if (!resultfile::CanAppendSheets(kModule)) return;
    const int P = Position, K = ConeKind;
    const bool largeEnd = P == 1 || P == 3, smallEnd = P == 2 || P == 3;
    const std::string number = KtFunc::ConvertIntToStr(SegmentNumber);
    Sheet s;
    s.Text(0, "KtDaConicalShellOfInP.rtf");
    s.Text(1, "第" + number + "段内压锥壳" + ModeText);
    s.English(1, std::string("Internal Pressure Conical Shell ") + (ModeText == "校核" ? "Check" : "Design") +
                     "(Segment No" + number + ")");
    s.Both(2, gbk::OneLine(OrganisationName()), gbk::OneLine(OrganisationNameEnglish()));
    s.Text(250, "GB/T 4732.3-2024");
    s.Num(10, std::fabs(CalculationPressure));
    s.Num(11, DesignTemperature);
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
    if (largeNeeds) {
        s.Num(97, LargeEndQ);
        s.Num(240, LargeEndJunctionThickness.CalculatedThickness);
        s.Num(108, LargeEndJunctionThickness.NominalThickness);
        s.Num(109, LargeEndCylinder.JunctionThickness.NominalThickness);
        s.Num(106, LargeEndConeReinforcementLength);
        s.Num(105, LargeEndCylinder.ReinforcementLength);
    }
    s.YesNo(127, smallNeeds);
    if (smallNeeds) {
        s.Num(117, SmallEndQ);
        s.Num(248, SmallEndJunctionThickness.CalculatedThickness);
        s.Num(128, SmallEndJunctionThickness.NominalThickness);
        s.Num(129, SmallEndCylinder.JunctionThickness.NominalThickness);
        s.Num(126, SmallEndConeReinforcementLength);
        s.Num(125, SmallEndCylinder.ReinforcementLength);
    }
    if (LargeEndAxialForceApplies() && KtFunc::Gt(LargeEndAxialForce, 0)) {
        const float Smt = JunctionSmt(LargeEndJunctionThickness), stress = (1 + KL) * LargeEndSIV;
        s.Num(401, KL);
        s.Num(402, LargeEndSIV);
        s.Num(403, stress);
        s.Num(404, 3 * Smt);
        s.Verdict(405, KtFunc::Le(stress, 3 * Smt));
    }
    if (SmallEndAxialForceApplies() && KtFunc::Gt(SmallEndAxialForce, 0)) {
        const float k = ExtraLoad.LoadFactor;
        const float Smt = JunctionSmt(SmallEndJunctionThickness), stress = (1 + Ks) * SmallEndSII;
        s.Num(406, Ks);
        s.Num(407, SmallEndSII);
        s.Num(408, stress);
        s.Num(409, k * Smt);
        s.Verdict(410, KtFunc::Le(stress, k * Smt));
    }
    s.TestKind(150, TestKind);
    s.Num(5, TestKind == 1 ? 1.25f : 1.1f);
    s.Num(151, TestPressure);
    s.Num(6, TestKind == 1 ? 0.9f : 0.8f);
    s.Num(153, AllowedTestStress());
    s.Num(152, TestStress);
    s.Verdict(154, TestPassed());
    s.Num(134, Thickness.NominalThickness);
    if (largeNeeds) {
        s.Num(94, LargeEndJunctionThickness.NominalThickness);
        s.Num(365, LargeEndCylinder.JunctionThickness.NominalThickness);
    }
    if (smallNeeds) {
        s.Num(114, SmallEndJunctionThickness.NominalThickness);
        s.Num(385, SmallEndCylinder.JunctionThickness.NominalThickness);
    }
    s.Verdict(195, WallPassed());
    resultfile::AppendSheets(kModule, s.c, s.e);
}
