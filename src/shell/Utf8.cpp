/*
 * Walks UTF-8 text by its lead bytes, so that counting and fetching agree on what one character
 * is.
 */
#include "shell/Utf8.hpp"

namespace game {

namespace {
// Continuation bytes have 10 as their top two bits, like the last two of E2 80 99.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuation(c)) ++count;
    return count;
}

std::string_view characterAt(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t seen = 0; start < text.size(); ++start) {
        if (isContinuation(text[start])) continue;
        if (seen++ == index) break;
    }
    if (start >= text.size()) return {};
    // In "a" followed by E2 80 99, index 1 starts at byte 1 and end stops at 4.
    std::size_t end = start + 1;
    while (end < text.size() && isContinuation(text[end])) ++end;
    return text.substr(start, end - start);
}

} // namespace game
