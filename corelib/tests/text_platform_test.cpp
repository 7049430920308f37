#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "gbktext.h"
#include "generalexception.h"
#include "installpath.h"
#include "numtext.h"
#include "platform.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace fs = std::filesystem;

TEST(Text, LiteralsAreGbk) {
    // "圆筒" in GBK is D4 B2 CD B2
    const char* s = "圆筒";
    ASSERT_EQ(std::strlen(s), 4u);
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0xD4);
    EXPECT_EQ(static_cast<unsigned char>(s[1]), 0xB2);
    EXPECT_EQ(static_cast<unsigned char>(s[2]), 0xCD);
    EXPECT_EQ(static_cast<unsigned char>(s[3]), 0xB2);
    EXPECT_EQ(gbk::ToUtf8(s), std::string("\xE5\x9C\x86\xE7\xAD\x92"));
    EXPECT_EQ(gbk::FromUtf8("\xE5\x9C\x86\xE7\xAD\x92"), std::string(s));
}

TEST(Text, FieldCopyCutsOnCharacterBoundary) {
    char field[6];
    std::memset(field, 'x', sizeof field);
    gbk::SetField(field, "a圆筒");  // 1 + 2 + 2 bytes: all five fit in N-1 = 5
    EXPECT_EQ(gbk::GetField(field), std::string("a圆筒"));
    gbk::SetField(field, "ab圆筒");  // 6 bytes: the second character does not fit whole
    EXPECT_EQ(gbk::GetField(field), std::string("ab圆"));
    EXPECT_EQ(field[4], 0);
    EXPECT_EQ(field[5], 0);
    char full[3] = {'a', 'b', 'c'};  // no zero: read within its three bytes
    EXPECT_EQ(gbk::GetField(full), "abc");
    EXPECT_EQ(gbk::OneLine("a\r\nb"), "a  b");
}

// Only a number that reads as zero loses its sign, the last one of a field line included.
TEST(Numbers, NoNegativeZero) {
    for (const char* zero : {"-0", "-0.00", "-.0"}) EXPECT_EQ(numtext::WithoutNegativeZero(zero), zero + 1);
    EXPECT_EQ(numtext::WithoutNegativeZero("032 -0.0"), "032 0.0");
    for (const char* kept : {"-0.05", "-10", "-", "-0e+00", "3 -1.0", "abc"})
        EXPECT_EQ(numtext::WithoutNegativeZero(kept), kept);
    EXPECT_EQ(numtext::ShowFour(-0.00001), "0");
}

TEST(Numbers, LocaleIndependent) {
    testsupport::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.active) << "no locale with a decimal comma";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(numtext::Format("%.2f", 1.5), "1.50");
    // several arguments, longer than the first buffer
    EXPECT_EQ(numtext::Printf("%s %d %4.1f|%-6s|", std::string(70, 'x').c_str(), 7, 2.25, "ab"),
              std::string(70, 'x') + " 7  2.2|ab    |");
    EXPECT_DOUBLE_EQ(numtext::ParseLeading("2.5abc"), 2.5);
    EXPECT_DOUBLE_EQ(numtext::ParseLeading("  -3.25e1x"), -32.5);
    EXPECT_DOUBLE_EQ(numtext::ParseLeading("abc"), 0.0);
    EXPECT_DOUBLE_EQ(numtext::ParseLeading(""), 0.0);
    struct { double v; const char* shown; } cases[] = {
        {1.0, "1"}, {1.23456, "1.2346"}, {-0.00001, "0"}, {100.5, "100.5"}, {0.1, "0.1"}};
    for (auto& c : cases) EXPECT_EQ(numtext::ShowFour(c.v), c.shown) << c.v;
    EXPECT_EQ(numtext::ParseLeadingInt("99999999999"), 2147483647);
    EXPECT_EQ(numtext::ParseLeadingInt("12ab"), 12);
}

// The leading decimal number only: no hexadecimal, no "inf" or "nan"; under a decimal comma too.
TEST(Numbers, LeadingDecimalNumberOnly) {
    testsupport::DecimalCommaLocale comma;
    struct { const char* text; double value; std::size_t used; } cases[] = {
        {"0x10", 0, 1},          // the "0" before the x
        {"0x1p3", 0, 1},
        {"-0X1A", -0.0, 2},
        {"inf", 0, 0},
        {"-Infinity", 0, 0},
        {"nan", 0, 0},
        {"NAN(1)", 0, 0},
        {" \t+12.5e1mm", 125, 9},
        {"1e", 1, 1},            // an exponent without digits is not read
        {"2E+", 2, 1},
        {"3e-2x", 0.03, 4},
        {".5", 0.5, 2},
        {"7.", 7, 2},
        {".", 0, 0},
        {"-", 0, 0},
        {"1,5", 1, 1},           // the comma is no decimal point
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(numtext::ParseLeading(c.text), c.value) << c.text;
        char* end = nullptr;
        EXPECT_DOUBLE_EQ(numtext::ParseC(c.text, &end), c.value) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.used) << c.text;
    }
    EXPECT_TRUE(std::isinf(numtext::ParseLeading("1e999")));  // beyond the range: the caller decides
    EXPECT_DOUBLE_EQ(numtext::ParseLeading(static_cast<const char*>(nullptr)), 0.0);
    // whole tokens of a data file: a hexadecimal token is no number
    std::vector<float> v;
    std::istringstream in("1 0x10");
    EXPECT_FALSE(numtext::ReadNumbers(in, 10, v));
    EXPECT_EQ(v, (std::vector<float>{1}));
}

TEST(InstallPath, FindsFilesWithoutRegardToCase) {
    testsupport::TempFolder tmp;
    fs::create_directories(tmp.path / "data" / "User");
    std::ofstream(tmp.path / "data" / "User" / "UserMatA_B.txt") << "x";
    std::string asked = (tmp.path / "DATA" / "user" / "usermata_b.TXT").string();
    EXPECT_EQ(installpath::Resolve(asked), (tmp.path / "data" / "User" / "UserMatA_B.txt").string());
    EXPECT_TRUE(installpath::Exists(asked));
    std::string missing = (tmp.path / "data" / "none.txt").string();
    EXPECT_EQ(installpath::Resolve(missing), missing);
    EXPECT_TRUE(installpath::IsPlainFileName("5-6"));
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b"}) EXPECT_FALSE(installpath::IsPlainFileName(bad)) << bad;
}

TEST(Platform, RecorderAnswersAndRecords) {
    platform::RecordingDesktop desk;
    desk.answers.push_back(platform::Answer::No);
    EXPECT_EQ(platform::ShowMessage("出错信息", "x", platform::Icon::Exclamation, platform::Buttons::YesNo),
              platform::Answer::No);
    EXPECT_TRUE(platform::StartProgram("rtfpress", {"../tem/print1.ctr", "1"}));
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].caption, "出错信息");
    ASSERT_EQ(desk.starts.size(), 1u);
    EXPECT_EQ(desk.starts[0].args[1], "1");
    EXPECT_THROW(platform::ExitProcess(1), platform::ProcessExit);
}

TEST(Exception, CrossesTheLibraryBoundary) {
    // GeneralException's constructor lives in the shared corelib; the throw happens there.
    try {
        throw GeneralException("材料不存在");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "材料不存在");
    }
}
