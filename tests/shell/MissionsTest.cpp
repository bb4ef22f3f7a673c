#include "../engine/core/TestEngine.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/TextLabel.hpp"
#include "shell/Missions.hpp"
#include "shell/Utf8.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Briefing {
    engine::TextLabel* label = nullptr;
    engine::AudioSource* source = nullptr;
    Missions* missions = nullptr;
};

Briefing placeBriefing(engine::Scene& s, const char* sceneText) {
    Briefing b;
    b.label = &s.createObject("briefing").addComponent<engine::TextLabel>();
    b.label->text = sceneText;
    engine::GameObject& o = s.createObject("Briefing");
    b.source = &o.addComponent<engine::AudioSource>();
    b.source->playOnAwake = false;
    b.missions = &o.addComponent<Missions>();
    b.missions->clip = {"typing"};
    b.missions->missionTextMesh = b.label;
    b.missions->audioSource = b.source;
    return b;
}

struct TypingCase {
    int scene;
    std::size_t characters; // of the briefing; 0 where the scene has none
};
const TypingCase kCases[] = {
    {3, 113}, // level 1
    {5, 123}, // level 3: one apostrophe of three bytes is one character
    {13, 54}, // level 11
    {2, 0},   // the level selection has no briefing
};

TEST(MissionsTest, TypingPlaysTheSoundOncePerCharacterAndOnceMoreAtTheEnd) {
    for (const TypingCase& c : kCases) {
        engine::testing::TestEngine t;
        Briefing b;
        t.load([&](engine::Scene& s) { b = placeBriefing(s, c.characters ? "" : "Choose a level"); }, c.scene);
        // Past the end of the typing and the delayed call two seconds after it.
        t.frames(static_cast<int>(c.characters + 1) * 6 + 2 * 60 + 6);
        if (c.characters == 0) {
            EXPECT_EQ(b.label->text, "Choose a level") << c.scene;
            EXPECT_EQ(b.source->oneShotCount(), 0u) << c.scene;
            continue;
        }
        EXPECT_EQ(characterCount(b.label->text), c.characters) << c.scene;
        EXPECT_EQ(b.source->oneShotCount(), c.characters + 1) << c.scene;
        EXPECT_TRUE(b.missions->isMissionTyping) << c.scene;
        EXPECT_EQ(t.scene().sequences().runningCount(), 0u) << c.scene;
    }
}

TEST(MissionsTest, ALongerTextFromTheSceneNeverTypesPastTheLevelsBriefing) {
    engine::testing::TestEngine t;
    Briefing b;
    t.load([&](engine::Scene& s) { b = placeBriefing(s, ""); }, 13);
    // The length comes from the argument, the characters from the level's own text.
    b.missions->StartMissionMessage(0.1f, std::string(200, 'x'));
    t.frames(6 * 210);
    EXPECT_EQ(b.label->text, "Unload Horses from Plane and Take\nthem to Nearby Farm.");
    EXPECT_TRUE(b.missions->isMissionTyping);
    EXPECT_EQ(t.scene().sequences().runningCount(), 0u);
}

TEST(Utf8Test, CharactersAreCountedAndTakenWhole) {
    const std::string text = "they\u2019re";
    EXPECT_EQ(characterCount(text), 7u);
    EXPECT_EQ(characterAt(text, 4), "\u2019");
    EXPECT_EQ(characterAt(text, 5), "r");
    EXPECT_EQ(characterAt(text, 7), "");
}

} // namespace
} // namespace game
