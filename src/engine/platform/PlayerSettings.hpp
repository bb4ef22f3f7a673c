#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class Paths;

// The player's own choices for sound, window, on-screen size and picture quality. They live in their
// own file beside the player's configuration, never with the progress, so resetting
// them cannot touch progress or cash.
struct PlayerSettings {
    int musicVolume = 80;    // percent, 0..100
    int effectsVolume = 100; // percent, 0..100
    bool fullscreen = false; // start the window full screen
    int windowWidth = 1280;  // window width in screen units, 320..7680
    int windowHeight = 768;  // window height in screen units, 240..4320
    int uiScale = 100;       // on-screen widget size in percent of the design scale, 100..200
    int renderScale = 75;    // percent of the screen's pixels the 3D view is drawn with, 50..100
    bool shadows = true;     // the sun casts shadows
    bool effects = true;     // smoke, dust and sparks
    // The keys the player bound, by action ("gas": ["W", "Up"]); an action not here keeps its
    // default. Only names are kept here: the desktop layer knows the actions and the keys.
    std::map<std::string, std::vector<std::string>> keys;

    bool operator==(const PlayerSettings&) const = default;
};

// The allowed range of each whole-number setting, by its key in the file.
struct SettingRange {
    const char* key;
    int PlayerSettings::*member;
    int min;
    int max;
};
extern const SettingRange kSettingRanges[6];

// The on/off settings, by their key in the file.
struct SettingFlag {
    const char* key;
    bool PlayerSettings::*member;
};
extern const SettingFlag kSettingFlags[3];

struct ParsedSettings {
    std::optional<PlayerSettings> settings; // nothing when the text is damaged
    std::string damage;                     // what is wrong with it, when damaged
    std::vector<std::string> skipped;       // key bindings left out, each with why: their defaults hold
};

// Past these a "keys" entry is not the player's binding but damage.
constexpr std::size_t kMaxBoundActions = 64;
constexpr std::size_t kMaxKeysPerAction = 4;
constexpr std::size_t kMaxKeyNameLength = 32;

// One JSON object: {"musicVolume": 80, "fullscreen": false, ...}. A key that is missing
// keeps its default; a key the game does not know is skipped (a newer version wrote
// it). A value of the wrong type or out of its range makes the whole text damaged; a key
// binding that is not a short list of names is only left out (its default holds), so a
// hand-edited binding never costs the player the other settings.
ParsedSettings parsePlayerSettings(std::string_view text);
std::string serializePlayerSettings(const PlayerSettings& settings);

// The settings file. A missing file gives the defaults. A damaged one is moved aside
// to "<file>.damaged-<n>", reported once in the log, and the defaults hold; it is
// not written over until the player changes a setting. Writes go through
// replaceFileAtomically, so a crash leaves the old or the new file, never half of one,
// and a linked file is written through to its target. Each save holds "<file>.lock"
// while it lays the settings this copy changed over what the file holds now, so two
// games on one file keep each other's changes.
class PlayerSettingsFile {
  public:
    static constexpr const char* kFileName = "settings.json";
    // $XDG_CONFIG_HOME/harlow-courier/settings.json
    static std::filesystem::path defaultLocation(const Paths& paths);

    // Reads `file` now; `log` must outlive this object. Throws FileReadError, touching
    // nothing, when what is at the path is not a readable regular file of at most
    // kSettingsFileLimit bytes.
    PlayerSettingsFile(std::filesystem::path file, Log& log);

    const PlayerSettings& settings() const { return settings_; }
    const std::filesystem::path& file() const { return file_; }
    // Written through when it differs from what is held; a failed write is logged and
    // the values hold for this run.
    void set(const PlayerSettings& settings);
    // Back to the defaults, written through even when they are held already.
    void reset();

  private:
    void load();
    // Holds `settings` from now on and writes them: all of them when `whole`, else only
    // those that differ from what was held, over what the file holds now.
    void save(const PlayerSettings& settings, bool whole);
    void reportUnsaved(const std::string& why);

    std::filesystem::path file_;
    std::filesystem::path target_; // the file with its links followed
    Log& log_;
    PlayerSettings settings_;
};

} // namespace engine
