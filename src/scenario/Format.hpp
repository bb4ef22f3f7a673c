#pragma once

// Writing words and numbers back in the scenario syntax, for files and for messages.

#include "scenario/Lexer.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// The text as one word: bare when the lexer reads it back unchanged, else quoted with escapes.
std::string formatWord(std::string_view text);
// Always quoted.
std::string quoteWord(std::string_view text);
// Quoted when it was quoted in the file (so texts stay texts) or when it must be.
std::string formatWord(const Word& word);
// The words from `first` on, separated by single spaces.
std::string formatWords(const std::vector<Word>& words, std::size_t first = 0);

// Shortest decimal that reads back as exactly the same double; never an exponent.
std::string formatNumber(double value);
// Up to seven significant digits, for messages.
std::string describeNumber(double value);

} // namespace scenario
