// The result viewer offscreen: listing markers, the title file, closing when the program asks.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <clocale>
#include <filesystem>
#include <memory>
#include "listingview.h"
#include "testsupport.h"
#include "viewerfiles.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "preview_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return *app;
}

}  // namespace

TEST(Listing, MarkersMakeHeadingsAndHighlights) {
    auto lines = ParseListing("@圆筒1\r\n  计算压力 1.0\n$校核合格\n\n$");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].kind, ListingLine::Kind::Heading);
    EXPECT_EQ(lines[0].text, "圆筒1");
    EXPECT_EQ(lines[1].kind, ListingLine::Kind::Plain);
    EXPECT_EQ(lines[1].text, "  计算压力 1.0");
    EXPECT_EQ(lines[2].kind, ListingLine::Kind::Highlight);
    EXPECT_EQ(lines[2].text, "校核合格");
    EXPECT_EQ(lines[3].kind, ListingLine::Kind::Plain);
    EXPECT_EQ(lines[4].kind, ListingLine::Kind::Highlight);
    EXPECT_EQ(lines[4].text, "");
}

TEST(Request, FileBytesAndFirstWord) {
    std::string title, path;
    ASSERT_TRUE(viewerfiles::ParseRequest(viewerfiles::RequestText("../tem/m01"), title, path));
    EXPECT_EQ(title, "计算结果");
    EXPECT_EQ(path, "../tem/m01");
    EXPECT_FALSE(viewerfiles::ParseRequest("计算结果", title, path));
    EXPECT_EQ(viewerfiles::FirstWord("  计算结果 其余\n"), "计算结果");
    EXPECT_EQ(viewerfiles::FirstWord(" \n"), "");
}

TEST(Viewer, ShowsTheListingWritesItsTitleAndClosesWhenAsked) {
    App();
    testsupport::TempInstallation inst;
    inst.Write("tem/display", viewerfiles::RequestText("../tem/m03"));
    inst.Write("tem/m03", "@接管1\n<b>不是标记</b>\n$发现2个数据不合理：\n");
    PreviewWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("计算结果"));
    EXPECT_EQ(inst.Read("tem/title"), "计算结果");
    QString html = w.ShownHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("接管1")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;不是标记")));  // listing text is not markup
    EXPECT_TRUE(html.contains(QStringLiteral("发现2个数据不合理")));
    EXPECT_FALSE(html.contains(QStringLiteral("$发现")));
    std::filesystem::remove(inst.Path("tem/title"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 3000));
}

TEST(Viewer, MissingRequestOrListingIsShownNotFatal) {
    App();
    testsupport::TempInstallation inst;
    {
        PreviewWindow w;
        EXPECT_TRUE(w.ShownHtml().contains(QStringLiteral("../tem/display")));
    }
    inst.Write("tem/display", viewerfiles::RequestText("../tem/m09"));
    PreviewWindow w;
    EXPECT_TRUE(w.ShownHtml().contains(QStringLiteral("../tem/m09")));
    EXPECT_TRUE(w.TitleWritten());
}

TEST(Listing, FailuresStandApartFromPasses) {
    // the colour of the line: failure red, pass green, hint black, plain text none of them
    struct { const char* line; bool failure; const char* colour; } cases[] = {
        {"$  校核结论 :  不合格 ", true, "color:#d00000"},
        {"$  截面尺寸校核结论 :  不合格 ", true, "color:#d00000"},
        {"$ 圆筒校核不合格，小加强圈校核无意义", true, "color:#d00000"},
        {"$发现2个数据不合理：", true, "color:#d00000"},
        {"$  校核结论 :  合 格 ", false, "color:#1e5a1e"},
        {"$  校核结论 : 合格", false, "color:#1e5a1e"},
        {"$  参考厚度 = 12 mm", false, "color:#000000"},
        {"  说明 : 不合格的数据见上", false, nullptr},  // plain text is never marked
    };
    for (const auto& c : cases) {
        auto lines = ParseListing(c.line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(IsFailureLine(lines[0]), c.failure) << c.line;
        QString html = ListingHtml(lines);
        for (const char* colour : {"color:#d00000", "color:#1e5a1e", "color:#000000"})
            EXPECT_EQ(html.contains(QLatin1String(colour)), c.colour && std::string(c.colour) == colour) << c.line;
    }
}

TEST(Viewer, ALaterStartHandsItsListingToTheRunningViewer) {
    App();
    testsupport::TempInstallation inst;
    inst.Write("tem/m01", "@第一次\n");
    inst.Write("tem/m02", "@第二次\n");
    inst.Write("tem/display", viewerfiles::RequestText("../tem/m01"));
    std::unique_ptr<PreviewWindow> first = StartViewer();
    ASSERT_NE(first, nullptr);
    first->show();
    EXPECT_TRUE(first->ShownHtml().contains(QStringLiteral("第一次")));

    inst.Write("tem/display", viewerfiles::RequestText("../tem/m02"));
    EXPECT_EQ(StartViewer(), nullptr);  // handed over, no second window
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->ShownHtml().contains(QStringLiteral("第二次")); }, 3000));
    EXPECT_TRUE(first->isVisible());

    // once the viewer is closed, the next start opens a new one
    first.reset();
    inst.Write("tem/display", viewerfiles::RequestText("../tem/m01"));
    std::unique_ptr<PreviewWindow> again = StartViewer();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ShownHtml().contains(QStringLiteral("第一次")));
}

