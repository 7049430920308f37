#pragma once
// The hand-over between the program and the result viewer, both running with BIN current:
// - the program writes the request file: "计算结果", a line feed, the listing's path (no final
//   line feed), then starts the viewer;
// - the viewer shows that listing and writes its window title into the title file;
// - at its exit the program reads the title and, when there is one, removes the title file: a
//   viewer closes as soon as the title file it wrote is gone.
#include <string>

namespace viewerfiles {

inline constexpr char RequestFile[] = "../tem/display";
inline constexpr char TitleFile[] = "../tem/title";
inline constexpr char RequestTitle[] = "计算结果";  // GBK

inline std::string RequestText(const std::string& listingPath) {
    return std::string(RequestTitle) + "\n" + listingPath;
}

// The first line and the second line of a request ("\n" or "\r\n" ends); false without a path.
inline bool ParseRequest(const std::string& bytes, std::string& title, std::string& listingPath) {
    size_t nl = bytes.find('\n');
    if (nl == std::string::npos) return false;
    title = bytes.substr(0, nl);
    if (!title.empty() && title.back() == '\r') title.pop_back();
    size_t end = bytes.find('\n', nl + 1);
    listingPath = bytes.substr(nl + 1, end == std::string::npos ? std::string::npos : end - nl - 1);
    if (!listingPath.empty() && listingPath.back() == '\r') listingPath.pop_back();
    return !listingPath.empty();
}

// The first blank-delimited word of a text (blanks, tabs and line ends delimit).
inline std::string FirstWord(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t b = text.find_first_not_of(blanks);
    if (b == std::string::npos) return std::string();
    size_t e = text.find_first_of(blanks, b);
    return text.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

}  // namespace viewerfiles
