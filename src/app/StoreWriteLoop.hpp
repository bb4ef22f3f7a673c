#pragma once

namespace app {

class GameRuntime;

// For the kill test (tests/reliability): stores progress ("LevelOpen"), cash ("myCash") and a
// player setting (the music volume, in $XDG_CONFIG_HOME/harlow-courier/settings.json) over and
// over through the game's own store and settings file, each time one step on from what the
// last run left. Prints "start LevelOpen L myCash C musicVolume V" with the values it read, then
// "KEY VALUE" after each write is complete, and runs until it is killed.
[[noreturn]] void runStoreWriteLoop(GameRuntime& runtime);

} // namespace app
