/*
 * Checks the whole line as UTF-8, comment included, then splits it in one pass from left to right.
 * The check lets the scan go byte by byte: separators, quotes and escapes are ASCII, which never
 * occurs inside a multi-byte sequence. A malformed line throws, so the caller gets all its words
 * or none.
 */
#include "scenario/Lexer.hpp"

#include <cstddef>

namespace scenario {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid UTF-8
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned min = 0;
    unsigned code = 0;
    // The high bits of the lead byte give the length and the low bits start the code point. min is
    // the smallest code point that needs this length: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        // A continuation byte, or a lead of 0xF8 and up, cannot start a sequence.
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void checkUtf8(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length = utf8SequenceLength(line, i);
        if (length == 0)
            throw SyntaxError("the line is not valid UTF-8 (byte " + std::to_string(i + 1) + ")");
        i += length;
    }
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<Word> lexLine(std::string_view line) {
    checkUtf8(line);
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // Also reached right after a word, so a#b gives the word a and a comment.
        if (line[i] == '#') break;
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size() && !closed) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                } else if (c == '\\') {
                    // A backslash at the very end leaves closed false, so it is reported as an
                    // open quote.
                    if (i == line.size()) break;
                    const char escaped = line[i++];
                    if (escaped == '"' || escaped == '\\') {
                        word.text += escaped;
                    } else if (escaped == 'n') {
                        word.text += '\n';
                    } else {
                        throw SyntaxError(std::string("unknown escape \\") + escaped +
                                          " in a quoted word (only \\\", \\\\ and \\n exist)");
                    }
                } else {
                    word.text += c;
                }
            }
            if (!closed) throw SyntaxError("a quoted word is not closed before the end of the line");
            // "a"b is refused rather than read as two words, but a comment may follow the quote
            // directly.
            if (i < line.size() && !isSpace(line[i]) && line[i] != '#')
                throw SyntaxError("text right after a closing quote; quote the whole word");
        } else {
            while (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
                if (line[i] == '"')
                    throw SyntaxError("a quote inside the word \"" + word.text +
                                      "...\"; quote the whole word instead");
                word.text += line[i++];
            }
        }
        // Only a quoted word can be empty here, as a bare one starts with at least one character.
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace scenario
