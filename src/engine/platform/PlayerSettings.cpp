#include "engine/platform/PlayerSettings.hpp"

#include "engine/platform/FileIo.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Paths.hpp"

#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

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
struct TooDeep {};

std::string dumpSafely(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Why the value cannot be this setting, or nothing when it can.
std::optional<std::string> readWhole(const Json& value, const SettingRange& range, int& out) {
    if (!value.is_number_integer()) return "is " + dumpSafely(value) + ", not a whole number";
    // Unsigned numbers beyond 64-bit signed would wrap; they are out of range anyway.
    const bool huge = value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(range.max);
    const auto v = huge ? std::int64_t(range.max) + 1 : value.get<std::int64_t>();
    if (v < range.min || v > range.max)
        return "is " + dumpSafely(value) + ", outside " + std::to_string(range.min) + ".." + std::to_string(range.max);
    out = static_cast<int>(v);
    return std::nullopt;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Moves the damaged file to the first free "<file>.damaged-<n>"; returns where, or why not.
std::string keepAside(const std::filesystem::path& file, std::filesystem::path& aside) {
    for (int n = 1;; ++n) {
        aside = withSuffix(file, ".damaged-" + std::to_string(n));
        std::error_code looked;
        const auto type = std::filesystem::symlink_status(aside, looked).type();
        if (type == std::filesystem::file_type::none) return looked.message();
        if (type != std::filesystem::file_type::not_found) continue;
        std::error_code moved;
        std::filesystem::rename(file, aside, moved);
        return moved ? moved.message() : std::string();
    }
}

} // namespace

ParsedSettings parsePlayerSettings(std::string_view text) {
    const auto depthLimit = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    Json document;
    try {
        document = Json::parse(text, depthLimit);
    } catch (const Json::exception& error) {
        return {std::nullopt, std::string("not valid JSON: ") + error.what()};
    } catch (const TooDeep&) {
        return {std::nullopt, "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
    }
    if (!document.is_object()) return {std::nullopt, std::string("a JSON ") + document.type_name() + ", not an object"};

    PlayerSettings settings;
    for (const SettingRange& range : kSettingRanges) {
        const auto found = document.find(range.key);
        if (found == document.end()) continue;
        if (auto why = readWhole(*found, range, settings.*range.member))
            return {std::nullopt, std::string("the value of \"") + range.key + "\" " + *why};
    }
    for (const SettingFlag& flag : kSettingFlags) {
        const auto found = document.find(flag.key);
        if (found == document.end()) continue;
        if (!found->is_boolean())
            return {std::nullopt, std::string("the value of \"") + flag.key + "\" is " + dumpSafely(*found) +
                                      ", not true or false"};
        settings.*flag.member = found->get<bool>();
    }
    return {settings, {}};
}

std::string serializePlayerSettings(const PlayerSettings& settings) {
    Json document = Json::object();
    for (const SettingRange& range : kSettingRanges) document[range.key] = settings.*range.member;
    for (const SettingFlag& flag : kSettingFlags) document[flag.key] = settings.*flag.member;
    return document.dump(2) + "\n";
}

std::filesystem::path PlayerSettingsFile::defaultLocation(const Paths& paths) { return paths.configDir() / kFileName; }

PlayerSettingsFile::PlayerSettingsFile(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    load();
}

void PlayerSettingsFile::load() {
    const FileContents contents = readWholeFile(file_);
    if (contents.status == ReadStatus::Missing) return;
    std::string damage = contents.error;
    if (contents.status == ReadStatus::Read) {
        const ParsedSettings parsed = parsePlayerSettings(contents.bytes);
        if (parsed.settings) {
            settings_ = *parsed.settings;
            return;
        }
        damage = parsed.damage;
    }
    std::filesystem::path aside;
    const std::string asideError = keepAside(file_, aside);
    log_.write("Settings file " + file_.string() + " is damaged (" + damage + "); " +
               (asideError.empty() ? "kept aside as " + aside.string()
                                   : "could not be kept aside (" + asideError + ")") +
               "; playing on with the default settings");
}

void PlayerSettingsFile::set(const PlayerSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    save();
}

void PlayerSettingsFile::reset() {
    settings_ = PlayerSettings{};
    save();
}

void PlayerSettingsFile::save() {
    if (auto error = replaceFileAtomically(file_, serializePlayerSettings(settings_)))
        log_.write("Settings could not be saved to " + file_.string() + " (" + *error +
                   "); they hold until the game ends");
}

} // namespace engine
