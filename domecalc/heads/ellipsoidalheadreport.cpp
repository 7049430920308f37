// The listing block and data sheets of the ellipsoidal and the dished head: one layout, with the
// rows and fields of each head's geometry.
#include <cmath>
#include <string>
#include "gbktext.h"
#include "generaldishedhead.h"
#include "generalellipsoidalhead.h"
#include "headsheet.h"
#include "knuckleheadsteps.h"
#include "resultfile.h"

namespace {

using resultfile::ListingNumber;
using resultfile::ValueLine;

using namespace headsheet;

// What the two heads write differently.
struct Shape {
    const knucklehead::Texts& texts;
    std::string geometryRows;    // listing rows of the shape after the corrosion allowance
    std::string geometryFields;  // sheet fields of the shape after the corrosion allowance
    // 19 for the ellipsoidal head, 39 for the dished head, whose knuckle radius already occupies
    // field 19.
    int standardField;           // field of the material standard text
    float shapeRatio;            // field 24
    // Computed for either sign of pressure, but written only for internal pressure, the case in
    // which the stress thickness it depends on is listed.
    float bucklingBound;         // field 25
    bool writeK1;                // field 51
};

// The table texts of the head's material type and test kind.
struct Words {
    std::string type, typeEnglish, test;
};

// A name marked "#" when the last material value came from the typed entries.
void MarkTypedMaterial(GeneralMaterial& m) {
    // The mark is written into the material itself, not into a copy, so a data sheet generated
    // later from the same head shows it too.
    if (m.FromTable) return;
    std::string name = gbk::GetField(m.Name) + "#";
    gbk::SetField(m.Name, name);
}

// Returns 0 when the block was appended and 1 when the file can't take it or the append fails. The
// first test comes before anything is changed, so on that failure the material name and the
// previous ListingText stay as they were.
template <class H>
int WriteListing(H& h, const Shape& shape, const Words& w) {
    const std::string path = resultfile::ListingPath(H::ResultModule);
    if (!resultfile::CanAppend(path)) return 1;
    const bool internal = h.DesignPressure > 0, check = h.CalculationMode > 0;
    std::string banner = std::string("***************") + (internal ? "内压" : "外压") + shape.texts.word +
                         (check ? "校核(" : "设计(") + gbk::OneLine(h.Name) + ")***************\n";

    const GeneralThickness& t = h.Thickness;
    const GeneralExternalPressureData& e = h.ExternalPressure;
    GeneralMaterial& m = h.Material;
    std::string& s = h.ListingText;
    s.clear();
    s += resultfile::DesignRows("封头直径", h.DesignPressure, h.DesignTemperature, h.InnerDiameter, t.C1, t.C2);
    s += shape.geometryRows;
    s += ValueLine("直边高度", h.StraightFlangeHeight, " mm");
    s += std::string("  开孔情况 ：") + (h.HasOpening ? " 有开孔 " : " 无开孔 ") + "\n";
    // Must run before the material rows are built, because they read the name it marks.
    MarkTypedMaterial(m);
    s += resultfile::MaterialRows(gbk::OneLine(m.Name), w.type, m.AllowableStress, m.AllowableStress20,
                                  m.YieldStrength20);
    s += ValueLine("设计温度屈服强度", m.YieldStrength, " MPa");
    s += "\n@【厚度计算及校核】\n";
    // The two partial thicknesses belong to internal pressure only, and the buckling one only
    // where that check applies; the calculated thickness that follows is listed in either case.
    if (internal) {
        s += ValueLine("防止塑性垮塌所需计算厚度", t.StressThickness, " mm");
        if (h.BucklingCheckNeeded) s += ValueLine("防止发生屈曲所需计算厚度", t.BucklingThickness, " mm");
    }
    s += ValueLine("计算厚度", t.CalculatedThickness, " mm");
    s += ValueLine("有效厚度", t.EffectiveThickness, " mm");
    s += ValueLine("名义厚度", t.NominalThickness, " mm");
    if (h.DesignPressure < 0) {
        s += ValueLine(shape.texts.radiusLabel, e.Ro, " mm");
        s += resultfile::BucklingRows(e.A, e.SigmaHe, e.SigmaHc, e.SigmaHa, e.AllowedPc);
    }
    s += ValueLine("封头重量", h.Weight, " kg");
    s += resultfile::ConclusionLine(h.CheckPassed == 1);
    s += resultfile::PressureTestSection(w.test, h.TestPressure, h.TestStress, h.AllowedTestStress(), h.TestPassed());
    // Only a check has a reference design to compare with. Its nominal thickness goes along with
    // the flag telling whether rounding it failed.
    if (check) s += h.Reference.Hint(h.ReferenceThickness.NominalThickness, h.ReferenceThickness.RoundFailed);
    s += "\n";
    // The banner goes into the file only; ListingText keeps the block without it.
    return resultfile::Append(path, banner + s) ? 0 : 1;
}

// Builds two texts side by side. The Chinese sheet c carries the numeric fields and its own
// wording, while x receives the English title and the wording that differs by language, under the
// same field numbers. A field whose wording changes therefore has to be changed in both. As in
// WriteListing, 1 means failure and the stored texts survive if the sheets can't be appended to.
template <class H>
int WriteSheets(H& h, const Shape& shape, const Words& w) {
    if (!resultfile::CanAppendSheets(H::ResultModule)) return 1;
    const bool internal = h.DesignPressure > 0, check = h.CalculationMode >= 1;
    const GeneralThickness& t = h.Thickness;
    const GeneralExternalPressureData& e = h.ExternalPressure;
    const GeneralMaterial& m = h.Material;
    std::string& c = h.SheetText;
    std::string& x = h.SheetTextEnglish;
    c.clear();
    x.clear();

    // The name is put together from the pressure side and the head's own code: ID for internal and
    // ED for external pressure, followed by templateCode.
    c += std::string("0 M02") + (internal ? "ID" : "ED") + shape.texts.templateCode + ".RTF\n";
    c += std::string("1 ") + (internal ? "内压" : "外压") + shape.texts.word + (check ? "校核" : "设计") + " \n";
    c += "999 " + gbk::OneLine(gbk::GetField(h.Name)) + "\n";  // the part the report's title names
    x += std::string("1 ") + (check ? "Check " : "Design ") + shape.texts.english + " Subjected to " +
         (internal ? "Internal" : "External") + " Pressure \n";
    h.SheetHead(c, x, h.InnerDiameter);
    // Each field carries its number, and they are not written in ascending order: the shape's
    // fields may include 19, ahead of 11 and 12.
    c += shape.geometryFields;
    c += F(11, h.StraightFlangeHeight);
    c += T(12, h.HasOpening ? "是" : "否");
    x += T(12, h.HasOpening ? "Yes" : "No");
    h.SheetStandard(c, x, shape.standardField);
    c += T(13, gbk::OneLine(m.Name));
    c += T(14, w.type);
    x += T(14, w.typeEnglish);
    c += F(15, m.AllowableStress20) + F(16, m.AllowableStress) + F(17, m.YieldStrength20) + F(18, m.YieldStrength);
    c += F(20, h.CalculationPressure) + F(21, h.FactorK);
    // Fields 22 to 28 describe the choice between plastic collapse and buckling under internal
    // pressure. They are left out otherwise, which also keeps the division by the stress thickness
    // to the internal case.
    if (internal) {
        c += F(22, t.StressThickness, 2) + F(23, h.InnerDiameter / t.StressThickness, 2) +
             F(24, shape.shapeRatio, 2) + F(25, shape.bucklingBound, 2);
        // Fields 26 and 27 are two wordings of the same flag, so they have to change together: the
        // upper right region goes with possible buckling, the lower left with impossible. Field 28
        // follows only in the first case.
        c += T(26, h.BucklingCheckNeeded ? " 右上方 " : " 左下方 ");
        x += T(26, h.BucklingCheckNeeded ? " Top Right " : " Lower Left ");
        c += T(27, h.BucklingCheckNeeded ? " 可能 " : " 不可能 ");
        x += T(27, h.BucklingCheckNeeded ? " possible " : " impossible ");
        if (h.BucklingCheckNeeded) c += F(28, t.BucklingThickness, 2);
    }
    c += F(29, t.CalculatedThickness, 2) + F(30, t.EffectiveThickness) + F(31, t.NominalThickness) +
         F(32, t.MinThickness);
    // K1 is written for the ellipsoidal head alone; the dished shape clears the flag.
    if (shape.writeK1) c += F(51, e.K1);
    // These external-pressure values are written for internal pressure too, unlike the fields from
    // 62 on, which appear only when the pressure is not internal.
    c += F(52, e.Ro) + F(53, e.A, -5) + F(54, h.Chart.Eyt) + F(55, h.Chart.EttA) + F(56, h.Chart.Eta) +
         F(57, e.SigmaHe) + F(58, e.SigmaHc) + F(59, e.FS) + F(60, e.SigmaHa) + F(61, e.AllowedPc);
    if (!internal) c += BucklingThicknessFields(62, check, e.A, e.AllowedPc);
    c += T(33, PassText(h.CheckPassed == 1));
    x += T(33, PassTextEnglish(h.CheckPassed == 1));
    c += F(34, h.Weight);
    h.SheetTest(c, x, 41);
    c += "\n";
    x += "\n";

    return resultfile::AppendSheets(H::ResultModule, c, x) ? 0 : 1;
}

// Limit curve of the form factor·(Di/δ)^power + offset. With the ellipsoidal constants and Di/δ =
// 100 it gives 1640·100^-1.414 + 1.48, about 3.92. The powers passed in are negative, so a thicker
// head has a higher bound.
float Bound(double factor, double power, double offset, float Di, float delta) {
    return static_cast<float>(factor * std::pow(double(Di / delta), power) + offset);
}

// The values are listed in the order of Shape's members, so a member added or moved there has to
// be matched here and in DishedShape. The ratio is Di/(2h): a diameter of 1000 with a depth of 250
// gives 2.
Shape EllipsoidShape(const GeneralEllipsoidalHead& h) {
    Shape s{knucklehead::EllipsoidTexts, ValueLine("曲面深度", h.InnerDepth, " mm"),
            F(10, h.InnerDepth), 19, h.InnerDiameter / (2.0f * h.InnerDepth),
            Bound(1640.0, -1.414, 1.48, h.InnerDiameter, h.Thickness.StressThickness), true};
    return s;
}

// Two radii describe this shape where the ellipsoid needs one depth, hence two listing rows and
// two sheet fields. The ratio is crown radius to knuckle radius, 10 for 1000 and 100; at Di/δ =
// 100 the bound is about 31.2.
Shape DishedShape(const GeneralDishedHead& h) {
    Shape s{knucklehead::DishedTexts,
            ValueLine("球面部分内半径", h.CrownRadius, " mm") + ValueLine("过渡环壳内半径", h.KnuckleRadius, " mm"),
            F(10, h.CrownRadius) + F(19, h.KnuckleRadius),
            39,
            h.CrownRadius / h.KnuckleRadius,
            Bound(460000.0, -2.1, 2.17, h.InnerDiameter, h.Thickness.StressThickness),
            false};
    return s;
}

}  // namespace

