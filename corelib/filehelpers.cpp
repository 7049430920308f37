/*
 * Rewrites small text files by loading all their lines into memory, writing them out in full and,
 * for merges and field changes, passing through a scratch file under ../tem that exchangefile then
 * copies over the target and deletes. The installation folder is never stored: GetForwardPath_N
 * works it out from the current folder on each call. The relative ../tem paths therefore depend on
 * BIN, or a folder beside it, being current, which LocateExe arranges.
 */
#include "filehelpers.h"
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>
#include "gbktext.h"
#include "installpath.h"
#include "numtext.h"
#include "platform.h"

namespace {

// Doubles the buffer after each failed getcwd, up to eight tries, and gives an empty string when
// none succeeds; LocateExe treats that as a missing installation.
std::string CurrentFolder() {
    std::vector<char> buf(4096);
    for (int tries = 0; tries < 8; ++tries) {
        if (::getcwd(buf.data(), buf.size())) return std::string(buf.data());
        buf.resize(buf.size() * 2);
    }
    return std::string();
}

// Every line ends in a bare "\n", the last one too, so a file read with "\r\n" ends loses them
// when written back.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& l : lines) out << l << '\n';
    return static_cast<bool>(out);
}

}  // namespace

std::string GetForwardPath_N(int n) {
    std::string cur = CurrentFolder();
    if (n <= 0) return cur;
    std::vector<size_t> seps;
    for (size_t i = 0; i < cur.size(); ++i)
        if (cur[i] == '/') seps.push_back(i);
    if (seps.empty()) return cur;
    // With "/opt/app/BIN" the separators are at 0, 4 and 8: n = 1 cuts at 8 and gives "/opt/app",
    // n = 2 gives "/opt", and n = 3 falls through to "/".
    if (static_cast<size_t>(n) < seps.size()) return cur.substr(0, seps[seps.size() - n]);
    return cur.substr(0, seps.front() + 1);
}

std::string InstallationFolder() { return GetForwardPath_N(1); }

void LocateExe() {
    std::string root = GetForwardPath_N(1);
    if (root.empty() || root[0] != '/') {
        platform::ShowMessage("错误信息", "没有找到本软件的安装路径, 请正确安装本软件后再运行 。",
                              platform::Icon::Warning, platform::Buttons::Ok);
        platform::ExitProcess(1);
    }
    // A root of "/" is dropped first, as it would otherwise give "//BIN".
    std::string bin = (root == "/" ? std::string() : root) + "/BIN";
    if (::chdir(installpath::Resolve(bin).c_str()) != 0) {
        // already in a folder that is not below an installation: stay where we are
    }
}

char* getdirectory(char* buffer, size_t size) {
    if (!buffer || size == 0) return buffer;
    gbk::CopyToField(buffer, size, CurrentFolder());
    return buffer;
}

std::string getfilename(const std::string& path) {
    size_t lastSep = path.find_last_of('/');
    size_t nameStart = lastSep == std::string::npos ? 0 : lastSep + 1;
    // The search starts after the last "/", so dots in folder names do not count. The first dot
    // found is the cut: "../data/a.b.txt" gives "../data/a".
    size_t dot = path.find('.', nameStart);
    if (dot != std::string::npos) return path.substr(0, dot);
    return path.size() > 4 ? path.substr(0, path.size() - 4) : std::string();
}

// Appends to lines without clearing it; mergefile relies on this to join two files.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in;
    if (!installpath::OpenRead(in, path, true)) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

int exchangefile(const char* source, const char* target) {
    if (!source || !target) return -1;
    if (std::strcmp(source, target) == 0) return 1;
    // a source that cannot be opened reads as empty: the target is written (empty) all the same
    std::vector<std::string> lines;
    ReadTextLines(source, lines);
    // a target that cannot be written keeps the source, so no lines are lost
    if (!WriteLines(target, lines)) return -1;
    std::remove(installpath::Resolve(source).c_str());
    return 0;
}

int mergefile(const char* first, const char* second, const char* target) {
    std::vector<std::string> lines;
    ReadTextLines(first ? first : "", lines);
    ReadTextLines(second ? second : "", lines);
    // without the merge file the target stays as it was
    if (WriteLines("../tem/merge", lines)) exchangefile("../tem/merge", target);
    return 0;
}

void ChangeText(const char* path, int field, const char* text, int k) {
    if (!path) return;
    // a file that cannot be opened reads as empty and is written back as an empty file
    std::vector<std::string> lines;
    ReadTextLines(path, lines);
    LocateExe();
    std::vector<std::string> out;
    out.reserve(lines.size());
    int seen = 0;
    for (const auto& line : lines) {
        size_t blank = line.find(' ');
        if (blank == std::string::npos) {
            out.push_back(line);
            continue;
        }
        std::string head = line.substr(0, blank);
        // seen advances only on lines whose leading number is field, so k counts from 1 among
        // those alone.
        if (numtext::ParseLeadingInt(head.c_str()) == field && ++seen == k)
            out.push_back(head + " " + (text ? text : ""));
        else
            out.push_back(line);
    }
    if (!WriteLines("../tem/temp", out)) return;  // the file stays as it was
    exchangefile("../tem/temp", path);
}

void DelTempFile() {
    std::string tem = InstallationFolder() + "/tem/kq5.";
    for (int i = 1; i <= 8; ++i) {
        for (char kind : {'m', 'x'}) {
            std::string p = tem + kind + "0" + std::to_string(i);
            // The result is ignored, so a sheet that does not exist is simply passed over.
            std::remove(p.c_str());
        }
    }
}
