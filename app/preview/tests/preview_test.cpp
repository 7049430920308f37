// The result viewer offscreen: listing markers, the title file, closing when the program asks.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <clocale>
#include <filesystem>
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
