#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "coreexport.h"

// Installation folder and text-file helpers. The program runs with the installation's BIN
// folder current; data, dot and tem lie beside it.

// The current folder with its last n path components removed; n = 0 gives the current folder.
CORE_API std::string GetForwardPath_N(int n);

extern "C" {
// Makes the installation's BIN folder current; ends the process with exit code 1 (after a message)
// when the installation folder is not an absolute path.
CORE_API void LocateExe();
// Writes the current folder (absolute) into buffer[size], cut to fit; returns buffer.
CORE_API char* getdirectory(char* buffer, std::size_t size);
// 1 when both paths are the same text; otherwise copies the source into the target line by line,
// deletes the source and returns 0. A source that cannot be opened reads as empty: the target
// is left empty. -1 (the source kept) when a path is missing or the target cannot be written.
CORE_API int exchangefile(const char* source, const char* target);
// The lines of first, then those of second, into target (through ../tem/merge); returns 0.
CORE_API int mergefile(const char* first, const char* second, const char* target);
// Gives the k-th line of the field the new text in the data sheet at path; a file that cannot
// be opened ends as an empty file.
CORE_API void ChangeText(const char* path, int field, const char* text, int k);
// Deletes the data sheets kq5.m01..m08 and kq5.x01..x08 of the installation's tem folder.
CORE_API void DelTempFile();
}

// The path without the extension of its last component; a last component without "." loses its
// last four characters.
CORE_API std::string getfilename(const std::string& path);

// The installation folder: the parent of the current (BIN) folder.
CORE_API std::string InstallationFolder();

// The lines of a text file without their ends ("\n" or "\r\n"); false when it cannot be opened.
CORE_API bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
