// Writes a readable UTF-8 source of the sample installation as the GBK text file the program reads.
#include <fstream>
#include <iostream>
#include <iterator>
#include "gbktext.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: stagetext <utf-8 source> <gbk target>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "stagetext: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string out = gbk::FromUtf8(text);
    if (gbk::ToUtf8(out) != text) {
        std::cerr << "stagetext: " << argv[1] << " holds text that GBK cannot represent\n";
        return 1;
    }
    std::ofstream o(argv[2], std::ios::binary);
    o << out;
    return o ? 0 : 1;
}
