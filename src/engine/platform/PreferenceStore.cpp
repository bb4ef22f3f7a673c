#include "engine/platform/PreferenceStore.hpp"

#include "engine/platform/FileIo.hpp"
#include "engine/platform/Log.hpp"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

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
    if (found != values_.end())
        found->second = value;
    else
        values_.emplace(std::string(key), value);
    if (file_ && !isValidUtf8(key))
        log_->write("Preference key " + quotedKey(key) + " is not UTF-8 text; " + file_->string() +
                    " keeps it with replacement characters, so it will not read back after a restart");
    save();
}

void PreferenceStore::clear() {
    if (values_.empty()) return;
    values_.clear();
    save();
}

std::filesystem::path PreferenceStore::backupFile() const {
    return file_ ? withSuffix(*file_, ".bak") : std::filesystem::path();
}

void PreferenceStore::load() {
    const FileContents contents = readWholeFile(*file_);
    if (contents.status == ReadStatus::Missing) return;

    std::string damage = contents.error;
    if (contents.status == ReadStatus::Read) {
        ParsedPreferences parsed = parsePreferences(contents.bytes);
        if (parsed.values) {
            values_ = std::move(*parsed.values);
            refreshBackup(contents.bytes);
            return;
        }
        damage = parsed.damage;
    }

    std::string asideError;
    const std::filesystem::path aside = keepAside(asideError);
    std::string line = "Preference file " + file_->string() + " is damaged (" + damage + "); ";
    line += asideError.empty() ? "kept aside as " + aside.string()
                               : "could not be kept aside (" + asideError + ")";

    const FileContents backup = readWholeFile(backupFile());
    ParsedPreferences parsedBackup;
    if (backup.status == ReadStatus::Read) parsedBackup = parsePreferences(backup.bytes);
    if (parsedBackup.values) {
        values_ = std::move(*parsedBackup.values);
        log_->write(line + "; playing on with the backup " + backupFile().string());
        // Put the backup's values back in place, or the next start would find no file.
        save();
        return;
    }
    log_->write(line + "; no usable backup, playing on with an empty store");
}

std::filesystem::path PreferenceStore::keepAside(std::string& error) const {
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = withSuffix(*file_, ".damaged-" + std::to_string(n));
        std::error_code looked;
        const auto type = std::filesystem::symlink_status(aside, looked).type();
        if (type == std::filesystem::file_type::none) {
            error = looked.message();
            return aside;
        }
        if (type != std::filesystem::file_type::not_found) continue;
        std::error_code moved;
        std::filesystem::rename(*file_, aside, moved);
        if (moved) error = moved.message();
        return aside;
    }
}

void PreferenceStore::refreshBackup(const std::string& goodBytes) {
    const FileContents backup = readWholeFile(backupFile());
    if (backup.status == ReadStatus::Read && backup.bytes == goodBytes) return;
    if (auto error = replaceFileAtomically(backupFile(), goodBytes))
        log_->write("Preference backup could not be written: " + *error);
}

void PreferenceStore::save() {
    if (!file_) return;
    const std::string bytes = serializePreferences(values_);
    if (auto error = replaceFileAtomically(*file_, bytes)) {
        log_->write("Preferences could not be saved to " + file_->string() + " (" + *error +
                    "); the values hold until the game ends");
        return;
    }
    if (auto error = replaceFileAtomically(backupFile(), bytes))
        log_->write("Preference backup could not be written: " + *error);
}

} // namespace engine
