#include "recentfiles.h"
#include <fstream>
#include "gbktext.h"
#include "installpath.h"
#include "filehelpers.h"

namespace {
constexpr std::size_t LongestRecentLine = 98;  // bytes; a longer line ends the list
const std::string NoEntry;
}  // namespace

std::string RecentFilesPath() { return InstallationFolder() + "/data/fntarn"; }

void RecentFiles::Read(const std::string& path) {
    count_ = 0;
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) return;
    for (const std::string& line : lines) {
        if (count_ >= RecentFileCapacity || line.size() > LongestRecentLine) break;
        entries_[count_++] = gbk::ToUtf8(line);
    }
}

bool RecentFiles::Write(const std::string& path) const {
    std::ofstream out(installpath::Resolve(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (int i = 0; i < count_; ++i) out << gbk::FromUtf8(entries_[i]) << '\n';
    return static_cast<bool>(out);
}

void RecentFiles::Push(const std::string& name) {
    if (count_ < RecentFileCapacity) ++count_;
    for (int p = count_ - 2; p >= 0; --p) entries_[p + 1] = entries_[p];
    entries_[0] = name;
}

const std::string& RecentFiles::Entry(int index) const {
    return index >= 0 && index < count_ ? entries_[index] : NoEntry;
}
