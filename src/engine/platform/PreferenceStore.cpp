#include "engine/platform/PreferenceStore.hpp"

#include "engine/platform/FileIo.hpp"
#include "engine/platform/FileLock.hpp"
#include "engine/platform/FileRead.hpp"
#include "engine/platform/Log.hpp"

namespace engine {
namespace {

// A save holds the lock for milliseconds; a holder far beyond that is stuck, not saving.
constexpr std::chrono::milliseconds kLockPatience{2000};

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(&log) {
    load();
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
    const auto found = values_.find(key);
    // Some screens store the same value every frame; only a change touches the disk.
    if (found != values_.end() && found->second == value) return;
    if (file_ && !isValidUtf8(key))
        log_->write("Preference key " + quotedKey(key) + " is not UTF-8 text; " + file_->string() +
                    " keeps it with replacement characters, so it will not read back after a restart");
    save([key = std::string(key), value](PreferenceMap& values) { values.insert_or_assign(key, value); });
}

void PreferenceStore::clear() {
    if (values_.empty()) return;
    save([](PreferenceMap& values) { values.clear(); });
}

std::filesystem::path PreferenceStore::backupFile() const {
    return file_ ? withSuffix(target_, ".bak") : std::filesystem::path();
}

std::filesystem::path PreferenceStore::lockFile() const {
    return file_ ? withSuffix(target_, ".lock") : std::filesystem::path();
}

void PreferenceStore::load() {
    target_ = resolveLinks(*file_);
    // Looked at before anything is made beside it: a device or a directory is no place for a lock.
    (void)readOwnFile(*file_, kSettingsFileLimit, "the preference file");

    // Read again under the lock, so a save of another copy cannot pass for damage.
    const FileLock lock(lockFile(), kLockPatience);
    if (lock.held()) {
        removeLeftoverTemporaries(target_);
        removeLeftoverTemporaries(backupFile());
    }
    const FileContents contents = readOwnFile(*file_, kSettingsFileLimit, "the preference file");
    if (contents.status == ReadStatus::Missing) return;
    ParsedPreferences parsed = parsePreferences(contents.bytes);
    if (!parsed.values) return recoverFromDamage(parsed.damage);
    values_ = std::move(*parsed.values);
    refreshBackup(contents.bytes);
}

void PreferenceStore::recoverFromDamage(const std::string& damage) {
    const MovedAside aside = moveAside(target_);
    std::string line = "Preference file " + target_.string() + " is damaged (" + damage + "); ";
    line += aside.error.empty() ? "kept aside as " + aside.to.string()
                                : "could not be kept aside (" + aside.error + ")";

    const FileContents backup = readWholeFile(backupFile(), kSettingsFileLimit);
    ParsedPreferences parsedBackup;
    if (backup.status == ReadStatus::Read) parsedBackup = parsePreferences(backup.bytes);
    if (parsedBackup.values) {
        values_ = std::move(*parsedBackup.values);
        log_->write(line + "; playing on with the backup " + backupFile().string());
        // Put the backup's values back in place, or the next start would find no file.
        writeLocked();
        return;
    }
    log_->write(line + "; no usable backup, playing on with an empty store");
}

void PreferenceStore::refreshBackup(const std::string& goodBytes) {
    const FileContents backup = readWholeFile(backupFile(), kSettingsFileLimit);
    if (backup.status == ReadStatus::Read && backup.bytes == goodBytes) return;
    if (auto error = replaceFileAtomically(backupFile(), goodBytes))
        log_->error("Preference backup could not be written: " + *error);
}

void PreferenceStore::save(const Change& change) {
    change(values_);
    if (!file_) return;
    if (auto error = createDirectories(target_.parent_path())) return reportUnsaved(*error);
    const FileLock lock(lockFile(), kLockPatience);
    if (!lock.held()) return reportUnsaved(lock.error());
    const FileContents now = readWholeFile(*file_, kSettingsFileLimit);
    // Whatever took the file's place since the start is not ours to replace.
    if (now.status == ReadStatus::Failed) return reportUnsaved(now.error);
    if (now.status == ReadStatus::Read) {
        // What another copy stored since this one last looked stays, under this change.
        ParsedPreferences stored = parsePreferences(now.bytes);
        if (stored.values) {
            change(*stored.values);
            values_ = std::move(*stored.values);
        }
    }
    writeLocked();
}

void PreferenceStore::writeLocked() {
    const std::string bytes = serializePreferences(values_);
    if (auto error = replaceFileAtomically(target_, bytes)) return reportUnsaved(*error);
    if (auto error = replaceFileAtomically(backupFile(), bytes))
        log_->error("Preference backup could not be written: " + *error);
}

void PreferenceStore::reportUnsaved(const std::string& why) {
    log_->error("Preferences could not be saved to " + file_->string() + " (" + why +
                "); the values hold until the game ends");
}

} // namespace engine
