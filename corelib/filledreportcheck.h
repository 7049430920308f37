#pragma once
// Test helper: reads a filled report document back as table cells of plain UTF-8 text and finds
// what a reader of the printed report would take for a fault: a cell that holds only a unit, a
// sign or operator with no value on one side, a symbol left in a line of substituted values, a
// result left empty in a row that does not say it may not apply, a mark that was not replaced, a
// number in exponent form; and a printed claim that does not hold: a result that the values
// printed before it do not give, a verdict against the comparison beside it, a negative value
// under an absolute value.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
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
// With scripts, a raised group (superscript) reads "^{..}" and a lowered one "_{..}", as the
// reader sees them set above or below the line.
inline std::vector<Row> Rows(const std::string& rtf, bool scripts = false) {
    std::vector<Row> rows;
    Row row;
    std::string text, gbk;
    auto flush = [&] {
        if (!gbk.empty()) text += gbk::ToUtf8(gbk);
        gbk.clear();
    };
    std::vector<bool> hidden{false};
    std::vector<bool> marked{false};  // per group: a script mark was opened in it
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            hidden.push_back(hidden.back());
            marked.push_back(false);
            continue;
        }
        if (c == '}') {
            if (hidden.size() > 1) hidden.pop_back();
            if (marked.size() > 1) {
                if (marked.back()) {
                    flush();
                    text += '}';
                }
                marked.pop_back();
            }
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
            } else if (scripts && !hidden.back() && !marked.back() &&
                       (word == "super" || word == "sub" || ((word == "up" || word == "dn") && arg != "0"))) {
                flush();
                text += word == "super" || word == "up" ? "^{" : "_{";
                marked.back() = true;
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

// Printed claims: a row that shows the numbers it worked with and their result ("= 0.5 × 94 ×
// 17.4 = 817.8"), a comparison beside its verdict ("163.17 ≤ 292.60" / 合格), a value shown
// under |..|. Each printed number stands for the range it was rounded from, so a claim fails
// only when no values that print so give the printed result.
struct Range {
    double lo = 0, hi = 0;
    bool known = true;  // false: not computable over the range (a division by a range round 0, ...)
};

inline Range Exact(double v) { return {v, v, true}; }
inline Range Unknown() { return {0, 0, false}; }
inline Range Span(std::initializer_list<double> vs) {
    Range r{*vs.begin(), *vs.begin(), true};
    for (double v : vs) {
        if (!std::isfinite(v)) return Unknown();
        r.lo = std::min(r.lo, v);
        r.hi = std::max(r.hi, v);
    }
    return r;
}

// The range of a printed number: half a unit of its last digit. The sheets write values with
// a few decimals by their size (none from 1000 on, one from 100, two from 10, three below) and
// drop trailing zeros, so a whole number stands for the range of the decimals its size is
// written with (1012: ±0.5, 295: ±0.05, 12: ±0.005), and a short factor ("2", "0.5", "1.5") is
// read as exact, as the templates write their constants so.
inline Range PrintedNumber(const std::string& digits) {
    const double v = std::strtod(digits.c_str(), nullptr);
    const std::size_t dot = digits.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(digits.size() - dot - 1);
    double half = 0.5 * std::pow(10.0, -decimals);
    const bool trailingZero = decimals > 0 && digits.back() == '0';
    const double size = std::fabs(v);
    if (decimals == 0)
        half = size >= 1000 ? 0.5 : size >= 100 ? 0.05 : size >= 10 ? 0.005 : 0;
    else if (size < 10 && !trailingZero && decimals <= 1)
        half = 5e-5;
    return {v - half, v + half, true};
}

// The printed symbols of a document and their printed values ("D_{i}" -> 1000), for formulas
// read with the values the report shows for their symbols.
using Names = std::map<std::string, Range>;

class ClaimParser {
public:
    explicit ClaimParser(const std::string& text, const Names* names = nullptr) : s_(text), names_(names) {}

    // The range of the whole text read as a numeric expression, perhaps followed by a unit;
    // false when it holds anything else (a symbol, a word).
    bool Whole(Range& out) {
        p_ = 0;
        ok_ = true;
        Skip();
        if (p_ >= s_.size()) return false;
        out = Sum();
        Skip();
        if (!ok_) return false;
        if (p_ < s_.size()) {
            static const char* units[] = {"MPa", "mm4", "mm3", "mm2", "mm", "N·mm/mm", "N·mm", "N/mm", "N", "kg",
                                          "℃", "%", "rad", "1/mm", "N/mm2", "mm2/mm", "N·mm/mm2", "°"};
            std::string rest;  // the unit as printed, its exponents ("mm^{2}") read as plain digits
            for (std::size_t i = p_; i < s_.size(); ++i) {
                if (s_.compare(i, 2, "^{") == 0) ++i;
                else if (s_[i] != '}') rest += s_[i];
            }
            bool unit = false;
            for (const char* u : units) unit = unit || rest == u;
            if (!unit) return false;
        }
        return true;
    }

private:
    bool At(const char* t) const { return s_.compare(p_, std::strlen(t), t) == 0; }
    bool Take(const char* t) {
        Skip();
        if (!At(t)) return false;
        p_ += std::strlen(t);
        return true;
    }
    void Skip() {
        while (p_ < s_.size() && s_[p_] == ' ') ++p_;
    }
    Range Fail() {
        ok_ = false;
        return Unknown();
    }
    static Range Add(Range a, Range b, int sign) {
        if (!a.known || !b.known) return Unknown();
        return sign > 0 ? Range{a.lo + b.lo, a.hi + b.hi, true} : Range{a.lo - b.hi, a.hi - b.lo, true};
    }
    static Range Mul(Range a, Range b) {
        if (!a.known || !b.known) return Unknown();
        return Span({a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi});
    }
    static Range Div(Range a, Range b) {
        if (!a.known || !b.known || (b.lo <= 0 && b.hi >= 0)) return Unknown();
        return Mul(a, Span({1 / b.lo, 1 / b.hi}));
    }
    static Range Pow(Range a, Range b) {
        if (!a.known || !b.known) return Unknown();
        if (a.lo > 0) return Span({std::pow(a.lo, b.lo), std::pow(a.lo, b.hi), std::pow(a.hi, b.lo), std::pow(a.hi, b.hi)});
        if (b.lo != b.hi || b.lo != std::floor(b.lo) || b.lo < 0) return Unknown();
        Range r = Span({std::pow(a.lo, b.lo), std::pow(a.hi, b.lo)});
        if (a.lo < 0 && a.hi > 0 && std::fmod(b.lo, 2) == 0) r.lo = 0;
        return r;
    }
    // A function over a small range: its values at the ends and the middle.
    template <class F>
    static Range Apply(Range a, F f) {
        if (!a.known) return a;
        return Span({f(a.lo), f(0.5 * (a.lo + a.hi)), f(a.hi)});
    }
    Range Sum() {
        Range r = Product();
        while (ok_) {
            Skip();
            if (Take("+")) r = Add(r, Product(), 1);
            else if (Take("-") || Take(u8"−")) r = Add(r, Product(), -1);
            else break;
        }
        return r;
    }
    // Factors joined by ×, ·, *, / or written side by side as the templates do ("2π", "0.5(..)",
    // ")(", ")cos", "e^{..}").
    Range Product() {
        Range r = Unary();
        while (ok_) {
            Skip();
            if (Take(u8"×") || Take(u8"·") || Take("*")) r = Mul(r, Unary());
            else if (Take("/")) r = Div(r, Unary());
            else if (p_ < s_.size() &&
                     (At("(") || At(u8"π") || At(u8"√") || At("e^{") || FunctionAt() || NameAt()) && p_ > 0 &&
                     s_[p_ - 1] != ' ')
                r = Mul(r, Power());
            else break;
        }
        return r;
    }
    Range Unary() {
        Skip();
        if (Take("-") || Take(u8"−")) {
            Range a = Unary();
            return a.known ? Range{-a.hi, -a.lo, true} : a;
        }
        if (Take("+")) return Unary();
        return Power();
    }
    Range Power() {
        Range base = Primary();
        while (ok_) {
            if (At("^{")) {
                p_ += 2;
                Range e = Sum();
                if (!Take("}")) return Fail();
                base = Pow(base, e);
            } else if (At(u8"²")) {
                p_ += std::strlen(u8"²");
                base = Pow(base, Exact(2));
            } else if (At(u8"³")) {
                p_ += std::strlen(u8"³");
                base = Pow(base, Exact(3));
            } else if (At(u8"°")) {
                p_ += std::strlen(u8"°");
                base = Mul(base, Exact(std::acos(-1.0) / 180));
            } else {
                break;
            }
        }
        return base;
    }
    const char* FunctionAt() const {
        static const char* names[] = {"arccos", "arcsin", "arctan", "min", "max", "ln", "lg", "exp", "sqrt",
                                      "sin", "cos", "tan"};
        for (const char* n : names)
            if (At(n)) return n;
        return nullptr;
    }
    // the longest printed symbol at the position (its length), 0 when none
    std::size_t NameAt() const {
        if (!names_ || p_ >= s_.size()) return 0;
        std::size_t best = 0;
        // the names that begin with the byte at the position stand together in the map
        for (auto it = names_->lower_bound(std::string(1, s_[p_])); it != names_->end() && it->first[0] == s_[p_]; ++it)
            if (it->first.size() > best && At(it->first.c_str())) best = it->first.size();
        return best;
    }
    Range Primary() {
        Skip();
        if (p_ >= s_.size()) return Fail();
        if (const std::size_t n = NameAt(); n > 0 && !FunctionAt()) {
            const Range r = names_->at(s_.substr(p_, n));
            p_ += n;
            return r;
        }
        const unsigned char c = static_cast<unsigned char>(s_[p_]);
        if (std::isdigit(c) || (c == '.' && p_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_ + 1])))) {
            std::size_t e = p_;
            while (e < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[e])) || s_[e] == '.')) ++e;
            const std::string digits = s_.substr(p_, e - p_);
            p_ = e;
            if (p_ < s_.size() && s_[p_] == '#') ++p_;  // a value the user typed, as the sheets mark it
            if (std::count(digits.begin(), digits.end(), '.') > 1) return Fail();
            return PrintedNumber(digits);
        }
        if (Take("(")) {
            Range r = Sum();
            if (!Take(")")) return Fail();
            return r;
        }
        if (Take("|")) {
            Range r = Sum();
            if (!Take("|")) return Fail();
            if (!r.known) return r;
            if (r.lo >= 0) return r;
            if (r.hi <= 0) return {-r.hi, -r.lo, true};
            return {0, std::max(-r.lo, r.hi), true};
        }
        if (Take(u8"π")) return Exact(std::acos(-1.0));
        if (At("e^{")) {
            p_ += 1;
            return Exact(std::exp(1.0));
        }
        if (Take(u8"√")) return Apply(Power(), [](double v) { return v >= 0 ? std::sqrt(v) : NAN; });
        if (const char* f = FunctionAt()) {
            const std::string name = f;
            p_ += name.size();
            if (name == "min" || name == "max") {
                if (!Take("(")) return Fail();
                Range r = Sum();
                while (ok_ && Take(",")) {
                    Range b = Sum();
                    if (!r.known || !b.known) r = Unknown();
                    else if (name == "min") r = {std::min(r.lo, b.lo), std::min(r.hi, b.hi), true};
                    else r = {std::max(r.lo, b.lo), std::max(r.hi, b.hi), true};
                }
                if (!Take(")")) return Fail();
                return r;
            }
            const Range a = Power();
            if (name == "ln") return Apply(a, [](double v) { return v > 0 ? std::log(v) : NAN; });
            if (name == "lg") return Apply(a, [](double v) { return v > 0 ? std::log10(v) : NAN; });
            if (name == "exp") return Apply(a, [](double v) { return std::exp(v); });
            if (name == "sqrt") return Apply(a, [](double v) { return v >= 0 ? std::sqrt(v) : NAN; });
            if (name == "sin") return Apply(a, [](double v) { return std::sin(v); });
            if (name == "cos") return Apply(a, [](double v) { return std::cos(v); });
            if (name == "tan") return Apply(a, [](double v) { return std::tan(v); });
            if (name == "arccos") return Apply(a, [](double v) { return std::fabs(v) <= 1 ? std::acos(v) : NAN; });
            if (name == "arcsin") return Apply(a, [](double v) { return std::fabs(v) <= 1 ? std::asin(v) : NAN; });
            return Apply(a, [](double v) { return std::atan(v); });
        }
        return Fail();
    }

    std::string s_;
    const Names* names_;
    std::size_t p_ = 0;
    bool ok_ = true;
};

