#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "<file><suffix>": the names of a file's backup, lock and temporaries.
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix);

// The path a write to `file` must replace: symbolic links followed to their target (even a
// dangling one), so a linked file is written through instead of the link being replaced.
std::filesystem::path resolveLinks(const std::filesystem::path& file);

// Creates `dir` with its missing parents, flushing each parent after a directory is made in
// it so the new directories survive a power cut. Returns what failed, or nothing.
std::optional<std::string> createDirectories(const std::filesystem::path& dir);

// Flushes a directory, so renames and new entries in it survive a power cut.
std::optional<std::string> syncDirectory(const std::filesystem::path& dir);

// Replaces `file` (through its links) with `bytes` so that a crash at any moment leaves
// either the old or the new contents: written to a temporary name of this write alone
// ("<file>.tmp-<pid>-<n>"), flushed to the disk, renamed over the file, and the directory
// flushed. The directory is created when missing. Returns what failed, or nothing.
std::optional<std::string> replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporaries that killed writers left beside `file`. Only for a holder of the
// file's lock: with it, no other writer can be in the middle of one.
void removeLeftoverTemporaries(const std::filesystem::path& file);

// Moves a damaged file to the first free "<file>.damaged-<n>" and flushes its directory.
struct MovedAside {
    std::filesystem::path to;
    std::string error; // empty when moved
};
MovedAside moveAside(const std::filesystem::path& file);

} // namespace engine
