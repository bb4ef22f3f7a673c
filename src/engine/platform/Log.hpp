#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The engine log: plain text lines. Every line is kept in memory (headless runs check
// them); a window run also appends them to a log file, and echoes them to the terminal
// only when asked. Called from game code every frame, so a write is one append.
class Log {
  public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(std::string_view line);

    // Lines since the start or the last clear, oldest first (only the newest
    // `capacity` of them when a cap is set).
    const std::deque<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

    // Caps the lines kept in memory; the oldest go first. No cap: every line is kept.
    void setCapacity(std::optional<std::size_t> maxLines);

    // Writes every later line to `file` too (its directory is created; the file is
    // started afresh). A file that cannot be opened is reported in the log itself and
    // the log goes on in memory. Returns whether the file is open.
    bool openFile(const std::filesystem::path& file);
    void closeFile();
    bool fileOpen() const { return file_ != nullptr; }

    // Echoes every later line to standard error.
    void setTerminalEcho(bool echo) { terminalEcho_ = echo; }

  private:
    void keep(std::string_view line);

    std::deque<std::string> lines_;
    std::optional<std::size_t> capacity_;
    std::FILE* file_ = nullptr;
    bool terminalEcho_ = false;
};

} // namespace engine
