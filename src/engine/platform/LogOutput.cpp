#include "engine/platform/LogOutput.hpp"

namespace engine {

LogOutput::~LogOutput() {
    closeFile();
}

void LogOutput::write(std::string_view line) {
    if (!file_ && !terminalEcho_) return;
    if (hasLast_ && line == last_) {
        ++repeats_;
        return;
    }
    endRepeats();
    emit(line);
    last_.assign(line);
    hasLast_ = true;
}

void LogOutput::endRepeats() {
    // A single repeat reads better as the line itself.
    if (repeats_ == 1)
        emit(last_);
    else if (repeats_ > 1)
        emit("… repeated " + std::to_string(repeats_) + " more times");
    repeats_ = 0;
}

void LogOutput::emit(std::string_view line) {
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

bool LogOutput::openFile(const std::string& path) {
    closeFile();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void LogOutput::closeFile() {
    endRepeats();
    hasLast_ = false;
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

} // namespace engine
