/*
 * Prepares a calculation's data sheet for printing and starts the converter that makes the report.
 * WriteResult leads: it finds the sheet by module number, writes the control file and optional
 * cover data, brings the sheet to the language of the style, then calls WordExec. Sheets are text
 * lines of a field number, a blank and a text, where field 0 starts a new sheet and names its
 * template. The steps pass their data on through files under relative paths, so the working
 * directory matters and two runs at once would overwrite each other's work files.
 */
#include "reportbuilder.h"
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>
#include "gbktext.h"
#include "installpath.h"
#include "numtext.h"
#include "organisation.h"
#include "platform.h"
#include "reporttemplate.h"
#include "filehelpers.h"

namespace {

const char kNoResult[] = "没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）";

// The replacement stands for the found word and everything after it on the line, which is why some
// rows carry a closing parenthesis.
struct Word {
    const char* from;
    const char* to;
};

// A row whose word contains another row's word comes before that row.
const Word kToEnglish[] = {
    {"热轧", "hot rolled)"},
    {"正火", "normalized)"},
    {"层板", "thin plate)"},
    {"扁钢", "flat steel"},
    {"T形钢", "T section steel"},
    {"不锈钢反置等边角钢", "stainless steel reversed equal side angle steel"},
    {"不锈钢等边角钢", "stainless steel equal side angle steel"},
    {"反置不等边角钢", "reversed varied side angle steel"},
    {"反置等边角钢", "reversed equal side angle steel"},
    {"不等边角钢", "varied side angle steel"},
    {"等边角钢", "equal side angle steel"},
    {"槽钢", "channel steel"},
    {"工字钢", "I-steel"},
    {"用户自定义", "defined by user"},
};

// Row order matters here as well: with "equal side angle steel" ahead of its stainless form, the
// shorter word would match inside the longer one and leave "stainless steel " standing before the
// Chinese text.
const Word kToChinese[] = {
    {"hot rolled", "热轧)"},
    {"normalized", "正火)"},
    {"thin plate", "层板)"},
    {"flat steel", "扁钢"},
    {"T section steel", "T形钢"},
    {"stainless steel reversed equal side angle steel", "不锈钢反置等边角钢"},
    {"stainless steel equal side angle steel", "不锈钢等边角钢"},
    {"reversed varied side angle steel", "反置不等边角钢"},
    {"reversed equal side angle steel", "反置等边角钢"},
    {"varied side angle steel", "不等边角钢"},
    {"equal side angle steel", "等边角钢"},
    {"channel steel", "槽钢"},
    {"I-steel", "工字钢"},
    {"defined by user", "用户自定义"},
};

// First position of word in line that starts on a character boundary, npos when none.
size_t FindOnBoundary(const std::string& line, const char* word) {
    size_t len = std::strlen(word);
    for (size_t i = 0; i + len <= line.size();) {
        if (line.compare(i, len, word) == 0) return i;
        // Stepping over both bytes of a GBK character keeps a match from starting at a second
        // byte; a lead byte at the very end of the line counts as one.
        i += gbk::IsLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() ? 2 : 1;
    }
    return std::string::npos;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
    return static_cast<bool>(out);
}

// Gives the number before the first blank: "12 abc" gives 12. A line that starts with a blank or
// with no number gives 0, and so counts as the start of a sheet.
int FieldOf(const std::string& line) {
    size_t blank = line.find(' ');
    return numtext::ParseLeadingInt((blank == std::string::npos ? line : line.substr(0, blank)).c_str());
}

std::string WithoutLeadingBlanks(const std::string& s) {
    size_t p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

// The language rewrite shared by ToEnglishRtf and ToChineseRtf.
void RewriteLanguage(const char* resultPath, bool toEnglish) {
    if (!resultPath) return;
    std::vector<std::string> lines;
    if (!ReadTextLines(resultPath, lines)) return;
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& raw : lines) {
        std::string line = WithoutLeadingBlanks(raw);
        // Empty lines are dropped for good, and the lines kept lose their leading blanks, so that
        // FieldOf finds their numbers.
        if (line.empty()) continue;
        line = report::TranslateLine(line, toEnglish);
        size_t blank = line.find(' ');
        // On a field 0 line the template name carries the language: "0 cover.rtf" becomes "0
        // xcover.rtf" for English, and the way back turns the x into a blank. A name that already
        // has its x is left alone, so the rewrite can run twice, as WriteResult does.
        if (blank != std::string::npos && numtext::ParseLeadingInt(line.substr(0, blank).c_str()) == 0) {
            std::string name = WithoutLeadingBlanks(line.substr(blank + 1));
            if (!name.empty()) {
                if (toEnglish) {
                    if (name[0] != 'x') name = "x" + name;
                } else if (name[0] == 'x') {
                    name[0] = ' ';
                }
                line = line.substr(0, blank) + " " + name;
            }
        }
        out.push_back(line);
    }
    // The new text goes to a work file first; when that write reports failure, the sheet itself
    // has not been touched.
    if (!WriteLines("../tem/tem1", out)) return;
    exchangefile("../tem/tem1", resultPath);
}

// One translation line matched to the data sheet: the field number, the text the sheet held before
// the exchange, and the count of field 0 lines up to that place, which tells apart equal field
// numbers in different sheets.
struct Pair {
    int field;
    std::string text;
    int sheet;
};

// The converter's end: the documents it names on standard output were written but could not be
// opened; the user is told which and where they are. Any other failure shows what it reported.
void TellUnopenedDocuments(const platform::ProgramOutcome& outcome) {
    std::vector<std::string> docs;
    {
        std::istringstream in(outcome.Output);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) docs.push_back(line);
        }
    }
    // Named documents take precedence over the exit code; without any, code 0 means there is
    // nothing to tell.
    if (docs.empty()) {
        if (outcome.ExitCode == 0) return;
        std::string text = "报告转换程序 rtfpress 没有完成（退出代码 " + std::to_string(outcome.ExitCode) + "）。";
        if (!outcome.Errors.empty()) text += "\n" + outcome.Errors;
        platform::ShowMessage("错误信息", text, platform::Icon::Error);
        return;
    }
    const size_t slash = docs[0].find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : docs[0].substr(0, slash);
    std::string text = "计算书文档已写入文件夹 " + gbk::FromUtf8(folder) + "：\n    ";
    for (size_t i = 0; i < docs.size(); ++i) {
        const std::string& d = docs[i];
        // The slash in the comparison keeps "/a/r2/3.rtf" from passing as a document of "/a/r".
        // Documents outside the first one's folder are shown with their whole path.
        const bool here = d.size() > folder.size() && d.compare(0, folder.size() + 1, folder + "/") == 0;
        text += (i ? "、" : "") + gbk::FromUtf8(here ? d.substr(folder.size() + 1) : d);
    }
    text += "\n但没有能打开 RTF 文档的程序（或该程序打开时出错），文档没有打开。\n"
            "请安装能打开 RTF 文档的程序（例如 LibreOffice Writer），或用其他程序从该文件夹中打开这些文档。";
    platform::ShowMessage("错误信息", text, platform::Icon::Error);
}

}  // namespace

