#pragma once
// The whole content of a file of the installation (names resolved without regard to case).
#include <fstream>
#include <iterator>
#include <string>
#include "installpath.h"

// False when the file cannot be opened or read (a folder in its place, a read error).
inline bool ReadFileBytes(const std::string& path, std::string& bytes) {
    std::ifstream in;
    if (!installpath::OpenRead(in, path, true)) return false;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {  // the stream buffer throws on a read error
        bytes.clear();
        return false;
    }
    return !in.bad();
}
