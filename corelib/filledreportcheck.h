#pragma once
// Test helper: reads a filled report document back as table cells of plain UTF-8 text and finds
// what a reader of the printed report would take for a fault: a cell that holds only a unit, a
// sign or operator with no value on one side, a symbol left in a line of substituted values, a
// result left empty in a row that does not say it may not apply, a mark that was not replaced, a
// number in exponent form.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "gbktext.h"

namespace filledreportcheck {

struct Cell {
    std::string text;  // UTF-8; "\n" where the cell breaks its line
};
using Row = std::vector<Cell>;

inline void AppendUtf8(std::string& out, long cp) {
    if (cp < 0) cp += 65536;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The table rows of an RTF document: text of the header and footer groups is left out; bytes
// above 127 (escaped or inserted from the data sheet as they stand) are GBK.
inline std::vector<Row> Rows(const std::string& rtf) {
    std::vector<Row> rows;
    Row row;
    std::string text, gbk;
    auto flush = [&] {
        if (!gbk.empty()) text += gbk::ToUtf8(gbk);
        gbk.clear();
    };
    std::vector<bool> hidden{false};
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            hidden.push_back(hidden.back());
            continue;
        }
        if (c == '}') {
            if (hidden.size() > 1) hidden.pop_back();
            continue;
        }
        if (c == '\\' && i + 1 < rtf.size()) {
            const char n = rtf[i + 1];
            if (n == '\'' && i + 3 < rtf.size()) {
                if (!hidden.back()) gbk += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
                i += 3;
                continue;
            }
            if (!std::isalpha(static_cast<unsigned char>(n))) {
                if (!hidden.back()) {
                    flush();
                    text += n;
                }
                ++i;
                continue;
            }
            std::size_t e = i + 1;
            while (e < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[e]))) ++e;
            const std::string word = rtf.substr(i + 1, e - i - 1);
            std::size_t d = e;
            if (d < rtf.size() && (rtf[d] == '-' || std::isdigit(static_cast<unsigned char>(rtf[d])))) ++d;
            while (d < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[d]))) ++d;
            const std::string arg = rtf.substr(e, d - e);
            i = d < rtf.size() && rtf[d] == ' ' ? d : d - 1;
            if (word == "header" || word == "footer" || word == "fonttbl" || word == "colortbl" || word == "fldinst") {
                hidden.back() = true;
            } else if (word == "u" && !hidden.back()) {
                flush();
                AppendUtf8(text, std::stol(arg));
                if (i + 1 < rtf.size() && rtf[i + 1] == '?') ++i;
            } else if (word == "line" && !hidden.back()) {
                flush();
                text += '\n';
            } else if (word == "cell") {
                flush();
                row.push_back({text});
                text.clear();
            } else if (word == "row") {
                rows.push_back(row);
                row.clear();
            } else if (word == "pard") {
                flush();
                text.clear();
            }
            continue;
        }
        if (c == '\n' || c == '\r' || hidden.back()) continue;
        if (static_cast<unsigned char>(c) >= 0x80) gbk += c;
        else {
            flush();
            text += c;
        }
    }
    return rows;
}

