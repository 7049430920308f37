#pragma once
// The recent-files list: up to four project paths, the most recent first, kept in data/fntarn
// (GBK, one path a line). In memory the paths are file-system paths.
#include <string>

constexpr int RecentFileCapacity = 4;

class RecentFiles {
public:
    // Reads the list: one entry a line while lines can be read, at most four; a line of 99 bytes
    // or more ends the reading. A missing file gives an empty list.
    void Read(const std::string& path);
    // Rewrites the file with the entries, each followed by "\n"; false when it cannot be written.
    bool Write(const std::string& path) const;

    // One more entry shown (at most four), every entry one place down, the name first. Entries
    // are not de-duplicated.
    void Push(const std::string& name);

    int Count() const { return count_; }
    // The entry at 0..Count()-1; an empty text outside.
    const std::string& Entry(int index) const;

private:
    std::string entries_[RecentFileCapacity];
    int count_ = 0;
};

// installation folder + /data/fntarn
std::string RecentFilesPath();
