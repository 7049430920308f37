#include <gtest/gtest.h>
#include <filesystem>
#include "recordingdesktop.h"
#include "reporttemplate.h"
#include "testsupport.h"

namespace fs = std::filesystem;

namespace {
std::string Fill(const std::string& templ, std::initializer_list<std::pair<int, std::string>> values) {
    static std::string slots[1000];
    for (auto& s : slots) s.clear();
    for (auto& v : values) slots[v.first] = v.second;
    return report::FillTemplate(templ, slots);
}
}  // namespace

TEST(TemplateFill, Placeholders) {
    struct { const char* templ; const char* out; } cases[] = {
        {"p=$$$003 MPa", "p=1.5 MPa"},
        {"[$$$004]", "[]"},                        // a field the sheet lacks gives nothing
        {"a$$$000b", "a$$$000b"},                  // index 0 stays
        {"$$$9a9", "!!!!!!"},                      // (57-48)*100 + (97-48)*10 + 9 = 1399
        {"$$$999|$$$-01", "|$$$-01"},              // (45-48)*100 + ... < 0 stays
        {"cost $5 $x1", "cost $5 $x1"},            // single dollar signs are copied
        {"$$x$$$003", "$$x1.5"},                   // the two bytes after "$" are not examined again
        {"$$$$003", "$$$$003"},                    // "$" as d1: (36-48)*100 + ... < 0
        {"end$$$00", "end$$$00"},                  // cut at the end: copied as it is
        {"end$", "end$"},
        {"}", "}"},                                // the last byte of the template is kept
    };
    for (auto& c : cases) EXPECT_EQ(Fill(c.templ, {{3, "1.5"}, {999, ""}}), c.out) << c.templ;
}

// Rows between the marks are left out when every field they show is empty; with any field they
// are filled and the marks go. Placeholders of index 0 or beyond 999 decide nothing.
TEST(TemplateFill, OptionalRowsWithoutTheirFieldsAreLeftOut) {
    const std::string b = std::string(report::OptionalRowsBegin) + "}", e = report::OptionalRowsEnd;
    const std::string by4 = std::string(report::OptionalRowsBegin) + " 4 005}";
    struct { std::string templ, out; } cases[] = {
        {"a" + by4 + "[$$$003 $$$004]" + e + "z", "az"},  // the named fields decide, not field 3
        {"a" + std::string(report::OptionalRowsBegin) + " 3}[$$$004]" + e + "z", "a[]z"},
        {"a" + std::string(report::OptionalRowsBegin) + "x}[$$$004]" + e + "z",
         "a" + std::string(report::OptionalRowsBegin) + "x}[]" + e + "z"},  // no mark
        {"a" + b + "[$$$004 $$$005]" + e + "z", "az"},          // both empty
        {"a" + b + "[$$$004 $$$003]" + e + "z", "a[ 1.5]z"},    // one written
        {"a" + b + "[no field]" + e + "z", "a[no field]z"},     // nothing decides: kept
        {"a" + b + "[$$$000$$$9a9]" + e + "z", "a[$$$000!!!!!!]z"},
        {b + "$$$004" + e + b + "$$$003" + e, "1.5"},           // two blocks, each on its own
        {"a" + b + "[$$$004]", "a" + b + "[]"},                 // no end: the mark stands
        {"$$$003" + e, "1.5" + e},
    };
    for (auto& c : cases) EXPECT_EQ(Fill(c.templ, {{3, "1.5"}}), c.out) << c.templ;
}

