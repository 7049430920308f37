// The report templates of the sample installation: every cylinder sheet has its three templates,
// each is plain-ASCII RTF with balanced groups, and its placeholders are exactly the fields that
// the cylinder writers put on that sheet.
#include <gtest/gtest.h>
#include <cctype>
#include <filesystem>
#include <vector>
#include <set>
#include "recordingdesktop.h"
#include "reportbuilder.h"
#include "reporttemplate.h"
#include "testsupport.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDot = fs::path(TARN_STAGE_DIR) / "dot";

std::set<int> Range(int from, int to, std::set<int> s = {}) {
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}

std::set<int> Placeholders(const std::string& t) {
    std::set<int> found;
    for (size_t p = t.find("$$$"); p != std::string::npos; p = t.find("$$$", p + 6))
        found.insert(std::stoi(t.substr(p + 3, 3)));
    return found;
}

// Groups balance and no byte is outside printable ASCII (text is escaped).
bool WellFormed(const std::string& t, std::string& why) {
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 0x80) { why = "byte above 127 at " + std::to_string(i); return false; }
        if (c == '\\') { ++i; continue; }
        if (c == '{') ++depth;
        if (c == '}' && --depth < 0) { why = "unbalanced } at " + std::to_string(i); return false; }
    }
    if (depth != 0) { why = "unclosed groups"; return false; }
    return t.rfind("{\\rtf1", 0) == 0;
}

// A \\sub or \\super inside a group that is already sub- or superscripted: readers reset the
// inner one to the base line (the exponent p_c/S_mt of e would lose its indices).
bool NestsScripts(const std::string& t, std::string& where) {
    std::vector<bool> scripted{false};
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '{') {
            scripted.push_back(scripted.back());
        } else if (c == '}') {
            if (scripted.size() > 1) scripted.pop_back();
        } else if (c == '\\') {
            size_t e = i + 1;
            while (e < t.size() && std::isalpha(static_cast<unsigned char>(t[e]))) ++e;
            std::string word = t.substr(i + 1, e - i - 1);
            if (word == "sub" || word == "super") {
                if (scripted.back()) {
                    where = t.substr(i > 40 ? i - 40 : 0, 80);
                    return true;
                }
                scripted.back() = true;
            }
            i = e > i + 1 ? e - 1 : i + 1;
        }
    }
    return false;
}

struct Family { const char* name; std::set<int> fields; };

// 999: the name of the part, under the title
const std::set<int> kInternal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26,
                                 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 999};
const std::set<int> kExternal = Range(41, 53, Range(31, 38, Range(20, 28, Range(1, 17, {999}))));
const std::set<int> kInternalLoad = Range(11, 21, Range(1, 5, {999}));
// field 4 is not written; 9, 10 and 19: Do, de and the inner diameter Do - 2 de of the stresses;
// 78: the allowable axial stress before the slenderness reduction; 90 to 97: the allowables the
// interaction value is worked out from and that value under the formula used
const std::set<int> kExternalLoad =
    Range(81, 97, Range(71, 78, Range(21, 69, Range(9, 19, {1, 2, 3, 5, 6, 7, 8, 999}))));

const Family kFamilies[] = {
    {"M01IDCYL1.RTF", kInternal},
    {"M01IDCYL2.RTF", kInternal},
    {"M01IDLOADCYL1.RTF", kInternalLoad},
    {"M01IDLOADCYL2.RTF", Range(22, 24, kInternalLoad)},
    {"M01EDCYL1.RTF", kExternal},
    {"M01EDCYL2.RTF", kExternal},
    // 23 to 30, 37 (67 to 74, 77): the shell under the ring, its rounded thickness and C; 75, 76:
    // the small ring's area and spacing in the large ring's Le; 38 (78): the note of a ring whose
    // check did not run
    {"M01EDCYLSRING.RTF", Range(31, 38, Range(1, 30, {999}))},
    {"M01EDCYLLRING.RTF", Range(61, 78, Range(1, 59, {999}))},
    {"M01EDLOADCYL.RTF", kExternalLoad},
    {"cover.rtf", {3}},
};

}  // namespace

