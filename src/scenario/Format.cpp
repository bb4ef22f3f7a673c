/*
 * Writes words and numbers back as text. The quoting mirrors the escapes that lexLine undoes, so a
 * word written here splits off and reads back with the same text.
 */
#include "scenario/Format.hpp"

#include "compat/charconv.hpp"

#include <array>
#include <cstdio>

namespace scenario {

std::string quoteWord(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

std::string formatWord(std::string_view text) {
    // An empty text must be quoted, since bare it would vanish between the separators.
    const bool plain = !text.empty() && text.find_first_of(" \t#\"\\\n") == std::string_view::npos;
    return plain ? std::string(text) : quoteWord(text);
}

std::string formatWord(const Word& word) {
    return word.quoted ? quoteWord(word.text) : formatWord(word.text);
}

std::string formatWords(const std::vector<Word>& words, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < words.size(); ++i) {
        if (i > first) out += ' ';
        out += formatWord(words[i]);
    }
    return out;
}

std::string formatNumber(double value) {
    return compat::formatFixed(value);
}

std::string describeNumber(double value) {
    std::array<char, 32> buffer{};
    // Rounds to seven significant digits, so 1234567.8 becomes 1234568 and 0.1 + 0.2 shows as 0.3.
    std::snprintf(buffer.data(), buffer.size(), "%.7g", value);
    std::string text = buffer.data();
    // %g keeps the sign of a negative zero, which would only puzzle in a message.
    return text == "-0" ? "0" : text;
}

} // namespace scenario
