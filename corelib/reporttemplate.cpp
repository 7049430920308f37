/*
 * Turns the data sheets of a run into filled RTF documents in two phases that exchange their data
 * through files. The first phase cuts the listed sheets into chunk files and writes a list of
 * them; the second reads that list back, so it depends on the first having run. For each chunk,
 * the lines become a table of 1000 field texts, field 0 picks the template, and the texts are
 * brought to fixed notation, then escaped, then inserted. The template is scanned by one walker
 * with callbacks, which serves both filling and deciding whether optional rows appear.
 */
#include "reporttemplate.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <fstream>
#include <vector>
#include "gbktext.h"
#include "installpath.h"
#include "numtext.h"
#include "platform.h"
#include "filehelpers.h"

namespace report {

namespace {

// Code points of a UTF-8 text (the text comes from our own conversion, so it is well formed).
std::vector<unsigned long> CodePoints(const std::string& utf8) {
    std::vector<unsigned long> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The lead byte keeps its low payload bits. For E4 B8 80, extra is 2 and the mask 0x0F,
        // which gives 4; the two following bytes add six bits each: 4, 0x138, 0x4E00.
        unsigned long cp = extra == 0 ? c : (c & (0x3F >> extra));
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra) && i + j < utf8.size(); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3F);
        out.push_back(cp);
        // j counts the bytes really consumed, at least one, so the loop advances and stays within
        // the text even if the last sequence is cut short.
        i += j;
    }
    return out;
}

void AppendUnicodeEscape(std::string& out, unsigned long cp) {
    auto unit = [&out](unsigned long u) {
        long v = u > 0x7FFF ? static_cast<long>(u) - 0x10000 : static_cast<long>(u);  // signed 16-bit
        out += "\\u" + std::to_string(v) + "?";
    };
    if (cp > 0xFFFF) {
        cp -= 0x10000;
        unit(0xD800 + (cp >> 10));
        unit(0xDC00 + (cp & 0x3FF));
    } else {
        unit(cp);
    }
}

const char kHex[] = "0123456789abcdef";

void AppendHexEscape(std::string& out, unsigned char c) {
    out += "\\'";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

// Works on whole GBK characters, not single bytes. A trail byte can have the value of a backslash
// or brace, and escaping it as RTF syntax would tear the character apart.
std::string RtfEscape(const std::string& value, bool codePage936) {
    std::string out;
    out.reserve(value.size() * 2);
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            AppendHexEscape(out, c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // one GBK character: a lead byte and its trail byte (which may be '\\', '{' or '}')
            size_t len = (gbk::IsLeadByte(c) && i + 1 < value.size()) ? 2 : 1;
            // A lead byte that ends the value has no partner and is passed on alone, with length
            // 1.
            std::string ch = value.substr(i, len);
            if (codePage936) {
                for (char b : ch) AppendHexEscape(out, static_cast<unsigned char>(b));
            } else {
                for (unsigned long cp : CodePoints(gbk::ToUtf8(ch))) AppendUnicodeEscape(out, cp);
            }
            // Skips the trail byte; the loop's own ++i covers the lead byte.
            i += len - 1;
        }
    }
    return out;
}

// A declaration that is not complete within the first 512 bytes does not count, and the values are
// then written as Unicode escapes.
bool DeclaresCodePage936(const std::string& templ) {
    std::string head = templ.substr(0, 512);
    return head.find("\\ansicpg936") != std::string::npos;
}

