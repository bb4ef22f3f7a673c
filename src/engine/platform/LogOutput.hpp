#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// Where the log's lines go besides memory: the log file and, when asked, the terminal. A run
// of identical lines is written once, followed by "… repeated N more times" when a different
// line comes or the file closes, so an hour of the same line stays one line.
class LogOutput {
  public:
    LogOutput() = default;
    ~LogOutput();
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    void write(std::string_view line);

    // Fails with errno set when the file cannot be opened.
    bool openFile(const std::string& path);
    void closeFile();
    bool fileOpen() const { return file_ != nullptr; }
    void setTerminalEcho(bool echo) { terminalEcho_ = echo; }

  private:
    void emit(std::string_view line);
    void endRepeats();

    std::FILE* file_ = nullptr;
    bool terminalEcho_ = false;
    std::string last_;
    bool hasLast_ = false;
    std::uint64_t repeats_ = 0; // lines equal to last_ written since it, not yet told
};

} // namespace engine
