// Writes one material table file of the installation from its readable UTF-8 source.
//   materialgen <names|rows|user|curves|creep> <source> <target> [--names <name source>] [--gb150]
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include "materialtext.h"

namespace {
bool ReadAll(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    materialtext::TableKind kind;
    if (argc < 4 || !materialtext::ParseKind(argv[1], &kind)) {
        std::cerr << "usage: materialgen <names|rows|user|curves|creep> <source> <target> [--names <name source>] [--gb150]\n";
        return 2;
    }
    std::string namesPath;
    bool gb150 = false;
    for (int i = 4; i < argc; ++i) {
        std::string a = argv[i];
        // The bound on i means a trailing --names with no path after it falls through to the
        // unknown argument branch and ends with code 2.
        if (a == "--names" && i + 1 < argc) {
            namesPath = argv[++i];
        } else if (a == "--gb150") {
            gb150 = true;
        } else {
            std::cerr << "materialgen: unknown argument " << a << "\n";
            return 2;
        }
    }
    std::string source, names, bytes, error;
    if (!ReadAll(argv[2], &source)) {
        std::cerr << "materialgen: cannot read " << argv[2] << "\n";
        return 1;
    }
    // A row key holds the grade's number, so rows cannot be built without the name source. If
    // --names is not given, nothing can be opened and the message asks for it. The other kinds
    // never read that file.
    if (kind == materialtext::TableKind::Rows && !ReadAll(namesPath, &names)) {
        std::cerr << "materialgen: a row table needs its name table source (--names)\n";
        return 1;
    }
    if (!materialtext::Build(kind, source, names, gb150, &bytes, &error)) {
        std::cerr << argv[2] << ": " << error << "\n";
        return 1;
    }
    // The target is opened, and so truncated, only after Build has succeeded; a faulty source
    // leaves an existing table file as it was.
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffered bytes, so the test below also sees a write that fails only
    // then, as on a full disk.
    out.close();
    if (!out) {
        std::cerr << "materialgen: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
