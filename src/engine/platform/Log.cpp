/*
 * Passes each line to the memory queue, then the sink if one is set, then the file and terminal
 * output. error() puts a map of texts already seen in front of that path, so a repeat only raises
 * a counter until closeFile() writes the counts as ordinary lines.
 */
#include "engine/platform/Log.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

Log::~Log() {
    // Whoever watched the lines may be gone by now.
    sink_ = nullptr;
    closeFile();
}

void Log::write(std::string_view line) {
    keep(line);
    if (sink_) sink_(line);
    output_.write(line);
}

void Log::error(std::string_view line) {
    if (const auto it = repeatedErrors_.find(line); it != repeatedErrors_.end()) {
        ++it->second;
        return;
    }
    repeatedErrors_.emplace(std::string(line), 0);
    write(line);
}

void Log::keep(std::string_view line) {
    // At capacity 0 the test below would hold for an empty queue, whose front() is undefined.
    if (capacity_ == 0) return;
    if (lines_.size() >= capacity_) {
        // The oldest line's storage is reused for the newest.
        std::string reused = std::move(lines_.front());
        lines_.pop_front();
        reused.assign(line);
        lines_.push_back(std::move(reused));
        return;
    }
    lines_.emplace_back(line);
}

void Log::setCapacity(std::size_t maxLines) {
    capacity_ = maxLines;
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

bool Log::openFile(const std::filesystem::path& file) {
    closeFile();
    std::error_code dirError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), dirError);
    if (!output_.openFile(file.string())) {
        const int reason = errno;
        write("Log file " + file.string() + " could not be opened: " + std::strerror(reason));
        return false;
    }
    return true;
}

void Log::writeRepeatCounts() {
    for (auto& [text, repeats] : repeatedErrors_) {
        if (repeats == 0) continue;
        write(text + " (repeated " + std::to_string(repeats) + " more times)");
        // The entry stays with a zero count, so the next close does not tell these repeats again,
        // and the same error is still counted rather than written.
        repeats = 0;
    }
}

void Log::closeFile() {
    // Counts go first, while the file can still take them.
    writeRepeatCounts();
    output_.closeFile();
}

} // namespace engine
