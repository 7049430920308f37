#pragma once
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "coreexport.h"

// Files of the installation (data, dot, tem) are named as the program spells them; the file
// system may hold them in another case. Every open of an existing installation file goes here.
namespace installpath {

// The path itself when it exists; otherwise, component by component, the one entry of each
// folder whose name matches without regard to case; the path unchanged when nothing matches.
CORE_API std::string Resolve(const std::string& path);

// Resolve with the names of a folder given by listing (nullptr: the folder cannot be listed);
// the file cache hands in the listings it keeps.
using FolderListing = std::function<const std::vector<std::string>*(const std::string& folder)>;
CORE_API std::string ResolveWith(const std::string& path, const FolderListing& listing);

// The names of a folder's entries; false when it cannot be listed.
CORE_API bool ListFolder(const std::string& folder, std::vector<std::string>& names);

CORE_API std::FILE* OpenRead(const std::string& path, bool binary = false);
CORE_API bool OpenRead(std::ifstream& in, const std::string& path, bool binary = false);
CORE_API bool Exists(const std::string& path);

// The whole content of a file; false when it cannot be opened or read (a folder in its place, a
// read error), the bytes then empty.
CORE_API bool ReadFileBytes(const std::string& path, std::string& bytes);

// A name read from a data file that must be a plain file name within a folder (no separator,
// not "." or "..", not empty).
CORE_API bool IsPlainFileName(const std::string& name);

}  // namespace installpath
