#include "app/StoreWriteLoop.hpp"

#include "app/GameRuntime.hpp"
#include "engine/platform/Paths.hpp"
#include "engine/platform/PlayerSettings.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <unistd.h>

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

} // namespace

void runStoreWriteLoop(GameRuntime& runtime) {
    engine::PreferenceStore& prefs = runtime.prefs();
    engine::PlayerSettingsFile settings(engine::PlayerSettingsFile::defaultLocation(engine::Paths::fromEnvironment()),
                                        runtime.log());
    say("start LevelOpen " + std::to_string(prefs.getInt("LevelOpen")) + " myCash " +
        std::to_string(prefs.getInt("myCash")) + " musicVolume " + std::to_string(settings.settings().musicVolume));
    for (;;) {
        const std::int32_t level = prefs.getInt("LevelOpen") + 1;
        prefs.setInt("LevelOpen", level);
        say("LevelOpen " + std::to_string(level));

        const std::int32_t cash = prefs.getInt("myCash") + 10;
        prefs.setInt("myCash", cash);
        say("myCash " + std::to_string(cash));

        engine::PlayerSettings changed = settings.settings();
        changed.musicVolume = (changed.musicVolume + 1) % 101;
        settings.set(changed);
        say("musicVolume " + std::to_string(changed.musicVolume));
    }
}

} // namespace app
