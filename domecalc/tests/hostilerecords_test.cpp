// Head records as a damaged or hand-edited project file may hold them: values that select no
// table and tolerances that no thickness search can step over end as input errors or as a
// stopped calculation, never in undefined behaviour or an endless search.
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <string>
#include "conefixture.h"
#include "flatcoverfixture.h"
#include "headfixture.h"

namespace {

// The head fixture's installation with the charts of the spherical caps, the cones and the
// welded flat covers.
struct HostileHead : ::testing::Test {
    headfixture::CapInstallation install;
    DataPackage data;
    HostileHead() {
        conefixture::WriteCharts(install.inst);
        install.inst.Write("data/KtDaFig7-1a.txt", flatcoverfixture::Chart(0));
        install.inst.Write("data/KtDaFig7-1b.txt", flatcoverfixture::Chart(1.0f));
    }
    int Run() { return HeadCal(data.Head, data.Flange, data.Cylinder, data.General, "/x/tem/kq5.vdz"); }
    std::string Listing() const { return gbk::ToUtf8(install.inst.Read("tem/m02")); }
};

}  // namespace

TEST_F(HostileHead, MaterialStandardOutsideZeroAndOneIsAnInputErrorOfEveryKind) {
    const std::function<void(DataPackage&)> kinds[] = {
        [](DataPackage& d) { headfixture::Hemisphere(d, 0, 1.0f, 0); },
        [](DataPackage& d) { headfixture::Ellipsoid(d, 0, 1.0f, 0); },
        [](DataPackage& d) { headfixture::Dished(d, 0, -0.2f, 0); },
        [](DataPackage& d) { headfixture::Cap(d, 0, 1, 1.0f, 0, 0); },
        [](DataPackage& d) { conefixture::ConeOnCylinder(d, 0, 6, 1.6f, 30, 1000, 500, {0}); },
        [](DataPackage& d) {
            flatcoverfixture::Cover(d, 0, 7, 1.0f, 0, 1200, 0);
            flatcoverfixture::AttachedCylinder(d);
        },
    };
    for (int32_t standard : {INT32_MAX, INT32_MIN, -1, 2}) {
        for (const auto& make : kinds) {
            make(data);
            data.Head[0]->MaterialStandard = standard;
            EXPECT_EQ(Run(), 0);
            const std::string listing = Listing();
            EXPECT_NE(listing.find(u8"材料标准不是 GB/T 4732.2-2024 或 GB/T 150.2-2024，不合理\n"), std::string::npos)
                << standard << "\n" << listing;
        }
    }
    EXPECT_TRUE(install.desktop.messages.empty());
}

TEST_F(HostileHead, TheCapsCylinderStandardIsCheckedToo) {
    headfixture::Cap(data, 0, 2, -0.5f, 0.3f, 0);
    data.Cylinder[0]->MaterialStandard = INT32_MAX;
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(Listing().find(u8"$发现1个数据不合理：\n  圆筒材料标准不是 GB/T 4732.2-2024 或 GB/T 150.2-2024，不合理\n"),
              std::string::npos)
        << Listing();
}

// External-pressure designs of a sphere whose search cannot succeed stop at once instead of
// spending their 100000 steps (each with its material lookups) in vain: a tolerance of 1e30 mm
// leaves the effective thickness at -1e30, where a step of 0.01 mm changes nothing; a radius of
// 1e30 mm keeps the sphere outside the range of the formulas at any thickness the search reaches.
TEST_F(HostileHead, ASphereSearchThatCannotSucceedStopsAtOnce) {
    const std::function<void(Head&)> cases[] = {
        [](Head& h) { h.NegativeTolerance = 1e30f; },
        [](Head& h) { h.SphereInnerRadius = 1e30f; },
    };
    for (const auto& spoil : cases) {
        headfixture::Hemisphere(data, 0, -0.5f, 0);
        spoil(*data.Head[0]);
        install.desktop.messages.clear();
        EXPECT_EQ(Run(), -1);
        ASSERT_EQ(install.desktop.messages.size(), 1u);
        EXPECT_EQ(gbk::ToUtf8(install.desktop.messages[0].text),
                  u8"外压球壳设计计算时，有效厚度搜索步数超限，未找到满足许用外压的厚度 !球形封头计算终止!");
    }
}