// The table texts of the head's material type and test kind, read inside a member of the head.
#define HEAD_WORDS                                                                            \
    Words {                                                                                   \
        TextAt(MaterialTypeText, Material.Kind), TextAt(MaterialTypeTextEnglish, Material.Kind), \
            TextAt(TestKindText, TestKind)                                                    \
    }

// The text tables are filled first because HEAD_WORDS reads them while the arguments of
// WriteListing are being built. The shape is made afresh on each call, so it reflects the head's
// current dimensions and thickness.
int GeneralEllipsoidalHead::ShowResultOnScreen() {
    FillTextTables();
    return WriteListing(*this, EllipsoidShape(*this), HEAD_WORDS);
}

// Fills the tables itself and so doesn't depend on the listing having been written. If it was, a
// typed material already carries its mark.
int GeneralEllipsoidalHead::GenerateDataSheet() {
    FillTextTables();
    return WriteSheets(*this, EllipsoidShape(*this), HEAD_WORDS);
}

// Shares the listing layout with the ellipsoidal head; DishedShape alone supplies the differences,
// so a change to WriteListing affects both heads.
int GeneralDishedHead::ShowResultOnScreen() {
    FillTextTables();
    return WriteListing(*this, DishedShape(*this), HEAD_WORDS);
}

// The result is that of WriteSheets: 0 when the sheets were appended, 1 otherwise.
int GeneralDishedHead::GenerateDataSheet() {
    FillTextTables();
    return WriteSheets(*this, DishedShape(*this), HEAD_WORDS);
}
