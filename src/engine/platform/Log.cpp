#include "engine/platform/Log.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

Log::~Log() {
    closeFile();
}

void Log::write(std::string_view line) {
    keep(line);
    if (file_) {
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
        // Flushed per line so the file still holds the last lines if the game crashes.
        std::fflush(file_);
    }
    if (terminalEcho_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

void Log::keep(std::string_view line) {
    if (capacity_ && *capacity_ == 0) return;
    if (capacity_ && lines_.size() >= *capacity_) lines_.pop_front();
    lines_.emplace_back(line);
}

void Log::setCapacity(std::optional<std::size_t> maxLines) {
    capacity_ = maxLines;
    if (capacity_)
        while (lines_.size() > *capacity_)
            lines_.pop_front();
}

bool Log::openFile(const std::filesystem::path& file) {
    closeFile();
    std::error_code dirError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), dirError);
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) {
        const int reason = errno;
        write("Log file " + file.string() + " could not be opened: " + std::strerror(reason));
        return false;
    }
    return true;
}

void Log::closeFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

} // namespace engine
