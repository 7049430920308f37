#include <gtest/gtest.h>
#include "gasketfile.h"
#include "testsupport.h"

using gasketfile::GasketEntry;

// Records run over line ends, "\r\n" and tabs separate like blanks, long tokens stay whole and
// a record cut short at the end is dropped.
TEST(GasketFile, ReadsWholeRecordsOfFiveTokens) {
    testsupport::TempInstallation inst;
    const std::string longName(150, 'A');
    inst.Write("data/gasketa.TXT",  // found whatever its case
               "rubber 1.4 1.00 10 2\r\n" + longName + "\t11.0\n2.00 1234567890123456\n"
               "2\nsteel 124 5.50\n");
    std::vector<GasketEntry> list = gasketfile::ReadGasketFile();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "rubber");
    EXPECT_EQ(list[0].y, "1.4");
    EXPECT_EQ(list[0].m, "1.00");
    EXPECT_EQ(list[0].modulus, "10");
    EXPECT_EQ(list[0].column, "2");
    EXPECT_EQ(list[1].name, longName);
    EXPECT_EQ(list[1].modulus, "1234567890123456");
}

TEST(GasketFile, MissingOrEmptyFileGivesEmptyList) {
    testsupport::TempInstallation inst;
    EXPECT_TRUE(gasketfile::ReadGasketFile().empty());
    inst.Write("data/GasketA.txt", "");
    EXPECT_TRUE(gasketfile::ReadGasketFile().empty());
    EXPECT_TRUE(gasketfile::ReadGasketFile(inst.Path("data").string()).empty());  // a folder
}

// The first record of the name, compared byte for byte: case and blanks count.
TEST(GasketFile, FindsTheFirstEntryOfTheName) {
    std::vector<GasketEntry> list = {{"a", "1", "2", "3", "1"}, {"b", "4", "5", "6", "2"},
                                     {"a", "7", "8", "9", "2"}};
    const GasketEntry* e = gasketfile::FindGasketEntry(list, "a");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, &list[0]);
    EXPECT_EQ(gasketfile::FindGasketEntry(list, "b"), &list[1]);
    for (const char* miss : {"A", " a", "a ", "", "c"}) EXPECT_EQ(gasketfile::FindGasketEntry(list, miss), nullptr) << miss;
}
