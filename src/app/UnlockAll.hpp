#pragma once

#include <iosfwd>

namespace engine {
class PreferenceStore;
}

namespace app {

inline constexpr int kLevelCount = 15; // the levels a player can unlock

// `--unlock-all`, for testers: asks on `out` whether to open every level in the stored
// progress and reads the answer from `in`; only "yes" raises "LevelOpen" to every
// level (a higher value is kept). Returns whether the play should go on: false when
// the tester said anything else, so nothing was changed by mistake.
bool unlockAllLevels(engine::PreferenceStore& progress, std::istream& in, std::ostream& out);

} // namespace app
