#pragma once
#include <string>
#include <vector>

// The report converter: rtfpress <document list file> <converter code>. The list names one RTF
// document a line, relative to the installation's BIN folder (the list lies in the installation's
// dot folder) or absolute. Each listed document is opened with the desktop's program; a missing
// list or document is reported through the platform layer. Returns the exit code: 0 when every
// document was handed over, 1 when something was missing or could not be opened, 2 for bad
// arguments.
int RunRtfPress(const std::vector<std::string>& args);

// The path of a listed document: absolute as it is, otherwise against the BIN folder beside the
// list's folder.
std::string DocumentPath(const std::string& listPath, const std::string& entry);