// A part of a printed line read as numbers: its range, or known false when it is not one.
inline Range NumericPart(const std::string& text) {
    Range r;
    ClaimParser parser(Trim(text));
    if (!parser.Whole(r)) return Unknown();
    return r;
}
inline bool IsNumericPart(const std::string& text) {
    Range r;
    ClaimParser parser(Trim(text));
    return parser.Whole(r);
}

// Two ranges agree when they meet, allowing for single-precision arithmetic.
inline bool Agree(Range a, Range b) {
    const double slack = 2e-5 * std::max({std::fabs(a.lo), std::fabs(a.hi), std::fabs(b.lo), std::fabs(b.hi)}) + 1e-9;
    return a.lo <= b.hi + slack && b.lo <= a.hi + slack;
}

inline std::string Shown(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

// The lines of a cell.
inline std::vector<std::string> Lines(const std::string& cell) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from <= cell.size()) {
        std::size_t to = cell.find('\n', from);
        if (to == std::string::npos) to = cell.size();
        lines.push_back(Trim(cell.substr(from, to - from)));
        from = to + 1;
    }
    return lines;
}

// A printed line cut at the relation signs outside brackets and bars: parts and the signs between.
struct Chain {
    std::vector<std::string> parts;
    std::vector<std::string> signs;  // signs[k] stands between parts[k] and parts[k + 1]
};

