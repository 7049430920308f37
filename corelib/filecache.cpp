/*
 * Reads and appends files for the process, keeping what it has fetched in one static store while a
 * Scope is alive. A read turns the path into an absolute key, looks for kept bytes, and only on a
 * miss resolves the name through kept folder listings and goes to the disk; parsed objects are
 * built on top of such reads. Appends go through streams held open between calls. With no scope
 * alive nothing is kept and calls work directly on the disk. Bytes once kept are served until the
 * outermost scope ends, whatever happens to the file meanwhile.
 */
#include "filecache.h"
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>
#include "filehelpers.h"
#include "installpath.h"

namespace filecache {
namespace {

struct Store {
    int depth = 0;
    // Not reset by Clear, so it counts over the life of the process.
    long opened = 0;
    std::unordered_map<std::string, FileBytes> files;                    // by absolute path
    std::map<std::string, std::vector<std::string>> listings;            // by folder as resolved
    std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> parsed;  // by path and reader
    std::map<std::string, std::FILE*> appends;                           // by absolute path
    std::unordered_map<std::string, std::shared_ptr<void>> remembered;
    std::string folder, installation;  // asked once within a scope
    void Clear() {
        folder.clear();
        installation.clear();
        remembered.clear();
        // The map holds bare stream pointers, so they must be closed before it is cleared or the
        // descriptors would leak.
        for (auto& [path, f] : appends) std::fclose(f);
        appends.clear();
        files.clear();
        listings.clear();
        parsed.clear();
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

// Shared empty text that keeps Bytes non-null when a file is missing or unreadable.
const std::shared_ptr<const std::string>& NoBytes() {
    static const std::shared_ptr<const std::string> none = std::make_shared<const std::string>();
    return none;
}

std::string AskedFolder() {
    std::vector<char> buf(4096);
    for (int tries = 0; tries < 8; ++tries) {
        if (::getcwd(buf.data(), buf.size())) return std::string(buf.data());
        // A path too long for the buffer makes getcwd fail, so the size doubles from 4096 up to
        // 524288 on the eighth try. Other failures also run through the tries and end in an empty
        // string.
        buf.resize(buf.size() * 2);
    }
    return std::string();
}

// The key of a path: absolute, so that a change of the current folder cannot mix two files up.
std::string KeyOf(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    // The path is not normalised: from /p/BIN, "../tem/a" becomes "/p/BIN/../tem/a", a different
    // key from "/p/tem/a".
    return CurrentFolder() + "/" + path;
}

FileBytes ReadNow(const std::string& resolved) {
    FileBytes f;
    f.Bytes = NoBytes();
    std::ifstream in(resolved, std::ios::in | std::ios::binary);
    if (!in.is_open()) return f;
    ++TheStore().opened;
    // Filled apart from the result and moved in only after a complete read, so a read that fails
    // midway returns empty text, not a fragment.
    auto bytes = std::make_shared<std::string>();
    try {
        bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {  // the stream buffer throws on a read error
        f.State = FileState::Unreadable;
        return f;
    }
    if (in.bad()) {
        f.State = FileState::Unreadable;
        return f;
    }
    f.State = FileState::Read;
    f.Bytes = std::move(bytes);
    return f;
}

// Does the path still name the file the stream writes to?
bool SameFile(const std::string& path, std::FILE* f) {
    // Device and inode identify the file itself. After a delete or a replacement under the same
    // name the open stream still writes to the old file, so the caller must reopen.
    struct stat named, open;
    return ::stat(path.c_str(), &named) == 0 && ::fstat(::fileno(f), &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// The kept stream of a result file within a scope, opened when there is none or when the path
// names another file now; nullptr when it cannot be opened.
std::FILE* AppendStream(const std::string& path) {
    Store& s = TheStore();
    const std::string key = KeyOf(path);
    auto kept = s.appends.find(key);
    if (kept != s.appends.end()) {
        if (SameFile(path, kept->second)) return kept->second;
        std::fclose(kept->second);
        s.appends.erase(kept);
    }
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return nullptr;
    ++s.opened;
    s.appends[key] = f;
    return f;
}

void DropAppendStream(const std::string& path) {
    Store& s = TheStore();
    auto kept = s.appends.find(KeyOf(path));
    if (kept == s.appends.end()) return;
    std::fclose(kept->second);
    s.appends.erase(kept);
}

}  // namespace

// Append mode creates a missing file, so asking leaves an empty one behind. Within a scope the
// stream stays open for the Append that follows.
bool CanAppend(const std::string& path) {
    if (Active()) return AppendStream(path) != nullptr;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool Append(const std::string& path, const std::string& bytes) {
    if (Active()) {
        std::FILE* f = AppendStream(path);
        if (!f) return false;
        // Flushing each time lets other readers see the bytes at once and makes a failed write
        // show in this call's result.
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
        if (!ok) DropAppendStream(path);  // nothing half-written stays buffered for the next append
        return ok;
    }
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the stream is closed even after a short write; it also flushes,
    // so its failure counts as a failed append.
    return std::fclose(f) == 0 && ok;
}

Scope::Scope() {
    Store& s = TheStore();
    // Only the outermost scope clears: depth 0 to 1 empties the store, while a nested 1 to 2 keeps
    // what the outer one gathered.
    if (s.depth++ == 0) s.Clear();
}

Scope::~Scope() {
    Store& s = TheStore();
    if (--s.depth == 0) s.Clear();
}

bool Active() { return TheStore().depth > 0; }

std::string CurrentFolder() {
    Store& s = TheStore();
    if (s.depth == 0) return AskedFolder();
    // Keys of relative paths rest on this first answer until the outermost scope ends.
    if (s.folder.empty()) s.folder = AskedFolder();
    return s.folder;
}

std::string Installation() {
    Store& s = TheStore();
    if (s.depth == 0) return InstallationFolder();
    if (s.installation.empty()) s.installation = InstallationFolder();
    return s.installation;
}

long FilesOpened() { return TheStore().opened; }

FileBytes Read(const std::string& path) {
    Store& s = TheStore();
    if (s.depth == 0) return ReadNow(installpath::Resolve(path));
    const std::string key = KeyOf(path);
    auto hit = s.files.find(key);
    if (hit != s.files.end()) return hit->second;
    const std::string resolved = installpath::ResolveWith(path, [&](const std::string& folder) {
        const std::string folderKey = KeyOf(folder);
        auto listed = s.listings.find(folderKey);
        if (listed != s.listings.end()) return static_cast<const std::vector<std::string>*>(&listed->second);
        std::vector<std::string> names;
        if (!installpath::ListFolder(folder, names)) return static_cast<const std::vector<std::string>*>(nullptr);
        // The pointer stays valid while further folders are added, because std::map does not move
        // its entries. A folder that cannot be listed is not recorded and is tried again.
        return static_cast<const std::vector<std::string>*>(&(s.listings[folderKey] = std::move(names)));
    });
    FileBytes f = ReadNow(resolved);
    // only what was read is kept: a missing or unreadable file is tried again next time
    if (f.State == FileState::Read) s.files[key] = f;
    return f;
}

std::shared_ptr<void> ParsedCore(const std::string& path, const char* what,
                                 const std::function<std::shared_ptr<void>(const FileBytes&, bool& keep)>& make) {
    Store& s = TheStore();
    bool keep = false;
    if (s.depth == 0) return make(Read(path), keep);
    // The value is stored without its type, so each reader name must stand for one type per path.
    std::pair<std::string, std::string> key(KeyOf(path), what ? what : "");
    auto hit = s.parsed.find(key);
    if (hit != s.parsed.end()) return hit->second;
    // keep starts false, so a value is stored only if make asks for it.
    std::shared_ptr<void> value = make(Read(path), keep);
    if (keep) s.parsed[key] = value;
    return value;
}

std::shared_ptr<void> Remembered(const std::string& key) {
    Store& s = TheStore();
    if (s.depth == 0) return nullptr;
    auto hit = s.remembered.find(key);
    return hit == s.remembered.end() ? nullptr : hit->second;
}

void Remember(const std::string& key, std::shared_ptr<void> value) {
    Store& s = TheStore();
    // Outside a scope the value is dropped, so callers must cope with Remembered returning
    // nullptr.
    if (s.depth > 0) s.remembered[key] = std::move(value);
}

std::shared_ptr<TextLines> Lines(const std::string& path) {
    return Parsed<TextLines>(path, "lines", [](const FileBytes& file) {
        TextLines t;
        t.Opened = file.Opened();
        const std::string& b = file.Text();
        std::size_t at = 0;
        // "a\r\nb\n" gives "a" and "b": a final newline adds no empty line, but blank lines in
        // between are kept. An empty file gives none.
        while (at < b.size()) {
            std::size_t end = b.find('\n', at);
            if (end == std::string::npos) end = b.size();
            std::string line = b.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            t.Lines.push_back(std::move(line));
            at = end + 1;
        }
        return t;
    });
}

}  // namespace filecache