namespace report {

// The first table row found anywhere in the line wins and the rest of the line is cut: "3 20(热轧)"
// becomes "3 20(hot rolled)". A line without a table word comes back unchanged.
std::string TranslateLine(const std::string& line, bool toEnglish) {
    const Word* table = toEnglish ? kToEnglish : kToChinese;
    size_t rows = toEnglish ? std::size(kToEnglish) : std::size(kToChinese);
    for (size_t r = 0; r < rows; ++r) {
        size_t at = FindOnBoundary(line, table[r].from);
        if (at != std::string::npos) return line.substr(0, at) + table[r].to;
    }
    return line;
}

// Replaces the first letter of the extension by x: "a/job.dat" gives "a/job.xat". A dot in a
// folder name does not count, so "a.b/job" gives "a.b/job.x".
std::string TranslationPath(const std::string& resultPath) {
    size_t slash = resultPath.find_last_of('/');
    size_t dot = resultPath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 >= resultPath.size())
        return resultPath + ".x";
    std::string t = resultPath;
    t[dot + 1] = 'x';
    return t;
}

}  // namespace report

void ToEnglishRtf(const char* resultPath) { RewriteLanguage(resultPath, true); }
void ToChineseRtf(const char* resultPath) { RewriteLanguage(resultPath, false); }

