#include "engine/platform/FileLock.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace engine {

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error_ = "cannot open the lock file " + lockFile.string() + ": " + std::strerror(errno);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Short naps first: another writer holds a save's lock for a few milliseconds at most.
    auto nap = std::chrono::microseconds(100);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        const int reason = errno;
        if (reason == EINTR) continue;
        if (reason != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            busy_ = reason == EWOULDBLOCK;
            error_ = busy_ ? "another copy of the game has held " + lockFile.string() + " for over " +
                                 std::to_string(patience.count()) + " ms"
                           : "cannot lock " + lockFile.string() + ": " + std::strerror(reason);
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(nap);
        nap = std::min(nap * 2, std::chrono::microseconds(20000));
    }
}

FileLock::~FileLock() {
    // Closing the only descriptor of the lock file lets the lock go.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace engine