inline std::string Trim(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

inline bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
inline bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The faults of one document, one text per fault naming the row.
inline std::vector<std::string> Faults(const std::string& rtf) {
    static const std::vector<std::string> units = {u8"MPa", u8"mm", u8"mm2", u8"mm3", u8"mm4", u8"N", u8"N·mm",
                                                   u8"N·mm/mm", u8"N/mm", u8"1/mm", u8"kg", u8"℃", u8"°", u8"rad",
                                                   u8"N·mm/mm2", u8"%", u8"mm2/mm"};
    static const std::vector<std::string> signs = {u8"≤", u8"≥", u8"<", u8">", u8"=", u8"×", u8"/", u8"+", u8"-"};
    std::vector<std::string> faults;
    if (rtf.find("$$$") != std::string::npos) faults.push_back("an unreplaced mark");
    if (rtf.find("!!!!!!") != std::string::npos) faults.push_back("a mark beyond field 999");
    for (const Row& row : Rows(rtf)) {
        if (row.empty()) continue;
        const std::string label = row.front().text;
        auto fault = [&](const std::string& what, const std::string& cell) {
            std::string shown = cell;
            for (char& c : shown)
                if (c == '\n') c = '|';
            faults.push_back(label + ": " + what + " [" + shown + "]");
        };
        if (label.find("()") != std::string::npos) fault("an empty condition", label);
        // a value the user gave: the calculation cell names it, and it is the row's result
        if (row.size() == 4) {
            for (const char* mark : {u8"（给定）", " (given)"}) {
                const std::string& calc = row[2].text;
                const std::size_t at = calc.find(mark);
                const std::size_t eq = calc.rfind("= ", at);
                if (at == std::string::npos || eq == std::string::npos) continue;
                const std::string given = Trim(calc.substr(eq + 2, at - eq - 2));
                const std::string result = Trim(row[3].text);
                if (result.compare(0, given.size() + 1, given + " ") != 0 && result != given)
                    fault("a given value that is not the result", calc + " / " + result);
            }
        }
        // a row of the formal reports (item, symbol, calculation, result) whose result is empty
        // although its label does not say that it may not apply
        if (row.size() == 4 && Trim(row[3].text).empty() && label != u8"项目" && label != "Item" &&
            label.find(u8"不适用") == std::string::npos && label.find("not applicable") == std::string::npos)
            fault("an empty result", row[3].text);
        for (std::size_t k = 1; k < row.size(); ++k) {
            const std::string& cell = row[k].text;
            const std::string whole = Trim(cell);
            for (std::size_t p = 1; p + 2 < cell.size(); ++p)  // a digit, e or E, a sign, a digit
                if ((cell[p] == 'e' || cell[p] == 'E') && std::isdigit(static_cast<unsigned char>(cell[p - 1])) &&
                    (cell[p + 1] == '+' || cell[p + 1] == '-') && std::isdigit(static_cast<unsigned char>(cell[p + 2]))) {
                    fault("a number in exponent form", cell);
                    break;
                }
            for (const std::string& u : units)  // the symbol column may hold a letter that is also a unit
                if (k + 1 == row.size() && whole == u) fault("a unit without a value", cell);
            std::size_t from = 0;
            while (from <= cell.size()) {
                std::size_t to = cell.find('\n', from);
                if (to == std::string::npos) to = cell.size();
                const std::string line = Trim(cell.substr(from, to - from));
                from = to + 1;
                if (line.empty()) continue;
                for (const std::string& s : signs) {
                    if (EndsWith(line, s) && !(s == u8"°")) fault("a sign with nothing after it", cell);
                    if (s != u8"=" && s != u8"-" && StartsWith(line, s)) fault("a sign with nothing before it", cell);
                    for (const char* after : {",", ";", ")", u8"，"}) {
                        std::size_t p = line.find(s + " " + after);
                        if (p == std::string::npos) p = line.find(s + after);
                        if (p != std::string::npos) fault("a sign with nothing after it", cell);
                    }
                    for (const char* before : {"(", ", ", "; ", "="}) {
                        if (s == u8"-" || s == u8"=") continue;
                        if (line.find(std::string(before) + " " + s) != std::string::npos ||
                            line.find(std::string(before) + s) != std::string::npos)
                            fault("a sign with nothing before it", cell);
                    }
                }
                if (line.find("||") != std::string::npos || line.find("()") != std::string::npos ||
                    line.find("( )") != std::string::npos)
                    fault("an empty value between bars or brackets", cell);
                if (StartsWith(line, "=") && (line.find(u8"[σ]") != std::string::npos ||
                                              line.find(u8"Smt") != std::string::npos))
                    fault("a symbol among the substituted values", cell);
            }
        }
    }
    return faults;
}

}  // namespace filledreportcheck

namespace filledreportcheck {

// The table cells of a document that hold Chinese text (CJK ideographs), one a line: an English
// report shows none, but for the user's own names.
inline std::string ChineseCells(const std::string& rtf) {
    std::string out;
    for (const Row& row : Rows(rtf)) {
        for (const Cell& cell : row) {
            const std::string& t = cell.text;
            for (std::size_t i = 0; i + 2 < t.size(); ++i) {
                const unsigned char b = static_cast<unsigned char>(t[i]);
                if (b >= 0xE4 && b <= 0xE9) {  // U+4E00 to U+9FFF
                    out += "\n  " + (row.empty() ? std::string() : row.front().text) + ": [" + t + "]";
                    break;
                }
            }
        }
    }
    return out;
}

// The cells of the first table row whose label (first cell) is that text, joined by " | " with
// "\n" in a cell shown as "/"; empty when no row has that label.
inline std::string RowText(const std::string& rtf, const std::string& label) {
    for (const Row& row : Rows(rtf)) {
        if (row.empty() || Trim(row.front().text) != label) continue;
        std::string out;
        for (const Cell& cell : row) {
            std::string t = Trim(cell.text);
            for (char& c : t)
                if (c == '\n') c = '/';
            out += (out.empty() ? "" : " | ") + t;
        }
        return out;
    }
    return "";
}

// The faults of a document, one a line (empty when it has none), to be printed by a failing test.
// With TARN_KEEP_REPORTS naming a folder, every document checked is also kept there for review
// (report0001.rtf, ...), as TARN_WRITE_GOLDEN keeps golden files.
inline std::string FaultText(const std::string& rtf) {
    if (const char* keep = std::getenv("TARN_KEEP_REPORTS")) {
        static int kept = 0;
        char name[32];
        std::snprintf(name, sizeof name, "/report%04d.rtf", ++kept);
        std::ofstream(std::string(keep) + name, std::ios::binary) << rtf;
    }
    std::string out;
    for (const std::string& f : Faults(rtf)) out += "\n  " + f;
    return out;
}

// The faults of a document of report style 1, 2 or 3: those of FaultText and, in the English
// style (2), the cells that show Chinese words; empty when it has none.
inline std::string StyleFaultText(const std::string& rtf, int style) {
    std::string out = FaultText(rtf);
    if (style == 2) {
        const std::string chinese = ChineseCells(rtf);
        if (!chinese.empty()) out += "\n  Chinese words in the English report: " + chinese;
    }
    return out;
}

}  // namespace filledreportcheck