TEST(SampleTemplates, EachCylinderSheetHasItsThreeTemplates) {
    for (const Family& f : kFamilies) {
        for (const std::string prefix : {"", "x", "s"}) {
            std::string name = prefix + f.name;
            SCOPED_TRACE(name);
            std::string t = testsupport::ReadFile(kDot / name);
            ASSERT_FALSE(t.empty());
            std::string why;
            EXPECT_TRUE(WellFormed(t, why)) << why;
            EXPECT_EQ(report::DeclaresCodePage936(t), prefix != "x");
            std::set<int> used = Placeholders(t);
            for (int i : used) EXPECT_TRUE(f.fields.count(i)) << "placeholder of a field the sheet lacks: " << i;
            if (prefix != "s") {
                for (int i : f.fields) EXPECT_TRUE(used.count(i)) << "field not shown: " << i;
            }
        }
    }
    EXPECT_EQ(testsupport::ReadFile(kDot / "suffix.txt"), "m01 m02 m03 m04 m05 m06 m07 m08\n");
}

TEST(SampleTemplates, NoIndexIsNestedInAnother) {
    int checked = 0;
    for (auto& e : fs::directory_iterator(kDot)) {
        std::string name = e.path().filename().string();
        if (name.size() < 4 || (name.substr(name.size() - 4) != ".RTF" && name.substr(name.size() - 4) != ".rtf")) continue;
        std::string where;
        EXPECT_FALSE(NestsScripts(testsupport::ReadFile(e.path()), where)) << name << ": " << where;
        ++checked;
    }
    EXPECT_GT(checked, 20);
    std::string where;
    EXPECT_TRUE(NestsScripts("e{\\super p{\\sub c}}", where));  // the form that readers flatten
    EXPECT_FALSE(NestsScripts("e{\\up7\\fs15 p{\\up4\\fs12 c}} R{\\sub eL}{\\super t}", where));
}

