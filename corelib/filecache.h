#pragma once
// The installation's data files (material tables, curve files, thickness series, tolerance plan,
// charts, lists) as the readers see them. Within an open Scope each file is read once, on first
// use, and what a reader makes of it is made once; everything is dropped when the outermost
// scope opens and when it closes, so a file changed between two runs is read again. Outside a
// scope every call reads the file anew. A file that is missing or cannot be read is never kept:
// the next call tries again.
//
// Module entries open a scope for the length of their call. Scopes nest (an entry calling code
// that opens its own scope); the window thread is the only thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "coreexport.h"

namespace filecache {

class CORE_API Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// Is a scope open?
CORE_API bool Active();

enum class FileState {
    Missing,     // could not be opened
    Unreadable,  // opened, but reading failed (a folder in its place, a read error): no bytes
    Read,
};

struct FileBytes {
    FileState State = FileState::Missing;
    std::shared_ptr<const std::string> Bytes;  // never null; empty unless State is Read
    bool Opened() const { return State != FileState::Missing; }
    const std::string& Text() const { return *Bytes; }
};

// The bytes of the file at path (relative to the current folder or absolute), the name resolved
// without regard to case as installpath::Resolve does.
CORE_API FileBytes Read(const std::string& path);

// Appending to a result file (created when missing). Within a scope the file stays open until the
// scope closes and every append is flushed at once, so that other readers of the file see it
// whole; a file removed or replaced meanwhile is opened again. Outside a scope each call opens
// and closes the file. False when the file cannot be opened or written.
CORE_API bool CanAppend(const std::string& path);
CORE_API bool Append(const std::string& path, const std::string& bytes);

// The current folder (absolute) and the installation folder (InstallationFolder(), its parent).
// Within a scope each is asked of the system once: inside a module-entry call the program does
// not move to another folder (LocateExe returns to the same BIN).
CORE_API std::string CurrentFolder();
CORE_API std::string Installation();

// Files this process has opened through the cache.
CORE_API long FilesOpened();

// What parse makes of the file at path, made once within a scope for each kind of reader (what
// names the reader). parse is called with the file in any state; its result is kept only when
// the file was read. Parsed values may be changed by their reader (evaluation fields of a chart);
// they are dropped with the scope.
template <typename T>
std::shared_ptr<T> Parsed(const std::string& path, const char* what, const std::function<T(const FileBytes&)>& parse);

// The lines of a text file without their ends ("\n" or "\r\n"), as ReadTextLines gives them.
struct TextLines {
    bool Opened = false;
    std::vector<std::string> Lines;
};
CORE_API std::shared_ptr<TextLines> Lines(const std::string& path);

// A value worked out from data files (a lookup's answer), kept under key until the scope closes.
// Remembered gives nullptr for an unknown key and outside a scope; Remember keeps nothing
// outside a scope.
CORE_API std::shared_ptr<void> Remembered(const std::string& key);
CORE_API void Remember(const std::string& key, std::shared_ptr<void> value);

// The type-free core of Parsed.
CORE_API std::shared_ptr<void> ParsedCore(const std::string& path, const char* what,
                                          const std::function<std::shared_ptr<void>(const FileBytes&, bool& keep)>& make);

template <typename T>
std::shared_ptr<T> Parsed(const std::string& path, const char* what, const std::function<T(const FileBytes&)>& parse) {
    return std::static_pointer_cast<T>(ParsedCore(path, what, [&](const FileBytes& file, bool& keep) {
        keep = file.State == FileState::Read;
        return std::static_pointer_cast<void>(std::make_shared<T>(parse(file)));
    }));
}

}  // namespace filecache
