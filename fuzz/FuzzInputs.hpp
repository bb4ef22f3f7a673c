#pragma once

// One check per parser of outside input. Each takes the bytes of one file and returns when
// the parser ended in a clear error or a successful load; a violated promise aborts with a
// message naming it, and an exception the game would not catch escapes, so libFuzzer and the
// regression test both see it as a crash.

#include <string_view>

namespace fuzz {

// A scene file, loaded by the engine with every game component class (prefabs from scenes/prefabs),
// then played for a few frames with a tap at a point the bytes choose.
void sceneFile(std::string_view bytes);
// The preference file: parsed, then opened by the store; a NUL byte splits it into the file
// and its backup.
void preferenceFile(std::string_view bytes);
// A scenario file, parsed whole.
void scenarioFile(std::string_view bytes);
// The build settings shipped with the game.
void buildSettings(std::string_view bytes);
// The player's settings file ($XDG_CONFIG_HOME/harlow-courier/settings.json): parsed, then
// opened, changed and opened again.
void playerSettings(std::string_view bytes);

// A promise of the parser under test; aborts naming it when broken.
void require(bool holds, const char* promise);

} // namespace fuzz