// Exchanges texts between the data sheet and its translation file, so that a second call can bring
// the first ones back. With the translation "1", "3 Ab" and the sheet line "3 Xy", the sheet gets
// "3 Ab" and the translation becomes "2", "3  Xy".
void ModifyDataFile(const char* resultPath) {
    if (!resultPath) return;
    std::string transPath = report::TranslationPath(resultPath);
    std::vector<std::string> trans, data;
    if (!ReadTextLines(transPath, trans)) return;
    if (!ReadTextLines(resultPath, data)) return;

    size_t first = 0;
    while (first < trans.size() && trans[first].empty()) ++first;
    if (first == trans.size()) return;
    int flag = numtext::ParseLeadingInt(trans[first].c_str());
    // The flag tells the language of the texts waiting in the translation file, 2 being English,
    // so it turns over with the exchange.
    int newFlag = flag == 2 ? 1 : 2;

    // Pairing: each translation line with a blank finds the next data line of its field number.
    std::vector<std::string> entries;  // translation lines with a blank, in order
    for (size_t i = first + 1; i < trans.size(); ++i)
        if (trans[i].find(' ') != std::string::npos) entries.push_back(trans[i]);
    std::vector<Pair> pairs;
    // The position only moves forward, so translation lines must stand in the order of the sheet;
    // one without a partner uses up the remaining data lines and ends the pairing.
    size_t pos = 0;
    int sheet = 0;
    for (const std::string& e : entries) {
        int f = FieldOf(e);
        bool found = false;
        while (pos < data.size()) {
            const std::string& line = data[pos++];
            if (line.empty()) continue;
            int lf = FieldOf(line);
            // Counted before the comparison, so a field 0 line belongs to the sheet it opens.
            if (lf == 0) ++sheet;
            if (lf == f) {
                size_t blank = line.find(' ');
                std::string text = blank == std::string::npos ? std::string() : line.substr(blank + 1);
                pairs.push_back({f, WithoutLeadingBlanks(text), sheet});
                found = true;
                break;
            }
        }
        if (!found) break;  // the data sheet is exhausted: the remaining lines stay as they are
    }

    // Replacement: the k-th translation line gives its text to the field of the k-th pair.
    for (size_t k = 0; k < pairs.size(); ++k) {
        // Field 0 lines serve only to keep the pairing in step; their template names are not
        // replaced.
        if (pairs[k].field <= 0) continue;
        const std::string& e = entries[k];
        std::string newText = e.substr(e.find(' '));
        // Counts sheets just as the pairing did. Replacing a text leaves the field number in
        // place, so the counts still agree for later pairs.
        int seen = 0;
        for (std::string& line : data) {
            if (line.empty()) continue;
            int lf = FieldOf(line);
            if (lf == 0) {
                ++seen;
                continue;
            }
            if (lf == pairs[k].field && seen == pairs[k].sheet) {
                size_t blank = line.find(' ');
                line = (blank == std::string::npos ? line : line.substr(0, blank)) + newText;
            }
        }
    }
    if (!pairs.empty()) {
        // The sheet is written before the translation file: on a failed write the return leaves
        // the old texts and flag, which still fit the unchanged sheet.
        if (!WriteLines("../tem/temp", data)) return;
        exchangefile("../tem/temp", resultPath);
    }

    std::string out = std::to_string(newFlag) + "\n";
    for (const Pair& p : pairs) out += std::to_string(p.field) + "  " + p.text + "\n";
    // Pairs are always a leading run of the entries, so the unmatched ones start at this index.
    for (size_t k = pairs.size(); k < entries.size(); ++k) out += entries[k] + "\n";
    std::ofstream(transPath, std::ios::binary | std::ios::trunc) << out;
}