// The statements of a line (split at ";" and "," outside brackets), each cut into its chain.
inline std::vector<Chain> Chains(const std::string& line) {
    static const char* relations[] = {u8"≤", u8"≥", "<", ">", "="};
    std::vector<Chain> out(1);
    out.back().parts.emplace_back();
    int depth = 0;
    bool inBars = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == '(' || c == '{') ++depth;
        if ((c == ')' || c == '}') && depth > 0) --depth;
        if (c == '|') inBars = !inBars;
        if (depth == 0 && !inBars) {
            const bool comma = c == ';' || c == ',' || line.compare(i, 3, u8"，") == 0 || line.compare(i, 3, u8"；") == 0;
            if (comma) {
                i += c == ';' || c == ',' ? 1 : 3;
                out.emplace_back();
                out.back().parts.emplace_back();
                continue;
            }
            const char* sign = nullptr;
            for (const char* r : relations)
                if (line.compare(i, std::strlen(r), r) == 0) sign = r;
            if (sign) {
                out.back().signs.push_back(sign);
                out.back().parts.emplace_back();
                i += std::strlen(sign);
                continue;
            }
        }
        out.back().parts.back() += c;
        ++i;
    }
    return out;
}

// The verdict of a cell: 1 passed, 0 failed, -1 none.
inline int Verdict(const std::string& cell) {
    std::string t;
    for (char c : cell)
        if (c != ' ') t += c;
    for (const char* no : {u8"不合格", u8"不满足", "UnSafe", "Unsafe", "Fail", "NotPassed"})
        if (t == no) return 0;
    for (const char* yes : {u8"合格", u8"满足", "Safe", "Pass", "Passed"})
        if (t == yes) return 1;
    return -1;
}

