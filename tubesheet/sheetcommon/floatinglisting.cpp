// The screen listing ../tem/m07 (floating head) or ../tem/m08 (packed floating head).
#include <string>
#include "floatingsheet.h"
#include "resultfile.h"
#include "sheetfields.h"
#include "sheetmath.h"

using resultfile::ListingNumber;

namespace {

// Turns the results stored in the object into the text listing of one calculation.
// ShowResultOnScreen appends the banner first, gathers the other rows in one string and appends
// that at the end. The load case number picks both the title below and the slot in the result
// arrays: 0 for ps alone, 1 for pt alone, 2 for both together. One list of cases drives the plate,
// tube axial and pull-out sections, so the analysis must have filled those slots before.
const char* const kCaseTitles[] = {" 工况一：  ps 单独作用： ", " 工况二：  pt 单独作用： ", " 工况：  ps + pt 共同作用： "};
// A std::string, so that label + kGap in Pair joins text; the sum of two plain character pointers
// would not compile.
const std::string kGap = "       ";

using sheetcommon::ListingLine;
// The tube side goes left and the shell side right, as in the column header; swapped arguments
// would still compile, both being float.
std::string Pair(const char* label, float tube, float shell, const char* unit) {
    return label + kGap + ListingNumber(tube) + kGap + ListingNumber(shell) + unit + "\n";
}

}  // namespace

