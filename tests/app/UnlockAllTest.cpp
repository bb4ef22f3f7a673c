#include "app/UnlockAll.hpp"
#include "engine/platform/PreferenceStore.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace app {
namespace {

struct Answer {
    const char* name;
    int storedBefore;   // "LevelOpen" before; -1 for absent
    std::string typed;  // what the tester types
    bool goesOn;        // the play goes on
    int storedAfter;    // "LevelOpen" after; -1 for absent
};

const Answer kAnswers[] = {
    {"yes_opens_all", 3, "yes\n", true, kLevelCount},
    {"fresh_install", -1, "yes\n", true, kLevelCount},         // nothing stored yet
    {"no_changes_nothing", 3, "no\n", false, 3},
    {"empty_line", 3, "\n", false, 3},                         // Enter alone is not a yes
    {"end_of_input", -1, "", false, -1},                       // no terminal attached
    {"shouted", 3, "YES\n", false, 3},                         // only the exact word counts
    {"all_open_asks_nothing", kLevelCount, "", true, kLevelCount},
    {"more_than_all_is_kept", 20, "", true, 20},               // never lowered
};

class UnlockAll : public testing::TestWithParam<Answer> {};

TEST_P(UnlockAll, ChangesTheProgressOnlyOnYesAndNeverTheCash) {
    const Answer& a = GetParam();
    engine::PreferenceStore progress;
    if (a.storedBefore >= 0) progress.setInt("LevelOpen", a.storedBefore);
    progress.setInt("myCash", 640);
    std::istringstream in(a.typed);
    std::ostringstream out;
    EXPECT_EQ(unlockAllLevels(progress, in, out), a.goesOn);
    EXPECT_EQ(progress.hasKey("LevelOpen") ? progress.getInt("LevelOpen") : -1, a.storedAfter);
    EXPECT_EQ(progress.getInt("myCash"), 640);
    EXPECT_FALSE(out.str().empty()); // the tester always reads what happened
}

INSTANTIATE_TEST_SUITE_P(Rows, UnlockAll, testing::ValuesIn(kAnswers),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace app