// The printed claims of one row that do not hold, one text each.
// checked (when given) counts the claims the row prints: workings, comparisons of a verdict,
// values under |..|.
inline std::vector<std::string> ClaimFaults(const Row& row, int* checked = nullptr) {
    std::vector<std::string> faults;
    int none = 0;
    int& count = checked ? *checked : none;
    if (row.empty()) return faults;
    auto flat = [](std::string t) {
        for (char& c : t)
            if (c == '\n') c = '|';
        return Trim(t);
    };
    const std::string label = flat(row.front().text);
    auto claim = [&](const std::string& expr, const std::string& printed, Range computed) {
        faults.push_back(label + ": a printed result that its working does not give [" + Trim(expr) + " = " +
                         Trim(printed) + "], computed " + Shown(0.5 * (computed.lo + computed.hi)) +
                         (computed.hi - computed.lo > 1e-12 ? " (" + Shown(computed.lo) + " .. " + Shown(computed.hi) + ")" : ""));
    };
    const int verdict = row.size() > 1 ? Verdict(row.back().text) : -1;
    int held = 0, broken = 0;
    std::string comparisons;
    // The directions of the row's condition ("A_s ≥ A_s,req"), one per comparison in the order
    // written: a comparison of values that points the other way states that the condition fails
    // ("235.9 < 392.7" beside 不合格), as the sheets that write the sign as a field print it.
    std::vector<bool> conditionLess;
    std::size_t compared = 0;
    for (std::size_t k = 1; k < row.size(); ++k) {
        const std::vector<std::string> lines = Lines(row[k].text);
        for (std::size_t li = 0; li < lines.size(); ++li) {
            const std::string& line = lines[li];
            if (line.empty()) continue;
            const std::vector<Chain> chains = Chains(line);
            for (const Chain& ch : chains) {
                for (std::size_t s = 0; s < ch.signs.size(); ++s) {
                    const std::string& a = ch.parts[s];
                    const std::string& b = ch.parts[s + 1];
                    // a value under |..| is never negative
                    const std::string at = Trim(a);
                    if (ch.signs[s] == "=" && at.size() > 2 && at.front() == '|' && at.back() == '|' &&
                        !IsNumericPart(at) && IsNumericPart(b) && Trim(b).front() == '-')
                        faults.push_back(label + ": a negative value under an absolute value [" + at + " = " + Trim(b) + "]");
                    const Range ra = NumericPart(a), rb = NumericPart(b);
                    const std::string& sign = ch.signs[s];
                    const bool less = sign == u8"≤" || sign == "<";
                    if (!ra.known || !rb.known) {
                        if (sign != "=") conditionLess.push_back(less);
                        continue;
                    }
                    ++count;
                    if (sign == "=") {
                        if (!Agree(ra, rb)) claim(a, b, ra);
                        continue;
                    }
                    // a comparison: decided only when the ranges do not meet
                    const Range lo = less ? ra : rb, hi = less ? rb : ra;
                    bool holds = lo.hi < hi.lo, fails = lo.lo > hi.hi && !Agree(lo, hi);
                    if (compared < conditionLess.size() && conditionLess[compared] != less) std::swap(holds, fails);
                    ++compared;
                    if (holds) ++held;
                    else if (fails) ++broken;
                    comparisons += (comparisons.empty() ? "" : ", ") + Trim(a) + " " + sign + " " + Trim(b);
                }
            }
            // the substituted values of a formula (a line that begins with "=") and the result cell
            // (a line that begins with "=", or with the row's own symbol as the sheet writes it)
            const bool resultCell = row.size() == 4 && k == 2 && li + 1 == lines.size();
            auto plain = [](const std::string& t) {
                std::string out;
                for (std::size_t i = 0; i < t.size(); ++i) {
                    if ((t[i] == '_' || t[i] == '^') && i + 1 < t.size() && t[i + 1] == '{') ++i;
                    else if (t[i] != '}' && t[i] != ' ') out += t[i];
                }
                return out;
            };
            const bool substituted =
                line.compare(0, 1, "=") == 0 ||
                (chains.size() == 1 && chains[0].parts.size() > 2 && !plain(row[1].text).empty() &&
                 plain(chains[0].parts[0]) == plain(row[1].text));
            if (resultCell && substituted && chains.size() == 1) {
                const std::string& last = chains.back().parts.back();
                const Range rl = NumericPart(last);
                const std::string result = Trim(row[3].text);
                const Range rr = NumericPart(result);
                if (rl.known && rr.known) ++count;
                if (rl.known && rr.known && !Agree(rl, rr)) claim(last, result, rl);
            }
        }
    }
    if (verdict >= 0 && (held + broken) > 0) {
        if (verdict == 1 && broken > 0)
            faults.push_back(label + ": a verdict against its comparison [" + comparisons + "] / " + Trim(row.back().text));
        if (verdict == 0 && broken == 0 && held > 0)
            faults.push_back(label + ": a verdict against its comparison [" + comparisons + "] / " + Trim(row.back().text));
    }
    // a result shown under |..|: the symbol cell of a formal row, or a label that ends in one
    auto absSymbol = [](std::string t) {
        t = Trim(t);
        if (EndsWith(t, ")")) {
            const std::size_t open = t.rfind(" (");
            if (open != std::string::npos) t = Trim(t.substr(0, open));
        }
        if (t.empty() || t.back() != '|') return false;
        const std::size_t open = t.rfind('|', t.size() - 2);
        return open != std::string::npos && (open == 0 || t[open - 1] == ' ') && open + 2 < t.size();
    };
    const bool underAbs = (row.size() == 4 && absSymbol(row[1].text)) || absSymbol(row.front().text);
    if (underAbs) {
        ++count;
        for (std::size_t k = row.size() == 4 ? 3 : 1; k < row.size(); ++k) {
            const std::string t = Trim(row[k].text);
            std::size_t p = 0;
            while ((p = t.find('-', p)) != std::string::npos) {
                const bool numberStart = (p == 0 || t[p - 1] == ' ') && p + 1 < t.size() &&
                                         std::isdigit(static_cast<unsigned char>(t[p + 1]));
                if (numberStart) {
                    faults.push_back(label + ": a negative value under an absolute value [" + flat(row[k].text) + "]");
                    break;
                }
                ++p;
            }
        }
    }
    return faults;
}

