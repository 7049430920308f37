#pragma once
// The number reader of the chart files: whitespace-separated tokens, each read whole with the C
// locale; a token that is not a finite number, or the end of the file, ends the reading.
#include <cmath>
#include <istream>
#include <locale>
#include <string>
#include "numtext.h"

class ChartNumbers {
public:
    explicit ChartNumbers(std::istream& in) : in_(in) { in_.imbue(std::locale::classic()); }
    bool Real(float& v) {
        double d;
        if (!Token(d) || std::fabs(d) > 3.4e38) return false;
        v = static_cast<float>(d);
        return true;
    }
    // an integer written as such, within ±1e9
    bool Int(int& v) {
        double d;
        if (!Token(d) || d != std::floor(d) || std::fabs(d) > 1e9) return false;
        v = static_cast<int>(d);
        return true;
    }

private:
    bool Token(double& v) {
        std::string token;
        if (!(in_ >> token)) return false;
        char* end = nullptr;
        v = numtext::ParseC(token.c_str(), &end);
        return end && *end == '\0' && std::isfinite(v);
    }
    std::istream& in_;
};
