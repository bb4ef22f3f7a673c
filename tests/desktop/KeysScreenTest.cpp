// The keys screen of the settings on the real menu: a key taken by pressing it works the game,
// a key another action of the same place has is warned about, Escape keeps the old key, the
// keys last into the next run beside the other settings, and "reset keys" brings the defaults.

#include "HeadlessPlay.hpp"
#include "desktop/KeyBindings.hpp"
#include "engine/components/UiText.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using support::TempDir;

constexpr int kMenu = 0;

class KeysRun : public test::HeadlessPlay {
  public:
    explicit KeysRun(const TempDir& dir) : HeadlessPlay(dir / "prefs.json", dir / "settings.json") {}
    std::string text(const std::string& path) { return find(path)->getComponent<engine::UiText>()->text; }
    const KeyBindings& keys() { return runtime().controls().bindings(); }
    std::string row(Action action) {
        const auto& all = keys().all();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].action == action) return "Settings/keys/panel/row-" + std::to_string(i) + "/";
        return "";
    }
    void openKeys() {
        load(kMenu);
        click("settings");
        click("Settings/screen/panel/keys");
    }
    bool works(Action action, const std::string& key) {
        engine::InputFrame frame;
        frame.keysHeld = {key};
        return keys().keyHeld(action, frame, engine::Platform::Linux);
    }
};

TEST(KeysScreen, APressedKeyIsBoundWarnedAboutWhenSharedAndLastsIntoTheNextRun) {
    TempDir dir;
    KeysRun run(dir);
    run.openKeys();
    ASSERT_TRUE(run.find("Settings/keys")->activeSelf());
    EXPECT_FALSE(run.find("Settings/screen")->activeSelf());
    EXPECT_EQ(run.text(run.row(Action::Horn) + "key/caption"), "H");
    EXPECT_EQ(run.text(run.row(Action::Gas) + "key/caption"), "W / Up");
    EXPECT_EQ(run.text(run.row(Action::Gas) + "pad"), "RT");

    run.click(run.row(Action::Horn) + "key");
    EXPECT_EQ(run.text(run.row(Action::Horn) + "key/caption"), "...");
    run.tap("j");
    EXPECT_EQ(run.text(run.row(Action::Horn) + "key/caption"), "J");
    EXPECT_EQ(run.text("Settings/keys/panel/note"), "Horn: J");
    EXPECT_TRUE(run.works(Action::Horn, "j"));
    EXPECT_FALSE(run.works(Action::Horn, "h"));

    run.click(run.row(Action::Gear) + "key");
    run.tap("j");
    EXPECT_EQ(run.text("Settings/keys/panel/note"), "Gear: J, also Horn (Driving)!");

    // Escape keeps the key, and while a key is awaited it neither closes the screen nor
    // reaches the game.
    run.click(run.row(Action::Gas) + "key");
    run.tap("escape");
    EXPECT_TRUE(run.find("Settings/keys")->activeSelf());
    EXPECT_EQ(run.text(run.row(Action::Gas) + "key/caption"), "W / Up");

    run.click("Settings/keys/panel/back");
    EXPECT_FALSE(run.find("Settings/keys")->activeSelf());
    EXPECT_TRUE(run.find("Settings/screen")->activeSelf());

    run.restart();
    EXPECT_TRUE(run.works(Action::Horn, "j"));
    EXPECT_TRUE(run.works(Action::Gear, "j"));
    EXPECT_FALSE(run.works(Action::Gear, "g"));
    EXPECT_TRUE(run.works(Action::Gas, "w"));
    EXPECT_EQ(run.runtime().settings().settings().keys,
              (std::map<std::string, std::vector<std::string>>{{"gear", {"J"}}, {"horn", {"J"}}}));
}

TEST(KeysScreen, ResetKeysBringsBackTheDefaultsAndKeepsTheOtherSettings) {
    TempDir dir;
    support::writeText(dir / "settings.json", R"({"musicVolume": 30, "keys": {"horn": ["J"]}})");
    KeysRun run(dir);
    ASSERT_TRUE(run.works(Action::Horn, "j"));
    run.openKeys();
    EXPECT_EQ(run.text(run.row(Action::Horn) + "key/caption"), "J");
    run.click("Settings/keys/panel/reset");
    EXPECT_EQ(run.text(run.row(Action::Horn) + "key/caption"), "H");
    run.restart();
    EXPECT_TRUE(run.works(Action::Horn, "h"));
    EXPECT_TRUE(run.runtime().settings().settings().keys.empty());
    EXPECT_EQ(run.runtime().settings().settings().musicVolume, 30);
}

// A binding the game cannot use keeps its default and says so; the others are taken.
TEST(KeysScreen, AnUnknownActionOrKeyInTheFileKeepsTheDefaultWithALogLine) {
    TempDir dir;
    support::writeText(dir / "settings.json",
                       R"({"keys": {"gas": ["No Such Key"], "fly": ["F"], "horn": ["keypad enter"]}})");
    KeysRun run(dir);
    EXPECT_TRUE(run.works(Action::Gas, "w"));
    EXPECT_TRUE(run.works(Action::Horn, "keypad enter"));
    EXPECT_EQ(run.keys().of(Action::Horn).keys, std::vector<std::string>{"Keypad Enter"});
    int gas = 0;
    int fly = 0;
    for (const std::string& line : run.engine().log().lines()) {
        gas += line.find("\"gas\"") != std::string::npos && line.find("default") != std::string::npos;
        fly += line.find("\"fly\"") != std::string::npos && line.find("not an action") != std::string::npos;
    }
    EXPECT_EQ(gas, 1);
    EXPECT_EQ(fly, 1);
}

} // namespace
} // namespace desktop
