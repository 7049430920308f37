#pragma once
#include <ostream>
#include <string>
#include <vector>

// The report converter: rtfpress <document list file> <converter code>. The list names one RTF
// document a line, relative to the installation's BIN folder (the list lies in the installation's
// dot folder) or absolute. The listed documents are opened with the desktop's program; a missing
// list or document is reported through the platform layer. Each document that is there but could
// not be opened is also written as its path, one a line, to unopened: the program that started the
// converter tells the user from it. Returns the exit code: 0 when every document was handed over,
// 1 when something was missing, 2 for bad arguments, 3 when a document could not be opened.
int RunRtfPress(const std::vector<std::string>& args, std::ostream& unopened);

// The path of a listed document: absolute as it is, otherwise against the BIN folder beside the
// list's folder.
std::string DocumentPath(const std::string& listPath, const std::string& entry);
