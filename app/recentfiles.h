#pragma once
// The recent-files list: up to four project paths, the most recent first, kept in data/fntarn
// (GBK, one path a line). In memory the paths are file-system paths.
#include <string>

constexpr int RecentFileCapacity = 4;

class RecentFiles {
public:
    // Reads the list: one entry a line while lines can be read, at most four; a line of 99 bytes
    // or more ends the reading, a line naming a file listed above it is skipped. A missing file
    // gives an empty list.
    void Read(const std::string& path);
    // Rewrites the file with the entries, each followed by "\n"; false when it cannot be written.
    bool Write(const std::string& path) const;

    // The name becomes the first entry. A file already listed (under any spelling of its path)
    // moves up from its place; otherwise every entry goes one place down and the oldest drops
    // when four are shown.
    void Push(const std::string& name);

    int Count() const { return count_; }
    // The entry at 0..Count()-1; an empty text outside.
    const std::string& Entry(int index) const;

private:
    // The place of the entry naming that file; -1 when none does.
    int IndexOf(const std::string& name) const;

    std::string entries_[RecentFileCapacity];
    int count_ = 0;
};

// Both paths name the same file: equal once made absolute (relative paths from the current folder)
// and rid of ".", ".." and symbolic links as far as they exist.
bool SameProjectFile(const std::string& a, const std::string& b);

// The folder the open and save dialogs start in: that of the open project's file (projectFile, ""
// for a project without a file of its own), else that of the most recent entry, else home; a
// folder that is no longer there is passed over. Relative paths count from the current folder.
std::string ProjectDialogFolder(const std::string& projectFile, const RecentFiles& recent, const std::string& home);

// installation folder + /data/fntarn
std::string RecentFilesPath();
