/*
 * Checks the player settings twice over: first the parser on the bare bytes, then
 * PlayerSettingsFile on a real file with the same bytes. The parser's answer is the yardstick for
 * what the file object must hold and log. A changed volume is then stored and the file opened
 * again to see that it lasted.
 */
#include "FuzzInputs.hpp"
#include "Scratch.hpp"

#include "engine/platform/FileRead.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlayerSettings.hpp"

#include <algorithm>
#include <system_error>

namespace fuzz {
namespace {

// Matches on the wording of the log line, so the checks below depend on the phrase "is damaged".
std::size_t damageLines(const engine::Log& log) {
    return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
        return line.find("is damaged") != std::string::npos;
    }));
}

} // namespace

void playerSettings(std::string_view bytes) {
    const engine::ParsedSettings parsed = engine::parsePlayerSettings(bytes);
    // With two booleans, != means exactly one: settings together with a reason fail, and so does
    // neither.
    require(parsed.settings.has_value() != !parsed.damage.empty(), "a text is either read or damaged, with a reason");
    if (parsed.settings) {
        const engine::ParsedSettings again = engine::parsePlayerSettings(engine::serializePlayerSettings(*parsed.settings));
        require(again.settings == parsed.settings, "what the parser read is written back the same");
    }

    const std::filesystem::path dir = scratchDir() / "settings";
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / engine::PlayerSettingsFile::kFileName;
    writeFile(file, bytes);

    engine::Log log;
    // The limit belongs to opening the file, not to parsing. If the constructor returns,
    // require(false) aborts, which the catch cannot swallow.
    if (bytes.size() > engine::kSettingsFileLimit) {
        try {
            const engine::PlayerSettingsFile settings(file, log);
            require(false, "a file over the size limit is refused");
        } catch (const engine::FileReadError&) {
        }
        return;
    }
    // Lives outside the block because the first file object is destroyed there, before the second
    // one reads the file.
    engine::PlayerSettings changed;
    {
        engine::PlayerSettingsFile settings(file, log);
        require(settings.settings() == parsed.settings.value_or(engine::PlayerSettings{}),
                "the file's settings hold, else the defaults");
        require(damageLines(log) == (parsed.settings ? 0u : 1u), "a damaged file is reported once, a good one never");
        changed = settings.settings();
        // The new value must differ from the loaded one: 40 becomes 41, anything else becomes 40.
        changed.musicVolume = changed.musicVolume == 40 ? 41 : 40;
        settings.set(changed);
    }
    engine::Log reopenLog;
    const engine::PlayerSettingsFile reopened(file, reopenLog);
    require(damageLines(reopenLog) == 0, "the file the game wrote reads back undamaged");
    require(reopened.settings() == changed, "a changed setting survives a restart");
}

} // namespace fuzz
