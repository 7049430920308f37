#include <gtest/gtest.h>
#include <sstream>
#include <vector>
#include "numtext.h"
#include "testsupport.h"

// Whole tokens only, C locale whatever the process locale, at most the given count.
TEST(ReadNumbers, ReadsWholeFiniteTokensUpToTheCount) {
    testsupport::DecimalCommaLocale comma;
    std::vector<float> v;
    std::istringstream all("3 2\n0.001\t1e-2  -1.5\n");
    EXPECT_TRUE(numtext::ReadNumbers(all, 10, v));
    EXPECT_EQ(v, (std::vector<float>{3, 2, 0.001f, 0.01f, -1.5f}));

    v.clear();
    std::istringstream many("1 2 3 4 5");
    EXPECT_TRUE(numtext::ReadNumbers(many, 3, v));
    EXPECT_EQ(v, (std::vector<float>{1, 2, 3}));

    for (const char* bad : {"1 2,5", "1 x", "1 2abc", "1 nan", "1 inf", "1 1e39"}) {
        v.clear();
        std::istringstream in(bad);
        EXPECT_FALSE(numtext::ReadNumbers(in, 10, v)) << bad;
        EXPECT_EQ(v, (std::vector<float>{1})) << bad;  // the numbers before it stay read
    }
}
