/*
 * Turns the player's settings into JSON text and back, and keeps one settings file in step with
 * the copy in memory. Two tables tie file keys to struct members, and parsing, merging and writing
 * all loop over them. Constructing a PlayerSettingsFile loads the file; set() and reset() both end
 * in save(), which updates memory first, then takes the lock, reads the file again, merges and
 * replaces it. Read and parse results come back as values, so a failed save ends in a log line
 * while the new settings stay in use.
 */
#include "engine/platform/PlayerSettings.hpp"

#include "engine/platform/FileIo.hpp"
#include "engine/platform/FileLock.hpp"
#include "engine/platform/FileRead.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Paths.hpp"

#include <nlohmann/json.hpp>

namespace engine {

// A number missing from this table would be neither read, merged nor written. The array size is
// fixed here and in the header, so a new row needs both changed.
const SettingRange kSettingRanges[6] = {
    {"musicVolume", &PlayerSettings::musicVolume, 0, 100},
    {"effectsVolume", &PlayerSettings::effectsVolume, 0, 100},
    {"windowWidth", &PlayerSettings::windowWidth, 320, 7680},
    {"windowHeight", &PlayerSettings::windowHeight, 240, 4320},
    {"uiScale", &PlayerSettings::uiScale, 100, 200},
    {"renderScale", &PlayerSettings::renderScale, 50, 100},
};

const SettingFlag kSettingFlags[3] = {
    {"fullscreen", &PlayerSettings::fullscreen},
    {"shadows", &PlayerSettings::shadows},
    {"effects", &PlayerSettings::effects},
};

namespace {

using Json = nlohmann::json;
// Far deeper than any settings need; deeper text would overflow the stack when a damage
// message shows the value.
constexpr int kMaxJsonDepth = 32;
// Thrown from the parser callback to stop parsing at once. It does not derive from
// Json::exception, hence its own catch clause.
struct TooDeep {};

// The replace handler writes U+FFFD for bytes that are not UTF-8, where the default handler would
// throw while a message is being built. Indent -1 keeps the value on one line.
std::string dumpSafely(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Why the value cannot be this setting, or nothing when it can.
std::optional<std::string> readWhole(const Json& value, const SettingRange& range, int& out) {
    // True for signed and unsigned integers alike, but not for 80.0, which the parser stores as
    // floating point.
    if (!value.is_number_integer()) return "is " + dumpSafely(value) + ", not a whole number";
    // Unsigned numbers beyond 64-bit signed would wrap; they are out of range anyway.
    const bool huge = value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(range.max);
    // With a maximum of 100, a stored 300 becomes 101 here and fails the range test below, while
    // the message still shows 300.
    const auto v = huge ? std::int64_t(range.max) + 1 : value.get<std::int64_t>();
    if (v < range.min || v > range.max)
        return "is " + dumpSafely(value) + ", outside " + std::to_string(range.min) + ".." +
               std::to_string(range.max);
    // Written only on success; the cast loses nothing because v now lies between two int bounds.
    out = static_cast<int>(v);
    return std::nullopt;
}

ParsedSettings damaged(std::string why) {
    return {std::nullopt, std::move(why), {}};
}

// A save holds the lock for milliseconds; a holder far beyond that is stuck, not saving.
constexpr std::chrono::milliseconds kLockPatience{2000};

// `ours` laid over `theirs`: each setting this copy changed from what it held wins, the
// others keep what another copy stored.
PlayerSettings merged(PlayerSettings theirs, const PlayerSettings& held, const PlayerSettings& ours) {
    // Compared with what was held, not with the file: held 80, ours 80, theirs 70 keeps 70, but
    // held 80, ours 60, theirs 70 gives 60.
    for (const SettingRange& range : kSettingRanges)
        if (ours.*range.member != held.*range.member) theirs.*range.member = ours.*range.member;
    for (const SettingFlag& flag : kSettingFlags)
        if (ours.*flag.member != held.*flag.member) theirs.*flag.member = ours.*flag.member;
    // Collects the actions bound in either `ours` or `held`; only the map's keys matter from here
    // on. An action found in `theirs` alone is not visited and so stays.
    auto changedKeys = ours.keys;
    for (const auto& [action, keys] : held.keys)
        changedKeys.try_emplace(action);
    for (const auto& [action, unused] : changedKeys) {
        const auto mine = ours.keys.find(action);
        const auto before = held.keys.find(action);
        // Unchanged means absent from both, or present in both with equal lists. The first half
        // must come first: it guarantees that `before` can be dereferenced whenever `mine` can.
        const bool same = (mine == ours.keys.end()) == (before == held.keys.end()) &&
                          (mine == ours.keys.end() || mine->second == before->second);
        if (same) continue;
        // Held but no longer in `ours` means this copy removed the binding, so it is removed from
        // the stored settings too.
        if (mine == ours.keys.end())
            theirs.keys.erase(action);
        else
            theirs.keys[action] = mine->second;
    }
    return theirs;
}

// Why `value` is not a list of key names, or nothing when it is.
std::optional<std::string> readKeyList(const Json& value, std::vector<std::string>& out) {
    // An empty array passes and binds the action to no keys at all.
    if (!value.is_array() || value.size() > kMaxKeysPerAction)
        return "is " + dumpSafely(value) + ", not a list of up to " + std::to_string(kMaxKeysPerAction) +
               " key names";
    for (const Json& key : value) {
        // The type test must come first, since get_ref throws on a value that is not a string.
        // Names collected before a bad one remain in `out`, which the caller then discards.
        if (!key.is_string() || key.get_ref<const std::string&>().empty() ||
            key.get_ref<const std::string&>().size() > kMaxKeyNameLength)
            return "holds " + dumpSafely(key) + ", not a key name";
        out.push_back(key.get<std::string>());
    }
    return std::nullopt;
}

// Faults here go to `skipped` instead of damaging the text, so the numbers and flags already read
// survive.
void readKeys(const Json& document, PlayerSettings& settings, std::vector<std::string>& skipped) {
    const auto found = document.find("keys");
    if (found == document.end()) return;
    if (!found->is_object()) {
        skipped.push_back("\"keys\" is " + dumpSafely(*found) + ", not an object of key bindings");
        return;
    }
    for (const auto& [action, value] : found->items()) {
        // Only accepted bindings count towards the limit. Once 64 are held, one message covers all
        // remaining entries and the loop ends.
        if (settings.keys.size() == kMaxBoundActions) {
            skipped.push_back("bindings past the first " + std::to_string(kMaxBoundActions));
            return;
        }
        std::vector<std::string> keys;
        if (auto why = readKeyList(value, keys))
            skipped.push_back("the binding of \"" + action + "\" " + *why);
        else
            settings.keys[action] = std::move(keys);
    }
}

} // namespace

ParsedSettings parsePlayerSettings(std::string_view text) {
    // Returning true keeps the parsed element; the callback is there only to stop the parse early.
    const auto depthLimit = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    Json document;
    try {
        document = Json::parse(text, depthLimit);
    } catch (const Json::exception& error) {
        return damaged(std::string("not valid JSON: ") + error.what());
    } catch (const TooDeep&) {
        return damaged("nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    if (!document.is_object())
        return damaged(std::string("a JSON ") + document.type_name() + ", not an object");

    // Starts from the defaults, so a key that is absent needs no handling beyond `continue`.
    PlayerSettings settings;
    for (const SettingRange& range : kSettingRanges) {
        const auto found = document.find(range.key);
        if (found == document.end()) continue;
        // Writes straight into the member. A later fault returns through damaged(), which drops
        // this half-filled struct, so callers get all the numbers and flags or none.
        if (auto why = readWhole(*found, range, settings.*range.member))
            return damaged(std::string("the value of \"") + range.key + "\" " + *why);
    }
    for (const SettingFlag& flag : kSettingFlags) {
        const auto found = document.find(flag.key);
        if (found == document.end()) continue;
        if (!found->is_boolean())
            return damaged(std::string("the value of \"") + flag.key + "\" is " + dumpSafely(*found) +
                           ", not true or false");
        settings.*flag.member = found->get<bool>();
    }
    std::vector<std::string> skipped;
    readKeys(document, settings, skipped);
    return {settings, {}, std::move(skipped)};
}

std::string serializePlayerSettings(const PlayerSettings& settings) {
    Json document = Json::object();
    for (const SettingRange& range : kSettingRanges)
        document[range.key] = settings.*range.member;
    for (const SettingFlag& flag : kSettingFlags)
        document[flag.key] = settings.*flag.member;
    // Left out when nothing is bound, which reads back as the same empty map.
    if (!settings.keys.empty()) document["keys"] = settings.keys;
    return document.dump(2) + "\n";
}

std::filesystem::path PlayerSettingsFile::defaultLocation(const Paths& paths) {
    return paths.configDir() / kFileName;
}

PlayerSettingsFile::PlayerSettingsFile(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
    load();
}

void PlayerSettingsFile::load() {
    // Must come first: the lock, the temporaries and any damaged copy are all named after target_,
    // so games reaching the file through different links share one lock.
    target_ = resolveLinks(file_);
    // Looked at before anything is made beside it: a device or a directory is no place for a lock.
    (void)readOwnFile(file_, kSettingsFileLimit, "the settings file");

    // Read again under the lock, so a save of another copy cannot pass for damage.
    const FileLock lock(withSuffix(target_, ".lock"), kLockPatience);
    // Without the lock, a temporary may belong to another copy's save in progress, so it is left
    // alone. Loading still goes on.
    if (lock.held()) removeLeftoverTemporaries(target_);
    const FileContents contents = readOwnFile(file_, kSettingsFileLimit, "the settings file");
    if (contents.status == ReadStatus::Missing) return;
    const ParsedSettings parsed = parsePlayerSettings(contents.bytes);
    if (parsed.settings) {
        settings_ = *parsed.settings;
        for (const std::string& why : parsed.skipped)
            log_.write("Settings file " + target_.string() + ": " + why + "; the default keys hold for it");
        return;
    }
    // settings_ has not been assigned on this path, so the defaults hold whether or not the move
    // works.
    const MovedAside aside = moveAside(target_);
    log_.write("Settings file " + target_.string() + " is damaged (" + parsed.damage + "); " +
               (aside.error.empty() ? "kept aside as " + aside.to.string()
                                    : "could not be kept aside (" + aside.error + ")") +
               "; playing on with the default settings");
}

void PlayerSettingsFile::set(const PlayerSettings& settings) {
    // Equal settings cost no lock and no disk access.
    if (settings == settings_) return;
    save(settings, false);
}

void PlayerSettingsFile::reset() {
    // Skips both the comparison in set() and the merge, so changes stored by another copy are
    // replaced by the defaults as well.
    save(PlayerSettings{}, true);
}

void PlayerSettingsFile::save(const PlayerSettings& settings, bool whole) {
    // Copied before settings_ is overwritten, because the merge needs the old values to tell what
    // this call changed.
    const PlayerSettings held = settings_;
    // Assigned ahead of every early return, so the player's choice applies even when the write
    // fails.
    settings_ = settings;
    if (auto error = createDirectories(target_.parent_path())) return reportUnsaved(*error);
    const FileLock lock(withSuffix(target_, ".lock"), kLockPatience);
    if (!lock.held()) return reportUnsaved(lock.error());
    const FileContents now = readWholeFile(file_, kSettingsFileLimit);
    // Whatever took the file's place since the start is not ours to replace.
    if (now.status == ReadStatus::Failed) return reportUnsaved(now.error);
    // After a merge settings_ can differ from the argument, since it takes up what another copy
    // stored. With no file, or one that does not parse, there is nothing to merge and the settings
    // are written as given.
    if (!whole && now.status == ReadStatus::Read)
        if (const ParsedSettings stored = parsePlayerSettings(now.bytes); stored.settings)
            settings_ = merged(*stored.settings, held, settings);
    // The lock lives until the end of this function, so reading, merging and replacing form one
    // step for other copies that take it.
    if (auto error = replaceFileAtomically(target_, serializePlayerSettings(settings_)))
        reportUnsaved(*error);
}

void PlayerSettingsFile::reportUnsaved(const std::string& why) {
    log_.error("Settings could not be saved to " + file_.string() + " (" + why +
               "); they hold until the game ends");
}

} // namespace engine