// Writes the cover as a small data sheet of its own; styles other than 2 get the Chinese template
// and name.
void FillCover(const char*, int style) {
    std::string text = style == 2 ? "0 xcover.rtf\n3 " + OrganisationNameEnglish() + "\n"
                                  : "0 cover.rtf\n3 " + OrganisationName() + "\n";
    std::ofstream("../tem/cover.dat", std::ios::binary | std::ios::trunc) << text;
}

void WordExec(int style, const char*) {
    if (dottortf(style) != 0) return;
    LocateExe();
    std::string root = InstallationFolder();
    std::string program = root + "/BIN/rtfpress";
    // The style is passed on raised by ten, so style 2 arrives as "12".
    std::vector<std::string> args = {root + "/dot/print1.ctr", std::to_string(10 + style)};
    // the converter reports documents it could not open; the user hears of them when it ends
    if (!platform::StartWatchedProgram(program, args, TellUnopenedDocuments))
        platform::ShowMessage("错误信息", "报告转换程序 " + gbk::FromUtf8(program) + " 不能启动。", platform::Icon::Error);
}

const char* GetCompanyNameE() {
    // every text handed out stays valid: each distinct value is kept once
    static std::set<std::string> names;
    // Inserting into a std::set does not move the strings already in it, so earlier pointers
    // survive; a vector could move them as it grows.
    return names.insert(OrganisationNameEnglish()).first->c_str();
}

// A style of zero or less ends the call silently, while an unknown module or an absent sheet is
// reported to the user.
void WriteResult(int module, int style, bool withCover, const char* projectPath) {
    if (style <= 0) return;
    LocateExe();
    std::vector<std::string> lines;
    std::vector<std::string> words;
    if (ReadTextLines("../dot/suffix.txt", lines)) {
        for (const std::string& l : lines) {
            std::istringstream in(l);
            std::string w;
            while (in >> w) words.push_back(w);
        }
    }
    // An unreadable suffix file leaves the word list empty, so every module number ends here.
    // Module 1 takes the first word.
    if (module < 1 || static_cast<size_t>(module) > words.size() || !projectPath) {
        platform::ShowMessage("错误信息", kNoResult, platform::Icon::Error);
        return;
    }
    std::string ext = words[module - 1].substr(0, 3);
    std::string resultPath = getfilename(projectPath) + "." + ext;
    if (!installpath::Exists(resultPath)) {
        platform::ShowMessage("错误信息", kNoResult, platform::Icon::Error);
        return;
    }

    std::string control;
    if (withCover) {
        FillCover(projectPath, style);
        control += "../tem/cover.dat\n";
    }
    control += resultPath;
    // The temporary stream closes at the end of the statement, so the control file is complete
    // before the converter is started.
    std::ofstream("../dot/print.ctr", std::ios::binary | std::ios::trunc) << control;

    // Language step: the data sheet is brought to the language of the style.
    std::vector<std::string> trans;
    // Stays 0 when there is no translation file or no leading number in it, and the sheet is then
    // printed in the language it has.
    int flag = 0;
    if (ReadTextLines(report::TranslationPath(resultPath), trans)) {
        // the flag stands on the first line that is not empty, as ModifyDataFile reads it
        for (const std::string& line : trans) {
            if (line.empty()) continue;
            flag = numtext::ParseLeadingInt(line.c_str());
            break;
        }
    }
    if (flag > 0) {
        bool english = style == 2;
        if (english)
            ToEnglishRtf(resultPath.c_str());
        else
            ToChineseRtf(resultPath.c_str());
        // Texts are exchanged only when the translation file holds the wanted language; style 3
        // counts as Chinese. With style 2 and flag 2 the English texts move into the sheet and the
        // flag becomes 1, so printing in style 2 again leaves them there.
        if (style == flag || (style == 3 && flag == 1)) {
            ModifyDataFile(resultPath.c_str());
            // the texts brought back from the translation file get the table words of the style too
            if (english)
                ToEnglishRtf(resultPath.c_str());
            else
                ToChineseRtf(resultPath.c_str());
        }
    }
    WordExec(style, projectPath);
}
