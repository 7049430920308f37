/*
 * Finds and opens files whose names may differ in case from the path asked for, as happens on a
 * case-sensitive file system. The open, read and existence functions go through Resolve, which
 * hands ResolveWith a fresh folder listing; callers of ResolveWith can supply a listing of their
 * own. A path that cannot be matched comes back unchanged, so the failure shows up at the open.
 */
#include "installpath.h"
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <iterator>
#include <sstream>
#include <vector>

namespace installpath {
namespace {

bool PathExists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// The one name of the list that equals name without regard to case, or "" when none or several.
std::string FindNoCase(const std::vector<std::string>& names, const std::string& name) {
    std::string found;
    int count = 0;
    for (const std::string& n : names) {
        if (::strcasecmp(n.c_str(), name.c_str()) == 0) {
            found = n;
            ++count;
        }
    }
    // With both "Data" and "DATA" in a folder, a request for "data" is ambiguous and gets no match
    // rather than an arbitrary one.
    return count == 1 ? found : std::string();
}

// The returned pointer refers to the caller's vector, so it holds just until the next folder is
// listed into it.
const std::vector<std::string>* ListNow(const std::string& folder, std::vector<std::string>& names) {
    if (!ListFolder(folder, names)) return nullptr;
    return &names;
}

}  // namespace

bool ListFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return false;
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return true;
}

std::string Resolve(const std::string& path) {
    std::vector<std::string> names;
    return ResolveWith(path, [&](const std::string& folder) { return ListNow(folder, names); });
}

std::string ResolveWith(const std::string& path, const FolderListing& listing) {
    // A path that exists as written wins at once, without reading a folder.
    if (path.empty() || PathExists(path)) return path;
    std::vector<std::string> parts;
    std::string current;
    bool absolute = path[0] == '/';
    for (char c : path) {
        if (c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(current);
    std::string built = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string candidate = built + part;
        // Parts are fixed from left to right, and a folder is listed only for a part that is
        // missing as spelled. For "/opt/Data/c1a.txt" with "/opt/data/C1A.txt" on disk, "Data" is
        // matched in "/opt/" first, then "c1a.txt" in "/opt/data/".
        if (part != "." && part != ".." && !PathExists(candidate)) {
            const std::vector<std::string>* names = listing(built.empty() ? "." : built);
            std::string match = names ? FindNoCase(*names, part) : std::string();
            if (match.empty()) return path;
            candidate = built + match;
        }
        built = candidate;
        if (i + 1 < parts.size()) built += "/";
    }
    return built;
}

std::FILE* OpenRead(const std::string& path, bool binary) {
    return std::fopen(Resolve(path).c_str(), binary ? "rb" : "r");
}

bool OpenRead(std::ifstream& in, const std::string& path, bool binary) {
    in.open(Resolve(path), binary ? std::ios::in | std::ios::binary : std::ios::in);
    return in.is_open();
}

bool Exists(const std::string& path) { return PathExists(Resolve(path)); }

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    std::ifstream in;
    if (!OpenRead(in, path, true)) return false;
    try {
        // the whole buffer at once: a template is read for every report document
        std::ostringstream all;
        // Inserting an empty stream buffer sets failbit on the target, so an empty file skips the
        // copy and still counts as read, with no bytes.
        if (in.peek() != std::ifstream::traits_type::eof()) all << in.rdbuf();
        bytes = all.str();
    } catch (const std::exception&) {  // the stream buffer throws on a read error
        bytes.clear();
        return false;
    }
    return !in.bad();
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

}  // namespace installpath
