#include "engine/platform/FileIo.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

constexpr const char* kTemporaryInfix = ".tmp";
// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

std::string failure(const char* what, const std::filesystem::path& path, int error) {
    return std::string("cannot ") + what + " " + path.string() + ": " + std::strerror(error);
}

std::filesystem::path directoryOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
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

// Opens a new file beside `file` that no other writer, in this process or another, uses;
// returns its descriptor and sets `temporary`, or returns -1 and sets `error`.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary, std::string& error) {
    static std::atomic<unsigned long> counter{0};
    for (;;) {
        temporary = withSuffix(file, std::string(kTemporaryInfix) + "-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(++counter));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        // Left by an earlier process of the same number that was killed mid-write.
        if (errno == EEXIST) continue;
        error = failure("create a temporary file beside", file, errno);
        return -1;
    }
}

} // namespace

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

std::filesystem::path resolveLinks(const std::filesystem::path& file) {
    std::filesystem::path at = file;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) return at;
        const std::filesystem::path target = std::filesystem::read_symlink(at, error);
        if (error) return at;
        at = target.is_absolute() ? target : directoryOf(at) / target;
    }
    return at;
}

std::optional<std::string> syncDirectory(const std::filesystem::path& dir) {
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return failure("open directory", dir, errno);
    if (::fsync(fd.get()) != 0) return failure("flush directory", dir, errno);
    return std::nullopt;
}

std::optional<std::string> createDirectories(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path at = dir; !at.empty() && !std::filesystem::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        if (::mkdir(made->c_str(), 0755) != 0 && errno != EEXIST)
            return failure("create directory", *made, errno);
        if (auto failed = syncDirectory(directoryOf(*made))) return failed;
    }
    return std::nullopt;
}

std::optional<std::string> replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = resolveLinks(file);
    const std::filesystem::path dir = directoryOf(target);
    if (auto error = createDirectories(dir)) return error;

    std::filesystem::path temporary;
    std::string createError;
    Descriptor fd(createTemporary(target, temporary, createError));
    if (fd.get() < 0) return createError;

    // Errors name the file, not the temporary: its name differs on every try, and a failure
    // that comes back on every save (a full disk) must read the same to be logged once.
    std::optional<std::string> error;
    if (!writeAll(fd.get(), bytes))
        error = failure("write", target, errno);
    else if (::fsync(fd.get()) != 0)
        error = failure("flush", target, errno);
    else if (fd.release() != 0)
        error = failure("close", target, errno);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return failure("rename onto", target, reason);
    }
    return syncDirectory(dir);
}

void removeLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + kTemporaryInfix;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directoryOf(file), error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

MovedAside moveAside(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        MovedAside moved{withSuffix(file, ".damaged-" + std::to_string(n)), {}};
        std::error_code looked;
        const auto type = std::filesystem::symlink_status(moved.to, looked).type();
        if (type == std::filesystem::file_type::none) {
            moved.error = looked.message();
            return moved;
        }
        if (type != std::filesystem::file_type::not_found) continue;
        std::error_code renamed;
        std::filesystem::rename(file, moved.to, renamed);
        if (renamed)
            moved.error = renamed.message();
        else
            // The move is done either way; the flush only makes it outlast a power cut.
            (void)syncDirectory(directoryOf(file));
        return moved;
    }
}

} // namespace engine