// Returns 0 when both appends succeed and 1 when either fails; if the second one fails, the banner
// is already in the listing.
int FloatingHeadTubeSheet::ShowResultOnScreen() {
    const std::string listing = resultfile::ListingPath(Module);
    if (!resultfile::Append(listing, std::string(Banner()) + "\n")) return 1;
    const int t = ConnectionType;
    std::string s = sheetcommon::ListingDesignRows(*this);
    // FloatingRadius is the channel cylinder's inner radius for the packed head and the plate's
    // own outer radius otherwise, hence the two labels.
    if (Packed()) {
        s += ListingLine("  浮动管箱圆筒厚度 = ", FloatingChannelThickness, " mm");
        s += ListingLine("  浮动管箱圆筒内半径 = ", FloatingRadius, " mm");
    } else {
        s += ListingLine("  浮动管板外半径 = ", FloatingRadius, " mm");
    }
    s += sheetcommon::ListingPlateRows(*this, "  固定管板外直径 = ");
    s += sheetcommon::ListingMaterialRows(*this);
    s += ListingLine("  换热管受压失稳当量长度 = ", TubeBucklingLength, " mm");
    s += sheetcommon::ListingJointRows(*this);

    s += sheetcommon::ListingParameterRows(*this);
    s += ListingLine("  固定端管板边缘刚度参数 Kf = ", Kf, " N.mm");
    s += ListingLine("  浮动端管板边缘刚度参数 KfF = ", KfF, " N.mm");
    s += ListingLine("  管板开孔前抗弯刚度 D = ", TubeSheetRigidity, " N.mm");
    s += ListingLine("  比值 ρt = ", RadiusRatio);
    s += ListingLine("  比值 ρtF = ", FloatingRadiusRatio);
    // CalKf fills both constants only for type 2; types 3 and 4 set just the one of their own
    // side.
    if (t == 2) {
        s += ListingLine("  壳程圆筒壳体常数 = ", ShellCylinderConstant, " 1/mm");
        s += ListingLine("  管箱圆筒壳体常数 = ", ChannelCylinderConstant, " 1/mm");
    }
    if (Packed()) s += ListingLine("  浮动管箱圆筒壳体常数 = ", FloatingChannelConstant, " 1/mm");
    s += ListingLine("  管子加强系数 = ", TubeReinforcementFactor, " ");
    s += ListingLine("  弹性基础系数 = ", FoundationCoefficient, " ");

    const std::vector<int> cases = sheetcommon::GoverningCases(ShellSideDesignPressure, TubeSideDesignPressure);
    // The same limit is printed for both faces and all four regions: a design allowable of 150 MPa
    // gives 225 MPa.
    const float limit = static_cast<float>(1.5 * static_cast<double>(AllowableStressDesign));
    // Holds references to the member arrays, not copies. Four of them share one type, so
    // initializers out of order in the table below would compile and print under the wrong label.
    struct RegionRows {
        const char* heading;
        const float (&radial)[2][3];
        const float (&hoop)[2][3];
        const float (&equivalent)[2][3];
        const float (&position)[2][3];
        const int (&verdict)[2][3];
    };
    const RegionRows regions[] = {
        {"  1) 固定管板布管区： ", FixedPerforatedRadialStress, FixedPerforatedHoopStress, FixedPerforatedEquivalentStress,
         FixedPerforatedStressPosition, FixedPerforatedVerdict},
        {"  2) 浮动管板布管区： ", FloatingPerforatedRadialStress, FloatingPerforatedHoopStress,
         FloatingPerforatedEquivalentStress, FloatingPerforatedStressPosition, FloatingPerforatedVerdict},
        {"  3) 固定管板非布管区： ", FixedRimRadialStress, FixedRimHoopStress, FixedRimEquivalentStress, FixedRimStressPosition,
         FixedRimVerdict},
        {"  4) 浮动管板非布管区： ", FloatingRimRadialStress, FloatingRimHoopStress, FloatingRimEquivalentStress,
         FloatingRimStressPosition, FloatingRimVerdict},
    };
    s += "\n@【管板应力校核】\n";
    for (int k : cases) {
        s += std::string(kCaseTitles[k]) + "\n";
        s += "                           管程侧             壳程侧 \n";
        for (const RegionRows& g : regions) {
            s += std::string(g.heading) + "\n";
            s += "    最大应力位置：r =     " + ListingNumber(g.position[0][k]) + kGap + ListingNumber(g.position[1][k]) + " mm\n";
            s += Pair("    最大径向应力 : ", g.radial[0][k], g.radial[1][k], " MPa");
            s += Pair("    最大环向应力 : ", g.hoop[0][k], g.hoop[1][k], " MPa");
            s += Pair("    最大当量应力 : ", g.equivalent[0][k], g.equivalent[1][k], " MPa");
            s += Pair("    许 用 值 :     ", limit, limit, " MPa");
            s += "$    校核结论 :     " + kGap + Verdict(g.verdict[0][k]) + kGap + Verdict(g.verdict[1][k]) + "\n";
        }
    }
    s += "\n@【换热管轴向应力校核】\n";
    for (int k : cases) {
        s += std::string(kCaseTitles[k]) + "\n";
        // A case can show a tension block, a compression block or both. Compressive stresses are
        // negative, so the second test is < 0; a stress of exactly zero prints no block.
        if (TubeTensileStress[k] > 0) {
            s += "    最大拉应力位置：r = " + ListingNumber(TubeTensilePosition[k]) + " mm\n";
            s += "    轴向拉应力 : " + kGap + ListingNumber(TubeTensileStress[k]) + " MPa\n";
            s += "    许 用 值 :   " + kGap + ListingNumber(TubeTensileAllowable[k]) + " MPa\n";
            s += "$    校核结论 :   " + kGap + Verdict(TubeTensileVerdict[k]) + "\n";
        }
        if (TubeCompressiveStress[k] < 0) {
            s += "    最大压应力位置：r = " + ListingNumber(TubeCompressivePosition[k]) + " mm\n";
            s += "    轴向压应力 : " + kGap + ListingNumber(TubeCompressiveStress[k]) + " MPa\n";
            s += "    许 用 值 :   " + kGap + ListingNumber(TubeCompressiveAllowable[k]) + " MPa\n";
            s += "$    校核结论 :   " + kGap + Verdict(TubeCompressiveVerdict[k]) + "\n";
        }
    }
    // For joint type 5 the whole pull-out section is left out, heading included.
    if (TubeJoint != 5) {
        s += "\n@【换热管与管板拉脱力校核】\n";
        for (int k : cases) {
            s += std::string(kCaseTitles[k]) + "\n";
            s += "    拉 脱 力 : " + kGap + ListingNumber(PullOutStress[k]) + " MPa\n";
            s += "    许 用 值 : " + kGap + ListingNumber(AllowablePullOutForce) + " MPa\n";
            s += "$    校核结论 : " + kGap + Verdict(PullOutVerdict[k]) + "\n";
        }
    }
    s += "\n";
    return resultfile::Append(listing, s) ? 0 : 1;
}