// A symbol as a formula writes it: the symbol cell without blanks and without the unit that an
// optional row puts beside it ("σ_{e} (MPa)" -> "σ_{e}").
inline std::string SymbolText(std::string t) {
    t = Trim(t);
    if (EndsWith(t, ")")) {
        const std::size_t open = t.rfind(" (");
        if (open != std::string::npos) t = t.substr(0, open);
    }
    std::string out;
    for (char c : t)
        if (c != ' ') out += c;
    return out;
}

// The value of a symbol as printed with its unit: an angle in degrees ("30 °") is read in radians,
// as the formulas take it (cosα).
inline Range NamedValue(const std::string& printed) {
    const std::string t = Trim(printed);
    const Range r = NumericPart(t);
    if (!r.known || !EndsWith(t, u8"°")) return r;
    const double k = std::acos(-1.0) / 180;
    return {r.lo * k, r.hi * k, true};
}

// The symbols of a document with the one value each is printed with: the results of its rows and
// the values a row names ("L = 1110, D_{o} = 1381"). A symbol printed with two values is left out.
inline Names DocumentNames(const std::vector<Row>& rows, std::map<std::string, std::string>* texts = nullptr) {
    std::map<std::string, std::string> printed;
    std::map<std::string, bool> twice;
    auto note = [&](const std::string& name, const std::string& text) {
        // the number, and the degree sign of an angle
        const std::string t = Trim(text);
        const std::string value = t.substr(0, t.find(' ')) + (EndsWith(t, u8"°") ? u8" °" : "");
        if (name.empty() || value.empty() || IsNumericPart(name)) return;
        auto [at, fresh] = printed.emplace(name, value);
        if (!fresh && at->second != value) twice[name] = true;
    };
    for (const Row& row : rows) {
        if (row.size() != 4) continue;
        const std::string result = Trim(row[3].text);
        if (IsNumericPart(result)) note(SymbolText(row[1].text), result);
        for (const std::string& line : Lines(row[2].text))
            for (const Chain& ch : Chains(line))
                if (ch.parts.size() == 2 && ch.signs[0] == "=" && IsNumericPart(ch.parts[1]) &&
                    Trim(ch.parts[1]).find(' ') == std::string::npos)
                    note(SymbolText(ch.parts[0]), Trim(ch.parts[1]));
    }
    Names names;
    for (const auto& [name, value] : printed)
        if (!twice.count(name)) names[name] = NamedValue(value);
    if (texts)
        for (const auto& [name, value] : printed) (*texts)[name] = twice.count(name) ? std::string() : value;
    return names;
}

