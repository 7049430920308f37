// The listing block of a cone segment after its internal-pressure pass (../tem/m02).
#include <cmath>
#include <string>
#include "ktdaconicalshell.h"
#include "ktfunc.h"
#include "resultfile.h"

namespace {

constexpr int kModule = 2;

std::string N(float v) { return resultfile::ListingNumber(v); }

std::string Verdict(bool passed) { return passed ? " 合格 " : " 不合格 "; }

const char* TestKindWord(int kind) {
    switch (kind) {
        case 1: return "液压试验";
        case 2: return "气压试验";
        case 3: return "气液组合试验";
        default: return nullptr;
    }
}

}  // namespace

void KtDaConicalShell::ShowInternalResultOnScreen() {
    const std::string path = resultfile::ListingPath(kModule);
    if (!resultfile::CanAppend(path)) return;
    const int P = Position, K = ConeKind;
    const bool largeEnd = P == 1 || P == 3, smallEnd = P == 2 || P == 3;
    std::string b = "***************第" + KtFunc::ConvertIntToStr(SegmentNumber) + "段内压锥壳" + ModeText +
                    "计算***************\n";
    b += "@【计算参数】\n";
    b += "  计算压力:  " + N(std::fabs(CalculationPressure)) + "      设计温度:  " + N(DesignTemperature) +
         "      半顶角:  " + N(HalfApexAngle) + "\n";
    b += "  腐蚀裕量:  " + N(Thickness.C2) + "      负偏差:    " + N(Thickness.C1) + "\n";
    b += "  材料:  " + Material.Name + "\n";
    if (ModeText == "校核") b += "  输入厚度:  " + N(Thickness.NominalThickness) + "\n";
    if (largeEnd && (K == 2 || K == 4)) b += "  大端转角半径:  " + N(LargeEndKnuckleOuterRadius) + "\n";
    if (smallEnd && (K == 3 || K == 4)) b += "  小端转角半径:  " + N(SmallEndKnuckleRadius) + "\n";
    if (largeEnd) b += "  [大端筒体]  内径：" + N(LargeEndCylinder.InnerDiameter) + "\n";
    if (smallEnd) b += "  [小端筒体]  内径：" + N(SmallEndCylinder.InnerDiameter) + "\n";
    b += "@【计算结果】\n";
    b += std::string("  [锥壳]   应力校核:  ") + (WallPassed() ? "合格" : "不合格") + "\n";
    if (LargeEndNeedsReinforcementTest()) {
        b += "  [锥壳大端与圆筒连接处]   需要加强, 加强段计算厚度:  " + N(LargeEndJunctionThickness.CalculatedThickness) +
             "\n";
        b += "                           锥壳加强段长度：" + N(LargeEndConeReinforcementLength) + "    圆筒加强段长度：" +
             N(LargeEndCylinder.ReinforcementLength) + "\n";
    }
    if (SmallEndNeedsReinforcementTest()) {
        b += "  [锥壳小端与圆筒连接处]   需要加强, 加强段计算厚度： " + N(SmallEndJunctionThickness.CalculatedThickness) +
             "\n";
        b += "                           锥壳加强段长度：" + N(SmallEndConeReinforcementLength) + "    圆筒加强段长度：" +
             N(SmallEndCylinder.ReinforcementLength) + "\n";
    }
    b += "@【提示】\n";
    b += "  [锥    壳]   计算厚度:  " + N(Thickness.CalculatedThickness) + "    名义厚度：" +
         N(Thickness.NominalThickness) + "\n";
    if (largeEnd)
        b += "  [大端筒体]   计算厚度:  " + N(LargeEndCylinder.Thickness.CalculatedThickness) + "    名义厚度：" +
             N(LargeEndCylinder.Thickness.NominalThickness) + "\n";
    if (smallEnd)
        b += "  [小端筒体]   计算厚度:  " + N(SmallEndCylinder.Thickness.CalculatedThickness) + "    名义厚度：" +
             N(SmallEndCylinder.Thickness.NominalThickness) + "\n";
    b += "\n@【耐压试验应力计算及校核】\n";
    if (const char* word = TestKindWord(TestKind)) b += std::string("  试验类型 : ") + word + "\n";
    b += "  试验压力 = " + N(TestPressure) + " MPa\n";
    b += "  应力水平 = " + N(TestStress) + " MPa\n";
    b += "  许 用 值 = " + N(AllowedTestStress()) + " MPa\n";
    b += "$  校核结论 : " + Verdict(TestPassed()) + "\n";
    if (LargeEndAxialForceApplies() && KtFunc::Gt(LargeEndAxialForce, 0)) {
        const float Smt = JunctionSmt(LargeEndJunctionThickness), stress = (1 + KL) * LargeEndSIV;
        b += "\n@【锥壳与圆筒大端连接处受轴向力时的计算】\n";
        b += "  (1+KL)SIV = " + N(stress) + " MPa\n";
        b += "  3Smt = " + N(3 * Smt) + " MPa\n";
        b += "$  校核结论 : " + Verdict(KtFunc::Le(stress, 3 * Smt)) + "\n";
    }
    if (SmallEndAxialForceApplies() && KtFunc::Gt(SmallEndAxialForce, 0)) {
        const float Smt = JunctionSmt(SmallEndJunctionThickness), stress = (1 + Ks) * SmallEndSII;
        const float k = ExtraLoad.LoadFactor;
        b += "\n@【锥壳与圆筒小端连接处受轴向力时的计算】\n";
        b += "  (1+Ks)SII = " + N(stress) + " MPa\n";
        b += "  k*Smt = " + N(k * Smt) + " MPa (k=1.1;当外载荷考虑风载荷或地震载荷,k=1.2)\n";
        b += "$  校核结论 : " + Verdict(KtFunc::Le(stress, k * Smt)) + "\n";
    }
    if (SuppressRoundError && !RoundFailed) b += resultfile::ReferenceHint(SecondThickness.NominalThickness);
    resultfile::Append(path, b);
}
