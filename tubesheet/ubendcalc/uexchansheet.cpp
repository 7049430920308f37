// The data sheets of a U-tube tubesheet run: ../tem/kq5.m05 and the English block in kq5.x05.
#include <cmath>
#include <string>
#include "generalfunc.h"
#include "organisation.h"
#include "reportbuilder.h"
#include "resultfile.h"
#include "sheetfields.h"
#include "sheetmath.h"
#include "uexchantubesheet.h"

namespace {

// Writes a finished run's results as numbered fields, in a main text and a parallel English one,
// and appends both to the module's result file. The template choice becomes field 0, then come
// inputs, plate and rim results, stresses, tube checks and the conclusion. Nothing is recalculated
// except the limits and magnitudes shown, so the analysis must have filled the members beforehand.
// A connection type without a template yields null, and field 0 is then left out.
const char* TemplateOf(int type) {
    switch (type) {
    case 1: return "M05UA.RTF";
    case 2: return "M05UB.RTF";
    case 3: return "M05UC.RTF";
    case 4: return "M05UD.RTF";
    case 5: return "M05UE.RTF";
    case 8: return "M05UF.RTF";
    default: return nullptr;
    }
}

}  // namespace

int UexchanTubeSheet::GenerateDataSheet() {
    if (!resultfile::CanAppendSheets(Module)) return 1;
    sheetcommon::SheetText f;
    std::string& s = f.text;
    auto num = [&f](int n, float v) { f.Num(n, v); };
    bool anyFailed = false;  // over every verdict the sheet shows
    // Collects failures as a side effect of writing, so a verdict of a case that is not listed
    // cannot influence the conclusion.
    auto verdictField = [&](int n, int v) {
        anyFailed = anyFailed || v != 0;
        f.Both(n, Verdict(v), sheetcommon::VerdictEnglish(v));
    };
    // Field numbers below are computed from the case index k, not from its position in this list,
    // so a case left out leaves a gap and does not shift the others.
    const std::vector<int> cases = sheetcommon::GoverningCases(ShellSideDesignPressure, TubeSideDesignPressure);
    if (const char* templ = TemplateOf(ConnectionType))
        s += "0 " + sheetcommon::CaseTemplate(templ, cases) + "\n";
    s += "1 U型换热器管板计算 \n";
    s += "2 " + OrganisationName();
    // Assigns where the main text appends, so it has to come before the calls that add English
    // fields.
    f.english = std::string("2 ") + GetCompanyNameE();
    sheetcommon::SheetDesignFields(f, *this);
    sheetcommon::SheetTubeFields(f, *this);
    sheetcommon::SheetJointFields(f, *this);
    sheetcommon::SheetCylinderFields(f, *this);
    num(72, FlangeAllowableStress);
    num(73, ShellFlangeElasticModulus);
    num(74, ShellFlangeThickness);
    num(75, FlangeFactorY);
    num(82, FlangeAllowableStress);
    num(83, ChannelFlangeElasticModulus);
    num(84, ChannelFlangeThickness);
    num(85, FlangeFactorY);
    sheetcommon::SheetPlateFields(f, *this);
    // Field 110 takes the thickness of the shell flange or the channel flange by type; types 1 and
    // 2 leave it unwritten.
    if (ConnectionType == 3 || ConnectionType == 5) num(110, ShellFlangeThickness);
    if (ConnectionType == 4 || ConnectionType == 8) num(110, ChannelFlangeThickness);
    sheetcommon::SheetRimFields(f, *this);
    num(120, FlangeSideKf);

    const float* plate[] = {PressureShear, MomentRt, MomentR, SlopeRt, SlopeR};
    // Three numbers per row, one per case: row 4 with k = 2 gives 121 + 12 + 2 = 135.
    for (int row = 0; row < 5; ++row)
        for (int k : cases) num(121 + 3 * row + k, plate[row][k]);
    num(137, BoltAreaRequired);
    num(138, MomentArmLG);
    num(139, BoltAllowableStressRoom);
    num(140, BoltUpMoment);
    num(141, OperatingMoment);
    const float* rim[] = {FlangeMoment, FlangeMomentRt, FlangeMomentR, FlangeSlopeRt, FlangeSlopeR};
    for (int row = 0; row < 5; ++row)
        for (int k : cases) num(142 + 3 * row + k, rim[row][k]);
    auto stresses = [&](int first, const float (&st)[3][2][6]) {
        // A block takes 36 numbers, 12 per case, with the two faces of each stress adjacent. From
        // 201 the last is 201 + 24 + 10 + 1 = 236, hence the next block starts at 237.
        for (int k : cases)
            for (int j = 0; j < 6; ++j)
                for (int face = 0; face < 2; ++face) num(first + 12 * k + 2 * j + face, st[k][face][j]);
    };
    stresses(201, PressureStresses);
    stresses(237, FlangeMomentStresses);
    const float plateLimit = 1.5f * AllowableStressDesign;
    const float(*eq[])[2] = {CentreEquivalentStress, PerforatedEdgeEquivalentStress, OuterEdgeEquivalentStress};
    const int(*verdict[])[2] = {CentreVerdict, PerforatedEdgeVerdict, OuterEdgeVerdict};
    for (int k : cases) {
        // Three positions, two faces and three fields each make 18 numbers per case, so case 2
        // starts at 337 and ends at 354.
        int n = 301 + 18 * k;
        for (int r = 0; r < 3; ++r)
            for (int face = 0; face < 2; ++face) {
                num(n++, eq[r][k][face]);
                num(n++, plateLimit);
                verdictField(n++, verdict[r][k][face]);
            }
    }
    const float flangeLimit = 1.5f * FlangeAllowableStress;
    for (int k : cases) {
        num(401 + 4 * k, FlangeDesignMoment[k]);
        num(402 + 4 * k, TubeSheetFlangeStress[k]);
        num(403 + 4 * k, flangeLimit);
        verdictField(404 + 4 * k, TubeSheetFlangeVerdict[k]);
    }
    for (int k : cases) {
        num(451 + 3 * k, TubeAxialStress[k]);
        num(452 + 3 * k, TubeAxialAllowable[k]);
        verdictField(453 + 3 * k, TubeAxialVerdict[k]);
    }
    // the magnitudes that the checks compare with their allowables; the fields above keep the sign
    for (int k : cases) num(471 + k, std::fabs(TubeAxialStress[k]));
    for (int k : cases) num(474 + k, std::fabs(TubeSheetFlangeStress[k]));
    // CheckPOForce returns early for joint 5 without setting a stress or verdict, so there is
    // nothing to show.
    if (TubeJoint != 5) {
        for (int k : cases) {
            num(461 + 3 * k, PullOutStress[k]);
            num(462 + 3 * k, AllowablePullOutForce);
            verdictField(463 + 3 * k, PullOutVerdict[k]);
        }
    }
    // Must follow the last verdictField call, since anyFailed is passed as it stands here.
    sheetcommon::SheetConclusionFields(f, *this, anyFailed);
    return resultfile::AppendSheets(Module, s, f.english) ? 0 : 1;
}
