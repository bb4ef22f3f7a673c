#pragma once

#include "engine/core/Schema.hpp"

#include <cstddef>
#include <string>

namespace engine {
class AudioSource;
class TextLabel;
} // namespace engine

namespace game {

// Types the level's briefing into a 3D text label, one character per step with a
// typing sound, in self-repeating delayed sequences.
class Missions : public engine::Component {
    HC_COMPONENT(Missions)
public:
    engine::AudioClip clip;                       // the typing sound
    engine::TextLabel* missionTextMesh = nullptr; // where the text is typed (starts empty)
    engine::AudioSource* audioSource = nullptr;   // plays the typing sound
    bool isMissionTyping = false;                 // set once the typing has finished

    void awake() override;

    // Types `str` at `showtime` seconds per character, after what the label holds.
    void StartMissionMessage(float showtime, std::string str);
    // Types the second briefing text.
    void StartMissionMessage();
    engine::Sequence MissionCorutine(float t, std::string str);
    engine::Sequence MissionCorutine2(std::string str);
    void missionOne(std::string st);
    void missionTwo(std::string st);
    void DeActiveUIlable();

private:
    std::string mission1;                                              // this level's briefing
    std::string mission2 = "Criminal is Breaking Out his Gang Members"; // the second briefing
    std::size_t l = 0; // characters typed so far: the index of the next one; never reset

    void typeNext(const std::string& st, const std::string& from, float deActivateDelay);
};

} // namespace game
