// The forms' material service on the sample installation's tables.
#include <gtest/gtest.h>
#include <filesystem>
#include "services.h"

TEST(StandardMaterialLookup, AnswersFromTheTablesOfTheChosenStandard) {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(std::string(TARN_STAGE_DIR) + "/BIN");
    formmodel::StandardMaterialLookup lookup;
    for (int standard : {0, 1}) {
        // Q345R plate, 12 mm: the row 3..16 mm with ReL 345 MPa.
        formmodel::MaterialAnswer a = lookup.Query(standard, 1, 0, "Q345R", 20, 12);
        EXPECT_EQ(a.status, 0) << standard << a.reason;
        EXPECT_FLOAT_EQ(a.yieldStrength, 345) << standard;
        EXPECT_GT(a.value, 0) << standard;
        EXPECT_GT(a.tensileStrength, a.yieldStrength) << standard;
        // A name past the 23 bytes the routines take is no material, not its first 23 bytes.
        formmodel::MaterialAnswer longName = lookup.Query(standard, 1, 0, "Q345R                   x", 20, 12);
        EXPECT_EQ(longName.status, 1);
        EXPECT_EQ(longName.reason.rfind("没找到数据原因:没有找到材料名称", 0), 0u) << longName.reason;
        formmodel::MaterialAnswer none = lookup.Query(standard, 1, 0, "NOSUCH", 20, 12);
        EXPECT_NE(none.status, 0);
        EXPECT_FALSE(none.reason.empty());
    }
    std::filesystem::current_path(old);
}
