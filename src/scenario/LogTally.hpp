#pragma once

// What a file's log expectations can ask about, counted since the start or the last `log clear`.
// The log itself keeps only its newest lines, and any later expectation may name a line written
// long ago, so every line is counted as it is written against the texts and prefixes the file's
// expectations name. Nothing else is kept: memory is bounded by the file, however long it plays.

#include "scenario/Command.hpp"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scenario {

class LogTally {
  public:
    // Watches the texts and prefixes of every log expectation among `commands` (`expect` and `until`).
    explicit LogTally(const std::vector<Command>& commands);

    void add(std::string_view line);
    void clear();

    // Lines equal to `text` / starting with `prefix` since the clear; each must be watched.
    std::int64_t exact(const std::string& text) const;
    std::int64_t starting(const std::string& prefix) const;
    // Every line since the clear.
    std::int64_t lines() const { return lines_; }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Counts = std::unordered_map<std::string, std::int64_t, Hash, std::equal_to<>>;
    static std::int64_t countOf(const Counts& counts, const std::string& text, const char* what);

    Counts exact_;
    Counts prefixes_;
    std::set<std::size_t> prefixLengths_; // a line is looked up once per length, not once per prefix
    std::int64_t lines_ = 0;
};

} // namespace scenario