// The symbols of the documents of one report (a shell and its rings, ...) with the one value each
// is printed with in all of them: what a document's formula may name from its companions.
inline Names ReportNames(const std::vector<std::vector<Row>>& documents) {
    std::map<std::string, std::string> all;
    for (const std::vector<Row>& rows : documents) {
        std::map<std::string, std::string> texts;
        DocumentNames(rows, &texts);
        for (const auto& [name, value] : texts) {
            auto [at, fresh] = all.emplace(name, value);
            if (!fresh && at->second != value) at->second.clear();
        }
    }
    Names names;
    for (const auto& [name, value] : all)
        if (!value.empty()) names[name] = NamedValue(value);
    return names;
}

// An alternative of a formula without the case it holds in ("1.667 (σ_{hc} ≥ R_{eL}^{t})").
inline std::string WithoutCase(std::string t) {
    t = Trim(t);
    if (!EndsWith(t, ")")) return t;
    int depth = 0;
    for (std::size_t i = t.size(); i-- > 0;) {
        if (t[i] == ')') ++depth;
        if (t[i] == '(' && --depth == 0) {
            const std::string group = t.substr(i);
            for (const char* r : {u8"≤", u8"≥", "<", ">"})
                if (group.find(r) != std::string::npos) return Trim(t.substr(0, i));
            return t;
        }
    }
    return t;
}

