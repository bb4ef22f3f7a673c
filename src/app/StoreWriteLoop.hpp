#pragma once

namespace app {

class GameRuntime;

// For the reliability harnesses (tests/reliability): stores values over and over through the
// game's own store and settings file ($XDG_CONFIG_HOME/harlow-courier/settings.json), each time
// one step on from what the last write left. Prints "start KEY VALUE..." with the values it read,
// then "KEY VALUE" after each write is complete, and runs until it is killed.
//
// Writer 0, the kill test's: progress ("LevelOpen", +1), cash ("myCash", +10) and the music
// volume ("musicVolume", +1, wrapping at 100). Writers 1 and 2 run side by side on one data
// directory, each with its own key ("writer1", "writer2", +1) and its own setting
// ("windowWidth", "windowHeight", +1, wrapping to the lowest size), so each can tell if the
// other's saves lost its own.
[[noreturn]] void runStoreWriteLoop(GameRuntime& runtime, int writer);

} // namespace app
