/*
 * Builds a mailto address by encoding each field separately and joining them afterwards, so the
 * separators between fields stay distinct from the same characters inside them.
 */
#include "engine/platform/Mailto.hpp"

namespace engine {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string withCrLf(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a bare line feed gains a carriage return: "a\nb" becomes "a\r\nb", while an
        // existing CR LF is left alone.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
        result += text[i];
    }
    return result;
}

} // namespace

std::string percentEncode(std::string_view text, std::string_view keep) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex;
        // unsigned, it gives 12 and 3, so "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c) || keep.find(ch) != std::string_view::npos) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string mailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + percentEncode(address, "@") + "?subject=" + percentEncode(subject) +
           "&body=" + percentEncode(withCrLf(body));
}

} // namespace engine
