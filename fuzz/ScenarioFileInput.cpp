/*
 * Parses the bytes and checks the line numbers and messages of the result; the commands' text is
 * not looked at.
 */
#include "FuzzInputs.hpp"
#include "scenario/Parser.hpp"

namespace fuzz {

void scenarioFile(std::string_view bytes) {
    const scenario::ParsedScenario parsed = scenario::parseScenario(bytes);
    // Starting from 0 with a strict comparison, the first line must be at least 1 and a repeated
    // line fails.
    int lastLine = 0;
    for (const auto& command : parsed.commands) {
        require(command.line > lastLine, "commands come in line order, one per line");
        lastLine = command.line;
    }
    // Starts afresh, since the two lists are ordered separately.
    lastLine = 0;
    for (const auto& error : parsed.errors) {
        require(error.line > lastLine, "errors come in line order, one per line");
        require(!error.message.empty(), "every error says what is wrong");
        lastLine = error.line;
    }
}

} // namespace fuzz
