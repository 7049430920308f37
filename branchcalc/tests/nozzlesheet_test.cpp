// The data sheets of calculated nozzles.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "cam03.h"
#include "nozzlefixture.h"
#include "nozzlesheet.h"

namespace {

using nozzlefixture::Field;

Cam03 Calculated(bool internal, float p, int status) {
    Cam03 c;
    c.InternalCase = internal;
    c.ExternalCase = !internal;
    (internal ? c.InternalPressure : c.ExternalPressure) = p;
    c.Type = internal ? TypeMC : TypeMO;
    c.Status = status;
    gbk::SetField(c.NozzleSymbol, "N1");
    return c;
}

TEST(NozzleSheet, PressureFieldAndTemplate) {
    nozzlefixture::Installation fx;
    const struct {
        bool internal;
        float p;
        const char *field10, *templ;
    } cases[] = {{true, 2.5f, "2.500", "0 M03MC.rtf"}, {true, 12, "12.00", "0 M03MC.rtf"},
                 {false, 0.1f, "0.1000", "0 M03MO.rtf"}};
    for (const auto& k : cases) {
        Cam03 c = Calculated(k.internal, k.p, StatusPassed);
        WriteNozzleDataSheet(c);
        const std::string cn = c.SheetCn.str(), en = c.SheetEn.str();
        EXPECT_EQ(cn.rfind(std::string(k.templ) + "\n1 测试设计院\n2 N1\n", 0), 0u) << cn;
        EXPECT_EQ(en.rfind("\n2\n1 Test Design Institute\n", 0), 0u);
        EXPECT_EQ(Field(cn, 10), k.field10);
        EXPECT_EQ(cn.back(), '\n');
        // the shell form is named under external pressure only
        EXPECT_EQ(Field(cn, 5), k.internal ? "" : "筒体");
        EXPECT_EQ(Field(en, 5), k.internal ? "" : "Cylindrical Shell");
        EXPECT_EQ(Field(en, 300), "pass");
        // a field the type did not compute prints as 0
        EXPECT_EQ(Field(cn, 283), "0.00");
    }
}

// The opening ratio ri/Ri is on every sheet; Ri and ri only on the sheets of the other types.
TEST(NozzleSheet, OpeningRatioOnEverySheet) {
    for (bool internal : {true, false}) {
        Cam03 c = Calculated(internal, 1, StatusPassed);
        c.Ri = 500;  // Di 1000 / 2
        c.ri = 46;   // Don 108 / 2 - tnn 8
        c.RadiusRatio = c.ri / c.Ri;  // 46 / 500 = 0.092
        WriteNozzleDataSheet(c);
        const std::string cn = c.SheetCn.str();
        EXPECT_EQ(Field(cn, 272), "0.092") << internal;
        EXPECT_EQ(Field(cn, 270), internal ? "" : "500.00");
        EXPECT_EQ(Field(cn, 271), internal ? "" : "46.00");
        // in the order of the fields: after the stress verdicts of the cylinder opening
        if (internal) {
            EXPECT_NE(cn.find("\n260 合格\n272 0.092\n273 "), std::string::npos) << cn;
        }
    }
}

// Under external pressure the width and the areas are written once more under the fields of the
// rows of the nozzle's kind, which the report shows in place of the other kinds' rows.
TEST(NozzleSheet, AreaFieldsOfTheNozzlesKind) {
    const struct {
        int type, setIn;
        std::set<int> written, absent;
    } cases[] = {
        {TypeMO, 1, {85, 86, 88, 91}, {84, 87, 89, 90, 92, 93, 94, 95}},
        {TypeMO, 0, {85, 87, 89, 91}, {84, 86, 88, 90, 92}},
        {TypeMS, 1, {84, 86, 88, 91}, {85, 87, 89, 90}},
        {TypeMSB, 0, {85, 87, 90, 92, 93, 94, 95}, {84, 86, 88, 89, 91}},
    };
    for (const auto& k : cases) {
        Cam03 c = Calculated(false, 0.1f, StatusPassed);
        c.Type = k.type;
        c.SetIn = k.setIn;
        c.B = 190;
        c.A = 285;
        c.A1 = 446.5f;
        c.A2 = 154.38f;
        c.ProfilePoints[PF].x = 300.83f;
        c.ProfilePoints[PG].x = 307.2f;
        c.ZoneSectionArea = 4042.88f;
        WriteNozzleDataSheet(c);
        const std::string cn = c.SheetCn.str();
        const std::set<int> fields = nozzlefixture::SheetFields(cn);
        for (int n : k.written) EXPECT_TRUE(fields.count(n)) << k.type << " " << k.setIn << " lacks " << n;
        for (int n : k.absent) EXPECT_FALSE(fields.count(n)) << k.type << " " << k.setIn << " writes " << n;
        // the kind's fields repeat A (283), B (291), A1 (285) and A2 (286)
        EXPECT_EQ(Field(cn, k.setIn ? 86 : 87), Field(cn, 283));
        EXPECT_EQ(Field(cn, k.type == TypeMS ? 84 : 85), Field(cn, 291));
        EXPECT_EQ(Field(cn, k.type == TypeMSB ? 90 : k.setIn ? 88 : 89), "446.50");
        EXPECT_EQ(Field(cn, k.type == TypeMSB ? 92 : 91), "154.38");
    }
    // none of them under internal pressure
    Cam03 c = Calculated(true, 1, StatusPassed);
    WriteNozzleDataSheet(c);
    const std::set<int> fields = nozzlefixture::SheetFields(c.SheetCn.str());
    for (int n = 84; n <= 95; ++n) EXPECT_FALSE(fields.count(n)) << n;
}

TEST(NozzleSheet, OnlyPassedOrFailedNozzlesHaveOne) {
    for (int status : {StatusAdjusted, 604, StatusNoMethod}) {
        Cam03 c = Calculated(true, 1, status);
        c.SheetCn << "old";
        WriteNozzleDataSheet(c);
        EXPECT_EQ(c.SheetCn.str(), "") << status;
        EXPECT_EQ(c.SheetEn.str(), "") << status;
    }
    Cam03 c = Calculated(false, 0.1f, StatusFailed);
    WriteNozzleDataSheet(c);
    EXPECT_EQ(Field(c.SheetCn.str(), 300), "不合格");
    EXPECT_EQ(Field(c.SheetEn.str(), 300), "fail");
}

TEST(NozzleSheet, TypedValuesAreMarked) {
    Cam03 c = Calculated(false, 0.1f, StatusPassed);
    c.ShellMaterialByUser = true;
    c.ShellSm = 200;
    c.ShellReL = 345;
    c.ShellRm = 510;
    c.C1 = 0.3f;
    c.ShellYieldRatio = 240.0f / 300.0f;  // passes: within the tolerance of 0.8
    c.NozzleYieldRatio = 0.81f;
    WriteNozzleDataSheet(c);
    const std::string cn = c.SheetCn.str(), en = c.SheetEn.str();
    EXPECT_EQ(Field(cn, 36), "200.00#");
    EXPECT_EQ(Field(cn, 38), "510.00#");
    EXPECT_EQ(Field(cn, 34), "0.300");  // C1 not typed
    EXPECT_EQ(Field(cn, 207), "合格");
    EXPECT_EQ(Field(cn, 209), "不合格");
    EXPECT_EQ(Field(en, 355), "NOTE：the data of material tailed '#' were given by designer.");
    // field 355 follows field 300 and ends the sheet
    EXPECT_NE(cn.find("\n300 合格\n355 注：带#号的材料数据是设计者给定的。\n"), std::string::npos);
    EXPECT_EQ(cn.substr(cn.size() - 1), "\n");
}

}  // namespace