namespace {

// Walks templ[from, to) as the filler reads it: every byte outside placeholders goes to text, every
// placeholder "$$$" d1 d2 d3 to placeholder with its index and its three bytes, every optional
// block to block (the bounds of its rows, marks excluded, and the field numbers of its mark),
// every section number mark to section.
template <class Text, class Placeholder, class Block, class Section>
void Walk(const std::string& templ, std::size_t from, std::size_t to, Text text, Placeholder placeholder, Block block,
          Section section) {
    const std::string begin = OptionalRowsBegin, end = OptionalRowsEnd, number = SectionNumberMark;
    std::size_t i = from;
    while (i < to) {
        const char c = templ[i];
        // The whole mark must lie before "to"; otherwise a walk over a part of the template could
        // read past its range.
        if (c == '{' && templ.compare(i, number.size(), number) == 0 && i + number.size() <= to) {
            section();
            i += number.size();
            continue;
        }
        if (c == '{' && templ.compare(i, begin.size(), begin) == 0) {
            // "{\*\tarnrows" then the deciding field numbers, then "}"
            const std::size_t head = i + begin.size();
            const std::size_t markEnd = templ.find('}', head);
            const std::string fields = markEnd == std::string::npos ? "" : templ.substr(head, markEnd - head);
            // The begin text is also the start of the end mark. A stray "{\*\tarnrowsend}" yields
            // the fields text "end", fails this test and is copied as ordinary text.
            const bool mark = markEnd != std::string::npos && fields.find_first_not_of(" 0123456789") == std::string::npos &&
                              (fields.empty() || fields[0] == ' ');
            // The first end mark after the begin mark closes the block, so blocks do not nest: an
            // inner begin mark finds its end outside the range handed to block and is copied as
            // text.
            const std::size_t close = mark ? templ.find(end, markEnd + 1) : std::string::npos;
            if (close != std::string::npos && close + end.size() <= to) {
                block(markEnd + 1, close, fields);
                i = close + end.size();
                continue;
            }
        }
        ++i;
        if (c != '$') {
            text(c);
            continue;
        }
        // the two bytes after a "$"; fewer at the end of the template are copied as they are
        const std::size_t twoEnd = std::min(i + 2, to);
        const std::string two = templ.substr(i, twoEnd - i);
        i = twoEnd;
        // Both bytes after a "$" are consumed even when they are not "$$". In "$a$$$012" the first
        // three bytes go out as text and the rest no longer starts with "$$$", so a placeholder
        // must not begin within two bytes of a single "$".
        if (two != "$$") {
            text('$');
            for (char b : two) text(b);
            continue;
        }
        const std::size_t dEnd = std::min(i + 3, to);
        const std::string d = templ.substr(i, dEnd - i);
        i = dEnd;
        if (d.size() < 3) {
            for (char b : "$$$" + d) text(b);
            continue;
        }
        // The three bytes are not checked for being digits: "012" gives 12, and "0:5" gives 105
        // because ":" counts as 10. The signed char cast gives bytes from 0x80 up the same
        // negative value whether plain char is signed or not.
        placeholder((static_cast<signed char>(d[0]) - 48) * 100 + (static_cast<signed char>(d[1]) - 48) * 10 +
                        (static_cast<signed char>(d[2]) - 48),
                    d);
    }
}

// Are the deciding fields of the optional rows templ[from, to) all empty? They are the numbers of
// the mark, or without numbers the placeholders of 1..999 within the rows; rows that nothing
// decides are shown.
bool LeftOut(const std::string& templ, std::size_t from, std::size_t to, const std::string& fields,
             const std::string (&slots)[1000]) {
    // "any" records that at least one valid field had a say, "filled" that one of them has text.
    // Both are needed, since rows without a deciding field must stay visible.
    bool any = false, filled = false;
    auto decide = [&](int index) {
        if (index < 1 || index > 999) return;
        any = true;
        filled = filled || !slots[index].empty();
    };
    // Numbers in the mark take precedence; the placeholders inside the rows are then not looked
    // at.
    if (fields.find_first_of("0123456789") != std::string::npos) {
        for (std::size_t p = fields.find_first_of("0123456789"); p != std::string::npos;
             p = fields.find_first_of("0123456789", fields.find_first_not_of("0123456789", p))) {
            const std::string number = fields.substr(p, fields.find_first_not_of("0123456789", p) - p);
            // A number of more than three digits is mapped to 1000, which decide ignores; this
            // also keeps std::stoi from overflowing on a long run of digits.
            decide(number.size() <= 3 ? std::stoi(number) : 1000);
        }
        return any && !filled;
    }
    // A std::function because the lambda passes itself to Walk as the block callback, which a
    // plain auto lambda could not name.
    std::function<void(std::size_t, std::size_t, const std::string&)> inner = [&](std::size_t b, std::size_t e,
                                                                                 const std::string&) {
        Walk(
            templ, b, e, [](char) {}, [&](int index, const std::string&) { decide(index); }, inner, [] {});
    };
    inner(from, to, "");
    return any && !filled;
}

// The Chinese numeral of 1..99.
std::string ChineseNumber(int n) {
    // Ten to nineteen have no leading digit: 12 gives 十二, while 21 gives 二十一. The index n / 10
    // stays inside the table only up to 99, which the caller checks.
    static const char* const digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n < 10) return digits[n];
    return std::string(n >= 20 ? digits[n / 10] : "") + "十" + digits[n % 10];
}

// Shared by reference through the nested Fill calls of one document, so numbering continues across
// optional blocks.
struct Numbering {
    bool chinese;
    int count = 0;
};

