/*
 * Counts log lines, but only for the texts that the commands ask about. The constructor collects
 * those texts, add raises their counts line by line, and the queries look them up, so the lines
 * themselves need not be kept.
 */
#include "scenario/LogTally.hpp"

#include <stdexcept>

namespace scenario {

LogTally::LogTally(const std::vector<Command>& commands) {
    const auto watch = [this](const Expectation& e) {
        const auto* log = std::get_if<ExpectLog>(&e);
        if (!log) return;
        if (log->check == LogCheck::Prefix) {
            // Expectations that share a text share one counter.
            prefixes_.try_emplace(log->text, 0);
            prefixLengths_.insert(log->text.size());
        } else {
            exact_.try_emplace(log->text, 0);
        }
    };
    for (const Command& c : commands) {
        if (const auto* expect = std::get_if<Expect>(&c.body)) watch(expect->expectation);
        if (const auto* until = std::get_if<Until>(&c.body)) watch(until->expectation);
    }
}

void LogTally::add(std::string_view line) {
    ++lines_;
    if (const auto it = exact_.find(line); it != exact_.end()) ++it->second;
    // One lookup per distinct length, not per prefix. The break relies on ascending lengths: with
    // prefixes "ab" and "abcd", the line "abc" is tried at 2 and stops at 4.
    for (const std::size_t length : prefixLengths_) {
        if (length > line.size()) break;
        if (const auto it = prefixes_.find(line.substr(0, length)); it != prefixes_.end()) ++it->second;
    }
}

void LogTally::clear() {
    // Counts drop to zero but the entries stay, because countOf throws for a text it does not
    // find.
    for (auto& [text, count] : exact_)
        count = 0;
    for (auto& [prefix, count] : prefixes_)
        count = 0;
    lines_ = 0;
}

std::int64_t LogTally::countOf(const Counts& counts, const std::string& text, const char* what) {
    const auto it = counts.find(text);
    if (it == counts.end())
        throw std::logic_error(std::string("the log ") + what + " \"" + text + "\" is not watched");
    return it->second;
}

std::int64_t LogTally::exact(const std::string& text) const {
    return countOf(exact_, text, "line");
}
std::int64_t LogTally::starting(const std::string& prefix) const {
    return countOf(prefixes_, prefix, "prefix");
}

} // namespace scenario
