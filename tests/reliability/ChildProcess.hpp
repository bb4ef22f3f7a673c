#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace reliability {

// A program started with its standard output on a pipe, read line by line.
class ChildProcess {
  public:
    struct Options {
        bool withErrors = false;                   // standard error on the same pipe
        std::optional<unsigned long> maxFileBytes; // a file-size limit, as `ulimit -f` sets
    };
    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv) : ChildProcess(argv, Options{}) {}
    ChildProcess(const std::vector<std::string>& argv, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next whole line, or nothing when none came before `deadline` or the output ended.
    std::optional<std::string> readLine(std::chrono::steady_clock::time_point deadline);
    // Every whole line until the output ends (after the child is gone).
    std::vector<std::string> drain();

    // SIGKILL, then waits; returns the raw wait status.
    int killAndWait();
    // Waits for the program to end by itself; returns the raw wait status.
    int wait();

  private:
    bool fill(std::chrono::steady_clock::time_point deadline);
    std::optional<std::string> takeLine();

    pid_t pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    std::string buffer_;
};

} // namespace reliability
