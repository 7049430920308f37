// The input checks of the floating-head tubesheets: every rule runs, each failure is one message,
// and all of them go as one block into the listing.
#include <algorithm>
#include <cmath>
#include "floatingsheet.h"
#include "resultfile.h"
#include "sheetmath.h"
#include "sheetrules.h"

using sheetcommon::NotPositive;

// Tests the input before the plate equations use it. The lambda is handed to CheckInput, which
// supplies the rule callback; a condition that is true means the input fails, so the tests are
// written as the faulty state. Shared rule groups alternate with tests specific to the floating
// edge or the connection type, and only values that the chosen variant needs are examined.
int FloatingHeadTubeSheet::CheckInputData() {
    return sheetcommon::CheckInput(*this, Banner(), [&](const auto& rule) {
        const int t = ConnectionType;
        if (Packed()) rule(!FloatingChannelFound, "未选择浮动管箱圆筒或所选圆筒不存在，不合理");
        rule(t == 1 && !ChannelFlangeFound, "未选择管箱法兰或所选法兰不存在，不合理");

        sheetcommon::GeneralRules(*this, rule);
        if (Packed()) {
            sheetcommon::CylinderThicknessRule(FloatingChannelResults, FloatingChannelThickness, "浮动管箱圆筒",
                                               "浮动管箱圆筒厚度 <= 0.0 mm, 不合理！", rule);
            // The same member is tested further down for the free edge, with a message naming the
            // outer diameter, because its meaning depends on the variant.
            rule(NotPositive(FloatingRadius), "浮动管箱圆筒内半径 <= 0.0 mm, 不合理！");
            // Written as a negated comparison so that NaN fails as well; at exactly 1.0 the
            // divisor 1 - nu² in CalKfF would be zero.
            rule(!(FloatingChannelPoissonRatio < 1.0f), "浮动管箱圆筒材料泊松比 >= 1.0 , 不合理！");
            rule(NotPositive(FloatingChannelElasticModulus), "设计温度下浮动管箱圆筒材料弹性模量 <=0.0 MPa, 不合理！");
        }
        sheetcommon::AllowanceAndRimRules(*this, rule);
        if (!Packed()) rule(NotPositive(FloatingRadius), "浮动管板外直径 <= 0.0 mm, 不合理！");
        sheetcommon::MaterialAndTubeRules(*this, rule);
        // SolveEquations divides by this length for both the foundation coefficient and K.
        rule(NotPositive(TubeEffectiveLength), "换热管有效长度（两管板内侧距离） <= 0.0 mm，不合理");
        rule(NotPositive(TubeBucklingLength), "换热管受压失稳当量长度  <= 0.0 mm，不合理");
        sheetcommon::JointRules(*this, rule);

        // Kept as variables because the channel texts serve both type 2 and type 4.
        const char* shellThickness = "壳程圆筒有效厚度 <=0.0 mm, 不合理, 请先完成壳程圆筒厚度计算！";
        const char* shellModulus = "设计温度下壳程圆筒材料弹性模量 <=0.0 MPa, 不合理！";
        const char* channelThickness = "管箱圆筒有效厚度 <=0.0 mm, 不合理, 请先完成管箱圆筒厚度计算！";
        const char* channelModulus = "设计温度下管箱圆筒材料弹性模量 <=0.0 MPa, 不合理！";
        // Follows the cases of CalKf: type 2 uses both cylinders, type 3 the shell and type 4 the
        // channel, while type 1 needs neither.
        if (t == 2 || t == 3) {
            sheetcommon::CylinderThicknessRule(ShellCylinderResults, ShellCylinderThickness, "壳程圆筒", shellThickness, rule);
            rule(NotPositive(ShellCylinderElasticModulus), shellModulus);
        }
        if (t == 2) {
            sheetcommon::CylinderThicknessRule(ChannelCylinderResults, ChannelCylinderThickness, "管箱圆筒", channelThickness,
                                               rule);
            rule(NotPositive(ChannelCylinderElasticModulus), channelModulus);
        }
        // The flange rim formula in CalKf divides by 1 - nu² of this cylinder.
        if (t == 3) rule(!(ShellCylinderPoissonRatio < 1.0f), "壳程圆筒材料泊松比 >=1.0, 不合理！");
        if (t == 4) {
            sheetcommon::CylinderThicknessRule(ChannelCylinderResults, ChannelCylinderThickness, "管箱圆筒", channelThickness,
                                               rule);
            rule(NotPositive(ChannelCylinderElasticModulus), channelModulus);
            rule(!(ChannelCylinderPoissonRatio < 1.0f), "管箱圆筒材料泊松比 >=1.0, 不合理！");
        }
        // the shortest expansion length in whole millimetres, the fraction dropped
        sheetcommon::ExpansionRules(*this, std::trunc(std::min(50.0f, NominalThickness - 3.0f)), rule);
        // below the tube diameter the net area between the holes vanishes
        rule(!(TubePitch > TubeOuterDiameter), "换热管中心间距不大于换热管外直径，不合理");
    });
}