// The formula rows of a document that print no substitution of their own ("A_{c} = π(D_{o}^{2} -
// D_{i}^{2})/4", or the formula with the values it names), read with the values the document
// prints for their symbols: a result that none of the formula's alternatives gives is a fault.
// Symbols the document does not print come from context (the report's other documents).
inline std::vector<std::string> FormulaFaults(const std::vector<Row>& rows, int* checked = nullptr,
                                              const Names* context = nullptr) {
    std::vector<std::string> faults;
    Names document = context ? *context : Names();
    for (const auto& [name, value] : DocumentNames(rows)) document[name] = value;
    for (const Row& row : rows) {
        if (row.size() != 4) continue;
        const std::vector<std::string> lines = Lines(row[2].text);
        const std::string symbol = SymbolText(row[1].text);
        const std::string result = Trim(row[3].text);
        const Range printed = NumericPart(result);
        // a 0 stands for a value the run did not work out (a case that does not apply), no claim
        if (symbol.empty() || !printed.known || lines.empty() || (printed.lo == 0 && printed.hi == 0)) continue;
        bool substituted = false;
        for (const std::string& l : lines) substituted = substituted || l.compare(0, 1, "=") == 0;
        if (substituted) continue;
        const std::vector<Chain> chains = Chains(lines[0]);
        if (chains.empty() || chains[0].parts.size() != 2 || chains[0].signs[0] != "=" ||
            SymbolText(chains[0].parts[0]) != symbol)
            continue;
        // the values the row names stand before the document's; the row's own symbol is its result
        Names names = document;
        for (std::size_t li = 1; li < lines.size(); ++li)
            for (const Chain& ch : Chains(lines[li]))
                if (ch.parts.size() == 2 && ch.signs[0] == "=" && IsNumericPart(ch.parts[1]))
                    names[SymbolText(ch.parts[0])] = NamedValue(ch.parts[1]);
        names.erase(symbol);
        // the alternatives: "X = a (case); b (case)" or "X = a (case), X = b (case)"; a formula is
        // read only when every alternative can be
        std::vector<std::string> alternatives{chains[0].parts[1]};
        for (std::size_t c = 1; c < chains.size(); ++c) {
            const Chain& ch = chains[c];
            if (ch.parts.size() == 1) alternatives.push_back(ch.parts[0]);
            else if (ch.parts.size() == 2 && ch.signs[0] == "=" && SymbolText(ch.parts[0]) == symbol)
                alternatives.push_back(ch.parts[1]);
        }
        bool evaluated = true, agreed = false;
        Range first;
        for (std::size_t a = 0; a < alternatives.size() && evaluated; ++a) {
            const std::string text = WithoutCase(alternatives[a]);
            Range r;
            ClaimParser parser(text, &names);
            evaluated = text.find(u8"…") == std::string::npos && text.find("...") == std::string::npos &&
                        parser.Whole(r) && r.known;
            if (a == 0) first = r;
            agreed = agreed || (evaluated && Agree(r, printed));
        }
        if (!evaluated) continue;
        if (checked) ++*checked;
        if (!agreed) {
            std::string label = Trim(row.front().text);
            for (char& c : label)
                if (c == '\n') c = '|';
            faults.push_back(label + ": a printed result that its formula does not give with the values printed [" +
                             Trim(lines[0]) + " = " + result + "], computed " + Shown(0.5 * (first.lo + first.hi)));
        }
    }
    return faults;
}

