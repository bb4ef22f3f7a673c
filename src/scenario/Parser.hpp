#pragma once

// Reads a whole scenario file into commands before any of it runs.

#include "scenario/Command.hpp"
#include "scenario/Lexer.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

struct ParseError {
    int line = 0;
    std::string message;
};

struct ParsedScenario {
    std::vector<Command> commands;
    std::vector<ParseError> errors; // one per line that could not be understood
};

ParsedScenario parseScenario(std::string_view text);

// One command from the words of a non-empty line. Throws SyntaxError.
CommandBody parseCommand(const std::vector<Word>& words);

// An `expect` form without the word `expect`, as `expect` and `until` take it. Throws SyntaxError.
Expectation parseExpectation(const std::vector<Word>& words);

} // namespace scenario
