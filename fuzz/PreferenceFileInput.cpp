/*
 * Splits the input into a preference file and an optional backup, works out with the parser alone
 * which values should win, and then holds PreferenceStore to that answer. The store is opened on
 * the real files, given one more value, closed and opened again. The logs of both openings are
 * checked as well as the values.
 */
#include "FuzzInputs.hpp"
#include "Scratch.hpp"

#include "engine/platform/FileIo.hpp"
#include "engine/platform/FileRead.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/PreferenceStore.hpp"

#include <algorithm>
#include <system_error>

namespace fuzz {
namespace {

// Looks in one direction only: each expected key must be present with its value, while other keys
// in the store are not examined. hasKey keeps a missing key from passing through whatever getInt
// gives for it.
bool holdsAll(const engine::PreferenceStore& store, const engine::PreferenceMap& values) {
    return std::all_of(values.begin(), values.end(), [&](const auto& entry) {
        return store.hasKey(entry.first) && store.getInt(entry.first) == entry.second;
    });
}

std::size_t damageLines(const engine::Log& log) {
    return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
        return line.find("is damaged") != std::string::npos;
    }));
}

} // namespace

void preferenceFile(std::string_view bytes) {
    // Without a NUL, find gives npos and main is the whole input. The five bytes "ab", NUL, "cd"
    // give main "ab" and backup "cd"; with nothing after the NUL the backup exists but is empty.
    const std::string_view main = bytes.substr(0, bytes.find('\0'));
    const bool hasBackup = main.size() < bytes.size();
    const std::string_view backup = hasBackup ? bytes.substr(main.size() + 1) : std::string_view();

    const engine::ParsedPreferences parsedMain = engine::parsePreferences(main);
    require(parsedMain.values.has_value() != !parsedMain.damage.empty(), "a text is either read or damaged, with a reason");
    if (parsedMain.values) {
        const engine::ParsedPreferences again = engine::parsePreferences(engine::serializePreferences(*parsedMain.values));
        require(again.values == parsedMain.values, "what the parser read is written back the same");
    }

    const std::filesystem::path dir = scratchDir() / "prefs";
    std::error_code ignored;
    // The directory is shared by all inputs of the process, so a backup left by an earlier one
    // would be found by an input that has none.
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "prefs.json";
    writeFile(file, main);
    if (hasBackup) writeFile(dir / "prefs.json.bak", backup);

    // Stays empty when neither text can be parsed.
    engine::PreferenceMap expected;
    if (parsedMain.values) {
        expected = *parsedMain.values;
    } else if (hasBackup) {
        const engine::ParsedPreferences parsedBackup = engine::parsePreferences(backup);
        if (parsedBackup.values) expected = *parsedBackup.values;
    }

    engine::Log log;
    if (main.size() > engine::kSettingsFileLimit) {
        try {
            const engine::PreferenceStore store(file, log);
            require(false, "a file over the size limit is refused");
        } catch (const engine::FileReadError&) {
        }
        return;
    }
    {
        engine::PreferenceStore store(file, log);
        require(holdsAll(store, expected), "the store holds the file's values, else the backup's, else none");
        // Only the main file decides the count: with a damaged backup beside a damaged main file,
        // one line is still expected.
        require(damageLines(log) == (parsedMain.values ? 0u : 1u), "a damaged file is reported once, a good one never");
        store.setInt("LevelOpen", 7);
    }
    // The input may already hold this key, and a plain insert would keep its old value.
    expected.insert_or_assign("LevelOpen", 7);

    engine::Log reopenLog;
    const engine::PreferenceStore reopened(file, reopenLog);
    require(damageLines(reopenLog) == 0, "the file the store wrote reads back undamaged");
    require(holdsAll(reopened, expected), "a value stored after opening survives a restart with the others");
}

} // namespace fuzz