// The claims of a document that do not hold, one text each naming the row.
inline std::vector<std::string> ClaimFaults(const std::vector<Row>& rows, int* checked = nullptr,
                                            const Names* context = nullptr) {
    std::vector<std::string> faults;
    for (const Row& row : rows)
        for (std::string& f : ClaimFaults(row, checked)) faults.push_back(std::move(f));
    for (std::string& f : FormulaFaults(rows, checked, context)) faults.push_back(std::move(f));
    return faults;
}
// The same for a document (its rows read with their scripts marked).
inline std::vector<std::string> ClaimFaults(const std::string& rtf, int* checked = nullptr,
                                            const Names* context = nullptr) {
    return ClaimFaults(Rows(rtf, true), checked, context);
}

// The faults of one document, one text per fault naming the row.
// With claims false, the printed claims are left to the caller (ClaimFaults).
inline std::vector<std::string> Faults(const std::string& rtf, bool claims = true) {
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
    if (claims)
        for (std::string& f : ClaimFaults(rtf)) faults.push_back(std::move(f));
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

// The cells of a table row joined by " | ", each without the blanks around it, with "\n" in a
// cell shown as "/".
inline std::string JoinedCells(const Row& row) {
    std::string out;
    for (const Cell& cell : row) {
        std::string t = Trim(cell.text);
        for (char& c : t)
            if (c == '\n') c = '/';
        out += (out.empty() ? "" : " | ") + t;
    }
    return out;
}

// The cells of the first table row whose label (first cell) is that text, joined by " | " with
// "\n" in a cell shown as "/"; empty when no row has that label.
inline std::string RowText(const std::string& rtf, const std::string& label) {
    for (const Row& row : Rows(rtf))
        if (!row.empty() && Trim(row.front().text) == label) return JoinedCells(row);
    return "";
}

// The same for every row with that label, one a line ("" when none): the rows a report repeats
// for each load case.
inline std::string RowTexts(const std::string& rtf, const std::string& label) {
    std::string out;
    for (const Row& row : Rows(rtf))
        if (!row.empty() && Trim(row.front().text) == label) out += JoinedCells(row) + "\n";
    return out;
}

// With TARN_KEEP_REPORTS naming a folder, every document checked is kept there for review
// (report0001.rtf, ...), as TARN_WRITE_GOLDEN keeps golden files.
inline void KeepDocument(const std::string& rtf) {
    if (const char* keep = std::getenv("TARN_KEEP_REPORTS")) {
        static int kept = 0;
        char name[32];
        std::snprintf(name, sizeof name, "/report%04d.rtf", ++kept);
        std::ofstream(std::string(keep) + name, std::ios::binary) << rtf;
    }
}

// The faults of a document, one a line (empty when it has none), to be printed by a failing test.
inline std::string FaultText(const std::string& rtf, bool claims = true) {
    KeepDocument(rtf);
    std::string out;
    for (const std::string& f : Faults(rtf, claims)) out += "\n  " + f;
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
