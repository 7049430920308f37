// The screen listing ../tem/m05 of a U-tube tubesheet run.
#include <string>
#include "resultfile.h"
#include "sheetfields.h"
#include "sheetmath.h"
#include "uexchantubesheet.h"

using resultfile::ListingNumber;

namespace {

// Turns the finished results into text and appends it to the listing of the module. Input and
// derived parameters come first, then one section per check, each going through the same governing
// load cases. The case number indexes these titles as well as the result arrays of the object, so
// their order has to match the cases of the analysis. Nothing is computed anew except the limits
// shown, so the analysis must have run before.
const char* const kCaseTitles[] = {" 工况一：  ps 单独作用 ", " 工况二：  pt 单独作用 ", " 工况：  ps + pt 共同作用 "};
const char* const kGap = "       ";

using sheetcommon::ListingLine;
std::string Pair(const char* label, double tube, double shell, const char* unit) {
    // The tube side value always stands left of the shell side value, matching the column heading
    // of the plate section.
    return std::string(label) + kGap + ListingNumber(static_cast<float>(tube)) + kGap +
           ListingNumber(static_cast<float>(shell)) + unit + "\n";
}

}  // namespace

int UexchanTubeSheet::ShowResultOnScreen() {
    const std::string listing = resultfile::ListingPath(Module);
    // The title is written on its own, and if that fails the method returns 1 before building the
    // rest.
    if (!resultfile::Append(listing, "***************U形管式热交换器管板计算***************\n")) return 1;
    const int t = ConnectionType;
    std::string s = sheetcommon::ListingDesignRows(*this);
    s += sheetcommon::ListingPlateRows(*this, "  管板法兰外直径 = ");
    s += sheetcommon::ListingMaterialRows(*this);
    s += sheetcommon::ListingJointRows(*this);

    s += sheetcommon::ListingParameterRows(*this);
    s += ListingLine("  管板边缘刚度参数 Kf = ", Kf, " N.mm");
    s += ListingLine("  管板开孔前抗弯刚度 D = ", TubeSheetRigidity, " N.mm");
    s += ListingLine("  比值 ρt = ", RadiusRatio);
    if (t == 2) {
        s += ListingLine("  壳程圆筒壳体常数 = ", ShellCylinderConstant, " 1/mm");
        s += ListingLine("  管箱圆筒壳体常数 = ", ChannelCylinderConstant, " 1/mm");
    }
    if (t == 5) {
        // CalKf works out the width and mean radius for each side in turn, so these rows show the
        // channel side's values, the last ones computed.
        s += ListingLine("  管板法兰宽度 bf = ", FlangeWidth, " mm");
        s += ListingLine("  法兰环平均半径 Rf = ", FlangeMeanRadius, " mm");
        s += ListingLine("  管板法兰厚度 = ", ShellFlangeThickness, " mm");
        s += ListingLine("  管箱法兰厚度 = ", ChannelFlangeThickness, " mm");
        s += ListingLine("  壳程圆筒壳体常数 = ", ShellCylinderConstant, " 1/mm");
        s += ListingLine("  管箱圆筒壳体常数 = ", ChannelCylinderConstant, " 1/mm");
        s += ListingLine("  基本法兰力矩 Mm = ", BoltUpMoment, " N.mm");
        s += ListingLine("  管程压力操作工况下的管箱法兰力矩 Mp = ", OperatingMoment, " N.mm");
    }
    if (t == 8) {
        s += ListingLine("  基本法兰力矩 Mm = ", BoltUpMoment, " N.mm");
        // OperatingMoment holds the moment of whichever flange is bolted to the rim, so the same
        // field is labelled for the channel flange under type 5 and for the shell flange here.
        s += ListingLine("  壳程压力操作工况下的壳体法兰力矩 Mp = ", OperatingMoment, " N.mm");
    }

    const std::vector<int> cases = sheetcommon::GoverningCases(ShellSideDesignPressure, TubeSideDesignPressure);
    // Has to stay the same factor and stress as the limit in CheckStresses, or the printed limit
    // would not fit the printed verdict.
    const double plateLimit = 1.5 * static_cast<double>(AllowableStressDesign);
    s += "\n@【管板应力校核】\n";
    for (int k : cases) {
        s += std::string(kCaseTitles[k]) + "\n";
        s += "                       管程侧             壳程侧 \n";
        // First index is the face, 0 for tube side and 1 for shell side; the second runs over the
        // six stresses. ShownStresses picks the set that the verdicts were based on.
        const float (&st)[2][6] = ShownStresses(k);
        const char* radii[] = {"  1) r = 0 处 ", "  2) r = Rt 处 ", "  3) r = R 处 "};
        // These pointers to two-column rows let one loop serve three radii: eq[r][k][0] is the
        // tube side value at radius r in case k.
        const float(*eq[])[2] = {CentreEquivalentStress, PerforatedEdgeEquivalentStress, OuterEdgeEquivalentStress};
        const int(*verdict[])[2] = {CentreVerdict, PerforatedEdgeVerdict, OuterEdgeVerdict};
        for (int r = 0; r < 3; ++r) {
            s += std::string(radii[r]) + "\n";
            // Each radius owns two neighbouring entries, radial then hoop: r = 2 reads entries 4
            // and 5, the outer edge.
            s += Pair("    径向应力 : ", st[0][2 * r], st[1][2 * r], " MPa");
            s += Pair("    环向应力 : ", st[0][2 * r + 1], st[1][2 * r + 1], " MPa");
            s += Pair("    当量应力 : ", eq[r][k][0], eq[r][k][1], " MPa");
            s += Pair("    许 用 值 : ", plateLimit, plateLimit, " MPa");
            s += std::string("$    校核结论 : ") + kGap + Verdict(verdict[r][k][0]) + kGap + Verdict(verdict[r][k][1]) + "\n";
        }
    }
    // The rim moments, stress and verdicts are computed only for a flanged rim, so other types get
    // no such sections.
    if (FlangeRim()) {
        // the allowable that the rim verdict judges against: 1.5 times that of the bolted flange
        const float flangeLimit = static_cast<float>(1.5 * static_cast<double>(FlangeAllowableStress));
        // the two sections show the same rim stress and verdict under their moment
        auto rimSection = [&](const char* heading, const char* momentLabel, const float* moment, const char* unit) {
            s += heading;
            for (int k : cases) {
                s += std::string(kCaseTitles[k]) + "\n";
                s += std::string(momentLabel) + "   " + ListingNumber(moment[k]) + unit;
                s += std::string("    法兰应力 : ") + kGap + ListingNumber(TubeSheetFlangeStress[k]) + " MPa\n";
                s += std::string("    许 用 值 : ") + kGap + ListingNumber(flangeLimit) + " MPa\n";
                s += std::string("$    校核结论 : ") + kGap + Verdict(TubeSheetFlangeVerdict[k]) + "\n";
            }
        };
        // The stress printed beneath FlangeMoment is the one calculated from FlangeDesignMoment,
        // which the next section lists.
        rimSection("\n@【管板法兰应力校核】\n", "    法兰预紧力矩 : ", FlangeMoment, " N.mm\n");
        rimSection(t == 5 ? "\n@【管箱法兰强度校核】\n" : "\n@【壳程法兰强度校核】\n", "    法兰设计力矩 : ", FlangeDesignMoment,
                   "  N.mm\n");
    }
    s += "\n@【换热管轴向应力校核】\n";
    for (int k : cases) {
        s += std::string(kCaseTitles[k]) + "\n";
        s += std::string("    轴向应力 : ") + kGap + ListingNumber(TubeAxialStress[k]) + " MPa\n";
        // The axial allowable is stored per load case, whereas the pull-out section below uses one
        // allowable for all cases.
        s += std::string("    许 用 值 : ") + kGap + ListingNumber(TubeAxialAllowable[k]) + " MPa\n";
        s += std::string("$    校核结论 : ") + kGap + Verdict(TubeAxialVerdict[k]) + "\n";
    }
    // Joint type 5 gets no pull-out section.
    if (TubeJoint != 5) {
        s += "\n@【换热管与管板拉脱力校核】\n";
        for (int k : cases) {
            s += std::string(kCaseTitles[k]) + "\n";
            s += std::string("    拉 脱 力 : ") + kGap + ListingNumber(PullOutStress[k]) + " MPa\n";
            s += std::string("    许 用 值 : ") + kGap + ListingNumber(AllowablePullOutForce) + " MPa\n";
            s += std::string("$    校核结论 : ") + kGap + Verdict(PullOutVerdict[k]) + "\n";
        }
    }
    s += "\n";
    // Everything after the title goes out in one append, so a failed write returns 1 with none of
    // these sections reported as done.
    return resultfile::Append(listing, s) ? 0 : 1;
}
