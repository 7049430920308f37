/*
 * Turns the results held in one Cam03 into numbered sheet fields. Numbers and Chinese texts go to
 * one stream, while the other receives only the texts that have an English form.
 * WriteNozzleDataSheet empties both streams, checks Status, starts the record with its template
 * line and lets Fields write the body, then appends the pipe-load part if there is one. Each field
 * carries its own number, and the choice of fields depends on the reinforcement type and on the
 * internal or external case.
 */
#include "nozzlesheet.h"
#include <string>
#include "cam03.h"
#include "gbktext.h"
#include "generalfunc.h"
#include "nozzleformat.h"
#include "organisation.h"

namespace {

// Holds references to the streams inside Cam03, so it must not outlive that object. Only Both, and
// Verdict through it, reaches the English stream.
struct Sheet {
    std::ostream& cn;
    std::ostream& en;

    void Text(int n, const std::string& t) { cn << SheetTextField(n) << gbk::OneLine(t); }
    void Both(int n, const char* zh, const char* english) {
        cn << SheetTextField(n) << zh;
        en << SheetTextField(n) << english;
    }
    void Verdict(int n, bool pass) { pass ? Both(n, "合格", "pass") : Both(n, "不合格", "fail"); }
    void Value(int n, float v) { cn << SheetValueField(n, v); }
    void Value(int n, float v, int decimals) { cn << SheetValueField(n, v, decimals); }
    // The # has to follow its number directly, as it marks that one value as typed by the
    // designer; TypedNote explains the mark.
    void Marked(int n, float v, int decimals, bool typed) {
        cn << SheetValueField(n, v, decimals) << (typed ? "#" : "");
    }
    void Formatted(int n, const std::string& text) { cn << SheetTextField(n) << text; }
};

// The external case is decided first and uses the MO template for every type.
const char* TemplateLine(const Cam03& c) {
    if (c.ExternalCase) return "0 M03MO.rtf";
    switch (c.Type) {
    case TypeMC: return "0 M03MC.rtf";
    case TypeMS: return "0 M03MS.rtf";
    case TypeMSA: return "0 M03MSA.rtf";
    case TypeMSB: return "0 M03MSB.rtf";
    case TypeMSC: return "0 M03MSC.rtf";
    case TypeMSD: return "0 M03MSD.rtf";
    default: return "0 M03MO.rtf";
    }
}

void MaterialForm(Sheet& s, int n, int type) { s.Both(n, MaterialFormText(type), MaterialFormTextEnglish(type)); }

// The material fields of shell (from 32) or nozzle (from 52): name, form, C1, C2, Sm, ReL, Rm.
void MaterialFields(Sheet& s, int first, const std::string& name, int type, float C1, bool c1Typed, float C2,
                    const float (&strengths)[3], bool typed) {
    // Field numbers count up from first: with 32 the name is 32, the form 33, C1 34, C2 35 and the
    // three strengths 36 to 38. C2 never carries a mark.
    s.Text(first, name);
    MaterialForm(s, first + 1, type);
    s.Marked(first + 2, C1, 3, c1Typed);
    s.Value(first + 3, C2, 3);
    for (int i = 0; i < 3; ++i) s.Marked(first + 4 + i, strengths[i], 2, typed);
}

void ShellForm(Sheet& s, int form) {
    switch (form) {
    case 0: s.Both(5, "筒体", "Cylindrical Shell"); break;
    case 1: s.Both(5, "球壳/球形封头", "Spherical Shell or Hemispherical head"); break;
    case 2: s.Both(5, "锥壳/锥形封头", "Conical/toriconical head or section"); break;
    default: s.Both(5, "其他型式封头", "Other type of head"); break;
    }
}

// The order of the tests matters: SetIn is looked at only when the type is neither flush nor
// dense.
void ReinforcementKind(Sheet& s, const Cam03& c) {
    if (c.Type == TypeMC || c.Type == TypeMS) s.Both(81, "平齐接管型", "Flush and have transition to the vessel");
    else if (c.IsDenseType()) s.Both(81, "密集补强型", "Dense reinforcement type");
    else if (c.SetIn == 1) s.Both(81, "插入式接管", "Insert through the shell");
    else s.Both(81, "安放式接管", "Abutting the shell");
}

// The area replacement's width and areas once more under the field of the row that shows the
// kind's own formula: B bounded by the shell length for a flush nozzle (84) or not (85); A of a
// set-in (86) or set-on nozzle (87); A1 and A2 of a set-in (88) or set-on nozzle (89) with 91, or
// of a dense piece (90, 92, with the outline radii 93, 94 and its section in the zone 95).
void KindAreas(Sheet& s, const Cam03& c) {
    // For example, a dense type with SetIn 1 fills 85, 86, 90 and 92 to 95, while an MC nozzle
    // with another SetIn fills 84, 87, 89 and 91.
    s.Value(c.Type == TypeMC || c.Type == TypeMS ? 84 : 85, c.B);
    s.Value(c.SetIn == 1 ? 86 : 87, c.A, 2);
    if (c.IsDenseType()) {
        s.Value(90, c.A1, 2);
        s.Value(92, c.A2, 2);
        s.Value(93, c.ProfilePoints[PF].x, 2);
        s.Value(94, c.ProfilePoints[PG].x, 2);
        s.Value(95, c.ZoneSectionArea, 2);
    } else {
        s.Value(c.SetIn == 1 ? 88 : 89, c.A1, 2);
        s.Value(91, c.A2, 2);
    }
}

// These four flags cover each # that Fields can write, so the note appears exactly when a mark may
// be present. A new marked field with another flag must be added here.
bool AnyTyped(const Cam03& c) {
    return c.ShellC1ByUser || c.NozzleC1ByUser || c.ShellMaterialByUser || c.NozzleMaterialByUser;
}

void TypedNote(Sheet& s, const Cam03& c) {
    if (AnyTyped(c))
        s.Both(355, "注：带#号的材料数据是设计者给定的。", "NOTE：the data of material tailed '#' were given by designer.");
}

void Fields(Sheet& s, const Cam03& c) {
    s.cn << SheetTextField(1) << OrganisationName();
    s.en << SheetTextField(1) << OrganisationNameEnglish();
    s.Text(2, gbk::GetField(c.NozzleSymbol));
    s.Value(50, c.Don);
    s.Value(51, c.Tnn);
    s.Text(3, gbk::GetField(c.ShellName));
    // An internal pressure below 10 gets three decimals and one from 10 up gets two; the external
    // pressure has four.
    if (c.InternalCase) s.Formatted(10, FormatFixed(c.InternalPressure, c.InternalPressure < 10 ? 3 : 2));
    else {
        s.Formatted(10, FormatFixed(c.ExternalPressure, 4));
        ShellForm(s, c.ShellForm);
    }
    s.Value(11, c.DesignTemperature);
    s.Value(12, c.MinOperatingTemperature);
    s.Value(13, c.MaxOperatingTemperature);
    s.Formatted(14, FormatExponent(c.ShellAlpha));
    s.Formatted(15, FormatExponent(c.AlphaR));
    s.Value(30, c.Di, 2);
    s.Value(31, c.Tns, 2);
    MaterialFields(s, 32, gbk::GetField(c.ShellMaterialName), c.ShellMaterialType, c.C1, c.ShellC1ByUser, c.C2,
                   {c.ShellSm, c.ShellReL, c.ShellRm}, c.ShellMaterialByUser);
    s.Value(39, c.ShellLength);
    MaterialFields(s, 52, gbk::GetField(c.NozzleMaterialName), c.NozzleMaterialType, c.C1n, c.NozzleC1ByUser, c.C2n,
                   {c.Smn, c.ReLn, c.Rmn}, c.NozzleMaterialByUser);
    s.Value(59, c.Ln);
    if (c.IsDenseType()) {
        s.Value(70, c.Dof);
        s.Value(71, c.Lt);
        s.Value(72, c.a1, 2);
        // Only these two types have the second pair of dense dimensions, so 73 and 74 are left out
        // for the other dense types.
        if (c.Type == TypeMSC || c.Type == TypeMSD) {
            s.Value(73, c.L1);
            s.Value(74, c.a2, 2);
        }
    }
    if (c.ExternalCase) {
        s.Formatted(80, FormatFixed(c.ShellExtCalcThickness, 4));
        ReinforcementKind(s, c);
        s.Value(82, c.A3, 2);
        s.Value(83, c.h1, 2);
        KindAreas(s, c);
    }
    s.Value(200, c.ExpansionMismatch, 5);
    s.Verdict(201, c.ExpansionCompatible);
    s.Value(202, c.RequiredShellLength, 2);
    // The verdicts on lengths, yield ratios and thicknesses are worked out anew from the stored
    // figures, so they match the numbers printed beside them even if a search changed the nozzle.
    s.Verdict(203, c.ShellLength >= c.RequiredShellLength);
    s.Value(204, c.RequiredNozzleLength, 2);
    s.Verdict(205, c.Ln >= c.RequiredNozzleLength);
    s.Value(206, c.ShellYieldRatio, 3);
    s.Verdict(207, !YieldRatioTooHigh(c.ShellYieldRatio));
    s.Value(208, c.NozzleYieldRatio, 3);
    s.Verdict(209, !YieldRatioTooHigh(c.NozzleYieldRatio));
    s.Value(220, c.ShellEffThickness, 3);
    s.Value(221, c.ShellFormulaDiameter);
    s.Value(222, c.ShellCalcThickness, 3);
    s.Verdict(223, GeneralFunc::Ge(c.ShellEffThickness, c.ShellCalcThickness));
    s.Value(230, c.NozzleEffThickness, 3);
    s.Value(231, c.NozzleMeanDiameter);
    s.Value(232, c.NozzleCalcThickness, c.ExternalCase ? 2 : 3);
    s.Verdict(233, GeneralFunc::Ge(c.NozzleEffThickness, c.NozzleCalcThickness));
    // Only MC has the stress check with its factors, stresses and limits; the other types show the
    // two radii instead.
    if (c.Type == TypeMC) {
        s.Value(250, c.Rho, 3);
        s.Value(251, c.ThicknessRatio, 3);
        s.Value(252, c.Lambda, 3);
        s.Value(253, c.KmMembrane, 3);
        s.Value(254, c.KmPrimarySecondary, 3);
        s.Value(255, c.MembraneStress, 2);
        s.Value(256, c.MembraneAllowable, 2);
        // Marked when either material was typed, because the smaller allowable stress can come
        // from shell or nozzle.
        s.Marked(261, c.SmallerAllowable, 2, c.ShellMaterialByUser || c.NozzleMaterialByUser);
        s.Value(258, c.PrimarySecondaryStress, 2);
        s.Value(259, c.PrimarySecondaryAllowable, 2);
        s.Verdict(257, c.MembraneStress <= c.MembraneAllowable);
        s.Verdict(260, c.PrimarySecondaryStress <= c.PrimarySecondaryAllowable);
    } else {
        s.Value(270, c.Ri, 2);
        s.Value(271, c.ri, 2);
    }
    s.Value(272, c.RadiusRatio, 3);  // every sheet shows the opening ratio
    s.Value(273, c.h, 3);
    s.Value(274, c.DiameterThicknessRatio, 2);
    s.Value(275, c.g, 3);
    s.Value(276, c.RequiredNozzleEffThickness, 3);
    s.Value(280, c.DenseFigureFactor, 3);
    s.Value(281, c.DenseTableFactor, 3);
    // the two factors again with the digits the report's area formulas need
    s.Value(288, c.DenseFigureFactor, 5);
    s.Value(289, c.DenseTableFactor, 5);
    s.Value(282, c.DenseBaseArea, 2);
    s.Value(283, c.A, 2);
    s.Value(284, c.DenseRadialLimit, 2);
    s.Value(285, c.A1, 2);
    s.Value(286, c.A2, 2);
    s.Value(287, c.Ae, 2);
    if (c.ExternalCase) {
        s.Value(290, c.d);
        s.Value(291, c.B);
    }
    s.Value(292, c.h1, 2);
    s.Value(293, c.h1e, 2);
    s.Value(294, c.NozzlePressureThickness, 2);
    s.Value(295, c.fr, 3);
    // This verdict is about the pressure part: with pipe loads present it can read pass although
    // Status is not passed. The pipe-load sheet has a verdict of its own.
    s.Verdict(300, c.Status == StatusPassed || (c.PipeLoadsPresent && c.PressurePartPassed));
    TypedNote(s, c);
}

}  // namespace

// Status must be final when this is called. For any status other than passed or failed both
// streams end up empty, so nothing from an earlier call survives.
void WriteNozzleDataSheet(Cam03& c) {
    c.SheetCn.str("");
    c.SheetEn.str("");
    if (c.Status != StatusPassed && c.Status != StatusFailed) return;
    Sheet s{c.SheetCn, c.SheetEn};
    c.SheetCn << TemplateLine(c);
    c.SheetEn << "\n2";
    Fields(s, c);
    // The load part is appended as it stands, so it must bring its own line break and template
    // line, as the texts of CheckPipeLoadStresses do. Being a sheet of its own, it needs the note
    // on typed data again.
    if (c.PipeLoadsPresent && (c.LoadStatus == StatusPassed || c.LoadStatus == StatusFailed)) {
        c.SheetCn << c.LoadSheetCn;
        c.SheetEn << c.LoadSheetEn;
        TypedNote(s, c);
    }
    c.SheetCn << "\n";
    c.SheetEn << "\n";
}
