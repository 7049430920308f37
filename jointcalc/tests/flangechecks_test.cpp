// The input rules, each with its boundary, and the material lookup statuses.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>
#include "flangefixture.h"
#include "materiallookup.h"

using namespace flangefixture;

namespace {

// Runs the input checks on a work record and compares the listing they write, or the material
// values they store, with what is expected. One test changes a valid record a little at a time and
// goes through the table of rules; the other follows a grade that is in the material tables and
// one that is not. NaN serves as an input because ordinary comparisons with it are false: a rule
// written as "x <= 0 is a fault" would let it pass.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The messages of both checks, as FlangeCalculate runs them; base is the worked flange with the
// fields of the other forms filled in.
std::vector<std::string> Messages(Installation& fx, const std::function<void(output&)>& change) {
    DataPackage d;
    WorkedVessel(d);
    // Changes are made to the work record after the transfer from the flange, so a case can set a
    // value directly without passing through the stored fields.
    output w = Prepared(d);
    // These fields matter only to some forms or seating shapes. With valid values in place, a case
    // that switches Form or SeatShape gets just the messages of the fields it spoils itself.
    w.ShearHeight = w.LipThickness = w.WeldHeight = 10;
    w.LipDiameter = 1100;
    w.GasketContactWidth = 10;
    w.GasketThickness = 3;
    change(w);
    // The installation is shared by all cases. A passed check writes no message, so a listing left
    // by the case before would otherwise be read as the result of this one.
    std::filesystem::remove(fx.inst.Path("tem/m04"));
    // The order matters: || stops at the first failure, so the ratio check runs only on input that
    // passed the first check. That is why "Kr > 2 with a fault" expects the bolt count message
    // alone, although 1000/400 = 2.5 is above 2.
    const bool failed = CheckFlangeInputData(*d.Flange[0], *d.General[0], *d.Cylinder[0], w) == 1 ||
                       CheckReverseFlangeRatio(*d.Flange[0], *d.General[0], *d.Cylinder[0], w) == 1;
    std::vector<std::string> lines;
    std::istringstream in(fx.Listing());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(failed, !lines.empty());  // a failed check has its message, a passed one none
    if (lines.empty()) return lines;
    // the messages stand under a heading that names the flange
    EXPECT_EQ(lines.front(), "***********法兰计算(F1)***********");
    // The heading is the same for each failing case, so it is checked once here and dropped; the
    // table then lists bare messages.
    lines.erase(lines.begin());
    return lines;
}

// Sets the method together with the form, 1 for Form 6 and 2 for the other, as the two belong
// together in these cases. Df sets the ratio: with Do 1130, Df 565 gives exactly 2 for Form 6;
// with Di 1000, Df 500 does so for Form 7.
void Reverse(output& w, int form, double Df) {
    w.Form = form;
    w.CalcKind = form == 6 ? 1 : 2;
    w.ReverseInnerDiameter = Df;
}

}  // namespace