// Appends the filled range to out and calls itself for each optional block that is shown. Inserted
// slot texts go straight to out and are not walked again, so a "$$$" within a value stays plain
// text.
void Fill(const std::string& templ, std::size_t from, std::size_t to, const std::string (&slots)[1000],
          Numbering& sections, std::string& out) {
    Walk(
        templ, from, to, [&out](char c) { out += c; },
        [&](int index, const std::string& d) {
            if (index >= 1000)
                out += "!!!!!!";
            else if (index >= 1)
                out += slots[index];
            else
                out += "$$$" + d;
        },
        [&](std::size_t b, std::size_t e, const std::string& fields) {
            // LeftOut walks with an empty section callback, so headings in omitted rows use up no
            // number.
            if (!LeftOut(templ, b, e, fields, slots)) Fill(templ, b, e, slots, sections, out);
        },
        [&] {
            const int n = ++sections.count;
            // The numeral goes out as \'xx escapes, which fits because chinese is set just when
            // the template declares code page 936. From the 100th section on, the form "100. " is
            // used there too.
            out += sections.chinese && n < 100 ? RtfEscape(ChineseNumber(n) + "、", true) : std::to_string(n) + ". ";
        });
}

}  // namespace

std::string FillTemplate(const std::string& templ, const std::string (&slots)[1000]) {
    std::string out;
    out.reserve(templ.size() + 1024);
    // A new counter for each call: every document starts its sections at 1.
    Numbering sections{DeclaresCodePage936(templ)};
    Fill(templ, 0, templ.size(), slots, sections, out);
    return out;
}

