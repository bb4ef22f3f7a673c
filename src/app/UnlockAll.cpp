/*
 * Asks before it writes: the stored level count is read, the question names the store and that
 * count, and the count is raised only after the right answer.
 */
#include "app/UnlockAll.hpp"

#include "engine/platform/PreferenceStore.hpp"

#include <istream>
#include <ostream>
#include <string>

namespace app {

namespace {
constexpr const char* kLevelOpen = "LevelOpen";

std::string where(const engine::PreferenceStore& progress) {
    return progress.file() ? progress.file()->string() : std::string("memory only");
}
} // namespace

bool unlockAllLevels(engine::PreferenceStore& progress, std::istream& in, std::ostream& out) {
    const int open = progress.getInt(kLevelOpen);
    // Leaving here for higher values too means the write below can only raise the count.
    if (open >= kLevelCount) {
        out << "All " << kLevelCount << " levels are open already in " << where(progress) << ".\n";
        return true;
    }
    out << "--unlock-all: open all " << kLevelCount << " levels in the stored progress (" << where(progress)
        << ", " << open << " open now)? Type yes to go on: " << std::flush;
    std::string answer;
    std::getline(in, answer);
    // The match is exact: "Yes", "yes " and an input that ends at once, which leaves the answer
    // empty, all count as no.
    if (answer != "yes") {
        out << "Nothing was changed.\n";
        return false;
    }
    progress.setInt(kLevelOpen, kLevelCount);
    out << "All " << kLevelCount << " levels are open.\n";
    return true;
}

} // namespace app
