#include "app/StoreWriteLoop.hpp"

#include "app/GameRuntime.hpp"
#include "engine/platform/Paths.hpp"
#include "engine/platform/PlayerSettings.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

// Straight to the descriptor: a line written before the kill must reach the test, never sit in a buffer.
void say(const std::string& line) {
    const std::string text = line + "\n";
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n > 0) done += static_cast<std::size_t>(n);
        // Nobody listens any more: the test has gone, and so does the writer.
        if (n < 0 && errno != EINTR) std::_Exit(1);
    }
}

struct Step {
    const char* key;
    int by;
};

// What one writer stores: preference keys with their steps, then one whole-number setting.
struct Lane {
    std::vector<Step> prefs;
    const char* setting;
};

const Lane kLanes[] = {
    {{{"LevelOpen", 1}, {"myCash", 10}}, "musicVolume"},
    {{{"writer1", 1}}, "windowWidth"},
    {{{"writer2", 1}}, "windowHeight"},
};

const engine::SettingRange& rangeOf(const char* key) {
    for (const engine::SettingRange& range : engine::kSettingRanges)
        if (std::string_view(range.key) == key) return range;
    std::abort();
}

} // namespace

void runStoreWriteLoop(GameRuntime& runtime, int writer) {
    const Lane& lane = kLanes[writer];
    const engine::SettingRange& setting = rangeOf(lane.setting);
    engine::PreferenceStore& prefs = runtime.prefs();
    engine::PlayerSettingsFile settings(engine::PlayerSettingsFile::defaultLocation(engine::Paths::fromEnvironment()),
                                        runtime.log());
    std::string start = "start";
    for (const Step& step : lane.prefs)
        start += std::string(" ") + step.key + " " + std::to_string(prefs.getInt(step.key));
    say(start + " " + setting.key + " " + std::to_string(settings.settings().*setting.member));
    for (;;) {
        for (const Step& step : lane.prefs) {
            const std::int32_t value = prefs.getInt(step.key) + step.by;
            prefs.setInt(step.key, value);
            say(std::string(step.key) + " " + std::to_string(value));
        }
        engine::PlayerSettings changed = settings.settings();
        int& value = changed.*setting.member;
        value = value >= setting.max ? setting.min : value + 1;
        settings.set(changed);
        say(std::string(setting.key) + " " + std::to_string(value));
    }
}

} // namespace app