TEST(Viewer, InstallationsHaveTheirOwnViewer) {
    EXPECT_EQ(ViewerServerName("/opt/a"), ViewerServerName("/opt/a/"));
    EXPECT_NE(ViewerServerName("/opt/a"), ViewerServerName("/opt/b"));
}

// The banner over the listing follows the sample marker of the data folder: shown while it is
// there, gone once the installation has its own data (marker removed), at the next request too.
TEST(Viewer, SampleDataBannerFollowsTheMarker) {
    App();
    testsupport::TempInstallation inst;
    inst.Write("tem/m01", "@圆筒1\n");
    inst.Write("tem/display", viewerfiles::RequestText("../tem/m01"));
    {
        PreviewWindow w;
        w.show();
        EXPECT_FALSE(w.SampleBannerShown());
        EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("SampleDataBanner"))->isVisible());
    }
    inst.Write("data/readme-SAMPLE.txt", "示例数据\n");  // the marker in another case
    PreviewWindow w;
    w.show();
    EXPECT_TRUE(w.SampleBannerShown());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("SampleDataBanner"))->isVisible());
    EXPECT_TRUE(w.SampleBannerText().startsWith(QStringLiteral("示例数据：")));
    EXPECT_FALSE(w.ShownHtml().contains(QStringLiteral("示例数据")));  // over the listing, not in it
    std::filesystem::remove(inst.Path("data/readme-SAMPLE.txt"));
    w.ShowRequest(viewerfiles::RequestText("../tem/m01"));
    EXPECT_FALSE(w.SampleBannerShown());
}

// The viewer opens at the right of the screen with its top below the main window's menu band.
TEST(Viewer, OpensBesideTheMenus) {
    struct { QRect available; int band; QSize preferred; QRect placed; } cases[] = {
        // 1600 x 1000 from (0, 0): x = 1600 - 900 = 700, y = 60, height 700
        {QRect(0, 0, 1600, 1000), 60, QSize(900, 700), QRect(700, 60, 900, 700)},
        // 800 x 600 below a 30-pixel panel: the full width; height 600 - 60 = 540 from 30 + 60
        {QRect(0, 30, 800, 600), 60, QSize(900, 700), QRect(0, 90, 800, 540)},
        // a second screen to the right: x = 1600 + 1280 - 900 = 1980
        {QRect(1600, 0, 1280, 1024), 50, QSize(900, 700), QRect(1980, 50, 900, 700)},
        // too low for the band (300 - 100 = 200 < 240): its height 300 from the top
        {QRect(0, 0, 1000, 300), 100, QSize(900, 700), QRect(100, 0, 900, 300)},
    };
    for (const auto& c : cases) EXPECT_EQ(ViewerPlacement(c.available, c.band, c.preferred), c.placed) << c.band;

    App();
    testsupport::TempInstallation inst;
    PreviewWindow w;
    w.show();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    EXPECT_GE(MainMenuBand(), 20);
    EXPECT_GE(w.frameGeometry().top(), available.top() + MainMenuBand());
    EXPECT_EQ(w.frameGeometry().right(), available.right());
}