// Section numbers count the sections shown: a section left out with its rows takes no number.
TEST(TemplateFill, SectionNumbersRunOnOverSectionsLeftOut) {
    const std::string b = std::string(report::OptionalRowsBegin) + "}", e = report::OptionalRowsEnd;
    const std::string n = report::SectionNumberMark;
    const std::string body = n + "A " + b + n + "B $$$004" + e + n + "C $$$003";
    EXPECT_EQ(Fill("{\\rtf1\\ansicpg1252 " + body, {{3, "1.5"}}), "{\\rtf1\\ansicpg1252 1. A 2. C 1.5");
    EXPECT_EQ(Fill("{\\rtf1\\ansicpg1252 " + body, {{3, "1.5"}, {4, "x"}}), "{\\rtf1\\ansicpg1252 1. A 2. B x3. C 1.5");
    std::string many;
    for (int i = 0; i < 12; ++i) many += n;
    EXPECT_EQ(Fill("{\\rtf1\\ansicpg936 " + body + many, {}),
              "{\\rtf1\\ansicpg936 " + report::RtfEscape("一、A 二、C ", true) + [] {
                  std::string t;
                  for (const char* k : {"三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二", "十三", "十四"})
                      t += report::RtfEscape(std::string(k) + "、", true);
                  return t;
              }());
}

// Exponent forms of the sheet writers become fixed notation with the digits written; other texts
// stay as they are.
TEST(TemplateFill, NumbersInExponentFormAreWrittenInFixedNotation) {
    struct { const char* in; const char* out; } cases[] = {
        {"3.3617e+06", "3361700"},   // 3.3617 × 10^6
        {"-4e+06", "-4000000"},
        {"1.23457e+06", "1234570"},
        {"1.234e-05", "0.00001234"},
        {"1.200e-05", "0.00001200"},  // the digits written are kept
        {"-1.235e-01", "-0.1235"},
        {"2.5E+1 ", "25"},
        {"1.5e+00", "1.5"},
        {"0e+00", "0"},
        {"12.5", "12.5"},            // no exponent: unchanged
        {"Q345R", "Q345R"},
        {"1e5 N", "1e5 N"},          // more than a number
        {"e+06", "e+06"},
        {"1.5e", "1.5e"},
        {"1e+99", "1e+99"},          // beyond any float: left as written
    };
    for (auto& c : cases) EXPECT_EQ(report::FixedNotation(c.in), c.out) << c.in;
}

