// Keys by SDL's names, as scenarios and the key bindings write them.

#include "engine/input/KeyNames.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyNames, AreSdlsNamesInAnyCaseAndTheEngineNamesThemInLowerCase) {
    const std::pair<const char*, std::optional<std::string>> rows[] = {
        {"W", "w"},
        {"w", "w"},
        {"Left", "left"},
        {"LEFT", "left"},
        {"Space", "space"},
        {"Keypad Enter", "keypad enter"},
        {"F12", "f12"},
        {"gamepad-a", "gamepad-a"},
        {"Gamepad-Start", "gamepad-start"},
        {"Spacebar", std::nullopt}, // not SDL's name
        {"", std::nullopt},
        {"F25", std::nullopt},
        {"gamepad-z", std::nullopt},
        {"gamepad-", std::nullopt},
    };
    for (const auto& [name, expected] : rows)
        EXPECT_EQ(engineKeyName(name), expected) << '"' << name << '"';
}

} // namespace
} // namespace engine