// Moves the decimal point within the written digits instead of converting to a floating-point
// number, so no digit is rounded and trailing zeros survive. Each test that fails returns the
// input untouched.
std::string FixedNotation(const std::string& value) {
    // sign, digits, an optional fraction, an exponent, blanks
    std::size_t i = 0;
    const std::size_t n = value.size();
    std::string sign;
    if (i < n && (value[i] == '-' || value[i] == '+')) {
        // A plus sign is dropped: "+5e1" becomes "50".
        if (value[i] == '-') sign = "-";
        ++i;
    }
    auto digitsFrom = [&](std::size_t& at) {
        std::string d;
        while (at < n && std::isdigit(static_cast<unsigned char>(value[at]))) d += value[at++];
        return d;
    };
    const std::string whole = digitsFrom(i);
    std::string fraction;
    if (i < n && value[i] == '.') {
        ++i;
        fraction = digitsFrom(i);
    }
    // Without digits before the point or without an exponent the text stands, so names and plain
    // numbers such as "12.5" pass through.
    if (whole.empty() || i >= n || (value[i] != 'e' && value[i] != 'E')) return value;
    ++i;
    bool negative = false;
    if (i < n && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    const std::string power = digitsFrom(i);
    // At most three exponent digits keep std::stoi in range, and nothing but blanks may follow
    // them.
    if (power.empty() || power.size() > 3 || value.find_first_not_of(' ', i) != std::string::npos) return value;
    const int exponent = (negative ? -1 : 1) * std::stoi(power);
    if (exponent > 60 || exponent < -60) return value;
    // digits d1 d2 ... with the point after the first (point) of them
    const std::string digits = whole + fraction;
    // The point's position counted from the first digit. "3.3617e+06" has digits 33617 and point
    // 7, so two zeros are appended: 3361700. "-1.200e-05" has digits 1200 and point -4, so four
    // zeros go in front: -0.00001200. "1.25e1" has point 2: 12.5.
    const long point = static_cast<long>(whole.size()) + exponent;
    std::string text;
    if (point <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= static_cast<long>(digits.size())) {
        text = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
    const std::size_t lead = text.find_first_not_of('0');
    if (lead == std::string::npos) return "0";
    // Strips leading zeros but keeps one before the point: "0.5e1" passes through "05" to "5",
    // while "0.12" stays.
    text.erase(0, text[lead] == '.' ? lead - 1 : lead);
    // A zero value loses its sign and decimals: "-0.00e+00" becomes "0".
    if (text.find_first_not_of("0.") == std::string::npos) return "0";
    return sign + text;
}

}  // namespace report

namespace {

const char kNoResult[] = "没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）";

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Splits a data-sheet line at its first blank: the field number and the text from the blank on.
void SplitLine(const std::string& line, int& field, std::string& rest) {
    // The rest keeps its leading blank, so "12 abc" gives 12 and " abc". A line without a blank is
    // all number, with an empty text.
    size_t blank = line.find(' ');
    std::string head = blank == std::string::npos ? line : line.substr(0, blank);
    field = numtext::ParseLeadingInt(head.c_str());
    rest = blank == std::string::npos ? std::string() : line.substr(blank);
}

// A text of blanks alone becomes empty and so counts as an unfilled field when optional rows are
// decided.
std::string WithoutLeadingBlanks(const std::string& s) {
    size_t p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

// Phase 1: one chunk file per sheet of the listed data sheets. Returns 1 after telling the user
// when a listed file is missing.
int SplitSheets() {
    std::vector<std::string> listed;
    if (!ReadTextLines("../dot/print.ctr", listed)) {
        platform::ShowMessage("错误信息", kNoResult, platform::Icon::Error);
        return 1;
    }
    std::string chunkList;
    std::string chunk;
    // Number of the next chunk; the open one is k - 1.
    int k = 1;
    bool open = false;
    // Must run before k is raised, because it names the file from k - 1. Calling it with no open
    // chunk writes nothing, so the repeated calls below do no harm.
    auto closeChunk = [&]() {
        if (open) WriteText("../tem/tem" + std::to_string(k - 1), chunk);
        open = false;
        chunk.clear();
    };
    int result = 0;
    for (const std::string& path : listed) {
        if (path.empty()) continue;
        std::vector<std::string> lines;
        if (!ReadTextLines(path, lines)) {
            platform::ShowMessage("错误信息", kNoResult, platform::Icon::Error);
            result = 1;
            break;
        }
        for (const std::string& line : lines) {
            // Empty lines are skipped (writers leave them after some field-0 lines); a line
            // beginning with a blank ends the file's data.
            if (line.empty()) continue;
            if (line[0] == ' ') break;
            int field;
            std::string rest;
            SplitLine(line, field, rest);
            // Field 0 begins a new sheet. Lines before a file's first field 0 belong to no sheet
            // and are dropped.
            if (field == 0) {
                closeChunk();
                chunkList += "../tem/tem" + std::to_string(k) + "\n";
                ++k;
                open = true;
            }
            // SplitLine leaves a blank at the start of rest, so the chunk line has two after the
            // number; the second phase strips them.
            if (open) chunk += std::to_string(field) + " " + rest + "\n";
        }
        // Closing at the end of each file keeps a sheet from running on into the next one.
        closeChunk();
    }
    closeChunk();
    WriteText("../dot/print0.ctr", chunkList);
    return result;
}

// Phase 2: one document per chunk.
int FillDocuments(int style) {
    std::vector<std::string> chunks;
    if (!ReadTextLines("../dot/print0.ctr", chunks)) return 1;
    std::string docList;
    int result = 0;
    int n = 1;
    // Static, so that 2000 strings do not sit on the stack. They outlive the call and are shared
    // by all calls, which therefore must not overlap.
    static std::string slots[1000];
    static std::string escaped[1000];
    for (const std::string& chunkPath : chunks) {
        if (chunkPath.empty()) continue;
        // Without this, fields missing from the present chunk would show the values of the one
        // before.
        for (auto& s : slots) s.clear();
        std::string docName = "../tem/doc" + std::to_string(n) + ".rtf";
        std::ofstream doc(docName, std::ios::binary | std::ios::trunc);
        docList += docName + "\n";
        std::vector<std::string> lines;
        if (!ReadTextLines(chunkPath, lines)) {
            result = 1;
            break;
        }
        for (const std::string& line : lines) {
            if (line.empty()) break;
            int field;
            std::string rest;
            SplitLine(line, field, rest);
            // Keeps the index within slots. If a field occurs twice in a chunk, the later line
            // wins.
            if (field < 0 || field > 999) continue;
            slots[field] = WithoutLeadingBlanks(rest);
        }
        const std::string& name = slots[0];
        std::string templPath = InstallationFolder() + "/dot/" + (style == 3 ? "s" : "") + name;
        // The name comes from the data sheet, so it is checked before the path is opened: it must
        // be a bare file name, not a path leading out of the dot folder.
        if (!installpath::IsPlainFileName(name)) {
            platform::ShowMessage("错误信息", "模板文件名: " + name + " 不是目录 ../dot 中的文件名,\n请检查计算结果数据文件。",
                                  platform::Icon::Error);
            result = 1;
            break;
        }
        std::string templ;
        if (!installpath::ReadFileBytes(templPath, templ)) {
            platform::ShowMessage("错误信息",
                                  "模板文件: " + templPath + "没有找到,\n请检查在目录 ../dot 中有无该文件。",
                                  platform::Icon::Error);
            result = 1;
            break;
        }
        bool cp936 = report::DeclaresCodePage936(templ);
        // FixedNotation comes first because it must see the value as written in the sheet. An
        // empty field stays empty through both steps, which LeftOut relies on. All 1000 entries
        // are overwritten, so escaped needs no clearing.
        for (int i = 0; i < 1000; ++i) escaped[i] = report::RtfEscape(report::FixedNotation(slots[i]), cp936);
        doc << report::FillTemplate(templ, escaped);
        ++n;
    }
    // Written after a stop as well; the list then also names the document at which the loop
    // stopped, so the return value has to be checked.
    WriteText("../dot/print1.ctr", docList);
    return result;
}

}  // namespace

// The second phase is skipped unless every listed sheet could be read, so no documents are made
// from an incomplete set.
int dottortf(int style) {
    if (SplitSheets() != 0) return 1;
    return FillDocuments(style);
}