TEST(FlangeChecks, EveryRuleWithItsBoundary) {
    Installation fx;
    using V = std::vector<std::string>;
    // A single change can break several rules, and each message is expected. Db = 0 is not
    // positive, is below Di 1000 and is below the gasket outer diameter 1055, hence three
    // messages. To reach one rule alone, "Db = Di" also shrinks the gasket to 950/990, which keeps
    // it inside the bolt circle of 1000. Pairs such as δ1 12 and 11.9 against δ0 12 show on which
    // side equality falls.
    const struct { const char* what; std::function<void(output&)> change; V messages; } cases[] = {
        {"valid", [](output&) {}, {}},
        {"δn 0", [](output& w) { w.ShellNominalThickness = 0; }, {"圆筒名义厚度不合理"}},
        {"pL 0", [](output& w) { w.HydrostaticPressure = 0; }, {}},
        {"pL < 0", [](output& w) { w.HydrostaticPressure = -0.01; }, {"液柱静压力不合理"}},
        {"Fa < 0", [](output& w) { w.AxialForce = -1; }, {"外载荷拉伸时计入，压缩时不计"}},
        {"Fa NaN", [](output& w) { w.AxialForce = NaN; }, {"外载荷拉伸时计入，压缩时不计"}},
        {"shell Di 0", [](output& w) { w.ShellInnerDiameter = 0; }, {"筒体内径不合理"}},
        {"Do NaN", [](output& w) { w.OuterDiameter = NaN; }, {"法兰外径不合理", "法兰外径应大于法兰内径"}},
        {"Di 0", [](output& w) { w.InnerDiameter = 0; }, {"法兰内径不合理"}},
        {"Db 0", [](output& w) { w.BoltCircleDiameter = 0; },
         {"法兰的螺栓中心圆直径不合理", "法兰的螺栓中心圆直径小于法兰内径", "对于宽面法兰，GB/T 4732.3-2024未提供计算方法"}},
        {"Db = Di", [](output& w) { w.BoltCircleDiameter = 1000; w.GasketOuterDiameter = 990; w.GasketInnerDiameter = 950; },
         {"法兰的螺栓中心圆直径小于法兰内径"}},
        {"d 0", [](output& w) { w.BoltNominalDiameter = 0; }, {"法兰的螺栓公称直径不合理"}},
        {"dB 0", [](output& w) { w.BoltRootDiameter = 0; }, {"法兰的螺栓根径不合理"}},
        {"n 0", [](output& w) { w.BoltCount = 0; }, {"法兰的螺栓个数不合理"}},
        {"[σ]b_t 0", [](output& w) { w.BoltAllowableStressDesign = 0; }, {"设计温度下螺栓材料的许用应力不合理"}},
        {"[σ]b 0", [](output& w) { w.BoltAllowableStressRoom = 0; }, {"室温下螺栓材料的许用应力不合理"}},
        {"D2 = Db", [](output& w) { w.GasketOuterDiameter = 1090; }, {}},
        {"D2 > Db", [](output& w) { w.GasketOuterDiameter = 1090.5; }, {"对于宽面法兰，GB/T 4732.3-2024未提供计算方法"}},
        {"D2 0", [](output& w) { w.GasketOuterDiameter = 0; }, {"法兰的垫片外径不合理", "法兰的垫片外径应大于垫片内径"}},
        {"D1 0", [](output& w) { w.GasketInnerDiameter = 0; }, {"法兰的垫片内径不合理"}},
        {"D1 = D2", [](output& w) { w.GasketInnerDiameter = 1055; }, {}},
        {"D1 > D2", [](output& w) { w.GasketInnerDiameter = 1056; }, {"法兰的垫片外径应大于垫片内径"}},
        {"w 0, shape 1", [](output& w) { w.GasketContactWidth = 0; }, {}},
        {"w 0, shape 3", [](output& w) { w.SeatShape = 3; w.GasketContactWidth = 0; }, {"法兰的垫片接触面宽度不合理"}},
        {"w 0, shape 7", [](output& w) { w.SeatShape = 7; w.GasketContactWidth = 0; }, {"法兰的垫片接触面宽度不合理"}},
        {"w, T 0, shape 2", [](output& w) { w.SeatShape = 2; w.GasketContactWidth = 0; w.GasketThickness = 0; },
         {"法兰的垫片接触面宽度不合理", "法兰的垫片厚度不合理"}},
        {"lap 0, Form 1", [](output& w) { w.Form = 1; w.LipThickness = 0; w.LipDiameter = 0; },
         {"法兰的翻边厚度不合理", "法兰的翻边直径不合理"}},
        {"shear 0, Form 2", [](output& w) { w.Form = 2; w.ShearHeight = 0; }, {"法兰的剪切面计算高度不合理"}},
        {"shear 0, Form 4", [](output& w) { w.ShearHeight = 0; }, {}},
        {"h 0, Form 4", [](output& w) { w.NeckHeight = 0; }, {"法兰颈部高度不合理"}},
        {"h 0, Form 2 loose", [](output& w) { w.Form = 2; w.CalcKind = 2; w.NeckHeight = 0; w.NeckSmallEndThickness = 0; }, {}},
        {"weld 0, Form 3", [](output& w) { w.Form = 3; w.WeldHeight = 0; w.NeckHeight = 0; },
         {"法兰颈部高度不合理", "法兰焊缝高度不合理"}},
        {"δ0 0", [](output& w) { w.NeckSmallEndThickness = 0; }, {"法兰颈部小端有效厚度不合理"}},
        {"δ1 0", [](output& w) { w.NeckLargeEndThickness = 0; },
         {"法兰颈部大端有效厚度不合理", "法兰颈部大端有效厚度小于法兰颈部小端有效厚度"}},
        {"δ1 = δ0", [](output& w) { w.NeckLargeEndThickness = 12; }, {}},
        {"δ1 < δ0", [](output& w) { w.NeckLargeEndThickness = 11.9; }, {"法兰颈部大端有效厚度小于法兰颈部小端有效厚度"}},
        {"Df 0, Form 6", [](output& w) { Reverse(w, 6, 0); }, {"反向法兰内径Df不合理"}},
        {"p < 0, Form 7", [](output& w) { Reverse(w, 7, 900); w.DesignPressure = -0.1; },
         {"对于外压反向法兰，GB/T 4732.3-2024未提供计算方法！"}},
        {"Do = Di", [](output& w) { w.OuterDiameter = 1000; }, {"法兰外径应大于法兰内径"}},
        {"Do = Di + 2δ0, Form 3 loose", [](output& w) { w.Form = 3; w.CalcKind = 2; w.OuterDiameter = 1024; },
         {"法兰外径应大于法兰内径"}},
        {"Do = Df, Form 6", [](output& w) { Reverse(w, 6, 1130); }, {"法兰外径应大于法兰内径"}},
        {"Di = Df, Form 7", [](output& w) { Reverse(w, 7, 1000); }, {"法兰外径应大于法兰内径"}},
        {"Form 8", [](output& w) { w.Form = 8; }, {"法兰型式不合理"}},
        {"method 3", [](output& w) { w.Form = 3; w.CalcKind = 3; }, {"法兰计算方法不合理"}},
        // Kr = Do/Df for Form 6 and Di/Df for Form 7, refused above 2 after all other rules
        {"Kr 2, Form 6", [](output& w) { Reverse(w, 6, 565); }, {}},
        {"Kr > 2, Form 6", [](output& w) { Reverse(w, 6, 564.9); }, {"对于Kr>2的反向法兰，GB/T 4732.3-2024未提供计算方法！"}},
        {"Kr 2, Form 7", [](output& w) { Reverse(w, 7, 500); }, {}},
        {"Kr > 2, Form 7", [](output& w) { Reverse(w, 7, 499.9); }, {"对于Kr>2的反向法兰，GB/T 4732.3-2024未提供计算方法！"}},
        {"Kr > 2 with a fault", [](output& w) { Reverse(w, 7, 400); w.BoltCount = 0; }, {"法兰的螺栓个数不合理"}},
        // the typed flange material values when the grade is not in the tables
        {"typed values 0", [](output& w) {
             w.AllowableStressDesign = w.AllowableStressRoom = w.ElasticModulusDesign = w.ElasticModulusRoom = 0; },
         {"设计温度下法兰材料的许用应力不合理", "室温下法兰材料的许用应力不合理", "设计温度下法兰材料的弹性模量不合理",
          "室温下法兰材料的弹性模量不合理"}},
        // a found grade beyond its thickness range (3 to 16 mm)
        {"Q345R at 50 mm", [](output& w) { gbk::SetField(w.MaterialName, "Q345R"); }, {"所输材料尺寸或温度超限，请检查数据。"}},
        // several faults: every message, in the order of the rules
        {"several", [](output& w) { w.BoltCount = 0; w.ShellNominalThickness = 0; w.NeckHeight = 0; },
         {"圆筒名义厚度不合理", "法兰的螺栓个数不合理", "法兰颈部高度不合理"}},
    };
    // Whole vectors are compared, so a missing, extra or reordered message fails the case. EXPECT
    // lets the remaining cases run, and the label tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(Messages(fx, c.change), c.messages) << c.what;
    // Faults must reach the user through the listing alone; nothing may have been recorded on the
    // desktop after all the cases.
    EXPECT_TRUE(fx.desktop.messages.empty());
}

