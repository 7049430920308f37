/*
 * Tests both directions of materialtext: Build turns readable table text into the bytes of an
 * installed file, and Dump turns such bytes back into text. The first test runs over a list of
 * sample sources and compares each with its staged counterpart, so the staged installation must
 * exist before the tests run. The remaining tests use small inline tables to pin the record
 * layout, the sources that Build refuses and the damaged counts that Dump refuses.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "materialtables.h"
#include "materialtext.h"
#include "testsupport.h"

using materialtext::TableKind;

namespace {

struct SampleTable {
    TableKind kind;
    const char* source;  // under sampledata/materials
    // Null for every kind but Rows; the test then hands Build an empty name text. A row table
    // needs it because its keys contain the grade's number, which only the name source gives.
    const char* names;   // name source of a row table
    bool gb150;
    const char* staged;  // under the staged installation
};

// Both paths are spelled out because one does not follow from the other: alpeA.txt becomes
// alpea.db, creepageA.txt keeps its extension, and the gb150 user table goes into a User folder of
// its own.
const SampleTable kSampleTables[] = {
    {TableKind::Names, "gb4732/matnA.txt", nullptr, false, "data/matnA.db"},
    {TableKind::Rows, "gb4732/m61a.txt", "gb4732/matnA.txt", false, "data/m61a.db"},
    {TableKind::User, "gb4732/matua.txt", nullptr, false, "data/matua.db"},
    {TableKind::Curves, "gb4732/EMA.txt", nullptr, false, "data/EMA.db"},
    {TableKind::Curves, "gb4732/alpeA.txt", nullptr, false, "data/alpea.db"},
    {TableKind::Creep, "gb4732/creepageA.txt", nullptr, false, "data/creepageA.txt"},
    {TableKind::Names, "gb150/matn.txt", nullptr, true, "data/matn.db"},
    {TableKind::Rows, "gb150/m61.txt", "gb150/matn.txt", true, "data/m61.db"},
    {TableKind::User, "gb150/matu.txt", nullptr, true, "data/User/matu.db"},
    {TableKind::Curves, "gb150/EM.txt", nullptr, true, "data/EM.db"},
    {TableKind::Curves, "gb150/alpe.txt", nullptr, true, "data/alpe.db"},
};

std::string Source(const char* rel) {
    return testsupport::ReadFile(std::string(TARN_SOURCE_DIR) + "/sampledata/materials/" + rel);
}

}  // namespace

// Every staged table is what the generator makes of its source, and its dump gives the source
// back (without comments and spacing).
TEST(SampleMaterialTables, StagedTablesRoundTripToTheirSources) {
    for (const SampleTable& t : kSampleTables) {
        SCOPED_TRACE(t.source);
        std::string source = Source(t.source);
        // A failed ASSERT leaves the whole test, so the tables after the first missing or refused
        // one go unchecked in that run.
        ASSERT_FALSE(source.empty());
        std::string staged = testsupport::ReadFile(std::string(TARN_STAGE_DIR) + "/" + t.staged);
        ASSERT_FALSE(staged.empty()) << "not staged: " << t.staged;
        std::string built, error, text;
        ASSERT_TRUE(materialtext::Build(t.kind, source, t.names ? Source(t.names) : "", t.gb150, &built, &error)) << error;
        EXPECT_EQ(built, staged);
        // Dumps the staged bytes, not the freshly built ones, so the installed file itself is
        // proved readable even when the comparison above has failed.
        ASSERT_TRUE(materialtext::Dump(t.kind, staged, &text, &error)) << error;
        EXPECT_EQ(text, materialtext::Canonical(source));
    }
}

TEST(MaterialTableFormat, RowTableHasHeaderSortedKeysAndGbkTexts) {
    // The numbers given here enter the row keys: first column × 1e8 + grade number × 1e5 + second
    // column × 100. The S30408 row therefore gets 100000000 + 17000000 + 100 = 117000100.
    const std::string names = "# comment\nQ345R 2\nS30408 170\n";
    // given out of key order: the plate S30408 row 1 first, a yield row, then Q345R
    // sources are UTF-8 (u8 literals); the file's texts are GBK like the program's narrow literals
    const std::string rows =
        u8"1 1 S30408 GB/T24511 固溶 2 -196 600 1.5 80 1 520 220 2 2 137 114\n"
        u8"11 0 Q345R GB/T713 热轧 1 -20 450 3 16 2 510 345 1 1 345 315\n"
        u8"1 0 Q345R GB/T713 热轧 1 -20 475 3 16 1 510 345 1 1 189 189 189\n"
        u8"1 0 Q345R GB/T713 热轧 1 -20 475 16 36 1 500 325 1 1 185 185 183\n";
    std::string bytes, error;
    ASSERT_TRUE(materialtext::Build(TableKind::Rows, rows, names, false, &bytes, &error)) << error;
    ASSERT_EQ(bytes.size(), 5 * sizeof(MaterialTableRecord));
    int16_t n;
    // The count sits in the first two bytes of the leading record and includes that record: four
    // rows give 5. A name table counts differently, as its header holds 2 for two names in three
    // records.
    std::memcpy(&n, bytes.data(), 2);
    EXPECT_EQ(n, 5);
    MaterialTableRecord r[5];
    std::memcpy(r, bytes.data(), bytes.size());
    // keys: 1e8 + 2e5 (twice, thin row first), 1e8 + 170e5 + 100, 11e8 + 2e5
    EXPECT_EQ(r[1].Key, 100200000);
    // Both Q345R rows of group 1 share one key, so only the thickness range tells them apart: 3 to
    // 16 has to come before 16 to 36.
    EXPECT_EQ(r[1].MaxSize, 16.0f);
    EXPECT_EQ(r[2].Key, 100200000);
    EXPECT_EQ(r[2].MinSize, 16.0f);
    EXPECT_EQ(r[3].Key, 117000100);
    EXPECT_EQ(r[4].Key, 1100200000);
    // Counts the values at the end of the source line, here 189 three times.
    EXPECT_EQ(r[1].ValueCount, 3);
    EXPECT_STREQ(r[1].DeliveryState, "热轧");  // narrow literals are GBK, as the file's texts
    EXPECT_STREQ(r[3].DeliveryState, "固溶");
}

TEST(MaterialTableFormat, NameTableIsBlankPaddedWithCountHeader) {
    std::string bytes, error;
    ASSERT_TRUE(materialtext::Build(TableKind::Names, "Q245R 1\nQ345R 2\n", "", false, &bytes, &error)) << error;
    ASSERT_EQ(bytes.size(), 3 * sizeof(MaterialNameRecord));
    MaterialNameRecord r[3];
    std::memcpy(r, bytes.data(), bytes.size());
    EXPECT_EQ(r[0].Number, 2);
    // The explicit length 20 takes the whole name field, so the blanks after the five letters are
    // compared too and no terminating zero is relied on.
    EXPECT_EQ(std::string(r[2].Name, 20), "Q345R               ");
    EXPECT_EQ(r[2].Number, 2);
}

TEST(MaterialTableFormat, GeneratorRejectsWhatTheTablesCannotHold) {
    const std::string names = "Q345R 2\nS30408 170\n";
    // Several limits follow from the record layout. Number 1000 would add 1000 × 1e5 = 1e8 to a
    // key and run into the first column's digits. The delivery state is measured in GBK, where its
    // five characters take 10 bytes against the 8 allowed. The long name has 21 letters for a
    // field of 20, and the long curve has 21 temperature and value pairs after its number. Row 1
    // is refused for Q345R although the format test accepts it for S30408.
    struct Case {
        const char* what;
        TableKind kind;
        std::string source;
    } cases[] = {
        {"row 1 of a one-row grade", TableKind::Rows, "1 1 Q345R - - 1 -20 475 3 16 1 510 345 1 1 189\n"},
        {"grade missing from the name table", TableKind::Rows, "1 0 Q999R - - 1 -20 475 3 16 1 510 345 1 1 189\n"},
        {"more values than grid B has", TableKind::Rows,
         "11 0 Q345R - - 1 -20 475 3 16 2 510 345 1 1 1 2 3 4 5 6 7 8 9 10 11 12 13\n"},
        {"delivery state over 8 bytes", TableKind::Rows, u8"1 0 Q345R - 正火加回火 1 -20 475 3 16 1 510 345 1 1 189\n"},
        {"thinner row after a thicker one", TableKind::Rows,
         "1 0 Q345R - - 1 -20 475 16 36 1 510 345 1 1 189\n1 0 Q345R - - 1 -20 475 3 16 1 510 345 1 1 189\n"},
        {"number outside the key", TableKind::Names, "Q345R 1000\n"},
        {"name over 20 bytes", TableKind::Names, "ABCDEFGHIJKLMNOPQRSTU 3\n"},
        {"curves out of order", TableKind::Curves, "2 20 201 100 197\n"},
        {"curve with 21 points", TableKind::Curves,
         "1 1 1 2 1 3 1 4 1 5 1 6 1 7 1 8 1 9 1 10 1 11 1 12 1 13 1 14 1 15 1 16 1 17 1 18 1 19 1 20 1 21 1\n"},
        {"curve temperatures not ascending", TableKind::Curves, "1 100 197 20 201\n"},
        {"user modulus temperatures not ascending", TableKind::User,
         "user X1 1 0 - - 1 7850 -20 400 0 50 400 245\nmodulus 39 100 197 20 201\nexpansion 1\nvalues 20 150\n"},
        {"user record without its value line", TableKind::User,
         "user X1 1 0 - - 1 7850 -20 400 0 50 400 245\nmodulus 1\nexpansion 1\n"},
    };
    for (const Case& c : cases) {
        std::string bytes, error;
        EXPECT_FALSE(materialtext::Build(c.kind, c.source, names, false, &bytes, &error)) << c.what;
        // Refusing is not enough: the message must also point to a source line, or an error in a
        // long table would be hard to find.
        EXPECT_NE(error.find("line "), std::string::npos) << c.what << ": " << error;
    }
}

TEST(MaterialTableFormat, DumpRefusesDamagedCounts) {
    MaterialTableRecord r[2];
    std::memset(r, 0, sizeof r);
    // Gives the header a count that agrees with the two records, so that the value count of 23
    // below is the damage under test.
    r[0].Key = 2;
    r[1].Key = 100200000;
    r[1].ValueCount = 23;
    std::string text, error;
    EXPECT_FALSE(materialtext::Dump(TableKind::Rows, std::string(reinterpret_cast<char*>(r), sizeof r), &text, &error));
    PropertyCurveRecord c;
    std::memset(&c, 0, sizeof c);
    // The count is stored as a float, and converting 1e30 to an integer is undefined in C++, so it
    // has to be range-checked before any conversion.
    c.Count = 1e30f;
    EXPECT_FALSE(materialtext::Dump(TableKind::Curves, std::string(reinterpret_cast<char*>(&c), sizeof c), &text, &error));
}
