/*
 * Loads a file into memory under a byte limit and reports the outcome as a status with texts. Kind
 * and size are taken from the open descriptor, not the path, so they describe the very file that
 * is then read even if the path is swapped meanwhile. readOwnFile builds on this and turns only
 * Failed into an exception, leaving Missing for the caller to handle.
 */
#include "engine/platform/FileRead.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

FileContents failed(const std::filesystem::path& file, const std::string& why) {
    return {ReadStatus::Failed, {}, "cannot read " + file.string() + ": " + why, why};
}

std::string tooLong(std::size_t limit) {
    return "it is longer than its limit of " + std::to_string(limit) + " bytes";
}

} // namespace

FileContents readWholeFile(const std::filesystem::path& file, std::size_t limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved at once, since building the message may change errno before the ENOENT test.
        const int reason = errno;
        FileContents contents = failed(file, std::strerror(reason));
        if (reason == ENOENT) contents.status = ReadStatus::Missing;
        return contents;
    }
    // Closes the descriptor on each return below, and also if growing the bytes throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) return failed(file, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return failed(file, std::string("it is ") + kindOf(info.st_mode) + ", not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return failed(file, tooLong(limit));

    FileContents contents;
    // Only a hint: the loop reads until end of file, whatever size was reported.
    contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[8192];
    // One byte past the limit tells a file that grew while it was read.
    while (contents.bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            contents.status = ReadStatus::Read;
            return contents;
        }
        if (got < 0) {
            if (errno == EINTR) continue;
            return failed(file, std::strerror(errno));
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    // With a limit of 10, a file grown to 12 bytes leaves the loop with 12 and fails here; one of
    // exactly 10 goes round once more, meets the end and succeeds.
    return failed(file, tooLong(limit));
}

FileContents readOwnFile(const std::filesystem::path& file, std::size_t limit, const std::string& what) {
    FileContents contents = readWholeFile(file, limit);
    if (contents.status == ReadStatus::Failed)
        throw FileReadError(what + " cannot be used: " + contents.error + " (it is left as it is)");
    return contents;
}

} // namespace engine
