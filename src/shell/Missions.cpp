/*
 * Types a level's briefing into a text label one character at a time, with a sound at each step.
 * awake picks the text by scene index and StartMissionMessage starts a sequence that waits, plays
 * the clip, lets typeNext append a character and then starts itself anew. The position l carries
 * over from step to step, and isMissionTyping ends the chain. A second set of methods does the
 * same for mission2, with its own timing.
 */
#include "shell/Missions.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "shell/Utf8.hpp"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr int kFirstLevelScene = 3;
// The briefing of each level, scenes 3 to 17. Trailing spaces belong to the texts.
constexpr std::array<const char*, 15> kBriefings = {
    "Pick up the pizza from the shop and\ndeliver it to the customer in the city.\nYou may drive in the pizza van there.",
    "Feeling hungry? Go to the pizza shop\nand order a pizza. You may drive there\nin your car.",
    "There has been two request of instant\npizza deliveries. Deliver both pizzas at\ndifferent locations while "
    "they\u2019re still\nhot.",
    "Go to the pizza restaurant and order a\npizza. Drive in the car or walk to the\nrestaurant. ",
    "There are two deliveries to be done in\ntown. Drive in the pizza van and deliver\nhot and fresh pizza at multiple "
    "locations.",
    "Drive in your car to the pizza restaurant\nand order a pizza for your kids. Drive\ncarefully and receive the hot "
    "pizza.",
    "Take the hot pizza from the shop and\ndrive to the carpenter\u2019s home. Deliver\nthe pizza to his house on your "
    "pizza van.",
    "Sudden guests have arrived and there\u2019s\nnothing for them cooked. Get instant\nhot pizza from the shop and "
    "serve them\nhot pizza.",
    "Drive to the pizza restaurant or walk to\nthe restaurant and order a fresh hot\npizza. ",
    "Using your delivery van. Deliver two fresh\nhot pizza at two different locations in city.\nDrive there on time "
    "and obey all traffic\nlaws. ",
    "Unload Horses from Plane and Take\nthem to Nearby Farm.",
    "Your mission is to take the Horses\nin Plane and Load them.",
    "Your Mission is to Fly Airplane\nSafely and Land to other City. ",
    "Your Mission is to Load the Horses on\ntruck and drive the truck to village.",
    "Unload Horses from the truck and\ndrop them in the Farm.",
};
} // namespace

void Missions::describe(engine::Schema<Missions>& s) {
    // StartMissionMessage is overloaded, so each cast picks the version to register; both go under
    // the same name.
    s.field("clip", &Missions::clip)
        .field("missionTextMesh", &Missions::missionTextMesh)
        .field("audioSource", &Missions::audioSource)
        .field("isMissionTyping", &Missions::isMissionTyping)
        .operation("StartMissionMessage", static_cast<void (Missions::*)(float, std::string)>(&Missions::StartMissionMessage))
        .operation("StartMissionMessage", static_cast<void (Missions::*)()>(&Missions::StartMissionMessage))
        .operation("missionOne", &Missions::missionOne)
        .operation("missionTwo", &Missions::missionTwo)
        .operation("DeActiveUIlable", &Missions::DeActiveUIlable)
        .sequence("MissionCorutine", &Missions::MissionCorutine)
        .sequence("MissionCorutine2", &Missions::MissionCorutine2);
}

void Missions::awake() {
    const int index = engine().sceneIndex() - kFirstLevelScene;
    // Scene 3 gives index 0 and scene 17 gives 14, the last briefing. Any other scene leaves
    // before a text is set or a sequence started.
    if (index < 0 || index >= static_cast<int>(kBriefings.size())) return;
    mission1 = kBriefings[static_cast<std::size_t>(index)];
    StartMissionMessage(0.1f, mission1);
}

void Missions::StartMissionMessage(float showtime, std::string str) {
    // Stops a chain that is still typing, which would otherwise go on adding characters beside the
    // new one.
    stopAllSequences();
    if (missionTextMesh) missionTextMesh->gameObject().setActive(true);
    // Must be cleared before the sequence starts, since the sequence returns at once while it is
    // true.
    isMissionTyping = false;
    startSequence(&Missions::MissionCorutine, showtime, std::move(str));
}

void Missions::StartMissionMessage() {
    if (missionTextMesh) missionTextMesh->gameObject().setActive(true);
    isMissionTyping = false;
    startSequence(&Missions::MissionCorutine2, mission2);
}

engine::Sequence Missions::MissionCorutine(float t, std::string str) {
    if (isMissionTyping) co_return;
    co_await engine::waitGameSeconds(t);
    if (audioSource) audioSource->playOneShot(clip);
    missionOne(str);
    startSequence(&Missions::MissionCorutine, t, str);
}

// Same chain as MissionCorutine, but with a fixed wait of 0.1 game seconds per character.
engine::Sequence Missions::MissionCorutine2(std::string str) {
    if (isMissionTyping) co_return;
    co_await engine::waitGameSeconds(0.1);
    if (audioSource) audioSource->playOneShot(clip);
    missionTwo(str);
    startSequence(&Missions::MissionCorutine2, str);
}

void Missions::missionOne(std::string st) { typeNext(st, mission1, 2.0f); }
void Missions::missionTwo(std::string st) { typeNext(st, mission2, 5.0f); }

void Missions::typeNext(const std::string& st, const std::string& from, float deActivateDelay) {
    // The length comes from `st` but the characters from `from`; a longer `st` from a
    // scene binding must not read past the end of `from`.
    if (l < std::min(characterCount(st), characterCount(from))) {
        if (missionTextMesh) missionTextMesh->text += characterAt(from, l);
        ++l;
    } else {
        // Despite its name, the flag becomes true when the text is complete, and this is what ends
        // the chain.
        isMissionTyping = true;
        // The string has to match the operation name registered in describe.
        invoke("DeActiveUIlable", deActivateDelay);
    }
}

// Nothing is hidden here, so the finished briefing stays in the label after the delay.
void Missions::DeActiveUIlable() {}

} // namespace game
