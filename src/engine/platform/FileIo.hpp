#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ReadStatus { Read, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes; // the whole file, when read
    std::string error; // why it could not be read, when it failed
};

FileContents readWholeFile(const std::filesystem::path& file);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old or
// the new contents: written to "<file>.tmp", flushed to the disk, renamed over the
// file, and the directory flushed so the rename itself survives a power cut. The
// directory is created when missing. Returns what failed, or nothing when written.
std::optional<std::string> replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace engine
