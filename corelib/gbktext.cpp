/*
 * Converts text between GBK and UTF-8 through iconv and moves GBK text in and out of fixed-size
 * char fields. Both directions share one loop that replaces bad bytes instead of failing. Field
 * writes cut on a character boundary; reads need no terminator.
 */
#include "gbktext.h"
#include <iconv.h>
#include <cerrno>
#include <cstring>
#include <vector>

namespace gbk {
namespace {

std::string Convert(const std::string& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    // Without a converter the text comes back unchanged, still in its source encoding.
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        // After E2BIG src already points past the converted input, so buf can be reused from its
        // start.
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), buf.size() - dstLeft);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // an invalid or cut sequence: one '?' for the byte, then go on
            out.push_back('?');
            ++src;
            --srcLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string ToUtf8(const std::string& gbkText) { return Convert(gbkText, "UTF-8", "GB18030"); }
std::string FromUtf8(const std::string& utf8Text) { return Convert(utf8Text, "GBK", "UTF-8"); }

std::size_t PrefixOnBoundary(const char* text, std::size_t length, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < length) {
        // A trail byte can also lie in the lead range, so boundaries are found only by walking
        // from the start: B0 A1 B0 A1 with maxBytes 3 gives 2.
        std::size_t step = (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length) ? 2 : 1;
        if (i + step > maxBytes) break;
        i += step;
    }
    return i;
}

void CopyToField(char* dst, std::size_t capacity, const std::string& text) {
    if (capacity == 0) return;
    std::size_t zero = text.find('\0');
    std::size_t len = zero == std::string::npos ? text.size() : zero;
    std::size_t n = PrefixOnBoundary(text.data(), len, capacity - 1);
    std::memcpy(dst, text.data(), n);
    // n is at most capacity - 1, so at least one zero is written.
    std::memset(dst + n, 0, capacity - n);
}

std::string ReadField(const char* src, std::size_t capacity) {
    const void* z = std::memchr(src, 0, capacity);
    std::size_t n = z ? static_cast<const char*>(z) - src : capacity;
    return std::string(src, n);
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

}  // namespace gbk
