// The input checks of the U-tube tubesheet: every rule runs, each failure is one message, and all
// of them go as one block into the listing.
#include <algorithm>
#include <cmath>
#include "resultfile.h"
#include "sheetmath.h"
#include "sheetrules.h"
#include "uexchantubesheet.h"

using sheetcommon::NotPositive;

// Tests the loaded fields through one callback, rule(condition, message), where a true condition
// means a failure. The common rules run for every connection type, while the cylinder and flange
// rules follow ConnectionType and cover the sides that CalKf will use. GetInputData must have run
// before, and Calculate goes no further when the result is above 0.
int UexchanTubeSheet::CheckInputData() {
    return sheetcommon::CheckInput(*this, "***************U型管式热交换器管板计算***************", [&](const auto& rule) {
        const int t = ConnectionType;
        // Type 1 takes its calculation radius from this flange's gasket load diameter, and type 5
        // takes its rim moments from it.
        rule((t == 1 || t == 5) && !ChannelFlangeFound, "未选择管箱法兰或所选法兰不存在，不合理");
        rule(t == 8 && !ShellFlangeFound, "未选择壳程法兰或所选法兰不存在，不合理");

        sheetcommon::GeneralRules(*this, rule);
        sheetcommon::AllowanceAndRimRules(*this, rule);
        sheetcommon::MaterialAndTubeRules(*this, rule);
        rule(NotPositive(UTubeStraightLength), "最长U型换热管直管段长度  <= 0.0 mm，不合理");
        sheetcommon::JointRules(*this, rule);

        const char* shellThickness = "壳程圆筒厚度 <=0.0 mm, 不合理！";
        const char* shellModulus = "设计温度下壳程圆筒材料弹性模量 <=0.0 MPa, 不合理！";
        const char* shellPoisson = "壳程圆筒材料泊松比 >=1.0, 不合理！";
        const char* channelThickness = "管箱圆筒厚度 <=0.0 mm, 不合理！";
        const char* channelModulus = "设计温度下管箱圆筒材料弹性模量 <=0.0 MPa, 不合理！";
        const char* channelPoisson = "管箱圆筒材料泊松比 >=1.0, 不合理！";
        auto shellRules = [&](bool poisson) {
            // The state of the stored results goes in with the thickness. Where a flange hub
            // stands in for the cylinder, GetInputData has already set that state to Current.
            sheetcommon::CylinderThicknessRule(ShellCylinderResults, ShellCylinderThickness, "壳程圆筒", shellThickness, rule);
            rule(NotPositive(ShellCylinderElasticModulus), shellModulus);
            // Written as a negated comparison so that NaN fails too; 0.3 passes and 1.0 itself is
            // rejected.
            if (poisson) rule(!(ShellCylinderPoissonRatio < 1.0f), shellPoisson);
        };
        auto channelRules = [&](bool poisson) {
            sheetcommon::CylinderThicknessRule(ChannelCylinderResults, ChannelCylinderThickness, "管箱圆筒", channelThickness,
                                               rule);
            rule(NotPositive(ChannelCylinderElasticModulus), channelModulus);
            if (poisson) rule(!(ChannelCylinderPoissonRatio < 1.0f), channelPoisson);
        };
        if (t == 2) {
            shellRules(false);
            channelRules(false);
        }
        // With type 3 or 4 the edge stiffness comes from one side alone, so the other cylinder is
        // not tested.
        if (t == 3) shellRules(true);
        if (t == 4) channelRules(true);
        // the flange bolted to the rim: its thickness, modulus and the results of the flange run
        auto rimFlangeRules = [&](const std::string& flange, const std::string& side, float thickness, float modulus,
                                  bool found, StoredResults results) {
            const std::string first = ", 请先完成" + flange + "计算！";
            rule(NotPositive(thickness), (flange + "厚度 <=0.0 mm, 不合理！").c_str());
            rule(NotPositive(modulus), ("设计温度下" + flange + "材料弹性模量 <=0.0 MPa, 不合理！").c_str());
            // the flange run's results: missing or of other input, the run to do first
            if (!(found && sheetcommon::StaleFlangeRule(results, flange, rule))) {
                // BoltUpMoment is a product of bolt area, moment arm and bolt stress, so one zero
                // factor is enough to trip this rule. The three rules here are skipped when a
                // flange was found but StaleFlangeRule has already reported its results.
                rule(NotPositive(BoltUpMoment), (flange + "基本法兰力矩 <=0.0 N.mm" + first).c_str());
                rule(NotPositive(OperatingMoment), (side + "设计压力下的" + flange + "力矩 <=0.0 N.mm" + first).c_str());
                rule(NotPositive(FlangeFactorY), (flange + "计算参数 Y<=0.0 " + first).c_str());
            }
            rule(NotPositive(FlangeAllowableStress), ("设计温度下" + flange + "材料许用应力 <=0.0 MPa, 不合理！").c_str());
        };
        if (t == 5 || t == 8) {
            shellRules(true);
            channelRules(true);
            if (t == 5)
                rimFlangeRules("管箱法兰", "管程", ChannelFlangeThickness, ChannelFlangeElasticModulus, ChannelFlangeFound,
                               ChannelFlangeResults);
            else
                rimFlangeRules("壳体法兰", "壳程", ShellFlangeThickness, ShellFlangeElasticModulus, ShellFlangeFound,
                               ShellFlangeResults);
        }
        // The bound passed on is the plate thickness less 3 mm, capped at 50 mm: a 40 mm plate
        // gives 37, a 60 mm plate gives 50 and not 57.
        sheetcommon::ExpansionRules(*this, std::min(NominalThickness - 3.0f, 50.0f), rule);
    });
}