// A grade found in the tables replaces the typed values (status 0), at the design temperature
// and at 20 °C; one not in them keeps them (status 1).
TEST(FlangeChecks, MaterialValuesFromTheTables) {
    Installation fx;
    DataPackage d;
    // The thickness of 10 mm lies within the 3 to 16 mm range of the Q345R plate in the fixture;
    // at 50 mm the same grade is refused, as the table above expects.
    WorkedVessel(d, 10);
    // The grade is set on the flange before Prepared, which builds the work record from it.
    gbk::SetField(d.Flange[0]->MaterialName, "Q345R");
    output w = Prepared(d);
    ASSERT_EQ(CheckFlangeInputData(*d.Flange[0], *d.General[0], *d.Cylinder[0], w), 0);
    // The check itself writes the table values into w. The typed stress at design temperature is
    // 160, so 189 can only come from the table row, which holds 189 up to 150 °C.
    EXPECT_DOUBLE_EQ(w.AllowableStressDesign, 189);
    EXPECT_DOUBLE_EQ(w.AllowableStressRoom, 189);
    MaterialLookupResult r;
    // The moduli are compared with a direct lookup at the same temperature and thickness, not with
    // fixed numbers. The test thus shows that the check stored the value belonging to each
    // temperature: 100 for design, 20 for room.
    ASSERT_EQ(LookUpFlangeMaterial(w, 100, 10, r), MaterialFound);
    EXPECT_DOUBLE_EQ(w.ElasticModulusDesign, r.ElasticModulus);
    ASSERT_EQ(LookUpFlangeMaterial(w, 20, 10, r), MaterialFound);
    EXPECT_DOUBLE_EQ(w.ElasticModulusRoom, r.ElasticModulus);
    // Rules out agreement between two zeros, which the equality above would accept.
    EXPECT_GT(w.ElasticModulusRoom, 0);

    gbk::SetField(d.Flange[0]->MaterialName, "TF1");
    // The record must be built again, since the first check replaced its typed values with those
    // of Q345R.
    w = Prepared(d);
    ASSERT_EQ(CheckFlangeInputData(*d.Flange[0], *d.General[0], *d.Cylinder[0], w), 0);
    // The typed stress and modulus are still there, and the check returns 0: a grade missing from
    // the tables is no fault as long as its typed values are valid.
    EXPECT_DOUBLE_EQ(w.AllowableStressDesign, 160);
    EXPECT_DOUBLE_EQ(w.ElasticModulusRoom, 201000);
}
