// The result viewer offscreen: listing markers, the title file, closing when the program asks.
#include <gtest/gtest.h>
#include <QApplication>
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
