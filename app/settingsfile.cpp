/*
 * Keeps the program's formula choices in an INI file by treating its text as a list of lines.
 * Loading reads the whole file once and looks up each key in that text. Saving reads the current
 * text, passes it through one edit per key and replaces the file in a single step, so unrelated
 * lines survive. Lookup and edit share the same line parsers, so a key that one finds is also
 * found by the other.
 */
#include "settingsfile.h"
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>
#include "installpath.h"
#include "platform.h"
#include "filehelpers.h"

namespace {

const char* const SettingsSection = "DataBase";

// Text of nothing but blanks gives an empty string, which callers use as the test for a blank
// line.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Only ASCII letters are folded. Bytes from 0x80 up, as in Chinese text, must match
        // exactly, so the result for them does not depend on the locale.
        if (x < 0x80 && y < 0x80) {
            if (std::tolower(x) != std::tolower(y)) return false;
        } else if (x != y) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Files with CRLF line ends parse like LF files. WithIniValue joins the lines with LF
        // alone, so saving turns CRLF into LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<std::string> SectionName(const std::string& line) {
    std::string t = Trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') return Trim(t.substr(1, t.size() - 2));
    return std::nullopt;
}

// The key of a "key=value" line (not a comment).
std::optional<std::string> KeyName(const std::string& line, std::string* value) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return std::nullopt;
    // The first equals sign splits the line: "a=b=c" has the key "a" and the value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    if (value) {
        std::string v = Trim(t.substr(eq + 1));
        // One matching pair of quotes is removed after trimming, so blanks inside the quotes stay.
        // The length test keeps a lone quote, which is both first and last character, from
        // counting as a pair.
        if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
            v = v.substr(1, v.size() - 2);
        *value = v;
    }
    return Trim(t.substr(0, eq));
}

// A whole decimal number 0 or 1; anything else is no setting.
bool ParseChoice(const std::string& text, int32_t& value) {
    if (text == "0") { value = 0; return true; }
    if (text == "1") { value = 1; return true; }
    return false;
}

// Writes beside the target and renames over it.
bool ReplaceFile(const std::string& path, const std::string& text) {
    std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Flushing here brings out a write error, such as a full disk, while the old file is still
        // untouched. The enclosing block then closes the stream before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string SettingsFilePath() { return InstallationFolder() + "/data/Config.ini"; }

std::optional<std::string> IniValue(const std::string& text, const std::string& section, const std::string& key) {
    bool inSection = false;
    for (const auto& line : SplitLines(text)) {
        if (auto name = SectionName(line)) {
            // Each header switches the state, so a section that appears twice is searched in both
            // places and the first matching key wins.
            inSection = SameName(*name, section);
            continue;
        }
        std::string value;
        if (inSection) {
            auto k = KeyName(line, &value);
            if (k && SameName(*k, key)) return value;
        }
    }
    return std::nullopt;
}

std::string WithIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value) {
    std::vector<std::string> lines = SplitLines(text);
    const std::string entry = key + "=" + value;
    int sectionLine = -1, lastInSection = -1;
    bool inSection = false, done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        if (auto name = SectionName(lines[i])) {
            inSection = SameName(*name, section);
            if (inSection && sectionLine < 0) {
                sectionLine = static_cast<int>(i);
                lastInSection = sectionLine;
            }
            continue;
        }
        if (!inSection) continue;
        // Blank lines do not move the insertion point. With "[DataBase]", "Cylinder=0", "" and
        // "[Other]" it stays at 1, so a new key goes in at index 2, before the blank line.
        if (!Trim(lines[i]).empty()) lastInSection = static_cast<int>(i);
        auto k = KeyName(lines[i], nullptr);
        if (k && SameName(*k, key)) {
            // The whole line is replaced, including its old spacing and quotes. The loop then
            // ends, so later duplicates stay, and IniValue reads this first one.
            lines[i] = entry;
            done = true;
        }
    }
    if (!done) {
        if (sectionLine < 0) {
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back(std::string());
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        } else {
            lines.insert(lines.begin() + lastInSection + 1, entry);
        }
    }
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

bool LoadSettings(ProgramSettings& settings) {
    std::string text;
    bool ok = installpath::ReadFileBytes(SettingsFilePath(), text);
    int32_t* targets[3] = {&settings.CylinderFormula, &settings.SphereFormula, &settings.FlangeMethod};
    const char* keys[3] = {"Cylinder", "Sphere", "Flange"};
    // The first failure clears ok and ends the loop, so one message covers any failure.
    for (int i = 0; ok && i < 3; ++i) {
        auto value = IniValue(text, SettingsSection, keys[i]);
        int32_t v = 0;
        if (value && ParseChoice(*value, v))
            *targets[i] = v;
        else
            ok = false;
    }
    if (!ok) platform::ShowMessage("", "读取配置文件Config.ini失败！", platform::Icon::Warning, platform::Buttons::Ok);
    return ok;
}

bool WriteSettings(const ProgramSettings& settings) {
    std::string path = installpath::Resolve(SettingsFilePath());
    std::string text;
    installpath::ReadFileBytes(path, text);  // a missing file is made new
    // Numbers are written without a range check, though LoadSettings accepts only 0 and 1. Each
    // edit works on the result of the one before, and the file is replaced once after all three.
    text = WithIniValue(text, SettingsSection, "Cylinder", std::to_string(settings.CylinderFormula));
    text = WithIniValue(text, SettingsSection, "Sphere", std::to_string(settings.SphereFormula));
    text = WithIniValue(text, SettingsSection, "Flange", std::to_string(settings.FlangeMethod));
    if (ReplaceFile(path, text)) return true;
    platform::ShowMessage("", "写入配置文件Config.ini失败！", platform::Icon::Warning, platform::Buttons::Ok);
    return false;
}
