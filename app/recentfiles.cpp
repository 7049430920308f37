/*
 * Keeps a short list of recently used projects, converting between GBK lines on disk and UTF-8
 * entries in memory, and derives a starting folder for file dialogs from it. Duplicates are
 * recognised by the file a path leads to, not by its spelling, both on reading and on pushing. The
 * entries in use fill places 0 to count_ - 1.
 */
#include "recentfiles.h"
#include <filesystem>
#include <fstream>
#include "gbktext.h"
#include "installpath.h"
#include "filehelpers.h"

namespace {
constexpr std::size_t LongestRecentLine = 98;  // bytes; a longer line ends the list
// Entry returns a reference, so its empty answer needs an object that outlives the call.
const std::string NoEntry;
}  // namespace

bool SameProjectFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    // When links cannot be resolved, the comparison falls back to the path tidied as text instead
    // of throwing.
    auto canonical = [](const std::string& p) {
        std::error_code ec;
        const fs::path abs = fs::absolute(p, ec);
        if (ec) return fs::path(p).lexically_normal();
        fs::path c = fs::weakly_canonical(abs, ec);
        return ec ? abs.lexically_normal() : c;
    };
    return a == b || canonical(a) == canonical(b);
}

std::string ProjectDialogFolder(const std::string& projectFile, const RecentFiles& recent, const std::string& home) {
    namespace fs = std::filesystem;
    auto folderOf = [](const std::string& file) -> std::string {
        if (file.empty()) return {};
        std::error_code ec;
        const fs::path folder = fs::absolute(file, ec).lexically_normal().parent_path();
        return !ec && fs::is_directory(folder, ec) ? folder.string() : std::string();
    };
    std::string folder = folderOf(projectFile);
    for (int i = 0; folder.empty() && i < recent.Count(); ++i) folder = folderOf(recent.Entry(i));
    return folder.empty() ? home : folder;
}

std::string RecentFilesPath() { return InstallationFolder() + "/data/fntarn"; }

void RecentFiles::Read(const std::string& path) {
    count_ = 0;
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) return;
    for (const std::string& line : lines) {
        if (count_ >= RecentFileCapacity || line.size() > LongestRecentLine) break;
        const std::string entry = gbk::ToUtf8(line);
        if (IndexOf(entry) < 0) entries_[count_++] = entry;
    }
}

bool RecentFiles::Write(const std::string& path) const {
    std::ofstream out(installpath::Resolve(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (int i = 0; i < count_; ++i) out << gbk::FromUtf8(entries_[i]) << '\n';
    return static_cast<bool>(out);
}

int RecentFiles::IndexOf(const std::string& name) const {
    for (int i = 0; i < count_; ++i)
        if (SameProjectFile(entries_[i], name)) return i;
    return -1;
}

void RecentFiles::Push(const std::string& name) {
    int from = IndexOf(name);
    if (from < 0) {
        if (count_ < RecentFileCapacity) ++count_;
        from = count_ - 1;
    }
    // Runs from the gap towards the front so that no entry is overwritten before it is copied.
    // With A, B, C and C pushed, from is 2: B goes to 2, A to 1, and C to 0.
    for (int p = from - 1; p >= 0; --p) entries_[p + 1] = entries_[p];
    entries_[0] = name;
}

const std::string& RecentFiles::Entry(int index) const {
    return index >= 0 && index < count_ ? entries_[index] : NoEntry;
}