TEST(TemplateFill, ValuesAreEscapedForRtf) {
    // braces and backslash escaped; each byte of a GBK character as \'xx, also a trail byte 0x5C
    EXPECT_EQ(report::RtfEscape("a\\b{c}", true), "a\\\\b\\{c\\}");
    EXPECT_EQ(report::RtfEscape("\xb1\x5c", true), "\\'b1\\'5c");
    EXPECT_EQ(report::RtfEscape("合格", true), "\\'ba\\'cf\\'b8\\'f1");
    EXPECT_EQ(report::RtfEscape("x\ty", true), "x\\'09y");
    // without code page 936: Unicode escapes (U+4E2D = 20013, U+FFE5 = 65509 -> -27)
    EXPECT_EQ(report::RtfEscape("中", false), "\\u20013?");
    EXPECT_EQ(report::RtfEscape("\xa3\xa4", false), "\\u-27?");
    EXPECT_TRUE(report::DeclaresCodePage936("{\\rtf1\\ansi\\ansicpg936\\deff0"));
    EXPECT_FALSE(report::DeclaresCodePage936("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
}

namespace {
struct FillFixture : ::testing::Test {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
};
}  // namespace

TEST_F(FillFixture, ChunksAndDocumentsInOrder) {
    inst.Write("tem/a", "0 A.RTF\n1 t1\n3 1.5\n0 B.RTF\n\n3 x{y}\n0 A.RTF\n3 2\n");
    inst.Write("tem/b", "9 before any sheet\n0 B.RTF\n3 b1\n0 A.RTF\n3 b2\n 3 after a line with a blank\n0 B.RTF\n");
    inst.Write("dot/print.ctr", "../tem/a\n../tem/b");
    inst.Write("dot/A.RTF", "{\\rtf1\\ansi\\ansicpg936 A:$$$001:$$$003}");
    inst.Write("dot/b.rtf", "{\\rtf1 B:$$$003}");  // found without regard to case
    ASSERT_EQ(dottortf(1), 0);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(inst.Read("dot/print0.ctr"), "../tem/tem1\n../tem/tem2\n../tem/tem3\n../tem/tem4\n../tem/tem5\n");
    EXPECT_EQ(inst.Read("tem/tem1"), "0  A.RTF\n1  t1\n3  1.5\n");
    EXPECT_EQ(inst.Read("tem/tem5"), "0  A.RTF\n3  b2\n");
    EXPECT_FALSE(fs::exists(inst.Path("tem/tem6")));
    EXPECT_EQ(inst.Read("dot/print1.ctr"),
              "../tem/doc1.rtf\n../tem/doc2.rtf\n../tem/doc3.rtf\n../tem/doc4.rtf\n../tem/doc5.rtf\n");
    EXPECT_EQ(inst.Read("tem/doc1.rtf"), "{\\rtf1\\ansi\\ansicpg936 A:t1:1.5}");
    EXPECT_EQ(inst.Read("tem/doc2.rtf"), "{\\rtf1 B:x\\{y\\}}");
    EXPECT_EQ(inst.Read("tem/doc3.rtf"), "{\\rtf1\\ansi\\ansicpg936 A::2}");
    EXPECT_EQ(inst.Read("tem/doc4.rtf"), "{\\rtf1 B:b1}");
    EXPECT_EQ(inst.Read("tem/doc5.rtf"), "{\\rtf1\\ansi\\ansicpg936 A::b2}");
}

TEST_F(FillFixture, ConciseStyleAndMissingTemplate) {
    inst.Write("tem/a", "0 A.RTF\n3 1\n0 C.RTF\n3 2\n0 A.RTF\n");
    inst.Write("dot/print.ctr", "../tem/a");
    inst.Write("dot/sA.RTF", "s$$$003");
    ASSERT_EQ(dottortf(3), 1);  // sC.RTF is missing
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "错误信息");
    EXPECT_EQ(desktop.messages[0].text, "模板文件: " + inst.root.path.string() +
                                            "/dot/sC.RTF没有找到,\n请检查在目录 ../dot 中有无该文件。");
    EXPECT_EQ(inst.Read("tem/doc1.rtf"), "s1");
    EXPECT_TRUE(fs::exists(inst.Path("tem/doc2.rtf")));
    EXPECT_EQ(inst.Read("tem/doc2.rtf"), "");
    EXPECT_FALSE(fs::exists(inst.Path("tem/doc3.rtf")));
}

TEST_F(FillFixture, UnreadableTemplateIsReportedAsMissing) {
    inst.Write("tem/a", "0 A.RTF\n3 1\n");
    inst.Write("dot/print.ctr", "../tem/a");
    fs::create_directories(inst.Path("dot/A.RTF"));  // a folder in its place
    EXPECT_EQ(dottortf(1), 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "模板文件: " + inst.root.path.string() +
                                            "/dot/A.RTF没有找到,\n请检查在目录 ../dot 中有无该文件。");
}

TEST_F(FillFixture, TemplateNamesMustStayInTheDotFolder) {
    inst.Write("data/secret", "$$$003");
    for (const char* name : {"../data/secret", "/etc/passwd", ""}) {
        desktop.messages.clear();
        inst.Write("tem/a", std::string("0 ") + name + "\n3 1\n");
        inst.Write("dot/print.ctr", "../tem/a");
        EXPECT_EQ(dottortf(1), 1) << name;
        ASSERT_EQ(desktop.messages.size(), 1u) << name;
        EXPECT_EQ(inst.Read("tem/doc1.rtf"), "") << name;
    }
}

TEST_F(FillFixture, MissingListedFile) {
    inst.Write("dot/print.ctr", "../tem/none");
    EXPECT_EQ(dottortf(1), 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）");
    EXPECT_EQ(desktop.messages[0].icon, platform::Icon::Error);
}

TEST_F(FillFixture, LongValuesAndManyFieldsAreKept) {
    std::string longValue(600, 'v');
    std::string sheet = "0 A.RTF\n3 " + longValue + "\n1000 ignored\n-1 ignored\n";
    inst.Write("tem/a", sheet);
    inst.Write("dot/print.ctr", "../tem/a");
    inst.Write("dot/A.RTF", "$$$003");
    ASSERT_EQ(dottortf(1), 0);
    EXPECT_EQ(inst.Read("tem/doc1.rtf"), longValue);
}
