// The sample report templates of the spherical-cap head: the sheet's field 0 names a template of
// the installation, and the formal Chinese and English templates show exactly the fields that
// the sheet writer puts on that sheet (the concise one a part of them).
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include "capfixture.h"
#include "generaltorisphericalhead.h"

namespace {

std::set<int> Placeholders(const std::string& t) {
    std::set<int> found;
    for (size_t p = t.find("$$$"); p != std::string::npos; p = t.find("$$$", p + 6))
        found.insert(std::stoi(t.substr(p + 3, 3)));
    return found;
}

// Field numbers of the Chinese sheet and the template its field 0 names.
std::set<int> Fields(const std::string& sheet, std::string& templ) {
    std::set<int> fields;
    std::istringstream in(sheet);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const int n = std::stoi(line);
        if (n == 0) templ = line.substr(2);
        else fields.insert(n);
    }
    return fields;
}

TEST(CapTemplates, EachSheetFindsItsTemplateWithItsFields) {
    struct Case {
        int form;
        float p, q;
        int formula;
        const char* templ;
    } cases[] = {
        {2, 1.0f, -0.5f, 0, "M02IDTORA1.RTF"}, {2, 1.0f, -0.5f, 1, "M02IDTORA2.RTF"},
        {2, -0.5f, 0.3f, 0, "M02IDTORB1.RTF"}, {2, -0.5f, 0.3f, 1, "M02IDTORB2.RTF"},
        {2, 1.0f, 0.5f, 0, "M02IDTORAB1.RTF"}, {2, 1.0f, 0.5f, 1, "M02IDTORAB2.RTF"},
        {1, 1.5f, 0, 0, "M02IDTORA1.RTF"},     {1, -0.2f, 0, 1, "M02IDTORB2.RTF"},
    };
    const std::filesystem::path dot = std::filesystem::path(TARN_STAGE_DIR) / "dot";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.templ);
        capfixture::Installation fx;
        DataPackage data;
        capfixture::Cap(data, 0, k.form, k.p, k.q, 16);
        data.Head[0]->FormulaChoice = k.formula;
        GeneralTorisphericalHead h;
        ASSERT_EQ(h.Calculate(data.Head[0], data.Cylinder[0], data.General[0]), 0);
        std::string templ;
        const std::set<int> fields = Fields(fx.inst.Read("tem/kq5.m02"), templ);
        EXPECT_EQ(templ, k.templ);
        for (const std::string prefix : {"", "x", "s"}) {
            const std::string t = testsupport::ReadFile(dot / (prefix + k.templ));
            ASSERT_EQ(t.rfind("{\\rtf1", 0), 0u) << prefix;
            for (int n : Placeholders(t)) {
                // an end head has no convex-side pressure and corrosion: those stay blank
                const bool intermediateOnly = k.form == 1 && (n == 23 || n == 24);
                EXPECT_TRUE(fields.count(n) || intermediateOnly) << prefix << " shows a field the sheet lacks: " << n;
            }
            if (prefix == "s") continue;
            const std::set<int> shown = Placeholders(t);
            for (int n : fields) EXPECT_TRUE(shown.count(n)) << prefix << " does not show field " << n;
        }
    }
}

}  // namespace
