// The U-tube module: listings and data sheets against golden files, the load-case choice, the
// joint without pull-out, and the entry with its message boxes and result files.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <sstream>
#include "ubendfixture.h"
#include "uexchantubesheet.h"

namespace {

namespace fs = std::filesystem;

struct Module : ubendfixture::ExchangerTest {
    int Calculate() {
        UexchanTubeSheet s;
        return s.Calculate(&data);
    }
};

// The worked exchanger (check of 50 mm, see the plate test) with its reference design 57 mm.
TEST_F(Module, WorkedCheckGolden) {
    EXPECT_EQ(Calculate(), 0);
    const std::string listing = fx.Utf8("tem/m05");
    EXPECT_NE(listing.find(u8"\n@【提示】\n$  参考厚度 = 57 mm\n\n"), std::string::npos);
    EXPECT_NE(listing.find(u8"  管板名义厚度 = 50 mm\n"), std::string::npos);  // the check, not the design
    ubendfixture::ExpectGolden(fx, "tem/m05", "worked.m05");
    ubendfixture::ExpectGolden(fx, "tem/kq5.m05", "worked.kq5.m05");
    ubendfixture::ExpectGolden(fx, "tem/kq5.x05", "worked.kq5.x05");
}

// Type e1 with the channel flange of the fixture: Mm = 5000·40·200 = 4e7 N·mm, so
// Mf0 of case 0 = 4e7/(π·800) = 15915.5; the rim δ'f = 50 − 10 = 40; bf = (960 − 800 − 2·2)/2 = 78,
// Rf = 39 + 400 = 439. Shell side: ω's = ((1 + 0.0203241·40)² + 1)·0.0203241·400/0.91·(10/400)³
// = 5.98389e-4, K'f = (40³·1.91e5·78/(400³·439) + 1.91e5·ω's)/12 = (33.9361 + 114.292)/12 = 12.3523;
// channel side: ω''h = 8.88483e-4, K''f = (33.9361 + 169.700)/12 = 16.9697; Kf = 29.3221.
// Case 0: Mws = Mm/(π·Di) − M0R − MR·K'f/Kf = 1517.84, σf = π·2·1517.84/40² = 5.96053.
TEST_F(Module, FlangeExtendedGolden) {
    ubendfixture::ChannelFlange(data, *ts);
    UexchanTubeSheet s;
    EXPECT_EQ(s.Calculate(&data), 0);
    ubendfixture::ExpectGolden(fx, "tem/m05", "flange.m05");
    ubendfixture::ExpectGolden(fx, "tem/kq5.m05", "flange.kq5.m05");
    ubendfixture::ExpectGolden(fx, "tem/kq5.x05", "flange.kq5.x05");
    const std::string listing = fx.Utf8("tem/m05");
    EXPECT_NE(listing.find(u8"@【管箱法兰强度校核】"), std::string::npos);
    // the rim allowable shown is 1.5·[σ]f = 210, the one its verdict uses
    EXPECT_NE(listing.find(u8"@【管板法兰应力校核】\n 工况一：  ps 单独作用 \n    法兰预紧力矩 :    15915.5 N.mm\n"),
              std::string::npos);
    EXPECT_NE(listing.find(u8"    许 用 值 :        210 MPa\n"), std::string::npos);
}

TEST_F(Module, OppositePressuresListCaseTwoOnly) {
    data.General[1]->DesignPressure = -0.5f;
    EXPECT_EQ(Calculate(), 0);
    const std::string listing = fx.Utf8("tem/m05");
    EXPECT_EQ(listing.find(u8"工况一"), std::string::npos);
    EXPECT_EQ(listing.find(u8"工况二"), std::string::npos);
    EXPECT_NE(listing.find(u8" 工况：  ps + pt 共同作用 \n"), std::string::npos);
    const std::set<int> f = ubendfixture::SheetFields(fx.Read("tem/kq5.m05"));
    for (int n : {123, 126, 129, 132, 135, 144, 156, 225, 236, 261, 272, 337, 354, 409, 412, 457, 459, 467, 469})
        EXPECT_TRUE(f.count(n)) << n;
    for (int n : {121, 122, 201, 212, 213, 301, 319, 401, 405, 451, 454, 461, 464}) EXPECT_FALSE(f.count(n)) << n;
}

TEST_F(Module, InnerBoreWeldingHasNoPullOut) {
    ts->TubeJoint = 5;
    EXPECT_EQ(Calculate(), 0);
    const std::string listing = fx.Utf8("tem/m05");
    EXPECT_EQ(listing.find(u8"拉脱力"), std::string::npos);
    const std::string sheet = fx.Read("tem/kq5.m05");
    const std::set<int> f = ubendfixture::SheetFields(sheet);
    EXPECT_TRUE(f.count(456));  // the axial stress verdict, and no pull-out field after it
    for (int n = 460; n < 470; ++n) EXPECT_FALSE(f.count(n)) << n;
}

// The entry: a layout larger than the plate stops the tubesheet with the message box and -1, and
// the tubes are not checked; the old result files are gone, with the cylinder sheets an earlier
// tube check set aside.
TEST_F(Module, EntryLayoutLargerThanThePlate) {
    for (const char* f : {"m05", "kq5.m05", "kq5.x05", "kq5.m25", "kq5.x25", "kq5.m26", "kq5.x26", "kq5.m27", "kq5.x27",
                          "kq5.m30", "kq5.x30"})
        fx.inst.Write(std::string("tem/") + f, "old\n");
    ts->PassPartitionArea = 600000;
    char path[] = "../tem/kq5.vdz";
    EXPECT_EQ(UexchanCal(&data, path), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(gbk::ToUtf8(fx.desktop.messages[0].caption), u8"出错信息");
    EXPECT_EQ(gbk::ToUtf8(fx.desktop.messages[0].text),
              u8"管板布管区面积大于管板面积，请检查管束和管板输入数据 !管板计算终止!");
    EXPECT_EQ(fx.desktop.messages[0].icon, platform::Icon::Exclamation);
    for (const char* f : {"kq5.m05", "kq5.x05", "kq5.m25", "kq5.x25", "kq5.m26", "kq5.x26", "kq5.m27", "kq5.x27",
                          "kq5.m30", "kq5.x30"})
        EXPECT_FALSE(fs::exists(fx.inst.Path(std::string("tem/") + f))) << f;
    EXPECT_EQ(fx.Read("tem/m05").find("old"), std::string::npos);
    EXPECT_EQ(fx.Utf8("tem/m05").find(u8"换热管内压强度"), std::string::npos);
}

// A check whose reference design stops (a grade the tables lack: the design has no allowable
// stress) keeps its listing and data sheets, says why the reference thickness is missing, and
// then ends the tubesheet part with the message box and -1; the tubes are not checked.
TEST_F(Module, EntryReferenceDesignThatStopsIsListedAndEndsThePart) {
    gbk::SetField(ts->MaterialName, "NOSUCH");
    char path[] = "../tem/kq5.vdz";
    EXPECT_EQ(UexchanCal(&data, path), -1);
    ASSERT_EQ(fx.desktop.messages.size(), 1u);
    EXPECT_EQ(gbk::ToUtf8(fx.desktop.messages[0].text), u8"管板材料不在材料表中，不能设计管板厚度 !管板计算终止!");
    const std::string listing = fx.Utf8("tem/m05");
    EXPECT_NE(listing.find(u8"  管板名义厚度 = 50 mm\n"), std::string::npos);
    EXPECT_NE(listing.find(u8"\n@【提示】\n$  参考厚度无法计算：管板材料不在材料表中，不能设计管板厚度 !\n\n"),
              std::string::npos);
    EXPECT_EQ(listing.find(u8"参考厚度 ="), std::string::npos);
    EXPECT_EQ(listing.find(u8"换热管内压强度"), std::string::npos);
    EXPECT_TRUE(fs::exists(fx.inst.Path("tem/kq5.m05")));
}

// Input errors end the tubesheet part, but the tubes are still checked and the entry gives 0.
TEST_F(Module, EntryInputErrorsStillCheckTheTubes) {
    ts->Medium = 0;
    char path[] = "../tem/kq5.vdz";
    EXPECT_EQ(UexchanCal(&data, path), 0);
    EXPECT_TRUE(fx.desktop.messages.empty()) << (fx.desktop.messages.empty() ? "" : gbk::ToUtf8(fx.desktop.messages[0].text));
    const std::string listing = fx.Utf8("tem/m05");
    EXPECT_EQ(listing.find(u8"***************U型管式热交换器管板计算***************\n$发现1个数据不合理：\n"), 0u);
    EXPECT_NE(listing.find(u8"**********换热管内压强度和外压稳定性计算**********\n换热管内压计算\n"), std::string::npos);
    EXPECT_EQ(listing.find(u8"U形管式"), std::string::npos);
}

}  // namespace
