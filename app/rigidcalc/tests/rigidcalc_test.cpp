/*
 * Plants an old listing and two old result files in a temporary installation, then checks that
 * FixedCal returns 0, replaces the listing byte for byte and leaves neither kq5 file behind.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include "rigidcalc.h"
#include "testsupport.h"

TEST(FixedCal, WritesItsListingAndClearsOldSheets) {
    testsupport::TempInstallation inst;
    inst.Write("tem/m06", "old listing");
    inst.Write("tem/kq5.m06", "0 old.rtf\n");
    inst.Write("tem/kq5.x06", "2\n");
    DataPackage records;
    EXPECT_EQ(FixedCal(&records, "/nowhere/tem/kq5.vdz"), 0);
    EXPECT_EQ(inst.Read("tem/m06"),  // GBK literal
              "@固定管板式热交换器管板计算\n$固定管板式热交换器管板的计算不属于本程序，未进行计算。\n");
    EXPECT_FALSE(std::filesystem::exists(inst.Path("tem/kq5.m06")));
    EXPECT_FALSE(std::filesystem::exists(inst.Path("tem/kq5.x06")));
}
