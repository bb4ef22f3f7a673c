#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Size caps for what the game reads: far beyond any real file of the kind, small enough
// that a wrong path (a disk image, a log) fails at once instead of filling memory.
constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;  // preference and settings files
constexpr std::size_t kDocumentFileLimit = std::size_t{16} << 20; // scene, prefab and scenario files

enum class ReadStatus { Read, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes; // the whole file, when read
    std::string error; // why it was not read, when missing or failed; names the file
    std::string reason; // the same without the file's name
};

// Reads a regular file (a symbolic link to one is fine) of at most `limit` bytes. Never
// blocks: a FIFO, a device, a directory or a socket fails at once, as does a file over
// the limit, and nothing is read from them. A missing file (or a dangling link) is Missing.
FileContents readWholeFile(const std::filesystem::path& file, std::size_t limit);

// A file the game needs that is there but cannot be read; the message names it and why.
class FileReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// readWholeFile for a file the game keeps its own state in: Read or Missing, or throws
// FileReadError saying that `what` ("the preference file") cannot be used, and why.
FileContents readOwnFile(const std::filesystem::path& file, std::size_t limit, const std::string& what);

} // namespace engine
