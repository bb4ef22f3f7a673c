#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// An exclusive advisory lock (flock) on a lock file, created when missing, held until the
// object goes. Processes that take the same lock file take turns; one that dies lets go.
class FileLock {
  public:
    // Tries for up to `patience`: a holder that keeps it longer is reported as busy.
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another process held it for all of the patience.
    bool busy() const { return busy_; }
    // Why it is not held; names the lock file.
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    bool busy_ = false;
    std::string error_;
};

} // namespace engine
