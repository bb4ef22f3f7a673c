#pragma once

// Splits one line of a scenario file into words.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// A line of a scenario file that cannot be understood; the message says what is wrong in it.
class SyntaxError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text; // with escapes and quotes removed
    bool quoted = false;
    friend bool operator==(const Word&, const Word&) = default;
};

// Words are separated by spaces or tabs; `#` outside quotes starts a comment; a quoted word may
// hold spaces and `#`, with \" \\ and \n as escapes. A quote must start a word and the closing
// quote must end it. Throws SyntaxError for invalid UTF-8, an open quote or an unknown escape.
std::vector<Word> lexLine(std::string_view line);

} // namespace scenario
