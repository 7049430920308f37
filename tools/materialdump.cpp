// Prints a material table file of the installation as its readable UTF-8 source text.
//   materialdump <names|rows|user|curves|creep> <table file>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include "materialtext.h"

int main(int argc, char** argv) {
    materialtext::TableKind kind;
    if (argc != 3 || !materialtext::ParseKind(argv[1], &kind)) {
        std::cerr << "usage: materialdump <names|rows|user|curves|creep> <table file>\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "materialdump: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text, error;
    if (!materialtext::Dump(kind, bytes, &text, &error)) {
        std::cerr << argv[2] << ": " << error << "\n";
        return 1;
    }
    std::cout << text;
    return 0;
}
