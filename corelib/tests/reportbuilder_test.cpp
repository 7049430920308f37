/*
 * Drives the report chain on a temporary installation and compares what it leaves behind. A test
 * writes a data sheet (kq5.m01), its translation file (kq5.x01) and tiny templates, calls
 * WriteResult with a module number, a style (1 Chinese, 2 English, 3 concise), a cover flag and
 * the project path, then reads the files in tem and dot and the messages and program starts kept
 * by the recording desktop. An English request exchanges texts between sheet and translation file,
 * and a later Chinese one exchanges them back, so the outcome of a run depends on the runs before
 * it. The last two tests call the translation functions directly.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include "recordingdesktop.h"
#include "reportbuilder.h"
#include "reporttemplate.h"
#include "filehelpers.h"
#include "testsupport.h"

namespace fs = std::filesystem;

namespace {

// An installation whose folder name holds a blank, made current (its BIN) for the test.
struct Installation {
    testsupport::TempFolder tmp;
    fs::path root = tmp.path / "my app";
    // Members initialise in declaration order, before the constructor body runs, so this holds the
    // working directory from before the change to BIN.
    fs::path old = fs::current_path();
    platform::RecordingDesktop desktop;
    Installation() {
        for (const char* d : {"BIN", "data", "dot", "tem"}) fs::create_directories(root / d);
        // The report code reaches its folders by relative paths such as ../tem/doc1.rtf, so the
        // working directory must be BIN before WriteResult is called.
        fs::current_path(root / "BIN");
    }
    ~Installation() {
        // The error_code form keeps a failed change of directory from throwing out of the
        // destructor.
        std::error_code ec;
        fs::current_path(old, ec);
    }
    void Write(const std::string& rel, const std::string& bytes) const {
        // Binary mode keeps line ends as given, which the byte comparisons rely on. The stream is
        // a temporary, so the file is closed by the end of the statement and can be read at once.
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& rel) const { return testsupport::ReadFile(root / rel); }
    std::string Project() const { return (root / "tem" / "kq5.vdz").string(); }
    // Maps the path of each regular file to its bytes. Two equal snapshots mean that no file was
    // added, removed or altered between them; a new empty folder would not show.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) files[e.path().string()] = testsupport::ReadFile(e.path());
        return files;
    }
};

// Two sheets as the cylinder writer leaves them: a main sheet and an extra-load sheet whose
// field-0 line is followed by an empty line.
const std::string kSheet =
    "0 M01IDCYL1.RTF\n1 内压圆筒设计 \n2 设计院\n3 1.6\n11 Q345R(热轧)\n12 板材\n25 合格\n"
    "0 M01IDLOADCYL1.RTF\n\n1 承受组合载荷的圆筒应力评定 \n2 1000\n21 不合格\n";
// The first line is a flag: 2 while the file holds the English texts, 1 once they have been
// exchanged for the Chinese ones. The pairs follow in sheet order, and that order matters: field 1
// occurs twice, once for each sheet. Fields 3 and 11 have no pair, so the exchange does not cover
// them.
const std::string kTranslation =
    "2\n1 Design Cylinder Subjected to Internal Pressure \n2 Design Institute\n12 PLATE\n25 Pass\n"
    "1 Stress Evaluation for Cylinder Subjected to ExtraLoadings \n21 Fail\n";

struct ReportFixture : ::testing::Test {
    Installation inst;
    void SetUp() override {
        // Module 1 picks the first word, m01, and so kq5.m01. The words are spread over two lines
        // with uneven blanks. There are eight, so module 9 has no entry.
        inst.Write("dot/suffix.txt", "m01 m02\nm03  m04 m05 m06 m07 m08\n");
        // The Chinese name comes first and the English one second; the cover's field 3 takes the
        // line that fits the language.
        inst.Write("data/organisation.txt", "设计院\nDesign Institute\n");
        inst.Write("tem/kq5.m01", kSheet);
        inst.Write("tem/kq5.x01", kTranslation);
        // A mark such as $$$011 is replaced by the text of field 11. The letters before the first
        // bar differ between templates, so an expected document also proves which template was
        // used.
        const std::string cn = "{\\rtf1\\ansi\\ansicpg936 ";
        inst.Write("dot/M01IDCYL1.RTF", cn + "C|$$$001|$$$002|$$$003|$$$011|$$$012|$$$025}");
        inst.Write("dot/M01IDLOADCYL1.RTF", cn + "CL|$$$001|$$$002|$$$021}");
        inst.Write("dot/xM01IDCYL1.RTF", "{\\rtf1 E|$$$001|$$$002|$$$003|$$$011|$$$012|$$$025}");
        inst.Write("dot/xM01IDLOADCYL1.RTF", "{\\rtf1 EL|$$$001|$$$002|$$$021}");
        // The concise templates ask for fewer fields: 1 and 25 of the main sheet, 21 of the
        // extra-load sheet.
        inst.Write("dot/sM01IDCYL1.RTF", cn + "S|$$$001|$$$025}");
        inst.Write("dot/sM01IDLOADCYL1.RTF", cn + "SL|$$$021}");
        inst.Write("dot/cover.rtf", cn + "COVER|$$$003}");
        inst.Write("dot/xcover.rtf", "{\\rtf1 XCOVER|$$$003}");
        inst.Write("dot/scover.rtf", cn + "SCOVER|$$$003}");
    }
    // Expected texts go through the same escape function as the report, so these tests check which
    // text lands where, not the escaping itself.
    static std::string Cn(const std::string& gbk) { return report::RtfEscape(gbk, true); }
    // Joins doc1.rtf, doc2.rtf and so on, and stops at the first number that is absent. A document
    // left from an earlier run would be counted too, so callers that change the number of
    // documents must delete the old ones first.
    std::string Docs() const {
        std::string all;
        for (int k = 1; fs::exists(inst.root / "tem" / ("doc" + std::to_string(k) + ".rtf")); ++k)
            all += inst.Read("tem/doc" + std::to_string(k) + ".rtf") + "\n";
        return all;
    }
};

}  // namespace

TEST_F(ReportFixture, EachStyleWithAndWithoutCover) {
    const std::string root = inst.root.string();
    const std::string chinese = "{\\rtf1\\ansi\\ansicpg936 C|" + Cn("内压圆筒设计 ") + "|" + Cn("设计院") + "|1.6|" +
                                Cn("Q345R(热轧)") + "|" + Cn("板材") + "|" + Cn("合格") + "}\n" +
                                "{\\rtf1\\ansi\\ansicpg936 CL|" + Cn("承受组合载荷的圆筒应力评定 ") + "|1000|" +
                                Cn("不合格") + "}\n";
    // Field 11 has no pair in the translation file; its 热轧 becomes "hot rolled" through the word
    // table. Fields 3 and 2 of the second sheet are plain numbers and pass unchanged.
    const std::string english =
        "{\\rtf1 E|Design Cylinder Subjected to Internal Pressure |Design Institute|1.6|Q345R(hot rolled)|PLATE|Pass}\n"
        "{\\rtf1 EL|Stress Evaluation for Cylinder Subjected to ExtraLoadings |1000|Fail}\n";
    const std::string concise = "{\\rtf1\\ansi\\ansicpg936 S|" + Cn("内压圆筒设计 ") + "|" + Cn("合格") + "}\n" +
                                "{\\rtf1\\ansi\\ansicpg936 SL|" + Cn("不合格") + "}\n";
    struct Case { int style; bool cover; std::string docs; };
    // The cases share one installation and run in this order. Each starts from the sheet the
    // previous one left, so the concise case right after the English ones also proves that the
    // Chinese texts were brought back.
    const Case cases[] = {
        {1, false, chinese},
        {1, true, "{\\rtf1\\ansi\\ansicpg936 COVER|" + Cn("设计院") + "}\n" + chinese},
        {2, false, english},
        {2, true, "{\\rtf1 XCOVER|Design Institute}\n" + english},
        {3, true, "{\\rtf1\\ansi\\ansicpg936 SCOVER|" + Cn("设计院") + "}\n" + concise},
        {3, false, concise},
        {1, false, chinese},  // back to Chinese after the English report
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + (c.cover ? " with cover" : ""));
        // A run with cover leaves three documents and one without leaves two; without this a stale
        // doc3.rtf would be read by Docs().
        for (auto& e : fs::directory_iterator(inst.root / "tem"))
            if (e.path().filename().string().rfind("doc", 0) == 0) fs::remove(e.path());
        inst.desktop.starts.clear();
        WriteResult(1, c.style, c.cover, inst.Project().c_str());
        EXPECT_TRUE(inst.desktop.messages.empty());
        const std::string result = root + "/tem/kq5.m01";
        // The cover's data file stands before the sheet, so the cover becomes doc1 and the two
        // sheets move to doc2 and doc3.
        EXPECT_EQ(inst.Read("dot/print.ctr"), c.cover ? "../tem/cover.dat\n" + result : result);
        if (c.cover) {
            // Style 2 writes the prefixed template name into the cover data. Style 3 still writes
            // cover.rtf here, although its document comes from scover.rtf.
            EXPECT_EQ(inst.Read("tem/cover.dat"), c.style == 2 ? "0 xcover.rtf\n3 Design Institute\n"
                                                               : "0 cover.rtf\n3 设计院\n");
        }
        int docs = c.cover ? 3 : 2;
        std::string list, chunks;
        for (int k = 1; k <= docs; ++k) {
            list += "../tem/doc" + std::to_string(k) + ".rtf\n";
            chunks += "../tem/tem" + std::to_string(k) + "\n";
        }
        EXPECT_EQ(inst.Read("dot/print0.ctr"), chunks);
        EXPECT_EQ(inst.Read("dot/print1.ctr"), list);
        EXPECT_EQ(Docs(), c.docs);
        ASSERT_EQ(inst.desktop.starts.size(), 1u);
        EXPECT_EQ(inst.desktop.starts[0].program, root + "/BIN/rtfpress");
        // The converter gets the document list and 10 plus the style, for example 13 for the
        // concise report. The arguments are separate strings, so the blank in "my app" does not
        // split the path.
        EXPECT_EQ(inst.desktop.starts[0].args,
                  (std::vector<std::string>{root + "/dot/print1.ctr", std::to_string(10 + c.style)}));
    }
}

TEST_F(ReportFixture, LanguageRoundTripRestoresTheSheet) {
    // Reads the sheet as pairs of number and text, skipping empty lines and the blanks after the
    // number. The exchange drops the empty line and puts two blanks after a number, so a byte
    // comparison would fail on a sheet whose content is restored. Trailing blanks still count.
    auto fields = [&]() {
        std::vector<std::pair<int, std::string>> f;
        std::vector<std::string> lines;
        ReadTextLines((inst.root / "tem/kq5.m01").string(), lines);
        for (auto& l : lines) {
            if (l.empty()) continue;
            size_t b = l.find(' ');
            size_t v = l.find_first_not_of(' ', b);
            // A line that holds just a number gives an empty text: both searches then end in npos.
            f.push_back({std::stoi(l.substr(0, b)), v == std::string::npos ? "" : l.substr(v)});
        }
        return f;
    };
    auto original = fields();
    WriteResult(1, 1, false, inst.Project().c_str());
    const std::string chineseDocs = Docs();
    EXPECT_EQ(fields(), original);
    EXPECT_EQ(inst.Read("tem/kq5.x01"), kTranslation);  // no exchange for Chinese texts already there

    WriteResult(1, 2, false, inst.Project().c_str());
    const std::string englishDocs = Docs();
    const std::string englishSheet = inst.Read("tem/kq5.m01");
    // The field-0 names have gained an x, which selects the English templates, and the empty line
    // after the second one is gone.
    EXPECT_EQ(englishSheet,
              "0 xM01IDCYL1.RTF\n1 Design Cylinder Subjected to Internal Pressure \n2 Design Institute\n3 1.6\n"
              "11 Q345R(hot rolled)\n12 PLATE\n25 Pass\n0 xM01IDLOADCYL1.RTF\n"
              "1 Stress Evaluation for Cylinder Subjected to ExtraLoadings \n2 1000\n21 Fail\n");
    // The translation file now keeps the displaced Chinese texts under flag 1. Field 11 is not
    // among them, so its way back is the word table.
    EXPECT_EQ(inst.Read("tem/kq5.x01"),
              "1\n1  内压圆筒设计 \n2  设计院\n12  板材\n25  合格\n1  承受组合载荷的圆筒应力评定 \n21  不合格\n");

    // a second English request finds flag 1 and exchanges nothing
    WriteResult(1, 2, false, inst.Project().c_str());
    EXPECT_EQ(inst.Read("tem/kq5.m01"), englishSheet);
    EXPECT_EQ(Docs(), englishDocs);

    WriteResult(1, 1, false, inst.Project().c_str());
    EXPECT_EQ(fields(), original);
    EXPECT_EQ(Docs(), chineseDocs);
    EXPECT_EQ(inst.Read("tem/kq5.x01").substr(0, 2), "2\n");
    EXPECT_TRUE(inst.desktop.messages.empty());
}

// The text of field 4 is in the translation file and in the word table as well. The round trip
// shows that the two replacements do not disturb each other.
TEST_F(ReportFixture, TableWordsOfTranslatedFieldsComeBack) {
    // a ring sheet whose section type is also in the English file
    inst.Write("tem/kq5.m01", "0 M01EDCYLSRING.RTF\n1 Q345R\n4 反置不等边角钢\n");
    inst.Write("tem/kq5.x01", "2\n4 reversed varied side angle steel\n");
    inst.Write("dot/M01EDCYLSRING.RTF", "{\\rtf1\\ansi\\ansicpg936 $$$004}");
    inst.Write("dot/xM01EDCYLSRING.RTF", "{\\rtf1 $$$004}");
    WriteResult(1, 2, false, inst.Project().c_str());
    EXPECT_EQ(inst.Read("tem/doc1.rtf"), "{\\rtf1 reversed varied side angle steel}");
    WriteResult(1, 1, false, inst.Project().c_str());
    EXPECT_EQ(inst.Read("tem/doc1.rtf"), "{\\rtf1\\ansi\\ansicpg936 " + Cn("反置不等边角钢") + "}");
}

TEST_F(ReportFixture, LanguageFlagAfterEmptyLines) {
    // a translation file whose blocks each begin with a line end and the flag, as the nozzle
    // sheets are written: the English report still gets the English texts
    inst.Write("tem/kq5.m01", "0 M01EDCYLSRING.RTF\n1 Q345R\n4 反置不等边角钢\n");
    inst.Write("tem/kq5.x01", "\n2\n4 reversed varied side angle steel\n");
    inst.Write("dot/xM01EDCYLSRING.RTF", "{\\rtf1 $$$004}");
    WriteResult(1, 2, false, inst.Project().c_str());
    EXPECT_EQ(inst.Read("tem/doc1.rtf"), "{\\rtf1 reversed varied side angle steel}");
}

TEST_F(ReportFixture, MissingDataSheetChangesNoFile) {
    // The run asks for a cover, so a cover.dat or print.ctr written before the sheet is looked for
    // would show in the snapshot.
    auto run = [&](int module, const char* why) {
        auto before = inst.Snapshot();
        inst.desktop.messages.clear();
        WriteResult(module, 1, true, inst.Project().c_str());
        // ASSERT leaves the lambda and not the test: it guards the index 0 below, and the
        // remaining runs still take place.
        ASSERT_EQ(inst.desktop.messages.size(), 1u) << why;
        EXPECT_EQ(inst.desktop.messages[0].caption, "错误信息") << why;
        EXPECT_EQ(inst.desktop.messages[0].text, "没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）") << why;
        EXPECT_EQ(inst.desktop.messages[0].icon, platform::Icon::Error) << why;
        EXPECT_EQ(inst.Snapshot(), before) << why;
        EXPECT_TRUE(inst.desktop.starts.empty()) << why;
    };
    run(2, "no kq5.m02");
    run(0, "module 0");
    run(9, "past the suffix table");
    // Comes after the other runs because they need the table to look up their suffix.
    fs::remove(inst.root / "dot/suffix.txt");
    run(1, "no suffix table");

    auto before = inst.Snapshot();
    WriteResult(1, 0, true, inst.Project().c_str());  // cancelled
    EXPECT_EQ(inst.Snapshot(), before);
}

TEST_F(ReportFixture, NoTranslationFileLeavesTheSheetAlone) {
    fs::remove(inst.root / "tem/kq5.x01");
    WriteResult(1, 2, false, inst.Project().c_str());
    // Equal bytes mean that even the word table left the sheet alone: 热轧 stays and the field-0
    // names get no x.
    EXPECT_EQ(inst.Read("tem/kq5.m01"), kSheet);
    // the empty line after the second field-0 line does not end the data
    EXPECT_EQ(inst.Read("dot/print1.ctr"), "../tem/doc1.rtf\n../tem/doc2.rtf\n");
}

TEST_F(ReportFixture, ConverterThatCannotStartIsReported) {
    // Makes the desktop answer that the program could not be started.
    inst.desktop.startResult = false;
    WriteResult(1, 1, false, inst.Project().c_str());
    ASSERT_EQ(inst.desktop.messages.size(), 1u);
    EXPECT_NE(inst.desktop.messages[0].text.find("rtfpress"), std::string::npos);
}

TEST_F(ReportFixture, ConverterEndTellsOfDocumentsItCouldNotOpen) {
    WriteResult(1, 1, false, inst.Project().c_str());
    ASSERT_EQ(inst.desktop.starts.size(), 1u);
    // The callback is called here after WriteResult has returned, so it must not refer to that
    // call's local variables.
    platform::ProgramEnded ended = inst.desktop.starts[0].whenEnded;
    ASSERT_TRUE(ended);  // the converter is watched
    const std::string tem = (inst.root / "tem").string();
    // An outcome holds exit code, output and error text. Code 0 stays silent. With code 3 the
    // output lists documents line by line, also with \r\n ends: the first one's folder heads the
    // message, documents in that folder appear by file name, and one from elsewhere keeps its full
    // path. Code 1 is reported with the error text, and -1 as not completed.
    struct Case { platform::ProgramOutcome outcome; std::vector<std::string> said; } cases[] = {
        {{0, "", ""}, {}},
        {{3, tem + "/doc1.rtf\n" + tem + "/doc2.rtf\r\n", ""},
         {"计算书文档已写入文件夹 " + tem + "：\n    doc1.rtf、doc2.rtf\n", "LibreOffice Writer"}},
        {{3, "/elsewhere/doc9.rtf\n" + tem + "/doc1.rtf\n", ""}, {"文件夹 /elsewhere：\n    doc9.rtf、" + tem + "/doc1.rtf\n"}},
        {{1, "", "[rtfpress] 没有找到计算书文档: x.rtf\n"}, {"退出代码 1", "没有找到计算书文档: x.rtf"}},
        {{-1, "", ""}, {"rtfpress 没有完成"}},
    };
    for (const Case& c : cases) {
        inst.desktop.messages.clear();
        ended(c.outcome);
        SCOPED_TRACE(c.outcome.Output + c.outcome.Errors);
        if (c.said.empty()) {
            EXPECT_TRUE(inst.desktop.messages.empty());
            continue;
        }
        ASSERT_EQ(inst.desktop.messages.size(), 1u);
        EXPECT_EQ(inst.desktop.messages[0].caption, "错误信息");
        for (const std::string& part : c.said)
            EXPECT_NE(inst.desktop.messages[0].text.find(part), std::string::npos) << inst.desktop.messages[0].text;
    }
}

TEST_F(ReportFixture, MissingTemplateStartsNoConverter) {
    // The first sheet's template is still there, but one absent template is enough to keep the
    // converter from starting on a partial report.
    fs::remove(inst.root / "dot/M01IDLOADCYL1.RTF");
    WriteResult(1, 1, false, inst.Project().c_str());
    ASSERT_EQ(inst.desktop.messages.size(), 1u);
    EXPECT_NE(inst.desktop.messages[0].text.find("M01IDLOADCYL1.RTF"), std::string::npos);
    EXPECT_TRUE(inst.desktop.starts.empty());
}

TEST(ReportLanguage, TranslateLineTable) {
    // The flag gives the direction, true for into English. Some words contain others: 反置不等边角钢 ends
    // in 不等边角钢, which has a translation of its own, so the longer word must win.
    struct { const char* in; bool english; const char* out; } cases[] = {
        {"15 反置不等边角钢", true, "15 reversed varied side angle steel"},
        {"11 Q345R(热轧)", true, "11 Q345R(hot rolled)"},
        {"11 Q345R(正火) rest", true, "11 Q345R(normalized)"},  // the rest of the line goes
        {"4 不锈钢反置等边角钢", true, "4 stainless steel reversed equal side angle steel"},
        {"4 不等边角钢", true, "4 varied side angle steel"},
        {"16 用户自定义", true, "16 defined by user"},
        {"11 Q345R(hot rolled)", false, "11 Q345R(热轧)"},
        {"4 reversed equal side angle steel", false, "4 反置等边角钢"},
        {"4 I-steel", false, "4 工字钢"},
        {"3 1.6", true, "3 1.6"},
        // the bytes of a word inside other characters: C4B2 DBB8 D6A1 holds B2DB B8D6 ("槽钢")
        {"1 \xc4\xb2\xdb\xb8\xd6\xa1", true, "1 \xc4\xb2\xdb\xb8\xd6\xa1"},
        // "I" (0x49) as the trail byte of 0x8149 does not start "I-steel"
        {"4 \x81I-steel", false, "4 \x81I-steel"},
    };
    for (auto& c : cases) EXPECT_EQ(report::TranslateLine(c.in, c.english), c.out) << c.in;
    // The m of the extension becomes x; the module digits and the blank in the folder name stay.
    EXPECT_EQ(report::TranslationPath("/a b/tem/kq5.m01"), "/a b/tem/kq5.x01");
}

TEST(ReportLanguage, NoFixedLimitsDropContent) {
    testsupport::TempInstallation inst;
    // 300 sheets (more than 290 names), 450 pairs (more than 400), a line of 300 characters
    std::string sheet, trans = "2\n";
    std::string longText(300, 'L');
    // The Chinese titles are all alike, so a title can find its sheet by order alone. The sheet
    // gets 300 x 2 + 150 = 750 lines. The translation file gets the flag, 450 pairs and the
    // unmatched field 9, 452 lines in all.
    for (int s = 0; s < 300; ++s) {
        sheet += "0 T" + std::to_string(s) + ".RTF\n1 标题\n";
        if (s < 150) sheet += "7 是\n";
        trans += "1 Title" + std::to_string(s) + "\n";
        if (s < 150) trans += "7 " + longText + "\n";
    }
    trans += "9 no such field\n";  // found nowhere: kept in the translation file
    inst.Write("tem/kq5.m01", sheet);
    inst.Write("tem/kq5.x01", trans);
    ToEnglishRtf("../tem/kq5.m01");
    ModifyDataFile("../tem/kq5.m01");
    std::vector<std::string> lines;
    ReadTextLines("../tem/kq5.m01", lines);
    ASSERT_EQ(lines.size(), 750u);
    EXPECT_EQ(lines[0], "0 xT0.RTF");
    EXPECT_EQ(lines[1], "1 Title0");
    EXPECT_EQ(lines[2], "7 " + longText);
    // The first 150 sheets take three lines each and the later ones two, so sheet 299 starts at
    // 450 + 149 x 2 = 748.
    EXPECT_EQ(lines[748], "0 xT299.RTF");
    EXPECT_EQ(lines[749], "1 Title299");
    std::vector<std::string> back;
    ReadTextLines("../tem/kq5.x01", back);
    ASSERT_EQ(back.size(), 452u);
    EXPECT_EQ(back[0], "1");
    EXPECT_EQ(back[3], "1  标题");
    EXPECT_EQ(back[451], "9 no such field");
}
