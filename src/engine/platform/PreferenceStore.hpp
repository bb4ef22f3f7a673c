#pragma once

#include "engine/platform/PreferenceFile.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class Log;

// Whole numbers under text keys that outlive a run of the game. With a file, every
// change is written through at once (atomically, see replaceFileAtomically), and the
// last file that parsed is kept beside it as "<file>.bak".
//
// Nothing here crashes or throws on a bad disk: a damaged file is moved aside to
// "<file>.damaged-<n>", reported once in the log, and play goes on with the backup
// (or an empty store when the backup is no good either); a write that fails is
// reported in the log and the value still holds for this run.
class PreferenceStore {
  public:
    // In memory only: for tests and the scenario runner.
    PreferenceStore() = default;
    // Backed by `file` (a missing file is an empty store); `log` must outlive the store.
    PreferenceStore(std::filesystem::path file, Log& log);

    std::int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
    void setInt(std::string_view key, std::int32_t value);
    bool hasKey(std::string_view key) const;
    // Forgets every key (written through).
    void clear();

    const std::optional<std::filesystem::path>& file() const { return file_; }
    std::filesystem::path backupFile() const;

  private:
    void load();
    // Moves the damaged file out of the way; returns where it went, or why it could not.
    std::filesystem::path keepAside(std::string& error) const;
    void refreshBackup(const std::string& goodBytes);
    void save();

    std::optional<std::filesystem::path> file_;
    Log* log_ = nullptr;
    PreferenceMap values_;
};

} // namespace engine
