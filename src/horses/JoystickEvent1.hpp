#pragma once

#include "engine/core/Schema.hpp"
#include "engine/toolkits/JoystickEvents.hpp"

namespace game {

// Plays horse 2's gait clips and switches the hoof sound (the audio source on this
// component's own object, the one tagged "MainCamera") from the walking joystick's
// events. Hears them only while enabled; the horse hand-over switches it on and off.
class JoystickEvent1 : public engine::Component {
    HC_COMPONENT(JoystickEvent1)
  public:
    engine::GameObject* person = nullptr; // horse 2: its animation player holds "Idle", "Tarsus" and "Trot"
    bool audiochk = false;                // a move was seen: the hoof sound comes on in the next frame

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void onMove(const engine::JoystickMove& event);
    void onMoveEnd(const engine::JoystickMove& event);
    // False when there is no audio source to switch.
    bool setHoofSound(bool on);
    // False when `person` or its animation player is missing.
    bool crossFade(std::string_view clip);

    engine::JoystickSubscription joystick_;
};

} // namespace game
