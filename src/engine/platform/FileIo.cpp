#include "engine/platform/FileIo.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string failure(const char* what, const std::filesystem::path& path, int error) {
    return std::string("cannot ") + what + " " + path.string() + ": " + std::strerror(error);
}

// Closes the descriptor on every path out of a function.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close (a late write error) can be reported.
    int release() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> syncDirectory(const std::filesystem::path& dir) {
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return failure("open directory", dir, errno);
    if (::fsync(fd.get()) != 0) return failure("flush directory", dir, errno);
    return std::nullopt;
}

} // namespace

FileContents readWholeFile(const std::filesystem::path& file) {
    FileContents contents;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        contents.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        if (contents.status == ReadStatus::Failed) contents.error = failure("open", file, errno);
        return contents;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            contents.status = ReadStatus::Failed;
            contents.error = failure("read", file, errno);
            contents.bytes.clear();
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    contents.status = ReadStatus::Read;
    return contents;
}

std::optional<std::string> replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path dir =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code dirError;
    std::filesystem::create_directories(dir, dirError);
    if (dirError) return "cannot create directory " + dir.string() + ": " + dirError.message();

    std::filesystem::path temporary = file;
    temporary += ".tmp";
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return failure("create", temporary, errno);

    std::optional<std::string> error;
    if (!writeAll(fd.get(), bytes))
        error = failure("write", temporary, errno);
    else if (::fsync(fd.get()) != 0)
        error = failure("flush", temporary, errno);
    else if (fd.release() != 0)
        error = failure("close", temporary, errno);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return failure("rename onto", file, reason);
    }
    return syncDirectory(dir);
}

} // namespace engine
