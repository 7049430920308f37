// The input checks of one flange: every rule runs and lists its message; then the flange
// material's values from the material table.
#include <cstring>
#include <string>
#include "flangesteps.h"
#include "materiallookup.h"
#include "resultfile.h"

// Reads the material table at one temperature and thickness and returns the table's status, with
// the values in r. The name is copied so that its last byte can be forced to a terminator: a field
// filled to the end loses its last character instead of being read past its end. r is zeroed first
// because the caller uses one r for two temperatures.
short LookUpFlangeMaterial(const output& w, double temperature, double thickness, MaterialLookupResult& r) {
    char name[sizeof(w.MaterialName)];
    std::memcpy(name, w.MaterialName, sizeof(name));
    name[sizeof(name) - 1] = '\0';
    std::memset(&r, 0, sizeof(r));
    return m61(static_cast<int16_t>(w.MaterialType), LowerStressRow, name, static_cast<float>(temperature),
               static_cast<float>(thickness), &r);
}

// Returns 1 if a rule failed, with the messages gathered in one string and appended under a single
// heading, else 0. It also changes w: when the material is found, its stresses and moduli are
// overwritten, even if another rule has failed.
int CheckFlangeInputData(const Flange& flange, const General&, const Cylinder&, output& w) {
    std::string lines;
    auto rule = [&lines](bool fails, const char* message) {
        if (fails) lines += std::string(message) + "\n";
    };
    // "Positive" is strictly greater than 0; every rule is written so that a NaN fails it.
    const int form = w.Form;
    const bool forms1to5 = form >= 1 && form <= 5;
    const bool reverse = form == 6 || form == 7;
    const int shape = w.SeatShape;
    rule(!(w.ShellNominalThickness > 0), "圆筒名义厚度不合理");
    rule(!(w.HydrostaticPressure >= 0), "液柱静压力不合理");
    rule(!(w.AxialForce >= 0), "外载荷拉伸时计入，压缩时不计");
    rule(!(w.ShellInnerDiameter > 0), "筒体内径不合理");
    rule(!(w.OuterDiameter > 0), "法兰外径不合理");
    // Fails only when neither diameter is positive; forms 6 and 7 must also pass their own rule on
    // ReverseInnerDiameter below.
    rule(!(w.InnerDiameter > 0) && !(w.ReverseInnerDiameter > 0), "法兰内径不合理");
    rule(!(w.BoltCircleDiameter > 0), "法兰的螺栓中心圆直径不合理");
    rule(forms1to5 && !(w.BoltCircleDiameter > w.InnerDiameter), "法兰的螺栓中心圆直径小于法兰内径");
    rule(!(w.BoltNominalDiameter > 0), "法兰的螺栓公称直径不合理");
    rule(!(w.BoltRootDiameter > 0), "法兰的螺栓根径不合理");
    rule(!(w.BoltCount > 0), "法兰的螺栓个数不合理");
    rule(!(w.BoltAllowableStressDesign > 0), "设计温度下螺栓材料的许用应力不合理");
    rule(!(w.BoltAllowableStressRoom > 0), "室温下螺栓材料的许用应力不合理");
    // A gasket reaching exactly to the bolt circle still passes.
    rule(!(w.GasketOuterDiameter <= w.BoltCircleDiameter), "对于宽面法兰，GB/T 4732.3-2024未提供计算方法");
    rule(!(w.GasketOuterDiameter > 0), "法兰的垫片外径不合理");
    rule(!(w.GasketInnerDiameter > 0), "法兰的垫片内径不合理");
    rule(!(w.GasketInnerDiameter - w.GasketOuterDiameter <= 0), "法兰的垫片外径应大于垫片内径");
    rule((shape == 2 || shape == 3 || shape == 7) && !(w.GasketContactWidth > 0), "法兰的垫片接触面宽度不合理");
    rule(shape == 2 && !(w.GasketThickness > 0), "法兰的垫片厚度不合理");
    rule(form == 1 && !(w.LipThickness > 0), "法兰的翻边厚度不合理");
    rule((form == 2 || form == 3 || form == 5) && !(w.ShearHeight > 0), "法兰的剪切面计算高度不合理");
    rule(form == 1 && !(w.LipDiameter > 0), "法兰的翻边直径不合理");
    // Written by exclusion, so a form outside 1 to 7 is held to this rule too and can list two
    // messages.
    rule(form != 1 && form != 2 && form != 7 && !(w.NeckHeight > 0), "法兰颈部高度不合理");
    rule(form == 3 && !(w.WeldHeight > 0), "法兰焊缝高度不合理");
    const bool integral = w.CalcKind == 1;
    rule(integral && !(w.NeckSmallEndThickness > 0), "法兰颈部小端有效厚度不合理");
    rule(integral && !(w.NeckLargeEndThickness > 0), "法兰颈部大端有效厚度不合理");
    rule(integral && !(w.NeckLargeEndThickness >= w.NeckSmallEndThickness),
         "法兰颈部大端有效厚度小于法兰颈部小端有效厚度");
    rule(reverse && !(w.ReverseInnerDiameter > 0), "反向法兰内径Df不合理");
    rule(reverse && !(w.DesignPressure >= 0), "对于外压反向法兰，GB/T 4732.3-2024未提供计算方法！");
    // K = 1 would divide by zero in the ring factors; the loose optional-type flange is
    // calculated on Di + 2δ0.
    double ringInner = form == 6 || form == 7 ? w.ReverseInnerDiameter : w.InnerDiameter;
    // With an inner diameter of 1000 and a small end of 10 the ring starts at 1020, so an outer
    // diameter of 1020 is rejected although it exceeds 1000.
    if (form == 3 && w.CalcKind == 2) ringInner += 2 * w.NeckSmallEndThickness;
    // The ring of form 7 ends at InnerDiameter, not OuterDiameter; CheckReverseFlangeRatio divides
    // the same pair.
    const double ringOuter = form == 7 ? w.InnerDiameter : w.OuterDiameter;
    rule(form >= 1 && form <= 7 && !(ringOuter > ringInner), "法兰外径应大于法兰内径");
    // a form or method outside the tables would leave the moments unset and pass any thickness
    rule(!(form >= 1 && form <= 7), "法兰型式不合理");
    rule(!(w.CalcKind == 1 || w.CalcKind == 2), "法兰计算方法不合理");

    MaterialLookupResult r;
    // The status at design temperature picks the branch, and the lookup runs even after failed
    // rules.
    const int16_t status = LookUpFlangeMaterial(w, w.DesignTemperature, w.Thickness, r);
    if (status == MaterialFound) {
        w.AllowableStressDesign = r.Value;
        w.ElasticModulusDesign = r.ElasticModulus;
        // Reuses r, so the design values have to be copied out before this call.
        LookUpFlangeMaterial(w, 20, w.Thickness, r);
        w.AllowableStressRoom = r.Value;
        w.ElasticModulusRoom = r.ElasticModulus;
    } else if (status == MaterialNotFound) {
        // A material not in the table keeps the values already in w, which must then be positive.
        rule(!(w.AllowableStressDesign > 0), "设计温度下法兰材料的许用应力不合理");
        rule(!(w.AllowableStressRoom > 0), "室温下法兰材料的许用应力不合理");
        rule(!(w.ElasticModulusDesign > 0), "设计温度下法兰材料的弹性模量不合理");
        rule(!(w.ElasticModulusRoom > 0), "室温下法兰材料的弹性模量不合理");
    } else {
        rule(true, "所输材料尺寸或温度超限，请检查数据。");
    }
    if (lines.empty()) return 0;
    resultfile::Append(resultfile::ListingPath(FlangeModule), FlangeInputHeading(flange) + lines);
    return 1;
}

// Needs CheckFlangeInputData to have passed, since that makes the divisor positive for forms 6 and
// 7. Other forms return 0. A ratio of exactly 2 passes: 1200/600 is accepted, 1201/600 is listed
// and returns 1.
int CheckReverseFlangeRatio(const Flange& flange, const General&, const Cylinder&, const output& w) {
    bool fails = false;
    if (w.Form == 6) fails = !(w.OuterDiameter / w.ReverseInnerDiameter <= 2);
    if (w.Form == 7) fails = !(w.InnerDiameter / w.ReverseInnerDiameter <= 2);
    if (!fails) return 0;
    resultfile::Append(resultfile::ListingPath(FlangeModule),
                       FlangeInputHeading(flange) + "对于Kr>2的反向法兰，GB/T 4732.3-2024未提供计算方法！\n");
    return 1;
}
