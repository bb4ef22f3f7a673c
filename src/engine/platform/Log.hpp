#pragma once

#include "engine/platform/LogOutput.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The engine log: plain text lines. The newest lines are kept in memory in every run mode
// (a long headless run must not grow without bound); a window run also appends them to a
// log file, and echoes them to the terminal only when asked. Called from game code every
// frame, so a write is one append.
class Log {
  public:
    static constexpr std::size_t kDefaultCapacity = 10'000;

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(std::string_view line);
    // An error that can come back every frame (a full disk): the first one is written; each
    // identical one after it is only counted, and the count is written with the error's text
    // when the log file closes.
    void error(std::string_view line);

    // The newest lines since the start or the last clear, oldest first (at most `capacity`).
    const std::deque<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Caps the lines kept in memory; the oldest go first.
    void setCapacity(std::size_t maxLines);

    // Hands every later line to `sink` as it is written (expectations count what they need).
    void setSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }

    // Writes every later line to `file` too (its directory is created; the file is
    // started afresh). A file that cannot be opened is reported in the log itself and
    // the log goes on in memory. Returns whether the file is open.
    bool openFile(const std::filesystem::path& file);
    void closeFile();
    bool fileOpen() const { return output_.fileOpen(); }

    // Echoes every later line to standard error.
    void setTerminalEcho(bool echo) { output_.setTerminalEcho(echo); }

  private:
    void keep(std::string_view line);
    void writeRepeatCounts();

    std::deque<std::string> lines_;
    std::size_t capacity_ = kDefaultCapacity;
    std::function<void(std::string_view)> sink_;
    LogOutput output_;
    std::map<std::string, std::uint64_t, std::less<>> repeatedErrors_; // text -> repeats not written
};

} // namespace engine
