/*
 * Starts a program with fork and execv and turns what it writes into a pipe into whole lines.
 * Bytes travel from the pipe through fill() into buffer_, and takeLine() cuts lines off its front;
 * readLine() alternates the two until a line, the deadline or the end of the output. The process
 * id is valid until wait() has collected the child, while the pipe stays readable after that, so
 * the last lines can be drained once the child is dead.
 */
#include "ChildProcess.hpp"

#include <csignal>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    // From here to _exit only the child runs. Exit code 126 means the limit was refused, 127 that
    // execv failed; both reach the parent through the wait status.
    if (pid_ == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        if (options.withErrors) ::dup2(fds[1], STDERR_FILENO);
        if (options.maxFileBytes) {
            const rlimit limit{*options.maxFileBytes, *options.maxFileBytes};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
        }
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's copy of the write end is closed by now; while it was open, read would never
    // report the end.
    out_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) killAndWait();
    if (out_ >= 0) ::close(out_);
}

bool ChildProcess::fill(std::chrono::steady_clock::time_point deadline) {
    if (ended_) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{out_, POLLIN, 0};
    // A passed deadline becomes 0, because poll takes a negative timeout as waiting without limit.
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
    if (ready <= 0) return false;
    char chunk[4096];
    const ssize_t n = ::read(out_, chunk, sizeof chunk);
    if (n <= 0) {
        // An interrupted read returns true, so that readLine tries again.
        ended_ = n == 0 || errno != EINTR;
        return !ended_;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

// Text after the last newline stays in the buffer: "ab\ncd" gives "ab" and keeps "cd".
std::optional<std::string> ChildProcess::takeLine() {
    const auto newline = buffer_.find('\n');
    if (newline == std::string::npos) return std::nullopt;
    std::string line = buffer_.substr(0, newline);
    buffer_.erase(0, newline + 1);
    return line;
}

std::optional<std::string> ChildProcess::readLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (auto line = takeLine()) return line;
        if (std::chrono::steady_clock::now() >= deadline || !fill(deadline)) return takeLine();
    }
}

std::vector<std::string> ChildProcess::drain() {
    std::vector<std::string> lines;
    const auto forever = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (auto line = readLine(forever)) lines.push_back(*line);
    return lines;
}

int ChildProcess::killAndWait() {
    ::kill(pid_, SIGKILL);
    return wait();
}

int ChildProcess::wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Keeps the destructor from signalling an id the system may have given to another process.
    pid_ = -1;
    return status;
}

} // namespace reliability