TEST(SampleTemplates, CylinderReportFromTheSampleTemplates) {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    for (auto& e : fs::directory_iterator(kDot)) fs::copy(e.path(), inst.Path("dot") / e.path().filename());
    inst.Write("data/organisation.txt", "示例设计院\nSample Design Institute\n");
    // an internal-pressure cylinder with extra loads, then an external-pressure one with small rings
    inst.Write("tem/kq5.m01",
               "0 M01IDCYL1.RTF\n1 内压圆筒设计 \n999 筒体甲\n2 示例设计院\n3 1.6\n4 100\n5 1000\n6 0\n7 是\n8 0.3\n9 1\n10 3000\n"
               "16 GB/T4732.2\n11 Q345R(热轧)\n12 板材\n13 189\n14 189\n15 345\n20 1.6\n21 4.25\n22 6.7\n23 8\n24 3\n"
               "25 合格\n26 595.4\n27 ■\n28 □\n31 液压试验\n32 2\n33 299.5\n34 310.5\n36 1.25\n37 0.9\n35 合格\n"
               "0 M01IDLOADCYL1.RTF\n\n1 承受组合载荷的圆筒应力评定 \n2 10000\n3 0\n4 0\n5 1.2\n11 119.4\n12 59.9\n"
               "14 119.4\n16 59.9\n18 103.4\n20 226.8\n21 合格\n"
               "0 M01EDCYL1.RTF\n1 外压圆筒校核 \n999 筒体乙\n2 示例设计院\n3 -0.1\n17 GB/T4732.2\n11 Q345R\n42 小加强圈\n25 合格\n"
               "0 M01EDCYLSRING.RTF\n\n1 Q235B\n4 不等边角钢\n5 L100x63x8\n22 不合格\n");
    inst.Write("tem/kq5.x01",
               "2\n1 Design Cylinder Subjected to Internal Pressure \n2 Sample Design Institute\n7 Yes\n12 PLATE\n"
               "25 Pass\n31 Hydrostatic Test\n35 Pass\n"
               "1 Stress Evaluation for Cylinder Subjected to ExtraLoadings \n21 Pass\n"
               "2\n1 Check Cylinder Subjected to External Pressure \n2 Sample Design Institute\n"
               "42 Small Stiffening Rings\n25 Pass\n4 Varied Side Angle Steel\n22 Fail\n");
    std::string project = inst.Path("tem/kq5.vdz").string();
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE("style " + std::to_string(style));
        WriteResult(1, style, true, project.c_str());
        ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
        ASSERT_EQ(inst.Read("dot/print1.ctr"),
                  "../tem/doc1.rtf\n../tem/doc2.rtf\n../tem/doc3.rtf\n../tem/doc4.rtf\n../tem/doc5.rtf\n");
        for (int k = 1; k <= 5; ++k) {
            std::string doc = inst.Read("tem/doc" + std::to_string(k) + ".rtf");
            std::string why;
            EXPECT_TRUE(WellFormed(doc, why)) << k << ": " << why;
            EXPECT_EQ(doc.find("$$$"), std::string::npos) << k;
            EXPECT_EQ(doc.find("!!!!!!"), std::string::npos) << k;
        }
        std::string main = inst.Read("tem/doc2.rtf");
        if (style == 2) {
            EXPECT_NE(main.find("Design Cylinder Subjected to Internal Pressure"), std::string::npos);
            EXPECT_NE(main.find("Q345R(hot rolled)"), std::string::npos);
            EXPECT_NE(inst.Read("tem/doc5.rtf").find("Varied Side Angle Steel"), std::string::npos);
        } else {
            EXPECT_NE(main.find(report::RtfEscape("内压圆筒设计", true)), std::string::npos);
            EXPECT_NE(main.find(report::RtfEscape("Q345R(热轧)", true)), std::string::npos);
            EXPECT_NE(inst.Read("tem/doc5.rtf").find(report::RtfEscape("不等边角钢", true)), std::string::npos);
        }
        EXPECT_NE(main.find("4.25"), std::string::npos);
        // each main document names its cylinder under the title (the name as the sheet holds it)
        EXPECT_NE(main.find(report::RtfEscape("筒体甲", style != 2)), std::string::npos);
        EXPECT_NE(inst.Read("tem/doc4.rtf").find(report::RtfEscape("筒体乙", style != 2)), std::string::npos);
    }
}

// The sample cover says that the installation's data are sample values, in each style (only the
// sample set's cover: the report builder adds nothing of the kind to an installation's own cover).
TEST(SampleTemplates, SampleCoverSaysItsDataAreSamples) {
    EXPECT_NE(testsupport::ReadFile(kDot / "cover.rtf").find(report::RtfEscape("示例数据", true)), std::string::npos);
    EXPECT_NE(testsupport::ReadFile(kDot / "scover.rtf").find(report::RtfEscape("示例数据", true)), std::string::npos);
    EXPECT_NE(testsupport::ReadFile(kDot / "xcover.rtf").find("sample data"), std::string::npos);
}

// Every template of the sample set, whatever its family: plain-ASCII RTF with balanced groups, the
// code page of its language, marks of fields 1 to 999 only, and its two companions in the other
// styles.
TEST(SampleTemplates, EveryTemplateIsWellFormedInItsThreeStyles) {
    int checked = 0;
    for (auto& e : fs::directory_iterator(kDot)) {
        const std::string name = e.path().filename().string();
        const std::string upper = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (upper != ".RTF" && upper != ".rtf") continue;
        if (name[0] == 'x' || name[0] == 's') continue;  // checked with their formal Chinese template
        for (const std::string prefix : {"", "x", "s"}) {
            SCOPED_TRACE(prefix + name);
            const std::string t = testsupport::ReadFile(kDot / (prefix + name));
            std::string why;
            ASSERT_TRUE(WellFormed(t, why)) << why;
            EXPECT_EQ(report::DeclaresCodePage936(t), prefix != "x");
            for (int i : Placeholders(t)) EXPECT_TRUE(i >= 1 && i <= 999) << i;
        }
        ++checked;
    }
    EXPECT_GT(checked, 80);
}
