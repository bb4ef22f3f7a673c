#pragma once

#include "engine/platform/PreferenceFile.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Log;

// Whole numbers under text keys that outlive a run of the game. With a file, every
// change is written through at once (atomically, see replaceFileAtomically), and the
// last file that parsed is kept beside it as "<file>.bak".
//
// Two games on one file take turns: each save holds "<file>.lock" (flock) while it reads
// the file again, lays its change over what another copy stored meanwhile and writes the
// result, so neither loses the other's values. A linked file is written through to its
// target, and the backup, the lock and any damaged copy sit beside the target.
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
    // Throws FileReadError, touching nothing, when what is at the path is not a regular
    // file of at most kSettingsFileLimit bytes that can be read.
    PreferenceStore(std::filesystem::path file, Log& log);

    std::int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
    void setInt(std::string_view key, std::int32_t value);
    bool hasKey(std::string_view key) const;
    // Forgets every key (written through).
    void clear();

    const std::optional<std::filesystem::path>& file() const { return file_; }
    std::filesystem::path backupFile() const;
    std::filesystem::path lockFile() const;

  private:
    using Change = std::function<void(PreferenceMap&)>;
    void load();
    void recoverFromDamage(const std::string& damage);
    void refreshBackup(const std::string& goodBytes);
    // Applies `change` here and, under the lock, to what the file holds now.
    void save(const Change& change);
    // Writes the values held; the caller holds the lock.
    void writeLocked();
    void reportUnsaved(const std::string& why);

    std::optional<std::filesystem::path> file_;
    std::filesystem::path target_; // the file with its links followed
    Log* log_ = nullptr;
    PreferenceMap values_;
};

} // namespace engine
