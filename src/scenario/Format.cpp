#include "scenario/Format.hpp"

#include <array>
#include <charconv>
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
    // Large enough for the longest fixed form of a double (about 310 digits before the point).
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string describeNumber(double value) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.7g", value);
    std::string text = buffer.data();
    return text == "-0" ? "0" : text;
}

} // namespace scenario
