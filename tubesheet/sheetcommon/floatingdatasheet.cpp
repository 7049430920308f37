// The data sheets of the floating-head tubesheets: ../tem/kq5.m07/x07 or ../tem/kq5.m08/x08.
#include <string>
#include "floatingsheet.h"
#include "generalfunc.h"
#include "organisation.h"
#include "reportbuilder.h"
#include "resultfile.h"
#include "sheetfields.h"
#include "sheetmath.h"

// Builds the local and the English text side by side from the results the last check left in the
// members, then appends both at the end. It returns 1 before building anything if the sheets
// cannot be appended to, and 1 again if the append fails. TubeSheetCal ignores this value.
int FloatingHeadTubeSheet::GenerateDataSheet() {
    if (!resultfile::CanAppendSheets(Module)) return 1;
    sheetcommon::SheetText f;
    std::string& s = f.text;
    auto num = [&f](int n, float v) { f.Num(n, v); };
    bool anyFailed = false;  // over every verdict the sheet shows
    // Verdicts have to be written through this helper, because it also collects the failures for
    // the conclusion. A case that is calculated but not printed therefore does not affect the
    // conclusion.
    auto verdictField = [&](int n, int v) {
        anyFailed = anyFailed || v != 0;
        f.Both(n, Verdict(v), sheetcommon::VerdictEnglish(v));
    };
    // Field numbers below are computed from the case index itself, not from its place in this
    // list, so a case keeps its numbers when others are left out.
    const std::vector<int> cases = sheetcommon::GoverningCases(ShellSideDesignPressure, TubeSideDesignPressure);
    const int t = ConnectionType;
    // Connection types 1 to 4 become the letters A to D: type 3 of the unpacked head gives
    // M07FC.RTF, or M07FC3.RTF for the combined case alone. Another type writes no template line.
    if (t >= 1 && t <= 4)
        s += "0 " + sheetcommon::CaseTemplate(std::string(Packed() ? "M08E" : "M07F") + static_cast<char>('A' + t - 1) + ".RTF", cases) + "\n";
    s += Packed() ? "1 填函式热交换器管板计算 \n" : "1 浮头式热交换器管板计算 \n";
    s += "2 " + OrganisationName();
    // This is an assignment, so English text added before it would be lost; the shared field
    // writers have to come after.
    f.english = std::string("2 ") + GetCompanyNameE();
    sheetcommon::SheetDesignFields(f, *this);
    // The floating diameter has a different field in each module: 26 here, 75 among the channel
    // cylinder values of the packed head.
    if (!Packed()) num(26, 2 * FloatingRadius);
    sheetcommon::SheetTubeFields(f, *this);
    num(40, TubeBucklingLength);
    sheetcommon::SheetJointFields(f, *this);
    num(45, TubeEffectiveLength);
    sheetcommon::SheetCylinderFields(f, *this);
    if (Packed()) {
        num(72, FloatingChannelElasticModulus);
        num(73, FloatingChannelPoissonRatio);
        num(74, FloatingChannelThickness);
        num(75, 2 * FloatingRadius);
    }
    sheetcommon::SheetPlateFields(f, *this);
    num(110, ShellFlangeThickness);
    sheetcommon::SheetRimFields(f, *this);
    num(120, FloatingRadius);
    num(121, FloatingRadiusRatio);
    num(122, FloatingChannelConstant);
    num(123, KfF);
    num(124, TubeReinforcementFactor);

    // The order of this table fixes the field numbers. Row 9, PerforatedA, takes 131 + 27 = 158 to
    // 160 for cases 0 to 2, and the last row ends at 178. Inserting a row would shift every later
    // field away from the marks in the templates.
    const float* perCase[] = {PressureShear,    FixedMomentRt,   FixedMomentR,        FixedSlopeRt,
                              FixedSlopeR,      FloatingMomentRt, FloatingMomentR,     FloatingSlopeRt,
                              FloatingSlopeR,   PerforatedA,     PerforatedB,         PerforatedC,
                              FixedRimRadialMoment, FixedRimHoopMoment, FloatingRimRadialMoment, FloatingRimHoopMoment};
    for (int row = 0; row < 16; ++row)
        for (int c : cases) num(131 + 3 * row + c, perCase[row][c]);
    num(181, CriticalSlenderness);
    num(182, TubeGyrationRadius);
    num(183, TubeBucklingAllowable);
    // Each case takes eight numbers: four stresses, each for face 0 and then face 1. In the block
    // from 201, the hoop stress of the perforated region on face 1 in case 1 is 201 + 8 + 3 = 212.
    auto stresses = [&](int first, const float (&a)[2][3], const float (&b)[2][3], const float (&c2)[2][3],
                        const float (&d)[2][3]) {
        for (int c : cases) {
            int n = first + 8 * c;
            for (const float(*arr)[3] : {a, b, c2, d})
                for (int face = 0; face < 2; ++face) num(n++, arr[face][c]);
        }
    };
    stresses(201, FixedPerforatedRadialStress, FixedPerforatedHoopStress, FixedRimRadialStress, FixedRimHoopStress);
    stresses(251, FloatingPerforatedRadialStress, FloatingPerforatedHoopStress, FloatingRimRadialStress, FloatingRimHoopStress);
    // Must stay equal to the limit in CheckTubeSheetStress, or the printed limit would not match
    // the verdict beside it.
    const float limit = 1.5f * AllowableStressDesign;
    // Writes six fields, stress, limit and verdict for each face. A perforated region and a rim
    // thus fill the step of 12 per case: case 2 of the fixed tubesheet ends at 336, just before
    // the positions from 337.
    auto checks = [&](int n, const float (&eq)[2][3], const int (&v)[2][3], int c) {
        for (int face = 0; face < 2; ++face) {
            num(n++, eq[face][c]);
            num(n++, limit);
            verdictField(n++, v[face][c]);
        }
    };
    for (int c : cases) {
        checks(301 + 12 * c, FixedPerforatedEquivalentStress, FixedPerforatedVerdict, c);
        checks(307 + 12 * c, FixedRimEquivalentStress, FixedRimVerdict, c);
        num(337 + 4 * c, FixedPerforatedStressPosition[0][c]);
        num(338 + 4 * c, FixedPerforatedStressPosition[1][c]);
        num(339 + 4 * c, FixedRimStressPosition[0][c]);
        num(340 + 4 * c, FixedRimStressPosition[1][c]);
        num(387 + 4 * c, FloatingPerforatedStressPosition[0][c]);
        num(388 + 4 * c, FloatingPerforatedStressPosition[1][c]);
        num(389 + 4 * c, FloatingRimStressPosition[0][c]);
        num(390 + 4 * c, FloatingRimStressPosition[1][c]);
    }
    for (int c : cases) {
        checks(351 + 12 * c, FloatingPerforatedEquivalentStress, FloatingPerforatedVerdict, c);
        checks(357 + 12 * c, FloatingRimEquivalentStress, FloatingRimVerdict, c);
    }
    // Zero means that the case has no stress of that sign, and its fields are left out. Tension
    // and compression alternate within a case: case 1 uses 407, 409 and 411 for tension, and 408,
    // 410 and 412 for compression.
    for (int c : cases) {
        if (TubeTensileStress[c] > 0) {
            num(401 + 6 * c, TubeTensileStress[c]);
            num(403 + 6 * c, TubeTensileAllowable[c]);
            verdictField(405 + 6 * c, TubeTensileVerdict[c]);
            num(419 + 2 * c, TubeTensilePosition[c]);
        }
        if (TubeCompressiveStress[c] < 0) {
            num(402 + 6 * c, TubeCompressiveStress[c]);
            num(404 + 6 * c, TubeCompressiveAllowable[c]);
            verdictField(406 + 6 * c, TubeCompressiveVerdict[c]);
            num(420 + 2 * c, TubeCompressivePosition[c]);
        }
    }
    // CheckPOForce returns early for joint 5, so there is no pull-out result to print.
    if (TubeJoint != 5) {
        for (int c : cases) {
            num(461 + 3 * c, PullOutStress[c]);
            num(462 + 3 * c, AllowablePullOutForce);
            verdictField(463 + 3 * c, PullOutVerdict[c]);
        }
    }
    // Comes after the last verdict field, since anyFailed is complete only then.
    sheetcommon::SheetConclusionFields(f, *this, anyFailed);
    return resultfile::AppendSheets(Module, s, f.english) ? 0 : 1;
}
